// A Transactions list longer than its view, made as a user makes it — a new data file, its
// first user and account, a bank export of 250 rows imported on Settings › Imports — grown by
// "Charger plus", pressed by the keyboard and by the mouse (the keyboard then on the first row
// it brought, in view), and changed below its first screenful and after "Charger plus": a save or a deletion leaves the
// list where the user left it, its loaded rows, its scroll position and the keyboard on the row acted on (after a
// deletion, the next row, or the previous one at the end). Tab then goes down the list in the order of its rows from
// the row that holds the keyboard, once the wheel has turned the list back up past it.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

constexpr int kRows = 250;

// "Achat 007": the row seventh from the top, the list showing the newest first.
std::string purchase(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "Achat %03d", n);
    return text;
}

// A French bank export of `kRows` purchases, one a day back from 30/06/2025, "Achat 001"
// the newest.
std::string bank_export() {
    std::string csv = "Date opération;Libellé;Débit;Crédit\n";
    const std::chrono::sys_days newest{std::chrono::year{2025} / 6 / 30};
    for (int n = 1; n <= kRows; ++n) {
        const std::chrono::year_month_day date{newest - std::chrono::days{n - 1}};
        char day[16];
        std::snprintf(day, sizeof day, "%02u/%02u/%04d", static_cast<unsigned>(date.day()),
                      static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
        csv += std::string{day} + ";" + purchase(n) + ";" + std::to_string(n) + ",00;\n";
    }
    return csv;
}

const std::string kRow = "*@line_cells[1]=";
std::string edit_of(int n) { return kRow + purchase(n) + "/edit_action"; }

class TransactionsListPlaceTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        data_file_ = make_known_data_file();
        exports_ = root() / "exports";
        fs::create_directories(exports_);
        std::ofstream(exports_ / "banque.csv", std::ios::binary) << bank_export();
    }

    // The first user and account, the export imported into the account, then the
    // Transactions page with its first page loaded.
    static std::string list_of_purchases() {
        return first_user_steps() + first_account_steps() + step({"click", "nav_settings"}) +
               step({"click", "settings_tab_3"}) + step({"wait", "import_accounts", "1"}) +
               step({"click", "choose_button"}) + step({"wait", "csv_chooser_open", "true"}) +
               step({"wait_item", "csv_chooser/listing/*@name=banque.csv"}) +
               step({"click", "csv_chooser/listing/*@name=banque.csv"}) +
               step({"click", "csv_chooser/open_button/open_action"}) + step({"wait", "csv_chooser_open", "false"}) +
               step({"wait", "import_file_name", "banque.csv"}) +
               step({"choose", "account_choice/box", "Courant (EUR)"}) +
               // Pressed by the keyboard: a click there may leave a ring on "Importer" (left alone).
               step({"tab_to", "analyze_button"}) + step({"key", "Return"}) +
               step({"wait", "import_preview_state", "true"}) + step({"wait", "import_busy", "false"}) +
               step({"click", "import_button"}) + step({"wait", "import_history", "1"}) +
               step({"click", "nav_transactions"}) + step({"wait", "transactions", "200"}) +
               step({"wait", "transactions_busy", "false"});
    }
    // "Charger plus" clicked: the keyboard goes to the first row it brings, "Achat 201".
    static std::string loaded_more() {
        return step({"click", "load_more_button"}) + step({"wait", "transactions", std::to_string(kRows)}) +
               step({"wait", "transactions_busy", "false"});
    }
    // Tab pressed until the keyboard goes from the "✎" of row `from` (0: from where it is)
    // to that of row `to`, a few rows at a time, the list following it: a view makes only the
    // rows near the part it shows.
    static std::string tabbed(int from, int to) {
        std::string steps;
        for (int at = from; at != to;) {
            at = std::min(at + 5, to);
            steps += step({"tab_to", edit_of(at)});
        }
        return steps;
    }
    // The editor of the stored row `n` opened by Return on its "✎", or by a click on it.
    static std::string opened(int n, bool by_keys) {
        return step({"report_item", "table_loader/rows", "contentY"}) +
               (by_keys ? step({"key", "Return"}) : step({"click", edit_of(n)})) + step({"wait", "editor_mode", "1"}) +
               step({"wait", "editor_transaction_kind", "0"}) + step({"wait_item", "editor_panel/delete_button"});
    }
    // Row `n`'s label with " b" typed after it and saved by Return, or by a click on the
    // editor's save button.
    static std::string saved(int n, bool by_keys) {
        return step({"type", "editor_panel/label_field", purchase(n) + " b"}) +
               (by_keys ? step({"key", "Return"}) : step({"click", "editor_panel/save_correction_button"})) +
               step({"wait", "editor_mode", "0"}) + step({"wait", "transactions_busy", "false"}) +
               step({"wait_item", kRow + purchase(n) + " b"});
    }
    // The row `n` deleted by the keyboard: Return on its "✎", then on the editor's delete
    // button and on the question's.
    static std::string deleted(int n, int left) {
        return opened(n, true) + step({"tab_to", "editor_panel/delete_button"}) + step({"key", "Return"}) +
               step({"wait_item", "delete_dialog_loader/confirm_button"}) +
               step({"tab_to", "delete_dialog_loader/confirm_button"}) + step({"key", "Return"}) +
               step({"wait", "editor_mode", "0"}) + step({"wait", "transactions", std::to_string(left)}) +
               step({"wait", "transactions_busy", "false"}) + step({"gone", kRow + purchase(n)});
    }

    std::vector<ReportLine> run(const std::string& script) {
        return run_script(script, {"USERPROFILE=" + exports_.string()});
    }
    static std::vector<std::string> faults(const std::vector<ReportLine>& lines) {
        std::vector<std::string> found;
        for (const auto& line : lines) {
            if (line.fields.empty()) continue;
            const std::string& kind = line.fields.front();
            if (kind == "astray" || kind == "unringed" || kind == "unseen")
                found.push_back(kind + ": " + line.fields.back());
        }
        return found;
    }
    // The number of rows of the n-th "rows" report.
    static int rows_counted(const std::vector<ReportLine>& lines, std::size_t nth) {
        std::size_t seen = 0;
        for (const auto& line : lines) {
            if (line.fields.size() >= 2 && line.fields[0] == "rows" && seen++ == nth) return std::stoi(line.fields[1]);
        }
        ADD_FAILURE() << "no rows report #" << nth;
        return -1;
    }

    fs::path exports_;
};

// Where the rows saved lie: the list of the first page alone, or after "Charger plus".
struct SavedRows {
    const char* name;
    bool loaded_more;
    int first;    // the row saved by the keyboard
    int further;  // the row saved by the mouse
    int rows;     // the rows the list shows
};
void PrintTo(const SavedRows& rows, std::ostream* out) { *out << rows.name; }

class ARowSavedTest : public TransactionsListPlaceTest, public ::testing::WithParamInterface<SavedRows> {};

// A row below the first screenful saved by the keyboard (Tab to its "✎", Return, a letter
// typed, Return), then one further down by the mouse (a click on its "✎", the letter, a click
// on the save button), on the first page alone and, after "Charger plus" (which leaves the
// keyboard on the first row it brought), on the second page: the list keeps its
// rows and its place, the saved row in view with the keyboard on its "✎", and Return there
// opens that row again.
TEST_P(ARowSavedTest, KeepsTheListWhereItWas) {
    const SavedRows& c = GetParam();
    const int near = c.first;
    const int far = c.further;
    const std::string script =
        list_of_purchases() + (c.loaded_more ? loaded_more() : std::string{}) + tabbed(c.loaded_more ? 201 : 0, near) +
        opened(near, true) + saved(near, true) +
        step({"keyboard_on", "saved by the keyboard", kRow + purchase(near) + " b/edit_action"}) +
        step({"in_view", "saved by the keyboard", kRow + purchase(near) + " b"}) +
        step({"report_item", "table_loader/rows", "contentY"}) + step({"rows"}) + tabbed(near, far) +
        opened(far, false) + saved(far, false) +
        step({"keyboard_on", "saved by the mouse", kRow + purchase(far) + " b/edit_action"}) +
        step({"in_view", "saved by the mouse", kRow + purchase(far) + " b"}) +
        step({"report_item", "table_loader/rows", "contentY"}) + step({"rows"}) + step({"key", "Return"}) +
        step({"wait", "editor_mode", "1"}) + step({"wait_item", "editor_panel/label_field"}) +
        step({"report_item", "editor_panel/label_field", "text"});
    const auto lines = run(script);

    EXPECT_EQ(faults(lines), std::vector<std::string>{});
    EXPECT_NE(reported(lines, "table_loader/rows.contentY", 0), "0") << "the row lies below the first screenful";
    EXPECT_EQ(reported(lines, "table_loader/rows.contentY", 1), reported(lines, "table_loader/rows.contentY", 0));
    EXPECT_EQ(rows_counted(lines, 0), c.rows);
    EXPECT_EQ(reported(lines, "table_loader/rows.contentY", 3), reported(lines, "table_loader/rows.contentY", 2));
    EXPECT_EQ(rows_counted(lines, 1), c.rows);
    EXPECT_EQ(reported(lines, "editor_panel/label_field.text"), purchase(far) + " b");
    EXPECT_EQ(stored("SELECT label FROM transactions WHERE label LIKE '% b' ORDER BY label"),
              (std::vector<std::string>{purchase(near) + " b", purchase(far) + " b"}));
}

INSTANTIATE_TEST_SUITE_P(Lists, ARowSavedTest,
                         ::testing::Values(SavedRows{"first_page", false, 37, 150, 200},
                                           SavedRows{"after_the_next_page", true, 210, 230, kRows}),
                         [](const ::testing::TestParamInfo<SavedRows>& info) { return std::string{info.param.name}; });

// A row below the first screenful given another date in its editor, saved by the keyboard
// (Tab to its "✎", Return, the date typed, Return): the list sorts it to its new place, made
// anew there, and the keyboard goes with it to its "✎", in view, never to the row that took
// its old place, which the next Return would open.
struct MovedRow {
    const char* name;
    int row;
    const char* date;
};
void PrintTo(const MovedRow& moved, std::ostream* out) { *out << moved.name; }

class ARowMovedTest : public TransactionsListPlaceTest, public ::testing::WithParamInterface<MovedRow> {};

TEST_P(ARowMovedTest, TakesTheKeyboardToItsNewPlace) {
    const MovedRow& c = GetParam();
    const std::string script = list_of_purchases() + tabbed(0, c.row) + opened(c.row, true) +
                               step({"type", "editor_panel/date_field/line_edit", c.date}) + step({"key", "Return"}) +
                               step({"wait", "editor_mode", "0"}) + step({"wait", "transactions_busy", "false"}) +
                               step({"keyboard_on", "moved by its date", edit_of(c.row)}) +
                               step({"in_view", "moved by its date", kRow + purchase(c.row)});
    const auto lines = run(script);

    EXPECT_EQ(faults(lines), std::vector<std::string>{});
    const std::string typed = c.date;
    const std::string iso = typed.substr(6, 4) + "-" + typed.substr(3, 2) + "-" + typed.substr(0, 2);
    EXPECT_EQ(stored("SELECT transaction_date FROM transactions WHERE label = '" + purchase(c.row) + "'"),
              std::vector<std::string>{iso});
}

INSTANTIATE_TEST_SUITE_P(Lists, ARowMovedTest,
                         ::testing::Values(MovedRow{"to_the_top", 37, "01/07/2025"},
                                           MovedRow{"further_down", 12, "01/04/2025"},
                                           MovedRow{"within_the_screenful", 3, "20/06/2025"}),
                         [](const ::testing::TestParamInfo<MovedRow>& info) { return std::string{info.param.name}; });

// On a row's "✎" the arrows walk the list, at 1400 × 800: Down to the next row's "✎", the list
// following it past its first screenful, Up back to the first row, where Up leaves it; Left
// and Right leave it where it is; Page Down and Page Up move a view of rows and back, End to
// the last row loaded and Home to the first. The keyboard never goes to "+ Transaction" above
// the list.
TEST_F(TransactionsListPlaceTest, TheArrowsWalkTheRowsAndNeverLeaveTheList) {
    constexpr int kFarthest = 30;
    std::string script = list_of_purchases() + step({"resize", "1400", "800"}) + tabbed(0, 5);
    std::set<std::string> expected;
    const auto on = [&](const std::string& label, int n) {
        expected.insert(label);
        return step({"keyboard_on", label, edit_of(n)}) + step({"in_view", label, edit_of(n)});
    };
    for (int n = 6; n <= kFarthest; ++n) script += step({"key", "Down"}) + on("Down to " + purchase(n), n);
    name_shots("arrows-on-rows-");
    script += step({"shot", shot("down-to-row-30")});
    for (const std::string key : {"Right", "Left"}) script += step({"key", key}) + on(key, kFarthest);
    script += step({"key", "PageDown"}) + step({"key", "PageUp"}) + on("Page Down then Page Up", kFarthest);
    for (int n = kFarthest - 1; n >= 1; --n) script += step({"key", "Up"}) + on("Up to " + purchase(n), n);
    script += step({"key", "Up"}) + on("Up on the first row", 1);
    script += step({"key", "End"}) + on("End", 200) + step({"key", "Home"}) + on("Home", 1);
    const auto lines = run(script);

    EXPECT_EQ(faults(lines), std::vector<std::string>{});
    EXPECT_EQ(labels_of(lines, "keyboard_on"), expected);
}

// After "Charger plus", a row of the second page and then the last row deleted by the
// keyboard: the rows loaded stay, one fewer each time, "Charger plus" does not come back,
// and the keyboard goes to the next row's "✎" (the previous row's after the last).
TEST_F(TransactionsListPlaceTest, ARowDeletedAfterTheNextPageKeepsTheRowsLoaded) {
    const std::string script = list_of_purchases() + loaded_more() + tabbed(201, 230) + deleted(230, kRows - 1) +
                               step({"keyboard_on", "after a row of the second page", edit_of(231)}) +
                               step({"in_view", "after a row of the second page", edit_of(231)}) +
                               step({"report_item", "table_loader/rows", "contentY"}) + step({"rows"}) +
                               tabbed(231, kRows) + deleted(kRows, kRows - 2) +
                               step({"keyboard_on", "after the last row", edit_of(kRows - 1)}) +
                               step({"in_view", "after the last row", edit_of(kRows - 1)}) + step({"rows"}) +
                               step({"report", "transactions_total_count"});
    const auto lines = run(script);

    EXPECT_EQ(faults(lines), std::vector<std::string>{});
    EXPECT_NE(reported(lines, "table_loader/rows.contentY", 0), "0");
    EXPECT_EQ(reported(lines, "table_loader/rows.contentY", 1), reported(lines, "table_loader/rows.contentY", 0));
    EXPECT_EQ(rows_counted(lines, 0), kRows - 1);
    EXPECT_EQ(rows_counted(lines, 1), kRows - 2);
    EXPECT_EQ(reported(lines, "transactions_total_count"), "false");
    EXPECT_EQ(stored("SELECT COUNT(*) FROM transactions"), std::vector<std::string>{std::to_string(kRows - 2)});
}

// The lists of the program that show their rows a page at a time: the files of ui/ that place
// a "Charger plus" (MoreRowsFooter) under a list.
std::set<std::string> lists_loading_more() {
    std::set<std::string> files;
    const std::regex footer(R"((^|:)\s*MoreRowsFooter\s*\{)");
    const fs::path ui(QUILLMOOR_UI_SOURCE_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(ui)) {
        if (entry.path().extension() != ".qml" || entry.path().string().find("/tests/") != std::string::npos) continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (std::regex_search(line, footer)) {
                files.insert(fs::relative(entry.path(), ui).generic_string());
                break;
            }
        }
    }
    return files;
}

// A list that loads more: the script that shows it with more rows than its first page, the
// keys that go down its rows to the last before its "Charger plus", the button, the first
// control of the first row the press brings and of the row after it, and the list's view.
struct MoreRowsList {
    std::string shown;
    std::string down_the_rows;
    std::string button;
    std::string first_new;
    std::string next;
    std::string view;
};

struct MorePress {
    const char* name;
    bool by_keys;
};
void PrintTo(const MorePress& press, std::ostream* out) { *out << press.name; }

class MoreRowsTest : public TransactionsListPlaceTest, public ::testing::WithParamInterface<MorePress> {
protected:
    static std::map<std::string, MoreRowsList> more_rows_lists() {
        return {{"transactions/TransactionsTable.qml",
                 {list_of_purchases(), tabbed(0, 200), "load_more_button", edit_of(201), edit_of(202),
                  "table_loader/rows"}}};
    }
};

// English at 1920 × 1080: "Load more" reached by Tab and pressed by Return, or clicked, under
// every list that loads more. The keyboard goes to the first row loaded, in view (ringed
// after Return, its ring waiting for the next key after a click), the list staying where it was read, not at its top,
// and the next Tab goes to the row after it.
TEST_P(MoreRowsTest, HandsTheKeyboardToTheFirstRowLoaded) {
    const MorePress& press = GetParam();
    const std::map<std::string, MoreRowsList> known = more_rows_lists();
    const std::set<std::string> declared = lists_loading_more();
    ASSERT_FALSE(declared.empty());
    for (const std::string& file : declared) {
        SCOPED_TRACE(file);
        const auto list = known.find(file);
        if (list == known.end()) {
            ADD_FAILURE() << file << " loads more rows and has no row here";
            continue;
        }
        const MoreRowsList& l = list->second;
        const std::string pressed =
            press.by_keys ? step({"tab_to", l.button}) + step({"key", "Return"}) : step({"click", l.button});
        const std::string script =
            l.shown + step({"language", "en"}) + step({"resize", "1920", "1080"}) +
            (press.by_keys ? l.down_the_rows : std::string{}) + pressed +
            step({"wait", "transactions", std::to_string(kRows)}) + step({"wait", "transactions_busy", "false"}) +
            // After a click the row's ring waits for the next key, as after any click; the Tab
            // below then draws it on the row after.
            (press.by_keys ? step({"keyboard_on", "more rows loaded", l.first_new})
                           : step({"focus", "more rows loaded", l.first_new})) +
            step({"in_view", "more rows loaded", l.first_new}) + step({"report_item", l.view, "contentY"}) +
            step({"shot", shot("more-rows-" + std::string(press.name))}) + step({"key", "Tab"}) +
            step({"keyboard_on", "Tab after the rows loaded", l.next}) +
            step({"in_view", "Tab after the rows loaded", l.next}) + step({"report_item", l.view, "contentY"});
        const auto lines = run(script);

        EXPECT_EQ(faults(lines), std::vector<std::string>{});
        const std::string loaded_at = reported(lines, l.view + ".contentY", 0);
        ASSERT_FALSE(loaded_at.empty());
        EXPECT_GT(std::stod(loaded_at), 0.0) << "the list stays where the rows grew";
        EXPECT_GE(std::stod(reported(lines, l.view + ".contentY", 1)), std::stod(loaded_at));
    }
}

INSTANTIATE_TEST_SUITE_P(Presses, MoreRowsTest, ::testing::Values(MorePress{"return", true}, MorePress{"click", false}),
                         [](const ::testing::TestParamInfo<MorePress>& info) { return std::string{info.param.name}; });

class TabAfterTheWheelTest : public TransactionsListPlaceTest, public ::testing::WithParamInterface<walk::Screen> {};

// A row below the first screenful saved by the keyboard, then the list turned back up to its
// top, the saved row far below the view: the list makes the rows it brings into view after
// the ones below them, and lets go of those it takes out of it. Each Tab then goes one row down
// from the saved row, "Achat 038", "039", "040", each brought into view.
TEST_P(TabAfterTheWheelTest, TabGoesDownTheRowsFromTheRowThatHoldsTheKeyboard) {
    const walk::Screen& screen = GetParam();
    constexpr int kSaved = 37;
    // Turned back up to the list's top, as the wheel or the scroll bar turns it.
    const std::string wheeled = step({"scroll", "table_loader/rows", "0"}) + step({"wait_item", edit_of(1)});
    // A row at a time: at display scale 1.5 the list makes only two or three rows beyond its view.
    std::string reached;
    for (int n = 1; n <= kSaved; ++n) reached += step({"tab_to", edit_of(n)});
    std::string tabs;
    for (int n = kSaved + 1; n <= kSaved + 3; ++n) {
        const std::string label = "Tab " + std::to_string(n - kSaved) + " after the wheel";
        tabs += step({"key", "Tab"}) + step({"keyboard_on", label, edit_of(n)}) + step({"in_view", label, edit_of(n)});
    }
    const std::string script =
        list_of_purchases() + step({"language", screen.language}) +
        step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) + reached + opened(kSaved, true) +
        saved(kSaved, true) +
        step({"keyboard_on", "saved by the keyboard", kRow + purchase(kSaved) + " b/edit_action"}) +
        step({"report_item", "table_loader/rows", "contentY"}) + wheeled +
        step({"report_item", "table_loader/rows", "contentY"}) + tabs;
    const auto lines =
        run_script(script, {"USERPROFILE=" + exports_.string(), std::string("QT_SCALE_FACTOR=") + screen.scale});

    EXPECT_EQ(faults(lines), std::vector<std::string>{});
    const std::string saved_at = reported(lines, "table_loader/rows.contentY", 1);
    const std::string wheeled_at = reported(lines, "table_loader/rows.contentY", 2);
    ASSERT_FALSE(saved_at.empty() || wheeled_at.empty());
    EXPECT_LT(std::stod(wheeled_at), std::stod(saved_at)) << "the list turned back up";
}

// A row's editor left open for another page: where the row lies, how the editor ends once its
// page is back, whether a theme is chosen on the page visited, and the screen.
struct EditorAcrossAVisit {
    const char* name;
    bool loaded_more;
    int row;
    bool saved;
    bool theme;
    walk::Screen screen;
};
void PrintTo(const EditorAcrossAVisit& visit, std::ostream* out) { *out << visit.name; }

class EditorAcrossAVisitTest : public TransactionsListPlaceTest,
                               public ::testing::WithParamInterface<EditorAcrossAVisit> {};

// The list wheeled down to a row below its first screenful (after "Charger plus" too), the row's
// editor opened by a click and a letter typed, Settings visited (a theme chosen there, or
// nothing), the Transactions page shown again from the side bar: the editor comes back with the
// typing, the list with its rows and its place, the edited row in view; Escape or the save then
// gives the keyboard to the row's "✎", in view.
TEST_P(EditorAcrossAVisitTest, ThePageComesBackWithItsListWhereItWas) {
    const EditorAcrossAVisit& c = GetParam();
    const int n = c.row;
    const std::string typed = purchase(n) + " b";
    // Turned a few rows at a time, the list making the rows near its view.
    std::string wheeled;
    for (int at = c.loaded_more ? 203 : 3; at < n; at += 3) {
        wheeled += step({"wheel_to", "down the list", "table_loader/rows", kRow + purchase(at)});
    }
    wheeled += step({"wheel_to", "down the list", "table_loader/rows", kRow + purchase(n)});
    const std::string theme =
        c.theme ? step({"click", "settings_tab_5"}) + step({"wait_item", "appearance_section/theme_tile_4"}) +
                      step({"click", "appearance_section/theme_tile_4"}) + step({"wait", "theme_index", "4"})
                : std::string{};
    const std::string ended =
        c.saved ? step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
                      step({"wait", "transactions_busy", "false"}) + step({"wait_item", kRow + typed}) +
                      step({"keyboard_on", "ended", kRow + typed + "/edit_action"}) +
                      step({"in_view", "ended", kRow + typed + "/edit_action"})
                : step({"key", "Escape"}) + step({"wait", "editor_mode", "0"}) +
                      step({"keyboard_on", "ended", edit_of(n)}) + step({"in_view", "ended", edit_of(n)});
    const std::string script =
        list_of_purchases() + step({"language", c.screen.language}) +
        step({"resize", std::to_string(c.screen.width), std::to_string(c.screen.height)}) +
        (c.loaded_more ? loaded_more() : std::string{}) + wheeled + step({"click", edit_of(n)}) +
        step({"wait", "editor_mode", "1"}) + step({"wait_item", "editor_panel/delete_button"}) +
        step({"type", "editor_panel/label_field", typed}) + step({"geometry", kRow + purchase(n)}) +
        step({"report_item", "table_loader/rows", "contentY"}) + step({"rows"}) + step({"click", "nav_settings"}) +
        step({"wait_item", "settings_tab_0"}) + theme + step({"click", "nav_transactions"}) +
        step({"wait", "transactions_busy", "false"}) + step({"wait_item", "editor_panel/label_field", "text", typed}) +
        step({"in_view", "back", kRow + purchase(n)}) + step({"geometry", kRow + purchase(n)}) +
        step({"report_item", "table_loader/rows", "contentY"}) + step({"rows"}) +
        step({"shot", shot(std::string("editor-across-a-visit-") + c.name)}) + ended;
    const auto lines =
        run_script(script, {"USERPROFILE=" + exports_.string(), std::string("QT_SCALE_FACTOR=") + c.screen.scale});

    EXPECT_EQ(faults(lines), std::vector<std::string>{});
    const std::string before = reported(lines, "table_loader/rows.contentY", 0);
    EXPECT_NE(before, "0") << "the row lies below the first screenful";
    EXPECT_EQ(reported(lines, "table_loader/rows.contentY", 1), before) << "the list is back at another place";
    EXPECT_EQ(rows_counted(lines, 1), rows_counted(lines, 0)) << "the list lost the rows it had loaded";
    const QRect read = geometry_of(lines, kRow + purchase(n));
    int places = 0;
    for (const auto& line : lines) {
        if (line.fields.size() == 6 && line.fields[0] == "geometry" && line.fields[1] == kRow + purchase(n)) {
            ++places;
            EXPECT_EQ(line.fields[3], std::to_string(read.y())) << "the row is back at another height";
        }
    }
    EXPECT_EQ(places, 2);
    EXPECT_TRUE(labels_of(lines, "keyboard_on").contains("ended"));
}

INSTANTIATE_TEST_SUITE_P(
    Visits, EditorAcrossAVisitTest,
    ::testing::Values(
        EditorAcrossAVisit{"escape", false, 85, false, false, {"en", 1920, 1080, "1", "1920x1080"}},
        EditorAcrossAVisit{"saved_after_a_theme", false, 85, true, true, {"en", 1920, 1080, "1", "1920x1080"}},
        EditorAcrossAVisit{"after_the_next_page", true, 215, false, true, {"en", 1920, 1080, "1", "1920x1080"}},
        EditorAcrossAVisit{"es_1280x720", false, 40, true, true, {"es", 1280, 720, "1", "1280x720"}},
        EditorAcrossAVisit{"de_scale_1_5", false, 40, false, true, {"de", 853, 480, "1.5", "1280x720_scale_1_5"}}),
    [](const ::testing::TestParamInfo<EditorAcrossAVisit>& info) { return std::string{info.param.name}; });

// English at 1440 × 810, and the five languages at 1280 × 720 and at display scale 1.5 there
// (853 × 480 of the window's own units).
std::vector<walk::Screen> wheel_screens() {
    std::vector<walk::Screen> screens{{"en", 1440, 810, "1", "1440x810"}};
    for (const walk::Screen& screen : walk::five_languages_on_the_least_screen()) screens.push_back(screen);
    return screens;
}

INSTANTIATE_TEST_SUITE_P(Screens, TabAfterTheWheelTest, ::testing::ValuesIn(wheel_screens()), language_and_screen);

// A screen the rows are tabbed on, and its theme.
struct TabbedScreen {
    walk::Screen screen;
    bool dark;
};
void PrintTo(const TabbedScreen& tabbed, std::ostream* out) {
    *out << tabbed.screen.language << ' ' << tabbed.screen.name << (tabbed.dark ? " dark" : "");
}

class TransactionsTabRowByRowTest : public TransactionsListPlaceTest,
                                    public ::testing::WithParamInterface<TabbedScreen> {};

// Tab from the first row's "✎" goes row by row down past the first screenful, each row made and
// brought into view, Shift+Tab row by row back up to the first row (never from the top row in
// view to the filters) and out of the list above it; the list wheeled down, Tab from the
// filters enters it at its first row, not at the first row in view.
TEST_P(TransactionsTabRowByRowTest, TabAndShiftTabGoThroughTheLoadedRowsOneByOne) {
    const TabbedScreen& tabbed = GetParam();
    const walk::Screen& screen = tabbed.screen;
    constexpr int kFarthest = 45;
    const auto row = [](int n) { return kRow + purchase(n); };
    name_shots("tab-rows-" + std::string{screen.language} + "-" + screen.name + (tabbed.dark ? "-dark-" : "-"));
    const std::string script =
        list_of_purchases() +
        (tabbed.dark
             ? dark_theme_steps() + step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"})
             : std::string{}) +
        step({"language", screen.language}) +
        step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) + step({"tab_to", edit_of(1)}) +
        tabbed_row_by_row("Tab down the rows", row, 1, kFarthest) + step({"shot", shot("tabbed-down")}) +
        tabbed_row_by_row("Shift+Tab up the rows", row, kFarthest, 1) +
        step({"tab_along", "Shift+Tab out of the list", "Backtab", row(1), "nothing_named_so"}) +
        wheeled_down("wheeled down", "table_loader/rows", row, kFarthest) + step({"key", "Tab"}) +
        step({"keyboard_on", "Tab into the list from above", row(1)}) +
        step({"in_view", "Tab into the list from above", row(1)}) + step({"shot", shot("entered-from-above")});
    const auto lines =
        run_script(script, {"USERPROFILE=" + exports_.string(), std::string("QT_SCALE_FACTOR=") + screen.scale});

    std::vector<std::string> found;
    for (const std::string& fault : faults(lines)) {
        // Shift+Tab from the first row leaves the list: the only way the walk out of it ends.
        if (fault.find("on the way from " + row(1) + " to nothing_named_so") == std::string::npos) {
            found.push_back(fault);
        }
    }
    EXPECT_EQ(found, std::vector<std::string>{});
    EXPECT_TRUE(labels_of(lines, "keyboard_on").contains("Tab into the list from above")) << "the walk did not end";
}

INSTANTIATE_TEST_SUITE_P(Screens, TransactionsTabRowByRowTest,
                         ::testing::Values(TabbedScreen{{"en", 1920, 1080, "1", "1920x1080"}, false},
                                           TabbedScreen{{"de", 853, 480, "1.5", "1280x720_scale_1_5"}, true},
                                           TabbedScreen{{"pt", 1280, 720, "1", "1280x720"}, false}),
                         [](const ::testing::TestParamInfo<TabbedScreen>& info) {
                             return std::string{info.param.screen.language} + "_" + info.param.screen.name +
                                    (info.param.dark ? "_dark" : "");
                         });

}  // namespace
}  // namespace quillmoor::app
