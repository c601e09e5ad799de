import QtQuick
import Quillmoor
import "../widgets/box_layout.js" as BoxLayout

// The line under the cash balance chart: opening balance, closing balance and change, then
// "Historique partiel." while the analysis says its history is partial. The figures and a
// spacer share the spare width; on a card too narrow for the line the three figures stand
// one under the other, the note under them, each at its size (only a figure wider than the
// card on its own line shrinks).
Item {
    id: summary

    // The page whose cash summary texts the line shows.
    required property var statistics_page

    readonly property bool figures_shown: summary.statistics_page.cash_opening_text !== ""
    readonly property bool note_shown: summary.statistics_page.cash_partial
    // "label : value" with the language's own punctuation (only French spaces the colon).
    readonly property var figure_lines: [
        qsTr("%1 : %2").arg(qsTr("Solde initial")).arg(summary.statistics_page.cash_opening_text),
        qsTr("%1 : %2").arg(qsTr("Solde final")).arg(summary.statistics_page.cash_closing_text),
        qsTr("%1 : %2").arg(qsTr("Variation")).arg(summary.statistics_page.cash_change_text)]
    readonly property string figures_text: summary.figure_lines.join("   ")
    // Whether the line cannot hold the figures and the note at their size.
    readonly property bool broken: summary.figures_shown
                                   && Math.ceil(measure.advanceWidth) + (summary.note_shown ? 8 + note.implicitWidth : 0)
                                      > summary.width
    readonly property real line_height: 18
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

    implicitHeight: summary.broken ? (3 + (summary.note_shown ? 1 : 0)) * summary.line_height : summary.line_height
    height: summary.implicitHeight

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
        x: summary.broken ? 0 : summary.cell_at(0).pos
        width: summary.broken ? summary.width : summary.figures_shown ? summary.cell_at(0).size : 0
        height: summary.broken ? 3 * summary.line_height : summary.line_height
        text: summary.broken ? summary.figure_lines.join("\n") : summary.figures_text
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.weight: Font.Bold
        color: Theme.text
        lineHeightMode: Text.FixedHeight
        lineHeight: summary.line_height
        verticalAlignment: Text.AlignVCenter
        // Amounts are never cut: a figure wider than the card on its own line shrinks.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        maximumLineCount: 3
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
    }
    Text {
        id: note
        objectName: "cash_partial_note"
        visible: summary.note_shown
        x: summary.broken ? 0 : summary.cell_at(summary.figures_shown ? 1 : 0).pos
        y: summary.broken ? 3 * summary.line_height : 0
        width: implicitWidth
        height: summary.line_height
        text: qsTr("Historique partiel.")
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.analysis_note
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
    }
}
