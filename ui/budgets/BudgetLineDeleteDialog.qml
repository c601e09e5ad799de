import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The question before a budget line is deleted: its category and transactions stay.
ConfirmDialog {
    id: root

    property string line_name: ""

    title: qsTr("Supprimer la ligne du budget \"%1\" ?").arg(root.line_name)
    message: qsTr("Les transactions et la catégorie ne seront pas supprimées.")
    confirm_text: qsTr("Supprimer")
}
