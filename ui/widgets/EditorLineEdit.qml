import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor

// A one-line input of the editor whose text follows a value of the page; only the user's
// edits raise `typed` (a text the controller sets raises nothing).
FormTextField {
    id: root

    property string value: ""

    signal typed(string text)

    Layout.preferredWidth: 340
    Layout.minimumHeight: 38
    Layout.maximumHeight: 38
    text: root.value
    onTextEdited: root.typed(root.text)
}
