import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "import_columns.js" as ImportColumns

// One earlier import: its local date, the file, the account it went into and how many
// transactions it brought.
Item {
    id: root

    required property string import_date
    required property string file_name
    required property string account_name
    required property string row_count
    // A row is told by its place: an import is never changed, only a new one comes at the top.
    required property int index
    // The widest text of the file, account and count columns over every row, so that the
    // rows' cells line up (ImportColumns.history_widths).
    property var needs: null

    readonly property var widths: ImportColumns.history_widths(root.width, root.needs)

    objectName: "history_row_" + root.index
    height: 36

    Text {
        objectName: "date_cell"
        x: root.widths[0].x
        width: root.widths[0].width
        height: 36
        text: root.import_date
        textFormat: Text.PlainText
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "file_cell"
        x: root.widths[1].x
        width: root.widths[1].width
        height: 36
        text: root.file_name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "account_cell"
        x: root.widths[2].x
        width: root.widths[2].width
        height: 36
        text: root.account_name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "count_cell"
        x: root.widths[3].x
        width: root.widths[3].width
        height: 36
        text: root.row_count
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
