/*
 * Checks the CSV export byte for byte: one table calls escape_cell directly, and the other tests
 * compare the whole string that export_csv returns. The expected bytes are a byte order mark, a
 * header line, then one line per row, with semicolons between cells and CRLF ending each line.
 * Amounts enter as integers in minor units and come out as text that depends on the currency.
 */
#include "quillmoor/application/transaction_export.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quillmoor::application {
namespace {

using domain::CalendarDate;
using transaction_export::escape_cell;
using transaction_export::export_csv;

const std::array<std::string, 7> english_header{"Date", "Label", "Account", "Category", "Amount", "Currency", "Status"};
const std::string bom{"\xEF\xBB\xBF"};
const std::string english_header_line{"Date;Label;Account;Category;Amount;Currency;Status\r\n"};

// The fixed cells are plain text that needs no escaping, so two rows differ only by amount and
// currency. The date must stay a real one, as from_ymd's result is dereferenced directly.
TransactionExportRow row(std::int64_t amount_minor, std::string currency) {
    return {*CalendarDate::from_ymd(2026, 3, 9),
            "Rent",
            "Checking",
            "Housing",
            amount_minor,
            std::move(currency),
            "Posted"};
}

TEST(TransactionExportEscape, GuardsFormulasAndQuotesSeparators) {
    // Prefix and quotes are separate steps: "=1;2" first gains an apostrophe, then the semicolon
    // puts the result in quotes, apostrophe inside. A comma alone causes no quoting, since it does
    // not separate cells here.
    const struct {
        std::string text;
        std::string cell;
    } cases[] = {
        {"Rent", "Rent"},
        {"", ""},
        {"-Refund", "'-Refund"},
        {"+33 6 12", "'+33 6 12"},
        {"=SUM(A1)", "'=SUM(A1)"},
        {"@cmd", "'@cmd"},
        {"\tTab", "'\tTab"},
        {"\rCR", "\"'\rCR\""},  // the prefix, then quoted for the carriage return
        {" =1", " =1"},         // only the very first character counts
        {"a-b=c", "a-b=c"},
        {"Coffee; croissant", "\"Coffee; croissant\""},
        {"Say \"hi\"", "\"Say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"=1;2", "\"'=1;2\""},
        {"line\nbreak", "\"line\nbreak\""},
        {"line\r\nbreak", "\"line\r\nbreak\""},
        {"Café crème, 2€", "Café crème, 2€"},
        {"'quoted already", "'quoted already"},
    };
    for (const auto& c : cases) EXPECT_EQ(escape_cell(c.text), c.cell) << "text [" << c.text << "]";
}

TEST(TransactionExportAmount, WritesDecimalCommaAndWholeYen) {
    // For -5 EUR the whole part is 0, so the sign must be written separately or "-0,05" would lose
    // it. INT64_MIN has no positive counterpart in 64 bits, so plain negation would overflow.
    const struct {
        std::int64_t amount_minor;
        std::string currency;
        std::string cell;
    } cases[] = {
        {-1205, "EUR", "-12,05"},
        {5, "EUR", "0,05"},
        {-5, "EUR", "-0,05"},
        {0, "EUR", "0,00"},
        {120000, "EUR", "1200,00"},
        {10, "USD", "0,10"},
        {-1500, "JPY", "-1500"},
        {0, "JPY", "0"},
        {INT64_MAX, "EUR", "92233720368547758,07"},
        {INT64_MIN, "EUR", "-92233720368547758,08"},
        {INT64_MIN, "JPY", "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        const std::vector rows{row(c.amount_minor, c.currency)};
        // A negative amount keeps its bare minus, whereas a text cell such as "-Refund" gets an
        // apostrophe.
        EXPECT_EQ(export_csv(english_header, rows), bom + english_header_line + "2026-03-09;Rent;Checking;Housing;" +
                                                        c.cell + ";" + c.currency + ";Posted\r\n")
            << c.amount_minor << " " << c.currency;
    }
}

TEST(TransactionExportFile, EmptyListGivesMarkAndHeaderOnly) {
    const auto bytes = export_csv(english_header, {});
    // The literal is split after the mark because a hex escape takes every hex digit that follows,
    // and the D of "Date" is one.
    EXPECT_EQ(bytes,
              "\xEF\xBB\xBF"
              "Date;Label;Account;Category;Amount;Currency;Status\r\n");
}

TEST(TransactionExportFile, WritesRowsInOrderWithEveryCellEscaped) {
    const std::array<std::string, 7> french_header{"Date",    "Libellé", "Compte", "Catégorie",
                                                   "Montant", "Devise",  "Statut"};
    // The dates are out of order on purpose: sorting the rows would fail the comparison.
    const std::vector<TransactionExportRow> rows{
        {*CalendarDate::from_ymd(2026, 12, 31), "=HYPERLINK(\"x\")", "Joint; main", "", -1205, "EUR", "Prévue"},
        {*CalendarDate::from_ymd(2025, 1, 2), "Two\r\nlines", "-Savings", "@Food", 250000, "JPY", "+"},
        {*CalendarDate::from_ymd(2026, 6, 1), "Salary", "Checking", "Income", 312345, "EUR", "Posted"},
    };
    const std::string expected =
        "\xEF\xBB\xBF"
        "Date;Libellé;Compte;Catégorie;Montant;Devise;Statut\r\n"
        "2026-12-31;\"'=HYPERLINK(\"\"x\"\")\";\"Joint; main\";;-12,05;EUR;Prévue\r\n"
        "2025-01-02;\"Two\r\nlines\";'-Savings;'@Food;250000;JPY;'+\r\n"
        "2026-06-01;Salary;Checking;Income;3123,45;EUR;Posted\r\n";
    EXPECT_EQ(export_csv(french_header, rows), expected);
}

TEST(TransactionExportFile, EscapesHeaderCells) {
    // Works on a copy, as the shared header is const.
    std::array<std::string, 7> header = english_header;
    header[1] = "Label; text";
    header[4] = "=Amount";
    const auto bytes = export_csv(header, {});
    EXPECT_EQ(bytes, bom + "Date;\"Label; text\";Account;Category;'=Amount;Currency;Status\r\n");
}

}  // namespace
}  // namespace quillmoor::application
