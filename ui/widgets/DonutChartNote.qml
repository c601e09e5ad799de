import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The small print under a ring chart: wrapped, never cut.
Text {
    id: root

    property bool large_text: false

    textFormat: Text.PlainText
    font.pixelSize: root.large_text ? 12 : 10
    color: Theme.text_muted
    wrapMode: Text.WordWrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
