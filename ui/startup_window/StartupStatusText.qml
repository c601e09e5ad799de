import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The start-up card's status or error line, wrapped at the card's content width.
Text {
    objectName: "status_line"
    color: Theme.error
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    textFormat: Text.PlainText
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
