import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/list_models.js" as ListModels

// The expenses card's rows: one share row per category (34 px high, more for a name that
// wraps), 4 px apart, in a view that scrolls only when the rows outgrow it. The card is
// sized for its rows, so the wheel normally goes on to the page: a view with nothing to
// scroll takes no wheel turn. The rows are 18 px narrower than the view, which leaves the
// scroll bar its room.
Item {
    id: root

    property var rows: null

    // A field of row `index`, or `fallback` while the row is going away.
    function field(index, name, fallback) {
        const row = ListModels.row_at(root.rows, index)
        return row && row[name] !== undefined ? row[name] : fallback
    }


    readonly property real content_width: Math.max(0, Math.max(root.width, 50) - 18)
    readonly property real rows_height: rows_column.height
    readonly property bool scrolls: root.rows_height > root.height

    Flickable {
        id: flick
        objectName: "flick"
        anchors.fill: parent
        clip: true
        interactive: root.scrolls
        contentWidth: root.content_width
        contentHeight: root.rows_height
        boundsBehavior: Flickable.StopAtBounds
        QQC.ScrollBar.vertical: QQC.ScrollBar {
            policy: root.scrolls ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
        }

        Column {
            id: rows_column
            spacing: 4

            Repeater {
                id: repeater
                model: ListModels.row_count(root.rows)
                // qmllint disable unqualified
                delegate: BreakdownBarRow {
                    required property int index
                    // A new list is a new model: the rows are read again from it.
                    objectName: "bar_row_" + index
                    width: root.content_width
                    label: root.field(index, "label", "")
                    amount_text: root.field(index, "amount_text", "")
                    share_text: root.field(index, "share_text", "")
                    color_index: root.field(index, "color_index", 0)
                    share_permille: root.field(index, "share_permille", 0)
                    is_negative: root.field(index, "is_negative", false)
                }
                // qmllint enable unqualified
            }
        }
    }
}
