// An editor shown again for another item while it stays open comes from the press that asked
// for it: a stored item's editor holding a change, the page's "New" clicked (or pressed through
// its accessible action, as a screen reader presses it), "Abandonner les
// modifications" answered, the new item typed and saved — the keyboard goes to the "New" that
// opened the editor the user was on, not to the discarded item's edit button. Each editor the
// page keeps open beside or over its list, from a new data file, on the program's own screens.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

// An editor of a list: how its page is shown with one stored item, the stored item's editor
// opened and changed, the page's "New" that opens the editor anew, how the new item is typed and
// saved, and what shows it saved.
struct DiscardedEditor {
    const char* name;
    std::string stored;
    std::string opened_and_changed;
    std::string new_button;
    std::string opened_anew;
    std::string saved;
};

std::vector<DiscardedEditor> editors() {
    const std::string rules_ready = step({"wait", "recurring_busy", "false"});
    const std::string accounts_ready = step({"wait", "accounts_busy", "false"});
    return {
        {.name = "rule_editor",
         .stored = step({"click", "nav_scheduled_payments"}) + rules_ready + step({"click", "new_rule_button"}) +
                   step({"wait", "rule_editor_mode", "true"}) + step({"type", "rule_editor/editor_label", "Loyer"}) +
                   step({"type", "rule_editor/editor_amount", "800"}) + step({"click", "rule_editor/editor_save"}) +
                   step({"wait", "rule_editor_mode", "false"}) + step({"wait", "recurring_rules", "1"}) + rules_ready,
         .opened_and_changed = step({"click", "rules_list/*@cells[0]=Loyer/edit_action"}) +
                               step({"wait", "rule_editor_label", "Loyer"}) +
                               step({"type", "rule_editor/editor_label", "Loyers"}),
         .new_button = "new_rule_button",
         .opened_anew = step({"wait", "rule_editor_label", ""}),
         .saved = step({"type", "rule_editor/editor_label", "Internet"}) +
                  step({"type", "rule_editor/editor_amount", "30"}) + step({"click", "rule_editor/editor_save"}) +
                  step({"wait", "rule_editor_mode", "false"}) + step({"wait", "recurring_rules", "2"}) + rules_ready},
        {.name = "account_editor",
         .stored = accounts_ready,
         .opened_and_changed = step({"click", "accounts_table/*@cells[0]=Courant/edit_action"}) +
                               step({"wait", "account_editor_mode", "true"}) +
                               step({"wait_item", "editor_panel/name_field", "text", "Courant"}) +
                               step({"type", "editor_panel/name_field", "Courants"}),
         .new_button = "new_account_button",
         .opened_anew = step({"wait_item", "editor_panel/name_field", "text", ""}),
         .saved = step({"type", "editor_panel/name_field", "Livret"}) +
                  step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
                  step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
                  step({"wait", "accounts", "2"}) + accounts_ready},
    };
}

// Spanish at 1280 × 720, where the editors lie over their page, and English at 1920 × 1080,
// where they stand beside it.
std::vector<walk::Screen> screens() {
    return {{"es", 1280, 720, "1", "1280x720"}, {"en", 1920, 1080, "1", "1920x1080"}};
}

// How the page's "New" is pressed over the open editor.
enum class Press { click, accessible_action };

struct Case {
    DiscardedEditor editor;
    walk::Screen screen;
    Press press;
};
std::string press_name(Press press) { return press == Press::click ? "click" : "act"; }
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.editor.name << ' ' << c.screen.language << ' ' << c.screen.name << ' ' << press_name(c.press);
}

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const DiscardedEditor& editor : editors()) {
        for (const walk::Screen& screen : screens()) {
            for (const Press press : {Press::click, Press::accessible_action}) all.push_back({editor, screen, press});
        }
    }
    return all;
}

class KeyboardAfterDiscardTest : public EndToEndTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        data_file_ = make_known_data_file();
    }
};

TEST_P(KeyboardAfterDiscardTest, TheNewItemSavedGivesTheKeyboardToTheNewButton) {
    const Case& c = GetParam();
    const std::string question = "unsaved_question_loader/confirm_button";
    const std::string press =
        c.press == Press::click ? step({"click", c.editor.new_button}) : step({"act", c.editor.new_button, "Press"});
    const std::string script = first_user_steps() + first_account_steps() + step({"language", c.screen.language}) +
                               step({"resize", std::to_string(c.screen.width), std::to_string(c.screen.height)}) +
                               c.editor.stored + c.editor.opened_and_changed + press + step({"wait_item", question}) +
                               step({"click", question}) + step({"gone", question}) + c.editor.opened_anew +
                               c.editor.saved + step({"keyboard_on", "saved after the discard", c.editor.new_button});
    const std::vector<ReportLine> lines = run_script(script);
    EXPECT_EQ(faults_of(lines, {"astray", "unringed", "unseen"}), "");
    EXPECT_TRUE(labels_of(lines, "keyboard_on").contains("saved after the discard"));
}

INSTANTIATE_TEST_SUITE_P(Editors, KeyboardAfterDiscardTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.editor.name) + "_" + info.param.screen.language + "_" +
                                    info.param.screen.name +
                                    (info.param.press == Press::click ? "" : "_" + press_name(info.param.press));
                         });

}  // namespace
}  // namespace quillmoor::app
