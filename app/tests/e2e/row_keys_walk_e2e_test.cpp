// Every control that stands in a list's rows, at every state of the every-state walk (each
// side-bar page, settings tab, second tab, and each editor, panel and dialog they open), as the
// program's tree holds them: Tab goes round the window, and on the first control of each list's
// rows it reaches End, Ctrl+End, Up, Page Up, Down, Page Down, Home and Ctrl+Home are pressed
// (row_keys_walk), after each the keyboard on a control drawn, ringed and wholly in view. Each kind of such control has
// its row here, saying which rule answers its keys: a kind met without a row fails the walk. Five languages at 1280 ×
// 720 and at display scale 1.5.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using namespace e2e::walk;

// Each kind of row control, and the walk that answers its keys: the program's buttons in a
// list's row walk the rows (`keyboard::walk_rows`), the entries a list walks itself ask the same
// rule which entry a key goes to (`KeyedEntry`, through `keyboard::entry_asked`).
const std::map<std::string, std::string>& row_kinds() {
    static const std::map<std::string, std::string> kinds = {
        {"TableRowEditButton", "a row's ✎: walk_rows"},
        {"IconButton", "a row's ✓, × or history button: walk_rows"},
        {"Button", "a row's own button (a user's delete): walk_rows"},
        {"TableRowKeys", "a keyed line, the Dashboard's recent operations: walk_rows"},
        {"QQuickMouseArea", "a row's clickable badge (a rule's state): walk_rows"},
        {"DashboardListRow", "a list card's line: KeyedEntry"},
        {"KeyedTableRow", "a table read row by row (the loan's schedule): KeyedEntry"},
        {"ImportPreviewRow", "the import preview's row: KeyedEntry"},
        {"KeyedEntry", "a chart's value (an account's or an asset's history): KeyedEntry"},
    };
    return kinds;
}

class RowKeysWalkTest : public WalkTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(RowKeysWalkTest, EveryRowControlAnswersTheKeysThatMove) {
    const Screen& screen = GetParam();
    const std::string at = std::string(screen.language) + " " + screen.name;
    const auto keys = [&](const std::string& what) { return step({"row_keys_walk", at + " " + what}); };
    const std::string script = household_at_every_state(screen, keys);
    std::vector<std::string> environment = scale_environment(screen.scale);
    environment.push_back(exports_folder(root()));
    const std::vector<ReportLine> lines = run_script(script, environment);

    EXPECT_EQ(faults_of(lines, {"row_key_fault", "astray", "unringed", "unseen"}), "") << script_end(lines);
    int walked = 0;
    std::string unknown;
    for (const ReportLine& line : lines) {
        if (line.fields.size() >= 2 && line.fields[0] == "row_keys_walked") ++walked;
        if (line.fields.size() >= 5 && line.fields[0] == "row_kind") {
            if (!row_kinds().contains(line.fields[2]))
                unknown += line.fields[2] + " (" + line.fields[3] + ") has no row\n";
        }
    }
    EXPECT_EQ(walked, kStates) << "every state was walked";
    EXPECT_EQ(unknown, "");
}

INSTANTIATE_TEST_SUITE_P(Screens, RowKeysWalkTest, ::testing::ValuesIn(five_languages_on_the_least_screen()),
                         language_and_screen);

}  // namespace
}  // namespace quillmoor::app
