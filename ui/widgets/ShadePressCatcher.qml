import QtQuick
import Quillmoor

// The shade of a modal surface (a question card, a history, a schedule, the file chooser):
// it swallows every press, wheel turn and hover that none of the surface's controls takes,
// so nothing under it changes. A press on the shade, or on a part of the surface that is not
// a control (a card's text), answers nothing and leaves the keyboard and its ring where they
// are: a stray click never moves the next Return onto another control. Only where the
// keyboard has left the surface does a press bring it back (`keyboard_wanted`).
// While it shows, its surface is the window's modal surface on top (`ModalSurfaces`, the one list
// the keys, the side bar's and the settings page's shades and a screen reader all ask): what
// stands behind it is out of a screen reader's tree until it goes, and comes back whole then.
MouseArea {
    id: root

    // The surface whose controls hold the keyboard while it is up.
    property Item surface: root.parent
    // The surface lies over the whole window (a question laid over it all, the file chooser):
    // its shade covers every part. Otherwise it covers its host's area alone, and the window's
    // other parts shade themselves while it is up.
    property bool covers_window: false

    signal keyboard_wanted()

    function holds_keyboard() {
        for (let item = root.Window.activeFocusItem; item; item = item.parent) {
            if (item === root.surface) return true
        }
        return false
    }

    objectName: "shade_press_catcher"
    anchors.fill: parent
    hoverEnabled: true
    acceptedButtons: Qt.AllButtons
    onPressed: if (!root.holds_keyboard()) root.keyboard_wanted()
    onWheel: (wheel) => wheel.accepted = true

    // The shade is shown exactly while its surface is: it lies inside it, or beside it in the
    // part that shows it.
    function tell() {
        ModalSurfaces.set_shown(root.surface, root.visible, root, root.covers_window)
    }
    onVisibleChanged: root.tell()
    onCovers_windowChanged: root.tell()
    Component.onCompleted: root.tell()
    onWidthChanged: ModalSurfaces.shade_moved()
    onHeightChanged: ModalSurfaces.shade_moved()
    Component.onDestruction: ModalSurfaces.set_shown(root.surface, false)
}
