import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The start-up card's status or error line, wrapped at the card's content width: an
// error in the error colour, the line of a step under way (busy) in the neutral one. An
// error is why the window shows, before anything holds the keyboard: a screen reader hears
// it as an alert, where a step under way is only read.
Text {
    property bool busy: false

    objectName: "status_line"
    color: busy ? Theme.text_muted : Theme.error
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    textFormat: Text.PlainText
    Accessible.role: busy ? Accessible.StaticText : Accessible.AlertMessage
    Accessible.name: text
}
