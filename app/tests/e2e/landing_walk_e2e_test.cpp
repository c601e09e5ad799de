// Where the keyboard lands at the moments nobody names a control, as the keyboard's table of
// landing places lists them (keyboard/landing.hpp): the program's start, a page shown by a press
// or without one, a surface opened from a row, a copy or a "+ New", a surface ended by each of
// the program's ways out, a task ended, a list reloaded, a row removed, an arrow on a row and the
// keyboard left on no control (an import greying the button pressed and the page's own control).
// Each event of the table has a driver that raises it over the program's own lists (the side
// bar's entries, the Dashboard's card links, the every-state walk's forms and closings, the
// tables, to which the household gives rows of its own where it has none the keyboard reaches),
// and after it the keyboard must stand on the place the table's order gives it, placed there by
// the walk of that event, ringed where a key did it, in view, and where a page was shown without
// a press, the page's top in view. An event without a
// driver fails, and a page, a form or a table added to the program's lists is walked without
// this file naming it. From a new data file, on the program's own screens, five languages at
// 1280 × 720 and at display scale 1.5.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"
#include "e2e/side_bar_entries.hpp"
#include "ui_bridge/editor_values.hpp"
#include "ui_bridge/keyboard/landing.hpp"
#include "ui_bridge/table_lists.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using walk::Screen;

// The ways a surface ends, by the program's names, but `none`, which ends nothing.
std::vector<std::string> ways_out() {
#define QUILLMOOR_WAY_NAME(name, value) std::string(#name),
    std::vector<std::string> ways{QUILLMOOR_WAYS_OUT(QUILLMOOR_WAY_NAME)};
#undef QUILLMOOR_WAY_NAME
    std::erase(ways, std::string("none"));
    return ways;
}

std::string ended_by(const std::string& way) { return "ended_" + way; }

// The events of the keyboard's table of landing places, by their names there.
std::vector<std::string> landing_events() {
#define QUILLMOOR_EVENT_NAME(name, value) std::string(#name),
    return {QUILLMOOR_LANDING_EVENTS(QUILLMOOR_EVENT_NAME)};
#undef QUILLMOOR_EVENT_NAME
}

// The events no press of the user leads to, and why the walk raises them through no driver of
// their own: none now.
const std::map<std::string, std::string>& events_without_a_driver() {
    static const std::map<std::string, std::string> events;
    return events;
}

// The moments whose keyboard the walk of another event places, or none (""), by their steps'
// whole labels, and the events whose walk may place it there: each is accepted for that moment
// alone, and every other moment's keyboard must have been placed by the walk of the event its
// label names.
const std::map<std::string, std::set<std::string>>& walked_otherwise() {
    static const std::map<std::string, std::set<std::string>> moments = {
        // The first user added leaves the form's field in the window, hidden with its page: the
        // keeper takes the keyboard resting on no control for stranded, whose order lands on the
        // same page's top.
        {"page_shown_without_press — the first user added", {"stranded"}},
        // The accounts' row deleted: its list gives the next row the keyboard itself.
        {"row_removed — accounts", {""}},
        // An account deleted from its editor, or a payment posted and no longer due: the row the
        // surface was opened from goes as the surface ends, and the keeper walks on from where the
        // end's order leaves it (`same_control_anew` on) as for a row removed, whose order is the
        // same from there.
        {"ended_deleted — account deletion", {"row_removed"}},
        {"ended_posted — post dialog", {"row_removed"}},
        // A backup's dialog closed by Return as its task ends: the task's end and the dialog's end
        // both hand the keyboard to the tab's backup button, in the order the task's thread and the
        // window's events come, so either walk is the one that places it.
        {"task_ended — backup", {"task_ended", "ended_escaped"}},
        // A rule deleted from its editor is archived by the question, whose end hands the keyboard
        // back to the editor's delete button; the editor, which the archive closes without a way
        // of its own, ends as an escape and hands it back to the rule's row.
        {"ended_archived — rule deletion", {"ended_escaped"}},
        // A date typed in a transaction's editor whose Return saves it reloads the rows as the
        // editor ends: where its hand-back finds the row's control made anew before the keeper
        // looks for it, the end's order (which walks on to the reload's places) lands it.
        {"list_reloaded — transactions dated tomorrow", {"list_reloaded", "ended_escaped"}},
        {"list_reloaded — transactions dated today again", {"list_reloaded", "ended_escaped"}},
        // The walk's budget holds one line and its net worth one asset: Up and Down have no other
        // row to go to, so no walk answers them and the keyboard holds still on the button (the
        // rule itself is walked on lists of many rows by ListKeysTest).
        {"arrow_on_row — budget_lines Down", {""}},
        {"arrow_on_row — budget_lines Up", {""}},
        {"arrow_on_row — net_worth_assets Down", {""}},
        {"arrow_on_row — net_worth_assets Up", {""}},
        // The reconciliation's account chosen by a click leaves the keyboard on the choice, where
        // the panel's opening put it: the list it opened never took it.
        {"list_closed — reconciliation's account clicked", {"opened_by_new"}},
    };
    return moments;
}

// The moments judged whose keyboard the walk of the event their label names did not place, each
// with the walk that did: the program's build for these tests reports, at each judgement, the
// event whose walk placed the keyboard where it stands and the place it stood at. A label that
// names no event of the table (a language's change) is not judged here.
std::string misplaced_moments(const std::vector<ReportLine>& lines) {
    const std::vector<std::string> events = landing_events();
    std::string faults;
    for (const ReportLine& line : lines) {
        if (line.fields.size() < 3 || line.fields[0] != "walked") continue;
        const std::string& at = line.fields[1];
        const std::string event = at.substr(0, at.find(" — "));
        if (event == at || std::ranges::find(events, event) == events.end()) continue;
        const auto otherwise = walked_otherwise().find(at);
        const std::set<std::string> wanted =
            otherwise != walked_otherwise().end() ? otherwise->second : std::set<std::string>{event};
        const std::string& placed = line.fields[2];
        if (wanted.contains(placed)) continue;
        const std::string place = line.fields.size() > 3 ? line.fields[3] : std::string();
        std::string named;
        for (const std::string& one : wanted) named += (named.empty() ? "" : " or ") + (one.empty() ? "none" : one);
        faults += at + ": " +
                  (placed.empty() ? std::string("no walk placed the keyboard")
                                  : "the " + placed + " walk placed the keyboard, at its " + place) +
                  ", not " + named + "\n";
    }
    return faults;
}

// The label of a judged place: its moment, then what raised it.
std::string label(const std::string& event, const std::string& what) { return event + " — " + what; }

std::string landed(const std::string& event, const std::string& what, const std::string& place) {
    return step({"keyboard_on", label(event, what), place});
}

std::string tab_and_return(const std::string& path) { return step({"tab_to", path}) + step({"key", "Return"}); }

// The walk closes the liability form after choosing a loan in it: what its opener opens is the
// mortgage form.
std::string form_opened_as(const std::string& closed) { return closed == "loan form" ? "mortgage form" : closed; }

bool is_form(const std::string& state) {
    return std::ranges::find(walk::form_states(), state) != walk::form_states().end();
}

// A surface opened from a list's row (its line or a button of it), else from a page's button.
std::string opened_from(const std::string& opener) {
    const bool row = opener.find("*@") != std::string::npos || opener.find("_row") != std::string::npos ||
                     opener.find("edit_action") != std::string::npos;
    return row ? "opened_from_row" : "opened_by_new";
}

// The control a closing's own press clicks, "" where the press is a key.
std::string clicked_control(const std::string& press) {
    const std::string click = "click\t";
    if (!press.starts_with(click) || press.find('\n') != press.size() - 1) return {};
    return press.substr(click.size(), press.size() - click.size() - 1);
}

// The Dashboard as the window showed it without a press: the keyboard on its side-bar entry,
// its title and first key figure in view, its view at its top.
std::string dashboard_at_its_top(const std::string& event, const std::string& what) {
    return step({"wait", "current_page", "dashboard"}) + step({"wait", "dashboard_busy", "false"}) +
           step({"wait_item", "dashboard_header"}) + step({"drawn"}) + landed(event, what, "nav_dashboard") +
           step({"in_view", label(event, what), "dashboard_header"}) +
           step({"in_view", label(event, what), "kpi_row/key_figure_0"}) + step({"geometry", "dashboard_header"});
}

// A user's act that makes rows of a table anew with the keyboard on one of them, the record
// kept: what it is, the control of the row that holds the keyboard, and the steps, from the
// keyboard on it, until the rows are made anew.
struct RowsMadeAnew {
    std::string what;
    std::string control;
    std::string steps;
};

// A table of the window as the household shows it: the page that shows it, its list, a
// control of one of its rows, and the acts that reload its rows under the keyboard where the
// table has one.
struct ShownTable {
    std::string page;
    std::string list;
    std::string row;
    std::vector<RowsMadeAnew> reloads = {};
};

const std::string kTransactionsReady = step({"wait", "transactions_busy", "false"});
const std::string kAccountsReady = step({"wait", "accounts_busy", "false"});
const std::string kRecurringReady =
    step({"wait", "recurring_busy", "false"}) + step({"wait", "forecast_busy", "false"});
const std::string kDueMortgage = "payments_list/*@line_cells[1]*=" + walk::kMortgage + "/post_action";
// The household's own subcategory, under a group "À trier" that the list shows before the
// built-in categories in every language.
const std::string kOwnSubcategory = "Poste 01";
// A small bank statement of one transaction, in the chooser's folder.
constexpr const char* kStatement = "releve.csv";

// The rule's state switched by Space on its badge, on the line's first row or its second: the
// rules reloaded, the line's cells are made anew in the rule's new state.
RowsMadeAnew rule_switched(const std::string& what) {
    return {what, "rules_list/*@line_cells[0]=" + walk::kRule + "/status_badge_focus",
            step({"key", "Space"}) + kRecurringReady};
}

// The stored transaction given another date in its editor, saved by the keyboard: the list
// sorts it to its new place, its line made anew there.
RowsMadeAnew transaction_dated(const std::string& what, const std::string& date) {
    return {what, "*@line_cells[1]=" + walk::kLabel + "/edit_action",
            step({"key", "Return"}) + step({"wait", "editor_mode", "1"}) +
                step({"wait_item", "editor_panel/date_field/line_edit"}) +
                step({"type", "editor_panel/date_field/line_edit", date}) + step({"key", "Return"}) +
                step({"wait", "editor_mode", "0"}) + kTransactionsReady};
}

std::map<std::string, ShownTable> shown_tables() {
    const std::string accounts = step({"click", "nav_accounts"}) + kAccountsReady;
    const std::string payments = step({"click", "nav_scheduled_payments"}) + kRecurringReady;
    const std::string net_worth = step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
                                  step({"click", "net_worth_page/management_tab"}) +
                                  step({"wait", "net_worth_tab_index", "1"});
    return {
        {"accounts", {accounts, "accounts_table", "accounts_table/*@cells[0]=" + walk::kAccount + "/edit_action"}},
        {"budget_lines",
         {step({"click", "nav_budgets"}) + step({"wait", "budgets_busy", "false"}), "budget_table",
          "budget_table/budget_row_0/edit_action"}},
        {"net_worth_assets", {net_worth, "net_worth_management", "net_worth_management/asset_row_0/history_action"}},
        {"net_worth_liabilities",
         {net_worth, "net_worth_management", "net_worth_management/*@cells[0]=" + walk::kLoan + "/edit_action"}},
        {"recurring_rules",
         {payments,
          "rules_list",
          "rules_list/*@cells[0]=" + walk::kRule + "/edit_action",
          {rule_switched("rule switched off"), rule_switched("rule switched on")}}},
        {"recurring_upcoming", {payments, "payments_list", kDueMortgage}},
        {"transactions",
         {step({"click", "nav_transactions"}) + kTransactionsReady,
          "rows",
          "*@line_cells[1]=" + walk::kLabel + "/edit_action",
          {transaction_dated("dated tomorrow", walk::typed(*platform::local_today().add_days(1))),
           transaction_dated("dated today again", walk::today_typed())}}},
    };
}

// The tables left to the walk of every list, each with why: a table whose rows hold no control
// (Tab goes past them) never has the keyboard on a row for an arrow or a reload to move it from.
const std::map<std::string, std::string>& tables_left_to_the_list_walk() {
    static const std::map<std::string, std::string> left = {
        {"asset_valuations", "an asset's valuations, in its editor, are read-only lines without a control"},
        {"import_history", "an earlier import is a read-only line without a control"},
    };
    return left;
}

// The second user the walk gives the household, below its first in the users list.
const std::string kSecondUser = "Bruno";

// The tables the household's own making gives no row the walk reaches: its categories stand
// below the built-in ones, it has no automatic rule, and it has one user, the list's only row.
std::map<std::string, ShownTable> tables_given_rows() {
    const std::string categories = step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_2"}) +
                                   step({"click", "settings_tab_2"}) + step({"wait", "categories_busy", "false"});
    return {
        {"categories_rows",
         {categories + step({"click", "tab_all"}) + step({"wait_item", "list_loader/card"}), "list_loader",
          "list_loader/*@name=" + kOwnSubcategory + "/category_row/edit_action"}},
        {"category_rules",
         {categories + step({"click", "tab_rules"}) + step({"wait_item", "rules_loader/card"}),
          "rules_loader/rules_list", "rules_loader/rules_list/*@cells[0]=MOTIF AA/delete_action"}},
        {"persons",
         {step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_1"}) + step({"click", "settings_tab_1"}) +
              step({"wait_item", "users_section/users_list"}),
          "users_section/users_list", "users_section/users_list/*@person_name=" + kSecondUser + "/delete_button"}},
    };
}

// Their rows, given once every other event was walked, on the program's screens in French: a
// category of the household's own that the list shows before the built-in ones, two automatic
// rules, and a second user.
std::string rows_given_to_the_tables() {
    const std::string categories_ready = step({"wait", "categories_busy", "false"});
    const std::string saved = step({"wait", "category_editor_open", "false"}) + categories_ready;
    const auto rule = [&](const std::string& pattern, const std::string& count) {
        return step({"type", "rules_loader/pattern_field", pattern}) + step({"click", "rules_loader/add_rule_button"}) +
               categories_ready + step({"wait", "category_rules", count});
    };
    return step({"language", "fr"}) + step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_2"}) +
           step({"click", "settings_tab_2"}) + categories_ready + step({"click", "tab_all"}) +
           step({"wait_item", "list_loader/card"}) + step({"click", "add_category_button"}) +
           step({"wait", "category_editor_open", "true"}) + step({"type", "editor_loader/name_field", "À trier"}) +
           step({"click", "editor_loader/save_button"}) + saved + step({"click", "add_subcategory_button"}) +
           step({"wait", "category_editor_open", "true"}) +
           step({"choose", "editor_loader/parent_choice/box", "À trier · Dépense"}) +
           step({"type", "editor_loader/name_field", kOwnSubcategory}) + step({"click", "editor_loader/save_button"}) +
           saved + step({"wait_item", "list_loader/*@name=" + kOwnSubcategory}) + step({"click", "tab_rules"}) +
           step({"wait_item", "rules_loader/card"}) + step({"choose", "rules_loader/category_picker", "#1"}) +
           rule("Motif Aa", "1") + rule("Motif Ab", "2") + step({"click", "settings_tab_1"}) +
           step({"wait_item", "users_section/users_list"}) + step({"click", "users_section/users_list/add_button"}) +
           step({"wait", "add_person_form_open", "true"}) + step({"type", "add_user_form/name_field", kSecondUser}) +
           step({"click", "add_user_form/confirm_button"}) + step({"wait", "add_person_form_open", "false"}) +
           step({"wait", "persons", "2"});
}

// The tables walked by the arrows and a reload: those the household shows, and those given
// rows for the walk.
std::map<std::string, ShownTable> walked_tables() {
    std::map<std::string, ShownTable> tables = shown_tables();
    tables.merge(tables_given_rows());
    return tables;
}

// The language the rows are composed again in, and back.
std::string other_language(const std::string& language) { return language == "en" ? "fr" : "en"; }

// A table shown: an arrow each way on its row keeps the keyboard in the list; the rows composed
// again in place in another language leave it on its row, which no reload made anew; and each
// act that makes the rows anew under the keyboard leaves it on the same control of its row.
std::string table_walked(const std::string& name, const ShownTable& shown, const std::string& language) {
    const auto& [page, list, row, reloads] = shown;
    const auto arrow = [&](const std::string& key) {
        const std::string what = label("arrow_on_row", name + " " + key);
        return step({"key", key}) + step({"keyboard_on", what, list}) + step({"focus", what});
    };
    std::string steps = page + step({"tab_to", row}) + arrow("Down") + arrow("Up") + step({"tab_to", row}) +
                        step({"language", other_language(language)}) + step({"language", language}) + step({"drawn"}) +
                        landed("composed_in_place", name, row);
    for (const auto& [what, control, acts] : reloads) {
        steps +=
            step({"tab_to", control}) + acts + step({"drawn"}) + landed("list_reloaded", name + " " + what, control);
    }
    return steps;
}

// Each table the household shows.
std::string table_drivers(const std::string& language) {
    const std::map<std::string, ShownTable> tables = shown_tables();
    std::string steps;
    for (const table_lists::Table& table : table_lists::kTables) {
        const auto shown = tables.find(std::string(table.name));
        if (shown == tables.end()) continue;
        steps += table_walked(std::string(table.name), shown->second, language);
    }
    return steps;
}

// Each table once the rows for the walk are given.
std::string given_table_drivers(const std::string& language) {
    std::string steps = rows_given_to_the_tables() + step({"language", language});
    for (const auto& [name, shown] : tables_given_rows()) steps += table_walked(name, shown, language);
    return steps;
}

// The ways that write, pressed from the keyboard on the household's accounts and payments, and
// a backup made to its end.
std::string written_ways() {
    const std::string editor_opened = step({"wait", "account_editor_mode", "true"}) + kAccountsReady;
    const std::string editor_closed = step({"wait", "account_editor_mode", "false"}) + kAccountsReady;
    const std::string stored = "accounts_table/*@cells[0]=" + walk::kAccount + "/edit_action";
    const auto new_account = [&](const std::string& name, const std::string& count) {
        return tab_and_return("new_account_button") + editor_opened + step({"type", "editor_panel/name_field", name}) +
               step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
               tab_and_return("editor_panel/save_button") + editor_closed + step({"wait", "accounts", count}) +
               kAccountsReady;
    };
    const std::string post_open = controllers::recurring_controller::RecurringView::post_dialog_open_property;
    const std::string mortgage_rule = "rules_list/*@cells[0]*=" + walk::kMortgage + "/edit_action";
    return step({"click", "nav_accounts"}) + kAccountsReady +
           // The stored account saved as it is: back on its row.
           tab_and_return(stored) + editor_opened + tab_and_return("editor_panel/save_button") + editor_closed +
           landed(ended_by("saved"), "stored account", stored) +
           // Two accounts created: back on "+ New".
           new_account("Zy", "4") + landed(ended_by("created"), "account editor", "new_account_button") +
           new_account("Zz", "5") +
           // The first of them deleted: the next row's control stands for it.
           tab_and_return("accounts_table/*@cells[0]=Zy/edit_action") + editor_opened +
           tab_and_return("editor_panel/delete_account_button") + step({"wait_item", "delete_card/confirm_button"}) +
           tab_and_return("delete_card/confirm_button") + step({"gone", "delete_card/confirm_button"}) +
           step({"wait", "accounts", "4"}) + kAccountsReady +
           landed(ended_by("deleted"), "account deletion", "accounts_table/*@cells[0]=Zz/edit_action") +
           landed("row_removed", "accounts", "accounts_table/*@cells[0]=Zz/edit_action") +
           // A statement of the other, empty, confirmed: back on the panel's opener.
           tab_and_return("reconcile_button") + step({"wait_item", "reconciliation_panel/panel_cancel"}) +
           step({"choose", "reconciliation_panel/account_choice", "Zz"}) +
           step({"type", "reconciliation_panel/statement_balance", "0"}) +
           step({"click", "reconciliation_panel/compute_button"}) + step({"wait", "reconciliation_state", "true"}) +
           tab_and_return("reconciliation_panel/confirm_button") + step({"gone", "reconciliation_panel/panel_cancel"}) +
           kAccountsReady + landed(ended_by("confirmed"), "reconciliation", "reconcile_button") +
           // A backup made to its end: the tab's own control, which it greyed, holds the keyboard.
           step({"click", "nav_settings"}) + step({"click", "settings_tab_4"}) +
           tab_and_return("backups_section/create_backup_button") + step({"wait", "backup_dialog_open", "true"}) +
           step({"wait", "backup_busy", "false"}) + step({"key", "Return"}) +
           step({"wait", "backup_dialog_open", "false"}) + step({"wait", "backup_busy", "false"}) +
           landed("task_ended", "backup", "backups_section/create_backup_button") +
           // The mortgage's payment posted, no longer due, its ✓ gone: the ✓ of the row beside,
           // the payment due next, stands for it.
           step({"click", "nav_scheduled_payments"}) + kRecurringReady + tab_and_return(kDueMortgage) +
           step({"wait", post_open, "true"}) + step({"wait", "post_dialog_busy", "false"}) +
           tab_and_return("post_dialog/confirm_button") + step({"wait", post_open, "false"}) + kRecurringReady +
           landed(ended_by("posted"), "post dialog", "payments_list/*@line_cells[1]*=" + walk::kRule + "/post_action") +
           // The mortgage's rule, which pays a loan, deleted: archived, its row kept.
           tab_and_return(mortgage_rule) + step({"wait", "rule_editor_mode", "true"}) +
           step({"wait_item", "rule_editor/editor_delete"}) + tab_and_return("rule_editor/editor_delete") +
           step({"wait_item", "delete_confirm/confirm_button"}) + tab_and_return("delete_confirm/confirm_button") +
           step({"gone", "delete_confirm/confirm_button"}) + step({"wait", "rule_editor_mode", "false"}) +
           kRecurringReady + landed(ended_by("archived"), "rule deletion", mortgage_rule);
}

// A press on one of the program's buttons, by a click or by its accessible Press (as switch
// access and voice control press): a side-bar entry and a page's tab take the keyboard, its ring
// waiting for the next key, whose Return presses the same control again.
std::string pressed_controls() {
    const auto pressed = [](const std::string& what, const std::string& control, const std::string& shown) {
        return step({"focus", label("control_pressed", what), control}) + step({"key", "Return"}) + shown +
               landed("control_pressed", what, control);
    };
    const std::string net_worth_ready = step({"wait", "net_worth_busy", "false"});
    return step({"click", "nav_accounts"}) + kAccountsReady +
           pressed("a side-bar entry clicked", "nav_accounts", kAccountsReady) +
           step({"act", "nav_net_worth", "Press"}) + net_worth_ready +
           pressed("a side-bar entry's accessible press", "nav_net_worth", net_worth_ready) +
           step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
           pressed("a tab clicked", "net_worth_page/management_tab", step({"wait", "net_worth_tab_index", "1"}));
}

// A choice's list in a panel closed by choosing one of its entries: the keyboard back on the
// choice; the panel then escaped.
std::string lists_closed() {
    return step({"click", "nav_accounts"}) + kAccountsReady + tab_and_return("reconcile_button") +
           step({"wait_item", "reconciliation_panel/panel_cancel"}) +
           step({"choose", "reconciliation_panel/account_choice", walk::kAccount}) +
           landed("list_closed", "reconciliation's account clicked", "reconciliation_panel/account_choice") +

           step({"key", "Escape"}) + step({"gone", "reconciliation_panel/panel_cancel"}) + kAccountsReady;
}

// Each closing of the every-state walk: its own button pressed from the keyboard (or its key),
// back on its opener; a form opened again by Return on its opener, in its first field, then
// escaped, back on its opener.
std::string closed_and_opened_again(const walk::Closing& closing) {
    const std::string control = clicked_control(closing.press);
    const std::string ended = closing.closed + closing.kept;
    std::string steps =
        control.empty() ? closing.press + ended + landed(ended_by("escaped"), closing.what, closing.opener)
                        : tab_and_return(control) + ended + landed(ended_by("cancelled"), closing.what, closing.opener);
    const std::string form = form_opened_as(closing.what);
    if (!is_form(form)) return steps;
    return steps + tab_and_return(closing.opener) + step({"first_field", label(opened_from(closing.opener), form)}) +
           step({"key", "Escape"}) + closing.closed + landed(ended_by("escaped"), form, closing.opener);
}

// A statement imported from the keyboard: Return on "Importer" greys it and, while the rows are
// stored, "Choisir un fichier", the page's own control for it. No rule names a control then: the
// keyboard rests on none until the import is done, when the page's own control takes it (the
// stranded order's `key_fallback`, awaited where the import outlasts the keeper's last look),
// ringed, in view above the history.
std::string stranded_by_an_import() {
    const std::string file = std::string("csv_chooser/listing/*@name=") + kStatement;
    return step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_3"}) + step({"click", "settings_tab_3"}) +
           step({"wait_item", "choose_button"}) + step({"wait", "import_busy", "false"}) +
           tab_and_return("choose_button") + step({"wait", "csv_chooser_open", "true"}) + step({"wait_item", file}) +
           step({"click", file}) + step({"click", "csv_chooser/open_button/open_action"}) +
           step({"wait", "csv_chooser_open", "false"}) + step({"wait", "import_file_name", kStatement}) +
           step({"choose", "account_choice/box", "#0"}) + tab_and_return("analyze_button") +
           step({"wait", "import_preview_state", "true"}) + step({"wait", "import_busy", "false"}) +
           step({"tab_to", "import_button"}) + step({"key", "Return"}) + step({"wait", "import_history", "1"}) +
           step({"wait", "import_busy", "false"}) + landed("stranded", "a statement imported", "choose_button");
}

// The stored transaction's copy, by Return on its "Dupliquer": the copy in its first field;
// then the stored transaction opened again, as the walk left it.
std::string copied(const std::string& state) {
    if (state != "stored transaction") return {};
    const std::string row = "*@line_cells[1]=" + walk::kLabel;
    return tab_and_return("editor_panel/duplicate_button") + step({"wait", "editor_transaction_id", ""}) +
           step({"first_field", label("opened_by_copy", "stored transaction")}) +
           step({"click", "editor_panel/close_button"}) + step({"wait", "editor_mode", "0"}) + step({"click", row}) +
           step({"wait", "editor_mode", "1"}) + kTransactionsReady;
}

class LandingWalkTest : public walk::WalkTest, public ::testing::WithParamInterface<Screen> {
protected:
    std::vector<std::string> environment() {
        std::vector<std::string> entries = scale_environment(GetParam().scale);
        entries.push_back(walk::exports_folder(root()));
        // Dated today, after the household's confirmed statements.
        std::ofstream(root() / "exports" / kStatement, std::ios::binary) << "Date;Libellé;Montant\n"
                                                                         << walk::today_typed() << ";Kiosque;-3,50\n";
        return entries;
    }
};

TEST_P(LandingWalkTest, TheKeyboardLandsOnEachMomentsPlaceInView) {
    const Screen& screen = GetParam();
    name_shots(std::string("landing-") + screen.language + "-" + screen.name + "-");
    const std::string size = step({"resize", std::to_string(screen.width), std::to_string(screen.height)});
    // The household is made in a window as large as the screen allows at the least scale.
    const std::string made =
        size + step({"language", screen.language}) + walk::household_first_user_steps() +
        dashboard_at_its_top("page_shown_without_press", "the first user added") + step({"shot", shot("first-user")}) +
        step({"language", "fr"}) + step({"resize", "1280", "800"}) + walk::household_after_first_user() + size +
        walk::every_state(screen.language, copied, closed_and_opened_again) + table_drivers(screen.language) +
        pressed_controls() + lists_closed() + written_ways() + step({"shot", shot("rule-archived")}) +
        given_table_drivers(screen.language) + stranded_by_an_import() + step({"quit"});
    std::vector<ReportLine> lines = run_script(made, environment());
    EXPECT_EQ(script_end(lines), "script-done");

    // The file started again, the window as the user left it; then each page pressed.
    std::ofstream(folder_ / "appearance.theme")
        << "blue\nwindow-size=" << screen.width << "x" << screen.height << "\nwindow-maximized=false\n";
    ASSERT_TRUE(app_state::set_language(folder_ / "app-state.json", screen.language).has_value());
    std::string started = dashboard_at_its_top("start", "a plain start") + step({"shot", shot("start")});
    for (const std::string& entry : side_bar_entries()) {
        started += tab_and_return(entry) + page_shown(entry) + landed("page_shown_by_press", entry, entry);
    }
    // Each card's link on the Dashboard, by Return: its page's entry takes the keyboard.
    for (const auto& [card, page] : card_links()) {
        const std::string entry = "nav_" + page;
        started += tab_and_return("nav_dashboard") + page_shown("nav_dashboard") +
                   step({"wait", "dashboard_busy", "false"}) + tab_and_return(card + "/list_card_action") +
                   page_shown(entry) + landed("page_shown_by_press", card + "'s link", entry) +
                   step({"shot", shot(card + "-link")});
    }
    const std::vector<ReportLine> again = run_script(started + step({"quit"}), environment());
    EXPECT_EQ(script_end(again), "script-done");
    lines.insert(lines.end(), again.begin(), again.end());

    const std::string faults = faults_of(lines, {"astray", "unringed", "unseen", "unfocused"});
    EXPECT_TRUE(faults.empty()) << faults;
    std::set<std::string> judged = labels_of(lines, "keyboard_on");
    judged.merge(labels_of(lines, "first_field"));
    // Every moment was raised and judged somewhere.
    for (const std::string& event : landing_events()) {
        if (events_without_a_driver().contains(event)) continue;
        EXPECT_TRUE(std::ranges::any_of(judged, [&](const std::string& at) { return at.starts_with(event + " — "); }))
            << event << " has no driver";
    }
    // Each moment judged had its keyboard placed by the walk of the event its step names, or of
    // the event listed for that moment; each moment listed was judged.
    const std::string misplaced = misplaced_moments(lines);
    EXPECT_TRUE(misplaced.empty()) << misplaced;
    const std::set<std::string> walked = labels_of(lines, "walked");
    for (const auto& [moment, accepted] : walked_otherwise()) {
        EXPECT_TRUE(walked.contains(moment)) << moment << " is listed as walked otherwise but was not judged";
    }
    // Every form of the program's list was opened by a key and judged in its first field.
    for (const std::string& form : walk::form_states()) {
        EXPECT_TRUE(judged.contains(label("opened_from_row", form)) || judged.contains(label("opened_by_new", form)))
            << form << " was not opened again";
    }
    // An arrow on a row left the keyboard on the same control of a row of its list.
    const std::map<std::string, ShownTable> tables = walked_tables();
    for (const ReportLine& line : lines) {
        if (line.fields.size() < 3 || line.fields[0] != "focus" || !line.fields[1].starts_with("arrow_on_row — ")) {
            continue;
        }
        const std::string table = line.fields[1].substr(std::string("arrow_on_row — ").size());
        const std::string row = tables.at(table.substr(0, table.rfind(' '))).row;
        const std::string control = "/" + row.substr(row.rfind('/') + 1);
        const std::string& at = line.fields[2];
        EXPECT_TRUE(at.ends_with(control) || at.find(control + "/") != std::string::npos)
            << line.fields[1] << ": the keyboard is on " << at << ", not on a row's " << control.substr(1);
    }
    // Every page of the side bar was pressed, and every card's link.
    for (const std::string& entry : side_bar_entries()) {
        EXPECT_TRUE(judged.contains(label("page_shown_by_press", entry))) << entry << " was not pressed";
    }
    for (const auto& [card, page] : card_links()) {
        EXPECT_TRUE(judged.contains(label("page_shown_by_press", card + "'s link"))) << card << " was not pressed";
    }
    // The Dashboard shown without a press stood at its top: its title 24 px below the window's.
    int tops = 0;
    for (const ReportLine& line : lines) {
        if (line.fields.size() == 6 && line.fields[0] == "geometry" && line.fields[1] == "dashboard_header") {
            ++tops;
            EXPECT_EQ(line.fields[3], "24") << "the Dashboard's view is scrolled from its top";
        }
    }
    EXPECT_EQ(tops, 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, LandingWalkTest, ::testing::ValuesIn(walk::five_languages_on_the_least_screen()),
                         language_and_screen);

class LandingJudgeTest : public walk::WalkTest {};

// The walk's judge, on the program's own screens: a moment whose keyboard the walk of another
// event placed (a press's walk claimed for the keyboard an editor's opening put in its field),
// and an editor's end named as a reload of its list, are judged failing; the same moments named
// by their own events pass.
TEST_F(LandingJudgeTest, AMomentNamedByAnotherEventsWalkFails) {
    const std::string opened = step({"wait", "account_editor_mode", "true"}) + kAccountsReady;
    const std::string escaped =
        step({"key", "Escape"}) + step({"wait", "account_editor_mode", "false"}) + kAccountsReady;
    const std::string wrong_scene = label("control_pressed", "the new account's button clicked");
    const std::string wrong_reload = label("list_reloaded", "the account editor escaped");
    const std::string script =
        walk::household_first_user_steps() + step({"click", "nav_accounts"}) + kAccountsReady +
        // The click's press gave "+ New" the keyboard, then the editor's opening gave it its name.
        step({"click", "new_account_button"}) + opened + step({"keyboard_on", wrong_scene, "editor_panel/name_field"}) +
        // Its escape gave it back to "+ New": no list was reloaded.
        escaped + step({"keyboard_on", wrong_reload, "new_account_button"}) +
        // The same moments, named by their own events.
        step({"key", "Return"}) + opened + step({"first_field", label("opened_by_new", "account editor")}) + escaped +
        landed(ended_by("escaped"), "account editor", "new_account_button") + step({"quit"});
    const std::vector<ReportLine> lines = run_script(script);
    ASSERT_EQ(script_end(lines), "script-done");
    const std::string misplaced = misplaced_moments(lines);
    std::set<std::string> misjudged;
    for (std::size_t at = 0; at < misplaced.size();) {
        const std::size_t end = misplaced.find('\n', at);
        const std::string fault = misplaced.substr(at, end - at);
        misjudged.insert(fault.substr(0, fault.find(": ")));
        at = end + 1;
    }
    EXPECT_EQ(misjudged, (std::set<std::string>{wrong_scene, wrong_reload})) << misplaced;
}

// Every event of the table has a driver here, or says why not; each way out is an event.
TEST(LandingWalk, EveryEventHasADriver) {
    const std::vector<std::string> events = landing_events();
    for (const std::string& way : ways_out()) {
        EXPECT_TRUE(std::ranges::find(events, ended_by(way)) != events.end()) << way << " ends no event";
    }
    for (const auto& [event, why] : events_without_a_driver()) {
        EXPECT_TRUE(std::ranges::find(events, event) != events.end()) << event << " is no event of the table";
    }
    for (const auto& [moment, accepted] : walked_otherwise()) {
        for (const std::string& event : accepted) {
            EXPECT_TRUE(event.empty() || std::ranges::find(events, event) != events.end())
                << moment << ": " << event << " is no event of the table";
        }
    }
}

// Every table of the window is walked here or by the walk of every list, which gives it rows
// this household has not.
TEST(LandingWalk, EveryTableIsWalked) {
    const auto shown = walked_tables();
    for (const table_lists::Table& table : table_lists::kTables) {
        const std::string name(table.name);
        EXPECT_NE(shown.contains(name), tables_left_to_the_list_walk().contains(name))
            << name << " is walked by neither walk, or by both";
    }
}

}  // namespace
}  // namespace quillmoor::app
