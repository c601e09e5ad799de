// The keys that move, on the lists the other walks leave to their own files: the Dashboard's
// recent operations, read line by line by the arrows, the page keys, Home and End with Ctrl
// too, each line reached in view and ringed and the next key still moving (its coming payments,
// a card as tall as its lines, need no keys of their own: the card shows them all and counts
// the ones it does not list); a date field's calendar after a click on its month's arrows, the
// keyboard on a day the keys walk; and a recent line opened by Return far down the list, which
// the transactions page shows in view with the keyboard on its row. In a language and at a size
// where the lines run past their cards: English at 1280 × 720, and Portuguese at display scale 1.5.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"
#include "e2e/row_keys.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

constexpr int kOperations = 25;
constexpr int kRules = 8;
// The recent line opened: far enough down that the transactions page opens with it below
// its first screenful.
constexpr int kOpened = 15;

std::string numbered(const std::string& word, int n) { return word + (n < 10 ? " 0" : " ") + std::to_string(n); }

// Operations "Opération 01" (yesterday) to "Opération 25" (25 days ago), the newest first on
// the Dashboard and on the transactions page; and monthly rules starting in the days to come,
// more coming payments than the Dashboard's card shows.
std::string filled() {
    std::string steps = first_user_steps() + first_account_steps() + step({"click", "nav_transactions"}) +
                        step({"wait", "transactions_busy", "false"});
    for (int n = 1; n <= kOperations; ++n) {
        steps +=
            step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
            step({"type", "editor_panel/date_field/line_edit", walk::typed(*platform::local_today().add_days(-n))}) +
            step({"type", "editor_panel/amount_field", std::to_string(10 + n)}) +
            step({"type", "editor_panel/label_field", numbered("Opération", n)}) +
            step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
            step({"wait", "transactions_busy", "false"});
    }
    steps += walk::numbered_rules_steps(kRules);
    return steps;
}

std::string dashboard() {
    return step({"click", "nav_dashboard"}) + step({"wait", "current_page", "dashboard"}) +
           step({"wait", "dashboard_busy", "false"}) + step({"wait_item", "dashboard_page/recent_row_0"});
}

class RowKeysTest : public EndToEndTest, public ::testing::WithParamInterface<walk::Screen> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        data_file_ = make_known_data_file();
        name_shots(std::string("row-keys-") + GetParam().language + "-" + GetParam().name + "-");
    }
};

TEST_P(RowKeysTest, EveryKeyThatMovesLeavesTheKeyboardOnARowInView) {
    const walk::Screen& screen = GetParam();
    const std::string opened = "dashboard_page/recent_row_" + std::to_string(kOpened);
    // The coming payments, beside the recent operations or under them: the card holds the five
    // it lists and counts the others.
    const std::string upcoming = step({"report_item", "dashboard_page/upcoming_card", "lines_overflow"}) +
                                 step({"report_item", "dashboard_page/upcoming_card/list_card_more", "text"}) +
                                 step({"shot", shot("upcoming")});
    std::string down_to_opened;
    for (int n = 0; n < kOpened; ++n) down_to_opened += step({"key", "Down"});
    const std::string script =
        filled() + step({"language", screen.language}) +
        step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) + dashboard() +
        // The recent operations: from their first line, a few lines down, then every key.
        step({"tab_to", "dashboard_page/recent_row_0/row_keys"}) + step({"key", "Down"}) + step({"key", "Down"}) +
        step({"key", "Down"}) + step({"key", "Ctrl+End"}) +
        step({"keyboard_on", "recent Ctrl+End", "dashboard_page/recent_row_" + std::to_string(kOperations - 1)}) +
        step({"shot", shot("recent-ctrl-end")}) + step({"key", "Up"}) +
        step({"keyboard_on", "recent Up after Ctrl+End",
              "dashboard_page/recent_row_" + std::to_string(kOperations - 2)}) +
        step({"key", "Ctrl+Home"}) + row_keys_steps("recent") + upcoming +
        // A recent line far down opened by Return: the transactions page shows it, its row's
        // first control holding the keyboard.
        step({"tab_to", "dashboard_page/recent_row_0/row_keys"}) + step({"key", "Ctrl+Home"}) + down_to_opened +
        step({"keyboard_on", "recent line to open", opened}) + step({"described", "recent line to open"}) +
        step({"key", "Return"}) + step({"wait", "current_page", "transactions"}) +
        step({"wait", "transactions_busy", "false"}) + step({"keyboard_on", "line opened", "transactions_page/rows"}) +
        step({"described", "line opened"}) + step({"shot", shot("line-opened")}) +
        // A date field's calendar: each click on a month's arrow leaves the keyboard on a day of
        // the month shown, which the page keys and the arrows walk.
        step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
        step({"click", "editor_panel/date_field/calendar_button"}) + step({"wait_item", "weekday_cells"}) +
        step({"report_item", "month_title", "text"}) + step({"click", "next_month"}) +
        step({"focus", "day after next month", "day_grid"}) + step({"report_item", "month_title", "text"}) +
        step({"shot", shot("next-month-clicked")}) + step({"key", "PageDown"}) +
        step({"keyboard_on", "day after Page Down", "day_grid"}) + step({"report_item", "month_title", "text"}) +
        step({"key", "Right"}) + step({"keyboard_on", "day after Right", "day_grid"}) +
        step({"click", "previous_month"}) + step({"focus", "day after previous month", "day_grid"}) +
        step({"key", "PageUp"}) + step({"keyboard_on", "day after Page Up", "day_grid"}) +
        step({"report_item", "month_title", "text"}) + step({"key", "Escape"});
    const std::vector<ReportLine> lines = run_script(script, scale_environment(screen.scale));

    EXPECT_EQ(faults_of(lines, {"astray", "unringed", "unseen"}), "") << script_end(lines);
    EXPECT_EQ(row_keys_faults(lines, "recent"), "");
    EXPECT_EQ(reported(lines, "dashboard_page/upcoming_card.lines_overflow"), "false");
    EXPECT_TRUE(reported(lines, "dashboard_page/upcoming_card/list_card_more.text")
                    .starts_with("+" + std::to_string(kRules - 5) + " "))
        << "the coming payments not listed are not counted";
    const std::string title = "month_title.text";
    EXPECT_NE(reported(lines, title, 1), reported(lines, title, 0)) << "the click moved no month";
    EXPECT_NE(reported(lines, title, 2), reported(lines, title, 1)) << "Page Down on the day moved no month";
    EXPECT_EQ(reported(lines, title, 3), reported(lines, title, 0)) << "back a month by the click and Page Up";
    // The line opened is the one the keyboard stood on: its row is heard with the same label.
    const auto heard = [&](const std::string& label) {
        for (const ReportLine& line : lines) {
            if (line.fields.size() >= 4 && line.fields[0] == "described" && line.fields[1] == label)
                return line.fields[3];
        }
        return std::string();
    };
    std::smatch pressed;
    const std::string pressed_line = heard("recent line to open");
    ASSERT_TRUE(std::regex_search(pressed_line, pressed, std::regex("Opération [0-9]+"))) << pressed_line;
    EXPECT_NE(heard("line opened").find(pressed[0].str()), std::string::npos)
        << "the line opened is heard as " << heard("line opened") << ", the line pressed as " << pressed_line;
    EXPECT_EQ(labels_of(lines, "keyboard_on").count("line opened"), 1U) << script_end(lines);
}

INSTANTIATE_TEST_SUITE_P(Screens, RowKeysTest,
                         ::testing::Values(walk::Screen{"en", 1280, 720, "1", "1280x720"},
                                           walk::Screen{"pt", 853, 480, "1.5", "1280x720_scale_1_5"}),
                         language_and_screen);

}  // namespace
}  // namespace quillmoor::app
