#pragma once

#include <cstdint>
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

// Stores the person as built (its display name already trimmed).
[[nodiscard]] Result<void> insert_person(Executor executor, const domain::Person& person);

// Deletes the person unless it is the household's last one, in one statement so that two
// deletions at once cannot both pass the count. The number of rows deleted (0 or 1); a
// person still named by an owner table fails through the foreign keys.
[[nodiscard]] Result<std::int64_t> delete_person(Executor executor, const domain::EntityId& person_id,
                                                 const domain::EntityId& household_id);

// Whether an account, asset or liability still names the person as an owner.
[[nodiscard]] Result<bool> person_owns_anything(Executor executor, const domain::EntityId& person_id);

// What explains a deletion that removed nothing.
struct PersonPresence {
    std::int64_t household_persons = 0;
    bool person_in_household = false;
};
[[nodiscard]] Result<PersonPresence> person_presence(Executor executor, const domain::EntityId& person_id,
                                                     const domain::EntityId& household_id);

}  // namespace quillmoor::storage::person_repository
