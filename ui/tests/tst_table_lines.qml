import QtQuick
import QtTest
import Quillmoor
import "qrc:/qt/qml/Quillmoor/widgets/table_columns.js" as TableColumns
import "qrc:/qt/qml/Quillmoor/widgets/table_measure.js" as TableMeasure
import "qrc:/qt/qml/Quillmoor/widgets/table_lines.js" as TableLines
import "patience.js" as Patience

// The transactions, accounts, assets and liabilities tables with sixty-character texts and
// amounts of a billion: where a line holds on one row it keeps one; where it cannot (the page
// at display scale 1.5 in the least window, 633 px), it takes two, its texts and actions over
// its figures, and neither row gives a text fewer than twelve characters or a figure less than
// its size.
Item {
    id: scene
    width: 1800
    height: 900

    readonly property string family: "de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-Provence"

    ListModel {
        id: transaction_rows
        Component.onCompleted: {
            transaction_rows.append({ id: "t-1", date: "05/03/2025", label: "Virement " + scene.family,
                                  category: "Abonnement " + scene.family, account: "Compte " + scene.family,
                                  credit: "1 234 567 890,12 €", debit: "", direction: 1, is_transfer: true })
            transaction_rows.append({ id: "t-2", date: "04/03/2025", label: "Boulangerie", category: "Alimentation",
                                  account: "Courant", credit: "", debit: "−987 654 321,98 €", direction: 2,
                                  is_transfer: false })
        }
    }
    ListModel {
        id: account_rows
        Component.onCompleted: {
            account_rows.append({ id: "a-1", name: "Compte " + scene.family, balance_text: "−1 134 567 890,13",
                              balance_money: "−1 134 567 890,13 €", currency: "EUR", balance_sign: -1,
                              account_type: 0, type_label: "Courant", owners_text: "Anne-Sophie " + scene.family,
                              reconciliation_gap_date: "01/12/2026" })
        }
    }
    ListModel {
        id: asset_rows
        Component.onCompleted: {
            asset_rows.append({ id: "s-1", name: "Maison " + scene.family, kind: "Immobilier",
                                owners: "Anne-Sophie " + scene.family, currency: "EUR", valuation_date: "01/01/2024",
                                value: "1 234 567 890,00 €", archived: false })
        }
    }
    ListModel {
        id: liability_rows
        Component.onCompleted: {
            liability_rows.append({ id: "l-1", name: "Prêt " + scene.family, kind: "Crédit immobilier",
                                    monthly_payment: "2 001,08 €", end_date: "01/11/2046",
                                    outstanding: "987 654 321,00 €", currency: "EUR",
                                    status: "Active · 3,60 % · 01/01/2027", archived: false, is_mortgage: true,
                                    paid_off: false })
        }
    }

    FontMetrics {
        id: body_metrics
        font.pixelSize: 14
    }
    FontMetrics {
        id: emphasis_metrics
        font.pixelSize: 14
        font.weight: 600
    }

    Component {
        id: transactions_component
        TransactionsPage {
            height: 480
            transactions: transaction_rows
        }
    }
    Component {
        id: accounts_component
        AccountsPage {
            height: 480
            accounts: account_rows
        }
    }
    Component {
        id: net_worth_component
        // Tall enough for both tables in view.
        NetWorthPage {
            height: 900
            tab_index: 1
            assets: asset_rows
            liabilities: liability_rows
        }
    }
    Component {
        id: spy_component
        SignalSpy {}
    }
    Component {
        id: line_component
        TableLine {
            width: 400
            source: ({ name: "Courses", amount: "12,00 €", state: "Payé" })
        }
    }
    Component {
        id: row_component
        TableRow {}
    }
    // A line whose click opens a panel that takes the keyboard, as an editor beside a table does.
    Component {
        id: opening_line_component
        Item {
            id: host
            property var lines: null
            // The table's records: given anew, as a reload gives them, every line is made anew.
            property var records: [{ id: "a-1", name: "Courses", amount: "12,00 €", state: "Payé" },
                                   { id: "a-2", name: "Loyer", amount: "650,00 €", state: "Prévu" }]
            readonly property alias panel: panel
            // The line showing the record `id`.
            function line_of(id) {
                for (let index = 0; index < opening_lines.count; ++index) {
                    const line = opening_lines.itemAt(index)
                    if (line && line.source.id === id) return line
                }
                return null
            }
            width: 800
            height: 300
            Column {
                Repeater {
                    id: opening_lines
                    model: host.records
                    delegate: TableLine {
                        required property var modelData
                        width: 400
                        row_name: "line"
                        lines: host.lines
                        source: modelData
                        first_row.show_edit: true
                        onEdit: panel.visible = true
                    }
                }
            }
            Rectangle {
                id: panel
                x: 450
                width: 300
                height: 200
                visible: false
                Button {
                    objectName: "panel_close"
                    text: "Fermer"
                    onClicked: panel.visible = false
                }
                FormKeys {}
            }
        }
    }
    Component {
        id: rectangle_component
        Rectangle {}
    }

    TestCase {
        name: "TableLines"
        when: windowShown

        function cleanup() {
            UiLanguage.select("")
        }

        // Each table on the page at scale 1.5 (633 px), of a 1280 px window (1060) and of a
        // 1920 px window (1700), in the five languages.
        function test_a_line_takes_two_rows_where_one_cannot_hold_data() {
            const tables = [
                { name: "transactions", row: "transaction_row_0", header: "table_header", figures: [0, 1] },
                { name: "accounts", row: "account_row_0", header: "table_header", figures: [0, 2] },
                { name: "assets", row: "asset_row_0", header: "asset_header", figures: [0, 1] },
                { name: "liabilities", row: "liability_row_0", header: "liability_header", figures: [0, 1, 2] },
            ]
            const rows = []
            for (const table of tables) {
                for (const language of ["", "de", "en", "es", "pt"]) {
                    for (const [width, two_rows] of [[633, true], [1060, false], [1700, false]]) {
                        rows.push(Object.assign({ tag: table.name + " " + width + " " + (language || "fr"),
                                                  language: language, width: width, two_rows: two_rows }, table))
                    }
                }
            }
            return rows
        }

        function test_a_line_takes_two_rows_where_one_cannot_hold(data) {
            verify(UiLanguage.select(data.language))
            const component = data.name === "transactions" ? transactions_component
                            : data.name === "accounts" ? accounts_component : net_worth_component
            const page = createTemporaryObject(component, scene, { width: data.width })
            verify(page)
            waitForRendering(page)
            const row = findChild(page, data.row)
            verify(row, data.row)
            const figures = findChild(page, data.row + "_figures")
            compare(!!figures && figures.visible, data.two_rows, "the figures' own row")
            const second_header = findChild(page, data.header + "_figures")
            compare(second_header.visible, data.two_rows, "the figures' titles")
            compare(findChild(row, "separator").visible, !data.two_rows, "one separator a line")

            // No text of either row below twelve characters, no figure below its size.
            for (const shown_row of data.two_rows ? [row, figures] : [row]) {
                compare(shown_row.width, row.width, "both rows as wide")
                for (let index = 0; index < shown_row.columns.records.length; ++index) {
                    const record = shown_row.columns.records[index]
                    const text = findChild(findChild(shown_row, "cell_" + index), "text")
                    if (!text || text.text === "") {
                        continue
                    }
                    compare(text.fontInfo.pixelSize, 14, text.text + " at its size")
                    if (record.gives_way !== undefined) {
                        const metrics = record.emphasis ? emphasis_metrics : body_metrics
                        verify(TableMeasure.two_line_shown(metrics, text.text.split(" "), text.width)
                               >= Math.min(12, text.text.length), "twelve characters of " + text.text)
                    } else {
                        verify(text.paintedWidth <= text.width + 0.5,
                               text.text + ": " + text.paintedWidth + " > " + text.width)
                    }
                }
            }
            const first_row_texts = row.cells.filter(text => text !== "")
            if (data.two_rows) {
                // The figures on the second row, none of them on the first.
                for (const index of data.figures) {
                    verify(figures.cells[index] !== "", "a figure in cell " + index)
                    verify(first_row_texts.indexOf(figures.cells[index]) < 0, figures.cells[index] + " once")
                }
                compare(figures.mapToItem(page, 0, 0).y, row.mapToItem(page, 0, row.height).y,
                        "right under its first row")
                compare(row.parent.height, row.height + figures.height, "the line's two rows")
                compare(second_header.columns.records.map(record => record.title || ""),
                        figures.columns.records.map(record => record.title || ""), "titles over their figures")
            }
            const edit = findChild(row, "edit_action")
            verify(edit && edit.visible, "the edit button")
            verify(edit.mapToItem(page, edit.item ? edit.item.width : edit.width, 0).x <= page.width + 0.5,
                   "the edit button in view")
            if (!data.two_rows) {
                return
            }
            // The pointer over the figures lights the whole line; a click on them opens the line.
            mouseMove(figures, 30, 20)
            tryCompare(row, "color", Theme.hover)
            compare(figures.color, Theme.hover)
            if (data.name === "liabilities") {
                mouseClick(figures, 30, 20)
                compare(page.editor_liability_id, "l-1")
                return
            }
            const signal_name = data.name === "transactions" ? "edit_transaction"
                              : data.name === "accounts" ? "edit_account" : "open_asset"
            const opened = createTemporaryObject(spy_component, scene, { target: page, signalName: signal_name })
            mouseClick(figures, 30, 20)
            compare(opened.count, 1)
            compare(opened.signalArguments[0][0], data.name === "transactions" ? "t-1"
                                                  : data.name === "accounts" ? "a-1" : "s-1")
            mouseClick(row, 30, 20)
            compare(opened.count, 2, "the first row opens the same line")
        }

        // A line's row settings are set on its first row, and its figures' row draws with them:
        // every setting of a row is either shared with the figures' row or one of the first
        // row's own (its actions), so that no setting given to a line misses its second row.
        function test_the_figures_row_draws_with_the_first_rows_settings() {
            const records = [{ title: "Nom", role: "name", width: 200, gives_way: 0 },
                             { title: "Montant", role: "amount", width: 120, align: "right", second_row: true },
                             { title: "État", role: "state", badge: true, width: 112, align: "center",
                               second_row: true, progress: true, tone: true }]
            const fit = (columns, with_actions) => TableColumns.layout(columns, with_actions ? 130 : 0)
            const lines = TableLines.line_layouts(records, fit, 300)
            verify(lines.two_rows)
            const line = createTemporaryObject(line_component, scene, { lines: lines, row_name: "line" })
            verify(line)
            const first = line.first_row
            const figures = findChild(line, "line_figures")
            verify(figures, "the figures' row")
            const shared = { amount_sign: 2, danger: true, compact: true, progress_percent: 40,
                             progress_warning: true, progress_over: true, status_tone: 1,
                             status_badge_max_width: 60, status_badge_interactive: true,
                             status_badge_danger: true, status_badge_success: true,
                             status_badge_tooltip: "Désactiver la règle" }
            for (const [name, value] of Object.entries(shared)) {
                first[name] = value
                compare(figures[name], value, name + " on the figures' row")
            }
            // The first row's own: its part of the line, its actions, and what it derives.
            const own = ["source", "cells", "columns", "fit", "separated", "history_label", "show_delete",
                         "show_edit", "natural_edit_label_room", "edit_label_room", "show_history", "show_post",
                         "row_height", "actions_width", "compact_edit", "shown_edit_label_room",
                         "column_widths", "actions_start", "hovered", "key_target", "row_key",
                         "accessible_summary", "heard_whole", "post_refusal", "keyed", "keyed_tab_stop",
                         "keyed_height"]
            // What the line says of itself, on both its rows.
            compare(figures.accessible_summary, first.accessible_summary)
            compare(figures.heard_whole, first.heard_whole)
            const row = createTemporaryObject(row_component, scene)
            const plain = createTemporaryObject(rectangle_component, scene)
            for (const name in row) {
                if (name in plain || typeof row[name] === "function" || name.endsWith("Changed")) {
                    continue
                }
                verify(name in shared || own.indexOf(name) >= 0,
                       name + ": a row's setting either shared with the figures' row or the first row's own")
            }
        }

        // A click anywhere on a line opens its editor; closed, the editor gives the keyboard to
        // the line's edit button, which opens the same editor from the keyboard. A reload while
        // the editor is open makes every line anew, in another order: the keyboard goes to the
        // edit button of the line made for the same record.
        function test_a_line_clicked_gets_the_keyboard_back_on_its_edit_button_data() {
            return [{ tag: "its first row", row: "line" }, { tag: "its figures' row", row: "line_figures" },
                    { tag: "its first row, the table rebuilt meanwhile", row: "line", rebuilt: true },
                    { tag: "its figures' row, the table rebuilt meanwhile", row: "line_figures", rebuilt: true }]
        }
        function test_a_line_clicked_gets_the_keyboard_back_on_its_edit_button(data) {
            const records = [{ title: "Nom", role: "name", width: 200, gives_way: 0 },
                             { title: "Montant", role: "amount", width: 120, align: "right", second_row: true }]
            const fit = (columns, with_actions) => TableColumns.layout(columns, with_actions ? 130 : 0)
            const host = createTemporaryObject(opening_line_component, scene,
                                               { lines: TableLines.line_layouts(records, fit, 300) })
            verify(host)
            const line = host.line_of("a-2")
            verify(line.two_rows)
            const row = findChild(line, data.row)
            verify(row, data.row)
            mouseClick(row, 60, row.height / 2)
            verify(host.panel.visible, "the click opened the panel")
            const in_panel = () => {
                for (let item = host.Window.window.activeFocusItem; item; item = item.parent) {
                    if (item === host.panel) return true
                }
                return false
            }
            tryVerify(in_panel, Patience.ms, "the panel took the keyboard")
            if (data.rebuilt) {
                host.records = [{ id: "a-3", name: "Essence", amount: "80,00 €", state: "Payé" },
                                { id: "a-1", name: "Courses", amount: "12,00 €", state: "Payé" },
                                { id: "a-2", name: "Loyer", amount: "650,00 €", state: "Prévu" }]
                verify(host.line_of("a-2") !== line, "the line was made anew")
            }
            mouseClick(findChild(host.panel, "panel_close"))
            verify(!host.panel.visible)
            const edit_button = findChild(findChild(host.line_of("a-2").first_row, "edit_action"), "focus_scope")
            verify(edit_button, "the line's edit button")
            tryVerify(() => edit_button.activeFocus, Patience.ms, "the edit button has the keyboard")
        }
    }
}
