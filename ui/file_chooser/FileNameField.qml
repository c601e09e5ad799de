import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor

// The name of the file to create (save mode). It checks nothing: Enter hands the name to
// the host as typed.
RowLayout {
    id: field

    property string file_name: ""
    property string placeholder: ""
    property bool busy: false
    // The name shown is the program's proposal (a dated default, the file picked in the listing)
    // until the user types: a click selects it whole, so that what is typed replaces it.
    readonly property bool proposed: field.file_name !== ""
    // The refusal standing under the name, heard as the field's description while it stands.
    property string refusal: ""
    // The field's name for assistive technology (field_caption.js): its caption, not the name
    // it holds or proposes.
    readonly property string field_caption: qsTr("Nom du fichier")

    function take_keyboard_by_tab() { input.forceActiveFocus(Qt.TabFocusReason) }

    signal edited(string text)
    signal submitted()

    spacing: 10

    Text {
        objectName: "file_name_label"
        Layout.fillHeight: true
        text: field.field_caption
        color: Theme.text_muted
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    FormTextField {
        id: input
        objectName: "file_name_input"
        Layout.fillWidth: true
        Layout.minimumHeight: 32
        text: field.file_name
        placeholderText: field.placeholder
        enabled: !field.busy
        selectByMouse: true
        proposed: field.proposed
        onTextEdited: field.edited(input.text)
        onAccepted: field.submitted()
        refusal: field.refusal
    }
}
