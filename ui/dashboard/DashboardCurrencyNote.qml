import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The line under a chart card's title when the chart shows one currency of several. It wraps
// rather than be cut where its card is narrow; the card's body stands under it.
Text {
    text: qsTr("Autres devises non affichées dans ce graphique.")
    textFormat: Text.PlainText
    font.pixelSize: 9
    color: Theme.text_muted
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
