#pragma once

#include <cstddef>

#include <expected>
#include <string_view>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"

// The household of the open data file and the read-only look-ups built on it.
// Nothing is cached: every call reads the household again.
//
// Every service call has the shape of these:
//   [[nodiscard]] Result<T> verb(storage::Executor executor, <the request>);
// The executor is the open file's pool or a connection (or transaction) the
// caller holds. A call that writes does its checks and its write inside one
// executor.write_atomically; one that only reads, inside one
// executor.read_consistently. Inside, the scope's connection is passed to every
// repository and service it calls, so each check reads the state the write
// changes and a caller's transaction takes the whole call (under a savepoint
// for a write). The household comes from current_household, an account from
// account_service::household_account.
namespace quillmoor::application::household_service {

// The data file's household; HouseholdNotFound when it has none. Every service
// starts here. Storage failures come back unchanged.
[[nodiscard]] Result<domain::Household> current_household(storage::Executor executor);

// As current_household, then HouseholdNotCurrent when `household_id` names
// another household than the data file's.
[[nodiscard]] Result<domain::Household> require_current_household(storage::Executor executor,
                                                                  const domain::EntityId& household_id);

// The household's persons by display name, then id, by their bytes.
[[nodiscard]] Result<std::vector<domain::Person>> list_persons(storage::Executor executor);

// The same look-up, run once by the start-up steps on the freshly opened file.
[[nodiscard]] inline Result<std::vector<domain::Person>> list_persons_at_startup(storage::Executor executor) {
    return list_persons(executor);
}

// At start-up, in one write: a file without household gets one with the preset
// categories; every file gets the preset mortgage category if it lacks it.
[[nodiscard]] Result<void> ensure_household_and_presets(storage::Executor executor);

// At start-up: how many persons the household has (none without a household).
[[nodiscard]] Result<std::size_t> count_persons_at_startup(storage::Executor executor);

// The name a new data file's household gets.
inline constexpr std::string_view default_household_name = "Foyer par défaut";

// Creates the data file's household; HouseholdAlreadyExists when the file has one,
// Domain for a name the household refuses.
[[nodiscard]] Result<domain::Household> create_household(storage::Executor executor, std::string_view name);

// Adds a person with a new identifier and the typed name, trimmed. HouseholdNotFound
// without a household; Domain(InvalidPersonName) for a name of no or more than 100
// characters; PersonNameTaken for a name that reads as another person's of the household
// (domain::names_read_alike): the list and the questions about a person name it by its
// name alone, so two persons of one name could not be told apart.
[[nodiscard]] Result<domain::Person> add_person(storage::Executor executor, std::string_view display_name);

// Removes a person of the household: PersonInUse while an account, asset or liability
// names it as an owner, LastPerson for the household's only person, PersonNotFound for an
// identifier of no person of the household. The guard against removing the last person
// lies in the deletion statement itself, so two deletions at once cannot both pass it.
[[nodiscard]] Result<void> delete_person(storage::Executor executor, const domain::EntityId& person_id);

}  // namespace quillmoor::application::household_service
