#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/application/import_csv.hpp"

namespace quillmoor::application::import_csv {
namespace {

// Bank exports with a booking date and a value date side by side, one line of which has a
// booking date that does not read: the guess keeps the date on the booking dates the other
// lines read, and that line alone is refused for its date. Were the date moved onto the value
// dates, every line of the file would be stored on its value date without a word.
TEST(CsvDateGuess, OneLineWhoseDateDoesNotReadLeavesTheDateOnItsColumn) {
    struct Case {
        std::string_view name;
        std::string bytes;
        std::size_t bad_line;  // the line, from 1, whose booking date does not read
        CsvColumnGuess guess;
    };
    const Case cases[] = {
        {"a Portuguese export, a day that does not exist",
         "29-12-2026;29-12-2026;Compra Continente Lisboa;23,40;;1 210,60\n"
         "32-12-2026;28-12-2026;Comissão isenta;;;1 234,00\n"
         "27-12-2026;28-12-2026;Transferência recebida Ana Costa;;150,00;1 234,00\n"
         "23-12-2026;23-12-2026;Pagamento EDP Comercial;61,12;;1 084,00\n",
         2,
         {0, 2, {}, 3, 4, {}, {}}},
        {"a Portuguese export, a booking date left empty",
         "29-12-2026;29-12-2026;Compra Continente Lisboa;23,40;;1 210,60\n"
         "28-12-2026;28-12-2026;Comissão isenta;;;1 234,00\n"
         ";28-12-2026;Transferência recebida Ana Costa;;150,00;1 234,00\n"
         "23-12-2026;23-12-2026;Pagamento EDP Comercial;61,12;;1 084,00\n",
         3,
         {0, 2, {}, 3, 4, {}, {}}},
        {"a Portuguese export, a date in words",
         "29-12-2026;29-12-2026;Compra Continente Lisboa;23,40;;1 210,60\n"
         "28-12-2026;28-12-2026;Comissão isenta;;;1 234,00\n"
         "27-12-2026;28-12-2026;Transferência recebida Ana Costa;;150,00;1 234,00\n"
         "amanhã;23-12-2026;Pagamento EDP Comercial;61,12;;1 084,00\n",
         4,
         {0, 2, {}, 3, 4, {}, {}}},
        {"a French export, a month that does not exist",
         "05/01/2026;05/01/2026;Boulangerie Dupont;-3,20\n"
         "32/01/2026;07/01/2026;Remboursement impôt;412,35\n"
         "08/01/2026;09/01/2026;Notaire Lambert;-25000,00\n",
         2,
         {0, 2, 3, {}, {}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = read_csv_file(c.bytes);
        ASSERT_TRUE(layout);
        EXPECT_EQ(static_cast<const CsvColumnGuess&>(*layout), c.guess);
        auto rows = split_rows(c.bytes, CsvDelimiter::Semicolon);
        ASSERT_TRUE(rows);
        ASSERT_GE(rows->size(), c.bad_line);
        const std::string_view refused = (*rows)[c.bad_line - 1].fields[layout->date_column];
        EXPECT_FALSE(reads_as_date(refused)) << "the line that does not read is the one refused for its date";
        EXPECT_FALSE(layout->has_header);
        for (std::size_t line = 0; line < rows->size(); ++line) {
            if (line + 1 == c.bad_line) continue;
            EXPECT_TRUE(reads_as_date((*rows)[line].fields[layout->date_column])) << "line " << line + 1;
        }
    }
}

// The date still goes where the lines hold one when the first column holds a date on a
// line or two only: a column of words is no column of dates.
TEST(CsvDateGuess, AFewDatesAmongWordsDoNotTakeTheDate) {
    const std::string bytes =
        "01/12/2026;03/12/2026;Boulangerie;-3,20\n"
        "Loyer;04/12/2026;Loyer décembre;-700,00\n"
        "Salaire;05/12/2026;Employeur SA;1850,00\n"
        "Courses;06/12/2026;Supermarché;-54,10\n";
    const auto layout = read_csv_file(bytes);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->date_column, 1U);
}

}  // namespace
}  // namespace quillmoor::application::import_csv
