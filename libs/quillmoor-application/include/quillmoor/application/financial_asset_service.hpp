#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/asset.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"

// Capital moved between a financial asset and a bank account of the household,
// recorded as a posted asset transfer; a wrong movement is undone by its reversal.
namespace quillmoor::application::financial_asset_service {

struct FinancialAssetMovementRequest {
    // The household the caller believes current.
    domain::EntityId household_id;
    domain::EntityId asset_id;
    domain::EntityId account_id;
    domain::CalendarDate effective_date;
    // Positive puts capital into the asset (the account is debited), negative takes it out.
    domain::Money amount;
    std::string label;
    // Chosen by the caller for this user operation: a request sent twice is recorded once.
    domain::EntityId operation_key;
    // Set only for a reversal: the movement it reverses.
    std::optional<domain::EntityId> correction_of;
};

// The movement as stored (for a repeated operation key with the same data, the
// one stored the first time). Checks, in order: the household (HouseholdNotFound,
// HouseholdNotCurrent), the asset (AssetNotFound, also when it is no financial
// asset or archived), the account (AccountNotInHousehold), the account's then the
// amount's currency against the asset's (Domain CurrencyMismatch), a zero amount
// (Domain InvalidFinancialAssetMovement), the label (Domain
// InvalidTransactionLabel), then the insert's own refusals.
[[nodiscard]] Result<domain::FinancialAssetMovement> record_movement(storage::Executor executor,
                                                                     const FinancialAssetMovementRequest& request);

// The label of the posted transaction that carries a reversal; stored in French
// whatever the interface language.
[[nodiscard]] std::string_view reversal_label() noexcept;

// Reverses one movement of the household's financial asset by its mirror: same
// account and date, the amount negated, `operation_key` making a repeated
// request record once. Checks, in order: the household (HouseholdNotFound,
// HouseholdNotCurrent), the asset (AssetNotFound), the movement
// (FinancialAssetMovementNotFound), a movement that is itself a reversal
// (FinancialAssetMovementAlreadyCorrected), then record_movement's own.
[[nodiscard]] Result<domain::FinancialAssetMovement> reverse_movement(storage::Executor executor,
                                                                      const domain::EntityId& household_id,
                                                                      const domain::EntityId& asset_id,
                                                                      const domain::EntityId& movement_id,
                                                                      const domain::EntityId& operation_key);

struct MovementRow {
    domain::FinancialAssetMovement movement;
    // A reversal of it would be recorded now: it is no reversal, was never
    // reversed, no reconciliation covers it, no valuation of its day follows it,
    // and the history with its mirror knows a value at its date and never goes
    // below zero.
    bool reversible = false;
};

struct FinancialAssetDetail {
    domain::Asset asset;
    // The asset's history lines in history order (date, then recording order).
    std::vector<domain::AssetEvent> events;
    // Newest first.
    std::vector<MovementRow> movements;
    // The tracked value on `today`; none before the first valuation or when the
    // history does not replay.
    std::optional<domain::Money> tracked_value;
};

// One consistent read of the household's financial asset (HouseholdNotFound,
// HouseholdNotCurrent, AssetNotFound also for another kind): its history, its
// movements with the facts their reversal depends on, and each movement's
// reversibility decided in memory. Nothing is written.
[[nodiscard]] Result<FinancialAssetDetail> movement_detail(storage::Executor executor,
                                                           const domain::EntityId& household_id,
                                                           const domain::EntityId& asset_id,
                                                           domain::CalendarDate today);

}  // namespace quillmoor::application::financial_asset_service
