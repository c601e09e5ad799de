#pragma once

#include <expected>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/recurring.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/transaction_repository.hpp"
#include "quillmoor/storage/transaction_repository_provenance.hpp"

// Which occurrences of the recurring schedule a planned transaction may stand
// for, and the user's choice between a link and "independent". A linked
// occurrence is taken: no second planned transaction may link it and the
// schedule does not post it while the link exists.
//
// A transaction matches an occurrence of the same kind on the same account (and,
// for a transfer, the same destination) in the same currency; a stored standard
// transaction must also have the occurrence's sign (both above zero, or both zero
// or below). Labels, categories and exact amounts never count. An occurrence is
// free when it is not posted, its mortgage month (for a mortgage rule) has no
// payment, and no other planned transaction is linked to it.
namespace quillmoor::application::planned_provenance {

using storage::transaction_repository::PlannedProvenance;
using storage::transaction_repository::PlannedProvenanceMap;
using storage::transaction_repository::PlannedTransaction;

// One occurrence offered to the user.
struct OccurrenceCandidate {
    std::string label;
    domain::Money amount;
    domain::CalendarDate occurrence_date;
    domain::EntityId recurring_rule_id;

    friend bool operator==(const OccurrenceCandidate&, const OccurrenceCandidate&) = default;
};

// The header of a standard transaction or transfer.
[[nodiscard]] const domain::Transaction& header_of(const PlannedTransaction& transaction);

// Whether `transaction` may stand for `occurrence` by the rule above (kind,
// account, destination, currency, and a standard transaction's sign).
[[nodiscard]] bool matches_occurrence(const domain::RecurringOccurrence& occurrence,
                                      const PlannedTransaction& transaction);

// Whether the linked occurrence of `transaction` still exists and matches it:
// among the occurrences of the link's rule on the link's date (over `rules`,
// one row per revision of any rules), one that `matches_occurrence`.
[[nodiscard]] bool link_holds(std::span<const domain::RecurringRuleRevision> rules,
                              const PlannedProvenance::Linked& link, const PlannedTransaction& transaction);

// The provenance of every transaction of the current household that has one.
[[nodiscard]] Result<PlannedProvenanceMap> list(storage::Executor executor);

// The household's standard transaction (not cancelled), else its transfer, with
// that id, whatever its status; none when neither exists.
[[nodiscard]] Result<std::optional<PlannedTransaction>> load_planned(storage::Executor executor,
                                                                     const domain::Household& household,
                                                                     const domain::EntityId& transaction_id);

// The free occurrences from `first` to `last` (both included) matching the stored
// transaction, by date then rule id; the occurrence it is linked to itself is
// offered again. A posted transaction has none. DashboardDateRangeOutOfBounds
// when `last` is before `first`, before anything is read; TransactionNotFound.
[[nodiscard]] Result<std::vector<OccurrenceCandidate>> link_candidates(storage::Executor executor,
                                                                       const domain::EntityId& transaction_id,
                                                                       domain::CalendarDate first,
                                                                       domain::CalendarDate last);

// The free occurrences on `date` for a transaction still being entered, matched
// on its account, kind (with a transfer's destination) and currency only; by rule id.
[[nodiscard]] Result<std::vector<OccurrenceCandidate>> unsaved_link_candidates(storage::Executor executor,
                                                                               const domain::EntityId& account_id,
                                                                               const domain::RecurringRuleKind& kind,
                                                                               const domain::Currency& currency,
                                                                               domain::CalendarDate date);

// Checks the link chosen for a new planned transaction before its insert: the
// rule has a matching occurrence on that date (the transaction's own date may
// differ), and it is neither posted, in a posted mortgage month, nor linked to
// another transaction. Any of these is InvalidPlannedProvenance. The household is
// the transaction's; HouseholdNotFound / HouseholdNotCurrent when it is not the
// data file's. Nothing is written: the insert records the provenance.
[[nodiscard]] Result<void> resolve_for_save(storage::Executor executor, const PlannedTransaction& transaction,
                                            const domain::EntityId& recurring_rule_id,
                                            domain::CalendarDate occurrence_date);

// Sets the provenance of a stored planned transaction: Unknown is refused before
// any read; a posted transaction, or a link that is not among its candidates on
// that date, is InvalidPlannedProvenance. The write re-checks inside its own
// transaction and records the audit; the same provenance again changes nothing.
[[nodiscard]] Result<void> set_provenance(storage::Executor executor, const domain::EntityId& transaction_id,
                                          const PlannedProvenance& provenance);

}  // namespace quillmoor::application::planned_provenance
