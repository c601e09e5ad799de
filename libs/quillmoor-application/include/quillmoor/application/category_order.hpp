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

// The categories in display order: grouped ones first, then by group slug,
// name slug and id; ties keep the given order.
[[nodiscard]] std::vector<domain::Category> sort_for_display(std::vector<domain::Category> categories);

}  // namespace quillmoor::application::category_order
