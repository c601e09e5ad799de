import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The users section's error line: the failed operation's message and, where a new attempt
// can mend the failure, a standard "Réessayer" button that loads the persons again.
Item {
    id: root

    property string text: ""
    // A refusal (an invalid name, an owner of accounts) stays whatever the retry: no button.
    property bool retry_shown: false

    signal retry()

    // Two lines of message whatever its length, so that its holder can keep its place.
    implicitHeight: Math.max(message.implicitHeight, 32)

    MessageSlot {
        id: message
        name: "message"
        width: Math.max(root.width - (retry_button.visible ? retry_button.width + 10 : 0), 0)
        height: root.height
        pixel_size: 14
        text: root.text
    }
    Button {
        id: retry_button
        objectName: "retry_button"
        visible: root.retry_shown
        x: root.width - width
        height: Math.max(root.height, 32)
        text: qsTr("Réessayer")
        onClicked: root.retry()
    }
}
