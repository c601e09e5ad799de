import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The amber pill of the heading row: its text centred, 20 px wider than the text.
Item {
    id: root

    property string text: ""

    implicitWidth: pill.width
    width: pill.width
    height: 36

    Rectangle {
        id: pill
        objectName: "pill"
        x: 0
        y: 6
        width: label.implicitWidth + 20
        height: 24
        radius: 12
        color: Theme.warning_soft

        Text {
            id: label
            objectName: "text"
            x: (pill.width - width) / 2
            y: (24 - height) / 2
            text: root.text
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: 600
            color: Theme.warning
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
