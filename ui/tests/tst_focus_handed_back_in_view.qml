import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience

// A panel closing hands the keyboard back to a line of the page in the same turn as the page's
// column takes its new height (key figures that stood one to a row beside the panel go back to
// one row): the column is placed anew only as the next frame is drawn. The line is shown where
// that frame places it, the page moved the least from where the user had it, and not where the
// column stood before, which would leave the page scrolled off once the column is placed.
Item {
    id: scene
    width: 600
    height: 400

    // The window keeps the keyboard focus in view, as the program's windows do.
    FocusInView {}

    property real figures_height: 600

    // What holds the keyboard for a moment as the panel goes (its loader): no Tab stop, outside
    // the page.
    Item {
        id: holder
        x: 500
        width: 50
        height: 50
    }

    Flickable {
        id: page
        width: 400
        height: 300
        contentWidth: page.width
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: page.width
            Item {
                objectName: "figures"
                width: column.width
                height: scene.figures_height
            }
            Repeater {
                id: lines
                model: 12
                delegate: Item {
                    required property int index
                    width: column.width
                    height: 40
                    activeFocusOnTab: true
                }
            }
        }
    }

    TestCase {
        id: test_case
        name: "FocusHandedBackInView"
        when: windowShown

        function init() {
            scene.figures_height = 600
            page.contentY = 0
            Patience.settle(test_case, scene)
        }

        // Before: the figures' height and the page's place as the panel was open. After: the
        // figures' height as it closes, and where the page stands once the line is shown, the
        // least move that shows line 3 (at `after` + 120 to + 160 in the column).
        function test_the_line_is_shown_where_the_column_ends_placed_data() {
            return [
                // The line already in view where the column ends: nothing moves.
                { tag: "the part above the line shrinks", before: 600, at: 100, after: 200, expected: 100 },
                // The line below the view where the column ends: the page moves just enough.
                { tag: "the part above the line grows", before: 200, at: 100, after: 600, expected: 460 },
            ]
        }

        function test_the_line_is_shown_where_the_column_ends_placed(data) {
            scene.figures_height = data.before
            Patience.settle(test_case, scene)
            page.contentY = data.at
            holder.forceActiveFocus()
            Patience.settle(test_case, scene)
            compare(page.contentY, data.at, "the page stands where the user had it")
            const line = lines.itemAt(3)
            // In one turn, as a panel closing does it.
            scene.figures_height = data.after
            line.forceActiveFocus(Qt.OtherFocusReason)
            Patience.settle(test_case, scene)
            verify(line.activeFocus)
            compare(page.contentY, data.expected, "the page moved the least that shows the line")
        }
    }
}
