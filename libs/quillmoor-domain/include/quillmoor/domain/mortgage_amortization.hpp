#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/error.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::domain {

// How the interest of installment 1 is counted (stored as `first_period_kind`).
// "ordinary": one month of interest like every other installment.
struct OrdinaryFirstPeriod {
    friend bool operator==(const OrdinaryFirstPeriod&, const OrdinaryFirstPeriod&) = default;
};
// "actual_365": the actual days from `interest_start_date` to the first payment, on a 365-day year.
struct Actual365FirstPeriod {
    CalendarDate interest_start_date;
    friend bool operator==(const Actual365FirstPeriod&, const Actual365FirstPeriod&) = default;
};
// "explicit": exactly this interest.
struct ExplicitFirstPeriod {
    Money first_interest;
    friend bool operator==(const ExplicitFirstPeriod&, const ExplicitFirstPeriod&) = default;
};
using FirstPeriod = std::variant<OrdinaryFirstPeriod, Actual365FirstPeriod, ExplicitFirstPeriod>;

// The borrower's insurance added to each installment (stored as `insurance_kind`).
struct NoInsurance {
    friend bool operator==(const NoInsurance&, const NoInsurance&) = default;
};
// "fixed": the same amount every month.
struct FixedInsurance {
    Money amount;
    friend bool operator==(const FixedInsurance&, const FixedInsurance&) = default;
};
// "initial_rate": a twelfth of the annual rate on the loan's initial principal, every month.
struct InitialRateInsurance {
    std::uint32_t rate_bps = 0;
    friend bool operator==(const InitialRateInsurance&, const InitialRateInsurance&) = default;
};
// "outstanding_rate": a twelfth of the annual rate on the principal owed before each installment.
struct OutstandingRateInsurance {
    std::uint32_t rate_bps = 0;
    friend bool operator==(const OutstandingRateInsurance&, const OutstandingRateInsurance&) = default;
};
// "schedule": one amount per installment, in installment order.
struct ScheduleInsurance {
    std::vector<Money> amounts;
    friend bool operator==(const ScheduleInsurance&, const ScheduleInsurance&) = default;
};
using InsuranceTerms =
    std::variant<NoInsurance, FixedInsurance, InitialRateInsurance, OutstandingRateInsurance, ScheduleInsurance>;

// The stored kind words: "ordinary", "actual_365", "explicit"; "none", "fixed",
// "initial_rate", "outstanding_rate", "schedule".
[[nodiscard]] std::string_view first_period_kind(const FirstPeriod& period) noexcept;
[[nodiscard]] std::string_view insurance_kind(const InsuranceTerms& insurance) noexcept;

// The terms of a repayment loan. `principal` gives the currency of every amount.
// Rates are annual, in basis points.
struct AmortizationTerms {
    Money principal;
    std::int64_t annual_rate_bps = 0;
    std::uint16_t duration_months = 0;
    CalendarDate first_payment_date;
    std::uint8_t payment_day = 0;
    FirstPeriod first_period = OrdinaryFirstPeriod{};
    InsuranceTerms insurance = NoInsurance{};
    // The loan's initial principal when these terms continue a plan from a later
    // installment: an initial-rate insurance stays on it, not on `principal`.
    std::optional<Money> initial_principal{};

    friend bool operator==(const AmortizationTerms&, const AmortizationTerms&) = default;
};

struct AmortizationRow {
    std::uint16_t number = 0;  // 1 for the first installment
    CalendarDate date;
    Money opening_principal;
    Money principal;  // at least 1 minor unit
    Money interest;
    Money insurance;
    Money payment;  // principal + interest + insurance
    Money remaining_principal;

    friend bool operator==(const AmortizationRow&, const AmortizationRow&) = default;
};

struct AmortizationSchedule {
    Money monthly_payment;  // the level payment of principal and interest, insurance excluded
    std::vector<AmortizationRow> rows;
    Money principal;
    Money total_interest;
    Money total_insurance;
    Money total_cost;  // total_interest + total_insurance
    Money total_paid;
    CalendarDate last_payment_date;
};

// The level monthly payment and the full table of installments, in exact
// integer arithmetic (products in 128 bits, halves rounded up). The principal
// repaid by the rows sums exactly to the terms' principal: the last installment
// absorbs all rounding.
[[nodiscard]] std::expected<AmortizationSchedule, AmortizationError> amortization_schedule(
    const AmortizationTerms& terms);

// The steps of the calculation. `amortization_schedule` validates the terms
// before it uses them; called alone, each step refuses what it cannot compute.
namespace amortization {

// The date of installment `index` (0 for the first): `payment_day` of the month
// `index` months after the first payment's, clamped to that month's last day.
[[nodiscard]] std::expected<CalendarDate, AmortizationError> installment_date(CalendarDate first_payment_date,
                                                                              std::uint8_t payment_day,
                                                                              std::uint32_t index);

// The smallest payment, to 10^-12 of a minor unit, that clears `principal_minor`
// within `months` months at `annual_rate_bps` / 120000 a month, rounded to the
// minor unit.
[[nodiscard]] std::expected<std::int64_t, AmortizationError> level_payment(std::int64_t principal_minor,
                                                                           std::int64_t annual_rate_bps,
                                                                           std::uint16_t months);

// One month's interest on `balance_minor` at `annual_rate_bps` a year, rounded half up:
// the interest that decides how much of an installment repays principal.
[[nodiscard]] std::expected<std::int64_t, AmortizationError> monthly_interest(std::int64_t balance_minor,
                                                                              std::int64_t annual_rate_bps);

// The insurance of installment `index`, given the principal owed before it.
[[nodiscard]] std::expected<std::int64_t, AmortizationError> period_insurance(const AmortizationTerms& terms,
                                                                              std::int64_t opening_minor,
                                                                              std::size_t index);

// The installment `planned` of a plan, paid on the principal actually owed before it,
// `opening_minor`: the ordinary interest at `annual_rate_bps` on that debt decides how
// much of the level payment `level_minor` repays principal, all of what is owed being
// repaid at the plan's `last` installment or when the level payment covers it; the
// insurance is the plan's. On the plan's own opening principal it is `planned` itself.
// No value (InsufficientPayment) when the interest takes the whole level payment, or
// nothing is owed.
[[nodiscard]] std::expected<AmortizationRow, AmortizationError> installment_on_debt(const AmortizationRow& planned,
                                                                                    std::int64_t level_minor,
                                                                                    std::int64_t annual_rate_bps,
                                                                                    bool last,
                                                                                    std::int64_t opening_minor);

}  // namespace amortization

}  // namespace quillmoor::domain
