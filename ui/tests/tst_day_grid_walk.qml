import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience
import "../widgets/day_walk.js" as DayWalk

// Every grid of days the program draws, walked by the keys as a date picker is: the arrows by
// day and by week, Home and End to the week's ends, Page Up and Page Down by month, into the
// month before or after at its edge, the month shown following; the keyboard lands on the day,
// ringed and in view; Tab enters and leaves the grid as one stop. Each grid is walked from the
// same table, in months that start on each day of the week.
Item {
    id: scene
    width: 1280
    height: 720

    // A month's 42 days as the calendar's controller sends them: six weeks from the Monday on
    // or before its first day, `selected` picked.
    function month_days(selected) {
        const year = Number(selected.slice(0, 4))
        const month = Number(selected.slice(5, 7))
        const first = new Date(Date.UTC(year, month - 1, 1))
        const start = new Date(Date.UTC(year, month - 1, 1 - (first.getUTCDay() + 6) % 7))
        const days = []
        for (let i = 0; i < 42; ++i) {
            const date = new Date(start.getTime() + i * 86400000)
            const key = date.toISOString().slice(0, 10)
            days.push({ markers: [], date_key: key, cancelled_count: 0, event_count: 0, expense_count: 0,
                        income_count: 0, hidden_count: 0, mortgage_count: 0, day_number: date.getUTCDate(),
                        transfer_count: 0, in_month: date.getUTCMonth() === month - 1, multi_currency: false,
                        selected: key === selected, today: false, needs_source_check: false, weekend: i % 7 >= 5,
                        heard_date: key, heard_events: [] })
        }
        return days
    }

    Component {
        id: calendar_component
        FinancialCalendarMonthGrid {
            id: calendar
            // The controller's answer to a chosen day: its month shown, the day selected.
            onSelect_date: (key) => calendar.days = scene.month_days(key)
        }
    }

    Component {
        id: date_field_component
        DateField {
            x: 40
            y: 40
            width: 340
            height: 38
        }
    }

    TestCase {
        id: test_case
        name: "DayGridWalk"
        when: windowShown

        // The program's grids of days: how each is made on a day, where its walk lies and
        // which month it shows.
        readonly property var grids: [
            {
                name: "financial calendar",
                make: (test, start, size) => {
                    const grid = test.createTemporaryObject(calendar_component, scene, {
                        width: size.width, height: size.height, days: scene.month_days(start) })
                    return { walk: test.findChild(grid, "week_rows"), view: test.findChild(grid, "body"),
                             month: () => grid.days[10].date_key.slice(0, 7) }
                },
            },
            {
                name: "date picker",
                make: (test, start, size) => {
                    const field = test.createTemporaryObject(date_field_component, scene, { text: start })
                    field.open_calendar()
                    test.tryVerify(() => field.popup_handle !== null && field.popup_handle.opened, Patience.ms)
                    const popup = field.popup_handle
                    return { walk: test.findChild(popup.contentItem, "day_grid"), view: popup.contentItem,
                             month: () => DayWalk.key_of(popup.year_number, popup.month_number, 1).slice(0, 7) }
                },
            },
        ]

        readonly property var wide: ({ width: 1000, height: 700 })
        // 1280 × 720 at display scale 1.5: the calendar stacks its card under the grid and scrolls.
        readonly property var scaled: ({ width: 853, height: 480 })

        function focused_day() {
            const item = scene.Window.activeFocusItem
            return item && item.day_key !== undefined ? item.day_key : ""
        }

        function focus_day(made, key) {
            const target = made.walk.target_of(key)
            verify(target, "no cell shows " + key)
            target.forceActiveFocus(Qt.TabFocusReason)
            compare(focused_day(), key)
        }

        // The day's cell wholly inside the view that shows it.
        function in_view(made, key) {
            const target = made.walk.target_of(key)
            const box = target.mapToItem(made.view, 0, 0)
            return box.y >= -0.5 && box.y + target.height <= made.view.height + 0.5
        }

        // A month starting on each day of the week: its first and last days walked over its edges.
        function test_keys_walk_the_days_data() {
            const rows = []
            const months = [
                ["Monday", "2027-02-01", "2027-02-28", [["Left", "2027-01-31"], ["Up", "2027-01-25"],
                  ["Home", "2027-02-01"], ["End", "2027-02-07"]], [["Right", "2027-03-01"], ["Down", "2027-03-07"],
                  ["Home", "2027-02-22"], ["End", "2027-02-28"]]],
                ["Tuesday", "2027-06-01", "2027-06-30", [["Left", "2027-05-31"], ["Up", "2027-05-25"],
                  ["Home", "2027-05-31"], ["End", "2027-06-06"]], [["Right", "2027-07-01"], ["Down", "2027-07-07"],
                  ["Home", "2027-06-28"], ["End", "2027-07-04"]]],
                ["Wednesday", "2027-09-01", "2027-09-30", [["Left", "2027-08-31"], ["Up", "2027-08-25"],
                  ["Home", "2027-08-30"], ["End", "2027-09-05"]], [["Right", "2027-10-01"], ["Down", "2027-10-07"],
                  ["Home", "2027-09-27"], ["End", "2027-10-03"]]],
                ["Thursday", "2027-04-01", "2027-04-30", [["Left", "2027-03-31"], ["Up", "2027-03-25"],
                  ["Home", "2027-03-29"], ["End", "2027-04-04"]], [["Right", "2027-05-01"], ["Down", "2027-05-07"],
                  ["Home", "2027-04-26"], ["End", "2027-05-02"]]],
                ["Friday", "2027-01-01", "2027-01-31", [["Left", "2026-12-31"], ["Up", "2026-12-25"],
                  ["Home", "2026-12-28"], ["End", "2027-01-03"]], [["Right", "2027-02-01"], ["Down", "2027-02-07"],
                  ["Home", "2027-01-25"], ["End", "2027-01-31"]]],
                ["Saturday", "2027-05-01", "2027-05-31", [["Left", "2027-04-30"], ["Up", "2027-04-24"],
                  ["Home", "2027-04-26"], ["End", "2027-05-02"]], [["Right", "2027-06-01"], ["Down", "2027-06-07"],
                  ["Home", "2027-05-31"], ["End", "2027-06-06"]]],
                ["Sunday", "2027-08-01", "2027-08-31", [["Left", "2027-07-31"], ["Up", "2027-07-25"],
                  ["Home", "2027-07-26"], ["End", "2027-08-01"]], [["Right", "2027-09-01"], ["Down", "2027-09-07"],
                  ["Home", "2027-08-30"], ["End", "2027-09-05"]]],
            ]
            // Within a month, across a year and a leap day, and by month to a shorter one.
            const more = [
                ["Right", "2027-01-13", "2027-01-14"], ["Down", "2027-01-13", "2027-01-20"],
                ["Left", "2027-01-14", "2027-01-13"], ["Up", "2027-01-20", "2027-01-13"],
                ["Right", "2026-12-31", "2027-01-01"], ["Left", "2027-01-01", "2026-12-31"],
                ["Right", "2028-02-28", "2028-02-29"], ["Down", "2028-02-24", "2028-03-02"],
                ["PageDown", "2027-01-31", "2027-02-28"], ["PageUp", "2027-03-31", "2027-02-28"],
                ["PageUp", "2027-01-15", "2026-12-15"], ["PageDown", "2028-01-31", "2028-02-29"],
            ]
            for (const grid of grids) {
                for (const [weekday, first, last, from_first, from_last] of months) {
                    for (const [key, expected] of from_first) {
                        rows.push({ tag: `${grid.name}, ${weekday} ${first}, ${key}`, grid: grid, key: key,
                                    start: first, expected: expected })
                    }
                    for (const [key, expected] of from_last) {
                        rows.push({ tag: `${grid.name}, ${weekday} ${last}, ${key}`, grid: grid, key: key,
                                    start: last, expected: expected })
                    }
                }
                for (const [key, start, expected] of more) {
                    rows.push({ tag: `${grid.name}, ${start}, ${key}`, grid: grid, key: key, start: start,
                                expected: expected })
                }
            }
            return rows
        }

        function test_keys_walk_the_days(data) {
            const made = data.grid.make(test_case, data.start, wide)
            focus_day(made, data.start)
            keyClick(Qt["Key_" + data.key])
            Patience.compare_soon(test_case, () => focused_day(), data.expected)
            compare(made.month(), data.expected.slice(0, 7), "the month shown follows the keyboard")
            verify(made.walk.holds(scene.Window.activeFocusItem))
        }

        // After each arrow the keyboard is on the day, ringed and in view: down the six weeks
        // of the scaled calendar, whose view scrolls, and back up.
        function test_each_arrow_leaves_the_day_in_view_data() {
            return grids.map((grid) => ({ tag: grid.name, grid: grid }))
        }

        function test_each_arrow_leaves_the_day_in_view(data) {
            const made = data.grid.make(test_case, "2027-03-01", scaled)
            focus_day(made, "2027-03-01")
            const walk = [["Down", "2027-03-08"], ["Down", "2027-03-15"], ["Down", "2027-03-22"],
                          ["Down", "2027-03-29"], ["Right", "2027-03-30"], ["Up", "2027-03-23"],
                          ["Up", "2027-03-16"], ["Up", "2027-03-09"], ["Up", "2027-03-02"], ["Left", "2027-03-01"]]
            for (const [key, expected] of walk) {
                // The view scrolled to its far end first, where the card under the grid is
                // read: the day the arrow reaches comes back into view.
                if (made.view.contentY !== undefined) {
                    made.view.contentY = Math.max(0, made.view.contentHeight - made.view.height)
                }
                keyClick(Qt["Key_" + key])
                Patience.compare_soon(test_case, () => focused_day(), expected)
                tryVerify(() => in_view(made, expected), Patience.ms, `${expected} is out of view after ${key}`)
                const cell = made.walk.target_of(expected).parent
                const ring = findChild(cell, "focus_ring")
                verify(ring ? ring.active : cell.border.width >= 1, `${expected} shows no ring after ${key}`)
            }
        }

        // The date picker opens with the keyboard on the field's day, today's where the field
        // holds no date: the arrows walk from there.
        function test_the_date_picker_opens_on_the_fields_day_data() {
            const now = new Date()
            const today = DayWalk.key_of(now.getFullYear(), now.getMonth() + 1, now.getDate())
            const tomorrow = DayWalk.key_of(now.getFullYear(), now.getMonth() + 1, now.getDate() + 1)
            return [
                { tag: "a typed date", text: "17/03/2027", day: "2027-03-17", next: "2027-03-18" },
                { tag: "an ISO date", text: "2028-02-29", day: "2028-02-29", next: "2028-03-01" },
                { tag: "no date", text: "", day: today, next: tomorrow },
                { tag: "not a date", text: "31/02/2027", day: today, next: tomorrow },
            ]
        }

        function test_the_date_picker_opens_on_the_fields_day(data) {
            const made = grids[1].make(test_case, data.text, wide)
            Patience.compare_soon(test_case, () => focused_day(), data.day)
            keyClick(Qt.Key_Right)
            Patience.compare_soon(test_case, () => focused_day(), data.next)
        }

        // Tab reaches the grid once, on its stop (the day the keyboard or the selection is on),
        // and leaves it with the next Tab, either way round.
        function test_tab_enters_and_leaves_the_grid_as_one_stop_data() {
            return grids.map((grid) => ({ tag: grid.name, grid: grid }))
        }

        function test_tab_enters_and_leaves_the_grid_as_one_stop(data) {
            const made = data.grid.make(test_case, "2027-01-13", wide)
            focus_day(made, "2027-01-13")
            for (const [key, expected] of [["Right", "2027-01-14"], ["Down", "2027-01-21"], ["Right", "2027-01-22"]]) {
                keyClick(Qt["Key_" + key])
                Patience.compare_soon(test_case, () => focused_day(), expected)
            }
            keyClick(Qt.Key_Tab)
            verify(!made.walk.holds(scene.Window.activeFocusItem), "Tab leaves the grid, not for " + focused_day())
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(focused_day(), "2027-01-22", "Shift+Tab comes back to the day walked to")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(!made.walk.holds(scene.Window.activeFocusItem),
                   "Shift+Tab leaves the grid, not for " + focused_day())
            keyClick(Qt.Key_Tab)
            compare(focused_day(), "2027-01-22", "Tab comes back to the day walked to")
        }
    }
}
