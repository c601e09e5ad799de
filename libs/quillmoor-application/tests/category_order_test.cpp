/*
 * Checks the order of categories by their stored names, where no language plays a part and accents
 * and case are folded into slugs. The key functions return pairs of a sort key and a position in
 * the input, so sorted keys lead back to the categories or groups. Ids are filled with one
 * repeated byte, which lets a test decide which of two is smaller when the slugs tie.
 */
#include "quillmoor/application/category_order.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmoor::application {
namespace {

using domain::Category;
using domain::CategoryKind;
using domain::EntityId;

EntityId id_of(std::uint8_t byte) {
    EntityId::Bytes bytes{};
    bytes.fill(byte);
    return EntityId::from_bytes(bytes);
}

Category category(std::uint8_t id, std::string_view name, std::optional<std::string> group = std::nullopt) {
    auto made = *Category::create(id_of(id), id_of(200), name, CategoryKind::Expense);
    return group ? made.with_group_name(*group) : made;
}

std::vector<std::string> names(const std::vector<Category>& categories) {
    std::vector<std::string> out;
    for (const auto& c : categories) out.push_back(c.name());
    return out;
}

TEST(CategoryOrder, GroupedFirstThenSlugsThenId) {
    // "Aaa" has no group and comes last; accents fold in the slugs, so
    // "Électricité" precedes "Épargne"; equal slugs fall back to the id.
    const std::vector<Category> categories{category(1, "Aaa"), category(2, "Épargne", "maison"),
                                           category(4, "electricite", "Maison"), category(3, "Électricité", "Maison"),
                                           category(5, "Zèbre", "Animaux")};
    // The keys come back in input order, so keys[1] belongs to "Épargne" and keys[0] to the
    // ungrouped "Aaa".
    const auto keys = category_order::category_display_sort_keys(categories);
    EXPECT_EQ(keys[1].first.name_slug, "epargne");
    EXPECT_TRUE(keys[0].first.without_group);
    // Ids 3 and 4 share the slug "electricite"; 3 wins although 4 stands before it in the input.
    EXPECT_EQ(names(category_order::sort_by_stored_names(categories)),
              (std::vector<std::string>{"Zèbre", "Électricité", "electricite", "Épargne", "Aaa"}));
}

TEST(CategoryOrder, GroupsBySlugThenKeyText) {
    const std::vector<CategoryGroup> groups{
        {"Maison", CategoryKind::Expense}, {"maison", CategoryKind::Expense}, {"Épargne", CategoryKind::Expense}};
    auto keys = category_order::category_group_sort_keys(groups);
    domain::sort_by_name_then_key(keys);
    std::vector<std::string> order;
    for (const auto& [key, position] : keys) order.push_back(groups[position].group_name);
    // Both "maison" slugs tie, and the key text decides: "M" is a smaller byte than "m".
    EXPECT_EQ(order, (std::vector<std::string>{"Épargne", "Maison", "maison"}));
}

}  // namespace
}  // namespace quillmoor::application
