import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor

// One line of the unlock card, as wide as the card's inner width and shortened with an
// ellipsis when it does not fit.
Text {
    Layout.fillWidth: true
    // Never squeezed below its line by a low window: the card scrolls instead.
    Layout.minimumHeight: implicitHeight
    font.pixelSize: 12
    color: Theme.text_muted
    elide: Text.ElideRight
    maximumLineCount: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
