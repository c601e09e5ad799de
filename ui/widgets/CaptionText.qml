import QtQuick
import Quillmoor

// The caption drawn above a field. It is read by assistive technology as text, so that what a
// screen reader finds beside the field is its caption, as on a labelled row.
Text {
    textFormat: Text.PlainText
    font.pixelSize: 12
    font.weight: 600
    color: Theme.text_muted
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
