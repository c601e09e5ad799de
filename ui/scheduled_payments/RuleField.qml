import QtQuick
import QtQuick.Layouts
import Quillmoor

// A labelled row of the rule editor: the label over the one control declared inside it,
// both as wide as the editor's form column.
ColumnLayout {
    id: root

    property string label: ""
    // The caption its field is announced by (field_caption.js).
    readonly property string field_caption: root.label

    spacing: 4

    Text {
        objectName: "field_label"
        Layout.preferredWidth: 310
        text: root.label
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.weight: 600
        color: Theme.text_muted
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
