import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// A tinted box around a backup's summary: the text keeps 12 from the sides and 10 from the
// top and bottom, and the box grows with its wrapped lines. The summary names files, so it
// is shown as plain text.
Rectangle {
    id: root

    property string text: ""

    implicitHeight: label.implicitHeight + 20
    height: root.implicitHeight
    radius: 6
    color: Theme.surface_muted

    Text {
        id: label
        objectName: "info_text"
        x: 12
        width: Math.max(0, root.width - 24)
        y: 10
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: root.text
    }
}
