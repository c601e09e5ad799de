.pragma library

// The import preview's six columns for a width, shared by the header and the rows so
// that they line up: line 52, date 90, then label and category sharing what is left
// 3 : 2, amount 110 and state 220, 8 apart, with 18 px kept on the right for the
// scroll bar.
function preview_widths(total) {
    const rest = Math.max(0, total - 530)
    const sizes = [52, 90, rest * 3 / 5, rest * 2 / 5, 110, 220]
    const cells = []
    let x = 0
    for (let i = 0; i < sizes.length; ++i) {
        cells.push({ x: x, width: sizes[i] })
        x += sizes[i] + 8
    }
    return cells
}

// The history row's four cells: date 110, file name and account sharing what is left
// 2 : 1, count 90, 12 apart.
function history_widths(total) {
    const rest = Math.max(0, total - 110 - 90 - 36)
    const sizes = [110, rest * 2 / 3, rest / 3, 90]
    const cells = []
    let x = 0
    for (let i = 0; i < sizes.length; ++i) {
        cells.push({ x: x, width: sizes[i] })
        x += sizes[i] + 12
    }
    return cells
}

// The target account and the file share a row 1 : 2 after a 12 px gap; the account's
// box is never narrower than 160, and wider where its longest choice needs it
// (`account_need`, its two lines) while the file keeps its own room (`file_need`, the
// button and the file's name). Where the row cannot hold both, the account takes the
// whole row and the file goes under it (`stacked`), each as wide as the row.
function field_widths(total, account_need, file_need) {
    const share = Math.max(0, total - 12)
    const base = Math.min(share, Math.max(160, share / 3))
    const needed = account_need || 0
    const kept = file_need || 0
    if (needed > base && needed + kept > share) {
        return { account: total, file_x: 0, file: total, stacked: true }
    }
    const account = Math.min(share, Math.max(base, needed))
    return { account: account, file_x: account + 12, file: Math.max(0, share - account), stacked: false }
}

// The cells of one row of the mapping form, left to right, `spacing` apart: each cell is
// { base, fill, shown }; a hidden cell takes no room and no gap, a fixed cell keeps its
// base width and the filling cells grow from their base widths by equal shares of what
// the row has left.
function row_cells(total, cells, spacing) {
    let used = 0
    let shown = 0
    let fills = 0
    for (const cell of cells) {
        if (!cell.shown) continue
        used += cell.base
        shown += 1
        if (cell.fill) fills += 1
    }
    used += Math.max(0, shown - 1) * spacing
    const share = fills > 0 ? Math.max(0, total - used) / fills : 0
    const placed = []
    let x = 0
    for (const cell of cells) {
        if (!cell.shown) {
            placed.push({ x: x, width: 0 })
            continue
        }
        const width = cell.base + (cell.fill ? share : 0)
        placed.push({ x: x, width: width })
        x += width + spacing
    }
    return placed
}
