import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/box_layout.js" as BoxLayout
import "../widgets/list_models.js" as ListModels

// The chart of a category-trend card: the value labels in an axis column at least 72 px
// wide, then 10 px on, the plot: grid lines, one bar per period from the zero line
// (`ChartCanvas`), and the period labels along the bottom. The plot band runs from 8 px
// under the top to 22 px over the bottom; positions come in thousandths of it.
// qmllint disable unqualified
Item {
    id: root

    property var value_ticks: null
    property var period_labels: null
    property var bars: null
    property int zero_line: 920
    property int axis_width: 72
    property color series_colour: "transparent"

    // A field of row `index` of `list`, or `fallback` while the row is going away.
    function field(list, index, name, fallback) {
        const row = ListModels.row_at(list, index)
        return row && row[name] !== undefined ? row[name] : fallback
    }


    readonly property var columns: BoxLayout.solve([BoxLayout.fixed(Math.max(72, root.axis_width)),
                                                    BoxLayout.cell(0, 0, undefined, 1)], root.width, { spacing: 10 })
    readonly property real axis_column_width: Math.max(72, root.axis_width)
    readonly property real plot_x: root.columns[1].pos
    readonly property real plot_width: Math.max(0, root.width - root.axis_column_width - 10)
    readonly property real band_height: root.height - 30

    Item {
        id: axis_column
        objectName: "axis_column"
        x: root.columns[0].pos
        width: root.axis_column_width
        height: root.height

        Repeater {
            model: ListModels.row_count(root.value_ticks)
            delegate: Text {
                required property int index
                objectName: "axis_label_" + index
                x: 0
                y: Math.trunc(root.band_height * root.field(root.value_ticks, index, "position", 0) / 1000)
                width: root.axis_column_width
                height: 16
                text: root.field(root.value_ticks, index, "text", "")
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.Bold
                color: Theme.text_muted
                horizontalAlignment: Text.AlignRight
                // Amounts shrink rather than lose digits; the column is sized from them.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
    Item {
        id: plot_column
        objectName: "plot_column"
        x: root.plot_x
        width: root.plot_width
        height: root.height

        Repeater {
            model: ListModels.row_count(root.value_ticks)
            delegate: Rectangle {
                required property int index
                objectName: "grid_line_" + index
                x: 0
                y: Math.trunc(8 + root.band_height * root.field(root.value_ticks, index, "position", 0) / 1000)
                width: root.plot_width
                height: 1
                color: Theme.border_subtle
            }
        }
        ChartCanvas {
            id: plot
            objectName: "plot"
            x: 0
            y: 8
            width: root.plot_width
            height: Math.max(0, root.band_height)
            bars: root.bars
            zero_position: root.zero_line
            bar_color: root.series_colour
        }
        Repeater {
            model: ListModels.row_count(root.period_labels)
            delegate: Text {
                required property int index
                objectName: "period_label_" + index
                x: Math.trunc(root.plot_width * root.field(root.period_labels, index, "position", 0) / 1000 - 24)
                y: root.height - 16
                width: 48
                height: 15
                text: root.field(root.period_labels, index, "text", "")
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
}
