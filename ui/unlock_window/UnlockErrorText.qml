import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// Why the last attempt failed: a wrong password, or any other kind an unreadable file.
Text {
    property int error_kind: UnlockErrorKinds.none

    objectName: "error_line"
    text: error_kind === UnlockErrorKinds.wrong_password ? qsTr("Mot de passe incorrect.") : qsTr("Impossible de lire ce fichier.")
    color: Theme.error
    wrapMode: Text.WordWrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
