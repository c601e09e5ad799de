#pragma once

// Properties and list models of the categories and automatic-rules sections.
// VALUE(type, name, default); LIST(row record, name, default rows).
// clang-format off
#define QUILLMOOR_MW_PROPERTIES_CATEGORIES(VALUE, LIST) \
    VALUE(int, category_rule_choice_index, 0) /* chosen category of the automatic-rule form, index in `category_rule_choices`; edited on the settings page */ \
    LIST(QString, category_rule_choices, {}) /* categories offered by the automatic-rule form */ \
    VALUE(QString, category_rule_pattern, QString()) /* "label contains" text of the automatic-rule form; edited on the settings page */ \
    LIST(CategoryData, categories_rows, {}) /* rows of the categories section */ \
    VALUE(QString, categories_total_text, QStringLiteral("0")) /* total number of categories, as text */ \
    VALUE(QString, category_delete_id, QString()) /* identifier of the category awaiting the delete confirmation; edited on the settings page */ \
    VALUE(QString, category_delete_name, QString()) /* name of the category awaiting the delete confirmation (written by the page); edited on the settings page */ \
    VALUE(bool, category_delete_open, false) /* the delete-category confirmation is shown; edited on the settings page */ \
    VALUE(bool, category_delete_is_subcategory, false) /* the category awaiting deletion is a subcategory (written by the page); edited on the settings page */ \
    VALUE(int, category_editor_parent_index, -1) /* chosen main category of the category editor, index in `category_group_choices` (-1 none); edited on the settings page */ \
    VALUE(int, category_editor_kind_index, 0) /* kind choice of the category editor (QUILLMOOR_CATEGORY_KIND_CHOICES): expense, income; edited on the settings page */ \
    VALUE(QString, category_editor_name, QString()) /* name field of the category editor; edited on the settings page */ \
    VALUE(QString, category_editor_group_label, QString()) /* display name of the edited category's group in the UI language */ \
    VALUE(QString, category_editor_group_key, QString()) /* group name of the edited category ("Personnalisées" when it has none) */ \
    VALUE(QString, category_editor_id, QString()) /* identifier of the category being edited (empty for a new one) */ \
    VALUE(bool, category_editor_open, false) /* the category editor dialog is shown; edited on the settings page */ \
    VALUE(bool, category_editor_is_group_head, false) /* the edited category heads its group */ \
    VALUE(int, categories_tab_index, 0) /* tab of the categories section (QUILLMOOR_CATEGORY_TABS): all, expenses, income, automatic rules; edited on the settings page */ \
    LIST(QString, category_group_choices, {}) /* main categories offered as parents */ \
    VALUE(bool, category_editor_in_use, false) /* the edited category is in use */ \
    VALUE(bool, category_editor_new_subcategory, false) /* the category editor creates a subcategory; edited on the settings page */ \
    LIST(CategoryRuleData, category_rules, {}) /* rows of the automatic category rules list */ \
    VALUE(int, categories_default_count, 0) /* number of default categories */ \
    VALUE(QString, categories_status_text, QString()) /* error or status line of the categories and rules sections */ \
    VALUE(int, category_editor_refused_field, 0) /* the field of the category editor that `categories_status_text` refuses, a value of CategoryRefusedFields (`none`: shown above its buttons) */ \
    VALUE(int, categories_expense_count, 0) /* number of expense categories */ \
    VALUE(int, categories_income_count, 0) /* number of income categories */ \
    VALUE(bool, categories_busy, false) /* a categories or rules write runs; its buttons wait for it */
// clang-format on
