import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The last question before the checked backup replaces the open data: a card centred over
// the section, naming the backup by its summary. Cancel closes it; Restore asks the
// controller, which closes it when the restore starts. Nothing beneath reacts meanwhile,
// and neither answer can be given while the backups are busy.
ConfirmDialog {
    id: root

    required property var section

    card_width_wanted: 520
    card_padding: 22
    // 110 and 130 wide, or as wide as a longer label needs ("Wiederherstellen").
    cancel_least_width: 110
    confirm_least_width: 130
    title: qsTr("Restaurer cette sauvegarde ?")
    cancel_text: qsTr("Annuler")
    confirm_text: qsTr("Restaurer")
    confirm_way_out: WaysOut.confirmed
    destructive: false
    cancel_enabled: !root.section.backup_busy
    confirm_enabled: !root.section.backup_busy
    onCancel: root.section.restore_confirm_open = false
    onConfirm: root.section.restore_backup()

    BackupInfoBox {
        objectName: "summary_box"
        width: root.inner_width
        height: implicitHeight
        text: root.section.backup_selected_summary
    }
    Text {
        objectName: "warning"
        width: root.inner_width
        text: qsTr("Les données actuelles seront remplacées.")
        wrapMode: Text.WordWrap
        font.weight: 600
        color: Theme.warning
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "notice"
        width: root.inner_width
        text: qsTr("Une sauvegarde de secours sera créée automatiquement avant la restauration.") + " "
              + qsTr("L’application sera fermée puis relancée automatiquement pour restaurer la base en toute sécurité.")
        wrapMode: Text.WordWrap
        color: Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
