import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience
import "qrc:/qt/qml/Quillmoor/widgets/table_lines.js" as TableLines
import "qrc:/qt/qml/Quillmoor/widgets/table_measure.js" as TableMeasure

// A table whose lines go from one row to two when a figure saved grows wider than its least
// room, and back when it narrows: every line above the one holding the keyboard grows or
// shrinks with it, and the view around the table scrolls by as much, so that the line the user
// acted on stays where they read it (clear of the titles held over the lines, which grow with
// them). Each way a table is scrolled: by its page (a table built whole), by its own list, and
// by a view around a column of lines; the keyboard on the line, or in an editor it opened while
// the save's answer comes.
Item {
    id: scene
    width: 700
    height: 500

    // The window keeps the keyboard focus in view, as the program's windows do.
    FocusInView {}

    // The line holding the keyboard, below every view's first screenful.
    readonly property int acted_row: 25
    readonly property string narrow_amount: "0,00 €"
    readonly property string wide_amount: "150 000 000,00 €"

    FontMetrics {
        id: title_metrics
        font.pixelSize: 12
        font.weight: 600
    }
    FontMetrics {
        id: cell_metrics
        font.pixelSize: 13
    }

    readonly property var records: [
        { title: "Compte", role: "label", emphasis: true, width: 120, flex: 3, gives_way: 1, metrics: cell_metrics },
        { title: "Titulaires", role: "owners", width: 120, flex: 3, gives_way: 0, metrics: cell_metrics },
        { title: "Solde", role: "amount", width: 90, align: "right", second_row: true, metrics: cell_metrics }
    ]

    // The rows, changed in place as a save changes them: `revision` moves with each change, as
    // the window's list models say theirs.
    component Rows: ListModel {
        property int revision: 0
        function fill() {
            for (let i = 0; i < 40; ++i) {
                append({ label: "Compte " + i, owners: "Camille", amount: scene.narrow_amount })
            }
            ++revision
        }
        function set_amount(row, amount) {
            setProperty(row, "amount", amount)
            ++revision
        }
    }

    component Line: TableLine {
        required property int index
        required property var model
        row_name: "line_" + index
        source: model
        first_row.show_edit: true
    }

    // A table its page scrolls with the rest of it (the accounts).
    Component {
        id: page_scrolled
        Flickable {
            id: page
            readonly property Item table: list
            readonly property Item view: page
            readonly property Rows rows: Rows {}
            width: 360
            height: 300
            contentWidth: page.width
            contentHeight: list.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            TableList {
                id: list
                width: page.width
                records: scene.records
                header_metrics: title_metrics
                actions_width: 100
                builds_every_row: true
                every_row_model: page.rows
                delegate: Line {
                    width: list.contentWidth
                    lines: list.lines
                    fits: list.line_fits
                }
            }
        }
    }

    // A table that scrolls its own lines (the scheduled payments' rules, the transactions).
    Component {
        id: list_scrolled
        TableList {
            id: list
            readonly property Item table: list
            readonly property Item view: list
            readonly property Rows rows: Rows {}
            width: 360
            room: 300
            records: scene.records
            header_metrics: title_metrics
            actions_width: 100
            model: list.rows
            measured_rows: list.rows
            delegate: Line {
                width: list.contentWidth
                lines: list.lines
                fits: list.line_fits
            }
        }
    }

    // A column of lines that a view of its own scrolls (the budget lines).
    Component {
        id: column_scrolled
        Flickable {
            id: view
            readonly property Item table: view
            readonly property Item view: view
            readonly property Rows rows: Rows {}
            readonly property var lines: {
                void view.rows.revision
                const measured = TableMeasure.measured(scene.records, view.rows, title_metrics)
                return TableLines.table_lines(measured, 100, 0, title_metrics, view.width)
            }
            width: 360
            height: 300
            contentWidth: view.width
            contentHeight: column.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: column
                Repeater {
                    model: view.rows
                    delegate: Line {
                        width: view.width
                        lines: view.lines
                    }
                }
            }
        }
    }

    // An editor beside the table, opened from a line: the keyboard in its field while the
    // save's answer lays the lines out anew.
    Rectangle {
        id: editor
        x: 380
        width: 300
        height: 200
        visible: false
        FormKeys {}
        FormTextField {
            objectName: "editor_field"
            width: 200
        }
    }

    TestCase {
        id: test_case
        name: "TableLinePlace"
        when: windowShown

        // Each way a table is scrolled, the keyboard on the line or in an editor it opened.
        function test_the_line_holding_the_keyboard_stays_where_it_was_read_data() {
            const tables = [
                { tag: "a table its page scrolls", component: page_scrolled, titles_held: true },
                { tag: "a table that scrolls its lines", component: list_scrolled, titles_held: true },
                { tag: "a column of lines its view scrolls", component: column_scrolled, titles_held: false }
            ]
            const rows = []
            for (const table of tables) {
                rows.push({ tag: table.tag, component: table.component, in_editor: false, under_titles: false })
                rows.push({ tag: table.tag + ", in an editor it opened", component: table.component, in_editor: true,
                            under_titles: false })
                // Read just under the titles held over the lines, which grow with them.
                if (table.titles_held) {
                    rows.push({ tag: table.tag + ", read under its titles", component: table.component,
                                in_editor: false, under_titles: true })
                }
            }
            return rows
        }

        function cleanup() {
            editor.visible = false
        }

        // The figure saved: from the line, or from the editor the line opened, which closes.
        function saved(made, edit, data, amount) {
            if (data.in_editor) {
                editor.visible = true
                tryVerify(() => findChild(editor, "editor_field").activeFocus, Patience.ms, "the editor takes the keyboard")
            }
            made.rows.set_amount(scene.acted_row, amount)
            if (data.in_editor) {
                Patience.settle(test_case, scene)
                editor.visible = false
                tryVerify(() => edit.activeFocus, Patience.ms, "the editor gives the keyboard back to the line")
            }
        }

        function top_in_scene(item) {
            return item.mapToItem(scene, 0, 0).y
        }

        // Where the line must stand once its rows changed: where it stood, unless the titles
        // held over the lines grew over it, then just under them.
        function kept_place(made, stood) {
            const titles = made.table.headerItem
            return titles ? Math.max(stood, top_in_scene(titles) + titles.height) : stood
        }

        // The figure saved; the line then stands where it stood, or under the titles.
        function saved_and_kept(made, line, edit, data, amount, two_rows) {
            const stood = top_in_scene(line)
            saved(made, edit, data, amount)
            tryVerify(() => line.two_rows === two_rows, Patience.ms, "every line on " + (two_rows ? "two rows" : "one row"))
            Patience.settle(test_case, scene)
            verify(edit.activeFocus, "the keyboard stays on the line")
            const wanted = kept_place(made, stood)
            verify(Math.abs(top_in_scene(line) - wanted) <= 1, "on " + (two_rows ? "two rows" : "one row")
                   + " the line stands at " + top_in_scene(line) + ", read at " + stood + ", kept at " + wanted)
        }

        function test_the_line_holding_the_keyboard_stays_where_it_was_read(data) {
            const made = createTemporaryObject(data.component, scene)
            verify(made !== null)
            made.rows.fill()
            const row_name = "line_" + scene.acted_row
            // The line in the middle of the view, below its first screenful: a list makes it
            // only once it comes near its view.
            if (made.view.positionViewAtIndex !== undefined) {
                tryVerify(() => made.view.count === made.rows.count, Patience.ms, "the rows are given")
                made.view.positionViewAtIndex(scene.acted_row, ListView.Center)
            }
            tryVerify(() => findChild(made.table, row_name) !== null, Patience.ms, "the acted line is made")
            const row = findChild(made.table, row_name)
            const line = row.parent
            const edit = row.key_target
            verify(edit !== null)
            edit.forceActiveFocus(Qt.TabFocusReason)
            Patience.settle(test_case, scene)
            // In the middle of the view, or just under the titles held over the lines.
            const offset = data.under_titles ? made.table.header_height : made.view.height / 2
            made.view.contentY = row.mapToItem(made.view.contentItem, 0, 0).y - offset
            Patience.settle(test_case, scene)
            verify(!line.two_rows, "one row a line at first")
            verify(made.view.contentY - made.view.originY > 0, "the line lies below the view's first screenful")
            const read_at = top_in_scene(line)
            verify(read_at >= 0 && read_at + line.height <= made.view.height, "the line is in view at " + read_at)
            verify(kept_place(made, 0) <= read_at + 0.5, "the line shows under the titles")

            saved_and_kept(made, line, edit, data, scene.wide_amount, true)
            saved_and_kept(made, line, edit, data, scene.narrow_amount, false)
        }
    }
}
