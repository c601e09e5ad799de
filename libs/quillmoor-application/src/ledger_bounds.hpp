#pragma once

#include "quillmoor/application/error.hpp"
#include "quillmoor/storage/executor.hpp"
#include "reconciliation_guard.hpp"

// Where an account's ledger may take an entry. Its opening balance comes first: an
// entry dated before an opening no reconciliation confirms yet takes the opening back
// to its own date, so every statement from the first entry on can balance. What a
// confirmed statement vouches for is closed: no new posted entry lands on or before
// the latest statement's date, nor before an opening a reconciliation confirms.
namespace quillmoor::application::ledger_bounds {

// EntryInReconciledPeriod, naming the account's latest confirmed statement, when that
// statement is dated on or after `date`: a posted entry of that date would change
// what the statement vouches for.
[[nodiscard]] Result<void> refuse_reconciled_date(storage::Connection& connection, const domain::EntityId& account_id,
                                                  domain::CalendarDate date);

// What a posted entry of `date` would meet, read without writing (a preview): the
// refusal of refuse_reconciled_date, then EntryBeforeReconciledOpening (naming the
// opening's date) when a reconciliation confirms an opening dated after `date`.
[[nodiscard]] Result<void> refuse_closed_date(storage::Connection& connection, const domain::EntityId& account_id,
                                              domain::CalendarDate date);

// For a new booking, in the caller's write: EntryInReconciledPeriod (naming the
// latest statement) when it is posted on or before an account's latest confirmed
// statement, then keep_openings_first.
[[nodiscard]] Result<void> admit_new_booking(storage::Connection& connection,
                                             const reconciliation_guard::BookedPosition& position);

// For any booking stored (new or corrected), in the caller's write: each account's
// unreconciled opening dated after it moves to its date; a posted booking before an
// opening a reconciliation confirms is EntryBeforeReconciledOpening (naming the
// opening's date); a planned one before it passes and leaves the opening as it is.
[[nodiscard]] Result<void> keep_openings_first(storage::Connection& connection,
                                               const reconciliation_guard::BookedPosition& position);

}  // namespace quillmoor::application::ledger_bounds
