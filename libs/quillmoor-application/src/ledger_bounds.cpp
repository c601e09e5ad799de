/*
 * Decides whether an account's ledger may take an entry of a given date, by comparing that date
 * with the latest reconciliation and with the opening balance. Checks stop at the first refusal,
 * which carries the account and the date that blocks it. The preview route reads the opening's
 * state, while the booking route lets the account repository move an opening, so a refusal there
 * has to undo the caller's whole write.
 */
#include "ledger_bounds.hpp"

#include <utility>

#include "quillmoor/storage/account_repository.hpp"
#include "quillmoor/storage/reconciliation_repository.hpp"

namespace quillmoor::application::ledger_bounds {

using Kind = ApplicationError::Kind;
using domain::TransactionStatus;

Result<void> refuse_reconciled_date(storage::Connection& connection, const domain::EntityId& account_id,
                                    domain::CalendarDate date) {
    auto latest = storage::reconciliation_repository::latest_reconciliation(connection, account_id);
    if (!latest) return fail(std::move(latest.error()));
    // The limit is inclusive: a statement of 31 March refuses an entry of 31 March and accepts one
    // of 1 April. An account without a reconciliation passes.
    if (*latest && (*latest)->statement_date >= date) {
        return fail(ApplicationError{Kind::EntryInReconciledPeriod, DateLimit{account_id, (*latest)->statement_date}});
    }
    return {};
}

Result<void> refuse_closed_date(storage::Connection& connection, const domain::EntityId& account_id,
                                domain::CalendarDate date) {
    if (auto open = refuse_reconciled_date(connection, account_id, date); !open) return open;
    auto state = storage::account_repository::opening_state(connection, account_id);
    if (!state) return fail(std::move(state.error()));
    // An opening that is missing or unreconciled sets no limit.
    if (!state->reconciled || !state->opening) return {};
    const auto opened = domain::CalendarDate::parse_iso(state->opening->date);
    if (!opened) return fail(Kind::Repository);
    // Strict comparison, so an entry on the opening's own date passes.
    if (*opened > date)
        return fail(ApplicationError{Kind::EntryBeforeReconciledOpening, DateLimit{account_id, *opened}});
    return {};
}

Result<void> admit_new_booking(storage::Connection& connection, const reconciliation_guard::BookedPosition& position) {
    if (position.status == TransactionStatus::Posted) {
        for (const auto& entry : position.entries) {
            if (auto open = refuse_reconciled_date(connection, entry.account_id, position.date); !open) return open;
        }
    }
    return keep_openings_first(connection, position);
}

Result<void> keep_openings_first(storage::Connection& connection,
                                 const reconciliation_guard::BookedPosition& position) {
    for (const auto& entry : position.entries) {
        auto confirmed = storage::account_repository::keep_opening_first(connection, entry.account_id, position.date);
        if (!confirmed) return fail(std::move(confirmed.error()));
        // A planned booking moves no balance until it is posted, and its posting meets this refusal.
        if (*confirmed && position.status == TransactionStatus::Posted) {
            // Openings already moved for earlier entries of this booking are not put back here.
            return fail(ApplicationError{Kind::EntryBeforeReconciledOpening, DateLimit{entry.account_id, **confirmed}});
        }
    }
    return {};
}

}  // namespace quillmoor::application::ledger_bounds
