import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience

Item {
    id: scene
    width: 800
    height: 700

    ListModel {
        id: five_options
        ListElement { text: "Alimentation"; value: 1; is_header: false }
        ListElement { text: "Transport"; value: 2; is_header: false }
        ListElement { text: "Logement"; value: 3; is_header: false }
        ListElement { text: "Loisirs"; value: 4; is_header: false }
        ListElement { text: "Santé"; value: 5; is_header: false }
    }

    ListModel {
        id: grouped
        ListElement { text: "Dépenses courantes"; value: -1; is_header: true }
        ListElement { text: "Alimentation"; value: 1; is_header: false }
    }

    ListModel { id: many }

    ListModel {
        id: markup
        ListElement { text: "<img src='file:///nowhere/picture.png'>"; value: 1; is_header: false }
        ListElement { text: "<b>Groupe</b>"; value: -1; is_header: true }
    }

    // An editor's form below its header: the list must stay inside it.
    Item {
        id: form_area
        y: 100
        width: 800
        height: 400
    }

    Component {
        id: category_field_component
        CategoryChoiceField {
            x: 40
            y: 300
            width: 340
            labels: ["Aucune catégorie", "Alimentation", "Transport", "Logement", "Loisirs", "Santé"]
        }
    }

    // An editor's form: a first field, then the category choice, under the form's keys.
    Component {
        id: form_component
        Item {
            readonly property Item first: first_field
            readonly property Item choice: choice_field
            width: 800
            height: 600
            TextInput {
                id: first_field
                objectName: "first_field"
                width: 300
                height: 30
                activeFocusOnTab: true
            }
            CategoryChoiceField {
                id: choice_field
                x: 40
                y: 200
                width: 340
                labels: ["Aucune catégorie", "Alimentation", "Transport", "Logement", "Loisirs", "Santé"]
                items: five_options
            }
            FormKeys {}
        }
    }

    TextMetrics { id: probe }

    Component {
        id: spy_component
        SignalSpy { signalName: "selected" }
    }

    TestCase {
        id: testcase
        name: "CategoryChoiceField"
        when: windowShown

        function same_colour(actual, expected, message) {
            verify(Qt.colorEqual(actual, expected), (message || "") + ": " + actual + " is not " + expected)
        }

        function make(properties) {
            const category_field = createTemporaryObject(category_field_component, scene, properties || {})
            verify(category_field)
            const spy = createTemporaryObject(spy_component, scene, { target: category_field })
            return { category_field: category_field, spy: spy }
        }

        function open(category_field) {
            mouseClick(findChild(category_field, "field_button"))
            tryVerify(() => category_field.popup_id !== null && category_field.popup_id.opened)
            return category_field.popup_id
        }

        function rows_of(popup) {
            const list = findChild(popup.contentItem, "list")
            const rows = []
            for (let i = 0; i < list.children.length; ++i) {
                if (list.children[i].is_header !== undefined) {
                    rows.push(list.children[i])
                }
            }
            return rows
        }

        function cleanup() {
            Theme.theme_index = 0
            many.clear()
        }

        function test_field_shows_the_chosen_label() {
            const category_field = make({ current_index: 2 }).category_field
            compare(category_field.height, 38)
            const field = findChild(category_field, "field_button")
            compare(field.text, "Transport")
            compare(field.width, 340)
            compare(field.height, 38)
            category_field.current_index = -1
            compare(field.text, "")
            category_field.current_index = 6
            compare(field.text, "", "an index past the labels shows nothing and is kept")
            compare(category_field.current_index, 6)
        }

        function test_popup_geometry_data() {
            return [
                { tag: "no items", items: null, width: 340, upwards: false, popup_width: 340, height: 40, y: 42, list_y: 2 },
                { tag: "five options", items: five_options, width: 340, upwards: false, popup_width: 340, height: 210,
                  y: 42, list_y: 0 },
                { tag: "header and option", items: grouped, width: 150, upwards: false, popup_width: 220, height: 108,
                  y: 42, list_y: 2 },
                { tag: "upwards", items: grouped, width: 340, upwards: true, popup_width: 340, height: 108, y: -112,
                  list_y: 2 },
            ]
        }

        function test_popup_geometry(data) {
            const category_field = make({ items: data.items, width: data.width, open_upwards: data.upwards }).category_field
            const popup = open(category_field)
            compare(popup.width, data.popup_width)
            compare(popup.height, data.height)
            compare(popup.x, 0)
            compare(popup.y, data.y)
            compare(findChild(popup.contentItem, "list").y, data.list_y)
            compare(findChild(popup.contentItem, "first_entry").height, 36)
        }

        function test_eleven_entries_are_capped_and_scroll() {
            for (let i = 0; i < 11; ++i) {
                many.append({ text: "Catégorie " + i, value: i + 1, is_header: false })
            }
            const category_field = make({ items: many }).category_field
            const popup = open(category_field)
            compare(popup.height, 400)
            compare(findChild(popup.contentItem, "list").height, 36 * 12)
        }

        function test_rows_stack_by_kind() {
            const category_field = make({ items: grouped }).category_field
            const rows = rows_of(open(category_field))
            compare(rows.length, 2)
            compare(rows[0].y, 36)
            compare(rows[0].height, 32)
            compare(rows[1].y, 68)
            compare(rows[1].height, 36)
            const caption = findChild(rows[0], "header_caption").item
            compare(caption.x, 10)
            compare(caption.width, 320)
            compare(caption.font.weight, 700)
            compare(caption.textFormat, Text.PlainText)
            const option = findChild(rows[1], "option_button")
            compare(option.x, 14)
            compare(option.width, 322)
            verify(!findChild(rows[1], "header_caption").active)
        }

        function test_choosing_an_option_writes_raises_and_closes() {
            const made = make({ items: five_options })
            const popup = open(made.category_field)
            const option = findChild(rows_of(popup)[2], "option_button").item
            mouseClick(option)
            compare(made.category_field.current_index, 3)
            compare(made.spy.count, 1)
            compare(made.spy.signalArguments[0][0], 3)
            tryVerify(() => made.category_field.popup_id === null)
            compare(findChild(made.category_field, "field_button").text, "Logement")
        }

        function test_first_entry_and_the_same_choice_again() {
            const made = make({ items: five_options, current_index: 0 })
            let popup = open(made.category_field)
            compare(findChild(popup.contentItem, "first_entry").text, "Aucune catégorie")
            mouseClick(findChild(popup.contentItem, "first_entry"))
            compare(made.spy.count, 1)
            compare(made.spy.signalArguments[0][0], 0)
            compare(made.category_field.popup_id, null)
        }

        function test_empty_labels_still_choose_zero() {
            const made = make({ labels: [], current_index: 4 })
            compare(findChild(made.category_field, "field_button").text, "")
            const popup = open(made.category_field)
            const first = findChild(popup.contentItem, "first_entry")
            compare(first.text, "")
            mouseClick(first)
            compare(made.category_field.current_index, 0)
            compare(made.spy.count, 1)
        }

        function test_header_click_changes_nothing() {
            const made = make({ items: grouped, current_index: 1 })
            const popup = open(made.category_field)
            mouseClick(rows_of(popup)[0], 40, 16)
            compare(made.category_field.current_index, 1)
            compare(made.spy.count, 0)
            verify(popup.opened)
        }

        function test_host_change_raises_nothing_and_disabled_does_not_open() {
            const made = make({ items: five_options })
            made.category_field.current_index = 2
            compare(made.spy.count, 0)
            const popup = open(made.category_field)
            made.category_field.enabled = false
            mouseClick(findChild(rows_of(popup)[0], "option_button").item)
            compare(made.category_field.current_index, 1, "a list already open stays usable")
            compare(made.spy.count, 1)
            mouseClick(findChild(made.category_field, "field_button"))
            compare(made.category_field.popup_id, null)
        }

        function test_reopening_replaces_the_popup_and_outside_press_closes() {
            const made = make({ items: five_options })
            const first = open(made.category_field)
            mouseClick(scene, 700, 650)
            tryVerify(() => !first.opened || first === null)
            const second = open(made.category_field)
            verify(second !== first)
            mouseClick(findChild(made.category_field, "field_button"))
            tryVerify(() => made.category_field.popup_id !== null && made.category_field.popup_id !== second)
        }

        function test_the_list_stays_within_its_bounds_data() {
            return [
                // 196 px above the field, 158 below: the preferred side when the list fits,
                // else the roomier one, shortened to it.
                { tag: "upwards, fits", entries: 2, upwards: true, height: 108, y: -112 },
                { tag: "upwards, too tall", entries: 11, upwards: true, height: 196, y: -200 },
                { tag: "downwards, fits", entries: 2, upwards: false, height: 108, y: 42 },
                { tag: "downwards, too tall, more room above", entries: 11, upwards: false, height: 196, y: -200 },
            ]
        }

        function test_the_list_stays_within_its_bounds(data) {
            for (let i = 0; i < data.entries; ++i) {
                many.append({ text: "Catégorie " + i, value: i + 1, is_header: false })
            }
            const category_field = make({ items: many, open_upwards: data.upwards, bounds: form_area }).category_field
            const popup = open(category_field)
            compare(popup.height, data.height)
            compare(popup.y, data.y)
            const top = category_field.mapToItem(form_area, 0, popup.y).y
            verify(top >= 0, "top " + top)
            verify(top + popup.height <= form_area.height, "bottom " + (top + popup.height))
        }

        function test_a_long_group_is_cut_before_its_subcategory_data() {
            return [
                { tag: "internet", index: 1, tail: " › Internet" },
                { tag: "telephone", index: 2, tail: " › Téléphone mobile" },
            ]
        }

        function test_a_long_group_is_cut_before_its_subcategory(data) {
            const labels = ["Aucune catégorie", "Abonnements et factures du foyer › Internet",
                            "Abonnements et factures du foyer › Téléphone mobile", "Courses"]
            const category_field = make({ labels: labels, width: 220, current_index: data.index }).category_field
            const field = findChild(category_field, "field_button")
            verify(field.text.endsWith(data.tail), field.text)
            verify(field.text.indexOf("…") > 0, field.text)
            verify(findChild(field, "label").implicitWidth <= field.availableWidth + 1, field.text)
            compare(field.Accessible.name, labels[data.index])
            // A label that fits, or names no group, is shown whole.
            category_field.current_index = 3
            compare(field.text, "Courses")
            category_field.width = 600
            category_field.current_index = data.index
            compare(field.text, labels[data.index])
        }

        // With no room for three letters of its group, a subcategory is shown alone, never
        // after a bare "›" or an ellipsis.
        function test_a_group_with_no_room_is_left_out_data() {
            return [
                { tag: "no room for the group", spare: 6, shown: "Bricolage / Ferramentas" },
                { tag: "room for a few letters of it", spare: 60 },
            ]
        }

        function test_a_group_with_no_room_is_left_out(data) {
            const labels = ["Aucune catégorie", "Maison et jardin › Bricolage / Ferramentas"]
            const category_field = make({ labels: labels, width: 600, current_index: 1 }).category_field
            const field = findChild(category_field, "field_button")
            probe.font = field.font
            probe.text = " › Bricolage / Ferramentas"
            category_field.width = category_field.width - field.availableWidth + Math.ceil(probe.advanceWidth) + data.spare
            if (data.shown) {
                compare(field.text, data.shown)
            } else {
                verify(field.text.endsWith("… › Bricolage / Ferramentas"), field.text)
                verify(field.text.indexOf("…") >= 3, field.text)
            }
            compare(field.Accessible.name, labels[1])
        }

        // A field that grows shows the whole label on its lines, its group included.
        function test_a_growing_field_shows_the_group() {
            const labels = ["Aucune catégorie", "Abonnements et factures du foyer › Téléphone mobile"]
            const category_field = make({ labels: labels, width: 220, current_index: 1, grows: true }).category_field
            const field = findChild(category_field, "field_button")
            compare(field.text, labels[1])
            const label = findChild(field, "label")
            verify(!label.truncated, label.text)
            verify(label.lineCount >= 2, "on " + label.lineCount + " lines")
            verify(label.paintedHeight <= label.height + 1, label.paintedHeight + " > " + label.height)
        }

        function test_a_label_too_long_for_the_field_is_shown_whole_data() {
            return [
                { tag: "subcategory", label: "Dépenses de la famille Lefèvre-Dubois-Martinez à Saint-Rémy- › Abonnement de la famille Lefèvre-Dubois-Martinez à Saint-Rém",
                  shown: "Abonnement de la famille Lefèvre-Dubois-Martinez à Saint-Rém" },
                { tag: "no group", label: "Abonnement de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-Provence",
                  shown: "Abonnement de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-Provence" },
            ]
        }

        // A name wider than the field on its own loses nothing: it takes two lines, smaller, and a
        // subcategory that long is shown without its group.
        function test_a_label_too_long_for_the_field_is_shown_whole(data) {
            const category_field = make({ labels: ["Aucune catégorie", data.label], width: 340, current_index: 1 }).category_field
            const field = findChild(category_field, "field_button")
            compare(field.text, data.shown)
            compare(field.Accessible.name, data.label)
            const label = findChild(field, "label")
            verify(!label.truncated, label.text)
            verify(label.paintedWidth <= label.width + 0.5, label.paintedWidth + " > " + label.width)
            verify(label.paintedHeight <= label.height + 1, label.paintedHeight + " > " + label.height)
        }

        // An entry chosen, by a click or by keys, gives the keyboard back to the choice that
        // opened the list: the user goes on from there, never from the form's first field.
        function test_the_keyboard_comes_back_to_the_choice_data() {
            return [{ tag: "by click", keys: false }, { tag: "by keys", keys: true }]
        }

        function test_the_keyboard_comes_back_to_the_choice(data) {
            const form = createTemporaryObject(form_component, scene)
            const button = findChild(form.choice, "field_button")
            tryVerify(() => form.first.activeFocus, Patience.ms, "the form opens in its first field")
            if (data.keys) {
                button.forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Return)
            } else {
                mouseClick(button)
            }
            tryVerify(() => form.choice.popup_id !== null && form.choice.popup_id.opened)
            const option = findChild(rows_of(form.choice.popup_id)[2], "option_button").item
            if (data.keys) {
                option.forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Return)
            } else {
                mouseClick(option)
            }
            compare(form.choice.current_index, 3)
            tryVerify(() => form.choice.popup_id === null)
            tryVerify(() => button.activeFocus, Patience.ms, "the keyboard is back on the choice")
            Patience.settle(testcase, form)
            verify(button.activeFocus, "and stays there")
            verify(!form.first.activeFocus, "the first field did not take it")
        }

        function test_escape_closes_the_list_without_a_change() {
            const made = make({ items: five_options, current_index: 2 })
            const popup = open(made.category_field)
            keyClick(Qt.Key_Escape)
            tryVerify(() => made.category_field.popup_id === null || !made.category_field.popup_id.opened)
            compare(made.category_field.current_index, 2)
            compare(made.spy.count, 0)
        }

        function test_colours_follow_the_theme_data() {
            return [{ tag: "Blue", index: 0 }, { tag: "Purple", index: 2 }, { tag: "Dark", index: 4 }]
        }

        function test_colours_follow_the_theme(data) {
            const category_field = make({ items: grouped }).category_field
            const popup = open(category_field)
            Theme.theme_index = data.index
            const frame = findChild(category_field, "frame")
            same_colour(frame.color, Theme.surface, "field")
            same_colour(frame.border.color, Theme.field_border, "field border")
            same_colour(popup.background.color, Theme.surface, "popup")
            same_colour(popup.background.border.color, Theme.border_subtle, "popup border")
            const rows = rows_of(popup)
            same_colour(rows[0].color, Theme.surface_muted, "header row")
            same_colour(rows[1].color, Theme.surface, "option row")
            same_colour(findChild(rows[0], "header_caption").item.color, Theme.text_muted, "caption")
        }

        // Category names come from the data file: a name written as markup is shown as
        // typed, never rendered (the toolkit's own label would try to load the picture).
        function test_names_are_shown_as_they_are() {
            const category_field = make({ items: markup, labels: ["<i>Aucune</i>", "<img src='file:///nowhere/picture.png'>"],
                                    current_index: 1 }).category_field
            const field_label = findChild(findChild(category_field, "field_button"), "label")
            compare(field_label.textFormat, Text.PlainText)
            compare(field_label.text, "<img src='file:///nowhere/picture.png'>")
            const popup = open(category_field)
            compare(findChild(findChild(popup.contentItem, "first_entry"), "label").textFormat, Text.PlainText)
            const rows = rows_of(popup)
            compare(findChild(findChild(rows[0], "option_button").item, "label").textFormat, Text.PlainText)
            compare(findChild(rows[1], "header_caption").item.textFormat, Text.PlainText)
        }

        function test_accessibility() {
            const category_field = make({ items: five_options, current_index: 1 }).category_field
            const field = findChild(category_field, "field_button")
            compare(field.Accessible.role, Accessible.ComboBox)
            // As assistive technology starts, the toolkit writes its button's role over it.
            field.Accessible.role = Accessible.Button
            compare(field.Accessible.role, Accessible.ComboBox)
            // Its value is heard after its name, whatever names it.
            compare(field.Accessible.description, "Alimentation")
            category_field.caption = "Catégorie"
            compare(field.Accessible.name, "Catégorie")
            compare(field.Accessible.description, "Alimentation")
            const popup = open(category_field)
            compare(findChild(rows_of(popup)[1], "option_button").item.Accessible.name, "Transport")
        }

        // The entry holding the keyboard in the open list, by its text ("" for none).
        function entry_holding_keyboard(popup) {
            const first = findChild(popup.contentItem, "first_entry")
            if (first.activeFocus) {
                return first.text
            }
            for (const row of rows_of(popup)) {
                const option = findChild(row, "option_button").item
                if (option && option.activeFocus) {
                    return option.text
                }
            }
            return ""
        }

        // The list opens with the keyboard on the entry chosen (the first where it is the first
        // label), and the arrows walk its entries from there, past the groups' headers, held at
        // its ends; Return or Space chooses the entry reached, Escape closes without a change.
        function test_the_arrows_walk_the_open_list_data() {
            return [
                { tag: "Down from the chosen", items: five_options, chosen: 2, keys: [Qt.Key_Down],
                  opens_on: "Transport", reached: "Logement", end: Qt.Key_Return, value: 3 },
                { tag: "Up from the chosen", items: five_options, chosen: 2, keys: [Qt.Key_Up],
                  opens_on: "Transport", reached: "Alimentation", end: Qt.Key_Space, value: 1 },
                { tag: "up to the first label", items: five_options, chosen: 1, keys: [Qt.Key_Up, Qt.Key_Up],
                  opens_on: "Alimentation", reached: "Aucune catégorie", end: Qt.Key_Return, value: 0 },
                { tag: "held at the last", items: five_options, chosen: 5, keys: [Qt.Key_Down, Qt.Key_Down],
                  opens_on: "Santé", reached: "Santé", end: Qt.Key_Return, value: 5 },
                { tag: "from the first label, past a header", items: grouped, chosen: 0, keys: [Qt.Key_Down],
                  opens_on: "Aucune catégorie", reached: "Alimentation", end: Qt.Key_Return, value: 1 },
                { tag: "Escape", items: five_options, chosen: 2, keys: [Qt.Key_Down, Qt.Key_Down],
                  opens_on: "Transport", reached: "Loisirs", end: Qt.Key_Escape, value: 2 },
            ]
        }

        function test_the_arrows_walk_the_open_list(data) {
            const form = createTemporaryObject(form_component, scene)
            form.choice.items = data.items
            form.choice.current_index = data.chosen
            const button = findChild(form.choice, "field_button")
            tryVerify(() => form.first.activeFocus, Patience.ms, "the form opens in its first field")
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryVerify(() => form.choice.popup_id !== null && form.choice.popup_id.opened)
            const popup = form.choice.popup_id
            tryVerify(() => entry_holding_keyboard(popup) !== "", Patience.ms, "the list takes the keyboard")
            compare(entry_holding_keyboard(popup), data.opens_on, "the list opens on the entry chosen")
            for (const key of data.keys) {
                keyClick(key)
            }
            compare(entry_holding_keyboard(popup), data.reached)
            keyClick(data.end)
            tryVerify(() => form.choice.popup_id === null)
            compare(form.choice.current_index, data.value)
            tryVerify(() => button.activeFocus, Patience.ms, "the keyboard is back on the choice")
        }
    }
}
