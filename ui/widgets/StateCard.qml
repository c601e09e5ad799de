import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The card that stands in the list's place: a centred line while the list loads, or a
// title and a message when there is nothing to list.
Item {
    id: root

    property string centred_text: ""
    property string title: ""
    property string message: ""

    implicitHeight: root.centred_text !== "" ? centred.implicitHeight : 116

    CardShadow {
        anchors.fill: card
        radius: 12
        blur: Theme.dark ? 18 : 14
        offset_y: 2
        color: Qt.rgba(Theme.card_shadow.r, Theme.card_shadow.g, Theme.card_shadow.b, (Theme.dark ? 102 : 20) / 255)
    }

    Rectangle {
        id: card
        objectName: "card"
        anchors.fill: parent
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.separator
    }

    Text {
        id: centred
        objectName: "centred_text"
        visible: root.centred_text !== ""
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        text: root.centred_text
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Column {
        visible: root.centred_text === ""
        x: 20
        y: 20
        width: Math.max(0, root.width - 40)
        spacing: 8

        Text {
            objectName: "title"
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            font.pixelSize: 17
            font.weight: 700
            color: Theme.text
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "message"
            width: parent.width
            text: root.message
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: Theme.text_muted
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
