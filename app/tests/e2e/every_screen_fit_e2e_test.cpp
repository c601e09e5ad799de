// Every screen of the real program shows its texts whole: a household made through the
// screens with long names and large amounts, then each page in turn with its editors,
// panels and dialogs open, in one language per case, at the three window sizes a user
// meets most. A text the user cannot read whole (text_fit.hpp: wider or taller than its box,
// elided, shrunk below a readable size, past its control's edge, cut at its left or right by
// a scrolling table or anything else that clips), a text drawn smaller than its kind (shrunk
// far below its size, or smaller than the rest of its column or row of cards) and a list
// cutting a row in half above free room fail the case, with where it was and what it read;
// nothing is tolerated. A screen that adds a text or an editor adds its state to the walk
// (every_state_walk.hpp).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include <QtCore/QString>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"
#include "e2e/form_openers.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using namespace e2e::walk;

// Each state checked with "fit" under `at`, and with "contrast" as well when `contrast` is
// set; every text and box of the import's form and of its preview held by its card, wherever
// the page is scrolled.
Check fits(const std::string& at, bool contrast = false) {
    return [at, contrast](const std::string& what) {
        std::string steps =
            step({"fit", at + " " + what}) + (contrast ? step({"contrast", at + " " + what}) : std::string());
        if (what == "import form") steps += step({"inside", at + " import form", "import_card"});
        if (what == "import preview") {
            steps += step({"inside", at + " import preview", "preview_table"}) +
                     // Brought into view, the preview shows at least four whole lines under its titles.
                     step({"lines_with_titles", at + " import preview lines", "preview_table/column_header",
                           "preview_table/preview_list", "4"});
        }
        return steps;
    };
}

// A window size and the label its states are checked under.
struct CheckedSize {
    int width;
    int height;
    std::string at;
};

// The dashboard with nothing due in the next 30 days and no budget this month (the household
// has its accounts and operations, no plan yet), scrolled down to its lists, checked in
// `language` at each size (in the first theme); the window is then back in French at `back`.
std::string empty_lists_checked(const std::string& language, const std::vector<CheckedSize>& sizes,
                                const CheckedSize& back, bool contrast = false) {
    std::string steps = step({"language", language}) + own_texts();
    for (const auto& size : sizes) {
        const std::string what = size.at + " empty dashboard";
        steps += step({"resize", std::to_string(size.width), std::to_string(size.height)}) +
                 step({"click", "nav_dashboard"}) + step({"wait", "dashboard_busy", "false"}) +
                 step({"wait_item", "budgets_card/list_card_empty_state"}) + step({"scroll_to_ends"}) +
                 step({"fit", what}) + (contrast ? step({"contrast", what}) : std::string());
    }
    return steps + step({"language", "fr"}) + step({"resize", std::to_string(back.width), std::to_string(back.height)});
}

// Each page that holds a table, with its page and every list on it scrolled to their ends, as
// the user who scrolls down to the last line sees them; the budgets in the next month, which
// `first` gives three lines (copied from this month, and two more), so that their table
// scrolls in the least window.
std::string every_table_scrolled(const std::string& at, bool first, bool contrast = false) {
    const auto fit = [&](const std::string& what) {
        return step({"scroll_to_ends"}) + step({"fit", at + " " + what}) +
               (contrast ? step({"contrast", at + " " + what}) : std::string());
    };
    const auto budget_line = [](const std::string& entry, const std::string& amount) {
        return step({"click", "add_category_button"}) + step({"wait", "budget_line_dialog_open", "true"}) +
               step({"choose", "line_editor/category_choice", entry}) +
               step({"type", "line_editor/amount_field", amount}) + step({"click", "line_editor/save_button"}) +
               step({"wait", "budget_line_dialog_open", "false"}) + step({"wait", "budgets_busy", "false"});
    };
    const std::string next_month =
        first ? step({"click", "copy_button"}) + step({"wait", "budget_month_copying", "false"}) +
                    step({"wait", "budgets_busy", "false"}) + step({"click", "next_month_button"}) +
                    step({"wait", "budgets_busy", "false"}) + step({"wait", "budget_lines", "1"}) +
                    budget_line("#1", "100") + step({"wait", "budget_lines", "2"}) + budget_line("#2", "50") +
                    step({"wait", "budget_lines", "3"})
              : step({"click", "next_month_button"}) + step({"wait", "budgets_busy", "false"}) +
                    step({"wait", "budget_lines", "3"});
    return step({"click", "nav_dashboard"}) + step({"wait", "dashboard_busy", "false"}) + fit("dashboard scrolled") +
           step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
           fit("transactions scrolled") + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
           fit("accounts scrolled") + step({"click", "nav_budgets"}) + step({"wait", "budgets_busy", "false"}) +
           next_month + fit("budgets scrolled") + step({"click", "current_month_button"}) +
           step({"wait", "budgets_busy", "false"}) + step({"wait", "budget_lines", "1"}) +
           step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
           step({"wait", "forecast_busy", "false"}) + fit("scheduled payments scrolled") +
           step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
           step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
           fit("net worth management scrolled") + step({"click", "net_worth_page/overview_tab"}) +
           step({"wait", "net_worth_tab_index", "0"}) + fit("net worth overview scrolled") +
           step({"click", "nav_settings"}) + step({"click", "settings_tab_2"}) +
           step({"wait_item", "list_loader/card"}) + fit("settings categories scrolled");
}

// The states this test adds to every_state at each size: the scrolled tables.
constexpr int kScrolledStates = 8;

// The dashboard's recent operations, their card brought into view as the user scrolling down
// to it sees it, at each size and checked there: first the household's own operations, the
// list at the transfer named by its two long accounts; then, once the mortgage's payment is
// posted (a composed label longer than any typed one) and an expense of a billion is planned
// today (its state column taking the lines' room), the list at its top with the keyboard on its
// first line. The window is then on the dashboard in the last size. Two states at each size,
// with "contrast" too when `contrast` is set.
std::string recent_operations_shown(const std::vector<CheckedSize>& sizes, bool contrast) {
    const std::string transfer = "dashboard_page/recent_list/*@line_cells[1]=" + kAccount + " → " + kReserve;
    const auto shown = [&sizes, contrast](const std::string& what, const std::string& placed) {
        std::string steps;
        for (const auto& size : sizes) {
            steps += step({"resize", std::to_string(size.width), std::to_string(size.height)}) +
                     step({"click", "nav_dashboard"}) + step({"wait", "dashboard_busy", "false"}) +
                     step({"wait_item", "dashboard_page/recent_row_0"}) + placed +
                     step({"show_top", "dashboard_page/recent_card"}) + fits(size.at, contrast)(what);
        }
        return steps;
    };
    const std::string due_mortgage = "payments_list/*@line_cells[1]*=" + kMortgage + "/post_action";
    const std::string post_open = controllers::recurring_controller::RecurringView::post_dialog_open_property;
    return shown("dashboard recent", step({"show_top", transfer})) + step({"click", "nav_scheduled_payments"}) +
           step({"wait", "recurring_busy", "false"}) + step({"click", due_mortgage}) +
           step({"wait", post_open, "true"}) + step({"wait", "post_dialog_busy", "false"}) +
           step({"click", "post_dialog/confirm_button"}) + step({"wait", post_open, "false"}) +
           step({"wait", "recurring_busy", "false"}) + step({"click", "nav_transactions"}) +
           step({"wait", "transactions_busy", "false"}) + step({"click", "new_transaction_button"}) +
           step({"wait", "editor_mode", "1"}) + step({"choose", "editor_panel/account_field", kAccount}) +
           step({"type", "editor_panel/date_field/line_edit", today_typed()}) +
           step({"type", "editor_panel/amount_field", "1234567890,12"}) +
           step({"type", "editor_panel/label_field", sixty("Prélèvement")}) +
           step({"choose", "editor_panel/status_field", "#1"}) +
           step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions_busy", "false"}) +
           // The keyboard on the first line, Tab pressed from the side bar to it.
           shown("dashboard recent planned", step({"scroll", "dashboard_page/recent_list", "0"}) +
                                                 step({"tab_to", "dashboard_page/recent_row_0/row_keys"}));
}

// The states recent_operations_shown checks at each size.
constexpr int kRecentStates = 2;

// The management tab with one asset of a short name, archived, its row reading the name beside
// the mark, in a window of `width` x `height`, checked under `at` (with "contrast" too when
// `contrast` is set): the household's asset of a long name deleted, "Maison" made in its place
// and archived. One state.
std::string archived_asset_shown(const std::string& at, int width, int height, bool contrast) {
    const std::string row = "net_worth_management/asset_row_0";
    return step({"resize", std::to_string(width), std::to_string(height)}) + forms::net_worth_management() +
           step({"click", row}) + step({"wait", "net_worth_editor_mode", "2"}) +
           step({"wait", "net_worth_busy", "false"}) + step({"click", "net_worth_editor/delete_item"}) +
           step({"wait", "net_worth_delete_kind", "1"}) + step({"wait_item", "net_worth_delete_dialog"}) +
           step({"click", "net_worth_delete_dialog/confirm_button"}) + step({"wait", "net_worth_assets", "0"}) +
           step({"wait", "net_worth_editor_mode", "0"}) + forms::new_asset() +
           step({"type", "net_worth_editor/asset_name_field", "Maison"}) +
           step({"type", "net_worth_editor/asset_valuation_date_field", "01/01/2024"}) +
           step({"type", "net_worth_editor/asset_value_field", "1234567890"}) +
           step({"click", "net_worth_editor/asset_owner_0"}) + step({"click", "net_worth_editor/editor_action"}) +
           step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_assets", "1"}) +
           step({"wait", "net_worth_busy", "false"}) + forms::asset_archived(row) +
           fits(at, contrast)("net worth management archived");
}

class EveryScreenFitTest : public WalkTest, public ::testing::WithParamInterface<const char*> {
protected:
    void expect_shown_whole(const std::vector<ReportLine>& lines, int states);
};

TEST_P(EveryScreenFitTest, EveryTextIsShownWhole) {
    const std::string language = GetParam();
    std::vector<CheckedSize> sizes;
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1280, 720}, {1400, 800}, {1920, 1080}}) {
        sizes.push_back({width, height, language + " " + std::to_string(width) + "x" + std::to_string(height)});
    }
    // The household is made in the window's first size, 1920 x 1080.
    std::string script = household_steps(empty_lists_checked(language, sizes, sizes.back())) +
                         step({"language", language}) + own_texts();
    for (const auto& size : sizes) {
        script += step({"resize", std::to_string(size.width), std::to_string(size.height)}) +
                  every_state(language, fits(size.at)) + every_table_scrolled(size.at, &size == &sizes.front());
    }
    expect_shown_whole(run_script(script, {exports_folder(root())}), 3 * (kStates + 1 + kScrolledStates));
}

// Each state checked, no text cut anywhere, at any size or scale, outside French no
// text the program shows in French, in every language no text written otherwise than the
// language writes it (french_texts.hpp), and no figure written unlike the others of its page
// (figure_formats.hpp).
void EveryScreenFitTest::expect_shown_whole(const std::vector<ReportLine>& lines, int states) {
    std::vector<std::string> cut;
    std::vector<std::string> french;
    std::vector<std::string> unlike;
    int checked = 0;
    for (const auto& line : lines) {
        if (line.fields.size() >= 3 && line.fields[0] == "cut") cut.push_back(line.fields[1] + ": " + line.fields[2]);
        if (!line.fields.empty() && line.fields[0] == "fit") ++checked;
        if (line.fields.size() >= 3 && line.fields[0] == "french") {
            french.push_back(line.fields[1] + ": " + line.fields[2]);
        }
        if (line.fields.size() >= 3 && line.fields[0] == "format") {
            unlike.push_back(line.fields[1] + ": " + line.fields[2]);
        }
    }
    EXPECT_EQ(checked, states) << "every state was checked";
    std::string all;
    for (const auto& text : cut) all += text + "\n";
    EXPECT_TRUE(cut.empty()) << cut.size() << " texts not shown whole:\n" << all;
    std::string in_french;
    for (const auto& text : french) in_french += text + "\n";
    EXPECT_TRUE(french.empty()) << french.size() << " texts in French:\n" << in_french;
    std::string unlike_page;
    for (const auto& text : unlike) unlike_page += text + "\n";
    EXPECT_TRUE(unlike.empty()) << unlike.size() << " figures unlike their page (figure_formats.hpp):\n" << unlike_page;
}

// At display scale 1.5 a window of 1280 x 720 device pixels, the least the program allows,
// has 853 x 480 to lay out: every state in each language, one case a language so that they
// run side by side. They run in Dark, where each state's texts and marks are also measured
// against their ground.
class EveryScreenFitAtScaleTest : public EveryScreenFitTest {
protected:
    static void expect_bright_enough(const std::vector<ReportLine>& lines, int states);
};

TEST_P(EveryScreenFitAtScaleTest, EveryTextIsShownWholeAndBrightEnoughAtScaleOneAndAHalfInDark) {
    const std::string language = GetParam();
    const std::string at = language + " 1280x720 scale 1.5";
    // The household is made in a window as large as the screen allows at this scale.
    const std::string script =
        step({"resize", "1280", "800"}) +
        household_steps(empty_lists_checked(language, {{853, 480, at}}, {1280, 800, {}}, true)) +
        step({"click", "nav_settings"}) + step({"click", "settings_tab_5"}) +
        step({"wait_item", "appearance_section/theme_tile_4"}) + step({"click", "appearance_section/theme_tile_4"}) +
        step({"wait", "theme_index", "4"}) + step({"language", language}) + own_texts() +
        step({"resize", "853", "480"}) + every_state(language, fits(at, true)) + every_table_scrolled(at, true, true) +
        // A screen of 1920 x 1080 device pixels lays out 1280 x 720.
        recent_operations_shown({{853, 480, at}, {1280, 720, language + " 1920x1080 scale 1.5"}}, true) +
        archived_asset_shown(at, 853, 480, true);
    // Each state's picture is written as the user sees it, 1280 x 720 device pixels, where it
    // stays to be looked at.
    const fs::path pictures = screenshot_folder("every_screen_at_scale_1.5");
    const std::vector<ReportLine> lines = run_script(
        script, {"QT_SCALE_FACTOR=1.5", "QUILLMOOR_FIT_PICTURES=" + pictures.string(), exports_folder(root())});
    const int states = kStates + 1 + kScrolledStates + 2 * kRecentStates + 1;
    expect_shown_whole(lines, states);
    expect_bright_enough(lines, states);
    for (const char* const state : {"dashboard", "transaction_editor", "calendar", "settings_about"}) {
        const QImage image = picture((pictures / (language + "_1280x720_scale_1.5_" + state + ".png")).string());
        EXPECT_EQ(image.size(), QSize(1280, 720)) << state;
    }
    for (const auto& [screen, size] : {std::pair{"1280x720", QSize(1280, 720)}, {"1920x1080", QSize(1920, 1080)}}) {
        for (const char* const state : {"dashboard_recent", "dashboard_recent_planned"}) {
            const QImage image =
                picture((pictures / (language + "_" + screen + "_scale_1.5_" + state + ".png")).string());
            EXPECT_EQ(image.size(), size) << screen << " " << state;
        }
    }
}

// Each state measured, and no text or mark too faint on its ground.
void EveryScreenFitAtScaleTest::expect_bright_enough(const std::vector<ReportLine>& lines, int states) {
    int measured = 0;
    std::string faint;
    int count = 0;
    for (const auto& line : lines) {
        if (!line.fields.empty() && line.fields[0] == "contrast") ++measured;
        if (line.fields.size() >= 3 && line.fields[0] == "faint") {
            faint += line.fields[1] + ": " + line.fields[2] + "\n";
            ++count;
        }
    }
    EXPECT_EQ(measured, states) << "every state was measured";
    EXPECT_EQ(count, 0) << count << " texts or marks too faint:\n" << faint;
}

INSTANTIATE_TEST_SUITE_P(FiveLanguages, EveryScreenFitTest, ::testing::Values("fr", "de", "en", "es", "pt"),
                         [](const auto& info) { return std::string(info.param); });
INSTANTIATE_TEST_SUITE_P(FiveLanguages, EveryScreenFitAtScaleTest, ::testing::Values("fr", "de", "en", "es", "pt"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace quillmoor::app
