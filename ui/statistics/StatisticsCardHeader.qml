import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The heading line of a statistics card: an 18 px tinted icon, the bold title at x 26, and
// the free width after it. One line, 22 px high; the title is never wrapped nor elided.
Item {
    id: root

    property string title: ""
    property url icon
    property color icon_color: "transparent"

    implicitWidth: 26 + title_text.implicitWidth + 8
    implicitHeight: 22
    height: 22

    ColorizedImage {
        objectName: "icon"
        x: 0
        y: 0
        width: 18
        height: 18
        source: root.icon
        color: root.icon_color
        Accessible.role: Accessible.Graphic
    }
    Text {
        id: title_text
        objectName: "title"
        x: 26
        y: 0
        height: 22
        text: root.title
        textFormat: Text.PlainText
        font.pixelSize: 17
        font.weight: 700
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
