import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The budgets page in the main window's page area. What the page edits (the line dialog)
// is linked both ways to the window, the window's value winning when the page is created;
// what it shows follows the window (back-end messages in the current language); what it
// raises goes to the window's callbacks. Each line pairs the page's role with the window's name.
BudgetsPage {
    id: page

    required property MainWindow mw

    objectName: "budgets_page"
    Binding on editor_open { value: page.mw.budget_line_dialog_open }
    onEditor_openChanged: page.mw.budget_line_dialog_open = page.editor_open
    Binding on editor_category_index { value: page.mw.budget_line_category_index }
    onEditor_category_indexChanged: page.mw.budget_line_category_index = page.editor_category_index
    Binding on editor_amount_text { value: page.mw.budget_line_amount_text }
    onEditor_amount_textChanged: page.mw.budget_line_amount_text = page.editor_amount_text

    month_title: page.mw.budget_month_label
    next_month_title: page.mw.budget_next_month_label
    planned_text: page.mw.budget_amount_text_a
    spent_text: page.mw.budget_amount_text_b
    remaining_text: page.mw.budget_amount_text_c
    used_percent_text: page.mw.budget_used_percent_text
    over_budget: page.mw.budget_month_flag
    no_budget_lines: page.mw.budget_copy_running
    busy: page.mw.budgets_busy
    saving: page.mw.budget_line_saving
    deleting: page.mw.budget_line_deleting
    copying: page.mw.budget_month_copying
    status_text: BackendMessages.translate_backend_message(page.mw.budgets_status_text, UiLanguage.index)
    line_refused_field: page.mw.budget_line_refused_field
    line_kept_refusals: Array.from(page.mw.budgets_kept_refusals,
                                   text => BackendMessages.translate_backend_message(text, UiLanguage.index))
    // The copy's notice, which the page's next act takes away.
    Binding on success_text { value: page.mw.budget_month_title }
    onSuccess_textChanged: page.mw.budget_month_title = page.success_text
    exceeded_count: page.mw.budget_status_count_a
    limit_reached_count: page.mw.budget_status_count_b
    watch_count: page.mw.budget_status_count_c
    within_limits_count: page.mw.budget_status_count_d
    budget_lines: page.mw.budget_lines
    currency_text: page.mw.budget_currency_text
    category_choices: page.mw.budget_category_choices
    editor_line_id: page.mw.budget_line_id
    editor_month_text: page.mw.budget_line_dialog_month
    locale_index: RegionalFormat.locale_index

    onPrevious_month: page.mw.previous_budget_month()
    onNext_month: page.mw.next_budget_month()
    onCurrent_month: page.mw.current_budget_month()
    onCopy_to_next_month: page.mw.copy_budget_month()
    onAdd_budget_line: page.mw.new_budget_line()
    onEdit_budget_line: (line_id) => page.mw.edit_budget_line(line_id)
    onSave_budget_line: (choice, amount) => page.mw.save_budget_line(choice, amount)
    onDelete_budget_line: (line_id) => page.mw.delete_budget_line(line_id)
}
