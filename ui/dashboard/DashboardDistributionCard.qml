import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/loading.js" as Loading

// "Répartition des comptes": the ring of the balances of one currency with its legend and
// note. The card is at least `minimum_height` high and grows to hold its note.
// Delegates, inline components and loaded children read this file's ids (the bound-component
// pragma breaks Loader on Qt 6.4), which qmllint cannot see.
// qmllint disable unqualified
DashboardCard {
    id: root

    property var slices: null
    property string currency: ""
    property string total_text: ""
    property string note: ""
    // The figures are being read: the ring's middle says so rather than show a bare "—".
    property bool busy: false
    property real minimum_height: 276

    readonly property real content_height: 18 + title.height + 8 + chart.content_height + 18

    height: Math.max(root.minimum_height, root.content_height)

    DashboardCardTitle {
        id: title
        objectName: "distribution_card_title"
        x: 18
        y: 18
        width: Math.max(0, root.width - 36)
        text: qsTr("Répartition des comptes") + (root.currency !== "" ? " · " + root.currency : "")
    }
    DonutChart {
        id: chart
        objectName: "distribution_chart"
        x: 18
        y: title.y + title.height + 8
        width: Math.max(0, root.width - 36)
        height: chart.content_height
        model: root.slices
        center_caption: qsTr("Solde total")
        center_value: Loading.value_or_word(root.busy, root.total_text, UiLanguage.index)
        note: root.note
        // The card grows with its legend: on the dashboard, which scrolls, no account is cut.
        legend_whole: true
        // A ring of 180, larger when its total would otherwise shrink below a readable size,
        // as long as the legend keeps its 140 px beside it.
        chart_size: Math.max(180, Math.min(chart.readable_chart_size, chart.width - 14 - 140))
    }
}
