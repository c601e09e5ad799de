import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "row_arrival.js" as RowArrival
import "scroll_into_view.js" as ScrollIntoView
import "table_columns.js" as TableColumns
import "table_lines.js" as TableLines
import "table_measure.js" as TableMeasure

// A table that scrolls its own lines: its titles held at the list's top while the lines scroll
// under them, and over the lines that show while the page scrolls the whole list past its top;
// the list as tall as its titles and the whole lines its room holds (no line shows cut in half
// at its foot); sideways only when the columns that never give way need more than it has. A
// page gives it the table's records, its rows (`model`), its actions column and the delegate, a
// TableLine reading `lines`, `line_fits` and `contentWidth` from the list; the page reads the
// layout the list draws (`columns`) where it needs it (EditorPlacement.over_page). A table its page
// scrolls with the rest of it sets `builds_every_row` and gives its rows as `every_row_model`:
// the list then builds every line at once under the same titles, is as tall as all of them and
// the `totals` under them, and scrolls only sideways.
ListView {
    id: root

    // The table's column records, laid out by TableColumns.table_layout. A record that names its
    // cells' metrics is measured here (TableMeasure.measured) on the texts of `measured_rows`,
    // its title at the titles' size.
    property var records: []
    // What takes the keyboard where none of the list's rows is left (its "New").
    property Item key_fallback: null
    // The rows whose texts the records are measured on: every row of a table its page scrolls,
    // else the rows the page gives (the list's own `model` is not read here: a model destroyed
    // before the list would be read through it).
    property var measured_rows: root.builds_every_row ? root.every_row_model : null
    // The actions column's room (0 for none), and its room with the edit button's pencil alone
    // (0 where the actions never narrow).
    property real actions_width: 0
    property real compact_actions_width: 0
    // The titles' font metrics: those of the titles the list draws.
    property var header_metrics: title_metrics
    property string header_name: ""
    // The height the table may take: its titles and as many whole lines as it holds, at least one.
    property real room: 0
    // Room left at the titles' right end over the lines' scroll bar; the titles then lay out
    // their columns in the width they have.
    property real trailing_inset: 0
    // Every line built at once from `every_row_model` (the delegate's rows), the list as tall as
    // its titles, its lines and its totals, for a table whose page scrolls it.
    property bool builds_every_row: false
    property var every_row_model: null
    // What stands under every line, as wide as they are (the sums of a table's figures).
    property Component totals: null

    // The records with their texts' rooms, measured again as the rows change in place (a
    // save gives a row a longer text without a new model).
    readonly property var measured_records: {
        void root.measured_rows?.revision
        return TableMeasure.measured(root.records, root.measured_rows, root.header_metrics)
    }
    // The table's layout with its actions, on one row: the one its page judges its room by.
    readonly property var columns: TableColumns.table_layout(root.measured_records, root.actions_width,
                                                             root.compact_actions_width, root.header_metrics)
    // The lines' layouts on the list's width: one row a line, or two where one cannot hold.
    readonly property var lines: TableLines.table_lines(root.measured_records, root.actions_width,
                                                        root.compact_actions_width, root.header_metrics, root.width)
    // The columns at the lines' width, computed once for the titles and every line.
    readonly property var line_fits: TableLines.line_fits(root.lines, root.contentWidth)
    // The heights of the titles and of a line, on one row or two.
    readonly property int rows_a_line: root.lines.two_rows ? 2 : 1
    readonly property real header_height: root.rows_a_line * TableColumns.title_height
    readonly property real line_height: root.rows_a_line * TableColumns.line_height

    // The titles and as many whole lines as `room` holds, at least one. Each line counts at the
    // height it takes from the first one (a refusal said under a line makes it taller), so that
    // the list grows into the room a grown line leaves under the last whole line; it never ends
    // above the whole lines the room holds at a line's height, for a line that grows must not
    // shorten the list: the lines after it move down and the list goes on drawing them to its
    // foot, the last one in part, rather than leave a blank band where the next line stands.
    readonly property real whole_lines_height: {
        // A line built or grown moves the content's height: the sum is taken again then.
        void root.contentHeight
        const lines_room = Math.max(root.room, 0) - root.header_height
        let shown = 0
        let i = 0
        for (; i < root.count; ++i) {
            const line = root.itemAtIndex(i)
            const height = line ? line.height : root.line_height
            if (i > 0 && shown + height > lines_room + 0.5) break
            shown += height
        }
        // Past its last line the list keeps the room of the whole lines that would stand there.
        if (i === root.count) shown += Math.max(0, Math.floor((lines_room - shown) / root.line_height)) * root.line_height
        const at_line_height = Math.max(1, Math.floor(lines_room / root.line_height)) * root.line_height
        return root.header_height + Math.max(shown, at_line_height, root.line_height)
    }
    height: root.builds_every_row
            ? root.header_height + (root.footerItem ? root.footerItem.height : 0)
              + (root.contentWidth > root.width ? 12 : 0)
            : Math.min(Math.max(root.room, 0), root.whole_lines_height)
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: TableLines.lines_width(root.lines, root.width)
    // A list its page scrolls leaves the up and down to the page.
    flickableDirection: root.builds_every_row ? Flickable.HorizontalFlick : Flickable.AutoFlickDirection
    QQC.ScrollBar.horizontal: QQC.ScrollBar {
        policy: root.contentWidth > root.width ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
    }
    QQC.ScrollBar.vertical: QQC.ScrollBar {
        policy: root.contentHeight > root.height ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
    }
    headerPositioning: ListView.OverlayHeader

    // Tab goes down the lines in the order of their rows, whenever the list made them.
    LineOrder {
        list: root
    }
    // A row added, or moved by its save, among rows given in place is brought into view while
    // the keyboard is in the list (a row moved by a write elsewhere, a posting that dates a rule
    // anew, leaves the list where the user left it); a table its page scrolls leaves that to
    // the page.
    readonly property QtObject rows_given: root.model && typeof root.model === "object"
                                           && root.model.row_arrived !== undefined ? root.model : null
    Connections {
        target: root.rows_given
        function onRow_arrived(row) {
            if (!root.builds_every_row && root.activeFocus) {
                RowArrival.bring_into_view(root, row, ListView.Contain)
            }
        }
    }
    TableTitleMetrics {
        id: title_metrics
    }
    // qmllint disable unqualified
    header: TableLineHeader {
        id: held_titles
        header_name: root.header_name
        transform: Translate { y: ScrollIntoView.held_titles_y(root, held_titles.height) }
        // Held over the lines that scroll under it: the focus is shown clear of it.
        readonly property bool pinned_band: true
        z: 2
        width: root.contentWidth
        lines: root.lines
        fits: root.trailing_inset > 0 ? null : root.line_fits
        trailing_inset: root.trailing_inset
    }
    footer: root.builds_every_row ? every_row : null
    Component {
        id: every_row
        Column {
            width: root.contentWidth
            Repeater {
                model: root.every_row_model
                delegate: root.delegate
            }
            Loader {
                width: root.contentWidth
                active: root.totals !== null
                sourceComponent: root.totals
            }
        }
    }
    // qmllint enable unqualified
}
