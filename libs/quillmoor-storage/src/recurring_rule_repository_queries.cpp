/*
 * Reads recurring rules: lists, single rules, dated revisions, and which occurrences were posted
 * or paid. The readers run a SQL statement through the executor, decode its rows and pass errors
 * up unchanged. effective_rules does more: it loads a household's stored revisions and, for each
 * mortgage, swaps those from the first payment date on for one single-day rule per installment of
 * the plan in force. scheduling_revisions groups such rows by rule without touching the database,
 * leaving out the archived ids it is given.
 */
#include "quillmoor/storage/recurring_rule_repository.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/loan_table.hpp"
#include "quillmoor/storage/mortgage_schedule.hpp"

namespace quillmoor::storage::recurring_rule_repository {

using application::ApplicationError;
using domain::CalendarDate;
using domain::EntityId;
using domain::Money;
using domain::RecurringRule;

namespace {

// Hides archived rules but keeps inactive ones. The id breaks ties between rules with the same
// start date, so their order is fixed.
constexpr std::string_view kListRules =
    "SELECT * FROM recurring_rules WHERE household_id = ? AND archived = 0 ORDER BY start_date, id";
constexpr std::string_view kListAllRules =
    "SELECT * FROM recurring_rules WHERE household_id = ? ORDER BY start_date, id";
// There is no filter on archived: an archived rule is still found by its id. Another household's
// rule is not, and reads as absent.
constexpr std::string_view kGetRule = "SELECT * FROM recurring_rules WHERE household_id = ? AND id = ?";
// One row per revision, with id and household from the rule and the other values from the
// revision. The aliases are the names effective_rule_from_row looks up. A revision effective from
// 1 March with a schedule start of 31 January reads as starting on 31 January; if
// schedule_start_date is NULL, it starts on 1 March.
constexpr std::string_view kEffectiveRules =
    "SELECT r.id AS logical_id, r.household_id, v.account_id, v.label, v.amount_minor, v.currency_code, "
    "v.category_id, v.frequency, COALESCE(v.schedule_start_date, v.effective_from) AS start_date, "
    "v.effective_from AS revision_effective_from, v.end_date, v.active, v.rule_kind, v.destination_account_id "
    "FROM recurring_rule_revisions v JOIN recurring_rules r ON r.id=v.recurring_rule_id "
    "WHERE r.household_id=? ORDER BY r.id, v.effective_from";
// The selected value is not used: apply_mortgage asks just whether a row comes back, so an
// inactive rule counts as existing.
constexpr std::string_view kRuleExists = "SELECT active FROM recurring_rules WHERE id = ?";
// Both ends of the window are included, and it is the occurrence's date that is compared. The
// status of the posting's transaction plays no part. The join is there to limit the postings to
// the household.
constexpr std::string_view kPostedOccurrences =
    "SELECT p.recurring_rule_id, p.occurrence_date FROM recurring_postings p "
    "JOIN recurring_rules r ON r.id = p.recurring_rule_id "
    "WHERE r.household_id = ? AND p.occurrence_date BETWEEN ? AND ?";
// The provenance rows first (one per transaction ever planned), each transaction looked up by id,
// then its entries by transaction. The amount is the one the rule's own amount stands for: a
// standard transaction's one entry, a transfer's entry on its destination (the positive one).
constexpr std::string_view kLinkedPayments =
    "SELECT p.recurring_rule_id, p.occurrence_date, t.id AS transaction_id, t.transaction_date, "
    "t.status = 'planned' AS planned, e.amount_minor, e.currency_code "
    "FROM planned_provenance p "
    "CROSS JOIN effective_transactions t ON t.id = p.transaction_id "
    "CROSS JOIN transaction_entries e ON e.transaction_id = t.id "
    "WHERE p.provenance = 'linked' AND t.household_id = ? AND t.status IN ('posted', 'planned') "
    "AND p.occurrence_date BETWEEN ? AND ? "
    "AND (t.transaction_kind <> 'transfer' OR e.amount_minor > 0)";
// Compares the first seven characters of the dates, the year and month, so the window widens to
// whole months: 15 March to 10 April also takes occurrences on 1 March and 30 April.
constexpr std::string_view kPostedMortgageOccurrences =
    "SELECT p.recurring_rule_id, p.occurrence_date FROM recurring_postings p "
    "JOIN recurring_rules r ON r.id = p.recurring_rule_id "
    "JOIN mortgage_details m ON m.recurring_rule_id = r.id "
    "WHERE r.household_id = ? AND substr(p.occurrence_date, 1, 7) BETWEEN substr(?, 1, 7) AND substr(?, 1, 7)";
// A posting counts if its transaction has status posted and it carries a liability_valuation_id,
// so a later posting without one does not move the rule's latest date. max compares the dates as
// text and relies on their stored form sorting in calendar order.
constexpr std::string_view kLatestMortgagePayments =
    "SELECT p.recurring_rule_id, max(p.occurrence_date) AS occurrence_date FROM recurring_postings p "
    "JOIN recurring_rules r ON r.id = p.recurring_rule_id "
    "JOIN mortgage_amortization_terms m ON m.recurring_rule_id = r.id "
    "JOIN effective_transactions t ON t.id = p.transaction_id "
    "WHERE r.household_id = ? AND t.status = 'posted' AND p.liability_valuation_id IS NOT NULL "
    "GROUP BY p.recurring_rule_id";
constexpr std::string_view kArchivedRuleIds = "SELECT id FROM recurring_rules WHERE household_id = ? AND archived = 1";

// The (rule, date) pairs a statement binding the household and the window's two days reads.
Result<PostedOccurrences> occurrences_in_window(Executor executor, std::string_view sql, const EntityId& household_id,
                                                CalendarDate first, CalendarDate last) {
    // The statement must take its parameters in the order household, first, last, and select the
    // two columns posted_occurrence_from_row reads.
    auto rows = executor.run([&](Connection& connection) {
        return query_all(connection, sql, posted_occurrence_from_row, household_id.to_string(), stored_date_text(first),
                         stored_date_text(last));
    });
    if (!rows) return fail(rows.error());
    return PostedOccurrences(rows->begin(), rows->end());
}

// Fits statements whose one parameter is the household and which return full recurring_rules rows,
// since recurring_rule_from_row needs all the rule's columns.
Result<std::vector<RecurringRule>> read_rules(Executor executor, std::string_view sql, const EntityId& household_id) {
    return executor.run([&](Connection& connection) {
        return query_all(connection, sql, recurring_rule_from_row, household_id.to_string());
    });
}

// The date is read before the rule id, so a damaged date decides the error.
Result<PostedMortgageMonth> posted_mortgage_month_from_row(const Row& row) {
    auto date_text = row.text("occurrence_date");
    if (!date_text) return fail(repository_error(date_text.error()));
    auto date = parse_stored_date(std::move(*date_text));
    if (!date) return fail(date.error());
    auto rule_text = row.text("recurring_rule_id");
    if (!rule_text) return fail(repository_error(rule_text.error()));
    auto rule_id = parse_entity_id(std::move(*rule_text));
    if (!rule_id) return fail(rule_id.error());
    // The day is dropped, so postings on 1 March and 31 March of one year give the same value for
    // a rule.
    return PostedMortgageMonth{*rule_id, date->year(), static_cast<std::uint8_t>(date->month())};
}

// One installment as a revision of the template's rule that yields exactly one
// occurrence, on the installment's date, for what the plan in force has it pay, when
// the rule is active on that date.
Result<EffectiveRule> installment_row(const RecurringRule& template_rule,
                                      const mortgage_schedule::ScheduleInstallment& installment,
                                      const mortgage_schedule::LoanTableRow& in_force, bool active) {
    // The rule carries the payment with the opposite sign of the plan: 120000 in the plan becomes
    // -120000 here. The negation is checked because the smallest integer has no positive
    // counterpart.
    auto payment = Money::checked_neg(in_force.row.payment);
    if (!payment) return fail(payment.error());
    // The rule below takes its id, label, amount and frequency from what this check returns, not
    // straight from the template.
    auto checked = template_rule.check_mortgage_terms(*payment);
    if (!checked) return fail(checked.error());
    const CalendarDate due = installment.row.date;
    // Start and end are both the due date, which leaves the frequency no room for a second
    // occurrence. The account is the installment's own, which can differ from the template's, and
    // no category is set.
    auto rule = RecurringRule::from_row(checked->id(), checked->household_id(), installment.payment_account_id,
                                        checked->label(), checked->amount(), std::nullopt, checked->frequency(), due,
                                        due, active);
    if (!rule) return fail(rule.error());
    return EffectiveRule{std::move(*rule), due};
}

// Replaces the revisions of the terms' rule from the first payment date on by the
// installments of the mortgage's plan in force, appended at the end of `rows`: a loan
// repaid ahead of its contract has no installment after the one that clears it.
Result<void> apply_mortgage(Executor executor, const detailed_mortgage::AmortizationTerms& terms,
                            const mortgage_schedule::PlanInForce& plan, std::vector<EffectiveRule>& rows) {
    auto rule_found = executor.run([&](Connection& connection) {
        return query_optional(
            connection, kRuleExists, [](const Row&) { return Result<bool>{true}; },
            terms.recurring_rule_id.to_string());
    });
    if (!rule_found) return fail(rule_found.error());
    // A loan whose rule is gone is not an error: the rows stay as they were and the call succeeds.
    if (!*rule_found) return {};

    const auto& table = plan.table;

    const CalendarDate first_payment = terms.first_payment_date;
    const auto of_rule = [&](const EffectiveRule& row) { return row.rule.id() == terms.recurring_rule_id; };
    // The template is the revision in force on the first payment date, the latest that begins on
    // or before it. With revisions from 1 January, 1 March and 1 June and a first payment on 1
    // April, it is the one from 1 March. It is copied, because the erase below can remove the
    // original.
    std::optional<EffectiveRule> template_row;
    for (const auto& row : rows) {
        if (!of_rule(row) || first_payment < row.effective_from) continue;
        if (!template_row || template_row->effective_from < row.effective_from) template_row = row;
    }
    // Without a revision that early there is nothing to take the label and frequency of the
    // installments from.
    if (!template_row) return fail(ApplicationError::Kind::DetailedMortgageConflict);
    // The plan decides the amounts, the stored revisions whether the rule runs: an
    // installment due once the rule was switched off is not expected, as a paused
    // rule's occurrence is not.
    std::vector<std::pair<CalendarDate, bool>> switched;
    // Collected before the erase, which removes the later revisions and their flags with them.
    for (const auto& row : rows) {
        if (of_rule(row)) switched.emplace_back(row.effective_from, row.rule.active());
    }
    // active_on stops at the first entry after the due date, so the entries must be in date order.
    // The sort is stable so that of two revisions on one day the one later in rows decides.
    std::ranges::stable_sort(switched, {}, &std::pair<CalendarDate, bool>::first);
    // Takes the flag of the last revision that begins on or before the due date. If the rule is
    // switched off on 1 June and on again on 1 September, an installment due 1 July is inactive
    // and one due 1 September is active.
    const auto active_on = [&](CalendarDate due) {
        bool active = template_row->rule.active();
        for (const auto& [from, flag] : switched) {
            if (due < from) break;
            active = flag;
        }
        return active;
    };
    // Revisions before the first payment date stay; one on that very day goes, as the first
    // installment takes over from there.
    std::erase_if(rows,
                  [&](const EffectiveRule& row) { return of_rule(row) && !(row.effective_from < first_payment); });

    rows.reserve(rows.size() + table.size());
    // The table sets the length, and entry i of both lists must describe the same payment: date
    // and account come from plan.installments[i], the amount from table[i]. The rows are already
    // changed when an installment fails, so after an error the caller must discard them.
    for (std::size_t index = 0; index < table.size(); ++index) {
        const auto& installment = plan.installments[index];
        auto row = installment_row(template_row->rule, installment, table[index], active_on(installment.row.date));
        if (!row) return fail(row.error());
        rows.push_back(std::move(*row));
    }
    return {};
}

}  // namespace

Result<std::vector<RecurringRule>> list_rules(Executor executor, const EntityId& household_id) {
    return read_rules(executor, kListRules, household_id);
}

// Archived rules are included; the order is the same as in list_rules.
Result<std::vector<RecurringRule>> list_all_rules(Executor executor, const EntityId& household_id) {
    return read_rules(executor, kListAllRules, household_id);
}

// A failed read is an error, while an empty optional means this household has no such rule.
Result<std::optional<RecurringRule>> get_rule(Executor executor, const EntityId& household_id,
                                              const EntityId& rule_id) {
    return executor.run([&](Connection& connection) {
        return query_optional(connection, kGetRule, recurring_rule_from_row, household_id.to_string(),
                              rule_id.to_string());
    });
}

// Loads the plans itself; a caller that already holds them can use the other overload and avoid
// loading them again.
Result<std::vector<EffectiveRule>> effective_rules(Executor executor, const EntityId& household_id) {
    auto plans = mortgage_schedule::household_plans_in_force(executor, household_id);
    if (!plans) return fail(plans.error());
    return effective_rules(executor, household_id, *plans);
}

// plans.plans[i] must belong to plans.loans[i], and both to this household. Installments are
// appended loan after loan, so with a mortgage the result no longer follows the query's order by
// rule id. Within one rule, the revisions kept from before the first payment still come ahead of
// the installments.
Result<std::vector<EffectiveRule>> effective_rules(Executor executor, const EntityId& household_id,
                                                   const mortgage_schedule::HouseholdPlans& plans) {
    auto rows = executor.run([&](Connection& connection) {
        return query_all(connection, kEffectiveRules, effective_rule_from_row, household_id.to_string());
    });
    if (!rows) return fail(rows.error());
    for (std::size_t index = 0; index < plans.loans.size(); ++index) {
        // One loan that cannot be applied fails the whole call, so no partly replaced list gets
        // out.
        if (auto applied = apply_mortgage(executor, plans.loans[index], plans.plans[index], *rows); !applied) {
            return fail(applied.error());
        }
    }
    return rows;
}

Result<PostedOccurrences> posted_occurrences_between(Executor executor, const EntityId& household_id,
                                                     CalendarDate first, CalendarDate last) {
    return occurrences_in_window(executor, kPostedOccurrences, household_id, first, last);
}

Result<std::vector<LinkedPayment>> linked_payments_between(Executor executor, const EntityId& household_id,
                                                           CalendarDate first, CalendarDate last) {
    auto rows = executor.run([&](Connection& connection) {
        return query_all(
            connection, kLinkedPayments,
            [](const Row& row) -> Result<LinkedPayment> {
                auto occurrence = posted_occurrence_from_row(row);
                if (!occurrence) return fail(occurrence.error());
                auto transaction_id = decode_id_column(row, "transaction_id");
                if (!transaction_id) return fail(transaction_id.error());
                auto transaction_date = decode_date_column(row, "transaction_date");
                if (!transaction_date) return fail(transaction_date.error());
                auto planned = row.int64("planned");
                if (!planned) return fail(repository_error(planned.error()));
                auto amount_minor = row.int64("amount_minor");
                if (!amount_minor) return fail(repository_error(amount_minor.error()));
                auto currency = decode_currency_column(row, "currency_code");
                if (!currency) return fail(currency.error());
                // planned is an SQL comparison, 1 for a planned transaction and 0 for a posted
                // one; the query lets no other status through.
                return LinkedPayment{*occurrence, *transaction_id, *transaction_date, *planned != 0,
                                     Money{std::move(*currency), *amount_minor}};
            },
            household_id.to_string(), stored_date_text(first), stored_date_text(last));
    });
    if (!rows) return fail(rows.error());
    // The query has no ORDER BY, so the order is set here. Payments that share an occurrence come
    // in no fixed order among themselves.
    std::ranges::sort(*rows, {}, &LinkedPayment::occurrence);
    return rows;
}

Result<PostedOccurrences> linked_paid_occurrences_between(Executor executor, const EntityId& household_id,
                                                          CalendarDate first, CalendarDate last) {
    auto payments = linked_payments_between(executor, household_id, first, last);
    if (!payments) return fail(payments.error());
    // A payment that is still planned does not make its occurrence paid. Where an occurrence has
    // one planned and one posted payment, the posted one is enough.
    PostedOccurrences paid;
    for (const auto& payment : *payments)
        if (!payment.planned) paid.insert(payment.occurrence);
    return paid;
}

Result<PostedMortgageMonths> posted_mortgage_occurrences_between(Executor executor, const EntityId& household_id,
                                                                 CalendarDate first, CalendarDate last) {
    auto rows = executor.run([&](Connection& connection) {
        return query_all(connection, kPostedMortgageOccurrences, posted_mortgage_month_from_row,
                         household_id.to_string(), stored_date_text(first), stored_date_text(last));
    });
    if (!rows) return fail(rows.error());
    return PostedMortgageMonths(rows->begin(), rows->end());
}

Result<LatestMortgagePayments> latest_mortgage_payments(Executor executor, const EntityId& household_id) {
    auto rows = executor.run([&](Connection& connection) {
        return query_all(connection, kLatestMortgagePayments, posted_occurrence_from_row, household_id.to_string());
    });
    if (!rows) return fail(rows.error());
    LatestMortgagePayments latest;
    // The query groups by rule, so each id comes once and emplace does not meet an existing key.
    for (const auto& row : *rows) latest.emplace(row.recurring_rule_id, row.occurrence_date);
    return latest;
}

// A rule without an entry in latest is passed on as having no last payment; the decision itself is
// left to mortgage_schedule.
bool counted_as_planned(const LatestMortgagePayments& latest, const EntityId& rule_id, CalendarDate day) {
    const auto found = latest.find(rule_id);
    return mortgage_schedule::counted_as_planned(
        day, found == latest.end() ? std::nullopt : std::optional<CalendarDate>{found->second});
}

// The same test makes delete_or_archive_rule deactivate a rule instead of deleting or archiving
// it. An unknown rule id gives false, not an error.
Result<bool> rule_pays_mortgage(Executor executor, const EntityId& rule_id) {
    return executor.run([&](Connection& connection) {
        return query_exists(connection,
                            "SELECT EXISTS (SELECT 1 FROM mortgage_details WHERE recurring_rule_id = ?) AS found",
                            rule_id.to_string());
    });
}

// Supplies the set that scheduling_revisions takes as its archived argument.
Result<std::set<EntityId>> archived_rule_ids(Executor executor, const EntityId& household_id) {
    auto ids = executor.run([&](Connection& connection) {
        return query_all(
            connection, kArchivedRuleIds, [](const Row& row) { return decode_id_column(row, "id"); },
            household_id.to_string());
    });
    if (!ids) return fail(ids.error());
    return std::set<EntityId>(ids->begin(), ids->end());
}

// Rows are copied and keep their given order within each rule. A rule that is archived or has no
// rows gets no entry at all, so look it up with find rather than at. Inactive revisions are kept,
// since they mark where a rule stops.
std::map<EntityId, std::vector<EffectiveRule>> scheduling_revisions(std::span<const EffectiveRule> rules,
                                                                    const std::set<EntityId>& archived) {
    std::map<EntityId, std::vector<EffectiveRule>> by_rule;
    for (const EffectiveRule& row : rules) {
        if (!archived.contains(row.rule.id())) by_rule[row.rule.id()].push_back(row);
    }
    return by_rule;
}

}  // namespace quillmoor::storage::recurring_rule_repository
