/*
 * Turns dated net worth rows into series: the value of one asset, the balance of one account day
 * by day, or the joint balance of several accounts at given dates. Each function takes its own
 * copy of the rows, keeps those that concern it, sorts them by date and walks them forward.
 * Account rows are amounts to add up, while an asset's rows may state a whole value. The partial
 * flag tells that the start of the history is not covered.
 */
#include "quillmoor/application/history_series.hpp"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "quillmoor/application/checked_sums.hpp"

#include "quillmoor/domain/checked.hpp"
#include "quillmoor/domain/sort_orders.hpp"

namespace quillmoor::application {

using domain::CalendarDate;
using domain::EntityId;
using domain::int128;
using domain::Money;
using storage::NetWorthComponent;
using storage::NetWorthPart;
using Kind = ApplicationError::Kind;

using checked_sums::add;
using checked_sums::published;

namespace {

// Keeps the rows `keep` accepts, moving them forward in place.
template <typename Keep>
void keep_rows(std::vector<NetWorthHistoryRow>& rows, Keep keep) {
    // The rows that stay keep their relative order, and the erase drops the leftover tail that
    // remove_if leaves behind.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const NetWorthHistoryRow& row) { return !keep(row); }),
               rows.end());
}

bool is_account_row(const NetWorthHistoryRow& row) {
    return row.part == NetWorthPart::Accounts && row.component == NetWorthComponent::Account;
}

}  // namespace

std::vector<NetWorthHistoryRow> select_asset_rows(std::vector<NetWorthHistoryRow> rows, const EntityId& asset_id,
                                                  CalendarDate as_of) {
    keep_rows(rows, [&](const NetWorthHistoryRow& row) {
        // A row dated on the closing day itself is kept.
        return row.component == NetWorthComponent::Asset && row.entity == asset_id && row.date <= as_of;
    });
    return rows;
}

// An asset that is not financial gets one point for each stated value. A financial one runs its
// valuations and movements through a tracked value and gets a point after each, as long as the
// value is known.
Result<AssetHistory> asset_history_series(domain::Asset asset, std::vector<NetWorthHistoryRow> rows,
                                          CalendarDate as_of) {
    rows = select_asset_rows(std::move(rows), asset.id(), as_of);
    // Points are pushed in row order and the first is later taken as the earliest, so the sort has
    // to come before the walk.
    domain::sort_history_by_date_order(rows);
    // The asset is moved from here on; the code below reads it through the history.
    AssetHistory history{std::move(asset), {}, false};
    bool movement_before_value = false;
    if (history.asset.kind() != domain::AssetKind::FinancialAsset) {
        for (const auto& row : rows) {
            if (row.part == NetWorthPart::Assets) {
                history.points.push_back(AssetValuePoint{Money{row.currency, row.amount}, row.date, false});
            }
        }
    } else {
        domain::TrackedValue value;
        for (const auto& row : rows) {
            const Money amount{row.currency, row.amount};
            const bool movement = row.part == NetWorthPart::FinancialMovement;
            if (row.part == NetWorthPart::FinancialValuation) {
                if (auto applied = value.apply_valuation(amount); !applied) return fail(std::move(applied.error()));
            } else if (movement) {
                // Asked before the movement is applied, because what counts is whether a value was
                // known ahead of it. Once set, the flag stays set.
                movement_before_value = movement_before_value || !value.is_known();
                if (auto applied = value.apply_movement(amount); !applied) return fail(std::move(applied.error()));
            } else {
                // Skipped before the push below, which would otherwise repeat the current value at
                // this row's date.
                continue;
            }
            if (value.is_known()) history.points.push_back(AssetValuePoint{*value.value(), row.date, movement});
        }
    }
    const auto& acquired = history.asset.acquisition_date();
    // An asset acquired on 1 March whose first point is on 1 June is partial. Without points, only
    // an early movement can make it so.
    history.partial =
        movement_before_value || (!history.points.empty() && acquired && *acquired < history.points.front().date);
    return history;
}

Result<AccountBalanceHistory> account_balance_history_series(domain::Account account,
                                                             std::vector<NetWorthHistoryRow> rows,
                                                             std::optional<CalendarDate> opening_date,
                                                             CalendarDate as_of) {
    keep_rows(rows, [&](const NetWorthHistoryRow& row) {
        return is_account_row(row) && row.entity == account.id() && row.date <= as_of;
    });
    domain::sort_dated_points(rows);
    AccountBalanceHistory history{std::move(account), {}, false, false};
    // An account without rows returns no points and is not partial, even when its opening date is
    // unknown. The code below may then rely on a first and a last row.
    if (rows.empty()) return history;
    history.partial = !opening_date || *opening_date != rows.front().date;
    const domain::Currency& currency = history.account.currency();
    int128 balance = 0;
    // Records the balance as it stands at the call, so a day must be closed before the next day's
    // first amount is added.
    auto close_date = [&](CalendarDate date) -> Result<void> {
        auto money = published(currency, balance);
        if (!money) return fail(std::move(money.error()));
        history.points.push_back(AccountBalancePoint{std::move(*money), date});
        return {};
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // Amounts in another currency cannot be summed, so such a row fails the whole series.
        if (row.currency.code() != currency.code()) return fail(Kind::Repository);
        // Rows of 10 and -4 on 1 March and 5 on 3 March give two points, 6 and 11.
        if (i > 0 && row.date != rows[i - 1].date) {
            if (auto closed = close_date(rows[i - 1].date); !closed) return fail(std::move(closed.error()));
        }
        if (auto added = add(balance, row.amount); !added) return fail(std::move(added.error()));
    }
    // The loop closes a day only on meeting a later one, so the last day is closed here.
    if (auto closed = close_date(rows.back().date); !closed) return fail(std::move(closed.error()));
    return history;
}

// The dates must ascend, as the row index never steps back. Unlike the single account's series,
// this one drops rows in another currency instead of failing.
Result<BalanceSeries> account_group_balance_series(std::span<const CalendarDate> dates,
                                                   std::span<const EntityId> account_ids,
                                                   const std::unordered_map<EntityId, CalendarDate>& opening_dates,
                                                   std::vector<NetWorthHistoryRow> rows,
                                                   const domain::Currency& currency) {
    // As a set, an account listed twice still has its rows counted once.
    const std::unordered_set<EntityId> wanted(account_ids.begin(), account_ids.end());
    keep_rows(rows, [&](const NetWorthHistoryRow& row) {
        return is_account_row(row) && row.currency.code() == currency.code() && wanted.contains(row.entity);
    });
    domain::sort_dated_points(rows);
    std::optional<CalendarDate> latest_opening;
    // An empty list of accounts has no known opening, so its points carry no amount.
    bool opening_missing = account_ids.empty();
    for (const auto& account : account_ids) {
        const auto found = opening_dates.find(account);
        if (found == opening_dates.end()) {
            opening_missing = true;
            break;
        }
        if (!latest_opening || found->second > *latest_opening) latest_opening = found->second;
    }
    BalanceSeries series;
    series.points.reserve(dates.size());
    int128 sum = 0;
    std::size_t next = 0;
    for (const CalendarDate date : dates) {
        // Amounts are added even for dates that get no balance, so the first balance shown
        // includes what came before it.
        for (; next < rows.size() && rows[next].date <= date; ++next) {
            if (auto added = add(sum, rows[next].amount); !added) return fail(std::move(added.error()));
        }
        // A sum is shown only once the last account has opened: with openings on 1 January and 1
        // March, 28 February has no amount and 1 March has one. The missing flag is tested first
        // because the latest opening may be unset then.
        if (opening_missing || date < *latest_opening) {
            series.points.push_back(BalanceSeriesPoint{std::nullopt, date});
            series.partial = true;
            continue;
        }
        auto money = published(currency, sum);
        if (!money) return fail(std::move(money.error()));
        series.points.push_back(BalanceSeriesPoint{std::move(*money), date});
    }
    return series;
}

}  // namespace quillmoor::application
