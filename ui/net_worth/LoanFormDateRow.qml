import QtQuick
import Quillmoor

// A caption above a date field, and the field's refusal under it: the shape of every date
// row of the loan forms. The date is the owner's text; every change by the user, typed or
// picked in the calendar, is handed back through `edited`.
Column {
    id: row

    property string label: ""
    // The caption its field is announced by (field_caption.js).
    readonly property string field_caption: row.label
    property string text: ""
    property bool field_enabled: true
    // Whether `text` is the form's proposal (a new loan's dates): a click selects it whole.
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
        wrapMode: Text.Wrap
        font.pixelSize: 12
        font.weight: 600
        color: Theme.text_muted
    }
    DateField {
        id: field
        objectName: "field"
        width: Math.max(row.width, 160)
        height: 38
        enabled: row.field_enabled
        proposed: row.proposed
        onEdited: row.edited(field.text)
        Accessible.name: row.label
    }
    // A calendar pick writes the field itself; the owner's value keeps following afterwards.
    Binding {
        target: field
        property: "text"
        value: row.text
    }
    // A refusal of the field stands right under it.
    MessageSlot {
        name: "refusal"
        refuses: field
        width: row.width
        pixel_size: 12
        room_from_first_message: !row.refusal_room_kept
        text: row.refusal
    }
}
