// A financial asset's detail in the net-worth editor: its movements and their dates, the
// newest detail asked for, and a reversal recorded once, never of another asset's movement.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "backend_messages.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "format.hpp"
#include "net_worth_loan_support.hpp"
#include "quillmoor/application/financial_asset_service.hpp"
#include "quillmoor/application/liability_service.hpp"
#include "quillmoor/application/mortgage_payment_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"
#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/mortgage_schedule.hpp"

namespace quillmoor::app {
namespace {

// A fund's row is dated by its latest valuation; its detail gives a reversal its sign and
// its valuation panel starts on today at every opening.
TEST_F(NetWorthControllerTest, AFundsRowAndDetailShowItsDatesAndAReversalsSign) {
    const auto fund = stored_asset("Fonds", domain::AssetKind::FinancialAsset, 100000);
    const auto move = [&](const char* date, std::int64_t amount) {
        auto made = application::financial_asset_service::record_movement(
            database(), {.household_id = *domain::EntityId::parse(household_),
                         .asset_id = fund.id(),
                         .account_id = *domain::EntityId::parse("a0000000-0000-4000-8000-000000000001"),
                         .effective_date = day(date),
                         .amount = domain::Money{eur_code(), amount},
                         .label = "Mouvement",
                         .operation_key = domain::EntityId::generate(),
                         .correction_of = std::nullopt});
        EXPECT_TRUE(made) << made.error().debug();
        return *made;
    };
    const auto deposit = move("2024-02-01", 5000);
    move("2024-03-01", -2000);
    const QString id = QString::fromStdString(fund.id().to_string());
    load();
    window().open_financial_asset(id);
    settle();
    window().add_asset_valuation(id, QStringLiteral("01/04/2024"), QStringLiteral("1200"));
    settle();
    ASSERT_EQ(status(), "");
    const RecordListModel* assets = window().get_net_worth_assets();
    ASSERT_EQ(assets->count(), 1);
    EXPECT_EQ(assets->row<AssetData>(0).valuation_date.toStdString(), "01/04/2024");

    window().record_financial_asset_operation(QString::fromStdString(deposit.id().to_string()));
    settle();
    ASSERT_EQ(status(), "");
    const RecordListModel* movements = window().get_financial_asset_movements();
    struct Shown {
        const char* kind;
        std::int64_t amount;
    };
    // Newest first, the reversal on its deposit's day: it takes 50,00 out, and says so.
    const std::vector<Shown> shown = {{"Retrait", 2000}, {"Annulation", -5000}, {"Versement", 5000}};
    ASSERT_EQ(movements->count(), static_cast<int>(shown.size()));
    for (int i = 0; i < movements->count(); ++i) {
        const auto row = movements->row<MovementData>(i);
        const Shown& expected = shown[static_cast<std::size_t>(i)];
        EXPECT_EQ(row.kind_label.toStdString(), expected.kind);
        EXPECT_EQ(row.amount_text.toStdString(), format::format_money(expected.amount, "EUR", 0)) << expected.kind;
    }

    // A date typed and left there is gone at the next opening of the same fund.
    window().set_asset_valuation_date(QStringLiteral("01/05/2024"));
    window().set_net_worth_editor_mode(0);
    window().open_financial_asset(id);
    settle();
    EXPECT_EQ(window().get_asset_valuation_date().toStdString(), "15/06/2024");
}

TEST_F(NetWorthControllerTest, OnlyTheLastOpenedAssetsDetailIsShown) {
    const auto house = stored_asset("Maison", domain::AssetKind::RealEstate, 100);
    const auto car = stored_asset("Voiture", domain::AssetKind::Vehicle, 200);
    load();
    window().open_financial_asset(QString::fromStdString(house.id().to_string()));
    runner().jobs().run_next();
    window().open_financial_asset(QString::fromStdString(car.id().to_string()));
    // Opening another asset empties the panel until its own rows arrive.
    EXPECT_EQ(window().get_asset_valuations()->count(), 0);
    runner().ui().run_all();
    EXPECT_EQ(window().get_asset_valuations()->count(), 0);
    settle();
    ASSERT_EQ(window().get_asset_valuations()->count(), 1);
    EXPECT_EQ(window().get_asset_valuations()->row<ValuationData>(0).value_text,
              QString::fromStdString(format::format_money(200, "EUR", 0)));
    EXPECT_EQ(page().editor_item_name().toStdString(), "Voiture");
}

TEST_F(NetWorthControllerTest, AMovementIsReversedOnceForADoubleConfirmation) {
    const auto fund = stored_asset("Fonds", domain::AssetKind::FinancialAsset, 100000);
    auto deposit = fund_movement(fund, "2024-02-01", 5000, "Versement");
    ASSERT_TRUE(deposit);
    load();
    window().open_financial_asset(QString::fromStdString(fund.id().to_string()));
    settle();
    ASSERT_EQ(window().get_financial_asset_movements()->count(), 1);
    EXPECT_TRUE(window().get_financial_asset_movements()->row<MovementData>(0).reversible);
    const QString movement = QString::fromStdString(deposit->id().to_string());
    window().record_financial_asset_operation(movement);
    window().record_financial_asset_operation(movement);
    settle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(count("financial_asset_movements"), "2");
    ASSERT_EQ(window().get_financial_asset_movements()->count(), 2);
    EXPECT_FALSE(window().get_financial_asset_movements()->row<MovementData>(0).reversible);
    EXPECT_EQ(window().get_financial_asset_movements()->row<MovementData>(0).kind_label.toStdString(), "Annulation");
    // A press landing after the result repeats nothing and keeps the success.
    window().record_financial_asset_operation(movement);
    EXPECT_TRUE(runner().jobs().empty());
    EXPECT_EQ(status(), "");
    // The panel opened anew: a reversal asked again is refused by the data file.
    window().open_financial_asset(QString::fromStdString(fund.id().to_string()));
    settle();
    window().record_financial_asset_operation(movement);
    settle();
    EXPECT_EQ(status(), "Ce mouvement a déjà été annulé.");
    EXPECT_EQ(count("financial_asset_movements"), "2");
}

// The editor knows before the delete question whether the data file would keep the item:
// a fund with a movement cannot be deleted, a fund without one and a house can.
TEST_F(NetWorthControllerTest, TheDeleteQuestionKnowsAFundWithMovementsStays) {
    const auto house = stored_asset("Maison", domain::AssetKind::RealEstate, 100);
    const auto empty_fund = stored_asset("Livret fonds", domain::AssetKind::FinancialAsset, 100);
    const auto fund = stored_asset("Fonds", domain::AssetKind::FinancialAsset, 100000);
    ASSERT_TRUE(fund_movement(fund, "2024-02-01", 5000, "Versement"));
    load();
    const std::vector<std::pair<const domain::Asset*, bool>> opened{
        {&fund, true}, {&house, false}, {&fund, true}, {&empty_fund, false}};
    for (const auto& [asset, blocked] : opened) {
        SCOPED_TRACE(asset->name());
        window().open_financial_asset(QString::fromStdString(asset->id().to_string()));
        settle();
        EXPECT_EQ(page().editor_item_blocked(), blocked);
    }
    window().open_net_worth_editor();
    EXPECT_FALSE(page().editor_item_blocked()) << "a new item's editor";
    // What the flag foretells: the data file refuses the fund's deletion.
    window().delete_asset(QString::fromStdString(fund.id().to_string()));
    settle();
    EXPECT_EQ(count("assets WHERE name = 'Fonds'"), "1");
}

TEST_F(NetWorthMortgageTest, AnotherAssetsMovementIsNeverReversedAndAHistoryOpensWithoutTheOldBadge) {
    const auto fund = stored_asset("Fonds", domain::AssetKind::FinancialAsset, 100000);
    const auto house = stored_asset("Maison", domain::AssetKind::RealEstate, 100000);
    auto deposit = application::financial_asset_service::record_movement(
        database(), {.household_id = *domain::EntityId::parse(household_),
                     .asset_id = fund.id(),
                     .account_id = *domain::EntityId::parse(checking_id),
                     .effective_date = day("2024-02-01"),
                     .amount = domain::Money{eur_code(), 5000},
                     .label = "Versement",
                     .operation_key = domain::EntityId::generate(),
                     .correction_of = std::nullopt});
    ASSERT_TRUE(deposit);
    load();
    window().open_financial_asset(QString::fromStdString(fund.id().to_string()));
    settle();
    // The confirmation outlived the fund's panel: the house is open now.
    window().open_financial_asset(QString::fromStdString(house.id().to_string()));
    settle();
    window().record_financial_asset_operation(QString::fromStdString(deposit->id().to_string()));
    EXPECT_TRUE(runner().jobs().empty());
    settle();
    EXPECT_EQ(count("financial_asset_movements"), "1");

    page().set_history_partial(true);
    window().open_asset_history(QString::fromStdString(house.id().to_string()));
    EXPECT_FALSE(page().history_partial());
}

}  // namespace
}  // namespace quillmoor::app
