#pragma once

#include <cstdint>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "quillmoor/storage/executor.hpp"

// Posted occurrences of recurring rules: the look-ups that tell where one stands,
// its audited correction (amounts and date) and its cancellation. The schema
// locks a posted occurrence; the correction opens that lock only for the values
// of the audit rows it writes first, inside one database transaction.
namespace quillmoor::storage::transaction_repository {

// Where a posted recurring transaction stands for editing and cancelling.
enum class PostedOccurrenceState : std::uint8_t {
    NotPosted,   // no posting of this household names the transaction
    Standard,    // a standard occurrence without debt valuation, not reconciled
    Mortgage,    // the posting carries a liability valuation
    OtherKind,   // an occurrence of another kind (a transfer)
    Reconciled,  // a reconciliation of the entry's account is dated on or after the transaction
};

// The occurrence a correctable posted transaction realises, and how many
// corrections it has had (0 when never corrected).
struct CorrectionVersion {
    domain::EntityId recurring_rule_id;
    domain::CalendarDate occurrence_date;
    std::int64_t version = 0;

    friend bool operator==(const CorrectionVersion&, const CorrectionVersion&) = default;
};

// True when a posting names the transaction, whatever its household.
[[nodiscard]] Result<bool> is_recurring_posting(Executor executor, const domain::EntityId& transaction_id);

// The reconciliation test comes first, so a reconciled mortgage payment or
// transfer answers Reconciled. For a transfer the first entry SQLite returns is
// the one whose account is tested.
[[nodiscard]] Result<PostedOccurrenceState> posted_occurrence_context(Executor executor,
                                                                      const domain::EntityId& household_id,
                                                                      const domain::EntityId& transaction_id);

// True when the household's transaction has a cancellation row.
[[nodiscard]] Result<bool> is_cancelled_occurrence(Executor executor, const domain::EntityId& household_id,
                                                   const domain::EntityId& transaction_id);

// RecurringTransactionLocked unless the transaction is a posted standard
// occurrence of the household without debt valuation or mortgage breakdown.
[[nodiscard]] Result<CorrectionVersion> correction_version(Executor executor, const domain::EntityId& household_id,
                                                           const domain::EntityId& transaction_id);

// Corrects the amounts and the date of a posted standard occurrence from
// `loaded` (the transaction as the caller read it, at `expected_version`
// corrections) to `corrected`, writing the numbered audit rows. Only amounts and
// the date may differ between the two; each corrected split is matched to the
// stored split of the same category. All or nothing: on pool or unborrowed
// connection it runs in its own BEGIN IMMEDIATE transaction; on a connection
// already inside the caller's transaction it runs under a savepoint that is
// rolled back on failure, and the caller commits.
// Failures: RecurringTransactionLocked, RecurringTransactionConflict,
// RecurringTransactionReconciled, RecurringTransactionAlreadyCancelled, and
// Repository for every storage failure, including the schema's refusals.
[[nodiscard]] Result<void> correct_recurring_standard(Executor executor, std::int64_t expected_version,
                                                      const domain::StandardTransaction& loaded,
                                                      const domain::StandardTransaction& corrected);

// Cancels a posted standard occurrence of the household: writes its cancellation
// row with the rule, occurrence, amount and currency as stored now (so the
// amount as last corrected). Same transaction handling as the correction.
// Failures: RecurringTransactionAlreadyCancelled, RecurringTransactionLocked,
// RecurringTransactionReconciled, Repository.
[[nodiscard]] Result<void> cancel_recurring_standard(Executor executor, const domain::EntityId& household_id,
                                                     const domain::EntityId& transaction_id);

}  // namespace quillmoor::storage::transaction_repository
