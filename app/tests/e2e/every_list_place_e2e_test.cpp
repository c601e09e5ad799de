// Every table of the program longer than its view keeps its place when its rows change: a list
// filled past its view on the program's own screens, from a new data file, then acted on below
// its first screenful, by the keyboard and by the mouse after wheel turns. After each act the
// list stands at the same scroll position, the row above the one acted on where it stood, and
// the keyboard on the row acted on (after a deletion the next row); Tab then goes down the list
// in the order of its rows from the row that holds the keyboard, once the wheel has scrolled
// that row out of view. On a row's button Down and Up walk to the same button of the next and
// the previous row, and the other arrows and the page keys keep the keyboard there. Where an act lays every line out
// anew (a figure saved too wide for one row puts every line on two), the rows above grow with it and it is the row
// acted on that stands where the user read it. Five languages, at 1280 × 720 and at display scale 1.5.
//
// The walks are named by the window's lists of table_lists.hpp: a table without a walk, or a
// reason it has none yet, fails `EveryTableHasAWalk`.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"
#include "e2e/form_openers.hpp"
#include "e2e/row_keys.hpp"
#include "ui_bridge/table_lists.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using walk::Screen;

std::string numbered(const char* word, int n) {
    char text[48];
    std::snprintf(text, sizeof text, "%s %02d", word, n);
    return text;
}

// Tab pressed from where the keyboard is until it reaches `path(to)`, a row at a time, the
// list following it: a view makes only the rows near the part it shows, two or three at
// display scale 1.5.
std::string tabbed(const std::function<std::string(int)>& path, int from, int to) {
    std::string steps;
    for (int at = from + 1; at <= to; ++at) steps += step({"tab_to", path(at)});
    return steps;
}

// One table's walk: how the user fills it past its view, then the acts below its first
// screenful. Each act's judges are the same: the row above the one acted on stands where it
// stood (and the view that scrolls the rows, where it has one, at the same place), the
// keyboard where the act leaves it, and what was under the pointer still there.
struct ListWalk {
    // Made in French at a large window, before the language and the screen are set.
    std::string fill;
    // The page showing the list, with its rows loaded (shown anew after another page: from its
    // top).
    std::string shown;
    // The item that scrolls the rows (its contentY is the list's place), or "" where the rows
    // are scrolled by a view without a name of its own.
    std::string view;
    // The view that scrolls the page around the list, where the page scrolls: a click on a row
    // leaves it where it was. "" for a list whose page holds still.
    std::string page;
    // What the wheel turns over where that is not the view (a view the toolkit makes for its
    // own), "" for the view.
    std::string wheeled_over;
    // The row of item n, and its control that the keyboard acts from.
    std::function<std::string(int)> row;
    std::function<std::string(int)> control;
    // An act by the keyboard on row n, from its control holding the keyboard, and the control
    // that must hold the keyboard once the window has answered.
    std::function<std::string(int)> keyboard_act;
    std::function<std::string(int)> keyboard_lands;
    // The row the keyboard acts on, below the first screenful.
    int keyboard_row;
    // An act by the mouse on row n's `clicked` item, once the wheel brought it into view, and
    // what stands under the pointer once the window has answered (reported, for the picture).
    std::function<std::string(int)> clicked;
    std::function<std::string(int)> mouse_act;
    std::function<std::string(int)> under_pointer;
    int mouse_row;
    // How many rows past row m the wheel turns the list before Tab is pressed, and where Tab
    // must take the keyboard from the control the mouse act left it on.
    int wheeled_on;
    std::function<std::string(int)> tab_lands;
    // Where the keyboard's act puts every line of the table on two rows and the mouse's, on the
    // same row, puts them back on one (a figure saved wider than the table holds on one row at
    // its least, then narrow again), the list that lays them out (its `rows_a_line`): every row
    // above the one acted on grows or shrinks, and the view scrolls by as much. The row acted on
    // then stands where the user read it: its top where it stood, or, where the line grown on
    // two rows would end below the view, its foot at the view's foot (the least move that
    // shows its figures). "" where the lines keep their rows, and the rows above stand still.
    std::string relaid_list = {};
    // Where the list sorts its rows by a field the user edits, a row below the first screenful
    // saved to another place, once the Tab after the wheel has left the keyboard on the control
    // of row `from`: the keyboard goes on by Tab to row `row`'s control, gives the row the value
    // that sorts it further down and saves it by Return, then, from its new place, the value
    // that sorts it to the top. Each time the keyboard must be on that row's own control where
    // it arrived, in view, and the data file hold the value last saved. Unset for a list whose
    // order no edit changes (`orders_no_edit_changes`, with why).
    struct SortedAway {
        int from;
        int row;
        std::string further_down;
        std::string to_the_top;
        // The keys that give the row, its control holding the keyboard, `value` and save it by
        // Return, then wait until the window has answered.
        std::function<std::string(const std::string& value)> saved;
        // The row's own control once it holds `value`.
        std::function<std::string(const std::string& value)> lands;
        // What the data file holds of the row acted on, read by one query, and what it must read
        // once the row is saved to the top.
        std::string stored;
        std::string stored_at_the_top;
    };
    std::optional<SortedAway> sorted_away = {};
};

// Scheduled payments: forty monthly rules "Règle 01" to "Règle 40", rule n starting n days from
// today, which the table lists by their start: a row is named by its place (`rule_row_<n>`, n
// from 1), which a save that keeps the start and a switch keep.
ListWalk rules_walk() {
    constexpr int kRules = 40;
    const std::string ready = step({"wait", "recurring_busy", "false"});
    const std::string fill = walk::numbered_rules_steps(kRules);
    const auto row = [](int n) { return "rules_list/rule_row_" + std::to_string(n - 1); };
    return ListWalk{
        .fill = fill,
        .shown = step({"click", "nav_scheduled_payments"}) + ready + step({"wait_item", "rules_list"}),
        .view = "rules_list",
        .page = "list_tab_content",
        .wheeled_over = "",
        .row = row,
        .control = [row](int n) { return row(n) + "/edit_action"; },
        // Its amount changed and saved by Return.
        .keyboard_act =
            [ready](int) {
                return step({"key", "Return"}) + step({"wait", "rule_editor_mode", "true"}) +
                       step({"wait_item", "rule_editor/editor_amount"}) +
                       step({"type", "rule_editor/editor_amount", "25"}) + step({"key", "Return"}) +
                       step({"wait", "rule_editor_mode", "false"}) + ready;
            },
        // The line at row n's place is the rule saved (the only one at 25), its ✎ holding the
        // keyboard: not the first row's, hidden under the titles.
        .keyboard_lands =
            [](int n) { return "rules_list/*@line_cells[3]*=25/rule_row_" + std::to_string(n - 1) + "/edit_action"; },
        .keyboard_row = 30,
        // Its state badge clicked: the rule switched off, and the pointer, which has not moved,
        // still over that rule's badge (the only one off), not another rule's.
        .clicked = [row](int n) { return row(n) + "/status_badge_touch"; },
        .mouse_act =
            [row, ready](int n) {
                return ready + step({"wait_item", row(n), "status_badge_success", "false"}) +
                       step({"wait_item", row(n) + "@status_badge_success=false/status_badge/*@hovered=true"});
            },
        .under_pointer = [row](int n) { return row(n) + "@status_badge_success=false/status_badge_touch"; },
        .mouse_row = 31,
        // From the badge clicked to the same row's "Editar".
        .wheeled_on = 3,
        .tab_lands = [row](int n) { return row(n) + "/edit_action"; },
        // The rules are listed by their start: rule 33 starting in two months goes last, then,
        // starting today, first (a start moved never lies in the past).
        .sorted_away =
            ListWalk::SortedAway{
                .from = 31,
                .row = 33,
                .further_down = walk::typed(*platform::local_today().add_days(60)),
                .to_the_top = walk::today_typed(),
                .saved =
                    [ready](const std::string& start) {
                        return step({"key", "Return"}) + step({"wait", "rule_editor_mode", "true"}) +
                               step({"wait_item", "rule_editor/editor_start/line_edit"}) +
                               step({"type", "rule_editor/editor_start/line_edit", start}) + step({"key", "Return"}) +
                               step({"wait", "rule_editor_mode", "false"}) + ready;
                    },
                .lands =
                    [](const std::string&) {
                        return "rules_list/*@line_cells[0]=" + numbered("Règle", 33) + "/edit_action";
                    },
                .stored = "SELECT start_date FROM recurring_rules WHERE label = '" + numbered("Règle", 33) + "'",
                .stored_at_the_top = platform::local_today().to_iso(),
            },
    };
}

// Users: forty users "Utilisateur 01" to "Utilisateur 40" after the first one, each with
// only its "Supprimer": the acts are deletions, after which the next user stands in the row's
// place and takes the keyboard. A row is named by its user.
ListWalk users_walk() {
    constexpr int kUsers = 40;
    const std::string ready = step({"wait", "persons_busy", "false"});
    const std::string list = "users_section/users_list";
    std::string fill = step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_1"}) +
                       step({"click", "settings_tab_1"}) + step({"wait_item", list}) + ready;
    for (int n = 1; n <= kUsers; ++n) {
        fill += step({"click", list + "/add_button"}) + step({"wait", "add_person_form_open", "true"}) +
                step({"type", "add_user_form/name_field", numbered("Utilisateur", n)}) +
                step({"click", "add_user_form/confirm_button"}) + step({"wait", "add_person_form_open", "false"}) +
                step({"wait", "persons", std::to_string(n + 1)}) + ready;
    }
    const auto row = [list](int n) { return list + "/*@person_name=" + numbered("Utilisateur", n); };
    const auto control = [row](int n) { return row(n) + "/delete_button"; };
    const auto deleted = [row, ready](int n) { return step({"gone", row(n)}) + ready; };
    return ListWalk{
        .fill = fill,
        .shown = step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_1"}) +
                 step({"click", "settings_tab_1"}) + step({"wait_item", list}) + ready,
        .view = "",
        .page = "",
        .wheeled_over = list,
        .row = row,
        .control = control,
        // Deleted: Return asks, Tab goes from Cancel to the answer that deletes, Return.
        .keyboard_act =
            [deleted](int n) {
                return step({"key", "Return"}) + step({"wait_item", "delete_user_dialog/cancel_button"}) +
                       step({"tab_to", "delete_user_dialog/confirm_button"}) + step({"key", "Return"}) + deleted(n);
            },
        .keyboard_lands = [control](int n) { return control(n + 1); },
        .keyboard_row = 20,
        .clicked = control,
        .mouse_act =
            [deleted](int n) {
                return step({"wait_item", "delete_user_dialog/confirm_button"}) +
                       step({"click", "delete_user_dialog/confirm_button"}) + deleted(n);
            },
        .under_pointer = [control](int n) { return control(n + 1); },
        .mouse_row = 22,
        // Wheeled on until the row holding the keyboard is out of view; Tab goes on from the
        // next user's "Supprimer" to the one after.
        .wheeled_on = 12,
        .tab_lands = [control](int n) { return control(n + 2); },
    };
}

// Coming payments: twenty yearly rules "Règle 01" to "Règle 20", each due once on a day of the
// last three weeks, oldest first: the list holds their due payments only, each with its ✓. A
// row is named by its rule; a posted payment leaves the list, the next one takes its place and
// the keyboard, so overdue payments are posted one after the other.
ListWalk payments_walk() {
    constexpr int kRules = 20;
    const std::string ready = step({"wait", "recurring_busy", "false"}) + step({"wait", "forecast_busy", "false"});
    const std::string post_open = controllers::recurring_controller::RecurringView::post_dialog_open_property;
    std::string fill = step({"click", "nav_scheduled_payments"}) + ready;
    for (int n = 1; n <= kRules; ++n) {
        fill += step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
                step({"type", "rule_editor/editor_label", numbered("Règle", n)}) +
                step({"type", "rule_editor/editor_amount", "10"}) +
                step({"choose", "rule_editor/editor_frequency", "Annuelle"}) +
                step({"type", "rule_editor/editor_start/line_edit",
                      walk::typed(*platform::local_today().add_days(n - kRules - 1))}) +
                step({"click", "rule_editor/editor_save"}) + step({"wait", "rule_editor_mode", "false"}) +
                step({"wait", "recurring_rules", std::to_string(n)}) + ready;
    }
    const auto row = [](int n) { return "payments_list/*@cells[1]=" + numbered("Règle", n); };
    const auto control = [row](int n) { return row(n) + "/post_action"; };
    const auto posted = [row, ready, post_open](int n) {
        return step({"wait", post_open, "false"}) + ready + step({"gone", row(n)});
    };
    return ListWalk{
        .fill = fill,
        .shown = step({"click", "nav_scheduled_payments"}) + ready + step({"wait_item", "payments_list"}),
        .view = "payments_list",
        .page = "list_tab_content",
        .wheeled_over = "",
        .row = row,
        .control = control,
        // Posted: Return asks, Tab goes from Cancel to "Comptabiliser", Return.
        .keyboard_act =
            [posted, post_open](int n) {
                return step({"key", "Return"}) + step({"wait", post_open, "true"}) +
                       step({"wait", "post_dialog_busy", "false"}) + step({"tab_to", "post_dialog/confirm_button"}) +
                       step({"key", "Return"}) + posted(n);
            },
        .keyboard_lands = [control](int n) { return control(n + 1); },
        .keyboard_row = 10,
        .clicked = control,
        .mouse_act =
            [posted, post_open](int n) {
                return step({"wait", post_open, "true"}) + step({"wait", "post_dialog_busy", "false"}) +
                       step({"click", "post_dialog/confirm_button"}) + posted(n);
            },
        .under_pointer = [control](int n) { return control(n + 1); },
        .mouse_row = 12,
        // Wheeled on until the row holding the keyboard is out of view; Tab goes on from the
        // next payment's ✓ to the one after.
        .wheeled_on = 6,
        .tab_lands = [control](int n) { return control(n + 2); },
    };
}

// An asset's valuations in its editor: "Voilier" valued on the first of each month of 2024 and
// 2025, newest first, its values from 176 (the newest) to 199 (the first). Its rows hold no
// control, and Tab goes past them: the user drags them down to the oldest, then records a
// value, by Return in the value field and by a click on "Ajouter une valorisation", each newer
// than them all, which comes above the rows the user reads. A row is named by its value, which
// every language writes with its digits whole.
ListWalk valuations_walk() {
    constexpr int kValuations = 24;
    // The list shows six rows of 42 px.
    constexpr int kValuationsInView = 6;
    constexpr int kValuationHeight = 42;
    const std::string ready = step({"wait", "net_worth_busy", "false"});
    const std::string editor = "net_worth_editor/";
    const auto first_of_month = [](int i) {
        char text[16];
        std::snprintf(text, sizeof text, "01/%02d/%d", (i - 1) % 12 + 1, 2024 + (i - 1) / 12);
        return std::string(text);
    };
    const std::string opened = step({"click", "net_worth_management/*@cells[0]=Voilier/edit_action"}) +
                               step({"wait", "net_worth_editor_mode", "2"}) + ready;
    std::string fill =
        forms::net_worth_management() + ready + step({"click", "net_worth_page/add_asset"}) +
        step({"wait", "net_worth_editor_mode", "1"}) + step({"type", editor + "asset_name_field", "Voilier"}) +
        step({"type", editor + "asset_valuation_date_field", first_of_month(1)}) +
        step({"type", editor + "asset_value_field", "199"}) + step({"click", editor + "asset_owner_0"}) +
        step({"wait_item", editor + "asset_owner_0", "checked", "true"}) + step({"click", editor + "editor_action"}) +
        step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_assets", "1"}) + ready + opened;
    for (int i = 2; i <= kValuations; ++i) {
        fill += step({"type", editor + "valuation_date_field", first_of_month(i)}) +
                step({"type", editor + "valuation_value_field", std::to_string(200 - i)}) +
                step({"click", editor + "editor_action"}) + step({"wait", "asset_valuations", std::to_string(i)}) +
                ready;
    }
    // Row n from the top, newest first.
    const auto row = [](int n) {
        return "net_worth_editor/valuation_list/value@text*=" + std::to_string(200 - (kValuations + 1 - n));
    };
    const std::string date_field = editor + "valuation_date_field";
    const auto recorded = [ready](int count) {
        return step({"wait", "asset_valuations", std::to_string(count)}) + ready;
    };
    // The editor's body scrolled down to the valuations' titles first, where it is shorter
    // than its form, then the valuations dragged by their scroll bar to the last: the wheel's
    // flick runs so short a list past where it was aimed.
    const std::string scrolled_down = step({"show_top", editor + "valuation_history"}) +
                                      step({"scroll", editor + "valuation_list",
                                            std::to_string((kValuations - kValuationsInView) * kValuationHeight)});
    return ListWalk{
        .fill = fill,
        // The editor opened from the asset's row, its valuations scrolled down to the last, and
        // the keyboard moved on from the date field, which Tab then comes round to.
        .shown = forms::net_worth_management() + ready + opened +
                 step({"wait", "asset_valuations", std::to_string(kValuations)}) + scrolled_down + step({"key", "Tab"}),
        .view = editor + "valuation_list",
        .page = "",
        .wheeled_over = "",
        .row = row,
        .control = [date_field](int) { return date_field; },
        // Today's value typed over the date and in the value field, recorded by Return.
        .keyboard_act =
            [recorded](int) {
                return step({"select_all"}) + step({"type_here", walk::today_typed()}) + step({"key", "Tab"}) +
                       step({"type_here", "150"}) + step({"key", "Return"}) + recorded(kValuations + 1);
            },
        .keyboard_lands = [editor](int) { return editor + "valuation_value_field"; },
        .keyboard_row = kValuations,
        // Yesterday's value typed and recorded by a click.
        .clicked = [date_field](int) { return date_field; },
        .mouse_act =
            [editor, date_field, recorded](int) {
                return step({"type", date_field, walk::typed(*platform::local_today().add_days(-1))}) +
                       step({"type", editor + "valuation_value_field", "160"}) +
                       step({"click", editor + "editor_action"}) + recorded(kValuations + 2);
            },
        .under_pointer = [editor](int) { return editor + "editor_action"; },
        .mouse_row = kValuations - 6,
        .wheeled_on = 6,
        .tab_lands = [editor](int) { return editor + "editor_action"; },
    };
}

// Accounts: "Compte 01" to "Compte 39" after "Courant", in a table built whole that the page
// scrolls (its `body`). A row is the line of its account, on one row or two. An account's
// opening balance changed and saved is the act, by Return from its "Modifier" and by a click on
// the row and on "Enregistrer", each typed balance (`by_keys`, `by_mouse`) as wide as before
// here (a wider one puts every line on two rows: accounts_relaid_walk); the keyboard comes back
// to the row's "Modifier", whose history button is the next Tab stop.
ListWalk accounts_walk(const std::string& by_keys = "5", const std::string& by_mouse = "7") {
    constexpr int kAccounts = 39;
    const std::string ready = step({"wait", "accounts_busy", "false"});
    std::string fill = step({"click", "nav_accounts"}) + ready;
    for (int n = 1; n <= kAccounts; ++n) {
        fill += step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
                step({"type", "editor_panel/name_field", numbered("Compte", n)}) +
                step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
                step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
                step({"wait", "accounts", std::to_string(n + 1)}) + ready;
    }
    // The account's line, on one row or two.
    const auto row = [](int n) { return "accounts_table/*@line_cells[0]=" + numbered("Compte", n); };
    const auto edit = [row](int n) { return row(n) + "/edit_action"; };
    const auto opened =
        step({"wait", "account_editor_mode", "true"}) + step({"wait_item", "editor_panel/opening_field"});
    const auto saved = step({"wait", "account_editor_mode", "false"}) + ready;
    return ListWalk{
        .fill = fill,
        .shown = step({"click", "nav_accounts"}) + ready + step({"wait_item", row(1)}),
        .view = "accounts_page/body",
        .page = "",
        .wheeled_over = "",
        .row = row,
        .control = edit,
        .keyboard_act =
            [opened, saved, by_keys](int) {
                return step({"key", "Return"}) + opened + step({"type", "editor_panel/opening_field", by_keys}) +
                       step({"key", "Return"}) + saved;
            },
        .keyboard_lands = edit,
        .keyboard_row = 20,
        .clicked = row,
        .mouse_act =
            [opened, saved, by_mouse](int) {
                return opened + step({"type", "editor_panel/opening_field", by_mouse}) +
                       step({"click", "editor_panel/save_button"}) + saved;
            },
        .under_pointer = row,
        .mouse_row = 22,
        // Wheeled on until the row holding the keyboard is out of view.
        .wheeled_on = 14,
        .tab_lands = [row](int n) { return row(n) + "/history_action"; },
    };
}

// The same accounts, the act putting every line on two rows: row 20's opening balance saved
// from "0,00 €" to "150 000 000,00 €", wider than the table holds on one row at its least at
// display scale 1.5 in every language ("150,00 €" is not in Spanish or Portuguese), by Return
// from its "Modifier", then back to "0,00 €" by a click on the same row and on "Enregistrer",
// which puts the lines back as they were.
ListWalk accounts_relaid_walk() {
    ListWalk walk = accounts_walk("150000000", "0");
    walk.mouse_row = walk.keyboard_row;
    walk.relaid_list = "accounts_table/sideways";
    return walk;
}

// The net-worth page's management tab, its items made through the editor: forty a list, in
// tables built whole that the tab's view scrolls. A row is named by its item.
constexpr int kNetWorthItems = 40;
std::string net_worth_ready() { return step({"wait", "net_worth_busy", "false"}); }

// What records a value typed in the open editor of a net-worth item and waits until it is
// stored: the value, and the press that records it (Return in the field, or a click on the
// editor's button).
using Recording = std::function<std::string(const std::string& value, const std::string& press)>;

// A net-worth list's walk: an item opened by Return from its "Modifier" and by a click on its
// row, a value recorded in its editor by Return and by a click (`values`, each as wide as the
// one it follows, so that every line keeps its rows), the editor closed by Escape and by its
// ×; the keyboard comes back to the row's "Modifier", and Tab goes on from there to `next` of
// the clicked row.
ListWalk net_worth_walk(const std::string& fill, const std::string& word, const Recording& record,
                        const std::pair<std::string, std::string>& values,
                        const std::function<std::string(int)>& next) {
    const auto row = [word](int n) { return "net_worth_management/*@cells[0]=" + numbered(word.c_str(), n); };
    const auto edit = [row](int n) { return row(n) + "/edit_action"; };
    const std::string closed = step({"wait", "net_worth_editor_mode", "0"}) + net_worth_ready();
    const std::string by_key = step({"key", "Return"});
    const std::string by_click = step({"click", "net_worth_editor/editor_action"});
    return ListWalk{
        .fill = fill,
        .shown = forms::net_worth_management() + net_worth_ready() + step({"wait_item", row(1)}),
        .view = "net_worth_page/net_worth_body",
        .page = "",
        .wheeled_over = "",
        .row = row,
        .control = edit,
        .keyboard_act =
            [record, closed, by_key, values](int) {
                return step({"key", "Return"}) + record(values.first, by_key) + step({"key", "Escape"}) + closed;
            },
        .keyboard_lands = edit,
        .keyboard_row = 20,
        .clicked = row,
        .mouse_act =
            [record, closed, by_click, values](int) {
                return record(values.second, by_click) + step({"click", "net_worth_editor/close_editor"}) + closed;
            },
        .under_pointer = row,
        .mouse_row = 22,
        // Wheeled on until the row holding the keyboard is out of view.
        .wheeled_on = 14,
        .tab_lands = next,
    };
}

// Assets "Actif 01" to "Actif 40", each valued 1 000 on 1 January 2024; a value recorded today
// is the act.
ListWalk assets_walk() {
    std::string fill = forms::net_worth_management() + net_worth_ready();
    for (int n = 1; n <= kNetWorthItems; ++n) {
        fill += step({"click", "net_worth_page/add_asset"}) + step({"wait", "net_worth_editor_mode", "1"}) +
                step({"type", "net_worth_editor/asset_name_field", numbered("Actif", n)}) +
                step({"type", "net_worth_editor/asset_valuation_date_field", "01/01/2024"}) +
                step({"type", "net_worth_editor/asset_value_field", "1000"}) +
                step({"click", "net_worth_editor/asset_owner_0"}) +
                step({"wait_item", "net_worth_editor/asset_owner_0", "checked", "true"}) +
                step({"click", "net_worth_editor/editor_action"}) + step({"wait", "net_worth_editor_mode", "0"}) +
                step({"wait", "net_worth_assets", std::to_string(n)}) + net_worth_ready();
    }
    const Recording record = [](const std::string& value, const std::string& press) {
        return step({"wait", "net_worth_editor_mode", "2"}) + step({"wait", "asset_valuations", "1"}) +
               step({"type", "net_worth_editor/valuation_value_field", value}) + press +
               step({"wait", "asset_valuations", "2"}) + net_worth_ready();
    };
    return net_worth_walk(fill, "Actif", record, {"1100", "1200"}, [](int n) {
        return "net_worth_management/*@cells[0]=" + numbered("Actif", n) + "/history_action";
    });
}

// Car loans "Passif 01" to "Passif 40" of 12 000; their outstanding principal recorded is the
// act. A liability's row has its "Modifier" alone: Tab goes on to the next row's.
ListWalk liabilities_walk() {
    std::string fill = forms::net_worth_management() + net_worth_ready();
    for (int n = 1; n <= kNetWorthItems; ++n) {
        fill += step({"click", "net_worth_page/add_liability"}) + step({"wait", "net_worth_editor_mode", "3"}) +
                step({"choose", "net_worth_editor/liability_kind_row/field", "#1"}) +
                step({"wait", "liability_form_kind_index", "1"}) +
                step({"type", "net_worth_editor/liability_name_row/field", numbered("Passif", n)}) +
                step({"type", "net_worth_editor/initial_amount_row/field", "12000"}) +
                step({"click", "net_worth_editor/liability_owner_0"}) +
                step({"wait_item", "net_worth_editor/liability_owner_0", "checked", "true"}) +
                step({"click", "net_worth_editor/editor_action"}) + step({"wait", "net_worth_editor_mode", "0"}) +
                step({"wait", "net_worth_liabilities", std::to_string(n)}) + net_worth_ready();
    }
    const Recording record = [](const std::string& value, const std::string& press) {
        return step({"wait", "net_worth_editor_mode", "4"}) +
               step({"wait_item", "net_worth_editor/outstanding_amount_row/field"}) +
               step({"type", "net_worth_editor/outstanding_amount_row/field", value}) +
               step({"wait", "outstanding_principal_amount", value}) + press +
               step({"wait", "outstanding_principal_amount", ""}) + net_worth_ready();
    };
    return net_worth_walk(fill, "Passif", record, {"11000", "10500"}, [](int n) {
        return "net_worth_management/*@cells[0]=" + numbered("Passif", n + 1) + "/edit_action";
    });
}

// The categories' tab of the settings, on the tab of the section shown last.
std::string categories_shown() {
    return step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_2"}) + step({"click", "settings_tab_2"}) +
           step({"wait", "categories_busy", "false"});
}

// Categories: thirty subcategories "Poste 01" to "Poste 30" of a group "À trier", which the list
// shows first in every language, before the hundred default categories named in the window's
// language. The keyboard renames one; the mouse deletes one, after which the next takes the
// keyboard. A row is named by its category (a renamed one still holds its old name).
ListWalk categories_walk() {
    constexpr int kCategories = 30;
    const std::string ready = step({"wait", "categories_busy", "false"});
    const std::string saved = step({"wait", "category_editor_open", "false"}) + ready;
    std::string fill = categories_shown() + step({"wait_item", "list_loader/card"}) +
                       step({"click", "add_category_button"}) + step({"wait", "category_editor_open", "true"}) +
                       step({"type", "editor_loader/name_field", "À trier"}) +
                       step({"click", "editor_loader/save_button"}) + saved;
    for (int n = 1; n <= kCategories; ++n) {
        fill += step({"click", "add_subcategory_button"}) + step({"wait", "category_editor_open", "true"}) +
                step({"choose", "editor_loader/parent_choice/box", "À trier · Dépense"}) +
                step({"type", "editor_loader/name_field", numbered("Poste", n)}) +
                step({"click", "editor_loader/save_button"}) + saved +
                step({"wait_item", "list_loader/*@name=" + numbered("Poste", n)});
    }
    const auto row = [](int n) { return "list_loader/*@name*=" + numbered("Poste", n) + "/category_row"; };
    const auto edit = [row](int n) { return row(n) + "/edit_action"; };
    const auto remove = [row](int n) { return row(n) + "/delete_action"; };
    return ListWalk{
        .fill = fill,
        .shown = categories_shown() + step({"wait_item", "list_loader/card"}),
        .view = "",
        .page = "categories_scroll",
        .wheeled_over = "list_loader/scroller",
        .row = row,
        .control = edit,
        // Renamed: Return opens its editor, the name lengthened, Return saves.
        .keyboard_act =
            [saved](int n) {
                return step({"key", "Return"}) + step({"wait", "category_editor_open", "true"}) +
                       step({"type", "editor_loader/name_field", numbered("Poste", n) + " bis"}) +
                       step({"key", "Return"}) + saved;
            },
        .keyboard_lands = edit,
        .keyboard_row = 14,
        // Deleted: its delete button, then the panel's.
        .clicked = remove,
        .mouse_act =
            [row, ready](int n) {
                return step({"wait", "category_delete_open", "true"}) + step({"click", "delete_loader/delete_button"}) +
                       step({"wait", "category_delete_open", "false"}) + step({"gone", row(n)}) + ready;
            },
        .under_pointer = [remove](int n) { return remove(n + 1); },
        .mouse_row = 16,
        // The next category's delete button holds the keyboard; Tab goes on to the one after.
        .wheeled_on = 12,
        .tab_lands = [edit](int n) { return edit(n + 2); },
        // A group lists its categories by name: "Poste 20" renamed "Poste 99" goes last of
        // "À trier", then, renamed "Poste 00", first.
        .sorted_away =
            ListWalk::SortedAway{
                .from = 18,
                .row = 20,
                .further_down = numbered("Poste", 99),
                .to_the_top = numbered("Poste", 0),
                .saved =
                    [saved](const std::string& name) {
                        return step({"key", "Return"}) + step({"wait", "category_editor_open", "true"}) +
                               step({"type", "editor_loader/name_field", name}) + step({"key", "Return"}) + saved;
                    },
                .lands =
                    [](const std::string& name) { return "list_loader/*@name=" + name + "/category_row/edit_action"; },
                .stored = "SELECT name FROM categories WHERE name IN ('Poste 20', 'Poste 99', 'Poste 00')",
                .stored_at_the_top = numbered("Poste", 0),
            },
    };
}

// The n-th of a series of names told apart by letters, "Motif Aa" to "Motif Bd" (in capitals as
// a rule keeps its text, "MOTIF AA"): a rule keeps only the words of two letters or more, and
// drops digits.
std::string lettered(const char* word, int n, bool capitals = false) {
    return std::string(word) + ' ' + static_cast<char>('A' + (n - 1) / 26) +
           static_cast<char>((capitals ? 'A' : 'a') + (n - 1) % 26);
}

// Automatic rules: thirty rules "Motif Aa" to "Motif Bd", each with only its delete button: the
// acts are deletions, after which the next rule takes the keyboard. A row is named by its text,
// as the rule keeps it ("MOTIF AA").
ListWalk category_rules_walk() {
    constexpr int kRules = 30;
    const std::string ready = step({"wait", "categories_busy", "false"});
    const std::string list = "rules_loader/rules_list";
    const auto row = [list](int n) { return list + "/*@cells[0]=" + lettered("MOTIF", n, true); };
    const std::string shown =
        categories_shown() + step({"click", "tab_rules"}) + step({"wait_item", "rules_loader/card"}) + ready;
    std::string fill = shown + step({"choose", "rules_loader/category_picker", "#1"});
    for (int n = 1; n <= kRules; ++n) {
        fill += step({"type", "rules_loader/pattern_field", lettered("Motif", n)}) +
                step({"click", "rules_loader/add_rule_button"}) + ready +
                step({"wait", "category_rules", std::to_string(n)});
    }
    const auto control = [row](int n) { return row(n) + "/delete_action"; };
    const auto deleted = [row, ready](int n) { return step({"gone", row(n)}) + ready; };
    return ListWalk{
        .fill = fill,
        .shown = shown,
        .view = list,
        .page = "rules_loader/panel_scroll",
        .wheeled_over = "",
        .row = row,
        .control = control,
        .keyboard_act =
            [deleted](int n) {
                return step({"key", "Return"}) + deleted(n);
            },
        .keyboard_lands = [control](int n) { return control(n + 1); },
        .keyboard_row = 12,
        .clicked = control,
        .mouse_act = deleted,
        .under_pointer = [control](int n) { return control(n + 1); },
        .mouse_row = 14,
        .wheeled_on = 10,
        .tab_lands = [control](int n) { return control(n + 2); },
    };
}

// Budget lines: a line for each of the eighteen groups of expenses, 50 a month, which the table
// lists by their names in the window's language: a row is named by its place
// (`budget_row_<n>`, n from 0), which a save keeps and a deletion gives to the next line.
ListWalk budget_lines_walk() {
    constexpr int kGroups = 18;
    const std::string ready = step({"wait", "budgets_busy", "false"});
    const std::string closed = step({"wait", "budget_line_dialog_open", "false"}) + ready;
    const std::string shown = step({"click", "nav_budgets"}) + ready;
    std::string fill = shown;
    for (int n = 1; n <= kGroups; ++n) {
        fill += step({"click", n == 1 ? "budgets_page/empty_state/action" : "budgets_page/add_category_button"}) +
                step({"wait", "budget_line_dialog_open", "true"}) +
                step({"choose", "line_editor/category_choice", "#1"}) +
                step({"type", "line_editor/amount_field", "50"}) + step({"click", "line_editor/save_button"}) + closed +
                step({"wait", "budget_lines", std::to_string(n)});
    }
    const auto row = [](int n) { return "budget_table/budget_row_" + std::to_string(n - 1); };
    const auto edit = [row](int n) { return row(n) + "/edit_action"; };
    const auto remove = [row](int n) { return row(n) + "/delete_action"; };
    return ListWalk{
        .fill = fill,
        .shown = shown + step({"wait_item", "budget_table/lines_view"}),
        .view = "budget_table/lines_view",
        .page = "budgets_page/page_scroll",
        .wheeled_over = "",
        .row = row,
        .control = edit,
        // Its amount changed and saved by Return.
        .keyboard_act =
            [closed](int) {
                return step({"key", "Return"}) + step({"wait", "budget_line_dialog_open", "true"}) +
                       step({"type", "line_editor/amount_field", "75"}) + step({"key", "Return"}) + closed;
            },
        .keyboard_lands = edit,
        .keyboard_row = 8,
        // Deleted: its delete button, then the question's answer; the next line takes its place.
        .clicked = remove,
        .mouse_act =
            [ready](int) {
                return step({"wait_item", "delete_confirmation/confirm_button"}) +
                       step({"click", "delete_confirmation/confirm_button"}) + step({"wait", "budget_lines", "17"}) +
                       ready;
            },
        .under_pointer = remove,
        .mouse_row = 10,
        // Wheeled on until the line holding the keyboard is out of view; Tab goes on to the
        // edit button of the line after it.
        .wheeled_on = 7,
        .tab_lands = [edit](int n) { return edit(n + 1); },
    };
}

// The walks, by the window's list they walk (a second walk of a list after it).
std::map<std::string, std::function<ListWalk()>> walks() {
    return {
        {"accounts", [] { return accounts_walk(); }},
        {"accounts_relaid", accounts_relaid_walk},
        {"asset_valuations", valuations_walk},
        {"budget_lines", budget_lines_walk},
        {"categories_rows", categories_walk},
        {"category_rules", category_rules_walk},
        {"net_worth_assets", assets_walk},
        {"net_worth_liabilities", liabilities_walk},
        {"persons", users_walk},
        {"recurring_upcoming", payments_walk},
        {"recurring_rules", rules_walk},
    };
}

// Tables not walked yet, each with why.
const std::map<std::string, std::string>& not_walked_yet() {
    static const std::map<std::string, std::string> reasons = {
        {"transactions", "walked by transactions_list_place_e2e_test.cpp"},
    };
    return reasons;
}

// The tables without a walk saving a row to another place (`ListWalk::sorted_away`), each with
// why: mostly an order no edit of a row changes.
const std::map<std::string, std::string>& orders_no_edit_changes() {
    static const std::map<std::string, std::string> reasons = {
        {"accounts", "listed in an order fixed as each is made (by its key), which no edit changes"},
        {"asset_valuations", "listed by date; a valuation recorded is never edited"},
        {"budget_lines",
         "not walked yet: a line's amount moves it only in a month that has spending, and the walk's month has none; "
         "the lines then stand in the order of their names in the window's language, their places differing by "
         "language"},
        {"category_rules", "a rule is only deleted, never edited"},
        {"import_history", "an import is never changed"},
        {"net_worth_assets", "listed by name, which a stored asset's editor does not change"},
        {"net_worth_liabilities", "listed by name, which a stored liability's editor does not change"},
        {"persons", "a user is only deleted, never renamed"},
        {"recurring_upcoming", "a due payment is only posted, which takes it off the list"},
        {"transactions", "saved to another place by ARowMovedTest in transactions_list_place_e2e_test.cpp"},
    };
    return reasons;
}

// Tables walked by a test of their own below, whose acts the shared walk cannot express: the
// import history, whose rows hold no control (no Tab or click acts on them) and whose one change,
// a new import, is pressed in the form above it.
const std::map<std::string, std::string>& walked_on_their_own() {
    static const std::map<std::string, std::string> tests = {
        {"import_history", "ImportHistoryPlaceTest"},
    };
    return tests;
}

// Every table of the window has a walk, or says why not yet.
TEST(EveryListPlace, EveryTableHasAWalk) {
    const auto known = walks();
    for (const table_lists::Table& table : table_lists::kTables) {
        const std::string name(table.name);
        const int ways = static_cast<int>(known.contains(name)) + static_cast<int>(not_walked_yet().contains(name)) +
                         static_cast<int>(walked_on_their_own().contains(name));
        EXPECT_TRUE(ways > 0) << name << " has no walk";
        EXPECT_FALSE(ways > 1) << name << " is walked already";
        const bool moved = known.contains(name) && known.at(name)().sorted_away.has_value();
        EXPECT_NE(moved, orders_no_edit_changes().contains(name))
            << name
            << (moved ? " is saved to another place, yet listed as a table no edit reorders"
                      : " has neither a row saved to another place nor a reason it has none");
    }
}

struct WalkedList {
    std::string list;
    Screen screen;
};
void PrintTo(const WalkedList& walked, std::ostream* out) {
    *out << walked.list << ' ' << walked.screen.language << ' ' << walked.screen.name;
}

class EveryListPlaceTest : public EndToEndTest, public ::testing::WithParamInterface<WalkedList> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        data_file_ = make_known_data_file();
    }

    // Each place reported of the item at `path`, "x y width height".
    static std::vector<std::string> geometries(const std::vector<ReportLine>& lines, const std::string& path) {
        std::vector<std::string> found;
        for (const auto& line : lines) {
            if (line.fields.size() == 6 && line.fields[0] == "geometry" && line.fields[1] == path) {
                found.push_back(line.fields[2] + " " + line.fields[3] + " " + line.fields[4] + " " + line.fields[5]);
            }
        }
        return found;
    }

    struct Place {
        int top = 0;
        int height = 0;
    };
    static Place place_of(const std::string& geometry) {
        int x = 0;
        int width = 0;
        Place place;
        std::sscanf(geometry.c_str(), "%d %d %d %d", &x, &place.top, &width, &place.height);
        return place;
    }

    // A walk whose acts may lay every line out anew: at display scale 1.5 the keys' figure
    // leaves every line on two rows and the click's puts them back as they were (on one row,
    // where the language's texts leave the table room for it; at 1280 × 720 the table holds
    // every figure on one row), and the row acted on stood where the user read it each time.
    static void judge_relaid(const std::vector<ReportLine>& lines, const ListWalk& walk, const Screen& screen) {
        const std::string rows = walk.relaid_list + ".rows_a_line";
        const bool least_room = std::string(screen.scale) != "1";
        EXPECT_EQ(reported(lines, rows, 1), least_room ? "2" : "1") << "the keys' figure on a line of its own";
        EXPECT_EQ(reported(lines, rows, 2), reported(lines, rows, 0)) << "the click's figure puts the lines back";
        // The row acted on, clicked and under the pointer is one row: its places before and
        // after the keys, then before and after the click.
        const std::string row = walk.row(walk.keyboard_row);
        ASSERT_EQ(walk.clicked(walk.mouse_row), row);
        ASSERT_EQ(walk.under_pointer(walk.mouse_row), row);
        const std::vector<std::string> view = geometries(lines, walk.view);
        const std::vector<std::string> acted = geometries(lines, row);
        ASSERT_EQ(view.size(), 1U);
        ASSERT_EQ(acted.size(), 4U);
        const Place in = place_of(view[0]);
        const int foot = in.top + in.height;
        const Place read = place_of(acted[0]);
        const Place grown = place_of(acted[1]);
        // Grown, it rises only as far as shows it whole.
        const int expected = grown.height > read.height ? std::min(read.top, foot - grown.height) : read.top;
        EXPECT_NEAR(grown.top, expected, 1)
            << "the row acted on by the keys stood at " << read.top << " and stands at " << grown.top << ", its line "
            << grown.height << " tall in a view ending at " << foot;
        EXPECT_NEAR(place_of(acted[3]).top, place_of(acted[2]).top, 1)
            << "the row clicked moved as its lines went back on one row";
    }
};

TEST_P(EveryListPlaceTest, ActsBelowTheFirstScreenfulKeepTheListWhereItWas) {
    const WalkedList& walked = GetParam();
    const ListWalk walk = walks().at(walked.list)();
    const Screen& screen = walked.screen;
    const int k = walk.keyboard_row;
    const int m = walk.mouse_row;
    const std::string wheeled = !walk.wheeled_over.empty() ? walk.wheeled_over
                                : walk.view.empty()        ? walk.row(k - 1)
                                                           : walk.view;
    const std::string place = walk.view.empty() ? std::string{} : step({"report_item", walk.view, "contentY"});
    const std::string page_place = walk.page.empty() ? std::string{} : step({"report_item", walk.page, "contentY"});
    // Where lines are laid out anew, their rows a line and the view the rows stand in.
    const bool relaid = !walk.relaid_list.empty();
    const std::string rows_a_line = relaid ? step({"report_item", walk.relaid_list, "rows_a_line"}) : std::string{};
    const std::string view_place = relaid ? step({"geometry", walk.view}) : std::string{};
    const std::string acted_place = relaid ? step({"geometry", walk.row(k)}) : std::string{};
    if (relaid) name_shots("list-place-" + walked.list + "-" + screen.language + "-" + screen.name + "-");
    const auto picture = [&](const std::string& name) { return relaid ? step({"shot", shot(name)}) : std::string{}; };
    // The arrows on a row's button walk the list: Down to the same button of the next row, in
    // view, Up back; Left and Right leave it there; the page keys, Home and End (Ctrl too) walk
    // it a view's height of rows and to its ends, each row reached in view and ringed, the next
    // key still moving. Pressed on the first row Tab reaches, to which Tab brings the keyboard
    // back from the list's first row that Home reached. A walk whose control is a field of the
    // list's form (the same for every row) keeps its arrows.
    const bool arrows_walk = walk.control(1) != walk.control(2);
    const std::string row_keys_label = "row keys of " + walked.list;
    std::string arrows;
    if (arrows_walk) {
        arrows = step({"key", "Down"}) + step({"keyboard_on", "Down on a row", walk.control(2)}) + step({"key", "Up"}) +
                 step({"keyboard_on", "Up on a row", walk.control(1)});
        for (const std::string key : {"Right", "Left"}) {
            arrows += step({"key", key}) + step({"keyboard_on", key + " on a row", walk.control(1)});
        }
        arrows += row_keys_steps(row_keys_label) + step({"tab_to", walk.control(1)});
    }
    // A row saved further down and then to the top: the keyboard follows it each time.
    std::string sorted_away;
    if (walk.sorted_away) {
        const ListWalk::SortedAway& away = *walk.sorted_away;
        sorted_away = tabbed(walk.control, away.from, away.row);
        for (const auto& [label, value] :
             {std::pair{"sorted further down", away.further_down}, std::pair{"sorted to the top", away.to_the_top}}) {
            sorted_away += away.saved(value) + step({"keyboard_on", label, away.lands(value)}) +
                           step({"in_view", label, away.lands(value)});
        }
    }
    const std::string script =
        first_user_steps() + first_account_steps() + walk.fill + step({"language", screen.language}) +
        step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
        step({"click", "nav_dashboard"}) + step({"wait", "current_page", "dashboard"}) + walk.shown +
        // By the keyboard: Tab down to row k's control, the act, the list where it was.
        step({"tab_to", walk.control(1)}) + arrows + tabbed(walk.control, 1, k) +
        step({"in_view", "reached", walk.control(k)}) + place + step({"geometry", walk.row(k - 1)}) + rows_a_line +
        view_place + acted_place + picture("read") + walk.keyboard_act(k) +
        step({"keyboard_on", "after the keys", walk.keyboard_lands(k)}) +
        step({"in_view", "after the keys", walk.keyboard_lands(k)}) + place + step({"geometry", walk.row(k - 1)}) +
        rows_a_line + acted_place + picture("on-two-rows") +
        // By the mouse: the wheel turned down to row m, its item clicked, the list where it was
        // once the window has answered.
        step({"wheel_to", "to the clicked row", wheeled, walk.clicked(m)}) + step({"geometry", walk.clicked(m)}) +
        place + page_place + step({"click", walk.clicked(m)}) + walk.mouse_act(m) +
        step({"geometry", walk.under_pointer(m)}) + place + page_place + rows_a_line + picture("on-one-row") +
        // Tab from the row that holds the keyboard once the wheel has scrolled it out of view.
        step({"wheel_to", "wheeled on", wheeled, walk.row(m + walk.wheeled_on)}) +
        // The wheel's flick at its end, as the user's hand is off the wheel.
        step({"geometry", walk.row(m + walk.wheeled_on)}) + step({"key", "Tab"}) +
        step({"keyboard_on", "Tab after the wheel", walk.tab_lands(m)}) +
        step({"in_view", "Tab after the wheel", walk.tab_lands(m)}) + sorted_away;
    const std::vector<ReportLine> lines = run_script(script, scale_environment(screen.scale));

    std::string faults;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if ((kind == "astray" || kind == "unringed" || kind == "unseen") && line.fields.size() >= 3) {
            faults += kind + " " + line.fields[1] + ": " + line.fields.back() + "\n";
        }
    }
    EXPECT_TRUE(faults.empty()) << faults;
    if (arrows_walk) {
        EXPECT_TRUE(labels_of(lines, "keyboard_on").contains("Down on a row")) << "the arrows were not judged";
        EXPECT_EQ(row_keys_faults(lines, row_keys_label), "") << script_end(lines);
    }
    if (walk.sorted_away) {
        EXPECT_TRUE(labels_of(lines, "keyboard_on").contains("sorted to the top")) << "the row was not saved away";
        EXPECT_EQ(stored(walk.sorted_away->stored), std::vector<std::string>{walk.sorted_away->stored_at_the_top});
    }
    if (!walk.view.empty()) {
        const std::string where = walk.view + ".contentY";
        EXPECT_NE(reported(lines, where, 0), "0") << "row " << k << " lies below the first screenful";
        if (!relaid) {
            EXPECT_EQ(reported(lines, where, 1), reported(lines, where, 0)) << "the list moved after the keys";
            EXPECT_EQ(reported(lines, where, 3), reported(lines, where, 2)) << "the list moved after the click";
        }
    }
    if (!walk.page.empty()) {
        const std::string where = walk.page + ".contentY";
        EXPECT_EQ(reported(lines, where, 1), reported(lines, where, 0)) << "the page moved after the click";
    }
    if (relaid) {
        judge_relaid(lines, walk, screen);
        return;
    }
    const std::vector<std::string> above = geometries(lines, walk.row(k - 1));
    ASSERT_EQ(above.size(), 2U);
    EXPECT_EQ(above[1], above[0]) << "the rows moved after the keys";
}

// The screens each walk runs on: five languages, at 1280 × 720 and at display scale 1.5.
std::vector<Screen> walked_screens() { return walk::five_languages_on_the_least_screen(); }

std::vector<WalkedList> walked_lists() {
    std::vector<WalkedList> all;
    for (const auto& [list, make] : walks()) {
        for (const Screen& screen : walked_screens()) all.push_back({list, screen});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Lists, EveryListPlaceTest, ::testing::ValuesIn(walked_lists()),
                         [](const ::testing::TestParamInfo<WalkedList>& info) {
                             return info.param.list + "_" + info.param.screen.language + "_" + info.param.screen.name;
                         });

class ListAcrossAVisitTest : public EveryListPlaceTest {};

// Every table's walk: the list filled, wheeled down to the row the mouse acts on, the Dashboard
// visited and the page shown again from its side-bar entry: the row stands where it stood, the
// view that scrolls the rows and the page's view at the same place, as the user left them.
TEST_P(ListAcrossAVisitTest, APageShownAgainKeepsItsListWhereItWas) {
    const WalkedList& walked = GetParam();
    const ListWalk walk = walks().at(walked.list)();
    const Screen& screen = walked.screen;
    const int m = walk.mouse_row;
    const std::string wheeled = !walk.wheeled_over.empty() ? walk.wheeled_over
                                : walk.view.empty()        ? walk.row(m - 1)
                                                           : walk.view;
    // A few rows at a time: a view makes only the rows near the part it shows.
    std::string down;
    for (int at = 4; at < m; at += 4) down += step({"wheel_to", "down the list", wheeled, walk.row(at)});
    down += step({"wheel_to", "down the list", wheeled, walk.row(m)});
    const std::string places = step({"geometry", walk.row(m)}) +
                               (walk.view.empty() ? std::string{} : step({"report_item", walk.view, "contentY"})) +
                               (walk.page.empty() ? std::string{} : step({"report_item", walk.page, "contentY"}));
    // Back by the page's own entry (the first press of the walk's way to the list), nothing else.
    const std::string entry = walk.shown.substr(0, walk.shown.find('\n') + 1);
    const std::string script =
        first_user_steps() + first_account_steps() + walk.fill + step({"language", screen.language}) +
        step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
        step({"click", "nav_dashboard"}) + step({"wait", "current_page", "dashboard"}) + walk.shown + down + places +
        step({"click", "nav_dashboard"}) + step({"wait", "current_page", "dashboard"}) +
        step({"wait", "dashboard_busy", "false"}) + entry + step({"in_view", "back", walk.row(m)}) + places;
    const std::vector<ReportLine> lines = run_script(script, scale_environment(screen.scale));

    EXPECT_EQ(faults_of(lines, {"unseen"}), "");
    const std::vector<std::string> stood = geometries(lines, walk.row(m));
    ASSERT_EQ(stood.size(), 2U);
    EXPECT_EQ(stood[1], stood[0]) << "the row moved across the visit";
    for (const std::string& view : {walk.view, walk.page}) {
        if (view.empty()) continue;
        EXPECT_EQ(reported(lines, view + ".contentY", 1), reported(lines, view + ".contentY", 0))
            << view << " moved across the visit";
    }
}

// The tables whose rows Tab does not go through by the walk below, each with why.
const std::map<std::string, std::string>& tabbed_elsewhere() {
    static const std::map<std::string, std::string> reasons = {
        {"accounts_relaid", "the accounts' list again, tabbed as \"accounts\""},
        {"asset_valuations", "its rows hold no control: the keyboard acts from the editor's date field"},
        {"import_history", "its rows hold no control"},
        {"transactions", "tabbed by TransactionsTabRowByRowTest in transactions_list_place_e2e_test.cpp"},
    };
    return reasons;
}

// Every table's rows are gone through by Tab row by row, or it says why not here.
TEST(EveryListPlace, EveryTableIsTabbedRowByRow) {
    const auto known = walks();
    for (const table_lists::Table& table : table_lists::kTables) {
        const std::string name(table.name);
        const bool tabbed = known.contains(name) && !tabbed_elsewhere().contains(name);
        EXPECT_NE(tabbed, tabbed_elsewhere().contains(name)) << name << " is not tabbed row by row";
    }
}

struct TabbedList {
    std::string list;
    Screen screen;
    bool dark;
};
void PrintTo(const TabbedList& tabbed, std::ostream* out) {
    *out << tabbed.list << ' ' << tabbed.screen.language << ' ' << tabbed.screen.name << (tabbed.dark ? " dark" : "");
}

class TabRowByRowTest : public EndToEndTest, public ::testing::WithParamInterface<TabbedList> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        data_file_ = make_known_data_file();
    }
};

// Every table's walk: Tab from the first row goes row by row down to a row below the first
// screenful, each row made and brought into view as the keyboard comes to it, Shift+Tab row by
// row back up to the first row and out of the list above it; the list wheeled down, Tab from
// above enters it at its first row, not at the first row the list has made.
TEST_P(TabRowByRowTest, TabAndShiftTabGoThroughTheLoadedRowsOneByOne) {
    const TabbedList& tabbed = GetParam();
    const ListWalk walk = walks().at(tabbed.list)();
    const Screen& screen = tabbed.screen;
    const int k = walk.keyboard_row;
    const std::string wheeled = !walk.wheeled_over.empty() ? walk.wheeled_over
                                : walk.view.empty()        ? walk.row(k - 1)
                                                           : walk.view;
    const std::string dark = tabbed.dark ? dark_theme_steps() : std::string{};
    const std::string script =
        first_user_steps() + first_account_steps() + walk.fill + dark + step({"language", screen.language}) +
        step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
        step({"click", "nav_dashboard"}) + step({"wait", "current_page", "dashboard"}) + walk.shown +
        step({"tab_to", walk.control(1)}) + tabbed_row_by_row("Tab down the rows", walk.row, 1, k) +
        tabbed_row_by_row("Shift+Tab up the rows", walk.row, k, 1) +
        step({"tab_along", "Shift+Tab out of the list", "Backtab", walk.row(1), "nothing_named_so"}) +
        wheeled_down("wheeled down", wheeled, walk.row, walk.mouse_row) + step({"key", "Tab"}) +
        step({"keyboard_on", "Tab into the list from above", walk.row(1)}) +
        step({"in_view", "Tab into the list from above", walk.row(1)});
    const std::vector<ReportLine> lines = run_script(script, scale_environment(screen.scale));

    std::string faults;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        // Shift+Tab from the first row leaves the list: the only way the walk out of it ends. The
        // wheel only brings the list down, which the list walk judges.
        const bool judged = line.fields.size() >= 2 && line.fields[1] != "Shift+Tab out of the list" &&
                            line.fields[1] != "wheeled down";
        if ((kind == "astray" || kind == "unringed" || kind == "unseen") && line.fields.size() >= 3 && judged) {
            faults += kind + " " + line.fields[1] + ": " + line.fields.back() + "\n";
        }
    }
    EXPECT_TRUE(faults.empty()) << faults;
    EXPECT_TRUE(labels_of(lines, "keyboard_on").contains("Tab into the list from above")) << "the walk did not end";
}

// The walks on English at 1920 × 1080, German in Dark at display scale 1.5 and Portuguese at
// 1280 × 720.
std::vector<TabbedList> tabbed_lists() {
    const std::vector<std::pair<Screen, bool>> screens = {{{"en", 1920, 1080, "1", "1920x1080"}, false},
                                                          {{"de", 853, 480, "1.5", "1280x720_scale_1_5"}, true},
                                                          {{"pt", 1280, 720, "1", "1280x720"}, false}};
    std::vector<TabbedList> all;
    for (const auto& [list, make] : walks()) {
        if (tabbed_elsewhere().contains(list)) continue;
        for (const auto& [screen, dark] : screens) all.push_back({list, screen, dark});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Lists, TabRowByRowTest, ::testing::ValuesIn(tabbed_lists()),
                         [](const ::testing::TestParamInfo<TabbedList>& info) {
                             return info.param.list + "_" + info.param.screen.language + "_" + info.param.screen.name +
                                    (info.param.dark ? "_dark" : "");
                         });

// The lists that lie in an editor, not on the page: a surface opens at its top each time it is
// shown, its page's return or not.
const std::set<std::string>& lists_of_an_editor() {
    static const std::set<std::string> lists = {"asset_valuations"};
    return lists;
}

// Each list of a page once, in English at 1280 × 720, where every walk's list is longer than its
// view.
std::vector<WalkedList> visited_lists() {
    std::vector<WalkedList> all;
    for (const auto& [list, make] : walks()) {
        if (list.ends_with("_relaid") || lists_of_an_editor().contains(list)) continue;
        all.push_back({list, {"en", 1280, 720, "1", "1280x720"}});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Lists, ListAcrossAVisitTest, ::testing::ValuesIn(visited_lists()),
                         [](const ::testing::TestParamInfo<WalkedList>& info) { return info.param.list; });

// The import history: as few imports as make its rows alone taller than the section's view at
// 1280 × 720 (twenty rows of 36 px), so that the form above is out of view from its oldest row;
// each a small file of one transaction in the chooser's folder, newest first, its rows told by
// their place (`history_row_<n>`, n from 0). The user wheels down to its oldest import; the
// language changed composes its rows again, and the rows stand where they stood; a new import
// made from the form above brings its result line into view, though it reads as the one before
// ("1 transaction importée dans Courant."), and the history then shows it at its top with the
// earlier ones below it, in their order.
class ImportHistoryPlaceTest : public EveryListPlaceTest {
protected:
    static constexpr int kImports = 20;

    static std::string two_digits(int n) { return numbered("", n).substr(1); }
    static std::string file_of(int n) { return "releve-" + two_digits(n) + ".csv"; }
    static std::string row(int place) { return "imports_section/history_card/history_row_" + std::to_string(place); }

    // The chooser opens on the user's folder, where the files are: one more than the history is
    // filled with, for the import seen from its rows.
    std::vector<std::string> environment_with_files(const Screen& screen) {
        const fs::path folder = root() / "exports";
        fs::create_directories(folder);
        for (int n = 1; n <= kImports + 1; ++n) {
            std::ofstream(folder / file_of(n), std::ios::binary)
                << "Date;Libellé;Montant\n"
                << two_digits(n) << "/03/2024;" << numbered("Achat", n) << ";-" << n << ",00\n";
        }
        std::vector<std::string> environment = scale_environment(screen.scale);
        environment.push_back("USERPROFILE=" + folder.string());
        return environment;
    }

    // File n imported into the one account, by the mouse, until the history holds `count`.
    static std::string imported(int n, int count) {
        // The chooser lists the files by name, in rows of 36 px: its list dragged down to the
        // file, which it makes only near the part it shows.
        constexpr int kEntryHeight = 36;
        return step({"click", "choose_button"}) + step({"wait", "csv_chooser_open", "true"}) +
               step({"wait_item", "csv_chooser/listing/*@name=" + file_of(1)}) +
               step({"scroll", "csv_chooser/listing", std::to_string(std::max(0, (n - 4) * kEntryHeight))}) +
               step({"wait_item", "csv_chooser/listing/*@name=" + file_of(n)}) +
               step({"click", "csv_chooser/listing/*@name=" + file_of(n)}) +
               step({"click", "csv_chooser/open_button/open_action"}) + step({"wait", "csv_chooser_open", "false"}) +
               step({"wait", "import_file_name", file_of(n)}) + step({"choose", "account_choice/box", "#0"}) +
               step({"click", "analyze_button"}) + step({"wait", "import_preview_state", "true"}) +
               step({"wait", "import_busy", "false"}) + step({"click", "import_button"}) +
               step({"wait", "import_history", std::to_string(count)}) + step({"wait", "import_busy", "false"});
    }
};

TEST_P(ImportHistoryPlaceTest, TheHistoryKeepsItsPlaceAndTakesANewImportAtItsTop) {
    const Screen& screen = GetParam().screen;
    // Another language than the screen's, which composes every row again.
    const std::map<std::string, std::string> other = {
        {"fr", "de"}, {"de", "en"}, {"en", "es"}, {"es", "pt"}, {"pt", "fr"}};
    const std::string tab = step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_3"}) +
                            step({"click", "settings_tab_3"}) + step({"wait_item", "import_card/card"});
    const std::string shown = tab + step({"wait_item", row(kImports - 1)});
    std::string fill = tab;
    for (int n = 1; n <= kImports; ++n) fill += imported(n, n);
    const std::string oldest = row(kImports - 1) + "@file_name=" + file_of(1);
    std::string script = first_user_steps() + first_account_steps() + fill + step({"language", screen.language}) +
                         step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
                         step({"click", "nav_dashboard"}) + step({"wait", "current_page", "dashboard"}) + shown +
                         // Wheeled down over the history to its oldest import, below the first screenful.
                         step({"wheel_to", "to the oldest import", "imports_section", oldest}) +
                         step({"geometry", oldest}) +
                         // The language changed: the rows composed again stand where they stood.
                         step({"language", other.at(screen.language)}) + step({"wait_item", oldest}) +
                         step({"in_view", "after the language", oldest}) + step({"geometry", oldest}) +
                         // A new import from the form above: its result line brought into view.
                         imported(kImports + 1, kImports + 1) + step({"in_view", "the result", "result_line"});
    // Then the history read from its top: the new import, and the earlier ones below it.
    for (int place = 0; place <= kImports; ++place) script += step({"report_item", row(place), "file_name"});
    const std::vector<ReportLine> lines = run_script(script, environment_with_files(screen));

    std::string faults;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if (kind == "unseen" && line.fields.size() >= 3)
            faults += kind + " " + line.fields[1] + ": " + line.fields.back() + "\n";
    }
    EXPECT_TRUE(faults.empty()) << faults;
    const auto wheeled = std::ranges::find_if(lines, [](const ReportLine& line) {
        return line.fields.size() == 3 && line.fields[0] == "wheeled" && line.fields[1] == "to the oldest import";
    });
    ASSERT_NE(wheeled, lines.end());
    EXPECT_NE(wheeled->fields[2], "0") << "the history lies within its first screenful";
    const std::vector<std::string> places = geometries(lines, oldest);
    ASSERT_EQ(places.size(), 2U);
    EXPECT_EQ(places[1], places[0]) << "the rows moved after the language";
    std::vector<std::string> files;
    for (int place = 0; place <= kImports; ++place) files.push_back(reported(lines, row(place) + ".file_name", 0));
    std::vector<std::string> expected;
    for (int n = kImports + 1; n >= 1; --n) expected.push_back(file_of(n));
    EXPECT_EQ(files, expected);
}

std::vector<WalkedList> history_screens() {
    std::vector<WalkedList> all;
    for (const Screen& screen : walked_screens()) all.push_back({"import_history", screen});
    return all;
}

INSTANTIATE_TEST_SUITE_P(History, ImportHistoryPlaceTest, ::testing::ValuesIn(history_screens()),
                         [](const ::testing::TestParamInfo<WalkedList>& info) {
                             return std::string(info.param.screen.language) + "_" + info.param.screen.name;
                         });

}  // namespace
}  // namespace quillmoor::app
