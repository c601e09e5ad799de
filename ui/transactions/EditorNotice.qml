import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor

// A short paragraph under the editor's header: a status line or why the item is protected.
// A line that answers a press (a refusal, a result) is an alert, read out as it shows.
Text {
    property bool alert: false
    Layout.preferredWidth: 358
    font.pixelSize: 12
    wrapMode: Text.WordWrap
    textFormat: Text.PlainText
    color: Theme.text_muted
    Accessible.role: alert ? Accessible.AlertMessage : Accessible.StaticText
    Accessible.name: text
}
