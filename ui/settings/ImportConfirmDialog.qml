import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor

// Asks before importing a preview that still has rows in error: only the valid rows go in.
Item {
    id: root

    property int import_has_matched_occurrences: 0
    property string import_error_text: ""
    property bool import_busy: false

    signal confirmed()
    signal cancelled()

    Rectangle {
        objectName: "scrim"
        anchors.fill: parent
        color: Qt.rgba(Theme.backdrop.r, Theme.backdrop.g, Theme.backdrop.b, (Theme.dark ? 170 : 136) / 255)
        MouseArea {
            anchors.fill: parent
        }
    }

    CardShadow {
        anchors.fill: card
        radius: 12
        blur: 32
        offset_y: 8
        color: Qt.rgba(Theme.card_shadow.r, Theme.card_shadow.g, Theme.card_shadow.b, (Theme.dark ? 170 : 51) / 255)
    }

    Rectangle {
        id: card
        objectName: "card"
        width: 460
        height: 240
        // Whole pixels, so that its edges are drawn sharp.
        x: Math.round((root.width - width) / 2)
        y: Math.round((root.height - height) / 2)
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.border

        ColumnLayout {
            x: 18
            y: 18
            width: card.width - 36
            height: card.height - 36
            spacing: 12

            Text {
                objectName: "title"
                Layout.fillWidth: true
                text: qsTr("Importer uniquement les lignes valides ?")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 17
                font.weight: 600
                color: Theme.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "count_line"
                Layout.fillWidth: true
                text: root.import_has_matched_occurrences + qsTr(" transactions seront importées.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "notice"
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: root.import_error_text
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                color: Theme.warning
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Item { Layout.fillWidth: true }
                QQC.Button {
                    objectName: "cancel_button"
                    text: qsTr("Annuler")
                    onClicked: root.cancelled()
                }
                QQC.Button {
                    objectName: "confirm_button"
                    text: qsTr("Importer les lignes valides")
                    // A second import must not start while the first runs.
                    enabled: !root.import_busy
                    onClicked: root.confirmed()
                }
            }
        }
    }
}
