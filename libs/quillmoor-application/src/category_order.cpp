/*
 * Builds sort keys from the stored names of groups and categories, pairing each key with the
 * position of its item, so that an order can be worked out before any item moves. Sorting by
 * stored names gives the same order in every display language.
 */
#include "quillmoor/application/category_order.hpp"

#include <string>
#include <utility>

namespace quillmoor::application::category_order {

using domain::CategoryDisplaySortKey;
using domain::CategoryGroupSortKey;
using domain::Keyed;

std::vector<Keyed<CategoryGroupSortKey>> category_group_sort_keys(std::span<const CategoryGroup> groups) {
    std::vector<Keyed<CategoryGroupSortKey>> keys;
    keys.reserve(groups.size());
    for (std::size_t position = 0; position < groups.size(); ++position) {
        const std::string& key = groups[position].group_name;
        // The raw key goes next to its slug, so two group names that share a slug still have
        // different keys.
        keys.emplace_back(CategoryGroupSortKey{category_slug_into(key), key}, position);
    }
    return keys;
}

std::vector<Keyed<CategoryDisplaySortKey>> category_display_sort_keys(std::span<const domain::Category> categories) {
    std::vector<Keyed<CategoryDisplaySortKey>> keys;
    keys.reserve(categories.size());
    for (std::size_t position = 0; position < categories.size(); ++position) {
        const domain::Category& category = categories[position];
        const auto& group = category.group_name();
        keys.emplace_back(CategoryDisplaySortKey{!group.has_value(), category_slug_into(group.value_or(std::string{})),
                                                 category_slug_into(category.name()), category.id().to_string()},
                          position);
    }
    return keys;
}

std::vector<domain::Category> sort_by_stored_names(std::vector<domain::Category> categories) {
    // Positions in the keys refer to this vector as it is now, so it must stay unchanged until
    // apply_order takes it over.
    auto keys = category_display_sort_keys(categories);
    domain::sort_by_group_then_name_key(keys);
    return domain::apply_order(std::move(categories), keys);
}

}  // namespace quillmoor::application::category_order
