import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The side panel that adds one more user: the name with the refusal of its Add under it,
// Cancel and Add (both disabled while a users operation runs), and a close
// button that only hides the panel.
Rectangle {
    id: root

    property string name: ""
    property bool busy: false
    // The refusal of this form's "Ajouter", shown under the name.
    property string message: ""
    // Lying over its section under a shade: Tab stays among the form's own controls.
    property alias modal: keys.modal
    property alias opener: keys.opener

    signal add(string name)
    signal close()

    color: Theme.surface
    border.width: 1
    border.color: Theme.border_subtle

    readonly property real inner_width: Math.max(root.width - 32, 0)

    Column {
        x: 16
        y: 16
        width: root.inner_width
        spacing: 10

        Item {
            objectName: "title_row"
            width: parent.width
            height: 34
            SettingsText {
                objectName: "title"
                width: Math.max(parent.width - 34, 0)
                height: 34
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Ajouter un utilisateur")
                font.pixelSize: 17
                font.weight: 700
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            IconButton {
                objectName: "close_button"
                way_out: WaysOut.cancelled
                x: parent.width - 34
                width: 34
                height: 34
                icon: "qrc:/qt/qml/Quillmoor/icons/close.svg"
                accessible_label: qsTr("Fermer")
                onClicked: root.close()
            }
        }
        SettingsText {
            objectName: "label"
            width: parent.width
            text: qsTr("Nom de l'utilisateur")
            font.pixelSize: 12
            font.weight: 600
            color: Theme.text_muted
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        FormTextField {
            id: field
            objectName: "name_field"
            width: parent.width
            height: 38
            placeholderText: qsTr("Ex. Orrin")
            Accessible.name: qsTr("Nom de l'utilisateur")
            Binding on text { value: root.name }
            onTextEdited: root.name = field.text
        }
        // The form's one field: its refusal, and that of its "Ajouter", stands right under it.
        MessageSlot {
            name: "form_message"
            refuses: field
            width: parent.width
            pixel_size: 12
            text: root.message
        }
    }
    Rectangle {
        objectName: "divider"
        x: 16
        y: root.height - 16 - 34 - 10 - 1
        width: root.inner_width
        height: 1
        color: Theme.border_subtle
    }
    Button {
        objectName: "cancel_button"
        way_out: WaysOut.cancelled
        x: 16
        y: root.height - 16 - 34
        width: (root.inner_width - 8) / 2
        text: qsTr("Annuler")
        enabled: !root.busy
        onClicked: root.close()
    }
    Button {
        objectName: "confirm_button"
        way_out: WaysOut.created
        x: 16 + (root.inner_width - 8) / 2 + 8
        y: root.height - 16 - 34
        width: (root.inner_width - 8) / 2
        primary: true
        text: qsTr("Ajouter")
        enabled: !root.busy
        onClicked: root.add(root.name)
    }

    // Escape hides the panel as "Annuler" does; Return in the name adds the user.
    FormKeys {
        id: keys
        modal: false
        enter_enabled: true
        onEscape_pressed: if (!root.busy) root.close()
        onEnter_pressed: if (!root.busy) root.add(root.name)
    }
}
