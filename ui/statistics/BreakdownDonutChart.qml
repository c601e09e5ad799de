import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/box_layout.js" as BoxLayout
import "../widgets/donut_pointer.js" as DonutPointer
import "../widgets/list_models.js" as ListModels

// The income card's donut: one ring slice per category (outlines drawn in a 120-unit frame,
// scaled to the square), the income total in the hole, the dashboard's tooltip for the slice
// under the pointer, and the legend beside the ring, centred in the height the card gives, or
// under the ring where the ring that holds the total leaves the legend too little room beside
// it.
// The delegates read this file's ids, which qmllint cannot see.
// qmllint disable unqualified
Item {
    id: root

    property var rows: null

    // A field of row `index`, or `fallback` while the row is going away.
    function field(index, name, fallback) {
        const row = ListModels.row_at(root.rows, index)
        return row && row[name] !== undefined ? row[name] : fallback
    }
    property string centre_text: ""


    readonly property int row_count: repeater_legend.count
    // What the legend asks for: its widest row, nothing cut.
    readonly property real legend_preferred_width: measure.implicitWidth
    // Chart column at least 140 px, and wide enough for a ring whose hole shows the total on
    // one line at a readable size (the legend gives way first); the legend as wide as its
    // widest row; both share the rest.
    readonly property real readable_column: Math.max(140, hole.readable_radius * 120 / 32)
    readonly property real chart_column_minimum: Math.min(root.readable_column, Math.max(140, root.width - 16))
    readonly property var columns: BoxLayout.solve([BoxLayout.cell(root.chart_column_minimum, 0, undefined, 1),
                                                    BoxLayout.cell(0, measure.implicitWidth, undefined, 1)],
                                                   root.width, { spacing: 16 })
    // Where that ring leaves the legend too little room beside it for a name of 120 px
    // beside its figures, the legend goes under the ring, as wide as the chart.
    readonly property real legend_least_width: {
        let least = 0
        for (let i = 0; i < measure.children.length; ++i) {
            const row = measure.children[i]
            if (row.preferred_width === undefined) continue
            least = Math.max(least, row.preferred_width - row.name_width + Math.min(row.name_width, 120))
        }
        return least
    }
    readonly property bool legend_under: root.width - 16 - root.readable_column < root.legend_least_width
    // The height the chart needs: the ring that holds its total, and the legend under it.
    readonly property real needed_height: root.legend_under ? root.under_donut_size + 12 + root.legend_height
                                                            : root.readable_column
    readonly property real under_donut_size: Math.min(root.readable_column, root.width)
    readonly property real chart_column_width: root.legend_under ? root.width : root.columns[0].size
    readonly property real legend_x: root.legend_under ? 0 : root.columns[1].pos
    readonly property real legend_width: root.legend_under ? root.width : root.columns[1].size
    readonly property real donut_size: root.legend_under ? root.under_donut_size
                                                         : Math.max(0, Math.min(root.chart_column_width, root.height))
    // Rows of 26 px (more for a name that wraps), 4 apart, the block in the middle of the
    // height; from the top when it does not fit.
    // Each legend row reports its height as it is made and as it changes.
    property var reported_row_heights: []
    readonly property var legend_row_heights: {
        const heights = []
        for (let i = 0; i < root.row_count; ++i) {
            heights.push(root.reported_row_heights[i] !== undefined ? root.reported_row_heights[i] : 26)
        }
        return heights
    }
    function report_row_height(index, height) {
        const heights = root.reported_row_heights.slice()
        heights[index] = height
        root.reported_row_heights = heights
    }
    readonly property var legend_cells: root.legend_under
        ? BoxLayout.solve(root.legend_row_heights.map((h) => BoxLayout.fixed(h)), root.legend_height, { spacing: 4 })
        : BoxLayout.solve(root.legend_row_heights.map((h) => BoxLayout.fixed(h)), root.height, { spacing: 4, align: 0.5 })
    readonly property real legend_height: BoxLayout.summary(root.legend_row_heights.map((h) => BoxLayout.fixed(h)),
                                                            { spacing: 4 }).pref

    // The pointer in the slices' frame, centred on the ring; 0° at three o'clock, clockwise.
    readonly property real pointer_dx: Math.fround(pointer.mouseX / root.donut_size * 120 - 60)
    readonly property real pointer_dy: Math.fround(pointer.mouseY / root.donut_size * 120 - 60)
    readonly property real pointer_angle: Math.atan2(root.pointer_dy, root.pointer_dx) * 57.29577951308232
    readonly property bool ring_hovered: pointer.containsMouse && DonutPointer.on_ring(root.pointer_dx, root.pointer_dy)

    // The legend's widest row, measured apart from the rows (whose width the column sets).
    Column {
        id: measure
        opacity: 0
        Repeater {
            model: ListModels.row_count(root.rows)
            delegate: BreakdownLegendRow {
                required property int index
                width: preferred_width
                label: root.field(index, "label", "")
                amount_text: root.field(index, "amount_text", "")
                share_text: root.field(index, "share_text", "")
                color_index: root.field(index, "color_index", 0)
            }
        }
    }

    Item {
        id: square
        objectName: "donut_square"
        x: (root.chart_column_width - root.donut_size) / 2
        y: root.legend_under ? 0 : (root.height - root.donut_size) / 2
        width: root.donut_size
        height: root.donut_size

        Repeater {
            model: ListModels.row_count(root.rows)
            delegate: DonutChartSlice {
                required property int index
                objectName: "slice_" + index
                path: root.field(index, "slice_path", "")
                chart_size: root.donut_size
                fill: Theme.category_color(root.field(index, "color_index", 0), Theme.theme_index)
            }
        }
        DonutHoleText {
            id: hole
            // The hole is the ring's inner circle: 32 of the slices' 120 units.
            radius: root.donut_size * 32 / 120
            x: root.donut_size / 2 - radius
            y: root.donut_size / 2 - radius
            value: root.centre_text
            // 15 px, and larger in a larger ring while the total still fits its hole at that
            // size (the hole that holds it at the readable 13 px, scaled).
            readable_pixel_size: 13
            value_pixel_size: Math.max(15, Math.min(root.donut_size / 14,
                                                    Math.floor(13 * hole.radius / Math.max(1, hole.readable_radius))))
            value_name: "centre"
        }
        MouseArea {
            id: pointer
            objectName: "pointer"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
        Repeater {
            model: ListModels.row_count(root.rows)
            delegate: DonutChartTooltip {
                required property int index
                objectName: "tooltip_" + index
                record: ListModels.row_at(root.rows, index)
                chart_size: root.donut_size
                pointer_x: pointer.mouseX
                pointer_y: pointer.mouseY
                is_hovered: root.ring_hovered && DonutPointer.owns(root.pointer_angle, root.field(index, "start_angle", 0),
                                                                   root.field(index, "sweep_angle", 0))
            }
        }
    }

    Repeater {
        id: repeater_legend
        model: ListModels.row_count(root.rows)
        delegate: BreakdownLegendRow {
            required property int index
            objectName: "legend_row_" + index
            onRow_heightChanged: root.report_row_height(index, row_height)
            Component.onCompleted: root.report_row_height(index, row_height)
            x: root.legend_x
            y: (root.legend_under ? root.donut_size + 12 : 0)
               + (index < root.legend_cells.length ? root.legend_cells[index].pos : 0)
            width: root.legend_width
            label: root.field(index, "label", "")
            amount_text: root.field(index, "amount_text", "")
            share_text: root.field(index, "share_text", "")
            color_index: root.field(index, "color_index", 0)
        }
    }
}
