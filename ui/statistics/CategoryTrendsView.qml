import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/box_layout.js" as BoxLayout

// The category trends of the analysis page: the expenses card and the income card, each a
// heading, its filter bar and a 244 px panel holding its chart with the legend under it, or
// its message alone. Side by side while `wide` (16 px apart, each from its preferred width,
// the rest shared equally), stacked 16 px apart otherwise. Picks go out as signals with the
// picked index; the lists and indexes come back through the properties.
// qmllint disable unqualified
Item {
    id: root

    property bool wide: true
    property bool period_on_second_row: false

    property var expense_category_choices: []
    property int expense_category_index: 0
    property var expense_subcategory_choices: []
    property int expense_subcategory_index: 0
    property int expense_period_index: 2
    property string expense_message: ""
    property var expense_bars: null
    property var expense_value_ticks: null
    property var expense_period_labels: null
    property int expense_zero_line: 920
    property int expense_axis_width: 72
    property bool expense_partial: false
    property bool expense_partial_is_current: false

    property var income_category_choices: []
    property int income_category_index: 0
    property var income_subcategory_choices: []
    property int income_subcategory_index: 0
    property int income_period_index: 2
    property string income_message: ""
    property var income_bars: null
    property var income_value_ticks: null
    property var income_period_labels: null
    property int income_zero_line: 920
    property int income_axis_width: 72
    property bool income_partial: false
    property bool income_partial_is_current: false

    signal expense_category_picked(int index)
    signal expense_subcategory_picked(int index)
    signal expense_period_picked(int index)
    signal income_category_picked(int index)
    signal income_subcategory_picked(int index)
    signal income_period_picked(int index)

    // The filter bar's narrowest: two 160 px choosers 10 apart, and the 170 px period inline.
    readonly property real preferred_card_width: root.period_on_second_row ? 330 : 510
    readonly property var columns: root.wide
        ? BoxLayout.solve([BoxLayout.cell(0, root.preferred_card_width, undefined, 1),
                           BoxLayout.cell(0, root.preferred_card_width, undefined, 1)], root.width, { spacing: 16 })
        : [{ pos: 0, size: root.width }, { pos: 0, size: root.width }]
    readonly property real card_height: expense_card.height

    implicitHeight: root.wide ? root.card_height : 2 * root.card_height + 16
    height: implicitHeight

    component TrendCard: Item {
        id: card

        property string title: ""
        property url icon
        property color accent: "transparent"
        property string series_label: ""
        property var category_choices: []
        property int category_index: 0
        property var subcategory_choices: []
        property int subcategory_index: 0
        property int period_index: 2
        property string message: ""
        property var bars: null
        property var value_ticks: null
        property var period_labels: null
        property int zero_line: 920
        property int axis_width: 72
        property bool partial: false
        property bool partial_is_current: false

        // Heading 22, 10, the filter bar, 10, the panel.
        readonly property var stack: BoxLayout.solve([BoxLayout.fixed(22), BoxLayout.fixed(bar.height),
                                                      BoxLayout.fixed(244)], card.height, { spacing: 10 })
        readonly property real inner_width: card.width - 36
        // Inside the panel, 14 px above and below: the chart over its 16 px legend, 5 apart,
        // or the message alone.
        readonly property var panel_stack: card.message !== ""
            ? BoxLayout.solve([BoxLayout.cell(0, 0, undefined, 1)], 244, { start: 14, end: 14 })
            : BoxLayout.solve([BoxLayout.cell(0, 0, undefined, 1), BoxLayout.fixed(16)], 244,
                              { spacing: 5, start: 14, end: 14 })

        signal category_picked(int index)
        signal subcategory_picked(int index)
        signal period_picked(int index)

        height: 22 + 10 + bar.height + 10 + 244

        StatisticsCardHeader {
            objectName: "header"
            y: card.stack[0].pos
            width: card.width
            title: card.title
            icon: card.icon
            icon_color: card.accent
        }
        CategoryFilterBar {
            id: bar
            objectName: "filter_bar"
            drives: card.title
            y: card.stack[1].pos
            width: card.width
            period_on_second_row: root.period_on_second_row
            category_choices: card.category_choices
            category_index: card.category_index
            subcategory_choices: card.subcategory_choices
            subcategory_index: card.subcategory_index
            period_index: card.period_index
            onCategory_picked: (index) => card.category_picked(index)
            onSubcategory_picked: (index) => card.subcategory_picked(index)
            onPeriod_picked: (index) => card.period_picked(index)
        }
        CardShadow {
            x: 0
            y: card.stack[2].pos
            width: card.width
            height: 244
            radius: 12
            offset_y: 2
            blur: Theme.dark ? 18 : 14
            color: Qt.rgba(Theme.card_shadow.r, Theme.card_shadow.g, Theme.card_shadow.b,
                           (Theme.dark ? 102 : 20) / 255)
        }
        Rectangle {
            objectName: "panel"
            y: card.stack[2].pos
            width: card.width
            height: 244
            radius: 12
            color: Theme.surface
            border.width: 1
            border.color: Theme.separator

            Loader {
                objectName: "notice_loader"
                active: card.message !== ""
                x: 14
                y: card.panel_stack[0].pos
                width: card.inner_width
                height: card.panel_stack[0].size
                sourceComponent: TrendStatusNotice {
                    objectName: "notice"
                    note: card.message
                }
            }
            Loader {
                objectName: "chart_loader"
                active: card.message === ""
                x: 14
                y: card.panel_stack[0].pos
                width: card.inner_width
                height: card.panel_stack[0].size
                sourceComponent: TrendChartCard {
                    objectName: "chart"
                    value_ticks: card.value_ticks
                    period_labels: card.period_labels
                    bars: card.bars
                    zero_line: card.zero_line
                    axis_width: card.axis_width
                    series_colour: card.accent
                }
            }
            Loader {
                objectName: "legend_loader"
                active: card.message === ""
                x: 14
                y: card.panel_stack.length > 1 ? card.panel_stack[1].pos : 0
                width: card.inner_width
                height: 16
                sourceComponent: TrendLegendRow {
                    objectName: "legend"
                    series_colour: card.accent
                    series_label: card.series_label
                    partial: card.partial
                    partial_is_current: card.partial_is_current
                }
            }
        }
    }

    TrendCard {
        id: expense_card
        objectName: "expense_trend_card"
        x: root.columns[0].pos
        width: root.columns[0].size
        title: qsTr("Évolution des dépenses")
        icon: "qrc:/qt/qml/Quillmoor/icons/account_card.svg"
        accent: Theme.expense_accent
        series_label: qsTr("Dépenses")
        message: root.expense_message
        bars: root.expense_bars
        value_ticks: root.expense_value_ticks
        period_labels: root.expense_period_labels
        zero_line: root.expense_zero_line
        axis_width: root.expense_axis_width
        partial: root.expense_partial
        partial_is_current: root.expense_partial_is_current
        category_choices: root.expense_category_choices
        category_index: root.expense_category_index
        subcategory_choices: root.expense_subcategory_choices
        subcategory_index: root.expense_subcategory_index
        period_index: root.expense_period_index
        onCategory_picked: (index) => root.expense_category_picked(index)
        onSubcategory_picked: (index) => root.expense_subcategory_picked(index)
        onPeriod_picked: (index) => root.expense_period_picked(index)
    }
    TrendCard {
        id: income_card
        objectName: "income_trend_card"
        x: root.columns[1].pos
        y: root.wide ? 0 : expense_card.height + 16
        width: root.columns[1].size
        title: qsTr("Évolution des revenus")
        icon: "qrc:/qt/qml/Quillmoor/icons/account_cash.svg"
        accent: Theme.teal
        series_label: qsTr("Revenus")
        message: root.income_message
        bars: root.income_bars
        value_ticks: root.income_value_ticks
        period_labels: root.income_period_labels
        zero_line: root.income_zero_line
        axis_width: root.income_axis_width
        partial: root.income_partial
        partial_is_current: root.income_partial_is_current
        category_choices: root.income_category_choices
        category_index: root.income_category_index
        subcategory_choices: root.income_subcategory_choices
        subcategory_index: root.income_subcategory_index
        period_index: root.income_period_index
        onCategory_picked: (index) => root.income_category_picked(index)
        onSubcategory_picked: (index) => root.income_subcategory_picked(index)
        onPeriod_picked: (index) => root.income_period_picked(index)
    }
}
