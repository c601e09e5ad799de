import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The path of the current folder as a row of segments, scrolled sideways when it is longer
// than the bar; it never shows a scroll bar.
Flickable {
    id: bar

    property var segments: null
    property bool busy: false
    readonly property int segment_count: bar.segments ? bar.segments.count : 0

    signal segment_activated(string path)

    // Brings the last segment, the current folder, to the right edge; a path that fits
    // stays at its start.
    function show_end() {
        bar.contentX = Math.max(0, bar.contentWidth - bar.width)
    }

    // A new path shows its end, once the new segments are laid out.
    onSegmentsChanged: end_timer.restart()

    Timer {
        id: end_timer
        interval: 0
        onTriggered: bar.show_end()
    }

    contentWidth: Math.max(bar.width, segment_row.implicitWidth)
    contentHeight: 34
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: segment_row
        height: 34
        Repeater {
            model: bar.segments
            // qmllint disable unqualified
            PathSegment {
                is_current: index === bar.segment_count - 1
                busy: bar.busy
                onActivated: (path) => bar.segment_activated(path)
            }
            // qmllint enable unqualified
        }
    }
}
