import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/row_names.js" as RowNames

// One user of the list: the name, shortened at its end when too long, and "Supprimer",
// which only asks for the confirmation.
Rectangle {
    id: root

    property string person_name: ""
    // The person the row shows, by which the keyboard finds its place again once the list is
    // made anew.
    property string row_key: ""
    // Why this user's deletion was refused, under the name and the button; empty otherwise.
    property string refusal: ""

    signal delete_requested()

    // A row of the list, heard by its person, and so is its button after its action.
    Accessible.role: Accessible.Row
    Accessible.name: root.person_name

    // The row grows by the refusal's room only once one is said of it.
    height: 42 + (refusal_slot.implicitHeight > 0 ? refusal_slot.implicitHeight + 6 : 0)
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
        accessible_label: RowNames.named(delete_button.text, root.person_name)
        onClicked: root.delete_requested()
    }
    MessageSlot {
        id: refusal_slot
        name: "delete_refusal"
        room_from_first_message: true
        x: 12
        y: 42
        width: Math.max(root.width - 24, 0)
        // Under the button that asked, where the eye is.
        horizontal_alignment: Text.AlignRight
        text: root.refusal
        alert: true
        refuses: delete_button
    }
}
