import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The settings page: the header, seven tabs, a divider and the one section of the selected
// tab, from y 167. It carries one member per main-window property or callback that a section
// reads, edits or raises, named and typed like it; each section is a bag of the same names,
// linked here, so the host translates nothing twice and the sections see only the page.
Rectangle {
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
    property int regional_format_choice: 0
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
    property bool backup_busy: false
    property string backup_summary_text: ""
    property string backup_status_text: ""
    property bool backup_outcome_of_restore: false
    property string backup_selected_path: ""
    property string backup_selected_summary: ""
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
    // 1 when `categories_status_text` refuses the category editor's name.
    property int category_editor_refused_field: 0
    property int categories_expense_count: 0
    property string persons_status_text: ""
    property bool persons_status_retry: false
    // The user whose deletion the status refuses: said under that user's row.
    property string persons_refused_id: ""
    property bool persons_busy: false
    property var import_accounts: null
    property string import_error_text: ""
    property var import_column_names: null
    property string import_status_text: ""
    property string import_file_name: ""
    property var import_history: null
    property bool import_busy: false
    property var import_optional_column_names: null
    property var import_preview_rows: null
    property var import_amount_shapes: null
    property bool import_preview_state: false
    property string import_file_message: ""
    property string import_summary_text: ""
    property int import_has_matched_occurrences: 0
    property int import_guessed_date_order: 0
    property int import_refused_field: 0
    property var import_kept_refusals: []
    property int categories_income_count: 0
    property bool persons_required: false
    // A locked tab or page was clicked while the household has no person: the page says why.
    property bool first_user_notice: false
    property string preferences_error_text: ""
    property bool restore_journal_kept: false
    property var persons: null
    property bool open_password_busy: false
    property bool open_password_enabled: false
    property bool open_password_state_known: false
    property bool open_password_state_failed: false
    property var category_rule_choices: null
    property bool categories_busy: false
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
    // Carries the regional-format index: the donation page follows the regional format.
    signal open_donation_page(regional_format_index: int)
    signal open_csv_chooser()
    signal remove_open_password()
    signal restore_backup()
    signal save_category(name: string, kind_index: int)
    signal save_international_preferences(language_index: int, regional_format_index: int, currency_index: int)
    signal set_open_password()
    signal load_open_password_state()
    signal save_appearance_theme(theme_index: int)
    // The Categories section's two add buttons; the host answers them itself.
    signal new_category()
    signal new_subcategory()

    // Showing the page reloads what it lists.
    Component.onCompleted: {
        page.load_categories()
        page.load_household_persons()
    }

    // The frame: the section starts 17 px under the divider, 167 px from the top while the tabs
    // take one line; where they need two (display scale 1.5), every part below moves down.
    readonly property real content_width: Math.max(page.width - 48, 0)
    readonly property real tabs_bottom: 100 + tab_strip.height
    readonly property real section_top: page.tabs_bottom + 33
    readonly property real section_height: Math.max(page.height - page.section_top - 24, 50)
    readonly property string first_user_text: qsTr("Ajoutez d’abord un utilisateur.")
    readonly property var tab_labels: [qsTr("Général"), qsTr("Utilisateurs"), qsTr("Catégories"), qsTr("Imports"),
                                       qsTr("Sauvegardes"), qsTr("Apparence"), qsTr("À propos")]
    // A tab is 120 px unless its label needs more (the Spanish and Portuguese backups tab), a
    // label being never cut; measured in the selected tab's bolder weight. Where seven such
    // tabs do not fit the page's width, each is as wide as its label and the strip takes a
    // second line if it must.
    function tab_label_room(index) {
        return Math.ceil(tab_metrics.advanceWidth(page.tab_labels[index])) + 26
    }
    readonly property bool roomy_tabs: {
        let width = 6 * 10
        for (let i = 0; i < page.tab_labels.length; ++i) width += Math.max(120, page.tab_label_room(i))
        return width <= page.content_width
    }
    FontMetrics {
        id: tab_metrics
        font.pixelSize: 14
        font.weight: 600
    }

    // A tab click: the section, then for the listing tabs their load, on every click.
    function select_section(section) {
        if (page.persons_required && section !== SettingsSections.users) {
            page.first_user_notice = true
            return
        }
        page.settings_section = section
        if (section === SettingsSections.users) page.load_household_persons()
        else if (section === SettingsSections.categories) page.load_categories()
        else if (section === SettingsSections.imports) page.load_import_history()
    }

    color: Theme.background

    // The page's heading, its tabs and the divider under them. The imports section scrolls the
    // whole page, these included, so that its preview can take the window's height: they are
    // scrolled away as far as the section is, and come back with it.
    readonly property real top_scrolled: page.settings_section === SettingsSections.imports
        ? Math.min(page.section_top, (imports_loader.item as ImportsSection)?.scrolled ?? 0) : 0
    // A question is up over a section (the window's modal surfaces say it): the rest of the page
    // shades itself.
    ModalShadeWatch {
        id: surfaces_watch
        item: page
    }
    // An item, not a scrolling view: the focus kept in view never scrolls it on its own. What
    // it has scrolled away comes back as the section's view is scrolled up (`scrolled_by`).
    Item {
        id: page_top
        objectName: "page_top"
        readonly property Flickable scrolled_by: page.top_scrolled > 0
            ? (imports_loader.item as ImportsSection)?.scrolling_view ?? null : null
        // Over the sections, which scroll under it; under them while one asks a question, so
        // that a card taller than its section lies whole over the shaded heading (the imports
        // section, which covers the page, keeps its question inside it).
        z: (surfaces_watch.part_covered && page.settings_section !== SettingsSections.imports) ? 0 : 1
        width: page.width
        height: Math.max(0, page.section_top - page.top_scrolled)
        clip: true

        Item {
            y: -page.top_scrolled
            width: page.width
            height: page.section_top

            PageHeader {
                objectName: "page_header"
                x: 24
                y: 24
                width: page.content_width
                height: 60
                title: qsTr("Paramètres")
                subtitle: qsTr("Utilisateurs, catégories et préférences de l’application.")
            }
            // Under the tab strip: a click on a locked (disabled) tab passes through it to here.
            MouseArea {
                objectName: "locked_tabs_area"
                x: 24
                y: 100
                width: tab_strip.width
                height: tab_strip.height
                enabled: page.persons_required
                onClicked: page.first_user_notice = true
            }
            Flow {
                id: tab_strip
                objectName: "tab_strip"
                x: 24
                y: 100
                width: page.content_width
                spacing: 10
                Repeater {
                    model: 7
                    // qmllint disable unqualified
                    TabButton {
                        required property int index
                        objectName: "settings_tab_" + index
                        width: page.roomy_tabs ? Math.max(120, page.tab_label_room(index)) : page.tab_label_room(index)
                        text: page.tab_labels[index]
                        selected: page.settings_section === index
                        enabled: !page.persons_required || index === SettingsSections.users
                        Accessible.description: enabled ? "" : page.first_user_text
                        onClicked: page.select_section(index)
                        // A tab reached with the keyboard while the imports scrolled it away
                        // brings the page's top back into view.
                        onFocusedChanged: {
                        if (focused && page.top_scrolled > 0) (imports_loader.item as ImportsSection)?.show_page_top()
                        }
                    }
                    // qmllint enable unqualified
                }
            }
            Text {
                objectName: "first_user_notice"
                visible: page.first_user_notice && page.persons_required
                x: 24
                y: page.tabs_bottom + 1
                width: page.content_width
                height: 15
                text: page.first_user_text
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: 600
                color: Theme.error
                verticalAlignment: Text.AlignVCenter
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            Rectangle {
                objectName: "divider"
                x: 24
                y: page.tabs_bottom + 16
                width: page.content_width
                height: 1
                color: Theme.border_subtle
            }
        }
        AskingShade {
            objectName: "page_top_shade"
            anchors.fill: parent
        }
    }
    // Under the section, its margin.
    AskingShade {
        objectName: "page_bottom_shade"
        y: page.section_top + page.section_height
        width: page.width
        height: Math.max(0, page.height - y)
    }
    // Beside the section, its margins: from under the page's heading, which the imports section
    // scrolls away with it (its margins beside the heading's place are then the section's own
    // to shade), down to the section's foot.
    AskingShade {
        objectName: "page_left_shade"
        y: page_top.height
        width: 24
        height: Math.max(0, page.section_top + page.section_height - y)
    }
    AskingShade {
        objectName: "page_right_shade"
        x: 24 + page.content_width
        y: page_top.height
        width: Math.max(0, page.width - x)
        height: Math.max(0, page.section_top + page.section_height - y)
    }

    // While a question is up over the section, the rest of the page (its heading, its tabs,
    // the margin under the section) takes no click, as the side bar takes none: the answer
    // comes first.
    component AskingShade: Rectangle {
        id: shade
        visible: UnsavedEdits.asking || shade_watch.part_covered
        color: Theme.scrim
        ModalShadeWatch {
            id: shade_watch
            item: shade
        }
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    // One slot per section; only the selected one holds its tree, linked to the page's
    // members of the same names.
    // Loaded children read the enclosing component's ids (the bound-component pragma breaks
    // Loader on Qt 6.4), which qmllint cannot see.
    // qmllint disable unqualified
    Loader {
        objectName: "backups_slot"
        active: page.settings_section === SettingsSections.backups
        x: 24
        y: page.section_top
        width: page.content_width
        height: page.section_height
        sourceComponent: BackupsSection {
            objectName: "backups_section"
            data_folder_path: page.data_folder_path
            auto_backup_status_text: page.auto_backup_status_text
            auto_backup_detail_text: page.auto_backup_detail_text
            backup_busy: page.backup_busy
            backup_summary_text: page.backup_summary_text
            backup_status_text: page.backup_status_text
            backup_outcome_of_restore: page.backup_outcome_of_restore
            backup_selected_summary: page.backup_selected_summary
            restore_journal_kept: page.restore_journal_kept
            backup_progress_text: page.backup_progress_text
            backup_success_text: page.backup_success_text
            Binding on restore_confirm_open { value: page.restore_confirm_open }
            onRestore_confirm_openChanged: page.restore_confirm_open = restore_confirm_open
            onOpen_backup_create: page.open_backup_create()
            onOpen_backup_restore: page.open_backup_restore()
            onRestore_backup: page.restore_backup()
        }
    }
    Loader {
        objectName: "general_slot"
        active: page.settings_section === SettingsSections.general
        x: 24
        y: page.section_top
        width: Math.max(page.content_width, 50)
        height: page.section_height
        sourceComponent: GeneralSection {
            objectName: "general_section"
            data_file_path: page.data_file_path
            preferences_error_text: page.preferences_error_text
            open_password_enabled: page.open_password_enabled
            open_password_state_known: page.open_password_state_known
            open_password_state_failed: page.open_password_state_failed
            open_password_busy: page.open_password_busy
            import_busy: page.import_busy
            backup_busy: page.backup_busy
            Binding on language_index { value: page.language_index }
            onLanguage_indexChanged: page.language_index = language_index
            Binding on regional_format_choice { value: page.regional_format_choice }
            onRegional_format_choiceChanged: page.regional_format_choice = regional_format_choice
            Binding on currency_index { value: page.currency_index }
            onCurrency_indexChanged: page.currency_index = currency_index
            Binding on open_password_mode { value: page.open_password_mode }
            onOpen_password_modeChanged: page.open_password_mode = open_password_mode
            Binding on open_password_notice { value: page.open_password_notice }
            onOpen_password_noticeChanged: page.open_password_notice = open_password_notice
            Binding on open_password_error { value: page.open_password_error }
            onOpen_password_errorChanged: page.open_password_error = open_password_error
            Binding on open_password_current_text { value: page.open_password_current_text }
            onOpen_password_current_textChanged: page.open_password_current_text = open_password_current_text
            Binding on open_password_new_text { value: page.open_password_new_text }
            onOpen_password_new_textChanged: page.open_password_new_text = open_password_new_text
            Binding on open_password_confirm_text { value: page.open_password_confirm_text }
            onOpen_password_confirm_textChanged: page.open_password_confirm_text = open_password_confirm_text
            onSave_international_preferences: (language, regional_format, currency) =>
                page.save_international_preferences(language, regional_format, currency)
            onSet_open_password: page.set_open_password()
            onRemove_open_password: page.remove_open_password()
            onRequest_relaunch: page.request_relaunch()
            onLoad_open_password_state: page.load_open_password_state()
        }
    }
    Loader {
        objectName: "users_slot"
        active: page.settings_section === SettingsSections.users
        x: 24
        y: page.section_top
        width: page.content_width
        height: page.section_height
        sourceComponent: UsersSection {
            objectName: "users_section"
            persons: page.persons
            persons_busy: page.persons_busy
            persons_status_text: page.persons_status_text
            persons_status_retry: page.persons_status_retry
            persons_refused_id: page.persons_refused_id
            persons_required: page.persons_required
            Binding on add_person_form_open { value: page.add_person_form_open }
            onAdd_person_form_openChanged: page.add_person_form_open = add_person_form_open
            Binding on new_person_name { value: page.new_person_name }
            onNew_person_nameChanged: page.new_person_name = new_person_name
            onAdd_person: (name) => page.add_person(name)
            onDelete_person: (person_id) => page.delete_person(person_id)
            onLoad_household_persons: page.load_household_persons()
        }
    }
    // Never shorter than the section's own least height (a long message in a side panel, the
    // list's least room in a short window): the page then scrolls down to the rest of it.
    Flickable {
        id: categories_scroll
        objectName: "categories_scroll"
        visible: categories_slot.active
        y: page.section_top
        width: page.width
        height: page.section_height + 24
        contentWidth: width
        contentHeight: categories_slot.height + 24
        clip: contentHeight > height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        QQC.ScrollBar.vertical: QQC.ScrollBar {
            policy: categories_scroll.contentHeight > categories_scroll.height ? QQC.ScrollBar.AlwaysOn
                                                                               : QQC.ScrollBar.AlwaysOff
        }

        Loader {
            id: categories_slot
            objectName: "categories_slot"
            active: page.settings_section === SettingsSections.categories
            x: 24
            width: page.content_width
            height: Math.max(page.section_height, (categories_slot.item as CategoriesSection)?.minimum_height ?? 0)
            sourceComponent: CategoriesSection {
                objectName: "categories_section"
                room_height: page.section_height
                categories_rows: page.categories_rows
                categories_default_count: page.categories_default_count
                categories_total_text: page.categories_total_text
                categories_expense_count: page.categories_expense_count
                categories_income_count: page.categories_income_count
                categories_status_text: page.categories_status_text
                category_editor_refused_field: page.category_editor_refused_field
                category_editor_id: page.category_editor_id
                category_editor_is_group_head: page.category_editor_is_group_head
                category_editor_in_use: page.category_editor_in_use
                category_editor_group_label: page.category_editor_group_label
                category_editor_group_key: page.category_editor_group_key
                category_group_choices: page.category_group_choices
                category_rules: page.category_rules
                category_rule_choices: page.category_rule_choices
                categories_busy: page.categories_busy
                Binding on categories_tab_index { value: page.categories_tab_index }
                onCategories_tab_indexChanged: page.categories_tab_index = categories_tab_index
                Binding on category_editor_open { value: page.category_editor_open }
                onCategory_editor_openChanged: page.category_editor_open = category_editor_open
                Binding on category_editor_name { value: page.category_editor_name }
                onCategory_editor_nameChanged: page.category_editor_name = category_editor_name
                Binding on category_editor_kind_index { value: page.category_editor_kind_index }
                onCategory_editor_kind_indexChanged: page.category_editor_kind_index = category_editor_kind_index
                Binding on category_editor_parent_index { value: page.category_editor_parent_index }
                onCategory_editor_parent_indexChanged: page.category_editor_parent_index = category_editor_parent_index
                Binding on category_editor_new_subcategory { value: page.category_editor_new_subcategory }
                onCategory_editor_new_subcategoryChanged: page.category_editor_new_subcategory = category_editor_new_subcategory
                Binding on category_delete_open { value: page.category_delete_open }
                onCategory_delete_openChanged: page.category_delete_open = category_delete_open
                Binding on category_delete_id { value: page.category_delete_id }
                onCategory_delete_idChanged: page.category_delete_id = category_delete_id
                Binding on category_delete_name { value: page.category_delete_name }
                onCategory_delete_nameChanged: page.category_delete_name = category_delete_name
                Binding on category_delete_is_subcategory { value: page.category_delete_is_subcategory }
                onCategory_delete_is_subcategoryChanged: page.category_delete_is_subcategory = category_delete_is_subcategory
                Binding on category_rule_choice_index { value: page.category_rule_choice_index }
                onCategory_rule_choice_indexChanged: page.category_rule_choice_index = category_rule_choice_index
                Binding on category_rule_pattern { value: page.category_rule_pattern }
                onCategory_rule_patternChanged: page.category_rule_pattern = category_rule_pattern
                onLoad_category_rules: page.load_category_rules()
                onSync_default_categories: page.sync_default_categories()
                onCheck_category_in_use: (category_id) => page.check_category_in_use(category_id)
                onSave_category: (name, kind_index) => page.save_category(name, kind_index)
                onAdd_category: (name, kind_index) => page.add_category(name, kind_index)
                onDelete_category: (category_id) => page.delete_category(category_id)
                onAdd_category_rule: (label_part, category_choice) => page.add_category_rule(label_part, category_choice)
                onDelete_category_rule: (rule_id) => page.delete_category_rule(rule_id)
                onNew_category: page.new_category()
                onNew_subcategory: page.new_subcategory()
            }
        }
    }
    Loader {
        objectName: "appearance_slot"
        active: page.settings_section === SettingsSections.appearance
        x: 24
        y: page.section_top
        width: page.content_width
        height: page.section_height
        sourceComponent: AppearanceSection {
            objectName: "appearance_section"
            theme_error: page.theme_error
            Binding on theme_index { value: page.theme_index }
            onTheme_indexChanged: page.theme_index = theme_index
            onSave_appearance_theme: (index) => page.save_appearance_theme(index)
        }
    }
    Loader {
        id: imports_loader
        objectName: "imports_slot"
        active: page.settings_section === SettingsSections.imports
        x: 24
        width: page.content_width
        height: page.section_top + page.section_height
        sourceComponent: ImportsSection {
            objectName: "imports_section"
            top_room: page.section_top
            import_accounts: page.import_accounts
            import_file_name: page.import_file_name
            import_status_text: page.import_status_text
            import_file_message: page.import_file_message
            import_error_text: page.import_error_text
            import_summary_text: page.import_summary_text
            import_has_matched_occurrences: page.import_has_matched_occurrences
            import_guessed_date_order: page.import_guessed_date_order
            import_refused_field: page.import_refused_field
            import_kept_refusals: page.import_kept_refusals
            import_preview_rows: page.import_preview_rows
            import_amount_shapes: page.import_amount_shapes
            import_preview_state: page.import_preview_state
            import_busy: page.import_busy
            import_history: page.import_history
            import_column_names: page.import_column_names
            import_optional_column_names: page.import_optional_column_names
            Binding on import_account_index { value: page.import_account_index }
            onImport_account_indexChanged: page.import_account_index = import_account_index
            Binding on import_amount_type_index { value: page.import_amount_type_index }
            onImport_amount_type_indexChanged: page.import_amount_type_index = import_amount_type_index
            Binding on import_amount_column { value: page.import_amount_column }
            onImport_amount_columnChanged: page.import_amount_column = import_amount_column
            Binding on import_debit_column { value: page.import_debit_column }
            onImport_debit_columnChanged: page.import_debit_column = import_debit_column
            Binding on import_credit_column { value: page.import_credit_column }
            onImport_credit_columnChanged: page.import_credit_column = import_credit_column
            Binding on import_date_column { value: page.import_date_column }
            onImport_date_columnChanged: page.import_date_column = import_date_column
            Binding on import_label_column { value: page.import_label_column }
            onImport_label_columnChanged: page.import_label_column = import_label_column
            Binding on import_category_column { value: page.import_category_column }
            onImport_category_columnChanged: page.import_category_column = import_category_column
            Binding on import_reference_column { value: page.import_reference_column }
            onImport_reference_columnChanged: page.import_reference_column = import_reference_column
            Binding on import_delimiter_index { value: page.import_delimiter_index }
            onImport_delimiter_indexChanged: page.import_delimiter_index = import_delimiter_index
            Binding on import_date_format_index { value: page.import_date_format_index }
            onImport_date_format_indexChanged: page.import_date_format_index = import_date_format_index
            Binding on import_has_header { value: page.import_has_header }
            onImport_has_headerChanged: page.import_has_header = import_has_header
            onOpen_csv_chooser: page.open_csv_chooser()
            onConfirm_import_valid_rows: page.confirm_import_valid_rows()
            onAnalyze_csv: page.analyze_csv()
            onImport_csv: page.import_csv()
        }
    }
    Loader {
        objectName: "about_slot"
        active: page.settings_section === SettingsSections.about
        x: 24
        y: page.section_top
        width: page.content_width
        height: page.section_height
        sourceComponent: AboutSection {
            objectName: "about_section"
            app_version: page.app_version
            donation_heading: page.donation_heading
            donation_intro: page.donation_intro
            donation_appeal: page.donation_appeal
            donation_note: page.donation_note
            donation_thanks: page.donation_thanks
            donation_title: page.donation_title
            browser_open_failed: page.browser_open_failed
            regional_format_choice: page.regional_format_choice
            onOpen_donation_page: (index) => page.open_donation_page(index)
        }
    }
    // qmllint enable unqualified
}
