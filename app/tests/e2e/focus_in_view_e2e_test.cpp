// The keyboard focus is always where the user sees it, ringed, and a panel can always be read
// to its end; a form takes the keyboard in its first field as it opens. The household of the walk of every state
// (every_state_walk.hpp), with more transactions than the table shows; then each of its states, Tab pressed round each:
// after every press the focused item lies in the visible part of its list, table, panel and window, under no shade, and
// draws its focus ring (text_fit.hpp). Each form, as it opens, holds the keyboard in a field that takes a letter typed
// at once; each editor or card closed gives it back to the control that opened it, and Return on a card's focused
// safe answer closes the card without writing. An editor opened from a list scrolled down opens at its top, and a panel
// taller than its room is read to its end with the wheel, also under the shade that lies over its page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"
#include "platform/local_time.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using namespace e2e::walk;

// Transactions enough that the table's lines run below its view at every size.
constexpr int kTransactions = 14;

std::string label_of(int number) { return "Achat " + std::to_string(number); }

// An expense typed and saved in the transaction editor, `number` days before today: the
// later the number, the lower its line in the table, below the household's other lines.
std::string expense_steps(int number) {
    return step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
           step({"choose", "editor_panel/account_field", kAccount}) +
           step({"type", "editor_panel/date_field/line_edit", typed(*platform::local_today().add_days(-number))}) +
           step({"type", "editor_panel/amount_field", std::to_string(10 + number) + ",50"}) +
           step({"type", "editor_panel/label_field", label_of(number)}) +
           pick_category("editor_panel/category_field", "Chaussures") +
           step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions_busy", "false"});
}

std::string expenses_steps() {
    std::string steps = step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"});
    for (int number = 1; number <= kTransactions; ++number) steps += expense_steps(number);
    return steps;
}

// Tab pressed round each state under `at`. An editor opened from a list scrolled down (the
// table's last line once Tab went round the table, the category from the list's end) shows
// its top; the category editor's buttons and last row are reached with the wheel over the
// panel, which lies over the shaded list where the section is narrow.
Check tabbed(const std::string& at) {
    return [at](const std::string& what) {
        const std::string label = at + " " + what;
        std::string steps = first_field_check(label, what);
        if (what == "transactions") {
            const std::string last = at + " transaction from the table's end";
            return steps + step({"tab_walk", label}) + step({"scroll_to_ends"}) +
                   step({"click", "*@line_cells[1]=" + label_of(kTransactions)}) + step({"wait", "editor_mode", "1"}) +
                   step({"wait", "transactions_busy", "false"}) + step({"in_view", last, "editor_panel/editor_title"}) +
                   step({"in_view", last, "editor_panel/account_field"}) +
                   step({"click", "editor_panel/close_button"}) + step({"wait", "editor_mode", "0"}) +
                   step({"scroll", "rows", "0"});
        }
        if (what == "category from the list's end") {
            steps += step({"in_view", label, "editor_loader/title"}) +
                     step({"in_view", label, "editor_loader/name_field"}) +
                     step({"wheel_to", label, "editor_loader/title", "editor_loader/kind_choice"});
        }
        steps += step({"tab_walk", label});
        if (what == "category editor") {
            steps += step({"wheel_to", label, "editor_loader/title", "editor_loader/save_button"});
        }
        return steps;
    };
}

// The checks of an editor's top and of the wheel.
constexpr int kInViewChecks = 4;

class FocusInViewTest : public WalkTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(FocusInViewTest, TheFocusIsAlwaysInViewAndEveryPanelOpensAtItsTopAndReadsToItsEnd) {
    const Screen screen = GetParam();
    const std::string at = std::string(screen.language) + " " + screen.name;
    // The household is made in a window as large as the screen allows at the least scale.
    const std::string script = step({"resize", "1280", "800"}) + household_steps(expenses_steps()) +
                               step({"language", screen.language}) +
                               step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
                               every_state(screen.language, tabbed(at));
    const std::vector<ReportLine> lines =
        run_script(script, {std::string("QT_SCALE_FACTOR=") + screen.scale, exports_folder(root())});
    std::string unseen;
    std::string unringed;
    std::string unfocused;
    int first_fields = 0;
    int tabbed_states = 0;
    int checked = 0;
    int wheeled = 0;
    std::string ended;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if (kind == "unseen" && line.fields.size() >= 3) unseen += line.fields[1] + ": " + line.fields[2] + "\n";
        if (kind == "unringed" && line.fields.size() >= 3) unringed += line.fields[1] + ": " + line.fields[2] + "\n";
        if (kind == "unfocused" && line.fields.size() >= 3) unfocused += line.fields[1] + ": " + line.fields[2] + "\n";
        if (kind == "first_field") ++first_fields;
        // A state whose Tab never moved the focus was not walked.
        if (kind == "tabbed" && line.fields.size() >= 3 && std::stoi(line.fields[2]) >= 2) ++tabbed_states;
        if (kind == "in_view") ++checked;
        if (kind == "wheeled") ++wheeled;
        if (kind == "script-done" || kind == "script-failed") {
            ended = kind + (line.fields.size() >= 3 ? " " + line.fields[1] + ": " + line.fields[2] : std::string());
        }
    }
    EXPECT_EQ(ended, "script-done") << "the walk went through every state";
    EXPECT_EQ(tabbed_states, kStates) << "Tab went round every state";
    EXPECT_EQ(checked, kInViewChecks);
    EXPECT_EQ(wheeled, 2) << "the wheel brought the category editor's buttons and last row into view";
    EXPECT_TRUE(unseen.empty()) << "out of view:\n" << unseen;
    EXPECT_TRUE(unringed.empty()) << "focus drawn nowhere:\n" << unringed;
    EXPECT_EQ(first_fields, static_cast<int>(form_states().size())) << "every form was opened";
    EXPECT_TRUE(unfocused.empty()) << "a form that did not open in a field:\n" << unfocused;
}

// At display scale 1.5 a window of 1280 x 720 device pixels has 853 x 480 to lay out: each
// language there; in German, the longest, also the least window at scale 1 and a large one.
INSTANTIATE_TEST_SUITE_P(Sizes, FocusInViewTest,
                         ::testing::Values(Screen{"fr", 853, 480, "1.5", "1280x720_scale_1_5"},
                                           Screen{"de", 853, 480, "1.5", "1280x720_scale_1_5"},
                                           Screen{"en", 853, 480, "1.5", "1280x720_scale_1_5"},
                                           Screen{"es", 853, 480, "1.5", "1280x720_scale_1_5"},
                                           Screen{"pt", 853, 480, "1.5", "1280x720_scale_1_5"},
                                           Screen{"de", 1280, 720, "1", "1280x720"},
                                           Screen{"de", 1920, 1080, "1", "1920x1080"}),
                         language_and_screen);

// Each state a control opened gives the keyboard back to that control once the user's own way
// out closed it, the state met as the user meets it: opened, the first field holding the
// keyboard, then left (the walk above has Tab take the focus out of its editors). A question card holds the keyboard on
// its safe answer, also through a click on its shade over the page behind it and one on its
// title, and Return answers so: the card goes and nothing is written.
Close given_back(const std::string& at) {
    return [at](const Closing& closing) {
        const std::string label = at + " " + closing.what;
        const std::string back = step({"focus", label, closing.opener});
        if (closing.safe_answer.empty()) return pressed(closing) + back;
        const std::string card = closing.safe_answer.substr(0, closing.safe_answer.rfind('/'));
        return step({"focus", label + " opened", closing.safe_answer}) +
               step({"click_at", card + "/backdrop", "0.02", "0.5"}) +
               step({"focus", label + " after a click on the shade", closing.safe_answer}) +
               step({"click", card + "/title"}) +
               step({"focus", label + " after a click on the title", closing.safe_answer}) + step({"key", "Return"}) +
               closing.closed + closing.kept + back;
    };
}

class FocusGivenBackTest : public WalkTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(FocusGivenBackTest, EveryClosedStateGivesTheKeyboardBackToItsOpenerAndReturnAnswersACard) {
    const Screen screen = GetParam();
    const std::string at = std::string(screen.language) + " " + screen.name;
    const std::string script = step({"resize", "1280", "800"}) + household_steps() +
                               step({"language", screen.language}) +
                               step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
                               every_state(
                                   screen.language, [](const std::string&) { return std::string(); }, given_back(at));
    const std::vector<ReportLine> lines =
        run_script(script, {std::string("QT_SCALE_FACTOR=") + screen.scale, exports_folder(root())});
    std::string astray;
    int checked = 0;
    std::string ended;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if (kind == "astray" && line.fields.size() >= 3) astray += line.fields[1] + ": " + line.fields[2] + "\n";
        if (kind == "focus") ++checked;
        if (kind == "script-done" || kind == "script-failed") {
            ended = kind + (line.fields.size() >= 3 ? " " + line.fields[1] + ": " + line.fields[2] : std::string());
        }
    }
    EXPECT_EQ(ended, "script-done") << "the walk went through every state";
    EXPECT_EQ(checked, kClosings + 3 * kCards)
        << "every state was closed, every card clicked beside its buttons and answered with Return";
    EXPECT_TRUE(astray.empty()) << "the keyboard not where it belongs:\n" << astray;
}

// Where the editor lies over its page under a shade, and where it stands beside it; the
// language changes no control's place in the tree.
INSTANTIATE_TEST_SUITE_P(Sizes, FocusGivenBackTest,
                         ::testing::Values(Screen{"fr", 853, 480, "1.5", "1280x720_scale_1_5"},
                                           Screen{"fr", 1920, 1080, "1", "1920x1080"}),
                         language_and_screen);

}  // namespace
}  // namespace quillmoor::app
