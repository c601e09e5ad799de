import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/box_layout.js" as BoxLayout
import "../widgets/table_measure.js" as TableMeasure

// One share row of the expenses card: the category's dot, its name (wrapped between its words
// onto more lines when long, the row growing with it; elided only where one word of it cannot
// stand whole on the row), its amount and share kept whole on the first line, and
// under them a track whose fill compares the category with the card's largest one. A
// negative category is drawn in red.
Item {
    id: root

    property string label: ""
    property string amount_text: ""
    property string share_text: ""
    property int color_index: 0
    property int share_permille: 0
    property bool is_negative: false

    readonly property color row_color: root.is_negative ? Theme.error
                                                        : Theme.category_color(root.color_index, Theme.theme_index)
    // Dot, name (takes the rest), amount as wide as its text, 60 px share; 8 px apart. In a
    // row too narrow for all of them with the name keeping 48 px and its longest word, the
    // amount and the share go onto a line of their own under the name, the amount shrinking to
    // fit only there.
    readonly property real amount_natural: Math.ceil(amount_metrics.advanceWidth)
    readonly property real word_width: TableMeasure.longest_word(word_metrics, root.label)
    readonly property bool figures_below: root.amount_natural > root.width - 9 - Math.max(48, root.word_width) - 60
                                                                - 3 * 8
    readonly property real amount_width: Math.max(0, Math.min(root.amount_natural,
                                                              root.width - (root.figures_below ? 60 + 8
                                                                                                : 9 + 48 + 60 + 3 * 8)))
    readonly property var cells: BoxLayout.solve([BoxLayout.fixed(9),
                                                  BoxLayout.cell(0, name_metrics.advanceWidth, undefined, 1),
                                                  BoxLayout.fixed(root.figures_below ? 0 : root.amount_width),
                                                  BoxLayout.fixed(root.figures_below ? 0 : 60)],
                                                 root.width, { spacing: 8 })

    // The name's line is 18 px, a wrapped name makes it taller; the figures' own line adds 20.
    readonly property real name_height: Math.max(18, name_text.implicitHeight)
    readonly property real figures_y: root.figures_below ? root.name_height + 2 : 0
    readonly property real line_height: root.figures_below ? root.figures_y + 18 : root.name_height

    height: root.line_height + 16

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
        y: 5
        width: 9
        height: 9
        radius: 4
        color: root.row_color
    }
    Text {
        id: name_text
        objectName: "label"
        x: root.cells[1].pos
        width: root.figures_below ? Math.max(0, root.width - 9 - 8) : root.cells[1].size
        height: root.name_height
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
        x: root.figures_below ? root.width - 60 - 8 - root.amount_width : root.cells[2].pos
        y: root.figures_y
        width: root.amount_width
        height: 18
        text: root.amount_text
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.weight: Font.Bold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        color: root.is_negative ? Theme.error : Theme.text
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: root.amount_text
    }
    Text {
        objectName: "share"
        x: root.figures_below ? root.width - 60 : root.cells[3].pos
        y: root.figures_y
        width: 60
        height: 18
        text: root.share_text
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.weight: Font.Bold
        color: Theme.text_muted
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        // Wider shares ("−150,0 %") shrink rather than lose their digits.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        Accessible.role: Accessible.StaticText
        Accessible.name: root.share_text
    }
    Rectangle {
        objectName: "track"
        y: root.line_height + 3
        width: root.width
        height: 8
        radius: 4
        color: Theme.surface_muted

        Rectangle {
            objectName: "fill"
            width: Math.fround(root.width * root.share_permille / 1000)
            height: 8
            radius: 4
            color: root.row_color
        }
    }
}
