import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The card that stands for the legend and the table while the month has no line.
Item {
    id: root

    signal action_clicked()
    // Hidden while its button holds the keyboard (the month's first line came): whoever stands
    // for the button from then on takes the keyboard.
    signal hidden_with_keyboard()
    // The button, which takes the keyboard where the month's last line went.
    readonly property Item action_button: action_button
    // Whether the button held the keyboard when the card was last shown.
    property bool held_keyboard: false
    onVisibleChanged: {
        if (!root.visible && root.held_keyboard) {
            root.held_keyboard = false
            root.hidden_with_keyboard()
        }
    }

    height: 150

    CardShadow {
        anchors.fill: parent
        radius: 12
        blur: Theme.dark ? 18 : 14
        offset_y: 2
        color: Theme.shadow
    }
    Rectangle {
        objectName: "card"
        anchors.fill: parent
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.separator
    }

    Column {
        x: 20
        y: 20
        width: Math.max(0, root.width - 40)
        spacing: 8

        Text {
            objectName: "title"
            text: qsTr("Aucun budget défini pour ce mois.")
            font.pixelSize: 17
            font.weight: 700
            color: Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "message"
            text: qsTr("Ajoutez une catégorie pour commencer à suivre vos dépenses.")
            font.pixelSize: 14
            color: Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item {
            width: 1
            height: 6
        }
        Button {
            id: action_button
            objectName: "action"
            width: Math.max(210, implicitWidth)
            height: 34
            primary: true
            text: qsTr("Ajouter une catégorie")
            onClicked: root.action_clicked()
            onFocusedChanged: if (root.visible) root.held_keyboard = focused
        }
    }
}
