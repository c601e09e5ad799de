import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/list_models.js" as ListModels

// The twelve-month trend of one currency in its own card: a title, the currency with a note
// on the dates, then the five value labels in a column beside the plot, which holds a grid
// line per value label, the zero line, the bars and a month name under each bar. Every
// position comes in thousandths (percent for the value labels) from the controller.
DashboardCard {
    id: root

    // One NetWorthItemData record: currency, points, zero_y, ticks, period_labels.
    property var chart: null

    readonly property var points: root.chart ? root.chart.points : []
    readonly property var ticks: root.chart ? root.chart.ticks : []
    readonly property var months: root.chart ? root.chart.period_labels : []
    readonly property int zero_permille: root.chart ? root.chart.zero_y : 1000
    readonly property real chart_row_y: subtitle.y + subtitle.height + 8
    // The chart row, and the band in it where the bars are drawn (8 px above, 20 below).
    readonly property real row_height: Math.max(0, root.height - 14 - root.chart_row_y)
    readonly property real band_height: Math.max(0, root.row_height - 28)
    // The value labels' column: 116 px, wider when a label needs it at its own size (a
    // billion with a three-letter code), up to a third of the card, where a label shrinks.
    readonly property real label_column_width: Math.max(116, Math.min(Math.ceil(label_probe.implicitWidth) + 2,
                                                                      (root.width - 28) / 3))
    readonly property real plot_width: Math.max(0, root.width - 28 - root.label_column_width - 10)

    // The canvas reads its rows by role: the card's points are copied into a list model.
    ListModel { id: bar_rows }
    onPointsChanged: {
        bar_rows.clear()
        for (let i = 0; i < ListModels.row_count(root.points); ++i) {
            const point = ListModels.row_at(root.points, i)
            bar_rows.append({ text: point.text, x: point.x, value: point.value })
        }
    }
    Component.onCompleted: root.pointsChanged()

    DashboardCardTitle {
        id: title
        objectName: "trend_title"
        x: 14
        y: 14
        width: Math.max(0, root.width - 28)
        text: qsTr("Évolution de la valeur nette · 12 mois")
        // A title shrinks a step at the most, then is elided.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 15
    }
    Text {
        id: subtitle
        objectName: "trend_subtitle"
        x: 14
        y: title.y + title.height + 8
        width: Math.max(0, root.width - 28)
        text: (root.chart ? root.chart.currency : "") + qsTr(" · Fins de mois, puis aujourd’hui")
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.text_muted
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    // The labels at their own size, never shown: the widest gives the column its width.
    Column {
        id: label_probe
        visible: false
        Repeater {
            model: ListModels.row_count(root.ticks)
            // qmllint disable unqualified
            delegate: Text {
                required property int index
                text: ListModels.row_at(root.ticks, index).text
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: 700
            }
            // qmllint enable unqualified
        }
    }

    Item {
        objectName: "value_label_column"
        x: 14
        y: root.chart_row_y
        width: root.label_column_width
        height: root.row_height
        Repeater {
            model: ListModels.row_count(root.ticks)
            // qmllint disable unqualified
            delegate: Text {
                required property int index
                readonly property var row: ListModels.row_at(root.ticks, index)
                objectName: "value_label_" + index
                y: (100 - row.position) * root.band_height / 100
                width: root.label_column_width
                height: 16
                text: row.text
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: 700
                horizontalAlignment: Text.AlignRight
                // An amount shrinks rather than loses digits.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
                color: Theme.text_muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            // qmllint enable unqualified
        }
    }

    Item {
        id: plot
        objectName: "plot_area"
        x: 14 + root.label_column_width + 10
        y: root.chart_row_y
        width: root.plot_width
        height: root.row_height

        Repeater {
            model: ListModels.row_count(root.ticks)
            // qmllint disable unqualified
            delegate: Rectangle {
                required property int index
                objectName: "grid_line_" + index
                y: (100 - ListModels.row_at(root.ticks, index).position) * root.band_height / 100 + 8
                width: plot.width
                height: 1
                color: Theme.border_subtle
            }
            // qmllint enable unqualified
        }
        Rectangle {
            objectName: "zero_line"
            y: 8 + root.zero_permille * root.band_height / 1000
            width: plot.width
            height: 1
            color: Theme.disabled_text
        }
        ChartCanvas {
            objectName: "trend_canvas"
            y: 8
            width: plot.width
            height: root.band_height
            bars: bar_rows
            zero_position: root.zero_permille
            inset_x: true
        }
        Repeater {
            model: ListModels.row_count(root.months)
            // qmllint disable unqualified
            delegate: Text {
                required property int index
                readonly property var row: ListModels.row_at(root.months, index)
                objectName: "month_label_" + index
                x: (row.position * 0.94 + 30) * plot.width / 1000 - 21
                y: plot.height - 16
                width: 42
                height: 16
                text: row.text
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: 700
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
                color: Theme.text_muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            // qmllint enable unqualified
        }
    }
}
