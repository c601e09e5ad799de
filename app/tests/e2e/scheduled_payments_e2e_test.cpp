// The Scheduled payments screen of the real program, from a new data file: the first
// user on Settings › Users, two accounts on the Accounts page, then a rule and a recurring
// transfer made in the rule editor, an edit, a switch off and on, the posting of both due
// occurrences, the forecast, two calendar months, a rule opened from a transaction of
// the Transactions editor and a deletion, all as a person does them on the offscreen
// window, read back from the report, the screenshots and the data file.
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
#include "theme_colors.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using testing::near_colour;

QColor light_colour(ThemeRow ThemeTable::*role) { return QColor::fromRgb(pick(theme_table.*role, 0)); }

class ScheduledPaymentsScreenTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        std::ofstream(root() / "screens.json") << R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920, )"
                                                  R"("height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        platform_ = "offscreen:configfile=" + (root() / "screens.json").string();
        data_file_ = make_data_file();
        ASSERT_TRUE(app_state::set_last_database_path(folder_ / "app-state.json", data_file_));
        const QString shots = QStringLiteral(QUILLMOOR_TEST_OUTPUT_DIR);
        ASSERT_TRUE(QDir().mkpath(shots));
        shots_ = shots.toStdString();
    }

    std::string shot(const std::string& name) const { return shots_ + "/scheduled-" + name + ".png"; }
    std::vector<std::string> stored(const std::string& query) const { return column(data_file_, query.c_str()); }

    fs::path data_file_;
    std::string shots_;
};


std::string new_account(const std::string& name) {
    return step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
           step({"type", "editor_panel/name_field", name}) + step({"click", "editor_panel/owner_0"}) +
           step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"});
}

TEST_F(ScheduledPaymentsScreenTest, FromANewFileToPostedRulesForecastAndCalendar) {
    const std::string rent_row = "rules_list/*@cell_1=Loyer";
    const std::string saving_row = "rules_list/*@cell_1=Virement · Épargne";
    const std::string script =
        step({"wait", "persons_required", "true"}) + step({"wait_item", "first_user_form/name_field"}) +
        step({"type", "first_user_form/name_field", "Ann"}) + step({"click", "first_user_form/add_button"}) +
        step({"wait", "persons_required", "false"}) + step({"click", "nav_accounts"}) +
        step({"wait", "accounts_state", "false"}) + new_account("Courant") + step({"wait", "accounts", "1"}) +
        new_account("Livret") + step({"wait", "accounts", "2"}) +
        // A monthly rent starting today, so today's payment is due.
        step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_state", "false"}) +
        step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
        step({"type", "rule_editor/editor_label", "Loyer"}) + step({"type", "rule_editor/editor_amount", "800,00"}) +
        step({"shot", shot("editor")}) + step({"geometry", "rule_editor"}) +
        step({"click", "rule_editor/editor_save"}) + step({"wait", "rule_editor_mode", "false"}) +
        step({"wait", "recurring_rules", "1"}) +
        // A recurring transfer to the savings account.
        step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
        step({"choose", "rule_editor/editor_kind", "Virement"}) +
        step({"type", "rule_editor/editor_label", "Épargne"}) + step({"type", "rule_editor/editor_amount", "100"}) +
        step({"click", "rule_editor/editor_save"}) + step({"wait", "rule_editor_mode", "false"}) +
        step({"wait", "recurring_rules", "2"}) +
        // The rent goes up.
        step({"click", rent_row + "/edit_action"}) + step({"wait", "rule_editor_label", "Loyer"}) +
        step({"type", "rule_editor/editor_amount", "850,00"}) + step({"click", "rule_editor/editor_save"}) +
        step({"wait", "rule_editor_mode", "false"}) + step({"wait", "recurring_state", "false"}) +
        // Switched off and on again from its badge.
        step({"click", saving_row + "/status_badge_touch"}) + step({"wait_item", saving_row, "cell_5", "Inactive"}) +
        step({"click", saving_row + "/status_badge_touch"}) + step({"wait_item", saving_row, "cell_5", "Active"}) +
        step({"shot", shot("list")}) + step({"geometry", "rules_card"}) +
        // Both due payments are posted after their preview.
        step({"click", "payments_list/*@cell_2=Loyer/post_action"}) + step({"wait", "post_dialog_flag_a", "true"}) +
        step({"report", "post_dialog_kind_text"}) + step({"shot", shot("dialog")}) +
        step({"geometry", "post_dialog/post_card"}) + step({"click", "post_dialog/post_confirm"}) +
        step({"wait", "post_dialog_flag_a", "false"}) + step({"wait", "recurring_state", "false"}) +
        step({"click", "payments_list/*@cell_2=Virement · Épargne/post_action"}) +
        step({"wait", "post_dialog_flag_a", "true"}) + step({"report", "post_dialog_text_a"}) +
        step({"click", "post_dialog/post_confirm"}) + step({"wait", "post_dialog_flag_a", "false"}) +
        step({"wait", "recurring_state", "false"}) + step({"wait", "forecast_state", "false"}) +
        step({"report", "forecast_total_a"}) +
        // The calendar, this month and the one before.
        step({"click", "calendar_tab"}) + step({"wait", "calendar_state", "false"}) +
        step({"report", "calendar_month_title"}) + step({"shot", shot("calendar")}) +
        step({"geometry", "calendar_tab_content"}) + step({"click", "previous_month"}) +
        step({"wait", "calendar_state", "false"}) + step({"report", "calendar_day_summary_text"}) +
        // A rule made from a transaction of the Transactions editor.
        step({"click", "nav_transactions"}) + step({"wait", "transactions_state", "false"}) +
        step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
        step({"type", "editor_panel/amount_field", "45,90"}) + step({"type", "editor_panel/label_field", "Internet"}) +
        step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions_state", "false"}) + step({"click", "rows/*@cell_2=Internet"}) +
        step({"wait", "editor_mode", "1"}) + step({"wait_item", "editor_panel/make_recurring_button", "enabled", "true"}) +
        step({"click", "editor_panel/make_recurring_button"}) + step({"wait", "rule_editor_mode", "true"}) + step({"report", "rule_editor_label"}) +
        step({"report", "rule_editor_amount_text"}) + step({"click", "rule_editor/editor_cancel"}) +
        step({"wait", "rule_editor_mode", "false"}) +
        // The rent is deleted after the question: posted once, it is archived.
        step({"click", rent_row + "/edit_action"}) + step({"wait", "rule_editor_label", "Loyer"}) +
        step({"click", "rule_editor/editor_delete"}) + step({"wait_item", "delete_confirm/card"}) +
        step({"click", "delete_confirm/confirm_button"}) + step({"wait", "recurring_rules", "1"}) +
        step({"wait", "rule_editor_mode", "false"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "post_dialog_kind_text"), "Opération");
    EXPECT_EQ(reported(lines, "post_dialog_text_a"), "Courant → Livret");
    EXPECT_EQ(reported(lines, "rule_editor_label"), "Internet");
    EXPECT_EQ(reported(lines, "rule_editor_amount_text"), "45,90");
    EXPECT_FALSE(reported(lines, "calendar_month_title").empty());
    EXPECT_FALSE(reported(lines, "forecast_total_a").empty());

    EXPECT_EQ(stored("SELECT label || ' ' || rule_kind || ' ' || amount_minor || ' ' || archived || active "
                     "FROM recurring_rules ORDER BY label"),
              (std::vector<std::string>{"Loyer standard -85000 10", "Épargne transfer 10000 01"}));
    EXPECT_EQ(stored("SELECT t.label || ' ' || t.status || ' ' || e.amount_minor FROM recurring_postings p "
                     "JOIN transactions t ON t.id = p.transaction_id JOIN transaction_entries e "
                     "ON e.transaction_id = t.id ORDER BY t.label, e.amount_minor"),
              (std::vector<std::string>{"Loyer posted -85000", "Épargne posted -10000", "Épargne posted 10000"}));

    const QColor surface = light_colour(&ThemeTable::surface);
    const QImage editor = picture(shot("editor"));
    const QRect panel = geometry_of(lines, "rule_editor");
    EXPECT_PIXEL(editor, QPoint(panel.x() + 8, panel.bottom() - 70), surface);
    const QImage list = picture(shot("list"));
    const QRect card = geometry_of(lines, "rules_card");
    EXPECT_PIXEL(list, QPoint(card.x() + card.width() / 2, card.bottom() - 4), surface);
    EXPECT_PIXEL(list, QPoint(card.x() - 8, card.y() + card.height() / 2), light_colour(&ThemeTable::background));
    const QImage dialog = picture(shot("dialog"));
    const QRect post = geometry_of(lines, "post_dialog/post_card");
    EXPECT_EQ(post.height(), 300);
    EXPECT_PIXEL(dialog, QPoint(post.x() + 10, post.bottom() - 70), surface);
    const QImage calendar = picture(shot("calendar"));
    const QRect grid = geometry_of(lines, "calendar_tab_content");
    EXPECT_PIXEL(calendar, QPoint(grid.x() + 4, grid.y() + 4), light_colour(&ThemeTable::background));
}

}  // namespace
}  // namespace quillmoor::app
