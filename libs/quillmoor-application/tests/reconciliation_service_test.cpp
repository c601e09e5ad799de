/*
 * Checks the comparison of a bank statement with the posted balance of an account at the
 * statement's date. One part of the tests reads real balances from a data file through
 * BalanceQuery. The other replaces that source with a scripted one that records whether a balance
 * was asked for, which shows that refusals come before the balance is read. Today's date is passed
 * in as a constant, so no result depends on the clock.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "ledger_balance_fixture.hpp"
#include "quillmoor/application/reconciliation_service.hpp"

namespace quillmoor::application::testing {
namespace {

using domain::DomainError;
using storage::testing::date;
using storage::testing::kForeign;
using storage::testing::kMain;
using Kind = ApplicationError::Kind;

// The latest statement date that is accepted; 1 July is already in the future.
constexpr std::string_view kToday = "2024-06-30";

class ReconciliationCheckTest : public LedgerBalanceTest {
protected:
    Result<ReconciliationCheck> check(std::string_view day, const domain::Money& statement, int account = kMain) {
        return reconciliation_service::reconciliation_check(BalanceQuery{*database}, id(account), date(day), statement,
                                                            date(kToday));
    }
};

TEST_F(ReconciliationCheckTest, ComparesTheStatementWithThePostedBalanceAtItsDate) {
    standard(100, "2024-03-01", 150000);
    standard(101, "2024-03-31", -30000);
    standard(102, "2024-04-01", -99);
    // Neither this planned entry nor the cancelled occurrence may count, though both are dated
    // before 31 March. The balance there is 150000 - 30000 = 120000.
    standard(103, "2024-03-15", -5000, {}, "planned");
    cancelled_occurrence(104, "2024-03-20", -80000);

    // The difference is the statement minus the computed balance: 123456 - 120000 = 3456, and
    // 119999 - 120000 = -1. Entries on the statement date count, so 1 April includes the -99 and
    // gives 119901.
    const struct {
        const char* name;
        const char* day;
        std::int64_t statement;
        std::int64_t computed;
        std::int64_t difference;
    } cases[] = {
        {"balanced", "2024-03-31", 120000, 120000, 0},
        {"statement above", "2024-03-31", 123456, 120000, 3456},
        {"statement below", "2024-03-31", 119999, 120000, -1},
        {"before the first entry", "2024-02-29", 5000, 0, 5000},
        {"the next day counts", "2024-04-01", 119901, 119901, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = check(c.day, eur(c.statement));
        ASSERT_TRUE(result) << result.error().debug();
        // The whole result is compared, so the account, date and statement balance must come back
        // as they were given.
        EXPECT_EQ(*result, (ReconciliationCheck{
                               .account_id = id(kMain),
                               .statement_date = date(c.day),
                               .statement_balance = eur(c.statement),
                               .computed_balance = eur(c.computed),
                               .difference = eur(c.difference),
                               .balanced = c.difference == 0,
                           }));
    }
}

TEST_F(ReconciliationCheckTest, RefusesForeignAccountsAndFailedBalances) {
    // Sums beyond 64 bits, as a file written before they were refused may hold them.
    lift_range_refusals();
    add_other_household_transaction(100, "2024-03-01");
    EXPECT_EQ(check("2024-03-31", eur(0), kForeign).error(), Kind::AccountNotInHousehold);
    // Both entries lie before the statement date, so their sum has to go one past kMax and no
    // longer fits.
    standard(101, "2024-03-01", kMax);
    standard(102, "2024-03-02", 1);
    EXPECT_EQ(check("2024-03-31", eur(0)).error(), domain_error(DomainError::Kind::MoneyOverflow));
}

// A balance source that answers as told and records what it was asked.
class ScriptedBalances final : public AccountBalanceSource {
public:
    // Takes errors as well as values, so a test can script an account that is refused.
    ScriptedBalances(Result<domain::Account> account, Result<domain::Money> balance)
        : account_(std::move(account)), balance_(std::move(balance)) {}

    Result<domain::Account> household_account(const domain::EntityId&) const override { return account_; }
    Result<domain::Money> entry_amounts_until(const domain::EntityId&, domain::CalendarDate until) const override {
        asked_until = until;
        return balance_;
    }

    // Stays empty until a balance is asked for. It is mutable because the interface's reading
    // method is const.
    mutable std::optional<domain::CalendarDate> asked_until;

private:
    Result<domain::Account> account_;
    Result<domain::Money> balance_;
};

TEST_F(ReconciliationCheckTest, RefusalsBeforeTheBalanceIsRead) {
    // The real account is used so that its id and its currency, EUR, are those the check expects.
    auto account = BalanceQuery{*database}.household_account(id(kMain));
    ASSERT_TRUE(account) << account.error().debug();

    const ScriptedBalances eur_account{*account, eur(0)};
    auto mismatch = reconciliation_service::reconciliation_check(eur_account, id(kMain), date("2024-03-31"), usd(100),
                                                                 date(kToday));
    ASSERT_FALSE(mismatch);
    EXPECT_EQ(mismatch.error(), ApplicationError{DomainError::currency_mismatch("EUR", "USD")});
    // An empty date proves that the currency was refused without reading the balance.
    EXPECT_FALSE(eur_account.asked_until);

    // The scripted balance of 0 would be available, yet the account's own error is what comes
    // back.
    const ScriptedBalances foreign{fail(Kind::AccountNotInHousehold), eur(0)};
    EXPECT_EQ(
        reconciliation_service::reconciliation_check(foreign, id(kForeign), date("2024-03-31"), eur(1), date(kToday))
            .error(),
        Kind::AccountNotInHousehold);
    EXPECT_FALSE(foreign.asked_until);

    // No bank has printed tomorrow's statement: the check refuses its date, named, even
    // where the balance would agree; today's statement is checked.
    const ScriptedBalances balanced{*account, eur(100)};
    auto tomorrow =
        reconciliation_service::reconciliation_check(balanced, id(kMain), date("2024-07-01"), eur(100), date(kToday));
    ASSERT_FALSE(tomorrow);
    // The error carries the account and the refused date, so both can be shown to the user.
    EXPECT_EQ(tomorrow.error(),
              (ApplicationError{Kind::StatementDateInFuture, DateLimit{id(kMain), date("2024-07-01")}}));
    EXPECT_FALSE(balanced.asked_until);
    auto today =
        reconciliation_service::reconciliation_check(balanced, id(kMain), date(kToday), eur(100), date(kToday));
    ASSERT_TRUE(today) << today.error().debug();
    EXPECT_TRUE(today->balanced);
}

TEST_F(ReconciliationCheckTest, ADifferenceBeyond64BitsIsMoneyOverflow) {
    auto account = BalanceQuery{*database}.household_account(id(kMain));
    ASSERT_TRUE(account) << account.error().debug();
    const ScriptedBalances balances{*account, eur(1)};
    // The lowest 64-bit value minus the balance of 1 does not fit.
    auto result = reconciliation_service::reconciliation_check(
        balances, id(kMain), date("2024-03-31"), eur(std::numeric_limits<std::int64_t>::min()), date(kToday));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), domain_error(DomainError::Kind::MoneyOverflow));
    // The balance was read this time, so the overflow comes from the subtraction and not from an
    // earlier refusal.
    EXPECT_EQ(balances.asked_until, date("2024-03-31"));
}

}  // namespace
}  // namespace quillmoor::application::testing
