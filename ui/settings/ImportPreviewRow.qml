import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "import_columns.js" as ImportColumns
import "../widgets/field_caption.js" as FieldCaption

// One analysed line of the file: line number, date, label, category, amount and state, on
// one row or, where the table is short of room, on two (the amount and the state under the
// label; ImportColumns.preview_lines). Labels and categories come from the file and are
// shown as plain text, whole, on as many lines as their column needs; the state is the
// program's own reason and is shown whole too: each row grows to its longest cell.
// A row of the table to a screen reader, named by its cells, each a cell under its column's
// title, walked by the keyboard as every such table is (KeyedTableRow).
KeyedTableRow {
    id: root

    required property string row_text
    required property string date_text
    required property string label
    required property string category_text
    required property string amount_text
    required property string status_text
    required property int status

    // The table's columns (ImportColumns.preview_lines).
    property var lines: ImportColumns.preview_lines(root.width, 0, 0)

    heard: FieldCaption.joined([root.row_text, root.date_text, root.label, root.category_text, root.amount_text,
                                root.status_text], ", ")

    readonly property var cells: root.lines.cells
    readonly property bool two_rows: root.lines.two_rows
    readonly property real first_height: Math.max(36, label_cell.implicitHeight + 12, category_cell.implicitHeight + 12,
                                                  root.two_rows ? 0 : status_cell.implicitHeight + 12)
    readonly property real second_height: root.two_rows ? Math.max(36, status_cell.implicitHeight + 12) : 0

    function y_of(index) {
        return root.cells[index].row === 1 ? root.first_height : 0
    }
    function height_of(index) {
        return root.cells[index].row === 1 ? root.second_height : root.first_height
    }

    height: root.first_height + root.second_height

    Text {
        objectName: "row_cell"
        x: root.cells[0].x
        y: root.y_of(0)
        width: root.cells[0].width
        height: root.height_of(0)
        verticalAlignment: Text.AlignVCenter
        text: root.row_text
        textFormat: Text.PlainText
        color: Theme.text_muted
        Accessible.role: Accessible.Cell
        Accessible.name: text
        // A cell the file left empty has nothing to hear: the row's name says what it holds.
        Accessible.ignored: text === ""
    }
    Text {
        objectName: "date_cell"
        x: root.cells[1].x
        y: root.y_of(1)
        width: root.cells[1].width
        height: root.height_of(1)
        verticalAlignment: Text.AlignVCenter
        text: root.date_text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.text
        Accessible.role: Accessible.Cell
        Accessible.name: text
        Accessible.ignored: text === ""
    }
    Text {
        id: label_cell
        objectName: "label_cell"
        x: root.cells[2].x
        y: root.y_of(2)
        width: root.cells[2].width
        height: root.height_of(2)
        verticalAlignment: Text.AlignVCenter
        text: root.label
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.text
        Accessible.role: Accessible.Cell
        Accessible.name: text
        Accessible.ignored: text === ""
    }
    Text {
        id: category_cell
        objectName: "category_cell"
        x: root.cells[3].x
        y: root.y_of(3)
        width: root.cells[3].width
        height: root.height_of(3)
        verticalAlignment: Text.AlignVCenter
        text: root.category_text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.text_muted
        Accessible.role: Accessible.Cell
        Accessible.name: text
        Accessible.ignored: text === ""
    }
    Text {
        objectName: "amount_cell"
        x: root.cells[4].x
        y: root.y_of(4)
        width: root.cells[4].width
        height: root.height_of(4)
        verticalAlignment: Text.AlignVCenter
        text: root.amount_text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        // An amount is never cut: it shrinks to its cell.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        color: Theme.text
        Accessible.role: Accessible.Cell
        Accessible.name: text
        Accessible.ignored: text === ""
    }
    Text {
        id: status_cell
        objectName: "status_cell"
        x: root.cells[5].x
        y: root.y_of(5)
        width: root.cells[5].width
        height: root.height_of(5)
        verticalAlignment: Text.AlignVCenter
        text: root.status_text
        textFormat: Text.PlainText
        // A row's reason is read whole: the row grows to its lines.
        wrapMode: Text.Wrap
        color: root.status === ImportRowStatuses.valid ? Theme.success
             : root.status === ImportRowStatuses.skipped ? Theme.text_muted
             : root.status === ImportRowStatuses.noted ? Theme.warning : Theme.error
        Accessible.role: Accessible.Cell
        Accessible.name: text
        Accessible.ignored: text === ""
    }
}
