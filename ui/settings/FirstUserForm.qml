import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The card a household without persons meets first: the first user's name and
// "Ajouter un utilisateur". It validates nothing: the controller does. It stays while the
// name is being added, so the keyboard stays in the name, and a refusal of the name stands
// under it, beside the button, where the card keeps its room: nothing moves when it comes.
Item {
    id: root

    property string name: ""
    // A users operation runs: the button waits for it.
    property bool busy: false
    // The refusal of the name, shown under it.
    property string message: ""

    signal add(string name)

    // The press leaves the keyboard in the name: a refused name is mended by typing at once.
    function press_add() {
        field.forceActiveFocus()
        root.add(root.name)
    }

    implicitHeight: 180

    CardShadow {
        anchors.fill: card
        radius: 12
        blur: Theme.dark ? 18 : 14
        offset_y: 2
        color: Theme.shadow
    }
    Rectangle {
        id: card
        objectName: "card"
        width: root.width
        height: 180
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.separator

        Column {
            x: 20
            y: 20
            width: Math.max(card.width - 40, 0)
            spacing: 10
            SettingsText {
                objectName: "title"
                width: parent.width
                text: qsTr("Premier utilisateur")
                font.pixelSize: 17
                font.weight: 700
                maximumLineCount: 1
                elide: Text.ElideRight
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
            Item {
                objectName: "button_row"
                width: parent.width
                height: add_button.height
                Button {
                    id: add_button
                    objectName: "add_button"
                    primary: true
                    text: qsTr("Ajouter un utilisateur")
                    enabled: !root.busy
                    onClicked: root.press_add()
                }
                MessageSlot {
                    name: "form_message"
                    refuses: field
                    x: add_button.width + 12
                    width: Math.max(parent.width - x, 0)
                    height: parent.height
                    pixel_size: 12
                    vertical_alignment: Text.AlignVCenter
                    text: root.message
                }
            }
        }
    }

    // Part of the page, not a panel opened over it; it is all a new data file shows, so it
    // takes the keyboard in the name as it shows, and Return there adds the user as the
    // button does.
    FormKeys {
        modal: false
        enter_enabled: true
        onEnter_pressed: if (!root.busy) root.press_add()
    }
}
