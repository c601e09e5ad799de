#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "quillmoor/application/dashboard_analysis.hpp"
#include "quillmoor/application/dashboard_lists.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/application/transaction_service_queries.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/budget.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/storage/executor.hpp"

// Everything the dashboard computes from the data file for one day, read in one
// consistent read: each read covers only its window (31 days back, 30 days on,
// the current month), except the balances, which are the ledger's posted totals.
namespace quillmoor::application::dashboard_service {

struct DashboardFigures {
    std::vector<domain::Account> accounts;
    transaction_service::AccountBalances balances;
    std::vector<dashboard_analysis::DashboardAnalysis> periods;  // the last 31 days, per currency
    std::optional<BalanceDistribution> distribution;               // none without accounts
    UpcomingItems upcoming;                                        // the next 30 days
    std::vector<domain::BudgetLineProgress> budgets;               // the month's category lines nearest their limit
};

// `reference_currency` chooses the distribution's currency when an account has
// it. HouseholdNotFound without a household; every read's and computation's
// failure comes back unchanged.
[[nodiscard]] Result<DashboardFigures> figures(storage::Executor executor, domain::CalendarDate today,
                                               std::string_view reference_currency);

}  // namespace quillmoor::application::dashboard_service
