#pragma once

// Callbacks handled by the scheduled-payments and financial calendar controllers.
// CALLBACK(result, name, (parameters), (arguments)).
// clang-format off
#define QUILLMOOR_MW_CALLBACKS_SCHEDULED_PAYMENTS(CALLBACK) \
    CALLBACK(void, load_recurring_rules, (), ()) \
    CALLBACK(void, refresh_forecast, (int account_index, int horizon_index), (account_index, horizon_index)) \
    CALLBACK(void, new_recurring_rule, (), ()) \
    CALLBACK(void, edit_recurring_rule, (const QString& rule_id), (rule_id)) \
    CALLBACK(void, open_rule_from_transaction, (const QString& account_id, int direction, const QString& amount, const QString& description, const QString& category_id, const QString& first_date), (account_id, direction, amount, description, category_id, first_date)) \
    CALLBACK(void, recurring_kind_selected, (int direction), (direction)) \
    CALLBACK(void, recurring_account_selected, (int account_index), (account_index)) \
    CALLBACK(void, save_recurring_rule, (const QString& label, int account_index, int direction, const QString& amount, int category_index, int frequency_index, const QString& start_date, const QString& end_date), (label, account_index, direction, amount, category_index, frequency_index, start_date, end_date)) \
    CALLBACK(void, toggle_recurring_rule, (const QString& rule_id, bool active), (rule_id, active)) \
    CALLBACK(void, delete_recurring_rule, (const QString& rule_id), (rule_id)) \
    CALLBACK(void, open_post_occurrence, (const QString& rule_id, const QString& due_date), (rule_id, due_date)) \
    CALLBACK(void, post_occurrence, (const QString& rule_id, const QString& due_date), (rule_id, due_date)) \
    CALLBACK(void, show_calendar_current_month, (), ()) \
    CALLBACK(void, show_calendar_today, (), ()) \
    CALLBACK(void, reload_calendar_month, (), ()) /* the shown month read again, its chosen day kept */ \
    CALLBACK(void, mark_calendar_today, (), ()) /* the today mark moved to the clock's day, all else kept */ \
    CALLBACK(void, step_calendar_month, (int step), (step)) /* show the month `step` months after (negative: before) the one shown */ \
    CALLBACK(void, calendar_filter_changed, (int filter_index), (filter_index)) \
    CALLBACK(void, select_calendar_date, (const QString& date), (date)) \
    CALLBACK(void, select_calendar_day, (), ())
// clang-format on
