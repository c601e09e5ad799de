// The net-worth editor's assets: a creation checked in order and written once, valuations,
// archiving and deleting, a result landing after the editor moved on, and the value history.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "net_worth_controller_support.hpp"
#include "quillmoor/application/financial_asset_service.hpp"
#include "quillmoor/application/liability_service.hpp"

namespace quillmoor::app {
namespace {

TEST_F(NetWorthControllerTest, AssetCreationChecksInOrderAndWritesOnce) {
    load();
    struct Case {
        const char* currency;
        const char* acquired;
        const char* cost;
        const char* valued;
        const char* value;
        std::string_view message;
        texts::EditorField field;
    };
    using enum texts::EditorField;
    // An amount's refusal names its field and gives an amount it reads, in the regional format.
    const std::string_view cost = "Saisissez un coût d’acquisition positif ou nul, par exemple 1\u00A0234,56.";
    const std::string_view value = "Saisissez une valeur initiale positive ou nulle, par exemple 1\u00A0234,56.";
    const std::string_view unreadable =
        "Ce n’est pas un montant valide : écrivez-le par exemple ainsi : 1\u00A0234,56.";
    const std::string_view grouping =
        "Les chiffres ne sont pas groupés comme dans ce format régional : écrivez par exemple 1\u00A0234,56.";
    const std::string_view no_such_day = "Ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026.";
    const std::vector<Case> cases = {
        {"EURO", "31/02/2024", "x", "", "", texts::invalid_currency_text, currency},
        {" eur ", "31/02/2024", "x", "", "", no_such_day, acquisition_date},
        {" eur ", "2024/02/01", "x", "", "", "Saisissez une date d’acquisition valide, par exemple 31/12/2026.",
         acquisition_date},
        {"EUR", "2024-01-05", "-5", "", "", cost, acquisition_cost},
        {"EUR", "", "12,345", "", "", grouping, acquisition_cost},
        {"EUR", "", "12,3,4", "", "", unreadable, acquisition_cost},
        {"EUR", "", "", "", "100", "Saisissez une date de valorisation valide, par exemple 31/12/2026.",
         valuation_date},
        {"EUR", "", "", "01/02/2024", "", value, initial_value},
        {"EUR", "", "", "01/02/2024", "-1", value, initial_value},
        {"EUR", "", "", "01/02/2024", "mille", unreadable, initial_value},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.currency} + "|" + c.acquired + "|" + c.cost + "|" + c.valued + "|" + c.value);
        window().set_net_worth_status_text(QString());
        create(c.currency, c.acquired, c.cost, c.valued, c.value);
        EXPECT_EQ(status(), c.message);
        EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(c.field));
        EXPECT_TRUE(runner().jobs().empty());
    }
    // Without an owner it is refused under the owners, in the words of every form of a new
    // item, before anything is written; the form keeps its values, and ticking an owner takes
    // the refusal away.
    window().set_net_worth_editor_mode(1);
    window().set_asset_form_name(QStringLiteral("Maison"));
    create("eur", "", "", "01/02/2024", "0");
    EXPECT_EQ(status(), texts::liability_owner_text);
    EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(owners));
    EXPECT_TRUE(runner().jobs().empty());
    EXPECT_EQ(window().get_asset_form_name().toStdString(), "Maison");
    window().set_asset_form_current_value(QStringLiteral("12"));
    EXPECT_EQ(status(), texts::liability_owner_text) << "another field's edit leaves it";

    page().toggle_asset_owner(QString::fromStdString(ann_));
    EXPECT_EQ(status(), "");
    EXPECT_TRUE(window().get_asset_owner_choices()->row<OwnerChoiceData>(0).selected);
    window().set_net_worth_editor_mode(1);
    create("eur", "", "", "01/02/2024", "0", 4);
    create("eur", "", "", "01/02/2024", "0", 4);  // a double press
    settle();
    EXPECT_EQ(count("assets"), "1");
    EXPECT_EQ(column("SELECT kind || ' ' || currency AS v FROM assets")[0], "financial_asset EUR");
    EXPECT_EQ(window().get_net_worth_editor_mode(), 0);
    EXPECT_EQ(window().get_asset_form_name().toStdString(), "");
    EXPECT_FALSE(window().get_asset_owner_choices()->row<OwnerChoiceData>(0).selected);
    EXPECT_EQ(asset_names(), std::vector<std::string>{"Maison"});
}

// A name the asset cannot take is refused under the name, before anything is written, and
// the refusal goes once the name reads.
TEST_F(NetWorthControllerTest, AnAssetsNameIsRefusedUnderItAndTheRefusalGoesOnceItReads) {
    load();
    page().toggle_asset_owner(QString::fromStdString(ann_));
    window().set_net_worth_editor_mode(1);
    for (const QString& name : {QString(), QStringLiteral("   "), QString(101, QLatin1Char('a'))}) {
        SCOPED_TRACE(name.toStdString());
        window().set_net_worth_status_text(QString());
        window().set_asset_form_name(name);
        window().create_asset(name, 0, QStringLiteral("EUR"), QString(), QString(), QStringLiteral("01/02/2024"),
                              QStringLiteral("1000"));
        EXPECT_EQ(status(), texts::asset_name_text);
        EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(texts::EditorField::name));
        EXPECT_TRUE(runner().jobs().empty());
    }
    window().set_asset_form_name(QStringLiteral("Maison"));
    EXPECT_EQ(status(), "");
    EXPECT_EQ(count("assets"), "0");
}

// A refusal of a stored asset's new valuation stands under the date or the value it names and
// goes once that field reads; the field still wrong, or an edit of the other, leaves it.
TEST_F(NetWorthControllerTest, AValuationRefusalNamesItsFieldAndGoesOnceMended) {
    const auto fund = stored_asset("Fonds", domain::AssetKind::FinancialAsset, 100000);
    load();
    const QString id = QString::fromStdString(fund.id().to_string());
    MainWindow& w = window();
    w.open_financial_asset(id);
    settle();
    ASSERT_EQ(w.get_net_worth_editor_mode(), 2);
    using Set = void (MainWindow::*)(const QString&);
    struct Case {
        const char* name;
        Set set;
        const char* wrong;
        const char* still_wrong;
        Set other;
        const char* other_text;
        const char* mended;
        texts::EditorField field;
    };
    const Case cases[] = {
        {"date", &MainWindow::set_asset_valuation_date, "32/03/2024", "x", &MainWindow::set_asset_valuation_amount, "6",
         "01/03/2024", texts::EditorField::valuation_date},
        {"value", &MainWindow::set_asset_valuation_amount, "-5", "5,001", &MainWindow::set_asset_valuation_date,
         "02/03/2024", "5", texts::EditorField::initial_value},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w.set_asset_valuation_date(QStringLiteral("01/03/2024"));
        w.set_asset_valuation_amount(QStringLiteral("5"));
        (w.*c.set)(QString::fromUtf8(c.wrong));
        w.add_asset_valuation(id, w.get_asset_valuation_date(), w.get_asset_valuation_amount());
        const std::string refusal = status();
        ASSERT_NE(refusal, "");
        EXPECT_TRUE(runner().jobs().empty());
        EXPECT_EQ(w.get_net_worth_refused_field(), static_cast<int>(c.field));
        (w.*c.set)(QString::fromUtf8(c.still_wrong));
        (w.*c.other)(QString::fromUtf8(c.other_text));
        EXPECT_EQ(status(), refusal);
        (w.*c.set)(QString::fromUtf8(c.mended));
        EXPECT_EQ(status(), "");
        EXPECT_EQ(w.get_net_worth_refused_field(), 0);
    }
}

// A valuation the service refused stays while the asset's panel is open, through the reload of
// the page, until a valuation goes through: the refusal it answered goes with it.
TEST_F(NetWorthControllerTest, AValuationRefusedByTheServiceGoesOnceAValuationIsRecorded) {
    const auto fund = stored_asset("Fonds", domain::AssetKind::FinancialAsset, 100000);
    ASSERT_TRUE(fund_movement(fund, "2024-03-01", -80000, "Retrait"));
    load();
    const QString id = QString::fromStdString(fund.id().to_string());
    window().open_financial_asset(id);
    settle();
    // A value before the withdrawal smaller than what it took.
    window().add_asset_valuation(id, QStringLiteral("01/02/2024"), QStringLiteral("100"));
    settle();
    ASSERT_EQ(status(), texts::overdrawn_text);
    load();
    EXPECT_EQ(status(), texts::overdrawn_text);
    window().set_asset_valuation_date(QStringLiteral("01/04/2024"));
    window().add_asset_valuation(id, QStringLiteral("01/04/2024"), QStringLiteral("50"));
    settle();
    EXPECT_EQ(count("asset_valuations"), "2");
    EXPECT_EQ(window().get_net_worth_editor_mode(), 2);
    EXPECT_EQ(status(), "");
}

// A house valued once a day: a second valuation on a day that has one is refused under the
// date, naming that day's valuation and asking for another date, in the window's language; it
// stays while the date is that day (the value edited, the page reloaded) and goes with another.
TEST_F(NetWorthControllerTest, ASecondValuationOfADayIsRefusedUnderItsDate) {
    const auto house = stored_asset("Maison", domain::AssetKind::RealEstate, 100);
    load();
    const QString id = QString::fromStdString(house.id().to_string());
    MainWindow& w = window();
    w.open_financial_asset(id);
    settle();
    w.set_asset_valuation_date(QStringLiteral("01/01/2024"));
    w.set_asset_valuation_amount(QStringLiteral("250"));
    w.add_asset_valuation(id, w.get_asset_valuation_date(), w.get_asset_valuation_amount());
    settle();
    EXPECT_EQ(status(), "Cet actif a déjà une valorisation au 01/01/2024 : choisissez une autre date.");
    EXPECT_EQ(w.get_net_worth_refused_field(), static_cast<int>(texts::EditorField::valuation_date));
    EXPECT_EQ(count("asset_valuations"), "1");
    w.set_asset_valuation_amount(QStringLiteral("260"));
    w.set_asset_valuation_date(QStringLiteral("2024-01-01"));
    load();
    w.set_language_index(1);
    EXPECT_EQ(status(), "This asset already has a valuation on 01/01/2024: choose another date.");
    EXPECT_EQ(w.get_net_worth_refused_field(), static_cast<int>(texts::EditorField::valuation_date));
    w.set_asset_valuation_date(QStringLiteral("02/01/2024"));
    EXPECT_EQ(status(), "");
    w.add_asset_valuation(id, w.get_asset_valuation_date(), w.get_asset_valuation_amount());
    settle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(count("asset_valuations"), "2");
}

TEST_F(NetWorthControllerTest, ACreationFinishingAfterTheEditorMovedOnLeavesItOpen) {
    const auto house = stored_asset("Maison", domain::AssetKind::RealEstate, 100);
    load();
    page().toggle_asset_owner(QString::fromStdString(ann_));
    window().set_net_worth_editor_mode(1);
    create("EUR", "", "", "", "");
    window().open_financial_asset(QString::fromStdString(house.id().to_string()));
    settle();
    EXPECT_EQ(count("assets"), "2");
    EXPECT_EQ(window().get_net_worth_editor_mode(), 2);
    EXPECT_EQ(page().editor_item_name().toStdString(), "Maison");
}

TEST_F(NetWorthControllerTest, ValuationsAreCheckedThenRecordedAndTheDetailFollows) {
    const auto fund = stored_asset("Fonds", domain::AssetKind::FinancialAsset, 100000);
    load();
    const QString id = QString::fromStdString(fund.id().to_string());
    struct Case {
        QString id;
        const char* date;
        const char* value;
        std::string_view message;
        texts::EditorField field;
    };
    using enum texts::EditorField;
    const std::string_view above_zero =
        "Saisissez une valeur de valorisation supérieure à zéro, par exemple 1\u00A0234,56.";
    const std::vector<Case> cases = {
        {QStringLiteral("nothing"), "01/03/2024", "5", texts::asset_valuation_input_text, valuation_date},
        {id, "32/03/2024", "5", "Ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026.",
         valuation_date},
        {QStringLiteral("b0000000-0000-4000-8000-000000000009"), "01/03/2024", "5", texts::asset_not_found_text, none},
        {id, "01/03/2024", "-5", above_zero, initial_value},
        // An asset observed worth nothing is refused under the value, with what it takes.
        {id, "01/03/2024", "0", above_zero, initial_value},
        {id, "01/03/2024", "0,00", above_zero, initial_value},
        {id, "01/03/2024", "5,001",
         "Les chiffres ne sont pas groupés comme dans ce format régional : écrivez par exemple 1\u00A0234,56.",
         initial_value},
        {id, "01/03/2024", "cinq", "Ce n’est pas un montant valide : écrivez-le par exemple ainsi : 1\u00A0234,56.",
         initial_value},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.date} + " " + c.value);
        window().set_net_worth_status_text(QString());
        window().add_asset_valuation(c.id, QString::fromUtf8(c.date), QString::fromUtf8(c.value));
        EXPECT_EQ(status(), c.message);
        EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(c.field));
        EXPECT_TRUE(runner().jobs().empty());
    }
    window().open_financial_asset(id);
    settle();
    EXPECT_EQ(window().get_asset_valuation_date().toStdString(), "15/06/2024");
    EXPECT_EQ(window().get_asset_valuations()->count(), 1);
    window().set_asset_valuation_date(QStringLiteral("2024-03-01"));
    window().set_asset_valuation_amount(QStringLiteral("0,01"));
    window().add_asset_valuation(id, window().get_asset_valuation_date(), window().get_asset_valuation_amount());
    window().add_asset_valuation(id, window().get_asset_valuation_date(), window().get_asset_valuation_amount());
    settle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(count("asset_valuations"), "2");
    EXPECT_EQ(window().get_asset_valuation_amount().toStdString(), "");
    // The reload rebuilt the detail without touching the typed date.
    EXPECT_EQ(window().get_asset_valuations()->count(), 2);
    EXPECT_EQ(window().get_asset_valuation_date().toStdString(), "2024-03-01");
    EXPECT_EQ(window().get_financial_asset_tracked_value_text(),
              QString::fromStdString(format::format_money(1, "EUR", 0)));
}

TEST_F(NetWorthControllerTest, ArchivingAndDeletingCloseTheEditorOnTheirItem) {
    const auto house = stored_asset("Maison", domain::AssetKind::RealEstate, 100);
    const auto car = stored_asset("Voiture", domain::AssetKind::Vehicle, 200);
    load();
    const QString house_id = QString::fromStdString(house.id().to_string());
    window().open_financial_asset(house_id);
    settle();
    window().archive_asset(house_id);
    window().archive_asset(house_id);
    settle();
    EXPECT_EQ(window().get_net_worth_editor_mode(), 0);
    EXPECT_EQ(page().editor_asset_id().toStdString(), "");
    EXPECT_EQ(column("SELECT CAST(archived AS TEXT) AS v FROM assets WHERE name = 'Maison'")[0], "1");

    // Deleting the house while the car is open leaves the car's editor open.
    window().open_financial_asset(QString::fromStdString(car.id().to_string()));
    settle();
    window().delete_asset(house_id);
    settle();
    EXPECT_EQ(count("assets"), "1");
    EXPECT_EQ(window().get_net_worth_editor_mode(), 2);
    EXPECT_EQ(asset_names(), std::vector<std::string>{"Voiture"});

    // clang-format off
    run_sql("INSERT INTO liabilities (id, household_id, name, kind, currency, archived, linked_asset_id) VALUES "
            "('c0000000-0000-4000-8000-000000000001', '" + household_ + "', "
            "'Prêt', 'car_loan', 'EUR', 0, '" + car.id().to_string() + "')");
    // clang-format on
    run_sql("INSERT INTO liability_owners VALUES ('c0000000-0000-4000-8000-000000000001', '" + ann_ + "', 0)");
    window().delete_asset(QString::fromStdString(car.id().to_string()));
    settle();
    EXPECT_EQ(status(), texts::asset_in_use_text);
    EXPECT_EQ(count("assets"), "1");
}

// The question before an asset's deletion learns, as the asset opens, the liability linked to
// it, so that it says the deletion is impossible before it is answered; another asset, and a
// new one, name none.
TEST_F(NetWorthControllerTest, AnAssetALiabilityIsLinkedToNamesItForItsQuestion) {
    const auto house = stored_asset("Maison", domain::AssetKind::RealEstate, 100);
    const auto car = stored_asset("Voiture", domain::AssetKind::Vehicle, 200);
    // clang-format off
    run_sql("INSERT INTO liabilities (id, household_id, name, kind, currency, archived, linked_asset_id) VALUES "
            "('c0000000-0000-4000-8000-000000000001', '" + household_ + "', "
            "'Prêt auto', 'car_loan', 'EUR', 0, '" + car.id().to_string() + "')");
    // clang-format on
    run_sql("INSERT INTO liability_owners VALUES ('c0000000-0000-4000-8000-000000000001', '" + ann_ + "', 0)");
    load();
    window().open_financial_asset(QString::fromStdString(car.id().to_string()));
    settle();
    EXPECT_EQ(page().editor_asset_linked_by().toStdString(), "Prêt auto");
    window().open_financial_asset(QString::fromStdString(house.id().to_string()));
    settle();
    EXPECT_EQ(page().editor_asset_linked_by().toStdString(), "");
    window().open_financial_asset(QString::fromStdString(car.id().to_string()));
    settle();
    window().open_net_worth_editor();
    EXPECT_EQ(page().editor_asset_linked_by().toStdString(), "");
}

TEST_F(NetWorthControllerTest, AnAssetDeletedElsewhereClosesItsEditorAtTheNextLoad) {
    const auto house = stored_asset("Maison", domain::AssetKind::RealEstate, 100);
    load();
    window().open_financial_asset(QString::fromStdString(house.id().to_string()));
    settle();
    ASSERT_TRUE(application::asset_service::delete_asset(database(), house.id()));
    load();
    EXPECT_EQ(window().get_net_worth_editor_mode(), 0);
    EXPECT_EQ(page().editor_asset_id().toStdString(), "");
    EXPECT_TRUE(runner().jobs().empty());
}

TEST_F(NetWorthControllerTest, OnlyTheNewestValueHistoryFillsAnOpenView) {
    const auto house = stored_asset("Maison", domain::AssetKind::RealEstate, 100000);
    const auto car = stored_asset("Voiture", domain::AssetKind::Vehicle, 5000);
    load();
    window().open_asset_history(QString::fromStdString(house.id().to_string()));
    window().open_asset_history(QString::fromStdString(car.id().to_string()));
    EXPECT_EQ(window().get_asset_history_asset_name().toStdString(), "Voiture");
    runner().jobs().run_last();
    runner().ui().run_all();
    EXPECT_EQ(window().get_asset_history_last_value(), QString::fromStdString(format::format_money(5000, "EUR", 0)));
    settle();
    EXPECT_EQ(window().get_asset_history_last_value(), QString::fromStdString(format::format_money(5000, "EUR", 0)));
    EXPECT_FALSE(page().history_busy());
    // Closed before its result: nothing is filled.
    window().open_asset_history(QString::fromStdString(house.id().to_string()));
    window().set_asset_history_open(false);
    settle();
    EXPECT_EQ(window().get_asset_history_last_value(), QString::fromStdString(format::format_money(5000, "EUR", 0)));
}

// The value history is the net worth page's own dialog: showing another page closes it, so
// coming back to the page shows the page, not the dialog left behind.
TEST_F(NetWorthControllerTest, AnotherPageShownClosesTheValueHistory) {
    const auto house = stored_asset("Maison", domain::AssetKind::RealEstate, 100000);
    window().set_current_page(MainWindow::Page::net_worth);
    load();
    window().open_asset_history(QString::fromStdString(house.id().to_string()));
    settle();
    ASSERT_TRUE(window().get_asset_history_open());
    for (const auto other : {MainWindow::Page::accounts, MainWindow::Page::dashboard, MainWindow::Page::settings}) {
        window().open_asset_history(QString::fromStdString(house.id().to_string()));
        settle();
        window().set_current_page(other);
        EXPECT_FALSE(window().get_asset_history_open()) << static_cast<int>(other);
        window().set_current_page(MainWindow::Page::net_worth);
        EXPECT_FALSE(window().get_asset_history_open()) << static_cast<int>(other);
    }
}

}  // namespace
}  // namespace quillmoor::app
