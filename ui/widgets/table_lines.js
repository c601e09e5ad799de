.pragma library
.import "table_columns.js" as TableColumns

// A table's lines on one row or two: where the table cannot hold a line on one row with every
// column at its least, its texts and actions take the first row and its figures the second.

// A line too wide for its table on one row takes two: its texts and actions on the first, the
// records marked `second_row` (its figures) on the second, where they share the row's width.
function first_row_records(records) {
    return (records || []).filter(column => !column.second_row)
}

function second_row_records(records) {
    return (records || []).filter(column => column.second_row).map(column => Object.assign({ flex: 1 }, column))
}

// The layouts of a table's lines in `available` px: on one row (`one`) while the table holds
// there every column at its least (TableColumns.holds_at_least), else on two (`first` over `second`), each
// row then holding twelve characters of each text and its figures at their size. `fit(records,
// with_actions)` lays out records as the table does (its actions, its titles' floors). Where
// `shown` is given (the same records measured on the rows in view), `records` decide whether
// the lines take one row or two, so that scrolling never changes it, and `shown` how the
// columns share each row.
function line_layouts(records, fit, available, shown) {
    const one = fit(records, true)
    const two_rows = !TableColumns.holds_at_least(one, available) && second_row_records(records).length > 0
    const laid = shown || records
    const laid_one = shown ? fit(shown, true) : one
    if (!two_rows) {
        return { two_rows: false, one: laid_one, first: laid_one, second: null }
    }
    return { two_rows: true, one: laid_one, first: fit(first_row_records(laid), true),
             second: fit(second_row_records(laid), false) }
}

// The width of a table's lines (`lines` from line_layouts) in `visible` px: the wider of its rows.
function lines_width(lines, visible) {
    if (!lines || !lines.two_rows) {
        return TableColumns.table_width(lines ? lines.one : null, visible)
    }
    return Math.max(TableColumns.table_width(lines.first, visible), TableColumns.table_width(lines.second, visible))
}

// The columns of a table's lines in `available` px (TableColumns.fit), for its header and every
// line: `first`, the rows of lines on one row or the first of two, and `second`, the figures'
// rows under them (null on one row).
function line_fits(lines, available) {
    if (!lines) {
        return null
    }
    return { first: TableColumns.fit(lines.first, available),
             second: lines.two_rows ? TableColumns.fit(lines.second, available) : null }
}

// The layouts of a table's lines in `available` px laid out as every table lays them out
// (TableColumns.table_layout): the first row with an actions column of `actions` px (0 for
// none; the pencil alone in `compact` px short of room), the figures' row without; their
// columns as `shown` says, where it is given (line_layouts).
function table_lines(records, actions, compact, title_metrics, available, shown) {
    return line_layouts(records, (rows, with_actions) => TableColumns.table_layout(rows, with_actions ? actions : 0,
                                                                                   compact, title_metrics), available,
                        shown)
}

// The first and last lines of a list of `count` lines, each `line_height` high (one row or
// two), of which more than half a pixel shows in its `height` px from `top` (its view's top in
// its content): from where the list stands, not from the lines it made, which it makes only
// once it has moved and not at all while it is made anew. -1 while no line shows. As whole
// numbers they change only when a line comes into view or leaves it, not with each pixel of a
// scroll, so a table that shares its columns among the lines in view lays them out anew only then.
function shown_lines(top, height, count, line_height) {
    const first = Math.max(0, Math.floor((top + 0.5) / line_height))
    const last = Math.min(count - 1, Math.ceil((top + height - 0.5) / line_height) - 1)
    return count > 0 && height > 1 && line_height > 0 && first <= last ? { first: first, last: last }
                                                                       : { first: -1, last: -1 }
}

function first_in_view(top, height, count, line_height) {
    return shown_lines(top, height, count, line_height).first
}

function last_in_view(top, height, count, line_height) {
    return shown_lines(top, height, count, line_height).last
}
