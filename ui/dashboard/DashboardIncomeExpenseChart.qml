import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/list_models.js" as ListModels

// Income against expenses of one currency over the last 31 days: a scale column of
// amounts, grid lines, two bars on one baseline with rounded tops, and under each bar
// its caption and total in the bar's colour. Used by both layouts of the dashboard.
// Delegates, inline components and loaded children read this file's ids (the bound-component
// pragma breaks Loader on Qt 6.4), which qmllint cannot see.
// qmllint disable unqualified
Item {
    id: root

    // One DashboardUpcomingData record: currency, income_text, expenses_text, scale
    // (ChartValueData text/position rows), income_percent, expenses_percent.
    property var record: null

    readonly property var ticks: root.record ? root.record.scale : []
    readonly property int tick_count: ListModels.row_count(root.ticks)
    // The scale column is 84 px, wider for amounts that need it (a billion), so that its
    // labels keep their size; the plot keeps at least half the chart.
    readonly property real scale_width: {
        let widest = 0
        for (let i = 0; i < root.tick_count; ++i) {
            const tick = ListModels.row_at(root.ticks, i)
            if (tick) widest = Math.max(widest, Math.ceil(scale_metrics.advanceWidth(tick.text)))
        }
        return Math.max(84, Math.min(widest + 4, root.width / 2 - 8))
    }
    readonly property real plot_x: root.scale_width + 8
    readonly property real plot_width: Math.max(0, root.width - root.plot_x)
    readonly property real scale_height: Math.max(0, root.height - 54)

    implicitWidth: 92
    implicitHeight: 198

    function bar_top(percent) {
        return 8 + root.scale_height * (100 - percent) / 100
    }

    component Bar: Rectangle {
        id: bar
        property int percent: 0
        y: root.bar_top(bar.percent)
        width: root.plot_width * 18 / 100
        height: root.scale_height * bar.percent / 100
        radius: 4
        Rectangle {
            x: 0
            y: bar.height - Math.min(bar.height, 4)
            width: bar.width
            height: Math.min(bar.height, 4)
            color: bar.color
        }
    }

    component Caption: Text {
        width: root.plot_width * 36 / 100
        height: 16
        y: root.height - 37
        textFormat: Text.PlainText
        font.pixelSize: 11
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    // The two totals are as wide as the longer one at its size, each centred under its bar
    // (at 32 and 70 % of the plot) within its half of the plot; only where a half is narrower
    // does an amount shrink to fit rather than lose digits.
    readonly property real total_width: Math.min(Math.ceil(Math.max(total_metrics.advanceWidth(root.income_text),
                                                                     total_metrics.advanceWidth(root.expenses_text))) + 2,
                                                 Math.max(0, root.plot_width / 2 - 4))
    readonly property string income_text: root.record ? root.record.income_text : ""
    readonly property string expenses_text: root.record ? root.record.expenses_text : ""
    function total_x(centre, from, to) {
        return Math.max(from, Math.min(to - root.total_width, root.plot_width * centre / 100 - root.total_width / 2))
    }
    FontMetrics {
        id: total_metrics
        font.pixelSize: 13
        font.bold: true
    }

    component Total: Text {
        width: root.total_width
        height: 20
        y: root.height - 21
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    FontMetrics {
        id: scale_metrics
        font.pixelSize: 11
        font.bold: true
    }

    Item {
        objectName: "chart_scale"
        x: 0
        width: root.scale_width
        height: root.height
        Repeater {
            model: root.tick_count
            Text {
                required property int index
                readonly property var tick: ListModels.row_at(root.ticks, index)
                objectName: "chart_scale_label"
                x: 2
                width: root.scale_width - 4
                height: 16
                y: root.scale_height * (100 - (tick ? tick.position : 0)) / 100
                text: tick ? tick.text : ""
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.bold: true
                color: Theme.text_muted
                horizontalAlignment: Text.AlignRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    Item {
        id: plot
        objectName: "chart_plot"
        x: root.plot_x
        width: root.plot_width
        height: root.height

        Repeater {
            model: root.tick_count
            Rectangle {
                required property int index
                readonly property var tick: ListModels.row_at(root.ticks, index)
                objectName: "chart_grid_line"
                x: 0
                width: root.plot_width
                height: 1
                y: root.bar_top(tick ? tick.position : 0)
                color: Theme.border_subtle
            }
        }
        Bar {
            objectName: "income_bar"
            x: root.plot_width * 23 / 100
            percent: root.record ? root.record.income_percent : 0
            color: Theme.success
        }
        Bar {
            objectName: "expense_bar"
            x: root.plot_width * 61 / 100
            percent: root.record ? root.record.expenses_percent : 0
            color: Theme.error
        }
        Caption {
            x: root.plot_width * 14 / 100
            text: qsTr("Revenus")
            color: Theme.success
        }
        Total {
            objectName: "income_total"
            x: root.total_x(32, 0, root.plot_width / 2 - 4)
            text: root.income_text
            color: Theme.success
        }
        Caption {
            x: root.plot_width * 52 / 100
            text: qsTr("Dépenses")
            color: Theme.error
        }
        Total {
            objectName: "expense_total"
            x: root.total_x(70, root.plot_width / 2 + 4, root.plot_width)
            text: root.expenses_text
            color: Theme.error
        }
    }
}
