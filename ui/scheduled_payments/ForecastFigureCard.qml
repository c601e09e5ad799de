import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// One key figure of the forecast: a title, the amount (shrunk to fit, never cut) and a
// sub-line. From 200 px the card has a badge; from 230 px the amount is larger.
Rectangle {
    id: root

    property string title: ""
    property string value: ""
    property string caption: ""
    property color tone: Theme.text

    readonly property bool wide: root.width >= 230
    readonly property bool with_badge: root.width >= 200

    height: 96
    radius: 12
    color: Theme.surface
    border.width: 1
    border.color: Theme.separator

    Rectangle {
        objectName: "badge"
        visible: root.with_badge
        x: root.width - 16 - width
        y: 14
        width: 28
        height: 28
        radius: 8
        color: Qt.alpha(Theme.accent, Theme.dark ? 0.22 : 0.12)
        Text {
            anchors.centerIn: parent
            text: "¤"
            color: Theme.accent
            font.pixelSize: 15
        }
    }

    Text {
        objectName: "title"
        x: 16
        y: 14
        width: root.width - 32 - (root.with_badge ? 36 : 0)
        text: root.title
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.weight: 600
        color: Theme.text_muted
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Text {
        objectName: "value"
        x: 16
        y: 36
        width: root.width - 32
        height: 28
        text: root.value
        textFormat: Text.PlainText
        font.pixelSize: root.wide ? 22 : 20
        font.weight: 700
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        verticalAlignment: Text.AlignVCenter
        color: root.tone
    }
    Text {
        objectName: "caption"
        x: 16
        y: 68
        width: root.width - 32
        text: root.caption
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.text_muted
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
