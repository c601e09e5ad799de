#include "controllers/net_worth_controller/loan_plan_dates.hpp"

#include <algorithm>

namespace quillmoor::app::controllers::net_worth_controller {

using domain::CalendarDate;

namespace {

int month_of(CalendarDate date) { return date.year() * 12 + static_cast<int>(date.month()); }

}  // namespace

std::optional<CalendarDate> next_installment_date(
    std::span<const storage::mortgage_schedule::ScheduleInstallment> installments, CalendarDate today) {
    for (const auto& installment : installments) {
        if (installment.row.date >= today) return installment.row.date;
    }
    return std::nullopt;
}

CalendarDate new_loan_first_installment(CalendarDate today) {
    // A month ahead lowers the day to the next month's last (31 January gives the end of
    // February), so it lands in the next month even from a month's end.
    const auto month_ahead = today.add_months(1);
    if (!month_ahead) return today;
    return CalendarDate::from_ymd(month_ahead->year(), month_ahead->month(), 5).value_or(today);
}

std::optional<std::string_view> change_date_problem(const ChangeLimits& limits, CalendarDate change) {
    // A change replaces the installment of its month, whatever its day.
    const auto in_month = std::ranges::find_if(limits.installments,
                                               [&](CalendarDate date) { return month_of(date) == month_of(change); });
    if (in_month == limits.installments.end()) return change_not_installment_text;
    if (change < limits.today) return change_in_past_text;
    const bool corrects_start = limits.starting_terms_open && month_of(change) == month_of(limits.last_revision);
    if (!corrects_start && month_of(change) <= month_of(limits.last_revision)) return change_before_revision_text;
    if (limits.last_posted && month_of(change) <= month_of(*limits.last_posted)) return change_before_posted_text;
    // The debt recorded would already count the principal the month's installment repays.
    if (limits.last_recorded_debt &&
        (*limits.last_recorded_debt >= change || *limits.last_recorded_debt >= *in_month)) {
        return change_before_debt_text;
    }
    return std::nullopt;
}

std::optional<CalendarDate> proposed_change_date(const ChangeLimits& limits) {
    for (const CalendarDate date : limits.installments) {
        if (!change_date_problem(limits, date)) return date;
    }
    return std::nullopt;
}

std::size_t dates_from(std::span<const CalendarDate> dates, CalendarDate from) {
    return static_cast<std::size_t>(std::ranges::count_if(dates, [&](CalendarDate date) { return date >= from; }));
}

std::size_t installments_from(std::span<const storage::mortgage_schedule::ScheduleInstallment> installments,
                              CalendarDate from) {
    return static_cast<std::size_t>(std::ranges::count_if(
        installments,
        [&](const storage::mortgage_schedule::ScheduleInstallment& item) { return item.row.date >= from; }));
}

}  // namespace quillmoor::app::controllers::net_worth_controller
