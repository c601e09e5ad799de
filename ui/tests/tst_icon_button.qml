import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience

Item {
    id: scene
    width: 400
    height: 300

    Component {
        id: button_component
        IconButton {
            x: 40
            y: 40
            icon: "qrc:/qt/qml/Quillmoor/icons/nav_settings.svg"
        }
    }

    Component {
        id: spy_component
        SignalSpy { signalName: "clicked" }
    }

    TestCase {
        name: "IconButton"
        when: windowShown

        function make(properties) {
            const button = createTemporaryObject(button_component, scene, properties || {})
            verify(button)
            const spy = createTemporaryObject(spy_component, scene, { target: button })
            return { button: button, spy: spy }
        }

        function cleanup() {
            Theme.theme_index = 0
            mouseMove(scene, 390, 290)
        }

        function test_geometry_defaults() {
            const button = make({}).button
            compare(button.width, 34)
            compare(button.height, 34)
            compare(button.radius, 6)
        }

        function test_hover_fill_follows_the_theme() {
            const button = make({}).button
            verify(Qt.colorEqual(button.color, "transparent"))
            mouseMove(button, 17, 17)
            tryVerify(() => button.hovered)
            verify(Qt.colorEqual(button.color, Theme.hover))
            Theme.theme_index = 4
            verify(Qt.colorEqual(button.color, Theme.hover))
        }

        function test_click_focuses_and_keys_activate() {
            const made = make({})
            mouseClick(made.button, 17, 17)
            compare(made.spy.count, 1)
            verify(made.button.focused, "a click gives the icon button the focus")
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Space)
            compare(made.spy.count, 3)
            keyClick(Qt.Key_A)
            compare(made.spy.count, 3)
        }

        // Tab reaches the button and Return presses it: its ring shows where the keyboard is,
        // in the accent colour of the theme shown, and goes when the focus leaves.
        function test_focus_draws_the_ring_data() {
            return [
                { tag: "light", theme: 0 },
                { tag: "dark", theme: 4 },
            ]
        }

        function test_focus_draws_the_ring(data) {
            Theme.theme_index = data.theme
            const button = make({}).button
            const ring = findChild(button, "focus_ring")
            verify(ring, "the button has a focus ring")
            verify(!ring.active, "no ring without the focus")
            findChild(button, "focus_scope").forceActiveFocus(Qt.TabFocusReason)
            verify(button.focused)
            verify(ring.active && ring.item.visible, "the focused button draws its ring")
            verify(Qt.colorEqual(ring.item.border.color, Theme.accent))
            compare(ring.item.border.width, 1)
            compare(ring.width, 32)
            compare(ring.height, 32)
            scene.forceActiveFocus()
            verify(!ring.active, "the ring goes with the focus")
        }

        function test_disabled_does_nothing() {
            const made = make({ enabled: false })
            mouseMove(made.button, 17, 17)
            mouseClick(made.button, 17, 17)
            verify(Qt.colorEqual(made.button.color, "transparent"))
            keyClick(Qt.Key_Space)
            compare(made.spy.count, 0)
        }

        function test_no_tooltip_without_text() {
            const button = make({}).button
            verify(!findChild(button, "tooltip_part").active)
        }

        function test_tooltip_shows_after_rest_and_hides_on_leave() {
            const button = make({ tooltip: "Modifier" }).button
            const part = findChild(button, "tooltip_part")
            verify(part.active)
            const tip = part.item
            mouseMove(button, 10, 10)
            mouseMove(button, 12, 12)
            verify(!tip.shown, "not at once")
            tryVerify(() => tip.shown, Patience.ms)
            compare(tip.pointer_position.x, 12)
            mouseMove(button, 20, 14)
            verify(tip.shown, "moving inside keeps it open")
            mouseMove(scene, 300, 250)
            tryVerify(() => !tip.shown)
        }

        function test_tooltip_bubble_size_and_place_data() {
            return [
                { tag: "a word", text: "Modifier" },
                { tag: "one space", text: " " },
            ]
        }

        function test_tooltip_bubble_size_and_place(data) {
            const button = make({ tooltip: data.text }).button
            const tip = findChild(button, "tooltip_part").item
            mouseMove(button, 9, 11)
            tryVerify(() => tip.shown, Patience.ms)
            const bubble = findChild(tip, "tooltip_bubble")
            const label = findChild(bubble.contentItem, "tooltip_text")
            // The text keeps 8 px clear of the border on either side.
            compare(bubble.width, Math.max(18, label.implicitWidth + 16))
            compare(bubble.height, Math.max(label.implicitHeight + 12, label.implicitHeight))
            verify(bubble.width >= 18)
            compare(bubble.x, 9)
            compare(bubble.y, 11 + 8)
            verify(Qt.colorEqual(bubble.background.color, StylePalette.alternate_background), "light scheme fill")
        }

        function test_tooltip_still_shows_when_disabled() {
            const button = make({ tooltip: "Supprimer", enabled: false }).button
            const tip = findChild(button, "tooltip_part").item
            mouseMove(button, 10, 10)
            tryVerify(() => tip.shown, Patience.ms)
        }
    }
}
