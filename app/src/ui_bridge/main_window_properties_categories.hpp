#pragma once

// Properties and list models of the categories and automatic-rules sections.
// VALUE(type, name, default); LIST(row record, name, default rows).
#define QUILLMOOR_MW_PROPERTIES_CATEGORIES(VALUE, LIST) \
    VALUE(int, category_rule_choice_index, 0) \
    LIST(QString, category_rule_choices, {}) \
    VALUE(QString, category_rule_pattern, QString()) \
    LIST(CategoryData, categories_rows, {}) \
    VALUE(QString, categories_total_text, QStringLiteral("0")) \
    VALUE(QString, category_delete_id, QString()) \
    VALUE(QString, category_delete_name, QString()) \
    VALUE(bool, category_delete_open, false) \
    VALUE(bool, category_delete_is_subcategory, false) \
    VALUE(int, category_editor_parent_index, -1) \
    VALUE(int, category_editor_kind_index, 0) \
    VALUE(QString, category_editor_name, QString()) \
    VALUE(QString, category_editor_group_label, QString()) \
    VALUE(QString, category_editor_group_key, QString()) \
    VALUE(QString, category_editor_id, QString()) \
    VALUE(bool, category_editor_open, false) \
    VALUE(bool, category_editor_is_group_head, false) \
    VALUE(int, categories_tab_index, 0) \
    LIST(QString, category_group_choices, {}) \
    VALUE(bool, category_editor_in_use, false) \
    VALUE(bool, category_editor_new_subcategory, false) \
    LIST(CategoryRuleData, category_rules, {}) \
    VALUE(int, categories_default_count, 0) \
    VALUE(QString, categories_status_text, QString()) \
    VALUE(int, categories_expense_count, 0) \
    VALUE(int, categories_income_count, 0)
