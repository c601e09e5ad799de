/*
 * Checks how raw import text is turned into choices: the delimiter guessed from a file's first
 * row, the default column names, and the categories that a cell's text can stand for. Each group
 * of checks works on literal values built in place, with no database and no state shared between
 * tests, so they can run in any order. The cases fix the tie-breaking, empty and limit results
 * that callers see.
 */
#include "quillmoor/application/csv_columns.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace quillmoor::application {
namespace {

using csv_columns::DelimiterGuess;
using import_csv::CsvDelimiter;

TEST(CsvColumns, DelimiterSplittingTheFirstRowMostWinsTheLaterOnTies) {
    struct Case {
        const char* name;
        std::string bytes;
        DelimiterGuess expected;
    };
    // Ties go to tab, then comma, then semicolon. "a,b;c" gives two fields by comma and two by
    // semicolon, so comma is kept; "abc" gives one field by each, so tab is. Bytes that are not
    // UTF-8 count zero fields for each delimiter, which ends in the same answer as an empty file.
    const Case cases[] = {
        {"three fields by semicolon", "a;b;c\n1;2;3\n", {CsvDelimiter::Semicolon, 3}},
        {"one of each: comma wins the tie", "a,b;c\n", {CsvDelimiter::Comma, 2}},
        {"none of them: tab", "abc\n", {CsvDelimiter::Tab, 1}},
        {"empty file: tab with no field", "", {CsvDelimiter::Tab, 0}},
        {"tab beats a lone comma", "a\tb\tc,d\n", {CsvDelimiter::Tab, 3}},
        {"not UTF-8 scores nothing", "a;b\xff\n", {CsvDelimiter::Tab, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(csv_columns::detect_csv_delimiter(c.bytes), c.expected);
    }
}

TEST(CsvColumns, DefaultNamesNumberTheColumns) {
    EXPECT_EQ(csv_columns::default_column_names(1, 3),
              (std::vector<std::string>{"Colonne 1", "Colonne 2", "Colonne 3"}));
    EXPECT_TRUE(csv_columns::default_column_names(1, 0).empty());
    // Numbering from the largest std::size_t must stop after one name, as one more step would wrap
    // to 0.
    constexpr auto last = std::numeric_limits<std::size_t>::max();
    EXPECT_EQ(csv_columns::default_column_names(last, last),
              (std::vector<std::string>{"Colonne " + std::to_string(last)}));
}

TEST(CsvColumns, CategoryTextMatchesByKindNameOrGroupAndName) {
    using domain::CategoryKind;
    const auto category = [](std::string_view name, CategoryKind kind, std::optional<std::string> group) {
        auto made = *domain::Category::create(domain::EntityId::generate(), domain::EntityId::generate(), name, kind);
        return group ? made.with_group_name(*group) : made;
    };
    // Two categories share the name and the kind, so the group alone tells them apart.
    const std::vector<domain::Category> categories{category("Courses", CategoryKind::Expense, "Maison"),
                                                   category("Loyer", CategoryKind::Expense, std::nullopt),
                                                   category("Courses", CategoryKind::Expense, "Voiture")};
    const auto matched = [&](CategoryKind kind, std::string_view text) {
        return csv_columns::categories_matching_import_text(categories, {kind, text});
    };
    EXPECT_TRUE(matched(CategoryKind::Income, "Loyer").empty());  // a positive amount wants an income category
    ASSERT_EQ(matched(CategoryKind::Expense, "Maison > Courses").size(), 1u);
    // The result points into the vector passed in, so that vector must outlive it.
    EXPECT_EQ(matched(CategoryKind::Expense, "Maison > Courses").front(), &categories[0]);
    // Case is ignored, and a bare name that fits two groups returns both, in input order.
    EXPECT_EQ(matched(CategoryKind::Expense, "courses"),
              (std::vector<const domain::Category*>{&categories[0], &categories[2]}));
}

}  // namespace
}  // namespace quillmoor::application
