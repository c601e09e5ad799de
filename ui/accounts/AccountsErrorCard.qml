import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The page's failure: a title, the message in the error colour, wrapped, and "Réessayer".
Rectangle {
    id: root

    property string message: ""

    signal retry()

    implicitHeight: content.height + 40
    height: implicitHeight
    radius: 12
    color: Theme.surface
    border.width: 1
    border.color: Theme.separator

    Column {
        id: content
        x: 20
        y: 20
        width: Math.max(0, root.width - 40)
        spacing: 8

        Text {
            width: parent.width
            text: qsTr("Une erreur est survenue")
            textFormat: Text.PlainText
            font.pixelSize: 15
            font.weight: 600
            color: Theme.text
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "error_message"
            width: parent.width
            text: root.message
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: Theme.error
            wrapMode: Text.Wrap
        }
        Button {
            objectName: "retry_button"
            text: qsTr("Réessayer")
            onClicked: root.retry()
        }
    }
}
