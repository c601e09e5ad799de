import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The question before a due occurrence is posted: its label, date, account and amount, its
// type, and for a loan payment the debt before and after with the split (or the simplified
// mode's note); the error line under them. 300 px high, 390 for a loan payment, 470 with its
// split; a label too long for one line wraps, and the card grows to hold its lines. Each line
// is read inside the card, so that a screen reader hears what is about to be posted.
ConfirmDialog {
    id: root

    required property var screen

    title: qsTr("Comptabiliser cette échéance ?")
    cancel_text: qsTr("Annuler")
    confirm_text: root.screen.post_busy ? qsTr("Comptabilisation…") : qsTr("Comptabiliser")
    confirm_way_out: WaysOut.posted
    destructive: false
    cancel_enabled: !root.screen.post_busy
    confirm_enabled: !root.screen.post_busy
    status_text: root.screen.post_error
    card_least_height: (!root.screen.post_is_loan_payment ? 300 : root.screen.post_has_split ? 470 : 390)
                       + post_label.height * (1 - 1 / Math.max(1, post_label.lineCount))
    onCancel: root.screen.post_dialog_open = false
    onConfirm: root.screen.confirm_post()

    Column {
        width: root.inner_width
        spacing: 8

        Text {
            id: post_label
            objectName: "post_label"
            width: parent.width
            text: root.screen.post_label
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.weight: 600
            color: Theme.text
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Repeater {
            model: [
                root.screen.post_due_date,
                LabelledText.labelled(root.screen.post_direction === PostDirections.transfer ? qsTr("Comptes")
                                      : root.screen.post_direction === PostDirections.incoming ? qsTr("Compte crédité")
                                      : qsTr("Compte débité"), root.screen.post_account, UiLanguage.index),
                LabelledText.labelled(root.screen.post_is_loan_payment ? qsTr("Mensualité") : qsTr("Montant"),
                                      root.screen.post_amount, UiLanguage.index),
                LabelledText.labelled(qsTr("Type"), root.screen.post_kind, UiLanguage.index)
            ]
            delegate: Text {
                required property int index
                required property string modelData
                objectName: "post_line_" + index
                width: parent ? parent.width : 0
                text: modelData
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Theme.text_muted
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Repeater {
            model: root.screen.post_is_loan_payment
                   ? [LabelledText.labelled(qsTr("Capital restant dû actuel"), root.screen.post_outstanding_before, UiLanguage.index),
                      LabelledText.labelled(qsTr("Capital restant dû après comptabilisation"), root.screen.post_outstanding_after, UiLanguage.index)]
                   : []
            delegate: Text {
                required property string modelData
                width: parent ? parent.width : 0
                text: modelData
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Theme.text
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Repeater {
            model: root.screen.post_has_split
                   ? [LabelledText.labelled(qsTr("Capital remboursé"), root.screen.post_principal, UiLanguage.index),
                      LabelledText.labelled(qsTr("Intérêts"), root.screen.post_interest, UiLanguage.index),
                      LabelledText.labelled(qsTr("Assurance et frais"), root.screen.post_insurance, UiLanguage.index)]
                   : []
            delegate: Text {
                required property string modelData
                required property int index
                objectName: "post_split_line_" + index
                width: parent ? parent.width : 0
                text: modelData
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Theme.text_muted
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Text {
            objectName: "post_counted_note"
            visible: root.screen.post_is_loan_payment && root.screen.post_counted
            width: parent.width
            text: qsTr("Cette échéance est déjà comptée comme payée selon le plan dans le capital restant dû : la comptabiliser enregistre le prélèvement de la banque, sans changer ce capital.")
            font.pixelSize: 12
            color: Theme.text_muted
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "post_simplified_note"
            visible: root.screen.post_is_loan_payment && !root.screen.post_has_split
            width: parent.width
            text: qsTr("Mode simplifié : la mensualité est entièrement déduite du capital restant dû.")
            font.pixelSize: 12
            color: Theme.text_muted
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
