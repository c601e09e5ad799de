import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "import_columns.js" as ImportColumns

// One analysed line of the file: line number, date, label, category, amount and state.
// Labels and categories come from the file and are shown as plain text, cut at the end;
// the state is the program's own reason and is shown whole, on as many lines as it needs.
Item {
    id: root

    required property int index
    required property string row_text
    required property string date_text
    required property string label
    required property string category_text
    required property string amount_text
    required property string status_text
    required property int status

    readonly property var widths: ImportColumns.preview_widths(root.width)

    height: Math.max(36, status_cell.implicitHeight + 12)

    Text {
        objectName: "row_cell"
        x: root.widths[0].x
        width: root.widths[0].width
        height: root.height
        verticalAlignment: Text.AlignVCenter
        text: root.row_text
        textFormat: Text.PlainText
        color: Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "date_cell"
        x: root.widths[1].x
        width: root.widths[1].width
        height: root.height
        verticalAlignment: Text.AlignVCenter
        text: root.date_text
        textFormat: Text.PlainText
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "label_cell"
        x: root.widths[2].x
        width: root.widths[2].width
        height: root.height
        verticalAlignment: Text.AlignVCenter
        text: root.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "category_cell"
        x: root.widths[3].x
        width: root.widths[3].width
        height: root.height
        verticalAlignment: Text.AlignVCenter
        text: root.category_text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "amount_cell"
        x: root.widths[4].x
        width: root.widths[4].width
        height: root.height
        verticalAlignment: Text.AlignVCenter
        text: root.amount_text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        // An amount is never cut: it shrinks to its cell.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        id: status_cell
        objectName: "status_cell"
        x: root.widths[5].x
        width: root.widths[5].width
        height: root.height
        verticalAlignment: Text.AlignVCenter
        text: root.status_text
        textFormat: Text.PlainText
        // A row's reason is read whole: the row grows to its lines.
        wrapMode: Text.Wrap
        color: root.status === 0 ? Theme.success : (root.status === 1 ? Theme.text_muted : Theme.error)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
