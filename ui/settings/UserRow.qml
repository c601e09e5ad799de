import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// One user of the list: the name, shortened at its end when too long, and "Supprimer",
// which only asks for the confirmation.
Rectangle {
    id: root

    property string person_name: ""
    // The person the row shows, by which the keyboard finds its place again once the list is
    // made anew.
    property string row_key: ""

    signal delete_requested()

    height: 42
    radius: 6
    color: Theme.surface
    border.width: 1
    border.color: Theme.border_subtle

    SettingsText {
        objectName: "name"
        x: 12
        width: Math.max(root.width - 12 - 8 - delete_button.width - 8, 0)
        height: 42
        verticalAlignment: Text.AlignVCenter
        text: root.person_name
        font.pixelSize: 14
        maximumLineCount: 1
        elide: Text.ElideRight
    }
    Button {
        id: delete_button
        objectName: "delete_button"
        x: root.width - 8 - width
        danger: true
        text: qsTr("Supprimer")
        onClicked: root.delete_requested()
    }
}
