#pragma once

// Posting a detailed mortgage's installment the way the scheduled-payment road
// posts it, for tests and benchmarks that need a real debt history: the bank
// debit of the installment's total and the new debt from the latest effective one.
// Needs no test framework.

#include <string>

#include "quillmoor/domain/liability.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/recurring.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/liability_repository.hpp"
#include "quillmoor/storage/mortgage_schedule.hpp"
#include "quillmoor/storage/recurring_posting_repository.hpp"

namespace quillmoor::storage::testing {

// `label` is the label of the rule's revision in force.
inline Result<void> post_installment(const Database& database, const domain::Liability& liability,
                                     const domain::EntityId& rule_id, const std::string& label,
                                     const mortgage_schedule::ScheduleInstallment& installment,
                                     const domain::EntityId& transaction_id) {
    namespace posting = recurring_posting_repository;
    auto valuations = liability_repository::list_valuations(database, liability.id());
    if (!valuations) return fail(valuations.error());
    if (valuations->empty()) return fail(application::ApplicationError::Kind::Repository);
    const domain::Money opening = valuations->back().outstanding();
    auto closing = domain::Money::checked_sub(opening, installment.row.principal);
    if (!closing) return fail(closing.error());
    auto total = domain::Money::checked_neg(installment.row.payment);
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
    auto valuation =
        domain::LiabilityValuation::create(domain::EntityId::generate(), liability, installment.row.date, *closing);
    if (!valuation) return fail(valuation.error());
    const posting::RecurringPostingPreview preview{
        occurrence, posting::MortgagePaymentPreview{opening, *closing, liability, installment.row}};
    const posting::MortgagePosting mortgage{*valuation, opening, installment.row,
                                            installment.row.remaining_principal.amount_minor == 0};
    return posting::post_occurrence(database, preview, *transaction, mortgage);
}

}  // namespace quillmoor::storage::testing
