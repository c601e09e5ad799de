import QtQuick
import Quillmoor

// The cash balance chart of the analysis page: amount labels left of the plot, grid lines,
// the zero line, one bar per balance point through the shared chart canvas (centres
// squeezed into 3 %..97 % of the plot) and up to five date labels under it. Positions
// arrive in thousandths (y of the plot height, 0 at the top of the range).
Item {
    id: chart

    // The page whose cash properties the chart shows.
    required property var statistics_page

    // The amount column is as wide as its widest label (at least 72 px), so no amount is cut.
    readonly property real label_width: Math.max(72, Math.ceil(widest.width))
    readonly property real plot_width: chart.width - chart.label_width - 10
    readonly property real plot_height: chart.height - 30
    readonly property int zero_y: chart.statistics_page.cash_zero_y

    function inset(value) {
        return (30 + 0.94 * value) * chart.plot_width / 1000
    }

    // The widest amount label, measured once for all.
    Item {
        id: widest
        visible: false
        width: childrenRect.width
        Repeater {
            model: chart.statistics_page.cash_value_axis
            delegate: Text {
                required property var model
                text: String(model.text)
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.Bold
            }
        }
    }

    // The delegates read the chart and its plot by id, which qmllint cannot see (the
    // bound-component pragma that would let it breaks Loader on Qt 6.4).
    // qmllint disable unqualified
    Item {
        id: plot
        objectName: "cash_plot"
        x: chart.label_width + 10
        y: 8
        width: chart.plot_width
        height: chart.plot_height

        Repeater {
            model: chart.statistics_page.cash_value_axis
            delegate: Rectangle {
                required property var model
                objectName: "cash_grid_line"
                x: 0
                y: plot.height * Number(model.position) / 1000
                width: plot.width
                height: 1
                color: Theme.border_subtle
            }
        }
        Rectangle {
            objectName: "cash_zero_line"
            visible: chart.zero_y >= 0
            x: 0
            y: plot.height * chart.zero_y / 1000
            width: plot.width
            height: 2
            color: Theme.border
        }
        ChartCanvas {
            objectName: "cash_canvas"
            x: 0
            y: 0
            width: plot.width
            height: plot.height
            bars: chart.statistics_page.cash_markers
            zero_position: chart.zero_y >= 0 ? chart.zero_y : 1000
            bar_color: Theme.success
            inset_x: true
        }
        Repeater {
            model: chart.statistics_page.cash_date_axis
            delegate: Text {
                required property var model
                objectName: "cash_date_label"
                x: chart.inset(Number(model.position)) - 25
                y: plot.height + 5
                width: 50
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
    Repeater {
        model: chart.statistics_page.cash_value_axis
        delegate: Text {
            required property var model
            objectName: "cash_amount_label"
            x: 0
            y: chart.plot_height * Number(model.position) / 1000
            width: chart.label_width
            height: 16
            text: String(model.text)
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.Bold
            color: Theme.text_muted
            horizontalAlignment: Text.AlignRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    // qmllint enable unqualified
}
