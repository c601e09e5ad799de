// A valuation of a stored item, an asset's value or a debt's outstanding amount, refused by the
// valuations' one table: a second one on a day that has one stands under the date in each panel,
// naming that day, in the window's language; it stays while the date is that day and goes with
// another. Every kind of valuation the program lists has its panel here.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "controllers/net_worth_controller/valuation_refusals.hpp"
#include "net_worth_loan_support.hpp"

namespace quillmoor::app {
namespace {

// How the test types in one kind's panel: its date and amount fields and its press.
struct Panel {
    std::function<QString()> item;
    void (MainWindow::*set_date)(const QString&);
    void (MainWindow::*set_amount)(const QString&);
    std::function<void(MainWindow&, const QString&)> press;
    // The day's refusal in French, English, Spanish, Portuguese and German.
    std::array<std::string, 5> words;
};

TEST_F(NetWorthControllerTest, ASecondValuationOfADayIsRefusedUnderItsDateInEveryPanel) {
    const QString car = QStringLiteral("c0000000-0000-4000-8000-000000000001");
    std::map<const texts::ValuationKind*, Panel> panels{
        {&texts::asset_valuation,
         {[this] {
              const auto house = stored_asset("Maison", domain::AssetKind::RealEstate, 100);
              load();
              const QString id = QString::fromStdString(house.id().to_string());
              window().open_financial_asset(id);
              settle();
              return id;
          },
          &MainWindow::set_asset_valuation_date,
          &MainWindow::set_asset_valuation_amount,
          [](MainWindow& w, const QString& id) {
              w.add_asset_valuation(id, w.get_asset_valuation_date(), w.get_asset_valuation_amount());
          },
          {"Cet actif a déjà une valorisation au 01/01/2024 : choisissez une autre date.",
           "This asset already has a valuation on 01/01/2024: choose another date.",
           "Este activo ya tiene una valoración el 01/01/2024: elija otra fecha.",
           "Este ativo já tem uma avaliação em 01/01/2024: escolha outra data.",
           "Dieses Vermögen hat am 01/01/2024 bereits eine Bewertung: Wählen Sie ein anderes Datum."}}},
        {&texts::liability_valuation,
         {[this, car] {
              run_sql("INSERT INTO liabilities (id, household_id, name, kind, currency, archived) VALUES ('" +
                      car.toStdString() + "', '" + household_ + "', 'Prêt auto', 'car_loan', 'EUR', 0)");
              run_sql("INSERT INTO liability_owners VALUES ('" + car.toStdString() + "', '" + ann_ + "', 0)");
              run_sql(
                  "INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, "
                  "currency) VALUES ('d0000000-0000-4000-8000-000000000001', '" +
                  car.toStdString() + "', '2024-01-01', 1200000, 'EUR')");
              load();
              page().set_editor_liability_id(car);
              window().set_net_worth_editor_mode(4);
              return car;
          },
          &MainWindow::set_outstanding_principal_date,
          &MainWindow::set_outstanding_principal_amount,
          [](MainWindow& w, const QString& id) {
              w.add_liability_valuation(id, w.get_outstanding_principal_date(), w.get_outstanding_principal_amount());
          },
          {"Cette dette a déjà un capital restant dû au 01/01/2024 : choisissez une autre date.",
           "This debt already has an outstanding amount on 01/01/2024: choose another date.",
           "Esta deuda ya tiene un capital pendiente el 01/01/2024: elija otra fecha.",
           "Esta dívida já tem um capital em dívida em 01/01/2024: escolha outra data.",
           "Diese Schuld hat am 01/01/2024 bereits eine Restschuld: Wählen Sie ein anderes Datum."}}},
    };
    for (const texts::ValuationKind* const kind : texts::valuation_kinds) {
        SCOPED_TRACE(std::string{kind->input_text});
        const auto found = panels.find(kind);
        ASSERT_NE(found, panels.end()) << "a kind of valuation without its panel here";
        const Panel& panel = found->second;
        MainWindow& w = window();
        const QString id = panel.item();
        const std::string before = count(kind == &texts::asset_valuation ? "asset_valuations" : "liability_valuations");
        (w.*panel.set_date)(QStringLiteral("01/01/2024"));
        (w.*panel.set_amount)(QStringLiteral("250"));
        panel.press(w, id);
        settle();
        for (std::size_t language = 0; language < panel.words.size(); ++language) {
            w.set_language_index(static_cast<int>(language));
            EXPECT_EQ(status(), panel.words[language]) << "language " << language;
            EXPECT_EQ(w.get_net_worth_refused_field(), static_cast<int>(texts::EditorField::valuation_date));
        }
        w.set_language_index(0);
        EXPECT_EQ(count(kind == &texts::asset_valuation ? "asset_valuations" : "liability_valuations"), before);
        // The amount mended, the same day written otherwise: the day is still the one refused.
        (w.*panel.set_amount)(QStringLiteral("260"));
        (w.*panel.set_date)(QStringLiteral("2024-01-01"));
        EXPECT_EQ(status(), panel.words[0]);
        // Another day mends it, and the press goes through.
        (w.*panel.set_date)(QStringLiteral("02/01/2024"));
        EXPECT_EQ(status(), "");
        panel.press(w, id);
        settle();
        EXPECT_EQ(status(), "");
        EXPECT_NE(count(kind == &texts::asset_valuation ? "asset_valuations" : "liability_valuations"), before);
    }
}

// A stored loan's simple terms owing a new amount are a valuation of the debt that must follow
// its latest one: on that very day they are refused as the debt's panel refuses a second
// valuation of the day, in the same words, until another day is typed; on a day before it, the
// refusal names the latest day. Nothing is written until a later day is pressed.
TEST_F(NetWorthMortgageTest, ASimpleLoansNewOutstandingAmountIsRefusedAsEveryValuationOfItsDay) {
    using Field = texts::EditorField;
    const QString id = simple_mortgage();
    load();
    struct Case {
        const char* name;
        const char* outstanding;
        const char* date;
        // The refusal in French, English, Spanish, Portuguese and German.
        std::array<std::string, 5> words;
        // Whether typing another day withdraws it (else the next press judges it).
        bool mended_by_another_day;
        const char* later_day;
    };
    const std::vector<Case> cases{
        {"the day of the latest valuation",
         "110000",
         "01/01/2024",
         {"Cette dette a déjà un capital restant dû au 01/01/2024 : choisissez une autre date.",
          "This debt already has an outstanding amount on 01/01/2024: choose another date.",
          "Esta deuda ya tiene un capital pendiente el 01/01/2024: elija otra fecha.",
          "Esta dívida já tem um capital em dívida em 01/01/2024: escolha outra data.",
          "Diese Schuld hat am 01/01/2024 bereits eine Restschuld: Wählen Sie ein anderes Datum."},
         true,
         "02/01/2024"},
        // The case above saved a valuation on 2 January.
        {"a day before the latest valuation",
         "100000",
         "01/01/2024",
         {"Cette dette a déjà un capital restant dû au 02/01/2024 : choisissez une date postérieure.",
          "This debt already has an outstanding amount on 02/01/2024: choose a later date.",
          "Esta deuda ya tiene un capital pendiente el 02/01/2024: elija una fecha posterior.",
          "Esta dívida já tem um capital em dívida em 02/01/2024: escolha uma data posterior.",
          "Diese Schuld hat am 02/01/2024 bereits eine Restschuld: Wählen Sie ein späteres Datum."},
         false,
         "03/01/2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_liability(id);
        settle();
        const std::string before = count("liability_valuations");
        loan().set_outstanding(QString::fromUtf8(c.outstanding));
        loan().set_valuation_date(QString::fromUtf8(c.date));
        window().save_simple_mortgage();
        settle();
        for (const int language : {4, 0, 1, 2, 3}) {
            window().set_language_index(language);
            EXPECT_EQ(status(), c.words[static_cast<std::size_t>(language)]) << "language " << language;
            EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(Field::valuation_date));
        }
        window().set_language_index(0);
        EXPECT_EQ(count("liability_valuations"), before);
        // Another field typed, or the same day written otherwise, leaves it.
        loan().set_lender(QStringLiteral("Banque B"));
        loan().set_valuation_date(QStringLiteral("2024-01-01"));
        EXPECT_EQ(status(), c.words[0]);
        loan().set_valuation_date(QString::fromUtf8(c.later_day));
        EXPECT_EQ(status(), c.mended_by_another_day ? "" : c.words[0]);
        window().save_simple_mortgage();
        settle();
        EXPECT_EQ(status(), "");
        EXPECT_NE(count("liability_valuations"), before);
    }
}

// After a valuation is saved, each panel keeps the date the user typed and empties the amount,
// so the next one is typed from that day: the asset's value and a debt's outstanding amount
// alike, in any language.
TEST_F(NetWorthControllerTest, EveryValuationPanelKeepsTheTypedDateAfterItsSave) {
    const QString car = QStringLiteral("c0000000-0000-4000-8000-000000000001");
    struct Case {
        const char* name;
        int language;
        std::function<QString()> open;
        void (MainWindow::*set_date)(const QString&);
        void (MainWindow::*set_amount)(const QString&);
        QString (MainWindow::*date)() const;
        QString (MainWindow::*amount)() const;
        std::function<void(MainWindow&, const QString&)> press;
        const char* table;
    };
    const std::vector<Case> cases{
        {"an asset's value, French", 0,
         [this] {
             const auto house = stored_asset("Maison", domain::AssetKind::RealEstate, 100);
             load();
             const QString id = QString::fromStdString(house.id().to_string());
             window().open_financial_asset(id);
             settle();
             return id;
         },
         &MainWindow::set_asset_valuation_date, &MainWindow::set_asset_valuation_amount,
         &MainWindow::get_asset_valuation_date, &MainWindow::get_asset_valuation_amount,
         [](MainWindow& w, const QString& id) {
             w.add_asset_valuation(id, w.get_asset_valuation_date(), w.get_asset_valuation_amount());
         },
         "asset_valuations"},
        {"a debt's outstanding amount, German", 4,
         [this, car] {
             run_sql("INSERT INTO liabilities (id, household_id, name, kind, currency, archived) VALUES ('" +
                     car.toStdString() + "', '" + household_ + "', 'Prêt auto', 'car_loan', 'EUR', 0)");
             run_sql("INSERT INTO liability_owners VALUES ('" + car.toStdString() + "', '" + ann_ + "', 0)");
             load();
             window().open_net_worth_editor();
             page().set_editor_liability_id(car);
             window().set_net_worth_editor_mode(4);
             settle();
             return car;
         },
         &MainWindow::set_outstanding_principal_date, &MainWindow::set_outstanding_principal_amount,
         &MainWindow::get_outstanding_principal_date, &MainWindow::get_outstanding_principal_amount,
         [](MainWindow& w, const QString& id) {
             w.add_liability_valuation(id, w.get_outstanding_principal_date(), w.get_outstanding_principal_amount());
         },
         "liability_valuations"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindow& w = window();
        w.set_language_index(c.language);
        const QString id = c.open();
        const std::string before = count(c.table);
        (w.*c.set_date)(QStringLiteral("05/03/2024"));
        (w.*c.set_amount)(QStringLiteral("250"));
        c.press(w, id);
        settle();
        EXPECT_EQ(status(), "");
        EXPECT_NE(count(c.table), before);
        EXPECT_EQ((w.*c.date)().toStdString(), "05/03/2024");
        EXPECT_EQ((w.*c.amount)().toStdString(), "");
    }
}

}  // namespace
}  // namespace quillmoor::app
