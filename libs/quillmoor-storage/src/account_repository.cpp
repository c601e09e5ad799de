/*
 * Reads accounts with their owners, and counts the rows that refer to an account. Listing works in
 * two stages: raw text rows are fetched on one connection under one consistent read, then parsed
 * into domain objects, joined to their owners and sorted by name once the connection is no longer
 * needed. A row that cannot be parsed fails the whole list instead of being left out. The row
 * readers at the end serve both the list and callers that hold a single row, and the counting
 * functions accept an already open connection, so they can take part in a caller's transaction.
 */
#include "quillmoor/storage/account_repository.hpp"

#include <map>
#include <utility>

#include "quillmoor/domain/name_order.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/international_preferences.hpp"

namespace quillmoor::storage::account_repository {

using application::ApplicationError;
using domain::EntityId;

namespace {

struct OwnerRow {
    std::string account_id;
    std::string person_id;
};

// Plain copies of what the queries returned. Nothing here refers to the connection or to a
// statement, which is what lets decode_accounts run after both are gone.
struct FetchedAccounts {
    std::vector<AccountRow> accounts;
    std::vector<OwnerRow> owners;
    // The names are ordered as the interface language orders them.
    domain::Language language = domain::Language::French;
};

Result<OwnerRow> read_owner_row(const Row& row) {
    auto account_id = row.text("account_id");
    if (!account_id) return fail(repository_error(account_id.error()));
    auto person_id = row.text("person_id");
    if (!person_id) return fail(repository_error(person_id.error()));
    return OwnerRow{std::move(*account_id), std::move(*person_id)};
}

// Three separate reads that must see the same state of the database, or an owner could turn up for
// an account missing from the first result. list_accounts ensures this by calling it through
// read_consistently.
Result<FetchedAccounts> fetch_accounts(Connection& connection, const std::string& household) {
    auto accounts = query_all(connection,
                              "SELECT id, household_id, name, account_type, currency_code, iban FROM accounts "
                              "WHERE household_id = ?1 ORDER BY id",
                              read_account_row, household);
    if (!accounts) return fail(std::move(accounts.error()));
    auto owners = query_all(connection,
                            "SELECT o.account_id, o.person_id FROM account_owners o "
                            "JOIN accounts a ON a.id = o.account_id WHERE a.household_id = ?1 "
                            "ORDER BY o.account_id, o.owner_position",
                            read_owner_row, household);
    if (!owners) return fail(std::move(owners.error()));
    auto language = international_preferences::interface_language(connection);
    if (!language) return fail(std::move(language.error()));
    return FetchedAccounts{std::move(*accounts), std::move(*owners), *language};
}

Result<std::vector<domain::Account>> decode_accounts(FetchedAccounts fetched) {
    // Keyed by the parsed identifier, not by its text. The query returns owners by owner_position
    // within an account, and push_back keeps that order, so the first owner stored stays first.
    std::map<EntityId, std::vector<EntityId>> owners_by_account;
    for (auto& owner : fetched.owners) {
        auto account_id = parse_entity_id(std::move(owner.account_id));
        if (!account_id) return fail(std::move(account_id.error()));
        auto person_id = parse_entity_id(std::move(owner.person_id));
        if (!person_id) return fail(std::move(person_id.error()));
        owners_by_account[*account_id].push_back(*person_id);
    }
    std::vector<domain::Account> out;
    out.reserve(fetched.accounts.size());
    for (const auto& row : fetched.accounts) {
        auto id = parse_entity_id(row.id);
        if (!id) return fail(std::move(id.error()));
        std::vector<EntityId> owners;
        // An account without owner rows goes on with an empty list, and account_from_row decides
        // whether that is acceptable. Otherwise the list is moved out and its map entry dropped,
        // since no later row needs it.
        if (auto found = owners_by_account.find(*id); found != owners_by_account.end()) {
            owners = std::move(found->second);
            owners_by_account.erase(found);
        }
        auto account = account_from_row(row, std::move(owners));
        if (!account) return fail(std::move(account.error()));
        out.push_back(std::move(*account));
    }
    // Replaces the identifier order of the query. The sort needs the decoded names and the
    // language fetched with them.
    domain::sort_accounts_by_name(out, fetched.language);
    return out;
}

}  // namespace

Result<std::vector<domain::Account>> list_accounts(Executor executor, const EntityId& household_id) {
    const std::string household = household_id.to_string();
    // The rows are only read here; they are decoded after the transaction has
    // ended and the connection has gone back, so the read lock is held briefly.
    auto fetched =
        executor.read_consistently([&](Connection& connection) { return fetch_accounts(connection, household); });
    if (!fetched) return fail(std::move(fetched.error()));
    return decode_accounts(std::move(*fetched));
}

// Counts an opening balance as an entry too, because the query does not look at the transaction
// kind. deletion_blockers, by contrast, leaves the opening out.
Result<bool> has_entries(Executor executor, const EntityId& account_id) {
    const std::string account = account_id.to_string();
    return executor.run([&](Connection& connection) {
        return query_exists(
            connection, "SELECT EXISTS(SELECT 1 FROM transaction_entries WHERE account_id = ?1) AS has_entry", account);
    });
}

Result<std::uint64_t> count_for_account(Executor executor, std::string_view sql, const EntityId& account_id) {
    const std::string account = account_id.to_string();
    auto count =
        executor.run([&](Connection& connection) { return query_scalar<std::int64_t>(connection, sql, account); });
    if (!count) return fail(std::move(count.error()));
    // Checked before the cast to unsigned, where -1 would become 18446744073709551615. The SQL
    // comes from the caller, so the function does not assume that it is a plain COUNT.
    if (*count < 0) return fail(ApplicationError::Kind::Repository);
    return static_cast<std::uint64_t>(*count);
}

// Fills the counts one statement at a time and stops at the first failure, so a caller gets all of
// them or an error. The open connection is handed on to count_for_account, which keeps the
// statements on it and inside any transaction the caller has begun there.
Result<AccountUsageCounts> usage_counts(Executor executor, const EntityId& account_id) {
    return executor.run([&](Connection& connection) -> Result<AccountUsageCounts> {
        AccountUsageCounts counts;
        const std::pair<std::string_view, std::uint64_t*> statements[] = {
            {"SELECT COUNT(*) FROM transaction_entries WHERE account_id = ?", &counts.entry_count},
            // One parameter used twice: a rule counts once, whichever side names the account.
            {"SELECT COUNT(*) FROM recurring_rules WHERE account_id = ?1 OR destination_account_id = ?1",
             &counts.recurring_rule_count},
            {"SELECT COUNT(*) FROM account_reconciliations WHERE account_id = ?", &counts.reconciliation_count},
            {"SELECT COUNT(*) FROM import_batches WHERE account_id = ?", &counts.import_batch_count},
        };
        for (const auto& [sql, target] : statements) {
            auto count = count_for_account(connection, sql, account_id);
            if (!count) return fail(std::move(count.error()));
            *target = *count;
        }
        return counts;
    });
}

// Finds columns by name, so their order in the SELECT is free, but a query using this reader must
// return all six. A null IBAN is a valid value and stays empty; the other five are read as
// required text.
Result<AccountRow> read_account_row(const Row& row) {
    AccountRow out;
    const std::pair<std::string_view, std::string*> required[] = {
        {"id", &out.id},
        {"household_id", &out.household_id},
        {"name", &out.name},
        {"account_type", &out.account_type},
        {"currency_code", &out.currency_code},
    };
    for (const auto& [column, target] : required) {
        auto text = row.text(column);
        if (!text) return fail(repository_error(text.error()));
        *target = std::move(*text);
    }
    auto iban = row.optional_text("iban");
    if (!iban) return fail(repository_error(iban.error()));
    out.iban = std::move(*iban);
    return out;
}

// Rebuilds the account through the domain's own parsing and factory functions, so stored text has
// to pass the same checks as new input. An account type that is not recognised is reported as a
// Repository failure.
Result<domain::Account> account_from_row(const AccountRow& row, std::vector<EntityId> owners) {
    auto id = parse_entity_id(row.id);
    if (!id) return fail(std::move(id.error()));
    auto household_id = parse_entity_id(row.household_id);
    if (!household_id) return fail(std::move(household_id.error()));
    const auto account_type = domain::AccountType::parse(row.account_type);
    if (!account_type) return fail(ApplicationError::Kind::Repository);
    auto currency = domain::Currency::parse(row.currency_code);
    if (!currency) return fail(currency.error());
    auto account =
        domain::Account::create(*id, *household_id, row.name, *account_type, std::move(*currency), std::move(owners));
    if (!account) return fail(account.error());
    // The IBAN is set in a second step because create does not take one. The view points into
    // `row`, which outlives the call.
    auto with_iban = account->with_iban(row.iban ? std::optional<std::string_view>{*row.iban} : std::nullopt);
    if (!with_iban) return fail(with_iban.error());
    return std::move(*with_iban);
}

Result<domain::Account> account_from_row(const Row& row, std::vector<EntityId> owners) {
    auto read = read_account_row(row);
    if (!read) return fail(std::move(read.error()));
    return account_from_row(*read, std::move(owners));
}

}  // namespace quillmoor::storage::account_repository
