#include "quillmoor/storage/transaction_page_balances.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quillmoor/domain/checked.hpp"
#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::storage::transaction_page {
namespace {

using application::ApplicationError;
using domain::Currency;
using domain::DomainError;
using domain::EntityId;
using domain::int128;
using domain::Money;

constexpr std::string_view kGroupedSum =
    "SELECT e.account_id, e.currency_code, SUM(e.amount_minor) AS total_minor FROM transaction_entries e "
    "JOIN effective_transactions t ON t.id = e.transaction_id WHERE t.household_id = ? AND t.status = 'posted' "
    "GROUP BY e.account_id, e.currency_code";
constexpr std::string_view kGroupedSumUntil =
    "SELECT e.account_id, e.currency_code, SUM(e.amount_minor) AS total_minor FROM transaction_entries e "
    "JOIN effective_transactions t ON t.id = e.transaction_id WHERE t.household_id = ? AND t.status = 'posted' "
    "AND t.transaction_date <= ? GROUP BY e.account_id, e.currency_code";
constexpr std::string_view kPostedEntries =
    "SELECT e.account_id, e.amount_minor, e.currency_code FROM transaction_entries e "
    "JOIN effective_transactions t ON t.id = e.transaction_id WHERE t.household_id = ? AND t.status = 'posted'";

struct GroupRow {
    EntityId account_id;
    std::string currency_code;
    std::int64_t total_minor = 0;
};

Result<GroupRow> decode_group_row(const Row& row) {
    auto account_id = decode_id_column(row, "account_id");
    if (!account_id) return fail(account_id.error());
    auto code = row.text("currency_code");
    if (!code) return fail(repository_error(code.error()));
    auto total = row.int64("total_minor");
    if (!total) return fail(repository_error(total.error()));
    return GroupRow{*account_id, std::move(*code), *total};
}

// SQLite's SUM raises "integer overflow" rather than widening; only that
// failure means "sum another way", every other one is a storage failure.
bool is_sum_overflow(const SqlError& error) {
    return error.kind == SqlError::Kind::Sqlite && error.message.find("integer overflow") != std::string::npos;
}

// Reads every row before decoding any, so an overflow reported by a late step is
// seen whatever the first rows held.
Result<std::optional<std::vector<GroupRow>>> grouped_rows(Connection& connection, const std::string& household,
                                                          const std::optional<std::string>& until) {
    auto statement = connection.prepare(until ? kGroupedSumUntil : kGroupedSum);
    if (!statement) return fail(repository_error(statement.error()));
    statement->bind(1, household);
    if (until) statement->bind(2, *until);
    std::vector<Result<GroupRow>> decoded;
    while (true) {
        auto has_row = statement->step();
        if (!has_row) {
            if (is_sum_overflow(has_row.error())) return std::optional<std::vector<GroupRow>>{};
            return fail(repository_error(has_row.error()));
        }
        if (!*has_row) break;
        decoded.push_back(decode_group_row(statement->row()));
    }
    std::vector<GroupRow> rows;
    rows.reserve(decoded.size());
    for (auto& row : decoded) {
        if (!row) return fail(std::move(row.error()));
        rows.push_back(std::move(*row));
    }
    return std::optional<std::vector<GroupRow>>{std::move(rows)};
}

struct EntryRow {
    EntityId account_id;
    std::int64_t amount_minor = 0;
    std::string currency_code;
};

Result<EntryRow> decode_entry_row(const Row& row) {
    auto account_id = decode_id_column(row, "account_id");
    if (!account_id) return fail(account_id.error());
    auto amount = row.int64("amount_minor");
    if (!amount) return fail(repository_error(amount.error()));
    auto code = row.text("currency_code");
    if (!code) return fail(repository_error(code.error()));
    return EntryRow{*account_id, *amount, std::move(*code)};
}

}  // namespace

Result<std::optional<AccountBalances>> account_balances(Executor executor, const EntityId& household_id,
                                                        std::optional<domain::CalendarDate> until) {
    const std::string household = household_id.to_string();
    const std::optional<std::string> until_text =
        until ? std::optional<std::string>{stored_date_text(*until)} : std::nullopt;
    auto rows = executor.run([&](Connection& connection) { return grouped_rows(connection, household, until_text); });
    if (!rows) return fail(std::move(rows.error()));
    if (!*rows) return std::optional<AccountBalances>{};

    AccountBalances balances;
    for (auto& row : **rows) {
        auto currency = Currency::parse(row.currency_code);
        if (!currency) return fail(currency.error());
        // Two groups for one account: its entries carry two currencies.
        if (!balances.try_emplace(row.account_id, Money{std::move(*currency), row.total_minor}).second) {
            return fail(ApplicationError::Kind::Repository);
        }
    }
    return std::optional<AccountBalances>{std::move(balances)};
}

Result<AccountBalances> posted_entry_balances(Executor executor, const EntityId& household_id) {
    const std::string household = household_id.to_string();
    auto rows = executor.run(
        [&](Connection& connection) { return query_all(connection, kPostedEntries, decode_entry_row, household); });
    if (!rows) return fail(std::move(rows.error()));

    struct Running {
        Currency currency;
        int128 sum = 0;
    };
    std::unordered_map<EntityId, Running> running;
    for (auto& row : *rows) {
        auto currency = Currency::parse(row.currency_code);
        if (!currency) return fail(currency.error());
        auto [it, inserted] = running.try_emplace(row.account_id, Running{*currency, 0});
        if (!inserted && it->second.currency != *currency) {
            return fail(ApplicationError::Kind::Repository);
        }
        auto sum = domain::checked_add<int128>(it->second.sum, row.amount_minor);
        if (!sum) return fail(DomainError{DomainError::Kind::MoneyOverflow});
        it->second.sum = *sum;
    }

    AccountBalances balances;
    balances.reserve(running.size());
    for (auto& [account_id, total] : running) {
        auto amount = domain::narrow_to_i64(total.sum);
        if (!amount) return fail(DomainError{DomainError::Kind::MoneyOverflow});
        balances.emplace(account_id, Money{std::move(total.currency), *amount});
    }
    return balances;
}

}  // namespace quillmoor::storage::transaction_page
