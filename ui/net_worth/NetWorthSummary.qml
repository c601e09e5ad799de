import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/count_words.js" as CountWords

// One currency's four key figures in a row of equal framed cards, 12 px apart, 96 px high
// (two rows of two where the figures need it):
// the net worth, the accounts, the assets (in the positive colour) and the liabilities (in
// the danger colour). Each count is the currency's own: the items its figures add up.
// A debt recorded but not yet in the liabilities figure (a loan that starts later) is named
// under that figure, in its column, so the figure and what it leaves out are read together.
Item {
    id: root

    // One NetWorthSummaryData record: currency, net_text, accounts_text, assets_text, liabilities_text,
    // accounts_count, assets_count, liabilities_count, liabilities_note.
    property var summary: null
    readonly property int accounts_count: root.summary ? root.summary.accounts_count : 0
    readonly property int assets_count: root.summary ? root.summary.assets_count : 0
    readonly property int liabilities_count: root.summary ? root.summary.liabilities_count : 0

    // Four cards to a row, or two rows of two (or one to a row) where a figure would not fit
    // its card at the least size of a key figure.
    readonly property int columns: {
        const figures = root.summary ? [root.summary.net_text, root.summary.accounts_text, root.summary.assets_text,
                                        root.summary.liabilities_text] : []
        for (const columns of [4, 2]) {
            const room = (root.width - (columns - 1) * 12) / columns - 26
            // (Read through the metrics' font, so the choice follows it once it is set.)
            if (least_figure_metrics.font.pixelSize > 0
                && figures.every(figure => least_figure_metrics.advanceWidth(String(figure)) + 1 <= room)) return columns
        }
        return 1
    }
    readonly property real card_width: Math.max(0, (root.width - (root.columns - 1) * 12) / root.columns)
    readonly property string currency: root.summary ? root.summary.currency : ""
    readonly property string liabilities_note: root.summary && root.summary.liabilities_note
                                               ? root.summary.liabilities_note : ""
    readonly property real cards_height: Math.ceil(4 / root.columns) * 108 - 12

    height: root.cards_height + (root.liabilities_note !== "" ? 6 + liabilities_note_text.implicitHeight : 0)

    FontMetrics {
        id: least_figure_metrics
        font.pixelSize: 20
        font.weight: 700
    }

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
            x: (index % root.columns) * (root.card_width + 12)
            y: Math.floor(index / root.columns) * 108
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

    Text {
        id: liabilities_note_text
        objectName: "liabilities_note"
        visible: root.liabilities_note !== ""
        // The liabilities card is the last: its column, under the cards' last row.
        x: ((4 - 1) % root.columns) * (root.card_width + 12)
        y: root.cards_height + 6
        width: root.card_width
        text: root.liabilities_note
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
