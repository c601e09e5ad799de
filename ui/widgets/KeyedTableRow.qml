import QtQuick
import Quillmoor

// A row of a table that the keyboard walks, the delegate's root in the table's ListView: the
// list's current row is the table's one stop in the Tab order, Up and Down move the keyboard
// to the row above or below, Page Up and Page Down by the rows the list shows, Home and End to
// the first and the last, each row brought into the list's view as it takes the keyboard
// (also when Tab comes back to it scrolled away). A screen reader hears it as a row named by
// `heard` (its cells, and where bare figures would say nothing, their column titles); its
// cells are `Accessible.Cell`s under the table's `ColumnHeader`s. The import preview, the
// amortization schedule: every table whose rows are read one by one.
Item {
    id: root

    required property int index
    // What a screen reader says of the row as it takes the keyboard.
    property string heard: ""
    // The list's current row, the table's Tab stop (ListView.isCurrentItem).
    property bool current: false
    // How far the ring stands out of the row at its left and right (into room its list keeps
    // beside it), clear of the first and last texts.
    property real ring_outset: 0

    activeFocusOnTab: root.current
    Accessible.role: Accessible.Row
    Accessible.name: root.heard
    Accessible.focusable: true

    // The row `step` rows further (negative: above), to the first or last row at most, takes
    // the keyboard, brought into view in the list.
    function move(step) {
        const list = root.ListView.view
        if (!list || list.count === 0) return
        const next = Math.max(0, Math.min(list.count - 1, root.index + step))
        ViewPlace.place_at_index(list, next, ListView.Contain)
        // The keyboard first, then the Tab stop: the toolkit keeps a row holding the keyboard
        // a Tab stop whatever it is told.
        const row = list.itemAtIndex(next)
        if (row) row.forceActiveFocus(Qt.TabFocusReason)
        list.currentIndex = next
    }
    // The rows a page moves by: those the list shows whole, one at least.
    function page_rows() {
        const list = root.ListView.view
        return list && root.height > 0 ? Math.max(1, Math.floor(list.height / root.height)) : 1
    }

    Keys.onPressed: (event) => {
        if (event.modifiers !== Qt.NoModifier && event.modifiers !== Qt.KeypadModifier) return
        const page = root.page_rows()
        const steps = { [Qt.Key_Up]: -1, [Qt.Key_Down]: 1, [Qt.Key_PageUp]: -page, [Qt.Key_PageDown]: page,
                        [Qt.Key_Home]: -1e9, [Qt.Key_End]: 1e9 }
        if (steps[event.key] === undefined) return
        root.move(steps[event.key])
        event.accepted = true
    }
    // Reached by Tab while scrolled away, the row comes into the list's view.
    onActiveFocusChanged: if (root.activeFocus && root.ListView.view) ViewPlace.place_at_index(root.ListView.view, root.index, ListView.Contain)

    // The keyboard's ring: the row's frame in the accent colour, over its cells.
    Rectangle {
        id: ring
        anchors.fill: parent
        anchors.leftMargin: -root.ring_outset
        anchors.rightMargin: -root.ring_outset
        z: 1
        color: "transparent"
        border.width: 2
        border.color: Theme.accent
        radius: 4
        visible: root.activeFocus
    }
    Item {
        objectName: "focus_ring"
        readonly property Item item: ring
        visible: root.activeFocus
    }
}
