import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// One legend line: the slice's colour dot, its label, then its share and its amount
// (red when negative). The amount keeps at least 110 px and shrinks to fit, never cut.
Item {
    id: root

    property var record: null
    property bool large_text: false
    property color swatch: "transparent"

    readonly property bool negative: root.record !== null
                                     && (root.record.is_negative === true || root.record.highlighted === true)

    height: 46

    function share_of(data) {
        if (!data) {
            return ""
        }
        if (data.share_text !== undefined) {
            return data.share_text
        }
        return data.percent_text !== undefined ? data.percent_text : ""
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
        width: Math.max(share.implicitWidth + 110, root.width - 33)
        height: 46

        Text {
            objectName: "legend_label"
            x: 0
            y: 0
            width: column.width
            // The line above the share: a long name takes two lines there, in a smaller size
            // when it needs it, never cut.
            height: 22
            text: root.record ? root.record.label : ""
            textFormat: Text.PlainText
            font.pixelSize: root.large_text ? 13 : 11
            color: Theme.text
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 7
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            id: share
            objectName: "legend_share"
            x: 0
            y: 23
            text: root.share_of(root.record)
            textFormat: Text.PlainText
            font.pixelSize: root.large_text ? 12 : 11
            font.bold: true
            color: Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "legend_amount"
            x: share.implicitWidth
            y: 23
            width: column.width - share.implicitWidth
            text: root.record ? root.record.amount_text : ""
            textFormat: Text.PlainText
            font.pixelSize: 12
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
