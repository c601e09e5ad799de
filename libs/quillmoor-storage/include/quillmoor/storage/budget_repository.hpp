#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/domain/budget.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/checked.hpp"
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

// What was spent on one category (or one category group) in one currency over
// a period: the sum of its expense splits as stored (spending is negative,
// refunds positive), kept in 128 bits so any sum of stored amounts fits.
struct SpendingTotal {
    std::string key;  // the category id text, or the group name
    domain::Currency currency;
    domain::int128 amount_minor = 0;

    friend bool operator==(const SpendingTotal&, const SpendingTotal&) = default;
};

}  // namespace quillmoor::storage

// What was spent between two days, both included. Only posted standard
// transactions that are not cancelled count: planned ones, transfers, openings
// and asset movements are no spending. The database sums; when its 64-bit SUM
// overflows on the way, the splits are read and summed here in 128 bits.
namespace quillmoor::storage::budget_repository {

// The household's expense splits dated `first` to `last`, summed per category
// and currency, ordered by category id text, then currency code. A code that is
// no currency is Domain InvalidCurrency; a row that does not decode is Repository.
[[nodiscard]] Result<std::vector<SpendingTotal>> category_spending(Executor executor,
                                                                   const domain::EntityId& household_id,
                                                                   domain::CalendarDate first,
                                                                   domain::CalendarDate last);

// The same for the categories that belong to a group, summed per group name and
// currency, ordered by group name, then currency code.
[[nodiscard]] Result<std::vector<SpendingTotal>> group_spending(Executor executor, const domain::EntityId& household_id,
                                                                domain::CalendarDate first, domain::CalendarDate last);

}  // namespace quillmoor::storage::budget_repository

// The write side of the budget tables. Every write runs in one transaction (or a
// savepoint of the caller's) and binds the household and the month, so a line id of
// another household or month is never touched.
namespace quillmoor::storage::budget_repository {

// What a group-line save did.
enum class GroupLineSave : std::uint8_t {
    saved,
    // The month still holds per-category lines of categories of the group: nothing written.
    legacy_lines_in_group,
};

// Sets the planned amount of the group `group_key` in the household's `month`: the
// month's budget row is created when missing, an existing line of the group keeps its
// id and takes the new amount and currency. The schema's guards refuse a group without
// an expense category and a currency other than the month's (Repository).
[[nodiscard]] Result<GroupLineSave> upsert_group_line(Executor executor, const domain::EntityId& household_id,
                                                      domain::BudgetMonth month, std::string_view group_key,
                                                      const domain::Money& planned);

// Writes one per-category line of the household's `month`: the month's budget row is
// created when missing, and the line of the same category, when there is one, keeps its
// id and takes the amount and currency. No other line is written again.
[[nodiscard]] Result<void> upsert_category_line(Executor executor, const domain::EntityId& household_id,
                                                domain::BudgetMonth month, const domain::EntityId& line_id,
                                                const domain::EntityId& category_id, const domain::Money& planned);

// Deletes the per-category line `line_id` of the household's `month`; the number of rows
// deleted (0 when the line is not in that month). The month's budget row stays.
[[nodiscard]] Result<std::int64_t> delete_line(Executor executor, const domain::EntityId& line_id,
                                               const domain::EntityId& household_id, domain::BudgetMonth month);

// The same for a group line.
[[nodiscard]] Result<std::int64_t> delete_group_line(Executor executor, const domain::EntityId& line_id,
                                                     const domain::EntityId& household_id, domain::BudgetMonth month);

// What a month copy did.
enum class BudgetCopy : std::uint8_t {
    copied,
    source_empty,      // the source month has no line
    target_has_lines,  // the target month already has a line: nothing written
};

// Copies every line of the household's `source` month into `target` with new ids, all
// or nothing: an empty budget row of the target is reused, any line there refuses.
[[nodiscard]] Result<BudgetCopy> duplicate_budget(Executor executor, const domain::EntityId& household_id,
                                                  domain::BudgetMonth source, domain::BudgetMonth target);

}  // namespace quillmoor::storage::budget_repository
