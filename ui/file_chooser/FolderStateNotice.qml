import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// Why the listing is empty: still loading, or nothing compatible in the folder.
Text {
    property bool busy: false

    objectName: "notice"
    text: busy ? qsTr("Chargement…") : qsTr("Aucun fichier compatible dans ce dossier.")
    color: Theme.text_muted
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
