#pragma once

#include <expected>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "quillmoor/storage/executor.hpp"

// A confirmed reconciliation vouches for an account's posted balance on its
// statement date. An edit that would move that balance (an entry changed, moved
// in or out of the period, posted or unposted there) is refused, whatever side
// of the statement date it starts or ends on.
namespace quillmoor::application::reconciliation_guard {

// What of a transaction counts in the accounts' balances: the entries' accounts
// and amounts at its date, when it is posted.
struct BookedPosition {
    domain::TransactionStatus status = domain::TransactionStatus::Posted;
    domain::CalendarDate date;
    std::vector<domain::TransactionEntry> entries;
};

[[nodiscard]] BookedPosition position_of(const domain::Transaction& header,
                                         std::vector<domain::TransactionEntry> entries);

// RecurringTransactionReconciled when `before` and `after` differ in status, date
// or an entry's account or amount and either of them is covered; a change of
// label or categories alone passes.
[[nodiscard]] Result<void> refuse_reconciled_change(storage::Executor executor, const BookedPosition& before,
                                                    const BookedPosition& after);

}  // namespace quillmoor::application::reconciliation_guard
