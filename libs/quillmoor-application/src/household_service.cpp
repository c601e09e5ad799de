#include "quillmoor/application/household_service.hpp"

#include <utility>

#include "quillmoor/storage/household_repository.hpp"
#include "quillmoor/storage/person_repository.hpp"

namespace quillmoor::application {

using Kind = ApplicationError::Kind;

Result<domain::Household> household_service::current_household(storage::Executor executor) {
    auto household = storage::household_repository::current_household(executor);
    if (!household) return fail(std::move(household.error()));
    if (!*household) return fail(Kind::HouseholdNotFound);
    return std::move(**household);
}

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

}  // namespace quillmoor::application
