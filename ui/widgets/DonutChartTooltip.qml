import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The card naming the slice under the pointer: label over "amount · share", centred on
// the pointer 10 px above it and kept inside the ring square, no wider than it: a text too
// long for the square goes on to a second line, an amount is never cut. It never takes the
// pointer.
Item {
    id: root

    property var record: null
    property real chart_size: 180
    // The pointer in the ring square, in px.
    property real pointer_x: 0
    property real pointer_y: 0
    // The pointer is over this row's segment of the ring.
    property bool is_hovered: false
    readonly property bool has_label: root.record !== null && root.record.label !== ""
    readonly property real card_height: (root.has_label ? label_line.implicitHeight : 0) + value_line.implicitHeight + 10
    readonly property string value_text: root.record ? root.record.amount_text + " · " + share_of(root.record) : ""
    readonly property real card_width: Math.min(Math.max(label_measure.implicitWidth, value_measure.implicitWidth) + 20,
                                                260, root.chart_size)

    // The share's text, under either name a list of slices gives it.
    function share_of(data) {
        if (data.share_text !== undefined) {
            return data.share_text
        }
        return data.percent_text !== undefined ? data.percent_text : ""
    }

    objectName: "donut_tooltip"
    enabled: false
    visible: root.is_hovered
    x: Math.max(0, Math.min(root.chart_size - root.card_width, root.pointer_x - root.card_width / 2))
    y: Math.max(0, root.pointer_y - root.card_height - 10)
    width: root.card_width
    height: root.card_height

    Text {
        id: label_measure
        visible: false
        text: root.record ? root.record.label : ""
        textFormat: Text.PlainText
        font.pixelSize: 12
    }
    Text {
        id: value_measure
        visible: false
        text: root.value_text
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.bold: true
    }

    CardShadow {
        width: root.card_width
        height: root.card_height
        radius: 6
        blur: 8
        offset_y: 2
        color: Theme.shadow
    }
    Rectangle {
        objectName: "donut_tooltip_card"
        width: root.card_width
        height: root.card_height
        radius: 6
        color: Theme.surface
        border.width: 1
        border.color: Theme.border

        Column {
            x: 10
            width: root.card_width - 20
            anchors.verticalCenter: parent.verticalCenter

            Text {
                id: label_line
                objectName: "donut_tooltip_label"
                visible: root.has_label
                width: parent.width
                text: root.record ? root.record.label : ""
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.text_muted
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                id: value_line
                objectName: "donut_tooltip_value"
                width: parent.width
                text: root.value_text
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.bold: true
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                // An amount is never cut: it goes on to a second line at its own size.
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
