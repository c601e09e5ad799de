// Deposits into, withdrawals from and reversals on financial assets, recorded
// once per operation key, and the reads of assets and liabilities of the
// current household.

#include "quillmoor/application/financial_asset_service.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ledger_request_fixture.hpp"
#include "quillmoor/application/asset_service.hpp"
#include "quillmoor/application/liability_service.hpp"
#include "quillmoor/application/mortgage_payment_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"

namespace quillmoor::application {
namespace {

using domain::DomainError;
using Kind = ApplicationError::Kind;
using testing::date;
using testing::error_of;
using testing::eur;
using testing::id;
using testing::money;
namespace fas = financial_asset_service;

// A fund valued 1,000.00 on 1 March 2024 and 1,200.00 on 1 May; assets of every
// other sort that a movement must not reach.
constexpr const char* kAssets = R"sql(
INSERT INTO assets (id, household_id, name, currency, acquisition_date, acquisition_cost_minor, archived, kind) VALUES
    (@fund, @home, 'Fund', 'EUR', NULL, NULL, 0, 'financial_asset'),
    (@old_fund, @home, 'Old fund', 'EUR', NULL, NULL, 1, 'financial_asset'),
    (@house, @home, 'House', 'EUR', NULL, NULL, 0, 'real_estate'),
    (@far_fund, @elsewhere, 'Far fund', 'EUR', NULL, NULL, 0, 'financial_asset');
INSERT INTO asset_owners (asset_id, person_id, owner_position) VALUES
    (@fund, @ann, 0), (@old_fund, @ann, 0), (@house, @ann, 0), (@far_fund, @stranger, 0);
INSERT INTO asset_valuations (id, asset_id, valuation_date, value_minor, currency) VALUES
    (@fund_march, @fund, '2024-03-01', 100000, 'EUR'), (@fund_may, @fund, '2024-05-01', 120000, 'EUR');
)sql";

// The request the tests start from: 150.00 from the main account into the fund on 10 March 2024,
// between its two valuations, which is accepted as it stands. Tests change one or two fields and
// look at the error, the stored rows or the tracked value. The spaces around the label are
// deliberate, since the first test expects it stored trimmed. The default key is the same on every
// call, so two calls with no arguments are the same request sent twice.
fas::FinancialAssetMovementRequest deposit(std::int64_t amount = 15000, std::string_view day = "2024-03-10",
                                           std::string_view key = "op1") {
    return fas::FinancialAssetMovementRequest{.household_id = id("home"),
                                              .asset_id = id("fund"),
                                              .account_id = id("main"),
                                              .effective_date = date(day),
                                              .amount = eur(amount),
                                              .label = " Versement ",
                                              .operation_key = id(key),
                                              .correction_of = std::nullopt};
}

// Adds the assets of kAssets to the ledger of the base fixture, with helpers that send requests
// and read back their effect.
class FinancialAssetServiceTest : public testing::LedgerServiceTest {
protected:
    // The base set-up must come first: kAssets refers to @home, @ann and others that it does not
    // insert itself.
    void SetUp() override {
        LedgerServiceTest::SetUp();
        arrange_sql(kAssets);
    }

    // Rows a movement writes: movements, asset-transfer transactions, their entries.
    std::string written() {
        // One deposit gives "1|1|1" and no movement "0|0|0". The third count takes in every
        // transaction entry, so a test that arranges other transactions would shift it.
        return value(
            "SELECT (SELECT count(*) FROM financial_asset_movements) || '|' || (SELECT count(*) FROM "
            "transactions WHERE transaction_kind = 'asset_transfer') || '|' || (SELECT count(*) FROM "
            "transaction_entries)");
    }

    // Keeps two outcomes apart: a failed read fails the test, while an empty result means that the
    // read worked but the value is not known on that day.
    std::optional<domain::Money> value_on(std::string_view day) {
        auto tracked = asset_service::tracked_value_at(*database, id("fund"), date(day));
        EXPECT_TRUE(tracked) << tracked.error().debug();
        return tracked ? *tracked : std::nullopt;
    }

    // For requests that must be accepted; expected refusals go through error_of instead.
    domain::FinancialAssetMovement record(const fas::FinancialAssetMovementRequest& request) {
        auto movement = fas::record_movement(*database, request);
        EXPECT_TRUE(movement) << movement.error().debug();
        return *movement;
    }

    // Builds the exact mirror: same date, opposite amount, and a link to the movement. Fund and
    // account come from deposit(), so it suits movements made on the main account. The key must be
    // a fresh one unless the test means to repeat a reversal.
    fas::FinancialAssetMovementRequest reversal_of(const domain::FinancialAssetMovement& movement,
                                                   std::string_view key) {
        auto request = deposit(-movement.amount().amount_minor, movement.effective_date().to_iso(), key);
        request.label = "Annulation de virement patrimonial";
        request.correction_of = movement.id();
        return request;
    }
};

TEST_F(FinancialAssetServiceTest, ADepositDebitsTheAccountAndRaisesTheTrackedValue) {
    const auto movement = record(deposit());
    EXPECT_EQ(movement.amount(), eur(15000));
    EXPECT_EQ(movement.operation_key(), id("op1"));
    // The signs are opposite: +15000 on the fund is -15000 on the account.
    EXPECT_EQ(rows("SELECT t.label, t.status, t.transaction_date, e.account_id = @main, e.amount_minor "
                   "FROM transactions t JOIN transaction_entries e ON e.transaction_id = t.id"),
              (std::vector<std::vector<std::string>>{{"Versement", "posted", "2024-03-10", "1", "-15000"}}));
    EXPECT_EQ(value("SELECT count(*) FROM transaction_splits"), "0");
    // 100000 from the March valuation plus 15000 gives 115000. On 1 May the new valuation replaces
    // that sum, so the deposit is not added to its 120000.
    EXPECT_EQ(value_on("2024-03-10"), eur(115000));
    EXPECT_EQ(value_on("2024-05-01"), eur(120000));
}

TEST_F(FinancialAssetServiceTest, ChecksInTheirOrderAndWritesNothingOnFailure) {
    struct Case {
        const char* name;
        std::function<void(fas::FinancialAssetMovementRequest&)> edit;
        ApplicationError error;
    };
    // Several cases break two rules at once, and the expected error shows which check comes first.
    // Reordering the checks in the service would change these answers. The others sit just past a
    // limit: 201 characters for 200, 29 February for a first valuation on 1 March, and -100001
    // against a value of 100000.
    const std::vector<Case> cases = {
        {"another household",
         [](auto& r) {
             // The asset does not exist either, so the household must be checked before the asset
             // is looked up.
             r.household_id = id("elsewhere");
             r.asset_id = id("nothing");
         },
         Kind::HouseholdNotCurrent},
        {"no such asset",
         [](auto& r) {
             // The account is wrong too: the asset comes before the account.
             r.asset_id = id("nothing");
             r.account_id = id("foreign");
         },
         Kind::AssetNotFound},
        {"another household's asset", [](auto& r) { r.asset_id = id("far_fund"); }, Kind::AssetNotFound},
        {"archived fund", [](auto& r) { r.asset_id = id("old_fund"); }, Kind::AssetNotFound},
        {"a house", [](auto& r) { r.asset_id = id("house"); }, Kind::AssetNotFound},
        {"another household's account",
         [](auto& r) {
             // A zero amount is also refused, but only after the account has been found in the
             // household.
             r.account_id = id("foreign");
             r.amount = eur(0);
         },
         Kind::AccountNotInHousehold},
        {"account in francs",
         [](auto& r) {
             // The account's currency is compared with the asset's before the amount's: the error
             // names CHF, not USD.
             r.account_id = id("swiss");
             r.amount = money("USD", 0);
         },
         DomainError::currency_mismatch("CHF", "EUR")},
        {"amount in dollars", [](auto& r) { r.amount = money("USD", 0); },
         DomainError::currency_mismatch("USD", "EUR")},
        {"zero",
         [](auto& r) {
             // The blank label would be refused as well; zero is reported first.
             r.amount = eur(0);
             r.label = " ";
         },
         DomainError{DomainError::Kind::InvalidFinancialAssetMovement}},
        {"blank label", [](auto& r) { r.label = "   "; },
         DomainError::too_long(DomainError::Kind::InvalidTransactionLabel, 200)},
        {"label of 201 characters", [](auto& r) { r.label = std::string(201, 'x'); },
         DomainError::too_long(DomainError::Kind::InvalidTransactionLabel, 200)},
        {"smallest amount", [](auto& r) { r.amount = eur(std::numeric_limits<std::int64_t>::min()); },
         DomainError{DomainError::Kind::MoneyOverflow}},
        {"before the first valuation", [](auto& r) { r.effective_date = date("2024-02-29"); },
         Kind::FinancialAssetValueUnknown},
        {"withdrawal above the value", [](auto& r) { r.amount = eur(-100001); },
         DomainError{DomainError::Kind::NegativeFinancialAssetValue}},
        {"reversal of nothing", [](auto& r) { r.correction_of = id("nothing"); }, Kind::FinancialAssetMovementNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh request for each case, so that one edit does not leak into the next.
        auto request = deposit();
        c.edit(request);
        EXPECT_EQ(error_of(fas::record_movement(*database, request)), c.error);
        // Checked after each refusal, so a partial write, such as a transaction without its
        // movement, would show up at the case that caused it.
        EXPECT_EQ(written(), "0|0|0");
    }
    // On the day of the first valuation the value is known.
    EXPECT_EQ(error_of(fas::record_movement(*database, deposit(100, "2024-03-01"))), std::nullopt);
}

TEST_F(FinancialAssetServiceTest, AWithdrawalMayNotEmptyTheFundBeforeALaterOne) {
    // The later withdrawal is recorded first, so the earlier one has to be checked against days
    // after its own. On the 10th alone, 1,000.00 - 500.00 would pass.
    record(deposit(-60000, "2024-03-20", "later"));
    // 1,000.00 - 600.00 leaves 400.00 on the 20th: taking 500.00 on the 10th is too much then.
    EXPECT_EQ(error_of(fas::record_movement(*database, deposit(-50000, "2024-03-10", "earlier"))),
              ApplicationError{DomainError{DomainError::Kind::NegativeFinancialAssetValue}});
    // 1,000.00 - 400.00 - 600.00 is exactly zero, which is allowed: only a value below zero is
    // refused.
    EXPECT_EQ(error_of(fas::record_movement(*database, deposit(-40000, "2024-03-10", "earlier"))), std::nullopt);
    EXPECT_EQ(value_on("2024-03-31"), eur(0));
}

// A request sent twice is recorded once; the key of another request is refused.
TEST_F(FinancialAssetServiceTest, AnOperationKeyRecordsOneMovement) {
    const auto first = record(deposit());
    const std::string once = written();
    EXPECT_EQ(once, "1|1|1");
    // Sending the same request again succeeds and returns the stored movement, so a caller can
    // retry without knowing whether the first attempt went through.
    EXPECT_EQ(record(deposit()), first);
    EXPECT_EQ(written(), once);

    struct Case {
        const char* name;
        std::function<void(fas::FinancialAssetMovementRequest&)> edit;
    };
    // Each case keeps the key op1 but asks for something else. A field left out of the service's
    // comparison would let a different request pass for the stored one.
    const std::vector<Case> cases = {
        {"amount", [](auto& r) { r.amount = eur(15001); }},
        {"account", [](auto& r) { r.account_id = id("savings"); }},
        {"date", [](auto& r) { r.effective_date = date("2024-03-11"); }},
        {"label", [](auto& r) { r.label = "Autre"; }},
        {"reversal",
         [&](auto& r) {
             // Apart from its key this matches the stored deposit's mirror in date, account and
             // amount, so the conflict comes from the key.
             r.correction_of = first.id();
             r.amount = eur(-15000);
         }},
        {"asset", [&](auto& r) { r.asset_id = id("fund2"); }},
    };
    // The second fund exists and is valued before the deposit's date, so the asset case is not
    // refused for a missing asset or an unknown value. The edits run in the loop below, after this
    // insert. Rows without a column list depend on the column order of the tables.
    arrange_sql(
        "INSERT INTO assets (id, household_id, name, currency, acquisition_date, acquisition_cost_minor, "
        "archived, kind) VALUES (@fund2, @home, 'Fund 2', 'EUR', NULL, NULL, 0, 'financial_asset');"
        "INSERT INTO asset_owners VALUES (@fund2, @ann, 0);"
        "INSERT INTO asset_valuations VALUES (@fund2_v, @fund2, '2024-01-01', 100000, 'EUR');");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = deposit();
        c.edit(request);
        EXPECT_EQ(error_of(fas::record_movement(*database, request)),
                  ApplicationError{Kind::FinancialAssetOperationConflict});
        // Still the rows of the first deposit: a conflict neither adds to them nor replaces them.
        EXPECT_EQ(written(), once);
    }
}

TEST_F(FinancialAssetServiceTest, AMovementIsReversedOnceAndOnlyByItsMirror) {
    const auto movement = record(deposit());
    struct Case {
        const char* name;
        std::function<void(fas::FinancialAssetMovementRequest&)> edit;
    };
    // A reversal must match the movement's date, account and opposite amount; even one cent less
    // is refused. These mismatches share the error of a movement already reversed, so the error
    // alone does not tell the two apart.
    const std::vector<Case> mismatched = {
        {"another date", [](auto& r) { r.effective_date = date("2024-03-11"); }},
        {"another account", [](auto& r) { r.account_id = id("savings"); }},
        {"another amount", [](auto& r) { r.amount = eur(-14999); }},
    };
    for (const auto& c : mismatched) {
        SCOPED_TRACE(c.name);
        auto request = reversal_of(movement, "bad_reversal");
        c.edit(request);
        EXPECT_EQ(error_of(fas::record_movement(*database, request)),
                  ApplicationError{Kind::FinancialAssetMovementAlreadyCorrected});
    }

    // The refused attempts above have not marked the movement as corrected, so the true mirror is
    // still accepted.
    const auto reversal = record(reversal_of(movement, "undo"));
    EXPECT_EQ(reversal.correction_of(), movement.id());
    // 100000 + 15000 - 15000: the fund is back at its March valuation.
    EXPECT_EQ(value_on("2024-03-10"), eur(100000));
    // Repeated, the reversal already stored comes back.
    EXPECT_EQ(record(reversal_of(movement, "undo")), reversal);
    // A new key makes this a second reversal rather than a repeat, and a movement takes one only.
    EXPECT_EQ(error_of(fas::record_movement(*database, reversal_of(movement, "undo again"))),
              ApplicationError{Kind::FinancialAssetMovementAlreadyCorrected});
    // A reversal cannot itself be reversed, although nothing has corrected it yet.
    EXPECT_EQ(error_of(fas::record_movement(*database, reversal_of(reversal, "undo the undo"))),
              ApplicationError{Kind::FinancialAssetMovementAlreadyCorrected});
}

TEST_F(FinancialAssetServiceTest, AReconciliationOrALaterSameDayValuationBlocksTheReversal) {
    // Two movements on different days, so that each one meets a single obstacle: the statement of
    // 10 March covers the first but not the second, and the valuation of 12 March shares its date
    // with the second only.
    const auto reconciled = record(deposit(15000, "2024-03-10", "a"));
    const auto observed = record(deposit(10000, "2024-03-12", "b"));
    // Both rows are inserted after the movements, which were therefore accepted before anything
    // stood in the way of their reversal. The valuation comes after the movement of its own day.
    arrange_sql(
        "INSERT INTO account_reconciliations (id, account_id, statement_date, statement_balance_minor, "
        "currency) VALUES (@rec, @main, '2024-03-10', 0, 'EUR');"
        "INSERT INTO asset_valuations VALUES (@fund_12, @fund, '2024-03-12', 130000, 'EUR');");
    EXPECT_EQ(error_of(fas::record_movement(*database, reversal_of(reconciled, "ra"))),
              ApplicationError{Kind::FinancialAssetMovementReconciled});
    EXPECT_EQ(error_of(fas::record_movement(*database, reversal_of(observed, "rb"))),
              ApplicationError{Kind::FinancialAssetCorrectionAmbiguous});
}

TEST_F(FinancialAssetServiceTest, AssetsAndLiabilitiesAreReadWithinTheHousehold) {
    auto assets = asset_service::list_assets(*database);
    ASSERT_TRUE(assets) << assets.error().debug();
    std::vector<std::string> names;
    for (const auto& asset : *assets) names.push_back(asset.name());
    // The archived fund is listed, though movements cannot reach it, and the other household's
    // fund is not. House precedes Old fund, so this is not the order of insertion.
    EXPECT_EQ(names, (std::vector<std::string>{"Fund", "House", "Old fund"}));
    EXPECT_EQ(asset_service::get_asset(*database, id("house"))->kind(), domain::AssetKind::RealEstate);
    // An asset of another household gives the same error as one that does not exist.
    EXPECT_EQ(error_of(asset_service::get_asset(*database, id("far_fund"))), ApplicationError{Kind::AssetNotFound});
    // The day before the first valuation has no known value; that is an empty answer, not an
    // error.
    EXPECT_EQ(value_on("2024-02-29"), std::nullopt);
    // A house has no tracked value at all, so asking for one is an error rather than an empty
    // answer.
    EXPECT_EQ(error_of(asset_service::tracked_value_at(*database, id("house"), date("2024-03-01"))),
              ApplicationError{DomainError{DomainError::Kind::FinancialAssetEventMismatch}});

    arrange_sql(
        "INSERT INTO liabilities (id, household_id, name, kind, currency, original_amount_minor, start_date, "
        "linked_asset_id, archived) VALUES (@car, @home, 'Car', 'car_loan', 'EUR', NULL, NULL, NULL, 0),"
        "(@far, @elsewhere, 'Far', 'car_loan', 'EUR', NULL, NULL, NULL, 0);"
        "INSERT INTO liability_owners VALUES (@car, @ann, 0), (@far, @stranger, 0);");
    EXPECT_EQ(liability_service::get_liability(*database, id("car"))->name(), "Car");
    // A liability without valuations gives an empty list, not an error; the insert that follows
    // shows the same read returning a row.
    EXPECT_EQ(liability_service::list_valuations(*database, id("car")).value().size(), 0U);
    arrange_sql("INSERT INTO liability_valuations VALUES (@car_v, @car, '2024-01-01', 500000, 'EUR');");
    EXPECT_EQ(liability_service::list_valuations(*database, id("car")).value().front().outstanding(), eur(500000));
    EXPECT_EQ(error_of(liability_service::get_liability(*database, id("far"))),
              ApplicationError{Kind::LiabilityNotFound});
    // The valuations are guarded by household too, not just the liability itself.
    EXPECT_EQ(error_of(liability_service::list_valuations(*database, id("far"))),
              ApplicationError{Kind::LiabilityNotFound});
}

// Uses no fixture, because the fixture would bring a household. On a migrated but empty data file
// the reads, the recording of a movement and the mortgage services must give the same household
// error. The ids name no stored rows, so a service that looked up its object first would answer
// with another error.
TEST(WealthServicesWithoutHousehold, FailBeforeReadingAnything) {
    storage::testing::TempDir dir;
    const auto path = storage::testing::copy_migrated_template(dir.file("empty.sqlite"));
    auto database = storage::Database::lock_and_open(path);
    ASSERT_TRUE(database) << database.error().debug();
    const ApplicationError none{Kind::HouseholdNotFound};
    EXPECT_EQ(error_of(asset_service::list_assets(*database)), none);
    EXPECT_EQ(error_of(asset_service::get_asset(*database, id("fund"))), none);
    EXPECT_EQ(error_of(liability_service::get_liability(*database, id("car"))), none);
    EXPECT_EQ(error_of(fas::record_movement(*database, deposit())), none);
    EXPECT_EQ(error_of(mortgage_service::load_mortgage(*database, id("car"))), none);
    EXPECT_EQ(error_of(mortgage_payment_service::payment_state(*database, id("feb"))), none);
    // Closes the database while the temporary directory that holds its file still exists.
    std::move(*database).close();
}

}  // namespace
}  // namespace quillmoor::application
