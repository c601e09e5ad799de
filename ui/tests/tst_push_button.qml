import QtQuick
import QtTest
import Quillmoor

Item {
    id: scene
    width: 400
    height: 200

    property int escapes: 0
    Keys.onEscapePressed: scene.escapes += 1

    Component {
        id: button_component
        Button {
            x: 20
            y: 20
            width: 160
            text: "Enregistrer"
        }
    }

    // Every shared button of the program, for what all of them must do alike.
    Component {
        id: plain_text_button_component
        PlainTextButton {
            x: 20
            y: 20
            width: 160
            text: "Supprimer"
        }
    }
    Component {
        id: icon_button_component
        IconButton {
            x: 20
            y: 20
            accessible_label: "Fermer"
        }
    }
    Component {
        id: tab_button_component
        TabButton {
            x: 20
            y: 20
            width: 160
            text: "Vue d'ensemble"
        }
    }
    Component {
        id: edit_button_component
        TableRowEditButton {
            x: 20
            y: 20
        }
    }

    Component {
        id: spy_component
        SignalSpy { signalName: "clicked" }
    }

    TestCase {
        name: "PushButton"
        when: windowShown

        function make(properties) {
            const button = createTemporaryObject(button_component, scene, properties || {})
            verify(button)
            const spy = createTemporaryObject(spy_component, scene, { target: button })
            return { button: button, spy: spy }
        }

        function same_colour(actual, expected, message) {
            verify(Qt.colorEqual(actual, expected), (message || "") + ": " + actual + " is not " + expected)
        }

        function cleanup() {
            Theme.theme_index = 0
            scene.escapes = 0
        }

        function test_fill_by_look_and_state_data() {
            return [
                { tag: "secondary", look: {}, normal: "button_secondary_fill", hovered: "accent_soft", pressed: "accent_soft" },
                { tag: "primary", look: { primary: true }, normal: "button_primary", hovered: "button_primary_hovered", pressed: "button_primary_pressed" },
                { tag: "danger", look: { danger: true }, normal: "button_danger_fill", hovered: "button_danger_fill", pressed: "button_danger_fill" },
                { tag: "subtle", look: { subtle: true }, normal: "surface_muted", hovered: "accent_soft", pressed: "accent_soft" },
                { tag: "primary wins over danger", look: { primary: true, danger: true },
                  normal: "button_primary", hovered: "button_primary_hovered", pressed: "button_primary_pressed" },
            ]
        }

        function test_fill_by_look_and_state(data) {
            const made = make(data.look)
            const button = made.button
            same_colour(button.color, Theme[data.normal], "normal")
            mouseMove(button, 10, 10)
            tryVerify(() => button.hovered)
            same_colour(button.color, Theme[data.hovered], "hovered")
            mousePress(button, 10, 10)
            same_colour(button.color, Theme[data.pressed], "pressed")
            mouseRelease(button, 10, 10)
            compare(made.spy.count, 1)
        }

        function test_border_and_label_colours() {
            const secondary = make({}).button
            compare(secondary.border.width, 1)
            same_colour(secondary.border.color, Theme.border)
            same_colour(findChild(secondary, "label").color, Theme.button_label)
            const primary = make({ primary: true }).button
            compare(primary.border.width, 0)
            same_colour(primary.label_color, Theme.button_primary_label)
            const danger = make({ danger: true }).button
            same_colour(danger.border.color, Theme.error)
            same_colour(findChild(danger, "label").color, Theme.error)
            const disabled = make({ enabled: false }).button
            same_colour(findChild(disabled, "label").color, Theme.button_disabled)
        }

        function test_disabled_button_ignores_pointer_and_keys() {
            const made = make({ primary: true, enabled: false })
            const button = made.button
            same_colour(button.color, Theme.surface_muted, "muted surface")
            compare(button.border.width, 0)
            mouseMove(button, 10, 10)
            mouseClick(button, 10, 10)
            same_colour(button.color, Theme.surface_muted, "no hover look")
            const scope = findChild(button, "focus_scope")
            scope.forceActiveFocus()
            verify(!scope.activeFocus)
            keyClick(Qt.Key_Space)
            compare(made.spy.count, 0)
        }

        function test_a_click_focuses_unringed_and_tab_shows_the_ring() {
            const made = make({})
            const button = made.button
            const ring = findChild(button, "focus_ring")
            mouseClick(button, 10, 10)
            compare(made.spy.count, 1)
            verify(button.focused, "a click gives the button the keyboard")
            verify(!ring.active, "its ring waits for a key")
            scene.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(button.focused)
            verify(ring.active)
            same_colour(ring.item.border.color, Theme.accent)
            Theme.theme_index = 4
            same_colour(ring.item.border.color, Theme.accent, "ring follows the theme")
        }

        function test_primary_focus_ring_is_white() {
            const button = make({ primary: true }).button
            findChild(button, "focus_scope").forceActiveFocus(Qt.TabFocusReason)
            same_colour(findChild(button, "focus_ring").item.border.color, Theme.button_primary_label)
        }

        function test_return_and_space_activate_other_keys_pass_on() {
            const made = make({})
            findChild(made.button, "focus_scope").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            compare(made.spy.count, 2)
            keyClick(Qt.Key_Escape)
            compare(made.spy.count, 2)
            compare(scene.escapes, 1, "Escape reaches the enclosing item")
        }

        function test_every_shared_button_answers_return_and_enter_as_space_data() {
            return [
                { tag: "Button", component: button_component },
                { tag: "PlainTextButton", component: plain_text_button_component },
                { tag: "IconButton", component: icon_button_component },
                { tag: "TabButton", component: tab_button_component },
                { tag: "TableRowEditButton", component: edit_button_component },
            ]
        }

        function test_every_shared_button_answers_return_and_enter_as_space(data) {
            const button = createTemporaryObject(data.component, scene)
            verify(button)
            const spy = createTemporaryObject(spy_component, scene, { target: button })
            scene.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            const focused = button.focused !== undefined ? button.focused : button.activeFocus
            verify(focused, "Tab reaches the button")
            keyClick(Qt.Key_Return)
            compare(spy.count, 1, "Return presses it")
            keyClick(Qt.Key_Enter, Qt.KeypadModifier)
            compare(spy.count, 2, "Enter presses it")
            keyClick(Qt.Key_Space)
            compare(spy.count, 3, "Space presses it")
            keyClick(Qt.Key_Escape)
            compare(spy.count, 3)
            compare(scene.escapes, 1, "Escape reaches the enclosing item")
        }

        // Every button of the program takes the keyboard as a click's release reaches it (the
        // window's click watcher), never on the press: a press dragged off the button gives it
        // nothing, and until the release the keyboard stays where it was (a field being typed
        // in keeps its caret). Its ring then waits for the next key.
        function test_every_shared_button_takes_the_keyboard_on_the_release_data() {
            return [
                { tag: "Button", component: button_component },
                { tag: "IconButton", component: icon_button_component },
                { tag: "TabButton", component: tab_button_component },
                { tag: "TableRowEditButton", component: edit_button_component },
            ]
        }

        function test_every_shared_button_takes_the_keyboard_on_the_release(data) {
            const button = createTemporaryObject(data.component, scene)
            verify(button)
            const keys = findChild(button, "focus_scope")
            verify(keys)
            scene.forceActiveFocus()
            mousePress(button, 10, 10)
            verify(!keys.activeFocus, "the press leaves the keyboard where it was")
            mouseRelease(button, 10, 10)
            verify(keys.activeFocus, "the release gives the button the keyboard")
            verify(!keys.ringed, "its ring waits for a key")
            keyClick(Qt.Key_Shift)
            verify(keys.ringed, "the next key draws its ring")
        }

        function test_dark_theme_recolours() {
            const button = make({}).button
            Theme.theme_index = 4
            same_colour(button.color, Theme.button_secondary_fill)
            same_colour(button.label_color, Theme.button_label)
            Theme.theme_index = 7
            same_colour(button.color, Theme.button_secondary_fill, "an unknown theme is light")
        }

        function test_accessible_label_follows_the_text_until_a_host_names_it() {
            const made = make({})
            const button = made.button
            compare(button.Accessible.role, Accessible.Button)
            compare(button.Accessible.name, "Enregistrer")
            button.text = "Valider"
            compare(button.Accessible.name, "Valider")
            button.accessible_label = "Mois suivant"
            compare(button.Accessible.name, "Mois suivant")
            compare(findChild(button, "label").Accessible.name, "Valider", "the text item keeps its text")
            compare(findChild(button, "label").textFormat, Text.PlainText)
            button.Accessible.pressAction()
            compare(made.spy.count, 1)
        }

        function test_icon_cell_and_ellipsis() {
            const plain = make({ width: 300 }).button
            const with_icon = make({ width: 300, show_icon: true }).button
            compare(with_icon.implicitWidth, plain.implicitWidth + 23)
            const narrow = make({ width: 60, text: "Supprimer le mot de passe" }).button
            verify(narrow.implicitWidth > 60)
        }
    }
}
