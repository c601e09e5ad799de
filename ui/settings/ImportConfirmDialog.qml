import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// Asks before importing a preview that still has rows in error: only the valid rows go in.
ConfirmDialog {
    id: root

    property int import_has_matched_occurrences: 0
    property string import_error_text: ""
    property bool import_busy: false

    signal confirmed()
    signal cancelled()

    card_padding: 18
    card_least_height: 240
    title: qsTr("Importer uniquement les lignes valides ?")
    cancel_text: qsTr("Annuler")
    confirm_text: qsTr("Importer les lignes valides")
    confirm_way_out: WaysOut.created
    destructive: false
    // A second import must not start while the first runs.
    confirm_enabled: !root.import_busy
    onCancel: root.cancelled()
    onConfirm: root.confirmed()

    Text {
        objectName: "count_line"
        width: root.inner_width
        text: root.import_has_matched_occurrences === 1 ? qsTr("1 transaction sera importée.")
              : root.import_has_matched_occurrences + qsTr(" transactions seront importées.")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "notice"
        visible: root.import_error_text !== ""
        width: root.inner_width
        text: root.import_error_text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.warning
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
