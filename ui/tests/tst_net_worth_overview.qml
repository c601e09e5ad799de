import QtQuick
import QtTest
import Quillmoor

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
                      liabilities_text: "100,00 €" }
    }
    ListModel {
        id: two_summaries
        ListElement { currency: "CHF"; net_text: "1,00 CHF"; accounts_text: "1,00 CHF"; assets_text: "0,00 CHF";
                      liabilities_text: "0,00 CHF" }
        ListElement { currency: "EUR"; net_text: "2,00 €"; accounts_text: "2,00 €"; assets_text: "0,00 €";
                      liabilities_text: "0,00 €" }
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
                                                       archived: false, is_mortgage: true })
    }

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
        id: management_component
        NetWorthManagement {}
    }

    TestCase {
        name: "NetWorthOverview"
        when: windowShown

        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
        }

        function stub(values) {
            return createTemporaryObject(page_stub, scene, values || {})
        }
        function overview(values, width) {
            const made = createTemporaryObject(overview_component, scene, { page: stub(values), width: width })
            verify(made)
            return made
        }
        function management(values, width) {
            const made = createTemporaryObject(management_component, scene, { page: stub(values), width: width })
            verify(made)
            return made
        }
        function same_colour(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " against " + expected)
        }

        // A key figure card is (content − 3 × 16) / 4 wide, less its 8 px margins.
        function test_the_key_figures_switch_badge_and_type_at_200_and_230_px_data() {
            return [
                { tag: "199", card: 199, badge: false, size: 20 },
                { tag: "200", card: 200, badge: true, size: 20 },
                { tag: "229", card: 229, badge: true, size: 20 },
                { tag: "230", card: 230, badge: true, size: 22 },
            ]
        }
        function test_the_key_figures_switch_badge_and_type_at_200_and_230_px(data) {
            const made = overview({ summaries: one_summary }, (data.card + 16) * 4 + 48)
            const card = findChild(made, "key_figure_card")
            verify(card)
            compare(card.width, data.card)
            compare(card.show_badge, data.badge)
            compare(card.value_font_size, data.size)
        }

        function test_the_overview_is_as_tall_as_its_sections_and_list_cards_data() {
            return [
                { tag: "none", summaries: null, width: 1400, height: 60 + 260 + 16 },
                { tag: "one narrow", summaries: one_summary, width: 1399, height: 112 + 16 + 666 + 16 + 260 + 16 },
                { tag: "one wide", summaries: one_summary, width: 1400, height: 112 + 16 + 300 + 16 + 260 + 16 },
                { tag: "two wide", summaries: two_summaries, width: 1400, height: 2 * (112 + 16 + 300 + 16) + 276 },
            ]
        }
        function test_the_overview_is_as_tall_as_its_sections_and_list_cards(data) {
            const made = overview({ summaries: data.summaries, loans: loan_rows }, data.width)
            compare(made.height, data.height)
            const loans = findChild(made, "list_card_loans")
            compare(loans.height, 260)
            compare(loans.width, (data.width - 32) / 3)
            const rows = findChild(loans, "list_card_rows")
            compare(rows.height, 200)
            verify(rows.visible)
            verify(!findChild(loans, "list_card_empty").visible)
            const empty = findChild(made, "list_card_top_assets")
            verify(findChild(empty, "list_card_empty").visible)
            compare(findChild(empty, "list_card_empty").height, 200)
        }

        function test_colours_follow_the_theme_data() {
            return [
                { tag: "blue", theme: 0 },
                { tag: "dark", theme: 4 },
            ]
        }
        function test_colours_follow_the_theme(data) {
            Theme.theme_index = data.theme
            const made = overview({ summaries: one_summary, loans: loan_rows }, 1400)
            waitForRendering(made)
            const loans = findChild(made, "list_card_loans")
            same_colour(loans.color, Theme.surface, "list card")
            same_colour(loans.border.color, Theme.border_subtle, "list card border")
            same_colour(findChild(loans, "list_card_title").color, Theme.text, "list card title")
            // A debt's amount is drawn in the error colour.
            tryVerify(() => findChild(loans, "list_row_amount") !== null)
            same_colour(findChild(loans, "list_row_amount").color, Theme.error, "debt amount")
            same_colour(findChild(made, "chart_card_EUR").color, Theme.surface, "chart card")

            const tables = management({ assets: asset_rows, liabilities: liability_rows }, 1100)
            waitForRendering(tables)
            same_colour(findChild(tables, "asset_table").color, Theme.surface, "asset table")
            same_colour(findChild(tables, "liability_table").border.color, Theme.border_subtle, "liability table")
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
            tryVerify(() => findChild(findChild(row, "cell_4"), "text") !== null)
            const date = findChild(findChild(row, "cell_4"), "text")
            verify(date.implicitWidth <= date.width, data.tag + " date " + date.implicitWidth + " > " + date.width)
            const title = findChild(findChild(tables, "asset_table"), "title_4")
            verify(title.implicitWidth <= title.width, data.tag + " " + title.text + " " + title.implicitWidth)
        }

        function test_fixed_places_hold_their_texts_in_five_languages_data() {
            return [
                { tag: "fr", code: "", loans: "Crédits · EUR" },
                { tag: "de", code: "de", loans: "Kredite · EUR" },
                { tag: "en", code: "en", loans: "Loans · EUR" },
                { tag: "es", code: "es", loans: "Préstamos · EUR" },
                { tag: "pt", code: "pt", loans: "Créditos · EUR" },
            ]
        }
        function test_fixed_places_hold_their_texts_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            // The narrowest content the page gets: a 1280 px window less the side bar and margins.
            const made = overview({ summaries: one_summary, loans: loan_rows }, 1012)
            waitForRendering(made)
            compare(findChild(findChild(made, "list_card_loans"), "list_card_title").text, data.loans)
            for (const name of ["list_card_loans", "list_card_top_assets", "list_card_top_liabilities"]) {
                const title = findChild(findChild(made, name), "list_card_title")
                verify(title.implicitWidth <= title.width, data.tag + " " + name + " " + title.implicitWidth)
            }
            const tables = management({ assets: asset_rows, liabilities: liability_rows }, 1012)
            waitForRendering(tables)
            for (const table of ["asset_table", "liability_table"]) {
                for (let i = 0; i < 6; ++i) {
                    const title = findChild(findChild(tables, table), "title_" + i)
                    verify(title.implicitWidth <= title.width,
                           data.tag + " " + table + " column " + i + " " + title.text + " " + title.implicitWidth
                           + " > " + title.width)
                }
            }
        }
    }
}
