// The Scheduled payments screen of the real program, from a new data file: the first
// user on Settings › Users, two accounts on the Accounts page, then a rule (its category
// from the grouped category choice, its start date from the calendar) and a recurring transfer
// made in the rule editor, an edit, a switch off and on, the posting of both due
// occurrences, the forecast, two calendar months, a rule opened from a transaction of
// the Transactions editor and a deletion; and a mortgage made in the net-worth page's
// loan form whose monthly payment is posted with its split. All as a person does them on
// the offscreen window, read back from the report, the screenshots and the data file. A
// transaction linked to a coming rent from the Transactions editor and posted shows that
// rent as paid.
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
#include "e2e/every_state_walk.hpp"
#include "format.hpp"
#include "platform/local_time.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"
#include "theme_colors.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

// A date as the date fields take it under the French format.
std::string field_text(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")).toStdString(); }
std::string field_text(domain::CalendarDate date) {
    return field_text(QDate(date.year(), static_cast<int>(date.month()), static_cast<int>(date.day())));
}

// The loans these cases make are paid on the 1st, from this month on.
domain::CalendarDate first_of_this_month() {
    const domain::CalendarDate today = platform::local_today();
    return *domain::CalendarDate::from_ymd(today.year(), today.month(), 1);
}

using namespace e2e;
using controllers::net_worth_controller::LoanEditorView;
using controllers::recurring_controller::RecurringView;
using testing::near_colour;

QColor light_colour(ThemeRow ThemeTable::*role) { return QColor::fromRgb(pick(theme_table.*role, 0)); }

class ScheduledPaymentsScreenTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        data_file_ = make_known_data_file();
        name_shots("scheduled-");
    }
};

std::string new_account(const std::string& name) {
    return step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
           step({"type", "editor_panel/name_field", name}) +
           step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
           step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"});
}

// A planned expense typed in the Transactions editor, linked to the first rule occurrence
// offered on `due` (the field's date text), saved.
std::string linked_planned_transaction(const std::string& amount, const std::string& label, const std::string& due) {
    return step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
           step({"type", "editor_panel/amount_field", amount}) + step({"type", "editor_panel/label_field", label}) +
           step({"choose", "editor_panel/status_field", "Prévue"}) +
           step({"choose", "editor_panel/provenance_choice", "Liée à une échéance"}) +
           step({"type", "editor_panel/occurrence_date/line_edit", due}) +
           step({"click", "editor_panel/find_occurrences_button"}) +
           step({"wait_item", "editor_panel/occurrence_picker", "visible", "true"}) +
           step({"choose", "editor_panel/occurrence_choice", "#0"}) +
           step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions_busy", "false"});
}

// The net-worth page's management tab, where loans are typed and opened.
std::string management_tab() {
    return step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
           step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"});
}

// A new file's first user with the account "Courant", on the management tab.
std::string first_user_with_account_on_management() {
    return first_user_steps() + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
           new_account("Courant") + step({"wait", "accounts", "1"}) + management_tab();
}

TEST_F(ScheduledPaymentsScreenTest, FromANewFileToPostedRulesForecastAndCalendar) {
    // Dates as the field writes them (the new file's region is France).
    const QDate today = QDate::currentDate();
    const std::string next_month = field_text(QDate(today.year(), today.month(), 1).addMonths(1));
    // The rent's next occurrence: the same day next month, or that month's last day.
    const QDate next_rent_day = today.addMonths(1);
    const std::string next_rent = field_text(next_rent_day);
    const std::string rent_row = "rules_list/*@cells[0]=Loyer";
    const std::string saving_row = "rules_list/*@cells[0]=Virement · Épargne";
    const std::string script =
        first_user_steps() + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
        new_account("Courant") + step({"wait", "accounts", "1"}) + new_account("Livret") +
        step({"wait", "accounts", "2"}) +
        // A monthly rent starting today, so today's payment is due: a date typed for next
        // month, then today picked in the calendar one month back; its category picked
        // under its group.
        step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
        step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
        step({"type", "rule_editor/editor_label", "Loyer"}) + step({"type", "rule_editor/editor_amount", "800,00"}) +
        step({"click", "rule_editor/editor_category/field_button"}) + step({"wait_item", "scroller"}) +
        step({"click", "scroller/*@text=Loyer"}) + step({"gone", "scroller"}) +
        step({"report_item", "rule_editor/editor_category", "full_label"}) +
        step({"type", "rule_editor/editor_start/line_edit", next_month}) +
        step({"wait", "rule_editor_start_date", next_month}) +
        step({"click", "rule_editor/editor_start/calendar_button"}) + step({"wait_item", "month_title"}) +
        step({"click", "previous_month"}) + step({"click", "*@day=" + std::to_string(today.day())}) +
        step({"gone", "month_title"}) + step({"wait", "rule_editor_start_date", field_text(today)}) +
        step({"report_item", "rule_editor/editor_start/line_edit", "text"}) + step({"shot", shot("editor")}) +
        step({"geometry", "rule_editor"}) + step({"click", "rule_editor/editor_save"}) +
        step({"wait", "rule_editor_mode", "false"}) + step({"wait", "recurring_rules", "1"}) +
        // A recurring transfer to the savings account.
        step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
        step({"choose", "rule_editor/editor_kind", "Virement"}) +
        step({"type", "rule_editor/editor_label", "Épargne"}) + step({"type", "rule_editor/editor_amount", "100"}) +
        step({"click", "rule_editor/editor_save"}) + step({"wait", "rule_editor_mode", "false"}) +
        step({"wait", "recurring_rules", "2"}) +
        // The rent goes up; opened again, it shows its stored category and start date.
        step({"click", rent_row + "/edit_action"}) + step({"wait", "rule_editor_label", "Loyer"}) +
        step({"report_item", "rule_editor/editor_category", "full_label"}) +
        step({"report_item", "rule_editor/editor_start/line_edit", "text"}) +
        step({"type", "rule_editor/editor_amount", "850,00"}) + step({"click", "rule_editor/editor_save"}) +
        step({"wait", "rule_editor_mode", "false"}) + step({"wait", "recurring_busy", "false"}) +
        // Switched off and on again from its badge.
        step({"click", saving_row + "/status_badge_touch"}) + step({"wait_item", saving_row, "cells[4]", "Inactive"}) +
        step({"click", saving_row + "/status_badge_touch"}) + step({"wait_item", saving_row, "cells[4]", "Active"}) +
        step({"shot", shot("list")}) + step({"geometry", "rules_card"}) +
        // Both due payments are posted after their preview.
        step({"click", "payments_list/*@cells[1]=Loyer/post_action"}) +
        step({"wait", RecurringView::post_dialog_open_property, "true"}) + step({"report", "post_dialog_kind_text"}) +
        step({"shot", shot("dialog")}) + step({"geometry", "post_dialog/card"}) +
        // The question keeps the keyboard: after Tab round its buttons, Escape still closes it
        // without posting; asked again, it posts.
        step({"key", "Tab"}) + step({"key", "Tab"}) + step({"key", "Tab"}) + step({"key", "Tab"}) +
        step({"key", "Escape"}) + step({"wait", RecurringView::post_dialog_open_property, "false"}) +
        step({"click", "payments_list/*@cells[1]=Loyer/post_action"}) +
        step({"wait", RecurringView::post_dialog_open_property, "true"}) +
        step({"click", "post_dialog/confirm_button"}) +
        step({"wait", RecurringView::post_dialog_open_property, "false"}) + step({"wait", "recurring_busy", "false"}) +
        step({"click", "payments_list/*@cells[1]=Virement · Épargne/post_action"}) +
        step({"wait", RecurringView::post_dialog_open_property, "true"}) +
        step({"report", RecurringView::post_account_property}) + step({"report", "post_dialog_direction"}) +
        step({"click", "post_dialog/confirm_button"}) +
        step({"wait", RecurringView::post_dialog_open_property, "false"}) + step({"wait", "recurring_busy", "false"}) +
        step({"wait", "forecast_busy", "false"}) + step({"report", RecurringView::forecast_current_property}) +
        // The calendar, this month and the one before.
        step({"click", "calendar_tab"}) + step({"wait", "calendar_busy", "false"}) +
        step({"report", "calendar_month_title"}) + step({"shot", shot("calendar")}) +
        step({"geometry", "calendar_tab_content"}) + step({"click", "previous_month"}) +
        step({"wait", "calendar_busy", "false"}) + step({"report", "calendar_day_summary_text"}) +
        // Next month's rent paid ahead from the Transactions editor: a planned transaction
        // linked to that occurrence, then posted. The list shows the occurrence as paid,
        // on the transaction's day, with no post action.
        step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
        linked_planned_transaction("850,00", "Loyer d’avance", next_rent) +
        // Still planned, it stands for the occurrence: listed with it, and offered for
        // posting no more.
        step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
        step({"click", "list_tab"}) + step({"wait_item", "payments_list/*@cells[4]=Planifiée"}) +
        step({"report_item", "payments_list/*@cells[4]=Planifiée", "cells[0]"}) +
        step({"report_item", "payments_list/*@cells[4]=Planifiée", "show_post"}) + step({"click", "nav_transactions"}) +
        step({"wait", "transactions_busy", "false"}) + step({"click", "rows/*@cells[1]=Loyer d’avance"}) +
        step({"wait", "editor_mode", "1"}) + step({"wait", "transactions_busy", "false"}) +
        step({"choose", "editor_panel/status_field", "Comptabilisée"}) +
        step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions_busy", "false"}) + step({"click", "nav_scheduled_payments"}) +
        step({"wait", "recurring_busy", "false"}) + step({"click", "list_tab"}) +
        step({"wait_item", "payments_list/*@cells[4]=Payée"}) +
        step({"report_item", "payments_list/*@cells[4]=Payée", "cells[0]"}) +
        step({"report_item", "payments_list/*@cells[4]=Payée", "show_post"}) +
        // A rule made from a transaction of the Transactions editor.
        step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
        step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
        step({"type", "editor_panel/amount_field", "45,90"}) + step({"type", "editor_panel/label_field", "Internet"}) +
        step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions_busy", "false"}) + step({"click", "rows/*@cells[1]=Internet"}) +
        step({"wait", "editor_mode", "1"}) +
        step({"wait_item", "editor_panel/make_recurring_button", "enabled", "true"}) +
        step({"click", "editor_panel/make_recurring_button"}) + step({"wait", "rule_editor_mode", "true"}) +
        step({"report", "rule_editor_label"}) + step({"report", "rule_editor_amount_text"}) +
        step({"click", "rule_editor/editor_cancel"}) + step({"wait", "rule_editor_mode", "false"}) +
        // The rent is deleted after the question: posted once, it is archived.
        step({"click", rent_row + "/edit_action"}) + step({"wait", "rule_editor_label", "Loyer"}) +
        step({"click", "rule_editor/editor_delete"}) + step({"wait_item", "delete_confirm/card"}) +
        step({"click", "delete_confirm/confirm_button"}) + step({"wait", "recurring_rules", "1"}) +
        step({"wait", "rule_editor_mode", "false"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "post_dialog_kind_text"), "Opération");
    EXPECT_EQ(reported(lines, RecurringView::post_account_property), "Courant → Livret");
    EXPECT_EQ(reported(lines, "post_dialog_direction"), "2");  // "Comptes : Courant → Livret"
    for (const std::size_t nth : {0, 1}) {
        EXPECT_EQ(reported(lines, "rule_editor/editor_category.full_label", nth), "Abonnement/factures › Loyer");
        EXPECT_EQ(reported(lines, "rule_editor/editor_start/line_edit.text", nth), field_text(today));
    }
    EXPECT_EQ(reported(lines, "payments_list/*@cells[4]=Planifiée.cells[0]"), field_text(today));
    EXPECT_EQ(reported(lines, "payments_list/*@cells[4]=Planifiée.show_post"), "false");
    EXPECT_EQ(reported(lines, "payments_list/*@cells[4]=Payée.cells[0]"), field_text(today));
    EXPECT_EQ(reported(lines, "payments_list/*@cells[4]=Payée.show_post"), "false");
    EXPECT_EQ(stored("SELECT p.occurrence_date || ' ' || t.status FROM planned_provenance p JOIN transactions t "
                     "ON t.id = p.transaction_id WHERE t.label = 'Loyer d’avance'"),
              std::vector<std::string>{next_rent_day.toString(Qt::ISODate).toStdString() + " posted"});
    EXPECT_EQ(reported(lines, "rule_editor_label"), "Internet");
    EXPECT_EQ(reported(lines, "rule_editor_amount_text"), "45,90");
    EXPECT_FALSE(reported(lines, "calendar_month_title").empty());
    EXPECT_FALSE(reported(lines, RecurringView::forecast_current_property).empty());

    EXPECT_EQ(stored("SELECT label || ' ' || rule_kind || ' ' || amount_minor || ' ' || archived || active "
                     "FROM recurring_rules ORDER BY label"),
              (std::vector<std::string>{"Loyer standard -85000 10", "Épargne transfer 10000 01"}));
    EXPECT_EQ(stored("SELECT t.label || ' ' || t.status || ' ' || e.amount_minor FROM recurring_postings p "
                     "JOIN transactions t ON t.id = p.transaction_id JOIN transaction_entries e "
                     "ON e.transaction_id = t.id ORDER BY t.label, e.amount_minor"),
              (std::vector<std::string>{"Loyer posted -85000", "Épargne posted -10000", "Épargne posted 10000"}));
    // The rent as picked: its start date and category; posted on that day, in that category.
    const std::string today_iso = today.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(stored("SELECT r.start_date || ' ' || c.name FROM recurring_rules r JOIN categories c "
                     "ON c.id = r.category_id"),
              std::vector<std::string>{today_iso + " Loyer"});
    EXPECT_EQ(stored("SELECT t.transaction_date || ' ' || c.name FROM recurring_postings p JOIN transactions t "
                     "ON t.id = p.transaction_id JOIN transaction_entries e ON e.transaction_id = t.id "
                     "JOIN transaction_splits s ON s.transaction_entry_id = e.id JOIN categories c "
                     "ON c.id = s.category_id"),
              std::vector<std::string>{today_iso + " Loyer"});

    const QColor surface = light_colour(&ThemeTable::surface);
    const QImage editor = picture(shot("editor"));
    const QRect panel = geometry_of(lines, "rule_editor");
    EXPECT_PIXEL(editor, QPoint(panel.x() + 8, panel.bottom() - 70), surface);
    const QImage list = picture(shot("list"));
    const QRect card = geometry_of(lines, "rules_card");
    EXPECT_PIXEL(list, QPoint(card.x() + card.width() / 2, card.bottom() - 4), surface);
    EXPECT_PIXEL(list, QPoint(card.x() - 8, card.y() + card.height() / 2), light_colour(&ThemeTable::background));
    const QImage dialog = picture(shot("dialog"));
    const QRect post = geometry_of(lines, "post_dialog/card");
    EXPECT_EQ(post.height(), 300);
    EXPECT_PIXEL(dialog, QPoint(post.x() + 10, post.bottom() - 70), surface);
    const QImage calendar = picture(shot("calendar"));
    const QRect grid = geometry_of(lines, "calendar_tab_content");
    EXPECT_PIXEL(calendar, QPoint(grid.x() + 4, grid.y() + 4), light_colour(&ThemeTable::background));
}

// The note of a rule switched from its badge goes with the next act on the page, in English
// on the Dark theme at 1920 x 1080: with the posting of another rule's payment, then (the rule
// switched back on) with the saving of a new rule. The switched rule keeps the state asked for
// all along, so only the act takes the note away.
TEST_F(ScheduledPaymentsScreenTest, TheNoteOfASwitchedRuleGoesWithTheNextActOnThePage) {
    const QDate today = QDate::currentDate();
    const std::string rent_row = "rules_list/*@cells[0]=Loyer Rue de la Paix";
    const auto new_rule = [&](const std::string& label, const std::string& amount, int count) {
        return step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
               step({"type", "rule_editor/editor_label", label}) + step({"type", "rule_editor/editor_amount", amount}) +
               step({"type", "rule_editor/editor_start/line_edit", field_text(today)}) +
               step({"wait", "rule_editor_start_date", field_text(today)}) +
               step({"click", "rule_editor/editor_save"}) + step({"wait", "rule_editor_mode", "false"}) +
               step({"wait", "recurring_rules", std::to_string(count)}) + step({"wait", "recurring_busy", "false"});
    };
    const std::string note = "rules_card/rules_switch_note";
    const std::string script =
        first_user_steps() + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
        new_account("Courant") + step({"wait", "accounts", "1"}) + step({"click", "nav_scheduled_payments"}) +
        step({"wait", "recurring_busy", "false"}) + step({"language", "en"}) + step({"set", "theme_index", "4"}) +
        step({"resize", "1920", "1080"}) + new_rule("Loyer Rue de la Paix", "800", 1) + new_rule("Internet", "30", 2) +
        // Switched off: the note says so.
        step({"click", rent_row + "/status_badge_touch"}) + step({"wait_item", rent_row, "cells[4]", "Inactive"}) +
        step({"wait_item", note, "visible", "true"}) + step({"report_item", note, "text"}) +
        step({"shot", shot("switch-note-en-dark")}) +
        // Another rule's payment posted: the note goes, the rent still off.
        step({"click", "payments_list/*@cells[1]=Internet/post_action"}) +
        step({"wait", RecurringView::post_dialog_open_property, "true"}) +
        step({"click", "post_dialog/confirm_button"}) +
        step({"wait", RecurringView::post_dialog_open_property, "false"}) + step({"wait", "recurring_busy", "false"}) +
        step({"gone", note}) + step({"wait_item", rent_row, "cells[4]", "Inactive"}) +
        step({"shot", shot("switch-note-gone-en-dark")}) +
        // Switched on again, then a new rule saved: the note goes with the save.
        step({"click", rent_row + "/status_badge_touch"}) + step({"wait_item", rent_row, "cells[4]", "Active"}) +
        step({"wait_item", note, "visible", "true"}) + new_rule("Assurance", "45", 3) + step({"gone", note}) +
        step({"wait_item", rent_row, "cells[4]", "Active"});
    const auto lines = run_script(script);
    EXPECT_EQ(reported(lines, note + ".text"), "Rule \"Loyer Rue de la Paix\" deactivated.");
    EXPECT_EQ(stored("SELECT t.label FROM recurring_postings p JOIN transactions t ON t.id = p.transaction_id"),
              std::vector<std::string>{"Internet"});
}

// A recurring transfer between two accounts of long names, shown in German in a window of
// 1700 x 1000 (the rules' and the payments' cards side by side): the rule's and its payment's
// account cells show both names whole on two lines, the label beside them wrapping first
// rather than the destination be elided.
TEST_F(ScheduledPaymentsScreenTest, ATransfersAccountsAreWholeOnTwoLinesBesideItsLabel) {
    const std::string accounts = "Girokonto Familie → Tagesgeld Familie Sparkonto";
    const std::string rule_cell = "rules_list/*@cells[1]=" + accounts + "/cell_1/text";
    const std::string payment_cell = "payments_list/*@cells[2]=" + accounts + "/cell_2/text";
    std::string script =
        first_user_steps() + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
        new_account("Girokonto Familie") + step({"wait", "accounts", "1"}) +
        new_account("Tagesgeld Familie Sparkonto") + step({"wait", "accounts", "2"}) +
        step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
        step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
        step({"choose", "rule_editor/editor_kind", "Virement"}) + step({"type", "rule_editor/editor_label", "Sparen"}) +
        step({"type", "rule_editor/editor_amount", "100"}) + step({"click", "rule_editor/editor_save"}) +
        step({"wait", "rule_editor_mode", "false"}) + step({"wait", "recurring_rules", "1"}) +
        step({"wait", "recurring_busy", "false"}) + step({"language", "de"}) + step({"resize", "1700", "1000"}) +
        step({"wait_item", rule_cell}) + step({"wait_item", payment_cell}) + step({"shot", shot("transfer-accounts")});
    for (const std::string& cell : {rule_cell, payment_cell}) {
        for (const char* property : {"text", "truncated", "lineCount"}) script += step({"report_item", cell, property});
    }
    const auto lines = run_script(script);

    for (const std::string& cell : {rule_cell, payment_cell}) {
        EXPECT_EQ(reported(lines, cell + ".text"), accounts) << cell;
        EXPECT_EQ(reported(lines, cell + ".truncated"), "false") << cell;
        EXPECT_EQ(reported(lines, cell + ".lineCount"), "2") << cell;
    }
}

// A rule whose first occurrence was paid ahead through a linked transaction, then deleted
// (archived: it has history), on a new file's two accounts: every account's forecast is
// still computed, the deleted rule out and the other rule in, and the next rule editor
// opens with no refusal.
TEST_F(ScheduledPaymentsScreenTest, ADeletedRuleLeavesEveryAccountsForecastComputed) {
    const QDate today = QDate::currentDate();
    const std::string first_due = field_text(today.addDays(11));
    const auto new_rule = [](const std::string& account, const std::string& label, const std::string& amount,
                             const std::string& start, int count) {
        return step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
               step({"choose", "rule_editor/editor_account", account}) +
               step({"type", "rule_editor/editor_label", label}) + step({"type", "rule_editor/editor_amount", amount}) +
               step({"type", "rule_editor/editor_start/line_edit", start}) +
               step({"wait", "rule_editor_start_date", start}) + step({"click", "rule_editor/editor_save"}) +
               step({"wait", "rule_editor_mode", "false"}) + step({"wait", "recurring_rules", std::to_string(count)});
    };
    // The forecast computed again, and what it shows.
    const auto forecast_read = [] {
        return step({"wait", "forecast_busy", "false"}) + step({"report", "forecast_total_a"}) +
               step({"report", "forecast_total_d"}) + step({"report", "forecast_notice_text"});
    };
    const std::string script =
        first_user_steps() + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
        new_account("Basel") + step({"wait", "accounts", "1"}) + new_account("Joint") +
        step({"wait", "accounts", "2"}) + step({"click", "nav_scheduled_payments"}) +
        step({"wait", "recurring_busy", "false"}) + new_rule("#0", "Krankenkasse", "412,35", first_due, 1) +
        new_rule("#1", "Loyer", "1200,00", field_text(today.addDays(5)), 2) +
        // Its first occurrence planned from the Transactions editor, linked to it, then
        // posted two days ago.
        step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
        linked_planned_transaction("412,35", "Krankenkasse Januar", first_due) +
        step({"click", "rows/*@cells[1]=Krankenkasse Januar"}) + step({"wait", "editor_mode", "1"}) +
        step({"wait", "transactions_busy", "false"}) +
        step({"type", "editor_panel/date_field/line_edit", field_text(today.addDays(-2))}) +
        step({"choose", "editor_panel/status_field", "Comptabilisée"}) +
        step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions_busy", "false"}) + step({"click", "nav_scheduled_payments"}) +
        step({"wait", "recurring_busy", "false"}) + step({"click", "list_tab"}) +
        // Over 60 days: the rule's next occurrence falls inside.
        step({"choose", "forecast_horizon", "#1"}) + forecast_read() +
        // The rule deleted after the question.
        step({"click", "rules_list/*@cells[0]=Krankenkasse/edit_action"}) +
        step({"wait", "rule_editor_label", "Krankenkasse"}) + step({"click", "rule_editor/editor_delete"}) +
        step({"wait_item", "delete_confirm/card"}) + step({"click", "delete_confirm/confirm_button"}) +
        step({"wait", "recurring_rules", "1"}) + step({"wait", "rule_editor_mode", "false"}) +
        step({"wait", "recurring_busy", "false"}) + step({"click", "forecast_refresh"}) + forecast_read() +
        step({"choose", "forecast_account", "#1"}) + forecast_read() +
        // The next rule editor shows no refusal.
        step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
        step({"report", "recurring_status_text"}) + step({"shot", shot("editor-after-deletion")});
    const auto lines = run_script(script);

    EXPECT_EQ(stored("SELECT label || ' ' || archived FROM recurring_rules ORDER BY label"),
              (std::vector<std::string>{"Krankenkasse 1", "Loyer 0"}));
    EXPECT_EQ(stored("SELECT t.status || ' ' || p.provenance FROM planned_provenance p JOIN transactions t "
                     "ON t.id = p.transaction_id WHERE t.label = 'Krankenkasse Januar'"),
              std::vector<std::string>{"posted linked"});
    const std::string paid = format::format_money(-41235, "EUR", format::current_locale());
    // Before the deletion Basel expects the rule's next occurrence; after, nothing more.
    EXPECT_EQ(reported(lines, "forecast_total_a", 0), paid);
    EXPECT_EQ(reported(lines, "forecast_total_d", 0), format::format_money(-82470, "EUR", format::current_locale()));
    EXPECT_EQ(reported(lines, "forecast_total_a", 1), paid);
    EXPECT_EQ(reported(lines, "forecast_total_d", 1), paid);
    // Joint's forecast holds its own rule, twice in 60 days.
    EXPECT_EQ(reported(lines, "forecast_total_a", 2), format::format_money(0, "EUR", format::current_locale()));
    EXPECT_EQ(reported(lines, "forecast_total_d", 2), format::format_money(-240000, "EUR", format::current_locale()));
    for (const std::size_t nth : {0, 1, 2}) EXPECT_EQ(reported(lines, "forecast_notice_text", nth), "") << nth;
    // The editor's refusal line is the page's line: empty, the editor shows none.
    EXPECT_EQ(reported(lines, "recurring_status_text"), "");
}

// A day of the calendar with a payment in Swiss francs and a larger one in euros, both
// expenses (so the francs' line comes first): in each window, each sum whose shortest form
// stands whole on its line is shown, and the day's "+N" counts only the others, in French and
// in German; every text of the page is shown whole.
struct CalendarWindow {
    int width;
    int height;
    const char* scale;
    int lines;          // the day's amount lines shown
    const char* flags;  // its flags line
};

class CalendarDayLinesTest : public EndToEndTest, public ::testing::WithParamInterface<CalendarWindow> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        open_in_stored_window(GetParam().width, GetParam().height, GetParam().scale, "calendar-lines");
    }
};

TEST_P(CalendarDayLinesTest, ADaysSumsStandWhereTheyFitAndOnlyTheOthersAreCounted) {
    const QDate today = QDate::currentDate();
    const std::string today_text = today.toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    const auto account = [](const std::string& name, const std::string& currency, int count) {
        std::string steps = step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
                            step({"type", "editor_panel/name_field", name});
        if (!currency.empty()) steps += step({"choose", "editor_panel/currency_choice", currency});
        return steps + step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
               step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
               step({"wait", "accounts", std::to_string(count)});
    };
    const auto expense_rule = [&](const std::string& account_label, const std::string& label, const std::string& amount,
                                  int count) {
        return step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
               step({"choose", "rule_editor/editor_account", account_label}) +
               step({"type", "rule_editor/editor_label", label}) + step({"type", "rule_editor/editor_amount", amount}) +
               step({"click", "rule_editor/editor_category/field_button"}) + step({"wait_item", "scroller"}) +
               step({"click", "scroller/*@text=Loyer"}) + step({"gone", "scroller"}) +
               step({"type", "rule_editor/editor_start/line_edit", today_text}) +
               step({"wait", "rule_editor_start_date", today_text}) + step({"click", "rule_editor/editor_save"}) +
               step({"wait", "rule_editor_mode", "false"}) + step({"wait", "recurring_rules", std::to_string(count)});
    };
    // Today's cell: the grid starts on the Monday on or before the month's first day.
    const std::string cell =
        "day_" + std::to_string(QDate(today.year(), today.month(), 1).dayOfWeek() - 1 + today.day() - 1);
    std::string script =
        first_user_steps() + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
        account("Courant", "", 1) + account("Compte suisse", "CHF", 2) + step({"click", "nav_scheduled_payments"}) +
        step({"wait", "recurring_busy", "false"}) + expense_rule("Compte suisse (CHF)", "Assurance", "412,35", 1) +
        expense_rule("Courant (EUR)", "Travaux", "1850,00", 2) + step({"click", "calendar_tab"}) +
        step({"wait", "calendar_busy", "false"});
    for (const char* language : {"fr", "de"}) {
        script += step({"language", language}) + step({"wait_item", cell + "/flags", "text", GetParam().flags}) +
                  step({"report_item", cell + "/marker_lines", "count"}) +
                  step({"fit", std::string(language) + " calendar"}) +
                  step({"shot", shot(std::string("calendar-") + language)});
    }
    const auto lines = run_script(script, scale_environment(GetParam().scale));
    const FitOutcome fit = fit_outcome(lines);
    EXPECT_EQ(fit.checked, 2) << "both languages were checked";
    EXPECT_TRUE(fit.cut.empty()) << fit.cut;
    for (std::size_t n = 0; n < 2; ++n) {
        EXPECT_EQ(reported(lines, cell + "/marker_lines.count", n), std::to_string(GetParam().lines)) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, CalendarDayLinesTest,
                         ::testing::Values(CalendarWindow{1280, 720, "1", 1, "¤+1"},
                                           CalendarWindow{1920, 1080, "1", 2, "¤"},
                                           CalendarWindow{1280, 720, "1.5", 1, "¤+1"}),
                         [](const ::testing::TestParamInfo<CalendarWindow>& info) {
                             return scaled_window_name(info.param.width, info.param.height, info.param.scale);
                         });

// A loan's monthly payment posted from this screen, its split read back from the file.
// The program's own screens make the user, the account and the loan: a new mortgage in
// the net-worth page's detailed loan form, which makes its linked scheduled payment too.
TEST_F(ScheduledPaymentsScreenTest, ALoanPaymentIsPostedWithItsSplit) {
    // 120 000,00 at 3,6 % over 240 months with 25,00 of insurance a month, taken out a month
    // ago and paid on the 1st from this month on: this month's payment is due.
    const domain::CalendarDate first_payment = first_of_this_month();
    const domain::CalendarDate start = *first_payment.add_months(-1);
    const domain::Currency eur = *domain::Currency::parse("EUR");
    const domain::AmortizationTerms terms{.principal = domain::Money{eur, 12000000},
                                          .annual_rate_bps = 360,
                                          .duration_months = 240,
                                          .first_payment_date = first_payment,
                                          .payment_day = 1,
                                          .first_period = domain::OrdinaryFirstPeriod{},
                                          .insurance = domain::FixedInsurance{domain::Money{eur, 2500}}};
    const auto plan = domain::amortization_schedule(terms);
    ASSERT_TRUE(plan);
    const domain::AmortizationRow& due = plan->rows.front();

    const std::string label = application::mortgage_service::scheduled_payment_label("Maison");
    const std::string post = "payments_list/*@cells[1]=" + label + "/post_action";
    const std::string script =
        first_user_steps() + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
        new_account("Courant") + step({"wait", "accounts", "1"}) +
        // The mortgage in the detailed loan form, owned by Ann, paid from the account.
        management_tab() +
        new_mortgage_steps({.name = "Maison",
                            .principal = "120000",
                            .start_date = field_text(start),
                            .months = "240",
                            .rate = "3,6",
                            .first_installment = field_text(first_payment),
                            .payment_day = "1",
                            .insurance_mode = "Montant mensuel fixe",
                            .insurance_value = "25,00"}) +
        step({"report", "net_worth_status_text"}) +
        // This month's payment, posted from the scheduled payments list after its preview.
        step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
        step({"wait_item", post}) + step({"click", post}) +
        step({"wait", RecurringView::post_dialog_open_property, "true"}) + step({"wait", "post_dialog_busy", "false"}) +
        step({"report", "post_dialog_kind_text"}) + step({"report", "post_dialog_has_split"}) +
        step({"report", RecurringView::post_principal_property}) +
        step({"report", RecurringView::post_interest_property}) +
        step({"report", RecurringView::post_insurance_property}) +
        step({"report", RecurringView::post_outstanding_before_property}) +
        step({"report", RecurringView::post_outstanding_after_property}) + step({"report", "post_dialog_amount"}) +
        step({"shot", shot("loan-dialog")}) + step({"geometry", "post_dialog/card"}) +
        step({"click", "post_dialog/confirm_button"}) +
        step({"wait", RecurringView::post_dialog_open_property, "false"}) + step({"wait", "recurring_busy", "false"}) +
        step({"report", "recurring_status_text"});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "net_worth_status_text"), "");
    // Stored as typed: the terms, and the linked payment on the 1st from the account.
    EXPECT_EQ(stored("SELECT duration_months || ' ' || annual_rate_bps || ' ' || first_payment_date || ' ' || "
                     "payment_day || ' ' || anchor_principal_minor FROM mortgage_amortization_terms"),
              std::vector<std::string>{"240 360 " + first_payment.to_iso() + " 1 12000000"});
    EXPECT_EQ(stored("SELECT r.label || ' ' || r.frequency || ' ' || r.start_date || ' ' || a.name "
                     "FROM recurring_rules r JOIN accounts a ON a.id = r.account_id"),
              std::vector<std::string>{label + " monthly " + first_payment.to_iso() + " Courant"});
    const auto money = [](const domain::Money& amount) {
        return format::format_money(amount.amount_minor, amount.currency.code(), format::current_locale());
    };
    EXPECT_EQ(reported(lines, "post_dialog_kind_text"), "Crédit immobilier");
    EXPECT_EQ(reported(lines, "post_dialog_has_split"), "true");
    EXPECT_EQ(reported(lines, RecurringView::post_principal_property), money(due.principal));
    EXPECT_EQ(reported(lines, RecurringView::post_interest_property), money(due.interest));
    EXPECT_EQ(reported(lines, RecurringView::post_insurance_property), money(due.insurance));
    EXPECT_EQ(reported(lines, RecurringView::post_outstanding_before_property), money(due.opening_principal));
    EXPECT_EQ(reported(lines, RecurringView::post_outstanding_after_property), money(due.remaining_principal));
    EXPECT_EQ(reported(lines, "post_dialog_amount"), money(due.payment));
    EXPECT_EQ(reported(lines, "recurring_status_text"), "");
    EXPECT_EQ(geometry_of(lines, "post_dialog/card").height(), 470);

    // The split as stored, the account debited by the whole payment, the debt lowered.
    EXPECT_EQ(stored("SELECT occurrence_date || ' ' || principal_minor || ' ' || interest_minor || ' ' || "
                     "insurance_minor || ' ' || closing_principal_minor FROM mortgage_payment_details"),
              std::vector<std::string>{first_payment.to_iso() + " " + std::to_string(due.principal.amount_minor) + " " +
                                       std::to_string(due.interest.amount_minor) + " " +
                                       std::to_string(due.insurance.amount_minor) + " " +
                                       std::to_string(due.remaining_principal.amount_minor)});
    EXPECT_EQ(stored("SELECT t.label || ' ' || t.status || ' ' || e.amount_minor FROM recurring_postings p "
                     "JOIN transactions t ON t.id = p.transaction_id JOIN transaction_entries e "
                     "ON e.transaction_id = t.id"),
              std::vector<std::string>{label + " posted " + std::to_string(-due.payment.amount_minor)});
    EXPECT_EQ(stored("SELECT CAST(outstanding_principal_minor AS TEXT) FROM mortgage_details"),
              std::vector<std::string>{std::to_string(due.remaining_principal.amount_minor)});
    const QImage dialog = picture(shot("loan-dialog"));
    const QRect card = geometry_of(lines, "post_dialog/card");
    EXPECT_PIXEL(dialog, QPoint(card.x() + 10, card.bottom() - 70), light_colour(&ThemeTable::surface));
}

// A loan's rule is the loan's: its editor refuses a change, and its delete question says it
// is only deactivated, which it then is. Neither that refusal nor the notice of the
// deactivation shows in the editor of the recurring transfer opened after it. The user, the
// accounts, the transfer and the loan are made on the program's own screens.
TEST_F(ScheduledPaymentsScreenTest, ALoansRuleIsDeactivatedAsItsQuestionSaysAndItsLinesStayWithIt) {
    const domain::CalendarDate first_payment = first_of_this_month();
    const std::string label = application::mortgage_service::scheduled_payment_label("Maison");
    const std::string loan_row = "rules_list/*@cells[0]=" + label;
    const std::string saving_row = "rules_list/*@cells[0]=Virement · Épargne";
    // The transfer opened, with the line its editor would show.
    const std::string open_saving = step({"click", saving_row + "/edit_action"}) +
                                    step({"wait", "rule_editor_label", "Épargne"}) +
                                    step({"report", "recurring_status_text"});
    // Opened while the loan's rule holds the amount it refused: the question first, whose
    // "Abandonner les modifications" drops that amount.
    const std::string open_saving_dropping =
        step({"click", saving_row + "/edit_action"}) + step({"wait_item", "unsaved_question_loader/confirm_button"}) +
        step({"click", "unsaved_question_loader/confirm_button"}) + step({"wait", "rule_editor_label", "Épargne"}) +
        step({"report", "recurring_status_text"});
    const std::string script =
        first_user_steps() + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
        new_account("Courant") + step({"wait", "accounts", "1"}) + new_account("Livret") +
        step({"wait", "accounts", "2"}) +
        // The loan, paid from Courant, with its monthly payment.
        management_tab() +
        new_mortgage_steps({.name = "Maison",
                            .principal = "120000",
                            .start_date = field_text(*first_payment.add_months(-1)),
                            .months = "240",
                            .rate = "3,6",
                            .first_installment = field_text(first_payment),
                            .payment_day = "1"}) +
        // A recurring transfer to the savings account.
        step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
        step({"wait", "recurring_rules", "1"}) + step({"click", "new_rule_button"}) +
        step({"wait", "rule_editor_mode", "true"}) + step({"choose", "rule_editor/editor_kind", "Virement"}) +
        step({"type", "rule_editor/editor_label", "Épargne"}) + step({"type", "rule_editor/editor_amount", "100"}) +
        step({"click", "rule_editor/editor_save"}) + step({"wait", "rule_editor_mode", "false"}) +
        step({"wait", "recurring_rules", "2"}) +
        // The loan's rule refuses a change; the transfer opened next shows no line.
        step({"click", loan_row + "/edit_action"}) + step({"wait", "rule_editor_label", label}) +
        step({"type", "rule_editor/editor_amount", "1,00"}) + step({"click", "rule_editor/editor_save"}) +
        step({"wait", "recurring_busy", "false"}) +
        step({"wait", "recurring_status_text",
              "Cette échéance appartient à un crédit : modifiez-la depuis le crédit."}) +
        step({"report", "recurring_status_text"}) + open_saving_dropping +
        step({"shot", shot("transfer-after-refusal")}) + step({"geometry", "rule_editor/editor_separator"}) +
        // The loan's rule removed after its question, which says it is deactivated.
        step({"click", loan_row + "/edit_action"}) + step({"wait", "rule_editor_label", label}) +
        step({"click", "rule_editor/editor_delete"}) + step({"wait_item", "delete_confirm/card"}) +
        step({"report_item", "delete_confirm/title", "text"}) +
        step({"report_item", "delete_confirm/message", "text"}) +
        step({"report_item", "delete_confirm/confirm_button", "text"}) + step({"shot", shot("loan-rule-question")}) +
        step({"geometry", "delete_confirm/card"}) + step({"click", "delete_confirm/confirm_button"}) +
        step({"wait", "rule_editor_mode", "false"}) + step({"wait", "recurring_busy", "false"}) +
        step({"wait_item", loan_row, "cells[4]", "Inactive"}) + step({"report", "recurring_status_text"}) +
        open_saving + step({"shot", shot("transfer-after-notice")});
    const auto lines = run_script(script);

    EXPECT_EQ(reported(lines, "recurring_status_text", 0),
              "Cette échéance appartient à un crédit : modifiez-la depuis le crédit.");
    EXPECT_EQ(reported(lines, "recurring_status_text", 1), "");
    EXPECT_EQ(reported(lines, "delete_confirm/title.text"), "Désactiver la règle ?");
    EXPECT_EQ(reported(lines, "delete_confirm/message.text"),
              "Cette échéance appartient à un crédit : elle sera désactivée et restera gérée depuis le crédit.");
    EXPECT_EQ(reported(lines, "delete_confirm/confirm_button.text"), "Désactiver la règle");
    EXPECT_EQ(reported(lines, "recurring_status_text", 2),
              "Cette échéance appartient à un crédit : elle a été désactivée et reste gérée depuis le crédit.");
    EXPECT_EQ(reported(lines, "recurring_status_text", 3), "");
    EXPECT_EQ(stored("SELECT label || ' ' || active || archived FROM recurring_rules ORDER BY label"),
              (std::vector<std::string>{label + " 00", "Épargne 10"}));

    // The transfer's editor: above its footer's rule, where a refusal would show, no red line.
    const QRect separator = geometry_of(lines, "rule_editor/editor_separator");
    for (const char* name : {"transfer-after-refusal", "transfer-after-notice"}) {
        SCOPED_TRACE(name);
        const QImage image = picture(shot(name));
        EXPECT_FALSE(testing::area_has_colour(image, QRect(separator.x(), separator.y() - 48, separator.width(), 44),
                                              light_colour(&ThemeTable::error), 40));
    }
    const QImage question = picture(shot("loan-rule-question"));
    const QRect card = geometry_of(lines, "delete_confirm/card");
    EXPECT_PIXEL(question, QPoint(card.x() + 10, card.y() + card.height() / 2), light_colour(&ThemeTable::surface));
}

// A loan's rule in a language whose lines run long, in the short window and at display scale
// 1.5 in the least window: the refusal of a change and the notice of its deactivation stand
// whole, every text of the editor and the page with them (the pictures judge them all), and the
// amount just typed stays in view above the refusal.
struct LoanRuleScreen {
    const char* language;
    int width;
    int height;
    const char* scale;
};

class LoanRuleLinesTest : public EndToEndTest, public ::testing::WithParamInterface<LoanRuleScreen> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        open_in_stored_window(GetParam().width, GetParam().height, GetParam().scale,
                              std::string("loan-rule-") + GetParam().language);
    }
};

TEST_P(LoanRuleLinesTest, TheRefusalAndTheNoticeOfALoansRuleStandWhole) {
    const domain::CalendarDate first_payment = first_of_this_month();
    const std::string edit = step({"click", "rules_list/rule_row_0/edit_action"}) +
                             step({"wait", "rule_editor_mode", "true"}) +
                             step({"wait_item", "rule_editor/editor_save"});
    const std::string script =
        first_user_with_account_on_management() +
        new_mortgage_steps({.name = "Maison",
                            .principal = "120000",
                            .start_date = field_text(*first_payment.add_months(-1)),
                            .months = "240",
                            .rate = "3,6",
                            .first_installment = field_text(first_payment),
                            .payment_day = "1"}) +
        step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
        step({"wait", "recurring_rules", "1"}) + step({"language", GetParam().language}) +
        // A change of the loan's rule, refused.
        edit + step({"type", "rule_editor/editor_amount", "1200,00"}) + step({"click", "rule_editor/editor_save"}) +
        step({"wait", "recurring_busy", "false"}) + step({"wait_not", "recurring_status_text", ""}) +
        step({"shot", shot("refused")}) + step({"geometry", "rule_editor/editor_amount"}) +
        step({"geometry", "rule_editor/editor_scroll"}) + step({"geometry", "rule_editor/editor_status"}) +
        step({"key", "Escape"}) + step({"wait", "rule_editor_mode", "false"}) +
        // The rule deactivated after its question, and the page's notice of it.
        edit + step({"click", "rule_editor/editor_delete"}) + step({"wait_item", "delete_confirm/card"}) +
        step({"shot", shot("question")}) + step({"click", "delete_confirm/confirm_button"}) +
        step({"wait", "rule_editor_mode", "false"}) + step({"wait", "recurring_busy", "false"}) +
        step({"wait_not", "recurring_status_text", ""}) + step({"shot", shot("notice")});
    const auto lines = run_script(script, scale_environment(GetParam().scale));
    EXPECT_EQ(stored("SELECT active FROM recurring_rules"), std::vector<std::string>{"0"});
    // The amount just typed stays wholly in view above the refusal, which took its room from
    // the body's foot.
    const QRect amount = geometry_of(lines, "rule_editor/editor_amount");
    const QRect body = geometry_of(lines, "rule_editor/editor_scroll");
    const QRect refusal = geometry_of(lines, "rule_editor/editor_status");
    EXPECT_GE(amount.top(), body.top());
    EXPECT_LE(amount.bottom(), std::min(body.bottom(), refusal.top()));
}

INSTANTIATE_TEST_SUITE_P(Screens, LoanRuleLinesTest,
                         ::testing::Values(LoanRuleScreen{"de", 1280, 720, "1"},
                                           LoanRuleScreen{"pt", 1280, 720, "1.5"}),
                         [](const ::testing::TestParamInfo<LoanRuleScreen>& info) {
                             return std::string(info.param.language) + "_" +
                                    scaled_window_name(info.param.width, info.param.height, info.param.scale);
                         });

// A loan revised after its first payment, then again once that payment's principal was
// corrected to repay 10 000,00 ahead of the plan: 100 000,00 over 120 months at 3 %, paid on
// the 1st from this month on. The first payment repays 715,61 (250,00 of interest); the rate
// drops to 2,5 % from next month (942,88 a month from 99 284,39); the correction leaves
// 89 284,39 owed. The editor then shows the plan in force, from the loan's 100 000,00 at
// 942,88 a month; a duration of 118 months, from the month after, is the second revision and
// starts from what is owed less what next month's 942,88 repays of it (756,87 over 186,01 of
// interest): 88 527,52, at 847,00 a month.
TEST_F(ScheduledPaymentsScreenTest, ALoanRevisedAfterARepaymentStartsFromWhatIsOwed) {
    const domain::CalendarDate first_payment = first_of_this_month();
    const std::string stored_form = "net_worth_editor/mortgage_loan_parameters/";
    const std::string label = application::mortgage_service::scheduled_payment_label("Residence");
    const std::string post = "payments_list/*@cells[1]=" + label + "/post_action";
    const std::string open_loan =
        management_tab() + step({"click", "net_worth_management/liability_row_0"}) +
        step({"wait", "net_worth_editor_mode", "4"}) + step({"wait", LoanEditorView::terms_loaded_property, "true"}) +
        step({"wait", "mortgage_form_busy", "false"}) + step({"wait_item", stored_form + "rate_row/field"});
    const std::string save_loan = step({"click", "net_worth_editor/editor_action"}) +
                                  step({"wait", "net_worth_editor_mode", "0"}) +
                                  step({"wait", "net_worth_busy", "false"}) + step({"report", "net_worth_status_text"});
    const std::string script =
        first_user_with_account_on_management() +
        new_mortgage_steps({.name = "Residence",
                            .principal = "100000",
                            .start_date = field_text(*first_payment.add_months(-1)),
                            .months = "120",
                            .rate = "3",
                            .first_installment = field_text(first_payment),
                            .payment_day = "1"}) +
        // This month's payment, posted.
        step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
        step({"wait_item", post}) + step({"click", post}) +
        step({"wait", RecurringView::post_dialog_open_property, "true"}) + step({"wait", "post_dialog_busy", "false"}) +
        step({"click", "post_dialog/confirm_button"}) +
        step({"wait", RecurringView::post_dialog_open_property, "false"}) + step({"wait", "recurring_busy", "false"}) +
        // 2,5 % from next month.
        open_loan + step({"type", stored_form + "rate_row/field", "2,5"}) +
        step({"wait", "loan_projection_valid", "true"}) + step({"wait", "mortgage_form_busy", "false"}) + save_loan +
        // The payment's principal corrected to 10 715,61.
        step({"click", "nav_transactions"}) + step({"wait", "transactions", "1"}) +
        step({"wait", "transactions_busy", "false"}) + step({"click", "*@cells[1]=" + label}) +
        step({"wait", "editor_transaction_kind", "2"}) + step({"wait_item", "editor_panel/principal_field"}) +
        step({"type", "editor_panel/principal_field", "10715,61"}) +
        step({"type", "editor_panel/interest_field", "250,00"}) +
        step({"type", "editor_panel/insurance_field", "0,00"}) +
        step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions_busy", "false"}) +
        // The loan again: what its editor starts a change from, then that change stored.
        open_loan + step({"wait", "loan_projection_valid", "true"}) + step({"report", "loan_projection_amount_a"}) +
        step({"report", "loan_projection_amount_b"}) + step({"shot", shot("loan-after-repayment")}) +
        step({"type", stored_form + "duration_row/field", "118"}) + step({"wait", "loan_projection_valid", "true"}) +
        step({"wait", "mortgage_form_busy", "false"}) + step({"report", "loan_projection_amount_b"}) + save_loan;
    const auto lines = run_script(script);

    EXPECT_EQ(stored("SELECT occurrence_date || ' ' || principal_minor || ' ' || interest_minor FROM "
                     "mortgage_payment_details"),
              std::vector<std::string>{first_payment.to_iso() + " 71561 25000"});
    EXPECT_EQ(stored("SELECT CAST(outstanding_principal_minor AS TEXT) FROM mortgage_details"),
              std::vector<std::string>{"8928439"});
    EXPECT_EQ(reported(lines, "loan_projection_amount_a"), "100 000,00 €");
    EXPECT_EQ(reported(lines, "loan_projection_amount_b"), "942,88 €");
    EXPECT_EQ(reported(lines, "loan_projection_amount_b", 1), "847,00 €");
    EXPECT_EQ(reported(lines, "net_worth_status_text"), "");
    EXPECT_EQ(stored("SELECT revision_number || ' ' || effective_from || ' ' || anchor_principal_minor || ' ' || "
                     "duration_months FROM mortgage_plan_revisions ORDER BY revision_number"),
              (std::vector<std::string>{"2 " + first_payment.add_months(1)->to_iso() + " 9928439 119",
                                        "3 " + first_payment.add_months(2)->to_iso() + " 8852752 118"}));
    EXPECT_EQ(stored("SELECT CAST(amount_minor AS TEXT) FROM recurring_rules"), std::vector<std::string>{"-84700"});
}

// A household that starts tracking a running loan posts only the oldest installment the
// list still shows: the eight before it count as paid as planned, and the loan is still
// revised like any other. 200 000,00 over 240 months at 3,5 %, paid on the 1st; the
// installment posted is the ninth and repays the plan's 590,18 of the plan's debt after
// eight installments. A change from the next installment starts from what the plan owes
// before it.
TEST_F(ScheduledPaymentsScreenTest, ALoanWithOnlyALaterInstallmentPostedIsRevised) {
    const domain::CalendarDate today = platform::local_today();
    const auto month_from = [](domain::CalendarDate day) {
        const auto first = *domain::CalendarDate::from_ymd(day.year(), day.month(), 1);
        return day.day() == 1 ? first : *first.add_months(1);
    };
    // The list shows the last 90 days: the oldest installment in it, then the next one due.
    const domain::CalendarDate posted = month_from(*today.add_days(-90));
    const domain::CalendarDate next = month_from(today);
    const domain::CalendarDate first_payment = *posted.add_months(-8);
    int between = -1;
    for (domain::CalendarDate month = posted; month < next; month = *month.add_months(1)) ++between;
    const auto plan = domain::amortization_schedule({.principal = {*domain::Currency::parse("EUR"), 20000000},
                                                     .annual_rate_bps = 350,
                                                     .duration_months = 240,
                                                     .first_payment_date = first_payment,
                                                     .payment_day = 1});
    ASSERT_TRUE(plan);
    ASSERT_GE(between, 0);
    ASSERT_LT(between, 4);
    const std::int64_t owed = plan->rows[8 + static_cast<std::size_t>(between)].remaining_principal.amount_minor;
    const std::string stored_form = "net_worth_editor/mortgage_loan_parameters/";
    const std::string label = application::mortgage_service::scheduled_payment_label("Pret maison");
    const std::string post = "payments_list/*@cells[1]=" + label + "/post_action";
    const std::string script =
        first_user_with_account_on_management() +
        new_mortgage_steps({.name = "Pret maison",
                            .principal = "200000",
                            .start_date = field_text(*first_payment.add_months(-1)),
                            .months = "240",
                            .rate = "3,5",
                            .first_installment = field_text(first_payment),
                            .payment_day = "1"}) +
        // The oldest payment shown, alone, posted.
        step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
        step({"wait_item", post}) + step({"click", post}) +
        step({"wait", RecurringView::post_dialog_open_property, "true"}) + step({"wait", "post_dialog_busy", "false"}) +
        step({"click", "post_dialog/confirm_button"}) +
        step({"wait", RecurringView::post_dialog_open_property, "false"}) + step({"wait", "recurring_busy", "false"}) +
        // The loan's editor previews a change of rate, and saves it.
        management_tab() + step({"click", "net_worth_management/liability_row_0"}) +
        step({"wait", "net_worth_editor_mode", "4"}) + step({"wait", LoanEditorView::terms_loaded_property, "true"}) +
        step({"wait", "mortgage_form_busy", "false"}) + step({"wait_item", stored_form + "rate_row/field"}) +
        step({"type", stored_form + "rate_row/field", "3"}) + step({"wait", "loan_projection_valid", "true"}) +
        step({"wait", "mortgage_form_busy", "false"}) + step({"report", LoanEditorView::terms_invalid_property}) +
        step({"report", "loan_projection_amount_a"}) + step({"click", "net_worth_editor/editor_action"}) +
        step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_busy", "false"}) +
        step({"report", "net_worth_status_text"});
    const auto lines = run_script(script);

    EXPECT_EQ(stored("SELECT occurrence_date || ' ' || principal_minor FROM mortgage_payment_details"),
              std::vector<std::string>{posted.to_iso() + " 59018"});
    EXPECT_EQ(reported(lines, LoanEditorView::terms_invalid_property), "false");
    // The summary is of the whole table the change gives, from the loan's first installment.
    EXPECT_EQ(reported(lines, "loan_projection_amount_a"), "200 000,00 €");
    EXPECT_EQ(reported(lines, "net_worth_status_text"), "");
    EXPECT_EQ(stored("SELECT revision_number || ' ' || anchor_principal_minor || ' ' || annual_rate_bps FROM "
                     "mortgage_plan_revisions"),
              std::vector<std::string>{"2 " + std::to_string(owed) + " 300"});
}

// A household tracking a running loan from its ninth installment posts that one first: the
// eighth is then counted as paid as planned. The list says so (in French and German, on a
// 1280 × 720 screen), and the bank's debit of the eighth is posted afterwards with the
// plan's split, leaving the debt where the ninth put it. 250 000,00 over 300 months at
// 3,75 %, paid on the 20th.
TEST_F(ScheduledPaymentsScreenTest, ASkippedInstallmentCountedAsPaidIsPostedAsItsPlanRow) {
    use_screen(1280, 720);
    const domain::CalendarDate today = platform::local_today();
    const auto twentieth_from = [](domain::CalendarDate day) {
        const auto in_month = *domain::CalendarDate::from_ymd(day.year(), day.month(), 20);
        return day <= in_month ? in_month : *in_month.add_months(1);
    };
    // The oldest installment the list's last 90 days show, and the next one.
    const domain::CalendarDate eighth = twentieth_from(*today.add_days(-90));
    const domain::CalendarDate ninth = *eighth.add_months(1);
    ASSERT_LE(ninth, today);
    const domain::CalendarDate first_payment = *eighth.add_months(-7);
    const auto plan = domain::amortization_schedule({.principal = {*domain::Currency::parse("EUR"), 25000000},
                                                     .annual_rate_bps = 375,
                                                     .duration_months = 300,
                                                     .first_payment_date = first_payment,
                                                     .payment_day = 20});
    ASSERT_TRUE(plan);
    // The list's rows by date: the eighth first, then the ninth. A date holds slashes, which
    // a step's path cannot: the rows are named by their place, the counted one by its state.
    const auto counted_row = [](const char* state) { return "payments_list/*@line_cells[4]=" + std::string{state}; };
    const auto post = [&](int row) {
        const std::string action = "payments_list/payment_row_" + std::to_string(row) + "/post_action";
        return step({"wait_item", action}) + step({"click", action}) +
               step({"wait", RecurringView::post_dialog_open_property, "true"}) +
               step({"wait", "post_dialog_busy", "false"}) + step({"report", "post_dialog_due_date_value"}) +
               step({"click", "post_dialog/confirm_button"}) +
               step({"wait", RecurringView::post_dialog_open_property, "false"}) +
               step({"wait", "recurring_busy", "false"});
    };
    const std::string script =
        first_user_with_account_on_management() +
        new_mortgage_steps({.name = "Residence",
                            .principal = "250000",
                            .start_date = field_text(*first_payment.add_days(-19)),
                            .months = "300",
                            .rate = "3,75",
                            .first_installment = field_text(first_payment),
                            .payment_day = "20"}) +
        step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) + post(1) +
        step({"wait_item", counted_row("Comptée comme payée")}) + step({"shot", shot("counted-fr")}) +
        // In German, chosen in the settings as a person does.
        step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_0"}) + step({"click", "settings_tab_0"}) +
        step({"wait_item", "general_section/language_row/box"}) +
        step({"choose", "general_section/language_row/box", "Deutsch"}) + step({"wait", "language_index", "4"}) +
        step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
        step({"wait_item", counted_row("Als bezahlt gezählt")}) + step({"shot", shot("counted-de")}) + post(0) +
        step({"gone", counted_row("Als bezahlt gezählt")}) + step({"report", "recurring_status_text"});
    const auto lines = run_script(script);

    const domain::AmortizationRow& planned = plan->rows[7];
    EXPECT_EQ(
        stored("SELECT occurrence_date || ' ' || opening_principal_minor || ' ' || principal_minor || ' ' || "
               "interest_minor || ' ' || closing_principal_minor FROM mortgage_payment_details "
               "ORDER BY occurrence_date"),
        (std::vector<std::string>{eighth.to_iso() + " " + std::to_string(planned.opening_principal.amount_minor) + " " +
                                      std::to_string(planned.principal.amount_minor) + " " +
                                      std::to_string(planned.interest.amount_minor) + " " +
                                      std::to_string(planned.remaining_principal.amount_minor),
                                  ninth.to_iso() + " " + std::to_string(plan->rows[8].opening_principal.amount_minor) +
                                      " " + std::to_string(plan->rows[8].principal.amount_minor) + " " +
                                      std::to_string(plan->rows[8].interest.amount_minor) + " " +
                                      std::to_string(plan->rows[8].remaining_principal.amount_minor)}));
    // The account paid both; the debt is the one the ninth left.
    EXPECT_EQ(
        stored("SELECT CAST(sum(e.amount_minor) AS TEXT) FROM recurring_postings p "
               "JOIN transaction_entries e ON e.transaction_id = p.transaction_id"),
        std::vector<std::string>{std::to_string(-planned.payment.amount_minor - plan->rows[8].payment.amount_minor)});
    EXPECT_EQ(stored("SELECT CAST(outstanding_principal_minor AS TEXT) FROM mortgage_details"),
              std::vector<std::string>{std::to_string(plan->rows[8].remaining_principal.amount_minor)});
    EXPECT_EQ(reported(lines, "post_dialog_due_date_value", 0), ninth.to_iso());
    EXPECT_EQ(reported(lines, "post_dialog_due_date_value", 1), eighth.to_iso());
    EXPECT_EQ(reported(lines, "recurring_status_text"), "");
    for (const char* language : {"fr", "de"}) {
        SCOPED_TRACE(language);
        const QImage table = picture(shot(std::string{"counted-"} + language));
        EXPECT_EQ(table.size(), QSize(1280, 720));
    }
}

// A refused posting of the last payment in view, in a window short enough that the page
// scrolls down to reach its post action: a weekly rent begun before the account's statement of
// today, confirmed, whose past payments can no longer be posted. The refusal moves the page
// no further than the press left it, and shows in view beside the post action pressed, the
// row with it: the list makes room for it among its own lines.
TEST_F(ScheduledPaymentsScreenTest, ARefusedPostingOfTheLastRowInViewShowsBesideItWithoutMovingThePage) {
    const domain::CalendarDate today = platform::local_today();
    const std::string action = "payments_list/payment_row_2/post_action";
    const std::string script =
        first_user_steps() + step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
        new_account("Courant") + step({"wait", "accounts", "1"}) + step({"click", "reconcile_button"}) +
        step({"wait", "reconciliation_dialog_mode", "true"}) +
        step({"type", "reconciliation_panel/statement_date/line_edit", walk::typed(today)}) +
        step({"type", "reconciliation_panel/statement_balance", "0"}) +
        step({"click", "reconciliation_panel/compute_button"}) + step({"wait", "reconciliation_state", "true"}) +
        step({"click", "reconciliation_panel/confirm_button"}) + step({"wait", "reconciliation_dialog_mode", "false"}) +
        step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
        step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
        step({"type", "rule_editor/editor_label", "Loyer"}) + step({"type", "rule_editor/editor_amount", "100"}) +
        step({"choose", "rule_editor/editor_frequency", "Hebdomadaire"}) +
        step({"type", "rule_editor/editor_start/line_edit", walk::typed(*today.add_days(-40))}) +
        step({"click", "rule_editor/editor_save"}) + step({"wait", "rule_editor_mode", "false"}) +
        step({"wait", "recurring_busy", "false"}) + step({"resize", "1280", "560"}) +
        // The page scrolled down until the row is whole at its foot.
        step({"hover", "payments_list/payment_row_2"}) + step({"report_item", "list_tab_content", "contentY"}) +
        step({"click", action}) + step({"report_item", "list_tab_content", "contentY"}) +
        step({"refusal", "posting", "payments_card", action}) + step({"report_item", "list_tab_content", "contentY"}) +
        step({"shot", shot("refused-posting-1280x560")});
    const auto lines = run_script(script);
    std::vector<std::string> scrolled;
    std::string faults;
    std::string refused;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if (kind == "item" && line.fields.size() >= 4 && line.fields[1] == "list_tab_content") {
            scrolled.push_back(line.fields[3]);
        }
        if (kind == "misplaced" && line.fields.size() >= 3) faults += line.fields[2] + "\n";
        if (kind == "refused" && line.fields.size() >= 3) refused = line.fields[2];
    }
    EXPECT_FALSE(refused.empty());
    EXPECT_TRUE(faults.empty()) << faults;
    // Where the page stood once the row was reached, once pressed, once refused.
    ASSERT_EQ(scrolled.size(), 3U);
    EXPECT_NE(scrolled[0], "0") << "the page was scrolled to reach the row";
    EXPECT_EQ(scrolled[1], scrolled[2]) << "the refusal moved the page";
    EXPECT_EQ(stored("SELECT count(*) FROM transactions WHERE label = 'Loyer'"), std::vector<std::string>{"0"});
}

}  // namespace
}  // namespace quillmoor::app
