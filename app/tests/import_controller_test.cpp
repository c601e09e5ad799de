#include <sys/stat.h>

#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend_messages.hpp"
#include "controller_fixture.hpp"
#include "controllers/common/shared_labels.hpp"
#include "controllers/settings/import_controller.hpp"
#include "controllers/settings/import_controller/import_form.hpp"
#include "controllers/settings/import_controller/import_history.hpp"
#include "controllers/settings/import_controller/import_preview.hpp"
#include "controllers/settings/import_controller/import_texts.hpp"
#include "controllers/settings/import_controller/import_view.hpp"
#include "controllers/settings/import_controller/shown_text.hpp"
#include "controllers/transactions_controller/export_dialog.hpp"
#include "format.hpp"
#include "kept_refusals_support.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/transaction_export.hpp"

namespace quillmoor::app {
namespace {

using application::ApplicationError;
using controllers::ImportController;
namespace csv = application::import_csv;
namespace ic = controllers::import_controller;
namespace texts = controllers::import_texts;

constexpr const char* person_id = "aaaaaaaa-0000-4000-8000-000000000001";
constexpr const char* courant_id = "cccccccc-0000-4000-8000-000000000001";
constexpr const char* livret_id = "cccccccc-0000-4000-8000-000000000002";
constexpr const char* joint_id = "cccccccc-0000-4000-8000-000000000003";

// A French bank export: byte order mark, ";", decimal comma, debit and credit columns,
// a category column, and one row whose date is impossible.
constexpr const char* french_export =
    "\xEF\xBB\xBF"
    "Date opération;Libellé;Débit;Crédit;Catégorie\n"
    "05/03/2024;CB BOULANGERIE DU COIN;12,50;;Alimentation\n"
    "06/03/2024;VIREMENT SALAIRE MARS;;2 345,67;Salaire\n"
    "32/03/2024;DATE IMPOSSIBLE;3,00;;\n"
    "08/03/2024;Remboursement annulé;;0,00;\n";

constexpr const char* us_export =
    "Date,Description,Amount\n"
    "2024-03-05,GROCERY STORE,-45.10\n"
    "2024-03-06,PAYROLL DEPOSIT,1500.00\n";

class ImportControllerTest : public testing::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // Dates read and shown in the French regional format unless a case says otherwise.
        format::set_current_locale(0);
        auto household = application::household_service::create_household(database(), "Foyer");
        ASSERT_TRUE(household.has_value());
        household_id_ = household->id().to_string();
        // clang-format off
        run_sql("INSERT INTO persons (id, household_id, display_name) VALUES "
                "('" + std::string(person_id) + "', '" + household_id_ + "', 'Ann')");
        // clang-format on
        add_account(courant_id, "Courant", "EUR");
        controller_.emplace(context(), database());
        controller_->register_callbacks();
    }
    void TearDown() override {
        format::set_current_locale(0);
        ControllerTest::TearDown();
    }

    void add_account(const std::string& id, const std::string& name, const std::string& currency) {
        // clang-format off
        run_sql("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
                "('" + id + "', '" + household_id_ + "', '" + name + "', 'checking', '" + currency + "')");
        run_sql("INSERT INTO account_owners (account_id, person_id, owner_position) VALUES "
                "('" + id + "', '" + person_id + "', 0)");
        // clang-format on
    }

    std::filesystem::path file(const std::string& name, std::string_view bytes) {
        const auto path = root() / name;
        write(path, bytes);
        return path;
    }

    void load_history() {
        window().load_import_history();
        runner().run_until_idle();
    }
    // Reads the file as the chooser's activation does.
    void choose(const std::filesystem::path& path) {
        window().set_csv_chooser_open(true);
        window().csv_choose_file(QString::fromStdString(path.string()), false);
        runner().run_until_idle();
    }
    void analyze() {
        window().analyze_csv();
        runner().run_until_idle();
    }
    void import() {
        window().import_csv();
        runner().run_until_idle();
    }

    std::vector<std::tuple<std::string, int, std::string>> preview() {
        std::vector<std::tuple<std::string, int, std::string>> rows;
        const RecordListModel* model = window().get_import_preview_rows();
        for (int i = 0; model != nullptr && i < model->count(); ++i) {
            const auto row = model->row<ImportPreviewData>(i);
            rows.emplace_back(row.row_text.toStdString(), row.status, row.status_text.toStdString());
        }
        return rows;
    }
    std::vector<std::string> history() {
        std::vector<std::string> rows;
        const RecordListModel* model = window().get_import_history();
        for (int i = 0; model != nullptr && i < model->count(); ++i) {
            const auto row = model->row<ImportHistoryData>(i);
            rows.push_back(row.file_name.toStdString() + " | " + row.account_name.toStdString() + " | " +
                           row.row_count.toStdString());
        }
        return rows;
    }
    std::string status() { return window().get_import_status_text().toStdString(); }
    std::string chooser_status() { return window().get_csv_chooser_status_text().toStdString(); }
    std::string notice() { return window().get_import_error_text().toStdString(); }
    std::string stored_count() { return column("SELECT CAST(COUNT(*) AS TEXT) AS v FROM transactions")[0]; }

    std::string household_id_;
    std::optional<ImportController> controller_;
};

TEST(ImportOptions, TheFormReadsAsTheMappingOfTheAnalysis) {
    const std::vector<domain::EntityId> targets{domain::EntityId::generate(), domain::EntityId::generate()};
    const auto with = [](auto change) {
        ic::FormChoices form;
        change(form);
        return form;
    };
    // The whole default form: the first account, a signed amount in column 2.
    const auto plain = ic::import_options(ic::FormChoices{}, targets);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->account_id, targets[0]);
    EXPECT_EQ(plain->mapping.amount_column, std::optional<std::size_t>(2));
    EXPECT_FALSE(plain->mapping.debit_column.has_value());

    struct Case {
        const char* name;
        ic::FormChoices form;
        std::optional<csv::CsvImportMapping> mapping;  // none: no options at all
    };
    const auto mapping = [&](auto change) {
        csv::CsvImportMapping m = plain->mapping;
        change(m);
        return std::optional<csv::CsvImportMapping>(m);
    };
    const std::vector<Case> cases{
        {"account one past the end", with([](auto& f) { f.account_index = 2; }), std::nullopt},
        {"no account chosen", with([](auto& f) { f.account_index = -1; }), std::nullopt},
        {"no date column", with([](auto& f) { f.date_column = -1; }), std::nullopt},
        {"no label column", with([](auto& f) { f.label_column = -1; }), std::nullopt},
        {"negative amount column", with([](auto& f) { f.amount_column = -1; }),
         mapping([](auto& m) { m.amount_column.reset(); })},
        {"debit and credit", with([](auto& f) { f.amount_type_index = 1; }), mapping([](auto& m) {
             m.amount_column.reset();
             m.debit_column = 2;
             m.credit_column = 3;
         })},
        {"credit missing", with([](auto& f) {
             f.amount_type_index = 1;
             f.credit_column = -1;
         }),
         mapping([](auto& m) {
             m.amount_column.reset();
             m.debit_column = 2;
         })},
        {"category none", with([](auto& f) { f.category_column = 0; }), mapping([](auto&) {})},
        {"category first column", with([](auto& f) { f.category_column = 1; }),
         mapping([](auto& m) { m.category_column = 0; })},
        {"reference third column", with([](auto& f) { f.reference_column = 3; }),
         mapping([](auto& m) { m.reference_column = 2; })},
        {"comma", with([](auto& f) { f.delimiter_index = 1; }),
         mapping([](auto& m) { m.delimiter = csv::CsvDelimiter::Comma; })},
        {"tab", with([](auto& f) { f.delimiter_index = 2; }),
         mapping([](auto& m) { m.delimiter = csv::CsvDelimiter::Tab; })},
        {"unknown delimiter", with([](auto& f) { f.delimiter_index = 7; }), mapping([](auto&) {})},
        {"year first", with([](auto& f) { f.date_format_index = 2; }),
         mapping([](auto& m) { m.date_format = csv::CsvDateFormat::YearMonthDay; })},
        {"month first with slashes", with([](auto& f) { f.date_format_index = 4; }),
         mapping([](auto& m) { m.date_format = csv::CsvDateFormat::MonthDayYearSlash; })},
        {"month first with dashes", with([](auto& f) { f.date_format_index = 5; }),
         mapping([](auto& m) { m.date_format = csv::CsvDateFormat::MonthDayYearDash; })},
        {"date format 6", with([](auto& f) { f.date_format_index = 6; }), mapping([](auto&) {})},
        {"date format -1", with([](auto& f) { f.date_format_index = -1; }), mapping([](auto&) {})},
        {"no header", with([](auto& f) { f.has_header = false; }), mapping([](auto& m) { m.has_header = false; })},
        {"month-first region", with([](auto& f) { f.month_first_region = true; }),
         mapping([](auto& m) { m.ambiguous_order = csv::AmbiguousDateOrder::MonthFirst; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto options = ic::import_options(c.form, targets);
        ASSERT_EQ(options.has_value(), c.mapping.has_value());
        if (options) {
            EXPECT_EQ(options->mapping, *c.mapping);
        }
    }
}

// What the form shows for the guess of a split (a file read, or a delimiter picked for the
// first time): a role the guess leaves open on its default column, "Aucune" for the
// optional ones, and debit and credit columns without an amount column.
TEST(ImportColumnChoices, TheGuessOfASplitFillsTheFormAndLeavesTheRestOnTheDefaults) {
    struct Case {
        const char* name;
        csv::CsvColumnGuess guess;
        // Amount type, date, label, amount, debit, credit, category and reference.
        std::array<int, 8> shown;
    };
    const std::vector<Case> cases{
        {"every role named", {4, 3, 2, 5, 6, 1, 0}, {0, 4, 3, 2, 5, 6, 2, 1}},
        {"debit and credit named, no amount", {0, 1, std::nullopt, 3, 2, std::nullopt, 4}, {1, 0, 1, 2, 3, 2, 0, 5}},
        {"nothing named, one column", {}, {1, 0, 0, 2, 2, 3, 0, 0}},
        {"a file without names of three columns", {0, 1, 2, {}, {}, {}, {}}, {0, 0, 1, 2, 2, 3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ic::FormChoices form = ic::guessed_choices(c.guess);
        EXPECT_EQ((std::array{form.amount_type_index, form.date_column, form.label_column, form.amount_column,
                              form.debit_column, form.credit_column, form.category_column, form.reference_column}),
                  c.shown);
    }
}

// A line repeating a posted scheduled payment says so in each language, never the bare word of
// a line to look at.
TEST(ImportTexts, ALineRepeatingAPostedPaymentSaysWhyInEveryLanguage) {
    csv::ImportAnalysis analysis;
    csv::ImportPreviewRow row;
    row.line = 2;
    row.label = "Pain";
    row.note = std::string(csv::row_notes::possible_duplicate);
    analysis.rows.push_back(row);
    analysis.possible_duplicate_count = 1;
    const std::pair<DataLanguage, const char*> cases[] = {
        {DataLanguage::French, "Possible doublon avec une échéance déjà comptabilisée."},
        {DataLanguage::English, "Possible duplicate of an already posted payment (same account, date and amount)."},
        {DataLanguage::Spanish,
         "Posible duplicado de un vencimiento ya contabilizado (misma cuenta, fecha e importe)."},
        {DataLanguage::Portuguese,
         "Possível duplicado de uma prestação já contabilizada (mesma conta, data e montante)."},
        {DataLanguage::German, "Mögliche Doppelung einer bereits verbuchten Rate (gleiches Konto, Datum und Betrag)."},
    };
    for (const auto& [language, text] : cases) {
        SCOPED_TRACE(text);
        const ic::PreviewTexts shown = ic::preview_texts(analysis, language, 0);
        ASSERT_EQ(shown.rows.size(), 1u);
        EXPECT_EQ(shown.rows.front().status_text.toStdString(), text);
        EXPECT_EQ(shown.rows.front().status, static_cast<int>(ic::RowStatus::review));
        EXPECT_FALSE(shown.importable);
    }
}

TEST(ImportTexts, EveryLineInEveryLanguage) {
    // Each count line twice: with several, and with one (the singular).
    struct Case {
        int language;
        std::string result, result_one, errors, errors_one, summary, summary_one;
    };
    const std::vector<Case> cases{
        {0, "12 transactions importées dans Compte joint.", "1 transaction importée dans Compte joint.",
         "2 lignes contiennent encore des erreurs.", "1 ligne contient encore des erreurs.",
         "7 lignes · 4 valides · 2 ignorées · 2 erreurs · Revenus +1 € · Dépenses 2 € · Net −1 € · 3 catégories non "
         "reconnues",
         "1 ligne · 1 valide · 1 ignorée · 1 erreur · Revenus +1 € · Dépenses 2 € · Net −1 € · 1 catégorie non "
         "reconnue"},
        {1, "12 transactions imported into Compte joint.", "1 transaction imported into Compte joint.",
         "2 rows still contain errors.", "1 row still contains errors.",
         "7 rows · 4 valid · 2 skipped · 2 errors · Income +1 € · Expenses 2 € · Net −1 € · 3 unrecognised categories",
         "1 row · 1 valid · 1 skipped · 1 error · Income +1 € · Expenses 2 € · Net −1 € · 1 unrecognised category"},
        {2, "12 movimientos importados en Compte joint.", "1 movimiento importado en Compte joint.",
         "2 filas todavía contienen errores.", "1 fila todavía contiene errores.",
         "7 filas · 4 válidas · 2 omitidas · 2 errores · Ingresos +1 € · Gastos 2 € · Neto −1 € · 3 categorías no "
         "reconocidas",
         "1 fila · 1 válida · 1 omitida · 1 error · Ingresos +1 € · Gastos 2 € · Neto −1 € · 1 categoría no "
         "reconocida"},
        {3, "12 operações importadas em Compte joint.", "1 operação importada em Compte joint.",
         "2 linhas ainda contêm erros.", "1 linha ainda contém erros.",
         "7 linhas · 4 válidas · 2 ignoradas · 2 erros · Receitas +1 € · Despesas 2 € · Líquido −1 € · 3 categorias "
         "não reconhecidas",
         "1 linha · 1 válida · 1 ignorada · 1 erro · Receitas +1 € · Despesas 2 € · Líquido −1 € · 1 categoria "
         "não reconhecida"},
        {4, "12 Buchungen in Compte joint importiert.", "1 Buchung in Compte joint importiert.",
         "2 Zeilen enthalten noch Fehler.", "1 Zeile enthält noch Fehler.",
         "7 Zeilen · 4 gültig · 2 übersprungen · 2 Fehler · Einnahmen +1 € · Ausgaben 2 € · Netto −1 € · 3 unbekannte "
         "Kategorien",
         "1 Zeile · 1 gültig · 1 übersprungen · 1 Fehler · Einnahmen +1 € · Ausgaben 2 € · Netto −1 € · 1 unbekannte "
         "Kategorie"},
        {7, "12 transactions importées dans Compte joint.", "1 transaction importée dans Compte joint.",
         "2 lignes contiennent encore des erreurs.", "1 ligne contient encore des erreurs.",
         "7 lignes · 4 valides · 2 ignorées · 2 erreurs · Revenus +1 € · Dépenses 2 € · Net −1 € · 3 catégories non "
         "reconnues",
         "1 ligne · 1 valide · 1 ignorée · 1 erreur · Revenus +1 € · Dépenses 2 € · Net −1 € · 1 catégorie non "
         "reconnue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(texts::import_result_message(12, "Compte joint", data_language(c.language)), c.result);
        EXPECT_EQ(texts::import_result_message(1, "Compte joint", data_language(c.language)), c.result_one);
        EXPECT_EQ(texts::import_remaining_errors_message(2, data_language(c.language)), c.errors);
        EXPECT_EQ(texts::import_remaining_errors_message(1, data_language(c.language)), c.errors_one);
        EXPECT_EQ(
            texts::import_preview_summary_message(7, 4, 2, 2, "+1 €", "2 €", "−1 €", 3, data_language(c.language)),
            c.summary);
        EXPECT_EQ(
            texts::import_preview_summary_message(1, 1, 1, 1, "+1 €", "2 €", "−1 €", 1, data_language(c.language)),
            c.summary_one);
    }
    // None takes the plural, as one alone takes the singular, in every language.
    const std::vector<std::pair<int, std::string>> none{
        {0,
         "0 lignes · 0 valides · 0 ignorées · 0 erreurs · Revenus 0 € · Dépenses 0 € · Net 0 € · 0 catégories non "
         "reconnues"},
        {1,
         "0 rows · 0 valid · 0 skipped · 0 errors · Income 0 € · Expenses 0 € · Net 0 € · 0 unrecognised "
         "categories"},
        {2,
         "0 filas · 0 válidas · 0 omitidas · 0 errores · Ingresos 0 € · Gastos 0 € · Neto 0 € · 0 categorías no "
         "reconocidas"},
        {4,
         "0 Zeilen · 0 gültig · 0 übersprungen · 0 Fehler · Einnahmen 0 € · Ausgaben 0 € · Netto 0 € · 0 "
         "unbekannte Kategorien"},
    };
    for (const auto& [language, summary] : none) {
        SCOPED_TRACE(language);
        EXPECT_EQ(texts::import_preview_summary_message(0, 0, 0, 0, "0 €", "0 €", "0 €", 0, data_language(language)),
                  summary);
    }
    EXPECT_EQ(texts::import_result_message(0, "Compte joint", DataLanguage::French),
              "0 transactions importées dans Compte joint.");
    EXPECT_EQ(texts::import_result_message(0, "Compte joint", DataLanguage::Portuguese),
              "0 operações importadas em Compte joint.");
    // Counts are grouped as every figure: the regional format's separator.
    {
        const std::uint8_t before = format::current_locale();
        format::set_current_locale(0);
        EXPECT_EQ(texts::import_result_message(50000, "Livret", DataLanguage::French),
                  "50 000 transactions importées dans Livret.");
        const std::string summary =
            texts::import_preview_summary_message(50000, 49998, 1, 1, "0 €", "0 €", "0 €", 0, DataLanguage::French);
        EXPECT_TRUE(summary.starts_with("50 000 lignes · 49 998 valides · ")) << summary;
        format::set_current_locale(4);
        EXPECT_EQ(texts::import_result_message(50000, "Livret", DataLanguage::German),
                  "50.000 Buchungen in Livret importiert.");
        format::set_current_locale(before);
    }
    using Kind = ApplicationError::Kind;
    const std::vector<std::pair<Kind, std::string>> errors{
        {Kind::AccountNotInHousehold, "Compte invalide. Actualisez la liste."},
        {Kind::ImportAlreadyExists, "Ce fichier a déjà été importé sur ce compte."},
        {Kind::InvalidCsvImport, "Le fichier CSV contient des erreurs bloquantes."},
        {Kind::InvalidCsvEncoding, std::string(texts::invalid_encoding_text)},
        {Kind::Repository, "Impossible d’analyser ou d’importer ce fichier CSV."},
        {Kind::HouseholdNotFound, "Impossible d’analyser ou d’importer ce fichier CSV."},
    };
    for (const auto& [kind, text] : errors)
        EXPECT_EQ(texts::import_error_message(ApplicationError{kind}, DataLanguage::French), text);

    // A refused row's error, a US amount's, a dotted date's, an unread header line's, a quoting
    // fault, two roles on one column, one label on every row and a file that is not UTF-8, in
    // each language.
    struct Lines {
        int language;
        std::string row, us_amount, dotted, header, quote, shared, same_label, encoding;
    };
    const std::vector<Lines> lines{
        {0, "Ligne 4 : libellé trop long (200 caractères au plus)",
         "Ligne 4 : montant au format américain (la virgule des milliers n'est pas lue)",
         "Ligne 4 : date au format 30.12.2026 (les dates à points ne sont pas lues)",
         "Ligne 1 : date invalide : la première ligne semble être un en-tête, cochez « En-tête » pour la lire comme "
         "tel",
         "Ligne 7 : guillemet mal placé, le fichier ne peut pas être lu.",
         "« Date » et « Libellé » lisent la même colonne : choisissez une colonne distincte pour chacun.",
         "Toutes les lignes ont le même libellé, « EUR » : vérifiez la colonne choisie pour « Libellé ».",
         "Le fichier CSV n'est pas encodé en UTF-8. Enregistrez-le en UTF-8 (dans un tableur : « Enregistrer sous », "
         "type « CSV UTF-8 ») puis choisissez-le à nouveau."},
        {1, "Line 4: description too long (200 characters at most)",
         "Line 4: amount in US format (the thousands comma is not read)",
         "Line 4: date in the form 30.12.2026 (dates with points are not read)",
         "Line 1: invalid date: the first line looks like a header, tick “Header” to read it as one",
         "Line 7: misplaced quote, the file cannot be read.",
         "“Date” and “Description” read the same column: choose a separate column for each.",
         "Every row has the same description, “EUR”: check the column chosen for “Description”.",
         "The CSV file is not UTF-8 encoded. Save it as UTF-8 (in a spreadsheet: “Save As”, type “CSV UTF-8”) and "
         "choose it again."},
        {2, "Fila 4: concepto demasiado largo (200 caracteres como máximo)",
         "Fila 4: importe en formato estadounidense (la coma de los miles no se lee)",
         "Fila 4: fecha con la forma 30.12.2026 (las fechas con puntos no se leen)",
         "Fila 1: fecha no válida: la primera línea parece una cabecera, marque «Cabecera» para leerla como tal",
         "Fila 7: comilla mal colocada, no se puede leer el archivo.",
         "«Fecha» y «Concepto» leen la misma columna: elija una columna distinta para cada campo.",
         "Todas las filas tienen el mismo concepto, «EUR»: compruebe la columna elegida para «Concepto».",
         "El archivo CSV no está codificado en UTF-8. Guárdelo en UTF-8 (en una hoja de cálculo: «Guardar como», "
         "tipo «CSV UTF-8») y vuelva a elegirlo."},
        {3, "Linha 4: descrição demasiado longa (200 caracteres no máximo)",
         "Linha 4: montante em formato norte-americano (a vírgula dos milhares não é lida)",
         "Linha 4: data na forma 30.12.2026 (as datas com pontos não são lidas)",
         "Linha 1: data inválida: a primeira linha parece um cabeçalho, marque «Cabeçalho» para a ler como tal",
         "Linha 7: aspas mal colocadas, o ficheiro não pode ser lido.",
         "«Data» e «Descrição» leem a mesma coluna: escolha uma coluna diferente para cada campo.",
         "Todas as linhas têm a mesma descrição, «EUR»: verifique a coluna escolhida para «Descrição».",
         "O ficheiro CSV não está codificado em UTF-8. Guarde-o em UTF-8 (numa folha de cálculo: «Guardar como», "
         "tipo «CSV UTF-8») e escolha-o novamente."},
        {4, "Zeile 4: Bezeichnung zu lang (höchstens 200 Zeichen)",
         "Zeile 4: Betrag im US-Format (das Tausenderkomma wird nicht gelesen)",
         "Zeile 4: Datum in der Form 30.12.2026 (Daten mit Punkten werden nicht gelesen)",
         "Zeile 1: ungültiges Datum: Die erste Zeile sieht wie eine Kopfzeile aus, setzen Sie „Kopfzeile“, um sie "
         "als solche zu lesen",
         "Zeile 7: Anführungszeichen an falscher Stelle, die Datei kann nicht gelesen werden.",
         "„Datum“ und „Bezeichnung“ lesen dieselbe Spalte: Wählen Sie für jedes Feld eine eigene Spalte.",
         "Alle Zeilen haben dieselbe Bezeichnung, „EUR“: Prüfen Sie die für „Bezeichnung“ gewählte Spalte.",
         "Die CSV-Datei ist nicht UTF-8-kodiert. Speichern Sie sie als UTF-8 (in einer Tabellenkalkulation: "
         "„Speichern unter“, Typ „CSV UTF-8“) und wählen Sie sie erneut."},
    };
    using Role = application::SharedCsvColumn::Role;
    for (const Lines& c : lines) {
        SCOPED_TRACE(c.language);
        const DataLanguage language = data_language(c.language);
        EXPECT_EQ(texts::row_error_text("Ligne 4 : libellé trop long (200 caractères au plus)", 4, language), c.row);
        EXPECT_EQ(texts::row_error_text("Ligne 4 : " + std::string(csv::row_notes::grouped_by_commas), 4, language),
                  c.us_amount);
        EXPECT_EQ(texts::row_error_text("Ligne 4 : " + std::string(csv::row_notes::dotted_date), 4, language),
                  c.dotted);
        EXPECT_EQ(texts::row_error_text("Ligne 1 : " + std::string(csv::row_notes::header_line), 1, language),
                  c.header);
        EXPECT_EQ(texts::import_failure_text(application::MalformedCsvLine{7}, language), c.quote);
        EXPECT_EQ(texts::import_failure_text(application::SharedCsvColumn{Role::Date, Role::Label}, language),
                  c.shared);
        EXPECT_EQ(texts::same_label_message("EUR", language), c.same_label);
        // A fixed refusal is French here; the window shows it through its message table.
        const std::string encoding =
            texts::import_failure_text(ApplicationError{Kind::InvalidCsvEncoding}, DataLanguage::French);
        EXPECT_EQ(translate_backend_message(encoding, language_slot(language)), c.encoding);
    }
    // Every role by its caption; Spanish says "e" before the sound of an i.
    const std::vector<std::tuple<Role, Role, int, std::string>> pairs{
        {Role::Debit, Role::Credit, 0, "« Débit » et « Crédit » lisent"},
        {Role::Amount, Role::Category, 1, "“Amount” and “Category” read"},
        {Role::Label, Role::Amount, 2, "«Concepto» e «Importe» leen"},
        {Role::Amount, Role::Category, 2, "«Importe» y «Categoría» leen"},
        {Role::Date, Role::Credit, 4, "„Datum“ und „Haben“ lesen"},
        {Role::Debit, Role::Category, 3, "«Débito» e «Categoria» leem"},
    };
    for (const auto& [first, second, language, start] : pairs) {
        EXPECT_TRUE(texts::import_failure_text(application::SharedCsvColumn{first, second}, data_language(language))
                        .starts_with(start))
            << start;
    }
    EXPECT_EQ(texts::row_error_text("Ligne 4 : date invalide", 4, DataLanguage::English), "Line 4: invalid date");
    // A note the table does not know, or of another line, stays as the analysis wrote it.
    EXPECT_EQ(texts::row_error_text("Ligne 4 : autre chose", 4, DataLanguage::English), "Ligne 4 : autre chose");
    EXPECT_EQ(texts::row_error_text("Ligne 5 : date invalide", 4, DataLanguage::English), "Ligne 5 : date invalide");
    EXPECT_EQ(texts::import_failure_text(ApplicationError{Kind::InvalidCsvImport}, DataLanguage::English),
              "Le fichier CSV contient des erreurs bloquantes.");
}

// A Swiss line refused for its dotted date and its apostrophe thousands names both, each in the
// words it has alone, in every language; one note the table does not know keeps the line as the
// analysis wrote it.
TEST(ImportRowTexts, ALineRefusedForTwoReasonsNamesBothInEveryLanguage) {
    const std::string both = "Ligne 3 : " + std::string{csv::row_notes::dotted_date} +
                             std::string{csv::row_notes::separator} +
                             std::string{csv::row_notes::grouped_by_apostrophes};
    const std::vector<std::pair<DataLanguage, std::string>> shown{
        {DataLanguage::French, both},
        {DataLanguage::English,
         "Line 3: date in the form 30.12.2026 (dates with points are not read); amount in Swiss format (the "
         "thousands apostrophe is not read)"},
        {DataLanguage::Spanish,
         "Fila 3: fecha con la forma 30.12.2026 (las fechas con puntos no se leen); importe en formato suizo (el "
         "apóstrofo de los miles no se lee)"},
        {DataLanguage::Portuguese,
         "Linha 3: data na forma 30.12.2026 (as datas com pontos não são lidas); montante em formato suíço (o "
         "apóstrofo dos milhares não é lido)"},
        {DataLanguage::German,
         "Zeile 3: Datum in der Form 30.12.2026 (Daten mit Punkten werden nicht gelesen); Betrag im Schweizer "
         "Format (der Tausender-Apostroph wird nicht gelesen)"},
    };
    for (const auto& [language, text] : shown) {
        SCOPED_TRACE(static_cast<int>(language));
        EXPECT_EQ(texts::row_error_text(both, 3, language), text);
    }
    const std::string unknown = both + std::string{csv::row_notes::separator} + "autre chose";
    EXPECT_EQ(texts::row_error_text(unknown, 3, DataLanguage::English), unknown);
}

TEST(ImportShownCells, LongTextIsCutOnACharacterWithAMark) {
    EXPECT_EQ(ic::shown_cell("Boulangerie", 300), QStringLiteral("Boulangerie"));
    EXPECT_EQ(ic::shown_cell(std::string(300, 'a'), 300), QString(300, 'a'));
    EXPECT_EQ(ic::shown_cell(std::string(301, 'a'), 300), QString(300, 'a') + QStringLiteral("…"));
    // 40 MB in one cell: the row carries a few hundred characters.
    EXPECT_EQ(ic::shown_cell(std::string(40'000'000, 'x'), 300).size(), 301);
    // Two-byte and four-byte characters are never split.
    EXPECT_EQ(ic::shown_cell("ééééé", 3), QStringLiteral("ééé…"));
    // A column name holding a whole line of another separator reads as words, not tab stops.
    EXPECT_EQ(ic::shown_cell("Date\tLibellé\r\nMontant", 300), QStringLiteral("Date Libellé  Montant"));
    EXPECT_EQ(ic::shown_cell("a\xF0\x9F\x98\x80"
                             "b",
                             2),
              QStringLiteral("a…"));
    EXPECT_EQ(ic::shown_file_name("/tmp/relev\xE9.csv"), "fichier.csv");
    EXPECT_EQ(ic::shown_file_name("/tmp/relevé.csv"), "relevé.csv");
}

TEST(ImportAccountChoice, ARemappedChoiceFollowsTheAccountById) {
    const auto a = domain::EntityId::generate(), b = domain::EntityId::generate(), c = domain::EntityId::generate();
    const std::vector<domain::EntityId> ab{a, b}, cab{c, a, b}, ca{c, a};
    EXPECT_EQ(ic::remapped_index(ab, 1, cab), 2);
    EXPECT_EQ(ic::remapped_index(ab, 0, cab), 1);
    EXPECT_EQ(ic::remapped_index(ab, 1, ca), -1);
    // Nothing was chosen from a list before: the window's choice stays.
    EXPECT_EQ(ic::remapped_index({}, 0, cab), 0);
    EXPECT_EQ(ic::remapped_index(ab, -1, cab), -1);
}

TEST(ImportAccountChoice, AFormOpensOnTheAccountImportedIntoLast) {
    const auto a = domain::EntityId::generate(), b = domain::EntityId::generate(), c = domain::EntityId::generate();
    const auto entry = [](const domain::EntityId& account) {
        csv::ImportHistoryEntry imported;
        imported.account_id = account;
        return imported;
    };
    const std::vector<domain::EntityId> abc{a, b, c};
    struct Case {
        const char* name;
        std::vector<csv::ImportHistoryEntry> newest_first;
        int index;
    };
    const std::vector<Case> cases{
        {"no import yet: the first by name", {}, 0},
        {"the newest import's account", {entry(c), entry(a)}, 2},
        {"that account is gone: the first by name", {entry(domain::EntityId::generate()), entry(b)}, 0},
    };
    for (const Case& t : cases) EXPECT_EQ(ic::default_target_index(abc, t.newest_first), t.index) << t.name;
}

TEST_F(ImportControllerTest, AFrenchExportIsReadAnalysedImportedAndThenRefusedAsAlreadyImported) {
    load_history();
    EXPECT_EQ(texts_of(window().get_import_accounts()), (std::vector<std::string>{"Courant (EUR)"}));
    EXPECT_TRUE(history().empty());

    choose(file("relevé mars.csv", french_export));
    EXPECT_EQ(status(), "");
    EXPECT_FALSE(window().get_csv_chooser_open());
    EXPECT_EQ(window().get_import_file_name().toStdString(), "relevé mars.csv");
    const std::vector<std::string> names{"Date opération", "Libellé", "Débit", "Crédit", "Catégorie"};
    EXPECT_EQ(texts_of(ic::view(window()).column_names()), names);
    std::vector<std::string> with_none{"Aucune"};
    with_none.insert(with_none.end(), names.begin(), names.end());
    EXPECT_EQ(texts_of(ic::view(window()).optional_column_names()), with_none);
    EXPECT_EQ(window().get_import_delimiter_index(), 0);
    EXPECT_TRUE(window().get_import_has_header());
    EXPECT_EQ(window().get_import_amount_type_index(), 1);
    EXPECT_EQ(window().get_import_debit_column(), 2);
    EXPECT_EQ(window().get_import_credit_column(), 3);
    EXPECT_EQ(window().get_import_category_column(), 5);

    window().analyze_csv();
    EXPECT_TRUE(window().get_import_busy());
    runner().run_until_idle();
    EXPECT_FALSE(window().get_import_busy());
    EXPECT_EQ(preview(), (std::vector<std::tuple<std::string, int, std::string>>{
                             // Rows that import with a note on their category: noted, not refused.
                             {"2", 3, "Ligne 2 : catégorie non reconnue"},
                             {"3", 3, "Ligne 3 : catégorie non reconnue"},
                             {"4", 2, "Ligne 4 : date invalide"},
                             {"5", 1, "Ignorée"},
                         }));
    EXPECT_EQ(window().get_import_has_matched_occurrences(), 2);
    EXPECT_EQ(notice(), "1 ligne contient encore des erreurs.");
    EXPECT_TRUE(window().get_import_preview_state());
    EXPECT_TRUE(window().get_import_summary_text().startsWith(
        QStringLiteral("4 lignes · 2 valides · 1 ignorée · 1 erreur · Revenus ")))
        << window().get_import_summary_text().toStdString();
    // The summary wraps between its parts, never inside an amount.
    const QStringList totals =
        window().get_import_summary_text().section(QStringLiteral("Revenus "), 1).split(QStringLiteral(" · "));
    ASSERT_GE(totals.size(), 3);
    EXPECT_FALSE(totals[0].contains(QLatin1Char(' '))) << totals[0].toStdString();
    for (const QString& amount : {totals[1], totals[2]}) {
        EXPECT_FALSE(amount.section(QLatin1Char(' '), 1).contains(QLatin1Char(' '))) << amount.toStdString();
    }
    // A mapping option changed takes the preview away; the analysis done again: its rows come
    // with their summary, never before it, so that the preview shown is read out with its
    // figures whole.
    const QString first_summary = window().get_import_summary_text();
    window().confirm_import_valid_rows();
    ASSERT_EQ(window().get_import_summary_text().toStdString(), "");
    std::vector<QString> summaries_with_rows;
    const QMetaObject::Connection seen =
        QObject::connect(&window(), &MainWindow::import_preview_rows_changed, &window(),
                         [&] { summaries_with_rows.push_back(window().get_import_summary_text()); });
    window().analyze_csv();
    runner().run_until_idle();
    QObject::disconnect(seen);
    ASSERT_FALSE(summaries_with_rows.empty());
    EXPECT_EQ(summaries_with_rows.back().toStdString(), first_summary.toStdString())
        << "the rows came before their summary";

    window().import_csv();
    EXPECT_TRUE(window().get_import_busy());
    runner().run_until_idle();
    EXPECT_FALSE(window().get_import_busy());
    EXPECT_EQ(window().get_import_file_message().toStdString(), "2 transactions importées dans Courant.");
    EXPECT_EQ(window().get_import_file_name().toStdString(), "");
    EXPECT_EQ(window().get_import_preview_rows()->count(), 0);
    EXPECT_FALSE(window().get_import_preview_state());
    EXPECT_EQ(stored_count(), "2");
    EXPECT_EQ(history(), (std::vector<std::string>{"relevé mars.csv | Courant | 2"}));

    // The same file again: the analysis already refuses it.
    choose(file("copie.csv", french_export));
    analyze();
    EXPECT_EQ(status(), "Ce fichier a déjà été importé sur ce compte.");
    EXPECT_FALSE(window().get_import_preview_state());
    window().import_csv();
    EXPECT_EQ(status(), std::string(texts::options_changed_text));
    EXPECT_TRUE(runner().jobs().empty());
    EXPECT_EQ(stored_count(), "2");
}

// The texts the form composes itself (a headerless file's column names, the "no column"
// choice, a row without a category) are in the window's language, and a change of
// language while the file is open composes them again.
TEST_F(ImportControllerTest, TheFormsOwnTextsFollowTheLanguageWhileAFileIsOpen) {
    load_history();
    choose(file("sans-entete.csv", "05/03/2024;CB BOULANGERIE;-12,50\n06/03/2024;PHARMACIE;-8,20\n"));
    EXPECT_FALSE(window().get_import_has_header());
    analyze();
    ASSERT_EQ(preview().size(), 2U);
    struct Case {
        int language;
        std::vector<std::string> names;
        std::string none;
        std::string uncategorised;
    };
    const std::vector<Case> cases{
        {1, {"Column 1", "Column 2", "Column 3"}, "None", "Uncategorized"},
        {4, {"Spalte 1", "Spalte 2", "Spalte 3"}, "Keine", "Nicht kategorisiert"},
        {2, {"Columna 1", "Columna 2", "Columna 3"}, "Ninguna", "Sin categoría"},
        {3, {"Coluna 1", "Coluna 2", "Coluna 3"}, "Nenhuma", "Sem categoria"},
        {0, {"Colonne 1", "Colonne 2", "Colonne 3"}, "Aucune", "Non catégorisé"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        window().set_language_index(c.language);
        runner().run_until_idle();
        EXPECT_EQ(texts_of(ic::view(window()).column_names()), c.names);
        std::vector<std::string> with_none{c.none};
        with_none.insert(with_none.end(), c.names.begin(), c.names.end());
        EXPECT_EQ(texts_of(ic::view(window()).optional_column_names()), with_none);
        const RecordListModel* rows = window().get_import_preview_rows();
        ASSERT_EQ(rows->count(), 2);
        EXPECT_EQ(rows->row<ImportPreviewData>(0).category_text.toStdString(), c.uncategorised);
    }
    // The mapping the user chose is kept through the changes.
    EXPECT_EQ(window().get_import_date_column(), 0);
    EXPECT_EQ(window().get_import_label_column(), 1);
}

// The success line is worded anew at each change of language while it is shown, in both
// directions, and an account without a name is named in the new language; once replaced it
// is not brought back.
TEST_F(ImportControllerTest, TheSuccessLineIsWordedInTheWindowsLanguageAfterAChange) {
    add_account(livret_id, "Checking", "USD");
    load_history();
    window().set_import_account_index(0);
    struct Step {
        int language;
        std::string line;
    };
    const std::vector<Step> steps{
        {3, "2 operações importadas em Checking."},     {2, "2 movimientos importados en Checking."},
        {1, "2 transactions imported into Checking."},  {4, "2 Buchungen in Checking importiert."},
        {0, "2 transactions importées dans Checking."},
    };
    window().set_language_index(2);
    choose(file("bank-us.csv", us_export));
    analyze();
    import();
    ASSERT_EQ(window().get_import_file_message().toStdString(), "2 movimientos importados en Checking.");
    for (const Step& step : steps) {
        window().set_language_index(step.language);
        runner().run_until_idle();
        EXPECT_EQ(window().get_import_file_message().toStdString(), step.line) << step.language;
    }
    choose(file("autre.csv", us_export));
    ASSERT_EQ(window().get_import_file_message().toStdString(), "");
    window().set_language_index(1);
    runner().run_until_idle();
    EXPECT_EQ(window().get_import_file_message().toStdString(), "");
}

TEST_F(ImportControllerTest, AUsExportWithSignedAmountsIsImportedInTheEnglishWording) {
    add_account(livret_id, "Checking", "USD");
    load_history();
    ASSERT_EQ(texts_of(window().get_import_accounts()), (std::vector<std::string>{"Checking (USD)", "Courant (EUR)"}));
    window().set_import_account_index(0);
    window().set_language_index(1);
    choose(file("bank-us.csv", us_export));
    EXPECT_EQ(window().get_import_delimiter_index(), 1);
    EXPECT_EQ(window().get_import_amount_type_index(), 0);
    EXPECT_EQ(window().get_import_amount_column(), 2);
    analyze();
    EXPECT_EQ(preview(),
              (std::vector<std::tuple<std::string, int, std::string>>{{"2", 0, "Valid"}, {"3", 0, "Valid"}}));
    EXPECT_EQ(notice(), "");
    import();
    EXPECT_EQ(window().get_import_file_message().toStdString(), "2 transactions imported into Checking.");
    EXPECT_EQ(column("SELECT group_concat(amount_minor || ' ' || currency_code, ', ') AS v FROM "
                     "(SELECT * FROM transaction_entries ORDER BY amount_minor)")[0],
              "-4510 USD, 150000 USD");
}

TEST_F(ImportControllerTest, TheChecksBeforeWorkStartsAndWhatEachShows) {
    load_history();
    // No file yet: nothing starts and nothing is said.
    window().analyze_csv();
    EXPECT_TRUE(runner().jobs().empty());
    EXPECT_EQ(status(), "");
    window().set_import_account_index(1);
    window().analyze_csv();
    EXPECT_EQ(status(), std::string(texts::choose_account_text));
    window().set_import_account_index(0);

    choose(file("relevé.csv", french_export));
    // Importing before any analysis.
    window().import_csv();
    EXPECT_EQ(status(), std::string(texts::options_changed_text));
    EXPECT_TRUE(runner().jobs().empty());

    analyze();
    ASSERT_TRUE(window().get_import_preview_state());
    // A change of the mapping after the analysis, then an import: refused until analysed again.
    window().set_import_has_header(false);
    window().set_import_has_header(true);
    window().confirm_import_valid_rows();
    EXPECT_FALSE(window().get_import_preview_state());
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(status(), std::string(texts::options_changed_text));
    window().import_csv();
    EXPECT_EQ(status(), std::string(texts::options_changed_text));
    EXPECT_TRUE(runner().jobs().empty());

    // A second press while an analysis runs starts nothing more.
    window().analyze_csv();
    window().analyze_csv();
    EXPECT_EQ(runner().jobs().size(), 1u);
    runner().run_until_idle();
    ASSERT_TRUE(window().get_import_preview_state());
    window().import_csv();
    window().import_csv();
    window().analyze_csv();
    EXPECT_EQ(runner().jobs().size(), 1u);
    runner().run_until_idle();
    EXPECT_EQ(stored_count(), "2");
    EXPECT_EQ(status(), "");
}

// A refusal under the form is held as what was refused: a change of language words it again,
// and the one of a form without an account goes once an account is made and chosen.
TEST_F(ImportControllerTest, TheFormsRefusalFollowsTheLanguageAndGoesOnceMended) {
    using Role = application::SharedCsvColumn::Role;
    load_history();
    window().set_language_index(3);
    choose(file("extrato.csv", "29-12-2026;Compra Continente;23,40;\n27-12-2026;Transferência;;150,00\n"));
    window().set_import_amount_type_index(1);
    window().set_import_debit_column(2);
    window().set_import_credit_column(2);
    analyze();
    const application::SharedCsvColumn shared{Role::Debit, Role::Credit};
    EXPECT_EQ(status(), texts::import_failure_text(shared, DataLanguage::Portuguese));
    window().set_language_index(4);
    runner().run_until_idle();
    EXPECT_EQ(status(), texts::import_failure_text(shared, DataLanguage::German));
    EXPECT_TRUE(status().starts_with("„Soll“ und „Haben“ lesen dieselbe Spalte"));
    // A change of another choice leaves it; mended, it goes, and the next change of language
    // does not bring it back.
    window().set_import_date_format_index(1);
    window().confirm_import_valid_rows();
    EXPECT_EQ(status(), texts::import_failure_text(shared, DataLanguage::German));
    window().set_import_credit_column(3);
    window().confirm_import_valid_rows();
    EXPECT_EQ(status(), "");
    window().set_language_index(0);
    runner().run_until_idle();
    EXPECT_EQ(status(), "");
}

TEST_F(ImportControllerTest, ChooseAnAccountGoesOnceAnAccountIsMadeAndChosen) {
    run_sql("DELETE FROM account_owners");
    run_sql("DELETE FROM accounts");
    load_history();
    choose(file("relevé.csv", french_export));
    analyze();
    // No account to choose: the refusal says where one is made.
    EXPECT_EQ(status(), std::string(no_account_yet_message.fr));
    // Still no account: the refusal stays through a visit of the form.
    load_history();
    EXPECT_EQ(status(), std::string(no_account_yet_message.fr));
    // The user makes an account and comes back to the form, which opens on it.
    add_account(livret_id, "Livret", "EUR");
    load_history();
    EXPECT_EQ(window().get_import_account_index(), 0);
    EXPECT_EQ(status(), "");
    analyze();
    EXPECT_TRUE(window().get_import_preview_state());
}

// Each way a form cannot start says what is wrong, under the field it names, in the window's
// language: a file of no byte, a file of its header alone (neither shown as an empty preview),
// a form with no account while the household has none (the line says where one is made, the
// one sentence the transaction editor says too).
TEST_F(ImportControllerTest, AFormThatCannotStartSaysWhyUnderItsField) {
    using Field = texts::RefusedField;
    struct Case {
        std::string_view name;
        int language;
        std::string bytes;
        bool accounts;
        bool analysed;  // else refused when chosen, in the chooser, naming no field of the form
        Field field;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"no byte", 4, "", true, false, Field::none, "Die Datei ist leer."},
        {"no byte", 1, "", true, false, Field::none, "The file is empty."},
        {"a header alone", 4,
         "\xEF\xBB\xBF"
         "Datum;Bezeichnung;Betrag\r\n",
         true, true, Field::file, "Die Datei enthält keine Zeilen."},
        {"a header alone", 2, "Fecha;Concepto;Importe\n\n", true, true, Field::file,
         "El archivo no contiene ninguna fila."},
        {"no account yet", 3, french_export, false, true, Field::account,
         "Crie primeiro uma conta na página «Contas»."},
        {"no account yet", 4, french_export, false, true, Field::account,
         "Legen Sie zuerst auf der Seite „Konten“ ein Konto an."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.language));
        if (!c.accounts) {
            run_sql("DELETE FROM account_owners");
            run_sql("DELETE FROM accounts");
        }
        window().set_language_index(c.language);
        load_history();
        choose(file("fichier.csv", c.bytes));
        if (c.analysed) analyze();
        // A fixed sentence is held in French for the window's table, a composed one in the language.
        const std::string line = c.analysed ? status() : chooser_status();
        const std::string shown =
            std::string(translate_backend_message(line, language_slot(data_language(c.language))));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(static_cast<Field>(window().get_import_refused_field()), c.field);
        EXPECT_EQ(window().get_csv_chooser_file_refused(), !c.analysed);
        EXPECT_FALSE(window().get_import_preview_state());
        EXPECT_EQ(preview().size(), 0u);
        EXPECT_EQ(window().get_import_summary_text().toStdString(), "");
        if (!c.accounts) add_account(courant_id, "Courant", "EUR");
        window().set_csv_chooser_open(false);
    }
}

// The program's own export read back: its word for no category, written in the window's
// language on every line without one, is no category and no warning.
TEST_F(ImportControllerTest, TheOwnExportsWordForNoCategoryIsNoWarning) {
    for (const DataLanguage language : {DataLanguage::Spanish, DataLanguage::German}) {
        SCOPED_TRACE(static_cast<int>(language));
        std::vector<application::TransactionExportRow> rows;
        for (unsigned day = 1; day <= 32; ++day) {
            rows.push_back({*domain::CalendarDate::from_ymd(2026, 11, 1).value().add_days(static_cast<int>(day)),
                            "Compra " + std::to_string(day), "Courant",
                            std::string(pick_language(controllers::common::uncategorised_label, language)),
                            -100 * static_cast<std::int64_t>(day), "EUR", "Contabilizada"});
        }
        window().set_language_index(domain::language_index(language));
        load_history();
        choose(file("export-" + std::to_string(static_cast<int>(language)) + ".csv",
                    application::transaction_export::export_csv(
                        controllers::transactions_controller::export_header(language), rows)));
        EXPECT_EQ(window().get_import_category_column(), 4);  // choice 0 is none
        analyze();
        ASSERT_TRUE(window().get_import_preview_state()) << status();
        const std::string summary = window().get_import_summary_text().toStdString();
        const bool spanish = language == DataLanguage::Spanish;
        EXPECT_TRUE(summary.starts_with(spanish ? "32 filas · 32 válidas · 0 omitidas · 0 errores · "
                                                : "32 Zeilen · 32 gültig · 0 übersprungen · 0 Fehler · "))
            << summary;
        EXPECT_TRUE(summary.ends_with(spanish ? " · 0 categorías no reconocidas" : " · 0 unbekannte Kategorien"))
            << summary;
        const auto valid = std::string(pick_language(texts::valid_word, language));
        for (const auto& [line, shown_status, text] : preview()) EXPECT_EQ(text, valid) << line;
    }
}

// Each refusal names the field it stands under, and a line of the form's own (a mended
// form, the call to analyse again) stands under the buttons.
TEST_F(ImportControllerTest, EachRefusalNamesTheFieldItStandsUnder) {
    using Field = texts::RefusedField;
    const auto field = [this] { return static_cast<Field>(window().get_import_refused_field()); };
    load_history();
    struct Case {
        const char* what;
        std::function<void(MainWindow&)> form;
        Field expected;
        std::function<void(MainWindow&)> mend;
    };
    const std::vector<Case> cases{
        {"debit and credit read one column",
         [](MainWindow& w) {
             w.set_import_amount_type_index(1);
             w.set_import_debit_column(3);
             w.set_import_credit_column(3);
         },
         Field::credit, [](MainWindow& w) { w.set_import_debit_column(2); }},
        {"the amount reads the date's column",
         [](MainWindow& w) {
             w.set_import_amount_type_index(0);
             w.set_import_amount_column(0);
         },
         Field::amount, [](MainWindow& w) { w.set_import_amount_column(2); }},
        {"the description reads the date's column", [](MainWindow& w) { w.set_import_label_column(0); }, Field::label,
         [](MainWindow& w) { w.set_import_label_column(1); }},
        {"the category reads the description's column", [](MainWindow& w) { w.set_import_category_column(2); },
         Field::category, [](MainWindow& w) { w.set_import_category_column(0); }},
        {"no account chosen", [](MainWindow& w) { w.set_import_account_index(-1); }, Field::account,
         [](MainWindow& w) { w.set_import_account_index(0); }},
    };
    for (const auto& [what, form, expected, mend] : cases) {
        SCOPED_TRACE(what);
        choose(file("relevé.csv", french_export));
        ASSERT_EQ(field(), Field::none);
        form(window());
        analyze();
        EXPECT_NE(status(), "");
        EXPECT_EQ(field(), expected);
        // The language changes the words, not the place.
        window().set_language_index(4);
        runner().run_until_idle();
        EXPECT_EQ(field(), expected);
        window().set_language_index(0);
        runner().run_until_idle();
        // A change that leaves its cause keeps it; its own mending takes it.
        window().set_import_date_format_index(1);
        window().confirm_import_valid_rows();
        EXPECT_EQ(field(), expected);
        window().set_import_date_format_index(0);
        mend(window());
        window().confirm_import_valid_rows();
        EXPECT_EQ(field(), Field::none) << status();
    }
    // A file the chooser refuses is refused there, naming no field of the form; one of its
    // header alone is refused by the analysis, under the file's name.
    choose(file("guillemet.csv", "Date;Libellé;Montant\n05/03/2024;Café;-1,00\n06/03/2024;Écran 5\";-2,00\n"));
    EXPECT_EQ(field(), Field::none);
    EXPECT_TRUE(window().get_csv_chooser_file_refused());
    choose(file("entete.csv", "Date;Libellé;Montant\n"));
    analyze();
    EXPECT_EQ(field(), Field::file);
    choose(file("relevé.csv", french_export));
    EXPECT_EQ(status(), "");
    EXPECT_EQ(field(), Field::none);
}

// The form's own check judges every field, none stopping the others: each column choice that
// reads the column of an earlier role is refused naming the first role that reads it, and the
// account beside them; the choices are not judged while they name no column.
TEST(ImportFormFaults, EveryFieldIsJudgedOnItsOwn) {
    using Field = texts::RefusedField;
    using Role = application::SharedCsvColumn::Role;
    using Fault = std::pair<Field, std::optional<application::SharedCsvColumn>>;
    const std::vector<domain::EntityId> targets{domain::EntityId::generate()};
    const auto with = [](auto change) {
        ic::FormChoices form;
        change(form);
        return form;
    };
    struct Case {
        const char* what;
        ic::FormChoices form;
        bool columns_named;
        std::vector<Fault> faults;
    };
    const std::vector<Case> cases{
        {"a right form", ic::FormChoices{}, true, {}},
        {"no account, and the label and the category on the date's column",
         with([](ic::FormChoices& f) {
             f.account_index = -1;
             f.label_column = 0;
             f.category_column = 1;
         }),
         true,
         {{Field::account, std::nullopt},
          {Field::label, application::SharedCsvColumn{Role::Date, Role::Label}},
          {Field::category, application::SharedCsvColumn{Role::Date, Role::Category}}}},
        {"debit and credit on the label's column, the unread amount on the date's",
         with([](ic::FormChoices& f) {
             f.amount_type_index = static_cast<int>(ic::AmountType::debit_credit);
             f.amount_column = 0;
             f.debit_column = 1;
             f.credit_column = 1;
         }),
         true,
         {{Field::debit, application::SharedCsvColumn{Role::Label, Role::Debit}},
          {Field::credit, application::SharedCsvColumn{Role::Label, Role::Credit}}}},
        {"the amount on the label's column, the unread debit and credit on the date's",
         with([](ic::FormChoices& f) {
             f.amount_column = 1;
             f.debit_column = 0;
             f.credit_column = 0;
         }),
         true,
         {{Field::amount, application::SharedCsvColumn{Role::Label, Role::Amount}}}},
        {"no column named: only the account is judged",
         with([](ic::FormChoices& f) {
             f.account_index = 1;
             f.label_column = 0;
         }),
         false,
         {{Field::account, std::nullopt}}},
    };
    for (const auto& [what, form, columns_named, expected] : cases) {
        SCOPED_TRACE(what);
        std::vector<Fault> faults;
        for (const ic::FormFault& fault : ic::form_faults(form, targets, columns_named))
            faults.emplace_back(fault.field, fault.shared);
        EXPECT_EQ(faults, expected);
        // Each field's verdict is its own fault, whatever the others'.
        for (const Field field :
             {Field::account, Field::date, Field::label, Field::amount, Field::debit, Field::credit, Field::category}) {
            const ic::FieldVerdict verdict = ic::field_verdict(form, targets, columns_named, field);
            const auto found = std::ranges::find(expected, field, &Fault::first);
            EXPECT_EQ(verdict.judged, columns_named || field == Field::account) << static_cast<int>(field);
            EXPECT_EQ(verdict.fault.has_value(), found != expected.end()) << static_cast<int>(field);
        }
    }
}

// A press refused for one field keeps the refusals of the others whose cause still holds, each
// under its field through a change of language, until its own mending; a new file chosen takes
// them all. The service's refusal of a field (a label column of dates, a file its delimiter
// cannot split) stands beside the form's own until what it read of its field changes.
TEST_F(ImportControllerTest, ARefusalOfALaterFieldStandsBesideTheEarlierOnesUntilMended) {
    using Field = texts::RefusedField;
    // Its value date beside the date: a column holding only dates for the label.
    const auto dated = file("valeur.csv",
                            "Date opération;Date valeur;Libellé;Débit;Crédit;Catégorie\n"
                            "05/03/2024;05/03/2024;CB BOULANGERIE DU COIN;12,50;;Alimentation\n"
                            "06/03/2024;07/03/2024;VIREMENT SALAIRE MARS;;2 345,67;Salaire\n");
    const auto quoted = file("quoted.csv", "\"Date\";\"Libellé\";\"Montant\"\n\"05/03/2024\";\"Café\";\"-1,00\"\n");
    load_history();
    choose(dated);
    analyze();
    ASSERT_EQ(preview().size(), 2u) << status();
    ASSERT_EQ(window().get_import_label_column(), 2);

    std::filesystem::path chosen = dated;
    const testing::KeptRefusalForm form{// The file read proposes its columns; the account is picked again.
                                        .open =
                                            [&] {
                                                window().set_import_account_index(0);
                                                choose(chosen);
                                            },
                                        .press = [this] { analyze(); },
                                        // Another file chosen is another form.
                                        .close = [&] { choose(chosen); },
                                        .refused_field = [this] { return window().get_import_refused_field(); },
                                        .line = [this] { return status(); },
                                        .kept = [this] { return window().get_import_kept_refusals(); },
                                        .set_language =
                                            [this](int language) {
                                                window().set_language_index(language);
                                                runner().run_until_idle();
                                            }};
    // A pick of the form, told to the controller as the form tells it.
    const auto pick = [this](void (MainWindow::*write)(const int&), int value) {
        return [this, write, value] {
            (window().*write)(value);
            window().confirm_import_valid_rows();
        };
    };
    const auto wrong = [&](Field field, void (MainWindow::*write)(const int&), int bad, int good) {
        return testing::WrongField{static_cast<int>(field), pick(write, bad), pick(write, good)};
    };
    const testing::WrongField account = wrong(Field::account, &MainWindow::set_import_account_index, -1, 0);
    const testing::WrongField label = wrong(Field::label, &MainWindow::set_import_label_column, 0, 2);
    const testing::WrongField label_of_dates = wrong(Field::label, &MainWindow::set_import_label_column, 1, 2);
    const testing::WrongField debit = wrong(Field::debit, &MainWindow::set_import_debit_column, 0, 3);
    const testing::WrongField credit = wrong(Field::credit, &MainWindow::set_import_credit_column, 0, 4);
    // Choice n of the category is column n - 1: the first is the date's column.
    const testing::WrongField category = wrong(Field::category, &MainWindow::set_import_category_column, 1, 6);
    // The quoted file split by commas: its first line does not read.
    const testing::WrongField split = wrong(Field::file, &MainWindow::set_import_delimiter_index, 1, 0);
    struct Pair {
        const char* what;
        std::filesystem::path file;
        const testing::WrongField& earlier;
        const testing::WrongField& later;
    };
    const std::vector<Pair> pairs{
        {"the label, then the account", dated, account, label},
        {"the category, then the account", dated, account, category},
        {"the debit, then the label", dated, label, debit},
        {"the category, then the label", dated, label, category},
        {"the credit, then the debit", dated, debit, credit},
        {"the category, then the credit", dated, credit, category},
        {"the label's column of dates, then the account", dated, account, label_of_dates},
        {"the file's split, then the account", quoted, account, split},
    };
    for (const auto& [what, file, earlier, later] : pairs) {
        chosen = file;
        for (const bool earlier_mended_first : {true, false}) {
            SCOPED_TRACE(::testing::Message() << what << (earlier_mended_first ? ", the earlier mended first" : ""));
            testing::expect_both_stand_until_mended(form, earlier, later, earlier_mended_first);
        }
    }

    // A press that passes the form's own checks answers alone: the service's refusal of the
    // label's column of dates, not the account's refusal mended meanwhile.
    chosen = dated;
    form.open();
    account.make_wrong();
    label_of_dates.make_wrong();
    form.press();
    EXPECT_EQ(static_cast<Field>(window().get_import_refused_field()), Field::account);
    account.mend();
    EXPECT_EQ(status(), "");
    form.press();
    EXPECT_EQ(static_cast<Field>(window().get_import_refused_field()), Field::label);
    EXPECT_TRUE(window().get_import_kept_refusals().join(QString()).isEmpty());
    label_of_dates.mend();
    EXPECT_EQ(status(), "");
    form.press();
    EXPECT_EQ(preview().size(), 2u) << status();
}

// An import whose write fails names no field of the form: its refusal answers the preview's
// import button, the press it came from, and the rows stay shown to be imported again.
TEST_F(ImportControllerTest, AFailedImportIsRefusedBesideTheImportButton) {
    using Field = texts::RefusedField;
    load_history();
    choose(file("relevé.csv", french_export));
    analyze();
    ASSERT_TRUE(window().get_import_preview_state());
    run_sql("CREATE TRIGGER refuse_batches BEFORE INSERT ON import_batches BEGIN SELECT RAISE(ABORT, 'full'); END");
    import();
    EXPECT_NE(status(), "");
    EXPECT_EQ(static_cast<Field>(window().get_import_refused_field()), Field::import_action) << status();
    EXPECT_TRUE(window().get_import_preview_state()) << "the rows can be imported again";
    EXPECT_EQ(stored_count(), "0");
}

// The preview belongs to the account and mapping it was analysed with: a change of
// either takes the rows, the totals and the notice away until the next analysis.
TEST_F(ImportControllerTest, ChangingTheAccountOrTheMappingClearsThePreview) {
    add_account(livret_id, "Livret", "EUR");
    load_history();
    choose(file("relevé.csv", french_export));
    const std::vector<std::pair<const char*, std::function<void(MainWindow&)>>> changes{
        {"account", [](MainWindow& w) { w.set_import_account_index(1); }},
        {"date format", [](MainWindow& w) { w.set_import_date_format_index(1); }},
        {"label column", [](MainWindow& w) { w.set_import_label_column(0); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        window().set_import_account_index(0);
        window().set_import_date_format_index(0);
        window().set_import_label_column(1);
        analyze();
        ASSERT_EQ(preview().size(), 4u);
        ASSERT_FALSE(window().get_import_summary_text().isEmpty());
        ASSERT_FALSE(notice().empty());
        change(window());
        window().confirm_import_valid_rows();
        EXPECT_TRUE(preview().empty());
        EXPECT_EQ(window().get_import_summary_text().toStdString(), "");
        EXPECT_EQ(notice(), "");
        EXPECT_EQ(window().get_import_has_matched_occurrences(), 0);
        EXPECT_FALSE(window().get_import_preview_state());
        EXPECT_EQ(status(), std::string(texts::options_changed_text));
    }

    // The refusal of a file already imported on one account does not stay under another.
    window().set_import_account_index(0);
    window().set_import_date_format_index(0);
    window().set_import_label_column(1);
    analyze();
    import();
    choose(file("copie.csv", french_export));
    analyze();
    ASSERT_EQ(status(), "Ce fichier a déjà été importé sur ce compte.");
    window().set_import_account_index(1);
    window().confirm_import_valid_rows();
    EXPECT_EQ(status(), std::string(texts::options_changed_text));
    analyze();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(preview().size(), 4u);
}

// The preview shows each date as the program understood it, in the interface's format:
// a US export read month first shows its 10 November as the French interface writes it.
TEST_F(ImportControllerTest, ThePreviewShowsTheDatesAsUnderstood) {
    add_account(livret_id, "Checking", "USD");
    load_history();
    window().set_import_account_index(0);
    choose(file("us.csv",
                "Date,Description,Amount\n11/10/2026,GAS,-40.00\n12/25/2026,GIFTS,-80.00\n"
                "12/26/2026," +
                    std::string(201, 'x') + ",-1.00\n"));
    window().set_language_index(1);
    analyze();
    std::vector<std::string> dates;
    const RecordListModel* model = window().get_import_preview_rows();
    ASSERT_NE(model, nullptr);
    for (int i = 0; i < model->count(); ++i) dates.push_back(model->row<ImportPreviewData>(i).date_text.toStdString());
    // The refused row too shows the day it is dated.
    EXPECT_EQ(dates, (std::vector<std::string>{"10/11/2026", "25/12/2026", "26/12/2026"}));
    EXPECT_EQ(preview(), (std::vector<std::tuple<std::string, int, std::string>>{
                             {"2", 0, "Valid"},
                             {"3", 0, "Valid"},
                             {"4", 2, "Line 4: description too long (200 characters at most)"},
                         }));
    EXPECT_TRUE(window().get_import_preview_state());

    // Under the United States regional format a column that fits both orders reads month
    // first, and shows as that format writes dates.
    format::set_current_locale(1);
    choose(file("us-ambiguous.csv", "Date,Description,Amount\n11/10/2026,GAS,-40.00\n12/04/2026,PAY,2500.00\n"));
    window().set_import_account_index(0);
    analyze();
    dates.clear();
    model = window().get_import_preview_rows();
    ASSERT_NE(model, nullptr);
    for (int i = 0; i < model->count(); ++i) dates.push_back(model->row<ImportPreviewData>(i).date_text.toStdString());
    EXPECT_EQ(dates, (std::vector<std::string>{"11/10/2026", "12/04/2026"}));
    import();
    EXPECT_EQ(column("SELECT group_concat(transaction_date, ' ') AS v FROM (SELECT transaction_date FROM transactions "
                     "ORDER BY transaction_date)")[0],
              "2026-11-10 2026-12-04");
}

// The UI thread takes an analysis' preview in one move. Its amount column is measured by the
// rows' amount shapes, each once in the order of the rows, its digits written 0 (a refused
// cell as it reads, digits folded too), never by every row; an analysis run again leaves the
// earlier model empty, its rows freed by a worker, not by the UI thread deleting the model.
TEST_F(ImportControllerTest, ThePreviewComesWithItsAmountShapesAndLetsTheEarlierRowsGo) {
    load_history();
    choose(file("formes.csv",
                "Date;Libellé;Montant\n05/03/2024;PAIN;-12,50\n06/03/2024;LOYER;-800,00\n07/03/2024;CAFE;-31,25\n"
                "08/03/2024;SALAIRE;2 345,67\n09/03/2024;ERREUR;12 abc\n"));
    window().set_import_amount_type_index(0);
    window().set_import_amount_column(2);
    analyze();
    ASSERT_EQ(preview().size(), 5u);
    std::vector<std::string> shapes;
    for (const QString& shape : window().get_import_amount_shapes()) shapes.push_back(shape.toStdString());
    EXPECT_EQ(shapes, (std::vector<std::string>{"−00,00 €", "−000,00 €", "0 000,00 €", "00 abc"}));

    RecordListModel* const earlier = window().get_import_preview_rows();
    bool emptied = false;
    QObject::connect(earlier, &RecordListModel::count_changed, [&] { emptied = earlier->count() == 0; });
    analyze();
    EXPECT_TRUE(emptied);
    EXPECT_NE(window().get_import_preview_rows(), earlier);
    EXPECT_EQ(preview().size(), 5u);
}

// A Belgian-style export whose header line is not read: its value-date column is not
// proposed for the label; picked by hand it is refused with a line saying why, in the
// window's language. Empty lines at the file's end are no rows, and a refused row shows
// the date and amount it held.
TEST_F(ImportControllerTest, ABelgianExportKeepsItsDatesOutOfTheLabelAndCountsItsMovements) {
    load_history();
    window().set_language_index(2);
    choose(file("belge.csv",
                "Exécution;Date valeur;Montant;Contrepartie\n"
                "03/11/2026;03/11/2026;-12,50;CB BOULANGERIE\n"
                "04/11/2026;05/11/2026;2 000,00;SALAIRE\n"
                "05/11/2026;05/11/2026;-7,00;\n"
                "\n\n"));
    EXPECT_FALSE(window().get_import_has_header());
    EXPECT_EQ(window().get_import_label_column(), 3);
    analyze();
    EXPECT_EQ(status(), "");
    // The unread header line is refused as one, with the box that reads it; the movement
    // without a label shows what it held.
    EXPECT_EQ(preview(), (std::vector<std::tuple<std::string, int, std::string>>{
                             {"1", 2,
                              "Fila 1: fecha no válida: la primera línea parece una cabecera, marque «Cabecera» para "
                              "leerla como tal"},
                             {"2", 0, "Válida"},
                             {"3", 0, "Válida"},
                             {"4", 2, "Fila 4: falta el concepto"},
                         }));
    const RecordListModel* model = window().get_import_preview_rows();
    ASSERT_NE(model, nullptr);
    std::vector<std::string> shown;
    for (int i = 0; i < model->count(); ++i) {
        const auto row = model->row<ImportPreviewData>(i);
        shown.push_back(row.date_text.toStdString() + " | " + row.amount_text.toStdString());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Exécution | Montant", "03/11/2026 | −12,50 €",
                                               "04/11/2026 | 2 000,00 €", "05/11/2026 | −7,00 €"}));
    EXPECT_TRUE(window().get_import_summary_text().startsWith(QStringLiteral("4 filas · 2 válidas · 0 omitidas · 2 ")))
        << window().get_import_summary_text().toStdString();

    window().set_import_label_column(1);
    window().confirm_import_valid_rows();
    analyze();
    EXPECT_EQ(status(), "La columna elegida para «Concepto» solo contiene fechas: elija la columna de los conceptos.");
    EXPECT_EQ(window().get_import_preview_rows() == nullptr ? 0 : window().get_import_preview_rows()->count(), 0);
    EXPECT_EQ(stored_count(), "0");
}

// A Portuguese export chosen untouched: a header of its own words, positive figures in its
// debit and credit columns, a running balance and a fee waived. The form proposes the debit
// and the credit, which "Débito / Crédito" still offers after a look at the signed amount;
// the payments are stored as expenses and the credit as income, to the cent.
TEST_F(ImportControllerTest, APortugueseExportIsProposedAsDebitAndCreditAndStoresItsPaymentsAsExpenses) {
    load_history();
    window().set_language_index(3);
    choose(file("extrato.csv",
                "Data Mov.;Data Valor;Descrição;Débito;Crédito;Saldo Contabilístico\n"
                "29-12-2026;29-12-2026;Compra Continente Lisboa;23,40;;1 210,60\n"
                "28-12-2026;28-12-2026;Comissão isenta;;;1 234,00\n"
                "27-12-2026;28-12-2026;Transferência recebida Ana Costa;;150,00;1 234,00\n"
                "23-12-2026;23-12-2026;Pagamento EDP Comercial;61,12;;1 084,00\n"));
    EXPECT_FALSE(window().get_import_has_header());
    EXPECT_EQ(window().get_import_amount_type_index(), 1);
    EXPECT_EQ(window().get_import_date_column(), 0);
    EXPECT_EQ(window().get_import_label_column(), 2);
    window().set_import_amount_type_index(0);
    window().set_import_amount_type_index(1);
    EXPECT_EQ(window().get_import_debit_column(), 3);
    EXPECT_EQ(window().get_import_credit_column(), 4);

    analyze();
    EXPECT_EQ(preview(), (std::vector<std::tuple<std::string, int, std::string>>{
                             {"1", 2,
                              "Linha 1: data inválida: a primeira linha parece um cabeçalho, marque «Cabeçalho» para a "
                              "ler como tal"},
                             {"2", 0, "Válida"},
                             {"3", 1, "Ignorada"},
                             {"4", 0, "Válida"},
                             {"5", 0, "Válida"},
                         }));
    const std::string money = texts::import_preview_summary_message(
        5, 3, 1, 1, format::unbroken(format::format_money(15000, "EUR", 0)),
        format::unbroken(format::format_money(8452, "EUR", 0)), format::unbroken(format::format_money(6548, "EUR", 0)),
        0, DataLanguage::Portuguese);
    EXPECT_EQ(window().get_import_summary_text().toStdString(), money);
    import();
    EXPECT_EQ(column("SELECT group_concat(amount_minor, ', ') AS v FROM (SELECT amount_minor FROM transaction_entries "
                     "ORDER BY amount_minor)")[0],
              "-6112, -2340, 15000");
}

// A category cell naming a built-in main category, or a subcategory of several main
// categories, leaves its row uncategorised, and the row's state says why in the language.
TEST_F(ImportControllerTest, ACategoryCellNamingAMainCategoryOrSeveralSaysWhyTheRowIsUncategorised) {
    ASSERT_TRUE(application::category_service::ensure_preset_categories(database()));
    load_history();
    choose(file("categories.csv",
                "Date;Libellé;Montant;Catégorie\n"
                "05/03/2024;CB MARCHE;-12,50;Alimentation\n"
                "06/03/2024;GARDERIE;-300,00;Frais de garde\n"
                "07/03/2024;CROQUETTES;-20,00;Animaux domestiques > Alimentation\n"));
    analyze();
    struct Case {
        int language;
        std::string main;
        std::string several;
        std::string valid;
    };
    const std::vector<Case> cases{
        {0,
         "Ligne 2 : catégorie principale : écrivez l'une de ses sous-catégories, « Catégorie principale > "
         "Sous-catégorie »",
         "Ligne 3 : catégorie ambiguë : plusieurs catégories portent ce nom, écrivez « Catégorie principale > "
         "Sous-catégorie »",
         "Valide"},
        {1, "Line 2: main category: write one of its subcategories, “Main category > Subcategory”",
         "Line 3: ambiguous category: several categories bear this name, write “Main category > Subcategory”", "Valid"},
        {2, "Fila 2: categoría principal: escriba una de sus subcategorías, «Categoría principal > Subcategoría»",
         "Fila 3: categoría ambigua: varias categorías llevan este nombre, escriba «Categoría principal > "
         "Subcategoría»",
         "Válida"},
        {3, "Linha 2: categoria principal: escreva uma das suas subcategorias, «Categoria principal > Subcategoria»",
         "Linha 3: categoria ambígua: várias categorias têm este nome, escreva «Categoria principal > Subcategoria»",
         "Válida"},
        {4, "Zeile 2: Hauptkategorie: Schreiben Sie eine ihrer Unterkategorien, „Hauptkategorie > Unterkategorie“",
         "Zeile 3: mehrdeutige Kategorie: Mehrere Kategorien tragen diesen Namen, schreiben Sie „Hauptkategorie > "
         "Unterkategorie“",
         "Gültig"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        window().set_language_index(c.language);
        runner().run_until_idle();
        EXPECT_EQ(preview(), (std::vector<std::tuple<std::string, int, std::string>>{
                                 {"2", 3, c.main}, {"3", 3, c.several}, {"4", 0, c.valid}}));
    }
    import();
    EXPECT_EQ(column("SELECT group_concat(booked, ', ') AS v FROM (SELECT t.label || ' ' || coalesce(c.preset_key, "
                     "'-') AS booked FROM transactions t JOIN transaction_entries e ON e.transaction_id = t.id LEFT "
                     "JOIN transaction_splits s ON s.transaction_entry_id = e.id LEFT JOIN categories c ON c.id = "
                     "s.category_id ORDER BY t.transaction_date)")[0],
              "CB MARCHE -, GARDERIE -, CROQUETTES animaux_domestiques.alimentation");
}

TEST_F(ImportControllerTest, AnAnalysisForAFormChangedMeanwhileIsNotShown) {
    load_history();
    choose(file("relevé.csv", french_export));
    const std::vector<std::pair<const char*, std::function<void(MainWindow&)>>> cases{
        {"delimiter", [](MainWindow& w) { w.set_import_delimiter_index(1); }},
        {"account", [](MainWindow& w) { w.set_import_account_index(-1); }},
        {"header", [](MainWindow& w) { w.set_import_has_header(false); }},
        {"date format", [](MainWindow& w) { w.set_import_date_format_index(2); }},
        {"label column", [](MainWindow& w) { w.set_import_label_column(0); }},
        {"category column", [](MainWindow& w) { w.set_import_category_column(0); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        window().set_import_summary_text(QStringLiteral("earlier preview"));
        window().analyze_csv();
        change(window());
        runner().run_until_idle();
        EXPECT_FALSE(window().get_import_busy());
        EXPECT_FALSE(window().get_import_preview_state());
        EXPECT_EQ(window().get_import_summary_text().toStdString(), "earlier preview");
        // Back to the proposal of the file.
        window().set_import_delimiter_index(0);
        window().set_import_account_index(0);
        window().set_import_has_header(true);
        window().set_import_date_format_index(0);
        window().set_import_label_column(1);
        window().set_import_category_column(5);
    }
    analyze();
    EXPECT_TRUE(window().get_import_preview_state());
}

TEST_F(ImportControllerTest, ResultsArrivingInAnyOrder) {
    load_history();
    const auto first = file("premier.csv", french_export);
    const auto second = file("second.csv", us_export);

    // A file read while the analysis of another runs: the analysis is dropped, busy ends.
    choose(first);
    window().analyze_csv();
    window().set_csv_chooser_open(true);
    window().csv_choose_file(QString::fromStdString(second.string()), false);
    ASSERT_EQ(runner().jobs().size(), 2u);
    runner().jobs().run_last();  // the read of the second file
    runner().ui().run_all();
    runner().jobs().run_next();  // the analysis of the first
    runner().ui().run_all();
    EXPECT_FALSE(window().get_import_busy());
    EXPECT_EQ(window().get_import_file_name().toStdString(), "second.csv");
    EXPECT_EQ(window().get_import_preview_rows()->count(), 0);

    // A read that completes after the chooser was closed loads nothing and says nothing.
    window().set_csv_chooser_open(true);
    window().csv_choose_file(QString::fromStdString(first.string()), false);
    window().set_csv_chooser_open(false);
    runner().run_until_idle();
    EXPECT_EQ(window().get_import_file_name().toStdString(), "second.csv");
    EXPECT_EQ(status(), "");

    // An import whose file was replaced meanwhile leaves the new file's form alone.
    choose(first);
    analyze();
    window().import_csv();
    ASSERT_EQ(runner().jobs().size(), 1u);
    runner().jobs().run_next();  // the commit, whose result waits
    window().set_csv_chooser_open(true);
    window().csv_choose_file(QString::fromStdString(second.string()), false);
    runner().jobs().run_next();  // the read of the second file
    runner().ui().run_last();    // shown first
    runner().run_until_idle();   // then the import's result
    EXPECT_EQ(window().get_import_file_message().toStdString(), "2 transactions importées dans Courant.");
    EXPECT_EQ(window().get_import_file_name().toStdString(), "second.csv");
    EXPECT_EQ(texts_of(ic::view(window()).column_names()), (std::vector<std::string>{"Date", "Description", "Amount"}));
    EXPECT_EQ(history().size(), 1u);

    // History loads answered newest first: the older answer is dropped.
    add_account(joint_id, "Aaa joint", "EUR");
    window().load_import_history();
    run_sql("UPDATE accounts SET name = 'Zzz joint' WHERE id = '" + std::string(joint_id) + "'");
    window().load_import_history();
    runner().jobs().run_last();
    runner().jobs().run_next();
    runner().ui().run_next();  // the newer answer
    runner().ui().run_next();  // the older one
    EXPECT_EQ(texts_of(window().get_import_accounts()), (std::vector<std::string>{"Courant (EUR)", "Zzz joint (EUR)"}));
}

TEST_F(ImportControllerTest, AReloadKeepsTheChosenAccountById) {
    add_account(livret_id, "Livret", "EUR");
    load_history();
    window().set_import_account_index(1);  // Livret
    // A new account sorted before it would otherwise shift the choice onto another account.
    add_account(joint_id, "Aaa joint", "EUR");
    load_history();
    EXPECT_EQ(texts_of(window().get_import_accounts()),
              (std::vector<std::string>{"Aaa joint (EUR)", "Courant (EUR)", "Livret (EUR)"}));
    EXPECT_EQ(window().get_import_account_index(), 2);
    // The chosen account gone: nothing is chosen, so nothing can be imported into another.
    run_sql("DELETE FROM account_owners WHERE account_id = '" + std::string(livret_id) + "'");
    run_sql("DELETE FROM accounts WHERE id = '" + std::string(livret_id) + "'");
    load_history();
    EXPECT_EQ(window().get_import_account_index(), -1);
    choose(file("relevé.csv", french_export));
    analyze();
    EXPECT_EQ(status(), std::string(texts::choose_account_text));
}

TEST_F(ImportControllerTest, AFailedHistoryLoadKeepsWhatWasShown) {
    load_history();
    choose(file("relevé.csv", french_export));
    analyze();
    import();
    ASSERT_EQ(history().size(), 1u);
    run_sql("UPDATE import_batches SET imported_at = '2026-03-01T08:15:00'");
    load_history();
    EXPECT_EQ(status(), std::string(texts::history_failed_text));
    EXPECT_EQ(history().size(), 1u);
    EXPECT_EQ(texts_of(window().get_import_accounts()), (std::vector<std::string>{"Courant (EUR)"}));
}

TEST_F(ImportControllerTest, ReadRefusalsAreShownInTheChooser) {
    load_history();
    const auto fifo = root() / "pipe.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::vector<std::pair<std::filesystem::path, std::string>> cases{
        {root() / "absent.csv", "Fichier inaccessible."},
        {root(), "Lecture du fichier impossible."},
        {fifo, "Lecture du fichier impossible."},
        {file("latin1.csv", "Date;Libell\xE9;Montant\n05/03/2024;Caf\xE9;-1,00\n"),
         std::string(texts::invalid_encoding_text)},
        {file("vide.csv", ""), "Le fichier est vide."},
        {file("guillemet.csv", "Date;Libellé;Montant\n05/03/2024;Café;-1,00\n06/03/2024;Écran 5\";-2,00\n"),
         "Ligne 3 : guillemet mal placé, le fichier ne peut pas être lu."},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path.string());
        choose(path);
        EXPECT_EQ(chooser_status(), message);
        EXPECT_TRUE(window().get_csv_chooser_file_refused());
        EXPECT_EQ(status(), "");
        EXPECT_TRUE(window().get_csv_chooser_open());
        EXPECT_EQ(window().get_import_file_name().toStdString(), "");
    }
}

TEST_F(ImportControllerTest, RowsRepeatingAPostedPaymentBlockTheImportAndAreNamedFirst) {
    // clang-format off
    run_sql("INSERT INTO recurring_rules (id, household_id, account_id, label, "
            "amount_minor, currency_code, frequency, start_date, active) VALUES "
            "('dddddddd-0000-4000-8000-000000000001', '" + household_id_ + "', "
            "'" + courant_id + "', 'Pain', -1250, 'EUR', 'monthly', '2024-03-05', 1)");
    run_sql("INSERT INTO transactions VALUES "
            "('dddddddd-0000-4000-8000-000000000002', '" + household_id_ + "', "
            "'2024-03-05', 'posted', 'Pain', 'standard')");
    run_sql("INSERT INTO transaction_entries VALUES "
            "('dddddddd-0000-4000-8000-000000000003', 'dddddddd-0000-4000-8000-000000000002', "
            "'" + std::string(courant_id) + "', -1250, 'EUR')");
    // clang-format on
    run_sql(
        "INSERT INTO recurring_postings VALUES ('dddddddd-0000-4000-8000-000000000001', '2024-03-05', "
        "'dddddddd-0000-4000-8000-000000000002', NULL)");
    load_history();
    choose(file("relevé.csv", french_export));
    analyze();
    EXPECT_EQ(notice(), std::string(texts::posted_matches_text) + " 1 ligne contient encore des erreurs.");
    // The line that repeats the posted payment says why it holds the file back.
    const auto rows = preview();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), std::make_tuple(std::string("2"), static_cast<int>(ic::RowStatus::review),
                                            std::string(csv::row_notes::possible_duplicate)));
    EXPECT_FALSE(window().get_import_preview_state());
    window().import_csv();
    EXPECT_EQ(status(), std::string(texts::options_changed_text));
    EXPECT_EQ(stored_count(), "1");
}

TEST_F(ImportControllerTest, AFileWithNothingValidCannotBeImported) {
    load_history();
    choose(file("vide.csv", "Date;Libellé;Montant\n32/13/2024;X;1,00\n;;\n"));
    analyze();
    EXPECT_EQ(window().get_import_has_matched_occurrences(), 0);
    EXPECT_EQ(notice(), "1 ligne contient encore des erreurs.");
    EXPECT_FALSE(window().get_import_preview_state());
    choose(file("vide2.csv", "Date;Libellé;Débit;Crédit\n;;;\n05/03/2024;Rien;;0,00\n"));
    analyze();
    EXPECT_EQ(notice(), std::string(texts::nothing_valid_text));
    EXPECT_FALSE(window().get_import_preview_state());
}

// A label column that holds one code on every row is said under the preview, which still
// imports once the user confirms.
TEST_F(ImportControllerTest, OneLabelOnEveryRowIsSaidBeforeTheImport) {
    load_history();
    choose(file("codes.csv", "29/12/2026;EUR;-1,00\n28/12/2026;EUR;-2,00\n"));
    analyze();
    EXPECT_EQ(notice(), texts::same_label_message("EUR", DataLanguage::French));
    EXPECT_TRUE(window().get_import_preview_state());
    choose(file("labels.csv", "29/12/2026;Pain;-1,00\n28/12/2026;Café;-2,00\n"));
    analyze();
    EXPECT_EQ(notice(), "");
}

TEST_F(ImportControllerTest, AnImportWhoseWindowIsGoneIsStillCommitted) {
    load_history();
    choose(file("relevé.csv", french_export));
    analyze();
    window().import_csv();
    close_window();
    runner().run_until_idle();
    EXPECT_EQ(stored_count(), "2");
}

// A file the chooser refuses is not chosen: its refusal stands in the chooser alone, goes as
// soon as another entry is chosen, and the form keeps the file chosen before (its name, its
// mapping, its preview, its lines and its refusals), so that leaving the chooser finds the form
// as it was before it opened.
TEST_F(ImportControllerTest, ARefusedFileLeavesTheFormAsItWas) {
    load_history();
    const std::vector<std::pair<std::filesystem::path, std::string>> refused{
        {file("vide.csv", ""), "Le fichier est vide."},
        {file("guillemet.csv", "Date;Libellé;Montant\n05/03/2024;Café;-1,00\n06/03/2024;Écran 5\";-2,00\n"),
         "Ligne 3 : guillemet mal placé, le fichier ne peut pas être lu."},
        {file("latin1.csv", "Date;Libell\xE9;Montant\n05/03/2024;Caf\xE9;-1,00\n"),
         std::string(texts::invalid_encoding_text)},
        {root() / "absent.csv", "Fichier inaccessible."},
    };
    // The form as the user sees it.
    const auto form = [this] {
        return std::make_tuple(
            window().get_import_file_name().toStdString(), status(), window().get_import_refused_field(),
            window().get_import_kept_refusals().join(u'|').toStdString(), texts_of(ic::view(window()).column_names()),
            window().get_import_label_column(), preview(), window().get_import_summary_text().toStdString(), notice(),
            window().get_import_preview_state(), window().get_import_has_matched_occurrences(),
            window().get_import_file_message().toStdString());
    };
    struct Before {
        std::string_view name;
        std::function<void()> make;
        // The file kept is analysed again as it was.
        bool analysed = false;
    };
    const std::vector<Before> befores{
        {"analysed, its preview shown", [this] { analyze(); }, true},
        {"imported, its line shown",
         [this] {
             analyze();
             import();
         }},
        {"refused under a column",
         [this] {
             window().set_import_label_column(0);
             analyze();
         }},
    };
    for (const Before& before : befores) {
        for (const auto& [path, message] : refused) {
            SCOPED_TRACE(std::string(before.name) + " " + path.string());
            choose(file("relevé-" + std::string(before.name.substr(0, 3)) + ".csv", french_export));
            window().set_import_label_column(1);
            before.make();
            const auto shown = form();
            choose(path);
            EXPECT_EQ(chooser_status(), message);
            EXPECT_TRUE(window().get_csv_chooser_file_refused());
            EXPECT_TRUE(window().get_csv_chooser_open());
            EXPECT_EQ(form(), shown) << "the form changed under the chooser";
            // Another entry chosen: the refusal goes before that one is even read.
            window().csv_choose_file(QString::fromStdString(path.string()), false);
            EXPECT_EQ(chooser_status(), "");
            EXPECT_FALSE(window().get_csv_chooser_file_refused());
            runner().run_until_idle();
            EXPECT_EQ(chooser_status(), message);
            // Escape: the form is the one left.
            window().set_csv_chooser_open(false);
            EXPECT_EQ(form(), shown);
            if (before.analysed) {
                analyze();
                EXPECT_EQ(preview().size(), 4u);
                EXPECT_EQ(form(), shown);
            }
        }
    }
}

TEST_F(ImportControllerTest, TickingHeaderNamesTheColumnsByTheFirstRow) {
    load_history();
    // Names the guess does not know: the file is read without a header line.
    choose(file("export.csv", "Jour;Texte;Somme\n05/03/2024;Café;-1,00\n"));
    ASSERT_FALSE(window().get_import_has_header());
    const auto names = [&] { return texts_of(ic::view(window()).column_names()); };
    const auto optional_names = [&] { return texts_of(ic::view(window()).optional_column_names()); };
    EXPECT_EQ(names(), (std::vector<std::string>{"Colonne 1", "Colonne 2", "Colonne 3"}));
    const auto tick = [&](bool header) {
        window().set_import_has_header(header);
        window().confirm_import_valid_rows();
        runner().run_until_idle();
    };
    tick(true);
    EXPECT_EQ(names(), (std::vector<std::string>{"Jour", "Texte", "Somme"}));
    EXPECT_EQ(optional_names(), (std::vector<std::string>{"Aucune", "Jour", "Texte", "Somme"}));
    // The file's own names stay through a change of language; the made-up ones follow it.
    window().set_language_index(1);
    runner().run_until_idle();
    EXPECT_EQ(names(), (std::vector<std::string>{"Jour", "Texte", "Somme"}));
    tick(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"Column 1", "Column 2", "Column 3"}));
    EXPECT_EQ(optional_names(), (std::vector<std::string>{"None", "Column 1", "Column 2", "Column 3"}));

    // A file read with a header and then unticked is named by number.
    window().set_language_index(0);
    choose(file("relevé.csv", french_export));
    ASSERT_TRUE(window().get_import_has_header());
    tick(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"Colonne 1", "Colonne 2", "Colonne 3", "Colonne 4", "Colonne 5"}));
}

// The column choices follow the delimiter the user picks: the first record split with it
// names them, a delimiter picked for the first time takes the guess of its split, and one
// picked again gives back the choices the user left it with, so the analysis never reads
// a column other than the one the name showed.
TEST_F(ImportControllerTest, TheColumnChoicesFollowThePickedDelimiter) {
    load_history();
    // Read with ";" (five fields against two with "," and one with tab), header line.
    choose(
        file("export.csv", "Date;Libellé;Montant;Catégorie;Référence,Note\n05/03/2024;Café;-1,00;Alimentation;A1,x\n"));
    ASSERT_EQ(window().get_import_delimiter_index(), 0);
    ASSERT_TRUE(window().get_import_has_header());
    // The user's mapping: every role on a column, most beyond what "," and tab leave.
    window().set_import_debit_column(4);
    window().set_import_credit_column(3);
    window().set_import_category_column(4);   // Catégorie
    window().set_import_reference_column(5);  // Référence,Note
    // Date, label, amount, debit, credit, category and reference.
    using Choices = std::array<int, 7>;
    const auto choices = [&] {
        return Choices{window().get_import_date_column(),     window().get_import_label_column(),
                       window().get_import_amount_column(),   window().get_import_debit_column(),
                       window().get_import_credit_column(),   window().get_import_category_column(),
                       window().get_import_reference_column()};
    };
    struct Step {
        const char* name;
        int language;
        int delimiter;
        bool header;
        std::vector<std::string> names;
        std::string none;
        Choices kept;
    };
    const std::vector<std::string> by_semicolon{"Date", "Libellé", "Montant", "Catégorie", "Référence,Note"};
    const Choices users{0, 1, 2, 4, 3, 4, 5};
    // clang-format off
    const std::vector<Step> steps{
        {"comma: two columns, whose names tell nothing: the places of the guess", 0, 1, true, {"Date;Libellé;Montant;Catégorie;Référence", "Note"}, "Aucune", {0, 1, 2, 2, 3, 0, 0}},
        {"the header unticked names the comma's columns by number", 0, 1, false, {"Colonne 1", "Colonne 2"}, "Aucune", {0, 1, 2, 2, 3, 0, 0}},
        {"and in the window's language", 1, 1, false, {"Column 1", "Column 2"}, "None", {0, 1, 2, 2, 3, 0, 0}},
        {"tab: one column, the label on it too", 1, 2, false, {"Column 1"}, "None", {0, 0, 2, 2, 3, 0, 0}},
        {"ticked again: the tab's one column by its text", 1, 2, true, {"Date;Libellé;Montant;Catégorie;Référence,Note"}, "None", {0, 0, 2, 2, 3, 0, 0}},
        {"back to the semicolon: its five names, the user's choices back", 0, 0, true, by_semicolon, "Aucune", users},
    };
    // clang-format on
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        window().set_language_index(step.language);
        runner().run_until_idle();
        // As the form does: the pick is written, then the form says the options changed.
        window().set_import_delimiter_index(step.delimiter);
        window().set_import_has_header(step.header);
        window().confirm_import_valid_rows();
        runner().run_until_idle();
        EXPECT_EQ(texts_of(ic::view(window()).column_names()), step.names);
        std::vector<std::string> with_none{step.none};
        with_none.insert(with_none.end(), step.names.begin(), step.names.end());
        EXPECT_EQ(texts_of(ic::view(window()).optional_column_names()), with_none);
        EXPECT_EQ(choices(), step.kept);
    }

    // What the names show is what the analysis reads: the rows carry the label's text.
    analyze();
    ASSERT_EQ(preview().size(), 1u);
    EXPECT_EQ(window().get_import_preview_rows()->row<ImportPreviewData>(0).label.toStdString(), "Café");
}

// A tab export taken through the comma (one column: every role on it) and back: the tab
// gives back what the user chose for it, the analysis reads the labels from their column
// and the import stores them; the comma's roles sharing one column are refused, never
// imported.
TEST_F(ImportControllerTest, ARoundTripThroughAnotherDelimiterGivesBackTheUsersChoices) {
    load_history();
    choose(file("export.tsv",
                "Date\tLibellé\tMontant\tCatégorie\tRemarque\n"
                "14/12/2026\tBoulangerie\t-1,20\t\tpain\n"
                "15/12/2026\tLibrairie\t-23,90\t\tlivre\n"));
    ASSERT_EQ(window().get_import_delimiter_index(), 2);
    ASSERT_TRUE(window().get_import_has_header());
    // Amount type, date, label, amount, category and reference.
    using Choices = std::array<int, 6>;
    const auto choices = [&] {
        return Choices{window().get_import_amount_type_index(), window().get_import_date_column(),
                       window().get_import_label_column(),      window().get_import_amount_column(),
                       window().get_import_category_column(),   window().get_import_reference_column()};
    };
    ASSERT_EQ(choices(), (Choices{0, 0, 1, 2, 4, 0}));
    const auto pick = [&](int delimiter) {
        window().set_import_delimiter_index(delimiter);
        window().confirm_import_valid_rows();
        runner().run_until_idle();
    };
    // The user's own choice for the tab: the remark as the reference.
    window().set_import_reference_column(5);
    pick(1);
    // One column holding the whole line, its tabs shown as spaces.
    EXPECT_EQ(texts_of(ic::view(window()).column_names()),
              std::vector<std::string>{"Date Libellé Montant Catégorie Remarque"});
    EXPECT_EQ(choices(), (Choices{1, 0, 0, 2, 0, 0}));
    // Every role on the one column: refused, and nothing to import.
    analyze();
    EXPECT_EQ(status(),
              "« Date » et « Libellé » lisent la même colonne : choisissez une colonne distincte pour chacun.");
    EXPECT_TRUE(preview().empty());
    EXPECT_FALSE(window().get_import_preview_state());
    import();
    EXPECT_EQ(stored_count(), "0");
    // The user's choice for the comma, then the tab again.
    window().set_import_amount_type_index(0);
    pick(2);
    EXPECT_EQ(texts_of(ic::view(window()).column_names()),
              (std::vector<std::string>{"Date", "Libellé", "Montant", "Catégorie", "Remarque"}));
    EXPECT_EQ(choices(), (Choices{0, 0, 1, 2, 4, 5}));
    analyze();
    EXPECT_EQ(preview(),
              (std::vector<std::tuple<std::string, int, std::string>>{{"2", 0, "Valide"}, {"3", 0, "Valide"}}));
    // The comma again: what the user left it with.
    pick(1);
    EXPECT_EQ(choices(), (Choices{0, 0, 0, 2, 0, 0}));
    pick(2);
    analyze();
    ASSERT_TRUE(window().get_import_preview_state());
    import();
    EXPECT_EQ(column("SELECT transaction_date || ' ' || label AS v FROM transactions ORDER BY transaction_date"),
              (std::vector<std::string>{"2026-12-14 Boulangerie", "2026-12-15 Librairie"}));
}

// A delimiter that cannot split the file leaves no column to choose, not the columns of
// another delimiter; the analysis says why.
TEST_F(ImportControllerTest, ADelimiterThatCannotSplitTheFileOffersNoColumn) {
    load_history();
    choose(file("quoted.csv", "\"Date\";\"Libellé\";\"Montant\"\n\"05/03/2024\";\"Café\";\"-1,00\"\n"));
    ASSERT_EQ(window().get_import_delimiter_index(), 0);
    window().set_import_delimiter_index(1);
    window().confirm_import_valid_rows();
    EXPECT_TRUE(texts_of(ic::view(window()).column_names()).empty());
    EXPECT_EQ(texts_of(ic::view(window()).optional_column_names()), (std::vector<std::string>{"Aucune"}));
    analyze();
    EXPECT_TRUE(preview().empty());
    EXPECT_EQ(status(), "Ligne 1 : guillemet mal placé, le fichier ne peut pas être lu.");
    // The semicolon again: its columns come back.
    window().set_import_delimiter_index(0);
    window().confirm_import_valid_rows();
    EXPECT_EQ(texts_of(ic::view(window()).column_names()), (std::vector<std::string>{"Date", "Libellé", "Montant"}));
    analyze();
    EXPECT_EQ(preview().size(), 1u);
}

// Thousands grouped by commas, as a US export writes them, are refused rows that say why,
// whatever the regional format; the rows without them go in.
TEST_F(ImportControllerTest, UsThousandsAreRefusedRowsUnderEveryRegionalFormat) {
    load_history();
    choose(file("export.csv",
                "Date;Libellé;Montant\n14/12/2026;Loyer;-1,250.00\n15/12/2026;Prime;\"12,345,678\"\n"
                "16/12/2026;Café;-1.20\n"));
    for (const std::uint8_t locale : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(static_cast<int>(locale));
        format::set_current_locale(locale);
        analyze();
        const std::string why = "montant au format américain (la virgule des milliers n'est pas lue)";
        EXPECT_EQ(preview(), (std::vector<std::tuple<std::string, int, std::string>>{
                                 {"2", 2, "Ligne 2 : " + why}, {"3", 2, "Ligne 3 : " + why}, {"4", 0, "Valide"}}));
    }
}

// A spreadsheet's "sep=;" line is skipped, and its row says what it is in the language; the
// header line under it is taken as proposed, and the apostrophes of Swiss thousands are named.
TEST_F(ImportControllerTest, ASeparatorLineIsSkippedAsWhatItIsAndSwissThousandsAreNamed) {
    load_history();
    choose(file("suisse.csv",
                "sep=;\nDate;Libellé;Montant\n2026-12-22;Hypothèque;-1'250'000.00\n"
                "2026-12-23;Café;-4.50\n"));
    EXPECT_EQ(window().get_import_delimiter_index(), 0);
    EXPECT_TRUE(window().get_import_has_header());
    analyze();
    struct Case {
        int language;
        std::string separator;
        std::string swiss;
    };
    const std::vector<Case> cases{
        {0, "Ligne 1 : ligne « sep= » : elle indique le séparateur des colonnes et n'est pas lue comme un mouvement",
         "Ligne 3 : montant au format suisse (l'apostrophe des milliers n'est pas lue)"},
        {1, "Line 1: “sep=” line: it names the column delimiter and is not read as a movement",
         "Line 3: amount in Swiss format (the thousands apostrophe is not read)"},
        {2, "Fila 1: línea «sep=»: indica el separador de columnas y no se lee como un movimiento",
         "Fila 3: importe en formato suizo (el apóstrofo de los miles no se lee)"},
        {3, "Linha 1: linha «sep=»: indica o separador das colunas e não é lida como um movimento",
         "Linha 3: montante em formato suíço (o apóstrofo dos milhares não é lido)"},
        {4, "Zeile 1: „sep=“-Zeile: Sie nennt das Spaltentrennzeichen und wird nicht als Buchung gelesen",
         "Zeile 3: Betrag im Schweizer Format (der Tausender-Apostroph wird nicht gelesen)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        window().set_language_index(c.language);
        runner().run_until_idle();
        const auto rows = preview();
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0], std::make_tuple(std::string{"1"}, 1, c.separator));
        EXPECT_EQ(rows[1], std::make_tuple(std::string{"3"}, 2, c.swiss));
        EXPECT_EQ(std::get<1>(rows[2]), 0);
    }
}

// When no date of the column tells day from month, the preview says which order it took.
TEST_F(ImportControllerTest, AGuessedDateOrderIsSaidAfterTheAnalysis) {
    load_history();
    const auto export_of = [](const std::vector<std::string>& dates) {
        std::string bytes = "Date;Libellé;Montant\n";
        for (const std::string& day : dates) bytes += day + ";Achat;-1,00\n";
        return bytes;
    };
    const std::vector<std::string> ambiguous{"12/12/2026", "12/03/2026", "01/02/2026"};
    struct Case {
        const char* name;
        std::uint8_t locale;
        std::vector<std::string> dates;
        int format_index;
        int guessed;  // 0 none, 1 day first, 2 month first
    };
    const std::vector<Case> cases{
        {"no date tells, French regional format", 0, ambiguous, 0, 1},
        {"no date tells, United States regional format", 1, ambiguous, 0, 2},
        {"a day over 12 tells", 0, {"12/12/2026", "25/03/2026"}, 0, 0},
        {"a day over 12 tells, month first", 0, {"12/12/2026", "03/25/2026"}, 0, 0},
        {"year first", 0, {"2026-12-12", "2026-03-12"}, 0, 0},
        {"day first chosen", 0, ambiguous, 1, 0},
        {"month first chosen", 0, ambiguous, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        format::set_current_locale(c.locale);
        choose(file("export.csv", export_of(c.dates)));
        window().set_import_date_format_index(c.format_index);
        analyze();
        ASSERT_FALSE(preview().empty());
        EXPECT_EQ(window().get_import_guessed_date_order(), c.guessed);
    }
    format::set_current_locale(0);

    // The note belongs to the preview: a change of the mapping takes both away.
    choose(file("export.csv", export_of(ambiguous)));
    analyze();
    ASSERT_EQ(window().get_import_guessed_date_order(), 1);
    window().set_import_date_format_index(4);
    window().confirm_import_valid_rows();
    EXPECT_EQ(window().get_import_guessed_date_order(), 0);
    // The month-first choice is what is stored.
    analyze();
    import();
    EXPECT_EQ(column("SELECT group_concat(transaction_date, ' ') AS v FROM (SELECT transaction_date FROM transactions "
                     "ORDER BY transaction_date)")[0],
              "2026-01-02 2026-12-03 2026-12-12");
}

TEST_F(ImportControllerTest, TheFormOpensOnTheAccountImportedIntoLast) {
    add_account(livret_id, "Livret", "EUR");
    load_history();
    EXPECT_EQ(window().get_import_account_index(), 0);  // Courant, the first by name
    window().set_import_account_index(1);
    choose(file("relevé.csv", french_export));
    analyze();
    import();
    ASSERT_EQ(history(), (std::vector<std::string>{"relevé.csv | Livret | 2"}));
    // The program started again: a new controller, the window's choice at its default.
    controller_.emplace(context(), database());
    controller_->register_callbacks();
    window().set_import_account_index(0);
    load_history();
    EXPECT_EQ(window().get_import_account_index(), 1);
}

}  // namespace
}  // namespace quillmoor::app
