/*
 * Validates the terms of a mortgage and of a single mortgage payment, and works out the dates that
 * go with them. Both create functions run all their checks before building an object, so a caller
 * gets either a consistent value or a DomainError. Dates are counted in calendar months from a
 * start date or a given day. The two installment date functions differ in how they treat a payment
 * day that a month lacks: one shortens it to the month's end, the other looks in earlier months.
 */
#include "quillmoor/domain/mortgage.hpp"

#include <algorithm>

#include "quillmoor/domain/text.hpp"

namespace quillmoor::domain {

namespace {

std::unexpected<DomainError> fail(DomainError::Kind kind) { return std::unexpected(DomainError{kind}); }

}  // namespace

// The order of the checks decides which error is reported: a wrong liability kind hides a currency
// mismatch, which in turn hides invalid amounts or terms. The liability supplies the id and the
// reference currency and is not changed.
std::expected<MortgageDetails, DomainError> MortgageDetails::create(
    const Liability& liability, Money original_principal, Money outstanding_principal, CalendarDate start_date,
    std::uint16_t duration_months, Money monthly_payment, std::uint8_t payment_day, EntityId payment_account_id,
    std::optional<std::uint32_t> annual_interest_rate_bps, std::optional<std::string_view> lender,
    std::optional<EntityId> recurring_rule_id) {
    if (liability.kind() != LiabilityKind::Mortgage) return fail(DomainError::Kind::MortgageDetailsForNonMortgage);

    // Comes before the amounts are compared, because minor units can only be compared within one
    // currency.
    for (const Money* amount : {&original_principal, &outstanding_principal, &monthly_payment})
        if (amount->currency != liability.currency()) return fail(DomainError::Kind::MortgageCurrencyMismatch);

    // A fully repaid mortgage, with 0 outstanding, is accepted, but a monthly payment of 0 is not.
    const bool amounts_valid = original_principal.amount_minor >= 0 && outstanding_principal.amount_minor >= 0 &&
                               outstanding_principal.amount_minor <= original_principal.amount_minor &&
                               monthly_payment.amount_minor > 0;
    // A missing rate is valid and stays distinct from a rate of 0.
    const bool terms_valid = payment_day >= 1 && payment_day <= 31 && duration_months >= 1 &&
                             duration_months <= max_mortgage_duration_months &&
                             (!annual_interest_rate_bps || *annual_interest_rate_bps <= max_mortgage_rate_bps);
    if (!amounts_valid || !terms_valid) return fail(DomainError::Kind::InvalidMortgageDetails);

    std::optional<std::string> kept_lender;
    if (lender) {
        // Trimming precedes the length check, so surrounding spaces do not count towards the
        // limit, which is in bytes rather than characters. A blank lender is stored as no lender
        // instead of an empty string.
        const auto trimmed = trim_whitespace(*lender);
        if (trimmed.size() > max_mortgage_lender_bytes) return fail(DomainError::Kind::InvalidMortgageDetails);
        if (!trimmed.empty()) kept_lender.emplace(trimmed);
    }

    return MortgageDetails{liability.id(),
                           std::move(original_principal),
                           std::move(outstanding_principal),
                           start_date,
                           duration_months,
                           std::move(monthly_payment),
                           payment_day,
                           payment_account_id,
                           annual_interest_rate_bps,
                           std::move(kept_lender),
                           recurring_rule_id};
}

// The day after the term, not the last day inside it; empty when the date cannot be represented.
std::optional<CalendarDate> MortgageDetails::end_date() const noexcept {
    return start_date_.add_months(duration_months_);
}

// One day before the end of the term: a start on 2024-01-15 with 12 months ends on 2025-01-15, so
// the result is 2025-01-14.
std::optional<CalendarDate> mortgage_last_payment_day(CalendarDate start_date, std::uint16_t duration_months) noexcept {
    const auto end = start_date.add_months(duration_months);
    if (!end) return std::nullopt;
    return end->add_days(-1);
}

std::optional<CalendarDate> MortgageDetails::last_payment_day() const noexcept {
    return mortgage_last_payment_day(start_date_, duration_months_);
}

// First payment day on or after `date`, with the day capped at the month's length. With day 31,
// 2025-02-10 gives 2025-02-28; with day 5, 2025-03-20 gives 2025-04-05, because March 5 has
// already passed.
std::expected<CalendarDate, DomainError> next_installment_date(CalendarDate date, std::uint8_t payment_day) {
    const auto in_month = [&](CalendarDate month) {
        return CalendarDate::from_ymd(month.year(), month.month(),
                                      std::min<unsigned>(payment_day, month.days_in_month()));
    };
    const auto candidate = in_month(date);
    if (!candidate) return fail(DomainError::Kind::InvalidMortgageDetails);
    // A date that is itself a payment day is returned unchanged.
    if (*candidate >= date) return *candidate;
    const auto next_month = date.add_months(1);
    if (!next_month) return fail(DomainError::Kind::InvalidMortgageDetails);
    // Only the year and month of `next_month` are used, and the cap is applied anew from
    // `payment_day`, so a day shortened in one month is not carried into the next.
    const auto next = in_month(*next_month);
    if (!next) return fail(DomainError::Kind::InvalidMortgageDetails);
    return *next;
}

// Never shortens the day: when the month lacks it, the month before is tried, so the result can be
// earlier than the month of `date`. Day 31 with 2025-02-10 gives 2025-01-31.
std::expected<CalendarDate, DomainError> installment_date_in_month(CalendarDate date, std::uint8_t payment_day) {
    for (std::int64_t back = 0; back <= 2; ++back) {
        const auto month = date.add_months(-back);
        if (!month) break;
        if (const auto exact = CalendarDate::from_ymd(month->year(), month->month(), payment_day)) return *exact;
    }
    return fail(DomainError::Kind::InvalidMortgageDetails);
}

// Splits a payment into parts that must add up to it exactly. A total of 1000 with interest 300,
// principal 650 and insurance 50 on an opening principal of 100000 leaves 99350. Parts may be 0,
// but the total may not.
std::expected<MortgagePaymentBreakdown, DomainError> MortgagePaymentBreakdown::create(const Money& total,
                                                                                      const Money& opening_principal,
                                                                                      const Money& interest,
                                                                                      const Money& principal,
                                                                                      const Money& insurance) {
    for (const Money* part : {&opening_principal, &interest, &principal, &insurance})
        if (part->currency != total.currency || part->amount_minor < 0)
            return fail(DomainError::Kind::InvalidMortgagePaymentBreakdown);
    if (total.amount_minor <= 0 || principal.amount_minor > opening_principal.amount_minor)
        return fail(DomainError::Kind::InvalidMortgagePaymentBreakdown);

    // The sums go through checked_add, so very large parts give an overflow error instead of
    // wrapping round to a value that might equal the total.
    auto sum = Money::checked_add(interest, principal);
    if (sum) sum = Money::checked_add(*sum, insurance);
    if (!sum) return std::unexpected(std::move(sum.error()));
    if (*sum != total) return fail(DomainError::Kind::InvalidMortgagePaymentBreakdown);

    auto closing = Money::checked_sub(opening_principal, principal);
    if (!closing) return std::unexpected(std::move(closing.error()));
    return MortgagePaymentBreakdown{principal, interest, insurance, std::move(*closing)};
}

}  // namespace quillmoor::domain
