.pragma library
.import Quillmoor 1.0 as Quillmoor

// Brings the line of `row` wholly into view of `list`, clear of the titles it holds over its
// lines: a row just added, or moved by its save, is where the user looks. `contain` is
// ListView.Contain, which a library script cannot name. The list first makes the line where
// it places it; the window (ViewPlace) then shows it, as its own move.
function bring_into_view(list, row, contain) {
    if (!list || row < 0 || row >= list.count) return
    list.positionViewAtIndex(row, contain)
    Quillmoor.ViewPlace.place(list, list.contentY)
    const line = list.itemAtIndex(row)
    if (line) Quillmoor.ViewPlace.show(list, line)
}
