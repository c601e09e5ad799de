#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/application/statistics_analysis.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/storage/executor.hpp"

// The accounts page's balance chart: the total balance of the household's accounts
// of one currency at the end of each month (or quarter) of a chosen period.
namespace quillmoor::application::balance_chart {

// The currency codes of the accounts, each once in byte order, with the main
// currency moved to the front when an account uses it.
[[nodiscard]] std::vector<std::string> currency_choices(std::span<const domain::Account> accounts,
                                                        std::string_view main_currency);

struct BalanceChart {
    std::vector<std::string> currencies;  // what the chart offers, `currency_choices`' order
    // The currency drawn and its points; both none when the household has no account.
    std::optional<std::string> currency;
    std::optional<StatisticsAnalysis> series;
    // The accounts drawn (those of `currency`), in the list's order, and their names: what
    // names an account of `series->opened`.
    std::vector<domain::EntityId> account_ids;
    std::vector<std::string> account_names;

    friend bool operator==(const BalanceChart&, const BalanceChart&) = default;
};

// The chart of `requested` when an account still uses it, otherwise of the first
// choice, over the period `period_index` names on `today` (the statistics periods
// 0..6), by the same rule as the analysis page's cash balance
// (`statistics_analysis::cash_balances`): each account counts from its opening, an
// account without opening balance from zero with its first entry, and a point before any
// account existed has no balance. Reads the kept day sums of the accounts, never one row per
// entry, in one read transaction.
// DashboardDateRangeOutOfBounds for another period index; HouseholdNotFound.
[[nodiscard]] Result<BalanceChart> load(storage::Executor executor, std::string_view main_currency,
                                        const std::optional<std::string>& requested, int period_index,
                                        domain::CalendarDate today);

}  // namespace quillmoor::application::balance_chart
