.pragma library

// One size for one kind of figure in a view: the rows of a list, a legend or a row of
// captions draw their figures at the one size they all fit at, never each its own. An
// amount shrinks (it is never cut nor broken), so where one row needs less than its kind's
// size, its neighbours are drawn at that size with it.

// The size, from `size` down to `least`, at which a text `natural` px wide at `size` stands
// in `room` px.
function fit_size(size, natural, room, least) {
    return natural > room ? Math.max(least, Math.floor(size * room / natural)) : size
}

// The least `name` of the shown `items` that have one, or `fallback` when none has.
function least_of(items, name, fallback) {
    let least = Infinity
    // A list property (an item's children) has a length and indexes, not an iterator.
    for (let i = 0; i < items.length; ++i) {
        const item = items[i]
        if (item && item.visible !== false && typeof item[name] === "number") {
            least = Math.min(least, item[name])
        }
    }
    return least === Infinity ? fallback : least
}

// Where a figure `natural` px wide at its size stands after a text `before` px wide on a line
// `width` px wide: beside the text where it fits there, else on its own line under it, as wide
// as the line. { below, room }.
function beside_or_under(natural, before, width) {
    const below = natural > width - before
    return { below: below, room: below ? width : width - before }
}
