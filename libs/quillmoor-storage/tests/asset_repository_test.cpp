/*
 * Checks that assets, their owners, valuations and history survive the trip through the database,
 * and that failed saves leave no trace. Tests write through the repository and look at the tables
 * with separate SQL, or arrange rows by SQL and read them through the repository, so a mistake
 * shared by writing and reading would not hide. SQL text uses @name placeholders, which stand for
 * the same identifiers that id() and uuid_text() give for that name. The second fixture adds three
 * assets with valuations recorded out of date order, and the tests on dates and event order depend
 * on that.
 */
#include "quillmoor/storage/asset_repository.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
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
using domain::Asset;
using domain::AssetEvent;
using domain::AssetEventKind;
using domain::AssetKind;
using domain::AssetValuation;
using domain::CalendarDate;
using domain::Currency;
using domain::DomainError;
using domain::EntityId;
using domain::Money;

// Amounts are in minor units: eur(500) is 5.00 euros.
Money eur(std::int64_t minor) { return Money{*Currency::parse("EUR"), minor}; }

// Three persons, so that tests can reorder owners and not just swap them. The account is there for
// the ledger entry behind an asset movement.
constexpr const char* kHousehold = R"sql(
INSERT INTO households (id, name) VALUES (@home, 'Home');
INSERT INTO persons (id, household_id, display_name) VALUES
    (@ann, @home, 'Ann'), (@bob, @home, 'Bob'), (@cat, @home, 'Cat');
INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
    (@main, @home, 'Main', 'checking', 'EUR');
)sql";

// For assets without acquisition date or cost. The result is dereferenced unchecked, so pass only
// arguments the domain accepts. The order of the owners counts: it becomes their stored position.
Asset make_asset(std::string_view name, std::string_view label, AssetKind kind, std::vector<EntityId> owners,
                 bool archived = false, std::string_view household = "home") {
    return *Asset::create(id(name), id(household), label, kind, *Currency::parse("EUR"), std::nullopt, std::nullopt,
                          archived, std::move(owners));
}

class AssetRepositoryTest : public testing::RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        arrange_ids(kHousehold);
    }
    // Use this instead of arrange() whenever the SQL holds @name placeholders.
    void arrange_ids(std::string_view sql) { arrange(with_uuids(sql)); }
    std::string value(std::string_view sql) { return raw->value(with_uuids(sql)); }
    // Every cell comes back as text: the number 0 is "0" and a null is the word NULL.
    std::vector<std::vector<std::string>> rows(std::string_view sql) { return raw->rows(with_uuids(sql)); }

    void save_new(const Asset& asset, const std::optional<AssetValuation>& valuation = std::nullopt) {
        // The last argument tells a new asset from a change: true inserts and fails if the id
        // exists, false updates and fails if the household has no such asset.
        auto saved = asset_repository::save_asset(*database, asset, valuation, true);
        // Leaves only this helper when it fails; the calling test runs on, already marked as
        // failed.
        ASSERT_TRUE(saved) << static_cast<int>(saved.error().kind());
    }
    std::vector<std::vector<std::string>> owner_rows(std::string_view asset) {
        return rows("SELECT person_id, owner_position FROM asset_owners WHERE asset_id = @" + std::string(asset) +
                    " ORDER BY owner_position");
    }
};

using Rows = std::vector<std::vector<std::string>>;

TEST_F(AssetRepositoryTest, SavedAssetReadsBackWithOwnersInOrderAndFirstValuation) {
    // The spaces around the name are there to be trimmed, as the stored row further down shows.
    // The owners are in neither alphabetical nor insertion order, so position is the only thing
    // that can bring them back as bob, ann, cat.
    const Asset house =
        *Asset::create(id("house"), id("home"), "  Maison  ", AssetKind::RealEstate, *Currency::parse("EUR"),
                       date("2020-06-30"), eur(25000000), false, {id("bob"), id("ann"), id("cat")});
    const AssetValuation first = *AssetValuation::create(id("house_v1"), house, date("2024-01-15"), eur(31000000));
    save_new(house, first);

    EXPECT_EQ(owner_rows("house"), (Rows{{uuid_text("bob"), "0"}, {uuid_text("ann"), "1"}, {uuid_text("cat"), "2"}}));
    EXPECT_EQ(rows("SELECT name, kind, currency, acquisition_date, acquisition_cost_minor, archived FROM assets"),
              (Rows{{"Maison", "real_estate", "EUR", "2020-06-30", "25000000", "0"}}));
    // The schema writes the valuation's history line.
    EXPECT_EQ(rows("SELECT id, valuation_date, value_minor, currency FROM asset_valuations"),
              (Rows{{uuid_text("house_v1"), "2024-01-15", "31000000", "EUR"}}));
    // History lines are numbered from 1 for each asset on its own.
    EXPECT_EQ(value("SELECT event_order FROM asset_events WHERE valuation_id = @house_v1"), "1");

    EXPECT_EQ(asset_repository::get_asset(*database, id("home"), id("house")).value(), std::optional<Asset>{house});
    // The result holds an optional: an asset that is not found is an empty success, so the
    // expected value is wrapped as well.
    const auto bare = make_asset("bare", "Bare", AssetKind::Other, {id("ann")});
    save_new(bare);
    // An absent date and cost must be stored as real nulls, not as an empty text or a zero.
    EXPECT_EQ(rows("SELECT acquisition_date, acquisition_cost_minor FROM assets WHERE id = @bare"),
              (Rows{{"NULL", "NULL"}}));
    EXPECT_EQ(asset_repository::get_asset(*database, id("home"), id("bare")).value(), std::optional<Asset>{bare});
}

TEST_F(AssetRepositoryTest, UpdateRewritesEveryColumnAndTheWholeOwnerList) {
    save_new(make_asset("car", "Car", AssetKind::Vehicle, {id("ann"), id("bob"), id("cat")}),
             *AssetValuation::create(id("car_v1"), make_asset("car", "Car", AssetKind::Vehicle, {id("ann")}),
                                     date("2024-01-01"), eur(900000)));
    // Name, kind, date, cost and the archived flag all differ from what was saved. The owners are
    // the same three, each at a new position: ann moves from 0 to 1, bob from 1 to 2 and cat from
    // 2 to 0.
    const Asset changed = *Asset::create(id("car"), id("home"), "Old car", AssetKind::Valuable, *Currency::parse("EUR"),
                                         date("2019-05-01"), eur(1200000), true, {id("cat"), id("ann"), id("bob")});
    ASSERT_TRUE(asset_repository::save_asset(*database, changed, std::nullopt, false));
    EXPECT_EQ(owner_rows("car"), (Rows{{uuid_text("cat"), "0"}, {uuid_text("ann"), "1"}, {uuid_text("bob"), "2"}}));
    EXPECT_EQ(asset_repository::get_asset(*database, id("home"), id("car")).value(), std::optional<Asset>{changed});
    // Updating without a valuation leaves the earlier one in place.
    EXPECT_EQ(value("SELECT count(*) FROM asset_valuations WHERE asset_id = @car"), "1");

    // The way back: date and cost return to null, the asset is active again, and one owner
    // remains. Rows left over at positions 1 and 2 would show up in owner_rows.
    const Asset fewer = *Asset::create(id("car"), id("home"), "Old car", AssetKind::Valuable, *Currency::parse("EUR"),
                                       std::nullopt, std::nullopt, false, {id("bob")});
    ASSERT_TRUE(asset_repository::save_asset(*database, fewer, std::nullopt, false));
    EXPECT_EQ(owner_rows("car"), (Rows{{uuid_text("bob"), "0"}}));
    EXPECT_EQ(asset_repository::get_asset(*database, id("home"), id("car")).value(), std::optional<Asset>{fewer});
}

TEST_F(AssetRepositoryTest, UpdateOfAnAssetNotInTheHouseholdChangesNothing) {
    save_new(make_asset("car", "Car", AssetKind::Vehicle, {id("ann")}));
    // The first has the id of a stored asset but another household, the second an id that does not
    // exist. Both must give the same error, so the household is part of the match.
    for (const Asset& stranger : {make_asset("car", "Renamed", AssetKind::Vehicle, {id("bob")}, false, "elsewhere"),
                                  make_asset("ghost", "Ghost", AssetKind::Vehicle, {id("bob")})}) {
        const auto saved = asset_repository::save_asset(*database, stranger, std::nullopt, false);
        ASSERT_FALSE(saved);
        EXPECT_EQ(error_of(saved), ApplicationError{ApplicationError::Kind::AssetNotFound});
    }
    EXPECT_EQ(rows("SELECT name FROM assets"), (Rows{{"Car"}}));
    // Both attempts named bob as owner, so an owner list rewritten before the asset was checked
    // would show here.
    EXPECT_EQ(owner_rows("car"), (Rows{{uuid_text("ann"), "0"}}));
}

// Each failure comes after some rows were written; the rollback removes them all.
TEST_F(AssetRepositoryTest, FailedSaveLeavesNothingBehind) {
    // The first owner is a stored person and the second is not, so the save fails partway through
    // the owner list.
    const Asset unknown_owner = make_asset("fund", "Fund", AssetKind::FinancialAsset, {id("ann"), id("stranger")});
    const auto refused_owner = asset_repository::save_asset(*database, unknown_owner, std::nullopt, true);
    EXPECT_EQ(error_of(refused_owner), ApplicationError{ApplicationError::Kind::Repository});

    const Asset fund = make_asset("fund", "Fund", AssetKind::FinancialAsset, {id("ann"), id("bob")});
    const Asset other = make_asset("other", "Other", AssetKind::FinancialAsset, {id("ann")});
    // The valuation was made for another asset, one that was never saved, so it must not be stored
    // along with the fund.
    const auto foreign_valuation = asset_repository::save_asset(
        *database, fund, *AssetValuation::create(id("v"), other, date("2024-01-01"), eur(1)), true);
    EXPECT_EQ(error_of(foreign_valuation), ApplicationError{ApplicationError::Kind::Repository});

    // Counts cannot be negative, so a sum of zero proves that all four tables are empty.
    EXPECT_EQ(value("SELECT (SELECT count(*) FROM assets) + (SELECT count(*) FROM asset_owners) + "
                    "(SELECT count(*) FROM asset_valuations) + (SELECT count(*) FROM asset_events)"),
              "0");

    // Reuses the id of the two failed attempts, so it also shows that they did not leave the id
    // taken.
    save_new(fund);
    const auto twice = asset_repository::save_asset(*database, fund, std::nullopt, true);
    EXPECT_EQ(error_of(twice), ApplicationError{ApplicationError::Kind::Repository});
    // The refused second insert must not have touched the owners of the asset already stored.
    EXPECT_EQ(owner_rows("fund"), (Rows{{uuid_text("ann"), "0"}, {uuid_text("bob"), "1"}}));
}

// Another household's asset and an unknown one both read as empty, with no error. Saving differs:
// there the same situation is AssetNotFound.
TEST_F(AssetRepositoryTest, GetAssetOnlyInItsHousehold) {
    save_new(make_asset("car", "Car", AssetKind::Vehicle, {id("ann")}));
    EXPECT_EQ(asset_repository::get_asset(*database, id("elsewhere"), id("car")).value(), std::nullopt);
    EXPECT_EQ(asset_repository::get_asset(*database, id("home"), id("ghost")).value(), std::nullopt);
}

TEST_F(AssetRepositoryTest, ListIsActiveFirstThenByteOrderOfNameThenId) {
    EXPECT_EQ(asset_repository::list_assets(*database, id("home")).value(), std::vector<Asset>{});
    const Asset upper = make_asset("upper", "Boat", AssetKind::Other, {id("ann")});
    const Asset same_1 = make_asset("same_1", "Same", AssetKind::Other, {id("cat"), id("ann")});
    const Asset same_2 = make_asset("same_2", "Same", AssetKind::Other, {id("bob")});
    const Asset lower = make_asset("lower", "boat", AssetKind::Other, {id("ann"), id("bob"), id("cat")});
    // The two escapes are the UTF-8 bytes of É. The second one ends at the t, which is not a
    // hexadecimal digit.
    const Asset accented = make_asset("accented", "\xC3\x89tang", AssetKind::RealEstate, {id("ann")});
    const Asset archived = make_asset("archived", "Archived", AssetKind::Vehicle, {id("bob")}, true);
    // Saved in an order unlike the expected one, with the archived asset first, so insertion order
    // cannot pass for sorting.
    for (const Asset* asset : {&archived, &accented, &same_2, &lower, &upper, &same_1}) save_new(*asset);

    // Byte order: "B" < "S" < "b" < "\xC3"; the same name falls back to the id text.
    const bool one_first = uuid_text("same_1") < uuid_text("same_2");
    // The archived asset would come first by name, as "A" is before "B"; it is last because active
    // assets go ahead of it.
    const std::vector<Asset> want{upper,   one_first ? same_1 : same_2, one_first ? same_2 : same_1, lower, accented,
                                  archived};
    EXPECT_EQ(asset_repository::list_assets(*database, id("home")).value(), want);

    // Reads the same list through a transaction. The lambda ends the transaction and then gives
    // back the connection, in that order, before the result is compared.
    const auto in_transaction = [&] {
        auto borrowed = database->acquire();
        auto tx = TransactionGuard::immediate(borrowed->get());
        return asset_repository::list_assets(*tx, id("home"));
    }();
    EXPECT_EQ(in_transaction.value(), want);
}

TEST_F(AssetRepositoryTest, OneBadAssetFailsTheWholeList) {
    save_new(make_asset("car", "Car", AssetKind::Vehicle, {id("ann")}));
    // Without owners the record cannot exist.
    arrange_ids(
        "INSERT INTO assets (id, household_id, name, currency, archived, kind) "
        "VALUES (@lonely, @home, 'Lonely', 'EUR', 0, 'other');");
    // The valid car does not rescue the list. Each step below first mends the previous problem and
    // then adds a new one, so the error seen always belongs to the latest change.
    auto list = asset_repository::list_assets(*database, id("home"));
    ASSERT_FALSE(list);
    ASSERT_EQ(list.error().kind(), ApplicationError::Kind::Domain);
    EXPECT_EQ(list.error().domain_error()->kind(), DomainError::Kind::AssetWithoutOwners);

    // A code that passes the schema's check but is no currency.
    arrange_ids(
        "INSERT INTO asset_owners VALUES (@lonely, @ann, 0); UPDATE assets SET currency = 'E1R' WHERE id = @lonely;");
    list = asset_repository::list_assets(*database, id("home"));
    ASSERT_FALSE(list);
    ASSERT_EQ(list.error().kind(), ApplicationError::Kind::Domain);
    EXPECT_EQ(list.error().domain_error()->kind(), DomainError::Kind::InvalidCurrency);
    // Reading the single asset decodes the same row and must refuse it too.
    const auto one = asset_repository::get_asset(*database, id("home"), id("lonely"));
    ASSERT_FALSE(one);
    EXPECT_EQ(one.error().kind(), ApplicationError::Kind::Domain);

    // A person whose id passes the schema's length check but is no identifier.
    arrange_ids(
        "UPDATE assets SET currency = 'EUR' WHERE id = @lonely;"
        "INSERT INTO persons VALUES ('not-a-uuid-but-thirty-six-characters', @home, 'Odd');"
        "INSERT INTO asset_owners VALUES (@lonely, 'not-a-uuid-but-thirty-six-characters', 1);");
    // A malformed identifier counts as a repository failure, unlike the missing owners and the bad
    // currency, which are reported as domain errors.
    EXPECT_EQ(error_of(asset_repository::list_assets(*database, id("home"))),
              ApplicationError{ApplicationError::Kind::Repository});
}

class AssetValuationsTest : public AssetRepositoryTest {
protected:
    void SetUp() override {
        AssetRepositoryTest::SetUp();
        // The assets must be stored before the valuations that refer to them. The order of the
        // rows below matters as well, since it sets their event numbers.
        for (const Asset& asset : assets) save_new(asset);
        // The house's valuation for December was recorded after June's; the fund
        // has two observations on 15 March, f2 recorded after f1.
        arrange_ids(R"sql(
            INSERT INTO asset_valuations (id, asset_id, valuation_date, value_minor, currency) VALUES
                (@h1, @house, '2024-01-15', 100, 'EUR'),
                (@h3, @house, '2024-06-01', 300, 'EUR'),
                (@h2, @house, '2023-12-01', 200, 'EUR'),
                (@f1, @fund, '2024-03-15', 10, 'EUR'),
                (@f2, @fund, '2024-03-15', 20, 'EUR'),
                (@f0, @fund, '2024-02-01', 5, 'EUR');
        )sql");
    }
    // Gives only the ids, sorted, because these tests check which valuations are chosen and not in
    // what order they come. A failed read is passed on to the caller.
    Result<std::vector<EntityId>> latest(std::optional<std::string_view> as_of) {
        auto found = asset_repository::list_valuations(
            *database, assets, as_of ? std::optional<CalendarDate>{date(*as_of)} : std::nullopt);
        if (!found) return std::unexpected(found.error());
        std::vector<EntityId> ids;
        for (const auto& v : *found) ids.push_back(v.id());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Sorted in the same way as latest(), so that the two lists can be compared directly.
    static std::vector<EntityId> ids(std::vector<std::string_view> names) {
        std::vector<EntityId> out;
        for (auto n : names) out.push_back(id(n));
        std::sort(out.begin(), out.end());
        return out;
    }

    // Filled when the fixture is constructed, so it is ready when SetUp saves it. Tests use the
    // positions: 0 is the house, 1 the fund and 2 the car, which has no valuation.
    const std::vector<Asset> assets{make_asset("house", "House", AssetKind::RealEstate, {id("ann")}),
                                    make_asset("fund", "Fund", AssetKind::FinancialAsset, {id("bob")}),
                                    make_asset("car", "Car", AssetKind::Vehicle, {id("cat")})};
};

TEST_F(AssetValuationsTest, LatestValuationOfEachAssetAsOfADate) {
    // For the house the date decides: h3 of June wins although h2 was recorded after it. For the
    // fund f1 and f2 share a date, and the later recorded f2 wins.
    EXPECT_EQ(latest(std::nullopt).value(), ids({"h3", "f2"}));
    EXPECT_EQ(latest("2024-05-31").value(), ids({"h1", "f2"}));
    // One day before the fund's two observations of 15 March, so it falls back to f0 of 1
    // February.
    EXPECT_EQ(latest("2024-03-14").value(), ids({"h1", "f0"}));
    // Only h2 of December is old enough; the fund has nothing yet and is left out instead of
    // failing the call.
    EXPECT_EQ(latest("2024-01-14").value(), ids({"h2"}));
    EXPECT_EQ(latest("2023-11-30").value(), ids({}));

    // The date asked for is itself included: f2 of that very day is found.
    const auto full = asset_repository::list_valuations(*database, assets, date("2024-03-15")).value();
    const auto fund = std::find_if(full.begin(), full.end(), [](const auto& v) { return v.asset_id() == id("fund"); });
    ASSERT_NE(fund, full.end());
    EXPECT_EQ(*fund, *AssetValuation::create(id("f2"), assets[1], date("2024-03-15"), eur(20)));
}

TEST_F(AssetValuationsTest, EmptyListReadsNothingAndAMissingAssetFails) {
    EXPECT_EQ(asset_repository::list_valuations(*database, std::span<const Asset>{}, std::nullopt).value(),
              std::vector<AssetValuation>{});
    // The fund has valuations too, but it is not in this list, so a row comes back with no asset
    // to match it. Callers must pass every asset that has a valuation.
    const std::vector<Asset> house_only{assets[0]};
    EXPECT_EQ(error_of(asset_repository::list_valuations(*database, house_only, std::nullopt)),
              ApplicationError{ApplicationError::Kind::Repository});
    // With the pool closed, an empty list can only succeed if no connection is asked for, while a
    // list with assets has to fail.
    database->close_pool();
    EXPECT_EQ(asset_repository::list_valuations(*database, std::span<const Asset>{}, std::nullopt).value(),
              std::vector<AssetValuation>{});
    EXPECT_EQ(error_of(asset_repository::list_valuations(*database, assets, std::nullopt)),
              ApplicationError{ApplicationError::Kind::Repository});
}

TEST_F(AssetValuationsTest, EventsOfAFinancialAssetInHistoryOrder) {
    // 5.00 moved in on 15 March, recorded after both observations of that day.
    arrange_ids(R"sql(
        INSERT INTO transactions VALUES (@buy, @home, '2024-03-15', 'posted', 'To fund', 'asset_transfer');
        INSERT INTO transaction_entries VALUES (@buy_e, @buy, @main, -500, 'EUR');
        INSERT INTO financial_asset_movements (id, asset_id, transaction_id, entry_id, account_id, effective_date,
                                               amount_minor, currency, correction_of, operation_key)
        VALUES (@buy_m, @fund, @buy, @buy_e, @main, '2024-03-15', 500, 'EUR', NULL, @op_buy);
    )sql");
    // The fund's lines were numbered as they were recorded: f1, f2, f0 and then the movement, so 1
    // to 4. The history sorts by date first, which puts f0 at the front although its number is 3.
    const Asset& fund = assets[1];
    const auto events = asset_repository::asset_events(*database, fund);
    ASSERT_TRUE(events);
    const std::vector<AssetEvent> expected{
        *AssetEvent::create(fund, date("2024-02-01"), 3, AssetEventKind::Valuation, id("f0"), eur(5)),
        *AssetEvent::create(fund, date("2024-03-15"), 1, AssetEventKind::Valuation, id("f1"), eur(10)),
        *AssetEvent::create(fund, date("2024-03-15"), 2, AssetEventKind::Valuation, id("f2"), eur(20)),
        *AssetEvent::create(fund, date("2024-03-15"), 4, AssetEventKind::Movement, id("buy_m"), eur(500)),
    };
    EXPECT_EQ(*events, expected);

    // The last observation is f2 with 20, and the movement of 500 on the same day has a higher
    // number, so it comes on top: 520. Had it been numbered before f2, the observation would have
    // replaced it.
    const auto tracked = domain::financial_asset_tracked_value(fund, *events);
    EXPECT_EQ(tracked.value().value(), std::optional<Money>{eur(520)});
}

TEST_F(AssetValuationsTest, EventsOnTheCallersTransactionSeeItsOwnRows) {
    const Asset& fund = assets[1];
    auto borrowed = database->acquire();
    ASSERT_TRUE(borrowed);
    auto tx = TransactionGuard::immediate(borrowed->get());
    ASSERT_TRUE(tx);
    // Stays uncommitted for the rest of the test. The fund has three lines from the fixture, and
    // this one makes four, but only for readers on this transaction.
    ASSERT_TRUE(execute(tx->connection(),
                        with_uuids("INSERT INTO asset_valuations VALUES (@f3, @fund, '2024-04-01', 30, 'EUR')")));
    EXPECT_EQ(asset_repository::fetch_asset_events(*tx, fund).value().size(), 4U);
    // Another connection sees only what is committed.
    EXPECT_EQ(asset_repository::asset_events(*database, fund).value().size(), 3U);
}

TEST_F(AssetValuationsTest, EventsOfAnotherKindOfAssetAreRefused) {
    // The house has three valuation lines in its history, but it is real estate, and this history
    // is meant for financial assets. The refusal comes as a domain error, not a repository one.
    const auto house = asset_repository::asset_events(*database, assets[0]);
    ASSERT_FALSE(house);
    ASSERT_EQ(house.error().kind(), ApplicationError::Kind::Domain);
    EXPECT_EQ(house.error().domain_error()->kind(), DomainError::Kind::FinancialAssetEventMismatch);
    // An asset without lines reads an empty history whatever its kind.
    EXPECT_EQ(asset_repository::asset_events(*database, assets[2]).value(), std::vector<AssetEvent>{});
}

}  // namespace
}  // namespace quillmoor::storage
