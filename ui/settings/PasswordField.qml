import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// A labelled, masked password input of the opening-password panel. `text` is linked both
// ways by the panel; `text_edited` is raised only by the user's typing, never by a change the
// program makes, so an emptied field does not clear the error that explains why.
Item {
    id: root

    property string label: ""
    property string text: ""
    // The refusal standing under the field, handed on by its slot (`MessageSlot.refuses`).
    property string refusal: ""

    signal text_edited(string text)
    signal enter_pressed(string text)

    // The keyboard into the field, as Tab gives it.
    function take_keyboard_by_tab() {
        input.forceActiveFocus(Qt.TabFocusReason)
    }

    implicitHeight: caption.implicitHeight + 4 + 38

    SettingsText {
        id: caption
        objectName: "label"
        width: root.width
        text: root.label
        font.pixelSize: 12
        font.weight: 600
        color: Theme.text_muted
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    FormTextField {
        id: input
        objectName: "input"
        y: caption.implicitHeight + 4
        width: root.width
        height: 38
        enabled: root.enabled
        echoMode: TextInput.Password
        Accessible.passwordEdit: true
        accessible_name: root.label
        refusal: root.refusal
        Binding on text { value: root.text }
        onTextEdited: {
            root.text = input.text
            root.text_edited(input.text)
        }
        onAccepted: root.enter_pressed(input.text)
    }
}
