#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/budget.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"

namespace quillmoor::application {

// The first and last day of one calendar month.
struct MonthDateRange {
    domain::CalendarDate first;
    domain::CalendarDate last;

    friend bool operator==(const MonthDateRange&, const MonthDateRange&) = default;
};

// Day 1 to the month's last day by the Gregorian rules; Repository for a month
// outside 1..12 or a year the calendar does not hold.
[[nodiscard]] Result<MonthDateRange> month_date_range(std::int32_t year, std::uint32_t month);

// How much of one group line's planned amount was spent in its month.
struct BudgetGroupProgress {
    std::string group_key;
    domain::Money planned;
    domain::Money spent;      // zero or more
    domain::Money remaining;  // planned minus spent; negative when overspent
    domain::EntityId group_line_id;
    bool overspent = false;   // planned < spent

    friend bool operator==(const BudgetGroupProgress&, const BudgetGroupProgress&) = default;
};

// Spending counts the expense splits of the household's posted standard
// transactions dated in the month (both ends included) that are not cancelled.
// A line's spending is the net of its splits in the line's currency: refunds
// (positive splits) net against spending, and a net refund counts as nothing
// spent. Splits in other currencies than the line's, and categories or groups
// without a line, are ignored. Reads only, in one read transaction.
namespace budget_service {

// One progress per category line of the month's budget, in the budget's order
// (by category id); empty when the month has no budget. Failures:
// HouseholdNotFound; Repository for a month without days or a failed read; Domain
// InvalidCurrency for a stored code that is no currency; Domain MoneyOverflow.
[[nodiscard]] Result<std::vector<domain::BudgetLineProgress>> spending_by_category(storage::Executor executor,
                                                                                   std::int32_t year,
                                                                                   std::uint32_t month);

// One progress per group line of the month, ordered by group key, then line id,
// with the same failures.
[[nodiscard]] Result<std::vector<BudgetGroupProgress>> spending_by_group(storage::Executor executor, std::int32_t year,
                                                                         std::uint32_t month);

}  // namespace budget_service
}  // namespace quillmoor::application
