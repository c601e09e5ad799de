/*
 * Rebuilds, from the stored debt and plan, the values that posting one installment needs, then
 * hands them to the posting repository in one call. The latest valuation is carried forward to the
 * installment's date, the installment is recomputed on the debt found there, and the debit, the
 * new valuation and the preview all take their amounts from that recomputed row. Each step can
 * fail, and its error is returned before the posting call is reached.
 */
#pragma once

// Posting a detailed mortgage's installment the way the scheduled-payment road
// posts it, for tests and benchmarks that need a real debt history: the bank
// debit of the installment's total and the new debt from the latest effective one.
// Needs no test framework.

#include <optional>
#include <string>

#include "quillmoor/domain/liability.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/recurring.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/liability_repository.hpp"
#include "quillmoor/storage/mortgage_schedule.hpp"
#include "quillmoor/storage/recurring_posting_repository.hpp"

namespace quillmoor::storage::testing {

// `label` is the label of the rule's revision in force. As the program does, the
// installments due since the latest effective debt count as paid as planned, and the
// installment pays interest on the debt they leave.
inline Result<void> post_installment(const Database& database, const domain::Liability& liability,
                                     const domain::EntityId& rule_id, const std::string& label,
                                     const mortgage_schedule::ScheduleInstallment& installment,
                                     const domain::EntityId& transaction_id) {
    namespace posting = recurring_posting_repository;
    auto valuations = liability_repository::list_valuations(database, liability.id());
    if (!valuations) return fail(valuations.error());
    // A liability without a valuation has no debt to start from, and back() on an empty list would
    // be undefined. Taking the last element as the latest relies on the list being in date order.
    if (valuations->empty()) return fail(application::ApplicationError::Kind::Repository);
    const domain::LiabilityValuation& latest = valuations->back();
    auto plan = detailed_mortgage::load_plan(database, liability.id());
    if (!plan) return fail(plan.error());
    auto schedule = mortgage_schedule::build_schedule_from_revisions(*plan);
    if (!schedule) return fail(schedule.error());
    // Installments due between the valuation and this one reduce the debt as planned. With a
    // valuation of 1 January, payments on the 5th and the April installment being posted, those of
    // January, February and March are counted.
    auto carried = mortgage_schedule::carry_debt(*schedule, latest.outstanding().amount_minor, latest.valuation_date(),
                                                 installment.row.date);
    if (!carried) return fail(carried.error());
    // From here on the amounts come from this row; the planned installment supplies only its date
    // and account.
    auto row = mortgage_schedule::installment_on_debt(installment, carried->owed_minor);
    if (!row) return fail(row.error());
    // The payment is positive and the bank entry is a debit, so the sign is turned, with overflow
    // reported as an error.
    auto total = domain::Money::checked_neg(row->payment);
    if (!total) return fail(total.error());
    const domain::RecurringOccurrence occurrence{rule_id,
                                                 installment.row.date,
                                                 installment.payment_account_id,
                                                 label,
                                                 *total,
                                                 domain::RecurringRuleKind::standard(),
                                                 std::nullopt};
    auto header = domain::Transaction::new_standard(transaction_id, liability.household_id(), installment.row.date,
                                                    domain::TransactionStatus::Posted, label);
    if (!header) return fail(header.error());
    const domain::TransactionEntry entry{domain::EntityId::generate(), transaction_id, installment.payment_account_id,
                                         *total};
    auto transaction = domain::Transaction::check_standard(*header, entry, {});
    if (!transaction) return fail(transaction.error());
    // The debt left after this installment, dated on the day it is due.
    auto valuation = domain::LiabilityValuation::create(domain::EntityId::generate(), liability, installment.row.date,
                                                        row->remaining_principal);
    if (!valuation) return fail(valuation.error());
    std::optional<posting::CountedInstallments> counted;
    std::optional<posting::MortgagePosting::Counted> counted_posting;
    // The first and last dates are dereferenced only when at least one installment was counted;
    // otherwise both optionals stay empty.
    if (carried->count > 0) {
        counted = posting::CountedInstallments{carried->count, *carried->first_date, *carried->last_date,
                                               latest.outstanding()};
        // A second valuation records the debt just before this installment, dated at the last
        // counted one, so the history shows the counted payments apart from the posted one.
        auto observed = domain::LiabilityValuation::create(domain::EntityId::generate(), liability, *carried->last_date,
                                                           row->opening_principal);
        if (!observed) return fail(observed.error());
        counted_posting = posting::MortgagePosting::Counted{*observed, latest.outstanding()};
    }
    // The preview and the posting below share the same row, which keeps their opening and
    // remaining debt equal.
    const posting::RecurringPostingPreview preview{
        occurrence,
        posting::MortgagePaymentPreview{row->opening_principal, row->remaining_principal, liability, *row, counted}};
    // The flag is true when this installment brings the debt to exactly zero.
    const posting::MortgagePosting mortgage{*valuation, row->opening_principal, *row,
                                            row->remaining_principal.amount_minor == 0, counted_posting};
    return posting::post_occurrence(database, preview, *transaction, mortgage);
}

}  // namespace quillmoor::storage::testing
