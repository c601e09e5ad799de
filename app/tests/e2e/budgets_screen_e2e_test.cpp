// The Budgets screen of the real program, on a data file made through its own screens:
// the first user, an account and a purchase of the current month, then a budget line set,
// edited, copied to the next month and deleted, as a person does them on the offscreen
// window (window_script.hpp), read back from the report, the screenshots and the file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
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
#include "controllers/budgets_controller/budgets_view.hpp"
#include "e2e/end_to_end_support.hpp"
#include "platform/local_time.hpp"
#include "theme_colors.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using controllers::budgets_controller::BudgetsView;
using testing::near_colour;

QColor light_colour(ThemeRow ThemeTable::*role) { return QColor::fromRgb(pick(theme_table.*role, 0)); }

class BudgetsScreenTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1080);
        data_file_ = make_known_data_file();
        name_shots("budgets-");
    }
};

// The centre of a reported item.
QPoint centre(const QRect& rect) { return QPoint(rect.x() + rect.width() / 2, rect.y() + rect.height() / 2); }

// The first user, an account and a purchase of 45,50 on groceries `today`, made on the
// program's own screens; the script then stands on the Transactions page.
std::string made_through_the_screens(domain::CalendarDate today) {
    char typed_day[16];
    std::snprintf(typed_day, sizeof typed_day, "%02u/%02u/%04d", today.day(), today.month(), today.year());
    return first_user_steps() + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
           step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
           step({"type", "editor_panel/name_field", "Courant"}) +
           step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
           step({"click", "editor_panel/save_button"}) + step({"wait", "accounts", "1"}) +
           step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
           step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
           step({"type", "editor_panel/date_field/line_edit", typed_day}) +
           step({"type", "editor_panel/amount_field", "45,50"}) + step({"type", "editor_panel/label_field", "Marché"}) +
           step({"click", "editor_panel/category_field/field_button"}) + step({"wait_item", "scroller"}) +
           step({"click", "scroller/*@text=Épicerie"}) + step({"gone", "scroller"}) +
           step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions_busy", "false"});
}

// The same, then the groceries' group budgeted at 50,00 on the Budgets page.
std::string one_line_budgeted() {
    return made_through_the_screens(platform::local_today()) + step({"click", "nav_budgets"}) +
           step({"wait", "budgets_busy", "false"}) + step({"wait_item", "budgets_page/empty_state"}) +
           step({"click", "budgets_page/empty_state/action"}) + step({"wait", "budget_line_dialog_open", "true"}) +
           step({"choose", "line_editor/category_choice", "Alimentation"}) +
           step({"type", "line_editor/amount_field", "50"}) + step({"click", "line_editor/save_button"}) +
           step({"wait", "budget_line_dialog_open", "false"}) + step({"wait", "budget_lines", "1"}) +
           step({"wait", "budgets_busy", "false"});
}

TEST_F(BudgetsScreenTest, ALineIsSetEditedCopiedAndDeleted) {
    const domain::CalendarDate today = platform::local_today();
    const std::string row = "budget_table/budget_row_0";
    const std::string script =
        made_through_the_screens(today) +
        // The month has no line yet.
        step({"click", "nav_budgets"}) + step({"wait", "budgets_busy", "false"}) +
        step({"wait_item", "budgets_page/empty_state"}) + step({"shot", shot("empty")}) +
        // A line of 50,00 for the groceries' group: 91 % spent, to watch.
        step({"click", "budgets_page/empty_state/action"}) + step({"wait", "budget_line_dialog_open", "true"}) +
        step({"choose", "line_editor/category_choice", "Alimentation"}) +
        step({"type", "line_editor/amount_field", "50"}) + step({"click", "line_editor/save_button"}) +
        step({"wait", "budget_line_dialog_open", "false"}) + step({"wait", "budget_lines", "1"}) +
        step({"wait", "budgets_busy", "false"}) + step({"wait", BudgetsView::to_watch_count_property, "1"}) +
        step({"report", BudgetsView::spent_text_property}) + step({"wait_item", "budgets_page/status_legend"}) +
        step({"wait_item", row + "/progress_fill"}) + step({"shot", shot("to-watch")}) +
        // Read once the screenshot has drawn the laid-out page.
        step({"geometry", row + "/progress_fill"}) +
        // Edited down to 40,00: over budget.
        step({"click", row + "/edit_action"}) + step({"wait", "budget_line_dialog_open", "true"}) +
        step({"wait", "budget_line_amount_text", "50,00"}) + step({"type", "line_editor/amount_field", "40"}) +
        step({"click", "line_editor/save_button"}) + step({"wait", "budget_line_dialog_open", "false"}) +
        step({"wait", BudgetsView::exceeded_count_property, "1"}) + step({"wait", "budgets_busy", "false"}) +
        step({"report", BudgetsView::remaining_text_property}) + step({"geometry", "remaining_card"}) +
        step({"shot", shot("exceeded")}) +
        // Copied to the next month, then deleted from this one.
        step({"click", "copy_button"}) + step({"wait_not", BudgetsView::copy_notice_property, ""}) +
        step({"report", BudgetsView::copy_notice_property}) + step({"report", "budget_next_month_label"}) +
        step({"click", row + "/delete_action"}) + step({"wait_item", "delete_confirmation/confirm_button"}) +
        step({"click", "delete_confirmation/confirm_button"}) + step({"wait", "budget_lines", "0"}) +
        step({"wait", "budgets_busy", "false"}) + step({"wait_item", "budgets_page/empty_state"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, BudgetsView::spent_text_property), "45,50 €");
    EXPECT_EQ(reported(lines, BudgetsView::remaining_text_property), "−5,50 €");
    EXPECT_EQ(reported(lines, BudgetsView::copy_notice_property),
              "Budget dupliqué vers " + reported(lines, "budget_next_month_label") + ".");
    const int next_year = today.month() == 12 ? today.year() + 1 : today.year();
    const unsigned next_month = today.month() == 12 ? 1 : today.month() + 1;
    EXPECT_EQ(stored("SELECT b.year || '-' || b.month || ' ' || g.group_key || ' ' || g.planned_minor || ' ' || "
                     "g.currency_code FROM budget_group_lines g JOIN budgets b ON b.id = g.budget_id"),
              std::vector<std::string>{std::to_string(next_year) + "-" + std::to_string(next_month) +
                                       " Alimentation 4000 EUR"});

    // The bar takes the status colours: amber to watch, red once exceeded.
    const QImage watch = picture(shot("to-watch"));
    EXPECT_PIXEL(watch, centre(geometry_of(lines, row + "/progress_fill")), light_colour(&ThemeTable::warning));
    const QImage exceeded = picture(shot("exceeded"));
    EXPECT_PIXEL(exceeded, centre(geometry_of(lines, row + "/progress_fill")), light_colour(&ThemeTable::error));
    const QRect card = geometry_of(lines, "remaining_card");
    EXPECT_PIXEL(exceeded, QPoint(card.right() - 6, card.y() + card.height() / 2), light_colour(&ThemeTable::surface));
}

// The copy's notice goes with the page's next act, a line saved, and a change of language after
// it does not bring it back: the window's own line is empty too.
TEST_F(BudgetsScreenTest, TheCopysNoticeGoesWithTheNextSaveAndStaysGoneThroughAChangeOfLanguage) {
    const std::string row = "budget_table/budget_row_0";
    const std::string script =
        one_line_budgeted() + step({"click", "copy_button"}) +
        step({"wait_not", BudgetsView::copy_notice_property, ""}) +
        step({"wait_item", "success_message", "visible", "true"}) + step({"wait", "budget_month_copying", "false"}) +
        step({"click", row + "/edit_action"}) + step({"wait", "budget_line_dialog_open", "true"}) +
        step({"type", "line_editor/amount_field", "60"}) + step({"click", "line_editor/save_button"}) +
        step({"wait", "budget_line_dialog_open", "false"}) + step({"wait", "budgets_busy", "false"}) +
        step({"wait", BudgetsView::copy_notice_property, ""}) + step({"gone", "success_message"}) +
        step({"language", "de"}) + step({"wait", "budgets_busy", "false"}) +
        step({"report", BudgetsView::copy_notice_property}) + step({"shot", shot("copy-notice-gone-de")});
    const auto lines = run_script(script);
    EXPECT_EQ(reported(lines, BudgetsView::copy_notice_property), "");
}

// Paramètres › Langue and back: the copy's notice, then the copy's refusal, stand on the page
// in the new language, as they stood before the visit.
TEST_F(BudgetsScreenTest, TheCopysNoticeAndRefusalStayThroughAChangeOfLanguage) {
    const auto in_language = [](const std::string& name, const std::string& index) {
        return step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_0"}) +
               step({"click", "settings_tab_0"}) + step({"wait_item", "general_section/language_row/box"}) +
               step({"choose", "general_section/language_row/box", name}) + step({"wait", "language_index", index}) +
               step({"click", "nav_budgets"}) + step({"wait", "budgets_busy", "false"});
    };
    const std::string refused = "Un budget existe déjà pour le mois suivant. Aucune ligne n'a été modifiée.";
    const std::string script =
        one_line_budgeted() + step({"click", "copy_button"}) +
        step({"wait_not", BudgetsView::copy_notice_property, ""}) + step({"wait", "budget_month_copying", "false"}) +
        in_language("English", "1") + step({"report", BudgetsView::copy_notice_property}) +
        step({"report", "budget_next_month_label"}) + in_language("Français", "0") +
        // Shown anew, the month's copy is asked for again: the next month has its lines.
        step({"click", "next_month_button"}) + step({"wait", "budgets_busy", "false"}) +
        step({"click", "previous_month_button"}) + step({"wait", "budgets_busy", "false"}) +
        step({"click", "copy_button"}) + step({"wait_item", "budgets_page/action_refusal", "text", refused}) +
        in_language("English", "1") + step({"report_item", "budgets_page/action_refusal", "text"}) +
        step({"shot", shot("refusal-in-english")}) + in_language("Français", "0") +
        step({"report_item", "budgets_page/action_refusal", "text"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, BudgetsView::copy_notice_property),
              "Budget copied to " + reported(lines, "budget_next_month_label") + ".");
    EXPECT_EQ(reported(lines, "budgets_page/action_refusal.text", 0),
              "A budget already exists for the next month. No lines were changed.");
    EXPECT_EQ(reported(lines, "budgets_page/action_refusal.text", 1), refused);
}

class BudgetCopyTest : public BudgetsScreenTest, public ::testing::WithParamInterface<LookedAtScreen> {};

// A double click on the copy copies once and says so; a press once the copy landed is
// refused at once, the refusal taking the notice's place, and the month after keeps the
// lines the copy wrote.
TEST_P(BudgetCopyTest, APressAfterTheCopyIsRefusedAtOnceInPlaceOfItsNotice) {
    const LookedAtScreen screen = GetParam();
    const bool german = std::string{screen.language} == "de";
    const std::string refused = german
                                    ? "Für den nächsten Monat besteht bereits ein Budget. Keine Zeile wurde geändert."
                                    : "Un budget existe déjà pour le mois suivant. Aucune ligne n'a été modifiée.";
    const std::string at = std::string{"copy-"} + screen.name + "-";
    const std::string script =
        one_line_budgeted() + step({"language", screen.language}) +
        step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
        step({"double_click", "copy_button", BudgetsView::copy_notice_property}) +
        step({"wait_not", BudgetsView::copy_notice_property, ""}) + step({"wait", "budget_month_copying", "false"}) +
        step({"drawn"}) + step({"report", BudgetsView::copy_notice_property}) +
        step({"report", "budgets_status_text"}) + step({"shot", shot(at + "copied")}) + step({"click", "copy_button"}) +
        step({"wait_item", "budgets_page/action_refusal", "text", refused}) +
        step({"wait", BudgetsView::copy_notice_property, ""}) +
        step({"in_view", "refused", "budgets_page/action_refusal"}) +
        step({"report_item", "budgets_page/action_refusal", "color"}) + step({"fit", at + "refused"}) +
        step({"shot", shot(at + "refused")});
    const auto lines = run_script(script, {std::string("QT_SCALE_FACTOR=") + screen.scale});

    for (const auto& line : lines) {
        EXPECT_NE(line.fields.front(), "unseen") << line.fields.back();
        EXPECT_NE(line.fields.front(), "cut") << line.fields.back();
    }
    EXPECT_EQ(reported(lines, "budgets_status_text"), "") << "the double click copied once, unrefused";
    EXPECT_NE(reported(lines, BudgetsView::copy_notice_property), "");
    EXPECT_TRUE(near_colour(QColor(QString::fromStdString(reported(lines, "budgets_page/action_refusal.color"))),
                            light_colour(&ThemeTable::error)));
    EXPECT_EQ(stored("SELECT count(*) FROM budget_group_lines"), std::vector<std::string>{"2"});
}

INSTANTIATE_TEST_SUITE_P(FrenchAndGerman, BudgetCopyTest, french_and_german_screens(), looked_at_name);

// With the keyboard on "+ Catégorie" (its panel closed by Escape), the copy clicked twice takes
// the keyboard to the copy, as every click does, and the refusal of the second press stands
// beside it and takes nothing from it: Escape leaves it, and Return on "+ Catégorie" opens the
// line panel, which takes the refusal away.
TEST_F(BudgetsScreenTest, TheCopysRefusalLeavesTheKeyboardWhereItWas) {
    const std::string refused = "Un budget existe déjà pour le mois suivant. Aucune ligne n'a été modifiée.";
    const std::string script =
        one_line_budgeted() + step({"click", "add_category_button"}) +
        step({"wait", "budget_line_dialog_open", "true"}) + step({"key", "Escape"}) +
        step({"wait", "budget_line_dialog_open", "false"}) + step({"focus", "closed", "add_category_button"}) +
        step({"click", "copy_button"}) + step({"wait_not", BudgetsView::copy_notice_property, ""}) +
        step({"wait", "budget_month_copying", "false"}) + step({"click", "copy_button"}) +
        step({"wait_item", "budgets_page/action_refusal", "text", refused}) +
        step({"refusal", "copied twice", "budgets_page/month_row", "copy_button"}) + step({"key", "Escape"}) +
        step({"report_item", "budgets_page/action_refusal", "text"}) + step({"focus", "refused", "copy_button"}) +
        step({"tab_to", "add_category_button"}) + step({"key", "Return"}) +
        step({"wait", "budget_line_dialog_open", "true"}) + step({"report", "budgets_status_text"});
    const auto lines = run_script(script);

    for (const auto& line : lines) {
        EXPECT_NE(line.fields.front(), "misplaced") << line.fields.back();
        EXPECT_NE(line.fields.front(), "astray") << line.fields.back();
    }
    EXPECT_EQ(reported(lines, "budgets_page/action_refusal.text"), refused) << "Escape leaves it";
    EXPECT_EQ(reported(lines, "budgets_status_text"), "") << "the panel opened takes it away";
}

// Under the United States format chosen in Settings (the program started again), a refused
// amount shows its example as that format writes it, and the example typed back is saved.
TEST_F(BudgetsScreenTest, ARefusedAmountsExampleFollowsTheRegionalFormat) {
    const std::string refused = "Saisissez un montant positif ou nul, par exemple 500.00.";
    run_script(first_user_steps() + step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_0"}) +
               step({"click", "settings_tab_0"}) + step({"wait_item", "general_section/regional_format_row/box"}) +
               step({"choose", "general_section/regional_format_row/box", "United States"}) +
               step({"wait", "regional_format_choice", "1"}) + step({"quit"}));
    const auto lines = run_script(
        step({"click", "nav_budgets"}) + step({"wait", "budgets_busy", "false"}) +
        step({"wait_item", "budgets_page/empty_state"}) + step({"click", "budgets_page/empty_state/action"}) +
        step({"wait", "budget_line_dialog_open", "true"}) +
        step({"choose", "line_editor/category_choice", "Alimentation"}) +
        step({"type", "line_editor/amount_field", "-5"}) + step({"click", "line_editor/save_button"}) +
        step({"wait", "budgets_status_text", refused}) + step({"report_item", "line_editor/dialog_message", "text"}) +
        step({"shot", shot("us-refused-amount")}) + step({"type", "line_editor/amount_field", "500.00"}) +
        step({"click", "line_editor/save_button"}) + step({"wait", "budget_line_dialog_open", "false"}) +
        step({"wait", "budget_lines", "1"}) + step({"wait", "budgets_busy", "false"}) +
        step({"report", BudgetsView::planned_text_property}));

    EXPECT_EQ(reported(lines, "line_editor/dialog_message.text"), refused);
    EXPECT_EQ(reported(lines, BudgetsView::planned_text_property), "€500.00");
    EXPECT_EQ(
        stored("SELECT g.group_key || ' ' || g.planned_minor || ' ' || g.currency_code FROM budget_group_lines g"),
        std::vector<std::string>{"Alimentation 50000 EUR"});
    picture(shot("us-refused-amount"));
}

// The small window: two lines set, the month copied and a line deleted, all drawn within
// 1280×720 with the lines' bars and the totals' cards in their colours.
TEST_F(BudgetsScreenTest, TwoLinesSetCopiedAndOneDeletedInASmallWindow) {
    use_screen(1280, 720);
    const domain::CalendarDate today = platform::local_today();
    const std::string first = "budget_table/budget_row_0";
    const std::string second = "budget_table/budget_row_1";
    const std::vector<std::string> cards{"planned_card", "spent_card", "remaining_card", "used_card"};
    std::string geometries;
    for (const auto& card : cards) geometries += step({"geometry", card});
    const std::string script =
        made_through_the_screens(today) + step({"click", "nav_budgets"}) + step({"wait", "budgets_busy", "false"}) +
        step({"wait_item", "budgets_page/empty_state"}) +
        // Groceries' group at 50,00 (91 % spent, to watch), then Transport at 100,00 (nothing spent).
        step({"click", "budgets_page/empty_state/action"}) + step({"wait", "budget_line_dialog_open", "true"}) +
        step({"choose", "line_editor/category_choice", "Alimentation"}) +
        step({"type", "line_editor/amount_field", "50"}) + step({"click", "line_editor/save_button"}) +
        step({"wait", "budget_line_dialog_open", "false"}) + step({"wait", "budget_lines", "1"}) +
        step({"wait", "budgets_busy", "false"}) + step({"wait_item", "add_category_button", "enabled", "true"}) +
        // "+ Catégorie" has just come with the first line: drawn first, so the click finds it in its place.
        step({"shot", shot("small-one-line-set")}) + step({"click", "add_category_button"}) +
        step({"wait", "budget_line_dialog_open", "true"}) +
        step({"choose", "line_editor/category_choice", "Transport"}) +
        step({"type", "line_editor/amount_field", "100"}) + step({"click", "line_editor/save_button"}) +
        step({"wait", "budget_line_dialog_open", "false"}) + step({"wait", "budget_lines", "2"}) +
        step({"wait", "budgets_busy", "false"}) + step({"wait_item", second + "/progress_fill"}) +
        step({"report", BudgetsView::planned_text_property}) + step({"report", BudgetsView::spent_text_property}) +
        step({"report", BudgetsView::remaining_text_property}) + step({"report", "budget_used_percent_text"}) +
        // The pointer rests on a card, away from the rows' hover.
        step({"click", "used_card"}) + step({"shot", shot("small-two-lines")}) + step({"geometry", first}) +
        step({"geometry", second}) + step({"geometry", first + "/progress_fill"}) + step({"geometry", "budget_table"}) +
        geometries +
        // Copied to the next month, then the groceries' line deleted from this one.
        step({"click", "copy_button"}) + step({"wait_not", BudgetsView::copy_notice_property, ""}) +
        step({"wait", "budget_month_copying", "false"}) + step({"wait", "budgets_busy", "false"}) +
        // The copy's notice moves the table down: drawn first, so the click finds the row where it is.
        step({"wait_item", "success_message", "visible", "true"}) + step({"shot", shot("small-copied")}) +
        step({"click", "budget_table/*@cells[0]=Alimentation/delete_action"}) +
        step({"wait_item", "delete_confirmation/confirm_button"}) +
        step({"click", "delete_confirmation/confirm_button"}) + step({"wait", "budget_lines", "1"}) +
        step({"wait", "budgets_busy", "false"}) + step({"report", BudgetsView::planned_text_property}) +
        step({"report_item", first, "cells[0]"}) + step({"click", "used_card"}) +
        step({"shot", shot("small-one-line")});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, BudgetsView::planned_text_property), "150,00 €");
    EXPECT_EQ(reported(lines, BudgetsView::spent_text_property), "45,50 €");
    EXPECT_EQ(reported(lines, BudgetsView::remaining_text_property), "104,50 €");
    EXPECT_EQ(reported(lines, "budget_used_percent_text"), "30,3 %");
    EXPECT_EQ(reported(lines, BudgetsView::planned_text_property, 1), "100,00 €");
    EXPECT_EQ(reported(lines, first + ".cells[0]"), "Transport");
    const int next_year = today.month() == 12 ? today.year() + 1 : today.year();
    const unsigned next_month = today.month() == 12 ? 1 : today.month() + 1;
    const std::string next = std::to_string(next_year) + "-" + std::to_string(next_month);
    const std::string current = std::to_string(today.year()) + "-" + std::to_string(today.month());
    EXPECT_EQ(stored("SELECT b.year || '-' || b.month || ' ' || g.group_key || ' ' || g.planned_minor FROM "
                     "budget_group_lines g JOIN budgets b ON b.id = g.budget_id ORDER BY b.year, b.month, g.group_key"),
              (std::vector<std::string>{current + " Transport 10000", next + " Alimentation 5000",
                                        next + " Transport 10000"}));

    // Everything lies within the window; the rows stand one under the other.
    const QRect window(0, 0, 1280, 720);
    const QRect row_0 = geometry_of(lines, first);
    const QRect row_1 = geometry_of(lines, second);
    EXPECT_TRUE(window.contains(row_1)) << row_1.x() << "," << row_1.y() << " " << row_1.width() << "×"
                                        << row_1.height();
    EXPECT_EQ(row_1.y(), row_0.y() + row_0.height());
    EXPECT_TRUE(window.contains(geometry_of(lines, "budget_table")));
    const QImage two = picture(shot("small-two-lines"));
    ASSERT_EQ(two.size(), QSize(1280, 720));
    // The groceries' bar is amber; the rows and the totals' cards are drawn on the surface.
    EXPECT_PIXEL(two, centre(geometry_of(lines, first + "/progress_fill")), light_colour(&ThemeTable::warning));
    for (const QRect& row_rect : {row_0, row_1}) {
        EXPECT_PIXEL(two, QPoint(row_rect.x() + 3, row_rect.y() + row_rect.height() / 2),
                     light_colour(&ThemeTable::surface));
    }
    for (const auto& card : cards) {
        SCOPED_TRACE(card);
        const QRect rect = geometry_of(lines, card);
        EXPECT_TRUE(window.contains(rect));
        EXPECT_PIXEL(two, QPoint(rect.right() - 6, rect.y() + rect.height() / 2), light_colour(&ThemeTable::surface));
    }
    // After the delete the remaining line takes the first row's place.
    const QImage one = picture(shot("small-one-line"));
    EXPECT_PIXEL(one, QPoint(row_0.x() + 3, row_0.y() + row_0.height() / 2), light_colour(&ThemeTable::surface));
}

}  // namespace
}  // namespace quillmoor::app
