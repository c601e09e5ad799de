import QtQuick
import QtTest
import Quillmoor

Item {
    id: scene
    width: 1600
    height: 1900

    Component {
        id: page_component
        StatisticsPage {}
    }
    Component {
        id: model_component
        ListModel {}
    }
    Component {
        id: header_component
        StatisticsCardHeader {}
    }

    TestCase {
        name: "StatisticsSections"
        when: windowShown

        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
        }
        function list(rows) {
            const model = createTemporaryObject(model_component, scene)
            for (const row of rows) {
                model.append(row)
            }
            return model
        }
        function month(center_x, top, bottom, positive, amount) {
            return { amount_text: amount || "1,00 €", bar_bottom: bottom, bar_top: top, bar_width: 52,
                     center_x: center_x, positive: positive, show_label: true }
        }
        function value(text, position) {
            return { text: text, position: position }
        }
        function tick(text, x, y) {
            return { text: text, x: x, value: y, emphasized: true }
        }
        // A page with a balance history: a positive month, a negative one, three ticks, the
        // zero level at 500 and two month labels.
        function make(properties) {
            const defaults = {
                width: 1200, height: 1880,
                history_bars: list([month(250, 300, 500, true, "+200,00 €"),
                                        month(750, 500, 800, false, "−300,00 €")]),
                history_month_labels: list([value("01/26", 250), value("02/26", 750)]),
                history_value_ticks: list([value("400,00 €", 80), value("0,00 €", 500), value("−400,00 €", 920)]),
                history_zero_y: 500,
            }
            for (const key in properties) {
                defaults[key] = properties[key]
            }
            const page = createTemporaryObject(page_component, scene, defaults)
            verify(page)
            return page
        }
        function chart_of(page) {
            const loader = findChild(page, "balance_chart_slot")
            verify(loader.item, "balance chart")
            return loader.item
        }
        function same_colour(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " is not " + expected)
        }
        function inner_width(page_width) {
            return Math.max(0, Math.max(0, page_width - 18) - 48) - 36
        }
        function pixel_at(page, item, x, y) {
            const image = grabImage(page)
            const point = item.mapToItem(page, x, y)
            return image.pixel(Math.floor(point.x), Math.floor(point.y))
        }

        function test_balance_chart_geometry_data() {
            return [
                { tag: "869", width: 869, label_width: 72 }, { tag: "870", width: 870, label_width: 72 },
                { tag: "999", width: 999, label_width: 72 }, { tag: "1000", width: 1000, label_width: 72 },
                { tag: "1499", width: 1499, label_width: 90 }, { tag: "1500", width: 1500, label_width: 40 },
            ]
        }
        function test_balance_chart_geometry(data) {
            const page = make({ width: data.width, history_label_width: data.label_width })
            const chart = chart_of(page)
            const axis = Math.max(72, data.label_width)
            const plot_width = inner_width(data.width) - axis - 10
            compare(chart.width, inner_width(data.width))
            compare(chart.height, 195)
            const plot = findChild(chart, "balance_plot")
            compare(plot.x, axis + 10)
            compare(plot.width, plot_width)
            // Bars from the thousandths: the plot band starts 8 px down and is 165 px high.
            const positive = findChild(chart, "balance_bar_0")
            fuzzyCompare(positive.x, plot_width * (250 - 26) / 1000, 1e-6)
            fuzzyCompare(positive.width, plot_width * 52 / 1000, 1e-6)
            fuzzyCompare(positive.y, 8 + 165 * 0.3, 1e-6)
            fuzzyCompare(positive.height, 165 * 0.2, 1e-6)
            const negative = findChild(chart, "balance_bar_1")
            fuzzyCompare(negative.y, 8 + 165 * 0.5, 1e-6)
            fuzzyCompare(negative.height, 165 * 0.3, 1e-6)
            same_colour(findChild(positive, "balance_bar_fill").color, Theme.success, "positive bar")
            same_colour(findChild(negative, "balance_bar_fill").color, Theme.error, "negative bar")
            // The zero line, the grid and the labels share the mapping.
            fuzzyCompare(findChild(chart, "balance_zero_line").y, 8 + 165 * 0.5, 1e-6)
            const labels = []
            const lines = []
            for (let i = 0; i < chart.children.length; ++i) {
                if (chart.children[i].objectName === "balance_tick_label") labels.push(chart.children[i])
            }
            for (let i = 0; i < plot.children.length; ++i) {
                if (plot.children[i].objectName === "balance_grid_line") lines.push(plot.children[i])
            }
            compare(labels.length, 3)
            compare(lines.length, 3)
            for (let i = 0; i < 3; ++i) {
                fuzzyCompare(labels[i].y + 8, lines[i].y, 1e-6, "label " + i + " centred on its line")
                compare(labels[i].width, axis)
            }
            fuzzyCompare(lines[0].y, 8 + 165 * 0.08, 1e-6)
            const month_label = findChild(plot, "balance_month_label")
            fuzzyCompare(month_label.x, plot_width * 0.25 - 24, 1e-6)
            compare(month_label.y, 195 - 16)
        }

        function test_balance_hover_and_tooltip() {
            const page = make({ width: 1000 })
            const chart = chart_of(page)
            const first = findChild(chart, "balance_bar_0")
            const second = findChild(chart, "balance_bar_1")
            mouseMove(first, first.width / 2, first.height / 2)
            compare(page.balance_hover_index, 0)
            compare(second.opacity, 0.55)
            compare(first.opacity, 1)
            const loader = findChild(chart, "balance_tooltip_loader")
            verify(loader.item)
            compare(findChild(loader.item, "balance_tooltip_text").text, "+200,00 €")
            // Centred over the bar, 6 px above its top.
            const plot_width = findChild(chart, "balance_plot").width
            fuzzyCompare(loader.item.x + loader.item.width / 2, plot_width * 0.25, 1e-6)
            fuzzyCompare(loader.item.y, 8 + 165 * 0.3 - 32, 1e-6)
            // Straight onto the next bar: the tooltip follows, it never goes away.
            mouseMove(second, second.width / 2, second.height / 2)
            compare(page.balance_hover_index, 1)
            compare(findChild(loader.item, "balance_tooltip_text").text, "−300,00 €")
            // A negative bar's tooltip stands above the zero line.
            fuzzyCompare(loader.item.y, 8 + 165 * 0.5 - 32, 1e-6)
            mouseMove(chart, 1, 1)
            compare(page.balance_hover_index, -1)
            verify(!loader.item)
        }

        function test_balance_tooltip_stays_inside_the_plot_data() {
            return [
                { tag: "left edge", center: 0, top: 300, side: "left" },
                { tag: "right edge", center: 1000, top: 300, side: "right" },
                { tag: "near the top", center: 500, top: 0, side: "top" },
            ]
        }
        function test_balance_tooltip_stays_inside_the_plot(data) {
            const page = make({ width: 1000, history_bars: list([month(data.center, data.top, 500, true)]) })
            const chart = chart_of(page)
            const bar = findChild(chart, "balance_bar_0")
            mouseMove(bar, bar.width / 2, bar.height / 2)
            const tooltip = findChild(chart, "balance_tooltip_loader").item
            verify(tooltip)
            const plot_width = findChild(chart, "balance_plot").width
            if (data.side === "left") compare(tooltip.x, 0)
            if (data.side === "right") fuzzyCompare(tooltip.x, plot_width - tooltip.width, 1e-6)
            if (data.side === "top") compare(tooltip.y, 0)
            verify(tooltip.width <= 260)
        }

        function test_a_new_chart_starts_without_a_hovered_bar() {
            const page = make({ width: 1000 })
            const bar = findChild(chart_of(page), "balance_bar_1")
            mouseMove(bar, bar.width / 2, bar.height / 2)
            compare(page.balance_hover_index, 1)
            // A reload drops the chart under the resting pointer and makes a new one.
            page.history_busy = true
            verify(!findChild(page, "balance_chart_slot").item)
            page.history_bars = list([month(500, 300, 500, true)])
            page.history_busy = false
            verify(chart_of(page))
            compare(page.balance_hover_index, -1)
            const bar0 = findChild(chart_of(page), "balance_bar_0")
            compare(bar0.opacity, 1)
            verify(!findChild(chart_of(page), "balance_tooltip_loader").item)
        }

        function test_balance_legend_data() {
            return [
                { tag: "no note", note: false, current: false, text: "" },
                { tag: "partial", note: true, current: false, text: "Historique partiel." },
                { tag: "current period", note: true, current: true, text: "Période en cours." },
                { tag: "current without the note", note: false, current: true, text: "" },
            ]
        }
        function test_balance_legend(data) {
            const page = make({ width: 869, history_note_visible: data.note, history_current_period: data.current })
            const legend = findChild(page, "balance_legend_slot").item
            verify(legend)
            compare(legend.width, inner_width(869))
            compare(legend.height, 16)
            const names = ["period_caption", "positive_swatch", "positive_label", "negative_swatch", "negative_label"]
            if (data.note) names.push("history_note")
            let x = 0
            for (const name of names) {
                const item = findChild(legend, name)
                verify(item.visible, name)
                compare(item.x, x, name)
                compare(item.y, 0, name)
                x += item.width + 8
            }
            compare(findChild(legend, "positive_swatch").width, 10)
            compare(findChild(legend, "negative_swatch").height, 10)
            compare(findChild(legend, "history_note").visible, data.note)
            if (data.note) compare(findChild(legend, "history_note").text, data.text)
        }

        function test_balance_colours_light_and_dark_data() {
            return [{ tag: "blue", theme: 0 }, { tag: "dark", theme: 4 }]
        }
        // The roles' values in each theme are pinned by the theme table's own tests.
        function test_balance_colours_light_and_dark(data) {
            Theme.theme_index = data.theme
            const page = make({ width: 1200, history_note_visible: true })
            const chart = chart_of(page)
            const legend = findChild(page, "balance_legend_slot").item
            same_colour(findChild(legend, "positive_swatch").color, Theme.success, "green")
            same_colour(findChild(legend, "negative_swatch").color, Theme.error, "red")
            same_colour(findChild(legend, "history_note").color, Theme.analysis_note, "note")
            same_colour(findChild(legend, "period_caption").color, Theme.text_muted, "caption")
            waitForRendering(page)
            // The screen: inside each bar its colour, on the zero line the line colour.
            const positive = findChild(chart, "balance_bar_0")
            const negative = findChild(chart, "balance_bar_1")
            same_colour(pixel_at(page, positive, positive.width / 2, positive.height / 2), Theme.success, "green bar pixel")
            same_colour(pixel_at(page, negative, negative.width / 2, negative.height / 2), Theme.error, "red bar pixel")
            const zero = findChild(chart, "balance_zero_line")
            same_colour(pixel_at(page, zero, 5, 1), Theme.border, "zero line pixel")
        }

        // The cash card: a negative account's balances hang red from a zero line near the top.
        function cash(properties) {
            const defaults = {
                cash_markers: list([tick("−50,00 €", 0, 300), tick("−200,00 €", 500, 900), tick("−120,00 €", 1000, 650)]),
                cash_value_axis: list([value("−200,00 €", 1000), value("−100,00 €", 500), value("0,00 €", 0)]),
                cash_date_axis: list([value("01/26", 0), value("06/26", 500), value("12/26", 1000)]),
                cash_zero_y: 0,
                cash_opening_text: "−50,00 €", cash_closing_text: "−120,00 €", cash_change_text: "−70,00 €",
            }
            for (const key in properties) {
                defaults[key] = properties[key]
            }
            return make(defaults)
        }
        function cash_chart_of(page) {
            const chart = findChild(page, "cash_chart_slot").item
            verify(chart, "cash chart")
            return chart
        }

        function test_cash_chart_geometry_data() {
            return [
                { tag: "869", width: 869, summary: true }, { tag: "870", width: 870, summary: false },
                { tag: "999", width: 999, summary: true }, { tag: "1000", width: 1000, summary: true },
                { tag: "1499", width: 1499, summary: false }, { tag: "1500", width: 1500, summary: true },
            ]
        }
        function test_cash_chart_geometry(data) {
            const page = cash({ width: data.width, cash_opening_text: data.summary ? "−50,00 €" : "" })
            const chart = cash_chart_of(page)
            const height = data.summary ? 238 : 264
            compare(chart.width, inner_width(data.width))
            compare(chart.height, height)
            compare(findChild(page, "cash_chart_slot").y, 14)
            const plot = findChild(chart, "cash_plot")
            compare(plot.x, 82)
            compare(plot.y, 8)
            compare(plot.width, inner_width(data.width) - 82)
            compare(plot.height, height - 30)
            compare(findChild(plot, "cash_zero_line").y, 0)
            verify(findChild(plot, "cash_zero_line").visible)
            const canvas = findChild(plot, "cash_canvas")
            compare(canvas.zero_position, 0)
            // Every bar of the negative account hangs from the zero line, red, the lowest the longest.
            const layers = [0, 1, 2].map(i => findChild(findChild(canvas, "chart_bar_" + i), "chart_bar_layer"))
            for (let i = 0; i < 3; ++i) {
                compare(layers[i].y, 0, "bar " + i + " starts on the zero line")
                same_colour(findChild(layers[i], "chart_bar_fill").color, Theme.error, "bar " + i)
            }
            fuzzyCompare(layers[1].height, (height - 30) * 0.9, 1e-6)
            verify(layers[1].height > layers[2].height && layers[2].height > layers[0].height)
            // Date labels centred on the squeezed bar centres, 5 px under the plot.
            const date = findChild(plot, "cash_date_label")
            fuzzyCompare(date.x, 30 * plot.width / 1000 - 25, 1e-6)
            compare(date.y, height - 30 + 5)
            const amount = findChild(chart, "cash_amount_label")
            compare(amount.y, height - 30)
            compare(amount.width, 72)
        }

        function test_cash_amount_labels_are_never_cut() {
            const long_amount = "−12 345 678,90 €"
            const page = cash({ width: 869, cash_value_axis: list([value(long_amount, 1000), value("0,00 €", 0)]) })
            const chart = cash_chart_of(page)
            const label = findChild(chart, "cash_amount_label")
            verify(label.implicitWidth > 72)
            verify(label.implicitWidth <= label.width, label.implicitWidth + " > " + label.width)
            compare(findChild(chart, "cash_plot").x, label.width + 10)
            compare(findChild(chart, "cash_plot").width, inner_width(869) - label.width - 10)
        }

        function test_cash_zero_line_within_the_range() {
            const page = cash({ cash_zero_y: 600 })
            const plot = findChild(cash_chart_of(page), "cash_plot")
            fuzzyCompare(findChild(plot, "cash_zero_line").y, plot.height * 0.6, 1e-6)
            page.cash_zero_y = -1
            verify(!findChild(plot, "cash_zero_line").visible)
            compare(findChild(plot, "cash_canvas").zero_position, 1000)
        }

        function test_cash_negative_bars_on_screen_data() {
            return [{ tag: "blue", theme: 0 }, { tag: "dark", theme: 4 }]
        }
        function test_cash_negative_bars_on_screen(data) {
            Theme.theme_index = data.theme
            const page = cash({ width: 1000 })
            const chart = cash_chart_of(page)
            const canvas = findChild(chart, "cash_canvas")
            waitForRendering(page)
            const layer = findChild(findChild(canvas, "chart_bar_1"), "chart_bar_layer")
            same_colour(pixel_at(page, layer, layer.width / 2, layer.height / 2), Theme.error,
                        "red bar pixel")
            const frame = findChild(findChild(page, "cash_card"), "frame")
            same_colour(pixel_at(page, frame, frame.width - 8, frame.height / 2), Theme.surface, "card pixel")
        }

        function test_cash_summary_data() {
            return [
                { tag: "figures only", opening: "−50,00 €", partial: false },
                { tag: "figures and note", opening: "−50,00 €", partial: true },
                { tag: "note alone", opening: "", partial: true },
            ]
        }
        function test_cash_summary(data) {
            const page = cash({ width: 1200, cash_opening_text: data.opening, cash_partial: data.partial })
            const summary = findChild(page, "cash_summary_slot").item
            verify(summary)
            compare(findChild(page, "cash_summary_slot").y, 260)
            const figures = findChild(summary, "cash_summary_figures")
            const note = findChild(summary, "cash_partial_note")
            compare(figures.visible, data.opening !== "")
            compare(note.visible, data.partial)
            if (data.opening !== "") {
                compare(figures.text, "Solde initial : −50,00 €   Solde final : −120,00 €   Variation : −70,00 €")
                compare(figures.x, 0)
                // The figures and the spacer share the spare width.
                verify(figures.width > figures.implicitWidth)
            }
            if (data.partial) {
                compare(note.text, "Historique partiel.")
                compare(note.x, data.opening !== "" ? figures.width + 8 : 0)
            }
        }

        // The note names the accounts that open within the period; one too long to follow
        // the figures starts under them and wraps inside the card.
        function test_the_partial_note_names_the_accounts_opened_in_the_period_data() {
            return [
                { tag: "none named", opened: "", width: 1200,
                  text: "Historique partiel.", below: false },
                { tag: "one account", opened: "Livret (30/09/2026)", width: 1200,
                  text: "Historique partiel — ouverture sur la période : Livret (30/09/2026).", below: false },
                { tag: "too long for the line", width: 700,
                  opened: "Compte courant commun (30/09/2026), Livret d'épargne de Camille (12/11/2026), "
                          + "Carte de crédit (01/12/2026)",
                  text: "Historique partiel — ouverture sur la période : Compte courant commun (30/09/2026), "
                        + "Livret d'épargne de Camille (12/11/2026), Carte de crédit (01/12/2026).", below: true },
            ]
        }
        function test_the_partial_note_names_the_accounts_opened_in_the_period(data) {
            const page = cash({ width: data.width, cash_opening_text: "—", cash_closing_text: "2 380,00 €",
                                cash_change_text: "—", cash_partial: true, cash_opened_text: data.opened })
            const slot = findChild(page, "cash_summary_slot")
            const summary = slot.item
            const figures = findChild(summary, "cash_summary_figures")
            const note = findChild(summary, "cash_partial_note")
            compare(note.text, data.text)
            compare(figures.lineCount, 1)
            if (data.below) {
                compare(note.x, 0)
                compare(note.y, figures.y + figures.height)
                verify(note.lineCount > 1, "the note wraps")
            } else {
                compare(note.y, 0)
                compare(note.x, figures.width + 8)
            }
            verify(note.x + note.width <= summary.width, "the note stays in the card")
            verify(note.y + note.height <= slot.height, "the summary holds the note")
            verify(!note.truncated)
        }

        // On a card too narrow for the line, each figure takes a line of its own and the note
        // the next, all at their size and whole; the chart gives the summary their room.
        function test_a_narrow_summary_puts_each_figure_on_its_line_data() {
            return [
                { tag: "with the note", partial: true, lines: 4 },
                { tag: "without the note", partial: false, lines: 3 },
            ]
        }
        function test_a_narrow_summary_puts_each_figure_on_its_line(data) {
            const page = cash({ width: 420, cash_partial: data.partial,
                                cash_opening_text: "−1 234 567,89 €", cash_closing_text: "−2 345 678,90 €",
                                cash_change_text: "−1 111 111,01 €" })
            const slot = findChild(page, "cash_summary_slot")
            const summary = slot.item
            const figures = findChild(summary, "cash_summary_figures")
            const note = findChild(summary, "cash_partial_note")
            compare(figures.lineCount, 3)
            compare(figures.text.split("\n")[0], "Solde initial : −1 234 567,89 €")
            compare(figures.fontInfo.pixelSize, 12)
            verify(figures.implicitWidth <= figures.width, "every figure whole on its line")
            verify(!figures.truncated)
            compare(slot.height, data.lines * 18)
            if (data.partial) {
                compare(note.x, 0)
                compare(note.y, figures.y + figures.height)
                verify(note.y + note.height <= slot.height)
            }
            // The summary stays inside the card, under the chart.
            const card = findChild(page, "cash_card")
            verify(slot.mapToItem(card, 0, slot.height).y <= card.height, "inside the card")
            const chart = findChild(page, "cash_chart_slot")
            if (chart) verify(chart.y + chart.height <= slot.y, "under the chart")
        }

        function test_card_header_data() {
            return [
                { tag: "a title", title: "Évolution de la trésorerie" },
                { tag: "no title", title: "" },
                { tag: "a title longer than the header", title: "Évolution du solde revenus – dépenses, très long" },
            ]
        }
        function test_card_header(data) {
            const header = createTemporaryObject(header_component, scene, { width: 300, title: data.title,
                                                                            icon_color: Theme.success })
            verify(header)
            compare(header.height, 22)
            const icon = findChild(header, "icon")
            compare(icon.x, 0)
            compare(icon.y, 0)
            compare(icon.width, 18)
            compare(icon.height, 18)
            const title = findChild(header, "title")
            compare(title.x, 26)
            compare(title.height, 22)
            verify(!title.truncated, "the title is never elided")
            compare(title.wrapMode, Text.NoWrap)
        }

        function test_texts_fit_in_five_languages_data() {
            return [
                { tag: "fr", code: "", positive: "Solde positif", opening: "Solde initial : " },
                { tag: "de", code: "de", positive: "Positiver Saldo", opening: "Anfangssaldo: " },
                { tag: "en", code: "en", positive: "Positive balance", opening: "Opening balance: " },
                { tag: "es", code: "es", positive: "Saldo positivo", opening: "Saldo inicial: " },
                { tag: "pt", code: "pt", positive: "Saldo positivo", opening: "Saldo inicial: " },
            ]
        }
        function test_texts_fit_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            const page = cash({ width: 869, history_note_visible: true, cash_partial: true })
            const legend = findChild(page, "balance_legend_slot").item
            compare(findChild(legend, "positive_label").text, data.positive)
            const note = findChild(legend, "history_note")
            verify(note.x + note.implicitWidth <= legend.width, "legend runs past its row")
            for (const name of ["period_caption", "positive_label", "negative_label"]) {
                const text = findChild(legend, name)
                verify(text.implicitWidth <= text.width, name)
            }
            const summary = findChild(page, "cash_summary_slot").item
            const figures = findChild(summary, "cash_summary_figures")
            verify(figures.text.startsWith(data.opening), figures.text)
            const partial = findChild(summary, "cash_partial_note")
            verify(partial.x + partial.implicitWidth <= summary.width, "summary note runs past its row")
            verify(figures.implicitWidth <= figures.width, "figures cut at 869 px")
            page.cash_busy = true
            const notice = findChild(page, "cash_notice")
            verify(notice.implicitWidth <= notice.width, "notice")
        }
    }
}
