import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// A card's title: 17 px bold on one line, cut with an ellipsis when the card is narrow.
Text {
    // What names the card around it for a screen reader (DashboardCard).
    readonly property bool card_title: true

    textFormat: Text.PlainText
    font.pixelSize: 17
    font.bold: true
    color: Theme.text
    elide: Text.ElideRight
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
