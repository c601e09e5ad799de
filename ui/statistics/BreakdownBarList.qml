import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/list_models.js" as ListModels

// The expenses card's rows: one share row per category, 34 px high and 4 px apart, in a
// scroll view that only scrolls when the rows outgrow it (the card is sized for them, so
// the wheel normally goes on to the page). The rows are 18 px narrower than the view,
// which leaves the scroll bar its room.
QQC.ScrollView {
    id: root

    property var rows: null

    // A field of row `index`, or `fallback` while the row is going away.
    function field(index, name, fallback) {
        const row = ListModels.row_at(root.rows, index)
        return row && row[name] !== undefined ? row[name] : fallback
    }


    readonly property real content_width: Math.max(0, Math.max(root.width, 50) - 18)
    readonly property real rows_height: Math.max(0, 38 * repeater.count - 4)

    contentWidth: root.content_width
    contentHeight: root.rows_height
    QQC.ScrollBar.horizontal.policy: QQC.ScrollBar.AlwaysOff
    QQC.ScrollBar.vertical.policy: root.rows_height > root.height ? QQC.ScrollBar.AsNeeded : QQC.ScrollBar.AlwaysOff
    clip: true

    Flickable {
        objectName: "flick"
        interactive: root.rows_height > root.height
        contentWidth: root.content_width
        contentHeight: root.rows_height
        boundsBehavior: Flickable.StopAtBounds

        Column {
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
