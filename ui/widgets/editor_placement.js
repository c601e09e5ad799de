.pragma library
.import "table_columns.js" as TableColumns

// Where a page's editor stands: beside the page's content, along its right edge, or lying
// over the whole page under an EditorShade. Beside the editor the content keeps the page less
// its margins, the editor and the gap between them; the editor lies over the page where some
// table of it could not keep there its figures, states and actions whole with twelve
// characters of each text (TableColumns.holds_at_least), as at display scale 1.5 in the least
// window. Every page decides it here and names the answer `editor_over_page`.

// The content stands 24 px in from each side of the page.
var page_margin = 48
// Between the content and the editor beside it.
var editor_gap = 16
// The vertical scroll bar beside the rows of a scrolled table.
var scroll_reserve = 18
// A card's border, 1 px on each side.
var frame = 2
// The editors' widths along the page's right edge: the transaction editor's and the
// net-worth editor's, the accounts page's panel (its account editor and its reconciliation),
// the scheduled-payments rule editor's, and the budget line editor's, narrower (down to its
// least) beside a table short of room.
var transaction_editor_width = 390
var account_panel_width = 390
var net_worth_editor_width = 390
var rule_editor_width = 360
var budget_editor_width = 360
var budget_editor_least_width = 280

// The room a page `page_width` px wide leaves its content beside an editor `editor_width` px
// wide.
function room_beside(page_width, editor_width) {
    return page_width - page_margin - editor_width - editor_gap
}

// The width the editor takes from the content: its own and the gap, while it is open beside
// it; none while it is closed or lies over the page.
function taken_beside(open, over_page, editor_width) {
    return open && !over_page ? editor_width + editor_gap : 0
}

// Whether an open editor `editor_width` px wide lies over a page `page_width` px wide: where
// one of `contents` would not hold in the room beside it. Each content is a table, given by
// its `layout` and what it gives up of its room (`inset`: its frame, the scroll bar beside its
// rows), or any other content given by the `least` width it needs; either takes the whole
// room beside the editor unless it names its own `room` (a card sharing a row with another).
function over_page(open, page_width, editor_width, contents) {
    if (!open) {
        return false
    }
    const room = room_beside(page_width, editor_width)
    return !contents.every(content => {
        const available = (content.room !== undefined ? content.room : room) - (content.inset || 0)
        return content.layout !== undefined ? TableColumns.holds_at_least(content.layout, available)
                                            : content.least <= available
    })
}
