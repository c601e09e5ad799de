import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "figure_size.js" as FigureSize

// One legend line: the slice's colour dot, its label (wrapped onto more lines when long, the
// row growing with it), then under it its share and its amount (red when negative). An amount
// too long to stand beside its share stands on its own line under it; the legend draws every
// amount at `amount_size`, the one size its rows all fit at (DonutChart), never cut.
Item {
    id: root

    property var record: null
    property bool large_text: false
    property color swatch: "transparent"
    // The size of the legend's amounts: the kind's 12 px, or less where a row needs less.
    property real amount_size: 12

    readonly property var amount_place: FigureSize.beside_or_under(amount_metrics.advanceWidth(amount.text),
                                                                    share.implicitWidth, column.width)
    // The size at which this row's amount fits where it stands.
    readonly property real amount_fit: FigureSize.fit_size(12, amount_metrics.advanceWidth(amount.text),
                                                           root.amount_place.room, 8)

    readonly property bool negative: root.record !== null
                                     && (root.record.is_negative === true || root.record.highlighted === true)

    // Where the share and the amount stand: 23 px down, lower under a wrapped label.
    readonly property real figures_y: label.lineCount > 1 ? Math.max(23, label.implicitHeight + 8) : 23

    height: root.figures_y + (root.amount_place.below ? 41 : 23)

    function share_of(data) {
        if (!data) {
            return ""
        }
        if (data.share_text !== undefined) {
            return data.share_text
        }
        return data.percent_text !== undefined ? data.percent_text : ""
    }

    FontMetrics {
        id: amount_metrics
        font.pixelSize: 12
        font.bold: true
    }

    Rectangle {
        objectName: "legend_swatch"
        x: 0
        y: 0
        width: 8
        height: 8
        radius: 4
        color: root.swatch
    }

    Item {
        id: column
        x: 15
        y: 0
        // The row's width, short of the swatch and the scroll bar's room: the legend clips at
        // its edge, so a wider column would cut the end of its amount (the currency) there.
        width: Math.max(0, root.width - 33)
        height: root.height

        Text {
            id: label
            objectName: "legend_label"
            x: 0
            y: 0
            width: column.width
            text: root.record ? root.record.label : ""
            textFormat: Text.PlainText
            font.pixelSize: root.large_text ? 13 : 11
            color: Theme.text
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            id: share
            objectName: "legend_share"
            x: 0
            y: root.figures_y
            text: root.share_of(root.record)
            textFormat: Text.PlainText
            font.pixelSize: root.large_text ? 12 : 11
            font.bold: true
            color: Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            id: amount
            objectName: "legend_amount"
            x: root.amount_place.below ? 0 : share.implicitWidth
            y: root.figures_y + (root.amount_place.below ? 18 : 0)
            width: root.amount_place.room
            text: root.record ? root.record.amount_text : ""
            textFormat: Text.PlainText
            font.pixelSize: root.amount_size
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            horizontalAlignment: Text.AlignRight
            color: root.negative ? Theme.error : Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
