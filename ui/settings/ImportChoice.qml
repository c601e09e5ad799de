import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor

// A caption above one of the toolkit's choice boxes. The box shows the window's index
// and writes back only what the user picks; an index outside the list shows nothing.
Item {
    id: root

    property string caption: ""
    property var choices: null
    property int chosen: 0
    readonly property alias box: box

    signal picked(int index)

    implicitWidth: Math.max(160, caption_text.implicitWidth)
    implicitHeight: caption_text.height + 4 + box.height

    Text {
        id: caption_text
        objectName: "caption"
        width: root.width
        text: root.caption
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.weight: 600
        color: Theme.text_muted
        elide: Text.ElideRight
        Accessible.role: Accessible.StaticText
        Accessible.name: root.caption
    }

    ChoiceBox {
        id: box
        objectName: "box"
        y: caption_text.height + 4
        width: root.width
        height: Math.max(32, implicitHeight)
        model: root.choices
        currentIndex: root.chosen
        // A new list resets the toolkit's index: the window's value is applied again.
        onModelChanged: box.currentIndex = Qt.binding(() => root.chosen)
        onActivated: (index) => root.picked(index)
        Accessible.name: root.caption
        // Entries are column names of a file and account names: never shown as markup.
    }
}
