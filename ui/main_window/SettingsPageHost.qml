import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The settings page in the main window's page area. The page holds no data of its own:
// what a section edits is linked both ways to the window (the window's value wins when
// the page is created, so a change of page keeps it), what it shows follows the window,
// and what it raises goes to the window's callbacks.
SettingsPage {
    id: page

    required property MainWindow mw
    // What starts the program again (another data file, a restore) ends this one: the window
    // asks first while anything typed would be lost, and `go` runs once the user lets it.
    signal leaving(var go)

    // The loader gives it the page area's width and the window's height, and follows both.
    objectName: "settings_page"

    Binding on first_user_notice { value: page.mw.first_user_notice }
    onFirst_user_noticeChanged: page.mw.first_user_notice = page.first_user_notice
    Binding on restore_confirm_open { value: page.mw.restore_confirm_open }
    onRestore_confirm_openChanged: page.mw.restore_confirm_open = page.restore_confirm_open
    Binding on category_delete_id { value: page.mw.category_delete_id }
    onCategory_delete_idChanged: page.mw.category_delete_id = page.category_delete_id
    Binding on category_delete_name { value: page.mw.category_delete_name }
    onCategory_delete_nameChanged: page.mw.category_delete_name = page.category_delete_name
    Binding on category_delete_open { value: page.mw.category_delete_open }
    onCategory_delete_openChanged: page.mw.category_delete_open = page.category_delete_open
    Binding on category_delete_is_subcategory { value: page.mw.category_delete_is_subcategory }
    onCategory_delete_is_subcategoryChanged: page.mw.category_delete_is_subcategory = page.category_delete_is_subcategory
    Binding on category_editor_parent_index { value: page.mw.category_editor_parent_index }
    onCategory_editor_parent_indexChanged: page.mw.category_editor_parent_index = page.category_editor_parent_index
    Binding on category_editor_kind_index { value: page.mw.category_editor_kind_index }
    onCategory_editor_kind_indexChanged: page.mw.category_editor_kind_index = page.category_editor_kind_index
    Binding on category_editor_name { value: page.mw.category_editor_name }
    onCategory_editor_nameChanged: page.mw.category_editor_name = page.category_editor_name
    Binding on category_editor_open { value: page.mw.category_editor_open }
    onCategory_editor_openChanged: page.mw.category_editor_open = page.category_editor_open
    Binding on categories_tab_index { value: page.mw.categories_tab_index }
    onCategories_tab_indexChanged: page.mw.categories_tab_index = page.categories_tab_index
    Binding on category_editor_new_subcategory { value: page.mw.category_editor_new_subcategory }
    onCategory_editor_new_subcategoryChanged: page.mw.category_editor_new_subcategory = page.category_editor_new_subcategory
    Binding on import_account_index { value: page.mw.import_account_index }
    onImport_account_indexChanged: page.mw.import_account_index = page.import_account_index
    Binding on import_amount_column { value: page.mw.import_amount_column }
    onImport_amount_columnChanged: page.mw.import_amount_column = page.import_amount_column
    Binding on import_amount_type_index { value: page.mw.import_amount_type_index }
    onImport_amount_type_indexChanged: page.mw.import_amount_type_index = page.import_amount_type_index
    Binding on import_category_column { value: page.mw.import_category_column }
    onImport_category_columnChanged: page.mw.import_category_column = page.import_category_column
    Binding on import_credit_column { value: page.mw.import_credit_column }
    onImport_credit_columnChanged: page.mw.import_credit_column = page.import_credit_column
    Binding on import_date_format_index { value: page.mw.import_date_format_index }
    onImport_date_format_indexChanged: page.mw.import_date_format_index = page.import_date_format_index
    Binding on import_date_column { value: page.mw.import_date_column }
    onImport_date_columnChanged: page.mw.import_date_column = page.import_date_column
    Binding on import_debit_column { value: page.mw.import_debit_column }
    onImport_debit_columnChanged: page.mw.import_debit_column = page.import_debit_column
    Binding on import_delimiter_index { value: page.mw.import_delimiter_index }
    onImport_delimiter_indexChanged: page.mw.import_delimiter_index = page.import_delimiter_index
    Binding on import_has_header { value: page.mw.import_has_header }
    onImport_has_headerChanged: page.mw.import_has_header = page.import_has_header
    Binding on import_label_column { value: page.mw.import_label_column }
    onImport_label_columnChanged: page.mw.import_label_column = page.import_label_column
    Binding on import_reference_column { value: page.mw.import_reference_column }
    onImport_reference_columnChanged: page.mw.import_reference_column = page.import_reference_column
    Binding on language_index { value: page.mw.language_index }
    onLanguage_indexChanged: page.mw.language_index = page.language_index
    // The stored regional-format choice, not the RegionalFormat global, which keeps the
    // format of this start until the next one.
    Binding on regional_format_choice { value: page.mw.regional_format_choice }
    onRegional_format_choiceChanged: page.mw.regional_format_choice = page.regional_format_choice
    Binding on currency_index { value: page.mw.currency_index }
    onCurrency_indexChanged: page.mw.currency_index = page.currency_index
    Binding on add_person_form_open { value: page.mw.add_person_form_open }
    onAdd_person_form_openChanged: page.mw.add_person_form_open = page.add_person_form_open
    Binding on new_person_name { value: page.mw.new_person_name }
    onNew_person_nameChanged: page.mw.new_person_name = page.new_person_name
    Binding on open_password_confirm_text { value: page.mw.open_password_confirm_text }
    onOpen_password_confirm_textChanged: page.mw.open_password_confirm_text = page.open_password_confirm_text
    Binding on open_password_current_text { value: page.mw.open_password_current_text }
    onOpen_password_current_textChanged: page.mw.open_password_current_text = page.open_password_current_text
    Binding on open_password_error { value: page.mw.open_password_error }
    onOpen_password_errorChanged: page.mw.open_password_error = page.open_password_error
    Binding on open_password_mode { value: page.mw.open_password_mode }
    onOpen_password_modeChanged: page.mw.open_password_mode = page.open_password_mode
    Binding on open_password_new_text { value: page.mw.open_password_new_text }
    onOpen_password_new_textChanged: page.mw.open_password_new_text = page.open_password_new_text
    Binding on open_password_notice { value: page.mw.open_password_notice }
    onOpen_password_noticeChanged: page.mw.open_password_notice = page.open_password_notice
    Binding on category_rule_choice_index { value: page.mw.category_rule_choice_index }
    onCategory_rule_choice_indexChanged: page.mw.category_rule_choice_index = page.category_rule_choice_index
    Binding on category_rule_pattern { value: page.mw.category_rule_pattern }
    onCategory_rule_patternChanged: page.mw.category_rule_pattern = page.category_rule_pattern
    Binding on settings_section { value: page.mw.settings_section }
    onSettings_sectionChanged: page.mw.settings_section = page.settings_section
    Binding on theme_index { value: page.mw.theme_index }
    onTheme_indexChanged: page.mw.theme_index = page.theme_index

    data_folder_path: page.mw.data_folder_path
    auto_backup_status_text: BackendMessages.translate_backend_message(page.mw.auto_backup_status_text, UiLanguage.index)
    auto_backup_detail_text: page.mw.auto_backup_detail_text
    backup_busy: page.mw.backup_busy
    backup_summary_text: page.mw.backup_summary_text
    // While the chooser is open it says the refusal beside its file name; the tab behind it
    // says it only once the chooser has closed (a backup or a restore refused after it).
    backup_status_text: page.mw.backup_dialog_open ? ""
                        : BackendMessages.translate_backend_message(page.mw.backup_status_text, UiLanguage.index)
    backup_outcome_of_restore: !page.mw.backup_chooser_mode
    backup_selected_path: page.mw.backup_selected_path
    backup_selected_summary: page.mw.backup_selected_summary
    backup_progress_text: BackendMessages.translate_backend_message(page.mw.backup_progress_text, UiLanguage.index)
    backup_success_text: BackendMessages.translate_backend_message(page.mw.backup_success_text, UiLanguage.index)
    categories_rows: page.mw.categories_rows
    categories_total_text: page.mw.categories_total_text
    category_editor_group_label: page.mw.category_editor_group_label
    category_editor_group_key: page.mw.category_editor_group_key
    category_editor_id: page.mw.category_editor_id
    category_editor_is_group_head: page.mw.category_editor_is_group_head
    category_group_choices: page.mw.category_group_choices
    category_editor_in_use: page.mw.category_editor_in_use
    category_rules: page.mw.category_rules
    data_file_path: page.mw.data_file_path
    categories_default_count: page.mw.categories_default_count
    donation_title: page.mw.donation_title
    donation_heading: page.mw.donation_heading
    donation_intro: page.mw.donation_intro
    browser_open_failed: page.mw.browser_open_failed
    donation_appeal: page.mw.donation_appeal
    donation_thanks: page.mw.donation_thanks
    donation_note: page.mw.donation_note
    categories_status_text: BackendMessages.translate_backend_message(page.mw.categories_status_text, UiLanguage.index)
    category_editor_refused_field: page.mw.category_editor_refused_field
    categories_expense_count: page.mw.categories_expense_count
    persons_status_text: BackendMessages.translate_backend_message(page.mw.persons_status_text, UiLanguage.index)
    persons_status_retry: page.mw.persons_status_retry
    persons_refused_id: page.mw.persons_refused_id
    persons_busy: page.mw.persons_busy
    import_accounts: page.mw.import_accounts
    import_error_text: BackendMessages.translate_backend_message(page.mw.import_error_text, UiLanguage.index)
    import_column_names: page.mw.import_column_choices_a
    import_status_text: BackendMessages.translate_backend_message(page.mw.import_status_text, UiLanguage.index)
    import_file_name: page.mw.import_file_name
    import_history: page.mw.import_history
    import_busy: page.mw.import_busy
    import_optional_column_names: page.mw.import_column_choices_b
    import_preview_rows: page.mw.import_preview_rows
    import_amount_shapes: page.mw.import_amount_shapes
    import_preview_state: page.mw.import_preview_state
    import_file_message: BackendMessages.translate_backend_message(page.mw.import_file_message, UiLanguage.index)
    import_summary_text: page.mw.import_summary_text
    import_has_matched_occurrences: page.mw.import_has_matched_occurrences
    import_guessed_date_order: page.mw.import_guessed_date_order
    import_refused_field: page.mw.import_refused_field
    import_kept_refusals: Array.from(page.mw.import_kept_refusals,
                                     text => BackendMessages.translate_backend_message(text, UiLanguage.index))
    categories_income_count: page.mw.categories_income_count
    persons_required: page.mw.persons_required
    preferences_error_text: BackendMessages.translate_backend_message(page.mw.preferences_error_text, UiLanguage.index)
    restore_journal_kept: page.mw.restore_journal_kept
    persons: page.mw.persons
    open_password_busy: page.mw.open_password_busy
    open_password_enabled: page.mw.open_password_enabled
    open_password_state_known: page.mw.open_password_state_known
    open_password_state_failed: page.mw.open_password_state_failed
    category_rule_choices: page.mw.category_rule_choices
    categories_busy: page.mw.categories_busy
    theme_error: BackendMessages.translate_backend_message(page.mw.theme_error, UiLanguage.index)
    app_version: page.mw.app_version

    onAdd_category_rule: (label_part, category_choice) => page.mw.add_category_rule(label_part, category_choice)
    onAdd_person: (display_name) => page.mw.add_person(display_name)
    onAnalyze_csv: page.mw.analyze_csv()
    onOpen_backup_restore: page.mw.open_backup_restore()
    onImport_csv: page.mw.import_csv()
    onOpen_backup_create: page.mw.open_backup_create()
    onAdd_category: (name, kind_index) => page.mw.add_category(name, kind_index)
    onDelete_category: (category_id) => page.mw.delete_category(category_id)
    onDelete_category_rule: (rule_id) => page.mw.delete_category_rule(rule_id)
    onDelete_person: (person_id) => page.mw.delete_person(person_id)
    onCheck_category_in_use: (category_id) => page.mw.check_category_in_use(category_id)
    onSync_default_categories: page.mw.sync_default_categories()
    onConfirm_import_valid_rows: page.mw.confirm_import_valid_rows()
    onLoad_categories: page.mw.load_categories()
    onLoad_category_rules: page.mw.load_category_rules()
    onLoad_household_persons: page.mw.load_household_persons()
    onLoad_import_history: page.mw.load_import_history()
    onRequest_relaunch: {
        const mw = page.mw
        page.leaving(() => mw.request_relaunch())
    }
    onOpen_donation_page: (regional_format_index) => page.mw.open_donation_page(regional_format_index)
    onOpen_csv_chooser: page.mw.open_csv_chooser()
    onRemove_open_password: page.mw.remove_open_password()
    onRestore_backup: {
        const mw = page.mw
        page.leaving(() => mw.restore_backup())
    }
    onSave_category: (name, kind_index) => page.mw.save_category(name, kind_index)
    onSave_international_preferences: (language_index, regional_format_index, currency_index) => page.mw.save_international_preferences(language_index, regional_format_index, currency_index)
    onSet_open_password: page.mw.set_open_password()
    onLoad_open_password_state: page.mw.load_open_password_state()
    onSave_appearance_theme: (theme_index) => page.mw.save_appearance_theme(theme_index)

    // A new main category: the editor starts empty, without a parent.
    onNew_category: {
        page.mw.category_editor_new_subcategory = false
        page.mw.category_editor_is_group_head = false
        page.mw.category_editor_id = ""
        page.mw.category_editor_name = ""
        page.mw.category_editor_parent_index = -1
        page.mw.category_editor_group_key = ""
        page.mw.category_editor_group_label = ""
        page.mw.category_editor_kind_index = 0
        page.mw.category_editor_in_use = false
        page.mw.categories_status_text = ""
        page.mw.category_editor_open = true
    }
    // A new subcategory: no main category chosen yet, no group, nothing locked.
    onNew_subcategory: {
        page.mw.category_editor_new_subcategory = true
        page.mw.category_editor_is_group_head = false
        page.mw.category_editor_id = ""
        page.mw.category_editor_name = ""
        page.mw.category_editor_parent_index = -1
        page.mw.category_editor_group_key = ""
        page.mw.category_editor_group_label = ""
        page.mw.category_editor_kind_index = 0
        page.mw.category_editor_in_use = false
        page.mw.categories_status_text = ""
        page.mw.category_editor_open = true
    }
}
