#pragma once

#include <span>
#include <vector>

#include "quillmoor/application/category_service.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/sort_orders.hpp"

// The keys of the category lists' orders, built once per element from the
// slugs, so that names differing only by case or French accents sort together.
namespace quillmoor::application::category_order {

// Per group: the slug of its key, then the key itself.
[[nodiscard]] std::vector<domain::Keyed<domain::CategoryGroupSortKey>> category_group_sort_keys(
    std::span<const CategoryGroup> groups);

// Per category: grouped before ungrouped, the slug of the group (empty without
// one), the slug of the name, the id text.
[[nodiscard]] std::vector<domain::Keyed<domain::CategoryDisplaySortKey>> category_display_sort_keys(
    std::span<const domain::Category> categories);

// The categories in the order of their stored names, as the services list them:
// grouped ones first, then by group slug, name slug and id; ties keep the given
// order. What a window shows is sorted again by the names it shows
// (category_display::sort_by_shown_names).
[[nodiscard]] std::vector<domain::Category> sort_by_stored_names(std::vector<domain::Category> categories);

}  // namespace quillmoor::application::category_order
