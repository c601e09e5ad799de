.pragma library
.import Quillmoor 1.0 as Quillmoor

// Scrolls a flickable the least that brings an item of its content wholly into view (its
// top first when it is taller than the view) and clear of the titles a table pins over it: a
// message or a form that appears below the fold is shown where the user is looking. The move
// is the window's own (ViewPlace), so the focus is still followed in the view.
function show(flickable, item) {
    if (!flickable || !item || !item.visible) {
        return
    }
    Quillmoor.ViewPlace.show(flickable, item)
}

// Puts `view` back at its start: a tab or a page shown anew opens at its top, its heading in
// view, wherever the view stood for what it showed before.
function back_to_start(view) {
    if (view) {
        Quillmoor.ViewPlace.place(view, view.originY)
    }
}

// Arranges the positioners from `item` up to `top` at once: a slot that has just taken its
// room moves what follows it, and only then is the place of what is shown known.
function arrange_up(item, top) {
    for (let up = item ? item.parent : null; up; up = up.parent) {
        if (typeof up.forceLayout === "function") {
            up.forceLayout()
        }
        if (up === top) {
            break
        }
    }
}

// The nearest view above `item` that scrolls it up and down: the page a whole table lies on.
function page_view_of(item) {
    for (let at = item ? item.parent : null; at; at = at.parent) {
        if (at.contentY !== undefined && at.contentHeight !== undefined && at.contentHeight > at.height) {
            return at
        }
    }
    return null
}

// How far down from a table's top its titles stand while the page scrolls the whole table
// past the page's top: nothing while that top is in view, else down to the top of the page's
// view, no further than over the table's last line, so that the lines that show keep their
// titles over them. Read in a binding, it follows the page's scrolling (and, through the
// content's height, its layout).
function held_titles_y(table, titles_height) {
    const flickable = page_view_of(table)
    if (!flickable) {
        return 0
    }
    const top = table.mapToItem(flickable.contentItem, 0, 0).y
    return Math.max(0, Math.min(flickable.contentY - top, table.height - titles_height))
}
