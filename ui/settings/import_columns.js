.pragma library

// The import preview's six columns for a width, shared by the header and the rows so
// that they line up: line 52, date 90, then label and category sharing what is left
// 3 : 2, amount 110 (or its widest text, `amount_need`) and state 220, 8 apart, with 18 px
// kept on the right for the scroll bar. Each cell is { x, width, row }.
function preview_widths(total, amount_need) {
    return preview_lines(total, amount_need, 0).cells
}

// The preview's columns on one row while the label and the category keep `least_texts` px
// between them beside the others (preview_widths), else on two (`two_rows`): the line,
// the date, the label and the category on the first, which they share as on one row, over
// the amount and the state, on the second from under the label to the end. No column is
// ever dropped for want of room.
function preview_lines(total, amount_need, least_texts) {
    const amount = Math.max(110, Math.ceil(amount_need || 0))
    const rest = Math.max(0, total - 52 - 90 - amount - 220 - 5 * 8 - 18)
    if (rest >= (least_texts || 0)) {
        return { two_rows: false, cells: placed([52, 90, rest * 3 / 5, rest * 2 / 5, amount, 220], 8, 0) }
    }
    const texts = Math.max(0, total - 52 - 90 - 3 * 8 - 18)
    const first = placed([52, 90, texts * 3 / 5, texts * 2 / 5], 8, 0)
    const start = first[2].x
    const state_width = Math.max(0, total - 18 - start - amount - 8)
    return { two_rows: true, cells: first.concat(placed([amount, state_width], 8, 1).map(
        cell => ({ x: cell.x + start, width: cell.width, row: 1 }))) }
}

// The widest of `shapes`, amount texts whose digits are written 0, as `metrics` (a font
// metrics) draws each with its widest digit in place of its 0s: no amount of one of these
// shapes is wider, and where the digits advance alike (tabular figures) it is the widest
// amount itself.
function widest_shape(metrics, shapes) {
    let digit = "0"
    for (let d = 1; d <= 9; ++d) {
        if (metrics.advanceWidth(String(d)) > metrics.advanceWidth(digit)) digit = String(d)
    }
    let widest = 0
    for (const shape of shapes) widest = Math.max(widest, metrics.advanceWidth(String(shape).replace(/0/g, digit)))
    return widest
}

function placed(sizes, spacing, row) {
    const cells = []
    let x = 0
    for (let i = 0; i < sizes.length; ++i) {
        cells.push({ x: x, width: sizes[i], row: row })
        x += sizes[i] + spacing
    }
    return cells
}

// The history row's four cells, 12 apart: date 110, the file name and the account, then
// the count at its widest text (`needs.count`, never under 40). The file and the account
// take the widest text of their columns (`needs.file`, `needs.account`) where the row holds
// both, the file any room left; short of room, a name shorter than its share leaves the other
// what it does not use, and two long ones share 2 : 1.
function history_widths(total, needs) {
    const need = needs || {}
    const count = Math.max(40, Math.ceil(need.count || 0))
    const rest = Math.max(0, total - 110 - count - 36)
    const file_need = Math.ceil(need.file || 0)
    const account = Math.min(Math.ceil(need.account || rest / 3), Math.max(rest / 3, rest - file_need))
    const sizes = [110, rest - account, account, count]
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

// The cells of one row of the mapping form that wraps to its width: left to right,
// `spacing` apart, a cell that does not fit beside the ones before it starting a new line
// (as does a cell marked `own_line` whenever the row is wrapped); on each line the filling
// cells grow from their base widths by equal shares of what the line leaves, and a
// line's only cell takes its whole width. Each cell is { base, fill, shown, own_line };
// each placed cell { x, width, line }, a hidden one taking no room on the line it would be on.
function flow_cells(total, cells, spacing) {
    const lines = []
    let line = []
    let used = 0
    for (let i = 0; i < cells.length; ++i) {
        const cell = cells[i]
        if (!cell.shown) continue
        const need = (line.length > 0 ? spacing : 0) + cell.base
        // A cell of no width of its own (the room left at a line's end) never wraps.
        if (line.length > 0 && cell.base > 0 && used + need > total + 0.5) {
            lines.push(line)
            line = []
            used = 0
        }
        line.push(i)
        used += (line.length > 1 ? spacing : 0) + cell.base
    }
    if (line.length > 0) lines.push(line)
    // A cell that asks for a line of its own takes one once the row wraps at all.
    if (lines.length > 1) {
        for (let l = 0; l < lines.length; ++l) {
            const own = lines[l].findIndex(i => cells[i].own_line)
            if (own > 0) {
                lines.splice(l + 1, 0, lines[l].slice(own))
                lines[l] = lines[l].slice(0, own)
            }
        }
    }
    const placed = cells.map(() => ({ x: 0, width: 0, line: 0 }))
    for (let l = 0; l < lines.length; ++l) {
        const members = lines[l]
        let base = 0
        let fills = 0
        for (const i of members) {
            base += cells[i].base
            if (cells[i].fill || members.length === 1) fills += 1
        }
        base += (members.length - 1) * spacing
        const share = fills > 0 ? Math.max(0, total - base) / fills : 0
        let x = 0
        for (const i of members) {
            const grows = cells[i].fill || members.length === 1
            const width = Math.min(total, cells[i].base + (grows ? share : 0))
            placed[i] = { x: x, width: width, line: l }
            x += width + spacing
        }
    }
    for (let i = 0; i < cells.length; ++i) {
        if (!cells[i].shown) {
            placed[i] = { x: 0, width: 0, line: 0 }
        }
    }
    placed.line_count = lines.length
    return placed
}

// The top of each line of a row placed by flow_cells whose cells are `heights` high, `gap`
// apart, then the row's height as `height`.
function line_tops(placed, heights, gap) {
    const count = placed.line_count || 0
    const tall = []
    for (let l = 0; l < count; ++l) tall.push(0)
    for (let i = 0; i < placed.length; ++i) {
        if (placed[i].width > 0 && placed[i].line < count) {
            tall[placed[i].line] = Math.max(tall[placed[i].line], heights[i] || 0)
        }
    }
    const tops = []
    let y = 0
    for (let l = 0; l < count; ++l) {
        tops.push(y)
        y += tall[l] + (l + 1 < count ? gap : 0)
    }
    tops.height = y
    return tops
}
