// The financial calendar walked by the keyboard as a date picker is, on the real program: Tab
// reaches the grid on the selected day, then each arrow moves the selection by a day or a week,
// into the next month and back (the month shown following), Home and End to the week's ends.
// After every key the script's own judge sees the keyboard on the day, ringed and in view (at
// display scale 1.5 the grid scrolls with the day's card under it); the walk checks the day
// the keyboard is on and the day selected.
#include <gtest/gtest.h>

#include <QtCore/qdatetime.h>

#include <string>
#include <utility>
#include <vector>

#include "e2e/end_to_end_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

// The cell of `day` in its month's grid, which starts on the Monday on or before the first.
std::string cell_of(const QDate& day) {
    const QDate first(day.year(), day.month(), 1);
    return "day_" + std::to_string(first.dayOfWeek() - 1 + day.day() - 1);
}

std::string typed(const QDate& day) { return day.toString(QStringLiteral("dd/MM/yyyy")).toStdString(); }

class CalendarWalkTest : public EndToEndTest, public ::testing::WithParamInterface<LookedAtScreen> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        open_in_stored_window(GetParam().width, GetParam().height, GetParam().scale, "calendar-walk");
    }
};

TEST_P(CalendarWalkTest, TheArrowsWalkTheDaysAcrossMonthsAndTabStopsOnce) {
    const QDate today = QDate::currentDate();
    // Six weeks down takes the keyboard at least a month on, six up back to the same weekday.
    std::vector<std::pair<std::string, QDate>> walk;
    QDate at = today;
    const auto key = [&](const std::string& name, QDate to) {
        walk.emplace_back(name, to);
        at = to;
    };
    for (int week = 0; week < 6; ++week) key("Down", at.addDays(7));
    key("Right", at.addDays(1));
    for (int week = 0; week < 6; ++week) key("Up", at.addDays(-7));
    key("Left", at.addDays(-1));
    key("End", at.addDays(7 - at.dayOfWeek()));
    key("Home", at.addDays(1 - at.dayOfWeek()));
    key("Left", at.addDays(-1));

    std::string script = first_user_steps() + step({"language", GetParam().language}) +
                         step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
                         step({"click", "calendar_tab"}) + step({"wait", "calendar_busy", "false"}) +
                         step({"tab_to", cell_of(today)}) + step({"focus", "tabbed in", cell_of(today)});
    for (std::size_t n = 0; n < walk.size(); ++n) {
        const auto& [name, to] = walk[n];
        const std::string label = std::to_string(n + 1) + " " + name + " to " + typed(to);
        script += step({"key", name}) + step({"wait", "calendar_selected_date_text", typed(to)}) +
                  step({"focus", label, cell_of(to)});
    }
    // One Tab leaves the grid, wherever the walk left the keyboard in it.
    script += step({"key", "Tab"}) + step({"focus", "tabbed out"});
    const auto lines = run_script(script, scale_environment(GetParam().scale));

    for (const auto& line : lines) {
        if (!line.fields.empty() && line.fields[0] == "astray")
            ADD_FAILURE() << line.fields[1] << ": " << line.fields[2];
    }
    std::string out;
    for (const auto& line : lines) {
        if (line.fields.size() >= 3 && line.fields[0] == "focus" && line.fields[1] == "tabbed out")
            out = line.fields[2];
    }
    EXPECT_FALSE(out.empty()) << "no report of the focus after the last Tab";
    EXPECT_EQ(out.find("week_rows"), std::string::npos) << "Tab left the keyboard in the grid: " << out;
}

INSTANTIATE_TEST_SUITE_P(Screens, CalendarWalkTest,
                         ::testing::Values(LookedAtScreen{"fr", 1280, 720, "1", "fr_1280x720"},
                                           LookedAtScreen{"pt", 1280, 720, "1.5", "pt_1280x720_scale_1_5"}),
                         looked_at_name);

}  // namespace
}  // namespace quillmoor::app
