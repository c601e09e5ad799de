import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The page's failure: a card on its shadow, bordered in the danger colour, its title in that
// colour, the message in the muted colour under it, and "Réessayer" across the card.
Item {
    id: root

    property string message: ""

    signal retry()

    implicitHeight: content.height + 48
    height: implicitHeight

    CardShadow {
        anchors.fill: parent
        radius: 12
        blur: Theme.dark ? 18 : 14
        offset_y: 2
        color: Theme.shadow
    }

    Rectangle {
        id: card
        objectName: "error_card"
        anchors.fill: parent
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.error
    }

    Column {
        id: content
        x: 24
        y: 24
        width: Math.max(0, root.width - 48)
        spacing: 10

        Text {
            objectName: "error_title"
            width: parent.width
            text: qsTr("Une erreur est survenue")
            textFormat: Text.PlainText
            font.pixelSize: 18
            font.weight: 700
            color: Theme.error
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        // On one line where it holds; a longer message wraps rather than lose its end.
        Text {
            objectName: "error_message"
            width: parent.width
            text: root.message
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: Theme.text_muted
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Button {
            objectName: "retry_button"
            width: parent.width
            text: qsTr("Réessayer")
            onClicked: root.retry()
        }
    }
}
