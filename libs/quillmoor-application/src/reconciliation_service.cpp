#include "quillmoor/application/reconciliation_service.hpp"

#include <utility>

namespace quillmoor::application::reconciliation_service {

Result<ReconciliationCheck> reconciliation_check(const AccountBalanceSource& balances,
                                                 const domain::EntityId& account_id,
                                                 domain::CalendarDate statement_date,
                                                 const domain::Money& statement_balance) {
    auto account = balances.household_account(account_id);
    if (!account) return fail(std::move(account.error()));
    if (account->currency() != statement_balance.currency) {
        return fail(
            domain::DomainError::currency_mismatch(account->currency().code(), statement_balance.currency.code()));
    }
    auto computed = balances.entry_amounts_until(account_id, statement_date);
    if (!computed) return fail(std::move(computed.error()));
    auto difference = domain::Money::checked_sub(statement_balance, *computed);
    if (!difference) return fail(difference.error());
    const bool balanced = difference->amount_minor == 0;
    return ReconciliationCheck{
        .account_id = account_id,
        .statement_date = statement_date,
        .statement_balance = statement_balance,
        .computed_balance = std::move(*computed),
        .difference = std::move(*difference),
        .balanced = balanced,
    };
}

}  // namespace quillmoor::application::reconciliation_service
