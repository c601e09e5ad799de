import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience

Item {
    id: scene
    width: 1600
    height: 900

    ListModel {
        id: one_summary
        ListElement { currency: "EUR"; net_text: "1 000,00 €"; accounts_text: "500,00 €"; assets_text: "600,00 €";
                      liabilities_text: "100,00 €"; accounts_count: 1; assets_count: 1; liabilities_count: 1 }
    }
    ListModel {
        id: two_movements
        Component.onCompleted: {
            two_movements.append({ id: "m-1", date_text: "01/02/2024", kind_label: "Levantamento",
                                   amount_text: "50,00", account_name: "Courant", reversible: true })
            two_movements.append({ id: "m-2", date_text: "01/01/2024", kind_label: "Stornierung",
                                   amount_text: "10,00", account_name: "Courant", reversible: true })
        }
    }

    Component {
        id: page_component
        NetWorthPage {
            width: scene.width
            height: scene.height
        }
    }

    TestCase {

        id: test_case
        name: "NetWorthPage"
        when: windowShown

        function make(properties) {
            const page = createTemporaryObject(page_component, scene, properties || {})
            verify(page)
            return page
        }

        function test_the_chart_block_is_wide_from_1400_px_of_content() {
            const page = make({ summaries: one_summary })
            const overview = findChild(page, "net_worth_overview")
            const widths = [[1399, false], [1400, true]]
            // The wide charts take a share of the visible height of the page's scrolling area.
            const visible = findChild(page, "net_worth_scroll").height
            compare(overview.available_height, visible)
            for (const [width, wide] of widths) {
                overview.width = width
                compare(overview.wide, wide, "content " + width)
                fuzzyCompare(overview.charts_card_height,
                             wide ? Math.min(Math.max((visible - 124) * 0.52, 326), 480) : 666, 0.001)
            }
        }

        function test_the_trend_draws_one_bar_per_point_from_the_zero_line() {
            const points = []
            const labels = []
            for (let j = 0; j < 12; ++j) {
                points.push({ text: j + " €", x: Math.trunc(j * 1000 / 11), value: j < 6 ? 600 : 200, emphasized: false })
                labels.push({ text: "m" + j, position: Math.trunc(j * 1000 / 11) })
            }
            const card = { currency: "EUR", points: points, period_labels: labels, ticks: [], zero_y: 500,
                           slices: [{ label: "Comptes", amount_text: "1 €", percent_text: "100 %", color_index: 0,
                                      path: "M 116 60 A 56 56 0 1 1 4 60 A 56 56 0 1 1 116 60 Z" }],
                           note: "n", gross_text: "1 €", liabilities_text: "0 €", net_text: "1 €" }
            const page = make({ summaries: one_summary, chart_cards: [card] })
            const canvas = findChild(page, "trend_canvas")
            verify(canvas)
            compare(canvas.row_count, 12)
            compare(canvas.zero_position, 500)
            verify(findChild(page, "list_card_loans").visible)
        }

        // The overview scrolled until its ring has gone under the heading and the tabs: nothing of
        // it is drawn there, in the stacked charts of display scale 1.5 as beside the trend.
        function test_the_scrolled_ring_leaves_the_heading_band_data() {
            return [{ tag: "stacked 1280x720 scale 1.5", width: 633, height: 480 },
                    { tag: "side by side", width: 1600, height: 560 }]
        }
        function test_the_scrolled_ring_leaves_the_heading_band(data) {
            const card = { currency: "EUR", points: [], period_labels: [], ticks: [], zero_y: 500,
                           slices: [{ label: "Comptes", amount_text: "1 €", percent_text: "100 %", color_index: 0,
                                      path: "M 116 60 A 56 56 0 1 1 4 60 A 56 56 0 1 1 116 60 Z" }],
                           note: "n", gross_text: "1 €", liabilities_text: "0 €", net_text: "1 €" }
            const page = make({ summaries: one_summary, chart_cards: [card] })
            page.width = data.width
            page.height = data.height
            const scroll = findChild(page, "net_worth_scroll")
            const body = findChild(page, "net_worth_body")
            const ring = findChild(page, "donut_ring")
            tryVerify(() => ring.width > 0 && body.contentHeight > body.height)
            waitForRendering(page)
            // The ring's bottom 10 px above the top of the view.
            body.contentY = ring.mapToItem(page, 0, 0).y - scroll.y + ring.height + 10
            tryVerify(() => ring.mapToItem(page, 0, ring.height).y < scroll.y)
            waitForRendering(page)
            const image = grabImage(page)
            verify(ring.mapToItem(page, 0, ring.height).y < scroll.y, "the ring is under the heading")
            for (let y = 0; y < scroll.y; y += 2) {
                for (let x = 0; x < page.width; x += 2) {
                    const pixel = image.pixel(x, y)
                    if (Math.abs(pixel.r - Theme.slice_0.r) < 0.03 && Math.abs(pixel.g - Theme.slice_0.g) < 0.03
                        && Math.abs(pixel.b - Theme.slice_0.b) < 0.03) {
                        fail("the ring is drawn over the heading at " + x + ", " + y)
                    }
                }
            }
        }

        function test_the_editor_docks_only_on_the_management_tab() {
            const page = make({ editor_mode: 1 })
            verify(!findChild(page, "net_worth_editor").visible)
            page.tab_index = 1
            verify(findChild(page, "net_worth_editor").visible)
            // A column of its own along the page's right edge, from top to bottom.
            const editor = findChild(page, "net_worth_editor")
            compare(editor.width, 390)
            compare(editor.x, page.width - 390)
            compare(editor.y, 0)
            compare(editor.height, page.height)
            const scroll = findChild(page, "net_worth_scroll")
            compare(scroll.x + scroll.width + 24 + 16, editor.x)
            verify(findChild(page, "asset_name_field").visible)
            verify(!findChild(page, "valuation_date_field").visible)
            page.editor_mode = 4
            verify(findChild(page, "outstanding_amount_row").visible)
            verify(!findChild(page, "asset_name_field").visible)
        }

        // Beside the open editor the tables keep the page less the editor and its gap while each
        // keeps its dates, amounts and actions with twelve characters of every name, type and
        // owner at their sizes; where either cannot, the editor lies over the whole page under a
        // shade.
        function test_the_editor_lies_over_tables_that_cannot_hold_beside_it_data() {
            const lengthy = "Maison de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-Provence"
            return [
                { tag: "short names 1100", width: 1100, name: "Maison", owners: "Ann", over: false },
                // The title "Propriétaire(s)" alone takes 114 px at its size; the assets, whose
                // value names its currency in its own cell, hold beside the editor at 1060 px
                // (a 1280 px window) but not at 960.
                { tag: "short names 1060", width: 1060, name: "Maison", owners: "Ann", over: false },
                { tag: "short names 960", width: 960, name: "Maison", owners: "Ann", over: true },
                { tag: "long names 960", width: 960, name: lengthy, owners: lengthy, over: true },
                { tag: "long names 1700", width: 1700, name: lengthy, owners: lengthy, over: false },
                { tag: "amounts of a billion 1100", width: 1100, name: "Maison", owners: "Ann", billion: true,
                  over: true },
                { tag: "amounts of a billion 1300", width: 1300, name: "Maison", owners: "Ann", billion: true,
                  over: false },
            ]
        }
        function test_the_editor_lies_over_tables_that_cannot_hold_beside_it(data) {
            const assets = [{ id: "a-1", name: data.name, kind: "Immobilier", owners: data.owners, currency: "EUR",
                              valuation_date: "01/01/2024", value: data.billion ? "1 234 567 890,00 €" : "250 000,00 €",
                              archived: false }]
            // A car loan, or with amounts of a billion a running mortgage.
            const liabilities = [data.billion
                ? { id: "l-1", name: "Prêt", kind: "Crédit immobilier", monthly_payment: "2 001,08 €",
                    end_date: "01/11/2046", outstanding: "987 654 321,00 €", currency: "EUR",
                    status: "Active · 3,60 % · 01/01/2027", archived: false, is_mortgage: true, paid_off: false }
                : { id: "l-1", name: data.loan || "Voiture", kind: "Crédit auto", monthly_payment: "—", end_date: "—",
                    outstanding: "12 000,00 €", currency: "EUR", status: "—", archived: false, is_mortgage: false,
                    paid_off: false }]
            const page = make({ tab_index: 1, editor_mode: 1, assets: assets, liabilities: liabilities })
            page.width = data.width
            compare(page.editor_over_page, data.over)
            compare(findChild(page, "editor_shade").visible, data.over)
            const scroll = findChild(page, "net_worth_scroll")
            compare(scroll.width, data.over ? page.width - 48 : page.width - 48 - 390 - 16)
            compare(findChild(page, "net_worth_editor").x, page.width - 390)
            page.editor_mode = 0
            verify(!page.editor_over_page, "no shade once the editor closes")
            compare(scroll.width, page.width - 48)
        }

        // Lying over the shaded page, the editor keeps Tab among its own controls; beside the
        // tables, Tab goes on to the page.
        function test_tab_stays_in_the_editor_while_it_lies_over_the_page_data() {
            return [{ tag: "over the page", width: 960, over: true }, { tag: "beside", width: 1700, over: false }]
        }
        function test_tab_stays_in_the_editor_while_it_lies_over_the_page(data) {
            const lengthy = "Maison de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-Provence"
            const page = make({ tab_index: 1, editor_mode: 1,
                                assets: [{ id: "a-1", name: lengthy, kind: "Immobilier", owners: lengthy,
                                           currency: "EUR", valuation_date: "01/01/2024", value: "250 000,00 €",
                                           archived: false }] })
            page.width = data.width
            compare(page.editor_over_page, data.over)
            const editor = findChild(page, "net_worth_editor")
            findChild(page, "asset_name_field").forceActiveFocus()
            let left = false
            for (let step = 0; step < 40 && !left; ++step) {
                keyClick(Qt.Key_Tab)
                let inside = false
                for (let item = scene.Window.activeFocusItem; item; item = item.parent) {
                    inside = inside || item === editor
                }
                left = !inside
            }
            compare(left, !data.over)
        }

        function test_the_overview_tab_closes_the_editor() {
            const page = make({ tab_index: 1, editor_mode: 2 })
            verify(findChild(page, "net_worth_editor").visible)
            mouseClick(findChild(page, "overview_tab"))
            compare(page.tab_index, 0)
            compare(page.editor_mode, 0)
            mouseClick(findChild(page, "management_tab"))
            compare(page.tab_index, 1)
            verify(!findChild(page, "net_worth_editor").visible)
        }

        function test_the_header_and_tabs_in_five_languages_data() {
            return [
                { tag: "fr", code: "", subtitle: "Suivez vos actifs, vos dettes et votre valeur nette.",
                  overview: "Vue d’ensemble", management: "Gestion" },
                { tag: "de", code: "de", subtitle: "Verwalten Sie Ihre Vermögenswerte, Schulden und Ihr Nettovermögen.",
                  overview: "Übersicht", management: "Verwaltung" },
                { tag: "en", code: "en", subtitle: "Track your assets, debts and net worth.", overview: "Overview",
                  management: "Manage" },
                { tag: "es", code: "es", subtitle: "Siga sus activos, deudas y patrimonio neto.", overview: "Resumen",
                  management: "Gestión" },
                { tag: "pt", code: "pt", subtitle: "Acompanhe os seus ativos, dívidas e património líquido.",
                  overview: "Visão geral", management: "Gestão" },
            ]
        }
        function test_the_header_and_tabs_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            const page = make({ tab_index: 1, editor_mode: 2 })
            Patience.settle(test_case, page)
            Patience.compare_soon(test_case, () => findChild(page, "net_worth_header").subtitle, data.subtitle)
            const tabs = [["overview_tab", data.overview, 152], ["management_tab", data.management, 120]]
            for (const [name, text, width] of tabs) {
                const tab = findChild(page, name)
                compare(tab.text, text)
                compare(tab.width, width)
            }
            compare(findChild(page, "editor_title").text, qsTranslate("NetWorthEditor", "Valorisation de l’actif"))
            UiLanguage.select("")
        }

        function test_the_movement_list_is_84_px_a_movement_up_to_252_px() {
            const page = make({ tab_index: 1, editor_mode: 2, asset_is_financial: true, movements: two_movements })
            const list = findChild(page, "movement_list")
            tryCompare(list, "height", 2 * 84)
        }

        function test_the_reverse_confirmation_takes_input_and_escape_keeps_the_movement() {
            const page = make({ tab_index: 1, editor_mode: 2, asset_is_financial: true, movements: two_movements })
            page.reverse_movement_id = "m-1"
            const backdrop = findChild(page, "reverse_confirmation")
            verify(backdrop.visible)
            backdrop.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            compare(page.reverse_movement_id, "")
            let reversed = ""
            page.reverse_movement.connect((id) => reversed = id)
            page.reverse_movement_id = "m-2"
            mouseClick(findChild(backdrop, "confirm_button"))
            compare(reversed, "m-2")
            compare(page.reverse_movement_id, "")
        }
    }
}
