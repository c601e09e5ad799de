#include "quillmoor/domain/household.hpp"

#include <gtest/gtest.h>

using namespace quillmoor::domain;

namespace {

std::string repeat(std::string_view unit, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += unit;
    return out;
}

struct NameCase {
    std::string text;
    std::optional<std::string> stored;  // none: refused
};

std::vector<NameCase> name_cases() {
    return {
        {"  Foyer  ", "Foyer"},
        {"\t\xC2\xA0"
         "Foyer Dupont\xE2\x80\x83\n",
         "Foyer Dupont"},                                    // NBSP, em space
        {repeat("\xC3\xA9", 100), repeat("\xC3\xA9", 100)},  // 100 chars, 200 bytes
        {" " + repeat("a", 100) + " ", repeat("a", 100)},
        {repeat("\xC3\xA9", 101), std::nullopt},
        {"", std::nullopt},
        {" \t\r\n\xE3\x80\x80", std::nullopt},  // ideographic space included
    };
}

TEST(NameRule, HouseholdTrimsAndCountsCharacters) {
    for (const auto& c : name_cases()) {
        const auto id = EntityId::generate();
        const auto made = Household::create(id, c.text);
        if (c.stored) {
            ASSERT_TRUE(made) << c.text;
            EXPECT_EQ(made->name(), *c.stored);
            EXPECT_EQ(made->id(), id);
        } else {
            ASSERT_FALSE(made) << c.text;
            EXPECT_EQ(made.error(), DomainError::too_long(DomainError::Kind::InvalidHouseholdName, 100));
        }
    }
}

TEST(NameRule, PersonUsesItsOwnError) {
    for (const auto& c : name_cases()) {
        const auto household = EntityId::generate();
        const auto made = Person::create(EntityId::generate(), household, c.text);
        if (c.stored) {
            ASSERT_TRUE(made) << c.text;
            EXPECT_EQ(made->display_name(), *c.stored);
            EXPECT_EQ(made->household_id(), household);
        } else {
            ASSERT_FALSE(made) << c.text;
            EXPECT_EQ(made.error(), DomainError::too_long(DomainError::Kind::InvalidPersonName, 100));
            EXPECT_EQ(made.error().message(), "person display name must contain between 1 and 100 characters");
        }
    }
}

}  // namespace
