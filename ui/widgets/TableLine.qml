import QtQuick
import Quillmoor
import "table_columns.js" as TableColumns

// One line of a table: one row, or, where the table cannot hold the line on one
// (TableColumns.line_layouts), two, its texts and actions over its figures. The first row is
// `first_row` (its separator gives way to the second row's); the pointer over either row lights
// both, and a click on either opens the line (`edit`).
Column {
    id: root

    // The table's `lines` (TableColumns.line_layouts).
    property var lines: null
    property var source: null
    property string row_name: ""
    // The second row's name (by default the first row's with "_figures").
    property string figures_name: root.row_name + "_figures"
    property int amount_sign: 0
    property bool danger: false
    property bool show_edit: false
    property bool show_delete: false
    property bool show_history: false
    // A post action at the first row's end, and a status badge that may answer a click.
    property bool show_post: false
    property bool status_badge_success: false
    property bool status_badge_interactive: false
    property string history_label: qsTranslate("TableRow", "Historique de valorisation")
    // The edit button's room for its label (TableRow.edit_label_room).
    property real edit_label_room: first.natural_edit_label_room
    property real status_badge_max_width: 104
    property int progress_percent: -1
    property bool progress_warning: false
    property bool progress_over: false
    property int status_tone: -1

    readonly property bool two_rows: !!root.lines && root.lines.two_rows
    // The line's texts in the order of its table's columns on one row, whichever rows it takes.
    readonly property var line_cells: TableColumns.cell_texts(root.lines ? root.lines.one : null, root.source)
    readonly property alias first_row: first
    readonly property bool hovered: first.hovered || (root.two_rows && root.second_hovered)
    property bool second_hovered: false

    signal edit()
    signal remove()
    signal history()
    signal post()
    signal status_clicked()

    TableRow {
        id: first
        objectName: root.row_name
        width: root.width
        columns: root.lines ? root.lines.first : TableColumns.default_layout()
        color: root.hovered ? Theme.hover : Theme.surface
        source: root.source
        amount_sign: root.amount_sign
        danger: root.danger
        separated: !root.two_rows
        show_edit: root.show_edit
        show_delete: root.show_delete
        show_history: root.show_history
        show_post: root.show_post
        status_badge_success: root.status_badge_success
        status_badge_interactive: root.status_badge_interactive
        history_label: root.history_label
        edit_label_room: root.edit_label_room
        status_badge_max_width: root.status_badge_max_width
        progress_percent: root.progress_percent
        progress_warning: root.progress_warning
        progress_over: root.progress_over
        status_tone: root.status_tone
        onEdit: root.edit()
        onRemove: root.remove()
        onHistory: root.history()
        onPost: root.post()
        onStatus_clicked: root.status_clicked()
    }
    Loader {
        active: root.two_rows
        visible: root.two_rows
        // The loaded row reads the line by id, which qmllint cannot see.
        // qmllint disable unqualified
        sourceComponent: TableRow {
            id: second
            objectName: root.figures_name
            width: root.width
            columns: root.lines.second
            color: root.hovered ? Theme.hover : Theme.surface
            source: root.source
            amount_sign: root.amount_sign
            danger: root.danger
            status_badge_max_width: root.status_badge_max_width
            status_tone: root.status_tone
            status_badge_success: root.status_badge_success
            status_badge_interactive: root.status_badge_interactive
            onEdit: root.edit()
            onStatus_clicked: root.status_clicked()

            Binding {
                target: root
                property: "second_hovered"
                value: second.hovered
            }
        }
        // qmllint enable unqualified
    }
}
