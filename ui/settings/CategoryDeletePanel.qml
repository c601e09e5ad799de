import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// Asks before a category is deleted. It shows only what concerns this deletion: a message
// left by an earlier operation is not shown, only the answer to its own Delete.
CategoryPanelFrame {
    id: root

    property string category_delete_id: ""
    property string category_delete_name: ""
    property bool category_delete_is_subcategory: false
    property string categories_status_text: ""
    property bool categories_busy: false

    signal delete_category(string category_id)
    signal cancelled()

    onEscape_pressed: root.cancelled()

    // The panel is built anew at each opening, so this starts false every time; asked for
    // another category while it is open, it starts again too.
    property bool asked: false
    onCategory_delete_idChanged: root.asked = false

    Text {
        objectName: "title"
        width: root.inner_width
        text: root.category_delete_is_subcategory ? qsTr("Supprimer la sous-catégorie") : qsTr("Supprimer la catégorie")
        textFormat: Text.PlainText
        font.pixelSize: 17
        font.weight: 600
        elide: Text.ElideRight
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "name_text"
        width: root.inner_width
        text: root.category_delete_name
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "question"
        width: root.inner_width
        text: qsTr("Confirmer la suppression ?")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    // Why the deletion was refused (the category still in use) is no field's: it stands just
    // above the buttons, is read out as it comes, and the delete button, where the keyboard
    // stays, tells it while it stands.
    above_buttons: MessageSlot {
        id: status_note
        name: "status_note"
        shown: root.asked
        room_from_first_message: true
        lines: 4
        // Its last line right over the buttons, whatever room its words leave above.
        vertical_alignment: Text.AlignBottom
        width: root.inner_width
        pixel_size: 12
        text: root.categories_status_text
        alert: true
        refuses: delete_button
    }
    buttons: [
        Button {
            id: cancel_button
            objectName: "cancel_button"
            way_out: WaysOut.cancelled
            width: implicitWidth + root.button_share
            height: 34
            text: qsTr("Annuler")
            onClicked: root.cancelled()
        },
        Button {
            id: delete_button
            objectName: "delete_button"
            way_out: WaysOut.deleted
            x: cancel_button.width + 8
            width: implicitWidth + root.button_share
            height: 34
            // A deletion: the danger style, as every card that deletes.
            danger: true
            text: qsTr("Supprimer")
            enabled: !root.categories_busy
            onClicked: {
                root.asked = true
                root.delete_category(root.category_delete_id)
            }
        }
    ]
}
