/*
 * Checks how a year and month become the title and the 42-cell day grid of a calendar page, and
 * how typed text chooses which month that page shows. The first tests call month_view directly
 * with numbers, first with months outside 1 to 12, then for the grid, the limits and the
 * languages. The last one goes through month_view_for_text and compares its answers with titles or
 * with month_view's own result. That test also changes the current locale, which is shared state,
 * and has to set it back to 0 before it ends.
 */
#include "calendar.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "format.hpp"

using quillmoor::app::data_language;
using quillmoor::app::DataLanguage;
using quillmoor::app::calendar::month_view;
using quillmoor::app::calendar::month_view_for_text;
using quillmoor::app::calendar::MonthViewData;
using quillmoor::domain::CalendarDate;

namespace {

// The cells a month should have: zeros, then 1..days from `first_cell`, then zeros.
std::vector<int> grid(int first_cell, int days) {
    // Six weeks of seven days make 42 cells. Nothing checks the index below, so first_cell + days
    // must not exceed 42; the largest sum used here is 6 + 30 = 36.
    std::vector<int> cells(42, 0);
    // With first_cell 5 and 31 days, day 1 goes to index 5 and day 31 to index 5 + 31 - 1 = 35.
    for (int d = 1; d <= days; ++d) cells[static_cast<std::size_t>(first_cell + d - 1)] = d;
    return cells;
}

// Month 0 is the December before, so -11 is twelve months before January 2025 and -12 crosses into
// 2023. The pair 10000 and -11 is accepted because the year reached, 9999, is what has to be in
// range, not the year passed in.
TEST(MonthView, MonthsOutsideTheYearStepIntoNeighbouringYears) {
    struct Case {
        std::int32_t year, month;
        int expected_year, expected_month;
        const char* title;
    } cases[] = {
        {2025, 0, 2024, 12,
         "D\xC3\xA9"
         "cembre 2024"},
        {2025, 13, 2026, 1, "Janvier 2026"},
        {2025, -11, 2024, 1, "Janvier 2024"},
        {2025, -12, 2023, 12,
         "D\xC3\xA9"
         "cembre 2023"},
        {2025, 25, 2027, 1, "Janvier 2027"},
        {1, 1, 1, 1, "Janvier 1"},
        {9999, 12, 9999, 12,
         "D\xC3\xA9"
         "cembre 9999"},
        {10000, -11, 9999, 1, "Janvier 9999"},
    };
    for (const auto& c : cases) {
        const MonthViewData view = month_view(c.year, c.month, DataLanguage::French);
        EXPECT_EQ(view.year, c.expected_year) << c.year << "/" << c.month;
        EXPECT_EQ(view.month, c.expected_month) << c.year << "/" << c.month;
        EXPECT_EQ(view.title, c.title);
        EXPECT_EQ(view.days.size(), 42u);
    }
}

// The first cell is the weekday of the 1st counted from Monday as 0, so a Thursday gives 3 and a
// Sunday 6.
TEST(MonthView, GridStartsOnMondayAndRunsSixWeeks) {
    struct Case {
        std::int32_t year, month;
        int first_cell, days;
    } cases[] = {
        {2024, 2, 3, 29},  // leap year, the 1st a Thursday
        {2023, 2, 2, 28},  // the 1st a Wednesday
        {2024, 9, 6, 30},  // the 1st a Sunday: day 30 lands on the sixth row
        {2025, 3, 5, 31},  // the 1st a Saturday: 31 March in cell 35
        {2024, 4, 0, 30},  // the 1st a Monday
        {2021, 2, 0, 28},  // four full weeks
        {1900, 2, 3, 28},  // not a leap year
        {2000, 2, 1, 29},  // a leap year
    };
    for (const auto& c : cases) {
        // Comparing whole grids also proves that the cells before the 1st and after the last day
        // hold 0.
        EXPECT_EQ(month_view(c.year, c.month, DataLanguage::English).days, grid(c.first_cell, c.days))
            << c.year << "/" << c.month;
    }
}

// The pairs 1/0 and 9999/13 step just past either end, to year 0 and year 10000. The last pair
// aims at 32-bit arithmetic: max / 12 is 178956970, and 178956970 * 12 + 12 is 2147483652, above
// the largest value of 2147483647.
TEST(MonthView, OutOfRangeGivesTheEmptyView) {
    const MonthViewData empty{};
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    for (const auto& [year, month] : std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 6},
                                                                                        {10000, 1},
                                                                                        {1, 0},
                                                                                        {9999, 13},
                                                                                        {-5, 3},
                                                                                        {max, 1},
                                                                                        {min, 1},
                                                                                        {2025, min},
                                                                                        {2025, max},
                                                                                        {max / 12, 12}}) {
        const MonthViewData view = month_view(year, month, DataLanguage::French);
        EXPECT_EQ(view, empty) << year << "/" << month;
        EXPECT_TRUE(view.title.empty());
        EXPECT_TRUE(view.days.empty());
    }
}

// Numbers 0 to 4 each have their own month names; 7 and -1 lie outside and give French ones.
TEST(MonthView, TitlesInTheFiveLanguagesAndFrenchOtherwise) {
    struct Case {
        int language;
        std::int32_t month;
        const char* title;
    } cases[] = {
        {0, 8, "Ao\xC3\xBBt 2025"},    {1, 8, "August 2025"},      {2, 8, "Agosto 2025"},
        {3, 3, "Mar\xC3\xA7o 2025"},   {4, 3, "M\xC3\xA4rz 2025"}, {4, 12, "Dezember 2025"},
        {7, 2, "F\xC3\xA9vrier 2025"}, {-1, 1, "Janvier 2025"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(month_view(2025, c.month, data_language(c.language)).title, c.title) << c.language;
}

TEST(MonthView, TypedTextPicksItsMonthOrToday) {
    using quillmoor::app::format::set_current_locale;
    // The month of this date, December 2026, is the expected answer whenever the text is not a
    // date.
    const CalendarDate today = *CalendarDate::from_ymd(2026, 12, 26);
    EXPECT_EQ(month_view_for_text("31/12/2024", DataLanguage::French, today).title,
              "D\xC3\xA9"
              "cembre 2024");
    EXPECT_EQ(month_view_for_text(" 31/12/2024 ", DataLanguage::English, today).title, "December 2024");
    EXPECT_EQ(month_view_for_text("2024-02-10", DataLanguage::English, today),
              month_view(2024, 2, DataLanguage::English));
    // None of these reads as a date day first: 31 February does not exist, and 12/31/2024 would
    // need a month 31.
    for (const char* not_a_date : {"", "demain", "31/02/2024", "12/31/2024"}) {
        EXPECT_EQ(month_view_for_text(not_a_date, DataLanguage::French, today),
                  month_view(2026, 12, DataLanguage::French))
            << not_a_date;
    }
    // Under locale 1 the month comes first, so the text refused just above is now a date. EXPECT
    // checks do not leave the test, so a failed one still reaches the reset below.
    set_current_locale(1);
    EXPECT_EQ(month_view_for_text("12/31/2024", DataLanguage::English, today).title, "December 2024");
    set_current_locale(0);
}

}  // namespace
