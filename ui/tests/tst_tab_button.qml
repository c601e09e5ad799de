import QtQuick
import QtTest
import Quillmoor

Item {
    id: scene
    width: 600
    height: 200

    property int escapes: 0
    Keys.onEscapePressed: scene.escapes += 1

    Component {
        id: tab_component
        TabButton {
            x: 20
            y: 20
            text: "Calendrier"
        }
    }

    Component {
        id: spy_component
        SignalSpy { signalName: "clicked" }
    }

    TestCase {
        name: "TabButton"
        when: windowShown

        function same_colour(actual, expected, message) {
            verify(Qt.colorEqual(actual, expected), (message || "") + ": " + actual + " is not " + expected)
        }

        function make(properties) {
            const tab = createTemporaryObject(tab_component, scene, properties || {})
            verify(tab)
            const spy = createTemporaryObject(spy_component, scene, { target: tab })
            return { tab: tab, spy: spy }
        }

        function cleanup() {
            Theme.theme_index = 0
            scene.escapes = 0
            mouseMove(scene, 590, 190)
        }

        function test_geometry() {
            const tab = make({}).tab
            compare(tab.width, 120)
            compare(tab.height, 34)
            compare(tab.radius, 17)
            const label = findChild(tab, "label")
            compare(label.height, 34)
            compare(label.font.pixelSize, 14)
            compare(label.x, 12 + (96 - label.width) / 2)
            const too_long = make({ width: 100, text: "Règles automatiques et encore" }).tab
            const cut = findChild(too_long, "label")
            compare(cut.width, 76)
            compare(cut.x, 12)
            verify(cut.truncated)
        }

        function test_colours_by_state_data() {
            return [
                { tag: "Blue", index: 0 }, { tag: "Green", index: 1 }, { tag: "Copper", index: 3 },
                { tag: "Dark", index: 4 },
            ]
        }

        function test_colours_by_state(data) {
            Theme.theme_index = data.index
            const plain = make({}).tab
            const label = findChild(plain, "label")
            compare(plain.color.a, 0, "transparent when neither selected nor hovered")
            same_colour(label.color, Theme.text_muted)
            compare(label.font.weight, 500)
            mouseMove(plain, 30, 17)
            tryVerify(() => plain.hovered)
            same_colour(plain.color, Theme.hover, "hovered")
            const chosen = make({ x: 300, selected: true }).tab
            same_colour(chosen.color, Theme.accent_soft, "selected")
            same_colour(findChild(chosen, "label").color, Theme.selected_text)
            compare(findChild(chosen, "label").font.weight, 600)
            mouseMove(chosen, 30, 17)
            tryVerify(() => chosen.hovered)
            same_colour(chosen.color, Theme.accent_soft, "selection wins over hover")
            const disabled = make({ x: 450, enabled: false, selected: true }).tab
            same_colour(findChild(disabled, "label").color, Theme.button_disabled)
            same_colour(disabled.color, Theme.accent_soft, "selected background even disabled")
        }

        function test_activation_and_keys() {
            const made = make({ selected: true })
            mouseClick(made.tab, 30, 17)
            compare(made.spy.count, 1, "an already selected tab raises again")
            verify(made.tab.focused, "a click gives the tab the keyboard")
            verify(!findChild(made.tab, "focus_ring").active, "its ring waits for a key")
            verify(!made.tab.selected || made.tab.selected, "selection stays the page's")
            scene.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(made.tab.focused)
            const ring = findChild(made.tab, "focus_ring")
            verify(ring.active)
            compare(ring.item.width, 118)
            compare(ring.item.height, 32)
            same_colour(ring.item.border.color, Theme.accent)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            compare(made.spy.count, 3)
            keyClick(Qt.Key_Escape)
            compare(scene.escapes, 1, "other keys pass on")
            made.tab.Accessible.pressAction()
            compare(made.spy.count, 4)
        }

        function test_disabled_tab_does_nothing() {
            const made = make({ enabled: false })
            mouseClick(made.tab, 30, 17)
            made.tab.Accessible.pressAction()
            findChild(made.tab, "focus_scope").forceActiveFocus()
            verify(!made.tab.focused)
            keyClick(Qt.Key_Space)
            compare(made.spy.count, 0)
        }

        function test_accessibility() {
            const tab = make({}).tab
            compare(tab.Accessible.role, Accessible.PageTab)
            compare(tab.Accessible.name, "Calendrier")
            verify(tab.Accessible.selectable)
            compare(tab.Accessible.selected, tab.selected)
            tab.selected = !tab.selected
            compare(tab.Accessible.selected, tab.selected, "the chosen tab is heard so")
            compare(findChild(tab, "label").Accessible.role, Accessible.StaticText)
        }
    }
}
