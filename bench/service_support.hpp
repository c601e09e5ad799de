#pragma once

// What the benchmarks of the application services share: calls that must
// succeed, amounts in euros, and a detailed mortgage's terms and creation.

#include <cstdint>
#include <cstdio>

#include "bench_support.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"
#include "quillmoor/testing/new_detailed_mortgage.hpp"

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

using application::testing::new_detailed_mortgage;

}  // namespace quillmoor::bench
