import QtQuick
import Quillmoor

// A caption above a date field, the shape of every date row of the loan forms. The date
// is the owner's text; every change by the user, typed or picked in the calendar, is
// handed back through `edited`.
Column {
    id: row

    property string label: ""
    property string text: ""
    property bool field_enabled: true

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
        onEdited: row.edited(field.text)
        Accessible.name: row.label
    }
    // A calendar pick writes the field itself; the owner's value keeps following afterwards.
    Binding {
        target: field
        property: "text"
        value: row.text
    }
}
