#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/liability.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"

// The current household's liabilities as the net-worth screen reads them: a
// liability of another household is not found.
namespace quillmoor::application::liability_service {

// The data file's household's id; HouseholdNotFound without one.
[[nodiscard]] Result<domain::EntityId> household_id(storage::Executor executor);

// LiabilityNotFound when the household has no such liability.
[[nodiscard]] Result<domain::Liability> get_liability(storage::Executor executor, const domain::EntityId& liability_id);

// The liability's effective valuations by date, then id.
[[nodiscard]] Result<std::vector<domain::LiabilityValuation>> list_valuations(storage::Executor executor,
                                                                              const domain::EntityId& liability_id);

struct NewLiability {
    std::string name;
    domain::LiabilityKind kind = domain::LiabilityKind::OtherDebt;
    domain::Currency currency;
    std::optional<domain::Money> original_amount;
    std::optional<domain::CalendarDate> start_date;
    std::optional<domain::EntityId> linked_asset_id;
    // In the order chosen.
    std::vector<domain::EntityId> owners;
};

// Checks, in order: the household; every owner a person of it
// (LiabilityOwnerNotInHousehold); the linked asset one of its assets
// (LinkedAssetNotInHousehold); the liability's constructor. Then the liability and
// its owners are written at once. A mortgage is created with its details through
// the mortgage service instead. Returns the new liability.
[[nodiscard]] Result<domain::Liability> create_liability(storage::Executor executor, const NewLiability& request);

// Records the outstanding amount of the household's liability (LiabilityNotFound)
// on `date`: 0 or more in its currency (the constructor's errors); a second
// valuation of the same date is refused by the schema (Repository).
[[nodiscard]] Result<domain::LiabilityValuation> add_valuation(storage::Executor executor,
                                                               const domain::EntityId& liability_id,
                                                               domain::CalendarDate date,
                                                               const domain::Money& outstanding);

// Archives the household's liability. A mortgage goes through the mortgage
// update with its stored values (its linked payment ends; an archived one is
// left as it is); any other liability is stored again with the flag set.
[[nodiscard]] Result<void> archive_liability(storage::Executor executor, const domain::EntityId& liability_id,
                                             domain::CalendarDate today);

// Deletes the household's liability with its owners, valuations and details;
// a mortgage's linked payment is kept, inactive from `today`. A liability of the
// mortgage kind without details is InvalidMortgageDeletion; one whose payments
// or plan revisions still refer to it is refused by the schema (Repository).
// Returns whether it was a mortgage. Nothing changes on failure.
[[nodiscard]] Result<bool> delete_liability(storage::Executor executor, const domain::EntityId& liability_id,
                                            domain::CalendarDate today);

}  // namespace quillmoor::application::liability_service
