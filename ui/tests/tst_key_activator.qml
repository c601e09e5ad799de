import QtQuick
import QtTest
import Quillmoor

// A screen reader follows the item that holds the keyboard: for each of the program's own
// controls that item is the control's one accessible element, lying over it, and each field
// of a labelled row is named by the row's caption.
Item {
    id: scene
    width: 600
    height: 300

    Component {
        id: button_component
        Button { x: 20; y: 20; width: 160; text: "Enregistrer" }
    }
    Component {
        id: named_button_component
        Button { x: 20; y: 20; text: "›"; Accessible.name: "Mois suivant" }
    }
    Component {
        id: icon_button_component
        IconButton { x: 20; y: 20; width: 34; height: 34; accessible_label: "Fermer" }
    }
    Component {
        id: tab_component
        TabButton { x: 20; y: 20; width: 120; height: 34; text: "Calendrier" }
    }
    Component {
        id: edit_component
        TableRowEditButton { x: 20; y: 20; text: "Modifier"; accessible_label: "Modifier Loyer" }
    }
    Component {
        id: side_bar_component
        SidebarNavItem { x: 20; y: 20; width: 200; text: "Comptes"; locked: true }
    }

    Component {
        id: search_component
        FormTextField { placeholderText: "Rechercher" }
    }

    Component {
        id: spy_component
        SignalSpy { signalName: "clicked" }
    }

    Component {
        id: rows_component
        Column {
            property alias line: line
            property alias choice: choice
            property alias category: category
            EditorField {
                label: "Libellé"
                EditorLineEdit { id: line; placeholderText: "Libellé de l’opération" }
            }
            EditorField {
                label: "Type"
                EditorChoice { id: choice; model: ["Dépense", "Revenu"] }
            }
            EditorField {
                label: "Date"
                DateField { objectName: "date"; width: 340; height: 38 }
            }
            EditorField {
                label: "Catégorie"
                CategoryChoiceField { id: category; width: 340; labels: ["Aucune catégorie", "Maison › Loyer"]; current_index: 1 }
            }
        }
    }

    TestCase {
        name: "KeyActivator"
        when: windowShown

        function test_the_key_target_is_the_control_as_assistive_technology_sees_it_data() {
            return [
                { tag: "button", component: button_component, name: "Enregistrer" },
                { tag: "button a host names", component: named_button_component, name: "Mois suivant" },
                { tag: "icon button", component: icon_button_component, name: "Fermer" },
                { tag: "tab button", component: tab_component, name: "Calendrier", role: Accessible.PageTab },
                { tag: "row edit button", component: edit_component, name: "Modifier Loyer" },
                { tag: "side bar entry", component: side_bar_component, name: "Comptes",
                  description: "Ajoutez d’abord un utilisateur." },
            ]
        }

        function test_the_key_target_is_the_control_as_assistive_technology_sees_it(data) {
            const control = createTemporaryObject(data.component, scene)
            verify(control)
            const spy = createTemporaryObject(spy_component, scene, { target: control })
            const keys = findChild(control, "focus_scope")
            verify(keys.key_activator)
            // One element, not two: the control's root stays out of the tree.
            verify(control.Accessible.ignored)
            verify(!keys.Accessible.ignored)
            compare(keys.Accessible.role, data.role !== undefined ? data.role : Accessible.Button)
            compare(keys.Accessible.name, data.name)
            compare(keys.Accessible.description, data.description || "")
            // Its extents are the control's.
            compare(keys.x, 0)
            compare(keys.y, 0)
            compare(keys.width, control.width)
            compare(keys.height, control.height)
            verify(keys.width > 0)
            // A click lands on the control through the cover and gives it the keyboard, its ring
            // drawn from the next key on.
            mouseClick(control)
            compare(spy.count, 1)
            verify(keys.activeFocus, "a click gives the control the keyboard")
            verify(!keys.ringed, "the ring waits for a key")
            keys.Accessible.pressAction()
            compare(spy.count, 2)
            // Reached by Tab from elsewhere, it draws its ring.
            scene.forceActiveFocus()
            keys.forceActiveFocus(Qt.TabFocusReason)
            verify(findChild(control, "focus_ring").item)
        }

        function test_a_disabled_control_is_not_pressed_by_its_action() {
            const control = createTemporaryObject(button_component, scene, { enabled: false })
            const spy = createTemporaryObject(spy_component, scene, { target: control })
            findChild(control, "focus_scope").Accessible.pressAction()
            compare(spy.count, 0)
        }

        function test_a_field_is_named_by_the_caption_of_its_row() {
            const rows = createTemporaryObject(rows_component, scene)
            verify(rows)
            compare(rows.line.Accessible.name, "Libellé", "not its placeholder")
            compare(rows.choice.Accessible.name, "Type", "not its value")
            compare(findChild(findChild(rows, "date"), "line_edit").Accessible.name, "Date", "not its hint")
            // A choice's value is heard after its name: the toolkit's box offers none of its own.
            compare(rows.choice.Accessible.description, "Dépense")
            rows.choice.currentIndex = 1
            compare(rows.choice.Accessible.description, "Revenu")
            // The category field is a choice too, not a button named by what it holds.
            const category = findChild(rows.category, "field_button")
            compare(category.Accessible.role, Accessible.ComboBox)
            compare(category.Accessible.name, "Catégorie", "not its value")
            compare(category.Accessible.description, "Maison › Loyer")
            rows.category.current_index = 0
            compare(category.Accessible.description, "Aucune catégorie")
        }

        function test_a_field_outside_a_labelled_row_keeps_its_own_name() {
            const field = createTemporaryObject(search_component, scene)
            verify(field)
            compare(field.Accessible.name, "Rechercher")
        }
    }
}
