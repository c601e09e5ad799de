// Every refusal stands beside what it refuses. From a new data file, each form is pressed
// with one of its fields made wrong in turn: the refusal stands right under that field (or
// beside the button that caused it), both in view, in the theme's danger colour and the
// body's face; it goes once the field reads; after a change of language it is still there,
// in the new language. Every form the user reaches: the transaction (its date and label, its
// date on a confirmed statement, a loan payment's refused split and refused principal), the
// transfer, the account (its name, IBAN, currency, opening balance, owners and refused
// deletion), the reconciliation, the budget line, the scheduled payment and its posting, the
// new user (its name empty, kept through a visit to another tab, too long, or another
// user's), the category (its name empty or a built-in group's), subcategory and automatic
// rule, the opening password, the backup's file name, the asset and the loan; in each of the
// five languages at 1280 × 720, 1920 × 1080 and 1280 × 720 at display scale 1.5.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/accounts_controller/accounts_view.hpp"
#include "controllers/recurring_controller/recurring_view.hpp"
#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"
#include "platform/local_time.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

using controllers::accounts_controller::AccountsView;
using controllers::recurring_controller::RecurringView;

using walk::first_of_this_month;
using walk::today_typed;
using walk::typed;

// The loan, whose payment of the first of this month is posted.
const std::string kLoan = "Residence";
const std::string kLoanAccount = "Emprunt";
// A stored asset, for its valuation.
const std::string kAsset = "Voilier";

// A new account of the first user, saved on the accounts page.
std::string new_account_steps(const std::string& name, const std::string& count) {
    return step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
           step({"type", "editor_panel/name_field", name}) +
           step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
           step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
           step({"wait", "accounts", count});
}

// A second account, for the transfer, and an expense on the first, which then can no longer
// be deleted; a loan paid from a third account, whose payment of this month is posted (so the
// first account's balance stays the expense's, which its reconciliation rows type); a stored
// asset; the second account's statement of today, confirmed.
std::string household_steps() {
    return first_user_steps() + first_account_steps() + new_account_steps("Livret", "2") +
           new_account_steps(kLoanAccount, "3") + step({"click", "nav_transactions"}) +
           step({"wait", "transactions_state", "false"}) + step({"click", "new_transaction_button"}) +
           step({"wait", "editor_mode", "1"}) + step({"choose", "editor_panel/account_field", "Courant"}) +
           step({"type", "editor_panel/date_field/line_edit", today_typed()}) +
           step({"type", "editor_panel/amount_field", "12,50"}) + step({"type", "editor_panel/label_field", "Pain"}) +
           step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions_state", "false"}) + step({"click", "nav_net_worth"}) +
           step({"wait", "net_worth_state", "false"}) + step({"click", "net_worth_page/management_tab"}) +
           step({"wait", "net_worth_tab_index", "1"}) +
           new_mortgage_steps({.name = kLoan,
                               .principal = "100000",
                               .start_date = typed(*first_of_this_month().add_months(-1)),
                               .months = "120",
                               .rate = "3",
                               .first_installment = typed(first_of_this_month()),
                               .payment_day = "1",
                               .payment_account = kLoanAccount + " (EUR)"}) +
           step({"click", "net_worth_page/add_asset"}) + step({"wait", "net_worth_editor_mode", "1"}) +
           step({"type", "net_worth_editor/asset_name_field", kAsset}) +
           step({"type", "net_worth_editor/asset_valuation_date_field", "01/01/2024"}) +
           step({"type", "net_worth_editor/asset_value_field", "30000"}) +
           step({"click", "net_worth_editor/asset_owner_0"}) + step({"click", "net_worth_editor/editor_action"}) +
           step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_state", "false"}) +
           step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_state", "false"}) +
           step({"click", "payments_list/*@cells[1]*=" + kLoan + "/post_action"}) +
           step({"wait", RecurringView::post_dialog_open_property, "true"}) +
           step({"wait", "post_dialog_state", "false"}) + step({"click", "post_dialog/confirm_button"}) +
           step({"wait", RecurringView::post_dialog_open_property, "false"}) +
           step({"wait", "recurring_state", "false"}) + step({"click", "nav_accounts"}) +
           step({"wait", "accounts_state", "false"}) + step({"click", "reconcile_button"}) +
           step({"wait", "reconciliation_dialog_mode", "true"}) +
           step({"choose", "reconciliation_panel/account_choice", "Livret"}) +
           step({"type", "reconciliation_panel/statement_date/line_edit", today_typed()}) +
           step({"type", "reconciliation_panel/statement_balance", "0,00"}) +
           step({"click", "reconciliation_panel/compute_button"}) +
           step({"wait", AccountsView::balanced_property, "true"}) +
           step({"click", "reconciliation_panel/confirm_button"}) +
           step({"wait", "reconciliation_dialog_mode", "false"}) + step({"wait", "accounts_state", "false"});
}

// A new asset's form, and the net-worth editor closed.
std::string new_asset_steps() {
    return step({"click", "nav_net_worth"}) + step({"wait", "net_worth_state", "false"}) +
           step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
           step({"click", "net_worth_page/add_asset"}) + step({"wait", "net_worth_editor_mode", "1"});
}
std::string net_worth_editor_closed_steps() {
    return step({"click", "net_worth_editor/close_editor"}) + step({"wait", "net_worth_editor_mode", "0"});
}

// One refusal of a form: what opens the form, what makes one field wrong, the press that is
// refused, the form and the item the refusal names, what mends it (empty for a refused
// action, which has nothing to mend) and what leaves the form.
struct Refusal {
    std::string name;
    std::string open;
    std::string wrong;
    std::string press;
    std::string form;
    std::string field;
    std::string mend;
    std::string leave;
    // Whether the refusal is told again in the window's new language; one composed in the
    // language of its moment (the dates') keeps it until the next press.
    bool retold = true;
};

std::vector<Refusal> refusals() {
    const std::string new_transaction = step({"click", "nav_transactions"}) +
                                        step({"wait", "transactions_state", "false"}) +
                                        step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"});
    const std::string new_transfer = step({"click", "nav_transactions"}) +
                                     step({"wait", "transactions_state", "false"}) +
                                     step({"click", "new_transfer_button"}) + step({"wait", "editor_mode", "2"});
    const std::string transaction_closed =
        step({"click", "editor_panel/close_button"}) + step({"wait", "editor_mode", "0"});
    const std::string loan_payment =
        step({"click", "nav_transactions"}) + step({"wait", "transactions_state", "false"}) +
        step({"click", "*@line_cells[1]*=" + kLoan}) + step({"wait", "editor_transaction_kind", "2"}) +
        step({"wait_item", "editor_panel/principal_field"}) + step({"wait", "transactions_state", "false"});
    const std::string new_account = step({"click", "nav_accounts"}) + step({"wait", "accounts_state", "false"}) +
                                    step({"click", "new_account_button"}) +
                                    step({"wait", "account_editor_mode", "true"});
    const std::string account_closed =
        step({"click", "editor_panel/cancel_button"}) + step({"wait", "account_editor_mode", "false"});
    const std::string new_budget_line = step({"click", "nav_budgets"}) + step({"wait", "budgets_state", "false"}) +
                                        step({"click", "budgets_page/empty_state/action"}) +
                                        step({"wait", "budget_line_dialog_open", "true"});
    const std::string budget_line_closed =
        step({"click", "line_editor/cancel_button"}) + step({"wait", "budget_line_dialog_open", "false"});
    const std::string new_rule = step({"click", "nav_scheduled_payments"}) +
                                 step({"wait", "recurring_state", "false"}) + step({"click", "new_rule_button"}) +
                                 step({"wait", "rule_editor_mode", "true"});
    const std::string rule_closed =
        step({"click", "rule_editor/editor_cancel"}) + step({"wait", "rule_editor_mode", "false"});
    const std::string password_panel = step({"click", "nav_settings"}) + step({"click", "settings_tab_0"}) +
                                       step({"wait_item", "general_section/set_password_button"}) +
                                       step({"click", "general_section/set_password_button"}) +
                                       step({"wait", "open_password_mode", "1"});
    const std::string password_closed =
        step({"click", "password_panel/cancel_button"}) + step({"wait", "open_password_mode", "0"});
    // The household's second account was reconciled last; these rows reconcile the first.
    const std::string reconcile_first_account = step({"click", "reconcile_button"}) +
                                                step({"wait_item", "reconciliation_panel/panel_cancel"}) +
                                                step({"choose", "reconciliation_panel/account_choice", "Courant"});
    const std::string new_user = step({"click", "nav_settings"}) + step({"click", "settings_tab_1"}) +
                                 step({"wait_item", "users_section/users_list"}) +
                                 step({"click", "users_section/users_list/add_button"}) +
                                 step({"wait", "add_person_form_open", "true"});
    const std::string new_user_closed =
        step({"click", "add_user_form/cancel_button"}) + step({"wait", "add_person_form_open", "false"});
    const std::string new_category = step({"click", "nav_settings"}) + step({"click", "settings_tab_2"}) +
                                     step({"wait_item", "list_loader/card"}) + step({"click", "add_category_button"}) +
                                     step({"wait", "category_editor_open", "true"});
    const std::string new_category_closed =
        step({"click", "editor_loader/cancel_button"}) + step({"wait", "category_editor_open", "false"});
    const std::string new_asset = new_asset_steps();
    const std::string net_worth_editor_closed = net_worth_editor_closed_steps();
    const std::string stored_asset = step({"click", "nav_net_worth"}) + step({"wait", "net_worth_state", "false"}) +
                                     step({"click", "net_worth_page/management_tab"}) +
                                     step({"wait", "net_worth_tab_index", "1"}) +
                                     step({"click", "net_worth_management/*@cells[0]=" + kAsset + "/edit_action"}) +
                                     step({"wait", "net_worth_editor_mode", "2"});
    return {
        {.name = "transaction date",
         .open = new_transaction,
         .wrong = step({"choose", "editor_panel/account_field", "Courant"}) +
                  step({"type", "editor_panel/amount_field", "12,50"}) +
                  step({"type", "editor_panel/date_field/line_edit", "31/02/2026"}),
         .press = step({"click", "editor_panel/save_correction_button"}),
         .form = "editor_panel",
         .field = "editor_panel/date_field",
         .mend = step({"type", "editor_panel/date_field/line_edit", today_typed()}),
         .leave = transaction_closed},
        {.name = "transaction label",
         .open = new_transaction,
         .wrong = step({"type", "editor_panel/amount_field", "12,50"}),
         .press = step({"click", "editor_panel/save_correction_button"}),
         .form = "editor_panel",
         .field = "editor_panel/label_field",
         .mend = step({"type", "editor_panel/label_field", "Pain"}),
         .leave = transaction_closed},
        {.name = "transaction on a confirmed statement",
         .open = new_transaction,
         .wrong = step({"choose", "editor_panel/account_field", "Livret"}) +
                  step({"type", "editor_panel/amount_field", "12,50"}) +
                  step({"type", "editor_panel/label_field", "Frais"}) +
                  step({"type", "editor_panel/date_field/line_edit", today_typed()}),
         .press =
             step({"click", "editor_panel/save_correction_button"}) + step({"wait", "transactions_state", "false"}),
         .form = "editor_panel",
         .field = "editor_panel/date_field",
         .mend = step({"type", "editor_panel/date_field/line_edit", typed(*platform::local_today().add_days(1))}),
         .leave = transaction_closed},
        {.name = "loan payment split",
         .open = loan_payment,
         .wrong = step({"type", "editor_panel/interest_field", "25x"}),
         .press = step({"click", "editor_panel/save_correction_button"}),
         .form = "editor_panel",
         .field = "editor_panel/interest_field",
         .mend = step({"type", "editor_panel/interest_field", "250"}),
         .leave = transaction_closed},
        {.name = "loan payment principal",
         .open = loan_payment,
         .wrong = step({"type", "editor_panel/principal_field", "900000"}),
         .press =
             step({"click", "editor_panel/save_correction_button"}) + step({"wait", "transactions_state", "false"}),
         .form = "editor_panel",
         .field = "editor_panel/principal_field",
         .mend = step({"type", "editor_panel/principal_field", "700"}),
         .leave = transaction_closed},
        {.name = "transfer amount",
         .open = new_transfer,
         .wrong = step({"choose", "editor_panel/source_field", "Courant"}) +
                  step({"choose", "editor_panel/destination_field", "Livret"}) +
                  step({"type", "editor_panel/transfer_amount_field", "-5"}),
         .press = step({"click", "editor_panel/save_transfer_button"}),
         .form = "editor_panel",
         .field = "editor_panel/transfer_amount_field",
         .mend = step({"type", "editor_panel/transfer_amount_field", "5"}),
         .leave = transaction_closed},
        {.name = "transfer date",
         .open = new_transfer,
         .wrong = step({"choose", "editor_panel/source_field", "Courant"}) +
                  step({"choose", "editor_panel/destination_field", "Livret"}) +
                  step({"type", "editor_panel/transfer_amount_field", "5"}) +
                  step({"type", "editor_panel/transfer_date_field/line_edit", "31/02/2026"}),
         .press = step({"click", "editor_panel/save_transfer_button"}),
         .form = "editor_panel",
         .field = "editor_panel/transfer_date_field",
         .mend = step({"type", "editor_panel/transfer_date_field/line_edit", today_typed()}),
         .leave = transaction_closed,
         .retold = false},
        {.name = "account delete",
         .open = step({"click", "nav_accounts"}) + step({"wait", "accounts_state", "false"}) +
                 step({"click", "accounts_table/*@cells[0]=Courant/edit_action"}) +
                 step({"wait", "account_editor_mode", "true"}) + step({"wait", "accounts_state", "false"}),
         .wrong = {},
         .press = step({"click", "editor_panel/delete_account_button"}) +
                  step({"wait_item", "delete_dialog/confirm_button"}) +
                  step({"click", "delete_dialog/confirm_button"}) + step({"gone", "delete_dialog/confirm_button"}),
         .form = "editor_panel",
         .field = "editor_panel/delete_account_button",
         .mend = {},
         .leave = account_closed},
        {.name = "account iban",
         .open = new_account,
         .wrong = step({"type", "editor_panel/name_field", "Joint"}) +
                  step({"type", "editor_panel/iban_field", "FR76 1234"}),
         .press = step({"click", "editor_panel/save_button"}),
         .form = "editor_panel",
         .field = "editor_panel/iban_field",
         .mend = step({"type", "editor_panel/iban_field", ""}),
         .leave = account_closed},
        {.name = "budget line category",
         .open = new_budget_line,
         .wrong = step({"type", "line_editor/amount_field", "100"}),
         .press = step({"click", "line_editor/save_button"}),
         .form = "line_editor",
         .field = "line_editor/category_choice",
         .mend = step({"choose", "line_editor/category_choice", "#1"}),
         .leave = budget_line_closed},
        {.name = "new user name",
         .open = new_user,
         .wrong = {},
         .press = step({"click", "add_user_form/confirm_button"}),
         .form = "add_user_form",
         .field = "add_user_form/name_field",
         .mend = step({"type", "add_user_form/name_field", "Bea"}),
         .leave = new_user_closed},
        // The section reloads its list when its tab is shown again, the form still open.
        {.name = "new user name after a visit to another tab",
         .open = new_user,
         .wrong = {},
         .press = step({"click", "add_user_form/confirm_button"}) + step({"wait", "persons_state", "false"}) +
                  step({"click", "settings_tab_0"}) + step({"gone", "add_user_form/name_field"}) +
                  step({"click", "settings_tab_1"}) + step({"wait_item", "add_user_form/name_field"}) +
                  step({"wait", "persons_state", "false"}),
         .form = "add_user_form",
         .field = "add_user_form/name_field",
         .mend = step({"type", "add_user_form/name_field", "Bea"}),
         .leave = new_user_closed},
        {.name = "new user name too long",
         .open = new_user,
         .wrong = step({"type", "add_user_form/name_field", std::string(101, 'b')}),
         .press = step({"click", "add_user_form/confirm_button"}),
         .form = "add_user_form",
         .field = "add_user_form/name_field",
         .mend = step({"type", "add_user_form/name_field", std::string(100, 'b')}),
         .leave = new_user_closed},
        // The household's first user is Ann.
        {.name = "new user name already used",
         .open = new_user,
         .wrong = step({"type", "add_user_form/name_field", "ann "}),
         .press = step({"click", "add_user_form/confirm_button"}),
         .form = "add_user_form",
         .field = "add_user_form/name_field",
         .mend = step({"type", "add_user_form/name_field", "Anna"}),
         .leave = new_user_closed},
        {.name = "category name",
         .open = new_category,
         .wrong = {},
         .press = step({"click", "editor_loader/save_button"}),
         .form = "editor_loader",
         .field = "editor_loader/name_field",
         .mend = step({"type", "editor_loader/name_field", "Jardin"}),
         .leave = new_category_closed},
        // A built-in group is shown under "Pets" in English: the name is taken in every language.
        {.name = "category name of a built-in group",
         .open = new_category,
         .wrong = step({"type", "editor_loader/name_field", "Pets"}),
         .press = step({"click", "editor_loader/save_button"}),
         .form = "editor_loader",
         .field = "editor_loader/name_field",
         .mend = step({"type", "editor_loader/name_field", "Jardin"}),
         .leave = new_category_closed},
        {.name = "subcategory parent",
         .open = step({"click", "nav_settings"}) + step({"click", "settings_tab_2"}) +
                 step({"wait_item", "list_loader/card"}) + step({"click", "add_subcategory_button"}) +
                 step({"wait", "category_editor_open", "true"}),
         .wrong = step({"type", "editor_loader/name_field", "Jardin"}),
         .press = step({"click", "editor_loader/save_button"}),
         .form = "editor_loader",
         .field = "editor_loader/parent_choice",
         .mend = step({"choose", "editor_loader/parent_choice/box", "#1"}),
         .leave = step({"click", "editor_loader/cancel_button"}) + step({"wait", "category_editor_open", "false"})},
        {.name = "account name",
         .open = new_account,
         .wrong = {},
         .press = step({"click", "editor_panel/save_button"}),
         .form = "editor_panel",
         .field = "editor_panel/name_field",
         .mend = step({"type", "editor_panel/name_field", "Joint"}),
         .leave = account_closed},
        {.name = "account opening balance",
         .open = new_account,
         .wrong =
             step({"type", "editor_panel/name_field", "Joint"}) + step({"type", "editor_panel/opening_field", "12abc"}),
         .press = step({"click", "editor_panel/save_button"}),
         .form = "editor_panel",
         .field = "editor_panel/opening_field",
         .mend = step({"type", "editor_panel/opening_field", "12"}),
         .leave = account_closed},
        {.name = "account currency code",
         .open = new_account,
         .wrong = step({"type", "editor_panel/name_field", "Joint"}) +
                  step({"choose", "editor_panel/currency_choice", "#7"}) +
                  step({"type", "editor_panel/currency_code_field", "EU"}),
         .press = step({"click", "editor_panel/save_button"}),
         .form = "editor_panel",
         .field = "editor_panel/currency_code_field",
         .mend = step({"type", "editor_panel/currency_code_field", "USD"}),
         .leave = account_closed},
        {.name = "account owners",
         .open = new_account,
         .wrong = step({"type", "editor_panel/name_field", "Joint"}) +
                  step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
                  step({"click", "editor_panel/owner_0"}),
         .press = step({"click", "editor_panel/save_button"}),
         .form = "editor_panel",
         .field = "editor_panel/owner_0",
         .mend = step({"click", "editor_panel/owner_0"}),
         .leave = account_closed},
        {.name = "reconciliation date",
         .open = step({"click", "nav_accounts"}) + step({"wait", "accounts_state", "false"}) + reconcile_first_account,
         // The balance the account holds: once the date reads, the check balances.
         .wrong = step({"type", "reconciliation_panel/statement_balance", "-12,50"}) +
                  step({"type", "reconciliation_panel/statement_date/line_edit", "31/02/2026"}),
         .press = step({"click", "reconciliation_panel/compute_button"}),
         .form = "reconciliation_panel",
         .field = "reconciliation_panel/statement_date",
         .mend = step({"type", "reconciliation_panel/statement_date/line_edit", today_typed()}),
         .leave = step({"click", "reconciliation_panel/panel_cancel"}) +
                  step({"gone", "reconciliation_panel/panel_cancel"})},
        {.name = "reconciliation balance",
         .open = step({"click", "nav_accounts"}) + step({"wait", "accounts_state", "false"}) + reconcile_first_account,
         .wrong = step({"type", "reconciliation_panel/statement_balance", "12abc"}),
         .press = step({"click", "reconciliation_panel/compute_button"}),
         .form = "reconciliation_panel",
         .field = "reconciliation_panel/statement_balance",
         .mend = step({"type", "reconciliation_panel/statement_balance", "12"}),
         .leave = step({"click", "reconciliation_panel/panel_cancel"}) +
                  step({"gone", "reconciliation_panel/panel_cancel"})},
        {.name = "budget line amount",
         .open = new_budget_line,
         .wrong = step({"choose", "line_editor/category_choice", "#1"}) +
                  step({"type", "line_editor/amount_field", "12abc"}),
         .press = step({"click", "line_editor/save_button"}),
         .form = "line_editor",
         .field = "line_editor/amount_field",
         .mend = step({"type", "line_editor/amount_field", "100"}),
         .leave = budget_line_closed},
        {.name = "scheduled payment amount",
         .open = new_rule,
         .wrong =
             step({"type", "rule_editor/editor_label", "Loyer"}) + step({"type", "rule_editor/editor_amount", "12abc"}),
         .press = step({"click", "rule_editor/editor_save"}),
         .form = "rule_editor",
         .field = "rule_editor/editor_amount",
         .mend = step({"type", "rule_editor/editor_amount", "100"}),
         .leave = rule_closed},
        {.name = "scheduled payment start date",
         .open = new_rule,
         .wrong = step({"type", "rule_editor/editor_label", "Loyer"}) +
                  step({"type", "rule_editor/editor_amount", "100"}) +
                  step({"type", "rule_editor/editor_start/line_edit", "31/02/2026"}),
         .press = step({"click", "rule_editor/editor_save"}),
         .form = "rule_editor",
         .field = "rule_editor/editor_start",
         .mend = step({"type", "rule_editor/editor_start/line_edit", today_typed()}),
         .leave = rule_closed},
        {.name = "scheduled payment end date",
         .open = new_rule,
         .wrong = step({"type", "rule_editor/editor_label", "Loyer"}) +
                  step({"type", "rule_editor/editor_amount", "100"}) +
                  step({"type", "rule_editor/editor_start/line_edit", today_typed()}) +
                  step({"type", "rule_editor/editor_end/line_edit", "01/01/2020"}),
         .press = step({"click", "rule_editor/editor_save"}),
         .form = "rule_editor",
         .field = "rule_editor/editor_end",
         .mend = step({"type", "rule_editor/editor_end/line_edit", ""}),
         .leave = rule_closed},
        {.name = "category rule text",
         .open = step({"click", "nav_settings"}) + step({"click", "settings_tab_2"}) +
                 step({"wait_item", "list_loader/card"}) + step({"click", "tab_rules"}) +
                 step({"wait_item", "rules_loader/card"}),
         .wrong = step({"type", "rules_loader/pattern_field", "a"}),
         .press = step({"click", "rules_loader/add_rule_button"}),
         .form = "rules_loader",
         .field = "rules_loader/pattern_field",
         .mend = step({"type", "rules_loader/pattern_field", "Boulangerie"}),
         .leave = step({"click", "tab_all"}) + step({"wait_item", "list_loader/card"})},
        {.name = "opening password too short",
         .open = password_panel,
         .wrong = step({"type", "password_panel/new_field/input", "ab"}) +
                  step({"type", "password_panel/confirm_field/input", "ab"}),
         .press = step({"click", "password_panel/save_button"}),
         .form = "password_panel",
         .field = "password_panel/new_field",
         .mend = step({"type", "password_panel/new_field/input", "abcd"}),
         .leave = password_closed},
        {.name = "opening password confirmation",
         .open = password_panel,
         .wrong = step({"type", "password_panel/new_field/input", "abcd"}) +
                  step({"type", "password_panel/confirm_field/input", "abce"}),
         .press = step({"click", "password_panel/save_button"}),
         .form = "password_panel",
         .field = "password_panel/confirm_field",
         .mend = step({"type", "password_panel/confirm_field/input", "abcd"}),
         .leave = password_closed},
        {.name = "backup file name",
         .open = step({"click", "nav_settings"}) + step({"click", "settings_tab_4"}) +
                 step({"wait_item", "backups_section/create_backup_button"}) +
                 step({"click", "backups_section/create_backup_button"}) +
                 step({"wait", "backup_dialog_open", "true"}) + step({"wait", "backup_state", "false"}),
         .wrong = step({"type", "backup_chooser/file_name_field/file_name_input", "a/b"}),
         .press = step({"click", "backup_chooser/confirm_button/confirm_action"}),
         .form = "backup_chooser",
         .field = "backup_chooser/file_name_field",
         .mend = step({"type", "backup_chooser/file_name_field/file_name_input", "avant"}),
         .leave = step({"key", "Escape"}) + step({"wait", "backup_dialog_open", "false"})},
        {.name = "asset name",
         .open = new_asset,
         .wrong = step({"type", "net_worth_editor/asset_valuation_date_field", today_typed()}) +
                  step({"type", "net_worth_editor/asset_value_field", "1000"}) +
                  step({"click", "net_worth_editor/asset_owner_0"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = "net_worth_editor/asset_name_field",
         .mend = step({"type", "net_worth_editor/asset_name_field", "Maison"}),
         .leave = net_worth_editor_closed},
        {.name = "asset value",
         .open = new_asset,
         .wrong = step({"type", "net_worth_editor/asset_name_field", "Maison"}) +
                  step({"type", "net_worth_editor/asset_valuation_date_field", today_typed()}) +
                  step({"type", "net_worth_editor/asset_value_field", "12abc"}) +
                  step({"click", "net_worth_editor/asset_owner_0"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = "net_worth_editor/asset_value_field",
         .mend = step({"type", "net_worth_editor/asset_value_field", "1000"}),
         .leave = net_worth_editor_closed},
        {.name = "asset valuation date",
         .open = stored_asset,
         .wrong = step({"type", "net_worth_editor/valuation_value_field", "31000"}) +
                  step({"type", "net_worth_editor/valuation_date_field/line_edit", "31/02/2026"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = "net_worth_editor/valuation_date_field",
         .mend = step({"type", "net_worth_editor/valuation_date_field/line_edit", today_typed()}),
         .leave = net_worth_editor_closed},
        {.name = "asset valuation value",
         .open = stored_asset,
         .wrong = step({"type", "net_worth_editor/valuation_date_field/line_edit", today_typed()}) +
                  step({"type", "net_worth_editor/valuation_value_field", "12abc"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = "net_worth_editor/valuation_value_field",
         .mend = step({"type", "net_worth_editor/valuation_value_field", "31000"}),
         .leave = net_worth_editor_closed},
        {.name = "loan capital",
         .open = step({"click", "nav_net_worth"}) + step({"wait", "net_worth_state", "false"}) +
                 step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
                 step({"click", "net_worth_page/add_liability"}) + step({"wait", "net_worth_editor_mode", "3"}) +
                 step({"choose", "net_worth_editor/liability_kind_row/field", "#1"}) +
                 step({"wait", "liability_form_kind_index", "1"}),
         .wrong = step({"type", "net_worth_editor/liability_name_row/field", "Auto"}) +
                  step({"type", "net_worth_editor/initial_amount_row/field", "-5"}) +
                  step({"click", "net_worth_editor/liability_owner_0"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = "net_worth_editor/initial_amount_row/field",
         .mend = step({"type", "net_worth_editor/initial_amount_row/field", "1000"}),
         .leave = net_worth_editor_closed},
        // Last: the first account reconciled up to today, whose payments due today can no
        // longer be posted.
        {.name = "scheduled payment posting",
         .open = step({"click", "nav_accounts"}) + step({"wait", "accounts_state", "false"}) + reconcile_first_account +
                 step({"type", "reconciliation_panel/statement_balance", "-12,50"}) +
                 step({"click", "reconciliation_panel/compute_button"}) +
                 step({"click", "reconciliation_panel/confirm_button"}) +
                 step({"gone", "reconciliation_panel/panel_cancel"}) + new_rule +
                 step({"type", "rule_editor/editor_label", "Loyer"}) +
                 step({"type", "rule_editor/editor_amount", "100"}) +
                 step({"type", "rule_editor/editor_start/line_edit", today_typed()}) +
                 step({"click", "rule_editor/editor_save"}) + step({"wait", "rule_editor_mode", "false"}) +
                 step({"wait", "recurring_state", "false"}),
         .wrong = {},
         // Its preview is refused: no question is asked.
         .press = step({"click", "payments_list/*@cells[1]=Loyer/post_action"}),
         .form = "payments_card",
         .field = "payments_list/*@cells[1]=Loyer/post_action",
         // A press elsewhere takes it away.
         .mend = step({"click", "rules_card"}),
         .leave = {}},
    };
}

struct Screen {
    const char* language;
    // Another language the refusal is seen in after a change to it, or none: whether a
    // refusal is kept and told again does not depend on the window's size, so the change is
    // made at display scale 1.5 in each language, and at French 1280 × 720 and Spanish
    // 1920 × 1080 (a run that makes none takes a third less time).
    const char* other;
    int width;
    int height;
    // The display scale, "1" or "1.5".
    const char* scale;
    const char* name;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.language << ' ' << screen.name; }

class RefusalsInPlaceTest : public EndToEndTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        make_known_data_file();
        script_patience_ = std::chrono::minutes(5);
    }
    void check(const std::vector<Refusal>& table);
};

// Walks `table` on the screen of the case's parameter and checks each refusal.
void RefusalsInPlaceTest::check(const std::vector<Refusal>& table) {
    const Screen screen = GetParam();
    std::string script = step({"resize", "1280", "800"}) + household_steps() + step({"language", screen.language}) +
                         step({"resize", std::to_string(screen.width), std::to_string(screen.height)});
    for (const Refusal& refusal : table) {
        script +=
            refusal.open + refusal.wrong + refusal.press + step({"refusal", refusal.name, refusal.form, refusal.field});
        if (screen.other != nullptr) {
            script += step({"language", screen.other}) +
                      step({"refusal", refusal.name + " after a change of language", refusal.form, refusal.field}) +
                      step({"language", screen.language});
        }
        if (!refusal.mend.empty()) script += refusal.mend + step({"no_refusal", refusal.name, refusal.form});
        script += refusal.leave;
    }
    const std::vector<ReportLine> lines = run_script(script, {std::string("QT_SCALE_FACTOR=") + screen.scale});
    std::string faults;
    std::map<std::string, std::string> refused;
    std::string ended;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if (kind == "misplaced" && line.fields.size() >= 3) faults += line.fields[1] + ": " + line.fields[2] + "\n";
        if (kind == "refused" && line.fields.size() >= 3) refused[line.fields[1]] = line.fields[2];
        if (kind == "script-done" || kind == "script-failed") ended = kind;
    }
    EXPECT_EQ(ended, "script-done");
    for (const Refusal& refusal : table) {
        const std::string& before = refused[refusal.name];
        const std::string& after = refused[refusal.name + " after a change of language"];
        EXPECT_FALSE(before.empty()) << refusal.name << " was refused";
        if (screen.other == nullptr) continue;
        EXPECT_FALSE(after.empty()) << refusal.name << " is kept across a change of language";
        if (refusal.retold) {
            EXPECT_NE(before, after) << refusal.name << " is said in the new language";
        }
    }
    EXPECT_TRUE(faults.empty()) << "refusals away from their field:\n" << faults;
}

TEST_P(RefusalsInPlaceTest, EachRefusalStandsUnderItsFieldInViewAndGoesOnceTheFieldReads) { check(refusals()); }

// Each language at each of the three sizes.
std::vector<Screen> screens() {
    std::vector<Screen> all;
    for (const char* language : {"fr", "de", "en", "es", "pt"}) {
        const char* other = std::string_view(language) == "fr" ? "de" : "fr";
        all.push_back({language, std::string_view(language) == "fr" ? other : nullptr, 1280, 720, "1", "1280x720"});
        all.push_back({language, std::string_view(language) == "es" ? other : nullptr, 1920, 1080, "1", "1920x1080"});
        all.push_back({language, other, 853, 480, "1.5", "1280x720_scale_1_5"});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Sizes, RefusalsInPlaceTest, ::testing::ValuesIn(screens()),
                         [](const auto& info) { return std::string(info.param.language) + "_" + info.param.name; });

}  // namespace
}  // namespace quillmoor::app
