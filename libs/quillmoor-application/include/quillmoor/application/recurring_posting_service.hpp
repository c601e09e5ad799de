#pragma once

#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/mortgage_schedule.hpp"
#include "quillmoor/storage/recurring_posting_repository.hpp"

// Posting one due occurrence of a recurring rule, in two steps: the preview the
// posting dialog shows (for a mortgage payment, its split into principal,
// interest and insurance and the debt before and after it), then the
// confirmation, which computes the preview again and posts exactly what the
// user saw, or nothing.
namespace quillmoor::application::recurring_posting_service {

using storage::recurring_posting_repository::MortgagePaymentPreview;
using storage::recurring_posting_repository::RecurringPostingPreview;

struct PreviewRequest {
    domain::EntityId rule_id;
    domain::CalendarDate occurrence_date;
    domain::CalendarDate today;  // the local date, the caller's to give
};

struct ConfirmRequest {
    RecurringPostingPreview preview;  // as the dialog showed it
    domain::CalendarDate today;
};

// Reads only, in one read transaction. Failures in this order, the first wins:
// RecurringOccurrenceNotDue (a date after today, before any read; or no
// occurrence of the rule that day), HouseholdNotFound,
// RecurringOccurrenceAlreadyPosted, MortgageMonthAlreadyPosted,
// RecurringTransactionReconciled (a statement of the account, or of either
// account of a transfer, dated on or after the occurrence); for a rule that
// pays a mortgage then MortgageNotFound, MortgageScheduleMismatch (no
// installment that day, archived liability, another account, a transfer rule, an
// amount other than the payment due), MortgagePaymentConflict (no valuation),
// MortgageValuationHistoryConflict, MortgageOutstandingMismatch,
// MortgagePaymentExceedsOutstanding; Domain for money arithmetic that fails.
[[nodiscard]] Result<RecurringPostingPreview> preview_occurrence(storage::Executor executor,
                                                                 const PreviewRequest& request);

// Recomputes the preview, refuses with RecurringPostingChanged when it differs
// from the confirmed one (the liability record aside), builds the transaction
// (a transfer for a transfer rule; otherwise one entry with one split of the
// whole amount when the rule has a category) and, for a mortgage, the new
// valuation, and posts them. The recomputation and the write run in one
// immediate transaction, so what is posted is what was checked; a second
// confirmation of the same occurrence finds it posted and writes nothing.
// The recomputation's, the builders' and the repository's failures come back
// unchanged; on any failure nothing is written.
[[nodiscard]] Result<void> confirm_posting(storage::Executor executor, const ConfirmRequest& request);

// The installments of a detailed mortgage's whole plan, in schedule order;
// empty for a simplified mortgage.
[[nodiscard]] Result<std::vector<storage::mortgage_schedule::ScheduleInstallment>> mortgage_plan_revisions(
    storage::Executor executor, const domain::EntityId& liability_id);

}  // namespace quillmoor::application::recurring_posting_service
