import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The confirmation before an asset, a liability or a mortgage is deleted, or archived when it
// cannot be deleted. The net-worth page asks for it through the window's pending kind;
// confirming raises the deletion (or the archiving) and both answers close the dialog by
// resetting the kind. The outcome is the controller's.
Item {
    id: host
    required property MainWindow mw

    readonly property bool is_asset: host.mw.net_worth_delete_kind === NetWorthDeleteKinds.asset
    readonly property bool is_mortgage: !host.is_asset && host.mw.net_worth_delete_is_mortgage
    // A fund with movements or a loan with a posted payment stays in the data file: the
    // question says so before anything is pressed, and offers what can be done instead.
    readonly property bool blocked: host.mw.net_worth_delete_blocked

    ConfirmDialog {
        id: dialog
        objectName: "net_worth_delete_dialog"
        width: host.width
        height: host.height
        // Each language places the name and the question mark as it writes a question. The
        // card names what its button does: an archive where the deletion is refused.
        title: (host.blocked
                ? (host.is_asset ? qsTr("Archiver l’actif \"%1\" ?")
                   : host.is_mortgage ? qsTr("Archiver le crédit immobilier \"%1\" ?")
                   : qsTr("Archiver le passif \"%1\" ?"))
                : host.is_asset ? qsTr("Supprimer l’actif \"%1\" ?")
                : host.is_mortgage ? qsTr("Supprimer le crédit immobilier \"%1\" ?")
                : qsTr("Supprimer le passif \"%1\" ?")).arg(host.mw.net_worth_delete_name)
        message: host.blocked
                 ? (host.is_asset
                    ? qsTr("Cet actif a des mouvements financiers : il ne peut pas être supprimé. Vous pouvez l’archiver : il quitte alors les totaux et garde son historique.")
                    : qsTr("Ce passif a des échéances déjà comptabilisées : il ne peut pas être supprimé. Vous pouvez l’archiver : il quitte alors les totaux et garde son historique."))
                 : host.is_asset ? qsTr("L’actif et son historique de valorisation seront supprimés définitivement.")
                 : host.is_mortgage
                   ? qsTr("Le passif, son historique de valorisation et ses futures échéances liées seront supprimés.")
                   : qsTr("Le passif et son historique de valorisation seront supprimés définitivement.")
        note: !host.blocked && host.mw.net_worth_delete_kind === NetWorthDeleteKinds.liability && host.mw.net_worth_delete_is_mortgage
              ? qsTr("Les transactions déjà comptabilisées ne seront pas supprimées.") : ""
        confirm_text: host.blocked ? qsTr("Archiver") : qsTr("Supprimer définitivement")
        destructive: !host.blocked
        onConfirm: {
            if (host.blocked && host.is_asset) {
                host.mw.archive_asset(host.mw.net_worth_delete_asset_id)
            } else if (host.blocked) {
                // The editor's "Archiver" of a liability goes the same way.
                host.mw.save_mortgage(host.mw.net_worth_delete_liability_id)
            } else if (host.is_asset) {
                host.mw.delete_asset(host.mw.net_worth_delete_asset_id)
            } else {
                host.mw.delete_liability(host.mw.net_worth_delete_liability_id)
            }
            host.mw.net_worth_delete_kind = NetWorthDeleteKinds.none
        }
        onCancel: host.mw.net_worth_delete_kind = NetWorthDeleteKinds.none
    }
}
