#pragma once

// Properties and list models of the budgets page.
// VALUE(type, name, default); LIST(row record, name, default rows).
#define QUILLMOOR_MW_PROPERTIES_BUDGETS(VALUE, LIST) \
    VALUE(int, budget_line_category_index, 0) \
    LIST(QString, budget_category_choices, {}) \
    VALUE(QString, budget_line_amount_text, QString()) \
    VALUE(bool, budget_line_dialog_open, false) \
    VALUE(QString, budget_line_id, QString()) \
    LIST(BudgetLineData, budget_lines, {}) \
    VALUE(QString, budget_currency_text, QStringLiteral("EUR")) \
    VALUE(bool, budget_copy_running, true) \
    VALUE(QString, budgets_status_text, QString()) \
    VALUE(int, budget_status_count_b, 0) \
    VALUE(bool, budgets_state, false) \
    VALUE(QString, budget_month_label, QString()) \
    VALUE(int, budget_status_count_c, 0) \
    VALUE(QString, budget_next_month_label, QString()) \
    VALUE(int, budget_status_count_d, 0) \
    VALUE(int, budget_status_count_a, 0) \
    VALUE(bool, budget_month_flag, false) \
    VALUE(QString, budget_month_title, QString()) \
    VALUE(QString, budget_amount_text_a, QStringLiteral("0,00 €")) \
    VALUE(QString, budget_amount_text_c, QStringLiteral("0,00 €")) \
    VALUE(QString, budget_amount_text_b, QStringLiteral("0,00 €")) \
    VALUE(QString, budget_used_percent_text, QStringLiteral("0 %"))
