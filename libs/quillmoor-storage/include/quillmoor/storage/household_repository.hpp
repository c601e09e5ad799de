#pragma once

#include <optional>

#include "quillmoor/domain/household.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/sqlite.hpp"

// The household of the data file. The table holds at most one row; its absence
// is an empty result, which every service turns into HouseholdNotFound itself.
namespace quillmoor::storage::household_repository {

[[nodiscard]] Result<std::optional<domain::Household>> current_household(Executor executor);

// A row with the columns `id` and `name`. An unreadable column or an identifier
// that is no UUID is Repository; a name the constructor refuses is Domain.
[[nodiscard]] Result<domain::Household> household_from_row(const Row& row);

// Stores the data file's household (the schema refuses a second one).
[[nodiscard]] Result<void> insert_household(Executor executor, const domain::Household& household);

}  // namespace quillmoor::storage::household_repository
