import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience

Item {
    id: scene
    width: 1600
    height: 1100

    Component {
        id: page_component
        StatisticsPage {}
    }
    Component {
        id: spy_component
        SignalSpy {}
    }

    TestCase {
        name: "StatisticsPage"
        when: windowShown

        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
        }
        function make(properties) {
            const defaults = { width: 1200, height: 900 }
            for (const key in properties) {
                defaults[key] = properties[key]
            }
            const page = createTemporaryObject(page_component, scene, defaults)
            verify(page)
            return page
        }
        function spy(target, signal_name) {
            return createTemporaryObject(spy_component, scene, { target: target, signalName: signal_name })
        }
        function rows(count) {
            const out = []
            for (let i = 0; i < count; ++i) {
                out.push({ label: "C" + i })
            }
            return out
        }
        function same_colour(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " is not " + expected)
        }

        function test_widths_choose_the_layouts_data() {
            return [
                { tag: "869", width: 869, breakdown: "breakdown_narrow_slot", trends: "trends_narrow_slot",
                  label: true, second_row: false, account: 217.25 },
                { tag: "870", width: 870, breakdown: "breakdown_wide_slot", trends: "trends_narrow_slot",
                  label: true, second_row: false, account: 217.5 },
                { tag: "999", width: 999, breakdown: "breakdown_wide_slot", trends: "trends_narrow_slot",
                  label: true, second_row: false, account: 249.75 },
                { tag: "1000", width: 1000, breakdown: "breakdown_wide_slot", trends: "trends_wide_slot",
                  label: true, second_row: true, account: 250 },
                { tag: "1149", width: 1149, breakdown: "breakdown_wide_slot", trends: "trends_wide_slot",
                  label: true, second_row: true, account: 287.25 },
                { tag: "1150", width: 1150, breakdown: "breakdown_wide_slot", trends: "trends_wide_slot",
                  label: true, second_row: true, account: 287.5 },
                { tag: "1499", width: 1499, breakdown: "breakdown_wide_slot", trends: "trends_wide_slot",
                  label: true, second_row: true, account: 310 },
                { tag: "1500", width: 1500, breakdown: "breakdown_wide_slot", trends: "trends_wide_slot",
                  label: true, second_row: false, account: 310 },
            ]
        }
        function test_widths_choose_the_layouts(data) {
            const page = make({ width: data.width, currency_choices: ["CHF", "EUR"] })
            const breakdown = findChild(page, data.breakdown)
            verify(breakdown, data.breakdown)
            verify(findChild(page, data.trends), data.trends)
            compare(page.trend_period_on_second_row, data.second_row)
            // The breakdown cards side by side, or stacked 12 px apart.
            compare(breakdown.height, data.width >= 870 ? 340 : 2 * 340 + 12)
            compare(findChild(page, "account").width, data.account)
            // Every column child sits at x 24 and is the content width less 48.
            const column_width = data.width - 18 - 48
            for (const name of ["heading_row", "balance_header", "balance_card", "cash_card", "cash_controls"]) {
                const child = findChild(page, name)
                compare(child.width, column_width, name)
                compare(child.mapToItem(findChild(page, "column"), 0, 0).x, 0, name)
            }
            compare(findChild(page, "column").x, 24)
            // The currency's caption is drawn at every width, as every other choice's is.
            const label = findChild(page, "currency_label")
            compare(label.visible, data.label)
            const combo = findChild(page, "currency_combo")
            compare(combo.width, 110)
            const chooser = findChild(page, "currency_chooser")
            compare(chooser.width, data.label ? label.implicitWidth + 8 + 110 : 110)
            // The chooser ends the heading row; the title takes what is left.
            compare(chooser.x + chooser.width, column_width)
            compare(findChild(page, "page_header").width, column_width - chooser.width - 10)
        }

        function test_breakdown_card_height_data() {
            return [
                { tag: "no rows", expenses: 0, income: 0, height: 340 },
                { tag: "12 expense rows", expenses: 12, income: 0, height: 516 },
                { tag: "13 expense rows", expenses: 13, income: 0, height: 520 },
                { tag: "20 income rows", expenses: 30, income: 20, height: 670 },
            ]
        }
        function test_breakdown_card_height(data) {
            const page = make({ width: 1200, expense_breakdown_rows: rows(data.expenses),
                                income_breakdown_rows: rows(data.income) })
            compare(page.breakdown_card_height, data.height)
            compare(findChild(page, "breakdown_wide_slot").height, data.height)
            // The column: 795 px of fixed children, the gaps, the breakdown and the trends (an empty
            // trend slot takes no gap).
            compare(findChild(page, "column").height, 795 + 12 * 12 + data.height + (page.trend_height > 0 ? 12 + page.trend_height : 0))
        }

        function test_sections_follow_their_conditions() {
            const page = make({})
            const badge = findChild(page, "partial_history_badge")
            const chooser = findChild(page, "currency_chooser")
            verify(!badge.visible)
            verify(!chooser.visible)
            compare(findChild(page, "page_header").width, page.column_width)
            page.partial_history = true
            page.currency_choices = ["EUR"]
            verify(badge.visible)
            verify(!chooser.visible)
            compare(findChild(badge, "pill").width, findChild(badge, "text").implicitWidth + 20)
            page.currency_choices = ["CHF", "EUR"]
            verify(chooser.visible)
            compare(badge.x + badge.width + 10, chooser.x)

            const status = findChild(page, "balance_status_line")
            verify(!status.visible)
            verify(findChild(page, "balance_chart_slot").visible)
            page.history_message = "Historique indisponible."
            verify(status.visible)
            compare(status.width, page.column_width - 36)
            verify(!findChild(page, "balance_chart_slot").visible)
            verify(!findChild(page, "balance_legend_slot").visible)

            const notice = findChild(page, "cash_notice")
            const summary = findChild(page, "cash_summary_slot")
            const chart = findChild(page, "cash_chart_slot")
            verify(!notice.visible)
            verify(chart.visible)
            verify(!summary.visible)
            compare(chart.height, 290 - 14 - 12)
            page.cash_opening_text = "10,00 €"
            verify(summary.visible)
            compare(chart.height, 238)
            compare(summary.y, 260)
            page.cash_busy = true
            verify(notice.visible)
            verify(!chart.visible)
            compare(notice.text, "Chargement…")
            compare(notice.height, 238)
            page.cash_busy = false
            page.cash_status_text = "Données indisponibles."
            compare(notice.text, "Données indisponibles.")
            page.cash_opening_text = ""
            verify(!summary.visible)
            compare(notice.height, 264)
            page.cash_partial = true
            verify(summary.visible)
        }

        function test_picks_raise_the_page_callbacks() {
            const page = make({ currency_choices: ["CHF", "EUR", "USD"], currency_index: 1,
                                account_choices: ["Tous les comptes", "Courant"] })
            const currency = spy(page, "currency_changed")
            const combo = findChild(page, "currency_combo")
            // Re-picking the shown currency reloads nothing.
            combo.activated(1)
            compare(currency.count, 0)
            combo.currentIndex = 2
            combo.activated(2)
            compare(currency.count, 1)
            compare(page.currency_index, 2)

            const cases = [
                { chooser: "history_period", signal_name: "history_period_changed", index: "history_period_index" },
                { chooser: "breakdown_period", signal_name: "breakdown_period_changed",
                  index: "breakdown_period_index" },
                { chooser: "account", signal_name: "cash_filter_changed", index: "account_index" },
                { chooser: "cash_period", signal_name: "cash_filter_changed", index: "cash_period_index" },
            ]
            for (const c of cases) {
                const raised = spy(page, c.signal_name)
                const chooser = findChild(findChild(page, c.chooser), "chooser")
                chooser.currentIndex = 1
                chooser.activated(1)
                compare(raised.count, 1, c.chooser)
                compare(page[c.index], 1, c.chooser)
            }
            // A new list keeps the page's choice instead of the toolkit's reset.
            const account = findChild(findChild(page, "account"), "chooser")
            page.account_choices = ["Tous les comptes", "Courant", "Livret"]
            compare(account.currentIndex, 1)
        }

        // The wheel over a list with nothing to scroll moves the page, as over the charts; a
        // list taller than its card scrolls itself first.
        function test_the_wheel_over_the_expense_list_data() {
            return [
                { tag: "short list", rows: 3, page_moves: true },
                { tag: "list taller than its card", rows: 40, page_moves: false },
            ]
        }
        function test_the_wheel_over_the_expense_list(data) {
            const page = make({ width: 1200, height: 600, expense_breakdown_rows: rows(data.rows),
                                income_breakdown_message: "Aucun revenu." })
            const area = findChild(page, "scroll_area")
            const list = findChild(page, "expense_list")
            verify(list)
            // Bring the list into the window, then turn the wheel over its first row.
            area.contentY = list.mapToItem(findChild(page, "column"), 0, 0).y - 60
            const before = area.contentY
            const list_before = findChild(list, "flick").contentY
            mouseWheel(findChild(list, "bar_row_0"), 40, 10, 0, -120 * 2)
            if (data.page_moves) {
                tryVerify(() => area.contentY > before + 10, Patience.ms, "the page moved")
            } else {
                tryVerify(() => findChild(list, "flick").contentY > list_before, Patience.ms, "the list moved")
            }
        }

        // Each period choice of the page sits under its own section's heading: none shares a
        // heading with another, and no divider lies between a choice and its heading.
        function test_each_period_choice_sits_under_its_section_heading() {
            const page = make({})
            const column = findChild(page, "column")
            const children = []
            for (let i = 0; i < column.children.length; ++i) {
                if (column.children[i].visible && column.children[i].height > 0) {
                    children.push(column.children[i])
                }
            }
            children.sort((a, b) => a.y - b.y)
            const seen = []
            for (const name of ["history_period", "breakdown_period", "cash_period"]) {
                const top = findChild(page, name).mapToItem(column, 0, 0).y
                let heading = null
                for (const child of children) {
                    if (child.y + child.height > top) {
                        break
                    }
                    if (child.objectName === "divider") {
                        heading = null
                    } else if (child.objectName.endsWith("_header")) {
                        heading = child
                    }
                }
                verify(heading !== null, name + " has a heading over it in its section")
                verify(seen.indexOf(heading.title) < 0, name + " shares its heading")
                seen.push(heading.title)
            }
            compare(seen, ["Évolution du solde revenus – dépenses", "Répartition par catégorie",
                           "Évolution de la trésorerie"])
        }

        function test_colours_of_blue_and_dark_data() {
            return [{ tag: "blue", theme: 0 }, { tag: "dark", theme: 4 }]
        }
        function test_colours_of_blue_and_dark(data) {
            Theme.theme_index = data.theme
            const page = make({ partial_history: true, width: 1200, height: 900 })
            const frame = findChild(findChild(page, "balance_card"), "frame")
            same_colour(frame.color, Theme.surface, "card")
            same_colour(frame.border.color, Theme.separator, "card border")
            same_colour(findChild(page, "divider").color, Theme.border_subtle, "divider")
            same_colour(findChild(findChild(page, "history_period"), "label").color, Theme.text_muted, "label")
            const header = findChild(page, "balance_header")
            same_colour(header.icon_color, Theme.success, "icon tint")
            same_colour(findChild(header, "title").color, Theme.text, "title")
            const badge = findChild(page, "partial_history_badge")
            same_colour(findChild(badge, "pill").color, Theme.warning_soft, "pill")
            same_colour(findChild(badge, "text").color, Theme.warning, "pill text")
            // What the screen shows: the page background beside the card, the card inside it.
            waitForRendering(page)
            const image = grabImage(page)
            same_colour(image.pixel(10, 300), Theme.background, "page pixel")
            const card = frame.mapToItem(page, frame.width / 2, frame.height / 2)
            same_colour(image.pixel(Math.round(card.x), Math.round(card.y)), Theme.surface, "card pixel")
        }

        function test_texts_fit_in_five_languages_data() {
            return [
                { tag: "fr", code: "", title: "Analyse", period: "12 derniers mois" },
                { tag: "de", code: "de", title: "Analyse", period: "Letzte 12 Monate" },
                { tag: "en", code: "en", title: "Analysis", period: "Last 12 months" },
                { tag: "es", code: "es", title: "Análisis", period: "Últimos 12 meses" },
                { tag: "pt", code: "pt", title: "Análise", period: "Últimos 12 meses" },
            ]
        }
        // Each choice is heard by its caption and what it drives: no two share a name, and the
        // currency's name is the caption drawn beside it.
        function test_each_choice_is_heard_apart(data) {
            verify(UiLanguage.select(data.code))
            const page = make({ width: 869, currency_choices: ["CHF", "EUR"] })
            const heard = {}
            for (const name of ["history_period", "breakdown_period", "account", "cash_period"]) {
                const choice = findChild(findChild(page, name), "chooser")
                const label = findChild(findChild(page, name), "label")
                verify(choice.Accessible.name.startsWith(label.text), name + ": " + choice.Accessible.name)
                verify(!(choice.Accessible.name in heard), name + " heard as " + heard[choice.Accessible.name]
                       + ": " + choice.Accessible.name)
                heard[choice.Accessible.name] = name
            }
            const currency = findChild(page, "currency_combo")
            const caption = findChild(page, "currency_label")
            verify(caption.visible && caption.width > 0, "the currency's caption is drawn")
            compare(currency.Accessible.name, caption.text)
        }
        function test_each_choice_is_heard_apart_data() { return test_texts_fit_in_five_languages_data() }

        function test_texts_fit_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            const page = make({ width: 869, partial_history: true, currency_choices: ["CHF", "EUR"] })
            compare(findChild(findChild(page, "page_header"), "title").text, data.title)
            compare(page.period_labels[2], data.period)
            for (const name of ["history_period", "breakdown_period", "account", "cash_period"]) {
                const label = findChild(findChild(page, name), "label")
                verify(label.implicitWidth <= label.width, name + " " + label.implicitWidth + " > " + label.width)
            }
            for (const name of ["balance_header", "breakdown_header", "cash_header"]) {
                const title = findChild(findChild(page, name), "title")
                verify(title.x + title.implicitWidth <= page.column_width, name)
            }
            // The heading keeps room for its title beside the badge and the chooser.
            const header = findChild(page, "page_header")
            const title = findChild(header, "title")
            verify(title.implicitWidth <= header.width, "heading " + title.implicitWidth + " > " + header.width)
        }
    }
}
