// The keyboard focus is always where the user sees it, and a panel can always be read to
// its end. A household made through the screens, with more transactions than the table shows;
// then every page and each of its editors, panels and dialogs open, Tab pressed round each
// of them: after every press the focused item lies in the visible part of its list, table,
// panel and window (text_fit.hpp). An editor opened from a list scrolled down opens at its
// top, and a panel taller than its room is read to its end with the wheel, also under the
// shade that lies over its page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controllers/recurring_controller/recurring_view.hpp"
#include "e2e/end_to_end_support.hpp"
#include "platform/local_time.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using controllers::recurring_controller::RecurringView;

std::string today_typed() {
    const domain::CalendarDate today = platform::local_today();
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", today.day(), today.month(), today.year());
    return text;
}

// Transactions enough that the table's lines run below its view at every size.
constexpr int kTransactions = 14;

std::string label_of(int number) { return "Achat " + std::to_string(number); }

// An expense typed and saved in the transaction editor.
std::string expense_steps(int number) {
    return step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
           step({"choose", "editor_panel/account_field", "Courant"}) +
           step({"type", "editor_panel/date_field/line_edit", today_typed()}) +
           step({"type", "editor_panel/amount_field", std::to_string(10 + number) + ",50"}) +
           step({"type", "editor_panel/label_field", label_of(number)}) +
           step({"click", "editor_panel/category_field/field_button"}) + step({"wait_item", "scroller"}) +
           step({"click", "scroller/*@text=Chaussures"}) + step({"gone", "scroller"}) +
           step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions_state", "false"});
}

// The household, made on the program's screens in French: a person, an account, the
// transactions, a monthly payment.
std::string household_steps() {
    std::string steps = first_user_steps() + first_account_steps() + step({"click", "nav_transactions"}) +
                        step({"wait", "transactions_state", "false"});
    for (int number = 1; number <= kTransactions; ++number) steps += expense_steps(number);
    return steps + step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_state", "false"}) +
           step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
           step({"type", "rule_editor/editor_label", "Loyer"}) + step({"type", "rule_editor/editor_amount", "850"}) +
           step({"click", "rule_editor/editor_save"}) + step({"wait", "rule_editor_mode", "false"}) +
           step({"wait", "recurring_rules", "1"});
}

// Each page and each of its editors, panels and dialogs, Tab pressed round it.
std::string every_screen_tabbed(const std::string& at) {
    const auto tabbed = [&](const std::string& what) { return step({"tab_walk", at + " " + what}); };
    return step({"click", "nav_dashboard"}) + step({"wait", "dashboard_state", "false"}) + tabbed("dashboard") +
           // Transactions: the list, a new transaction and transfer, a stored one.
           step({"click", "nav_transactions"}) + step({"wait", "transactions_state", "false"}) +
           tabbed("transactions") + step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
           tabbed("transaction editor") + step({"click", "editor_panel/close_button"}) +
           step({"wait", "editor_mode", "0"}) + step({"click", "new_transfer_button"}) +
           step({"wait", "editor_mode", "2"}) + tabbed("transfer editor") +
           step({"click", "editor_panel/close_button"}) + step({"wait", "editor_mode", "0"}) +
           // Opened from the table scrolled down to its first line, the editor shows its top.
           step({"click", "*@line_cells[1]=" + label_of(1)}) + step({"wait", "editor_mode", "1"}) +
           step({"wait", "transactions_state", "false"}) +
           step({"in_view", at + " stored transaction", "editor_panel/editor_title"}) +
           step({"in_view", at + " stored transaction", "editor_panel/account_field"}) + tabbed("stored transaction") +
           step({"click", "editor_panel/close_button"}) + step({"wait", "editor_mode", "0"}) +
           // Accounts: the list, the editor, the reconciliation.
           step({"click", "nav_accounts"}) + step({"wait", "accounts_state", "false"}) + tabbed("accounts") +
           step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
           tabbed("account editor") + step({"click", "editor_panel/cancel_button"}) +
           step({"wait", "account_editor_mode", "false"}) + step({"click", "reconcile_button"}) +
           step({"wait_item", "reconciliation_panel/panel_cancel"}) + tabbed("reconciliation") +
           step({"click", "reconciliation_panel/panel_cancel"}) + step({"gone", "reconciliation_panel/panel_cancel"}) +
           // Budgets: the month and the line dialog.
           step({"click", "nav_budgets"}) + step({"wait", "budgets_state", "false"}) + tabbed("budgets") +
           step({"click", "budgets_page/empty_state/action"}) + step({"wait", "budget_line_dialog_open", "true"}) +
           tabbed("budget line") + step({"click", "line_editor/cancel_button"}) +
           step({"wait", "budget_line_dialog_open", "false"}) +
           // Scheduled payments: the list, the rule editor, the calendar.
           step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_state", "false"}) +
           step({"wait", "forecast_state", "false"}) + tabbed("scheduled payments") +
           step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) + tabbed("rule editor") +
           step({"click", "rule_editor/editor_cancel"}) + step({"wait", "rule_editor_mode", "false"}) +
           step({"click", "calendar_tab"}) + step({"wait", "calendar_state", "false"}) + tabbed("calendar") +
           step({"click", "list_tab"}) +
           // Net worth: the overview, the management tab, the asset and loan forms.
           step({"click", "nav_net_worth"}) + step({"wait", "net_worth_state", "false"}) + tabbed("net worth") +
           step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
           tabbed("net worth management") + step({"click", "net_worth_page/add_asset"}) +
           step({"wait", "net_worth_editor_mode", "1"}) + tabbed("asset editor") +
           step({"click", "net_worth_editor/close_editor"}) + step({"wait", "net_worth_editor_mode", "0"}) +
           step({"click", "net_worth_page/add_liability"}) + step({"wait", "net_worth_editor_mode", "3"}) +
           tabbed("mortgage form") + step({"click", "net_worth_editor/close_editor"}) +
           step({"wait", "net_worth_editor_mode", "0"}) +
           // Analysis.
           step({"click", "nav_analysis"}) + step({"wait", "statistics_analysis_state", "false"}) + tabbed("analysis") +
           // Settings, each tab, with its panels.
           step({"click", "nav_settings"}) + step({"click", "settings_tab_0"}) +
           step({"wait_item", "general_section/set_password_button"}) + tabbed("settings general") +
           step({"click", "general_section/set_password_button"}) + step({"wait", "open_password_mode", "1"}) +
           tabbed("opening password") + step({"click", "password_panel/cancel_button"}) +
           step({"wait", "open_password_mode", "0"}) + step({"click", "settings_tab_1"}) +
           step({"wait_item", "users_section/users_list"}) + tabbed("settings users") +
           step({"click", "settings_tab_2"}) + step({"wait_item", "list_loader/card"}) + tabbed("settings categories") +
           step({"click", "add_category_button"}) + step({"wait", "category_editor_open", "true"}) +
           tabbed("category editor") +
           // Its buttons are reached with the wheel over the panel, which lies over the shaded
           // list where the section is narrow.
           step({"wheel_to", at + " category editor", "editor_loader/title", "editor_loader/save_button"}) +
           step({"click", "editor_loader/cancel_button"}) + step({"wait", "category_editor_open", "false"}) +
           // Opened from the list scrolled down to one of its last categories, it shows its top.
           step({"click", "list_loader/*@cells[0]*=Aufenthalte/edit_action"}) +
           step({"wait", "category_editor_open", "true"}) +
           step({"in_view", at + " category from the list's end", "editor_loader/title"}) +
           step({"in_view", at + " category from the list's end", "editor_loader/name_field"}) +
           step(
               {"wheel_to", at + " category from the list's end", "editor_loader/title", "editor_loader/kind_choice"}) +
           tabbed("category from the list's end") + step({"click", "editor_loader/cancel_button"}) +
           step({"wait", "category_editor_open", "false"}) + step({"click", "tab_rules"}) +
           step({"wait_item", "rules_loader/card"}) + tabbed("category rules") + step({"click", "tab_all"}) +
           step({"wait_item", "list_loader/card"}) + step({"click", "settings_tab_3"}) +
           step({"wait", "import_accounts", "1"}) + tabbed("settings import") + step({"click", "settings_tab_4"}) +
           tabbed("settings backups") + step({"click", "settings_tab_5"}) +
           step({"wait_item", "appearance_section/theme_tile_4"}) + tabbed("settings appearance") +
           step({"click", "settings_tab_6"}) + step({"wait_item", "about_section/support_card"}) +
           tabbed("settings about");
}

// The states Tab went round, the checks of an editor's top and of the wheel.
constexpr int kTabbedStates = 29;
constexpr int kInViewChecks = 4;

struct Screen {
    const char* name;
    int width;
    int height;
    // The display scale, "1" or "1.5".
    const char* scale;
};

class FocusInViewTest : public EndToEndTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        make_known_data_file();
        script_patience_ = std::chrono::minutes(15);
    }
};

TEST_P(FocusInViewTest, TheFocusIsAlwaysInViewAndEveryPanelOpensAtItsTopAndReadsToItsEnd) {
    const Screen screen = GetParam();
    const std::string at = std::string("de ") + screen.name;
    const std::string script = step({"resize", "1280", "800"}) + household_steps() + step({"language", "de"}) +
                               step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
                               every_screen_tabbed(at);
    const std::vector<ReportLine> lines = run_script(script, {std::string("QT_SCALE_FACTOR=") + screen.scale});
    std::string unseen;
    int tabbed = 0;
    int checked = 0;
    int wheeled = 0;
    std::string ended;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if (kind == "unseen" && line.fields.size() >= 3) unseen += line.fields[1] + ": " + line.fields[2] + "\n";
        // A state whose Tab never moved the focus was not walked.
        if (kind == "tabbed" && line.fields.size() >= 3 && std::stoi(line.fields[2]) >= 2) ++tabbed;
        if (kind == "in_view") ++checked;
        if (kind == "wheeled") ++wheeled;
        if (kind == "script-done" || kind == "script-failed") {
            ended = kind + (line.fields.size() >= 3 ? " " + line.fields[1] + ": " + line.fields[2] : std::string());
        }
    }
    EXPECT_EQ(ended, "script-done") << "the walk went through every state";
    EXPECT_EQ(tabbed, kTabbedStates) << "Tab went round every state";
    EXPECT_EQ(checked, kInViewChecks);
    EXPECT_EQ(wheeled, 2) << "the wheel brought the category editor's buttons and last row into view";
    EXPECT_TRUE(unseen.empty()) << "out of view:\n" << unseen;
}

// At display scale 1.5 a window of 1280 x 720 device pixels has 853 x 480 to lay out; the
// least window at scale 1 and a large one.
INSTANTIATE_TEST_SUITE_P(Sizes, FocusInViewTest,
                         ::testing::Values(Screen{"1280x720_scale_1_5", 853, 480, "1.5"},
                                           Screen{"1280x720", 1280, 720, "1"}, Screen{"1920x1080", 1920, 1080, "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillmoor::app
