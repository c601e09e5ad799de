#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/recurring.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/sqlite.hpp"

// Recurring rules in the data file: one row of `recurring_rules` per rule (its
// identity, household, archive flag and latest values) and its dated revisions
// in `recurring_rule_revisions`, each holding the complete values that apply
// from its `effective_from` up to the day before the next one.
namespace quillmoor::storage::mortgage_schedule {
struct HouseholdPlans;
}  // namespace quillmoor::storage::mortgage_schedule

namespace quillmoor::storage::recurring_rule_repository {

// One revision of a rule as the schedule consumers take it: the rule carries the
// rule's id and household and the revision's values, its start date being the
// revision's schedule anchor; `effective_from` is the revision's first day.
using EffectiveRule = domain::RecurringRuleRevision;

// The key of an occurrence already posted (a row of `recurring_postings`).
struct PostedOccurrence {
    domain::EntityId recurring_rule_id;
    domain::CalendarDate occurrence_date;

    friend bool operator==(const PostedOccurrence&, const PostedOccurrence&) = default;
    friend auto operator<=>(const PostedOccurrence&, const PostedOccurrence&) = default;
};
using PostedOccurrences = std::set<PostedOccurrence>;

// The calendar month of a posted occurrence of a mortgage rule.
struct PostedMortgageMonth {
    domain::EntityId recurring_rule_id;
    std::int32_t year = 0;
    std::uint8_t month = 1;  // 1 to 12

    friend bool operator==(const PostedMortgageMonth&, const PostedMortgageMonth&) = default;
    friend auto operator<=>(const PostedMortgageMonth&, const PostedMortgageMonth&) = default;
};
using PostedMortgageMonths = std::set<PostedMortgageMonth>;

// What removing a rule did, in this order.
enum class RuleRemovalOutcome : std::uint8_t {
    Deleted,      // nothing depended on it: the rule and its revisions are gone
    Archived,     // it backs history: inactive, archived, kept
    Deactivated,  // it pays a mortgage: inactive, still listed
};

// Row mappings. Every unreadable column (missing, NULL where required, wrong
// type, text that does not parse, currency included) is Repository and is found
// before the domain checks (amount, label, date range), which come before the
// kind checks; a refusal of the domain is Domain with its error unchanged.

// A row with the columns of `recurring_rules` ("SELECT *"); `archived` is not read.
[[nodiscard]] Result<domain::RecurringRule> recurring_rule_from_row(const Row& row);
// A row of the effective-rules statement: `revision_effective_from` first, the
// rule's id from `logical_id`, `start_date` holding the revision's anchor.
[[nodiscard]] Result<EffectiveRule> effective_rule_from_row(const Row& row);
// A row with `recurring_rule_id` and `occurrence_date`.
[[nodiscard]] Result<PostedOccurrence> posted_occurrence_from_row(const Row& row);

// The direct writers run on the caller's connection. Handed an open transaction
// they neither begin nor commit, and the caller rolls back on failure; handed
// the pool or a connection outside a transaction, each runs in its own
// (immediate) transaction, so a failure leaves nothing behind either way.

// One revision of `rule` effective `effective_from`, with a new id and the
// rule's start date as its schedule anchor.
[[nodiscard]] Result<void> insert_revision(Executor executor, const domain::RecurringRule& rule,
                                           domain::CalendarDate effective_from);

// The rule's row (`archived` 0) and its first revision effective `effective_from`.
[[nodiscard]] Result<void> insert_rule(Executor executor, const domain::RecurringRule& rule,
                                       domain::CalendarDate effective_from);

// Records new values from `change_day` on: the revisions dated on or after that
// day are replaced by one revision dated that day, and the row takes the
// values. RecurringRuleNotFound when no rule has that id in the rule's
// household; a rule id that does not exist at all is refused earlier, by the
// revision's insert, as Repository. `archived` and `household_id` never change.
[[nodiscard]] Result<void> update_rule(Executor executor, const domain::RecurringRule& rule,
                                       domain::CalendarDate change_day);

// A new rule with one revision effective on its start date, in one transaction.
[[nodiscard]] Result<void> create_rule(const Database& database, const domain::RecurringRule& rule);

// update_rule in one transaction of its own.
[[nodiscard]] Result<void> save_rule_change(const Database& database, const domain::RecurringRule& rule,
                                            domain::CalendarDate change_day);

// Removes a rule the user deleted, in one transaction: deleted when nothing
// depends on it; otherwise made inactive (with `deactivation_day`, as a change
// of the given values effective that day, stored inactive whatever the rule's
// own flag; without, by clearing the row's `active`), then archived unless it
// pays a mortgage, which is only deactivated. History is a posting, a planned provenance or an audited
// correction naming the rule. The rule's id and household select the row;
// RecurringRuleNotFound when it is not in that household, and nothing changes.
[[nodiscard]] Result<RuleRemovalOutcome> delete_or_archive_rule(Executor executor, const domain::RecurringRule& rule,
                                                                std::optional<domain::CalendarDate> deactivation_day);

}  // namespace quillmoor::storage::recurring_rule_repository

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
// As effective_rules, the household's plans in force already read in the same read.
[[nodiscard]] Result<std::vector<EffectiveRule>> effective_rules(Executor executor,
                                                                 const domain::EntityId& household_id,
                                                                 const mortgage_schedule::HouseholdPlans& plans);

// The household's postings dated from `first` to `last`, both included.
[[nodiscard]] Result<PostedOccurrences> posted_occurrences_between(Executor executor,
                                                                   const domain::EntityId& household_id,
                                                                   domain::CalendarDate first,
                                                                   domain::CalendarDate last);

// The household's occurrences dated from `first` to `last` that a posted transaction
// linked to them through its planned provenance has paid, without a posting row: a
// planned transaction linked to an occurrence and then posted from the Transactions page.
// A cancelled transaction pays nothing.
[[nodiscard]] Result<PostedOccurrences> linked_paid_occurrences_between(Executor executor,
                                                                        const domain::EntityId& household_id,
                                                                        domain::CalendarDate first,
                                                                        domain::CalendarDate last);

// One occurrence with the transaction linked to it: posted, it paid the occurrence;
// still planned, it stands for it until it is posted.
struct LinkedPayment {
    PostedOccurrence occurrence;
    domain::EntityId transaction_id;
    domain::CalendarDate transaction_date;
    bool planned = false;
    // What the transaction pays, as the rule's amount is written: a standard transaction's
    // signed amount, a transfer's amount moved (positive).
    domain::Money amount;

    friend bool operator==(const LinkedPayment&, const LinkedPayment&) = default;
};
// The occurrences from `first` to `last` that a posted or planned transaction is linked
// to, each with that transaction, by occurrence; the posted ones are those of
// linked_paid_occurrences_between. A cancelled transaction stands for nothing.
[[nodiscard]] Result<std::vector<LinkedPayment>> linked_payments_between(Executor executor,
                                                                         const domain::EntityId& household_id,
                                                                         domain::CalendarDate first,
                                                                         domain::CalendarDate last);

// The months of the household's mortgage-rule postings in the months of `first`
// to `last` (whole months, both included); postings of other rules never count.
[[nodiscard]] Result<PostedMortgageMonths> posted_mortgage_occurrences_between(Executor executor,
                                                                               const domain::EntityId& household_id,
                                                                               domain::CalendarDate first,
                                                                               domain::CalendarDate last);

// The due date of each detailed mortgage's rule's latest posted payment, by rule; a cancelled
// payment pays nothing. The installments of a rule due before it and not posted are
// counted as paid as planned (mortgage_schedule::counted_as_planned).
using LatestMortgagePayments = std::map<domain::EntityId, domain::CalendarDate>;
[[nodiscard]] Result<LatestMortgagePayments> latest_mortgage_payments(Executor executor,
                                                                      const domain::EntityId& household_id);

// Whether the rule's occurrence on `day`, not posted, is an installment counted as paid as planned.
[[nodiscard]] bool counted_as_planned(const LatestMortgagePayments& latest, const domain::EntityId& rule_id,
                                      domain::CalendarDate day);

// Whether a mortgage names the rule as its payment rule.
[[nodiscard]] Result<bool> rule_pays_mortgage(Executor executor, const domain::EntityId& rule_id);

[[nodiscard]] Result<std::set<domain::EntityId>> archived_rule_ids(Executor executor,
                                                                   const domain::EntityId& household_id);

// Each rule's revisions, in the order given, by rule id, without the archived rules: an
// archived rule schedules nothing, not even the occurrences left unposted before its removal.
// The payments list, the calendar and the forecast all read their occurrences through it.
[[nodiscard]] std::map<domain::EntityId, std::vector<EffectiveRule>> scheduling_revisions(
    std::span<const EffectiveRule> rules, const std::set<domain::EntityId>& archived);

}  // namespace quillmoor::storage::recurring_rule_repository
