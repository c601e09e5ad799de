#pragma once

#include <cstdint>
#include <optional>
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

// What protects a stored category from deletion: its preset key (built in) and
// its group key (a main category's is its own id text).
struct CategoryProtection {
    std::optional<std::string> preset_key;
    std::optional<std::string> group_name;

    friend bool operator==(const CategoryProtection&, const CategoryProtection&) = default;
};

// Sets the name and kind of the household's row with the category's id, but
// only while its stored kind already is the new kind or nothing names the
// category (as for is_category_in_use); group and preset keys are not written.
// The number of rows changed: 0 when no such row or when the kind is locked.
[[nodiscard]] Result<std::int64_t> update_category(Executor executor, const domain::Category& updated);

// The preset and group keys of the household's category, none without one.
[[nodiscard]] Result<std::optional<CategoryProtection>> find_category_protection(Executor executor,
                                                                                 const domain::EntityId& category_id,
                                                                                 const domain::EntityId& household_id);

// True when a category of the household other than `category_id` has the group key.
[[nodiscard]] Result<bool> has_subcategories(Executor executor, const domain::EntityId& household_id,
                                             std::string_view group_name, const domain::EntityId& category_id);

// As is_category_in_use, except that a group budget line counts only for a main
// category: when `group_name` is the category's own id text.
[[nodiscard]] Result<bool> is_category_referenced(Executor executor, const domain::EntityId& category_id,
                                                  std::string_view group_name);

// Removes the household's category unless it is built in; the number of rows
// removed. A row that still refers to it makes the schema refuse: CategoryInUse.
[[nodiscard]] Result<std::int64_t> delete_custom_category(Executor executor, const domain::EntityId& category_id,
                                                          const domain::EntityId& household_id);

// A row with the columns id, household_id, name, kind, group_name, preset_key.
// A stored name the domain refuses is Domain; every other failure Repository.
[[nodiscard]] Result<domain::Category> category_from_row(const Row& row);

// The preset keys the household's categories carry, in no particular order.
[[nodiscard]] Result<std::vector<std::string>> stored_preset_keys(Executor executor,
                                                                  const domain::EntityId& household_id);

}  // namespace quillmoor::storage::category_repository
