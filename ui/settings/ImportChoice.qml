import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor

// A caption above one of the toolkit's choice boxes. The box shows the window's index
// and writes back only what the user picks; an index outside the list shows nothing.
// A refusal of the choice shows under the box, taking room from its first one.
Item {
    id: root

    property string caption: ""
    property var choices: null
    property int chosen: 0
    property string refusal: ""
    // The lines the refusal's room takes: a column is narrow, and a refusal naming two
    // columns takes up to five; a choice whose only refusal is one short sentence keeps no
    // more room than it.
    property int refusal_lines: 5
    readonly property alias box: box
    readonly property alias refusal_slot: refusal_slot

    signal picked(int index)
    // A refusal came under the box (for whoever brings it into view).
    signal refusal_shown()

    implicitWidth: Math.max(160, caption_text.implicitWidth)
    implicitHeight: caption_text.height + 4 + box.height + (refusal_slot.height > 0 ? 4 + refusal_slot.height : 0)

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
        // The entry it showed chosen again changes nothing: the preview the mapping made stands.
        onActivated: (index) => { if (index !== root.chosen) root.picked(index) }
        Accessible.name: root.caption
        // Entries are column names of a file and account names: never shown as markup.
    }

    MessageSlot {
        id: refusal_slot
        name: "refusal"
        refuses: box
        y: box.y + box.height + 4
        width: root.width
        height: implicitHeight
        room_from_first_message: true
        pixel_size: 12
        lines: root.refusal_lines
        text: root.refusal
        onTextChanged: if (text !== "") root.refusal_shown()
    }
}
