import QtQuick
import Quillmoor
import "../widgets/table_columns.js" as TableColumns
import "../widgets/list_models.js" as ListModels

// The accounts table: one row per account (a click opens the editor, the history action
// opens the balance history), then one total per currency. Short of room the owners, types
// and names give way; the balance, the state and the actions stay in view.
Rectangle {
    id: root

    required property var page

    // The rows' width and their columns, laid out by the list for its titles and every row.
    readonly property real table_width: list.contentWidth
    // The table's layout and its lines', as the list draws them.
    readonly property var columns: list.columns
    readonly property var lines: list.lines
    readonly property var line_fits: list.line_fits
    readonly property int row_count: ListModels.row_count(root.page.accounts)
    readonly property int total_count: ListModels.row_count(root.page.account_totals)
    // The right edge of the balance column (on the figures' row of lines on two rows): every
    // total ends there, under the balances it sums.
    readonly property real balance_right: {
        const two_rows = !!list.lines && list.lines.two_rows
        const layout = list.lines ? (two_rows ? list.lines.second : list.lines.first) : null
        const fit = root.line_fits ? (two_rows ? root.line_fits.second : root.line_fits.first) : null
        const records = layout && Array.isArray(layout.records) ? layout.records : []
        const index = records.findIndex((record) => record.role === "balance_money")
        return index >= 0 && fit ? fit.starts[index] + fit.widths[index] : root.table_width - 12
    }
    // Every total at one size: the widest takes the room it needs beside the label (at least
    // 160 px), and only where even the widest row cannot hold it do all of them come down
    // together, so that no currency's total reads smaller than another's.
    readonly property real total_widest: Math.ceil(ListModels.widest_advance(total_metrics, root.page.account_totals,
                                                                            "amount_text")) + 1
    readonly property real total_room: Math.max(0, Math.min(Math.max(160, root.total_widest), root.balance_right - 12 - 120))
    readonly property int total_pixel_size: root.total_widest <= root.total_room ? 15
                                            : Math.max(9, Math.floor(15 * root.total_room / root.total_widest))
    FontMetrics {
        id: total_metrics
        font.pixelSize: 15
        font.weight: 700
    }

    // As tall as the list, which lies inside the border.
    height: list.height
    radius: 12
    color: Theme.surface
    border.width: 1
    border.color: Theme.separator
    clip: true

    TableList {
        id: list
        objectName: "sideways"
        x: 1
        y: 1
        width: root.width - 2
        records: root.page.column_records
        actions_width: root.page.actions_width
        compact_actions_width: TableColumns.compact_actions_room(true, false)
        header_name: "table_header"
        builds_every_row: true
        every_row_model: root.page.accounts

        // qmllint disable unqualified
        delegate: TableLine {
            id: row
            required property int index
            required property var model
            row_name: "account_row_" + row.index
            width: root.table_width
            lines: list.lines
            fits: root.line_fits
            source: row.model
            first_row.status_badge_max_width: 172
            first_row.amount_sign: row.model.balance_sign > 0 ? AmountSigns.positive
                                  : row.model.balance_sign < 0 ? AmountSigns.negative : AmountSigns.none
            first_row.show_edit: true
            first_row.show_history: true
            first_row.history_label: qsTr("Historique du solde")
            onEdit: root.page.open_row(row.model.id)
            onHistory: root.page.open_account_history(row.model.id)
        }

        // One total per currency, under the balances they sum.
        totals: Column {
            // A 10 px band under the last account, its line inset by 12 on each side.
            Item {
                objectName: "totals_separator"
                visible: root.total_count > 0
                width: root.table_width
                height: 10
                Rectangle {
                    x: 12
                    y: 5
                    width: Math.max(0, root.table_width - 24)
                    height: 1
                    color: Theme.separator
                }
            }

            Repeater {
                model: root.page.account_totals
                delegate: Item {
                    id: total
                    required property int index
                    required property var model
                    objectName: "total_row_" + total.index
                    width: root.table_width
                    height: 58

                    // The totals stand on a tinted band, set apart from the accounts above.
                    Rectangle {
                        objectName: "total_band"
                        width: root.table_width
                        height: total.height
                        color: Theme.surface_muted
                    }
                    Text {
                        objectName: "total_title"
                        x: 18
                        y: 7
                        width: Math.max(0, root.balance_right - root.total_room - 18)
                        height: 25
                        text: qsTr("Total des comptes") + (root.total_count > 1 ? " · " + total.model.currency : "")
                        textFormat: Text.PlainText
                        font.pixelSize: 17
                        font.weight: 700
                        color: Theme.text
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "total_count"
                        x: 18
                        y: 32
                        width: Math.max(0, root.balance_right - root.total_room - 18)
                        height: 18
                        text: total.model.count_text + " "
                              + (total.model.plural ? qsTr("comptes concernés") : qsTr("compte concerné"))
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: Theme.text_muted
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "total_amount"
                        x: root.balance_right - width
                        width: root.total_room
                        height: total.height
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignRight
                        text: total.model.amount_text
                        textFormat: Text.PlainText
                        font.pixelSize: root.total_pixel_size
                        font.weight: 700
                        color: total.model.sign > 0 ? Theme.success : total.model.sign < 0 ? Theme.error : Theme.text
                    }
                }
            }
        }
        // qmllint enable unqualified
    }
}
