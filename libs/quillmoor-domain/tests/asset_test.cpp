/*
 * Checks the rules for building assets, valuations, movements and asset events, then the replay
 * that turns a list of events into one tracked value. The small builders at the top supply fixed
 * ids, amounts and dates, and most tests run a table of inputs whose rows name the expected error,
 * or none for success. Rows that break two rules at once pin down which check runs first. The
 * replay tests feed events to financial_asset_tracked_value in shuffled order, so that sorting,
 * refusal of foreign events and handling of an unknown value can be seen in the result.
 */
#include "quillmoor/domain/asset.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace quillmoor::domain;

namespace {

using K = DomainError::Kind;

// Repeating one byte makes ids predictable: equal n gives equal ids and different n different
// ones, so a test can name an id again later instead of storing it.
EntityId id(std::uint8_t n) {
    EntityId::Bytes b{};
    b.fill(n);
    return EntityId::from_bytes(b);
}
// value() throws when the parse failed, so a mistyped currency code stops the test here rather
// than passing a bad currency on.
Currency cur(std::string_view code) { return Currency::parse(code).value(); }
Money eur(std::int64_t minor) { return Money{cur("EUR"), minor}; }
Money usd(std::int64_t minor) { return Money{cur("USD"), minor}; }
CalendarDate date(std::string_view iso) { return CalendarDate::parse_iso(iso).value(); }

const EntityId p1 = id(1), p2 = id(2), p3 = id(3);

// Builds a valid EUR asset with one owner and neither acquisition date nor cost. Two assets made
// with the default id count as the same asset to checks by id, so pass another asset_id when a
// test needs a foreign one.
Asset make_asset(AssetKind kind, std::uint8_t asset_id = 10) {
    return Asset::create(id(asset_id), id(99), "Assurance vie", kind, cur("EUR"), std::nullopt, std::nullopt, false,
                         {p1})
        .value();
}

TEST(AssetKind, ParsesOnlyTheExactStoredTexts) {
    for (auto kind : {AssetKind::FinancialAsset, AssetKind::RealEstate, AssetKind::Vehicle, AssetKind::Valuable,
                      AssetKind::Other}) {
        // Going to text and back ties as_str and parse together: changing the spelling on one side
        // alone fails here.
        const auto parsed = AssetKind::parse(AssetKind{kind}.as_str());
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, kind);
    }
    EXPECT_EQ(AssetKind{AssetKind::RealEstate}.as_str(), "real_estate");
    // Near misses in case, separator and surrounding blanks are refused. Parsing does not trim,
    // unlike the asset name below.
    for (std::string_view text : {"", "Vehicle", "real-estate", " other", "other ", "mortgage"})
        EXPECT_FALSE(AssetKind::parse(text)) << text;
}

TEST(Asset, KeepsTrimmedNameAndOwnerOrder) {
    // The name is wrapped in a tab, plain spaces and a no-break space, which trimming must remove
    // as well. The owners are deliberately unsorted, so sorting them on creation would fail the
    // test.
    const auto asset = Asset::create(id(10), id(99), " \t Maison\u00A0 ", AssetKind::RealEstate, cur("EUR"),
                                     date("2020-05-01"), eur(0), true, {p3, p1, p2});
    ASSERT_TRUE(asset) << asset.error().debug();
    EXPECT_EQ(asset->name(), "Maison");
    EXPECT_EQ(asset->owners(), (std::vector{p3, p1, p2}));
    EXPECT_EQ(asset->acquisition_cost(), eur(0));
    EXPECT_EQ(asset->acquisition_date(), date("2020-05-01"));
    EXPECT_TRUE(asset->archived());
    EXPECT_EQ(asset->kind(), AssetKind::RealEstate);
}

// One input to Asset::create; an empty error means that creation must succeed.
struct AssetCase {
    const char* what;
    std::string name;
    std::vector<EntityId> owners;
    std::optional<Money> cost;
    std::optional<K> error;
};

std::vector<AssetCase> asset_cases() {
    const std::string n100(100, 'x');
    std::string e100;
    // Twice as many bytes as characters, so a limit counted in bytes would wrongly refuse this
    // name.
    for (int i = 0; i < 100; ++i) e100 += "\xC3\xA9";  // 100 characters, 200 bytes
    // The expected order is name, missing owners, duplicate owners, cost currency, cost sign. For
    // example {p1, p1} with usd(-1) breaks three rules and must report the duplicate, while {p1}
    // with usd(-1) breaks two and must report the currency.
    return {
        {"100 characters", n100, {p1}, std::nullopt, std::nullopt},
        {"100 two-byte characters", e100, {p1}, std::nullopt, std::nullopt},
        {"101 characters", n100 + "x", {p1}, std::nullopt, K::InvalidAssetName},
        {"spaces only", "   ", {p1}, std::nullopt, K::InvalidAssetName},
        {"empty name before missing owners", "", {}, std::nullopt, K::InvalidAssetName},
        {"no owner", "A", {}, std::nullopt, K::AssetWithoutOwners},
        {"duplicate owner", "A", {p1, p2, p1}, std::nullopt, K::DuplicateAssetOwner},
        {"duplicate before bad cost", "A", {p1, p1}, usd(-1), K::DuplicateAssetOwner},
        {"currency before sign", "A", {p1}, usd(-1), K::AssetValuationCurrencyMismatch},
        {"negative cost", "A", {p1}, eur(-1), K::NegativeAssetAcquisitionCost},
        {"zero cost", "A", {p1}, eur(0), std::nullopt},
    };
}

TEST(Asset, ChecksInOrderAndReportsTheFirstRuleBroken) {
    for (const auto& c : asset_cases()) {
        const auto asset = Asset::create(id(10), id(99), c.name, AssetKind::Vehicle, cur("EUR"), std::nullopt, c.cost,
                                         false, c.owners);
        if (!c.error) {
            EXPECT_TRUE(asset) << c.what;
            continue;
        }
        ASSERT_FALSE(asset) << c.what;
        EXPECT_EQ(asset.error().kind(), *c.error) << c.what << ": " << asset.error().debug();
        // The name error also carries the limit it was checked against, for both the too long and
        // the blank names.
        if (*c.error == K::InvalidAssetName) {
            EXPECT_EQ(asset.error().max(), 100u) << c.what;
        }
    }
}

// The order is the reverse of the one for acquisition costs: usd(-1) is a currency mismatch in
// Asset::create but a negative valuation here. Sharing one check between the two would break one
// of the tests.
TEST(AssetValuation, SignIsCheckedBeforeCurrency) {
    const auto asset = make_asset(AssetKind::RealEstate);
    const struct {
        Money value;
        std::optional<K> error;
    } cases[] = {{usd(-1), K::NegativeAssetValuation},
                 {eur(-1), K::NegativeAssetValuation},
                 {usd(5), K::AssetValuationCurrencyMismatch},
                 {eur(0), std::nullopt}};
    for (const auto& c : cases) {
        const auto v = AssetValuation::create(id(20), asset, date("2025-01-01"), c.value);
        if (c.error) {
            EXPECT_EQ(v.error().kind(), *c.error) << c.value.amount_minor;
        } else {
            EXPECT_EQ(v->asset_id(), asset.id());
        }
    }
}

TEST(FinancialAssetMovement, RequiresFinancialAssetNonZeroAmountAndItsCurrency) {
    const auto financial = make_asset(AssetKind::FinancialAsset);
    const auto house = make_asset(AssetKind::RealEstate);
    // The asset is held by pointer so that rows can share the two local assets, which outlive the
    // table.
    const struct {
        const char* what;
        const Asset* asset;
        Money amount;
        std::optional<K> error;
    } cases[] = {
        {"real estate", &house, eur(100), K::InvalidFinancialAssetMovement},
        {"real estate, other currency", &house, usd(100), K::InvalidFinancialAssetMovement},
        {"zero before currency", &financial, usd(0), K::InvalidFinancialAssetMovement},
        {"other currency", &financial, usd(100), K::FinancialAssetEventMismatch},
        {"withdrawal", &financial, eur(-100), std::nullopt},
    };
    for (const auto& c : cases) {
        // Each id argument has its own byte, so mixing up positions shows: correction_of must come
        // back as id(34), not as a neighbour such as id(33) or id(35).
        const auto m = FinancialAssetMovement::create(id(30), *c.asset, id(31), id(32), id(33), date("2025-02-01"),
                                                      c.amount, id(34), id(35));
        if (c.error) {
            ASSERT_FALSE(m) << c.what;
            EXPECT_EQ(m.error().kind(), *c.error) << c.what;
        } else {
            ASSERT_TRUE(m) << c.what;
            EXPECT_EQ(m->asset_id(), c.asset->id());
            EXPECT_EQ(m->correction_of(), id(34));
        }
    }
}

TEST(AssetEvent, ChecksBelongingBeforeAmounts) {
    const auto financial = make_asset(AssetKind::FinancialAsset);
    const auto car = make_asset(AssetKind::Vehicle);
    using E = AssetEventKind;
    // The first three rows pair a belonging fault with an amount that is also wrong for its kind,
    // and must still report the mismatch. Order numbers start at 1 and may reach the 64-bit
    // maximum. Zero is a valid valuation but not a valid movement, and a negative amount is the
    // opposite.
    const struct {
        const char* what;
        const Asset* asset;
        std::uint64_t order;
        E kind;
        Money amount;
        std::optional<K> error;
    } cases[] = {
        {"order 0", &financial, 0, E::Valuation, eur(-5), K::FinancialAssetEventMismatch},
        {"not financial", &car, 1, E::Movement, eur(0), K::FinancialAssetEventMismatch},
        {"other currency", &financial, 1, E::Valuation, usd(-5), K::FinancialAssetEventMismatch},
        {"negative valuation", &financial, 1, E::Valuation, eur(-5), K::NegativeAssetValuation},
        {"zero movement", &financial, 1, E::Movement, eur(0), K::InvalidFinancialAssetMovement},
        {"zero valuation", &financial, 1, E::Valuation, eur(0), std::nullopt},
        {"negative movement", &financial, std::numeric_limits<std::uint64_t>::max(), E::Movement, eur(-5),
         std::nullopt},
    };
    for (const auto& c : cases) {
        const auto e = AssetEvent::create(*c.asset, date("2025-01-10"), c.order, c.kind, id(40), c.amount);
        if (c.error) {
            ASSERT_FALSE(e) << c.what;
            EXPECT_EQ(e.error().kind(), *c.error) << c.what;
        } else {
            ASSERT_TRUE(e) << c.what;
            EXPECT_EQ(e->asset_id(), c.asset->id());
        }
    }
}

TEST(TrackedValue, FailedUpdatesLeaveTheValueUnchanged) {
    // A new value is unknown until its first valuation.
    TrackedValue value;
    EXPECT_EQ(value.apply_movement(eur(0)).error().kind(), K::InvalidFinancialAssetMovement);  // even when unknown
    // A movement on an unknown value succeeds but has no effect, since there is no base to add it
    // to.
    ASSERT_TRUE(value.apply_movement(eur(500)));
    EXPECT_FALSE(value.is_known());

    ASSERT_TRUE(value.apply_valuation(eur(1000)));
    EXPECT_EQ(value.apply_valuation(eur(-1)).error().kind(), K::NegativeAssetValuation);
    // 1000 - 1001 would give -1, and a tracked value may not drop below zero.
    EXPECT_EQ(value.apply_movement(eur(-1001)).error().kind(), K::NegativeFinancialAssetValue);
    EXPECT_EQ(value.apply_movement(usd(1)).error(), DomainError::currency_mismatch("EUR", "USD"));
    // This succeeds only because a valuation overwrites: added to the 1000 already known, the
    // maximum would overflow. It also sets up the next step, where adding 1 must be refused.
    ASSERT_TRUE(value.apply_valuation(eur(std::numeric_limits<std::int64_t>::max())));
    EXPECT_EQ(value.apply_movement(eur(1)).error().kind(), K::MoneyOverflow);
    EXPECT_EQ(value.value(), eur(std::numeric_limits<std::int64_t>::max()));

    ASSERT_TRUE(value.apply_valuation(eur(7)));  // a valuation replaces what was known
    EXPECT_EQ(value.value(), eur(7));
}

// Holds the asset under replay and builds events for it. Events of one kind share a source id, so
// a replay with two movements also shows that a repeated source id is accepted.
class TrackedValueReplay : public ::testing::Test {
protected:
    Asset asset = make_asset(AssetKind::FinancialAsset);

    AssetEvent valuation(std::string_view day, std::uint64_t order, std::int64_t amount) {
        return AssetEvent::create(asset, date(day), order, AssetEventKind::Valuation, id(50), eur(amount)).value();
    }
    AssetEvent movement(std::string_view day, std::uint64_t order, std::int64_t amount) {
        return AssetEvent::create(asset, date(day), order, AssetEventKind::Movement, id(51), eur(amount)).value();
    }
    std::expected<TrackedValue, DomainError> replay(const std::vector<AssetEvent>& events) {
        return financial_asset_tracked_value(asset, events);
    }
};

TEST_F(TrackedValueReplay, SortsByDateThenOrderAndIgnoresMovementsBeforeTheFirstValuation) {
    // Sorted: 01-05 #3 (+200), 01-10 #1 (+500), 01-10 #2 (valuation 1000).
    const auto value =
        replay({valuation("2025-01-10", 2, 1000), movement("2025-01-10", 1, 500), movement("2025-01-05", 3, 200)});
    ASSERT_TRUE(value) << value.error().debug();
    EXPECT_EQ(value->value(), eur(1000));

    // Sorted by date this is 1000, then +50, then -300, giving 750. The last movement has the
    // lowest order number, so sorting by order alone would drop it and give 1050.
    const auto later =
        replay({movement("2025-02-01", 1, -300), valuation("2025-01-10", 2, 1000), movement("2025-01-20", 7, 50)});
    EXPECT_EQ(later->value(), eur(750));
}

TEST_F(TrackedValueReplay, WithdrawalsDownToZeroButNotBelow) {
    EXPECT_EQ(replay({valuation("2025-01-01", 1, 1000), movement("2025-01-02", 2, -1000)})->value(), eur(0));
    // The withdrawal is listed first but dated second. It therefore meets a known value of 1000,
    // and 1000 - 1500 is refused.
    EXPECT_EQ(replay({movement("2025-01-02", 2, -1500), valuation("2025-01-01", 1, 1000)}).error().kind(),
              K::NegativeFinancialAssetValue);
}

TEST_F(TrackedValueReplay, UnknownWithoutValuation) {
    EXPECT_FALSE(replay({})->is_known());
    // The large withdrawal causes no error, because the check against zero needs a known value.
    EXPECT_FALSE(replay({movement("2025-01-01", 1, 10), movement("2025-01-02", 2, -10000)})->is_known());
}

TEST_F(TrackedValueReplay, RefusesForeignEventsAndDuplicateOrders) {
    // Order numbers must be unique across the whole list, not just within a day: these two events
    // are five months apart.
    EXPECT_EQ(replay({valuation("2025-01-01", 4, 10), movement("2025-06-01", 4, 10)}).error().kind(),
              K::DuplicateFinancialAssetEventOrder);

    // Same kind and currency as the fixture's asset, so the asset id is the one thing that marks
    // its events as foreign.
    const auto other = make_asset(AssetKind::FinancialAsset, 11);
    const auto foreign =
        AssetEvent::create(other, date("2025-01-01"), 9, AssetEventKind::Valuation, id(52), eur(1)).value();
    EXPECT_EQ(replay({valuation("2025-01-01", 1, 10), foreign}).error().kind(), K::FinancialAssetEventMismatch);
    // Events are checked in the order given: the foreign event comes before the duplicate.
    EXPECT_EQ(replay({valuation("2025-01-01", 1, 10), foreign, valuation("2025-01-01", 1, 10)}).error().kind(),
              K::FinancialAssetEventMismatch);

    // The kind of asset is checked even when there are no events to replay.
    EXPECT_EQ(financial_asset_tracked_value(make_asset(AssetKind::Valuable), {}).error().kind(),
              K::FinancialAssetEventMismatch);
}

}  // namespace
