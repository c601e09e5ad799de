// The walk by the keys of a list or table whose entries the keyboard reads one by one
// (KeyedEntry): from the window's keyboard, Tab reaches the list's stop, then each key takes
// the keyboard to the entry the case says, ringed and inside `view`. `steps` are [key, index]
// pairs; `entry_count` the list's length. Returns the entry left holding the keyboard.
.import "patience.js" as Patience

function held(window) {
    var item = window.activeFocusItem
    return item && item.heard !== undefined && item.entry_count !== undefined ? item : null
}

function walk(test, window, view, steps, most_tabs) {
    for (var tab = 0; tab < (most_tabs || 4) && !held(window); ++tab) test.keyClick(Qt.Key_Tab)
    test.verify(held(window), "Tab reaches the entries")
    test.compare(held(window).index, 0, "Tab enters at the first entry")
    for (var i = 0; i < steps.length; ++i) {
        var key = steps[i][0]
        var index = steps[i][1]
        test.keyClick(key)
        test.tryVerify(function () { return held(window) && held(window).index === index }, Patience.ms,
                       "the key " + key + " to entry " + index + ", not "
                       + (held(window) ? held(window).index : "off the entries"))
        var entry = held(window)
        test.tryVerify(function () {
            var top = entry.mapToItem(view, 0, 0)
            var bottom = entry.mapToItem(view, entry.width, entry.height)
            return top.x >= -0.5 && top.y >= -0.5 && bottom.x <= view.width + 0.5 && bottom.y <= view.height + 0.5
        }, Patience.ms, "entry " + index + " is in view")
        test.verify(test.findChild(entry, "focus_ring").visible, "entry " + index + " is ringed")
    }
    return held(window)
}
