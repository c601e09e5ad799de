import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The heading that opens a card or a table: the title at its natural width, then a thin
// rule to the right end of the row, on the row's vertical middle.
Item {
    id: root

    property string title: ""

    implicitWidth: label.implicitWidth + 14
    implicitHeight: 28
    height: 28

    Text {
        id: label
        objectName: "title"
        width: label.implicitWidth
        height: 28
        text: root.title
        textFormat: Text.PlainText
        font.pixelSize: 17
        font.weight: 600
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: root.title
    }

    Item {
        objectName: "rule_box"
        x: label.width + 14
        width: Math.max(0, root.width - label.width - 14)
        height: 28

        Rectangle {
            objectName: "rule"
            y: 13.5
            width: parent.width
            height: 1
            color: Theme.border
        }
    }
}
