/*
 * Connects the window's callbacks and change signals to the parts of the scheduled-payments page.
 * register_callbacks does the wiring; each handler then reaches the part that does the work
 * through a copy of the controller, and the parts meet in one shared page state. Edits in the rule
 * editor recheck a refusal on display, and a change of language redraws from what that state
 * already holds, without a new load.
 */
#include "controllers/recurring_controller.hpp"

#include <QtCore/QObject>

#include <utility>

#include "controllers/recurring_controller/recurring_view.hpp"
#include "controllers/recurring_controller/rule_editor_input.hpp"

namespace quillmoor::app::controllers {

using namespace recurring_controller;

// The page state is created here, once, and held by shared_ptr, so the parts work on the same one.
RecurringController::RecurringController(ControllerContext context, storage::Database database,
                                         std::function<domain::CalendarDate()> today)
    : PagePart(std::move(context), std::move(database), std::move(today),
               std::make_shared<recurring_controller::PageState>()) {}

void RecurringController::load_rules() const { part<RuleLists>().load_rules(); }

// To be called once per window: a second call would connect the signals again and run their
// handlers twice.
void RecurringController::register_callbacks() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // Handlers capture this copy by value, not `this`: they run long after the call, when the
    // controller itself may be gone.
    const RecurringController self = *this;
    // The editor's refusals belong to it: closing it, by any button, takes them away, so
    // they never come back as the page's line above the tables.
    QObject::connect(window, &MainWindow::rule_editor_mode_changed, window, [window] {
        // The signal tells of any change of mode, so the line is cleared only if the editor is now
        // closed.
        if (!view(*window).editor_open()) common::clear_held_line(*window, recurring_status);
    });
    // A refusal stands beside the field it names.
    QObject::connect(window, &MainWindow::recurring_status_text_changed, window, [window] {
        window->set_rule_editor_refused_field(
            static_cast<int>(common::held_field<RefusedRuleField>(*window, recurring_status)));
    });
    // The braced list is deduced as one type, so a signal with another signature cannot join it
    // and needs its own connect.
    for (const auto changed :
         {&MainWindow::rule_editor_label_changed, &MainWindow::recurring_editor_choice_changed,
          &MainWindow::rule_editor_direction_changed, &MainWindow::rule_editor_amount_text_changed,
          &MainWindow::rule_editor_category_index_changed, &MainWindow::rule_editor_frequency_index_changed,
          &MainWindow::rule_editor_start_date_changed, &MainWindow::rule_editor_end_date_changed,
          &MainWindow::rule_editor_kind_changed, &MainWindow::rule_editor_destination_index_changed}) {
        QObject::connect(window, changed, window, [self] { self.part<RuleWrites>().withdraw_mended_refusal(); });
    }
    // The lists and the editor's openings and choices.
    window->on_load_recurring_rules([self] { self.load_rules(); });
    // The account picked decides which destinations are offered, as the direction picked decides
    // the categories further down.
    window->on_recurring_account_selected(
        [self](int index) { self.part<RuleEditor>().rebuild_destination_choices(index); });
    window->on_open_rule_from_transaction([self](const QString& account, int direction, const QString& amount,
                                                 const QString& label, const QString& category, const QString& date) {
        self.part<RuleEditor>().open_rule_from_transaction(account, direction, amount, label, category, date);
    });
    window->on_recurring_kind_selected(
        [self](int direction) { self.part<RuleEditor>().rebuild_category_choices(direction); });
    window->on_new_recurring_rule([self] { self.part<RuleEditor>().new_rule(); });
    window->on_edit_recurring_rule([self](const QString& id) { self.part<RuleEditor>().edit_rule(id); });
    // The forecast.
    window->on_refresh_forecast(
        [self](int account, int horizon) { self.part<ForecastPanel>().refresh_forecast(account, horizon); });
    // Rule writes.
    window->on_toggle_recurring_rule(
        [self](const QString& id, bool active) { self.part<RuleWrites>().toggle_rule(id, active); });
    window->on_save_recurring_rule([self](const QString& label, int account, int direction, const QString& amount,
                                          int category, int frequency, const QString& start, const QString& end) {
        self.part<RuleWrites>().save_rule(label, account, direction, amount, category, frequency, start, end);
    });
    window->on_delete_recurring_rule([self](const QString& id) { self.part<RuleWrites>().delete_rule(id); });
    // Posting an occurrence.
    window->on_open_post_occurrence([self](const QString& id, const QString& date) {
        self.part<OccurrencePosting>().open_post_occurrence(id, date);
    });
    // Acts only on the occurrence whose preview is in the open dialog; another id or date is
    // ignored.
    window->on_post_occurrence(
        [self](const QString& id, const QString& date) { self.part<OccurrencePosting>().post_occurrence(id, date); });
    // The rows' texts are built in the page's language: rebuild them from the last load.
    QObject::connect(window, &MainWindow::language_index_changed, window, [self] {
        if (MainWindow* const here = self.context_.window_here()) {
            self.part<RuleLists>().show_lists(*here);
            self.part<RuleEditor>().rebuild_category_choices(here->get_rule_editor_direction());
            // Works from the kept result: a failure is worded again in the new language, and with
            // neither forecast nor failure only the notice is emptied.
            self.part<ForecastPanel>().apply_forecast(*here);
        }
    });
}

}  // namespace quillmoor::app::controllers
