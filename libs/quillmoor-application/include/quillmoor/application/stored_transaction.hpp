#pragma once

#include <cstdint>
#include <optional>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/mortgage_payment_repository.hpp"
#include "quillmoor/storage/transaction_repository_recurring.hpp"

// What the transaction editor reads of a stored transaction of the current household
// when it opens one: the transaction itself when the list does not hold it, and what
// may still be changed of it. Each answer is read in one read scope.
namespace quillmoor::application::stored_transaction {

// A stored standard transaction or transfer, whichever has the id; both empty when
// neither does (nor does an asset transfer or anything else).
struct StoredItem {
    std::optional<domain::StandardTransaction> standard;
    std::optional<domain::Transfer> transfer;
};

// The household's standard transaction (not cancelled) with that id, else its
// transfer; HouseholdNotFound without a household.
[[nodiscard]] Result<StoredItem> read_by_id(storage::Executor executor, const domain::EntityId& transaction_id);

using PostingState = storage::transaction_repository::PostedOccurrenceState;

// The correction context of a posted occurrence of a schedule: the occurrence it
// realises and the number of corrections it had when read.
struct Correction {
    std::uint64_t version = 0;
    domain::EntityId recurring_rule_id;
    domain::CalendarDate occurrence_date;
};

// Where a stored transaction's posting stands and, for a correctable posted occurrence
// of a schedule or a mortgage payment, what its correction needs. A transaction of no
// schedule that a reconciliation covers is Reconciled. `correction` is present for
// Standard only: RecurringTransactionConflict when the stored transaction is no longer
// the one listed. `payment` is present for Mortgage only, with payment_state's answer.
struct Protection {
    PostingState posting = PostingState::NotPosted;
    std::optional<Result<Correction>> correction;
    std::optional<Result<storage::MortgagePaymentRecord>> payment;
};

// The protection of `listed` (the transaction as the editor shows it), read in one
// read scope so that a write between two of its reads cannot mix two states;
// HouseholdNotFound without a household.
[[nodiscard]] Result<Protection> read_protection(storage::Executor executor, const domain::StandardTransaction& listed);

// Whether a confirmed statement of one of its accounts covers the posted transfer with
// this id (its date on or before the statement's): such a transfer is no longer changed
// directly, as a reconciled transaction is not.
[[nodiscard]] Result<bool> transfer_reconciled(storage::Executor executor, const domain::EntityId& transfer_id);

}  // namespace quillmoor::application::stored_transaction
