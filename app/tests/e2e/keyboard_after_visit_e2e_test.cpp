// The keyboard goes back where the user left it. An editor the window keeps open across a
// visit to another page comes back with its page holding the keyboard in the field that held
// it when the page was left, not in its first field: the next key goes on with the typing and
// changes nothing else. An editor opened from a table's row gives the keyboard back, as it
// closes, to its own row's control, however it was opened (a click on the row, a key on its
// edit button, the accessible action a screen reader raises while the keyboard stands on
// another row). From a new data file, on the program's own screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

class KeyboardAfterVisitTest : public walk::WalkTest {};

// Every form the walk of every state opens (its list of form states): a letter typed in a field
// after its first, the dashboard visited and the page shown again from the side bar, then one
// more letter typed where the keyboard is.
TEST_F(KeyboardAfterVisitTest, EveryFormKeptAcrossAVisitTakesTheNextKeyInTheFieldTypedIn) {
    const auto check = [](const std::string& state) {
        const auto& forms = walk::form_states();
        const auto page = walk::page_of_form().find(state);
        if (std::ranges::find(forms, state) == forms.end() || page == walk::page_of_form().end()) return std::string();
        return step({"type_later", state, "w"}) + step({"click", "nav_dashboard"}) +
               step({"wait", "dashboard_busy", "false"}) + step({"click", page->second.entry}) + page->second.ready +
               step({"type_back", state, "k"});
    };
    const std::string script =
        step({"resize", "1280", "720"}) + walk::household_steps() + walk::every_state("es", check);
    const std::vector<ReportLine> lines = run_script(script, {walk::exports_folder(root())});
    std::string ended;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if (kind == "script-done" || kind == "script-failed") {
            ended = kind + (line.fields.size() >= 3 ? " " + line.fields[1] + ": " + line.fields[2] : std::string());
        }
    }
    EXPECT_EQ(ended, "script-done");
    const std::string faults = faults_of(lines, {"astray", "unringed"});
    EXPECT_TRUE(faults.empty()) << faults;
    const std::set<std::string> judged = labels_of(lines, "typed_back");
    for (const std::string& form : walk::form_states()) {
        EXPECT_TRUE(walk::page_of_form().contains(form)) << form << " has no page";
        EXPECT_TRUE(judged.contains(form)) << form << " was not judged";
    }
}

// How a row's editor is opened while the keyboard stands on another row.
enum class Opening { click_on_the_row, key_on_its_button, accessible_action };

std::string opening_name(Opening opening) {
    switch (opening) {
    case Opening::click_on_the_row: return "a_click_on_the_row";
    case Opening::key_on_its_button: return "a_key_on_its_button";
    case Opening::accessible_action: return "the_accessible_action";
    }
    return {};
}

class RowEditorReturnTest : public EndToEndTest, public ::testing::WithParamInterface<Opening> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1280, 720);
        make_known_data_file();
    }
};

// The savings account's editor opened while the keyboard is on the current account's edit
// button, then saved with Return, and again left with Escape, each also after a visit to the
// dashboard: each time the keyboard is on the savings account's edit button.
TEST_P(RowEditorReturnTest, TheKeyboardGoesBackToTheEditedRow) {
    const std::string table = "accounts_table/*@cells[0]=";
    const std::string edited = table + "Livret/edit_action";
    const std::string ready = step({"wait", "accounts_busy", "false"});
    std::string open;
    switch (GetParam()) {
    case Opening::click_on_the_row: open = step({"click", table + "Livret"}); break;
    case Opening::key_on_its_button: open = step({"tab_to", edited}) + step({"key", "Return"}); break;
    case Opening::accessible_action: open = step({"act", edited, "Press"}); break;
    }
    std::string script =
        first_user_steps() + first_account_steps() + ready + step({"click", "new_account_button"}) +
        step({"wait", "account_editor_mode", "true"}) + step({"type", "editor_panel/name_field", "Livret"}) +
        step({"wait_item", "editor_panel/owner_0", "checked", "true"}) + step({"click", "editor_panel/save_button"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "2"}) + ready;
    // Each way also once the dashboard was visited with the editor open, its page made anew.
    const std::string visit = step({"click", "nav_dashboard"}) + step({"wait", "dashboard_busy", "false"}) +
                              step({"click", "nav_accounts"}) + ready +
                              step({"wait_item", "editor_panel/name_field", "text", "Livret"});
    for (const bool visited : {false, true}) {
        for (const std::string way : {"Return", "Escape"}) {
            const std::string label = visited ? way + " after a visit" : way;
            script += step({"tab_to", table + "Courant/edit_action"}) + open +
                      step({"wait", "account_editor_mode", "true"}) + ready +
                      step({"wait_item", "editor_panel/name_field", "text", "Livret"}) +
                      (visited ? visit + step({"focus", label, "editor_panel/name_field"}) : std::string()) +
                      step({"key", way}) + step({"wait", "account_editor_mode", "false"}) + ready +
                      step({"keyboard_on", label, edited});
        }
    }
    const std::vector<ReportLine> lines = run_script(script);
    const std::string faults = faults_of(lines, {"astray", "unringed"});
    EXPECT_TRUE(faults.empty()) << faults;
    EXPECT_EQ(labels_of(lines, "keyboard_on"),
              (std::set<std::string>{"Return", "Escape", "Return after a visit", "Escape after a visit"}));
}

INSTANTIATE_TEST_SUITE_P(EveryOpening, RowEditorReturnTest,
                         ::testing::Values(Opening::click_on_the_row, Opening::key_on_its_button,
                                           Opening::accessible_action),
                         [](const ::testing::TestParamInfo<Opening>& info) { return opening_name(info.param); });

}  // namespace
}  // namespace quillmoor::app
