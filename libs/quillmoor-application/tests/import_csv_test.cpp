#include "quillmoor/application/import_csv.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace quillmoor::application::import_csv {
namespace {

using Kind = ApplicationError::Kind;
using Fields = std::vector<std::string>;

struct SplitCase {
    std::string_view name;
    std::string_view bytes;
    CsvDelimiter delimiter;
    std::vector<CsvRow> rows;
};

TEST(SplitRows, ReadsRecordsAndFields) {
    const SplitCase cases[] = {
        {"empty file", "", CsvDelimiter::Semicolon, {}},
        {"byte order mark only", "\xEF\xBB\xBF", CsvDelimiter::Semicolon, {}},
        {"byte order mark dropped",
         "\xEF\xBB\xBF"
         "Date;Libellé\n",
         CsvDelimiter::Semicolon,
         {{1, Fields{"Date", "Libellé"}}}},
        {"mark only at the start",
         "a;\xEF\xBB\xBF"
         "b",
         CsvDelimiter::Semicolon,
         {{1, Fields{"a",
                     "\xEF\xBB\xBF"
                     "b"}}}},
        {"CR LF ends the record", "a;b\r\n", CsvDelimiter::Semicolon, {{1, Fields{"a", "b"}}}},
        {"LF ends the record", "a;b\n", CsvDelimiter::Semicolon, {{1, Fields{"a", "b"}}}},
        {"lone CR at the end is data", "a;b\r", CsvDelimiter::Semicolon, {{1, Fields{"a", "b\r"}}}},
        {"lone CR inside a field is data", "a\rb", CsvDelimiter::Semicolon, {{1, Fields{"a\rb"}}}},
        {"no final line break", "a;b\nc", CsvDelimiter::Semicolon, {{1, Fields{"a", "b"}}, {2, Fields{"c"}}}},
        {"empty line gives one empty field",
         "a;b\n\nc;d\n",
         CsvDelimiter::Semicolon,
         {{1, Fields{"a", "b"}}, {2, Fields{""}}, {3, Fields{"c", "d"}}}},
        {"trailing delimiter gives an empty field", "a;\n", CsvDelimiter::Semicolon, {{1, Fields{"a", ""}}}},
        {"cells are not trimmed", " a ; b ", CsvDelimiter::Semicolon, {{1, Fields{" a ", " b "}}}},
        {"comma splits, semicolon stays", "a;b,c", CsvDelimiter::Comma, {{1, Fields{"a;b", "c"}}}},
        {"tab", "a\tb;c\n", CsvDelimiter::Tab, {{1, Fields{"a", "b;c"}}}},
        {"quoted delimiter", "\"a;b\";c", CsvDelimiter::Semicolon, {{1, Fields{"a;b", "c"}}}},
        {"doubled quotes", "\"He said, \"\"hi\"\"\"", CsvDelimiter::Comma, {{1, Fields{"He said, \"hi\""}}}},
        {"empty quoted field", "\"\";x", CsvDelimiter::Semicolon, {{1, Fields{"", "x"}}}},
        {"quoted field ends the file", "a;\"\"", CsvDelimiter::Semicolon, {{1, Fields{"a", ""}}}},
        {"spaces, tabs and CR after the closing quote",
         "x,\"y\" \t\r,z\r\n",
         CsvDelimiter::Comma,
         {{1, Fields{"x", "y", "z"}}}},
        {"tab delimiter after the closing quote", "\"y\"\tz", CsvDelimiter::Tab, {{1, Fields{"y", "z"}}}},
        {"quoted line break keeps the start line",
         "\"a\nb\";c\nd\n",
         CsvDelimiter::Semicolon,
         {{1, Fields{"a\nb", "c"}}, {3, Fields{"d"}}}},
        {"quoted CR LF stays in the field",
         "\"a\r\nb\"\r\nd",
         CsvDelimiter::Semicolon,
         {{1, Fields{"a\r\nb"}}, {3, Fields{"d"}}}},
    };
    for (const auto& c : cases) {
        const auto rows = split_rows(c.bytes, c.delimiter);
        ASSERT_TRUE(rows.has_value()) << c.name;
        EXPECT_EQ(*rows, c.rows) << c.name;
    }
}

TEST(SplitRows, RefusesMalformedFiles) {
    struct Case {
        std::string_view name;
        std::string_view bytes;
        Kind error;
        // The line a quoting fault names.
        std::optional<std::size_t> line;
    };
    const Case cases[] = {
        {"Latin-1 accent", "Libell\xE9;Montant\n", Kind::InvalidCsvEncoding, std::nullopt},
        {"Latin-1 after a mark",
         "\xEF\xBB\xBF"
         "caf\xE9",
         Kind::InvalidCsvEncoding, std::nullopt},
        {"truncated sequence at the end", "a;\xC3", Kind::InvalidCsvEncoding, std::nullopt},
        {"quote inside an unquoted field", "a;b\nab\"c\";d", Kind::InvalidCsvImport, 2},
        {"space before the opening quote", "x\ny\nx, \"y\",z", Kind::InvalidCsvImport, 3},
        {"text after the closing quote", "\"a\"b;c", Kind::InvalidCsvImport, 1},
        {"text after a quoted field over two lines", "a\n\"b\nc\"d\n", Kind::InvalidCsvImport, 3},
        {"quote left open", "a;b\nc;d\na;\"b\nc\nd", Kind::InvalidCsvImport, 3},
    };
    for (const auto& c : cases) {
        for (const CsvDelimiter delimiter : {CsvDelimiter::Semicolon, CsvDelimiter::Comma}) {
            const auto rows = split_rows(c.bytes, delimiter);
            ASSERT_FALSE(rows.has_value()) << c.name;
            EXPECT_EQ(rows.error().kind(), c.error) << c.name;
            const MalformedCsvLine* malformed = rows.error().malformed_csv_line();
            EXPECT_EQ(malformed ? std::optional<std::size_t>(malformed->line) : std::nullopt, c.line) << c.name;
        }
    }
}

TEST(NormalizeHeader, LowerCasesAndKeepsLettersAndDigits) {
    EXPECT_EQ(normalize_header("Date opération"), "dateoperation");
    EXPECT_EQ(normalize_header("Libellé"), "libelle");
    EXPECT_EQ(normalize_header("Montant signé"), "montantsigne");
    EXPECT_EQ(normalize_header("Date d'opération"), "datedoperation");
    EXPECT_EQ(normalize_header("ÉQUIPEMENT Ñ 2"), "equipementñ2");
}

TEST(FindColumn, TakesTheFirstColumnMatchingAnyAlias) {
    const std::vector<std::string> columns{"Libellé", "Date comptable", "Date"};
    const std::vector<std::string_view> aliases{"date", "datecomptable"};
    EXPECT_EQ(find_column(columns, aliases), 1U);
    EXPECT_EQ(find_column(columns, std::vector<std::string_view>{"montant"}), std::nullopt);
}

TEST(ReadCsvFile, ProposesDelimiterHeaderAndColumns) {
    struct Case {
        std::string_view name;
        std::string_view bytes;
        CsvFileLayout layout;
    };
    const auto layout = [](CsvDelimiter delimiter, bool header, std::vector<std::string> columns, std::size_t date,
                           std::size_t label, std::optional<std::size_t> amount, std::optional<std::size_t> debit = {},
                           std::optional<std::size_t> credit = {}, std::optional<std::size_t> category = {},
                           std::optional<std::size_t> reference = {}) {
        CsvFileLayout read{date, label, amount, debit, credit, category, reference, header, delimiter, columns, {}, {}};
        // With a header the first record is the names; without one the names are made up.
        if (header) read.first_record = std::move(columns);
        return read;
    };
    const auto headerless = [&](CsvDelimiter delimiter, std::vector<std::string> first, std::size_t label,
                                std::optional<std::size_t> amount) {
        std::vector<std::string> names;
        for (std::size_t i = 1; i <= first.size(); ++i) names.push_back("Colonne " + std::to_string(i));
        CsvFileLayout read = layout(delimiter, false, std::move(names), 0, label, amount);
        read.first_record = std::move(first);
        return read;
    };
    const Case cases[] = {
        {"marked French header",
         "\xEF\xBB\xBF"
         "Date;Libellé;Montant\n01/02/2024;Pain;-1,20\n",
         layout(CsvDelimiter::Semicolon, true, {"Date", "Libellé", "Montant"}, 0, 1, 2)},
        {"comma beats semicolon on equal scores", "a;b,c\n",
         headerless(CsvDelimiter::Comma, {"a;b", "c"}, 1, std::nullopt)},
        {"one column is read with the tab", "seul\nautre\n", headerless(CsvDelimiter::Tab, {"seul"}, 0, std::nullopt)},
        {"English header with only a date word", "Date,Description,Amount\n",
         layout(CsvDelimiter::Comma, true, {"Date", "Description", "Amount"}, 0, 1, 2)},
        {"debit and credit columns", "Date opération;Libellé;Débit;Crédit\n",
         layout(CsvDelimiter::Semicolon, true, {"Date opération", "Libellé", "Débit", "Crédit"}, 0, 1, std::nullopt, 2,
                3)},
        {"no header: generated names, the record kept", "Booking date;Text;Value\n",
         headerless(CsvDelimiter::Semicolon, {"Booking date", "Text", "Value"}, 1, 2)},
        {"header cells kept untrimmed, category and reference",
         "Référence\tcatégorie\t Libellé \tDate\tMontant signé\n",
         layout(CsvDelimiter::Tab, true, {"Référence", "catégorie", " Libellé ", "Date", "Montant signé"}, 3, 2, 4,
                std::nullopt, std::nullopt, 1, 0)},
        {"header without amount gets none", "Libellé;Montant x;Date\n",
         layout(CsvDelimiter::Semicolon, true, {"Libellé", "Montant x", "Date"}, 2, 0, std::nullopt)},
    };
    for (const auto& c : cases) {
        auto read = read_csv_file(c.bytes);
        ASSERT_TRUE(read.has_value()) << c.name;
        // The split of the chosen delimiter is the first record; the others are read below.
        EXPECT_EQ(read->first_records[static_cast<std::size_t>(read->delimiter)], read->first_record) << c.name;
        read->first_records = {};
        EXPECT_EQ(*read, c.layout) << c.name;
    }
}

// The first record as each delimiter splits it, for a delimiter the user picks instead of
// the guess; a delimiter that cannot split the file gives none.
TEST(ReadCsvFile, KeepsTheFirstRecordOfEveryDelimiter) {
    struct Case {
        std::string_view name;
        std::string_view bytes;
        CsvFirstRecords records;  // semicolon, comma, tab
    };
    const Case cases[] = {
        {"each delimiter its own fields", "a;b,c\td\n1;2,3\t4\n", {{{"a", "b,c\td"}, {"a;b", "c\td"}, {"a;b,c", "d"}}}},
        {"a quote only one delimiter reads", "x,\"a;b\"\n", {{{}, {"x", "a;b"}, {}}}},
    };
    for (const auto& c : cases) {
        const auto read = read_csv_file(c.bytes);
        ASSERT_TRUE(read.has_value()) << c.name;
        EXPECT_EQ(read->first_records, c.records) << c.name;
    }
}

// The guess of a split the user picks instead of the file's own: the names of a header
// line, or the places of a file without one.
TEST(GuessColumns, NamesTheRolesOfAHeaderAndPlacesThoseOfAFileWithout) {
    struct Case {
        std::string_view name;
        Fields record;
        bool header;
        CsvColumnGuess guess;
    };
    const Case cases[] = {
        {"a tab export's header",
         {"Date", "Libellé", "Montant", "Catégorie", "Remarque"},
         true,
         {0, 1, 2, std::nullopt, std::nullopt, 3, std::nullopt}},
        {"the same line split by a comma: one column", {"Date\tLibellé\tMontant"}, true, {}},
        {"names in another order", {"Crédit", "Référence", "Débit", "Libellé", "Date"}, true, {4, 3, {}, 2, 0, {}, 1}},
        {"no header: the places", {"05/03/2024", "Café", "-1,00"}, false, {0, 1, 2, {}, {}, {}, {}}},
        {"no header, names not read", {"Montant", "Date"}, false, {0, 1, {}, {}, {}, {}, {}}},
        {"nothing at all", {}, true, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(guess_columns(c.record, c.header), c.guess) << c.name;
}

// A file whose header line is not read names no column: the label is never proposed on a
// column of dates (a value date beside the date), whatever its place, nor on the date's or
// the amount's; a column with one value that is no date is a label.
TEST(ReadCsvFile, NeverProposesAColumnOfDatesForTheLabelWithoutAHeader) {
    struct Case {
        std::string_view name;
        std::string_view bytes;
        bool header;
        std::size_t label;
    };
    const Case cases[] = {
        {"a value date second", "03/11/2026;03/11/2026;-12,50;CB BOULANGERIE\n04/11/2026;05/11/2026;20,00;VIR\n", false,
         3},
        {"its unread header line left out",
         "Exécution;Date valeur;Montant;Contrepartie\n03/11/2026;2026-11-03;-12,50;CB BOULANGERIE\n", false, 3},
        {"trailing empty lines read as no value", "03/11/2026;03/11/2026;-12,50;Café\n\n\n", false, 3},
        {"one value that is no date: a label", "03/11/2026;03/11/2026;-12,50;Café\n04/11/2026;Loyer;-1,00;x\n", false,
         1},
        {"a plain export keeps its second column", "03/11/2026;Café;-1,00\n", false, 1},
        {"a header names the label even on dates", "Date;Libellé;Montant\n03/11/2026;04/11/2026;-1,00\n", true, 1},
    };
    for (const auto& c : cases) {
        const auto layout = read_csv_file(c.bytes);
        ASSERT_TRUE(layout) << c.name;
        EXPECT_EQ(layout->has_header, c.header) << c.name;
        EXPECT_EQ(layout->label_column, c.label) << c.name;
    }
}

// A Portuguese export: its header of its own words, dates DD-MM-YYYY, positive figures in
// its debit and credit columns, a running balance on every line, and a fee waived that moves
// nothing.
constexpr std::string_view portuguese_statement =
    "29-12-2026;29-12-2026;Compra Continente Lisboa;23,40;;1 210,60\n"
    "28-12-2026;28-12-2026;Comissão isenta;;;1 234,00\n"
    "27-12-2026;28-12-2026;Transferência recebida Ana Costa;;150,00;1 234,00\n"
    "23-12-2026;23-12-2026;Pagamento EDP Comercial;61,12;;1 084,00\n";

// A UK export's lines: a line number, a sort code and account number, a signed amount, a
// code of the kind of movement, and the memo.
constexpr std::string_view uk_statement =
    "1,02/12/2026,20-45-67 41234567,-45.00,PAYMENT,TESCO STORES 3021\n"
    "2,03/12/2026,20-45-67 41234567,-60.00,DIRECTDEP,COUNCIL TAX DEC\n"
    "3,05/12/2026,20-45-67 41234567,-12.99,PAYMENT,NETFLIX.COM\n"
    "4,08/12/2026,20-45-67 41234567,-31.20,PAYMENT,BOOTS THE CHEMIST\n";

// A German savings bank's export: its header of its own words, dotted dates, the type of
// each movement written in capitals on every line, then its purpose and its counterparty.
constexpr std::string_view german_statement =
    "Buchungstag;Valutadatum;Buchungstext;Verwendungszweck;Beguenstigter/Zahlungspflichtiger;Kontonummer/IBAN;BIC;"
    "Betrag;Waehrung;Info\n"
    "30.12.2026;30.12.2026;LASTSCHRIFT;Miete Januar 2027 Wohnung 3 OG;Hausverwaltung Becker GmbH;"
    "DE89370400440532013000;COBADEFFXXX;-850,00;EUR;Umsatz gebucht\n"
    "29.12.2026;29.12.2026;KARTENZAHLUNG;REWE SAGT DANKE 4711;REWE Markt GmbH;DE02120300000000202051;BYLADEM1001;"
    "-42,17;EUR;Umsatz gebucht\n"
    "28.12.2026;28.12.2026;GUTSCHRIFT;Erstattung Einkommensteuer 2025;Finanzamt Koeln-Mitte;"
    "DE27100777770209299700;MARKDEF1370;1.234,00;EUR;Umsatz gebucht\n"
    "27.12.2026;27.12.2026;KARTENZAHLUNG;ARAL Tankstelle 0815;ARAL AG;DE75512108001245126199;SOGEDEFFXXX;-61,30;EUR;"
    "Umsatz gebucht\n"
    "23.12.2026;23.12.2026;LASTSCHRIFT;Strom Abschlag Dezember;Stadtwerke Koeln GmbH;DE12500105170648489890;"
    "INGDDEFFXXX;-95,00;EUR;Umsatz gebucht\n"
    "22.12.2026;22.12.2026;GUTSCHRIFT;Gehalt Dezember 2026;Muster Maschinenbau AG;DE44500105175407324931;"
    "DEUTDEFFXXX;3.100,00;EUR;Umsatz gebucht\n";

// A Belgian export without its header line: the type of each movement, written as words,
// stands before the counterparty and the communication, so a tax refund and a house deposit
// share their type and only their communication tells them apart.
constexpr std::string_view belgian_statement =
    "2026-0101;05/01/2026;05/01/2026;-3,20;EUR;Paiement par carte;;Boulangerie Dupont;Bancontact Boulangerie "
    "Dupont Uccle\n"
    "2026-0102;06/01/2026;06/01/2026;412,35;EUR;Virement;BE10 6792 0031 7004;SPF Finances;Remboursement impôt des "
    "personnes physiques 2025\n"
    "2026-0103;08/01/2026;08/01/2026;-25000,00;EUR;Virement;BE57 0010 2345 6789;Notaire Lambert;Acompte achat "
    "maison rue des Tilleuls\n"
    "2026-0104;09/01/2026;09/01/2026;-41,80;EUR;Paiement par carte;;Delhaize Uccle;Bancontact Delhaize Uccle\n"
    "2026-0105;31/01/2026;31/01/2026;-2,50;EUR;Frais;;;Frais de tenue de compte janvier\n"
    "2026-0106;02/02/2026;02/02/2026;-12,90;EUR;Paiement par carte;;Pharmacie Centrale;Bancontact Pharmacie "
    "Centrale\n";

// Bank exports without a header line, as they are downloaded: the proposal reads their
// values, so the label falls on the most varied names or communications, never on a date,
// an amount, an account number, a currency written on every line or a few types repeated,
// and the amount on a column of amounts, never on one counting the lines; two columns of amounts that no
// line fills together are a debit and a credit, lines filling neither and a running balance
// filled on every line aside.
TEST(ReadCsvFile, PlacesTheRolesOfAFileWithoutHeaderByItsValues) {
    const std::string belgian =
        "2026-0041;29/12/2026;29/12/2026;-12,50;EUR;BE68 5390 0754 7034;Boulangerie Dupont;Pain et "
        "croissants;Paiement par carte;Accepté;;\n"
        "2026-0042;28/12/2026;27/12/2026;-45,00;EUR;;Delhaize Uccle;;Paiement Bancontact;Accepté;;\n"
        "2026-0043;24/12/2026;24/12/2026;1.850,00;EUR;BE71 0961 2345 6769;Employeur SA;Salaire décembre;Virement "
        "en euros;Accepté;;\n";
    const std::string portuguese =
        "29-12-2026;29-12-2026;Compra Continente Lisboa;23,40;\n"
        "27-12-2026;28-12-2026;Transferência recebida Ana Costa;;150,00\n"
        "23-12-2026;23-12-2026;Pagamento EDP Comercial;61,12;\n";
    struct Case {
        std::string_view name;
        std::string bytes;
        CsvColumnGuess guess;
    };
    const Case cases[] = {
        {"a Belgian export of twelve columns", belgian, {1, 6, 3, {}, {}, {}, {}}},
        {"the same, its header line not read",
         "Numéro de séquence;Date d'exécution;Date valeur;Montant;Devise du compte;Numéro de compte;Nom de la "
         "contrepartie;Communication;Détails;Statut;Motif du refus;Type\n" +
             belgian,
         {1, 6, 3, {}, {}, {}, {}}},
        {"a Portuguese export: its description, its debit and credit", portuguese, {0, 2, {}, 3, 4, {}, {}}},
        {"a currency column beside the amount",
         "03/11/2026;-12,50;EUR;CB BOULANGERIE\n04/11/2026;20,00;EUR;VIR SALAIRE\n",
         {0, 3, 1, {}, {}, {}, {}}},
        {"a plain export keeps its places",
         "03/11/2026;Café;-1,00\n04/11/2026;Loyer;-700,00\n",
         {0, 1, 2, {}, {}, {}, {}}},
        {"no column of words keeps the places",
         "03/11/2026;12;-1,00\n04/11/2026;13;-2,00\n",
         {0, 1, 2, {}, {}, {}, {}}},
        {"a Portuguese export, its header line unread",
         "Data Mov.;Data Valor;Descrição;Débito;Crédito;Saldo Contabilístico\n" + std::string{portuguese_statement},
         {0, 2, {}, 3, 4, {}, {}}},
        {"the same without its header line", std::string{portuguese_statement}, {0, 2, {}, 3, 4, {}, {}}},
        {"a signed amount beside a running balance",
         "03/11/2026;CB BOULANGERIE;-12,50;987,50\n04/11/2026;VIR SALAIRE;1 000,00;1 987,50\n",
         {0, 1, 2, {}, {}, {}, {}}},
        {"a UK export's lines: the line numbers, then the codes left aside",
         std::string{uk_statement},
         {1, 5, 3, {}, {}, {}, {}}},
        {"lines counted down",
         "3;05/12/2026;12,99;NETFLIX\n2;03/12/2026;60,00;COUNCIL TAX\n1;02/12/2026;45,00;TESCO\n",
         {1, 3, 2, {}, {}, {}, {}}},
        // Its dates, dotted, do not read: the date goes on them all the same, not on the
        // account's own number in the first column, so every line is refused for its date.
        {"a Belgian export of dotted dates, the account's own number first",
         "BE68 5390 0754 7034;29.12.2026;Boulangerie Dupont;-12,50;EUR\n"
         "BE68 5390 0754 7034;28.12.2026;Delhaize Uccle;-45,00;EUR\n"
         "BE68 5390 0754 7034;24.12.2026;Employeur SA;1.850,00;EUR\n",
         {1, 2, 3, {}, {}, {}, {}}},
        // Their types repeat a few values over the lines, in capitals or not: the label goes
        // on the most varied words, the purpose or the communication.
        {"a German export, its types in capitals", std::string{german_statement}, {0, 3, 7, {}, {}, {}, {}}},
        {"a Belgian export, its types written as words", std::string{belgian_statement}, {1, 8, 3, {}, {}, {}, {}}},
        {"codes alone still give the label",
         "02/12/2026;-45,00;PAYMENT\n03/12/2026;-60,00;PAYMENT\n04/12/2026;-5,00;DIRECTDEP\n",
         {0, 2, 1, {}, {}, {}, {}}},
    };
    for (const auto& c : cases) {
        const auto layout = read_csv_file(c.bytes);
        ASSERT_TRUE(layout) << c.name;
        EXPECT_FALSE(layout->has_header) << c.name;
        EXPECT_EQ(static_cast<const CsvColumnGuess&>(*layout), c.guess) << c.name;
    }
}

// A first line with two cells among every name the guess knows is a header, whichever roles
// they name; the roles it leaves unnamed are placed by the values under it.
TEST(ReadCsvFile, AFirstLineWithTwoKnownNamesIsAHeader) {
    struct Case {
        std::string_view name;
        std::string bytes;
        bool header;
        CsvColumnGuess guess;
    };
    const Case cases[] = {
        {"a UK export's header: Date and Amount",
         "Number,Date,Account,Amount,Subcategory,Memo\n" + std::string{uk_statement},
         true,
         {1, 5, 3, {}, {}, {}, {}}},
        // One day that does not exist leaves the date on the column of dates, not on the
        // first column: that line alone is refused for its date.
        {"a US export, one posting date that does not exist",
         "Details,Posting Date,Description,Amount,Type,Balance,Check or Slip #\n"
         "DEBIT,12/30/2026,CORNER GROCERY,-45.20,DEBIT_CARD,1204.80,\n"
         "CREDIT,12/32/2026,PAYROLL ACME,2500.00,ACH_CREDIT,3704.80,\n"
         "DEBIT,12/15/2026,CHECK 1043,-120.00,CHECK_PAID,1250.00,1043\n",
         true,
         {1, 2, 3, {}, {}, {}, {}}},
        {"a category and an amount",
         "Catégorie;Montant;Jour;Texte\nCourses;-12,50;05/03/2024;CB MARCHE U\n",
         true,
         {2, 3, 1, {}, {}, 0, {}}},
        {"a label and a reference",
         "Référence;Jour;Libellé;Somme\nA1;05/03/2024;CB MARCHE U;-12,50\n",
         true,
         {1, 2, 3, {}, {}, {}, 0}},
        {"a description alone is no header: the values place the rest",
         "Data;Description;Débito;Crédito\n05/03/2024;CB MARCHE U;12,50;\n06/03/2024;VIR SALAIRE;;100,00\n",
         false,
         {0, 1, {}, 2, 3, {}, {}}},
        {"one known name is no header",
         "Jour;Libellé;Somme\n05/03/2024;CB MARCHE U;-12,50\n",
         false,
         {0, 1, 2, {}, {}, {}, {}}},
    };
    for (const auto& c : cases) {
        const auto layout = read_csv_file(c.bytes);
        ASSERT_TRUE(layout) << c.name;
        EXPECT_EQ(layout->has_header, c.header) << c.name;
        EXPECT_EQ(static_cast<const CsvColumnGuess&>(*layout), c.guess) << c.name;
    }
}

// A spreadsheet's first line "sep=;" names the delimiter and is no record: the guess reads the
// lines under it, the first of them as the header line or the first row.
TEST(ReadCsvFile, ASpreadsheetSeparatorLineNamesTheDelimiterAndIsNoRecord) {
    struct Case {
        std::string_view name;
        std::string_view bytes;
        std::optional<CsvDelimiter> named;
        CsvDelimiter delimiter;
        Fields first_record;
        CsvColumnGuess guess;
    };
    const Case cases[] = {
        {"a Swiss export",
         "sep=;\nBuchungsdatum;Valuta;Buchungstext;Betrag;Saldo\n"
         "22.12.2026;22.12.2026;Hypothek, Zins;-1'250.00;1'250'000.00\n"
         "23.12.2026;23.12.2026;Lohn Dezember;5'400.00;1'255'400.00\n",
         CsvDelimiter::Semicolon,
         CsvDelimiter::Semicolon,
         {"Buchungsdatum", "Valuta", "Buchungstext", "Betrag", "Saldo"},
         {0, 2, 3, {}, {}, {}, {}}},
        {"a comma named over a byte order mark, lines ended by CR LF",
         "\xEF\xBB\xBFsep=,\r\nDate,Libellé,Montant\r\n03/11/2026,Café;crème,-1.50\r\n",
         CsvDelimiter::Comma,
         CsvDelimiter::Comma,
         {"Date", "Libellé", "Montant"},
         {0, 1, 2, {}, {}, {}, {}}},
        {"a tab",
         "sep=\t\n03/11/2026\tCafé\t-1,50\n",
         CsvDelimiter::Tab,
         CsvDelimiter::Tab,
         {"03/11/2026", "Café", "-1,50"},
         {0, 1, 2, {}, {}, {}, {}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(separator_line(c.bytes), c.named) << c.name;
        const auto layout = read_csv_file(c.bytes);
        ASSERT_TRUE(layout) << c.name;
        EXPECT_EQ(layout->delimiter, c.delimiter) << c.name;
        EXPECT_EQ(layout->first_record, c.first_record) << c.name;
        EXPECT_EQ(static_cast<const CsvColumnGuess&>(*layout), c.guess) << c.name;
    }
    EXPECT_EQ(read_csv_file("sep=;\n").error().kind(), Kind::InvalidCsvImport);
    for (const std::string_view other : {"sep=;x\n", "Sep=;\n", "sep=|\n", " sep=;\n", "Date;sep=;\n"})
        EXPECT_EQ(separator_line(other), std::nullopt) << other;
}

TEST(IsGroupedByApostrophes, TellsSwissThousandsFromOtherWritings) {
    for (const std::string_view text : {"1'250'000.00", "-1\u2019250,50", "1'250", " +12'345 ", "\u22121'000.5"}) {
        EXPECT_TRUE(is_grouped_by_apostrophes(text)) << text;
    }
    for (const std::string_view text : {"1250.00", "12'34", "'250", "1'2500", "1,250.00", "1'250.", "abc", ""}) {
        EXPECT_FALSE(is_grouped_by_apostrophes(text)) << text;
    }
}

// What reads as a date: each shape of the form, either order, only days that exist.
TEST(ReadsAsDate, InEachFormatOfTheForm) {
    for (const std::string_view text : {"03/11/2026", "12/31/2026", "2026-11-03", "31-12-2026", " 03/11/2026 "}) {
        EXPECT_TRUE(reads_as_date(text)) << text;
    }
    for (const std::string_view text : {"", "Date valeur", "31/31/2026", "3/11/2026", "2026/11/03", "-12,50"}) {
        EXPECT_FALSE(reads_as_date(text)) << text;
    }
}

// The guide lists the names the guess knows: each is guessed for its role (case, accents,
// spaces and punctuation aside), and a header of other names is not taken as one.
TEST(GuessColumns, KnowsTheNamesTheGuideLists) {
    std::ifstream file(QUILLMOOR_GUIDE_PATH);
    ASSERT_TRUE(file.is_open());
    std::stringstream text;
    text << file.rdbuf();
    // The guide's words with their line breaks and indentation as single spaces.
    std::string guide;
    for (const char c : text.str()) {
        const bool space = c == ' ' || c == '\n';
        if (!space || (!guide.empty() && guide.back() != ' ')) guide += space ? ' ' : c;
    }
    const std::size_t list = guide.find("the names the guess knows");
    ASSERT_NE(list, std::string::npos);
    const std::string said = guide.substr(list, guide.find(" - ", list) - list);

    using Role = std::function<std::optional<std::size_t>(const CsvColumnGuess&)>;
    const Role date = [](const CsvColumnGuess& g) { return std::optional(g.date_column); };
    const Role label = [](const CsvColumnGuess& g) { return std::optional(g.label_column); };
    const Role amount = &CsvColumnGuess::amount_column;
    const Role debit = &CsvColumnGuess::debit_column;
    const Role credit = &CsvColumnGuess::credit_column;
    const Role category = &CsvColumnGuess::category_column;
    const Role reference = &CsvColumnGuess::reference_column;
    const std::vector<std::pair<std::string, Role>> known{
        {"Date", date},
        {"Date opération", date},
        {"Date comptable", date},
        {"Libellé", label},
        {"Description", label},
        {"Opération", label},
        {"Montant", amount},
        {"Montant signé", amount},
        {"Amount", amount},
        {"Débit", debit},
        {"Crédit", credit},
        {"Catégorie", category},
        {"Référence", reference},
        {"Identifiant", reference},
        // The program's own export header, in its other languages.
        {"Fecha", date},
        {"Datum", date},
        {"Label", label},
        {"Concepto", label},
        {"Descrição", label},
        {"Bezeichnung", label},
        {"Importe", amount},
        {"Montante", amount},
        {"Betrag", amount},
        {"Category", category},
        {"Categoría", category},
        {"Categoria", category},
        {"Kategorie", category},
    };
    for (const auto& [name, role] : known) {
        EXPECT_NE(said.find(name), std::string::npos) << name;
        // On the third column, where no role falls without its name.
        const Fields record{"Autre", "Encore", name};
        EXPECT_EQ(role(guess_columns(record, true)), 2u) << name;
        std::string shouted = name;
        for (char& c : shouted) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        const Fields written{"Autre", "Encore", "  " + shouted + "."};
        EXPECT_EQ(role(guess_columns(written, true)), 2u) << name << ", written otherwise";
    }
    // A Belgian header is none the guess reads.
    const std::string belgian = "Date d'exécution;Nom;Montant;Devise;Communication";
    EXPECT_NE(said.find("Date d'exécution;…;Montant;…;Communication"), std::string::npos);
    const auto read = read_csv_file(belgian + "\n14/12/2026;Boulangerie;-1,20;EUR;Pain\n");
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE(read->has_header);
}

TEST(ReadCsvFile, RefusesEmptyAndUndecodableFiles) {
    const ApplicationError empty{CsvWithoutLines{CsvWithoutLines::What::EmptyFile}};
    EXPECT_EQ(read_csv_file("").error(), empty);
    EXPECT_EQ(read_csv_file("\xEF\xBB\xBF").error(), empty);
    EXPECT_EQ(read_csv_file("sep=;\n").error(), ApplicationError{CsvWithoutLines{CsvWithoutLines::What::HeaderOnly}});
    EXPECT_EQ(read_csv_file("Date;Libell\xE9\n").error().kind(), Kind::InvalidCsvEncoding);
    EXPECT_EQ(read_csv_file("Date;\"open\n").error().kind(), Kind::InvalidCsvImport);
}

TEST(SourceHash, IsTheSha256OfTheBytesAsRead) {
    EXPECT_EQ(source_hash(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(source_hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Two blocks of padding.
    EXPECT_EQ(source_hash("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(source_hash(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    EXPECT_NE(source_hash("\xEF\xBB\xBF"
                          "a;b\n"),
              source_hash("a;b\n"));
    EXPECT_NE(source_hash("a;b\r\n"), source_hash("a;b\n"));
}

}  // namespace
}  // namespace quillmoor::application::import_csv
