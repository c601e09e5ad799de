/*
 * Finds the current household and lists or looks up the persons and accounts that belong to it.
 * The other lookups start from current_household, so a missing household ends them with
 * HouseholdNotFound before any further query, and the id used to filter comes from the store
 * rather than from the caller.
 */
#include "quillmoor/application/lookup_service.hpp"

#include <utility>

#include "quillmoor/storage/account_repository.hpp"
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
    // An id that differs from the current household's is refused, so a caller holding an outdated
    // id does not go on to work on another household.
    if (household->id() != household_id) return fail(Kind::HouseholdNotCurrent);
    return household;
}

Result<std::vector<domain::Person>> household_service::list_persons(storage::Executor executor) {
    auto household = current_household(executor);
    if (!household) return fail(std::move(household.error()));
    return storage::person_repository::list_persons(executor, household->id());
}

Result<std::vector<domain::Account>> account_service::list_accounts(storage::Executor executor) {
    auto household = household_service::current_household(executor);
    if (!household) return fail(std::move(household.error()));
    return storage::account_repository::list_accounts(executor, household->id());
}

Result<domain::Account> account_service::get_account(storage::Executor executor, const domain::EntityId& account_id) {
    auto accounts = list_accounts(executor);
    if (!accounts) return fail(std::move(accounts.error()));
    // Searches the household's own accounts, so an id that is unknown and one that belongs
    // elsewhere give the same AccountNotInHousehold error.
    for (auto& account : *accounts) {
        if (account.id() == account_id) return std::move(account);
    }
    return fail(Kind::AccountNotInHousehold);
}

}  // namespace quillmoor::application
