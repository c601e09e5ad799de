import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// A caption above a combo box, and the box's refusal under it: the shape of every choice
// row of the loan and liability forms. The index is the owner's: a pick by the user raises
// `picked`, a new list or a change from outside only shows the owner's index again. An
// empty list shows `empty_text` in the box, in the muted colour, in the place of a choice.
Column {
    id: row

    property string label: ""
    // The caption its field is announced by (field_caption.js).
    readonly property string field_caption: row.label
    property var choices: []
    property int chosen: 0
    property bool field_enabled: true
    property string empty_text: ""
    // What refuses the field, shown under it; empty while nothing does.
    property string refusal: ""
    // The refusal's room is kept from the start where a refusal comes while the user types
    // (the form checks these fields at each edit); elsewhere it is taken at the first one.
    property bool refusal_room_kept: false

    readonly property bool showing_empty_text: choice_box.count === 0 && row.empty_text !== ""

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
        displayText: row.showing_empty_text ? row.empty_text : choice_box.currentText
        enabled: row.field_enabled
        // A new list resets the toolkit's index: the owner's value is applied again.
        onModelChanged: choice_box.currentIndex = Qt.binding(() => row.chosen)
        onActivated: (index) => row.picked(index)
        Accessible.name: row.label
        palette.disabled.buttonText: Theme.disabled_text
        palette.active.buttonText: row.showing_empty_text ? Theme.text_muted : Theme.text
        palette.inactive.buttonText: row.showing_empty_text ? Theme.text_muted : Theme.text

        // Entries may be stored names (accounts, assets): never shown as markup.
    }
    // A refusal of the field stands right under it.
    MessageSlot {
        name: "refusal"
        refuses: choice_box
        width: row.width
        pixel_size: 12
        room_from_first_message: !row.refusal_room_kept
        text: row.refusal
    }
}
