import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The balance-evolution bars of the accounts page: grid lines and amount labels from
// `y_ticks`, period labels from `x_labels`, a zero line, and the bars of the shared
// chart canvas. Every position arrives in thousandths of the plot and every text ready
// to show; the chart only scales them. The amount labels take the left: 67 px, or as
// much as the widest needs at its full size up to 150 px or 30 % of the width (balances
// of millions stay readable), then 5 px before the plot; 25 px in height hold the period labels.
Item {
    id: root

    property var bars: null
    property var y_ticks: null
    property var x_labels: null
    // Thousandths of the plot height from its top; -1 when zero is outside the values.
    property int zero_line: -1

    // Never more than 30 % of a narrow chart.
    readonly property real label_room: Math.max(67, Math.min(150, root.width * 0.3))
    readonly property real label_width: Math.min(root.label_room, Math.max(67, Math.ceil(label_sizes.implicitWidth) + 1))
    readonly property real plot_x: root.label_width + 5
    readonly property real plot_width: Math.max(0, Math.fround(root.width - root.plot_x - 8))
    readonly property real plot_height: Math.max(0, Math.fround(root.height - 25))

    // qmllint disable unqualified
    // The amount labels at their full size, unseen: the column is as wide as the widest.
    Column {
        id: label_sizes
        opacity: 0
        Repeater {
            model: root.y_ticks
            delegate: Text {
                required property var model
                text: model.text
                textFormat: Text.PlainText
                font.pixelSize: 12
                Accessible.ignored: true
            }
        }
    }

    Item {
        id: plot
        objectName: "plot"
        x: root.plot_x
        y: 12.5
        width: root.plot_width
        height: root.plot_height

        Repeater {
            model: root.y_ticks
            delegate: Rectangle {
                required property int index
                required property var model
                objectName: "grid_line_" + index
                x: 0
                y: plot.height * model.position / 1000
                width: plot.width
                height: 1
                color: Theme.border_subtle
            }
        }

        Loader {
            objectName: "zero_line"
            active: root.zero_line >= 0
            x: 0
            y: root.zero_line * plot.height / 1000
            sourceComponent: Rectangle {
                width: plot.width
                height: 1
                color: Theme.border
            }
        }

        ChartCanvas {
            objectName: "chart_canvas"
            x: 0
            y: 0
            width: plot.width
            height: plot.height
            bars: root.bars
            zero_position: root.zero_line < 0 ? 1000 : root.zero_line
            inset_x: true
            bar_color: Theme.accent
        }

        Repeater {
            model: root.x_labels
            delegate: Text {
                required property int index
                required property var model
                objectName: "period_label_" + index
                x: (0.94 * model.position + 30) * plot.width / 1000 - 25
                y: plot.height + 3
                width: 50
                text: model.text
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.text_muted
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.NoWrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    Repeater {
        model: root.y_ticks
        // An amount is never cut: one longer than the widest room shrinks to fit it.
        delegate: Text {
            required property int index
            required property var model
            objectName: "amount_label_" + index
            x: 0
            y: 12.5 + plot.height * model.position / 1000 - 8
            width: root.label_width
            height: 16
            text: model.text
            textFormat: Text.PlainText
            font.pixelSize: 12
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 5
            color: Theme.text_muted
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 1
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    // qmllint enable unqualified
}
