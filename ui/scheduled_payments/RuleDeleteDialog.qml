import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The question before a scheduled payment's rule is deleted. A loan's rule stays,
// deactivated, for the loan's own form: the question says so.
ConfirmDialog {
    id: root

    property bool pays_loan: false

    title: root.pays_loan ? qsTr("Désactiver la règle ?") : qsTr("Supprimer la règle ?")
    message: root.pays_loan
             ? qsTr("Cette échéance appartient à un crédit : elle sera désactivée et restera gérée depuis le crédit.")
             : qsTr("Les échéances déjà comptabilisées restent dans les transactions.")
    confirm_text: root.pays_loan ? qsTr("Désactiver la règle") : qsTr("Supprimer la règle")
    confirm_way_out: root.pays_loan ? WaysOut.archived : WaysOut.deleted
}
