import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor

// The main window's left column: the theme's logo, the seven page entries, the accounts,
// and at the bottom Settings and Quit. It only shows state and raises callbacks; the
// main window decides what a navigation does.
Rectangle {
    id: root

    property int current_page: Pages.dashboard
    property var accounts: null
    property string account_filter_id: ""
    // The household has no person yet: only Settings opens; the other pages draw disabled.
    property bool locked: false

    readonly property int account_count: !root.accounts ? 0
                                         : root.accounts.count !== undefined ? root.accounts.count
                                         : root.accounts.length !== undefined ? root.accounts.length : 0

    // The entries' own height: every part of the column but the logo and what follows the
    // accounts' room, with the gaps between them.
    readonly property real entries_height: {
        let sum = 0
        let shown = 0
        for (let i = 0; i < column.children.length; ++i) {
            const child = column.children[i]
            if (!child.visible) continue
            shown += 1
            if (child !== logo_box && child !== accounts_part && child !== filler_part) sum += child.height
        }
        return sum + Math.max(0, shown - 1) * column.spacing
    }
    // The least room the accounts keep: their tallest row whole, however the list scrolls.
    readonly property real accounts_least: (accounts_part.item as SidebarAccountsSection)?.minimum_height ?? 0
    // Where the window holds every entry and the accounts' tallest row but not a whole logo
    // beside them (the least window at scale 1, an account's long name on three lines), the logo
    // gives way, down to `logo_least`: Settings and Quit stand whole without a scroll. Where
    // even that is short (a large display scale), the side bar scrolls.
    readonly property real logo_full: 180
    readonly property real logo_least: 120
    readonly property real logo_height: Math.max(root.logo_least, Math.min(root.logo_full,
        scroller.height - 18 - root.entries_height - root.accounts_least))

    signal navigate(int page)
    signal quit()

    // A page shown by a press (its entry, a card's link on the dashboard): its entry takes the
    // keyboard as the press came, where the landing table's `page_shown_by_press` row lets it,
    // so that the link goes with its page and the next Return shows the same page again.
    function take_keyboard_for(page: int) {
        for (let i = 0; i < column.children.length; ++i) {
            const entry = column.children[i] as SidebarNavItem
            if (entry && entry.page === page) {
                KeyActivators.land_on_pressed_page(entry.key_control)
                return
            }
        }
    }
    signal show_account_transactions(string account_id)

    implicitWidth: 220
    color: Theme.sidebar_background
    border.width: 1
    border.color: Theme.border

    // When the entries need more height than the window gives (a large display scale on a
    // small window), the column keeps its least height and the side bar scrolls.
    Flickable {
        id: scroller
        objectName: "sidebar_scroll"
        anchors.fill: parent
        anchors.topMargin: 1
        anchors.bottomMargin: 1
        contentWidth: width
        contentHeight: column.height + 18
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Entries that fit leave the wheel alone.
        interactive: contentHeight > height
        QQC.ScrollBar.vertical: QQC.ScrollBar {
            policy: scroller.contentHeight > scroller.height ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
        }

        ColumnLayout {
            id: column
            x: 10
            y: 9
            width: Math.max(0, scroller.width - 20)
            height: Math.max(scroller.height - 18, column.implicitHeight)
            spacing: 3

            Item {
                id: logo_box
                Layout.preferredWidth: 200
                Layout.minimumHeight: root.logo_height
                Layout.maximumHeight: root.logo_height

                Image {
                    objectName: "logo"
                    // 188 px over the box's 180, centred; smaller where the box gives way.
                    width: logo_box.height + 8
                    height: logo_box.height + 8
                    x: (logo_box.width - width) / 2
                    y: -4
                    source: Theme.logo
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: 376
                    sourceSize.height: 376
                    smooth: true
                    mipmap: true
                    Accessible.role: Accessible.Graphic
                }
            }

            Item {
                Layout.preferredWidth: 200
                Layout.minimumHeight: 5
                Layout.maximumHeight: 5
            }

            SidebarNavItem {
                objectName: "nav_dashboard"
                Layout.preferredWidth: 200
                Layout.preferredHeight: 42
                icon: "qrc:/qt/qml/Quillmoor/icons/nav_dashboard.svg"
                icon_color: Theme.accent
                text: qsTr("Dashboard")
                selected: root.current_page === Pages.dashboard
                page: Pages.dashboard
                locked: root.locked
                onClicked: root.navigate(Pages.dashboard)
            }

            SidebarNavItem {
                objectName: "nav_transactions"
                Layout.preferredWidth: 200
                Layout.preferredHeight: 42
                icon: "qrc:/qt/qml/Quillmoor/icons/nav_transactions.svg"
                icon_color: Theme.teal
                text: qsTr("Transactions")
                selected: root.current_page === Pages.transactions
                page: Pages.transactions
                locked: root.locked
                onClicked: root.navigate(Pages.transactions)
            }

            SidebarNavItem {
                objectName: "nav_accounts"
                Layout.preferredWidth: 200
                Layout.preferredHeight: 42
                icon: "qrc:/qt/qml/Quillmoor/icons/nav_accounts.svg"
                icon_color: Theme.amber
                text: qsTr("Comptes")
                selected: root.current_page === Pages.accounts
                page: Pages.accounts
                locked: root.locked
                onClicked: root.navigate(Pages.accounts)
            }

            SidebarNavItem {
                objectName: "nav_budgets"
                Layout.preferredWidth: 200
                Layout.preferredHeight: 42
                icon: "qrc:/qt/qml/Quillmoor/icons/nav_budgets.svg"
                icon_color: Theme.violet
                text: qsTr("Budgets")
                selected: root.current_page === Pages.budgets
                page: Pages.budgets
                locked: root.locked
                onClicked: root.navigate(Pages.budgets)
            }

            SidebarNavItem {
                objectName: "nav_scheduled_payments"
                Layout.preferredWidth: 200
                Layout.preferredHeight: 42
                icon: "qrc:/qt/qml/Quillmoor/icons/nav_scheduled.svg"
                icon_color: Theme.rose
                text: qsTr("Échéances")
                selected: root.current_page === Pages.scheduled_payments
                page: Pages.scheduled_payments
                locked: root.locked
                onClicked: root.navigate(Pages.scheduled_payments)
            }

            SidebarNavItem {
                objectName: "nav_net_worth"
                Layout.preferredWidth: 200
                Layout.preferredHeight: 42
                icon: "qrc:/qt/qml/Quillmoor/icons/nav_net_worth.svg"
                icon_color: Theme.success
                text: qsTr("Patrimoine")
                selected: root.current_page === Pages.net_worth
                page: Pages.net_worth
                locked: root.locked
                onClicked: root.navigate(Pages.net_worth)
            }

            SidebarNavItem {
                objectName: "nav_analysis"
                Layout.preferredWidth: 200
                Layout.preferredHeight: 42
                icon: "qrc:/qt/qml/Quillmoor/icons/nav_analysis.svg"
                icon_color: Theme.violet
                text: qsTr("Analyse")
                selected: root.current_page === Pages.analysis
                page: Pages.analysis
                locked: root.locked
                onClicked: root.navigate(Pages.analysis)
            }

            Item {
                Layout.preferredWidth: 200
                Layout.minimumHeight: 10
                Layout.maximumHeight: 10
            }

            Loader {
                id: accounts_part
                objectName: "accounts_part"
                active: root.account_count > 0
                visible: active
                Layout.preferredWidth: 200
                Layout.fillHeight: true
                Layout.minimumHeight: root.accounts_least
                // Loaded children read the enclosing component's ids (the bound-component pragma breaks
                // Loader on Qt 6.4), which qmllint cannot see.
                // qmllint disable unqualified
                sourceComponent: SidebarAccountsSection {
                    accounts: root.accounts
                    current_page: root.current_page
                    account_filter_id: root.account_filter_id
                    onShow_account_transactions: (account_id) => root.show_account_transactions(account_id)
                }
                // qmllint enable unqualified
            }

            Loader {
                id: filler_part
                objectName: "filler_part"
                active: root.account_count === 0
                visible: active
                Layout.preferredWidth: 200
                Layout.fillHeight: true
                Layout.minimumHeight: 0
                sourceComponent: SidebarSecondPart {}
            }

            Rectangle {
                objectName: "divider"
                Layout.preferredWidth: 200
                Layout.minimumHeight: 1
                Layout.maximumHeight: 1
                color: Theme.border
            }

            SidebarNavItem {
                objectName: "nav_settings"
                Layout.preferredWidth: 200
                Layout.preferredHeight: 42
                icon: "qrc:/qt/qml/Quillmoor/icons/nav_settings.svg"
                icon_color: Theme.text_muted
                text: qsTr("Paramètres")
                selected: root.current_page === Pages.settings
                page: Pages.settings
                onClicked: root.navigate(Pages.settings)
            }

            SidebarNavItem {
                objectName: "nav_quit"
                Layout.preferredWidth: 200
                Layout.preferredHeight: 42
                icon: "qrc:/qt/qml/Quillmoor/icons/nav_quit.svg"
                icon_color: Theme.text_muted
                text: qsTr("Quitter")
                selected: false
                onClicked: root.quit()
            }
        }
    }
}
