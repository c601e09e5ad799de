import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The keyboard side of a clickable control: the item that takes the focus by keyboard
// navigation, which raises `activated` on Space or Return and passes every other key on to
// the enclosing items. A plain item takes no press, so it lies over its control; a click on
// the control gives it the keyboard (the window's click watcher does, before the control
// answers), and the ring then waits for the user's next key, as every `RingedStop`'s does.
//
// It is also the control as assistive technology sees it, since a screen reader follows the
// item that holds the keyboard: it speaks for `control` with the role, name, description and
// press action that the control (or its host) declares, and covers it so that its extents
// are the control's. The control itself is left out of the accessible tree
// (`Accessible.ignored`), so that one element stands for it, not two. Its accessible
// interface is the program's own (`KeyActivators`): the toolkit's would read a disabled
// control, or one under a disabled parent, as enabled.
RingedStop {
    id: root

    // The control it takes the keys of and speaks for: the item it is declared in.
    property Item control: root.parent
    // How the window's key handling tells it from the control's other children.
    readonly property bool key_activator: true

    signal activated()

    width: root.control ? root.control.width : 0
    height: root.control ? root.control.height : 0
    onKey_pressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            root.activated()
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
