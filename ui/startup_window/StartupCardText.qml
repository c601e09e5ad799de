import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor

// One line of the start-up card: as wide as the card's content, shortened with an ellipsis
// when a language makes it longer.
Text {
    Layout.fillWidth: true
    font.pixelSize: 14
    color: Theme.text_muted
    elide: Text.ElideRight
    maximumLineCount: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
