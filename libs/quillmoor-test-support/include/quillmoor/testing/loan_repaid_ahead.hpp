#pragma once

// A loan repaid ahead of its contract without a new plan, made as the program makes
// it: 60 000,00 EUR at 3,20 % over 120 months from 20 October 2026, without
// insurance, created as the net-worth screen creates it; its first installment posted
// as the posting dialog posts it, then its principal corrected as the Transactions
// page corrects it. For the tests of the services and of the controllers (the caller
// links the services).

#include <cstdint>

#include "quillmoor/application/mortgage_payment_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/application/recurring_posting_service.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/testing/new_detailed_mortgage.hpp"

namespace quillmoor::application::testing {

inline mortgage_service::NewMortgage loan_repaid_ahead(const domain::EntityId& owner, const domain::EntityId& account) {
    return new_detailed_mortgage(
        "Auto", owner, account,
        domain::AmortizationTerms{.principal = {*domain::Currency::parse("EUR"), 6000000},
                                  .annual_rate_bps = 320,
                                  .duration_months = 120,
                                  .first_payment_date = *domain::CalendarDate::from_ymd(2026, 10, 20),
                                  .payment_day = 20,
                                  .first_period = domain::OrdinaryFirstPeriod{},
                                  .insurance = domain::NoInsurance{}});
}

// Posts the loan's first installment (due 20 October 2026) on `today`.
inline Result<void> post_first_installment(storage::Executor executor, const domain::EntityId& rule,
                                           domain::CalendarDate today) {
    const domain::CalendarDate first = *domain::CalendarDate::from_ymd(2026, 10, 20);
    auto shown = recurring_posting_service::preview_occurrence(executor, {rule, first, today});
    if (!shown) return fail(std::move(shown.error()));
    return recurring_posting_service::confirm_posting(executor, {*shown, today});
}

// Corrects the principal of the loan's one posted payment by `more` (negative: less),
// its interest and insurance as they stand.
inline Result<void> repay_more(storage::Executor executor, std::int64_t more) {
    auto payments = mortgage_payment_service::every_payment_category(executor);
    if (!payments) return fail(std::move(payments.error()));
    if (payments->size() != 1) return fail(ApplicationError::Kind::TransactionNotFound);
    const domain::EntityId transaction = payments->begin()->first;
    auto paid = mortgage_payment_service::payment_state(executor, transaction);
    if (!paid) return fail(std::move(paid.error()));
    auto principal = domain::Money::checked_add(paid->principal, domain::Money{paid->principal.currency, more});
    if (!principal) return fail(principal.error());
    auto corrected = mortgage_payment_service::correct_payment(
        executor, {transaction, paid->version, *principal, paid->interest, paid->insurance, std::nullopt});
    if (!corrected) return fail(std::move(corrected.error()));
    return {};
}

}  // namespace quillmoor::application::testing
