/*
 * Tests the name rules of households and persons: trimming, the limit of 100 characters, and the
 * comparison that decides whether two names look the same. One table of names feeds both `create`
 * functions, so the two types must trim and count alike and may differ only in the error they
 * return.
 */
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

// The second literal is split after \xA0 because F is a hex digit, and the escape would otherwise
// swallow the first letter of Foyer. Blanks are trimmed before counting, so 100 letters with a
// space on either side pass at 102 typed characters.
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

// Two names a list would show as the same person, and two it tells apart.
TEST(NameRule, NamesReadAlikeWithCaseAccentsAndSpacesAside) {
    struct Case {
        std::string a;
        std::string b;
        bool alike;
    };
    // Spaces are ignored but a hyphen is not, so Anne-Marie differs from Anne Marie. The two
    // Cyrillic names guard against folding unknown letters to blanks, which would make any two
    // such names equal.
    const std::vector<Case> cases{
        {"Ann", "Ann", true},
        {"Ann", "ANN", true},
        {"Anne Marie", " anne\tmarie\xC2\xA0", true},
        {"Anne Marie", "AnneMarie", true},
        {"Zo\xC3\xA9", "zoe", true},                                           // é
        {"Animais de estima\xC3\xA7\xC3\xA3o", "animais de estimacao", true},  // ç, ã
        {"\xC3\x89MILE", "\xC3\xA9mile", true},                                // É, é
        {"Ann", "Anna", false},
        {"Anne-Marie", "Anne Marie", false},
        {"\xD0\x94\xD0\xBE\xD0\xBC", "\xD0\xA1\xD0\xB0\xD0\xB4", false},  // two Cyrillic names
        {"\xD0\x94\xD0\xBE\xD0\xBC", "\xD0\xB4\xD0\xBE\xD0\xBC", true},   // and one in two cases
    };
    for (const auto& c : cases) {
        // Both orders are tried because the answer must not depend on which name comes first.
        EXPECT_EQ(names_read_alike(c.a, c.b), c.alike) << c.a << " / " << c.b;
        EXPECT_EQ(names_read_alike(c.b, c.a), c.alike) << c.b << " / " << c.a;
    }
}

}  // namespace
