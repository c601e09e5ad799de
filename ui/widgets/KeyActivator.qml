import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The keyboard side of a clickable control: the item that takes the focus by keyboard
// navigation, which raises `activated` on Space or Return and passes every other key on to
// the enclosing items. A plain item takes no press, so it lies over its control; a click on
// the control gives it the keyboard (the window's click watcher does, before the control
// answers), and the ring then waits for the user's next key (`ring_waits_for_a_key`), as a
// toolkit control a click focused shows its visual focus only from the next key on.
//
// It is also the control as assistive technology sees it, since a screen reader follows the
// item that holds the keyboard: it speaks for `control` with the role, name, description and
// press action that the control (or its host) declares, and covers it so that its extents
// are the control's. The control itself is left out of the accessible tree
// (`Accessible.ignored`), so that one element stands for it, not two. Its accessible
// interface is the program's own (`KeyActivators`): the toolkit's would read a disabled
// control, or one under a disabled parent, as enabled.
Item {
    id: root

    // The control it takes the keys of and speaks for: the item it is declared in.
    property Item control: root.parent
    // How the window's key handling tells it from the control's other children.
    readonly property bool key_activator: true

    // Set while the keyboard came here by a click: the ring is drawn from the next key on.
    property bool ring_waits_for_a_key: false
    // Whether its control draws its focus ring.
    readonly property bool ringed: root.activeFocus && !root.ring_waits_for_a_key

    // Takes the keyboard as the press being answered came: ringed after a key; after a click
    // (on it, or on another control whose answer hands the keyboard on to it) the ring is drawn
    // from the next key on.
    function take_keyboard_as_pressed() {
        KeyActivators.take_keyboard_as_pressed(root)
    }
    // Takes the keyboard as Tab gives it, its ring drawn at once, however the keyboard came
    // before: a question opening on its safe answer, an arrow walking a group.
    function take_keyboard_by_tab() {
        root.ring_waits_for_a_key = false
        root.forceActiveFocus(Qt.TabFocusReason)
    }

    signal activated()
    // Any key pressed while it holds the keyboard, before it answers or passes it on.
    signal key_pressed()

    width: root.control ? root.control.width : 0
    height: root.control ? root.control.height : 0
    activeFocusOnTab: true
    onActiveFocusChanged: {
        if (!root.activeFocus || KeyActivators.handed_on_reason() === Qt.TabFocusReason)
            root.ring_waits_for_a_key = false
    }
    Keys.onPressed: (event) => {
        root.ring_waits_for_a_key = false
        root.key_pressed()
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            root.activated()
        } else {
            event.accepted = false
        }
    }

    Accessible.role: root.control ? root.control.Accessible.role : Accessible.NoRole
    Accessible.name: root.control ? root.control.Accessible.name : ""
    Accessible.description: root.control ? root.control.Accessible.description : ""
    // Which of its strip's tabs or tiles is chosen, as the control declares it.
    Accessible.selectable: root.control ? root.control.Accessible.selectable : false
    Accessible.selected: root.control ? root.control.Accessible.selected : false
    Accessible.checkable: root.control ? root.control.Accessible.checkable : false
    Accessible.checked: root.control ? root.control.Accessible.checked : false
    Accessible.onPressAction: if (root.control && root.enabled) root.control.Accessible.pressAction()
    Accessible.onToggleAction: if (root.control && root.enabled) root.control.Accessible.toggleAction()

    Component.onCompleted: KeyActivators.announce(root)
}
