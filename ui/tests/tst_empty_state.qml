import QtQuick
import QtTest
import Quillmoor

Item {
    id: scene
    width: 600
    height: 400

    Component {
        id: empty_component
        EmptyState {
            width: 300
            height: 200
            icon: "qrc:/qt/qml/Quillmoor/icons/line_chart.svg"
            message: "Aucune opération comptabilisée."
        }
    }

    TestCase {
        name: "EmptyState"
        when: windowShown

        function make(properties) {
            const state = createTemporaryObject(empty_component, scene, properties || {})
            verify(state)
            return state
        }

        function cleanup() {
            Theme.theme_index = 0
        }

        function test_badge_and_message_sit_together_in_the_middle() {
            const state = make({})
            const row = findChild(state, "badge_row")
            const badge = findChild(state, "badge")
            const icon = findChild(state, "icon")
            const message = findChild(state, "message")
            const content = 44 + 10 + message.implicitHeight
            compare(row.y, (200 - content) / 2)
            compare(row.height, 44)
            compare(badge.x, (300 - 44) / 2)
            compare(badge.radius, 22)
            compare(icon.x, 12)
            compare(icon.width, 20)
            compare(message.y, row.y + 54)
            compare(message.width, 300)
            compare(message.horizontalAlignment, Text.AlignHCenter)
            compare(message.font.pixelSize, 13)
            compare(message.textFormat, Text.PlainText)
            compare(state.layout_info(-1).preferred, content)
        }

        function test_narrow_component_keeps_the_badge_at_its_left_edge() {
            const state = make({ width: 30 })
            compare(findChild(state, "badge").x, 0)
        }

        function test_long_message_wraps_and_the_wanted_height_grows() {
            const long_text = "Aucune opération comptabilisée pour cette période ni pour la précédente, ni avant."
            const state = make({ width: 120, message: long_text })
            const message = findChild(state, "message")
            verify(message.lineCount > 1)
            const one_line = make({ width: 2000, message: long_text })
            verify(state.layout_info(-1).preferred > one_line.layout_info(-1).preferred)
            // Measuring at another width leaves the message shown as it was.
            const lines = message.lineCount
            compare(state.layout_info(2000).preferred, one_line.layout_info(-1).preferred)
            compare(message.lineCount, lines)
        }

        function test_empty_message_still_shows_the_badge() {
            const state = make({ message: "" })
            verify(findChild(state, "badge").visible)
            compare(findChild(state, "badge_row").y, (200 - 54 - findChild(state, "message").implicitHeight) / 2)
        }

        function test_colours_data() {
            return [{ tag: "Blue", index: 0 }, { tag: "Green", index: 1 }, { tag: "Purple", index: 2 },
                    { tag: "Copper", index: 3 }, { tag: "Dark", index: 4 }]
        }

        function test_colours(data) {
            const state = make({})
            Theme.theme_index = data.index
            verify(Qt.colorEqual(findChild(state, "badge").color, Theme.surface_muted))
            verify(Qt.colorEqual(findChild(state, "icon").color, Theme.disabled_text))
            verify(Qt.colorEqual(findChild(state, "message").color, Theme.text_muted))
        }
    }
}
