// Chart series from history rows: one asset's values, one account's daily
// closing balances, and the balance of a set of accounts at chosen dates.

#include "quillmoor/application/history_series.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "figures_fixture.hpp"

namespace quillmoor::application {
namespace {

using figures_testing::account;
using figures_testing::cur;
using figures_testing::d;
using figures_testing::eur;
using figures_testing::n;

using domain::Account;
using domain::AccountType;
using domain::Asset;
using domain::AssetKind;
using domain::CalendarDate;
using domain::Currency;
using domain::DomainError;
using domain::EntityId;
using domain::Money;
using storage::NetWorthPart;
using Kind = ApplicationError::Kind;

// The component is derived from the part, so a test cannot pair the two wrongly. The order only
// matters for rows that share a date, and most tests leave it at zero.
NetWorthHistoryRow row(NetWorthPart part, int entity, std::string_view date, std::int64_t amount,
                       std::uint64_t order = 0, std::string_view code = "EUR") {
    return NetWorthHistoryRow{part, storage::net_worth_component(part), n(entity), d(date), amount, cur(code), false,
                              order};
}

Asset asset(int id, AssetKind kind, std::optional<CalendarDate> acquired = std::nullopt) {
    return *Asset::create(n(id), n(1), "Thing", kind, cur("EUR"), acquired, std::nullopt, false, {n(2)});
}

TEST(AssetHistorySeries, ValuationsOfAnOrdinaryAsset) {
    // The later valuation is listed first on purpose: the points must come out by date whatever
    // order the rows arrive in. The 1 and the 5 would show up in the points if the filter on
    // entity or on part were lost.
    const std::vector<NetWorthHistoryRow> rows = {
        row(NetWorthPart::Assets, 20, "2025-01-10", 26000000), row(NetWorthPart::Assets, 20, "2024-01-10", 25000000),
        row(NetWorthPart::Assets, 21, "2024-06-10", 1),         // another asset
        row(NetWorthPart::Assets, 20, "2025-06-10", 27000000),  // after as_of
        row(NetWorthPart::Accounts, 20, "2024-02-10", 5),       // an account row with the same id
    };
    auto history = asset_history_series(asset(20, AssetKind::RealEstate, d("2020-05-01")), rows, d("2025-03-01"));
    ASSERT_TRUE(history) << history.error().debug();
    const std::vector<AssetValuePoint> expected = {{eur(25000000), d("2024-01-10"), false},
                                                   {eur(26000000), d("2025-01-10"), false}};
    EXPECT_EQ(history->points, expected);
    EXPECT_TRUE(history->partial);  // acquired before the first valuation

    // Acquired on the day of the first valuation, the asset has no stretch without a known value,
    // so the history is complete.
    auto same_day = asset_history_series(asset(20, AssetKind::RealEstate, d("2024-01-10")), rows, d("2025-03-01"));
    ASSERT_TRUE(same_day);
    EXPECT_FALSE(same_day->partial);
}

TEST(AssetHistorySeries, TrackedValueOfAFinancialAsset) {
    // Two rows share 1 April and are listed against their order numbers. The valuation (3) must be
    // applied before the movement (4): 1200000 - 100000 = 1100000. The other way round, the
    // valuation would overwrite the withdrawal.
    const std::vector<NetWorthHistoryRow> rows = {
        row(NetWorthPart::FinancialMovement, 30, "2025-02-01", 50000, 1),
        row(NetWorthPart::FinancialValuation, 30, "2025-03-01", 1000000, 2),
        row(NetWorthPart::FinancialMovement, 30, "2025-04-01", -100000, 4),
        row(NetWorthPart::FinancialValuation, 30, "2025-04-01", 1200000, 3),
    };
    auto history = asset_history_series(asset(30, AssetKind::FinancialAsset), rows, d("2025-12-31"));
    ASSERT_TRUE(history) << history.error().debug();
    // The deposit of 1 February gives no point, because there is no valuation yet to add it to.
    // The last flag is true where the value was worked out from a movement and false where it was
    // stated by a valuation.
    const std::vector<AssetValuePoint> expected = {{eur(1000000), d("2025-03-01"), false},
                                                   {eur(1200000), d("2025-04-01"), false},
                                                   {eur(1100000), d("2025-04-01"), true}};
    EXPECT_EQ(history->points, expected);
    EXPECT_TRUE(history->partial);  // the early deposit

    // The first list goes below zero by one unit, 100 - 101 = -1. The second has a movement of
    // zero, which is refused even though no valuation precedes it.
    const std::vector<std::pair<std::vector<NetWorthHistoryRow>, DomainError::Kind>> failures = {
        {{row(NetWorthPart::FinancialValuation, 30, "2025-03-01", 100, 1),
          row(NetWorthPart::FinancialMovement, 30, "2025-04-01", -101, 2)},
         DomainError::Kind::NegativeFinancialAssetValue},
        {{row(NetWorthPart::FinancialMovement, 30, "2025-04-01", 0, 1)},
         DomainError::Kind::InvalidFinancialAssetMovement},
    };
    for (const auto& [failing, kind] : failures) {
        auto refused = asset_history_series(asset(30, AssetKind::FinancialAsset), failing, d("2025-12-31"));
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error(), ApplicationError{DomainError{kind}});
    }
}

TEST(AccountBalanceHistorySeries, ClosingBalancePerDateWithEntries) {
    // The two entries of 5 January must merge into one closing point, 100000 - 2000 - 3000 =
    // 95000. Account 11's row must not leak in.
    const std::vector<NetWorthHistoryRow> rows = {
        row(NetWorthPart::Accounts, 10, "2025-01-01", 100000), row(NetWorthPart::Accounts, 10, "2025-01-05", -2000),
        row(NetWorthPart::Accounts, 10, "2025-01-05", -3000),  row(NetWorthPart::Accounts, 11, "2025-01-03", 7),
        row(NetWorthPart::Accounts, 10, "2025-02-01", -1),  // after as_of
    };
    struct Case {
        std::optional<CalendarDate> opening;
        bool partial;
    };
    // The history is complete only when the opening is known and matches the first entry's date.
    // An opening one day earlier already makes it partial, and so does none at all; the points are
    // the same in all three cases.
    for (const Case c : {Case{d("2025-01-01"), false}, Case{std::nullopt, true}, Case{d("2024-12-31"), true}}) {
        auto history = account_balance_history_series(account(10), rows, c.opening, d("2025-01-31"));
        ASSERT_TRUE(history) << history.error().debug();
        const std::vector<AccountBalancePoint> expected = {{eur(100000), d("2025-01-01")},
                                                           {eur(95000), d("2025-01-05")}};
        EXPECT_EQ(history->points, expected);
        EXPECT_EQ(history->partial, c.partial);
        EXPECT_FALSE(history->entries_after);
    }

    // No row belongs to account 12. With nothing to chart the history is not called partial,
    // although the opening is just as unknown as in the second case above.
    auto empty = account_balance_history_series(account(12), rows, std::nullopt, d("2025-01-31"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->points.empty());
    EXPECT_FALSE(empty->partial);

    // A dollar row on a euro account is reported as a repository error: the stored rows contradict
    // the account, and the amount is neither converted nor skipped.
    auto foreign = account_balance_history_series(
        account(10), {row(NetWorthPart::Accounts, 10, "2025-01-01", 5, 0, "USD")}, std::nullopt, d("2025-01-31"));
    ASSERT_FALSE(foreign);
    EXPECT_EQ(foreign.error().kind(), Kind::Repository);

    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    // The first day's balance still fits; the second day's extra unit overflows and must come back
    // as an error.
    auto beyond = account_balance_history_series(
        account(10),
        {row(NetWorthPart::Accounts, 10, "2025-01-01", max), row(NetWorthPart::Accounts, 10, "2025-01-02", 1)},
        std::nullopt, d("2025-01-31"));
    ASSERT_FALSE(beyond);
    EXPECT_EQ(beyond.error(), ApplicationError{DomainError{DomainError::Kind::MoneyOverflow}});
}

TEST(AccountGroupBalanceSeries, EmptyBeforeTheLatestOpening) {
    // Account 12 is outside the group, and the dollar row is on an account inside it. Here a row
    // in another currency is left out of the sum without an error, unlike in the single account's
    // series.
    const std::vector<NetWorthHistoryRow> rows = {
        row(NetWorthPart::Accounts, 10, "2024-06-01", 1000),        row(NetWorthPart::Accounts, 11, "2024-09-01", 500),
        row(NetWorthPart::Accounts, 10, "2024-09-15", -200),        row(NetWorthPart::Accounts, 12, "2024-06-01", 99),
        row(NetWorthPart::Accounts, 10, "2024-07-01", 3, 0, "USD"),
    };
    const std::vector<CalendarDate> dates = {d("2024-07-31"), d("2024-09-30")};
    const std::vector<EntityId> both = {n(10), n(11)};
    const std::unordered_map<EntityId, CalendarDate> openings = {{n(10), d("2024-06-01")}, {n(11), d("2024-09-01")}};
    auto series = account_group_balance_series(dates, both, openings, rows, cur("EUR"));
    ASSERT_TRUE(series) << series.error().debug();
    // On 31 July account 11 has not opened yet, so the point is empty even though account 10
    // already holds 1000. On 30 September both are open: 1000 - 200 + 500 = 1300.
    const std::vector<BalanceSeriesPoint> expected = {{std::nullopt, d("2024-07-31")}, {eur(1300), d("2024-09-30")}};
    EXPECT_EQ(series->points, expected);
    EXPECT_TRUE(series->partial);

    const std::unordered_map<EntityId, CalendarDate> one_missing = {{n(10), d("2024-06-01")}};
    // An account without a known opening empties the whole series, as the date from which the sum
    // is complete cannot be told. A group of no accounts gives the same result, empty points and
    // not zeros.
    for (const auto& ids : {both, std::vector<EntityId>{}}) {
        auto empty = account_group_balance_series(dates, ids, one_missing, rows, cur("EUR"));
        ASSERT_TRUE(empty);
        for (const auto& point : empty->points) EXPECT_FALSE(point.balance);
        EXPECT_TRUE(empty->partial);
    }
}

}  // namespace
}  // namespace quillmoor::application
