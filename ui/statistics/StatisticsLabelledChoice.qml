import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// A caption over its chooser, 52 px high and as wide as the chooser; a pick raises `picked`
// with the chooser's index already moved.
Item {
    id: root

    property string label: ""
    // What the choice drives (its card's heading): the page holds several "Période" choices,
    // and a screen reader tells them apart by it.
    property string drives: ""
    // The caption its field is announced by (field_caption.js).
    readonly property string field_caption: root.drives !== "" ? root.label + " — " + root.drives : root.label
    property var choices: []
    property int chosen: 0
    property real choice_width: 190

    signal picked(int index)

    width: root.choice_width
    height: 52

    Text {
        id: caption
        objectName: "label"
        width: root.width
        text: root.label
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.text_muted
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    StatisticsChoice {
        id: combo
        objectName: "chooser"
        y: caption.height + 3
        width: root.choice_width
        height: Math.max(32, Math.min(implicitHeight, 52 - y))
        model: root.choices
        chosen: root.chosen
        onPicked: (index) => root.picked(index)
    }
}
