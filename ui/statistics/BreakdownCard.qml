import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The frame of a category breakdown card: the warm rounded card with its soft shadow, the
// heading line at (12, 12), and one part under it from y 44 to 12 px above the bottom
// edge, 12 px in from each side (`body_y`, `body_width`, `body_height`).
Item {
    id: root

    property string title: ""
    property url icon
    property color icon_color: "transparent"
    default property alias content: body.data

    readonly property real body_width: Math.max(0, root.width - 24)
    readonly property real body_y: 12 + 22 + 10
    readonly property real body_height: Math.max(0, root.height - root.body_y - 12)
    // What the card asks of its row: its heading with 12 px on each side.
    readonly property real preferred_width: header.implicitWidth + 24

    CardShadow {
        x: 0
        y: 0
        width: root.width
        height: root.height
        radius: 12
        offset_y: 2
        blur: Theme.dark ? 18 : 14
        color: Qt.rgba(Theme.card_shadow.r, Theme.card_shadow.g, Theme.card_shadow.b,
                       (Theme.dark ? 102 : 20) / 255)
    }
    Rectangle {
        objectName: "frame"
        width: root.width
        height: root.height
        radius: 12
        color: Theme.breakdown_card
        border.width: 1
        border.color: Theme.separator
    }
    StatisticsCardHeader {
        id: header
        objectName: "header"
        x: 12
        y: 12
        width: root.body_width
        title: root.title
        icon: root.icon
        icon_color: root.icon_color
    }
    Item {
        id: body
        objectName: "body"
        x: 12
        y: root.body_y
        width: root.body_width
        height: root.body_height
    }
}
