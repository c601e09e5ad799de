import QtQuick
import QtTest
import Quillmoor
import "../widgets/choice_list.js" as ChoiceList

// The editor's choices and the page's filters show stored names (accounts, assets,
// categories) as they are.
Item {
    id: scene
    width: 1200
    height: 800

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

    // The account editor's two choices and the balance chart's period, on their page.
    Component {
        id: accounts_page_component
        AccountsPage {
            width: 1200
            height: 800
            account_editor_open: true
            account_editor_type_index: 1
            account_editor_currency_index: 1
            accounts: ListModel {
                ListElement { name: "Joint"; balance_text: "1,00"; balance_money: "1,00 €"; currency: "EUR"; balance_sign: 1; account_type: 0
                              type_label: "Courant"; owners_text: "Ann"; reconciliation_gap_date: "" }
            }
            balance_chart_period_index: 1
        }
    }

    // The settings' two kinds of row, with a list longer than the window (the currencies).
    Component {
        id: settings_row_component
        ChoiceRow {
            width: 300
            label: "Devise"
        }
    }
    Component {
        id: import_choice_component
        ImportChoice {
            width: 300
            caption: "Colonne"
        }
    }

    // A choice in a labelled row (its caption drawn beside it), and one that draws none.
    Component {
        id: labelled_choice_component
        Item {
            readonly property string field_caption: "Date"
            readonly property Item choice: inner_choice
            width: 300
            height: 40
            EditorChoice {
                id: inner_choice
                model: ["Date", "Libellé", "Montant"]
            }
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

        // An open list shows a long account name whole, its currency at the end included,
        // however narrow the choice.
        function test_an_open_list_shows_whole_names() {
            const name = "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy (CHF)"
            const choice = createTemporaryObject(choice_component, scene, { width: 220, chosen: 0,
                                                                            model: [name, "Livret"] })
            verify(choice)
            mouseClick(choice)
            tryCompare(choice.popup, "opened", true)
            const entry = choice.popup.contentItem.itemAtIndex(0)
            const text = findChild(entry, "entry_text")
            compare(text.text, name)
            verify(!text.truncated, "the name is cut")
            verify(text.lineCount > 1, "a long name goes on to the next line")
            verify(text.y + text.contentHeight <= entry.height + 0.5, "the lines fit the entry")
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

        // The chosen entry is shown whole, as plain text, clear of the arrow: on one line when it
        // fits, else on two lines, smaller only if it must.
        function test_the_chosen_text_is_whole_data() {
            return [
                { tag: "short", text: "Livret", width: 340, lines: 1 },
                { tag: "long", text: "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en", width: 340, lines: 2 },
                { tag: "long, narrow", text: "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en", width: 260,
                  lines: 2 },
            ]
        }

        function test_the_chosen_text_is_whole(data) {
            const choice = createTemporaryObject(choice_component, scene, { width: data.width, height: 34, chosen: 0,
                                                                            model: [data.text, "<b>x</b>"] })
            verify(choice)
            waitForRendering(choice)
            const shown = choice.contentItem
            compare(shown.text, data.text)
            compare(shown.textFormat, Text.PlainText)
            compare(shown.lineCount, data.lines)
            verify(!shown.truncated)
            const right = choice.contentItem.mapToItem(choice, shown.width, 0).x
            verify(right <= choice.indicator.x + 0.5, "clear of the arrow: " + right + " > " + choice.indicator.x)
            verify(shown.contentWidth <= shown.width - shown.leftPadding - shown.rightPadding + 0.5,
                   shown.contentWidth + " > " + shown.width)
            verify(shown.contentHeight <= shown.height + 0.5, shown.contentHeight + " > " + shown.height)
            choice.enabled = false
            verify(Qt.colorEqual(shown.color, Theme.disabled_text), String(shown.color))
        }

        // Every choice of the kinds below, its second entry chosen.
        function make_choice(kind) {
            if (kind === "editor choice" || kind === "page filter") {
                const choice = createTemporaryObject(kind === "editor choice" ? choice_component : filter_component,
                                                     scene, { chosen: 1 })
                verify(choice)
                return choice
            }
            const page = createTemporaryObject(accounts_page_component, scene)
            verify(page)
            // The chart's currency choice shares a name with the editor's: each is looked for
            // in its own panel.
            const choice = findChild(findChild(page, kind === "period_choice" ? "chart_panel" : "editor_panel"), kind)
            verify(choice, kind)
            compare(choice.currentIndex, 1)
            return choice
        }

        function choices() {
            return ["editor choice", "page filter", "type_choice", "currency_choice", "period_choice"]
        }

        // Opened by a click on the field, the list lies below it: no entry is under the
        // pointer, and the entry chosen is the one highlighted.
        function test_the_list_opens_below_the_field_on_the_choice_data() {
            return choices().map((kind) => ({ tag: kind, kind: kind }))
        }

        function test_the_list_opens_below_the_field_on_the_choice(data) {
            const choice = make_choice(data.kind)
            mouseClick(choice)
            tryCompare(choice.popup, "opened", true)
            verify(choice.popup.y >= choice.height, "popup at " + choice.popup.y)
            compare(choice.highlightedIndex, 1)
            choice.popup.close()
        }

        // Near the window's bottom the list opens above its field, whole: a list squeezed
        // into the room below showed one entry.
        function test_near_the_bottom_the_list_opens_above_data() {
            return [{ tag: "editor choice", component: choice_component },
                    { tag: "page filter", component: filter_component }]
        }

        function test_near_the_bottom_the_list_opens_above(data) {
            const choice = createTemporaryObject(data.component, scene, { chosen: 2, y: scene.height - 40 })
            verify(choice)
            mouseClick(choice)
            tryCompare(choice.popup, "opened", true)
            verify(choice.popup.y + choice.popup.height <= 0.5, "list at " + choice.popup.y + " + " + choice.popup.height)
            const list = choice.popup.contentItem
            compare(list.height, list.contentHeight)
            compare(choice.highlightedIndex, 2)
            choice.popup.close()
        }

        // A list too long for either side opens on the side with more room, shortened to
        // it: pushed back into the window whole, it lay over its own field.
        function test_a_long_settings_list_stays_beside_its_field_data() {
            const rows = []
            for (const kind of ["settings row", "import choice"]) {
                for (const y of [60, 300, 700]) {
                    rows.push({ tag: kind + " at " + y, kind: kind, y: y })
                }
            }
            return rows
        }

        function test_a_long_settings_list_stays_beside_its_field(data) {
            const entries = []
            for (let i = 0; i < 60; ++i) {
                entries.push("Devise " + i)
            }
            const row = data.kind === "settings row"
                ? createTemporaryObject(settings_row_component, scene, { y: data.y, choices: entries })
                : createTemporaryObject(import_choice_component, scene, { y: data.y, choices: entries })
            verify(row)
            const box = findChild(row, "box")
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            const top = box.mapToItem(null, 0, 0).y
            const list_top = top + box.popup.y
            const list_bottom = list_top + box.popup.height
            verify(list_top >= top + box.height - 0.5 || list_bottom <= top + 0.5,
                   "list " + list_top + "–" + list_bottom + " over the field " + top + "–" + (top + box.height))
            verify(list_top >= -0.5 && list_bottom <= scene.height + 0.5, "list " + list_top + "–" + list_bottom)
            box.popup.close()
            tryCompare(box.popup, "visible", false)
        }

        function test_list_height_data() {
            // Field at `top` (28 px high) in a 800-px window, margins of 6.
            return [
                { tag: "whole below", top: 100, list: 200, height: 200 },
                { tag: "whole above", top: 600, list: 200, height: 200 },
                { tag: "cut to the room below", top: 300, list: 700, height: 466 },
                { tag: "cut to the room above", top: 600, list: 700, height: 594 },
            ]
        }

        function test_list_height(data) {
            compare(ChoiceList.list_height(data.top, 28, data.list, 800, 6), data.height)
        }

        function test_list_place_data() {
            // Field at `top` (28 px high) in a 800-px window, margins of 6.
            return [
                { tag: "room below", top: 100, list: 200, y: 28 },
                { tag: "just fits below", top: 566, list: 200, y: 28 },
                { tag: "no room below, more above", top: 567, list: 200, y: -200 },
                { tag: "above, cut to the room there", top: 600, list: 700, y: -594 },
                { tag: "more room below than above", top: 300, list: 700, y: 28 },
            ]
        }

        function test_list_place(data) {
            compare(ChoiceList.list_y(data.top, 28, data.list, 800, 6), data.y)
        }

        // The highlighted entry takes the theme's selection colours (not the toolkit's blue),
        // the others the theme's surface, and a choice that cannot be used draws its text in
        // the disabled colour.
        function test_colours_follow_the_theme_data() {
            const rows = []
            for (const kind of choices()) {
                for (const [name, theme] of [["blue", 0], ["copper", 3], ["dark", 4]]) {
                    rows.push({ tag: kind + " " + name, kind: kind, theme: theme })
                }
            }
            return rows
        }

        function test_colours_follow_the_theme(data) {
            Theme.theme_index = data.theme
            const choice = make_choice(data.kind)
            mouseClick(choice)
            tryCompare(choice.popup, "opened", true)
            const list = choice.popup.contentItem
            const highlighted = list.itemAtIndex(1)
            verify(highlighted.highlighted)
            const background = findChild(highlighted, "entry_background")
            verify(background, "the theme's entry")
            verify(Qt.colorEqual(background.color, Theme.accent_soft))
            verify(Qt.colorEqual(findChild(highlighted, "entry_text").color, Theme.text))
            verify(Qt.colorEqual(findChild(list.itemAtIndex(0), "entry_background").color, Theme.surface))
            compare(findChild(highlighted, "entry_text").textFormat, Text.PlainText)
            // What is drawn: the highlighted entry and another one, by pixel, at their right end
            // (away from their texts).
            waitForRendering(list)
            const image = grabImage(scene)
            const pixel_of = (entry) => {
                const point = entry.mapToItem(scene, entry.width - 6, entry.height / 2)
                return image.pixel(point.x, point.y)
            }
            const near = (actual, expected) => Math.abs(actual.r - expected.r) < 0.03
                && Math.abs(actual.g - expected.g) < 0.03 && Math.abs(actual.b - expected.b) < 0.03
            verify(near(pixel_of(highlighted), Theme.accent_soft), "highlight " + pixel_of(highlighted))
            verify(near(pixel_of(list.itemAtIndex(0)), Theme.surface), "entry " + pixel_of(list.itemAtIndex(0)))
            choice.popup.close()
            tryCompare(choice.popup, "visible", false)
            choice.enabled = false
            verify(Qt.colorEqual(choice.contentItem.color, Theme.disabled_text), String(choice.contentItem.color))
        }

        // A choice is named by what it chooses, its caption drawn beside it or, where none is
        // drawn, the one its section gives it (a filter, an import's column), and heard with the
        // entry it shows after that name, even where the entry bears the caption's own word.
        function test_a_choice_is_named_by_its_caption_and_heard_with_its_value_data() {
            return [
                { tag: "a labelled row", make: () => createTemporaryObject(labelled_choice_component, scene).choice,
                  index: 1, name: "Date", value: "Libellé" },
                { tag: "a labelled row, the entry of the caption's word",
                  make: () => createTemporaryObject(labelled_choice_component, scene).choice,
                  index: 0, name: "Date", value: "Date" },
                { tag: "a filter, by its section's caption",
                  make: () => createTemporaryObject(filter_component, scene, { section_caption: "Compte" }),
                  index: 2, name: "Compte", value: "Livret" },
                { tag: "an import's column, the entry of the caption's word",
                  make: () => createTemporaryObject(import_choice_component, scene,
                                                    { caption: "Montant", choices: ["Date", "Montant"], chosen: 1 }).box,
                  index: 1, name: "Montant", value: "Montant" },
                { tag: "a refused choice", make: () => createTemporaryObject(filter_component, scene,
                                                                             { section_caption: "Compte", refusal: "Choisissez un compte." }),
                  index: 2, name: "Compte", value: "Livret, Choisissez un compte." },
            ]
        }

        function test_a_choice_is_named_by_its_caption_and_heard_with_its_value(data) {
            const choice = data.make()
            verify(choice)
            choice.currentIndex = data.index
            compare(choice.Accessible.name, data.name)
            compare(choice.Accessible.description, data.value)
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
