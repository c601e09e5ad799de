import QtQuick
import QtTest
import Quillmoor

Item {
    id: scene
    width: 1300
    height: 900

    Component {
        id: list_component
        ListModel {}
    }
    Component {
        id: chart_component
        AccountsBalanceChart {
            width: 580
            height: 225
        }
    }
    Component {
        id: page_component
        AccountsPage {
            width: 1048
            height: 900
        }
    }
    Component {
        id: spy_component
        SignalSpy {}
    }

    TestCase {
        name: "AccountsBalanceChart"
        when: windowShown

        function same_colour(actual, expected, message) {
            verify(Qt.colorEqual(actual, expected), (message || "") + ": " + actual + " is not " + expected)
        }
        function list(rows) {
            const model = createTemporaryObject(list_component, scene)
            for (const row of rows) {
                model.append(row)
            }
            return model
        }
        function values(rows) {
            return list(rows.map(([text, position]) => ({ text: text, position: position })))
        }
        function ticks(rows) {
            return list(rows.map(([text, x, value]) => ({ text: text, x: x, value: value, emphasized: false })))
        }
        function shown(root, name) {
            const item = findChild(root, name)
            return item !== null && item.visible && (item.active === undefined || item.active)
        }
        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
        }

        // The chart is 580 × 225: a plot of 500 × 200 at (72, 12.5).
        function make_chart(properties) {
            const chart = createTemporaryObject(chart_component, scene, properties || {})
            verify(chart)
            return chart
        }

        function test_zero_line_and_baseline_data() {
            return [
                { tag: "none", zero: -1, line: false, baseline: 1000 },
                { tag: "top edge", zero: 0, line: true, baseline: 0 },
                { tag: "middle", zero: 600, line: true, baseline: 600 },
                { tag: "bottom edge", zero: 1000, line: true, baseline: 1000 },
            ]
        }
        function test_zero_line_and_baseline(data) {
            const chart = make_chart({ zero_line: data.zero, bars: ticks([["a", 500, 800]]) })
            compare(shown(chart, "zero_line"), data.line)
            if (data.line) {
                fuzzyCompare(findChild(chart, "zero_line").y, data.zero * 200 / 1000, 0.01)
            }
            const canvas = findChild(chart, "chart_canvas")
            compare(canvas.zero_position, data.baseline)
            compare(canvas.inset_x, true)
            compare(canvas.width, 500)
            compare(canvas.height, 200)
            // With the zero line at 600, a value at 800 hangs 20 % of the plot below it.
            if (data.zero === 600) {
                const layer = findChild(findChild(canvas, "chart_bar_0"), "chart_bar_layer")
                fuzzyCompare(layer.y, 120, 0.01)
                fuzzyCompare(layer.height, 40, 0.01)
                same_colour(findChild(layer, "chart_bar_fill").color, Theme.error, "a negative balance")
            }
        }

        function test_amount_and_period_labels() {
            const chart = make_chart({ y_ticks: values([["0,00 €", 1000], ["500,00 €", 500], ["1 000,00 €", 0]]),
                                       x_labels: values([["01/25", 0], ["07/25", 500], ["12/25", 1000]]) })
            const top_line = findChild(chart, "grid_line_2")
            compare(top_line.y, 0)
            compare(top_line.width, 500)
            same_colour(top_line.color, Theme.border_subtle, "a grid line")
            const top_label = findChild(chart, "amount_label_2")
            fuzzyCompare(top_label.y, 4.5, 0.01)
            compare(top_label.width, 67)
            compare(top_label.horizontalAlignment, Text.AlignRight)
            const bottom_label = findChild(chart, "amount_label_0")
            fuzzyCompare(bottom_label.y + 8, 12.5 + 200, 0.01)
            // Period labels centre under the bars' inset positions: 3 % and 97 % of the plot.
            fuzzyCompare(findChild(chart, "period_label_0").x + 25, 15, 0.01)
            fuzzyCompare(findChild(chart, "period_label_2").x + 25, 485, 0.01)
            compare(findChild(chart, "period_label_1").y, 203)
            compare(findChild(chart, "period_label_1").Accessible.name, "07/25")
        }

        function test_a_long_amount_shrinks_instead_of_being_cut() {
            const chart = make_chart({ y_ticks: values([["−12 345 678 901,23 €", 500]]) })
            const label = findChild(chart, "amount_label_0")
            compare(label.fontSizeMode, Text.HorizontalFit)
            verify(label.contentWidth <= label.width + 0.5, label.contentWidth + " > " + label.width)
            verify(!label.truncated)
        }

        // Balances of millions keep their full size: the labels' room grows, the plot gives way.
        function test_amounts_of_millions_stay_readable_data() {
            return [
                { tag: "short amounts keep 67 px", texts: ["0,00 €", "500,00 €", "1 000,00 €"], grows: false },
                { tag: "millions", texts: ["−1 234 567,89 €", "5 555 555,55 €", "12 345 678,90 €"], grows: true },
                { tag: "hundreds of millions", texts: ["0,00 €", "61 728 395,06 €", "−123 456 790,12 €"], grows: true },
            ]
        }
        function test_amounts_of_millions_stay_readable(data) {
            const chart = make_chart({ y_ticks: values(data.texts.map((text, i) => [text, 1000 - 500 * i])) })
            const plot = findChild(chart, "plot")
            for (let i = 0; i < data.texts.length; ++i) {
                const label = findChild(chart, "amount_label_" + i)
                verify(label)
                compare(label.fontInfo.pixelSize, 12, data.texts[i])
                verify(label.contentWidth <= label.width + 0.5, label.contentWidth + " > " + label.width)
                verify(label.width + 5 <= plot.x + 0.01, "the label ends before the plot")
            }
            compare(chart.label_width > 67, data.grows)
            fuzzyCompare(plot.x + plot.width, 580 - 8, 0.5)
        }

        function test_empty_models_draw_nothing() {
            const chart = make_chart({ y_ticks: values([]), x_labels: values([]), bars: ticks([]) })
            verify(findChild(chart, "grid_line_0") === null)
            verify(findChild(chart, "amount_label_0") === null)
            verify(findChild(chart, "period_label_0") === null)
            verify(findChild(chart, "chart_bar_0") === null)
            compare(shown(chart, "zero_line"), false)
        }

        function test_dark_recolours_the_chart() {
            const chart = make_chart({ zero_line: 500, y_ticks: values([["0", 500]]), x_labels: values([["01/25", 0]]),
                                       bars: ticks([["a", 500, 200]]) })
            for (const index of [4, 3, 0]) {
                Theme.theme_index = index
                same_colour(findChild(chart, "grid_line_0").color, Theme.border_subtle, "grid in " + index)
                same_colour(findChild(chart, "zero_line").item.color, Theme.border, "zero line in " + index)
                same_colour(findChild(chart, "amount_label_0").color, Theme.text_muted, "amounts in " + index)
                same_colour(findChild(chart, "period_label_0").color, Theme.text_muted, "periods in " + index)
                same_colour(findChild(chart, "chart_bar_fill").color, Theme.accent, "bars in " + index)
            }
        }

        // The panel on a page whose content column is 1000 px wide.
        function make_page(properties) {
            const page = createTemporaryObject(page_component, scene, Object.assign({
                accounts: list([{ name: "Joint", balance_text: "1,00", balance_money: "1,00 €", currency: "EUR", balance_sign: 1, account_type: 0,
                                  type_label: "Courant", owners_text: "Ann", reconciliation_gap_date: "" }]),
                balance_chart_bars: ticks([["100,00 €", 0, 500], ["200,00 €", 1000, 0]]),
                balance_chart_amount_axis: values([["0,00 €", 1000], ["100,00 €", 500], ["200,00 €", 0]]),
                balance_chart_time_axis: values([["01/26", 0], ["02/26", 1000]]),
            }, properties || {}))
            verify(page)
            return page
        }

        function test_panel_conditions_data() {
            return [
                { tag: "drawn", given: {}, status: "", chart: true },
                { tag: "loading wins over a message",
                  given: { balance_chart_busy: true, balance_chart_status_text: "Données indisponibles." },
                  status: "Chargement…", chart: false },
                { tag: "a message instead of the chart", given: { balance_chart_status_text: "Données indisponibles." },
                  status: "Données indisponibles.", chart: false },
            ]
        }
        function test_panel_conditions(data) {
            const page = make_page(data.given)
            const panel = findChild(page, "chart_panel")
            verify(panel && panel.item)
            compare(shown(panel.item, "chart_status"), data.status !== "")
            compare(shown(panel.item, "balance_chart"), data.chart)
            compare(shown(panel.item, "chart_summary"), data.chart)
            if (data.status !== "") {
                compare(findChild(panel.item, "chart_status_text").text, data.status)
                compare(findChild(panel.item, "chart_status_text").wrapMode, Text.Wrap)
            }
        }

        function test_the_panel_follows_the_accounts() {
            const page = make_page({ accounts: list([]) })
            compare(shown(page, "chart_panel"), false)
            page.accounts = list([{ name: "A", balance_text: "1", balance_money: "1 €", currency: "EUR", balance_sign: 1, account_type: 0,
                                    type_label: "", owners_text: "", reconciliation_gap_date: "" }])
            compare(shown(page, "chart_panel"), true)
        }

        function test_badge_and_currency_choice() {
            const page = make_page()
            const panel = findChild(page, "chart_panel").item
            compare(shown(panel, "partial_badge"), false)
            compare(shown(panel, "currency_choice"), false)
            page.balance_chart_labels = ["EUR"]
            compare(shown(panel, "currency_choice"), false)
            page.balance_chart_partial = true
            page.balance_chart_labels = ["EUR", "USD"]
            page.balance_chart_filter_index = 1
            compare(shown(panel, "partial_badge"), true)
            const combo = findChild(panel, "currency_combo")
            verify(combo)
            compare(combo.width, 100)
            compare(combo.currentText, "USD")
            const period = findChild(panel, "period_choice")
            const header = findChild(panel, "chart_header")
            fuzzyCompare(period.x + period.width, header.width, 0.01)
            fuzzyCompare(findChild(panel, "currency_choice").x + 100 + 10, period.x, 0.01)
            const badge = findChild(panel, "partial_badge_text")
            fuzzyCompare(badge.parent.width, badge.implicitWidth + 18, 0.01)
            compare(badge.parent.height, 22)
            // A choice is stored before the chart is asked again.
            const loads = createTemporaryObject(spy_component, scene, { target: page, signalName: "load_balance_chart" })
            combo.activated(0)
            compare(loads.count, 1)
            compare(page.balance_chart_filter_index, 0)
            // A new list of codes keeps the window's choice.
            page.balance_chart_labels = ["CHF", "EUR", "USD"]
            page.balance_chart_filter_index = 2
            compare(combo.currentText, "USD")
        }

        function test_period_choice_raises_one_load_after_storing() {
            const page = make_page()
            const panel = findChild(page, "chart_panel").item
            const period = findChild(panel, "period_choice")
            compare(period.currentIndex, 2)
            compare(period.width, 190)
            const loads = createTemporaryObject(spy_component, scene, { target: page, signalName: "load_balance_chart" })
            let seen = -1
            page.load_balance_chart.connect(() => { seen = page.balance_chart_period_index })
            period.activated(4)
            compare(loads.count, 1)
            compare(seen, 4)
            // Still offered while loading.
            page.balance_chart_busy = true
            verify(period.enabled)
            UiLanguage.select("de")
            compare(period.currentIndex, 4)
            compare(period.currentText, "Letzte 5 Jahre")
        }

        function test_widths_and_minimum_heights_data() {
            return [
                { tag: "899 high", page_width: 1048, window: 899, minimum: 270 },
                { tag: "900 high", page_width: 1048, window: 900, minimum: 340 },
                { tag: "wide", page_width: 1248, window: 1000, minimum: 340 },
            ]
        }
        function test_widths_and_minimum_heights(data) {
            const page = make_page({ width: data.page_width, content_height: data.window })
            const loader = findChild(page, "chart_panel")
            const panel = loader.item
            compare(panel.minimum_height, data.minimum)
            verify(loader.height >= data.minimum)
            const content = data.page_width - 48
            compare(panel.width, content)
            const chart = findChild(panel, "balance_chart").item
            verify(chart)
            compare(chart.width, content - 36)
            compare(chart.plot_width, content - 36 - 80)
            // The chart takes the height the header and the summary leave.
            const summary = findChild(panel, "chart_summary")
            fuzzyCompare(summary.y + summary.height + 18, panel.height, 0.5)
        }

        function test_summary_line_data() {
            return [
                // Only French spaces the colon.
                { tag: "fr", code: "", text: "Solde initial : —    Solde final : —    Variation : —", colon: " : " },
                { tag: "en", code: "en", text: "Opening balance: —    Closing balance: —    Change: —", colon: ": " },
                { tag: "de", code: "de", text: "Anfangssaldo: —    Endsaldo: —    Änderung: —", colon: ": " },
                { tag: "es", code: "es", text: "Saldo inicial: —    Saldo final: —    Variación: —", colon: ": " },
                { tag: "pt", code: "pt", text: "Saldo inicial: —    Saldo final: —    Variação: —", colon: ": " },
            ]
        }
        function test_summary_line(data) {
            UiLanguage.select(data.code)
            const page = make_page()
            const summary = findChild(findChild(page, "chart_panel").item, "chart_summary_text")
            compare(summary.text, data.text)
            page.balance_chart_change_text = "−50,00 €"
            verify(summary.text.endsWith(data.colon + "−50,00 €"), summary.text)
            same_colour(summary.color, Theme.text_muted, "a fall keeps the line's colour")
            compare(summary.fontSizeMode, Text.HorizontalFit)
        }

        function test_header_fits_in_every_language_data() {
            return [{ tag: "fr", code: "" }, { tag: "de", code: "de" }, { tag: "en", code: "en" },
                    { tag: "es", code: "es" }, { tag: "pt", code: "pt" }]
        }
        function test_header_fits_in_every_language(data) {
            UiLanguage.select(data.code)
            // The narrowest page the table keeps without scrolling sideways, with the editor open.
            const page = make_page({ width: 1000, balance_chart_partial: true, balance_chart_labels: ["EUR", "USD"] })
            const panel = findChild(page, "chart_panel").item
            const title = findChild(panel, "chart_title")
            const badge = findChild(panel, "partial_badge_text")
            const used = title.implicitWidth + 10 + badge.implicitWidth + 18 + 10 + 100 + 10 + 190
            verify(used <= findChild(panel, "chart_header").width, data.tag + ": " + used)
            const period = findChild(panel, "period_choice")
            for (let i = 0; i < period.count; ++i) {
                verify(period.textAt(i) !== "", "period " + i)
            }
        }

        // The badge names the accounts that open within the period in the analysis page's
        // words; names too long for the header wrap inside it, the pill growing under the title.
        function test_the_badge_names_the_accounts_opened_in_the_period_data() {
            return [
                { tag: "none named", language: "", width: 1000, opened: "", text: "Historique partiel" },
                { tag: "one account", language: "", width: 1000, opened: "Carte Visa Premier (15/11/2026)",
                  text: "Historique partiel — ouverture sur la période : Carte Visa Premier (15/11/2026)." },
                { tag: "english", language: "en", width: 1000, opened: "Carte Visa Premier (15/11/2026)",
                  text: "Partial history — opened within the period: Carte Visa Premier (15/11/2026)." },
                { tag: "too long for the header", language: "", width: 560,
                  opened: "Compte courant commun (30/09/2026), Livret d'épargne de Camille (12/11/2026)",
                  text: "Historique partiel — ouverture sur la période : Compte courant commun (30/09/2026), "
                        + "Livret d'épargne de Camille (12/11/2026)." },
            ]
        }
        function test_the_badge_names_the_accounts_opened_in_the_period(data) {
            verify(UiLanguage.select(data.language))
            const page = make_page({ width: data.width, balance_chart_partial: true, balance_chart_labels: ["EUR", "USD"],
                                     balance_chart_opened_text: data.opened })
            const panel = findChild(page, "chart_panel").item
            const header = findChild(panel, "chart_header")
            const badge = findChild(panel, "partial_badge_text")
            compare(badge.text, data.text)
            const pill = badge.parent.mapToItem(header, 0, 0, badge.parent.width, badge.parent.height)
            verify(pill.x >= 0 && pill.x + pill.width <= header.width + 0.5, "the pill in the header: " + JSON.stringify(pill))
            const box = badge.mapToItem(badge.parent, 0, 0, badge.width, badge.height)
            verify(box.x >= 0 && box.x + box.width <= badge.parent.width + 0.5, "the text in its pill")
            verify(box.y >= 0 && box.y + badge.contentHeight <= badge.parent.height + 0.5, "the lines in the pill")
            verify(!badge.truncated, "the whole note")
            compare(badge.lineCount > 1, data.width < 1000)
            // The chart starts under the whole header.
            verify(findChild(panel, "balance_chart").y >= header.y + pill.y + pill.height)
        }

        function test_the_badge_keeps_clear_of_the_choices_data() {
            // page width, whether the badge then stands under the title
            return [{ tag: "room beside the title", width: 1000, below: false },
                    { tag: "too narrow for one row", width: 560, below: true }]
        }
        function test_the_badge_keeps_clear_of_the_choices(data) {
            const page = make_page({ width: data.width, balance_chart_partial: true,
                                     balance_chart_labels: ["EUR", "USD"] })
            const panel = findChild(page, "chart_panel").item
            const header = findChild(panel, "chart_header")
            const pill = findChild(panel, "partial_badge_text").parent
            const badge = pill.mapToItem(header, 0, 0, pill.width, pill.height)
            const currency = findChild(panel, "currency_choice")
            const title = findChild(panel, "chart_title")
            verify(badge.y >= currency.y + currency.height || badge.x + badge.width <= currency.x,
                   "badge " + JSON.stringify(badge) + " currency at " + currency.x)
            compare(badge.y >= title.y + title.height, data.below)
            // The chart starts under the whole header.
            const chart = findChild(panel, "balance_chart")
            verify(chart.y >= header.y + badge.y + badge.height, chart.y)
        }

        function test_dark_panel_colours() {
            const page = make_page({ balance_chart_partial: true })
            const panel = findChild(page, "chart_panel").item
            for (const index of [4, 0]) {
                Theme.theme_index = index
                same_colour(findChild(panel, "chart_card").color, Theme.surface, "card in " + index)
                same_colour(findChild(panel, "chart_card").border.color, Theme.separator, "card border in " + index)
                same_colour(findChild(panel, "chart_title").color, Theme.text, "title in " + index)
                same_colour(findChild(panel, "partial_badge_text").color, Theme.warning, "badge text in " + index)
                same_colour(findChild(panel, "partial_badge_text").parent.color, Theme.warning_soft, "badge in " + index)
                same_colour(findChild(panel, "chart_summary_text").color, Theme.text_muted, "summary in " + index)
            }
        }
    }
}
