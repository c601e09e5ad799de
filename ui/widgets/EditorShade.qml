import QtQuick
import Quillmoor

// Laid over a page when its editor cannot stand beside the table and leave it its dates,
// amounts and actions (display scale 1.5 in the least window): the editor then lies over
// the page, and the page dims under this shade as it does under a delete card. The shade
// takes every press and wheel, so nothing under it changes while the editor is open; a
// click on it is a click beside the editor, which its page answers as a click on the list.
Rectangle {
    id: root
    objectName: "editor_shade"
    color: Theme.scrim

    signal clicked_beside()

    // While it shows, what it lies over is out of a screen reader's reach as it is out of the
    // pointer's (`ModalSurfaces`).
    Component.onCompleted: ModalSurfaces.set_editor_shade(root, true)
    Component.onDestruction: ModalSurfaces.set_editor_shade(root, false)

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onClicked: (mouse) => {
            if (mouse.button === Qt.LeftButton) root.clicked_beside()
        }
        onWheel: (wheel) => wheel.accepted = true
    }
}
