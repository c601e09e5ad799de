import QtQuick
import Quillmoor

// An editor's refusal, placed just above the editor's footer and outside its scrolling
// body: the message lands where the user pressed the button, however far the form has
// been scrolled. It takes no room while there is no message; the body gives up its height.
// It concerns no one field, so a screen reader reads it out as it shows.
Item {
    id: root

    property alias text: message.text
    property alias color: message.color
    property real padding: 20

    visible: message.text !== ""
    implicitHeight: root.visible ? message.implicitHeight + 16 : 0

    Text {
        id: message
        objectName: "message"
        x: root.padding
        y: 8
        width: Math.max(root.width - 2 * root.padding, 0)
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: Theme.error
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: message.text
    }
}
