/*
 * Covers calendar dates from strict ISO parsing to arithmetic, ordering and derived fields. Dates
 * are valid between 0001-01-01 and 9999-12-31, and operations that would leave that range must
 * return a failure rather than wrap or clamp. Month arithmetic clamps the day, so those tables
 * favour month ends and leap years.
 */
#include "quillmoor/domain/calendar_date.hpp"

#include <gtest/gtest.h>

using quillmoor::domain::CalendarDate;

namespace {

CalendarDate d(std::string_view text) { return CalendarDate::parse_iso(text).value(); }

TEST(CalendarDate, ParsesOnlyTheStrictIsoForm) {
    // Besides impossible days, the refused rows cover missing zero padding, blanks, other
    // separators, a sign and a trailing time. 2023-02-29 fails because 2023 is not a leap year.
    struct Case {
        std::string_view text;
        bool ok;
    } cases[] = {
        {"2024-02-29", true},     {"2023-02-29", false},  {"2024-02-30", false}, {"2024-13-01", false},
        {"2024-00-10", false},    {"2024-01-00", false},  {"2024-1-05", false},  {"2024-01-5", false},
        {" 2024-01-05", false},   {"2024-01-05 ", false}, {"2024/01/05", false}, {"", false},
        {"0000-01-01", false},    {"0001-01-01", true},   {"9999-12-31", true},  {"+2024-01-05", false},
        {"2024-01-05T00", false},
    };
    for (const auto& c : cases) {
        const auto parsed = CalendarDate::parse_iso(c.text);
        EXPECT_EQ(parsed.has_value(), c.ok) << c.text;
        // An accepted text must come back unchanged, so parsing and formatting agree on one form.
        if (parsed) {
            EXPECT_EQ(parsed->to_iso(), c.text);
        }
    }
}

TEST(CalendarDate, AddMonthsClampsToTheLastDayOfTheTargetMonth) {
    // The day is kept if the target month has it, else cut to that month's last day. 2000-08-31
    // less 18 months lands in February 1999 and becomes the 28th. Three months on from 2024-01-31
    // gives 04-30, not 04-29, so clamping is done once on the target and not at each month passed.
    struct Case {
        std::string_view from;
        std::int64_t months;
        std::string_view to;
    } cases[] = {
        {"2024-01-31", 1, "2024-02-29"},  {"2023-01-31", 1, "2023-02-28"},  {"2024-03-31", -1, "2024-02-29"},
        {"2024-01-31", 3, "2024-04-30"},  {"2024-12-15", 1, "2025-01-15"},  {"2024-01-15", -1, "2023-12-15"},
        {"2024-02-29", 12, "2025-02-28"}, {"2024-02-29", 48, "2028-02-29"}, {"2024-05-31", 0, "2024-05-31"},
        {"0001-02-28", -1, "0001-01-28"}, {"9999-11-30", 1, "9999-12-30"},  {"2000-08-31", -18, "1999-02-28"},
    };
    for (const auto& c : cases) {
        const auto got = d(c.from).add_months(c.months);
        ASSERT_TRUE(got) << c.from << " + " << c.months;
        EXPECT_EQ(got->to_iso(), c.to) << c.from << " + " << c.months;
    }
}

TEST(CalendarDate, ArithmeticFailsOutsideTheSupportedRange) {
    const auto last = CalendarDate::from_ymd(CalendarDate::max_year, 12, 31).value();
    const auto first = CalendarDate::from_ymd(CalendarDate::min_year, 1, 1).value();
    EXPECT_FALSE(last.add_days(1));
    EXPECT_FALSE(last.add_months(1));
    EXPECT_FALSE(first.add_days(-1));
    EXPECT_FALSE(first.add_months(-1));
    // Extreme counts must also come back as failures, so the arithmetic may not overflow on its
    // way to the range check.
    EXPECT_FALSE(d("2024-01-01").add_days(INT64_MAX));
    EXPECT_FALSE(d("2024-01-01").add_months(INT64_MIN));
    EXPECT_FALSE(CalendarDate::from_ymd(CalendarDate::max_year + 1, 1, 1));
    EXPECT_FALSE(CalendarDate::from_ymd(0, 12, 31));
    // Clamping mends the day, not the year: one month before January of year 1 is out of range.
    EXPECT_FALSE(d("0001-01-31").add_months(-1));
    // 30 days would reach 9999-12-31; the 31st crosses into year 10000.
    EXPECT_FALSE(d("9999-12-01").add_days(31));
    EXPECT_FALSE(CalendarDate::from_sys_days(last.sys_days() + std::chrono::days{1}));
}

TEST(CalendarDate, TextOrderIsCalendarOrderOverTheWholeRange) {
    // Zero padding to ten characters is what makes text order match date order: without it
    // "999-12-31" would sort after "1000-01-01". The samples sit on both sides of that change in
    // digits.
    const CalendarDate samples[] = {d("0001-01-01"), d("0999-12-31"), d("1000-01-01"), d("2024-02-29"),
                                    d("9999-12-31")};
    for (const auto& a : samples) {
        EXPECT_EQ(a.to_iso().size(), 10u) << a.to_iso();
        for (const auto& b : samples) EXPECT_EQ(a < b, a.to_iso() < b.to_iso()) << a.to_iso() << " " << b.to_iso();
    }
}

TEST(CalendarDate, DaysBetweenAndCalendarFields) {
    // The result is the second date minus the first, so it is 365 here although 2024 has 366 days,
    // and negative when the dates are reversed.
    EXPECT_EQ(CalendarDate::days_between(d("2024-01-01"), d("2024-12-31")), 365);
    EXPECT_EQ(CalendarDate::days_between(d("2023-03-01"), d("2023-02-28")), -1);
    EXPECT_EQ(CalendarDate::days_between(d("2024-02-28"), d("2024-03-01")), 2);
    EXPECT_EQ(d("2024-12-31").day_of_year(), 366u);
    EXPECT_EQ(d("2023-12-31").day_of_year(), 365u);
    EXPECT_EQ(d("2024-01-01").iso_weekday(), 1u);  // a Monday
    EXPECT_EQ(d("2024-02-10").days_in_month(), 29u);
    // 1900 divides by 4 but is a century not divisible by 400, so it is no leap year.
    EXPECT_EQ(d("1900-02-10").days_in_month(), 28u);
    EXPECT_LT(d("2024-01-31"), d("2024-02-01"));
}

}  // namespace
