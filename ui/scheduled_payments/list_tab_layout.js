.pragma library

// The list tab's column and the forecast's rows, as plain arithmetic the page and its
// tests share (Qt 6.4's layouts have no stretch factors).

// The column: 8 above, 24 below, 12 between its five cells (the tables, the forecast
// heading, the forecast's controls, the key figures, the forecast table).
const top_padding = 8
const bottom_padding = 24
const spacing = 12
const heading_height = 28
const controls_height = 34
const figure_height = 96
const figure_spacing = 8
const table_card_least = 182
const narrow_card_spacing = 22

// The height of the tables block: least, most and preferred. Side by side the cards are
// 408 high in a window at least 980 high, else 190 to 320; stacked, each card takes 220
// to 320 and the two are 22 apart.
function tables_limits(wide, window_height) {
    if (!wide) {
        return { least: 2 * 220 + narrow_card_spacing, most: 2 * 320 + narrow_card_spacing,
                 preferred: 2 * 220 + narrow_card_spacing }
    }
    return window_height >= 980 ? { least: 408, most: 408, preferred: 408 }
                                 : { least: 190, most: 320, preferred: 190 }
}

// The key figures in one row of four, or two rows of two where four would be narrower
// than `least_card` each (their titles and captions then keep their size).
function figures_rows(width, least_card) {
    return (width - 3 * figure_spacing) / 4 >= least_card ? 1 : 2
}

function figures_height(rows) {
    return rows * figure_height + (rows - 1) * figure_spacing
}

// The heights of the tables block and the forecast table card in a scroll area `area`
// high, beside the forecast's `figures` and its `controls` (one row, or two): each cell its
// preferred height; what the area has beyond the column's is shared one part to the tables
// (up to their most) and two to the forecast table.
function cell_heights(area, wide, window_height, figures, controls) {
    const tables = tables_limits(wide, window_height)
    const fixed = top_padding + bottom_padding + 4 * spacing + heading_height
                + (controls !== undefined ? controls : controls_height) + figures
    const surplus = Math.max(0, area - fixed - tables.preferred - table_card_least)
    const tables_extra = Math.min(Math.round(surplus / 3), tables.most - tables.preferred)
    return { tables: tables.preferred + tables_extra, forecast_table: table_card_least + surplus - tables_extra }
}

// The two stacked cards of the narrow form share the block's height equally.
function narrow_card_height(block) {
    return (block - narrow_card_spacing) / 2
}

// The forecast's controls row, 8 between its cells: an empty cell, the account and the
// horizon choices (160 at least each) share what the row has beyond their least and the
// button's own width equally; the button keeps its own width at the right end.
function controls(width, button_width) {
    const free = Math.max(0, width - 3 * 8 - 2 * 160 - button_width)
    const share = free / 3
    const choice = 160 + share
    const account_x = share + 8
    return { account_x: account_x, choice_width: choice, horizon_x: account_x + choice + 8,
             button_x: account_x + 2 * (choice + 8) }
}
