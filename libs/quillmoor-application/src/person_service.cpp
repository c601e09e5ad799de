/*
 * Adds and deletes persons of the current household, which both functions look up first, failing
 * when there is none. Storage failures are turned into application errors here, with the reason
 * for a refused deletion worked out afterwards.
 */
#include "quillmoor/application/person_service.hpp"

#include "quillmoor/storage/household_repository.hpp"
#include "quillmoor/storage/person_writes.hpp"

namespace quillmoor::application::household_service {

namespace {

using Kind = ApplicationError::Kind;

Result<domain::Household> household_of(storage::Executor executor) {
    auto household = storage::household_repository::current_household(executor);
    if (!household) return fail(std::move(household.error()));
    // The query succeeded but found no household, which is a different outcome from the storage
    // error above.
    if (!*household) return fail(Kind::HouseholdNotFound);
    return std::move(**household);
}

}  // namespace

Result<domain::Person> add_person(storage::Executor executor, std::string_view display_name) {
    auto household = household_of(executor);
    if (!household) return fail(std::move(household.error()));
    auto person = domain::Person::create(domain::EntityId::generate(), household->id(), display_name);
    if (!person) return fail(std::move(person.error()));
    if (auto inserted = storage::person_repository::insert_person(executor, *person); !inserted) {
        return fail(Kind::Repository);
    }
    return std::move(*person);
}

Result<void> delete_person(storage::Executor executor, const domain::EntityId& person_id) {
    namespace persons = storage::person_repository;
    auto household = household_of(executor);
    if (!household) return fail(std::move(household.error()));
    auto deleted = persons::delete_person(executor, person_id, household->id());
    if (!deleted) {
        // The owner tables' foreign keys refuse the deletion of a person who owns something.
        auto owns = persons::person_owns_anything(executor, person_id);
        return fail(owns && *owns ? Kind::PersonInUse : Kind::Repository);
    }
    // One deleted row is success. With any other count the statement ran without error but did not
    // do its work, so the lines below look up why.
    if (*deleted == 1) return {};
    auto presence = persons::person_presence(executor, person_id, household->id());
    if (!presence) return fail(Kind::Repository);
    // Absence is tested before the head count, so an unknown id in a household of one gives
    // PersonNotFound, not LastPerson.
    if (!presence->person_in_household) return fail(Kind::PersonNotFound);
    if (presence->household_persons < 2) return fail(Kind::LastPerson);
    return fail(Kind::Repository);
}

}  // namespace quillmoor::application::household_service
