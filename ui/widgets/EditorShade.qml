import QtQuick
import Quillmoor

// Laid over a page when its editor cannot stand beside the table and leave it its dates,
// amounts and actions (display scale 1.5 in the least window): the editor then lies over
// the page, and the page dims under this shade as it does under a delete card. The shade
// takes every press and wheel, so nothing under it changes while the editor is open.
Rectangle {
    objectName: "editor_shade"
    color: Qt.rgba(Theme.backdrop.r, Theme.backdrop.g, Theme.backdrop.b, (Theme.dark ? 170 : 136) / 255)

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }
}
