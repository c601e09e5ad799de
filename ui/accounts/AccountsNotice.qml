import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// An amber band with a wrapped message, without a frame: as high as its text and 16 px.
Rectangle {
    id: root

    property string text: ""

    height: label.implicitHeight + 16
    radius: 6
    color: Theme.warning_soft
    border.width: 0

    Text {
        id: label
        objectName: "notice_text"
        x: 12
        y: (root.height - label.height) / 2
        width: Math.max(0, root.width - 24)
        text: root.text
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.warning
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
