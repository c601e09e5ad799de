/*
 * Runs the net worth history queries against a SQLite database and compares the decoded rows with
 * rows built by hand. Most tests load one SQL scenario whose @name placeholders become the
 * identifiers that id() gives, then filter the result by part and compare it in a fixed sort
 * order, so the order of the query's output does not matter there. Others check what the rows
 * alone do not show: the single-account ordering, the query plans, and reads inside a caller's
 * open transaction. The row decoder is also driven directly with literal SELECTs that need no
 * stored data. Expected counts and amounts come from the scenario's literals, so a change there
 * has to be carried into them.
 */
#include "quillmoor/storage/net_worth_history.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/testing/repository_support.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

using testing::date;
using testing::error_of;
using testing::id;
using testing::uuid_text;
using testing::with_uuids;

using application::ApplicationError;
using domain::CalendarDate;
using domain::DomainError;
using domain::EntityId;

// A household with three accounts, a house, a car, a financial asset with a
// valuation and a movement, and a mortgage with an observed debt and two posted
// payments. Dates run through 2024; one transaction is dated in 2025.
constexpr const char* kHousehold = R"sql(
INSERT INTO households (id, name) VALUES (@home, 'Home');
INSERT INTO persons (id, household_id, display_name) VALUES (@ann, @home, 'Ann');
INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
    (@main, @home, 'Main', 'checking', 'EUR'),
    (@savings, @home, 'Savings', 'savings', 'EUR'),
    (@dollars, @home, 'Dollars', 'checking', 'USD');

INSERT INTO transactions VALUES (@open, @home, '2023-12-31', 'posted', 'Opening', 'account_opening');
INSERT INTO transaction_entries VALUES (@open_e, @open, @main, 100000, 'EUR');
INSERT INTO transactions VALUES
    (@salary, @home, '2024-01-10', 'posted', 'Salary', 'standard'),
    (@rent, @home, '2024-01-20', 'planned', 'Rent', 'standard'),
    (@move, @home, '2024-02-01', 'posted', 'To savings', 'transfer'),
    (@late, @home, '2025-01-02', 'posted', 'Later', 'standard'),
    (@trip, @home, '2024-04-01', 'posted', 'Trip', 'standard');
INSERT INTO transaction_entries VALUES
    (@salary_e, @salary, @main, 300000, 'EUR'),
    (@rent_e, @rent, @main, -80000, 'EUR'),
    (@move_out, @move, @main, -50000, 'EUR'),
    (@move_in, @move, @savings, 50000, 'EUR'),
    (@late_e, @late, @main, -1000, 'EUR'),
    (@trip_e, @trip, @dollars, -2500, 'USD');

INSERT INTO assets (id, household_id, name, currency, acquisition_date, acquisition_cost_minor, archived, kind) VALUES
    (@house, @home, 'House', 'EUR', '2020-01-01', 30000000, 0, 'real_estate'),
    (@car, @home, 'Car', 'EUR', NULL, NULL, 0, 'vehicle'),
    (@fund, @home, 'Fund', 'EUR', NULL, NULL, 0, 'financial_asset');
INSERT INTO asset_owners (asset_id, person_id, owner_position) VALUES (@house, @ann, 0), (@car, @ann, 0), (@fund, @ann, 0);
INSERT INTO asset_valuations (id, asset_id, valuation_date, value_minor, currency) VALUES
    (@house_v1, @house, '2024-01-15', 31000000, 'EUR'),
    (@house_v0, @house, '2023-06-01', 30500000, 'EUR'),
    (@car_v1, @car, '2025-03-01', 900000, 'EUR'),
    (@fund_v1, @fund, '2024-03-15', 100000, 'EUR');

-- 500.00 moved from the main account into the fund on 20 March.
INSERT INTO transactions VALUES (@buy, @home, '2024-03-20', 'posted', 'To fund', 'asset_transfer');
INSERT INTO transaction_entries VALUES (@buy_e, @buy, @main, -50000, 'EUR');
INSERT INTO financial_asset_movements (id, asset_id, transaction_id, entry_id, account_id, effective_date,
                                       amount_minor, currency, correction_of, operation_key)
VALUES (@buy_m, @fund, @buy, @buy_e, @main, '2024-03-20', 50000, 'EUR', NULL, @op_buy);

INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, category_id,
                             frequency, start_date, end_date, active, rule_kind, destination_account_id) VALUES
    (@loan_rule, @home, @main, 'Loan', -100000, 'EUR', NULL, 'monthly', '2023-02-05', NULL, 1, 'standard', NULL);
INSERT INTO liabilities (id, household_id, name, kind, currency, original_amount_minor, start_date,
                         linked_asset_id, archived) VALUES
    (@loan, @home, 'House loan', 'mortgage', 'EUR', 20000000, '2023-01-05', @house, 0),
    (@old_debt, @home, 'Old debt', 'other_debt', 'EUR', NULL, NULL, NULL, 1);
INSERT INTO liability_owners (liability_id, person_id, owner_position) VALUES (@loan, @ann, 0), (@old_debt, @ann, 0);
INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, currency,
    start_date, duration_months, monthly_payment_minor, payment_day, payment_account_id,
    annual_interest_rate_bps, lender, recurring_rule_id) VALUES
    (@loan, 20000000, 9800000, 'EUR', '2023-01-05', 240, 100000, 5, @main, 300, 'Bank', @loan_rule);
INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) VALUES
    (@lv0, @loan, '2024-01-05', 10000000, 'EUR'),
    (@lv1, @loan, '2024-02-05', 9900000, 'EUR'),
    (@lv2, @loan, '2024-03-05', 9800000, 'EUR'),
    (@debt_v, @old_debt, '2024-01-01', 5000, 'EUR');
INSERT INTO transactions VALUES
    (@pay_feb, @home, '2024-02-05', 'posted', 'Loan', 'standard'),
    (@pay_mar, @home, '2024-03-05', 'posted', 'Loan', 'standard');
INSERT INTO transaction_entries VALUES
    (@pay_feb_e, @pay_feb, @main, -100000, 'EUR'), (@pay_mar_e, @pay_mar, @main, -100000, 'EUR');
INSERT INTO recurring_postings VALUES
    (@loan_rule, '2024-02-05', @pay_feb, @lv1), (@loan_rule, '2024-03-05', @pay_mar, @lv2);
)sql";

// The first payment cancelled; the second corrected to 800.00 of principal and
// 250.00 of interest, its bank debit following the new total of 1,050.00.
constexpr const char* kAdjustments = R"sql(
BEGIN IMMEDIATE;
INSERT INTO mortgage_payment_adjustment_context VALUES (@pay_feb);
INSERT INTO mortgage_payment_cancellations VALUES (@cancel, @pay_feb, @loan_rule, '2024-02-05', @loan,
    10000000, 100000, 0, 0, 100000, 9900000, 'EUR', CURRENT_TIMESTAMP);
UPDATE liability_valuations SET outstanding_minor = 10000000 WHERE id = @lv1;
DELETE FROM mortgage_payment_adjustment_context;
INSERT INTO mortgage_payment_adjustment_context VALUES (@pay_mar);
INSERT INTO mortgage_payment_corrections VALUES (@fix, @pay_mar, 1, 10000000, 100000, 0, 0, 100000, 9900000,
    80000, 25000, 0, 105000, 9920000, 'EUR', CURRENT_TIMESTAMP);
UPDATE transaction_entries SET amount_minor = -105000 WHERE id = @pay_mar_e;
UPDATE liability_valuations SET outstanding_minor = 9920000 WHERE id = @lv2;
DELETE FROM mortgage_payment_adjustment_context;
COMMIT;
)sql";

using Part = NetWorthPart;

// Builds an expected row from short names: the entity is the name used after @ in the SQL, such as
// "main". The component is derived from the part, so an expectation cannot pair a part with the
// wrong component. The currency is dereferenced unchecked, so the code passed in must be one that
// parses.
NetWorthHistoryRow row(Part part, std::string_view entity, std::string_view day, std::int64_t amount,
                       std::string_view currency = "EUR", bool archived = false, std::uint64_t order = 0) {
    return NetWorthHistoryRow{part,   net_worth_component(part),          id(entity), date(day),
                              amount, *domain::Currency::parse(currency), archived,   order};
}

// Gives both sides of a comparison the same order, so lists are compared whatever order the query
// returned. Component, currency and archived flag are not in the key: rows that differ in nothing
// else have no fixed order between them, because std::sort is not stable.
std::vector<NetWorthHistoryRow> sorted(std::vector<NetWorthHistoryRow> rows) {
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return std::tuple(a.part, a.entity, a.date, a.event_order, a.amount) <
               std::tuple(b.part, b.entity, b.date, b.event_order, b.amount);
    });
    return rows;
}

// Keeps one part and returns it in the order of sorted(). An expected list of two or more rows
// therefore has to go through sorted() as well; a single row can be compared as it is.
std::vector<NetWorthHistoryRow> only(const std::vector<NetWorthHistoryRow>& rows, Part part) {
    std::vector<NetWorthHistoryRow> out;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(out), [&](const auto& r) { return r.part == part; });
    return sorted(std::move(out));
}

class NetWorthHistoryTest : public testing::RepositoryTest {
protected:
    // Swaps the @name placeholders for identifiers before running the SQL. Statements whose
    // identifiers are already literal go to arrange() directly.
    void arrange_ids(std::string_view sql) { arrange(with_uuids(sql)); }
    // Reads the household "home" up to and including the given date. The default, the end of 2024,
    // leaves out the transaction of 2025-01-02 and the car's valuation of 2025-03-01.
    Result<std::vector<NetWorthHistoryRow>> history(std::string_view through = "2024-12-31") {
        return net_worth_history::load_history_rows(*database, id("home"), date(through));
    }
};

// An account without entries still appears in the household history, through a zero row dated
// 0001-01-01 in the account's own currency.
TEST_F(NetWorthHistoryTest, AnAccountAloneGivesItsOpeningRowOnly) {
    arrange_ids(R"sql(
        INSERT INTO households (id, name) VALUES (@home, 'Home');
        INSERT INTO accounts (id, household_id, name, account_type, currency_code)
        VALUES (@main, @home, 'Main', 'checking', 'CHF');
    )sql");
    EXPECT_EQ(history().value(), (std::vector{row(Part::Accounts, "main", "0001-01-01", 0, "CHF")}));
    // An unknown household is an empty result, not an error.
    EXPECT_EQ(net_worth_history::load_history_rows(*database, id("elsewhere"), date("2024-12-31")).value(),
              std::vector<NetWorthHistoryRow>{});
    // The single-account query adds no zero row, so the same account gives nothing here.
    EXPECT_EQ(net_worth_history::account_history_rows(*database, id("home"), id("main"), date("2024-12-31")).value(),
              std::vector<NetWorthHistoryRow>{});
}

// Planned rows and rows after the bound are left out; a transfer gives two rows of
// opposite sign; asset rows carry their event order and archived flag; every
// account has its opening row.
TEST_F(NetWorthHistoryTest, HistoryHoldsTheFivePartsUpToTheDate) {
    arrange_ids(kHousehold);
    // The flag belongs to the asset, not to a valuation: archiving the house now marks both of its
    // rows below, whatever their dates.
    arrange_ids("UPDATE assets SET archived = 1 WHERE id = @house;");
    const auto rows = history();
    ASSERT_TRUE(rows) << static_cast<int>(rows.error().kind());

    // Three zero rows and eight posted entries. The planned rent of -80000 and the entry of 2025
    // are missing, and the trip stays at -2500 in USD, since amounts are not converted.
    EXPECT_EQ(
        only(*rows, Part::Accounts),
        sorted({row(Part::Accounts, "main", "0001-01-01", 0), row(Part::Accounts, "savings", "0001-01-01", 0),
                row(Part::Accounts, "dollars", "0001-01-01", 0, "USD"),
                row(Part::Accounts, "main", "2023-12-31", 100000), row(Part::Accounts, "main", "2024-01-10", 300000),
                row(Part::Accounts, "main", "2024-02-01", -50000), row(Part::Accounts, "savings", "2024-02-01", 50000),
                row(Part::Accounts, "dollars", "2024-04-01", -2500, "USD"),
                row(Part::Accounts, "main", "2024-03-20", -50000), row(Part::Accounts, "main", "2024-02-05", -100000),
                row(Part::Accounts, "main", "2024-03-05", -100000)}));
    // The house's valuations were recorded out of date order: orders follow recording.
    EXPECT_EQ(only(*rows, Part::Assets), sorted({row(Part::Assets, "house", "2024-01-15", 31000000, "EUR", true, 1),
                                                 row(Part::Assets, "house", "2023-06-01", 30500000, "EUR", true, 2)}));
    // Event orders are counted per asset: the fund's valuation is the fourth one the scenario
    // inserts, yet it has order 1. The movement below continues the same count with 2, so
    // valuations and movements of one asset can be put in sequence.
    EXPECT_EQ(only(*rows, Part::FinancialValuation),
              (std::vector{row(Part::FinancialValuation, "fund", "2024-03-15", 100000, "EUR", false, 1)}));
    // The movement is positive for the fund, while its bank entry in the accounts part is -50000.
    // The two cancel out, so moving money into the fund does not change the total by itself.
    EXPECT_EQ(only(*rows, Part::FinancialMovement),
              (std::vector{row(Part::FinancialMovement, "fund", "2024-03-20", 50000, "EUR", false, 2)}));
    // Debts are given as positive outstanding amounts with event order 0. An archived debt stays
    // in the history and carries the flag.
    EXPECT_EQ(only(*rows, Part::Liabilities),
              sorted({row(Part::Liabilities, "loan", "2024-01-05", 10000000),
                      row(Part::Liabilities, "loan", "2024-02-05", 9900000),
                      row(Part::Liabilities, "loan", "2024-03-05", 9800000),
                      row(Part::Liabilities, "old_debt", "2024-01-01", 5000, "EUR", true)}));
    // Eleven account rows, two house valuations, one fund valuation, one movement and four debts.
    // The car adds nothing, as its one valuation is later than the bound, and the acquisition cost
    // of the house gives no row. The total also catches stray rows that the filters above would
    // hide.
    EXPECT_EQ(rows->size(), 11U + 2U + 1U + 1U + 4U);
}

// The bound is the day of the fund's valuation, five days before its movement, so a single date
// separates the two: the valuation has to be there and the movement must not.
TEST_F(NetWorthHistoryTest, TheBoundDateIsIncluded) {
    arrange_ids(kHousehold);
    const auto rows = history("2024-03-15").value();
    const auto dated_after =
        std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.date > date("2024-03-15"); });
    EXPECT_EQ(dated_after, 0);
    EXPECT_EQ(only(rows, Part::FinancialValuation).size(), 1U);
    EXPECT_EQ(only(rows, Part::FinancialMovement).size(), 0U);
    // The latest debt valuation is from 2024-03-05, so the bound removes none of the four.
    EXPECT_EQ(only(rows, Part::Liabilities).size(), 4U);
    // This is the day before the main account's opening entry of 100000, so that account too has
    // just its zero row.
    EXPECT_EQ(history("2023-12-30").value().size(), 3U + 1U);  // opening rows and the house's 2023 value
}

// A cancelled payment leaves the accounts; a corrected one counts with its
// corrected debit; the debt follows the effective valuations.
TEST_F(NetWorthHistoryTest, CancelledAndCorrectedOperationsCountAsInForce) {
    arrange_ids(kHousehold);
    // Has to run after the scenario, because it refers to the payments, entries and valuations
    // inserted there.
    arrange_ids(kAdjustments);
    const auto rows = history().value();
    const auto accounts = only(rows, Part::Accounts);
    // The script records a cancellation but does not itself delete the ledger entry of 5 February.
    // The query has to leave that entry out.
    EXPECT_EQ(std::count(accounts.begin(), accounts.end(), row(Part::Accounts, "main", "2024-02-05", -100000)), 0);
    // The corrected debit is 80000 of principal plus 25000 of interest, so -105000. It appears
    // once, in place of the earlier -100000 and not beside it.
    EXPECT_EQ(std::count(accounts.begin(), accounts.end(), row(Part::Accounts, "main", "2024-03-05", -105000)), 1);
    // The plain scenario gives eleven account rows. The cancellation takes one away, and the
    // correction changes a row without adding one.
    EXPECT_EQ(accounts.size(), 10U);
    // With the February payment cancelled, the debt on that day is back at 10000000. The corrected
    // March payment then lowers it by its principal of 80000, not by the full debit, to 9920000.
    EXPECT_EQ(only(rows, Part::Liabilities),
              sorted({row(Part::Liabilities, "loan", "2024-01-05", 10000000),
                      row(Part::Liabilities, "loan", "2024-02-05", 10000000),
                      row(Part::Liabilities, "loan", "2024-03-05", 9920000),
                      row(Part::Liabilities, "old_debt", "2024-01-01", 5000, "EUR", true)}));

    // The single-account read is a separate function, so the cancelled payment is checked there as
    // well.
    const auto main = net_worth_history::account_history_rows(*database, id("home"), id("main"), date("2024-12-31"));
    ASSERT_TRUE(main);
    EXPECT_EQ(std::count(main->begin(), main->end(), row(Part::Accounts, "main", "2024-02-05", -100000)), 0);
}

// An unreadable row is neither skipped nor given a default value, since a history with a hole in
// it would look complete. The whole read fails, and the error kind tells a bad currency from other
// bad data.
TEST_F(NetWorthHistoryTest, OneUndecodableRowFailsTheWholeRead) {
    arrange_ids(kHousehold);
    // Both pass the schema's checks but are no currency and no identifier.
    arrange_ids(
        "INSERT INTO accounts (id, household_id, name, account_type, currency_code) "
        "VALUES (@odd, @home, 'Odd', 'cash', 'E1R');");
    // 'E1R' has the three characters of a currency code, but one of them is a digit. The currency
    // error reaches the caller as a domain error.
    auto odd_currency = history();
    ASSERT_FALSE(odd_currency);
    ASSERT_EQ(odd_currency.error().kind(), ApplicationError::Kind::Domain);
    EXPECT_EQ(odd_currency.error().domain_error()->kind(), DomainError::Kind::InvalidCurrency);

    // The account with the odd currency is removed first, otherwise it could still be the row that
    // fails the read. The new identifier has the 36 characters of a UUID without being one, and
    // this time the error is of the Repository kind.
    arrange_ids(
        "DELETE FROM accounts WHERE id = @odd;"
        "INSERT INTO accounts (id, household_id, name, account_type, currency_code) "
        "VALUES ('not-an-identifier-but-36-characters!', @home, 'Odd', 'cash', 'EUR');");
    EXPECT_EQ(error_of(history()), ApplicationError{ApplicationError::Kind::Repository});
}

// Here the order itself is tested, so the rows are compared as they come, without sorted().
TEST_F(NetWorthHistoryTest, AccountHistoryIsInDateTransactionAndEntryOrder) {
    arrange_ids(kHousehold);
    // Two transfers on one day between main and savings; ids chosen so that the
    // transaction and entry orders differ from the insertion order.
    arrange(R"sql(
        INSERT INTO transactions VALUES
            ('bbbbbbbb-0000-4000-8000-000000000000', (SELECT id FROM households), '2024-05-01', 'posted', 'B', 'transfer'),
            ('aaaaaaaa-0000-4000-8000-000000000000', (SELECT id FROM households), '2024-05-01', 'posted', 'A', 'transfer');
    )sql");
    // The next statement mixes fixed identifiers with two from the scenario, so these are spliced
    // in as text.
    const std::string main = uuid_text("main");
    const std::string savings = uuid_text("savings");
    // clang-format off
    arrange(
        "INSERT INTO transaction_entries VALUES "
        "('e2000000-0000-4000-8000-000000000000', 'bbbbbbbb-0000-4000-8000-000000000000', '" + main + "', -1, 'EUR'),"
        "('e1000000-0000-4000-8000-000000000000', 'bbbbbbbb-0000-4000-8000-000000000000', '" + main + "', -2, 'EUR'),"
        "('e3000000-0000-4000-8000-000000000000', 'aaaaaaaa-0000-4000-8000-000000000000', '" + main + "', -3, 'EUR'),"
        "('e4000000-0000-4000-8000-000000000000', "
        "'aaaaaaaa-0000-4000-8000-000000000000', '" + savings + "', 3, 'EUR');");
    // clang-format on

    const auto rows = net_worth_history::account_history_rows(*database, id("home"), id("main"), date("2024-12-31"));
    ASSERT_TRUE(rows);
    // Each new entry has an amount of its own, which identifies it in the result. On 1 May, -3
    // comes first because its transaction begins with a, although it was inserted second. Then -2
    // comes before -1, because entry e1 sorts before e2.
    std::vector<std::int64_t> amounts;
    // The savings side of transaction A, with amount 3, must not appear, although it shares a
    // transaction with the -3 of the main account.
    for (const auto& r : *rows) {
        EXPECT_EQ(r.entity, id("main"));
        EXPECT_EQ(r.part, Part::Accounts);
        amounts.push_back(r.amount);
    }
    // opening, salary, transfer, payments, fund; then 1 May: transaction a…, then b… by entry id.
    EXPECT_EQ(amounts, (std::vector<std::int64_t>{100000, 300000, -50000, -100000, -100000, -50000, -3, -2, -1}));

    // The list starts at the first real entry, with no zero row at 0001-01-01, and the bound is
    // inclusive here too: the salary of 2024-01-10 is kept.
    const auto early = net_worth_history::account_history_rows(*database, id("home"), id("main"), date("2024-01-10"));
    EXPECT_EQ(early.value(), (std::vector{row(Part::Accounts, "main", "2023-12-31", 100000),
                                          row(Part::Accounts, "main", "2024-01-10", 300000)}));
}

TEST_F(NetWorthHistoryTest, OpeningDatesOfAccountsWithAPostedOpening) {
    arrange_ids(kHousehold);
    const auto dates = net_worth_history::account_opening_dates(*database, id("home"));
    ASSERT_TRUE(dates);
    // The date is that of the account_opening transaction. Savings and dollars have none, so they
    // are absent from the map and a lookup has to expect that.
    EXPECT_EQ(*dates, (std::unordered_map<EntityId, CalendarDate>{{id("main"), date("2023-12-31")}}));
    EXPECT_TRUE(net_worth_history::account_opening_dates(*database, id("elsewhere")).value().empty());
}

// Passing the guard in place of the database makes the read run inside the caller's transaction,
// where it sees changes that are not committed yet.
TEST_F(NetWorthHistoryTest, RunsOnTheCallersConnection) {
    arrange_ids(kHousehold);
    // The guard is built on this connection, so the borrowed handle is declared first and is
    // destroyed after the guard.
    auto borrowed = database->acquire();
    ASSERT_TRUE(borrowed);
    auto tx = TransactionGuard::immediate(borrowed->get());
    ASSERT_TRUE(tx);
    // The deletion stays uncommitted. Another connection would still find both house valuations,
    // so a count of one below shows that the read used this one.
    ASSERT_TRUE(execute(borrowed->get(), with_uuids("DELETE FROM asset_valuations WHERE id = @house_v1")));
    const auto rows = net_worth_history::load_history_rows(*tx, id("home"), date("2024-12-31"));
    ASSERT_TRUE(rows);
    EXPECT_EQ(only(*rows, Part::Assets).size(), 1U);
}

// The openings are read through their own index, whatever the size of the ledger.
TEST_F(NetWorthHistoryTest, OpeningDatesUseTheOpeningsIndex) {
    auto& connection = raw->connection();
    // EXPLAIN QUERY PLAN makes SQLite describe how it would run the statement instead of running
    // it, so no scenario has to be loaded.
    auto plan = connection.prepare("EXPLAIN QUERY PLAN " + std::string(net_worth_history::opening_dates_sql()));
    ASSERT_TRUE(plan);
    plan->bind_all(uuid_text("home"));
    std::string details;
    while (true) {
        // A step can fail, or succeed and yield false after the last row. The failure is ruled out
        // before the value is used, and row() is read just when there is a row.
        auto more = plan->step();
        ASSERT_TRUE(more);
        if (!*more) break;
        details += plan->row().text("detail").value() + "\n";
    }
    EXPECT_NE(details.find("transactions_opening_index"), std::string::npos) << details;
    // This also matches the start of "SCAN transactions", so a scan is caught whether the plan
    // shows the alias or the table name. SQLite words a walk over a whole index as SCAN too, and
    // that is refused as well.
    EXPECT_EQ(details.find("SCAN t"), std::string::npos) << details;
}

// The history query must stay on the household and date indexes: a full scan
// would grow with every year of data. (The entries are walked apart, on the
// covering indexes the balances use.)
TEST_F(NetWorthHistoryTest, HistoryQueryUsesTheLedgerIndexes) {
    auto& connection = raw->connection();
    auto plan = connection.prepare("EXPLAIN QUERY PLAN " + std::string(net_worth_history::history_rows_sql()));
    ASSERT_TRUE(plan);
    const std::string household = uuid_text("home");
    // Seven values: the household alone, then three pairs of household and date. They have to keep
    // step with the parameters of the query, so a branch added or moved there changes this list.
    plan->bind_all(household, household, "2024-12-31", household, "2024-12-31", household, "2024-12-31");
    std::string details;
    while (true) {
        auto more = plan->step();
        ASSERT_TRUE(more);
        if (!*more) break;
        // The newline ends each detail, which lets the search below recognise a table name that
        // stands last on its line.
        details += plan->row().text("detail").value() + "\n";
    }
    // A detail can end right after the table name or go on, as in "SCAN accounts USING INDEX".
    // Both endings are searched for, since a search without one would also hit a longer name with
    // the same beginning.
    for (const char* table : {"transactions", "transaction_entries", "accounts", "assets", "liabilities"}) {
        EXPECT_EQ(details.find("SCAN " + std::string(table) + "\n"), std::string::npos) << details;
        EXPECT_EQ(details.find("SCAN " + std::string(table) + " "), std::string::npos) << details;
    }
    EXPECT_NE(details.find("accounts_household_id_index"), std::string::npos) << details;
}

// The row decoder on hand-made rows: each case spoils one column of a good row.
struct DecoderCase {
    const char* name;
    std::optional<ApplicationError::Kind> expected;  // none: the row decodes
    // The columns are SQL expressions, not values: text brings its own quotes, and a case can put
    // in NULL or another type. The defaults together form a row that decodes.
    std::string part = "'accounts'";
    std::string entity = "'cf6f2c5e-6b1c-4d5e-9f00-000000000001'";
    std::string day = "'2024-01-31'";
    std::string amount = "5";
    std::string currency = "'EUR'";
    std::string archived = "0";
    std::string event_order = "0";  // empty: the column is missing

    // Builds a one-row SELECT without a table. An empty event_order leaves the column out
    // altogether, which is a different failure from a NULL in it.
    [[nodiscard]] std::string select() const {
        std::string sql = "SELECT " + part + " AS part, " + entity + " AS entity, " + day + " AS date, " + amount +
                          " AS amount, " + currency + " AS currency, " + archived + " AS archived";
        if (!event_order.empty()) sql += ", " + event_order + " AS event_order";
        return sql;
    }
};

// GoogleTest prints a failing parameter through this function; without it the struct would be
// shown as raw bytes.
void PrintTo(const DecoderCase& c, std::ostream* out) { *out << c.name; }

// Uses the repository fixture because the SELECTs need a connection, though they read no table.
class HistoryRowDecoder : public testing::RepositoryTest, public ::testing::WithParamInterface<DecoderCase> {};

constexpr auto kRepository = ApplicationError::Kind::Repository;
// Malformed columns are Repository errors; the bad currency code is the one Domain error. Part
// names are matched with their case, 2024-02-30 has the right form but is no calendar day, and
// archived has to be exactly 0 or 1.
const DecoderCase kDecoderCases[] = {
    {.name = "good_row_decodes", .expected = std::nullopt},
    {.name = "unknown_part", .expected = kRepository, .part = "'stocks'"},
    {.name = "part_in_upper_case", .expected = kRepository, .part = "'Accounts'"},
    {.name = "null_part", .expected = kRepository, .part = "NULL"},
    {.name = "entity_no_uuid", .expected = kRepository, .entity = "'house'"},
    {.name = "impossible_date", .expected = kRepository, .day = "'2024-02-30'"},
    {.name = "date_with_time", .expected = kRepository, .day = "'2024-01-31 10:00'"},
    {.name = "null_amount", .expected = kRepository, .amount = "NULL"},
    {.name = "text_amount", .expected = kRepository, .amount = "'ten'"},
    {.name = "bad_currency", .expected = ApplicationError::Kind::Domain, .currency = "'EURO'"},
    {.name = "null_archived", .expected = kRepository, .archived = "NULL"},
    {.name = "archived_neither_0_nor_1", .expected = kRepository, .archived = "2"},
    {.name = "negative_event_order", .expected = kRepository, .event_order = "-1"},
    {.name = "missing_event_order", .expected = kRepository, .event_order = ""},
};

TEST_P(HistoryRowDecoder, RefusesTheSpoiledColumn) {
    const DecoderCase& c = GetParam();
    const auto result = Executor{*database}.run(
        [&](Connection& connection) { return query_all(connection, c.select(), net_worth_history_row_from_row); });
    // The unspoiled row must decode. Otherwise the refusals could come from the SELECT itself and
    // not from the spoiled column.
    if (!c.expected) {
        ASSERT_TRUE(result);
        EXPECT_EQ(result->size(), 1U);
        return;
    }
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind(), *c.expected);
    // A domain error wraps a more precise one, which is read just for the case that expects it.
    if (c.expected == ApplicationError::Kind::Domain) {
        EXPECT_EQ(result.error().domain_error()->kind(), DomainError::Kind::InvalidCurrency);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HistoryRowDecoder, ::testing::ValuesIn(kDecoderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetWorthHistoryTest, DecoderReadsEveryPartAndItsComponent) {
    const auto result = Executor{*database}.run([](Connection& c) {
        // SQLite names the columns of a VALUES list column1, column2 and so on. Part, archived
        // flag and event order vary through them, while the other columns are constants.
        return query_all(c,
                         "SELECT column1 AS part, 'cf6f2c5e-6b1c-4d5e-9f00-000000000001' AS entity, "
                         "'2024-01-31' AS date, -7 AS amount, 'usd' AS currency, column2 AS archived, "
                         "column3 AS event_order FROM (VALUES ('accounts', 0, 0), ('assets', 1, 3), "
                         "('financial_valuation', 1, 1), ('financial_movement', 0, 2), ('liabilities', 1, 0))",
                         net_worth_history_row_from_row);
    });
    ASSERT_TRUE(result);
    // Checked before the loop, which indexes the result by the length of the expected list.
    ASSERT_EQ(result->size(), 5U);
    // Five parts fold into three components: plain assets and both financial parts count as Asset.
    // The entries have to keep the order of the VALUES list, because they are compared by
    // position.
    const std::vector<std::tuple<Part, NetWorthComponent, bool, std::uint64_t>> expected{
        {Part::Accounts, NetWorthComponent::Account, false, 0},
        {Part::Assets, NetWorthComponent::Asset, true, 3},
        {Part::FinancialValuation, NetWorthComponent::Asset, true, 1},
        {Part::FinancialMovement, NetWorthComponent::Asset, false, 2},
        {Part::Liabilities, NetWorthComponent::Liability, true, 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& r = (*result)[i];
        EXPECT_EQ(std::tuple(r.part, r.component, r.archived, r.event_order), expected[i]) << i;
        // The query supplies 'usd'; the decoded currency has its code in upper case.
        EXPECT_EQ(r.currency.code(), "USD");
        EXPECT_EQ(r.amount, -7);
    }
}

}  // namespace
}  // namespace quillmoor::storage
