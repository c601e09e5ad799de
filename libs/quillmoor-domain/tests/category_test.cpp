/*
 * Pins down how a category, its kind and the rules that point at it accept and store text. Names
 * and patterns go through `create`, which returns either the object with its stored form or a
 * domain error, so the tables pair typed text with the stored form and use an empty optional for a
 * refusal. The `with_` methods return changed copies, which lets a test derive several categories
 * from one.
 */
#include "quillmoor/domain/category.hpp"

#include <gtest/gtest.h>

using namespace quillmoor::domain;

namespace {

using K = DomainError::Kind;

std::string repeat(std::string_view unit, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += unit;
    return out;
}

// Unwraps with `value()`, so a name that `create` refuses throws here instead of reaching the test
// body.
Category expense(std::string_view name = "Courses") {
    return Category::create(EntityId::generate(), EntityId::generate(), name, CategoryKind::Expense).value();
}

TEST(CategoryKind, StoredTexts) {
    EXPECT_EQ(CategoryKind::parse("income"), CategoryKind{CategoryKind::Income});
    EXPECT_EQ(CategoryKind::parse("expense"), CategoryKind{CategoryKind::Expense});
    EXPECT_FALSE(CategoryKind::parse("Expense"));
    EXPECT_EQ(CategoryKind{CategoryKind::Income}.as_str(), "income");
}

TEST(Category, CreateValidatesTheName) {
    // The limit counts characters, not bytes: 100 two-byte letters take 200 bytes and pass, while
    // 101 are refused.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"  Loisirs ", "Loisirs"},
        {repeat("\xC3\xA8", 100), repeat("\xC3\xA8", 100)},
        {repeat("\xC3\xA8", 101), std::nullopt},
        {"   ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, stored] : cases) {
        const auto made = Category::create(EntityId::generate(), EntityId::generate(), name, CategoryKind::Income);
        if (stored) {
            ASSERT_TRUE(made) << name;
            EXPECT_EQ(made->name(), *stored);
            EXPECT_EQ(made->kind(), CategoryKind::Income);
            EXPECT_FALSE(made->group_name());
            EXPECT_FALSE(made->preset_key());
        } else {
            ASSERT_FALSE(made) << name;
            // Blank, empty and overlong names share one error, so the limit of 100 is reported
            // even for an empty name.
            EXPECT_EQ(made.error(), DomainError::too_long(K::InvalidCategoryName, 100));
        }
    }
}

TEST(Category, GroupAndPreset) {
    const auto plain = expense();
    const auto preset = plain.with_preset("logement", "logement.loyer");
    EXPECT_EQ(preset.group_name(), "logement");
    EXPECT_EQ(preset.preset_key(), "logement.loyer");
    // Regrouping replaces the group alone: the preset key still reads logement.loyer under the
    // group maison.
    const auto regrouped = preset.with_group_name("maison");
    EXPECT_EQ(regrouped.group_name(), "maison");
    EXPECT_EQ(regrouped.preset_key(), "logement.loyer");
    EXPECT_EQ(regrouped.name(), plain.name());
    EXPECT_FALSE(plain.group_name());
}

TEST(Category, IsGroupRoot) {
    const auto category = expense();
    const auto other = expense();
    // A root is a category whose group name is its own id as text. The comparison is exact, so the
    // same id in upper case does not count.
    std::string upper = category.id().to_string();
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_FALSE(category.is_group_root());
    EXPECT_TRUE(category.with_group_name(category.id().to_string()).is_group_root());
    EXPECT_FALSE(category.with_group_name(other.id().to_string()).is_group_root());
    EXPECT_FALSE(category.with_group_name("logement").is_group_root());
    EXPECT_FALSE(category.with_group_name(upper).is_group_root());
}

TEST(CategoryRule, CreateStoresTheNormalisedPattern) {
    // Length is taken after cleaning: 100 letters followed by 50 digits pass, because the digits
    // drop out first. A text left with no word at all, such as "A B" or "XX", is refused like an
    // overlong one.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"boulangerie", "BOULANGERIE"},
        {"  Boulangerie   du coin ", "BOULANGERIE COIN"},
        {"AB", "AB"},
        {repeat("a", 100) + repeat("7", 50), repeat("A", 100)},
        {repeat("a", 101), std::nullopt},
        {repeat("ab ", 34), std::nullopt},  // 34 words: 101 characters once the spaces are counted
        {repeat("ab ", 32) + "abcd x", repeat("AB ", 32) + "ABCD"},  // 100, the lone letter dropped
        {"12", std::nullopt},
        {"A1", std::nullopt},
        {"\xC3\xA9", std::nullopt},
        {"A B", std::nullopt},
        {"CB", std::nullopt},
        {"XX", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [typed, stored] : cases) {
        const auto category = EntityId::generate();
        const auto made = CategoryRule::create(EntityId::generate(), EntityId::generate(), typed, category);
        if (stored) {
            ASSERT_TRUE(made) << typed;
            EXPECT_EQ(made->pattern(), *stored);
            EXPECT_EQ(made->category_id(), category);
        } else {
            ASSERT_FALSE(made) << typed;
            EXPECT_EQ(made.error(), DomainError{K::InvalidCategoryRulePattern});
        }
    }
}

}  // namespace
