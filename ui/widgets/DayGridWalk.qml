import QtQuick
import "day_walk.js" as DayWalk
import "scroll_into_view.js" as ScrollIntoView

// A month's grid of days walked by the keys as a date picker's (day_walk.js), for every grid
// of days the program draws: the day cells lie inside it, and their key targets, which pass
// the arrows on, name their day as `day_key` (ISO). The grid is one Tab stop: a cell takes
// the keyboard by Tab only while it is the day of `stop_key` (the host binds its cells'
// `activeFocusOnTab` to `is_stop`). A walk to a day the grid does not show raises `walked`
// for the host to show its month; the keyboard goes to the day as soon as its cell shows (a
// grid whose month comes later tells `day_shown` as its cells change), and the day comes into
// every view that scrolls it.
Item {
    id: root

    // The day that holds the grid's Tab stop.
    property string stop_key: ""
    // The day a walk went to while its cell is not shown yet (its month on its way).
    property string wanted_key: ""

    // A walk reached `key`: the host shows it (a calendar selects it, a picker turns its month).
    signal walked(string key)

    function is_stop(key) {
        return key !== "" && key === root.stop_key
    }

    // The key target that shows `key` among the grid's cells, or null.
    function target_of(key, item) {
        const children = (item || root).children
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child.day_key !== undefined && child.day_key === key) {
                return child
            }
            const found = root.target_of(key, child)
            if (found) {
                return found
            }
        }
        return null
    }

    // A cell's key target came to show another day: the wanted one takes the keyboard, while
    // the keyboard is still in the grid (the user may have gone elsewhere while the month was
    // read).
    function day_shown(target) {
        if (root.wanted_key === "" || target.day_key !== root.wanted_key) {
            return
        }
        if (!root.holds(root.Window.activeFocusItem)) {
            root.wanted_key = ""
            return
        }
        root.hand_keyboard_to(target)
    }

    // The keyboard to the wanted day, if its cell shows.
    function look_again() {
        if (root.wanted_key !== "") {
            root.hand_keyboard_to(root.target_of(root.wanted_key))
        }
    }

    function hand_keyboard_to(target) {
        if (!target || !target.enabled || !target.visible) {
            return
        }
        root.wanted_key = ""
        target.take_keyboard_by_tab()
        for (let view = ScrollIntoView.page_view_of(target); view; view = ScrollIntoView.page_view_of(view)) {
            ScrollIntoView.show(view, target)
        }
    }

    function holds(item) {
        for (let at = item; at; at = at.parent) {
            if (at === root) {
                return true
            }
        }
        return false
    }

    Keys.onPressed: (event) => {
        if (!DayWalk.walks(event.key) || event.modifiers & (Qt.ControlModifier | Qt.AltModifier)) {
            event.accepted = false
            return
        }
        // Taken even at the years' ends, so that an arrow never scrolls the view instead.
        event.accepted = true
        const focused = root.Window.activeFocusItem
        const from = focused && focused.day_key ? focused.day_key : root.stop_key
        const next = DayWalk.moved(from, event.key)
        if (next === "") {
            return
        }
        root.walked(next)
        root.wanted_key = next
        root.look_again()
    }
}
