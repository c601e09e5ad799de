import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// One expense category of the last 31 days: its name (on two lines when long), a bar
// relative to the largest category, and its amount. The card gives every row the same
// name and amount widths, measured over all its rows, so that each name and each amount is
// drawn at its own size and the bars line up; the bar takes what is left. 30 px high.
Item {
    id: root

    // One DashboardCategoryShareData record: amount, label, percent (0 to 100).
    property var record: null
    // The room of the names and of the amounts (the card measures them).
    property real label_width: Math.min(145, Math.max(0, (root.width - 16) / 2))
    property real amount_width: Math.min(120, Math.max(0, root.width - 16 - root.label_width))

    readonly property real bar_width: Math.max(0, root.width - 16 - root.label_width - root.amount_width)

    height: 30

    Text {
        objectName: "category_label"
        x: 0
        width: root.label_width
        height: 30
        text: root.record ? root.record.label : ""
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        // A long name takes a second line; only in a card too narrow for its room does it
        // shrink, never cut.
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 9
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Rectangle {
        objectName: "category_track"
        x: root.label_width + 8
        y: 10.5
        width: root.bar_width
        height: 9
        radius: 4
        color: Theme.surface_muted
        Rectangle {
            objectName: "category_fill"
            x: 0
            y: 0
            width: (root.record ? root.record.percent : 0) * root.bar_width / 100
            height: 9
            radius: 4
            color: Theme.accent
        }
    }
    Text {
        objectName: "category_amount"
        x: root.width - root.amount_width
        width: root.amount_width
        height: 30
        text: root.record ? root.record.amount : ""
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.bold: true
        color: Theme.text
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
