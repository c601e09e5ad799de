import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor

// A text of the start-up card: as wide as the card's content, on a second line where a
// language or a large display scale makes it longer, and never squeezed below its height.
Text {
    Layout.fillWidth: true
    Layout.minimumHeight: implicitHeight
    font.pixelSize: 14
    color: Theme.text_muted
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
