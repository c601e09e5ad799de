#pragma once

#include <optional>
#include <string>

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

}  // namespace quillmoor::application::financial_asset_service
