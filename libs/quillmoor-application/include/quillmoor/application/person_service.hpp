#pragma once

#include <string_view>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/storage/executor.hpp"

// Adding and removing the household's persons. A household keeps at least one person
// once it has one; the persons that own something stay.
namespace quillmoor::application::household_service {

// Adds a person with a new identifier and the typed name, trimmed. HouseholdNotFound
// without a household; Domain(InvalidPersonName) for a name of no or more than 100
// characters. Names need not be unique.
[[nodiscard]] Result<domain::Person> add_person(storage::Executor executor, std::string_view display_name);

// Removes a person of the household: PersonInUse while an account, asset or liability
// names it as an owner, LastPerson for the household's only person, PersonNotFound for an
// identifier of no person of the household. The statements run one by one: the guard
// against removing the last person lies in the deletion itself.
[[nodiscard]] Result<void> delete_person(storage::Executor executor, const domain::EntityId& person_id);

}  // namespace quillmoor::application::household_service
