// The net-worth editor's debts other than a mortgage: a creation checked in order and written
// once with its owners and linked asset, an outstanding amount recorded, archiving and deleting.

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

// Presses the window's callbacks as the forms would, then reads back the status line, the refused
// field, the models and the tables. A refusal shows in the status as soon as the callback returns,
// while accepted work waits as a job, so stored rows are compared only after settle(). Rows a test
// needs beforehand are written first and load() follows, since the page works from what it loaded.
// Two of the tests also repeat an accepted press before settling, to prove that one result comes
// of it.
TEST_F(NetWorthControllerTest, ADebtIsCheckedInOrderThenCreatedOnceWithItsOwnersAndLinkedAsset) {
    stored_asset("Ancienne", domain::AssetKind::Vehicle, 100);
    const auto car = stored_asset("Voiture", domain::AssetKind::Vehicle, 200);
    // Archived before load(), so that the form's position 1 is Voiture: the linked_asset_id
    // compared at the end of the test must be the car's, not that of the asset stored ahead of it.
    run_sql("UPDATE assets SET archived = 1 WHERE name = 'Ancienne'");
    load();
    // The defaults are the car loan kind and the first linked asset. The name keeps a space at
    // both ends on purpose: the stored row must read "Prêt auto" without them.
    const auto create = [&](const char* currency, const char* amount, const char* start, int kind = 1, int linked = 1) {
        window().create_liability(QStringLiteral(" Prêt auto "), kind, QString::fromUtf8(currency),
                                  QString::fromUtf8(amount), QString::fromUtf8(start), linked, {}, {}, {}, {}, {}, {},
                                  {}, -1, false);
    };
    struct Case {
        const char* currency;
        const char* amount;
        const char* start;
        std::string_view message;
    };
    // The first rows carry several faults at once, and the message tells which check comes first:
    // currency, then start date, then amount. "eur" in lower case passes, and so does an empty
    // start date, which is how the last three rows reach the amount. A day that does not exist and
    // a text that is no date get different messages.
    const std::vector<Case> cases = {
        {"EURO", "x", "x", texts::invalid_currency_text},
        {"eur", "x", "31/02/2024", "Ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026."},
        {"eur", "x", "début", "Saisissez une date de début valide, par exemple 31/12/2026."},
        {"eur", "0", "", "Saisissez un montant initial supérieur à zéro, par exemple 1\u00A0234,56."},
        {"eur", "-5", "", "Saisissez un montant initial supérieur à zéro, par exemple 1\u00A0234,56."},
        {"eur", "1.234,56", "",
         "Les chiffres ne sont pas groupés comme dans ce format régional : écrivez par exemple "
         "1\u00A0234,56."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.currency} + "|" + c.amount + "|" + c.start);
        create(c.currency, c.amount, c.start);
        EXPECT_EQ(status(), c.message);
        EXPECT_TRUE(runner().jobs().empty());
    }
    // A linked asset the form no longer lists is refused under the linked asset.
    create("eur", "12000", "", 1, 9);
    // Position 9 is past the end of the list. The amount is valid and no owner has been ticked so
    // far, so the linked asset is answered for before the owners are.
    EXPECT_EQ(status(), texts::create_liability_failed_text);
    EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(texts::EditorField::linked_asset));
    EXPECT_TRUE(runner().jobs().empty());
    // No owner ticked: refused under the owners in the mortgage's words, before anything is
    // written; an edit of another field leaves the refusal, ticking an owner takes it away.
    window().set_net_worth_editor_mode(3);
    window().set_liability_form_kind_index(1);
    // An empty amount is let through, unlike "0" above, so the missing owner is the first thing
    // left to refuse.
    create("eur", "", "");
    EXPECT_EQ(status(), texts::liability_owner_text);
    EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(texts::EditorField::owners));
    EXPECT_TRUE(runner().jobs().empty());
    window().set_liability_form_currency(QStringLiteral("USD"));
    EXPECT_EQ(status(), texts::liability_owner_text);
    window().set_liability_form_currency(QStringLiteral("EUR"));
    page().toggle_liability_owner(QString::fromStdString(ann_));
    EXPECT_EQ(status(), "");
    EXPECT_EQ(count("liabilities"), "0");

    window().set_net_worth_editor_mode(3);
    create("eur", "12000", "01/02/2024");
    create("eur", "12000", "01/02/2024");  // a double press
    settle();
    // In SQL, joining with || gives NULL as soon as one part is NULL, so this single text also
    // proves that no column was left out. 12000 is stored as 1200000 minor units, and 01/02/2024
    // is read day first, as 2024-02-01.
    EXPECT_EQ(column("SELECT name || ' ' || kind || ' ' || currency || ' ' || original_amount_minor || ' ' || "
                     "start_date || ' ' || linked_asset_id AS v FROM liabilities")[0],
              "Prêt auto car_loan EUR 1200000 2024-02-01 " + car.id().to_string());
    EXPECT_EQ(count("liability_owners"), "1");
    EXPECT_EQ(window().get_net_worth_editor_mode(), 0);
    // One row after two presses: the second, made while the first job was still waiting, added
    // nothing.
    EXPECT_EQ(window().get_net_worth_liabilities()->count(), 1);
    // The mortgage kind is created from the detailed loan form, in the liability editor only.
    create("eur", "12000", "01/02/2024", 0);
    // The successful creation has put the editor back to mode 0, so this press comes from outside
    // the debt form and must queue nothing.
    EXPECT_TRUE(runner().jobs().empty());
}

TEST_F(NetWorthControllerTest, AnOutstandingUpdateRefusalGoesOnceItsFieldReads) {
    // clang-format off
    run_sql("INSERT INTO liabilities (id, household_id, name, kind, currency, archived) VALUES "
            "('c0000000-0000-4000-8000-000000000001', '" + household_ + "', 'Prêt', 'car_loan', 'EUR', 0)");
    // clang-format on
    run_sql("INSERT INTO liability_owners VALUES ('c0000000-0000-4000-8000-000000000001', '" + ann_ + "', 0)");
    load();
    const QString id = QStringLiteral("c0000000-0000-4000-8000-000000000001");
    page().set_editor_liability_id(id);
    window().set_net_worth_editor_mode(4);
    using Field = texts::EditorField;
    // Each row is one refused press followed by two rounds of typing: the first leaves the refused
    // field wrong while changing the other one, the second makes it readable.
    struct Case {
        const char* date;
        const char* amount;
        Field field;
        const char* still_wrong_date;
        const char* still_wrong_amount;
        const char* date_typed;
        const char* amount_typed;
    };
    // In the first row 31/02/2024 is refused, 30/02/2024 is still no day and the new amount 6 does
    // not help; 01/03/2024 clears the message. In the second, "-5" becomes "x", wrong for another
    // reason, and only "5" clears it.
    const Case cases[] = {
        {"31/02/2024", "5", Field::valuation_date, "30/02/2024", "6", "01/03/2024", "6"},
        {"01/03/2024", "-5", Field::outstanding, "02/03/2024", "x", "02/03/2024", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        window().set_outstanding_principal_date(QString::fromUtf8(c.date));
        window().set_outstanding_principal_amount(QString::fromUtf8(c.amount));
        window().add_liability_valuation(id, window().get_outstanding_principal_date(),
                                         window().get_outstanding_principal_amount());
        // Kept as a copy, because the first message must stay word for word even when the field is
        // now wrong in a different way.
        const std::string refusal = status();
        ASSERT_NE(refusal, "");
        EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(c.field));
        window().set_outstanding_principal_date(QString::fromUtf8(c.still_wrong_date));
        window().set_outstanding_principal_amount(QString::fromUtf8(c.still_wrong_amount));
        EXPECT_EQ(status(), refusal);
        window().set_outstanding_principal_date(QString::fromUtf8(c.date_typed));
        window().set_outstanding_principal_amount(QString::fromUtf8(c.amount_typed));
        EXPECT_EQ(status(), "");
    }
    EXPECT_EQ(count("liability_valuations"), "0");
}

TEST_F(NetWorthControllerTest, LiabilitiesAreValuedAndDeleted) {
    // clang-format off
    run_sql("INSERT INTO liabilities (id, household_id, name, kind, currency, archived) VALUES "
            "('c0000000-0000-4000-8000-000000000001', '" + household_ + "', 'Prêt', 'car_loan', 'EUR', 0)");
    // clang-format on
    run_sql("INSERT INTO liability_owners VALUES ('c0000000-0000-4000-8000-000000000001', '" + ann_ + "', 0)");
    load();
    const QString id = QStringLiteral("c0000000-0000-4000-8000-000000000001");
    struct Case {
        QString id;
        const char* date;
        const char* amount;
        std::string_view message;
    };
    // "nothing" is not an identifier at all, while the one ending in 2 is well formed but belongs
    // to no debt, hence two messages. An empty amount is refused here, though a creation accepts
    // it.
    const std::vector<Case> cases = {
        {id, "", "5", "Saisissez une date de valorisation valide, par exemple 31/12/2026."},
        {QStringLiteral("nothing"), "01/03/2024", "5", texts::liability_valuation_input_text},
        {QStringLiteral("c0000000-0000-4000-8000-000000000002"), "01/03/2024", "5", texts::liability_not_found_text},
        {id, "01/03/2024", "-5", "Saisissez un capital restant dû positif ou nul, par exemple 1\u00A0234,56."},
        {id, "01/03/2024", "", "Saisissez un capital restant dû positif ou nul, par exemple 1\u00A0234,56."},
        {id, "01/03/2024", "5 000,5,0",
         "Ce n’est pas un montant valide : écrivez-le par exemple ainsi : 1\u00A0234,56."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.date} + " " + c.amount);
        window().add_liability_valuation(c.id, QString::fromUtf8(c.date), QString::fromUtf8(c.amount));
        EXPECT_EQ(status(), c.message);
    }
    // Paid off, from the editor open on the debt.
    page().set_editor_liability_id(id);
    window().set_net_worth_editor_mode(4);
    // Typed into the form as well as passed below, so that the empty field checked after settling
    // shows the success cleared it.
    window().set_outstanding_principal_amount(QStringLiteral("0"));
    // Zero is the lowest amount accepted: a debt fully repaid is still a valuation to record.
    window().add_liability_valuation(id, QStringLiteral("01/03/2024"), QStringLiteral("0"));
    window().add_liability_valuation(id, QStringLiteral("01/03/2024"), QStringLiteral("0"));
    settle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(count("liability_valuations"), "1");
    EXPECT_EQ(window().get_outstanding_principal_amount().toStdString(), "");

    // Both spaces of the expected text, before the euro sign and before the bracket, become
    // non-breaking ones, as the history is written with them.
    EXPECT_EQ(loan().valuation_history(),
              QStringLiteral("0,00 € (01/03/2024)").replace(QLatin1Char(' '), QChar(0x00A0)));
    window().delete_liability(id);
    // Busy from the press itself, before any job has run; the second deletion falls in that
    // interval and must leave no error in the status.
    EXPECT_TRUE(page().liability_busy());
    window().delete_liability(id);
    settle();
    EXPECT_FALSE(page().liability_busy());
    // The debt has an owner and a valuation by now, and neither keeps it from being deleted.
    EXPECT_EQ(count("liabilities"), "0");
    EXPECT_EQ(window().get_net_worth_editor_mode(), 0);
    EXPECT_EQ(status(), "");
}

}  // namespace
}  // namespace quillmoor::app
