#include "quillmoor/application/account_service.hpp"

#include <utility>

#include "quillmoor/application/household_service.hpp"
#include "quillmoor/storage/account_repository.hpp"

namespace quillmoor::application {

using Kind = ApplicationError::Kind;

Result<std::vector<domain::Account>> account_service::list_accounts(storage::Executor executor) {
    auto household = household_service::current_household(executor);
    if (!household) return fail(std::move(household.error()));
    return storage::account_repository::list_accounts(executor, household->id());
}

Result<domain::Account> account_service::get_account(storage::Executor executor, const domain::EntityId& account_id) {
    auto accounts = list_accounts(executor);
    if (!accounts) return fail(std::move(accounts.error()));
    for (auto& account : *accounts) {
        if (account.id() == account_id) return std::move(account);
    }
    return fail(Kind::AccountNotInHousehold);
}

}  // namespace quillmoor::application
