import QtQuick
import QtTest
import Quillmoor

Item {
    id: scene
    width: 800
    height: 200

    Component {
        id: heading_component
        SectionHeading {
            width: 600
            title: "Budget par catégorie"
        }
    }

    TestCase {
        name: "SectionHeading"
        when: windowShown

        function make(properties) {
            const heading = createTemporaryObject(heading_component, scene, properties || {})
            verify(heading)
            return heading
        }

        function cleanup() {
            Theme.theme_index = 0
        }

        function test_text_then_rule() {
            const heading = make({})
            const title = findChild(heading, "title")
            const box = findChild(heading, "rule_box")
            const rule = findChild(heading, "rule")
            compare(heading.height, 28)
            compare(title.width, title.implicitWidth)
            compare(title.height, 28)
            compare(title.font.pixelSize, 17)
            compare(title.font.weight, 600)
            compare(box.x, title.implicitWidth + 14)
            compare(box.width, 600 - title.implicitWidth - 14)
            compare(rule.y, 13.5)
            compare(rule.height, 1)
            compare(rule.width, box.width)
            compare(heading.implicitWidth, title.implicitWidth + 14)
            compare(title.Accessible.name, "Budget par catégorie")
        }

        function test_empty_and_too_long_titles() {
            const empty = make({ title: "" })
            compare(findChild(empty, "rule_box").x, 14)
            const too_long = make({ width: 100, title: "Échéances passées et à venir · 90 jours" })
            const title = findChild(too_long, "title")
            verify(!title.truncated)
            compare(title.width, title.implicitWidth)
            compare(findChild(too_long, "rule").width, 0)
        }

        function test_colours_follow_the_theme_data() {
            return [{ tag: "Green", index: 1 }, { tag: "Copper", index: 3 }, { tag: "Dark", index: 4 }]
        }

        function test_colours_follow_the_theme(data) {
            const heading = make({})
            Theme.theme_index = data.index
            verify(Qt.colorEqual(findChild(heading, "title").color, Theme.text))
            verify(Qt.colorEqual(findChild(heading, "rule").color, Theme.border))
        }
    }
}
