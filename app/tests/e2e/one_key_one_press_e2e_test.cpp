// One key is one press, and an editor opened by a key holds the keyboard in its first field.
// Every form the walk of every state opens is opened again from its opener by Space and by
// Return (a "+ New", a row's "✎" or its line, a page's button): it opens in its first field, a
// choice there with its list closed (a Space's release does not reach it), and the walk's
// judges after every step find the keyboard on a control, ringed. A stored transaction's
// "Dupliquer", pressed by Return and by a click, opens the copy in its first field, not on
// "Annuler". Return on a form's check box (the account editor's owners, the rule editor's
// "Active") is the form's Return, as in every other field: it saves, or refuses with the
// keyboard on the refused field, and the box stays as it was. From a new data file, on the
// program's own screens.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"
#include "e2e/form_openers.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

// The walk closes the liability form after choosing a loan in it: the form opened by its
// opener is the mortgage form.
std::string form_closed_as(const std::string& closing) {
    return closing == "loan form" ? std::string("mortgage form") : closing;
}

bool opens_a_form(const std::string& closing) {
    return std::ranges::find(walk::form_states(), form_closed_as(closing)) != walk::form_states().end();
}

struct KeyedScreen {
    const char* language;
    int width;
    int height;
    const char* name;
};
void PrintTo(const KeyedScreen& screen, std::ostream* out) { *out << screen.language << ' ' << screen.name; }

class OpenedByAKeyTest : public walk::WalkTest, public ::testing::WithParamInterface<KeyedScreen> {};

TEST_P(OpenedByAKeyTest, EveryFormOpensInItsFirstFieldWithItsListsClosed) {
    const KeyedScreen& screen = GetParam();
    name_shots(std::string("opened-by-a-key-") + screen.language + "-");
    const std::string copied = "stored transaction";
    // The stored transaction's copy, by Return on "Dupliquer" and by a click on it.
    const auto check = [&](const std::string& state) {
        if (state != copied) return std::string();
        const std::string row = "*@line_cells[1]=" + walk::kLabel;
        return step({"tab_to", "editor_panel/duplicate_button"}) + step({"key", "Return"}) +
               step({"wait", "editor_transaction_id", ""}) + step({"first_field", "copy by Return"}) +
               step({"shot", shot("copy-by-return")}) + step({"click", "editor_panel/close_button"}) +
               step({"wait", "editor_mode", "0"}) + step({"click", row}) + step({"wait", "editor_mode", "1"}) +
               step({"wait", "transactions_busy", "false"}) + step({"click", "editor_panel/duplicate_button"}) +
               step({"wait", "editor_transaction_id", ""}) + step({"first_field", "copy by a click"});
    };
    // Each form closed, then opened again from its opener by Space and by Return, judged in its
    // first field, and closed again.
    const auto reopened = [this](const walk::Closing& closing) {
        std::string steps = walk::pressed(closing);
        if (!opens_a_form(closing.what)) return steps;
        for (const std::string key : {"Space", "Return"}) {
            const std::string label = form_closed_as(closing.what) + " by " + key;
            steps += step({"tab_to", closing.opener}) + step({"key", key}) + step({"first_field", label}) +
                     (closing.what == "transfer editor" ? step({"shot", shot(label)}) : std::string()) +
                     walk::pressed(closing);
        }
        return steps;
    };
    const std::string script = step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
                               walk::household_steps() + walk::every_state(screen.language, check, reopened);
    const std::vector<ReportLine> lines = run_script(script, {walk::exports_folder(root())});
    EXPECT_EQ(script_end(lines), "script-done");
    const std::string faults = faults_of(lines, {"astray", "unringed", "unfocused"});
    EXPECT_TRUE(faults.empty()) << faults;
    const std::set<std::string> judged = labels_of(lines, "first_field");
    for (const std::string& form : walk::form_states()) {
        for (const std::string key : {"Space", "Return"}) {
            EXPECT_TRUE(judged.contains(form + " by " + key)) << form << " was not opened by " << key;
        }
    }
    EXPECT_TRUE(judged.contains("copy by Return"));
    EXPECT_TRUE(judged.contains("copy by a click"));
}

INSTANTIATE_TEST_SUITE_P(Screens, OpenedByAKeyTest,
                         ::testing::Values(KeyedScreen{"pt", 1280, 720, "1280x720"},
                                           KeyedScreen{"fr", 1920, 1080, "1920x1080"}),
                         [](const ::testing::TestParamInfo<KeyedScreen>& info) {
                             return std::string(info.param.language) + "_" + info.param.name;
                         });

class CheckBoxReturnTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1280, 720);
        data_file_ = make_known_data_file();
    }
};

// A new account named, Return on its first owner's box: saved, the box left ticked. A new rule
// with nothing typed, Return on "Active": refused, the keyboard on the refused label, "Active"
// still ticked.
TEST_F(CheckBoxReturnTest, ReturnOnAFormsCheckBoxIsTheFormsReturn) {
    const std::string script = first_user_steps() + step({"language", "es"}) + forms::new_account() +
                               step({"type", "editor_panel/name_field", "Libreta"}) +
                               step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
                               step({"tab_to", "editor_panel/owner_0"}) + step({"key", "Return"}) +
                               step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "1"}) +
                               forms::new_rule() + step({"wait_item", "rule_editor/editor_active", "checked", "true"}) +
                               step({"tab_to", "rule_editor/editor_active"}) + step({"key", "Return"}) +
                               step({"keyboard_on", "the rule refused", "rule_editor/editor_label"}) +
                               step({"wait_item", "rule_editor/editor_active", "checked", "true"}) +
                               step({"key", "Escape"}) + step({"wait", "rule_editor_mode", "false"});
    const std::vector<ReportLine> lines = run_script(script);
    const std::string faults = faults_of(lines, {"astray", "unringed", "unseen"});
    EXPECT_TRUE(faults.empty()) << faults;
    EXPECT_EQ(labels_of(lines, "keyboard_on"), std::set<std::string>{"the rule refused"});
    EXPECT_EQ(stored("SELECT name FROM accounts"), std::vector<std::string>{"Libreta"});
    EXPECT_EQ(stored("SELECT count(*) FROM account_owners"), std::vector<std::string>{"1"});
}

}  // namespace
}  // namespace quillmoor::app
