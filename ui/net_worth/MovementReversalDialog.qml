import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/list_models.js" as ListModels

// The question before a fund's movement is reversed: a counter-movement is written, and the
// movement itself stays. It dims the page as deep as the page's other layers do. It shows the
// movement it reverses (its date and type, its account, its amount), read inside the card, so
// that the user, whether they see it or hear it, knows which one goes.
ConfirmDialog {
    id: root

    // The fund's movements (`MovementData`), and the one the question is about, by its id.
    property var movements: null
    property string movement_id: ""

    readonly property var movement: root.movement_of(root.movements, root.movement_id)

    function movement_of(model, id) {
        const count = ListModels.row_count(model)
        for (let i = 0; i < count; ++i) {
            const row = ListModels.row_at(model, i)
            if (row && String(row.id) === id) {
                return row
            }
        }
        return null
    }

    card_width_wanted: 420
    card_least_height: 150
    backdrop_color: Theme.deep_scrim
    title: qsTr("Annuler ce mouvement ?")
    message: qsTr("Une contre-opération sera enregistrée.")
    cancel_text: qsTr("Conserver")
    cancel_subtle: true
    confirm_text: qsTr("Confirmer l’annulation")
    confirm_way_out: WaysOut.confirmed

    Repeater {
        model: root.movement ? [root.movement.date_text + " · " + root.movement.kind_label,
                                LabelledText.labelled(qsTr("Compte"), root.movement.account_name, UiLanguage.index),
                                LabelledText.labelled(qsTr("Montant"), root.movement.amount_text, UiLanguage.index)]
                             : []
        // The lines read the dialog by id, which qmllint cannot see.
        // qmllint disable unqualified
        delegate: Text {
            required property int index
            required property string modelData
            objectName: "movement_line_" + index
            width: root.inner_width
            text: modelData
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: index === 0 ? Theme.text : Theme.text_muted
            font.weight: index === 0 ? 600 : 400
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        // qmllint enable unqualified
    }
}
