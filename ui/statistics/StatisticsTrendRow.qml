import QtQuick
import Quillmoor

// The category trends of the analysis page: the expenses and income cards, side by side
// while `wide`, stacked otherwise; from 1000 to 1499 px a card's period choice sits on a
// second row (`period_on_second_row`). It reads its data from `statistics_page` and reports its
// height as `implicitHeight` for the width the page gives it. A pick moves the page's index,
// then raises the page's signal, which the host forwards to the window.
Item {
    id: root

    // The StatisticsPage whose trend properties the cards show (read by name).
    property var statistics_page: null
    property bool wide: true
    property bool period_on_second_row: false

    implicitHeight: view.implicitHeight

    CategoryTrendsView {
        id: view
        objectName: "trends_view"
        width: root.width
        wide: root.wide
        period_on_second_row: root.period_on_second_row

        expense_category_choices: root.statistics_page ? root.statistics_page.expense_trend_categories : []
        expense_category_index: root.statistics_page ? root.statistics_page.expense_trend_category_index : 0
        expense_subcategory_choices: root.statistics_page ? root.statistics_page.expense_trend_subcategories : []
        expense_subcategory_index: root.statistics_page ? root.statistics_page.expense_trend_subcategory_index : 0
        expense_period_index: root.statistics_page ? root.statistics_page.expense_trend_period_index : 2
        expense_message: root.statistics_page ? root.statistics_page.expense_trend_shown_message : ""
        expense_bars: root.statistics_page ? root.statistics_page.expense_trend_bars : null
        expense_value_ticks: root.statistics_page ? root.statistics_page.expense_trend_value_ticks : null
        expense_period_labels: root.statistics_page ? root.statistics_page.expense_trend_period_labels : null
        expense_zero_line: root.statistics_page ? root.statistics_page.expense_trend_zero_y : 920
        expense_axis_width: root.statistics_page ? root.statistics_page.expense_trend_label_width : 72
        expense_partial: root.statistics_page ? root.statistics_page.expense_trend_note_shown : false
        expense_partial_is_current: root.statistics_page ? root.statistics_page.expense_trend_current_period : false

        income_category_choices: root.statistics_page ? root.statistics_page.income_trend_categories : []
        income_category_index: root.statistics_page ? root.statistics_page.income_trend_category_index : 0
        income_subcategory_choices: root.statistics_page ? root.statistics_page.income_trend_subcategories : []
        income_subcategory_index: root.statistics_page ? root.statistics_page.income_trend_subcategory_index : 0
        income_period_index: root.statistics_page ? root.statistics_page.income_trend_period_index : 2
        income_message: root.statistics_page ? root.statistics_page.income_trend_shown_message : ""
        income_bars: root.statistics_page ? root.statistics_page.income_trend_bars : null
        income_value_ticks: root.statistics_page ? root.statistics_page.income_trend_value_ticks : null
        income_period_labels: root.statistics_page ? root.statistics_page.income_trend_period_labels : null
        income_zero_line: root.statistics_page ? root.statistics_page.income_trend_zero_y : 920
        income_axis_width: root.statistics_page ? root.statistics_page.income_trend_label_width : 72
        income_partial: root.statistics_page ? root.statistics_page.income_trend_note_shown : false
        income_partial_is_current: root.statistics_page ? root.statistics_page.income_trend_current_period : false

        onExpense_category_picked: (index) => {
            root.statistics_page.expense_trend_category_index = index
            root.statistics_page.expense_trend_category_changed()
        }
        onExpense_subcategory_picked: (index) => {
            root.statistics_page.expense_trend_subcategory_index = index
            root.statistics_page.expense_trend_subcategory_changed()
        }
        onExpense_period_picked: (index) => {
            root.statistics_page.expense_trend_period_index = index
            root.statistics_page.expense_trend_period_changed()
        }
        onIncome_category_picked: (index) => {
            root.statistics_page.income_trend_category_index = index
            root.statistics_page.income_trend_category_changed()
        }
        onIncome_subcategory_picked: (index) => {
            root.statistics_page.income_trend_subcategory_index = index
            root.statistics_page.income_trend_subcategory_changed()
        }
        onIncome_period_picked: (index) => {
            root.statistics_page.income_trend_period_index = index
            root.statistics_page.income_trend_period_changed()
        }
    }
}
