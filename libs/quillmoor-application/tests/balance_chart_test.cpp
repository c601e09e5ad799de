/*
 * Checks the balance chart: which currencies it offers, on which days it has points, what balance
 * each point shows and which requests it refuses. The tests write accounts and entries straight
 * into the data file and then load the chart with a fixed today, so each expected amount can be
 * added up by hand. Every chart test starts from the openings booked in SetUp, and its own
 * transactions need other numbers than those. The choice of currencies is tested apart, on
 * accounts built in memory.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "ledger_balance_fixture.hpp"
#include "quillmoor/application/balance_chart.hpp"
#include "quillmoor/storage/account_repository.hpp"

namespace quillmoor::application {
namespace {

using domain::CalendarDate;
using storage::testing::date;
using storage::testing::kHome;
using storage::testing::kMain;
using storage::testing::kSavings;
using testing::id;
using testing::q;

// A number from which the fixture's helpers derive the account's id. Every account in a test needs
// its own, which is why the card below takes 14.
constexpr int kDollars = 13;

// Turns a result into text, so that a failed comparison prints the name of the error, or "ok"
// where a refusal was expected.
std::string kind_of(const Result<balance_chart::BalanceChart>& result) {
    if (result) return "ok";
    return std::string{ApplicationError::name(result.error().kind())};
}

// One account is created for each code, in this order, so a repeated code stands for two accounts
// in the same currency.
struct ChoicesCase {
    std::vector<std::string> codes;
    std::string main_currency;
    std::vector<std::string> expected;
};

TEST(BalanceChartChoicesTest, DistinctCodesInByteOrderWithTheMainCurrencyFirst) {
    // The main currency moves to the front only if an account uses it. With GBP, which none has,
    // the list stays CHF, EUR, USD and GBP isn't added.
    const std::vector<ChoicesCase> cases{
        {{"USD", "EUR", "CHF", "EUR"}, "EUR", {"EUR", "CHF", "USD"}},
        {{"USD", "EUR", "CHF"}, "GBP", {"CHF", "EUR", "USD"}},
        {{"USD", "EUR", "CHF"}, "USD", {"USD", "CHF", "EUR"}},
        {{"EUR"}, "EUR", {"EUR"}},
        {{}, "EUR", {}},
    };
    for (const auto& c : cases) {
        std::vector<domain::Account> accounts;
        for (std::size_t i = 0; i < c.codes.size(); ++i) {
            // The ids are random, since only the currencies matter here. One owner is given
            // because an account without owners is refused.
            auto account = domain::Account::create(
                domain::EntityId::generate(), domain::EntityId::generate(), "Account " + std::to_string(i),
                domain::AccountType::Checking, *domain::Currency::parse(c.codes[i]), {domain::EntityId::generate()});
            ASSERT_TRUE(account);
            accounts.push_back(*account);
        }
        EXPECT_EQ(balance_chart::currency_choices(accounts, c.main_currency), c.expected) << c.main_currency;
    }
}

// Main (EUR) opened with 1,000.00 on 10 January 2024; Savings (EUR) has no opening;
// Dollars (USD) opened with 50.00 on 5 February.
class BalanceChartTest : public testing::LedgerBalanceTest {
protected:
    void SetUp() override {
        LedgerBalanceTest::SetUp();
        add_account(kDollars, "Dollars", "checking", "USD");
        // An opening is booked as an entry of its own kind. Numbers 100 and 101 are taken by these
        // two, so the tests count from 102.
        entry(100, "2024-01-10", 100000, kMain, "EUR", "account_opening");
        entry(101, "2024-02-05", 5000, kDollars, "USD", "account_opening");
    }

    // Loads the chart as of 15 March 2024 unless told otherwise. The period is an index into the
    // choices of the statistics page; 0 to 6 lie within it.
    Result<balance_chart::BalanceChart> chart(std::optional<std::string> requested, int period,
                                              std::string_view today = "2024-03-15",
                                              std::string_view main_currency = "EUR") {
        return balance_chart::load(*database, main_currency, requested, period, date(today));
    }

    // Writes -1 for a point without a balance, so no test may expect a real balance of -0.01. The
    // series must be present, as it is dereferenced unchecked; a chart without accounts has none.
    static std::vector<std::int64_t> balances(const balance_chart::BalanceChart& chart) {
        std::vector<std::int64_t> out;
        for (const auto& point : chart.series->points) out.push_back(point.balance ? point.balance->amount_minor : -1);
        return out;
    }
    static std::vector<CalendarDate> dates(const balance_chart::BalanceChart& chart) {
        std::vector<CalendarDate> out;
        for (const auto& point : chart.series->points) out.push_back(point.date);
        return out;
    }
};

TEST_F(BalanceChartTest, MonthEndBalancesOfEveryAccountOfTheCurrency) {
    standard(102, "2024-01-20", -2500);
    standard(103, "2024-02-10", 4000, {}, "posted", kSavings);
    standard(104, "2024-03-15", -500);
    standard(105, "2024-03-16", -99999);               // after today's point
    standard(106, "2024-02-11", -700, {}, "planned");  // not posted
    entry(107, "2024-03-01", -1000, kDollars, "USD");
    add_other_household_transaction(108, "2024-02-01");

    // In January 100000 - 2500 = 97500, in February + 4000 from Savings = 101500, in March - 500 =
    // 101000. The last point is today, not 31 March, and so leaves out the entry of the 16th.
    auto loaded = chart(std::nullopt, 0);
    ASSERT_TRUE(loaded) << loaded.error().debug();
    EXPECT_EQ(loaded->currencies, (std::vector<std::string>{"EUR", "USD"}));
    EXPECT_EQ(loaded->currency, "EUR");
    EXPECT_EQ(dates(*loaded), (std::vector<CalendarDate>{date("2024-01-31"), date("2024-02-29"), date("2024-03-15")}));
    // Savings has no opening and counts from zero, so it hides no point; yet it and Main
    // start within the period, so its history is partial.
    EXPECT_EQ(balances(*loaded), (std::vector<std::int64_t>{97500, 101500, 101000}));
    EXPECT_TRUE(loaded->series->partial_history);
    // The accounts drawn, by name, so that those starting within the period can be named.
    EXPECT_EQ(loaded->account_ids, (std::vector<domain::EntityId>{id(kMain), id(kSavings)}));
    EXPECT_EQ(loaded->account_names, (std::vector<std::string>{"Main", "Savings"}));
    ASSERT_EQ(loaded->series->opened.size(), 2u);
    EXPECT_EQ(loaded->series->opened[0].account, id(kMain));
}

// Dollars opens on 5 February, so 31 January is unknown rather than zero. After that come 5000 and
// 5000 - 1000 = 4000.
TEST_F(BalanceChartTest, APointBeforeALaterOpeningHasNoBalance) {
    entry(102, "2024-03-01", -1000, kDollars, "USD");
    auto dollars = chart(std::string{"USD"}, 0);
    ASSERT_TRUE(dollars) << dollars.error().debug();
    EXPECT_EQ(dollars->currency, "USD");
    EXPECT_EQ(balances(*dollars), (std::vector<std::int64_t>{-1, 5000, 4000}));
    EXPECT_TRUE(dollars->series->partial_history);
}

// An account added later holds nothing before it existed: the currency's history
// starts with its earliest account, whichever account that is.
TEST_F(BalanceChartTest, TheHistoryStartsWithTheCurrencysEarliestAccount) {
    constexpr int kCard = 14;
    add_account(kCard, "Card", "credit_card", "EUR");
    struct Case {
        const char* name;
        std::vector<std::tuple<int, const char*, std::int64_t, int, const char*>> entries;
        int period;
        std::vector<std::int64_t> expected;
        bool partial;
    };
    // Today's point adds the card to Main: 100000 + 20000 = 120000, or 100000 - 3000 = 97000.
    // Period 6 covers 2023, before Main's opening: ten months are unknown, and from November on
    // the 4000 of the earlier account stand alone, without Main hiding them.
    const std::vector<Case> cases{
        // Over the period the card starts within, its history is partial, though Main
        // makes every point known.
        {"a card opened today",
         {{102, "2024-03-15", 20000, kCard, "account_opening"}},
         0,
         {100000, 100000, 120000},
         true},
        {"a card whose first entry is today",
         {{102, "2024-03-15", -3000, kCard, "standard"}},
         0,
         {100000, 100000, 97000},
         true},
        {"a card opened before main",
         {{102, "2023-11-05", 4000, kCard, "account_opening"}},
         6,
         {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 4000, 4000},
         true},
        {"savings without opening, its first entry before main's opening",
         {{102, "2023-11-05", 4000, kSavings, "standard"}},
         6,
         {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 4000, 4000},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses transaction 102, with or without an opening. It is deleted at the end of
        // the round, or the next case would collide with its id and count its amount.
        for (const auto& [n, day, amount, account, kind] : c.entries) entry(n, day, amount, account, "EUR", kind);
        auto loaded = chart(std::string{"EUR"}, c.period);
        ASSERT_TRUE(loaded) << loaded.error().debug();
        EXPECT_EQ(balances(*loaded), c.expected);
        EXPECT_EQ(loaded->series->partial_history, c.partial);
        // clang-format off
        arrange("DELETE FROM transaction_entries WHERE transaction_id = " + q(102) + ";"
                "DELETE FROM transactions WHERE id = " + q(102) + ";");
        // clang-format on
    }
}

TEST_F(BalanceChartTest, ARequestedCurrencyNoAccountUsesFallsBackToTheFirstChoice) {
    // A currency that no account has and no request at all lead to the same chart. The main
    // currency is USD here, so the first choice differs from the default EUR and the fallback can
    // be seen.
    for (const std::optional<std::string>& requested :
         {std::optional<std::string>{"CHF"}, std::optional<std::string>{}}) {
        auto loaded = chart(requested, 2, "2024-03-15", "USD");
        ASSERT_TRUE(loaded) << loaded.error().debug();
        EXPECT_EQ(loaded->currencies, (std::vector<std::string>{"USD", "EUR"}));
        EXPECT_EQ(loaded->currency, "USD");
        EXPECT_EQ(loaded->series->points.size(), 12u);
    }
}

TEST_F(BalanceChartTest, PeriodsOfTheStatisticsPage) {
    standard(102, "2023-12-31", -100);
    standard(103, "2022-06-30", -100);
    // The ends are the first days expected, not necessarily all of them: the loop compares as many
    // as are listed, after checking that the series has at least that many. Lengths are checked
    // separately below.
    struct Case {
        int period;
        std::string_view today;
        std::vector<std::string_view> ends;
    };
    const std::vector<Case> cases{
        {0, "2024-03-15", {"2024-01-31", "2024-02-29", "2024-03-15"}},
        {5, "2024-03-15", {"2024-01-31", "2024-02-29", "2024-03-15"}},
        {4, "2024-05-15", {"2019-06-30", "2019-09-30"}},  // the first two of 21 quarter ends
        {6, "2024-03-15", {"2023-01-31", "2023-02-28"}},  // the first two of twelve month ends
    };
    for (const auto& c : cases) {
        auto loaded = chart(std::nullopt, c.period, c.today);
        ASSERT_TRUE(loaded) << c.period << ": " << loaded.error().debug();
        const auto got = dates(*loaded);
        ASSERT_GE(got.size(), c.ends.size()) << c.period;
        for (std::size_t i = 0; i < c.ends.size(); ++i) EXPECT_EQ(got[i], date(c.ends[i])) << c.period;
    }
    auto five_years = chart(std::nullopt, 4, "2024-05-15");
    ASSERT_TRUE(five_years);
    // From 30 June 2019 to 31 March 2024 there are 20 quarter ends, and today, 15 May 2024, is the
    // last point.
    EXPECT_EQ(five_years->series->points.size(), 21u);
    EXPECT_EQ(five_years->series->points.back().date, date("2024-05-15"));
    auto previous_year = chart(std::nullopt, 6);
    ASSERT_TRUE(previous_year);
    EXPECT_EQ(previous_year->series->points.size(), 12u);
    // Before Main's opening its points are unknown; the December entry counts on 31 December.
    EXPECT_EQ(previous_year->series->points.back().date, date("2023-12-31"));
    EXPECT_EQ(previous_year->series->points.back().balance, std::nullopt);
}

TEST_F(BalanceChartTest, RefusalsAndAHouseholdWithoutAccount) {
    // The first values outside the valid range on either side; both are refused, not moved to the
    // nearest period.
    EXPECT_EQ(kind_of(chart(std::nullopt, 7)), "DashboardDateRangeOutOfBounds");
    EXPECT_EQ(kind_of(chart(std::nullopt, -1)), "DashboardDateRangeOutOfBounds");

    // Rows that refer to others go first: entries before transactions, owners before accounts.
    arrange(
        "DELETE FROM transaction_entries; DELETE FROM transactions; DELETE FROM account_owners;"
        "DELETE FROM accounts;");
    auto empty = chart(std::string{"EUR"}, 2);
    ASSERT_TRUE(empty) << empty.error().debug();
    EXPECT_TRUE(empty->currencies.empty());
    // The requested EUR isn't echoed back. With no account there is no currency to choose and no
    // series, yet the load succeeds.
    EXPECT_EQ(empty->currency, std::nullopt);
    EXPECT_EQ(empty->series, std::nullopt);

    // Foreign keys are switched off for these deletes only, so that rows still pointing to a
    // household can't stop them. Unlike a household without accounts, a file without a household
    // is an error.
    arrange("PRAGMA foreign_keys = OFF; DELETE FROM persons; DELETE FROM households; PRAGMA foreign_keys = ON;");
    EXPECT_EQ(kind_of(chart(std::nullopt, 2)), "HouseholdNotFound");
}

}  // namespace
}  // namespace quillmoor::application
