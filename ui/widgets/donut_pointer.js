.pragma library

// The pointer over a donut, read in the slices' 120-unit frame with the ring's centre at the
// origin, 0° at three o'clock and growing clockwise, as the outlines are drawn.

// Whether the point (`dx`, `dy`) lies on the ring: from its inner edge (30 units) to its
// outer one (58), a little wider than the band drawn between 32 and 56.
function on_ring(dx, dy) {
    const distance = dx * dx + dy * dy
    return distance >= 900 && distance <= 3364
}

// Whether the slice from `start` over `sweep` degrees owns the direction `angle`: its
// half-open range [start, start + sweep), so that a boundary belongs to the later slice.
function owns(angle, start, sweep) {
    if (!(sweep > 0)) {
        return false
    }
    const turn = angle - start
    return turn - 360 * Math.floor(turn / 360) < sweep
}

// The box a ring segment from `start` over `sweep` degrees covers in the 120-unit frame (its
// corner at the frame's), a unit wider than the band between 32 and 56 for its smoothed edge:
// the ends of both edges, and the outer edge's farthest points at each quarter it passes.
function segment_box(start, sweep) {
    if (!(sweep > 0) || sweep >= 360) return { left: 3, top: 3, right: 117, bottom: 117 }
    const xs = []
    const ys = []
    const reach = (radius, angle) => {
        const t = angle * Math.PI / 180
        xs.push(60 + radius * Math.cos(t))
        ys.push(60 + radius * Math.sin(t))
    }
    for (const radius of [31, 57]) {
        reach(radius, start)
        reach(radius, start + sweep)
    }
    for (let quarter = Math.ceil(start / 90) * 90; quarter < start + sweep; quarter += 90) reach(57, quarter)
    return { left: Math.min(...xs), top: Math.min(...ys), right: Math.max(...xs), bottom: Math.max(...ys) }
}
