import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/box_layout.js" as BoxLayout

// The category breakdown of the analysis page: the expenses card (a note or its share rows)
// and the income card (a note, the donut, or the warning with plain rows when the donut
// cannot be drawn). Side by side while `wide`, each starting at its preferred width and
// sharing the rest equally, 12 px apart, never narrower than its heading; otherwise stacked, 12 px apart, each as wide as the
// view. Both cards are `card_height` high, or as high as the income ring needs.
// The parts read this file's ids, which qmllint cannot see; what each card's part asks for is
// read from the loaded part, whose type qmllint does not know.
// qmllint disable unqualified type
Item {
    id: root

    property bool wide: true
    property real card_height: 340
    property var expense_rows: null
    property var income_rows: null
    property string expense_note: ""
    property string income_note: ""
    property string total_text: ""
    property bool donut_unavailable: false

    // Both cards are as high as the income ring needs (one that holds its total at its size,
    // and its legend), `card_height` at the least.
    readonly property real shown_card_height: Math.max(root.card_height,
        income_part.item && income_part.item.needed_height !== undefined
        ? income_part.item.needed_height + income_card.body_y + 12 : 0)

    readonly property var cards: root.wide
        ? BoxLayout.solve([BoxLayout.cell(expense_card.preferred_width, expense_card.preferred_part_width, undefined, 1),
                           BoxLayout.cell(income_card.preferred_width, income_card.preferred_part_width, undefined, 1)],
                          root.width, { spacing: 12 })
        : [{ pos: 0, size: root.width }, { pos: 0, size: root.width }]

    height: root.wide ? root.shown_card_height : 2 * root.shown_card_height + 12

    BreakdownCard {
        id: expense_card
        objectName: "expense_card"
        // The widest of its heading and its part, with the card's 12 px on each side.
        readonly property real preferred_part_width: Math.max(preferred_width,
                                                              (expense_part.item ? expense_part.item.preferred : 0) + 24)
        x: root.cards[0].pos
        y: 0
        width: root.cards[0].size
        height: root.shown_card_height
        title: qsTr("Répartition des dépenses")
        icon: "qrc:/qt/qml/Quillmoor/icons/account_card.svg"
        icon_color: Theme.expense_accent

        Loader {
            id: expense_part
            objectName: "expense_part"
            width: expense_card.body_width
            height: expense_card.body_height
            sourceComponent: root.expense_note !== "" ? expense_message : expense_list
        }
    }
    BreakdownCard {
        id: income_card
        objectName: "income_card"
        readonly property real preferred_part_width: Math.max(preferred_width,
                                                              (income_part.item ? income_part.item.preferred : 0) + 24)
        x: root.cards[1].pos
        y: root.wide ? 0 : root.shown_card_height + 12
        width: root.cards[1].size
        height: root.shown_card_height
        title: qsTr("Répartition des revenus")
        icon: "qrc:/qt/qml/Quillmoor/icons/account_cash.svg"
        icon_color: Theme.teal

        Loader {
            id: income_part
            objectName: "income_part"
            width: income_card.body_width
            height: income_card.body_height
            sourceComponent: root.income_note !== "" ? income_message
                                                     : root.donut_unavailable ? income_fallback : income_donut
        }
    }

    Component {
        id: expense_message
        BreakdownMessage {
            readonly property real preferred: implicitWidth
            objectName: "expense_message"
            note: root.expense_note
        }
    }
    Component {
        id: expense_list
        BreakdownBarList {
            readonly property real preferred: 50
            objectName: "expense_list"
            rows: root.expense_rows
        }
    }
    Component {
        id: income_message
        BreakdownMessage {
            readonly property real preferred: implicitWidth
            objectName: "income_message"
            note: root.income_note
        }
    }
    Component {
        id: income_fallback
        BreakdownDonutFallback {
            readonly property real preferred: 0
            objectName: "income_fallback"
            rows: root.income_rows
        }
    }
    Component {
        id: income_donut
        BreakdownDonutChart {
            readonly property real preferred: 156 + legend_preferred_width
            objectName: "income_donut"
            rows: root.income_rows
            centre_text: root.total_text
        }
    }
}
