#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/asset.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/net_worth_history.hpp"

// Chart points from dated history rows the caller has read: one asset's value,
// one account's balance, and the balance of a set of accounts at chosen dates.
namespace quillmoor::application {

using storage::NetWorthHistoryRow;

struct AssetValuePoint {
    domain::Money value;
    domain::CalendarDate date;
    // From a capital movement of a financial asset, not an observed valuation.
    bool from_movement = false;

    friend bool operator==(const AssetValuePoint&, const AssetValuePoint&) = default;
};

struct AssetHistory {
    domain::Asset asset;
    std::vector<AssetValuePoint> points;  // date order
    // A movement came before any value was known, or the asset was acquired before its first point.
    bool partial = false;

    friend bool operator==(const AssetHistory&, const AssetHistory&) = default;
};

struct AccountBalancePoint {
    domain::Money balance;  // at the end of the date
    domain::CalendarDate date;

    friend bool operator==(const AccountBalancePoint&, const AccountBalancePoint&) = default;
};

struct AccountBalanceHistory {
    domain::Account account;
    std::vector<AccountBalancePoint> points;  // one per date with entries, ascending
    // The first entry is not the account's posted opening.
    bool partial = false;
    // Set by the caller when posted entries follow the as-of date.
    bool entries_after = false;

    friend bool operator==(const AccountBalanceHistory&, const AccountBalanceHistory&) = default;
};

struct BalanceSeriesPoint {
    std::optional<domain::Money> balance;
    domain::CalendarDate date;

    friend bool operator==(const BalanceSeriesPoint&, const BalanceSeriesPoint&) = default;
};

struct BalanceSeries {
    std::vector<BalanceSeriesPoint> points;  // one per requested date, in that order
    bool partial = false;                    // a point has no balance

    friend bool operator==(const BalanceSeries&, const BalanceSeries&) = default;
};

// The rows of the asset dated on or before `as_of`, in their order; the others are dropped.
[[nodiscard]] std::vector<NetWorthHistoryRow> select_asset_rows(std::vector<NetWorthHistoryRow> rows,
                                                                const domain::EntityId& asset_id,
                                                                domain::CalendarDate as_of);

// An ordinary asset's valuations, or a financial asset's tracked value after
// each valuation and movement once a value is known.
[[nodiscard]] Result<AssetHistory> asset_history_series(domain::Asset asset, std::vector<NetWorthHistoryRow> rows,
                                                        domain::CalendarDate as_of);

// The balance at the end of each date with entries up to `as_of`; a row in
// another currency than the account is Repository.
[[nodiscard]] Result<AccountBalanceHistory> account_balance_history_series(
    domain::Account account, std::vector<NetWorthHistoryRow> rows, std::optional<domain::CalendarDate> opening_date,
    domain::CalendarDate as_of);

// The summed balance of the accounts in `currency` at each date (ascending);
// no balance before the latest opening among them, nor at all when one has no
// opening or no account is given.
[[nodiscard]] Result<BalanceSeries> account_group_balance_series(
    std::span<const domain::CalendarDate> dates, std::span<const domain::EntityId> account_ids,
    const std::unordered_map<domain::EntityId, domain::CalendarDate>& opening_dates,
    std::vector<NetWorthHistoryRow> rows, const domain::Currency& currency);

}  // namespace quillmoor::application
