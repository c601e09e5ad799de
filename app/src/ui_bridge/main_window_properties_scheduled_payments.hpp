#pragma once

// Properties and list models of the scheduled-payments page, its rule editor and post dialog.
// VALUE(type, name, default); LIST(row record, name, default rows).
#define QUILLMOOR_MW_PROPERTIES_SCHEDULED_PAYMENTS(VALUE, LIST) \
    VALUE(int, scheduled_calendar_choice_a, 0) \
    VALUE(int, scheduled_calendar_choice_b, 0) \
    VALUE(ScheduledPaymentsView, scheduled_payments_view, ScheduledPaymentsView::list) \
    VALUE(bool, scheduled_calendar_toggle_a, false) \
    VALUE(bool, scheduled_calendar_toggle_b, true) \
    VALUE(bool, scheduled_calendar_toggle_c, true) \
    VALUE(bool, scheduled_calendar_toggle_d, true) \
    VALUE(bool, scheduled_calendar_toggle_e, true) \
    VALUE(bool, scheduled_calendar_toggle_f, true) \
    VALUE(bool, scheduled_calendar_toggle_g, true) \
    VALUE(int, recurring_list_choice_a, 0) \
    VALUE(QString, forecast_total_d, QStringLiteral("—")) \
    VALUE(QString, forecast_total_a, QStringLiteral("—")) \
    VALUE(int, recurring_list_choice_b, 0) \
    VALUE(QString, forecast_total_b, QStringLiteral("0,00 €")) \
    VALUE(bool, forecast_state, false) \
    VALUE(QString, forecast_total_c, QStringLiteral("0,00 €")) \
    LIST(ForecastEntryData, forecast_entries, {}) \
    VALUE(int, recurring_editor_choice, 0) \
    LIST(QString, recurring_labels, {}) \
    LIST(ChoiceData, rule_category_items, {}) \
    VALUE(int, rule_editor_category_index, 0) \
    LIST(QString, rule_category_labels, {}) \
    VALUE(int, rule_editor_destination_index, 0) \
    LIST(QString, rule_destination_accounts, {}) \
    VALUE(int, rule_editor_direction, 0) \
    VALUE(bool, rule_editor_flag, true) \
    VALUE(QString, rule_editor_amount_text, QString()) \
    VALUE(QString, rule_editor_label, QString()) \
    VALUE(bool, rule_editor_mode, false) \
    VALUE(QString, rule_editor_id, QString()) \
    VALUE(QString, rule_editor_end_date, QString()) \
    VALUE(QString, recurring_status_text, QString()) \
    VALUE(int, rule_editor_frequency_index, 1) \
    VALUE(int, rule_editor_kind, 0) \
    VALUE(bool, recurring_state, false) \
    VALUE(QString, post_dialog_text_a, QString()) \
    VALUE(QString, post_dialog_amount, QString()) \
    VALUE(bool, post_dialog_state, false) \
    VALUE(bool, post_dialog_flag_a, false) \
    VALUE(QString, post_dialog_due_date, QString()) \
    VALUE(QString, post_dialog_due_date_value, QString()) \
    VALUE(QString, post_dialog_error, QString()) \
    VALUE(QString, post_dialog_split_c, QStringLiteral("—")) \
    VALUE(QString, post_dialog_split_b, QStringLiteral("—")) \
    VALUE(QString, post_dialog_kind_text, QString()) \
    VALUE(QString, post_dialog_label, QString()) \
    VALUE(bool, post_dialog_is_loan_payment, false) \
    VALUE(bool, post_dialog_has_split, false) \
    VALUE(QString, post_dialog_loan_figure_b, QStringLiteral("—")) \
    VALUE(QString, post_dialog_loan_figure_a, QStringLiteral("—")) \
    VALUE(QString, post_dialog_split_a, QStringLiteral("—")) \
    VALUE(QString, post_dialog_rule_id, QString()) \
    LIST(RecurringRuleData, recurring_rules, {}) \
    VALUE(QString, rule_editor_start_date, QString()) \
    LIST(RecurringPaymentData, recurring_upcoming, {})
