/*
 * Builds the repayment plan of a loan with level monthly payments, in whole minor units.
 * amortization_schedule validates the terms, obtains the level payment from a binary search, then
 * walks the months, carrying the remaining balance from one row to the next. The helpers in the
 * amortization namespace compute one piece each, such as a date, an interest or an insurance
 * premium, and installment_on_debt uses them to recompute a planned row for a different balance.
 * Products are formed in 128 bits and narrowed with checks, so an amount too large becomes an
 * error.
 */
#include "quillmoor/domain/mortgage_amortization.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "quillmoor/domain/checked.hpp"

namespace quillmoor::domain {

namespace {

using Kind = AmortizationError::Kind;
// The unsigned type serves the division in clears; `__extension__` keeps pedantic compilers quiet
// about the non-standard type.
__extension__ using uint128 = unsigned __int128;

// Dividing balance x yearly rate by this gives one month's interest: 20000000 at 300 basis points
// gives 6000000000 / 120000 = 50000.
constexpr std::int64_t month_divisor = 120000;  // 12 months x 10000 basis points
constexpr std::int64_t day_divisor = 3650000;   // 365 days x 10000 basis points
// The payment search works in 10^-12 of a minor unit.
constexpr int128 search_scale = 1'000'000'000'000;

std::unexpected<AmortizationError> fail(Kind kind) { return std::unexpected(AmortizationError{kind}); }

// a x b / divisor, rounded half up, narrowed to 64 bits; no value on any overflow.
std::optional<std::int64_t> mul_div_half_up(int128 a, int128 b, std::int64_t divisor) {
    // Multiplying before dividing keeps the fraction until the single rounding: 1000 x 150 /
    // 120000 is 1.25 and gives 1, while 1000 x 180 / 120000 is 1.5 and gives 2.
    const auto product = checked_mul(a, b);
    if (!product) return std::nullopt;
    const auto quotient = div_half_up<int128>(*product, divisor);
    if (!quotient) return std::nullopt;
    return narrow_to_i64(*quotient);
}

// Whether a monthly payment of `payment` (in search units) clears `balance` within
// `months` months, interest truncated to the search unit.
bool clears(int128 balance, std::int64_t rate_bps, std::uint16_t months, int128 payment) {
    // A larger payment never does worse than a smaller one, and the binary search in level_payment
    // depends on that. The balance may drop below zero in the month that clears it, which is why
    // the tests use <= 0.
    for (std::uint16_t month = 0; month < months; ++month) {
        if (balance <= 0) return true;
        const auto accrued = checked_mul<int128>(balance, rate_bps);
        if (!accrued) return false;  // the balance counts as the largest value: not cleared
        // The balance is positive here, so the unsigned division gives the same
        // quotient, and it is the cheaper one.
        const auto interest = static_cast<int128>(static_cast<uint128>(*accrued) / uint128{month_divisor});
        const auto grown = checked_add<int128>(balance, interest);
        if (!grown) return false;
        const int128 next = *grown - payment;
        // Once a month's interest reaches the payment the balance can only grow from
        // there on, so it is never cleared: stopping now changes no outcome.
        if (next >= balance) return false;
        balance = next;
    }
    return balance <= 0;
}

// Merges several lambdas into one callable for std::visit, where the type of the alternative
// selects the overload. As none of the lambdas used here is generic, an alternative without its
// own lambda does not compile.
template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

}  // namespace

std::string_view first_period_kind(const FirstPeriod& period) noexcept {
    // The words are picked by variant index, so their order must follow the order of the
    // alternatives in FirstPeriod.
    static constexpr std::array<std::string_view, 3> words{"ordinary", "actual_365", "explicit"};
    return words[period.index()];
}

std::string_view insurance_kind(const InsuranceTerms& insurance) noexcept {
    // Tied to the order of the alternatives in InsuranceTerms in the same way.
    static constexpr std::array<std::string_view, 5> words{"none", "fixed", "initial_rate", "outstanding_rate",
                                                           "schedule"};
    return words[insurance.index()];
}

namespace amortization {

// `index` counts months from the month of the first payment, which is 0. Dates are derived from
// that first month rather than from the previous installment, so a short month does not shift
// later ones: day 31 from January 2025 gives 01-31, 02-28, 03-31.
std::expected<CalendarDate, AmortizationError> installment_date(CalendarDate first_payment_date,
                                                                std::uint8_t payment_day, std::uint32_t index) {
    if (payment_day < 1 || payment_day > 31) return fail(Kind::InvalidDate);
    // Starting from day 1, which all months have, keeps the month arithmetic apart from the day,
    // which is capped afterwards.
    const auto month_start = CalendarDate::from_ymd(first_payment_date.year(), first_payment_date.month(), 1);
    if (!month_start) return fail(Kind::InvalidDate);
    const auto target_month = month_start->add_months(index);
    if (!target_month) return fail(Kind::InvalidDate);
    const unsigned day = std::min<unsigned>(payment_day, target_month->days_in_month());
    const auto date = CalendarDate::from_ymd(target_month->year(), target_month->month(), day);
    if (!date) return fail(Kind::InvalidDate);
    return *date;
}

// Payment without insurance that repays the principal over the given months, rounded to a minor
// unit only at the end. Because of that rounding, repeating it need not land exactly on zero;
// amortization_schedule settles the difference in the last installment.
std::expected<std::int64_t, AmortizationError> level_payment(std::int64_t principal_minor, std::int64_t annual_rate_bps,
                                                             std::uint16_t months) {
    if (principal_minor < 1) return fail(Kind::InvalidPrincipal);
    if (months < 1) return fail(Kind::InvalidDuration);
    if (annual_rate_bps < 0) return fail(Kind::InvalidRate);

    // Without interest the payment is a plain division: 1000 over 3 months gives 333.
    if (annual_rate_bps == 0) {
        const auto payment = div_half_up<int128>(principal_minor, months);
        if (!payment) return fail(Kind::Overflow);
        const auto narrowed = narrow_to_i64(*payment);
        if (!narrowed) return fail(Kind::Overflow);
        return *narrowed;
    }

    const auto first_interest = mul_div_half_up(principal_minor, annual_rate_bps, month_divisor);
    if (!first_interest) return fail(Kind::Overflow);

    // Bounded by (P + i0) x 10^12 < 2^104, so the search itself cannot overflow.
    const int128 start_balance = static_cast<int128>(principal_minor) * search_scale;
    int128 lo = 0;
    // The upper bound repays the principal and one month's interest at once. If that interest was
    // rounded down, a one-month loan is not quite cleared by it, and the search ends at `hi`
    // itself: 1000 at 150 basis points needs 1001.25, the bound is 1001, and so is the rounded
    // result.
    int128 hi = (static_cast<int128>(principal_minor) + *first_interest) * search_scale;
    // Narrows to the smallest payment that clears the loan: one that clears becomes the new upper
    // bound, one that fails is excluded with `mid + 1`. Without the + 1 the loop would never end
    // once `lo` and `hi` are neighbours.
    while (lo < hi) {
        const int128 mid = lo + (hi - lo) / 2;
        if (clears(start_balance, annual_rate_bps, months, mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    // Back from search units to minor units, half up.
    const auto payment = div_half_up<int128>(hi, search_scale);
    if (!payment) return fail(Kind::Overflow);
    const auto narrowed = narrow_to_i64(*payment);
    if (!narrowed) return fail(Kind::Overflow);
    return *narrowed;
}

// Used both for the plan and for recomputed rows, so they round interest alike.
std::expected<std::int64_t, AmortizationError> monthly_interest(std::int64_t balance_minor,
                                                                std::int64_t annual_rate_bps) {
    const auto interest = mul_div_half_up(balance_minor, annual_rate_bps, month_divisor);
    if (!interest) return fail(Kind::Overflow);
    return *interest;
}

// Premium of one period; `index` starts at 0 and `opening_minor` is the balance before that
// period's repayment. Only the outstanding-rate kind follows the balance, and only the schedule
// kind looks at the index.
std::expected<std::int64_t, AmortizationError> period_insurance(const AmortizationTerms& terms,
                                                                std::int64_t opening_minor, std::size_t index) {
    using Result = std::expected<std::int64_t, AmortizationError>;
    const auto rate_of = [](std::int64_t base, std::uint32_t rate_bps) -> Result {
        const auto amount = mul_div_half_up(base, rate_bps, month_divisor);
        if (!amount) return fail(Kind::Overflow);
        return *amount;
    };
    return std::visit(Overloaded{
                          [](const NoInsurance&) -> Result { return 0; },
                          [](const FixedInsurance& fixed) -> Result { return fixed.amount.amount_minor; },
                          [&](const InitialRateInsurance& initial) -> Result {
                              // Uses the principal first borrowed when it is given, else the
                              // principal of these terms, so the premium is the same in all
                              // periods: 20000000 at 36 basis points gives 6000 a month.
                              const Money& base = terms.initial_principal.value_or(terms.principal);
                              return rate_of(base.amount_minor, initial.rate_bps);
                          },
                          [&](const OutstandingRateInsurance& outstanding) -> Result {
                              return rate_of(opening_minor, outstanding.rate_bps);
                          },
                          [&](const ScheduleInsurance& schedule) -> Result {
                              // Terms checked by validate_insurance have one amount per month;
                              // this test covers callers that pass other terms or a larger index.
                              if (index >= schedule.amounts.size()) return fail(Kind::InvalidInsurance);
                              return schedule.amounts[index].amount_minor;
                          },
                      },
                      terms.insurance);
}

// Recomputes a planned row for the debt actually open. With a level payment of 1000, 300 basis
// points, an opening debt of 100000 and a planned insurance of 50, interest is 250, repaid
// principal 750, the payment 1050 and the remainder 99250. Number, date and insurance stay as
// planned.
std::expected<AmortizationRow, AmortizationError> installment_on_debt(const AmortizationRow& planned,
                                                                      std::int64_t level_minor,
                                                                      std::int64_t annual_rate_bps, bool last,
                                                                      std::int64_t opening_minor) {
    // An unchanged balance returns the row untouched, which also preserves a prorated or explicit
    // first interest. The code below would replace it with ordinary monthly interest.
    if (opening_minor == planned.opening_principal.amount_minor) return planned;
    if (opening_minor <= 0) return fail(Kind::InsufficientPayment);
    const auto interest = monthly_interest(opening_minor, annual_rate_bps);
    if (!interest) return std::unexpected(interest.error());
    // If interest uses up the level payment, nothing is repaid. The last installment is exempt
    // because it clears the debt whatever the level payment is.
    if (!last && *interest >= level_minor) return fail(Kind::InsufficientPayment);
    // The min lets a small debt end before the last installment instead of going below zero.
    const std::int64_t repaid = last ? opening_minor : std::min(level_minor - *interest, opening_minor);
    auto payment = checked_add(repaid, *interest);
    if (payment) payment = checked_add(*payment, planned.insurance.amount_minor);
    if (!payment) return fail(Kind::Overflow);
    const Currency& currency = planned.opening_principal.currency;
    AmortizationRow row = planned;
    row.opening_principal = Money{currency, opening_minor};
    row.principal = Money{currency, repaid};
    row.interest = Money{currency, *interest};
    row.payment = Money{currency, *payment};
    row.remaining_principal = Money{currency, opening_minor - repaid};
    return row;
}

}  // namespace amortization

namespace {

// Checks the kinds that carry amounts; the rate-based kinds and no insurance pass straight
// through.
std::expected<void, AmortizationError> validate_insurance(const AmortizationTerms& terms) {
    const auto check = [&](const Money& amount) -> std::expected<void, AmortizationError> {
        if (amount.currency != terms.principal.currency) return fail(Kind::CurrencyMismatch);
        if (amount.amount_minor < 0) return fail(Kind::InvalidInsurance);
        return {};
    };
    if (const auto* fixed = std::get_if<FixedInsurance>(&terms.insurance)) return check(fixed->amount);
    if (const auto* schedule = std::get_if<ScheduleInsurance>(&terms.insurance)) {
        // One amount per installment, so the lookup by index in period_insurance stays in range
        // for the whole plan.
        if (schedule->amounts.size() != terms.duration_months) return fail(Kind::InvalidInsurance);
        for (const auto& amount : schedule->amounts)
            if (auto ok = check(amount); !ok) return ok;
    }
    return {};
}

std::expected<void, AmortizationError> validate_first_period(const AmortizationTerms& terms) {
    if (const auto* explicit_period = std::get_if<ExplicitFirstPeriod>(&terms.first_period)) {
        if (explicit_period->first_interest.currency != terms.principal.currency) return fail(Kind::CurrencyMismatch);
        if (explicit_period->first_interest.amount_minor < 0) return fail(Kind::InvalidRate);
    }
    if (const auto* actual = std::get_if<Actual365FirstPeriod>(&terms.first_period))
        if (!(actual->interest_start_date < terms.first_payment_date)) return fail(Kind::InvalidDate);
    return {};
}

// The interest charged by installment 1 when the first period is not ordinary.
std::expected<std::int64_t, AmortizationError> first_interest(const AmortizationTerms& terms, std::int64_t balance,
                                                              CalendarDate date, std::int64_t ordinary) {
    if (const auto* actual = std::get_if<Actual365FirstPeriod>(&terms.first_period)) {
        // Actual days over a 365-day year: 20000000 at 300 basis points for 45 days gives
        // 270000000000 / 3650000, rounded to 73973, against 50000 for an ordinary month.
        const auto days = CalendarDate::days_between(actual->interest_start_date, date);
        // Kept in 128 bits and unrounded, so the only rounding takes place after the days are
        // multiplied in.
        const auto balance_rate = checked_mul<int128>(balance, terms.annual_rate_bps);
        if (!balance_rate) return fail(Kind::Overflow);
        const auto interest = mul_div_half_up(*balance_rate, days, day_divisor);
        if (!interest) return fail(Kind::Overflow);
        return *interest;
    }
    if (const auto* explicit_period = std::get_if<ExplicitFirstPeriod>(&terms.first_period))
        return explicit_period->first_interest.amount_minor;
    return ordinary;
}

}  // namespace

// Checks run from the principal to the first period, and the first failure is the one reported.
// Any error, even in a late month, discards the rows built so far.
std::expected<AmortizationSchedule, AmortizationError> amortization_schedule(const AmortizationTerms& terms) {
    const std::int64_t principal = terms.principal.amount_minor;
    const std::uint16_t months = terms.duration_months;
    const std::int64_t rate = terms.annual_rate_bps;

    if (principal < 1) return fail(Kind::InvalidPrincipal);
    // The upper limit also keeps `i + 1` in the loop well within 16 bits.
    if (months < 1 || months > 1200) return fail(Kind::InvalidDuration);
    if (rate < 0) return fail(Kind::InvalidRate);
    if (terms.payment_day < 1 || terms.payment_day > 31) return fail(Kind::InvalidDate);
    const auto first_date = amortization::installment_date(terms.first_payment_date, terms.payment_day, 0);
    // The first date must be the one `payment_day` yields in its month: day 31 goes with
    // 2025-02-28 but not with 2025-02-27.
    if (!first_date || *first_date != terms.first_payment_date) return fail(Kind::InvalidDate);
    if (auto ok = validate_insurance(terms); !ok) return std::unexpected(ok.error());
    if (terms.initial_principal &&
        (terms.initial_principal->currency != terms.principal.currency || terms.initial_principal->amount_minor < 1)) {
        return fail(Kind::InvalidPrincipal);
    }
    if (auto ok = validate_first_period(terms); !ok) return std::unexpected(ok.error());
    const auto level = amortization::level_payment(principal, rate, months);
    if (!level) return std::unexpected(level.error());
    const std::int64_t payment = *level;

    const Currency& currency = terms.principal.currency;
    const auto money = [&](std::int64_t minor) { return Money{currency, minor}; };

    std::vector<AmortizationRow> rows;
    rows.reserve(months);
    // At the top of the loop this is the principal not yet repaid, and it is above zero because a
    // balance cleared early is rejected below.
    std::int64_t balance = principal;
    std::int64_t total_interest = 0;
    std::int64_t total_insurance = 0;
    std::int64_t total_paid = 0;

    for (std::uint16_t i = 0; i < months; ++i) {
        const std::uint16_t number = static_cast<std::uint16_t>(i + 1);
        const bool last = number == months;

        const auto date = amortization::installment_date(terms.first_payment_date, terms.payment_day, i);
        if (!date) return std::unexpected(date.error());

        // Computed for the first month too, even when its charged interest differs, because the
        // split of the payment relies on it.
        const auto ordinary = amortization::monthly_interest(balance, rate);
        if (!ordinary) return std::unexpected(ordinary.error());
        std::int64_t interest = *ordinary;
        if (i == 0) {
            const auto first = first_interest(terms, balance, *date, *ordinary);
            if (!first) return std::unexpected(first.error());
            interest = *first;
        }

        // The ordinary interest, never a prorated or explicit first interest,
        // decides how much principal is repaid.
        if (*ordinary >= payment && !last) return fail(Kind::InsufficientPayment);
        // The last installment takes whatever is left and so absorbs the rounding: 1000 over 3
        // months without interest is repaid as 333, 333 and 334.
        const std::int64_t repaid = last ? balance : std::min(payment - *ordinary, balance);
        // A balance that reaches zero before the last month is refused, since the remaining rows
        // would have nothing to repay. For instance 2 over 3 months without interest gives a
        // payment of 1 and is cleared in month 2.
        if (repaid <= 0 || (repaid == balance && !last)) return fail(Kind::InsufficientPayment);
        const std::int64_t remaining = balance - repaid;

        const auto insurance = amortization::period_insurance(terms, balance, i);
        if (!insurance) return std::unexpected(insurance.error());

        // The amount due is built from the interest really charged plus insurance, so it can
        // differ from `monthly_payment`, which leaves insurance out.
        auto row_payment = checked_add(repaid, interest);
        if (row_payment) row_payment = checked_add(*row_payment, *insurance);
        if (!row_payment) return fail(Kind::Overflow);
        // All three sums are checked before any total is updated.
        const auto new_interest = checked_add(total_interest, interest);
        const auto new_insurance = checked_add(total_insurance, *insurance);
        const auto new_paid = checked_add(total_paid, *row_payment);
        if (!new_interest || !new_insurance || !new_paid) return fail(Kind::Overflow);
        total_interest = *new_interest;
        total_insurance = *new_insurance;
        total_paid = *new_paid;

        rows.push_back(AmortizationRow{
            .number = number,
            .date = *date,
            .opening_principal = money(balance),
            .principal = money(repaid),
            .interest = money(interest),
            .insurance = money(*insurance),
            .payment = money(*row_payment),
            .remaining_principal = money(remaining),
        });
        balance = remaining;
    }

    // The cost of borrowing leaves the principal out; `total_paid` is this cost plus the
    // principal.
    const auto total_cost = checked_add(total_interest, total_insurance);
    if (!total_cost) return fail(Kind::Overflow);
    // Read before `rows` is moved from: the initializers below run in order, so `rows` would no
    // longer hold its rows when `last_payment_date` is set. At least one row exists because
    // `months` is 1 or more.
    const CalendarDate last_payment_date = rows.back().date;
    return AmortizationSchedule{
        .monthly_payment = money(payment),
        .rows = std::move(rows),
        .principal = terms.principal,
        .total_interest = money(total_interest),
        .total_insurance = money(total_insurance),
        .total_cost = money(*total_cost),
        .total_paid = money(total_paid),
        .last_payment_date = last_payment_date,
    };
}

}  // namespace quillmoor::domain
