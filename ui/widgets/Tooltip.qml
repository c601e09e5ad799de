import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// A hover tooltip: an invisible trigger over the area the parent gives it, and a
// one-line bubble that comes up where the pointer has rested for half a second, 8 px
// below it (kept inside `bounds` when set). Moving inside the area after it came up keeps it where it is; leaving closes it.
Item {
    id: root

    property string text: ""
    property int show_delay: 500
    readonly property bool shown: bubble.opened

    property point pointer_position: Qt.point(0, 0)
    // The item the bubble is placed whole inside (null: none): a bubble that would run past
    // its right or bottom edge moves left, or above the pointer.
    property Item bounds: null
    // How far the bubble keeps from the edges of `bounds`: a framed, rounded card keeps its
    // border and corners whole under the bubble.
    property real bounds_margin: 0
    // The bubble comes up above the pointer, clear of what stands under the control (a refusal
    // under a button), and goes below it only where the room above cannot hold it.
    property bool above: false

    // The bubble's place in the trigger's coordinates for a pointer at (x, y).
    function bubble_place(x, y, width, height) {
        if (!root.bounds) {
            return Qt.point(x, root.above ? y - 8 - height : y + 8)
        }
        const margin = Math.max(0, root.bounds_margin)
        const pointer = root.mapToItem(root.bounds, x, y)
        const below = pointer.y + 8
        const over = pointer.y - 8 - height
        const place_y = root.above ? (over >= margin ? over : below)
                      : below + height <= root.bounds.height - margin ? below : over
        const place_x = Math.min(pointer.x, root.bounds.width - margin - width)
        return root.bounds.mapToItem(root, Math.max(margin, place_x), Math.max(margin, place_y))
    }

    // The bubble's content. The empty sizing line gives the bubble its least size: 18 wide,
    // a line plus 12 high; the text is centred at its natural size, 8 px clear of the border
    // on either side.
    component BubbleContent: Item {
        id: content

        property string text: ""

        implicitWidth: Math.max(18, label.implicitWidth + 16)
        implicitHeight: Math.max(sizing_line.implicitHeight + 12, label.implicitHeight)

        Text {
            id: sizing_line
            visible: false
            text: ""
            color: StylePalette.foreground
        }

        Text {
            id: label
            objectName: "tooltip_text"
            anchors.centerIn: parent
            text: content.text
            textFormat: Text.PlainText
            color: StylePalette.foreground
            maximumLineCount: 1
            Accessible.role: Accessible.StaticText
            Accessible.name: content.text
        }
    }

    HoverHandler {
        id: hover
        onHoveredChanged: {
            if (hovered) {
                root.pointer_position = point.position
                delay.restart()
            } else {
                delay.stop()
                bubble.close()
            }
        }
        onPointChanged: {
            if (!hovered) {
                return
            }
            root.pointer_position = point.position
            if (!bubble.opened) {
                delay.restart()
            }
        }
    }

    Timer {
        id: delay
        interval: Math.max(0, root.show_delay)
        onTriggered: {
            if (hover.hovered) {
                const place = root.bubble_place(root.pointer_position.x, root.pointer_position.y,
                                                bubble.implicitWidth, bubble.implicitHeight)
                bubble.x = place.x
                bubble.y = place.y
                bubble.open()
            }
        }
    }

    QQC.Popup {
        id: bubble
        objectName: "tooltip_bubble"
        closePolicy: QQC.Popup.NoAutoClose
        padding: 0
        margins: 0
        focus: false
        modal: false

        background: Rectangle {
            color: StylePalette.alternate_background
            border.width: 1
            border.color: StylePalette.border
            radius: 4
        }

        contentItem: BubbleContent {
            text: root.text
        }
    }
}
