import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/loading.js" as Loading
import "../widgets/list_models.js" as ListModels
import "../widgets/table_measure.js" as TableMeasure

// "Dépenses par catégorie · 31 jours": one 30-px row per category of the first currency,
// packed at the top 8 px apart, a note when other currencies are left out, or an empty state.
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
    readonly property var shares: root.shown && root.shown.shares ? root.shown.shares : []
    readonly property int share_count: ListModels.row_count(root.shares)
    readonly property bool several: ListModels.row_count(root.series) > 1
    // What the card's empty state shows.
    readonly property url empty_icon: "qrc:/qt/qml/Quillmoor/icons/nav_budgets.svg"
    readonly property string empty_message: Loading.value_or_word(root.busy, qsTr("Aucune dépense comptabilisée."),
                                                                         UiLanguage.index)
    readonly property real inner_width: Math.max(0, root.width - 36)
    readonly property real body_y: title.y + title.height + 8 + (root.several ? note.height + 8 : 0)
    // Rows 38 px apart, closer (to no less than their 30 px) where the card would cut the
    // last one ("Autres catégories") at its foot.
    readonly property real row_pitch: root.share_count > 1
                                      ? Math.max(30, Math.min(38, (root.height - 18 - root.body_y - 30)
                                                                  / (root.share_count - 1)))
                                      : 38

    // Every row's name and amount: the amounts as wide as the widest one at its size, the
    // names as wide as the longest needs to hold on two lines (at least 145 px, so that short
    // names keep the bars in line), the bars taking the rest down to 40 px.
    readonly property real row_room: Math.max(0, root.inner_width - 16)
    readonly property real amount_room: {
        let widest = 0
        for (let i = 0; i < root.share_count; ++i) {
            const share = ListModels.row_at(root.shares, i)
            if (share) widest = Math.max(widest, amount_metrics.advanceWidth(String(share.amount)))
        }
        return Math.min(Math.ceil(widest) + 1, root.row_room)
    }
    readonly property real label_room: {
        let widest = 0
        for (let i = 0; i < root.share_count; ++i) {
            const share = ListModels.row_at(root.shares, i)
            if (share) widest = Math.max(widest, TableMeasure.least_two_line_room(label_metrics, String(share.label)) - 12)
        }
        const base = Math.min(145, root.row_room / 2)
        return Math.max(0, Math.min(Math.max(base, widest), root.row_room - root.amount_room - 40))
    }
    FontMetrics {
        id: label_metrics
        font.pixelSize: 12
    }
    FontMetrics {
        id: amount_metrics
        font.pixelSize: 13
        font.bold: true
    }

    height: 276

    DashboardCardTitle {
        id: title
        objectName: "category_card_title"
        x: 18
        y: 18
        width: root.inner_width
        text: qsTr("Dépenses par catégorie · 31 jours") + (root.currency !== "" ? " · " + root.currency : "")
    }
    DashboardCurrencyNote {
        id: note
        objectName: "category_currency_note"
        visible: root.several
        x: 18
        y: title.y + title.height + 8
        width: root.inner_width
    }
    Loader {
        objectName: "category_empty_state"
        active: root.share_count === 0
        x: 18
        y: root.body_y
        width: root.inner_width
        height: Math.max(0, root.height - 18 - root.body_y)
        sourceComponent: EmptyState {
            icon: root.empty_icon
            message: root.empty_message
        }
    }
    Repeater {
        model: root.share_count
        DashboardCategoryRow {
            required property int index
            objectName: "category_row_" + index
            x: 18
            y: root.body_y + index * root.row_pitch
            width: root.inner_width
            label_width: root.label_room
            amount_width: root.amount_room
            record: ListModels.row_at(root.shares, index)
        }
    }
}
