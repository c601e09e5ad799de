/*
 * Checks loan schedules to the last minor unit: the level payment, the split of each installment,
 * insurance, dates, and the error reported for bad terms. Most tests start from the small
 * three-month loan, change a few terms, and pass the result to amortization_schedule. Hand-written
 * figures go through expect_row, while expect_consistent walks a whole schedule and recomputes its
 * balances and totals, which covers the rows that long loans do not spell out. The building blocks
 * in the amortization namespace are also called directly, where their results or refusals matter
 * on their own.
 */
#include "quillmoor/domain/mortgage_amortization.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace quillmoor::domain;

namespace {

using E = AmortizationError::Kind;
constexpr auto i64max = std::numeric_limits<std::int64_t>::max();

Currency cur(std::string_view code) { return Currency::parse(code).value(); }
Money eur(std::int64_t minor) { return Money{cur("EUR"), minor}; }
Money usd(std::int64_t minor) { return Money{cur("USD"), minor}; }
CalendarDate date(std::string_view iso) { return CalendarDate::parse_iso(iso).value(); }

// The three-month loan that the figures below are worked out on.
AmortizationTerms three_months() {
    // One month's interest is 100000 × 120 / 10000 / 12 = 100. January 31 agrees with payment day
    // 31, as validation demands, and the February installment then has to be clamped.
    return AmortizationTerms{.principal = eur(100000),
                             .annual_rate_bps = 120,
                             .duration_months = 3,
                             .first_payment_date = date("2025-01-31"),
                             .payment_day = 31};
}

// Changes just the amount, rate and length, so dates stay valid. With no interest, the level
// payment is the principal divided by the months and rounded to the nearest unit.
AmortizationTerms zero_rate(std::int64_t principal, std::uint16_t months) {
    auto terms = three_months();
    terms.principal = eur(principal);
    terms.annual_rate_bps = 0;
    terms.duration_months = months;
    return terms;
}

// Initialised by position, so the order of the amounts matters: opening, principal, interest,
// insurance, payment, remaining. In a sound row, payment = principal + interest + insurance and
// remaining = opening - principal.
struct RowFigures {
    std::uint16_t number;
    std::string date;
    std::int64_t opening, principal, interest, insurance, payment, remaining;
};

void expect_row(const AmortizationRow& row, const RowFigures& want) {
    // Adds the row number to the failure messages below, which would otherwise point at this
    // shared helper without telling which row was wrong.
    SCOPED_TRACE("row " + std::to_string(want.number));
    EXPECT_EQ(row.number, want.number);
    EXPECT_EQ(row.date.to_iso(), want.date);
    // Comparing with eur() checks the currency as well as the amount.
    EXPECT_EQ(row.opening_principal, eur(want.opening));
    EXPECT_EQ(row.principal, eur(want.principal));
    EXPECT_EQ(row.interest, eur(want.interest));
    EXPECT_EQ(row.insurance, eur(want.insurance));
    EXPECT_EQ(row.payment, eur(want.payment));
    EXPECT_EQ(row.remaining_principal, eur(want.remaining));
}

// What holds for every schedule: one row per month, numbered and chained, the
// principal repaid summing exactly to the loan, totals matching the rows, and
// every installment but the first and last paying the level payment plus its
// insurance.
void expect_consistent(const AmortizationTerms& terms, const AmortizationSchedule& s) {
    // A fatal assertion leaves this helper but not the test that called it. It has to come first:
    // the loop and rows.back() below rely on the row count being right, and so on the schedule not
    // being empty.
    ASSERT_EQ(s.rows.size(), terms.duration_months);
    EXPECT_EQ(s.principal, terms.principal);
    // Carries the expected opening principal from row to row, starting at the full loan. A gap
    // between one row's remaining amount and the next row's opening amount therefore stops the
    // walk at that row.
    std::int64_t balance = terms.principal.amount_minor;
    std::int64_t repaid = 0, interest = 0, insurance = 0, paid = 0;
    for (std::size_t i = 0; i < s.rows.size(); ++i) {
        const auto& row = s.rows[i];
        ASSERT_EQ(row.number, i + 1);
        // The date is compared with a result object, which is equal only if the call succeeded
        // with the same date. The index counts from 0 while row.number counts from 1.
        ASSERT_EQ(row.date, amortization::installment_date(terms.first_payment_date, terms.payment_day,
                                                           static_cast<std::uint32_t>(i)));
        ASSERT_EQ(row.opening_principal.amount_minor, balance);
        // Each row must repay something. A loan that would be cleared before its last month has to
        // be refused by amortization_schedule, not padded with empty rows.
        ASSERT_GE(row.principal.amount_minor, 1);
        ASSERT_EQ(row.remaining_principal.amount_minor, balance - row.principal.amount_minor);
        ASSERT_EQ(row.payment.amount_minor,
                  row.principal.amount_minor + row.interest.amount_minor + row.insurance.amount_minor);
        // The first row may carry interest for an irregular period, and the last one pays whatever
        // is left, so neither has to match the level payment. With one or two months, no row is
        // checked here.
        if (i > 0 && i + 1 < s.rows.size()) {
            ASSERT_EQ(row.payment.amount_minor, s.monthly_payment.amount_minor + row.insurance.amount_minor)
                << "row " << row.number;
        }
        balance = row.remaining_principal.amount_minor;
        repaid += row.principal.amount_minor;
        interest += row.interest.amount_minor;
        insurance += row.insurance.amount_minor;
        paid += row.payment.amount_minor;
    }
    EXPECT_EQ(balance, 0);
    EXPECT_EQ(repaid, terms.principal.amount_minor);
    // The sums are built from the rows, so a total that was computed separately and rounded
    // differently would show up here.
    EXPECT_EQ(s.total_interest, eur(interest));
    EXPECT_EQ(s.total_insurance, eur(insurance));
    EXPECT_EQ(s.total_cost, eur(interest + insurance));
    EXPECT_EQ(s.total_paid, eur(paid));
    EXPECT_EQ(s.last_payment_date, s.rows.back().date);
}

TEST(AmortizationSchedule, WorkedExampleOrdinaryWithoutInsurance) {
    const auto terms = three_months();
    const auto s = amortization_schedule(terms);
    // The streamed message is evaluated only when the assertion fails, so error() is not called on
    // a result that holds a value.
    ASSERT_TRUE(s) << s.error().message();
    EXPECT_EQ(s->monthly_payment, eur(33400));
    ASSERT_EQ(s->rows.size(), 3u);
    expect_row(s->rows[0], {1, "2025-01-31", 100000, 33300, 100, 0, 33400, 66700});
    // Interest is 66700 × 0.001 = 66.7, rounded to 67, leaving 33400 - 67 = 33333 for principal.
    // February has no 31st, so the date is clamped, and the next row returns to the 31st.
    expect_row(s->rows[1], {2, "2025-02-28", 66700, 33333, 67, 0, 33400, 33367});
    expect_row(s->rows[2], {3, "2025-03-31", 33367, 33367, 33, 0, 33400, 0});
    EXPECT_EQ(s->total_interest, eur(200));
    EXPECT_EQ(s->total_insurance, eur(0));
    EXPECT_EQ(s->total_cost, eur(200));
    EXPECT_EQ(s->total_paid, eur(100200));
    EXPECT_EQ(s->last_payment_date, date("2025-03-31"));
    expect_consistent(terms, *s);
}

TEST(AmortizationSchedule, WorkedExampleActualDaysAndOutstandingRateInsurance) {
    auto terms = three_months();
    // 15 days left in December plus 31 in January. The first interest becomes 100000 × 0.012 × 46
    // / 365 = 151.2, rounded to 151.
    terms.first_period = Actual365FirstPeriod{date("2024-12-16")};  // 46 days
    // A yearly rate in basis points, applied to each row's opening principal: 100000 × 36 / 120000
    // = 30, then 20 and 10 as the balance falls.
    terms.insurance = OutstandingRateInsurance{36};
    const auto s = amortization_schedule(terms);
    ASSERT_TRUE(s) << s.error().message();
    EXPECT_EQ(s->monthly_payment, eur(33400));
    // Principal is still 33400 - 100 = 33300, based on an ordinary month's interest and not on the
    // 151 charged. The irregular period thus changes the amount paid, 33300 + 151 + 30 = 33481,
    // but leaves the later balances as they were.
    expect_row(s->rows[0], {1, "2025-01-31", 100000, 33300, 151, 30, 33481, 66700});
    expect_row(s->rows[1], {2, "2025-02-28", 66700, 33333, 67, 20, 33420, 33367});
    expect_row(s->rows[2], {3, "2025-03-31", 33367, 33367, 33, 10, 33410, 0});
    EXPECT_EQ(s->total_interest, eur(251));
    EXPECT_EQ(s->total_insurance, eur(60));
    EXPECT_EQ(s->total_cost, eur(311));
    EXPECT_EQ(s->total_paid, eur(100311));
}

TEST(AmortizationSchedule, ExplicitFirstInterestChangesOnlyTheFirstInstallmentsCost) {
    auto terms = three_months();
    terms.first_period = ExplicitFirstPeriod{eur(0)};
    const auto s = amortization_schedule(terms);
    ASSERT_TRUE(s);
    // Zero is a valid explicit amount. The payment drops to 33300, below the level payment,
    // because principal does not grow to fill the gap left by the interest.
    expect_row(s->rows[0], {1, "2025-01-31", 100000, 33300, 0, 0, 33300, 66700});
    expect_row(s->rows[1], {2, "2025-02-28", 66700, 33333, 67, 0, 33400, 33367});
    EXPECT_EQ(s->total_interest, eur(100));
}

TEST(AmortizationSchedule, LevelPaymentIsTheSmallestThatClearsTheLoan) {
    EXPECT_EQ(amortization::level_payment(100000, 120, 3), 33400);
    EXPECT_EQ(amortization::level_payment(20000000, 350, 240), 115992);
    // 100 / 3 = 33.33 rounds down to 33, so three level payments give 99 and the last installment
    // has to take the missing unit.
    EXPECT_EQ(amortization::level_payment(100, 0, 3), 33);
    EXPECT_EQ(amortization::level_payment(5, 0, 3), 2);  // 1.67 rounds up
    // 1 / 12 rounds to 0. The function returns that as a value; it is amortization_schedule that
    // refuses such a loan with InsufficientPayment.
    EXPECT_EQ(amortization::level_payment(1, 0, 12), 0);
}

// Figures of the long loans come from a separate implementation of the same rules
// in arbitrary-precision integers; the level payments also agree with the
// textbook annuity (1215.26 and 1224.35) to the cent.
TEST(AmortizationSchedule, ThirtyYearLoanWithInitialRateInsurance) {
    const AmortizationTerms terms{.principal = eur(25000000),
                                  .annual_rate_bps = 415,
                                  .duration_months = 360,
                                  .first_payment_date = date("2025-02-05"),
                                  .payment_day = 5,
                                  .insurance = InitialRateInsurance{30}};
    const auto s = amortization_schedule(terms);
    ASSERT_TRUE(s) << s.error().message();
    EXPECT_EQ(s->monthly_payment, eur(121526));
    // Interest is 25000000 × 415 / 120000 = 86458.3, so principal is 121526 - 86458 = 35068.
    // Insurance is 30 basis points a year on the initial principal, 25000000 × 30 / 120000 = 6250.
    expect_row(s->rows[0], {1, "2025-02-05", 25000000, 35068, 86458, 6250, 127776, 24964932});
    expect_row(s->rows[1], {2, "2025-03-05", 24964932, 35189, 86337, 6250, 127776, 24929743});
    expect_row(s->rows[358], {359, "2054-12-05", 241663, 120690, 836, 6250, 127776, 120973});
    // Insurance has not fallen with the balance. The final payment is what remains plus its costs,
    // 120973 + 418 + 6250 = 127641, a little under the other rows.
    expect_row(s->rows[359], {360, "2055-01-05", 120973, 120973, 418, 6250, 127641, 0});
    EXPECT_EQ(s->total_interest, eur(18749225));
    EXPECT_EQ(s->total_insurance, eur(2250000));
    EXPECT_EQ(s->total_paid, eur(45999225));
    expect_consistent(terms, *s);
}

TEST(AmortizationSchedule, HundredYearLoanOnTheLastDayOfTheMonth) {
    const AmortizationTerms terms{.principal = eur(50000000),
                                  .annual_rate_bps = 275,
                                  .duration_months = 1200,
                                  .first_payment_date = date("2026-01-31"),
                                  .payment_day = 31,
                                  .insurance = OutstandingRateInsurance{25}};
    const auto s = amortization_schedule(terms);
    ASSERT_TRUE(s) << s.error().message();
    EXPECT_EQ(s->monthly_payment, eur(122435));
    expect_row(s->rows[0], {1, "2026-01-31", 50000000, 7852, 114583, 10417, 132852, 49992148});
    // Insurance follows the balance here: 49992148 × 25 / 120000 = 10415.03 gives 10415, against
    // 10416.67 rounded to 10417 in the row before.
    expect_row(s->rows[1], {2, "2026-02-28", 49992148, 7870, 114565, 10415, 132850, 49984278});
    expect_row(s->rows[1198], {1199, "2125-11-30", 244036, 121876, 559, 51, 122486, 122160});
    expect_row(s->rows[1199], {1200, "2125-12-31", 122160, 122160, 280, 25, 122465, 0});
    EXPECT_EQ(s->total_interest, eur(96922005));
    EXPECT_EQ(s->total_insurance, eur(8811098));
    EXPECT_EQ(s->total_paid, eur(155733103));
    EXPECT_EQ(s->last_payment_date, date("2125-12-31"));
    expect_consistent(terms, *s);
}

TEST(AmortizationSchedule, HighRateShortLoan) {
    const AmortizationTerms terms{.principal = eur(10000000),
                                  .annual_rate_bps = 99999,
                                  .duration_months = 12,
                                  .first_payment_date = date("2025-06-15"),
                                  .payment_day = 15};
    const auto s = amortization_schedule(terms);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->monthly_payment, eur(8339034));
    // At about 83% a month, rounding differences grow quickly from row to row. The last payment,
    // 4548694 + 3790540 = 8339234, ends up 200 above the level payment, which the consistency
    // check allows for the last row.
    expect_row(s->rows[11], {12, "2026-05-15", 4548694, 4548694, 3790540, 0, 8339234, 0});
    EXPECT_EQ(s->total_interest, eur(90068608));
    expect_consistent(terms, *s);
}

TEST(AmortizationSchedule, ZeroRateLastInstallmentTakesTheRemainder) {
    const struct {
        std::int64_t principal;
        std::uint16_t months;
        std::vector<std::int64_t> repaid;
    } cases[] = {
        {100, 3, {33, 33, 34}}, {5, 3, {2, 2, 1}}, {7, 1, {7}}, {1200, 1200, std::vector<std::int64_t>(1200, 1)}};
    // Rounding the level payment can leave the last row larger or smaller: 100 over 3 gives 33,
    // 33, 34, while 5 over 3 rounds 1.67 up to 2 and gives 2, 2, 1.
    for (const auto& c : cases) {
        const auto terms = zero_rate(c.principal, c.months);
        const auto s = amortization_schedule(terms);
        ASSERT_TRUE(s) << c.principal << "/" << c.months;
        std::vector<std::int64_t> repaid;
        for (const auto& row : s->rows) {
            repaid.push_back(row.principal.amount_minor);
            EXPECT_EQ(row.interest, eur(0));
        }
        EXPECT_EQ(repaid, c.repaid) << c.principal << "/" << c.months;
        EXPECT_EQ(s->total_cost, eur(0));
        expect_consistent(terms, *s);
    }
}

TEST(AmortizationSchedule, FixedAndScheduledInsurance) {
    auto terms = zero_rate(1234567, 7);
    terms.first_payment_date = date("2024-02-29");
    terms.payment_day = 29;
    terms.insurance = FixedInsurance{eur(1500)};
    // Not const, because the second half of the test assigns another schedule to it.
    auto s = amortization_schedule(terms);
    ASSERT_TRUE(s);
    // 1234567 / 7 = 176366.7 rounds up to 176367. Six of those repay 1058202, leaving 176365 for
    // the last row.
    EXPECT_EQ(s->monthly_payment, eur(176367));
    expect_row(s->rows[1], {2, "2024-03-29", 1058200, 176367, 0, 1500, 177867, 881833});
    expect_row(s->rows[6], {7, "2024-08-29", 176365, 176365, 0, 1500, 177865, 0});
    EXPECT_EQ(s->total_insurance, eur(10500));
    EXPECT_EQ(s->total_paid, eur(1245067));

    auto scheduled = three_months();
    // One amount per month, in row order, and zero is allowed. The third row pays 33400 + 7 =
    // 33407, and the total cost is 200 interest + 12 insurance.
    scheduled.insurance = ScheduleInsurance{{eur(5), eur(0), eur(7)}};
    s = amortization_schedule(scheduled);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->rows[0].insurance, eur(5));
    EXPECT_EQ(s->rows[1].insurance, eur(0));
    EXPECT_EQ(s->rows[2].payment, eur(33407));
    EXPECT_EQ(s->total_insurance, eur(12));
    EXPECT_EQ(s->total_cost, eur(212));
}

TEST(AmortizationSchedule, OneMonthRepaysEverything) {
    auto terms = three_months();
    terms.duration_months = 1;
    const auto s = amortization_schedule(terms);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->rows.size(), 1u);
    // The sole row is both first and last: it repays the whole principal and adds one month's
    // interest of 100.
    expect_row(s->rows[0], {1, "2025-01-31", 100000, 100000, 100, 0, 100100, 0});
}

TEST(AmortizationSchedule, InstallmentsFallOnThePaymentDayClamped) {
    const auto dates = [](std::string_view first, std::uint8_t day) {
        std::vector<std::string> out;
        for (std::uint32_t i = 0; i < 4; ++i)
            out.push_back(amortization::installment_date(date(first), day, i)->to_iso());
        return out;
    };
    // Each date is worked out from the first payment and the index, not from the date before it.
    // Otherwise the clamp to February 28 would stick and March would also fall on the 28th.
    EXPECT_EQ(dates("2025-01-31", 31),
              (std::vector<std::string>{"2025-01-31", "2025-02-28", "2025-03-31", "2025-04-30"}));
    EXPECT_EQ(dates("2024-01-31", 31),
              (std::vector<std::string>{"2024-01-31", "2024-02-29", "2024-03-31", "2024-04-30"}));
    EXPECT_EQ(dates("2024-11-30", 30),
              (std::vector<std::string>{"2024-11-30", "2024-12-30", "2025-01-30", "2025-02-28"}));
    // payment day 31 accepts the last day of February as the first payment
    auto terms = three_months();
    // The 28th is the clamped form of day 31 in this month, so it counts as being on the payment
    // day.
    terms.first_payment_date = date("2025-02-28");
    EXPECT_TRUE(amortization_schedule(terms));
}

struct ErrorCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything. They receive
    // a fresh copy of the three-month terms and may change it or replace it entirely.
    void (*change)(AmortizationTerms&);
    E error;
};

TEST(AmortizationSchedule, ValidatesInOrderAndReportsTheFirstRuleBroken) {
    const ErrorCase cases[] = {
        {"principal 0 before duration 0",
         [](auto& t) {
             // Where two terms are broken at once, the expected kind tells which check has to run
             // first.
             t.principal = eur(0);
             t.duration_months = 0;
         },
         E::InvalidPrincipal},
        {"negative principal", [](auto& t) { t.principal = eur(-100); }, E::InvalidPrincipal},
        {"duration 0", [](auto& t) { t.duration_months = 0; }, E::InvalidDuration},
        {"duration 1201 before negative rate",
         [](auto& t) {
             t.duration_months = 1201;
             t.annual_rate_bps = -1;
         },
         E::InvalidDuration},
        {"negative rate before payment day",
         [](auto& t) {
             t.annual_rate_bps = -1;
             t.payment_day = 0;
         },
         E::InvalidRate},
        {"payment day 0", [](auto& t) { t.payment_day = 0; }, E::InvalidDate},
        {"payment day 32", [](auto& t) { t.payment_day = 32; }, E::InvalidDate},
        {"first payment off the payment day", [](auto& t) { t.first_payment_date = date("2025-02-27"); },
         E::InvalidDate},
        {"first payment not the clamped day", [](auto& t) { t.payment_day = 30; }, E::InvalidDate},
        {"bad first date before bad insurance",
         [](auto& t) {
             // January has a 31st, so the 30th does not match payment day 31. The bad insurance
             // next to it must go unreported.
             t.first_payment_date = date("2025-01-30");
             t.insurance = FixedInsurance{eur(-1)};
         },
         E::InvalidDate},
        {"fixed insurance in another currency", [](auto& t) { t.insurance = FixedInsurance{usd(-1)}; },
         E::CurrencyMismatch},
        {"negative fixed insurance before first period",
         [](auto& t) {
             t.insurance = FixedInsurance{eur(-1)};
             t.first_period = ExplicitFirstPeriod{eur(-1)};
         },
         E::InvalidInsurance},
        {"schedule one amount short",
         [](auto& t) {
             t.insurance = ScheduleInsurance{{eur(1), eur(1)}};
         },
         E::InvalidInsurance},
        {"schedule one amount too many",
         [](auto& t) {
             t.insurance = ScheduleInsurance{{eur(1), eur(1), eur(1), eur(1)}};
         },
         E::InvalidInsurance},
        {"schedule currency before a later negative",
         [](auto& t) {
             // The amounts are checked one after another: the first passes, the second stops the
             // scan on its currency, and the negative third is not reached. The next case turns
             // this round.
             t.insurance = ScheduleInsurance{{eur(1), usd(1), eur(-1)}};
         },
         E::CurrencyMismatch},
        {"schedule negative before a later currency",
         [](auto& t) {
             t.insurance = ScheduleInsurance{{eur(-1), usd(1), eur(1)}};
         },
         E::InvalidInsurance},
        {"explicit interest in another currency", [](auto& t) { t.first_period = ExplicitFirstPeriod{usd(-1)}; },
         E::CurrencyMismatch},
        {"negative explicit interest", [](auto& t) { t.first_period = ExplicitFirstPeriod{eur(-1)}; }, E::InvalidRate},
        {"interest start on the first payment date",
         [](auto& t) { t.first_period = Actual365FirstPeriod{date("2025-01-31")}; }, E::InvalidDate},
        {"interest start after the first payment date",
         [](auto& t) { t.first_period = Actual365FirstPeriod{date("2025-02-01")}; }, E::InvalidDate},
        {"rate 0, loan cleared before its last month", [](auto& t) { t = zero_rate(2, 3); }, E::InsufficientPayment},
        {"rate 0, level payment 0", [](auto& t) { t = zero_rate(1, 12); }, E::InsufficientPayment},
        {"installment beyond the calendar",
         [](auto& t) {
             // The first installment falls on the last day the calendar can hold, which is valid,
             // so it is the second one that has no date.
             t.first_payment_date = CalendarDate::from_ymd(CalendarDate::max_year, 12, 31).value();
             t.duration_months = 2;
         },
         E::InvalidDate},
        {"level payment beyond 64 bits",
         [](auto& t) {
             // With a single month the level payment is the principal plus its interest, and
             // i64max leaves no room for the interest.
             t.principal = eur(i64max);
             t.duration_months = 1;
         },
         E::Overflow},
        {"first month's interest beyond 64 bits",
         [](auto& t) {
             // 200000 / 120000 is about 1.67, so one month's interest is roughly 1.67 × i64max.
             t.principal = eur(200000);
             t.annual_rate_bps = i64max;
         },
         E::Overflow},
        {"prorated first interest beyond 64 bits",
         [](auto& t) {
             // An ordinary month's interest is i64max / 1200 and fits. A year's is i64max / 100,
             // so counting from the start of the calendar, more than 2000 years back, goes far
             // beyond the range.
             t.principal = eur(100);
             t.annual_rate_bps = i64max;
             t.duration_months = 1;
             t.first_period = Actual365FirstPeriod{CalendarDate::from_ymd(CalendarDate::min_year, 1, 1).value()};
         },
         E::Overflow},
        {"rate insurance beyond 64 bits",
         [](auto& t) {
             // At rate 0 the level payment is about a third of the principal and fits, which
             // leaves the insurance product as the amount that overflows.
             t.principal = eur(i64max / 2);
             t.annual_rate_bps = 0;
             t.insurance = InitialRateInsurance{std::numeric_limits<std::uint32_t>::max()};
         },
         E::Overflow},
        {"row payment beyond 64 bits", [](auto& t) { t.insurance = FixedInsurance{eur(i64max)}; }, E::Overflow},
        {"total insurance beyond 64 bits", [](auto& t) { t.insurance = FixedInsurance{eur(i64max / 2)}; }, E::Overflow},
    };
    // The last two cases overflow at different points: i64max plus the installment fails within a
    // single row, whereas i64max / 2 fits in a row but not when summed over three.
    for (const auto& c : cases) {
        auto terms = three_months();
        c.change(terms);
        const auto s = amortization_schedule(terms);
        ASSERT_FALSE(s) << c.what;
        EXPECT_EQ(s.error().kind(), c.error) << c.what << ": " << s.error().message();
    }
}

TEST(AmortizationSchedule, StepsRefuseWhatTheyCannotCompute) {
    // These functions report bad arguments themselves, so calling them without the validation done
    // by amortization_schedule still gives an error value.
    EXPECT_EQ(amortization::level_payment(100, 0, 0).error().kind(), E::InvalidDuration);
    EXPECT_EQ(amortization::level_payment(0, 120, 3).error().kind(), E::InvalidPrincipal);
    EXPECT_EQ(amortization::installment_date(date("2025-01-31"), 0, 0).error().kind(), E::InvalidDate);
    auto terms = three_months();
    terms.insurance = ScheduleInsurance{{eur(1)}};
    EXPECT_EQ(amortization::period_insurance(terms, 100, 1).error().kind(), E::InvalidInsurance);
}

TEST(AmortizationSchedule, StoredKindWords) {
    // The words are compared literally, so changing one breaks this test. They depend on the
    // alternative alone: an empty schedule still gets its word, although a loan using it would be
    // refused.
    EXPECT_EQ(first_period_kind(OrdinaryFirstPeriod{}), "ordinary");
    EXPECT_EQ(first_period_kind(Actual365FirstPeriod{date("2025-01-01")}), "actual_365");
    EXPECT_EQ(first_period_kind(ExplicitFirstPeriod{eur(0)}), "explicit");
    EXPECT_EQ(insurance_kind(NoInsurance{}), "none");
    EXPECT_EQ(insurance_kind(FixedInsurance{eur(0)}), "fixed");
    EXPECT_EQ(insurance_kind(InitialRateInsurance{1}), "initial_rate");
    EXPECT_EQ(insurance_kind(OutstandingRateInsurance{1}), "outstanding_rate");
    EXPECT_EQ(insurance_kind(ScheduleInsurance{}), "schedule");
}

}  // namespace
