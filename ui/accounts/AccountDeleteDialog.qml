import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The question before an account is deleted: a small card of its own size, which a long
// account name makes taller. What can be deleted is said before the press, so that a
// refusal comes as no surprise.
ConfirmDialog {
    id: root

    property string account_name: ""

    objectName: "delete_dialog"
    card_width_wanted: 420
    card_padding: 18
    card_least_height: 200
    title: qsTr("Supprimer le compte \"%1\" ?").arg(root.account_name)
    message: qsTr("Le compte sera supprimé définitivement.")
    note: qsTr("Seuls les comptes sans historique ni dépendance peuvent être supprimés.")
}
