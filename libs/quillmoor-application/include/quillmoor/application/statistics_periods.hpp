#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/money.hpp"

// The date ranges and period cuts of the statistics views, and the grouping of
// one side of a period summary by category group. Plain computations: no
// storage, no clock.
namespace quillmoor::application {

// The page's period list, in its order.
enum class StatisticsPeriodChoice : int {
    Last3Months = 0,
    Last6Months = 1,
    Last12Months = 2,
    Last24Months = 3,
    Last5Years = 4,
    CurrentYear = 5,
    PreviousYear = 6,
};

struct StatisticsRange {
    domain::CalendarDate start;
    domain::CalendarDate end;  // included
    bool quarterly = false;    // false: monthly periods

    friend bool operator==(const StatisticsRange&, const StatisticsRange&) = default;
};

// 0 month, 1 quarter, any other value year.
using StatisticsGranularity = std::uint8_t;
inline constexpr StatisticsGranularity granularity_month = 0;
inline constexpr StatisticsGranularity granularity_quarter = 1;
inline constexpr StatisticsGranularity granularity_year = 2;

[[nodiscard]] constexpr StatisticsGranularity granularity_of(const StatisticsRange& range) noexcept {
    return range.quarterly ? granularity_quarter : granularity_month;
}

// One amount of a side of a period summary: a magnitude, never negative.
struct CategoryAmountLine {
    std::optional<domain::EntityId> category_id;  // none: the amount carries no category
    domain::Money amount;

    friend bool operator==(const CategoryAmountLine&, const CategoryAmountLine&) = default;
};

struct StatisticsPeriodSummary {
    domain::Currency currency;
    domain::Money income;
    domain::Money expense;
    domain::Money net;
    domain::Money interest;
    domain::Money insurance;
    domain::Money principal;
    std::vector<CategoryAmountLine> expense_lines;
    std::vector<CategoryAmountLine> income_lines;

    friend bool operator==(const StatisticsPeriodSummary&, const StatisticsPeriodSummary&) = default;
};

struct CategoryGroupTotal {
    // Empty for lines without a category, with a category not of the side's kind
    // or unknown, or with a category outside every group.
    std::string group_key;
    domain::Money total;
    std::vector<CategoryAmountLine> lines;

    friend bool operator==(const CategoryGroupTotal&, const CategoryGroupTotal&) = default;
};

// The range and granularity of a choice on `today`; DashboardDateRangeOutOfBounds
// for an index outside 0..6 or a date the calendar does not hold.
[[nodiscard]] Result<StatisticsRange> statistics_range(domain::CalendarDate today, int choice);

// The last day of each month, quarter or year from the one holding `start` on,
// the last element being `end` itself; DashboardDateRangeOutOfBounds when `start`
// is after `end` or a period leaves the calendar.
[[nodiscard]] Result<std::vector<domain::CalendarDate>> statistics_periods(domain::CalendarDate start,
                                                                           domain::CalendarDate end,
                                                                           StatisticsGranularity granularity);

// The first day of each period, given its ends: `start` for the first, the day
// after the previous end for the others. DashboardDateRangeOutOfBounds when a
// next day leaves the calendar.
[[nodiscard]] Result<std::vector<domain::CalendarDate>> period_starts(domain::CalendarDate start,
                                                                      std::span<const domain::CalendarDate> ends);

// The lines of one side (expenses when `expense_side`) grouped by the group of
// their category of that kind, largest total first, then group key; each
// group's lines largest first, then the line without a category, then by id.
// A line in another currency than the summary's, or a total beyond 64 bits,
// fails the whole call (Domain CurrencyMismatch or MoneyOverflow).
[[nodiscard]] Result<std::vector<CategoryGroupTotal>> aggregate_statistics(const StatisticsPeriodSummary& summary,
                                                                           std::span<const domain::Category> categories,
                                                                           bool expense_side);

}  // namespace quillmoor::application
