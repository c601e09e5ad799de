#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "quillmoor/domain/asset.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/sqlite.hpp"

// Reads of the capital movements of a financial asset. The movement-recording
// service runs them on its own open transaction, so that its checks and its
// insertions see one state.
namespace quillmoor::storage::financial_asset_movement_repository {

// One movement of `asset` whose `column` equals `value`: `column` is "id" or
// "operation_key" and picks one of two fixed statements (any other name is
// Repository, no query is run). None when the asset has no such movement.
[[nodiscard]] Result<std::optional<domain::FinancialAssetMovement>> fetch_movement(Executor executor,
                                                                                   const domain::Asset& asset,
                                                                                   std::string_view column,
                                                                                   std::string_view value);

// Records one movement of `asset` with its asset-transfer transaction and its one
// entry, all or nothing (its own immediate transaction, or a savepoint inside the
// caller's). The four records must agree before anything is written (Repository
// otherwise). An operation key already used is answered before any row is
// written: the same asset, label, account, date, amount and reversed movement
// give back the movement stored then (nothing is written), anything else is
// FinancialAssetOperationConflict. A reversal must name a movement of the asset
// (FinancialAssetMovementNotFound) that mirrors it, is no reversal and was never
// reversed (FinancialAssetMovementAlreadyCorrected), with no reconciliation of its
// account on or after its date (FinancialAssetMovementReconciled) and no valuation
// recorded after it on its day (FinancialAssetCorrectionAmbiguous). Then the
// asset's history is replayed: no value known at the movement's date is
// FinancialAssetValueUnknown; a value that would fall below zero at any later
// point is Domain (NegativeFinancialAssetValue). Schema refusals are Repository.
[[nodiscard]] Result<domain::FinancialAssetMovement> insert_movement(Executor executor, const domain::Asset& asset,
                                                                     const domain::Transaction& transaction,
                                                                     const domain::TransactionEntry& entry,
                                                                     const domain::FinancialAssetMovement& movement);

// A movement of the asset with what its reversal depends on, read together.
struct MovementLine {
    domain::FinancialAssetMovement movement;
    std::uint64_t event_order = 0;
    // Another movement reverses it.
    bool corrected = false;
    // Its account has a reconciliation dated on or after it.
    bool reconciled = false;
    // A valuation of its day comes after it in the history.
    bool later_same_day_valuation = false;
};

// Every movement of the asset, newest first (date, then history order, descending).
[[nodiscard]] Result<std::vector<MovementLine>> list_movements(Executor executor, const domain::Asset& asset);

// fetch_movement by id on a connection borrowed from the pool.
[[nodiscard]] Result<std::optional<domain::FinancialAssetMovement>> find_movement(const Database& database,
                                                                                  const domain::Asset& asset,
                                                                                  const domain::EntityId& movement);

// Rebuilds a movement of `asset` from a row of financial_asset_movements; the
// stored asset_id is not read: the movement belongs to the asset given.
[[nodiscard]] Result<domain::FinancialAssetMovement> financial_asset_movement_from_row(const Row& row,
                                                                                       const domain::Asset& asset);

}  // namespace quillmoor::storage::financial_asset_movement_repository
