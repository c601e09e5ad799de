import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience

// The keys every dialog, side panel and editor shares: a panel between two controls of the
// page behind it (as the side bar and the table lie around an editor), with two fields and
// a button, and optionally a confirmation inside it.
Item {
    id: scene
    width: 700
    height: 400

    Component {
        id: fixture_component
        Item {
            id: fixture
            width: 700
            height: 400

            property bool modal: true
            property bool enter_enabled: true
            property bool takes_keyboard_itself: false
            property bool with_inner: false
            property bool panel_shown: true
            property bool with_question: false
            property int escapes: 0
            property int enters: 0
            property int inner_escapes: 0
            property int button_clicks: 0
            property int field_accepts: 0
            property int search_accepts: 0
            // The panel's rows made by a repeater: its fields are its own children, so a row
            // taken away takes the focus with it out of the panel.
            property int repeated_rows: 1
            property bool question_shown: true
            // A choice box, a choice list and a date with its calendar inside the panel.
            property bool with_lists: false
            // A check box after the panel's button.
            property bool with_box: false
            // What the panel shows, and its buttons that show it for another record: a copy's,
            // which ends nothing, and a save's, which keeps the panel open on what it saved.
            property string shows: "stored"
            property bool with_record_buttons: false

            Button {
                objectName: "behind_before"
                text: "Avant"
            }
            Rectangle {
                objectName: "panel"
                visible: fixture.panel_shown
                x: 150
                width: 400
                height: 400
                FormTextField {
                    objectName: "first_field"
                    y: 10
                    width: 200
                    onAccepted: fixture.field_accepts++
                }
                FormTextField {
                    objectName: "second_field"
                    y: 50
                    width: 200
                }
                Button {
                    objectName: "panel_button"
                    y: 90
                    text: "Bouton"
                    onClicked: fixture.button_clicks++
                }
                Button {
                    objectName: "copy_button"
                    visible: fixture.with_record_buttons && fixture.shows === "stored"
                    x: 200
                    y: 130
                    text: "Dupliquer"
                    onClicked: fixture.shows = "copy"
                }
                Button {
                    objectName: "save_button"
                    visible: fixture.with_record_buttons
                    x: 300
                    y: 130
                    text: "Enregistrer"
                    way_out: WaysOut.saved
                    onClicked: fixture.shows = "saved"
                }
                FormCheckBox {
                    objectName: "panel_box"
                    visible: fixture.with_box
                    x: 100
                    y: 90
                    text: "Actif"
                    held: true
                }
                // A search inside the form: Return runs it.
                FormTextField {
                    objectName: "search_field"
                    property bool answers_return: true
                    x: 210
                    y: 10
                    width: 180
                    activeFocusOnTab: false
                    onAccepted: fixture.search_accepts++
                }
                Repeater {
                    model: fixture.repeated_rows
                    FormTextField {
                        required property int index
                        objectName: "repeated_field_" + index
                        x: 210
                        y: 50
                        width: 180
                        activeFocusOnTab: false
                    }
                }
                Loader {
                    objectName: "lists_loader"
                    active: fixture.with_lists
                    y: 150
                    width: 400
                    height: 250
                    sourceComponent: Item {
                        ChoiceBox {
                            objectName: "choice_box"
                            width: 120
                            model: ["Un", "Deux", "Trois"]
                        }
                        CategoryChoiceField {
                            objectName: "category_field"
                            x: 130
                            width: 120
                            labels: ["Aucune", "Alimentation"]
                            items: ListModel {
                                ListElement { text: "Alimentation"; value: 1; is_header: false }
                            }
                        }
                        DateField {
                            objectName: "date_field"
                            y: 40
                            width: 200
                        }
                        Tooltip {
                            objectName: "tooltip"
                            x: 260
                            width: 100
                            height: 30
                            text: "Aide"
                            show_delay: 0
                        }
                    }
                }
                Loader {
                    objectName: "inner_loader"
                    active: fixture.with_inner
                    y: 150
                    width: 300
                    height: 200
                    sourceComponent: Rectangle {
                        Button {
                            objectName: "inner_first"
                            text: "Non"
                        }
                        Button {
                            objectName: "inner_second"
                            x: 100
                            text: "Oui"
                        }
                        FormKeys {
                            onEscape_pressed: fixture.inner_escapes++
                        }
                    }
                }
                FormKeys {
                    modal: fixture.modal
                    shows: fixture.shows
                    enter_enabled: fixture.enter_enabled
                    takes_keyboard_itself: fixture.takes_keyboard_itself
                    onEscape_pressed: fixture.escapes++
                    onEnter_pressed: fixture.enters++
                }
            }
            Button {
                objectName: "behind_after"
                x: 600
                text: "Après"
            }
            // A modal question over the whole page, beside the panel.
            Loader {
                objectName: "question_loader"
                active: fixture.with_question
                width: 700
                height: 400
                sourceComponent: Rectangle {
                    visible: fixture.question_shown
                    Button {
                        objectName: "question_button"
                        text: "OK"
                    }
                    FormKeys {}
                }
            }
        }
    }

    // A button that opens a panel, and another beside it; the panel made by a loader that
    // also hides it, as a section's form is.
    Component {
        id: opening_component
        Item {
            id: opening
            width: 700
            height: 400

            property bool open: false
            // The panel opens a turn after the click, as an editor its controller fills first.
            property bool later: false
            // The button is hidden while the panel is open.
            property bool opener_hides: false
            // The panel's first field is a choice, which opens its list on a Space's release.
            property bool choice_first: false

            Button {
                objectName: "opener"
                visible: !(opening.open && opening.opener_hides)
                text: "Ouvrir"
                onClicked: opening.later ? open_later.start() : opening.open = true
            }
            Button {
                objectName: "other"
                x: 150
                text: "Autre"
            }
            // The toolkit's button, which draws its focus only when it came by a key.
            PlainTextButton {
                objectName: "plain_opener"
                y: 50
                text: "Ouvrir aussi"
                onClicked: opening.open = true
            }
            Timer {
                id: open_later
                interval: 0
                onTriggered: opening.open = true
            }
            Loader {
                objectName: "panel_loader"
                x: 300
                active: opening.open
                visible: active
                sourceComponent: Rectangle {
                    width: 300
                    height: 200
                    ChoiceBox {
                        objectName: "panel_choice"
                        visible: opening.choice_first
                        width: 120
                        model: ["Un", "Deux"]
                    }
                    FormTextField {
                        objectName: "panel_field"
                        y: 40
                        width: 200
                    }
                    FormKeys {
                        onEscape_pressed: opening.open = false
                    }
                }
            }
        }
    }

    // A table's lines, each row naming its record and holding its edit button, with the
    // table's "Nouveau" beside them, which the table names for the keyboard where no row is left.
    Component {
        id: table_component
        Item {
            id: table
            width: 700
            height: 400

            property var keys: ["a", "b", "c"]

            Button {
                id: new_button
                objectName: "new_button"
                text: "Nouveau"
            }
            ListView {
                objectName: "lines"
                readonly property Item key_fallback: new_button
                y: 40
                width: 400
                height: 300
                model: table.keys
                delegate: Item {
                    id: line
                    required property string modelData
                    width: 400
                    height: 40
                    Item {
                        objectName: "row"
                        readonly property string row_key: line.modelData
                        width: 400
                        height: 40
                        Button {
                            objectName: "edit_action"
                            text: "Modifier"
                        }
                    }
                }
            }
        }
    }

    // An entry whose press its form tells its keys (a click on it, Return on it).
    component PressedEntry: Rectangle {
        id: pressed_entry
        property FormKeys keys: null
        width: 200
        height: 30
        activeFocusOnTab: true
        Keys.onReturnPressed: pressed_entry.keys.pressed()
        MouseArea {
            anchors.fill: parent
            onClicked: pressed_entry.keys.pressed()
        }
    }

    // A form whose action is pressed where its keys cannot tell (a listing's entry clicked, Return
    // on it) and whose refusal is held by what takes no keyboard (the listing), naming its keys.
    // As a surface, or as a section of a page (no surface).
    Component {
        id: press_fixture_component
        Item {
            id: press_fixture
            width: 700
            height: 400

            property bool surface: true
            property string refusal: ""
            property int escapes: 0

            Button {
                objectName: "behind_before"
                text: "Avant"
            }
            Rectangle {
                objectName: "form"
                x: 150
                width: 400
                height: 400
                Button {
                    objectName: "form_button"
                    y: 10
                    text: "Fermer"
                }
                FocusScope {
                    id: listing_keys
                    objectName: "listing_keys"
                    property bool ring_waits_for_a_key: false
                    y: 60
                    width: 200
                    height: 100
                    activeFocusOnTab: true
                }
                Item {
                    objectName: "listing"
                    y: 60
                    width: 200
                    height: 100
                    property string refusal: press_fixture.refusal
                    readonly property Item key_target: listing_keys
                    PressedEntry {
                        objectName: "listed_entry"
                        keys: press_keys
                    }
                }
                PressedEntry {
                    objectName: "entry"
                    y: 200
                    keys: press_keys
                }
                FormKeys {
                    id: press_keys
                    surface: press_fixture.surface
                    takes_keyboard_itself: true
                    onEscape_pressed: press_fixture.escapes++
                }
            }
            Button {
                objectName: "behind_after"
                x: 600
                text: "Après"
            }
        }
    }

    TestCase {

        id: test_case
        name: "FormKeys"
        when: windowShown

        function make(properties) {
            const fixture = createTemporaryObject(fixture_component, scene, properties || {})
            verify(fixture)
            return fixture
        }
        // The item that holds the keyboard focus for a field or one of our buttons.
        function focus_target(fixture, name) {
            const item = findChild(fixture, name)
            verify(item, name)
            return findChild(item, "focus_scope") || item
        }
        function focused_name(fixture) {
            for (const name of ["behind_before", "first_field", "second_field", "panel_button", "panel_box",
                                "copy_button", "save_button",
                                "search_field", "repeated_field_0", "inner_first", "inner_second",
                                "behind_after"]) {
                const item = findChild(fixture, name)
                if (item && focus_target(fixture, name).activeFocus) {
                    return name
                }
            }
            return findChild(fixture, "panel").activeFocus ? "panel" : ""
        }

        function test_tab_order_data() {
            return [
                { tag: "modal, forward round the end", modal: true, start: "panel_button", key: Qt.Key_Tab,
                  modifiers: Qt.NoModifier, path: ["first_field", "second_field", "panel_button", "first_field"] },
                { tag: "modal, backward round the start", modal: true, start: "first_field", key: Qt.Key_Backtab,
                  modifiers: Qt.ShiftModifier, path: ["panel_button", "second_field", "first_field", "panel_button"] },
                { tag: "modal, Shift+Tab", modal: true, start: "first_field", key: Qt.Key_Tab,
                  modifiers: Qt.ShiftModifier, path: ["panel_button", "second_field"] },
                { tag: "side panel, forward out to the page", modal: false, start: "second_field", key: Qt.Key_Tab,
                  modifiers: Qt.NoModifier, path: ["panel_button", "behind_after"] },
                { tag: "side panel, backward out to the page", modal: false, start: "first_field", key: Qt.Key_Backtab,
                  modifiers: Qt.ShiftModifier, path: ["behind_before"] },
            ]
        }
        function test_tab_order(data) {
            const fixture = make({ modal: data.modal })
            focus_target(fixture, data.start).forceActiveFocus(Qt.TabFocusReason)
            for (const expected of data.path) {
                keyClick(data.key, data.modifiers)
                compare(focused_name(fixture), expected)
            }
        }

        function test_escape_and_enter_data() {
            return [
                { tag: "Escape in a field", start: "first_field", key: Qt.Key_Escape, enter_enabled: true,
                  escapes: 1, enters: 0, clicks: 0, accepts: 0 },
                { tag: "Escape on a button", start: "panel_button", key: Qt.Key_Escape, enter_enabled: true,
                  escapes: 1, enters: 0, clicks: 0, accepts: 0 },
                { tag: "Return in a field", start: "second_field", key: Qt.Key_Return, enter_enabled: true,
                  escapes: 0, enters: 1, clicks: 0, accepts: 0 },
                { tag: "Enter of the keypad in a field", start: "second_field", key: Qt.Key_Enter, enter_enabled: true,
                  escapes: 0, enters: 1, clicks: 0, accepts: 0 },
                { tag: "Return on a button presses that button", start: "panel_button", key: Qt.Key_Return,
                  enter_enabled: true, escapes: 0, enters: 0, clicks: 1, accepts: 0 },
                { tag: "a form without a main action leaves Return to its field", start: "first_field",
                  key: Qt.Key_Return, enter_enabled: false, escapes: 0, enters: 0, clicks: 0, accepts: 1 },
                { tag: "a field with an action of its own keeps its Return", start: "search_field",
                  key: Qt.Key_Return, enter_enabled: true, escapes: 0, enters: 0, clicks: 0, accepts: 0,
                  searches: 1 },
                { tag: "Escape in a field with an action of its own", start: "search_field",
                  key: Qt.Key_Escape, enter_enabled: true, escapes: 1, enters: 0, clicks: 0, accepts: 0 },
                { tag: "keys outside the panel are not its own", start: "behind_after", key: Qt.Key_Escape,
                  enter_enabled: true, escapes: 0, enters: 0, clicks: 0, accepts: 0 },
            ]
        }
        function test_escape_and_enter(data) {
            const fixture = make({ enter_enabled: data.enter_enabled })
            focus_target(fixture, data.start).forceActiveFocus()
            keyClick(data.key)
            compare(fixture.escapes, data.escapes, "escapes")
            compare(fixture.enters, data.enters, "enters")
            compare(fixture.button_clicks, data.clicks, "button clicks")
            compare(fixture.field_accepts, data.accepts, "field accepts")
            compare(fixture.search_accepts, data.searches || 0, "searches")
        }

        // A panel opened, or shown again, answers its keys at once, before anything inside it
        // was clicked, with the keyboard in its first field: a letter typed at once lands there,
        // and Tab goes on to its next control, not to the page's.
        // A check box of the form is one of its fields: Return there runs the form's action, as
        // in a text field, and leaves the box as it was; Space ticks it.
        function test_a_check_box_answers_return_as_a_field_data() {
            return [
                { tag: "Return", key: Qt.Key_Return, enters: 1, checked: true },
                { tag: "Enter of the keypad", key: Qt.Key_Enter, enters: 1, checked: true },
                { tag: "Space", key: Qt.Key_Space, enters: 0, checked: false },
            ]
        }
        function test_a_check_box_answers_return_as_a_field(data) {
            const fixture = make({ with_box: true })
            const box = findChild(fixture, "panel_box")
            box.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(fixture.enters, data.enters, "the form's Return")
            compare(box.checked, data.checked, "the box's state")
            compare(fixture.button_clicks, 0)
        }

        function test_an_opened_panel_takes_the_focus_data() {
            return [{ tag: "modal", modal: true }, { tag: "side panel", modal: false }]
        }
        function test_an_opened_panel_takes_the_focus(data) {
            const fixture = make({ modal: data.modal })
            compare(focused_name(fixture), "first_field")
            keyClick(Qt.Key_Escape)
            compare(fixture.escapes, 1)
            keyClick(Qt.Key_K)
            compare(findChild(fixture, "first_field").text, "k", "typed into the first field")
            keyClick(Qt.Key_Tab)
            compare(focused_name(fixture), "second_field")
            fixture.panel_shown = false
            focus_target(fixture, "behind_after").forceActiveFocus()
            fixture.panel_shown = true
            compare(focused_name(fixture), "first_field")
            keyClick(Qt.Key_Tab)
            compare(focused_name(fixture), "second_field")
        }

        function test_a_part_of_the_page_leaves_the_focus_where_it_is() {
            const fixture = make({ takes_keyboard_itself: true })
            focus_target(fixture, "behind_before").forceActiveFocus()
            fixture.panel_shown = false
            fixture.panel_shown = true
            compare(focused_name(fixture), "behind_before")
        }

        // A panel shown under a modal question (a page built with both open) leaves the
        // question its focus.
        function test_a_modal_question_keeps_the_focus_from_a_panel_shown_beneath() {
            const fixture = make({ panel_shown: false })
            fixture.with_question = true
            const question = findChild(fixture, "question_loader").item
            verify(question.activeFocus)
            fixture.panel_shown = true
            verify(question.activeFocus)
            keyClick(Qt.Key_Escape)
            compare(fixture.escapes, 0)
        }

        // A question asked over the side panel, answered while the panel stays: the focus goes back
        // to where it was in the panel, so that the panel's keys answer again; when that item
        // went meanwhile, to the panel itself.
        function test_a_question_closed_gives_the_focus_back_to_the_panel_data() {
            return [
                { tag: "over the page, closed", inner: false, close: "unload", start: "second_field",
                  back: "second_field" },
                { tag: "over the page, hidden", inner: false, close: "hide", start: "second_field",
                  back: "second_field" },
                { tag: "inside the panel, closed", inner: true, close: "unload", start: "first_field",
                  back: "first_field" },
                { tag: "the field gone meanwhile", inner: false, close: "unload", start: "repeated_field_0",
                  back: "panel", remove_rows: true },
            ]
        }
        function test_a_question_closed_gives_the_focus_back_to_the_panel(data) {
            const fixture = make({ modal: false })
            findChild(fixture, data.start).forceActiveFocus()
            const loader = findChild(fixture, data.inner ? "inner_loader" : "question_loader")
            if (data.inner) {
                fixture.with_inner = true
            } else {
                fixture.with_question = true
            }
            verify(loader.item.activeFocus, "the question takes the focus")
            if (data.remove_rows) {
                fixture.repeated_rows = 0
            }
            if (data.close === "hide") {
                // The focus goes back once the hiding is done.
                fixture.question_shown = false
            } else if (data.inner) {
                fixture.with_inner = false
            } else {
                fixture.with_question = false
            }
            Patience.compare_soon(test_case, () => focused_name(fixture), data.back, "the focus back")
            keyClick(Qt.Key_Escape)
            compare(fixture.escapes, 1)
        }

        // A panel closed gives the keyboard back to the button that opened it: clicked, also when
        // the panel opens a turn later or its loader takes it away as it hides, with the button
        // shown again in that turn; pressed from the keyboard after a click on another button,
        // which opened nothing, and the keyboard taken back to the opener.
        function test_a_closed_panel_gives_the_focus_back_to_its_opener_data() {
            return [
                { tag: "opened by the click", later: false, hides: false, by: "click" },
                { tag: "opened a turn after the click", later: true, hides: false, by: "click" },
                { tag: "the opener hidden while it is open", later: false, hides: true, by: "click" },
                { tag: "opened by Return after a click elsewhere", later: true, hides: false, by: "key" },
            ]
        }
        function test_a_closed_panel_gives_the_focus_back_to_its_opener(data) {
            const fixture = createTemporaryObject(opening_component, scene,
                                                  { later: data.later, opener_hides: data.hides })
            verify(fixture)
            const opener = focus_target(fixture, "opener")
            const other = focus_target(fixture, "other")
            other.forceActiveFocus(Qt.TabFocusReason)
            if (data.by === "key") {
                mouseClick(findChild(fixture, "other"))
                opener.forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Return)
            } else {
                mouseClick(findChild(fixture, "opener"))
            }
            tryVerify(() => fixture.open, Patience.ms, "the panel opened")
            const field = findChild(findChild(fixture, "panel_loader").item, "panel_field")
            tryVerify(() => field.activeFocus, Patience.ms, "the panel took the keyboard")
            keyClick(Qt.Key_Escape)
            verify(!fixture.open)
            tryVerify(() => opener.activeFocus, Patience.ms, "the opener has the keyboard back")
        }

        // One key is one press: the key that opens a panel does nothing in it. Space opens the
        // panel on its press; its release, which reaches the choice the panel gave the keyboard
        // to, does not open the choice's list. Return neither.
        function test_the_key_that_opens_a_panel_does_nothing_in_it_data() {
            return [{ tag: "Space", key: Qt.Key_Space }, { tag: "Return", key: Qt.Key_Return }]
        }
        function test_the_key_that_opens_a_panel_does_nothing_in_it(data) {
            const fixture = createTemporaryObject(opening_component, scene, { choice_first: true })
            verify(fixture)
            focus_target(fixture, "opener").forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            tryVerify(() => fixture.open, Patience.ms, "the panel opened")
            const choice = findChild(findChild(fixture, "panel_loader").item, "panel_choice")
            tryVerify(() => choice.activeFocus, Patience.ms, "the choice took the keyboard")
            verify(!choice.popup.visible, "the choice's list stays closed")
            keyClick(Qt.Key_Space)
            tryVerify(() => choice.popup.visible, Patience.ms, "Space pressed there opens it")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !choice.popup.visible, Patience.ms)
        }

        // A press on one of the panel's buttons that shows it for another record: a copy's
        // "Dupliquer", which ends nothing, opens the copy in its first field (the button gone
        // with the record it copied, never to the button beside it); a save's, which keeps the
        // panel on what it saved, leaves the keyboard on the save. By a key and by a click.
        function test_a_press_that_shows_another_record_data() {
            return [
                { tag: "Return on the copy", button: "copy_button", by: "key", lands: "first_field" },
                { tag: "a click on the copy", button: "copy_button", by: "click", lands: "first_field" },
                { tag: "Return on the save", button: "save_button", by: "key", lands: "save_button" },
                { tag: "a click on the save", button: "save_button", by: "click", lands: "save_button" },
            ]
        }
        function test_a_press_that_shows_another_record(data) {
            const fixture = make({ with_record_buttons: true })
            focus_target(fixture, data.button).forceActiveFocus(Qt.TabFocusReason)
            if (data.by === "key") {
                keyClick(Qt.Key_Return)
            } else {
                mouseClick(findChild(fixture, data.button))
            }
            verify(fixture.shows !== "stored", "the panel shows another record")
            Patience.compare_soon(test_case, () => focused_name(fixture), data.lands, "the keyboard")
        }

        // The field holding the focus taken away while the panel stays (its row rebuilt for
        // another record): the panel takes the focus back, on a field where it can be typed
        // in (the row's field made anew is no Tab stop, so its first one), and answers its keys.
        function test_a_panel_takes_back_the_focus_its_field_lost() {
            const fixture = make({ modal: false })
            findChild(fixture, "repeated_field_0").forceActiveFocus()
            fixture.repeated_rows = 0
            fixture.repeated_rows = 1
            tryVerify(() => focused_name(fixture) === "first_field", Patience.ms,
                      "the panel's first field has the keyboard")
            keyClick(Qt.Key_Escape)
            compare(fixture.escapes, 1)
        }

        // Escape in an open list or calendar closes only that; the next Escape is the panel's.
        function test_escape_closes_an_open_list_first_data() {
            return [
                { tag: "choice box", open: (fixture) => mouseClick(findChild(fixture, "choice_box")),
                  shown: (fixture) => findChild(fixture, "choice_box").popup.visible },
                { tag: "choice box opened by the keyboard", open: (fixture) => {
                      findChild(fixture, "choice_box").forceActiveFocus(Qt.TabFocusReason)
                      keyClick(Qt.Key_Space)
                  },
                  shown: (fixture) => findChild(fixture, "choice_box").popup.visible },
                { tag: "choice list", open: (fixture) => mouseClick(findChild(fixture, "category_field")),
                  shown: (fixture) => findChild(fixture, "category_field").popup_id !== null },
                { tag: "calendar", open: (fixture) => {
                      mouseClick(findChild(fixture, "date_field"))
                      mouseClick(findChild(fixture, "calendar_button"))
                  },
                  shown: (fixture) => findChild(fixture, "date_field").popup_handle !== null },
            ]
        }
        function test_escape_closes_an_open_list_first(data) {
            const fixture = make({ modal: false, with_lists: true })
            data.open(fixture)
            tryVerify(() => data.shown(fixture), Patience.ms, "the list is open")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !data.shown(fixture), Patience.ms, "the first Escape closes the list")
            compare(fixture.escapes, 0, "the panel stays open")
            keyClick(Qt.Key_Escape)
            compare(fixture.escapes, 1, "the second Escape is the panel's")
        }

        // A hover bubble shown in the panel is no list: Escape still closes the panel.
        function test_a_hover_bubble_leaves_escape_to_the_panel() {
            const fixture = make({ modal: false, with_lists: true })
            focus_target(fixture, "first_field").forceActiveFocus()
            const tooltip = findChild(fixture, "tooltip")
            mouseMove(tooltip, 10, 10)
            mouseMove(tooltip, 12, 12)
            tryVerify(() => tooltip.shown, Patience.ms, "the bubble is shown")
            keyClick(Qt.Key_Escape)
            compare(fixture.escapes, 1)
        }

        // A confirmation opened inside a panel keeps Tab and Escape to itself.
        function test_an_inner_confirmation_keeps_its_keys() {
            const fixture = make({ with_inner: true })
            focus_target(fixture, "inner_first").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            compare(focused_name(fixture), "inner_second")
            keyClick(Qt.Key_Tab)
            compare(focused_name(fixture), "inner_first")
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            compare(focused_name(fixture), "inner_second")
            keyClick(Qt.Key_Escape)
            compare(fixture.inner_escapes, 1)
            compare(fixture.escapes, 0)
            fixture.with_inner = false
            focus_target(fixture, "second_field").forceActiveFocus()
            keyClick(Qt.Key_Escape)
            compare(fixture.escapes, 1)
        }

        // Closed from the keyboard, a panel gives the keyboard back as Tab gives it: the
        // toolkit's button that opened it draws its focus again.
        function test_a_panel_closed_by_a_key_rings_its_toolkit_opener() {
            const fixture = createTemporaryObject(opening_component, scene)
            verify(fixture)
            const opener = findChild(fixture, "plain_opener")
            opener.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            tryVerify(() => fixture.open, Patience.ms, "the panel opened")
            const field = findChild(findChild(fixture, "panel_loader").item, "panel_field")
            tryVerify(() => field.activeFocus, Patience.ms, "the panel took the keyboard")
            keyClick(Qt.Key_Escape)
            tryVerify(() => opener.activeFocus, Patience.ms, "the opener has the keyboard back")
            verify(opener.visualFocus, "its focus is drawn")
        }

        // The row of the table whose record `key` names.
        function row_of(table, key) {
            const lines = findChild(table, "lines")
            const shown = lines.contentItem.children
            for (let at = 0; at < shown.length; ++at) {
                const line = shown[at]
                const row = findChild(line, "row")
                if (row && row.row_key === key && line.visible) {
                    return row
                }
            }
            return null
        }

        // The keyboard on a row's edit button as the table's rows go from under it: made anew
        // by a reload (after a save), its row deleted, the last row deleted, every row deleted.
        // It lands on the same button of the row made anew, else of the next row, else of the
        // row before, else on the table's "Nouveau"; never on the window.
        function test_the_keyboard_stays_on_the_table_as_its_rows_go_data() {
            return [
                { tag: "the rows made anew", from: "b", after: ["a", "b", "c"], lands: "b", anew: true },
                { tag: "its row deleted", from: "b", after: ["a", "c"], lands: "c" },
                { tag: "the last row deleted", from: "c", after: ["a", "b"], lands: "b" },
                { tag: "every row deleted", from: "b", after: [], lands: "" },
            ]
        }
        function test_the_keyboard_stays_on_the_table_as_its_rows_go(data) {
            const table = createTemporaryObject(table_component, scene)
            verify(table)
            tryVerify(() => row_of(table, data.from) !== null, Patience.ms, "the rows are laid out")
            keyClick(Qt.Key_Shift)
            focus_target(row_of(table, data.from), "edit_action").forceActiveFocus(Qt.TabFocusReason)
            if (data.anew) {
                table.keys = []
            }
            table.keys = data.after
            const lands = () => data.lands === "" ? focus_target(table, "new_button")
                                                  : row_of(table, data.lands)
                                                    && focus_target(row_of(table, data.lands), "edit_action")
            tryVerify(() => lands() && lands().activeFocus, Patience.ms, "the keyboard landed where it belongs")
        }

        // A press told by its form takes the keyboard, with the refusal that answers it a while
        // later, to the control the refusal's holder names: ringed after a key, its ring waiting
        // after a click; in a surface and in a section alike. A refusal that answers no press, or
        // comes after the user's next key, moves nothing.
        function test_a_press_told_by_its_form_data() {
            return [
                { tag: "clicked entry", press: "click", lands: "listing_keys", waits: true },
                { tag: "Return on the entry", press: "key", lands: "listing_keys", waits: false },
                { tag: "clicked entry, in a section", surface: false, press: "click", lands: "listing_keys",
                  waits: true },
                { tag: "Return on the entry, in a section", surface: false, press: "key", lands: "listing_keys",
                  waits: false },
                { tag: "no press", press: "none", lands: "entry" },
                { tag: "a key before the refusal", press: "key", then_key: true, lands: "entry" },
                { tag: "Return on an entry of the listing", from: "listed_entry", press: "key",
                  lands: "listed_entry" },
            ]
        }
        function test_a_press_told_by_its_form(data) {
            const fixture = createTemporaryObject(press_fixture_component, scene,
                                                  { surface: data.surface !== false })
            verify(fixture)
            const entry = findChild(fixture, data.from || "entry")
            const keys = findChild(fixture, "listing_keys")
            entry.forceActiveFocus(Qt.TabFocusReason)
            if (data.press === "click") mouseClick(entry)
            else if (data.press === "key") keyClick(Qt.Key_Return)
            entry.forceActiveFocus(Qt.TabFocusReason)
            if (data.then_key) keyClick(Qt.Key_Shift)
            wait(0)
            fixture.refusal = "Le fichier sélectionné est endommagé."
            Patience.settle(test_case, fixture)
            const holder = findChild(fixture, data.lands)
            verify(holder.activeFocus, "the keyboard is on " + data.lands)
            if (data.lands === "listing_keys") compare(keys.ring_waits_for_a_key, data.waits, "the ring waits")
        }

        // A section's keys are the page's: Escape and Tab go on past it.
        function test_a_section_leaves_its_keys_to_the_page() {
            const fixture = createTemporaryObject(press_fixture_component, scene, { surface: false })
            verify(fixture)
            findChild(fixture, "entry").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Escape)
            compare(fixture.escapes, 0, "Escape is not the section's")
            keyClick(Qt.Key_Tab)
            verify(focus_target(fixture, "behind_after").activeFocus, "Tab goes on out of the section")
        }
    }
}
