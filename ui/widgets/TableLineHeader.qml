import QtQuick
import Quillmoor
import "table_columns.js" as TableColumns

// The titles over a table's lines (TableLine): one band over lines on one row, or two, the
// figures' titles under the first row's, over lines on two rows.
Column {
    id: root

    // The table's `lines` (TableLines.line_layouts).
    property var lines: null
    property string header_name: ""
    // The figures' band's name (by default the first band's with "_figures").
    property string figures_header_name: root.header_name === "" ? "" : root.header_name + "_figures"
    property real trailing_inset: 0
    // The columns of the table's lines in the width the titles have (TableLines.line_fits),
    // computed once by the table for its titles and all its lines; titles alone compute their own.
    property var fits: null

    readonly property bool two_rows: !!root.lines && root.lines.two_rows

    TableHeader {
        id: first
        objectName: root.header_name
        width: root.width
        height: TableColumns.title_height
        columns: root.lines ? root.lines.first : TableColumns.default_layout()
        fit: root.fits ? root.fits.first : TableColumns.fit(first.columns, first.available_width)
        trailing_inset: root.trailing_inset
    }
    TableHeader {
        id: second
        objectName: root.figures_header_name
        visible: root.two_rows
        width: root.width
        height: root.two_rows ? TableColumns.title_height : 0
        columns: root.two_rows ? root.lines.second : TableColumns.default_layout()
        fit: root.fits && root.fits.second ? root.fits.second : TableColumns.fit(second.columns, second.available_width)
        trailing_inset: root.trailing_inset
    }
}
