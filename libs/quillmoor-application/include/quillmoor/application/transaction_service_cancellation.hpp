#pragma once

#include <expected>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"

// Voiding a posted occurrence of a recurring rule whose payment did not happen.
namespace quillmoor::application::transaction_service {

// Checks, in order: a household (HouseholdNotFound), not cancelled already
// (RecurringTransactionAlreadyCancelled), a posted standard occurrence of the
// household that no reconciliation protects (RecurringTransactionReconciled;
// a hand-entered transaction, a mortgage payment or a transfer is
// RecurringTransactionLocked), a stored standard transaction (TransactionNotFound)
// that is not planned (RecurringTransactionLocked). Then the cancellation is
// written; it checks everything again under the write lock, and its errors come
// back unchanged.
[[nodiscard]] Result<void> cancel_recurring_occurrence(storage::Executor executor,
                                                       const domain::EntityId& transaction_id);

}  // namespace quillmoor::application::transaction_service
