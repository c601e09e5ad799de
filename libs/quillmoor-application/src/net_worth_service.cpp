#include "quillmoor/application/net_worth_service.hpp"

#include <optional>
#include <utility>

#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/asset_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/storage/net_worth_history.hpp"
#include "quillmoor/storage/net_worth_trend.hpp"

namespace quillmoor::application::net_worth_service {

using domain::CalendarDate;
using domain::EntityId;
using storage::Connection;
using storage::NetWorthHistoryRow;

Result<std::vector<NetWorthPoint>> trend(storage::Executor executor, CalendarDate today) {
    auto dates = net_worth_dashboard::trend_dates(today);
    if (!dates) return fail(std::move(dates.error()));
    auto rows = executor.read_consistently([&](Connection& connection) -> Result<std::vector<NetWorthHistoryRow>> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        return storage::net_worth_trend::rows_at_dates(connection, household->id(), *dates);
    });
    if (!rows) return fail(std::move(rows.error()));
    return net_worth_dashboard::compute(*dates, today, std::move(*rows));
}

Result<AssetHistory> asset_history(storage::Executor executor, const EntityId& asset_id, CalendarDate as_of) {
    return executor.read_consistently([&](Connection& connection) -> Result<AssetHistory> {
        auto asset = asset_service::get_asset(connection, asset_id);
        if (!asset) return fail(std::move(asset.error()));
        auto rows = storage::net_worth_trend::asset_rows(connection, asset->household_id(), asset_id, as_of);
        if (!rows) return fail(std::move(rows.error()));
        return asset_history_series(std::move(*asset), std::move(*rows), as_of);
    });
}

Result<AccountBalanceHistory> account_history(storage::Executor executor, const EntityId& account_id,
                                              CalendarDate as_of) {
    return executor.read_consistently([&](Connection& connection) -> Result<AccountBalanceHistory> {
        auto account = account_service::get_account(connection, account_id);
        if (!account) return fail(std::move(account.error()));
        const EntityId household = account->household_id();
        // Per day: the series closes one point per date with entries.
        auto rows = storage::net_worth_history::account_day_rows(connection, household, account_id, as_of);
        if (!rows) return fail(std::move(rows.error()));
        auto openings = storage::net_worth_history::account_opening_dates(connection, household);
        if (!openings) return fail(std::move(openings.error()));
        const auto opening = openings->find(account_id);
        const std::optional<CalendarDate> opening_date =
            opening == openings->end() ? std::nullopt : std::optional<CalendarDate>{opening->second};
        return account_balance_history_series(std::move(*account), std::move(*rows), opening_date, as_of);
    });
}

}  // namespace quillmoor::application::net_worth_service
