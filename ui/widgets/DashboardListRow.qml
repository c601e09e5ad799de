import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "field_caption.js" as FieldCaption

// One row of a dashboard list card: a title (with its percentage when the row has one),
// then a detail on the left and an amount on the right; a row with a percentage has a
// 5-px bar under them (red when alerting, amber above 79 %, else green). 42 or 52 px; a row
// whose detail wraps (a loan: its outstanding amount, then its end) is 70 px without a bar;
// 16 more for each further line of its title, and 18 more when the amount and the detail
// cannot share a line at their sizes (the amount then takes its own line, above the detail),
// and 18 more for each further line of an amount too wide even for that line.
// A line of a card whose lines overflow it is walked by the keyboard as a table's row is
// (KeyedTableRow): the card's current line is its one Tab stop, and each line is heard whole,
// its title, share, amount and detail in the order they are drawn.
KeyedTableRow {
    id: root

    // One CompositionData record: text (amount), detail, label (title), percent (−1: none), flag (alert).
    property var item: null
    property real list_width: 0
    // A title longer than its line goes on as many as it needs, and an amount too long to
    // stand beside its detail goes on its own line (the card decides, as it sums the heights).
    property int title_lines: 1
    property bool amount_below: false
    // The amount as drawn: on two lines when even a line of its own cannot hold it.
    property string amount_shown: root.item ? root.item.text : ""
    property bool wrapped_detail: false
    // How far the texts stand in from the line's left edge, clear of the keyboard's ring.
    property real text_inset: 0

    // What a screen reader hears of the line: every text it shows, a detail's lines one after
    // the other.
    heard: root.item ? FieldCaption.joined([String(root.item.label), root.percent >= 0 ? root.percent + " %" : "",
                                            String(root.item.text), String(root.item.detail).split("\n").join(", ")],
                                           ", ")
                     : ""

    readonly property int percent: root.item ? root.item.percent : -1
    readonly property bool alert: root.item ? root.item.flag : false
    readonly property real line_width: Math.max(0, root.list_width - 18)
    readonly property real title_extra: Math.max(0, root.title_lines - 1) * 16
    readonly property int amount_lines: root.amount_shown.split("\n").length
    readonly property real amount_extra: (root.amount_below ? 18 : 0) + (root.amount_lines - 1) * 18
    // The amount and the detail share their line, each at its own width (the amount at
    // least 110 px while the detail leaves them); on its own line the amount has the row's
    // width. Both are measured at their own sizes.
    readonly property real text_width: Math.max(0, root.line_width - root.text_inset)
    readonly property real amount_width: root.amount_below
                                         ? root.text_width
                                         : Math.max(Math.min(Math.ceil(amount_metrics.advanceWidth) + 1, root.text_width),
                                                    Math.min(110, root.text_width - 8
                                                                  - Math.ceil(detail_metrics.advanceWidth)))

    TextMetrics {
        id: amount_metrics
        font.pixelSize: 13
        font.weight: Font.DemiBold
        text: root.item ? root.item.text : ""
    }
    // A detail on several lines (a loan's) needs the room of its longest line.
    TextMetrics {
        id: detail_metrics
        font.pixelSize: 12
        text: root.item ? String(root.item.detail).split("\n").reduce((a, b) => b.length > a.length ? b : a, "")
                        : ""
    }

    width: root.list_width
    height: (root.percent >= 0 ? 52 : (root.wrapped_detail ? 70 : 42)) + root.title_extra + root.amount_extra

    Text {
        id: percent_label
        objectName: "list_row_percent"
        visible: root.percent >= 0
        x: root.line_width - width
        y: 0
        text: root.percent + " %"
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: root.alert ? Theme.error : Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        id: title_text
        objectName: "list_row_title"
        x: root.text_inset
        y: 0
        width: Math.max(0, root.text_width - (root.percent >= 0 ? percent_label.implicitWidth : 0))
        height: root.title_lines > 1 ? 16 * root.title_lines : implicitHeight
        text: root.item ? root.item.label : ""
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Theme.text
        // A long name takes the lines it needs, at the size of the other rows' names.
        wrapMode: root.title_lines > 1 ? Text.WordWrap : Text.NoWrap
        fontSizeMode: root.title_lines > 1 ? Text.Fit : Text.HorizontalFit
        minimumPixelSize: 9
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        id: amount
        objectName: "list_row_amount"
        x: root.line_width - width
        y: 20 + root.title_extra
        width: root.amount_width
        height: root.amount_lines > 1 ? 18 * root.amount_lines : implicitHeight
        text: root.amount_shown
        textFormat: Text.PlainText
        lineHeight: root.amount_lines > 1 ? 18 : 1
        lineHeightMode: root.amount_lines > 1 ? Text.FixedHeight : Text.ProportionalHeight
        font.pixelSize: 13
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        color: root.alert ? Theme.error : Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: root.item ? root.item.text : ""
    }
    Text {
        id: detail
        objectName: "list_row_detail"
        x: root.text_inset
        y: 20 + root.title_extra + root.amount_extra
        width: root.amount_below ? root.text_width : Math.max(0, root.text_width - amount.width - 8)
        height: root.wrapped_detail && root.percent < 0
                ? root.height - 20 - 6 - root.title_extra - root.amount_extra : implicitHeight
        text: root.item ? root.item.detail : ""
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.text_muted
        wrapMode: root.wrapped_detail ? Text.WordWrap : Text.NoWrap
        // A detail that wraps takes a further line of its row before it shrinks.
        fontSizeMode: root.wrapped_detail ? Text.Fit : Text.HorizontalFit
        minimumPixelSize: 9
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Rectangle {
        objectName: "list_row_track"
        visible: root.percent >= 0
        x: 0
        y: 41 + root.title_extra + root.amount_extra
        width: root.line_width
        height: 5
        radius: 3
        color: Theme.surface_muted
        Rectangle {
            objectName: "list_row_fill"
            x: 0
            y: 0
            height: 5
            radius: 3
            width: root.line_width * Math.max(0, root.percent) / 100
            color: root.alert ? Theme.error : (root.percent > 79 ? Theme.warning : Theme.success)
        }
    }
}
