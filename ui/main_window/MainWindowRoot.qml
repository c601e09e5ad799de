import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Window
import Quillmoor

// The main window: the side bar beside the page area, and above both the window-level
// dialogs. Only the current page exists; what must outlive a page lives in `mw`.
Window {
    id: root

    required property MainWindow mw

    // The keyboard focus is scrolled into view wherever it goes, and the page keys scroll the
    // page shown where the keyboard is outside its views (on the side bar, a page's tab).
    FocusInView { page_area: page_area }
    // A page shown again stands where the user left it: its views and lists keep their place.
    KeptPlaces { area: page_area }

    // Until the start-up code gives the preferred size.
    width: 1280
    height: 800
    title: qsTr("Quillmoor")
    color: Theme.background
    minimumWidth: root.mw.window_min_width
    minimumHeight: root.mw.window_min_height

    // The window's theme is the window's Theme: linked both ways, the window's value wins
    // when the root is created.
    Binding {
        target: Theme
        property: "theme_index"
        value: root.mw.theme_index
    }
    Connections {
        target: Theme
        function onTheme_index_changed() { root.mw.theme_index = Theme.theme_index }
    }

    // The donation panel's texts follow the UI language.
    Binding { target: root.mw; property: "donation_title"; value: qsTr("Faire un don") }
    Binding { target: root.mw; property: "donation_heading"; value: qsTr("❤️ Soutenez Quillmoor") }
    Binding {
        target: root.mw
        property: "donation_intro"
        value: qsTr("Quillmoor est développé avec l'envie de proposer un outil de gestion financière simple, complet et accessible à tous.")
    }
    Binding {
        target: root.mw
        property: "donation_appeal"
        value: qsTr("Si l'application vous est utile, vous pouvez contribuer à son développement par un don libre. Votre soutien aide à financer les nouvelles fonctionnalités, les améliorations et la maintenance du projet.")
    }
    Binding { target: root.mw; property: "donation_thanks"; value: qsTr("Merci pour votre soutien ! ❤️") }
    Binding {
        target: root.mw
        property: "donation_note"
        value: qsTr("Chaque contribution compte, sans aucune obligation.")
    }

    // The toolkit's standard widgets (the accounts list's scroll bars, later the text fields
    // and combo boxes of the pages) draw in the palette's light or dark colours.
    palette.window: StylePalette.window
    palette.windowText: StylePalette.window_text
    palette.base: StylePalette.base
    palette.alternateBase: StylePalette.alternate_background
    palette.text: StylePalette.text
    palette.button: StylePalette.button
    palette.buttonText: StylePalette.button_text
    palette.mid: StylePalette.mid
    palette.light: StylePalette.light
    palette.shadow: StylePalette.shadow
    palette.placeholderText: StylePalette.placeholder_text
    palette.highlight: StylePalette.accent
    palette.highlightedText: StylePalette.accent_text
    palette.toolTipBase: StylePalette.alternate_background
    palette.toolTipText: StylePalette.foreground

    // The notice of a locked page goes with the lock.
    Connections {
        target: root.mw
        function onPersons_required_changed() {
            if (!root.mw.persons_required) root.mw.first_user_notice = false
        }
    }

    Component.onCompleted: StylePalette.color_scheme = Theme.dark ? StylePalette.Dark : StylePalette.Light

    // The transaction a Dashboard's recent line opened the transactions page for, until the
    // page has shown it.
    property string transaction_to_show: ""

    // Leaving the program, by "Quitter", the window's close button, "Ouvrir un autre fichier"
    // or a restore (both start the program again), asks first while an editor or a form holds
    // changes, shown or not; a termination signal hides the window and asks nothing. `go` is
    // what the answer "Abandonner les modifications" does: leaving by default.
    property bool leave_asked: false
    property var leave_action: null
    function leave(go) {
        const action = go ?? (() => root.mw.quit())
        if (UnsavedEdits.unsaved) {
            root.leave_action = action
            root.leave_asked = true
        } else {
            action()
        }
    }
    onClosing: (close) => {
        if (UnsavedEdits.unsaved) {
            close.accepted = false
            root.leave_action = () => root.mw.quit()
            root.leave_asked = true
        }
    }

    // The side bar's navigation and the dashboard cards' links: every page but Settings is
    // locked while the household has no person (a click on one makes the settings page say
    // why); every activation reloads the page, also when it is already shown. The keyboard goes
    // to the page's entry before the page is shown, so that a link never holds it hidden.
    function switch_page(page: int) {
        if (page !== Pages.settings && root.mw.persons_required) {
            root.mw.first_user_notice = true
            return
        }
        sidebar.take_keyboard_for(page)
        root.mw.current_page = page
        switch (page) {
        case Pages.dashboard:
            root.mw.refresh_dashboard()
            break
        case Pages.accounts:
            root.mw.load_accounts()
            break
        case Pages.transactions:
            root.mw.account_filter_active = 0
            root.mw.account_filter_name = ""
            root.mw.account_filter_id = ""
            root.mw.reload_transactions()
            break
        case Pages.budgets:
            root.mw.load_budget_month()
            break
        case Pages.scheduled_payments:
            root.mw.load_recurring_rules()
            if (root.mw.scheduled_payments_view === ScheduledPaymentsViews.calendar) {
                root.mw.show_calendar_current_month()
            }
            break
        case Pages.net_worth:
            root.mw.load_net_worth()
            break
        case Pages.analysis:
            root.mw.load_statistics(true)
            break
        }
    }

    Sidebar {
        id: sidebar
        objectName: "sidebar"
        x: 0
        y: 0
        width: 220
        height: root.height
        current_page: root.mw.current_page
        accounts: root.mw.accounts
        account_filter_id: root.mw.account_filter_id
        locked: root.mw.persons_required
        onNavigate: (page) => root.switch_page(page)
        onShow_account_transactions: (account_id) => {
            if (!root.mw.persons_required) {
                root.mw.show_account_transactions(account_id)
            }
        }
        onQuit: root.leave()
    }
    // While a question, a history, a schedule or a file chooser is up over its page, the side bar
    // takes no click either: the surface is answered or closed first, as the keyboard and a
    // screen reader already find.
    ModalShadeWatch {
        id: sidebar_behind
        item: sidebar
    }
    Rectangle {
        objectName: "sidebar_shade"
        anchors.fill: sidebar
        visible: UnsavedEdits.asking || sidebar_behind.shaded
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    Rectangle {
        id: page_area
        objectName: "page_area"
        x: 220
        y: 0
        width: Math.max(0, root.width - 220)
        height: root.height
        color: Theme.background

        // Loaded children read the enclosing component's ids (the bound-component pragma breaks
        // Loader on Qt 6.4), which qmllint cannot see.
        // qmllint disable unqualified
        Loader {
            objectName: "dashboard_host"
            active: root.mw.current_page === Pages.dashboard
            width: page_area.width
            height: root.height
            sourceComponent: DashboardPageHost {
                mw: root.mw
                onNavigate: (target) => root.switch_page(target)
                onTransaction_to_show: (transaction_id) => root.transaction_to_show = transaction_id
            }
        }
        Loader {
            objectName: "accounts_host"
            active: root.mw.current_page === Pages.accounts
            width: page_area.width
            height: root.height
            sourceComponent: AccountsPageHost { mw: root.mw }
        }
        Loader {
            objectName: "transactions_host"
            active: root.mw.current_page === Pages.transactions
            width: page_area.width
            height: root.height
            sourceComponent: TransactionsPageHost {
                mw: root.mw
                // Taken once, by the page made for it.
                Component.onCompleted: {
                    arrival_transaction_id = root.transaction_to_show
                    root.transaction_to_show = ""
                }
            }
        }
        Loader {
            objectName: "budgets_host"
            active: root.mw.current_page === Pages.budgets
            width: page_area.width
            height: root.height
            sourceComponent: BudgetsPageHost { mw: root.mw }
        }
        Loader {
            objectName: "scheduled_payments_host"
            active: root.mw.current_page === Pages.scheduled_payments
            width: page_area.width
            height: root.height
            sourceComponent: ScheduledPaymentsPageHost { mw: root.mw }
        }
        Loader {
            objectName: "net_worth_host"
            active: root.mw.current_page === Pages.net_worth
            width: page_area.width
            height: root.height
            sourceComponent: NetWorthPageHost { mw: root.mw }
        }
        Loader {
            objectName: "analysis_host"
            active: root.mw.current_page === Pages.analysis
            width: page_area.width
            height: root.height
            sourceComponent: StatisticsPageHost { mw: root.mw }
        }
        Loader {
            objectName: "settings_host"
            active: root.mw.current_page === Pages.settings
            width: page_area.width
            height: root.height
            sourceComponent: SettingsPageHost {
                mw: root.mw
                onLeaving: (go) => root.leave(go)
            }
        }
        // qmllint enable unqualified
    }

    // Window-level dialogs, drawn above the side bar and the page; a later one covers an
    // earlier one.
    // Loaded children read the enclosing component's ids (the bound-component pragma breaks
    // Loader on Qt 6.4), which qmllint cannot see.
    // qmllint disable unqualified
    Loader {
        objectName: "net_worth_delete_host"
        active: root.mw.current_page === Pages.net_worth && root.mw.net_worth_delete_kind !== NetWorthDeleteKinds.none
        width: root.width
        height: root.height
        sourceComponent: NetWorthDeleteConfirmHost { mw: root.mw }
    }
    Loader {
        objectName: "csv_chooser_host"
        active: root.mw.csv_chooser_open
        width: root.width
        height: root.height
        sourceComponent: CsvFileChooserHost { mw: root.mw }
    }
    Loader {
        objectName: "backup_chooser_host"
        active: root.mw.backup_dialog_open
        width: root.width
        height: root.height
        sourceComponent: BackupFileChooserHost { mw: root.mw }
    }
    Loader {
        objectName: "export_chooser_host"
        active: root.mw.export_dialog_open
        width: root.width
        height: root.height
        sourceComponent: ExportFileChooserHost { mw: root.mw }
    }
    Loader {
        objectName: "blocking_overlay_host"
        active: root.mw.restore_in_progress || root.mw.blocking_message !== ""
        width: root.width
        height: root.height
        sourceComponent: BlockingOverlayHost { mw: root.mw }
    }
    Loader {
        objectName: "unsaved_question_loader"
        active: root.leave_asked
        width: root.width
        height: root.height
        sourceComponent: UnsavedChangesQuestion {
            covers_window: true
            onCancel: {
                root.leave_asked = false
                root.leave_action = null
            }
            onConfirm: {
                const action = root.leave_action
                root.leave_asked = false
                root.leave_action = null
                if (action) action()
            }
        }
    }
    // qmllint enable unqualified
}
