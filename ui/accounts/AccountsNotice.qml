import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// An amber band with a wrapped message: as high as its text and 16 px.
Rectangle {
    id: root

    property string text: ""

    height: label.implicitHeight + 16
    radius: 8
    color: Theme.warning_soft
    border.width: 1
    border.color: Theme.warning

    Text {
        id: label
        objectName: "notice_text"
        x: 12
        y: 8
        width: Math.max(0, root.width - 24)
        text: root.text
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: Theme.warning
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
