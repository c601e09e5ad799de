import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The question before an asset, a liability or a mortgage is deleted, or archived when it
// cannot be deleted: a fund with movements or a loan with a posted payment stays in the data
// file, and the question says so before anything is pressed, offering what can be done
// instead.
ConfirmDialog {
    id: root

    property bool is_asset: true
    property bool is_mortgage: false
    property bool blocked: false
    // The liability linked to the asset, which keeps the asset in the data file; empty when none.
    property string linked_by: ""
    property string name: ""

    // Each language places the name and the question mark as it writes a question. The
    // card names what its button does: an archive where the deletion is refused.
    title: (root.blocked
            ? (root.is_asset ? qsTr("Archiver l’actif \"%1\" ?")
               : root.is_mortgage ? qsTr("Archiver le crédit immobilier \"%1\" ?")
               : qsTr("Archiver le passif \"%1\" ?"))
            : root.is_asset ? qsTr("Supprimer l’actif \"%1\" ?")
            : root.is_mortgage ? qsTr("Supprimer le crédit immobilier \"%1\" ?")
            : qsTr("Supprimer le passif \"%1\" ?")).arg(root.name)
    message: root.blocked
             ? (root.is_asset && root.linked_by !== ""
                ? qsTr("Le passif \"%1\" est lié à cet actif : il ne peut pas être supprimé. Supprimez ou modifiez d’abord ce passif, ou archivez l’actif : il quitte alors les totaux et garde son historique.").arg(root.linked_by)
                : root.is_asset
                ? qsTr("Cet actif a des mouvements financiers : il ne peut pas être supprimé. Vous pouvez l’archiver : il quitte alors les totaux et garde son historique.")
                : qsTr("Ce passif a des échéances déjà comptabilisées : il ne peut pas être supprimé. Vous pouvez l’archiver : il quitte alors les totaux et garde son historique."))
             : root.is_asset ? qsTr("L’actif et son historique de valorisation seront supprimés définitivement.")
             : root.is_mortgage
               ? qsTr("Le passif, son historique de valorisation et ses futures échéances liées seront supprimés.")
               : qsTr("Le passif et son historique de valorisation seront supprimés définitivement.")
    note: !root.blocked && !root.is_asset && root.is_mortgage
          ? qsTr("Les transactions déjà comptabilisées ne seront pas supprimées.") : ""
    confirm_text: root.blocked ? qsTr("Archiver") : qsTr("Supprimer définitivement")
    confirm_way_out: root.blocked ? WaysOut.archived : WaysOut.deleted
    destructive: !root.blocked
}
