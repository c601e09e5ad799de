// The net-worth editors of the real program, from a new data file: a liability created on
// the management tab and its outstanding principal recorded, a new loan dated from today, an asset's value history
// opened over the page in Blue and Dark, a fund's movement reversed after its question, as a person does it on the
// offscreen window (window_script.hpp), read back from the report, the screenshots and the data file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include "app_state.hpp"
#include "contrast_ratio.hpp"
#include "controllers/net_worth_controller/loan_editor_view.hpp"
#include "controllers/net_worth_controller/net_worth_view.hpp"
#include "e2e/end_to_end_support.hpp"
#include "theme_colors.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using controllers::net_worth_controller::LoanEditorView;
using controllers::net_worth_controller::NetWorthView;
using testing::near_colour;

QColor colour(ThemeRow ThemeTable::*role, int theme) { return QColor::fromRgb(pick(theme_table.*role, theme)); }

// A colour seen through the overlays' black backdrop at 60 %.
QColor dimmed(QColor under) {
    return QColor(qRound(under.red() * 0.4), qRound(under.green() * 0.4), qRound(under.blue() * 0.4));
}

// A loan of 200 000,00 over 240 months at 3,5 % from 1 July 2024, first paid on 5 August,
// paid on `payment_day`.
NewMortgage house(const std::string& payment_day) {
    return {.name = "Maison",
            .principal = "200000",
            .start_date = "01/07/2024",
            .months = "240",
            .rate = "3,5",
            .first_installment = "05/08/2024",
            .payment_day = payment_day};
}

class NetWorthEditorsTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        data_file_ = make_known_data_file();
        name_shots("net-worth-editors-");
    }

    // The first user, then the management tab of the net-worth page.
    static std::string first_user_on_management() {
        return first_user_steps() + step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
               step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"});
    }
    // The first user and account, then the management tab of the net-worth page.
    static std::string first_account_on_management() {
        return first_user_steps() + first_account_steps() + step({"click", "nav_net_worth"}) +
               step({"wait", "net_worth_busy", "false"}) + step({"click", "net_worth_page/management_tab"}) +
               step({"wait", "net_worth_tab_index", "1"});
    }
    // The first user and account, then a new loan's form with its name and amount typed.
    static std::string new_loan_typed(const std::string& form) {
        return first_account_on_management() + step({"click", "net_worth_page/add_liability"}) +
               step({"wait", "net_worth_editor_mode", "3"}) + step({"wait", "liability_form_kind_index", "0"}) +
               step({"type", form + "loan_name_row/field", "Maison"}) +
               step({"type", form + "borrowed_principal_row/field", "150000"});
    }
    // The loan typed given its first owner and saved as the only liability.
    static std::string owned_and_saved() {
        return step({"scroll", "net_worth_editor/editor_body", "1100"}) +
               step({"click", "net_worth_editor/liability_owner_0"}) +
               step({"wait_item", "net_worth_editor/liability_owner_0", "checked", "true"}) +
               step({"click", "net_worth_editor/editor_action"}) + step({"wait", "net_worth_editor_mode", "0"}) +
               step({"wait", "net_worth_liabilities", "1"});
    }
};

// In Dark the asset form's and the mortgage form's text fields lie on the editor's surface
// with a frame plain to see (3 : 1 at least), like the date fields and choices beside them.
TEST_F(NetWorthEditorsTest, TheFormsTextFieldsShowTheirFrameInDark) {
    const std::vector<std::string> asset_fields{"net_worth_editor/asset_name_field",
                                                "net_worth_editor/asset_value_field",
                                                "net_worth_editor/asset_valuation_date_field"};
    const std::vector<std::string> mortgage_fields{
        "net_worth_editor/loan_name_row/field", "net_worth_editor/borrowed_principal_row/field",
        "net_worth_editor/duration_row/field", "net_worth_editor/rate_row/field"};
    std::string script = first_user_on_management() + step({"set", "theme_index", "4"}) +
                         step({"click", "net_worth_page/add_asset"}) + step({"wait", "net_worth_editor_mode", "1"}) +
                         step({"wait_item", asset_fields[0]});
    for (const auto& field : asset_fields) script += step({"geometry", field});
    script += step({"shot", shot("asset-dark")}) + step({"click", "net_worth_editor/close_editor"}) +
              step({"wait", "net_worth_editor_mode", "0"}) + step({"click", "net_worth_page/add_liability"}) +
              step({"wait", "net_worth_editor_mode", "3"}) + step({"wait_item", mortgage_fields[0]});
    for (const auto& field : mortgage_fields) script += step({"geometry", field});
    script += step({"shot", shot("mortgage-dark")});
    const auto lines = run_script(script);

    const auto frames_stand_out = [&lines](const QImage& image, const std::vector<std::string>& fields) {
        for (const auto& field : fields) {
            const QRect rect = geometry_of(lines, field);
            const int middle = rect.y() + rect.height() / 2;
            const QColor frame = image.pixelColor(rect.x(), middle);
            const QColor fill = image.pixelColor(rect.x() + 3, middle);
            const QColor panel = image.pixelColor(rect.x() - 3, middle);
            EXPECT_PIXEL(image, QPoint(rect.x() + 3, middle), colour(&ThemeTable::surface, 4)) << field;
            EXPECT_GE(testing::contrast_ratio(frame, fill), 3.0)
                << field << ": " << frame.name().toStdString() << " on " << fill.name().toStdString();
            EXPECT_GE(testing::contrast_ratio(frame, panel), 3.0)
                << field << ": " << frame.name().toStdString() << " on " << panel.name().toStdString();
        }
    };
    frames_stand_out(picture(shot("asset-dark")), asset_fields);
    frames_stand_out(picture(shot("mortgage-dark")), mortgage_fields);
}

TEST_F(NetWorthEditorsTest, ACarLoanIsCreatedWithItsOwnerThenItsOutstandingPrincipalIsRecordedAtZero) {
    const std::string script =
        first_user_on_management() + step({"click", "net_worth_page/add_liability"}) +
        step({"wait", "net_worth_editor_mode", "3"}) + step({"report_item", "net_worth_editor/editor_title", "text"}) +
        step({"choose", "net_worth_editor/liability_kind_row/field", "Crédit auto"}) +
        step({"wait", "liability_form_kind_index", "1"}) +
        step({"type", "net_worth_editor/liability_name_row/field", "Voiture"}) +
        step({"type", "net_worth_editor/initial_amount_row/field", "12000"}) +
        step({"click", "net_worth_editor/liability_owner_0"}) +
        step({"wait_item", "net_worth_editor/liability_owner_0", "checked", "true"}) +
        step({"shot", shot("new-liability")}) + step({"geometry", "net_worth_editor"}) +
        step({"click", "net_worth_editor/editor_action"}) + step({"wait", "net_worth_editor_mode", "0"}) +
        step({"wait", "net_worth_liabilities", "1"}) + step({"wait", "net_worth_busy", "false"}) +
        // The stored car loan opens on its outstanding principal; zero means paid off.
        step({"click", "net_worth_management/liability_row_0"}) + step({"wait", "net_worth_editor_mode", "4"}) +
        step({"wait_item", "net_worth_editor/outstanding_amount_row/field"}) +
        step({"report_item", "net_worth_editor/editor_title", "text"}) +
        step({"type", "net_worth_editor/outstanding_amount_row/field", "0"}) +
        step({"wait", "outstanding_principal_amount", "0"}) + step({"click", "net_worth_editor/editor_action"}) +
        step({"wait", "outstanding_principal_amount", ""}) + step({"wait", "net_worth_busy", "false"}) +
        step({"report", "net_worth_status_text"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "net_worth_editor/editor_title.text", 0), "Nouveau passif");
    EXPECT_EQ(reported(lines, "net_worth_editor/editor_title.text", 1), "Capital restant dû");
    EXPECT_EQ(reported(lines, "net_worth_status_text"), "");
    EXPECT_EQ(stored("SELECT name || '|' || kind || '|' || currency || '|' || original_amount_minor FROM liabilities"),
              std::vector<std::string>{"Voiture|car_loan|EUR|1200000"});
    EXPECT_EQ(stored("SELECT p.display_name FROM liability_owners o JOIN persons p ON p.id = o.person_id"),
              std::vector<std::string>{"Ann"});
    EXPECT_EQ(stored("SELECT count(*) FROM liability_valuations WHERE outstanding_minor = 0"),
              std::vector<std::string>{"1"});

    // The editor stands beside the page on its own surface.
    const QImage editor = picture(shot("new-liability"));
    const QRect panel = geometry_of(lines, "net_worth_editor");
    EXPECT_PIXEL(editor, QPoint(panel.x() + 8, panel.y() + panel.height() / 2), colour(&ThemeTable::surface, 0));
    EXPECT_PIXEL(editor, QPoint(panel.x() - 8, panel.y() + panel.height() / 2), colour(&ThemeTable::background, 0));
}

TEST_F(NetWorthEditorsTest, AnAssetsValueHistoryOpensOverThePageInBlueAndDarkAndClosesOnEscape) {
    const std::string open_history = step({"click", "net_worth_management/asset_row_0/history_action"}) +
                                     step({"wait", "asset_history_open", "true"}) +
                                     step({"wait", "asset_history_busy", "false"}) +
                                     step({"wait_item", "net_worth_page/asset_history/history_summary"});
    const std::string script =
        first_user_on_management() + step({"click", "net_worth_page/add_asset"}) +
        step({"wait", "net_worth_editor_mode", "1"}) + step({"type", "net_worth_editor/asset_name_field", "Maison"}) +
        step({"type", "net_worth_editor/asset_valuation_date_field", "01/01/2024"}) +
        step({"type", "net_worth_editor/asset_value_field", "250000"}) +
        step({"click", "net_worth_editor/asset_owner_0"}) + step({"click", "net_worth_editor/editor_action"}) +
        step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_assets", "1"}) +
        step({"wait", "net_worth_busy", "false"}) + open_history +
        step({"geometry", "net_worth_page/asset_history/history_card"}) +
        step({"geometry", "net_worth_page/asset_history/history_content"}) +
        step({"report_item", "net_worth_page/asset_history/history_subtitle", "text"}) +
        step({"report_item", "net_worth_page/asset_history/history_first_value/value", "text"}) +
        step({"shot", shot("history-blue")}) + step({"key", "Escape"}) + step({"wait", "asset_history_open", "false"}) +
        step({"gone", "net_worth_page/asset_history"}) + step({"set", "theme_index", "4"}) + open_history +
        step({"shot", shot("history-dark")}) + step({"key", "Escape"}) + step({"wait", "asset_history_open", "false"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "net_worth_page/asset_history/history_subtitle.text"),
              "Immobilier · EUR · Depuis le début");
    EXPECT_EQ(reported(lines, "net_worth_page/asset_history/history_first_value/value.text"),
              "01/01/2024 · 250 000,00 €");

    const QRect card = geometry_of(lines, "net_worth_page/asset_history/history_card");
    const QRect content = geometry_of(lines, "net_worth_page/asset_history/history_content");
    EXPECT_EQ(card.width(), 820);
    EXPECT_EQ(card.height(), 550);
    const QPoint inside_card(card.x() + 6, card.y() + card.height() / 2);
    const QPoint inside_content(content.x() + 6, content.y() + 6);
    // Below the card and left of it the page shows its bare background, dimmed.
    const QPoint outside(card.x() - 20, card.y() + card.height() + 20);
    struct Case {
        const char* name;
        int theme;
        QColor card;
    };
    for (const Case& c : {Case{"blue", 0, colour(&ThemeTable::history_card, 0)},
                          Case{"dark", 4, colour(&ThemeTable::surface_muted, 4)}}) {
        SCOPED_TRACE(c.name);
        const QImage image = picture(shot(std::string("history-") + c.name));
        EXPECT_PIXEL(image, inside_card, c.card);
        EXPECT_PIXEL(image, inside_content, colour(&ThemeTable::surface, c.theme));
        EXPECT_PIXEL(image, outside, dimmed(colour(&ThemeTable::background, c.theme)));
    }
}

TEST_F(NetWorthEditorsTest, AMovementToAFundIsReversedAfterItsConfirmation) {
    const std::string script =
        first_user_steps() + first_account_steps() +
        // A fund, valued once, on the management tab.
        step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
        step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
        step({"click", "net_worth_page/add_asset"}) + step({"wait", "net_worth_editor_mode", "1"}) +
        step({"type", "net_worth_editor/asset_name_field", "Fonds actions"}) +
        step({"choose", "net_worth_editor/asset_kind_choice", "Actif financier"}) +
        step({"type", "net_worth_editor/asset_valuation_date_field", "01/01/2025"}) +
        step({"type", "net_worth_editor/asset_value_field", "1000"}) +
        step({"click", "net_worth_editor/asset_owner_0"}) + step({"click", "net_worth_editor/editor_action"}) +
        step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_assets", "1"}) +
        // A transfer from the account to the fund, typed in the transfer editor.
        step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
        step({"click", "new_transfer_button"}) + step({"wait", "editor_mode", "2"}) +
        step({"choose", "editor_panel/transfer_kind_field", "Vers un actif financier"}) +
        step({"choose", "editor_panel/asset_field", "Fonds actions"}) +
        step({"type", "editor_panel/transfer_date_field/line_edit", "11/06/2025"}) +
        step({"type", "editor_panel/transfer_amount_field", "100,00"}) +
        step({"type", "editor_panel/transfer_label_field", "Versement fonds"}) +
        step({"click", "editor_panel/save_transfer_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions", "1"}) + step({"wait", "transactions_busy", "false"}) +
        // The fund's movement, reversed once its question is answered.
        step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
        step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
        step({"click", "net_worth_management/asset_row_0"}) + step({"wait", "net_worth_editor_mode", "2"}) +
        step({"wait", NetWorthView::asset_is_financial_property, "true"}) +
        step({"wait", "financial_asset_movements", "1"}) +
        step({"report_item", "net_worth_editor/movement_0/account", "text"}) +
        step({"click", "net_worth_editor/reverse_movement_0"}) + step({"wait_not", "reverse_movement_id", ""}) +
        step({"wait_item", "net_worth_page/reverse_confirmation"}) +
        step({"geometry", "net_worth_page/reverse_confirmation/card"}) + step({"shot", shot("reversal")}) +
        // Tab goes round the question's two buttons, never to the side bar: Escape still answers.
        step({"key", "Tab"}) + step({"key", "Tab"}) + step({"key", "Tab"}) + step({"key", "Tab"}) +
        step({"key", "Escape"}) + step({"wait", "reverse_movement_id", ""}) +
        step({"click", "net_worth_editor/reverse_movement_0"}) + step({"wait_not", "reverse_movement_id", ""}) +
        step({"click", "net_worth_page/reverse_confirmation/confirm_button"}) +
        step({"wait", "reverse_movement_id", ""}) + step({"wait", "financial_asset_movements", "2"}) +
        step({"wait", "net_worth_busy", "false"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "net_worth_editor/movement_0/account.text"), "Courant");
    EXPECT_EQ(stored("SELECT effective_date || ' ' || amount_minor || ' ' || (correction_of IS NOT NULL) "
                     "FROM financial_asset_movements ORDER BY correction_of IS NOT NULL"),
              (std::vector<std::string>{"2025-06-11 10000 0", "2025-06-11 -10000 1"}));

    // The question stands on its own card over the dimmed page.
    const QImage image = picture(shot("reversal"));
    const QRect card = geometry_of(lines, "net_worth_page/reverse_confirmation/card");
    EXPECT_EQ(card.width(), 420);
    // As tall as its question and the movement it reverses.
    EXPECT_GE(card.height(), 150);
    EXPECT_PIXEL(image, QPoint(card.x() + 6, card.y() + card.height() / 2), colour(&ThemeTable::surface, 0));
}

// A 20-year mortgage typed in the detailed loan form: its preview and schedule, then stored
// with the terms it was previewed with; opened again, its rate changed as a new revision.
// A payment day other than the first installment's is named under the day, both in view, in
// the language the window shows, whole at 1280 × 720, without the notice that names no
// field; typed right, the plan is previewed and the line goes.
TEST_F(NetWorthEditorsTest, APaymentDayOffTheFirstInstallmentIsNamed) {
    const std::string form = "net_worth_editor/liability_loan_parameters/";
    const std::string line = "Le jour habituel de prélèvement doit être celui de la première échéance.";
    std::string script = first_user_steps() + first_account_steps() + step({"resize", "1280", "720"}) +
                         step({"own_texts", "Ann", "Courant", "Maison"}) + step({"click", "nav_net_worth"}) +
                         step({"wait", "net_worth_busy", "false"}) + step({"click", "net_worth_page/management_tab"}) +
                         step({"wait", "net_worth_tab_index", "1"}) + mortgage_form_steps(house("6")) +
                         step({"wait", "net_worth_status_text", line});
    for (const std::string language : {"pt", "de", "fr"}) {
        script += step({"language", language}) + step({"wait_item", form + "payment_day_row/refusal"}) +
                  step({"report_item", form + "payment_day_row/refusal", "text"}) +
                  step({"in_view", language, form + "payment_day_row/field"}) +
                  step({"in_view", language, form + "payment_day_row/refusal"}) +
                  step({"gone", form + "invalid_terms_notice"}) + step({"fit", language}) +
                  step({"shot", shot("payment-day-" + language + "-1280x720")});
    }
    script += step({"type", form + "payment_day_row/field", "5"}) + step({"wait", "loan_projection_valid", "true"}) +
              step({"report", "net_worth_status_text"});
    const auto lines = run_script(script);

    const std::string refusal = form + "payment_day_row/refusal.text";
    EXPECT_EQ(reported(lines, refusal, 0), "O dia habitual de pagamento deve ser o da primeira prestação.");
    EXPECT_EQ(reported(lines, refusal, 1), "Der übliche Zahlungstag muss der Tag der ersten Rate sein.");
    EXPECT_EQ(reported(lines, refusal, 2), line);
    EXPECT_EQ(reported(lines, "net_worth_status_text"), "");
    int judged = 0;
    int in_view = 0;
    for (const auto& report : lines) {
        if (report.fields.front() == "fit") ++judged;
        if (report.fields.front() == "in_view") ++in_view;
        EXPECT_NE(report.fields.front(), "unseen") << report.fields.back();
        if (report.fields.front() != "cut" && report.fields.front() != "french") continue;
        EXPECT_EQ(report.fields.back().find("payment_day_row"), std::string::npos) << report.fields.back();
    }
    EXPECT_EQ(judged, 3);
    EXPECT_EQ(in_view, 6) << "the day and its refusal under it, in view in each language";
}

// A new loan is dated from today: with only its name, amount and rate typed, its plan is
// previewed and it is stored, first paid on the fifth of next month, its interest from today.
TEST_F(NetWorthEditorsTest, ANewLoanTypedWithoutDatesIsFirstPaidOnTheFifthOfNextMonth) {
    const std::string form = "net_worth_editor/liability_loan_parameters/";
    const QDate today = QDate::currentDate();
    const QDate next_month = today.addMonths(1);
    const QDate first(next_month.year(), next_month.month(), 5);
    const std::string script =
        new_loan_typed(form) + step({"type", form + "rate_row/field", "3"}) +
        step({"scroll", "net_worth_editor/editor_body", "450"}) + step({"report", "detailed_loan_date_text_a"}) +
        step({"report", "detailed_loan_first_period_date_text"}) + step({"wait", "loan_projection_valid", "true"}) +
        step({"wait", "mortgage_form_busy", "false"}) + step({"shot", shot("new-loan-dated")}) + owned_and_saved();
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "detailed_loan_date_text_a"), first.toString(QStringLiteral("dd/MM/yyyy")).toStdString());
    EXPECT_EQ(reported(lines, "detailed_loan_first_period_date_text"),
              today.toString(QStringLiteral("dd/MM/yyyy")).toStdString());
    EXPECT_EQ(stored("SELECT first_payment_date || '|' || payment_day FROM mortgage_amortization_terms"),
              std::vector<std::string>{first.toString(Qt::ISODate).toStdString() + "|5"});
}

// A new loan starting in three months, its start typed and nothing else dated: its first
// installment and its interest start follow the start (the fifth of the month after it, the
// start itself) rather than stay on what the form proposed from today, and it is stored so.
TEST_F(NetWorthEditorsTest, ANewLoanStartingLaterIsFirstPaidOnTheFifthAfterItsStart) {
    const std::string form = "net_worth_editor/liability_loan_parameters/";
    const QDate today = QDate::currentDate();
    const QDate start = QDate(today.year(), today.month(), 1).addMonths(3);
    const QDate first = start.addMonths(1).addDays(4);
    const auto text = [](QDate date) { return date.toString(QStringLiteral("dd/MM/yyyy")).toStdString(); };
    const std::string script =
        new_loan_typed(form) + step({"type", form + "start_date_row/field/line_edit", text(start)}) +
        step({"type", form + "rate_row/field", "3"}) + step({"report", "detailed_loan_date_text_a"}) +
        step({"report", "detailed_loan_first_period_date_text"}) + step({"wait", "loan_projection_valid", "true"}) +
        step({"wait", "mortgage_form_busy", "false"}) + owned_and_saved() + step({"report", "net_worth_status_text"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "detailed_loan_date_text_a"), text(first));
    EXPECT_EQ(reported(lines, "detailed_loan_first_period_date_text"), text(start));
    EXPECT_EQ(reported(lines, "net_worth_status_text"), "");
    EXPECT_EQ(stored("SELECT first_payment_date || '|' || payment_day FROM mortgage_amortization_terms"),
              std::vector<std::string>{first.toString(Qt::ISODate).toStdString() + "|5"});
}

// The duration the new loan's form proposes ("240") is one value: reached by Tab from the amount,
// the months typed replace it rather than go on after it ("240120"), and the loan is stored
// over what was typed.
TEST_F(NetWorthEditorsTest, AProposedDurationReachedByTabIsReplacedByTheMonthsTyped) {
    const std::string form = "net_worth_editor/liability_loan_parameters/";
    const std::string script =
        new_loan_typed(form) + step({"wait_item", form + "duration_row/field", "text", "240"}) +
        step({"tab_to", form + "duration_row/field"}) + step({"shot", shot("duration-reached-by-tab")}) +
        step({"type_here", "120"}) + step({"report_item", form + "duration_row/field", "text"}) +
        step({"type", form + "rate_row/field", "3"}) + step({"wait", "loan_projection_valid", "true"}) +
        step({"wait", "mortgage_form_busy", "false"}) + owned_and_saved();
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, form + "duration_row/field.text"), "120");
    EXPECT_EQ(stored("SELECT duration_months FROM mortgage_amortization_terms"), std::vector<std::string>{"120"});
}

// A loan is paid from an account in its own currency. With a dollar account first by name,
// a euro mortgage opens on the euro account; the box follows the currency typed, says when
// no account is in it, and the save then says what it takes; in dollars it is stored on the
// dollar account.
TEST_F(NetWorthEditorsTest, TheDebitAccountFollowsTheLoansCurrency) {
    const std::string form = "net_worth_editor/liability_loan_parameters/";
    const std::string box = form + "payment_account_row/field";
    const std::string currency = "net_worth_editor/liability_currency_row/field";
    const auto new_account = [](const std::string& name, const std::string& code, const std::string& count) {
        return step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
               step({"type", "editor_panel/name_field", name}) +
               step({"choose", "editor_panel/currency_choice", code}) +
               step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
               step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
               step({"wait", "accounts", count});
    };
    const std::string script =
        first_user_steps() + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
        new_account("Compte US", "USD", "1") + new_account("Courant", "EUR", "2") + step({"click", "nav_net_worth"}) +
        step({"wait", "net_worth_busy", "false"}) + step({"click", "net_worth_page/management_tab"}) +
        step({"wait", "net_worth_tab_index", "1"}) + mortgage_form_steps(house("5")) +
        step({"report_item", box, "displayText"}) + step({"scroll", "net_worth_editor/editor_body", "0"}) +
        step({"type", currency, "usd"}) + step({"wait_item", box, "displayText", "Compte US (USD)"}) +
        step({"type", currency, "CHF"}) + step({"wait_item", box, "displayText", "Aucun compte en CHF"}) +
        step({"scroll", "net_worth_editor/editor_body", "450"}) + step({"geometry", box}) +
        step({"shot", shot("no-account-in-currency")}) + step({"scroll", "net_worth_editor/editor_body", "1100"}) +
        step({"click", "net_worth_editor/liability_owner_0"}) +
        step({"wait_item", "net_worth_editor/liability_owner_0", "checked", "true"}) +
        step({"click", "net_worth_editor/editor_action"}) +
        step({"wait", "net_worth_status_text", "Sélectionnez un compte de prélèvement dans la devise du crédit."}) +
        step({"language", "en"}) + step({"report_item", form + "payment_account_row/refusal", "text"}) +
        step({"report_item", box, "displayText"}) + step({"language", "fr"}) +
        step({"scroll", "net_worth_editor/editor_body", "0"}) + step({"type", currency, "USD"}) +
        step({"wait_item", box, "displayText", "Compte US (USD)"}) + step({"click", "net_worth_editor/editor_action"}) +
        step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_liabilities", "1"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, box + ".displayText", 0), "Courant (EUR)");
    EXPECT_EQ(reported(lines, form + "payment_account_row/refusal.text"),
              "Select a debit account in the mortgage's currency.");
    EXPECT_EQ(reported(lines, box + ".displayText", 1), "No account in CHF");
    EXPECT_EQ(stored("SELECT l.currency || ' ' || a.name FROM mortgage_details m JOIN liabilities l "
                     "ON l.id = m.liability_id JOIN accounts a ON a.id = m.payment_account_id"),
              std::vector<std::string>{"USD Compte US"});
    // The box's line in the muted colour of a note, not the text of a choice.
    const QImage image = picture(shot("no-account-in-currency"));
    const QRect field = geometry_of(lines, box);
    EXPECT_TRUE(testing::area_has_colour(image, field.adjusted(2, 2, -30, -2), colour(&ThemeTable::text_muted, 0), 16));
    EXPECT_FALSE(testing::area_has_colour(image, field.adjusted(2, 2, -30, -2), colour(&ThemeTable::text, 0), 20));
}

TEST_F(NetWorthEditorsTest, ATwentyYearMortgageIsPreviewedStoredAsPreviewedThenItsTermsRevised) {
    const QDate start = QDate::currentDate().addMonths(1);
    const std::string start_text =
        QDate(start.year(), start.month(), 1).toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    const QDate first = QDate(start.year(), start.month(), 1).addMonths(1);
    const std::string first_text =
        QDate(first.year(), first.month(), 5).toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    const std::string form = "net_worth_editor/liability_loan_parameters/";
    const std::string stored_form = "net_worth_editor/mortgage_loan_parameters/";
    const std::string script =
        first_user_steps() + first_account_steps() + step({"click", "nav_net_worth"}) +
        step({"wait", "net_worth_busy", "false"}) + step({"click", "net_worth_page/management_tab"}) +
        step({"wait", "net_worth_tab_index", "1"}) +
        new_mortgage_steps(
            {.name = "Maison",
             .principal = "200000",
             .start_date = start_text,
             .months = "20",
             .rate = "3,5",
             .first_installment = first_text,
             .payment_day = "5",
             .in_years = true,
             .previewed = step({"report_item", form + "summary_monthly_payment", "text"}),
             // The schedule over the page, in Blue then Dark; Escape closes it.
             .before_save = step({"click", form + "schedule_button"}) +
                            step({"wait", "amortization_schedule_open", "true"}) +
                            step({"wait_item", "net_worth_page/amortization_schedule/schedule_list"}) +
                            step({"report_item", "net_worth_page/amortization_schedule/schedule_list", "count"}) +
                            step({"geometry", "net_worth_page/amortization_schedule/schedule_panel"}) +
                            step({"geometry", "net_worth_page/amortization_schedule/schedule_list"}) +
                            step({"shot", shot("schedule-blue")}) + step({"set", "theme_index", "4"}) +
                            step({"shot", shot("schedule-dark")}) + step({"set", "theme_index", "0"}) +
                            step({"key", "Escape"}) + step({"wait", "amortization_schedule_open", "false"})}) +
        step({"report", "net_worth_status_text"}) +
        // Opened again: its stored terms in the detailed form; a new rate saved from its first
        // installment.
        step({"click", "net_worth_management/liability_row_0"}) + step({"wait", "net_worth_editor_mode", "4"}) +
        step({"wait", LoanEditorView::terms_loaded_property, "true"}) + step({"wait", "mortgage_form_busy", "false"}) +
        step({"wait_item", stored_form + "rate_row/field"}) + step({"scroll", "net_worth_editor/editor_body", "300"}) +
        step({"report_item", "net_worth_editor/editor_title", "text"}) +
        step({"report_item", stored_form + "reference_principal_line", "text"}) +
        step({"type", stored_form + "rate_row/field", "3,2"}) + step({"wait", "loan_projection_valid", "true"}) +
        step({"wait", "mortgage_form_busy", "false"}) + step({"shot", shot("stored-mortgage")}) +
        step({"click", "net_worth_editor/editor_action"}) + step({"wait", "net_worth_editor_mode", "0"}) +
        step({"wait", "net_worth_busy", "false"}) + step({"report", "net_worth_status_text"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "net_worth_page/amortization_schedule/schedule_list.count"), "240");
    EXPECT_EQ(reported(lines, "net_worth_status_text", 0), "");
    EXPECT_EQ(reported(lines, "net_worth_status_text", 1), "");
    EXPECT_EQ(reported(lines, "net_worth_editor/editor_title.text"), "Modifier le crédit immobilier");
    EXPECT_EQ(reported(lines, "net_worth_editor/mortgage_loan_parameters/reference_principal_line.text"),
              "Capital initial ou de référence : 200 000,00 €");
    const std::string payment =
        reported(lines, "net_worth_editor/liability_loan_parameters/summary_monthly_payment.text");
    EXPECT_NE(payment.find("1 159,92 €"), std::string::npos) << payment;
    EXPECT_EQ(stored("SELECT name || '|' || kind FROM liabilities"), std::vector<std::string>{"Maison|mortgage"});
    // Stored as previewed: 20 years are 240 months, not 20. Nothing paid yet, the new rate
    // takes effect at the first installment and corrects the loan's own terms over the whole
    // 240 months, so the loan still ends when it did; it is no revision.
    EXPECT_EQ(
        stored("SELECT duration_months || ' ' || annual_rate_bps || ' ' || first_payment_date || ' ' || "
               "payment_day || ' ' || anchor_principal_minor FROM mortgage_amortization_terms"),
        std::vector<std::string>{
            "240 320 " + QDate(first.year(), first.month(), 5).toString(Qt::ISODate).toStdString() + " 5 20000000"});
    EXPECT_EQ(stored("SELECT count(*) FROM mortgage_plan_revisions"), std::vector<std::string>{"0"});
    EXPECT_EQ(stored("SELECT p.display_name FROM liability_owners o JOIN persons p ON p.id = o.person_id"),
              std::vector<std::string>{"Ann"});

    // The schedule's card over the dimmed page; its list in Dark on the dark card.
    const QRect panel = geometry_of(lines, "net_worth_page/amortization_schedule/schedule_panel");
    const QRect list = geometry_of(lines, "net_worth_page/amortization_schedule/schedule_list");
    struct Case {
        const char* name;
        int theme;
    };
    for (const Case& c : {Case{"blue", 0}, Case{"dark", 4}}) {
        SCOPED_TRACE(c.name);
        const QImage image = picture(shot(std::string("schedule-") + c.name));
        EXPECT_PIXEL(image, QPoint(panel.x() + 4, panel.y() + panel.height() / 2),
                     colour(&ThemeTable::surface, c.theme));
        // Between two rows' texts, inside the list: the card's own colour, no row background.
        EXPECT_PIXEL(image, QPoint(list.x() + 40, list.y() + 27), colour(&ThemeTable::surface, c.theme));
        EXPECT_TRUE(testing::area_has_colour(image, QRect(list.x() + 133, list.y(), list.width() - 133, 28),
                                             colour(&ThemeTable::text, c.theme), 60))
            << "an amount of the first row in the theme's text colour";
    }
}

// A stored mortgage's change moved one installment later, with a new rate: the remaining
// duration the editor proposed is counted again from the new date, so the loan still ends
// where it did (a change of rate alone keeps the loan's end); a duration the user typed stays
// as typed, the date moving or not. 100 000,00 over 120 months at 3 %, first paid on the 5th
// of next month, nothing paid yet. The editor reopened on the revised plan in German at
// 1920 × 1080 and in English at 1280 × 720.
TEST_F(NetWorthEditorsTest, AChangeMovedAMonthKeepsTheLoansEndUnlessItsDurationWasTyped) {
    const QDate today = QDate::currentDate();
    const QDate next_month = QDate(today.year(), today.month(), 1).addMonths(1);
    const QDate first(next_month.year(), next_month.month(), 5);
    const QDate moved = first.addMonths(1);
    const auto text = [](QDate date) { return date.toString(QStringLiteral("dd/MM/yyyy")).toStdString(); };
    const std::string stored_form = "net_worth_editor/mortgage_loan_parameters/";
    const std::string open_stored =
        step({"click", "net_worth_management/liability_row_0"}) + step({"wait", "net_worth_editor_mode", "4"}) +
        step({"wait", LoanEditorView::terms_loaded_property, "true"}) + step({"wait", "mortgage_form_busy", "false"}) +
        step({"wait_item", stored_form + "next_installment_line"}) + step({"wait", "loan_projection_valid", "true"});
    struct Case {
        const char* name;
        // The remaining duration typed before the date moves; none leaves the proposal.
        std::string typed;
        std::string duration;
        QDate last_installment;
        const char* language;
        int width;
        int height;
    };
    bool first_case = true;
    for (const Case& c : {Case{"proposed", "", "119", first.addMonths(119), "de", 1920, 1080},
                          Case{"typed", "100", "100", moved.addMonths(99), "en", 1280, 720}}) {
        SCOPED_TRACE(c.name);
        // Each case from a new data file, in French as the program first opens.
        if (!first_case) {
            fs::remove_all(folder_);
            data_file_ = make_known_data_file();
        }
        first_case = false;
        std::string script = first_account_on_management() +
                             new_mortgage_steps({.name = "Résidence",
                                                 .principal = "100000",
                                                 .start_date = text(today),
                                                 .months = "120",
                                                 .rate = "3",
                                                 .first_installment = text(first),
                                                 .payment_day = "5"}) +
                             open_stored + step({"report", "loan_form_duration_text"});
        if (!c.typed.empty()) script += step({"type", stored_form + "duration_row/field", c.typed});
        script += step({"type", stored_form + "change_effective_date_row/field/line_edit", text(moved)}) +
                  step({"wait", "loan_projection_valid", "true"}) + step({"wait", "mortgage_form_busy", "false"}) +
                  step({"type", stored_form + "rate_row/field", "2,5"}) +
                  step({"wait", "loan_projection_valid", "true"}) + step({"wait", "mortgage_form_busy", "false"}) +
                  step({"report", "loan_form_duration_text"}) + step({"report", "loan_projection_date_text"}) +
                  step({"click", "net_worth_editor/editor_action"}) + step({"wait", "net_worth_editor_mode", "0"}) +
                  step({"wait", "net_worth_busy", "false"}) + step({"report", "net_worth_status_text"}) +
                  // Reopened on the revised plan, as a user reads it.
                  step({"language", c.language}) + step({"resize", std::to_string(c.width), std::to_string(c.height)}) +
                  open_stored + step({"report", "loan_projection_date_text"}) +
                  step({"shot", shot(std::string("change-moved-") + c.name + "-" + c.language)});
        const auto lines = run_script(script);

        EXPECT_EQ(reported(lines, "loan_form_duration_text", 0), "120") << "the whole duration left, proposed";
        EXPECT_EQ(reported(lines, "loan_form_duration_text", 1), c.duration);
        EXPECT_EQ(reported(lines, "loan_projection_date_text", 0), text(c.last_installment));
        EXPECT_EQ(reported(lines, "net_worth_status_text"), "");
        EXPECT_EQ(stored("SELECT duration_months || ' ' || first_payment_date || ' ' || annual_rate_bps FROM "
                         "mortgage_plan_revisions"),
                  std::vector<std::string>{c.duration + " " + moved.toString(Qt::ISODate).toStdString() + " 250"});
    }
}

// A window as a user has it: its language, the size it lays out in and its display scale.
struct LoanScreen {
    const char* name;
    const char* language;
    int width;
    int height;
    const char* scale;
};

void PrintTo(const LoanScreen& screen, std::ostream* out) { *out << screen.name; }

// The screen's name as a test's: letters, digits and underscores.
std::string screen_test_name(const ::testing::TestParamInfo<LoanScreen>& info) {
    std::string name = info.param.name;
    std::ranges::replace(name, '-', '_');
    std::ranges::replace(name, '.', '_');
    return name;
}

// How many refusals the script judged and the misplacements it found, each run of the script
// having run to its end.
std::pair<int, std::string> judged_refusals(const std::vector<ReportLine>& lines) {
    std::string faults;
    int judged = 0;
    for (const auto& line : lines) {
        if (line.fields.front() == "misplaced") faults += line.fields.back() + "\n";
        if (line.fields.front() == "refused") ++judged;
        EXPECT_NE(line.fields.front(), "script-failed") << line.fields.back();
    }
    return {judged, faults};
}

class LoanRefusalsTest : public NetWorthEditorsTest, public ::testing::WithParamInterface<LoanScreen> {};

// Each refusal of the new mortgage's form stands under the field it names, both in view,
// whole, wherever the form was scrolled, and goes once the field is typed right: a rate
// that reads as none, a start after the first installment, and no owner ticked.
TEST_P(LoanRefusalsTest, EachRefusalStandsUnderItsFieldInViewAndGoesOnceMended) {
    const LoanScreen screen = GetParam();
    const bool german = std::string{screen.language} == "de";
    // The rate's refusal says what the field takes, composed in the window's language.
    const std::string rate_refusal =
        german ? "Geben Sie einen Jahreszinssatz in Prozent mit höchstens zwei Nachkommastellen ein, zum Beispiel 3,30."
               : "Saisissez un taux annuel en pourcentage, avec au plus deux décimales, par exemple 3,30.";
    // The start, typed last, names the first installment it must precede.
    const std::string start_refusal =
        german ? "Das Startdatum muss vor der ersten Rate am 05/08/2024 liegen: Wählen Sie ein früheres Datum."
               : "La date de début doit précéder la première échéance du 05/08/2024 : choisissez une date antérieure.";
    const std::string form = "net_worth_editor/liability_loan_parameters/";
    const std::string at = std::string{"loan-refusal-"} + screen.name + "-";
    const auto refused = [&](const std::string& what, const std::string& status, const std::string& field,
                             const std::string& refusal) {
        return step({"wait", "net_worth_status_text", status}) + step({"wait_item", refusal}) +
               step({"in_view", what, field}) + step({"in_view", what, refusal}) +
               step({"report_item", refusal, "text"}) + step({"fit", what}) + step({"shot", shot(at + what)});
    };
    const std::string script =
        first_user_steps() + first_account_steps() + step({"click", "nav_net_worth"}) +
        step({"wait", "net_worth_busy", "false"}) + step({"click", "net_worth_page/management_tab"}) +
        step({"wait", "net_worth_tab_index", "1"}) + step({"language", screen.language}) +
        // The form is filled in a roomy window, then the window takes the user's size.
        step({"resize", "1280", "800"}) + mortgage_form_steps(house("5")) +
        step({"wait", "loan_projection_valid", "true"}) +
        step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
        // A rate that reads as none, refused at the press of the footer's button.
        step({"type", form + "rate_row/field", "trois"}) + step({"click", "net_worth_editor/editor_action"}) +
        refused("rate", rate_refusal, form + "rate_row/field", form + "rate_row/refusal") +
        step({"type", form + "rate_row/field", "3,5"}) + step({"wait", "net_worth_status_text", ""}) +
        // A start on the first installment, refused as it is typed, the form scrolled to its end.
        step({"scroll", "net_worth_editor/editor_body", "5000"}) +
        step({"type", form + "start_date_row/field/line_edit", "05/08/2024"}) +
        refused("start", start_refusal, form + "start_date_row/field", form + "start_date_row/refusal") +
        step({"type", form + "start_date_row/field/line_edit", "01/07/2024"}) +
        step({"wait", "net_worth_status_text", ""}) + step({"wait", "loan_projection_valid", "true"}) +
        // No owner ticked, the form scrolled to its top.
        step({"scroll", "net_worth_editor/editor_body", "0"}) + step({"click", "net_worth_editor/editor_action"}) +
        refused("owners", "Sélectionnez un utilisateur enregistré comme propriétaire.",
                "net_worth_editor/liability_owner_0", "net_worth_editor/owners_refusal") +
        step({"click", "net_worth_editor/liability_owner_0"}) + step({"wait", "net_worth_status_text", ""}) +
        step({"gone", "net_worth_editor/editor_status"}) + step({"report", "net_worth_status_text"});
    const auto lines = run_script(script, {std::string("QT_SCALE_FACTOR=") + screen.scale});

    int in_view = 0;
    int judged = 0;
    for (const auto& line : lines) {
        if (line.fields.front() == "in_view") ++in_view;
        if (line.fields.front() == "fit") ++judged;
        EXPECT_NE(line.fields.front(), "unseen") << line.fields.back();
        if (line.fields.front() != "cut" && line.fields.front() != "french") continue;
        EXPECT_EQ(line.fields.back().find("refusal"), std::string::npos) << line.fields.back();
    }
    EXPECT_EQ(in_view, 6) << "each field and its refusal were looked for in view";
    EXPECT_EQ(judged, 3);
    EXPECT_EQ(reported(lines, form + "rate_row/refusal.text"), rate_refusal);
    EXPECT_EQ(reported(lines, "net_worth_status_text"), "") << "ticked, the owner mends its refusal";
    EXPECT_EQ(stored("SELECT name FROM liabilities"), std::vector<std::string>{});
}

// A new car loan and a new asset saved with no owner ticked are refused under their owners,
// in the words the mortgage's form uses, and the refusal goes once an owner is ticked; a
// stored mortgage's rate that reads as none is refused under its field, saying what the
// field takes, as a new mortgage's is. Each in view, in the danger colour, at the body's size.
TEST_P(LoanRefusalsTest, ANewItemWithoutOwnerAndAStoredLoansRateAreRefusedUnderTheirField) {
    const LoanScreen screen = GetParam();
    const bool german = std::string{screen.language} == "de";
    const std::string editor = "net_worth_editor/";
    const std::string stored_form = editor + "mortgage_loan_parameters/";
    const std::string owners = "Sélectionnez un utilisateur enregistré comme propriétaire.";
    const std::string user_size = step({"resize", std::to_string(screen.width), std::to_string(screen.height)});
    const auto refused = [&](const std::string& what, const std::string& field) {
        return step({"refusal", what, "net_worth_editor", field}) +
               step({"shot", shot(std::string{"refused-"} + screen.name + "-" + what)});
    };
    const std::string script =
        first_user_steps() + first_account_steps() + step({"click", "nav_net_worth"}) +
        step({"wait", "net_worth_busy", "false"}) + step({"click", "net_worth_page/management_tab"}) +
        step({"wait", "net_worth_tab_index", "1"}) + step({"language", screen.language}) +
        step({"resize", "1280", "800"}) +
        // A car loan with its name and amount, no owner ticked.
        step({"click", "net_worth_page/add_liability"}) + step({"wait", "net_worth_editor_mode", "3"}) +
        step({"choose", editor + "liability_kind_row/field", "#1"}) + step({"wait", "liability_form_kind_index", "1"}) +
        step({"type", editor + "liability_name_row/field", "Auto"}) +
        step({"type", editor + "initial_amount_row/field", "12000"}) + user_size +
        step({"click", editor + "editor_action"}) + step({"wait", "net_worth_status_text", owners}) +
        refused("car-loan-owners", editor + "liability_owner_0") +
        step({"report_item", editor + "liability_form/owners_refusal", "text"}) +
        step({"click", editor + "liability_owner_0"}) + step({"no_refusal", "car-loan-owners", "net_worth_editor"}) +
        step({"click", editor + "close_editor"}) + step({"wait", "net_worth_editor_mode", "0"}) +
        // A new asset with its name, no owner ticked, pressed from the keyboard: Return in the
        // name, and Escape closes the editor.
        step({"click", "net_worth_page/add_asset"}) + step({"wait", "net_worth_editor_mode", "1"}) +
        step({"type", editor + "asset_name_field", "Voilier"}) + step({"key", "Return"}) +
        step({"wait", "net_worth_status_text", owners}) + refused("asset-owners", editor + "asset_owner_0") +
        step({"report_item", editor + "new_asset_form/asset_owners_refusal", "text"}) +
        step({"click", editor + "asset_owner_0"}) + step({"no_refusal", "asset-owners", "net_worth_editor"}) +
        step({"key", "Escape"}) + step({"wait", "net_worth_editor_mode", "0"}) +
        // A stored mortgage, its rate typed as none.
        step({"resize", "1280", "800"}) + new_mortgage_steps(house("5")) + user_size +
        step({"click", "net_worth_management/liability_row_0"}) + step({"wait", "net_worth_editor_mode", "4"}) +
        step({"wait", LoanEditorView::terms_loaded_property, "true"}) + step({"wait", "mortgage_form_busy", "false"}) +
        step({"type", stored_form + "rate_row/field", "abc"}) + step({"key", "Return"}) +
        refused("stored-rate", stored_form + "rate_row/field") +
        step({"report_item", stored_form + "rate_row/refusal", "text"}) +
        step({"type", stored_form + "rate_row/field", "3,5"}) + step({"no_refusal", "stored-rate", "net_worth_editor"});
    const auto lines = run_script(script, {std::string("QT_SCALE_FACTOR=") + screen.scale});

    const auto [judged, faults] = judged_refusals(lines);
    EXPECT_EQ(judged, 3);
    EXPECT_TRUE(faults.empty()) << faults;
    const std::string owners_said = german ? "Wählen Sie einen registrierten Benutzer als Eigentümer." : owners;
    EXPECT_EQ(reported(lines, editor + "liability_form/owners_refusal.text"), owners_said);
    EXPECT_EQ(reported(lines, editor + "new_asset_form/asset_owners_refusal.text"), owners_said);
    EXPECT_EQ(
        reported(lines, stored_form + "rate_row/refusal.text"),
        german ? "Geben Sie einen Jahreszinssatz in Prozent mit höchstens zwei Nachkommastellen ein, zum Beispiel 3,30."
               : "Saisissez un taux annuel en pourcentage, avec au plus deux décimales, par exemple 3,30.");
    EXPECT_EQ(stored("SELECT count(*) FROM assets"), std::vector<std::string>{"0"});
}

INSTANTIATE_TEST_SUITE_P(Screens, LoanRefusalsTest,
                         ::testing::Values(LoanScreen{"fr-1280x720", "fr", 1280, 720, "1"},
                                           LoanScreen{"de-1920x1080", "de", 1920, 1080, "1"},
                                           LoanScreen{"fr-1280x720-scale-1.5", "fr", 853, 480, "1.5"},
                                           LoanScreen{"de-1280x720-scale-1.5", "de", 853, 480, "1.5"}),
                         screen_test_name);

class RunningLoanRefusalTest : public NetWorthEditorsTest, public ::testing::WithParamInterface<LoanScreen> {};

// A running loan whose confirmed outstanding principal 1.312.500,00 is above the known
// principal 1.250.000,00 typed beside it, in Spanish with the Spanish regional format: refused
// under its outstanding principal as it is typed, naming that principal, and again at the
// press of "Crear pasivo", both in view, with no summary figures; mended, the summary shows.
TEST_P(RunningLoanRefusalTest, AnOutstandingAboveTheKnownPrincipalIsRefusedUnderItWithNoSummary) {
    const LoanScreen screen = GetParam();
    run_script(first_user_steps() + first_account_steps() + step({"click", "nav_settings"}) +
               step({"wait_item", "settings_tab_0"}) + step({"click", "settings_tab_0"}) +
               step({"wait_item", "general_section/regional_format_row/box"}) +
               step({"choose", "general_section/regional_format_row/box", "España"}) +
               step({"wait", "regional_format_choice", "2"}) +
               step({"choose", "general_section/language_row/box", "Español"}) + step({"wait", "language_index", "2"}) +
               step({"quit"}));
    const std::string form = "net_worth_editor/liability_loan_parameters/";
    const std::string field = form + "confirmed_outstanding_row/field";
    const std::string refusal = form + "confirmed_outstanding_row/refusal";
    const std::string words = "El capital pendiente supera el capital inicial conocido 1.250.000,00.";
    const auto refused = [&](const std::string& what) {
        return step({"wait", "net_worth_status_text", words}) + step({"refusal", what, "net_worth_editor", field}) +
               step({"report_item", refusal, "text"}) + step({"report", "loan_projection_valid"}) +
               step({"shot", shot(std::string{"running-loan-"} + screen.name + "-" + what)});
    };
    const auto lines = run_script(
        step({"resize", "1280", "800"}) + step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
            step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
            step({"click", "net_worth_page/add_liability"}) + step({"wait", "net_worth_editor_mode", "3"}) +
            step({"wait", "liability_form_kind_index", "0"}) + step({"type", form + "loan_name_row/field", "Casa"}) +
            step({"choose", form + "loan_status_row/field", "#1"}) + step({"type", form + "rate_row/field", "3"}) +
            step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
            step({"type", form + "known_principal_row/field", "1.250.000,00"}) + step({"type", field, "1.312.500,00"}) +
            refused("typed") + step({"click", "net_worth_editor/editor_action"}) + refused("pressed") +
            step({"type", field, "1.250.000,00"}) + step({"no_refusal", "mended", "net_worth_editor"}) +
            step({"wait", "loan_projection_valid", "true"}) + step({"wait_item", form + "calculated_summary"}) +
            step({"shot", shot(std::string{"running-loan-"} + screen.name + "-mended")}),
        {std::string("QT_SCALE_FACTOR=") + screen.scale});

    const auto [judged, faults] = judged_refusals(lines);
    EXPECT_EQ(judged, 2);
    EXPECT_TRUE(faults.empty()) << faults;
    // The summary shows while the projection holds.
    for (const std::size_t nth : {0U, 1U}) {
        EXPECT_EQ(reported(lines, refusal + ".text", nth), words);
        EXPECT_EQ(reported(lines, "loan_projection_valid", nth), "false") << "no figures while the terms are refused";
    }
    EXPECT_EQ(stored("SELECT count(*) FROM liabilities"), std::vector<std::string>{"0"});
}

INSTANTIATE_TEST_SUITE_P(Screens, RunningLoanRefusalTest,
                         ::testing::Values(LoanScreen{"es-1280x720", "es", 1280, 720, "1"},
                                           LoanScreen{"es-1280x720-scale-1.5", "es", 853, 480, "1.5"}),
                         screen_test_name);

// A stored mortgage's form scrolled down just until "Voir le tableau d'amortissement" shows,
// as the wheel brings it to the body's bottom: it stands the footer's gap above the footer's
// "Enregistrer le crédit", not against it, in the least window at display scale 1.5 as in a
// roomy one.
using StoredLoanFooterTest = LoanRefusalsTest;
TEST_P(StoredLoanFooterTest, TheScheduleButtonStandsApartFromTheFootersAction) {
    const LoanScreen screen = GetParam();
    const std::string editor = "net_worth_editor/";
    const std::string schedule = editor + "mortgage_loan_parameters/schedule_button";
    const std::string script =
        first_user_steps() + first_account_steps() + step({"click", "nav_net_worth"}) +
        step({"wait", "net_worth_busy", "false"}) + step({"click", "net_worth_page/management_tab"}) +
        step({"wait", "net_worth_tab_index", "1"}) + step({"language", screen.language}) +
        step({"resize", "1280", "800"}) + new_mortgage_steps(house("5")) +
        step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
        step({"click", "net_worth_management/liability_row_0"}) + step({"wait", "net_worth_editor_mode", "4"}) +
        step({"wait", LoanEditorView::terms_loaded_property, "true"}) + step({"wait", "mortgage_form_busy", "false"}) +
        step({"wait_item", schedule}) + step({"scroll", editor + "editor_body", "0"}) + step({"hover", schedule}) +
        step({"in_view", "schedule", schedule}) + step({"geometry", schedule}) +
        step({"geometry", editor + "editor_action"}) +
        step({"shot", shot(std::string{"stored-mortgage-end-"} + screen.name)});
    const auto lines = run_script(script, {std::string("QT_SCALE_FACTOR=") + screen.scale});

    // Measured where the wheel leaves it: in the body's view, not under the footer.
    for (const auto& line : lines) {
        EXPECT_NE(line.fields.front(), "unseen") << line.fields.back();
    }
    const QRect button = geometry_of(lines, schedule);
    const QRect action = geometry_of(lines, editor + "editor_action");
    EXPECT_GE(action.top() - (button.top() + button.height()), 12) << "apart from the footer";
}

INSTANTIATE_TEST_SUITE_P(Screens, StoredLoanFooterTest,
                         ::testing::Values(LoanScreen{"fr-1280x720", "fr", 1280, 720, "1"},
                                           LoanScreen{"de-1280x720-scale-1.5", "de", 853, 480, "1.5"}),
                         screen_test_name);

// A refused valuation of a stored asset stands under the date or the value it names, both in
// view in the least window at display scale 1.5, not above the footer past the valuations;
// it goes once the field reads.
TEST_F(NetWorthEditorsTest, AValuationRefusalStandsUnderItsFieldInView) {
    const std::string panel = "net_worth_editor/";
    const auto refused = [&](const std::string& what, const std::string& field, const std::string& refusal) {
        return step({"wait_item", panel + refusal}) + step({"in_view", what, panel + field}) +
               step({"in_view", what, panel + refusal}) + step({"report_item", panel + refusal, "text"}) +
               step({"gone", panel + "editor_status"}) + step({"shot", shot("valuation-refusal-" + what)});
    };
    const std::string script =
        first_user_on_management() + step({"click", "net_worth_page/add_asset"}) +
        step({"wait", "net_worth_editor_mode", "1"}) + step({"type", panel + "asset_name_field", "Voilier"}) +
        step({"type", panel + "asset_valuation_date_field", "01/01/2024"}) +
        step({"type", panel + "asset_value_field", "30000"}) + step({"click", panel + "asset_owner_0"}) +
        step({"click", panel + "editor_action"}) + step({"wait", "net_worth_editor_mode", "0"}) +
        step({"wait", "net_worth_assets", "1"}) + step({"wait", "net_worth_busy", "false"}) +
        step({"resize", "853", "480"}) + step({"click", "net_worth_management/asset_row_0"}) +
        step({"wait", "net_worth_editor_mode", "2"}) +
        // A value below zero, then a date that is none.
        step({"type", panel + "valuation_value_field", "-5"}) + step({"click", panel + "editor_action"}) +
        refused("value", "valuation_value_field", "new_valuation_value_refusal") +
        step({"type", panel + "valuation_value_field", "32000"}) + step({"wait", "net_worth_status_text", ""}) +
        step({"type", panel + "valuation_date_field/line_edit", "31/02/2024"}) +
        step({"click", panel + "editor_action"}) +
        refused("date", "valuation_date_field", "new_valuation_date_refusal") +
        step({"type", panel + "valuation_date_field/line_edit", "01/02/2024"}) +
        step({"wait", "net_worth_status_text", ""});
    const auto lines = run_script(script, {"QT_SCALE_FACTOR=1.5"});

    int in_view = 0;
    for (const auto& line : lines) {
        if (line.fields.front() == "in_view") ++in_view;
        EXPECT_NE(line.fields.front(), "unseen") << line.fields.back();
    }
    EXPECT_EQ(in_view, 4);
    EXPECT_EQ(reported(lines, panel + "new_valuation_value_refusal.text"),
              "Saisissez une valeur de valorisation supérieure à zéro, par exemple 1\u00A0234,56.");
    EXPECT_EQ(reported(lines, panel + "new_valuation_date_refusal.text"),
              "Ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026.");
    EXPECT_EQ(stored("SELECT count(*) FROM asset_valuations"), std::vector<std::string>{"1"});
}

}  // namespace
}  // namespace quillmoor::app
