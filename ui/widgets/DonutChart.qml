import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "donut_pointer.js" as DonutPointer
import "list_models.js" as ListModels
import "figure_size.js" as FigureSize

// A ring cut into slices, one per row of its model, with a caption and a total in the
// hole, a legend list beside the ring and an optional note under both. The rows come
// ready to draw (outline, angles, colour number, texts) from a main-window list model
// or from a plain list inside a record: both are read through one path (a count and
// the row at an index). Hovering the ring shows the tooltip of the slice underneath.
// Delegates, inline components and loaded children read this file's ids (the bound-component
// pragma breaks Loader on Qt 6.4), which qmllint cannot see.
// qmllint disable unqualified
Item {
    id: root

    property var model: null
    property string center_caption: ""
    property string center_value: ""
    property string note: ""
    property real chart_size: 180
    property bool large_text: false

    // The pointer in the slices' 120-unit frame, centred on the ring; angle in degrees,
    // 0 at three o'clock, growing clockwise.
    readonly property real pointer_x: pointer.mouseX / root.chart_size * 120 - 60
    readonly property real pointer_y: pointer.mouseY / root.chart_size * 120 - 60
    readonly property real pointer_angle: Math.atan2(root.pointer_y, root.pointer_x) * 57.29577951308232
    readonly property bool pointer_on_ring: pointer.containsMouse && DonutPointer.on_ring(root.pointer_x, root.pointer_y)
    readonly property real pointer_px_x: pointer.mouseX
    readonly property real pointer_px_y: pointer.mouseY
    readonly property int row_count: ListModels.row_count(root.model)
    // The legend's amounts at one size: the least its rows fit at.
    readonly property real legend_amount_size: FigureSize.least_of(legend.contentItem.children, "amount_fit", 12)

    // Whether the legend shows all its rows, however many, on a card that grows to hold them
    // (a card with room below it), rather than scrolling within the ring's height.
    property bool legend_whole: false
    readonly property real legend_height: root.legend_whole ? Math.max(root.chart_size, legend.contentHeight)
                                                            : Math.max(root.chart_size, 50)
    // The height the chart takes at its width: the ring square (or the whole legend), and the
    // note under it.
    readonly property real content_height: (root.legend_whole ? root.legend_height : root.chart_size)
                                           + (root.note === "" ? 0 : 8 + note_loader.note_height)
    readonly property real minimum_width: root.chart_size + 14 + 140
    // The ring whose hole shows the total on one line at a readable size.
    readonly property real readable_chart_size: Math.ceil(hole.readable_radius * 120 / 32)
    // The ring whose hole shows the total under its caption at its kind's size (shrunk two
    // pixels at the most).
    readonly property real whole_chart_size: Math.ceil(hole.whole_radius * 120 / 32)

    implicitWidth: root.minimum_width
    implicitHeight: root.content_height

    function row(index) {
        return ListModels.row_at(root.model, index)
    }

    // The slice colours, shared by the slices and the legend dots.
    function slice_color(index) {
        const palette = [Theme.slice_0, Theme.slice_1, Theme.slice_2, Theme.slice_3, Theme.slice_4, Theme.slice_5,
                         Theme.slice_6, Theme.slice_7, Theme.slice_8, Theme.slice_9, Theme.slice_10]
        for (let i = 0; i < palette.length; ++i) {
            if (Math.abs(index - i) < 0.000001) {
                return palette[i]
            }
        }
        return Theme.slice_other
    }

    // Whether a row owns the pointer's direction: its half-open range [start, start + sweep).
    function slice_hovered(data) {
        return root.pointer_on_ring && !!data && DonutPointer.owns(root.pointer_angle, data.start_angle, data.sweep)
    }

    Item {
        id: ring
        objectName: "donut_ring"
        x: 0
        y: 0
        width: root.chart_size
        height: root.chart_size

        Rectangle {
            objectName: "donut_track"
            x: root.chart_size / 30
            y: root.chart_size / 30
            width: root.chart_size * 14 / 15
            height: width
            radius: width / 2
            color: "transparent"
            border.width: root.chart_size / 5
            border.color: Theme.surface_muted
        }

        Repeater {
            model: root.row_count
            DonutChartSlice {
                required property int index
                readonly property var record: root.row(index)
                path: record ? record.path : ""
                start_angle: record && record.start_angle !== undefined ? record.start_angle : 0
                sweep: record && record.sweep !== undefined ? record.sweep : 360
                chart_size: root.chart_size
                fill: root.slice_color(record ? record.color_index : -1)
            }
        }

        DonutHoleText {
            id: hole
            // The hole is the track's inner circle: 32 of the slices' 120 units.
            radius: root.chart_size * 32 / 120
            x: root.chart_size / 2 - radius
            y: root.chart_size / 2 - radius
            caption: root.center_caption
            value: root.center_value
            caption_pixel_size: root.large_text ? 12 : 10
            value_pixel_size: root.large_text ? 16 : 14
        }

        MouseArea {
            id: pointer
            objectName: "donut_pointer"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }

        Repeater {
            model: root.row_count
            DonutChartTooltip {
                required property int index
                record: root.row(index)
                chart_size: root.chart_size
                pointer_x: root.pointer_px_x
                pointer_y: root.pointer_px_y
                is_hovered: root.slice_hovered(record)
            }
        }
    }

    ListView {
        id: legend
        objectName: "donut_legend"
        x: root.chart_size + 14
        y: 0
        width: Math.max(0, root.width - root.chart_size - 14)
        height: root.legend_height
        clip: true
        model: root.row_count
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        Accessible.role: Accessible.List
        QQC.ScrollBar.vertical: QQC.ScrollBar {
            policy: legend.contentHeight > legend.height ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
        }
        delegate: DonutChartLegendRow {
            required property int index
            record: root.row(index)
            large_text: root.large_text
            amount_size: root.legend_amount_size
            swatch: root.slice_color(record ? record.color_index : -1)
            width: legend.width
        }
    }

    Loader {
        id: note_loader
        objectName: "donut_note"
        readonly property real note_height: item ? (item as DonutChartNote).implicitHeight : 0
        active: root.note !== ""
        x: 0
        y: (root.legend_whole ? root.legend_height : root.chart_size) + 8
        width: root.width
        sourceComponent: DonutChartNote {
            text: root.note
            large_text: root.large_text
            width: note_loader.width
        }
    }
}
