/*
 * Checks the read side of the ledger: paging through transactions, summing posted entries per
 * account and looking up an account. The tests write rows through the fixture under plain numbers,
 * then compare the service's answer with hand-computed values. Several balance tests also call the
 * storage functions directly, because the service can reach a sum by a grouped query or entry by
 * entry and both ways have to agree. Errors are compared as values, so the kind matters and not
 * merely the failure.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ledger_balance_fixture.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/transaction_service_queries.hpp"
#include "quillmoor/storage/transaction_page_balances.hpp"

namespace quillmoor::application::testing {
namespace {

using domain::DomainError;
using storage::testing::date;
using storage::testing::kForeign;
using storage::testing::kMain;
using storage::testing::kSavings;
using storage::testing::RepositoryTest;
using transaction_service::AccountBalances;
using Kind = ApplicationError::Kind;

class NoHouseholdTest : public RepositoryTest {};
class TransactionListTest : public LedgerBalanceTest {};
class AccountBalancesTest : public LedgerBalanceTest {
protected:
    // After a failed read the expectation has already been recorded, and the empty map only lets
    // the test go on.
    AccountBalances balances() {
        auto result = transaction_service::account_balances(*database);
        EXPECT_TRUE(result) << result.error().debug();
        return result ? *result : AccountBalances{};
    }
    // Asks storage directly, since the service call used here takes no date. A nullopt is not the
    // same as an empty map: the latter means that nothing was posted by that day.
    std::optional<AccountBalances> summed_until(std::string_view day) {
        auto result = storage::transaction_page::account_balances(*database, id(storage::testing::kHome), date(day));
        EXPECT_TRUE(result) << result.error().debug();
        return result ? *result : std::nullopt;
    }
};

TEST_F(NoHouseholdTest, EveryReadIsHouseholdNotFound) {
    EXPECT_EQ(transaction_service::list_page(*database, {}).error(), Kind::HouseholdNotFound);
    EXPECT_EQ(transaction_service::account_balances(*database).error(), Kind::HouseholdNotFound);
    EXPECT_EQ(account_service::get_account(*database, id(kMain)).error(), Kind::HouseholdNotFound);
}

TEST_F(TransactionListTest, PagesTheCurrentHouseholdNewestFirstWithTheProbe) {
    standard(100, "2024-03-01", -100);
    standard(101, "2024-03-02", -200);
    transfer(102, "2024-03-03", -500);
    standard(103, "2024-03-04", 300, {}, "posted", kSavings);
    add_other_household_transaction(104, "2024-03-05");

    // Transaction 104 is the newest of all but belongs to another household, so the first page
    // starts at 103.
    auto first = transaction_service::list_page(*database, {.page_size = 2});
    ASSERT_TRUE(first) << first.error().debug();
    EXPECT_EQ(numbers(*first), (std::vector<int>{103, 102}));
    ASSERT_TRUE(first->has_more);
    ASSERT_TRUE(first->next_cursor);

    // This page is full as well, with two rows for a size of two, and still reports no more. The
    // answer must come from looking past the page, not from counting its rows.
    auto rest = transaction_service::list_page(*database, {.cursor = first->next_cursor, .page_size = 2});
    ASSERT_TRUE(rest) << rest.error().debug();
    EXPECT_EQ(numbers(*rest), (std::vector<int>{101, 100}));
    EXPECT_FALSE(rest->has_more);
    EXPECT_FALSE(rest->next_cursor);

    auto savings = transaction_service::list_page(*database, {.account_id = id(kSavings)});
    ASSERT_TRUE(savings) << savings.error().debug();
    // The transfer 102 appears because one of its two entries is on savings.
    EXPECT_EQ(numbers(*savings), (std::vector<int>{103, 102}));
}

TEST_F(AccountBalancesTest, SumsPostedEntriesPerAccountAndLeavesOutAccountsWithoutAny) {
    EXPECT_TRUE(balances().empty());

    standard(100, "2024-03-01", 150000);
    standard(101, "2024-03-02", -2550);
    transfer(102, "2024-03-03", -50000);  // Main -> Savings
    add_other_household_transaction(103, "2024-03-04");
    // Main is 150000 - 2550 - 50000 = 97450, and savings holds the other side of the transfer.
    EXPECT_EQ(balances(), (AccountBalances{{id(kMain), eur(97450)}, {id(kSavings), eur(50000)}}));
    EXPECT_FALSE(balances().contains(id(kForeign)));
}

// Three paths must leave out the same rows: the service, the sum up to a date and the sum entry by
// entry. Savings has just a planned entry and is therefore absent, not present with zero.
TEST_F(AccountBalancesTest, PlannedAndCancelledTransactionsDoNotCount) {
    standard(100, "2024-03-01", 10000);
    standard(101, "2024-03-02", -999, {}, "planned");
    standard(102, "2024-03-03", 500, {}, "planned", kSavings);
    cancelled_occurrence(103, "2024-03-10", -80000);
    cancelled_mortgage_payment(104, "2024-03-05");
    EXPECT_EQ(balances(), (AccountBalances{{id(kMain), eur(10000)}}));
    EXPECT_EQ(summed_until("2024-12-31"), (AccountBalances{{id(kMain), eur(10000)}}));
    auto entry_by_entry = storage::transaction_page::posted_entry_balances(*database, id(storage::testing::kHome));
    ASSERT_TRUE(entry_by_entry) << entry_by_entry.error().debug();
    EXPECT_EQ(*entry_by_entry, (AccountBalances{{id(kMain), eur(10000)}}));
}

TEST_F(AccountBalancesTest, ADateCountsItsOwnDayAndNothingAfter) {
    standard(100, "2024-02-29", 1000);
    standard(101, "2024-03-01", 20);
    standard(102, "2024-03-02", 3, {}, "posted", kSavings);
    // An engaged but empty result is expected here; nullopt would not compare equal.
    EXPECT_EQ(summed_until("2024-02-28"), AccountBalances{});
    EXPECT_EQ(summed_until("2024-02-29"), (AccountBalances{{id(kMain), eur(1000)}}));
    EXPECT_EQ(summed_until("2024-03-01"), (AccountBalances{{id(kMain), eur(1020)}}));
    EXPECT_EQ(summed_until("2024-03-02"), (AccountBalances{{id(kMain), eur(1020)}, {id(kSavings), eur(3)}}));
}

TEST_F(AccountBalancesTest, ARunningSumBeyond64BitsStillGivesTheBalance) {
    // Sums beyond 64 bits, as a file written before they were refused may hold them.
    lift_range_refusals();
    // Deposits first in entry order, so a running 64-bit sum would overflow
    // although the final balance is small.
    standard(100, "2024-03-01", kMax);
    standard(101, "2024-03-02", kMax);
    standard(102, "2024-03-03", -kMax);
    // The four amounts on main add up to kMax + kMax - kMax - (kMax - 7) = 7, while the sum after
    // two rows is twice kMax.
    standard(103, "2024-03-04", -(kMax - 7));
    standard(104, "2024-03-05", 42, {}, "posted", kSavings);
    auto grouped = storage::transaction_page::account_balances(*database, id(storage::testing::kHome));
    ASSERT_TRUE(grouped) << grouped.error().debug();
    ASSERT_TRUE(*grouped) << "the sum is kept in 128 bits on the way";
    EXPECT_EQ(**grouped, (AccountBalances{{id(kMain), eur(7)}, {id(kSavings), eur(42)}}));

    EXPECT_EQ(balances(), (AccountBalances{{id(kMain), eur(7)}, {id(kSavings), eur(42)}}));
}

TEST_F(AccountBalancesTest, ABalanceBeyond64BitsIsMoneyOverflow) {
    // Sums beyond 64 bits, as a file written before they were refused may hold them.
    lift_range_refusals();
    // Here the final balance itself, kMax + 1, does not fit, so no order of adding could rescue
    // it.
    standard(100, "2024-03-01", kMax);
    standard(101, "2024-03-02", 1);
    auto result = transaction_service::account_balances(*database);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), domain_error(DomainError::Kind::MoneyOverflow));
    EXPECT_EQ(result.error().message(), "monetary amount overflow");
}

TEST_F(AccountBalancesTest, DamagedCurrenciesFailTheWholeReadInEveryPath) {
    // Sums beyond 64 bits, as a file written before they were refused may hold them.
    lift_range_refusals();
    struct Case {
        const char* name;
        const char* code;
        bool overflow;  // also drive the per-entry path
        ApplicationError expected;
    };
    // A valid second currency on one account is reported as a repository error, while a code that
    // is no currency is reported as such with the code itself. Both must hold on either path.
    const std::vector<Case> cases{
        {"two currencies", "USD", false, Kind::Repository},
        {"two currencies, per entry", "USD", true, Kind::Repository},
        {"no currency", "E1R", false, ApplicationError{DomainError::invalid_currency("E1R")}},
        {"no currency, per entry", "E1R", true, ApplicationError{DomainError::invalid_currency("E1R")}},
    };
    int n = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Entries refer to transactions and go first. The counter n keeps rising across the cases,
        // so ids are not reused.
        arrange("DELETE FROM transaction_entries; DELETE FROM transactions;");
        standard(n++, "2024-03-01", c.overflow ? kMax : 10);
        if (c.overflow) standard(n++, "2024-03-02", kMax);
        entry_in_currency(n++, "2024-03-03", -5, c.code);
        auto result = transaction_service::account_balances(*database);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), c.expected) << result.error().debug();
    }
}

TEST_F(AccountBalancesTest, HouseholdAccountRefusesUnknownAndForeignAccounts) {
    add_other_household_transaction(100, "2024-03-01");
    auto main = account_service::get_account(*database, id(kMain));
    ASSERT_TRUE(main) << main.error().debug();
    EXPECT_EQ(main->id(), id(kMain));
    // A foreign account and an unknown one get the same answer, so the caller cannot tell that the
    // foreign one exists.
    EXPECT_EQ(account_service::get_account(*database, id(kForeign)).error(), Kind::AccountNotInHousehold);
    EXPECT_EQ(account_service::get_account(*database, id(999)).error(), Kind::AccountNotInHousehold);
}

}  // namespace
}  // namespace quillmoor::application::testing
