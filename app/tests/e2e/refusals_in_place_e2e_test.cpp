// Every refusal stands beside what it refuses. From a new data file, each form is pressed
// with one of its fields made wrong in turn: the refusal stands right under that field (or
// beside the button that caused it), both in view, in the theme's danger colour and the
// body's face; a settings form keeps it through a visit to another Settings tab (the import
// form, through a visit to another page); it goes once the field reads; after a change of
// language it is still there, in the new language. The rows are the program's own lists of
// refused fields (the transaction, account, reconciliation, scheduled-payment, net-worth,
// category, budget line, opening-password, user name, backup and import lists), each field
// pressed at least once or named with the reason no input reaches it (the budget line's list
// names the budgets page's buttons too), and the refusals that have no list: the category
// rule and the refused posting. In each of the five languages at 1280 × 720, 1920 × 1080 and
// 1280 × 720 at display scale 1.5.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/accounts_controller/accounts_view.hpp"
#include "controllers/recurring_controller/recurring_view.hpp"
#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"
#include "e2e/form_openers.hpp"
#include "platform/local_time.hpp"
#include "quillmoor/application/category_service.hpp"
#include "ui_bridge/editor_values.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

using controllers::accounts_controller::AccountsView;
using controllers::recurring_controller::RecurringView;

using walk::first_of_this_month;
using walk::pick_category;
using walk::today_typed;
using walk::typed;

// The loan, whose payment of the first of this month is posted.
const std::string kLoan = "Residence";
// The loan is paid from this account rather than from Courant, so the posted installment leaves
// Courant with its one expense of 12,50 and the reconciliation rows can type -12,50 as its
// balance. Rows that must store something without disturbing others use it too: the import made
// twice and the 8,00 expense that keeps a subcategory in use. Choices that show the currency need
// " (EUR)" after the name; the transaction editor's account choice takes the name alone.
const std::string kLoanAccount = "Emprunt";
// The bank exports the import rows choose: one that reads (a date, a label, an amount, a debit,
// a credit and a category column), one not in UTF-8, one whose quote is never closed, and two
// without a line to read.
const std::string kGoodCsv = "banque.csv";
// SetUp writes the accented letters of this file as the single bytes E9 and C9, each followed by a
// semicolon. In UTF-8 both bytes announce a longer sequence, which a semicolon cannot continue, so
// the text cannot be read as UTF-8.
const std::string kLatin1Csv = "latin1.csv";
// Its one data line opens a quote before PAIN and the file ends without another, so the separator
// and the amount after it fall inside the quoted text.
const std::string kMisquotedCsv = "guillemet.csv";
// A file of no byte, and one of its header line alone.
const std::string kEmptyCsv = "vide.csv";
// Unlike the empty file, this one gets through the chooser and becomes the form's file; it is
// refused only by the analysis. That is why its row goes through chosen_csv, while the empty file
// has a refused_file_row.
const std::string kHeaderOnlyCsv = "entete.csv";
// A stored asset, for its valuation.
const std::string kAsset = "Voilier";
// A financial asset valued once, for the transfers to and from it.
const std::string kFund = "Fonds";
// An account alone in its currency, made by a row of the walk.
const std::string kDollars = "Dollars";
// A saving of tomorrow on the second account, after its statement of today.
const std::string kSaving = "Prime";
// A subcategory of the user's own, given to an expense, which then cannot be deleted.
const std::string kUsedCategory = "Poterie";

// A new account of the first user, saved on the accounts page.
std::string new_account_steps(const std::string& name, const std::string& count) {
    // The count is the household's total after the save, not the number of accounts added: "2" for
    // Livret, then "3" for the loan's account. The owner's tick is awaited before the save because
    // an account without an owner is refused under its owners, as the row "account owners" shows.
    // The wait on the total comes last, so the steps that follow can choose the new account by
    // name.
    return step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
           step({"type", "editor_panel/name_field", name}) +
           step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
           step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
           step({"wait", "accounts", count});
}

// A second account, for the transfer, and an expense on the first, which then can no longer
// be deleted; a loan paid from a third account, whose payment of this month is posted (so the
// first account's balance stays the expense's, which its reconciliation rows type); a stored
// asset; the second account's statement of today, confirmed; a financial asset; a saving of
// tomorrow on the second account.
std::string household_steps() {
    // The order carries the facts the rows count on. Livret's statement is confirmed as of today
    // before the saving is entered for tomorrow, so the saving lies outside the confirmed period
    // until a row moves it to today. The loan starts a month before the first of this month, which
    // makes its first installment fall on that day and leaves it there to be posted. The waits on
    // the busy properties separate one write from the next page's steps.
    return first_user_steps() + first_account_steps() + new_account_steps("Livret", "2") +
           new_account_steps(kLoanAccount, "3") + step({"click", "nav_transactions"}) +
           step({"wait", "transactions_busy", "false"}) + step({"click", "new_transaction_button"}) +
           step({"wait", "editor_mode", "1"}) + step({"choose", "editor_panel/account_field", "Courant"}) +
           step({"type", "editor_panel/date_field/line_edit", today_typed()}) +
           step({"type", "editor_panel/amount_field", "12,50"}) + step({"type", "editor_panel/label_field", "Pain"}) +
           step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions_busy", "false"}) + step({"click", "nav_net_worth"}) +
           step({"wait", "net_worth_busy", "false"}) + step({"click", "net_worth_page/management_tab"}) +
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
           step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_busy", "false"}) +
           step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
           step({"click", "payments_list/*@cells[1]*=" + kLoan + "/post_action"}) +
           step({"wait", RecurringView::post_dialog_open_property, "true"}) +
           step({"wait", "post_dialog_busy", "false"}) + step({"click", "post_dialog/confirm_button"}) +
           step({"wait", RecurringView::post_dialog_open_property, "false"}) +
           step({"wait", "recurring_busy", "false"}) + step({"click", "nav_accounts"}) +
           step({"wait", "accounts_busy", "false"}) + walk::statement_confirmed_today("Livret") + forms::new_asset() +
           step({"type", "net_worth_editor/asset_name_field", kFund}) +
           step({"choose", "net_worth_editor/asset_kind_choice", "Actif financier"}) +
           step({"type", "net_worth_editor/asset_valuation_date_field", "01/01/2024"}) +
           step({"type", "net_worth_editor/asset_value_field", "1000"}) +
           step({"click", "net_worth_editor/asset_owner_0"}) + step({"click", "net_worth_editor/editor_action"}) +
           step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_busy", "false"}) +
           step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
           step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
           step({"choose", "editor_panel/account_field", "Livret"}) +
           step({"type", "editor_panel/date_field/line_edit", typed(*platform::local_today().add_days(1))}) +
           step({"type", "editor_panel/amount_field", "3,00"}) + step({"type", "editor_panel/label_field", kSaving}) +
           step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions_busy", "false"});
}

// The program's lists of refused fields: the controllers make their enumerations and QML
// its singletons from the same lists, so one field added there shows here.
const std::vector<RefusedList>& refused_lists() {
    // Each entry pairs the name used by a row's `listed` with the names its macro expands to. The
    // pairing is by text, so "net worth" here must be spelled as in the rows and in unreachable(),
    // space included. The table is built at the first call and kept for the life of the program.
    static const std::vector<RefusedList> lists = {
        {"transaction", {QUILLMOOR_TRANSACTION_REFUSED_FIELDS(QUILLMOOR_NAME_OF)}},
        {"account", {QUILLMOOR_ACCOUNT_REFUSED_FIELDS(QUILLMOOR_NAME_OF)}},
        {"reconciliation", {QUILLMOOR_RECONCILIATION_REFUSED_FIELDS(QUILLMOOR_NAME_OF)}},
        {"rule", {QUILLMOOR_RULE_REFUSED_FIELDS(QUILLMOOR_NAME_OF)}},
        {"net worth", {QUILLMOOR_NET_WORTH_REFUSED_FIELDS(QUILLMOOR_NAME_OF)}},
        {"category", {QUILLMOOR_CATEGORY_REFUSED_FIELDS(QUILLMOOR_NAME_OF)}},
        {"budget line", {QUILLMOOR_BUDGET_LINE_REFUSED_FIELDS(QUILLMOOR_NAME_OF)}},
        {"opening password", {QUILLMOOR_OPEN_PASSWORD_REFUSALS(QUILLMOOR_NAME_OF)}},
        {"user name", {QUILLMOOR_USER_NAME_REFUSALS(QUILLMOOR_NAME_OF)}},
        {"backup", {QUILLMOOR_BACKUP_REFUSED_FIELDS(QUILLMOOR_NAME_OF)}},
        {"export", {QUILLMOOR_EXPORT_REFUSED_FIELDS(QUILLMOOR_NAME_OF)}},
        {"import", {QUILLMOOR_IMPORT_REFUSED_FIELDS(QUILLMOOR_NAME_OF)}},
    };
    // The reference stays good after the call because the vector is static.
    return lists;
}

// The listed fields no user's input can get refused, each with why: the walk has no row for
// them.
const std::vector<Unreachable>& unreachable() {
    // Each entry is a list's name, one of its fields and the reason. An entry here and a row in
    // refusals() are the two ways a listed field is accounted for, so a field that becomes
    // reachable calls for a row in place of its entry. The import's "none" is absent on purpose:
    // the row "import of a file imported before" reaches it, beside the analysis's button.
    static const std::vector<Unreachable> fields = {
        {{"transaction", "none"},
         "each refusal of what the user types names its field; the line above the footer holds a write that failed "
         "for another cause (the disk, a change made meanwhile)"},
        {{"transaction", "account"},
         "the editor opens with an account chosen, and a transfer cannot be saved while it has no destination"},
        {{"transaction", "payment_category"},
         "the loan payment's category list offers no empty choice while there is a category to offer, and with none "
         "the payment keeps its own"},
        {{"account", "none"},
         "each refusal of what the user types names its field; the line above the footer holds a write that failed "
         "for another cause"},
        {{"reconciliation", "none"},
         "the date and the balance refusals name their field; the line under the figures holds a check or a "
         "confirmation that failed to be written"},
        {{"budget line", "none"},
         "each refusal of what the user types names its field; the line under the amount otherwise holds a write "
         "that failed for another cause"},
        {{"rule", "none"},
         "each refusal of what the user types names its field; the line above the footer holds a write that failed "
         "for another cause"},
        {{"rule", "account"}, "the account choice always holds one of the household's accounts, the first at opening"},
        {{"net worth", "none"},
         "each refusal of what the user types names its field; the line above the footer holds a write that failed "
         "for another cause"},
        {{"net worth", "account"},
         "a loan's payment account is chosen among the accounts in its currency, the first at opening"},
        {{"net worth", "linked_asset"},
         "the linked asset is chosen among the household's own assets; only one deleted meanwhile is refused"},
        {{"net worth", "monthly_payment"},
         "only a stored loan without a history of terms shows the simple form's monthly payment; every loan the "
         "new-liability form saves has its terms"},
        {{"category", "none"},
         "each refusal of what the user types names the name or the main category; the line above the buttons holds "
         "a write that failed"},
        {{"opening password", "none"}, "the panel's value while nothing is refused"},
        {{"opening password", "save_failed"}, "a save the disk refused: no typed value brings it"},
        {{"backup", "none"},
         "each refusal of the typed name names the file name; the line under the listing holds a folder that cannot "
         "be read or a backup that failed to be written"},
        {{"export", "none"},
         "each refusal of the typed name names the file name; the line under it otherwise holds a folder that cannot "
         "be read or a file that could not be written"},
        {{"import", "import_action"},
         "a write of the import that failed: no typed value brings it; the rows' own faults are said before the "
         "press, under the preview"},
        {{"import", "date"},
         "the date comes first of the mapping's roles: a column it shares with another role is refused under that "
         "role's choice, and the date's choice always holds one of the file's columns"},
    };
    // The table test reads these entries together with the rows and the program's lists; the walk
    // itself does not use them.
    return fields;
}

// The row `row` with the form's quiet checked once opened, before anything is typed.
Refusal refused_only_once_typed(Refusal row) {
    // The row came by value, so the caller's own row keeps its name. The suffix is needed because
    // both rows go into the same walk, where the names tell their reports apart: "reconciliation
    // balance" and "reconciliation balance refused only once typed".
    row.name += " refused only once typed";
    // This is the one difference in how the row is walked; its opening, its wrong value, its press
    // and its mending stay those of the row it was made from.
    row.quiet_at_first = true;
    // The changed copy goes straight into the table, right after the row it repeats.
    return row;
}

// Builds the walk's table: first the step strings and small row makers that several rows share,
// then the rows themselves. The rows run one after another in a single run of the program on one
// household, so a row sees what earlier rows stored. Dates such as today, tomorrow or the first of
// this month are read from the clock when the function is called, and every call builds the table
// anew.
std::vector<Refusal> refusals() {
    // Opens the editor of a new transaction with no more filled in than the form proposes, so each
    // row types just what its own case needs. "transaction label", for instance, types an amount
    // of 12,50 and nothing in the label, which leaves the label as the field refused.
    const std::string new_transaction = forms::new_transaction();
    // Opens the transfer editor, whose fields differ from the transaction's: source, destination
    // and an amount of its own. The rows on financial assets first switch its kind, "#1" for a
    // transfer to the asset and "#2" for one from it, and wait for the asset's choice to appear
    // before choosing the fund.
    const std::string new_transfer = forms::new_transfer();
    // Shared by transactions, transfers and loan payments, which all use editor_panel. It closes
    // the editor after the mending, so a mended row need not store its transaction, and the next
    // row starts from a closed editor.
    const std::string transaction_closed = forms::transaction_closed();
    // Opens the payment of the household's loan, for the rows on interest, principal and
    // insurance. The loan was made with 100000 borrowed: a principal of 900000 reads as a number
    // and is refused for its size, while 700 mends it. The interest and insurance rows type 25x,
    // which does not read at all.
    const std::string loan_payment = forms::loan_payment(kLoan);
    // Used as a row's whole opening, and also as the first part of longer ones: the account
    // deleted behind the import form and the account in dollars are both created from it, then
    // saved with the editor's own button.
    const std::string new_account = forms::new_account();
    // The mended account is left unsaved, which lets several rows type the same name, "Joint",
    // without one finding the account of another.
    const std::string account_closed = forms::account_closed();
    // Opens the line editor on the budgets page for the rows that refuse a category or an amount.
    // In its category choice "#0" is the empty entry and "#1" the first category offered: the row
    // that refuses the category beside the amount goes from "#1" back to "#0" to take the category
    // away.
    const std::string new_budget_line = forms::new_budget_line();
    // These rows must leave without a line stored. The later row "budget copied twice" opens its
    // first line from the page's empty state, and the count of lines that follows starts from that
    // one.
    const std::string budget_line_closed = forms::budget_line_closed();
    // The month's other expense groups of a new data file budgeted after its first, through
    // "+ Catégorie".
    std::set<std::string> groups;
    // The catalogue has an entry for each category and names its group in each, so the same label
    // comes up several times. The set keeps one of each: three expense entries under one label add
    // one group, not three.
    for (const auto& entry : application::category_service::default_catalogue()) {
        // Only expense groups count, since these are the ones the loop below budgets. The rows
        // that type a new main category leave by Cancel, so the groups of the catalogue are still
        // the household's when the budget rows run.
        if (entry.kind == domain::CategoryKind::Expense) groups.insert(entry.group_label);
    }
    // The number is used twice: as the bound of the loop below and, less one, as the count of
    // lines awaited once a line is deleted. It is an int so that it compares with the loop's
    // counter without mixing signs.
    const int expense_groups = static_cast<int>(groups.size());
    // These steps contain no navigation: they run on the budgets page, in the month where the row
    // "budget copied twice" stopped, and count on the line it saved. The row that uses them must
    // therefore stay right after that one.
    std::string every_group_budgeted;
    // The loop starts at 1 because one group already has its line. With four expense groups it
    // runs for 1, 2 and 3, adds three lines and ends with four; the mending then deletes one and
    // waits for three.
    for (int budgeted = 1; budgeted < expense_groups; ++budgeted) {
        // "#1" is chosen in each round, since a group that has its line is no longer offered and
        // the first entry is another group each time. The wait on the number of lines, budgeted +
        // 1, shows that the line was stored, and the wait on the busy property lets the page
        // settle before the next dialog. In the first round the count awaited is 2.
        every_group_budgeted +=
            step({"click", "budgets_page/add_category_button"}) + step({"wait", "budget_line_dialog_open", "true"}) +
            step({"choose", "line_editor/category_choice", "#1"}) + step({"type", "line_editor/amount_field", "50"}) +
            step({"click", "line_editor/save_button"}) + step({"wait", "budget_line_dialog_open", "false"}) +
            step({"wait", "budget_lines", std::to_string(budgeted + 1)}) + step({"wait", "budgets_busy", "false"});
    }
    // Opens the editor of a new scheduled payment, alone or after other steps. The last posting
    // row saves through it a payment due today; the others fill it wrongly and leave. Their labels
    // show a limit too: one of 201 letters is refused, while "Loyer" passes.
    const std::string new_rule = forms::new_rule();
    // Closes the rule editor without saving, so that the payments list keeps just the payments the
    // rows mean to store. The posting row later finds its own by the exact label "Loyer", which
    // several earlier rows type and abandon.
    const std::string rule_closed = forms::rule_closed();
    // The panel is reached through the button that sets a first password. One row, "opening
    // password current", goes on to save a password, then returns through change_password_button;
    // it is the last row to use this opening, and a new password row belongs before it. The
    // lengths tried are 2 letters, refused as too short, 129, refused as too long, and 4, which
    // mends both.
    const std::string password_panel = step({"click", "nav_settings"}) + step({"click", "settings_tab_0"}) +
                                       step({"wait_item", "general_section/set_password_button"}) +
                                       step({"click", "general_section/set_password_button"}) +
                                       step({"wait", "open_password_mode", "1"});
    // Leaves by Cancel, so that a password mended to "abcd" is not stored and the next password
    // row again finds none set. The wait on mode 0 shows the panel closed before the next row's
    // steps begin.
    const std::string password_closed =
        step({"click", "password_panel/cancel_button"}) + step({"wait", "open_password_mode", "0"});
    // The household's second account was reconciled last; these rows reconcile the first.
    const std::string reconcile_first_account = step({"click", "reconcile_button"}) +
                                                step({"wait_item", "reconciliation_panel/panel_cancel"}) +
                                                step({"choose", "reconciliation_panel/account_choice", "Courant"});
    // Courant is chosen by name each time instead of taking the account the panel opens on. The
    // walk to the page is kept apart from the panel's own steps because the posting row, which has
    // already gone to the accounts page, needs only the latter.
    const std::string first_account_reconciliation =
        step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) + reconcile_first_account;
    // Leaves the panel without a confirmation. A statement confirmed here on Courant would cover
    // today, and the later rows could no longer rely on that account; only the posting row, near
    // the end, confirms one on purpose.
    const std::string reconciliation_closed = forms::reconciliation_closed();
    // The statement panel opened on the second account, and a statement computed and confirmed.
    const std::string second_account_reconciliation =
        step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
        step({"click", "reconcile_button"}) + step({"wait_item", "reconciliation_panel/panel_cancel"}) +
        step({"choose", "reconciliation_panel/account_choice", "Livret"});
    // The refusal of these rows comes at the confirmation, not at the computation, so the figures
    // must agree first. Livret has only its saving of tomorrow, hence 0,00 typed for today or for
    // yesterday balances. The wait for that balance keeps the second click from coming before the
    // check has answered.
    const std::string statement_confirmed = step({"click", "reconciliation_panel/compute_button"}) +
                                            step({"wait", AccountsView::balanced_property, "true"}) +
                                            step({"click", "reconciliation_panel/confirm_button"});
    // Opens the form that adds a user, on the Settings tab after the first. Ann is then the only
    // user, which the rows rely on: "ann " with a small letter and a trailing space is refused as
    // taken, while "Anna" mends it. A name of 101 letters is refused and one of 100 passes.
    const std::string new_user = step({"click", "nav_settings"}) + step({"click", "settings_tab_1"}) +
                                 step({"wait_item", "users_section/users_list"}) +
                                 step({"click", "users_section/users_list/add_button"}) +
                                 step({"wait", "add_person_form_open", "true"});
    // Cancel keeps the household at one user. A second one saved here would change what the
    // accounts' owners and the deletion of Ann are tested on.
    const std::string new_user_closed =
        step({"click", "add_user_form/cancel_button"}) + step({"wait", "add_person_form_open", "false"});
    // Waits for the list's card before clicking, since the button belongs to the tab just shown.
    // The subcategory rows follow the same path but click add_subcategory_button, which brings the
    // same editor with a parent to choose.
    const std::string new_category = step({"click", "nav_settings"}) + step({"click", "settings_tab_2"}) +
                                     step({"wait_item", "list_loader/card"}) + step({"click", "add_category_button"}) +
                                     step({"wait", "category_editor_open", "true"});
    // "Jardin" is typed as the mending by several rows; as none of them saves it, the name remains
    // free for the next one and the catalogue's groups remain the household's.
    const std::string new_category_closed =
        step({"click", "editor_loader/cancel_button"}) + step({"wait", "category_editor_open", "false"});
    // Opens the editor in its mode 1, the one for an asset still to be made, with its own name,
    // value and date fields. The rows on a stored asset use another opening, as its editor shows
    // valuation fields under other names.
    const std::string new_asset = forms::new_asset();
    // Both waits are needed: the first for the dialog to be open, the second for its work to end,
    // so that a name is typed into a dialog at rest. The name "a/b" is refused for its slash, and
    // "avant" mends it.
    const std::string backup_dialog = step({"click", "nav_settings"}) + step({"click", "settings_tab_4"}) +
                                      step({"wait_item", "backups_section/create_backup_button"}) +
                                      step({"click", "backups_section/create_backup_button"}) +
                                      step({"wait", "backup_dialog_open", "true"}) +
                                      step({"wait", "backup_busy", "false"});
    // Leaves by the keyboard, where most editors leave by a button. The wait confirms that the
    // dialog closed before the next row clicks on the page behind it.
    const std::string backup_closed = step({"key", "Escape"}) + step({"wait", "backup_dialog_open", "false"});
    // The transactions page is waited for first, since the export starts from its button. The
    // dialog's file name field is refused for "a/b" and for an empty name, the latter pressed with
    // Return in place of the button.
    const std::string export_dialog = step({"click", "nav_transactions"}) +
                                      step({"wait", "transactions_busy", "false"}) + step({"click", "export_button"}) +
                                      step({"wait", "export_dialog_open", "true"}) +
                                      step({"wait", "export_busy", "false"});
    // The same exit as the backup's, with the export's own property awaited; the two dialogs have
    // separate state, so one wait cannot stand for the other.
    const std::string export_closed = step({"key", "Escape"}) + step({"wait", "export_dialog_open", "false"});
    // Another Settings tab shown, then the form's own again.
    const auto tab_visit = [](const std::string& other, const std::string& own, const std::string& field) {
        // The `gone` step between the two clicks is what makes this a visit: it waits until the
        // field has left the screen. Without it the last wait could be met by the form as it stood
        // before the first click, and a refusal lost on the way back would go unseen.
        return step({"click", other}) + step({"gone", field}) + step({"click", own}) + step({"wait_item", field});
    };
    // The users' section reads its list again when it is shown, so the visit ends only once that
    // reading is over. For this form the steps are: click settings_tab_0, field gone, click
    // settings_tab_1, field back, persons_busy false.
    const std::string users_tab_visit = tab_visit("settings_tab_0", "settings_tab_1", "add_user_form/name_field") +
                                        step({"wait", "persons_busy", "false"});
    // The visit goes through the import tab and back, watching the name field, which is the field
    // refused in both rows that use it.
    const std::string categories_tab_visit = tab_visit("settings_tab_3", "settings_tab_2", "editor_loader/name_field");
    // The save button is watched rather than a field, because the three fields of this panel are
    // refused in different rows and the button is there for all of them.
    const std::string general_tab_visit = tab_visit("settings_tab_1", "settings_tab_0", "password_panel/save_button");
    // The rows from "loan currency" to "loan owners" share one form opened by this step. Those
    // after the first have an empty opening, and only the last one closes the editor, so each
    // starts from the values its predecessor mended. A row put among them, moved or taken out
    // changes what the next ones press: the duration row, for example, needs the currency already
    // back at "EUR".
    const std::string new_liability = forms::net_worth_management() + step({"click", "net_worth_page/add_liability"}) +
                                      step({"wait", "net_worth_editor_mode", "3"});
    // The prefix of the fields of a new loan, with its final slash: loan_form + "rate_row/field"
    // gives the whole path of the rate. A stored loan shows its fields under
    // mortgage_loan_parameters instead, so the row "stored loan rate" writes its path in full.
    const std::string loan_form = "net_worth_editor/liability_loan_parameters/";
    // Serves assets and liabilities alike, whichever of the editor's modes was opened. It drops
    // the mended values, so the names "Maison" and "Auto" can be typed again by later rows without
    // meeting a stored one.
    const std::string net_worth_editor_closed = forms::net_worth_editor_closed();
    // A new running loan owing more than the known principal typed beside it: the outstanding
    // principal is refused as it is typed.
    const std::string running_loan_owing_more =
        new_liability + step({"wait", "liability_form_kind_index", "0"}) +
        step({"choose", loan_form + "loan_status_row/field", "#1"}) +
        step({"type", loan_form + "rate_row/field", "3"}) +
        step({"type", loan_form + "known_principal_row/field", "980000"}) +
        step({"type", loan_form + "confirmed_outstanding_row/field", "1015000"}) +
        step({"standing_refusal", "running loan owing more as it is typed", "net_worth_editor",
              loan_form + "confirmed_outstanding_row/field"});
    // That loan pressed with a name too long: the row mends `first` then `then`, each a field
    // and what it is typed to.
    const std::string loan_name = loan_form + "loan_name_row/field";
    // The same field that running_loan_owing_more leaves refused. The path is named once here
    // because it serves in one call as the field refused by the press and in the other as the
    // field whose refusal was standing.
    const std::string outstanding = loan_form + "confirmed_outstanding_row/field";
    // Makes the two rows that differ only in the order of mending. The array's first element is
    // the path of the field and its second the text that mends it. The strings captured by
    // reference are those of refusals(), and the lambda is called before that function returns.
    const auto name_beside_outstanding = [&](const std::string& name, std::string_view listed,
                                             const std::array<std::string, 2>& first,
                                             const std::array<std::string, 2>& then) {
        // The opening leaves 1015000 owed against a known principal of 980000, and the wrong step
        // adds a name of 101 letters, so a single press meets both faults. The row's own field is
        // `first`, mended first; `then` goes into `standing`, to be found still refused until its
        // turn. An outstanding principal of 970000, below 980000, mends the other fault.
        return Refusal{.name = name,
                       .listed = {"net worth", listed},
                       .open = running_loan_owing_more,
                       .wrong = step({"type", loan_name, std::string(101, 'm')}),
                       .press = step({"click", "net_worth_editor/editor_action"}),
                       .form = "net_worth_editor",
                       .field = first[0],
                       .mend = step({"type", first[0], first[1]}),
                       .leave = net_worth_editor_closed,
                       .standing = {{.field = then[0], .mend = step({"type", then[0], then[1]})}}};
    };
    // A new expense of 60,00 split over two lines, the second's amount typed as `second`: the
    // split is refused under its figures, no field's, and mended from `mended_line`'s amount (the
    // first line's for lines that do not add up, the second's for its amount that does not read).
    const auto split_of_two_lines = [&](const std::string& name, const std::string& second, int mended_line) {
        // The first line is always 45,00 of the 60,00. With a second line of 10,00 the sum is
        // 55,00 and 5,00 is missing; with "15abc" there is no sum to compare. Both are mended by
        // 15,00 in the second line, as 45,00 and 15,00 make 60,00. Each added line is awaited
        // before the next click, so that split_row_0 and split_row_1 exist when their amounts are
        // typed.
        return Refusal{.name = name,
                       .listed = {"transaction", "splits"},
                       .open = new_transaction,
                       .wrong = step({"choose", "editor_panel/account_field", "Courant"}) +
                                step({"type", "editor_panel/date_field/line_edit", today_typed()}) +
                                step({"type", "editor_panel/amount_field", "60,00"}) +
                                step({"type", "editor_panel/label_field", "Marché"}) +
                                step({"click", "editor_panel/add_split_button"}) +
                                step({"wait_item", "editor_panel/split_row_0"}) +
                                step({"click", "editor_panel/add_split_button"}) +
                                step({"wait_item", "editor_panel/split_row_1"}) +
                                step({"type", "editor_panel/split_row_0/split_amount", "45,00"}) +
                                step({"type", "editor_panel/split_row_1/split_amount", second}),
                       .press = step({"click", "editor_panel/save_correction_button"}),
                       .form = "editor_panel",
                       .field = "editor_panel/splits_totals",
                       .mend = step({"type", "editor_panel/split_row_1/split_amount", "15,00"}),
                       .leave = transaction_closed,
                       .mended_at = "editor_panel/split_row_" + std::to_string(mended_line) + "/split_amount"};
    };
    // Opens the boat the household stored with a value on 01/01/2024, the date the row on a second
    // valuation of the same day types again. Mode 2 is awaited here where a new asset waits for
    // mode 1, since the fields of the two forms have different names and a step typed too early
    // would not find its own.
    const std::string stored_asset = forms::net_worth_management() +
                                     step({"click", "net_worth_management/*@cells[0]=" + kAsset + "/edit_action"}) +
                                     step({"wait", "net_worth_editor_mode", "2"});
    // The import form of Settings, its file chosen through the program's chooser and the first
    // account picked; its columns are those of kGoodCsv.
    const std::string import_tab =
        step({"click", "nav_settings"}) + step({"click", "settings_tab_3"}) + step({"wait_item", "import_card/card"});
    // Drives the program's own chooser as a user would, from the form's button to the chooser's.
    // The file is found by its name in the listing, not by its place, so files added to the folder
    // do not move it.
    const auto pick_csv = [](const std::string& name) {
        // The entry is awaited before it is clicked, because the listing may still be filling when
        // the chooser opens. Nothing here waits for the chooser to close: that is left to
        // chosen_csv.
        return step({"click", "choose_button"}) + step({"wait", "csv_chooser_open", "true"}) +
               step({"wait_item", "csv_chooser/listing/*@name=" + name}) +
               step({"click", "csv_chooser/listing/*@name=" + name}) +
               step({"click", "csv_chooser/open_button/open_action"});
    };
    // For files the chooser accepts. One it refuses keeps the chooser open, so the waits below
    // would not be met; those files go through refused_file_row.
    const auto chosen_csv = [&](const std::string& name) {
        // The chooser's closing alone would not tell which file was taken; the second wait checks
        // that the form now names this one.
        return pick_csv(name) + step({"wait", "csv_chooser_open", "false"}) + step({"wait", "import_file_name", name});
    };
    // Sets the import form afresh at the start of a row: the good file, then Courant as the
    // account. Counted from 0, its columns are date 0, label 1, amount 2, debit 3, credit 4 and
    // category 5, and the "#" numbers in the column rows refer to these places.
    const std::string import_form =
        import_tab + chosen_csv(kGoodCsv) + step({"choose", "account_choice/box", "Courant (EUR)"});
    // The click and the wait go together because the refusal comes from the analysis, not from the
    // click: judged before import_busy is false, the form would still show its former state. The
    // same steps end the mending of these rows, as a corrected choice is not enough to clear the
    // refusal.
    const std::string analysis = step({"click", "analyze_button"}) + step({"wait", "import_busy", "false"});
    // A visit to the Accounts page: Settings opens again on its import tab. (At display scale
    // 1.5 the tab bar shows its last tabs while the import form is scrolled down.)
    const auto import_tab_visit = [](const std::string& field) {
        // The refusal is to survive the whole Settings page leaving the screen. The `gone` step
        // makes sure it did leave, and no click on the import tab follows nav_settings: finding
        // the field again without it shows that Settings came back on that tab.
        return step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) + step({"gone", field}) +
               step({"click", "nav_settings"}) + step({"wait_item", field});
    };
    // A file the chooser refuses is refused in the chooser, under its listing: it is no field,
    // so the listing's keys tell it and take the keyboard after the press; another entry chosen
    // mends it (the refused file selected again keeps it), and the form behind keeps its file.
    const auto refused_file_row = [&](std::string name, const std::string& file) {
        // The form already has the good file before the chooser is opened a second time, and the
        // exit checks that its name is still there, so a refused file has replaced nothing. To
        // mend, the refused file is clicked and Up is pressed, which selects the entry above; a
        // file used here therefore needs another one before it in the listing. The empty `listed`
        // says that the refusal belongs to none of the program's lists.
        return Refusal{.name = std::move(name),
                       .listed = {},
                       .open = import_form + step({"click", "choose_button"}) +
                               step({"wait", "csv_chooser_open", "true"}) +
                               step({"wait_item", "csv_chooser/listing/*@name=" + file}),
                       .wrong = step({"click", "csv_chooser/listing/*@name=" + file}),
                       .press = step({"click", "csv_chooser/open_button/open_action"}),
                       .form = "csv_chooser",
                       .field = "csv_chooser/listing_panel",
                       .mend = step({"click", "csv_chooser/listing/*@name=" + file}) + step({"key", "Up"}),
                       .leave = step({"key", "Escape"}) + step({"wait", "csv_chooser_open", "false"}) +
                                step({"wait", "import_file_name", kGoodCsv}),
                       .mended_at = "csv_chooser/key_scope"};
    };
    // An account of the household picked on the import form, then deleted on the Accounts page:
    // back on the form, no account is chosen.
    const std::string import_account_deleted =
        new_account + step({"type", "editor_panel/name_field", "Joint"}) + step({"click", "editor_panel/save_button"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts_busy", "false"}) + import_tab +
        step({"choose", "account_choice/box", "Joint (EUR)"}) + step({"click", "nav_accounts"}) +
        step({"wait", "accounts_busy", "false"}) + step({"click", "accounts_table/*@cells[0]=Joint/edit_action"}) +
        step({"wait", "account_editor_mode", "true"}) + step({"click", "editor_panel/delete_account_button"}) +
        step({"wait_item", "delete_dialog/confirm_button"}) + step({"click", "delete_dialog/confirm_button"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts_busy", "false"}) + import_tab +
        step({"wait", "import_account_index", "-1"}) + chosen_csv(kGoodCsv);
    // Switches the form from one signed amount to two columns. The debit choice is awaited because
    // it appears with that switch. "#3" and "#4" are the debit and credit columns of the good
    // file, so the mapping is right at this point and a row spoils just one of the two choices.
    const std::string debit_and_credit =
        step({"choose", "amount_type_choice/box", "#1"}) + step({"wait_item", "debit_column_choice/box"}) +
        step({"choose", "debit_column_choice/box", "#3"}) + step({"choose", "credit_column_choice/box", "#4"});
    // A column choice of the mapping that reads a column another role reads: the analysis is
    // refused under the later role's choice, and goes once the choice is mended and analysed.
    const auto import_column = [&](std::string name, std::string_view field, std::string choice, std::string wrong,
                                   const std::string& mend) {
        // A row names the choice once and it serves as the field refused and as the one looked for
        // after the visit; it is copied into `field`, not moved, because `kept` reads it
        // afterwards. Example: the label set to "#0" reads the date's column and is refused under
        // the label; "#1" and a new analysis clear it. For debit and credit, the credit set to
        // "#3" meets the debit and is the one refused, being the later role.
        return Refusal{.name = std::move(name),
                       .listed = {"import", field},
                       .open = import_form,
                       .wrong = std::move(wrong),
                       .press = analysis,
                       .form = "import_card",
                       .field = choice,
                       .mend = mend + analysis,
                       .leave = {},
                       .kept = import_tab_visit(choice)};
    };
    // Given a name because the table uses it twice: as it stands, and through
    // refused_only_once_typed with the form's silence checked first. The value "12abc" starts like
    // a number, so it also shows that the field is not read up to the first letter and accepted.
    const Refusal reconciliation_balance = {.name = "reconciliation balance",
                                            .listed = {"reconciliation", "statement_balance"},
                                            .open = first_account_reconciliation,
                                            .wrong = step({"type", "reconciliation_panel/statement_balance", "12abc"}),
                                            .press = step({"click", "reconciliation_panel/compute_button"}),
                                            .form = "reconciliation_panel",
                                            .field = "reconciliation_panel/statement_balance",
                                            .mend = step({"type", "reconciliation_panel/statement_balance", "12"}),
                                            .leave = reconciliation_closed};
    // The order of the rows is part of the test. Most leave their form without saving, but some
    // store things for good: an account in dollars, a car loan, a password, an import, budget
    // lines. The posting row confirms Courant up to today, so a row that needs that account open
    // today must come before it. The last row escapes this by using the loan's account and
    // tomorrow's date.
    return {
        {.name = "transaction date",
         .listed = {"transaction", "date"},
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
         .listed = {"transaction", "label"},
         .open = new_transaction,
         .wrong = step({"type", "editor_panel/amount_field", "12,50"}),
         .press = step({"click", "editor_panel/save_correction_button"}),
         .form = "editor_panel",
         .field = "editor_panel/label_field",
         .mend = step({"type", "editor_panel/label_field", "Pain"}),
         .leave = transaction_closed},
        {.name = "transaction on a confirmed statement",
         .listed = {"transaction", "date"},
         .open = new_transaction,
         .wrong = step({"choose", "editor_panel/account_field", "Livret"}) +
                  step({"type", "editor_panel/amount_field", "12,50"}) +
                  step({"type", "editor_panel/label_field", "Frais"}) +
                  step({"type", "editor_panel/date_field/line_edit", today_typed()}),
         .press = step({"click", "editor_panel/save_correction_button"}) + step({"wait", "transactions_busy", "false"}),
         .form = "editor_panel",
         .field = "editor_panel/date_field",
         .mend = step({"type", "editor_panel/date_field/line_edit", typed(*platform::local_today().add_days(1))}),
         .leave = transaction_closed},
        {.name = "loan payment split",
         .listed = {"transaction", "interest"},
         .open = loan_payment,
         .wrong = step({"type", "editor_panel/interest_field", "25x"}),
         .press = step({"click", "editor_panel/save_correction_button"}),
         .form = "editor_panel",
         .field = "editor_panel/interest_field",
         .mend = step({"type", "editor_panel/interest_field", "250"}),
         .leave = transaction_closed},
        {.name = "loan payment principal",
         .listed = {"transaction", "principal"},
         .open = loan_payment,
         .wrong = step({"type", "editor_panel/principal_field", "900000"}),
         .press = step({"click", "editor_panel/save_correction_button"}) + step({"wait", "transactions_busy", "false"}),
         .form = "editor_panel",
         .field = "editor_panel/principal_field",
         .mend = step({"type", "editor_panel/principal_field", "700"}),
         .leave = transaction_closed},
        {.name = "transfer amount",
         .listed = {"transaction", "amount"},
         .open = new_transfer,
         .wrong = step({"choose", "editor_panel/source_field", "Courant"}) +
                  step({"choose", "editor_panel/destination_field", "Livret"}) +
                  step({"type", "editor_panel/transfer_amount_field", "-5"}),
         .press = step({"click", "editor_panel/save_transfer_button"}),
         .form = "editor_panel",
         .field = "editor_panel/transfer_amount_field",
         .mend = step({"type", "editor_panel/transfer_amount_field", "5"}),
         .leave = transaction_closed},
        {.name = "transfer label",
         .listed = {"transaction", "label"},
         .open = new_transfer,
         .wrong = step({"choose", "editor_panel/source_field", "Courant"}) +
                  step({"choose", "editor_panel/destination_field", "Livret"}) +
                  step({"type", "editor_panel/transfer_amount_field", "5"}) +
                  step({"type", "editor_panel/transfer_label_field", std::string(201, 'a')}),
         .press = step({"click", "editor_panel/save_transfer_button"}),
         .form = "editor_panel",
         .field = "editor_panel/transfer_label_field",
         .mend = step({"type", "editor_panel/transfer_label_field", "Épargne"}),
         .leave = transaction_closed},
        {.name = "transfer date",
         .listed = {"transaction", "date"},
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
         .listed = {"account", "deletion"},
         .open = step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
                 step({"click", "accounts_table/*@cells[0]=Courant/edit_action"}) +
                 step({"wait", "account_editor_mode", "true"}) + step({"wait", "accounts_busy", "false"}),
         .wrong = {},
         .press = step({"click", "editor_panel/delete_account_button"}) +
                  step({"wait_item", "delete_dialog/confirm_button"}) +
                  step({"click", "delete_dialog/confirm_button"}) + step({"gone", "delete_dialog/confirm_button"}),
         .form = "editor_panel",
         .field = "editor_panel/delete_account_button",
         .mend = {},
         .leave = account_closed},
        {.name = "account iban",
         .listed = {"account", "iban"},
         .open = new_account,
         .wrong = step({"type", "editor_panel/name_field", "Joint"}) +
                  step({"type", "editor_panel/iban_field", "FR76 1234"}),
         .press = step({"click", "editor_panel/save_button"}),
         .form = "editor_panel",
         .field = "editor_panel/iban_field",
         .mend = step({"type", "editor_panel/iban_field", ""}),
         .leave = account_closed},
        {.name = "budget line category",
         .listed = {"budget line", "category"},
         .open = new_budget_line,
         .wrong = step({"type", "line_editor/amount_field", "100"}),
         .press = step({"click", "line_editor/save_button"}),
         .form = "line_editor",
         .field = "line_editor/category_choice",
         .mend = step({"choose", "line_editor/category_choice", "#1"}),
         .leave = budget_line_closed},
        // Ann, the household's only user, owns its accounts: her deletion is refused under her
        // row, beside the button that asked.
        {.name = "user delete",
         .open = step({"click", "nav_settings"}) + step({"click", "settings_tab_1"}) +
                 step({"wait_item", "users_section/users_list"}) + step({"wait", "persons_busy", "false"}),
         .wrong = {},
         .press = step({"click", "users_section/users_list/*@person_name=Ann/delete_button"}) +
                  step({"wait_item", "delete_user_dialog/confirm_button"}) +
                  step({"click", "delete_user_dialog/confirm_button"}) +
                  step({"gone", "delete_user_dialog/confirm_button"}) + step({"wait", "persons_busy", "false"}),
         .form = "users_section/users_list",
         .field = "users_section/users_list/*@person_name=Ann/delete_button",
         .mend = {},
         .leave = {}},
        {.name = "new user name",
         .listed = {"user name", "length"},
         .open = new_user,
         .wrong = {},
         .press = step({"click", "add_user_form/confirm_button"}),
         .form = "add_user_form",
         .field = "add_user_form/name_field",
         .mend = step({"type", "add_user_form/name_field", "Bea"}),
         .leave = new_user_closed,
         .kept = users_tab_visit},
        // The section reloads its list when its tab is shown again, the form still open.
        {.name = "new user name after a visit to another tab",
         .listed = {"user name", "length"},
         .open = new_user,
         .wrong = {},
         .press = step({"click", "add_user_form/confirm_button"}) + step({"wait", "persons_busy", "false"}) +
                  step({"click", "settings_tab_0"}) + step({"gone", "add_user_form/name_field"}) +
                  step({"click", "settings_tab_1"}) + step({"wait_item", "add_user_form/name_field"}) +
                  step({"wait", "persons_busy", "false"}),
         .form = "add_user_form",
         .field = "add_user_form/name_field",
         .mend = step({"type", "add_user_form/name_field", "Bea"}),
         .leave = new_user_closed,
         .kept = users_tab_visit},
        {.name = "new user name too long",
         .listed = {"user name", "length"},
         .open = new_user,
         .wrong = step({"type", "add_user_form/name_field", std::string(101, 'b')}),
         .press = step({"click", "add_user_form/confirm_button"}),
         .form = "add_user_form",
         .field = "add_user_form/name_field",
         .mend = step({"type", "add_user_form/name_field", std::string(100, 'b')}),
         .leave = new_user_closed,
         .kept = users_tab_visit},
        // The household's first user is Ann.
        {.name = "new user name already used",
         .listed = {"user name", "taken"},
         .open = new_user,
         .wrong = step({"type", "add_user_form/name_field", "ann "}),
         .press = step({"click", "add_user_form/confirm_button"}),
         .form = "add_user_form",
         .field = "add_user_form/name_field",
         .mend = step({"type", "add_user_form/name_field", "Anna"}),
         .leave = new_user_closed,
         .kept = users_tab_visit},
        {.name = "category name",
         .listed = {"category", "name"},
         .open = new_category,
         .wrong = {},
         .press = step({"click", "editor_loader/save_button"}),
         .form = "editor_loader",
         .field = "editor_loader/name_field",
         .mend = step({"type", "editor_loader/name_field", "Jardin"}),
         .leave = new_category_closed,
         .kept = categories_tab_visit},
        // A built-in group is shown under "Pets" in English: the name is taken in every language.
        {.name = "category name of a built-in group",
         .listed = {"category", "name"},
         .open = new_category,
         .wrong = step({"type", "editor_loader/name_field", "Pets"}),
         .press = step({"click", "editor_loader/save_button"}),
         .form = "editor_loader",
         .field = "editor_loader/name_field",
         .mend = step({"type", "editor_loader/name_field", "Jardin"}),
         .leave = new_category_closed,
         .kept = categories_tab_visit},
        {.name = "subcategory parent",
         .listed = {"category", "parent"},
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
         .listed = {"account", "name"},
         .open = new_account,
         .wrong = {},
         .press = step({"click", "editor_panel/save_button"}),
         .form = "editor_panel",
         .field = "editor_panel/name_field",
         .mend = step({"type", "editor_panel/name_field", "Joint"}),
         .leave = account_closed},
        {.name = "account opening balance",
         .listed = {"account", "opening"},
         .open = new_account,
         .wrong =
             step({"type", "editor_panel/name_field", "Joint"}) + step({"type", "editor_panel/opening_field", "12abc"}),
         .press = step({"click", "editor_panel/save_button"}),
         .form = "editor_panel",
         .field = "editor_panel/opening_field",
         .mend = step({"type", "editor_panel/opening_field", "12"}),
         .leave = account_closed},
        {.name = "account currency code",
         .listed = {"account", "currency"},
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
         .listed = {"account", "owners"},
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
         .listed = {"reconciliation", "statement_date"},
         .open = first_account_reconciliation,
         // The balance the account holds: once the date reads, the check balances.
         .wrong = step({"type", "reconciliation_panel/statement_balance", "-12,50"}) +
                  step({"type", "reconciliation_panel/statement_date/line_edit", "31/02/2026"}),
         .press = step({"click", "reconciliation_panel/compute_button"}),
         .form = "reconciliation_panel",
         .field = "reconciliation_panel/statement_date",
         .mend = step({"type", "reconciliation_panel/statement_date/line_edit", today_typed()}),
         .leave = reconciliation_closed},
        reconciliation_balance,
        // The account chosen, nothing is refused until a balance is typed.
        refused_only_once_typed(reconciliation_balance),
        {.name = "budget line amount",
         .listed = {"budget line", "amount"},
         .open = new_budget_line,
         .wrong = step({"choose", "line_editor/category_choice", "#1"}) +
                  step({"type", "line_editor/amount_field", "12abc"}),
         .press = step({"click", "line_editor/save_button"}),
         .form = "line_editor",
         .field = "line_editor/amount_field",
         .mend = step({"type", "line_editor/amount_field", "100"}),
         .leave = budget_line_closed},
        {.name = "scheduled payment amount",
         .listed = {"rule", "amount"},
         .open = new_rule,
         .wrong =
             step({"type", "rule_editor/editor_label", "Loyer"}) + step({"type", "rule_editor/editor_amount", "12abc"}),
         .press = step({"click", "rule_editor/editor_save"}),
         .form = "rule_editor",
         .field = "rule_editor/editor_amount",
         .mend = step({"type", "rule_editor/editor_amount", "100"}),
         .leave = rule_closed},
        {.name = "scheduled payment label too long",
         .listed = {"rule", "label"},
         .open = new_rule,
         .wrong = step({"type", "rule_editor/editor_label", std::string(201, 'l')}) +
                  step({"type", "rule_editor/editor_amount", "100"}),
         .press = step({"click", "rule_editor/editor_save"}),
         .form = "rule_editor",
         .field = "rule_editor/editor_label",
         .mend = step({"type", "rule_editor/editor_label", "Loyer"}),
         .leave = rule_closed},
        {.name = "scheduled payment start date",
         .listed = {"rule", "start"},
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
         .listed = {"rule", "end"},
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
         .listed = {"opening password", "too_short"},
         .open = password_panel,
         .wrong = step({"type", "password_panel/new_field/input", "ab"}) +
                  step({"type", "password_panel/confirm_field/input", "ab"}),
         .press = step({"click", "password_panel/save_button"}),
         .form = "password_panel",
         .field = "password_panel/new_field",
         .mend = step({"type", "password_panel/new_field/input", "abcd"}),
         .leave = password_closed,
         .kept = general_tab_visit},
        {.name = "opening password confirmation",
         .listed = {"opening password", "confirmation"},
         .open = password_panel,
         .wrong = step({"type", "password_panel/new_field/input", "abcd"}) +
                  step({"type", "password_panel/confirm_field/input", "abce"}),
         .press = step({"click", "password_panel/save_button"}),
         .form = "password_panel",
         .field = "password_panel/confirm_field",
         .mend = step({"type", "password_panel/confirm_field/input", "abcd"}),
         .leave = password_closed,
         .kept = general_tab_visit},
        {.name = "backup file name",
         .listed = {"backup", "file_name"},
         .open = backup_dialog,
         .wrong = step({"type", "backup_chooser/file_name_field/file_name_input", "a/b"}),
         .press = step({"click", "backup_chooser/confirm_button/confirm_action"}),
         .form = "backup_chooser",
         .field = "backup_chooser/file_name_field",
         .mend = step({"type", "backup_chooser/file_name_field/file_name_input", "avant"}),
         .leave = backup_closed},
        {.name = "export file name",
         .listed = {"export", "file_name"},
         .open = export_dialog,
         .wrong = step({"type", "export_chooser/file_name_field/file_name_input", "a/b"}),
         .press = step({"click", "export_chooser/confirm_button/confirm_action"}),
         .form = "export_chooser",
         .field = "export_chooser/file_name_field",
         .mend = step({"type", "export_chooser/file_name_field/file_name_input", "mars"}),
         .leave = export_closed},
        {.name = "export file name emptied",
         .listed = {"export", "file_name"},
         .open = export_dialog,
         .wrong = step({"type", "export_chooser/file_name_field/file_name_input", ""}),
         .press = step({"key", "Return"}),
         .form = "export_chooser",
         .field = "export_chooser/file_name_field",
         .mend = step({"type", "export_chooser/file_name_field/file_name_input", "mars"}),
         .leave = export_closed},
        {.name = "asset name",
         .listed = {"net worth", "name"},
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
         .listed = {"net worth", "initial_value"},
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
         .listed = {"net worth", "valuation_date"},
         .open = stored_asset,
         .wrong = step({"type", "net_worth_editor/valuation_value_field", "31000"}) +
                  step({"type", "net_worth_editor/valuation_date_field/line_edit", "31/02/2026"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = "net_worth_editor/valuation_date_field",
         .mend = step({"type", "net_worth_editor/valuation_date_field/line_edit", today_typed()}),
         .leave = net_worth_editor_closed},
        // The boat was valued on 01/01/2024 when it was made: a second value of that day is
        // refused under the date, which another day mends.
        {.name = "asset valuation on a day that has one",
         .listed = {"net worth", "valuation_date"},
         .open = stored_asset,
         .wrong = step({"type", "net_worth_editor/valuation_value_field", "31000"}) +
                  step({"type", "net_worth_editor/valuation_date_field/line_edit", "01/01/2024"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = "net_worth_editor/valuation_date_field",
         .mend = step({"type", "net_worth_editor/valuation_date_field/line_edit", "02/01/2024"}),
         .leave = net_worth_editor_closed},
        // A car loan's outstanding amount recorded for 01/01/2024: a second one of that day is
        // refused under its date as the asset's is, by the valuations' one table.
        {.name = "debt valuation on a day that has one",
         .listed = {"net worth", "valuation_date"},
         .open = new_liability + step({"choose", "net_worth_editor/liability_kind_row/field", "#1"}) +
                 step({"wait", "liability_form_kind_index", "1"}) +
                 step({"type", "net_worth_editor/liability_name_row/field", "Camion"}) +
                 step({"click", "net_worth_editor/liability_owner_0"}) +
                 step({"click", "net_worth_editor/editor_action"}) + step({"wait", "net_worth_busy", "false"}) +
                 step({"click", "net_worth_management/*@cells[0]=Camion/edit_action"}) +
                 step({"wait", "net_worth_editor_mode", "4"}) + step({"wait", "net_worth_busy", "false"}) +
                 step({"type", "net_worth_editor/outstanding_date_row/field/line_edit", "01/01/2024"}) +
                 step({"type", "net_worth_editor/outstanding_amount_row/field", "5000"}) +
                 step({"click", "net_worth_editor/editor_action"}) + step({"wait", "net_worth_busy", "false"}) +
                 step({"wait", "outstanding_principal_amount", ""}),
         // The panel shows today's date again once a valuation is recorded.
         .wrong = step({"type", "net_worth_editor/outstanding_date_row/field/line_edit", "01/01/2024"}) +
                  step({"type", "net_worth_editor/outstanding_amount_row/field", "4000"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = "net_worth_editor/outstanding_date_row/field",
         .mend = step({"type", "net_worth_editor/outstanding_date_row/field/line_edit", "02/01/2024"}),
         .leave = net_worth_editor_closed},
        {.name = "asset valuation value",
         .listed = {"net worth", "initial_value"},
         .open = stored_asset,
         .wrong = step({"type", "net_worth_editor/valuation_date_field/line_edit", today_typed()}) +
                  step({"type", "net_worth_editor/valuation_value_field", "12abc"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = "net_worth_editor/valuation_value_field",
         .mend = step({"type", "net_worth_editor/valuation_value_field", "31000"}),
         .leave = net_worth_editor_closed},
        {.name = "loan capital",
         .listed = {"net worth", "principal"},
         .open = new_liability + step({"choose", "net_worth_editor/liability_kind_row/field", "#1"}) +
                 step({"wait", "liability_form_kind_index", "1"}),
         .wrong = step({"type", "net_worth_editor/liability_name_row/field", "Auto"}) +
                  step({"type", "net_worth_editor/initial_amount_row/field", "-5"}) +
                  step({"click", "net_worth_editor/liability_owner_0"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = "net_worth_editor/initial_amount_row/field",
         .mend = step({"type", "net_worth_editor/initial_amount_row/field", "1000"}),
         .leave = net_worth_editor_closed},
        {.name = "transaction amount",
         .listed = {"transaction", "amount"},
         .open = new_transaction,
         .wrong = step({"choose", "editor_panel/account_field", "Courant"}) +
                  step({"type", "editor_panel/date_field/line_edit", today_typed()}) +
                  step({"type", "editor_panel/label_field", "Pain"}) +
                  step({"type", "editor_panel/amount_field", "12abc"}),
         .press = step({"click", "editor_panel/save_correction_button"}),
         .form = "editor_panel",
         .field = "editor_panel/amount_field",
         .mend = step({"type", "editor_panel/amount_field", "12,50"}),
         .leave = transaction_closed},
        // A planned transaction's search for its occurrence near a day that does not exist.
        {.name = "transaction occurrence date",
         .listed = {"transaction", "occurrence_date"},
         .open = new_transaction,
         .wrong = step({"choose", "editor_panel/status_field", "#1"}) +
                  step({"choose", "editor_panel/provenance_choice", "#2"}) +
                  step({"wait_item", "editor_panel/occurrence_date", "visible", "true"}) +
                  step({"type", "editor_panel/occurrence_date/line_edit", "31/02/2026"}),
         .press = step({"click", "editor_panel/find_occurrences_button"}),
         .form = "editor_panel",
         .field = "editor_panel/occurrence_date",
         .mend = step({"type", "editor_panel/occurrence_date/line_edit", today_typed()}),
         .leave = transaction_closed},
        // Two lines whose amounts do not make the transaction's.
        split_of_two_lines("transaction splits", "10,00", 0),
        // A line whose amount does not read: the split is refused as a whole, under its figures.
        split_of_two_lines("transaction split line that does not read", "15abc", 1),
        {.name = "loan payment insurance",
         .listed = {"transaction", "insurance"},
         .open = loan_payment,
         .wrong = step({"type", "editor_panel/insurance_field", "25x"}),
         .press = step({"click", "editor_panel/save_correction_button"}),
         .form = "editor_panel",
         .field = "editor_panel/insurance_field",
         .mend = step({"type", "editor_panel/insurance_field", "0,00"}),
         .leave = transaction_closed},
        // The household's saving of tomorrow moved to today, which the second account's
        // confirmed statement covers.
        {.name = "stored transaction moved into a confirmed period",
         .listed = {"transaction", "date"},
         .open = step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
                 step({"click", "*@line_cells[1]*=" + kSaving}) + step({"wait", "editor_mode", "1"}) +
                 step({"wait", "transactions_busy", "false"}),
         .wrong = step({"type", "editor_panel/date_field/line_edit", today_typed()}),
         .press = step({"click", "editor_panel/save_correction_button"}) + step({"wait", "transactions_busy", "false"}),
         .form = "editor_panel",
         .field = "editor_panel/date_field",
         .mend = step({"type", "editor_panel/date_field/line_edit", typed(*platform::local_today().add_days(1))}),
         .leave = transaction_closed},
        {.name = "transfer to a financial asset date",
         .listed = {"transaction", "date"},
         .open = new_transfer,
         .wrong = step({"choose", "editor_panel/transfer_kind_field", "#1"}) +
                  step({"wait_item", "editor_panel/asset_field"}) +
                  step({"choose", "editor_panel/asset_field", kFund}) +
                  step({"type", "editor_panel/transfer_amount_field", "5"}) +
                  step({"type", "editor_panel/transfer_date_field/line_edit", "03/15/2026"}),
         .press = step({"click", "editor_panel/save_transfer_button"}),
         .form = "editor_panel",
         .field = "editor_panel/transfer_date_field",
         .mend = step({"type", "editor_panel/transfer_date_field/line_edit", today_typed()}),
         .leave = transaction_closed,
         .retold = false},
        {.name = "transfer from a financial asset amount",
         .listed = {"transaction", "amount"},
         .open = new_transfer,
         .wrong = step({"choose", "editor_panel/transfer_kind_field", "#2"}) +
                  step({"wait_item", "editor_panel/asset_field"}) +
                  step({"choose", "editor_panel/asset_field", kFund}) +
                  step({"type", "editor_panel/transfer_date_field/line_edit", today_typed()}) +
                  step({"type", "editor_panel/transfer_amount_field", "999999"}),
         .press = step({"click", "editor_panel/save_transfer_button"}),
         .form = "editor_panel",
         .field = "editor_panel/transfer_amount_field",
         .mend = step({"type", "editor_panel/transfer_amount_field", "5"}),
         .leave = transaction_closed},
        // An account alone in its currency: a transfer from it has no destination to choose.
        {.name = "scheduled transfer destination",
         .listed = {"rule", "destination"},
         .open = new_account + step({"type", "editor_panel/name_field", kDollars}) +
                 step({"choose", "editor_panel/currency_choice", "#7"}) +
                 step({"type", "editor_panel/currency_code_field", "USD"}) +
                 step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
                 step({"wait", "accounts_busy", "false"}) + new_rule,
         .wrong = step({"choose", "rule_editor/editor_kind", "#1"}) +
                  step({"choose", "rule_editor/editor_account", kDollars + " (USD)"}) +
                  step({"type", "rule_editor/editor_label", "Epargne"}) +
                  step({"type", "rule_editor/editor_amount", "100"}) +
                  step({"type", "rule_editor/editor_start/line_edit", today_typed()}),
         .press = step({"click", "rule_editor/editor_save"}),
         .form = "rule_editor",
         .field = "rule_editor/editor_destination",
         .mend = {},
         .leave = rule_closed},
        {.name = "reconciliation date in the future",
         .listed = {"reconciliation", "statement_date"},
         .open = first_account_reconciliation,
         .wrong = step({"type", "reconciliation_panel/statement_balance", "-12,50"}) +
                  step({"type", "reconciliation_panel/statement_date/line_edit",
                        typed(*platform::local_today().add_days(1))}),
         .press = step({"click", "reconciliation_panel/compute_button"}),
         .form = "reconciliation_panel",
         .field = "reconciliation_panel/statement_date",
         .mend = step({"type", "reconciliation_panel/statement_date/line_edit", today_typed()}),
         .leave = reconciliation_closed,
         .retold = false},
        // The second account's statement of today is confirmed already.
        {.name = "reconciliation date already reconciled",
         .listed = {"reconciliation", "statement_date"},
         .open = second_account_reconciliation,
         .wrong = step({"type", "reconciliation_panel/statement_balance", "0,00"}) +
                  step({"type", "reconciliation_panel/statement_date/line_edit", today_typed()}),
         .press = statement_confirmed,
         .form = "reconciliation_panel",
         .field = "reconciliation_panel/statement_date",
         .mend = {},
         .leave = reconciliation_closed},
        // The second account's statement of today is the last: one of yesterday comes before it.
        {.name = "reconciliation date before the last statement",
         .listed = {"reconciliation", "statement_date"},
         .open = second_account_reconciliation,
         .wrong = step({"type", "reconciliation_panel/statement_balance", "0,00"}) +
                  step({"type", "reconciliation_panel/statement_date/line_edit",
                        typed(*platform::local_today().add_days(-1))}),
         .press = statement_confirmed,
         .form = "reconciliation_panel",
         .field = "reconciliation_panel/statement_date",
         .mend = {},
         .leave = reconciliation_closed},
        // A new loan's form, each of its fields refused in the order the form reads them, each
        // mended before the next.
        {.name = "loan currency",
         .listed = {"net worth", "currency"},
         .open = new_liability + step({"wait", "liability_form_kind_index", "0"}) +
                 step({"type", loan_form + "loan_name_row/field", "Maison"}),
         .wrong = step({"type", "net_worth_editor/liability_currency_row/field", "EU"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = "net_worth_editor/liability_currency_row/field",
         .mend = step({"type", "net_worth_editor/liability_currency_row/field", "EUR"}),
         .leave = {}},
        {.name = "loan duration",
         .listed = {"net worth", "duration"},
         .open = {},
         .wrong = step({"type", loan_form + "borrowed_principal_row/field", "100000"}) +
                  step({"type", loan_form + "duration_row/field", "abc"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = loan_form + "duration_row/field",
         .mend = step({"type", loan_form + "duration_row/field", "120"}),
         .leave = {}},
        {.name = "loan rate",
         .listed = {"net worth", "rate"},
         .open = {},
         .wrong = step({"type", loan_form + "rate_row/field", "abc"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = loan_form + "rate_row/field",
         .mend = step({"type", loan_form + "rate_row/field", "3"}),
         .leave = {}},
        {.name = "loan first installment",
         .listed = {"net worth", "first_installment"},
         .open = {},
         .wrong = step({"type", loan_form + "first_installment_row/field/line_edit", "31/02/2026"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = loan_form + "first_installment_row/field",
         // The payment day is typed with the first installment it must agree with: typed
         // before, it would be judged against the installment the form proposes.
         .mend = step({"type", loan_form + "first_installment_row/field/line_edit",
                       typed(*first_of_this_month().add_months(1))}) +
                 step({"type", loan_form + "payment_day_row/field", "1"}),
         .leave = {}},
        {.name = "loan payment day",
         .listed = {"net worth", "payment_day"},
         .open = {},
         .wrong = step({"type", loan_form + "payment_day_row/field", "40"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = loan_form + "payment_day_row/field",
         .mend = step({"type", loan_form + "payment_day_row/field", "1"}),
         .leave = {}},
        {.name = "loan insurance",
         .listed = {"net worth", "insurance"},
         .open = {},
         .wrong = step({"choose", loan_form + "insurance_mode_row/field", "#1"}) +
                  step({"type", loan_form + "insurance_value_row/field", "abc"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = loan_form + "insurance_value_row/field",
         .mend = step({"type", loan_form + "insurance_value_row/field", "0"}),
         .leave = {}},
        {.name = "loan first period",
         .listed = {"net worth", "first_period"},
         .open = {},
         .wrong = step({"click", loan_form + "advanced_options_button"}) +
                  step({"choose", loan_form + "first_period_row/field", "#1"}) +
                  step({"type", loan_form + "interest_start_row/field/line_edit", "31/02/2026"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = loan_form + "interest_start_row/field",
         .mend = step({"type", loan_form + "interest_start_row/field/line_edit", typed(first_of_this_month())}),
         .leave = {}},
        {.name = "loan start date",
         .listed = {"net worth", "start_date"},
         .open = {},
         .wrong = step({"type", loan_form + "start_date_row/field/line_edit", "31/02/2026"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = loan_form + "start_date_row/field",
         .mend = step({"type", loan_form + "start_date_row/field/line_edit", typed(first_of_this_month())}),
         .leave = {}},
        // The start now the first of this month: a first installment typed before it is refused
        // under the first installment, the field typed last, naming the start it must follow.
        {.name = "loan first installment before its start",
         .listed = {"net worth", "first_installment"},
         .open = {},
         .wrong = step({"type", loan_form + "first_installment_row/field/line_edit",
                        typed(*first_of_this_month().add_months(-1))}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = loan_form + "first_installment_row/field",
         .mend = step({"type", loan_form + "first_installment_row/field/line_edit",
                       typed(*first_of_this_month().add_months(1))}),
         .leave = {}},
        {.name = "loan owners",
         .listed = {"net worth", "owners"},
         .open = {},
         .wrong = {},
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = "net_worth_editor/liability_owner_0",
         .mend = step({"click", "net_worth_editor/liability_owner_0"}),
         .leave = net_worth_editor_closed},
        // A loan already running: its outstanding principal stands for the borrowed one.
        {.name = "running loan outstanding principal",
         .listed = {"net worth", "outstanding"},
         .open = new_liability + step({"wait", "liability_form_kind_index", "0"}) +
                 step({"type", loan_form + "loan_name_row/field", "Maison"}) +
                 step({"choose", loan_form + "loan_status_row/field", "#1"}),
         .wrong = step({"type", loan_form + "confirmed_outstanding_row/field", "abc"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = loan_form + "confirmed_outstanding_row/field",
         .mend = step({"type", loan_form + "confirmed_outstanding_row/field", "50000"}),
         .leave = net_worth_editor_closed},
        {.name = "stored loan rate",
         .listed = {"net worth", "rate"},
         .open = forms::net_worth_management() +
                 step({"click", "net_worth_management/*@cells[0]=" + kLoan + "/edit_action"}) +
                 step({"wait", "net_worth_editor_mode", "4"}) + step({"wait", "net_worth_busy", "false"}) +
                 step({"wait_item", "net_worth_editor/mortgage_loan_parameters/rate_row/field"}),
         .wrong = step({"type", "net_worth_editor/mortgage_loan_parameters/rate_row/field", "abc"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = "net_worth_editor/mortgage_loan_parameters/rate_row/field",
         .mend = step({"type", "net_worth_editor/mortgage_loan_parameters/rate_row/field", "3"}),
         .leave = net_worth_editor_closed},
        {.name = "car loan owners",
         .listed = {"net worth", "owners"},
         .open = new_liability + step({"choose", "net_worth_editor/liability_kind_row/field", "#1"}) +
                 step({"wait", "liability_form_kind_index", "1"}),
         .wrong = step({"type", "net_worth_editor/liability_name_row/field", "Auto"}) +
                  step({"type", "net_worth_editor/initial_amount_row/field", "1000"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = "net_worth_editor/liability_owner_0",
         .mend = step({"click", "net_worth_editor/liability_owner_0"}),
         .leave = net_worth_editor_closed},
        // The checks that weigh a field against another or against a limit: a running loan
        // owing more than the known principal typed beside it, refused as it is typed (and at
        // the press) under its outstanding principal, and names longer than a name may be.
        {.name = "running loan owing more than its known principal",
         .listed = {"net worth", "outstanding"},
         .open = new_liability + step({"wait", "liability_form_kind_index", "0"}) +
                 step({"type", loan_form + "loan_name_row/field", "Maison"}) +
                 step({"choose", loan_form + "loan_status_row/field", "#1"}) +
                 step({"type", loan_form + "rate_row/field", "3"}),
         .wrong = step({"type", loan_form + "known_principal_row/field", "1250000"}) +
                  step({"type", loan_form + "confirmed_outstanding_row/field", "1312500"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = loan_form + "confirmed_outstanding_row/field",
         .mend = step({"type", loan_form + "confirmed_outstanding_row/field", "1250000"}),
         .leave = net_worth_editor_closed},
        // One press refused for the name while the outstanding principal's refusal stands: both
        // stay, each under its field, each until its own mending, in either order.
        name_beside_outstanding("running loan's name refused beside its outstanding principal", "name",
                                {loan_name, "Maison"}, {outstanding, "970000"}),
        name_beside_outstanding("running loan's outstanding principal mended before its name", "outstanding",
                                {outstanding, "970000"}, {loan_name, "Maison"}),
        // A press refused for an earlier field than the one an earlier press refused: both stay,
        // each under its field, each until its own mending.
        {.name = "transaction date refused beside its label",
         .listed = {"transaction", "date"},
         .open =
             new_transaction + step({"choose", "editor_panel/account_field", "Courant"}) +
             step({"type", "editor_panel/amount_field", "12,50"}) +
             step({"click", "editor_panel/save_correction_button"}) +
             step({"standing_refusal", "transaction label refused first", "editor_panel", "editor_panel/label_field"}),
         .wrong = step({"type", "editor_panel/date_field/line_edit", "31/02/2026"}),
         .press = step({"click", "editor_panel/save_correction_button"}),
         .form = "editor_panel",
         .field = "editor_panel/date_field",
         .mend = step({"type", "editor_panel/date_field/line_edit", today_typed()}),
         .leave = transaction_closed,
         .standing = {{.field = "editor_panel/label_field",
                       .mend = step({"type", "editor_panel/label_field", "Pain"})}}},
        {.name = "account opening balance refused beside its name",
         .listed = {"account", "opening"},
         .open = new_account + step({"click", "editor_panel/save_button"}) +
                 step({"standing_refusal", "account name refused first", "editor_panel", "editor_panel/name_field"}),
         .wrong = step({"type", "editor_panel/opening_field", "12abc"}),
         .press = step({"click", "editor_panel/save_button"}),
         .form = "editor_panel",
         .field = "editor_panel/opening_field",
         .mend = step({"type", "editor_panel/opening_field", "12"}),
         .leave = account_closed,
         .standing = {{.field = "editor_panel/name_field",
                       .mend = step({"type", "editor_panel/name_field", "Joint"})}}},
        {.name = "budget line category refused beside its amount",
         .listed = {"budget line", "category"},
         .open =
             new_budget_line + step({"choose", "line_editor/category_choice", "#1"}) +
             step({"type", "line_editor/amount_field", "12abc"}) + step({"click", "line_editor/save_button"}) +
             step({"standing_refusal", "budget line amount refused first", "line_editor", "line_editor/amount_field"}),
         .wrong = step({"choose", "line_editor/category_choice", "#0"}),
         .press = step({"click", "line_editor/save_button"}),
         .form = "line_editor",
         .field = "line_editor/category_choice",
         .mend = step({"choose", "line_editor/category_choice", "#1"}),
         .leave = budget_line_closed,
         .standing = {{.field = "line_editor/amount_field",
                       .mend = step({"type", "line_editor/amount_field", "100"})}}},
        {.name = "reconciliation date refused beside its balance",
         .listed = {"reconciliation", "statement_date"},
         .open = first_account_reconciliation + step({"type", "reconciliation_panel/statement_balance", "12abc"}) +
                 step({"click", "reconciliation_panel/compute_button"}) +
                 step({"standing_refusal", "reconciliation balance refused first", "reconciliation_panel",
                       "reconciliation_panel/statement_balance"}),
         .wrong = step({"type", "reconciliation_panel/statement_date/line_edit", "31/02/2026"}),
         .press = step({"click", "reconciliation_panel/compute_button"}),
         .form = "reconciliation_panel",
         .field = "reconciliation_panel/statement_date",
         .mend = step({"type", "reconciliation_panel/statement_date/line_edit", today_typed()}),
         .leave = reconciliation_closed,
         .standing = {{.field = "reconciliation_panel/statement_balance",
                       .mend = step({"type", "reconciliation_panel/statement_balance", "12"})}}},
        {.name = "scheduled payment label refused beside its amount",
         .listed = {"rule", "label"},
         .open = new_rule + step({"type", "rule_editor/editor_label", "Loyer"}) +
                 step({"type", "rule_editor/editor_amount", "12abc"}) + step({"click", "rule_editor/editor_save"}) +
                 step({"standing_refusal", "scheduled payment amount refused first", "rule_editor",
                       "rule_editor/editor_amount"}),
         .wrong = step({"type", "rule_editor/editor_label", ""}),
         .press = step({"click", "rule_editor/editor_save"}),
         .form = "rule_editor",
         .field = "rule_editor/editor_label",
         .mend = step({"type", "rule_editor/editor_label", "Loyer"}),
         .leave = rule_closed,
         .standing = {{.field = "rule_editor/editor_amount",
                       .mend = step({"type", "rule_editor/editor_amount", "100"})}}},
        {.name = "loan name too long",
         .listed = {"net worth", "name"},
         .open = new_liability + step({"wait", "liability_form_kind_index", "0"}),
         .wrong = step({"type", loan_form + "loan_name_row/field", std::string(101, 'm')}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = loan_form + "loan_name_row/field",
         .mend = step({"type", loan_form + "loan_name_row/field", std::string(100, 'm')}),
         .leave = net_worth_editor_closed},
        {.name = "loan lender too long",
         .listed = {"net worth", "lender"},
         .open = new_liability + step({"wait", "liability_form_kind_index", "0"}) +
                 step({"type", loan_form + "loan_name_row/field", "Maison"}),
         .wrong = step({"type", loan_form + "lender_row/field", std::string(121, 'b')}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = loan_form + "lender_row/field",
         .mend = step({"type", loan_form + "lender_row/field", "Banque"}),
         .leave = net_worth_editor_closed},
        {.name = "car loan name too long",
         .listed = {"net worth", "name"},
         .open = new_liability + step({"choose", "net_worth_editor/liability_kind_row/field", "#1"}) +
                 step({"wait", "liability_form_kind_index", "1"}),
         .wrong = step({"type", "net_worth_editor/liability_name_row/field", std::string(101, 'a')}) +
                  step({"type", "net_worth_editor/initial_amount_row/field", "1000"}) +
                  step({"click", "net_worth_editor/liability_owner_0"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = "net_worth_editor/liability_name_row/field",
         .mend = step({"type", "net_worth_editor/liability_name_row/field", "Auto"}),
         .leave = net_worth_editor_closed},
        {.name = "asset acquisition date",
         .listed = {"net worth", "acquisition_date"},
         .open = new_asset,
         .wrong = step({"type", "net_worth_editor/asset_name_field", "Maison"}) +
                  step({"type", "net_worth_editor/asset_acquisition_date_field", "31/02/2026"}) +
                  step({"type", "net_worth_editor/asset_valuation_date_field", today_typed()}) +
                  step({"type", "net_worth_editor/asset_value_field", "1000"}) +
                  step({"click", "net_worth_editor/asset_owner_0"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = "net_worth_editor/asset_acquisition_date_field",
         .mend = step({"type", "net_worth_editor/asset_acquisition_date_field", ""}),
         .leave = net_worth_editor_closed},
        {.name = "asset acquisition cost",
         .listed = {"net worth", "acquisition_cost"},
         .open = new_asset,
         .wrong = step({"type", "net_worth_editor/asset_name_field", "Maison"}) +
                  step({"type", "net_worth_editor/asset_acquisition_cost_field", "12abc"}) +
                  step({"type", "net_worth_editor/asset_valuation_date_field", today_typed()}) +
                  step({"type", "net_worth_editor/asset_value_field", "1000"}) +
                  step({"click", "net_worth_editor/asset_owner_0"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = "net_worth_editor/asset_acquisition_cost_field",
         .mend = step({"type", "net_worth_editor/asset_acquisition_cost_field", ""}),
         .leave = net_worth_editor_closed},
        {.name = "asset without owner",
         .listed = {"net worth", "owners"},
         .open = new_asset,
         .wrong = step({"type", "net_worth_editor/asset_name_field", "Maison"}) +
                  step({"type", "net_worth_editor/asset_valuation_date_field", today_typed()}) +
                  step({"type", "net_worth_editor/asset_value_field", "1000"}),
         .press = step({"click", "net_worth_editor/editor_action"}),
         .form = "net_worth_editor",
         .field = "net_worth_editor/asset_owner_0",
         .mend = step({"click", "net_worth_editor/asset_owner_0"}),
         .leave = net_worth_editor_closed},
        {.name = "opening password too long",
         .listed = {"opening password", "too_long"},
         .open = password_panel,
         .wrong = step({"type", "password_panel/new_field/input", std::string(129, 'a')}) +
                  step({"type", "password_panel/confirm_field/input", std::string(129, 'a')}),
         .press = step({"click", "password_panel/save_button"}),
         .form = "password_panel",
         .field = "password_panel/new_field",
         .mend = step({"type", "password_panel/new_field/input", "abcd"}),
         .leave = password_closed,
         .kept = general_tab_visit},
        // A password set, then changed with a wrong current one; the password is removed again.
        {.name = "opening password current",
         .listed = {"opening password", "current_password"},
         .open = password_panel + step({"type", "password_panel/new_field/input", "abcd"}) +
                 step({"type", "password_panel/confirm_field/input", "abcd"}) +
                 step({"click", "password_panel/save_button"}) + step({"wait", "open_password_mode", "0"}) +
                 step({"click", "general_section/change_password_button"}) + step({"wait", "open_password_mode", "1"}),
         .wrong = step({"type", "password_panel/current_field/input", "abce"}) +
                  step({"type", "password_panel/new_field/input", "efgh"}) +
                  step({"type", "password_panel/confirm_field/input", "efgh"}),
         .press = step({"click", "password_panel/save_button"}) + step({"wait", "open_password_busy", "false"}),
         .form = "password_panel",
         .field = "password_panel/current_field",
         .mend = step({"type", "password_panel/current_field/input", "abcd"}),
         .leave = password_closed,
         .kept = general_tab_visit},
        // Emptied, the backup's file name is refused as a missing name.
        {.name = "backup file name emptied",
         .listed = {"backup", "file_name"},
         .open = backup_dialog,
         .wrong = step({"type", "backup_chooser/file_name_field/file_name_input", ""}),
         .press = step({"click", "backup_chooser/confirm_button/confirm_action"}),
         .form = "backup_chooser",
         .field = "backup_chooser/file_name_field",
         .mend = step({"type", "backup_chooser/file_name_field/file_name_input", "avant"}),
         .leave = backup_closed},
        {.name = "import account deleted meanwhile",
         .listed = {"import", "account"},
         .open = import_account_deleted,
         .wrong = {},
         .press = analysis,
         .form = "import_card",
         .field = "account_choice/box",
         .mend = step({"choose", "account_choice/box", "Courant (EUR)"}),
         .leave = {},
         .kept = import_tab_visit("account_choice/box")},
        refused_file_row("import file not in UTF-8", kLatin1Csv),
        refused_file_row("import file with a misplaced quote", kMisquotedCsv),
        refused_file_row("import file empty", kEmptyCsv),
        // Its header line alone reads as a file: the analysis refuses it under the file's name.
        {.name = "import file of its header alone",
         .listed = {"import", "file"},
         .open = import_form,
         .wrong = chosen_csv(kHeaderOnlyCsv),
         .press = analysis,
         .form = "import_card",
         .field = "import_card/file_name",
         .mend = chosen_csv(kGoodCsv),
         .leave = {},
         .kept = import_tab_visit("import_card/file_name"),
         .mended_at = "import_card/choose_button"},
        // The file imported into the loan's account, whose balance no other row reads, then
        // analysed for it again: the press is refused beside the analysis's button; another
        // account takes the file.
        {.name = "import of a file imported before",
         .listed = {"import", "none"},
         .open = import_tab + chosen_csv(kGoodCsv) + step({"choose", "account_choice/box", kLoanAccount + " (EUR)"}) +
                 analysis + step({"wait", "import_preview_state", "true"}) + step({"click", "import_button"}) +
                 step({"wait", "import_history", "1"}) + step({"wait", "import_busy", "false"}) + chosen_csv(kGoodCsv) +
                 step({"choose", "account_choice/box", kLoanAccount + " (EUR)"}),
         .wrong = {},
         .press = analysis,
         .form = "import_card",
         .field = "analyze_button",
         .mend = step({"choose", "account_choice/box", "Courant (EUR)"}) + analysis,
         .leave = {},
         .kept = import_tab_visit("analyze_button")},
        import_column("import label on the date column", "label", "label_column_choice/box",
                      step({"choose", "label_column_choice/box", "#0"}),
                      step({"choose", "label_column_choice/box", "#1"})),
        import_column("import amount on the date column", "amount", "amount_column_choice/box",
                      step({"choose", "amount_column_choice/box", "#0"}),
                      step({"choose", "amount_column_choice/box", "#2"})),
        import_column("import debit on the label column", "debit", "debit_column_choice/box",
                      debit_and_credit + step({"choose", "debit_column_choice/box", "#1"}),
                      step({"choose", "debit_column_choice/box", "#3"})),
        import_column("import debit and credit on one column", "credit", "credit_column_choice/box",
                      debit_and_credit + step({"choose", "credit_column_choice/box", "#3"}),
                      step({"choose", "credit_column_choice/box", "#4"})),
        // Choice n of the category is column n - 1: the second is the label's column.
        import_column("import category on the label column", "category", "category_column_choice/box",
                      step({"choose", "category_column_choice/box", "#2"}),
                      step({"choose", "category_column_choice/box", "#6"})),
        // One analysis refused for the label while the category's refusal stands: both stay, each
        // under its choice, each until its own mending. Both read the date's column.
        {.name = "import label refused beside its category",
         .listed = {"import", "label"},
         .open =
             import_form + step({"choose", "category_column_choice/box", "#1"}) + analysis +
             step({"standing_refusal", "import category refused first", "import_card", "category_column_choice/box"}),
         .wrong = step({"choose", "label_column_choice/box", "#0"}),
         .press = analysis,
         .form = "import_card",
         .field = "label_column_choice/box",
         .mend = step({"choose", "label_column_choice/box", "#1"}),
         .leave = {},
         .kept = import_tab_visit("label_column_choice/box"),
         .standing = {{.field = "category_column_choice/box",
                       .mend = step({"choose", "category_column_choice/box", "#6"})}}},
        // The month copied to the next, then asked for again: the second press is refused at
        // once, beside the copy's button, and goes with the next month shown. The form is the
        // row of the month's actions, so that the status legend's count drawn in the danger
        // colour is not taken for a refusal.
        {.name = "budget copied twice",
         .listed = {"budget line", "copy"},
         .open =
             step({"click", "nav_budgets"}) + step({"wait", "budgets_busy", "false"}) +
             step({"click", "budgets_page/empty_state/action"}) + step({"wait", "budget_line_dialog_open", "true"}) +
             step({"choose", "line_editor/category_choice", "#1"}) + step({"type", "line_editor/amount_field", "50"}) +
             step({"click", "line_editor/save_button"}) + step({"wait", "budget_line_dialog_open", "false"}) +
             step({"wait", "budgets_busy", "false"}) + step({"click", "budgets_page/copy_button"}) +
             step({"wait_item", "budgets_page/success_message", "visible", "true"}),
         .wrong = {},
         .press = step({"click", "budgets_page/copy_button"}),
         .form = "budgets_page/month_row",
         .field = "budgets_page/copy_button",
         .mend = step({"click", "budgets_page/next_month_button"}) + step({"wait", "budgets_busy", "false"}),
         .leave = step({"click", "budgets_page/previous_month_button"}) + step({"wait", "budgets_busy", "false"})},
        // Every expense group of the month budgeted (the one above and the others, each the first
        // one offered), "+ Catégorie" is refused beside it, and a line deleted mends it.
        {.name = "budget with every group budgeted",
         .listed = {"budget line", "new_line"},
         .open = every_group_budgeted,
         .wrong = {},
         .press = step({"click", "budgets_page/add_category_button"}),
         .form = "budgets_page/month_row",
         .field = "budgets_page/add_category_button",
         .mend = step({"click", "budget_table/budget_row_0/delete_action"}) +
                 step({"wait_item", "delete_confirmation/confirm_button"}) +
                 step({"click", "delete_confirmation/confirm_button"}) +
                 step({"wait", "budget_lines", std::to_string(expense_groups - 1)}) +
                 step({"wait", "budgets_busy", "false"}),
         .leave = {}},
        // Last: the first account reconciled up to today, whose payments due today can no
        // longer be posted.
        {.name = "scheduled payment posting",
         .open = step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) + reconcile_first_account +
                 step({"type", "reconciliation_panel/statement_balance", "-12,50"}) +
                 step({"click", "reconciliation_panel/compute_button"}) +
                 step({"click", "reconciliation_panel/confirm_button"}) +
                 step({"gone", "reconciliation_panel/panel_cancel"}) + new_rule +
                 step({"type", "rule_editor/editor_label", "Loyer"}) +
                 step({"type", "rule_editor/editor_amount", "100"}) +
                 step({"type", "rule_editor/editor_start/line_edit", today_typed()}) +
                 step({"click", "rule_editor/editor_save"}) + step({"wait", "rule_editor_mode", "false"}) +
                 step({"wait", "recurring_busy", "false"}),
         .wrong = {},
         // Its preview is refused: no question is asked.
         .press = step({"click", "payments_list/*@cells[1]=Loyer/post_action"}),
         .form = "payments_card",
         .field = "payments_list/*@cells[1]=Loyer/post_action",
         // A press elsewhere takes it away.
         .mend = step({"click", "rules_card"}),
         .leave = {}},
        // A subcategory of the user's own, given to an expense of tomorrow on the loan's
        // account (whose balance no other row reads, and which no statement covers), cannot be
        // deleted: refused beside the panel's delete button, which keeps the keyboard.
        {.name = "category delete of one in use",
         .open = step({"click", "nav_settings"}) + step({"click", "settings_tab_2"}) +
                 step({"wait_item", "list_loader/card"}) + step({"click", "add_subcategory_button"}) +
                 step({"wait", "category_editor_open", "true"}) +
                 step({"choose", "editor_loader/parent_choice/box", "#0"}) +
                 step({"type", "editor_loader/name_field", kUsedCategory}) +
                 step({"click", "editor_loader/save_button"}) + step({"wait", "category_editor_open", "false"}) +
                 step({"wait", "categories_busy", "false"}) + new_transaction +
                 step({"choose", "editor_panel/account_field", kLoanAccount}) +
                 step({"type", "editor_panel/date_field/line_edit", typed(*platform::local_today().add_days(1))}) +
                 step({"type", "editor_panel/amount_field", "8,00"}) +
                 step({"type", "editor_panel/label_field", "Argile"}) +
                 pick_category("editor_panel/category_field", kUsedCategory) +
                 step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
                 step({"wait", "transactions_busy", "false"}) + step({"click", "nav_settings"}) +
                 step({"click", "settings_tab_2"}) + step({"wait_item", "list_loader/card"}) +
                 step({"click", "list_loader/*@cells[0]*=" + kUsedCategory + "/delete_action"}) +
                 step({"wait", "category_delete_open", "true"}),
         .wrong = {},
         .press = step({"click", "delete_loader/delete_button"}) + step({"wait", "categories_busy", "false"}),
         .form = "delete_loader",
         .field = "delete_loader/delete_button",
         .mend = {},
         .leave = step({"click", "delete_loader/cancel_button"}) + step({"wait", "category_delete_open", "false"})},
    };
}

// The form of a new data file's first user, refused with its name empty, before the
// household is made.
Refusal first_user_refusal() {
    // The data file has no user yet, so the program asks for one before anything else, and the
    // empty name is pressed as it is. The mending types "Ann" without pressing the button again:
    // the form is still there when household_steps() begins and makes the user. For the same
    // reason there is nothing to leave. The row is kept out of refusals() because it can run only
    // before the household exists.
    return {.name = "first user name",
            .listed = {"user name", "length"},
            .open = step({"wait", "persons_required", "true"}) + step({"wait_item", "first_user_form/name_field"}),
            .wrong = {},
            .press = step({"click", "first_user_form/add_button"}),
            .form = "first_user_form",
            .field = "first_user_form/name_field",
            .mend = step({"type", "first_user_form/name_field", "Ann"}),
            .leave = {}};
}

// The rows still refused away from their field, or not kept: each is expected faulty until it
// is mended, so that the mending shows here as a row to take off this list. None is left.
const std::vector<NotYet>& not_yet_in_place() {
    // Both the walk's judgement and the table test receive this list, so an entry has to name an
    // existing row to be accepted by the one and to excuse a fault in the other.
    static const std::vector<NotYet> rows;
    // Returned empty, it excuses nothing: a row refused in the wrong place fails the walk.
    return rows;
}

// A screen of the walk. Its other language is seen after a change to it, or none: whether a
// refusal is kept and told again does not depend on the window's size, so the change is made
// at display scale 1.5 in each language, and at French 1280 × 720 and Spanish 1920 × 1080 (a
// run that makes none takes a third less time).
using Screen = RefusalScreen;

// Prepares the data file, the exports and the display for a walk, and holds the walk itself in
// check(), so that suites which differ only in their table can share it. GoogleTest makes a new
// object for each case, so each language and size starts from its own first run, with no household
// carried over from another. The parameter gives the language, the window's size, the scale and,
// where there is one, the other language.
class RefusalsInPlaceTest : public EndToEndTest, public ::testing::WithParamInterface<Screen> {
protected:
    // Runs before the body of each case. The files have to be written here, ahead of the script,
    // because the program is started only in check().
    void SetUp() override {
        // Called first, since the steps below use what the base fixture prepares, among them the
        // folder returned by root().
        EndToEndTest::SetUp();
        // The display must hold the largest window asked for, 1920 × 1080, as well as the 1280 ×
        // 800 in which the household is made.
        use_screen(1920, 1200);
        // The walk needs a file without a user: its first row is refused on the first user's form,
        // and only then are the user and the accounts made.
        make_known_data_file();
        // A prefix of this fixture's own keeps its pictures apart from those of other walks, such
        // as the one named "heard-".
        name_shots("refusal-");
        // The import's chooser opens on the user's folder, where the exports are.
        exports_ = root() / "exports";
        // The folder must exist before the streams below are opened, as opening a file for writing
        // does not create the folders above it.
        fs::create_directories(exports_);
        // Opened as binary so that line ends are written as they stand here; in text mode Windows
        // would turn each into two characters. The two lines give the same money both ways, as one
        // signed amount and as a debit or a credit (-12,50 with a debit of 12,50, then 2345,67
        // with a credit of 2345,67), so the file reads with either kind of mapping. The last
        // header column is the category, number 5 from 0.
        std::ofstream(exports_ / kGoodCsv, std::ios::binary)
            << "Date;Libellé;Montant;Débit;Crédit;Catégorie\n05/03/2024;PAIN;-12,50;12,50;;Alimentation\n"
               "06/03/2024;SALAIRE;2345,67;;2345,67;Salaire\n";
        // The two escapes put single bytes in the file whatever the encoding of this source. A
        // hexadecimal escape takes all the hexadecimal digits that follow it, so it matters that a
        // semicolon comes next: a letter from a to f there would be read as part of the byte.
        std::ofstream(exports_ / kLatin1Csv, std::ios::binary) << "Date;Libell\xE9;Montant\n05/03/2024;CAF\xC9;-3,00\n";
        // The header is whole and the quote opens in the label of the data line. The file's other
        // letters are valid, so the quote is the one thing left to refuse.
        std::ofstream(exports_ / kMisquotedCsv, std::ios::binary) << "Date;Libellé;Montant\n05/03/2024;\"PAIN;-12,50\n";
        // Opening the stream creates the file, and nothing is written to it, so it has a length of
        // 0. The temporary stream is closed at the end of the statement, as are the others, so the
        // files are complete before the program starts.
        std::ofstream(exports_ / kEmptyCsv, std::ios::binary).flush();
        // Three columns and a line end, then nothing: the file has text to read, but no operation
        // for the analysis to offer.
        std::ofstream(exports_ / kHeaderOnlyCsv, std::ios::binary) << "Date;Libellé;Montant\n";
    }
    // Takes the table as a parameter so that the same walk can be made with the rows as written or
    // with their presses changed; the first user's row is added by the walk and is not expected in
    // the table.
    void check(const std::vector<Refusal>& table);

    // Set in SetUp and given to the program in check() as the user's folder; it lies under the
    // fixture's own root, so the chooser lists these files and not those of the person running the
    // tests.
    fs::path exports_;
};

// Walks `table` on the screen of the case's parameter and checks each refusal; the first
// user's form is refused first, on the new data file.
void RefusalsInPlaceTest::check(const std::vector<Refusal>& table) {
    // The case's parameter, copied once and read by the lambdas below while the script is being
    // written.
    const Screen screen = GetParam();
    // Written as a function because the script needs it twice: at the start, for the first user's
    // form, and again after the household was made in another language and size.
    const auto on_screen = [&] {
        // The sizes are those before scaling: 853 × 480 at a scale of 1.5 covers about 1280 × 720
        // points of the display.
        return step({"language", screen.language}) +
               step({"resize", std::to_string(screen.width), std::to_string(screen.height)});
    };
    // What follows a refusal once it has been judged, in a fixed order: the screen's language
    // again, the mending with its checks, then the way out. The next row can thus begin in the
    // right language with no refusal left from this one.
    const auto finished = [&](const Refusal& refusal) {
        // The change of language belongs to the cases that have another one; for the others the
        // pointer is null and no step is written, so the row goes directly to its mending.
        std::string steps = screen.other != nullptr ? step({"language", screen.language}) : std::string();
        // Some rows have nothing that mends them, like the deletion of an account in use or of the
        // only user. For these no mending is checked and the refusal is simply left with its form.
        if (!refusal.mend.empty()) steps += mend_steps(refusal);
        // An empty `leave` adds nothing and lets the next row continue in the same form, as the
        // rows of a new loan do.
        return steps + refusal.leave;
    };
    // Starts with the first user's row because the script does. The rows judged and the rows
    // walked are gathered side by side, so a row written into the script but not added here would
    // not be judged.
    std::vector<Refusal> rows = {first_user_refusal()};
    // The first refusal is made in the case's own language and size, then the household is made in
    // French at 1280 × 800 whatever the case, because its steps choose by words shown on the
    // screen, such as "Actif financier" for the kind of an asset. The last part brings back the
    // case's language and size before the table's rows.
    std::string script = on_screen() + row_steps(rows.front(), screen.other) + finished(rows.front()) +
                         step({"language", "fr"}) + step({"resize", "1280", "800"}) + household_steps() + on_screen();
    // All rows are written into one script for one run, so the program is started once per case
    // and the state left by a row is what the next one meets.
    for (const Refusal& refusal : table) {
        // Writes the opening, the wrong value, the press and the checks of the row. The other
        // language is passed on as it is, null when the case makes no change of language.
        script += row_steps(refusal, screen.other);
        // A picture of the first installment refused under it, the date typed last, of the
        // lists beside a refusal (the budget lines of a month with every group budgeted, the
        // payments beside a refused posting), which end on a whole line, of the import's
        // two column choices refused at once, and of a file refused after its analysis.
        if (refusal.name == "loan first installment before its start" ||
            refusal.name == "budget with every group budgeted" || refusal.name == "scheduled payment posting" ||
            refusal.name == "import label refused beside its category" ||
            refusal.name == "import file of its header alone") {
            // The picture is taken between the checks and the mending, while the refusal is still
            // shown. Language and screen go into its name because the same row is pictured in
            // several cases: for example fr-1280x720-scheduled payment posting.
            script += step({"shot", shot(std::string{screen.language} + "-" + screen.name + "-" + refusal.name)});
        }
        // Comes after the picture, since from here on the refusal is meant to disappear.
        script += finished(refusal);
        // The row is kept in the order it was written, next to its steps, for the judgement at the
        // end.
        rows.push_back(refusal);
    }
    // Runs the whole script and collects its report. The scale must be in the environment, as Qt
    // reads it when the program starts; the user's folder is replaced there too, and with it the
    // place where the import's chooser opens. Nothing is judged until the run is over.
    const std::vector<ReportLine> lines =
        run_script(script, {std::string("QT_SCALE_FACTOR=") + screen.scale, "USERPROFILE=" + exports_.string()});
    // The rows are given again with the report because it is from them that the expected names,
    // fields and standing refusals are known. The list of rows not yet in place is passed as well,
    // and excuses nothing while it is empty.
    judge_refusal_walk(lines, rows, screen, not_yet_in_place());
}

// The table is built in the body of the test, not when the cases are registered, so its dates
// belong to the moment this case runs.
TEST_P(RefusalsInPlaceTest, EachRefusalStandsUnderItsFieldInViewAndGoesOnceTheFieldReads) { check(refusals()); }

// Every enumerator of the program's lists of refused fields has a row of the walk or is named,
// with its reason, among those no input reaches; every row and entry names a listed field, and
// every row still expected faulty is a row of the walk.
TEST(RefusalsTableTest, EveryListedRefusedFieldHasARowOrAReasonWhyNoInputReachesIt) {
    // A copy to add to. Only the names and the listed fields matter to this check; the steps in
    // the rows are built but not run, so the test needs neither a window nor a data file.
    std::vector<Refusal> rows = refusals();
    // The walk adds this row by itself, so the table has to be completed here in the same way for
    // the check to see all the rows that are walked.
    rows.push_back(first_user_refusal());
    // The four tables must agree by name. A field added to one of the program's lists fails here
    // until it gets a row or a reason, and a field renamed there fails for the row or the reason
    // that still has the old name.
    check_refusal_table(refused_lists(), rows, unreachable(), not_yet_in_place());
}

// Each language at each of the three sizes.
std::vector<Screen> screens() {
    // Filled in the order of the loop: three sizes for the first language, then three for the
    // next, 15 cases in all.
    std::vector<Screen> all;
    // The language codes are literals, which last as long as the program, so the screens can store
    // the pointers although the loop ends before the cases run.
    for (const char* language : {"fr", "de", "en", "es", "pt"}) {
        // The other language only has to differ from the first: German after French, French after
        // the four others. The comparison goes through string_view because two pointers to
        // characters would be compared by address, not by text.
        const char* other = std::string_view(language) == "fr" ? "de" : "fr";
        // The change of language is made at this size in French alone; the four other languages
        // pass a null pointer and have the shorter walk.
        all.push_back({language, std::string_view(language) == "fr" ? other : nullptr, 1280, 720, "1", "1280x720"});
        // Here it is Spanish that makes the change, to French. With the French case above and the
        // five at scale 1.5, 7 of the 15 cases see another language.
        all.push_back({language, std::string_view(language) == "es" ? other : nullptr, 1920, 1080, "1", "1920x1080"});
        // The size is divided by the scale: 480 × 1.5 = 720 and 853 × 1.5 = 1279.5, which gives
        // the small screen with larger letters. All five languages make the change here, where the
        // room for a refusal is least.
        all.push_back({language, other, 853, 480, "1.5", "1280x720_scale_1_5"});
    }
    // The order has no bearing on the results, as each case makes its own data file.
    return all;
}

// The last argument makes the name of each case from its parameter. GoogleTest accepts only
// letters, digits and underscores there, which is why the scale is written scale_1_5, and it
// requires the names to differ within the suite.
INSTANTIATE_TEST_SUITE_P(Sizes, RefusalsInPlaceTest, ::testing::ValuesIn(screens()), language_and_screen);

// The rows whose press is a click on one of their form's own buttons, pressed instead by Tab to
// the button and Return on it: the same press, so the keyboard goes to the first field refused,
// which tells its refusal, as after the click.
std::vector<Refusal> pressed_by_return(const std::vector<Refusal>& rows) {
    // A new table: the rows that qualify are copied here and the one received is left as it was.
    std::vector<Refusal> by_return;
    // Each row is taken by value because its press and its name are rewritten below.
    for (Refusal row : rows) {
        // This is the text step() writes for a click on something inside the form: the verb, a
        // tab, then the path. For the account editor it is "click", a tab and "editor_panel/". The
        // slash at the end keeps a form from matching another whose name merely begins with the
        // same letters.
        const std::string click = "click\t" + row.form + "/";
        // Leaves out the presses made by a key and those on a button outside the form's own path,
        // such as analyze_button for the import or budgets_page/copy_button for a form named
        // budgets_page/month_row. The rows of a new loan all press net_worth_editor/editor_action,
        // so the whole chain is kept and still follows on from row to row.
        if (!row.press.starts_with(click)) continue;
        // A step ends with a line break, so the first one marks the end of the click even when the
        // press has other steps after it.
        const std::size_t end = row.press.find('\n');
        // The verb and its tab take 6 characters, and the path runs from there to the line break.
        // For the account editor's save button the break is at 30, and 30 - 6 = 24 characters give
        // editor_panel/save_button.
        const std::string button = row.press.substr(6, end - 6);
        // Only the click is replaced. Steps that followed it stay in place, such as the wait for
        // transactions_busy, or the second click that confirms a statement or a deletion. Where
        // the click was the only step, the text ends at the line break and the remainder is empty.
        row.press = step({"tab_to", button}) + step({"key", "Return"}) + row.press.substr(end + 1);
        // Keeps these reports distinct from those of the clicked rows. It also means that the
        // names for which check() takes a picture are not met, so this walk takes none.
        row.name += " by Return on its button";
        // The copy is finished with, so its strings are moved and not copied again.
        by_return.push_back(std::move(row));
    }
    // The rows come out in the order of the table received, which those sharing a form or a stored
    // item depend on.
    return by_return;
}

// Adds nothing to the fixture. It exists to have a suite of its own, since a parameterized test
// runs on all the screens its suite is given: in the suite above, this walk would be made in 15
// cases where two are enough.
class RefusalsByReturnTest : public RefusalsInPlaceTest {};

// The button is reached with Tab, as a user without a mouse would, so it must also be within reach
// of the keyboard from where the wrong values were typed. The checks that follow are those of the
// clicked walk.
TEST_P(RefusalsByReturnTest, AReturnOnAFormsButtonIsTheSamePressAsAClick) {
    // Filtered from the same table as the clicked walk, so a row added there is pressed here as
    // well if its form's own button is what it clicks.
    const std::vector<Refusal> rows = pressed_by_return(refusals());
    // The filter recognises a press by the text of its step. If that text changed, no row would
    // match, and a walk without rows would have nothing to fail on; a floor of 20 stops the test
    // there. ASSERT ends the test at once, before the long run is started.
    ASSERT_GE(rows.size(), 20U) << "the rows pressed by a form's button were not found";
    // The first user's form is still refused by a click at the start, since check() adds that row
    // itself.
    check(rows);
}

// Two cases that differ in language, size and scale at once. Neither has another language, so the
// refusals are not looked at again after a change: the press is what is tested here, and the full
// set of screens is left to the walk by clicks.
INSTANTIATE_TEST_SUITE_P(Screens, RefusalsByReturnTest,
                         ::testing::Values(Screen{"fr", nullptr, 1280, 720, "1", "1280x720"},
                                           Screen{"de", nullptr, 853, 480, "1.5", "1280x720_scale_1_5"}),
                         language_and_screen);

}  // namespace
}  // namespace quillmoor::app
