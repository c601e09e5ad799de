import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/loading.js" as Loading
import "../widgets/list_models.js" as ListModels
import "../widgets/scroll_into_view.js" as ScrollIntoView
import "../widgets/table_columns.js" as TableColumns
import "../widgets/table_lines.js" as TableLines
import "../widgets/table_measure.js" as TableMeasure

// "Activité récente": the 50 newest operations in a table (Date, Libellé, Compte, Montant,
// and Statut while one is planned), or an empty state that says "Chargement…" while the figures are loading.
// Activating a row (a click, Return or Space on the line the keyboard is on, or its press
// for a screen reader) opens the transactions page.
// Delegates, inline components and loaded children read this file's ids (the bound-component
// pragma breaks Loader on Qt 6.4), which qmllint cannot see.
// qmllint disable unqualified
DashboardCard {
    id: root

    property var rows: null
    property bool busy: false

    // Raised as a line is opened: the transactions page opens with that transaction in view.
    signal open_transactions(string transaction_id)

    readonly property int row_count: ListModels.row_count(root.rows)
    // What the card's empty state shows.
    readonly property url empty_icon: "qrc:/qt/qml/Quillmoor/icons/transfer.svg"
    readonly property string empty_message: Loading.value_or_word(root.busy, qsTr("Aucune opération enregistrée."),
                                                                         UiLanguage.index)
    readonly property real inner_width: Math.max(0, root.width - 36)
    // The account's name gets a third of the free width. The date column is 10 px wider than
    // 86 so that a full date fits in the wider font used here. Short of room the account gives
    // way first, then the label: two lines, then elided with the whole text in a tooltip, as in
    // every table. Both are measured on the rows in their cells' fonts: the rule only knows a
    // text is cut, and keeps twelve characters of it, from its measured rooms, so that a short
    // account word ("Überweisung") wider than the column's base takes its room from the label's
    // long name rather than be elided beside it. Where an operation cannot hold on one row with
    // twelve characters of its label and of its account beside its date, state and amount (a
    // narrow card once the state column shows), its date, state and amount take a second row
    // under its label and account, as in every table of lines.
    readonly property var column_specs: [
        { title: qsTr("Date"), role: "date", width: 96, second_row: true },
        { title: qsTr("Libellé"), role: "label", emphasis: true, width: 120, flex: 2, gives_way: 1,
          metrics: label_metrics },
        {},
        { title: qsTr("Compte"), role: "account", width: 90, flex: 1, gives_way: 0, metrics: cell_metrics },
        // A planned operation is not paid yet: it says so on a badge, in the word the
        // transactions list gives it; a posted one shows none. The column is there while a
        // planned operation is listed, as wide as its badges or its title, whichever is wider:
        // no room kept that a name could use.
        root.has_planned ? { title: qsTr("Statut"), role: root.planned_word, measured_role: root.planned_word,
                             badge: true, width: 0, align: "center", second_row: true, metrics: badge_metrics }
                         : {},
        // In the colour of its tone: red out, green in, plain for a transfer; as wide as the
        // widest amount in view, so that every amount the user sees keeps its size.
        { title: qsTr("Montant"), role: "amount", colour: "signed", width: 144, align: "right", second_row: true,
          metrics: cell_metrics }
    ]
    // Measured on every row: whether a line takes two rows, which stays while the list scrolls.
    readonly property var column_records: TableMeasure.measured(root.column_specs, root.rows, title_metrics)
    // The columns share the lines' width among the texts and figures of the lines in view, as
    // in the transactions list: an amount column kept wide for a larger amount further down
    // would elide the label or the account the user reads beside a smaller one. Measured on
    // every row while no line shows (the list not laid out yet).
    readonly property var rows_in_view: ListModels.rows_between(root.rows, list.first_in_view, list.last_in_view)
    readonly property var records_in_view: root.rows_in_view.length > 0
        ? TableMeasure.measured(root.column_specs, root.rows_in_view, title_metrics) : root.column_records
    readonly property real body_y: 18 + heading.height + 10

    // What the state column shows of a row: its state while it is planned, else nothing.
    readonly property var planned_word: row => row && row.planned ? String(row.status) : ""
    readonly property bool has_planned: ListModels.texts(root.rows, root.planned_word).some(text => text !== "")

    // The titles' type, whose room the state and amount columns keep.
    TableTitleMetrics {
        id: title_metrics
    }
    // The badges' type, in which the planned state is measured.
    FontMetrics {
        id: badge_metrics
        font.pixelSize: 12
    }
    // The cells' type, in which the accounts and the amounts are measured.
    FontMetrics {
        id: cell_metrics
        font.pixelSize: 14
        font.weight: 400
    }
    // The labels' type: the cells' size in the emphasised weight.
    FontMetrics {
        id: label_metrics
        font.pixelSize: 14
        font.weight: 600
    }

    DashboardCardTitle {
        id: heading
        objectName: "recent_card_title"
        x: 18
        y: 18
        width: Math.max(0, root.inner_width - subtitle.implicitWidth)
        elide: Text.ElideNone
        text: qsTr("Activité récente")
    }
    Text {
        id: subtitle
        x: 18 + root.inner_width - implicitWidth
        y: 18
        text: qsTr("50 dernières opérations")
        textFormat: Text.PlainText
        font.pixelSize: 11
        color: Theme.disabled_text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Loader {
        objectName: "recent_empty_state"
        active: root.row_count === 0
        x: 18
        y: root.body_y
        width: root.inner_width
        height: Math.max(0, root.height - 18 - root.body_y)
        sourceComponent: EmptyState {
            icon: root.empty_icon
            message: root.empty_message
        }
    }
    Item {
        id: table
        objectName: "recent_table"
        visible: root.row_count > 0
        x: 18
        y: root.body_y
        width: root.inner_width
        height: Math.max(88, root.height - 18 - root.body_y)
        // The lines on one row or two at the rows' width (beside the scroll bar), and their
        // columns, computed once for the titles and every line.
        readonly property var lines: TableLines.table_lines(root.column_records, 0, 0, title_metrics, table.width - 18,
                                                              root.records_in_view)
        readonly property var line_fits: TableLines.line_fits(table.lines, table.width - 18)
        // Whether a line takes two rows, decided on every row's texts at their least: the lines
        // in view follow from the lines' height, so it must not follow them, in a loop.
        readonly property bool two_rows: TableLines.table_lines(root.column_records, 0, 0, title_metrics,
                                                                table.width - 18).two_rows
        // The rows' room under the titles holds whole lines (a line on two rows is two rows
        // high): the list ends under its last whole line, never across one with the card's
        // margin free below it.
        readonly property int rows_a_line: table.two_rows ? 2 : 1
        readonly property real line_height: table.rows_a_line * TableColumns.line_height
        readonly property real rows_room: Math.max(0, table.height - header.height)

        TableLineHeader {
            id: header
            y: ScrollIntoView.held_titles_y(table, header.height)
            readonly property bool pinned_band: true
            z: 1
            width: table.width
            header_name: "recent_table_header"
            lines: table.lines
            fits: table.line_fits
            trailing_inset: 18
        }
        ListView {
            id: list
            objectName: "recent_list"
            y: header.height
            width: table.width
            height: table.rows_room < table.line_height ? table.rows_room
                    : Math.floor(table.rows_room / table.line_height + 0.001) * table.line_height
            clip: true
            model: root.row_count
            boundsBehavior: Flickable.StopAtBounds
            // The columns are sized for the lines in view (the card's rows_in_view): a line the
            // list keeps made beyond its edges, for the keyboard to reach, is laid out for lines
            // not its own until it comes into view.
            readonly property bool sized_for_rows_in_view: true
            readonly property int first_in_view: TableLines.first_in_view(list.contentY - list.originY, list.height,
                                                                          list.count, table.line_height)
            readonly property int last_in_view: TableLines.last_in_view(list.contentY - list.originY, list.height,
                                                                        list.count, table.line_height)
            interactive: contentHeight > height
            QQC.ScrollBar.vertical: QQC.ScrollBar {
                policy: list.contentHeight > list.height ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
            }
            // The line holding the keyboard is the list's current one, kept made when scrolled
            // away, and the list's one Tab stop.
            LineOrder {
                list: list
                one_stop: true
            }
            delegate: TableLine {
                id: row
                required property int index
                readonly property var record: ListModels.row_at(root.rows, row.index)
                row_name: "recent_row_" + row.index
                width: list.width - 18
                lines: table.lines
                fits: table.line_fits
                source: row.record
                // The amount's tone, one of AmountSigns: red out, green in, plain for a transfer.
                first_row.amount_sign: row.record ? row.record.tone : AmountSigns.none
                // No button on the line: the line itself takes the keyboard, and Return opens
                // the transactions as a click does.
                first_row.keyed: true
                // The list is one Tab stop, on its current line (the first until the keyboard
                // stood on another): Tab goes on to the card's next control, not down fifty lines.
                first_row.keyed_tab_stop: row.ListView.isCurrentItem
                // An operation is named by its place among the newest (the card is given no
                // record's id): Up and Down walk from line to line by it, and a reload gives the
                // keyboard back to the line at the same place.
                first_row.row_key: "recent_" + row.index
                onEdit: root.open_transactions(row.record ? String(row.record.transaction_id) : "")
            }
        }
    }
}
