#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/budget.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/budget_repository.hpp"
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
    bool overspent = false;  // planned < spent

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

// Everything the budgets page shows of one month, read in one read transaction.
struct BudgetMonthView {
    std::vector<domain::Category> categories;                   // as category_service::list_categories gives them
    std::optional<domain::Budget> budget;                       // its per-category lines; none without a budget row
    std::vector<storage::BudgetGroupLine> group_lines;          // by group key, then id
    std::vector<domain::BudgetLineProgress> category_progress;  // one per per-category line, in budget order
    std::vector<BudgetGroupProgress> group_progress;            // one per group line, in the same order
    // The month's one currency: that of its first per-category line, else of its first
    // group line, else the one the caller gives for a month without lines.
    domain::Currency currency;
    domain::Money total_planned;
    domain::Money total_spent;
    domain::Money remaining;  // negative when more was spent than planned
};

namespace budget_service {

// The month as the budgets page shows it; `currency_of_empty_month` (the household's
// main currency) is the currency of a month that has no line yet, so that its first line
// is not stored in another one. Failures: HouseholdNotFound; Repository; Domain
// CurrencyMismatch for a line in another currency than the month's; Domain MoneyOverflow.
[[nodiscard]] Result<BudgetMonthView> month_view(storage::Executor executor, domain::BudgetMonth month,
                                                 const domain::Currency& currency_of_empty_month);

// Sets the planned amount of the expense group `group_key` for `month` in one
// transaction. Failures: HouseholdNotFound; CategoryGroupKindConflict;
// BudgetCategoryNotInHousehold for a name that is no expense group of the household;
// Domain NegativeBudgetAmount; ConflictingHistoricalBudget while the month still holds
// per-category lines of the group; Repository (the schema refuses another currency
// than the month's). With `edited_line`, only that stored line of the group changes:
// BudgetLineNotFound when it is no longer in the month (deleted meanwhile), and nothing
// is written, so an edit never brings a deleted line back.
[[nodiscard]] Result<void> set_group_budget(storage::Executor executor, domain::BudgetMonth month,
                                            std::string_view group_key, const domain::Money& planned,
                                            const std::optional<domain::EntityId>& edited_line = std::nullopt);

// Sets the planned amount of one expense category's line for `month`: the line is
// checked and written alone, inside one transaction, so a concurrent save of another
// line is never overwritten. Failures: HouseholdNotFound; BudgetCategoryNotInHousehold;
// Domain BudgetCategoryNotExpense, NegativeBudgetAmount or CurrencyMismatch; Repository.
// With `edited_line`, BudgetLineNotFound when that line of the category is gone.
[[nodiscard]] Result<void> set_category_budget(storage::Executor executor, domain::BudgetMonth month,
                                               const domain::EntityId& category_id, const domain::Money& planned,
                                               const std::optional<domain::EntityId>& edited_line = std::nullopt);

// Deletes one per-category line, respectively one group line, of `month`. Failures:
// HouseholdNotFound; BudgetLineNotFound when the line is not in that household's month;
// Repository.
[[nodiscard]] Result<void> delete_line(storage::Executor executor, domain::BudgetMonth month,
                                       const domain::EntityId& line_id);
[[nodiscard]] Result<void> delete_group_line(storage::Executor executor, domain::BudgetMonth month,
                                             const domain::EntityId& line_id);

// Copies every line of `month` into the next month, all or nothing; the month copied
// into. Failures: HouseholdNotFound; Domain InvalidBudgetMonth after December 9999;
// EmptySourceBudget; TargetBudgetExists when the next month has a line; Repository.
[[nodiscard]] Result<domain::BudgetMonth> duplicate_to_next_month(storage::Executor executor,
                                                                  domain::BudgetMonth month);

}  // namespace budget_service
}  // namespace quillmoor::application
