import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The scheduled-payments page in the main window's page area. What the page edits is
// linked both ways to the window (the window's value wins when the page is created), what
// it shows follows the window (back-end messages in the current language), and what it
// raises goes to the window's callbacks. Each line pairs the page's name of a value with
// the window's.
ScheduledPaymentsPage {
    id: page

    required property MainWindow mw

    objectName: "scheduled_payments_page"
    Binding on view_index { value: page.mw.scheduled_payments_view }
    onView_indexChanged: page.mw.scheduled_payments_view = page.view_index
    Binding on rule_editor_mode { value: page.mw.rule_editor_mode }
    onRule_editor_modeChanged: page.mw.rule_editor_mode = page.rule_editor_mode
    Binding on rule_editor_kind { value: page.mw.rule_editor_kind }
    onRule_editor_kindChanged: page.mw.rule_editor_kind = page.rule_editor_kind
    Binding on rule_editor_label { value: page.mw.rule_editor_label }
    onRule_editor_labelChanged: page.mw.rule_editor_label = page.rule_editor_label
    Binding on rule_editor_amount_text { value: page.mw.rule_editor_amount_text }
    onRule_editor_amount_textChanged: page.mw.rule_editor_amount_text = page.rule_editor_amount_text
    Binding on rule_editor_direction { value: page.mw.rule_editor_direction }
    onRule_editor_directionChanged: page.mw.rule_editor_direction = page.rule_editor_direction
    Binding on recurring_editor_choice { value: page.mw.recurring_editor_choice }
    onRecurring_editor_choiceChanged: page.mw.recurring_editor_choice = page.recurring_editor_choice
    Binding on rule_editor_destination_index { value: page.mw.rule_editor_destination_index }
    onRule_editor_destination_indexChanged: page.mw.rule_editor_destination_index = page.rule_editor_destination_index
    Binding on rule_editor_category_index { value: page.mw.rule_editor_category_index }
    onRule_editor_category_indexChanged: page.mw.rule_editor_category_index = page.rule_editor_category_index
    Binding on rule_editor_frequency_index { value: page.mw.rule_editor_frequency_index }
    onRule_editor_frequency_indexChanged: page.mw.rule_editor_frequency_index = page.rule_editor_frequency_index
    Binding on rule_editor_start_date { value: page.mw.rule_editor_start_date }
    onRule_editor_start_dateChanged: page.mw.rule_editor_start_date = page.rule_editor_start_date
    Binding on rule_editor_end_date { value: page.mw.rule_editor_end_date }
    onRule_editor_end_dateChanged: page.mw.rule_editor_end_date = page.rule_editor_end_date
    // The editor's "Active" box.
    Binding on rule_active { value: page.mw.rule_editor_flag }
    onRule_activeChanged: page.mw.rule_editor_flag = page.rule_active
    // The forecast's account and horizon.
    Binding on forecast_account_index { value: page.mw.recurring_list_choice_a }
    onForecast_account_indexChanged: page.mw.recurring_list_choice_a = page.forecast_account_index
    Binding on forecast_horizon_index { value: page.mw.recurring_list_choice_b }
    onForecast_horizon_indexChanged: page.mw.recurring_list_choice_b = page.forecast_horizon_index
    // The posting dialog is open.
    Binding on post_dialog_open { value: page.mw.post_dialog_flag_a }
    onPost_dialog_openChanged: page.mw.post_dialog_flag_a = page.post_dialog_open

    rule_editor_id: page.mw.rule_editor_id
    rule_pays_loan: page.mw.rule_editor_pays_loan
    status_text: BackendMessages.translate_backend_message(page.mw.recurring_status_text, UiLanguage.index)
    rule_editor_refused_field: page.mw.rule_editor_refused_field
    recurring_kept_refusals: Array.from(page.mw.recurring_kept_refusals,
                                        text => BackendMessages.translate_backend_message(text, UiLanguage.index))
    busy: page.mw.recurring_busy
    rules: page.mw.recurring_rules
    payments: page.mw.recurring_upcoming
    post_refusal_rule_id: page.mw.post_refusal_rule_id
    post_refusal_date: page.mw.post_refusal_date
    post_refusal_text: BackendMessages.translate_backend_message(page.mw.post_refusal_text, UiLanguage.index)
    account_labels: page.mw.recurring_labels
    destination_labels: page.mw.rule_destination_accounts
    category_labels: page.mw.rule_category_labels
    category_items: page.mw.rule_category_items
    forecast_busy: page.mw.forecast_busy
    forecast_current: page.mw.forecast_total_a
    forecast_inflows: page.mw.forecast_total_b
    forecast_outflows: page.mw.forecast_total_c
    forecast_projected: page.mw.forecast_total_d
    forecast_entries: page.mw.forecast_entries
    forecast_notice: BackendMessages.translate_backend_message(page.mw.forecast_notice_text, UiLanguage.index)
    post_busy: page.mw.post_dialog_busy
    post_rule_id: page.mw.post_dialog_rule_id
    post_due_date: page.mw.post_dialog_due_date
    post_due_date_value: page.mw.post_dialog_due_date_value
    post_label: page.mw.post_dialog_label
    // The account line, the type, and a loan payment's split and debt before and after.
    post_account: page.mw.post_dialog_text_a
    post_amount: page.mw.post_dialog_amount
    post_direction: page.mw.post_dialog_direction
    post_kind: BackendMessages.translate_backend_message(page.mw.post_dialog_kind_text, UiLanguage.index)
    post_is_loan_payment: page.mw.post_dialog_is_loan_payment
    post_has_split: page.mw.post_dialog_has_split
    post_counted: page.mw.post_dialog_counted
    post_principal: page.mw.post_dialog_split_a
    post_interest: page.mw.post_dialog_split_b
    post_insurance: page.mw.post_dialog_split_c
    post_outstanding_before: page.mw.post_dialog_loan_figure_a
    post_outstanding_after: page.mw.post_dialog_loan_figure_b
    post_error: BackendMessages.translate_backend_message(page.mw.post_dialog_error, UiLanguage.index)
    calendar_month_title: page.mw.calendar_month_title
    calendar_busy: page.mw.calendar_busy
    calendar_status_text: BackendMessages.translate_backend_message(page.mw.calendar_status_text, UiLanguage.index)
    calendar_day_heading: page.mw.calendar_day_summary_text
    calendar_days: page.mw.calendar_days
    calendar_day_events: page.mw.calendar_day_events

    onNew_rule: page.mw.new_recurring_rule()
    onEdit_rule: (rule_id) => page.mw.edit_recurring_rule(rule_id)
    onToggle_rule: (rule_id, active) => page.mw.toggle_recurring_rule(rule_id, active)
    onSave_rule: page.mw.save_recurring_rule(page.rule_editor_label, page.recurring_editor_choice,
                                             page.rule_editor_direction, page.rule_editor_amount_text,
                                             page.rule_editor_category_index, page.rule_editor_frequency_index,
                                             page.rule_editor_start_date, page.rule_editor_end_date)
    onDelete_rule: (rule_id) => page.mw.delete_recurring_rule(rule_id)
    onAccount_selected: (index) => page.mw.recurring_account_selected(index)
    onKind_selected: (direction) => page.mw.recurring_kind_selected(direction)
    onRefresh_forecast: (account_index, horizon_index) => page.mw.refresh_forecast(account_index, horizon_index)
    onOpen_post: (rule_id, date) => page.mw.open_post_occurrence(rule_id, date)
    onConfirm_post: page.mw.post_occurrence(page.post_rule_id, page.post_due_date_value)
    onCalendar_opened: page.mw.show_calendar_current_month()
    onStep_month: (delta) => page.mw.step_calendar_month(delta)
    onSelect_date: (date) => page.mw.select_calendar_date(date)
    onShow_today: page.mw.show_calendar_today()
}
