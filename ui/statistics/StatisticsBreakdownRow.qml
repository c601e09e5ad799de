import QtQuick
import Quillmoor

// The category breakdown of the analysis page: the expenses and income cards, side by side
// while `wide`, stacked otherwise. It reads its data from `statistics_page` and takes the size the
// page gives it (the page computes the breakdown's height from the row counts).
Item {
    id: root

    // The StatisticsPage whose breakdown properties the cards show (read by name).
    property var statistics_page: null
    property bool wide: true

    CategoryBreakdownView {
        objectName: "breakdown_view"
        width: root.width
        wide: root.wide
        card_height: root.statistics_page ? root.statistics_page.breakdown_card_height : 340
        expense_rows: root.statistics_page ? root.statistics_page.expense_breakdown_rows : null
        income_rows: root.statistics_page ? root.statistics_page.income_breakdown_rows : null
        expense_note: root.statistics_page ? root.statistics_page.expense_breakdown_message : ""
        income_note: root.statistics_page ? root.statistics_page.income_breakdown_message : ""
        total_text: root.statistics_page ? root.statistics_page.breakdown_total_text : ""
        donut_unavailable: root.statistics_page ? root.statistics_page.breakdown_flag : false
    }
}
