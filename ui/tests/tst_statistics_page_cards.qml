import QtQuick
import QtTest
import Quillmoor

// The breakdown and trend cards inside the analysis page, fed by the page's properties.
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
    Component {
        id: rows_component
        ListModel {}
    }

    TestCase {
        name: "StatisticsPageCards"
        when: windowShown

        function cleanup() {
            Theme.theme_index = 0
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
        function breakdown_rows(count) {
            const model = createTemporaryObject(rows_component, scene)
            for (let i = 0; i < count; ++i) {
                model.append({ amount_text: (10 - i) + ",00 €", label: "Catégorie " + i, slice_path: "",
                               share_text: "10,0 %", color_index: i, start_angle: -90, sweep_angle: 0,
                               share_permille: 1000 - 100 * i, is_negative: false })
            }
            return model
        }

        function test_page_widths_choose_each_arrangement_data() {
            return [
                { tag: "869", width: 869, breakdown_wide: false, trends_wide: false, second_row: false },
                { tag: "870", width: 870, breakdown_wide: true, trends_wide: false, second_row: false },
                { tag: "999", width: 999, breakdown_wide: true, trends_wide: false, second_row: false },
                { tag: "1000", width: 1000, breakdown_wide: true, trends_wide: true, second_row: true },
                { tag: "1499", width: 1499, breakdown_wide: true, trends_wide: true, second_row: true },
                { tag: "1500", width: 1500, breakdown_wide: true, trends_wide: true, second_row: false },
            ]
        }
        function test_page_widths_choose_each_arrangement(data) {
            const page = make({ width: data.width, expense_breakdown_message: "Aucune dépense sur cette période.",
                                income_breakdown_message: "Aucun revenu sur cette période." })
            const breakdown = findChild(page, "breakdown_view")
            compare(breakdown.wide, data.breakdown_wide)
            compare(breakdown.width, page.column_width)
            const expense = findChild(breakdown, "expense_card")
            const income = findChild(breakdown, "income_card")
            if (data.breakdown_wide) {
                compare(income.y, 0)
                compare(income.x, expense.width + 12)
                compare(expense.width + 12 + income.width, page.column_width)
            } else {
                compare(income.x, 0)
                compare(income.y, page.breakdown_card_height + 12)
                compare(income.width, page.column_width)
            }
            const trends = findChild(page, "trends_view")
            compare(trends.wide, data.trends_wide)
            compare(trends.period_on_second_row, data.second_row)
            const expense_trend = findChild(trends, "expense_trend_card")
            const income_trend = findChild(trends, "income_trend_card")
            compare(income_trend.y, data.trends_wide ? 0 : expense_trend.height + 16)
            // The slot takes the height the cards report.
            compare(page.trend_height, trends.implicitHeight)
        }

        // The controller sends at most eight rows a card (seven and "Autres"); the card's
        // height takes the income rows without a cap of its own, so every income row, in the
        // donut's legend or under the fallback's warning, lies inside its card at any count
        // up to that, side by side and stacked; a longer list makes the card taller still.
        function test_the_income_card_holds_every_row_data() {
            const cases = []
            for (const width of [1200, 860]) {
                for (const fallback of [false, true]) {
                    for (const count of [1, 8]) {
                        cases.push({ tag: width + (fallback ? " fallback " : " donut ") + count, width: width,
                                     fallback: fallback, count: count })
                    }
                }
                cases.push({ tag: width + " donut 20", width: width, fallback: false, count: 20 })
            }
            return cases
        }
        function test_the_income_card_holds_every_row(data) {
            const page = make({ width: data.width, expense_breakdown_rows: breakdown_rows(2),
                                income_breakdown_rows: breakdown_rows(data.count), breakdown_flag: data.fallback })
            const income = findChild(page, "income_card")
            const part = findChild(income, data.fallback ? "income_fallback" : "income_donut")
            verify(part)
            compare(income.height, page.breakdown_card_height)
            const row_name = data.fallback ? "fallback_row_" : "legend_row_"
            for (let i = 0; i < data.count; ++i) {
                const row = findChild(part, row_name + i)
                verify(row, row_name + i)
                const top = row.mapToItem(income, 0, 0).y
                verify(top >= 44, row_name + i + " at " + top)
                verify(top + row.height <= income.height - 12, row_name + i + " ends at " + (top + row.height))
            }
        }

        function test_the_cards_show_the_page_properties() {
            const page = make({ expense_breakdown_rows: breakdown_rows(3), income_breakdown_rows: breakdown_rows(2),
                                breakdown_flag: true, expense_trend_message: "Aucune dépense sur cette période.",
                                income_trend_message: "" })
            compare(findChild(findChild(page, "expense_list"), "bar_row_2") !== null, true)
            verify(findChild(page, "income_fallback"))
            compare(findChild(page, "income_donut"), null)
            compare(findChild(findChild(page, "expense_trend_card"), "notice").text, "Aucune dépense sur cette période.")
            verify(findChild(findChild(page, "income_trend_card"), "chart"))
            page.breakdown_flag = false
            verify(findChild(page, "income_donut"))
        }

        function test_a_pick_moves_the_page_index_then_raises_its_signal() {
            const page = make({ expense_trend_categories: ["Toutes les dépenses", "Maison", "Loisirs"],
                                income_trend_subcategories: ["Toutes les sous-catégories", "Jardin"],
                                income_trend_category_index: 1 })
            const category = spy(page, "expense_trend_category_changed")
            const period = spy(page, "income_trend_period_changed")
            const subcategory = spy(page, "income_trend_subcategory_changed")
            const expense_bar = findChild(findChild(page, "expense_trend_card"), "filter_bar")
            findChild(findChild(expense_bar, "category"), "chooser").activated(2)
            compare(page.expense_trend_category_index, 2)
            compare(category.count, 1)
            const income_bar = findChild(findChild(page, "income_trend_card"), "filter_bar")
            findChild(findChild(income_bar, "period"), "chooser").activated(5)
            compare(page.income_trend_period_index, 5)
            compare(period.count, 1)
            findChild(findChild(income_bar, "subcategory"), "chooser").activated(1)
            compare(page.income_trend_subcategory_index, 1)
            compare(subcategory.count, 1)
            compare(category.count, 1)
        }
    }
}
