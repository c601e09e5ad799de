import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// A caption above a one-line text field, the shape of every text and amount row of the
// loan forms. The row holds no value: `text` is the owner's, `edited` hands back what the
// user typed (a change from outside shows in the field and raises nothing).
Column {
    id: row

    property string label: ""
    property string text: ""
    property string placeholder: ""
    property bool read_only: false
    property bool field_enabled: true

    signal edited(string text)

    spacing: 4

    Text {
        objectName: "label"
        width: row.width
        text: row.label
        textFormat: Text.PlainText
        // A caption longer than the form goes on a second line rather than being cut.
        wrapMode: Text.Wrap
        font.pixelSize: 12
        font.weight: 600
        color: Theme.text_muted
    }
    FormTextField {
        objectName: "field"
        width: Math.max(row.width, 160)
        height: 38
        text: row.text
        placeholderText: row.placeholder
        readOnly: row.read_only
        enabled: row.field_enabled
        onTextEdited: row.edited(text)
        Accessible.name: row.label
    }
}
