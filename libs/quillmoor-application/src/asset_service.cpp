#include "quillmoor/application/asset_service.hpp"

#include <utility>

#include "quillmoor/application/household_service.hpp"
#include "quillmoor/storage/asset_repository.hpp"

namespace quillmoor::application::asset_service {

using domain::EntityId;
using Kind = ApplicationError::Kind;

Result<EntityId> household_id(storage::Executor executor) {
    auto household = household_service::current_household(executor);
    if (!household) return fail(std::move(household.error()));
    return household->id();
}

Result<std::vector<domain::Asset>> list_assets(storage::Executor executor) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<std::vector<domain::Asset>> {
        auto household = household_id(connection);
        if (!household) return fail(std::move(household.error()));
        return storage::asset_repository::list_assets(connection, *household);
    });
}

Result<domain::Asset> get_asset(storage::Executor executor, const EntityId& asset_id) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<domain::Asset> {
        auto household = household_id(connection);
        if (!household) return fail(std::move(household.error()));
        auto asset = storage::asset_repository::get_asset(connection, *household, asset_id);
        if (!asset) return fail(std::move(asset.error()));
        if (!*asset) return fail(Kind::AssetNotFound);
        return std::move(**asset);
    });
}

Result<std::optional<domain::Money>> tracked_value_at(storage::Executor executor, const EntityId& asset_id,
                                                      domain::CalendarDate date) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<std::optional<domain::Money>> {
        auto asset = get_asset(connection, asset_id);
        if (!asset) return fail(std::move(asset.error()));
        auto events = storage::asset_repository::fetch_asset_events(connection, *asset);
        if (!events) return fail(std::move(events.error()));
        std::erase_if(*events, [&](const domain::AssetEvent& event) { return event.effective_date() > date; });
        auto value = domain::financial_asset_tracked_value(*asset, *events);
        if (!value) return fail(value.error());
        return value->value();
    });
}

}  // namespace quillmoor::application::asset_service
