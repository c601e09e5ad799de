import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience

// A refusal is heard at its field: a form of the shared parts (a name, a choice and an amount,
// each with its refusal's slot under it, and a save button) whose check refuses what the case
// says. A field its slot refuses tells the refusal as its accessible description while it
// stands; a refusal that answers a press (Return in a field or a closed choice, a click on the
// save) takes the keyboard to the first refused field, and one raised at an edit leaves it where
// the user types.
Item {
    id: scene
    width: 600
    height: 400

    Component {
        id: form_component
        Rectangle {
            id: form
            width: 400
            height: 400

            // What the form's check refuses at a press, by field: "name", "choice", "amount".
            property var refused_at_press: []
            // What the form refuses as soon as the name is typed in, before any press.
            property string refused_at_edit: ""
            property var refusals: ({})
            property int saves: 0

            function refuse(fields) {
                const shown = {}
                for (const field of fields) shown[field] = "Refus de " + field + "."
                form.refusals = shown
            }
            function save() {
                form.saves++
                form.refuse(form.refused_at_press)
            }

            Column {
                width: parent.width
                spacing: 4
                FormTextField {
                    id: name_field
                    objectName: "name_field"
                    width: 200
                    placeholderText: "Ex. Orrin"
                    onTextEdited: if (form.refused_at_edit !== "") form.refuse([form.refused_at_edit])
                }
                MessageSlot {
                    name: "name_refusal"
                    refuses: name_field
                    width: 200
                    text: form.refusals["name"] ?? ""
                }
                ChoiceBox {
                    id: choice
                    objectName: "choice"
                    width: 200
                    model: ["Courant", "Épargne"]
                }
                MessageSlot {
                    name: "choice_refusal"
                    refuses: choice
                    width: 200
                    text: form.refusals["choice"] ?? ""
                }
                FormTextField {
                    id: amount_field
                    objectName: "amount_field"
                    width: 200
                }
                MessageSlot {
                    name: "amount_refusal"
                    refuses: amount_field
                    width: 200
                    text: form.refusals["amount"] ?? ""
                }
                Button {
                    objectName: "save_button"
                    way_out: WaysOut.saved
                    text: "Enregistrer"
                    onClicked: form.save()
                }
            }
            FormKeys {
                enter_enabled: true
                first_focus: name_field
                onEnter_pressed: form.save()
            }
        }
    }

    TestCase {
        name: "RefusalsHeard"
        when: windowShown

        function make(properties) {
            const form = createTemporaryObject(form_component, scene, properties)
            tryVerify(() => find(form, "name_field").activeFocus, Patience.ms)
            return form
        }
        function find(form, name) {
            return findChild(form, name)
        }
        function key_into(form, name) {
            const item = find(form, name)
            item.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => item.activeFocus, Patience.ms)
        }

        // A press from one field refused for others: the keyboard goes to the first refused field,
        // which is heard with its refusal.
        function test_a_press_takes_the_keyboard_to_the_first_refused_field_data() {
            return [
                { tag: "Return in the amount, the choice refused", from: "amount_field", press: "return",
                  refused: ["choice"], lands: "choice" },
                { tag: "Return in the closed choice, the amount refused", from: "choice", press: "return",
                  refused: ["amount"], lands: "amount_field" },
                { tag: "Return in the name, the choice and the amount refused", from: "name_field", press: "return",
                  refused: ["amount", "choice"], lands: "choice" },
                { tag: "the save clicked from the name, the amount refused", from: "name_field", press: "click",
                  refused: ["amount"], lands: "amount_field" },
            ]
        }
        function test_a_press_takes_the_keyboard_to_the_first_refused_field(data) {
            const form = make({ refused_at_press: data.refused })
            key_into(form, data.from)
            if (data.press === "return") keyClick(Qt.Key_Return)
            else mouseClick(find(form, "save_button"))
            compare(form.saves, 1, "the press saves")
            const landed = find(form, data.lands)
            tryVerify(() => landed.activeFocus, Patience.ms, "the keyboard in " + data.lands)
            for (const field of data.refused) {
                const item = find(form, field === "choice" ? "choice" : field + "_field")
                verify(item.Accessible.description.indexOf("Refus de " + field + ".") >= 0,
                       field + " is heard with \"" + item.Accessible.description + "\"")
            }
        }

        // A refusal raised as the user types in another field stands under its field: every key
        // lands where it is typed.
        function test_a_refusal_at_an_edit_leaves_the_keyboard_where_the_user_types() {
            const form = make({ refused_at_edit: "amount" })
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            Patience.settle(this, form)
            const name = find(form, "name_field")
            verify(name.activeFocus, "the keyboard stays in the name")
            compare(name.text, "ab")
            compare(find(form, "amount_field").Accessible.description, "Refus de amount.")
        }

        // The field's hint is its description again once its refusal goes.
        function test_the_hint_comes_back_once_the_refusal_goes() {
            const form = make({ refused_at_press: ["name"] })
            keyClick(Qt.Key_Return)
            const name = find(form, "name_field")
            compare(name.Accessible.description, "Refus de name.")
            form.refusals = ({})
            compare(name.Accessible.description, "Ex. Orrin")
        }

        // Shown again while its refusal stands, the form opens on the field to mend.
        function test_shown_again_the_form_opens_on_its_refused_field() {
            const form = make({ refused_at_press: ["amount"] })
            keyClick(Qt.Key_Return)
            tryVerify(() => find(form, "amount_field").activeFocus, Patience.ms)
            form.visible = false
            form.visible = true
            tryVerify(() => find(form, "amount_field").activeFocus, Patience.ms, "opened on the refused amount")
        }
    }
}
