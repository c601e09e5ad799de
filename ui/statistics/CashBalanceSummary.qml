import QtQuick
import Quillmoor
import "../widgets/box_layout.js" as BoxLayout
import "../widgets/partial_history.js" as PartialHistory

// The line under the cash balance chart: opening balance, closing balance and change, then
// "Historique partiel." while the analysis says its history is partial, naming the accounts
// that open within the period. The figures and a spacer share the spare width; on a card
// too narrow for the line the three figures stand one under the other, the note under
// them, each at its size (only a figure wider than the card on its own line shrinks; the
// note wraps between words).
Item {
    id: summary

    // The page whose cash summary texts the line shows.
    required property var statistics_page

    readonly property bool figures_shown: summary.statistics_page.cash_opening_text !== ""
    readonly property bool note_shown: summary.statistics_page.cash_partial
    readonly property string note_text: summary.statistics_page.cash_opened_text === ""
                                        ? qsTr("Historique partiel.")
                                        : PartialHistory.named(summary.statistics_page.cash_opened_text,
                                                               UiLanguage.index)
    readonly property var figure_lines: [
        LabelledText.labelled(qsTr("Solde initial"), summary.statistics_page.cash_opening_text, UiLanguage.index),
        LabelledText.labelled(qsTr("Solde final"), summary.statistics_page.cash_closing_text, UiLanguage.index),
        LabelledText.labelled(qsTr("Variation"), summary.statistics_page.cash_change_text, UiLanguage.index)]
    readonly property string figures_text: summary.figure_lines.join("   ")
    readonly property real figures_width: Math.ceil(measure.advanceWidth)
    readonly property real note_width: Math.ceil(note_measure.advanceWidth)
    // Whether the figures cannot stand on one line: each then takes a line of its own.
    readonly property bool broken: summary.figures_shown && summary.figures_width > summary.width
    // Whether the note cannot follow the figures on their line: it then starts under them.
    readonly property bool note_below: summary.note_shown
                                       && (summary.broken
                                           || (summary.figures_shown ? summary.figures_width + 8 : 0)
                                              + summary.note_width > summary.width)
    readonly property int figure_lines_shown: !summary.figures_shown ? 0 : summary.broken ? 3 : 1
    readonly property real line_height: 18
    readonly property var cells: {
        const list = []
        if (summary.figures_shown) {
            list.push(BoxLayout.cell(0, measure.advanceWidth, undefined, 1))
        }
        if (summary.note_shown) {
            list.push(BoxLayout.cell(summary.note_width, summary.note_width, undefined, 0))
        }
        list.push(BoxLayout.cell(0, 0, undefined, 1))
        return BoxLayout.solve(list, summary.width, { spacing: 8 })
    }

    implicitHeight: !summary.note_below ? Math.max(1, summary.figure_lines_shown) * summary.line_height
                                        : summary.figure_lines_shown * summary.line_height
                                          + Math.max(1, note.lineCount) * summary.line_height
    height: summary.implicitHeight

    // A cell of the layout; none while the cells lag a change of what is shown.
    function cell_at(index) {
        return index < summary.cells.length ? summary.cells[index] : { pos: 0, size: 0 }
    }

    TextMetrics {
        id: note_measure
        font.pixelSize: 12
        text: summary.note_text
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
        x: summary.broken || summary.note_below ? 0 : summary.cell_at(0).pos
        width: summary.broken || summary.note_below ? summary.width
                                                    : summary.figures_shown ? summary.cell_at(0).size : 0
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
        x: summary.note_below ? 0 : summary.cell_at(summary.figures_shown ? 1 : 0).pos
        y: summary.note_below ? summary.figure_lines_shown * summary.line_height : 0
        width: summary.note_below ? summary.width : summary.note_width
        height: Math.max(1, lineCount) * summary.line_height
        text: summary.note_text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        lineHeightMode: Text.FixedHeight
        lineHeight: summary.line_height
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 12
        color: Theme.analysis_note
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
    }
}
