import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The settings page as its host sees it: one member per main-window property or callback
// that a section reads, edits or raises, named and typed like it. The sections (General,
// Users, Categories, Imports, Backups, Appearance, About) bind only to these members and
// come with their own screens.
Item {
    id: page

    // Edited by the sections; the host links them both ways.
    property bool restore_confirm_open: false
    property string category_delete_id: ""
    property string category_delete_name: ""
    property bool category_delete_open: false
    property bool category_delete_is_subcategory: false
    property int category_editor_parent_index: 0
    property int category_editor_kind_index: 0
    property string category_editor_name: ""
    property bool category_editor_open: false
    property int categories_tab_index: 0
    property bool category_editor_new_subcategory: false
    property int import_account_index: 0
    property int import_amount_column: 0
    property int import_amount_type_index: 0
    property int import_category_column: 0
    property int import_credit_column: 0
    property int import_date_format_index: 0
    property int import_date_column: 0
    property int import_debit_column: 0
    property int import_delimiter_index: 0
    property bool import_has_header: false
    property int import_label_column: 0
    property int import_reference_column: 0
    property int language_index: 0
    property int locale_index: 0
    property int currency_index: 0
    property bool add_person_form_open: false
    property string new_person_name: ""
    property string open_password_confirm_text: ""
    property string open_password_current_text: ""
    property int open_password_error: 0
    property int open_password_mode: 0
    property string open_password_new_text: ""
    property int open_password_notice: 0
    property int category_rule_choice_index: 0
    property string category_rule_pattern: ""
    property int settings_section: 0
    property int theme_index: 0

    // Shown by the sections; the host binds them one way.
    property string data_folder_path: ""
    property string auto_backup_status_text: ""
    property string auto_backup_detail_text: ""
    property bool backup_state: false
    property string backup_summary_text: ""
    property string backup_status_text: ""
    property string backup_selected_path: ""
    property string backup_progress_text: ""
    property string backup_success_text: ""
    property var categories_rows: null
    property string categories_total_text: ""
    property string category_editor_group_label: ""
    property string category_editor_group_key: ""
    property string category_editor_id: ""
    property bool category_editor_is_group_head: false
    property var category_group_choices: null
    property bool category_editor_in_use: false
    property var category_rules: null
    property string data_file_path: ""
    property int categories_default_count: 0
    property string donation_title: ""
    property string donation_heading: ""
    property string donation_intro: ""
    property bool browser_open_failed: false
    property string donation_appeal: ""
    property string donation_thanks: ""
    property string donation_note: ""
    property string categories_status_text: ""
    property int categories_expense_count: 0
    property string persons_status_text: ""
    property bool persons_state: false
    property var import_accounts: null
    property string import_error_text: ""
    property var import_column_choices_a: null
    property string import_status_text: ""
    property string import_file_name: ""
    property var import_history: null
    property bool import_busy: false
    property var import_column_choices_b: null
    property var import_preview_rows: null
    property bool import_preview_state: false
    property string import_file_message: ""
    property string import_summary_text: ""
    property int import_has_matched_occurrences: 0
    property int categories_income_count: 0
    property bool persons_required: false
    property string preferences_error_text: ""
    property bool restore_journal_kept: false
    property var persons: null
    property bool open_password_busy: false
    property bool open_password_enabled: false
    property var category_rule_choices: null
    property string theme_error: ""
    property string app_version: ""

    // Raised by the sections; the host forwards each to the main-window callback of its name.
    signal add_category_rule(label_part: string, category_choice: int)
    signal add_person(display_name: string)
    signal analyze_csv()
    signal open_backup_restore()
    signal import_csv()
    signal open_backup_create()
    signal add_category(name: string, kind_index: int)
    signal delete_category(category_id: string)
    signal delete_category_rule(rule_id: string)
    signal delete_person(person_id: string)
    signal check_category_in_use(category_id: string)
    signal sync_default_categories()
    signal confirm_import_valid_rows()
    signal load_categories()
    signal load_category_rules()
    signal load_household_persons()
    signal load_import_history()
    signal request_relaunch()
    signal open_donation_page(language_index: int)
    signal open_csv_chooser()
    signal remove_open_password()
    signal restore_backup()
    signal save_category(name: string, kind_index: int)
    signal save_international_preferences(language_index: int, regional_format_index: int, currency_index: int)
    signal set_open_password()
    signal save_appearance_theme(theme_index: int)
    // The Categories section's two add buttons; the host answers them itself.
    signal new_category()
    signal new_subcategory()

    // Showing the page reloads what it lists.
    Component.onCompleted: {
        page.load_categories()
        page.load_household_persons()
    }
}
