import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor

// The category editor beside the list: a new main category, a new subcategory of a
// chosen main category, or an existing one. A category already used keeps its kind.
CategoryPanelFrame {
    id: root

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
    property bool categories_busy: false

    signal save_category(string name, int kind_index)
    // A new main category is added; every other Save saves the editor's category.
    signal add_category(string name, int kind_index)
    signal cancelled()

    readonly property bool is_new: root.category_editor_id === ""
    // A subcategory: a new one, or an existing one that does not head its group.
    readonly property bool is_subcategory: root.is_new ? root.category_editor_new_subcategory
                                                       : !root.category_editor_is_group_head && root.category_editor_group_label !== ""

    Text {
        objectName: "title"
        width: root.inner_width
        text: root.is_new ? (root.is_subcategory ? qsTr("Ajouter une sous-catégorie") : qsTr("Ajouter une catégorie"))
                          : (root.is_subcategory ? qsTr("Modifier la sous-catégorie") : qsTr("Modifier la catégorie"))
        textFormat: Text.PlainText
        font.pixelSize: 17
        font.weight: 600
        elide: Text.ElideRight
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Text {
        id: name_label
        objectName: "name_label"
        width: root.inner_width
        text: root.is_subcategory ? qsTr("Nom de la sous-catégorie") : qsTr("Nom de la catégorie")
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.weight: 600
        color: Theme.text_muted
    }

    QQC.TextField {
        id: name_field
        objectName: "name_field"
        width: root.inner_width
        text: root.category_editor_name
        onTextEdited: root.category_editor_name = name_field.text
        Accessible.name: name_label.text
    }

    ImportChoice {
        objectName: "parent_choice"
        visible: root.is_new && root.is_subcategory
        width: root.inner_width
        caption: qsTr("Catégorie")
        choices: root.category_group_choices
        chosen: root.category_editor_parent_index
        onPicked: (index) => root.category_editor_parent_index = index
    }

    Text {
        objectName: "parent_label"
        visible: !root.is_new && root.is_subcategory
        width: root.inner_width
        text: qsTr("Catégorie") + " : " + root.category_editor_group_label
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.text_muted
    }

    ImportChoice {
        objectName: "kind_choice"
        width: root.inner_width
        caption: qsTr("Type")
        choices: [qsTr("Dépense"), qsTr("Revenu")]
        chosen: root.category_editor_kind_index
        // A subcategory takes its main category's kind; a used category keeps its own.
        enabled: !root.category_editor_in_use && !(root.is_subcategory)
        onPicked: (index) => root.category_editor_kind_index = index
    }

    Text {
        objectName: "kind_note"
        visible: root.category_editor_in_use
        width: root.inner_width
        text: qsTr("Le type ne peut plus être modifié après utilisation.")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 12
        color: Theme.text_muted
    }

    Text {
        objectName: "status_line"
        visible: root.categories_status_text !== ""
        width: root.inner_width
        text: root.categories_status_text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.error
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Item {
        width: root.inner_width
        height: 34

        Button {
            objectName: "cancel_button"
            width: (root.inner_width - 8) / 2
            height: 34
            text: qsTr("Annuler")
            onClicked: root.cancelled()
        }
        Button {
            objectName: "save_button"
            x: (root.inner_width + 8) / 2
            width: (root.inner_width - 8) / 2
            height: 34
            primary: true
            text: qsTr("Enregistrer")
            // One save at a time: a second press cannot store the category twice.
            enabled: !root.categories_busy
            onClicked: {
                if (root.is_new && !root.is_subcategory) {
                    root.add_category(root.category_editor_name, root.category_editor_kind_index)
                } else {
                    root.save_category(root.category_editor_name, root.category_editor_kind_index)
                }
            }
        }
    }
}
