/*
 * Checks that a language keeps its stored number and that each one reads its own field of a table.
 * The tables can be filled by field name only, which is asserted at compile time, while lookups
 * and number conversions are tested at run time.
 */
#include "quillmoor/domain/language.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace quillmoor::domain {
namespace {

// A table can be written by name only; by position (the slip that puts one language's text
// in another's field) it does not compile.
template <class Table>
constexpr bool fills_by_position = requires {
    Table{"fr", "en", "es", "pt", "de"};
};
template <class Table>
constexpr bool fills_by_name = requires {
    Table{.fr = "fr", .en = "en", .es = "es", .pt = "pt", .de = "de"};
};
// Inside a template, a requires expression turns an initialiser that does not compile into false;
// here that becomes the expected answer instead of a build error.
static_assert(!fills_by_position<LanguageTable>);
static_assert(fills_by_name<LanguageTable>);

TEST(Language, StoredNumbersStayAndAnyOtherNumberIsFrench) {
    struct Case {
        int stored;
        Language language;
    };
    const Case cases[] = {{0, Language::French},     {1, Language::English}, {2, Language::Spanish},
                          {3, Language::Portuguese}, {4, Language::German},  {5, Language::French},
                          {-1, Language::French}};
    for (const Case& c : cases) {
        EXPECT_EQ(language_from_index(c.stored), c.language) << c.stored;
    }
    // The round trip covers the whole list, so a language added there without a matching number
    // fails here.
    for (const Language language : every_language) {
        EXPECT_EQ(language_from_index(language_index(language)), language);
    }
}

TEST(Language, EachLanguageReadsItsOwnField) {
    constexpr LanguageTable table{.fr = "Bonjour", .en = "Hello", .es = "Hola", .pt = "Olá", .de = "Hallo"};
    EXPECT_EQ(pick_language(table, Language::French), "Bonjour");
    EXPECT_EQ(pick_language(table, Language::English), "Hello");
    EXPECT_EQ(pick_language(table, Language::Spanish), "Hola");
    EXPECT_EQ(pick_language(table, Language::Portuguese), "Olá");
    EXPECT_EQ(pick_language(table, Language::German), "Hallo");
    // Each field holds its language's own number, so two swapped fields would show up as a
    // mismatch.
    constexpr PerLanguage<int> numbers{.fr = 0, .en = 1, .es = 2, .pt = 3, .de = 4};
    for (const Language language : every_language) {
        EXPECT_EQ(pick_language(numbers, language), language_index(language));
    }
}

}  // namespace
}  // namespace quillmoor::domain
