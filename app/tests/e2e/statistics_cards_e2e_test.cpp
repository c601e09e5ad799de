// The category breakdown and category trend cards of the analysis page in the real program,
// on a data file made through its own screens: the first user, an account, two purchases
// and two incomes in four categories; then "Analyse", read back from the report and from
// screenshots, wide and light in French, then narrow in Dark and English.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <string>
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

constexpr double light = 0;
constexpr double dark = 4;

QColor colour(ThemeRow ThemeTable::*role, double theme) { return QColor::fromRgb(pick(theme_table.*role, theme)); }
QColor category(int index, double theme) { return QColor::fromRgb(category_colour(index, theme)); }

class StatisticsCardsScreenTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        screen(1);
        data_file_ = make_known_data_file();
        name_shots("statistics-cards-");
    }
    // One monitor of 1920 × 1200 logical pixels, at `scale` device pixels to one.
    void screen(int scale) { use_screen(1920 * scale, 1200 * scale, scale); }
    // The stored theme and window size (in device pixels).
    void window(const std::string& theme, const std::string& size) {
        std::ofstream(folder_ / "appearance.theme")
            << theme << "\nwindow-size=" << size << "\nwindow-maximized=false\n";
    }

    // An operation typed in the transaction editor, in the category named `category`.
    static std::string operation(const std::string& label, const std::string& amount, const std::string& category,
                                 bool income) {
        const std::string today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString();
        std::string steps = step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"});
        if (income) steps += step({"choose", "editor_panel/type_field", "Revenu"});
        return steps + step({"type", "editor_panel/date_field/line_edit", today}) +
               step({"type", "editor_panel/amount_field", amount}) + step({"type", "editor_panel/label_field", label}) +
               step({"click", "editor_panel/category_field/field_button"}) + step({"wait_item", "scroller"}) +
               step({"click", "scroller/*@text=" + category}) + step({"gone", "scroller"}) +
               step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
               step({"wait", "transactions_busy", "false"});
    }
    // The first user, an account, and the four operations.
    static std::string record() {
        return first_user_steps() + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
               step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
               step({"type", "editor_panel/name_field", "Courant"}) +
               step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
               step({"type", "editor_panel/opening_field", "250,00"}) + step({"click", "editor_panel/save_button"}) +
               step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "1"}) +
               step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
               operation("Courses", "45,50", "Épicerie", false) + operation("Essence", "60,00", "Carburant", false) +
               operation("Dividende", "300,00", "Dividendes", true) + operation("Pension", "100,00", "Pensions", true);
    }
    // The analysis page, once its cards are loaded.
    static std::string open_the_page() {
        return step({"click", "nav_analysis"}) + step({"wait_item", "statistics_page/income_card"}) +
               step({"wait", StatisticsView::expense_breakdown_rows_property, "2"}) +
               step({"wait", StatisticsView::income_breakdown_rows_property, "2"}) +
               step({"wait", StatisticsView::expense_breakdown_note_property, ""}) +
               step({"wait", StatisticsView::expense_trend_message_property, ""}) +
               step({"wait", StatisticsView::income_trend_message_property, ""}) + answered();
    }
    // Until no card of the analysis page waits for its answer.
    static std::string answered() {
        return step({"wait", "statistics_history_busy", "false"}) +
               step({"wait", StatisticsView::breakdowns_busy_property, "false"}) +
               step({"wait", StatisticsView::expense_trend_busy_property, "false"}) +
               step({"wait", StatisticsView::income_trend_busy_property, "false"});
    }
};

// The middle of a ring slice that starts at `start` degrees and sweeps `sweep`, in the donut
// square `square` (the ring runs from 32 to 56 of its 120 units).
QPoint ring_point(const QRect& square, double start, double sweep) {
    const double angle = (start + sweep / 2) * M_PI / 180;
    const double radius = 44.0 * square.width() / 120;
    return {static_cast<int>(std::lround(square.x() + square.width() / 2.0 + radius * std::cos(angle))),
            static_cast<int>(std::lround(square.y() + square.height() / 2.0 + radius * std::sin(angle)))};
}

TEST_F(StatisticsCardsScreenTest, WideInFrenchTheCardsDrawWhatTheScreensRecorded) {
    window("blue", "1500x1150");
    const std::string script =
        record() + open_the_page() + step({"geometry", "statistics_page"}) +
        // The expense rows and the income donut with the tooltip of its first slice.
        step({"hover", "statistics_page/expense_card"}) + step({"geometry", "statistics_page/expense_card"}) +
        step({"geometry", "statistics_page/income_card"}) +
        step({"geometry", "statistics_page/expense_list/bar_row_0/fill"}) +
        step({"geometry", "statistics_page/expense_list/bar_row_1/fill"}) +
        step({"geometry", "statistics_page/income_donut/donut_square"}) +
        step({"report_item", "statistics_page/income_donut/centre", "text"}) + step({"shot", shot("breakdown")}) +
        // 75 % of the income on the first slice, from 12 o'clock: its middle is at 45°.
        step({"hover", "statistics_page/income_donut/donut_square", "0.7593", "0.7593"}) +
        step({"wait_item", "statistics_page/income_donut/tooltip_0", "visible", "true"}) +
        step({"geometry", "statistics_page/income_donut/tooltip_0/donut_tooltip_card"}) +
        step({"report_item", "statistics_page/income_donut/tooltip_0/donut_tooltip_value", "text"}) +
        step({"shot", shot("donut-tooltip")}) +
        // The expense trend narrowed to one group.
        step({"hover", "statistics_page/expense_trend_card"}) +
        step({"choose", "statistics_page/expense_trend_card/filter_bar/category/chooser", "Alimentation"}) +
        step({"wait", StatisticsView::expense_trend_category_index_property, "2"}) +
        step({"wait", StatisticsView::expense_trend_message_property, ""}) +
        step({"report", StatisticsView::expense_trend_subcategories_property}) +
        step({"report", StatisticsView::expense_trend_bars_property}) +
        step({"hover", "statistics_page/expense_trend_card/legend"}) +
        step({"geometry", "statistics_page/expense_trend_card"}) +
        step({"geometry", "statistics_page/income_trend_card"}) +
        step({"geometry", "statistics_page/expense_trend_card/plot/chart_bar_0/chart_bar_fill"}) +
        step({"geometry", "statistics_page/income_trend_card/plot/chart_bar_0/chart_bar_fill"}) +
        step({"shot", shot("trends")}) +
        // Away and back: the card keeps its category.
        step({"click", "nav_dashboard"}) + step({"click", "nav_analysis"}) +
        step({"wait_item", "statistics_page/expense_trend_card"}) +
        step({"wait", StatisticsView::expense_trend_message_property, ""}) +
        step({"report", StatisticsView::expense_trend_category_index_property});
    const auto lines = run_script(script);

    const QRect page = geometry_of(lines, "statistics_page");
    ASSERT_GE(page.width(), 1000);  // both arrangements side by side
    const QRect expense = geometry_of(lines, "statistics_page/expense_card");
    const QRect income = geometry_of(lines, "statistics_page/income_card");
    EXPECT_EQ(expense.y(), income.y());
    EXPECT_NEAR(income.x(), expense.right() + 1 + 12, 1);

    const QImage breakdown = picture(shot("breakdown"));
    // Fuel (60,00) is the largest expense and fills its track; the groceries (45,50) three quarters.
    const QRect first = geometry_of(lines, "statistics_page/expense_list/bar_row_0/fill");
    const QRect second = geometry_of(lines, "statistics_page/expense_list/bar_row_1/fill");
    EXPECT_NEAR(second.width(), first.width() * 4550 / 6000, 2);
    EXPECT_PIXEL(breakdown, first.center(), category(0, light));
    EXPECT_PIXEL(breakdown, second.center(), category(1, light));
    EXPECT_PIXEL(breakdown, QPoint(expense.x() + 6, expense.center().y()), colour(&ThemeTable::breakdown_card, light));
    // The donut: dividends 75 % from 12 o'clock, pensions the last quarter.
    const QRect square = geometry_of(lines, "statistics_page/income_donut/donut_square");
    EXPECT_PIXEL(breakdown, ring_point(square, -90, 270), category(0, light));
    EXPECT_PIXEL(breakdown, ring_point(square, 180, 90), category(1, light));
    EXPECT_NE(reported(lines, "statistics_page/income_donut/centre.text").find("400,00"), std::string::npos);

    const QImage tooltip = picture(shot("donut-tooltip"));
    const QRect card = geometry_of(lines, "statistics_page/income_donut/tooltip_0/donut_tooltip_card");
    EXPECT_NE(reported(lines, "statistics_page/income_donut/tooltip_0/donut_tooltip_value.text").find("75,0 %"),
              std::string::npos);
    EXPECT_PIXEL(tooltip, QPoint(card.x() + 4, card.center().y()), colour(&ThemeTable::surface, light));

    // All, then the group's three categories.
    EXPECT_EQ(reported(lines, StatisticsView::expense_trend_subcategories_property), "4");
    EXPECT_EQ(reported(lines, StatisticsView::expense_trend_bars_property), "1");
    const QImage trends = picture(shot("trends"));
    const QRect expense_trend = geometry_of(lines, "statistics_page/expense_trend_card");
    const QRect income_trend = geometry_of(lines, "statistics_page/income_trend_card");
    EXPECT_EQ(expense_trend.y(), income_trend.y());
    EXPECT_PIXEL(trends,
                 geometry_of(lines, "statistics_page/expense_trend_card/plot/chart_bar_0/chart_bar_fill").center(),
                 colour(&ThemeTable::expense_accent, light));
    EXPECT_PIXEL(trends,
                 geometry_of(lines, "statistics_page/income_trend_card/plot/chart_bar_0/chart_bar_fill").center(),
                 colour(&ThemeTable::teal, light));
    EXPECT_EQ(reported(lines, StatisticsView::expense_trend_category_index_property), "2");
}

// The window's least width leaves the page 1060 px at one device pixel to one: the narrow
// arrangements are those of a window on a monitor that doubles its pixels.
TEST_F(StatisticsCardsScreenTest, NarrowInDarkAndEnglishTheCardsStack) {
    screen(2);
    window("dark", "1800x2300");
    const std::string script =
        record() + step({"click", "nav_settings"}) + step({"click", "settings_tab_0"}) +
        step({"wait_item", "general_section/language_row/box"}) +
        step({"choose", "general_section/language_row/box", "English"}) + step({"wait", "language_index", "1"}) +
        // The catalogue is swapped once the choice is stored: a loaded machine may draw the
        // page before that.
        open_the_page() +
        step({"wait_item", "statistics_page/expense_card/header/title", "text", "Expense breakdown"}) +
        step({"geometry", "statistics_page"}) + step({"hover", "statistics_page/expense_card"}) +
        step({"geometry", "statistics_page/expense_card"}) + step({"geometry", "statistics_page/income_card"}) +
        step({"geometry", "statistics_page/expense_list/bar_row_0/fill"}) +
        step({"report_item", "statistics_page/expense_card/header/title", "text"}) +
        step({"shot", shot("narrow-dark")}) + step({"hover", "statistics_page/income_trend_card"}) +
        step({"geometry", "statistics_page/expense_trend_card"}) +
        step({"geometry", "statistics_page/income_trend_card"}) +
        step({"report_item", "statistics_page/income_trend_card/header/title", "text"});
    const auto lines = run_script(script);

    ASSERT_LT(geometry_of(lines, "statistics_page").width(), 870);
    const QRect expense = geometry_of(lines, "statistics_page/expense_card");
    const QRect income = geometry_of(lines, "statistics_page/income_card");
    EXPECT_EQ(expense.x(), income.x());
    EXPECT_EQ(expense.width(), income.width());
    EXPECT_NEAR(income.y(), expense.bottom() + 1 + 12, 1);
    const QRect expense_trend = geometry_of(lines, "statistics_page/expense_trend_card");
    const QRect income_trend = geometry_of(lines, "statistics_page/income_trend_card");
    EXPECT_EQ(expense_trend.x(), income_trend.x());
    EXPECT_NEAR(income_trend.y(), expense_trend.bottom() + 1 + 16, 1);
    EXPECT_EQ(reported(lines, "statistics_page/expense_card/header/title.text"), "Expense breakdown");
    EXPECT_EQ(reported(lines, "statistics_page/income_trend_card/header/title.text"), "Income trends");

    const QImage shot_image = picture(shot("narrow-dark"));
    EXPECT_PIXEL(shot_image, QPoint(expense.x() + 6, expense.center().y()), colour(&ThemeTable::breakdown_card, dark));
    EXPECT_PIXEL(shot_image, geometry_of(lines, "statistics_page/expense_list/bar_row_0/fill").center(),
                 category(0, dark));
}

// While their answers come, the analysis page's history, breakdown and trend cards and the
// forecast's key figures say the one loading word of every page, in each language, where the
// chart, the rows or the figure will stand: no card of its own word, no dash that reads as no
// value. Each wait is held by raising the part's flag the window shows, once the page answered.
TEST_F(StatisticsCardsScreenTest, WhileTheirAnswersComeTheCardsAndTheForecastSayTheOneLoadingWord) {
    window("blue", "1500x1150");
    struct Language {
        std::string name;
        std::string index;
        std::string word;
    };
    const std::vector<Language> languages{{"Français", "0", "Chargement…"},
                                          {"English", "1", "Loading…"},
                                          {"Español", "2", "Cargando…"},
                                          {"Português", "3", "A carregar…"},
                                          {"Deutsch", "4", "Laden…"}};
    const std::vector<std::string> card_flags{"statistics_history_busy", StatisticsView::breakdowns_busy_property,
                                              StatisticsView::expense_trend_busy_property,
                                              StatisticsView::income_trend_busy_property};
    const std::vector<std::string> notes{"statistics_page/balance_status_line", "statistics_page/expense_message",
                                         "statistics_page/income_message", "statistics_page/expense_trend_card/notice",
                                         "statistics_page/income_trend_card/notice"};
    const std::vector<std::string> figures{
        "forecast_panel/forecast_card_0/value", "forecast_panel/forecast_card_1/value",
        "forecast_panel/forecast_card_2/value", "forecast_panel/forecast_card_3/value"};
    std::string script =
        first_user_steps() + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
        step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
        step({"type", "editor_panel/name_field", "Courant"}) +
        step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
        step({"type", "editor_panel/opening_field", "250,00"}) + step({"click", "editor_panel/save_button"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "1"});
    for (const Language& language : languages) {
        script += step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_0"}) +
                  step({"click", "settings_tab_0"}) + step({"wait_item", "general_section/language_row/box"}) +
                  step({"choose", "general_section/language_row/box", language.name}) +
                  step({"wait", "language_index", language.index}) + step({"click", "nav_analysis"}) +
                  step({"wait_item", "statistics_page/balance_card"}) + answered();
        for (const std::string& flag : card_flags) script += step({"set", flag, "true"});
        // The catalogue is swapped once the choice is stored: the word may come a frame later.
        script += step({"wait_item", notes.front(), "text", language.word}) +
                  step({"gone", "statistics_page/balance_chart_slot"}) +
                  step({"gone", "statistics_page/expense_trend_card/chart"}) +
                  step({"gone", "statistics_page/expense_list"});
        for (const std::string& note : notes) script += step({"report_item", note, "text"});
        script += step({"shot", shot("analysis-waits-" + language.index)});
        for (const std::string& flag : card_flags) script += step({"set", flag, "false"});
        script += step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
                  step({"wait", "forecast_busy", "false"}) + step({"set", "forecast_busy", "true"}) +
                  step({"wait_item", figures.front(), "text", language.word});
        for (const std::string& figure : figures) script += step({"report_item", figure, "text"});
        script += step({"shot", shot("forecast-waits-" + language.index)}) + step({"set", "forecast_busy", "false"});
    }
    const auto lines = run_script(script);

    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        const std::size_t nth = static_cast<std::size_t>(std::stoi(language.index));
        for (const std::string& note : notes) EXPECT_EQ(reported(lines, note + ".text", nth), language.word) << note;
        for (const std::string& figure : figures) {
            EXPECT_EQ(reported(lines, figure + ".text", nth), language.word) << figure;
        }
    }
}

}  // namespace
}  // namespace quillmoor::app
