/*
 * Writes accounts together with their owners and opening balance, and answers the questions that
 * decide whether a write is allowed. An opening balance is an ordinary transaction of kind
 * 'account_opening' with one entry, so a zero balance is stored as no transaction at all. Each
 * write runs inside write_atomically and reads the state it depends on there, so that check and
 * change belong to one transaction. Two rules recur: a reconciliation freezes the opening, and an
 * account's currency can change only while no row carrying an amount names the account.
 */
#include <algorithm>
#include <utility>

#include "quillmoor/storage/account_repository.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/executor.hpp"

namespace quillmoor::storage::account_repository {

using application::ApplicationError;
using domain::EntityId;
using Kind = ApplicationError::Kind;

namespace {

// Openings are few: they are read through their own index, never by walking the
// account's entries.
constexpr std::string_view opening_sql =
    "SELECT t.id AS transaction_id, e.id AS entry_id, t.transaction_date AS transaction_date, "
    "e.amount_minor AS amount_minor FROM transactions AS t INDEXED BY transactions_opening_index "
    "CROSS JOIN transaction_entries AS e ON e.transaction_id = t.id "
    "WHERE t.household_id = (SELECT household_id FROM accounts WHERE id = ?1) "
    "AND t.transaction_kind = 'account_opening' AND e.account_id = ?1 ORDER BY t.id LIMIT 1";

// Whether any row that carries an amount names the account ?1.
#define QUILLMOOR_CURRENCY_LOCK                                                                               \
    "(EXISTS(SELECT 1 FROM transaction_entries WHERE account_id = ?1) "                                       \
    "OR EXISTS(SELECT 1 FROM account_reconciliations WHERE account_id = ?1) "                                 \
    "OR EXISTS(SELECT 1 FROM recurring_rules WHERE account_id = ?1 OR destination_account_id = ?1) "          \
    "OR EXISTS(SELECT 1 FROM recurring_rule_revisions WHERE account_id = ?1 OR destination_account_id = ?1) " \
    "OR EXISTS(SELECT 1 FROM import_batches WHERE account_id = ?1) "                                          \
    "OR EXISTS(SELECT 1 FROM mortgage_details WHERE payment_account_id = ?1) "                                \
    "OR EXISTS(SELECT 1 FROM mortgage_plan_revisions WHERE payment_account_id = ?1) "                         \
    "OR EXISTS(SELECT 1 FROM financial_asset_movements WHERE account_id = ?1))"

// Answers only yes or no, for callers that do not need the cause. It shares its condition with the
// guarded update below, so the answer shown and the rule enforced cannot drift apart.
constexpr std::string_view currency_locked_sql = "SELECT " QUILLMOOR_CURRENCY_LOCK " AS locked";
// The same rows as QUILLMOOR_CURRENCY_LOCK, told apart by what the user made: the codes
// are those of CurrencyLock.
constexpr std::string_view currency_lock_sql =
    "SELECT CASE "
    "WHEN EXISTS(SELECT 1 FROM transaction_entries AS e JOIN transactions AS t ON t.id = e.transaction_id "
    "WHERE e.account_id = ?1 AND t.transaction_kind <> 'account_opening') "
    "OR EXISTS(SELECT 1 FROM import_batches WHERE account_id = ?1) "
    "OR EXISTS(SELECT 1 FROM financial_asset_movements WHERE account_id = ?1) THEN 1 "
    "WHEN EXISTS(SELECT 1 FROM account_reconciliations WHERE account_id = ?1) THEN 3 "
    "WHEN EXISTS(SELECT 1 FROM recurring_rules WHERE account_id = ?1 OR destination_account_id = ?1) "
    "OR EXISTS(SELECT 1 FROM recurring_rule_revisions WHERE account_id = ?1 OR destination_account_id = ?1) "
    "OR EXISTS(SELECT 1 FROM mortgage_details WHERE payment_account_id = ?1) "
    "OR EXISTS(SELECT 1 FROM mortgage_plan_revisions WHERE payment_account_id = ?1) THEN 4 "
    "WHEN EXISTS(SELECT 1 FROM transaction_entries WHERE account_id = ?1) THEN 2 "
    "ELSE 0 END AS cause";
// The stored currency is compared with the new one, so renaming an account or changing its type or
// IBAN passes even when the currency is locked. Only a different currency needs the second half of
// the condition. Test and change are one statement, which leaves no gap between them.
constexpr std::string_view guarded_update_sql =
    "UPDATE accounts SET name = ?3, account_type = ?4, currency_code = ?5, iban = ?6 "
    "WHERE id = ?1 AND household_id = ?2 AND (currency_code = ?5 OR NOT " QUILLMOOR_CURRENCY_LOCK ")";
#undef QUILLMOOR_CURRENCY_LOCK

Result<OpeningRow> read_opening_row(const Row& row) {
    OpeningRow out;
    const std::pair<std::string_view, std::string*> texts[] = {
        {"transaction_id", &out.transaction_id}, {"entry_id", &out.entry_id}, {"transaction_date", &out.date}};
    for (const auto& [column, target] : texts) {
        auto text = row.text(column);
        if (!text) return fail(repository_error(text.error()));
        *target = std::move(*text);
    }
    auto amount = row.int64("amount_minor");
    if (!amount) return fail(repository_error(amount.error()));
    out.amount_minor = *amount;
    return out;
}

// The opening is empty when the account has none. `reconciled` is true for any reconciliation of
// the account, whatever its date and whether or not there is an opening. The two queries need a
// common transaction or consistent read, which the callers here provide.
Result<OpeningState> read_opening_state(Connection& connection, const std::string& account) {
    auto opening = query_optional(connection, opening_sql, read_opening_row, account);
    if (!opening) return fail(std::move(opening.error()));
    auto reconciled = query_exists(
        connection, "SELECT EXISTS(SELECT 1 FROM account_reconciliations WHERE account_id = ?1) AS reconciled",
        account);
    if (!reconciled) return fail(std::move(reconciled.error()));
    return OpeningState{std::move(*opening), *reconciled};
}

// Drops the number of changed rows, so a DELETE or UPDATE that matches nothing still succeeds.
// update_account and delete_account call execute directly where that number matters.
Result<void> execute_all(Connection& connection, std::string_view sql, const auto&... args) {
    auto changed = execute(connection, sql, args...);
    if (!changed) return fail(std::move(changed.error()));
    return {};
}

// Positions are numbered from 0 in the order the account holds its owners: two owners get 0 and 1.
// list_accounts sorts by this column to give the same order back. The account row has to exist
// first.
Result<void> insert_owners(Connection& connection, const domain::Account& account) {
    const std::string id = account.id().to_string();
    std::int64_t position = 0;
    for (const auto& owner : account.owners()) {
        auto inserted = execute_all(
            connection, "INSERT INTO account_owners (account_id, person_id, owner_position) VALUES (?1, ?2, ?3)", id,
            owner.to_string(), position++);
        if (!inserted) return inserted;
    }
    return {};
}

Result<void> insert_opening(Connection& connection, const domain::Account& account, const NewOpening& opening) {
    // Zero is represented by the absence of an opening, so a zero row would be a second way to say
    // the same thing. set_opening_balance never gets here with zero, but insert_account passes on
    // what its caller gave, and a zero there fails the whole insertion.
    if (opening.amount_minor == 0) return fail(Kind::Repository);
    const std::string transaction_id = opening.transaction_id.to_string();
    // The header goes in before the entry, which refers to it by transaction_id.
    auto header = execute_all(connection,
                              "INSERT INTO transactions (id, household_id, transaction_date, status, label, "
                              "transaction_kind) VALUES (?1, ?2, ?3, 'posted', 'Solde initial', 'account_opening')",
                              transaction_id, account.household_id().to_string(), opening.date.to_iso());
    if (!header) return header;
    return execute_all(connection,
                       "INSERT INTO transaction_entries (id, transaction_id, account_id, amount_minor, currency_code) "
                       "VALUES (?1, ?2, ?3, ?4, ?5)",
                       opening.entry_id.to_string(), transaction_id, account.id().to_string(), opening.amount_minor,
                       account.currency().code());
}

Result<void> remove_opening(Connection& connection, const OpeningRow& opening) {
    // The entry first: the schema deletes an opening header only once it has no entry.
    auto entry = execute_all(connection, "DELETE FROM transaction_entries WHERE id = ?1", opening.entry_id);
    if (!entry) return entry;
    return execute_all(connection, "DELETE FROM transactions WHERE id = ?1 AND transaction_kind = 'account_opening'",
                       opening.transaction_id);
}

// The opening header and entry again, under their own identifiers, on another date.
Result<void> redate_opening(Connection& connection, const OpeningRow& opening, const std::string& account,
                            domain::CalendarDate date) {
    // Household, label and currency are read before anything is removed, because they exist only
    // in the rows about to be deleted. The amount and both identifiers are already held in
    // `opening`.
    auto header = query_optional(
        connection, "SELECT household_id, label FROM transactions WHERE id = ?1",
        [](const Row& row) -> Result<std::pair<std::string, std::string>> {
            auto household = row.text("household_id");
            if (!household) return fail(repository_error(household.error()));
            auto label = row.text("label");
            if (!label) return fail(repository_error(label.error()));
            return std::pair{std::move(*household), std::move(*label)};
        },
        opening.transaction_id);
    if (!header) return fail(std::move(header.error()));
    auto currency = query_scalar<std::string>(connection, "SELECT currency_code FROM transaction_entries WHERE id = ?1",
                                              opening.entry_id);
    if (!currency) return fail(std::move(currency.error()));
    if (!*header) return fail(Kind::Repository);
    // The old rows must be gone before the new ones are inserted under the same identifiers.
    // Between the two steps the account has no opening, so this may run only inside a transaction,
    // as in keep_opening_first.
    if (auto removed = remove_opening(connection, opening); !removed) return removed;
    auto inserted = execute_all(connection,
                                "INSERT INTO transactions (id, household_id, transaction_date, status, label, "
                                "transaction_kind) VALUES (?1, ?2, ?3, 'posted', ?4, 'account_opening')",
                                opening.transaction_id, (*header)->first, date.to_iso(), (*header)->second);
    if (!inserted) return inserted;
    return execute_all(connection,
                       "INSERT INTO transaction_entries (id, transaction_id, account_id, amount_minor, currency_code) "
                       "VALUES (?1, ?2, ?3, ?4, ?5)",
                       opening.entry_id, opening.transaction_id, account, opening.amount_minor, *currency);
}

// Counts what stands in the way of deleting the account. `deletable_opening` may be null when the
// caller wants only the counts; otherwise it receives the opening that has to be removed along
// with the account, and is left untouched when there is none or a reconciliation exists.
Result<AccountUsageCounts> read_blockers(Connection& connection, const EntityId& account_id,
                                         std::optional<OpeningRow>* deletable_opening) {
    auto counts = usage_counts(connection, account_id);
    if (!counts) return fail(std::move(counts.error()));
    auto state = read_opening_state(connection, account_id.to_string());
    if (!state) return fail(std::move(state.error()));
    // The opening is not a transaction the user sees; it goes with the account
    // unless a reconciliation confirms it.
    if (state->opening && counts->entry_count > 0) {
        // Three entries including the opening are reported as two, and an account with nothing but
        // its opening as zero. The test above keeps the unsigned count from wrapping below zero.
        counts->entry_count -= 1;
        // With a reconciliation the opening is not offered for removal. The deletion stops anyway,
        // because the same reconciliation makes reconciliation_count non-zero.
        if (deletable_opening != nullptr && !state->reconciled) *deletable_opening = state->opening;
    }
    return *counts;
}

bool blocks(const AccountUsageCounts& counts) {
    return counts.entry_count != 0 || counts.recurring_rule_count != 0 || counts.reconciliation_count != 0 ||
           counts.import_batch_count != 0;
}

// Carries the counts as read_blockers adjusted them, so the number of entries in the error does
// not include the opening.
ApplicationError in_use(const AccountUsageCounts& counts) {
    return application::AccountUsage{counts.entry_count, counts.recurring_rule_count, counts.reconciliation_count,
                                     counts.import_batch_count};
}

}  // namespace

Result<bool> has_posted_entries_after(Executor executor, const domain::Account& account, domain::CalendarDate day) {
    return executor.run([&](Connection& connection) {
        return query_exists(connection,
                            "SELECT EXISTS(SELECT 1 FROM account_day_sums WHERE household_id = ?1 AND "
                            "currency_code = ?2 AND account_id = ?3 AND day > ?4) AS later",
                            account.household_id().to_string(), account.currency().code(), account.id().to_string(),
                            day.to_iso());
    });
}

// Makes room for an entry dated `date` by moving a later opening back to that day. An empty result
// means nothing stands in the way: there is no opening, it was early enough, or it has been moved.
// A date in the result is that of a reconciled opening which was left alone. With an opening on 10
// March and `date` 1 March, the opening moves to 1 March; if reconciled, it stays and 10 March is
// returned.
Result<std::optional<domain::CalendarDate>> keep_opening_first(Executor executor, const EntityId& account_id,
                                                               domain::CalendarDate date) {
    using Outcome = std::optional<domain::CalendarDate>;
    const std::string account = account_id.to_string();
    return executor.write_atomically([&](Connection& connection) -> Result<Outcome> {
        auto state = read_opening_state(connection, account);
        if (!state) return fail(std::move(state.error()));
        if (!state->opening) return Outcome{};
        const auto opened = domain::CalendarDate::parse_iso(state->opening->date);
        if (!opened) return fail(Kind::Repository);
        // An opening on the same day is early enough, so equal dates change nothing.
        if (*opened <= date) return Outcome{};
        if (state->reconciled) return Outcome{*opened};
        if (auto moved = redate_opening(connection, *state->opening, account, date); !moved) {
            return fail(std::move(moved.error()));
        }
        return Outcome{};
    });
}

// Hands out the very text that read_opening_state runs, with ?1 as the account. The view refers to
// a constant, so it stays valid for the life of the program.
std::string_view opening_row_sql() noexcept { return opening_sql; }

Result<OpeningState> opening_state(Executor executor, const EntityId& account_id) {
    const std::string account = account_id.to_string();
    return executor.read_consistently([&](Connection& connection) { return read_opening_state(connection, account); });
}

Result<bool> currency_locked(Executor executor, const EntityId& account_id) {
    const std::string account = account_id.to_string();
    return executor.run([&](Connection& connection) { return query_exists(connection, currency_locked_sql, account); });
}

// The cases of the query are tried in order and the first match wins. An account with an opening
// and a reconciliation answers 3, one with an opening and a recurring rule 4. The test for 2
// accepts any entry, but it comes last, when other kinds of transaction have already answered 1,
// so only an opening can reach it.
Result<CurrencyLock> currency_lock(Executor executor, const EntityId& account_id) {
    const std::string account = account_id.to_string();
    return executor.run([&](Connection& connection) -> Result<CurrencyLock> {
        auto cause = query_scalar<std::int64_t>(connection, currency_lock_sql, account);
        if (!cause) return fail(std::move(cause.error()));
        // The range is checked before the cast, so a number outside it becomes an error and not an
        // enum value without a name.
        if (*cause < 0 || *cause > static_cast<std::int64_t>(CurrencyLock::schedule)) return fail(Kind::Repository);
        return static_cast<CurrencyLock>(*cause);
    });
}

// The account row comes first because owners and opening refer to it. A failure in a later step is
// returned out of write_atomically, so an account is not left behind without its owners or its
// opening.
Result<void> insert_account(Executor executor, const domain::Account& account,
                            const std::optional<NewOpening>& opening) {
    return executor.write_atomically([&](Connection& connection) -> Result<void> {
        auto row = execute_all(connection,
                               "INSERT INTO accounts (id, household_id, name, account_type, currency_code, iban) "
                               "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                               account.id().to_string(), account.household_id().to_string(), account.name(),
                               account.account_type().as_str(), account.currency().code(), account.iban());
        if (!row) return row;
        if (auto owners = insert_owners(connection, account); !owners) return owners;
        if (opening) return insert_opening(connection, account, *opening);
        return {};
    });
}

Result<void> update_account(Executor executor, const domain::Account& account) {
    const std::string id = account.id().to_string();
    return executor.write_atomically([&](Connection& connection) -> Result<void> {
        auto changed = execute(connection, guarded_update_sql, id, account.household_id().to_string(), account.name(),
                               account.account_type().as_str(), account.currency().code(), account.iban());
        if (!changed) return fail(std::move(changed.error()));
        // No changed row means that the WHERE clause refused the update. The owners have not been
        // touched yet at this point. An opening balance alone is enough to lock the currency, so
        // it must be set to zero before the currency can change.
        if (*changed != 1) return fail(Kind::AccountCurrencyLocked);
        // The owners are replaced as a whole instead of being compared with the stored ones.
        // Deleting first lets insert_owners number the positions from 0 again without meeting old
        // rows.
        if (auto removed = execute_all(connection, "DELETE FROM account_owners WHERE account_id = ?1", id); !removed) {
            return removed;
        }
        return insert_owners(connection, account);
    });
}

Result<void> set_opening_balance(Executor executor, const domain::Account& account, std::int64_t amount_minor,
                                 domain::CalendarDate today) {
    const std::string id = account.id().to_string();
    return executor.write_atomically([&](Connection& connection) -> Result<void> {
        auto state = read_opening_state(connection, id);
        if (!state) return fail(std::move(state.error()));
        // A missing opening counts as zero, which lets the next line treat "none stored, zero
        // wanted" as nothing to do.
        const std::int64_t stored = state->opening ? state->opening->amount_minor : 0;
        // Comes before the reconciliation test, so saving an account form with an unchanged
        // balance succeeds even when the account is reconciled.
        if (stored == amount_minor) return {};
        if (state->reconciled) return fail(Kind::OpeningBalanceReconciled);
        if (!state->opening) {
            // MIN over no rows still returns one row, holding null, hence the optional text inside
            // the result. It is empty for an account without entries.
            auto earliest = query_scalar<std::optional<std::string>>(
                connection,
                "SELECT MIN(t.transaction_date) FROM transactions t JOIN transaction_entries e "
                "ON e.transaction_id = t.id WHERE e.account_id = ?1",
                id);
            if (!earliest) return fail(std::move(earliest.error()));
            domain::CalendarDate date = today;
            if (*earliest) {
                const auto parsed = domain::CalendarDate::parse_iso(**earliest);
                if (!parsed) return fail(Kind::Repository);
                // The opening must not fall after the account's first entry. With today 20 May and
                // a first entry on 3 February it is dated 3 February; if the first entry lies in
                // the future, or there is none, it is dated today.
                date = std::min(date, *parsed);
            }
            return insert_opening(connection, account,
                                  NewOpening{EntityId::generate(), EntityId::generate(), date, amount_minor});
        }
        // Setting the balance to zero removes header and entry, in keeping with insert_opening,
        // which refuses to store a zero.
        if (amount_minor == 0) return remove_opening(connection, *state->opening);
        // Only the amount changes. The opening keeps its date, identifiers and currency.
        return execute_all(connection, "UPDATE transaction_entries SET amount_minor = ?1 WHERE id = ?2", amount_minor,
                           state->opening->entry_id);
    });
}

Result<AccountUsageCounts> deletion_blockers(Executor executor, const EntityId& account_id) {
    return executor.read_consistently(
        [&](Connection& connection) { return read_blockers(connection, account_id, nullptr); });
}

// Deletes the account only if nothing but a removable opening refers to it. The household is
// checked before the counts, so an account of another household answers AccountNotInHousehold and
// not how much it is used.
Result<void> delete_account(Executor executor, const EntityId& household_id, const EntityId& account_id) {
    const std::string id = account_id.to_string();
    return executor.write_atomically([&](Connection& connection) -> Result<void> {
        auto exists = query_exists(connection,
                                   "SELECT EXISTS(SELECT 1 FROM accounts WHERE id = ?1 AND household_id = ?2) AS found",
                                   id, household_id.to_string());
        if (!exists) return fail(std::move(exists.error()));
        if (!*exists) return fail(Kind::AccountNotInHousehold);
        std::optional<OpeningRow> opening;
        // Uses the transaction's own connection, so the counts cannot be overtaken by another
        // writer before the deletions below.
        auto counts = read_blockers(connection, account_id, &opening);
        if (!counts) return fail(std::move(counts.error()));
        if (blocks(*counts)) return fail(in_use(*counts));
        // Opening and owners go before the account row they refer to.
        if (opening) {
            if (auto removed = remove_opening(connection, *opening); !removed) return removed;
        }
        if (auto owners = execute_all(connection, "DELETE FROM account_owners WHERE account_id = ?1", id); !owners) {
            return owners;
        }
        auto changed = execute(connection, "DELETE FROM accounts WHERE id = ?1 AND household_id = ?2", id,
                               household_id.to_string());
        if (!changed) return fail(std::move(changed.error()));
        if (*changed != 1) return fail(Kind::AccountNotInHousehold);
        return {};
    });
}

}  // namespace quillmoor::storage::account_repository
