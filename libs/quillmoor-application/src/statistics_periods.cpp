/*
 * Turns a period choice into a date range, cuts a range into calendar periods, and sums category
 * lines by group. The three date functions build on each other: statistics_range gives the range,
 * statistics_periods the last day of each period in it, and period_starts the first days that
 * belong to those last days. aggregate_statistics stands apart and works on a summary that has
 * already been read. All results depend on the arguments alone; even today's date is passed in.
 */
#include "quillmoor/application/statistics_periods.hpp"

#include <unordered_map>
#include <utility>

#include "quillmoor/domain/sort_orders.hpp"

namespace quillmoor::application {
namespace {

using domain::CalendarDate;

// One error serves an unknown choice, a reversed range and a date that cannot be built.
constexpr auto out_of_bounds = ApplicationError::Kind::DashboardDateRangeOutOfBounds;

}  // namespace

// The current month counts as one of the months, so the step back is one less than the choice
// says. With today 2025-03-20, Last3Months goes two months back from 2025-03-01 and covers
// 2025-01-01 to 2025-03-20.
Result<StatisticsRange> statistics_range(CalendarDate today, int choice) {
    const auto month_start = CalendarDate::from_ymd(today.year(), today.month(), 1);
    if (!month_start) return fail(out_of_bounds);
    // Months back from the first of the month, so no day is ever clipped.
    const auto months_back = [&](std::int64_t months) -> Result<CalendarDate> {
        auto start = month_start->add_months(-months);
        if (!start) return fail(out_of_bounds);
        return *start;
    };
    const auto of_months = [&](std::int64_t months, bool quarterly) -> Result<StatisticsRange> {
        auto start = months_back(months);
        if (!start) return fail(std::move(start.error()));
        return StatisticsRange{*start, today, quarterly};
    };
    // The choice arrives as a plain int, so it may match no enumerator; such a value ends in the
    // default branch as an error.
    switch (choice) {
    case static_cast<int>(StatisticsPeriodChoice::Last3Months): return of_months(2, false);
    case static_cast<int>(StatisticsPeriodChoice::Last6Months): return of_months(5, false);
    case static_cast<int>(StatisticsPeriodChoice::Last12Months): return of_months(11, false);
    case static_cast<int>(StatisticsPeriodChoice::Last24Months): return of_months(23, false);
    // The start can fall inside a quarter: in May 2025 it is 2020-06-01, and the first period then
    // ends on 2020-06-30.
    case static_cast<int>(StatisticsPeriodChoice::Last5Years): return of_months(59, true);
    case static_cast<int>(StatisticsPeriodChoice::CurrentYear): {
        const auto start = CalendarDate::from_ymd(today.year(), 1, 1);
        if (!start) return fail(out_of_bounds);
        return StatisticsRange{*start, today, false};
    }
    // The one choice that does not end today, but on 31 December of the year before.
    case static_cast<int>(StatisticsPeriodChoice::PreviousYear): {
        const auto start = CalendarDate::from_ymd(today.year() - 1, 1, 1);
        const auto end = CalendarDate::from_ymd(today.year() - 1, 12, 31);
        if (!start || !end) return fail(out_of_bounds);
        return StatisticsRange{*start, *end, false};
    }
    default: return fail(out_of_bounds);
    }
}

// Returns the last days only, in ascending order and with at least one entry on success. Periods
// are aligned to the calendar, not to `start`: by quarter, 2025-02-10 to 2025-05-20 gives
// 2025-03-31 and 2025-05-20, the last one cut to the range's end.
Result<std::vector<CalendarDate>> statistics_periods(CalendarDate start, CalendarDate end,
                                                     StatisticsGranularity granularity) {
    if (start > end) return fail(out_of_bounds);
    unsigned first_month = start.month();
    std::int64_t step = 12;
    if (granularity == granularity_month) {
        step = 1;
    } else if (granularity == granularity_quarter) {
        step = 3;
        // Integer division rounds down to the quarter's first month: 2 gives 1, and 11 gives 10 /
        // 3 * 3 + 1 = 10.
        first_month = (start.month() - 1) / 3 * 3 + 1;
    } else {
        first_month = 1;
    }
    auto period = CalendarDate::from_ymd(start.year(), first_month, 1);
    if (!period) return fail(out_of_bounds);

    std::vector<CalendarDate> ends;
    while (*period <= end) {
        const auto next = period->add_months(step);
        if (!next) return fail(out_of_bounds);
        // Going one day back from the next period's start gives the right last day whatever the
        // length of the month.
        const auto period_end = next->add_days(-1);
        if (!period_end) return fail(out_of_bounds);
        ends.push_back(std::min(*period_end, end));
        if (*period_end >= end) break;
        period = next;
    }
    return ends;
}

// Expects the ends in the order statistics_periods gives them. The first period starts on `start`
// itself rather than on the calendar boundary: 2025-02-10 with the ends 2025-03-31 and 2025-05-20
// gives 2025-02-10 and 2025-04-01. No ends give no starts.
Result<std::vector<CalendarDate>> period_starts(CalendarDate start, std::span<const CalendarDate> ends) {
    std::vector<CalendarDate> starts;
    starts.reserve(ends.size());
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if (i == 0) {
            starts.push_back(start);
            continue;
        }
        const auto next = ends[i - 1].add_days(1);
        if (!next) return fail(out_of_bounds);
        starts.push_back(*next);
    }
    return starts;
}

Result<std::vector<CategoryGroupTotal>> aggregate_statistics(const StatisticsPeriodSummary& summary,
                                                             std::span<const domain::Category> categories,
                                                             bool expense_side) {
    const auto& lines = expense_side ? summary.expense_lines : summary.income_lines;
    const domain::CategoryKind kind = expense_side ? domain::CategoryKind::Expense : domain::CategoryKind::Income;

    // The first category of the side's kind with each id; later ones never win.
    std::unordered_map<domain::EntityId, const domain::Category*> of_kind;
    for (const auto& category : categories) {
        if (category.kind() == kind) of_kind.emplace(category.id(), &category);
    }

    std::unordered_map<std::string, CategoryGroupTotal> groups;
    for (const auto& line : lines) {
        // Stays empty for a line without a category, with one not found on this side, or with one
        // that has no group, so all of these are summed in one shared group.
        std::string key;
        if (line.category_id) {
            const auto found = of_kind.find(*line.category_id);
            if (found != of_kind.end() && found->second->group_name()) key = *found->second->group_name();
        }
        auto entry = groups.find(key);
        if (entry == groups.end()) {
            entry = groups.emplace(key, CategoryGroupTotal{key, domain::Money{summary.currency, 0}, {}}).first;
        }
        // A sum that checked_add refuses fails the whole call, so partial totals never get out.
        auto total = domain::Money::checked_add(entry->second.total, line.amount);
        if (!total) return fail(std::move(total.error()));
        entry->second.total = std::move(*total);
        entry->second.lines.push_back(line);
    }

    std::vector<CategoryGroupTotal> out;
    out.reserve(groups.size());
    // The map has no defined order; the sorts that follow are what make the result repeatable.
    for (auto& [key, group] : groups) out.push_back(std::move(group));
    domain::sort_group_totals(out);
    for (auto& group : out) domain::sort_category_lines(group.lines);
    return out;
}

}  // namespace quillmoor::application
