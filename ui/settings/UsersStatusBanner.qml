import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The users section's error line: the failed operation's message and a standard
// "Réessayer" button that loads the persons again.
Item {
    id: root

    property string text: ""

    signal retry()

    implicitHeight: Math.max(message.implicitHeight, retry_button.height, 32)

    SettingsText {
        id: message
        objectName: "message"
        width: Math.max(root.width - retry_button.width, 0)
        text: root.text
        color: Theme.error
        wrapMode: Text.WordWrap
    }
    Button {
        id: retry_button
        objectName: "retry_button"
        x: root.width - width
        height: Math.max(root.height, 32)
        text: qsTr("Réessayer")
        onClicked: root.retry()
    }
}
