import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/list_models.js" as ListModels

// What the income card shows when its donut cannot be drawn (a negative correction, or an
// income total that is not positive): the amber warning, then one legend line per category
// (dot, name, amount, share) as beside the donut and as far apart, packed at the top 8 px under
// the warning: a long name wraps, its line growing, before anything is cut.
// qmllint disable unqualified
Item {
    id: root

    property var rows: null

    // A field of row `index`, or `fallback` while the row is going away.
    function field(index, name, fallback) {
        const row = ListModels.row_at(root.rows, index)
        return row && row[name] !== undefined ? row[name] : fallback
    }

    readonly property int row_count: repeater.count
    readonly property real note_height: Math.ceil(note.implicitHeight)
    // The height the part needs at its width: warning, the rows and their gaps.
    readonly property real needed_height: root.note_height + (root.row_count > 0 ? 8 + lines.height : 0) + 8

    Text {
        id: note
        objectName: "note"
        width: root.width
        text: qsTr("Répartition circulaire indisponible : corrections négatives.")
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.analysis_note
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Column {
        id: lines
        y: root.note_height + 8
        width: root.width
        spacing: 4
        Repeater {
            id: repeater
            model: ListModels.row_count(root.rows)
            delegate: BreakdownLegendRow {
                required property int index
                objectName: "fallback_row_" + index
                width: root.width
                label: root.field(index, "label", "")
                amount_text: root.field(index, "amount_text", "")
                share_text: root.field(index, "share_text", "")
                color_index: root.field(index, "color_index", 0)
                negative: root.field(index, "is_negative", false)
            }
        }
    }
}
