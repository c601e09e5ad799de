// The analysis page of the real program, on a data file made through its own screens: the
// first user, an account with an opening balance, a purchase today; then "Analyse" in a
// 1280 × 720 window, read back from the report and a screenshot.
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
#include "e2e/end_to_end_support.hpp"
#include "theme_colors.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using testing::near_colour;

QColor light_colour(ThemeRow ThemeTable::*role) { return QColor::fromRgb(pick(theme_table.*role, 0)); }


class StatisticsScreenTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        std::ofstream(root() / "screens.json") << R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920, )"
                                                  R"("height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        platform_ = "offscreen:configfile=" + (root() / "screens.json").string();
        data_file_ = make_data_file();
        // A stored window size, which the program takes as it is when the monitor holds it.
        std::ofstream(folder_ / "appearance.theme") << "blue\nwindow-size=" << "1280x720" << "\nwindow-maximized=false\n";
        ASSERT_TRUE(app_state::set_last_database_path(folder_ / "app-state.json", data_file_));
        const QString shots = QStringLiteral(QUILLMOOR_TEST_OUTPUT_DIR);
        ASSERT_TRUE(QDir().mkpath(shots));
        shots_ = shots.toStdString();
    }

    std::string shot(const std::string& name) const {
        return shots_ + "/statistics-" + name + ".png";
    }

    fs::path data_file_;
    std::string shots_;
};

TEST_F(StatisticsScreenTest, OpensOnANewFileWithWhatTheScreensRecorded) {
    const std::string today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    const std::string script =
        step({"wait", "persons_required", "true"}) + step({"wait_item", "first_user_form/name_field"}) +
        step({"type", "first_user_form/name_field", "Ann"}) + step({"click", "first_user_form/add_button"}) +
        step({"wait", "persons_required", "false"}) + step({"wait", "persons", "1"}) +
        step({"click", "nav_accounts"}) + step({"wait", "accounts_state", "false"}) +
        step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
        step({"type", "editor_panel/name_field", "Courant"}) + step({"click", "editor_panel/owner_0"}) +
        step({"type", "editor_panel/opening_field", "250,00"}) + step({"click", "editor_panel/save_button"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "1"}) +
        step({"click", "nav_transactions"}) + step({"wait", "transactions_state", "false"}) +
        step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
        step({"type", "editor_panel/date_field/line_edit", today}) +
        step({"type", "editor_panel/amount_field", "45,50"}) + step({"type", "editor_panel/label_field", "Courses"}) +
        step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions_state", "false"}) +
        // The analysis page: its loads end with the purchase in the expense breakdown.
        step({"click", "nav_analysis"}) + step({"wait_item", "statistics_page/balance_card"}) +
        step({"wait", "statistics_mortgage_rows_a", "1"}) + step({"wait", "statistics_analysis_state", "false"}) +
        step({"wait_not", "statistics_history_status_text", "Actualisation…"}) +
        step({"report", "statistics_choices_a"}) + step({"report", "statistics_cash_closing_text"}) +
        step({"report", "statistics_mortgage_rows_b"}) + step({"report", "statistics_history_series_a"}) +
        step({"report", "statistics_analysis_status_text"}) +
        step({"geometry", "statistics_page/balance_card"}) + step({"shot", shot("page")});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "statistics_choices_a"), "1");
    EXPECT_NE(reported(lines, "statistics_cash_closing_text").find("204,50"), std::string::npos);
    EXPECT_EQ(reported(lines, "statistics_mortgage_rows_b"), "0");  // an opening is no income
    EXPECT_EQ(reported(lines, "statistics_history_series_a"), "1");
    EXPECT_EQ(reported(lines, "statistics_analysis_status_text"), "");

    const QImage page = picture(shot("page"));
    const QRect card = geometry_of(lines, "statistics_page/balance_card");
    ASSERT_TRUE(page.rect().contains(card)) << card.x() << "," << card.y();
    EXPECT_PIXEL(page, QPoint(card.x() + card.width() / 2, card.y() + card.height() / 2),
                 light_colour(&ThemeTable::surface));
    EXPECT_PIXEL(page, QPoint(card.x() + card.width() / 2, card.y()), light_colour(&ThemeTable::separator));
    EXPECT_PIXEL(page, QPoint(card.x() - 16, card.y() + card.height() / 2), light_colour(&ThemeTable::background));
}

}  // namespace
}  // namespace quillmoor::app
