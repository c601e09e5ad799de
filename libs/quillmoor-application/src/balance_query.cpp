/*
 * Answers balance questions about single accounts through the executor it was given.
 */
#include "quillmoor/application/balance_query.hpp"

#include <utility>

#include "quillmoor/application/account_service.hpp"
#include "quillmoor/storage/transaction_repository.hpp"

namespace quillmoor::application {

Result<domain::Account> BalanceQuery::household_account(const domain::EntityId& account_id) const {
    return account_service::get_account(executor_, account_id);
}

Result<domain::Money> BalanceQuery::entry_amounts_until(const domain::EntityId& account_id,
                                                        domain::CalendarDate until) const {
    // The repository needs the loaded account, not just its id. Reading both in one block keeps
    // the account and its sum from the same state, and an account error ends the call before any
    // summing.
    return executor_.read_consistently([&](storage::Connection& connection) -> Result<domain::Money> {
        auto account = account_service::get_account(connection, account_id);
        if (!account) return fail(std::move(account.error()));
        return storage::transaction_repository::posted_balance_until(connection, *account, until);
    });
}

}  // namespace quillmoor::application
