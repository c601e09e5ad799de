import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// A soft drop shadow under a rounded card, drawn as layered rounded rectangles (Qt 6.4 has
// no shadow effect of its own). Give it the card's geometry; `blur` spreads it around the
// card, `offset_y` moves it down, and `color` carries the shadow's full opacity.
Item {
    id: root

    property real radius: 12
    property real blur: 32
    property real offset_y: 8
    property color color: "transparent"

    readonly property int layers: 8

    Repeater {
        model: root.layers
        // qmllint disable unqualified
        Rectangle {
            required property int index
            readonly property real spread: (index + 1) * root.blur / (2 * root.layers)
            x: -spread
            y: root.offset_y - spread
            width: root.width + 2 * spread
            height: root.height + 2 * spread
            radius: root.radius + spread
            color: Qt.rgba(root.color.r, root.color.g, root.color.b, root.color.a / root.layers)
        }
        // qmllint enable unqualified
    }
}
