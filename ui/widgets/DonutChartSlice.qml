import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Shapes
import Quillmoor
import "clip_reach.js" as ClipReach
import "donut_pointer.js" as DonutPointer

// One ring segment of a donut chart: its outline (an SVG path the controller writes in a
// 120-unit frame, empty for a row without a segment), scaled to the ring.
Shape {
    id: root

    property string path: ""
    property real chart_size: 180
    property color fill: "transparent"
    // Where the segment runs, in degrees from three o'clock clockwise (a whole ring when not given).
    property real start_angle: 0
    property real sweep: 360
    readonly property var box: DonutPointer.segment_box(root.start_angle, root.sweep)

    x: 0
    y: 0
    width: 120
    height: 120
    transform: Scale {
        xScale: root.chart_size / 120
        yScale: root.chart_size / 120
    }
    // The default renderer smooths edges only with multisampling.
    antialiasing: true
    // Drawn only while some of the segment is inside every view that clips it: scrolled wholly
    // out of sight, it would otherwise be painted unclipped over what lies around the view.
    visible: root.path !== "" && ClipReach.overlaps_clips(root, root.box.left * root.chart_size / 120,
                                                          root.box.top * root.chart_size / 120,
                                                          (root.box.right - root.box.left) * root.chart_size / 120,
                                                          (root.box.bottom - root.box.top) * root.chart_size / 120)

    ShapePath {
        strokeWidth: -1
        strokeColor: "transparent"
        fillColor: root.fill
        fillRule: ShapePath.WindingFill
        PathSvg {
            path: root.path !== "" ? root.path : "M 0 0"
        }
    }
}
