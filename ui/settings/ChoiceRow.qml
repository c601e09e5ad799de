import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// A labelled choice box of the general settings. It shows `chosen` and reports the user's
// pick through `picked` only: a new list of entries (the currency names after a language
// change) or a new value from the window never raises it, and the box shows `chosen`
// again after either.
Item {
    id: root

    property string label: ""
    property var choices: []
    property int chosen: 0

    signal picked(int index)

    implicitHeight: caption.implicitHeight + 4 + box.height

    SettingsText {
        id: caption
        objectName: "label"
        width: root.width
        text: root.label
        font.pixelSize: 12
        font.weight: 600
        color: Theme.text_muted
        maximumLineCount: 1
        elide: Text.ElideRight
    }
    ChoiceBox {
        id: box
        objectName: "box"
        y: caption.implicitHeight + 4
        width: Math.max(root.width, 160)
        height: Math.max(box.implicitHeight, 32)
        model: root.choices
        currentIndex: root.chosen
        Accessible.name: root.label
        onActivated: (index) => {
            root.picked(index)
            box.currentIndex = Qt.binding(() => root.chosen)
        }
        onModelChanged: box.currentIndex = Qt.binding(() => root.chosen)
    }
}
