// Every screen of the real program shows its texts whole: a household made through the
// screens with long names and large amounts, then each page in turn with its editors,
// panels and dialogs open, in one language per case, at the three window sizes a user
// meets most. A text the user cannot read whole (text_fit.hpp: wider or taller than its box,
// elided, shrunk below a readable size, past its control's edge, cut at its left or right by
// a scrolling table or anything else that clips), a text drawn smaller than its kind (shrunk
// far below its size, or smaller than the rest of its column or row of cards) and a list
// cutting a row in half above free room fail the case, with where it was and what it read;
// nothing is tolerated. A screen that adds a text or an editor adds its state here.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include <QtCore/QString>
#include <vector>

#include "controllers/net_worth_controller/loan_editor_view.hpp"
#include "controllers/recurring_controller/recurring_view.hpp"
#include "controllers/statistics_controller/statistics_view.hpp"
#include "e2e/end_to_end_support.hpp"
#include "platform/local_time.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using controllers::net_worth_controller::LoanEditorView;
using controllers::recurring_controller::RecurringView;
using controllers::statistics_controller::StatisticsView;

// Sixty characters, as long as a user's label may be; each starts with its own word so a
// step can find it.
std::string sixty(const std::string& start) {
    const QString text =
        QString::fromStdString(start + " de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-Provence").left(60);
    return text.trimmed().toStdString();
}

const std::string kAccount = sixty("Compte");
const std::string kSavings = sixty("Livret");
const std::string kGroup = sixty("Dépenses");
const std::string kCategory = sixty("Abonnement");
const std::string kLabel = sixty("Virement");
const std::string kRule = sixty("Loyer");
const std::string kAsset = sixty("Maison");
const std::string kLoan = sixty("Voiture");
const std::string kMortgage = sixty("Prêt");
const std::string kIncome = sixty("Honoraires");
const std::string kSplit = sixty("Courses");

std::string typed(const domain::CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", date.day(), date.month(), date.year());
    return text;
}

std::string today_typed() { return typed(platform::local_today()); }

// The first of this month, when the mortgage's first payment falls due.
domain::CalendarDate first_of_this_month() {
    const domain::CalendarDate today = platform::local_today();
    return *domain::CalendarDate::from_ymd(today.year(), today.month(), 1);
}

// Picks an entry of a category field's list.
std::string pick_category(const std::string& field, const std::string& label) {
    return step({"click", field + "/field_button"}) + step({"wait_item", "scroller"}) +
           step({"click", "scroller/*@text=" + label}) + step({"gone", "scroller"});
}

// An income of `amount` in `category`, typed in the transaction editor.
std::string income_steps(const std::string& category, const std::string& amount) {
    return step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
           step({"choose", "editor_panel/account_field", kAccount}) +
           step({"type", "editor_panel/date_field/line_edit", today_typed()}) +
           step({"choose", "editor_panel/type_field", "Revenu"}) + step({"type", "editor_panel/amount_field", amount}) +
           step({"type", "editor_panel/label_field", "Revenu " + category}) +
           pick_category("editor_panel/category_field", category) +
           step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions_state", "false"});
}

// A mortgage in the detailed loan form, paid from the first account from the first of this
// month: its linked scheduled payment is due. It comes after the car loan, the editor still
// on that kind.
std::string mortgage_steps() {
    return new_mortgage_steps({.name = kMortgage,
                               .principal = "342000",
                               .start_date = typed(*first_of_this_month().add_months(-1)),
                               .months = "240",
                               .rate = "3,6",
                               .first_installment = typed(first_of_this_month()),
                               .payment_day = "1",
                               .choose_kind = true,
                               .liabilities = "2"});
}

// The household, made on the program's own screens in French; `before_plans` runs once its
// accounts and operations are made, before its first budget line and payment plan.
std::string household_steps(const std::string& before_plans = {}) {
    return first_user_steps(sixty("Anne-Sophie")) +
           // A main category and a subcategory with long names.
           step({"click", "nav_settings"}) + step({"click", "settings_tab_2"}) +
           step({"wait_item", "list_loader/card"}) + step({"click", "add_category_button"}) +
           step({"wait", "category_editor_open", "true"}) + step({"type", "editor_loader/name_field", kGroup}) +
           step({"click", "editor_loader/save_button"}) + step({"wait", "category_editor_open", "false"}) +
           step({"wait", "categories_busy", "false"}) + step({"click", "add_subcategory_button"}) +
           step({"wait", "category_editor_open", "true"}) +
           step({"choose", "editor_loader/parent_choice/box", kGroup + " · Dépense"}) +
           step({"type", "editor_loader/name_field", kCategory}) + step({"click", "editor_loader/save_button"}) +
           step({"wait", "category_editor_open", "false"}) + step({"wait", "categories_busy", "false"}) +
           // An income category with a long name, for the analysis' income donut.
           step({"click", "add_category_button"}) + step({"wait", "category_editor_open", "true"}) +
           step({"choose", "editor_loader/kind_choice/box", "Revenu"}) +
           step({"type", "editor_loader/name_field", kIncome}) + step({"click", "editor_loader/save_button"}) +
           step({"wait", "category_editor_open", "false"}) + step({"wait", "categories_busy", "false"}) +
           // Two accounts, one in another currency with a large negative opening.
           step({"click", "nav_accounts"}) + step({"wait", "accounts_state", "false"}) +
           step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
           step({"type", "editor_panel/name_field", kAccount}) +
           step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
           step({"type", "editor_panel/opening_field", "1234567890,12"}) + step({"click", "editor_panel/save_button"}) +
           step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "1"}) +
           step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
           step({"type", "editor_panel/name_field", kSavings}) +
           step({"choose", "editor_panel/currency_choice", "CHF"}) +
           step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
           step({"type", "editor_panel/opening_field", "-987654321,98"}) + step({"click", "editor_panel/save_button"}) +
           step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "2"}) +
           step({"wait", "accounts_state", "false"}) +
           // A large expense in the long category.
           step({"click", "nav_transactions"}) + step({"wait", "transactions_state", "false"}) +
           step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
           step({"choose", "editor_panel/account_field", kAccount}) +
           step({"type", "editor_panel/date_field/line_edit", today_typed()}) +
           step({"type", "editor_panel/amount_field", "1234567890,12"}) +
           step({"type", "editor_panel/label_field", kLabel}) +
           step({"click", "editor_panel/category_field/field_button"}) + step({"wait_item", "scroller"}) +
           step({"click", "scroller/*@text=" + kCategory}) + step({"gone", "scroller"}) +
           step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions_state", "false"}) +
           // A large expense split between the long category and another.
           step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
           step({"choose", "editor_panel/account_field", kAccount}) +
           step({"type", "editor_panel/date_field/line_edit", today_typed()}) +
           step({"type", "editor_panel/amount_field", "1234567890,12"}) +
           step({"type", "editor_panel/label_field", kSplit}) + step({"click", "editor_panel/add_split_button"}) +
           step({"wait_item", "editor_panel/split_row_0"}) + step({"click", "editor_panel/add_split_button"}) +
           step({"wait_item", "editor_panel/split_row_1"}) +
           pick_category("editor_panel/split_row_0/split_category", kCategory) +
           step({"type", "editor_panel/split_row_0/split_amount", "1234567000,00"}) +
           pick_category("editor_panel/split_row_1/split_category", "Chaussures") +
           step({"type", "editor_panel/split_row_1/split_amount", "890,12"}) +
           step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions_state", "false"}) +
           // Two incomes, one in the long income category.
           income_steps(kIncome, "98765432,10") + income_steps("Pensions", "1234567,89") + before_plans +
           // A budget line on the long group.
           step({"click", "nav_budgets"}) + step({"wait", "budgets_state", "false"}) +
           step({"click", "budgets_page/empty_state/action"}) + step({"wait", "budget_line_dialog_open", "true"}) +
           step({"choose", "line_editor/category_choice", kGroup}) +
           step({"type", "line_editor/amount_field", "123456789"}) + step({"click", "line_editor/save_button"}) +
           step({"wait", "budget_line_dialog_open", "false"}) + step({"wait", "budgets_state", "false"}) +
           // A large monthly payment.
           step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_state", "false"}) +
           step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
           step({"type", "rule_editor/editor_label", kRule}) +
           step({"type", "rule_editor/editor_amount", "1234567890,12"}) + step({"click", "rule_editor/editor_save"}) +
           step({"wait", "rule_editor_mode", "false"}) + step({"wait", "recurring_rules", "1"}) +
           step({"wait", "recurring_state", "false"}) +
           // An asset and a loan.
           step({"click", "nav_net_worth"}) + step({"wait", "net_worth_state", "false"}) +
           step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
           step({"click", "net_worth_page/add_asset"}) + step({"wait", "net_worth_editor_mode", "1"}) +
           step({"type", "net_worth_editor/asset_name_field", kAsset}) +
           step({"type", "net_worth_editor/asset_valuation_date_field", "01/01/2024"}) +
           step({"type", "net_worth_editor/asset_value_field", "1234567890"}) +
           step({"click", "net_worth_editor/asset_owner_0"}) + step({"click", "net_worth_editor/editor_action"}) +
           step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_assets", "1"}) +
           step({"click", "net_worth_page/add_liability"}) + step({"wait", "net_worth_editor_mode", "3"}) +
           step({"choose", "net_worth_editor/liability_kind_row/field", "#1"}) +
           step({"wait", "liability_form_kind_index", "1"}) +
           step({"type", "net_worth_editor/liability_name_row/field", kLoan}) +
           step({"type", "net_worth_editor/initial_amount_row/field", "987654321"}) +
           step({"click", "net_worth_editor/liability_owner_0"}) + step({"click", "net_worth_editor/editor_action"}) +
           step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_liabilities", "1"}) +
           step({"wait", "net_worth_state", "false"}) + mortgage_steps();
}

// The names typed by the household's steps: French on purpose, so the search for French
// texts leaves them out.
std::string own_texts() {
    return step({"own_texts", sixty("Anne-Sophie"), kAccount, kSavings, kGroup, kCategory, kLabel, kRule, kAsset, kLoan,
                 kMortgage, kIncome, kSplit, "Revenu " + kIncome, "Revenu Pensions", sixty("Prélèvement"),
                 sixty("Remboursement"), sixty("Cotisation")});
}

// A bank export with long labels, a long category, an amount of a billion and a refused
// row, whose dates never tell the day from the month: the analysis guesses their order
// and says so beside the date format; five rows, more than a short window shows at once.
std::string bank_export() {
    return "DATE;LIBELLÉ;MONTANT;CATÉGORIE\n05/03/2026;" + sixty("Prélèvement") + ";-1 234 567 890,12;" + kCategory +
           "\n06/03/2026;" + sixty("Remboursement") + ";98 765 432,10;\n00/03/2026;" + sixty("Cotisation") +
           ";-45,00;" + kCategory + "\n07/03/2026;" + sixty("Prélèvement") + ";-12,50;" + kCategory + "\n08/03/2026;" +
           sixty("Remboursement") + ";7,25;\n";
}
constexpr const char* kExportName = "relevé-bancaire.csv";

// The import of the bank export after "Analyser le fichier": the mapping form scrolled to
// the top of the page, then the preview, each checked with `fit`, and every text and box of
// the form's card and of the preview held by its card, wherever the page is scrolled.
std::string import_analysed_checked(const std::string& at, const std::function<std::string(const std::string&)>& fit) {
    return step({"click", "choose_button"}) + step({"wait", "csv_chooser_open", "true"}) +
           step({"wait_item", std::string("csv_chooser/listing/*@name=") + kExportName}) +
           step({"click", std::string("csv_chooser/listing/*@name=") + kExportName}) +
           step({"click", "csv_chooser/open_button/open_action"}) + step({"wait", "csv_chooser_open", "false"}) +
           step({"wait", "import_file_name", kExportName}) + step({"click", "analyze_button"}) +
           step({"wait", "import_preview_state", "true"}) + step({"wait", "import_busy", "false"}) +
           step({"show_top", "mapping_form"}) + fit("import form") +
           step({"inside", at + " import form", "import_card"}) + step({"show_top", "preview_table"}) +
           fit("import preview") + step({"inside", at + " import preview", "preview_table"}) +
           // Brought into view, the preview shows at least four whole lines under its titles.
           step({"lines_with_titles", at + " import preview lines", "preview_table/column_header",
                 "preview_table/preview_list", "4"}) +
           // Scrolled back up to the page's tabs, as the user going to another tab does.
           step({"show_top", "imports_section/top_room"});
}

// Where the chooser opens: the user's folder, holding the bank export.
std::string exports_folder(const fs::path& root) {
    const fs::path folder = root / "exports";
    fs::create_directories(folder);
    std::ofstream(folder / kExportName, std::ios::binary) << bank_export();
    return "USERPROFILE=" + folder.string();
}

// Each page and each of its editors, panels and dialogs, checked with "fit" under `at`, and
// with "contrast" as well when `contrast` is set.
std::string every_screen_checked(const std::string& at, bool contrast = false) {
    const auto fit = [&](const std::string& what) {
        return step({"fit", at + " " + what}) + (contrast ? step({"contrast", at + " " + what}) : std::string());
    };
    return
        // Dashboard.
        step({"click", "nav_dashboard"}) + step({"wait", "dashboard_state", "false"}) + fit("dashboard") +
        // Transactions: the list, a new transaction, a new transfer, the stored expense.
        step({"click", "nav_transactions"}) + step({"wait", "transactions_state", "false"}) + fit("transactions") +
        step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) + fit("transaction editor") +
        step({"click", "editor_panel/close_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"click", "new_transfer_button"}) + step({"wait", "editor_mode", "2"}) + fit("transfer editor") +
        step({"click", "editor_panel/close_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"click", "*@line_cells[1]=" + kLabel}) + step({"wait", "editor_mode", "1"}) +
        step({"wait", "transactions_state", "false"}) + fit("stored transaction") +
        step({"click", "editor_panel/close_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"click", "*@line_cells[1]=" + kSplit}) + step({"wait", "editor_mode", "1"}) +
        step({"wait", "transactions_state", "false"}) + step({"wait_item", "editor_panel/split_row_1"}) +
        fit("split transaction") + step({"click", "editor_panel/close_button"}) + step({"wait", "editor_mode", "0"}) +
        // Accounts: the list, the editor, the reconciliation.
        step({"click", "nav_accounts"}) + step({"wait", "accounts_state", "false"}) + fit("accounts") +
        step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) + fit("account editor") +
        step({"click", "editor_panel/cancel_button"}) + step({"wait", "account_editor_mode", "false"}) +
        step({"click", "accounts_table/*@cells[0]=" + kAccount + "/edit_action"}) +
        step({"wait", "account_editor_mode", "true"}) + step({"wait", "accounts_state", "false"}) +
        fit("stored account") + step({"click", "editor_panel/cancel_button"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"click", "reconcile_button"}) +
        step({"wait_item", "reconciliation_panel/panel_cancel"}) +
        step({"type", "reconciliation_panel/statement_balance", "12 527 100,00"}) + fit("reconciliation") +
        step({"click", "reconciliation_panel/panel_cancel"}) + step({"gone", "reconciliation_panel/panel_cancel"}) +
        // Budgets: the month and the line dialog.
        step({"click", "nav_budgets"}) + step({"wait", "budgets_state", "false"}) + fit("budgets") +
        step({"click", "add_category_button"}) + step({"wait", "budget_line_dialog_open", "true"}) +
        fit("budget line") + step({"click", "line_editor/cancel_button"}) +
        step({"wait", "budget_line_dialog_open", "false"}) + step({"click", "budget_table/budget_row_0/edit_action"}) +
        step({"wait", "budget_line_dialog_open", "true"}) + fit("stored budget line") +
        step({"click", "line_editor/cancel_button"}) + step({"wait", "budget_line_dialog_open", "false"}) +
        // Scheduled payments: the list, the rule editor, the calendar.
        step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_state", "false"}) +
        step({"wait", "forecast_state", "false"}) + fit("scheduled payments") + step({"click", "new_rule_button"}) +
        step({"wait", "rule_editor_mode", "true"}) + fit("rule editor") + step({"click", "rule_editor/editor_cancel"}) +
        step({"wait", "rule_editor_mode", "false"}) +
        step({"click", "rules_list/*@cells[0]=" + kRule + "/edit_action"}) +
        step({"wait", "rule_editor_mode", "true"}) + step({"wait_item", "rule_editor/editor_delete"}) +
        fit("stored rule editor") + step({"click", "rule_editor/editor_cancel"}) +
        step({"wait", "rule_editor_mode", "false"}) +
        step({"click", "payments_list/*@line_cells[1]*=" + kMortgage + "/post_action"}) +
        step({"wait", RecurringView::post_dialog_open_property, "true"}) +
        step({"wait", "post_dialog_state", "false"}) + fit("post dialog") + step({"click", "post_dialog/post_cancel"}) +
        step({"wait", RecurringView::post_dialog_open_property, "false"}) + step({"click", "calendar_tab"}) +
        step({"wait", "calendar_state", "false"}) + fit("calendar") + step({"click", "list_tab"}) +
        // Net worth: the overview, the management tab, the asset and loan forms.
        step({"click", "nav_net_worth"}) + step({"wait", "net_worth_state", "false"}) +
        step({"click", "net_worth_page/overview_tab"}) + step({"wait", "net_worth_tab_index", "0"}) + fit("net worth") +
        step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
        fit("net worth management") + step({"click", "net_worth_page/add_asset"}) +
        step({"wait", "net_worth_editor_mode", "1"}) + fit("asset editor") +
        step({"click", "net_worth_editor/close_editor"}) + step({"wait", "net_worth_editor_mode", "0"}) +
        step({"click", "net_worth_page/add_liability"}) + step({"wait", "net_worth_editor_mode", "3"}) +
        fit("mortgage form") + step({"choose", "net_worth_editor/liability_kind_row/field", "#1"}) +
        step({"wait", "liability_form_kind_index", "1"}) + fit("loan form") +
        step({"click", "net_worth_editor/close_editor"}) + step({"wait", "net_worth_editor_mode", "0"}) +
        step({"click", "net_worth_management/asset_row_0"}) + step({"wait", "net_worth_editor_mode", "2"}) +
        step({"wait", "net_worth_state", "false"}) + fit("asset valuations") +
        step({"click", "net_worth_editor/close_editor"}) + step({"wait", "net_worth_editor_mode", "0"}) +
        step({"click", "net_worth_management/*@cells[0]=" + kMortgage}) + step({"wait", "net_worth_editor_mode", "4"}) +
        step({"wait", LoanEditorView::terms_loaded_property, "true"}) + step({"wait", "mortgage_form_state", "false"}) +
        step({"wait", "loan_projection_valid", "true"}) + fit("stored mortgage") +
        step({"click", "net_worth_editor/mortgage_loan_parameters/schedule_button"}) +
        step({"wait", "amortization_schedule_open", "true"}) +
        step({"wait_item", "net_worth_page/amortization_schedule/schedule_list"}) + fit("amortization schedule") +
        step({"key", "Escape"}) + step({"wait", "amortization_schedule_open", "false"}) +
        step({"click", "net_worth_editor/close_editor"}) + step({"wait", "net_worth_editor_mode", "0"}) +
        // Analysis.
        step({"click", "nav_analysis"}) + step({"wait", "statistics_analysis_state", "false"}) + fit("analysis") +
        step({"wait", StatisticsView::income_breakdown_rows_property, "2"}) +
        // Scrolled to the income card, the pointer on its corner, where no tooltip opens.
        step({"hover", "statistics_page/income_card", "0.01", "0.01"}) + fit("analysis income") +
        // Settings, each tab, with the password panel, a new user and a new category open.
        step({"click", "nav_settings"}) + step({"click", "settings_tab_0"}) +
        step({"wait_item", "general_section/set_password_button"}) + fit("settings general") +
        step({"click", "general_section/set_password_button"}) + step({"wait", "open_password_mode", "1"}) +
        fit("opening password") + step({"click", "password_panel/cancel_button"}) +
        step({"wait", "open_password_mode", "0"}) + step({"click", "settings_tab_1"}) +
        step({"wait_item", "users_section/users_list"}) + fit("settings users") + step({"click", "settings_tab_2"}) +
        step({"wait_item", "list_loader/card"}) + fit("settings categories") + step({"click", "add_category_button"}) +
        step({"wait", "category_editor_open", "true"}) + fit("category editor") +
        step({"click", "editor_loader/cancel_button"}) + step({"wait", "category_editor_open", "false"}) +
        step({"click", "tab_rules"}) + step({"wait_item", "rules_loader/card"}) + fit("category rules") +
        step({"click", "tab_all"}) + step({"wait_item", "list_loader/card"}) + step({"click", "settings_tab_3"}) +
        step({"wait", "import_accounts", "2"}) + fit("settings import") + import_analysed_checked(at, fit) +
        step({"click", "settings_tab_4"}) + fit("settings backups") + step({"click", "settings_tab_5"}) +
        step({"wait_item", "appearance_section/theme_tile_4"}) + fit("settings appearance") +
        step({"click", "settings_tab_6"}) + step({"wait_item", "about_section/support_card"}) + fit("settings about");
}

// A window size and the label its states are checked under.
struct CheckedSize {
    int width;
    int height;
    std::string at;
};

// The dashboard with nothing due in the next 30 days and no budget this month (the household
// has its accounts and operations, no plan yet), scrolled down to its lists, checked in
// `language` at each size (in the first theme); the window is then back in French at `back`.
std::string empty_lists_checked(const std::string& language, const std::vector<CheckedSize>& sizes,
                                const CheckedSize& back, bool contrast = false) {
    std::string steps = step({"language", language}) + own_texts();
    for (const auto& size : sizes) {
        const std::string what = size.at + " empty dashboard";
        steps += step({"resize", std::to_string(size.width), std::to_string(size.height)}) +
                 step({"click", "nav_dashboard"}) + step({"wait", "dashboard_state", "false"}) +
                 step({"wait_item", "budgets_card/list_card_empty_state"}) + step({"scroll_to_ends"}) +
                 step({"fit", what}) + (contrast ? step({"contrast", what}) : std::string());
    }
    return steps + step({"language", "fr"}) + step({"resize", std::to_string(back.width), std::to_string(back.height)});
}

// Each page that holds a table, with its page and every list on it scrolled to their ends, as
// the user who scrolls down to the last line sees them; the budgets in the next month, which
// `first` gives three lines (copied from this month, and two more), so that their table
// scrolls in the least window.
std::string every_table_scrolled(const std::string& at, bool first, bool contrast = false) {
    const auto fit = [&](const std::string& what) {
        return step({"scroll_to_ends"}) + step({"fit", at + " " + what}) +
               (contrast ? step({"contrast", at + " " + what}) : std::string());
    };
    const auto budget_line = [](const std::string& entry, const std::string& amount) {
        return step({"click", "add_category_button"}) + step({"wait", "budget_line_dialog_open", "true"}) +
               step({"choose", "line_editor/category_choice", entry}) +
               step({"type", "line_editor/amount_field", amount}) + step({"click", "line_editor/save_button"}) +
               step({"wait", "budget_line_dialog_open", "false"}) + step({"wait", "budgets_state", "false"});
    };
    const std::string next_month =
        first ? step({"click", "copy_button"}) + step({"wait", "budget_month_copying", "false"}) +
                    step({"wait", "budgets_state", "false"}) + step({"click", "next_month_button"}) +
                    step({"wait", "budgets_state", "false"}) + step({"wait", "budget_lines", "1"}) +
                    budget_line("#1", "100") + step({"wait", "budget_lines", "2"}) + budget_line("#2", "50") +
                    step({"wait", "budget_lines", "3"})
              : step({"click", "next_month_button"}) + step({"wait", "budgets_state", "false"}) +
                    step({"wait", "budget_lines", "3"});
    return step({"click", "nav_dashboard"}) + step({"wait", "dashboard_state", "false"}) + fit("dashboard scrolled") +
           step({"click", "nav_transactions"}) + step({"wait", "transactions_state", "false"}) +
           fit("transactions scrolled") + step({"click", "nav_accounts"}) + step({"wait", "accounts_state", "false"}) +
           fit("accounts scrolled") + step({"click", "nav_budgets"}) + step({"wait", "budgets_state", "false"}) +
           next_month + fit("budgets scrolled") + step({"click", "current_month_button"}) +
           step({"wait", "budgets_state", "false"}) + step({"wait", "budget_lines", "1"}) +
           step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_state", "false"}) +
           step({"wait", "forecast_state", "false"}) + fit("scheduled payments scrolled") +
           step({"click", "nav_net_worth"}) + step({"wait", "net_worth_state", "false"}) +
           step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
           fit("net worth management scrolled") + step({"click", "nav_settings"}) + step({"click", "settings_tab_2"}) +
           step({"wait_item", "list_loader/card"}) + fit("settings categories scrolled");
}

// The states the walk adds to every_screen_checked at each size: the scrolled tables.
constexpr int kScrolledStates = 7;

class EveryScreenFitTest : public EndToEndTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        make_known_data_file();
        script_patience_ = std::chrono::minutes(15);
    }
    void expect_shown_whole(const std::vector<ReportLine>& lines, int states);
};

TEST_P(EveryScreenFitTest, EveryTextIsShownWhole) {
    const std::string language = GetParam();
    std::vector<CheckedSize> sizes;
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1280, 720}, {1400, 800}, {1920, 1080}}) {
        sizes.push_back({width, height, language + " " + std::to_string(width) + "x" + std::to_string(height)});
    }
    // The household is made in the window's first size, 1920 x 1080.
    std::string script = household_steps(empty_lists_checked(language, sizes, sizes.back())) +
                         step({"language", language}) + own_texts();
    for (const auto& size : sizes) {
        script += step({"resize", std::to_string(size.width), std::to_string(size.height)}) +
                  every_screen_checked(size.at) + every_table_scrolled(size.at, &size == &sizes.front());
    }
    expect_shown_whole(run_script(script, {exports_folder(root())}), 3 * (38 + 1 + 2 + kScrolledStates));
}

// Each state checked, no text cut anywhere, at any size or scale, outside French no
// text the program shows in French, in every language no text written otherwise than the
// language writes it (french_texts.hpp), and no figure written unlike the others of its page
// (figure_formats.hpp).
void EveryScreenFitTest::expect_shown_whole(const std::vector<ReportLine>& lines, int states) {
    std::vector<std::string> cut;
    std::vector<std::string> french;
    std::vector<std::string> unlike;
    int checked = 0;
    for (const auto& line : lines) {
        if (line.fields.size() >= 3 && line.fields[0] == "cut") cut.push_back(line.fields[1] + ": " + line.fields[2]);
        if (!line.fields.empty() && line.fields[0] == "fit") ++checked;
        if (line.fields.size() >= 3 && line.fields[0] == "french") {
            french.push_back(line.fields[1] + ": " + line.fields[2]);
        }
        if (line.fields.size() >= 3 && line.fields[0] == "format") {
            unlike.push_back(line.fields[1] + ": " + line.fields[2]);
        }
    }
    EXPECT_EQ(checked, states) << "every state was checked";
    std::string all;
    for (const auto& text : cut) all += text + "\n";
    EXPECT_TRUE(cut.empty()) << cut.size() << " texts not shown whole:\n" << all;
    std::string in_french;
    for (const auto& text : french) in_french += text + "\n";
    EXPECT_TRUE(french.empty()) << french.size() << " texts in French:\n" << in_french;
    std::string unlike_page;
    for (const auto& text : unlike) unlike_page += text + "\n";
    EXPECT_TRUE(unlike.empty()) << unlike.size() << " figures unlike their page (figure_formats.hpp):\n" << unlike_page;
}

// At display scale 1.5 a window of 1280 x 720 device pixels, the least the program allows,
// has 853 x 480 to lay out: every state in each language, one case a language so that they
// run side by side. They run in Dark, where each state's texts and marks are also measured
// against their ground.
class EveryScreenFitAtScaleTest : public EveryScreenFitTest {
protected:
    static void expect_bright_enough(const std::vector<ReportLine>& lines, int states);
};

TEST_P(EveryScreenFitAtScaleTest, EveryTextIsShownWholeAndBrightEnoughAtScaleOneAndAHalfInDark) {
    const std::string language = GetParam();
    const std::string at = language + " 1280x720 scale 1.5";
    // The household is made in a window as large as the screen allows at this scale.
    const std::string script = step({"resize", "1280", "800"}) +
                               household_steps(empty_lists_checked(language, {{853, 480, at}}, {1280, 800, {}}, true)) +
                               step({"click", "nav_settings"}) + step({"click", "settings_tab_5"}) +
                               step({"wait_item", "appearance_section/theme_tile_4"}) +
                               step({"click", "appearance_section/theme_tile_4"}) + step({"wait", "theme_index", "4"}) +
                               step({"language", language}) + own_texts() + step({"resize", "853", "480"}) +
                               every_screen_checked(at, true) + every_table_scrolled(at, true, true);
    // Each state's picture is written as the user sees it, 1280 x 720 device pixels, where it
    // stays to be looked at.
    const fs::path pictures = screenshot_folder("every_screen_at_scale_1.5");
    const std::vector<ReportLine> lines = run_script(
        script, {"QT_SCALE_FACTOR=1.5", "QUILLMOOR_FIT_PICTURES=" + pictures.string(), exports_folder(root())});
    expect_shown_whole(lines, 38 + 1 + 2 + kScrolledStates);
    expect_bright_enough(lines, 38 + 1 + 2 + kScrolledStates);
    for (const char* const state : {"dashboard", "transaction_editor", "calendar", "settings_about"}) {
        const QImage image = picture((pictures / (language + "_1280x720_scale_1.5_" + state + ".png")).string());
        EXPECT_EQ(image.size(), QSize(1280, 720)) << state;
    }
}

// Each state measured, and no text or mark too faint on its ground.
void EveryScreenFitAtScaleTest::expect_bright_enough(const std::vector<ReportLine>& lines, int states) {
    int measured = 0;
    std::string faint;
    int count = 0;
    for (const auto& line : lines) {
        if (!line.fields.empty() && line.fields[0] == "contrast") ++measured;
        if (line.fields.size() >= 3 && line.fields[0] == "faint") {
            faint += line.fields[1] + ": " + line.fields[2] + "\n";
            ++count;
        }
    }
    EXPECT_EQ(measured, states) << "every state was measured";
    EXPECT_EQ(count, 0) << count << " texts or marks too faint:\n" << faint;
}

INSTANTIATE_TEST_SUITE_P(FiveLanguages, EveryScreenFitTest, ::testing::Values("fr", "de", "en", "es", "pt"),
                         [](const auto& info) { return std::string(info.param); });
INSTANTIATE_TEST_SUITE_P(FiveLanguages, EveryScreenFitAtScaleTest, ::testing::Values("fr", "de", "en", "es", "pt"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace quillmoor::app
