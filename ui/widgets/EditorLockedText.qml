import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor
import "field_caption.js" as FieldCaption

// A one-line value of the editor that the user may not change (a protected entry's label),
// in place of its field: a greyed field takes no cursor, so a value longer than the field
// could never be scrolled to its end; this one wraps, whole, in the field's greyed frame. It
// stays a text field, disabled, for assistive technology, named by its caption.
QQC.TextArea {
    id: root

    property string value: ""

    Layout.preferredWidth: 340
    Layout.minimumHeight: 38
    enabled: false
    readOnly: true
    text: root.value
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    leftPadding: 8
    rightPadding: 8
    topPadding: 10
    bottomPadding: 10
    color: Theme.disabled_text
    Accessible.name: FieldCaption.caption_of(root)

    background: Rectangle {
        objectName: "field_frame"
        radius: 6
        color: Theme.surface_muted
        border.width: 1
        border.color: Theme.field_border
    }
}
