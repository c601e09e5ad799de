import QtQuick
import QtTest
import Quillmoor
import "drawn_text.js" as DrawnText
import "patience.js" as Patience

Item {
    id: scene
    width: 1600
    height: 1400

    Component {
        id: view_component
        CategoryBreakdownView {}
    }
    FontMetrics {
        id: word_metrics
        font.pixelSize: 12
    }

    TestCase {
        name: "StatisticsBreakdown"
        when: windowShown

        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
        }
        function make(properties) {
            const defaults = { width: 804, card_height: 340 }
            for (const key in properties) {
                defaults[key] = properties[key]
            }
            const view = createTemporaryObject(view_component, scene, defaults)
            verify(view)
            return view
        }
        // Rows as the controller sends them: colour slot = position, first slice at -90°.
        function rows(amounts, options) {
            const o = options || {}
            let total = 0
            let largest = 1
            for (const amount of amounts) {
                total += amount
                largest = Math.max(largest, Math.abs(amount))
            }
            const out = []
            let start = -90
            for (let i = 0; i < amounts.length; ++i) {
                const sweep = total > 0 && !o.no_donut ? amounts[i] / total * 360 : 0
                out.push({
                    amount_text: (amounts[i] < 0 ? "\u2212" : "") + Math.abs(amounts[i]) + ",00 €",
                    label: (o.labels || [])[i] || ("Catégorie " + i),
                    slice_path: sweep > 0 ? slice_path(start, sweep) : "",
                    share_text: total > 0 ? (Math.round(amounts[i] / total * 1000) / 10) + " %" : "\u2014",
                    color_index: i,
                    start_angle: start,
                    sweep_angle: sweep,
                    share_permille: Math.trunc(Math.abs(amounts[i]) * 1000 / largest),
                    is_negative: amounts[i] < 0
                })
                start += sweep
            }
            return out
        }
        // A ring sector between the radii 32 and 56 around (60, 60), as the controller draws it.
        function slice_path(start, sweep) {
            const point = (radius, angle) => {
                const a = angle * Math.PI / 180
                return (60 + radius * Math.cos(a)).toFixed(3) + " " + (60 + radius * Math.sin(a)).toFixed(3)
            }
            const end = start + Math.min(sweep, 359.999)
            const large = Math.min(sweep, 359.999) > 180 ? 1 : 0
            return "M " + point(56, start) + " A 56 56 0 " + large + " 1 " + point(56, end) + " L " + point(32, end)
                + " A 32 32 0 " + large + " 0 " + point(32, start) + " Z"
        }
        function same_colour(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " is not " + expected)
        }
        function card(view, name) {
            return findChild(view, name)
        }
        function part(view, card_name, part_name) {
            return findChild(findChild(view, card_name), part_name)
        }

        function test_cards_side_by_side_and_stacked_data() {
            // The view is the page's content less 18 and 48 px; equal wishes share equally.
            const note = "Historique indisponible pour cette période, les comptes ouverts plus tard n'en disent rien."
            return [
                { tag: "870 px wide", wide: true, width: 804, note: note, xs: [0, 408], ys: [0, 0], widths: [396, 396],
                  height: 340 },
                { tag: "1200 px wide", wide: true, width: 1134, note: note, xs: [0, 573], ys: [0, 0],
                  widths: [561, 561], height: 340 },
                { tag: "869 px narrow", wide: false, width: 803, note: "", xs: [0, 0], ys: [0, 352],
                  widths: [803, 803], height: 692 },
            ]
        }
        function test_cards_side_by_side_and_stacked(data) {
            const view = make({ wide: data.wide, width: data.width, expense_note: data.note || "Aucune dépense.",
                                income_note: data.note || "Aucun revenu." })
            compare(view.height, data.height)
            const names = ["expense_card", "income_card"]
            for (let i = 0; i < 2; ++i) {
                const c = card(view, names[i])
                compare(c.x, data.xs[i], names[i] + " x")
                compare(c.y, data.ys[i], names[i] + " y")
                compare(c.width, data.widths[i], names[i] + " width")
                compare(c.height, 340, names[i] + " height")
                // The heading at (12, 12), the part under it from y 44 to 12 px over the bottom.
                const header = findChild(c, "header")
                compare(header.x, 12)
                compare(header.y, 12)
                compare(header.width, data.widths[i] - 24)
                const body = findChild(c, "body")
                compare(body.y, 44)
                compare(body.height, 340 - 44 - 12)
                compare(body.width, data.widths[i] - 24)
            }
        }

        function test_each_card_shows_one_part_data() {
            return [
                { tag: "both notes", expense_note: "Données indisponibles.", income_note: "Données indisponibles.",
                  unavailable: false, parts: ["expense_message", "income_message"] },
                { tag: "rows and the donut", expense_note: "", income_note: "", unavailable: false,
                  parts: ["expense_list", "income_donut"] },
                { tag: "rows and the donut's fallback", expense_note: "", income_note: "", unavailable: true,
                  parts: ["expense_list", "income_fallback"] },
                { tag: "the expense note only", expense_note: "Aucune dépense sur cette période.", income_note: "",
                  unavailable: false, parts: ["expense_message", "income_donut"] },
                { tag: "the income note wins over the fallback", expense_note: "", income_note: "Aucun revenu.",
                  unavailable: true, parts: ["expense_list", "income_message"] },
            ]
        }
        function test_each_card_shows_one_part(data) {
            const view = make({ expense_note: data.expense_note, income_note: data.income_note,
                                donut_unavailable: data.unavailable, expense_rows: rows([300, 100]),
                                income_rows: rows([200, 50]) })
            const all = ["expense_message", "expense_list", "income_message", "income_donut", "income_fallback"]
            for (const name of all) {
                const found = findChild(view, name)
                compare(found !== null, data.parts.indexOf(name) >= 0, name)
            }
            const message = findChild(view, "expense_message")
            if (message) {
                compare(message.text, data.expense_note)
                compare(message.width, card(view, "expense_card").width - 24)
                compare(message.height, 340 - 56)
            }
        }

        function test_share_rows_compare_with_the_largest_data() {
            return [
                { tag: "blue", theme: 0 },
                { tag: "dark", theme: 4 },
            ]
        }
        function test_share_rows_compare_with_the_largest(data) {
            Theme.theme_index = data.theme
            const view = make({ expense_rows: rows([400, 200, -100, 0]), income_note: "Aucun revenu." })
            const list = findChild(view, "expense_list")
            // The rows are 18 px narrower than the list; 34 px high and 4 apart; the largest
            // fills its track.
            const inner = card(view, "expense_card").width - 24
            compare(list.width, inner)
            compare(list.content_width, inner - 18)
            const expected_fills = [1, 0.5, 0.25, 0].map(share => Math.fround((inner - 18) * share))
            for (let i = 0; i < 4; ++i) {
                const row = findChild(list, "bar_row_" + i)
                verify(row, "row " + i)
                compare(row.mapToItem(findChild(list, "flick").contentItem, 0, 0).y, 38 * i, "row y")
                compare(row.width, inner - 18)
                compare(row.height, 34)
                const fill = findChild(row, "fill")
                fuzzyCompare(fill.width, expected_fills[i], 0.01, "fill " + i)
                const colour = i === 2 ? Theme.error : Theme.category_color(i, Theme.theme_index)
                same_colour(findChild(row, "dot").color, colour, "dot " + i)
                same_colour(fill.color, colour, "fill colour " + i)
                same_colour(findChild(row, "amount").color, i === 2 ? Theme.error : Theme.text, "amount " + i)
                same_colour(findChild(row, "label").color, Theme.text, "label " + i)
                same_colour(findChild(row, "share").color, Theme.text_muted, "share " + i)
                same_colour(findChild(row, "track").color, Theme.surface_muted, "track " + i)
                // The share column is 60 px at the right edge; the amount stands whole before it.
                compare(findChild(row, "share").x, inner - 18 - 60)
                const amount = findChild(row, "amount")
                verify(amount.implicitWidth <= amount.width + 0.5, "amount whole")
            }
            // The eight rows the controller sends never scroll: the card is sized for them.
            verify(!findChild(list, "flick").interactive)
            // What the screen shows: the card's warm background and the first bar's fill.
            const frame = findChild(card(view, "expense_card"), "frame")
            same_colour(frame.color, Theme.breakdown_card, "card")
            same_colour(frame.border.color, Theme.separator, "card border")
            waitForRendering(view)
            const image = grabImage(view)
            const fill = findChild(findChild(list, "bar_row_0"), "fill")
            const middle = fill.mapToItem(view, fill.width / 2, 4)
            same_colour(image.pixel(Math.round(middle.x), Math.round(middle.y)), Theme.category_color(0, data.theme),
                        "fill pixel")
            const empty = findChild(findChild(list, "bar_row_3"), "track").mapToItem(view, 300, 4)
            same_colour(image.pixel(Math.round(empty.x), Math.round(empty.y)), Theme.surface_muted, "track pixel")
            same_colour(image.pixel(6, 200), Theme.breakdown_card, "card pixel")
        }

        // A long name wraps inside its cell and its row grows; the figures stay whole on the
        // first line, or on a line of their own under the name when the row cannot hold them
        // beside it, and the next row starts under the grown one.
        function test_a_long_name_wraps_and_the_figures_stay_whole_data() {
            return [
                { tag: "narrowest side by side", width: 396, below: false },
                { tag: "wide", width: 700, below: false },
                { tag: "a card too narrow for the amount", width: 300, below: true },
            ]
        }
        function test_a_long_name_wraps_and_the_figures_stay_whole(data) {
            const long_name = "Abonnement de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-Provence"
            const view = make({ width: data.width, wide: false, expense_rows: rows([1234567890, 5], { labels: [long_name] }),
                                income_note: "x" })
            const list = findChild(view, "expense_list")
            const row = findChild(list, "bar_row_0")
            const label = findChild(row, "label")
            verify(!label.truncated, "label whole")
            verify(label.lineCount > 1, "label wrapped")
            verify(label.paintedWidth <= label.width + 0.5, "label inside its cell")
            verify(label.paintedHeight <= label.height + 0.5, "label's lines inside the row: " + label.paintedHeight + " in " + label.height + " implicit " + label.implicitHeight)
            const amount = findChild(row, "amount")
            if (data.below) {
                verify(amount.y >= label.y + label.paintedHeight, "the amount under the name")
                fuzzyCompare(label.x + label.width, row.width, 0.5)
            } else {
                verify(amount.x >= label.x + label.width + 8 - 0.5)
                compare(amount.y, 0)
            }
            // The amount stands whole, at its own width or shrunk no smaller than is readable.
            verify(amount.paintedWidth <= amount.width + 0.5, "amount " + amount.paintedWidth + " in " + amount.width)
            verify(amount.fontInfo.pixelSize >= 9, "amount drawn at " + amount.fontInfo.pixelSize + " px")
            verify(amount.x >= 0, "the amount inside the row")
            const share = findChild(row, "share")
            verify(share.x >= amount.x + amount.width + 8 - 0.5, "the share after the amount")
            compare(share.y, amount.y)
            fuzzyCompare(share.x + share.width, row.width, 0.5)
            verify(label.width >= 48, "the name keeps its room")
            const track = findChild(row, "track")
            verify(track.y >= label.y + label.paintedHeight, "the bar under the name")
            verify(track.y >= amount.y + amount.height, "the bar under the figures")
            compare(row.height, track.y + 8 + 5)
            compare(findChild(list, "bar_row_1").y, row.y + row.height + 4)
            compare(findChild(list, "bar_row_1").height, 34)
        }

        // A name wraps between its words, never inside one, beside a seven-digit figure at any
        // width: where a word of it would not stand whole beside the figures, they go under
        // it; only a word wider than the whole row is elided, on one line.
        function test_a_name_breaks_between_its_words_data() {
            const words = "Abonnements und Rechnungen"
            const long_word = "Haushaltsversicherungsbeiträge"
            return [
                { tag: "beside the figures", width: 500, label: words, elided: false },
                { tag: "a word too long beside them", width: 300, label: words, elided: false },
                { tag: "narrower still", width: 260, label: words, elided: false },
                { tag: "one word wider than the row", width: 150, label: long_word, elided: true },
            ]
        }
        function test_a_name_breaks_between_its_words(data) {
            const view = make({ width: data.width, wide: false, income_note: "x",
                                expense_rows: rows([1234567, 5], { labels: [data.label, data.label] }),
                                income_rows: rows([1234567, 5], { labels: [data.label, data.label] }) })
            waitForRendering(view)
            let longest = 0
            for (const word of data.label.split(" ")) longest = Math.max(longest, word_metrics.advanceWidth(word))
            const labels = [findChild(findChild(findChild(view, "expense_list"), "bar_row_0"), "label")]
            const donut = findChild(view, "income_donut")
            if (donut && donut.visible) labels.push(findChild(findChild(donut, "legend_row_0"), "label"))
            verify(labels[0].truncated === data.elided, "elided only where a word is wider than the row")
            for (const label of labels) {
                compare(label.text, data.label)
                if (label.truncated) {
                    verify(longest > label.width, "elided though its words fit")
                    compare(label.lineCount, 1)
                    continue
                }
                verify(!label.truncated, "the name whole")
                verify(label.width >= longest, "room for its longest word: " + label.width + " for " + longest)
                compare(label.wrapMode, Text.WordWrap)
                verify(label.paintedWidth <= label.width + 0.5, "inside its cell")
                verify(label.paintedHeight <= label.height + 0.5, "its lines inside the row")
            }
        }

        function test_donut_legend_and_ring() {
            const view = make({ width: 1134, card_height: 356, expense_note: "x", income_note: "",
                                income_rows: rows([50, 30, 10, 6, 4]), total_text: "1 234,56 €" })
            const donut = findChild(view, "income_donut")
            verify(donut)
            compare(donut.height, 300)
            // Five legend rows: a block of 146 px, centred in 300, so the first at 77.
            compare(donut.legend_height, 146)
            const first = findChild(donut, "legend_row_0")
            compare(first.y, 77)
            compare(findChild(donut, "legend_row_4").y, 77 + 4 * 30)
            compare(first.height, 26)
            // The square is the smaller of the chart column and the height, centred in the column.
            compare(donut.donut_size, Math.min(donut.chart_column_width, 300))
            verify(donut.chart_column_width >= 140)
            compare(findChild(donut, "centre").text, "1 234,56 €")
            same_colour(findChild(first, "amount").color, Theme.category_color(0, 0), "legend amount")
            same_colour(findChild(first, "dot").color, Theme.category_color(0, 0), "legend dot")
        }

        // A long income name: the legend wraps it and its row grows, and the income card,
        // however much its legend asks, leaves the expense card its whole heading.
        function test_a_long_income_name_wraps_in_the_legend_data() {
            return [{ tag: "fr", code: "" }, { tag: "pt", code: "pt" }]
        }
        function test_a_long_income_name_wraps_in_the_legend(data) {
            verify(UiLanguage.select(data.code))
            const long_name = "Honoraires de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-Provence"
            const view = make({ width: 804, expense_rows: rows([300, 100]),
                                income_rows: rows([98765432, 1234567], { labels: [long_name] }),
                                total_text: "99 999 999,99 €" })
            for (const name of ["expense_card", "income_card"]) {
                const c = card(view, name)
                const header = findChild(c, "header")
                const title = findChild(header, "title")
                verify(title.x + title.implicitWidth <= header.width, name + " title fits")
            }
            const donut = findChild(view, "income_donut")
            const first = findChild(donut, "legend_row_0")
            const label = findChild(first, "label")
            verify(!label.truncated, "legend name whole")
            verify(label.lineCount > 1, "legend name wrapped")
            verify(label.paintedWidth <= label.width + 0.5, "legend name inside its cell")
            verify(label.paintedHeight <= first.height, "legend name inside its row")
            // The next row starts under the grown one.
            compare(findChild(donut, "legend_row_1").y, first.y + first.height + 4)
            compare(findChild(donut, "legend_row_1").height, 26)
            verify(first.x + first.width <= donut.width + 0.5, "the legend inside the card")
        }

        function test_the_total_fits_in_the_hole_data() {
            return [
                { tag: "narrowest side by side, ten digits", width: 804, total: "2 007 527 890,33 €" },
                { tag: "narrowest side by side, negative", width: 804, total: "\u22121 234 567 890,12 CHF" },
                { tag: "wide", width: 1400, total: "2 007 527,33 €" },
                { tag: "stacked", width: 803, total: "18 172 845 006,84 CHF" },
            ]
        }
        function test_the_total_fits_in_the_hole(data) {
            const long_name = "Salaire de la famille Lefèvre-Dubois-Martinez à Saint-Rémy"
            const view = make({ width: data.width, wide: data.width >= 804, expense_note: "x", income_note: "",
                                income_rows: rows([5000, 3000, 1200], { labels: [long_name] }),
                                total_text: data.total })
            const donut = findChild(view, "income_donut")
            const square = findChild(donut, "donut_square")
            const centre = findChild(donut, "centre")
            compare(centre.text, data.total)
            // The hole is the ring's inner circle: 32 of the 120 units.
            const radius = donut.donut_size * 32 / 120
            compare(DrawnText.outside_circle(centre, square, Qt.point(donut.donut_size / 2, donut.donut_size / 2),
                                             radius), "")
            // The ring is large enough for the total at a readable size, not shrunk to dots: a
            // step below its own size at the least.
            verify(radius >= centre.parent.readable_radius - 0.5, radius + " < " + centre.parent.readable_radius)
            verify(centre.fontInfo.pixelSize >= centre.font.pixelSize - 2,
                   "drawn at " + centre.fontInfo.pixelSize + ", its size " + centre.font.pixelSize)
            // The legend keeps 120 px for a name beside its figures, beside the ring or under
            // it, and the card holds both.
            for (let i = 0; i < donut.row_count; ++i) {
                const row = findChild(donut, "legend_row_" + i)
                const label = findChild(row, "label")
                verify(label.width >= Math.min(label.implicitWidth, 120) - 0.5, "name room " + label.width)
                verify(row.x >= square.x + square.width || row.y >= square.y + square.height, "legend clear of the ring")
                verify(row.y + row.height <= donut.height + 0.5, "legend row " + i + " inside the card")
            }
        }

        function test_the_ring_is_hovered_from_30_to_58_units_data() {
            return [
                // The pointer lands on whole pixels: the edges are tried just inside and outside.
                { tag: "in the hole", distance: 29.3, on_ring: false },
                { tag: "just inside the inner edge", distance: 30.7, on_ring: true },
                { tag: "the middle", distance: 44, on_ring: true },
                { tag: "just inside the outer edge", distance: 57.3, on_ring: true },
                { tag: "outside", distance: 58.7, on_ring: false },
            ]
        }
        function test_the_ring_is_hovered_from_30_to_58_units(data) {
            const view = make({ width: 1134, card_height: 356, expense_note: "x", income_rows: rows([60, 40]) })
            const donut = findChild(view, "income_donut")
            const square = findChild(donut, "donut_square")
            const size = donut.donut_size
            // Towards half past one, inside the first slice (-90° to 126°).
            const along = data.distance * size / 120 * Math.SQRT1_2
            mouseMove(square, size / 2 + along, size / 2 - along)
            compare(donut.ring_hovered, data.on_ring)
            compare(findChild(donut, "tooltip_0").visible, data.on_ring)
            verify(!findChild(donut, "tooltip_1").visible)
            mouseMove(view, 1, 1)
            verify(!donut.ring_hovered)
        }

        function test_slices_are_found_across_the_half_turn_data() {
            // 50 %, 30 %, 20 %: slices from -90° to 90°, 90° to 198°, 198° to 270°.
            return [
                { tag: "3 o'clock", angle: 0, hovered: 0 },
                { tag: "just before 6 o'clock", angle: 89, hovered: 0 },
                { tag: "9 o'clock, inside the second slice", angle: 180, hovered: 1 },
                { tag: "past -180°, still the second slice", angle: -170, hovered: 1 },
                { tag: "the third slice", angle: -120, hovered: 2 },
                { tag: "just after 12 o'clock, the first again", angle: -89, hovered: 0 },
            ]
        }
        function test_slices_are_found_across_the_half_turn(data) {
            const view = make({ width: 1134, card_height: 356, expense_note: "x", income_rows: rows([50, 30, 20]) })
            const donut = findChild(view, "income_donut")
            const square = findChild(donut, "donut_square")
            const size = donut.donut_size
            const a = data.angle * Math.PI / 180
            mouseMove(square, size / 2 + Math.cos(a) * 44 * size / 120, size / 2 + Math.sin(a) * 44 * size / 120)
            for (let i = 0; i < 3; ++i) {
                compare(findChild(donut, "tooltip_" + i).visible, i === data.hovered, "tooltip " + i)
            }
        }

        function test_the_tooltip_stays_inside_the_square() {
            const view = make({ width: 1134, card_height: 356, expense_note: "x",
                                income_rows: rows([100], { labels: ["Salaire"] }) })
            const donut = findChild(view, "income_donut")
            const square = findChild(donut, "donut_square")
            const size = donut.donut_size
            const tooltip = findChild(donut, "tooltip_0")
            // Centred on the pointer, 10 px above it.
            mouseMove(square, size / 2, size / 2 + 44 * size / 120)
            verify(tooltip.visible)
            // Its name on a line, its amount and share on another.
            compare(tooltip.height, tooltip.card_height)
            verify(tooltip.height >= 40, tooltip.height)
            fuzzyCompare(tooltip.x, size / 2 - tooltip.width / 2, 1)
            fuzzyCompare(tooltip.y, size / 2 + 44 * size / 120 - tooltip.height - 10, 1)
            // At the right edge its right side stays on the square's; at the top it stays at 0.
            mouseMove(square, size / 2 + 44 * size / 120, size / 2)
            fuzzyCompare(tooltip.x, size - tooltip.width, 1)
            mouseMove(square, size / 2, size / 2 - 44 * size / 120)
            compare(tooltip.y, 0)
            same_colour(findChild(tooltip, "donut_tooltip_card").border.color, Theme.border, "tooltip border")
            compare(findChild(tooltip, "donut_tooltip_value").text, "100,00 € \u00b7 100 %")
        }

        // A category name too long for the square goes on to a second line of the tooltip,
        // as the dashboard's does, rather than losing its end; the card keeps to the square.
        function test_a_long_name_wraps_in_the_tooltip() {
            const view = make({ width: 1134, card_height: 356, expense_note: "x",
                                income_rows: rows([100], { labels: ["Remboursements de la mutuelle santé familiale"] }) })
            const donut = findChild(view, "income_donut")
            const square = findChild(donut, "donut_square")
            const size = donut.donut_size
            const tooltip = findChild(donut, "tooltip_0")
            mouseMove(square, size / 2, size / 2 + 44 * size / 120)
            verify(tooltip.visible)
            const name = findChild(tooltip, "donut_tooltip_label")
            compare(name.text, "Remboursements de la mutuelle santé familiale")
            verify(name.lineCount >= 2, "on " + name.lineCount + " line")
            verify(!name.truncated, "the name is cut")
            verify(tooltip.x >= 0 && tooltip.x + tooltip.width <= size + 0.5, tooltip.x + " + " + tooltip.width)
            // (Once the card's column has placed its lines.)
            tryVerify(() => name.mapToItem(tooltip, 0, name.height).y <= tooltip.height + 0.5, Patience.ms,
                      "the name runs past the card")
        }

        function test_the_fallback_lists_the_rows_under_its_warning_data() {
            return [
                { tag: "blue", theme: 0 },
                { tag: "dark", theme: 4 },
            ]
        }
        function test_the_fallback_lists_the_rows_under_its_warning(data) {
            Theme.theme_index = data.theme
            const view = make({ expense_note: "x", donut_unavailable: true,
                                income_rows: rows([300, -100, 50], { no_donut: true }) })
            const fallback = findChild(view, "income_fallback")
            verify(fallback)
            const note = findChild(fallback, "note")
            same_colour(note.color, Theme.analysis_note, "warning")
            compare(note.text, "Répartition circulaire indisponible : corrections négatives.")
            // Legend lines as beside the donut, 4 apart, 8 under the warning.
            let top = fallback.note_height + 8
            for (let i = 0; i < 3; ++i) {
                const row = findChild(fallback, "fallback_row_" + i)
                compare(row.mapToItem(fallback, 0, 0).y, top, "row " + i)
                compare(row.height, 26)
                const colour = i === 1 ? Theme.error : Theme.category_color(i, data.theme)
                same_colour(findChild(row, "dot").color, colour, "dot " + i)
                same_colour(findChild(row, "amount").color, colour, "amount " + i)
                same_colour(findChild(row, "label").color, Theme.text, "label " + i)
                compare(findChild(row, "share").width, 56)
                top += row.height + 4
            }
            compare(fallback.needed_height, top - 4 + 8)
        }

        // A name too long for its line wraps whole, as beside the donut, and the next line
        // stands under it.
        function test_a_long_name_in_the_fallback_wraps_before_it_is_cut() {
            const list = rows([300, -100], { no_donut: true })
            list[0].label = "Remboursements et indemnités diverses de l’assurance habitation du logement principal"
            const view = make({ expense_note: "x", donut_unavailable: true, income_rows: list })
            const fallback = findChild(view, "income_fallback")
            verify(fallback)
            const first = findChild(fallback, "fallback_row_0")
            const label = findChild(first, "label")
            tryVerify(() => label.lineCount > 1, Patience.ms, "the long name wraps")
            verify(!label.truncated, "the name is whole")
            verify(label.implicitHeight <= label.height + 0.5, "every line of the name shows")
            const second = findChild(fallback, "fallback_row_1")
            compare(second.mapToItem(fallback, 0, 0).y, first.mapToItem(fallback, 0, 0).y + first.height + 4)
        }

        function test_colour_slots_wrap_around_data() {
            return [
                { tag: "8 is slot 0", index: 8, slot: 0 },
                { tag: "-1 is slot 7", index: -1, slot: 7 },
                { tag: "9 is slot 1", index: 9, slot: 1 },
            ]
        }
        function test_colour_slots_wrap_around(data) {
            const list = rows([10])
            list[0].color_index = data.index
            const view = make({ expense_rows: list, income_note: "x" })
            const row = findChild(findChild(view, "expense_list"), "bar_row_0")
            same_colour(findChild(row, "dot").color, Theme.category_color(data.slot, 0), "dot")
        }

        function test_texts_fit_in_five_languages_data() {
            return [
                { tag: "fr", code: "", expenses: "Répartition des dépenses", warning: "Répartition circulaire" },
                { tag: "de", code: "de", expenses: "Ausgabenverteilung", warning: "Kreisdiagramm" },
                { tag: "en", code: "en", expenses: "Expense breakdown", warning: "Donut unavailable" },
                { tag: "es", code: "es", expenses: "Distribución de gastos", warning: "Gráfico circular" },
                { tag: "pt", code: "pt", expenses: "Distribuição das despesas", warning: "Gráfico circular" },
            ]
        }
        function test_texts_fit_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            for (const wide of [true, false]) {
                const view = make({ wide: wide, width: wide ? 804 : 803, expense_rows: rows([300, 100]),
                                    donut_unavailable: true, income_rows: rows([300, -100], { no_donut: true }) })
                const expense_title = findChild(findChild(card(view, "expense_card"), "header"), "title")
                compare(expense_title.text, data.expenses)
                for (const name of ["expense_card", "income_card"]) {
                    const c = card(view, name)
                    const header = findChild(c, "header")
                    const title = findChild(header, "title")
                    verify(title.x + title.implicitWidth <= header.width, name + " title fits")
                }
                const note = findChild(findChild(view, "income_fallback"), "note")
                verify(note.text.indexOf(data.warning) === 0, note.text)
                verify(note.implicitHeight <= 340 - 56, "warning fits")
            }
        }
    }
}
