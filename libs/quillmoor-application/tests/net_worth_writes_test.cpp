// The net-worth page's writes and reads on a real data file: assets created,
// valued, archived and deleted; liabilities valued, archived and deleted;
// financial movements listed with their reversibility and reversed once.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ledger_request_fixture.hpp"
#include "quillmoor/application/asset_service.hpp"
#include "quillmoor/application/financial_asset_service.hpp"
#include "quillmoor/application/liability_service.hpp"

namespace quillmoor::application {
namespace {

using domain::DomainError;
using Kind = ApplicationError::Kind;
using testing::date;
using testing::error_of;
using testing::eur;
using testing::id;
namespace as = asset_service;
namespace fas = financial_asset_service;

// Baseline request that the service accepts as it stands, so a test changes just the field it is
// about. The name has spaces around it on purpose, to show that it is stored trimmed. The value is
// in minor units, so eur(100000) is 1000.00, and its date of 1 January 2024 comes before every
// movement these tests record.
asset_service::NewAsset fund_request() {
    return as::NewAsset{.name = " Fund ",
                        .kind = domain::AssetKind::FinancialAsset,
                        .currency = *domain::Currency::parse("EUR"),
                        .acquisition_date = std::nullopt,
                        .acquisition_cost = std::nullopt,
                        .valuation_date = date("2024-01-01"),
                        .initial_value = eur(100000),
                        .owners = {id("ann")}};
}

// Wraps the service calls that tests need as setup and unwraps their results, so a test body can
// work with plain domain objects. Refusals are tested by calling the services directly instead.
class NetWorthWritesTest : public testing::LedgerServiceTest {
protected:
    // Uses EXPECT because GoogleTest's ASSERT macros return void and cannot be used in a function
    // that returns a value. The error text is streamed so that a failed setup explains itself.
    domain::Asset create(const as::NewAsset& request) {
        auto asset = as::create_asset(*database, request);
        EXPECT_TRUE(asset) << asset.error().debug();
        return *asset;
    }

    // Records an ordinary movement between the account "main" and the fund. A positive amount pays
    // into the fund and a negative one takes money out. Give each movement of a test its own key,
    // since the key identifies the operation.
    domain::FinancialAssetMovement move(const domain::Asset& fund, std::int64_t amount, std::string_view day,
                                        std::string_view key) {
        auto movement = fas::record_movement(*database, {.household_id = id("home"),
                                                         .asset_id = fund.id(),
                                                         .account_id = id("main"),
                                                         .effective_date = date(day),
                                                         .amount = eur(amount),
                                                         .label = "Versement",
                                                         .operation_key = id(key),
                                                         .correction_of = std::nullopt});
        EXPECT_TRUE(movement) << movement.error().debug();
        return *movement;
    }

    // Counts assets, owners and valuations over the whole database as one string, such as "2|2|2".
    // A refused write that left a row behind in just one of the three tables would change it.
    std::string asset_rows() {
        return value(
            "SELECT (SELECT count(*) FROM assets) || '|' || (SELECT count(*) FROM asset_owners) || '|' || "
            "(SELECT count(*) FROM asset_valuations)");
    }
};

TEST_F(NetWorthWritesTest, AnAssetIsCreatedWithItsOwnersAndFirstValuationOrNotAtAll) {
    const auto fund = create(fund_request());
    EXPECT_EQ(fund.name(), "Fund");
    EXPECT_EQ(asset_rows(), "1|1|1");
    // A first valuation of zero is what a new fund awaiting its first deposit has.
    auto empty = fund_request();
    empty.name = "Empty fund";
    empty.initial_value = eur(0);
    create(empty);
    EXPECT_EQ(asset_rows(), "2|2|2");

    // One way to spoil a valid request and the error it must give. The edit is a function so that
    // each case can start from a fresh fund_request() and carry a single fault.
    struct Case {
        const char* name;
        std::function<void(as::NewAsset&)> edit;
        ApplicationError error;
    };
    // A blank name is trimmed to nothing and gives the same error as an overlong one, carrying the
    // maximum length. The valuation date and value go together: leaving out either one gives
    // InvalidDecimalAmount.
    const std::vector<Case> cases = {
        {"another household's person", [](auto& r) { r.owners = {id("stranger")}; }, Kind::AssetOwnerNotInHousehold},
        {"no owner", [](auto& r) { r.owners = {}; }, DomainError{DomainError::Kind::AssetWithoutOwners}},
        {"blank name", [](auto& r) { r.name = "  "; },
         DomainError::too_long(DomainError::Kind::InvalidAssetName, domain::max_asset_name_chars)},
        {"a date without a value", [](auto& r) { r.initial_value.reset(); }, Kind::InvalidDecimalAmount},
        {"a value without a date", [](auto& r) { r.valuation_date.reset(); }, Kind::InvalidDecimalAmount},
        {"a negative value", [](auto& r) { r.initial_value = eur(-1); },
         DomainError{DomainError::Kind::NegativeAssetValuation}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = fund_request();
        c.edit(request);
        EXPECT_EQ(error_of(as::create_asset(*database, request)), c.error);
        // Checked inside the loop, so a partly written asset is reported under the case that
        // caused it. The two assets created above must remain the only ones.
        EXPECT_EQ(asset_rows(), "2|2|2");
    }
}

TEST_F(NetWorthWritesTest, AValuationThatALaterWithdrawalWouldOverdrawIsRefused) {
    const auto fund = create(fund_request());
    move(fund, -80000, "2024-03-01", "withdrawal");
    // 100.00 on 1 February leaves nothing for the 800.00 taken on 1 March.
    EXPECT_EQ(error_of(as::add_valuation(*database, fund.id(), date("2024-02-01"), eur(10000))),
              ApplicationError{DomainError{DomainError::Kind::NegativeFinancialAssetValue}});
    // Still only the first valuation: the refused one was not stored.
    EXPECT_EQ(asset_rows(), "1|1|1");
    // The boundary case: a valuation restarts the running value, so 800.00 on 1 February less the
    // 800.00 of 1 March ends at exactly zero, which is allowed.
    EXPECT_EQ(error_of(as::add_valuation(*database, fund.id(), date("2024-02-01"), eur(80000))), std::nullopt);
    // A fund may be valued twice on one day; a house may not.
    EXPECT_EQ(error_of(as::add_valuation(*database, fund.id(), date("2024-02-01"), eur(90000))), std::nullopt);
    auto house_request = fund_request();
    house_request.kind = domain::AssetKind::RealEstate;
    const auto house = create(house_request);
    // The date matches the first valuation that create() already stored for the house, so this is
    // the second one of that day.
    EXPECT_EQ(error_of(as::add_valuation(*database, house.id(), date("2024-01-01"), eur(5))),
              ApplicationError{Kind::AssetValuationDateTaken});
    EXPECT_EQ(error_of(as::add_valuation(*database, id("nothing"), date("2024-01-01"), eur(5))),
              ApplicationError{Kind::AssetNotFound});

    auto listed = as::list_valuations(*database, fund.id());
    ASSERT_TRUE(listed);
    std::vector<std::int64_t> values;
    for (const auto& valuation : *listed) values.push_back(valuation.value().amount_minor);
    // Ordered by date, with the two of 1 February in the order they were added. The refused 100.00
    // and the valuation of the house do not appear.
    EXPECT_EQ(values, (std::vector<std::int64_t>{100000, 80000, 90000}));
}

TEST_F(NetWorthWritesTest, ArchivingKeepsTheAssetAndDeletionRemovesItUnlessSomethingHoldsIt) {
    auto house_request = fund_request();
    house_request.kind = domain::AssetKind::RealEstate;
    house_request.name = "House";
    const auto house = create(house_request);
    const auto fund = create(fund_request());
    // This movement is what blocks the deletion of the fund below, while the house is held by the
    // loan linked to it.
    move(fund, 1000, "2024-02-01", "deposit");
    // clang-format off
    arrange_sql("INSERT INTO liabilities (id, household_id, name, kind, currency, archived, linked_asset_id) VALUES "
                "(@loan, @home, 'Loan', 'car_loan', 'EUR', 0, '" + house.id().to_string() + "');"
                "INSERT INTO liability_owners VALUES (@loan, @ann, 0);");
    // clang-format on

    auto archived = as::archive_asset(*database, house.id());
    ASSERT_TRUE(archived);
    EXPECT_TRUE(archived->archived());
    // Archiving an asset that is already archived succeeds again instead of giving an error.
    EXPECT_TRUE(as::archive_asset(*database, house.id()));
    EXPECT_EQ(value("SELECT archived FROM assets WHERE name = 'House'"), "1");

    // The two holds are reported differently: a linked liability gives AssetInUse, while a
    // recorded movement comes back as the general Repository error. An unknown id gives
    // AssetNotFound.
    EXPECT_EQ(error_of(as::delete_asset(*database, house.id())), ApplicationError{Kind::AssetInUse});
    EXPECT_EQ(error_of(as::delete_asset(*database, fund.id())), ApplicationError{Kind::Repository});
    EXPECT_EQ(error_of(as::delete_asset(*database, id("nothing"))), ApplicationError{Kind::AssetNotFound});
    EXPECT_EQ(asset_rows(), "2|2|2");

    // Owner rows refer to the loan, so they go first. With the loan gone nothing holds the house
    // any more, and being archived does not stop its deletion.
    arrange_sql("DELETE FROM liability_owners; DELETE FROM liabilities;");
    EXPECT_EQ(error_of(as::delete_asset(*database, house.id())), std::nullopt);
    EXPECT_EQ(asset_rows(), "1|1|1");
    // The history goes with the asset, along with the owner and valuation rows counted above.
    EXPECT_EQ(value("SELECT count(*) FROM asset_events WHERE asset_id = '" + house.id().to_string() + "'"), "0");
}

TEST_F(NetWorthWritesTest, LiabilitiesAreValuedArchivedAndDeleted) {
    arrange_sql(
        "INSERT INTO liabilities (id, household_id, name, kind, currency, archived) VALUES "
        "(@car, @home, 'Car', 'car_loan', 'EUR', 0), (@bare, @home, 'Bare', 'mortgage', 'EUR', 0),"
        "(@far, @elsewhere, 'Far', 'car_loan', 'EUR', 0);"
        "INSERT INTO liability_owners VALUES (@car, @ann, 0), (@bare, @ann, 0), (@far, @stranger, 0);");
    namespace ls = liability_service;
    // A repaid debt is worth recording.
    EXPECT_EQ(error_of(ls::add_valuation(*database, id("car"), date("2024-01-01"), eur(0))), std::nullopt);
    // One outstanding amount a day: a second one is refused as such, the first kept.
    EXPECT_EQ(error_of(ls::add_valuation(*database, id("car"), date("2024-01-01"), eur(5))),
              ApplicationError{Kind::LiabilityValuationDateTaken});
    EXPECT_EQ(error_of(ls::add_valuation(*database, id("car"), date("2024-01-02"), eur(-5))),
              ApplicationError{DomainError{DomainError::Kind::NegativeLiabilityValuation}});
    // The liability exists but belongs to another household, and it is reported exactly as if it
    // did not exist.
    EXPECT_EQ(error_of(ls::add_valuation(*database, id("far"), date("2024-01-02"), eur(5))),
              ApplicationError{Kind::LiabilityNotFound});
    // Only the zero valuation was stored; the three refused calls added nothing.
    EXPECT_EQ(value("SELECT count(*) FROM liability_valuations"), "1");

    EXPECT_EQ(error_of(ls::archive_liability(*database, id("car"), date("2024-02-01"))), std::nullopt);
    // Two digits joined as text, not the number eleven: archived is 1, and the one owner is still
    // there.
    EXPECT_EQ(value("SELECT archived || (SELECT count(*) FROM liability_owners WHERE liability_id = @car) "
                    "FROM liabilities WHERE id = @car"),
              "11");

    // A mortgage is refused here even though no valuation was ever added to it, whereas the car
    // loan below can be deleted.
    EXPECT_EQ(error_of(ls::delete_liability(*database, id("bare"), date("2024-02-01"))),
              ApplicationError{Kind::InvalidMortgageDeletion});
    EXPECT_EQ(error_of(ls::delete_liability(*database, id("far"), date("2024-02-01"))),
              ApplicationError{Kind::LiabilityNotFound});
    // The result has two layers: the outer one says whether the deletion succeeded, the inner
    // value is a separate answer that is false for this loan. The loan was archived above, which
    // does not prevent deletion.
    auto deleted = ls::delete_liability(*database, id("car"), date("2024-02-01"));
    ASSERT_TRUE(deleted) << deleted.error().debug();
    EXPECT_FALSE(*deleted);
    EXPECT_EQ(value("SELECT group_concat(name) FROM liabilities"), "Bare,Far");
    EXPECT_EQ(value("SELECT count(*) FROM liability_valuations"), "0");
}

// Adds a fund that is already stored, with 1000.00 on 1 January 2024, for tests that read or
// reverse its movements.
class MovementDetailTest : public NetWorthWritesTest {
protected:
    void SetUp() override {
        // The base class must run first, because create() needs the open database.
        NetWorthWritesTest::SetUp();
        fund = create(fund_request());
    }

    // Reduces the detail to pairs of amount and reversible flag, newest first. The fixed date at
    // the end of 2024 lies after all the movements, so the answers do not depend on the clock. On
    // an error it records a failure and returns an empty list.
    std::vector<std::pair<std::int64_t, bool>> reversible() {
        auto detail = fas::movement_detail(*database, id("home"), fund.id(), date("2024-12-31"));
        EXPECT_TRUE(detail) << detail.error().debug();
        std::vector<std::pair<std::int64_t, bool>> answers;
        if (!detail) return answers;
        for (const auto& row : detail->movements)
            answers.emplace_back(row.movement.amount().amount_minor, row.reversible);
        return answers;
    }

    // Only a valid filler for the time between construction and SetUp, which replaces it. It is
    // built in memory and has no row in the database.
    domain::Asset fund = *domain::Asset::create(id("x"), id("home"), "x", domain::AssetKind::Other,
                                                *domain::Currency::parse("EUR"), {}, {}, false, {id("ann")});
};

// Each rule that forbids a reversal, and the answers newest first.
TEST_F(MovementDetailTest, ReversibilityFollowsTheRulesOfTheReversalItself) {
    // The running value goes 1000.00, 1500.00, 100.00, 101.00, 103.00 over these movements.
    // Without the deposit, the withdrawal of 1400.00 would leave 1000.00 - 1400.00 = -400.00,
    // hence its false below. Undoing the withdrawal only puts money back, so that one stays
    // reversible.
    const auto deposit = move(fund, 50000, "2024-02-01", "deposit");
    move(fund, -140000, "2024-03-01", "withdrawal");  // uses the deposit: reversing it would overdraw
    move(fund, 100, "2024-04-01", "small");
    // A valuation after a movement of the same day makes its reversal ambiguous.
    move(fund, 200, "2024-05-01", "valued_after");
    // Equal to the running value of 103.00, so the valuation changes no amount; only its place
    // after the movement of the same day matters.
    ASSERT_TRUE(as::add_valuation(*database, fund.id(), date("2024-05-01"), eur(10300)));
    EXPECT_EQ(reversible(),
              (std::vector<std::pair<std::int64_t, bool>>{{200, false}, {100, true}, {-140000, true}, {50000, false}}));

    // A reconciliation on or after a movement's date protects it.
    arrange_sql("INSERT INTO account_reconciliations VALUES (@rec, @main, '2024-04-01', 0, 'EUR');");
    // The reconciliation is dated 1 April, so it covers the small movement of that very day and
    // the two before it. The one of 1 May is later and stays false because of its valuation.
    EXPECT_EQ(reversible(), (std::vector<std::pair<std::int64_t, bool>>{
                                {200, false}, {100, false}, {-140000, false}, {50000, false}}));
    // Removed again, as otherwise the reversal of the small movement below would be refused too.
    arrange_sql("DELETE FROM account_reconciliations;");

    // Reversed once: neither the movement nor its reversal can be reversed again.
    auto reversal = fas::reverse_movement(*database, id("home"), fund.id(), deposit.id(), id("key"));
    // The actual reversal is refused for the reason behind the false flag in the list. The key
    // "key" is used again below with success, so a refused attempt does not use it up.
    EXPECT_EQ(error_of(reversal), ApplicationError{DomainError{DomainError::Kind::NegativeFinancialAssetValue}});
    const auto small = reversible();
    auto detail = fas::movement_detail(*database, id("home"), fund.id(), date("2024-12-31"));
    ASSERT_TRUE(detail);
    // Index 1 is the 1.00 of 1 April, after the 2.00 of 1 May. This is a reference into detail,
    // which must therefore stay alive and unchanged until the last use of small_row.
    const auto& small_row = detail->movements[1].movement;
    auto first = fas::reverse_movement(*database, id("home"), fund.id(), small_row.id(), id("key"));
    ASSERT_TRUE(first) << first.error().debug();
    EXPECT_EQ(first->amount(), eur(-100));
    // This link to the original is what marks the new movement as a reversal; movements made by
    // move() leave it empty.
    EXPECT_EQ(first->correction_of(), small_row.id());
    EXPECT_EQ(value("SELECT label FROM transactions WHERE id = '" + first->transaction_id().to_string() + "'"),
              "Annulation de virement patrimonial");
    // The same key again is the same reversal; a fresh key is refused.
    EXPECT_EQ(fas::reverse_movement(*database, id("home"), fund.id(), small_row.id(), id("key")).value(), *first);
    EXPECT_EQ(error_of(fas::reverse_movement(*database, id("home"), fund.id(), small_row.id(), id("key2"))),
              ApplicationError{Kind::FinancialAssetMovementAlreadyCorrected});
    EXPECT_EQ(error_of(fas::reverse_movement(*database, id("home"), fund.id(), first->id(), id("key3"))),
              ApplicationError{Kind::FinancialAssetMovementAlreadyCorrected});
    // This movement has already been reversed, yet the household error is the one returned.
    EXPECT_EQ(error_of(fas::reverse_movement(*database, id("elsewhere"), fund.id(), small_row.id(), id("key4"))),
              ApplicationError{Kind::HouseholdNotCurrent});
    EXPECT_EQ(error_of(fas::reverse_movement(*database, id("home"), fund.id(), id("nothing"), id("key5"))),
              ApplicationError{Kind::FinancialAssetMovementNotFound});
    const auto after = reversible();
    // Exactly one row more than before: the repeated key and the refused calls added none.
    ASSERT_EQ(after.size(), small.size() + 1);
    // The reversal is listed next to the movement it undoes, below the later one of 1 May, and
    // both are now closed to reversal.
    EXPECT_EQ(after[1], std::make_pair(std::int64_t{-100}, false));
    EXPECT_EQ(after[2], std::make_pair(std::int64_t{100}, false));
    EXPECT_EQ(value("SELECT count(*) FROM financial_asset_movements"), "5");
}

TEST_F(MovementDetailTest, TheDetailCarriesTheHistoryAndTodaysValue) {
    move(fund, 2500, "2024-02-01", "deposit");
    // Dated after the day asked for below, so it must not affect the tracked value: 1000.00 +
    // 25.00 = 1025.00, not 0.01.
    ASSERT_TRUE(as::add_valuation(*database, fund.id(), date("2025-06-01"), eur(1)));
    auto detail = fas::movement_detail(*database, id("home"), fund.id(), date("2024-12-31"));
    ASSERT_TRUE(detail) << detail.error().debug();
    // Three writes have touched the fund so far: its creation with a first valuation, the deposit,
    // and the valuation of June 2025.
    EXPECT_EQ(detail->events.size(), 3U);
    EXPECT_EQ(detail->tracked_value, eur(102500));
    // A fund archived since is shown, but nothing of it is reversed any more.
    ASSERT_TRUE(as::archive_asset(*database, fund.id()));
    // No overdraft, reconciliation or valuation of the same day stands against this deposit, so
    // the false comes from the archiving alone.
    EXPECT_EQ(reversible(), (std::vector<std::pair<std::int64_t, bool>>{{2500, false}}));
    auto house_request = fund_request();
    house_request.kind = domain::AssetKind::Vehicle;
    const auto car = create(house_request);
    // The car exists in the same household, but the movement detail is for financial assets only,
    // so any other kind is reported as not found.
    EXPECT_EQ(error_of(fas::movement_detail(*database, id("home"), car.id(), date("2024-12-31"))),
              ApplicationError{Kind::AssetNotFound});
}

}  // namespace
}  // namespace quillmoor::application
