import QtQuick
import Quillmoor
import "../widgets/box_layout.js" as BoxLayout

// The line under the cash balance chart: opening balance, closing balance and change, then
// "Historique partiel." while the analysis says its history is partial. The figures and a
// spacer share the spare width; on a narrow card the figures shrink to fit, the note keeps
// its width.
Item {
    id: summary

    // The page whose cash summary texts the line shows.
    required property var statistics_page

    readonly property bool figures_shown: summary.statistics_page.cash_opening_text !== ""
    readonly property bool note_shown: summary.statistics_page.cash_partial
    // "label : value" with the language's own punctuation (only French spaces the colon).
    readonly property string figures_text:
        qsTr("%1 : %2").arg(qsTr("Solde initial")).arg(summary.statistics_page.cash_opening_text) + "   "
        + qsTr("%1 : %2").arg(qsTr("Solde final")).arg(summary.statistics_page.cash_closing_text) + "   "
        + qsTr("%1 : %2").arg(qsTr("Variation")).arg(summary.statistics_page.cash_change_text)
    readonly property var cells: {
        const list = []
        if (summary.figures_shown) {
            list.push(BoxLayout.cell(0, measure.advanceWidth, undefined, 1))
        }
        if (summary.note_shown) {
            list.push(BoxLayout.cell(note.implicitWidth, note.implicitWidth, undefined, 0))
        }
        list.push(BoxLayout.cell(0, 0, undefined, 1))
        return BoxLayout.solve(list, summary.width, { spacing: 8 })
    }

    height: 18

    // A cell of the layout; none while the cells lag a change of what is shown.
    function cell_at(index) {
        return index < summary.cells.length ? summary.cells[index] : { pos: 0, size: 0 }
    }

    TextMetrics {
        id: measure
        font.pixelSize: 12
        font.weight: Font.Bold
        text: summary.figures_text
    }
    Text {
        objectName: "cash_summary_figures"
        visible: summary.figures_shown
        x: summary.cell_at(0).pos
        width: summary.figures_shown ? summary.cell_at(0).size : 0
        height: 18
        text: summary.figures_text
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.weight: Font.Bold
        color: Theme.text
        // Amounts are never cut: on a narrow card the whole line shrinks.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 6
        maximumLineCount: 1
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
    }
    Text {
        id: note
        objectName: "cash_partial_note"
        visible: summary.note_shown
        x: summary.cell_at(summary.figures_shown ? 1 : 0).pos
        width: implicitWidth
        height: 18
        text: qsTr("Historique partiel.")
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.analysis_note
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
    }
}
