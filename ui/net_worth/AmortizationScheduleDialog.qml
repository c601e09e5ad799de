import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/field_caption.js" as FieldCaption
import "../widgets/list_models.js" as ListModels
import "../widgets/table_measure.js" as TableMeasure

// The month-by-month schedule of the previewed loan, on a card over the whole page: title
// and close icon, the column titles, the installments, the plan's summary line and
// "Fermer". The backdrop takes every press, wheel and key while it is shown; Escape closes.
// A stored loan's rows say in words where each stands (posted, counted as paid as planned
// or still expected); a new loan's plan has no such column.
//
// Every column has one width for the title and all rows: the widest text of that column
// over the whole schedule, then the free width shared equally among the six amounts, which
// stand right-aligned so their digits line up, 12 px at least between two of them. Short of
// room the titles take two lines, then the state goes under its row's number and date.
// Only the rows near the visible part of the list exist, so a 1,200-month schedule costs
// what a short one does. A screen reader hears the card as a dialog named by its title, and the
// schedule as a table: its column titles, then its rows, each cell under its column's title,
// walked by the keyboard from one Tab stop through every installment (KeyedTableRow);
// the header's × is heard with the title, apart from the footer's "Fermer". While it is up the
// form behind it is out of the reader's tree (its shade, `ModalSurfaces`).
FocusScope {
    id: root

    // The installments (`AmortizationData`), the summary line, and the way to close.
    property var rows: null
    property string summary_text: ""

    signal close_requested()

    // The plan's four totals (principal, interest, insurance, all paid), each named, in the
    // order the controller joins them with " · "; a text of another shape is shown as it is.
    function labelled_totals(text) {
        const totals = text.split(" · ")
        if (totals.length !== 4) {
            return text
        }
        const labels = [qsTr("Capital remboursé"), qsTr("Intérêts totaux"), qsTr("Coût de l’assurance"),
                        qsTr("Total à payer")]
        return totals.map((total, index) => LabelledText.labelled(labels[index], total, UiLanguage.index)).join(" · ")
    }

    readonly property real panel_width: Math.min(root.width - 32, 1060)
    readonly property real panel_height: Math.min(root.height - 32, 760)
    readonly property real content_width: root.panel_width - 32
    readonly property real list_width: Math.max(root.content_width, 50)
    readonly property int column_gap: 12
    readonly property int ring_room: 4
    // The six amount fields, in column order.
    readonly property var amount_fields: ["opening", "principal", "interest", "insurance", "total", "closing"]
    readonly property var amount_titles: [qsTr("Capital avant"), qsTr("Capital remboursé"), qsTr("Intérêts"),
                                          qsTr("Assurance"), qsTr("Prélèvement"), qsTr("Capital restant")]
    // Widest text of each amount column with its title on one line, and with its title on two,
    // measured once per schedule and again when the language changes.
    property var amount_one_line_widths: [0, 0, 0, 0, 0, 0]
    property var amount_two_line_widths: [0, 0, 0, 0, 0, 0]
    // The number's and the date's columns (a four-digit number, a date).
    readonly property var lead_widths: [38, 85]
    // The rows' line leaves the scroll bar its own room, so it never covers the last amounts.
    readonly property real line_width: root.list_width - (scroll_bar.visible ? scroll_bar.width + 4 : 0)
    // The state column: shown when the rows carry a state, as wide as its longest text, or
    // what is left beside the amounts (never under its longest word), a state then taking
    // two lines.
    readonly property var state_words: ["", qsTr("Comptabilisée"), qsTr("Comptée comme payée"), qsTr("Prévue")]
    property bool show_state: false
    property real state_natural_width: 0
    property real state_word_width: 0
    // The titles take two lines where the line cannot hold them on one beside the state's
    // longest word; the state goes under its row's number and date where even that is short.
    readonly property real state_least: root.show_state ? root.state_word_width + 3 * root.column_gap : 0
    readonly property bool titles_wrapped: root.used_width(root.amount_one_line_widths) + root.state_least
                                           > root.line_width
    readonly property var amount_text_widths: root.titles_wrapped ? root.amount_two_line_widths
                                                                  : root.amount_one_line_widths
    readonly property bool state_below: root.show_state
                                        && root.used_width(root.amount_text_widths) + root.state_least > root.line_width
    readonly property real state_width: !root.show_state ? 0
                                        : root.state_below ? root.lead_widths[0] + root.column_gap + root.lead_widths[1]
                                        : Math.min(root.state_natural_width,
                                                   Math.max(root.state_word_width, root.state_room(root.amount_text_widths,
                                                                                                   root.line_width)))
    readonly property var column_x: root.layout_columns(root.amount_text_widths,
                                                        root.state_below ? 0 : root.state_width, root.line_width)

    // A row as a screen reader says it: its number and date, each amount after its column's
    // title (six bare amounts tell nothing apart), then its state.
    // A row heard as it reads under the titles: each cell after its column's title, the number,
    // the date and the state as the amounts; a row without a state says none.
    function heard_row(texts) {
        const titles = [qsTr("N°"), qsTr("Date"), ...root.amount_titles, qsTr("État")]
        return FieldCaption.joined(texts.map((text, index) => text === "" ? ""
                                             : LabelledText.labelled(titles[index], text, UiLanguage.index)), ", ")
    }

    function state_text(state) {
        return state > 0 && state < root.state_words.length ? root.state_words[state] : ""
    }

    focus: true
    // The dialog takes the keys from the form behind it as soon as it opens.
    Component.onCompleted: {
        root.remeasure()
        root.forceActiveFocus()
    }
    onRowsChanged: root.remeasure()
    onAmount_titlesChanged: root.remeasure()
    onState_wordsChanged: root.remeasure()

    function remeasure() {
        root.amount_one_line_widths = root.measure_columns(root.rows, root.amount_titles, false)
        root.amount_two_line_widths = root.measure_columns(root.rows, root.amount_titles, true)
        const first = ListModels.row_count(root.rows) > 0 ? ListModels.row_at(root.rows, 0) : null
        root.show_state = first !== null && Number(first.state) > 0
        const texts = root.state_words.concat([qsTr("État")])
        root.state_natural_width = Math.max(...texts.map((text) => root.text_width(text)))
        root.state_word_width = Math.max(...texts.map((text) => Math.max(...text.split(" ").map(
                                                                         (word) => root.text_width(word)))))
    }

    // The width the number, the date and the amounts take with their gaps.
    function used_width(widths) {
        return root.lead_widths[0] + root.lead_widths[1] + 7 * root.column_gap + widths.reduce((sum, w) => sum + w, 0)
    }
    // The width the amounts leave for the state column.
    function state_room(widths, line_width) {
        return line_width - root.used_width(widths) - 3 * root.column_gap
    }

    TextMetrics {
        id: metrics
    }
    FontMetrics {
        id: title_metrics
    }

    function text_width(text) {
        metrics.text = text
        return Math.ceil(metrics.advanceWidth)
    }

    // The longest text of each field over all rows is measured with the title (on two lines
    // when `wrapped`); the amounts of one field share their format, so the longest is the widest.
    function measure_columns(model, titles, wrapped) {
        const count = ListModels.row_count(model)
        const longest = root.amount_fields.map(() => "")
        for (let i = 0; i < count; ++i) {
            const row = ListModels.row_at(model, i)
            for (let c = 0; c < root.amount_fields.length; ++c) {
                const text = String(row[root.amount_fields[c]])
                if (text.length > longest[c].length) {
                    longest[c] = text
                }
            }
        }
        const title_width = (title) => wrapped ? TableMeasure.least_two_line_room(title_metrics, title)
                                                 - TableMeasure.cell_padding
                                               : root.text_width(title)
        return longest.map((text, c) => Math.max(root.text_width(text), title_width(titles[c])))
    }

    // x and width of the nine columns: the number and the date, the amounts at their widest
    // text plus an equal share of what is left, then the state at its widest word (none
    // without states, or where it goes under its row).
    function layout_columns(widths, state_width, line_width) {
        const state_room = state_width > 0 ? state_width + 3 * root.column_gap : 0
        const used = root.used_width(widths)
        const share = Math.max(0, (line_width - used - state_room) / widths.length)
        const lead = root.lead_widths
        const columns = [{ x: 0, width: lead[0] }, { x: lead[0] + root.column_gap, width: lead[1] }]
        let x = lead[0] + lead[1] + 2 * root.column_gap
        for (const w of widths) {
            columns.push({ x: x, width: w + share })
            x += w + share + root.column_gap
        }
        columns.push({ x: x + 2 * root.column_gap, width: state_width })
        return columns
    }

    function close() {
        root.close_requested()
    }

    Rectangle {
        objectName: "schedule_backdrop"
        anchors.fill: parent
        color: Theme.deep_scrim
    }
    // Presses, wheel turns and hovering stop here: the form behind stays as it is.
    ShadePressCatcher {
        surface: root
        onKeyboard_wanted: root.forceActiveFocus()
    }

    Rectangle {
        id: panel
        objectName: "schedule_panel"
        x: (root.width - root.panel_width) / 2
        y: (root.height - root.panel_height) / 2
        width: root.panel_width
        height: root.panel_height
        color: Theme.surface
        border.color: Theme.border_subtle
        Accessible.role: Accessible.Dialog
        Accessible.name: schedule_title.text

        Item {
            id: title_row
            x: 16
            y: 16
            width: root.content_width
            height: 34
            Text {
                id: schedule_title
                objectName: "schedule_title"
                width: parent.width - 34
                height: parent.height
                text: qsTr("Tableau d’amortissement")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 17
                font.weight: 700
                color: Theme.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            DialogCloseIcon {
                objectName: "schedule_close_icon"
                x: parent.width - 34
                dialog_title: schedule_title.text
                onClicked: root.close()
            }
        }

        // The column titles and the rows, one table to assistive technology; it takes the
        // panel's place, so its parts stand where they are drawn.
        Item {
            objectName: "schedule_table"
            width: panel.width
            height: panel.height
            Accessible.role: Accessible.Table
            Accessible.name: schedule_title.text

            Item {
                id: header_row
                objectName: "schedule_header"
                x: 16
                y: title_row.y + title_row.height + 10
                width: root.list_width
                // The titles' band, and under it the state's title where the state goes under its
                // row's number and date: each cell then stands under its own title.
                readonly property real band_height: root.titles_wrapped ? 2 * header_number.implicitHeight
                                                                        : header_number.implicitHeight
                height: header_row.band_height + (root.state_below ? header_number.implicitHeight : 0)
                clip: true
                Accessible.role: Accessible.Row
                Accessible.name: ""
                Repeater {
                    model: [qsTr("N°"), qsTr("Date"), qsTr("Capital avant"), qsTr("Capital remboursé"), qsTr("Intérêts"),
                            qsTr("Assurance"), qsTr("Prélèvement"), qsTr("Capital restant"),
                            root.show_state ? qsTr("État") : ""]
                    // qmllint disable unqualified
                    delegate: Text {
                        id: header_cell
                        required property int index
                        required property string modelData
                        objectName: "schedule_header_" + header_cell.index
                        readonly property bool under: header_cell.index === 8 && root.state_below
                        x: header_cell.under ? 0 : root.column_x[header_cell.index].x
                        y: header_cell.under ? header_row.band_height : 0
                        width: header_cell.under ? root.state_width : root.column_x[header_cell.index].width
                        text: header_cell.modelData
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        horizontalAlignment: header_cell.index >= 2 && header_cell.index <= 7 ? Text.AlignRight
                                                                                              : Text.AlignLeft
                        color: StylePalette.foreground
                        Accessible.role: Accessible.ColumnHeader
                        Accessible.name: text
                        Accessible.ignored: text === ""
                    }
                    // qmllint enable unqualified
                }
                Text {
                    id: header_number
                    visible: false
                    text: qsTr("N°")
                }
            }

            // The rows' view, `ring_room` wider on each side than the list: the keyboard's ring
            // around a row stands clear of its first and last texts.
            Item {
                id: list_view
                objectName: "schedule_list_view"
                x: 16 - root.ring_room
                y: header_row.y + header_row.height + 10
                width: root.list_width + 2 * root.ring_room
                height: Math.max(50, footer.y - 10 - summary.height - 10 - list_view.y)
                clip: true

                ListView {
                    id: list
                    objectName: "schedule_list"
                    x: root.ring_room
                    width: root.list_width
                    height: list_view.height
                    model: root.rows
                    boundsBehavior: Flickable.StopAtBounds
                    // Another schedule is entered from its first installment.
                    onModelChanged: list.currentIndex = 0
                    QQC.ScrollBar.vertical: QQC.ScrollBar {
                        id: scroll_bar
                        objectName: "schedule_scroll_bar"
                        policy: list.contentHeight > list.height ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
                    }
                    // qmllint disable unqualified
                    delegate: KeyedTableRow {
                        id: schedule_row
                        readonly property var record: ListModels.row_at(root.rows, schedule_row.index)
                        readonly property var texts: schedule_row.record
                                                     ? [schedule_row.record.number, schedule_row.record.date,
                                                        schedule_row.record.opening, schedule_row.record.principal,
                                                        schedule_row.record.interest, schedule_row.record.insurance,
                                                        schedule_row.record.total, schedule_row.record.closing,
                                                        root.state_text(Number(schedule_row.record.state))]
                                                     : ["", "", "", "", "", "", "", "", ""]
                        // Its line, its ring clear of the scroll bar.
                        width: root.line_width
                        ring_outset: root.ring_room
                        current: ListView.isCurrentItem
                        heard: root.heard_row(schedule_row.texts)
                        // The state's lines decide the row's height; under the number and the date it
                        // adds them to the row's line.
                        readonly property real state_lines: state_height.lineCount > 1 || root.state_below
                                                            ? state_height.implicitHeight : 0
                        height: root.state_below ? 28 + schedule_row.state_lines + 4
                                : schedule_row.state_lines > 0 ? schedule_row.state_lines + 10 : 28
                        Text {
                            id: state_height
                            visible: false
                            width: root.state_width
                            text: schedule_row.texts[8]
                            wrapMode: Text.WordWrap
                        }
                        Repeater {
                            model: 9
                            delegate: Text {
                                id: cell
                                required property int index
                                objectName: "schedule_cell_" + cell.index
                                readonly property bool under: cell.index === 8 && root.state_below
                                x: cell.under ? 0 : root.column_x[cell.index].x
                                y: cell.under ? 24 : 0
                                width: cell.under ? root.state_width : root.column_x[cell.index].width
                                height: cell.under ? schedule_row.height - 24 : root.state_below ? 28 : schedule_row.height
                                // Clear of the ring's top and bottom.
                                verticalAlignment: cell.under ? Text.AlignTop : Text.AlignVCenter
                                wrapMode: cell.index === 8 ? Text.WordWrap : Text.NoWrap
                                text: schedule_row.texts[cell.index]
                                textFormat: Text.PlainText
                                horizontalAlignment: cell.index >= 2 && cell.index <= 7 ? Text.AlignRight : Text.AlignLeft
                                color: cell.index >= 2 ? Theme.text : Theme.text_muted
                                Accessible.role: Accessible.Cell
                                Accessible.name: cell.text
                                // A row without a state has nothing in that column to hear.
                                Accessible.ignored: cell.text === ""
                            }
                        }
                    }
                    // qmllint enable unqualified
                }
            }
        }

        Text {
            id: summary
            objectName: "schedule_summary"
            x: 16
            y: footer.y - 10 - summary.height
            width: root.content_width
            text: root.labelled_totals(root.summary_text)
            textFormat: Text.PlainText
            // Between its totals or after a caption, never inside an amount, whose spaces
            // do not break.
            wrapMode: Text.WordWrap
            color: Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Button {
            id: footer
            objectName: "schedule_close"
            way_out: WaysOut.cancelled
            x: 16 + root.content_width - footer.width
            y: panel.height - 16 - footer.height
            subtle: true
            text: qsTr("Fermer")
            onClicked: root.close()
        }
    }

    // Escape closes it wherever the focus stands in it; Tab goes round it alone.
    FormKeys {
        takes_keyboard_itself: true
        onEscape_pressed: root.close()
    }
}
