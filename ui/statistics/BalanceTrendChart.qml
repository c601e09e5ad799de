import QtQuick
import Quillmoor
import "../widgets/list_models.js" as ListModels

// The income-expense balance chart of the analysis page: an amount scale in its left
// column, then the plot with its grid, the zero line, one bar per month whose balance is
// not zero, the hovered month's amount and the month labels. Every position arrives in
// thousandths (x of the plot width, y of the plot band that starts 8 px down and is
// height - 30 high); the chart only turns them into pixels.
Item {
    id: chart

    // The page whose history properties the chart shows and whose hover index it drives.
    required property var statistics_page

    readonly property real axis_width: Math.max(chart.statistics_page.history_label_width, 72)
    readonly property real plot_width: Math.max(0, chart.width - chart.axis_width - 10)
    readonly property real band: chart.height - 30
    readonly property int bar_count: ListModels.row_count(chart.statistics_page.history_bars)

    function y_of(value) {
        return 8 + chart.band * value / 1000
    }

    // A new chart starts with no bar hovered: the pointer may rest where a bar used to be,
    // and no leave event will come for it.
    Component.onCompleted: chart.statistics_page.balance_hover_index = -1

    // The delegates read the chart and its plot by id, which qmllint cannot see (the
    // bound-component pragma that would let it breaks Loader on Qt 6.4).
    // qmllint disable unqualified
    Repeater {
        model: chart.statistics_page.history_value_ticks
        delegate: Text {
            required property var model
            objectName: "balance_tick_label"
            x: 0
            y: chart.y_of(Number(model.position)) - 8
            width: chart.axis_width
            height: 16
            text: String(model.text)
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.Bold
            color: Theme.text_muted
            horizontalAlignment: Text.AlignRight
            // An amount is never cut: a long one shrinks to fit its column.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 7
            maximumLineCount: 1
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Item {
        id: plot
        objectName: "balance_plot"
        x: chart.axis_width + 10
        y: 0
        width: chart.plot_width
        height: chart.height

        Repeater {
            model: chart.statistics_page.history_value_ticks
            delegate: Rectangle {
                required property var model
                objectName: "balance_grid_line"
                x: 0
                y: chart.y_of(Number(model.position))
                width: plot.width
                height: 1
                color: Theme.border_subtle
            }
        }
        Rectangle {
            objectName: "balance_zero_line"
            x: 0
            y: chart.y_of(chart.statistics_page.history_zero_y)
            width: plot.width
            height: 2
            color: Theme.border
        }
        Repeater {
            model: chart.statistics_page.history_bars
            delegate: Item {
                id: bar
                required property int index
                required property var model
                readonly property real bar_top: Number(model.bar_top)
                readonly property real bar_bottom: Number(model.bar_bottom)
                readonly property real bar_width: Number(model.bar_width)

                objectName: "balance_bar_" + index
                x: plot.width * (Number(model.center_x) - bar.bar_width / 2) / 1000
                y: chart.y_of(bar.bar_top)
                width: plot.width * bar.bar_width / 1000
                height: Math.max(0, (bar.bar_bottom - bar.bar_top) * chart.band / 1000)
                opacity: chart.statistics_page.balance_hover_index === -1
                         || chart.statistics_page.balance_hover_index === bar.index ? 1.0 : 0.55

                Rectangle {
                    objectName: "balance_bar_fill"
                    anchors.fill: parent
                    radius: 2
                    color: bar.model.positive ? Theme.success : Theme.error
                }
                MouseArea {
                    objectName: "balance_bar_touch"
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    // Moving straight to the next bar may report its entry before this exit.
                    onContainsMouseChanged: {
                        if (containsMouse) {
                            chart.statistics_page.balance_hover_index = bar.index
                        } else if (chart.statistics_page.balance_hover_index === bar.index) {
                            chart.statistics_page.balance_hover_index = -1
                        }
                    }
                }
            }
        }
        Loader {
            objectName: "balance_tooltip_loader"
            active: chart.statistics_page.balance_hover_index >= 0
                    && chart.statistics_page.balance_hover_index < chart.bar_count
            sourceComponent: BalanceTrendTooltip {
                month: ListModels.row_at(chart.statistics_page.history_bars,
                                         chart.statistics_page.balance_hover_index)
                plot_width: plot.width
                chart_height: chart.height
            }
        }
        Repeater {
            model: chart.statistics_page.history_month_labels
            delegate: Text {
                required property var model
                objectName: "balance_month_label"
                x: plot.width * Number(model.position) / 1000 - 24
                y: chart.height - 16
                width: 48
                height: 15
                text: String(model.text)
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.Bold
                color: Theme.text_muted
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
    // qmllint enable unqualified
}
