import QtQuick
import QtQuick.Controls as QQC
import QtTest
import Quillmoor
import "qrc:/qt/qml/Quillmoor/widgets/table_columns.js" as TableColumns
import "qrc:/qt/qml/Quillmoor/widgets/table_measure.js" as TableMeasure
import "qrc:/qt/qml/Quillmoor/widgets/table_lines.js" as TableLines
import "patience.js" as Patience

// A table laid out the one way every table is (its actions column, the pencil alone short of
// room under a title read whole, each column no narrower than its title), and the list that
// scrolls it: its titles over its lines, as tall as its titles and the whole lines its room
// holds, sideways only when its columns need more than it has.
Item {
    id: scene
    width: 1200
    height: 900

    readonly property var records: [
        { title: "Libellé", role: "label", emphasis: true, width: 90, flex: 2, gives_way: 1 },
        { title: "Compte rattaché au prélèvement", role: "account", width: 75, flex: 1, gives_way: 0 },
        { title: "Montant", role: "amount", width: 144, align: "right", second_row: true },
        { title: "Statut", role: "status", badge: true, width: 112, align: "center", second_row: true }
    ]

    FontMetrics {
        id: title_metrics
        font.pixelSize: 12
        font.weight: 600
    }

    ListModel {
        id: rows
        Component.onCompleted: {
            for (let i = 0; i < 9; ++i) {
                rows.append({ label: "Loyer " + i, account: "Courant", amount: "−850,00 €", status: "Active",
                              extra: 0 })
            }
        }
    }

    Component {
        id: list_component
        TableList {
            id: table
            records: scene.records
            header_metrics: title_metrics
            header_name: "titles"
            model: rows
            delegate: TableLine {
                required property int index
                required property var model
                row_name: "line_" + index
                width: table.contentWidth
                lines: table.lines
                fits: table.line_fits
                source: model
                first_row.show_edit: true
                // What a line may hold under its row (a refusal said there).
                Item {
                    width: 1
                    height: model.extra
                }
            }
        }
    }

    // The rows of a table its page scrolls.
    property ListModel page_rows: ListModel {
        Component.onCompleted: {
            for (let i = 0; i < 9; ++i) {
                scene.page_rows.append({ label: "Loyer " + i, account: "Courant", amount: "−850,00 €",
                                         status: "Active" })
            }
        }
    }

    // A table its page scrolls: every line built at once, then its totals.
    Component {
        id: every_row_component
        TableList {
            id: whole
            records: scene.records
            header_metrics: title_metrics
            header_name: "titles"
            builds_every_row: true
            every_row_model: scene.page_rows
            delegate: TableLine {
                required property int index
                required property var model
                row_name: "line_" + index
                width: whole.contentWidth
                lines: whole.lines
                fits: whole.line_fits
                source: model
            }
            totals: Component {
                Rectangle {
                    objectName: "totals"
                    width: whole.contentWidth
                    height: 58
                }
            }
        }
    }

    // Rows a case changes around the line holding the keyboard.
    Component {
        id: changing_rows
        ListModel {
            Component.onCompleted: {
                for (let i = 0; i < 9; ++i) {
                    append({ label: "Loyer " + i, account: "Courant", amount: "−850,00 €", status: "Active",
                             extra: 0 })
                }
            }
        }
    }

    TestCase {
        name: "TableList"
        when: windowShown

        // The line a case made taller, made as the others again after it.
        property int rows_to_reset: -1
        function cleanup() {
            if (rows_to_reset >= 0) rows.setProperty(rows_to_reset, "extra", 0)
            rows_to_reset = -1
        }

        function test_a_table_is_laid_out_the_one_way_data() {
            const history = TableColumns.compact_actions_room(true, false)
            const alone = TableColumns.compact_actions_room(false, false)
            const title = TableMeasure.actions_title_room(title_metrics, "Actions")
            return [
                { tag: "the pencil beside the history icon: its own room", actions: 136, compact: history,
                  compact_width: Math.max(history, title) },
                { tag: "the pencil alone: no narrower than the actions' title", actions: 100, compact: alone,
                  compact_width: Math.max(alone, title) },
                { tag: "actions that never narrow", actions: 72, compact: 0, compact_width: undefined },
                { tag: "no actions", actions: 0, compact: alone, compact_width: undefined }
            ]
        }

        function test_a_table_is_laid_out_the_one_way(data) {
            const given = JSON.stringify(scene.records)
            const layout = TableColumns.table_layout(scene.records, data.actions, data.compact, title_metrics)
            compare(layout.actions_width, data.actions)
            compare(layout.compact_actions_width, data.compact_width)
            if (data.compact_width !== undefined) {
                verify(layout.compact_actions_width >= TableMeasure.actions_title_room(title_metrics, "Actions"),
                       "the actions' title is read whole over the pencil")
            }
            compare(layout.min_widths.slice(0, 4), [90, 75, 144, 112])
            compare(layout.give_way, [1, 0])
            // The account's long title: the column never comes down below its room at the least
            // readable size, and gives way to the least only after every title at the header's size.
            const long_title = "Compte rattaché au prélèvement"
            compare(layout.floors[1], TableMeasure.least_title_room(title_metrics, long_title))
            compare(layout.title_floors[1], TableMeasure.title_room(title_metrics, long_title))
            compare(layout.title_floors[2], 0, "a figure takes no title floor")
            compare(JSON.stringify(scene.records), given, "the records given are unchanged")
        }

        function test_lines_on_two_rows_keep_the_actions_on_the_first() {
            const alone = TableColumns.compact_actions_room(false, false)
            const wide = TableLines.table_lines(scene.records, 100, alone, title_metrics, 1000)
            verify(!wide.two_rows)
            compare(wide.one.actions_width, 100)
            const narrow = TableLines.table_lines(scene.records, 100, alone, title_metrics, 300)
            verify(narrow.two_rows)
            compare(narrow.first.actions_width, 100)
            verify(narrow.first.compact_actions_width >= alone)
            compare(narrow.first.records.map(record => record.role), ["label", "account"])
            compare(narrow.second.actions_width, 0, "the figures' row has no actions")
            compare(narrow.second.compact_actions_width, undefined)
            compare(narrow.second.records.map(record => record.role), ["amount", "status"])
        }

        function test_the_list_holds_its_titles_and_whole_lines_data() {
            return [
                { tag: "one row a line, room for four and a half", width: 900, room: 38 + 4.5 * 42,
                  header: 38, line: 42, height: 38 + 4 * 42, scrolls: true },
                { tag: "room for the titles alone: one line still shows", width: 900, room: 50,
                  header: 38, line: 42, height: 50, scrolls: true },
                { tag: "two rows a line, room for two and a bit", width: 300, room: 2 * 38 + 2.3 * 84,
                  header: 76, line: 84, height: 2 * 38 + 2 * 84, scrolls: true },
                { tag: "room for more than every line", width: 900, room: 600,
                  header: 38, line: 42, height: 38 + 13 * 42, scrolls: false },
                // A taller line (a refusal said under it) leaves the list its four lines' height: the
                // lines after it are drawn to the list's foot, never a blank band in their place.
                { tag: "a line taller than the others, room for four and a half", width: 900,
                  room: 38 + 4.5 * 42, taller: 1, extra: 30, header: 38, line: 42, height: 38 + 4 * 42,
                  scrolls: true },
                { tag: "the fourth line taller, room for four and a half", width: 900,
                  room: 38 + 4.5 * 42, taller: 3, extra: 30, header: 38, line: 42, height: 38 + 4 * 42,
                  scrolls: true }
            ]
        }

        function test_the_list_holds_its_titles_and_whole_lines(data) {
            const list = createTemporaryObject(list_component, scene, { width: data.width, room: data.room,
                                                                       actions_width: 100 })
            verify(list !== null)
            if (data.taller !== undefined) {
                rows.setProperty(data.taller, "extra", data.extra)
                rows_to_reset = data.taller
            }
            compare(list.lines.two_rows, data.line === 84)
            compare(list.header_height, data.header)
            compare(list.line_height, data.line)
            tryCompare(list, "height", data.height)
            waitForRendering(list)
            compare(list.height, data.height)
            tryVerify(() => findChild(list, "line_0") !== null)
            const titles = findChild(list, "titles")
            verify(titles !== null, "the titles are found by their name")
            compare(titles.height, 38)
            compare(titles.fit, list.line_fits.first, "the titles and the lines share one fit")
            compare(findChild(list, "line_0").fit, list.line_fits.first)
            compare(findChild(list, "titles_figures").visible, list.lines.two_rows)
            // Only the columns that never give way make the list scroll sideways.
            const sideways = list.contentWidth > list.width
            compare(list.QQC.ScrollBar.horizontal.policy, sideways ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff)
            compare(list.QQC.ScrollBar.vertical.policy, data.scrolls ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff)
        }

        function test_the_titles_beside_the_lines_scroll_bar_lay_out_their_own_columns() {
            const list = createTemporaryObject(list_component, scene, { width: 900, room: 400, trailing_inset: 18 })
            verify(list !== null)
            const titles = findChild(list, "titles")
            compare(titles.available_width, list.contentWidth - 18)
            compare(titles.fit.actions_width, 0)
            verify(titles.fit.widths[0] < list.line_fits.first.widths[0] || titles.fit.widths[1] < list.line_fits.first.widths[1],
                   "the titles' columns end before the scroll bar")
        }

        // Lines its page scrolls: each one there at once (not only those in view), the list as
        // tall as its titles, its lines and its totals, the bar under them only when it scrolls
        // sideways, and never an up and down of its own.
        function test_a_list_its_page_scrolls_builds_every_line_data() {
            return [
                { tag: "wide enough", width: 900, sideways: false },
                { tag: "narrower than the columns that never give way", width: 120, sideways: true }
            ]
        }

        function test_a_list_its_page_scrolls_builds_every_line(data) {
            const list = createTemporaryObject(every_row_component, scene, { width: data.width, actions_width: 100 })
            verify(list !== null)
            for (let i = 0; i < scene.page_rows.count; ++i) {
                verify(findChild(list, "line_" + i) !== null, "line " + i + " built at once")
            }
            const totals = findChild(list, "totals")
            verify(totals !== null, "the totals under the lines")
            compare(totals.width, list.contentWidth)
            compare(list.contentWidth > list.width, data.sideways)
            compare(list.height, list.header_height + scene.page_rows.count * list.line_height + 58 + (data.sideways ? 12 : 0))
            compare(list.flickableDirection, Flickable.HorizontalFlick)
            compare(list.QQC.ScrollBar.vertical.policy, QQC.ScrollBar.AlwaysOff)
            compare(list.QQC.ScrollBar.horizontal.policy, data.sideways ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff)
            verify(findChild(list, "titles") !== null)
            // A line added is built at once too.
            scene.page_rows.append({ label: "Loyer 9", account: "Courant", amount: "−850,00 €", status: "Active" })
            const added = findChild(list, "line_9")
            scene.page_rows.remove(9)
            verify(added !== null, "the added line built at once")
        }

        // Rows removed, added or moved around the line holding the keyboard, the line itself
        // staying: the list moves its current line's place with it, and the keyboard stays on
        // the line's control, never falling to the line or the list.
        function test_the_keyboard_stays_on_its_line_as_rows_change_around_it_data() {
            return [
                { tag: "a row above removed", change: model => model.remove(0) },
                { tag: "a row added above", change: model => model.insert(0, { label: "Loyer neuf", account: "Courant",
                                                                                amount: "−1,00 €", status: "Active",
                                                                                extra: 0 }) },
                { tag: "a row below removed", change: model => model.remove(5) },
                { tag: "a row from below moved above it", change: model => model.move(6, 0, 1) },
                { tag: "a row above removed and added again below it",
                  change: model => { const row = model.get(2); const copy = { label: row.label, account: row.account,
                                                                              amount: row.amount, status: row.status,
                                                                              extra: 0 }
                                     model.remove(2); model.insert(6, copy) } }
            ]
        }

        function test_the_keyboard_stays_on_its_line_as_rows_change_around_it(data) {
            const model = createTemporaryObject(changing_rows, scene)
            const list = createTemporaryObject(list_component, scene, { width: 900, room: 600, actions_width: 100,
                                                                       model: model })
            verify(list !== null)
            tryVerify(() => findChild(list, "line_3") !== null, Patience.ms, "the line is built")
            const edit = findChild(list, "line_3").key_target
            verify(edit !== null, "the line has a control")
            edit.forceActiveFocus(Qt.TabFocusReason)
            tryCompare(list, "currentIndex", 3)
            data.change(model)
            waitForRendering(list)
            verify(edit.activeFocus, "the line's control still holds the keyboard, not " + list.Window.activeFocusItem)
            compare(model.get(list.currentIndex).label, "Loyer 3", "the current line is the row's")
        }
    }
}
