// Recording reconciliations, finding the ones that no longer match, and the
// accounts page's read, on a migrated data file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ledger_request_fixture.hpp"
#include "quillmoor/application/accounts_overview.hpp"
#include "quillmoor/application/reconciliation_service.hpp"

namespace quillmoor::application {
namespace {

using Kind = ApplicationError::Kind;
using testing::date;
using testing::error_of;
using testing::eur;
using testing::id;
using testing::money;

// Entries are written by SQL and statements go through the service, so the tests can change the
// ledger behind a recorded statement and see what is reported.
class ReconciliationWritesTest : public testing::LedgerServiceTest {
protected:
    // Books one entry in EUR, whatever the account's currency. The status can be given because
    // planned transactions must not count towards a statement. The name yields the ids @name and
    // @name_entry, which later updates use.
    void posted(std::string_view name, std::string_view day, std::string_view account, std::int64_t amount,
                std::string_view status = "posted") {
        const std::string n{name};
        // clang-format off
        arrange_sql(
            "INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) VALUES "
            "(@" + n + ", @home, '" + std::string{day} + "', '" + std::string{status} + "', 'Shop', 'standard');"
            "INSERT INTO transaction_entries (id, transaction_id, account_id, amount_minor, currency_code) VALUES "
            "(@" + n + "_entry, @" + n + ", @" + std::string{account} + ", " + std::to_string(amount) + ", 'EUR')");
        // clang-format on
    }
    // Records a statement as of the fixed today. It succeeds only if the amount equals the
    // account's posted balance up to that day, so the entries have to be booked first.
    Result<domain::AccountReconciliation> record(std::string_view day, const domain::Money& statement,
                                                 std::string_view account = "main") {
        return reconciliation_service::add_reconciliation(*database, id(account), date(day), statement, today);
    }
    // The last day a statement may bear in these tests; 1 April is already refused.
    const domain::CalendarDate today = date("2026-03-31");
};

TEST_F(ReconciliationWritesTest, RecordsBalancedStatementsIncludingZeroAndNegativeOnes) {
    posted("a", "2026-01-10", "main", -5000);
    auto negative = record("2026-01-31", eur(-5000));
    ASSERT_TRUE(negative) << negative.error().debug();
    posted("b", "2026-02-10", "main", 5000);
    // A statement is checked against the balance since the beginning, not the month's movement:
    // -5000 + 5000 = 0, whereas February alone would give 5000.
    ASSERT_TRUE(record("2026-02-28", eur(0)));
    EXPECT_EQ(rows("SELECT statement_date, statement_balance_minor, currency FROM account_reconciliations "
                   "WHERE account_id = @main ORDER BY statement_date"),
              (std::vector<std::vector<std::string>>{{"2026-01-31", "-5000", "EUR"}, {"2026-02-28", "0", "EUR"}}));
}

TEST_F(ReconciliationWritesTest, RefusalsRecordNothing) {
    posted("a", "2026-01-10", "main", 1000);
    // The checkpoint that the cases run into: it sets both the latest date, 31 January, and the
    // balance of 1000 that each later statement has to meet.
    ASSERT_TRUE(record("2026-01-31", eur(1000)));
    // Dates in the errors differ in meaning: a statement out of order names the latest recorded
    // date, one in the future names its own date, not today's.
    const struct {
        const char* name;
        const char* day;
        domain::Money statement;
        const char* account;
        ApplicationError error;
    } cases[] = {
        {"a difference", "2026-02-15", eur(999), "main", Kind::ReconciliationDifference},
        {"the latest date again", "2026-01-31", eur(1000), "main", Kind::ReconciliationDateConflict},
        // Named with the latest statement's date, which the new one must follow.
        {"before the latest", "2026-01-15", eur(1000), "main",
         ApplicationError{Kind::ReconciliationDateOutOfOrder, DateLimit{id("main"), date("2026-01-31")}}},
        {"after today", "2026-04-01", eur(1000), "main",
         ApplicationError{Kind::StatementDateInFuture, DateLimit{id("main"), date("2026-04-01")}}},
        {"another household's account", "2026-02-15", eur(0), "foreign", Kind::AccountNotInHousehold},
        {"another currency", "2026-02-15", money("CHF", 1000), "main",
         domain::DomainError::currency_mismatch("EUR", "CHF")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares whole errors, including the account and date they carry, which a comparison of
        // kinds would miss.
        EXPECT_EQ(error_of(record(c.day, c.statement, c.account)), c.error);
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM account_reconciliations"), "1");
    // Other accounts' checkpoints do not matter.
    ASSERT_TRUE(record("2026-01-15", eur(0), "savings"));
}

TEST_F(ReconciliationWritesTest, GapsNameTheFirstStatementThatNoLongerMatches) {
    posted("a", "2026-01-10", "main", 1000);
    posted("b", "2026-02-10", "main", 2000);
    posted("c", "2026-02-10", "savings", 300);
    // Main has 1000 by the end of January and 1000 + 2000 = 3000 by the end of February, Savings
    // 300. All three statements match when recorded.
    ASSERT_TRUE(record("2026-01-31", eur(1000)));
    ASSERT_TRUE(record("2026-02-28", eur(3000)));
    ASSERT_TRUE(record("2026-02-28", eur(300), "savings"));
    auto household = id("home");

    auto matching = reconciliation_service::reconciliation_gaps(*database, household);
    ASSERT_TRUE(matching) << matching.error().debug();
    // Two accounts, not three: Swiss has no statement and so doesn't appear in the map. A default
    // gap means that every statement of the account still matches.
    EXPECT_EQ(matching->size(), 2U);
    EXPECT_EQ(matching->at(id("main")), ReconciliationGap{});

    // The changes build on each other, as nothing is reset between the rounds; the order of the
    // cases matters. The last one sets both entries back to 1000 and 2000, and the gap disappears
    // without the statements being recorded again.
    const struct {
        const char* name;
        const char* change;
        std::optional<domain::CalendarDate> mismatch;
    } cases[] = {
        {"only the second", "UPDATE transaction_entries SET amount_minor = 2001 WHERE id = @b_entry",
         date("2026-02-28")},
        {"both: the first", "UPDATE transaction_entries SET amount_minor = 999 WHERE id = @a_entry",
         date("2026-01-31")},
        // Planned transactions and entries after the last statement do not count.
        {"restored",
         "UPDATE transaction_entries SET amount_minor = CASE id WHEN @a_entry THEN 1000 ELSE 2000 END "
         "WHERE id IN (@a_entry, @b_entry)",
         std::nullopt},
    };
    posted("later", "2026-03-05", "main", 77);
    // Dated before the January statement, so only its status keeps it out: if it counted, January
    // would come to 1055 instead of 1000.
    posted("plan", "2026-01-05", "main", 55, "planned");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        arrange_sql(c.change);
        auto gaps = reconciliation_service::reconciliation_gaps(*database, household);
        ASSERT_TRUE(gaps) << gaps.error().debug();
        EXPECT_EQ(gaps->at(id("main")).first_mismatch, c.mismatch);
        EXPECT_FALSE(gaps->at(id("main")).failed);
        // Savings isn't touched by the changes and must stay without a gap in every round.
        EXPECT_EQ(gaps->at(id("savings")), ReconciliationGap{});
    }
}

TEST_F(ReconciliationWritesTest, AStatementInAnotherCurrencyFlagsOnlyItsAccount) {
    posted("a", "2026-01-10", "main", 1000);
    ASSERT_TRUE(record("2026-01-31", eur(1000)));
    // A damaged file: a checkpoint kept in a currency the account no longer has.
    arrange_sql(
        "INSERT INTO account_reconciliations VALUES (@odd, @savings, '2026-01-31', 0, 'USD');"
        "INSERT INTO transactions VALUES (@s, @home, '2026-01-05', 'posted', 'Shop', 'standard');"
        "INSERT INTO transaction_entries VALUES (@s_entry, @s, @savings, 10, 'EUR')");
    // The load as a whole succeeds: the account whose check can't be carried out is marked, and
    // the others keep their results.
    auto overview = accounts_overview::load(*database);
    ASSERT_TRUE(overview) << overview.error().debug();
    // An assertion, because the lines below index into the list; the accounts come sorted by name.
    ASSERT_EQ(overview->accounts.size(), 3U);
    EXPECT_EQ(overview->accounts[0].account.name(), "Main");
    EXPECT_EQ(overview->accounts[0].gap, ReconciliationGap{});
    EXPECT_EQ(overview->accounts[1].account.name(), "Savings");
    // The second member is the failed flag. It separates a check that couldn't be made, here USD
    // against EUR, from a plain difference in the amount.
    EXPECT_EQ(overview->accounts[1].gap, (ReconciliationGap{date("2026-01-31"), true}));
}

TEST_F(ReconciliationWritesTest, OverviewHoldsPersonsBalancesAndZeroForAccountsWithoutEntries) {
    posted("a", "2026-01-10", "main", 1000);
    posted("b", "2026-01-11", "main", -250);
    auto overview = accounts_overview::load(*database);
    ASSERT_TRUE(overview) << overview.error().debug();
    ASSERT_EQ(overview->persons.size(), 1U);
    EXPECT_EQ(overview->persons[0].display_name(), "Ann");
    std::vector<std::string> lines;
    for (const auto& line : overview->accounts) {
        lines.push_back(line.account.name() + " " + std::to_string(line.balance.amount_minor) + " " +
                        line.balance.currency.code());
    }
    // Main has 1000 - 250 = 750. Accounts without entries still get a line, with a zero in their
    // own currency, so Swiss shows CHF and not EUR.
    EXPECT_EQ(lines, (std::vector<std::string>{"Main 750 EUR", "Savings 0 EUR", "Swiss 0 CHF"}));
}

class EmptyOverviewTest : public storage::testing::RepositoryTest {};

TEST_F(EmptyOverviewTest, AFileWithoutHouseholdShowsAnEmptyPage) {
    auto overview = accounts_overview::load(*database);
    ASSERT_TRUE(overview) << overview.error().debug();
    // A missing household is no error for this page; the result equals a default one, with no
    // persons and no accounts.
    EXPECT_EQ(*overview, accounts_overview::AccountsOverview{});
}

}  // namespace
}  // namespace quillmoor::application
