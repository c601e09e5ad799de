import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "table_columns.js" as TableColumns
import "table_measure.js" as TableMeasure

// The column-title band over a table: six titles placed by the same column rule as the
// cells of the table's rows, and "Actions" over the actions column when there is one.
Rectangle {
    id: root

    property var columns: TableColumns.default_layout()
    // The six titles, those of the layout's column records unless given.
    property var titles: TableColumns.titles_of_layout(root.columns)
    // Room at the right end that the columns leave free, so that the header lines up with
    // rows narrower than itself (beside a vertical scroll bar).
    property real trailing_inset: 0

    readonly property real available_width: root.width - root.trailing_inset
    // The table's columns in the width they have (TableColumns.fit), computed once by the table
    // for the header and its rows, or by a header alone.
    property var fit: TableColumns.fit(root.columns, root.available_width)
    readonly property real actions_width: root.fit.actions_width
    readonly property var column_widths: root.fit.widths

    height: TableColumns.title_height
    color: Theme.surface_muted

    Repeater {
        objectName: "title_cells"
        model: root.titles

        // The delegate reads the header by id, which qmllint cannot see.
        // qmllint disable unqualified
        Text {
            id: cell
            required property int index
            required property string modelData
            readonly property real column_x: root.fit.starts[cell.index]
            readonly property real column_width: root.column_widths[cell.index]
            // The title of a column that gives way comes down no narrower than its room at the
            // least readable size; only a column narrower still would elide it, whole in a tooltip.
            readonly property bool gives_way: TableColumns.gives_way(root.columns, cell.index)
            objectName: "title_" + cell.index
            x: cell.column_x + Math.min(cell.column_width / 2, 6)
            width: Math.max(0, cell.column_width - 12)
            height: TableColumns.title_height
            text: cell.modelData
            textFormat: Text.PlainText
            font.pixelSize: TableMeasure.title_pixel_size
            font.weight: TableMeasure.title_weight
            color: Theme.text_muted
            horizontalAlignment: TableColumns.alignment(root.columns, cell.index)
            verticalAlignment: Text.AlignVCenter
            // A title longer than its column in some language goes on two lines ("Voraussichtliches
            // Ende"), and a word still longer shrinks, never below the least readable size, rather
            // than lose letters. (Fitting the width alone would keep it on one line, shrunk to a
            // few pixels.)
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: cell.gives_way ? Text.ElideRight : Text.ElideNone
            fontSizeMode: Text.Fit
            minimumPixelSize: TableMeasure.least_title_pixel_size
            Accessible.role: Accessible.StaticText
            Accessible.name: cell.modelData

            Loader {
                objectName: "cut_tooltip"
                active: cell.gives_way && cell.truncated
                width: cell.width
                height: TableColumns.title_height
                sourceComponent: Tooltip {
                    text: cell.modelData
                }
            }
        }
        // qmllint enable unqualified
    }

    Text {
        objectName: "actions_title"
        x: root.width - root.trailing_inset - TableColumns.table_margin - root.actions_width
        width: root.actions_width
        height: TableColumns.title_height
        text: root.actions_width > 0 ? qsTr("Actions") : ""
        font.pixelSize: TableMeasure.title_pixel_size
        // A translation longer than the column shrinks rather than lose letters.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: TableMeasure.least_title_pixel_size
        color: Theme.text_muted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
