import QtQuick
import QtTest
import Quillmoor
import "qrc:/qt/qml/Quillmoor/widgets/table_columns.js" as TableColumns
import "keyed_entries.js" as KeyedEntries

// The net-worth overview and management tabs with their page values set by hand: the key
// figure cards' breakpoints, the list cards' heights, the colours in Blue and Dark, and
// the fixed places holding their texts in the five languages.
Item {
    id: scene
    width: 1600
    height: 1400

    ListModel {
        id: one_summary
        ListElement { currency: "EUR"; net_text: "1 234 567,89 €"; accounts_text: "500,00 €"; assets_text: "600,00 €";
                      liabilities_text: "100,00 €"; accounts_count: 2; assets_count: 0; liabilities_count: 1 }
    }
    ListModel {
        id: two_summaries
        ListElement { currency: "CHF"; net_text: "1,00 CHF"; accounts_text: "1,00 CHF"; assets_text: "0,00 CHF";
                      liabilities_text: "0,00 CHF"; accounts_count: 1; assets_count: 0; liabilities_count: 0 }
        ListElement { currency: "EUR"; net_text: "2,00 €"; accounts_text: "2,00 €"; assets_text: "0,00 €";
                      liabilities_text: "0,00 €"; accounts_count: 3; assets_count: 1; liabilities_count: 2 }
    }
    Component {
        id: gbp_summary_component
        ListModel {}
    }
    ListModel {
        id: loan_rows
        ListElement { label: "Maison"; detail: "Fin : 01/01/2040"; text: "150 000,00 €"; flag: true; percent: 0 }
        ListElement { label: "Studio"; detail: "Fin : 01/01/2035"; text: "50 000,00 €"; flag: true; percent: 0 }
    }
    // The "id" role cannot be written as a ListElement.
    ListModel {
        id: asset_rows
        Component.onCompleted: asset_rows.append({ id: "a-1", name: "Maison", kind: "Immobilier", owners: "Ann",
                                                   currency: "EUR", valuation_date: "01/01/2024",
                                                   value: "250 000,00 €", archived: false })
    }
    ListModel {
        id: liability_rows
        Component.onCompleted: liability_rows.append({ id: "l-1", name: "Prêt", kind: "Crédit immobilier",
                                                       linked_asset: "Maison", monthly_payment: "1 159,92 €",
                                                       end_date: "05/07/2044", outstanding: "200 000,00 €",
                                                       currency: "EUR", status: "Active · 3,50 % · 05/01/2025",
                                                       archived: false, is_mortgage: true, paid_off: false })
    }

    // Rows of the three list cards, as many as a case asks for.
    function list_rows(count, detail) {
        const rows = []
        for (let i = 0; i < count; ++i) {
            rows.push({ label: "Bien " + i, detail: detail || "Immobilier", text: (i + 1) + "00,00 €", percent: -1,
                        flag: false })
        }
        return rows
    }
    // One currency's chart card with five value labels and twelve months.
    readonly property var chart_eur: ({
        currency: "EUR", zero_y: 500,
        points: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11].map(j => ({ text: j + ",00 €", x: Math.floor(j * 1000 / 11),
                                                                   value: 500, emphasized: false })),
        ticks: [0, 1, 2, 3, 4].map(i => ({ text: (i - 2) * 1000 + ",00 €", position: 25 * i })),
        period_labels: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11].map(j => ({ text: "m" + j,
                                                                          position: Math.floor(j * 1000 / 11) })),
        slices: [], note: "Passifs exclus de la répartition brute.", gross_text: "600,00 €",
        liabilities_text: "100,00 €", net_text: "1 234 567,89 €" })

    Component {
        id: page_stub
        QtObject {
            property var summaries: null
            property var chart_cards: []
            property var loans: null
            property var top_assets: null
            property var top_liabilities: null
            property string primary_currency: "EUR"
            property var assets: null
            property var liabilities: null
            property var accounts: null
            property int tab_index: 1
            function open_new_asset() {}
            function open_asset(id) {}
            function open_liability(id, name, is_mortgage) {}
        }
    }
    Component {
        id: overview_component
        NetWorthOverview {}
    }
    Component {
        id: model_component
        ListModel {}
    }
    Component {
        id: management_component
        NetWorthManagement {}
    }

    TestCase {
        id: test_case
        name: "NetWorthOverview"
        when: windowShown

        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
        }

        function stub(values) {
            return createTemporaryObject(page_stub, scene, values || {})
        }
        function overview(values, width, visible_height) {
            const made = createTemporaryObject(overview_component, scene,
                                               { page: stub(values), width: width,
                                                 available_height: visible_height || 0 })
            verify(made)
            return made
        }
        function management(values, width) {
            const made = createTemporaryObject(management_component, scene, { page: stub(values), width: width })
            verify(made)
            return made
        }
        function same_colour(actual, expected, what) {
            // An expected colour is a Theme role or the red, green and blue the drawings give.
            const colour = Array.isArray(expected) ? Qt.rgba(expected[0] / 255, expected[1] / 255, expected[2] / 255, 1)
                                                   : expected
            verify(Qt.colorEqual(actual, colour), what + ": " + actual + " against " + colour)
        }

        // Four cells of (content − 36) / 4, 12 apart: the badge from 200 px, 22-px figures from 230 px.
        function test_the_key_figures_share_the_row_and_switch_badge_and_type_data() {
            return [
                // Four cards of 100 px hold no "1 234 567,89 €" at a key figure's least size:
                // two rows of two.
                { tag: "436", width: 436, card: 212, columns: 2, badge: true, size: 20 },
                { tag: "835", width: 835, card: 199.75, badge: false, size: 20 },
                { tag: "836", width: 836, card: 200, badge: true, size: 20 },
                { tag: "955", width: 955, card: 229.75, badge: true, size: 20 },
                { tag: "956", width: 956, card: 230, badge: true, size: 22 },
            ]
        }
        function test_the_key_figures_share_the_row_and_switch_badge_and_type(data) {
            const made = overview({ summaries: one_summary }, data.width)
            const names = ["net_worth_card", "accounts_card", "assets_card", "liabilities_card"]
            for (let k = 0; k < 4; ++k) {
                const card = findChild(made, names[k])
                verify(card, names[k])
                const columns = data.columns || 4
                compare(card.width, data.card)
                compare(card.height, 96)
                compare(card.x, (k % columns) * (data.card + 12))
                compare(card.y, Math.floor(k / columns) * 108)
                compare(card.show_badge, data.badge)
                compare(card.value_font_size, data.size)
            }
        }

        // R = max(148, 48 + title + max(42 × assets, 42 × liabilities, 70 × loans)) (a 16-px title gives the
        // 64 of the drawings); wide: X = clamp((P − 124) × 0.52, 326, 480) and H = max(min(R, 220), P − 124 − X − 4);
        // narrow: X = 326 and H = R.
        // Every list card of the overview, with 12 assets, 10 liabilities and 6 loans: a wide tab
        // (1920 × 1080) gives the cards what the window leaves under the charts, less than their
        // lines: each card is then one Tab stop walked to its last line, heard whole. Narrower
        // (1280 × 720, display scale 1.5) the page scrolls and the cards are as tall as their
        // lines, long names on two lines or three: no card is a stop, each line whole in its card.
        function test_every_list_card_is_walked_to_its_last_line_data() {
            return [{ tag: "wide", width: 1600, visible_height: 900, language: "de", name: "Bien", overflowing: true },
                    { tag: "side by side, long names", width: 1012, visible_height: 0, language: "pt",
                      name: "Maison de la famille Lefèvre-Dubois-Martinez", overflowing: false },
                    { tag: "stacked, long names", width: 600, visible_height: 0, language: "es",
                      name: "Maison de vacances de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-de-Provence",
                      overflowing: false }]
        }
        function test_every_list_card_is_walked_to_its_last_line(data) {
            verify(UiLanguage.select(data.language))
            const named = (rows) => rows.map((row, i) => Object.assign(row, { label: data.name + " " + i }))
            const made = overview({ summaries: one_summary, top_assets: named(list_rows(12)),
                                    top_liabilities: named(list_rows(10)),
                                    loans: named(list_rows(6, "100,00 € restant\nFin : 01/2040")) },
                                  data.width, data.visible_height)
            waitForRendering(made)
            const cards = KeyedEntries.line_cards(made)
            compare(cards.length, 3, "the overview's list cards")
            scene.forceActiveFocus()
            for (const card of cards) {
                compare(KeyedEntries.overflows(card), data.overflowing, card.objectName + " holds more lines than it shows")
                KeyedEntries.walk_card(test_case, scene.Window.window, card, (row) => [row.label, row.text].concat(
                    String(row.detail).split("\n")))
            }
            scene.forceActiveFocus()
        }

        // One coming mortgage, as the controller words it, in a 1280 × 720 window (the tab 1012
        // px wide), at display scale 1.5 (stacked cards) and in a wide tab: the debts' card (its
        // German title on two lines) and the loans' card show their one line whole, its name, its
        // start and its figures uncut, with no scroll bar; the three cards keep one height, the
        // one of most lines.
        function test_a_coming_mortgage_shows_its_line_whole_data() {
            const rows = []
            for (const [tag, width, visible, language] of [["1280 × 720, German", 1012, 0, "de"],
                                                          ["scale 1.5, German", 600, 0, "de"],
                                                          ["1920 × 1080, German", 1600, 900, "de"],
                                                          ["1280 × 720, French", 1012, 0, ""]]) {
                rows.push({ tag: tag, width: width, visible: visible, language: language })
            }
            return rows
        }
        function test_a_coming_mortgage_shows_its_line_whole(data) {
            verify(UiLanguage.select(data.language))
            const name = "Baufinanzierung Eigentumswohnung Lindenstraße"
            const made = overview({ summaries: one_summary,
                                    top_liabilities: [{ label: name, detail: "Geplant · Beginn 01.03.2028",
                                                        text: "287.500,00 €", percent: -1, flag: true }],
                                    loans: [{ label: name + " · Geplant", detail: "287.500,00 € offen\nBeginn: 01.03.2028",
                                              text: "1.284,37 €/Monat", percent: -1, flag: false }] },
                                  data.width, data.visible)
            waitForRendering(made)
            for (const name_of_card of ["list_card_top_liabilities", "list_card_loans"]) {
                const card = findChild(made, name_of_card)
                const list = findChild(card, "list_card_list")
                verify(!KeyedEntries.overflows(card), name_of_card + ": " + card.height + " px for "
                       + card.natural_height)
                const row = findChild(list, "list_row_0")
                verify(row, name_of_card + ": the line made")
                verify(row.y + row.height <= list.height + 0.5, name_of_card + ": the line ends at "
                       + (row.y + row.height) + " in a list of " + list.height)
                verify(list.y + list.height <= card.height - 18 + 0.5, name_of_card + ": the list inside its card")
                for (const part of ["list_row_title", "list_row_detail", "list_row_amount"]) {
                    const text = findChild(row, part)
                    verify(!text.truncated, name_of_card + " " + part + " whole")
                    compare(text.fontInfo.pixelSize, text.font.pixelSize, name_of_card + " " + part + " at its size")
                    verify(text.paintedWidth <= text.width + 0.5, name_of_card + " " + part + " " + text.paintedWidth
                           + " in " + text.width)
                    verify(text.paintedHeight <= text.height + 1, name_of_card + " " + part + " " + text.paintedHeight
                           + " high in " + text.height)
                    const bottom = text.mapToItem(list, 0, text.height).y
                    verify(bottom <= list.height + 0.5, name_of_card + " " + part + " ends at " + bottom)
                }
                const title = findChild(card, "list_card_title")
                verify(!title.truncated, name_of_card + ": its title whole")
            }
            const cards = ["list_card_top_assets", "list_card_top_liabilities", "list_card_loans"].map(
                (card_name) => findChild(made, card_name))
            const most = Math.max(148, ...cards.map((card) => card.natural_height))
            for (const card of cards) {
                if (data.visible > 0) {
                    verify(card.height >= most - 0.5, card.objectName + ": " + card.height + " px for " + most)
                } else {
                    fuzzyCompare(card.height, most, 0.001, card.objectName + ": the cards' one height")
                }
            }
        }

        function test_the_list_cards_take_their_rows_height_data() {
            return [
                { tag: "narrow 3-0-1", width: 1000, visible: 900, assets: 3, liabilities: 0, loans: 1, x: 326, rows: 126 },
                { tag: "narrow empty", width: 1000, visible: 900, assets: 0, liabilities: 0, loans: 0, x: 326, rows: 0 },
                { tag: "narrow 10-2-1", width: 1000, visible: 900, assets: 10, liabilities: 2, loans: 1, x: 326, rows: 420 },
                { tag: "wide 900", width: 1500, visible: 900, assets: 10, liabilities: 2, loans: 1, x: 403.52,
                  rows: 420, rest: 368.48 },
                { tag: "wide 700", width: 1500, visible: 700, assets: 3, liabilities: 0, loans: 1, x: 326, rows: 126,
                  rest: 246 },
                { tag: "wide 1200", width: 1500, visible: 1200, assets: 3, liabilities: 0, loans: 1, x: 480, rows: 126,
                  rest: 592 },
                { tag: "wide 600 floor", width: 1500, visible: 600, assets: 0, liabilities: 0, loans: 0, x: 326, rows: 0,
                  rest: 146 },
                { tag: "wide 600 cap", width: 1500, visible: 600, assets: 10, liabilities: 2, loans: 1, x: 326,
                  rows: 420, rest: 146 },
                { tag: "1399.9", width: 1399.9, visible: 900, assets: 10, liabilities: 2, loans: 1, x: 326, rows: 420 },
                { tag: "1400", width: 1400, visible: 900, assets: 10, liabilities: 2, loans: 1, x: 403.52, rows: 420,
                  rest: 368.48 },
            ]
        }
        function test_the_list_cards_take_their_rows_height(data) {
            const made = overview({ summaries: one_summary, chart_cards: [scene.chart_eur],
                                    top_assets: list_rows(data.assets), top_liabilities: list_rows(data.liabilities),
                                    loans: list_rows(data.loans, "100,00 € restant\nFin : 01/2040") },
                                  data.width, data.visible)
            verify(made.title_line_height > 0)
            const needed = Math.max(148, 48 + made.title_line_height + data.rows)
            const h = data.rest === undefined ? needed : Math.max(Math.min(needed, 220), data.rest)
            fuzzyCompare(made.chart_height, data.x, 0.001)
            fuzzyCompare(made.list_card_height, h, 0.001)
            const order = ["list_card_top_assets", "list_card_top_liabilities", "list_card_loans"]
            const card_width = (data.width - 28) / 3
            for (let k = 0; k < 3; ++k) {
                const card = findChild(made, order[k])
                fuzzyCompare(card.x, k * (card_width + 14), 0.001)
                fuzzyCompare(card.width, card_width, 0.001)
                fuzzyCompare(card.height, h, 0.001)
            }
            const charts = findChild(made, "chart_card_EUR")
            fuzzyCompare(charts.height, data.width >= 1400 ? data.x : 666, 0.001)
        }

        // A gross total of a billion in the ring's hole is drawn under its caption at its kind's
        // size (16 px, 14 at the least): the ring grows for it, the composition card with it (the
        // trend card beside it too), its title, ring, note and footer inside; a small total keeps
        // the 210-px ring in the 326-px card. Narrow, the liabilities and the net worth take two
        // lines rather than shrink.
        function test_the_ring_grows_to_show_a_large_total_at_its_size_data() {
            return [
                { tag: "small narrow", width: 994, gross: "600,00 €", ring: 210, card: 326 },
                { tag: "billion narrow", width: 994, gross: "1 234 567 890,00 €", grown: true },
                { tag: "billion at scale 1.5", width: 567, gross: "1 234 567 890,00 €", grown: true },
                { tag: "small wide", width: 1634, visible: 950, gross: "600,00 €", ring: 210 },
                { tag: "billion wide", width: 1634, visible: 950, gross: "1 234 567 890,00 €", grown: true },
            ]
        }
        function test_the_ring_grows_to_show_a_large_total_at_its_size(data) {
            const chart = Object.assign({}, scene.chart_eur, { gross_text: data.gross,
                                                               liabilities_text: "987 996 321,00 €",
                                                               net_text: "−887 996 321,13 €" })
            const made = overview({ summaries: one_summary, chart_cards: [chart] }, data.width, data.visible || 0)
            const card = findChild(made, "composition_card")
            const body = findChild(card, "composition_body")
            const value = findChild(body, "donut_value")
            compare(value.text, data.gross)
            verify(value.fontInfo.pixelSize >= 14, "the total drawn at " + value.fontInfo.pixelSize + " px")
            verify(value.contentWidth <= value.width + 0.5, "the total whole in the hole")
            if (data.grown) {
                verify(body.chart_size > 210, "the ring grows: " + body.chart_size)
            } else {
                compare(body.chart_size, data.ring)
            }
            if (data.card !== undefined) {
                compare(card.height, data.card)
            }
            verify(card.height >= card.needed_height - 0.5, card.height + " < " + card.needed_height)
            const footer = findChild(card, "composition_footer")
            verify(footer.y >= body.y + body.content_height + 8 - 0.5, "the footer under the ring and its note")
            if (made.wide) {
                compare(findChild(made, "trend_card").height, card.height)
            }
            for (const name of ["liabilities_total", "net_total"]) {
                const total = findChild(footer, name)
                compare(total.fontInfo.pixelSize, 13)
                verify(total.contentWidth <= total.width + 0.5, name + " whole")
            }
        }
        function test_the_footer_takes_two_lines_where_one_cannot_hold_both_data() {
            return [
                { tag: "wide card", width: 600, stacked: false },
                { tag: "narrow card", width: 320, stacked: true },
            ]
        }
        function test_the_footer_takes_two_lines_where_one_cannot_hold_both(data) {
            const chart = Object.assign({}, scene.chart_eur, { liabilities_text: "987 996 321,00 €",
                                                               net_text: "−887 996 321,13 €" })
            const made = overview({ summaries: one_summary, chart_cards: [chart] }, 1600, 900)
            const card = findChild(made, "composition_card")
            card.width = data.width
            const footer = findChild(card, "composition_footer")
            const liabilities = findChild(footer, "liabilities_total")
            const net = findChild(footer, "net_total")
            compare(footer.stacked, data.stacked)
            compare(net.y > liabilities.y, data.stacked)
            compare(net.x + net.width, footer.width)
            for (const total of [liabilities, net]) {
                compare(total.fontInfo.pixelSize, 13)
                verify(total.contentWidth <= total.width + 0.5, total.objectName + " whole")
            }
        }

        // Five top assets are five 42-px rows under the title: all of them are shown.
        function test_the_top_assets_card_shows_its_five_rows() {
            const made = overview({ summaries: one_summary, top_assets: list_rows(5) }, 1012)
            compare(made.list_card_height, 48 + made.title_line_height + 5 * 42)
            const list = findChild(findChild(made, "list_card_top_assets"), "list_card_list")
            verify(list.visible)
            tryVerify(() => list.contentHeight > 0)
            compare(list.contentHeight, 5 * 42)
            verify(list.contentHeight <= list.height, list.contentHeight + " > " + list.height)
        }

        // Every card of the overview (each item holding a card's face) is heard as a group named
        // by the title drawn on it, and every text drawn on it is heard inside it as it reads.
        function test_each_card_is_heard_by_its_title_and_lines() {
            const made = overview({ summaries: one_summary, chart_cards: [scene.chart_eur], top_assets: list_rows(3),
                                    top_liabilities: list_rows(2), loans: loan_rows }, 1012)
            waitForRendering(made)
            const cards = []
            const find_cards = (item) => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.objectName === "card_face" && child.visible) cards.push(item)
                    find_cards(child)
                }
            }
            find_cards(made)
            verify(cards.length >= 5, "the overview's cards found: " + cards.length)
            for (const card of cards) {
                const titles = []
                const texts = []
                const walk = (item) => {
                    for (let i = 0; i < item.children.length; ++i) {
                        const child = item.children[i]
                        if (!child.visible) continue
                        if (child.card_title === true || child.objectName === "list_card_title") titles.push(child)
                        if (child.text !== undefined && typeof child.text === "string" && child.text.trim() !== ""
                                && child.font !== undefined) {
                            texts.push(child)
                        }
                        walk(child)
                    }
                }
                walk(card)
                verify(titles.length > 0, card.objectName + " draws a title")
                compare(card.Accessible.role, Accessible.Grouping, card.objectName + " is heard as a group")
                compare(card.Accessible.name, titles[0].text, card.objectName + " is named by its title")
                for (const text of texts) {
                    verify(!text.Accessible.ignored && text.Accessible.role !== Accessible.NoRole,
                           card.objectName + ": \"" + text.text + "\" is heard")
                }
            }
        }

        // A name longer than its line at its least size goes on a second line: the row grows by it.
        function test_a_long_name_takes_a_second_line() {
            const rows = list_rows(2)
            rows[0].label = "Maison de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en"
            const made = overview({ summaries: one_summary, top_assets: rows }, 1012)
            const card = findChild(made, "list_card_top_assets")
            tryVerify(() => findChild(card, "list_row_1") !== null)
            const first = findChild(card, "list_row_0")
            const title = findChild(first, "list_row_title")
            verify(!title.truncated && title.lineCount === 2, "lines " + title.lineCount)
            verify(title.paintedWidth <= title.width + 0.5, title.paintedWidth + " > " + title.width)
            verify(first.height > 42)
            compare(findChild(first, "list_row_detail").y, title.height + 4)
            compare(findChild(card, "list_row_1").height, 42)
        }

        // A row with a share: its percentage at the end of the first line and a 5-px bar, green, amber from 80,
        // the danger colour while alerting; the row is 52 px high in every card.
        function test_a_row_with_a_share_shows_its_percentage_and_bar_data() {
            return [
                { tag: "0 blue", theme: 0, percent: 0, alert: false, colour: [20, 128, 90] },
                { tag: "79 blue", theme: 0, percent: 79, alert: false, colour: [20, 128, 90] },
                { tag: "80 blue", theme: 0, percent: 80, alert: false, colour: [169, 104, 24] },
                { tag: "alert blue", theme: 0, percent: 30, alert: true, colour: [189, 65, 62] },
                { tag: "80 dark", theme: 4, percent: 80, alert: false, colour: [237, 189, 105] },
                { tag: "alert dark", theme: 4, percent: 30, alert: true, colour: [241, 132, 126] },
                { tag: "135 dark", theme: 4, percent: 135, alert: false, colour: [237, 189, 105] },
            ]
        }
        function test_a_row_with_a_share_shows_its_percentage_and_bar(data) {
            Theme.theme_index = data.theme
            const rows = list_rows(1)
            rows[0].percent = data.percent
            rows[0].flag = data.alert
            const made = overview({ summaries: one_summary, loans: rows }, 1012)
            const card = findChild(made, "list_card_loans")
            tryVerify(() => findChild(card, "list_row_0") !== null)
            const row = findChild(card, "list_row_0")
            compare(row.height, 52)
            const label = findChild(row, "list_row_percent")
            verify(label.visible)
            compare(label.text, data.percent + " %")
            const line = findChild(card, "list_card_list").width - 18
            fuzzyCompare(label.x + label.width, line, 0.5)
            const track = findChild(row, "list_row_track")
            compare(track.height, 5)
            fuzzyCompare(track.width, line, 0.001)
            fuzzyCompare(findChild(row, "list_row_fill").width, line * data.percent / 100, 0.01)
            same_colour(findChild(row, "list_row_fill").color, data.colour, "fill")
        }

        // A loan row wraps its detail (outstanding, then end) in 70 px; the others are 42 px.
        function test_rows_take_the_height_of_their_card() {
            const made = overview({ summaries: one_summary, top_assets: list_rows(1),
                                    loans: list_rows(1, "100,00 € restant\nFin : 01/2040") }, 1012)
            const asset = findChild(findChild(made, "list_card_top_assets"), "list_row_0")
            const loan = findChild(findChild(made, "list_card_loans"), "list_row_0")
            tryVerify(() => asset !== null && loan !== null)
            compare(asset.height, 42)
            compare(loan.height, 70)
            const detail = findChild(loan, "list_row_detail")
            verify(detail.lineCount === 2, "loan detail lines " + detail.lineCount)
        }

        // With no figure: the line stands first and readable, the cards 14 px under it, each with its own text.
        // The list cards hold the main currency's lines: where the household holds figures in
        // another currency, their empty text says none is in the main one, never that none is
        // recorded; in every language.
        function test_an_empty_list_card_says_what_is_true_of_the_main_currency_data() {
            return [
                { tag: "the main currency alone", summaries: "one", language: "", other: false },
                { tag: "beside another currency", summaries: "two", language: "", other: true },
                { tag: "only another currency", summaries: "gbp", language: "", other: true },
                { tag: "only another currency, English", summaries: "gbp", language: "en", other: true,
                  liabilities: "No liabilities in EUR.", loans: "No mortgages in EUR." },
                { tag: "the main currency alone, English", summaries: "one", language: "en", other: false,
                  liabilities: "No liabilities recorded.", loans: "No mortgages." },
            ]
        }

        function test_an_empty_list_card_says_what_is_true_of_the_main_currency(data) {
            verify(UiLanguage.select(data.language))
            const gbp = createTemporaryObject(gbp_summary_component, scene)
            gbp.append({ currency: "GBP", net_text: "−4 152 318,77 £", accounts_text: "0,00 £",
                         assets_text: "0,00 £", liabilities_text: "4 152 318,77 £", accounts_count: 0,
                         assets_count: 0, liabilities_count: 2 })
            const summaries = data.summaries === "one" ? one_summary : data.summaries === "two" ? two_summaries : gbp
            const made = overview({ summaries: summaries }, 1400)
            const empty_of = (name) => {
                const state = findChild(findChild(made, "list_card_" + name), "list_card_empty_state")
                verify(state && state.item, name + " shows its empty state")
                return state.item.message
            }
            for (const name of ["top_assets", "top_liabilities", "loans"]) {
                compare(empty_of(name).indexOf("EUR") >= 0, data.other, name + ": " + empty_of(name))
            }
            if (data.liabilities !== undefined) {
                compare(empty_of("top_liabilities"), data.liabilities)
                compare(empty_of("loans"), data.loans)
            }
        }

        function test_a_new_file_shows_the_empty_line_above_the_cards() {
            const made = overview({}, 1012)
            const empty = findChild(made, "overview_empty")
            verify(empty.visible)
            compare(empty.y, 0)
            compare(empty.text, "Aucune valeur patrimoniale disponible.")
            verify(empty.height > 0 && empty.implicitWidth <= empty.width)
            const cards = findChild(made, "list_cards")
            compare(cards.y, empty.height + 14)
            const texts = { list_card_top_assets: "Aucun actif valorisé.",
                            list_card_top_liabilities: "Aucun passif enregistré.",
                            list_card_loans: "Aucun crédit immobilier." }
            for (const name in texts) {
                const card = findChild(made, name)
                tryVerify(() => findChild(card, "message") !== null)
                compare(findChild(card, "message").text, texts[name])
            }
            verify(!findChild(made, "currency_note").visible)
        }

        function test_the_currency_note_shows_with_two_currencies_data() {
            return [
                { tag: "one", summaries: one_summary, shown: false },
                { tag: "two", summaries: two_summaries, shown: true },
            ]
        }
        function test_the_currency_note_shows_with_two_currencies(data) {
            const made = overview({ summaries: data.summaries }, 1012)
            const note = findChild(made, "currency_note")
            compare(note.visible, data.shown)
            compare(note.text, "Synthèses classées en EUR ; les autres devises restent séparées dans les indicateurs "
                               + "et les graphiques.")
            if (data.shown) {
                compare(note.y, findChild(made, "list_cards").y + made.list_card_height + 14)
            }
        }

        // Each currency's row counts its own items, whatever the household holds in the others.
        function test_each_currency_row_shows_its_own_counts_data() {
            return [
                { tag: "CHF", row: "summary_CHF", accounts: "1 compte", assets: "0 actifs", liabilities: "0 passifs" },
                { tag: "EUR", row: "summary_EUR", accounts: "3 comptes", assets: "1 actif", liabilities: "2 passifs" },
            ]
        }
        function test_each_currency_row_shows_its_own_counts(data) {
            const made = overview({ summaries: two_summaries, assets: ["a", "b", "c", "d"],
                                    liabilities: ["l", "m", "n", "o", "p"] }, 1012)
            const row = findChild(made, data.row)
            verify(row, data.row)
            compare(findChild(findChild(row, "accounts_card"), "caption").text, data.accounts)
            compare(findChild(findChild(row, "assets_card"), "caption").text, data.assets)
            compare(findChild(findChild(row, "liabilities_card"), "caption").text, data.liabilities)
        }

        // The trend card at 1400: 924 px beside a 462-px composition card; labels 116 px left of the plot,
        // each 8 px above its grid line, months centred at (0.03 + 0.94 × p / 1000) of the plot.
        function test_the_trend_axis_is_placed_from_its_positions() {
            const made = overview({ summaries: one_summary, chart_cards: [scene.chart_eur] }, 1400)
            const trend = findChild(made, "trend_card")
            const composition = findChild(made, "composition_card")
            compare(trend.width, 924)
            compare(composition.x, 938)
            compare(composition.width, 462)
            compare(trend.height, 326)
            const column = findChild(trend, "value_label_column")
            const plot = findChild(trend, "plot_area")
            compare(plot.x - column.x, 126)
            compare(plot.width, 770)
            const title = findChild(trend, "trend_title")
            const subtitle = findChild(trend, "trend_subtitle")
            fuzzyCompare(plot.height, 326 - 44 - title.height - subtitle.height, 0.001)
            const band = plot.height - 28
            for (let i = 0; i < 5; ++i) {
                const label = findChild(column, "value_label_" + i)
                fuzzyCompare(label.y, (100 - 25 * i) * band / 100, 0.001)
                compare(label.width, 116)
                compare(label.text, (i - 2) * 1000 + ",00 €")
                fuzzyCompare(findChild(plot, "grid_line_" + i).y, label.y + 8, 0.001)
            }
            fuzzyCompare(findChild(plot, "zero_line").y, 8 + 500 * band / 1000, 0.001)
            const first = findChild(plot, "month_label_0")
            const last = findChild(plot, "month_label_11")
            fuzzyCompare(first.x, 30 * 770 / 1000 - 21, 0.001)
            fuzzyCompare(last.x, (1000 * 0.94 + 30) * 770 / 1000 - 21, 0.001)
            compare(first.y, plot.height - 16)
            compare(findChild(made, "donut_caption").text, "Actifs bruts")
            compare(findChild(made, "donut_value").text, "600,00 €")
            compare(findChild(composition, "liabilities_total").text, "Passifs : 100,00 €")
            compare(findChild(composition, "net_total").text, "Net : 1 234 567,89 €")
        }

        // A value label of a billion with a three-letter code keeps its 11 px: the column grows
        // to the widest label (up to a third of the card) and the plot gives up the room.
        function test_the_value_labels_column_fits_its_widest_label_data() {
            return [
                { tag: "short", width: 1012, texts: ["-2 000,00 €", "-1 000,00 €", "0,00 €", "1 000,00 €", "2 000,00 €"],
                  wider: false },
                { tag: "billion CHF 1012", width: 1012, texts: ["−1 086 419 754,17 CHF", "−814 814 815,63 CHF",
                                                                "−543 209 877,08 CHF", "−271 604 938,54 CHF",
                                                                "0,00 CHF"], wider: true },
                { tag: "billion CHF 1400", width: 1400, texts: ["−1 086 419 754,17 CHF", "−814 814 815,63 CHF",
                                                                "−543 209 877,08 CHF", "−271 604 938,54 CHF",
                                                                "0,00 CHF"], wider: true },
            ]
        }
        function test_the_value_labels_column_fits_its_widest_label(data) {
            const card = Object.assign({}, scene.chart_eur, {
                currency: "CHF", ticks: data.texts.map((text, i) => ({ text: text, position: 25 * i })) })
            const made = overview({ summaries: one_summary, chart_cards: [card] }, data.width)
            const trend = findChild(made, "chart_card_CHF").children[0]
            compare(trend.objectName, "trend_card")
            const column = findChild(trend, "value_label_column")
            const plot = findChild(trend, "plot_area")
            compare(column.width > 116, data.wider)
            verify(column.width <= (trend.width - 28) / 3)
            compare(plot.x, column.x + column.width + 10)
            compare(plot.width, trend.width - 28 - column.width - 10)
            for (let i = 0; i < 5; ++i) {
                const label = findChild(column, "value_label_" + i)
                compare(label.width, column.width)
                compare(label.fontInfo.pixelSize, 11, data.texts[i])
            }
        }

        function test_narrow_charts_stack_two_326_px_cards() {
            const made = overview({ summaries: one_summary, chart_cards: [scene.chart_eur] }, 1399)
            const trend = findChild(made, "trend_card")
            const composition = findChild(made, "composition_card")
            compare(trend.width, 1399)
            compare(trend.height, 326)
            compare(composition.y, 340)
            compare(composition.width, 1399)
            compare(composition.height, 326)
        }

        function test_colours_follow_the_theme_data() {
            return [
                { tag: "blue", theme: 0, border: [220, 229, 241], positive: [20, 128, 90], negative: [189, 65, 62],
                  surface: [255, 255, 255], muted: [89, 101, 117], grid: [220, 229, 241] },
                { tag: "dark", theme: 4, border: [38, 43, 52], positive: [84, 201, 154], negative: [241, 132, 126],
                  surface: [23, 26, 33], muted: [181, 189, 201], grid: [45, 51, 61] },
            ]
        }
        function test_colours_follow_the_theme(data) {
            Theme.theme_index = data.theme
            const made = overview({ summaries: one_summary, chart_cards: [scene.chart_eur], loans: loan_rows }, 1400)
            waitForRendering(made)
            const assets = findChild(made, "assets_card")
            const liabilities = findChild(made, "liabilities_card")
            same_colour(findChild(assets, "value").color, data.positive, "assets amount")
            same_colour(findChild(liabilities, "value").color, data.negative, "liabilities amount")
            same_colour(findChild(findChild(made, "net_worth_card"), "value").color, Theme.text, "net worth amount")
            same_colour(findChild(assets, "frame").border.color, data.border, "key figure border")
            same_colour(findChild(assets, "frame").color, data.surface, "key figure face")
            for (const name of ["list_card_loans", "trend_card", "composition_card"]) {
                const face = findChild(findChild(made, name), "card_face")
                same_colour(face.border.color, data.border, name + " border")
                same_colour(face.color, data.surface, name + " face")
            }
            same_colour(findChild(made, "value_label_0").color, data.muted, "value label")
            same_colour(findChild(made, "grid_line_0").color, data.grid, "grid line")
            same_colour(findChild(made, "liabilities_total").color, data.negative, "liabilities total")
        }

        function test_fixed_texts_in_five_languages_data() {
            return [
                { tag: "fr", code: "", net: "Valeur nette", today: "Aujourd’hui · EUR", accounts: "2 comptes",
                  assets: "Actifs", liabilities: "1 passif", no_assets: "0 actifs", trend: "Évolution de la valeur nette · 12 mois",
                  composition: "Composition du patrimoine", top: "Principaux actifs · EUR", loans: "Crédits · EUR" },
                { tag: "de", code: "de", net: "Nettovermögen", today: "Heute · EUR", accounts: "2 Konten",
                  assets: "Vermögenswerte", liabilities: "1 Verbindlichkeit", no_assets: "0 Vermögenswerte",
                  trend: "Entwicklung des Nettovermögens · 12 Monate", composition: "Zusammensetzung des Vermögens",
                  top: "Größte Vermögenswerte · EUR", loans: "Kredite · EUR" },
                { tag: "en", code: "en", net: "Net worth", today: "Today · EUR", accounts: "2 accounts",
                  assets: "Assets", liabilities: "1 liability", no_assets: "0 assets", trend: "Net worth trend · 12 months",
                  composition: "Net worth composition", top: "Top assets · EUR", loans: "Loans · EUR" },
                { tag: "es", code: "es", net: "Patrimonio neto", today: "Hoy · EUR", accounts: "2 cuentas",
                  assets: "Activos", liabilities: "1 pasivo", no_assets: "0 activos", trend: "Evolución del patrimonio neto · 12 meses",
                  composition: "Composición del patrimonio", top: "Activos principales · EUR", loans: "Préstamos · EUR" },
                { tag: "pt", code: "pt", net: "Património líquido", today: "Hoje · EUR", accounts: "2 contas",
                  assets: "Ativos", liabilities: "1 passivo", no_assets: "0 ativos", trend: "Evolução do património líquido · 12 meses",
                  composition: "Composição do património", top: "Principais ativos · EUR", loans: "Créditos · EUR" },
            ]
        }
        function test_fixed_texts_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            // The narrowest content the page gets: a 1280 px window less the side bar and margins.
            const made = overview({ summaries: one_summary, chart_cards: [scene.chart_eur], loans: loan_rows,
                                    liabilities: ["l"] }, 1012)
            waitForRendering(made)
            const net = findChild(made, "net_worth_card")
            compare(findChild(net, "title").text, data.net)
            compare(findChild(net, "caption").text, data.today)
            compare(findChild(findChild(made, "accounts_card"), "caption").text, data.accounts)
            compare(findChild(findChild(made, "assets_card"), "title").text, data.assets)
            compare(findChild(findChild(made, "liabilities_card"), "caption").text, data.liabilities)
            // A count agrees with its number: one alone is singular.
            compare(findChild(findChild(made, "assets_card"), "caption").text, data.no_assets)
            compare(findChild(made, "trend_title").text, data.trend)
            compare(findChild(made, "composition_title").text, data.composition)
            compare(findChild(findChild(made, "list_card_top_assets"), "list_card_title").text, data.top)
            compare(findChild(findChild(made, "list_card_loans"), "list_card_title").text, data.loans)
            for (const name of ["list_card_loans", "list_card_top_assets", "list_card_top_liabilities"]) {
                const title = findChild(findChild(made, name), "list_card_title")
                verify(!title.truncated && title.paintedWidth <= title.width + 0.5,
                       data.tag + " " + name + " " + title.paintedWidth)
            }
            for (const name of ["trend_title", "trend_subtitle", "composition_title"]) {
                const text = findChild(made, name)
                verify(text.paintedWidth <= text.width + 0.5, data.tag + " " + name + " " + text.paintedWidth)
            }
        }

        // Assets: name, type, owners, date, value (a money text); liabilities: name, type, outstanding (a
        // money text, as the controller writes it), monthly payment, expected end, the state of the scheduled payment.
        function test_the_tables_show_their_columns_data() {
            return [
                { tag: "running", archived: false, paid_off: false, outstanding: "200 000,00 €",
                  name: "Prêt", left: "200 000,00 €" },
                { tag: "paid off", archived: false, paid_off: true, outstanding: "0,00 €", name: "Prêt (soldé)",
                  left: "0,00 €" },
                { tag: "archived and paid off", archived: true, paid_off: true, outstanding: "0,00 €",
                  name: "Prêt (archivé)", left: "0,00 €" },
                { tag: "no valuation", archived: false, paid_off: false, outstanding: "—", name: "Prêt", left: "—" },
            ]
        }
        function test_the_tables_show_their_columns(data) {
            liability_rows.setProperty(0, "archived", data.archived)
            liability_rows.setProperty(0, "paid_off", data.paid_off)
            liability_rows.setProperty(0, "outstanding", data.outstanding)
            const tables = management({ assets: asset_rows, liabilities: liability_rows }, 1400)
            waitForRendering(tables)
            // The value's money text names its currency: no second currency cell.
            compare(findChild(tables, "asset_row_0").cells.filter(cell => cell !== ""),
                    ["Maison", "Immobilier", "Ann", "01/01/2024", "250 000,00 €"])
            compare(findChild(tables, "liability_row_0").cells, [data.name, "Crédit immobilier", data.left,
                                                                 "1 159,92 €", "05/07/2044",
                                                                 "Active · 3,50 % · 05/01/2025"])
            const titles = (table, count) => [...Array(count).keys()].map(i => findChild(findChild(tables, table),
                                                                                       "title_" + i).text)
            compare(titles("asset_table", 5), ["Actif", "Type", "Propriétaire(s)", "Date", "Valeur"])
            compare(titles("liability_table", 6), ["Passif", "Type", "Restant dû", "Mensualité", "Fin prévue", "Échéance"])
            liability_rows.setProperty(0, "archived", false)
            liability_rows.setProperty(0, "paid_off", false)
            liability_rows.setProperty(0, "outstanding", "200 000,00 €")
        }

        // The names and types give way before the amounts, dates, states and actions: beside
        // the docked editor of a 1280 px window (about 600 px) and wider, in five languages,
        // nothing scrolls sideways and the amounts and the edit buttons are whole at their size.
        function test_the_tables_keep_amounts_and_actions_in_view_data() {
            const cases = []
            for (const code of ["", "de", "en", "es", "pt"]) {
                // The German titles and edit label need about 660 px for the liabilities.
                for (const width of code === "de" ? [680, 854, 1100] : [600, 854, 1100]) {
                    cases.push({ tag: (code || "fr") + " " + width, code: code, width: width })
                }
            }
            return cases
        }
        function test_the_tables_keep_amounts_and_actions_in_view(data) {
            verify(UiLanguage.select(data.code))
            const tables = management({ assets: asset_rows, liabilities: liability_rows }, data.width)
            waitForRendering(tables)
            for (const [sideways, row_name, figures] of [["asset_sideways", "asset_row_0", [3, 4, 5]],
                                                        ["liability_sideways", "liability_row_0", [2, 3, 4, 5]]]) {
                const view = findChild(tables, sideways)
                compare(view.contentWidth, view.width, sideways + " does not scroll")
                const row = findChild(tables, row_name)
                for (const index of figures) {
                    const text = findChild(findChild(row, "cell_" + index), "text")
                    verify(!text.truncated, text.text)
                    verify(text.paintedWidth <= text.width + 0.5, text.text + ": " + text.paintedWidth + " > " + text.width)
                    verify(text.paintedHeight <= text.height + 1, text.text + ": " + text.paintedHeight)
                }
                const edit = findChild(row, "edit_action")
                const label = findChild(edit.item, "label")
                compare(label.width, Math.ceil(label.implicitWidth), "the edit label whole")
                verify(edit.x + edit.item.width <= row.width, row_name + ": the edit button in the row")
            }
            if (data.width >= 1100) {
                // The spare width goes to the first three asset columns only, 3 : 2 : 3.
                const value = findChild(findChild(tables, "asset_table"), "title_4")
                compare(value.width, 144 - 12)
            }
        }

        // A name beside its mark (" (archivé)", " (soldé)": a record's `kept_end`) keeps the mark
        // whole and at least its first twelve characters before the ellipsis, in every table
        // whose records mark their names, in five languages, down to the room of display scale
        // 1.5 in the least window.
        function test_a_name_keeps_its_start_and_its_mark_whole_data() {
            const cases = []
            for (const code of ["", "de", "en", "es", "pt"]) {
                for (const width of [567, 640]) {
                    for (const state of ["archived", "paid off"]) {
                        // A long name, and a short one beside long owners.
                        for (const name of ["Résidence principale de la famille Dubois-Martin à Saint-Rémy-de-Provence",
                                            "Maison"]) {
                            cases.push({ tag: (code || "fr") + " " + width + " " + state + " " + name.length,
                                         code: code, width: width, state: state, name: name })
                        }
                    }
                }
            }
            return cases
        }
        function test_a_name_keeps_its_start_and_its_mark_whole(data) {
            verify(UiLanguage.select(data.code))
            const long_name = data.name
            const owners = "Anne-Sophie de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-de-Provence"
            const assets = createTemporaryObject(model_component, scene)
            assets.append({ id: "a-1", name: long_name, kind: "Immobilier", owners: owners, currency: "EUR",
                            valuation_date: "01/01/2024", value: "1 234 567 890,00 €", archived: false })
            const liabilities = createTemporaryObject(model_component, scene)
            liabilities.append({ id: "l-1", name: long_name, kind: "Crédit immobilier", linked_asset: "Maison",
                                 monthly_payment: "1 159,92 €", end_date: "05/07/2044", outstanding: "0,00 €",
                                 currency: "EUR", status: "Active · 3,50 % · 05/01/2025",
                                 archived: false, is_mortgage: true, paid_off: false })
            const tables = management({ assets: assets, liabilities: liabilities }, data.width)
            waitForRendering(tables)
            // Marked in place, as a save gives a row its new state: the columns are laid out again.
            assets.setProperty(0, "archived", data.state === "archived")
            liabilities.setProperty(0, "archived", data.state === "archived")
            liabilities.setProperty(0, "paid_off", true)
            waitForRendering(tables)
            let marked = 0
            for (const [records, rows, row_name] of [[tables.asset_records, assets, "asset_row_0"],
                                                    [tables.liability_records, liabilities, "liability_row_0"]]) {
                records.forEach((record, index) => {
                    if (typeof record.kept_end !== "function") return
                    const mark = record.kept_end(rows.get(0))
                    if (mark === "") return
                    ++marked
                    const text = findChild(findChild(findChild(tables, row_name), "cell_" + index), "text")
                    verify(text, row_name + " cell " + index)
                    tryVerify(() => text.text.endsWith(mark), 5000, "the mark whole: \"" + text.text + "\"")
                    verify(!text.truncated, "drawn whole: \"" + text.text + "\"")
                    const start = text.text.slice(0, text.text.length - mark.length).replace(/\u2026$/, "").trim()
                    verify(long_name.startsWith(start) && start.length >= Math.min(12, long_name.length),
                           "the name's start: \"" + text.text + "\" at " + text.width + " px")
                })
            }
            verify(marked >= 1, "a marked name")
        }

        function test_the_table_cards_follow_the_theme_data() {
            return [
                { tag: "blue", theme: 0, border: [220, 229, 241], surface: [255, 255, 255] },
                { tag: "dark", theme: 4, border: [38, 43, 52], surface: [23, 26, 33] },
            ]
        }
        function test_the_table_cards_follow_the_theme(data) {
            Theme.theme_index = data.theme
            const tables = management({ assets: asset_rows, liabilities: liability_rows }, 1100)
            for (const name of ["asset_table", "liability_table"]) {
                same_colour(findChild(tables, name).color, data.surface, name)
                same_colour(findChild(tables, name).border.color, data.border, name + " border")
            }
        }

        // Beside the docked editor in a 1280 px window the tables get about 600 px.
        function test_an_asset_rows_date_fits_beside_the_editor_data() {
            return [
                { tag: "fr", code: "" }, { tag: "de", code: "de" }, { tag: "en", code: "en" },
                { tag: "es", code: "es" }, { tag: "pt", code: "pt" },
            ]
        }
        function test_an_asset_rows_date_fits_beside_the_editor(data) {
            verify(UiLanguage.select(data.code))
            const tables = management({ assets: asset_rows, liabilities: liability_rows }, 600)
            waitForRendering(tables)
            const row = findChild(tables, "asset_row_0")
            // The date, then the value.
            for (const column of [3, 4]) {
                tryVerify(() => findChild(findChild(row, "cell_" + column), "text") !== null)
                const text = findChild(findChild(row, "cell_" + column), "text")
                verify(text.implicitWidth <= text.width,
                       data.tag + " " + text.text + " " + text.implicitWidth + " > " + text.width)
                const title = findChild(findChild(tables, "asset_table"), "title_" + column)
                verify(title.implicitWidth <= title.width, data.tag + " " + title.text + " " + title.implicitWidth)
            }
        }

        function test_fixed_places_hold_their_texts_in_five_languages_data() {
            return [
                { tag: "fr", code: "" }, { tag: "de", code: "de" }, { tag: "en", code: "en" },
                { tag: "es", code: "es" }, { tag: "pt", code: "pt" },
            ]
        }
        function test_fixed_places_hold_their_texts_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            // At the columns' least widths and at the narrowest page: a long title takes two lines;
            // narrower, the title of a name or type column that gives way may be elided, whole in
            // its tooltip, no other.
            for (const width of [600, 854, 1012]) {
                const tables = management({ assets: asset_rows, liabilities: liability_rows }, width)
                waitForRendering(tables)
                for (const table of ["asset_table", "liability_table"]) {
                    for (let i = 0; i < TableColumns.column_count; ++i) {
                        const title = findChild(findChild(tables, table), "title_" + i)
                        verify((!title.truncated || findChild(title, "cut_tooltip").active)
                               && title.paintedWidth <= title.width + 0.5
                               && title.paintedHeight <= title.height + 1,
                               data.tag + " " + width + " " + table + " column " + i + " " + title.text + " "
                               + title.paintedWidth + " > " + title.width)
                    }
                }
            }
        }
    }
}
