#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/sqlite.hpp"

// The household's income and expense categories in the data file.
namespace quillmoor::storage::category_repository {

// Ordered by group (categories without one first), then name, then id, by the
// bytes of their text. One row that cannot be rebuilt fails the whole list.
[[nodiscard]] Result<std::vector<domain::Category>> list_categories(Executor executor,
                                                                    const domain::Household& household);

// A category the user made. Any refusal of the row (duplicate id, preset key
// already used in the household, unknown household) is Repository.
[[nodiscard]] Result<void> insert_category(Executor executor, const domain::Category& category);

// Makes one category of the household stand for the built-in catalogue entry
// `preset_key`: an existing category without preset key adopts it (its group is
// set, its name and kind stay), a new id adds the category. An id whose category
// already has a preset key fails with Repository and changes nothing.
[[nodiscard]] Result<void> upsert_preset_category(Executor executor, std::string_view preset_key,
                                                  const domain::Category& category);

// True while stored data other than categorisation rules names the category
// (splits, budget lines and group lines it heads, recurring rules and their
// revisions, mortgage payment classifications and their audit).
[[nodiscard]] Result<bool> is_category_in_use(Executor executor, const domain::EntityId& category_id);

// A row with the columns id, household_id, name, kind, group_name, preset_key.
// A stored name the domain refuses is Domain; every other failure Repository.
[[nodiscard]] Result<domain::Category> category_from_row(const Row& row);

// The preset keys the household's categories carry, in no particular order.
[[nodiscard]] Result<std::vector<std::string>> stored_preset_keys(Executor executor,
                                                                  const domain::EntityId& household_id);

}  // namespace quillmoor::storage::category_repository
