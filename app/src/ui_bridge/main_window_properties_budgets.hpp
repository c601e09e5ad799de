#pragma once

// Properties and list models of the budgets page.
// VALUE(type, name, default); LIST(row record, name, default rows).
// clang-format off
#define QUILLMOOR_MW_PROPERTIES_BUDGETS(VALUE, LIST) \
    VALUE(int, budget_line_category_index, 0) /* category choice of the budget-line dialog; edited on the budgets page */ \
    LIST(QString, budget_category_choices, {}) /* categories offered by the budget-line dialog */ \
    VALUE(QString, budget_line_amount_text, QString()) /* amount field of the budget-line dialog; edited on the budgets page */ \
    VALUE(bool, budget_line_dialog_open, false) /* the budget-line dialog is shown; edited on the budgets page */ \
    VALUE(QString, budget_line_id, QString()) /* identifier of the budget line being edited (empty for a new line); read by `save_budget_line` */ \
    VALUE(QString, budget_line_dialog_month, QString()) /* the month and year the open budget-line dialog saves into, as a phrase of the UI language writes them ("mars 2025"): it stays that of its opening while the page steps to another month */ \
    LIST(BudgetLineData, budget_lines, {}) /* budget lines of the displayed month with their figures */ \
    VALUE(QString, budget_currency_text, QStringLiteral("EUR")) /* currency code of the month's figures */ \
    VALUE(bool, budget_copy_running, true) /* the displayed month has no line: the page shows its empty state */ \
    VALUE(QString, budgets_status_text, QString()) /* error or status line of the budgets page */ \
    VALUE(int, budget_line_refused_field, 0) /* the field of the line dialog, or the page's button, that `budgets_status_text` refuses, a value of BudgetLineRefusedFields (`none`: under the amount, at the header with the dialog closed) */ \
    VALUE(QStringList, budgets_kept_refusals, QStringList()) /* the refusals of the line dialog's fields that stand beside the one `budgets_status_text` shows, each at the number `budget_line_refused_field` gives its field, empty where a field holds none */ \
    VALUE(int, budget_status_count_b, 0) /* number of the other lines whose spending is 100 % of the planned amount or more */ \
    VALUE(bool, budgets_busy, false) /* the budget month is being loaded: row actions wait for it */ \
    VALUE(QString, budget_month_label, QString()) /* name and year of the displayed month in the UI language, set when the month is loaded */ \
    VALUE(int, budget_status_count_c, 0) /* number of the other lines whose spending is 80 % to 99 % of the planned amount */ \
    VALUE(QString, budget_next_month_label, QString()) /* name and year of the month after the displayed one, the target of `copy_budget_month` */ \
    VALUE(int, budget_status_count_d, 0) /* number of the remaining lines: all lines minus the three other counts */ \
    VALUE(int, budget_status_count_a, 0) /* number of the month's lines over budget (exceeded) */ \
    VALUE(bool, budget_month_flag, false) /* true when the month's remaining amount is negative */ \
    VALUE(QString, budget_month_title, QString()) /* the notice line after a copy: "Budget dupliqué vers Février 2025." */ \
    VALUE(QString, budget_amount_text_a, QStringLiteral("0,00 €")) /* the month's planned total, as money text */ \
    VALUE(QString, budget_amount_text_c, QStringLiteral("0,00 €")) /* the month's remaining amount, as money text */ \
    VALUE(QString, budget_amount_text_b, QStringLiteral("0,00 €")) /* the month's spending total, as money text */ \
    VALUE(QString, budget_used_percent_text, QStringLiteral("0 %")) /* spending as a share of the planned total, in tenths of a percent capped at 999.9 */ \
    VALUE(bool, budget_line_saving, false) /* a budget line save runs: the dialog's save waits for it */ \
    VALUE(bool, budget_line_deleting, false) /* a budget line deletion runs */ \
    VALUE(bool, budget_month_copying, false) /* a copy of the month to the next one runs: the copy button waits for it */
// clang-format on
