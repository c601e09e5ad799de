import QtQuick
import Quillmoor

// A row of a table that the keyboard walks (KeyedEntry), the delegate's root in the table's
// ListView: the list's current row is the table's one Tab stop, a page moves by the rows a
// view's height shows (as on every list's rows), and each row is brought into the list's view as it takes the keyboard (also when
// Tab comes back to it scrolled away). A screen reader hears it as a row named by `heard` (its
// cells, and where bare figures would say nothing, their column titles); its cells are
// `Accessible.Cell`s under the table's `ColumnHeader`s. The import preview, the amortization
// schedule: every table whose rows are read one by one.
KeyedEntry {
    id: root

    Accessible.role: Accessible.Row
    onWanted: (index) => {
        const list = root.ListView.view
        ViewPlace.place_at_index(list, index, ListView.Contain)
        const row = list.itemAtIndex(index)
        if (row) row.take(() => list.currentIndex = index)
    }
    // Reached by Tab while scrolled away, the row comes into the list's view.
    onActiveFocusChanged: if (root.activeFocus && root.ListView.view) ViewPlace.place_at_index(root.ListView.view, root.index, ListView.Contain)
}
