.pragma library

// One row (or column) of cells laid out along one axis, as a box layout does it: every cell
// starts at its preferred size clamped to its minimum and maximum; the length left over
// (or missing) is then shared by the cells' stretch factors, none going past its maximum
// or below its minimum. Qt Quick Layouts of this Qt share by preferred size only, so the
// screens that need stretch place their items by x/width (or y/height) from these results.
//
// A cell is {min, pref, max, stretch}; a missing max is unbounded, a missing stretch 0.

function cell(min, pref, max, stretch) {
    return {
        min: min,
        pref: pref,
        max: max === undefined ? Infinity : max,
        stretch: stretch === undefined ? 0 : stretch
    }
}

// A cell that is exactly `size` long.
function fixed(size) {
    return cell(size, size, size, 0)
}

function bounds_of(c) {
    const min = Math.max(0, Number(c.min) || 0)
    const max = c.max === undefined || c.max === null ? Infinity : Math.max(min, Number(c.max))
    const pref = Math.min(max, Math.max(min, Number(c.pref) || 0))
    const stretch = Math.max(0, Number(c.stretch) || 0)
    return { min: min, pref: pref, max: max, stretch: stretch }
}

// Shares `amount` (positive: grow, negative: shrink) among the cells that `weight` gives a
// positive weight, in proportion to it, each within its limits; what a cell at its limit
// cannot take goes to the others. Returns what could not be placed.
function share(sizes, cells, amount, weight) {
    const done = cells.map(() => false)
    while (Math.abs(amount) > 1e-9) {
        let total = 0
        for (let i = 0; i < cells.length; ++i) {
            if (!done[i] && weight(cells[i], sizes[i]) > 0) {
                total += weight(cells[i], sizes[i])
            }
        }
        if (total <= 0) {
            break
        }
        let clamped = false
        for (let i = 0; i < cells.length; ++i) {
            const w = done[i] ? 0 : weight(cells[i], sizes[i])
            if (w <= 0) {
                continue
            }
            const wanted = sizes[i] + amount * w / total
            if (wanted > cells[i].max || wanted < cells[i].min) {
                const limit = wanted > cells[i].max ? cells[i].max : cells[i].min
                amount -= limit - sizes[i]
                sizes[i] = limit
                done[i] = true
                clamped = true
            }
        }
        if (clamped) {
            continue
        }
        for (let i = 0; i < cells.length; ++i) {
            const w = done[i] ? 0 : weight(cells[i], sizes[i])
            if (w > 0) {
                sizes[i] += amount * w / total
            }
        }
        amount = 0
    }
    return amount
}

// Lays the cells out over `length`. Options: spacing between neighbours, start and end
// padding, and align (0 start, 0.5 centre, 1 end) for a length that no cell takes.
// Returns one {pos, size} per cell. When even the minima do not fit, the cells keep their
// minima and run past the end.
function solve(cells, length, options) {
    const o = options || {}
    const spacing = o.spacing || 0
    const start = o.start || 0
    const end = o.end || 0
    const align = o.align || 0
    const bounded = cells.map(bounds_of)
    const sizes = bounded.map(c => c.pref)
    const used = sizes.reduce((a, b) => a + b, 0) + spacing * Math.max(0, cells.length - 1)
    let free = (Number(length) || 0) - start - end - used
    if (free > 0) {
        free = share(sizes, bounded, free, (c, size) => size < c.max ? c.stretch : 0)
    } else if (free < 0) {
        // The stretching cells give way first, then every cell that is above its minimum.
        free = share(sizes, bounded, free, (c, size) => size > c.min ? c.stretch : 0)
        free = share(sizes, bounded, free, (c, size) => size > c.min ? size - c.min : 0)
    }
    let pos = start + (free > 0 ? free * align : 0)
    const out = []
    for (let i = 0; i < cells.length; ++i) {
        out.push({ pos: pos, size: sizes[i] })
        pos += sizes[i] + spacing
    }
    return out
}

// What the row asks of its own parent: the sums of the cells' minimum, preferred and
// maximum sizes, with the spacing and padding.
function summary(cells, options) {
    const o = options || {}
    const extra = (o.start || 0) + (o.end || 0) + (o.spacing || 0) * Math.max(0, cells.length - 1)
    const bounded = cells.map(bounds_of)
    return {
        min: bounded.reduce((a, c) => a + c.min, 0) + extra,
        pref: bounded.reduce((a, c) => a + c.pref, 0) + extra,
        max: bounded.reduce((a, c) => a + c.max, 0) + extra
    }
}
