import QtQuick
import Quillmoor
import "../widgets/box_layout.js" as BoxLayout

// The legend under the balance chart: the caption, a green and a red square with their
// labels, and the amber note while the history shown is partial or reaches into the
// current period; packed left at their natural widths, 8 px apart.
Item {
    id: legend

    // The page whose caption and history flags the legend shows.
    required property var statistics_page

    readonly property bool note_shown: legend.statistics_page.history_note_visible
    readonly property var cells: {
        const text = (width) => BoxLayout.cell(width, width, undefined, 0)
        const swatch = BoxLayout.cell(10, 10, 10, 1)
        const list = [text(caption.implicitWidth), swatch, text(positive_label.implicitWidth), swatch,
                      text(negative_label.implicitWidth)]
        if (legend.note_shown) {
            list.push(text(note.implicitWidth))
        }
        list.push(BoxLayout.cell(0, 0, undefined, 1))
        return BoxLayout.solve(list, legend.width, { spacing: 8 })
    }

    height: 16

    // A cell of the layout; none while the cells lag a change of what is shown.
    function cell_at(index) {
        return index < legend.cells.length ? legend.cells[index] : { pos: 0, size: 0 }
    }

    Text {
        id: caption
        objectName: "period_caption"
        x: legend.cell_at(0).pos
        width: legend.cell_at(0).size
        height: 16
        text: legend.statistics_page.period_balance_caption
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Rectangle {
        objectName: "positive_swatch"
        x: legend.cell_at(1).pos
        width: 10
        height: 10
        color: Theme.success
    }
    Text {
        id: positive_label
        objectName: "positive_label"
        x: legend.cell_at(2).pos
        width: legend.cell_at(2).size
        height: 16
        text: qsTr("Solde positif")
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Rectangle {
        objectName: "negative_swatch"
        x: legend.cell_at(3).pos
        width: 10
        height: 10
        color: Theme.error
    }
    Text {
        id: negative_label
        objectName: "negative_label"
        x: legend.cell_at(4).pos
        width: legend.cell_at(4).size
        height: 16
        text: qsTr("Solde négatif")
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        id: note
        objectName: "history_note"
        visible: legend.note_shown
        x: legend.cell_at(5).pos
        width: implicitWidth
        height: 16
        text: legend.statistics_page.history_current_period ? qsTr("Période en cours.") : qsTr("Historique partiel.")
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.analysis_note
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
    }
}
