import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "import_columns.js" as ImportColumns
import "../widgets/field_caption.js" as FieldCaption
import "../widgets/list_models.js" as ListModels
import "../widgets/scroll_into_view.js" as ScrollIntoView

// The analysed file: its summary, the rows with their state (only the visible rows are
// built, whatever the file's length), the notice and the import button.
// A screen reader hears the summary and the notice as they show (alerts, and the import
// button's description while they stand), and reads the rows as a table under its column
// titles: Tab stops at one row, the arrows, pages, Home and End move from row to row
// (KeyedTableRow), each heard as its cells say.
ImportCardFrame {
    id: root

    property var import_preview_rows: null
    // The rows' amount texts, once per shape, their digits written 0, made with the rows off the
    // UI thread: the amount column is measured by these few texts however long the file, the
    // rows never read for it. Only a host that gives no list of shapes at all (null) has every
    // row's amount measured.
    property var import_amount_shapes: null
    property string import_summary_text: ""
    property string import_error_text: ""
    // The refusal of the import pressed (a write that failed), beside its button.
    property string import_refusal: ""
    readonly property Item refusal_slot: notice
    // The keyboard on "Importer N transactions", the next step once the preview reads, and the
    // control that mends a refused import; false while there is nothing to import.
    function take_import_focus(): bool {
        if (!import_button.enabled) return false
        import_button.take_keyboard_as_pressed()
        return true
    }
    // The import's refusal came: the section brings it into view.
    signal refusal_shown()
    onImport_refusalChanged: if (root.import_refusal !== "") root.refusal_shown()
    property int import_has_matched_occurrences: 0
    property bool import_preview_state: false
    property bool import_busy: false
    // The height of the page's view: brought into view, the titles and the rows fill it.
    property real room_height: 420 + 34
    // What stays in view above the preview brought into view (the analysis' button and the
    // form under it).
    property real room_above: 0

    // Raised when the notice is empty; with rows in error the confirmation asks first.
    signal import_csv()
    signal confirmation_wanted()

    // The columns of the header and the rows: on one row while the label and the category
    // keep twelve characters each beside the others, else on two; the amount as wide as
    // the widest the file gives.
    readonly property real amount_need: root.import_amount_shapes !== null && root.import_amount_shapes !== undefined
                                        ? ImportColumns.widest_shape(amount_metrics, root.import_amount_shapes)
                                        : ListModels.widest_advance(amount_metrics, root.import_preview_rows, "amount_text")
    readonly property var lines: ImportColumns.preview_lines(Math.max(root.inner_width, 50), root.amount_need + 4,
                                                             2 * (Math.ceil(least_text.advanceWidth) + 12))
    readonly property var header_widths: root.lines.cells
    readonly property real column_header_height: root.lines.two_rows ? 2 * 34 : 34

    FontMetrics {
        id: amount_metrics
        font: least_text.font
    }
    // Twelve characters of a label at the body size.
    TextMetrics {
        id: least_text
        text: "Abonnement d"
    }

    // The card's height but its table's: its margins, heading, summary and footer, 16 px apart.
    readonly property real beside_rows: 2 * 16 + preview_heading.height + summary.height + footer.height + 3 * 16
    // The lines' room with the whole card and what stays above it in view.
    readonly property real whole_room: root.room_height - root.room_above - root.column_header_height - 8
                                       - root.beside_rows

    SectionHeading {
        id: preview_heading
        objectName: "preview_heading"
        width: root.inner_width
        title: qsTr("Aperçu avant import")
    }

    Text {
        id: summary
        objectName: "summary"
        width: root.inner_width
        text: root.import_summary_text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.text
        // What the analysis found, of no field: read out as it shows.
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    // The header and the rows make one table: the first row starts where the header ends,
    // with no band of the card's spacing between them.
    Column {
        id: table
        objectName: "table"
        width: Math.max(root.inner_width, 50)
        Accessible.role: Accessible.Table
        Accessible.name: preview_heading.title

        Item {
            id: column_header
            objectName: "column_header"
            width: root.inner_width
            // One band of titles over lines on one row, two over lines on two.
            height: root.column_header_height
            // Held over the lines that show while the page scrolls the table past its top
            // (to reach the import button), on the card's surface so no line shows through.
            transform: Translate { y: ScrollIntoView.held_titles_y(table, column_header.height) }
            readonly property bool pinned_band: true
            z: 1
            Accessible.role: Accessible.Row
            Accessible.name: ""

            Rectangle {
                anchors.fill: parent
                color: Theme.surface
            }

            Repeater {
                model: [qsTr("Ligne"), qsTr("Date"), qsTr("Libellé"), qsTr("Catégorie"), qsTr("Montant"), qsTr("État")]
                // qmllint disable unqualified
                Text {
                    required property int index
                    required property string modelData
                    x: root.header_widths[index].x
                    y: root.header_widths[index].row * 34
                    width: root.header_widths[index].width
                    height: 34
                    text: modelData
                    textFormat: Text.PlainText
                    font.weight: 700
                    elide: Text.ElideRight
                    horizontalAlignment: index === 4 ? Text.AlignRight : Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    color: Theme.text
                    Accessible.role: Accessible.ColumnHeader
                    Accessible.name: modelData
                }
                // qmllint enable unqualified
            }
        }

        Item {
            objectName: "preview_box"
            width: Math.max(root.inner_width, 50)
            // As tall as the view leaves beside the rest of the card and the analysis' button
            // above it (never over 420 px), so that the preview brought into view after an
            // analysis shows whole, the import's button at its foot with it. Where that leaves
            // fewer than four short lines, as tall as the view leaves under the titles (never
            // under three short lines), so that scrolled to its titles the table shows whole.
            height: root.whole_room >= 4 * 36 ? Math.min(420, root.whole_room)
                                              : Math.max(108, Math.min(420, root.room_height - root.column_header_height - 8))

            ListView {
                id: list
                objectName: "preview_list"
                anchors.fill: parent
                clip: true
                model: root.import_preview_rows
                boundsBehavior: Flickable.StopAtBounds
                QQC.ScrollBar.vertical: QQC.ScrollBar {
                    policy: list.contentHeight > list.height ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AsNeeded
                }
                // A new file's rows are entered from the first.
                onModelChanged: list.currentIndex = 0
                // qmllint disable unqualified
                delegate: ImportPreviewRow {
                    width: list.width
                    lines: root.lines
                    current: ListView.isCurrentItem
                }
                // qmllint enable unqualified
            }

            // The wheel moves one thing: the rows while they can go its way, else the page (a
            // short list, or one at its end), so the button under the list is reached.
            MouseArea {
                objectName: "wheel_area"
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                onWheel: (wheel) => {
                    const most = Math.max(0, list.contentHeight - list.height)
                    const step = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y / 120 * 108
                    const top = list.originY
                    const next = Math.max(top, Math.min(top + most, list.contentY - step))
                    if (most <= 0 || Math.abs(next - list.contentY) < 0.5) {
                        wheel.accepted = false
                        return
                    }
                    list.contentY = next // the user's own scroll
                    wheel.accepted = true
                }
            }
        }
    }

    Item {
        id: footer
        objectName: "footer"
        width: root.inner_width
        height: Math.max(34, notice.visible ? notice.implicitHeight : 0)

        Text {
            id: notice
            objectName: "notice"
            visible: notice.text !== ""
            width: Math.max(0, root.inner_width - import_button.width - 16)
            text: root.import_refusal !== "" ? root.import_refusal : root.import_error_text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            // Rows in error leave the import possible (amber); anything else blocks it.
            color: root.import_refusal === "" && root.import_preview_state ? Theme.warning : Theme.error
            // Rows still in error, or the import refused: of no field, read out as it shows.
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
            // The import's refusal: a press it answers gives the import's button the keyboard.
            readonly property string refusal: root.import_refusal
            readonly property Item key_target: import_button
        }

        Button {
            id: import_button
            objectName: "import_button"
            x: root.inner_width - width
            height: 34
            primary: true
            text: root.import_has_matched_occurrences === 1 ? qsTr("Importer 1 transaction")
                  : qsTr("Importer %1 transactions").arg(root.import_has_matched_occurrences)
            enabled: root.import_preview_state && !root.import_busy
            // What the preview says of the import it would make, heard with the button while it
            // stands: the summary, then the notice (rows in error, or the import's refusal).
            Accessible.description: FieldCaption.joined([root.import_summary_text, notice.text], " ")
            onClicked: {
                if (root.import_error_text !== "") {
                    root.confirmation_wanted()
                } else {
                    root.import_csv()
                }
            }
        }
    }
}
