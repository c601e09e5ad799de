// The analysis page of the real program, on data files made through its own screens: the
// first user, an account, a purchase today; then "Analyse" in a 1280 × 720 window (and a
// narrow one in Dark and English), read back from the report and screenshots.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include "app_state.hpp"
#include "controllers/statistics_controller/statistics_view.hpp"
#include "e2e/end_to_end_support.hpp"
#include "theme_colors.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using controllers::statistics_controller::StatisticsView;
using testing::near_colour;

QColor light_colour(ThemeRow ThemeTable::*role) { return QColor::fromRgb(pick(theme_table.*role, 0)); }
QColor dark_colour(ThemeRow ThemeTable::*role) { return QColor::fromRgb(pick(theme_table.*role, dark_theme_index)); }

class StatisticsScreenTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        data_file_ = make_data_file();
        // A stored window size, which the program takes as it is when the monitor holds it.
        std::ofstream(folder_ / "appearance.theme") << "blue\nwindow-size="
                                                    << "1280x720"
                                                    << "\nwindow-maximized=false\n";
        ASSERT_TRUE(app_state::set_last_database_path(folder_ / "app-state.json", data_file_));
        name_shots("statistics-");
    }

    // The first user, as the first-run form asks for one.
    static std::string new_user() { return first_user_steps(); }
    // An account without opening balance, made on the Accounts screen.
    static std::string new_account(const std::string& name) {
        return step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
               step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
               step({"type", "editor_panel/name_field", name}) +
               step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
               step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
               step({"wait", "accounts", "1"});
    }
    // A purchase dated today, as the editor proposes, on the Transactions screen.
    static std::string purchase(const std::string& amount) {
        return step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
               step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
               step({"type", "editor_panel/amount_field", amount}) +
               step({"type", "editor_panel/label_field", "Courses"}) +
               step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
               step({"wait", "transactions_busy", "false"});
    }
    // The analysis page entered: until its history and cash results of this visit are in
    // (the cash level is set to a mark first, which only a new result replaces).
    static std::string enter_analysis() {
        return step({"set", StatisticsView::cash_zero_y_property, "-5"}) + step({"click", "nav_analysis"}) +
               step({"wait_item", "statistics_page/balance_card"}) +
               step({"wait_not", StatisticsView::cash_zero_y_property, "-5"}) +
               step({"wait", "statistics_analysis_busy", "false"}) +
               step({"wait", StatisticsView::history_bars_property, "1"}) +
               step({"wait", "statistics_history_busy", "false"});
    }

    // The analysis page entered, until its cash result of this visit is in.
    static std::string enter_cash() {
        return step({"set", StatisticsView::cash_zero_y_property, "-5"}) + step({"click", "nav_analysis"}) +
               step({"wait_item", "statistics_page/balance_card"}) +
               step({"wait_not", StatisticsView::cash_zero_y_property, "-5"}) +
               step({"wait", "statistics_analysis_busy", "false"});
    }
};

TEST_F(StatisticsScreenTest, OpensOnANewFileWithWhatTheScreensRecorded) {
    const std::string today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    const std::string script =
        first_user_steps() + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
        step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
        step({"type", "editor_panel/name_field", "Courant"}) +
        step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
        step({"type", "editor_panel/opening_field", "250,00"}) + step({"click", "editor_panel/save_button"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "1"}) +
        step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
        step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
        step({"type", "editor_panel/date_field/line_edit", today}) +
        step({"type", "editor_panel/amount_field", "45,50"}) + step({"type", "editor_panel/label_field", "Courses"}) +
        step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions_busy", "false"}) +
        // The analysis page: its loads end with the purchase in the expense breakdown.
        step({"click", "nav_analysis"}) + step({"wait_item", "statistics_page/balance_card"}) +
        step({"wait", StatisticsView::expense_breakdown_rows_property, "1"}) +
        step({"wait", "statistics_analysis_busy", "false"}) + step({"wait", "statistics_history_busy", "false"}) +
        step({"report", StatisticsView::currencies_property}) + step({"report", "statistics_cash_closing_text"}) +
        step({"report", StatisticsView::income_breakdown_rows_property}) +
        step({"report", StatisticsView::history_bars_property}) + step({"report", "statistics_analysis_status_text"}) +
        step({"geometry", "statistics_page/balance_card"}) + step({"shot", shot("page")});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, StatisticsView::currencies_property), "1");
    EXPECT_NE(reported(lines, "statistics_cash_closing_text").find("204,50"), std::string::npos);
    EXPECT_EQ(reported(lines, StatisticsView::income_breakdown_rows_property), "0");  // an opening is no income
    EXPECT_EQ(reported(lines, StatisticsView::history_bars_property), "1");
    EXPECT_EQ(reported(lines, "statistics_analysis_status_text"), "");

    const QImage page = picture(shot("page"));
    const QRect card = geometry_of(lines, "statistics_page/balance_card");
    ASSERT_TRUE(page.rect().contains(card)) << card.x() << "," << card.y();
    EXPECT_PIXEL(page, QPoint(card.x() + card.width() / 2, card.y() + card.height() / 2),
                 light_colour(&ThemeTable::surface));
    EXPECT_PIXEL(page, QPoint(card.x() + card.width() / 2, card.y()), light_colour(&ThemeTable::separator));
    EXPECT_PIXEL(page, QPoint(card.x() - 16, card.y() + card.height() / 2), light_colour(&ThemeTable::background));
}

// A card with a negative balance, made through the program's screens: an account without
// opening and a purchase of today. The balance chart shows one red month below its zero
// line, the cash card hangs its red bar from a zero line at the top; the account and the
// period the user picks are still chosen after another page was shown.
TEST_F(StatisticsScreenTest, ANegativeAccountHangsRedFromTheZeroLinesAndTheChoicesStay) {
    // December's bar, the only one: the card starts with the purchase.
    const std::string cash_bar = "statistics_page/cash_canvas/chart_bar_0/chart_bar_layer";
    const std::string balance_bar = "statistics_page/balance_bar_0";
    const std::string script =
        new_user() + new_account("Carte") + purchase("120,00") +
        // The accounts page's chart of the same twelve months.
        step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
        step({"wait", "balance_chart_series_c", "1"}) + step({"wait", "balance_chart_busy", "false"}) +
        step({"report", "balance_chart_series_c"}) + step({"report", "balance_chart_flag"}) + enter_analysis() +
        step({"report", "statistics_analysis_series_c"}) + step({"report", "statistics_cash_flag"}) +
        // The cash card's choosers lie below the window's height.
        step({"scroll", "statistics_page/scroll_area", "400"}) +
        step({"choose", "statistics_page/account/chooser", "Carte"}) +
        step({"wait", "statistics_analysis_account_index", "1"}) + step({"wait", "statistics_analysis_busy", "false"}) +
        step({"scroll", "statistics_page/scroll_area", "0"}) +
        step({"choose", "statistics_page/history_period/chooser", "6 derniers mois"}) +
        step({"wait", "statistics_history_period_index", "1"}) +
        step({"wait", StatisticsView::history_bars_property, "1"}) +
        step({"wait", "statistics_history_busy", "false"}) + step({"wait_item", cash_bar}) +
        step({"wait_item", balance_bar}) + step({"report", StatisticsView::cash_zero_y_property}) +
        step({"report", "statistics_analysis_status_text"}) + step({"report", StatisticsView::history_bars_property}) +
        step({"report", StatisticsView::partial_history_property}) +
        step({"report", "statistics_history_current_period"}) + step({"shot", shot("negative-balance")}) +
        step({"geometry", balance_bar}) + step({"geometry", "statistics_page/balance_zero_line"}) +
        step({"scroll", "statistics_page/scroll_area", "550"}) + step({"shot", shot("negative-cash")}) +
        step({"geometry", cash_bar}) + step({"geometry", "statistics_page/cash_zero_line"}) +
        // Another page, then the analysis page again: the user's choices are still in place.
        step({"click", "nav_dashboard"}) + step({"gone", "statistics_page/balance_card"}) + enter_analysis() +
        step({"report", "statistics_analysis_account_index"}) + step({"report", "statistics_history_period_index"}) +
        step({"report_item", "statistics_page/account/chooser", "displayText"}) +
        step({"report", StatisticsView::cash_zero_y_property});
    const auto lines = run_script(script);

    // Every balance is at most zero: the months before the purchase hold nothing, and the
    // axis ends at the zero line, at the chart's top.
    EXPECT_EQ(reported(lines, StatisticsView::cash_zero_y_property), "0");
    EXPECT_EQ(reported(lines, "statistics_analysis_status_text"), "");
    EXPECT_EQ(reported(lines, StatisticsView::history_bars_property), "1");
    // Made with a zero opening, the card started from zero with its first entry, today:
    // both charts draw that one month, and the months before it are a partial history.
    EXPECT_EQ(reported(lines, "balance_chart_series_c"), "1");
    EXPECT_EQ(reported(lines, "statistics_analysis_series_c"), "1");
    EXPECT_EQ(reported(lines, "balance_chart_flag"), "true");
    EXPECT_EQ(reported(lines, "statistics_cash_flag"), "true");
    EXPECT_EQ(reported(lines, StatisticsView::partial_history_property), "true");
    EXPECT_EQ(reported(lines, "statistics_history_current_period"), "false");
    EXPECT_EQ(reported(lines, "statistics_analysis_account_index"), "1");
    EXPECT_EQ(reported(lines, "statistics_history_period_index"), "1");
    EXPECT_EQ(reported(lines, "statistics_page/account/chooser.displayText"), "Carte");
    EXPECT_EQ(reported(lines, StatisticsView::cash_zero_y_property, 1), "0");

    const QImage page = picture(shot("negative-cash"));
    const QRect bar = geometry_of(lines, cash_bar);
    const QRect zero = geometry_of(lines, "statistics_page/cash_zero_line");
    ASSERT_GT(bar.height(), 100) << "the bar hangs the plot's height";
    EXPECT_LE(std::abs(bar.top() - zero.top()), 1) << "from the zero line";
    EXPECT_PIXEL(page, bar.center(), light_colour(&ThemeTable::error));
    // The zero line between November's empty bar and December's.
    EXPECT_PIXEL(page, QPoint(bar.left() - 5, zero.y() + 1), light_colour(&ThemeTable::border));
    const QImage top = picture(shot("negative-balance"));
    const QRect month = geometry_of(lines, balance_bar);
    const QRect balance_zero = geometry_of(lines, "statistics_page/balance_zero_line");
    ASSERT_GT(month.height(), 10);
    EXPECT_LE(std::abs(month.top() - balance_zero.top()), 1) << "a negative month hangs from the zero line";
    EXPECT_PIXEL(top, month.center(), light_colour(&ThemeTable::error));
    EXPECT_PIXEL(top, QPoint(balance_zero.x() + 3, balance_zero.y() + 1), light_colour(&ThemeTable::border));
}

// An account opened today with its balance: both charts draw its one month, both say the
// history is partial, and the cash card's note names the account that opens within the
// period; a card made with a zero opening starts with its first entry, today, so the year
// before stays a gap on both charts and the note names the card too. In French and
// Spanish, at 1280 × 720 and 1920 × 1080, the note stands whole in the card.
TEST_F(StatisticsScreenTest, TheCashCardAndTheAccountsChartAgreeAndTheNoteNamesTheNewAccount) {
    const std::string today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    const std::string note = "statistics_page/cash_summary_slot/cash_partial_note";
    std::string looks;
    for (const auto& [language, width, height] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"fr", "1280", "720"}, {"fr", "1920", "1080"}, {"es", "1280", "720"}, {"es", "1920", "1080"}}) {
        const std::string name = language + "-" + width;
        looks += step({"language", language}) + step({"resize", width, height}) + step({"click", "nav_accounts"}) +
                 step({"wait", "accounts_busy", "false"}) + step({"wait", "balance_chart_busy", "false"}) +
                 step({"shot", shot("accounts-chart-" + name)}) + enter_cash() +
                 step({"scroll", "statistics_page/scroll_area", "550"}) + step({"wait_item", note}) +
                 step({"fit", "cash " + name}) + step({"shot", shot("cash-" + name)});
    }
    const std::string script =
        new_user() + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
        step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
        step({"type", "editor_panel/name_field", "Compte courant commun"}) +
        step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
        step({"type", "editor_panel/opening_field", "2 345 678,90"}) + step({"click", "editor_panel/save_button"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "1"}) +
        step({"wait", "balance_chart_series_c", "1"}) + step({"wait", "balance_chart_busy", "false"}) +
        step({"report", "balance_chart_series_c"}) + step({"report", "balance_chart_flag"}) + enter_cash() +
        step({"report", "statistics_analysis_series_c"}) + step({"report", "statistics_cash_flag"}) +
        step({"report", "statistics_cash_opened_text"}) + step({"own_texts", "Ann", "Compte courant commun"}) + looks +
        step({"language", "fr"}) + step({"resize", "1280", "720"}) + step({"click", "nav_accounts"}) +
        step({"wait", "accounts_busy", "false"}) + step({"click", "new_account_button"}) +
        step({"wait", "account_editor_mode", "true"}) + step({"type", "editor_panel/name_field", "Carte"}) +
        step({"wait_item", "editor_panel/owner_0", "checked", "true"}) + step({"click", "editor_panel/save_button"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "2"}) +
        step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
        step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
        step({"choose", "editor_panel/account_field", "Carte"}) + step({"type", "editor_panel/amount_field", "45,50"}) +
        step({"type", "editor_panel/label_field", "Courses"}) + step({"click", "editor_panel/save_correction_button"}) +
        step({"wait", "editor_mode", "0"}) + step({"wait", "transactions_busy", "false"}) + enter_analysis() +
        step({"report", "statistics_analysis_series_c"}) + step({"report", "statistics_cash_flag"}) +
        step({"report", "statistics_cash_opened_text"}) + step({"report", "statistics_cash_opening_text"}) +
        step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
        step({"wait", "balance_chart_busy", "false"}) + step({"report", "balance_chart_series_c"}) +
        step({"report", "balance_chart_flag"}) + step({"report", "balance_chart_text_a"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "balance_chart_series_c"), "1");
    EXPECT_EQ(reported(lines, "statistics_analysis_series_c"), "1");
    EXPECT_EQ(reported(lines, "balance_chart_flag"), "true");
    EXPECT_EQ(reported(lines, "statistics_cash_flag"), "true");
    EXPECT_EQ(reported(lines, "statistics_cash_opened_text"), "Compte courant commun (" + today + ")");
    // Every text of both pages whole, and written as its language writes it.
    int checked = 0;
    for (const auto& line : lines) {
        if (line.fields.size() >= 3 && (line.fields[0] == "cut" || line.fields[0] == "french")) {
            ADD_FAILURE() << line.fields[0] << " " << line.fields[1] << ": " << line.fields[2];
        }
        if (!line.fields.empty() && line.fields[0] == "fit") ++checked;
    }
    EXPECT_EQ(checked, 4);
    // The card starts today with its first entry: the months before stay gaps on both
    // charts, the year has no start balance, and the note names both accounts.
    EXPECT_EQ(reported(lines, "statistics_analysis_series_c", 1), "1");
    EXPECT_EQ(reported(lines, "statistics_cash_flag", 1), "true");
    EXPECT_EQ(reported(lines, "statistics_cash_opened_text", 1),
              "Carte (" + today + "), Compte courant commun (" + today + ")");
    EXPECT_EQ(reported(lines, "statistics_cash_opening_text"), "\u2014");
    EXPECT_EQ(reported(lines, "balance_chart_series_c", 1), "1");
    EXPECT_EQ(reported(lines, "balance_chart_flag", 1), "true");
    EXPECT_EQ(reported(lines, "balance_chart_text_a"), "\u2014");
}

// Dark and English in a window too narrow for the side-by-side sections.
// The window cannot be narrower than 1280 physical pixels: at a display scale of 2 that is
// 640 logical ones, where both sections stack.
TEST_F(StatisticsScreenTest, TheNarrowLayoutInDarkAndEnglish) {
    use_screen(3840, 2400, 2);
    std::ofstream(folder_ / "appearance.theme", std::ios::trunc) << "blue\nwindow-size="
                                                                 << "1700x1500"
                                                                 << "\nwindow-maximized=false\n";
    // The offscreen platform grabs the window at one pixel per logical pixel.
    const auto at = [](QPoint logical) { return logical; };
    // December's bar, the only one: the card starts with the purchase.
    const std::string cash_bar = "statistics_page/cash_canvas/chart_bar_0/chart_bar_layer";
    const std::string script =
        new_user() + step({"click", "nav_settings"}) + step({"click", "settings_tab_5"}) +
        step({"wait_item", "appearance_section/theme_tile_4"}) + step({"click", "appearance_section/theme_tile_4"}) +
        step({"wait", "theme_index", "4"}) + step({"click", "settings_tab_0"}) +
        step({"wait_item", "general_section/language_row/box"}) +
        step({"choose", "general_section/language_row/box", "English"}) + step({"wait", "language_index", "1"}) +
        new_account("Card") + purchase("120,00") + enter_analysis() +
        step({"wait_item", "statistics_page/breakdown_narrow_slot"}) +
        step({"wait_item", "statistics_page/trends_narrow_slot"}) + step({"wait_item", cash_bar}) +
        step({"report_item", "statistics_page/positive_label", "text"}) +
        step({"report_item", "statistics_page/cash_summary_figures", "text"}) +
        step({"report_item", "statistics_page/cash_summary_figures", "width"}) +
        step({"report_item", "statistics_page/cash_summary_figures", "implicitWidth"}) +
        step({"shot", shot("narrow-dark-top")}) + step({"geometry", "statistics_page/balance_card"}) +
        step({"scroll", "statistics_page/scroll_area", "900"}) + step({"shot", shot("narrow-dark")}) +
        step({"geometry", cash_bar}) + step({"geometry", "statistics_page/cash_card"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "statistics_page/positive_label.text"), "Positive balance");
    EXPECT_EQ(reported(lines, "statistics_page/cash_summary_figures.text").rfind("Opening balance: ", 0), 0u);
    EXPECT_LE(std::stod(reported(lines, "statistics_page/cash_summary_figures.implicitWidth")),
              std::stod(reported(lines, "statistics_page/cash_summary_figures.width")))
        << "the summary is not cut";
    const QImage page = picture(shot("narrow-dark"));
    const QRect card = geometry_of(lines, "statistics_page/cash_card");
    EXPECT_LT(card.width(), 870 - 18 - 48);
    EXPECT_PIXEL(page, at(QPoint(card.right() - 6, card.y() + card.height() / 2)), dark_colour(&ThemeTable::surface));
    EXPECT_PIXEL(page, at(geometry_of(lines, cash_bar).center()), dark_colour(&ThemeTable::error));
    const QImage top = picture(shot("narrow-dark-top"));
    const QRect balance = geometry_of(lines, "statistics_page/balance_card");
    EXPECT_PIXEL(top, at(QPoint(balance.x() - 12, balance.y() + balance.height() / 2)),
                 dark_colour(&ThemeTable::background));
    EXPECT_PIXEL(top, at(QPoint(balance.x() + balance.width() / 2, balance.y() + 6)),
                 dark_colour(&ThemeTable::surface));
}

}  // namespace
}  // namespace quillmoor::app
