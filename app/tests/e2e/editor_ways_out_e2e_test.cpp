// Typing in an editor is never lost without a question, whatever happens between the typing
// and the click. The editors walked are every surface of the main window holding a field the
// user types into, read from the program's QML files, so that one without a row fails: a visit to another page and back
// leaves the editor measuring from the item it opened, so another row, a new item and the shade still ask; while the
// question is up the side bar takes no click; "Quitter" and the window's close button ask the same question, and leave
// without a question where nothing is typed; a change of language and back keeps the typing and the question. An editor
// to which a way does not apply says why. From a new data file, on the program's own screens.
#include <gtest/gtest.h>

#include <QDate>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/qml_surfaces.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

enum class WayOut {
    other_row_after_visit,
    new_item_after_visit,
    shade_after_visit,
    side_bar_while_asked,
    quit,
    close,
    // Nothing typed: the program ends at once.
    quit_untouched,
    close_untouched,
    // Typed, then a termination signal: the program ends cleanly, asking nothing.
    termination_signal,
    // Typed, the language switched to another and back, then another row (or "+ new").
    language_and_back,
    // Typed, then "Ouvrir un autre fichier", which starts the program again: asked, and kept
    // by "Continuer la modification".
    another_data_file
};

// An editor as a user reaches it: its page, two stored items, the field typed in and how the
// editor says it is open.
struct Editor {
    std::string name;
    // The QML file of the surface typed in, under ui/.
    std::string surface;
    std::string page;
    std::string page_ready;
    // Stores the two items from a new data file, ending on the editor's page with it closed.
    std::string stored;
    std::string first_row;
    std::string other_row;
    std::string new_item;
    std::string field;
    std::string stored_text;
    std::string typed;
    std::string open_property;
    std::string open_value;
    // What the other row shows once opened.
    std::string other_text;
    // Counts the stored items holding the typed text.
    std::string typed_count;
    // What shows the new item's empty form, where it is not this editor's field emptied.
    std::string new_form = {};
    // What shows the other row opened, where it is not this editor showing `other_text`.
    std::string other_opened = {};
    // Another tab of the editor's page, where its page has tabs above the editor's question.
    std::string other_tab = {};
    // The ways out that do not apply to this editor, each with why.
    std::vector<std::pair<WayOut, std::string>> not_here = {};
    // What the user does once the first row has opened the editor, before the field is read.
    std::string form_ready = {};
    // Where the user goes between two questions of "Quitter", and the page shown there: another
    // page, or a click on one the side bar keeps shut.
    std::string elsewhere = step({"click", "nav_dashboard"}) + step({"wait", "dashboard_busy", "false"});
    std::string elsewhere_page = "dashboard";
};

// The ways out of a surface that asks only as the program is left, each not walked for `why`.
std::vector<std::pair<WayOut, std::string>> asked_only_by_leaving(const std::string& why) {
    std::vector<std::pair<WayOut, std::string>> ways;
    for (const WayOut way : {WayOut::other_row_after_visit, WayOut::new_item_after_visit, WayOut::shade_after_visit,
                             WayOut::side_bar_while_asked, WayOut::language_and_back}) {
        ways.emplace_back(way, why);
    }
    return ways;
}

std::string new_transaction(const std::string& label, const std::string& amount, const std::string& count) {
    return step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
           step({"type", "editor_panel/amount_field", amount}) + step({"type", "editor_panel/label_field", label}) +
           step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions", count}) + step({"wait", "transactions_busy", "false"});
}

std::string new_rule(const std::string& label, const std::string& amount, const std::string& count) {
    return step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
           step({"type", "rule_editor/editor_label", label}) + step({"type", "rule_editor/editor_amount", amount}) +
           step({"click", "rule_editor/editor_save"}) + step({"wait", "rule_editor_mode", "false"}) +
           step({"wait", "recurring_rules", count}) + step({"wait", "recurring_busy", "false"});
}

std::string new_asset(const std::string& name, const std::string& count) {
    return step({"click", "net_worth_page/add_asset"}) + step({"wait", "net_worth_editor_mode", "1"}) +
           step({"type", "net_worth_editor/asset_name_field", name}) +
           step({"type", "net_worth_editor/asset_valuation_date_field", "01/01/2024"}) +
           step({"type", "net_worth_editor/asset_value_field", "30000"}) +
           step({"click", "net_worth_editor/asset_owner_0"}) + step({"click", "net_worth_editor/editor_action"}) +
           step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_assets", count}) +
           step({"wait", "net_worth_busy", "false"});
}

// A second account "Livret" beside "Courant", saved on the Accounts page.
std::string second_account_steps() {
    return step({"wait", "accounts_busy", "false"}) + step({"click", "new_account_button"}) +
           step({"wait", "account_editor_mode", "true"}) + step({"type", "editor_panel/name_field", "Livret"}) +
           step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
           step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
           step({"wait", "accounts", "2"}) + step({"wait", "accounts_busy", "false"});
}

// A transfer between the two accounts; its row is named after them.
std::string new_transfer(const std::string& source, const std::string& destination, const std::string& label,
                         const std::string& amount) {
    return step({"click", "new_transfer_button"}) + step({"wait", "editor_mode", "2"}) +
           step({"choose", "editor_panel/source_field", source}) +
           step({"choose", "editor_panel/destination_field", destination}) +
           step({"type", "editor_panel/transfer_amount_field", amount}) +
           step({"type", "editor_panel/transfer_label_field", label}) +
           step({"click", "editor_panel/save_transfer_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions_busy", "false"});
}

// A debt as a user records it: its kind, name, initial amount and owner.
std::string new_debt(const std::string& name, const std::string& count) {
    return step({"click", "net_worth_page/add_liability"}) + step({"wait", "net_worth_editor_mode", "3"}) +
           step({"choose", "net_worth_editor/liability_kind_row/field", "Crédit auto"}) +
           step({"wait", "liability_form_kind_index", "1"}) +
           step({"type", "net_worth_editor/liability_name_row/field", name}) +
           step({"type", "net_worth_editor/initial_amount_row/field", "12000"}) +
           step({"click", "net_worth_editor/liability_owner_0"}) +
           step({"wait_item", "net_worth_editor/liability_owner_0", "checked", "true"}) +
           step({"click", "net_worth_editor/editor_action"}) + step({"wait", "net_worth_editor_mode", "0"}) +
           step({"wait", "net_worth_liabilities", count}) + step({"wait", "net_worth_busy", "false"});
}

std::string day_text(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")).toStdString(); }

// The first user on the management tab of the net-worth page.
std::string net_worth_management() {
    return step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
           step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"});
}

// The new liability's form as the window first shows it: on its first kind (a mortgage), not on
// the kind of the debt typed or recorded before; a car loan chosen there has an empty name.
std::string new_liability_form() {
    return step({"wait", "net_worth_editor_mode", "3"}) + step({"wait", "liability_form_kind_index", "0"}) +
           step({"choose", "net_worth_editor/liability_kind_row/field", "Crédit auto"}) +
           step({"wait", "liability_form_kind_index", "1"}) +
           step({"wait_item", "net_worth_editor/liability_name_row/field", "text", ""});
}

// A stored debt's outstanding amount, empty.
std::string outstanding_form() {
    return step({"wait", "net_worth_editor_mode", "4"}) +
           step({"wait_item", "net_worth_editor/outstanding_amount_row/field", "text", ""});
}

const std::vector<Editor>& editors() {
    static const std::vector<Editor> all{
        {.name = "transaction",
         .surface = "transactions/TransactionEditorDialog.qml",
         .page = "nav_transactions",
         .page_ready = step({"wait", "transactions_busy", "false"}),
         .stored = first_user_steps() + first_account_steps() + step({"click", "nav_transactions"}) +
                   step({"wait", "transactions_busy", "false"}) + new_transaction("Pharmacy", "12,00", "1") +
                   new_transaction("Boulangerie", "3,20", "2"),
         .first_row = "*@cells[1]=Pharmacy",
         .other_row = "*@cells[1]=Boulangerie",
         .new_item = "new_transaction_button",
         .field = "editor_panel/label_field",
         .stored_text = "Pharmacy",
         .typed = "Pharmacy X",
         .open_property = "editor_mode",
         .open_value = "1",
         .other_text = "Boulangerie",
         .typed_count = "SELECT count(*) FROM transactions WHERE label = 'Pharmacy X'"},
        {.name = "account",
         .surface = "accounts/AccountEditorPanel.qml",
         .page = "nav_accounts",
         .page_ready = step({"wait", "accounts_busy", "false"}),
         .stored = first_user_steps() + first_account_steps() + second_account_steps(),
         .first_row = "accounts_table/*@cells[0]=Livret",
         .other_row = "accounts_table/*@cells[0]=Courant",
         .new_item = "new_account_button",
         .field = "editor_panel/name_field",
         .stored_text = "Livret",
         .typed = "Livret X",
         .open_property = "account_editor_mode",
         .open_value = "true",
         .other_text = "Courant",
         .typed_count = "SELECT count(*) FROM accounts WHERE name = 'Livret X'"},
        {.name = "rule",
         .surface = "scheduled_payments/RuleEditorPanel.qml",
         .page = "nav_scheduled_payments",
         .page_ready = step({"wait", "recurring_busy", "false"}),
         .stored = first_user_steps() + first_account_steps() + step({"click", "nav_scheduled_payments"}) +
                   step({"wait", "recurring_busy", "false"}) + new_rule("Loyer", "800", "1") +
                   new_rule("Internet", "30", "2"),
         .first_row = "rules_list/*@cells[0]=Loyer/edit_action",
         .other_row = "rules_list/*@cells[0]=Internet/edit_action",
         .new_item = "new_rule_button",
         .field = "rule_editor/editor_label",
         .stored_text = "Loyer",
         .typed = "Loyer X",
         .open_property = "rule_editor_mode",
         .open_value = "true",
         .other_text = "Internet",
         .typed_count = "SELECT count(*) FROM recurring_rules WHERE label = 'Loyer X'"},
        {.name = "budget_line",
         .surface = "budgets/BudgetLineDialog.qml",
         .page = "nav_budgets",
         .page_ready = step({"wait", "budgets_busy", "false"}),
         .stored = first_user_steps() + step({"click", "nav_budgets"}) + step({"wait", "budgets_busy", "false"}) +
                   step({"click", "budgets_page/empty_state/action"}) +
                   step({"wait", "budget_line_dialog_open", "true"}) +
                   step({"choose", "line_editor/category_choice", "Alimentation"}) +
                   step({"type", "line_editor/amount_field", "50"}) + step({"click", "line_editor/save_button"}) +
                   step({"wait", "budget_line_dialog_open", "false"}) + step({"wait", "budget_lines", "1"}) +
                   step({"wait", "budgets_busy", "false"}) + step({"click", "add_category_button"}) +
                   step({"wait", "budget_line_dialog_open", "true"}) +
                   step({"choose", "line_editor/category_choice", "Auto/moto"}) +
                   step({"type", "line_editor/amount_field", "100"}) + step({"click", "line_editor/save_button"}) +
                   step({"wait", "budget_line_dialog_open", "false"}) + step({"wait", "budget_lines", "2"}) +
                   step({"wait", "budgets_busy", "false"}),
         .first_row = "budget_table/*@cells[0]=Alimentation/edit_action",
         .other_row = "budget_table/*@cells[0]*=Auto/edit_action",
         .new_item = "add_category_button",
         .field = "line_editor/amount_field",
         .stored_text = "50,00",
         .typed = "75",
         .open_property = "budget_line_dialog_open",
         .open_value = "true",
         .other_text = "100,00",
         .typed_count = "SELECT count(*) FROM budget_group_lines WHERE planned_minor = 7500"},
        {.name = "category",
         .surface = "settings/CategoryEditorPanel.qml",
         .page = "nav_settings",
         .page_ready = step({"click", "settings_tab_2"}) + step({"wait_item", "list_loader/card"}),
         .stored = first_user_steps() + step({"click", "nav_settings"}) + step({"click", "settings_tab_2"}) +
                   step({"wait_item", "list_loader/card"}),
         .first_row = "list_loader/*@name=Épicerie/category_row/edit_action",
         .other_row = "list_loader/*@name=Restaurant/category_row/edit_action",
         .new_item = "add_category_button",
         .field = "editor_loader/name_field",
         .stored_text = "Épicerie",
         .typed = "Épicerie X",
         .open_property = "category_editor_open",
         .open_value = "true",
         .other_text = "Restaurant",
         .typed_count = "SELECT count(*) FROM categories WHERE name = 'Épicerie X'",
         .other_tab = "settings_tab_1"},
        {.name = "subcategory",
         .surface = "settings/CategoryEditorPanel.qml",
         .page = "nav_settings",
         .page_ready = step({"click", "settings_tab_2"}) + step({"wait_item", "list_loader/card"}),
         .stored = first_user_steps() + step({"click", "nav_settings"}) + step({"click", "settings_tab_2"}) +
                   step({"wait_item", "list_loader/card"}) + step({"click", "add_subcategory_button"}) +
                   step({"wait", "category_editor_open", "true"}) +
                   step({"choose", "editor_loader/parent_choice/box", "Alimentation \u00B7 Dépense"}) +
                   step({"type", "editor_loader/name_field", "Fromager"}) +
                   step({"click", "editor_loader/save_button"}) + step({"wait", "category_editor_open", "false"}) +
                   step({"wait_item", "list_loader/*@name=Fromager/category_row/edit_action"}),
         .first_row = "list_loader/*@name=Fromager/category_row/edit_action",
         .other_row = "list_loader/*@name=Restaurant/category_row/edit_action",
         .new_item = "add_subcategory_button",
         .field = "editor_loader/name_field",
         .stored_text = "Fromager",
         .typed = "Fromager X",
         .open_property = "category_editor_open",
         .open_value = "true",
         .other_text = "Restaurant",
         .typed_count = "SELECT count(*) FROM categories WHERE name = 'Fromager X'",
         .new_form = step({"wait", "category_editor_open", "true"}) +
                     step({"wait_item", "editor_loader/parent_choice", "visible", "true"}) +
                     step({"wait_item", "editor_loader/name_field", "text", ""}),
         .other_tab = "settings_tab_1"},
        {.name = "transfer",
         .surface = "transactions/TransactionEditorDialog.qml",
         .page = "nav_transactions",
         .page_ready = step({"wait", "transactions_busy", "false"}),
         .stored = first_user_steps() + first_account_steps() + second_account_steps() +
                   step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
                   new_transfer("Courant", "Livret", "Epargne", "100,00") +
                   new_transfer("Livret", "Courant", "Vacances", "50,00"),
         .first_row = "*@cells[1]=Courant → Livret",
         .other_row = "*@cells[1]=Livret → Courant",
         .new_item = "new_transfer_button",
         .field = "editor_panel/transfer_label_field",
         .stored_text = "Epargne",
         .typed = "Epargne X",
         .open_property = "editor_mode",
         .open_value = "2",
         .other_text = "Vacances",
         .typed_count = "SELECT count(*) FROM transactions WHERE label = 'Epargne X'"},
        {.name = "reconciliation",
         .surface = "accounts/ReconciliationPanel.qml",
         .page = "nav_accounts",
         .page_ready = step({"wait", "accounts_busy", "false"}),
         .stored = first_user_steps() + first_account_steps() + step({"wait", "accounts_busy", "false"}),
         .first_row = "reconcile_button",
         .other_row = "accounts_table/*@cells[0]=Courant",
         .new_item = "new_account_button",
         .field = "reconciliation_panel/statement_balance",
         .stored_text = "",
         .typed = "300,00",
         .open_property = "reconciliation_dialog_mode",
         .open_value = "true",
         .other_text = "",
         .typed_count = "SELECT count(*) FROM account_reconciliations",
         // Another row is the account's own editor, opened in place of the statement.
         .other_opened = step({"wait", "account_editor_mode", "true"}) +
                         step({"wait_item", "editor_panel/name_field", "text", "Courant"}),
         .not_here = {{WayOut::new_item_after_visit,
                       "a statement is checked once, on an account already listed: there is no new one to start, "
                       "and \"Nouveau compte\" opens the account editor as another row does"}}},
        {.name = "user",
         .surface = "settings/AddUserForm.qml",
         .page = "nav_settings",
         .page_ready = step({"click", "settings_tab_1"}) + step({"wait_item", "users_section/users_list"}),
         .stored = first_user_steps() + step({"click", "nav_settings"}) + step({"click", "settings_tab_1"}) +
                   step({"wait_item", "users_section/users_list"}),
         .first_row = "users_section/users_list/add_button",
         .other_row = "",
         .new_item = "users_section/users_list/add_button",
         .field = "add_user_form/name_field",
         .stored_text = "",
         .typed = "Bob",
         .open_property = "add_person_form_open",
         .open_value = "true",
         .other_text = "",
         .typed_count = "SELECT count(*) FROM persons WHERE display_name = 'Bob'",
         .other_tab = "settings_tab_2",
         .not_here = {{WayOut::other_row_after_visit,
                       "a user is added, never edited: a row offers only its deletion, which asks its own "
                       "question and leaves the form as it is"}}},
        {.name = "opening_password",
         .surface = "settings/OpeningPasswordPanel.qml",
         .page = "nav_settings",
         .page_ready = step({"click", "settings_tab_0"}) + step({"wait_item", "general_section/password_panel"}),
         .stored = first_user_steps() + step({"click", "nav_settings"}) + step({"click", "settings_tab_0"}) +
                   step({"wait_item", "general_section/set_password_button"}),
         .first_row = "general_section/set_password_button",
         .other_row = "",
         .new_item = "",
         .field = "password_panel/new_field/input",
         .stored_text = "",
         .typed = "secret 42",
         .open_property = "open_password_mode",
         .open_value = "1",
         .other_text = "",
         .typed_count = "SELECT count(*) FROM open_password",
         .not_here = {{WayOut::other_row_after_visit, "the form stands alone: no list beside it"},
                      {WayOut::new_item_after_visit,
                       "the button that opens the form gives way to it: nothing beside the form starts another"},
                      {WayOut::shade_after_visit, "the form stands in its section, never over a list"},
                      {WayOut::side_bar_while_asked, "no click beside the form asks: only leaving the program does"},
                      {WayOut::language_and_back, "no click beside the form asks: only leaving the program does"}}},
        // A new data file's first user, the side bar locked on the settings page until one is
        // added: only leaving the program drops the name typed.
        {.name = "first_user",
         .surface = "settings/FirstUserForm.qml",
         .page = "nav_settings",
         .page_ready = step({"click", "settings_tab_1"}) + step({"wait_item", "first_user_form/name_field"}),
         .stored = step({"wait", "persons_required", "true"}) + step({"wait_item", "first_user_form/name_field"}),
         .first_row = "settings_tab_1",
         .other_row = "",
         .new_item = "",
         .field = "first_user_form/name_field",
         .stored_text = "",
         .typed = "Iñaki Etxeberria Aranburu",
         .open_property = "persons_required",
         .open_value = "true",
         .other_text = "",
         .typed_count = "SELECT count(*) FROM persons",
         .not_here =
             [] {
                 auto ways = asked_only_by_leaving(
                     "the form is the page's only content until a user is added: no "
                     "list, shade or other item beside it, and the side bar opens no "
                     "other page");
                 ways.emplace_back(WayOut::another_data_file,
                                   "the general tab, which opens another data file, stays shut until a user is added");
                 return ways;
             }(),
         // The side bar's other pages stay shut: a click there says why, over the form.
         .elsewhere = step({"click", "nav_dashboard"}) + step({"wait", "first_user_notice", "true"}),
         .elsewhere_page = "settings"},
        // The rule form of the categories' rules tab: the text looked for, typed and not yet added.
        {.name = "category_rules",
         .surface = "settings/RulesPanel.qml",
         .page = "nav_settings",
         .page_ready = step({"click", "settings_tab_2"}) + step({"click", "tab_rules"}) +
                       step({"wait_item", "rules_loader/pattern_field"}),
         .stored = first_user_steps() + step({"click", "nav_settings"}) + step({"click", "settings_tab_2"}) +
                   step({"wait_item", "list_loader/card"}),
         .first_row = "tab_rules",
         .other_row = "",
         .new_item = "",
         .field = "rules_loader/pattern_field",
         .stored_text = "",
         .typed = "Carrefour Market",
         .open_property = "categories_tab_index",
         .open_value = "3",
         .other_text = "",
         .typed_count = "SELECT count(*) FROM category_rules",
         .not_here = asked_only_by_leaving("the form stands in its tab above the rules: a rule row offers only its "
                                           "deletion, and the text typed stays through any other click")},
        {.name = "valuation",
         .surface = "net_worth/NetWorthEditor.qml",
         .page = "nav_net_worth",
         .page_ready = step({"wait", "net_worth_busy", "false"}) + step({"wait", "net_worth_tab_index", "1"}),
         .stored = first_user_steps() + step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
                   step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
                   new_asset("Voilier", "1") + new_asset("Chalet", "2"),
         .first_row = "net_worth_management/*@cells[0]=Voilier/edit_action",
         .other_row = "net_worth_management/*@cells[0]=Chalet/edit_action",
         .new_item = "net_worth_page/add_asset",
         .field = "net_worth_editor/valuation_value_field",
         .stored_text = "",
         .typed = "32000",
         .open_property = "net_worth_editor_mode",
         .open_value = "2",
         .other_text = "",
         .typed_count = "SELECT count(*) FROM asset_valuations WHERE value_minor = 3200000",
         .new_form = step({"wait", "net_worth_editor_mode", "1"}) +
                     step({"wait_item", "net_worth_editor/asset_name_field", "text", ""})},
        // The page has no editor of a stored asset's own details (its row opens its
        // valuation): the asset is the new asset's form, and its other row a stored asset.
        {.name = "asset",
         .surface = "net_worth/NetWorthEditor.qml",
         .page = "nav_net_worth",
         .page_ready = step({"wait", "net_worth_busy", "false"}) + step({"wait", "net_worth_tab_index", "1"}),
         .stored = first_user_steps() + net_worth_management() + new_asset("Voilier", "1"),
         .first_row = "net_worth_page/add_asset",
         .other_row = "net_worth_management/*@cells[0]=Voilier/edit_action",
         .new_item = "net_worth_page/add_asset",
         .field = "net_worth_editor/asset_name_field",
         .stored_text = "",
         .typed = "Chalet",
         .open_property = "net_worth_editor_mode",
         .open_value = "1",
         .other_text = "",
         .typed_count = "SELECT count(*) FROM assets WHERE name = 'Chalet'",
         .other_opened = step({"wait", "net_worth_editor_mode", "2"}) +
                         step({"wait_item", "net_worth_editor/valuation_value_field", "text", ""})},
        // A stored loan's terms: its rate retyped.
        {.name = "loan",
         .surface = "net_worth/NetWorthEditor.qml",
         .page = "nav_net_worth",
         .page_ready = step({"wait", "net_worth_busy", "false"}) + step({"wait", "net_worth_tab_index", "1"}),
         .stored = first_user_steps() + first_account_steps() + net_worth_management() +
                   [] {
                       const QDate start = QDate::currentDate().addMonths(1);
                       const QDate first = QDate(start.year(), start.month(), 1).addMonths(1);
                       return new_mortgage_steps({.name = "Maison",
                                                  .principal = "200000",
                                                  .start_date = day_text(QDate(start.year(), start.month(), 1)),
                                                  .months = "240",
                                                  .rate = "3,5",
                                                  .first_installment = day_text(QDate(first.year(), first.month(), 5)),
                                                  .payment_day = "5"});
                   }() +
                   new_debt("Voiture", "2"),
         .first_row = "net_worth_management/*@cells[0]=Maison/edit_action",
         .other_row = "net_worth_management/*@cells[0]=Voiture/edit_action",
         .new_item = "net_worth_page/add_liability",
         .field = "net_worth_editor/mortgage_loan_parameters/rate_row/field",
         .stored_text = "3,50",
         .typed = "3,2",
         .open_property = "net_worth_editor_mode",
         .open_value = "4",
         .other_text = "",
         .typed_count = "SELECT (SELECT count(*) FROM mortgage_amortization_terms WHERE annual_rate_bps = 320) + "
                        "(SELECT count(*) FROM mortgage_plan_revisions WHERE annual_rate_bps = 320)",
         .new_form = new_liability_form(),
         .other_opened = outstanding_form()},
        // The new debt's form, a car loan chosen and its name typed.
        {.name = "debt",
         .surface = "net_worth/NetWorthEditor.qml",
         .page = "nav_net_worth",
         .page_ready = step({"wait", "net_worth_busy", "false"}) + step({"wait", "net_worth_tab_index", "1"}),
         .stored = first_user_steps() + net_worth_management() + new_debt("Voiture", "1"),
         .first_row = "net_worth_page/add_liability",
         .other_row = "net_worth_management/*@cells[0]=Voiture/edit_action",
         .new_item = "net_worth_page/add_liability",
         .field = "net_worth_editor/liability_name_row/field",
         .stored_text = "",
         .typed = "Moto",
         .open_property = "net_worth_editor_mode",
         .open_value = "3",
         .other_text = "",
         .typed_count = "SELECT count(*) FROM liabilities WHERE name = 'Moto'",
         .new_form = new_liability_form(),
         .other_opened = outstanding_form(),
         .form_ready = step({"choose", "net_worth_editor/liability_kind_row/field", "Crédit auto"}) +
                       step({"wait", "liability_form_kind_index", "1"})},
        {.name = "outstanding_amount",
         .surface = "net_worth/NetWorthEditor.qml",
         .page = "nav_net_worth",
         .page_ready = step({"wait", "net_worth_busy", "false"}) + step({"wait", "net_worth_tab_index", "1"}),
         .stored = first_user_steps() + net_worth_management() + new_debt("Voiture", "1") + new_debt("Moto", "2"),
         .first_row = "net_worth_management/*@cells[0]=Voiture/edit_action",
         .other_row = "net_worth_management/*@cells[0]=Moto/edit_action",
         .new_item = "net_worth_page/add_liability",
         .field = "net_worth_editor/outstanding_amount_row/field",
         .stored_text = "",
         .typed = "5000",
         .open_property = "net_worth_editor_mode",
         .open_value = "4",
         .other_text = "",
         .typed_count = "SELECT count(*) FROM liability_valuations WHERE outstanding_minor = 500000",
         .new_form = new_liability_form()},
    };
    return all;
}

struct Case {
    std::size_t editor;
    WayOut way;
    // The language the window leaves in, switched to once the typing is done.
    const char* language = "fr";
};

std::string way_name(WayOut way) {
    switch (way) {
    case WayOut::other_row_after_visit: return "another_row_after_a_visit";
    case WayOut::new_item_after_visit: return "a_new_item_after_a_visit";
    case WayOut::shade_after_visit: return "the_shade_after_a_visit";
    case WayOut::side_bar_while_asked: return "the_side_bar_while_asked";
    case WayOut::quit: return "quit";
    case WayOut::close: return "the_window_close";
    case WayOut::quit_untouched: return "quit_with_nothing_typed";
    case WayOut::close_untouched: return "the_window_close_with_nothing_typed";
    case WayOut::termination_signal: return "a_termination_signal";
    case WayOut::language_and_back: return "a_language_change_and_back";
    case WayOut::another_data_file: return "another_data_file";
    }
    return {};
}

class EditorWayOutTest : public EndToEndTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        data_file_ = make_known_data_file();
    }

    // Runs the script to the program's own end: its exit code, and what it reported.
    std::pair<int, std::vector<ReportLine>> run_to_exit(const std::string& script) {
        fs::remove(report_);
        environment_ = {"QUILLMOOR_E2E_SCRIPT=" + script};
        const int pid = start_driven();
        const int code = wait_exit(pid);
        return {code, report()};
    }
};

bool applies(const Editor& editor, WayOut way) {
    return std::ranges::none_of(editor.not_here, [way](const auto& not_here) { return not_here.first == way; });
}

TEST_P(EditorWayOutTest, WhatWasTypedIsKeptOrAskedFor) {
    const Editor& editor = editors().at(GetParam().editor);
    const WayOut way = GetParam().way;
    const std::string& typed = editor.typed;
    const std::string question = "unsaved_question_loader/";
    const std::string open = step({"wait", editor.open_property, editor.open_value});
    const std::string kept = open + step({"wait_item", editor.field, "text", typed});
    const std::string other_opened = editor.other_opened.empty()
                                         ? open + step({"wait_item", editor.field, "text", editor.other_text})
                                         : editor.other_opened;
    const std::string new_form =
        editor.new_form.empty() ? open + step({"wait_item", editor.field, "text", ""}) : editor.new_form;
    // The click that asks beside the editor: another row, or "+ new" where there is no other.
    const bool other_row = applies(editor, WayOut::other_row_after_visit);
    const std::string asking_click = other_row ? editor.other_row : editor.new_item;
    const std::string asked_then_opened = other_row ? other_opened : new_form;
    std::string script = editor.stored;
    // Where the editor lies over its list, under a shade: the least window at display
    // scale 1.5; there the typing goes through a change to German too.
    const bool shaded = way == WayOut::shade_after_visit;
    if (shaded) {
        use_screen(1280, 720);
        script += step({"resize", "853", "480"});
    }
    const std::string opened_field = step({"wait_item", editor.field, "text", editor.stored_text});
    script += step({"click", editor.first_row}) + open;
    if (way == WayOut::quit_untouched || way == WayOut::close_untouched) {
        // Nothing done in the form: an editor whose field shows only once the user has chosen
        // something is left as it opened.
        if (editor.form_ready.empty()) script += opened_field;
        script += step({"report", "current_page"}) +
                  (way == WayOut::quit_untouched ? step({"click", "nav_quit"}) : step({"close"}));
        const auto [code, lines] = run_to_exit(script);
        EXPECT_EQ(code, 0) << read_bytes(report_);
        EXPECT_NE(reported(lines, "current_page"), "");
        return;
    }
    script += editor.form_ready + opened_field + step({"type", editor.field, typed}) + kept;
    if (shaded) script += step({"language", "de"}) + kept;
    const bool visit =
        way == WayOut::other_row_after_visit || way == WayOut::new_item_after_visit || way == WayOut::shade_after_visit;
    if (visit) {
        script += step({"click", "nav_dashboard"}) + step({"wait", "dashboard_busy", "false"}) +
                  step({"click", editor.page}) + editor.page_ready + kept;
    }
    switch (way) {
    case WayOut::other_row_after_visit:
        script += unsaved_question_steps(editor.other_row, {}, kept) + other_opened;
        break;
    case WayOut::new_item_after_visit: script += unsaved_question_steps(editor.new_item, {}, kept) + new_form; break;
    case WayOut::language_and_back:
        // Read in German, then in French again: the typing stays, still measured from the
        // item the editor opened.
        script += step({"language", "de"}) + kept + step({"language", "fr"}) + kept +
                  unsaved_question_steps(asking_click, {}, kept) + asked_then_opened;
        break;
    case WayOut::shade_after_visit:
        script += unsaved_question_gesture_steps(step({"click_at", "editor_shade", "0.05", "0.5"}), {}, kept) +
                  step({"wait_not", editor.open_property, editor.open_value});
        break;
    case WayOut::side_bar_while_asked:
        // The side bar and the page's tabs under the question take no click: the question
        // and the typing stay.
        script += step({"click", asking_click}) + step({"wait_item", question + "confirm_button"}) +
                  step({"click", "nav_dashboard"}) + step({"click", "nav_settings"}) +
                  (editor.other_tab.empty() ? std::string{} : step({"click", editor.other_tab})) +
                  step({"wait_item", question + "confirm_button"}) + step({"click", question + "cancel_button"}) +
                  step({"gone", question + "cancel_button"}) + kept + unsaved_question_steps(editor.new_item, {}, kept);
        break;
    case WayOut::another_data_file:
        // Asked on the general tab, the program kept; the typing found again where it was.
        script += step({"click", "nav_settings"}) + step({"click", "settings_tab_0"}) +
                  step({"click", "general_section/relaunch_button"}) +
                  step({"wait_item", question + "confirm_button"}) + step({"key", "Escape"}) +
                  step({"gone", question + "cancel_button"}) + step({"click", editor.page}) + editor.page_ready + kept;
        break;
    case WayOut::termination_signal:
    case WayOut::quit_untouched:
    case WayOut::close_untouched: break;
    case WayOut::quit:
    case WayOut::close: {
        // Asked in the window's language: switched to once the typing is done, which it keeps.
        if (std::string_view(GetParam().language) != "fr") script += step({"language", GetParam().language}) + kept;
        const std::string leave = way == WayOut::quit ? step({"click", "nav_quit"}) : step({"close"});
        const std::string ask = leave + step({"wait_item", question + "confirm_button"});
        // Asked, then kept by "Continuer la modification" and by Escape; asked from another
        // page too, where the editor is not shown; then left without saving.
        script += ask + step({"shot", shot(editor.name + "-" + way_name(way) + "-" + GetParam().language + "-asked")}) +
                  step({"click", question + "cancel_button"}) + step({"gone", question + "cancel_button"}) + kept +
                  ask + step({"key", "Escape"}) + step({"gone", question + "cancel_button"}) + kept + editor.elsewhere +
                  ask + step({"click", question + "cancel_button"}) + step({"gone", question + "cancel_button"}) +
                  step({"report", "current_page"}) + ask + step({"click", question + "confirm_button"});
        const auto [code, lines] = run_to_exit(script);
        EXPECT_EQ(code, 0) << read_bytes(report_);
        // Reported only once the question was answered from another page.
        EXPECT_EQ(reported(lines, "current_page"), editor.elsewhere_page);
        EXPECT_EQ(stored(editor.typed_count), std::vector<std::string>{"0"});
        return;
    }
    }
    run_script(script, shaded ? std::vector<std::string>{"QT_SCALE_FACTOR=1.5"} : std::vector<std::string>{});
    EXPECT_EQ(stored(editor.typed_count), std::vector<std::string>{"0"});
}

// The surfaces of the main window holding a field that no editor row walks, each with why.
const std::map<std::string, std::string>& walked_elsewhere() {
    static const std::map<std::string, std::string> all{
        {"file_chooser/FileChooserDialog.qml",
         "a chooser holds no item of the data file: the chooser walk leaves it by Escape and checks the page "
         "behind it as it was"},
        {"main_window/BackupFileChooserHost.qml", "a chooser: the chooser walk's"},
        {"main_window/CsvFileChooserHost.qml", "a chooser: the chooser walk's"},
        {"main_window/ExportFileChooserHost.qml", "a chooser: the chooser walk's"},
    };
    return all;
}

// The surfaces found in `sources` that have no row, and the rows of no surface found.
std::set<std::string> surfaces_without_row(const std::vector<QmlSource>& sources) {
    const std::set<std::string> found = typing_surfaces(sources);
    std::set<std::string> walked;
    for (const Editor& editor : editors()) walked.insert(editor.surface);
    for (const auto& [surface, why] : walked_elsewhere()) walked.insert(surface);
    std::set<std::string> odd;
    std::ranges::set_symmetric_difference(found, walked, std::inserter(odd, odd.end()));
    return odd;
}

// Every surface of the main window that holds a field the user types into has its row, read
// from the program's own QML files.
TEST(EditorWaysOutTableTest, EverySurfaceHoldingATypedFieldHasARow) {
    const std::vector<QmlSource> sources = screen_sources();
    EXPECT_GE(typing_surfaces(sources).size(), 12u);
    EXPECT_EQ(surfaces_without_row(sources), std::set<std::string>{}) << "a surface without a row, or a row of none";
}

// A form added to the program, as a panel of its own or as a field in a section, fails the
// walk until it has its row.
TEST(EditorWaysOutTableTest, ASurfaceAddedWithoutARowFails) {
    struct Added {
        std::string file;
        std::vector<std::string> lines;
        std::string used_in;
    };
    const std::vector<Added> cases{
        {"settings/NoteForm.qml",
         {"import QtQuick", "Item {", "    Column {", "        NoteLine {", "        }", "    }", "    FormKeys {",
          "    }", "}"},
         "settings/UsersSection.qml"},
        {"settings/SearchRow.qml", {"Item {", "    DateField {", "    }", "}"}, "settings/CategoriesSection.qml"},
    };
    for (const Added& added : cases) {
        SCOPED_TRACE(added.file);
        std::vector<QmlSource> sources = screen_sources();
        std::string type = added.file.substr(added.file.rfind('/') + 1);
        type.resize(type.size() - std::string_view(".qml").size());
        for (QmlSource& source : sources) {
            if (source.file == added.used_in) source.lines.insert(source.lines.end() - 1, "    " + type + " {}");
        }
        sources.push_back({added.file, added.lines});
        // The note form's field is a part of its own.
        sources.push_back({"settings/NoteLine.qml", {"Row {", "    FormTextField {", "    }", "}"}});
        EXPECT_EQ(surfaces_without_row(sources), std::set<std::string>{added.file});
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, EditorWayOutTest, ::testing::ValuesIn([] {
                             std::vector<Case> cases;
                             for (std::size_t editor = 0; editor < editors().size(); ++editor) {
                                 for (const WayOut way : {WayOut::other_row_after_visit, WayOut::new_item_after_visit,
                                                          WayOut::shade_after_visit, WayOut::side_bar_while_asked,
                                                          WayOut::quit, WayOut::close, WayOut::quit_untouched,
                                                          WayOut::close_untouched, WayOut::termination_signal,
                                                          WayOut::language_and_back, WayOut::another_data_file}) {
                                     if (!applies(editors().at(editor), way)) continue;
                                     cases.push_back({editor, way});
                                     // Leaving asks in every language.
                                     if (way != WayOut::quit && way != WayOut::close) continue;
                                     for (const char* language : kFiveLanguages) {
                                         if (std::string_view(language) != "fr") {
                                             cases.push_back({editor, way, language});
                                         }
                                     }
                                 }
                             }
                             return cases;
                         }()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             const std::string language = info.param.language;
                             return editors().at(info.param.editor).name + "_" + way_name(info.param.way) +
                                    (language == "fr" ? "" : "_" + language);
                         });

}  // namespace
}  // namespace quillmoor::app
