#pragma once

#include <optional>
#include <span>
#include <vector>

#include "quillmoor/domain/asset.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/sqlite.hpp"

// Assets with their owners, their valuations and the history lines of financial
// assets. Rows are rebuilt through the domain constructors: an undecodable column
// is Repository, a refused record Domain with the constructor's error, and one
// bad row fails a whole list.
namespace quillmoor::storage::asset_repository {

// All or nothing (its own immediate transaction, or a savepoint inside the
// caller's): inserts the asset (`is_new`) or rewrites every
// column of its row (AssetNotFound when no row of that id and household exists),
// rewrites its owners at positions 0, 1, 2 ... in list order, and stores the first
// valuation when one is given (Repository when it belongs to another asset).
// Nothing is left behind on failure.
[[nodiscard]] Result<void> save_asset(Executor executor, const domain::Asset& asset,
                                      const std::optional<domain::AssetValuation>& first_valuation, bool is_new);

// One asset of the household with its owners in position order; none when the
// household has no such asset.
[[nodiscard]] Result<std::optional<domain::Asset>> get_asset(Executor executor, const domain::EntityId& household,
                                                             const domain::EntityId& asset);

// Every asset of the household: active before archived, then by name (byte
// order), then by id.
[[nodiscard]] Result<std::vector<domain::Asset>> list_assets(Executor executor, const domain::EntityId& household);

// For the household's assets (as list_assets gives them), the latest valuation of
// each on or before `as_of` (no limit when none): latest date, then the one
// recorded last. An asset without such a valuation is absent; rows come in no
// promised order. An empty list reads nothing.
[[nodiscard]] Result<std::vector<domain::AssetValuation>> list_valuations(Executor executor,
                                                                          std::span<const domain::Asset> assets,
                                                                          std::optional<domain::CalendarDate> as_of);

// The history lines of a financial asset in history order (date, then event
// order). Run on the caller's transaction, it sees that transaction's own rows.
// Another kind of asset is Domain (FinancialAssetEventMismatch).
[[nodiscard]] Result<std::vector<domain::AssetEvent>> fetch_asset_events(Executor executor, const domain::Asset& asset);

// fetch_asset_events on a connection borrowed from the pool.
[[nodiscard]] Result<std::vector<domain::AssetEvent>> asset_events(const Database& database,
                                                                   const domain::Asset& asset);

// Stores one more valuation of an asset (on the caller's transaction when handed
// one): the schema gives it the next line of the asset's history and refuses
// another currency than the asset's or a second valuation of a non-financial
// asset on one date (AssetValuationDateTaken).
[[nodiscard]] Result<void> insert_valuation(Executor executor, const domain::AssetValuation& valuation);

// Every valuation of the asset in history order (date, then the order recorded).
[[nodiscard]] Result<std::vector<domain::AssetValuation>> list_asset_valuations(Executor executor,
                                                                                const domain::Asset& asset);

// Deletes the household's asset with its owners and valuations, all or nothing:
// AssetNotFound when the household has no such asset, AssetInUse when a
// liability names it as its linked asset. An asset with capital movements is
// refused by the schema (Repository).
[[nodiscard]] Result<void> delete_asset(Executor executor, const domain::EntityId& household,
                                        const domain::EntityId& asset);

// Row readers shared with other asset reads.
[[nodiscard]] Result<domain::Asset> asset_from_row(const Row& row, std::vector<domain::EntityId> owners);
[[nodiscard]] Result<domain::AssetEvent> asset_event_from_row(const Row& row, const domain::Asset& asset);

}  // namespace quillmoor::storage::asset_repository
