import QtQuick
import QtTest
import Quillmoor

Item {
    id: scene
    width: 1600
    height: 1400

    Component {
        id: view_component
        CategoryTrendsView {}
    }
    Component {
        id: spy_component
        SignalSpy {}
    }
    Component {
        id: rows_component
        ListModel {}
    }

    TestCase {
        name: "StatisticsTrends"
        when: windowShown

        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
        }
        // The view for a page of `page_width` px: its width is the page's less 18 and 48.
        function make(page_width, properties) {
            const defaults = { width: page_width - 18 - 48, wide: page_width >= 1000,
                               period_on_second_row: page_width >= 1000 && page_width < 1500 }
            for (const key in properties) {
                defaults[key] = properties[key]
            }
            const view = createTemporaryObject(view_component, scene, defaults)
            verify(view)
            return view
        }
        function spy(target, signal_name) {
            return createTemporaryObject(spy_component, scene, { target: target, signalName: signal_name })
        }
        function same_colour(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " is not " + expected)
        }
        // Rows with roles, as the window's list models give them to a delegate.
        function model_of(list) {
            const model = createTemporaryObject(rows_component, scene)
            for (const row of list) {
                model.append(row)
            }
            return model
        }
        // A chart as the controller sends it: bars in the 1000-unit frame, ticks, labels.
        function chart() {
            return {
                bars: model_of([{ text: "120,00 €", x: 30, value: 668, emphasized: true },
                                { text: "350,00 €", x: 500, value: 185, emphasized: true },
                                { text: "\u221250,00 €", x: 970, value: 815, emphasized: true }]),
                ticks: [{ text: "0,00 €", position: 710 }, { text: "200,00 €", position: 290 },
                        { text: "400,00 €", position: 80 }],
                labels: [{ text: "01/26", position: 30 }, { text: "02/26", position: 500 },
                         { text: "03/26", position: 970 }],
                zero: 710
            }
        }
        function with_chart(properties) {
            const c = chart()
            const out = { expense_bars: c.bars, expense_value_ticks: c.ticks, expense_period_labels: c.labels,
                          expense_zero_line: c.zero, income_bars: c.bars, income_value_ticks: c.ticks,
                          income_period_labels: c.labels, income_zero_line: c.zero }
            for (const key in properties) {
                out[key] = properties[key]
            }
            return out
        }

        function test_widths_choose_the_arrangement_data() {
            return [
                { tag: "999 px: stacked", page: 999, xs: [0, 0], widths: [933, 933], second_row: false, bar: 52 },
                { tag: "1000 px: side by side, the period on a second row", page: 1000, xs: [0, 475],
                  widths: [459, 459], second_row: true, bar: 110 },
                { tag: "1499 px", page: 1499, xs: [0, 724.5], widths: [708.5, 708.5], second_row: true, bar: 110 },
                { tag: "1500 px: the period inline", page: 1500, xs: [0, 725], widths: [709, 709], second_row: false,
                  bar: 52 },
            ]
        }
        function test_widths_choose_the_arrangement(data) {
            const view = make(data.page, with_chart())
            const cards = [findChild(view, "expense_trend_card"), findChild(view, "income_trend_card")]
            const card_height = 22 + 10 + data.bar + 10 + 244
            for (let i = 0; i < 2; ++i) {
                compare(cards[i].x, data.xs[i], "x " + i)
                compare(cards[i].width, data.widths[i], "width " + i)
                compare(cards[i].height, card_height, "height " + i)
                const bar = findChild(cards[i], "filter_bar")
                compare(bar.y, 32)
                compare(bar.height, data.bar)
                compare(findChild(cards[i], "panel").y, 32 + data.bar + 10)
                const period = findChild(bar, "period")
                compare(period.y, data.second_row ? 58 : 0)
                compare(period.width, data.second_row ? 190 : 170)
            }
            compare(cards[1].y, data.page >= 1000 ? 0 : card_height + 16)
            compare(view.implicitHeight, data.page >= 1000 ? card_height : 2 * card_height + 16)
        }

        function test_the_filter_bar_shares_its_row() {
            const view = make(1500, with_chart())
            const bar = findChild(findChild(view, "expense_trend_card"), "filter_bar")
            // 709 px: two columns of (709 - 20 - 170) / 2, then the period at the end.
            compare(findChild(bar, "category").x, 0)
            compare(findChild(bar, "category").width, 259.5)
            compare(findChild(bar, "subcategory").x, 269.5)
            compare(findChild(bar, "period").x, 539)
        }

        function test_the_subcategory_needs_a_category_and_a_choice_data() {
            return [
                { tag: "the first entry chosen", index: 0, subs: ["Toutes", "A", "B"], enabled: false },
                { tag: "a group with members", index: 2, subs: ["Toutes", "A"], enabled: true },
                { tag: "a category without members", index: 2, subs: ["Toutes"], enabled: false },
                { tag: "no list", index: 2, subs: [], enabled: false },
            ]
        }
        function test_the_subcategory_needs_a_category_and_a_choice(data) {
            const view = make(900, with_chart({ expense_category_choices: ["Toutes", "Maison", "Loisirs"],
                                                expense_category_index: data.index,
                                                expense_subcategory_choices: data.subs }))
            const bar = findChild(findChild(view, "expense_trend_card"), "filter_bar")
            compare(findChild(bar, "subcategory").enabled, data.enabled)
        }

        // The two cards hold the same three choices: each is named by its caption, then its
        // card's title, so a screen reader tells the expense card's "Catégorie" from the income
        // card's, whether the cards stand side by side or one above the other.
        function test_the_two_cards_choices_are_named_apart_data() {
            return [{ tag: "side by side", width: 1600 }, { tag: "stacked", width: 900 }]
        }
        function test_the_two_cards_choices_are_named_apart(data) {
            const view = make(data.width, with_chart({ expense_category_choices: ["Toutes", "Maison"],
                                                       income_category_choices: ["Toutes", "Salaire"] }))
            const heard = {}
            for (const card_name of ["expense_trend_card", "income_trend_card"]) {
                const card = findChild(view, card_name)
                const bar = findChild(card, "filter_bar")
                for (const part of ["category", "subcategory", "period"]) {
                    const labelled = findChild(bar, part)
                    const name = findChild(labelled, "chooser").Accessible.name
                    compare(name, labelled.label + " — " + card.title, card_name + " " + part)
                    verify(!(name in heard), "\"" + name + "\" is heard twice")
                    heard[name] = true
                }
            }
        }

        function test_picks_go_out_with_their_index() {
            const view = make(900, with_chart({ expense_category_choices: ["Toutes", "Maison", "Loisirs"],
                                                income_category_choices: ["Tous", "Salaire"] }))
            const category = spy(view, "expense_category_picked")
            const period = spy(view, "income_period_picked")
            const income_category = spy(view, "income_category_picked")
            const expense_chooser = findChild(findChild(findChild(view, "expense_trend_card"), "category"), "chooser")
            expense_chooser.activated(2)
            compare(category.count, 1)
            compare(category.signalArguments[0][0], 2)
            compare(income_category.count, 0)
            const income_period = findChild(findChild(findChild(view, "income_trend_card"), "period"), "chooser")
            income_period.activated(4)
            compare(period.count, 1)
            compare(period.signalArguments[0][0], 4)
            // The chooser shows the host's index.
            view.expense_category_index = 1
            compare(expense_chooser.currentIndex, 1)
        }

        function test_the_chart_places_labels_lines_and_bars_data() {
            return [
                { tag: "narrow, blue", page: 900, theme: 0, axis_width: 80 },
                { tag: "wide, dark", page: 1600, theme: 4, axis_width: 0 },
            ]
        }
        function test_the_chart_places_labels_lines_and_bars(data) {
            Theme.theme_index = data.theme
            const view = make(data.page, with_chart({ expense_axis_width: data.axis_width }))
            const card = findChild(view, "expense_trend_card")
            const chart = findChild(card, "chart")
            verify(chart)
            // Inside the 244 px panel: 14 px padding, the chart over a 16 px legend 5 apart.
            compare(chart.parent.x, 14)
            compare(chart.height, 244 - 28 - 16 - 5)
            compare(chart.width, card.width - 36)
            const axis = Math.max(72, data.axis_width)
            compare(findChild(chart, "axis_column").width, axis)
            compare(findChild(chart, "plot_column").x, axis + 10)
            compare(chart.plot_width, card.width - 36 - axis - 10)
            const band = chart.height - 30
            // A tick's line and its label share one height; the label is centred on it.
            const line = findChild(chart, "grid_line_1")
            compare(line.y, Math.trunc(8 + band * 290 / 1000))
            compare(findChild(chart, "axis_label_1").y, Math.trunc(band * 290 / 1000))
            same_colour(line.color, Theme.border_subtle, "grid")
            same_colour(findChild(chart, "axis_label_1").color, Theme.text_muted, "axis label")
            // The middle period label is centred on the plot's middle.
            const label = findChild(chart, "period_label_1")
            compare(label.x, Math.trunc(chart.plot_width * 500 / 1000 - 24))
            compare(label.y, chart.height - 16)
            // Bars from the zero line, in the card's colour; the negative one red below it.
            const plot = findChild(chart, "plot")
            compare(plot.y, 8)
            compare(plot.height, band)
            compare(plot.zero_position, 710)
            same_colour(plot.bar_color, Theme.expense_accent, "expense bars")
            same_colour(findChild(findChild(view, "income_trend_card"), "plot").bar_color, Theme.teal, "income bars")
            waitForRendering(view)
            const image = grabImage(view)
            const positive = findChild(plot, "chart_bar_1")
            const up = positive.mapToItem(view, positive.width / 2, plot.height * (185 + 710) / 2000)
            same_colour(image.pixel(Math.round(up.x), Math.round(up.y)), Theme.expense_accent, "bar pixel")
            const negative = findChild(plot, "chart_bar_2")
            const down = negative.mapToItem(view, negative.width / 2, plot.height * (815 + 710) / 2000)
            same_colour(image.pixel(Math.round(down.x), Math.round(down.y)), Theme.error, "negative bar pixel")
            const panel = findChild(card, "panel")
            same_colour(panel.color, Theme.surface, "panel")
            same_colour(panel.border.color, Theme.separator, "panel border")
        }

        function test_a_message_takes_the_panel_alone() {
            const view = make(900, with_chart({ expense_message: "Aucune dépense sur cette période." }))
            const expense = findChild(view, "expense_trend_card")
            const notice = findChild(expense, "notice")
            verify(notice)
            compare(notice.text, "Aucune dépense sur cette période.")
            compare(notice.parent.y, 14)
            compare(notice.height, 216)
            compare(notice.width, expense.width - 36)
            compare(findChild(expense, "chart"), null)
            compare(findChild(expense, "legend"), null)
            // The other card keeps its chart.
            verify(findChild(findChild(view, "income_trend_card"), "chart"))
        }

        function test_the_legend_notes_a_partial_period_data() {
            return [
                { tag: "complete", partial: false, current: false, note: "" },
                { tag: "the period still runs", partial: true, current: true, note: "Période en cours." },
                { tag: "the history is partial", partial: true, current: false, note: "Historique partiel." },
            ]
        }
        function test_the_legend_notes_a_partial_period(data) {
            const view = make(900, with_chart({ income_partial: data.partial,
                                                income_partial_is_current: data.current }))
            const legend = findChild(findChild(view, "income_trend_card"), "legend")
            compare(findChild(legend, "label").text, "Revenus")
            compare(findChild(legend, "label").x, 18)
            const note = findChild(legend, "note")
            compare(note.visible, data.partial)
            if (data.partial) {
                compare(note.text, data.note)
                same_colour(note.color, Theme.analysis_note, "note")
            }
            same_colour(findChild(legend, "swatch").color, Theme.teal, "swatch")
        }

        function test_texts_fit_in_five_languages_data() {
            return [
                { tag: "fr", code: "", title: "Évolution des dépenses", caption: "Sous-catégorie" },
                { tag: "de", code: "de", title: "Entwicklung der Ausgaben", caption: "Unterkategorie" },
                { tag: "en", code: "en", title: "Expense trends", caption: "Subcategory" },
                { tag: "es", code: "es", title: "Evolución de los gastos", caption: "Subcategoría" },
                { tag: "pt", code: "pt", title: "Evolução das despesas", caption: "Subcategoria" },
            ]
        }
        function test_texts_fit_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            for (const page of [999, 1000, 1500]) {
                const view = make(page, with_chart({ expense_partial: true, income_partial: true }))
                const card = findChild(view, "expense_trend_card")
                const title = findChild(findChild(card, "header"), "title")
                compare(title.text, data.title)
                for (const name of ["expense_trend_card", "income_trend_card"]) {
                    const c = findChild(view, name)
                    const t = findChild(findChild(c, "header"), "title")
                    verify(t.x + t.implicitWidth <= c.width, name + " title at " + page)
                    const bar = findChild(c, "filter_bar")
                    for (const part of ["category", "subcategory", "period"]) {
                        const caption = findChild(findChild(bar, part), "label")
                        verify(caption.implicitWidth <= caption.width, part + " caption at " + page)
                    }
                    const legend = findChild(c, "legend")
                    const note = findChild(legend, "note")
                    verify(note.x + note.implicitWidth <= legend.width, "legend note at " + page)
                }
                compare(findChild(findChild(findChild(card, "filter_bar"), "subcategory"), "label").text, data.caption)
            }
        }
    }
}
