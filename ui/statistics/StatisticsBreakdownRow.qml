import QtQuick
import Quillmoor

// The category breakdown of the analysis page: the expenses and income cards, side by side
// while `wide`, stacked otherwise. It reads its data from `statistics_page`; the page computes
// the cards' height from the row counts, and the row is as high as its cards (taller where
// the income ring needs it).
Item {
    id: root

    implicitHeight: view.height

    // The StatisticsPage whose breakdown properties the cards show (read by name).
    property var statistics_page: null
    property bool wide: true

    CategoryBreakdownView {
        id: view
        objectName: "breakdown_view"
        width: root.width
        wide: root.wide
        card_height: root.statistics_page ? root.statistics_page.breakdown_card_height : 340
        expense_rows: root.statistics_page ? root.statistics_page.expense_breakdown_rows : null
        income_rows: root.statistics_page ? root.statistics_page.income_breakdown_rows : null
        expense_note: root.statistics_page ? root.statistics_page.expense_breakdown_shown_message : ""
        income_note: root.statistics_page ? root.statistics_page.income_breakdown_shown_message : ""
        total_text: root.statistics_page ? root.statistics_page.breakdown_total_text : ""
        donut_unavailable: root.statistics_page ? root.statistics_page.breakdown_flag : false
    }
}
