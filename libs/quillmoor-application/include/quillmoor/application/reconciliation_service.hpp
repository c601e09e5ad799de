#pragma once

#include <expected>

#include "quillmoor/application/balance_query.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::application {

// The ledger's balance of an account at a statement's date against the balance
// printed on the statement.
struct ReconciliationCheck {
    domain::EntityId account_id;
    domain::CalendarDate statement_date;
    domain::Money statement_balance;
    // Posted balance up to and including statement_date.
    domain::Money computed_balance;
    // statement_balance minus computed_balance.
    domain::Money difference;
    bool balanced = false;

    friend bool operator==(const ReconciliationCheck&, const ReconciliationCheck&) = default;
};

namespace reconciliation_service {

// Compares without recording anything: a difference other than 0 is no error,
// only `balanced` false. A statement in another currency than the account is
// CurrencyMismatch (account's code left), refused before any balance is read.
[[nodiscard]] Result<ReconciliationCheck> reconciliation_check(const AccountBalanceSource& balances,
                                                               const domain::EntityId& account_id,
                                                               domain::CalendarDate statement_date,
                                                               const domain::Money& statement_balance);

}  // namespace reconciliation_service
}  // namespace quillmoor::application
