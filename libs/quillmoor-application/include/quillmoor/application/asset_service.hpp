#pragma once

#include <optional>
#include <string>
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

struct NewAsset {
    std::string name;
    domain::AssetKind kind = domain::AssetKind::Other;
    domain::Currency currency;
    std::optional<domain::CalendarDate> acquisition_date;
    std::optional<domain::Money> acquisition_cost;
    // Both or neither: the first valuation.
    std::optional<domain::CalendarDate> valuation_date;
    std::optional<domain::Money> initial_value;
    // In the order chosen; the first is the main owner.
    std::vector<domain::EntityId> owners;
};

// Checks, in order: the household; every owner a person of it
// (AssetOwnerNotInHousehold); the asset's constructor (name, owners, cost); a
// valuation date without a value or the reverse (InvalidDecimalAmount); the
// valuation's constructor. Then the asset, its owners and its first valuation
// are written at once. Returns the new asset.
[[nodiscard]] Result<domain::Asset> create_asset(storage::Executor executor, const NewAsset& request);

// Marks the household's asset archived (AssetNotFound otherwise); archiving an
// archived asset stores it unchanged.
[[nodiscard]] Result<domain::Asset> archive_asset(storage::Executor executor, const domain::EntityId& asset_id);

// Deletes the household's asset with its owners and valuations: AssetNotFound,
// AssetInUse when a liability is linked to it; one with capital movements is
// refused (Repository). Nothing changes on failure.
[[nodiscard]] Result<void> delete_asset(storage::Executor executor, const domain::EntityId& asset_id);

// Records an observed value of the household's asset (AssetNotFound), 0 or more
// in its currency (the constructor's errors). The history of a financial asset
// is replayed with it inside the write: a valuation that would make a later
// withdrawal exceed the value is refused (Domain NegativeFinancialAssetValue)
// and nothing is stored. Another valuation of a non-financial asset on the same
// date is refused by the schema (Repository).
[[nodiscard]] Result<domain::AssetValuation> add_valuation(storage::Executor executor, const domain::EntityId& asset_id,
                                                           domain::CalendarDate date, const domain::Money& value);

// Every valuation of the household's asset (AssetNotFound) in history order.
[[nodiscard]] Result<std::vector<domain::AssetValuation>> list_valuations(storage::Executor executor,
                                                                          const domain::EntityId& asset_id);

}  // namespace quillmoor::application::asset_service
