import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor

// The last question before the checked backup replaces the open data: a card centred over
// the section, naming the backup by its summary. Cancel closes it; Restore asks the
// controller, which closes it when the restore starts. Nothing beneath reacts meanwhile.
Item {
    id: root

    required property var section

    readonly property real card_width: Math.max(0, Math.min(root.width - 32, 520))
    readonly property real row_width: Math.max(0, root.card_width - 44)
    readonly property real preferred_height: column.implicitHeight + 44

    Rectangle {
        objectName: "backdrop"
        anchors.fill: parent
        color: Theme.scrim
    }

    MouseArea {
        objectName: "input_blocker"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    CardShadow {
        objectName: "card_shadow"
        anchors.fill: card
        radius: 12
        blur: 32
        offset_y: 8
        color: Theme.dialog_shadow
    }

    Rectangle {
        id: card
        objectName: "card"
        width: root.card_width
        height: Math.max(0, Math.min(root.height - 24, root.preferred_height))
        x: (root.width - root.card_width) / 2
        y: (root.height - card.height) / 2
        radius: 12
        color: Theme.surface

        ColumnLayout {
            id: column
            x: 22
            y: 22
            width: root.row_width
            height: Math.max(0, card.height - 44)
            spacing: 14

            Text {
                objectName: "title"
                Layout.fillWidth: true
                text: qsTr("Restaurer cette sauvegarde ?")
                wrapMode: Text.WordWrap
                font.pixelSize: 17
                font.weight: 700
                color: Theme.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            BackupInfoBox {
                objectName: "summary_box"
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                text: root.section.backup_selected_summary
            }
            Text {
                objectName: "warning"
                Layout.fillWidth: true
                text: qsTr("Les données actuelles seront remplacées.")
                wrapMode: Text.WordWrap
                font.weight: 600
                color: Theme.warning_text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "notice"
                Layout.fillWidth: true
                text: qsTr("Une sauvegarde de secours sera créée automatiquement avant la restauration.") + " "
                      + qsTr("L’application sera fermée puis relancée automatiquement pour restaurer la base en toute sécurité.")
                wrapMode: Text.WordWrap
                color: Theme.text_muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            RowLayout {
                objectName: "actions_row"
                Layout.fillWidth: true
                Layout.preferredHeight: 34
                spacing: 12

                Item {
                    Layout.fillWidth: true
                }
                // 110 and 130 wide, or as wide as a longer label needs ("Wiederherstellen").
                Button {
                    objectName: "cancel_button"
                    Layout.preferredWidth: Math.max(110, implicitWidth)
                    Layout.preferredHeight: 34
                    text: qsTr("Annuler")
                    enabled: !root.section.backup_state
                    onClicked: root.section.restore_confirm_open = false
                }
                Button {
                    objectName: "confirm_button"
                    Layout.preferredWidth: Math.max(130, implicitWidth)
                    Layout.preferredHeight: 34
                    primary: true
                    text: qsTr("Restaurer")
                    enabled: !root.section.backup_state
                    onClicked: root.section.restore_backup()
                }
            }
        }
    }

    // Escape keeps the open data, as "Annuler" does (not once the restore runs); Tab goes
    // round the card alone.
    FormKeys {
        onEscape_pressed: if (!root.section.backup_state) root.section.restore_confirm_open = false
    }
}
