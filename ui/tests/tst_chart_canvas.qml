import QtQuick
import QtTest
import Quillmoor

Item {
    id: scene
    width: 700
    height: 400

    Component {
        id: rows_component
        ListModel {}
    }
    Component {
        id: canvas_component
        ChartCanvas {
            x: 50
            y: 100
            width: 500
            height: 200
        }
    }

    TestCase {
        name: "ChartCanvas"
        when: windowShown

        function same_colour(actual, expected, message) {
            verify(Qt.colorEqual(actual, expected), (message || "") + ": " + actual + " is not " + expected)
        }
        function rows(list) {
            const model = createTemporaryObject(rows_component, scene)
            for (const row of list) {
                model.append({ text: row.text || "", x: row.x, value: row.value, emphasized: false })
            }
            return model
        }
        function make(list, properties) {
            const canvas = createTemporaryObject(canvas_component, scene,
                                                 Object.assign({ bars: rows(list) }, properties || {}))
            verify(canvas)
            return canvas
        }
        function bar(canvas, index) {
            const item = findChild(canvas, "chart_bar_" + index)
            verify(item, "bar " + index)
            return item
        }
        function bar_layer(canvas, index) {
            return findChild(bar(canvas, index), "chart_bar_layer")
        }
        function fill(canvas, index) {
            return findChild(bar(canvas, index), "chart_bar_fill")
        }
        // The hover card while it exists; a card that went away may linger until deleted.
        function card(canvas) {
            return findChild(canvas, "chart_hover_loader").item
        }
        function evenly(count) {
            const list = []
            for (let i = 0; i < count; ++i) {
                list.push({ text: "r" + i, x: count === 1 ? 500 : Math.round(i * 1000 / (count - 1)), value: 500 })
            }
            return list
        }
        function cleanup() {
            Theme.theme_index = 0
        }

        function test_bar_widths_follow_the_row_count_data() {
            return [
                { tag: "one row", count: 1, share: 52 },
                { tag: "eleven rows", count: 11, share: 52 },
                { tag: "twelve rows", count: 12, share: 620 / 12 },
                { tag: "sixty-two rows", count: 62, share: 10 },
                { tag: "a hundred rows", count: 100, share: 10 },
            ]
        }
        function test_bar_widths_follow_the_row_count(data) {
            const canvas = make(evenly(data.count))
            for (const index of [0, data.count - 1]) {
                fuzzyCompare(bar(canvas, index).width, data.share * 500 / 1000, 0.01)
            }
            verify(findChild(canvas, "chart_bar_" + data.count) === null, "one bar per row")
        }

        function test_centres_with_and_without_the_inset_data() {
            return [
                { tag: "plain", inset: false, centres: [0, 500, 1000] },
                { tag: "inset", inset: true, centres: [30, 500, 970] },
            ]
        }
        function test_centres_with_and_without_the_inset(data) {
            const canvas = make([{ x: 0, value: 100 }, { x: 500, value: 100 }, { x: 1000, value: 100 }],
                                { inset_x: data.inset })
            for (let i = 0; i < 3; ++i) {
                const item = bar(canvas, i)
                fuzzyCompare(item.x + item.width / 2, data.centres[i] * 500 / 1000, 0.01)
            }
            // Without the inset half of each outer bar lies outside the canvas.
            compare(bar(canvas, 0).x < 0, !data.inset)
            compare(bar(canvas, 2).x + bar(canvas, 2).width > 500, !data.inset)
        }

        function test_bars_grow_from_the_zero_line_data() {
            return [
                { tag: "positive above a middle zero line", baseline: 500, value: 200, top: 40, height: 60,
                  negative: false },
                { tag: "negative below a middle zero line", baseline: 500, value: 800, top: 100, height: 60,
                  negative: true },
                { tag: "on the zero line a 1 px bar", baseline: 500, value: 500, top: 100, height: 1,
                  negative: false },
                { tag: "bottom zero line", baseline: 1000, value: 250, top: 50, height: 150, negative: false },
                { tag: "top zero line, hanging", baseline: 0, value: 300, top: 0, height: 60, negative: true },
            ]
        }
        function test_bars_grow_from_the_zero_line(data) {
            const canvas = make([{ x: 500, value: data.value }], { zero_position: data.baseline })
            const drawn = bar_layer(canvas, 0)
            fuzzyCompare(drawn.y, data.top, 0.01)
            fuzzyCompare(drawn.height, data.height, 0.01)
            same_colour(fill(canvas, 0).color, data.negative ? Theme.error : Theme.accent, "the fill")
        }

        function test_an_empty_model_draws_nothing() {
            for (const given of [[], null]) {
                const canvas = given === null ? createTemporaryObject(canvas_component, scene) : make(given)
                verify(findChild(canvas, "chart_bar_0") === null)
                mouseMove(canvas, 250, 190)
                verify(card(canvas) === null)
                compare(canvas.hovered_index, -1)
            }
        }

        function test_hover_dims_the_others_and_shows_the_card() {
            // Bars 26 px wide centred at 125, 250 and 375 px.
            const canvas = make([{ text: "janv. · 10 €", x: 250, value: 500 }, { text: "févr. · 20 €", x: 500, value: 500 },
                                 { text: "mars · 30 €", x: 750, value: 500 }])
            mouseMove(canvas, 250, 180)
            compare(canvas.hovered_index, 1)
            compare(bar_layer(canvas, 1).opacity, 1.0)
            compare(bar_layer(canvas, 0).opacity, 0.55)
            compare(bar_layer(canvas, 2).opacity, 0.55)
            verify(card(canvas))
            compare(findChild(card(canvas), "chart_hover_text").text, "févr. · 20 €")
            compare(findChild(card(canvas), "chart_hover_text").Accessible.name, "févr. · 20 €")
            // Straight into the next column: the new bar is hovered whatever the order of the notices.
            mouseMove(canvas, 375, 10)
            compare(canvas.hovered_index, 2)
            compare(findChild(card(canvas), "chart_hover_text").text, "mars · 30 €")
            // Into the gap between two bars: everything back at full strength, no card.
            mouseMove(canvas, 310, 180)
            compare(canvas.hovered_index, -1)
            for (let i = 0; i < 3; ++i) {
                compare(bar_layer(canvas, i).opacity, 1.0)
            }
            verify(card(canvas) === null)
            mouseMove(canvas, 125, 100)
            compare(canvas.hovered_index, 0)
            mouseMove(scene, 5, 5)
            compare(canvas.hovered_index, -1)
        }

        function test_card_placement_data() {
            const long_text = "Solde au 31 décembre 2026 du compte joint principal de la famille : 12 345 678,90 €"
            return [
                { tag: "centred over its bar", rows: [{ text: "a", x: 500, value: 500 }], pointer: 250,
                  check: (c, w) => fuzzyCompare(c.x + c.width / 2, 250, 0.5) },
                { tag: "first bar stays inside", rows: [{ text: "un libellé assez long", x: 0, value: 500 }],
                  pointer: 5, check: (c, w) => compare(c.x, 0) },
                { tag: "last bar stays inside", rows: [{ text: "un libellé assez long", x: 1000, value: 500 }],
                  pointer: 495, check: (c, w) => fuzzyCompare(c.x + c.width, 500, 0.01) },
                { tag: "6 px above the bar's top", rows: [{ text: "a", x: 500, value: 500 }], pointer: 250,
                  check: (c, w) => fuzzyCompare(c.y, 100 - 32, 0.01) },
                { tag: "never above the canvas", rows: [{ text: "a", x: 500, value: 50 }], pointer: 250,
                  check: (c, w) => compare(c.y, 0) },
                { tag: "above the zero line for a negative bar", baseline: 500,
                  rows: [{ text: "a", x: 500, value: 900 }], pointer: 250,
                  check: (c, w) => fuzzyCompare(c.y, 100 - 32, 0.01) },
                { tag: "a long label is cut at 260 px", rows: [{ text: long_text, x: 500, value: 500 }], pointer: 250,
                  check: (c, w) => { compare(c.width, 260); verify(findChild(c, "chart_hover_text").truncated) } },
            ]
        }
        function test_card_placement(data) {
            const canvas = make(data.rows, { zero_position: data.baseline === undefined ? 1000 : data.baseline })
            mouseMove(canvas, data.pointer, 195)
            const shown = card(canvas)
            verify(shown)
            compare(shown.height, 26)
            verify(shown.x >= 0 && shown.x + shown.width <= 500 + 0.01, "inside the canvas")
            data.check(shown, canvas.width)
        }

        function test_an_empty_label_gives_a_20_px_card() {
            const canvas = make([{ text: "", x: 500, value: 500 }])
            mouseMove(canvas, 250, 150)
            compare(card(canvas).width, 20)
        }

        function test_new_rows_forget_the_hovered_bar() {
            const canvas = make(evenly(3))
            mouseMove(canvas, 250, 150)
            compare(canvas.hovered_index, 1)
            canvas.bars = rows([{ x: 500, value: 100 }])
            compare(canvas.hovered_index, -1)
            compare(bar_layer(canvas, 0).opacity, 1.0)
            verify(card(canvas) === null)
        }

        function test_dark_recolours_without_rebuilding() {
            const canvas = make([{ text: "a", x: 250, value: 500 }, { text: "b", x: 750, value: 900 }],
                                { zero_position: 800 })
            mouseMove(canvas, 125, 150)
            const positive = fill(canvas, 0)
            const negative = fill(canvas, 1)
            const shown = findChild(card(canvas), "chart_hover_card")
            const text = findChild(card(canvas), "chart_hover_text")
            for (const index of [4, 0]) {
                Theme.theme_index = index
                verify(fill(canvas, 0) === positive && findChild(card(canvas), "chart_hover_card") === shown,
                       "the same items")
                same_colour(positive.color, Theme.accent, "a positive bar")
                same_colour(negative.color, Theme.error, "a negative bar")
                same_colour(shown.color, Theme.surface, "the card")
                same_colour(shown.border.color, Theme.border, "the card's border")
                same_colour(text.color, Theme.text, "the card's text")
            }
            Theme.theme_index = 4
            // An embedder's own colour replaces the theme's.
            canvas.bar_color = Theme.success
            same_colour(positive.color, Theme.success, "the embedder's colour")
        }
    }
}
