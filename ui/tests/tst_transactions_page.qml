import QtQuick
import QtTest
import Quillmoor
import "../widgets/table_columns.js" as TableColumns
import "../widgets/table_measure.js" as TableMeasure
import "patience.js" as Patience
import "act_notices.js" as ActNotices

Item {
    id: scene
    width: 1000
    height: 700

    // A role named "id" cannot be written as a list element: the rows are appended.
    ListModel {
        id: two_rows
        Component.onCompleted: {
            two_rows.append({ id: "t-1", date: "05/03/2025", label: "Boulangerie", category: "Alimentation",
                              account: "Courant", credit: "", debit: "3,20", direction: 2, is_transfer: false })
            two_rows.append({ id: "t-2", date: "04/03/2025", label: "Vers épargne", category: "Virement",
                              account: "", credit: "50,00", debit: "50,00", direction: 0, is_transfer: true })
        }
    }

    ListModel {
        id: growing
    }

    ListModel {
        id: one_category
        ListElement { text: "Alimentation"; value: 1; is_header: false }
    }

    FontMetrics {
        id: body_metrics
        font.pixelSize: 14
    }
    FontMetrics {
        id: label_metrics
        font.pixelSize: 14
        font.weight: 600
    }
    ListModel {
        id: long_rows
        Component.onCompleted: {
            long_rows.append({ id: "t-9", date: "05/03/2025",
                               label: "Virement de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-",
                               category: "Abonnement de la famille Lefèvre-Dubois-Martinez à Saint-Rém",
                               account: "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en",
                               credit: "1 234 567 890,12 €", debit: "1 234 567 890,12 €", direction: 2,
                               is_transfer: true })
        }
    }

    // Short labels at the top, where the list opens, beside an account of some length; long
    // labels and amounts further down, below the fold.
    ListModel {
        id: below_the_fold
        Component.onCompleted: {
            for (let i = 0; i < 30; ++i) {
                const short_one = i < 15
                below_the_fold.append({
                    id: "f-" + i, date: "05/03/2025",
                    label: short_one ? "Boulangerie" : "Virement de la famille Lefèvre-Dubois-Martinez à Saint-Rémy",
                    category: "Alimentation", account: short_one ? "Compte joint Anne-Sophie et Jean-Baptiste"
                                                                 : "Courant",
                    credit: short_one ? "" : "1 234 567,89 €", debit: short_one ? "12,00 €" : "",
                    direction: short_one ? 2 : 1, is_transfer: false })
            }
        }
    }

    Component {
        id: page_component
        TransactionsPage {
            width: 1000
            height: 700
            transaction_filter_accounts: ["Tous les comptes", "Courant", "Épargne"]
            category_filter_entries: ["Toutes les catégories", "Alimentation"]
            subcategory_filter_entries: ["Toutes les sous-catégories"]
        }
    }

    Component {
        id: spy_component
        SignalSpy {}
    }

    TestCase {

        id: test_case
        name: "TransactionsPage"
        when: windowShown

        function same_colour(actual, expected, message) {
            verify(Qt.colorEqual(actual, expected), (message || "") + ": " + actual + " is not " + expected)
        }

        function make(properties) {
            const given = properties || {}
            const page = createTemporaryObject(page_component, scene, given)
            verify(page)
            if (given.width !== undefined) {
                page.width = given.width
            }
            return page
        }

        // The export's notice goes with the next act on the page, each act of its own list (a
        // new item, a save, a delete, a cancellation, another export).
        function test_a_notice_goes_with_each_next_act_on_its_page() {
            const page = make()
            waitForRendering(page)
            ActNotices.each_act_takes_the_notices(test_case, page, () => {
                page.transactions_export_notice = "12 lignes exportées vers export.csv."
            }, {
                delete_transaction: ["t-1"], cancel_mortgage_payment: ["t-1"], cancel_recurring_occurrence: ["t-1"],
                save_transaction: [0, "01/03/2026", 0, "10", "Pain", 0, 0, 0, 0],
                save_transfer: [0, 1, "01/03/2026", "10", "Épargne", 0, 0, 0],
                record_asset_transfer: [0, 0, 0, "01/03/2026", "10", "Fonds"],
                save_mortgage_payment_correction: ["t-1", "1", "2", "3", 0]
            })
        }

        function spy(target, signal_name) {
            return createTemporaryObject(spy_component, scene, { target: target, signalName: signal_name })
        }

        function shown(page, name) {
            const item = findChild(page, name)
            return item !== null && item.visible
        }

        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
            growing.clear()
        }

        function test_column_gives_way_to_the_editor_data() {
            return [
                { tag: "closed", mode: 0, page: 1000, column: 1000 },
                { tag: "transaction editor", mode: 1, page: 1000, column: 594 },
                { tag: "transfer editor", mode: 2, page: 1000, column: 594 },
                // Too narrow to keep its table's dates, amounts and actions beside the editor, the
                // list keeps the whole page and the editor lies over it under a shade.
                { tag: "narrow page", mode: 1, page: 300, column: 300, over: true },
            ]
        }

        function test_column_gives_way_to_the_editor(data) {
            const page = make({ width: data.page, editor_mode: data.mode })
            compare(page.content_width, data.column)
            compare(findChild(page, "list_column").width, data.column)
            const editor = findChild(page, "editor_loader")
            compare(editor.active, data.mode !== 0)
            compare(findChild(page, "editor_shade").visible, !!data.over)
            if (data.mode !== 0) {
                compare(editor.x, data.page - 390)
                compare(editor.width, 390)
                compare(editor.item.height, 700)
            }
        }

        function test_filter_widths_data() {
            // Where three filters of 120 px do not fit the column (352 px), each takes a line of
            // its own as wide as the column, and none runs past its edge.
            return [
                { tag: "400", page: 400, account: 352, other: 352, stacked: true },
                { tag: "900", page: 900, account: 240, other: 278, stacked: false },
                { tag: "1200", page: 1200, account: 240, other: 300, stacked: false },
            ]
        }

        function test_filter_widths(data) {
            const page = make({ width: data.page })
            Patience.settle(test_case, page)
            Patience.compare_soon(test_case, () => findChild(page, "account_filter").width, data.account)
            fuzzyCompare(findChild(page, "category_filter").width, data.other, 0.01)
            fuzzyCompare(findChild(page, "subcategory_filter").width, data.other, 0.01)
            const category = findChild(page, "category_filter")
            const account = findChild(page, "account_filter")
            if (data.stacked) {
                compare([category.x, category.y], [0, account.y + account.height + 8])
            } else {
                compare(category.x - account.width, 8)
            }
            const sub = findChild(page, "subcategory_filter")
            verify(sub.x + sub.width <= findChild(page, "filter_row").width + 0.01, "the last filter inside the column")
            // The row holds every filter, so what the column lays out next starts under them.
            compare(findChild(page, "filter_row").height, sub.y + sub.height)
            const right_edge = sub.x + sub.width
            // An editor opened and closed again gives the filters their full widths back.
            page.editor_mode = 1
            waitForRendering(page)
            page.editor_mode = 0
            Patience.settle(test_case, page)
            Patience.compare_soon(test_case, () => findChild(page, "account_filter").width, data.account)
            fuzzyCompare(category.width, data.other, 0.01)
            fuzzyCompare(sub.width, data.other, 0.01)
            fuzzyCompare(sub.x + sub.width, right_edge, 0.01)
        }

        function test_the_edit_buttons_stay_in_view_while_the_editor_is_open_data() {
            // 1060: the page beside the side bar in the smallest main window.
            return [{ tag: "1200", page: 1200, language: "" }, { tag: "1060", page: 1060, language: "" },
                    { tag: "1060, German", page: 1060, language: "de" }]
        }

        function test_the_edit_buttons_stay_in_view_while_the_editor_is_open(data) {
            verify(UiLanguage.select(data.language))
            const page = make({ width: data.page, editor_mode: 1, transactions: two_rows })
            waitForRendering(page)
            const table = findChild(page, "horizontal_scroll")
            compare(table.contentWidth, table.width, "no sideways scrolling")
            const edit = findChild(findChild(page, "transaction_row_0"), "edit_action")
            verify(edit.mapToItem(table, edit.item.width, 0).x <= table.width)
            compare(findChild(edit.item, "label").width, Math.ceil(findChild(edit.item, "label").implicitWidth))
            // Closed, the columns take their full widths again.
            page.editor_mode = 0
            compare(page.column_layout.min_widths, [96, 150, 110, 110, 144, 144])
        }

        function test_long_texts_give_way_data() {
            return [
                { tag: "1060 closed", page: 1060, editor: 0, language: "" },
                { tag: "1060 open", page: 1060, editor: 1, language: "" },
                { tag: "1400 open", page: 1400, editor: 1, language: "" },
                { tag: "1700 open", page: 1700, editor: 1, language: "" },
                { tag: "1060 open, German", page: 1060, editor: 1, language: "de" },
                { tag: "1060 open, Spanish", page: 1060, editor: 1, language: "es" },
            ]
        }

        // Sixty-character names and the largest amounts, beside an open editor or not: nothing
        // scrolls sideways; the date, the amounts and the edit button are whole in view, the
        // amounts at the body size unless a 1280 px window's editor leaves the texts no room at
        // all; the label, category and account wrap, or are elided with a tooltip.
        function test_long_texts_give_way(data) {
            verify(UiLanguage.select(data.language))
            const page = make({ width: data.page, editor_mode: data.editor, transactions: long_rows })
            waitForRendering(page)
            const table = findChild(page, "horizontal_scroll")
            compare(table.contentWidth, table.width, "no sideways scrolling")
            const row = findChild(page, "transaction_row_0")
            const header = findChild(page, "table_header")
            for (let i = 0; i < TableColumns.column_count; ++i) {
                const cell = findChild(row, "cell_" + i)
                const title = findChild(header, "title_" + i)
                for (const [text, holder] of [[findChild(cell, "text"), cell], [title, title]]) {
                    verify(text.paintedWidth <= text.width + 1, text.text + ": " + text.paintedWidth + " > " + text.width)
                    verify(text.paintedHeight <= text.height + 1, text.text + ": " + text.paintedHeight + " > " + text.height)
                    if (i === 0 || i >= 4) {
                        verify(!text.truncated, text.text)
                    } else {
                        compare(findChild(holder, "cut_tooltip").active, text.truncated, "a tooltip over " + text.text)
                    }
                }
            }
            // (A size in whole pixels: 9 of 14 at the least.)
            const least = data.page === 1060 && data.editor ? 9 / 14 : 1
            for (const i of [4, 5]) {
                const amount = findChild(findChild(row, "cell_" + i), "text")
                verify(amount.paintedWidth >= least * body_metrics.advanceWidth(amount.text) - 0.5,
                       "amount " + i + " at its size: " + amount.paintedWidth)
            }
            const edit = findChild(row, "edit_action")
            verify(edit.mapToItem(table, edit.item.width, 0).x <= table.width, "the edit button in view")
        }

        function test_beside_the_editor_each_text_keeps_twelve_characters_data() {
            return [{ tag: "French", language: "" }, { tag: "Spanish", language: "es" },
                    { tag: "German", language: "de" }]
        }

        // Page widths around those of the 1280, 1400 and 1600 px windows: where the editor
        // stands beside the list, each sixty-character label, category and account still shows
        // at least twelve characters in its cell; where it cannot, the editor lies over the list.
        function test_beside_the_editor_each_text_keeps_twelve_characters(data) {
            verify(UiLanguage.select(data.language))
            let beside = 0
            for (let width = 1060; width <= 1420; width += 8) {
                const page = make({ width: width, editor_mode: 1, transactions: long_rows })
                waitForRendering(page)
                if (page.editor_over_page) {
                    continue
                }
                ++beside
                const row = findChild(page, "transaction_row_0")
                for (const i of [1, 2, 3]) {
                    const text = findChild(findChild(row, "cell_" + i), "text")
                    const metrics = i === 1 ? label_metrics : body_metrics
                    const shown = TableMeasure.two_line_shown(metrics, text.text.split(/\s+/), text.width)
                    verify(shown >= 12, width + ": " + text.text + " shows " + shown + " characters")
                }
            }
            verify(beside > 0, "the editor stands beside the list at some of these widths")
        }

        function test_the_columns_share_their_room_among_the_lines_in_view_data() {
            return [
                { tag: "one row a line", width: 850, editor: 0, wraps: true },
                // The other columns at their texts' room leave the long label less than its two lines.
                { tag: "beside the editor", width: 1200, editor: 1, wraps: false },
                { tag: "two rows a line", width: 633, editor: 0, wraps: true },
            ]
        }

        // The cell of a row (one of a line's, on one row or two) that shows its record's `role`,
        // or null, and its text.
        function cell_item(row, role) {
            const index = row.columns.records.findIndex(record => record.role === role)
            return index < 0 ? null : findChild(row, "cell_" + index)
        }
        function cell_of(row, role) {
            const cell = cell_item(row, role)
            return cell ? findChild(cell, "text") : null
        }

        // The rows of the list's lines that show in its view, by where they stand: their texts'
        // rows and, on two rows a line, their figures' rows.
        function rows_in_view(list) {
            const rows = []
            for (let i = 0; i < list.count; ++i) {
                for (const name of ["transaction_row_" + i, "transaction_row_" + i + "_figures"]) {
                    const row = findChild(list, name)
                    if (!row || !row.visible) {
                        continue
                    }
                    const top = row.mapToItem(list, 0, 0).y
                    if (top + row.height > 0.5 && top < list.height - 0.5) {
                        rows.push(row)
                    }
                }
            }
            verify(rows.length > 0, "lines in view")
            return rows
        }

        // A long label further down takes no room from the account of the short lines in view,
        // and its own room back as it comes into view, where it wraps rather than be elided (or,
        // the others at their texts' room, shows twelve characters and more before its ellipsis,
        // whole in its tooltip); the amounts in view are whole at their size. A scroll that brings no line in or out
        // changes no column.
        function test_the_columns_share_their_room_among_the_lines_in_view(data) {
            const page = make({ width: data.width, editor_mode: data.editor, transactions: below_the_fold })
            const list = findChild(page, "rows")
            tryVerify(() => list.count === 30 && findChild(list, "transaction_row_0"), Patience.ms, "the first lines")
            Patience.settle(test_case, page)
            compare(page.lines.two_rows, data.width === 633, "lines on one row or two")
            for (const row of rows_in_view(list)) {
                verify(row.source.label === "Boulangerie", row.objectName + ": a short line")
                const account = cell_of(row, "account")
                if (account) {
                    verify(!account.truncated, row.objectName + ": " + account.text + " whole in "
                           + account.width + " px")
                }
            }
            const label_at_top = cell_of(findChild(list, "transaction_row_0"), "label").width
            // A few pixels down, the same lines in view: the same columns, not laid out again.
            const lines = page.lines
            const shown = rows_in_view(list).map(row => row.objectName).join(" ")
            let kept = false
            for (const pixels of [3, 7, 13]) {
                list.contentY = pixels
                Patience.settle(test_case, page)
                if (rows_in_view(list).map(row => row.objectName).join(" ") === shown) {
                    verify(page.lines === lines, "the columns kept " + pixels + " px down")
                    kept = true
                    break
                }
            }
            verify(kept, "a scroll of a few pixels that keeps the same lines in view")
            list.positionViewAtEnd()
            tryVerify(() => findChild(list, "transaction_row_29"), Patience.ms, "the last line made")
            Patience.settle(test_case, page)
            for (const row of rows_in_view(list)) {
                const label = cell_of(row, "label")
                if (label) {
                    verify(label.width > label_at_top + 50, row.objectName + ": the long label's room taken back, "
                           + label.width + " px")
                    if (data.wraps) {
                        verify(!label.truncated, row.objectName + ": the long label whole in " + label.width + " px")
                        compare(label.lineCount, 2, row.objectName + ": the long label on two lines")
                    } else {
                        verify(TableMeasure.two_line_shown(label_metrics, label.text.split(/\s+/), label.width) >= 12,
                               row.objectName + ": twelve characters of the long label")
                        verify(findChild(cell_item(row, "label"), "cut_tooltip").active, row.objectName + ": its tooltip")
                    }
                }
                const credit = cell_of(row, "credit")
                if (credit) {
                    verify(credit.paintedWidth >= body_metrics.advanceWidth(credit.text) - 0.5,
                           row.objectName + ": the credit at its size, " + credit.paintedWidth + " px")
                }
            }
        }

        function test_title_follows_the_account_filter() {
            const page = make({ account_filter_name: "Courant" })
            const header = findChild(page, "page_header")
            compare(header.title, "Transactions")
            compare(header.subtitle, "Toutes les opérations du foyer.")
            page.account_filter_index = 1
            compare(header.title, "Transactions — Courant")
            compare(header.subtitle, "Opérations de ce compte.")
        }

        function test_list_states_data() {
            return [
                { tag: "loading, no rows", loading: true, rows: false, notice: "", loading_card: true, empty: false, error: false, table: false, refreshing: true },
                { tag: "loading with rows", loading: true, rows: true, notice: "", loading_card: false, empty: false, error: false, table: true, refreshing: true },
                // Rows of the filters before, while the new filters' answer is loading: listed, faded.
                { tag: "filtered anew with rows", loading: true, rows: true, stale: true, notice: "", loading_card: false, empty: false, error: false, table: true, refreshing: true },
                { tag: "filtered anew, failed", loading: false, rows: true, stale: true, notice: "Impossible", loading_card: false, empty: false, error: true, table: true, refreshing: false },
                { tag: "empty", loading: false, rows: false, notice: "", loading_card: false, empty: true, error: false, table: false, refreshing: false },
                { tag: "failed, no rows", loading: false, rows: false, notice: "Impossible", loading_card: false, empty: false, error: true, table: false, refreshing: false },
                { tag: "failed with rows", loading: false, rows: true, notice: "Impossible", loading_card: false, empty: false, error: true, table: true, refreshing: false },
                { tag: "old notice while loading", loading: true, rows: false, notice: "Impossible", loading_card: true, empty: false, error: false, table: false, refreshing: true },
            ]
        }

        function test_list_states(data) {
            const page = make({ transactions_busy: data.loading, transactions: data.rows ? two_rows : null,
                                transactions_notice_text: data.notice, transactions_stale: !!data.stale })
            compare(shown(page, "loading_state"), data.loading_card)
            compare(shown(page, "empty_state"), data.empty)
            compare(shown(page, "error_state"), data.error)
            compare(findChild(page, "table_loader").active, data.table)
            compare(shown(page, "refreshing_notice"), data.refreshing)
            compare(shown(page, "filler"), !data.rows)
            // Only rows that answer the filters shown read at full strength.
            compare(findChild(page, "table_loader").opacity < 1, !!data.stale)
        }

        function test_empty_card_texts_and_height() {
            const page = make({})
            waitForRendering(page)
            const card = findChild(page, "empty_state")
            compare(card.height, 116)
            compare(card.title, "Aucune transaction enregistrée.")
            compare(card.message, "Ajoutez votre première transaction pour commencer.")
            page.account_filter_index = 2
            compare(card.title, "Aucun résultat")
            compare(card.message, "")
            page.account_filter_index = 0
            page.category_filter_index = 1
            compare(card.title, "Aucun résultat")
        }

        function test_status_line_hides_while_an_editor_is_open() {
            const page = make({ transactions_status_text: "Montant invalide." })
            verify(shown(page, "status_message"))
            // The page's line concerns no field: read out as it shows.
            compare(findChild(page, "status_message").Accessible.role, Accessible.AlertMessage)
            page.editor_mode = 1
            verify(!shown(page, "status_message"))
            page.editor_mode = 0
            verify(shown(page, "status_message"))
        }

        function test_export_button_and_notices() {
            const page = make({ transactions: two_rows, transactions_export_notice: "2 transactions exportées dans a.csv." })
            const button = findChild(page, "export_button")
            verify(button.enabled)
            verify(shown(page, "export_notice"))
            // A result of no field, read out as it shows.
            compare(findChild(page, "export_notice").Accessible.role, Accessible.AlertMessage)
            compare(findChild(page, "export_notice").Accessible.name, "2 transactions exportées dans a.csv.")
            page.transactions_busy = true
            verify(!button.enabled)
            verify(!shown(page, "export_notice"))
            verify(shown(page, "refreshing_notice"))
            page.transactions_busy = false
            page.transactions = null
            verify(!button.enabled)
        }

        // An export's result line beside "Exporter" in a narrow window: the row takes a second
        // line before the line pushes the button past the page's edge, and a line longer than
        // that whole second line shortens there; every button stays whole in the page.
        function test_the_export_line_wraps_the_row_before_a_button_is_cut_data() {
            return [{ tag: "one line holds it", width: 1100, notice: "2 transactions exportées.", two: false },
                    { tag: "the line takes the second row", width: 700,
                      notice: "300 transactions exportées dans quillmoor-transactions-2027-01-01.csv.", two: true },
                    { tag: "longer than the second row", width: 420,
                      notice: "300 transactions exportées dans quillmoor-transactions-de-la-famille-2027-01-01.csv.",
                      two: true }]
        }
        function test_the_export_line_wraps_the_row_before_a_button_is_cut(data) {
            const page = make({ width: data.width, transactions: two_rows, transactions_export_notice: data.notice })
            const row = findChild(page, "header_row")
            tryCompare(row, "two_lines", data.two)
            const export_button = findChild(page, "export_button")
            const notice = findChild(page, "export_notice")
            waitForRendering(page)
            for (const name of ["new_transaction_button", "new_transfer_button", "export_button"]) {
                const button = findChild(page, name)
                const at = button.mapToItem(page, 0, 0)
                verify(at.x >= 0 && at.x + button.width <= page.width + 0.5,
                       name + " at " + at.x + "–" + (at.x + button.width) + " in " + page.width)
            }
            const notice_at = notice.mapToItem(page, 0, 0)
            const button_at = export_button.mapToItem(page, 0, 0)
            verify(notice_at.x + notice.width <= button_at.x + 0.5, "the line ends before \"Exporter\"")
            verify(notice_at.x >= -0.5, "the line starts in the page")
        }

        function test_header_buttons_raise_their_callbacks() {
            const page = make({ transactions: two_rows })
            const news = spy(page, "new_transaction")
            const transfers = spy(page, "new_transfer")
            const exports = spy(page, "open_transactions_export")
            mouseClick(findChild(page, "new_transaction_button"))
            mouseClick(findChild(page, "new_transfer_button"))
            const export_button = findChild(page, "export_button")
            findChild(export_button, "focus_scope").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(news.count, 1)
            compare(transfers.count, 1)
            compare(exports.count, 1)
            compare(findChild(page, "new_transaction_button").Accessible.name, "Transaction")
            verify(findChild(page, "new_transaction_button").primary)
        }

        function test_filter_writes_its_index_before_raising() {
            const page = make({ subcategory_filter_entries: ["Toutes les sous-catégories", "Pain"] })
            const category = findChild(page, "category_filter")
            const sub = findChild(page, "subcategory_filter")
            verify(!sub.enabled)
            let seen = -1
            page.set_transactions_filter.connect((index) => seen = page.category_filter_index)
            category.activated(1)
            compare(page.category_filter_index, 1)
            compare(seen, 1)
            verify(sub.enabled)
            const refreshes = spy(page, "refresh_transactions")
            sub.activated(1)
            compare(page.subcategory_filter_index, 1)
            compare(refreshes.count, 1)
            const accounts = spy(page, "set_transactions_account_filter")
            findChild(page, "account_filter").activated(2)
            compare(page.account_filter_index, 2)
            compare(accounts.signalArguments[0][0], 2)
        }

        function test_rows_show_their_record_and_open_the_editor() {
            const page = make({ transactions: two_rows })
            waitForRendering(page)
            const row = findChild(page, "transaction_row_0")
            verify(row)
            compare(row.cells[0], "05/03/2025")
            compare(row.cells[1], "Boulangerie")
            compare(row.cells[5], "3,20")
            compare(row.amount_sign, 2)
            verify(row.show_edit && !row.show_delete)
            // The transfer icon before a transfer's label only.
            const icon_of = (item) => findChild(findChild(item, "cell_1"), "cell_icon")
            verify(!icon_of(row) || !icon_of(row).active)
            const transfer = findChild(page, "transaction_row_1")
            verify(icon_of(transfer).active)
            compare(transfer.amount_sign, 0)
            compare(row.width, 952 - 2 - 18)
            const edits = spy(page, "edit_transaction")
            mouseClick(row, 300, 20)
            compare(edits.count, 1)
            compare(edits.signalArguments[0][0], "t-1")
        }

        // The editor's category list open, a press beside it closes the list: the editor keeps
        // its keys, and Escape closes it as "Annuler" does. A row pressed opens its record in
        // the editor; so do a press on the table's empty part and a choice in the list.
        function test_the_editor_keeps_its_keys_when_its_list_closes_data() {
            return [
                { tag: "a row of the table", press: "row", shows: "t-2" },
                { tag: "the table's empty part", press: "empty", shows: "t-1" },
                { tag: "an entry of the list", press: "entry", shows: "t-1" },
            ]
        }
        function test_the_editor_keeps_its_keys_when_its_list_closes(data) {
            // Wide enough for the table to stand beside the editor (narrower, the editor lies
            // over it under a shade).
            const page = make({ transactions: two_rows, editor_mode: 1, editor_transaction_id: "t-1",
                                editor_category_labels: ["Aucune catégorie", "Alimentation"],
                                editor_category_items: one_category, width: 1500 })
            waitForRendering(page)
            // As the controller does, a row opens its record in the editor already open.
            page.edit_transaction.connect((id) => page.editor_transaction_id = id)
            const field = findChild(findChild(page, "editor_loader").item, "category_field")
            mouseClick(findChild(field, "field_button"))
            tryVerify(() => field.popup_id !== null && field.popup_id.opened)
            const list = field.popup_id
            if (data.press === "row") {
                mouseClick(findChild(page, "transaction_row_1"), 40, 20)
            } else if (data.press === "empty") {
                const rows = findChild(page, "rows")
                mouseClick(rows, 40, rows.height - 10)
            } else {
                mouseClick(findChild(list.contentItem, "first_entry"))
            }
            tryVerify(() => field.popup_id === null || !field.popup_id.opened)
            compare(page.editor_transaction_id, data.shows)
            // The window answers the press before the user's next key: the editor holds it.
            const editor_item = findChild(page, "editor_loader").item
            tryVerify(() => {
                for (let at = page.Window.activeFocusItem; at; at = at.parent) {
                    if (at === editor_item) return true
                }
                return false
            }, Patience.ms, "the editor holds the keyboard")
            keyClick(Qt.Key_Escape)
            compare(page.editor_mode, 0)
        }

        function test_rows_appended_keep_the_list_where_it_is() {
            for (let i = 0; i < 40; ++i) {
                growing.append({ id: "g-" + i, date: "01/01/2025", label: "Ligne " + i, category: "", account: "",
                                 credit: "", debit: "1,00", direction: 2, is_transfer: false })
            }
            const page = make({ transactions: growing, transactions_has_more: true })
            waitForRendering(page)
            const list = findChild(page, "rows")
            list.contentY = 600
            const footer = findChild(page, "load_more_footer")
            verify(footer.active)
            const card = findChild(findChild(page, "table_loader").item, "card")
            compare(footer.y, card.height)
            const more = spy(page, "load_more_transactions")
            mouseClick(findChild(footer.item, "load_more_button"))
            compare(more.count, 1)
            for (let j = 40; j < 60; ++j) {
                growing.append({ id: "g-" + j, date: "01/01/2025", label: "Ligne " + j, category: "", account: "",
                                 credit: "", debit: "1,00", direction: 2, is_transfer: false })
            }
            compare(list.contentY, 600)
            compare(list.count, 60)
            page.transactions_busy = true
            const button = findChild(footer.item, "load_more_button")
            compare(button.text, "Chargement…")
            verify(!button.enabled)
            page.transactions_has_more = false
            verify(!footer.active)
        }

        // The first row "Charger plus" adds takes the keyboard as the press came: ringed after
        // Return, its ring waiting for the next key after a click.
        function test_the_first_row_added_takes_the_keyboard_as_the_press_came_data() {
            return [
                { tag: "a click", press: "click", waits: true },
                { tag: "Return", press: "key", waits: false },
            ]
        }
        function test_the_first_row_added_takes_the_keyboard_as_the_press_came(data) {
            const rows = createTemporaryQmlObject("import QtQml.Models; ListModel {}", test_case)
            const add_rows = (from, to) => {
                for (let i = from; i < to; ++i) {
                    rows.append({ id: "m-" + i, date: "01/01/2025", label: "Ligne " + i, category: "", account: "",
                                  credit: "", debit: "1,00", direction: 2, is_transfer: false })
                }
            }
            add_rows(0, 20)
            const page = make({ transactions: rows, transactions_has_more: true })
            waitForRendering(page)
            const list = findChild(page, "rows")
            const button = findChild(findChild(page, "load_more_footer").item, "load_more_button")
            if (data.press === "click") {
                mouseClick(button)
            } else {
                button.forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Return)
            }
            add_rows(20, 30)
            const in_first_added = (item) => {
                for (let at = item; at; at = at.parent) {
                    if (at === list.itemAtIndex(20)) return true
                }
                return false
            }
            tryVerify(() => in_first_added(page.Window.activeFocusItem), Patience.ms,
                      "the first row added holds the keyboard")
            const focus = page.Window.activeFocusItem
            verify(focus.ring_waits_for_a_key !== undefined, "its control keeps a ring")
            compare(focus.ring_waits_for_a_key, data.waits, "its ring waits for a key")
        }

        function test_delete_acts_on_the_editors_own_item_data() {
            return [
                { tag: "transaction", mode: 1, id: "t-1", display: "−12,40 €",
                  named: "12/03/2025 · Boulangerie · −12,40 €",
                  note: "Cette action supprimera définitivement cette opération." },
                // A transfer's amount with its currency, as the controller wrote it at the opening.
                { tag: "transfer", mode: 2, id: "x-9", display: "200,00 €",
                  named: "14/03/2025 · Épargne de mars · 200,00 €",
                  note: "Le virement et ses deux mouvements seront supprimés." },
            ]
        }

        function test_delete_acts_on_the_editors_own_item(data) {
            // A transaction left in the window from an earlier opening and a transfer now open
            // (or the other way round): the question is about what the editor shows, and names it.
            const page = make({ editor_transaction_id: "t-1", transfer_id: "x-9", editor_mode: data.mode,
                                editor_date: "12/03/2025", editor_label: "Boulangerie", editor_amount_display: data.display,
                                transfer_date: "14/03/2025", transfer_label: "Épargne de mars", transfer_amount: "200,00" })
            const deletes = spy(page, "delete_transaction")
            page.delete_dialog_open = true
            const dialog = findChild(page, "delete_dialog_loader").item
            compare(findChild(dialog, "message").text, data.named)
            compare(findChild(dialog, "note_line").item.text, data.note)
            const card = findChild(dialog, "card")
            compare(card.x, 290)
            compare(card.y, 250)
            let open_when_raised = true
            page.delete_transaction.connect(() => open_when_raised = page.delete_dialog_open)
            // The delete is marked as destructive, as every deletion's is.
            verify(findChild(dialog, "confirm_button").danger)
            verify(findChild(dialog, "backdrop").visible, "the page is dimmed")
            mouseClick(findChild(dialog, "confirm_button"))
            compare(deletes.count, 1)
            compare(deletes.signalArguments[0][0], data.id)
            verify(!open_when_raised)
            verify(!page.delete_dialog_open)
        }

        // The date, label (and a transfer's amount) typed over since the item opened: the
        // question names the item as it is stored, the one the answer deletes or cancels.
        function test_questions_name_the_stored_item_not_what_was_typed_data() {
            return [
                { tag: "delete transaction", mode: 1, question: "delete",
                  typed: { editor_date: "19/03/2025", editor_label: "Pâtisserie" },
                  named: "12/03/2025 · Boulangerie · −12,40 €" },
                { tag: "delete transfer", mode: 2, question: "delete",
                  typed: { transfer_date: "21/03/2025", transfer_label: "Épargne d'avril", transfer_amount: "250,00" },
                  display: "200,00 €", named: "14/03/2025 · Épargne de mars · 200,00 €" },
                { tag: "cancel scheduled payment", mode: 1, question: "cancellation",
                  protection: TransactionProtections.recurring,
                  typed: { editor_date: "19/03/2025", editor_label: "Pâtisserie" },
                  named: "12/03/2025 · Courant\nBoulangerie · −12,40 €" },
                { tag: "cancel loan payment", mode: 1, question: "cancellation",
                  protection: TransactionProtections.loan_payment,
                  typed: { editor_date: "19/03/2025", editor_label: "Pâtisserie" },
                  named: "Maison · 12/03/2025\nCourant · 812,40 €\n"
                         + "Capital remboursé : 600,00 · Intérêts : 200,00 · Assurance : 12,40" },
            ]
        }
        function test_questions_name_the_stored_item_not_what_was_typed(data) {
            const page = make({ editor_transaction_id: "t-1", transfer_id: "x-9", editor_mode: data.mode,
                                editor_protection_kind: data.protection ?? TransactionProtections.none,
                                editor_date: "12/03/2025", editor_label: "Boulangerie",
                                editor_amount_display: data.display ?? "−12,40 €",
                                editor_account_name: "Courant", mortgage_payment_loan_name: "Maison",
                                mortgage_payment_recorded_total_text: "812,40 €",
                                mortgage_payment_recorded_principal_text: "600,00",
                                mortgage_payment_recorded_interest_text: "200,00",
                                mortgage_payment_recorded_insurance_text: "12,40",
                                transfer_date: "14/03/2025", transfer_label: "Épargne de mars", transfer_amount: "200,00" })
            const changes = findChild(page, "editor_changes")
            tryVerify(() => changes.taken !== "", Patience.ms, "the item opened is taken")
            for (const [name, value] of Object.entries(data.typed)) {
                page[name] = value
            }
            verify(page.editor_unsaved, "what was typed is unsaved")
            page[data.question + "_dialog_open"] = true
            const dialog = findChild(page, data.question + "_dialog_loader").item
            compare(findChild(dialog, "message").text, data.named)
        }

        function test_delete_question_closes_with_the_editor() {
            const page = make({ editor_transaction_id: "t-1", editor_mode: 1 })
            page.delete_dialog_open = true
            page.editor_mode = 0
            verify(!page.delete_dialog_open)
            page.editor_mode = 1
            page.delete_dialog_open = true
            page.editor_transaction_id = "t-2"
            verify(!page.delete_dialog_open)
            page.delete_dialog_open = true
            mouseClick(findChild(findChild(page, "delete_dialog_loader").item, "cancel_button"))
            verify(!page.delete_dialog_open)
        }

        function test_cancellation_names_the_recorded_payment() {
            const page = make({ editor_mode: 1, editor_transaction_id: "m-1", editor_protection_kind: 2,
                                mortgage_payment_loan_name: "Maison", editor_date: "05/03/2025",
                                editor_account_name: "Courant", mortgage_payment_recorded_total_text: "812,40 €",
                                mortgage_payment_recorded_principal_text: "600,00",
                                mortgage_payment_recorded_interest_text: "200,00",
                                mortgage_payment_recorded_insurance_text: "12,40",
                                mortgage_payment_principal_text: "1,00" })
            const cancels = spy(page, "cancel_mortgage_payment")
            const recurring = spy(page, "cancel_recurring_occurrence")
            page.cancellation_dialog_open = true
            const dialog = findChild(page, "cancellation_dialog_loader").item
            compare(dialog.title, "Annuler ce paiement de crédit ?")
            compare(dialog.message, "Maison · 05/03/2025\nCourant · 812,40 €\n"
                    + "Capital remboursé : 600,00 · Intérêts : 200,00 · Assurance : 12,40")
            compare(dialog.confirm_text, "Confirmer l'annulation")
            dialog.confirm()
            compare(cancels.count, 1)
            compare(cancels.signalArguments[0][0], "m-1")
            compare(recurring.count, 0)
            verify(page.cancellation_dialog_open)
            page.transactions_busy = true
            dialog.cancel()
            verify(page.cancellation_dialog_open)
            page.transactions_busy = false
            keyClick(Qt.Key_Escape)
            verify(!page.cancellation_dialog_open)
        }

        function test_cancellation_of_a_recurring_occurrence() {
            const page = make({ editor_mode: 1, editor_transaction_id: "r-1", editor_protection_kind: 1,
                                editor_date: "05/03/2025", editor_account_name: "Courant",
                                editor_label: "Loyer", editor_amount_display: "−650,00 €",
                                transactions_status_text: "Refusé." })
            const recurring = spy(page, "cancel_recurring_occurrence")
            page.cancellation_dialog_open = true
            const dialog = findChild(page, "cancellation_dialog_loader").item
            compare(dialog.title, "Annuler cette opération récurrente ?")
            compare(dialog.message, "05/03/2025 · Courant\nLoyer · −650,00 €")
            compare(dialog.status_text, "Refusé.")
            page.transactions_busy = true
            dialog.confirm()
            compare(recurring.count, 0)
            page.transactions_busy = false
            dialog.confirm()
            compare(recurring.count, 1)
            page.editor_mode = 0
            verify(!page.cancellation_dialog_open)
        }

        function test_colours_follow_the_theme_data() {
            return [
                { tag: "blue", theme: 0 },
                { tag: "dark", theme: 4 },
            ]
        }

        function test_colours_follow_the_theme(data) {
            Theme.theme_index = data.theme
            const page = make({ transactions_status_text: "Erreur", transactions: two_rows })
            waitForRendering(page)
            same_colour(findChild(page, "page_background").color, Theme.background, "background")
            same_colour(findChild(page, "status_message").color, Theme.error, "status")
            const card = findChild(findChild(page, "table_loader").item, "card")
            same_colour(card.color, Theme.surface, "card")
            same_colour(card.border.color, Theme.separator, "card border")
            page.transactions = null
            const empty = findChild(findChild(page, "empty_state"), "card")
            same_colour(empty.color, Theme.surface, "empty card")
            same_colour(empty.border.color, Theme.separator, "empty border")
            same_colour(findChild(findChild(page, "empty_state"), "title").color, Theme.text, "empty title")
            same_colour(findChild(findChild(page, "empty_state"), "message").color, Theme.text_muted, "empty message")
            page.editor_mode = 1
            page.editor_transaction_id = "t-1"
            page.delete_dialog_open = true
            const dialog_card = findChild(findChild(page, "delete_dialog_loader").item, "card")
            same_colour(dialog_card.border.color, Theme.border_subtle, "delete card border")
            same_colour(dialog_card.color, Theme.surface, "delete card")
        }

        function test_texts_in_five_languages_data() {
            return [
                { tag: "fr", code: "", title: "Transactions", transfer: "Virement", retry: "Réessayer", more: "Charger plus", question: "Supprimer cette transaction ?" },
                { tag: "de", code: "de", title: "Buchungen", transfer: "Überweisung", retry: "Erneut versuchen", more: "Mehr laden", question: "Diese Buchung löschen?" },
                { tag: "en", code: "en", title: "Transactions", transfer: "Transfer", retry: "Retry", more: "Load more", question: "Delete this transaction?" },
                { tag: "es", code: "es", title: "Movimientos", transfer: "Transferencia", retry: "Reintentar", more: "Cargar más", question: "¿Eliminar este movimiento?" },
                { tag: "pt", code: "pt", title: "Operações", transfer: "Transferência", retry: "Tentar novamente", more: "Carregar mais", question: "Eliminar esta operação?" },
            ]
        }

        function test_texts_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            const page = make({ transactions: two_rows, transactions_has_more: true, transactions_notice_text: "x",
                                editor_mode: 1, editor_transaction_id: "t-1" })
            compare(findChild(page, "page_header").title, data.title)
            compare(findChild(page, "new_transfer_button").text, data.transfer)
            compare(findChild(page, "retry_button").text, data.retry)
            const footer = findChild(findChild(page, "table_loader").item, "load_more_footer")
            compare(findChild(footer.item, "load_more_button").text, data.more)
            page.delete_dialog_open = true
            compare(findChild(findChild(page, "delete_dialog_loader").item, "title").text, data.question)
        }

        // The rows' edit button shows its whole label in every language, inside the actions column.
        function test_the_edit_label_fits_in_five_languages_data() {
            return [{ tag: "fr", code: "" }, { tag: "de", code: "de" }, { tag: "en", code: "en" },
                    { tag: "es", code: "es" }, { tag: "pt", code: "pt" }]
        }

        function test_the_edit_label_fits_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            const page = make({ transactions: two_rows })
            waitForRendering(page)
            const row = findChild(page, "transaction_row_0")
            const edit = findChild(row, "edit_action")
            const label = findChild(edit.item, "label")
            verify(!label.truncated, label.text)
            verify(edit.x >= row.actions_start, "starts in the actions column")
            verify(edit.x + edit.item.width <= row.actions_start + row.actions_width, "ends in it")
        }

        function test_accessible_roles_and_names() {
            const page = make({ transactions: two_rows, transactions_has_more: true, transactions_notice_text: "Échec",
                                transactions_status_text: "Refusé" })
            waitForRendering(page)
            for (const name of ["new_transaction_button", "new_transfer_button", "export_button"]) {
                const button = findChild(page, name)
                compare(button.Accessible.role, Accessible.Button, name)
                compare(button.Accessible.name, button.text, name)
            }
            // The toolkit's own buttons report their role and text to assistive technology.
            const retry = findChild(page, "retry_button")
            const reloads = spy(page, "reload_transactions")
            retry.clicked()
            compare(reloads.count, 1)
            compare(findChild(page, "error_message").Accessible.name, "Échec")
            compare(findChild(page, "status_message").Accessible.name, "Refusé")
            // A filter draws no caption: it is named by what it filters by, the entry it shows
            // heard after that name.
            for (const filter of [{ name: "account_filter", caption: "Compte" },
                                  { name: "category_filter", caption: "Catégorie" },
                                  { name: "subcategory_filter", caption: "Sous-catégorie" }]) {
                const box = findChild(page, filter.name)
                compare(box.Accessible.name, filter.caption, filter.name)
                compare(box.Accessible.description, box.displayText, filter.name)
            }
            compare(findChild(page, "account_filter").Accessible.description, "Tous les comptes")
        }

        function test_texts_from_the_data_file_are_plain() {
            const page = make({ account_filter_index: 1, account_filter_name: "<b>Courant</b>",
                                transactions_status_text: "<i>x</i>", transactions_export_notice: "<u>y</u>" })
            compare(findChild(findChild(page, "page_header"), "title").textFormat, Text.PlainText)
            compare(findChild(page, "status_message").textFormat, Text.PlainText)
            compare(findChild(page, "export_notice").textFormat, Text.PlainText)
        }
    }
}
