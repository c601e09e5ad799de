#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/net_worth_history.hpp"

// The balance of a set of bank accounts at the end of each period of a range:
// the cash-balance chart of the analysis page and the accounts page's balance
// chart. Balances are cumulative, so every posted entry up to a period's end
// counts, whatever its age.
namespace quillmoor::application {

struct BalancePoint {
    domain::CalendarDate date;
    // None before every chosen account has its opening balance.
    std::optional<domain::Money> balance;

    friend bool operator==(const BalancePoint&, const BalancePoint&) = default;
};

struct StatisticsAnalysis {
    std::vector<BalancePoint> points;  // in date order
    bool partial_history = false;      // some point has no balance

    friend bool operator==(const StatisticsAnalysis&, const StatisticsAnalysis&) = default;
};

// One point per period end: the running 128-bit sum of the accounts rows of
// the selected accounts in `currency` dated on or before it (rows taken in
// date order, equal dates as given). A point before the latest opening of the
// selected accounts has no balance, and none has one when no account is
// selected or one of them has no opening. A balance beyond 64 bits is Domain
// MoneyOverflow.
[[nodiscard]] Result<StatisticsAnalysis> balance_points_by_period(
    std::span<const domain::CalendarDate> period_ends, std::span<const domain::EntityId> selected_accounts,
    const std::unordered_map<domain::EntityId, domain::CalendarDate>& opening_dates,
    std::span<const storage::NetWorthHistoryRow> rows, const domain::Currency& currency);

namespace statistics_analysis {

// The first day from which each account of the household is fully known: its opening's
// date, or without an opening (a zero opening stores none) its first posted entry.
// Accounts with neither are absent: they hold nothing, whatever the day. Reads only, in
// one read transaction; HouseholdNotFound without a household.
[[nodiscard]] Result<std::unordered_map<domain::EntityId, domain::CalendarDate>> account_history_starts(
    storage::Executor executor);

// The household's accounts in `currency` (or the one `account` names) from
// `start` to `end`, monthly or quarterly. DashboardDateRangeOutOfBounds unless
// start <= end <= today; HouseholdNotFound; Repository when `account` is no
// account of the household in `currency`. Reads only, in one read transaction.
[[nodiscard]] Result<StatisticsAnalysis> analyze(storage::Executor executor, const domain::Currency& currency,
                                                 domain::CalendarDate start, domain::CalendarDate end,
                                                 domain::CalendarDate today, bool quarterly,
                                                 const std::optional<domain::EntityId>& account);

}  // namespace statistics_analysis
}  // namespace quillmoor::application
