// The net-worth editor's forms of a new item: an opening on empty forms, a refusal under the
// field it names that goes once that field reads, and the refusal going with its editor.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "controllers/net_worth_controller/loan_editor.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "net_worth_controller_support.hpp"
#include "quillmoor/application/financial_asset_service.hpp"
#include "quillmoor/application/liability_service.hpp"

namespace quillmoor::app {
namespace {

// A refusal of the asset form or of a new debt's names the field it stands under and goes
// as soon as that field reads, not at the next press; a field still wrong, or an edit of
// another, leaves it.
TEST_F(NetWorthControllerTest, AnAssetOrDebtRefusalNamesItsFieldAndGoesOnceMended) {
    load();
    using Field = texts::EditorField;
    MainWindow& w = window();
    const auto asset = [&w] {
        w.create_asset(w.get_asset_form_name(), 0, w.get_asset_form_currency(), w.get_asset_form_acquisition_date(),
                       w.get_asset_form_acquisition_cost(), w.get_asset_form_valuation_date(),
                       w.get_asset_form_current_value());
    };
    const auto debt = [&w] {
        const auto loan = texts::loan_editor_view(w);
        w.create_liability(QStringLiteral("Prêt"), 1, w.get_liability_form_currency(), loan.principal(),
                           loan.start_date(), 0, {}, {}, {}, {}, {}, {}, {}, -1, false);
    };
    using Set = void (MainWindow::*)(const QString&);
    struct Case {
        const char* name;
        int mode;
        Set set;
        const char* wrong;
        const char* still_wrong;
        Set other;
        const char* mended;
        Field field;
    };
    const Case cases[] = {
        {"asset currency", 1, &MainWindow::set_asset_form_currency, "EURO", "EU", &MainWindow::set_asset_form_name,
         "chf", Field::currency},
        {"acquisition date", 1, &MainWindow::set_asset_form_acquisition_date, "31/02/2024", "30/02/2024",
         &MainWindow::set_asset_form_acquisition_cost, "", Field::acquisition_date},
        {"acquisition cost", 1, &MainWindow::set_asset_form_acquisition_cost, "-5", "12,345",
         &MainWindow::set_asset_form_name, "12,34", Field::acquisition_cost},
        {"initial value", 1, &MainWindow::set_asset_form_current_value, "-1", "x", &MainWindow::set_asset_form_name,
         "1000", Field::initial_value},
        {"debt currency", 3, &MainWindow::set_liability_form_currency, "EURO", "E", &MainWindow::set_loan_form_text_b,
         "USD", Field::currency},
        {"debt start", 3, &MainWindow::set_loan_form_date_b, "31/02/2024", "x", &MainWindow::set_loan_form_text_b, "",
         Field::start_date},
        {"debt amount", 3, &MainWindow::set_loan_preview_amount_text, "0", "-5", &MainWindow::set_loan_form_text_b,
         "500", Field::principal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w.open_net_worth_editor();
        w.set_net_worth_editor_mode(c.mode);
        w.set_liability_form_kind_index(1);
        w.set_asset_form_currency(QStringLiteral("EUR"));
        w.set_asset_form_valuation_date(QStringLiteral("01/02/2024"));
        w.set_asset_form_current_value(QStringLiteral("10"));
        w.set_liability_form_currency(QStringLiteral("EUR"));
        texts::loan_editor_view(w).set_principal(QString());
        texts::loan_editor_view(w).set_start_date(QString());
        (w.*c.set)(QString::fromUtf8(c.wrong));
        c.mode == 1 ? asset() : debt();
        const std::string refusal = status();
        ASSERT_NE(refusal, "");
        EXPECT_EQ(w.get_net_worth_refused_field(), static_cast<int>(c.field));
        (w.*c.set)(QString::fromUtf8(c.still_wrong));
        (w.*c.other)(QStringLiteral("Autre"));
        EXPECT_EQ(status(), refusal);
        (w.*c.set)(QString::fromUtf8(c.mended));
        EXPECT_EQ(status(), "");
        EXPECT_EQ(w.get_net_worth_refused_field(), 0);
        w.set_net_worth_editor_mode(0);
    }
}

TEST_F(NetWorthControllerTest, ClosingTheEditorTakesItsRefusalAway) {
    load();
    // The asset form, an asset's panel, the debt form.
    for (const int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        window().set_net_worth_editor_mode(mode);
        create("EURO", "", "", "", "");
        ASSERT_EQ(status(), texts::invalid_currency_text);
        window().set_net_worth_editor_mode(0);
        EXPECT_EQ(status(), "");
    }
}

// An editor closed with what the user typed, then opened again for a new item, shows the forms
// as the window first shows them: new typing is not appended to the old text, and neither the
// kind nor the currency of the discarded item stays (a car loan in USD, then "+ Liability").
TEST_F(NetWorthControllerTest, AnEditorOpenedAnewStartsFromAnEmptyForm) {
    load();
    window().open_net_worth_editor();
    window().set_net_worth_editor_mode(1);
    window().set_asset_form_name(QStringLiteral("Test"));
    window().set_asset_form_kind_index(1);
    window().set_asset_form_currency(QStringLiteral("CHF"));
    window().set_asset_form_acquisition_date(QStringLiteral("01/12/2026"));
    window().set_asset_form_acquisition_cost(QStringLiteral("100,00"));
    window().set_asset_form_valuation_date(QStringLiteral("02/12/2026"));
    window().set_asset_form_current_value(QStringLiteral("90,00"));
    window().set_liability_form_kind_index(1);
    window().set_liability_form_currency(QStringLiteral("USD"));
    page().toggle_asset_owner(QString::fromStdString(ann_));
    page().toggle_liability_owner(QString::fromStdString(ann_));
    window().set_net_worth_editor_mode(0);

    window().open_net_worth_editor();
    window().set_net_worth_editor_mode(3);
    const std::vector<std::pair<std::string, std::string>> fields{
        {"name", window().get_asset_form_name().toStdString()},
        {"kind", std::to_string(window().get_asset_form_kind_index())},
        {"currency", window().get_asset_form_currency().toStdString()},
        {"acquired", window().get_asset_form_acquisition_date().toStdString()},
        {"cost", window().get_asset_form_acquisition_cost().toStdString()},
        {"valued", window().get_asset_form_valuation_date().toStdString()},
        {"value", window().get_asset_form_current_value().toStdString()},
        {"liability kind", std::to_string(window().get_liability_form_kind_index())},
        {"liability currency", window().get_liability_form_currency().toStdString()},
    };
    const std::vector<std::pair<std::string, std::string>> empty{
        {"name", ""},
        {"kind", "0"},
        {"currency", "EUR"},
        {"acquired", ""},
        {"cost", ""},
        {"valued", ""},
        {"value", ""},
        {"liability kind", "0"},
        {"liability currency", "EUR"},
    };
    EXPECT_EQ(fields, empty);
    EXPECT_FALSE(window().get_asset_owner_choices()->row<OwnerChoiceData>(0).selected);
    EXPECT_FALSE(window().get_liability_owner_choices()->row<OwnerChoiceData>(0).selected);
}

// A new loan opens dated from today: its interest runs from today and its first installment
// is the fifth of the next month, also from a month's end, across a year's end, and today
// itself where no next month exists. The dates are written as the regional format has them.
TEST_F(NetWorthControllerTest, ANewLoanOpensWithItsFirstInstallmentAndInterestDated) {
    load();
    struct Case {
        const char* today;
        std::uint8_t locale;
        const char* first_installment;
        const char* interest_from;
    };
    // clang-format off
    const Case cases[] = {
        {"2024-06-15", 0, "05/07/2024", "15/06/2024"},
        // A month's end: the next month is February, short of a 31st, in a leap year or not.
        {"2024-01-31", 0, "05/02/2024", "31/01/2024"},
        {"2023-01-31", 0, "05/02/2023", "31/01/2023"},
        {"2024-03-31", 0, "05/04/2024", "31/03/2024"},
        {"2024-12-15", 0, "05/01/2025", "15/12/2024"},
        // The calendar's last day has no next month.
        {"9999-12-31", 0, "31/12/9999", "31/12/9999"},
        {"2024-01-31", 1, "02/05/2024", "01/31/2024"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today);
        format::set_current_locale(c.locale);
        today_ = day(c.today);
        // What a mortgage loaded before left in the forms goes too.
        loan().set_first_installment_date(QStringLiteral("05/09/2030"));
        loan().set_interest_start_date(QStringLiteral("01/09/2030"));
        window().open_net_worth_editor();
        EXPECT_EQ(loan().first_installment_date().toStdString(), c.first_installment);
        EXPECT_EQ(loan().interest_start_date().toStdString(), c.interest_from);
        EXPECT_EQ(loan().start_date().toStdString(), c.interest_from);
    }
    format::set_current_locale(0);

    // With its amount and rate typed, the new loan's terms read, interest counted from today.
    today_ = day("2024-01-31");
    window().open_net_worth_editor();
    window().set_liability_form_currency(QStringLiteral("EUR"));
    loan().set_principal(QStringLiteral("150000"));
    window().set_loan_form_rate_text(QStringLiteral("3"));
    window().set_detailed_loan_first_period_kind(1);
    const auto terms = texts::read_detailed_loan_form(texts::loan_form_fields(window()));
    ASSERT_TRUE(terms) << terms.error().debug();
    EXPECT_EQ(terms->first_payment_date, day("2024-02-05"));
    EXPECT_EQ(std::get<domain::Actual365FirstPeriod>(terms->first_period).interest_start_date, day("2024-01-31"));
}

}  // namespace
}  // namespace quillmoor::app
