import QtQuick
import Quillmoor

// The amount of the hovered month, in a small card 6 px above its bar, kept inside the
// plot. It takes no input, so the pointer keeps hovering the bar beneath it.
Item {
    id: tooltip

    // The hovered month (a StatisticsMonthData row), the plot's width and the chart's height.
    property var month: null
    property real plot_width: 0
    property real chart_height: 0

    readonly property string amount: tooltip.month ? String(tooltip.month.amount_text) : ""
    readonly property real centre: tooltip.plot_width * (tooltip.month ? Number(tooltip.month.center_x) : 0) / 1000
    readonly property real bar_top: 8 + (tooltip.chart_height - 30) * (tooltip.month ? Number(tooltip.month.bar_top) : 0) / 1000

    objectName: "balance_tooltip"
    width: Math.min(measure.advanceWidth + 20, 260)
    height: 26
    x: Math.max(0, Math.min(tooltip.plot_width - tooltip.width, tooltip.centre - tooltip.width / 2))
    y: Math.max(0, tooltip.bar_top - 26 - 6)

    TextMetrics {
        id: measure
        font.pixelSize: 13
        font.weight: Font.Bold
        text: tooltip.amount
    }
    CardShadow {
        anchors.fill: box
        radius: 6
        blur: 8
        offset_y: 2
        color: Qt.rgba(Theme.card_shadow.r, Theme.card_shadow.g, Theme.card_shadow.b, (Theme.dark ? 102 : 20) / 255)
    }
    Rectangle {
        id: box
        objectName: "balance_tooltip_box"
        anchors.fill: parent
        radius: 6
        color: Theme.surface
        border.width: 1
        border.color: Theme.border

        Text {
            objectName: "balance_tooltip_text"
            x: 10
            width: parent.width - 20
            anchors.verticalCenter: parent.verticalCenter
            text: tooltip.amount
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.weight: Font.Bold
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            // An amount is never cut: past 240 px it shrinks to fit the widest card.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 7
            maximumLineCount: 1
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
