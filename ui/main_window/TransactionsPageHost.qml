import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The transactions page in the main window's page area. The page holds no data of its own:
// what it edits is linked both ways to the window (the window's value wins when the page is
// created), what it shows follows the window (back-end messages in the current language),
// and what it raises goes to the window's callbacks. The page's names say what a value is;
// the window's names are the interface's, so each line below pairs them.
TransactionsPage {
    id: page

    required property MainWindow mw

    objectName: "transactions_page"
    regional_format_pending: page.mw.regional_format_choice !== RegionalFormat.locale_index
    Binding on editor_busy { value: page.mw.editor_busy }
    onEditor_busyChanged: page.mw.editor_busy = page.editor_busy
    Binding on editor_mode { value: page.mw.editor_mode }
    onEditor_modeChanged: page.mw.editor_mode = page.editor_mode
    Binding on category_filter_index { value: page.mw.transaction_filter_a_index }
    onCategory_filter_indexChanged: page.mw.transaction_filter_a_index = page.category_filter_index
    Binding on subcategory_filter_index { value: page.mw.transaction_filter_b_index }
    onSubcategory_filter_indexChanged: page.mw.transaction_filter_b_index = page.subcategory_filter_index
    Binding on mortgage_payment_category_index { value: page.mw.payment_correction_category_index }
    onMortgage_payment_category_indexChanged: page.mw.payment_correction_category_index = page.mortgage_payment_category_index
    Binding on mortgage_payment_insurance_text { value: page.mw.payment_correction_insurance_text }
    onMortgage_payment_insurance_textChanged: page.mw.payment_correction_insurance_text = page.mortgage_payment_insurance_text
    Binding on mortgage_payment_interest_text { value: page.mw.payment_correction_interest_text }
    onMortgage_payment_interest_textChanged: page.mw.payment_correction_interest_text = page.mortgage_payment_interest_text
    Binding on mortgage_payment_principal_text { value: page.mw.payment_correction_principal_text }
    onMortgage_payment_principal_textChanged: page.mw.payment_correction_principal_text = page.mortgage_payment_principal_text
    Binding on editor_account_index { value: page.mw.editor_account_index }
    onEditor_account_indexChanged: page.mw.editor_account_index = page.editor_account_index
    Binding on editor_amount { value: page.mw.transaction_editor_text_a }
    onEditor_amountChanged: page.mw.transaction_editor_text_a = page.editor_amount
    Binding on editor_category_index { value: page.mw.editor_category_index }
    onEditor_category_indexChanged: page.mw.editor_category_index = page.editor_category_index
    Binding on editor_date { value: page.mw.editor_date }
    onEditor_dateChanged: page.mw.editor_date = page.editor_date
    Binding on editor_is_credit { value: page.mw.editor_is_credit }
    onEditor_is_creditChanged: page.mw.editor_is_credit = page.editor_is_credit
    Binding on editor_label { value: page.mw.transaction_editor_text_b }
    onEditor_labelChanged: page.mw.transaction_editor_text_b = page.editor_label
    Binding on editor_status_index { value: page.mw.editor_status_index }
    onEditor_status_indexChanged: page.mw.editor_status_index = page.editor_status_index
    Binding on occurrence_due_date { value: page.mw.occurrence_due_date_text }
    onOccurrence_due_dateChanged: page.mw.occurrence_due_date_text = page.occurrence_due_date
    occurrence_due_date_proposed: page.mw.occurrence_due_date_proposed
    Binding on occurrence_index { value: page.mw.occurrence_choice_index }
    onOccurrence_indexChanged: page.mw.occurrence_choice_index = page.occurrence_index
    Binding on planned_provenance_choice { value: page.mw.planned_origin_choice }
    onPlanned_provenance_choiceChanged: page.mw.planned_origin_choice = page.planned_provenance_choice
    Binding on account_filter_index { value: page.mw.account_filter_active }
    onAccount_filter_indexChanged: page.mw.account_filter_active = page.account_filter_index
    Binding on transfer_amount { value: page.mw.transfer_amount_text }
    onTransfer_amountChanged: page.mw.transfer_amount_text = page.transfer_amount
    Binding on transfer_asset_index { value: page.mw.transfer_choice_c }
    onTransfer_asset_indexChanged: page.mw.transfer_choice_c = page.transfer_asset_index
    Binding on transfer_date { value: page.mw.transfer_date }
    onTransfer_dateChanged: page.mw.transfer_date = page.transfer_date
    Binding on transfer_destination_index { value: page.mw.transfer_choice_a }
    onTransfer_destination_indexChanged: page.mw.transfer_choice_a = page.transfer_destination_index
    Binding on transfer_label { value: page.mw.transfer_label }
    onTransfer_labelChanged: page.mw.transfer_label = page.transfer_label
    Binding on transfer_source_index { value: page.mw.transfer_choice_b }
    onTransfer_source_indexChanged: page.mw.transfer_choice_b = page.transfer_source_index
    Binding on transfer_status_index { value: page.mw.transfer_status_index }
    onTransfer_status_indexChanged: page.mw.transfer_status_index = page.transfer_status_index
    Binding on transfer_kind { value: page.mw.transfer_choice_d }
    onTransfer_kindChanged: page.mw.transfer_choice_d = page.transfer_kind
    Binding on cancellation_dialog_open { value: page.mw.cancellation_dialog_open }
    onCancellation_dialog_openChanged: page.mw.cancellation_dialog_open = page.cancellation_dialog_open

    transactions_status_text: BackendMessages.translate_backend_message(page.mw.transactions_status_text, UiLanguage.index)
    transactions_refused_field: page.mw.transactions_refused_field
    transactions_kept_refusals: Array.from(page.mw.transactions_kept_refusals,
                                           text => BackendMessages.translate_backend_message(text, UiLanguage.index))
    transactions_notice_text: BackendMessages.translate_backend_message(page.mw.transactions_notice_text, UiLanguage.index)
    splits_message: BackendMessages.translate_backend_message(page.mw.picker_text_a, UiLanguage.index)
    transaction_filter_accounts: page.mw.transaction_filter_accounts
    editor_account_labels: page.mw.transaction_filter_categories
    editor_category_labels: page.mw.editor_category_labels
    editor_category_items: page.mw.editor_category_items
    // The export's notice, which the page's next act takes away.
    Binding on transactions_export_notice { value: page.mw.export_message }
    onTransactions_export_noticeChanged: page.mw.export_message = page.transactions_export_notice
    category_filter_entries: page.mw.transaction_filter_a
    subcategory_filter_entries: page.mw.transaction_filter_b
    transfer_asset_choices: page.mw.split_choices
    transactions_has_more: page.mw.transactions_total_count
    transactions_busy: page.mw.transactions_busy
    transactions_stale: page.mw.transactions_stale
    mortgage_payment_category_labels: page.mw.mortgage_payment_category_labels
    mortgage_payment_categories: page.mw.mortgage_payment_categories
    mortgage_payment_loan_name: page.mw.payment_correction_loan_text
    mortgage_payment_recorded_insurance_text: page.mw.payment_correction_original_insurance
    mortgage_payment_recorded_interest_text: page.mw.payment_correction_original_interest
    mortgage_payment_recorded_principal_text: page.mw.payment_correction_original_principal
    mortgage_payment_recorded_total_text: page.mw.payment_correction_original_total
    mortgage_payment_total_text: page.mw.payment_correction_total_text
    editor_account_name: page.mw.editor_account_name
    editor_amount_display: page.mw.editor_signed_amount_text
    editor_protection_kind: page.mw.editor_transaction_kind
    editor_scheduled_due_date: page.mw.editor_payment_date
    editor_suggested_category_index: page.mw.editor_suggestion_index
    occurrence_candidates: page.mw.occurrence_candidates
    occurrence_message: page.mw.occurrence_message
    account_filter_name: page.mw.account_filter_name
    splits_balanced: page.mw.picker_flag
    split_refused_line: page.mw.split_refused_line
    split_refused_category: page.mw.split_refused_category
    editor_split_lines: page.mw.category_picker_items
    splits_remaining_text: page.mw.picker_text_d
    splits_allocated_text: page.mw.picker_text_c
    splits_total_text: page.mw.picker_text_b
    editor_transaction_id: page.mw.editor_transaction_id
    transactions: page.mw.transactions
    transfer_destination_accounts: page.mw.split_lines
    transfer_id: page.mw.transfer_id

    onAdd_split_line: page.mw.refresh_picker_a()
    onCancel_mortgage_payment: (transaction_id) => page.mw.cancel_mortgage_payment(transaction_id)
    onCancel_recurring_occurrence: (transaction_id) => page.mw.cancel_recurring_occurrence(transaction_id)
    onRecord_asset_transfer: (transfer_kind, account_index, asset_index, date, amount, description) => page.mw.record_asset_transfer(transfer_kind, account_index, asset_index, date, amount, description)
    onSave_transaction: (account_choice, date, direction, amount, description, category_choice, planned_flag, provenance_choice, occurrence_index) => page.mw.save_transaction(account_choice, date, direction, amount, description, category_choice, planned_flag, provenance_choice, occurrence_index)
    onSave_transfer: (source_account_choice, destination_account_choice, date, amount, description, planned_flag, provenance_choice, occurrence_index) => page.mw.save_transfer(source_account_choice, destination_account_choice, date, amount, description, planned_flag, provenance_choice, occurrence_index)
    onDelete_transaction: (transaction_id) => page.mw.delete_transaction(transaction_id)
    onDuplicate_transaction: page.mw.duplicate_transaction()
    onEdit_transaction: (transaction_id) => page.mw.edit_transaction(transaction_id)
    onOpen_transactions_export: page.mw.open_transactions_export()
    onSet_transactions_filter: (choice_index) => page.mw.set_transactions_filter(choice_index)
    onRefresh_transactions: page.mw.refresh_transactions()
    onFind_occurrences: page.mw.find_occurrences()
    onLoad_more_transactions: page.mw.load_more_transactions()
    onMortgage_split_changed: (principal, interest, insurance) => page.mw.mortgage_split_changed(principal, interest, insurance)
    onNew_transaction: page.mw.new_transaction()
    onNew_transfer: page.mw.new_transfer()
    onTransaction_kind_changed: (direction) => page.mw.transaction_kind_changed(direction)
    onApply_category_suggestion: (description) => page.mw.apply_category_suggestion(description)
    onRemove_split_line: (split_row) => page.mw.refresh_picker_b(split_row)
    onConfirm_planned_origin: page.mw.confirm_planned_origin()
    onReload_transactions: page.mw.reload_transactions()
    onSave_mortgage_payment_correction: (transaction_id, principal, interest, insurance, category_choice) => page.mw.save_mortgage_payment_correction(transaction_id, principal, interest, insurance, category_choice)
    onMake_recurring_from_transaction: page.mw.make_recurring_from_transaction()
    onSet_transactions_account_filter: (choice_index) => page.mw.set_transactions_account_filter(choice_index)
    onTransfer_source_changed: (split_row) => page.mw.refresh_split_lines(split_row)
    onUpdate_split_line: (split_row, category_choice, amount) => page.mw.refresh_picker_c(split_row, category_choice, amount)
    onEditor_amount_changed: (amount) => page.mw.refresh_picker_d(amount)
}
