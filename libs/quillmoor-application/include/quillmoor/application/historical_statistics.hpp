#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/application/statistics_periods.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/statistics_repository.hpp"

// The expenses or incomes of a range period by period, for all categories, one
// group, one category or what carries no known category (the category-trend
// views), and the per-category lines of a whole range (the category
// breakdowns). Counted: posted standard transactions, each split under its
// category; of a posted mortgage payment only its interest and insurance,
// as spending of the payment's category. Transfers, account openings and asset
// transfers are neither income nor expense.
namespace quillmoor::application {

struct CategorySelection {
    struct All {
        friend bool operator==(const All&, const All&) = default;
    };
    // Splits whose category of the side's kind has this group key.
    struct Group {
        std::string group_key;
        friend bool operator==(const Group&, const Group&) = default;
    };
    struct Category {
        domain::EntityId category_id;
        friend bool operator==(const Category&, const Category&) = default;
    };
    // Splits whose category is not one of the side's kind, and transactions without splits.
    struct Uncategorised {
        friend bool operator==(const Uncategorised&, const Uncategorised&) = default;
    };

    std::variant<All, Group, Category, Uncategorised> value;

    friend bool operator==(const CategorySelection&, const CategorySelection&) = default;
};

struct PeriodTotal {
    domain::CalendarDate start;
    domain::CalendarDate end;
    domain::Money total;  // never negative

    friend bool operator==(const PeriodTotal&, const PeriodTotal&) = default;
};

// The lines of both sides of a range, each sorted by category (none first).
struct CategoryLines {
    std::vector<CategoryAmountLine> expense_lines;
    std::vector<CategoryAmountLine> income_lines;

    friend bool operator==(const CategoryLines&, const CategoryLines&) = default;
};

// One total per period of `period_ends` (the first starting at `start`), from
// month rows in month order: the rows of the side `expenses` names that
// `selection` admits, resolved against `categories`. A total beyond 64 bits is
// Domain MoneyOverflow; a next day beyond the calendar DashboardDateRangeOutOfBounds.
[[nodiscard]] Result<std::vector<PeriodTotal>> fold_period_totals(
    std::span<const storage::statistics_repository::CategoryMonthTotal> rows,
    std::span<const domain::CalendarDate> period_ends, domain::CalendarDate start,
    std::span<const domain::Category> categories, const domain::Currency& currency, const CategorySelection& selection,
    bool expenses);

// The month rows summed per side and category, in `currency`, sorted by
// category with the line without one first. A line beyond 64 bits is Domain
// MoneyOverflow.
[[nodiscard]] Result<CategoryLines> fold_category_lines(
    std::span<const storage::statistics_repository::CategoryMonthTotal> rows, const domain::Currency& currency);

namespace historical_statistics {

// The totals of `start`..`end` per month, quarter or year (granularity 0, 1,
// other). DashboardDateRangeOutOfBounds unless start <= end <= today;
// HouseholdNotFound; storage failures as read. Reads only.
[[nodiscard]] Result<std::vector<PeriodTotal>> load(storage::Executor executor,
                                                    std::span<const domain::Category> categories,
                                                    const domain::Currency& currency,
                                                    const CategorySelection& selection, domain::CalendarDate start,
                                                    domain::CalendarDate end, domain::CalendarDate today,
                                                    StatisticsGranularity granularity, bool expenses);

// The expense and income lines of `start`..`end` in `currency`, with the same
// checks as load.
[[nodiscard]] Result<CategoryLines> category_lines(storage::Executor executor, const domain::Currency& currency,
                                                   domain::CalendarDate start, domain::CalendarDate end,
                                                   domain::CalendarDate today);

}  // namespace historical_statistics
}  // namespace quillmoor::application
