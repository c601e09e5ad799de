// Where a control goes from under the keyboard while the surface around it stays (a split line
// removed, a button busy with its own save, the empty state whose button opened an editor giving
// way to the table the editor filled), where a surface opens, and where a piece of work ends (a
// backup written or refused, a restore refused, a file analysed), the keyboard lands on a
// control the user sees, ringed and in view, where the next key does what the ring shows, never
// on a side-bar entry the user did not press: the control that started the work, the same control
// made anew, else the next one in Tab order (the previous one at the end), else the page's
// "New"; a surface opens on its first field, or its first button where nothing is typed.
//
// Every step of every script already fails where the keyboard falls to the window, to a hidden
// item or outside the surface on top; the rows here say where it must land besides. From a new
// data file, on the program's own screens, each act pressed from the keyboard.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"
#include "platform/local_time.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

std::string tab_and_return(const std::string& path) { return step({"tab_to", path}) + step({"key", "Return"}); }

const std::string kBackups = "backups_section/";

// A backup's name typed in its chooser, opened from the keyboard, and taken by Return.
std::string backup_named(const std::string& name) {
    return tab_and_return(kBackups + "create_backup_button") + step({"wait", "backup_dialog_open", "true"}) +
           step({"wait", "backup_busy", "false"}) +
           step({"type", "backup_chooser/file_name_field/file_name_input", name}) + step({"key", "Return"});
}

// The name of a backup written before: refused by the backup's work, under the name field of
// the chooser opened again.
std::string name_refused() {
    return backup_named("avant") + step({"wait", "backup_busy", "false"}) +
           step({"wait", "backup_dialog_open", "true"}) + step({"wait_not", "backup_refused_field", "0"});
}

// A transfer of `amount` from the first account into the fund "Fonds", made today.
std::string fund_transfer(const std::string& amount) {
    const std::string editor = "editor_panel/";
    return step({"click", "new_transfer_button"}) + step({"wait", "editor_mode", "2"}) +
           step({"choose", editor + "transfer_kind_field", "#1"}) + step({"wait_item", editor + "asset_field"}) +
           step({"choose", editor + "asset_field", "Fonds"}) +
           step({"type", editor + "transfer_date_field/line_edit", walk::today_typed()}) +
           step({"type", editor + "transfer_amount_field", amount}) + step({"click", editor + "save_transfer_button"}) +
           step({"wait", "editor_mode", "0"}) + step({"wait", "transactions_busy", "false"});
}

// One act and where it leaves the keyboard.
struct Kept {
    std::string label;
    // What the user does before, by mouse or keyboard, and the act itself.
    std::string before = {};
    std::string act;
    // The control that must hold the keyboard once the window has answered.
    std::string lands;
    // What is checked once it is there (a letter typed lands in the field).
    std::string then = {};
};

// The cases in the order one script runs them; `editors_beside`, where the editors stand beside
// their tables rather than over them, in the window's `language`.
std::vector<Kept> cases(bool editors_beside, const std::string& language) {
    const std::string last_user = "users_section/users_list/*@person_name=Orrin/delete_button";
    const std::string editor = "editor_panel/";
    const std::string transactions_ready = step({"wait", "transactions_busy", "false"});
    const std::string budgets_ready = step({"wait", "budgets_busy", "false"});
    const std::string net_worth_ready = step({"wait", "net_worth_busy", "false"});
    const std::string recurring_ready =
        step({"wait", "recurring_busy", "false"}) + step({"wait", "forecast_busy", "false"});
    const std::string post_open = controllers::recurring_controller::RecurringView::post_dialog_open_property;
    std::vector<Kept> all = {
        // The transaction editor's split lines: each added line takes the keyboard in its
        // amount; a line removed hands it to the next line's ×, the last one to the button
        // after the lines.
        {.label = "a split line added",
         .before = step({"click", "nav_transactions"}) + transactions_ready +
                   step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
                   step({"type", editor + "amount_field", "30"}),
         .act = tab_and_return(editor + "add_split_button") + step({"wait_item", editor + "split_row_0"}),
         .lands = editor + "split_row_0/split_amount",
         .then = step({"type_here", "7"}) + step({"wait_item", editor + "split_row_0/split_amount", "text", "7"})},
        {.label = "a second split line added",
         .act = tab_and_return(editor + "add_split_button") + step({"wait_item", editor + "split_row_1"}),
         .lands = editor + "split_row_1/split_amount"},
        {.label = "a third split line added",
         .act = tab_and_return(editor + "add_split_button") + step({"wait_item", editor + "split_row_2"}),
         .lands = editor + "split_row_2/split_amount"},
        {.label = "a middle split line removed",
         .act = tab_and_return(editor + "split_row_1/split_remove") + step({"gone", editor + "split_row_2"}),
         .lands = editor + "split_row_1/split_remove"},
        {.label = "the last split line removed",
         .act = tab_and_return(editor + "split_row_1/split_remove") + step({"gone", editor + "split_row_1"}),
         .lands = editor + "add_split_button",
         // Escape still closes the editor from there.
         .then = step({"key", "Escape"}) + step({"wait", "editor_mode", "0"}) + transactions_ready},
        // Budgets: the empty month's button opens the first line, which replaces it with the
        // table; the last line deleted brings it back.
        {.label = "a month's first budget line saved",
         .before = step({"click", "nav_budgets"}) + budgets_ready,
         .act = tab_and_return("budgets_page/empty_state/action") + step({"wait", "budget_line_dialog_open", "true"}) +
                step({"choose", "line_editor/category_choice", "#1"}) +
                step({"type", "line_editor/amount_field", "50"}) + step({"key", "Return"}) +
                step({"wait", "budget_line_dialog_open", "false"}) + step({"wait", "budget_lines", "1"}) +
                budgets_ready,
         .lands = "add_category_button"},
        {.label = "a month's last budget line deleted",
         .act = tab_and_return("budget_table/budget_row_0/delete_action") +
                step({"wait_item", "delete_confirmation/confirm_button"}) +
                tab_and_return("delete_confirmation/confirm_button") + step({"wait", "budget_lines", "0"}) +
                budgets_ready,
         .lands = "budgets_page/empty_state/action"},
        // The account's history opens on its first control, which Return answers.
        {.label = "the account history opened",
         .before = step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}),
         .act = tab_and_return("accounts_table/*@cells[0]=Courant/history_action") +
                step({"wait", "account_history_open", "true"}) + step({"wait", "account_history_busy", "false"}),
         .lands = "history_view",
         .then = step({"key", "Return"}) + step({"wait", "account_history_open", "false"})},
        // Net worth: an asset's valuation added while its editor stays open, then the list's
        // only asset deleted.
        {.label = "a valuation added in the open editor",
         .before = step({"click", "nav_net_worth"}) + net_worth_ready +
                   step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
                   step({"click", "net_worth_page/add_asset"}) + step({"wait", "net_worth_editor_mode", "1"}) +
                   step({"type", "net_worth_editor/asset_name_field", "Maison"}) +
                   step({"type", "net_worth_editor/asset_valuation_date_field", "01/01/2024"}) +
                   step({"type", "net_worth_editor/asset_value_field", "250000"}) +
                   step({"click", "net_worth_editor/asset_owner_0"}) +
                   step({"click", "net_worth_editor/editor_action"}) + step({"wait", "net_worth_editor_mode", "0"}) +
                   step({"wait", "net_worth_assets", "1"}) + net_worth_ready +
                   step({"click", "net_worth_management/asset_row_0"}) + step({"wait", "net_worth_editor_mode", "2"}) +
                   step({"wait", "asset_valuations", "1"}),
         .act = step({"type", "net_worth_editor/valuation_date_field/line_edit", "01/06/2024"}) +
                step({"type", "net_worth_editor/valuation_value_field", "260000"}) +
                tab_and_return("net_worth_editor/editor_action") + step({"wait", "asset_valuations", "2"}) +
                net_worth_ready,
         // The button busy with its save, the field before it takes the keyboard, where the
         // next value is typed; a second Return there stores nothing more.
         .lands = "net_worth_editor/valuation_value_field",
         .then = step({"key", "Return"}) + net_worth_ready + step({"wait", "asset_valuations", "2"})},
        {.label = "the only asset deleted",
         .act = tab_and_return("net_worth_editor/delete_item") + step({"wait_item", "net_worth_delete_dialog"}) +
                tab_and_return("net_worth_delete_dialog/confirm_button") + step({"wait", "net_worth_assets", "0"}) +
                step({"wait", "net_worth_editor_mode", "0"}) + net_worth_ready,
         .lands = "net_worth_page/add_asset"},
        {.label = "the only liability deleted",
         .before = step({"click", "net_worth_page/add_liability"}) + step({"wait", "net_worth_editor_mode", "3"}) +
                   step({"choose", "net_worth_editor/liability_kind_row/field", "#1"}) +
                   step({"wait", "liability_form_kind_index", "1"}) +
                   step({"type", "net_worth_editor/liability_name_row/field", "Voiture"}) +
                   step({"type", "net_worth_editor/initial_amount_row/field", "12000"}) +
                   step({"click", "net_worth_editor/liability_owner_0"}) +
                   step({"click", "net_worth_editor/editor_action"}) + step({"wait", "net_worth_editor_mode", "0"}) +
                   step({"wait", "net_worth_liabilities", "1"}) + net_worth_ready +
                   step({"click", "net_worth_management/liability_row_0"}) +
                   step({"wait", "net_worth_editor_mode", "4"}) + net_worth_ready,
         .act = tab_and_return("net_worth_editor/delete_item") + step({"wait_item", "net_worth_delete_dialog"}) +
                tab_and_return("net_worth_delete_dialog/confirm_button") +
                step({"wait", "net_worth_liabilities", "0"}) + step({"wait", "net_worth_editor_mode", "0"}) +
                net_worth_ready,
         .lands = "net_worth_page/add_liability"},
        // A fund's movement reversed by Tab and Return: its "Annuler le mouvement" goes with
        // the movement reversed, and the keyboard goes to the one of the movement left.
        {.label = "a fund movement reversed",
         .before = step({"click", "net_worth_page/add_asset"}) + step({"wait", "net_worth_editor_mode", "1"}) +
                   step({"type", "net_worth_editor/asset_name_field", "Fonds"}) +
                   step({"choose", "net_worth_editor/asset_kind_choice", "#4"}) +
                   step({"type", "net_worth_editor/asset_valuation_date_field", "01/01/2024"}) +
                   step({"type", "net_worth_editor/asset_value_field", "1000"}) +
                   step({"click", "net_worth_editor/asset_owner_0"}) +
                   step({"click", "net_worth_editor/editor_action"}) + step({"wait", "net_worth_editor_mode", "0"}) +
                   step({"wait", "net_worth_assets", "1"}) + step({"click", "nav_transactions"}) + transactions_ready +
                   fund_transfer("100") + fund_transfer("40") + step({"click", "nav_net_worth"}) + net_worth_ready +
                   step({"click", "net_worth_management/asset_row_0"}) + step({"wait", "net_worth_editor_mode", "2"}) +
                   step({"wait", "financial_asset_movements", "2"}),
         .act = tab_and_return("net_worth_editor/reverse_movement_1") + step({"wait_not", "reverse_movement_id", ""}) +
                tab_and_return("net_worth_page/reverse_confirmation/confirm_button") +
                step({"wait", "reverse_movement_id", ""}) + step({"wait", "financial_asset_movements", "3"}) +
                net_worth_ready,
         .lands = "net_worth_editor/reverse_movement_1",
         .then = step({"key", "Escape"}) + step({"wait", "net_worth_editor_mode", "0"})},
        // Settings › Categories: the new subcategory's editor opens in its name.
        {.label = "the new subcategory editor opened",
         .before = step({"click", "nav_settings"}) + step({"click", "settings_tab_2"}) +
                   step({"wait_item", "list_loader/card"}) + step({"wait", "categories_busy", "false"}),
         .act = tab_and_return("add_subcategory_button") + step({"wait", "category_editor_open", "true"}),
         .lands = "editor_loader/name_field",
         .then = step({"key", "Escape"}) + step({"wait", "category_editor_open", "false"})},
        // "Continuer la modification" gives the keyboard back to the field being typed in,
        // not to "Quitter" whose click raised the question.
        {.label = "keep editing after Quit",
         .before = step({"click", "nav_transactions"}) + transactions_ready +
                   step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
                   step({"type", editor + "label_field", "Kiosque"}) + step({"click", "nav_quit"}) +
                   step({"wait_item", "unsaved_question_loader/cancel_button", "focused", "true"}),
         .act = step({"key", "Return"}) + step({"gone", "unsaved_question_loader/cancel_button"}),
         .lands = editor + "label_field",
         .then = step({"key", "Escape"}) + step({"wait", "editor_mode", "0"}) + transactions_ready},
        // Settings › Imports, from the keyboard: a file analysed, then its rows imported.
        {.label = "a file analysed",
         .before =
             step({"click", "nav_settings"}) + step({"click", "settings_tab_3"}) +
             step({"wait", "import_accounts", "1"}) + step({"click", "choose_button"}) +
             step({"wait", "csv_chooser_open", "true"}) + step({"wait_item", "csv_chooser/listing/*@name=banque.csv"}) +
             step({"click", "csv_chooser/listing/*@name=banque.csv"}) +
             step({"click", "csv_chooser/open_button/open_action"}) + step({"wait", "csv_chooser_open", "false"}) +
             step({"wait", "import_file_name", "banque.csv"}) + step({"choose", "account_choice/box", "Courant (EUR)"}),
         // The preview brought into view scrolls "Analyser le fichier" away: the keyboard goes
         // on to the import it leads to.
         .act = tab_and_return("analyze_button") + step({"wait", "import_preview_state", "true"}) +
                step({"wait", "import_busy", "false"}),
         .lands = "import_button"},
        // The form made empty again for the next file, its "Choisir un fichier" takes the
        // keyboard.
        {.label = "an import confirmed",
         .act =
             step({"key", "Return"}) + step({"wait", "import_history", "1"}) + step({"wait", "import_busy", "false"}),
         .lands = "choose_button"},
        // A file none of whose rows can be imported: the preview of its refused rows answers the
        // analysis, and the keyboard stays on the button pressed, kept in view above it.
        {.label = "a file without a valid row analysed",
         .act = tab_and_return("choose_button") + step({"wait", "csv_chooser_open", "true"}) +
                step({"wait_item", "csv_chooser/listing/*@name=refus.csv"}) +
                step({"click", "csv_chooser/listing/*@name=refus.csv"}) + step({"key", "Return"}) +
                step({"wait", "csv_chooser_open", "false"}) + step({"wait", "import_file_name", "refus.csv"}) +
                step({"choose", "account_choice/box", "Courant (EUR)"}) + tab_and_return("analyze_button") +
                step({"wait_item", "preview_table"}) + step({"wait", "import_busy", "false"}),
         .lands = "analyze_button"},
        // A click on another settings tab hides the control the keyboard was on: the keyboard
        // goes to the tab pressed, never to a control of the new tab the user did not aim at,
        // and its ring shows at the next key (Return, which chooses the same tab again).
        {.label = "a settings tab clicked after a user added by Return",
         .before = step({"click", "nav_settings"}) + step({"click", "settings_tab_1"}) +
                   step({"wait_item", "users_section/users_list"}),
         .act = tab_and_return("users_section/users_list/add_button") + step({"wait", "add_person_form_open", "true"}) +
                step({"type", "add_user_form/name_field", "Orrin"}) + step({"key", "Return"}) +
                step({"wait", "add_person_form_open", "false"}) + step({"wait", "persons", "2"}) +
                step({"click", "settings_tab_0"}) + step({"wait_item", "general_section/set_password_button"}) +
                step({"key", "Return"}),
         .lands = "settings_tab_0"},
        // A user's form left open for another page and saved once back: the keyboard goes back
        // to the button that opened it, not to the side bar's entry that brought the page back.
        {.label = "a user added after a page visit",
         .before = step({"click", "settings_tab_1"}) + step({"wait_item", "users_section/users_list"}),
         .act = tab_and_return("users_section/users_list/add_button") + step({"wait", "add_person_form_open", "true"}) +
                step({"click", "nav_dashboard"}) + step({"wait", "dashboard_busy", "false"}) +
                step({"click", "nav_settings"}) + step({"wait_item", "add_user_form/name_field"}) +
                step({"type", "add_user_form/name_field", "Ilse"}) + step({"key", "Return"}) +
                step({"wait", "add_person_form_open", "false"}) + step({"wait", "persons", "3"}),
         .lands = "users_section/users_list/add_button"},
        // The last user's "Supprimer", scrolled into the list's view, and the language switched
        // and back: the text above the list wraps anew, the list is given another height and
        // holds itself within its ends, and the keyboard's control is brought back into view.
        {.label = "the last user's delete after the language switched and back",
         .act = step({"tab_to", last_user}) + step({"language", language == "en" ? "fr" : "en"}) +
                step({"language", language}) + step({"drawn"}),
         .lands = last_user},
        // A backup made from the keyboard: its button, busy while the backup is written, takes
        // the keyboard back once it is done, not the side bar.
        {.label = "a backup created from the keyboard",
         .before = step({"click", "settings_tab_4"}) + step({"wait_item", "backups_section/create_backup_button"}),
         .act = tab_and_return("backups_section/create_backup_button") + step({"wait", "backup_dialog_open", "true"}) +
                step({"wait", "backup_busy", "false"}) + step({"key", "Return"}) +
                step({"wait", "backup_dialog_open", "false"}) + step({"wait", "backup_busy", "false"}),
         .lands = "backups_section/create_backup_button"},
        // That backup chosen to restore from the keyboard: the chooser gives the keyboard back to
        // "Choisir une sauvegarde", with the chosen backup's summary under it.
        {.label = "a backup chosen to restore",
         .act = tab_and_return("backups_section/choose_backup_button") + step({"wait", "backup_dialog_open", "true"}) +
                step({"wait", "backup_busy", "false"}) + step({"click", "backup_chooser/listing/*@name*=.qmbackup"}) +
                step({"key", "Return"}) + step({"wait", "backup_dialog_open", "false"}) +
                step({"wait", "backup_busy", "false"}) + step({"wait_item", "backups_section/restore_chosen_button"}),
         .lands = "backups_section/choose_backup_button"},
        // A name already used, refused by the backup's work, which opens the chooser again: it
        // still came from the button that opened it first, whichever way it is left.
        {.label = "a backup named",
         .act = backup_named("avant") + step({"wait", "backup_dialog_open", "false"}) +
                step({"wait", "backup_busy", "false"}) + step({"wait_not", "backup_success_text", ""}),
         .lands = kBackups + "create_backup_button"},
        {.label = "a backup's name refused, then Escape",
         .act = name_refused() + step({"key", "Escape"}) + step({"wait", "backup_dialog_open", "false"}),
         .lands = kBackups + "create_backup_button"},
        {.label = "a backup's name refused, then cancelled",
         .act = name_refused() + tab_and_return("backup_chooser/cancel_button") +
                step({"wait", "backup_dialog_open", "false"}),
         .lands = kBackups + "create_backup_button"},
        // The chosen backup's restore refused by the disk: its question closes as the restore
        // starts, and the restore's overlay goes with its refusal.
        {.label = "a restore refused",
         .act = tab_and_return(kBackups + "restore_chosen_button") + step({"wait", "restore_confirm_open", "true"}) +
                step({"disk", "broken"}) + tab_and_return(kBackups + "restore_confirm_dialog/confirm_button") +
                step({"wait", "restore_in_progress", "false"}) + step({"wait", "backup_busy", "false"}) +
                step({"wait_not", "backup_status_text", ""}) + step({"disk", "sound"}),
         .lands = kBackups + "restore_chosen_button"},
        // A payment posted from its ✓ hands the keyboard to the next due payment's ✓, so that
        // overdue payments are posted one after the other.
        {.label = "an overdue payment posted",
         .before =
             step({"click", "nav_scheduled_payments"}) + recurring_ready + step({"click", "new_rule_button"}) +
             step({"wait", "rule_editor_mode", "true"}) + step({"type", "rule_editor/editor_label", "Loyer"}) +
             step({"type", "rule_editor/editor_amount", "100"}) +
             step({"type", "rule_editor/editor_start/line_edit", walk::typed(*platform::local_today().add_days(-40))}) +
             step({"click", "rule_editor/editor_save"}) + step({"wait", "rule_editor_mode", "false"}) + recurring_ready,
         .act = tab_and_return("payments_list/payment_row_0/post_action") + step({"wait", post_open, "true"}) +
                step({"wait", "post_dialog_busy", "false"}) + tab_and_return("post_dialog/confirm_button") +
                step({"wait", post_open, "false"}) + recurring_ready,
         .lands = "payments_list/*@cells[1]=Loyer/post_action"},
    };
    // "Abandonner les modifications" opens the new editor with the keyboard in it; where the
    // editor lies over its page, its shade takes the click on "+ Nouvelle échéance" instead.
    if (!editors_beside) return all;
    // A row's ✎ clicked with a new rule typed: "Continuer la modification" gives the keyboard
    // back to the label typed, not to the ✎.
    all.push_back({.label = "keep editing after a row's edit",
                   .before = step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
                             step({"type", "rule_editor/editor_label", "Internet"}) +
                             step({"click", "rules_list/*@cells[0]=Loyer/edit_action"}) +
                             step({"wait_item", "unsaved_question_loader/cancel_button", "focused", "true"}),
                   .act = step({"key", "Return"}) + step({"gone", "unsaved_question_loader/cancel_button"}),
                   .lands = "rule_editor/editor_label"});
    all.push_back(
        {.label = "the new editor after discarding",
         .before = step({"click", "new_rule_button"}) + step({"wait_item", "unsaved_question_loader/confirm_button"}),
         .act = tab_and_return("unsaved_question_loader/confirm_button") +
                step({"gone", "unsaved_question_loader/confirm_button"}) +
                step({"wait_item", "rule_editor/editor_label", "text", ""}),
         .lands = "rule_editor",
         .then = step({"key", "Escape"}) + step({"wait", "rule_editor_mode", "false"})});
    return all;
}

using walk::Screen;

class KeyboardKeptTest : public EndToEndTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        make_known_data_file();
        // The user's folder, where the import's chooser opens, holds a bank export.
        exports_ = root() / "exports";
        fs::create_directories(exports_);
        std::ofstream(exports_ / "banque.csv", std::ios::binary)
            << "Date opération;Libellé;Débit;Crédit\n02/06/2025;Boulangerie;4,20;\n03/06/2025;Pharmacie;12,00;\n";
        // And one whose every row is refused: no amount reads.
        std::ofstream(exports_ / "refus.csv", std::ios::binary)
            << "Date opération;Libellé;Débit;Crédit\n02/06/2025;Boulangerie;quatre;\n03/06/2025;Pharmacie;douze;\n";
    }
    fs::path exports_;
};

TEST_P(KeyboardKeptTest, AControlGoneOrASurfaceOpenedLeavesTheKeyboardRingedOnTheControlThatStandsForIt) {
    const Screen screen = GetParam();
    name_shots(std::string("kept-") + screen.language + "-" + screen.name + "-", "keyboard_kept");
    std::string script = first_user_steps() + first_account_steps() + step({"language", screen.language}) +
                         step({"resize", std::to_string(screen.width), std::to_string(screen.height)});
    for (const Kept& kept : cases(screen.scale == std::string("1"), screen.language)) {
        script += kept.before + kept.act + step({"keyboard_on", kept.label, kept.lands}) +
                  step({"shot", shot(kept.label)}) + kept.then;
    }
    std::vector<std::string> environment = scale_environment(screen.scale);
    environment.push_back("USERPROFILE=" + exports_.string());
    // The disk a restore is refused by.
    environment.push_back("QUILLMOOR_E2E_DISK_FAULTS=1");
    const std::vector<ReportLine> lines = run_script(script, environment);
    const std::string faults = faults_of(lines, {"astray", "unringed", "unseen"});
    const std::set<std::string> judged = labels_of(lines, "keyboard_on");
    EXPECT_TRUE(faults.empty()) << faults;
    for (const Kept& kept : cases(screen.scale == std::string("1"), screen.language)) {
        EXPECT_TRUE(judged.contains(kept.label)) << kept.label << " was not judged";
    }
}

// An editor standing beside its page, the keyboard taken out of it to the side bar: a click
// on a button that shows another form in the editor ("+ Virement" while a transaction is typed,
// "+ Transaction" while a transfer is) puts the keyboard in that form, so that what the user
// types next lands there, not in the side bar.
class FormOpenedBesideTest : public EndToEndTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1080);
        make_known_data_file();
    }
};

TEST_P(FormOpenedBesideTest, TheFormAClickShowsTakesTheKeyboardFromTheSideBar) {
    std::string script = first_user_steps() + first_account_steps() + step({"language", GetParam()}) +
                         step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
                         step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"});
    for (const auto& [button, mode] :
         {std::pair("new_transfer_button", "2"), std::pair("new_transaction_button", "1")}) {
        script += step({"tab_to", "nav_dashboard"}) + step({"click", button}) + step({"wait", "editor_mode", mode}) +
                  step({"keyboard_on", std::string("the form of ") + button, "editor_panel"});
    }
    script += step({"key", "Escape"}) + step({"wait", "editor_mode", "0"});
    const std::vector<ReportLine> lines = run_script(script);
    std::string faults;
    int judged = 0;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if ((kind == "astray" || kind == "unringed") && line.fields.size() >= 3) {
            faults += kind + " " + line.fields[1] + ": " + line.fields[2] + "\n";
        }
        if (kind == "keyboard_on") ++judged;
    }
    EXPECT_TRUE(faults.empty()) << faults;
    EXPECT_EQ(judged, 2);
}

INSTANTIATE_TEST_SUITE_P(Languages, FormOpenedBesideTest, ::testing::Values("fr", "de", "en", "es", "pt"));

INSTANTIATE_TEST_SUITE_P(Screens, KeyboardKeptTest, ::testing::ValuesIn(walk::five_languages_on_the_least_screen()),
                         language_and_screen);

}  // namespace
}  // namespace quillmoor::app
