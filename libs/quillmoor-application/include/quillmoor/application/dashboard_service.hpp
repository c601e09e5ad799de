#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "quillmoor/application/budget_service.hpp"
#include "quillmoor/application/dashboard_analysis.hpp"
#include "quillmoor/application/dashboard_lists.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/application/transaction_service_queries.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/budget.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/transaction_page.hpp"

// Everything the dashboard computes from the data file for one day, read in one
// consistent read: each read covers only its window (31 days back, 30 days on,
// the current month), except the balances, which are the ledger's posted totals.
namespace quillmoor::application::dashboard_service {

inline constexpr std::uint16_t recent_operations = 50;

// The month's budget lines the dashboard shows: its category lines nearest their
// limit and every group line, each with what was spent on it.
struct MonthBudgets {
    std::vector<domain::BudgetLineProgress> lines;  // at most four, nearest their limit first
    std::vector<BudgetGroupProgress> groups;        // by group key, then line id
    std::size_t lines_found = 0;                    // category lines before the cut

    friend bool operator==(const MonthBudgets&, const MonthBudgets&) = default;
};

struct DashboardFigures {
    std::vector<domain::Account> accounts;
    transaction_service::AccountBalances balances;
    std::vector<domain::Category> categories;                    // the household's, to name budget lines
    std::vector<dashboard_analysis::DashboardAnalysis> periods;  // the last 31 days, per currency
    std::optional<BalanceDistribution> distribution;             // none without accounts
    UpcomingItems upcoming;                                      // the next 30 days
    // The newest operations of every status and kind but account openings, newest first.
    std::vector<storage::transaction_page::PagedTransaction> recent;
    // Read apart from the rest: a month whose budget cannot be read leaves every
    // other figure standing, and only the budgets card says so.
    Result<MonthBudgets> budgets;
};

// `reference_currency` chooses the distribution's currency when an account has
// it. HouseholdNotFound without a household; every read's and computation's
// failure comes back unchanged, except the budgets', kept in `budgets`.
[[nodiscard]] Result<DashboardFigures> figures(storage::Executor executor, domain::CalendarDate today,
                                               std::string_view reference_currency);

}  // namespace quillmoor::application::dashboard_service
