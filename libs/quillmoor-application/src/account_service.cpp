/*
 * Reads the accounts of the current household, as a list or one by id. Both entry points resolve
 * the household first and then query its accounts on the same connection inside one
 * read_consistently scope, so the two reads agree on the state they see. The lookup by id ends in
 * household_account, which takes a household already resolved and opens no scope itself.
 */
#include "quillmoor/application/account_service.hpp"

#include <utility>

#include "quillmoor/application/household_service.hpp"
#include "quillmoor/storage/account_repository.hpp"

namespace quillmoor::application {

using Kind = ApplicationError::Kind;

Result<std::vector<domain::Account>> account_service::list_accounts(storage::Executor executor) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<std::vector<domain::Account>> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        return storage::account_repository::list_accounts(connection, household->id());
    });
}

Result<domain::Account> account_service::household_account(storage::Executor executor,
                                                           const domain::Household& household,
                                                           const domain::EntityId& account_id) {
    auto accounts = storage::account_repository::list_accounts(executor, household.id());
    if (!accounts) return fail(std::move(accounts.error()));
    for (auto& account : *accounts) {
        if (account.id() == account_id && account.household_id() == household.id()) return std::move(account);
    }
    // An id that matches nothing and the id of another household's account both end here, so the
    // caller gets the same error for either.
    return fail(Kind::AccountNotInHousehold);
}

Result<domain::Account> account_service::get_account(storage::Executor executor, const domain::EntityId& account_id) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<domain::Account> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        return household_account(connection, *household, account_id);
    });
}

}  // namespace quillmoor::application
