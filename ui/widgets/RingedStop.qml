import QtQuick
import Quillmoor

// A stop of the keyboard that draws a ring of its own, and draws it as the press that gave it
// the keyboard came: ringed after a key; after a click (on it, or on another control whose
// answer hands the keyboard on to it) the ring waits for the user's next key
// (`ring_waits_for_a_key`, which KeyActivators.take_keyboard_as_pressed sets), as a toolkit
// control a click focused shows its visual focus only from the next key on. The one body of
// that rule, for every such stop: the program's buttons (`KeyActivator`) and the file
// chooser's listing keys.
Item {
    id: root

    // Set while the keyboard came here by a click: the ring is drawn from the next key on.
    property bool ring_waits_for_a_key: false
    // Whether the stop's ring is drawn.
    readonly property bool ringed: root.activeFocus && !root.ring_waits_for_a_key

    // Takes the keyboard as the press being answered came: ringed after a key; after a click
    // the ring is drawn from the next key on.
    function take_keyboard_as_pressed() {
        KeyActivators.take_keyboard_as_pressed(root)
    }
    // Takes the keyboard as Tab gives it, its ring drawn at once, however the keyboard came
    // before: a question opening on its safe answer, an arrow walking a group.
    function take_keyboard_by_tab() {
        root.ring_waits_for_a_key = false
        root.forceActiveFocus(Qt.TabFocusReason)
    }

    // Any key pressed while it holds the keyboard, its ring drawn from now on: the stop answers
    // it by accepting it, or leaves it to the items around it (it comes unaccepted). The key
    // event goes as a `var`: Qt 6.4 refuses a signal parameter of type KeyEvent.
    signal key_pressed(var event)

    activeFocusOnTab: true
    onActiveFocusChanged: {
        if (!root.activeFocus || KeyActivators.handed_on_reason() === Qt.TabFocusReason)
            root.ring_waits_for_a_key = false
    }
    Keys.onPressed: (event) => {
        root.ring_waits_for_a_key = false
        event.accepted = false
        root.key_pressed(event)
    }
}
