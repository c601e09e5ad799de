import QtQuick
import Quillmoor

// The question a click elsewhere asks while an editor holds what the user typed and has not
// saved: go on editing (Escape, as "Continuer la modification" does), or drop the changes.
ConfirmDialog {
    objectName: "unsaved_question"
    card_width_wanted: 440
    title: qsTr("Modifications non enregistrées")
    message: qsTr("Ce que vous avez saisi dans l’éditeur n’est pas enregistré.")
    cancel_text: qsTr("Continuer la modification")
    confirm_text: qsTr("Abandonner les modifications")
    confirm_way_out: WaysOut.cancelled
    returns_to_focus: true
}
