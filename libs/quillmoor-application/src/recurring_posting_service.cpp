/*
 * Turns one due occurrence of a recurring rule into booked rows in two steps: a preview that
 * computes what would be posted, and a confirmation that posts it. The preview finds the
 * occurrence, refuses it if it is already paid or falls in a closed period, and, when a mortgage
 * is tied to the rule, works out the debt before and after the payment. The confirmation runs the
 * same preview again inside the write and compares it with the one the user saw. It goes on to
 * build the transaction and valuations only when both agree, so a preview must come first.
 */
#include "quillmoor/application/recurring_posting_service.hpp"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "ledger_bounds.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/application/transaction_service.hpp"
#include "quillmoor/application/transfer_service.hpp"
#include "quillmoor/domain/collection_routines.hpp"
#include "quillmoor/domain/liability.hpp"
#include "quillmoor/domain/mortgage.hpp"
#include "quillmoor/domain/recurring.hpp"
#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/liability_repository.hpp"
#include "quillmoor/storage/mortgage_repository.hpp"
#include "quillmoor/storage/reconciliation_repository.hpp"
#include "quillmoor/storage/recurring_rule_repository.hpp"

namespace quillmoor::application::recurring_posting_service {

namespace rules = storage::recurring_rule_repository;
namespace posting = storage::recurring_posting_repository;
using domain::CalendarDate;
using domain::EntityId;
using domain::Money;
using domain::RecurringOccurrence;
using storage::mortgage_schedule::ScheduleInstallment;
using Kind = ApplicationError::Kind;

namespace {

// The occurrence of the rule on the date, with the values of the revision in force then.
Result<RecurringOccurrence> occurrence_on(storage::Connection& connection, const EntityId& household_id,
                                          const PreviewRequest& request) {
    auto effective = rules::effective_rules(connection, household_id);
    if (!effective) return fail(std::move(effective.error()));
    // Both ends of the range are the requested date, so the search covers that single day and
    // cannot slip to a neighbouring occurrence.
    auto occurrences = domain::recurring_occurrences_between(domain::rule_revisions(*effective, request.rule_id),
                                                             request.occurrence_date, request.occurrence_date);
    for (auto& occurrence : occurrences) {
        if (occurrence.recurring_rule_id == request.rule_id) return std::move(occurrence);
    }
    // Reached when the schedule gives this rule nothing on that day, which includes an empty list
    // of occurrences.
    return fail(Kind::RecurringOccurrenceNotDue);
}

// Looks for three separate traces of payment: a posting of this occurrence, a transaction linked
// to it, and a posted mortgage month. Each has its own query, so passing one says nothing about
// the others. Success means none of them matched.
Result<void> check_not_posted(storage::Connection& connection, const EntityId& household_id,
                              const RecurringOccurrence& occurrence) {
    const CalendarDate day = occurrence.occurrence_date;
    auto posted = rules::posted_occurrences_between(connection, household_id, day, day);
    if (!posted) return fail(std::move(posted.error()));
    // The key pairs the rule with the day, so another rule posted on the same day does not block
    // this one.
    if (posted->contains(rules::PostedOccurrence{occurrence.recurring_rule_id, day})) {
        return fail(Kind::RecurringOccurrenceAlreadyPosted);
    }
    // Paid by a posted transaction linked to it: a posting would pay it twice. A planned
    // one linked to it stands for it: the occurrence is paid by posting that transaction.
    auto linked = rules::linked_payments_between(connection, household_id, day, day);
    if (!linked) return fail(std::move(linked.error()));
    for (const rules::LinkedPayment& payment : *linked) {
        if (payment.occurrence != rules::PostedOccurrence{occurrence.recurring_rule_id, day}) continue;
        return fail(payment.planned ? Kind::RecurringOccurrenceNotDue : Kind::RecurringOccurrenceAlreadyPosted);
    }
    auto months = rules::posted_mortgage_occurrences_between(connection, household_id, day, day);
    if (!months) return fail(std::move(months.error()));
    // The key holds the year and month but not the day: for an occurrence on 5 April it is the
    // rule, that year and 4. A mortgage month already posted for the rule therefore gets its own
    // error, distinct from a posted occurrence.
    if (months->contains(rules::PostedMortgageMonth{occurrence.recurring_rule_id, static_cast<std::int32_t>(day.year()),
                                                    static_cast<std::uint8_t>(day.month())})) {
        return fail(Kind::MortgageMonthAlreadyPosted);
    }
    return {};
}

// What the plan in force expects of the occurrence: the account debited, the
// total paid and, for a detailed plan, the installment due that day among the
// plan's installments, with the loan's table (`table[i]` the row of `schedule[i]`).
struct ExpectedPayment {
    EntityId account_id;
    // Positive for a payment out, the opposite sign of the occurrence's amount; mortgage_part
    // negates that amount before comparing the two.
    Money total;
    // Empty for a flat monthly payment. mortgage_part branches on this, so it must stay empty
    // whenever schedule and table are left empty.
    std::optional<ScheduleInstallment> installment;
    std::vector<ScheduleInstallment> schedule;
    std::vector<mortgage_service::LoanTableRow> table;
};

// Chooses between two sources: the mortgage's flat monthly payment, or the installment dated
// exactly on the day in the plan in force.
Result<ExpectedPayment> expected_payment(storage::Connection& connection, const domain::Liability& liability,
                                         const domain::MortgageDetails& mortgage, CalendarDate day) {
    auto terms = storage::detailed_mortgage::load_amortization_terms(connection, mortgage.liability_id());
    if (!terms) return fail(std::move(terms.error()));
    // The first payment date itself belongs to the plan. With a first payment on 1 June, an
    // occurrence on 1 May expects the flat payment and one on 1 June must match an installment.
    if (!*terms || day < (*terms)->first_payment_date) {
        return ExpectedPayment{mortgage.payment_account_id(), mortgage.monthly_payment(), std::nullopt, {}, {}};
    }
    auto plan = storage::mortgage_schedule::plan_in_force(connection, liability.household_id(), liability.id());
    if (!plan) return fail(std::move(plan.error()));
    for (std::size_t index = 0; index < plan->installments.size(); ++index) {
        const ScheduleInstallment& installment = plan->installments[index];
        if (installment.row.date != day) continue;
        // The installment that clears a debt repaid ahead of the plan pays what is left.
        const Money total = index < plan->table.size() ? plan->table[index].row.payment : installment.row.payment;
        // The braces evaluate left to right, so the account and the installment are copied out
        // before the vector they live in is moved away. Moving the installments earlier in this
        // list would leave the reference pointing into a moved vector.
        return ExpectedPayment{installment.payment_account_id, total, installment, std::move(plan->installments),
                               std::move(plan->table)};
    }
    // The plan has started but has no installment on this very day. The flat payment is no
    // fallback here, as it would ignore the plan.
    return fail(Kind::MortgageScheduleMismatch);
}

// The latest effective valuation; of two on one date the later in the list.
Result<domain::LiabilityValuation> latest_valuation(storage::Connection& connection, const EntityId& liability_id) {
    auto valuations = storage::liability_repository::list_valuations(connection, liability_id);
    if (!valuations) return fail(std::move(valuations.error()));
    // Points into the list loaded above, so the function returns a copy of the valuation and not
    // the pointer.
    const domain::LiabilityValuation* latest = nullptr;
    for (const auto& valuation : *valuations) {
        if (!latest || latest->valuation_date() <= valuation.valuation_date()) latest = &valuation;
    }
    // A mortgage without any valuation has no recorded debt to take the payment from, so it cannot
    // be posted.
    if (!latest) return fail(Kind::MortgagePaymentConflict);
    return *latest;
}

// An installment counted as paid as planned, posted after a later one: the row the
// loan's table gives it (the split, the debt before and after it, as the count took
// them), placed in the debt history without moving today's debt. The debt before it is
// recorded on the installment before when nothing there says it; a valuation already on
// its due date must be the one the count recorded.
Result<MortgagePaymentPreview> late_part(storage::Connection& connection, const domain::Liability& liability,
                                         const ExpectedPayment& expected, const domain::LiabilityValuation& latest,
                                         CalendarDate day) {
    auto valuations = storage::liability_repository::list_valuations(connection, liability.id());
    if (!valuations) return fail(std::move(valuations.error()));
    const auto& table = expected.table;
    // The table row must exist for the day and still be marked as counted. A row in another state
    // has no planned split to hand over, and the occurrence is refused.
    const auto row = std::ranges::find(table, day, [](const auto& entry) { return entry.row.date; });
    if (row == table.end() || row->state != mortgage_service::LoanTableRow::State::CountedAsPlanned) {
        return fail(Kind::MortgagePaymentExceedsOutstanding);
    }

    const domain::LiabilityValuation* before = nullptr;
    std::optional<domain::EntityId> counted_valuation;
    // One pass sorts the valuations around the due date: the latest earlier one becomes `before`,
    // one on the date is checked against the row, and later ones are left out.
    for (const auto& valuation : *valuations) {
        if (valuation.valuation_date() < day) {
            if (!before || before->valuation_date() <= valuation.valuation_date()) before = &valuation;
        } else if (valuation.valuation_date() == day) {
            // A second valuation on the due date is refused even if its figure agrees, since only
            // one id can be handed on for the posting to reuse.
            if (counted_valuation || valuation.outstanding() != row->row.remaining_principal) {
                return fail(Kind::MortgageValuationHistoryConflict);
            }
            counted_valuation = valuation.id();
        }
    }
    storage::recurring_posting_repository::LatePayment late{latest.outstanding(), std::nullopt, counted_valuation};
    // The history already states the opening debt only if the latest earlier valuation equals it.
    // Otherwise a valuation has to be added on the previous installment's date.
    if (!before || before->outstanding() != row->row.opening_principal) {
        const auto previous =
            std::ranges::find(expected.schedule, day, [](const auto& entry) { return entry.row.date; });
        // The first installment has no earlier one to date the opening debt by, and `std::prev` on
        // the first element would be undefined, so this check must stay ahead of it.
        if (previous == expected.schedule.begin() || previous == expected.schedule.end()) {
            return fail(Kind::MortgageValuationHistoryConflict);
        }
        const CalendarDate opening_date = std::prev(previous)->row.date;
        // The added valuation must come after the one found. With installments on 1 March and 1
        // April and an opening debt of 99,600, a valuation of 100,000 on 1 February lets 99,600 be
        // recorded on 1 March. The same 100,000 dated 1 March or 10 March contradicts it and is
        // refused.
        if (before && !(before->valuation_date() < opening_date)) return fail(Kind::MortgageValuationHistoryConflict);
        late.opening_date = opening_date;
    }
    // The counted part stays empty: a late payment fills in one installment that was already
    // counted and does not count others.
    return MortgagePaymentPreview{
        row->row.opening_principal, row->row.remaining_principal, liability, row->row, std::nullopt, std::move(late)};
}

// Checks that the occurrence agrees with the mortgage, then takes one of three paths: a late
// installment that was already counted, a flat payment, or the next installment of a plan. Each
// path fills the same preview type, and later code tells them apart by which optional parts are
// set.
Result<MortgagePaymentPreview> mortgage_part(storage::Connection& connection, const domain::Liability& liability,
                                             const domain::MortgageDetails& mortgage,
                                             const RecurringOccurrence& occurrence) {
    auto expected = expected_payment(connection, liability, mortgage, occurrence.occurrence_date);
    if (!expected) return fail(std::move(expected.error()));
    if (liability.archived() || occurrence.account_id != expected->account_id || occurrence.rule_kind.is_transfer()) {
        return fail(Kind::MortgageScheduleMismatch);
    }
    // Money leaving the account is negative in the occurrence: -85,000 becomes 85,000, which can
    // be compared with the expected total. A positive amount turns negative here and fails to
    // match a positive total.
    auto total = Money::checked_neg(occurrence.amount);
    if (!total) return fail(std::move(total.error()));
    if (*total != expected->total) return fail(Kind::MortgageScheduleMismatch);

    auto latest = latest_valuation(connection, liability.id());
    if (!latest) return fail(std::move(latest.error()));
    // This has to run before the date check below. A later payment may already have left a
    // valuation on or after this due date, and that check would then refuse every such late
    // installment.
    if (expected->installment) {
        auto posted = rules::latest_mortgage_payments(connection, liability.household_id());
        if (!posted) return fail(std::move(posted.error()));
        if (rules::counted_as_planned(*posted, occurrence.recurring_rule_id, occurrence.occurrence_date)) {
            if (latest->outstanding() != mortgage.outstanding_principal())
                return fail(Kind::MortgageOutstandingMismatch);
            return late_part(connection, liability, *expected, *latest, occurrence.occurrence_date);
        }
    }
    // The debt history moves forward here, so even a valuation on the due date itself blocks the
    // payment.
    if (latest->valuation_date() >= occurrence.occurrence_date) return fail(Kind::MortgageValuationHistoryConflict);
    const Money& recorded = latest->outstanding();
    // The debt is held both in the latest valuation and in the mortgage, and the two must agree
    // before anything is computed from it. A debt of zero or less leaves nothing to pay.
    if (recorded != mortgage.outstanding_principal() || recorded.amount_minor <= 0) {
        return fail(Kind::MortgageOutstandingMismatch);
    }

    // Without a plan the whole payment comes off the debt, with no interest split. A debt of
    // 120,000 and a payment of 85,000 close at 35,000; a payment equal to the debt closes at zero
    // and is allowed.
    if (!expected->installment) {
        if (total->amount_minor > recorded.amount_minor) return fail(Kind::MortgagePaymentExceedsOutstanding);
        auto closing = Money::checked_sub(recorded, *total);
        if (!closing) return fail(std::move(closing.error()));
        return MortgagePaymentPreview{recorded, std::move(*closing), liability, std::nullopt};
    }
    // The installments due since the latest recorded debt count as paid as planned, and
    // this one pays interest on the debt they leave, at its revision's rate: every
    // payment posted and corrected so far counts, and the debt after it is the one the
    // plan carries on from.
    auto carried = storage::mortgage_schedule::carry_debt(expected->schedule, recorded.amount_minor,
                                                          latest->valuation_date(), occurrence.occurrence_date);
    if (!carried) return fail(std::move(carried.error()));
    // The counted installments may already have cleared the debt, in which case this payment has
    // nothing left to repay.
    if (carried->owed_minor <= 0) return fail(Kind::MortgagePaymentExceedsOutstanding);
    auto installment = storage::mortgage_schedule::installment_on_debt(*expected->installment, carried->owed_minor);
    if (!installment) return fail(std::move(installment.error()));
    std::optional<posting::CountedInstallments> counted;
    // The two dates are read only when at least one installment was counted. `recorded` is kept as
    // the debt before the counting, while the preview's opening principal is the debt after it.
    if (carried->count > 0) {
        counted = posting::CountedInstallments{carried->count, *carried->first_date, *carried->last_date, recorded};
    }
    // The principals are read before the installment is moved, an order the braces guarantee.
    return MortgagePaymentPreview{installment->opening_principal, installment->remaining_principal, liability,
                                  std::move(*installment), std::move(counted)};
}

// A confirmed statement of an account the occurrence touches, dated on or after
// it, would silently stop matching the account once the payment is posted; an
// opening a reconciliation confirms, dated after it, cannot move back to it.
Result<void> check_not_reconciled(storage::Connection& connection, const RecurringOccurrence& occurrence) {
    // A transfer touches two accounts and both must be open on the date; any other rule is checked
    // on its own account only.
    std::vector<EntityId> accounts{occurrence.account_id};
    if (const auto& destination = occurrence.rule_kind.destination_account_id()) accounts.push_back(*destination);
    for (const auto& account : accounts) {
        // The first account that refuses ends the check, and its error is passed on unchanged.
        auto open = ledger_bounds::refuse_closed_date(connection, account, occurrence.occurrence_date);
        if (!open) return open;
    }
    return {};
}

// Runs the refusals before any mortgage work, then looks for a mortgage tied to the rule. It only
// reads, so the confirmation can run it again without side effects.
Result<RecurringPostingPreview> preview_on(storage::Connection& connection, const PreviewRequest& request) {
    auto household = household_service::current_household(connection);
    if (!household) return fail(std::move(household.error()));
    const EntityId& household_id = household->id();

    auto occurrence = occurrence_on(connection, household_id, request);
    if (!occurrence) return fail(std::move(occurrence.error()));
    if (auto unposted = check_not_posted(connection, household_id, *occurrence); !unposted) {
        return fail(std::move(unposted.error()));
    }
    if (auto open = check_not_reconciled(connection, *occurrence); !open) return fail(std::move(open.error()));

    auto liabilities = storage::liability_repository::list_liabilities(connection, household_id);
    if (!liabilities) return fail(std::move(liabilities.error()));
    auto mortgages = storage::mortgage_repository::list_mortgages(connection, *liabilities);
    if (!mortgages) return fail(std::move(mortgages.error()));
    // This pointer and the liability pointer below refer into the lists loaded above, which must
    // stay alive and unchanged until mortgage_part has returned.
    const domain::MortgageDetails* mortgage = nullptr;
    for (const auto& details : *mortgages) {
        if (details.recurring_rule_id() == request.rule_id) {
            mortgage = &details;
            break;
        }
    }
    // No mortgage is tied to the rule, which is the normal end for an ordinary payment or
    // transfer. The empty second part tells later code to build no valuation.
    if (!mortgage) return RecurringPostingPreview{std::move(*occurrence), std::nullopt};

    const domain::Liability* liability = nullptr;
    for (const auto& candidate : *liabilities) {
        if (candidate.id() == mortgage->liability_id()) {
            liability = &candidate;
            break;
        }
    }
    if (!liability) return fail(Kind::MortgageNotFound);
    auto part = mortgage_part(connection, *liability, *mortgage, *occurrence);
    if (!part) return fail(std::move(part.error()));
    // The installment that clears a debt repaid ahead of the plan takes what is left,
    // not the plan's payment: the bank debits what the installment says.
    if (part->installment && part->installment->payment.amount_minor != -occurrence->amount.amount_minor) {
        auto amount = Money::checked_neg(part->installment->payment);
        if (!amount) return fail(std::move(amount.error()));
        occurrence->amount = *amount;
    }
    return RecurringPostingPreview{std::move(*occurrence), std::move(*part)};
}

// The liability record is shown, not posted: it takes no part in the comparison.
bool same_preview(const RecurringPostingPreview& shown, const RecurringPostingPreview& now) {
    if (shown.occurrence != now.occurrence) return false;
    // Settled before the parts are read: past this line both previews have a mortgage part or
    // neither has, so the dereferences below are valid.
    if (shown.mortgage.has_value() != now.mortgage.has_value()) return false;
    if (!shown.mortgage) return true;
    return shown.mortgage->opening_principal == now.mortgage->opening_principal &&
           shown.mortgage->closing_principal == now.mortgage->closing_principal &&
           shown.mortgage->installment == now.mortgage->installment &&
           shown.mortgage->counted == now.mortgage->counted && shown.mortgage->late == now.mortgage->late;
}

// Converts the computed figures into the records to store. It takes its numbers from the preview
// and works out no debt of its own.
Result<posting::MortgagePosting> mortgage_posting(const MortgagePaymentPreview& part, CalendarDate day) {
    const auto counted_valuation = part.late ? part.late->counted_valuation_id : std::nullopt;
    // A valuation already counted on the due date lends its id to the new one, so both stand for
    // the same record. Otherwise a fresh id is used.
    auto valuation = domain::LiabilityValuation::create(counted_valuation.value_or(EntityId::generate()),
                                                        part.liability, day, part.closing_principal);
    if (!valuation) return fail(std::move(valuation.error()));
    if (part.late) {
        std::optional<domain::LiabilityValuation> opening;
        // Set only when late_part found that the history does not state the opening debt. No date
        // means no extra valuation.
        if (const auto& opening_date = part.late->opening_date) {
            auto observed = domain::LiabilityValuation::create(EntityId::generate(), part.liability, *opening_date,
                                                               part.opening_principal);
            if (!observed) return fail(std::move(observed.error()));
            opening = std::move(*observed);
        }
        // A late payment leaves today's debt where it is, so it is never reported as paying off
        // the loan, even if its own row ends at zero.
        return posting::MortgagePosting{.valuation = std::move(*valuation),
                                        .opening_principal = part.opening_principal,
                                        .installment = part.installment,
                                        .paid_off = false,
                                        .counted = std::nullopt,
                                        .late = part.late,
                                        .late_opening = std::move(opening)};
    }
    // A remaining debt of 35,000 leaves the loan open, and exactly zero marks it as paid off. With
    // an installment its own remaining principal decides.
    const bool paid_off = part.installment ? part.installment->remaining_principal.amount_minor == 0
                                           : part.closing_principal.amount_minor == 0;
    std::optional<posting::MortgagePosting::Counted> counted;
    if (part.counted) {
        // Dates the debt left by the counted installments on the last of them, so the history
        // shows that step before this payment's own valuation. The earlier recorded debt travels
        // with it.
        auto observed = domain::LiabilityValuation::create(EntityId::generate(), part.liability,
                                                           part.counted->last_date, part.opening_principal);
        if (!observed) return fail(std::move(observed.error()));
        counted = posting::MortgagePosting::Counted{std::move(*observed), part.counted->recorded_principal};
    }
    return posting::MortgagePosting{std::move(*valuation), part.opening_principal, part.installment, paid_off,
                                    std::move(counted)};
}

Result<posting::RecurringPostingTransaction> build_transaction(storage::Connection& connection,
                                                               const domain::Household& household,
                                                               const RecurringOccurrence& occurrence) {
    // A destination account is what makes the occurrence a transfer. This branch must come first,
    // because the standard request has no place for a destination.
    if (const auto& destination = occurrence.rule_kind.destination_account_id()) {
        const transfer_service::TransferRequest request{occurrence.amount,
                                                        occurrence.label,
                                                        household.id(),
                                                        occurrence.account_id,
                                                        *destination,
                                                        occurrence.occurrence_date,
                                                        domain::TransactionStatus::Posted};
        auto transfer = transfer_service::build_transfer(
            connection, request, {EntityId::generate(), EntityId::generate(), EntityId::generate()});
        if (!transfer) return fail(std::move(transfer.error()));
        return posting::RecurringPostingTransaction{std::move(*transfer)};
    }
    transaction_service::StandardTransactionRequest request{occurrence.label,
                                                            occurrence.amount,
                                                            {},
                                                            EntityId::generate(),
                                                            occurrence.account_id,
                                                            occurrence.occurrence_date,
                                                            domain::TransactionStatus::Posted};
    // One split carries the full amount to the category. Without a category the list stays empty.
    if (occurrence.category_id) request.splits.push_back({occurrence.amount, *occurrence.category_id});
    auto standard = transaction_service::build_transaction(connection, household, EntityId::generate(), request);
    if (!standard) return fail(std::move(standard.error()));
    return posting::RecurringPostingTransaction{std::move(*standard)};
}

reconciliation_guard::BookedPosition booked_position(const posting::RecurringPostingTransaction& transaction) {
    // `get_if` gives null when the transaction is not a transfer. A transfer books entries on two
    // accounts, so both go into the position.
    if (const auto* transfer = std::get_if<domain::Transfer>(&transaction)) {
        return reconciliation_guard::position_of(transfer->header(),
                                                 {transfer->source_entry(), transfer->destination_entry()});
    }
    // `std::get` throws on the wrong alternative, so this line relies on the variant holding
    // nothing but the two types handled here. A third one would need its own branch above.
    const auto& standard = std::get<domain::StandardTransaction>(transaction);
    return reconciliation_guard::position_of(standard.header(), {standard.entry()});
}

}  // namespace

Result<RecurringPostingPreview> preview_occurrence(storage::Executor executor, const PreviewRequest& request) {
    // An occurrence dated today passes; one dated tomorrow is refused without touching the
    // database.
    if (request.occurrence_date > request.today) return fail(Kind::RecurringOccurrenceNotDue);
    // The preview combines rules, postings, valuations and the plan, so its reads share one call
    // and not one each.
    return executor.read_consistently([&](storage::Connection& connection) { return preview_on(connection, request); });
}

// Takes the preview the user saw as a claim to verify. What gets posted comes from the recomputed
// one.
Result<void> confirm_posting(storage::Executor executor, const ConfirmRequest& request) {
    const RecurringPostingPreview& shown = request.preview;
    // Not due: refused before the write lock is asked for.
    if (shown.occurrence.occurrence_date > request.today) return fail(Kind::RecurringOccurrenceNotDue);
    // Under the write lock from the first statement on: nothing can change
    // between the recomputed preview and the rows that realise it.
    return executor.write_atomically([&](storage::Connection& connection) -> Result<void> {
        auto now = preview_occurrence(
            connection, {shown.occurrence.recurring_rule_id, shown.occurrence.occurrence_date, request.today});
        if (!now) return fail(std::move(now.error()));
        // A rule edited or a debt corrected since the preview was shown ends here, so the user
        // never confirms one amount and has another posted.
        if (!same_preview(shown, *now)) return fail(Kind::RecurringPostingChanged);

        std::optional<posting::MortgagePosting> mortgage;
        if (now->mortgage) {
            auto built = mortgage_posting(*now->mortgage, now->occurrence.occurrence_date);
            if (!built) return fail(std::move(built.error()));
            mortgage = std::move(*built);
        }
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        auto transaction = build_transaction(connection, *household, now->occurrence);
        if (!transaction) return fail(std::move(transaction.error()));
        // Needs the finished transaction, because the position is read from its header and
        // entries. It must also pass before the posting is written.
        auto first = ledger_bounds::keep_openings_first(connection, booked_position(*transaction));
        if (!first) return fail(std::move(first.error()));
        // `mortgage` is empty for a rule that pays no mortgage. All earlier steps can still
        // refuse, so this call stays last.
        return posting::post_occurrence(connection, *now, *transaction, mortgage);
    });
}

Result<std::vector<ScheduleInstallment>> mortgage_plan_revisions(storage::Executor executor,
                                                                 const EntityId& liability_id) {
    // Builds the installments from the stored plan alone; the valuations and posted payments used
    // by the preview play no part here.
    auto plan = storage::detailed_mortgage::load_plan(executor, liability_id);
    if (!plan) return fail(std::move(plan.error()));
    return storage::mortgage_schedule::build_schedule_from_revisions(*plan);
}

}  // namespace quillmoor::application::recurring_posting_service
