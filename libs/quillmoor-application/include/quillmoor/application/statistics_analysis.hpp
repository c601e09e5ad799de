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
    // None before any chosen account existed.
    std::optional<domain::Money> balance;

    friend bool operator==(const BalancePoint&, const BalancePoint&) = default;
};

// A chosen account whose history starts inside the analysed range: the points before
// `date` hold nothing of it.
struct AccountStart {
    domain::EntityId account;
    domain::CalendarDate date;

    friend bool operator==(const AccountStart&, const AccountStart&) = default;
};

struct StatisticsAnalysis {
    std::vector<BalancePoint> points;  // in date order
    // Some point has no balance, or (from `cash_balances`) a chosen account starts within
    // the range: `opened` is not empty.
    bool partial_history = false;
    std::vector<AccountStart> opened;  // in the chosen accounts' order

    friend bool operator==(const StatisticsAnalysis&, const StatisticsAnalysis&) = default;
};

// One point per period end: the 128-bit sum of the accounts rows in `currency`
// dated on or before it of every selected account whose history has started by
// then (`history_starts`; an account absent from it counts all along). Before its
// start an account adds nothing. A point before every selected account's start
// (before any of them existed) has no balance; every point has one when no
// selected account has a start, none when no account is selected. A balance
// beyond 64 bits is Domain MoneyOverflow. `opened` is left empty.
[[nodiscard]] Result<StatisticsAnalysis> balance_points_by_period(
    std::span<const domain::CalendarDate> period_ends, std::span<const domain::EntityId> selected_accounts,
    const std::unordered_map<domain::EntityId, domain::CalendarDate>& history_starts,
    std::span<const storage::NetWorthHistoryRow> rows, const domain::Currency& currency);

namespace statistics_analysis {

// The day from which each account of the household counts: its opening's date. An
// account without an opening (a zero opening stores none) started from zero with its
// first entry, so it starts on that entry's date. Accounts with neither are absent: they
// hold nothing, whatever the day. Reads only, in one read transaction;
// HouseholdNotFound without a household.
[[nodiscard]] Result<std::unordered_map<domain::EntityId, domain::CalendarDate>> account_history_starts(
    storage::Executor executor);

// The balances of `selected` (accounts of `household` in `currency`; `account` when only
// one is) at each of `ends`, by `balance_points_by_period` and the accounts' history
// starts, with the accounts that start within `start`..`ends.back()`, whose starts make the
// history partial whatever the period's length. Both charts of a household's cash read
// their points here, so that they agree.
[[nodiscard]] Result<StatisticsAnalysis> cash_balances(
    storage::Connection& connection, const domain::EntityId& household, const domain::Currency& currency,
    std::span<const domain::EntityId> selected, std::span<const domain::CalendarDate> ends, domain::CalendarDate start,
    const std::optional<domain::EntityId>& account);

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
