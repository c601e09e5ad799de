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
    constexpr auto last = std::numeric_limits<std::size_t>::max();
    EXPECT_EQ(csv_columns::default_column_names(last, last), (std::vector<std::string>{"Colonne " + std::to_string(last)}));
}

}  // namespace
}  // namespace quillmoor::application
