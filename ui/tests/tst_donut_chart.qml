import QtQuick
import QtTest
import Quillmoor
import "drawn_text.js" as DrawnText

Item {
    id: scene
    width: 600
    height: 400

    // Three slices from 12 o'clock: a quarter, a half (negative balance), a quarter; the
    // outlines are those the controller writes for these angles.
    readonly property var three_slices: [
        { amount_text: "25,00 €", label: "Courant", percent_text: "25 %", color_index: 0, start_angle: -90, sweep: 90,
          highlighted: false,
          path: "M 60.000 4.000 A 56 56 0 0 1 116.000 60.000 L 92.000 60.000 A 32 32 0 0 0 60.000 28.000 Z" },
        { amount_text: "−50,00 €", label: "Carte", percent_text: "50 %", color_index: 1, start_angle: 0, sweep: 180,
          highlighted: true,
          path: "M 116.000 60.000 A 56 56 0 0 1 4.000 60.000 L 28.000 60.000 A 32 32 0 0 0 92.000 60.000 Z" },
        { amount_text: "25,00 €", label: "", percent_text: "25 %", color_index: 14, start_angle: 180, sweep: 90,
          highlighted: false,
          path: "M 4.000 60.000 A 56 56 0 0 1 60.000 4.000 L 60.000 28.000 A 32 32 0 0 0 28.000 60.000 Z" },
    ]

    // The same rows as a list model with roles, as the window's models are.
    ListModel {
        id: slice_model
        Component.onCompleted: {
            for (const slice of scene.three_slices) {
                slice_model.append(slice)
            }
        }
    }

    Component {
        id: chart_component
        DonutChart {
            x: 10
            y: 10
            width: 400
            center_caption: "Solde total"
            center_value: "0,00 €"
        }
    }

    // A chart with a 100 px ring in a clipping view 110 px high between two bands as high: what
    // the view scrolls out of sight must not be drawn on either band.
    Component {
        id: scrolled_component
        Rectangle {
            id: frame
            readonly property alias body: body
            readonly property alias chart: chart
            width: 420
            height: 330
            color: Theme.background
            Flickable {
                id: body
                y: 110
                width: frame.width
                height: 110
                clip: true
                contentWidth: frame.width
                contentHeight: 900
                DonutChart {
                    id: chart
                    y: 300
                    width: 400
                    chart_size: 100
                    model: scene.three_slices
                }
            }
        }
    }

    TestCase {
        name: "DonutChart"
        when: windowShown

        function cleanup() {
            Theme.theme_index = 0
        }
        function make(properties) {
            const chart = createTemporaryObject(chart_component, scene, properties || {})
            verify(chart)
            return chart
        }
        function near(actual, expected, what) {
            verify(Math.abs(actual.r - expected.r) < 0.03 && Math.abs(actual.g - expected.g) < 0.03
                   && Math.abs(actual.b - expected.b) < 0.03, what + ": " + actual + " is not " + expected)
        }
        // A point of the ring square at `radius` units of the 120-unit frame and `angle` degrees.
        function ring_point(chart, radius, angle) {
            const scale = chart.chart_size / 120
            const t = angle * Math.PI / 180
            return Qt.point((60 + radius * Math.cos(t)) * scale, (60 + radius * Math.sin(t)) * scale)
        }
        function visible_tooltips(chart) {
            const ring = findChild(chart, "donut_ring")
            const shown = []
            for (let i = 0; i < ring.children.length; ++i) {
                const child = ring.children[i]
                if (child.objectName === "donut_tooltip" && child.visible) {
                    shown.push(child.value_text)
                }
            }
            return shown
        }

        function test_both_kinds_of_list_give_the_same_slices_data() {
            return [{ tag: "plain list", list: "array" }, { tag: "list model", list: "model" }]
        }
        function test_both_kinds_of_list_give_the_same_slices(data) {
            const chart = make({ model: data.list === "array" ? scene.three_slices : slice_model })
            compare(chart.row_count, 3)
            const legend = findChild(chart, "donut_legend")
            compare(legend.count, 3)
            waitForRendering(chart)
            const image = grabImage(chart)
            // The band's middle (radius 44) in each slice is that slice's colour; the hole is not.
            near(image.pixel(ring_point(chart, 44, -45).x, ring_point(chart, 44, -45).y), Theme.slice_0, "first")
            near(image.pixel(ring_point(chart, 44, 90).x, ring_point(chart, 44, 90).y), Theme.slice_1, "second")
            // Colour number 14 is past the palette: the default colour.
            near(image.pixel(ring_point(chart, 44, 225).x, ring_point(chart, 44, 225).y), Theme.slice_other,
                 "third")
            near(image.pixel(ring_point(chart, 28, 45).x, ring_point(chart, 28, 45).y), Theme.surface, "hole")
            near(image.pixel(ring_point(chart, 59, -45).x, ring_point(chart, 59, -45).y), Theme.surface,
                 "outside the band")
        }

        function test_the_tooltip_follows_the_slice_under_the_pointer_data() {
            return [
                { tag: "start of the first slice", radius: 44, angle: -90, shown: ["25,00 € · 25 %"] },
                { tag: "inside the second", radius: 44, angle: 45, shown: ["−50,00 € · 50 %"] },
                { tag: "boundary belongs to the later slice", radius: 44, angle: 0, shown: ["−50,00 € · 50 %"] },
                { tag: "band's outer tolerance", radius: 57.5, angle: 200, shown: ["25,00 € · 25 %"] },
                { tag: "hole", radius: 29, angle: 45, shown: [] },
                { tag: "beyond the band", radius: 59, angle: 45, shown: [] },
            ]
        }
        function test_the_tooltip_follows_the_slice_under_the_pointer(data) {
            const chart = make({ model: scene.three_slices })
            const ring = findChild(chart, "donut_ring")
            const point = ring_point(chart, data.radius, data.angle)
            mouseMove(ring, point.x, point.y)
            compare(visible_tooltips(chart), data.shown)
            mouseMove(scene, 590, 390)
            compare(visible_tooltips(chart), [])
        }

        function test_tooltip_card_stays_in_the_square() {
            const chart = make({ model: scene.three_slices })
            const ring = findChild(chart, "donut_ring")
            // Near the top-left of the third slice: clamped to the square's left and top.
            const point = ring_point(chart, 56, 260)
            mouseMove(ring, point.x, point.y)
            let tip = null
            for (let i = 0; i < ring.children.length; ++i) {
                if (ring.children[i].objectName === "donut_tooltip" && ring.children[i].visible) {
                    tip = ring.children[i]
                }
            }
            verify(tip !== null)
            compare(tip.card_height, 26)  // no label: the value line alone
            verify(tip.x >= 0 && tip.y >= 0)
            verify(tip.x + tip.width <= chart.chart_size + 0.01)
            verify(!tip.enabled)
        }

        // A large amount in a small ring: the card keeps to the square, the amount whole on
        // two lines rather than cut or past the square's edge.
        function test_a_long_tooltip_wraps_inside_the_square() {
            const slices = scene.three_slices.map(slice => Object.assign({}, slice))
            slices[2].amount_text = "\u22121 234 567 890,12 €"
            slices[2].label = "Abonnement de la famille Lefèvre-Dubois-Martinez"
            const chart = make({ model: slices, chart_size: 140 })
            const ring = findChild(chart, "donut_ring")
            const point = ring_point(chart, 56, 260)
            mouseMove(ring, point.x, point.y)
            let tip = null
            for (let i = 0; i < ring.children.length; ++i) {
                if (ring.children[i].objectName === "donut_tooltip" && ring.children[i].visible) tip = ring.children[i]
            }
            verify(tip !== null)
            verify(tip.x >= 0 && tip.x + tip.width <= chart.chart_size + 0.01, tip.x + " + " + tip.width)
            const value = findChild(tip, "donut_tooltip_value")
            verify(!value.truncated, "the amount is cut")
            verify(value.lineCount >= 2)
            verify(value.y + value.height <= tip.card_height, "the amount runs past the card")
        }

        function test_the_centre_texts_fit_in_the_hole_data() {
            return [
                { tag: "ten digits", caption: "Solde total", value: "1 234 567 890,12 €" },
                { tag: "negative, wrapped before", caption: "Solde total", value: "\u2212632 154,00 €" },
                { tag: "negative ten digits", caption: "Solde total", value: "\u22121 234 567 890,12 CHF" },
                { tag: "large text", caption: "Total balance", value: "\u22121,234,567,890.12 €", large: true },
            ]
        }
        function test_the_centre_texts_fit_in_the_hole(data) {
            const chart = make({ model: scene.three_slices, center_caption: data.caption, center_value: data.value,
                                 large_text: data.large === true })
            const ring = findChild(chart, "donut_ring")
            const centre = Qt.point(chart.chart_size / 2, chart.chart_size / 2)
            // The hole is the ring's inner circle: 32 of the 120 units.
            const radius = chart.chart_size * 32 / 120
            for (const name of ["donut_caption", "donut_value"]) {
                compare(DrawnText.outside_circle(findChild(chart, name), ring, centre, radius), "", name)
            }
        }

        function test_the_note_adds_its_height_and_wraps() {
            const chart = make({ model: scene.three_slices, width: 340 })
            compare(chart.content_height, 180)
            compare(findChild(chart, "donut_note").active, false)
            chart.note = "Répartition calculée sur la valeur absolue des soldes. EUR uniquement ; autres devises exclues."
            const note = findChild(chart, "donut_note")
            verify(note.active)
            verify(note.note_height > 14, "wrapped onto several lines")
            compare(chart.content_height, 180 + 8 + note.note_height)
            compare(note.y, 188)
        }

        function test_legend_marks_negative_amounts() {
            const chart = make({ model: slice_model })
            waitForRendering(chart)
            const legend = findChild(chart, "donut_legend")
            const first = legend.itemAtIndex(0)
            const second = legend.itemAtIndex(1)
            verify(Qt.colorEqual(findChild(first, "legend_amount").color, Theme.text))
            verify(Qt.colorEqual(findChild(second, "legend_amount").color, Theme.error))
            verify(Qt.colorEqual(findChild(second, "legend_swatch").color, Theme.slice_1))
            compare(findChild(second, "legend_share").text, "50 %")
        }

        // A long label wraps onto more lines, its row growing with it; the share and the
        // amount stay whole under the label and the next row starts under the grown one.
        function test_a_long_legend_label_wraps() {
            const slices = JSON.parse(JSON.stringify(scene.three_slices))
            slices[0].label = "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-Provence"
            const chart = make({ model: slices, width: 400 })
            waitForRendering(chart)
            const legend = findChild(chart, "donut_legend")
            const first = legend.itemAtIndex(0)
            const label = findChild(first, "legend_label")
            verify(!label.truncated, "label whole")
            verify(label.lineCount > 1, "label wrapped")
            verify(label.paintedWidth <= label.width + 0.5)
            const amount = findChild(first, "legend_amount")
            verify(amount.y >= label.y + label.paintedHeight, "the amount under the label")
            verify(amount.y + amount.height <= first.height, "the amount inside the row")
            verify(legend.itemAtIndex(1).y >= first.y + first.height, "the next row under the grown one")
            compare(legend.itemAtIndex(1).height, 46)
        }

        // A legend draws its amounts at one size: an amount too long to stand beside its share
        // takes the line under it, and where even that line is too short, every amount of the
        // legend shrinks with it. Each stays whole.
        function test_the_legend_amounts_share_one_size_data() {
            return [
                { tag: "all beside their shares", long_text: "5.000,00 CHF", size: 12, below: false },
                { tag: "a billion under its share", long_text: "1.234.567.794,62 CHF", size: 12, below: true },
                { tag: "a trillion shrinks the legend", long_text: "−1.234.567.890.123,45 CHF", size: 10,
                  below: true },
            ]
        }
        function test_the_legend_amounts_share_one_size(data) {
            const slices = JSON.parse(JSON.stringify(scene.three_slices))
            slices[0].amount_text = data.long_text
            slices[0].percent_text = "99,6 %"
            slices[1].amount_text = "5.000,00 CHF"
            slices[2].amount_text = "1,00 CHF"
            const chart = make({ model: slices, width: 400 })
            waitForRendering(chart)
            const legend = findChild(chart, "donut_legend")
            for (let i = 0; i < 3; ++i) {
                const row = legend.itemAtIndex(i)
                const amount = findChild(row, "legend_amount")
                compare(amount.fontInfo.pixelSize, data.size, amount.text)
                verify(amount.paintedWidth <= amount.width + 0.5, amount.text + " whole")
                verify(amount.x >= 0 && amount.y + amount.height <= row.height, amount.text + " inside its row")
                const share = findChild(row, "legend_share")
                const below = i === 0 && data.below
                compare(amount.y > share.y, below, amount.text + (below ? " under" : " beside") + " its share")
                if (i > 0) {
                    const above = legend.itemAtIndex(i - 1)
                    verify(row.y >= above.y + above.height, "row " + i + " under the one before")
                }
            }
            compare(legend.itemAtIndex(0).height, data.below ? 64 : 46)
        }

        // The legend at the least width it keeps beside a ring grown for its total: the told
        // limit of an amount with its currency and a whole share stays inside the legend, which
        // clips at its edge, shrunk rather than cut.
        function test_a_legend_at_its_least_width_keeps_the_largest_amount_whole() {
            const slices = JSON.parse(JSON.stringify(scene.three_slices.slice(0, 1)))
            slices[0].amount_text = "999 999 999 999,99 €"
            slices[0].percent_text = "100 %"
            slices[0].sweep = 360
            const chart = make({ model: slices, width: 180 + 14 + 140 })
            chart.chart_size = 180
            waitForRendering(chart)
            const legend = findChild(chart, "donut_legend")
            compare(legend.width, 140)
            const amount = findChild(legend.itemAtIndex(0), "legend_amount")
            verify(amount.paintedWidth <= amount.width + 0.5, amount.text + " whole in its box")
            const right = amount.mapToItem(legend, amount.width, 0).x
            verify(right <= legend.width + 0.5, amount.text + " ends at " + right + ", past the legend's edge")
            verify(amount.fontInfo.pixelSize >= 8, "drawn at " + amount.fontInfo.pixelSize + " px")
        }

        // A ring of `whole_chart_size` shows its total under its caption no more than two pixels
        // below the total's own size (16 px large, 14 otherwise), whole inside the hole; the
        // least readable ring (`readable_chart_size`) is smaller and shrinks a long total further.
        function test_the_whole_ring_shows_the_total_at_its_size_data() {
            return [
                { tag: "a billion, large", value: "1 234 567 890,00 €", large: true, size: 16 },
                { tag: "a billion", value: "−1 134 567 890,13 €", large: false, size: 14 },
                { tag: "a short total", value: "12,00 €", large: true, size: 16 },
            ]
        }
        function test_the_whole_ring_shows_the_total_at_its_size(data) {
            const chart = make({ center_caption: "Actifs bruts", center_value: data.value, large_text: data.large,
                                 width: 700 })
            chart.chart_size = chart.whole_chart_size
            const value = findChild(chart, "donut_value")
            verify(value.fontInfo.pixelSize >= data.size - 2, "drawn at " + value.fontInfo.pixelSize + " px")
            verify(value.contentWidth <= value.width + 0.5, "whole in the hole")
            if (data.value.length > 12) {
                verify(chart.readable_chart_size < chart.whole_chart_size)
            }
        }

        function test_an_empty_model_shows_the_bare_track_in_each_theme_data() {
            return [{ tag: "blue", theme: 0 }, { tag: "dark", theme: 4 }]
        }
        function test_an_empty_model_shows_the_bare_track_in_each_theme(data) {
            Theme.theme_index = data.theme
            const chart = make({ model: null })
            compare(chart.row_count, 0)
            waitForRendering(chart)
            const image = grabImage(chart)
            const band = ring_point(chart, 44, 30)
            near(image.pixel(band.x, band.y), Theme.surface_muted, "track")
            verify(Qt.colorEqual(findChild(chart, "donut_value").color, Theme.text))
        }
    
        // Scrolled wholly out of its view, the ring leaves the bands around the view untouched; so
        // does each segment gone out of it while the rest of its ring is still seen.
        function test_a_ring_scrolled_out_of_its_view_is_not_drawn_data() {
            return [{ tag: "above the view", content_y: 405 }, { tag: "below the view", content_y: 0, chart_y: 115 },
                    { tag: "its upper quarters above the view", content_y: 380 }]
        }
        function test_a_ring_scrolled_out_of_its_view_is_not_drawn(data) {
            const frame = createTemporaryObject(scrolled_component, scene)
            verify(frame)
            if (data.chart_y !== undefined) frame.chart.y = data.chart_y
            frame.body.contentY = data.content_y
            waitForRendering(frame)
            const image = grabImage(frame)
            for (const band of [[0, frame.body.y], [frame.body.y + frame.body.height, frame.height]]) {
                for (let y = band[0]; y < band[1]; y += 3) {
                    for (let x = 0; x < frame.width; x += 3) {
                        if (!Qt.colorEqual(image.pixel(x, y), Theme.background)) {
                            fail("drawn outside the view at " + x + ", " + y + ": " + image.pixel(x, y))
                        }
                    }
                }
            }
        }
    }
}
