// The net-worth overview's figures from history rows: the trend dates, the
// forward sweep, the composition of the gross worth and the two short lists.

#include "quillmoor/application/net_worth_dashboard.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "figures_fixture.hpp"

namespace quillmoor::application {
namespace {

using figures_testing::cur;
using figures_testing::d;
using figures_testing::eur;
using figures_testing::n;

using domain::Asset;
using domain::AssetKind;
using domain::AssetValuation;
using domain::CalendarDate;
using domain::Currency;
using domain::DomainError;
using domain::EntityId;
using domain::Money;
using storage::NetWorthHistoryRow;
using storage::NetWorthPart;
using Kind = ApplicationError::Kind;
namespace nwd = net_worth_dashboard;

// The component is derived from the part, so the two can't disagree within a row. What amount
// means depends on the part: an Accounts or FinancialMovement amount is added to what came before,
// while an Assets, Liabilities or FinancialValuation amount replaces it. The order only matters
// between events of one item on one day.
NetWorthHistoryRow row(NetWorthPart part, int entity, std::string_view date, std::int64_t amount,
                       std::string_view code = "EUR", bool archived = false, std::uint64_t order = 0) {
    return NetWorthHistoryRow{part, storage::net_worth_component(part), n(entity), d(date), amount, cur(code), archived,
                              order};
}
// A zero amount on a date earlier than any the tests ask about, so the account's currency has a
// record from the first point on without changing any sum.
NetWorthHistoryRow opening(int account, std::string_view code = "EUR") {
    return row(NetWorthPart::Accounts, account, "0001-01-01", 0, code);
}

// Builds an expected record with the net worth worked out from the three sums. The sum is plain
// 64-bit arithmetic, so the arguments must keep accounts + assets, and then the result, within
// range.
CurrencyNetWorth figures(std::string_view code, std::int64_t accounts, std::int64_t assets, std::int64_t liabilities) {
    const Currency c = cur(code);
    return CurrencyNetWorth{c, Money{c, accounts}, Money{c, assets}, Money{c, liabilities},
                            Money{c, accounts + assets - liabilities}};
}

// The result is dereferenced unchecked, so callers must pass only values that Asset::create
// accepts.
Asset asset(int id, AssetKind kind, bool archived = false, std::string_view code = "EUR") {
    return *Asset::create(n(id), n(1), "Thing", kind, cur(code), std::nullopt, std::nullopt, archived, {n(2)});
}
// Takes the currency from the item, so a USD asset gets a USD valuation. The date is the same for
// every valuation, so two valuations of one asset differ only in id and value.
AssetValuation valuation(const Asset& item, std::int64_t value) {
    return *AssetValuation::create(EntityId::generate(), item, d("2026-01-15"), Money{item.currency(), value});
}

TEST(NetWorthTrendDates, LastDaysOfTheElevenMonthsBeforeThenToday) {
    struct Case {
        const char* today;
        std::vector<const char*> dates;
    };
    // Eleven month ends, then today: twelve dates, the first one eleven months back.
    const std::vector<Case> cases = {
        {"2026-12-16",
         {"2026-01-31", "2026-02-28", "2026-03-31", "2026-04-30", "2026-05-31", "2026-06-30", "2026-07-31",
          "2026-08-31", "2026-09-30", "2026-10-31", "2026-11-30", "2026-12-16"}},
        // On the first of a month the eleventh date is yesterday; 2024 is a leap year.
        {"2024-03-01",
         {"2023-04-30", "2023-05-31", "2023-06-30", "2023-07-31", "2023-08-31", "2023-09-30", "2023-10-31",
          "2023-11-30", "2023-12-31", "2024-01-31", "2024-02-29", "2024-03-01"}},
    };
    for (const auto& c : cases) {
        auto dates = nwd::trend_dates(d(c.today));
        // Stops here on failure, because the comparison below dereferences the result.
        ASSERT_TRUE(dates) << c.today;
        std::vector<CalendarDate> expected;
        for (const char* text : c.dates) expected.push_back(d(text));
        EXPECT_EQ(*dates, expected) << c.today;
    }
    // Eleven months before June of year 1 falls in year 0, so the call fails as a whole instead of
    // returning a shorter list.
    EXPECT_EQ(nwd::trend_dates(d("0001-06-10")).error().kind(), Kind::DashboardDateRangeOutOfBounds);
}

TEST(NetWorthCompute, RefusesDatesThatDoNotRiseOrPassToday) {
    // In turn: a repeated date, a falling date, and a last date one day past the today of
    // 2026-04-01 used below. Rising therefore means strictly rising.
    const std::vector<std::vector<CalendarDate>> bad = {
        {d("2026-03-31"), d("2026-03-31")},
        {d("2026-04-30"), d("2026-03-31")},
        {d("2026-03-31"), d("2026-04-02")},
    };
    for (const auto& dates : bad) {
        auto points = nwd::compute(dates, d("2026-04-01"), {opening(10)});
        ASSERT_FALSE(points);
        EXPECT_EQ(points.error().kind(), Kind::DashboardDateRangeOutOfBounds);
    }
    // No dates is a valid request: it gives no points, and it is not an error even though there
    // are rows.
    auto empty = nwd::compute({}, d("2026-04-01"), {opening(10)});
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST(NetWorthCompute, SweepsAccountsAssetsDebtsAndFinancialAssets) {
    const CalendarDate today = d("2026-04-10");
    const std::vector<CalendarDate> dates = {d("2026-01-31"), d("2026-02-28"), d("2026-03-31"), today};
    // The rows are grouped by item, not by date, and item 22's two events come with the higher
    // order first. The result must follow date and then event order, not list position: taking the
    // last one listed would give 800 instead of 900.
    std::vector<NetWorthHistoryRow> rows = {
        opening(10),
        opening(11, "CHF"),  // no entries: CHF still shows, with zeros
        row(NetWorthPart::Accounts, 10, "2026-01-05", 100000),
        row(NetWorthPart::Accounts, 10, "2026-02-01", -30000),
        row(NetWorthPart::Accounts, 10, "2026-04-11", -999999),  // after today: never reached
        // An archived house counts at every month end, not today.
        row(NetWorthPart::Assets, 20, "2026-01-10", 30000000, "EUR", true),
        // A deposit before the fund's first valuation is ignored.
        row(NetWorthPart::FinancialMovement, 21, "2026-01-20", 10000, "EUR", false, 1),
        row(NetWorthPart::FinancialValuation, 21, "2026-02-15", 100000, "EUR", false, 2),
        row(NetWorthPart::FinancialMovement, 21, "2026-03-01", 5000, "EUR", false, 3),
        // Two valuations one day: the higher event order is the value.
        row(NetWorthPart::Assets, 22, "2026-03-05", 900, "EUR", false, 2),
        row(NetWorthPart::Assets, 22, "2026-03-05", 800, "EUR", false, 1),
        row(NetWorthPart::Liabilities, 30, "2026-01-01", 5000000),
        row(NetWorthPart::Liabilities, 30, "2026-03-01", 4900000),
    };
    auto points = nwd::compute(dates, today, rows);
    ASSERT_TRUE(points) << points.error().debug();
    ASSERT_EQ(points->size(), 4u);
    // EUR assets, point by point: January has the house alone, 30000000. February adds the fund's
    // valuation of 100000. March adds its deposit of 5000 and item 22's 900, giving 30105900.
    // Today the archived house drops out, leaving 105900. Accounts go from 100000 to 70000 with
    // the February entry. CHF comes before EUR although the EUR account is listed first.
    const std::vector<std::vector<CurrencyNetWorth>> expected = {
        {figures("CHF", 0, 0, 0), figures("EUR", 100000, 30000000, 5000000)},
        {figures("CHF", 0, 0, 0), figures("EUR", 70000, 30100000, 5000000)},
        {figures("CHF", 0, 0, 0), figures("EUR", 70000, 30105900, 4900000)},
        {figures("CHF", 0, 0, 0), figures("EUR", 70000, 105900, 4900000)},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Points answer the requested dates position by position, so a caller can pair them by
        // index.
        EXPECT_EQ((*points)[i].date, dates[i]);
        EXPECT_EQ((*points)[i].totals, expected[i]) << dates[i].to_iso();
    }
}

// An item counts from its acquisition or start date, whatever the date of its first valuation.
TEST(NetWorthCompute, AnItemCountsFromItsAcquisitionOrStartDate) {
    const CalendarDate today = d("2026-04-10");
    const std::vector<CalendarDate> dates = {d("2026-01-31"), d("2026-02-28"), d("2026-03-31"), today};
    const std::vector<NetWorthHistoryRow> rows = {
        opening(10),
        row(NetWorthPart::Assets, 20, "2026-01-10", 300000),
        row(NetWorthPart::FinancialValuation, 21, "2026-01-15", 10000, "EUR", false, 1),
        row(NetWorthPart::Liabilities, 30, "2026-01-01", 5000),
        // No start date: from its valuation.
        row(NetWorthPart::Liabilities, 31, "2026-01-01", 7),
    };
    // Two starts fall exactly on a requested date, which shows that the start day itself counts:
    // the debt 30 on 2026-02-28 and the fund 21 on today's date.
    const nwd::StartDates starts = {{n(20), d("2026-03-01")}, {n(21), d("2026-04-10")}, {n(30), d("2026-02-28")}};
    auto points = nwd::compute(dates, today, rows, {}, starts);
    ASSERT_TRUE(points) << points.error().debug();
    // January has only debt 31, owing 7. February adds debt 30: 7 + 5000 = 5007. March adds item
    // 20's 300000, valued since January but held back until 1 March. Today adds the fund's 10000,
    // giving 310000.
    const std::vector<std::vector<CurrencyNetWorth>> expected = {
        {figures("EUR", 0, 0, 7)},
        {figures("EUR", 0, 0, 5007)},
        {figures("EUR", 0, 300000, 5007)},
        {figures("EUR", 0, 310000, 5007)},
    };
    ASSERT_EQ(points->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*points)[i].totals, expected[i]) << dates[i].to_iso();
    }
}

TEST(NetWorthCompute, FailsWithTheFirstRefusedEventOrOverflow) {
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* name;
        std::vector<NetWorthHistoryRow> rows;
        ApplicationError expected;
    };
    // Each case puts its refused event before the one requested date, 2026-01-31, so the sweep has
    // to reach it. The withdrawal case leaves 100 - 101 = -1. In the last case accounts and assets
    // each fit on their own, and only adding them for the net worth passes the limit.
    const std::vector<Case> cases = {
        {"zero deposit",
         {row(NetWorthPart::FinancialMovement, 21, "2026-01-20", 0)},
         DomainError{DomainError::Kind::InvalidFinancialAssetMovement}},
        {"negative valuation",
         {row(NetWorthPart::FinancialValuation, 21, "2026-01-20", -1)},
         DomainError{DomainError::Kind::NegativeAssetValuation}},
        {"withdrawal beyond the value",
         {row(NetWorthPart::FinancialValuation, 21, "2026-01-20", 100),
          row(NetWorthPart::FinancialMovement, 21, "2026-01-21", -101)},
         DomainError{DomainError::Kind::NegativeFinancialAssetValue}},
        // Two balances that fit apart, but not their currency's sum.
        {"sum beyond 64 bits",
         {row(NetWorthPart::Accounts, 10, "2026-01-20", max), row(NetWorthPart::Accounts, 11, "2026-01-20", 1)},
         DomainError{DomainError::Kind::MoneyOverflow}},
        {"net beyond 64 bits",
         {row(NetWorthPart::Accounts, 10, "2026-01-20", max), row(NetWorthPart::Assets, 20, "2026-01-20", 1)},
         DomainError{DomainError::Kind::MoneyOverflow}},
    };
    for (const auto& c : cases) {
        auto points = nwd::compute(std::vector{d("2026-01-31")}, d("2026-02-01"), c.rows);
        ASSERT_FALSE(points) << c.name;
        // Compares the whole error, so the domain error must come through unchanged.
        EXPECT_EQ(points.error(), c.expected) << c.name << ": " << points.error().debug();
    }
    // A balance beyond 64 bits on the way that comes back within them is fine.
    auto back = nwd::compute(
        std::vector{d("2026-01-31")}, d("2026-02-01"),
        {row(NetWorthPart::Accounts, 10, "2026-01-20", max), row(NetWorthPart::Accounts, 10, "2026-01-21", max),
         row(NetWorthPart::Accounts, 10, "2026-01-22", -max)});
    ASSERT_TRUE(back) << back.error().debug();
    // max + max - max ends at max. Only the balance on the requested date has to fit, so the
    // running sum needs a type wider than 64 bits.
    EXPECT_EQ(back->front().totals, (std::vector{figures("EUR", max, 0, 0)}));
}

TEST(NetWorthTotals, OneRecordPerCurrencyInTheOrderMet) {
    std::vector<CurrencyNetWorth> totals;
    // The call adds a zero record when the currency has none and gives access to the record inside
    // the vector, so this write is seen by the later lookup. Adding a currency can move the
    // vector's elements, so a reference must not be kept across calls.
    net_worth_service::totals_for_currency(totals, cur("USD")).accounts = Money{cur("USD"), 5};
    EXPECT_EQ(net_worth_service::totals_for_currency(totals, cur("EUR")).currency.code(), "EUR");
    EXPECT_EQ(net_worth_service::totals_for_currency(totals, cur("USD")).accounts.amount_minor, 5);
    ASSERT_EQ(totals.size(), 2u);
    // USD stays first because it was asked for first; the records are not sorted by code here.
    EXPECT_EQ(totals[0].currency.code(), "USD");
    EXPECT_EQ(totals[1], figures("EUR", 0, 0, 0));
}

TEST(NetWorthComposition, GrossAccountsAndAssetKindGroups) {
    const std::vector<NetWorthHistoryRow> rows = {
        opening(10),
        opening(11),
        opening(12),
        row(NetWorthPart::Accounts, 10, "2026-01-05", 50000),
        row(NetWorthPart::Accounts, 11, "2026-01-05", -20000),
        row(NetWorthPart::Accounts, 12, "2026-01-05", 7000),
        row(NetWorthPart::Accounts, 12, "2026-01-06", -7000),
        row(NetWorthPart::Accounts, 10, "2026-02-05", 999),  // after as_of
        row(NetWorthPart::Accounts, 13, "2026-01-05", 40000, "USD"),
    };
    // The net accounts figure: 50000 - 20000 + 0 = 30000 for the three EUR accounts. It is lower
    // than the gross holdings because it includes the overdrawn account.
    const CurrencyNetWorth section = figures("EUR", 30000, 0, 1000);
    auto gross = nwd::gross_account_holdings(rows, section, d("2026-01-31"));
    ASSERT_TRUE(gross);
    // Only account 10 is left. Account 11 is negative and is not subtracted, account 12 returns to
    // zero, the 999 comes after the date, and account 13 is in USD.
    EXPECT_EQ(*gross, eur(50000));

    const std::vector<Asset> assets = {asset(20, AssetKind::RealEstate),  asset(21, AssetKind::Vehicle),
                                       asset(22, AssetKind::Valuable),    asset(23, AssetKind::FinancialAsset),
                                       asset(24, AssetKind::Other, true), asset(25, AssetKind::Vehicle, false, "USD")};
    // Asset 22 appears twice, with 5 and 6, and both are added: "Autres actifs" is 11. The
    // function sums the valuations it is given and does not pick one per asset, so callers should
    // pass one for each. The archived asset's 7 and the USD car's 9 are left out, and the fund
    // worth 0 brings no group.
    const std::vector<AssetValuation> valuations = {
        valuation(assets[0], 100), valuation(assets[1], 800000), valuation(assets[2], 5), valuation(assets[3], 0),
        valuation(assets[4], 7),   valuation(assets[5], 9),      valuation(assets[2], 6)};
    auto composition = nwd::asset_class_groups(section, *gross, assets, valuations);
    ASSERT_TRUE(composition) << composition.error().debug();
    const std::vector<CompositionGroup> groups = {
        {"Autres actifs", eur(11)}, {"Comptes", eur(50000)}, {"Immobilier", eur(100)}, {"Véhicules", eur(800000)}};
    EXPECT_EQ(composition->groups, groups);
    // The sum of the groups: 11 + 50000 + 100 + 800000 = 850111.
    EXPECT_EQ(composition->gross_assets, eur(850111));
    EXPECT_EQ(composition->liabilities, eur(1000));
    // The section's own net worth, 30000 - 1000, not gross assets less liabilities, which would be
    // 849111.
    EXPECT_EQ(composition->net_worth, eur(29000));
    // True because the gross 50000 is not the section's 30000; below, both are 0 and the flag is
    // false.
    EXPECT_TRUE(composition->gross_accounts_differ);

    // Only a car and nothing held: no "Comptes" group.
    auto car_only = nwd::asset_class_groups(figures("EUR", 0, 800000, 0), eur(0), assets,
                                            std::vector{valuation(assets[1], 800000)});
    ASSERT_TRUE(car_only);
    EXPECT_EQ(car_only->groups, (std::vector<CompositionGroup>{{"Véhicules", eur(800000)}}));
    EXPECT_FALSE(car_only->gross_accounts_differ);

    // Gross holdings in a currency other than the section's are refused instead of being added to
    // it.
    auto foreign = nwd::asset_class_groups(section, Money{cur("USD"), 1}, assets, valuations);
    ASSERT_FALSE(foreign);
    EXPECT_EQ(foreign.error().kind(), Kind::Repository);
}

TEST(NetWorthTopLists, LargestFiveOpenValuedItemsOfTheSection) {
    const std::vector<std::int64_t> values = {10, 50, 50, 20, 0, 5, 70};
    std::vector<Asset> assets;
    std::vector<AssetValuation> valuations;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Ids fall as the list goes on, so the second 50 has the lower id.
        assets.push_back(asset(100 - static_cast<int>(i), AssetKind::Other));
    }
    assets.push_back(asset(50, AssetKind::Other));                // never valued
    assets.push_back(asset(51, AssetKind::Other, true));          // archived
    assets.push_back(asset(52, AssetKind::Other, false, "USD"));  // another currency
    // The valuations follow the first seven assets by index, so this relies on those having been
    // added before the three special ones.
    for (std::size_t i = 0; i < values.size(); ++i) valuations.push_back(valuation(assets[i], values[i]));
    // Either of these two values of 1000 would head the list if archived or foreign assets were
    // let in.
    valuations.push_back(valuation(assets[8], 1000));
    valuations.push_back(valuation(assets[9], 1000));
    // The section's sums are all zero and items are still listed, so the selection does not depend
    // on those sums.
    const auto top = nwd::top_assets(assets, valuations, figures("EUR", 0, 0, 0));
    ASSERT_EQ(top.size(), 5u);
    // The two 50s are ordered by lower id: assets[2] has id 98 and assets[1] has id 99. The 5 and
    // the 0 fall outside the five places.
    const std::vector<std::pair<const Asset*, std::int64_t>> expected = {
        {&assets[6], 70}, {&assets[2], 50}, {&assets[1], 50}, {&assets[3], 20}, {&assets[0], 10}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Compares addresses: each entry points into the caller's assets, so that vector must
        // outlive the list and must not grow while the list is in use.
        EXPECT_EQ(top[i].entity, expected[i].first) << i;
        EXPECT_EQ(top[i].value.amount_minor, expected[i].second) << i;
    }
}

}  // namespace
}  // namespace quillmoor::application
