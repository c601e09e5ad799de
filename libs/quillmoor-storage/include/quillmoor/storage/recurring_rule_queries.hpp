#pragma once

#include <optional>
#include <set>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/recurring.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/recurring_rule_repository.hpp"

// The reads of recurring rules: the rule lists, one rule, every revision in
// effect (with the installments of detailed mortgages), the occurrences already
// posted and the archived rules. Each read runs on pooled connections without a
// transaction; a row that does not decode fails the whole read with its error.
namespace quillmoor::storage::recurring_rule_repository {

// The household's rules by start date, then id text; archived rules left out.
[[nodiscard]] Result<std::vector<domain::RecurringRule>> list_rules(Executor executor,
                                                                    const domain::EntityId& household_id);

// As list_rules, archived rules included.
[[nodiscard]] Result<std::vector<domain::RecurringRule>> list_all_rules(Executor executor,
                                                                        const domain::EntityId& household_id);

// The rule, archived or not, when it belongs to the household; none otherwise.
[[nodiscard]] Result<std::optional<domain::RecurringRule>> get_rule(Executor executor,
                                                                    const domain::EntityId& household_id,
                                                                    const domain::EntityId& rule_id);

// One row per stored revision of every rule of the household (archived ones
// included), by rule id text, then effective date. For a rule that pays a
// detailed mortgage, its revisions dated on or after the first payment date are
// replaced by one row per installment of the mortgage's schedule, appended after
// the stored rows: the values of the rule's last revision dated on or before the
// first payment date (the template), the installment's payment account, its total
// payment negated, no category, and the installment's date as start, end and
// effective date. No template is DetailedMortgageConflict; the mortgage reads and
// the schedule fail with their own errors, the amount checks as Domain
// (MoneyOverflow, MortgageCurrencyMismatch, InvalidMortgageDetails).
[[nodiscard]] Result<std::vector<EffectiveRule>> effective_rules(Executor executor,
                                                                 const domain::EntityId& household_id);

// The household's postings dated from `first` to `last`, both included.
[[nodiscard]] Result<PostedOccurrences> posted_occurrences_between(Executor executor,
                                                                   const domain::EntityId& household_id,
                                                                   domain::CalendarDate first,
                                                                   domain::CalendarDate last);

// The months of the household's mortgage-rule postings in the months of `first`
// to `last` (whole months, both included); postings of other rules never count.
[[nodiscard]] Result<PostedMortgageMonths> posted_mortgage_occurrences_between(Executor executor,
                                                                               const domain::EntityId& household_id,
                                                                               domain::CalendarDate first,
                                                                               domain::CalendarDate last);

[[nodiscard]] Result<std::set<domain::EntityId>> archived_rule_ids(Executor executor,
                                                                   const domain::EntityId& household_id);

}  // namespace quillmoor::storage::recurring_rule_repository
