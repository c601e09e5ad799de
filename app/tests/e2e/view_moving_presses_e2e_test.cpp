// A button that only moves a view (a month forward, a month back) takes every press on the real
// window: a double click, Return twice and Space twice each move it two steps, as two presses
// apart do, while a button that writes or closes still acts once (double_click_e2e_test.cpp,
// and the walk's second presses in keyboard_way_back_e2e_test.cpp). Which buttons move a view
// is read from the program's QML files: every button whose press steps a month, a year, a
// period or a day, or that shows a stepping arrow, says `only_moves_view: true`, and every
// such button has a row here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "case_names.hpp"
#include "e2e/end_to_end_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

// One of the program's buttons as its QML file writes it.
struct WrittenButton {
    // The file under ui/ and the button's objectName there.
    std::string file;
    std::string name;
    // What its press runs, and whether it says it only moves a view.
    std::string handler;
    bool declared = false;
    // Whether its text is a stepping arrow.
    bool arrow = false;
};

// The lines from `lines[first]` to the line that closes the brace it opens.
std::vector<std::string> block_at(const std::vector<std::string>& lines, std::size_t first) {
    std::vector<std::string> block;
    int depth = 0;
    for (std::size_t at = first; at < lines.size(); ++at) {
        block.push_back(lines[at]);
        depth += static_cast<int>(std::count(lines[at].begin(), lines[at].end(), '{'));
        depth -= static_cast<int>(std::count(lines[at].begin(), lines[at].end(), '}'));
        if (depth <= 0) break;
    }
    return block;
}

// Every button of the program's QML files (the program's own push, icon, text, tab and row
// buttons), with what its own lines say: a child's lines are not the button's.
std::vector<WrittenButton> written_buttons() {
    const std::regex opens(
        R"(^\s*(sourceComponent:\s*)?(Button|IconButton|PlainTextButton|TabButton|TableRowEditButton)\s*\{\s*$)");
    const std::regex named(R"re(^\s*objectName:\s*"([A-Za-z_0-9]+)")re");
    const std::regex clicked(R"(^\s*onClicked:\s*(.*)$)");
    const std::regex declares(R"(^\s*only_moves_view:\s*true\b)");
    const std::regex arrow(R"re(^\s*text:\s*"(‹|›|<|>|«|»|◀|▶|←|→)")re");
    std::vector<WrittenButton> buttons;
    for (const QmlSource& source : screen_sources()) {
        const std::vector<std::string>& lines = source.lines;
        for (std::size_t at = 0; at < lines.size(); ++at) {
            if (!std::regex_search(lines[at], opens)) continue;
            WrittenButton button;
            button.file = source.file;
            const std::vector<std::string> block = block_at(lines, at);
            int depth = 0;
            for (std::size_t n = 0; n < block.size(); ++n) {
                const std::string& line = block[n];
                std::smatch found;
                if (depth == 1 && std::regex_search(line, found, named)) button.name = found[1];
                if (depth == 1 && std::regex_search(line, declares)) button.declared = true;
                if (depth == 1 && std::regex_search(line, arrow)) button.arrow = true;
                if (depth == 1 && std::regex_search(line, found, clicked)) {
                    // A handler written as a block runs to its closing brace.
                    for (const std::string& part : found[1] == "{" ? block_at(block, n) : std::vector{line}) {
                        button.handler += part + "\n";
                    }
                }
                depth += static_cast<int>(std::count(line.begin(), line.end(), '{'));
                depth -= static_cast<int>(std::count(line.begin(), line.end(), '}'));
            }
            buttons.push_back(std::move(button));
        }
    }
    return buttons;
}

// Whether a button's press only steps what is shown: a step, the previous or next month, year,
// period, week or day, or a call on one of those by a number of steps, called; one of those
// set; or an arrow stands for it.
bool steps_a_view(const WrittenButton& button) {
    const std::regex steps(R"(\b(step\w*|(previous|next)_(month|year|period|week|day)s?)\s*\()"
                           R"(|\b\w*(month|year|period|week|day)\w*\s*\(\s*[-+]?\d+\s*\))"
                           R"(|\b\w*(month|year|period)\w*\s*[-+]?=[^=])");
    return button.arrow || std::regex_search(button.handler, steps);
}

std::string where(const WrittenButton& button) { return button.file + " " + button.name; }

// A button that moves a view, as a user reaches it: the first user added, the window in its
// language and size, the page (and the surface) holding the button shown.
struct Mover {
    std::string file;
    std::string button;
    // The button moving the other way, which brings the view back.
    std::string back;
    std::string language;
    int width;
    int height;
    std::string open;
    // What shows the step taken: the main window's property, or an item's "<path>:<property>".
    std::string shown;
    // What the window shows once a press is answered.
    std::string settled;

    friend void PrintTo(const Mover& mover, std::ostream* out) {
        *out << mover.file << ' ' << mover.button << ' ' << mover.language;
    }
};

std::string calendar() {
    return step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
           step({"click", "calendar_tab"}) + step({"wait", "calendar_busy", "false"});
}
std::string budgets() {
    return first_account_steps() + step({"click", "nav_budgets"}) + step({"wait", "current_page", "budgets"}) +
           step({"wait", "budgets_busy", "false"});
}
std::string date_picker() {
    return first_account_steps() + step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
           step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
           step({"click", "editor_panel/date_field/calendar_button"}) + step({"wait_item", "weekday_cells"});
}

const std::string calendar_file = "scheduled_payments/FinancialCalendarMonthGrid.qml";
const std::string budgets_file = "budgets/BudgetsPage.qml";
const std::string picker_file = "widgets/DatePickerPopup.qml";

std::vector<Mover> movers() {
    const std::string calendar_settled = step({"wait", "calendar_busy", "false"});
    const std::string budgets_settled = step({"wait", "budgets_busy", "false"});
    const std::string drawn = step({"drawn"});
    return {
        {calendar_file, "next_month", "previous_month", "fr", 1400, 800, calendar(), "calendar_month_title",
         calendar_settled},
        {calendar_file, "previous_month", "next_month", "es", 1400, 800, calendar(), "calendar_month_title",
         calendar_settled},
        {budgets_file, "next_month_button", "previous_month_button", "de", 1280, 720, budgets(), "budget_month_label",
         budgets_settled},
        {budgets_file, "previous_month_button", "next_month_button", "pt", 1920, 1080, budgets(), "budget_month_label",
         budgets_settled},
        {picker_file, "next_month", "previous_month", "en", 1920, 1080, date_picker(), "month_title:text", drawn},
        {picker_file, "previous_month", "next_month", "fr", 1280, 720, date_picker(), "month_title:text", drawn},
    };
}

TEST(ViewMovers, EveryButtonThatStepsAViewSaysSoAndHasARow) {
    const std::vector<WrittenButton> buttons = written_buttons();
    ASSERT_GT(buttons.size(), 50U) << "the program's buttons are found";
    std::set<std::string> declared;
    for (const WrittenButton& button : buttons) {
        EXPECT_EQ(button.declared, steps_a_view(button))
            << where(button)
            << (button.declared ? " says it only moves a view, but its press does more: "
                                : " steps a view without saying only_moves_view: true: ")
            << button.handler;
        if (button.declared) {
            EXPECT_FALSE(button.name.empty()) << button.file << ": a button moving a view without an objectName";
            declared.insert(button.file + " " + button.name);
        }
    }
    std::set<std::string> rows;
    for (const Mover& mover : movers()) rows.insert(mover.file + " " + mover.button);
    EXPECT_EQ(rows, declared) << "a button moving a view has no row of MoverTest, or a row no such button";
}

// How the button is pressed twice within a double click's time.
struct Press {
    std::string name;
    std::string steps(const Mover& mover) const {
        if (name == "double click") return step({"double_click", mover.button, mover.shown});
        return step({"double_key", name == "Return twice" ? "Return" : "Space", mover.shown, "60"});
    }
};
const std::vector<Press> presses{{"double click"}, {"Return twice"}, {"Space twice"}};

std::string report_shown(const Mover& mover) {
    const std::size_t colon = mover.shown.find(':');
    if (colon == std::string::npos) return step({"report", mover.shown});
    return step({"report_item", mover.shown.substr(0, colon), mover.shown.substr(colon + 1)});
}
std::string shown_name(const Mover& mover) {
    std::string name = mover.shown;
    std::replace(name.begin(), name.end(), ':', '.');
    return name;
}

class MoverTest : public EndToEndTest, public ::testing::WithParamInterface<Mover> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        const Mover& mover = GetParam();
        open_in_stored_window(
            mover.width, mover.height, "1",
            "view-movers-" + fs::path(mover.file).stem().string() + "-" + mover.button + "-" + mover.language);
    }
};

// For each way of pressing twice: a click on the button, the view read, the keyboard on the
// button for the keys, the two presses, the view read, two clicks apart on the button moving back, the view
// read again. Two steps forward and two back show the month the presses started from.
TEST_P(MoverTest, EachOfTwoQuickPressesMovesOneStep) {
    const Mover& mover = GetParam();
    std::string script = first_user_steps() + step({"language", mover.language}) + mover.open;
    for (const Press& press : presses) {
        // Pressed by keys, the button holds the keyboard: a click on the date picker's arrow
        // leaves it on a day of the month shown, and Tab brings it back to the arrow.
        const std::string keys_on_button =
            press.name == "double click" ? std::string() : step({"tab_to", mover.button});
        script += step({"click", mover.button}) + mover.settled + report_shown(mover) + keys_on_button +
                  press.steps(mover) + mover.settled + report_shown(mover) +
                  step({"shot", shot(testing::case_name(press.name))}) + step({"click", mover.back}) + mover.settled +
                  step({"click", mover.back}) + mover.settled + report_shown(mover);
    }
    const auto lines = run_script(script);
    for (std::size_t n = 0; n < presses.size(); ++n) {
        const std::string from = reported(lines, shown_name(mover), 3 * n);
        const std::string pressed = reported(lines, shown_name(mover), 3 * n + 1);
        const std::string back = reported(lines, shown_name(mover), 3 * n + 2);
        EXPECT_NE(pressed, from) << presses[n].name << " moved nothing";
        EXPECT_EQ(back, from) << presses[n].name << " did not move two steps: from " << from << " to " << pressed
                              << ", two steps back " << back;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryViewMover, MoverTest, ::testing::ValuesIn(movers()),
                         [](const ::testing::TestParamInfo<Mover>& info) {
                             return testing::case_name(info.param.file.substr(info.param.file.find('/') + 1) + " " +
                                                       info.param.button + " " + info.param.language);
                         });

}  // namespace
}  // namespace quillmoor::app
