import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "list_models.js" as ListModels

// The plotting area of a bar chart: one bar per row of `bars`, from the zero line to the
// row's value, and a card with the row's text above the bar under the pointer. Positions
// come in thousandths of the canvas (x from the left edge, `value` and `zero_position` from the
// top edge), already normalised by whoever made the rows: the canvas knows no amounts.
// Axes, grid lines and labels are the embedding chart's.
Item {
    id: root

    // Rows with `text` (the hover card's text), `x` (the bar's centre) and `value` (its end).
    property var bars: null
    // Where the zero line lies, thousandths from the top; 1000 puts it on the bottom edge.
    // (Item already owns the name "baseline", an anchor line.)
    property int zero_position: 1000
    // Fill of the bars at or above the zero line; bars below it take the negative colour.
    property color bar_color: Theme.accent
    // Squeezes the centres into 3 %..97 % of the width, so the outer bars stay whole.
    property bool inset_x: false
    // The row under the pointer, -1 when none; written by the bars' own hover only.
    property int hovered_index: -1

    readonly property int row_count: ListModels.row_count(bars)
    // Each bar's share of the width in thousandths: wide bars for a few rows, narrow ones for many.
    readonly property real slot_share: Math.fround(Math.max(Math.min(620 / Math.max(row_count, 1), 52), 10))

    function centre_of(x) {
        if (!inset_x) {
            return x
        }
        const squeezed = Math.trunc(0.94 * x + 30)
        return Math.max(-2147483648, Math.min(2147483647, squeezed))
    }

    // New rows start with no bar hovered: an index into the old rows means nothing in them.
    onBarsChanged: hovered_index = -1

    // The bars and the card read the canvas by its id.
    // qmllint disable unqualified
    component ChartCanvasBar: Item {
        id: bar

        required property int index
        required property var model

        readonly property real value_end: Number(model.value)
        readonly property real centre: root.centre_of(Number(model.x))
        readonly property real top_edge: root.height * Math.min(root.zero_position, value_end) / 1000
        readonly property bool negative: value_end > root.zero_position

        objectName: "chart_bar_" + index
        x: (centre - root.slot_share / 2) * root.width / 1000
        y: 0
        width: root.slot_share * root.width / 1000
        height: root.height

        Item {
            id: layer
            objectName: "chart_bar_layer"
            x: 0
            y: bar.top_edge
            width: bar.width
            height: Math.max(1, Math.abs(bar.value_end - root.zero_position) * root.height / 1000)
            opacity: root.hovered_index === -1 || root.hovered_index === bar.index ? 1.0 : 0.55

            Rectangle {
                objectName: "chart_bar_fill"
                anchors.fill: parent
                radius: 2
                border.width: 0
                color: bar.negative ? Theme.error : root.bar_color
            }
        }

        MouseArea {
            objectName: "chart_bar_touch"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            onContainsMouseChanged: {
                if (containsMouse) {
                    root.hovered_index = bar.index
                } else if (root.hovered_index === bar.index) {
                    root.hovered_index = -1
                }
            }
        }
    }

    component ChartCanvasHover: Item {
        id: hover

        readonly property var row: ListModels.row_at(root.bars, root.hovered_index)
        readonly property string text: row ? String(row.text) : ""
        readonly property real centre: root.centre_of(row ? Number(row.x) : 0)
        readonly property real value_end: row ? Number(row.value) : 0
        readonly property real card_width: Math.min(label.implicitWidth + 20, 260)

        objectName: "chart_hover"
        x: Math.max(0, Math.min(root.width - card_width, centre * root.width / 1000 - card_width / 2))
        y: Math.max(0, root.height * Math.min(root.zero_position, value_end) / 1000 - 26 - 6)
        width: card_width
        height: 26

        CardShadow {
            anchors.fill: card
            radius: 6
            blur: 8
            offset_y: 2
            color: Theme.shadow
        }

        Rectangle {
            id: card
            objectName: "chart_hover_card"
            anchors.fill: parent
            radius: 6
            border.width: 1
            border.color: Theme.border
            color: Theme.surface

            Text {
                id: label
                objectName: "chart_hover_text"
                x: 10
                width: parent.width - 20
                anchors.verticalCenter: parent.verticalCenter
                text: hover.text
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.Bold
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 1
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: hover.text
            }
        }
    }

    // qmllint enable unqualified

    Repeater {
        model: root.bars
        delegate: ChartCanvasBar {}
    }

    Loader {
        objectName: "chart_hover_loader"
        active: root.hovered_index >= 0 && root.hovered_index < root.row_count
        sourceComponent: ChartCanvasHover {}
        // The card places itself in canvas coordinates.
        x: 0
        y: 0
    }
}
