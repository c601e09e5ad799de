#pragma once

#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/liability.hpp"
#include "quillmoor/storage/executor.hpp"

// The current household's liabilities as the net-worth screen reads them: a
// liability of another household is not found.
namespace quillmoor::application::liability_service {

// The data file's household's id; HouseholdNotFound without one.
[[nodiscard]] Result<domain::EntityId> household_id(storage::Executor executor);

// LiabilityNotFound when the household has no such liability.
[[nodiscard]] Result<domain::Liability> get_liability(storage::Executor executor,
                                                      const domain::EntityId& liability_id);

// The liability's effective valuations by date, then id.
[[nodiscard]] Result<std::vector<domain::LiabilityValuation>> list_valuations(storage::Executor executor,
                                                                              const domain::EntityId& liability_id);

}  // namespace quillmoor::application::liability_service
