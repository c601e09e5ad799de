#include "quillmoor/application/lookup_service.hpp"

#include <utility>

#include "quillmoor/storage/account_repository.hpp"
#include "quillmoor/storage/household_repository.hpp"
#include "quillmoor/storage/person_repository.hpp"

namespace quillmoor::application {

using Kind = ApplicationError::Kind;

std::expected<domain::Household, ApplicationError> household_service::current_household(storage::Executor executor) {
    auto household = storage::household_repository::current_household(executor);
    if (!household) return std::unexpected(std::move(household.error()));
    if (!*household) return std::unexpected(ApplicationError{Kind::HouseholdNotFound});
    return std::move(**household);
}

std::expected<domain::Household, ApplicationError> household_service::require_current_household(
    storage::Executor executor, const domain::EntityId& household_id) {
    auto household = current_household(executor);
    if (!household) return household;
    if (household->id() != household_id) return std::unexpected(ApplicationError{Kind::HouseholdNotCurrent});
    return household;
}

std::expected<std::vector<domain::Person>, ApplicationError> household_service::list_persons(
    storage::Executor executor) {
    auto household = current_household(executor);
    if (!household) return std::unexpected(std::move(household.error()));
    return storage::person_repository::list_persons(executor, household->id());
}

std::expected<std::vector<domain::Account>, ApplicationError> account_service::list_accounts(
    storage::Executor executor) {
    auto household = household_service::current_household(executor);
    if (!household) return std::unexpected(std::move(household.error()));
    return storage::account_repository::list_accounts(executor, household->id());
}

std::expected<domain::Account, ApplicationError> account_service::get_account(storage::Executor executor,
                                                                              const domain::EntityId& account_id) {
    auto accounts = list_accounts(executor);
    if (!accounts) return std::unexpected(std::move(accounts.error()));
    for (auto& account : *accounts) {
        if (account.id() == account_id) return std::move(account);
    }
    return std::unexpected(ApplicationError{Kind::AccountNotInHousehold});
}

}  // namespace quillmoor::application
