import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The question before a fund's movement is reversed: a counter-movement is written, and the
// movement itself stays. It dims the page as deep as the page's other layers do.
ConfirmDialog {
    card_width_wanted: 420
    card_least_height: 150
    backdrop_color: Theme.deep_scrim
    title: qsTr("Annuler ce mouvement ?")
    message: qsTr("Une contre-opération sera enregistrée.")
    cancel_text: qsTr("Conserver")
    cancel_subtle: true
    confirm_text: qsTr("Confirmer l’annulation")
    confirm_way_out: WaysOut.confirmed
}
