import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The keyboard side of a clickable control: a zero-wide focus target, so that only keyboard
// navigation gives it the focus (a click never does), which raises `activated` on Space or
// Return and passes every other key on to the enclosing items.
Item {
    id: root

    signal activated()

    width: 0
    activeFocusOnTab: true
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            root.activated()
        } else {
            event.accepted = false
        }
    }
}
