/*
 * Checks BalanceQuery against a database that the tests fill through the ledger fixture's helpers.
 * Each test writes entries first, then asks for an account or for its total up to a day, and
 * compares the amount or the error. The cases cover which entries count, which accounts may be
 * asked about, totals near the 64-bit limit and entries with a foreign or unreadable currency
 * code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ledger_balance_fixture.hpp"
#include "quillmoor/application/balance_query.hpp"

namespace quillmoor::application::testing {
namespace {

using domain::DomainError;
using storage::testing::date;
using storage::testing::kForeign;
using storage::testing::kMain;
using storage::testing::kSavings;
using Kind = ApplicationError::Kind;

class BalanceQueryTest : public LedgerBalanceTest {
protected:
    Result<domain::Money> until(std::string_view day, int account = kMain) {
        return BalanceQuery{*database}.entry_amounts_until(id(account), date(day));
    }
};

TEST_F(BalanceQueryTest, CountsPostedEntriesUpToAndIncludingTheDate) {
    standard(100, "2024-01-31", 100000);
    transfer(101, "2024-02-15", -25000);  // Main -> Savings
    standard(102, "2024-02-29", -1234);
    standard(103, "2024-03-01", -1);
    standard(104, "2024-02-10", -5000, {}, "planned");
    cancelled_occurrence(105, "2024-02-20", -80000);
    cancelled_mortgage_payment(106, "2024-02-05");
    standard(107, "2024-02-01", 777, {}, "posted", kSavings);

    // Main holds 100000, then 75000 after the transfer, 73766 on 29 February and 73765 from 1
    // March on. Savings receives 25000 by that transfer and has its own 777, so 25777. The planned
    // entry and the two cancelled ones must not move any of these totals.
    const struct {
        const char* day;
        int account;
        std::int64_t expected;
    } cases[] = {
        {"2024-01-30", kMain, 0},  // before the first entry
        {"2024-01-31", kMain, 100000}, {"2024-02-28", kMain, 75000}, {"2024-02-29", kMain, 73766},
        {"2024-03-01", kMain, 73765},  {"9999-12-31", kMain, 73765}, {"2024-02-15", kSavings, 25777},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        auto balance = until(c.day, c.account);
        ASSERT_TRUE(balance) << balance.error().debug();
        EXPECT_EQ(*balance, eur(c.expected));
    }
}

TEST_F(BalanceQueryTest, RefusesAccountsOutsideTheCurrentHousehold) {
    add_other_household_transaction(100, "2024-03-01");
    const BalanceQuery query{*database};
    EXPECT_EQ(query.entry_amounts_until(id(kForeign), date("2024-12-31")).error(), Kind::AccountNotInHousehold);
    EXPECT_EQ(query.entry_amounts_until(id(999), date("2024-12-31")).error(), Kind::AccountNotInHousehold);
    EXPECT_EQ(query.household_account(id(kForeign)).error(), Kind::AccountNotInHousehold);
    auto main = query.household_account(id(kMain));
    ASSERT_TRUE(main) << main.error().debug();
    EXPECT_EQ(main->currency().code(), "EUR");
}

TEST_F(BalanceQueryTest, SumsIn128BitsAndRefusesOnlyAFinalTotalBeyond64) {
    // Sums beyond 64 bits, as a file written before they were refused may hold them.
    lift_range_refusals();
    standard(100, "2024-03-01", kMax);
    standard(101, "2024-03-02", kMax);
    standard(102, "2024-03-03", -kMax);
    // The running sum reaches twice kMax on 2 March and is back at kMax on 3 March. It is refused
    // as a final total but not as a step on the way.
    auto fits = until("2024-03-03");
    ASSERT_TRUE(fits) << fits.error().debug();
    EXPECT_EQ(*fits, eur(kMax));
    EXPECT_EQ(until("2024-03-02").error(), domain_error(DomainError::Kind::MoneyOverflow));
}

TEST_F(BalanceQueryTest, AnEntryInAnotherCurrencyOrNoCurrencyFails) {
    standard(100, "2024-03-01", 10);
    entry_in_currency(101, "2024-03-05", -5, "USD");
    entry_in_currency(102, "2024-03-06", -5, "E1R", kSavings);
    EXPECT_EQ(until("2024-03-04"), eur(10));
    // From this day on the USD entry is in range and fails the whole query; it is not skipped.
    EXPECT_EQ(until("2024-03-05").error(), Kind::Repository);
    // E1R cannot be parsed at all, so the domain's own error comes through with the code in it.
    EXPECT_EQ(until("2024-03-06", kSavings).error(), ApplicationError{DomainError::invalid_currency("E1R")});
}

}  // namespace
}  // namespace quillmoor::application::testing
