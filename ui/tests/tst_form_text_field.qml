import QtQuick
import QtTest
import Quillmoor

Item {
    id: scene
    width: 400
    height: 200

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

        function test_typing_goes_on_after_the_value() {
            const made = make({ text: scene.long_label })
            made.before.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(made.field.activeFocus)
            compare(made.field.cursorPosition, scene.long_label.length)
            keyClick(Qt.Key_X)
            compare(made.field.text, scene.long_label + "x")
            // Left again, the field shows the start of what was typed.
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
