#pragma once

#include <optional>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/asset.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"

// The current household's assets as the net-worth, transactions and export
// screens read them: an asset of another household is not found.
namespace quillmoor::application::asset_service {

// The data file's household's id; HouseholdNotFound without one.
[[nodiscard]] Result<domain::EntityId> household_id(storage::Executor executor);

// Active before archived, then by name, then by id, archived ones included.
[[nodiscard]] Result<std::vector<domain::Asset>> list_assets(storage::Executor executor);

// AssetNotFound when the household has no such asset.
[[nodiscard]] Result<domain::Asset> get_asset(storage::Executor executor, const domain::EntityId& asset_id);

// The financial asset's value on `date` as its valuations and movements up to
// that day tell it; none before its first valuation. Another kind of asset is
// Domain (FinancialAssetEventMismatch).
[[nodiscard]] Result<std::optional<domain::Money>> tracked_value_at(storage::Executor executor,
                                                                    const domain::EntityId& asset_id,
                                                                    domain::CalendarDate date);

}  // namespace quillmoor::application::asset_service
