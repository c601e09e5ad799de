/*
 * Finds or creates the current household, manages its persons, and puts the household and its
 * preset categories in place. Each change makes its checks and its write inside one
 * write_atomically callback, on the connection that callback receives. Where a household is
 * required, its absence is an error; where absence is an ordinary case, the repository is asked
 * directly and an empty result is handled on the spot.
 */
#include "quillmoor/application/household_service.hpp"

#include <algorithm>
#include <utility>

#include "quillmoor/application/category_service.hpp"
#include "quillmoor/storage/household_repository.hpp"
#include "quillmoor/storage/person_repository.hpp"

namespace quillmoor::application {

using Kind = ApplicationError::Kind;

// Two layers are unwrapped: a failed read keeps its own error, while a read that finds nothing
// becomes HouseholdNotFound.
Result<domain::Household> household_service::current_household(storage::Executor executor) {
    auto household = storage::household_repository::current_household(executor);
    if (!household) return fail(std::move(household.error()));
    if (!*household) return fail(Kind::HouseholdNotFound);
    // The explicit move is needed because the household sits inside the optional and would be
    // copied otherwise.
    return std::move(**household);
}

// Guards callers that hold an id from earlier. With no household at all the error is
// HouseholdNotFound, since the ids are compared only after one is found.
Result<domain::Household> household_service::require_current_household(storage::Executor executor,
                                                                       const domain::EntityId& household_id) {
    auto household = current_household(executor);
    if (!household) return household;
    if (household->id() != household_id) return fail(Kind::HouseholdNotCurrent);
    return household;
}

Result<std::vector<domain::Person>> household_service::list_persons(storage::Executor executor) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<std::vector<domain::Person>> {
        auto household = current_household(connection);
        if (!household) return fail(std::move(household.error()));
        return storage::person_repository::list_persons(connection, household->id());
    });
}

Result<domain::Household> household_service::create_household(storage::Executor executor, std::string_view name) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<domain::Household> {
        auto existing = storage::household_repository::current_household(connection);
        if (!existing) return fail(std::move(existing.error()));
        // Tested before the name is validated, so a second creation reports the existing household
        // even when the name is invalid too.
        if (*existing) return fail(Kind::HouseholdAlreadyExists);
        auto household = domain::Household::create(domain::EntityId::generate(), name);
        if (!household) return fail(std::move(household.error()));
        if (auto inserted = storage::household_repository::insert_household(connection, *household); !inserted) {
            return fail(std::move(inserted.error()));
        }
        return std::move(*household);
    });
}

Result<domain::Person> household_service::add_person(storage::Executor executor, std::string_view display_name) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<domain::Person> {
        auto household = current_household(connection);
        if (!household) return fail(std::move(household.error()));
        // Built before the other names are read, so a name that Person::create refuses is reported
        // as such and not as taken.
        auto person = domain::Person::create(domain::EntityId::generate(), household->id(), display_name);
        if (!person) return fail(std::move(person.error()));
        auto persons = storage::person_repository::list_persons(connection, household->id());
        if (!persons) return fail(std::move(persons.error()));
        // The names are compared by names_read_alike, not byte for byte, and within the same
        // callback as the insert.
        if (std::ranges::any_of(*persons, [&](const domain::Person& other) {
                return domain::names_read_alike(other.display_name(), person->display_name());
            })) {
            return fail(Kind::PersonNameTaken);
        }
        if (auto inserted = storage::person_repository::insert_person(connection, *person); !inserted) {
            return fail(std::move(inserted.error()));
        }
        return std::move(*person);
    });
}

// Tries the deletion first and looks for the reason only when no row went. A failed statement and
// a count other than one are explained separately.
Result<void> household_service::delete_person(storage::Executor executor, const domain::EntityId& person_id) {
    namespace persons = storage::person_repository;
    return executor.write_atomically([&](storage::Connection& connection) -> Result<void> {
        auto household = current_household(connection);
        if (!household) return fail(std::move(household.error()));
        auto deleted = persons::delete_person(connection, person_id, household->id());
        if (!deleted) {
            // The owner tables' foreign keys refuse the deletion of a person who owns something.
            auto owns = persons::person_owns_anything(connection, person_id);
            // The ownership query can fail as well; its result is read only when it succeeded, and
            // the error is then the general Repository one.
            return fail(owns && *owns ? Kind::PersonInUse : Kind::Repository);
        }
        if (*deleted == 1) return {};
        auto presence = persons::person_presence(connection, person_id, household->id());
        if (!presence) return fail(std::move(presence.error()));
        // Asked before the count: in a household of one, an unknown id gives PersonNotFound, not
        // LastPerson.
        if (!presence->person_in_household) return fail(Kind::PersonNotFound);
        if (presence->household_persons < 2) return fail(Kind::LastPerson);
        // The person is there and is not the last one, so none of the known reasons explains the
        // count.
        return fail(Kind::Repository);
    });
}

// Can run again on a household that exists: the creation and the full presets are then skipped,
// and only the mortgage preset is ensured.
Result<void> household_service::ensure_household_and_presets(storage::Executor executor) {
    return executor.write_atomically([](storage::Connection& connection) -> Result<void> {
        auto household = storage::household_repository::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        if (!*household) {
            auto created = create_household(connection, default_household_name);
            if (!created) return fail(std::move(created.error()));
            // Tied to the creation, so later runs do not merge the full set of presets into an
            // existing household again.
            if (auto merged = category_service::ensure_preset_categories(connection); !merged) {
                return fail(std::move(merged.error()));
            }
        }
        // Outside the condition, so that both new and existing households go through it.
        return category_service::ensure_mortgage_preset(connection);
    });
}

// Having no household counts as zero persons here, whereas list_persons fails in that case. A
// failed read is still an error, so zero does not hide one.
Result<std::size_t> household_service::count_persons_at_startup(storage::Executor executor) {
    return executor.read_consistently([](storage::Connection& connection) -> Result<std::size_t> {
        auto household = storage::household_repository::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        if (!*household) return std::size_t{0};
        auto listed = storage::person_repository::list_persons(connection, (*household)->id());
        if (!listed) return fail(std::move(listed.error()));
        return listed->size();
    });
}

}  // namespace quillmoor::application
