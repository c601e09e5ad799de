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
        ViewPlace.place_across(bar, Math.max(0, bar.contentWidth - bar.width)) // placed by its screen: no item marks a path's end
    }

    // A new path shows its end once its segments are laid out (the row measures them
    // later than the model changes); the user's own dragging ends that.
    property bool end_pending: false
    onSegmentsChanged: {
        bar.end_pending = true
        bar.show_end()
    }
    onContentWidthChanged: if (bar.end_pending) bar.show_end()
    onWidthChanged: if (bar.end_pending) bar.show_end()
    onMovementStarted: bar.end_pending = false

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
