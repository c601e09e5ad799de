import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// What a trend card's panel shows instead of its chart: the card's one-line message,
// centred in the panel.
Text {
    id: root

    property string note: ""

    text: root.note
    textFormat: Text.PlainText
    color: Theme.text_muted
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    // Long messages ("Opérations disponibles dans une autre devise : CHF, USD") shrink to fit.
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 9
    Accessible.role: Accessible.StaticText
    Accessible.name: root.note
}
