// The labels the program composes itself, on screens the every-screen walk does not reach:
// a scheduled transfer, a mortgage's linked payment, an account's opening in the calendar
// and a CSV file without a header row in the import form. The household is made in French,
// then the language changes while the import form is open: every one of these screens
// shows them in the new language, and none shows a French text the catalogues translate;
// the loans card names the loan's state as the management table does, and the rule editor
// words the mortgage's payment as the rules table.
#include <gtest/gtest.h>

#include <QtCore/QDate>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
namespace fs = std::filesystem;

std::string new_account(const std::string& name) {
    return step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
           step({"type", "editor_panel/name_field", name}) +
           step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
           step({"type", "editor_panel/opening_field", "1000,00"}) + step({"click", "editor_panel/save_button"}) +
           step({"wait", "account_editor_mode", "false"});
}

// Two accounts, a monthly transfer between them, a mortgage paid from the first and a
// headerless CSV file analysed in the import form, all in French.
std::string household_steps() {
    const auto field_text = [](const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")).toStdString(); };
    const QDate today = QDate::currentDate();
    const QDate first_payment(today.year(), today.month(), 1);
    return first_user_steps() + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
           new_account("Courant") + step({"wait", "accounts", "1"}) + new_account("Livret") +
           step({"wait", "accounts", "2"}) +
           // A monthly transfer to the savings account.
           step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
           step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
           step({"choose", "rule_editor/editor_kind", "Virement"}) +
           step({"type", "rule_editor/editor_label", "Épargne"}) + step({"type", "rule_editor/editor_amount", "100"}) +
           step({"click", "rule_editor/editor_save"}) + step({"wait", "rule_editor_mode", "false"}) +
           step({"wait", "recurring_rules", "1"}) +
           // A mortgage in the detailed loan form, which makes its linked payment.
           step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
           step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
           new_mortgage_steps({.name = "Maison",
                               .principal = "120000",
                               .start_date = field_text(first_payment.addMonths(-1)),
                               .months = "240",
                               .rate = "3,6",
                               .first_installment = field_text(first_payment),
                               .payment_day = "1"}) +
           // The headerless file, read and analysed.
           step({"click", "nav_settings"}) + step({"click", "settings_tab_3"}) +
           step({"wait", "import_accounts", "2"}) + step({"click", "choose_button"}) +
           step({"wait", "csv_chooser_open", "true"}) + step({"wait_item", "csv_chooser/listing/*@name=releve.csv"}) +
           step({"click", "csv_chooser/listing/*@name=releve.csv"}) +
           step({"click", "csv_chooser/open_button/open_action"}) + step({"wait", "csv_chooser_open", "false"}) +
           step({"choose", "account_choice/box", "Courant (EUR)"}) + step({"click", "analyze_button"}) +
           step({"wait", "import_busy", "false"}) + step({"wait", "import_preview_state", "true"});
}

struct Language {
    const char* code;
    const char* transfer;   // the transfer rule's label
    const char* mortgage;   // the mortgage payment's label
    const char* column;     // the first column's name
    const char* no_column;  // the optional columns' "none"
    const char* uncategorised;
    const char* overdue;  // the state of a loan whose installment is past due
    const char* active;   // and of one whose installments are paid up to today
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.code; }

class ComposedLabelsTest : public EndToEndTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        make_known_data_file();
        exports_ = root() / "exports";
        fs::create_directories(exports_);
        std::ofstream(exports_ / "releve.csv", std::ios::binary) << "05/12/2026;CB BOULANGERIE;-12,50\n"
                                                                    "06/12/2026;PHARMACIE;-8,20\n";
    }
    fs::path exports_;
};

TEST_P(ComposedLabelsTest, AreShownInTheNewLanguage) {
    const Language& language = GetParam();
    const std::string shots = screenshot_folder(std::string("composed-labels/") + language.code);
    const std::string transfer = std::string("rules_list/*@cells[0]=") + language.transfer;
    const std::string mortgage = std::string("rules_list/*@cells[0]=") + language.mortgage;
    // The first installment falls on the first of the month: past due on every later day.
    const std::string loan_state = QDate::currentDate().day() > 1 ? language.overdue : language.active;
    std::string script =
        household_steps() + step({"resize", "1280", "720"}) + step({"language", language.code}) +
        // The names typed above are French on purpose.
        step({"own_texts", "Ann", "Courant", "Livret", "Épargne", "Maison", "CB BOULANGERIE", "PHARMACIE"}) +
        // The open import form follows the change.
        step({"wait_item", "category_column_choice/box", "displayText", language.no_column}) +
        step({"wait_item", "date_column_choice/box", "displayText", language.column}) +
        // The preview is analysed again in the language.
        step({"wait_item", "preview_table/category_cell", "text", language.uncategorised}) +
        step({"wait", "import_busy", "false"}) +
        // The categories and the automatic rules' picker, on the same visit of the page: the
        // section scrolled back to its top (the analysis brought its preview into view), as a
        // user does to reach the tabs again.
        step({"wheel_to", "tabs", "settings_page", "settings_tab_2"}) + step({"click", "settings_tab_2"}) +
        step({"wait_item", "list_loader/card"}) + step({"click", "tab_rules"}) +
        step({"wait_item", "rules_loader/card"}) + step({"wait", "categories_busy", "false"}) + step({"fit", "rules"}) +
        step({"shot", shots + "/rules.png"}) + step({"click", "tab_all"}) + step({"wait_item", "list_loader/card"});
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const auto seen = [&](const std::string& what) {
            return step({"fit", size + " " + what}) + step({"shot", shots + "/" + size + "-" + what + ".png"});
        };
        script += step({"resize", std::to_string(width), std::to_string(height)}) + step({"click", "nav_settings"}) +
                  step({"click", "settings_tab_3"}) +
                  step({"wait_item", "preview_table/category_cell", "text", language.uncategorised}) + seen("import") +
                  step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
                  step({"wait", "forecast_busy", "false"}) + step({"wait_item", transfer}) +
                  step({"wait_item", mortgage}) + seen("scheduled") + step({"hover", "forecast_table"}) +
                  step({"shot", shots + "/" + size + "-forecast.png"}) + step({"click", "calendar_tab"}) +
                  step({"wait", "calendar_busy", "false"}) + seen("calendar") + step({"click", "list_tab"}) +
                  step({"click", "nav_dashboard"}) + step({"wait", "dashboard_busy", "false"}) + seen("dashboard") +
                  step({"hover", "upcoming_card"}) + step({"shot", shots + "/" + size + "-dashboard-upcoming.png"}) +
                  // The loan's first installment is past due: the overview's loans card says so
                  // as the management table does.
                  step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
                  step({"click", "net_worth_page/overview_tab"}) + step({"wait", "net_worth_tab_index", "0"}) +
                  step({"wait_item", std::string("list_card_loans/*@text=Maison · ") + loan_state}) +
                  step({"show_top", "list_card_loans"}) + seen("net-worth");
    }
    // The loan's payment reads in the rule's editor as in the rules table.
    script += step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
              step({"click", mortgage + "/edit_action"}) + step({"wait", "rule_editor_mode", "true"}) +
              step({"report_item", "rule_editor/editor_label", "text"});
    const auto lines = run_script(script, {"USERPROFILE=" + exports_.string()});

    std::string french;
    int checked = 0;
    for (const auto& line : lines) {
        if (line.fields.size() >= 3 && line.fields[0] == "french")
            french += line.fields[1] + ": " + line.fields[2] + "\n";
        if (!line.fields.empty() && line.fields[0] == "fit") ++checked;
    }
    EXPECT_EQ(checked, 11);
    EXPECT_EQ(reported(lines, "rule_editor/editor_label.text"), language.mortgage);
    EXPECT_TRUE(french.empty()) << "texts in French:\n" << french;
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, ComposedLabelsTest,
                         ::testing::Values(Language{"de", "Überweisung · Épargne", "Immobilienkredit · Maison",
                                                    "Spalte 1", "Keine", "Nicht kategorisiert", "Überfällig", "Aktiv"},
                                           Language{"en", "Transfer · Épargne", "Mortgage · Maison", "Column 1", "None",
                                                    "Uncategorized", "Overdue", "Active"},
                                           Language{"es", "Transferencia · Épargne", "Hipoteca · Maison", "Columna 1",
                                                    "Ninguna", "Sin categoría", "Vencida", "Activa"},
                                           Language{"pt", "Transferência · Épargne", "Crédito à habitação · Maison",
                                                    "Coluna 1", "Nenhuma", "Sem categoria", "Em atraso", "Ativa"}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace quillmoor::app
