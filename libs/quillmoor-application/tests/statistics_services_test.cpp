/*
 * Tests the statistics from the inside out. Hand-made rows go first through the functions that
 * build balance points and period totals, and then entries written to a test database go through
 * the services that read them back. Expected figures are minor units worked out by hand, so 13500
 * is 135.00. The services take today as an argument, which keeps the results independent of the
 * clock. Later tests hold the analysis against the accounts chart and run fifteen years of
 * generated entries whose totals can be computed by formula.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ledger_balance_fixture.hpp"
#include "quillmoor/application/balance_chart.hpp"
#include "quillmoor/application/historical_statistics.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/statistics_analysis.hpp"
#include "quillmoor/application/statistics_periods.hpp"
#include "quillmoor/storage/category_repository.hpp"

namespace quillmoor::application {
namespace {

using domain::CalendarDate;
using domain::EntityId;
using storage::NetWorthComponent;
using storage::NetWorthHistoryRow;
using storage::NetWorthPart;
using storage::testing::date;
using storage::testing::kDining;
using storage::testing::kFood;
using storage::testing::kHome;
using storage::testing::kMain;
using storage::testing::kMortgageCat;
using storage::testing::kSalary;
using storage::testing::kSavings;
using storage::testing::Split;
using testing::eur;
using testing::id;
using testing::q;
using testing::usd;

// Constants at namespace scope, so that helpers such as account_row can use EUR as a default
// argument.
const domain::Currency EUR = *domain::Currency::parse("EUR");
const domain::Currency USD = *domain::Currency::parse("USD");

// Reduces a result to one comparable word. A call that wrongly succeeds shows as "ok" instead of
// having a missing error read, and a wrapped domain error gives its own name, so an overflow reads
// "MoneyOverflow" and not the name of the application error around it.
template <typename T>
std::string kind_of(const Result<T>& result) {
    if (result) return "ok";
    const ApplicationError& error = result.error();
    if (const auto* domain_error = error.domain_error()) {
        return std::string{domain::DomainError::name(domain_error->kind())};
    }
    return std::string{ApplicationError::name(error.kind())};
}

// ---- The balance points as a plain function of their rows.

NetWorthHistoryRow account_row(int account, std::string_view day, std::int64_t amount,
                               const domain::Currency& currency = EUR, NetWorthPart part = NetWorthPart::Accounts) {
    // The amount is the change on that day, not a balance; the function under test does the
    // summing.
    return NetWorthHistoryRow{part, NetWorthComponent::Account, id(account), date(day), amount, currency, false, 0};
}

// One call of balance_points_by_period with its expected outcome. An account missing from openings
// has no known start, which is a case of its own and not the same as an early start.
struct PointsCase {
    std::string_view name;
    std::vector<int> selected;
    std::unordered_map<int, std::string_view> openings;
    std::vector<NetWorthHistoryRow> rows;
    std::vector<std::optional<std::int64_t>> balances;  // one per end of January to April 2024
    // When set, only the error's name is compared, and balances may stay empty because the loop
    // moves on before it reads them.
    std::string_view failure = "";
};

// A point is the sum of the rows dated up to its day, over the selected accounts that have started
// by then. Rows before an account's start are held back and not lost: in the first case the 7 of
// January appears in March as 1000 + 7 = 1007. That case also lists its rows out of date order, so
// the order must not matter.
TEST(BalancePointsByPeriod, RunningSumsGapsAndFilters) {
    const std::vector<CalendarDate> ends = {date("2024-01-31"), date("2024-02-29"), date("2024-03-31"),
                                            date("2024-04-30")};
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    // An account without a start does not close a gap while another selected account has one:
    // Savings holds 5 from January, yet the first point is March's 100 + 5 = 105. With no starts
    // at all, every point is known. In the last case the running sum passes the 64-bit maximum in
    // January and is back at it in February, both before the opening, so the range may only be
    // checked on points that are shown.
    const std::vector<PointsCase> cases = {
        {"opened in March: gaps before",
         {kMain},
         {{kMain, "2024-03-10"}},
         {account_row(kMain, "2024-03-10", 1000), account_row(kMain, "2024-04-30", 50),
          account_row(kMain, "2024-01-05", 7)},
         {std::nullopt, std::nullopt, 1007, 1057}},
        {"an entry on a period's last day counts for it",
         {kMain},
         {{kMain, "2023-01-01"}},
         {account_row(kMain, "2024-02-29", 5), account_row(kMain, "2024-03-01", 6)},
         {0, 5, 11, 11}},
        {"two accounts: each counts from its own start",
         {kMain, kSavings},
         {{kMain, "2023-01-01"}, {kSavings, "2024-02-01"}},
         {account_row(kMain, "2024-01-02", 100), account_row(kSavings, "2024-02-01", 20)},
         {100, 120, 120, 120}},
        {"a later account adds nothing before its start, then all it holds",
         {kMain, kSavings},
         {{kMain, "2023-01-01"}, {kSavings, "2024-03-05"}},
         {account_row(kMain, "2024-01-02", 100), account_row(kSavings, "2024-02-10", -7),
          account_row(kSavings, "2024-03-05", 20)},
         {100, 100, 113, 113}},
        {"the gap lasts until the first account starts, not the last",
         {kMain, kSavings},
         {{kMain, "2024-02-10"}, {kSavings, "2024-04-01"}},
         {account_row(kMain, "2024-02-10", 100), account_row(kSavings, "2024-04-01", 20)},
         {std::nullopt, 100, 100, 120}},
        {"an account without a start counts all along beside one that starts later",
         {kMain, kSavings},
         {{kMain, "2024-03-10"}},
         {account_row(kMain, "2024-03-10", 100), account_row(kSavings, "2024-01-02", 5)},
         {std::nullopt, std::nullopt, 105, 105}},
        {"no selected account has a start: every point is known",
         {kMain, kSavings},
         {},
         {account_row(kMain, "2024-02-02", 100)},
         {0, 100, 100, 100}},
        {"no account selected", {}, {}, {}, {std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        {"other currencies, other accounts and other parts are left out",
         {kMain},
         {{kMain, "2023-01-01"}},
         {account_row(kMain, "2024-01-02", 100), account_row(kMain, "2024-01-03", 999, USD),
          account_row(kSavings, "2024-01-04", 999), account_row(kMain, "2024-01-05", 999, EUR, NetWorthPart::Assets)},
         {100, 100, 100, 100}},
        {"an overflow at a shown point",
         {kMain},
         {{kMain, "2023-01-01"}},
         {account_row(kMain, "2024-01-02", max), account_row(kMain, "2024-03-02", 1)},
         {},
         "MoneyOverflow"},
        {"an overflow hidden before the opening is no failure",
         {kMain},
         {{kMain, "2024-03-01"}},
         {account_row(kMain, "2024-01-02", max), account_row(kMain, "2024-01-03", 1),
          account_row(kMain, "2024-02-03", -1)},
         {std::nullopt, std::nullopt, max, max}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.name});
        std::vector<EntityId> selected;
        for (int account : c.selected) selected.push_back(id(account));
        // An account left out of the row's openings stays out of this map too, which is how a case
        // says that it has no start.
        std::unordered_map<EntityId, CalendarDate> openings;
        for (const auto& [account, day] : c.openings) openings.emplace(id(account), date(day));
        auto points = balance_points_by_period(ends, selected, openings, c.rows, EUR);
        if (!c.failure.empty()) {
            ASSERT_FALSE(points);
            EXPECT_EQ(kind_of(points), c.failure);
            continue;
        }
        ASSERT_TRUE(points) << points.error().debug();
        // Must be an ASSERT: the loop below indexes points by the positions of ends, so a shorter
        // result would be read out of bounds.
        ASSERT_EQ(points->points.size(), ends.size());
        bool gap = false;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            EXPECT_EQ(points->points[i].date, ends[i]);
            if (c.balances[i]) {
                EXPECT_EQ(points->points[i].balance, eur(*c.balances[i])) << i;
            } else {
                EXPECT_EQ(points->points[i].balance, std::nullopt) << i;
                gap = true;
            }
        }
        // Here the flag means exactly that some point is missing. Savings starts inside the range
        // in the third case, yet with no gap the flag stays false; statistics_analysis::analyze
        // goes further and also raises it when an account starts within the range.
        EXPECT_EQ(points->partial_history, gap);
    }
}

// ---- The period totals as a plain function of month rows.

struct FoldCase {
    std::string_view name;
    CategorySelection selection;
    bool expenses;
    std::vector<std::int64_t> totals;  // one per period
};

// Month rows are dated on the 1st, so the February row, 2024-02-01, lies before the range start of
// 15 February and must still land in the first period. That period is 100 + 20 = 120 over all
// expenses.
TEST(FoldPeriodTotals, SelectionsResolvedAgainstTheCategoriesAndMonthsIntoTheirPeriods) {
    using storage::statistics_repository::CategoryMonthTotal;
    const EntityId household = id(kHome);
    // A category without a group name is still a known category: Dining is one here, and its 3
    // must not turn up under Uncategorised.
    const auto category = [&](int n, domain::CategoryKind kind, std::optional<std::string> group) {
        auto made = *domain::Category::create(id(n), household, "C", kind);
        return group ? made.with_group_name(*group) : made;
    };
    const std::vector<domain::Category> categories = {
        category(kFood, domain::CategoryKind::Expense, "Maison"),
        category(kDining, domain::CategoryKind::Expense, std::nullopt),
        category(kSalary, domain::CategoryKind::Income, "Maison"),
    };
    // Quarters of a range starting on 15 February: the first period ends on 31 March.
    const std::vector<CalendarDate> ends = {date("2024-03-31"), date("2024-06-30"), date("2024-08-20")};
    // Each amount fills its own decimal place, so a total shows which rows went into it: 4003 is
    // the Dining 3 plus the Salary 4000. Keep new amounts apart in the same way.
    const std::vector<CategoryMonthTotal> rows = {
        {date("2024-02-01"), true, id(kFood), 100},      {date("2024-03-01"), true, std::nullopt, 20},
        {date("2024-04-01"), true, id(kDining), 3},      {date("2024-06-01"), true, id(kSalary), 4000},
        {date("2024-07-01"), true, id(99), 50000},       {date("2024-08-01"), false, id(kSalary), 600000},
        {date("2024-08-01"), false, id(kFood), 7000000},
    };
    // The kind of a category matters for groups and for Uncategorised but not for a category
    // chosen by id. Maison as an expense group takes Food's 100 and leaves out Salary's 4000,
    // though Salary carries the same group name. Uncategorised expenses take the row without a
    // category, Salary because it is an income category, and the unknown id 99.
    const std::vector<FoldCase> cases = {
        {"all expenses", CategorySelection{CategorySelection::All{}}, true, {120, 4003, 50000}},
        {"a group of the side's kind only", CategorySelection{CategorySelection::Group{"Maison"}}, true, {100, 0, 0}},
        {"a group on the income side", CategorySelection{CategorySelection::Group{"Maison"}}, false, {0, 0, 600000}},
        {"a category whatever its kind",
         CategorySelection{CategorySelection::Category{id(kSalary)}},
         true,
         {0, 4000, 0}},
        {"without a known category of the side's kind",
         CategorySelection{CategorySelection::Uncategorised{}},
         true,
         {20, 4000, 50000}},
        {"incomes without a known income category",
         CategorySelection{CategorySelection::Uncategorised{}},
         false,
         {0, 0, 7000000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.name});
        auto totals = fold_period_totals(rows, ends, date("2024-02-15"), categories, EUR, c.selection, c.expenses);
        ASSERT_TRUE(totals) << totals.error().debug();
        ASSERT_EQ(totals->size(), ends.size());
        // The first period starts with the range and not with its quarter; the later ones start
        // the day after the previous end.
        EXPECT_EQ((*totals)[0].start, date("2024-02-15"));
        EXPECT_EQ((*totals)[1].start, date("2024-04-01"));
        EXPECT_EQ((*totals)[2].start, date("2024-07-01"));
        for (std::size_t i = 0; i < ends.size(); ++i) {
            EXPECT_EQ((*totals)[i].end, ends[i]);
            EXPECT_EQ((*totals)[i].total, eur(c.totals[i])) << i;
        }
    }
}

// ---- The services on a data file.

class StatisticsServicesTest : public testing::LedgerBalanceTest {
protected:
    // The "account_opening" kind sets this apart from a plain entry: the day of such an entry is
    // where an account's history starts, whereas an account without one starts with its first
    // entry.
    void opening(int n, std::string_view day, std::int64_t amount, int account) {
        entry(n, day, amount, account, "EUR", "account_opening", "Opening");
    }

    // Uses EXPECT because a fatal ASSERT can only stand in a function that returns void. On
    // failure the test is marked as failed and goes on with an empty list, under which no category
    // is known.
    std::vector<domain::Category> categories() {
        auto home = household_service::current_household(*database);
        EXPECT_TRUE(home) << home.error().debug();
        if (!home) return {};
        auto listed = storage::category_repository::list_categories(*database, *home);
        EXPECT_TRUE(listed) << listed.error().debug();
        return listed ? *listed : std::vector<domain::Category>{};
    }

    // Reads the categories afresh for each call, so categories added during a test are seen. Today
    // is fixed at 2026-03-05, which makes any range ending later a refusal.
    Result<std::vector<PeriodTotal>> totals(const CategorySelection& selection, std::string_view from,
                                            std::string_view to, StatisticsGranularity granularity,
                                            bool expenses = true, const domain::Currency& currency = EUR) {
        const auto listed = categories();
        return historical_statistics::load(*database, listed, currency, selection, date(from), date(to),
                                           date("2026-03-05"), granularity, expenses);
    }

    // The period amounts in minor units; empty on failure (which fails the test).
    std::vector<std::int64_t> amounts(const CategorySelection& selection, std::string_view from, std::string_view to,
                                      StatisticsGranularity granularity, bool expenses = true) {
        // The result is stored before the check because its error is streamed only on failure and
        // its value is read afterwards. Tests that expect an error call totals with kind_of
        // instead, since this helper would fail them.
        auto loaded = totals(selection, from, to, granularity, expenses);
        EXPECT_TRUE(loaded) << loaded.error().debug();
        std::vector<std::int64_t> out;
        if (loaded) {
            for (const auto& total : *loaded) out.push_back(total.total.amount_minor);
        }
        return out;
    }

    // The four ways to select, in short form for the calls below. Selecting by id works whatever
    // the category's kind, while a group only covers categories of the side that is asked for.
    static CategorySelection all() { return CategorySelection{CategorySelection::All{}}; }
    static CategorySelection of(int category) { return CategorySelection{CategorySelection::Category{id(category)}}; }
    static CategorySelection group(std::string key) { return CategorySelection{CategorySelection::Group{key}}; }
    static CategorySelection uncategorised() { return CategorySelection{CategorySelection::Uncategorised{}}; }
};

// All expenses are 3000 + 2000 + 700 = 5700: the split entry counts through its splits and not a
// second time by its own 5000. The planned entry, the two transfers and the dollar entry must add
// nothing to it.
TEST_F(StatisticsServicesTest, ASplitExpenseCountsEachSplitUnderItsCategory) {
    standard(100, "2024-05-10", -5000, {Split{kFood, -3000}, Split{kDining, -2000}});
    standard(101, "2024-05-11", -700);                          // no splits
    standard(102, "2024-05-12", 9000, {Split{kSalary, 9000}});  // income
    standard(103, "2024-05-13", -400, {}, "planned");
    transfer(104, "2024-05-14", -1000);
    asset_transfer(105, "2024-05-15");
    entry_in_currency(106, "2024-05-16", -800, "USD");

    EXPECT_EQ(amounts(of(kFood), "2024-05-01", "2024-05-31", 0), (std::vector<std::int64_t>{3000}));
    EXPECT_EQ(amounts(of(kDining), "2024-05-01", "2024-05-31", 0), (std::vector<std::int64_t>{2000}));
    // In this data file Food and Dining both belong to Maison, hence 3000 + 2000.
    EXPECT_EQ(amounts(group("Maison"), "2024-05-01", "2024-05-31", 0), (std::vector<std::int64_t>{5000}));
    EXPECT_EQ(amounts(all(), "2024-05-01", "2024-05-31", 0), (std::vector<std::int64_t>{5700}));
    EXPECT_EQ(amounts(uncategorised(), "2024-05-01", "2024-05-31", 0), (std::vector<std::int64_t>{700}));
    EXPECT_EQ(amounts(all(), "2024-05-01", "2024-05-31", 0, false), (std::vector<std::int64_t>{9000}));
    // Salary is an income category: under the expense side it is no known category.
    EXPECT_EQ(amounts(of(kSalary), "2024-05-01", "2024-05-31", 0, false), (std::vector<std::int64_t>{9000}));
    EXPECT_EQ(amounts(uncategorised(), "2024-05-01", "2024-05-31", 0, false), (std::vector<std::int64_t>{0}));
    // The same range in dollars holds the one dollar entry alone, so no amount is converted or
    // mixed in from the euros.
    auto dollars = totals(all(), "2024-05-01", "2024-05-31", 0, true, USD);
    ASSERT_TRUE(dollars);
    EXPECT_EQ((*dollars)[0].total, usd(800));
}

// Repaid principal is no expense. The first payment counts 12000 + 1500 = 13500 and leaves its
// 70000 out; the second has neither interest nor insurance, so its month is 0. The third names a
// category of its own, and its 10000 moves there instead of to the preset one.
TEST_F(StatisticsServicesTest, AMortgagePaymentCountsItsInterestAndInsuranceOnly) {
    mortgage_payment(100, "2024-03-05", 70000, 12000, std::nullopt, 1500);  // the preset category
    mortgage_payment(101, "2024-04-05", 70000, 0, std::nullopt, 0);         // principal only
    mortgage_payment(102, "2024-05-05", 70000, 10000, kDining, 0);          // its own category
    EXPECT_EQ(amounts(of(kMortgageCat), "2024-03-01", "2024-05-31", 0), (std::vector<std::int64_t>{13500, 0, 0}));
    EXPECT_EQ(amounts(of(kDining), "2024-03-01", "2024-05-31", 0), (std::vector<std::int64_t>{0, 0, 10000}));
    // The Food split over the whole debit is not counted.
    EXPECT_EQ(amounts(of(kFood), "2024-03-01", "2024-05-31", 0), (std::vector<std::int64_t>{0, 0, 0}));
    EXPECT_EQ(amounts(all(), "2024-03-01", "2024-05-31", 0, false), (std::vector<std::int64_t>{0, 0, 0}));

    auto lines = historical_statistics::category_lines(*database, EUR, date("2024-03-01"), date("2024-05-31"),
                                                       date("2024-06-01"));
    ASSERT_TRUE(lines) << lines.error().debug();
    // These lines are not sorted by amount, as Dining's 10000 stands before the larger 13500.
    // Ordering by amount happens later, in aggregate_statistics.
    EXPECT_EQ(lines->expense_lines,
              (std::vector<CategoryAmountLine>{{id(kDining), eur(10000)}, {id(kMortgageCat), eur(13500)}}));
    EXPECT_TRUE(lines->income_lines.empty());

    // A payment of principal alone leaves no line behind.
    auto principal_only = historical_statistics::category_lines(*database, EUR, date("2024-04-01"), date("2024-04-30"),
                                                                date("2024-06-01"));
    ASSERT_TRUE(principal_only) << principal_only.error().debug();
    // A month with only principal is a zero in the period totals but no line at all here.
    EXPECT_TRUE(principal_only->expense_lines.empty());
}

TEST_F(StatisticsServicesTest, AMortgagePaymentCountsItsLatestCorrection) {
    mortgage_payment(100, "2024-03-05", 70000, 12000, std::nullopt, 1500);
    // The INSERT names no columns, so its values must follow the table's column order. Each row
    // repeats the first split, 70000 + 12000 + 1500 = 83500, and then gives the corrected one with
    // its own sum, which for version 1 is 70000 + 5000 + 500 = 75500.
    const auto correction = [&](int row, int version, std::int64_t interest, std::int64_t insurance) {
        // clang-format off
        arrange("INSERT INTO mortgage_payment_corrections VALUES "
                "(" + q(row) + ", " + q(100) + ", " + std::to_string(version) + ", 10000000, 70000, 12000, 1500, "
                "83500, 9930000, 70000, " + std::to_string(interest) + ", " + std::to_string(insurance) + ", " +
                std::to_string(70000 + interest + insurance) + ", 9930000, 'EUR', CURRENT_TIMESTAMP);");
        // clang-format on
    };
    correction(90001, 1, 5000, 500);
    correction(90002, 2, 6000, 0);
    // Version 2 replaces everything before it: 6000 + 0, not version 1's 5500, not the first 13500
    // and not a sum of them.
    EXPECT_EQ(amounts(of(kMortgageCat), "2024-03-01", "2024-03-31", 0), (std::vector<std::int64_t>{6000}));
}

// The range still yields its one period, with a total of zero; an empty list would mean that the
// call had failed.
TEST_F(StatisticsServicesTest, ACancelledMortgagePaymentOrTransactionCountsNothing) {
    cancelled_mortgage_payment(100, "2024-04-05");
    cancelled_occurrence(101, "2024-04-06", -4000);
    EXPECT_EQ(amounts(all(), "2024-04-01", "2024-04-30", 0), (std::vector<std::int64_t>{0}));
}

TEST_F(StatisticsServicesTest, SumsBeyondSixtyFourBitsAreOverflowsNotFailedReads) {
    // Sums beyond 64 bits, as a file written before they were refused may hold them.
    lift_range_refusals();
    // The smallest value has no positive counterpart in 64 bits, so taking its magnitude is itself
    // a case to cover, apart from adding two large amounts.
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    standard(100, "2024-05-10", min, {Split{kFood, min}});
    standard(101, "2024-05-11", -max, {Split{kFood, -max}});
    standard(102, "2024-06-11", -max);
    standard(103, "2024-07-11", -max);

    // The read must succeed and hand over wide sums. May's Food is 2^63 + (2^63 - 1), about twice
    // what 64 bits with a sign can hold, so the repository returns it as a 128-bit magnitude and
    // the overflow only arises when it becomes money.
    auto rows = storage::statistics_repository::category_month_totals(*database, id(kHome), EUR, date("2024-05-01"),
                                                                      date("2024-07-31"));
    ASSERT_TRUE(rows) << rows.error().debug();
    ASSERT_EQ(rows->size(), 3u);
    // The cast comes before the minus sign: negating the smallest 64-bit value in its own type
    // would overflow.
    EXPECT_EQ((*rows)[0].magnitude, -static_cast<domain::int128>(min) + max);
    EXPECT_EQ((*rows)[0].category_id, id(kFood));

    EXPECT_EQ(kind_of(totals(all(), "2024-05-01", "2024-05-31", 0)), "MoneyOverflow");
    // Each month alone fits; together they do not.
    EXPECT_EQ(amounts(all(), "2024-06-01", "2024-07-31", 0), (std::vector<std::int64_t>{max, max}));
    // Yearly periods put June and July into one total, and max + max no longer fits, though the
    // monthly call on the same range succeeds. The category lines below add up the same two months
    // and fail likewise.
    EXPECT_EQ(kind_of(totals(all(), "2024-06-01", "2024-07-31", 2)), "MoneyOverflow");
    EXPECT_EQ(kind_of(historical_statistics::category_lines(*database, EUR, date("2024-06-01"), date("2024-07-31"),
                                                            date("2024-08-01"))),
              "MoneyOverflow");
}

// The entries sit on the edges of the periods, because both ends of a period count. The first year
// takes 15 March and 31 December, 100 + 200 = 300, and the second 1 January and 30 June, 400 + 800
// = 1200. The 1600 of 1 July falls one day outside.
TEST_F(StatisticsServicesTest, PeriodsOfTheRangeAndItsChecks) {
    standard(100, "2023-03-15", -100);
    standard(101, "2023-12-31", -200);
    standard(102, "2024-01-01", -400);
    standard(103, "2024-06-30", -800);
    standard(104, "2024-07-01", -1600);
    auto yearly = totals(all(), "2023-03-15", "2024-06-30", 2);
    ASSERT_TRUE(yearly) << yearly.error().debug();
    EXPECT_EQ(*yearly, (std::vector<PeriodTotal>{{date("2023-03-15"), date("2023-12-31"), eur(300)},
                                                 {date("2024-01-01"), date("2024-06-30"), eur(1200)}}));
    // A range that starts inside a month gives a period that starts there too, not on the 1st.
    auto inside = totals(all(), "2024-06-10", "2024-06-30", 0);
    ASSERT_TRUE(inside);
    EXPECT_EQ(*inside, (std::vector<PeriodTotal>{{date("2024-06-10"), date("2024-06-30"), eur(800)}}));

    // Two different refusals share one kind: a start after its end, and an end of 6 March 2026,
    // one day past the today that totals passes.
    EXPECT_EQ(kind_of(totals(all(), "2024-07-01", "2024-06-30", 0)), "DashboardDateRangeOutOfBounds");
    EXPECT_EQ(kind_of(totals(all(), "2026-03-01", "2026-03-06", 0)), "DashboardDateRangeOutOfBounds");
    EXPECT_EQ(kind_of(historical_statistics::category_lines(*database, EUR, date("2024-01-02"), date("2024-01-01"),
                                                            date("2024-02-01"))),
              "DashboardDateRangeOutOfBounds");
}

TEST_F(StatisticsServicesTest, WithoutHouseholdBothServicesSayHouseholdNotFound) {
    arrange(
        "PRAGMA foreign_keys = OFF; DELETE FROM account_owners; DELETE FROM accounts; DELETE FROM categories; "
        "DELETE FROM persons; DELETE FROM households; PRAGMA foreign_keys = ON;");
    // Calls the service directly with no categories, because the totals helper would look up the
    // household first and fail the test there.
    EXPECT_EQ(kind_of(historical_statistics::load(*database, {}, EUR, all(), date("2024-01-01"), date("2024-01-31"),
                                                  date("2024-02-01"), 0, true)),
              "HouseholdNotFound");
    EXPECT_EQ(kind_of(statistics_analysis::analyze(*database, EUR, date("2024-01-01"), date("2024-01-31"),
                                                   date("2024-02-01"), false, std::nullopt)),
              "HouseholdNotFound");
}

TEST_F(StatisticsServicesTest, AnalysisGapsUntilTheOpeningAndItsRefusals) {
    opening(100, "2024-03-10", 100000, kMain);
    standard(101, "2024-03-20", -2500);
    standard(102, "2024-04-30", -500);
    entry_in_currency(103, "2024-04-01", -777, "USD");  // ignored in EUR
    // Today is 2024-05-01 for every call through this lambda, so the default range ends the day
    // before and 2024-05-02 is already too late.
    const auto analysis = [&](std::optional<EntityId> account, bool quarterly = false,
                              std::string_view from = "2024-01-01", std::string_view to = "2024-04-30") {
        return statistics_analysis::analyze(*database, EUR, date(from), date(to), date("2024-05-01"), quarterly,
                                            account);
    };
    auto main_only = analysis(id(kMain));
    ASSERT_TRUE(main_only) << main_only.error().debug();
    // March is 100000 - 2500 = 97500. The 500 spent on 30 April counts for the point of that same
    // day, giving 97000, and the 777 dollars never enter.
    EXPECT_EQ(main_only->points, (std::vector<BalancePoint>{{date("2024-01-31"), std::nullopt},
                                                            {date("2024-02-29"), std::nullopt},
                                                            {date("2024-03-31"), eur(97500)},
                                                            {date("2024-04-30"), eur(97000)}}));
    EXPECT_TRUE(main_only->partial_history);

    // Savings has neither an opening nor an entry: it has held nothing, so the balance of
    // both is known from Main's opening on.
    auto both = analysis(std::nullopt);
    ASSERT_TRUE(both);
    EXPECT_EQ(both->points, main_only->points);
    EXPECT_TRUE(both->partial_history);

    auto inside = analysis(id(kMain), false, "2024-04-03", "2024-04-20");
    ASSERT_TRUE(inside);
    // A point holds the whole history up to its day and not just the range's entries: nothing
    // happens between 3 and 20 April, yet the balance is 97500. The opening lies before the range,
    // so the history is complete here.
    EXPECT_EQ(inside->points, (std::vector<BalancePoint>{{date("2024-04-20"), eur(97500)}}));
    EXPECT_FALSE(inside->partial_history);

    // Asking for a currency across all accounts succeeds with one point per month end. Asking
    // below for one account in a currency that is not its own is an error, as is an unknown
    // account.
    auto dollars = statistics_analysis::analyze(*database, USD, date("2024-01-01"), date("2024-04-30"),
                                                date("2024-05-01"), false, std::nullopt);
    ASSERT_TRUE(dollars);
    EXPECT_EQ(dollars->points.size(), 4u);
    EXPECT_TRUE(dollars->partial_history);

    EXPECT_EQ(kind_of(statistics_analysis::analyze(*database, USD, date("2024-01-01"), date("2024-04-30"),
                                                   date("2024-05-01"), false, id(kMain))),
              "Repository");
    EXPECT_EQ(kind_of(analysis(id(99))), "Repository");
    EXPECT_EQ(kind_of(analysis(std::nullopt, false, "2024-01-01", "2024-05-02")), "DashboardDateRangeOutOfBounds");
    EXPECT_EQ(kind_of(analysis(std::nullopt, false, "2024-03-01", "2024-02-01")), "DashboardDateRangeOutOfBounds");
}

TEST_F(StatisticsServicesTest, EachAccountIsKnownFromItsOpeningElseFromItsFirstEntry) {
    opening(100, "2024-03-10", 100000, kMain);
    // Savings has no opening; its first entry is a gift on 15 February, then a second one.
    for (const auto& [n, day] : {std::pair{200, "2024-02-15"}, std::pair{201, "2024-04-02"}}) {
        // clang-format off
        arrange("INSERT INTO transactions VALUES "
                "(" + q(n) + ", " + q(kHome) + ", '" + day + "', 'posted', 'Gift', 'standard');"
                "INSERT INTO transaction_entries VALUES "
                "(" + q(10000 + n) + ", " + q(n) + ", " + q(kSavings) + ", 3000, 'EUR');");
        // clang-format on
    }
    // The start of an account is its opening if there is one, else its earliest entry, so the
    // second gift on 2 April must not move Savings' start.
    auto starts = statistics_analysis::account_history_starts(*database);
    ASSERT_TRUE(starts) << starts.error().debug();
    EXPECT_EQ(starts->size(), 2u);
    EXPECT_EQ(starts->at(id(kMain)), date("2024-03-10"));
    // Without an opening Savings started from zero with its first entry.
    EXPECT_EQ(starts->at(id(kSavings)), date("2024-02-15"));

    // January lies before both starts; Main adds nothing before its opening.
    auto both = statistics_analysis::analyze(*database, EUR, date("2024-01-01"), date("2024-04-30"), date("2024-05-01"),
                                             false, std::nullopt);
    ASSERT_TRUE(both) << both.error().debug();
    // February is the first gift alone, 3000. March adds Main's 100000, and April the second gift:
    // 103000 + 3000 = 106000.
    EXPECT_EQ(both->points, (std::vector<BalancePoint>{{date("2024-01-31"), std::nullopt},
                                                       {date("2024-02-29"), eur(3000)},
                                                       {date("2024-03-31"), eur(103000)},
                                                       {date("2024-04-30"), eur(106000)}}));
    EXPECT_TRUE(both->partial_history);
    // The accounts are not listed by start date, since Main's March stands before Savings'
    // February.
    EXPECT_EQ(both->opened,
              (std::vector<AccountStart>{{id(kMain), date("2024-03-10")}, {id(kSavings), date("2024-02-15")}}));
    auto savings = statistics_analysis::analyze(*database, EUR, date("2024-01-01"), date("2024-04-30"),
                                                date("2024-05-01"), false, id(kSavings));
    ASSERT_TRUE(savings);
    EXPECT_EQ(savings->points[0].balance, std::nullopt);
    EXPECT_EQ(savings->points[1].balance, eur(3000));
    EXPECT_EQ(savings->opened, (std::vector<AccountStart>{{id(kSavings), date("2024-02-15")}}));
    // A period after its first entry holds all of it.
    auto later = statistics_analysis::analyze(*database, EUR, date("2024-03-01"), date("2024-04-30"),
                                              date("2024-05-01"), false, id(kSavings));
    ASSERT_TRUE(later);
    // The end of March holds the gift of 15 February although the range begins on 1 March. As that
    // start lies before the range, nothing is partial and no account is named.
    EXPECT_EQ(later->points.front().balance, eur(3000));
    EXPECT_FALSE(later->partial_history);
    EXPECT_TRUE(later->opened.empty());
}

// The analysis page and the accounts page draw one household's cash alike: each account
// from its opening, a gap only before any of them existed, whatever the period.
TEST_F(StatisticsServicesTest, TheAnalysisAndTheAccountsChartAgreeOnTheHouseholdsCash) {
    constexpr int kCard = 14;
    // Two accounts with openings and one without are what the chart and the analysis have to treat
    // alike.
    add_account(kCard, "Card", "credit_card", "EUR");
    opening(100, "2026-09-30", 250000, kMain);
    opening(101, "2026-11-12", 40000, kSavings);
    standard(102, "2026-10-03", -12000);
    // A card made with a zero opening stores none; its first entry is today.
    entry(103, "2026-12-29", -4500, kCard, "EUR", "standard");
    const CalendarDate today = date("2026-12-29");
    // Covers every choice that statistics_range accepts, so the two paths are compared on monthly,
    // quarterly and previous-year ranges too.
    for (int period = 0; period <= 6; ++period) {
        SCOPED_TRACE(period);
        auto range = statistics_range(today, period);
        ASSERT_TRUE(range);
        auto analysis = statistics_analysis::analyze(*database, EUR, range->start, range->end, today, range->quarterly,
                                                     std::nullopt);
        ASSERT_TRUE(analysis) << analysis.error().debug();
        auto chart = balance_chart::load(*database, "EUR", std::string{"EUR"}, period, today);
        ASSERT_TRUE(chart) << chart.error().debug();
        // The series is optional, and it is followed below only because this check has ended the
        // test when it is missing.
        ASSERT_TRUE(chart->series);
        // Compares the whole series at once: the points, the partial flag and the named accounts.
        // A rule changed on one of the two paths alone fails here.
        EXPECT_EQ(*chart->series, *analysis);
    }
    // Over twelve months: the card starts with its first entry, today, as the others start
    // with their openings, so the months before September's opening are gaps, and the card
    // is named among the accounts that start within the period.
    auto year = statistics_range(today, static_cast<int>(StatisticsPeriodChoice::Last12Months));
    ASSERT_TRUE(year);
    auto twelve =
        statistics_analysis::analyze(*database, EUR, year->start, year->end, today, year->quarterly, std::nullopt);
    ASSERT_TRUE(twelve);
    // Without this check an empty series would pass the loop below untested, and back() would have
    // no point to return.
    ASSERT_FALSE(twelve->points.empty());
    for (const auto& point : twelve->points) {
        // Main opened on 30 September, which is also a month end, so that point is the first known
        // one: the opening day itself counts.
        EXPECT_EQ(point.balance.has_value(), point.date >= date("2026-09-30")) << point.date.to_iso();
    }
    // The last point is today, so it holds the card's entry of the same day: 250000 - 12000 +
    // 40000 - 4500 = 273500.
    EXPECT_EQ(twelve->points.back().balance, eur(250000 - 12000 + 40000 - 4500));
    EXPECT_TRUE(twelve->partial_history);
    EXPECT_EQ(twelve->opened, (std::vector<AccountStart>{{id(kCard), date("2026-12-29")},
                                                         {id(kMain), date("2026-09-30")},
                                                         {id(kSavings), date("2026-11-12")}}));
    // Without the card, the months before the first opening are a gap, and only they.
    auto accounts =
        statistics_analysis::analyze(*database, EUR, year->start, year->end, today, year->quarterly, id(kMain));
    ASSERT_TRUE(accounts);
    for (const auto& point : accounts->points) {
        EXPECT_EQ(point.balance.has_value(), point.date >= date("2026-09-30")) << point.date.to_iso();
    }
    EXPECT_TRUE(accounts->partial_history);
    // Over three months no point is missing, yet Savings and the card start within them:
    // the history is partial there too, as over twelve months.
    auto quarter = statistics_range(today, static_cast<int>(StatisticsPeriodChoice::Last3Months));
    ASSERT_TRUE(quarter);
    auto recent = statistics_analysis::analyze(*database, EUR, quarter->start, quarter->end, today, quarter->quarterly,
                                               std::nullopt);
    ASSERT_TRUE(recent);
    for (const auto& point : recent->points) EXPECT_TRUE(point.balance) << point.date.to_iso();
    EXPECT_TRUE(recent->partial_history);
    EXPECT_EQ(recent->opened,
              (std::vector<AccountStart>{{id(kCard), date("2026-12-29")}, {id(kSavings), date("2026-11-12")}}));
}

// Main opened years ago; Savings, opened at zero, has its first entry (1 083,39) in
// November: every period that holds that start says the history is partial and names
// Savings, however short, though Main makes every point known; a period before it does not.
TEST_F(StatisticsServicesTest, EveryPeriodHoldingAnAccountsStartSaysItsHistoryIsPartial) {
    // The longest range, five years, starts in January 2022, so this opening lies before all of
    // them and Savings is the one account that can start inside.
    opening(100, "2019-05-02", 250000, kMain);
    standard(101, "2026-10-03", -12000);
    // Written as a plain entry and not as an opening, so Savings' start has to come from its first
    // entry.
    entry(102, "2026-11-20", 108339, kSavings, "EUR", "standard");
    const CalendarDate today = date("2026-12-29");
    using Choice = StatisticsPeriodChoice;
    struct Case {
        Choice period;
        bool partial;
    };
    // The previous year is 2025 and ends before Savings' first entry of 2026-11-20; the other
    // ranges all hold that day.
    for (const auto& c : std::vector<Case>{{Choice::Last3Months, true},
                                           {Choice::Last6Months, true},
                                           {Choice::Last12Months, true},
                                           {Choice::Last24Months, true},
                                           {Choice::Last5Years, true},
                                           {Choice::CurrentYear, true},
                                           {Choice::PreviousYear, false}}) {
        SCOPED_TRACE(static_cast<int>(c.period));
        auto range = statistics_range(today, static_cast<int>(c.period));
        ASSERT_TRUE(range);
        auto analysis = statistics_analysis::analyze(*database, EUR, range->start, range->end, today, range->quarterly,
                                                     std::nullopt);
        ASSERT_TRUE(analysis) << analysis.error().debug();
        // Main makes every point known, so the flag checked next cannot come from a gap and must
        // come from Savings' start.
        for (const auto& point : analysis->points) EXPECT_TRUE(point.balance) << point.date.to_iso();
        EXPECT_EQ(analysis->partial_history, c.partial);
        const std::vector<AccountStart> savings_opened{{id(kSavings), date("2026-11-20")}};
        // The named accounts go with the flag: Savings alone when its start lies in the range,
        // otherwise nobody.
        EXPECT_EQ(analysis->opened, c.partial ? savings_opened : std::vector<AccountStart>{});
        auto chart = balance_chart::load(*database, "EUR", std::string{"EUR"}, static_cast<int>(c.period), today);
        ASSERT_TRUE(chart && chart->series);
        EXPECT_EQ(chart->series->partial_history, c.partial);
    }
    // Savings alone starts within the quarter too.
    auto quarter = statistics_range(today, static_cast<int>(Choice::Last3Months));
    ASSERT_TRUE(quarter);
    // Seen by itself, Savings has no balance at the end of October, so here the flag has a gap
    // behind it as well as a start.
    auto savings =
        statistics_analysis::analyze(*database, EUR, quarter->start, quarter->end, today, false, id(kSavings));
    ASSERT_TRUE(savings);
    EXPECT_TRUE(savings->partial_history);
}

// Fifteen years, 2010 to 2024, on Main and Savings: on the 1st a rent of 800.00
// without splits; on the 25th a salary of 3,000.00; on the 15th 500.00 moved
// to Savings; on the month's last day groceries of 100.00 plus the month's
// number, split 60.00 Food and the rest Dining; on each 29 February 29.00 of
// Food; in 2015 a mortgage payment on the 5th (700.00 principal, 180.00
// interest, 15.00 insurance, the preset category).
class FifteenYearsTest : public StatisticsServicesTest {
protected:
    // Writes 736 transactions besides the two openings, inside one database transaction so that
    // SQLite does not commit after each statement. SQLite does not nest BEGIN, so the helpers
    // called before the COMMIT must not open a transaction of their own.
    void SetUp() override {
        StatisticsServicesTest::SetUp();
        arrange("BEGIN");
        opening(100, "2010-01-01", 100000, kMain);
        opening(101, "2010-01-01", 50000, kSavings);
        // Counts up with each transaction so that no number repeats, and starts well clear of the
        // openings' 100 and 101.
        int n = 200;
        std::string sql;
        for (int year = 2010; year <= 2024; ++year) {
            for (unsigned month = 1; month <= 12; ++month) {
                const auto day = [&](unsigned d) { return CalendarDate::from_ymd(year, month, d)->to_iso(); };
                // The groceries fall on the month's real last day, which puts an entry on the edge
                // of each monthly period.
                const auto last = CalendarDate::days_in_month(year, month);
                standard(n++, day(1), -80000, {}, "posted", kMain, "Rent");
                standard(n++, day(25), 300000, {Split{kSalary, 300000}});
                transfer(n++, day(15), -50000);
                // January gives 10100 and December 11200, so a year is 12 × 10000 + 7800 = 127800.
                // The tests below build on that yearly figure.
                const std::int64_t groceries = 10000 + month * 100;
                // The second split is whatever the 6000 of Food leaves, so the splits add up to
                // the entry: 4100 for Dining in January, 5200 in December.
                standard(n++, day(last), -groceries, {Split{kFood, -6000}, Split{kDining, -(groceries - 6000)}});
                // True in 2012, 2016, 2020 and 2024. The groceries of such a February fall on the
                // same day, so 29 February carries two entries.
                if (month == 2 && last == 29) standard(n++, day(29), -2900, {Split{kFood, -2900}});
                if (year == 2015) mortgage_payment(n++, day(5), 70000, 18000, std::nullopt, 1500);
            }
        }
        arrange("COMMIT");
    }

    // What both accounts opened with.
    static constexpr std::int64_t kOpened = 150000;
};

TEST_F(FifteenYearsTest, MonthlyQuarterlyAndYearlyTotalsByHand) {
    // February 2012: rent 800 + groceries 102 + leap day 29.
    EXPECT_EQ(amounts(all(), "2012-02-01", "2012-02-29", 0), (std::vector<std::int64_t>{93100}));
    // January 2015 adds the mortgage's 195.
    EXPECT_EQ(amounts(all(), "2015-01-01", "2015-01-31", 0), (std::vector<std::int64_t>{109600}));
    // Food in 2016: 12 × 60 + 29; the mortgage preset in 2015: 12 × 195.
    EXPECT_EQ(amounts(of(kFood), "2016-01-01", "2016-12-31", 2), (std::vector<std::int64_t>{74900}));
    EXPECT_EQ(amounts(of(kMortgageCat), "2015-01-01", "2015-12-31", 2), (std::vector<std::int64_t>{234000}));
    // Dining in the first quarter of 2012: 41 + 42 + 43, then the second: 44 + 45 + 46.
    EXPECT_EQ(amounts(of(kDining), "2012-01-01", "2012-06-30", 1), (std::vector<std::int64_t>{12600, 13500}));
    // The groceries of a month's last day stay in their month.
    EXPECT_EQ(amounts(group("Maison"), "2013-01-31", "2013-02-28", 0), (std::vector<std::int64_t>{10100, 10200}));
    // Income is the salary alone: the transfers to Savings are neither side.
    EXPECT_EQ(amounts(all(), "2020-01-01", "2020-12-31", 2, false), (std::vector<std::int64_t>{3600000}));
    // Rent is all there is without a category.
    EXPECT_EQ(amounts(uncategorised(), "2011-01-01", "2011-12-31", 2), (std::vector<std::int64_t>{960000}));

    // All of it, month by month: 180 periods summing 15 × 12 × 800 + 15 × 1,278 + 4 × 29 + 12 × 195.
    auto monthly = totals(all(), "2010-01-01", "2024-12-31", 0);
    ASSERT_TRUE(monthly) << monthly.error().debug();
    // Fifteen years of twelve months; the count is asserted before the element at index 25 is
    // read.
    ASSERT_EQ(monthly->size(), 180u);
    std::int64_t sum = 0;
    for (const auto& period : *monthly) sum += period.total.amount_minor;
    EXPECT_EQ(sum, 16562600);
    // The sum alone would not notice an amount put in the wrong month. Index 25 is two years and
    // one month after January 2010, so it is the February with the leap day.
    EXPECT_EQ((*monthly)[25], (PeriodTotal{date("2012-02-01"), date("2012-02-29"), eur(93100)}));
}

TEST_F(FifteenYearsTest, CategoryLinesOfTheWholePeriod) {
    auto lines = historical_statistics::category_lines(*database, EUR, date("2010-01-01"), date("2024-12-31"),
                                                       date("2025-01-01"));
    ASSERT_TRUE(lines) << lines.error().debug();
    // Rent has no splits, so it forms the line without category: 180 × 80000. Dining is what the
    // groceries leave after Food, in a year 127800 - 72000 = 55800, which is the 12 × 4000 + 7800
    // written here.
    EXPECT_EQ(lines->expense_lines, (std::vector<CategoryAmountLine>{
                                        {std::nullopt, eur(14400000)},
                                        {id(kFood), eur(15 * 12 * 6000 + 4 * 2900)},
                                        {id(kDining), eur(15 * (12 * 4000 + 7800))},
                                        {id(kMortgageCat), eur(234000)},
                                    }));
    // The monthly transfers to Savings leave no income line, so the salary stands alone.
    EXPECT_EQ(lines->income_lines, (std::vector<CategoryAmountLine>{{id(kSalary), eur(15 * 12 * 300000)}}));
}

TEST_F(FifteenYearsTest, BalancesAtMonthEndsAndQuarterEnds) {
    // Flattens the points to minor units. A missing balance becomes -1, a figure that none of the
    // expectations below contains, so an unexpected gap shows as a mismatch.
    const auto balances = [&](std::string_view from, std::string_view to, bool quarterly) {
        auto analysis = statistics_analysis::analyze(*database, EUR, date(from), date(to), date("2025-01-01"),
                                                     quarterly, std::nullopt);
        EXPECT_TRUE(analysis) << analysis.error().debug();
        std::vector<std::int64_t> out;
        if (analysis) {
            for (const auto& point : analysis->points) out.push_back(point.balance ? point.balance->amount_minor : -1);
        }
        return out;
    };
    // The transfers between the two accounts cancel out. End of January 2010:
    // 1,500 + 3,000 − 800 − 101; end of 2010: 1,500 + 12 × 2,200 − 1,278.
    EXPECT_EQ(balances("2010-01-01", "2010-01-31", false), (std::vector<std::int64_t>{359900}));
    // The range covers December only, yet the balance includes everything since the openings of
    // January 2010.
    EXPECT_EQ(balances("2010-12-01", "2010-12-31", false), (std::vector<std::int64_t>{2662200}));
    // Two years, then January and the leap February of 2012.
    EXPECT_EQ(balances("2012-01-01", "2012-02-29", false), (std::vector<std::int64_t>{5384300, 5591200}));
    // A point on the 20th of a month holds the rent and the transfer but not the salary or groceries.
    EXPECT_EQ(balances("2012-03-01", "2012-03-20", false), (std::vector<std::int64_t>{5591200 - 80000}));
    // Quarter ends of 2015 take the mortgage's 895 a month.
    auto quarters = balances("2015-01-01", "2015-12-31", true);
    ASSERT_EQ(quarters.size(), 4u);
    // A year without a mortgage adds 12 × 220000 (salary less rent) minus 127800 of groceries, or
    // 2512200. Five of those on top of the openings, less the leap day, make 12708100.
    const std::int64_t start_2015 = kOpened + 5 * (12 * 220000 - 127800) - 2900;  // one leap day, 2012
    // The balance drops by the full 89500 of a payment, principal included, while the expense
    // totals count only its 19500 of interest and insurance. March therefore ends at 12708100 +
    // 391500 - 30600 = 13069000.
    EXPECT_EQ(quarters[0], start_2015 + 3 * (220000 - 89500) - (10100 + 10200 + 10300));
    EXPECT_EQ(quarters[3], start_2015 + 12 * (220000 - 89500) - 127800);
}

}  // namespace
}  // namespace quillmoor::application
