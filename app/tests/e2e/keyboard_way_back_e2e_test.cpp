// Wherever a dialog, panel, editor or question ends — saved, created, confirmed, posted,
// deleted, archived, cancelled or escaped — the keyboard lands on a control the user sees,
// ringed and in view, where Return does what the ring shows: on the control that opened it
// while that is shown, else on what stands for it (the saved row's edit button made anew by
// the reload, the next row's after a deletion, else the table's "New"), never on the window,
// nor on a side-bar entry the user did not press (a surface kept across a visit to another
// page still came from its opener on the page made anew). From a new data
// file, whose first user is typed at once, on the program's own screens, each surface opened
// and each of its ways out pressed from the keyboard.
//
// The ways come from the program: each footer button and each answer names the way it ends
// its surface (`way_out`, WaysOut) and every surface answers Escape. The walk of every state
// lists the ways of each surface it closes, and a way listed without a row here fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"
#include "platform/local_time.hpp"
#include "ui_bridge/editor_values.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

enum class Way : int { QUILLMOOR_WAYS_OUT(QUILLMOOR_ENUMERATOR) };

// One way out of a surface, and where it leaves the keyboard.
struct WayOut {
    // The objectName of the control that ends the surface this way, or "Escape".
    std::string control;
    Way way;
    // What the user types first, where the way needs it (a new item's name).
    std::string typed = {};
    // How it is pressed, where it is not Tab to the control and Return.
    std::string press = {};
    // Where the keyboard lands, where it is not back on the opener, and what shows the page
    // made anew after the write, where its quiet state does not (the deleted row gone).
    std::string lands = {};
    std::string settled = {};
    // What Return on that control shows, where it is not the surface opened again; then how it
    // is left.
    std::string again = {};
    std::string again_left = {};
};

// A surface a control opens, as a user reaches it: on its page, its opener reached with Tab
// and pressed with Return.
struct Surface {
    // Its name as the walk of every state names it.
    std::string state;
    // The part of the window holding its controls.
    std::string at;
    // The side bar's entry of its page and what shows the page ready for it (a tab chosen).
    std::string page;
    std::string ready;
    // What the user does on its page once, before its first way out.
    std::string first = {};
    // The control that opens it, reached with Tab, and what shows it open.
    std::string opener;
    std::string opened;
    // What shows it gone and the page quiet again after a way out.
    std::string ended;
    std::vector<WayOut> ways;
    // Opens it from its page, where that is more than the opener pressed (the question of an
    // editor: the editor opened first), and closes what it was opened over.
    std::string before_opener = {};
    std::string under = {};
};

std::string tab_and_return(const std::string& path) { return step({"tab_to", path}) + step({"key", "Return"}); }

std::string day_typed(int days_ago) { return walk::typed(*platform::local_today().add_days(-days_ago)); }

// An expense saved in the transaction editor, `days_ago` before today: the later, the lower.
std::string expense(const std::string& label, int days_ago) {
    return step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
           step({"type", "editor_panel/date_field/line_edit", day_typed(days_ago)}) +
           step({"type", "editor_panel/amount_field", "12,50"}) + step({"type", "editor_panel/label_field", label}) +
           step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions_busy", "false"});
}

// An expense split between two categories.
std::string split_expense() {
    return step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
           step({"type", "editor_panel/date_field/line_edit", day_typed(4)}) +
           step({"type", "editor_panel/amount_field", "30,00"}) +
           step({"type", "editor_panel/label_field", "Courses"}) + step({"click", "editor_panel/add_split_button"}) +
           step({"wait_item", "editor_panel/split_row_0"}) + step({"click", "editor_panel/add_split_button"}) +
           step({"wait_item", "editor_panel/split_row_1"}) +
           walk::pick_category("editor_panel/split_row_0/split_category", "Chaussures") +
           step({"type", "editor_panel/split_row_0/split_amount", "20,00"}) +
           walk::pick_category("editor_panel/split_row_1/split_category", "Restaurant") +
           step({"type", "editor_panel/split_row_1/split_amount", "10,00"}) +
           step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions_busy", "false"});
}

std::string account(const std::string& name, const std::string& count) {
    return step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
           step({"type", "editor_panel/name_field", name}) +
           step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
           step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
           step({"wait", "accounts", count}) + step({"wait", "accounts_busy", "false"});
}

// The household, made in French: its first user typed at once where a new data file opens,
// and added with Return; its accounts, one of them to delete; an expense split between two
// categories.
std::string household_steps() {
    return step({"wait", "persons_required", "true"}) + step({"wait_item", "first_user_form/name_field"}) +
           step({"first_field", "first user"}) + step({"type_here", "Ann"}) + step({"wait", "persons_busy", "false"}) +
           step({"key", "Return"}) + step({"wait", "persons_required", "false"}) + step({"wait", "persons", "1"}) +
           step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) + account("Courant", "1") +
           account("Livret", "2") + account("Vieux", "3") + step({"click", "nav_transactions"}) +
           step({"wait", "transactions_busy", "false"}) + split_expense();
}

const std::string kTransactionRow = "*@line_cells[1]=";

std::string ready(const std::string& property) { return step({"wait", property, "false"}); }

// An editor's ways out but its main action: its close buttons and Escape.
std::vector<WayOut> left(std::initializer_list<const char*> closes) {
    std::vector<WayOut> ways;
    for (const char* control : closes) ways.push_back({control, Way::cancelled});
    ways.push_back({"Escape", Way::escaped});
    return ways;
}

std::vector<WayOut> with(std::vector<WayOut> ways, std::initializer_list<WayOut> more) {
    ways.insert(ways.end(), more);
    return ways;
}

// A debt of the second kind typed in the net-worth editor's liability form, its owner ticked.
std::string debt_typed(const std::string& name, const std::string& amount) {
    return step({"choose", "net_worth_editor/liability_kind_row/field", "#1"}) +
           step({"wait", "liability_form_kind_index", "1"}) +
           step({"type", "net_worth_editor/liability_name_row/field", name}) +
           step({"type", "net_worth_editor/initial_amount_row/field", amount}) +
           step({"click", "net_worth_editor/liability_owner_0"});
}

// "Dépense" as `language` writes it, as the parent choice names a group's kind.
std::string expense_word(const std::string& language) {
    if (language == "de") return "Ausgabe";
    if (language == "en") return "Expense";
    if (language == "es") return "Gasto";
    if (language == "pt") return "Despesa";
    return "Dépense";
}

// The surfaces in the order the walk opens them, the window in `language`.
std::vector<Surface> surfaces(const std::string& language) {
    const std::string transactions_ready = ready("transactions_busy");
    const std::string editor_closed = step({"wait", "editor_mode", "0"}) + transactions_ready;
    const std::string accounts_ready = ready("accounts_busy");
    const std::string account_closed = step({"wait", "account_editor_mode", "false"}) + accounts_ready;
    const std::string account_opened = step({"wait", "account_editor_mode", "true"}) + accounts_ready;
    const std::string budgets_ready = ready("budgets_busy");
    const std::string line_opened = step({"wait", "budget_line_dialog_open", "true"});
    const std::string line_closed = step({"wait", "budget_line_dialog_open", "false"}) + budgets_ready;
    const std::string recurring_ready = ready("recurring_busy") + ready("forecast_busy");
    const std::string rule_opened = step({"wait", "rule_editor_mode", "true"});
    const std::string rule_closed = step({"wait", "rule_editor_mode", "false"}) + recurring_ready;
    const std::string net_worth_ready = ready("net_worth_busy") + step({"wait", "net_worth_tab_index", "1"});
    const std::string net_worth_closed = step({"wait", "net_worth_editor_mode", "0"}) + net_worth_ready;
    const std::string categories_ready = step({"wait_item", "list_loader/card"}) + ready("categories_busy");
    const std::string category_opened = step({"wait", "category_editor_open", "true"});
    const std::string category_closed = step({"wait", "category_editor_open", "false"}) + categories_ready;
    const std::string post_open = controllers::recurring_controller::RecurringView::post_dialog_open_property;
    return {
        // Accounts.
        {.state = "account editor",
         .at = "editor_panel",
         .page = "nav_accounts",
         .ready = accounts_ready,
         .opener = "new_account_button",
         .opened = step({"wait", "account_editor_mode", "true"}),
         .ended = account_closed,
         .ways = with(left({"editor_close", "cancel_button"}),
                      {{.control = "save_button",
                        .way = Way::created,
                        .typed = step({"type", "editor_panel/name_field", "Epargne"})}})},
        {.state = "stored account",
         .at = "editor_panel",
         .page = "nav_accounts",
         .ready = accounts_ready,
         .opener = "accounts_table/*@cells[0]=Courant/edit_action",
         .opened = account_opened,
         .ended = account_closed,
         .ways = with(left({"editor_close", "cancel_button"}), {{"save_button", Way::saved}})},
        {.state = "account deletion",
         .at = "delete_card",
         .page = "nav_accounts",
         .ready = accounts_ready,
         .opener = "editor_panel/delete_account_button",
         .opened = step({"wait_item", "delete_card/confirm_button"}),
         .ended = step({"gone", "delete_card/confirm_button"}),
         .ways = {{"cancel_button", Way::cancelled},
                  {"Escape", Way::escaped},
                  {.control = "confirm_button",
                   .way = Way::deleted,
                   .lands = "accounts_table/*@cells[0]=Livret/edit_action",
                   .again = account_opened,
                   .again_left = step({"key", "Escape"}) + account_closed}},
         .before_opener = tab_and_return("accounts_table/*@cells[0]=Vieux/edit_action") + account_opened,
         .under = step({"key", "Escape"}) + account_closed},
        {.state = "account history",
         .at = "history_view",
         .page = "nav_accounts",
         .ready = accounts_ready,
         .opener = "accounts_table/*@cells[0]=Courant/history_action",
         .opened = step({"wait", "account_history_open", "true"}) + step({"wait", "account_history_busy", "false"}),
         .ended = step({"wait", "account_history_open", "false"}),
         .ways = left({"history_close", "history_footer_close"})},
        // A statement of the savings account, whose balance is nil: the transactions are
        // all in the current account, and none of them is confirmed by it.
        {.state = "reconciliation computed",
         .at = "reconciliation_panel",
         .page = "nav_accounts",
         .ready = accounts_ready,
         .opener = "reconcile_button",
         .opened = step({"wait_item", "reconciliation_panel/panel_cancel"}),
         .ended = step({"gone", "reconciliation_panel/panel_cancel"}) + accounts_ready,
         .ways = with(left({"panel_close", "panel_cancel"}),
                      {{.control = "confirm_button",
                        .way = Way::confirmed,
                        .typed = step({"choose", "reconciliation_panel/account_choice", "Livret"}) +
                                 step({"type", "reconciliation_panel/statement_balance", "0"}) +
                                 step({"click", "reconciliation_panel/compute_button"}) +
                                 step({"wait", "reconciliation_state", "true"})}})},
        // Transactions.
        {.state = "transaction editor",
         .at = "editor_panel",
         .page = "nav_transactions",
         .ready = transactions_ready,
         .first = expense("Pharmacie", 1) + expense("Boulangerie", 2) + expense("Cinema", 3),
         .opener = "new_transaction_button",
         .opened = step({"wait", "editor_mode", "1"}),
         .ended = editor_closed,
         .ways = with(left({"close_button", "cancel_button"}),
                      {{.control = "save_correction_button",
                        .way = Way::created,
                        .typed = step({"type", "editor_panel/amount_field", "7,00"}) +
                                 step({"type", "editor_panel/label_field", "Kiosque"})},
                       {.control = "label_field",
                        .way = Way::created,
                        .typed = step({"type", "editor_panel/amount_field", "8,00"}) +
                                 step({"type", "editor_panel/label_field", "Marché"}),
                        .press = tab_and_return("editor_panel/label_field")}})},
        {.state = "transfer editor",
         .at = "editor_panel",
         .page = "nav_transactions",
         .ready = transactions_ready,
         .opener = "new_transfer_button",
         .opened = step({"wait", "editor_mode", "2"}),
         .ended = editor_closed,
         .ways = with(left({"close_button", "cancel_button"}),
                      {{.control = "save_transfer_button",
                        .way = Way::created,
                        .typed = step({"choose", "editor_panel/destination_field", "Epargne"}) +
                                 step({"type", "editor_panel/transfer_amount_field", "5,00"}) +
                                 step({"type", "editor_panel/transfer_label_field", "Epargne du mois"})}})},
        {.state = "stored transaction",
         .at = "editor_panel",
         .page = "nav_transactions",
         .ready = transactions_ready,
         .opener = kTransactionRow + "Pharmacie/edit_action",
         .opened = step({"wait", "editor_mode", "1"}) + transactions_ready,
         .ended = editor_closed,
         .ways = with(
             left({"close_button", "cancel_button"}),
             {{"save_correction_button", Way::saved},
              {.control = "label_field", .way = Way::saved, .press = tab_and_return("editor_panel/label_field")}})},
        {.state = "split transaction",
         .at = "editor_panel",
         .page = "nav_transactions",
         .ready = transactions_ready,
         .opener = kTransactionRow + "Courses/edit_action",
         .opened =
             step({"wait", "editor_mode", "1"}) + transactions_ready + step({"wait_item", "editor_panel/split_row_1"}),
         .ended = editor_closed,
         .ways = with(left({"close_button", "cancel_button"}), {{"save_correction_button", Way::saved}})},
        {.state = "transaction deletion",
         .at = "delete_dialog_loader",
         .page = "nav_transactions",
         .ready = transactions_ready,
         .opener = "editor_panel/delete_button",
         .opened = step({"wait_item", "delete_dialog_loader/confirm_button"}),
         .ended = step({"gone", "delete_dialog_loader/confirm_button"}),
         .ways = {{"cancel_button", Way::cancelled},
                  {"Escape", Way::escaped},
                  {.control = "confirm_button",
                   .way = Way::deleted,
                   .lands = kTransactionRow + "Cinema/edit_action",
                   .again = step({"wait", "editor_mode", "1"}) + transactions_ready,
                   .again_left = step({"key", "Escape"}) + editor_closed}},
         .before_opener = tab_and_return(kTransactionRow + "Boulangerie/edit_action") +
                          step({"wait", "editor_mode", "1"}) + transactions_ready,
         .under = step({"key", "Escape"}) + editor_closed},
        // Budgets: the month's first line, then another, then the first one edited.
        {.state = "budget line",
         .at = "line_editor",
         .page = "nav_budgets",
         .ready = budgets_ready,
         .first = step({"click", "budgets_page/empty_state/action"}) + line_opened +
                  step({"choose", "line_editor/category_choice", "#1"}) +
                  step({"type", "line_editor/amount_field", "50"}) + step({"click", "line_editor/save_button"}) +
                  line_closed,
         .opener = "add_category_button",
         .opened = line_opened,
         .ended = line_closed,
         .ways = with(left({"cancel_button"}), {{.control = "save_button",
                                                 .way = Way::created,
                                                 .typed = step({"choose", "line_editor/category_choice", "#1"}) +
                                                          step({"type", "line_editor/amount_field", "100"})}})},
        {.state = "stored budget line",
         .at = "line_editor",
         .page = "nav_budgets",
         .ready = budgets_ready,
         .opener = "budget_table/budget_row_0/edit_action",
         .opened = line_opened,
         .ended = line_closed,
         .ways = with(left({"cancel_button"}), {{"save_button", Way::saved}})},
        // Scheduled payments: a payment due today, posted last.
        {.state = "rule editor",
         .at = "rule_editor",
         .page = "nav_scheduled_payments",
         .ready = recurring_ready,
         .opener = "new_rule_button",
         .opened = rule_opened,
         .ended = rule_closed,
         .ways = with(left({"editor_close", "editor_cancel"}),
                      {{.control = "editor_save",
                        .way = Way::created,
                        .typed = step({"type", "rule_editor/editor_label", "Internet"}) +
                                 step({"type", "rule_editor/editor_amount", "30"})}})},
        {.state = "stored rule editor",
         .at = "rule_editor",
         .page = "nav_scheduled_payments",
         .ready = recurring_ready,
         .opener = "rules_list/*@cells[0]=Internet/edit_action",
         .opened = rule_opened + step({"wait_item", "rule_editor/editor_delete"}),
         .ended = rule_closed,
         .ways = with(left({"editor_close", "editor_cancel"}), {{"editor_save", Way::saved}})},
        {.state = "post dialog",
         .at = "post_dialog",
         .page = "nav_scheduled_payments",
         .ready = recurring_ready,
         .opener = "payments_list/*@line_cells[1]*=Internet/post_action",
         .opened = step({"wait", post_open, "true"}) + step({"wait", "post_dialog_busy", "false"}),
         .ended = step({"wait", post_open, "false"}) + recurring_ready,
         // Posted, the payment is no longer due and its ✓ goes: the page's "New" stands for it.
         .ways = {{"cancel_button", Way::cancelled},
                  {"Escape", Way::escaped},
                  {.control = "confirm_button",
                   .way = Way::posted,
                   .lands = "new_rule_button",
                   .again = rule_opened,
                   .again_left = step({"key", "Escape"}) + rule_closed}}},
        // Net worth, on its management tab.
        {.state = "asset editor",
         .at = "net_worth_editor",
         .page = "nav_net_worth",
         .ready = net_worth_ready,
         .first = step({"click", "net_worth_page/management_tab"}),
         .opener = "net_worth_page/add_asset",
         .opened = step({"wait", "net_worth_editor_mode", "1"}),
         .ended = net_worth_closed,
         .ways = with(left({"close_editor"}),
                      {{.control = "editor_action",
                        .way = Way::created,
                        .typed = step({"type", "net_worth_editor/asset_name_field", "Voilier"}) +
                                 step({"type", "net_worth_editor/asset_valuation_date_field", "01/01/2024"}) +
                                 step({"type", "net_worth_editor/asset_value_field", "30000"}) +
                                 step({"click", "net_worth_editor/asset_owner_0"})}})},
        {.state = "loan form",
         .at = "net_worth_editor",
         .page = "nav_net_worth",
         .ready = net_worth_ready,
         .opener = "net_worth_page/add_liability",
         .opened = step({"wait", "net_worth_editor_mode", "3"}),
         .ended = net_worth_closed,
         .ways = with(left({"close_editor"}),
                      {{.control = "editor_action", .way = Way::created, .typed = debt_typed("Voiture", "12000")}})},
        {.state = "asset valuations",
         .at = "net_worth_editor",
         .page = "nav_net_worth",
         .ready = net_worth_ready,
         .opener = "net_worth_management/*@cells[0]=Voilier/edit_action",
         .opened = step({"wait", "net_worth_editor_mode", "2"}) + ready("net_worth_busy"),
         .ended = net_worth_closed,
         .ways = left({"close_editor"})},
        {.state = "stored loan",
         .at = "net_worth_editor",
         .page = "nav_net_worth",
         .ready = net_worth_ready,
         .opener = "net_worth_management/*@cells[0]=Voiture/edit_action",
         .opened = step({"wait", "net_worth_editor_mode", "4"}) +
                   step({"wait_item", "net_worth_editor/outstanding_amount_row/field"}),
         .ended = net_worth_closed,
         .ways = left({"close_editor"})},
        // A mortgage paid from the current account, its terms saved as they are.
        {.state = "stored mortgage",
         .at = "net_worth_editor",
         .page = "nav_net_worth",
         .ready = net_worth_ready,
         .first = new_mortgage_steps({.name = "Maison",
                                      .principal = "200000",
                                      .start_date = walk::typed(walk::first_of_this_month()),
                                      .months = "240",
                                      .rate = "3,5",
                                      .first_installment = walk::typed(*walk::first_of_this_month().add_months(1)),
                                      .payment_day = "1",
                                      .choose_kind = true,
                                      .liabilities = "2"}),
         .opener = "net_worth_management/*@cells[0]=Maison/edit_action",
         .opened = step({"wait", "net_worth_editor_mode", "4"}) +
                   step({"wait", controllers::net_worth_controller::LoanEditorView::terms_loaded_property, "true"}) +
                   step({"wait", "mortgage_form_busy", "false"}) + step({"wait", "loan_projection_valid", "true"}),
         .ended = net_worth_closed,
         .ways = with(left({"close_editor"}), {{"editor_action", Way::saved}})},
        {.state = "amortization schedule",
         .at = "net_worth_page/amortization_schedule",
         .page = "nav_net_worth",
         .ready = net_worth_ready,
         .opener = "net_worth_editor/mortgage_loan_parameters/schedule_button",
         .opened = step({"wait", "amortization_schedule_open", "true"}) +
                   step({"wait_item", "net_worth_page/amortization_schedule/schedule_list"}),
         .ended = step({"wait", "amortization_schedule_open", "false"}),
         .ways = left({"schedule_close_icon", "schedule_close"}),
         .before_opener =
             tab_and_return("net_worth_management/*@cells[0]=Maison/edit_action") +
             step({"wait", "net_worth_editor_mode", "4"}) +
             step({"wait", controllers::net_worth_controller::LoanEditorView::terms_loaded_property, "true"}) +
             step({"wait", "mortgage_form_busy", "false"}) + step({"wait", "loan_projection_valid", "true"}),
         .under = step({"key", "Escape"}) + net_worth_closed},
        {.state = "asset history",
         .at = "net_worth_page/asset_history",
         .page = "nav_net_worth",
         .ready = net_worth_ready,
         .opener = "net_worth_management/asset_row_0/history_action",
         .opened = step({"wait", "asset_history_open", "true"}) + ready("asset_history_busy") +
                   step({"wait_item", "net_worth_page/asset_history/history_summary"}),
         .ended = step({"wait", "asset_history_open", "false"}),
         .ways = left({"history_close_icon", "history_close"})},
        // A debt's form kept open across a visit to the dashboard, its page made anew: created
        // once back, it gives the keyboard to "+ Passif", not to the side bar's entry that
        // brought the page back.
        {.state = "debt after a page visit",
         .at = "net_worth_editor",
         .page = "nav_net_worth",
         .ready = net_worth_ready,
         .opener = "net_worth_page/add_liability",
         .opened = step({"wait", "net_worth_editor_mode", "3"}),
         .ended = net_worth_closed,
         .ways = {{.control = "editor_action",
                   .way = Way::created,
                   .typed = step({"click", "nav_dashboard"}) + step({"wait", "dashboard_busy", "false"}) +
                            step({"click", "nav_net_worth"}) + net_worth_ready +
                            step({"wait_item", "net_worth_editor/liability_kind_row/field"}) +
                            debt_typed("Moto", "3000")}}},
        // Settings.
        {.state = "opening password",
         .at = "password_panel",
         .page = "nav_settings",
         .ready = step({"wait_item", "general_section"}),
         .first = step({"click", "settings_tab_0"}),
         .opener = "general_section/set_password_button",
         .opened = step({"wait", "open_password_mode", "1"}),
         .ended = step({"wait", "open_password_mode", "0"}),
         .ways = with(left({"cancel_button"}),
                      {{.control = "save_button",
                        .way = Way::saved,
                        .typed = step({"type", "password_panel/new_field", "correct horse 42"}) +
                                 step({"type", "password_panel/confirm_field", "correct horse 42"}),
                        // A password set, the button that opened the panel now changes it.
                        .lands = "general_section",
                        .again = step({"wait_not", "open_password_mode", "0"}),
                        .again_left = step({"key", "Escape"}) + step({"wait", "open_password_mode", "0"})}})},
        {.state = "new user",
         .at = "add_user_form",
         .page = "nav_settings",
         .ready = step({"wait_item", "users_section/users_list"}),
         .first = step({"click", "settings_tab_1"}),
         .opener = "users_section/users_list/add_button",
         .opened = step({"wait", "add_person_form_open", "true"}),
         .ended = step({"wait", "add_person_form_open", "false"}),
         .ways = with(left({"close_button", "cancel_button"}),
                      {{.control = "confirm_button",
                        .way = Way::created,
                        .typed = step({"type", "add_user_form/name_field", "Bea"})},
                       {.control = "name_field",
                        .way = Way::created,
                        .typed = step({"type", "add_user_form/name_field", "Cleo"}),
                        .press = tab_and_return("add_user_form/name_field")}})},
        {.state = "user deletion",
         .at = "delete_user_dialog",
         .page = "nav_settings",
         .ready = step({"wait_item", "users_section/users_list"}),
         .first = step({"click", "settings_tab_1"}),
         .opener = "users_section/users_list/*@person_name=Cleo/delete_button",
         .opened = step({"wait_item", "delete_user_dialog/cancel_button"}),
         .ended = step({"gone", "delete_user_dialog/cancel_button"}),
         .ways = {{"cancel_button", Way::cancelled},
                  {"Escape", Way::escaped},
                  {.control = "confirm_button",
                   .way = Way::deleted,
                   .lands = "users_section/users_list/*@person_name=Bea/delete_button",
                   .again = step({"wait_item", "delete_user_dialog/cancel_button"}),
                   .again_left = step({"key", "Escape"}) + step({"gone", "delete_user_dialog/cancel_button"})}}},
        {.state = "category editor",
         .at = "editor_loader",
         .page = "nav_settings",
         .ready = categories_ready,
         .first = step({"click", "settings_tab_2"}),
         .opener = "add_category_button",
         .opened = category_opened,
         .ended = category_closed,
         .ways = with(left({"cancel_button"}), {{.control = "save_button",
                                                 .way = Way::created,
                                                 .typed = step({"type", "editor_loader/name_field", "Jardin"})}})},
        {.state = "subcategory editor",
         .at = "editor_loader",
         .page = "nav_settings",
         .ready = categories_ready,
         .first = step({"click", "settings_tab_2"}),
         .opener = "add_subcategory_button",
         .opened = category_opened,
         .ended = category_closed,
         .ways = with(left({"cancel_button"}), {{.control = "save_button",
                                                 .way = Way::created,
                                                 .typed = step({"choose", "editor_loader/parent_choice/box",
                                                                "Jardin \u00B7 " + expense_word(language)}) +
                                                          step({"type", "editor_loader/name_field", "Graines"})}})},
        {.state = "category from the list's end",
         .at = "editor_loader",
         .page = "nav_settings",
         .ready = categories_ready,
         .first = step({"click", "settings_tab_2"}),
         .opener = "list_loader/*@name=Graines/category_row/edit_action",
         .opened = category_opened,
         .ended = category_closed,
         .ways = with(left({"cancel_button"}), {{"save_button", Way::saved}})},
        {.state = "category delete",
         .at = "delete_loader",
         .page = "nav_settings",
         .ready = categories_ready,
         .first = step({"click", "settings_tab_2"}),
         .opener = "list_loader/*@name=Graines/category_row/delete_action",
         .opened = step({"wait", "category_delete_open", "true"}),
         .ended = step({"wait", "category_delete_open", "false"}) + categories_ready,
         // The category after it has no delete button: its edit button stands for it.
         .ways = with(left({"cancel_button"}), {{.control = "delete_button",
                                                 .way = Way::deleted,
                                                 .lands = "list_loader",
                                                 .settled = step({"gone", "list_loader/*@name=Graines"}),
                                                 .again = category_opened,
                                                 .again_left = step({"key", "Escape"}) + category_closed}})},
    };
}

// A way's name in the failures and the report.
std::string label_of(const Surface& surface, const WayOut& way) { return surface.state + " › " + way.control; }

// The steps `each` gives every surface of `surfaces()`, each surface reached on its page (the
// side bar's entry pressed when the page changes) and made ready for its opener.
std::string over_surfaces(const std::string& language, const std::function<std::string(const Surface&)>& each) {
    std::string steps;
    std::string page;
    for (const Surface& surface : surfaces(language)) {
        if (surface.page != page) {
            steps += step({"click", surface.page});
            page = surface.page;
        }
        steps += surface.first + surface.ready + each(surface);
    }
    return steps;
}

// Each surface of `surfaces()` opened from the keyboard and ended each of its ways in turn;
// after each, the keyboard is judged where it landed, Return there does what its ring shows,
// and that is left again.
// `shot` names the picture of the window once the keyboard is judged, for the label of a way.
std::string ways_steps(const std::string& language, const std::function<std::string(const std::string&)>& shot) {
    return over_surfaces(language, [&](const Surface& surface) {
        std::string steps;
        bool listed = false;
        for (const WayOut& way : surface.ways) {
            const std::string label = label_of(surface, way);
            steps += surface.before_opener + tab_and_return(surface.opener) + surface.opened;
            if (!listed) {
                steps += step({"ways_out", surface.state});
                listed = true;
            }
            steps += way.typed;
            if (!way.press.empty()) {
                steps += way.press;
            } else if (way.control == "Escape") {
                steps += step({"key", "Escape"});
            } else {
                steps += tab_and_return(surface.at + "/" + way.control);
            }
            steps += surface.ended + surface.ready + way.settled +
                     step({"keyboard_on", label, way.lands.empty() ? surface.opener : way.lands}) +
                     step({"shot", shot(label)}) + step({"key", "Return"});
            if (way.again.empty()) {
                steps += surface.opened + step({"key", "Escape"}) + surface.ended;
            } else {
                steps += way.again + way.again_left;
            }
            // Out of the surface the question was asked over.
            if (way.lands.empty()) steps += surface.under;
        }
        return steps;
    });
}

using walk::Screen;

class KeyboardWayBackTest : public walk::WalkTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(KeyboardWayBackTest, EveryWayOutLeavesTheKeyboardRingedWhereReturnDoesWhatTheRingShows) {
    const Screen screen = GetParam();
    name_shots(std::string("way-out-") + screen.language + "-" + screen.name + "-", "ways_out");
    const std::string script = household_steps() + step({"language", screen.language}) +
                               step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
                               ways_steps(screen.language, [this](const std::string& label) { return shot(label); });
    const std::vector<ReportLine> lines = run_script(script, scale_environment(screen.scale));
    std::string faults;
    std::set<std::string> judged;
    std::string ended;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if ((kind == "astray" || kind == "unringed" || kind == "unseen" || kind == "unfocused") &&
            line.fields.size() >= 3) {
            faults += kind + " " + line.fields[1] + ": " + line.fields[2] + "\n";
        }
        if (kind == "keyboard_on" && line.fields.size() >= 2) judged.insert(line.fields[1]);
        if (kind == "script-done" || kind == "script-failed") {
            ended = kind + (line.fields.size() >= 3 ? " " + line.fields[1] + ": " + line.fields[2] : std::string());
        }
    }
    EXPECT_EQ(ended, "script-done");
    EXPECT_TRUE(faults.empty()) << faults;
    for (const Surface& surface : surfaces(screen.language)) {
        for (const WayOut& way : surface.ways) {
            EXPECT_TRUE(judged.contains(label_of(surface, way))) << label_of(surface, way) << " was not judged";
        }
    }
}

// Five languages at 1280 × 720, where the editors stand beside their tables, and at display
// scale 1.5 there (853 × 480 of the window's units), where they lie over them.
INSTANTIATE_TEST_SUITE_P(Screens, KeyboardWayBackTest, ::testing::ValuesIn(walk::five_languages_on_the_least_screen()),
                         language_and_screen);

// The walk of every state, each surface it closes listing the ways out its controls name
// before it is closed: each way of each surface has a row above, and every way of the
// program's list is met, so a footer button or an answer added later without a row fails here.
class WaysOutTableTest : public walk::WalkTest {};

TEST_F(WaysOutTableTest, EveryWayOutOfEveryStateHasARow) {
    const std::string script = step({"resize", "1920", "1080"}) + walk::household_steps() +
                               walk::every_state(
                                   "fr", [](const std::string&) { return std::string(); },
                                   [](const walk::Closing& closing) {
                                       return step({"ways_out", closing.what}) + walk::pressed(closing);
                                   });
    const std::vector<ReportLine> lines = run_script(script, {walk::exports_folder(root())});
    std::map<std::string, std::set<std::string>> rows;
    for (const Surface& surface : surfaces("fr")) {
        for (const WayOut& way : surface.ways) rows[surface.state].insert(way.control);
    }
    std::set<int> met;
    for (const Surface& surface : surfaces("fr")) {
        for (const WayOut& way : surface.ways) met.insert(static_cast<int>(way.way));
    }
    std::string ended;
    std::string missing;
    int listed = 0;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if (kind == "way_out" && line.fields.size() >= 4 && !rows[line.fields[1]].contains(line.fields[2])) {
            missing += line.fields[1] + " › " + line.fields[2] + " (way " + line.fields[3] + ")\n";
        }
        if (kind == "ways_out") ++listed;
        if (kind == "script-done" || kind == "script-failed") {
            ended = kind + (line.fields.size() >= 3 ? " " + line.fields[1] + ": " + line.fields[2] : std::string());
        }
    }
    EXPECT_EQ(ended, "script-done");
    EXPECT_EQ(listed, walk::kClosings) << "every closed state listed its ways out";
    EXPECT_TRUE(missing.empty()) << "ways out without a row:\n" << missing;
    // Every way of the program's list but `none` is pressed somewhere.
    for (int way = 0; way <= static_cast<int>(Way::escaped); ++way) {
        if (way == static_cast<int>(Way::archived)) continue;
        EXPECT_TRUE(met.contains(way)) << "no row presses way " << way;
    }
}

// A second press within a double click's time of the press that ended a surface does nothing:
// Return pressed twice where the user typed (a label, an amount, Return, Return), or on the
// surface's button, and a double click on that button. The first press writes and closes the
// surface and the keyboard goes back where its way out leaves it (the opener, the row that
// stands for the deleted one); the second must not press that again, nor what the closing
// uncovered under the pointer. Every way of the table above that writes is pressed so, once, in
// the order the walk above takes them, so a surface given a row there is pressed here too.
// Space twice on the surface's button is one press as Return twice is.
enum class SecondPress { return_twice, double_click, space_twice };

std::string named(SecondPress press) {
    switch (press) {
    case SecondPress::return_twice: return "Return twice";
    case SecondPress::double_click: return "double click";
    case SecondPress::space_twice: return "Space twice";
    }
    return {};
}

struct SecondPressScreen {
    Screen screen;
    SecondPress press;

    friend void PrintTo(const SecondPressScreen& c, std::ostream* out) {
        *out << c.screen.language << ' ' << c.screen.name << ' ' << named(c.press);
    }
};

bool writes(Way way) { return way != Way::none && way != Way::cancelled && way != Way::escaped; }

// Whether the last of `steps` types into a field, which then holds the keyboard.
bool ends_typing(const std::string& steps) {
    if (steps.size() < 2) return false;
    const std::size_t start = steps.rfind('\n', steps.size() - 2);
    return steps.compare(start == std::string::npos ? 0 : start + 1, 5, "type\t") == 0;
}

// The last objectName of a path.
std::string last_name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::string second_press_steps(const std::string& language, SecondPress press) {
    return over_surfaces(language, [&](const Surface& surface) {
        std::string steps;
        for (const WayOut& way : surface.ways) {
            if (!writes(way.way)) continue;
            const std::string label = label_of(surface, way);
            const std::string at = surface.at + "/" + way.control;
            // The first press is answered once the control went with its surface.
            const std::string answered = at + ":visible";
            steps += surface.before_opener + tab_and_return(surface.opener) + surface.opened + way.typed;
            // A field's way has no click: Return twice in it.
            if (!way.press.empty()) {
                steps += step({"tab_to", at}) + step({"double_return", answered, "60"});
            } else if (press == SecondPress::double_click) {
                steps += step({"double_click", at, answered});
            } else if (press == SecondPress::space_twice) {
                steps += step({"tab_to", at}) + step({"double_key", "Space", answered, "60"});
            } else {
                // Where the user just typed, as they would; else on the button.
                steps += (ends_typing(way.typed) ? std::string() : step({"tab_to", at})) +
                         step({"double_return", answered, "60"});
            }
            // Escape closes what the second press may have opened, and does nothing on a page.
            steps += step({"keyboard_on", label, way.lands.empty() ? surface.opener : way.lands}) +
                     step({"focus", label}) + step({"key", "Escape"}) + surface.ended + surface.ready + way.settled;
            if (way.lands.empty()) steps += surface.under;
        }
        return steps;
    });
}

class SecondPressTest : public walk::WalkTest, public ::testing::WithParamInterface<SecondPressScreen> {};

TEST_P(SecondPressTest, ASecondPressAfterTheOneThatEndedASurfaceDoesNothing) {
    const auto& [screen, press] = GetParam();
    const std::string script = household_steps() + step({"language", screen.language}) +
                               step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
                               second_press_steps(screen.language, press);
    const std::vector<ReportLine> lines = run_script(script, scale_environment(screen.scale));
    // Each way's surface, by its label.
    std::map<std::string, std::string> surface_of;
    for (const Surface& surface : surfaces(screen.language)) {
        for (const WayOut& way : surface.ways) {
            if (writes(way.way)) surface_of[label_of(surface, way)] = last_name(surface.at);
        }
    }
    std::string faults;
    std::set<std::string> judged;
    std::string ended;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if (line.fields.size() >= 3 && surface_of.contains(line.fields[1])) {
            const std::string& label = line.fields[1];
            if (kind == "astray") faults += label + ": " + line.fields[2] + "\n";
            // The keyboard in the surface the first press ended: the second opened it again.
            const std::string path = "/" + line.fields[2] + "/";
            if (kind == "focus" && path.find("/" + surface_of[label] + "/") != std::string::npos) {
                faults += label + ": opened again, the keyboard on " + line.fields[2] + "\n";
            }
        }
        if (kind == "keyboard_on" && line.fields.size() >= 2) judged.insert(line.fields[1]);
        if (kind == "script-done" || kind == "script-failed") {
            ended = kind + (line.fields.size() >= 3 ? " " + line.fields[1] + ": " + line.fields[2] : std::string());
        }
    }
    EXPECT_EQ(ended, "script-done");
    EXPECT_TRUE(faults.empty()) << faults;
    for (const auto& [label, surface] : surface_of) EXPECT_TRUE(judged.contains(label)) << label << " was not judged";
}

std::vector<SecondPressScreen> second_press_screens() {
    std::vector<SecondPressScreen> screens;
    for (const Screen& screen : walk::five_languages_on_the_least_screen()) {
        screens.push_back({screen, SecondPress::return_twice});
        screens.push_back({screen, SecondPress::double_click});
        screens.push_back({screen, SecondPress::space_twice});
    }
    return screens;
}

INSTANTIATE_TEST_SUITE_P(Screens, SecondPressTest, ::testing::ValuesIn(second_press_screens()), [](const auto& info) {
    std::string press = named(info.param.press);
    std::replace(press.begin(), press.end(), ' ', '_');
    press[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(press[0])));
    return std::string(info.param.screen.language) + "_" + info.param.screen.name + "_" + press;
});

}  // namespace
}  // namespace quillmoor::app
