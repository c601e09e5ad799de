// Every table of the program longer than its view keeps its place when its rows change: a list
// filled past its view on the program's own screens, from a new data file, then acted on below
// its first screenful, by the keyboard and by the mouse after wheel turns. After each act the
// list stands at the same scroll position, the row above the one acted on where it stood, and
// the keyboard on the row acted on (after a deletion the next row); Tab then goes down the list
// in the order of its rows from the row that holds the keyboard, once the wheel has scrolled
// that row out of view. Five languages, at 1280 × 720 and at display scale 1.5.
//
// The walks are named by the window's lists of table_lists.hpp: a table without a walk, or a
// reason it has none yet, fails `EveryTableHasAWalk`.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"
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
};

// Scheduled payments: forty monthly rules "Règle 01" to "Règle 40", all starting today, which
// the table lists in an order of their own: a row is named by its place (`rule_row_<n>`, n from
// 1), which a save and a switch keep.
// The rules' walk, for when they are given their rows in place again (table_lists.hpp).
[[maybe_unused]] ListWalk rules_walk() {
    constexpr int kRules = 40;
    const std::string ready = step({"wait", "recurring_busy", "false"});
    std::string fill = step({"click", "nav_scheduled_payments"}) + ready;
    for (int n = 1; n <= kRules; ++n) {
        fill += step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
                step({"type", "rule_editor/editor_label", numbered("Règle", n)}) +
                step({"type", "rule_editor/editor_amount", "10"}) + step({"click", "rule_editor/editor_save"}) +
                step({"wait", "rule_editor_mode", "false"}) + step({"wait", "recurring_rules", std::to_string(n)}) +
                ready;
    }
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
        .keyboard_lands = [row](int n) { return row(n) + "/edit_action"; },
        .keyboard_row = 30,
        // Its state badge clicked: the rule switched off.
        .clicked = [row](int n) { return row(n) + "/status_badge_touch"; },
        .mouse_act =
            [row, ready](int n) {
                return ready + step({"wait_item", row(n), "status_badge_success", "false"});
            },
        .under_pointer = [row](int n) { return row(n) + "/status_badge_touch"; },
        .mouse_row = 31,
        // From the badge clicked to the same row's "Editar".
        .wheeled_on = 3,
        .tab_lands = [row](int n) { return row(n) + "/edit_action"; },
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

// The walks, by the window's list they walk.
std::map<std::string, std::function<ListWalk()>> walks() {
    return {
        {"persons", users_walk},
    };
}

// Tables not walked yet, each with why.
const std::map<std::string, std::string>& not_walked_yet() {
    static const std::map<std::string, std::string> reasons = {
        {"accounts", "built whole and scrolled by its page: its walk wheels the page, still to write"},
        {"asset_valuations", "an editor's list: its walk opens an asset with forty valuations, still to write"},
        {"budget_lines", "its walk fills a month with forty groups' lines, still to write"},
        {"categories_rows", "its walk adds forty categories, still to write"},
        {"category_rules",
         "its walk adds forty automatic rules: the second add by the script was not taken, still to "
         "mend"},
        {"import_history", "rows without actions: its walk imports forty files, still to write"},
        {"net_worth_assets", "built whole and scrolled by its page: its walk wheels the page, still to write"},
        {"net_worth_liabilities", "built whole and scrolled by its page: its walk wheels the page, still to write"},
        {"recurring_upcoming", "its walk posts a due payment of forty, still to write"},
        {"transactions", "walked by transactions_list_place_e2e_test.cpp"},
    };
    return reasons;
}

// Every table of the window has a walk, or says why not yet.
TEST(EveryListPlace, EveryTableHasAWalk) {
    const auto known = walks();
    for (const table_lists::Table& table : table_lists::kTables) {
        const std::string name(table.name);
        EXPECT_TRUE(known.contains(name) || not_walked_yet().contains(name)) << name << " has no walk";
        EXPECT_FALSE(known.contains(name) && not_walked_yet().contains(name)) << name << " is walked already";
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
        make_known_data_file();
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
    const std::string script =
        first_user_steps() + first_account_steps() + walk.fill + step({"language", screen.language}) +
        step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
        step({"click", "nav_dashboard"}) + step({"wait", "current_page", "dashboard"}) + walk.shown +
        // By the keyboard: Tab down to row k's control, the act, the list where it was.
        step({"tab_to", walk.control(1)}) + tabbed(walk.control, 1, k) + step({"in_view", "reached", walk.control(k)}) +
        place + step({"geometry", walk.row(k - 1)}) + walk.keyboard_act(k) +
        step({"keyboard_on", "after the keys", walk.keyboard_lands(k)}) +
        step({"in_view", "after the keys", walk.keyboard_lands(k)}) + place + step({"geometry", walk.row(k - 1)}) +
        // By the mouse: the wheel turned down to row m, its item clicked, the list where it was
        // once the window has answered.
        step({"wheel_to", "to the clicked row", wheeled, walk.clicked(m)}) + step({"geometry", walk.clicked(m)}) +
        place + page_place + step({"click", walk.clicked(m)}) + walk.mouse_act(m) +
        step({"geometry", walk.under_pointer(m)}) + place + page_place +
        // Tab from the row that holds the keyboard once the wheel has scrolled it out of view.
        step({"wheel_to", "wheeled on", wheeled, walk.row(m + walk.wheeled_on)}) +
        // The wheel's flick at its end, as the user's hand is off the wheel.
        step({"geometry", walk.row(m + walk.wheeled_on)}) + step({"key", "Tab"}) +
        step({"keyboard_on", "Tab after the wheel", walk.tab_lands(m)}) +
        step({"in_view", "Tab after the wheel", walk.tab_lands(m)});
    const std::vector<ReportLine> lines = run_script(script, scale_environment(screen.scale));

    std::string faults;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if ((kind == "astray" || kind == "unringed" || kind == "unseen") && line.fields.size() >= 3) {
            faults += kind + " " + line.fields[1] + ": " + line.fields.back() + "\n";
        }
    }
    EXPECT_TRUE(faults.empty()) << faults;
    if (!walk.view.empty()) {
        const std::string where = walk.view + ".contentY";
        EXPECT_NE(reported(lines, where, 0), "0") << "row " << k << " lies below the first screenful";
        EXPECT_EQ(reported(lines, where, 1), reported(lines, where, 0)) << "the list moved after the keys";
        EXPECT_EQ(reported(lines, where, 3), reported(lines, where, 2)) << "the list moved after the click";
    }
    if (!walk.page.empty()) {
        const std::string where = walk.page + ".contentY";
        EXPECT_EQ(reported(lines, where, 1), reported(lines, where, 0)) << "the page moved after the click";
    }
    const std::vector<std::string> above = geometries(lines, walk.row(k - 1));
    ASSERT_EQ(above.size(), 2U);
    EXPECT_EQ(above[1], above[0]) << "the rows moved after the keys";
}

std::vector<WalkedList> walked_lists() {
    const std::vector<Screen> screens = {{"fr", 1280, 720, "1", "1280x720"},
                                         {"de", 1280, 720, "1", "1280x720"},
                                         {"en", 1280, 720, "1", "1280x720"},
                                         {"es", 1280, 720, "1", "1280x720"},
                                         {"pt", 1280, 720, "1", "1280x720"},
                                         {"fr", 853, 480, "1.5", "1280x720_scale_1_5"},
                                         {"de", 853, 480, "1.5", "1280x720_scale_1_5"},
                                         {"en", 853, 480, "1.5", "1280x720_scale_1_5"},
                                         {"es", 853, 480, "1.5", "1280x720_scale_1_5"},
                                         {"pt", 853, 480, "1.5", "1280x720_scale_1_5"}};
    std::vector<WalkedList> all;
    for (const auto& [list, make] : walks()) {
        for (const Screen& screen : screens) all.push_back({list, screen});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Lists, EveryListPlaceTest, ::testing::ValuesIn(walked_lists()),
                         [](const ::testing::TestParamInfo<WalkedList>& info) {
                             return info.param.list + "_" + info.param.screen.language + "_" + info.param.screen.name;
                         });

}  // namespace
}  // namespace quillmoor::app
