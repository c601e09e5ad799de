import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor

// The category editor beside the list: a new main category, a new subcategory of a
// chosen main category, or an existing one. A category already used keeps its kind.
CategoryPanelFrame {
    id: root

    first_focus: name_field
    shows_stored: !root.is_new
    property string category_editor_id: ""
    property bool category_editor_new_subcategory: false
    property bool category_editor_is_group_head: false
    property bool category_editor_in_use: false
    property string category_editor_name: ""
    property int category_editor_kind_index: 0
    property int category_editor_parent_index: -1
    property string category_editor_group_label: ""
    property var category_group_choices: null
    property string categories_status_text: ""
    // A value of CategoryRefusedFields: the field the status refuses, under which it then
    // stands.
    property int refused_field: 0
    property bool categories_busy: false

    signal save_category(string name, int kind_index)
    // A new main category is added; every other Save saves the editor's category.
    signal add_category(string name, int kind_index)
    signal cancelled()

    enter_enabled: true
    onEscape_pressed: root.cancelled()
    onEnter_pressed: if (save_button.enabled) save_button.clicked()

    // The stored group name of a category outside every group.
    property string category_editor_group_key: ""

    readonly property bool is_new: root.category_editor_id === ""
    // The four modes: a new main category, an existing main category, an existing
    // subcategory (any category that does not head a group), a new subcategory.
    readonly property bool new_main: root.is_new && !root.category_editor_new_subcategory
    readonly property bool edit_main: !root.is_new && root.category_editor_is_group_head
    readonly property bool edit_subcategory: !root.is_new && !root.category_editor_is_group_head
    readonly property bool new_subcategory: root.is_new && root.category_editor_new_subcategory
    readonly property bool is_subcategory: root.edit_subcategory || root.new_subcategory
    // A group holds one kind: only a category outside every group, not used yet, changes it.
    readonly property bool kind_editable: !root.category_editor_in_use
                                          && root.category_editor_group_key === "Personnalisées"

    Text {
        objectName: "title"
        width: root.inner_width
        text: root.new_main ? qsTr("Ajouter une catégorie")
              : root.edit_main ? qsTr("Modifier la catégorie")
              : root.edit_subcategory ? qsTr("Modifier la sous-catégorie") : qsTr("Ajouter une sous-catégorie")
        textFormat: Text.PlainText
        font.pixelSize: 17
        font.weight: 600
        elide: Text.ElideRight
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    ImportChoice {
        id: parent_choice
        objectName: "parent_choice"
        visible: root.new_subcategory
        width: root.inner_width
        caption: qsTr("Catégorie")
        choices: root.category_group_choices
        chosen: root.category_editor_parent_index
        onPicked: (index) => root.category_editor_parent_index = index
    }
    // Refused only at the press of "Enregistrer": no room until then.
    MessageSlot {
        name: "parent_refusal"
        refuses: parent_choice.box
        room_from_first_message: true
        width: root.inner_width
        pixel_size: 12
        text: root.refused_field === CategoryRefusedFields.parent ? root.categories_status_text : ""
    }

    Column {
        objectName: "parent_row"
        readonly property bool form_section: true
        visible: root.edit_subcategory
        width: root.inner_width
        spacing: 4

        Text {
            objectName: "parent_caption"
            width: root.inner_width
            text: qsTr("Catégorie")
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: 600
            color: Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "parent_label"
            width: root.inner_width
            text: root.category_editor_group_label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Column {
        objectName: "name_row"
        width: root.inner_width
        spacing: 4

        Text {
            id: name_label
            objectName: "name_label"
            width: root.inner_width
            text: root.is_subcategory ? qsTr("Nom de la sous-catégorie") : qsTr("Nom de la catégorie")
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: 600
            color: Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        FormTextField {
            id: name_field
            objectName: "name_field"
            width: root.inner_width
            height: 38
            text: root.category_editor_name
            onTextEdited: root.category_editor_name = name_field.text
            Accessible.name: name_label.text
        }
        // Refused only at the press of "Enregistrer": no room until then.
        MessageSlot {
            name: "name_refusal"
            refuses: name_field
            room_from_first_message: true
            width: root.inner_width
            pixel_size: 12
            text: root.refused_field === CategoryRefusedFields.name ? root.categories_status_text : ""
        }
    }

    // A new main category chooses its kind; an existing subcategory shows its own, which
    // only a category outside every group and not used yet may change. A main category's
    // kind is never changed here.
    ImportChoice {
        objectName: "kind_choice"
        visible: root.new_main || root.edit_subcategory
        width: root.inner_width
        caption: qsTr("Type")
        choices: [qsTr("Dépense"), qsTr("Revenu")]
        chosen: root.category_editor_kind_index
        enabled: root.new_main || root.kind_editable
        onPicked: (index) => root.category_editor_kind_index = index
    }

    Text {
        objectName: "kind_note"
        visible: root.category_editor_in_use && !root.category_editor_is_group_head
        width: root.inner_width
        text: qsTr("Le type ne peut plus être modifié après utilisation.")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Text {
        objectName: "status_line"
        visible: root.categories_status_text !== "" && root.refused_field === CategoryRefusedFields.none
        width: root.inner_width
        text: root.categories_status_text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.error
        Accessible.role: Accessible.StaticText
        Accessible.name: text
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
            id: save_button
            objectName: "save_button"
            way_out: root.is_new ? WaysOut.created : WaysOut.saved
            x: cancel_button.width + 8
            width: implicitWidth + root.button_share
            height: 34
            primary: true
            text: qsTr("Enregistrer")
            // One save at a time: a second press cannot store the category twice.
            enabled: !root.categories_busy
            onClicked: {
                if (root.new_main) {
                    root.add_category(root.category_editor_name, root.category_editor_kind_index)
                } else {
                    root.save_category(root.category_editor_name, root.category_editor_kind_index)
                }
            }
        }
    ]
}
