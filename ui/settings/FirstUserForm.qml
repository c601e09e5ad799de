import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The card a household without persons meets first: the first user's name and
// "Ajouter un utilisateur". It validates nothing: the controller does.
Item {
    id: root

    property string name: ""

    signal add(string name)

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
            Button {
                objectName: "add_button"
                primary: true
                text: qsTr("Ajouter un utilisateur")
                onClicked: root.add(root.name)
            }
        }
    }

    // Part of the page, not a panel opened over it: it leaves the focus where it is, and
    // Return in the name adds the user as the button does.
    FormKeys {
        modal: false
        take_focus: false
        enter_enabled: true
        onEnter_pressed: root.add(root.name)
    }
}
