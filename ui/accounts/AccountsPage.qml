import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/loading.js" as Loading
import "../widgets/list_models.js" as ListModels
import "../widgets/table_columns.js" as TableColumns
import "../widgets/editor_placement.js" as EditorPlacement

// The household's accounts: header, the row of "Nouveau compte" and "Rapprocher", the
// page's states, the table with its totals per currency, and at its right, from the page's
// top to its bottom, the account editor or the reconciliation panel. It owns no data:
// values are properties its host links to the window, actions signals the host forwards.
Item {
    id: screen

    // Where no row of its tables is left (the last one deleted), the keyboard goes to the
    // page's new item.
    readonly property Item key_fallback: new_account_button

    // The list.
    property var accounts: null
    property var account_totals: null
    property bool accounts_busy: false
    property string accounts_status_text: ""
    property bool reconciliation_mismatch: false

    // The account editor.
    property bool account_editor_open: false
    property string account_editor_id: ""
    property string account_editor_name: ""
    property string account_editor_iban: ""
    property string account_iban_text: ""
    property int account_editor_type_index: 0
    property string account_editor_currency_code: "EUR"
    property int account_editor_currency_index: 0
    property bool account_editor_currency_locked: false
    // What locks it (AccountCurrencyLocks): operations, the opening balance alone, a
    // reconciliation, a scheduled payment or a loan; none while not locked.
    property int account_editor_lock_cause: AccountCurrencyLocks.none
    // The field the editor's refusal names, a value of AccountRefusedFields (`none`: above the footer).
    property int account_editor_refused_field: 0
    // The refusals of the editor's other fields that still stand, each at its field's number.
    property var accounts_kept_refusals: []
    property string account_editor_opening_balance: "0,00"
    property bool account_editor_opening_locked: false
    property string account_editor_opening_date: ""
    property var account_owner_choices: null

    // The reconciliation panel.
    property bool reconciliation_open: false
    property var account_choices: []
    property int reconciliation_account_index: 0
    property string reconciliation_date_text: ""
    property string reconciliation_balance_text: ""
    // The statement balance as the bank line shows it, with its currency once it reads.
    property string reconciliation_statement_text: ""
    property string reconciliation_computed_balance_text: "—"
    property string reconciliation_difference_text: "—"
    property bool reconciliation_balanced: false
    property string reconciliation_error: ""
    // The panel's field its refusal names, a value of ReconciliationRefusedFields (`none`: under the figures).
    property int reconciliation_refused_field: 0
    // The refusal of the panel's other field that still stands, at its field's number.
    property var reconciliation_kept_refusals: []

    // One account's balance history.
    property bool history_open: false
    property bool history_busy: false
    property bool history_failed: false
    property string history_account_name: ""
    property string history_type_label: ""
    property string history_currency: ""
    property bool history_partial: false
    property bool history_future_entries: false
    property int history_point_count: 0
    property string history_first_date: ""
    property string history_last_date: ""
    property string history_middle_date: ""
    property string history_first_balance: ""
    property string history_last_balance: ""
    property string history_change: ""
    property string history_axis_top: ""
    property string history_axis_middle: ""
    property string history_axis_bottom: ""
    property int history_axis_width: 90
    property int history_zero_line: -1
    property string history_path: ""
    property var history_rows: null

    // The balance chart of one currency.
    property int balance_chart_period_index: 2
    property var balance_chart_labels: null
    property int balance_chart_filter_index: 0
    property bool balance_chart_busy: false
    property string balance_chart_status_text: ""
    property bool balance_chart_partial: false
    // The accounts that open within the chart's period, which its partial-history badge names.
    property string balance_chart_opened_text: ""
    property var balance_chart_time_axis: null
    property var balance_chart_bars: null
    property var balance_chart_amount_axis: null
    property int balance_chart_zero_line: -1
    property string balance_chart_start_text: "—"
    property string balance_chart_end_text: "—"
    property string balance_chart_change_text: "—"
    // The window's height: a tall window gives the chart panel more room.
    property real content_height: screen.height

    // The deletion's card names and deletes the account it was opened for.
    property string delete_target_id: ""
    property string delete_target_name: ""
    readonly property bool delete_card_open: screen.delete_target_id !== ""

    readonly property int row_count: ListModels.row_count(screen.accounts)
    readonly property int total_count: ListModels.row_count(screen.account_totals)
    readonly property bool panel_open: screen.account_editor_open || screen.reconciliation_open
    readonly property real panel_width: EditorPlacement.account_panel_width
    // Beside an open panel the page keeps its width less the panel's and the gap, unless the
    // table (in its card's frame) could not keep there its currency, balance and actions with
    // twelve characters of each name, type and owner: the panel then lies over the whole page,
    // under a shade.
    readonly property bool editor_over_page: EditorPlacement.over_page(screen.panel_open, screen.width, screen.panel_width,
                                                                       [{ layout: screen.table_columns, inset: EditorPlacement.frame }])
    readonly property real content_width: Math.max(0, screen.width - EditorPlacement.page_margin
        - EditorPlacement.taken_beside(screen.panel_open, screen.editor_over_page, screen.panel_width))
    // The names (bold, after their icon), the types and the owners take the room of the
    // longest one, up to a bound beyond which they wrap onto a second line; short of room the
    // owners, then the names, then the (short) types give way (two lines, then elided), never
    // the currency, the reconciliation state, the balance or the actions.
    readonly property var column_records: [
        // The name keeps room for its icon (and every column for its title).
        { title: qsTranslate("AccountsTable", "Compte"), role: "name", emphasis: true, icon: screen.account_icon,
          width: 120, flex: 3, gives_way: 1, floor: 60, metrics: name_metrics, icon_room: 20 },
        { title: qsTranslate("AccountsTable", "Type"), role: "type_label", width: 100, flex: 1, gives_way: 2,
          metrics: owner_metrics, holds_title: true },
        { title: qsTranslate("AccountsTable", "Titulaires"), role: "owners_text", width: 120, flex: 3, gives_way: 0,
          metrics: owner_metrics },
        // Where an account cannot hold on one row, its currency, reconciliation state and balance
        // take a second row under its texts and actions.
        { title: qsTranslate("AccountsTable", "Devise"), role: "currency", width: 70, align: "right", second_row: true,
          metrics: owner_metrics },
        // Short of room the long reconciliation title over its badges shrinks before an amount does.
        // A badge while the account has a reconciliation gap, nothing otherwise.
        { title: qsTranslate("AccountsTable", "Rapprochement"), badge: true, width: 180, align: "center", second_row: true,
          role: screen.gap_text, measured_role: screen.gap_text, metrics: badge_metrics, title_shrinks: true },
        { title: qsTranslate("AccountsTable", "Solde"), role: "balance_money", colour: "signed", width: 144, align: "right",
          second_row: true, metrics: owner_metrics }
    ]
    // The history and edit buttons, the pencil alone short of room.
    readonly property real actions_width: TableColumns.edit_actions_room(screen.edit_label_room, true, false)
    // The table's layout as its list draws it, and its rows' layouts on the table's width: one
    // row an account, or two where one cannot hold.
    readonly property var table_columns: accounts_table.columns
    readonly property var lines: accounts_table.lines
    // The icon of an account's type before its name.
    function account_icon(account) {
        const icons = ["account_checking", "account_savings", "account_cash", "account_card"]
        const name = account.account_type >= 0 && account.account_type < icons.length ? icons[account.account_type]
                   : "account_other"
        return "qrc:/qt/qml/Quillmoor/icons/" + name + ".svg"
    }
    // The rows' "✎ Modifier" at its natural width in the language shown.
    readonly property real edit_label_room: edit_metrics.room
    // The reconciliation badge's text while the account has a gap, nothing otherwise.
    function gap_text(account) {
        return account.reconciliation_gap_date !== ""
            ? qsTranslate("AccountsTable", "Écart au %1").arg(account.reconciliation_gap_date) : ""
    }

    FontMetrics {
        id: badge_metrics
        font.pixelSize: 12
    }
    EditLabelMetrics {
        id: edit_metrics
    }
    FontMetrics {
        id: name_metrics
        font.pixelSize: 14
        font.weight: 600
    }
    FontMetrics {
        id: owner_metrics
        font.pixelSize: 14
        font.weight: 400
    }

    signal new_account()
    signal edit_account(string account_id)
    signal save_account(string name, string currency_code, string opening_balance, int type_index, string iban)
    signal delete_account(string account_id)
    signal toggle_owner(string person_id)
    signal copy_iban()
    signal open_reconciliation(string account_id)
    // "Calculer l’écart" pressed; and the date typed or the account chosen, which refuses
    // nothing of what does not read yet.
    signal reconciliation_date_changed(string statement_date, int account_row, string statement_balance)
    signal reconciliation_statement_edited(string statement_date, int account_row, string statement_balance)
    signal add_reconciliation(string statement_date, int account_row, string statement_balance)
    signal open_account_history(string account_id)
    signal load_accounts()
    signal load_balance_chart()

    // What the open panel holds that is not saved: a click elsewhere (another account, a
    // new one, the reconciliation, the shade around a panel lying over the page) asks before
    // dropping it, at every window size.
    EditorChanges {
        id: editor_changes
        objectName: "editor_changes"
        name: "accounts"
        open: screen.panel_open
        opening: screen.account_editor_open + " " + screen.account_editor_id + " " + screen.reconciliation_open
        values: screen.account_editor_open
                ? [screen.account_editor_name, screen.account_editor_iban, screen.account_editor_type_index,
                   screen.account_editor_currency_index, screen.account_editor_currency_code,
                   screen.account_editor_opening_balance,
                   ListModels.field_values(screen.account_owner_choices, ["selected"],
                                           screen.account_owner_choices?.revision)]
                : [screen.reconciliation_date_text, screen.reconciliation_balance_text]
    }
    readonly property bool editor_unsaved: editor_changes.unsaved

    function open_row(account_id) {
        if (screen.account_editor_open && account_id === screen.account_editor_id) return
        editor_changes.request(() => screen.edit_account(account_id))
    }

    function account_at(index) {
        return ListModels.row_at(screen.accounts, index)
    }
    function ask_delete(account_id, name) {
        screen.delete_target_name = name
        screen.delete_target_id = account_id
    }
    // The editor's closing takes the card with it.
    onAccount_editor_openChanged: {
        if (!screen.account_editor_open) {
            screen.delete_target_id = ""
        }
    }

    PageHeader {
        id: header
        objectName: "page_header"
        x: 24
        y: 24
        width: screen.content_width
        height: 60
        title: qsTr("Comptes")
        subtitle: qsTr("Comptes financiers et soldes du foyer.")
    }

    // The page's actions under its title, as on the other pages. Where a panel lies over the
    // page, they stay above its shade in the room the panel leaves (16 px short of it), each
    // on a line of its own when both do not fit one: "Rapprocher" stays within reach of the
    // account editor, as it is beside it in a wider window. Placed by x, so that each button
    // is where it shows from the first frame.
    Item {
        id: actions
        objectName: "actions_row"
        readonly property real room: screen.editor_over_page
            ? screen.width - 24 - screen.panel_width - EditorPlacement.editor_gap : screen.content_width
        readonly property bool stacked: new_account_button.width + 10 + reconcile_button.width > actions.room
        x: 24
        y: header.y + header.height + 14
        z: screen.editor_over_page ? 1 : 0
        width: Math.max(0, actions.room)
        height: actions.stacked ? 34 + 8 + 34 : 34

        Button {
            id: new_account_button
            objectName: "new_account_button"
            // In whole pixels, as a layout places it.
            width: Math.ceil(implicitWidth)
            height: 34
            text: qsTr("Nouveau compte")
            primary: true
            onClicked: editor_changes.request(() => screen.new_account())
        }
        // It names the account to reconcile: with none listed, or while the list reloads,
        // there is none to name.
        Button {
            id: reconcile_button
            objectName: "reconcile_button"
            x: actions.stacked ? 0 : new_account_button.width + 10
            y: actions.stacked ? 34 + 8 : 0
            width: Math.ceil(implicitWidth)
            height: 34
            text: qsTr("Rapprocher")
            enabled: screen.row_count > 0 && !screen.accounts_busy
            onClicked: {
                const row = screen.account_at(Math.max(0, Math.min(screen.reconciliation_account_index, screen.row_count - 1)))
                if (row) {
                    editor_changes.request(() => screen.open_reconciliation(row.id))
                }
            }
        }
    }

    // The reload notice has its place at the right end of the actions' line: appearing and
    // going with every reload, it never moves the table under the pointer.
    Text {
        objectName: "refreshing_text"
        visible: screen.accounts_busy
        x: 24 + screen.content_width - width
        y: actions.y
        height: 34
        text: Loading.word(UiLanguage.index)
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: Theme.text_muted
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Flickable {
        id: body
        objectName: "body"
        x: 24
        y: actions.y + actions.height + 14
        width: screen.content_width
        // Down to the window's foot, the page's 24 px margin at the end of what scrolls: a page
        // a little taller than the window shows its last card whole, the margin scrolled away.
        height: Math.max(0, screen.height - body.y)
        contentWidth: width
        contentHeight: column.height + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        QQC.ScrollBar.vertical: QQC.ScrollBar {
            policy: body.contentHeight > body.height ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
        }

        Column {
            id: column
            width: body.width
            spacing: 16

            // qmllint disable unqualified
            Loader {
                objectName: "error_card"
                // Editor refusals show in the editor: the card is the page's own failure.
                active: screen.accounts_status_text !== "" && !screen.account_editor_open
                visible: active
                width: parent.width
                sourceComponent: AccountsErrorCard {
                    width: column.width
                    message: screen.accounts_status_text
                    onRetry: screen.load_accounts()
                }
            }

            Loader {
                objectName: "mismatch_notice"
                active: screen.reconciliation_mismatch
                visible: active
                width: parent.width
                sourceComponent: AccountsNotice {
                    width: column.width
                    text: qsTr("Un rapprochement confirmé ne correspond plus au solde : une opération datée avant ce rapprochement a été ajoutée, modifiée ou supprimée. Vérifiez les opérations du compte signalé.")
                }
            }

            Loader {
                objectName: "empty_state"
                active: !screen.accounts_busy && screen.row_count === 0 && screen.accounts_status_text === ""
                visible: active
                width: parent.width
                sourceComponent: StateCard {
                    width: column.width
                    height: 116
                    centred_text: qsTr("Aucun compte enregistré.")
                }
            }

            // Built while there is no account too: the page judges the editor's place by its
            // layout.
            AccountsTable {
                id: accounts_table
                objectName: "accounts_table"
                visible: screen.row_count > 0
                width: column.width
                page: screen
            }

            Loader {
                id: chart_panel
                objectName: "chart_panel"
                active: screen.row_count > 0
                visible: active
                width: parent.width
                // Whatever height the column leaves, and never less than the panel's minimum.
                height: Math.max(screen.content_height >= 900 ? 340 : 270, body.height - 24 - chart_panel.y)
                sourceComponent: AccountsBalanceChartPanel {
                    width: column.width
                    height: chart_panel.height
                    page: screen
                }
            }
            // qmllint enable unqualified
        }
    }

    // qmllint disable unqualified
    // The side panels are the page's last cell: flush with its right edge, from its top to
    // its bottom, 16 px after the content column.
    EditorShade {
        visible: screen.editor_over_page
        anchors.fill: parent
        onClicked_beside: editor_changes.request(() => {
            screen.account_editor_open = false
            screen.reconciliation_open = false
        })
    }

    Loader {
        objectName: "editor_panel"
        active: screen.account_editor_open
        x: screen.width - screen.panel_width
        width: screen.panel_width
        height: screen.height
        sourceComponent: AccountEditorPanel {
            page: screen
        }
    }

    Loader {
        objectName: "reconciliation_panel"
        active: screen.reconciliation_open && !screen.account_editor_open
        x: screen.width - screen.panel_width
        width: screen.panel_width
        height: screen.height
        sourceComponent: ReconciliationPanel {
            page: screen
        }
    }

    UnsavedChangesLoader {
        changes: editor_changes
        anchors.fill: parent
    }

    Loader {
        objectName: "history_view"
        active: screen.history_open
        anchors.fill: parent
        z: 9
        sourceComponent: AccountHistoryView {
            page: screen
        }
    }

    Loader {
        objectName: "delete_card"
        active: screen.delete_card_open
        anchors.fill: parent
        z: 10
        sourceComponent: AccountDeleteDialog {
            account_name: screen.delete_target_name
            // The card closes on "Supprimer": the deletion's answer shows in the editor behind
            // it, and the editor's earlier refusal is no text of this card.
            onConfirm: {
                screen.delete_account(screen.delete_target_id)
                screen.delete_target_id = ""
            }
            onCancel: screen.delete_target_id = ""
        }
    }
    // qmllint enable unqualified
}
