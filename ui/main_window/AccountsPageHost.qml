import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The accounts page in the main window's page area. What the page edits is linked both
// ways to the window (the window's value wins when the page is created), what it shows
// follows the window (back-end messages in the current language), and what it raises goes
// to the window's callbacks. The page's names say what a value is; the window's names are
// the interface's, so each line below pairs them.
AccountsPage {
    id: page

    required property MainWindow mw

    objectName: "accounts_page"
    Binding on account_editor_open { value: page.mw.account_editor_mode }
    onAccount_editor_openChanged: page.mw.account_editor_mode = page.account_editor_open
    Binding on account_editor_name { value: page.mw.account_editor_name }
    onAccount_editor_nameChanged: page.mw.account_editor_name = page.account_editor_name
    Binding on account_editor_iban { value: page.mw.account_editor_iban }
    onAccount_editor_ibanChanged: page.mw.account_editor_iban = page.account_editor_iban
    Binding on account_editor_type_index { value: page.mw.account_editor_type_index }
    onAccount_editor_type_indexChanged: page.mw.account_editor_type_index = page.account_editor_type_index
    Binding on account_editor_currency_code { value: page.mw.account_editor_currency }
    onAccount_editor_currency_codeChanged: page.mw.account_editor_currency = page.account_editor_currency_code
    Binding on account_editor_currency_index { value: page.mw.account_editor_currency_index }
    onAccount_editor_currency_indexChanged: page.mw.account_editor_currency_index = page.account_editor_currency_index
    Binding on account_editor_opening_balance { value: page.mw.account_editor_opening_balance }
    onAccount_editor_opening_balanceChanged: page.mw.account_editor_opening_balance = page.account_editor_opening_balance
    Binding on reconciliation_open { value: page.mw.reconciliation_dialog_mode }
    onReconciliation_openChanged: page.mw.reconciliation_dialog_mode = page.reconciliation_open
    Binding on reconciliation_account_index { value: page.mw.accounts_page_choice }
    onReconciliation_account_indexChanged: page.mw.accounts_page_choice = page.reconciliation_account_index
    Binding on reconciliation_date_text { value: page.mw.reconciliation_date_text }
    onReconciliation_date_textChanged: page.mw.reconciliation_date_text = page.reconciliation_date_text
    Binding on reconciliation_balance_text { value: page.mw.reconciliation_input_text }
    onReconciliation_balance_textChanged: page.mw.reconciliation_input_text = page.reconciliation_balance_text

    Binding on balance_chart_period_index { value: page.mw.balance_chart_period_index }
    onBalance_chart_period_indexChanged: page.mw.balance_chart_period_index = page.balance_chart_period_index
    Binding on balance_chart_filter_index { value: page.mw.balance_chart_choice }
    onBalance_chart_filter_indexChanged: page.mw.balance_chart_choice = page.balance_chart_filter_index

    Binding on history_open { value: page.mw.account_history_open }
    onHistory_openChanged: page.mw.account_history_open = page.history_open

    accounts: page.mw.accounts
    account_totals: page.mw.account_totals
    accounts_busy: page.mw.accounts_busy
    reconciliation_mismatch: page.mw.accounts_flag
    account_editor_id: page.mw.account_editor_id
    account_iban_text: page.mw.account_iban_text
    account_editor_currency_locked: page.mw.account_editor_flag_a
    account_editor_lock_cause: page.mw.account_editor_lock_cause
    account_editor_refused_field: page.mw.account_editor_refused_field
    accounts_kept_refusals: Array.from(page.mw.accounts_kept_refusals,
                                       text => BackendMessages.translate_backend_message(text, UiLanguage.index))
    account_editor_opening_locked: page.mw.account_editor_flag_b
    account_editor_opening_date: page.mw.account_editor_opening_date
    account_owner_choices: page.mw.account_owner_choices
    account_choices: page.mw.account_choices
    reconciliation_computed_balance_text: page.mw.reconciliation_amount_a
    reconciliation_statement_text: page.mw.reconciliation_statement_text
    reconciliation_difference_text: page.mw.reconciliation_amount_b
    reconciliation_balanced: page.mw.reconciliation_state
    history_busy: page.mw.account_history_busy
    history_failed: page.mw.account_history_failed
    history_account_name: page.mw.account_history_account_name
    history_type_label: page.mw.account_history_range_label
    history_currency: page.mw.account_history_currency
    history_partial: page.mw.account_history_flag_a
    history_future_entries: page.mw.account_history_flag_b
    history_point_count: page.mw.account_history_point_count
    history_first_date: page.mw.account_history_first_date
    history_last_date: page.mw.account_history_last_date
    history_middle_date: page.mw.account_history_middle_date
    history_first_balance: page.mw.account_history_first_balance
    history_last_balance: page.mw.account_history_last_balance
    history_change: page.mw.account_history_change
    history_axis_top: page.mw.account_history_axis_top
    history_axis_middle: page.mw.account_history_axis_middle
    history_axis_bottom: page.mw.account_history_axis_bottom
    history_axis_width: page.mw.account_history_axis_width
    history_zero_line: page.mw.account_history_zero_line
    history_path: page.mw.account_history_chart_text
    history_rows: page.mw.account_history_rows
    balance_chart_labels: page.mw.balance_chart_labels
    balance_chart_busy: page.mw.balance_chart_busy
    balance_chart_partial: page.mw.balance_chart_flag
    balance_chart_opened_text: page.mw.balance_chart_opened_text
    balance_chart_time_axis: page.mw.balance_chart_series_a
    balance_chart_bars: page.mw.balance_chart_series_c
    balance_chart_amount_axis: page.mw.balance_chart_series_d
    balance_chart_zero_line: page.mw.balance_chart_zero_line
    balance_chart_start_text: page.mw.balance_chart_text_a
    balance_chart_end_text: page.mw.balance_chart_text_b
    balance_chart_change_text: page.mw.balance_chart_text_c
    balance_chart_status_text: BackendMessages.translate_backend_message(page.mw.balance_chart_message, UiLanguage.index)
    content_height: page.Window.height > 0 ? page.Window.height : page.height
    accounts_status_text: BackendMessages.translate_backend_message(page.mw.accounts_status_text, UiLanguage.index)
    reconciliation_error: BackendMessages.translate_backend_message(page.mw.reconciliation_error, UiLanguage.index)
    reconciliation_refused_field: page.mw.reconciliation_refused_field
    reconciliation_kept_refusals: Array.from(page.mw.reconciliation_kept_refusals,
                                             text => BackendMessages.translate_backend_message(text, UiLanguage.index))

    onNew_account: page.mw.new_account()
    onEdit_account: (account_id) => page.mw.edit_account(account_id)
    onSave_account: (name, currency_code, opening_balance, type_index, iban) => page.mw.save_account(name, currency_code, opening_balance, type_index, iban)
    onDelete_account: (account_id) => page.mw.delete_account(account_id)
    onToggle_owner: (person_id) => page.mw.refresh_owner_options(person_id)
    onCopy_iban: page.mw.copy_iban()
    onOpen_reconciliation: (account_id) => page.mw.open_reconciliation(account_id)
    onReconciliation_date_changed: (statement_date, account_row, statement_balance) => page.mw.reconciliation_date_changed(statement_date, account_row, statement_balance)
    onReconciliation_statement_edited: (statement_date, account_row, statement_balance) => page.mw.reconciliation_statement_edited(statement_date, account_row, statement_balance)
    onAdd_reconciliation: (statement_date, account_row, statement_balance) => page.mw.add_reconciliation(statement_date, account_row, statement_balance)
    onOpen_account_history: (account_id) => page.mw.open_account_history(account_id)
    onLoad_accounts: page.mw.load_accounts()
    onLoad_balance_chart: page.mw.load_balance_chart()
}
