import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/list_models.js" as ListModels
import "../widgets/table_columns.js" as TableColumns
import "../widgets/table_measure.js" as TableMeasure
import "../widgets/list_position.js" as ListPosition

// The card of the past and coming payments over 90 days on each side of today: one row
// per unposted occurrence with its "Prévision" badge and the post action on due rows, and
// one per occurrence a linked transaction paid, with its "Payée" badge and that day; a loan
// installment counted as paid as planned has its "Comptée comme payée" badge and the post action.
Rectangle {
    id: root

    onPaymentsChanged: ListPosition.replace_model(list, root.payments)

    property var payments: null
    property bool actions_enabled: true
    // A refused posting: the occurrence (rule and ISO date) and what to do, shown under its
    // row's post action, until a click elsewhere (`refusal_dismissed`) or its cause is mended.
    property string refusal_rule_id: ""
    property string refusal_date: ""
    property string refusal_text: ""
    property bool refusal_dismissed: false
    readonly property bool refusal_shown: root.refusal_text !== "" && !root.refusal_dismissed
    // The card's height without a refused posting's line, which the page gives it.
    property real resting_height: 0
    // The refused payment's place among the rows, -1 while none is refused.
    readonly property int refused_index: {
        if (!root.refusal_shown) {
            return -1
        }
        const rows = ListModels.rows_of(root.payments, root.payments?.revision)
        return rows.findIndex((row) => row && row.rule_id === root.refusal_rule_id && row.date_iso === root.refusal_date)
    }
    // The room the card takes besides for the refused row's line, measured from the refusal's
    // own words at the rows' width: what the line needs past the list's foot while its row
    // shows in the list at its top, so that the row never stands in view there without its line
    // (the list scrolled back to its top would cut it); nothing where the room holds it.
    readonly property real refusal_room: {
        if (root.refused_index < 0) {
            return 0
        }
        const lines_room = root.resting_height - 49 - list.header_height
        const row_top = root.refused_index * list.line_height
        if (row_top >= lines_room) {
            return 0
        }
        const line_bottom = row_top + list.line_height + Math.ceil(refusal_probe.implicitHeight)
        return Math.max(0, line_bottom - Math.max(lines_room, list.line_height))
    }
    onRefusal_textChanged: root.refusal_dismissed = false
    onRefusal_rule_idChanged: root.refusal_dismissed = false
    onRefusal_dateChanged: root.refusal_dismissed = false

    // The labels and accounts take the room of the longest one, up to a bound, the amounts
    // and states theirs whole at their size. Short of room the accounts, then the labels
    // give way (two lines, then elided); the dates, amounts, states and the post action
    // never do. Where a payment cannot hold on one row, its date, amount and state take a
    // second row under its label, account and post action.
    readonly property var column_records: TableMeasure.measured([
        // A rule comes due month after month: its date and amount tell its rows apart when heard.
        { title: qsTr("Date"), role: "date", width: 96, second_row: true, summary: true, metrics: body_metrics },
        { title: qsTr("Libellé"), role: "label", emphasis: true, width: 130, flex: 3, gives_way: 1,
          metrics: cell_metrics },
        { title: qsTr("Compte"), role: "account", width: 100, flex: 2, gives_way: 0, metrics: body_metrics },
        { title: qsTr("Montant"), role: "amount", width: 110, align: "right", second_row: true, summary: true,
          metrics: body_metrics },
        { title: qsTr("Statut"), role: "status", badge: true, width: 112, align: "center", second_row: true,
          metrics: badge_metrics }
    ], root.payments, list.header_metrics)
    // The table's layout with the post button, and room for "Aktionen" over it.
    readonly property var columns: list.columns

    signal post_occurrence(string rule_id, string date)

    radius: 12
    color: Theme.surface

    FontMetrics {
        id: cell_metrics
        font.pixelSize: 14
        font.weight: 600
    }
    FontMetrics {
        id: body_metrics
        font.pixelSize: 14
    }
    FontMetrics {
        id: badge_metrics
        font.pixelSize: 12
    }
    border.width: 1
    border.color: Theme.border
    clip: true

    SectionHeading {
        objectName: "payments_heading"
        x: 16
        y: 12
        width: root.width - 32
        title: qsTr("Échéances passées et à venir · 90 jours")
    }

    TableList {
        id: list
        objectName: "payments_list"
        x: 1
        y: 48
        width: root.width - 2
        // The rest scroll into view, row by row.
        room: root.height - 49
        records: root.column_records
        actions_width: TableColumns.other_actions_room(list.header_metrics)
        header_name: "payments_header"
        Component.onCompleted: ListPosition.replace_model(list, root.payments)

        // qmllint disable unqualified
        delegate: TableLine {
            id: row
            required property int index
            required property var model
            row_name: "payment_row_" + row.index
            width: list.contentWidth
            lines: list.lines
            fits: list.line_fits
            source: row.model
            // Paid, or counted as paid as planned: the badge says so in the paid colour; the
            // badge takes its column's room, which fits the longest state.
            first_row.status_badge_success: row.model.paid === true || row.model.counted === true
            first_row.status_badge_max_width: list.width
            first_row.show_post: row.model.due && row.model.paid !== true && root.actions_enabled
            first_row.post_refusal: refusal_line.text
            // An occurrence is its rule's on its day: the list made anew after a posting finds
            // the rows beside the posted one by it, and the next ✓ takes the keyboard.
            first_row.row_key: row.model.rule_id + "|" + row.model.date_iso
            onPost: root.post_occurrence(row.model.rule_id, row.model.date_iso)

            readonly property bool refused: root.refusal_shown && row.model.rule_id === root.refusal_rule_id
                                            && row.model.date_iso === root.refusal_date
            readonly property alias refusal: refusal_line
            // The refused row and its line come into view in the part of the list the page shows,
            // so that the page stays where the user pressed; they stay there as the language or
            // the rows above change.
            AnswerInView {
                visible: false
                target: row.refused ? refusal_line : null
                field: row.refused ? row.first_row : null
                shown: row.refused
                answer: refusal_line.text
            }
            // Under its own row, across it and so under its post action: the rows below make
            // room for it rather than lie under it.
            Text {
                id: refusal_line
                objectName: "payment_refusal"
                visible: row.refused
                width: row.width
                leftPadding: 16
                rightPadding: 16
                bottomPadding: 8
                text: row.refused ? root.refusal_text : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignRight
                font.pixelSize: 13
                color: Theme.error
                // No field's: read out as it comes, and told by the row's post button.
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }
        // qmllint enable unqualified
    }

    // The refused row's line as it is drawn under its row, measured.
    Text {
        id: refusal_probe
        visible: false
        width: list.contentWidth
        leftPadding: 16
        rightPadding: 16
        bottomPadding: 8
        text: root.refusal_text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 13
    }

    Text {
        objectName: "payments_empty"
        visible: list.count === 0
        x: 16
        y: 48 + list.header_height + 10
        width: root.width - 32
        text: qsTr("Aucune échéance à venir.")
        color: Theme.text_muted
        font.pixelSize: 13
        wrapMode: Text.Wrap
    }
}
