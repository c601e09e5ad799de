import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/loading.js" as Loading

// Why the listing is empty: still loading, or nothing compatible in the folder.
Text {
    property bool busy: false

    objectName: "notice"
    text: Loading.value_or_word(busy, qsTr("Aucun fichier compatible dans ce dossier."), UiLanguage.index)
    color: Theme.text_muted
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
