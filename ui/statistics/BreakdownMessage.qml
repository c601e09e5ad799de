import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The note a breakdown card shows in place of its rows ("Aucune dépense sur cette période.",
// "Données indisponibles." …): wrapped, each line centred, in the middle of the space it has.
Text {
    id: root

    property string note: ""

    text: root.note
    textFormat: Text.PlainText
    color: Theme.text_muted
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: root.note
}
