import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "import_columns.js" as ImportColumns

// The analysed file: its summary, the rows with their state (only the visible rows are
// built, whatever the file's length), the notice and the import button.
ImportCardFrame {
    id: root

    property var import_preview_rows: null
    property string import_summary_text: ""
    property string import_error_text: ""
    property int import_has_matched_occurrences: 0
    property bool import_preview_state: false
    property bool import_busy: false

    // Raised when the notice is empty; with rows in error the confirmation asks first.
    signal import_csv()
    signal confirmation_wanted()

    readonly property var header_widths: ImportColumns.preview_widths(root.inner_width)

    SectionHeading {
        objectName: "preview_heading"
        width: root.inner_width
        title: qsTr("Aperçu avant import")
    }

    Text {
        objectName: "summary"
        width: root.inner_width
        text: root.import_summary_text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Item {
        objectName: "column_header"
        width: root.inner_width
        height: 34

        Repeater {
            model: [qsTr("Ligne"), qsTr("Date"), qsTr("Libellé"), qsTr("Catégorie"), qsTr("Montant"), qsTr("État")]
            // qmllint disable unqualified
            Text {
                required property int index
                required property string modelData
                x: root.header_widths[index].x
                width: root.header_widths[index].width
                height: 34
                text: modelData
                textFormat: Text.PlainText
                font.weight: 700
                elide: Text.ElideRight
                horizontalAlignment: index === 4 ? Text.AlignRight : Text.AlignLeft
                color: Theme.text
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData
            }
            // qmllint enable unqualified
        }
    }

    ListView {
        id: list
        objectName: "preview_list"
        width: Math.max(root.inner_width, 50)
        height: 420
        clip: true
        model: root.import_preview_rows
        boundsBehavior: Flickable.StopAtBounds
        QQC.ScrollBar.vertical: QQC.ScrollBar {
            policy: list.contentHeight > list.height ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AsNeeded
        }
        Accessible.role: Accessible.List
        // qmllint disable unqualified
        delegate: ImportPreviewRow {
            width: list.width
        }
        // qmllint enable unqualified
    }

    Item {
        objectName: "footer"
        width: root.inner_width
        height: Math.max(34, notice.visible ? notice.implicitHeight : 0)

        Text {
            id: notice
            objectName: "notice"
            visible: root.import_error_text !== ""
            width: Math.max(0, root.inner_width - import_button.width - 16)
            text: root.import_error_text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            // Rows in error leave the import possible (amber); anything else blocks it.
            color: root.import_preview_state ? Theme.warning : Theme.error
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Button {
            id: import_button
            objectName: "import_button"
            x: root.inner_width - width
            height: 34
            primary: true
            text: qsTr("Importer ") + root.import_has_matched_occurrences + " transactions"
            enabled: root.import_preview_state && !root.import_busy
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
