#include "quillmoor/application/transaction_service_cancellation.hpp"

#include "quillmoor/storage/household_repository.hpp"
#include "quillmoor/storage/transaction_repository.hpp"
#include "quillmoor/storage/transaction_repository_recurring.hpp"

namespace quillmoor::application::transaction_service {

namespace tx = storage::transaction_repository;
using Kind = ApplicationError::Kind;

std::expected<void, ApplicationError> cancel_recurring_occurrence(const storage::Database& database,
                                                                  const domain::EntityId& transaction_id) {
    auto household = storage::household_repository::current_household(database);
    if (!household) return std::unexpected(household.error());
    if (!*household) return std::unexpected(ApplicationError{Kind::HouseholdNotFound});
    const auto& household_id = (*household)->id();

    auto cancelled = tx::is_cancelled_occurrence(database, household_id, transaction_id);
    if (!cancelled) return std::unexpected(cancelled.error());
    if (*cancelled) return std::unexpected(ApplicationError{Kind::RecurringTransactionAlreadyCancelled});

    auto state = tx::posted_occurrence_context(database, household_id, transaction_id);
    if (!state) return std::unexpected(state.error());
    switch (*state) {
        case tx::PostedOccurrenceState::Standard:
            break;
        case tx::PostedOccurrenceState::Reconciled:
            return std::unexpected(ApplicationError{Kind::RecurringTransactionReconciled});
        case tx::PostedOccurrenceState::NotPosted:
        case tx::PostedOccurrenceState::Mortgage:
        case tx::PostedOccurrenceState::OtherKind:
            return std::unexpected(ApplicationError{Kind::RecurringTransactionLocked});
    }

    auto transaction = tx::get_standard_transaction(database, **household, transaction_id);
    if (!transaction) return std::unexpected(transaction.error());
    if (!*transaction) return std::unexpected(ApplicationError{Kind::TransactionNotFound});
    if ((*transaction)->header().status() == domain::TransactionStatus::Planned) {
        return std::unexpected(ApplicationError{Kind::RecurringTransactionLocked});
    }

    // The checks above ran outside any transaction; this one repeats them under
    // the write lock, so a change in between is still refused.
    return tx::cancel_recurring_standard(database, household_id, transaction_id);
}

}  // namespace quillmoor::application::transaction_service
