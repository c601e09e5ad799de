import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// A caption above a combo box, the shape of every choice row of the loan and liability
// forms. The index is the owner's: a pick by the user raises `picked`, a new list or a
// change from outside only shows the owner's index again.
Column {
    id: row

    property string label: ""
    property var choices: []
    property int chosen: 0
    property bool field_enabled: true

    signal picked(int index)

    spacing: 4

    Text {
        objectName: "label"
        width: row.width
        text: row.label
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        font.weight: 600
        color: Theme.text_muted
    }
    ChoiceBox {
        id: choice_box
        objectName: "field"
        width: Math.max(row.width, 160)
        height: Math.max(32, implicitHeight)
        model: row.choices
        currentIndex: row.chosen
        enabled: row.field_enabled
        // A new list resets the toolkit's index: the owner's value is applied again.
        onModelChanged: choice_box.currentIndex = Qt.binding(() => row.chosen)
        onActivated: (index) => row.picked(index)
        Accessible.name: row.label
        palette.disabled.buttonText: Theme.disabled_text

        // Entries may be stored names (accounts, assets): never shown as markup.
    }
}
