#pragma once

// Callbacks handled by the scheduled-payments and financial calendar controllers.
// CALLBACK(result, name, (parameters), (arguments)).
#define QUILLMOOR_MW_CALLBACKS_SCHEDULED_PAYMENTS(CALLBACK) \
    CALLBACK(void, load_recurring_rules, (), ()) \
    CALLBACK(void, refresh_forecast, (int value_1, int value_2), (value_1, value_2)) \
    CALLBACK(void, new_recurring_rule, (), ()) \
    CALLBACK(void, edit_recurring_rule, (const QString& rule_id), (rule_id)) \
    CALLBACK(void, open_rule_from_transaction, (const QString& text_1, int value_2, const QString& text_3, const QString& text_4, const QString& text_5, const QString& text_6), (text_1, value_2, text_3, text_4, text_5, text_6)) \
    CALLBACK(void, recurring_kind_selected, (int value_1), (value_1)) \
    CALLBACK(void, recurring_account_selected, (int value_1), (value_1)) \
    CALLBACK(void, save_recurring_rule, (const QString& text_1, int value_2, int value_3, const QString& text_4, int value_5, int value_6, const QString& text_7, const QString& text_8), (text_1, value_2, value_3, text_4, value_5, value_6, text_7, text_8)) \
    CALLBACK(void, toggle_recurring_rule, (const QString& rule_id, bool flag_2), (rule_id, flag_2)) \
    CALLBACK(void, delete_recurring_rule, (const QString& rule_id), (rule_id)) \
    CALLBACK(void, open_post_occurrence, (const QString& text_1, const QString& text_2), (text_1, text_2)) \
    CALLBACK(void, post_occurrence, (const QString& text_1, const QString& text_2), (text_1, text_2)) \
    CALLBACK(void, show_calendar_current_month, (), ()) \
    CALLBACK(void, show_calendar_today, (), ()) \
    CALLBACK(void, calendar_filter_changed, (int value_1), (value_1)) \
    CALLBACK(void, select_calendar_date, (const QString& date), (date)) \
    CALLBACK(void, select_calendar_day, (), ())
