import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor

// A short paragraph under the editor's header: a status line or why the item is protected.
Text {
    Layout.preferredWidth: 358
    font.pixelSize: 12
    wrapMode: Text.WordWrap
    textFormat: Text.PlainText
    color: Theme.text_muted
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
