/*
 * Checks how one record of a bank export becomes a transaction row, a row without movement or a
 * refusal with its reasons. Amount cells are read first, alone; then whole rows go through
 * validate_row, by way of a fixture that keeps the date format found so far, so a row's result can
 * depend on the rows checked before it. The last tests resolve category cells through an index
 * built from a list of categories, where the sign of the amount chooses between expense and
 * income. Expected categories are given as positions in those lists, so their order is part of the
 * tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "quillmoor/application/decimal_amount.hpp"
#include "quillmoor/application/import_csv.hpp"
#include "quillmoor/testing/repository_support.hpp"

namespace quillmoor::application::import_csv {
namespace {

using domain::Category;
using domain::CategoryKind;
using domain::Currency;
using domain::Money;
using storage::testing::date;
using storage::testing::id;

// Amounts are compared in minor units of this currency, a hundred to the unit: "+7" is expected as
// 700 and "12,50" as 1250.
Currency eur() { return Currency::parse("EUR").value(); }

// Spaces around the cell are dropped, and one sign may lead. Either a comma or a point may mark
// the decimals, and groups of three digits may be split by spaces or points. A negative zero gives
// plain zero.
TEST(ParseCsvAmount, ReadsTheCellFormsOfBankExports) {
    struct Case {
        std::string_view cell;
        std::int64_t minor;
    };
    const Case cases[] = {
        {"12,50", 1250},
        {"-12,50", -1250},
        {"\u221212,50", -1250},
        {"+7", 700},
        {" 12.50 ", 1250},
        {"1 234,56", 123456},
        {"1\u00A0234,56", 123456},
        {"-1\u202F234,56", -123456},
        {"1.234,56", 123456},
        {"1.234.567,89", 123456789},
        {"12 345 678", 1234567800},
        {"0", 0},
        {"0,00", 0},
        {"000", 0},
        {"-0,0", 0},
        // The largest amount, on either side.
        {"999 999 999 999,99", 99'999'999'999'999},
        {"-999.999.999.999,99", -99'999'999'999'999},
    };
    for (const auto& c : cases) {
        const auto parsed = parse_csv_amount(c.cell, eur());
        ASSERT_TRUE(parsed.has_value()) << c.cell;
        EXPECT_EQ(*parsed, (Money{eur(), c.minor})) << c.cell;
    }
}

// Each cell breaks one of the forms accepted above. "1.234" could be a thousand or three decimals,
// so it is refused rather than guessed; "1234 567" and "12 34" have a group of the wrong length;
// "1  234" has two separators in a row. Spaces are dropped outside the number only: " 12.50 "
// reads but "- 5" does not.
TEST(ParseCsvAmount, RefusesOtherForms) {
    const std::string_view cells[] = {"1,234.56", "1.234", "1234 567", "12 34",   "12,50 €", "0,000",
                                      "",         "--5",   "+-5",      "(12,50)", "12-",     "1e3",
                                      "1.23,45",  "- 5",   "EUR 5",    "1  234"};
    for (const auto cell : cells) {
        const auto parsed = parse_csv_amount(cell, eur());
        ASSERT_FALSE(parsed.has_value()) << cell;
        EXPECT_EQ(parsed.error().kind(), ApplicationError::Kind::InvalidDecimalAmount) << cell;
    }
}

// A cell written as the import reads amounts but beyond the largest is refused for its size.
TEST(ParseCsvAmount, RefusesAnAmountBeyondTheLargestForItsSize) {
    // The first cell is one cent above the largest amount. The third is the largest signed 64-bit
    // integer when counted in cents, and the last fits in no 64-bit integer, so the size has to be
    // told even where the figure itself cannot be stored.
    for (const auto cell :
         {"1 000 000 000 000,00", "-1000000000000", "+92.233.720.368.547.758,07", "99999999999999999999999999"}) {
        const auto parsed = parse_csv_amount(cell, eur());
        ASSERT_FALSE(parsed.has_value()) << cell;
        EXPECT_TRUE(beyond_amount_limit(parsed.error())) << cell << ": " << parsed.error().debug();
    }
}

// A cell counts as grouped when one to three digits are followed by comma groups of exactly three,
// and something rules out a decimal comma: a second group, as in "+999,999,999", or a point with
// digits after it, as in "1,250.00". "1,250" has neither, so it stays false. A point with nothing
// after it, as in "1,250.", does not count.
TEST(IsGroupedByCommas, TellsUsThousandsFromDecimalCommas) {
    struct Case {
        std::string_view cell;
        bool grouped;
    };
    const Case cases[] = {
        {"1,250.00", true},     {" -1,250.00 ", true}, {"\u22121,250.5", true}, {"+999,999,999", true},
        {"1,250", false},       {"12,50", false},      {"1250.00", false},      {"1.250,00", false},
        {"1234,567.00", false}, {",250.00", false},    {"1,25.00", false},      {"1,2500.00", false},
        {"1,250.", false},      {"1,250.0a", false},   {"1,250.00 $", false},   {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_grouped_by_commas(c.cell), c.grouped) << c.cell;
}

// The categories made here share one owner id and differ by id_name, which lets two of them bear
// the same name. Without a group the category is returned as created; with one, a copy carrying
// the group name is returned.
Category category(std::string_view name, std::string_view id_name, CategoryKind kind,
                  std::optional<std::string> group = std::nullopt) {
    Category c = Category::create(id(id_name), id("home"), name, kind).value();
    return group ? c.with_group_name(*group) : c;
}

// Columns: date, label, amount, debit, credit, category.
CsvImportMapping signed_mapping(CsvDateFormat format = CsvDateFormat::Auto) {
    CsvImportMapping mapping;
    mapping.date_column = 0;
    mapping.label_column = 1;
    mapping.amount_column = 2;
    // Columns 3 and 4 are left unmapped here, so debit and credit cells in a record have no effect
    // until debit_credit_mapping names them.
    mapping.category_column = 5;
    mapping.date_format = format;
    return mapping;
}

CsvImportMapping debit_credit_mapping() {
    CsvImportMapping mapping = signed_mapping();
    // The amount column has to be cleared: when it is set it is read instead of debit and credit,
    // as SignedAmountColumnWinsAndAcceptsZero shows.
    mapping.amount_column.reset();
    mapping.debit_column = 3;
    mapping.credit_column = 4;
    return mapping;
}

// Googletest builds a new fixture for each test, so the detected format starts unset in each of
// them. Within one test it carries over from one check to the next, as it does along the lines of
// a file; a test whose cases must not affect each other resets it between them.
class ValidateRowTest : public ::testing::Test {
protected:
    // Runs one record through validate_row against the fixture's categories. The member detected
    // is handed over and may come back changed, since the first row with a recognisable date fixes
    // the format. The index is rebuilt on each call.
    CsvRowOutcome check(std::vector<std::string> fields, const CsvImportMapping& mapping, std::size_t line = 2) {
        return validate_row(line, fields, mapping, eur(), CategoryCellIndex{categories}, detected);
    }

    // Tests refer to these by position, so new entries belong at the end. The two "Courses" differ
    // by kind only, which leaves the sign of the amount to choose between them; the two "Essence"
    // are both expenses and differ by group only.
    std::vector<Category> categories{
        category("Courses", "courses_out", CategoryKind::Expense),
        category("Courses", "courses_in", CategoryKind::Income),
        category("Essence", "essence_auto", CategoryKind::Expense, "Auto"),
        category("Essence", "essence_moto", CategoryKind::Expense, "Moto"),
    };
    DetectedDateFormat detected;
};

// The date, label, amount and category cells are trimmed, and the category name matches whatever
// its case. The amount is negative, so "courses" gives the expense, categories[0], and not the
// income of the same name.
TEST_F(ValidateRowTest, BuildsTheValidRow) {
    const auto outcome = check({" 05/03/2024 ", "  Boulangerie ", " -12,50 ", "", "", " courses "}, signed_mapping());
    EXPECT_EQ(outcome, CsvRowOutcome::valid(ValidatedCsvRow{"Boulangerie", Money{eur(), -1250}, categories[0],
                                                            date("2024-03-05"), std::nullopt}));
    EXPECT_EQ(detected.format, CsvDateFormat::DayMonthYearSlash);
}

TEST_F(ValidateRowTest, ReportsTheFirstProblemOfTheRow) {
    struct Case {
        std::string_view name;
        std::vector<std::string> fields;
        // This is a reference, so the mapping has to outlive the table; the named mappings
        // declared below do.
        const CsvImportMapping& mapping;
        std::string_view message;
        // The notes of the row's other cells, named after the first.
        std::vector<std::string_view> also{};
    };
    const CsvImportMapping automatic = signed_mapping();
    const CsvImportMapping dashed = signed_mapping(CsvDateFormat::DayMonthYearDash);
    const CsvImportMapping iso = signed_mapping(CsvDateFormat::YearMonthDay);
    const CsvImportMapping split = debit_credit_mapping();
    // A debit column without a credit column is an incomplete mapping. The row is refused for that
    // even though its debit cell, "1", would read well.
    CsvImportMapping incomplete = debit_credit_mapping();
    incomplete.credit_column.reset();
    // Problems are named in a fixed order: date, then label, then amount. The first becomes the
    // message and the others go into also. A column past the end of the record counts as an empty
    // cell, so an empty record gives the same three notes as a blank one. The note on dates with
    // points is given under automatic and chosen formats alike, even for the short "1.2.26", but
    // not for "30.12.20261", whose year has five digits.
    const Case cases[] = {
        {"date and label missing", {" ", ""}, automatic, "date manquante", {"libellé manquant", "montant invalide"}},
        {"date column beyond the record", {}, automatic, "date manquante", {"libellé manquant", "montant invalide"}},
        // A row refused for two reasons names both, each as it would be named alone.
        {"a Swiss line, dotted date and apostrophe thousands",
         {"30.12.2026", "x", "-1'250.00"},
         automatic,
         row_notes::dotted_date,
         {row_notes::grouped_by_apostrophes}},
        {"a date that does not exist and an amount in US format",
         {"32/12/2026", "x", "-1,250.00"},
         automatic,
         "date invalide",
         {row_notes::grouped_by_commas}},
        {"no label and debit and credit",
         {"05/03/2024", " ", "", "12,00", "3,00"},
         split,
         "libellé manquant",
         {"Débit et crédit sont tous les deux renseignés."}},
        {"short auto date", {"5/3/2024", "x", "1"}, automatic, "date invalide"},
        {"auto date of no known shape", {"2024.03.05", "x", "1"}, automatic, "date invalide"},
        {"auto date with points",
         {"30.12.2026", "x", "1"},
         automatic,
         "date au format 30.12.2026 (les dates à points ne sont pas lues)"},
        {"explicit format and a short date with points",
         {"1.2.26", "x", "1"},
         dashed,
         "date au format 30.12.2026 (les dates à points ne sont pas lues)"},
        {"points around no date", {"30.12.20261", "x", "1"}, automatic, "date invalide"},
        {"explicit format refuses another shape", {"2024-03-05", "x", "1"}, dashed, "date invalide"},
        {"label missing", {"2024-03-05", " ", "1"}, iso, "libellé manquant"},
        {"label and amount missing", {"2024-03-05", " "}, iso, "libellé manquant", {"montant invalide"}},
        {"label over 200 characters",
         {"2024-03-05", std::string(201, 'x'), "1"},
         iso,
         "libellé trop long (200 caractères au plus)"},
        {"amount refused", {"05-03-2024", "x", "12 €"}, dashed, "montant invalide"},
        {"amount column beyond the record", {"05-03-2024", "x"}, dashed, "montant invalide"},
        {"no credit column", {"05/03/2024", "x", "", "1"}, incomplete, "mapping de montant incomplet"},
        {"debit refused", {"05/03/2024", "x", "", "abc", "1"}, split, "montant invalide"},
        {"credit refused", {"05/03/2024", "x", "", "", "abc"}, split, "montant invalide"},
        {"debit and credit",
         {"05/03/2024", "x", "", "12,00", "3,00"},
         split,
         "Débit et crédit sont tous les deux renseignés."},
        // A US export's thousands say why they are refused, in every amount column.
        {"thousands grouped by commas", {"05-03-2024", "x", "-1,250.00"}, dashed, row_notes::grouped_by_commas},
        {"two comma groups without decimals", {"05-03-2024", "x", "1,250,000"}, dashed, row_notes::grouped_by_commas},
        {"grouped debit", {"05/03/2024", "x", "", "1,250.00", ""}, split, row_notes::grouped_by_commas},
        {"grouped credit", {"05/03/2024", "x", "", "", "12,345,678.90"}, split, row_notes::grouped_by_commas},
        // One group alone reads as a decimal comma, here with a decimal too many.
        {"a lone comma group", {"05-03-2024", "x", "1,250"}, dashed, "montant invalide"},
        // One minor unit beyond the largest amount, in every amount column and every writing;
        // a size with a writing the import does not read is told for its writing.
        {"an amount beyond the largest",
         {"05-03-2024", "x", "-1 000 000 000 000,00"},
         dashed,
         row_notes::amount_too_large},
        {"a figure no 64 bits hold",
         {"05-03-2024", "x", "99999999999999999999999"},
         dashed,
         row_notes::amount_too_large},
        {"a debit beyond the largest",
         {"05/03/2024", "x", "", "1.000.000.000.000,00", ""},
         split,
         row_notes::amount_too_large},
        {"a credit beyond the largest",
         {"05/03/2024", "x", "", "", "1000000000000"},
         split,
         row_notes::amount_too_large},
        {"beyond the largest in US format",
         {"05-03-2024", "x", "1,000,000,000,000.00"},
         dashed,
         row_notes::grouped_by_commas},
        {"a label missing and an amount beyond the largest",
         {"05-03-2024", "", "1000000000000"},
         dashed,
         "libellé manquant",
         {row_notes::amount_too_large}},
    };
    for (const auto& c : cases) {
        // Each case starts with no format fixed, so that its result does not depend on the dates
        // of the cases before it.
        detected = {};
        const CsvRowOutcome outcome = check(c.fields, c.mapping);
        EXPECT_EQ(outcome.message, c.message) << c.name;
        EXPECT_EQ(outcome.also, c.also) << c.name;
        // Comparing the whole outcome also covers its kind and whatever else it holds; the two
        // checks above are there to show which text differs.
        EXPECT_EQ(outcome, CsvRowOutcome::invalid(c.message, c.also)) << c.name;
    }
}

TEST_F(ValidateRowTest, FirstRecognisableDateShapeFixesTheFile) {
    EXPECT_EQ(check({"05/03/2024", "a", "1"}, signed_mapping()).kind, CsvRowOutcome::Kind::Valid);
    // The date is a real one but its shape differs from the one fixed by the first row, so the row
    // is told as inconsistent rather than invalid. The refusal leaves the fixed format as it was,
    // and the next row with slashes still reads.
    EXPECT_EQ(check({"2024-03-06", "b", "1"}, signed_mapping()), CsvRowOutcome::invalid("formats de date incohérents"));
    EXPECT_EQ(detected.format, CsvDateFormat::DayMonthYearSlash);
    EXPECT_EQ(check({"07/03/2024", "c", "1"}, signed_mapping()).kind, CsvRowOutcome::Kind::Valid);

    // An explicit format neither reads nor changes the file's shape.
    EXPECT_EQ(check({"2024-03-08", "d", "1"}, signed_mapping(CsvDateFormat::YearMonthDay)).kind,
              CsvRowOutcome::Kind::Valid);
    EXPECT_EQ(detected.format, CsvDateFormat::DayMonthYearSlash);

    detected = {};
    // The shape alone fixes the format, even when the date does not exist. 32 and 13 fit neither
    // order, so the default, day first, is kept, and the refused row still decides how the next
    // one is judged.
    EXPECT_EQ(check({"32/13/2024", "e", "1"}, signed_mapping()), CsvRowOutcome::invalid("date invalide"));
    EXPECT_EQ(detected.format, CsvDateFormat::DayMonthYearSlash);
    EXPECT_EQ(check({"2024-03-09", "f", "1"}, signed_mapping()), CsvRowOutcome::invalid("formats de date incohérents"));
}

// A number above 12 can only be a day, so it settles the order: 25/10 is day first even where the
// mapping prefers the month first, and 10/25 is month first even under the default. The preference
// counts only when both numbers could be months, as in 11/10, which gives 11 October or 10
// November.
TEST_F(ValidateRowTest, ARowAloneReadsItsDayMonthDateAsItsOwnFieldsTell) {
    CsvImportMapping month_first_region = signed_mapping();
    month_first_region.ambiguous_order = AmbiguousDateOrder::MonthFirst;
    struct Case {
        std::string_view date;
        const CsvImportMapping& mapping;
        CsvDateFormat fixed;
        std::string_view read;
    };
    // Some entries bind the mapping reference to a temporary from signed_mapping(). Initialising
    // the array with braces keeps those temporaries alive as long as the array, so the loop may
    // use them; a constructor taking the reference would not.
    const Case cases[] = {
        {"11/10/2026", signed_mapping(), CsvDateFormat::DayMonthYearSlash, "2026-10-11"},
        {"11/10/2026", month_first_region, CsvDateFormat::MonthDayYearSlash, "2026-11-10"},
        {"25/10/2026", month_first_region, CsvDateFormat::DayMonthYearSlash, "2026-10-25"},
        {"10/25/2026", signed_mapping(), CsvDateFormat::MonthDayYearSlash, "2026-10-25"},
        {"10-25-2026", signed_mapping(), CsvDateFormat::MonthDayYearDash, "2026-10-25"},
    };
    for (const Case& c : cases) {
        detected = {};
        const auto outcome = check({std::string{c.date}, "x", "1"}, c.mapping);
        ASSERT_EQ(outcome.kind, CsvRowOutcome::Kind::Valid) << c.date;
        EXPECT_EQ(outcome.row->date.to_iso(), c.read) << c.date;
        EXPECT_EQ(detected.format, c.fixed) << c.date;
    }
    // A later row of the fixed shape that only reads the other way is not read swapped: it
    // is written unlike the file; a day of neither order does not exist.
    detected = {};
    // Fixes month first for the two rows that follow, since 25 can only be a day.
    ASSERT_EQ(check({"10/25/2026", "x", "1"}, signed_mapping()).kind, CsvRowOutcome::Kind::Valid);
    EXPECT_EQ(check({"25/10/2026", "y", "1"}, signed_mapping()), CsvRowOutcome::invalid("formats de date incohérents"));
    EXPECT_EQ(check({"13/13/2026", "z", "1"}, signed_mapping()), CsvRowOutcome::invalid("date invalide"));
}

// The date a refused row shows is the one its cell reads as with the file's format.
TEST(RowDate, ReadsTheCellWithTheFormatInForce) {
    const DetectedDateFormat day_first{CsvDateFormat::DayMonthYearSlash};
    const DetectedDateFormat month_first{CsvDateFormat::MonthDayYearSlash};
    struct Case {
        std::string_view name;
        std::string_view text;
        CsvImportMapping mapping;
        DetectedDateFormat detected;
        std::optional<std::string_view> read;
    };
    // A format chosen in the mapping wins over the detected one, as the last case shows. Under the
    // automatic setting the detected format is applied strictly: with month first, "13/03/2026"
    // gives no date instead of being swapped, and with nothing fixed yet no order is guessed.
    const Case cases[] = {
        {"auto, day first", "12/03/2026", signed_mapping(), day_first, "2026-03-12"},
        {"auto, month first", "12/03/2026", signed_mapping(), month_first, "2026-12-03"},
        {"auto, another shape", "2026-03-12", signed_mapping(), day_first, std::nullopt},
        {"auto, nothing fixed", "12/03/2026", signed_mapping(), {}, std::nullopt},
        {"auto, the other order", "13/03/2026", signed_mapping(), month_first, std::nullopt},
        {"impossible day", "31/02/2026", signed_mapping(), day_first, std::nullopt},
        {"chosen month first", "12-03-2026", signed_mapping(CsvDateFormat::MonthDayYearDash), {}, "2026-12-03"},
        {"chosen year first", "2026-03-12", signed_mapping(CsvDateFormat::YearMonthDay), day_first, "2026-03-12"},
    };
    for (const Case& c : cases) {
        const auto read = row_date(c.text, c.mapping, c.detected);
        // Both sides are turned into optional strings so that they have one type to compare, with
        // an empty optional standing for a cell that gives no date.
        EXPECT_EQ(read ? std::optional<std::string>(read->to_iso()) : std::nullopt,
                  c.read ? std::optional<std::string>(*c.read) : std::nullopt)
            << c.name;
    }
}

// The column sets the sign and a minus in the cell is ignored: "-12,50" gives -1250 under debit
// and 1250 under credit. A zero counts like an empty cell, so "12,50" beside "0" is a plain debit
// and not a row with both filled. When neither side holds an amount, the row is no movement, which
// is not an error.
TEST_F(ValidateRowTest, DebitAndCreditCellsSetTheSign) {
    struct Case {
        std::string_view debit;
        std::string_view credit;
        std::optional<std::int64_t> minor;  // none for NoMovement
    };
    const Case cases[] = {
        {"12,50", "", -1250},  {"-12,50", "", -1250},      {"", "-12,50", 1250},   {"0,00", "7", 700},
        {"12,50", "0", -1250}, {"0,00", "", std::nullopt}, {"", "", std::nullopt}, {"0", "-0,0", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto outcome =
            check({"05/03/2024", "x", "", std::string{c.debit}, std::string{c.credit}}, debit_credit_mapping());
        // A row without movement has no amount to compare, so the loop moves on before outcome.row
        // is read.
        if (!c.minor) {
            EXPECT_EQ(outcome, CsvRowOutcome::no_movement()) << c.debit << "|" << c.credit;
            continue;
        }
        ASSERT_EQ(outcome.kind, CsvRowOutcome::Kind::Valid) << c.debit << "|" << c.credit;
        EXPECT_EQ(outcome.row->amount, (Money{eur(), *c.minor})) << c.debit << "|" << c.credit;
    }
}

// Debit and credit are both filled here, which would refuse the row if they were read. A zero in
// the signed column makes a valid row, unlike zeros in the debit and credit columns, which make no
// movement.
TEST_F(ValidateRowTest, SignedAmountColumnWinsAndAcceptsZero) {
    CsvImportMapping mapping = debit_credit_mapping();
    mapping.amount_column = 2;
    const auto outcome = check({"05/03/2024", "x", "0,00", "12", "13", "Courses"}, mapping);
    ASSERT_EQ(outcome.kind, CsvRowOutcome::Kind::Valid);
    EXPECT_EQ(outcome.row->amount, (Money{eur(), 0}));
    EXPECT_EQ(outcome.row->category, categories[0]);  // zero counts as an expense
}

// A category cell and the amount of its row, and what it resolves to: the index of its category
// among the test's categories, and the preview's warning.
struct CategoryCellCase {
    std::string cell;
    Money amount;
    std::optional<std::size_t> category;
    std::optional<std::string> warning;
};

// Each case's cell, in column `column` of a row of line `line`, resolves to its category and
// its warning.
void expect_resolved(const std::vector<Category>& categories, const CategoryCellIndex& index,
                     std::span<const CategoryCellCase> cases, std::size_t column, std::size_t line) {
    for (const auto& c : cases) {
        // Fills the columns before the tested one, so that the cell lands at index column: with 3,
        // the record is x, x, x and the cell. With 0 there is no filler.
        std::vector<std::string> fields(column, "x");
        fields.push_back(c.cell);
        const auto resolved = resolve_category_cell(fields, column, c.amount, index, line);
        // The position refers to the vector the index was built from, so the caller has to pass
        // that same vector.
        const std::optional<Category> wanted =
            c.category ? std::optional<Category>{categories[*c.category]} : std::nullopt;
        EXPECT_EQ(resolved.category, wanted) << c.cell;
        EXPECT_EQ(resolved.warning, c.warning) << c.cell;
    }
}

TEST(ResolveCategoryCell, PicksTheOneCategoryOfTheAmountsKind) {
    const std::vector<Category> categories{
        category("Courses", "courses_out", CategoryKind::Expense),
        category("Courses", "courses_in", CategoryKind::Income),
        category("Essence", "essence_auto", CategoryKind::Expense, "Auto"),
        category("Essence", "essence_moto", CategoryKind::Expense, "Moto"),
        // "Sport vélo" and "Sport > Vélo" give the same text: two categories.
        category("Vélo", "velo", CategoryKind::Expense, "Sport"),
        category("Sport vélo", "sport_velo", CategoryKind::Expense),
        // A group of punctuation only: both forms give "loyer", one category.
        category("Loyer", "loyer", CategoryKind::Expense, "—"),
    };
    const CategoryCellIndex index{categories};
    const Money expense{eur(), -100};
    const Money income{eur(), 100};
    const std::string unknown = "Ligne 7 : catégorie non reconnue";
    const std::string several = "Ligne 7 : " + std::string{row_notes::ambiguous_category};
    // Names are compared without case or punctuation, so "auto/essence" finds Auto > Essence. The
    // kind is applied before counting the matches: "Essence" is ambiguous for an expense, but
    // unknown for an income, as no income bears that name. A blank cell gives neither a category
    // nor a warning.
    const CategoryCellCase cases[] = {
        {"Courses", expense, 0, {}},
        {"COURSES!", income, 1, {}},
        // Named under two groups: the preview says the name is not enough.
        {"Essence", expense, std::nullopt, several},
        {"Essence", income, std::nullopt, unknown},
        {"Moto > Essence", expense, 3, {}},
        {"auto/essence", expense, 2, {}},
        {"Voyages", expense, std::nullopt, unknown},
        {"  ", expense, std::nullopt, {}},
        {"Sport > Vélo", expense, std::nullopt, several},
        {"Vélo", expense, 4, {}},
        {"loyer", expense, 6, {}},
        {"— > Loyer", expense, 6, {}},
    };
    // The 7 has to match the "Ligne 7" in the expected warnings.
    expect_resolved(categories, index, cases, 3, 7);
    // With no category column mapped, the record is not searched: "Courses" would match by name,
    // yet the result is empty and has no warning.
    EXPECT_EQ(resolve_category_cell(std::vector<std::string>{"Courses"}, std::nullopt, expense, index, 7),
              CategoryCellResolution{});
}

// A cell naming a main category is that main category, never a subcategory of another
// group that bears its name: a main category the user made takes the row; a built-in group,
// which holds no transaction itself, leaves it uncategorised with the reason.
TEST(ResolveCategoryCell, AMainCategorysNameIsThatMainCategory) {
    // A main category made by the user is marked by a group name equal to its own id. Its
    // subcategories carry that same id as their group, so a cell such as "Loisirs > Sport" matches
    // only if the id is first turned back into the name.
    const auto main = [](std::string_view name, std::string_view id_name) {
        const Category c = category(name, id_name, CategoryKind::Expense);
        return c.with_group_name(c.id().to_string());
    };
    const Category leisure = main("Loisirs", "loisirs");
    // "Alimentation" is both the group of the first entry and the name of the second, and no entry
    // is a main category of that name, so the bare word is refused with a reason. "Loisirs" has
    // such an entry, at position 2, which takes the cell ahead of the subcategory at position 4.
    const std::vector<Category> categories{
        category("Épicerie", "epicerie", CategoryKind::Expense, "Alimentation"),
        category("Alimentation", "pet_food", CategoryKind::Expense, "Animaux domestiques"),
        leisure,
        category("Sport", "sport", CategoryKind::Expense, leisure.id().to_string()),
        category("Loisirs", "kids_leisure", CategoryKind::Expense, "Enfants"),
        category("Frais de garde", "pet_sitting", CategoryKind::Expense, "Animaux domestiques"),
        category("Frais de garde", "child_care", CategoryKind::Expense, "Enfants"),
    };
    const CategoryCellIndex index{categories};
    const Money expense{eur(), -100};
    const auto warned = [](std::string_view why) { return "Ligne 3 : " + std::string{why}; };
    struct Case {
        std::string cell;
        std::optional<std::size_t> category;
        std::optional<std::string> warning;
    };
    const Case cases[] = {
        {"Alimentation", std::nullopt, warned(row_notes::main_category_only)},
        {"ALIMENTATION.", std::nullopt, warned(row_notes::main_category_only)},
        {"Animaux domestiques > Alimentation", 1, {}},
        {"Alimentation > Épicerie", 0, {}},
        {"Loisirs", 2, {}},
        // The group of a main category the user made is named by that category's name.
        {"Loisirs > Sport", 3, {}},
        {"Enfants > Loisirs", 4, {}},
        {"Frais de garde", std::nullopt, warned(row_notes::ambiguous_category)},
        {"Enfants/Frais de garde", 6, {}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> fields{c.cell};
        const auto resolved = resolve_category_cell(fields, 0, expense, index, 3);
        const std::optional<Category> wanted =
            c.category ? std::optional<Category>{categories[*c.category]} : std::nullopt;
        EXPECT_EQ(resolved.category, wanted) << c.cell;
        EXPECT_EQ(resolved.warning, c.warning) << c.cell;
    }
}

// What the program writes in a category cell itself is read back as it meant it: its word for
// no category, in each of its languages, is no category and no warning; a built-in category
// it shows translated is that category under its name in any language. A category the user
// named so keeps its name, and the words of the table only: another text is still refused.
TEST(ResolveCategoryCell, TheProgramsOwnWordsAreReadBackAsTheyWereWritten) {
    const Category groceries =
        category("Épicerie", "epicerie", CategoryKind::Expense).with_preset("Alimentation", "alimentation.epicerie");
    // This one is built in too, but its name is no longer the preset's, so the translations of the
    // preset stop matching: "Rent" is unknown while "Loyer du studio" is found.
    const Category renamed = category("Loyer du studio", "loyer", CategoryKind::Expense)
                                 .with_preset("Abonnement/factures", "abonnement_factures.loyer");
    // Being an income, it is found only on positive amounts. On an expense the same words fall
    // back to the program's own word for no category, which gives no warning.
    const Category own = category("Sem categoria", "own", CategoryKind::Income);
    const std::vector<Category> categories{groceries, renamed, own};
    const CategoryCellIndex index{categories};
    const Money expense{eur(), -100};
    const Money income{eur(), 100};
    const std::string unknown = "Ligne 5 : " + std::string{row_notes::unknown_category};
    // A translated name still obeys the kind: "Groceries" finds the expense, but on an income it
    // is unknown. "Sans catégorie" means much the same as the program's French wording but is not
    // that wording, so it gets the warning.
    const CategoryCellCase cases[] = {
        {"Non catégorisé", expense, std::nullopt, {}},
        {"Uncategorized", income, std::nullopt, {}},
        {"Sin categoría", expense, std::nullopt, {}},
        {"Sem categoria", expense, std::nullopt, {}},
        {"Nicht kategorisiert", income, std::nullopt, {}},
        {"NON CATEGORISE", expense, std::nullopt, {}},
        // The user's category of that name is theirs.
        {"Sem categoria", income, 2, {}},
        {"Sans catégorie", expense, std::nullopt, unknown},
        {"Épicerie", expense, 0, {}},
        {"Groceries", expense, 0, {}},
        {"Comestibles", expense, 0, {}},
        {"Lebensmitteleinkäufe", expense, 0, {}},
        {"Groceries", income, std::nullopt, unknown},
        // Renamed by the user, a built-in category bears its new name alone.
        {"Loyer du studio", expense, 1, {}},
        {"Rent", expense, std::nullopt, unknown},
    };
    expect_resolved(categories, index, cases, 0, 5);
}

}  // namespace
}  // namespace quillmoor::application::import_csv
