import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The card naming the income slice under the pointer: the category on a first line, its
// amount and share on a second; 10 px above the pointer, centred on it, kept inside the
// donut square. Every slice has one; only the hovered slice's shows.
Item {
    id: root

    property string label: ""
    property string amount_text: ""
    property string share_text: ""
    property real start_angle: 0
    property real sweep_angle: 0
    // From the chart: the square's size, the pointer in it and on the ring.
    property real donut_size: 0
    property real pointer_x: 0
    property real pointer_y: 0
    property real pointer_angle: 0
    property bool ring_hovered: false

    readonly property bool slice_hovered: {
        if (!root.ring_hovered || !(root.sweep_angle > 0)) {
            return false
        }
        const turn = root.pointer_angle - root.start_angle
        return turn - 360 * Math.floor(turn / 360) < root.sweep_angle
    }
    readonly property string amount_line: root.amount_text + " \u00b7 " + root.share_text
    readonly property real card_height: root.label !== "" ? 42 : 26
    readonly property real card_width: Math.min(Math.max(root.label !== "" ? first_metrics.advanceWidth : 0,
                                                         second_metrics.advanceWidth) + 20, 260)

    visible: root.slice_hovered
    x: Math.max(0, Math.min(root.donut_size - root.card_width, root.pointer_x - root.card_width / 2))
    y: Math.max(0, root.pointer_y - root.card_height - 10)
    width: root.card_width
    height: root.card_height

    TextMetrics {
        id: first_metrics
        font.pixelSize: 12
        text: root.label
    }
    TextMetrics {
        id: second_metrics
        font.pixelSize: 13
        font.weight: Font.Bold
        text: root.amount_line
    }
    CardShadow {
        anchors.fill: card
        radius: 6
        blur: 8
        offset_y: 2
        color: Qt.rgba(Theme.card_shadow.r, Theme.card_shadow.g, Theme.card_shadow.b,
                       (Theme.theme_index === 4 ? 102 : 20) / 255)
    }
    Rectangle {
        id: card
        objectName: "card"
        width: root.card_width
        height: root.card_height
        radius: 6
        color: Theme.surface
        border.width: 1
        border.color: Theme.border

        Column {
            x: 10
            y: (root.card_height - height) / 2
            width: root.card_width - 20

            Text {
                objectName: "first_line"
                visible: root.label !== ""
                width: parent.width
                height: visible ? 16 : 0
                text: root.label
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.text_muted
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Text {
                objectName: "second_line"
                width: parent.width
                text: root.amount_line
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.Bold
                color: Theme.text
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
