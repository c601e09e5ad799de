import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience

// A table its page scrolls, the keyboard on a line below the page's first screenful: when its
// lines come to take two rows each (a figure saved wider, a narrower page), its titles and the
// lines above the keyboard grow, and the line holding the keyboard is brought back into the
// page's view. The list's own titles growing moves its start with its place: no scroll of the
// user's, which would leave the view where the user put it.
Item {
    id: scene
    width: 1000
    height: 400

    // The window keeps the keyboard focus in view, as the program's windows do.
    FocusInView {}

    readonly property var records: [
        { title: "Libellé", role: "label", emphasis: true, width: 90, flex: 2, gives_way: 1 },
        { title: "Compte", role: "account", width: 75, flex: 1, gives_way: 0 },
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
            for (let i = 0; i < 20; ++i) {
                rows.append({ label: "Loyer " + i, account: "Courant", amount: "−850,00 €", status: "Active" })
            }
        }
    }

    Flickable {
        id: page
        width: 900
        height: 300
        contentWidth: page.width
        contentHeight: table.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        TableList {
            id: table
            width: page.width
            records: scene.records
            header_metrics: title_metrics
            actions_width: 100
            builds_every_row: true
            every_row_model: rows
            delegate: TableLine {
                required property int index
                required property var model
                row_name: "line_" + index
                width: table.contentWidth
                lines: table.lines
                fits: table.line_fits
                source: model
                first_row.show_edit: true
            }
        }
    }

    TestCase {
        id: test_case
        name: "PageScrolledTableFocus"
        when: windowShown

        function in_page(item) {
            const top = item.mapToItem(page, 0, 0).y
            return top >= -0.5 && top + item.height <= page.height + 0.5
        }

        function test_the_line_holding_the_keyboard_stays_in_view_as_the_lines_take_two_rows() {
            tryVerify(() => findChild(table, "line_12") !== null, Patience.ms, "every line is built")
            verify(!table.lines.two_rows, "one row a line at first")
            const edit = findChild(table, "line_12").key_target
            verify(edit !== null)
            edit.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => in_page(edit), Patience.ms, "the line is shown as it takes the keyboard")
            Patience.settle(test_case, scene)
            verify(page.contentY > 0, "the line lies below the page's first screenful")
            page.width = 300
            tryVerify(() => table.lines.two_rows, Patience.ms, "two rows a line in the narrower page")
            Patience.settle(test_case, scene)
            verify(edit.activeFocus, "the keyboard stays on the line")
            verify(in_page(edit), "the line holding the keyboard lies at " + edit.mapToItem(page, 0, 0).y
                                  + " in a page " + page.height + " tall")
        }
    }
}
