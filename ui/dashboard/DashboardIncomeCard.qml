import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/loading.js" as Loading
import "../widgets/list_models.js" as ListModels

// "Revenus et dépenses · 31 jours": the chart of the first currency of the list (the
// main currency), a note when other currencies are left out, or an empty state.
// Delegates, inline components and loaded children read this file's ids (the bound-component
// pragma breaks Loader on Qt 6.4), which qmllint cannot see.
// qmllint disable unqualified
DashboardCard {
    id: root

    property var series: null
    // The figures are being read: an empty chart is not yet an empty period.
    property bool busy: false

    readonly property var shown: ListModels.row_at(root.series, 0)
    readonly property string currency: root.shown && root.shown.currency ? root.shown.currency : ""
    readonly property bool several: ListModels.row_count(root.series) > 1
    // What the card's empty state shows.
    readonly property url empty_icon: "qrc:/qt/qml/Quillmoor/icons/line_chart.svg"
    readonly property string empty_message: Loading.value_or_word(root.busy, qsTr("Aucune opération comptabilisée."),
                                                                         UiLanguage.index)
    readonly property real inner_width: Math.max(0, root.width - 36)
    readonly property real body_y: title.y + title.height + 8 + (root.several ? note.height + 8 : 0)

    height: 276

    DashboardCardTitle {
        id: title
        objectName: "income_card_title"
        x: 18
        y: 18
        width: root.inner_width
        text: qsTr("Revenus et dépenses · 31 jours") + (root.currency !== "" ? " · " + root.currency : "")
    }
    DashboardCurrencyNote {
        id: note
        objectName: "income_currency_note"
        visible: root.several
        x: 18
        y: title.y + title.height + 8
        width: root.inner_width
    }
    Loader {
        objectName: "income_empty_state"
        active: root.currency === ""
        x: 18
        y: root.body_y
        width: root.inner_width
        height: Math.max(0, root.height - 18 - root.body_y)
        sourceComponent: EmptyState {
            icon: root.empty_icon
            message: root.empty_message
        }
    }
    Loader {
        objectName: "income_chart"
        active: root.currency !== ""
        x: 18
        y: root.body_y
        width: root.inner_width
        height: Math.max(198, root.height - 18 - root.body_y)
        sourceComponent: DashboardIncomeExpenseChart {
            record: root.shown
        }
    }
}
