// How long a check waits for the condition it tests before it fails: long enough for a machine
// busy with other work, since a check waits only while its condition is still false.
var ms = 20000

// The place and size of every shown item under `item`, and the scroll of every list there.
function layout_of(item) {
    var parts = []
    var walk = function (at) {
        if (!at.visible) return
        var place = at.mapToItem(item, 0, 0)
        parts.push(Math.round(place.x * 2) + "," + Math.round(place.y * 2) + "," + Math.round(at.width * 2) + ","
                   + Math.round(at.height * 2))
        if (at.contentY !== undefined && at.contentX !== undefined) parts.push(at.contentX + ":" + at.contentY)
        for (var i = 0; i < at.children.length; ++i) walk(at.children[i])
    }
    walk(item)
    return parts.join(" ")
}

// Waits, for the TestCase `test`, until nothing under `item` moves any more: its layout the
// same over two drawn frames running, whatever the machine's load makes a frame last. What a
// change leaves for later (a queued call, a timer of no interval, a scroll brought by the next
// frame) has then been done.
function settle(test, item) {
    var before = layout_of(item)
    var same = 0
    var deadline = Date.now() + ms
    while (same < 2) {
        if (Date.now() > deadline) {
            test.fail("the layout never settled")
            return
        }
        test_frames.request(item)
        test.waitForRendering(item)
        test.wait(0)
        var now = layout_of(item)
        same = now === before ? same + 1 : 0
        before = now
    }
}

// Waits, for the TestCase `test`, until `read()` gives `expected` as `compare` judges them, then
// compares: a value that follows a scroll, a loader or a queued call is judged once it came,
// and when the patience ends first the failure names what was read.
function compare_soon(test, read, expected, message) {
    var deadline = Date.now() + ms
    while (!test.qtest_compareInternal(read(), expected) && Date.now() < deadline) test.wait(10)
    test.compare(read(), expected, message)
}
