import QtQuick
import Quillmoor
import "table_columns.js" as TableColumns
import "row_names.js" as RowNames

// One line of a table: one row, or, where the table cannot hold the line on one
// (TableLines.line_layouts), two, its texts and actions over its figures. The first row is
// `first_row`, where the table sets the line's row settings (`first_row.show_edit: true`, every
// TableRow property); the second row draws its figures with the first row's settings. Its
// separator gives way to the second row's; the pointer over either row lights both, and a click
// on either opens the line (`edit`).
Column {
    id: root

    // The table's `lines` (TableLines.line_layouts).
    property var lines: null
    // Their columns at the line's width (TableLines.line_fits), computed once by the table for
    // its header and all its lines; a line alone computes its own.
    property var fits: null
    property var source: null
    property string row_name: ""
    // The second row's name (by default the first row's with "_figures").
    property string figures_name: root.row_name + "_figures"

    readonly property bool two_rows: !!root.lines && root.lines.two_rows
    // Every line of the table goes from one row to two or back at once, those above this one
    // too: the line the user acted on keeps its place in the views around it.
    onTwo_rowsChanged: LinePlace.relaying(root)
    // The line's texts in the order of its table's columns on one row, whichever rows it takes.
    readonly property var line_cells: TableColumns.cell_texts(root.lines ? root.lines.one : null, root.source)
    // What the line says of itself, read from its columns on one row, whichever rows it takes:
    // both rows are heard by it, and so are the first row's buttons after their actions.
    readonly property string accessible_summary: RowNames.summary(root.lines ? root.lines.one : null, root.line_cells,
                                                                  first.amount_sign === AmountSigns.negative)
    readonly property string heard_whole: RowNames.whole(root.lines ? root.lines.one : null, root.line_cells,
                                                         first.amount_sign === AmountSigns.negative)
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
        fit: root.fits ? root.fits.first : TableColumns.fit(first.columns, first.width)
        color: root.hovered ? Theme.hover : Theme.surface
        source: root.source
        accessible_summary: root.accessible_summary
        heard_whole: root.heard_whole
        separated: !root.two_rows
        // A keyed line is ringed whole, its ring drawn over its second row.
        keyed_height: root.two_rows ? root.height : first.row_height
        z: first.keyed ? 1 : 0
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
            fit: root.fits && root.fits.second ? root.fits.second : TableColumns.fit(second.columns, second.width)
            color: root.hovered ? Theme.hover : Theme.surface
            source: root.source
            accessible_summary: root.accessible_summary
            heard_whole: root.heard_whole
            // What the first row's settings say of its cells' texts, badges and bars; its
            // actions stay on the first row.
            amount_sign: first.amount_sign
            danger: first.danger
            compact: first.compact
            progress_percent: first.progress_percent
            progress_warning: first.progress_warning
            progress_over: first.progress_over
            status_tone: first.status_tone
            status_badge_max_width: first.status_badge_max_width
            status_badge_interactive: first.status_badge_interactive
            status_badge_danger: first.status_badge_danger
            status_badge_success: first.status_badge_success
            status_badge_tooltip: first.status_badge_tooltip
            key_target: first.key_target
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
