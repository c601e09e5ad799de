import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// Why the last attempt failed: 1 a wrong password, any other kind an unreadable file.
Text {
    property int error_kind: 0

    objectName: "error_line"
    text: error_kind === 1 ? qsTr("Mot de passe incorrect.") : qsTr("Impossible de lire ce fichier.")
    color: Theme.error
    wrapMode: Text.WordWrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
