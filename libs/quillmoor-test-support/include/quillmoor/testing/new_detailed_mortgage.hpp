#pragma once

// A detailed mortgage's creation request as the net-worth screen sends it, for the tests
// and the benchmarks of the services (the caller links the services).

#include <cstdint>
#include <string>
#include <utility>

#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"

namespace quillmoor::application::testing {

// A mortgage on `terms`, owned by `owner`, paid from `account` by a scheduled
// payment, starting (and valued) a month before its first payment.
inline mortgage_service::NewMortgage new_detailed_mortgage(std::string name, const domain::EntityId& owner,
                                                           const domain::EntityId& account,
                                                           const domain::AmortizationTerms& terms) {
    const domain::CalendarDate start = *terms.first_payment_date.add_months(-1);
    return mortgage_service::NewMortgage{.name = std::move(name),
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

}  // namespace quillmoor::application::testing
