.pragma library

// Brings the line of `row` wholly into view of `list`, under the titles it holds over its
// lines (`titles_height`): a row just added, or moved by its save, is where the user looks.
// `contain` is ListView.Contain, which a library script cannot name.
function bring_into_view(list, row, titles_height, contain) {
    if (!list || row < 0 || row >= list.count) return
    list.positionViewAtIndex(row, contain)
    const line = list.itemAtIndex(row)
    if (!line) return
    const top = list.contentY + titles_height
    if (line.y < top) list.contentY = Math.max(list.originY, line.y - titles_height)
}
