import QtQuick
import QtTest
import Quillmoor

// An asset's valuations in its editor: more than its list shows, and the bar says so and lies
// beside the values, not over them; as many as it shows, and there is no bar.
Item {
    id: scene
    width: 1400
    height: 900

    Component {
        id: page_component
        NetWorthPage {
            width: scene.width
            height: scene.height
            tab_index: 1
        }
    }
    Component {
        id: rows_component
        ListModel {}
    }

    TestCase {
        name: "ValuationHistory"
        when: windowShown

        function valuations(count) {
            const rows = createTemporaryObject(rows_component, scene)
            for (let i = 0; i < count; ++i) {
                rows.append({ date_text: "01/01/2024", value_text: (100 + i) + " 000,00 €" })
            }
            return rows
        }

        function test_the_bar_shows_when_valuations_lie_below_data() {
            return [
                { tag: "24 of 6 shown", financial: false, count: 24, bar: true },
                { tag: "7 of 6 shown", financial: false, count: 7, bar: true },
                { tag: "6 of 6 shown", financial: false, count: 6, bar: false },
                { tag: "financial, 4 of 3 shown", financial: true, count: 4, bar: true },
                { tag: "financial, 3 of 3 shown", financial: true, count: 3, bar: false },
            ]
        }
        function test_the_bar_shows_when_valuations_lie_below(data) {
            const page = createTemporaryObject(page_component, scene, {
                editor_mode: 2, asset_is_financial: data.financial, valuations: valuations(data.count) })
            verify(page)
            const list = findChild(page, "valuation_list")
            verify(list)
            const bar = findChild(list, "valuation_scroll_bar")
            verify(bar, "the valuations have a scroll bar")
            tryVerify(() => findChild(list, "valuation_0") !== null)
            compare(bar.visible, data.bar)
            if (!data.bar) {
                return
            }
            // In the room the rows leave it: no value under the bar.
            const value = findChild(findChild(list, "valuation_0"), "value")
            verify(bar.mapToItem(list, 0, 0).x >= value.mapToItem(list, 0, 0).x + value.width,
                   "the bar stands beside the values")
            verify(bar.mapToItem(list, 0, 0).x + bar.width <= list.width, "the bar stands inside the list")
            // Dragged to its end, the oldest valuation shows.
            bar.position = 1 - bar.size
            tryVerify(() => findChild(list, "valuation_" + (data.count - 1)) !== null)
            const last = findChild(list, "valuation_" + (data.count - 1))
            tryVerify(() => last.mapToItem(list, 0, 0).y + last.height <= list.height + 0.5)
        }
    }
}
