/*
 * Refuses an edit that would change what a confirmed reconciliation has counted. An edit that
 * leaves the booking as it was passes without a query; otherwise the positions before and after
 * are each checked against the reconciliations of their accounts.
 */
#include "reconciliation_guard.hpp"

#include <utility>

#include "quillmoor/storage/transaction_repository.hpp"

namespace quillmoor::application::reconciliation_guard {
namespace {

// Entries are compared pairwise by index, so the same entries in another order count as a change.
bool same_booking(const BookedPosition& a, const BookedPosition& b) {
    if (a.status != b.status || a.date != b.date || a.entries.size() != b.entries.size()) return false;
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        if (a.entries[i].account_id != b.entries[i].account_id || a.entries[i].amount != b.entries[i].amount) {
            return false;
        }
    }
    return true;
}

Result<bool> covered(storage::Executor executor, const BookedPosition& position) {
    // An unposted position adds nothing to a balance, so no statement can cover it.
    if (position.status != domain::TransactionStatus::Posted) return false;
    for (const auto& entry : position.entries) {
        auto reconciled =
            storage::transaction_repository::is_reconciled_since(executor, entry.account_id, position.date);
        if (!reconciled) return fail(std::move(reconciled.error()));
        if (*reconciled) return true;
    }
    return false;
}

}  // namespace

BookedPosition position_of(const domain::Transaction& header, std::vector<domain::TransactionEntry> entries) {
    return BookedPosition{header.status(), header.transaction_date(), std::move(entries)};
}

Result<void> refuse_reconciled_change(storage::Executor executor, const BookedPosition& before,
                                      const BookedPosition& after) {
    if (same_booking(before, after)) return {};
    // Both sides count: with a statement of 31 March, moving an entry from 20 March to 5 April is
    // caught by `before`, the reverse move by `after`.
    for (const BookedPosition* position : {&before, &after}) {
        auto is_covered = covered(executor, *position);
        if (!is_covered) return fail(std::move(is_covered.error()));
        if (*is_covered) return fail(ApplicationError::Kind::RecurringTransactionReconciled);
    }
    return {};
}

}  // namespace quillmoor::application::reconciliation_guard
