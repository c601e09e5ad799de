#pragma once

// What the benchmarks of the application services share: calls that must
// succeed, amounts in euros, and a detailed mortgage's terms and creation.

#include <cstdint>
#include <cstdio>
#include <string>

#include "bench_support.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"

namespace quillmoor::bench {

// A service call that must succeed: its error ends the run.
template <typename T>
void require(const application::Result<T>& result, const char* what) {
    if (!result) std::fprintf(stderr, "%s: %s\n", what, result.error().debug().c_str());
    must(result.has_value(), what);
}

inline domain::Money eur(std::int64_t minor) { return domain::Money{domain::Currency::default_currency(), minor}; }

inline domain::CalendarDate day(int y, unsigned m, unsigned d) { return *domain::CalendarDate::from_ymd(y, m, d); }

// Ordinary first period and 30.00 of insurance a month.
inline domain::AmortizationTerms detailed_terms(domain::CalendarDate first, std::uint8_t payment_day,
                                                std::int64_t principal, std::uint16_t months, std::int64_t rate) {
    return domain::AmortizationTerms{.principal = eur(principal),
                                     .annual_rate_bps = rate,
                                     .duration_months = months,
                                     .first_payment_date = first,
                                     .payment_day = payment_day,
                                     .first_period = domain::OrdinaryFirstPeriod{},
                                     .insurance = domain::FixedInsurance{eur(3000)}};
}

// A mortgage on `terms`, owned by `owner`, paid from `account` by a scheduled
// payment, starting (and valued) a month before its first payment.
inline application::mortgage_service::NewMortgage new_detailed_mortgage(std::string name, const domain::EntityId& owner,
                                                                        const domain::EntityId& account,
                                                                        const domain::AmortizationTerms& terms) {
    const domain::CalendarDate start = *terms.first_payment_date.add_months(-1);
    return application::mortgage_service::NewMortgage{
        .name = std::move(name),
        .owners = {owner},
        .linked_asset_id = std::nullopt,
        .original_principal = terms.principal,
        .outstanding_principal = terms.principal,
        .monthly_payment = domain::amortization_schedule(terms)->monthly_payment,
        .valuation_date = start,
        .start_date = start,
        .duration_months = terms.duration_months,
        .payment_day = terms.payment_day,
        .payment_account_id = account,
        .annual_interest_rate_bps = static_cast<std::uint32_t>(terms.annual_rate_bps),
        .lender = std::nullopt,
        .create_scheduled_payment = true,
        .terms = terms};
}

}  // namespace quillmoor::bench
