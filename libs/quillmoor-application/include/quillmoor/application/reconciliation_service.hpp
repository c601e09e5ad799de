#pragma once

#include <expected>
#include <optional>
#include <unordered_map>
#include <vector>

#include "quillmoor/application/balance_query.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/reconciliation.hpp"
#include "quillmoor/storage/executor.hpp"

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

// What the gap check found for one reconciled account.
struct ReconciliationGap {
    // The statement date of the first reconciliation that no longer matches the
    // entries; none when all match.
    std::optional<domain::CalendarDate> first_mismatch;
    // The check itself failed for this account (an entry in another currency than
    // a statement, a sum beyond 128 bits): shown as a gap at its first statement.
    bool failed = false;

    friend bool operator==(const ReconciliationGap&, const ReconciliationGap&) = default;
};

namespace reconciliation_service {

// Compares without recording anything: a difference other than 0 is no error,
// only `balanced` false. Refused before any balance is read: a statement dated after
// `today`, StatementDateInFuture (naming the statement's date: no bank has printed it
// yet, so no balance can vouch for it), then one in another currency than the account,
// CurrencyMismatch (account's code left).
[[nodiscard]] Result<ReconciliationCheck> reconciliation_check(const AccountBalanceSource& balances,
                                                               const domain::EntityId& account_id,
                                                               domain::CalendarDate statement_date,
                                                               const domain::Money& statement_balance,
                                                               domain::CalendarDate today);

// Records a balanced statement of an account of the current household as its
// new checkpoint. The check, the order test and the insert run in one write
// transaction, so two recordings cannot both pass. The refusals of the check, then
// a difference ReconciliationDifference; a
// date equal to the latest checkpoint's ReconciliationDateConflict, an earlier
// one ReconciliationDateOutOfOrder. Zero and negative statements are valid.
[[nodiscard]] Result<domain::AccountReconciliation> add_reconciliation(storage::Executor executor,
                                                                       const domain::EntityId& account_id,
                                                                       domain::CalendarDate statement_date,
                                                                       const domain::Money& statement_balance,
                                                                       domain::CalendarDate today);

// The gap check of every reconciled account of the household, from the day sums
// the writes keep up to each account's latest statement. Accounts without
// reconciliation are absent. One account's failed check flags that account only.
[[nodiscard]] Result<std::unordered_map<domain::EntityId, ReconciliationGap>> reconciliation_gaps(
    storage::Executor executor, const domain::EntityId& household_id);

}  // namespace reconciliation_service
}  // namespace quillmoor::application
