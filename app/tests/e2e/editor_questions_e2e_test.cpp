// A click beside an editor holding what the user typed asks before dropping it, in the
// net-worth editors, the budget line editor, the category editor and the add-user form as
// beside the lists of transactions, accounts and rules; a typed split line and a ticked owner count as typed.
// Each footer reads Annuler, Enregistrer, then the destructive action, and a double click on
// a footer's save writes one row. From a new data file, on the program's own screens.
#include <gtest/gtest.h>

#include <QtCore/QDate>
#include <QtCore/QRect>

#include <string>
#include <vector>

#include "controllers/net_worth_controller/loan_editor_view.hpp"
#include "e2e/end_to_end_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using controllers::net_worth_controller::LoanEditorView;

class EditorQuestionTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        data_file_ = make_known_data_file();
        name_shots("editor-question-");
    }

    // The question's pictures, as the user sees it over the editor: French and German, in a
    // window of 1920 × 1080 and of 1280 × 720; the window is 1920 × 1080 in French again after.
    std::string pictures(const std::string& editor) const {
        return step({"resize", "1920", "1080"}) + step({"shot", shot(editor + "-fr-1920")}) + step({"language", "de"}) +
               step({"shot", shot(editor + "-de-1920")}) + step({"resize", "1280", "720"}) +
               step({"shot", shot(editor + "-de-1280")}) + step({"language", "fr"}) +
               step({"shot", shot(editor + "-fr-1280")}) + step({"resize", "1920", "1080"});
    }
};

using NetWorthQuestionTest = EditorQuestionTest;
using BudgetLineQuestionTest = EditorQuestionTest;
using CategoryQuestionTest = EditorQuestionTest;
using TransactionsSplitQuestionTest = EditorQuestionTest;
using TransactionsDeleteQuestionTest = EditorQuestionTest;
using AccountsOwnerQuestionTest = EditorQuestionTest;
using ScheduledFooterTest = EditorQuestionTest;
using UsersQuestionTest = EditorQuestionTest;

std::string day_text(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")).toStdString(); }

// The asset form, the new debt's owners and a stored mortgage's terms each ask before a
// click on another item or a new one drops them; a stored mortgage opened and left untouched
// asks nothing. The footer puts "Supprimer" last, under the action, and a double click on
// "Créer l’actif" or "Ajouter une valorisation" writes one row.
TEST_F(NetWorthQuestionTest, TheAssetAndLoanEditorsAskBeforeAClickElsewhereDropsWhatWasTyped) {
    const QDate start = QDate::currentDate().addMonths(1);
    const QDate first = QDate(start.year(), start.month(), 1).addMonths(1);
    const std::string stored_form = "net_worth_editor/mortgage_loan_parameters/";
    const std::string new_asset = step({"click", "net_worth_page/add_asset"});
    const std::string script =
        first_user_steps() + first_account_steps() + step({"click", "nav_net_worth"}) +
        step({"wait", "net_worth_busy", "false"}) + step({"click", "net_worth_page/management_tab"}) +
        step({"wait", "net_worth_tab_index", "1"}) +
        new_mortgage_steps({.name = "Maison",
                            .principal = "200000",
                            .start_date = day_text(QDate(start.year(), start.month(), 1)),
                            .months = "240",
                            .rate = "3,5",
                            .first_installment = day_text(QDate(first.year(), first.month(), 5)),
                            .payment_day = "5"}) +
        // An asset, its "Créer l’actif" pressed twice.
        new_asset + step({"wait", "net_worth_editor_mode", "1"}) +
        step({"type", "net_worth_editor/asset_name_field", "Voilier"}) +
        step({"type", "net_worth_editor/asset_valuation_date_field", "01/01/2024"}) +
        step({"type", "net_worth_editor/asset_value_field", "30000"}) +
        step({"click", "net_worth_editor/asset_owner_0"}) +
        step({"double_click", "net_worth_editor/editor_action", "net_worth_editor_mode"}) +
        step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_assets", "1"}) +
        step({"wait", "net_worth_busy", "false"}) +
        // The stored mortgage opened and left as it is: the new asset opens at once.
        step({"click", "net_worth_management/liability_row_0"}) + step({"wait", "net_worth_editor_mode", "4"}) +
        step({"wait", LoanEditorView::terms_loaded_property, "true"}) + step({"wait", "mortgage_form_busy", "false"}) +
        step({"geometry", "net_worth_editor/editor_action"}) + step({"geometry", "net_worth_editor/archive_item"}) +
        step({"geometry", "net_worth_editor/delete_item"}) + new_asset + step({"wait", "net_worth_editor_mode", "1"}) +
        // A name typed in the asset form, then "Nouveau passif".
        step({"type", "net_worth_editor/asset_name_field", "Chalet"}) +
        unsaved_question_steps("net_worth_page/add_liability", pictures("asset"),
                               step({"wait", "net_worth_editor_mode", "1"}) +
                                   step({"wait_item", "net_worth_editor/asset_name_field", "text", "Chalet"})) +
        step({"wait", "net_worth_editor_mode", "3"}) +
        // Only an owner ticked in the new debt's form, then "Nouvel actif".
        step({"scroll", "net_worth_editor/editor_body", "1100"}) +
        step({"click", "net_worth_editor/liability_owner_0"}) +
        step({"wait_item", "net_worth_editor/liability_owner_0", "checked", "true"}) +
        unsaved_question_steps("net_worth_page/add_asset", {},
                               step({"wait", "net_worth_editor_mode", "3"}) +
                                   step({"wait_item", "net_worth_editor/liability_owner_0", "checked", "true"})) +
        step({"wait", "net_worth_editor_mode", "1"}) +
        // The stored mortgage's rate retyped, then the asset's row.
        step({"click", "net_worth_management/liability_row_0"}) + step({"wait", "net_worth_editor_mode", "4"}) +
        step({"wait", LoanEditorView::terms_loaded_property, "true"}) + step({"wait", "mortgage_form_busy", "false"}) +
        step({"type", stored_form + "rate_row/field", "3,2"}) + step({"wait", "mortgage_form_busy", "false"}) +
        unsaved_question_steps("net_worth_management/asset_row_0", pictures("mortgage"),
                               step({"wait", "net_worth_editor_mode", "4"}) +
                                   step({"wait_item", stored_form + "rate_row/field", "text", "3,2"})) +
        step({"wait", "net_worth_editor_mode", "2"}) + step({"wait", "net_worth_busy", "false"}) +
        // The asset's "Ajouter une valorisation" pressed twice.
        step({"wait_item", "net_worth_editor/valuation_list", "count", "1"}) +
        step({"type", "net_worth_editor/valuation_value_field", "32000"}) +
        step({"double_click", "net_worth_editor/editor_action", "asset_valuation_amount"}) +
        step({"wait", "asset_valuation_amount", ""}) + step({"wait", "net_worth_busy", "false"}) +
        step({"wait_item", "net_worth_editor/valuation_list", "count", "2"});
    const auto lines = run_script(script);

    EXPECT_EQ(stored("SELECT name FROM assets"), std::vector<std::string>{"Voilier"});
    EXPECT_EQ(stored("SELECT value_minor FROM asset_valuations ORDER BY value_minor"),
              (std::vector<std::string>{"3000000", "3200000"}));
    EXPECT_EQ(stored("SELECT annual_rate_bps FROM mortgage_amortization_terms"), std::vector<std::string>{"350"});
    // "Supprimer" last: under the action, at the footer's right end after "Archiver".
    const QRect action = geometry_of(lines, "net_worth_editor/editor_action");
    const QRect archive = geometry_of(lines, "net_worth_editor/archive_item");
    const QRect remove = geometry_of(lines, "net_worth_editor/delete_item");
    EXPECT_GT(remove.top(), action.bottom());
    EXPECT_EQ(remove.top(), archive.top());
    EXPECT_GT(remove.left(), archive.right());
    EXPECT_NEAR(remove.right(), action.right(), 1);
}

// At display scale 1.5 in the least window the editors lie over their page under a shade:
// a click on the shade (where the user aims at the tab or the list under it) asks too, and
// its "Abandonner les modifications" closes the editor. So does the category editor's.
TEST_F(NetWorthQuestionTest, AtScaleOneAndAHalfAClickOnTheShadeAsksToo) {
    use_screen(1280, 720);
    const std::string script =
        step({"resize", "853", "480"}) + first_user_steps() + step({"click", "nav_net_worth"}) +
        step({"wait", "net_worth_busy", "false"}) + step({"click", "net_worth_page/management_tab"}) +
        step({"wait", "net_worth_tab_index", "1"}) + step({"click", "net_worth_page/add_asset"}) +
        step({"wait", "net_worth_editor_mode", "1"}) + step({"type", "net_worth_editor/asset_name_field", "Chalet"}) +
        step({"wait_item", "net_worth_page/editor_shade"}) +
        unsaved_question_steps("net_worth_page/overview_tab",
                               step({"shot", shot("asset-fr-scale")}) + step({"language", "de"}) +
                                   step({"shot", shot("asset-de-scale")}) + step({"language", "fr"}),
                               step({"wait", "net_worth_editor_mode", "1"}) +
                                   step({"wait_item", "net_worth_editor/asset_name_field", "text", "Chalet"})) +
        step({"wait", "net_worth_editor_mode", "0"}) + step({"gone", "net_worth_page/editor_shade"}) +
        // The category editor beside the settings' categories.
        step({"click", "nav_settings"}) + step({"click", "settings_tab_2"}) + step({"wait_item", "list_loader/card"}) +
        step({"click", "add_category_button"}) + step({"wait", "category_editor_open", "true"}) +
        step({"type", "editor_loader/name_field", "Jardin"}) + step({"wait_item", "categories_section/editor_shade"}) +
        unsaved_question_steps("sync_defaults_button",
                               step({"shot", shot("category-fr-scale")}) + step({"language", "de"}) +
                                   step({"shot", shot("category-de-scale")}) + step({"language", "fr"}),
                               step({"wait_item", "editor_loader/name_field", "text", "Jardin"})) +
        step({"wait", "category_editor_open", "false"});
    run_script(script, {"QT_SCALE_FACTOR=1.5"});
    EXPECT_EQ(stored("SELECT count(*) FROM assets"), std::vector<std::string>{"0"});
    EXPECT_EQ(stored("SELECT count(*) FROM categories WHERE name = 'Jardin'"), std::vector<std::string>{"0"});
}

// A budget line's retyped amount asks before another line's edit button drops it; a double
// click on "Enregistrer" sets one line.
TEST_F(BudgetLineQuestionTest, TheLineEditorAsksBeforeAnotherLineDropsTheTypedAmount) {
    const std::string first = "budget_table/*@cells[0]=Alimentation";
    const std::string second = "budget_table/*@cells[0]*=Auto";
    const std::string script =
        first_user_steps() + step({"click", "nav_budgets"}) + step({"wait", "budgets_busy", "false"}) +
        step({"click", "budgets_page/empty_state/action"}) + step({"wait", "budget_line_dialog_open", "true"}) +
        step({"choose", "line_editor/category_choice", "Alimentation"}) +
        step({"type", "line_editor/amount_field", "50"}) +
        step({"double_click", "line_editor/save_button", "budget_line_dialog_open"}) +
        step({"wait", "budget_line_dialog_open", "false"}) + step({"wait", "budget_lines", "1"}) +
        step({"wait", "budgets_busy", "false"}) + step({"click", "add_category_button"}) +
        step({"wait", "budget_line_dialog_open", "true"}) +
        step({"choose", "line_editor/category_choice", "Auto/moto"}) +
        step({"type", "line_editor/amount_field", "100"}) + step({"click", "line_editor/save_button"}) +
        step({"wait", "budget_line_dialog_open", "false"}) + step({"wait", "budget_lines", "2"}) +
        step({"wait", "budgets_busy", "false"}) +
        // The first line opened and its amount retyped; then the second line's edit button.
        step({"click", first + "/edit_action"}) + step({"wait", "budget_line_amount_text", "50,00"}) +
        step({"type", "line_editor/amount_field", "75"}) +
        unsaved_question_steps(second + "/edit_action", pictures("budget-line"),
                               step({"wait", "budget_line_amount_text", "75"}) +
                                   step({"wait_item", "line_editor/amount_field", "text", "75"})) +
        step({"wait", "budget_line_amount_text", "100,00"});
    run_script(script);
    EXPECT_EQ(stored("SELECT group_key || ' ' || planned_minor FROM budget_group_lines ORDER BY group_key"),
              (std::vector<std::string>{"Alimentation 5000", "Auto/moto 10000"}));
}

// A category's retyped name asks before "Ajouter une catégorie" drops it; a double click on
// the new category's "Enregistrer" adds one category.
TEST_F(CategoryQuestionTest, TheCategoryEditorAsksBeforeANewCategoryDropsTheTypedName) {
    const std::string script =
        first_user_steps() + step({"click", "nav_settings"}) + step({"click", "settings_tab_2"}) +
        step({"wait_item", "list_loader/card"}) +
        step({"click", "list_loader/*@name=Épicerie/category_row/edit_action"}) +
        step({"wait", "category_editor_open", "true"}) +
        step({"wait_item", "editor_loader/name_field", "text", "Épicerie"}) +
        step({"type", "editor_loader/name_field", "Épicerie fine"}) +
        unsaved_question_steps("add_category_button", pictures("category"),
                               step({"wait_item", "editor_loader/name_field", "text", "Épicerie fine"})) +
        step({"wait", "category_editor_open", "true"}) + step({"wait_item", "editor_loader/name_field", "text", ""}) +
        step({"type", "editor_loader/name_field", "Jardin"}) +
        step({"double_click", "editor_loader/save_button", "category_editor_open"}) +
        step({"wait", "category_editor_open", "false"}) + step({"wait", "categories_busy", "false"});
    run_script(script);
    EXPECT_EQ(stored("SELECT count(*) FROM categories WHERE name = 'Épicerie fine'"), std::vector<std::string>{"0"});
    EXPECT_EQ(stored("SELECT count(*) FROM categories WHERE name = 'Épicerie'"), std::vector<std::string>{"1"});
    EXPECT_EQ(stored("SELECT count(*) FROM categories WHERE name = 'Jardin'"), std::vector<std::string>{"1"});
}

// Picks the entry of a category field's list.
std::string pick_category(const std::string& field, const std::string& label) {
    return step({"click", field + "/field_button"}) + step({"wait_item", "scroller"}) +
           step({"click", "scroller/*@text=" + label}) + step({"gone", "scroller"});
}

// A stored split transaction whose split line alone is changed asks before "Nouvelle
// transaction" drops the change.
TEST_F(TransactionsSplitQuestionTest, AChangedSplitLineAsksBeforeANewTransactionDropsIt) {
    const std::string split = "editor_panel/split_row_";
    const std::string script =
        first_user_steps() + first_account_steps() + step({"click", "nav_transactions"}) +
        step({"wait", "transactions_busy", "false"}) + step({"click", "new_transaction_button"}) +
        step({"wait", "editor_mode", "1"}) + step({"type", "editor_panel/amount_field", "60,00"}) +
        step({"type", "editor_panel/label_field", "Marché"}) + step({"click", "editor_panel/add_split_button"}) +
        step({"wait_item", split + "0"}) + step({"click", "editor_panel/add_split_button"}) +
        step({"wait_item", split + "1"}) + pick_category(split + "0/split_category", "Épicerie") +
        step({"type", split + "0/split_amount", "45,00"}) + pick_category(split + "1/split_category", "Restaurant") +
        step({"type", split + "1/split_amount", "15,00"}) + step({"click", "editor_panel/save_correction_button"}) +
        step({"wait", "editor_mode", "0"}) + step({"wait", "transactions", "1"}) +
        step({"wait", "transactions_busy", "false"}) +
        // Opened again, a split line's category changed: the total is the same.
        step({"click", "*@cells[1]=Marché"}) + step({"wait", "editor_mode", "1"}) +
        step({"wait_item", split + "1/split_amount"}) + pick_category(split + "0/split_category", "Carburant") +
        unsaved_question_steps("new_transaction_button", {},
                               step({"wait", "editor_mode", "1"}) +
                                   step({"wait_item", split + "0/split_category@full_label*=Carburant"})) +
        step({"wait", "editor_mode", "1"}) + step({"gone", split + "0"});
    run_script(script);
    EXPECT_EQ(stored("SELECT c.name FROM transaction_splits s JOIN categories c ON c.id = s.category_id "
                     "ORDER BY c.name"),
              (std::vector<std::string>{"Restaurant", "Épicerie"}));
}

// A stored transaction whose date and label were typed over before "Supprimer": the question
// names the transaction as it is stored, the one its answer deletes, and "Annuler" keeps it.
TEST_F(TransactionsDeleteQuestionTest, TheDeleteQuestionNamesTheStoredDateAndLabelNotTheTypedOnes) {
    const std::string script =
        first_user_steps() + first_account_steps() + step({"click", "nav_transactions"}) +
        step({"wait", "transactions_busy", "false"}) + step({"click", "new_transaction_button"}) +
        step({"wait", "editor_mode", "1"}) + step({"type", "editor_panel/date_field/line_edit", "05/03/2026"}) +
        step({"type", "editor_panel/amount_field", "45,50"}) + step({"type", "editor_panel/label_field", "Marché"}) +
        step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions", "1"}) + step({"wait", "transactions_busy", "false"}) +
        step({"click", "*@cells[1]=Marché"}) + step({"wait", "editor_mode", "1"}) +
        step({"wait_item", "editor_panel/delete_button"}) +
        step({"type", "editor_panel/date_field/line_edit", "06/03/2026"}) +
        step({"type", "editor_panel/label_field", "Marché du samedi"}) + step({"click", "editor_panel/delete_button"}) +
        step({"wait_item", "delete_dialog_loader/card"}) +
        step({"report_item", "delete_dialog_loader/message", "text"}) + pictures("transaction-delete") +
        step({"click", "delete_dialog_loader/cancel_button"}) + step({"gone", "delete_dialog_loader/card"});
    const auto lines = run_script(script);
    EXPECT_EQ(reported(lines, "delete_dialog_loader/message.text"), "05/03/2026 · Marché · −45,50 €");
    EXPECT_EQ(stored("SELECT label || ' ' || transaction_date FROM transactions"),
              std::vector<std::string>{"Marché 2026-03-05"});
}

// A stored account whose owner alone is unticked asks before "Nouveau compte" drops it, by
// the mouse and by the keyboard; a double click on the new account's "Enregistrer" stores one.
TEST_F(AccountsOwnerQuestionTest, AnUntickedOwnerAsksBeforeANewAccountDropsIt) {
    const std::string script =
        first_user_steps() + first_account_steps() + step({"click", "accounts_table/account_row_0"}) +
        step({"wait", "account_editor_mode", "true"}) + step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
        // The box is unticked once the editor is drawn, as a user sees it.
        step({"drawn"}) + step({"click", "editor_panel/owner_0"}) +
        step({"wait_item", "editor_panel/owner_0", "checked", "false"}) +
        // By the keyboard: the question opens on "Continuer la modification", whose Return goes
        // on editing; Tab reaches "Abandonner les modifications", left for the clicks.
        step({"click", "new_account_button"}) + step({"wait_item", "unsaved_question_loader/confirm_button"}) +
        step({"wait_item", "unsaved_question_loader/cancel_button", "focused", "true"}) + step({"key", "Return"}) +
        step({"gone", "unsaved_question_loader/cancel_button"}) +
        step({"wait_item", "editor_panel/owner_0", "checked", "false"}) + step({"click", "new_account_button"}) +
        step({"wait_item", "unsaved_question_loader/confirm_button"}) + step({"key", "Tab"}) +
        step({"wait_item", "unsaved_question_loader/confirm_button", "focused", "true"}) + step({"key", "Escape"}) +
        step({"gone", "unsaved_question_loader/cancel_button"}) +
        unsaved_question_steps("new_account_button", {},
                               step({"wait_item", "editor_panel/owner_0", "checked", "false"})) +
        step({"wait", "account_editor_mode", "true"}) + step({"wait_item", "editor_panel/name_field", "text", ""}) +
        // The new account's "Enregistrer" pressed twice.
        step({"type", "editor_panel/name_field", "Livret"}) +
        step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
        step({"double_click", "editor_panel/save_button", "account_editor_mode"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "2"}) +
        step({"wait", "accounts_busy", "false"});
    run_script(script);
    EXPECT_EQ(stored("SELECT count(*) FROM account_owners"), std::vector<std::string>{"2"});
    EXPECT_EQ(stored("SELECT name FROM accounts ORDER BY name"), (std::vector<std::string>{"Courant", "Livret"}));
}

// A name typed in the add-user form asks before "Ajouter un utilisateur" drops it, by the
// keyboard too: the question opens on "Continuer la modification", whose Return goes on
// editing; Tab reaches "Abandonner les modifications", whose Return gives an empty form.
TEST_F(UsersQuestionTest, TheAddUserFormAsksBeforeAnotherNewUserDropsTheTypedName) {
    const std::string question = "unsaved_question_loader/";
    const std::string add = step({"click", "users_section/users_list/add_button"});
    const std::string kept =
        step({"wait", "add_person_form_open", "true"}) + step({"wait_item", "add_user_form/name_field", "text", "Bob"});
    const std::string script =
        first_user_steps() + step({"click", "nav_settings"}) + step({"click", "settings_tab_1"}) +
        step({"wait_item", "users_section/users_list"}) + add + step({"wait", "add_person_form_open", "true"}) +
        step({"type", "add_user_form/name_field", "Bob"}) + add + step({"wait_item", question + "confirm_button"}) +
        pictures("user") + step({"wait_item", question + "cancel_button", "focused", "true"}) +
        step({"key", "Return"}) + step({"gone", question + "cancel_button"}) + kept + add +
        step({"wait_item", question + "confirm_button"}) + step({"key", "Tab"}) +
        step({"wait_item", question + "confirm_button", "focused", "true"}) + step({"key", "Return"}) +
        step({"gone", question + "confirm_button"}) + step({"wait", "add_person_form_open", "true"}) +
        step({"wait_item", "add_user_form/name_field", "text", ""}) +
        // The empty form takes a name and adds it.
        step({"type", "add_user_form/name_field", "Chloé"}) + step({"click", "add_user_form/confirm_button"}) +
        step({"wait", "add_person_form_open", "false"}) + step({"wait", "persons", "2"});
    run_script(script);
    EXPECT_EQ(stored("SELECT display_name FROM persons ORDER BY display_name"),
              (std::vector<std::string>{"Ann", "Chloé"}));
}

// A name refused (one character over its length) and then dropped by the question's
// "Abandonner les modifications" takes its refusal with it: the new form opens empty and
// says nothing.
TEST_F(UsersQuestionTest, TheDiscardedNameTakesItsRefusalWithIt) {
    const std::string question = "unsaved_question_loader/";
    const std::string add = step({"click", "users_section/users_list/add_button"});
    const std::string script =
        first_user_steps() + step({"click", "nav_settings"}) + step({"click", "settings_tab_1"}) +
        step({"wait_item", "users_section/users_list"}) + add + step({"wait", "add_person_form_open", "true"}) +
        step({"type", "add_user_form/name_field", std::string(101, 'x')}) +
        step({"click", "add_user_form/confirm_button"}) + step({"wait", "persons_busy", "false"}) +
        step({"wait", "persons_status_text", "Saisissez un nom d'utilisateur de 1 à 100 caractères."}) + add +
        step({"wait_item", question + "confirm_button"}) + step({"click", question + "confirm_button"}) +
        step({"gone", question + "confirm_button"}) + step({"wait", "add_person_form_open", "true"}) +
        step({"wait_item", "add_user_form/name_field", "text", ""}) + step({"wait", "persons_status_text", ""});
    run_script(script);
    EXPECT_EQ(stored("SELECT display_name FROM persons"), std::vector<std::string>{"Ann"});
}

// The rule editor's footer reads Annuler, Enregistrer, then "Supprimer la règle", as the
// transaction editors' do; a double click on a new rule's "Enregistrer" stores one rule.
TEST_F(ScheduledFooterTest, TheRuleEditorsFooterPutsItsDeleteLastAndADoubleClickStoresOneRule) {
    const std::string script =
        first_user_steps() + first_account_steps() + step({"click", "nav_scheduled_payments"}) +
        step({"wait", "recurring_busy", "false"}) + step({"click", "new_rule_button"}) +
        step({"wait", "rule_editor_mode", "true"}) + step({"type", "rule_editor/editor_label", "Loyer"}) +
        step({"type", "rule_editor/editor_amount", "800"}) +
        step({"double_click", "rule_editor/editor_save", "rule_editor_mode"}) +
        step({"wait", "rule_editor_mode", "false"}) + step({"wait", "recurring_rules", "1"}) +
        step({"wait", "recurring_busy", "false"}) + step({"click", "rules_list/*@cells[0]=Loyer/edit_action"}) +
        step({"wait", "rule_editor_label", "Loyer"}) + step({"geometry", "rule_editor/editor_cancel"}) +
        step({"geometry", "rule_editor/editor_save"}) + step({"geometry", "rule_editor/editor_delete"}) +
        step({"language", "en"}) + step({"geometry", "rule_editor/editor_save"}) +
        step({"geometry", "rule_editor/editor_delete"}) + step({"shot", shot("rule-footer-en")});
    const auto lines = run_script(script);
    EXPECT_EQ(stored("SELECT count(*) FROM recurring_rules"), std::vector<std::string>{"1"});
    const QRect cancel = geometry_of(lines, "rule_editor/editor_cancel");
    const QRect save = geometry_of(lines, "rule_editor/editor_save");
    const QRect remove = geometry_of(lines, "rule_editor/editor_delete");
    EXPECT_LT(cancel.right(), save.left());
    // After "Enregistrer": on its own row under it, or beside it on its right.
    EXPECT_TRUE(remove.top() > save.bottom() || (remove.top() == save.top() && remove.left() > save.right()))
        << "delete at " << remove.x() << "," << remove.y() << ", save at " << save.x() << "," << save.y();
}

}  // namespace
}  // namespace quillmoor::app
