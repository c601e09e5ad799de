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

#include <QtCore/QDir>
#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include "app_state.hpp"
#include "e2e/end_to_end_support.hpp"
#include "format.hpp"
#include "theme_colors.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using testing::near_colour;

QColor light_colour(ThemeRow ThemeTable::*role) { return QColor::fromRgb(pick(theme_table.*role, 0)); }

class NetWorthScreenTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        // What the program makes of a new file: a household and its categories, nobody yet.
        data_file_ = make_known_data_file();
        shots_ = screenshot_folder();
    }

    std::string shot(const std::string& name) const { return shots_ + "/net-worth-" + name + ".png"; }
    std::vector<std::string> stored(const std::string& query) const { return column(data_file_, query.c_str()); }

    fs::path data_file_;
    std::string shots_;
};


TEST_F(NetWorthScreenTest, AssetsAreCreatedValuedArchivedAndDeleted) {
    const std::string script =
        first_user_steps() +
        step({"click", "nav_net_worth"}) + step({"wait", "net_worth_state", "false"}) +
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
        step({"wait", "net_worth_state", "false"}) + step({"shot", shot("management")}) +
        // A second valuation from its row.
        step({"click", "net_worth_management/asset_row_0"}) +
        step({"wait", "net_worth_editor_mode", "2"}) + step({"wait", "asset_valuations", "1"}) +
        step({"type", "net_worth_editor/valuation_date_field", "01/06/2024"}) +
        step({"type", "net_worth_editor/valuation_value_field", "260000"}) +
        step({"click", "net_worth_editor/editor_action"}) + step({"wait", "asset_valuations", "2"}) +
        step({"shot", shot("editor-valuations")}) +
        // Archived: the editor closes and the row says so.
        step({"click", "net_worth_editor/archive_item"}) + step({"wait", "net_worth_editor_mode", "0"}) +
        step({"wait", "net_worth_state", "false"}) +
        step({"report_item", "net_worth_management/asset_row_0", "cell_1"}) +
        // Deleted through the confirmation.
        step({"click", "net_worth_management/asset_row_0"}) +
        step({"wait", "net_worth_editor_mode", "2"}) + step({"click", "net_worth_editor/delete_item"}) +
        step({"wait", "net_worth_delete_kind", "1"}) + step({"wait_item", "net_worth_delete_dialog"}) +
        step({"shot", shot("delete")}) + step({"click", "net_worth_delete_dialog/confirm_button"}) +
        step({"wait", "net_worth_assets", "0"}) + step({"wait", "net_worth_editor_mode", "0"}) +
        step({"click", "net_worth_page/overview_tab"}) + step({"wait", "net_worth_tab_index", "0"}) +
        step({"shot", shot("overview")});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "net_worth_management/asset_row_0.cell_1"), "Maison (archivé)");
    EXPECT_TRUE(stored("SELECT name FROM assets").empty());
    EXPECT_TRUE(stored("SELECT id FROM asset_valuations").empty());

    const QImage editor = picture(shot("editor-new"));
    const QRect panel = geometry_of(lines, "net_worth_editor");
    EXPECT_PIXEL(editor, QPoint(panel.x() + 8, panel.y() + panel.height() / 2), light_colour(&ThemeTable::surface));
    EXPECT_PIXEL(editor, QPoint(panel.x() - 8, panel.y() + panel.height() / 2),
                 light_colour(&ThemeTable::background));
}

// A fund fed from the Transactions screen, its movement reversed through the confirmation,
// then the overview with data: figures, the chart card and the list cards.
TEST_F(NetWorthScreenTest, AFundsMovementIsReversedAndTheOverviewShowsTheFigures) {
    const auto new_asset = [](const std::string& name, const std::string& kind, const std::string& value) {
        return step({"click", "net_worth_page/add_asset"}) + step({"wait", "net_worth_editor_mode", "1"}) +
               step({"type", "net_worth_editor/asset_name_field", name}) +
               step({"choose", "net_worth_editor/asset_kind_choice", kind}) +
               step({"type", "net_worth_editor/asset_valuation_date_field", "01/01/2024"}) +
               step({"type", "net_worth_editor/asset_value_field", value}) +
               step({"click", "net_worth_editor/asset_owner_0"}) + step({"click", "net_worth_editor/editor_action"}) +
               step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_state", "false"});
    };
    const std::string script =
        first_user_steps() + step({"click", "nav_accounts"}) +
        step({"wait", "accounts_state", "false"}) + step({"click", "new_account_button"}) +
        step({"wait", "account_editor_mode", "true"}) + step({"type", "editor_panel/name_field", "Courant"}) +
        step({"wait_item", "editor_panel/owner_0", "checked", "true"}) + step({"click", "editor_panel/save_button"}) +
        step({"wait", "account_editor_mode", "false"}) + step({"wait", "accounts", "1"}) +
        // A fund awaiting its first deposit (valued at zero) and a house.
        step({"click", "nav_net_worth"}) + step({"wait", "net_worth_state", "false"}) +
        step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
        new_asset("Fonds", "Actif financier", "0") + step({"wait", "net_worth_assets", "1"}) +
        new_asset("Maison", "Immobilier", "250000") + step({"wait", "net_worth_assets", "2"}) +
        // 100,00 moved into the fund from the Transactions screen.
        step({"click", "nav_transactions"}) + step({"wait", "transactions_state", "false"}) +
        step({"click", "new_transfer_button"}) + step({"wait", "editor_mode", "2"}) +
        step({"choose", "editor_panel/transfer_kind_field", "Vers un actif financier"}) +
        step({"choose", "editor_panel/asset_field", "Fonds"}) +
        step({"type", "editor_panel/transfer_date_field/line_edit", "02/01/2024"}) +
        step({"type", "editor_panel/transfer_amount_field", "100,00"}) +
        step({"type", "editor_panel/transfer_label_field", "Versement fonds"}) +
        step({"click", "editor_panel/save_transfer_button"}) + step({"wait", "editor_mode", "0"}) +
        // The fund's movement, reversed after its confirmation.
        step({"click", "nav_net_worth"}) + step({"wait", "net_worth_state", "false"}) +
        step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
        step({"click", "net_worth_management/asset_row_0"}) + step({"wait", "net_worth_editor_mode", "2"}) +
        step({"wait", "financial_asset_movements", "1"}) + step({"shot", shot("fund")}) +
        step({"click", "net_worth_editor/reverse_movement_0"}) + step({"wait_item", "net_worth_page/reverse_confirmation"}) +
        step({"shot", shot("reverse")}) + step({"click", "net_worth_page/confirm_reverse"}) +
        step({"wait", "financial_asset_movements", "2"}) + step({"wait", "net_worth_state", "false"}) +
        step({"report", "financial_asset_tracked_value_text"}) +
        step({"click", "net_worth_editor/close_editor"}) + step({"wait", "net_worth_editor_mode", "0"}) +
        step({"click", "net_worth_page/overview_tab"}) + step({"wait", "net_worth_tab_index", "0"}) +
        step({"wait_item", "net_worth_page/chart_card_EUR"}) + step({"geometry", "net_worth_page/chart_card_EUR"}) +
        step({"shot", shot("overview-data")});
    const auto lines = run_script(script);

    EXPECT_EQ(stored("SELECT group_concat(m.amount_minor || ' ' || (m.correction_of IS NOT NULL), ',') FROM "
                     "(SELECT * FROM financial_asset_movements ORDER BY correction_of IS NOT NULL) m"),
              std::vector<std::string>{"10000 0,-10000 1"});
    EXPECT_EQ(reported(lines, "financial_asset_tracked_value_text"),
              format::format_money(0, "EUR", 0));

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

}  // namespace
}  // namespace quillmoor::app
