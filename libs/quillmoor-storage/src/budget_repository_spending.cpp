#include "quillmoor/storage/budget_repository.hpp"

#include <algorithm>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>

#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::storage::budget_repository {
namespace {

// Posted standard transactions of the household dated ?2..?3 that no
// cancellation removed, with their expense splits. `{key}` is the column the
// splits are summed by.
#define QUILLMOOR_SPENDING_FROM                                                                  \
    " FROM effective_transactions AS txn "                                                      \
    "JOIN transaction_entries AS entry ON entry.transaction_id = txn.id "                       \
    "JOIN transaction_splits AS split ON split.transaction_entry_id = entry.id "                \
    "JOIN categories AS category ON category.id = split.category_id "                           \
    "WHERE txn.household_id = ?1 AND txn.status = 'posted' AND txn.transaction_kind = 'standard' " \
    "AND category.kind = 'expense' AND txn.transaction_date BETWEEN ?2 AND ?3"

constexpr std::string_view kCategoryTotalsSql =
    "SELECT split.category_id AS spending_key, split.currency_code, SUM(split.amount_minor) AS amount_minor"
    QUILLMOOR_SPENDING_FROM " GROUP BY split.category_id, split.currency_code";
constexpr std::string_view kCategorySplitsSql =
    "SELECT split.category_id AS spending_key, split.currency_code, split.amount_minor" QUILLMOOR_SPENDING_FROM;
constexpr std::string_view kGroupTotalsSql =
    "SELECT category.group_name AS spending_key, split.currency_code, SUM(split.amount_minor) AS amount_minor"
    QUILLMOOR_SPENDING_FROM " AND category.group_name IS NOT NULL GROUP BY category.group_name, split.currency_code";
constexpr std::string_view kGroupSplitsSql = "SELECT category.group_name AS spending_key, split.currency_code, split.amount_minor"
    QUILLMOOR_SPENDING_FROM " AND category.group_name IS NOT NULL";

#undef QUILLMOOR_SPENDING_FROM

struct Summed {
    std::string key;
    std::string currency_code;
    domain::int128 amount_minor = 0;
};

// SQLite's SUM raises "integer overflow" rather than widening; only that
// failure means "sum the splits here".
bool is_sum_overflow(const SqlError& error) {
    return error.kind == SqlError::Kind::Sqlite && error.message.find("integer overflow") != std::string::npos;
}

// Steps `sql` to the end, adding each row's amount to its (key, currency) total.
// No value when SQLite's SUM overflowed.
Result<std::optional<std::map<std::pair<std::string, std::string>, domain::int128>>> read_sums(
    Connection& connection, std::string_view sql, const std::string& household, const std::string& from,
    const std::string& to) {
    auto statement = connection.prepare(sql);
    if (!statement) return fail(repository_error(statement.error()));
    statement->bind_all(household, from, to);
    std::map<std::pair<std::string, std::string>, domain::int128> sums;
    while (true) {
        auto has_row = statement->step();
        if (!has_row) {
            if (is_sum_overflow(has_row.error())) return std::nullopt;
            return fail(repository_error(has_row.error()));
        }
        if (!*has_row) break;
        const Row row = statement->row();
        auto key = row.text("spending_key");
        if (!key) return fail(repository_error(key.error()));
        auto code = row.text("currency_code");
        if (!code) return fail(repository_error(code.error()));
        auto amount = row.int64("amount_minor");
        if (!amount) return fail(repository_error(amount.error()));
        sums[{std::move(*key), std::move(*code)}] += *amount;  // cannot leave 128 bits: fewer than 2^63 rows
    }
    return std::optional{std::move(sums)};
}

Result<std::vector<SpendingTotal>> spending(Executor executor, std::string_view totals_sql, std::string_view splits_sql,
                                            const domain::EntityId& household_id, domain::CalendarDate first,
                                            domain::CalendarDate last) {
    const std::string household = household_id.to_string();
    const std::string from = stored_date_text(first);
    const std::string to = stored_date_text(last);
    auto sums = executor.read_consistently(
        [&](Connection& connection) -> Result<std::map<std::pair<std::string, std::string>, domain::int128>> {
            auto summed = read_sums(connection, totals_sql, household, from, to);
            if (!summed) return fail(std::move(summed.error()));
            if (*summed) return std::move(**summed);
            auto added = read_sums(connection, splits_sql, household, from, to);
            if (!added) return fail(std::move(added.error()));
            if (!*added) return fail(application::ApplicationError::Kind::Repository);
            return std::move(**added);
        });
    if (!sums) return fail(std::move(sums.error()));
    std::vector<SpendingTotal> totals;
    totals.reserve(sums->size());
    for (auto& [key, amount] : *sums) {
        auto currency = domain::Currency::parse(key.second);
        if (!currency) return fail(currency.error());
        totals.push_back(SpendingTotal{key.first, std::move(*currency), amount});
    }
    return totals;
}

}  // namespace

Result<std::vector<SpendingTotal>> category_spending(Executor executor, const domain::EntityId& household_id,
                                                     domain::CalendarDate first, domain::CalendarDate last) {
    return spending(executor, kCategoryTotalsSql, kCategorySplitsSql, household_id, first, last);
}

Result<std::vector<SpendingTotal>> group_spending(Executor executor, const domain::EntityId& household_id,
                                                  domain::CalendarDate first, domain::CalendarDate last) {
    return spending(executor, kGroupTotalsSql, kGroupSplitsSql, household_id, first, last);
}

}  // namespace quillmoor::storage::budget_repository
