import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// A caption above a one-line text field, and the field's refusal under it: the shape of
// every text and amount row of the loan forms. The row holds no value: `text` is the
// owner's, `edited` hands back what the user typed (a change from outside shows in the
// field and raises nothing).
Column {
    id: row

    property string label: ""
    // The caption its field is announced by (field_caption.js).
    readonly property string field_caption: row.label
    property string text: ""
    property string placeholder: ""
    property bool read_only: false
    property bool field_enabled: true
    // Whether `text` is the form's proposal (a new loan's term): a click selects it whole.
    property bool proposed: false
    // What refuses the field, shown under it; empty while nothing does.
    property string refusal: ""
    // The refusal's room is kept from the start where a refusal comes while the user types
    // (the form checks these fields at each edit); elsewhere it is taken at the first one.
    property bool refusal_room_kept: false

    signal edited(string text)

    spacing: 4

    Text {
        objectName: "label"
        width: row.width
        text: row.label
        textFormat: Text.PlainText
        // A caption longer than the form goes on a second line rather than being cut.
        wrapMode: Text.Wrap
        font.pixelSize: 12
        font.weight: 600
        color: Theme.text_muted
    }
    FormTextField {
        id: row_field
        objectName: "field"
        width: Math.max(row.width, 160)
        height: 38
        text: row.text
        placeholderText: row.placeholder
        readOnly: row.read_only
        enabled: row.field_enabled
        proposed: row.proposed
        onTextEdited: row.edited(text)
        Accessible.name: row.label
    }
    // A refusal of the field stands right under it.
    MessageSlot {
        name: "refusal"
        refuses: row_field
        width: row.width
        pixel_size: 12
        room_from_first_message: !row.refusal_room_kept
        text: row.refusal
    }
}
