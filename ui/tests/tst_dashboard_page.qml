import QtQuick
import QtTest
import Quillmoor
import "qrc:/qt/qml/Quillmoor/widgets/table_measure.js" as TableMeasure
import "patience.js" as Patience
import "keyed_entries.js" as KeyedEntries
import "qrc:/qt/qml/Quillmoor/widgets/table_columns.js" as TableColumns

Item {
    id: scene
    width: 1700
    height: 1100

    readonly property var two_currencies: [
        { currency: "EUR", income_text: "1 500,00 €", expenses_text: "820,00 €", income_percent: 75,
          expenses_percent: 41,
          scale: [{ text: "2 000,00 €", position: 100 }, { text: "1 000,00 €", position: 50 },
                  { text: "0,00 €", position: 0 }] },
        { currency: "CHF", income_text: "0,00 CHF", expenses_text: "0,00 CHF", income_percent: 0,
          expenses_percent: 0, scale: [] },
    ]
    readonly property var categories: [
        { currency: "EUR", shares: [{ amount: "500,00 €", label: "Logement", percent: 100 },
                                    { amount: "320,00 €", label: "Alimentation", percent: 64 }] },
    ]
    readonly property var one_slice: [
        { amount_text: "1 000,00 €", label: "Courant", percent_text: "100 %", color_index: 0, start_angle: -90,
          sweep: 360, highlighted: false,
          path: "M 60.000 4.000 A 56 56 0 0 1 60.000 116.000 A 56 56 0 0 1 60.000 4.000 L 60.000 28.000 A 32 32 0 0 0 60.000 92.000 A 32 32 0 0 0 60.000 28.000 Z" },
    ]
    readonly property var budgets: [
        { text: "90,00 € / 50,00 €", detail: "Dépassé", label: "Loisirs", percent: 100, flag: true },
        { text: "80,00 € / 100,00 €", detail: "Proche de la limite", label: "Courses", percent: 80, flag: false },
        { text: "10,00 € / 100,00 €", detail: "Budget mensuel", label: "Santé", percent: 10, flag: false },
    ]
    readonly property var upcoming: [
        { text: "−60,00 €", detail: "20/03", label: "Dentiste", percent: -1, flag: true },
    ]
    readonly property var recent: [
        { date: "14/03/2026", label: "Boulangerie", account: "Courant", amount: "−12,50 €", status: "Comptabilisée",
          tone: 2, planned: false },
    ]
    // The largest figures and longest names a household may show.
    readonly property string long_name: "Dépenses de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-"
    readonly property var large_series: [
        { currency: "EUR", income_text: "99 999 999,99 €", expenses_text: "2 469 135 780,24 €", income_percent: 4,
          expenses_percent: 99,
          scale: [{ text: "2 500 000 000,00 €", position: 100 }, { text: "0,00 €", position: 0 }] },
    ]
    readonly property var large_categories: [
        { currency: "EUR", shares: [{ amount: "2 469 134 890,12 €", label: scene.long_name, percent: 100 },
                                    { amount: "890,12 €", label: "Habillement", percent: 1 }] },
    ]
    readonly property var large_budgets: [
        { text: "2 469 134 890,12 € / 123 456 789,00 €", detail: "Überschritten", label: scene.long_name,
          percent: 100, flag: true },
    ]
    readonly property var large_upcoming: [
        { text: "−1 234 567 890,12 €", detail: "29/12", label: "Loyer de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-",
          percent: -1, flag: true },
        { text: "−2 001,08 €", detail: "01/01",
          label: "Crédit immobilier · Prêt de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-P", percent: -1,
          flag: true },
    ]
    readonly property var large_recent: [
        { date: "29/12/2026", label: "Revenu Pensions", account: "Courant", amount: "+1 234 567,89 €", status: "",
          tone: 1, planned: false },
        { date: "29/12/2026", label: scene.long_name, account: scene.long_name, amount: "−1 234 567 890,12 €",
          status: "", tone: 2, planned: false },
    ]

    // A line's label in its cells' size and emphasised weight.
    FontMetrics {
        id: label_metrics
        font.pixelSize: 14
        font.weight: 600
    }
    // A line's other texts and its amount in their cells' size.
    FontMetrics {
        id: cell_metrics
        font.pixelSize: 14
        font.weight: 400
    }

    Component {
        id: page_component
        DashboardPage {}
    }
    Component {
        id: spy_component
        SignalSpy {}
    }

    TestCase {

        id: test_case
        name: "DashboardPage"
        when: windowShown

        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
        }
        function make(properties) {
            const defaults = { width: 1700, height: 1000, income_expense_series: scene.two_currencies,
                               category_series: scene.categories, distribution: scene.one_slice,
                               distribution_total_text: "1 000,00 €", distribution_currency_text: "EUR",
                               budget_lines: scene.budgets, upcoming_payments: scene.upcoming,
                               recent_operations: scene.recent }
            for (const key in properties) {
                defaults[key] = properties[key]
            }
            const page = createTemporaryObject(page_component, scene, defaults)
            verify(page)
            return page
        }
        function near(actual, expected, what) {
            verify(Math.abs(actual.r - expected.r) < 0.03 && Math.abs(actual.g - expected.g) < 0.03
                   && Math.abs(actual.b - expected.b) < 0.03, what + ": " + actual + " is not " + expected)
        }
        function inside(item, ancestor) {
            return item.mapToItem(ancestor, item.width / 2, item.height / 2)
        }

        function test_layout_switches_at_1400_data() {
            return [
                { tag: "1399", width: 1399, wide: false, least_height: 1080 },
                { tag: "1400", width: 1400, wide: true, least_height: 840 },
            ]
        }
        function test_layout_switches_at_1400(data) {
            const page = make({ width: data.width, height: 700 })
            compare(page.wide, data.wide)
            compare(findChild(page, "charts_wide").active, data.wide)
            compare(findChild(page, "charts_narrow").visible, !data.wide)
            compare(page.viewport_height, data.least_height)
            // The lower section starts under the charts, 18 px apart, and fills the rest.
            const lower = findChild(page, "dashboard_lower")
            compare(lower.y, page.charts_y + page.charts_height + 18)
            verify(lower.height >= 290)
        }

        // The narrow distribution card holds its ring and its note: the block grows with it.
        function test_narrow_distribution_card_holds_its_note() {
            const page = make({ width: 1300, height: 1200 })
            const card = findChild(page, "narrow_distribution_card")
            // The 180-px ring under its title needs a little more than the 236 px of the card.
            compare(card.height, Math.max(236, card.content_height))
            let chart = findChild(card, "distribution_chart")
            verify(chart.y + chart.height + 18 <= card.height, "ring inside the card")
            page.distribution_note_text = "Répartition calculée sur la valeur absolue des soldes. EUR uniquement ; autres devises exclues. Aucun solde à répartir."
            chart = findChild(card, "distribution_chart")
            verify(chart.height > 180, "the note is under the ring")
            verify(chart.y + chart.height + 18 <= card.height, "ring and note inside the card")
            compare(page.charts_height, 276 + 14 + card.height)
            compare(findChild(page, "dashboard_lower").y, page.charts_y + page.charts_height + 18)
        }

        // Amounts of a billion in the income chart's scale and the ring's hole keep a readable
        // size, whole, in the narrow layout and the wide one: the scale column and the ring grow.
        function test_amounts_of_a_billion_stay_readable_data() {
            return [{ tag: "narrow", width: 1300 }, { tag: "wide", width: 1700 }]
        }
        function test_amounts_of_a_billion_stay_readable(data) {
            const billions = [{ currency: "EUR", income_text: "98 765 432,10 €", expenses_text: "1 234 567 890,12 €",
                                income_percent: 8, expenses_percent: 100,
                                scale: [{ text: "1 500 000 000,00 €", position: 100 },
                                        { text: "750 000 000,00 €", position: 50 }, { text: "0,00 €", position: 0 }] },
                              scene.two_currencies[1]]
            const page = make({ width: data.width, income_expense_series: billions,
                                distribution_total_text: "-2 222 222 211,10 €" })
            waitForRendering(page)
            const texts = []
            const chart = findChild(page, "income_chart").item
            const scale = findChild(chart, "chart_scale")
            for (let i = 0; i < scale.children.length; ++i) {
                if (scale.children[i].objectName === "chart_scale_label") texts.push(scale.children[i])
            }
            compare(texts.length, 3)
            const ring = findChild(page, "distribution_chart")
            texts.push(findChild(ring, "donut_value"))
            for (const text of texts) {
                verify(text.fontInfo.pixelSize >= 9, text.text + " drawn at " + text.fontInfo.pixelSize + " px")
                verify(text.paintedWidth <= text.width + 0.5, text.text + " " + text.paintedWidth + " in " + text.width)
            }
            // The plot starts after the scale, its bars inside the chart.
            const plot = findChild(chart, "chart_plot")
            verify(plot.x >= findChild(chart, "chart_scale").width)
            verify(plot.x + plot.width <= chart.width + 0.5)
            verify(ring.chart_size + 14 + 140 <= ring.width + 0.5, "the legend keeps its room")
        }

        // A long account name in the recent operations gives way as in every table: two lines at
        // most, then elided with the whole name in a tooltip; the amount stays whole.
        function test_a_long_account_gives_way_in_the_recent_operations_data() {
            return [{ tag: "1060", width: 1060 }, { tag: "633", width: 633 }]
        }
        function test_a_long_account_gives_way_in_the_recent_operations(data) {
            const long_name = "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-Bouzemont"
            const page = make({ width: data.width, height: 800,
                                recent_operations: [{ date: "14/03/2026", label: "Boulangerie", account: long_name,
                                                      amount: "−1 234 567 890,12 €", status: "Comptabilisée",
                                                      tone: 2, planned: false }] })
            waitForRendering(page)
            const row = findChild(page, "recent_row_0")
            const account = findChild(findChild(row, "cell_3"), "text")
            verify(account.lineCount <= 2, "the account on " + account.lineCount + " lines")
            verify(account.paintedHeight <= row.height + 0.5, "the account inside its row")
            compare(findChild(findChild(row, "cell_3"), "cut_tooltip").active, account.truncated,
                    "a tooltip over an elided account")
            const amount = findChild(findChild(row, "cell_5"), "text")
            verify(!amount.truncated && amount.paintedWidth <= amount.width + 0.5, "the amount whole")
        }

        // Where a long label and the account beside it are both elided, they share what is short:
        // the account is not left at its twelve characters while the label keeps three times its
        // own. The card's widths of a window of 1280 x 720 at display scale 1.5 and of the least
        // window, in German.
        function test_an_elided_account_keeps_its_share_beside_a_long_label_data() {
            return [{ tag: "633", width: 633 }, { tag: "853", width: 853 }, { tag: "1060", width: 1060 }]
        }
        function test_an_elided_account_keeps_its_share_beside_a_long_label(data) {
            verify(UiLanguage.select("de"))
            const label = "Revenu Honoraires de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-Bouzemont"
            const account = "Compte courant de la famille Lefèvre"
            const page = make({ width: data.width, height: 800,
                                recent_operations: [{ date: "14/03/2026", label: label, account: account,
                                                      amount: "+98 765 432,10 €", status: "", tone: 1,
                                                      planned: false }] })
            waitForRendering(page)
            const row = findChild(page, "recent_row_0")
            const label_text = findChild(findChild(row, "cell_1"), "text")
            const account_text = findChild(findChild(row, "cell_3"), "text")
            // The rooms of twelve characters of each, as a cell that gives way shows them.
            const label_least = TableMeasure.least_shown_room(label_metrics, [label]) - TableMeasure.cell_padding
            const account_least = TableMeasure.least_shown_room(cell_metrics, [account]) - TableMeasure.cell_padding
            if (label_text.truncated && account_text.truncated) {
                const label_share = label_text.width / label_least
                const account_share = account_text.width / account_least
                verify(label_share <= 2 * account_share,
                       "the label " + label_text.width + " px (" + label_share.toFixed(2) + " of its least), the account "
                       + account_text.width + " px (" + account_share.toFixed(2) + ")")
            }
        }

        // A transfer's account cell shows its word whole, eleven letters being fewer than the
        // twelve a column that gives way keeps, while the label beside it holds a long name on two
        // lines and the amounts a billion: the label gives way before the account is cut.
        function test_a_transfer_keeps_its_account_word_whole_data() {
            // the page's width, and whether another row lists a long account name
            return [{ tag: "633", width: 633, long_account: false },
                    { tag: "633, a long account", width: 633, long_account: true },
                    { tag: "1060", width: 1060, long_account: false },
                    { tag: "1060, a long account", width: 1060, long_account: true }]
        }
        function test_a_transfer_keeps_its_account_word_whole(data) {
            verify(UiLanguage.select("de"))
            const long_name = "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-Bouzemont"
            const operations = [{ date: "22/11/2026", label: long_name, account: "Überweisung",
                                  amount: "123 456,78 €", status: "", tone: 0, planned: false },
                                { date: "21/11/2026", label: "Boulangerie",
                                  account: data.long_account ? long_name : "Courant",
                                  amount: "−1 234 567 890,12 €", status: "", tone: 2, planned: false }]
            const page = make({ width: data.width, height: 800, recent_operations: operations })
            waitForRendering(page)
            const account = findChild(findChild(findChild(page, "recent_row_0"), "cell_3"), "text")
            verify(!account.truncated, "\"" + account.text + "\" elided in " + account.width + " px")
            const label = findChild(findChild(findChild(page, "recent_row_0"), "cell_1"), "text")
            verify(label.lineCount <= 2, "the label on " + label.lineCount + " lines")
            const amount = findChild(findChild(findChild(page, "recent_row_1"), "cell_5"), "text")
            verify(!amount.truncated && amount.paintedWidth <= amount.width + 0.5, "the amount whole")
        }

        // Once a planned operation brings the state column, a posted mortgage payment's long label
        // keeps at least twelve characters and a transfer's kind stays whole, in German, whatever
        // the amounts: in a card too narrow for a line on one row (the window at display scale
        // 1.5, the page 633 px) the date, the state and the amount take a second row, and every
        // amount stays whole.
        function test_the_state_column_cuts_no_label_data() {
            return [{ tag: "633", width: 633, amount: "−2 001,08 €" },
                    { tag: "633, a billion", width: 633, amount: "−1 234 567 890,12 €" },
                    { tag: "1060", width: 1060, amount: "−2 001,08 €" },
                    { tag: "1060, a billion", width: 1060, amount: "−1 234 567 890,12 €" }]
        }
        function test_the_state_column_cuts_no_label(data) {
            verify(UiLanguage.select("de"))
            const mortgage = "Immobilienkredit · Prêt de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-P"
            const account = "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-P"
            const operations = [{ date: "01/02/2027", label: "Loyer", account: account, amount: "−780,00 €",
                                  status: "Geplant", tone: 2, planned: true },
                                { date: "02/01/2027", label: mortgage, account: account, amount: data.amount,
                                  status: "", tone: 2, planned: false },
                                { date: "02/01/2027", label: scene.long_name, account: "Überweisung",
                                  amount: "500,00 €", status: "", tone: 0, planned: false }]
            const page = make({ width: data.width, height: 800, recent_operations: operations })
            waitForRendering(page)
            // The cell of a line showing `text`, on its first row or its second.
            const cell_showing = (index, text) => {
                for (const name of ["recent_row_" + index, "recent_row_" + index + "_figures"]) {
                    const row = findChild(page, name)
                    for (let i = 0; row && i < 6; ++i) {
                        const label = findChild(findChild(row, "cell_" + i), "text")
                        if (label && label.text !== "" && text.startsWith(label.text.replace(/…$/, ""))) return label
                    }
                }
                return null
            }
            const label = cell_showing(1, mortgage)
            verify(label, "the mortgage payment's label shown")
            const twelve = "Immobilienkr…"
            verify(!label.truncated || label.width + 0.5 >= label_metrics.advanceWidth(twelve),
                   "the label cut in " + label.width + " px, under the " + label_metrics.advanceWidth(twelve)
                   + " px of \"" + twelve + "\"")
            const kind = cell_showing(2, "Überweisung")
            verify(kind, "the transfer's kind shown")
            verify(!kind.truncated, "\"" + kind.text + "\" elided in " + kind.width + " px")
            const amount = cell_showing(1, data.amount)
            verify(amount, "the amount shown")
            verify(!amount.truncated && amount.paintedWidth <= amount.width + 0.5, "the amount whole")
            const state = findChild(findChild(page, "recent_row_0"), "status_badge_text")
                          || findChild(findChild(page, "recent_row_0_figures"), "status_badge_text")
            verify(state && !state.truncated && state.contentWidth <= state.width + 0.5, "the state whole")
        }

        // A planned operation among the recent ones says it is planned, on a badge in the state
        // column, whole; a posted one shows no badge, and without a planned one the column goes. Beside the other cards in a window of 1280
        // (the page 1060 wide) and under them at display scale 1.5 (633), in the languages.
        function test_a_planned_recent_operation_says_so_data() {
            return [
                { tag: "fr 1060", width: 1060, language: "", title: "Statut", planned: "Prévue" },
                { tag: "de 1060", width: 1060, language: "de", title: "Status", planned: "Geplant" },
                { tag: "en 633", width: 633, language: "en", title: "Status", planned: "Planned" },
                { tag: "es 633", width: 633, language: "es", title: "Estado", planned: "Prevista" },
            ]
        }
        function test_a_planned_recent_operation_says_so(data) {
            UiLanguage.select(data.language)
            const page = make({ width: data.width, height: 800,
                                recent_operations: [
                                    { date: "05/01/2027", label: "Loyer janvier", account: "Courant",
                                      amount: "−780,00 €", status: data.planned, tone: 2, planned: true },
                                    { date: "04/01/2027", label: "Boulangerie", account: "Courant",
                                      amount: "−12,50 €", status: "Comptabilisée", tone: 2, planned: false }] })
            waitForRendering(page)
            const title = findChild(findChild(page, "recent_table_header"), "title_4")
            compare(title.text, data.title)
            verify(!title.truncated && title.fontInfo.pixelSize === 12, "the title whole at its size")
            const planned = findChild(findChild(page, "recent_row_0"), "cell_4")
            const badge = findChild(planned, "status_badge")
            verify(badge.active, "the planned row's badge")
            const word = findChild(badge.item, "status_badge_text")
            compare(word.text, data.planned)
            verify(!word.truncated && word.contentWidth <= word.width + 0.5, "the state whole on its badge")
            verify(badge.item.width <= planned.width + 0.5, "the badge inside its cell")
            verify(!findChild(findChild(page, "recent_row_1"), "cell_4").shows_status_badge, "no badge when posted")
            const amount = findChild(findChild(findChild(page, "recent_row_0"), "cell_5"), "text")
            verify(!amount.truncated && amount.paintedWidth <= amount.width + 0.5, "the amount whole")
            // With nothing planned listed, the column and its title give their room back.
            page.recent_operations = [page.recent_operations[1]]
            Patience.settle(test_case, page)
            Patience.compare_soon(test_case, () => findChild(findChild(page, "recent_table_header"), "title_4").text, "")
            compare(findChild(findChild(page, "recent_row_0"), "cell_4").width, 0)
        }

        // The lower cards' texts keep a readable size, whole: beside the recent operations in a
        // window of 1280 (the page 1060 wide), and one under the other at display scale 1.5 (633).
        function test_the_lower_cards_show_their_rows_whole_data() {
            // the page's width, whether the cards stand one under the other, the language and the
            // budget's state as the controller words it in that language
            return [{ tag: "1060", width: 1060, stacked: false, language: "", state: "Dépassé" },
                    { tag: "1060, German", width: 1060, stacked: false, language: "de", state: "Überschritten" },
                    { tag: "633", width: 633, stacked: true, language: "", state: "Dépassé" },
                    { tag: "633, German", width: 633, stacked: true, language: "de", state: "Überschritten" }]
        }
        function test_the_lower_cards_show_their_rows_whole(data) {
            verify(UiLanguage.select(data.language))
            const long_name = "Dépenses de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-"
            const page = make({ width: data.width, height: 800,
                                budget_lines: [{ text: "2 469 134 890,12 € / 123 456 789,00 €", detail: data.state,
                                                 label: long_name, percent: 100, flag: true }],
                                upcoming_payments: [{ text: "−1 234 567 890,12 €", detail: "28/12", label: long_name,
                                                      percent: -1, flag: true }] })
            waitForRendering(page)
            const recent = findChild(page, "recent_card")
            compare(findChild(page, "upcoming_card").width === recent.width, data.stacked, "one under the other")
            for (const name of ["upcoming_card", "budgets_card"]) {
                const card = findChild(page, name)
                if (data.stacked) {
                    compare(card.width, recent.width, name + " as wide as the page")
                    verify(card.y >= recent.y + recent.height, name + " under the recent operations")
                }
                const title = findChild(card, "list_card_title")
                verify(!title.truncated, name + " title whole")
                const row = findChild(card, "list_row_0")
                for (const part of ["list_row_title", "list_row_amount", "list_row_detail"]) {
                    const text = findChild(row, part)
                    verify(!text.truncated, name + " " + part + " whole")
                    verify(text.fontInfo.pixelSize >= 9, name + " " + part + " drawn at " + text.fontInfo.pixelSize)
                    verify(text.paintedWidth <= text.width + 0.5, name + " " + part + " " + text.paintedWidth
                           + " in " + text.width)
                }
            }
            const budgets = findChild(page, "budgets_card")
            const upcoming = findChild(page, "upcoming_card")
            if (data.stacked) verify(budgets.y >= upcoming.y + upcoming.height, "budgets under the coming payments")
            verify(findChild(page, "dashboard_lower").height >= budgets.y + budgets.height, "the block holds its cards")
        }

        // With nothing due in the next 30 days and no budget this month, each list card holds its
        // empty state whole: the message, wrapped at the card's width, inside the card's frame
        // and clear of the card under it (the page of a 1280 x 720 window, and at scale 1.5).
        function test_empty_lists_keep_their_messages_inside_their_cards_data() {
            const rows = []
            for (const language of ["", "de", "en", "es", "pt"]) {
                rows.push({ tag: "1060 x 720 " + language, width: 1060, height: 720, language: language })
                rows.push({ tag: "633 x 480 " + language, width: 633, height: 480, language: language })
            }
            return rows
        }
        function test_empty_lists_keep_their_messages_inside_their_cards(data) {
            verify(UiLanguage.select(data.language))
            const page = make({ width: data.width, height: data.height, budget_lines: [], upcoming_payments: [] })
            waitForRendering(page)
            const upcoming = findChild(page, "upcoming_card")
            const budgets = findChild(page, "budgets_card")
            for (const card of [upcoming, budgets]) {
                const message = findChild(findChild(card, "list_card_empty_state"), "message")
                verify(message.text !== "")
                const top = message.mapToItem(card, 0, 0).y
                verify(top >= 0 && top + message.height <= card.height - 1,
                       card.objectName + ": the message from " + top + " to " + (top + message.height)
                       + " in a card " + card.height + " high")
            }
            verify(upcoming.y + upcoming.height <= budgets.y || budgets.y + budgets.height <= upcoming.y,
                   "the cards apart")
        }

        // A page width gives each key-figure cell (W − 18 − 48 − 48) / 5: the card's badge shows
        // from 200 px and its figure takes 22 px type from 230 px.
        function test_key_figure_cells_at_the_card_thresholds_data() {
            return [{ tag: "199", cell: 199 }, { tag: "200", cell: 200 }, { tag: "229", cell: 229 },
                    { tag: "230", cell: 230 }]
        }
        function test_key_figure_cells_at_the_card_thresholds(data) {
            const page = make({ width: data.cell * 5 + 114 })
            fuzzyCompare(page.kpi_width, data.cell, 0.001)
            const row = findChild(page, "kpi_row")
            compare(row.width, page.content_width)
            fuzzyCompare(5 * page.kpi_width + 4 * 12, row.width, 0.001)
            compare(row.y, 102)
            // Five framed cards side by side, each as wide as its cell and 96 px high.
            for (let i = 0; i < 5; ++i) {
                const card = findChild(row, "key_figure_" + i)
                verify(card, "card " + i)
                verify(card.framed)
                fuzzyCompare(card.x, i * (page.kpi_width + 12), 0.001)
                fuzzyCompare(card.width, page.kpi_width, 0.001)
                compare(card.height, 96)
                compare(card.show_badge, data.cell >= 200)
                compare(card.value_font_size, data.cell >= 230 ? 22 : 20)
            }
            const last = findChild(row, "key_figure_4")
            fuzzyCompare(last.x + last.width, row.width, 0.001)
        }

        // The cards show what `key_figure` gives, and follow the window's texts.
        function test_key_figure_cards_show_their_figures() {
            const page = make({ total_balance_text: "1 000,00 €", account_count_text: "2", planned_count_text: "7",
                                income_text: "1 500,00 €", expenses_text: "820,00 €", net_text: "+680,00 €" })
            const texts = (i) => {
                const card = findChild(page, "key_figure_" + i)
                return [findChild(card, "title").text, findChild(card, "value").text, findChild(card, "caption").text]
            }
            compare(texts(0), ["Solde des comptes", "1 000,00 €", "2 comptes · Comptabilisé"])
            compare(texts(1), ["Opérations prévues", "7", "Dans les 30 prochains jours"])
            compare(texts(2), ["Revenus · 31 jours", "1 500,00 €", "Hors virements"])
            compare(texts(3), ["Dépenses · 31 jours", "820,00 €", "Comptabilisées"])
            compare(texts(4), ["Net · 31 jours", "+680,00 €", "Revenus moins dépenses"])
            verify(Qt.colorEqual(findChild(findChild(page, "key_figure_3"), "value").color, Theme.error))
            page.busy = true
            compare(texts(0)[1], "Chargement…")
            page.planned_count_text = "8"
            compare(texts(1)[1], "8")
            // A language chosen while the page shows reaches the cards.
            verify(UiLanguage.select("de"))
            compare(texts(4)[2], "Einnahmen minus Ausgaben")
        }

        function test_key_figures_show_the_window_texts() {
            const page = make({ busy: true, account_count_text: "2", balances_by_currency: true,
                                total_balance_text: "1 000,00 € · 200,00 CHF", net_text: "+680,00 €",
                                expenses_text: "820,00 €" })
            compare(page.key_figure(0).value, "Chargement…")
            compare(page.key_figure(0).caption, "2 comptes · Par devise")
            page.busy = false
            compare(page.key_figure(0).value, "1 000,00 € · 200,00 CHF")
            page.balances_by_currency = false
            compare(page.key_figure(0).caption, "2 comptes · Comptabilisé")
            compare(page.key_figure(3).value, "820,00 €")
            verify(Qt.colorEqual(page.key_figure(3).value_color, Theme.error))
            verify(Qt.colorEqual(page.key_figure(2).value_color, Theme.success))
            verify(Qt.colorEqual(page.key_figure(1).icon_color, Theme.warning))
            compare(page.key_figure(4).value, "+680,00 €")
            compare(page.key_figure(4).title, "Net · 31 jours")
        }

        function test_cards_show_lists_or_empty_states() {
            const page = make({ category_series: [], budget_lines: [], recent_operations: null, recent_busy: true })
            verify(findChild(page, "income_chart").active)
            verify(findChild(page, "income_currency_note").visible)  // two currencies, the first shown
            compare(findChild(page, "income_card_title").text, "Revenus et dépenses · 31 jours · EUR")
            verify(findChild(page, "category_empty_state").active)
            verify(!findChild(page, "category_currency_note").visible)
            const budgets = findChild(page, "budgets_card")
            verify(findChild(budgets, "list_card_empty_state").active)
            const recent = findChild(page, "recent_empty_state")
            verify(recent.active)
            const recent_card = findChild(page, "recent_card")
            compare(recent_card.empty_message, "Chargement…")
            compare(recent.item.message, "Chargement…")
            page.recent_busy = false
            compare(recent_card.empty_message, "Aucune opération enregistrée.")
            page.recent_operations = scene.recent
            verify(!recent.active)
            verify(findChild(page, "recent_table").visible)
        }

        // One account is "1 compte", in every language; any other count, none too, takes the
        // plural.
        function test_account_count_takes_the_singular_for_one_data() {
            return [
                { tag: "fr one", code: "", count: "1", caption: "1 compte · Comptabilisé" },
                { tag: "fr two", code: "", count: "2", caption: "2 comptes · Comptabilisé" },
                { tag: "fr zero", code: "", count: "0", caption: "0 comptes · Comptabilisé" },
                { tag: "es zero", code: "es", count: "0", caption: "0 cuentas · Contabilizado" },
                { tag: "de one", code: "de", count: "1", caption: "1 Konto · Gebucht" },
                { tag: "de three", code: "de", count: "3", caption: "3 Konten · Gebucht" },
                { tag: "en one", code: "en", count: "1", caption: "1 account · Posted" },
                { tag: "en zero", code: "en", count: "0", caption: "0 accounts · Posted" },
                { tag: "es one", code: "es", count: "1", caption: "1 cuenta · Contabilizado" },
                { tag: "pt one", code: "pt", count: "1", caption: "1 conta · Contabilizado" },
                { tag: "pt twelve", code: "pt", count: "12", caption: "12 contas · Contabilizado" },
            ]
        }
        function test_account_count_takes_the_singular_for_one(data) {
            verify(UiLanguage.select(data.code))
            const page = make({ account_count_text: data.count })
            compare(page.key_figure(0).caption, data.caption)
            compare(findChild(findChild(page, "key_figure_0"), "caption").text, data.caption)
        }

        // Until the figures are read, no card claims there is nothing: the charts, the ring of the
        // balances, the lists, the balance card and the key figures say "Chargement…", a count read
        // before is kept.
        function test_loading_shows_no_empty_state_data() {
            return [
                { tag: "wide", width: 1700 },
                { tag: "narrow", width: 1300 },
            ]
        }
        function test_loading_shows_no_empty_state(data) {
            const page = make({ width: data.width, income_expense_series: [], category_series: [],
                                upcoming_payments: [], budget_lines: [], planned_count_text: "0",
                                income_text: "—", expenses_text: "—", net_text: "—",
                                figures_busy: true, busy: true, account_count_text: "0",
                                distribution_total_text: "1 200,00 €" })
            const message = (name) => findChild(page, name).item.message
            // The ring of the balances, in the wide row of charts and in the narrow column.
            const rings = () => [findChild(page, "distribution_chart"),
                                 findChild(findChild(page, "narrow_distribution_card"), "distribution_chart")]
                                .map(ring => ring.center_value)
            const list_message = (name) => findChild(findChild(page, name), "list_card_empty_state").item.message
            const values = () => [1, 2, 3, 4].map(i => findChild(findChild(page, "key_figure_" + i), "value").text)
            compare(message("income_empty_state"), "Chargement…")
            compare(message("category_empty_state"), "Chargement…")
            compare(list_message("upcoming_card"), "Chargement…")
            compare(list_message("budgets_card"), "Chargement…")
            compare(values(), ["Chargement…", "Chargement…", "Chargement…", "Chargement…"])
            compare(rings(), ["Chargement…", "Chargement…"])
            // Said in the text's colour, not as an income or an expense.
            verify(Qt.colorEqual(page.key_figure(3).value_color, Theme.text))
            compare(page.key_figure(0).value, "Chargement…")
            compare(page.key_figure(0).caption, "")
            page.busy = false
            // None takes the plural.
            compare(page.key_figure(0).caption, "0 comptes · Comptabilisé")
            page.figures_busy = false
            compare(rings(), ["1 200,00 €", "1 200,00 €"])
            compare(message("income_empty_state"), "Aucune opération comptabilisée.")
            compare(message("category_empty_state"), "Aucune dépense comptabilisée.")
            compare(list_message("upcoming_card"), "Aucune échéance prévue dans les 30 prochains jours.")
            compare(list_message("budgets_card"), "Aucun budget défini pour ce mois.")
            compare(values(), ["0", "—", "—", "—"])
            verify(Qt.colorEqual(page.key_figure(3).value_color, Theme.error))
            // A reload keeps the count it read.
            page.account_count_text = "2"
            page.busy = true
            compare(page.key_figure(0).caption, "2 comptes · Comptabilisé")
        }

        // "Budgets du mois" shows each of its rows whole, at the common window sizes; "À venir"
        // keeps the rest of the column, never less than its lines.
        function test_budgets_card_is_as_tall_as_its_rows_data() {
            const four = scene.budgets.concat([{ text: "5,00 € / 100,00 €", detail: "Budget mensuel",
                                                 label: "Auto", percent: 5, flag: false }])
            return [
                { tag: "1920x1080 four rows", width: 1920 - 240, height: 1080 - 40, rows: four },
                { tag: "1280x720 four rows", width: 1280 - 240, height: 720 - 40, rows: four },
                { tag: "1280x720 one row", width: 1280 - 240, height: 720 - 40, rows: scene.budgets.slice(0, 1) },
                { tag: "1400x800 three rows", width: 1400, height: 800, rows: scene.budgets },
            ]
        }
        function test_budgets_card_is_as_tall_as_its_rows(data) {
            const page = make({ width: data.width, height: data.height, budget_lines: data.rows })
            waitForRendering(page)
            const card = findChild(page, "budgets_card")
            const list = findChild(card, "list_card_list")
            compare(list.count, data.rows.length)
            compare(list.height, 52 * data.rows.length)
            verify(list.contentHeight <= list.height + 0.5, "no row hidden")
            verify(!list.interactive)
            compare(card.height, card.body_y + 52 * data.rows.length + 18)
            // The two list cards fill the lower block's column, 14 px apart, the coming payments
            // with at least the room of their lines.
            const upcoming = findChild(page, "upcoming_card")
            verify(upcoming.height >= upcoming.natural_height - 0.5, upcoming.height + " < " + upcoming.natural_height)
            compare(upcoming.y + upcoming.height + 14, card.y)
            compare(card.y + card.height, findChild(page, "dashboard_lower").height)
            compare(findChild(page, "recent_card").height, findChild(page, "dashboard_lower").height)
        }

        // Beside the recent operations of a 1280 × 720 window, and of a 1920 × 1080 one, the
        // column's two cards show every line they were given, whole, the page growing (and
        // scrolling) for them rather than the cards; the lines the dashboard does not list (a
        // fifth budget line, a sixth coming payment) are counted under the last one, inside the
        // card, in the window's language.
        function test_the_column_cards_hold_their_lines_and_count_the_others_data() {
            return [
                { tag: "1280 × 720, French", width: 1060, height: 720, language: "", upcoming_more: 0,
                  budgets_more: 1, upcoming_word: "", budgets_word: "+1 de plus" },
                { tag: "1280 × 720, English", width: 1060, height: 720, language: "en", upcoming_more: 0,
                  budgets_more: 1, upcoming_word: "", budgets_word: "+1 more" },
                { tag: "1280 × 720, English, more payments", width: 1060, height: 720, language: "en",
                  upcoming_more: 3, budgets_more: 0, upcoming_word: "+3 more", budgets_word: "" },
                { tag: "1920 × 1080, German", width: 1700, height: 1080, language: "de", upcoming_more: 2,
                  budgets_more: 4, upcoming_word: "+2 weitere", budgets_word: "+4 weitere" },
                { tag: "scale 1.5, Spanish", width: 633, height: 480, language: "es", upcoming_more: 1,
                  budgets_more: 1, upcoming_word: "+1 más", budgets_word: "+1 más" },
            ]
        }
        function test_the_column_cards_hold_their_lines_and_count_the_others(data) {
            verify(UiLanguage.select(data.language))
            const coming = []
            for (const label of ["Loyer", "Assurance habitation", "Électricité", "Abonnement téléphone",
                                 "Crédit immobilier · Prêt principal"]) {
                coming.push({ text: "−" + (coming.length + 1) + "20,00 €", detail: (10 + coming.length) + "/03",
                              label: label, percent: -1, flag: false })
            }
            const budgets = scene.budgets.concat([{ text: "5,00 € / 100,00 €", detail: "Budget mensuel",
                                                    label: "Auto", percent: 5, flag: false }])
            const page = make({ width: data.width, height: data.height, upcoming_payments: coming,
                                budget_lines: budgets, upcoming_more_count: data.upcoming_more,
                                budgets_more_count: data.budgets_more })
            waitForRendering(page)
            const lower = findChild(page, "dashboard_lower")
            for (const [name, count, word] of [["upcoming_card", 5, data.upcoming_word],
                                                ["budgets_card", 4, data.budgets_word]]) {
                const card = findChild(page, name)
                const list = findChild(card, "list_card_list")
                verify(!KeyedEntries.overflows(card), name + " holds every line: " + card.height + " px for "
                       + card.natural_height)
                compare(list.count, count)
                for (let i = 0; i < count; ++i) {
                    const row = findChild(list, "list_row_" + i)
                    verify(row, name + ": line " + i + " made")
                    verify(row.y + row.height <= list.contentY + list.height + 0.5,
                           name + ": line " + i + " ends at " + (row.y + row.height) + " in a list of " + list.height)
                }
                verify(list.y + list.height <= card.height - 18 + 0.5, name + ": the list inside its card")
                verify(card.y + card.height <= lower.height + 0.5, name + " inside the lower block")
                const more = findChild(card, "list_card_more")
                compare(more.visible, word !== "", name + ": the count of the other lines")
                if (word === "") continue
                compare(more.text, word)
                compare(more.Accessible.name, word)
                verify(more.y >= list.y + list.height, name + ": the count under the last line")
                verify(more.y + more.height <= card.height - 18 + 0.5, name + ": the count inside the card")
                verify(more.paintedWidth <= more.width + 0.5, name + ": the count whole")
            }
            const upcoming = findChild(page, "upcoming_card")
            const budgets_card = findChild(page, "budgets_card")
            verify(upcoming.y + upcoming.height + 14 <= budgets_card.y + 0.5, "the coming payments above the budgets")
        }

        // A long title takes a second line and the row grows with it; the status and the
        // amount share their line, each whole at its size, or the amount takes a line of its
        // own where they cannot. The card still shows every row.
        function test_list_rows_show_long_texts_whole_data() {
            const long_label = "Dépenses de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-"
            return [
                { tag: "long budget", width: 1280 - 240, card: "budgets_card",
                  rows: [{ text: "1 234 567,89 € / 2 000 000,00 €", detail: "Proche de la limite", label: long_label,
                           percent: 61, flag: false }], height: 52 + 16 + 18 },
                // Figures too wide even for a line of their own: the planned one goes on a
                // second line, both whole at the size of the other amounts.
                { tag: "huge budget", width: 1280 - 240, card: "budgets_card",
                  rows: [{ text: "2 469 134 890,12 € / 123 456 789,00 €", detail: "Dépassé", label: "Santé",
                           percent: 100, flag: true }], height: 52 + 18 + 18 },
                { tag: "short budget", width: 1280 - 240, card: "budgets_card",
                  rows: [{ text: "10,00 € / 100,00 €", detail: "Budget mensuel", label: "Santé", percent: 10,
                           flag: false }], height: 52 },
                { tag: "long payment", width: 1920 - 240, card: "upcoming_card",
                  rows: [{ text: "−1 250,00 €", detail: "20/03", label: long_label + " et au-delà encore", percent: -1,
                           flag: true }], height: 42 + 16 },
            ]
        }
        function test_list_rows_show_long_texts_whole(data) {
            const page = make(data.card === "budgets_card" ? { width: data.width, budget_lines: data.rows }
                                                           : { width: data.width, upcoming_payments: data.rows })
            waitForRendering(page)
            const card = findChild(page, data.card)
            const row = findChild(findChild(card, "list_card_list"), "list_row_0")
            compare(row.height, data.height)
            for (const name of ["list_row_title", "list_row_detail", "list_row_amount"]) {
                const text = findChild(row, name)
                verify(text.paintedWidth <= text.width + 0.5, name + ": " + text.paintedWidth + " > " + text.width)
                verify(text.paintedHeight <= text.height + 1, name + ": " + text.paintedHeight + " > " + text.height)
                verify(!text.truncated, name)
                verify(text.x >= 0 && text.x + text.width <= row.line_width + 0.5, name + " within its line")
            }
            const detail = findChild(row, "list_row_detail")
            const amount = findChild(row, "list_row_amount")
            verify(detail.x + detail.width <= amount.x || detail.y >= amount.y + amount.height,
                   "detail and amount apart")
            compare(detail.fontInfo.pixelSize, detail.font.pixelSize)
            compare(amount.fontInfo.pixelSize, amount.font.pixelSize)
            compare(findChild(row, "list_row_title").fontInfo.pixelSize, findChild(row, "list_row_title").font.pixelSize)
            if (data.card === "budgets_card") {
                compare(card.height, card.body_y + data.height + 18)
                verify(findChild(row, "list_row_track").y >= findChild(row, "list_row_amount").y + 17)
            }
        }

        function test_list_rows_colour_by_state() {
            const page = make({})
            waitForRendering(page)
            const list = findChild(findChild(page, "budgets_card"), "list_card_list")
            compare(list.count, 3)
            const colour = (i) => findChild(list.itemAtIndex(i), "list_row_fill").color
            verify(Qt.colorEqual(colour(0), Theme.error))
            verify(Qt.colorEqual(colour(1), Theme.warning))
            verify(Qt.colorEqual(colour(2), Theme.success))
            compare(list.itemAtIndex(0).height, 52)
            const upcoming = findChild(findChild(page, "upcoming_card"), "list_card_list")
            compare(upcoming.itemAtIndex(0).height, 42)
            verify(!findChild(upcoming.itemAtIndex(0), "list_row_track").visible)
        }

        function test_buttons_and_rows_ask_for_their_pages() {
            const page = make({ width: 1500, height: 1100 })
            const budgets = createTemporaryObject(spy_component, scene, { target: page, signalName: "open_budgets" })
            const scheduled = createTemporaryObject(spy_component, scene,
                                                    { target: page, signalName: "open_scheduled_payments" })
            const transactions = createTemporaryObject(spy_component, scene,
                                                       { target: page, signalName: "open_transactions" })
            waitForRendering(page)
            mouseClick(findChild(findChild(page, "budgets_card"), "list_card_action"))
            mouseClick(findChild(findChild(page, "upcoming_card"), "list_card_action"))
            mouseClick(findChild(page, "recent_row_0"))
            compare(budgets.count, 1)
            compare(scheduled.count, 1)
            compare(transactions.count, 1)
        }

        // `count` recent operations of a composed mortgage label, a long account and a billion,
        // the first one planned, in German.
        function long_operations(count) {
            const operations = []
            for (let i = 0; i < count; ++i) {
                operations.push({ date: "01/02/2027", label: "Immobilienkredit · Prêt de la famille Lefèvre-Dubois",
                                  account: "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-P",
                                  amount: "−1 234 567 890,12 €", status: i === 0 ? "Geplant" : "", tone: 2,
                                  planned: i === 0, transaction_id: "operation-" + i })
            }
            return operations
        }

        // A recent operation has no button of its own: its line takes the keyboard by Tab,
        // ringed whole (both rows where it takes two), Return, Space and a screen reader's press
        // open the transactions as a click does, and it is heard as a row named by its line.
        function test_a_recent_operation_is_reached_and_opened_by_keys_data() {
            return [{ tag: "one row", width: 1500, two_rows: false },
                    { tag: "two rows", width: 633, two_rows: true }]
        }
        function test_a_recent_operation_is_reached_and_opened_by_keys(data) {
            verify(UiLanguage.select("de"))
            const page = make({ width: data.width, height: 1100, recent_operations: long_operations(1) })
            const transactions = createTemporaryObject(spy_component, scene,
                                                       { target: page, signalName: "open_transactions" })
            waitForRendering(page)
            compare(findChild(page, "recent_table").lines.two_rows, data.two_rows)
            const row = findChild(page, "recent_row_0")
            const line = row.parent
            scene.forceActiveFocus()
            let keys = null
            for (let tabs = 0; tabs < 40 && keys === null; ++tabs) {
                keyClick(Qt.Key_Tab)
                if (row.key_target && row.key_target.activeFocus) keys = row.key_target
            }
            verify(keys, "Tab reaches the line")
            const ring = findChild(findChild(row, "row_keys"), "focus_ring")
            tryVerify(() => ring.active && ring.item !== null, Patience.ms, "the line ringed")
            compare(ring.height, line.height - 2, "the ring frames the whole line")
            near(ring.item.border.color, Theme.accent, "the ring")
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Space)
            compare(transactions.count, 2)
            compare(transactions.signalArguments[0][0], "operation-0", "the transaction the line shows is asked for")
            compare(keys.Accessible.role, Accessible.Row)
            compare(keys.Accessible.name, line.heard_whole)
            verify(line.heard_whole.indexOf("Immobilienkredit") >= 0, line.heard_whole)
            verify(row.Accessible.ignored, "the row heard once, through its keys")
            keys.Accessible.pressAction()
            compare(transactions.count, 3)
        }

        // Every list card of the page, with more coming payments than the dashboard lists, beside
        // the recent operations (1280 × 720, 1920 × 1080): each card is as tall as its lines, the
        // page scrolling for them, so that no card is a stop: its lines are read among its texts,
        // each whole inside the card (a card cut to a height it was given would be one Tab stop
        // walked to its last line, heard whole).
        function test_every_list_card_is_walked_to_its_last_line_data() {
            return [{ tag: "1280 × 720", width: 1060, height: 720, language: "de", overflowing: [] },
                    { tag: "1920 × 1080", width: 1700, height: 1080, language: "pt", overflowing: [] }]
        }
        function test_every_list_card_is_walked_to_its_last_line(data) {
            verify(UiLanguage.select(data.language))
            const coming = []
            for (let i = 0; i < 12; ++i) {
                coming.push({ text: "−" + (i + 1) + "0,00 €", detail: (10 + i) + "/03", label: "Zahnarzt " + i,
                              percent: -1, flag: false })
            }
            const page = make({ width: data.width, height: data.height, upcoming_payments: coming })
            waitForRendering(page)
            const cards = KeyedEntries.line_cards(page)
            verify(cards.length >= 2, "the page's list cards: " + cards.length)
            scene.forceActiveFocus()
            for (const card of cards) {
                compare(KeyedEntries.overflows(card), data.overflowing.indexOf(card.objectName) >= 0, card.objectName)
                KeyedEntries.walk_card(test_case, scene.Window.window, card, (row) => [
                    row.label, row.text, row.percent >= 0 ? row.percent + " %" : ""].concat(
                    String(row.detail).split("\n")).filter((text) => text !== ""))
            }
            scene.forceActiveFocus()
        }

        // The recent operations are one Tab stop, on the line the keyboard last stood on (the
        // first the first time): Tab leaves for the card's next control, Shift+Tab comes back to
        // that line, and Up and Down walk the lines. Each line is heard whole, every text it shows
        // after its column's title, on one row or two.
        function test_the_recent_operations_are_one_tab_stop_data() {
            return [{ tag: "one row", width: 1500, two_rows: false },
                    { tag: "two rows", width: 633, two_rows: true }]
        }
        function test_the_recent_operations_are_one_tab_stop(data) {
            verify(UiLanguage.select("de"))
            const operations = long_operations(12)
            operations[2].label = "Erbschaft Notariat Müller-Lüdenscheidt"
            const page = make({ width: data.width, height: 1100, recent_operations: operations })
            waitForRendering(page)
            const card = findChild(page, "recent_card")
            const table = findChild(page, "recent_table")
            compare(table.lines.two_rows, data.two_rows)
            const keys_of = (index) => {
                const row = findChild(page, "recent_row_" + index)
                return row ? row.key_target : null
            }
            const line_holding = () => {
                for (let index = 0; index < operations.length; ++index) {
                    const keys = keys_of(index)
                    if (keys && keys.activeFocus) return index
                }
                return -1
            }
            scene.forceActiveFocus()
            for (let tabs = 0; tabs < 60 && line_holding() < 0; ++tabs) keyClick(Qt.Key_Tab)
            compare(line_holding(), 0, "Tab enters the list on its first line")
            keyClick(Qt.Key_Tab)
            const after = scene.Window.activeFocusItem
            verify(after && !card.contains(card.mapFromItem(after, after.width / 2, after.height / 2)),
                   "Tab leaves the list for the card's next control, not the next line: " + after)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(line_holding(), 0, "Shift+Tab comes back to the line")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(line_holding(), 2, "Down walks the lines")
            keyClick(Qt.Key_Tab)
            compare(scene.Window.activeFocusItem, after, "Tab from another line leaves the list too")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(line_holding(), 2, "Shift+Tab comes back to the line the keyboard stood on")
            // The planned line shows a text in every column: each is heard after its title.
            const planned = keys_of(0).Accessible.name
            const titles = TableColumns.titles_of_layout(table.lines.one).filter((title) => title !== "")
            compare(titles.length, 5, titles)
            for (const title of titles) verify(planned.indexOf(title + ": ") >= 0, title + " in " + planned)
            verify(planned.indexOf("Geplant") >= 0, "the planned line says its state: " + planned)
            const heard = keys_of(2).Accessible.name
            for (const text of ["01/02/2027", "Erbschaft Notariat Müller-Lüdenscheidt",
                                operations[2].account, "−1 234 567 890,12 €"]) {
                verify(heard.indexOf(text) >= 0, text + " in " + heard)
            }
            verify(heard.indexOf("Geplant") < 0, "a posted line says no state: " + heard)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            compare(line_holding(), 0, "Up walks back to the first line")
            // The window's keeper would hand the keyboard to the line at the same place of the
            // next case's page, as after a reload: the page goes with it on the first line.
            scene.forceActiveFocus()
        }

        // More recent operations than their card holds: the list ends under its last whole line,
        // on one row or two, beside the other cards or under them, never across a line with the
        // card's margin free below it.
        function test_the_recent_list_ends_under_a_whole_line_data() {
            return [{ tag: "one row, 1000 high", width: 1500, height: 1000, two_rows: false },
                    { tag: "one row, 1030 high", width: 1500, height: 1030, two_rows: false },
                    { tag: "one row, 1111 high", width: 1500, height: 1111, two_rows: false },
                    { tag: "two rows, under the others", width: 633, height: 1000, two_rows: true }]
        }
        function test_the_recent_list_ends_under_a_whole_line(data) {
            verify(UiLanguage.select("de"))
            const page = make({ width: data.width, height: data.height, recent_operations: long_operations(20) })
            waitForRendering(page)
            const table = findChild(page, "recent_table")
            compare(table.lines.two_rows, data.two_rows)
            const list = findChild(page, "recent_list")
            const line = list.itemAtIndex(0)
            verify(line && line.height > 0)
            verify(list.contentHeight > list.height, "more lines than the card holds")
            const lines = list.height / line.height
            verify(Math.abs(lines - Math.round(lines)) < 0.01 && Math.round(lines) >= 1,
                   list.height + " px: " + lines + " lines of " + line.height + " px")
            const room = table.height - findChild(page, "recent_table_header").height
            verify(room - list.height < line.height, "every whole line the room holds: " + list.height + " of " + room)
        }

        // A billion further down the recent operations takes no room from the accounts and labels
        // of the lines in view, and its own room back as it comes into view, whole at its size:
        // the columns share the lines' width among the lines the user sees.
        function test_the_recent_columns_share_their_room_among_the_lines_in_view_data() {
            return [{ tag: "beside the other cards", width: 1700 }, { tag: "over them", width: 1060 }]
        }
        function test_the_recent_columns_share_their_room_among_the_lines_in_view(data) {
            verify(UiLanguage.select("de"))
            const operations = billion => {
                const rows = []
                for (let i = 0; i < 30; ++i) {
                    rows.push({ date: "14/03/2026", label: "Immobilienkredit · " + scene.long_name,
                                account: scene.long_name, amount: billion && i >= 25 ? "−1 234 567 890,12 €"
                                                                                     : "−12,50 €",
                                status: "", tone: 2, planned: false })
                }
                return rows
            }
            const page = make({ width: data.width, height: 800, recent_operations: operations(true) })
            const small = make({ width: data.width, height: 800, recent_operations: operations(false) })
            waitForRendering(page)
            const table = findChild(page, "recent_table")
            const list = findChild(page, "recent_list")
            verify(!table.lines.two_rows, "the lines on one row")
            // The line at the view's foot.
            const last_shown = () => list.indexAt(1, list.contentY + list.height - 1)
            verify(last_shown() >= 0 && last_shown() < 25, "the billions below the lines in view")
            compare(table.line_fits.first.widths, findChild(small, "recent_table").line_fits.first.widths,
                    "the columns as wide as without the billions")
            const names_room = widths => widths[1] + widths[3]
            const names_at_top = names_room(table.line_fits.first.widths)
            list.positionViewAtEnd()
            tryVerify(() => findChild(list, "recent_row_29"), Patience.ms, "the last line made")
            Patience.settle(test_case, page)
            compare(last_shown(), 29, "the billions in view")
            const row = findChild(list, "recent_row_29")
            const amount = findChild(findChild(row, "cell_5"), "text")
            verify(amount.paintedWidth >= cell_metrics.advanceWidth(amount.text) - 0.5,
                   "the billion at its size, " + amount.paintedWidth + " px in " + amount.width)
            verify(names_room(table.line_fits.first.widths) < names_at_top,
                   "the label's and the account's room given to the billion: "
                   + names_room(table.line_fits.first.widths) + " px, " + names_at_top + " px at the top")
        }

        // At display scale 1.5 (page 633 px) the chart cards stand one under the other, so
        // that their titles and currency notes are whole in every language.
        function test_chart_titles_are_whole_at_scale_one_and_a_half_data() {
            return [{ tag: "fr", code: "" }, { tag: "de", code: "de" }, { tag: "en", code: "en" },
                    { tag: "es", code: "es" }, { tag: "pt", code: "pt" }]
        }
        function test_chart_titles_are_whole_at_scale_one_and_a_half(data) {
            verify(UiLanguage.select(data.code))
            const page = make({ width: 633, height: 480 })
            waitForRendering(page)
            for (const name of ["income_card_title", "category_card_title", "distribution_card_title",
                                "recent_card_title", "income_currency_note", "category_currency_note"]) {
                const text = findChild(page, name)
                verify(text, name)
                verify(text.implicitWidth <= text.width + 0.5,
                       name + " \"" + text.text + "\" " + text.implicitWidth + " > " + text.width)
            }
            const income = findChild(page, "income_card_title").mapToItem(page, 0, 0)
            const category = findChild(page, "category_card_title").mapToItem(page, 0, 0)
            compare(category.x, income.x, "the expense card under the income card")
            verify(category.y >= income.y + 276 + 14, "the expense card under the income card")
            const lower = findChild(page, "dashboard_lower")
            verify(lower.y >= page.charts_y + page.charts_height, "the lower cards under the charts")
        }

        // A currency note too long for its card wraps, whole, and the card's body stands under it.
        function test_a_narrow_card_wraps_its_currency_note() {
            verify(UiLanguage.select("de"))
            const page = make({ width: 633, height: 480 })
            const note = findChild(page, "income_currency_note")
            tryVerify(() => note.visible)
            note.width = 120
            tryVerify(() => note.lineCount > 1, Patience.ms, "the note wraps")
            verify(!note.truncated, "the note is whole")
            verify(note.paintedHeight <= note.height + 0.5, "the note is as tall as its lines")
            const chart = findChild(page, "income_chart")
            tryVerify(() => chart.y >= note.y + note.height, Patience.ms,
                      "the chart at " + chart.y + " under the note ending at " + (note.y + note.height))
        }

        function test_texts_fit_in_five_languages_data() {
            return [
                { tag: "fr", code: "", title: "Dashboard" },
                { tag: "de", code: "de", title: "Übersicht" },
                { tag: "en", code: "en", title: "Dashboard" },
                { tag: "es", code: "es", title: "Panel de control" },
                { tag: "pt", code: "pt", title: "Painel de controlo" },
            ]
        }
        function test_texts_fit_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            // 1280 × 720: the narrowest window the program is used in.
            const page = make({ width: 1060, height: 720 })
            compare(findChild(page, "dashboard_header").title, data.title)
            for (const name of ["income_card_title", "category_card_title", "distribution_card_title",
                                "recent_card_title"]) {
                const title = findChild(page, name)
                verify(title.implicitWidth <= title.width, name + " " + title.implicitWidth + " > " + title.width)
            }
            const note = findChild(page, "income_currency_note")
            verify(note.implicitWidth <= note.width, "note " + note.implicitWidth + " > " + note.width)
            // Every key figure's title and caption is whole on its one line (a long caption
            // shrinks to fit), and so is a figure of two currencies, on its two lines.
            page.total_balance_text = "12 345,67 € · 200,00 CHF"
            page.balances_by_currency = true
            page.account_count_text = "12"
            waitForRendering(page)
            for (let i = 0; i < 5; ++i) {
                const card = findChild(page, "key_figure_" + i)
                for (const name of ["title", "value", "caption"]) {
                    const text = findChild(card, name)
                    verify(text.text !== "", i + " " + name)
                    verify(!text.truncated, i + " " + name + " \"" + text.text + "\" cut")
                    // A figure of several currencies too long for one readable line shows one
                    // amount to a line.
                    compare(text.lineCount, name === "value" ? card.value_line_count : 1, i + " " + name)
                    verify(text.paintedWidth <= text.width + 0.5,
                           i + " " + name + " " + text.paintedWidth + " > " + text.width)
                }
                const caption = findChild(card, "caption")
                verify(caption.fontInfo.pixelSize >= 10, i + " caption at " + caption.fontInfo.pixelSize + " px")
            }
        }

        // Key figures of three currencies, and of two large ones, are whole in a 1280 × 720
        // window (page 1060 px) and in one at display scale 1.5 (853 px, page 633 px): no
        // figure is cut or runs into the next card, every amount is there, the figures of
        // one row share one readable size and the cards of a row are equally high.
        function test_key_figures_are_whole_and_one_size_data() {
            const three = { total_balance_text: "3 772,00 € · 3 682,80 CHF · 1 839,75 $",
                            income_text: "+4 000,00 € · +4 000,00 CHF · +2 000,00 $",
                            expenses_text: "−228,00 € · −317,20 CHF · −160,25 $",
                            net_text: "+3 772,00 € · +3 682,80 CHF · +1 839,75 $", planned_count_text: "12" }
            const two = { total_balance_text: "31 273,73 € · 8 105,90 CHF", income_text: "+12 400,00 € · +0,00 CHF",
                          expenses_text: "−4 128,27 € · −1 894,10 CHF", net_text: "+400,00 € · +8 105,90 CHF",
                          planned_count_text: "3" }
            // Only the first row's figures are too long for one line.
            const uneven = { total_balance_text: "1 234 567,89 € · 98 765,43 CHF",
                             income_text: "+12 400,00 € · +2 400,00 CHF", expenses_text: "−28,27 € · −4,10 CHF",
                             net_text: "+4,00 € · +8,90 CHF", planned_count_text: "3" }
            return [
                { tag: "three currencies at 1280", width: 1060, figures: three },
                { tag: "three currencies at scale 1.5", width: 633, figures: three },
                { tag: "two large currencies at 1280", width: 1060, figures: two },
                { tag: "two large currencies at scale 1.5", width: 633, figures: two },
                { tag: "one long and short ones at 1280", width: 1060, figures: uneven },
                { tag: "one long and short ones at 1400", width: 1180, figures: uneven },
            ]
        }
        function test_key_figures_are_whole_and_one_size(data) {
            const properties = { width: data.width, height: 720, balances_by_currency: true, account_count_text: "3" }
            for (const key in data.figures) properties[key] = data.figures[key]
            const page = make(properties)
            waitForRendering(page)
            const cards = []
            for (let i = 0; i < 5; ++i) cards.push(findChild(page, "key_figure_" + i))
            const sizes = {}
            for (let i = 0; i < 5; ++i) {
                const card = cards[i]
                const value = findChild(card, "value")
                const caption = findChild(card, "caption")
                const what = i + " \"" + page.key_figure(i).value + "\""
                compare(value.text.split("\n").join(" · "), page.key_figure(i).value, what + " every amount")
                verify(value.paintedWidth <= value.width + 0.5, what + " " + value.paintedWidth + " > " + value.width)
                verify(value.paintedHeight <= value.height + 0.5, what + " " + value.paintedHeight + " > " + value.height)
                verify(value.fontInfo.pixelSize >= 12, what + " at " + value.fontInfo.pixelSize + " px")
                const column = findChild(card, "figure_column")
                verify(column.y + caption.y + caption.height <= card.height - 6, what + " caption inside the card")
                for (let j = 0; j < 5; ++j) {
                    if (j === i) continue
                    const other = cards[j]
                    const apart = card.x + card.width <= other.x || other.x + other.width <= card.x
                                  || card.y + card.height <= other.y || other.y + other.height <= card.y
                    verify(apart, i + " and " + j + " overlap")
                }
                const row = String(card.y)
                if (sizes[row] === undefined) sizes[row] = { size: value.fontInfo.pixelSize, height: card.height }
                compare(value.fontInfo.pixelSize, sizes[row].size, what + " takes its row's size")
                compare(card.height, sizes[row].height, what + " is as high as its row")
            }
            // Currencies are joined one way on the page: one to a line everywhere, or " · " everywhere.
            const joined = []
            for (let i = 0; i < 5; ++i) {
                if (String(page.key_figure(i).value).includes(" · ")) {
                    joined.push(findChild(cards[i], "value").text.includes("\n"))
                }
            }
            verify(joined.every(one_to_a_line => one_to_a_line === joined[0]), "currencies joined two ways: " + joined)
            // The figures end above the charts.
            const last = cards[4]
            verify(findChild(page, "kpi_row").y + last.y + last.height + 18 <= page.charts_y)
        }

        // A card of fixed height shows its last row whole: the six expense rows ("Autres
        // catégories" last) under a currency note; and the coming payments' card, as tall as its
        // lines, shows all four with titles on two lines in a 1280 × 720 window.
        function test_fixed_cards_show_their_last_row_whole_data() {
            return [{ tag: "1280", width: 1060 }, { tag: "scale 1.5", width: 633 }, { tag: "1920", width: 1700 }]
        }
        function test_fixed_cards_show_their_last_row_whole(data) {
            const shares = []
            for (const label of ["Logement", "Alimentation", "Transports", "Santé", "Loisirs", "Autres catégories"]) {
                shares.push({ amount: "1 234,56 €", label: label, percent: 50 })
            }
            const upcoming = []
            for (let i = 0; i < 4; ++i) {
                upcoming.push({ text: "−1 250,00 €", detail: "20/03",
                                label: "Remboursement du crédit immobilier de la résidence principale " + i,
                                percent: -1, flag: true })
            }
            const page = make({ width: data.width, height: 720,
                                category_series: [{ currency: "EUR", shares: shares }, { currency: "CHF", shares: [] }],
                                upcoming_payments: upcoming })
            waitForRendering(page)
            const card = findChild(page, "category_row_5").parent
            const last = findChild(page, "category_row_5")
            verify(last.y + last.height <= card.height - 10, "\"Autres catégories\" ends at " + (last.y + last.height)
                   + " in a card of " + card.height)
            const list_card = findChild(page, "upcoming_card")
            const list = findChild(list_card, "list_card_list")
            verify(list.y + list.height <= list_card.height - 10, "the list inside its card")
            let whole = 0
            for (let i = 0; i < 4; ++i) {
                const row = findChild(list, "list_row_" + i)
                if (!row || row.y >= list.contentY + list.height) continue
                verify(row.y + row.height <= list.contentY + list.height + 0.5,
                       "row " + i + " cut: " + (row.y + row.height) + " > " + list.height)
                ++whole
            }
            compare(whole, 4, "every coming payment shows whole")
        }

        // At 1280 × 720 the page is taller than the window: the wheel over a list that fits its
        // card scrolls the page; a list longer than its card scrolls itself.
        function test_the_wheel_over_a_list_data() {
            const many = []
            for (let i = 0; i < 12; ++i) {
                many.push({ text: "−60,00 €", detail: "20/03", label: "Dentiste " + i, percent: -1, flag: true })
            }
            // The page is scrolled `above_bottom` px above its end (the lower cards then show), and
            // the wheel turned up (+120) or down (−120).
            return [
                { tag: "coming payments, short", card: "upcoming_card", list: "list_card_list", rows: null,
                  above_bottom: 0, wheel: 120, page_scrolls: true },
                { tag: "budgets, short", card: "budgets_card", list: "list_card_list", rows: null, budgets: 1,
                  above_bottom: 0, wheel: 120, page_scrolls: true },
                { tag: "recent operations, short", card: "recent_card", list: "recent_list", rows: null,
                  above_bottom: 0, wheel: 120, page_scrolls: true },
                // Twelve lines make the card and the page taller, not the list scroll.
                { tag: "coming payments, long", card: "upcoming_card", list: "list_card_list", rows: many,
                  above_bottom: 60, wheel: 120, page_scrolls: true },
            ]
        }
        function test_the_wheel_over_a_list(data) {
            const given = { width: 1060, height: 720, budget_lines: scene.budgets.slice(0, data.budgets || 3) }
            if (data.rows) {
                given.upcoming_payments = data.rows
            }
            const page = make(given)
            const flick = findChild(page, "dashboard_scroll").contentItem
            verify(flick.contentHeight > flick.height + data.above_bottom, "the page scrolls at 1280 × 720")
            const list = findChild(findChild(page, data.card), data.list)
            verify(list.visible)
            compare(list.contentHeight > list.height, !data.page_scrolls)
            flick.contentY = flick.contentHeight - flick.height - data.above_bottom
            waitForRendering(page)
            const page_before = flick.contentY
            const list_before = list.contentY
            const pointer = list.mapToItem(page, list.width / 2, Math.min(list.height / 2, 40))
            verify(pointer.y > 0 && pointer.y < page.height, "the list is in view at " + pointer.y)
            mouseWheel(list, list.width / 2, Math.min(list.height / 2, 40), 0, data.wheel)
            if (data.page_scrolls) {
                tryVerify(() => flick.contentY < page_before, Patience.ms, "the page scrolls: " + flick.contentY)
                compare(list.contentY, list_before)
            } else {
                tryVerify(() => list.contentY > list_before, Patience.ms, "the list scrolls: " + list.contentY)
                compare(flick.contentY, page_before)
            }
        }

        // Every name and figure of the charts and lower cards is drawn at its own size beside
        // the largest amounts and longest names, narrow, wide and at display scale 1.5: each
        // column of figures is as wide as its widest, a long name takes the lines it needs, a
        // ring is large enough for its total (a step below its size at the least).
        function test_large_figures_keep_their_size_data() {
            return [
                { tag: "1280", width: 1280 - 220 },
                { tag: "1920", width: 1920 - 220 },
                { tag: "scale 1.5", width: 853 - 220 },
            ]
        }
        function test_large_figures_keep_their_size(data) {
            const page = make({ width: data.width, height: 1000, income_expense_series: scene.large_series,
                                category_series: scene.large_categories, budget_lines: scene.large_budgets,
                                upcoming_payments: scene.large_upcoming, recent_operations: scene.large_recent,
                                distribution_total_text: "\u22121 134 567 890,13 €" })
            waitForRendering(page)
            const exact = ["category_label", "category_amount", "income_total", "expense_total", "list_row_title",
                           "list_row_detail", "cell_text"]
            // A budget's two amounts on a line of their own, and a ring's total, may take the
            // step below their size that their kind allows.
            const within_a_step = ["donut_value", "list_row_amount"]
            const found = {}
            const visit = (item) => {
                if (!item.visible) return
                const name = String(item.objectName)
                if (item.text !== undefined && item.fontInfo !== undefined && String(item.text).trim() !== "") {
                    const own = item.font.pixelSize
                    const drawn = item.fontInfo.pixelSize
                    if (exact.indexOf(name) >= 0 || (name === "text" && String(item.parent.objectName) === "cell_text")) {
                        compare(drawn, own, name + " \"" + item.text + "\"")
                        found[name] = true
                    }
                    if (within_a_step.indexOf(name) >= 0) {
                        verify(drawn >= own - 2, name + " \"" + item.text + "\" drawn at " + drawn + ", its size " + own)
                        found[name] = true
                    }
                }
                for (let i = 0; i < item.children.length; ++i) visit(item.children[i])
                if (item.contentItem !== undefined && item.contentItem && item.contentItem.parent === item) {
                    visit(item.contentItem)
                }
            }
            visit(page)
            for (const name of ["category_label", "category_amount", "expense_total", "list_row_title", "list_row_amount",
                                "donut_value"]) {
                verify(found[name], name + " looked at")
            }
        }

        function test_dark_theme_pixels_data() {
            return [{ tag: "blue", theme: 0 }, { tag: "dark", theme: 4 }]
        }
        function test_dark_theme_pixels(data) {
            Theme.theme_index = data.theme
            const page = make({ width: 1600, height: 900 })
            waitForRendering(page)
            const image = grabImage(page)
            near(image.pixel(10, 500), Theme.background, "page background")
            const card = findChild(page, "recent_card")
            // Inside its left padding, in view however tall the lower block is.
            const face = card.mapToItem(page, 8, 60)
            near(image.pixel(face.x, face.y), Theme.surface, "card face")
            const border = card.mapToItem(page, card.width / 2, 0)
            near(image.pixel(border.x, border.y), Theme.separator, "card border")
            const chart = findChild(page, "income_chart").item
            const bar = findChild(chart, "income_bar")
            const point = bar.mapToItem(page, bar.width / 2, bar.height / 2)
            near(image.pixel(point.x, point.y), Theme.success, "income bar")
            // A key figure's own frame: its face and its border in the theme's colours.
            const figure = findChild(page, "key_figure_1")
            const figure_face = figure.mapToItem(page, figure.width - 8, figure.height - 8)
            near(image.pixel(figure_face.x, figure_face.y), Theme.surface, "key figure face")
            const figure_border = figure.mapToItem(page, figure.width / 2, 0)
            near(image.pixel(figure_border.x, figure_border.y), Theme.separator, "key figure border")
        }
    }
}
