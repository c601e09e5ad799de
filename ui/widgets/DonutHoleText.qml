import QtQuick
import Quillmoor

// The texts in a ring's hole: an optional caption over a value, each on one line, the pair
// centred on the ring. Each line is as wide as the hole's chord at its farther edge, less a
// small margin, and its text shrinks until it fits there: a long total never wraps, never
// reaches the ring and never loses a digit. Placed by its centre: the item is the hole's
// square, `radius` the ring's inner radius.
Item {
    id: root

    property real radius: 0
    property string caption: ""
    property string value: ""
    property int caption_pixel_size: 10
    property int value_pixel_size: 14
    property color caption_color: Theme.text_muted
    property color value_color: Theme.text
    // Names the two lines are found by.
    property string caption_name: "donut_caption"
    property string value_name: "donut_value"

    // The least size a value may shrink to and still read as its kind (a step below its own
    // size), and the hole radius that shows the value on one line at that size: a chart sizes
    // its ring from it.
    property int readable_pixel_size: Math.max(9, root.value_pixel_size - 2)
    readonly property real readable_radius: {
        const half_width = readable_metrics.advanceWidth / 2
        const half_height = readable_metrics.height / 2
        const bare = Math.sqrt(half_width * half_width + half_height * half_height)
        const reach = half_width + Math.max(2, bare * 0.07)
        return Math.ceil(Math.sqrt(reach * reach + half_height * half_height)) + 1
    }
    // The hole radius in which the value, under its caption, is drawn whole no more than two
    // pixels below its own size (a text of its kind shrinks no further): its line's chord at the
    // band's farther edge, less the margins, holds it at that size.
    readonly property real whole_radius: {
        const reach = (root.caption_height + root.gap + value_metrics.height) / 2
        const width = whole_metrics.advanceWidth
        // 2 * sqrt(r² - reach²) - 2 * 0.06 r = width, solved for r; at least a 2 px margin.
        const a = 4 - 0.0144
        const proportional = (0.24 * width + Math.sqrt(0.0576 * width * width
                                                       + 4 * a * (width * width + 4 * reach * reach))) / (2 * a)
        const fixed = Math.sqrt((width / 2 + 2) * (width / 2 + 2) + reach * reach)
        return Math.ceil(proportional * 0.06 >= 2 ? proportional : fixed) + 1
    }
    // Room kept between a line's ends and the ring.
    readonly property real margin: Math.max(2, root.radius * 0.06)
    readonly property real caption_height: root.caption === "" ? 0 : caption_metrics.height
    readonly property real gap: root.caption === "" ? 0 : 3
    readonly property real block_top: root.radius - (root.caption_height + root.gap + value_metrics.height) / 2
    readonly property real value_top: root.block_top + root.caption_height + root.gap

    // The width of the hole across the band from `top` to `top + height`, less the margins.
    function chord(top, height) {
        const reach = Math.max(Math.abs(top - root.radius), Math.abs(top + height - root.radius))
        if (reach >= root.radius) {
            return 0
        }
        return Math.max(0, 2 * Math.sqrt(root.radius * root.radius - reach * reach) - 2 * root.margin)
    }

    width: 2 * root.radius
    height: 2 * root.radius

    FontMetrics {
        id: caption_metrics
        font.pixelSize: root.caption_pixel_size
    }
    TextMetrics {
        id: readable_metrics
        font.pixelSize: root.readable_pixel_size
        font.bold: true
        text: root.value
    }
    TextMetrics {
        id: whole_metrics
        font.pixelSize: Math.max(root.readable_pixel_size, root.value_pixel_size - 2)
        font.bold: true
        text: root.value
    }
    FontMetrics {
        id: value_metrics
        font.pixelSize: root.value_pixel_size
        font.bold: true
    }

    Text {
        objectName: root.caption_name
        visible: root.caption !== ""
        y: root.block_top
        width: root.chord(root.block_top, root.caption_height)
        height: root.caption_height
        x: root.radius - width / 2
        text: root.caption
        textFormat: Text.PlainText
        font.pixelSize: root.caption_pixel_size
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 6
        color: root.caption_color
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: root.caption
    }
    Text {
        objectName: root.value_name
        y: root.value_top
        width: root.chord(root.value_top, value_metrics.height)
        height: value_metrics.height
        x: root.radius - width / 2
        text: root.value
        textFormat: Text.PlainText
        font.pixelSize: root.value_pixel_size
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 6
        color: root.value_color
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: root.value
    }
}
