import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// One entry of the selected day: label and amount, the accounts, kind and status, the
// origin, and, when given, the contractual due date and a loan payment's breakdown.
Rectangle {
    id: root

    // The entry's record (label, amount_text, accounts_text, ..., cancelled).
    property var entry: null

    readonly property bool cancelled: !!root.entry && !!root.entry.cancelled
    readonly property bool has_due_date: !!root.entry && root.entry.due_date_text !== ""
    readonly property bool has_breakdown: !!root.entry && root.entry.breakdown_text !== ""

    function field(name) {
        return root.entry && root.entry[name] !== undefined ? String(root.entry[name]) : ""
    }

    // The amount on one line at its size; the label beside it takes the rest, on as many
    // lines as it needs.
    readonly property real amount_width: Math.max(100, Math.ceil(amount_metrics.advanceWidth(root.field("amount_text"))) + 2)
    // The lines under the label and the detail move down by what these take beyond their
    // two lines and one.
    readonly property real detail_extra: Math.max(0, title.height - 36) + Math.max(0, detail.height - 19)

    height: (root.has_breakdown ? (root.has_due_date ? 174 : 154) : (root.has_due_date ? 132 : 100)) + root.detail_extra

    FontMetrics {
        id: amount_metrics
        font.pixelSize: 14
        font.weight: 700
    }
    radius: 6
    clip: true
    color: root.cancelled ? Theme.surface_muted : Theme.background
    border.width: 1
    border.color: Theme.border_subtle

    Text {
        id: title
        objectName: "title"
        x: 8
        y: 8
        width: Math.max(0, root.width - 16 - 10 - root.amount_width)
        height: Math.max(36, title.implicitHeight)
        text: root.field("label")
        textFormat: Text.PlainText
        font.pixelSize: 14
        font.weight: 600
        // A long label takes further lines, at its size, rather than lose its end.
        wrapMode: Text.WordWrap
        color: root.cancelled ? Theme.button_disabled : Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Text {
        objectName: "amount"
        x: root.width - 8 - root.amount_width
        y: 8
        width: root.amount_width
        height: 20
        text: root.field("amount_text")
        textFormat: Text.PlainText
        font.pixelSize: 14
        font.weight: 700
        horizontalAlignment: Text.AlignRight
        color: root.cancelled ? Theme.button_disabled
             : root.entry && root.entry.amount_sign === AmountSigns.positive ? Theme.success
             : root.entry && root.entry.amount_sign === AmountSigns.negative ? Theme.error : Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Text {
        id: detail
        objectName: "detail"
        x: 8
        y: 47 + Math.max(0, title.height - 36)
        width: root.width - 16
        height: Math.max(19, detail.implicitHeight)
        text: root.field("accounts_text") + " · " + root.field("kind_text") + " · " + root.field("status_label")
        textFormat: Text.PlainText
        font.pixelSize: 13
        // Long account names take further lines rather than lose their end, broken between
        // words.
        wrapMode: Text.WordWrap
        color: Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Text {
        objectName: "origin"
        x: 8
        y: 69 + root.detail_extra
        width: root.width - 16
        height: 18
        text: root.field("origin_text")
        textFormat: Text.PlainText
        font.pixelSize: 13
        elide: Text.ElideRight
        maximumLineCount: 1
        color: root.entry && root.entry.needs_source_check ? Theme.warning : Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    // qmllint disable unqualified
    Loader {
        objectName: "due_date_line"
        active: root.has_due_date
        x: 8
        y: 91 + root.detail_extra
        width: root.width - 16
        height: 18
        sourceComponent: Text {
            text: qsTr("Échéance contractuelle") + " " + root.field("due_date_text")
            textFormat: Text.PlainText
            font.pixelSize: 13
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Loader {
        objectName: "breakdown"
        active: root.has_breakdown
        x: 8
        y: (root.has_due_date ? 114 : 91) + root.detail_extra
        width: root.width - 16
        height: 50
        sourceComponent: Text {
            text: root.field("breakdown_text")
            textFormat: Text.PlainText
            font.pixelSize: 13
            wrapMode: Text.WordWrap
            color: Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    // qmllint enable unqualified
}
