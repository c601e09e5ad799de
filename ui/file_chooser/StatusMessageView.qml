import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The host's status or error line, already translated, centred in a 42-pixel band; a text
// taller than the band is cut equally above and below.
Item {
    id: view

    property string text: ""
    // A host whose line only refuses shows it in the danger colour.
    property color text_color: Theme.violet

    implicitHeight: 42
    clip: true

    Text {
        objectName: "status_message"
        width: view.width
        y: (42 - height) / 2
        text: view.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: view.text_color
        Accessible.role: Accessible.StaticText
        Accessible.name: view.text
    }
}
