import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor
import "../widgets/row_arrival.js" as RowArrival
import "../widgets/table_columns.js" as TableColumns
import "../widgets/table_lines.js" as TableLines

// The list of transactions: a rounded card holding the column header and the rows, which
// scroll sideways together only when even the columns that never give way need more room
// than the card has, and under
// the card the "Charger plus" footer while more rows exist. Rows appended by the footer
// are added below the ones shown, so the list does not move.
Item {
    id: root

    required property var page

    readonly property real table_width: root.page ? root.page.content_width - 48 : 0
    readonly property real visible_width: Math.max(Math.max(root.table_width, 0) - 2, 50)
    // The least width of the columns that never give way (the rows' text columns give way first).
    readonly property real columns_width: TableLines.lines_width(root.page ? root.page.lines : null, 0)
    readonly property real scroll_content_width: Math.max(root.visible_width, root.columns_width + 18)
    readonly property real list_width: Math.max(root.scroll_content_width, 50)
    readonly property real row_width: Math.max(root.list_width - 18, 0)
    // The columns at the rows' width, for the titles (beside the scroll bar) and every row.
    readonly property var line_fits: TableLines.line_fits(root.page ? root.page.lines : null, root.row_width)
    readonly property bool has_footer: root.page ? root.page.transactions_has_more : false

    // The lines in view, for the page to share the columns among their rows.
    Binding {
        when: !!root.page
        target: root.page
        property: "first_row_in_view"
        value: rows.first_in_view
        restoreMode: Binding.RestoreNone
    }
    Binding {
        when: !!root.page
        target: root.page
        property: "last_row_in_view"
        value: rows.last_in_view
        restoreMode: Binding.RestoreNone
    }

    CardShadow {
        anchors.fill: card
        radius: 12
        blur: Theme.dark ? 18 : 14
        offset_y: 2
        color: Qt.rgba(Theme.card_shadow.r, Theme.card_shadow.g, Theme.card_shadow.b, (Theme.dark ? 102 : 20) / 255)
    }

    Rectangle {
        id: card
        objectName: "card"
        width: Math.max(root.table_width, 0)
        height: Math.max(52, root.height - (root.has_footer ? 38 : 0))
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.separator
        clip: true

        Flickable {
            id: sideways
            objectName: "horizontal_scroll"
            x: 1
            y: 1
            width: root.visible_width
            height: Math.max(card.height - 2, 50)
            contentWidth: root.scroll_content_width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            QQC.ScrollBar.horizontal: QQC.ScrollBar {
                objectName: "horizontal_bar"
                policy: root.scroll_content_width > root.visible_width ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
            }

            TableLineHeader {
                id: header
                header_name: "table_header"
                width: Math.max(root.scroll_content_width, 0)
                lines: root.page ? root.page.lines : null
                fits: root.line_fits
                trailing_inset: 18
            }

            ListView {
                id: rows
                objectName: "rows"
                y: header.height
                width: root.list_width
                height: Math.max(sideways.height - header.height, 50)
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: root.page ? root.page.transactions : null
                // The columns are sized for the lines in view (the page's rows_in_view): a line
                // the list keeps made beyond its edges, for the keyboard to reach, is laid out
                // for lines not its own until it comes into view.
                readonly property bool sized_for_rows_in_view: true
                // The first and last lines of which more than half a pixel shows, either of their
                // rows, every line as high as the next (one row or two); -1 while none shows.
                readonly property real line_height: root.page && root.page.lines_on_two_rows
                                                    ? 2 * TableColumns.line_height : TableColumns.line_height
                readonly property int first_in_view: TableLines.first_in_view(rows.contentY - rows.originY, rows.height,
                                                                              rows.count, rows.line_height)
                readonly property int last_in_view: TableLines.last_in_view(rows.contentY - rows.originY, rows.height,
                                                                            rows.count, rows.line_height)
                QQC.ScrollBar.vertical: QQC.ScrollBar {
                    objectName: "vertical_bar"
                    policy: rows.contentHeight > rows.height ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
                }
                // Tab goes down the lines in the order of their rows, whenever the list made them.
                LineOrder {
                    list: rows
                }
                // The row the page was opened for comes into view, current, its first control
                // taking the keyboard as the press came, once the list holds it.
                function show_arrival() {
                    const id = root.page ? root.page.arrival_transaction_id : ""
                    const model = rows.model
                    if (id === "" || !model || typeof model !== "object" || model.count === undefined) return
                    for (let i = 0; i < model.count; ++i) {
                        const record = model.get(i)
                        if (!record || record.id !== id) continue
                        RowArrival.bring_into_view(rows, i, ListView.Contain)
                        rows.currentIndex = i
                        const line = rows.itemAtIndex(i)
                        const control = line ? line.first_row.key_target : null
                        if (!control) return
                        root.page.arrival_transaction_id = ""
                        control.take_keyboard_as_pressed()
                        return
                    }
                    if (!root.page.transactions_busy) root.page.arrival_transaction_id = ""
                }
                // Looked for once the list has laid out what changed.
                // qmllint disable type
                // (the linter reads Qt.callLater as a value; it calls the function once this turn is over)
                onCountChanged: Qt.callLater(rows.show_arrival)
                Component.onCompleted: Qt.callLater(rows.show_arrival)
                Connections {
                    target: root.page
                    function onArrival_transaction_idChanged() {
                        Qt.callLater(rows.show_arrival)
                    }
                }
                // qmllint enable type
                // A row added, or moved by its save, is brought into view.
                Connections {
                    target: rows.model && typeof rows.model === "object" && rows.model.row_arrived !== undefined
                            ? rows.model : null
                    function onRow_arrived(row) {
                        RowArrival.bring_into_view(rows, row, ListView.Contain)
                    }
                }

                // The delegate reads the table by id, which qmllint cannot see.
                // qmllint disable unqualified
                delegate: TableLine {
                    id: row
                    required property int index
                    // The row's record by role (a role named "id" cannot be a property).
                    required property var model
                    row_name: "transaction_row_" + row.index
                    width: root.row_width
                    lines: root.page ? root.page.lines : null
                    fits: root.line_fits
                    source: row.model
                    first_row.amount_sign: row.model.direction
                    first_row.show_edit: true
                    first_row.edit_label_room: root.page ? root.page.edit_label_room : 80
                    onEdit: {
                        if (root.page) {
                            root.page.open_row(row.model.id)
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }
    }

    MoreRowsFooter {
        objectName: "load_more_footer"
        list: rows
        shown: root.has_footer
        busy: !!root.page && root.page.transactions_busy
        y: card.height
        width: Math.max(root.table_width, 0)
        onMore: {
            if (root.page) {
                root.page.load_more_transactions()
            }
        }
    }
}
