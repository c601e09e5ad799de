import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The question before a posted scheduled payment or loan payment is cancelled. It names
// the payment as recorded: its stored date and label, as the delete question does, not what
// was typed over them since the editor opened. It stays open until the controller closes
// it, so a refusal is shown in its status line; nothing answers while an action of the page
// runs.
ConfirmDialog {
    id: root

    required property var page

    readonly property bool mortgage: root.page ? root.page.editor_protection_kind === TransactionProtections.loan_payment : false
    readonly property string separator: " · "

    function busy() {
        return !root.page || root.page.transactions_busy
    }

    title: root.mortgage ? qsTr("Annuler ce paiement de crédit ?") : qsTr("Annuler cette opération récurrente ?")
    message: !root.page ? ""
           : root.mortgage
             ? root.page.mortgage_payment_loan_name + root.separator + root.page.stored_date + "\n"
               + root.page.editor_account_name + root.separator + root.page.mortgage_payment_recorded_total_text + "\n"
               + LabelledText.labelled(qsTr("Capital remboursé"), root.page.mortgage_payment_recorded_principal_text, UiLanguage.index) + root.separator
               + LabelledText.labelled(qsTr("Intérêts"), root.page.mortgage_payment_recorded_interest_text, UiLanguage.index) + root.separator
               + LabelledText.labelled(qsTr("Assurance"), root.page.mortgage_payment_recorded_insurance_text, UiLanguage.index)
             : root.page.stored_date + root.separator + root.page.editor_account_name + "\n"
               + root.page.stored_label + root.separator + root.page.editor_amount_display
    note: root.mortgage
          ? qsTr("Cette action annulera uniquement le paiement comptabilisé. Le contrat et les prochaines échéances resteront inchangés.")
          : qsTr("L'opération ne comptera plus dans le solde ni les dépenses ou revenus. Son historique restera conservé et l'échéance ne sera pas recréée.")
    status_text: root.page ? root.page.transactions_status_text : ""
    status_lines: 2
    confirm_text: qsTr("Confirmer l'annulation")
    confirm_way_out: WaysOut.confirmed

    onCancel: {
        if (!root.busy()) {
            root.page.cancellation_dialog_open = false
        }
    }
    onConfirm: {
        if (root.busy()) {
            return
        }
        if (root.mortgage) {
            root.page.cancel_mortgage_payment(root.page.editor_transaction_id)
        } else {
            root.page.cancel_recurring_occurrence(root.page.editor_transaction_id)
        }
    }
}
