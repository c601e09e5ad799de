import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The question before the item open in the editor is deleted, asked as every deletion is
// (the account's, the scheduled payment's): the page dimmed under a centred card whose
// delete button is drawn as destructive. It asks about the editor's own item, named: the
// transfer in the transfer editor, the transaction otherwise. Escape keeps the item, as
// "Annuler" does.
ConfirmDialog {
    id: root

    required property var page

    readonly property bool transfer_mode: root.page ? root.page.editor_mode === TransactionEditorModes.transfer : false

    card_width_wanted: 420
    card_padding: 18
    card_least_height: 200
    // The item named by its date, its label and its amount with its currency as they are stored
    // (not as edited since it opened), as the cancellation question names a payment: the user
    // sees which one the answer deletes.
    readonly property var named_by: !root.page ? []
                                    : root.transfer_mode ? [root.page.stored_transfer_date, root.page.stored_transfer_label,
                                                            root.page.editor_amount_display]
                                    : [root.page.stored_date, root.page.stored_label, root.page.editor_amount_display]

    title: qsTr("Supprimer cette transaction ?")
    message: root.named_by.filter(part => part !== "").join(" · ")
    note: root.transfer_mode ? qsTr("Le virement et ses deux mouvements seront supprimés.")
                             : qsTr("Cette action supprimera définitivement cette opération.")
    confirm_text: qsTr("Supprimer")

    onCancel: {
        if (root.page) {
            root.page.delete_dialog_open = false
        }
    }
    onConfirm: {
        const page = root.page
        if (!page) {
            return
        }
        const target = page.delete_target_id
        page.delete_dialog_open = false
        page.delete_transaction(target)
    }
}
