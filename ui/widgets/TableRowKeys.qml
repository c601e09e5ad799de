import QtQuick
import Quillmoor

// The keys of a table row that opens on a click and has no button for it: the row as a
// screen reader hears it (named by every text it shows under its column's title, its press
// opening it) and the item over it that takes the keyboard, ringed while it holds it. Return,
// Space and the press raise `opened`. Only the list's current line is a Tab stop (`tab_stop`):
// Tab enters the list on it and leaves it for the control after the list, the arrows walk the
// lines; every line stays focusable to a screen reader.
Item {
    id: root

    // What the row says of itself (RowNames.whole).
    property string row_summary: ""
    // Whether Tab reaches the row: its list's current line.
    property bool tab_stop: true
    // What takes the keyboard for the row.
    readonly property Item key_target: keys

    signal opened()

    Accessible.role: Accessible.Row
    Accessible.ignored: true
    Accessible.name: root.row_summary
    Accessible.onPressAction: root.opened()

    KeyActivator {
        id: keys
        objectName: "keys"
        // The line the keyboard leaves by an arrow stays a stop until the keyboard is gone from
        // it: an item holding the keyboard cannot stop taking Tab.
        activeFocusOnTab: root.tab_stop || keys.activeFocus
        Accessible.focusable: true
        onActivated: root.opened()
    }

    Loader {
        objectName: "focus_ring"
        active: keys.ringed
        visible: keys.ringed
        x: 1
        y: 1
        width: Math.max(0, root.width - 2)
        height: Math.max(0, root.height - 2)
        // qmllint disable unqualified
        sourceComponent: Rectangle {
            color: "transparent"
            radius: 4
            border.width: 2
            border.color: Theme.accent
        }
        // qmllint enable unqualified
    }
}
