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
