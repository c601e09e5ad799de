import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/box_layout.js" as BoxLayout

// One share row of the expenses card: the category's dot, its name (wrapped onto more lines
// when long, the row growing with it), its amount and share kept whole on the first line, and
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
    // row too narrow for all of them the name keeps 48 px and the amount shrinks to fit.
    readonly property real amount_width: Math.min(Math.ceil(amount_metrics.advanceWidth),
                                                  Math.max(0, root.width - 9 - 48 - 60 - 3 * 8))
    readonly property var cells: BoxLayout.solve([BoxLayout.fixed(9),
                                                  BoxLayout.cell(0, name_metrics.advanceWidth, undefined, 1),
                                                  BoxLayout.fixed(root.amount_width),
                                                  BoxLayout.fixed(60)], root.width, { spacing: 8 })

    // The first line is 18 px; a wrapped name makes it taller.
    readonly property real line_height: Math.max(18, name_text.implicitHeight)

    height: root.line_height + 16

    TextMetrics {
        id: name_metrics
        font.pixelSize: 12
        text: root.label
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
        width: root.cells[1].size
        height: root.line_height
        text: root.label
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.text
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: root.label
    }
    Text {
        objectName: "amount"
        x: root.cells[2].pos
        width: root.cells[2].size
        height: 18
        text: root.amount_text
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.weight: Font.Bold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 7
        color: root.is_negative ? Theme.error : Theme.text
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: root.amount_text
    }
    Text {
        objectName: "share"
        x: root.cells[3].pos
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
