/*
 * Cancels one posted occurrence of a recurring transaction, after a chain of checks that each
 * answer with their own error. Checks and cancellation share a single write, so the state that was
 * tested is the state that gets cancelled.
 */
#include "quillmoor/application/transaction_service_cancellation.hpp"

#include "quillmoor/application/household_service.hpp"
#include "quillmoor/storage/household_repository.hpp"
#include "quillmoor/storage/transaction_repository.hpp"
#include "quillmoor/storage/transaction_repository_recurring.hpp"

namespace quillmoor::application::transaction_service {

namespace tx = storage::transaction_repository;
using Kind = ApplicationError::Kind;

Result<void> cancel_recurring_occurrence(storage::Executor executor, const domain::EntityId& transaction_id) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<void> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(household.error());
        const auto& household_id = household->id();

        // Comes before the state lookup, so that cancelling twice reports
        // RecurringTransactionAlreadyCancelled and not a lock error.
        auto cancelled = tx::is_cancelled_occurrence(connection, household_id, transaction_id);
        if (!cancelled) return fail(cancelled.error());
        if (*cancelled) return fail(Kind::RecurringTransactionAlreadyCancelled);

        auto state = tx::posted_occurrence_context(connection, household_id, transaction_id);
        if (!state) return fail(state.error());
        // Only Standard goes on. Reconciled has an error of its own, while the remaining states
        // share the lock error. With no default branch, a compiler can warn when a new state is
        // left unhandled.
        switch (*state) {
        case tx::PostedOccurrenceState::Standard: break;
        case tx::PostedOccurrenceState::Reconciled: return fail(Kind::RecurringTransactionReconciled);
        case tx::PostedOccurrenceState::NotPosted:
        case tx::PostedOccurrenceState::Mortgage:
        case tx::PostedOccurrenceState::OtherKind: return fail(Kind::RecurringTransactionLocked);
        }

        auto transaction = tx::get_standard_transaction(connection, *household, transaction_id);
        if (!transaction) return fail(transaction.error());
        if (!*transaction) return fail(Kind::TransactionNotFound);
        // The status is tested on the loaded transaction as well, so a Planned one is refused even
        // after the switch has let it through.
        if ((*transaction)->header().status() == domain::TransactionStatus::Planned) {
            return fail(Kind::RecurringTransactionLocked);
        }

        // The checks above already hold the write lock; the cancellation repeats
        // them, as it does for every caller.
        return tx::cancel_recurring_standard(connection, household_id, transaction_id);
    });
}

}  // namespace quillmoor::application::transaction_service
