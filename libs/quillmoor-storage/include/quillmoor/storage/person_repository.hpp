#pragma once

#include <vector>

#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/sqlite.hpp"

// The persons of the household, who can own accounts, assets and liabilities.
namespace quillmoor::storage::person_repository {

// Ordered by display name, then id, both by their bytes (SQLite's BINARY
// collation: capitals before small letters, accented letters after "z"). One
// row that does not decode fails the whole list.
[[nodiscard]] Result<std::vector<domain::Person>> list_persons(Executor executor, const domain::EntityId& household_id);

// A row with the columns `id`, `household_id` and `display_name`. An unreadable
// column or an identifier that is no UUID is Repository; a display name the
// constructor refuses is Domain.
[[nodiscard]] Result<domain::Person> person_from_row(const Row& row);

}  // namespace quillmoor::storage::person_repository
