import QtQuick
import QtTest
import Quillmoor

// The editor's choices and the page's filters show stored names (accounts, assets,
// categories) as they are.
Item {
    id: scene
    width: 400
    height: 300

    Component {
        id: choice_component
        EditorChoice {
            model: ["<b>Courant</b>", "<img src='x.png'>Épargne", "Livret"]
        }
    }

    Component {
        id: filter_component
        FilterChoice {
            model: ["<b>Courant</b>", "<img src='x.png'>Épargne", "Livret"]
        }
    }

    TestCase {
        name: "EditorChoice"
        when: windowShown

        function cleanup() {
            Theme.theme_index = 0
        }

        function texts_of(item, out) {
            if (item.textFormat !== undefined && item.text !== undefined && item.text !== "") {
                out.push({ text: item.text, format: item.textFormat })
            }
            for (let i = 0; i < item.children.length; ++i) {
                texts_of(item.children[i], out)
            }
            return out
        }

        function test_entries_are_plain_text_data() {
            return [{ tag: "editor choice", component: choice_component },
                    { tag: "page filter", component: filter_component }]
        }

        function test_entries_are_plain_text(data) {
            const choice = createTemporaryObject(data.component, scene, { chosen: 1 })
            verify(choice)
            compare(choice.currentIndex, 1)
            compare(choice.displayText, "<img src='x.png'>Épargne")
            choice.popup.open()
            tryCompare(choice.popup, "opened", true)
            const shown = texts_of(choice.popup.contentItem.contentItem, [])
            compare(shown.map((t) => t.text), ["<b>Courant</b>", "<img src='x.png'>Épargne", "Livret"])
            for (const entry of shown) {
                compare(entry.format, Text.PlainText, entry.text)
            }
        }

        // Opened by a click on the field, the list lies below it: no entry is under the
        // pointer, and the entry chosen is the one highlighted.
        function test_the_list_opens_below_the_field_on_the_choice_data() {
            return [{ tag: "page filter", component: filter_component }]
        }

        function test_the_list_opens_below_the_field_on_the_choice(data) {
            const choice = createTemporaryObject(data.component, scene, { chosen: 1 })
            verify(choice)
            mouseClick(choice)
            tryCompare(choice.popup, "opened", true)
            verify(choice.popup.y >= choice.height, "popup at " + choice.popup.y)
            compare(choice.highlightedIndex, 1)
            choice.popup.close()
        }

        // The highlighted entry takes the theme's selection colours (not the toolkit's blue),
        // and a choice that cannot be used draws its text in the disabled colour.
        function test_colours_follow_the_theme_data() {
            return [{ tag: "blue", theme: 0 }, { tag: "copper", theme: 3 }, { tag: "dark", theme: 4 }]
        }

        function test_colours_follow_the_theme(data) {
            Theme.theme_index = data.theme
            const choice = createTemporaryObject(filter_component, scene, { chosen: 1 })
            choice.popup.open()
            tryCompare(choice.popup, "opened", true)
            const list = choice.popup.contentItem
            const highlighted = list.itemAtIndex(1)
            verify(highlighted.highlighted)
            verify(Qt.colorEqual(findChild(highlighted, "entry_background").color, Theme.accent_soft))
            verify(Qt.colorEqual(findChild(highlighted, "entry_text").color, Theme.text))
            verify(!Qt.colorEqual(findChild(list.itemAtIndex(0), "entry_background").color, Theme.accent_soft))
            choice.popup.close()
            choice.enabled = false
            verify(Qt.colorEqual(choice.contentItem.color, Theme.disabled_text), String(choice.contentItem.color))
        }

        function test_a_pick_raises_picked_with_its_index() {
            const choice = createTemporaryObject(choice_component, scene)
            const spy = createTemporaryObject(spy_component, scene, { target: choice, signalName: "picked" })
            choice.popup.open()
            tryCompare(choice.popup, "opened", true)
            const view = choice.popup.contentItem
            const entry = view.itemAtIndex(2)
            verify(entry)
            mouseClick(entry)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 2)
        }
    }

    Component {
        id: spy_component
        SignalSpy {}
    }
}
