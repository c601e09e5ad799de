#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/domain/budget.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/sqlite.hpp"

namespace quillmoor::storage {

// The planned amount of one category group in one month, as stored: the
// schema's checks already hold it to a non-negative amount and a non-blank key.
struct BudgetGroupLine {
    domain::EntityId id;
    std::string group_key;  // the `group_name` the group's categories share
    domain::Money planned;

    friend bool operator==(const BudgetGroupLine&, const BudgetGroupLine&) = default;
};

}  // namespace quillmoor::storage

// The read side of the budget tables.
namespace quillmoor::storage::budget_repository {

// The household's budget of `month` with its per-category lines ordered by the
// text of their category ids; none when the month has no budget. Every line is
// rebuilt through Budget::add_line, so a stored line the domain refuses fails
// the whole load with that Domain error.
[[nodiscard]] Result<std::optional<domain::Budget>> load_budget(Executor executor, const domain::EntityId& household_id,
                                                                domain::BudgetMonth month);

// The group lines of the household's budget of `month`, ordered by group key,
// then id; empty when the month has no budget or no group line.
[[nodiscard]] Result<std::vector<BudgetGroupLine>> list_group_lines(Executor executor,
                                                                    const domain::EntityId& household_id,
                                                                    domain::BudgetMonth month);

// A row with the columns id, group_key, planned_minor, currency_code.
[[nodiscard]] Result<BudgetGroupLine> group_line_from_row(const Row& row);

}  // namespace quillmoor::storage::budget_repository

namespace quillmoor::storage {

// One split of a posted standard transaction in an expense category, as stored
// (an expense is negative).
struct CategorySpendingRow {
    domain::CalendarDate transaction_date;
    domain::EntityId category_id;
    domain::Money amount;

    friend bool operator==(const CategorySpendingRow&, const CategorySpendingRow&) = default;
};

// The stored total of one category group in one currency (negative for spending).
struct GroupSpendingRow {
    std::string group_name;
    domain::Money amount;

    friend bool operator==(const GroupSpendingRow&, const GroupSpendingRow&) = default;
};

}  // namespace quillmoor::storage

// What was spent between two days, both included. Only posted standard
// transactions that are not cancelled count: planned ones, transfers, openings
// and asset movements are no spending.
namespace quillmoor::storage::budget_repository {

inline constexpr std::string_view CATEGORY_SPENDING_SQL =
    "SELECT txn.transaction_date, split.category_id, split.amount_minor, split.currency_code "
    "FROM effective_transactions AS txn "
    "JOIN transaction_entries AS entry ON entry.transaction_id = txn.id "
    "JOIN transaction_splits AS split ON split.transaction_entry_id = entry.id "
    "JOIN categories AS category ON category.id = split.category_id "
    "WHERE txn.household_id = ? AND txn.status = 'posted' AND txn.transaction_kind = 'standard' "
    "AND category.kind = 'expense' AND txn.transaction_date BETWEEN ? AND ? "
    "ORDER BY txn.transaction_date, split.category_id, split.id";

// The splits are summed here rather than with SQL's SUM, whose 64-bit overflow
// would surface as a failed statement instead of an amount out of range.
inline constexpr std::string_view GROUP_SPENDING_SQL =
    "SELECT c.group_name, s.currency_code, s.amount_minor "
    "FROM effective_transactions t "
    "JOIN transaction_entries e ON e.transaction_id = t.id "
    "JOIN transaction_splits s ON s.transaction_entry_id = e.id "
    "JOIN categories c ON c.id = s.category_id "
    "WHERE t.household_id = ? AND t.status = 'posted' AND t.transaction_kind = 'standard' "
    "AND c.kind = 'expense' AND c.group_name IS NOT NULL AND t.transaction_date BETWEEN ? AND ? "
    "ORDER BY c.group_name, s.currency_code";

// The expense splits of the household dated `first` to `last`, by date, then
// category id, then split id. A code that is no currency is Domain
// InvalidCurrency; a row that does not decode is Repository.
[[nodiscard]] Result<std::vector<CategorySpendingRow>> category_spending(Executor executor,
                                                                         const domain::EntityId& household_id,
                                                                         domain::CalendarDate first,
                                                                         domain::CalendarDate last);

// The expense splits of the household's grouped categories dated `first` to
// `last`, summed per group and currency, ordered by group name, then currency
// code. A total beyond 64 bits is Domain MoneyOverflow.
[[nodiscard]] Result<std::vector<GroupSpendingRow>> group_spending(Executor executor,
                                                                   const domain::EntityId& household_id,
                                                                   domain::CalendarDate first,
                                                                   domain::CalendarDate last);

}  // namespace quillmoor::storage::budget_repository
