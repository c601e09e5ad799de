import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// A plain text line of the settings sections: never markup (names, paths and messages
// come from the data file or the user), and reported to assistive technology as text.
Text {
    id: root

    textFormat: Text.PlainText
    color: Theme.text
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text
}
