// The net-worth screen of the real program, from a new data file: the first user, then
// assets created, valued, archived and deleted on the management tab, as a person does it
// on the offscreen window (window_script.hpp), read back from the report, the screenshots
// and the data file.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include "app_state.hpp"
#include "controllers/net_worth_controller/loan_editor_view.hpp"
#include "controllers/recurring_controller/recurring_view.hpp"
#include "e2e/end_to_end_support.hpp"
#include "e2e/form_openers.hpp"
#include "format.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "theme_colors.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using controllers::net_worth_controller::LoanEditorView;
using controllers::recurring_controller::RecurringView;
using testing::near_colour;

QColor light_colour(ThemeRow ThemeTable::*role) { return QColor::fromRgb(pick(theme_table.*role, 0)); }

// The management tab of the net-worth page, shown from the side bar.
std::string management_steps() {
    return step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
           step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"});
}

// The oldest payment labelled `label` the scheduled payments list shows, posted as listed.
std::string post_first_listed(const std::string& label) {
    const std::string post = "payments_list/*@cells[1]=" + label + "/post_action";
    return step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
           step({"wait_item", post}) + step({"click", post}) +
           step({"wait", RecurringView::post_dialog_open_property, "true"}) +
           step({"wait", "post_dialog_busy", "false"}) + step({"click", "post_dialog/confirm_button"}) +
           step({"wait", RecurringView::post_dialog_open_property, "false"}) +
           step({"wait", "recurring_busy", "false"});
}

class NetWorthScreenTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        // What the program makes of a new file: a household and its categories, nobody yet.
        data_file_ = make_known_data_file();
        name_shots("net-worth-");
    }
};

TEST_F(NetWorthScreenTest, AssetsAreCreatedValuedArchivedAndDeleted) {
    const std::string script =
        first_user_steps() + step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
        step({"wait_item", "net_worth_page/overview_empty"}) + step({"shot", shot("overview-empty")}) +
        // A house with its first valuation.
        step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
        step({"click", "net_worth_page/add_asset"}) + step({"wait", "net_worth_editor_mode", "1"}) +
        step({"type", "net_worth_editor/asset_name_field", "Maison"}) +
        step({"type", "net_worth_editor/asset_valuation_date_field", "01/01/2024"}) +
        step({"type", "net_worth_editor/asset_value_field", "250000"}) +
        step({"click", "net_worth_editor/asset_owner_0"}) + step({"shot", shot("editor-new")}) +
        step({"geometry", "net_worth_editor"}) + step({"click", "net_worth_editor/editor_action"}) +
        step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_assets", "1"}) +
        step({"wait", "net_worth_busy", "false"}) + step({"shot", shot("management")}) +
        // A second valuation from its row.
        step({"click", "net_worth_management/asset_row_0"}) + step({"wait", "net_worth_editor_mode", "2"}) +
        step({"wait", "asset_valuations", "1"}) +
        step({"type", "net_worth_editor/valuation_date_field", "01/06/2024"}) +
        step({"type", "net_worth_editor/valuation_value_field", "260000"}) +
        step({"click", "net_worth_editor/editor_action"}) + step({"wait", "asset_valuations", "2"}) +
        step({"shot", shot("editor-valuations")}) +
        // Archived: the editor closes and the row says so.
        step({"click", "net_worth_editor/archive_item"}) + step({"wait", "net_worth_editor_mode", "0"}) +
        step({"wait", "net_worth_busy", "false"}) +
        step({"report_item", "net_worth_management/asset_row_0", "cells[0]"}) +
        // Deleted through the confirmation.
        step({"click", "net_worth_management/asset_row_0"}) + step({"wait", "net_worth_editor_mode", "2"}) +
        step({"click", "net_worth_editor/delete_item"}) + step({"wait", "net_worth_delete_kind", "1"}) +
        step({"wait_item", "net_worth_delete_dialog"}) + step({"shot", shot("delete")}) +
        step({"click", "net_worth_delete_dialog/confirm_button"}) + step({"wait", "net_worth_assets", "0"}) +
        step({"wait", "net_worth_editor_mode", "0"}) + step({"click", "net_worth_page/overview_tab"}) +
        step({"wait", "net_worth_tab_index", "0"}) + step({"shot", shot("overview")});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "net_worth_management/asset_row_0.cells[0]"), "Maison (archivé)");
    EXPECT_TRUE(stored("SELECT name FROM assets").empty());
    EXPECT_TRUE(stored("SELECT id FROM asset_valuations").empty());

    const QImage editor = picture(shot("editor-new"));
    const QRect panel = geometry_of(lines, "net_worth_editor");
    EXPECT_PIXEL(editor, QPoint(panel.x() + 8, panel.y() + panel.height() / 2), light_colour(&ThemeTable::surface));
    EXPECT_PIXEL(editor, QPoint(panel.x() - 8, panel.y() + panel.height() / 2), light_colour(&ThemeTable::background));
}

// A fund fed from the Transactions screen, its movement reversed through the confirmation,
// then the overview with data: figures, the chart card and the list cards.
// In French at display scale 1.5 on a 1280 × 720 screen, eighteen assets: "Maison" archived by
// the keyboard from its editor, the keyboard back on the row's "Modifier" at the table's end,
// then Shift+Tab up the rows, the page following them back up: every control the keyboard
// reaches is shown clear of the titles the table holds at the page's top (the script judges
// every step), and the overview tab, shown then, opens at its top, not where the management
// tab was scrolled.
TEST_F(NetWorthScreenTest, AnAssetArchivedByTheKeyboardStaysClearOfTheHeldTitles) {
    use_screen(1280, 720);
    const auto new_asset = [](const std::string& name) {
        return step({"click", "net_worth_page/add_asset"}) + step({"wait", "net_worth_editor_mode", "1"}) +
               step({"type", "net_worth_editor/asset_name_field", name}) +
               step({"type", "net_worth_editor/asset_valuation_date_field", "01/01/2024"}) +
               step({"type", "net_worth_editor/asset_value_field", "25000"}) +
               step({"click", "net_worth_editor/asset_owner_0"}) + step({"click", "net_worth_editor/editor_action"}) +
               step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_busy", "false"});
    };
    std::string assets;
    for (const char* name : {"Atelier", "Bateau", "Box", "Cave", "Chalet", "Garage", "Grange", "Loft", "Maison", "Moto",
                             "Orgue", "Piano", "Remise", "Serre", "Studio", "Terrain", "Vélo", "Voilier"}) {
        assets += new_asset(name);
    }
    // Up the rows from the last one, the page following the keyboard back up under the titles.
    std::string up_the_rows;
    for (int press = 0; press < 40; ++press) up_the_rows += step({"key", "Backtab"});
    const std::string house = "net_worth_management/*@cells[0]=Maison/edit_action";
    const std::string archived = "net_worth_management/*@cells[0]=Maison (archivé)/edit_action";
    const std::string script =
        step({"resize", "1280", "720"}) + first_user_steps() + management_steps() + assets + step({"tab_to", house}) +
        step({"key", "Return"}) + step({"wait", "net_worth_editor_mode", "2"}) +
        step({"wait", "net_worth_busy", "false"}) + step({"tab_to", "net_worth_editor/archive_item"}) +
        step({"key", "Return"}) + step({"wait", "net_worth_editor_mode", "0"}) +
        step({"wait", "net_worth_busy", "false"}) + step({"keyboard_on", "archived", archived}) +
        step({"shot", shot("archived-by-keyboard")}) + step({"report_item", "net_worth_body", "contentY"}) +
        up_the_rows + step({"report_item", "net_worth_body", "contentY"}) +
        step({"tab_to", "net_worth_page/overview_tab"}) + step({"key", "Return"}) +
        step({"wait", "net_worth_tab_index", "0"}) + step({"report_item", "net_worth_body", "contentY"});
    const auto lines = run_script(script, scale_environment("1.5"));

    EXPECT_EQ(faults_of(lines, {"astray", "unringed", "unseen"}), "");
    EXPECT_EQ(stored("SELECT name FROM assets WHERE archived = 1"), std::vector<std::string>{"Maison"});
    const std::string archived_at = reported(lines, "net_worth_body.contentY", 0);
    ASSERT_FALSE(archived_at.empty());
    EXPECT_GT(std::stod(archived_at), 0.0) << "the management tab stands scrolled down its assets";
    EXPECT_LT(std::stod(reported(lines, "net_worth_body.contentY", 1)), std::stod(archived_at)) << "back up the rows";
    EXPECT_EQ(reported(lines, "net_worth_body.contentY", 2), "0");
}

TEST_F(NetWorthScreenTest, AFundsMovementIsReversedAndTheOverviewShowsTheFigures) {
    const auto new_asset = [](const std::string& name, const std::string& kind, const std::string& value) {
        return step({"click", "net_worth_page/add_asset"}) + step({"wait", "net_worth_editor_mode", "1"}) +
               step({"type", "net_worth_editor/asset_name_field", name}) +
               step({"choose", "net_worth_editor/asset_kind_choice", kind}) +
               step({"type", "net_worth_editor/asset_valuation_date_field", "01/01/2024"}) +
               step({"type", "net_worth_editor/asset_value_field", value}) +
               step({"click", "net_worth_editor/asset_owner_0"}) + step({"click", "net_worth_editor/editor_action"}) +
               step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_busy", "false"});
    };
    const std::string script =
        first_user_steps() + first_account_steps() +
        // A fund awaiting its first deposit (valued at zero) and a house.
        step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
        step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
        new_asset("Fonds", "Actif financier", "0") + step({"wait", "net_worth_assets", "1"}) +
        new_asset("Maison", "Immobilier", "250000") + step({"wait", "net_worth_assets", "2"}) +
        // 100,00 moved into the fund from the Transactions screen.
        step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
        step({"click", "new_transfer_button"}) + step({"wait", "editor_mode", "2"}) +
        step({"choose", "editor_panel/transfer_kind_field", "Vers un actif financier"}) +
        step({"choose", "editor_panel/asset_field", "Fonds"}) +
        step({"type", "editor_panel/transfer_date_field/line_edit", "02/01/2024"}) +
        step({"type", "editor_panel/transfer_amount_field", "100,00"}) +
        step({"type", "editor_panel/transfer_label_field", "Versement fonds"}) +
        step({"click", "editor_panel/save_transfer_button"}) + step({"wait", "editor_mode", "0"}) +
        // The fund's movement, reversed after its confirmation.
        step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
        step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
        step({"click", "net_worth_management/asset_row_0"}) + step({"wait", "net_worth_editor_mode", "2"}) +
        step({"wait", "financial_asset_movements", "1"}) + step({"shot", shot("fund")}) +
        step({"click", "net_worth_editor/reverse_movement_0"}) +
        step({"wait_item", "net_worth_page/reverse_confirmation"}) + step({"shot", shot("reverse")}) +
        step({"click", "net_worth_page/reverse_confirmation/confirm_button"}) +
        step({"wait", "financial_asset_movements", "2"}) + step({"wait", "net_worth_busy", "false"}) +
        step({"report", "financial_asset_tracked_value_text"}) + step({"click", "net_worth_editor/close_editor"}) +
        step({"wait", "net_worth_editor_mode", "0"}) + step({"click", "net_worth_page/overview_tab"}) +
        step({"wait", "net_worth_tab_index", "0"}) + step({"wait_item", "net_worth_page/chart_card_EUR"}) +
        step({"geometry", "net_worth_page/chart_card_EUR"}) + step({"shot", shot("overview-data")});
    const auto lines = run_script(script);

    EXPECT_EQ(stored("SELECT group_concat(m.amount_minor || ' ' || (m.correction_of IS NOT NULL), ',') FROM "
                     "(SELECT * FROM financial_asset_movements ORDER BY correction_of IS NOT NULL) m"),
              std::vector<std::string>{"10000 0,-10000 1"});
    EXPECT_EQ(reported(lines, "financial_asset_tracked_value_text"), format::format_money(0, "EUR", 0));

    // The confirmation darkens the page under it; its card keeps the surface colour.
    const QImage reverse = picture(shot("reverse"));
    const QImage overview = picture(shot("overview-data"));
    EXPECT_PIXEL(reverse, QPoint(reverse.width() / 2, reverse.height() / 2 - 60), light_colour(&ThemeTable::surface));
    const QColor dimmed = reverse.pixelColor(reverse.width() - 4, reverse.height() - 4);
    const QColor plain = overview.pixelColor(overview.width() - 4, overview.height() - 4);
    EXPECT_LT(dimmed.lightness(), plain.lightness() - 40);
    // The overview: the chart card on the page's background, its twelve bars in the accent.
    const QRect chart = geometry_of(lines, "net_worth_page/chart_card_EUR");
    EXPECT_PIXEL(overview, QPoint(chart.x() + 6, chart.y() + 200), light_colour(&ThemeTable::surface));
    EXPECT_PIXEL(overview, QPoint(chart.x() - 6, chart.y() + 200), light_colour(&ThemeTable::background));
    int bars = 0;
    bool inside = false;
    for (int x = chart.x(); x < chart.right(); ++x) {
        const bool accent = near_colour(overview.pixelColor(x, chart.y() + 150), light_colour(&ThemeTable::accent));
        if (accent && !inside) ++bars;
        inside = accent;
    }
    EXPECT_EQ(bars, 12);
}

// A household entered through the screens: a house and a painting valued six months
// ago, a mortgage running for two months and then revised, a car loan typed with its
// initial amount three months ago, and the painting archived today. The page's figures
// and its twelve trend values add up as the household's months did.
TEST_F(NetWorthScreenTest, AHouseholdAddsUpInItsFiguresAndItsTrend) {
    const QDate today = QDate::currentDate();
    const QDate this_month(today.year(), today.month(), 1);
    const auto text = [](QDate date) { return date.toString(QStringLiteral("dd/MM/yyyy")).toStdString(); };
    const QDate valued = this_month.addMonths(-6);
    const QDate borrowed = this_month.addMonths(-3);
    const QDate mortgage_start = this_month.addMonths(-2);
    const QDate first_payment(this_month.addMonths(-1).year(), this_month.addMonths(-1).month(), 5);
    // The change of terms runs from the first installment on or after today after the
    // first one's month: the installments before it stay as they were.
    int behind = 1;
    while (first_payment.addMonths(behind) < today) ++behind;

    const auto new_asset = [&](const std::string& name, const std::string& kind, const std::string& value) {
        return step({"click", "net_worth_page/add_asset"}) + step({"wait", "net_worth_editor_mode", "1"}) +
               step({"type", "net_worth_editor/asset_name_field", name}) +
               step({"choose", "net_worth_editor/asset_kind_choice", kind}) +
               step({"type", "net_worth_editor/asset_valuation_date_field", text(valued)}) +
               step({"type", "net_worth_editor/asset_value_field", value}) +
               step({"click", "net_worth_editor/asset_owner_0"}) + step({"click", "net_worth_editor/editor_action"}) +
               step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_busy", "false"});
    };
    const std::string stored_form = "net_worth_editor/mortgage_loan_parameters/";
    const std::string script =
        first_user_steps() + first_account_steps() + step({"click", "nav_net_worth"}) +
        step({"wait", "net_worth_busy", "false"}) + step({"click", "net_worth_page/management_tab"}) +
        step({"wait", "net_worth_tab_index", "1"}) + new_asset("Maison", "Immobilier", "300000") +
        step({"wait", "net_worth_assets", "1"}) + new_asset("Tableau", "Bien précieux", "5000") +
        step({"wait", "net_worth_assets", "2"}) +
        // The mortgage: 200 000,00 over 20 years at 3,5 %, paid on the 5th.
        new_mortgage_steps({.name = "Prêt maison",
                            .principal = "200000",
                            .start_date = text(mortgage_start),
                            .months = "240",
                            .rate = "3,5",
                            .first_installment = text(first_payment),
                            .payment_day = "5"}) +
        // Revised: the rate alone changes, from the next installment.
        step({"click", "net_worth_management/liability_row_0"}) + step({"wait", "net_worth_editor_mode", "4"}) +
        step({"wait", LoanEditorView::terms_loaded_property, "true"}) + step({"wait", "mortgage_form_busy", "false"}) +
        step({"wait_item", stored_form + "rate_row/field"}) + step({"report", "loan_form_duration_text"}) +
        step({"type", stored_form + "rate_row/field", "3,2"}) + step({"wait", "loan_projection_valid", "true"}) +
        step({"wait", "mortgage_form_busy", "false"}) + step({"report", "loan_projection_date_text"}) +
        step({"click", "net_worth_editor/editor_action"}) + step({"wait", "net_worth_editor_mode", "0"}) +
        step({"wait", "net_worth_busy", "false"}) + step({"report", "net_worth_status_text"}) +
        // The car loan: its initial amount and start typed, nothing valued.
        step({"click", "net_worth_page/add_liability"}) + step({"wait", "net_worth_editor_mode", "3"}) +
        step({"choose", "net_worth_editor/liability_kind_row/field", "Crédit auto"}) +
        step({"wait", "liability_form_kind_index", "1"}) +
        step({"type", "net_worth_editor/liability_name_row/field", "Voiture"}) +
        step({"type", "net_worth_editor/initial_amount_row/field", "12000"}) +
        step({"type", "net_worth_editor/initial_date_row/field/line_edit", text(borrowed)}) +
        // A new liability's editor starts with no owner: the mortgage's is not carried over.
        step({"wait_item", "net_worth_editor/liability_owner_0", "checked", "false"}) +
        step({"click", "net_worth_editor/liability_owner_0"}) +
        step({"wait_item", "net_worth_editor/liability_owner_0", "checked", "true"}) +
        step({"click", "net_worth_editor/editor_action"}) + step({"wait", "net_worth_editor_mode", "0"}) +
        step({"wait", "net_worth_liabilities", "2"}) + step({"wait", "net_worth_busy", "false"}) +
        // The painting, archived today.
        step({"click", "net_worth_management/asset_row_1"}) + step({"wait", "net_worth_editor_mode", "2"}) +
        step({"click", "net_worth_editor/archive_item"}) + step({"wait", "net_worth_editor_mode", "0"}) +
        step({"wait", "net_worth_busy", "false"}) + step({"click", "net_worth_page/overview_tab"}) +
        step({"wait", "net_worth_tab_index", "0"}) + step({"wait_item", "net_worth_page/chart_card_EUR"}) +
        step({"net_worth_figures"}) + step({"shot", shot("household")});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "net_worth_status_text"), "");
    // 240 installments, of which `behind` are before the change: the change covers the rest
    // and the loan still ends on its 240th installment.
    EXPECT_EQ(reported(lines, "loan_form_duration_text"), std::to_string(240 - behind));
    EXPECT_EQ(reported(lines, "loan_projection_date_text"), text(first_payment.addMonths(239)));
    EXPECT_EQ(stored("SELECT annual_rate_bps || ' ' || duration_months FROM mortgage_plan_revisions"),
              std::vector<std::string>{"320 " + std::to_string(240 - behind)});
    EXPECT_EQ(stored("SELECT end_date FROM recurring_rules"),
              std::vector<std::string>{first_payment.addMonths(239).toString(Qt::ISODate).toStdString()});
    EXPECT_EQ(stored("SELECT group_concat(name, ',') FROM assets WHERE archived = 1"),
              std::vector<std::string>{"Tableau"});

    std::vector<std::string> figures;
    for (const auto& line : lines) {
        if (!line.fields.empty() && line.fields[0] == "net_worth_figures") figures = line.fields;
    }
    ASSERT_EQ(figures.size(), 3U);
    const auto euros = [](std::int64_t minor) { return format::format_money(minor, "EUR", 0); };
    EXPECT_EQ(figures[1], "EUR;" + euros(0) + ";" + euros(30000000) + ";" + euros(21200000) + ";" + euros(8800000));
    // The month ends from eleven months back, then today: the house and the painting from
    // six months back, the car loan from three, the mortgage from two; the painting leaves
    // today's value only.
    std::vector<std::string> trend;
    for (int j = 0; j < 11; ++j) {
        const QDate month_end = this_month.addMonths(j - 10).addDays(-1);
        std::int64_t net = 0;
        if (month_end >= valued) net += 30500000;
        if (month_end >= borrowed) net -= 1200000;
        if (month_end >= mortgage_start) net -= 20000000;
        trend.push_back(euros(net));
    }
    trend.push_back(euros(8800000));
    std::string expected;
    for (const auto& value : trend) expected += (expected.empty() ? "" : ";") + value;
    EXPECT_EQ(figures[2], expected);
}

// A household in three currencies, made on the screens: the euro (the main currency) with
// an account, a house, a painting archived and a car loan; two Swiss accounts and a watch;
// a dollar account. The overview leads with the euro, then the others by code, and each
// currency's row counts its own items, as its figures add them up.
TEST_F(NetWorthScreenTest, AThreeCurrencyHouseholdLeadsWithTheMainCurrencyAndCountsPerCurrency) {
    const auto account = [](const std::string& name, const std::string& currency, int count) {
        return step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
               step({"type", "editor_panel/name_field", name}) +
               step({"choose", "editor_panel/currency_choice", currency}) +
               step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
               step({"type", "editor_panel/opening_field", "100"}) + step({"click", "editor_panel/save_button"}) +
               step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", std::to_string(count)});
    };
    const auto asset = [](const std::string& name, const std::string& currency, const std::string& value, int count) {
        return step({"click", "net_worth_page/add_asset"}) + step({"wait", "net_worth_editor_mode", "1"}) +
               step({"type", "net_worth_editor/asset_name_field", name}) +
               step({"type", "net_worth_editor/asset_currency_field", currency}) +
               step({"type", "net_worth_editor/asset_valuation_date_field", "01/01/2024"}) +
               step({"type", "net_worth_editor/asset_value_field", value}) +
               step({"click", "net_worth_editor/asset_owner_0"}) + step({"click", "net_worth_editor/editor_action"}) +
               step({"wait", "net_worth_editor_mode", "0"}) +
               step({"wait", "net_worth_assets", std::to_string(count)}) + step({"wait", "net_worth_busy", "false"});
    };
    const std::vector<std::string> codes = {"EUR", "CHF", "USD"};
    std::string reports;
    for (const auto& code : codes) {
        const std::string row = "net_worth_page/summary_" + code;
        reports += step({"geometry", row}) + step({"geometry", "net_worth_page/chart_card_" + code});
        for (const char* card : {"accounts_card", "assets_card", "liabilities_card"}) {
            reports += step({"report_item", row + "/" + card + "/caption", "text"});
        }
    }
    const std::string script =
        first_user_steps() + first_account_steps() + account("Zurich", "CHF", 2) + account("Genève", "CHF", 3) +
        account("Boston", "USD", 4) + step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
        step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
        asset("Maison", "EUR", "300000", 1) + asset("Montre", "CHF", "8000", 2) + asset("Tableau", "EUR", "5000", 3) +
        // The painting archived: out of the figures, out of the counts.
        forms::asset_archived("net_worth_management/asset_row_2") +
        // A car loan in euros, typed with its initial amount.
        step({"click", "net_worth_page/add_liability"}) + step({"wait", "net_worth_editor_mode", "3"}) +
        step({"choose", "net_worth_editor/liability_kind_row/field", "Crédit auto"}) +
        step({"wait", "liability_form_kind_index", "1"}) +
        step({"type", "net_worth_editor/liability_name_row/field", "Voiture"}) +
        step({"type", "net_worth_editor/initial_amount_row/field", "12000"}) +
        step({"click", "net_worth_editor/liability_owner_0"}) + step({"click", "net_worth_editor/editor_action"}) +
        step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_liabilities", "1"}) +
        step({"wait", "net_worth_busy", "false"}) + step({"click", "net_worth_page/overview_tab"}) +
        step({"wait", "net_worth_tab_index", "0"}) + step({"wait_item", "net_worth_page/chart_card_USD"}) +
        step({"net_worth_figures"}) + reports + step({"shot", shot("three-currencies")});
    const auto lines = run_script(script);

    std::vector<std::string> figures;
    for (const auto& line : lines) {
        if (!line.fields.empty() && line.fields[0] == "net_worth_figures") figures = line.fields;
    }
    // The rows, then the cards' trends: three each.
    ASSERT_EQ(figures.size(), 7U);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(figures[i + 1].substr(0, 4), codes[i] + ";") << figures[i + 1];
    }
    // The first account has no opening balance: the house less the car loan.
    const auto euros = [](std::int64_t minor) { return format::format_money(minor, "EUR", 0); };
    EXPECT_EQ(figures[1],
              "EUR;" + euros(0) + ";" + euros(30000000) + ";" + euros(1200000) + ";" + euros(30000000 - 1200000));
    // On the screen too: each row and each card below the one before.
    for (const char* kind : {"summary_", "chart_card_"}) {
        int previous = -1;
        for (const auto& code : codes) {
            const QRect place = geometry_of(lines, "net_worth_page/" + std::string{kind} + code);
            EXPECT_GT(place.y(), previous) << kind << code;
            previous = place.y();
        }
    }
    struct Counts {
        const char* code;
        const char* accounts;
        const char* assets;
        const char* liabilities;
    };
    const std::vector<Counts> counts = {{"EUR", "1 compte", "1 actif", "1 passif"},
                                        {"CHF", "2 comptes", "1 actif", "0 passifs"},
                                        {"USD", "1 compte", "0 actifs", "0 passifs"}};
    for (const auto& c : counts) {
        const std::string row = std::string{"net_worth_page/summary_"} + c.code + "/";
        EXPECT_EQ(reported(lines, row + "accounts_card/caption.text"), c.accounts) << c.code;
        EXPECT_EQ(reported(lines, row + "assets_card/caption.text"), c.assets) << c.code;
        EXPECT_EQ(reported(lines, row + "liabilities_card/caption.text"), c.liabilities) << c.code;
    }
}

// A mortgage recorded today that starts in two months, in a 1280 × 720 window: the overview
// counts it from its start, so today's liabilities leave it out, and says so under the
// liabilities figure with its principal, in view with it; the loans card lists it with its start
// and the principal it will owe, never "no mortgages", and the top liabilities card beside it as
// upcoming, never "no liabilities recorded", each card holding its line whole under a title on two
// lines. Each in German and Portuguese, every text whole.
TEST_F(NetWorthScreenTest, AMortgageStartingLaterStandsOnTheOverviewBesideItsFigure) {
    use_screen(1280, 720);
    const QDate today = QDate::currentDate();
    const QDate start = QDate(today.year(), today.month(), 15).addMonths(2);
    const auto text = [](QDate date) { return date.toString(QStringLiteral("dd/MM/yyyy")).toStdString(); };
    const std::string summary = "net_worth_overview/summary_EUR/";
    const std::string loan_row = "net_worth_overview/list_card_loans/list_row_0/";
    const std::string top_row = "net_worth_overview/list_card_top_liabilities/list_row_0/";
    // A name that takes two lines on its card, under a German title that takes two as well: the
    // card grows for its line rather than cut it.
    const std::string name = "Baufinanzierung Eigentumswohnung";
    std::string script = first_user_steps() + first_account_steps() + management_steps() +
                         new_mortgage_steps({.name = name,
                                             .principal = "1250000",
                                             .start_date = text(start),
                                             .months = "300",
                                             .rate = "3,5",
                                             .first_installment = text(start.addMonths(1)),
                                             .payment_day = "15"}) +
                         step({"resize", "1280", "720"}) + step({"click", "net_worth_page/overview_tab"}) +
                         step({"wait", "net_worth_tab_index", "0"}) + step({"wait", "net_worth_busy", "false"});
    const std::vector<std::string> languages{"de", "pt"};
    for (const std::string& language : languages) {
        const std::string at = language + " 1280x720 coming loan ";
        script +=
            step({"language", language}) + step({"own_texts", name, "Courant"}) +
            step({"show_top", "net_worth_overview/summary_EUR"}) +
            step({"in_view", at + "figures", summary + "liabilities_card"}) +
            step({"in_view", at + "note", summary + "liabilities_note"}) + step({"fit", at + "figures"}) +
            step({"report_item", summary + "liabilities_note", "text"}) +
            step({"report_item", summary + "liabilities_card", "caption"}) +
            step({"wheel_to", at + "loans", "net_worth_scroll", loan_row + "list_row_detail"}) +
            step({"in_view", at + "loan", loan_row + "list_row_detail"}) + step({"fit", at + "loans"}) +
            step({"report_item", loan_row + "list_row_title", "text"}) +
            step({"report_item", loan_row + "list_row_detail", "text"}) +
            step({"in_view", at + "top liability", top_row + "list_row_detail"}) +
            step({"report_item", top_row + "list_row_title", "text"}) +
            step({"report_item", top_row + "list_row_detail", "text"}) +
            step({"report_item", top_row + "list_row_amount", "text"}) +
            step({"wheel_to", at + "whole top liability", "net_worth_scroll", top_row.substr(0, top_row.size() - 1)}) +
            step({"wheel_to", at + "whole loan", "net_worth_scroll", loan_row.substr(0, loan_row.size() - 1)}) +
            step({"report_item", "net_worth_overview/list_card_top_liabilities", "lines_overflow"}) +
            step({"report_item", "net_worth_overview/list_card_loans", "lines_overflow"});
    }
    const std::string pictures = screenshot_folder("net_worth_coming_loan");
    const auto lines = run_script(script, {"QUILLMOOR_FIT_PICTURES=" + pictures});

    const std::string date = text(start);
    // language, the note before and after its principal, the liabilities' count, the loan's
    // title, the word after its principal, and the top liabilities card's detail
    const std::vector<std::vector<std::string>> expected{
        {"„" + name + "“ (", " €) zählt ab dem " + date + ": noch nicht in den Verbindlichkeiten und im Nettovermögen.",
         "0 Verbindlichkeiten", name + " · Geplant", " € offen\\nBeginn: " + date, "Geplant · Beginn " + date},
        {"«" + name + "» (", " €) conta a partir de " + date + ": ainda não está nos passivos nem no líquido.",
         "0 passivos", name + " · A iniciar", " € em dívida\\nInício: " + date, "A iniciar · início a " + date},
    };
    const auto digits_of = [](const std::string& text) {
        std::string digits;
        for (const char c : text) {
            if (c >= '0' && c <= '9') digits += c;
        }
        return digits;
    };
    for (std::size_t i = 0; i < languages.size(); ++i) {
        SCOPED_TRACE(languages[i]);
        const std::string note = reported(lines, summary + "liabilities_note.text", i);
        const std::size_t amount_end = note.find(expected[i][1]);
        ASSERT_TRUE(note.starts_with(expected[i][0]) && amount_end != std::string::npos) << note;
        EXPECT_EQ(digits_of(note.substr(expected[i][0].size(), amount_end - expected[i][0].size())), "125000000")
            << note;
        EXPECT_EQ(reported(lines, top_row + "list_row_title.text", i), name);
        // Each card holds its one line whole, with no scroll bar.
        EXPECT_EQ(reported(lines, "net_worth_overview/list_card_top_liabilities.lines_overflow", i), "false");
        EXPECT_EQ(reported(lines, "net_worth_overview/list_card_loans.lines_overflow", i), "false");
        EXPECT_EQ(reported(lines, top_row + "list_row_detail.text", i), expected[i][5]);
        EXPECT_EQ(digits_of(reported(lines, top_row + "list_row_amount.text", i)), "125000000");
        EXPECT_EQ(reported(lines, summary + "liabilities_card.caption", i), expected[i][2]);
        EXPECT_EQ(reported(lines, loan_row + "list_row_title.text", i), expected[i][3]);
        // The principal it will owe, in the regional format, then its word.
        const std::string detail = reported(lines, loan_row + "list_row_detail.text", i);
        const std::size_t word = detail.find(expected[i][4]);
        ASSERT_NE(word, std::string::npos) << detail;
        EXPECT_EQ(digits_of(detail.substr(0, word)), "125000000") << detail;
    }
    for (const auto& line : lines) {
        if (line.fields.size() >= 3 &&
            (line.fields[0] == "cut" || line.fields[0] == "french" || line.fields[0] == "unseen")) {
            ADD_FAILURE() << line.fields[0] << " " << line.fields[1] << ": " << line.fields[2];
        }
    }
}

// A personal loan in euros and another debt in pounds, both recorded today to start next year
// and the household's only debts, in a 1920 × 1080 window in Spanish, then 1280 × 720 in
// German: each currency's liabilities figure leaves its debt out and says so under it with
// what it will owe, the pounds in figures of their own although nothing else is in pounds, and
// the top liabilities card lists the loan in euros as upcoming, never "no liabilities
// recorded". Every text whole.
TEST_F(NetWorthScreenTest, DebtsOfOtherKindsStartingLaterStandOnTheOverview) {
    use_screen(1920, 1080);
    const QDate today = QDate::currentDate();
    const QDate euro_start(today.year() + 1, 2, 1);
    const QDate pound_start(today.year() + 1, 3, 15);
    const auto text = [](QDate date) { return date.toString(QStringLiteral("dd/MM/yyyy")).toStdString(); };
    const auto debt = [&](const std::string& kind, const std::string& kind_index, const std::string& name,
                          const std::string& currency, const std::string& amount, QDate start,
                          const std::string& count) {
        const std::string form = "net_worth_editor/";
        return step({"click", "net_worth_page/add_liability"}) + step({"wait", "net_worth_editor_mode", "3"}) +
               step({"choose", form + "liability_kind_row/field", kind}) +
               step({"wait", "liability_form_kind_index", kind_index}) +
               step({"type", form + "liability_name_row/field", name}) +
               step({"type", form + "liability_currency_row/field", currency}) +
               step({"type", form + "initial_amount_row/field", amount}) +
               step({"type", form + "initial_date_row/field/line_edit", text(start)}) +
               step({"click", form + "liability_owner_0"}) + step({"click", form + "editor_action"}) +
               step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_liabilities", count}) +
               step({"wait", "net_worth_busy", "false"});
    };
    const std::string euros = "net_worth_overview/summary_EUR/";
    const std::string pounds = "net_worth_overview/summary_GBP/";
    const std::string top_row = "net_worth_overview/list_card_top_liabilities/list_row_0/";
    std::string script = first_user_steps() + first_account_steps() + management_steps() +
                         debt("Prêt personnel", "2", "Estudios", "EUR", "18750", euro_start, "1") +
                         debt("Autre dette", "3", "Londres", "GBP", "1320000", pound_start, "2") +
                         step({"click", "net_worth_page/overview_tab"}) + step({"wait", "net_worth_tab_index", "0"}) +
                         step({"wait", "net_worth_busy", "false"}) + step({"wait_item", pounds + "liabilities_note"});
    struct Window {
        const char* language;
        const char* width;
        const char* height;
    };
    const std::vector<Window> windows{{"es", "1920", "1080"}, {"de", "1280", "720"}};
    for (const Window& w : windows) {
        const std::string at = std::string{w.language} + " " + w.width + "x" + w.height + " coming debts ";
        script += step({"resize", w.width, w.height}) + step({"language", w.language}) +
                  step({"own_texts", "Estudios", "Londres", "Courant"}) +
                  step({"show_top", "net_worth_overview/summary_EUR"}) +
                  step({"in_view", at + "note", euros + "liabilities_note"}) + step({"fit", at + "figures"}) +
                  step({"shot", shot(std::string{"coming-debts-"} + w.language + "-" + w.width + "-figures")});
        for (const std::string& summary : {euros, pounds}) {
            script += step({"report_item", summary + "liabilities_note", "text"}) +
                      step({"report_item", summary + "liabilities_card", "caption"});
        }
        script += step({"wheel_to", at + "pounds", "net_worth_scroll", pounds + "liabilities_note"}) +
                  step({"in_view", at + "pounds", pounds + "liabilities_note"}) + step({"fit", at + "pounds"}) +
                  step({"wheel_to", at + "lists", "net_worth_scroll", top_row + "list_row_detail"}) +
                  step({"in_view", at + "top liability", top_row + "list_row_detail"}) + step({"fit", at + "lists"}) +
                  step({"shot", shot(std::string{"coming-debts-"} + w.language + "-" + w.width + "-lists")}) +
                  step({"report_item", top_row + "list_row_title", "text"}) +
                  step({"report_item", top_row + "list_row_detail", "text"}) +
                  step({"report_item", top_row + "list_row_amount", "text"});
    }
    const auto lines = run_script(script, {"QUILLMOOR_FIT_PICTURES=" + screenshot_folder("net_worth_coming_debts")});

    // language, the notes in euros and in pounds, the count of liabilities, the top row's detail
    const std::vector<std::vector<std::string>> expected{
        {"«Estudios» (18 750,00 €) cuenta a partir del " + text(euro_start) +
             ": aún no está en los pasivos ni en el neto.",
         "«Londres» (1 320 000,00 £) cuenta a partir del " + text(pound_start) +
             ": aún no está en los pasivos ni en el neto.",
         "0 pasivos", "Próximo · inicio el " + text(euro_start)},
        {"„Estudios“ (18 750,00 €) zählt ab dem " + text(euro_start) +
             ": noch nicht in den Verbindlichkeiten und im Nettovermögen.",
         "„Londres“ (1 320 000,00 £) zählt ab dem " + text(pound_start) +
             ": noch nicht in den Verbindlichkeiten und im Nettovermögen.",
         "0 Verbindlichkeiten", "Geplant · Beginn " + text(euro_start)},
    };
    for (std::size_t i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE(windows[i].language);
        EXPECT_EQ(reported(lines, euros + "liabilities_note.text", i), expected[i][0]);
        EXPECT_EQ(reported(lines, pounds + "liabilities_note.text", i), expected[i][1]);
        EXPECT_EQ(reported(lines, euros + "liabilities_card.caption", i), expected[i][2]);
        EXPECT_EQ(reported(lines, pounds + "liabilities_card.caption", i), expected[i][2]);
        EXPECT_EQ(reported(lines, top_row + "list_row_title.text", i), "Estudios");
        EXPECT_EQ(reported(lines, top_row + "list_row_detail.text", i), expected[i][3]);
        EXPECT_EQ(reported(lines, top_row + "list_row_amount.text", i), "18 750,00 €");
    }
    for (const auto& line : lines) {
        if (line.fields.size() >= 3 && (line.fields[0] == "cut" || line.fields[0] == "french")) {
            ADD_FAILURE() << line.fields[0] << " " << line.fields[1] << ": " << line.fields[2];
        }
    }
}

// A loan created today whose first installment falls next month: its editor shows that
// installment as the next one with the whole duration left, and a change from it. Nothing
// paid yet, a new rate there corrects the loan's own terms, no revision, and keeps its end.
TEST_F(NetWorthScreenTest, ALoanNotYetStartedShowsItsFirstInstallmentAsTheNextOne) {
    const QDate today = QDate::currentDate();
    const QDate next_month = QDate(today.year(), today.month(), 1).addMonths(1);
    const QDate first_payment(next_month.year(), next_month.month(), 5);
    const auto text = [](QDate date) { return date.toString(QStringLiteral("dd/MM/yyyy")).toStdString(); };
    const std::string stored_form = "net_worth_editor/mortgage_loan_parameters/";
    const std::string script =
        first_user_steps() + first_account_steps() + step({"click", "nav_net_worth"}) +
        step({"wait", "net_worth_busy", "false"}) + step({"click", "net_worth_page/management_tab"}) +
        step({"wait", "net_worth_tab_index", "1"}) +
        // 100 000,00 over 120 months at 3 %, paid on the 5th from next month.
        new_mortgage_steps({.name = "Résidence",
                            .principal = "100000",
                            .start_date = text(today),
                            .months = "120",
                            .rate = "3",
                            .first_installment = text(first_payment),
                            .payment_day = "5"}) +
        step({"click", "net_worth_management/liability_row_0"}) + step({"wait", "net_worth_editor_mode", "4"}) +
        step({"wait", LoanEditorView::terms_loaded_property, "true"}) + step({"wait", "mortgage_form_busy", "false"}) +
        step({"wait_item", stored_form + "next_installment_line"}) + step({"report", "detailed_loan_date_text_a"}) +
        step({"report", "detailed_loan_date_text_b"}) + step({"report", "loan_form_duration_text"}) +
        step({"wait", "loan_projection_valid", "true"}) + step({"shot", shot("loan-not-started")}) +
        step({"type", stored_form + "rate_row/field", "2,5"}) + step({"wait", "loan_projection_valid", "true"}) +
        step({"wait", "mortgage_form_busy", "false"}) + step({"report", "loan_projection_date_text"}) +
        step({"click", "net_worth_editor/editor_action"}) + step({"wait", "net_worth_editor_mode", "0"}) +
        step({"wait", "net_worth_busy", "false"}) + step({"report", "net_worth_status_text"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "detailed_loan_date_text_a"), text(first_payment));
    EXPECT_EQ(reported(lines, "loan_form_duration_text"), "120");
    EXPECT_EQ(reported(lines, "detailed_loan_date_text_b"), text(first_payment));
    EXPECT_EQ(reported(lines, "loan_projection_date_text"), text(first_payment.addMonths(119)));
    EXPECT_EQ(reported(lines, "net_worth_status_text"), "");
    EXPECT_EQ(stored("SELECT count(*) FROM mortgage_plan_revisions"), std::vector<std::string>{"0"});
    EXPECT_EQ(stored("SELECT annual_rate_bps || ' ' || duration_months || ' ' || first_payment_date FROM "
                     "mortgage_amortization_terms"),
              std::vector<std::string>{"250 120 " + first_payment.toString(Qt::ISODate).toStdString()});
}

// A loan repaid ahead of its plan with no revision: 100 000,00 over 120 months at 3 %, paid
// on the 1st from this month; this month's payment posted, then its principal corrected up
// by 5 000,00 on the Transactions screen. The liabilities table ends the loan where its
// schedule does, the last row of the plan in force (113 installments on from the first,
// six months before the plan's 120th), in a 1280 × 720 window.
TEST_F(NetWorthScreenTest, ALoanRepaidAheadOfItsPlanEndsWhereItsScheduleEnds) {
    use_screen(1280, 720);
    const QDate today = QDate::currentDate();
    const QDate first_payment(today.year(), today.month(), 1);
    const auto text = [](QDate date) { return date.toString(QStringLiteral("dd/MM/yyyy")).toStdString(); };
    const std::string stored_form = "net_worth_editor/mortgage_loan_parameters/";
    const std::string label = application::mortgage_service::scheduled_payment_label("Residence");
    const std::string script =
        first_user_steps() + first_account_steps() + management_steps() +
        new_mortgage_steps({.name = "Residence",
                            .principal = "100000",
                            .start_date = text(first_payment.addMonths(-1)),
                            .months = "120",
                            .rate = "3",
                            .first_installment = text(first_payment),
                            .payment_day = "1"}) +
        step({"report_item", "net_worth_management/liability_row_0", "cells[4]"}) +
        // This month's payment, posted from the scheduled payments.
        post_first_listed(label) +
        // Its principal corrected from 715,61 to 5 715,61.
        step({"click", "nav_transactions"}) + step({"wait", "transactions", "1"}) +
        step({"wait", "transactions_busy", "false"}) + step({"click", "*@cells[1]=" + label}) +
        step({"wait", "editor_transaction_kind", "2"}) + step({"wait_item", "editor_panel/principal_field"}) +
        step({"type", "editor_panel/principal_field", "5715,61"}) +
        step({"type", "editor_panel/interest_field", "250,00"}) +
        step({"type", "editor_panel/insurance_field", "0,00"}) +
        step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions_busy", "false"}) +
        // The table, then the loan's schedule.
        management_steps() + step({"report_item", "net_worth_management/liability_row_0", "cells[4]"}) +
        step({"shot", shot("liabilities-repaid-ahead")}) + step({"click", "net_worth_management/liability_row_0"}) +
        step({"wait", "net_worth_editor_mode", "4"}) + step({"wait", LoanEditorView::terms_loaded_property, "true"}) +
        step({"wait", "mortgage_form_busy", "false"}) + step({"wait_item", stored_form + "schedule_button"}) +
        step({"click", stored_form + "schedule_button"}) + step({"wait", "amortization_schedule_open", "true"}) +
        step({"wait_item", "net_worth_page/amortization_schedule/schedule_list"}) +
        step({"report_item", "net_worth_page/amortization_schedule/schedule_list", "count"}) +
        step({"report", "loan_projection_date_text"}) + step({"shot", shot("schedule-repaid-ahead")});
    const auto lines = run_script(script);

    EXPECT_EQ(stored("SELECT CAST(outstanding_principal_minor AS TEXT) FROM mortgage_details"),
              std::vector<std::string>{"9428439"});
    const std::string planned_end = text(first_payment.addMonths(119));
    const std::string end = text(first_payment.addMonths(113));
    EXPECT_EQ(reported(lines, "net_worth_management/liability_row_0.cells[4]", 0), planned_end);
    EXPECT_EQ(reported(lines, "net_worth_page/amortization_schedule/schedule_list.count"), "114");
    EXPECT_EQ(reported(lines, "loan_projection_date_text"), end);
    EXPECT_EQ(reported(lines, "net_worth_management/liability_row_0.cells[4]", 1), end);
}

// A household tracking a running loan from its ninth installment: the editor names the
// eight before it as counted as paid as planned, and says so in German once German is
// chosen in the settings while the editor is open, in a 1280 × 720 window. 200 000,00 over
// 240 months at 3,5 %, paid on the 1st; the installment posted is the oldest the payments
// list shows.
TEST_F(NetWorthScreenTest, TheLoanEditorsCountedLineFollowsALiveChangeOfLanguage) {
    use_screen(1280, 720);
    const QDate today = QDate::currentDate();
    const QDate shown_from = today.addDays(-90);
    const QDate month_start(shown_from.year(), shown_from.month(), 1);
    const QDate posted = shown_from.day() == 1 ? month_start : month_start.addMonths(1);
    const QDate first_payment = posted.addMonths(-8);
    const auto text = [](QDate date) { return date.toString(QStringLiteral("dd/MM/yyyy")).toStdString(); };
    const std::string label = application::mortgage_service::scheduled_payment_label("Pret maison");
    const std::string counted_line = "net_worth_editor/mortgage_counted_line";
    const std::string script =
        first_user_steps() + first_account_steps() + management_steps() +
        new_mortgage_steps({.name = "Pret maison",
                            .principal = "200000",
                            .start_date = text(first_payment.addMonths(-1)),
                            .months = "240",
                            .rate = "3,5",
                            .first_installment = text(first_payment),
                            .payment_day = "1"}) +
        post_first_listed(label) +
        // The loan's editor, open.
        step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
        step({"click", "net_worth_management/liability_row_0"}) + step({"wait", "net_worth_editor_mode", "4"}) +
        step({"wait", LoanEditorView::terms_loaded_property, "true"}) + step({"wait", "mortgage_form_busy", "false"}) +
        step({"wait_item", counted_line}) + step({"report_item", counted_line, "text"}) + step({"scroll_to_ends"}) +
        step({"shot", shot("counted-fr")}) +
        // German, chosen in the settings as a person does; back on the editor still open.
        step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_0"}) + step({"click", "settings_tab_0"}) +
        step({"wait_item", "general_section/language_row/box"}) +
        step({"choose", "general_section/language_row/box", "Deutsch"}) + step({"wait", "language_index", "4"}) +
        step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
        step({"wait", "net_worth_editor_mode", "4"}) + step({"wait", "mortgage_form_busy", "false"}) +
        step({"wait_item", counted_line}) + step({"report_item", counted_line, "text"}) + step({"scroll_to_ends"}) +
        step({"shot", shot("counted-de")});
    const auto lines = run_script(script);

    EXPECT_EQ(stored("SELECT occurrence_date FROM mortgage_payment_details"),
              std::vector<std::string>{posted.toString(Qt::ISODate).toStdString()});
    const std::string run = text(first_payment) + " – " + text(first_payment.addMonths(7));
    const std::string line = counted_line + ".text";
    EXPECT_EQ(reported(lines, line, 0), "Échéances n° 1 à 8 (" + run +
                                            ") comptées comme payées selon le plan : aucun paiement n’a été "
                                            "comptabilisé pour elles.");
    EXPECT_EQ(reported(lines, line, 1),
              "Raten Nr. 1 bis 8 (" + run + ") als planmäßig bezahlt gezählt: Für sie wurde keine Zahlung gebucht.");
}

}  // namespace
}  // namespace quillmoor::app
