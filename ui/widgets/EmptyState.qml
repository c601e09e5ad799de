import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// What a card shows while it has nothing to show: a round tinted badge with a line icon,
// centred above a short wrapped message. The owner gives the geometry and decides when it
// exists; the badge and the message stay together, 10 px apart, in the vertical middle.
Item {
    id: root

    property url icon: ""
    property string message: ""

    readonly property real content_height: 44 + 10 + message_text.implicitHeight

    // Vertical size wanted at a width (a negative width means the current one): the badge,
    // the gap and the message wrapped at that width.
    function layout_info(for_width) {
        const w = for_width < 0 ? root.width : for_width
        measure.width = Math.max(0, w)
        const h = 44 + 10 + measure.implicitHeight
        return { minimum: h, preferred: h }
    }

    implicitWidth: Math.max(44, message_text.implicitWidth)
    implicitHeight: content_height

    Item {
        id: badge_row
        objectName: "badge_row"
        y: Math.max(0, (root.height - root.content_height) / 2)
        width: root.width
        height: 44

        Rectangle {
            objectName: "badge"
            x: Math.max(badge_row.width - 44, 0) / 2
            width: 44
            height: 44
            radius: 22
            color: Theme.surface_muted

            ColorizedImage {
                objectName: "icon"
                x: 12
                y: 12
                width: 20
                height: 20
                source: root.icon
                color: Theme.disabled_text
                Accessible.role: Accessible.Graphic
            }
        }
    }

    Text {
        id: message_text
        objectName: "message"
        y: badge_row.y + 54
        width: root.width
        text: root.message
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: Theme.text_muted
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    // Measures the message at another width without moving the one shown.
    Text {
        id: measure
        visible: false
        text: root.message
        textFormat: Text.PlainText
        font.pixelSize: 13
        wrapMode: Text.WordWrap
    }
}
