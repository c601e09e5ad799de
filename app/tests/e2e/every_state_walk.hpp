// The walk of every state of the real program: a household made through the screens with
// long names and large amounts, then each page in turn with its editors, panels and dialogs
// open. The tests that walk it give each state their own check (its texts shown whole, the
// keyboard focus in view), so a state added here is judged by each of them.
#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <QtCore/QString>

#include "controllers/accounts_controller/accounts_view.hpp"
#include "controllers/net_worth_controller/loan_editor_view.hpp"
#include "controllers/recurring_controller/recurring_view.hpp"
#include "controllers/statistics_controller/statistics_view.hpp"
#include "e2e/end_to_end_support.hpp"
#include "platform/local_time.hpp"

namespace quillmoor::app::e2e::walk {

// The steps that judge a state, given its name.
using Check = std::function<std::string(const std::string& what)>;

// Sixty characters, as long as a user's label may be; each starts with its own word so a
// step can find it.
inline std::string sixty(const std::string& start) {
    const QString text =
        QString::fromStdString(start + " de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-Provence").left(60);
    return text.trimmed().toStdString();
}

inline const std::string kAccount = sixty("Compte");
inline const std::string kSavings = sixty("Livret");
inline const std::string kReserve = sixty("Réserve");
inline const std::string kGroup = sixty("Dépenses");
inline const std::string kCategory = sixty("Abonnement");
inline const std::string kLabel = sixty("Virement");
inline const std::string kRule = sixty("Loyer");
inline const std::string kAsset = sixty("Maison");
inline const std::string kLoan = sixty("Voiture");
inline const std::string kMortgage = sixty("Prêt");
inline const std::string kIncome = sixty("Honoraires");
inline const std::string kSplit = sixty("Courses");
inline const std::string kLocked = sixty("Assurance");
inline const std::string kMove = sixty("Épargne");

inline std::string typed(const domain::CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", date.day(), date.month(), date.year());
    return text;
}

inline std::string today_typed() { return typed(platform::local_today()); }

// A statement of today confirmed on the Accounts page at a zero balance, for the first account
// or `account`: every entry it holds up to today is protected from then on.
inline std::string statement_confirmed_today(const std::string& account = {}) {
    return step({"click", "reconcile_button"}) + step({"wait", "reconciliation_dialog_mode", "true"}) +
           (account.empty() ? std::string() : step({"choose", "reconciliation_panel/account_choice", account})) +
           step({"type", "reconciliation_panel/statement_date/line_edit", today_typed()}) +
           step({"type", "reconciliation_panel/statement_balance", "0,00"}) +
           step({"click", "reconciliation_panel/compute_button"}) +
           step({"wait", controllers::accounts_controller::AccountsView::balanced_property, "true"}) +
           step({"click", "reconciliation_panel/confirm_button"}) +
           step({"wait", "reconciliation_dialog_mode", "false"}) + step({"wait", "accounts_busy", "false"});
}

// The first of this month, when the mortgage's first payment falls due.
inline domain::CalendarDate first_of_this_month() {
    const domain::CalendarDate today = platform::local_today();
    return *domain::CalendarDate::from_ymd(today.year(), today.month(), 1);
}

// The day of the household's confirmed statement of its first account, and of the expense
// and the transfer it protects: the opening goes back to it with them. Weeks before today,
// before any entry a test adds for the days before today.
inline domain::CalendarDate reconciled_day() { return *platform::local_today().add_days(-40); }

// The first account's balance on that day: its opening less the expense and the transfer.
inline constexpr const char* kReconciledBalance = "1234444387,74";

// Picks an entry of a category field's list.
inline std::string pick_category(const std::string& field, const std::string& label) {
    return step({"click", field + "/field_button"}) + step({"wait_item", "scroller"}) +
           step({"click", "scroller/*@text=" + label}) + step({"gone", "scroller"});
}

// An income of `amount` in `category`, typed in the transaction editor.
inline std::string income_steps(const std::string& category, const std::string& amount) {
    return step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
           step({"choose", "editor_panel/account_field", kAccount}) +
           step({"type", "editor_panel/date_field/line_edit", today_typed()}) +
           step({"choose", "editor_panel/type_field", "Revenu"}) + step({"type", "editor_panel/amount_field", amount}) +
           step({"type", "editor_panel/label_field", "Revenu " + category}) +
           pick_category("editor_panel/category_field", category) +
           step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions_busy", "false"});
}

// A mortgage in the detailed loan form, paid from the first account from the first of this
// month: its linked scheduled payment is due. It comes after the car loan, the editor still
// on that kind.
inline std::string mortgage_steps() {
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

// The household's first user, added where a new data file opens.
inline std::string household_first_user_steps() { return first_user_steps(sixty("Anne-Sophie")); }

// The household once its first user is added, made on the program's own screens in French;
// `before_plans` runs once its accounts and operations are made, before its first budget line
// and payment plan.
inline std::string household_after_first_user(const std::string& before_plans = {}) {
    // A main category and a subcategory with long names.
    return step({"click", "nav_settings"}) + step({"click", "settings_tab_2"}) +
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
           // Three accounts, one in another currency with a large negative opening, one in the
           // first one's currency to transfer to.
           step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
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
           step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
           step({"type", "editor_panel/name_field", kReserve}) +
           step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
           step({"type", "editor_panel/opening_field", "1000,00"}) + step({"click", "editor_panel/save_button"}) +
           step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "3"}) +
           step({"wait", "accounts_busy", "false"}) +
           // A large expense in the long category.
           step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
           step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
           step({"choose", "editor_panel/account_field", kAccount}) +
           step({"type", "editor_panel/date_field/line_edit", today_typed()}) +
           step({"type", "editor_panel/amount_field", "1234567890,12"}) +
           step({"type", "editor_panel/label_field", kLabel}) +
           step({"click", "editor_panel/category_field/field_button"}) + step({"wait_item", "scroller"}) +
           step({"click", "scroller/*@text=" + kCategory}) + step({"gone", "scroller"}) +
           step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions_busy", "false"}) +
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
           step({"wait", "transactions_busy", "false"}) +
           // Two incomes, one in the long income category.
           income_steps(kIncome, "98765432,10") + income_steps("Pensions", "1234567,89") +
           // An expense and a transfer to the reserve on the day of a statement, confirmed as the
           // first account's balance that day: both are protected from then on.
           step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
           step({"choose", "editor_panel/account_field", kAccount}) +
           step({"type", "editor_panel/date_field/line_edit", typed(reconciled_day())}) +
           step({"type", "editor_panel/amount_field", "45,60"}) + step({"type", "editor_panel/label_field", kLocked}) +
           pick_category("editor_panel/category_field", "Chaussures") +
           step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions_busy", "false"}) + step({"click", "new_transfer_button"}) +
           step({"wait", "editor_mode", "2"}) + step({"wait_item", "editor_panel/transfer_kind_field"}) +
           step({"choose", "editor_panel/source_field", kAccount}) +
           step({"choose", "editor_panel/destination_field", kReserve}) +
           step({"type", "editor_panel/transfer_date_field/line_edit", typed(reconciled_day())}) +
           step({"type", "editor_panel/transfer_amount_field", "123456,78"}) +
           step({"type", "editor_panel/transfer_label_field", kMove}) +
           step({"click", "editor_panel/save_transfer_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions_busy", "false"}) + step({"click", "nav_accounts"}) +
           step({"wait", "accounts_busy", "false"}) + step({"click", "reconcile_button"}) +
           step({"wait_item", "reconciliation_panel/panel_cancel"}) +
           step({"choose", "reconciliation_panel/account_choice", kAccount}) +
           step({"type", "reconciliation_panel/statement_date/line_edit", typed(reconciled_day())}) +
           step({"type", "reconciliation_panel/statement_balance", kReconciledBalance}) +
           step({"click", "reconciliation_panel/compute_button"}) +
           step({"wait", controllers::accounts_controller::AccountsView::balanced_property, "true"}) +
           step({"click", "reconciliation_panel/confirm_button"}) +
           step({"gone", "reconciliation_panel/panel_cancel"}) + step({"wait", "accounts_busy", "false"}) +
           before_plans +
           // A budget line on the long group.
           step({"click", "nav_budgets"}) + step({"wait", "budgets_busy", "false"}) +
           step({"click", "budgets_page/empty_state/action"}) + step({"wait", "budget_line_dialog_open", "true"}) +
           step({"choose", "line_editor/category_choice", kGroup}) +
           step({"type", "line_editor/amount_field", "123456789"}) + step({"click", "line_editor/save_button"}) +
           step({"wait", "budget_line_dialog_open", "false"}) + step({"wait", "budgets_busy", "false"}) +
           // A large monthly payment.
           step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
           step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
           step({"type", "rule_editor/editor_label", kRule}) +
           step({"type", "rule_editor/editor_amount", "1234567890,12"}) + step({"click", "rule_editor/editor_save"}) +
           step({"wait", "rule_editor_mode", "false"}) + step({"wait", "recurring_rules", "1"}) +
           step({"wait", "recurring_busy", "false"}) +
           // An asset and a loan.
           step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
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
           step({"wait", "net_worth_busy", "false"}) + mortgage_steps();
}

// The household, made on the program's own screens in French from a new data file.
inline std::string household_steps(const std::string& before_plans = {}) {
    return household_first_user_steps() + household_after_first_user(before_plans);
}

// The names typed by the household's steps, and `more` typed by a test's own: French on
// purpose, so the search for French texts leaves them out.
inline std::string own_texts(const std::vector<std::string>& more = {}) {
    std::vector<std::string> fields{"own_texts",
                                    sixty("Anne-Sophie"),
                                    kAccount,
                                    kSavings,
                                    kReserve,
                                    kGroup,
                                    kCategory,
                                    kLabel,
                                    kRule,
                                    kAsset,
                                    kLoan,
                                    kMortgage,
                                    kIncome,
                                    kSplit,
                                    kLocked,
                                    kMove,
                                    "Revenu " + kIncome,
                                    "Revenu Pensions",
                                    sixty("Prélèvement"),
                                    sixty("Remboursement"),
                                    sixty("Cotisation")};
    fields.insert(fields.end(), more.begin(), more.end());
    return step(fields);
}

// A bank export with long labels, a long category, an amount of a billion and a refused
// row, whose dates never tell the day from the month: the analysis guesses their order
// and says so beside the date format; five rows, more than a short window shows at once.
inline std::string bank_export() {
    return "DATE;LIBELLÉ;MONTANT;CATÉGORIE\n05/03/2026;" + sixty("Prélèvement") + ";-1 234 567 890,12;" + kCategory +
           "\n06/03/2026;" + sixty("Remboursement") + ";98 765 432,10;\n00/03/2026;" + sixty("Cotisation") +
           ";-45,00;" + kCategory + "\n07/03/2026;" + sixty("Prélèvement") + ";-12,50;" + kCategory + "\n08/03/2026;" +
           sixty("Remboursement") + ";7,25;\n";
}
inline constexpr const char* kExportName = "relevé-bancaire.csv";

// The import of the bank export after "Analyser le fichier": the mapping form scrolled to
// the top of the page, then the preview.
inline std::string import_analysed(const Check& check) {
    return step({"click", "choose_button"}) + step({"wait", "csv_chooser_open", "true"}) +
           step({"wait_item", std::string("csv_chooser/listing/*@name=") + kExportName}) +
           step({"click", std::string("csv_chooser/listing/*@name=") + kExportName}) +
           step({"click", "csv_chooser/open_button/open_action"}) + step({"wait", "csv_chooser_open", "false"}) +
           step({"wait", "import_file_name", kExportName}) + step({"click", "analyze_button"}) +
           step({"wait", "import_preview_state", "true"}) + step({"wait", "import_busy", "false"}) +
           step({"show_top", "mapping_form"}) + check("import form") + step({"show_top", "preview_table"}) +
           check("import preview") +
           // Scrolled back up to the page's tabs, as the user going to another tab does.
           step({"show_top", "imports_section/top_room"});
}

// Where the chooser opens: the user's folder, holding the bank export.
inline std::string exports_folder(const fs::path& root) {
    const fs::path folder = root / "exports";
    fs::create_directories(folder);
    std::ofstream(folder / kExportName, std::ios::binary) << bank_export();
    return "USERPROFILE=" + folder.string();
}

// One of the last built-in categories of the list, as `language` names it.
inline std::string stays(const std::string& language) {
    if (language == "de") return "Aufenthalte";
    if (language == "en") return "Stays";
    if (language == "es") return "Estancias";
    if (language == "pt") return "Estadias";
    return "Séjours";
}

// A page opened by the side bar in French, then the window switched to `language` with the page
// loaded, as the settings page is when the user picks a language on it: what the page shows,
// the lines composed for it included, follows the switch without another visit. `loaded` waits
// for the page's figures, before the switch and after it.
// `rewritten` waits for a sign that the page is written in the new language, where its own
// states do not move at the switch.
inline std::string opened_then_switched(const std::string& language, const std::string& nav, const std::string& loaded,
                                        const std::string& rewritten = {}) {
    return step({"language", "fr"}) + step({"click", nav}) + loaded + step({"language", language}) + rewritten + loaded;
}

// The first entry of the analysis' account choice, as `language` names it.
inline std::string all_accounts(const std::string& language) {
    if (language == "de") return "Alle Konten";
    if (language == "en") return "All accounts";
    if (language == "es") return "Todas las cuentas";
    if (language == "pt") return "Todas as contas";
    return "Tous les comptes";
}

// A backup made from the keyboard as the user makes one: its chooser opened, the name it
// proposes taken by Return. The state is judged while the backup is still being written (held
// once it has copied the data file, so that the buttons stay greyed and its progress shows),
// then the backup goes on to its end.
inline std::string backup_running(const Check& check) {
    return step({"backup", "held"}) + step({"click", "backups_section/create_backup_button"}) +
           step({"wait", "backup_dialog_open", "true"}) + step({"wait", "backup_busy", "false"}) +
           step({"key", "Return"}) + step({"wait", "backup_busy", "true"}) + check("backup running") +
           step({"backup", "released"}) + step({"wait", "backup_busy", "false"}) +
           step({"wait", "backup_dialog_open", "false"});
}

// How a state that a control opened is closed: the state's name, the control that opened it
// (where the focus goes back), the user's own way out (Cancel, ×, Escape) and what shows it
// closed. A question card also names its safe answer, which holds the keyboard as it opens,
// and what shows that nothing was written once it is answered so.
struct Closing {
    std::string what;
    std::string opener;
    std::string press;
    std::string closed;
    std::string safe_answer = {};
    std::string kept = {};
};

// The steps that close a state; a test may close it otherwise and judge what follows.
using Close = std::function<std::string(const Closing& closing)>;

// The user's own way out, then the wait for the state to go.
inline std::string pressed(const Closing& closing) { return closing.press + closing.closed; }

// The editors that close the same way whatever opened them.
inline Closing editor(const std::string& what, const std::string& opener) {
    return {what, opener, step({"click", "editor_panel/close_button"}), step({"wait", "editor_mode", "0"})};
}
inline Closing account_editor(const std::string& what, const std::string& opener) {
    return {what, opener, step({"click", "editor_panel/cancel_button"}),
            step({"wait", "account_editor_mode", "false"})};
}
inline Closing budget_line(const std::string& what, const std::string& opener) {
    return {what, opener, step({"click", "line_editor/cancel_button"}),
            step({"wait", "budget_line_dialog_open", "false"})};
}
inline Closing rule_editor(const std::string& what, const std::string& opener) {
    return {what, opener, step({"click", "rule_editor/editor_cancel"}), step({"wait", "rule_editor_mode", "false"})};
}
inline Closing net_worth_editor(const std::string& what, const std::string& opener) {
    return {what, opener, step({"click", "net_worth_editor/close_editor"}),
            step({"wait", "net_worth_editor_mode", "0"})};
}
inline Closing category_editor(const std::string& what, const std::string& opener) {
    return {what, opener, step({"click", "editor_loader/cancel_button"}),
            step({"wait", "category_editor_open", "false"})};
}

// Each page and each of its editors, panels and dialogs in turn, opened as the user opens
// them with the window in `language`, `check` given each state's name once it is shown: the
// steps that judge it. The first state of each page is judged after a switch to `language`
// with the page loaded (opened_then_switched). Each state a control opened is closed by
// `close_state`.
// A new item's status chosen planned and its origin linked to an occurrence of a rule.
inline std::string planned_and_linked(const std::string& status_field) {
    return step({"choose", status_field, "#1"}) + step({"choose", "editor_panel/provenance_choice", "#2"}) +
           step({"wait_item", "editor_panel/occurrence_date", "visible", "true"});
}

inline std::string every_state(const std::string& language, const Check& check, const Close& close_state = pressed) {
    const auto switched = [&language](const std::string& nav, const std::string& loaded,
                                      const std::string& rewritten = {}) {
        return opened_then_switched(language, nav, loaded, rewritten);
    };
    const std::string due_mortgage = "payments_list/*@line_cells[1]*=" + kMortgage + "/post_action";
    // The list names a transfer by its two accounts.
    const std::string moved = "*@line_cells[1]=" + kAccount + " → " + kReserve;
    return
        // Dashboard.
        switched("nav_dashboard", step({"wait", "dashboard_busy", "false"})) + check("dashboard") +
        // Transactions: the list, a new transaction, a new transfer, the stored expense, the split
        // one, and the expense and the transfer of the confirmed statement's day.
        switched("nav_transactions", step({"wait", "transactions_busy", "false"})) + check("transactions") +
        step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) + check("transaction editor") +
        close_state(editor("transaction editor", "new_transaction_button")) + step({"click", "new_transfer_button"}) +
        step({"wait", "editor_mode", "2"}) + check("transfer editor") +
        close_state(editor("transfer editor", "new_transfer_button")) +
        // A new transaction and a new transfer planned and linked to an occurrence: the due date
        // the search starts from shows under the origin. Closed by Close alone.
        step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
        planned_and_linked("editor_panel/status_field") + check("planned transaction") +
        pressed(editor("planned transaction", "new_transaction_button")) + step({"click", "new_transfer_button"}) +
        step({"wait", "editor_mode", "2"}) + planned_and_linked("editor_panel/transfer_status_field") +
        check("planned transfer") + pressed(editor("planned transfer", "new_transfer_button")) +
        step({"click", "*@line_cells[1]=" + kLabel}) + step({"wait", "editor_mode", "1"}) +
        step({"wait", "transactions_busy", "false"}) + check("stored transaction") +
        close_state(editor("stored transaction", "*@line_cells[1]=" + kLabel)) +
        step({"click", "*@line_cells[1]=" + kSplit}) + step({"wait", "editor_mode", "1"}) +
        step({"wait", "transactions_busy", "false"}) + step({"wait_item", "editor_panel/split_row_1"}) +
        check("split transaction") + close_state(editor("split transaction", "*@line_cells[1]=" + kSplit)) +
        // The expense and the transfer a confirmed statement protects, at the table's end
        // below the entries of later days. Closed by Close alone: the keyboard walks' table of
        // ways out has no household with a protected entry to press the others in.
        step({"scroll_to_ends"}) + step({"click", "*@line_cells[1]=" + kLocked}) + step({"wait", "editor_mode", "1"}) +
        step({"wait", "transactions_busy", "false"}) + step({"wait_item", "editor_panel/reconciled_notice"}) +
        check("protected transaction") + pressed(editor("protected transaction", "*@line_cells[1]=" + kLocked)) +
        step({"click", moved}) + step({"wait", "editor_mode", "2"}) + step({"wait", "transactions_busy", "false"}) +
        step({"wait_item", "editor_panel/reconciled_notice"}) + check("protected transfer") +
        pressed(editor("protected transfer", moved)) + step({"scroll", "rows", "0"}) +
        // Accounts: the list, an account's history, the editor, the reconciliation before and after its
        // difference.
        switched("nav_accounts", step({"wait", "accounts_busy", "false"})) + check("accounts") +
        // An account's balance history, opened in French and left open through the switch: its
        // lines follow without another visit.
        step({"language", "fr"}) + step({"click", "accounts_table/*@cells[0]=" + kAccount + "/history_action"}) +
        step({"wait", "account_history_open", "true"}) + step({"wait", "account_history_busy", "false"}) +
        step({"wait_item", "history_view/figures"}) + step({"language", language}) + check("account history") +
        close_state({"account history", "accounts_table/*@cells[0]=" + kAccount + "/history_action",
                     step({"click", "history_view/history_close"}), step({"wait", "account_history_open", "false"})}) +
        step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
        check("account editor") + close_state(account_editor("account editor", "new_account_button")) +
        step({"click", "accounts_table/*@cells[0]=" + kAccount + "/edit_action"}) +
        step({"wait", "account_editor_mode", "true"}) + step({"wait", "accounts_busy", "false"}) +
        check("stored account") +
        close_state(account_editor("stored account", "accounts_table/*@cells[0]=" + kAccount + "/edit_action")) +
        step({"click", "reconcile_button"}) + step({"wait_item", "reconciliation_panel/panel_cancel"}) +
        step({"type", "reconciliation_panel/statement_balance", "12 527 100,00"}) + check("reconciliation") +
        step({"click", "reconciliation_panel/compute_button"}) + step({"wait_not", "reconciliation_amount_b", "—"}) +
        check("reconciliation computed") +
        close_state({"reconciliation computed", "reconcile_button",
                     step({"click", "reconciliation_panel/panel_cancel"}),
                     step({"gone", "reconciliation_panel/panel_cancel"})}) +
        // Budgets: the month and the line dialog.
        switched("nav_budgets", step({"wait", "budgets_busy", "false"})) + check("budgets") +
        step({"click", "add_category_button"}) + step({"wait", "budget_line_dialog_open", "true"}) +
        check("budget line") + close_state(budget_line("budget line", "add_category_button")) +
        step({"click", "budget_table/budget_row_0/edit_action"}) + step({"wait", "budget_line_dialog_open", "true"}) +
        check("stored budget line") +
        close_state(budget_line("stored budget line", "budget_table/budget_row_0/edit_action")) +
        // Scheduled payments: the list, the rule editor, the calendar.
        switched("nav_scheduled_payments",
                 step({"wait", "recurring_busy", "false"}) + step({"wait", "forecast_busy", "false"})) +
        check("scheduled payments") + step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
        check("rule editor") + close_state(rule_editor("rule editor", "new_rule_button")) +
        step({"click", "rules_list/*@cells[0]=" + kRule + "/edit_action"}) +
        step({"wait", "rule_editor_mode", "true"}) + step({"wait_item", "rule_editor/editor_delete"}) +
        check("stored rule editor") +
        close_state(rule_editor("stored rule editor", "rules_list/*@cells[0]=" + kRule + "/edit_action")) +
        step({"click", due_mortgage}) +
        step({"wait", controllers::recurring_controller::RecurringView::post_dialog_open_property, "true"}) +
        step({"wait", "post_dialog_busy", "false"}) + check("post dialog") +
        close_state(
            {.what = "post dialog",
             .opener = due_mortgage,
             .press = step({"click", "post_dialog/cancel_button"}),
             .closed =
                 step({"wait", controllers::recurring_controller::RecurringView::post_dialog_open_property, "false"}),
             .safe_answer = "post_dialog/cancel_button",
             // Still due once the list is quiet: nothing was posted.
             .kept = step({"wait", "recurring_busy", "false"}) + step({"wait_item", due_mortgage})}) +
        step({"click", "calendar_tab"}) + step({"wait", "calendar_busy", "false"}) + check("calendar") +
        step({"click", "list_tab"}) +
        // Net worth: the overview, the management tab, an asset's value history, the asset and loan forms.
        switched("nav_net_worth", step({"wait", "net_worth_busy", "false"})) +
        step({"click", "net_worth_page/overview_tab"}) + step({"wait", "net_worth_tab_index", "0"}) +
        check("net worth") + step({"click", "net_worth_page/management_tab"}) +
        step({"wait", "net_worth_tab_index", "1"}) + check("net worth management") +
        // An asset's value history, over the page.
        step({"click", "net_worth_management/asset_row_0/history_action"}) +
        step({"wait", "asset_history_open", "true"}) + step({"wait", "asset_history_busy", "false"}) +
        step({"wait_item", "net_worth_page/asset_history/history_summary"}) + check("asset history") +
        close_state({"asset history", "net_worth_management/asset_row_0/history_action", step({"key", "Escape"}),
                     step({"wait", "asset_history_open", "false"})}) +
        step({"click", "net_worth_page/add_asset"}) + step({"wait", "net_worth_editor_mode", "1"}) +
        check("asset editor") + close_state(net_worth_editor("asset editor", "net_worth_page/add_asset")) +
        step({"click", "net_worth_page/add_liability"}) + step({"wait", "net_worth_editor_mode", "3"}) +
        check("mortgage form") + step({"choose", "net_worth_editor/liability_kind_row/field", "#1"}) +
        step({"wait", "liability_form_kind_index", "1"}) + check("loan form") +
        close_state(net_worth_editor("loan form", "net_worth_page/add_liability")) +
        step({"click", "net_worth_management/asset_row_0"}) + step({"wait", "net_worth_editor_mode", "2"}) +
        step({"wait", "net_worth_busy", "false"}) + check("asset valuations") +
        close_state(net_worth_editor("asset valuations", "net_worth_management/asset_row_0")) +
        step({"click", "net_worth_management/*@cells[0]=" + kLoan}) + step({"wait", "net_worth_editor_mode", "4"}) +
        step({"wait_item", "net_worth_editor/outstanding_amount_row/field"}) + check("stored loan") +
        close_state(net_worth_editor("stored loan", "net_worth_management/*@cells[0]=" + kLoan)) +
        step({"click", "net_worth_management/*@cells[0]=" + kMortgage}) + step({"wait", "net_worth_editor_mode", "4"}) +
        step({"wait", controllers::net_worth_controller::LoanEditorView::terms_loaded_property, "true"}) +
        step({"wait", "mortgage_form_busy", "false"}) + step({"wait", "loan_projection_valid", "true"}) +
        check("stored mortgage") + step({"click", "net_worth_editor/mortgage_loan_parameters/schedule_button"}) +
        step({"wait", "amortization_schedule_open", "true"}) +
        step({"wait_item", "net_worth_page/amortization_schedule/schedule_list"}) + check("amortization schedule") +
        close_state({"amortization schedule", "net_worth_editor/mortgage_loan_parameters/schedule_button",
                     step({"key", "Escape"}), step({"wait", "amortization_schedule_open", "false"})}) +
        close_state(net_worth_editor("stored mortgage", "net_worth_management/*@cells[0]=" + kMortgage)) +
        // Analysis.
        // Checked once its income breakdown is in too: rows arriving during the check move
        // the cards under them.
        switched(
            "nav_analysis",
            step({"wait", "statistics_analysis_busy", "false"}) +
                step({"wait", controllers::statistics_controller::StatisticsView::income_breakdown_rows_property, "2"}),
            step({"wait_item", "statistics_page/cash_controls/account/chooser/choice_text", "text",
                  all_accounts(language)})) +
        check("analysis") +
        // Scrolled to the income card, the pointer on its corner, where no tooltip opens.
        step({"hover", "statistics_page/income_card", "0.01", "0.01"}) + check("analysis income") +
        // Settings, each tab, with the password panel, a new user, the deletion of one and the
        // category editors open.
        switched("nav_settings",
                 step({"click", "settings_tab_0"}) + step({"wait_item", "general_section/set_password_button"})) +
        check("settings general") + step({"click", "general_section/set_password_button"}) +
        step({"wait", "open_password_mode", "1"}) + check("opening password") +
        close_state({"opening password", "general_section/set_password_button",
                     step({"click", "password_panel/cancel_button"}), step({"wait", "open_password_mode", "0"})}) +
        step({"click", "settings_tab_1"}) + step({"wait_item", "users_section/users_list"}) + check("settings users") +
        step({"click", "users_section/users_list/add_button"}) + step({"wait", "add_person_form_open", "true"}) +
        check("new user") +
        close_state({"new user", "users_section/users_list/add_button", step({"click", "add_user_form/cancel_button"}),
                     step({"wait", "add_person_form_open", "false"})}) +
        step({"click", "users_section/users_list/delete_button"}) +
        step({"wait_item", "delete_user_dialog/cancel_button"}) + check("user deletion") +
        close_state({.what = "user deletion",
                     .opener = "users_section/users_list/delete_button",
                     .press = step({"click", "delete_user_dialog/cancel_button"}),
                     .closed = step({"gone", "delete_user_dialog/cancel_button"}),
                     .safe_answer = "delete_user_dialog/cancel_button",
                     .kept = step({"wait", "persons", "1"})}) +
        step({"click", "settings_tab_2"}) + step({"wait_item", "list_loader/card"}) + check("settings categories") +
        step({"click", "add_category_button"}) + step({"wait", "category_editor_open", "true"}) +
        check("category editor") + close_state(category_editor("category editor", "add_category_button")) +
        step({"click", "add_subcategory_button"}) + step({"wait", "category_editor_open", "true"}) +
        check("subcategory editor") + close_state(category_editor("subcategory editor", "add_subcategory_button")) +
        step({"click", "list_loader/*@cells[0]*=" + kCategory + "/delete_action"}) +
        step({"wait", "category_delete_open", "true"}) + check("category delete") +
        close_state({"category delete", "list_loader/*@cells[0]*=" + kCategory + "/delete_action",
                     step({"click", "delete_loader/cancel_button"}), step({"wait", "category_delete_open", "false"})}) +
        // Opened from the list scrolled down to one of its last categories.
        step({"click", "list_loader/*@cells[0]*=" + stays(language) + "/edit_action"}) +
        step({"wait", "category_editor_open", "true"}) + check("category from the list's end") +
        close_state(category_editor("category from the list's end",
                                    "list_loader/*@cells[0]*=" + stays(language) + "/edit_action")) +
        step({"click", "tab_rules"}) + step({"wait_item", "rules_loader/card"}) + check("category rules") +
        step({"click", "tab_all"}) + step({"wait_item", "list_loader/card"}) + step({"click", "settings_tab_3"}) +
        step({"wait", "import_accounts", "3"}) + check("settings import") + import_analysed(check) +
        step({"click", "settings_tab_4"}) + check("settings backups") + backup_running(check) +
        step({"click", "settings_tab_5"}) + step({"wait_item", "appearance_section/theme_tile_4"}) +
        check("settings appearance") + step({"click", "settings_tab_6"}) +
        step({"wait_item", "about_section/support_card"}) + check("settings about");
}

// The states of every_state that open a form: the user's first key must land in its first
// field, before any Tab.
inline const std::vector<std::string>& form_states() {
    static const std::vector<std::string> states = {
        "transaction editor", "transfer editor",    "stored transaction", "split transaction",
        "account editor",     "stored account",     "budget line",        "stored budget line",
        "rule editor",        "stored rule editor", "asset editor",       "asset valuations",
        "mortgage form",      "stored loan",        "stored mortgage",    "opening password",
        "new user",           "category editor",    "subcategory editor", "category from the list's end"};
    return states;
}

// The states of every_state that show a form reached by an act inside it, not opened as a
// form, each with why: with form_states(), every state the program shows as a form holding the
// keyboard, so that a form added to the walk without a row in either fails.
inline const std::map<std::string, std::string>& forms_reached_inside() {
    static const std::map<std::string, std::string> all{
        {"planned transaction", "its status and origin chosen in the open editor: the keyboard stays on the choice"},
        {"planned transfer", "its status and origin chosen in the open editor: the keyboard stays on the choice"},
        {"loan form", "its kind chosen in the open mortgage form: the keyboard stays on the choice"},
        {"reconciliation", "its statement's balance typed: the keyboard stays where the typing left it"},
        {"reconciliation computed", "its difference computed: the keyboard stays on the button pressed"},
    };
    return all;
}

// The side bar's entry of a page and what shows the page ready again once it is made anew.
struct Page {
    std::string entry;
    std::string ready;
};

// The page of each form the walk of every state opens, by the state's name: a form added to
// the walk without its page here fails the case.
inline const std::map<std::string, Page>& page_of_form() {
    const Page transactions{"nav_transactions", step({"wait", "transactions_busy", "false"})};
    const Page accounts{"nav_accounts", step({"wait", "accounts_busy", "false"})};
    const Page budgets{"nav_budgets", step({"wait", "budgets_busy", "false"})};
    const Page scheduled{"nav_scheduled_payments", step({"wait", "recurring_busy", "false"})};
    const Page net_worth{"nav_net_worth", step({"wait", "net_worth_busy", "false"})};
    const Page settings{"nav_settings", {}};
    static const std::map<std::string, Page> all{
        {"transaction editor", transactions},
        {"transfer editor", transactions},
        {"stored transaction", transactions},
        {"split transaction", transactions},
        {"account editor", accounts},
        {"stored account", accounts},
        {"budget line", budgets},
        {"stored budget line", budgets},
        {"rule editor", scheduled},
        {"stored rule editor", scheduled},
        {"asset editor", net_worth},
        {"asset valuations", net_worth},
        {"mortgage form", net_worth},
        {"stored loan", net_worth},
        {"stored mortgage", net_worth},
        {"opening password", settings},
        {"new user", settings},
        {"category editor", settings},
        {"subcategory editor", settings},
        {"category from the list's end", settings},
    };
    return all;
}

// For a state that opens a form, the check that the keyboard is in a field as it opens and that
// a letter typed at once lands there; nothing for the other states.
inline std::string first_field_check(const std::string& label, const std::string& what) {
    return std::ranges::find(form_states(), what) != form_states().end() ? step({"first_field", label}) : std::string();
}

// The states every_state gives its check.
inline constexpr int kStates = 54;
// The states every_state closes, and of them the question cards.
inline constexpr int kClosings = 27;
inline constexpr int kCards = 2;

// A screen a walk is run on: the window's language, its size in device-independent pixels
// (853 × 480 at scale 1.5 is a 1280 × 720 screen), the display scale ("1" or "1.5") and the
// name a case carries.
struct Screen {
    const char* language;
    int width;
    int height;
    const char* scale;
    const char* name;
};

// A case's screen as its failure names it.
inline void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.language << ' ' << screen.name; }

// The five languages on the least screens (kLeastScreens).
inline std::vector<Screen> five_languages_on_the_least_screen() {
    std::vector<Screen> screens;
    for (const LeastScreen& screen : kLeastScreens) {
        for (const char* language : kFiveLanguages) {
            screens.push_back({language, screen.width, screen.height, screen.scale, screen.name});
        }
    }
    return screens;
}

// A walk of every state: the screen it opens on, the data file the program makes, and the
// patience a whole walk needs.
class WalkTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        make_known_data_file();
    }
};

// The household made in a window as large as the screen allows, then every state walked with
// `check` in the screen's language and at its size.
inline std::string household_at_every_state(const Screen& screen, const Check& check) {
    const bool scaled = std::string(screen.scale) != "1";
    return (scaled ? step({"resize", "1280", "800"}) : std::string()) + household_steps() +
           step({"language", screen.language}) +
           step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
           every_state(screen.language, check);
}

// Monthly rules "Règle 01" to "Règle <count>", rule n starting n days from today, made in the
// rule editor of the scheduled payments.
inline std::string numbered_rules_steps(int count) {
    const std::string ready = step({"wait", "recurring_busy", "false"});
    std::string steps = step({"click", "nav_scheduled_payments"}) + ready;
    for (int n = 1; n <= count; ++n) {
        steps += step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
                 step({"type", "rule_editor/editor_label",
                       std::string("Règle ") + (n < 10 ? "0" : "") + std::to_string(n)}) +
                 step({"type", "rule_editor/editor_amount", "10"}) +
                 step({"type", "rule_editor/editor_start/line_edit", typed(*platform::local_today().add_days(n))}) +
                 step({"click", "rule_editor/editor_save"}) + step({"wait", "rule_editor_mode", "false"}) +
                 step({"wait", "recurring_rules", std::to_string(n)}) + ready;
    }
    return steps;
}

}  // namespace quillmoor::app::e2e::walk
