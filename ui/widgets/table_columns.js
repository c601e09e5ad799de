.pragma library

// The column rule shared by table headers and table rows. A column layout is an object
// with four lists of six entries (centered, flex, min_widths, right_aligned) and an
// actions_width; a missing list or entry counts as 0 or false.

function default_layout() {
    return {
        centered: [false, false, false, false, false, false],
        flex: [1, 3, 1, 1, 1, 2],
        min_widths: [0, 0, 0, 0, 0, 120],
        right_aligned: [false, false, false, false, false, true],
        actions_width: 0
    }
}

function entry(list, index) {
    if (!list || index >= list.length) {
        return 0
    }
    const value = Number(list[index])
    return isFinite(value) ? value : 0
}

function flag(list, index) {
    return !!list && index < list.length && !!list[index]
}

function actions_width(layout) {
    return layout ? entry([layout.actions_width], 0) : 0
}

// The width the columns need at the least: the actions column, both 12 px margins and
// every base width.
function table_columns_metric_total(layout) {
    let sum = actions_width(layout) + 24
    for (let i = 0; i < 6; ++i) {
        sum += entry(layout ? layout.min_widths : null, i)
    }
    return sum
}

// The width of a table's content in a view `visible` px wide: the view's, or the columns'
// least when that is more (the view then scrolls sideways).
function table_width(layout, visible) {
    return Math.max(visible, table_columns_metric_total(layout))
}

// The width of column `index` in `available` px: its base width and its share of the rest.
function table_column_metric_b(layout, available, index) {
    let flex_sum = 0
    for (let i = 0; i < 6; ++i) {
        flex_sum += entry(layout ? layout.flex : null, i)
    }
    // The free width is shared out as a single-precision length.
    const free = Math.fround(Math.max(0, available - table_columns_metric_total(layout)))
    return entry(layout ? layout.min_widths : null, index)
           + entry(layout ? layout.flex : null, index) * free / Math.max(flex_sum, 1)
}

// The left edge of column `index`: the 12 px margin and the widths of the columns before it.
function table_column_metric(layout, available, index) {
    let start = 12
    for (let i = 0; i < index; ++i) {
        start += table_column_metric_b(layout, available, i)
    }
    return start
}

// Centred beats right-aligned; everything else is left-aligned.
function alignment(layout, index) {
    if (flag(layout ? layout.centered : null, index)) {
        return Qt.AlignHCenter
    }
    return flag(layout ? layout.right_aligned : null, index) ? Qt.AlignRight : Qt.AlignLeft
}

// A copy of `layout` whose column i is at least `least[i]` wide: a table widens the columns
// of its users' texts to their longest (the table scrolls sideways when they need more
// than it has), the record it was given unchanged.
function with_least_widths(layout, least) {
    const copy = Object.assign({}, layout)
    copy.min_widths = []
    for (let i = 0; i < 6; ++i) {
        copy.min_widths.push(Math.max(entry(layout ? layout.min_widths : null, i), entry(least, i)))
    }
    return copy
}

// The room a user's text takes in a cell: its one-line width at the cell's size and
// weight (`advance`, a font metrics' measure) and the cell's padding, up to 320 px, beyond
// which it wraps onto a second line (two lines of 320 hold the longest label or name).
function text_room(advance) {
    return Math.min(Math.ceil(advance) + 12, 320)
}
