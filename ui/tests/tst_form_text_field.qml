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
