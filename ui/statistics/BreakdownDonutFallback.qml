import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/box_layout.js" as BoxLayout
import "../widgets/list_models.js" as ListModels

// What the income card shows when its donut cannot be drawn (a negative correction, or an
// income total that is not positive): the amber warning, then one plain line per category
// (dot, name, amount, share), packed at the top, 24 px high and 8 px apart.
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
    // Warning, the rows, and a filler that takes what is left.
    readonly property var cells: {
        const cells = [BoxLayout.fixed(root.note_height)]
        for (let i = 0; i < root.row_count; ++i) {
            cells.push(BoxLayout.fixed(24))
        }
        cells.push(BoxLayout.cell(0, 0, undefined, 1))
        return BoxLayout.solve(cells, root.height, { spacing: 8 })
    }
    // The height the part needs at its width: warning, rows and gaps.
    readonly property real needed_height: root.note_height + 32 * root.row_count + 8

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
    Repeater {
        id: repeater
        model: ListModels.row_count(root.rows)
        delegate: Item {
            id: row
            required property int index
            readonly property color row_color: root.field(row.index, "is_negative", false)
                                               ? Theme.error
                                               : Theme.category_color(root.field(row.index, "color_index", 0), Theme.theme_index)
            readonly property var parts: BoxLayout.solve([BoxLayout.fixed(9),
                                                          BoxLayout.cell(0, name_metrics.advanceWidth, undefined, 1),
                                                          BoxLayout.fixed(Math.ceil(amount_metrics.advanceWidth)),
                                                          BoxLayout.fixed(60)], root.width, { spacing: 7 })
            objectName: "fallback_row_" + index
            y: index + 1 < root.cells.length ? root.cells[index + 1].pos : 0
            width: root.width
            height: 24

            TextMetrics {
                id: name_metrics
                font.pixelSize: 12
                text: root.field(row.index, "label", "")
            }
            TextMetrics {
                id: amount_metrics
                font.pixelSize: 12
                font.weight: Font.Bold
                text: root.field(row.index, "amount_text", "")
            }
            Rectangle {
                objectName: "dot"
                x: row.parts[0].pos
                y: 7
                width: 9
                height: 9
                radius: 4
                color: row.row_color
            }
            Text {
                objectName: "label"
                x: row.parts[1].pos
                width: row.parts[1].size
                height: 24
                text: root.field(row.index, "label", "")
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.text
                elide: Text.ElideRight
                maximumLineCount: 1
                verticalAlignment: Text.AlignVCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "amount"
                x: row.parts[2].pos
                width: row.parts[2].size
                height: 24
                text: root.field(row.index, "amount_text", "")
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.Bold
                color: row.row_color
                verticalAlignment: Text.AlignVCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "share"
                x: row.parts[3].pos
                width: 60
                height: 24
                text: root.field(row.index, "share_text", "")
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.Bold
                color: Theme.text_muted
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
