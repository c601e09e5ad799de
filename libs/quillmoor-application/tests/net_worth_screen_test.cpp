// The net-worth page's figures on a real data file: the totals per currency on
// a date, the screen's one read, and the loans' payment and schedule facts.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "mortgage_fixture.hpp"
#include "quillmoor/application/asset_service.hpp"
#include "quillmoor/application/financial_asset_service.hpp"
#include "quillmoor/application/net_worth_service.hpp"

namespace quillmoor::application {
namespace {

using domain::DomainError;
using Kind = ApplicationError::Kind;
using testing::date;
using testing::error_of;
using testing::eur;
using testing::id;
using testing::money;
namespace nws = net_worth_service;

// Entries on the main (EUR) and Swiss (CHF) accounts; the savings account has
// none. A house valued twice, a car acquired in June, an archived painting, a
// fund with a deposit, a car loan, and a debt that starts in June.
constexpr const char* kFigures = R"sql(
INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) VALUES
    (@t1, @home, '2024-01-31', 'posted', 'Pay', 'standard'),
    (@t2, @home, '2024-02-01', 'posted', 'Pay', 'standard'),
    (@t3, @home, '2024-01-15', 'posted', 'Pay', 'standard');
INSERT INTO transaction_entries (id, transaction_id, account_id, amount_minor, currency_code) VALUES
    (@e1, @t1, @main, 100000, 'EUR'), (@e2, @t2, @main, 5000, 'EUR'), (@e3, @t3, @swiss, 700, 'CHF');
INSERT INTO assets (id, household_id, name, currency, acquisition_date, acquisition_cost_minor, archived, kind) VALUES
    (@house, @home, 'House', 'EUR', NULL, NULL, 0, 'real_estate'),
    (@car, @home, 'Car', 'EUR', '2024-06-01', NULL, 0, 'vehicle'),
    (@painting, @home, 'Painting', 'EUR', NULL, NULL, 1, 'valuable'),
    (@fund, @home, 'Fund', 'EUR', NULL, NULL, 0, 'financial_asset');
INSERT INTO asset_owners (asset_id, person_id, owner_position) VALUES
    (@house, @ann, 0), (@car, @ann, 0), (@painting, @ann, 0), (@fund, @ann, 0);
INSERT INTO asset_valuations (id, asset_id, valuation_date, value_minor, currency) VALUES
    (@h1, @house, '2024-01-01', 20000000, 'EUR'), (@h2, @house, '2024-02-10', 21000000, 'EUR'),
    (@c1, @car, '2024-01-01', 900000, 'EUR'), (@p1, @painting, '2024-01-01', 50000, 'EUR'),
    (@f1, @fund, '2024-01-01', 300000, 'EUR');
INSERT INTO liabilities (id, household_id, name, kind, currency, start_date, archived) VALUES
    (@loan, @home, 'Car loan', 'car_loan', 'EUR', NULL, 0),
    (@later, @home, 'Later', 'personal_loan', 'EUR', '2024-06-01', 0);
INSERT INTO liability_owners VALUES (@loan, @ann, 0), (@later, @ann, 0);
INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) VALUES
    (@l1, @loan, '2024-01-01', 400000, 'EUR'), (@l2, @later, '2024-01-01', 99, 'EUR');
)sql";

class NetWorthScreenTest : public testing::MortgageServiceTest {
protected:
    void SetUp() override {
        MortgageServiceTest::SetUp();
        arrange_sql("DELETE FROM asset_owners; DELETE FROM assets;");  // the fixture's house
        arrange_sql(kFigures);
    }

    std::vector<CurrencyNetWorth> totals(std::string_view day, bool exclude_archived = true) {
        auto figures = nws::totals_at(*database, date(day), exclude_archived);
        EXPECT_TRUE(figures) << figures.error().debug();
        return figures ? figures->totals : std::vector<CurrencyNetWorth>{};
    }

    static CurrencyNetWorth row(std::string_view code, std::int64_t accounts, std::int64_t assets,
                                std::int64_t liabilities) {
        return *CurrencyNetWorth::from_sums(*domain::Currency::parse(code), accounts, assets, liabilities);
    }
};

TEST_F(NetWorthScreenTest, TotalsPerCurrencyOnADate) {
    struct Case {
        const char* day;
        bool exclude_archived;
        std::vector<CurrencyNetWorth> expected;
    };
    const std::vector<Case> cases = {
        // Before anything: every account's currency has its row.
        {"2023-12-31", true, {row("CHF", 0, 0, 0), row("EUR", 0, 0, 0)}},
        // The month end counts the entry of its day, not the next day's; the
        // car acquired later, the painting archived and the later debt stay out.
        {"2024-01-31", true, {row("CHF", 700, 0, 0), row("EUR", 100000, 20000000 + 300000, 400000)}},
        {"2024-01-31", false, {row("CHF", 700, 0, 0), row("EUR", 100000, 20000000 + 300000 + 50000, 400000)}},
        {"2024-02-10", true, {row("CHF", 700, 0, 0), row("EUR", 105000, 21000000 + 300000, 400000)}},
        {"2024-06-01", true, {row("CHF", 700, 0, 0), row("EUR", 105000, 21000000 + 900000 + 300000, 400099)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.day} + (c.exclude_archived ? " open" : " all"));
        EXPECT_EQ(totals(c.day, c.exclude_archived), c.expected);
    }
}

TEST_F(NetWorthScreenTest, SumsAreKeptIn128BitsAndOnlyAFigureBeyond64BitsFails) {
    // Sums beyond 64 bits, as a file written before they were refused may hold them.
    lift_range_refusals();
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    // +max, then +1 and -2 on later days: the running sum passes the limit, the balance does not.
    // clang-format off
    arrange_sql("INSERT INTO transactions VALUES "
                "(@b1, @home, '2024-03-01', 'posted', 'Big', 'standard'),"
                "(@b2, @home, '2024-03-02', 'posted', 'Big', 'standard'),"
                "(@b3, @home, '2024-03-03', 'posted', 'Big', 'standard');"
                "INSERT INTO transaction_entries VALUES "
                "(@x1, @b1, @savings, " + std::to_string(most) + ", 'EUR'), "
                "(@x2, @b2, @savings, 1, 'EUR'), "
                "(@x3, @b3, @savings, -2, 'EUR');"
                "DELETE FROM liability_valuations; "
                "DELETE FROM asset_valuations WHERE asset_id <> @fund;");
    // clang-format on
    auto fitting = nws::totals_at(*database, date("2024-03-03"), true);
    ASSERT_FALSE(fitting) << "the accounts and the fund together pass the limit";
    EXPECT_EQ(fitting.error(), ApplicationError{DomainError{DomainError::Kind::MoneyOverflow}});
    arrange_sql(
        "UPDATE transaction_entries SET amount_minor = -400002 WHERE id = @x3;"
        "DELETE FROM transaction_entries WHERE account_id = @main;");
    const auto figures = totals("2024-03-03");
    ASSERT_EQ(figures.size(), 2U);
    EXPECT_EQ(figures[1].accounts, eur(most - 400001));
    EXPECT_EQ(figures[1].net_worth, eur(most - 400001 + 300000));
}

TEST_F(NetWorthScreenTest, AFundWhoseHistoryNoLongerReplaysIsLeftOutNotFatal) {
    ASSERT_TRUE(financial_asset_service::record_movement(*database, {.household_id = id("home"),
                                                                     .asset_id = id("fund"),
                                                                     .account_id = id("main"),
                                                                     .effective_date = date("2024-03-01"),
                                                                     .amount = eur(-250000),
                                                                     .label = "Retrait",
                                                                     .operation_key = id("op"),
                                                                     .correction_of = std::nullopt}));
    // Written past the service, as an older version could: 100.00 on 1 February
    // leaves nothing for the 2,500.00 taken on 1 March.
    arrange_sql("INSERT INTO asset_valuations VALUES (@f2, @fund, '2024-02-01', 10000, 'EUR');");
    auto figures = nws::totals_at(*database, date("2024-06-30"), true);
    ASSERT_TRUE(figures) << figures.error().debug();
    EXPECT_EQ(figures->unreadable_assets, std::vector<domain::EntityId>{id("fund")});
    EXPECT_EQ(figures->totals.back().assets, eur(21000000 + 900000));

    auto page = nws::screen(*database, date("2024-06-30"));
    ASSERT_TRUE(page) << page.error().debug();
    EXPECT_EQ(page->trend.size(), 12U);
    EXPECT_EQ(page->trend.back().totals, figures->totals);
    EXPECT_EQ(page->totals, *figures);
}

// The liabilities' figure on a date, EUR.
std::int64_t owed_on(const std::vector<CurrencyNetWorth>& totals) { return totals.back().liabilities.amount_minor; }

TEST_F(NetWorthScreenTest, ADebtTypedWithItsInitialAmountOwesItFromItsStartUntilAValuation) {
    // 12 000,00 borrowed on 1 March, no valuation yet; a debt with neither start nor
    // valuation owes its 500,00 from always.
    arrange_sql(
        "INSERT INTO liabilities (id, household_id, name, kind, currency, original_amount_minor, start_date, "
        "archived) VALUES (@typed, @home, 'Voiture', 'car_loan', 'EUR', 1200000, '2024-03-01', 0),"
        "(@undated, @home, 'Ami', 'other_debt', 'EUR', 50000, NULL, 0);"
        "INSERT INTO liability_owners VALUES (@typed, @ann, 0), (@undated, @ann, 0);");
    struct Case {
        const char* day;
        std::int64_t owed;
    };
    const auto check = [&](const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.day);
            EXPECT_EQ(owed_on(totals(c.day)), c.owed);
        }
    };
    check({{"2024-02-29", 400000 + 50000}, {"2024-03-01", 400000 + 50000 + 1200000}});
    auto page = nws::screen(*database, date("2024-04-30"));
    ASSERT_TRUE(page) << page.error().debug();
    EXPECT_EQ(page->totals.totals.back().liabilities, eur(400000 + 50000 + 1200000));
    // The trend's bars too: today's is the totals' figure (the later debt, valued in January,
    // starts only in June).
    EXPECT_EQ(page->trend.back().totals.back().liabilities, page->totals.totals.back().liabilities);
    EXPECT_EQ(page->trend[page->trend.size() - 2].totals.back().liabilities.amount_minor, 400000 + 50000 + 1200000);
    EXPECT_EQ(page->trend[page->trend.size() - 3].totals.back().liabilities.amount_minor, 400000 + 50000);
    // The lists show what the totals count.
    std::map<domain::EntityId, std::int64_t> listed;
    for (const auto& value : page->liability_values) listed[value.liability_id()] = value.outstanding().amount_minor;
    EXPECT_EQ(listed[id("typed")], 1200000);
    EXPECT_EQ(listed[id("undated")], 50000);

    // A valuation says otherwise from its day on; the months before keep the initial amount.
    arrange_sql(
        "INSERT INTO liability_valuations VALUES (@v1, @typed, '2024-05-01', 1100000, 'EUR'),"
        "(@v2, @undated, '2024-05-01', 0, 'EUR');");
    check({{"2024-04-30", 400000 + 50000 + 1200000}, {"2024-05-01", 400000 + 1100000}});
}

// A debt of any kind that nothing counts today is read with what it will owe on the first day
// the figures count it, the amount they then add: from a start after today its latest
// valuation up to the start, else its initial amount; else its first valuation.
TEST_F(NetWorthScreenTest, ADebtCountedOnlyLaterIsReadWithWhatTheFiguresCountOnItsFirstDay) {
    arrange_sql(
        "INSERT INTO liabilities (id, household_id, name, kind, currency, original_amount_minor, start_date, "
        "archived) VALUES (@typed, @home, 'Typed', 'personal_loan', 'EUR', 300000, '2024-09-01', 0),"
        "(@revalued, @home, 'Revalued', 'car_loan', 'EUR', 300000, '2024-09-15', 0),"
        "(@valued_after, @home, 'Valued after', 'other_debt', 'EUR', NULL, '2024-08-20', 0),"
        "(@undated, @home, 'Undated', 'other_debt', 'EUR', NULL, NULL, 0);"
        "INSERT INTO liability_owners VALUES (@typed, @ann, 0), (@revalued, @ann, 0), (@valued_after, @ann, 0),"
        "(@undated, @ann, 0);"
        "INSERT INTO liability_valuations VALUES (@r1, @revalued, '2024-07-01', 280000, 'EUR'),"
        "(@r2, @revalued, '2024-12-01', 1, 'EUR'), (@a1, @valued_after, '2024-10-01', 150000, 'EUR'),"
        "(@u1, @undated, '2024-08-01', 70000, 'EUR');");
    auto page = nws::screen(*database, date("2024-04-30"));
    ASSERT_TRUE(page) << page.error().debug();
    std::map<domain::EntityId, std::int64_t> coming;
    for (const auto& value : page->coming_debt_values) coming[value.liability_id()] = value.outstanding().amount_minor;
    struct Case {
        const char* debt;
        const char* counted_from;
        std::int64_t owed;
    };
    const std::vector<Case> cases{
        {"typed", "2024-09-01", 300000},
        {"revalued", "2024-09-15", 280000},
        {"valued_after", "2024-10-01", 150000},
        {"undated", "2024-08-01", 70000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.debt);
        ASSERT_TRUE(coming.contains(id(c.debt)));
        EXPECT_EQ(coming[id(c.debt)], c.owed);
        const domain::CalendarDate first = date(c.counted_from);
        EXPECT_EQ(owed_on(totals(first.to_iso())) - owed_on(totals(first.add_days(-1)->to_iso())), c.owed);
    }
    // The debts the figures count today are not among them.
    EXPECT_EQ(coming.size(), cases.size());
}

TEST_F(NetWorthScreenTest, AnArchivedItemStaysInThePastBarsUpToTheDayItWasArchived) {
    // The house and the car loan, archived on 15 April; the painting archived before
    // days were kept leaves only today's bar, as it did.
    arrange_sql(
        "UPDATE assets SET archived = 1 WHERE id = @house;"
        "UPDATE liabilities SET archived = 1 WHERE id = @loan;"
        "UPDATE asset_archive_days SET archived_on = '2024-04-15';"
        "UPDATE liability_archive_days SET archived_on = '2024-04-15';");
    auto page = nws::screen(*database, date("2024-06-30"));
    ASSERT_TRUE(page) << page.error().debug();
    ASSERT_EQ(page->trend.size(), 12U);
    struct Case {
        std::size_t point;
        const char* day;
        std::int64_t assets;
        std::int64_t liabilities;
    };
    // The car and the later debt count from 1 June, their acquisition and start, though
    // both were valued on 1 January.
    const std::vector<Case> cases = {
        {6, "2024-01-31", 20000000 + 300000 + 50000, 400000},
        {8, "2024-03-31", 21000000 + 300000 + 50000, 400000},
        {9, "2024-04-30", 300000 + 50000, 0},
        {10, "2024-05-31", 300000 + 50000, 0},
        {11, "2024-06-30", 900000 + 300000, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        const auto& point = page->trend[c.point];
        EXPECT_EQ(point.date, date(c.day));
        EXPECT_EQ(point.totals.back().assets.amount_minor, c.assets);
        EXPECT_EQ(point.totals.back().liabilities.amount_minor, c.liabilities);
    }
}

// Each bar is the figures of its day: an item bought or started later is in neither, and
// the counts name what the day's figures add up.
TEST_F(NetWorthScreenTest, EachBarIsTheTotalsOfItsDay) {
    const auto today = date("2024-06-30");
    auto page = nws::screen(*database, today);
    ASSERT_TRUE(page) << page.error().debug();
    ASSERT_EQ(page->trend.size(), 12U);
    for (const auto& point : page->trend) {
        SCOPED_TRACE(point.date.to_iso());
        // The painting, archived on a day nobody knows, stays in the past bars only.
        EXPECT_EQ(point.totals, totals(point.date.to_iso(), point.date == today));
    }
    struct Counted {
        const char* currency;
        nws::ItemCounts counts;
    };
    // The house, the car and the fund (the painting archived); the car loan and the later debt.
    const std::vector<Counted> expected = {{"CHF", {1, 0, 0}}, {"EUR", {2, 3, 2}}};
    ASSERT_EQ(page->totals.counts.size(), expected.size());
    for (const auto& c : expected) {
        SCOPED_TRACE(c.currency);
        const auto found = page->totals.counts.find(c.currency);
        ASSERT_NE(found, page->totals.counts.end());
        EXPECT_EQ(found->second, c.counts);
    }
    // Before June the car and the later debt are not counted either.
    auto may = nws::totals_at(*database, date("2024-05-31"), true);
    ASSERT_TRUE(may) << may.error().debug();
    EXPECT_EQ(may->counts.at("EUR"), (nws::ItemCounts{2, 2, 1}));
}

TEST_F(NetWorthScreenTest, ArchivingKeepsTheDayItHappened) {
    ASSERT_TRUE(asset_service::archive_asset(*database, id("house")));
    const auto kept = [&](const std::string& name) {
        // clang-format off
        return value("SELECT coalesce((SELECT CASE WHEN d.archived_on = date('now', 'localtime') THEN 'today' "
                     "ELSE d.archived_on END FROM asset_archive_days d WHERE d.asset_id = a.id), 'none') "
                     "FROM assets a WHERE a.name = '" + name + "'");
        // clang-format on
    };
    EXPECT_EQ(kept("House"), "today");
    EXPECT_EQ(kept("Painting"), "none");  // archived by the fixture's insert
    // Stored again while archived, an item keeps its day.
    arrange_sql("UPDATE asset_archive_days SET archived_on = '2024-04-15';");
    ASSERT_TRUE(asset_service::archive_asset(*database, id("house")));
    EXPECT_EQ(kept("House"), "2024-04-15");
}

TEST_F(NetWorthScreenTest, TheScreenReadsEveryListAndEachAssetsValueToday) {
    ASSERT_TRUE(financial_asset_service::record_movement(*database, {.household_id = id("home"),
                                                                     .asset_id = id("fund"),
                                                                     .account_id = id("main"),
                                                                     .effective_date = date("2024-03-01"),
                                                                     .amount = eur(2500),
                                                                     .label = "Versement",
                                                                     .operation_key = id("op"),
                                                                     .correction_of = std::nullopt}));
    auto page = nws::screen(*database, date("2024-06-30"));
    ASSERT_TRUE(page) << page.error().debug();
    EXPECT_EQ(page->persons.size(), 2U);
    EXPECT_EQ(page->accounts.size(), 3U);
    EXPECT_EQ(page->assets.size(), 4U);
    EXPECT_EQ(page->liabilities.size(), 2U);
    std::map<domain::EntityId, std::int64_t> values;
    for (const auto& valuation : page->asset_values) values[valuation.asset_id()] = valuation.value().amount_minor;
    EXPECT_EQ(values,
              (std::map<domain::EntityId, std::int64_t>{
                  {id("house"), 21000000}, {id("car"), 900000}, {id("painting"), 50000}, {id("fund"), 302500}}));
    EXPECT_EQ(page->trend.front().date, date("2023-07-31"));
    EXPECT_EQ(page->trend.back().totals, page->totals.totals);
    EXPECT_TRUE(page->mortgages.mortgages.empty());
}

TEST_F(NetWorthScreenTest, ALoansPaymentStatusAndNextInstallment) {
    const auto simple = create(testing::simple_loan());
    auto unpaid = testing::simple_loan();
    unpaid.name = "Unpaid";
    unpaid.linked_asset_id.reset();
    unpaid.create_scheduled_payment = false;
    const auto manual = create(unpaid);
    const auto detailed = create(testing::detailed_loan());
    auto details = mortgage_service::load_mortgage(*database, simple.id());
    ASSERT_TRUE(details && *details);
    const auto rule = *(*details)->recurring_rule_id();

    const auto statuses = [&](std::string_view today) {
        auto liabilities = storage::liability_repository::list_liabilities(*database, id("home"));
        EXPECT_TRUE(liabilities);
        auto overview = mortgage_service::list_mortgages_with_schedule_state(*database, *liabilities, date(today));
        EXPECT_TRUE(overview) << overview.error().debug();
        std::map<domain::EntityId, mortgage_service::PaymentStatus> found;
        for (const auto& summary : overview->mortgages) found[summary.details.liability_id()] = summary.status;
        EXPECT_EQ(overview->schedules.size(), 1U);
        return found;
    };
    using Status = mortgage_service::PaymentStatus;
    EXPECT_EQ(statuses("2024-03-01"),
              (std::map<domain::EntityId, Status>{
                  {simple.id(), Status::Active}, {manual.id(), Status::None}, {detailed.id(), Status::Active}}));
    // A payment that ended yesterday is finished; one ending today still runs.
    arrange_sql("UPDATE recurring_rules SET end_date = '2024-02-29' WHERE id = '" + rule.to_string() + "';");
    EXPECT_EQ(statuses("2024-02-29")[simple.id()], Status::Active);
    EXPECT_EQ(statuses("2024-03-01")[simple.id()], Status::Finished);

    auto liabilities = storage::liability_repository::list_liabilities(*database, id("home"));
    ASSERT_TRUE(liabilities);
    auto overview = mortgage_service::list_mortgages_with_schedule_state(*database, *liabilities, date("2024-03-05"));
    ASSERT_TRUE(overview);
    const auto& info = overview->schedules.at(detailed.id());
    const auto installments = schedule(detailed.id());
    // An installment due today is the next one.
    EXPECT_EQ(info.next_due_date, date("2024-03-05"));
    EXPECT_EQ(info.payment, installments[1].total_payment());
    EXPECT_EQ(info.last_due_date, installments.back().row.date);
    EXPECT_EQ(info.annual_rate_bps, 300);
    EXPECT_EQ(
        error_of(mortgage_service::list_mortgages_with_schedule_state(*database, *liabilities, date("2024-03-05"))),
        std::nullopt);
}

// After the last installment the last one's figures stay, without a next date;
// the rate is the one of the revision in force at the chosen date. A table that ends
// before the plan (the debt repaid ahead of it) ends the loan there: the installments
// after its last row are never due.
TEST(LoanScheduleInfo, ChoosesTheNextInstallmentAndTheRevisionInForce) {
    const auto terms = testing::loan_terms("2024-02-05", 5, 100000, 3);
    const auto rows = domain::amortization_schedule(terms)->rows;
    std::vector<storage::mortgage_schedule::ScheduleInstallment> installments;
    for (const auto& row : rows) installments.push_back({row, id("main"), row.number});
    const auto revision = [](std::string_view from, std::int64_t rate) {
        return storage::detailed_mortgage::MortgagePlanRevision{.id = id("revision"),
                                                                .liability_id = id("loan"),
                                                                .recurring_rule_id = id("rule"),
                                                                .payment_account_id = id("main"),
                                                                .effective_from = date(from),
                                                                .revision_number = 1,
                                                                .first_installment_number = 1,
                                                                .reference_valuation_id = std::nullopt,
                                                                .terms = {.liability_id = id("loan"),
                                                                          .recurring_rule_id = id("rule"),
                                                                          .anchor_principal = eur(100000),
                                                                          .annual_rate_bps = rate,
                                                                          .duration_months = 3,
                                                                          .first_payment_date = date(from),
                                                                          .payment_day = 5}};
    };
    const std::vector revisions{revision("2024-02-05", 300), revision("2024-03-05", 450)};
    // The loan's table as planned, and one ending with March.
    std::vector<mortgage_service::LoanTableRow> planned;
    for (const auto& row : rows) planned.push_back({row, row.number});
    const std::vector<mortgage_service::LoanTableRow> ended_in_march(planned.begin(), planned.begin() + 2);
    struct Case {
        const char* today;
        const std::vector<mortgage_service::LoanTableRow>* table;
        std::optional<domain::CalendarDate> next;
        std::size_t chosen;
        std::int64_t rate;
        const char* end;
    };
    const std::vector<mortgage_service::LoanTableRow> no_rows;
    // Everything repaid by a payment before the first installment fell due.
    std::vector<mortgage_service::LoanTableRow> repaid_before(planned.begin(), planned.begin() + 1);
    repaid_before.front().row.date = date("2024-01-20");
    const std::vector<Case> cases = {
        {"2024-01-01", &planned, date("2024-02-05"), 0, 300, "2024-04-05"},
        {"2024-02-06", &planned, date("2024-03-05"), 1, 450, "2024-04-05"},
        {"2024-04-05", &planned, date("2024-04-05"), 2, 450, "2024-04-05"},
        {"2024-04-06", &planned, std::nullopt, 2, 450, "2024-04-05"},
        {"2024-02-06", &ended_in_march, date("2024-03-05"), 1, 450, "2024-03-05"},
        {"2024-03-06", &ended_in_march, std::nullopt, 1, 450, "2024-03-05"},
        // A table with no row (nothing owed before the first installment) leaves the plan's.
        {"2024-02-06", &no_rows, date("2024-03-05"), 1, 450, "2024-04-05"},
        {"2024-01-21", &repaid_before, std::nullopt, 0, 300, "2024-01-20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.today} + " ending " + c.end);
        const auto info = mortgage_service::loan_schedule_info(revisions, installments, *c.table, date(c.today));
        ASSERT_TRUE(info);
        EXPECT_EQ(info->next_due_date, c.next);
        EXPECT_EQ(info->payment, rows[c.chosen].payment);
        EXPECT_EQ(info->last_due_date, date(c.end));
        EXPECT_EQ(info->annual_rate_bps, c.rate);
    }
    EXPECT_EQ(mortgage_service::loan_schedule_info(revisions, {}, planned, date("2024-01-01")), std::nullopt);
}

}  // namespace
}  // namespace quillmoor::application
