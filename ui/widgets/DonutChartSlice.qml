import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Shapes
import Quillmoor
import "clip_reach.js" as ClipReach

// One ring segment of a donut chart: its outline (an SVG path the controller writes in a
// 120-unit frame, empty for a row without a segment), scaled to the ring.
Shape {
    id: root

    property string path: ""
    property real chart_size: 180
    property color fill: "transparent"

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
    // Drawn only while some of the ring is inside every view that clips it: scrolled wholly
    // out of sight, it would otherwise be painted unclipped over what lies around the view.
    visible: root.path !== "" && ClipReach.overlaps_clips(root, root.chart_size, root.chart_size)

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
