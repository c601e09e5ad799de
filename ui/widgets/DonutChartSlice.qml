import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Shapes
import Quillmoor

// One ring segment: the row's outline, written in a 120-unit frame, scaled to the ring.
Shape {
    id: root

    property var record: null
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
    visible: root.record !== null && root.record.path !== ""

    ShapePath {
        strokeWidth: -1
        strokeColor: "transparent"
        fillColor: root.fill
        fillRule: ShapePath.WindingFill
        PathSvg {
            path: root.record && root.record.path !== "" ? root.record.path : "M 0 0"
        }
    }
}
