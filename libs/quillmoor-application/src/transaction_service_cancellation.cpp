#include "quillmoor/application/transaction_service_cancellation.hpp"

#include "quillmoor/storage/household_repository.hpp"
#include "quillmoor/storage/transaction_repository.hpp"
#include "quillmoor/storage/transaction_repository_recurring.hpp"

namespace quillmoor::application::transaction_service {

namespace tx = storage::transaction_repository;
using Kind = ApplicationError::Kind;

Result<void> cancel_recurring_occurrence(const storage::Database& database, const domain::EntityId& transaction_id) {
    auto household = storage::household_repository::current_household(database);
    if (!household) return fail(household.error());
    if (!*household) return fail(Kind::HouseholdNotFound);
    const auto& household_id = (*household)->id();

    auto cancelled = tx::is_cancelled_occurrence(database, household_id, transaction_id);
    if (!cancelled) return fail(cancelled.error());
    if (*cancelled) return fail(Kind::RecurringTransactionAlreadyCancelled);

    auto state = tx::posted_occurrence_context(database, household_id, transaction_id);
    if (!state) return fail(state.error());
    switch (*state) {
        case tx::PostedOccurrenceState::Standard:
            break;
        case tx::PostedOccurrenceState::Reconciled:
            return fail(Kind::RecurringTransactionReconciled);
        case tx::PostedOccurrenceState::NotPosted:
        case tx::PostedOccurrenceState::Mortgage:
        case tx::PostedOccurrenceState::OtherKind:
            return fail(Kind::RecurringTransactionLocked);
    }

    auto transaction = tx::get_standard_transaction(database, **household, transaction_id);
    if (!transaction) return fail(transaction.error());
    if (!*transaction) return fail(Kind::TransactionNotFound);
    if ((*transaction)->header().status() == domain::TransactionStatus::Planned) {
        return fail(Kind::RecurringTransactionLocked);
    }

    // The checks above ran outside any transaction; this one repeats them under
    // the write lock, so a change in between is still refused.
    return tx::cancel_recurring_standard(database, household_id, transaction_id);
}

}  // namespace quillmoor::application::transaction_service
