import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The confirmation before an asset, a liability or a mortgage is deleted, or archived when it
// cannot be deleted, over the whole window. The net-worth page asks for it through the
// window's pending kind; confirming raises the deletion (or the archiving) and both answers
// close the dialog by resetting the kind. The outcome is the controller's.
Item {
    id: host
    required property MainWindow mw

    readonly property bool is_asset: host.mw.net_worth_delete_kind === NetWorthDeleteKinds.asset
    readonly property bool is_mortgage: !host.is_asset && host.mw.net_worth_delete_is_mortgage
    // A liability linked to the asset keeps it too: the question names the liability.
    readonly property string linked_by: host.is_asset ? host.mw.net_worth_delete_linked_liability : ""
    readonly property bool blocked: host.mw.net_worth_delete_blocked || host.linked_by !== ""

    NetWorthDeleteDialog {
        id: dialog
        objectName: "net_worth_delete_dialog"
        covers_window: true
        width: host.width
        height: host.height
        is_asset: host.is_asset
        is_mortgage: host.is_mortgage
        blocked: host.blocked
        linked_by: host.linked_by
        name: host.mw.net_worth_delete_name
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
