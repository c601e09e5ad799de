// The CSV import of the real program, driven as a user would: a French bank export
// with a bad row is refused as it is, then imported as its valid rows only; the same
// file is refused again; a US export goes into the other account; the history lists
// both. Screenshots are checked pixel by pixel.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <initializer_list>
#include <map>
#include <ranges>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include <QtCore/QDir>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include "app_state.hpp"
#include "e2e/end_to_end_support.hpp"
#include "theme_colors.hpp"
#include "ui_bridge/editor_values.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using testing::area_has_colour;
using testing::near_colour;

// Byte order mark, ";", decimal comma, debit and credit columns, and a row whose date
// does not exist.
constexpr const char* kFrench =
    "\xEF\xBB\xBF"
    "Date opération;Libellé;Débit;Crédit\n"
    "05/03/2024;CB BOULANGERIE;12,50;\n"
    "06/03/2024;VIREMENT SALAIRE;;2 345,67\n"
    "31/02/2024;DATE IMPOSSIBLE;3,00;\n";
constexpr const char* kUs =
    "Date,Description,Amount\n"
    "2024-03-05,GROCERY STORE,-45.10\n"
    "2024-03-06,PAYROLL DEPOSIT,1500.00\n";

// Two US exports, month first: one whose every date also reads day first, and one
// whose later rows tell the order (a second field over 12).
constexpr const char* kUsAmbiguous =
    "Date,Description,Amount\n"
    "11/10/2026,GAS STATION,-40.00\n"
    "12/04/2026,PAYROLL,2500.00\n";
constexpr const char* kUsTelling =
    "Date,Description,Amount\n"
    "11/09/2026,BOOKSHOP,-12.00\n"
    "12/01/2026,PHARMACY,-8.50\n"
    "12/25/2026,GIFT SHOP,-80.00\n";

QColor theme_colour(ThemeRow ThemeTable::*role, int theme) { return QColor::fromRgb(pick(theme_table.*role, theme)); }

class ImportScreenTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1600, 1200);
        // A new data file: the first user and the accounts are made through the program too.
        data_file_ = make_known_data_file();
        // The chooser opens on the user's folder, where the exports are.
        exports_ = root() / "exports";
        fs::create_directories(exports_);
        std::ofstream(exports_ / "banque.csv", std::ios::binary) << kFrench;
        std::ofstream(exports_ / "bank-us.csv", std::ios::binary) << kUs;
        std::ofstream(exports_ / "us-ambiguous.csv", std::ios::binary) << kUsAmbiguous;
        std::ofstream(exports_ / "us-telling.csv", std::ios::binary) << kUsTelling;
        environment_ = {"USERPROFILE=" + exports_.string()};
        name_shots("");
    }

    // The first user on Settings › Users, where a file without one opens, then a euro
    // and a dollar account of hers on the Accounts page.
    static std::string first_user_and_accounts() {
        std::string script =
            first_user_steps() + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"});
        int made = 0;
        for (const auto& [name, currency] : {std::pair{"Compte courant", ""}, std::pair{"Checking", "USD"}}) {
            script += step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
                      step({"type", "editor_panel/name_field", name});
            if (*currency != '\0') script += step({"choose", "editor_panel/currency_choice", currency});
            script += step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
                      step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
                      step({"wait", "accounts", std::to_string(++made)});
        }
        return script + step({"wait", "accounts_busy", "false"});
    }
    static std::string choose_file(const std::string& name) {
        return step({"click", "choose_button"}) + step({"wait", "csv_chooser_open", "true"}) +
               step({"wait_item", "csv_chooser/listing/*@name=" + name}) +
               step({"click", "csv_chooser/listing/*@name=" + name}) +
               step({"click", "csv_chooser/open_button/open_action"}) + step({"wait", "csv_chooser_open", "false"});
    }

    static std::vector<std::string> reported(const std::vector<ReportLine>& lines, const std::string& name) {
        std::vector<std::string> values;
        for (const auto& line : lines) {
            if (line.fields.size() == 3 && line.fields[0] == "property" && line.fields[1] == name) {
                values.push_back(line.fields[2]);
            }
        }
        return values;
    }

    fs::path exports_;
};

TEST_F(ImportScreenTest, AFrenchExportWithABadRowGoesInAsItsValidRowsOnceAndAUsExportIntoTheOtherAccount) {
    const std::string script =
        first_user_and_accounts() + step({"click", "nav_settings"}) + step({"click", "settings_tab_3"}) +
        step({"wait", "import_accounts", "2"}) + step({"shot", shot("import-empty-light")}) +
        step({"geometry", "import_card/card"}) + choose_file("banque.csv") +
        step({"wait", "import_file_name", "banque.csv"}) +
        step({"choose", "account_choice/box", "Compte courant (EUR)"}) + step({"click", "analyze_button"}) +
        step({"wait", "import_preview_state", "true"}) + step({"wait", "import_busy", "false"}) +
        step({"report", "import_error_text"}) + step({"report", "import_summary_text"}) +
        step({"shot", shot("import-preview-light")}) + step({"geometry", "preview_table/card"}) +
        // Rows in error: the import asks first, then writes the valid rows only.
        step({"click", "import_button"}) + step({"wait_item", "confirm_dialog/card"}) +
        step({"shot", shot("import-confirm-light")}) + step({"geometry", "confirm_dialog/card"}) +
        step({"click", "confirm_dialog/confirm_button"}) + step({"wait", "import_busy", "false"}) +
        step({"wait", "import_history", "1"}) + step({"report", "import_file_message"}) +
        step({"shot", shot("import-done-light")}) +
        // The same file again is refused.
        choose_file("banque.csv") + step({"choose", "account_choice/box", "Compte courant (EUR)"}) +
        step({"click", "analyze_button"}) + step({"wait", "import_busy", "false"}) +
        step({"wait_not", "import_status_text", ""}) + step({"report", "import_status_text"}) +
        // The US export into the dollar account.
        choose_file("bank-us.csv") + step({"choose", "account_choice/box", "Checking (USD)"}) +
        step({"click", "analyze_button"}) + step({"wait", "import_preview_state", "true"}) +
        // Without rows in error the button imports at once. The picture is taken first,
        // which also lets the page lay out the new preview before the button is pressed.
        step({"wait", "import_busy", "false"}) + step({"shot", shot("import-us-preview-light")}) +
        step({"geometry", "preview_table/card"}) + step({"click", "import_button"}) +
        step({"wait", "import_history", "2"}) + step({"report", "import_file_message"}) +
        step({"shot", shot("import-history-light")});
    environment_.push_back("QUILLMOOR_E2E_SCRIPT=" + script);
    const int pid = start_driven();
    const auto lines = lines_of(pid);
    terminate(pid);

    EXPECT_EQ(reported(lines, "import_error_text"), std::vector<std::string>{"1 ligne contient encore des erreurs."});
    const auto summary = reported(lines, "import_summary_text");
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_TRUE(summary[0].starts_with("3 lignes · 2 valides · 0 ignorées · 1 erreur · Revenus ")) << summary[0];
    EXPECT_EQ(reported(lines, "import_file_message"),
              (std::vector<std::string>{"2 transactions importées dans Compte courant.",
                                        "2 transactions importées dans Checking."}));
    EXPECT_EQ(reported(lines, "import_status_text"),
              std::vector<std::string>{"Ce fichier a déjà été importé sur ce compte."});
    EXPECT_EQ(stored("SELECT a.name || ' ' || e.amount_minor FROM transaction_entries e JOIN accounts a ON "
                     "a.id = e.account_id ORDER BY a.name, e.amount_minor"),
              (std::vector<std::string>{"Checking -4510", "Checking 150000", "Compte courant -1250",
                                        "Compte courant 234567"}));
    EXPECT_EQ(stored("SELECT source_filename || ' ' || row_count FROM import_batches ORDER BY source_filename"),
              (std::vector<std::string>{"bank-us.csv 2", "banque.csv 2"}));

    // The cards on the page's background, the amber notice of rows in error, the dimmed
    // page around the confirmation.
    const QImage empty = picture(shot("import-empty-light"));
    const QRect card = geometry_of(lines, "import_card/card");
    EXPECT_TRUE(
        near_colour(empty.pixelColor(card.center().x(), card.bottom() - 4), theme_colour(&ThemeTable::surface, 0)));
    EXPECT_TRUE(near_colour(empty.pixelColor(card.center().x(), card.y()), theme_colour(&ThemeTable::border, 0)));
    EXPECT_TRUE(
        near_colour(empty.pixelColor(card.right() + 10, card.center().y()), theme_colour(&ThemeTable::background, 0)));
    const QImage preview = picture(shot("import-preview-light"));
    const QRect table = geometry_of(lines, "preview_table/card");
    EXPECT_TRUE(area_has_colour(preview, QRect(table.x() + 16, table.y() + 120, table.width() - 32, 120),
                                theme_colour(&ThemeTable::error, 0)))
        << "the refused row's state is red";
    const QImage us_preview = picture(shot("import-us-preview-light"));
    const auto tables = std::ranges::find_if(lines | std::views::reverse, [](const ReportLine& line) {
        return line.fields.size() == 6 && line.fields[0] == "geometry" && line.fields[1] == "preview_table/card";
    });
    ASSERT_NE(tables, (lines | std::views::reverse).end());
    const QRect us_table(std::stoi(tables->fields[2]), std::stoi(tables->fields[3]), std::stoi(tables->fields[4]),
                         std::stoi(tables->fields[5]));
    EXPECT_FALSE(area_has_colour(
        us_preview,
        QRect(us_table.x() + 16, us_table.y() + 120, us_table.width() - 32, 120).intersected(us_preview.rect()),
        theme_colour(&ThemeTable::error, 0)))
        << "no row of the US export is in error";
    const QImage confirm = picture(shot("import-confirm-light"));
    const QRect dialog = geometry_of(lines, "confirm_dialog/card");
    EXPECT_EQ(dialog.width(), 460);
    EXPECT_EQ(dialog.height(), 240);
    EXPECT_TRUE(
        near_colour(confirm.pixelColor(dialog.center().x(), dialog.y() + 6), theme_colour(&ThemeTable::surface, 0)));
    EXPECT_TRUE(area_has_colour(confirm, QRect(dialog.x() + 18, dialog.y() + 70, dialog.width() - 36, 100),
                                theme_colour(&ThemeTable::warning, 0)))
        << "the notice of rows in error is amber";
    EXPECT_FALSE(near_colour(confirm.pixelColor(card.right() + 10, card.center().y()),
                             theme_colour(&ThemeTable::background, 0), 12))
        << "the page is dimmed around the question";
}

// Two US exports under the United States regional format go in with the dates they
// mean: the one whose dates all fit both orders is read month first as the region
// writes dates, the other as its own values tell; none is read day first.
TEST_F(ImportScreenTest, UsExportsAreStoredWithTheDatesTheyMean) {
    sql("UPDATE international_preferences SET locale = 'en-US'");
    const auto import_into_checking = [this](const std::string& file, int imports) {
        // The picture before the press lets the page lay out the new preview first.
        return choose_file(file) + step({"wait", "import_file_name", file}) +
               step({"choose", "account_choice/box", "Checking (USD)"}) + step({"click", "analyze_button"}) +
               step({"wait", "import_preview_state", "true"}) + step({"wait", "import_busy", "false"}) +
               step({"report", "import_error_text"}) + step({"shot", shot("import-" + file + "-light")}) +
               step({"click", "import_button"}) + step({"wait", "import_history", std::to_string(imports)}) +
               step({"report", "import_file_message"});
    };
    const std::string script = first_user_and_accounts() + step({"click", "nav_settings"}) +
                               step({"click", "settings_tab_3"}) + step({"wait", "import_accounts", "2"}) +
                               import_into_checking("us-ambiguous.csv", 1) + import_into_checking("us-telling.csv", 2);
    environment_.push_back("QUILLMOOR_E2E_SCRIPT=" + script);
    const int pid = start_driven();
    const auto lines = lines_of(pid);
    terminate(pid);

    EXPECT_EQ(reported(lines, "import_error_text"), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(reported(lines, "import_file_message"),
              (std::vector<std::string>{"2 transactions importées dans Checking.",
                                        "3 transactions importées dans Checking."}));
    EXPECT_EQ(stored("SELECT t.transaction_date || ' ' || t.label FROM transactions t ORDER BY t.transaction_date"),
              (std::vector<std::string>{"2026-11-09 BOOKSHOP", "2026-11-10 GAS STATION", "2026-12-01 PHARMACY",
                                        "2026-12-04 PAYROLL", "2026-12-25 GIFT SHOP"}));
}

// A month-first US export with one line written day first, in the English window under the
// United States regional format: the preview refuses that line alone, named by its number
// with its reason in each language, and the other lines go in as the export means them.
TEST_F(ImportScreenTest, OneLineWrittenDayFirstInAMonthFirstExportIsTheOnlyRefusedLine) {
    sql("UPDATE international_preferences SET locale = 'en-US'");
    std::ofstream(exports_ / "us-slip.csv", std::ios::binary)
        << "Date,Description,Amount\n12/18/2026,RENT,-950.00\n12/22/2026,GROCERY,-84.37\n"
           "12/28/2026,PAYROLL,2500.00\n13/01/2027,COFFEE,-4.25\n01/02/2027,GAS,-40.10\n01/03/2027,BOOKS,-23.99\n";
    const std::string refused_row = "preview_list/*@row_text=5";
    const std::string read_preview = step({"report", "import_summary_text"}) +
                                     step({"report_item", refused_row + "/status_cell", "text"}) +
                                     step({"report_item", refused_row + "/date_cell", "text"});
    std::string languages;
    for (const char* language : {"en", "fr", "de", "es", "pt"}) {
        for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
            languages += step({"language", language}) +
                         step({"resize", std::to_string(width), std::to_string(height)}) +
                         step({"show_top", "preview_table"}) +
                         step({"shot", shot(std::string("import-slip-") + language + "-" + std::to_string(width))});
        }
        languages += read_preview;
    }
    const std::string script = first_user_and_accounts() + step({"language", "en"}) + step({"click", "nav_settings"}) +
                               step({"click", "settings_tab_3"}) + step({"wait", "import_accounts", "2"}) +
                               choose_file("us-slip.csv") + step({"choose", "account_choice/box", "Checking (USD)"}) +
                               step({"click", "analyze_button"}) + step({"wait", "import_busy", "false"}) +
                               step({"wait_not", "import_summary_text", ""}) +
                               step({"report", "import_preview_state"}) + languages + step({"language", "en"}) +
                               step({"click", "import_button"}) + step({"wait_item", "confirm_dialog/card"}) +
                               step({"click", "confirm_dialog/confirm_button"}) +
                               step({"wait", "import_history", "1"}) + step({"report", "import_file_message"});
    environment_.push_back("QUILLMOOR_E2E_SCRIPT=" + script);
    const int pid = start_driven();
    const auto lines = lines_of(pid);
    terminate(pid);

    EXPECT_EQ(reported(lines, "import_preview_state"), std::vector<std::string>{"true"});
    const auto summary = reported(lines, "import_summary_text");
    ASSERT_EQ(summary.size(), 5u) << ::testing::PrintToString(summary);
    const char* const counts[] = {
        "6 rows · 5 valid · 0 skipped · 1 error · ", "6 lignes · 5 valides · 0 ignorées · 1 erreur · ",
        "6 Zeilen · 5 gültig · 0 übersprungen · 1 Fehler · ", "6 filas · 5 válidas · 0 omitidas · 1 error · ",
        "6 linhas · 5 válidas · 0 ignoradas · 1 erro · "};
    for (std::size_t i = 0; i < summary.size(); ++i) EXPECT_TRUE(summary[i].starts_with(counts[i])) << summary[i];
    std::vector<std::string> status;
    std::vector<std::string> dates;
    for (const auto& line : lines) {
        if (line.fields.size() != 4 || line.fields[0] != "item" || !line.fields[1].starts_with(refused_row)) continue;
        (line.fields[2] == "text" && line.fields[1].ends_with("status_cell") ? status : dates)
            .push_back(line.fields[3]);
    }
    EXPECT_EQ(status, (std::vector<std::string>{
                          "Line 5: inconsistent date formats", "Ligne 5 : formats de date incohérents",
                          "Zeile 5: uneinheitliche Datumsformate", "Fila 5: formatos de fecha incoherentes",
                          "Linha 5: formatos de data incoerentes"}));
    EXPECT_EQ(dates, std::vector<std::string>(5, "13/01/2027"));
    EXPECT_EQ(reported(lines, "import_file_message"),
              std::vector<std::string>{"5 transactions imported into Checking."});
    EXPECT_EQ(
        stored("SELECT t.transaction_date || ' ' || t.label || ' ' || e.amount_minor FROM transactions t JOIN "
               "transaction_entries e ON e.transaction_id = t.id ORDER BY t.transaction_date"),
        (std::vector<std::string>{"2026-12-18 RENT -95000", "2026-12-22 GROCERY -8437", "2026-12-28 PAYROLL 250000",
                                  "2027-01-02 GAS -4010", "2027-01-03 BOOKS -2399"}));
}

// A US export whose every date also reads day first, in a new household (which keeps the
// French regional format): the preview says the order it guessed beside the date format,
// and the month-first choice stores the dates the export means, the refused row showing its
// date and its whole reason. Ticking Header names the columns of a file read without one; a
// refused file then is refused in the chooser, in the danger colour, and leaves the form as it
// was; the next start opens the form on the account imported into last.
TEST_F(ImportScreenTest, AGuessedDateOrderIsSaidAndTheMonthFirstChoiceStoresTheDatesMeant) {
    std::string december = "Date,Description,Amount\n";
    for (int day = 12; day >= 3; --day) {
        december += "12/" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "/2026,SHOP " +
                    std::to_string(day) + ",-1.00\n";
    }
    december += "12/02/2026," + std::string(201, 'x') + ",-2.00\n";
    std::ofstream(exports_ / "us-december.csv", std::ios::binary) << december;
    std::ofstream(exports_ / "sans-entete.csv", std::ios::binary) << "Jour;Texte;Somme\n05/03/2024;Café;-1,00\n";
    std::ofstream(exports_ / "latin1.csv", std::ios::binary) << "Date;Libell\xE9;Montant\n05/03/2024;Caf\xE9;-1,00\n";
    const std::string refused_row = "preview_list/*@row_text=12";
    // Each picture of the analysed preview in the five languages, at both window sizes.
    std::string pictures;
    for (const char* language : {"fr", "de", "en", "es", "pt"}) {
        for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
            const std::string name = std::string("import-guessed-") + language + "-" + std::to_string(width);
            pictures += step({"language", language}) + step({"resize", std::to_string(width), std::to_string(height)}) +
                        step({"hover", "guessed_order_note"}) + step({"shot", shot(name + "-note")}) +
                        step({"hover", refused_row + "/status_cell"}) + step({"shot", shot(name + "-row")});
        }
    }
    const std::string first_run =
        first_user_and_accounts() + step({"click", "nav_settings"}) + step({"click", "settings_tab_3"}) +
        step({"wait", "import_accounts", "2"}) + choose_file("us-december.csv") +
        step({"choose", "account_choice/box", "Compte courant (EUR)"}) + step({"click", "analyze_button"}) +
        step({"wait", "import_preview_state", "true"}) + step({"wait", "import_busy", "false"}) +
        step({"report", "import_guessed_date_order"}) + step({"wait_item", "guessed_order_note", "visible", "true"}) +
        step({"report_item", "guessed_order_note", "text"}) + step({"shot", shot("import-guessed-light")}) +
        step({"geometry", "guessed_order_note"}) + step({"geometry", "date_format_choice"}) +
        step({"report_item", refused_row + "/date_cell", "text"}) +
        step({"report_item", refused_row + "/status_cell", "truncated"}) + pictures + step({"language", "fr"}) +
        step({"resize", "1600", "1200"}) +
        // The month-first reading, chosen.
        step({"choose", "date_format_choice/box", "MM/JJ/AAAA"}) + step({"click", "analyze_button"}) +
        step({"wait", "import_preview_state", "true"}) + step({"wait", "import_busy", "false"}) +
        step({"report", "import_guessed_date_order"}) + step({"click", "import_button"}) +
        step({"wait_item", "confirm_dialog/card"}) + step({"click", "confirm_dialog/confirm_button"}) +
        step({"wait", "import_history", "1"}) +
        // A file read without a header, then taken as having one.
        choose_file("sans-entete.csv") + step({"report_item", "date_column_choice/box", "displayText"}) +
        step({"click", "header_check"}) + step({"wait_item", "date_column_choice/box", "displayText", "Jour"}) +
        step({"report_item", "label_column_choice/box", "displayText"}) + step({"click", "analyze_button"}) +
        step({"wait", "import_busy", "false"}) + step({"wait_not", "import_summary_text", ""}) +
        // A refused file leaves that form and preview as they were.
        step({"click", "choose_button"}) + step({"wait", "csv_chooser_open", "true"}) +
        step({"wait_item", "csv_chooser/listing/*@name=latin1.csv"}) +
        step({"click", "csv_chooser/listing/*@name=latin1.csv"}) +
        step({"click", "csv_chooser/open_button/open_action"}) + step({"wait_not", "csv_chooser_status_text", ""}) +
        step({"wait_item", "csv_chooser/status_view", "active", "true"}) + step({"report", "csv_chooser_status_text"}) +
        step({"report", "import_status_text"}) + step({"report", "import_file_name"}) +
        step({"report", "import_summary_text"}) + step({"report", "import_preview_rows"}) +
        step({"shot", shot("import-refused-light")}) + step({"geometry", "csv_chooser/status_view"}) + step({"quit"});
    environment_.push_back("QUILLMOOR_E2E_SCRIPT=" + first_run);
    const int pid = start_driven();
    const auto lines = lines_of(pid);
    EXPECT_EQ(wait_exit(pid), 0);

    EXPECT_EQ(reported(lines, "import_guessed_date_order"), (std::vector<std::string>{"1", "0"}));
    const auto item_values = [&](const std::string& path, const std::string& property) {
        std::vector<std::string> values;
        for (const auto& line : lines) {
            if (line.fields.size() == 4 && line.fields[0] == "item" && line.fields[1] == path &&
                line.fields[2] == property) {
                values.push_back(line.fields[3]);
            }
        }
        return values;
    };
    EXPECT_EQ(item_values("guessed_order_note", "text"),
              std::vector<std::string>{"Ordre supposé : jour puis mois (aucune date ne le précise)."});
    // Read day first, as the guess took it: 12 February.
    EXPECT_EQ(item_values(refused_row + "/date_cell", "text"), std::vector<std::string>{"12/02/2026"});
    EXPECT_EQ(item_values(refused_row + "/status_cell", "truncated"), std::vector<std::string>{"false"});
    EXPECT_EQ(item_values("date_column_choice/box", "displayText"), std::vector<std::string>{"Colonne 1"});
    EXPECT_EQ(item_values("label_column_choice/box", "displayText"), std::vector<std::string>{"Texte"});
    EXPECT_EQ(reported(lines, "csv_chooser_status_text"),
              std::vector<std::string>{"Le fichier CSV n'est pas encodé en UTF-8. Enregistrez-le en UTF-8 (dans un "
                                       "tableur : « Enregistrer sous », type « CSV UTF-8 ») puis choisissez-le à "
                                       "nouveau."});
    EXPECT_EQ(reported(lines, "import_status_text"), std::vector<std::string>{""});
    EXPECT_EQ(reported(lines, "import_file_name"), std::vector<std::string>{"sans-entete.csv"});
    ASSERT_EQ(reported(lines, "import_summary_text").size(), 1u);
    EXPECT_NE(reported(lines, "import_summary_text")[0], "");
    EXPECT_EQ(reported(lines, "import_preview_rows"), std::vector<std::string>{"1"});
    EXPECT_EQ(stored("SELECT t.transaction_date FROM transactions t ORDER BY t.transaction_date"),
              (std::vector<std::string>{"2026-12-03", "2026-12-04", "2026-12-05", "2026-12-06", "2026-12-07",
                                        "2026-12-08", "2026-12-09", "2026-12-10", "2026-12-11", "2026-12-12"}));

    // The note beside the date format, in the warning tone; the chooser's refusal in red.
    const QImage guessed = picture(shot("import-guessed-light"));
    const QRect note = geometry_of(lines, "guessed_order_note");
    const QRect format_choice = geometry_of(lines, "date_format_choice");
    EXPECT_GE(note.x(), format_choice.right());
    EXPECT_LE(std::abs(note.y() - format_choice.y()), 30);
    EXPECT_TRUE(area_has_colour(guessed, note, theme_colour(&ThemeTable::warning, 0)));
    const QImage refused = picture(shot("import-refused-light"));
    EXPECT_TRUE(
        area_has_colour(refused, geometry_of(lines, "csv_chooser/status_view"), theme_colour(&ThemeTable::error, 0)))
        << "the refusal reads in the danger colour";

    // The next start opens the form on the account imported into last, though another
    // comes first by name.
    environment_.back() = "QUILLMOOR_E2E_SCRIPT=" + step({"click", "nav_settings"}) +
                          step({"click", "settings_tab_3"}) + step({"wait", "import_accounts", "2"}) +
                          step({"report", "import_account_index"}) +
                          step({"report_item", "account_choice/box", "displayText"}) + step({"quit"});
    const int next = start_driven();
    const auto next_lines = lines_of(next);
    EXPECT_EQ(wait_exit(next), 0);
    EXPECT_EQ(reported(next_lines, "import_account_index"), std::vector<std::string>{"1"});
}

// A tab export taken through "Virgule" and back to "Tabulation" on the import screen: on
// the comma's one column the date and the label share it and the analysis refuses the
// file in the status line; back on the tab the form shows the columns the user had, and
// the import stores the labels, not the dates.
TEST_F(ImportScreenTest, ARoundTripThroughTheCommaGivesBackTheTabsColumnsAndStoresTheLabels) {
    std::ofstream(exports_ / "export-tab.csv", std::ios::binary) << "Date\tLibellé\tMontant\tCatégorie\tRemarque\n"
                                                                    "14/12/2026\tBoulangerie\t-1,20\t\tpain\n"
                                                                    "15/12/2026\tLibrairie\t-23,90\t\tlivre\n";
    const auto shown = [](const std::string& choice) { return step({"report_item", choice + "/box", "displayText"}); };
    const std::string columns = shown("date_column_choice") + shown("label_column_choice") +
                                shown("amount_column_choice") + shown("category_column_choice");
    const std::string script =
        first_user_and_accounts() + step({"click", "nav_settings"}) + step({"click", "settings_tab_3"}) +
        step({"wait", "import_accounts", "2"}) + choose_file("export-tab.csv") +
        step({"wait", "import_file_name", "export-tab.csv"}) + step({"report", "import_delimiter_index"}) + columns +
        step({"choose", "account_choice/box", "Compte courant (EUR)"}) +
        step({"choose", "delimiter_choice/box", "Virgule"}) + step({"wait", "import_label_column", "0"}) +
        step({"click", "analyze_button"}) + step({"wait", "import_busy", "false"}) +
        step({"wait_not", "import_status_text", ""}) + step({"report", "import_status_text"}) +
        step({"report", "import_preview_rows"}) + step({"shot", shot("import-shared-column-light")}) +
        step({"geometry", "label_column_choice/refusal"}) + step({"choose", "delimiter_choice/box", "Tabulation"}) +
        step({"wait", "import_label_column", "1"}) + columns + step({"click", "analyze_button"}) +
        step({"wait", "import_preview_state", "true"}) + step({"wait", "import_busy", "false"}) +
        step({"report", "import_summary_text"}) + step({"shot", shot("import-round-trip-light")}) +
        step({"click", "import_button"}) + step({"wait", "import_history", "1"}) +
        step({"report", "import_file_message"});
    environment_.push_back("QUILLMOOR_E2E_SCRIPT=" + script);
    const int pid = start_driven();
    const auto lines = lines_of(pid);
    terminate(pid);

    EXPECT_EQ(reported(lines, "import_delimiter_index"), std::vector<std::string>{"2"});
    std::vector<std::string> choices;
    for (const auto& line : lines) {
        if (line.fields.size() == 4 && line.fields[0] == "item" && line.fields[2] == "displayText")
            choices.push_back(line.fields[1] + " " + line.fields[3]);
    }
    const std::vector<std::string> tab_columns{"date_column_choice/box Date", "label_column_choice/box Libellé",
                                               "amount_column_choice/box Montant",
                                               "category_column_choice/box Catégorie"};
    std::vector<std::string> twice = tab_columns;
    twice.insert(twice.end(), tab_columns.begin(), tab_columns.end());
    EXPECT_EQ(choices, twice);
    EXPECT_EQ(reported(lines, "import_status_text"),
              std::vector<std::string>{
                  "« Date » et « Libellé » lisent la même colonne : choisissez une colonne distincte pour chacun."});
    EXPECT_EQ(reported(lines, "import_preview_rows"), std::vector<std::string>{"0"});
    const auto summary = reported(lines, "import_summary_text");
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_TRUE(summary[0].starts_with("2 lignes · 2 valides · 0 ignorées · 0 erreurs")) << summary[0];
    EXPECT_EQ(reported(lines, "import_file_message"),
              std::vector<std::string>{"2 transactions importées dans Compte courant."});
    EXPECT_EQ(stored("SELECT t.transaction_date || ' ' || t.label || ' ' || e.amount_minor FROM transactions t JOIN "
                     "transaction_entries e ON e.transaction_id = t.id ORDER BY t.transaction_date"),
              (std::vector<std::string>{"2026-12-14 Boulangerie -120", "2026-12-15 Librairie -2390"}));
    // The refusal reads in the danger colour under the column choice it names.
    EXPECT_TRUE(area_has_colour(picture(shot("import-shared-column-light")),
                                geometry_of(lines, "label_column_choice/refusal"),
                                theme_colour(&ThemeTable::error, 0)));
}

// A Belgian export of twelve columns without a header line, chosen in the Portuguese window
// at display scale 1.5 for the dollar account: the form proposes the counterparty's name for
// the label and the amount column for the amount; the wheel over the preview goes down its
// lines and then the page to the import button, the titles staying over the lines in view;
// the import stores the names.
TEST_F(ImportScreenTest, ABelgianExportWithoutHeaderGoesInWithItsNamesAtDisplayScaleOneAndAHalf) {
    std::string belgian;
    for (int day = 28; day >= 9; --day) {
        const std::string date = (day < 10 ? "0" : "") + std::to_string(day) + "/12/2026";
        belgian += "2026-00" + std::to_string(day) + ";" + date + ";" + date + ";-" + std::to_string(day) +
                   ",50;EUR;BE68 5390 0754 7034;Commerce " + std::to_string(day) +
                   ";Achat;Paiement par carte;Accepté;;\n";
    }
    std::ofstream(exports_ / "belge.csv", std::ios::binary) << belgian;
    const std::string at = "pt-1280x720-scale-1.5";
    const std::string script = first_user_and_accounts() + step({"click", "nav_settings"}) +
                               step({"click", "settings_tab_3"}) + step({"wait", "import_accounts", "2"}) +
                               step({"language", "pt"}) + step({"resize", "853", "480"}) + choose_file("belge.csv") +
                               step({"wait", "import_file_name", "belge.csv"}) +
                               step({"report_item", "label_column_choice/box", "displayText"}) +
                               step({"report_item", "amount_column_choice/box", "displayText"}) +
                               step({"choose", "account_choice/box", "Checking (USD)"}) +
                               step({"click", "analyze_button"}) + step({"wait", "import_preview_state", "true"}) +
                               step({"wait", "import_busy", "false"}) + step({"report", "import_error_text"}) +
                               step({"lines_with_titles", "preview brought into view", "preview_table/column_header",
                                     "preview_table/preview_list", "4"}) +
                               step({"wheel_to", "the import button", "preview_table/preview_list", "import_button"}) +
                               step({"in_view", "titles held", "column_header"}) + step({"geometry", "column_header"}) +
                               step({"geometry", "preview_box"}) + step({"geometry", "imports_section/scroller"}) +
                               step({"shot", shot(at + "-import-button")}) + step({"click", "import_button"}) +
                               step({"wait", "import_history", "1"});
    const auto lines = run_script(script, {"QT_SCALE_FACTOR=1.5", "USERPROFILE=" + exports_.string()});

    std::vector<std::string> choices;
    for (const auto& line : lines) {
        if (line.fields.size() == 4 && line.fields[0] == "item" && line.fields[2] == "displayText")
            choices.push_back(line.fields[3]);
        EXPECT_NE(line.fields.front(), "unseen") << line.fields.back();
    }
    EXPECT_EQ(choices, (std::vector<std::string>{"Coluna 7", "Coluna 4"}));
    EXPECT_EQ(reported(lines, "import_error_text"), std::vector<std::string>{""});
    // The button reached, the page has scrolled the table's top away: the titles stand at the
    // view's top, over the lines of the list.
    const QRect titles = geometry_of(lines, "column_header");
    const QRect box = geometry_of(lines, "preview_box");
    const QRect view = geometry_of(lines, "imports_section/scroller");
    EXPECT_LT(box.top() - titles.height(), view.top()) << "the table's top out of view";
    EXPECT_EQ(titles.top(), view.top());
    EXPECT_LE(titles.bottom(), box.bottom());
    const auto labels = stored("SELECT label FROM transactions ORDER BY transaction_date");
    ASSERT_EQ(labels.size(), 20u);
    EXPECT_EQ(labels.front(), "Commerce 9");
    EXPECT_EQ(labels.back(), "Commerce 28");
}

// A Portuguese bank export chosen in the Portuguese window at 1280 × 720: a header of its own
// words, positive figures in "Débito" and "Crédito", a balance on every line and a fee waived.
// Analysed untouched, the form proposes the debit and the credit; the import stores the
// payments as expenses and the credit as income, to the cent.
TEST_F(ImportScreenTest, APortugueseExportAnalysedUntouchedStoresItsPaymentsAsExpenses) {
    std::ofstream(exports_ / "extrato.csv", std::ios::binary)
        << "Data Mov.;Data Valor;Descrição;Débito;Crédito;Saldo Contabilístico\n"
           "29-12-2026;29-12-2026;Compra Continente Lisboa;23,40;;1 210,60\n"
           "28-12-2026;28-12-2026;Comissão isenta;;;1 234,00\n"
           "27-12-2026;28-12-2026;Transferência recebida Ana Costa;;150,00;1 234,00\n"
           "23-12-2026;23-12-2026;Pagamento EDP Comercial;61,12;;1 084,00\n";
    const auto shown = [](const std::string& choice) { return step({"report_item", choice + "/box", "displayText"}); };
    const std::string script =
        first_user_and_accounts() + step({"click", "nav_settings"}) + step({"click", "settings_tab_3"}) +
        step({"wait", "import_accounts", "2"}) + step({"language", "pt"}) + step({"resize", "1280", "720"}) +
        choose_file("extrato.csv") + step({"wait", "import_file_name", "extrato.csv"}) + shown("amount_type_choice") +
        shown("label_column_choice") + shown("debit_column_choice") + shown("credit_column_choice") +
        step({"choose", "account_choice/box", "Compte courant (EUR)"}) + step({"click", "analyze_button"}) +
        step({"wait", "import_preview_state", "true"}) + step({"wait", "import_busy", "false"}) +
        step({"report", "import_summary_text"}) + step({"shot", shot("import-pt-debit-credit-light")}) +
        step({"click", "import_button"}) + step({"wait_item", "confirm_dialog/card"}) +
        step({"click", "confirm_dialog/confirm_button"}) + step({"wait", "import_history", "1"}) +
        step({"report", "import_file_message"});
    environment_.push_back("QUILLMOOR_E2E_SCRIPT=" + script);
    const int pid = start_driven();
    const auto lines = lines_of(pid);
    terminate(pid);

    std::vector<std::string> choices;
    for (const auto& line : lines) {
        if (line.fields.size() == 4 && line.fields[0] == "item" && line.fields[2] == "displayText")
            choices.push_back(line.fields[1] + " " + line.fields[3]);
    }
    EXPECT_EQ(choices,
              (std::vector<std::string>{"amount_type_choice/box Débito / Crédito", "label_column_choice/box Coluna 3",
                                        "debit_column_choice/box Coluna 4", "credit_column_choice/box Coluna 5"}));
    const auto summary = reported(lines, "import_summary_text");
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_TRUE(summary[0].starts_with("5 linhas · 3 válidas · 1 ignorada · 1 erro · Receitas 150,00")) << summary[0];
    EXPECT_NE(summary[0].find("Despesas 84,52"), std::string::npos) << summary[0];
    EXPECT_EQ(reported(lines, "import_file_message"),
              std::vector<std::string>{"3 operações importadas em Compte courant."});
    EXPECT_EQ(stored("SELECT t.transaction_date || ' ' || t.label || ' ' || e.amount_minor FROM transactions t JOIN "
                     "transaction_entries e ON e.transaction_id = t.id ORDER BY t.transaction_date"),
              (std::vector<std::string>{"2026-12-23 Pagamento EDP Comercial -6112",
                                        "2026-12-27 Transferência recebida Ana Costa 15000",
                                        "2026-12-29 Compra Continente Lisboa -2340"}));
}

// The CSV chooser under a user's double clicks: a folder opened by a double click, its second
// click given once the first has selected the folder (a quick answer), shows its files and
// chooses none, though a CSV now lies under the pointer; a double click on that CSV chooses it.
TEST_F(ImportScreenTest, ADoubleClickOpensAFolderAndNeverChoosesAFileOfTheNextListing) {
    fs::create_directories(exports_ / "archives");
    std::ofstream(exports_ / "archives" / "jamais-vu.csv", std::ios::binary) << kUs;
    const std::string folder_row = "csv_chooser/listing/*@name=archives";
    const std::string csv_row = "csv_chooser/listing/*@name=jamais-vu.csv";
    const std::string script =
        first_user_and_accounts() + step({"click", "nav_settings"}) + step({"click", "settings_tab_3"}) +
        step({"wait", "import_accounts", "2"}) + step({"click", "choose_button"}) +
        step({"wait", "csv_chooser_open", "true"}) + step({"wait_item", folder_row}) + step({"hover", folder_row}) +
        step({"geometry", folder_row}) + step({"double_click", folder_row, folder_row + ":selected"}) +
        step({"wait_item", csv_row}) + step({"geometry", csv_row}) + step({"report", "csv_chooser_open"}) +
        step({"report", "import_file_name"}) + step({"double_click", csv_row}) +
        step({"wait", "csv_chooser_open", "false"}) + step({"report", "import_file_name"});
    environment_.push_back("QUILLMOOR_E2E_SCRIPT=" + script);
    const int pid = start_driven();
    const auto lines = lines_of(pid);
    terminate(pid);

    // The second click of the folder's double click landed where the CSV row now is.
    std::vector<std::vector<std::string>> places;
    for (const auto& line : lines) {
        if (line.fields.size() == 6 && line.fields[0] == "geometry") places.push_back(line.fields);
    }
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(std::vector(places[0].begin() + 2, places[0].end()), std::vector(places[1].begin() + 2, places[1].end()));
    EXPECT_EQ(reported(lines, "csv_chooser_open"), std::vector<std::string>{"true"});
    EXPECT_EQ(reported(lines, "import_file_name"), (std::vector<std::string>{"", "jamais-vu.csv"}));
}

// After an analysis the preview is brought into view whole: its "Importer N transactions" at its
// foot stands inside the window at 1280 × 720 as at 1920 × 1080, in Portuguese too.
TEST_F(ImportScreenTest, AfterAnAnalysisTheImportButtonStandsWholeInTheWindow) {
    use_screen(1280, 720);
    std::string script = first_user_and_accounts();
    for (const auto& [width, height, language] :
         {std::tuple{"1280", "720", "fr"}, std::tuple{"1280", "720", "pt"}, std::tuple{"1920", "1080", "fr"}}) {
        const std::string at = std::string{width} + "x" + height + " " + language + " ";
        script += step({"resize", width, height}) + step({"language", language}) + step({"click", "nav_accounts"}) +
                  step({"wait", "accounts_busy", "false"}) + step({"click", "nav_settings"}) +
                  step({"click", "settings_tab_3"}) + step({"wait", "import_accounts", "2"}) +
                  choose_file("banque.csv") + step({"wait", "import_file_name", "banque.csv"}) +
                  step({"choose", "account_choice/box", "Compte courant (EUR)"}) + step({"click", "analyze_button"}) +
                  step({"wait", "import_preview_state", "true"}) + step({"wait", "import_busy", "false"}) +
                  step({"in_view", at + "import button", "import_button"}) +
                  step({"shot", shot("import-analysed-" + std::string{width} + "-" + language)});
    }
    environment_.push_back("QUILLMOOR_E2E_SCRIPT=" + script);
    const int pid = start_driven();
    const auto lines = lines_of(pid);
    terminate(pid);
    int judged = 0;
    for (const auto& line : lines) {
        if (!line.fields.empty() && line.fields[0] == "in_view") ++judged;
        if (line.fields.size() >= 3 && line.fields[0] == "unseen") {
            ADD_FAILURE() << line.fields[1] << ": " << line.fields[2];
        }
    }
    EXPECT_EQ(judged, 3);
}

// A file refused, then "Choisir un fichier" again: the chooser opens without that refusal (in
// red under its listing, and heard as the listing's and every entry's description), whether
// the analysis refused the file (its header alone) or the chooser did (empty, not in UTF-8);
// the refusal of a file chosen in this opening stands in it.
TEST_F(ImportScreenTest, TheChooserOpensWithoutTheRefusalOfAnEarlierChoice) {
    std::ofstream(exports_ / "entete.csv", std::ios::binary) << "Date;Libellé;Montant\n";
    std::ofstream(exports_ / "vide.csv", std::ios::binary) << "";
    std::ofstream(exports_ / "latin1.csv", std::ios::binary) << "Date;Libell\xE9;Montant\n05/03/2024;Caf\xE9;-1,00\n";
    const auto reopened = [this](const std::string& name) {
        return step({"click", "choose_button"}) + step({"wait", "csv_chooser_open", "true"}) +
               step({"wait_item", "csv_chooser/listing/*@name=banque.csv"}) +
               step({"click", "csv_chooser/listing/*@name=banque.csv"}) + step({"report", "import_status_text"}) +
               step({"report_item", "csv_chooser/status_view", "active"}) +
               step({"report_item", "csv_chooser/listing", "refusal"}) + step({"shot", shot("chooser-after-" + name)}) +
               step({"key", "Escape"}) + step({"wait", "csv_chooser_open", "false"});
    };
    const auto refused_in_chooser = [](const std::string& name) {
        return step({"click", "choose_button"}) + step({"wait", "csv_chooser_open", "true"}) +
               step({"wait_item", "csv_chooser/listing/*@name=" + name}) +
               step({"click", "csv_chooser/listing/*@name=" + name}) +
               step({"click", "csv_chooser/open_button/open_action"}) +
               step({"wait_item", "csv_chooser/status_view", "active", "true"}) +
               step({"report_item", "csv_chooser/listing", "refusal"}) + step({"key", "Escape"}) +
               step({"wait", "csv_chooser_open", "false"});
    };
    const std::string script =
        first_user_and_accounts() + step({"language", "es"}) + step({"click", "nav_settings"}) +
        step({"click", "settings_tab_3"}) + step({"wait", "import_accounts", "2"}) + choose_file("entete.csv") +
        step({"wait", "import_file_name", "entete.csv"}) +
        step({"choose", "account_choice/box", "Compte courant (EUR)"}) + step({"click", "analyze_button"}) +
        step({"wait", "import_busy", "false"}) + step({"wait_not", "import_status_text", ""}) + reopened("header") +
        refused_in_chooser("vide.csv") + reopened("empty") + refused_in_chooser("latin1.csv") + reopened("encoding");
    environment_.push_back("QUILLMOOR_E2E_SCRIPT=" + script);
    const int pid = start_driven();
    const auto lines = lines_of(pid);
    terminate(pid);

    std::vector<std::string> active;
    std::vector<std::string> refusals;
    for (const auto& line : lines) {
        if (line.fields.size() != 4 || line.fields[0] != "item") continue;
        if (line.fields[1] == "csv_chooser/status_view" && line.fields[2] == "active") active.push_back(line.fields[3]);
        if (line.fields[1] == "csv_chooser/listing" && line.fields[2] == "refusal") refusals.push_back(line.fields[3]);
    }
    // Each earlier refusal still stood in the window when the chooser opened again.
    const auto standing = reported(lines, "import_status_text");
    ASSERT_EQ(standing.size(), 3u);
    for (const std::string& text : standing) EXPECT_NE(text, "");
    EXPECT_EQ(active, (std::vector<std::string>{"false", "false", "false"})) << "a refusal of an earlier choice shows";
    // Refused in the chooser: heard there; opened again: heard nowhere in it.
    ASSERT_EQ(refusals.size(), 5u);
    EXPECT_EQ(refusals[1], "El archivo está vacío.");
    EXPECT_NE(refusals[3], "");
    for (const std::size_t i : {0U, 2U, 4U}) {
        EXPECT_EQ(refusals[i], "") << "an entry would be heard with the refusal of an earlier choice, at " << i;
    }
}

// A category added in the settings and a rule on it, which the next import then gives to
// the row it matches; then another category added, renamed and deleted through its row's
// actions in the list of every category (the built-in ones included).
TEST_F(ImportScreenTest, ACategoryAndARuleMadeInTheSettingsCategoriseTheNextImport) {
    const std::string add_category =
        step({"click", "add_category_button"}) + step({"wait", "category_editor_open", "true"});
    const std::string save = step({"click", "editor_loader/save_button"}) +
                             step({"wait", "category_editor_open", "false"}) +
                             step({"wait", "categories_busy", "false"});
    const auto row = [](const std::string& name) { return "list_loader/*@name=" + name; };
    const std::string script =
        first_user_and_accounts() + step({"click", "nav_settings"}) + step({"click", "settings_tab_2"}) +
        step({"wait_item", "list_loader/card"}) + add_category +
        step({"type", "editor_loader/name_field", "Jardin partagé"}) + step({"shot", shot("category-editor-light")}) +
        step({"geometry", "editor_loader/card"}) + save + step({"wait_item", row("Jardin partagé")}) +
        step({"shot", shot("categories-light")}) +
        // The rule.
        step({"click", "tab_rules"}) + step({"wait_item", "rules_loader/card"}) +
        step({"type", "pattern_field", "boulangerie"}) +
        step({"choose", "category_picker", "Dépense · Jardin partagé"}) + step({"click", "add_rule_button"}) +
        step({"wait", "category_rules", "1"}) + step({"wait", "categories_busy", "false"}) +
        step({"shot", shot("rules-light")}) + step({"geometry", "rules_loader/card"}) +
        // The next import.
        step({"click", "settings_tab_3"}) + step({"wait", "import_accounts", "2"}) + choose_file("banque.csv") +
        step({"choose", "account_choice/box", "Compte courant (EUR)"}) + step({"click", "analyze_button"}) +
        step({"wait", "import_preview_state", "true"}) + step({"wait", "import_busy", "false"}) +
        step({"click", "import_button"}) + step({"wait_item", "confirm_dialog/card"}) +
        step({"click", "confirm_dialog/confirm_button"}) + step({"wait", "import_history", "1"}) +
        // Another category, renamed and deleted from its row. Each picture also lets the page
        // lay out the reloaded list before the row's action is pressed.
        step({"click", "settings_tab_2"}) + step({"click", "tab_all"}) + step({"wait_item", "list_loader/card"}) +
        add_category + step({"type", "editor_loader/name_field", "Atelier poterie"}) + save +
        step({"wait_item", row("Atelier poterie")}) + step({"shot", shot("category-added-light")}) +
        step({"click", row("Atelier poterie") + "/group_header/edit_action"}) +
        step({"wait", "category_editor_open", "true"}) + step({"wait_item", "editor_loader/title"}) +
        step({"report_item", "editor_loader/title", "text"}) +
        step({"type", "editor_loader/name_field", "Atelier céramique"}) + save +
        step({"wait_item", row("Atelier céramique")}) + step({"shot", shot("category-renamed-light")}) +
        step({"click", row("Atelier céramique") + "/group_header/delete_action"}) +
        step({"wait", "category_delete_open", "true"}) + step({"wait_item", "delete_loader/card"}) +
        step({"shot", shot("category-delete-light")}) + step({"geometry", "delete_loader/card"}) +
        step({"click", "delete_loader/delete_button"}) + step({"wait", "category_delete_open", "false"}) +
        step({"wait", "categories_busy", "false"}) + step({"gone", row("Atelier céramique")});
    environment_.push_back("QUILLMOOR_E2E_SCRIPT=" + script);
    const int pid = start_driven();
    const auto lines = lines_of(pid);
    terminate(pid);

    EXPECT_EQ(stored("SELECT name || ' ' || kind FROM categories WHERE name IN ('Jardin partagé', 'Atelier poterie', "
                     "'Atelier céramique')"),
              std::vector<std::string>{"Jardin partagé expense"});
    EXPECT_EQ(
        stored("SELECT r.pattern || ' ' || c.name FROM category_rules r JOIN categories c ON c.id = r.category_id"),
        std::vector<std::string>{"BOULANGERIE Jardin partagé"});
    EXPECT_EQ(stored("SELECT t.label || ' ' || coalesce(c.name, '-') FROM transactions t JOIN transaction_entries e "
                     "ON e.transaction_id = t.id LEFT JOIN transaction_splits s ON s.transaction_entry_id = e.id "
                     "LEFT JOIN categories c ON c.id = s.category_id ORDER BY t.label"),
              (std::vector<std::string>{"CB BOULANGERIE Jardin partagé", "VIREMENT SALAIRE -"}));
    // Both are the light settings page: the list's card, or the panel beside it, ends
    // 24 px from the window's right edge, on the page's background.
    for (const char* picture_name : {"category-added-light", "category-renamed-light"}) {
        const QImage shown = picture(shot(picture_name));
        EXPECT_TRUE(near_colour(shown.pixelColor(shown.width() - 30, shown.height() - 200),
                                theme_colour(&ThemeTable::surface, 0)))
            << picture_name;
        EXPECT_TRUE(near_colour(shown.pixelColor(shown.width() - 10, shown.height() - 200),
                                theme_colour(&ThemeTable::background, 0)))
            << picture_name;
    }
    // The row's edit action opened the main category it heads.
    const auto titles = std::ranges::find_if(lines, [](const ReportLine& line) {
        return line.fields.size() == 4 && line.fields[0] == "item" && line.fields[1] == "editor_loader/title";
    });
    ASSERT_NE(titles, lines.end());
    EXPECT_EQ(titles->fields[3], "Modifier la catégorie");

    const QImage panel = picture(shot("category-editor-light"));
    const QRect card = geometry_of(lines, "editor_loader/card");
    EXPECT_EQ(card.width(), 340);
    EXPECT_TRUE(
        near_colour(panel.pixelColor(card.center().x(), card.bottom() - 60), theme_colour(&ThemeTable::surface, 0)));
    const QImage rules = picture(shot("rules-light"));
    const QRect rules_card = geometry_of(lines, "rules_loader/card");
    EXPECT_TRUE(near_colour(rules.pixelColor(rules_card.center().x(), rules_card.bottom() - 6),
                            theme_colour(&ThemeTable::surface, 0)));
    EXPECT_TRUE(near_colour(rules.pixelColor(rules_card.right() + 8, rules_card.center().y()),
                            theme_colour(&ThemeTable::background, 0)));
    // The delete question: a surface card with the danger-styled Delete button at its bottom.
    const QImage question = picture(shot("category-delete-light"));
    const QRect delete_card = geometry_of(lines, "delete_loader/card");
    EXPECT_EQ(delete_card.width(), 340);
    EXPECT_TRUE(near_colour(question.pixelColor(delete_card.center().x(), delete_card.y() + 8),
                            theme_colour(&ThemeTable::surface, 0)));
    // The pointer may rest there since the editor's Save, in the same place.
    const QRect delete_button(delete_card.center().x(), delete_card.bottom() - 50, 150, 34);
    EXPECT_TRUE(area_has_colour(question, delete_button, theme_colour(&ThemeTable::button_danger_fill, 0)))
        << "the Delete button has the danger style, at the card's bottom";
    EXPECT_FALSE(area_has_colour(question, delete_button, theme_colour(&ThemeTable::button_primary, 0)) ||
                 area_has_colour(question, delete_button, theme_colour(&ThemeTable::button_primary_hovered, 0)))
        << "a deletion is no primary action";
}

// The import form's refusals, each brought by a press of the mouse, are heard where the
// keyboard then is: a refused column choice or account tells its refusal as its description and
// takes the keyboard; a refusal of no field of its own (a file of no line, an analysis
// refused beside its button) is an alert, told as the description of the control that mends it
// ("Choisir un fichier", "Analyser le fichier"), which takes the keyboard. Every field of the
// form's list has a row here or a reason why no input reaches it. In the five languages at
// 1280 × 720 and at display scale 1.5, read through the accessible interfaces the platform's
// bus serves.
struct HeardImportRefusal {
    std::string_view field;
    std::string name;
    // What makes the form wrong, and the press of the mouse it refuses.
    std::string wrong;
    std::string press;
    // The control the refusal stands under or beside, and the one that mends it and takes the
    // keyboard: the same for a field of its own.
    std::string refused;
    std::string mending;
    std::string mend;
};

// A file that reads, whose columns are a date, a label, a signed amount, a debit, a credit and
// a category.
constexpr const char* kAllColumns =
    "Date;Libellé;Montant;Débit;Crédit;Catégorie\n"
    "05/03/2024;CB BOULANGERIE;-12,50;12,50;;Alimentation\n"
    "06/03/2024;VIREMENT SALAIRE;2345,67;;2345,67;Salaire\n";

struct ImportRefusalsHeardTest : ImportScreenTest, ::testing::WithParamInterface<RefusalScreen> {
    static std::string analysis() { return step({"click", "analyze_button"}) + step({"wait", "import_busy", "false"}); }
    static std::string import_tab() {
        return step({"click", "nav_settings"}) + step({"click", "settings_tab_3"}) +
               step({"wait_item", "import_card/card"});
    }
    static std::string file_with_account() {
        return choose_file("colonnes.csv") + step({"wait", "import_file_name", "colonnes.csv"}) +
               step({"choose", "account_choice/box", "Courant (EUR)"});
    }
    static std::vector<HeardImportRefusal> rows() {
        const std::string debit_and_credit =
            step({"choose", "amount_type_choice/box", "#1"}) + step({"wait_item", "debit_column_choice/box"}) +
            step({"choose", "debit_column_choice/box", "#3"}) + step({"choose", "credit_column_choice/box", "#4"});
        const auto column = [&](std::string_view field, std::string name, const std::string& box, std::string wrong,
                                std::string mend) {
            return HeardImportRefusal{.field = field,
                                      .name = std::move(name),
                                      .wrong = std::move(wrong),
                                      .press = analysis(),
                                      .refused = box,
                                      .mending = box,
                                      .mend = std::move(mend)};
        };
        return {
            // The household has no account yet: the analysis is refused under the account's
            // choice; an account made on the Accounts page mends it.
            {.field = "account",
             .name = "no account to import into",
             .wrong = choose_file("colonnes.csv") + step({"wait", "import_file_name", "colonnes.csv"}),
             .press = analysis(),
             .refused = "account_choice/box",
             .mending = "account_choice/box",
             .mend = first_account_steps() + import_tab() + file_with_account()},
            column("label", "label on the date column", "label_column_choice/box",
                   step({"choose", "label_column_choice/box", "#0"}),
                   step({"choose", "label_column_choice/box", "#1"})),
            column("amount", "amount on the date column", "amount_column_choice/box",
                   step({"choose", "amount_column_choice/box", "#0"}),
                   step({"choose", "amount_column_choice/box", "#2"})),
            column("category", "category on the label column", "category_column_choice/box",
                   step({"choose", "category_column_choice/box", "#2"}),
                   step({"choose", "category_column_choice/box", "#0"})),
            column("debit", "debit on the label column", "debit_column_choice/box",
                   debit_and_credit + step({"choose", "debit_column_choice/box", "#1"}),
                   step({"choose", "debit_column_choice/box", "#3"})),
            column(
                "credit", "debit and credit on one column", "credit_column_choice/box",
                step({"choose", "credit_column_choice/box", "#3"}),
                step({"choose", "credit_column_choice/box", "#4"}) + step({"choose", "amount_type_choice/box", "#0"})),
            // The file imported, then chosen again for the same account: the analysis is
            // refused beside its button; another file is a new form.
            {.field = "none",
             .name = "a file imported before",
             .wrong = analysis() + step({"wait", "import_preview_state", "true"}) + step({"click", "import_button"}) +
                      step({"wait", "import_history", "1"}) + step({"wait", "import_busy", "false"}) +
                      file_with_account(),
             .press = analysis(),
             .refused = "analyze_button",
             .mending = "analyze_button",
             .mend = choose_file("banque.csv") + step({"wait", "import_file_name", "banque.csv"})},
            // A file of its header alone: the analysis refuses it under the file's name, and
            // "Choisir un fichier" chooses another. (A file the chooser cannot read is refused
            // in the chooser, beside its entry, and never reaches the form.)
            {.field = "file",
             .name = "a file of its header alone",
             .wrong = choose_file("entete.csv") + step({"wait", "import_file_name", "entete.csv"}) +
                      step({"choose", "account_choice/box", "Courant (EUR)"}),
             .press = analysis(),
             .refused = "import_card/file_name",
             .mending = "choose_button",
             .mend = file_with_account()},
        };
    }
    // The fields of the list no input brings a refusal to, and why.
    static std::map<std::string_view, std::string_view> unreached() {
        return {
            {"date", "the date comes first of the mapping's roles: a column it shares is refused under the later role"},
            {"import_action", "a write of the import that failed: no input brings it"}};
    }
};

TEST_P(ImportRefusalsHeardTest, EachRefusalAPressBringsIsHeardAtTheControlThatMendsIt) {
    const RefusalScreen screen = GetParam();
    std::ofstream(exports_ / "colonnes.csv", std::ios::binary) << kAllColumns;
    std::ofstream(exports_ / "entete.csv", std::ios::binary) << "Date;Libellé;Montant\n";
    // Every field of the form's list has a row, or a reason why none can have one.
    const std::vector<HeardImportRefusal> table = rows();
    for (const std::string_view field : {QUILLMOOR_IMPORT_REFUSED_FIELDS(QUILLMOOR_NAME_OF)}) {
        const bool has_row = std::ranges::any_of(table, [&](const auto& row) { return row.field == field; });
        EXPECT_NE(has_row, unreached().contains(field)) << field << ": a row, or a reason why no input reaches it";
    }
    std::string script = first_user_steps() + step({"language", screen.language}) +
                         step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) + import_tab() +
                         step({"wait", "import_accounts", "0"});
    // Each press is made with the keyboard in another field of the form, where the user last
    // typed or chose.
    for (const HeardImportRefusal& row : table) {
        const bool own_field = row.refused == row.mending;
        script += row.wrong + step({"away", "import_card", row.refused}) + row.press +
                  (own_field ? step({"heard", row.name, "import_card", row.refused})
                             : step({"heard_alone", row.name, "import_card", row.refused, row.mending})) +
                  step({"keyboard_on", row.name, row.mending}) + row.mend;
    }
    const std::vector<ReportLine> lines =
        run_script(script, {std::string("QT_SCALE_FACTOR=") + screen.scale, "USERPROFILE=" + exports_.string()});
    std::map<std::string, std::string> faults;
    std::map<std::string, int> judged;
    bool done = false;
    for (const auto& line : lines) {
        const auto& fields = line.fields;
        if (fields.empty()) continue;
        if (fields[0] == "script-done") done = true;
        if (fields.size() >= 2 && (fields[0] == "heard" || fields[0] == "heard_alone" || fields[0] == "keyboard_on"))
            ++judged[fields[1]];
        if (fields.size() >= 3 && (fields[0] == "misplaced" || fields[0] == "astray"))
            faults[fields[1]] += fields[2] + "\n";
    }
    EXPECT_TRUE(done);
    for (const HeardImportRefusal& row : table) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(judged[row.name], 2) << "the refusal and the keyboard judged";
        EXPECT_EQ(faults[row.name], "");
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ImportRefusalsHeardTest, ::testing::ValuesIn(refusal_screens_on_the_least_screen()),
                         language_and_screen);

}  // namespace
}  // namespace quillmoor::app
