// The dashboard and net-worth figures read from a data file holding fifteen
// years of one household (2010-2024): a salary on the 1st, a transfer to
// savings on the 15th, a split expense on the last day of each month, a
// further expense on each 29 February, and one mortgage payment. The figures
// checked below were worked out by hand from those rules.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ledger_balance_fixture.hpp"
#include "quillmoor/application/dashboard_service.hpp"
#include "quillmoor/application/net_worth_service.hpp"
#include "quillmoor/application/recurring_service.hpp"
#include "quillmoor/storage/net_worth_history.hpp"
#include "quillmoor/storage/net_worth_trend.hpp"
#include "quillmoor/storage/transaction_page.hpp"

namespace quillmoor::application {
namespace {

using domain::CalendarDate;
using domain::Money;
using storage::testing::date;
using storage::testing::id;
using storage::testing::kDining;
using storage::testing::kFood;
using storage::testing::kHome;
using storage::testing::kLower;
using storage::testing::kMain;
using storage::testing::kSalary;
using storage::testing::kSavings;
using testing::eur;
using testing::q;
namespace da = dashboard_analysis;

constexpr int kFirstYear = 2010;
constexpr int kMonths = 15 * 12;

std::string day_text(int year, unsigned month, unsigned day) {
    return CalendarDate::from_ymd(year, month, day)->to_iso();
}

class DashboardLedgerTest : public testing::LedgerBalanceTest {
protected:
    void SetUp() override {
        LedgerBalanceTest::SetUp();
        arrange("BEGIN");
        opening(900, "2010-01-01", 100000);
        for (int m = 0; m < kMonths; ++m) {
            const int year = kFirstYear + m / 12;
            const unsigned month = static_cast<unsigned>(m % 12) + 1;
            standard(1000 + 3 * m, day_text(year, month, 1), 300000, {{kSalary, 300000}});
            transfer(1001 + 3 * m, day_text(year, month, 15), -50000);
            standard(1002 + 3 * m, day_text(year, month, CalendarDate::days_in_month(year, month)), -12345,
                     {{kFood, -10000}, {kDining, -2345}});
        }
        int leap = 0;
        for (int year = kFirstYear; year < kFirstYear + 15; ++year) {
            if (CalendarDate::days_in_month(year, 2) == 29) standard(1600 + leap++, day_text(year, 2, 29), -2900);
        }
        // 700.00 of principal and 180.00 of interest, on 5 December 2024.
        mortgage_payment(999, "2024-12-05", 70000, 18000);
        // Coming: a planned expense and the first rent of a new rule.
        standard(1700, "2025-01-05", -9999, {}, "planned");
        // clang-format off
        arrange("INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, "
                "currency_code, category_id, frequency, start_date, end_date, active) VALUES "
                "(" + q(64) + ", " + q(kHome) + ", " + q(kMain) + ", 'Rent', "
                "-80000, 'EUR', NULL, 'monthly', '2025-01-10', NULL, 1);"
                "INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, "
                "rule_kind, account_id, destination_account_id, label, amount_minor, "
                "currency_code, category_id, frequency, end_date, active) VALUES "
                "(" + q(65) + ", " + q(64) + ", '2025-01-10', 'standard', " + q(kMain) + ", "
                "NULL, 'Rent', -80000, 'EUR', NULL, 'monthly', NULL, 1);"
                "INSERT INTO budgets VALUES (" + q(66) + ", " + q(kHome) + ", 2024, 12);"
                "INSERT INTO budget_lines VALUES "
                "(" + q(67) + ", " + q(66) + ", " + q(kDining) + ", 2000, 'EUR'), "
                "(" + q(68) + ", " + q(66) + ", " + q(kLower) + ", 1000, 'EUR');");
        // clang-format on
        arrange("COMMIT");
    }

    const CalendarDate today = date("2024-12-31");
};

const CurrencyNetWorth& eur_figures(const NetWorthPoint& point) {
    EXPECT_EQ(point.totals.size(), 1u);
    return point.totals.front();
}

TEST_F(DashboardLedgerTest, TrendAtMonthEndsAndToday) {
    auto trend = net_worth_service::trend(*database, today);
    ASSERT_TRUE(trend) << trend.error().debug();
    ASSERT_EQ(trend->size(), 12u);
    // 29 February 2024 closes the month: 170 salaries and month-end expenses,
    // four leap-day expenses; the transfers cancel out between the accounts.
    EXPECT_EQ((*trend)[0].date, date("2024-01-31"));
    EXPECT_EQ(eur_figures((*trend)[0]).accounts, eur(100000 + 169 * 300000 - 169 * 12345 - 3 * 2900));
    EXPECT_EQ((*trend)[1].date, date("2024-02-29"));
    EXPECT_EQ(eur_figures((*trend)[1]).accounts, eur(48989750));
    EXPECT_EQ(eur_figures((*trend)[10]).accounts, eur(51578645));
    EXPECT_EQ(eur_figures((*trend)[10]).liabilities, eur(10000000));
    // Today: the mortgage payment left the account and lowered the debt.
    const CurrencyNetWorth& now = eur_figures((*trend)[11]);
    EXPECT_EQ(now.accounts, eur(51866300 - 88000));
    EXPECT_EQ(now.liabilities, eur(9930000));
    EXPECT_EQ(now.net_worth, eur(51778300 - 9930000));

    // The folded rows give the figures every row gives.
    auto dates = net_worth_dashboard::trend_dates(today);
    auto every_row = storage::net_worth_history::load_history_rows(*database, id(kHome), today);
    ASSERT_TRUE(every_row);
    auto unfolded = net_worth_dashboard::compute(*dates, today, std::move(*every_row));
    ASSERT_TRUE(unfolded);
    EXPECT_EQ(*trend, *unfolded);
}

TEST_F(DashboardLedgerTest, DashboardFiguresOfTheLastMonth) {
    auto figures = dashboard_service::figures(*database, today, "EUR");
    ASSERT_TRUE(figures) << figures.error().debug();
    ASSERT_EQ(figures->periods.size(), 1u);
    const da::DashboardAnalysis& month = figures->periods.front();
    // From 1 December: the 30 November expense is one day out; the transfer is
    // neither income nor expense; of the mortgage payment only the interest counts.
    EXPECT_EQ(month.days.front().date, date("2024-12-01"));
    EXPECT_EQ(month.days.front().income, eur(300000));
    EXPECT_EQ(month.days[14].expense, eur(0));
    EXPECT_EQ(month.days[4].expense, eur(18000));
    EXPECT_EQ(month.days.back().expense, eur(12345));
    EXPECT_EQ(month.income, eur(300000));
    EXPECT_EQ(month.expense, eur(30345));
    EXPECT_EQ(month.net, eur(269655));
    const std::vector<da::CategoryTotal> slices = {
        {"Crédits", eur(18000), "group:Crédits", std::nullopt},
        {"Maison", eur(12345), std::nullopt, std::nullopt},
    };
    EXPECT_EQ(month.categories, slices);

    ASSERT_TRUE(figures->distribution);
    ASSERT_EQ(figures->distribution->shares.size(), 2u);
    EXPECT_EQ(figures->distribution->shares[0].balance, 42866300 - 88000);
    EXPECT_EQ(figures->distribution->shares[0].share, 83u);
    EXPECT_EQ(figures->distribution->shares[1].balance, 9000000);
    EXPECT_EQ(figures->distribution->shares[1].share, 17u);

    EXPECT_EQ(figures->upcoming.found, 2u);
    ASSERT_EQ(figures->upcoming.items.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<domain::UpcomingPlannedTransaction>(figures->upcoming.items[0]));
    const auto* rent = std::get_if<domain::UpcomingOccurrence>(&figures->upcoming.items[1]);
    ASSERT_NE(rent, nullptr);
    EXPECT_EQ(rent->occurrence.occurrence_date, date("2025-01-10"));

    // Dining is over its 20.00 (117 %); the "maison" line has nothing spent.
    ASSERT_TRUE(figures->budgets) << figures->budgets.error().debug();
    const dashboard_service::MonthBudgets& budgets = *figures->budgets;
    ASSERT_EQ(budgets.lines.size(), 2u);
    EXPECT_EQ(budgets.lines_found, 2u);
    EXPECT_EQ(budgets.lines[0].category_id(), id(kDining));
    EXPECT_TRUE(budgets.lines[0].overspent());
    EXPECT_EQ(budgets.lines[1].category_id(), id(kLower));
    EXPECT_TRUE(budgets.groups.empty());

    // The newest operations first, the opening and the planned expense still to come left out.
    ASSERT_EQ(figures->recent.size(), dashboard_service::recent_operations);
    EXPECT_EQ(figures->recent[0].header().transaction_date(), date("2024-12-31"));
    EXPECT_EQ(figures->recent[1].header().transaction_date(), date("2024-12-15"));
    for (std::size_t i = 1; i < figures->recent.size(); ++i) {
        EXPECT_GE(figures->recent[i - 1].header().transaction_date(), figures->recent[i].header().transaction_date());
    }
}

// The coming list counts every planned operation of the 30 days but reads only the
// earliest of each kind: what it shows is what reading them all gives.
TEST_F(DashboardLedgerTest, ComingOperationsAreCountedWholeAndListedFromTheEarliest) {
    standard(1803, "2025-01-10", -300, {}, "planned");  // numbered against the order they are added in
    standard(1801, "2025-01-10", -100, {}, "planned");
    standard(1802, "2025-01-10", -200, {}, "planned");
    standard(1810, "2025-01-02", -1000, {}, "planned");
    standard(1811, "2025-01-29", -1100, {}, "planned");  // the window's last day
    standard(1812, "2025-01-30", -1200, {}, "planned");  // one day beyond
    standard(1813, "2024-12-30", -1300, {}, "planned");  // the day before today
    standard(1814, "2025-01-03", -1400, {}, "posted");
    transfer(1821, "2025-01-10", -2100, "planned");
    transfer(1820, "2025-01-10", -2000, "planned");
    transfer(1822, "2025-01-02", -2200, "planned");
    transfer(1823, "2025-01-20", -2300, "planned");

    auto figures = dashboard_service::figures(*database, today, "EUR");
    ASSERT_TRUE(figures) << figures.error().debug();
    // Six planned transactions (1700 of the fixture among them), four transfers, the rent.
    EXPECT_EQ(figures->upcoming.found, 11u);
    const auto described = [](const UpcomingItems& upcoming) {
        std::vector<std::string> shown;
        for (const auto& item : upcoming.items) {
            if (const auto* occurrence = std::get_if<domain::UpcomingOccurrence>(&item)) {
                shown.push_back("rule " + occurrence->occurrence.occurrence_date.to_iso());
            } else if (const auto* planned = std::get_if<domain::UpcomingPlannedTransaction>(&item)) {
                shown.push_back("planned " + std::to_string(planned->transaction.entry().amount.amount_minor));
            } else {
                const auto& transfer = std::get<domain::UpcomingPlannedTransfer>(item).transfer;
                shown.push_back("transfer " + std::to_string(transfer.destination_entry().amount.amount_minor));
            }
        }
        return shown;
    };
    const std::vector<std::string> expected = {"planned -1000", "transfer 2200", "planned -9999", "rule 2025-01-10",
                                               "planned -100"};
    EXPECT_EQ(described(figures->upcoming), expected);

    // Every planned operation of the window read page by page gives the same list.
    std::vector<domain::StandardTransaction> standard_rows;
    std::vector<domain::Transfer> transfer_rows;
    storage::transaction_page::TransactionPageQuery query{
        .household_id = id(kHome),
        .page_size = 2,
        .period = storage::transaction_page::TransactionPeriodFilter{domain::TransactionStatus::Planned, today,
                                                                     date("2025-01-29")}};
    while (true) {
        auto page = storage::transaction_page::load_page(*database, query);
        ASSERT_TRUE(page) << page.error().debug();
        for (const auto& item : page->items) {
            if (const auto* standard_row = item.standard()) standard_rows.push_back(*standard_row);
            if (const auto* transfer_row = item.transfer()) transfer_rows.push_back(*transfer_row);
        }
        if (!page->next_cursor) break;
        query.cursor = page->next_cursor;
    }
    auto occurrences = recurring_service::schedule_overview(*database, id(kHome), today, date("2025-01-29"));
    ASSERT_TRUE(occurrences);
    auto everything =
        dashboard_upcoming_items(std::move(*occurrences), std::move(standard_rows), std::move(transfer_rows), today);
    ASSERT_TRUE(everything);
    EXPECT_EQ(figures->upcoming.found, everything->found);
    EXPECT_EQ(described(figures->upcoming), described(*everything));
}

TEST_F(DashboardLedgerTest, GroupLinesComeWithTheCategoryLines) {
    // A group of its own, with two purchases in December.
    // clang-format off
    arrange("INSERT INTO categories (id, household_id, name, kind, group_name, preset_key) VALUES "
            "(" + q(25) + ", " + q(kHome) + ", 'Cinéma', 'expense', 'Loisirs', NULL);"
            "INSERT INTO budget_group_lines VALUES (" + q(69) + ", " + q(66) + ", 'Loisirs', 3000, 'EUR');");
    // clang-format on
    standard(1900, "2024-12-10", -4321, {{25, -4321}});
    standard(1901, "2024-12-12", -179, {{25, -179}});
    auto figures = dashboard_service::figures(*database, today, "EUR");
    ASSERT_TRUE(figures) << figures.error().debug();
    ASSERT_TRUE(figures->budgets) << figures->budgets.error().debug();
    EXPECT_EQ(figures->budgets->lines.size(), 2u);
    ASSERT_EQ(figures->budgets->groups.size(), 1u);
    const BudgetGroupProgress& group = figures->budgets->groups[0];
    EXPECT_EQ(group.group_key, "Loisirs");
    EXPECT_EQ(group.spent, eur(4500));
    EXPECT_EQ(group.remaining, eur(-1500));
    EXPECT_TRUE(group.overspent);
}

TEST_F(DashboardLedgerTest, AnUnreadableBudgetLeavesTheOtherFigures) {
    // A code of three characters that is no currency passes the schema's check.
    // clang-format off
    arrange("INSERT INTO budgets VALUES (" + q(70) + ", " + q(kHome) + ", 2024, 11);"
            "INSERT INTO budget_lines VALUES (" + q(71) + ", " + q(70) + ", " + q(kFood) + ", 2000, 'E1R');");
    // clang-format on
    auto figures = dashboard_service::figures(*database, date("2024-11-30"), "EUR");
    ASSERT_TRUE(figures) << figures.error().debug();
    ASSERT_FALSE(figures->budgets);
    EXPECT_EQ(figures->budgets.error().kind(), ApplicationError::Kind::Domain);
    EXPECT_EQ(figures->periods.size(), 1u);
    EXPECT_EQ(figures->periods.front().income, eur(300000));
    EXPECT_TRUE(figures->distribution);
    EXPECT_EQ(figures->recent.size(), dashboard_service::recent_operations);
}

TEST_F(DashboardLedgerTest, AccountAndAssetHistories) {
    auto savings = net_worth_service::account_history(*database, id(kSavings), date("2010-03-31"));
    ASSERT_TRUE(savings) << savings.error().debug();
    const std::vector<AccountBalancePoint> expected = {
        {eur(50000), date("2010-01-15")}, {eur(100000), date("2010-02-15")}, {eur(150000), date("2010-03-15")}};
    EXPECT_EQ(savings->points, expected);
    EXPECT_TRUE(savings->partial);  // no opening

    auto main = net_worth_service::account_history(*database, id(kMain), date("2010-01-31"));
    ASSERT_TRUE(main);
    EXPECT_FALSE(main->partial);
    EXPECT_EQ(main->points.front(), (AccountBalancePoint{eur(400000), date("2010-01-01")}));
    EXPECT_EQ(main->points.back(), (AccountBalancePoint{eur(400000 - 50000 - 12345), date("2010-01-31")}));

    EXPECT_EQ(net_worth_service::account_history(*database, id(12345), today).error().kind(),
              ApplicationError::Kind::AccountNotInHousehold);
    EXPECT_EQ(net_worth_service::asset_history(*database, id(12345), today).error().kind(),
              ApplicationError::Kind::AssetNotFound);
}

TEST_F(DashboardLedgerTest, AFundsHistoryIsReadForItAlone) {
    asset_transfer(1800, "2024-06-01");  // a movement into the fund before it has a value
    // clang-format off
    arrange("INSERT INTO asset_owners VALUES (" + q(storage::testing::kFund) + ", " + q(3) + ", 0);"
            "INSERT INTO asset_valuations VALUES "
            "(" + q(69) + ", " + q(storage::testing::kFund) + ", '2024-07-01', 100000, 'EUR');");
    // clang-format on
    auto history = net_worth_service::asset_history(*database, id(storage::testing::kFund), today);
    ASSERT_TRUE(history) << history.error().debug();
    EXPECT_EQ(history->points, (std::vector<AssetValuePoint>{{eur(100000), date("2024-07-01"), false}}));
    EXPECT_TRUE(history->partial);
}

TEST_F(DashboardLedgerTest, FoldedRowsNeedRisingDates) {
    const std::vector<std::vector<CalendarDate>> refused = {
        {}, {date("2024-02-01"), date("2024-01-31")}, {date("2024-01-31"), date("2024-01-31")}};
    for (const auto& dates : refused) {
        auto rows = storage::net_worth_trend::rows_at_dates(*database, id(kHome), dates);
        ASSERT_FALSE(rows) << dates.size();
        EXPECT_EQ(rows.error().kind(), ApplicationError::Kind::Repository);
    }
}

// One date's entries may add up beyond 64 bits on the way, or in all: the
// folded rows carry such a sum as several amounts, so only a published figure
// beyond 64 bits fails.
class NetWorthTrendOverflowTest : public testing::LedgerBalanceTest {};

TEST_F(NetWorthTrendOverflowTest, SumsOfOneDateBeyond64Bits) {
    // Sums beyond 64 bits, as a file written before they were refused may hold them.
    lift_range_refusals();
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    standard(1, "2024-11-02", max);
    standard(2, "2024-11-03", max);
    standard(3, "2024-11-04", -max);
    standard(4, "2024-12-02", -max);
    const CalendarDate today = date("2024-12-31");
    auto trend = net_worth_service::trend(*database, today);
    ASSERT_TRUE(trend) << trend.error().debug();
    EXPECT_EQ(eur_figures((*trend)[10]).accounts, eur(max));
    EXPECT_EQ(eur_figures(trend->back()).accounts, eur(0));

    standard(5, "2024-11-05", max);  // 2 x max at the end of November
    auto beyond = net_worth_service::trend(*database, today);
    ASSERT_FALSE(beyond);
    EXPECT_EQ(beyond.error(), testing::domain_error(domain::DomainError::Kind::MoneyOverflow));
}

}  // namespace
}  // namespace quillmoor::application
