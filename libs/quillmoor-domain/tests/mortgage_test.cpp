/*
 * Tests the rules a mortgage contract has to meet, how one payment is split, and how installment
 * dates are found. MortgageDetails is built through DetailsArgs, whose defaults are valid, so a
 * case states just what it changes. Tables pair such changes or inputs with the expected error
 * kind or date, and loops name the case when a check fails. Two date functions are covered that
 * treat short months differently: one clamps to the last day, the other goes back to the month
 * before.
 */
#include "quillmoor/domain/mortgage.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace quillmoor::domain;

namespace {

using K = DomainError::Kind;

// Fills all bytes with n, so equal numbers give equal identifiers and different numbers give
// different ones. A test can then tell which identifier came back, such as id(30) for the account.
EntityId id(std::uint8_t n) {
    EntityId::Bytes b{};
    b.fill(n);
    return EntityId::from_bytes(b);
}
Currency cur(std::string_view code) { return Currency::parse(code).value(); }
Money eur(std::int64_t minor) { return Money{cur("EUR"), minor}; }
Money usd(std::int64_t minor) { return Money{cur("USD"), minor}; }
CalendarDate date(std::string_view iso) { return CalendarDate::parse_iso(iso).value(); }

// The liability is in EUR, which is why amounts in USD count as a mismatch in the cases below.
Liability liability(LiabilityKind kind) {
    return Liability::create(id(10), id(99), "Prêt immobilier", kind, cur("EUR"), std::nullopt, std::nullopt, false,
                             {id(1)}, id(20))
        .value();
}

// Valid details; each case changes what it tests.
struct DetailsArgs {
    LiabilityKind kind = LiabilityKind::Mortgage;
    Money original = eur(20000000);
    Money outstanding = eur(15000000);
    CalendarDate start = date("2025-03-31");
    std::uint16_t duration = 240;
    // The level payment for 20000000 at 350 basis points over 240 months, matching the
    // neighbouring defaults.
    Money payment = eur(115992);
    std::uint8_t day = 5;
    std::optional<std::uint32_t> rate = 350;
    std::optional<std::string> lender = "Banque du Nord";

    std::expected<MortgageDetails, DomainError> build() const {
        // The view points into the lender member, so it stays valid for the whole call to create.
        // An absent lender stays an empty optional and is not turned into an empty string.
        std::optional<std::string_view> lender_view;
        if (lender) lender_view = *lender;
        return MortgageDetails::create(liability(kind), original, outstanding, start, duration, payment, day, id(30),
                                       rate, lender_view, id(40));
    }
};

TEST(MortgageDetails, KeepsTheContractOfAMortgage) {
    DetailsArgs args;
    // Leading spaces and the trailing tab are trimmed, while the spaces between the words are
    // kept.
    args.lender = "  Banque du Nord\t";
    const auto details = args.build();
    ASSERT_TRUE(details) << details.error().debug();
    EXPECT_EQ(details->liability_id(), id(10));
    EXPECT_EQ(details->lender(), "Banque du Nord");
    EXPECT_EQ(details->annual_interest_rate_bps(), 350u);
    EXPECT_EQ(details->payment_account_id(), id(30));
    EXPECT_EQ(details->recurring_rule_id(), id(40));
    EXPECT_EQ(details->end_date(), date("2045-03-31"));
}

TEST(MortgageDetails, ChecksInOrderAndReportsTheFirstRuleBroken) {
    // 61 characters of two bytes make 122 bytes, over the limit of 120. The case fails only if the
    // length is counted in bytes and not in characters.
    const std::string two_byte_61 = [] {
        std::string s;
        for (int i = 0; i < 61; ++i) s += "\xC3\xA9";
        return s;
    }();
    const struct {
        const char* what;
        // A std::function and not a function pointer, because the last case captures the string
        // built above.
        std::function<void(DetailsArgs&)> change;
        // Empty means that the details must be accepted, so both sides of a limit can stand in the
        // same table.
        std::optional<K> error;
    } cases[] = {
        {"car loan, everything else broken too",
         [](auto& a) {
             // The currency and the payment day are wrong as well, so the expected kind shows that
             // the liability's kind is checked first.
             a.kind = LiabilityKind::CarLoan;
             a.original = usd(-1);
             a.day = 0;
         },
         K::MortgageDetailsForNonMortgage},
        {"original in another currency", [](auto& a) { a.original = usd(20000000); }, K::MortgageCurrencyMismatch},
        {"outstanding in another currency", [](auto& a) { a.outstanding = usd(1); }, K::MortgageCurrencyMismatch},
        {"payment currency before negative original",
         [](auto& a) {
             // Both amounts are wrong. The mismatch must win even though the negative original is
             // the earlier argument, so currencies are checked before signs.
             a.payment = usd(1);
             a.original = eur(-1);
         },
         K::MortgageCurrencyMismatch},
        {"negative original", [](auto& a) { a.original = eur(-1); }, K::InvalidMortgageDetails},
        {"negative outstanding", [](auto& a) { a.outstanding = eur(-1); }, K::InvalidMortgageDetails},
        {"outstanding equals original", [](auto& a) { a.outstanding = a.original; }, std::nullopt},
        {"outstanding above original", [](auto& a) { a.outstanding = eur(20000001); }, K::InvalidMortgageDetails},
        {"zero principal, zero outstanding",
         [](auto& a) {
             // Outstanding may not exceed original, and 0 against 0 keeps to that. The payment, in
             // contrast, must be at least 1.
             a.original = eur(0);
             a.outstanding = eur(0);
         },
         std::nullopt},
        {"payment 0", [](auto& a) { a.payment = eur(0); }, K::InvalidMortgageDetails},
        {"payment 1", [](auto& a) { a.payment = eur(1); }, std::nullopt},
        {"payment day 0", [](auto& a) { a.day = 0; }, K::InvalidMortgageDetails},
        {"payment day 31", [](auto& a) { a.day = 31; }, std::nullopt},
        {"payment day 32", [](auto& a) { a.day = 32; }, K::InvalidMortgageDetails},
        {"duration 0", [](auto& a) { a.duration = 0; }, K::InvalidMortgageDetails},
        {"duration 1200", [](auto& a) { a.duration = 1200; }, std::nullopt},
        {"duration 1201", [](auto& a) { a.duration = 1201; }, K::InvalidMortgageDetails},
        {"no rate", [](auto& a) { a.rate.reset(); }, std::nullopt},
        {"rate 0", [](auto& a) { a.rate = 0; }, std::nullopt},
        {"rate 100000", [](auto& a) { a.rate = 100000; }, std::nullopt},
        {"rate 100001", [](auto& a) { a.rate = 100001; }, K::InvalidMortgageDetails},
        {"lender of 120 bytes", [](auto& a) { a.lender = std::string(120, 'b'); }, std::nullopt},
        {"lender of 121 bytes", [](auto& a) { a.lender = std::string(121, 'b'); }, K::InvalidMortgageDetails},
        {"lender of 121 bytes before trimming", [](auto& a) { a.lender = " " + std::string(120, 'b'); }, std::nullopt},
        {"lender of 61 two-byte characters", [&](auto& a) { a.lender = two_byte_61; }, K::InvalidMortgageDetails},
    };
    for (const auto& c : cases) {
        DetailsArgs args;
        c.change(args);
        const auto details = args.build();
        if (c.error) {
            ASSERT_FALSE(details) << c.what;
            EXPECT_EQ(details.error().kind(), *c.error) << c.what << ": " << details.error().debug();
        } else {
            // error() is evaluated only when the check fails, that is, when there is an error to
            // print.
            EXPECT_TRUE(details) << c.what << ": " << details.error().debug();
        }
    }
}

TEST(MortgageDetails, BlankLenderMeansNoLender) {
    // Blank, empty and absent lenders must end up the same, so readers of the details need to test
    // for just one form of "no lender".
    for (std::optional<std::string> lender :
         {std::optional<std::string>{"   "}, std::optional<std::string>{""}, std::optional<std::string>{}}) {
        DetailsArgs args;
        args.lender = lender;
        const auto details = args.build();
        ASSERT_TRUE(details);
        EXPECT_FALSE(details->lender());
    }
}

TEST(MortgageDetails, EndDateClampsTheDayAndFailsOutsideTheCalendar) {
    DetailsArgs args;
    // One month after January 31 is February 28, or the 29th in the leap year 2024 below.
    args.start = date("2025-01-31");
    args.duration = 1;
    EXPECT_EQ(args.build()->end_date(), date("2025-02-28"));
    args.start = date("2024-01-31");
    EXPECT_EQ(args.build()->end_date(), date("2024-02-29"));
    // One month on lies beyond the last year. The details can still be built, and the failure
    // appears when end_date() is asked for.
    args.start = CalendarDate::from_ymd(CalendarDate::max_year, 12, 1).value();
    EXPECT_FALSE(args.build()->end_date());
}

TEST(MortgagePaymentBreakdown, SplitsAPaymentAndComputesTheClosingPrincipal) {
    // The arguments are total, opening principal, interest, principal, insurance. The parts must
    // add up to the total, 150 + 800 + 50 = 1000, and the closing principal is 10000 - 800 = 9200.
    const auto b = MortgagePaymentBreakdown::create(eur(1000), eur(10000), eur(150), eur(800), eur(50));
    ASSERT_TRUE(b) << b.error().debug();
    EXPECT_EQ(b->principal(), eur(800));
    EXPECT_EQ(b->interest(), eur(150));
    EXPECT_EQ(b->insurance(), eur(50));
    EXPECT_EQ(b->closing_principal(), eur(9200));

    // A payment of interest only repays no principal; the domain accepts it.
    EXPECT_EQ(MortgagePaymentBreakdown::create(eur(150), eur(10000), eur(150), eur(0), eur(0))->closing_principal(),
              eur(10000));
    // Repaying exactly what is owed closes the loan.
    EXPECT_EQ(MortgagePaymentBreakdown::create(eur(800), eur(800), eur(0), eur(800), eur(0))->closing_principal(),
              eur(0));
}

TEST(MortgagePaymentBreakdown, RefusesInconsistentSplits) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    const struct {
        const char* what;
        // Same order as the parameters of create. The cases with negative interest or insurance
        // still add up, for instance -1 + 951 + 50 = 1000, so it is the sign that gets them
        // refused and not the sum.
        Money total, opening, interest, principal, insurance;
        // A foreign currency is reported here as an invalid breakdown, unlike in MortgageDetails.
        // Overflow keeps its own kind: max + 1 cannot be formed, so there is no sum to compare
        // with the total.
        K error;
    } cases[] = {
        {"parts do not add up", eur(1001), eur(10000), eur(150), eur(800), eur(50), K::InvalidMortgagePaymentBreakdown},
        {"zero total", eur(0), eur(10000), eur(0), eur(0), eur(0), K::InvalidMortgagePaymentBreakdown},
        {"negative interest", eur(1000), eur(10000), eur(-1), eur(951), eur(50), K::InvalidMortgagePaymentBreakdown},
        {"negative insurance", eur(1000), eur(10000), eur(151), eur(850), eur(-1), K::InvalidMortgagePaymentBreakdown},
        {"negative opening", eur(1000), eur(-1), eur(1000), eur(0), eur(0), K::InvalidMortgagePaymentBreakdown},
        {"principal above opening", eur(1000), eur(799), eur(150), eur(800), eur(50),
         K::InvalidMortgagePaymentBreakdown},
        {"part in another currency", eur(1000), eur(10000), usd(150), eur(800), eur(50),
         K::InvalidMortgagePaymentBreakdown},
        {"opening in another currency", eur(1000), usd(10000), eur(150), eur(800), eur(50),
         K::InvalidMortgagePaymentBreakdown},
        {"sum overflows", eur(max), eur(max), eur(max), eur(1), eur(0), K::MoneyOverflow},
    };
    for (const auto& c : cases) {
        const auto b = MortgagePaymentBreakdown::create(c.total, c.opening, c.interest, c.principal, c.insurance);
        ASSERT_FALSE(b) << c.what;
        EXPECT_EQ(b.error().kind(), c.error) << c.what;
    }
}

}  // namespace

namespace {

struct InstallmentDateCase {
    const char* name;
    const char* date;
    std::uint8_t payment_day;
    const char* expected;  // "" when the routine must refuse
};

// Turns a result into text so that dates and refusals fit in one table column. A refusal must also
// carry exactly this error, or the check here fails even though the returned text matches.
std::string outcome(const std::expected<CalendarDate, DomainError>& result) {
    if (result) return result->to_iso();
    EXPECT_EQ(result.error(), DomainError{K::InvalidMortgageDetails});
    return "";
}

}  // namespace

TEST(InstallmentDates, NextInstallmentDateClampsAndMovesOnWhenTheDayHasPassed) {
    // The payment day is first clamped to the given month, and that date is used if it has not
    // passed; the same day still counts. From 2024-01-31 with day 30, the 30th has passed, so the
    // next month is taken and clamped to February 29.
    const std::vector<InstallmentDateCase> cases{
        {"same_day", "2024-01-31", 31, "2024-01-31"},
        {"clamped_in_february", "2024-02-01", 31, "2024-02-29"},
        {"passed_goes_to_next_month", "2024-01-20", 15, "2024-02-15"},
        {"passed_and_clamped", "2024-01-31", 30, "2024-02-29"},
        {"later_this_month", "2024-01-10", 25, "2024-01-25"},
        {"over_the_new_year", "2024-12-20", 5, "2025-01-05"},
        {"payment_day_zero", "2024-01-10", 0, ""},
        {"past_the_calendar", "9999-12-20", 5, ""},
        {"last_day_of_the_calendar", "9999-12-20", 31, "9999-12-31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected text is compared by content, since the left side is a std::string.
        EXPECT_EQ(outcome(next_installment_date(date(c.date), c.payment_day)), c.expected);
    }
}

TEST(InstallmentDates, InstallmentDateInMonthKeepsTheExactDayGoingBackForShortMonths) {
    // The day within the given date has no influence: April 20 and April 2 both give April 15 for
    // payment day 15. If the month lacks the payment day, one step back is enough, because the
    // month before a short one has 31 days. January is never short, so that step does not leave
    // the year.
    const std::vector<InstallmentDateCase> cases{
        {"february_gives_january", "2023-02-10", 30, "2023-01-30"},
        {"thirty_day_month_gives_the_month_before", "2024-04-02", 31, "2024-03-31"},
        {"before_the_given_day", "2024-04-20", 15, "2024-04-15"},
        {"after_the_given_day", "2024-04-02", 15, "2024-04-15"},
        {"leap_february_keeps_the_29th", "2024-02-10", 29, "2024-02-29"},
        {"common_february_gives_january", "2023-02-10", 29, "2023-01-29"},
        {"march_31_exists", "2024-03-01", 31, "2024-03-31"},
        {"payment_day_zero", "2024-01-10", 0, ""},
        {"payment_day_32", "2024-01-10", 32, ""},
        {"first_month_of_the_calendar", "0001-02-10", 30, "0001-01-30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcome(installment_date_in_month(date(c.date), c.payment_day)), c.expected);
    }
}
