import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/figure_size.js" as FigureSize

// One account in the side bar: type icon, name, balance with its currency, coloured by
// the balance's sign. Clicking it asks for the transactions of the account. It takes no
// keyboard focus.
Rectangle {
    id: root

    // The row's record: id, name, balance_money, currency, balance_sign, account_type.
    property var account: ({})
    // Position in the accounts model, given by the list.
    required property int index
    property int current_page: 0
    property string account_filter_id: ""

    readonly property bool hovered: pointer.containsMouse
    readonly property bool selected: root.current_page === Pages.transactions
                                     && root.account_filter_id === String(root.account.id)
    readonly property string balance_string: root.account.balance_money ?? ""
    // The side bar draws every balance at one size (SidebarAccountsSection): its 13 px, or the
    // least size at which each row's balance fits its line.
    property real balance_size: 13
    readonly property real balance_fit: FigureSize.fit_size(13, balance_metrics.advanceWidth(root.balance_string),
                                                            texts.width, 7)

    signal show_account_transactions(string account_id)

    height: Math.max(58, name.implicitHeight + balance.implicitHeight + 16)
    radius: 6
    color: root.selected ? Theme.accent_soft : pointer.containsMouse ? Theme.hover_background : "transparent"

    Accessible.role: Accessible.Button
    Accessible.name: root.account.name ?? ""
    Accessible.onPressAction: root.show_account_transactions(String(root.account.id))

    FontMetrics {
        id: name_metrics
        font: name.font
    }
    FontMetrics {
        id: balance_metrics
        font.pixelSize: 13
        font.weight: 700
    }

    // Beside the texts, centred on the name's first line.
    Item {
        id: icon_cell
        x: 11
        y: texts.y
        width: 20
        height: name.implicitHeight + 3 + balance.implicitHeight

        AccountTypeIcon {
            objectName: "type_icon"
            y: (name_metrics.height - 20) / 2
            width: 20
            height: 20
            account_type: root.account.account_type ?? 0
        }
    }

    Column {
        id: texts
        x: 41
        y: (root.height - height) / 2
        width: Math.max(0, root.width - 46)
        spacing: 3

        Text {
            id: name
            objectName: "name"
            width: texts.width
            text: root.account.name ?? ""
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: 600
            color: Theme.text
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: name.text
        }

        Text {
            id: balance
            objectName: "balance"
            width: texts.width
            text: root.balance_string
            textFormat: Text.PlainText
            font.pixelSize: root.balance_size
            font.weight: 700
            maximumLineCount: 1
            // Digits and the currency are never hidden: a long balance shrinks to fit.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 7
            color: root.account.balance_sign > 0 ? Theme.success
                 : root.account.balance_sign < 0 ? Theme.error
                 : Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: balance.text
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.show_account_transactions(String(root.account.id))
    }
}
