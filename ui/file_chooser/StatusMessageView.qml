import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The host's status or error line, already translated, at the top of a 42-pixel band kept
// under the name field (or the listing): a refusal of the name stands right under it. A text
// taller than the band shrinks to fit it rather than be cut.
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
        height: 42
        text: view.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 13
        minimumPixelSize: 9
        fontSizeMode: Text.Fit
        verticalAlignment: Text.AlignTop
        color: view.text_color
        Accessible.role: Accessible.StaticText
        Accessible.name: view.text
    }
}
