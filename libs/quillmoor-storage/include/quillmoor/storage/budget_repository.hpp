#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quillmoor/domain/budget.hpp"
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
