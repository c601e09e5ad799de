import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "field_caption.js" as FieldCaption

// The one-line text input of every form, in the theme's colours. The toolkit's own field
// takes its fill and frame from the window's palette: in Dark a grey bar whose frame, a
// shade darker than the window, cannot be told from the panel it lies on.
QQC.TextField {
    id: root

    // The caption of the labelled row it stands in: its name for assistive technology.
    readonly property string caption: FieldCaption.caption_of(root)
    // What assistive technology reads as the field's name. A field that masks what is typed
    // reads it from here: Qt 6.4's Accessible attached object answers an empty name for an item
    // in password mode, whatever Accessible.name holds.
    property string accessible_name: root.caption !== "" ? root.caption : root.placeholderText
    // The refusal standing under the field, handed on by its slot (`MessageSlot.refuses`):
    // heard as the field's description while it stands, and the field a form's keys take the
    // keyboard to after a refused press.
    property string refusal: ""
    // A notice drawn beside the field that says why it takes no change (a locked opening
    // balance): heard as its description while no refusal stands.
    property string notice: ""
    // Set by the form while the field's text is the program's proposal, not a stored value: a
    // click on it then selects it whole, so that what is typed replaces it.
    property bool proposed: false
    // Where the keyboard goes in the field as it takes it (a proposal replaced, a value given
    // back with the caret where the user left it).
    readonly property KeptCaret kept_caret: KeptCaret {
        field: root
        proposed: root.proposed
    }

    // The text starts where the date fields' does.
    leftPadding: 8
    rightPadding: 8
    color: root.enabled ? Theme.text : Theme.disabled_text
    placeholderTextColor: Theme.text_muted
    selectionColor: Theme.accent
    selectedTextColor: Theme.button_primary_label
    Accessible.name: root.accessible_name

    // A value too long for the field shows its start while nobody types in it: setting a text
    // leaves the cursor, and so the view, at its end. Where the caret goes as the field takes
    // the keyboard again is `kept_caret`'s.
    Component.onCompleted: {
        root.cursorPosition = 0
        PasswordFields.protect(root)
    }
    // A field that masks what is typed tells assistive technology its name, never its text.
    onEchoModeChanged: PasswordFields.protect(root)
    onTextChanged: if (!root.activeFocus) root.cursorPosition = 0
    onActiveFocusChanged: if (!root.activeFocus) root.cursorPosition = 0

    readonly property HeardDescription heard_description: HeardDescription {
        field: root
        refusal: root.refusal
        notice: root.notice
        hint: root.placeholderText
        value: root.text
    }

    background: Rectangle {
        objectName: "field_frame"
        implicitWidth: 120
        implicitHeight: 24
        radius: 6
        color: root.enabled ? Theme.surface : Theme.surface_muted
        border.width: 1
        border.color: root.activeFocus ? Theme.accent : Theme.field_border
    }
}
