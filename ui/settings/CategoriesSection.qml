import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/loading.js" as Loading
import "../widgets/editor_placement.js" as EditorPlacement
import "../widgets/list_models.js" as ListModels
import "../widgets/table_columns.js" as TableColumns
import "../widgets/table_measure.js" as TableMeasure

// The Categories tab: the counts, the add and sync buttons, the four tabs (all, expenses,
// income, automatic rules), the list or the rules panel, the status line, and the editor
// and delete panels beside them. It holds no data of its own: its members carry the
// window's names, and its signals are the window's callbacks of the same names (the two
// add buttons are answered by the settings page itself).
Item {
    id: root

    // Edited here, linked both ways with the window.
    property int categories_tab_index: CategoryTabs.all
    property bool category_editor_open: false
    property string category_editor_name: ""
    property int category_editor_kind_index: 0
    property int category_editor_parent_index: -1
    property bool category_editor_new_subcategory: false
    property bool category_delete_open: false
    property string category_delete_id: ""
    property string category_delete_name: ""
    property bool category_delete_is_subcategory: false
    property int category_rule_choice_index: 0
    property string category_rule_pattern: ""

    // Shown as the window holds them.
    property var categories_rows: null
    property int categories_default_count: 0
    property string categories_total_text: "0"
    property int categories_expense_count: 0
    property string categories_status_text: ""
    property int category_editor_refused_field: 0
    property int categories_income_count: 0
    property string category_editor_id: ""
    property bool category_editor_is_group_head: false
    property bool category_editor_in_use: false
    property string category_editor_group_label: ""
    // The stored group of the edited category ("Personnalisées" when it has none).
    property string category_editor_group_key: ""
    property var category_group_choices: null
    property var category_rules: null
    property var category_rule_choices: null
    // A categories or rules write is running: its buttons wait for it.
    property bool categories_busy: false

    signal load_category_rules()
    signal sync_default_categories()
    signal check_category_in_use(string category_id)
    signal save_category(string name, int kind_index)
    signal add_category(string name, int kind_index)
    signal delete_category(string category_id)
    signal add_category_rule(string label_part, int category_choice)
    signal delete_category_rule(string rule_id)
    signal new_category()
    signal new_subcategory()

    // The settings page is 48 px wider than the section (24 px on each side).
    readonly property bool wide: root.width + 48 >= 1100
    // The categories table's columns: the name (a subcategory's indented under its group)
    // takes the free width, the kind badge a centred column as wide as its longest badge and
    // its title (112 px at the most), the actions 142 px. A row's source is its CategoryRowGroup.
    readonly property var categories_table_columns: TableColumns.layout([
        { title: qsTranslate("CategoryList", "Catégorie"), emphasis: true, width: 180, flex: 1,
          role: category => (category.group_label !== "" ? "    " : "") + category.name },
        {},
        {},
        {},
        { title: qsTranslate("CategoryList", "Type"), role: "kind_label", badge: true, width: root.kind_column_room,
          align: "center" },
        {}
    ], 142)
    // A kind's badge: its widest text with the badge's 4 px and the cell's 4 px on either side,
    // and a letter to spare; measured again when the rows are worded anew in place (a change of
    // language).
    readonly property real kind_column_room: Math.min(112, Math.max(
        TableMeasure.title_room(kind_title_metrics, qsTranslate("CategoryList", "Type")),
        Math.ceil(ListModels.widest_advance(kind_metrics, root.categories_rows, "kind_label",
                                            root.categories_rows?.revision)) + 16 + 8))
    FontMetrics {
        id: kind_metrics
        font.pixelSize: 12
    }
    FontMetrics {
        id: kind_title_metrics
        font.pixelSize: 12
        font.weight: 600
    }
    readonly property real panels_width: (root.category_editor_open ? 356 : 0) + (root.category_delete_open ? 356 : 0)
    // Beside the panels the column keeps what they leave, unless that is too narrow for its
    // counts and buttons (display scale 1.5): the panels then lie over the section, under a
    // shade, and the column keeps the whole width. The section has no margins of its own: the
    // column's room is the section less the panels.
    readonly property real least_column_width: 440
    readonly property bool editor_over_page: EditorPlacement.over_page(root.panels_width > 0, root.width,
                                                                       root.panels_width, [
        { least: root.least_column_width, room: root.width - root.panels_width }])
    readonly property real column_width: Math.max(0, root.width - (root.editor_over_page ? 0 : root.panels_width))
    readonly property real panels_x: root.width - root.panels_width + 16
    readonly property real least_list_height: 260
    // The height of the section the page shows at once (the page scrolls a taller one): the
    // side panels take no more, so that their buttons stay in view and their rows scroll.
    property real room_height: root.height
    readonly property real panel_height: Math.min(root.height, root.room_height)
    // The least height of the section, which the settings page gives it at the least (and
    // scrolls to in a short window): the column's rows 12 px apart above a list (or rules
    // panel) of at least 260 px, and the least height of each open side panel.
    readonly property real minimum_height: Math.max(main_column.implicitHeight + 12 + root.least_list_height,
                                                    (editor_loader.item as CategoryPanelFrame)?.minimum_height ?? 0,
                                                    (delete_loader.item as CategoryPanelFrame)?.minimum_height ?? 0)

    objectName: "categories_section"

    // What the category editor holds that is not saved: a click elsewhere (another category's
    // edit or delete button, a new category, the shade around the panels lying over the
    // section) asks before dropping it, at every window size.
    EditorChanges {
        id: editor_changes
        objectName: "editor_changes"
        name: "categories"
        open: root.category_editor_open
        opening: root.category_editor_open + " " + root.category_editor_id + " " + root.category_editor_new_subcategory
        values: [root.category_editor_name, root.category_editor_kind_index, root.category_editor_parent_index]
    }
    readonly property bool editor_unsaved: editor_changes.unsaved
    // What the rule form holds that is not added: the text typed stays in the window through
    // a visit to another tab or page, and leaving the program asks before dropping it.
    EditorChanges {
        objectName: "rule_form_changes"
        name: "category_rules"
        open: true
        opening: "rule form"
        values: [root.category_rule_pattern]
    }

    Column {
        id: main_column
        objectName: "main_column"
        width: root.column_width
        spacing: 12

        Text {
            objectName: "counts_line"
            width: main_column.width
            // Each count with the singular for one.
            text: root.categories_default_count
                  + (root.categories_default_count === 1 ? qsTr(" catégorie par défaut · ") : qsTr(" catégories par défaut · "))
                  + root.categories_total_text + qsTr(" au total · ") + root.categories_expense_count
                  + (root.categories_expense_count === 1 ? qsTr(" dépense · ") : qsTr(" dépenses · "))
                  + root.categories_income_count
                  + (root.categories_income_count === 1 ? qsTr(" revenu") : qsTr(" revenus"))
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        // Side by side from a settings page of 1100 px (the section is 48 px narrower than
        // the page), stacked below it; exactly one of the two exists.
        // qmllint disable unqualified
        Loader {
            objectName: "add_buttons_row"
            active: root.wide
            visible: active
            width: main_column.width
            sourceComponent: Row {
                spacing: 10
                height: 34

                Button {
                    objectName: "add_category_button"
                    height: 34
                    primary: true
                    text: qsTr("Ajouter une catégorie")
                    icon: "qrc:/qt/qml/Quillmoor/icons/plus.svg"
                    show_icon: true
                    onClicked: editor_changes.request(() => root.new_category())
                }
                Button {
                    objectName: "add_subcategory_button"
                    height: 34
                    primary: true
                    text: qsTr("Ajouter une sous-catégorie")
                    icon: "qrc:/qt/qml/Quillmoor/icons/plus.svg"
                    show_icon: true
                    onClicked: editor_changes.request(() => root.new_subcategory())
                }
            }
        }

        Loader {
            objectName: "add_buttons_column"
            active: !root.wide
            visible: active
            width: main_column.width
            sourceComponent: Column {
                width: main_column.width
                spacing: 8

                Button {
                    objectName: "add_category_button"
                    width: main_column.width
                    height: 34
                    primary: true
                    text: qsTr("Ajouter une catégorie")
                    icon: "qrc:/qt/qml/Quillmoor/icons/plus.svg"
                    show_icon: true
                    onClicked: editor_changes.request(() => root.new_category())
                }
                Button {
                    objectName: "add_subcategory_button"
                    width: main_column.width
                    height: 34
                    primary: true
                    text: qsTr("Ajouter une sous-catégorie")
                    icon: "qrc:/qt/qml/Quillmoor/icons/plus.svg"
                    show_icon: true
                    onClicked: editor_changes.request(() => root.new_subcategory())
                }
            }
        }
        // qmllint enable unqualified

        Button {
            objectName: "sync_defaults_button"
            height: 34
            text: qsTr("Ajouter / synchroniser les catégories par défaut")
            enabled: !root.categories_busy
            onClicked: root.sync_default_categories()
        }

        Row {
            objectName: "tab_strip"
            spacing: 10
            height: 34

            TabButton {
                objectName: "tab_all"
                width: 120
                height: 34
                text: qsTr("Toutes")
                selected: root.categories_tab_index === CategoryTabs.all
                onClicked: root.categories_tab_index = CategoryTabs.all
            }
            TabButton {
                objectName: "tab_expenses"
                width: 120
                height: 34
                text: qsTr("Dépenses")
                selected: root.categories_tab_index === CategoryTabs.expenses
                onClicked: root.categories_tab_index = CategoryTabs.expenses
            }
            TabButton {
                objectName: "tab_income"
                width: 120
                height: 34
                text: qsTr("Revenus")
                selected: root.categories_tab_index === CategoryTabs.income
                onClicked: root.categories_tab_index = CategoryTabs.income
            }
            TabButton {
                objectName: "tab_rules"
                width: 200
                height: 34
                text: qsTr("Règles automatiques")
                selected: root.categories_tab_index === CategoryTabs.rules
                onClicked: {
                    root.categories_tab_index = CategoryTabs.rules
                    root.load_category_rules()
                }
            }
        }

        // Over the list, in lines kept while there is no message, so that the list stays
        // under the pointer; the rules tab answers under its own field and keeps none here.
        MessageSlot {
            name: "status_row"
            shown: root.categories_tab_index !== CategoryTabs.rules && !root.category_editor_open && !root.category_delete_open
            width: main_column.width
            lines: root.categories_tab_index === CategoryTabs.rules ? 0 : 2
            text: root.categories_status_text
        }
    }

    // Loaded sections read the enclosing ids (the bound-component pragma breaks Loader
    // on Qt 6.4), which qmllint cannot see.
    // qmllint disable unqualified
    Loader {
        id: list_loader
        objectName: "list_loader"
        active: root.categories_tab_index !== CategoryTabs.rules
        // While a write's answer comes, the rows it will replace are drawn, not read as it.
        opacity: root.categories_busy ? Loading.faded : 1
        y: main_column.height + 12
        width: root.column_width
        height: Math.max(root.least_list_height, root.height - y)
        sourceComponent: CategoryList {
            categories_rows: root.categories_rows
            columns: root.categories_table_columns
            kind_filter: root.categories_tab_index
            onEdit_requested: (category_id) => {
                if (root.category_editor_open && category_id === root.category_editor_id) return
                editor_changes.request(() => root.check_category_in_use(category_id))
            }
            onDelete_requested: (category_id, category_name, is_subcategory) => editor_changes.request(() => {
                root.category_editor_open = false
                root.category_delete_id = category_id
                root.category_delete_name = category_name
                root.category_delete_is_subcategory = is_subcategory
                root.category_delete_open = true
            })
        }
    }
    // Over the faded rows, where the list's answer will stand.
    LoadingNote {
        objectName: "categories_loading"
        busy: root.categories_busy && list_loader.active
        x: list_loader.x + Math.max(0, (list_loader.width - width) / 2)
        y: list_loader.y + 48
    }

    Loader {
        objectName: "rules_loader"
        active: root.categories_tab_index === CategoryTabs.rules
        y: main_column.height + 12
        width: root.column_width
        height: Math.max(root.least_list_height, root.height - y)
        sourceComponent: RulesPanel {
            id: rules
            category_rules: root.category_rules
            category_rule_choices: root.category_rule_choices
            categories_status_text: root.categories_status_text
            categories_busy: root.categories_busy
            Binding on category_rule_choice_index { value: root.category_rule_choice_index }
            onCategory_rule_choice_indexChanged: root.category_rule_choice_index = rules.category_rule_choice_index
            Binding on category_rule_pattern { value: root.category_rule_pattern }
            onCategory_rule_patternChanged: root.category_rule_pattern = rules.category_rule_pattern
            onAdd_category_rule: (label_part, category_choice) => root.add_category_rule(label_part, category_choice)
            onDelete_category_rule: (rule_id) => root.delete_category_rule(rule_id)
        }
    }

    EditorShade {
        visible: root.editor_over_page
        x: -24
        width: root.width + 48
        height: root.height
        onClicked_beside: editor_changes.request(() => {
            root.category_editor_open = false
            root.category_delete_open = false
        })
    }

    Loader {
        id: editor_loader
        objectName: "editor_loader"
        active: root.category_editor_open
        x: root.panels_x
        width: 340
        height: root.panel_height
        sourceComponent: CategoryEditorPanel {
            id: editor
            height: root.panel_height
            modal: root.editor_over_page
            category_editor_id: root.category_editor_id
            category_editor_new_subcategory: root.category_editor_new_subcategory
            category_editor_is_group_head: root.category_editor_is_group_head
            category_editor_in_use: root.category_editor_in_use
            category_editor_group_label: root.category_editor_group_label
            category_editor_group_key: root.category_editor_group_key
            category_group_choices: root.category_group_choices
            categories_status_text: root.categories_status_text
            refused_field: root.category_editor_refused_field
            categories_busy: root.categories_busy
            Binding on category_editor_name { value: root.category_editor_name }
            onCategory_editor_nameChanged: root.category_editor_name = editor.category_editor_name
            Binding on category_editor_kind_index { value: root.category_editor_kind_index }
            onCategory_editor_kind_indexChanged: root.category_editor_kind_index = editor.category_editor_kind_index
            Binding on category_editor_parent_index { value: root.category_editor_parent_index }
            onCategory_editor_parent_indexChanged: root.category_editor_parent_index = editor.category_editor_parent_index
            onSave_category: (name, kind_index) => root.save_category(name, kind_index)
            onAdd_category: (name, kind_index) => root.add_category(name, kind_index)
            onCancelled: root.category_editor_open = false
        }
    }

    Loader {
        id: delete_loader
        objectName: "delete_loader"
        active: root.category_delete_open
        x: root.panels_x + (root.category_editor_open ? 356 : 0)
        width: 340
        height: root.panel_height
        sourceComponent: CategoryDeletePanel {
            height: root.panel_height
            modal: root.editor_over_page
            category_delete_id: root.category_delete_id
            category_delete_name: root.category_delete_name
            category_delete_is_subcategory: root.category_delete_is_subcategory
            categories_status_text: root.categories_status_text
            categories_busy: root.categories_busy
            onDelete_category: (category_id) => root.delete_category(category_id)
            onCancelled: root.category_delete_open = false
        }
    }

    // Over the section and its margins, as high as the side panels: the card stands in the
    // part of the section in view.
    UnsavedChangesLoader {
        changes: editor_changes
        x: -24
        width: root.width + 48
        height: root.panel_height
    }
}
