import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor
import "../widgets/figure_size.js" as FigureSize

// The side bar's list of accounts: a heading above a scrolling list of rows. It exists only
// while there is at least one account.
ColumnLayout {
    id: root

    property var accounts: null
    property int current_page: 0
    property string account_filter_id: ""

    // The list is never lower than its tallest row, a long name on three lines at a large
    // display scale: lower, that row could not be seen whole however it is scrolled. The side
    // bar, which scrolls itself when the window is short, gives the room.
    readonly property real list_minimum_height: {
        let tallest = 50
        for (let i = 0; i < rows.children.length; ++i) tallest = Math.max(tallest, rows.children[i].height)
        return tallest
    }
    // The heading and the gap under it.
    readonly property real heading_room: heading.implicitHeight + root.spacing
    // The side bar keeps at least this much height for the section.
    readonly property real minimum_height: root.heading_room + root.list_minimum_height
    // Every balance of the list at one size: the least its rows fit at.
    readonly property real balance_size: FigureSize.least_of(rows.children, "balance_fit", 13)

    signal show_account_transactions(string account_id)

    spacing: 7

    Text {
        id: heading
        objectName: "accounts_heading"
        Layout.leftMargin: 11
        Layout.preferredWidth: 200
        text: qsTr("COMPTES")
        font.pixelSize: 11
        font.weight: 700
        color: Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: heading.text
    }

    QQC.ScrollView {
        id: list
        objectName: "accounts_list"
        Layout.preferredWidth: 200
        Layout.fillHeight: true
        Layout.minimumHeight: root.list_minimum_height
        Layout.preferredHeight: 0
        contentWidth: Math.max(0, list.width - 18)
        contentHeight: rows.implicitHeight
        clip: true
        QQC.ScrollBar.horizontal.policy: QQC.ScrollBar.AlwaysOff
        // Fusion's bars fade out: while rows are hidden below, the bar stays visible.
        QQC.ScrollBar.vertical.policy: list.contentHeight > list.height ? QQC.ScrollBar.AlwaysOn
                                                                        : QQC.ScrollBar.AsNeeded

        Column {
            id: rows
            width: list.contentWidth
            spacing: 0

            Repeater {
                id: repeater
                objectName: "account_rows"
                model: root.accounts
                // Loaded children read the enclosing component's ids (the bound-component pragma breaks
                // Loader on Qt 6.4), which qmllint cannot see.
                // qmllint disable unqualified
                delegate: SidebarAccountRow {
                    required property var model

                    width: rows.width
                    account: model
                    balance_size: root.balance_size
                    current_page: root.current_page
                    account_filter_id: root.account_filter_id
                    onShow_account_transactions: (account_id) => root.show_account_transactions(account_id)
                }
                // qmllint enable unqualified
            }
        }
    }
}
