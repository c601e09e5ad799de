import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The line under a chart card's title when the chart shows one currency of several.
Text {
    text: qsTr("Autres devises non affichées dans ce graphique.")
    textFormat: Text.PlainText
    font.pixelSize: 9
    color: Theme.text_muted
    elide: Text.ElideRight
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
