import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// An opaque panel over the whole window that takes every pointer and key event away from
// what lies beneath. With a message it shows it in the danger colour with a Close button
// (Escape does the same); otherwise it shows the progress text and swallows every key.
Item {
    id: root

    property bool has_message: false
    property string message: ""

    signal dismiss()

    function take_keyboard_as_pressed() { KeyActivators.take_keyboard_as_pressed(scope) }

    Rectangle {
        objectName: "overlay_background"
        anchors.fill: parent
        color: Theme.surface
    }

    MouseArea {
        anchors.fill: parent
        enabled: true
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    Column {
        id: column
        x: 40
        width: Math.max(0, root.width - 80)
        y: Math.max(40, (root.height - column.height) / 2)
        spacing: 16

        Text {
            objectName: "overlay_message"
            width: column.width
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 14
            color: root.has_message ? Theme.danger : Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: root.message
        }

        Loader {
            objectName: "BlockingOverlayCloseButton"
            active: root.has_message
            width: column.width
            // Loaded children read the enclosing component's ids (the bound-component pragma
            // breaks Loader on Qt 6.4), which qmllint cannot see.
            // qmllint disable unqualified
            sourceComponent: Button {
                width: column.width
                text: qsTr("Fermer")
                onClicked: root.dismiss()
            }
            // qmllint enable unqualified
        }
    }

    // The overlay is the surface of the work it covers the window for: as it goes, the keyboard
    // goes back to what started that work (the restore's button, through the question that
    // asked), never to the side bar.
    FormKeys {
        takes_keyboard_itself: true
        onEscape_pressed: if (root.has_message) root.dismiss()
    }

    FocusScope {
        id: scope
        objectName: "overlay_focus_scope"
        anchors.fill: parent
        focus: true
        activeFocusOnTab: true
        Keys.onPressed: (event) => {
            if (root.has_message && event.text === "\u001b") {
                root.dismiss()
                event.accepted = true
            } else {
                event.accepted = !root.has_message
            }
        }
    }
}
