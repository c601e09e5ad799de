#include "quillmoor/application/balance_query.hpp"

#include <utility>

#include "quillmoor/application/transaction_service_queries.hpp"
#include "quillmoor/storage/transaction_repository.hpp"

namespace quillmoor::application {

Result<domain::Account> BalanceQuery::household_account(const domain::EntityId& account_id) const {
    return transaction_service::household_account(*database_, account_id);
}

Result<domain::Money> BalanceQuery::entry_amounts_until(const domain::EntityId& account_id,
                                                        domain::CalendarDate until) const {
    auto account = household_account(account_id);
    if (!account) return fail(std::move(account.error()));
    return storage::transaction_repository::posted_balance_until(*database_, *account, until);
}

}  // namespace quillmoor::application
