import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/box_layout.js" as BoxLayout

// The filter line of a category-trend card: "Catégorie" and "Sous-catégorie" side by side,
// sharing the width, and the period choice at the end of the row (170 px) or, while
// `period_on_second_row`, on a second row of its own (a 190 px choice). A user's pick moves
// the index first, then raises its signal; the host owns the lists and the indexes.
Item {
    id: root

    property var category_choices: []
    property int category_index: 0
    property var subcategory_choices: []
    property int subcategory_index: 0
    property int period_index: 2
    property bool period_on_second_row: false
    // What its choices drive (their card's title): the page holds two such bars, and a screen
    // reader tells their "Catégorie" and "Période" apart by it.
    property string drives: ""

    signal category_picked(int index)
    signal subcategory_picked(int index)
    signal period_picked(int index)

    readonly property var period_labels: [qsTr("3 derniers mois"), qsTr("6 derniers mois"), qsTr("12 derniers mois"),
        qsTr("24 derniers mois"), qsTr("5 dernières années"), qsTr("Année en cours"), qsTr("Année précédente")]
    readonly property var columns: BoxLayout.solve(
        root.period_on_second_row
            ? [BoxLayout.cell(160, 160, undefined, 1), BoxLayout.cell(160, 160, undefined, 1)]
            : [BoxLayout.cell(160, 160, undefined, 1), BoxLayout.cell(160, 160, undefined, 1), BoxLayout.fixed(170)],
        root.width, { spacing: 10 })
    readonly property bool subcategory_enabled: root.category_index > 0 && root.count_of(root.subcategory_choices) >= 2

    function count_of(list) {
        if (!list) {
            return 0
        }
        return list.count !== undefined ? list.count : (list.length !== undefined ? list.length : 0)
    }

    height: root.period_on_second_row ? 52 + 6 + 52 : 52

    StatisticsLabelledChoice {
        objectName: "category"
        drives: root.drives
        x: root.columns[0].pos
        choice_width: root.columns[0].size
        label: qsTr("Catégorie")
        choices: root.category_choices
        chosen: root.category_index
        onPicked: (index) => root.category_picked(index)
    }
    StatisticsLabelledChoice {
        objectName: "subcategory"
        drives: root.drives
        x: root.columns[1].pos
        choice_width: root.columns[1].size
        enabled: root.subcategory_enabled
        label: qsTr("Sous-catégorie")
        choices: root.subcategory_choices
        chosen: root.subcategory_index
        onPicked: (index) => root.subcategory_picked(index)
    }
    StatisticsLabelledChoice {
        objectName: "period"
        drives: root.drives
        x: root.period_on_second_row ? 0 : root.columns[2].pos
        y: root.period_on_second_row ? 52 + 6 : 0
        choice_width: root.period_on_second_row ? 190 : 170
        label: qsTr("Période")
        choices: root.period_labels
        chosen: root.period_index
        onPicked: (index) => root.period_picked(index)
    }
}
