import QtQuick
import Quillmoor

// An entry of a list or table inside a surface that the keyboard walks entry by entry (a
// table's row, a chart's value): the list's current entry is its one stop in the Tab order,
// Up and Down (and Left and Right where the entries stand side by side, `sideways`) move the
// keyboard to the entry before or after, Page Up and Page Down a page, Home and End (Ctrl too)
// to the first and the last, as on every list's rows (KeyActivators.entry_asked: a ListView's
// entries are counted and paged by their list, as its rows' buttons are). A screen reader hears the entry by `heard` as it takes the
// keyboard. The list's kind brings the entry a key asks for into view, gives it the keyboard
// and makes it its Tab stop (`wanted`, through `take`): KeyedTableRow for a ListView's rows; a
// chart's Repeater of values does it itself.
Item {
    id: root

    required property int index
    // What a screen reader says of the entry as it takes the keyboard.
    property string heard: ""
    // The list's current entry, its Tab stop.
    property bool current: false
    // For the values of a chart, which stand in no list: how many there are, and how many a
    // page moves by. A ListView's entries are counted and paged by their list.
    property int entry_count: 0
    property int page_entries: 1
    // Whether Left and Right move as Up and Down do (the values of a chart, left to right).
    property bool sideways: false
    // How far the ring stands out of the entry, at its sides and above and below it (into room
    // its list keeps beside it), clear of what it frames; and its corners.
    property real ring_outset: 0
    property real ring_outset_y: 0
    property real ring_radius: 4

    // A key asks for the entry `index` of its list: the list brings it into view and has it
    // `take` the keyboard.
    signal wanted(int index)

    // An entry taking the keyboard is a Tab stop already as it takes it: the window's keeper
    // would otherwise see the keyboard fall on no control and hand it back to the entry it left.
    property bool taking: false
    activeFocusOnTab: root.current || root.taking
    Accessible.name: root.heard
    Accessible.focusable: true

    // The entry takes the keyboard, then becomes its list's Tab stop (`make_current`): the
    // toolkit keeps an entry holding the keyboard a Tab stop whatever it is told.
    function take(make_current) {
        root.taking = true
        root.forceActiveFocus(Qt.TabFocusReason)
        make_current()
        root.taking = false
    }

    // The keys move as on every list's rows: Ctrl+Home and Ctrl+End too, which would otherwise
    // scroll the list away from the entry holding the keyboard. Held at the list's ends, the key
    // is used up all the same.
    Keys.onPressed: (event) => {
        const asked = KeyActivators.entry_asked(root, event.key, event.modifiers)
        if (asked < 0) return
        root.wanted(asked)
        event.accepted = true
    }

    // The keyboard's ring: the entry's frame in the accent colour, over what it holds.
    Rectangle {
        id: ring
        anchors.fill: parent
        anchors.leftMargin: -root.ring_outset
        anchors.rightMargin: -root.ring_outset
        anchors.topMargin: -root.ring_outset_y
        anchors.bottomMargin: -root.ring_outset_y
        z: 1
        color: "transparent"
        border.width: 2
        border.color: Theme.accent
        radius: root.ring_radius
        visible: root.activeFocus
    }
    Item {
        objectName: "focus_ring"
        readonly property Item item: ring
        visible: root.activeFocus
    }
}
