/*
 * Checks the date and grouping half of the statistics with plain values and no database. Date
 * ranges are cut into periods, period starts are derived from period ends, and a numbered choice
 * plus a day becomes a range. The last group of tests feeds hand-made category lines to
 * aggregate_statistics and checks its grouping, its ordering and its failures. The table tests
 * loop over rows in which an empty expectation stands for a refusal. The short helpers at the top
 * build dates, euro amounts and ids from literals.
 */
#include "quillmoor/application/statistics_periods.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::application {
namespace {

using domain::CalendarDate;
using domain::Category;
using domain::CategoryKind;
using domain::EntityId;
using domain::Money;

// Unwraps the parsed date without a check, so only valid ISO literals may come here. The range
// table keeps to this by leaving the loop on an empty start before it converts one.
CalendarDate d(std::string_view text) { return *CalendarDate::parse_iso(text); }
domain::Currency eur() { return *domain::Currency::parse("EUR"); }
Money m(std::int64_t minor) { return Money{eur(), minor}; }
// Only the last byte varies, so equal arguments give equal ids, and a test on tie order can choose
// which of two ids is the smaller.
EntityId n(std::uint8_t last) {
    EntityId::Bytes bytes{};
    bytes[6] = 0x40;
    bytes[8] = 0x80;
    bytes[15] = last;
    return EntityId::from_bytes(bytes);
}

// Compared as ISO text, a mismatch prints as readable dates in the failure message.
std::vector<std::string> texts(const std::vector<CalendarDate>& dates) {
    std::vector<std::string> out;
    for (const auto& date : dates) out.push_back(date.to_iso());
    return out;
}

// A row cannot express a success with zero periods, because an empty list of ends sends the loop
// down its refusal branch.
struct PeriodCase {
    std::string_view name;
    std::string_view start;
    std::string_view end;
    StatisticsGranularity granularity;
    std::vector<std::string> ends;  // empty: out of bounds
};

// Granularity 0 cuts at month ends, 1 at quarter ends, and both 2 and 7 at year ends. The last
// period is cut short at the range's end: the quarterly row from 2024-02-15 stops at 2024-11-30,
// not at 2024-12-31.
TEST(StatisticsPeriods, EndsOfMonthsQuartersAndYearsTheLastBeingTheRangeEnd) {
    const std::vector<PeriodCase> cases = {
        {"monthly, short February", "2025-01-15", "2025-03-10", 0, {"2025-01-31", "2025-02-28", "2025-03-10"}},
        {"monthly, leap February", "2024-01-15", "2024-03-10", 0, {"2024-01-31", "2024-02-29", "2024-03-10"}},
        {"monthly from mid-February",
         "2024-02-15",
         "2024-05-10",
         0,
         {"2024-02-29", "2024-03-31", "2024-04-30", "2024-05-10"}},
        {"quarterly", "2024-02-15", "2024-11-30", 1, {"2024-03-31", "2024-06-30", "2024-09-30", "2024-11-30"}},
        {"yearly with byte 2", "2023-06-01", "2025-02-01", 2, {"2023-12-31", "2024-12-31", "2025-02-01"}},
        {"yearly with byte 7", "2023-06-01", "2025-02-01", 7, {"2023-12-31", "2024-12-31", "2025-02-01"}},
        {"yearly ending on a year end", "2023-03-15", "2024-12-31", 2, {"2023-12-31", "2024-12-31"}},
        {"one day", "2024-05-05", "2024-05-05", 0, {"2024-05-05"}},
        {"a range ending on a month end", "2024-01-01", "2024-02-29", 0, {"2024-01-31", "2024-02-29"}},
        {"across a year end", "2023-12-31", "2024-01-01", 0, {"2023-12-31", "2024-01-01"}},
        {"the calendar's last quarter", "9999-11-01", "9999-12-31", 1, {}},
        {"start after end", "2024-05-06", "2024-05-05", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.name});
        auto ends = statistics_periods(d(c.start), d(c.end), c.granularity);
        if (c.ends.empty()) {
            // An ASSERT in this loop ends the whole test, so rows after the first wrong outcome
            // are not run; the trace names the row that stopped it.
            ASSERT_FALSE(ends);
            EXPECT_EQ(ends.error().kind(), ApplicationError::Kind::DashboardDateRangeOutOfBounds);
            continue;
        }
        ASSERT_TRUE(ends) << ends.error().debug();
        EXPECT_EQ(texts(*ends), c.ends);
    }
}

// The first quarter counts whole although the range starts in its second month: 6 years of 4
// quarters give 24 ends. Index 4 is therefore the first quarter of 2022, and the last end is the
// range's own, not 31 December.
TEST(StatisticsPeriods, QuartersOfSixYearsStartWithTheQuarterHoldingTheStart) {
    auto ends = statistics_periods(d("2021-02-01"), d("2026-12-16"), 1);
    ASSERT_TRUE(ends);
    ASSERT_EQ(ends->size(), 24u);
    EXPECT_EQ(ends->front(), d("2021-03-31"));
    EXPECT_EQ((*ends)[4], d("2022-03-31"));
    EXPECT_EQ(ends->back(), d("2026-12-16"));
}

// Each start after the first is the day after the previous end, so the last end, 2024-06-30,
// yields no start.
TEST(StatisticsPeriods, PeriodStartsAreTheRangeStartThenTheDayAfterEachEnd) {
    const std::vector<CalendarDate> ends = {d("2023-12-31"), d("2024-06-30")};
    auto starts = period_starts(d("2023-03-15"), ends);
    ASSERT_TRUE(starts);
    EXPECT_EQ(texts(*starts), (std::vector<std::string>{"2023-03-15", "2024-01-01"}));
    // The second start would be the day after 9999-12-31, which the calendar does not have, so the
    // whole call fails.
    const std::vector<CalendarDate> last = {d("9999-12-31"), d("9999-12-31")};
    EXPECT_FALSE(period_starts(d("9999-12-01"), last));
}

struct RangeCase {
    std::string_view today;
    int choice;
    std::string_view start;  // empty: refused
    std::string_view end;
    bool quarterly;
};

// Choices 0 to 4 count whole calendar months back with today's month included: 3, 6, 12, 24 and
// 60. On 2026-03-05 choice 1 therefore starts on 2025-10-01. Choice 5 starts on 1 January, and
// choice 6 is the previous year, the one range here that does not end today. In year 1 a choice is
// refused once its start would fall before the calendar: choice 0 in March still fits, choice 1
// does not.
TEST(StatisticsRange, EachChoiceOnAGivenDay) {
    const std::vector<RangeCase> cases = {
        {"2026-03-05", 0, "2026-01-01", "2026-03-05", false},
        {"2026-03-05", 1, "2025-10-01", "2026-03-05", false},
        {"2026-03-05", 2, "2025-04-01", "2026-03-05", false},
        {"2026-03-05", 3, "2024-04-01", "2026-03-05", false},
        {"2026-03-05", 4, "2021-04-01", "2026-03-05", true},
        {"2026-03-05", 5, "2026-01-01", "2026-03-05", false},
        {"2026-03-05", 6, "2025-01-01", "2025-12-31", false},
        {"2026-03-15", 6, "2025-01-01", "2025-12-31", false},
        {"2026-12-31", 3, "2025-01-01", "2026-12-31", false},
        {"2024-02-29", 2, "2023-03-01", "2024-02-29", false},
        {"2026-03-05", 7, "", "", false},
        {"2026-03-05", -1, "", "", false},
        {"0001-03-05", 0, "0001-01-01", "0001-03-05", false},
        {"0001-03-05", 1, "", "", false},
        {"0001-06-01", 6, "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.today} + " choice " + std::to_string(c.choice));
        auto range = statistics_range(d(c.today), c.choice);
        if (c.start.empty()) {
            ASSERT_FALSE(range);
            EXPECT_EQ(range.error().kind(), ApplicationError::Kind::DashboardDateRangeOutOfBounds);
            continue;
        }
        ASSERT_TRUE(range) << range.error().debug();
        EXPECT_EQ(*range, (StatisticsRange{d(c.start), d(c.end), c.quarterly}));
    }
}

class AggregateStatistics : public ::testing::Test {
protected:
    Category category(std::uint8_t id, CategoryKind kind, std::optional<std::string> group) {
        auto made = *Category::create(n(id), n(200), "C" + std::to_string(id), kind);
        return group ? made.with_group_name(*group) : made;
    }

    // The six amounts are zero, so a group total that the tests expect can only come from adding
    // up the lines.
    StatisticsPeriodSummary summary(std::vector<CategoryAmountLine> expense, std::vector<CategoryAmountLine> income) {
        return StatisticsPeriodSummary{
            eur(), m(0), m(0), m(0), m(0), m(0), m(0), std::move(expense), std::move(income)};
    }
};

TEST_F(AggregateStatistics, GroupsTotalsAndOrders) {
    const std::vector<Category> categories = {
        category(1, CategoryKind::Expense, "Maison"),     category(2, CategoryKind::Expense, "Maison"),
        category(3, CategoryKind::Expense, "Auto"),       category(4, CategoryKind::Income, "Revenus"),
        category(5, CategoryKind::Expense, std::nullopt),
    };
    const auto s = summary(
        {
            {n(2), m(3000)},         // Maison
            {n(3), m(5000)},         // Auto
            {n(1), m(3000)},         // Maison, equal amount: smaller id first
            {std::nullopt, m(700)},  // no category
            {n(4), m(500)},          // of the other kind
            {n(9), m(200)},          // unknown
            {n(5), m(100)},          // no group
        },
        {{n(4), m(9000)}});

    // Groups come by falling total: Maison 3000 + 3000 = 6000, Auto 5000, then the empty key with
    // 700 + 500 + 200 + 100 = 1500. A line whose category is of the other kind, unknown or without
    // a group joins the line without category under that empty key.
    auto groups = aggregate_statistics(s, categories, true);
    ASSERT_TRUE(groups) << groups.error().debug();
    ASSERT_EQ(groups->size(), 3u);
    EXPECT_EQ((*groups)[0].group_key, "Maison");
    EXPECT_EQ((*groups)[0].total, m(6000));
    EXPECT_EQ((*groups)[0].lines, (std::vector<CategoryAmountLine>{{n(1), m(3000)}, {n(2), m(3000)}}));
    EXPECT_EQ((*groups)[1].group_key, "Auto");
    EXPECT_EQ((*groups)[2].group_key, "");
    EXPECT_EQ((*groups)[2].total, m(1500));
    EXPECT_EQ((*groups)[2].lines, (std::vector<CategoryAmountLine>{
                                      {std::nullopt, m(700)}, {n(4), m(500)}, {n(9), m(200)}, {n(5), m(100)}}));

    // On the income side category 4 is of the matching kind, so the group name that was ignored
    // among the expenses now applies.
    auto income = aggregate_statistics(s, categories, false);
    ASSERT_TRUE(income);
    ASSERT_EQ(income->size(), 1u);
    EXPECT_EQ((*income)[0].group_key, "Revenus");
}

// All four totals are 100, the empty key's being 50 + 50, so only the key can order them. The
// lines arrive as B, AB, A, which shows that the order of arrival does not decide.
TEST_F(AggregateStatistics, EqualTotalsByKeyAndTheLineWithoutCategoryFirst) {
    const std::vector<Category> categories = {category(1, CategoryKind::Expense, "B"),
                                              category(2, CategoryKind::Expense, "A"),
                                              category(3, CategoryKind::Expense, "AB")};
    auto groups = aggregate_statistics(
        summary({{n(1), m(100)}, {n(3), m(100)}, {n(2), m(100)}, {n(7), m(50)}, {std::nullopt, m(50)}}, {}), categories,
        true);
    ASSERT_TRUE(groups);
    std::vector<std::string> keys;
    for (const auto& group : *groups) keys.push_back(group.group_key);
    EXPECT_EQ(keys, (std::vector<std::string>{"", "A", "AB", "B"}));
    EXPECT_EQ((*groups)[0].lines, (std::vector<CategoryAmountLine>{{std::nullopt, m(50)}, {n(7), m(50)}}));
}

TEST_F(AggregateStatistics, WithoutCategoriesEveryLineIsInTheEmptyGroupAndAnEmptySideGivesNothing) {
    auto all = aggregate_statistics(summary({{n(1), m(10)}, {n(2), m(20)}}, {}), {}, true);
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 1u);
    EXPECT_EQ((*all)[0].total, m(30));
    // A side without lines is a success with no groups, not an error and not one empty group.
    auto none = aggregate_statistics(summary({{n(1), m(10)}}, {}), {}, false);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

// Both lines fall into the empty group, so they have to be added together, and that addition is
// what fails.
TEST_F(AggregateStatistics, AnotherCurrencyOrAnOverflowFailsTheWholeCall) {
    const Money dollars{*domain::Currency::parse("USD"), 10};
    auto mixed = aggregate_statistics(summary({{n(1), m(10)}, {n(2), dollars}}, {}), {}, true);
    ASSERT_FALSE(mixed);
    // The pointer is null when the error does not wrap a domain error, so it is asserted before it
    // is followed.
    ASSERT_NE(mixed.error().domain_error(), nullptr);
    EXPECT_EQ(mixed.error().domain_error()->kind(), domain::DomainError::Kind::CurrencyMismatch);

    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    auto overflow = aggregate_statistics(summary({{n(1), m(max)}, {n(2), m(1)}}, {}), {}, true);
    ASSERT_FALSE(overflow);
    ASSERT_NE(overflow.error().domain_error(), nullptr);
    EXPECT_EQ(overflow.error().domain_error()->kind(), domain::DomainError::Kind::MoneyOverflow);
}

}  // namespace
}  // namespace quillmoor::application
