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
    return keys(test, window, view, steps)
}

// Each key of `steps` ([key, index] pairs, or [key, index, modifiers]) takes the keyboard to the
// entry the case says, ringed and inside `view`. Returns the entry left holding the keyboard.
function keys(test, window, view, steps) {
    for (var i = 0; i < steps.length; ++i) {
        var key = steps[i][0]
        var index = steps[i][1]
        test.keyClick(key, steps[i][2] || Qt.NoModifier)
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

// Every card under `root` whose lines stand in a list of their own (a DashboardListCard),
// in the order the page holds them.
function line_cards(root) {
    var found = []
    var children = root.children || []
    for (var i = 0; i < children.length; ++i) {
        var child = children[i]
        if (child.row_count !== undefined && child.whole_rows_height !== undefined) found.push(child)
        found = found.concat(line_cards(child))
    }
    return found
}

function inside(item, ancestor) {
    for (var at = item; at; at = at.parent) {
        if (at === ancestor) return true
    }
    return false
}

// Whether the card's lines lie beyond its height, measured as the card lays them out.
function overflows(card) {
    return card.rows_height > card.whole_rows_height + 0.5
}

// A list card walked from the window's keyboard to its last line: Tab reaches the card's one
// stop, on its first line; End, Page Down (held at the last line), Up, Ctrl+End, Ctrl+Home, Home
// and Down walk its lines, each in the card's view, ringed; the last line is heard with every text `texts_of`
// gives of its record; Tab then leaves the card. A card whose lines all show is no stop: its
// lines are read in their order among its texts, each inside the card's view, its texts whole.
function walk_card(test, window, card, texts_of, most_tabs) {
    var name = card.objectName
    var list = test.findChild(card, "list_card_list")
    var count = card.row_count
    test.verify(count > 1, name + ": the walk's household fills the card")
    if (!overflows(card)) {
        for (var i = 0; i < count; ++i) {
            var line = test.findChild(list, "list_row_" + i)
            test.verify(line && !line.activeFocusOnTab, name + ": line " + i + " of a card that shows them all is no stop")
            test.verify(line.y + line.height <= list.height + 0.5, name + ": line " + i + " shows")
            // Its texts whole: a long name takes the lines it needs rather than be cut.
            for (var part of ["list_row_title", "list_row_detail", "list_row_amount"]) {
                var text = test.findChild(line, part)
                test.verify(text && !text.truncated && text.paintedWidth <= text.width + 0.5
                            && text.paintedHeight <= text.height + 1,
                            name + ": line " + i + "'s " + part + " cut: " + (text ? text.text : "none"))
            }
        }
        return null
    }
    var last = count - 1
    for (var tab = 0; tab < (most_tabs || 80) && !(held(window) && inside(held(window), card)); ++tab) {
        test.keyClick(Qt.Key_Tab)
    }
    test.verify(held(window) && inside(held(window), card), name + ": line " + last + " never reached")
    test.compare(held(window).index, 0, name + ": Tab enters at the first line")
    var at_end = keys(test, window, list, [[Qt.Key_End, last], [Qt.Key_PageDown, last]])
    var heard = at_end.heard
    var texts = texts_of(at_end.item)
    for (var t = 0; t < texts.length; ++t) {
        test.verify(heard.indexOf(texts[t]) >= 0, name + ": line " + last + " heard without \"" + texts[t]
                    + "\": " + heard)
    }
    keys(test, window, list, [[Qt.Key_Up, last - 1], [Qt.Key_End, last, Qt.ControlModifier], [Qt.Key_Up, last - 1],
                              [Qt.Key_Home, 0, Qt.ControlModifier], [Qt.Key_End, last], [Qt.Key_Home, 0],
                              [Qt.Key_Down, 1], [Qt.Key_Down, 2]])
    test.keyClick(Qt.Key_Tab)
    test.verify(!held(window) || !inside(held(window), card), name + ": Tab leaves the card, not for its next line: "
                + (held(window) ? held(window).objectName : window.activeFocusItem))
    return at_end
}
