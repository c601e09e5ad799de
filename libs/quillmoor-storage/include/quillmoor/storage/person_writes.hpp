#pragma once

#include <cstdint>

#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"

// Adding and removing the household's persons, and the two look-ups that explain a
// deletion that removed nothing.
namespace quillmoor::storage::person_repository {

// Stores the person as built (its display name already trimmed).
[[nodiscard]] RepositoryResult<void> insert_person(Executor executor, const domain::Person& person);

// Deletes the person unless it is the household's last one, in one statement so that two
// deletions at once cannot both pass the count. The number of rows deleted (0 or 1); a
// person still named by an owner table fails through the foreign keys.
[[nodiscard]] RepositoryResult<std::int64_t> delete_person(Executor executor, const domain::EntityId& person_id,
                                                          const domain::EntityId& household_id);

// Whether an account, asset or liability still names the person as an owner.
[[nodiscard]] RepositoryResult<bool> person_owns_anything(Executor executor, const domain::EntityId& person_id);

struct PersonPresence {
    std::int64_t household_persons = 0;
    bool person_in_household = false;
};
[[nodiscard]] RepositoryResult<PersonPresence> person_presence(Executor executor, const domain::EntityId& person_id,
                                                               const domain::EntityId& household_id);

}  // namespace quillmoor::storage::person_repository
