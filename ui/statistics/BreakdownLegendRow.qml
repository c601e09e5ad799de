import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/box_layout.js" as BoxLayout
import "../widgets/table_measure.js" as TableMeasure

// One legend line of the income breakdown, beside its donut or, where no donut can be drawn,
// under the warning: the slice's colour dot, the category's name (wrapped between its words
// onto more lines when long, the row growing with it; elided only where one word of it cannot
// stand whole), its amount in the slice's colour (the danger colour for a negative
// correction) and its share in a 56 px column on the first line; 26 px high for a name of one
// line, 7 px between the parts.
Item {
    id: root

    property string label: ""
    property string amount_text: ""
    property string share_text: ""
    property int color_index: 0
    property bool negative: false

    readonly property color slice_color: root.negative ? Theme.error
                                                       : Theme.category_color(root.color_index, Theme.theme_index)
    readonly property real amount_width: Math.ceil(amount_metrics.advanceWidth)
    // What the row asks for when nothing is cut.
    readonly property real name_width: Math.ceil(name_metrics.advanceWidth)
    readonly property real preferred_width: 10 + root.name_width + root.amount_width + 56 + 3 * 7
    readonly property real word_width: TableMeasure.longest_word(word_metrics, root.label)
    // The name keeps its longest word where the row has room for it beside the figures.
    readonly property real name_least: Math.max(0, Math.min(root.word_width,
                                                            root.width - 10 - root.amount_width - 56 - 3 * 7))
    readonly property var cells: BoxLayout.solve([BoxLayout.fixed(10),
                                                  BoxLayout.cell(root.name_least, name_metrics.advanceWidth, undefined, 1),
                                                  BoxLayout.fixed(root.amount_width), BoxLayout.fixed(56)],
                                                 root.width, { spacing: 7 })

    // A wrapped name's lines, 4 px from the row's top and bottom.
    readonly property real row_height: Math.max(26, Math.ceil(name_text.implicitHeight) + 8)

    height: root.row_height

    TextMetrics {
        id: name_metrics
        font.pixelSize: 12
        text: root.label
    }
    FontMetrics {
        id: word_metrics
        font.pixelSize: 12
    }
    TextMetrics {
        id: amount_metrics
        font.pixelSize: 12
        font.weight: Font.Bold
        text: root.amount_text
    }
    Rectangle {
        objectName: "dot"
        x: root.cells[0].pos
        y: 8
        width: 10
        height: 10
        radius: 5
        color: root.slice_color
    }
    Text {
        id: name_text
        objectName: "label"
        x: root.cells[1].pos
        width: root.cells[1].size
        height: root.row_height
        text: root.label
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.text
        wrapMode: root.word_width <= width ? Text.WordWrap : Text.NoWrap
        elide: root.word_width <= width ? Text.ElideNone : Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: root.label
    }
    Text {
        objectName: "amount"
        x: root.cells[2].pos
        width: root.cells[2].size
        height: 26
        text: root.amount_text
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.weight: Font.Bold
        color: root.slice_color
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: root.amount_text
    }
    Text {
        objectName: "share"
        x: root.cells[3].pos
        width: 56
        height: 26
        text: root.share_text
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.weight: Font.Bold
        color: Theme.text_muted
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        Accessible.role: Accessible.StaticText
        Accessible.name: root.share_text
    }
}
