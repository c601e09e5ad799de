import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor
import "../widgets/loading.js" as Loading
import "../widgets/list_models.js" as ListModels
import "../widgets/table_columns.js" as TableColumns
import "../widgets/editor_placement.js" as EditorPlacement
import "../widgets/table_measure.js" as TableMeasure
import "../widgets/table_lines.js" as TableLines

// The household's transaction list: header, filters, list states, the table, and at its
// right the transaction editor while one is open. It owns no data: every value is a
// property its host links to the window, every action a signal its host forwards. The
// editor and the two confirmations read and write the editor's values here.
Item {
    id: screen

    // Where no row of its tables is left (the last one deleted), the keyboard goes to the
    // page's new item.
    readonly property Item key_fallback: new_transaction_button
    // The transaction the page was opened for (a Dashboard's recent line): once the list holds
    // its row, the row comes into view, current, the keyboard on its first control. Dropped
    // then, or once the list has loaded without it.
    property string arrival_transaction_id: ""

    // Filters and list.
    property int account_filter_index: 0
    // The first entry of the account and category filters: every account, every category.
    readonly property int every_entry: 0
    // A regional format was chosen that applies at the next start: until then dates are
    // still read in the running one, which the editor says.
    property bool regional_format_pending: false
    property int category_filter_index: 0
    property int subcategory_filter_index: 0
    property var transaction_filter_accounts: []
    property var category_filter_entries: []
    property var subcategory_filter_entries: []
    property string account_filter_name: ""
    property var transactions: null
    property bool transactions_busy: false
    // The rows listed answer other filters than the boxes show; the answer is on its way.
    property bool transactions_stale: false
    property bool transactions_has_more: false
    property string transactions_status_text: ""
    // What the editor's refusal is about, a value of TransactionRefusedFields (`none`: above its footer).
    property int transactions_refused_field: 0
    // The refusals of the editor's other fields that still stand, each at its field's number.
    property var transactions_kept_refusals: []
    property string transactions_notice_text: ""
    property string transactions_export_notice: ""

    // The editor and what it edits.
    property int editor_mode: 0
    property bool editor_busy: false
    property string editor_transaction_id: ""
    property int editor_protection_kind: 0
    // What the transaction in the editor lets be typed, for every field of the form alike:
    // each field of one free to change (also while its protection is being read: what is typed
    // then is kept, and the save waits for the protection); the date and the amounts alone of a
    // posted scheduled payment being corrected; nothing of a protected one.
    readonly property bool editor_fields_editable: screen.editor_protection_kind === TransactionProtections.none
                                                   || screen.editor_protection_kind === TransactionProtections.loading
    readonly property bool editor_amounts_editable: screen.editor_fields_editable
                                                    || screen.editor_protection_kind === TransactionProtections.recurring
    property var editor_account_labels: []
    property int editor_account_index: 0
    property string editor_account_name: ""
    property string editor_date: ""
    property int editor_is_credit: 0
    property string editor_amount: ""
    property string editor_label: ""
    property string editor_amount_display: ""
    property var editor_category_labels: []
    property var editor_category_items: null
    property int editor_category_index: 0
    property int editor_suggested_category_index: -1
    property int editor_status_index: 0
    property string editor_scheduled_due_date: ""

    // Split lines (text: amount typed, value: category index) and their summary.
    property var editor_split_lines: null
    property string splits_total_text: ""
    property string splits_allocated_text: ""
    property string splits_remaining_text: ""
    property string splits_message: ""
    property bool splits_balanced: false
    // The split line its refusal names, -1 for the split as a whole.
    property int split_refused_line: -1
    property bool split_refused_category: false

    // Provenance of a planned transaction or transfer.
    property int planned_provenance_choice: 1
    property string occurrence_due_date: ""
    // The due date is the program's proposal (the item's own day), not a stored link's.
    property bool occurrence_due_date_proposed: false
    property int occurrence_index: -1
    property var occurrence_candidates: []
    property string occurrence_message: ""

    // Transfers.
    property string transfer_id: ""
    property int transfer_kind: 0
    property int transfer_source_index: 0
    property int transfer_destination_index: 0
    property int transfer_asset_index: 0
    property var transfer_destination_accounts: []
    property var transfer_asset_choices: []
    property string transfer_date: ""
    property string transfer_amount: ""
    property string transfer_label: ""
    property int transfer_status_index: 0

    // A posted loan payment: the correction being typed and the figures as recorded.
    property string mortgage_payment_loan_name: ""
    property var mortgage_payment_category_labels: []
    property var mortgage_payment_categories: null
    property int mortgage_payment_category_index: 0
    property string mortgage_payment_principal_text: ""
    property string mortgage_payment_interest_text: ""
    property string mortgage_payment_insurance_text: ""
    property string mortgage_payment_total_text: ""
    property string mortgage_payment_recorded_principal_text: ""
    property string mortgage_payment_recorded_interest_text: ""
    property string mortgage_payment_recorded_insurance_text: ""
    property string mortgage_payment_recorded_total_text: ""

    // The two confirmations.
    property bool delete_dialog_open: false
    property bool cancellation_dialog_open: false

    // Beside the open editor the list keeps the page less the editor's 390 px and the gap,
    // unless its table could not keep there its dates, amounts and actions with twelve
    // characters of each label, category and account: the editor then lies over the whole
    // page, under a shade. The rows have the card less its borders and the vertical scroll
    // bar (TransactionsTable), and are judged at that width.
    readonly property bool editor_open: screen.editor_mode !== TransactionEditorModes.closed
    readonly property bool editor_over_page: EditorPlacement.over_page(screen.editor_open, screen.width,
                                                                       EditorPlacement.transaction_editor_width, [
        { layout: screen.column_layout, inset: EditorPlacement.frame + EditorPlacement.scroll_reserve }])
    readonly property real content_width: Math.max(0, screen.width
        - EditorPlacement.taken_beside(screen.editor_open, screen.editor_over_page,
                                       EditorPlacement.transaction_editor_width))
    readonly property int row_count: ListModels.row_count(screen.transactions)
    readonly property real filter_share: (screen.content_width - EditorPlacement.page_margin) / 3 - 6
    // Where three filters of 120 px do not fit their row (beside the editor at display scale
    // 1.5), each takes a line of its own, as wide as the column.
    readonly property bool filters_stacked: screen.content_width - EditorPlacement.page_margin < 3 * 120 + 2 * 8
    // The columns keep their base widths while the table has room for them; beside the open
    // editor or in a narrow window the account, then the category, then the label give way
    // (two lines, then elided), never the date, the amounts or the edit button. An amount keeps
    // the room of its longest figure at the body size; a label leaves room for the transfer icon.
    readonly property var column_specs: [
        // Where a line cannot hold on one row, its date and amounts take a second row under its
        // texts and its edit button. A label comes back week after week: the date and the amount
        // tell its lines apart when heard.
        { title: qsTranslate("TransactionsTable", "Date"), role: "date", width: 96, second_row: true, summary: true,
          metrics: cell_metrics },
        // A transfer's label keeps room for its icon (and every column for its title).
        { title: qsTranslate("TransactionsTable", "Libellé"), role: "label", emphasis: true,
          icon: row => row.is_transfer ? "qrc:/qt/qml/Quillmoor/icons/transfer.svg" : "",
          // A transfer between two accounts keeps both of them, the source's name and the
          // destination's each giving way: the row has no account cell to tell either.
          route: row => row.route_from && row.route_to ? [row.route_from, row.route_to] : null,
          width: 150, flex: 3, gives_way: 2, floor: 60, metrics: label_metrics, icon_room: 20, holds_title: true },
        { title: qsTranslate("TransactionsTable", "Catégorie"), role: "category", width: 110, flex: 2, gives_way: 1,
          metrics: cell_metrics, holds_title: true },
        { title: qsTranslate("TransactionsTable", "Compte"), role: "account", width: 110, flex: 2, gives_way: 0,
          metrics: cell_metrics, holds_title: true },
        { title: qsTranslate("TransactionsTable", "Crédit"), role: "credit", colour: "credit", width: 144, align: "right",
          second_row: true, summary: true, metrics: cell_metrics },
        { title: qsTranslate("TransactionsTable", "Débit"), role: "debit", colour: "debit", width: 144, align: "right",
          second_row: true, summary: true, metrics: cell_metrics }
    ]
    // The records measured on every loaded row: where the editor lies and whether a line takes
    // two rows, which stay while the list scrolls. (The revision follows a row saved in its slot.)
    readonly property var column_records: TableMeasure.measured(screen.column_specs,
                                                                ListModels.rows_of(screen.transactions,
                                                                                   screen.transactions?.revision),
                                                                title_metrics)
    // The lines the list shows, any part of them (TransactionsTable sets them; -1 before it
    // has any). The columns share the list's width among the texts and figures of these rows:
    // a column kept wide for a long label further down would elide the account the user reads
    // beside a short one. They change only when a line comes into view or leaves it, not with
    // each pixel of a scroll.
    property int first_row_in_view: -1
    property int last_row_in_view: -1
    readonly property var rows_in_view: ListModels.rows_between(screen.transactions, screen.first_row_in_view,
                                                                screen.last_row_in_view,
                                                                screen.transactions?.revision)
    // Measured on every loaded row while none is in view (the list not laid out yet).
    readonly property var records_in_view: screen.rows_in_view.length > 0
        ? TableMeasure.measured(screen.column_specs, screen.rows_in_view, title_metrics) : screen.column_records
    // With the edit button, its pencil alone short of room.
    readonly property var column_layout: TableColumns.table_layout(screen.column_records, screen.actions_width,
                                                                   TableColumns.compact_actions_room(false, false),
                                                                   title_metrics)
    // The width the rows are laid out in: the list's (the card less its borders and the scroll
    // bar's 18 px).
    readonly property real lines_room: screen.content_width - EditorPlacement.page_margin - EditorPlacement.frame
                                       - EditorPlacement.scroll_reserve
    // Whether a line takes two rows, decided on every loaded row's texts at their least: the
    // list tells the lines in view from it (each line one row high or two), so it must not
    // follow the lines in view, whose columns it would change, and with them the lines in view
    // again, in a loop.
    readonly property bool lines_on_two_rows: TableLines.table_lines(screen.column_records, screen.actions_width,
                                                                     TableColumns.compact_actions_room(false, false),
                                                                     title_metrics, screen.lines_room).two_rows
    // The rows' layouts: one row a transaction, or two (lines_on_two_rows); their columns as the
    // rows in view take them.
    readonly property var lines: TableLines.table_lines(screen.column_records, screen.actions_width,
                                                        TableColumns.compact_actions_room(false, false), title_metrics,
                                                        screen.lines_room, screen.records_in_view)
    // The rows' "✎ Modifier" at its natural width in the language shown (never cut), and the
    // actions column that holds it with 6 px on either side.
    readonly property real edit_label_room: Math.max(TableColumns.least_edit_label_room, edit_probe.natural_label_width)
    readonly property real actions_width: TableColumns.edit_actions_room(screen.edit_label_room, false, false)
    // What the delete confirmation acts on: the editor's own item, a transfer in the
    // transfer editor and a transaction in the transaction editor, never an id left over
    // from an item opened before.
    readonly property string delete_target_id:
        screen.editor_mode === TransactionEditorModes.transfer ? screen.transfer_id
        : screen.editor_mode === TransactionEditorModes.transaction ? screen.editor_transaction_id : ""

    signal new_transaction()
    signal new_transfer()
    signal open_transactions_export()
    signal set_transactions_account_filter(int choice_index)
    signal set_transactions_filter(int choice_index)
    signal refresh_transactions()
    signal reload_transactions()
    signal load_more_transactions()
    signal edit_transaction(string transaction_id)
    signal delete_transaction(string transaction_id)
    signal cancel_mortgage_payment(string transaction_id)
    signal cancel_recurring_occurrence(string transaction_id)
    signal duplicate_transaction()
    signal make_recurring_from_transaction()
    signal save_transaction(int account_choice, string date, int direction, string amount, string description,
                            int category_choice, int planned_flag, int provenance_choice, int occurrence_index)
    signal save_transfer(int source_account_choice, int destination_account_choice, string date, string amount,
                         string description, int planned_flag, int provenance_choice, int occurrence_index)
    signal record_asset_transfer(int transfer_kind, int account_index, int asset_index, string date, string amount,
                                 string description)
    signal save_mortgage_payment_correction(string transaction_id, string principal, string interest,
                                            string insurance, int category_choice)
    signal mortgage_split_changed(string principal, string interest, string insurance)
    signal transaction_kind_changed(int direction)
    signal apply_category_suggestion(string description)
    signal editor_amount_changed(string amount)
    signal add_split_line()
    signal remove_split_line(int split_row)
    signal update_split_line(int split_row, int category_choice, string amount)
    signal transfer_source_changed(int split_row)
    signal find_occurrences()
    signal confirm_planned_origin()

    // The page's acts on its transactions: each takes away the notice of the one before (the
    // export's). Opening an item, a filter, a choice or a line typed in the editor changes nothing;
    // nor does opening the export's chooser, which the user may leave by Escape with the page as it
    // was: the export's line goes as the next export starts.
    readonly property var acts: ["new_transaction", "new_transfer", "delete_transaction",
        "cancel_mortgage_payment", "cancel_recurring_occurrence", "duplicate_transaction",
        "make_recurring_from_transaction", "save_transaction", "save_transfer", "record_asset_transfer",
        "save_mortgage_payment_correction", "confirm_planned_origin"]
    property ActNotices act_notices: ActNotices {
        objectName: "act_notices"
        page: screen
        acts: screen.acts
        notices: ["export_notice"]
        onForget: screen.transactions_export_notice = ""
    }

    // What the editor holds that is not saved, its split lines included: a click elsewhere
    // (another row, a new item, the shade around the editor lying over the list) asks
    // before dropping it, at every window size.
    EditorChanges {
        id: editor_changes
        objectName: "editor_changes"
        name: "transactions"
        open: screen.editor_mode !== TransactionEditorModes.closed
        opening: screen.editor_mode + " " + screen.editor_transaction_id + " " + screen.transfer_id
        // By name: what a question about the item names is read by the same names.
        values: ({ account_index: screen.editor_account_index, date: screen.editor_date,
                   is_credit: screen.editor_is_credit, amount: screen.editor_amount, label: screen.editor_label,
                   category_index: screen.editor_category_index, status_index: screen.editor_status_index,
                   transfer_kind: screen.transfer_kind, transfer_source_index: screen.transfer_source_index,
                   transfer_destination_index: screen.transfer_destination_index,
                   transfer_asset_index: screen.transfer_asset_index, transfer_date: screen.transfer_date,
                   transfer_amount: screen.transfer_amount, transfer_label: screen.transfer_label,
                   transfer_status_index: screen.transfer_status_index,
                   mortgage_payment_principal: screen.mortgage_payment_principal_text,
                   mortgage_payment_interest: screen.mortgage_payment_interest_text,
                   mortgage_payment_insurance: screen.mortgage_payment_insurance_text,
                   mortgage_payment_category_index: screen.mortgage_payment_category_index,
                   split_lines: ListModels.field_values(screen.editor_split_lines, ["text", "value"],
                                                        screen.editor_split_lines?.revision) })
    }
    readonly property bool editor_unsaved: editor_changes.unsaved
    // The item in the editor as it is stored, whatever was typed since: what a question about
    // the item (its deletion, its cancellation) names.
    readonly property string stored_date: editor_changes.opened_values.date
    readonly property string stored_label: editor_changes.opened_values.label
    readonly property string stored_transfer_date: editor_changes.opened_values.transfer_date
    readonly property string stored_transfer_label: editor_changes.opened_values.transfer_label

    // A row of the list opened from it: the item the editor shows is left as it is.
    function open_row(transaction_id) {
        if (screen.editor_mode !== TransactionEditorModes.closed && (transaction_id === screen.editor_transaction_id
                                         || transaction_id === screen.transfer_id)) {
            return
        }
        editor_changes.request(() => screen.edit_transaction(transaction_id))
    }
    function open_new(transfer) {
        editor_changes.request(() => transfer ? screen.new_transfer() : screen.new_transaction())
    }

    // The confirmations belong to the item the editor shows: they close with the editor,
    // and the delete question closes when the editor turns to another item.
    onEditor_modeChanged: {
        if (screen.editor_mode === TransactionEditorModes.closed) {
            screen.delete_dialog_open = false
            screen.cancellation_dialog_open = false
        }
    }
    onDelete_target_idChanged: screen.delete_dialog_open = false

    // qmllint disable unqualified
    TableRowEditButton {
        id: edit_probe
        visible: false
        label_room: 1000
    }
    FontMetrics {
        id: cell_metrics
        font.pixelSize: 14
        font.weight: 400
    }
    // The labels, drawn in the emphasised weight.
    FontMetrics {
        id: label_metrics
        font.pixelSize: 14
        font.weight: 600
    }
    TableTitleMetrics {
        id: title_metrics
    }
    // qmllint enable unqualified

    Rectangle {
        objectName: "page_background"
        anchors.fill: parent
        color: Theme.background
    }

    Item {
        id: list_column
        objectName: "list_column"
        width: screen.content_width
        height: screen.height

        ColumnLayout {
            x: 24
            y: 24
            width: Math.max(0, screen.content_width - EditorPlacement.page_margin)
            height: Math.max(0, screen.height - EditorPlacement.page_margin)
            spacing: 14

            PageHeader {
                id: page_header
                objectName: "page_header"
                Layout.fillWidth: true
                Layout.minimumHeight: page_header.implicitHeight
                Layout.maximumHeight: page_header.implicitHeight
                // Beside an open editor at display scale 1.5 the column is narrow.
                subtitle_wraps: true
                title: screen.account_filter_index === screen.every_entry ? qsTr("Transactions")
                                                                        : qsTr("Transactions — ") + screen.account_filter_name
                subtitle: screen.account_filter_index === screen.every_entry ? qsTr("Toutes les opérations du foyer.")
                                                                           : qsTr("Opérations de ce compte.")
                status_room: status_message.visible ? 280 : 0

                // The page's status line has its place at the header's right: appearing or
                // going, it never moves the table under the pointer.
                StatusSlot {
                    id: status_message
                    objectName: "status_message"
                    visible: screen.transactions_status_text !== "" && screen.editor_mode === TransactionEditorModes.closed
                    x: page_header.text_width + 24
                    width: Math.max(page_header.width - x, 0)
                    height: page_header.height
                    text: screen.transactions_status_text
                    font.pixelSize: 14
                }
            }

            // The actions row. Beside an open editor at display scale 1.5 it is about 180 px
            // wide: "Exporter" and its notices then take a second line, and where the two
            // "new" buttons do not fit their line either they show their icons only, so that
            // every button stays in view.
            Item {
                id: header_row
                objectName: "header_row"
                Layout.fillWidth: true
                Layout.minimumHeight: header_row.two_lines ? 34 + 8 + 34 : 34
                Layout.maximumHeight: header_row.two_lines ? 34 + 8 + 34 : 34

                // The two "new" buttons with their labels (padding, icon cell, label), measured
                // apart from the buttons, whose labels go when they show icons only.
                readonly property real new_buttons_width: 2 * (2 * 12 + 16 + 7) + 8
                                                          + Math.ceil(button_label_metrics.advanceWidth(qsTr("Transaction")))
                                                          + Math.ceil(button_label_metrics.advanceWidth(qsTr("Virement")))
                // The notices shown beside "Exporter", whole. The row takes a second line before
                // they push the button past its edge; a notice longer than that whole line
                // shortens there.
                readonly property real notices_width: (refreshing_notice.visible ? refreshing_notice.implicitWidth + 8 : 0)
                                                      + (export_notice.visible ? Math.ceil(notice_metrics.advanceWidth) + 8 : 0)
                readonly property bool two_lines: header_row.new_buttons_width + 8 + header_row.notices_width
                                                  + export_button.implicitWidth > header_row.width
                readonly property bool icons_only: header_row.new_buttons_width > header_row.width

                FontMetrics {
                    id: button_label_metrics
                    font.pixelSize: 14
                    font.weight: 600
                }

                // Placed by x, so that each button is where it shows from the first frame.
                Item {
                    objectName: "new_buttons"
                    width: new_transfer_button.x + new_transfer_button.width
                    height: 34

                    Button {
                        id: new_transaction_button
                        objectName: "new_transaction_button"
                        width: header_row.icons_only ? 40 : implicitWidth
                        height: 34
                        text: header_row.icons_only ? "" : qsTr("Transaction")
                        accessible_label: qsTr("Transaction")
                        icon: "qrc:/qt/qml/Quillmoor/icons/plus.svg"
                        show_icon: true
                        primary: true
                        onClicked: screen.open_new(false)
                    }
                    Button {
                        id: new_transfer_button
                        objectName: "new_transfer_button"
                        x: new_transaction_button.width + 8
                        width: header_row.icons_only ? 40 : implicitWidth
                        height: 34
                        text: header_row.icons_only ? "" : qsTr("Virement")
                        accessible_label: qsTr("Virement")
                        icon: "qrc:/qt/qml/Quillmoor/icons/transfer.svg"
                        show_icon: true
                        onClicked: screen.open_new(true)
                    }
                }

                RowLayout {
                    id: export_row
                    objectName: "export_row"
                    x: header_row.width - width
                    y: header_row.two_lines ? 34 + 8 : 0
                    width: header_row.two_lines ? header_row.width
                                                : Math.max(0, header_row.width - header_row.new_buttons_width - 8)
                    height: 34
                    spacing: 8

                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                    LoadingNote {
                        id: refreshing_notice
                        objectName: "refreshing_notice"
                        busy: screen.transactions_busy
                        Layout.fillHeight: true
                        Layout.minimumWidth: implicitWidth
                    }
                    Text {
                        id: export_notice
                        objectName: "export_notice"
                        visible: !screen.transactions_busy && screen.transactions_export_notice !== ""
                        Layout.fillHeight: true
                        Layout.preferredWidth: Math.ceil(notice_metrics.advanceWidth)
                        Layout.maximumWidth: Math.ceil(notice_metrics.advanceWidth)
                        Layout.minimumWidth: Math.min(ellipsis.advanceWidth, notice_metrics.advanceWidth)
                        Layout.fillWidth: true
                        text: screen.transactions_export_notice
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: Theme.success
                        // Wraps onto a second line before its end is cut.
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        maximumLineCount: 2
                        verticalAlignment: Text.AlignVCenter
                        // The export's result, of no field: read out as it shows.
                        Accessible.role: Accessible.AlertMessage
                        Accessible.name: text

                        // Its whole width on one line, measured apart from the text, whose width
                        // the row gives.
                        TextMetrics {
                            id: notice_metrics
                            font: export_notice.font
                            text: export_notice.text
                        }
                        TextMetrics {
                            id: ellipsis
                            font: export_notice.font
                            text: "…"
                        }
                    }
                    Button {
                        id: export_button
                        objectName: "export_button"
                        Layout.preferredWidth: implicitWidth
                        Layout.minimumWidth: implicitWidth
                        Layout.minimumHeight: 34
                        Layout.maximumHeight: 34
                        text: qsTr("Exporter")
                        enabled: !screen.transactions_busy && screen.row_count > 0
                        onClicked: screen.open_transactions_export()
                    }
                }
            }

            // Placed by a flow and their widths, not by a row layout: the layout kept the
            // narrower widths of an open editor after it closed, until the page was shown again.
            Flow {
                id: filter_row
                objectName: "filter_row"
                Layout.fillWidth: true
                Layout.minimumHeight: filter_row.implicitHeight
                Layout.maximumHeight: filter_row.implicitHeight
                spacing: 8

                FilterChoice {
                    objectName: "account_filter"
                    section_caption: qsTranslate("TransactionsTable", "Compte")
                    width_wanted: screen.filters_stacked ? filter_row.width : Math.max(120, Math.min(240, screen.filter_share))
                    model: screen.transaction_filter_accounts
                    chosen: screen.account_filter_index
                    onPicked: (index) => {
                        screen.account_filter_index = index
                        screen.set_transactions_account_filter(index)
                    }
                }
                FilterChoice {
                    objectName: "category_filter"
                    section_caption: qsTranslate("TransactionsTable", "Catégorie")
                    width_wanted: screen.filters_stacked ? filter_row.width : Math.max(120, Math.min(300, screen.filter_share))
                    model: screen.category_filter_entries
                    chosen: screen.category_filter_index
                    onPicked: (index) => {
                        screen.category_filter_index = index
                        screen.set_transactions_filter(index)
                    }
                }
                FilterChoice {
                    objectName: "subcategory_filter"
                    section_caption: qsTranslate("CategoryFilterBar", "Sous-catégorie")
                    width_wanted: screen.filters_stacked ? filter_row.width : Math.max(120, Math.min(300, screen.filter_share))
                    model: screen.subcategory_filter_entries
                    chosen: screen.subcategory_filter_index
                    enabled: screen.category_filter_index > screen.every_entry && ListModels.row_count(screen.subcategory_filter_entries) > 1
                    onPicked: (index) => {
                        screen.subcategory_filter_index = index
                        screen.refresh_transactions()
                    }
                }
            }

            RowLayout {
                objectName: "error_state"
                visible: !screen.transactions_busy && screen.transactions_notice_text !== ""
                Layout.fillWidth: true
                Layout.minimumHeight: 40
                Layout.maximumHeight: 40
                spacing: 10

                Text {
                    objectName: "error_message"
                    Layout.fillHeight: true
                    Layout.minimumWidth: implicitWidth
                    text: screen.transactions_notice_text
                    textFormat: Text.PlainText
                    color: Theme.error
                    verticalAlignment: Text.AlignVCenter
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                PlainTextButton {
                    objectName: "retry_button"
                    Layout.minimumHeight: 40
                    text: qsTr("Réessayer")
                    onClicked: screen.reload_transactions()
                }
                Item {
                    Layout.fillWidth: true
                }
            }

            StateCard {
                objectName: "loading_state"
                visible: screen.transactions_busy && screen.row_count === 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: implicitHeight
                centred_text: Loading.word(UiLanguage.index)
            }

            StateCard {
                objectName: "empty_state"
                readonly property bool filtered: screen.category_filter_index > screen.every_entry
                                             || screen.account_filter_index > screen.every_entry
                visible: !screen.transactions_busy && screen.row_count === 0 && screen.transactions_notice_text === ""
                Layout.fillWidth: true
                Layout.minimumHeight: 116
                Layout.maximumHeight: 116
                title: filtered ? qsTr("Aucun résultat") : qsTr("Aucune transaction enregistrée.")
                message: filtered ? "" : qsTr("Ajoutez votre première transaction pour commencer.")
            }

            Loader {
                objectName: "table_loader"
                active: screen.row_count > 0
                visible: active
                // Rows that do not answer the filters shown are faded, not read as their answer.
                opacity: screen.transactions_stale ? Loading.faded : 1
                Layout.fillWidth: true
                Layout.fillHeight: true
                // The card and, while more rows exist, the 38 px footer under it.
                Layout.minimumHeight: screen.transactions_has_more ? 90 : 52
                // The loaded table reads the page by id (the bound-component pragma breaks
                // Loader on Qt 6.4), which qmllint cannot see.
                // qmllint disable unqualified
                sourceComponent: TransactionsTable {
                    page: screen
                }
                // qmllint enable unqualified
            }

            Item {
                objectName: "filler"
                visible: screen.row_count === 0
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }

    EditorShade {
        visible: screen.editor_over_page
        anchors.fill: parent
        onClicked_beside: editor_changes.request(() => screen.editor_mode = TransactionEditorModes.closed)
    }

    Loader {
        objectName: "editor_loader"
        active: screen.editor_mode !== TransactionEditorModes.closed
        x: screen.width - EditorPlacement.transaction_editor_width
        width: EditorPlacement.transaction_editor_width
        height: screen.height
        // qmllint disable unqualified
        sourceComponent: TransactionEditorDialog {
            page: screen
        }
        // qmllint enable unqualified
    }

    Loader {
        objectName: "delete_dialog_loader"
        active: screen.delete_dialog_open
        anchors.fill: parent
        // qmllint disable unqualified
        sourceComponent: TransactionDeleteDialog {
            page: screen
        }
        // qmllint enable unqualified
    }

    UnsavedChangesLoader {
        changes: editor_changes
        anchors.fill: parent
    }

    Loader {
        objectName: "cancellation_dialog_loader"
        active: screen.cancellation_dialog_open
        anchors.fill: parent
        // qmllint disable unqualified
        sourceComponent: TransactionCancellationDialog {
            page: screen
        }
        // qmllint enable unqualified
    }
}
