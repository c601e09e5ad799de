#pragma once

// Properties and list models of the scheduled-payments page, its rule editor and post dialog.
// VALUE(type, name, default); LIST(row record, name, default rows).
// clang-format off
#define QUILLMOOR_MW_PROPERTIES_SCHEDULED_PAYMENTS(VALUE, LIST) \
    VALUE(int, scheduled_calendar_choice_a, 0) /* first choice of the scheduled-payments page kept between page switches (calendar view); no controller reads it; edited on the scheduled-payments page */ \
    VALUE(int, scheduled_calendar_choice_b, 0) /* second choice of the scheduled-payments page kept between page switches (calendar view); edited on the scheduled-payments page */ \
    VALUE(ScheduledPaymentsView, scheduled_payments_view, ScheduledPaymentsView::list) /* view of the scheduled-payments page (the list or the calendar); edited on the scheduled-payments page */ \
    VALUE(bool, scheduled_calendar_toggle_a, false) /* toggle of the calendar view kept between page switches (default false); edited on the scheduled-payments page */ \
    VALUE(bool, scheduled_calendar_toggle_b, true) /* toggle of the calendar view kept between page switches (default true); edited on the scheduled-payments page */ \
    VALUE(bool, scheduled_calendar_toggle_c, true) /* toggle of the calendar view kept between page switches (default true); edited on the scheduled-payments page */ \
    VALUE(bool, scheduled_calendar_toggle_d, true) /* toggle of the calendar view kept between page switches (default true); edited on the scheduled-payments page */ \
    VALUE(bool, scheduled_calendar_toggle_e, true) /* toggle of the calendar view kept between page switches (default true); edited on the scheduled-payments page */ \
    VALUE(bool, scheduled_calendar_toggle_f, true) /* toggle of the calendar view kept between page switches (default true); edited on the scheduled-payments page */ \
    VALUE(bool, scheduled_calendar_toggle_g, true) /* toggle of the calendar view kept between page switches (default true); edited on the scheduled-payments page */ \
    VALUE(int, recurring_list_choice_a, 0) /* choice of the scheduled-payments list, set and read by the rules result; edited on the scheduled-payments page */ \
    VALUE(QString, forecast_total_d, QStringLiteral("—")) /* fourth money total of the cash-flow forecast */ \
    VALUE(QString, forecast_total_a, QStringLiteral("—")) /* first money total of the cash-flow forecast */ \
    VALUE(int, recurring_list_choice_b, 0) /* second choice of the scheduled-payments list, read by the rules result; edited on the scheduled-payments page */ \
    VALUE(QString, forecast_total_b, QStringLiteral("—")) /* second money total of the cash-flow forecast */ \
    VALUE(bool, forecast_busy, false) /* the cash-flow forecast is being computed */ \
    VALUE(QString, forecast_total_c, QStringLiteral("—")) /* third money total of the cash-flow forecast */ \
    LIST(ForecastEntryData, forecast_entries, {}) /* rows of the forecast table */ \
    VALUE(QString, forecast_notice_text, QString()) /* why the cash-flow forecast shows no figures (an ambiguous one names the planned transactions to review); empty while it shows them */ \
    VALUE(int, recurring_editor_choice, 0) /* account choice of the rule editor (index in the account list); read when a rule is edited; edited on the scheduled-payments page */ \
    LIST(QString, recurring_labels, {}) /* texts offered by the scheduled-payments page */ \
    LIST(ChoiceData, rule_category_items, {}) /* categories offered by the rule editor (text and index) */ \
    VALUE(int, rule_editor_category_index, 0) /* category choice of the rule editor: 0 none, n the n-th category offered; edited on the scheduled-payments page */ \
    LIST(QString, rule_category_labels, {}) /* category labels of the rule editor ("Aucune catégorie" first) */ \
    VALUE(int, rule_editor_destination_index, 0) /* destination-account choice of the rule editor for a scheduled transfer (-1 when the account is not offered); edited on the scheduled-payments page */ \
    LIST(QString, rule_destination_accounts, {}) /* destination accounts of the same currency for a scheduled transfer */ \
    VALUE(int, rule_editor_direction, 0) /* direction of the rule editor, a value of EditorDirection (income when the rule's amount is positive); edited on the scheduled-payments page */ \
    VALUE(bool, rule_editor_flag, true) /* flag of the rule editor (true for a new rule), taken from the edited rule; read by `save_recurring_rule`; edited on the scheduled-payments page */ \
    VALUE(QString, rule_editor_amount_text, QString()) /* amount field of the rule editor (absolute value in the user's money format); edited on the scheduled-payments page */ \
    VALUE(QString, rule_editor_label, QString()) /* label field of the rule editor; edited on the scheduled-payments page */ \
    VALUE(bool, rule_editor_mode, false) /* the rule editor edits an existing rule; edited on the scheduled-payments page */ \
    VALUE(QString, rule_editor_id, QString()) /* identifier of the rule being edited (empty for a new rule) */ \
    VALUE(bool, rule_editor_pays_loan, false) /* the rule being edited pays a mortgage: its delete question says it is only deactivated */ \
    VALUE(QString, rule_editor_end_date, QString()) /* end date field of the rule editor, in the user's date format (empty when the rule has no end); edited on the scheduled-payments page */ \
    VALUE(QString, recurring_status_text, QString()) /* error or status line of the scheduled-payments page and the rule editor */ \
    VALUE(int, rule_editor_refused_field, 0) /* the field of the rule editor that `recurring_status_text` refuses, a value of RuleRefusedFields (`none`: shown above the footer) */ \
    VALUE(QStringList, recurring_kept_refusals, QStringList()) /* the refusals of the rule editor's fields that stand beside the one `recurring_status_text` shows, each at the number `rule_editor_refused_field` gives its field, empty where a field holds none */ \
    VALUE(int, rule_editor_frequency_index, 1) /* frequency choice of the rule editor (1 for a new rule); edited on the scheduled-payments page */ \
    VALUE(int, rule_editor_kind, 0) /* kind of the scheduled payment in the rule editor, a value of RuleKinds; read by `save_recurring_rule`; edited on the scheduled-payments page */ \
    VALUE(bool, recurring_busy, false) /* the scheduled payments are being loaded or saved */ \
    VALUE(QString, post_dialog_text_a, QString()) /* text of the post dialog built with its preview; edited on the scheduled-payments page */ \
    VALUE(QString, post_dialog_amount, QString()) /* amount of the occurrence, as money text; edited on the scheduled-payments page */ \
    VALUE(bool, post_dialog_busy, false) /* the post-scheduled-payment dialog is busy; edited on the scheduled-payments page */ \
    VALUE(bool, post_dialog_flag_a, false) /* flag of the post dialog, set with its preview; read by `post_occurrence`; edited on the scheduled-payments page */ \
    VALUE(QString, post_dialog_due_date, QString()) /* due date of the occurrence in the user's date format; edited on the scheduled-payments page */ \
    VALUE(QString, post_dialog_due_date_value, QString()) /* due date of the occurrence as "%Y-%m-%d" text; edited on the scheduled-payments page */ \
    VALUE(QString, post_dialog_error, QString()) /* error line of the post-scheduled-payment dialog */ \
    VALUE(QString, post_refusal_rule_id, QString()) /* rule of the occurrence whose preview or posting was last refused; empty for none */ \
    VALUE(QString, post_refusal_date, QString()) /* that occurrence's date as "%Y-%m-%d" text */ \
    VALUE(QString, post_refusal_text, QString()) /* why it was refused and what to do, shown beside its post action */ \
    VALUE(QString, post_dialog_split_c, QStringLiteral("—")) /* third part of the loan payment's split, as money text ("—" until loaded) */ \
    VALUE(QString, post_dialog_split_b, QStringLiteral("—")) /* second part of the loan payment's split, as money text ("—" until loaded) */ \
    VALUE(QString, post_dialog_kind_text, QString()) /* kind of the occurrence: "Crédit immobilier" for a loan payment, "Virement" for a transfer, "Opération" otherwise */ \
    VALUE(QString, post_dialog_label, QString()) /* label of the scheduled payment; edited on the scheduled-payments page */ \
    VALUE(bool, post_dialog_is_loan_payment, false) /* the occurrence is a loan payment; edited on the scheduled-payments page */ \
    VALUE(bool, post_dialog_has_split, false) /* the loan payment's split is known */ \
    VALUE(bool, post_dialog_counted, false) /* the installment is already counted in the loan's debt as paid as planned: posting it leaves that debt */ \
    VALUE(QString, post_dialog_loan_figure_b, QStringLiteral("—")) /* second loan figure of the preview, as money text ("—" until loaded) */ \
    VALUE(QString, post_dialog_loan_figure_a, QStringLiteral("—")) /* first loan figure of the preview, as money text ("—" until loaded) */ \
    VALUE(QString, post_dialog_split_a, QStringLiteral("—")) /* first part of the loan payment's split, as money text ("—" until loaded) */ \
    VALUE(QString, post_dialog_rule_id, QString()) /* identifier of the scheduled payment whose occurrence is posted; edited on the scheduled-payments page */ \
    LIST(RecurringRuleData, recurring_rules, {}) /* rows of the scheduled payments (rules) table */ \
    VALUE(QString, rule_editor_start_date, QString()) /* start date field of the rule editor, in the user's date format; edited on the scheduled-payments page */ \
    LIST(RecurringPaymentData, recurring_upcoming, {}) /* rows of the past and coming payments */ \
    VALUE(int, post_dialog_direction, 0) /* what the posted occurrence does to its account, a value of PostDirections */
// clang-format on
