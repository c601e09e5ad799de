import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/count_words.js" as CountWords

// One currency's four key figures in a row of equal framed cards, 12 px apart, 96 px high
// (in a narrow page, display scale 1.5, two rows of two):
// the net worth, the accounts, the assets (in the positive colour) and the liabilities (in
// the danger colour). Each count is the currency's own: the items its figures add up.
Item {
    id: root

    // One NetWorthSummaryData record: currency, net_text, accounts_text, assets_text, liabilities_text,
    // accounts_count, assets_count, liabilities_count.
    property var summary: null
    readonly property int accounts_count: root.summary ? root.summary.accounts_count : 0
    readonly property int assets_count: root.summary ? root.summary.assets_count : 0
    readonly property int liabilities_count: root.summary ? root.summary.liabilities_count : 0

    readonly property int per_row: (root.width - 36) / 4 < 170 ? 2 : 4
    readonly property real card_width: Math.max(0, (root.width - 12 * (root.per_row - 1)) / root.per_row)
    readonly property string currency: root.summary ? root.summary.currency : ""

    height: root.per_row === 4 ? 96 : 96 + 12 + 96

    Repeater {
        model: [
            { name: "net_worth_card", title: qsTr("Valeur nette"), caption: qsTr("Aujourd’hui · ") + root.currency,
              value: root.summary ? root.summary.net_text : "", icon: "qrc:/qt/qml/Quillmoor/icons/pie_chart.svg",
              tint: Theme.accent, value_color: Theme.text },
            { name: "accounts_card", title: qsTr("Comptes"), caption: root.accounts_count
                  + (CountWords.singular(root.accounts_count) ? qsTr(" compte") : qsTr(" comptes")),
              value: root.summary ? root.summary.accounts_text : "", icon: "qrc:/qt/qml/Quillmoor/icons/wallet.svg",
              tint: Theme.teal, value_color: Theme.text },
            { name: "assets_card", title: qsTr("Actifs"), caption: root.assets_count
                  + (CountWords.singular(root.assets_count) ? qsTr(" actif") : qsTr(" actifs")),
              value: root.summary ? root.summary.assets_text : "", icon: "qrc:/qt/qml/Quillmoor/icons/house.svg",
              tint: Theme.success, value_color: Theme.success },
            { name: "liabilities_card", title: qsTr("Passifs"), caption: root.liabilities_count
                  + (CountWords.singular(root.liabilities_count) ? qsTr(" passif")
                                                                                   : qsTr(" passifs")),
              value: root.summary ? root.summary.liabilities_text : "", icon: "qrc:/qt/qml/Quillmoor/icons/bank.svg",
              tint: Theme.error, value_color: Theme.error }
        ]
        // qmllint disable unqualified
        delegate: KeyFigureCard {
            required property var modelData
            required property int index
            objectName: modelData.name
            framed: true
            x: (index % root.per_row) * (root.card_width + 12)
            y: Math.floor(index / root.per_row) * (96 + 12)
            width: root.card_width
            title: modelData.title
            caption: modelData.caption
            value: modelData.value
            icon: modelData.icon
            icon_color: modelData.tint
            value_color: modelData.value_color
        }
        // qmllint enable unqualified
    }
}
