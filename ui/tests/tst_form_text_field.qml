import QtQuick
import QtTest
import Quillmoor

Item {
    id: scene
    width: 400
    height: 400

    readonly property string long_label: "Virement de la famille Lefèvre-Dubois-Martinez à Saint-Rémy"

    Component {
        id: field_component
        Column {
            property alias field: field
            property alias before: before
            FormTextField {
                id: before
                width: 160
            }
            FormTextField {
                id: field
                width: 160
            }
        }
    }

    // Each kind of one-line field between two others, holding a value the program proposed.
    Component {
        id: plain_kind
        Column {
            property alias before: before
            property alias after: after
            readonly property Item holder: field
            function propose(text) { field.text = text }
            function mark_proposed() { field.proposed = true }
            FormTextField { id: before; width: 160 }
            FormTextField { id: field; width: 160 }
            FormTextField { id: after; width: 160 }
        }
    }
    Component {
        id: editor_kind
        Column {
            property alias before: before
            property alias after: after
            readonly property Item holder: field
            function propose(text) { field.value = text }
            function mark_proposed() { field.proposed = true }
            FormTextField { id: before; width: 160 }
            EditorLineEdit { id: field; width: 160 }
            FormTextField { id: after; width: 160 }
        }
    }
    Component {
        id: loan_row_kind
        Column {
            property alias before: before
            property alias after: after
            readonly property Item holder: row
            function propose(text) { row.text = text }
            function mark_proposed() { row.proposed = true }
            FormTextField { id: before; width: 160 }
            LoanFormTextRow { id: row; width: 160; label: "Durée du crédit" }
            FormTextField { id: after; width: 160 }
        }
    }
    Component {
        id: date_kind
        Column {
            property alias before: before
            property alias after: after
            readonly property Item holder: date
            function propose(text) { date.text = text }
            function mark_proposed() { date.proposed = true }
            FormTextField { id: before; width: 160 }
            DateField { id: date; width: 200; height: 38 }
            FormTextField { id: after; width: 160 }
        }
    }

    TestCase {
        name: "FormTextField"
        when: windowShown

        function make(properties) {
            const made = createTemporaryObject(field_component, scene)
            verify(made)
            for (const key in properties) made.field[key] = properties[key]
            return made
        }

        // Where the value's first character stands in the field's view: 0 at its start.
        function first_glyph_x(field) {
            return field.positionToRectangle(0).x
        }

        function test_a_long_value_shows_its_start_until_typed_in_data() {
            // how the value reaches the field while nobody types in it
            return [
                { tag: "given when made", set_later: false },
                { tag: "set by the screen later", set_later: true },
            ]
        }

        function test_a_long_value_shows_its_start_until_typed_in(data) {
            const made = make(data.set_later ? { text: "Loyer" } : { text: scene.long_label })
            const field = made.field
            if (data.set_later) field.text = scene.long_label
            verify(field.contentWidth > field.width)
            compare(field.cursorPosition, 0)
            compare(first_glyph_x(field), 0)
        }

        function kinds() {
            return [
                { name: "text field", component: plain_kind, proposed: "240", typed: "120" },
                { name: "editor line", component: editor_kind, proposed: "1 250,00", typed: "80" },
                { name: "loan form row", component: loan_row_kind, proposed: "240", typed: "120" },
                { name: "date field", component: date_kind, proposed: "02/01/2027", typed: "15/03/2026" },
            ]
        }
        // The kind made between its two neighbours, and its text input (a row's or a date's own).
        function make_kind(kind) {
            const made = createTemporaryObject(kind.component, scene)
            verify(made)
            made.propose(kind.proposed)
            const input = findChild(made.holder, "line_edit") || findChild(made.holder, "field") || made.holder
            compare(input.text, kind.proposed)
            return { made: made, input: input }
        }

        // A value the field holds (proposed, or typed before) is replaced by what is typed when
        // the field takes the keyboard by a key or as the field a surface opens on.
        function test_a_value_reached_by_a_key_is_replaced_by_what_is_typed_data() {
            const rows = []
            for (const kind of kinds()) {
                for (const way of ["Tab", "Shift+Tab", "the surface opens on it"]) {
                    rows.push({ tag: kind.name + ", " + way, kind: kind, way: way })
                }
            }
            return rows
        }
        function test_a_value_reached_by_a_key_is_replaced_by_what_is_typed(data) {
            const { made, input } = make_kind(data.kind)
            if (data.way === "Tab") {
                made.before.forceActiveFocus()
                keyClick(Qt.Key_Tab)
            } else if (data.way === "Shift+Tab") {
                made.after.forceActiveFocus()
                keyClick(Qt.Key_Backtab)
            } else {
                input.forceActiveFocus()
            }
            verify(input.activeFocus)
            compare(input.selectedText, data.kind.proposed)
            for (const key of data.kind.typed) keyClick(key)
            compare(input.text, data.kind.typed)
        }

        // A click puts the caret where it lands, in every kind: the user edits the value there.
        function test_a_click_in_a_value_edits_it_where_it_lands_data() {
            return kinds().map(kind => ({ tag: kind.name, kind: kind }))
        }
        function test_a_click_in_a_value_edits_it_where_it_lands(data) {
            const { input } = make_kind(data.kind)
            mouseClick(input, input.width - 2, input.height / 2)
            tryVerify(() => input.activeFocus)
            compare(input.selectedText, "")
            keyClick(Qt.Key_Backspace)
            compare(input.text, data.kind.proposed.slice(0, -1))
        }

        // A proposal, however the field is reached (a click too), is replaced by what is typed,
        // and Backspace clears it whole.
        function test_a_proposal_is_replaced_however_the_field_is_reached_data() {
            const rows = []
            for (const kind of kinds()) {
                for (const way of ["a click at its end", "a click in it", "Tab", "the surface opens on it"]) {
                    rows.push({ tag: kind.name + ", " + way, kind: kind, way: way })
                }
            }
            return rows
        }
        function test_a_proposal_is_replaced_however_the_field_is_reached(data) {
            const { made, input } = make_kind(data.kind)
            made.mark_proposed()
            if (data.way === "a click at its end") {
                mouseClick(input, input.width - 2, input.height / 2)
            } else if (data.way === "a click in it") {
                mouseClick(input, input.positionToRectangle(1).x + input.leftPadding, input.height / 2)
            } else if (data.way === "Tab") {
                made.before.forceActiveFocus()
                keyClick(Qt.Key_Tab)
            } else {
                input.forceActiveFocus()
            }
            tryVerify(() => input.activeFocus)
            tryCompare(input, "selectedText", data.kind.proposed)
            keyClick(Qt.Key_Backspace)
            compare(input.text, "")
            for (const key of data.kind.typed) keyClick(key)
            compare(input.text, data.kind.typed)
        }

        // A proposal is selected whole by the first click only: the click after it, in a field
        // reached by a click or given the keyboard by the program, places the caret where it
        // lands, so the user can edit the proposal in place.
        function test_a_second_click_in_a_proposal_places_the_caret_data() {
            const rows = []
            for (const kind of kinds()) {
                for (const way of ["a click", "the surface opens on it"]) {
                    rows.push({ tag: kind.name + ", reached by " + way, kind: kind, way: way })
                }
            }
            return rows
        }
        function test_a_second_click_in_a_proposal_places_the_caret(data) {
            const { made, input } = make_kind(data.kind)
            made.mark_proposed()
            if (data.way === "a click") {
                mouseClick(input, input.width - 2, input.height / 2)
            } else {
                input.forceActiveFocus()
                mouseClick(input, input.width - 2, input.height / 2)
            }
            tryVerify(() => input.activeFocus)
            tryCompare(input, "selectedText", data.kind.proposed)
            mouseClick(input, input.positionToRectangle(1).x + input.leftPadding, input.height / 2)
            // A proposal's selection is made in the turn after the release: let that turn pass.
            wait(0)
            compare(input.selectedText, "")
            compare(input.cursorPosition, 1)
            keyClick(Qt.Key_9)
            compare(input.text, data.kind.proposed[0] + "9" + data.kind.proposed.slice(1))
        }

        // A proposal the user typed in is the user's: a click places the caret where it lands.
        function test_a_proposal_typed_in_is_edited_where_a_click_lands_data() {
            return kinds().map(kind => ({ tag: kind.name, kind: kind }))
        }
        function test_a_proposal_typed_in_is_edited_where_a_click_lands(data) {
            const { made, input } = make_kind(data.kind)
            made.mark_proposed()
            input.forceActiveFocus()
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_0)
            made.after.forceActiveFocus()
            mouseClick(input, input.width - 2, input.height / 2)
            tryVerify(() => input.activeFocus)
            compare(input.selectedText, "")
            keyClick(Qt.Key_1)
            compare(input.text, data.kind.proposed + "01")
        }

        // What the user typed, given back to its field by every way but Tab (a question answered
        // by a key or a click, its page shown again, a refusal after a press, a list closed),
        // holds the caret and the selection where the user left them: the next letter goes on
        // with the typing there, or replaces only what the user had selected. The selection Tab
        // makes on its way through the field is not the user's.
        function test_a_value_given_back_keeps_the_caret_where_the_user_left_it_data() {
            const rows = []
            for (const kind of kinds()) {
                const ways = ["after a key", "after a click"]
                if (kind.component === date_kind) ways.push("as its calendar closes")
                for (const way of ways) {
                    for (const left of ["caret at the end", "caret inside", "a part selected",
                                        "Tab passed through it since"]) {
                        rows.push({ tag: kind.name + ", given back " + way + ", " + left,
                                    kind: kind, way: way, left: left })
                    }
                }
            }
            return rows
        }
        function test_a_value_given_back_keeps_the_caret_where_the_user_left_it(data) {
            const { made, input } = make_kind(data.kind)
            mouseClick(input, input.width - 2, input.height / 2)
            tryVerify(() => input.activeFocus)
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_5)
            const typed = data.kind.proposed + "5"
            compare(input.text, typed)
            let expected = typed + "x"
            if (data.left === "caret inside") {
                keyClick(Qt.Key_Left)
                keyClick(Qt.Key_Left)
                expected = typed.slice(0, -2) + "x" + typed.slice(-2)
            } else if (data.left === "a part selected") {
                keyClick(Qt.Key_Left, Qt.ShiftModifier)
                keyClick(Qt.Key_Left, Qt.ShiftModifier)
                expected = typed.slice(0, -2) + "x"
            } else if (data.left === "Tab passed through it since") {
                // Selected whole by Tab on the way, as every field Tab reaches is.
                keyClick(Qt.Key_Tab)
                keyClick(Qt.Key_Backtab)
                compare(input.selectedText, typed)
                keyClick(Qt.Key_Tab)
                verify(!input.activeFocus)
            }
            // The keyboard goes elsewhere (a question's button, another page, the form's
            // button), then comes back as the program gives it: as Tab gives it after a key,
            // else as no key gave it.
            if (data.way === "after a key") {
                made.after.forceActiveFocus()
                keyClick(Qt.Key_Return)
                input.forceActiveFocus(Qt.TabFocusReason)
            } else if (data.way === "as its calendar closes") {
                made.holder.open_calendar()
                tryVerify(() => made.holder.popup_handle !== null && made.holder.popup_handle.opened)
                tryVerify(() => !input.activeFocus)
                keyClick(Qt.Key_Escape)
                tryVerify(() => input.activeFocus)
            } else {
                mouseClick(made.after, 4, made.after.height / 2)
                tryVerify(() => made.after.activeFocus)
                input.forceActiveFocus(Qt.OtherFocusReason)
            }
            verify(input.activeFocus)
            keyClick(Qt.Key_X)
            compare(input.text, expected)
        }

        // What the user typed and then reached again by Tab is selected whole, as every
        // field reached by Tab is; by Shift+Tab too.
        function test_a_value_typed_and_reached_again_by_tab_is_selected_whole_data() {
            return kinds().map(kind => ({ tag: kind.name, kind: kind }))
        }
        function test_a_value_typed_and_reached_again_by_tab_is_selected_whole(data) {
            const { made, input } = make_kind(data.kind)
            mouseClick(input, input.width - 2, input.height / 2)
            tryVerify(() => input.activeFocus)
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_5)
            made.after.forceActiveFocus()
            keyClick(Qt.Key_Backtab)
            verify(input.activeFocus)
            compare(input.selectedText, data.kind.proposed + "5")
        }

        // A long value reached by Tab and left again shows its start once more.
        function test_a_long_value_left_again_shows_its_start() {
            const made = make({ text: scene.long_label })
            made.before.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(made.field.activeFocus)
            keyClick(Qt.Key_Backtab)
            verify(made.before.activeFocus)
            compare(made.field.cursorPosition, 0)
            compare(first_glyph_x(made.field), 0)
        }

        function test_a_click_places_the_cursor_where_it_lands() {
            const made = make({ text: scene.long_label })
            mouseClick(made.field, made.field.leftPadding + 1, made.field.height / 2)
            verify(made.field.activeFocus)
            compare(made.field.cursorPosition, 0)
            keyClick(Qt.Key_X)
            compare(made.field.text, "x" + scene.long_label)
        }
    }
}
