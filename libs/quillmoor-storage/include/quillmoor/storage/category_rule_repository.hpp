#pragma once

#include <vector>

#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/sqlite.hpp"

// The household's automatic categorisation rules in the data file.
namespace quillmoor::storage::category_rule_repository {

// Ordered by pattern, then id. One row that cannot be rebuilt fails the whole list.
[[nodiscard]] Result<std::vector<domain::CategoryRule>> list_rules(Executor executor,
                                                                   const domain::EntityId& household_id);

// Stores a new rule. Another rule of the household with the same pattern is
// CategoryRuleConflict; a category of another household (refused by the schema)
// is CategoryNotInHousehold; every other failure Repository.
[[nodiscard]] Result<void> insert_rule(Executor executor, const domain::CategoryRule& rule);

// Removes the household's rule; CategoryRuleNotFound when there was none.
[[nodiscard]] Result<void> delete_rule(Executor executor, const domain::EntityId& household_id,
                                       const domain::EntityId& rule_id);

// A row with the columns id, household_id, pattern, category_id. The pattern is
// normalised again; a stored pattern the domain refuses is Repository, like
// every other failure of the row.
[[nodiscard]] Result<domain::CategoryRule> category_rule_from_row(const Row& row);

}  // namespace quillmoor::storage::category_rule_repository
