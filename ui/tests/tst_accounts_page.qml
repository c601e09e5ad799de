import QtQuick
import QtTest
import Quillmoor
import "../widgets/table_columns.js" as TableColumns
import "keyed_entries.js" as KeyedEntries
import "patience.js" as Patience

Item {
    id: scene
    width: 1200
    height: 800

    // A role named "id" cannot be written as a list element: the rows are appended.
    ListModel {
        id: three_accounts
        Component.onCompleted: {
            three_accounts.append({ id: "a-1", name: "Joint <b>", balance_text: "1 234,56", balance_money: "1 234,56 €", currency: "EUR",
                                    balance_sign: 1, account_type: 0, type_label: "Courant",
                                    owners_text: "Ann, Bob", reconciliation_gap_date: "31/01/2026" })
            three_accounts.append({ id: "a-2", name: "Card", balance_text: "−120,50", balance_money: "−120,50 €", currency: "EUR",
                                    balance_sign: -1, account_type: 3, type_label: "Carte de crédit",
                                    owners_text: "Ann", reconciliation_gap_date: "" })
            three_accounts.append({ id: "a-3", name: "Swiss", balance_text: "0,00", balance_money: "0,00 CHF", currency: "CHF",
                                    balance_sign: 0, account_type: 1, type_label: "Épargne",
                                    owners_text: "—", reconciliation_gap_date: "" })
        }
    }
    FontMetrics {
        id: body_metrics
        font.pixelSize: 14
    }
    ListModel {
        id: long_accounts
        Component.onCompleted: {
            long_accounts.append({ id: "a-7", name: "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en",
                                   balance_text: "1 234 567 890,12", balance_money: "1 234 567 890,12 €", currency: "EUR",
                                   balance_sign: 1, account_type: 0, type_label: "Courant",
                                   owners_text: "Anne-Sophie de la famille Lefèvre-Dubois-Martinez à Saint-Rémy",
                                   reconciliation_gap_date: "" })
        }
    }
    // A name of 76 characters beside a short type and one owner.
    ListModel {
        id: one_long_name
        Component.onCompleted: {
            one_long_name.append({ id: "a-8", name: "Joint checking account of the Fitzgerald-Montgomery family at First National",
                                   balance_text: "1 234,56", balance_money: "1 234,56 €", currency: "EUR",
                                   balance_sign: 1, account_type: 0, type_label: "Checking", owners_text: "Ann",
                                   reconciliation_gap_date: "" })
            one_long_name.append({ id: "a-9", name: "Card", balance_text: "−120,50", balance_money: "−120,50 €",
                                   currency: "EUR", balance_sign: -1, account_type: 3, type_label: "Credit card",
                                   owners_text: "Ann", reconciliation_gap_date: "" })
        }
    }
    // Two balances of one length whose currencies differ in width, the narrower first.
    ListModel {
        id: two_currencies
        Component.onCompleted: {
            two_currencies.append({ id: "a-4", name: "Joint", balance_text: "−1 134 567 890,13",
                                    balance_money: "−1 134 567 890,13 €", currency: "EUR", balance_sign: -1,
                                    account_type: 0, type_label: "Courant", owners_text: "Ann",
                                    reconciliation_gap_date: "" })
            two_currencies.append({ id: "a-5", name: "Swiss", balance_text: "−987 654 321,98",
                                    balance_money: "−987 654 321,98 CHF", currency: "CHF", balance_sign: -1,
                                    account_type: 1, type_label: "Épargne", owners_text: "Bob",
                                    reconciliation_gap_date: "" })
        }
    }
    ListModel {
        id: two_totals
        ListElement { amount_text: "0,00 CHF"; count_text: "1"; currency: "CHF"; sign: 0; plural: false }
        ListElement { amount_text: "1 114,06 €"; count_text: "2"; currency: "EUR"; sign: 1; plural: true }
    }
    ListModel {
        id: one_total
        ListElement { amount_text: "1 114,06 €"; count_text: "2"; currency: "EUR"; sign: 1; plural: true }
    }
    ListModel {
        id: owners
        Component.onCompleted: {
            owners.append({ id: "p-1", name: "Ann", selected: true })
            owners.append({ id: "p-2", name: "Bob", selected: false })
        }
    }

    ListModel {
        id: two_points
        ListElement { date: "01/01/2026"; balance: "100,00 €"; x: 0; y: 900; shown: true }
        ListElement { date: "01/02/2026"; balance: "250,00 €"; x: 1000; y: 100; shown: true }
    }

    Component {
        id: page_component
        AccountsPage {
            width: 1200
            height: 800
        }
    }
    Component {
        id: spy_component
        SignalSpy {}
    }

    TestCase {

        id: test_case
        name: "AccountsPage"
        when: windowShown

        function same_colour(actual, expected, message) {
            verify(Qt.colorEqual(actual, expected), (message || "") + ": " + actual + " is not " + expected)
        }
        function make(properties) {
            const page = createTemporaryObject(page_component, scene, properties || {})
            verify(page)
            return page
        }
        function spy(target, signal_name) {
            return createTemporaryObject(spy_component, scene, { target: target, signalName: signal_name })
        }
        function shown(page, name) {
            const item = findChild(page, name)
            return item !== null && item.visible && (item.active === undefined || item.active)
        }
        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
        }

        function test_page_conditions_data() {
            return [
                { tag: "loading without rows", given: { accounts_busy: true },
                  refreshing: true, error: false, empty: false, table: false, notice: false },
                { tag: "no account", given: {}, refreshing: false, error: false, empty: true, table: false,
                  notice: false },
                { tag: "failed load", given: { accounts_status_text: "Impossible de mettre à jour les comptes. Réessayez." },
                  refreshing: false, error: true, empty: false, table: false, notice: false },
                { tag: "an editor refusal shows in the editor only",
                  given: { accounts_status_text: "IBAN invalide.", account_editor_open: true },
                  refreshing: false, error: false, empty: false, table: false, notice: false },
                { tag: "rows with a gap", given: { accounts: three_accounts, reconciliation_mismatch: true },
                  refreshing: false, error: false, empty: false, table: true, notice: true },
            ]
        }
        function test_page_conditions(data) {
            const page = make(data.given)
            compare(shown(page, "refreshing_text"), data.refreshing)
            compare(shown(page, "error_card"), data.error)
            compare(shown(page, "empty_state"), data.empty)
            compare(shown(page, "accounts_table"), data.table)
            compare(shown(page, "mismatch_notice"), data.notice)
        }

        // With room to spare the free width goes 3/7, 1/7, 3/7 to name, type and owners, and
        // nothing scrolls sideways.
        function test_table_columns_data() {
            return [
                { tag: "1200", width: 1200 },
                { tag: "1000", width: 1000 },
            ]
        }
        function test_table_columns(data) {
            const page = make({ accounts: three_accounts, account_totals: two_totals, width: data.width })
            const header = findChild(page, "table_header")
            verify(header)
            const total = TableColumns.base_table_width(page.table_columns)
            const sideways = findChild(page, "sideways")
            compare(sideways.contentWidth, sideways.width)
            verify(header.width >= total, header.width + " < " + total)
            const free = header.width - total
            fuzzyCompare(TableColumns.column_width(page.table_columns, header.width, 0),
                         page.table_columns.min_widths[0] + 3 * free / 7, 0.5)
            fuzzyCompare(TableColumns.column_width(page.table_columns, header.width, 5), 144, 0.01)
        }

        // A sixty-character name and owners and a ten-digit balance: in a 1280 px window (the
        // page 1060 wide), with the editor open or not, and wider, the balance, the state and the
        // actions stay whole in view at their size; the names, types and owners wrap, or are
        // elided with their whole text in a tooltip. Nothing scrolls sideways.
        function test_long_names_give_way_data() {
            return [
                { tag: "1700", width: 1700, editor: false },
                { tag: "1700, editor open", width: 1700, editor: true },
                { tag: "1060", width: 1060, editor: false },
                { tag: "1060, editor open", width: 1060, editor: true },
                { tag: "1060, editor open, German", width: 1060, editor: true, language: "de" },
                { tag: "1060, reconciliation open, Spanish", width: 1060, reconciliation: true, language: "es" },
            ]
        }
        function test_long_names_give_way(data) {
            verify(UiLanguage.select(data.language || ""))
            const page = make({ accounts: long_accounts, width: data.width, account_editor_open: !!data.editor,
                                reconciliation_open: !!data.reconciliation })
            waitForRendering(page)
            const sideways = findChild(page, "sideways")
            compare(sideways.contentWidth, sideways.width, "no sideways scrolling")
            const row = findChild(page, "account_row_0")
            for (const index of [0, 1, 2, 3, 5]) {
                const cell = findChild(row, "cell_" + index)
                const text = findChild(cell, "text")
                // An elided text may run a fraction of a pixel past its box.
                verify(text.paintedWidth <= text.width + 1, text.text + ": " + text.paintedWidth + " > " + text.width)
                verify(text.paintedHeight <= text.height + 1, text.text + ": " + text.paintedHeight + " > " + text.height)
                if (index >= 3) {
                    verify(!text.truncated, text.text)
                } else {
                    compare(findChild(cell, "cut_tooltip").active, text.truncated, "a tooltip over " + text.text)
                }
            }
            // Beside a panel in a 1280 px window a ten-digit balance may give up a third of its
            // size, once the texts have none left to give; wider, it keeps its size.
            const balance = findChild(findChild(row, "cell_5"), "text")
            const least = data.width >= 1700 || !(data.editor || data.reconciliation) ? 1 : 2 / 3
            verify(balance.paintedWidth >= least * body_metrics.advanceWidth(balance.text) - 0.5,
                   "the balance at its size: " + balance.paintedWidth)
            const edit = findChild(row, "edit_action")
            const label = findChild(edit.item, "label")
            compare(label.width, Math.ceil(label.implicitWidth), "the edit label whole")
            verify(edit.x + edit.item.width <= row.width, "the edit button in the row: " + edit.x)
            verify(findChild(row, "history_action").x >= findChild(row, "cell_5").x + findChild(row, "cell_5").width,
                   "the history button after the balance")
        }

        // Beside a 76-character name the titles are read whole: a column lending its room to the
        // elided name keeps its title's ("Owners" whole at its size), and the empty
        // reconciliation column gives up its room before a text beside it is cut. At display
        // scale 1.5 in the least window (633) and with the editor open in a 1280 px window (1060:
        // beside the table, or over it where the table cannot hold its texts beside it).
        function test_titles_stay_whole_beside_a_long_name_data() {
            return [
                { tag: "633, English", width: 633, language: "en" },
                { tag: "633, German", width: 633, language: "de" },
                { tag: "1060, editor open, English", width: 1060, language: "en", editor: true },
                { tag: "1060, editor open, Portuguese", width: 1060, language: "pt", editor: true },
            ]
        }
        function test_titles_stay_whole_beside_a_long_name(data) {
            verify(UiLanguage.select(data.language))
            const page = make({ accounts: one_long_name, width: data.width, account_editor_open: !!data.editor })
            waitForRendering(page)
            for (const band of ["table_header", "table_header_figures"]) {
                const header = findChild(page, band)
                if (!header || !header.visible) continue
                for (let i = 0; i < TableColumns.column_count; ++i) {
                    const title = findChild(header, "title_" + i)
                    if (!title || title.text === "") continue
                    verify(!title.truncated, band + ": " + title.text + " cut in " + title.width)
                }
            }
            const owners = findChild(findChild(page, "table_header"), "title_2")
            compare(owners.fontInfo.pixelSize, owners.font.pixelSize, owners.text + " at its size")
        }

        function test_one_size_for_every_balance_data() {
            return [
                { tag: "1700", width: 1700 },
                { tag: "1060", width: 1060 },
                { tag: "1060, German", width: 1060, language: "de" },
            ]
        }
        // The balance column is as wide as its widest figure, not its longest: balances in
        // francs and in euros are drawn whole at the body size, one size for the column.
        function test_one_size_for_every_balance(data) {
            verify(UiLanguage.select(data.language || ""))
            const page = make({ accounts: two_currencies, width: data.width })
            waitForRendering(page)
            for (const index of [0, 1]) {
                const balance = findChild(findChild(findChild(page, "account_row_" + index), "cell_5"), "text")
                compare(balance.fontInfo.pixelSize, 14, balance.text)
                verify(balance.paintedWidth <= balance.width + 0.5, balance.text + ": " + balance.paintedWidth)
            }
        }

        function test_rows_and_totals() {
            const page = make({ accounts: three_accounts, account_totals: two_totals })
            const first = findChild(page, "account_row_0")
            verify(first)
            compare(first.cells[0], "Joint <b>")
            compare(first.cells[4], "Écart au 31/01/2026")
            compare(first.cells[5], "1 234,56 €")
            verify(findChild(findChild(first, "cell_4"), "status_badge").active, "the gap on a badge")
            compare(findChild(page, "account_row_1").amount_sign, 2)
            compare(findChild(page, "account_row_2").cells[5], "0,00 CHF")
            const totals = [findChild(page, "total_row_0"), findChild(page, "total_row_1")]
            verify(totals[0] && totals[1])
            compare(findChild(totals[0], "total_count").text, "1 compte concerné")
            compare(findChild(totals[1], "total_count").text, "2 comptes concernés")
            same_colour(findChild(totals[1], "total_amount").color, Theme.success, "a positive total")
        }

        // The totals close the table on a tinted band under a 10 px separator band whose line is
        // inset by 12: each title at (18, 7) in 17 px bold, its count at (18, 32) in 12 px.
        function test_totals_stand_on_their_band_under_an_inset_line() {
            const page = make({ accounts: three_accounts, account_totals: two_totals })
            const band = findChild(page, "totals_separator")
            verify(band && band.visible)
            compare(band.height, 10)
            const line = band.children[0]
            compare(line.x, 12)
            compare(line.y, 5)
            compare(line.height, 1)
            fuzzyCompare(line.width, band.width - 24, 0.5)
            same_colour(line.color, Theme.separator, "the separator's line")
            const total = findChild(page, "total_row_0")
            const tint = findChild(total, "total_band")
            verify(tint)
            same_colour(tint.color, Theme.surface_muted, "the totals' band")
            compare(tint.height, total.height)
            const title = findChild(total, "total_title")
            compare(title.x, 18)
            compare(title.y, 7)
            compare(title.font.pixelSize, 17)
            compare(title.font.weight, Font.Bold)
            const count = findChild(total, "total_count")
            compare(count.x, 18)
            compare(count.y, 32)
            compare(count.font.pixelSize, 12)
        }

        // Every currency's total is drawn at one size, whole, however long one of them is.
        function test_totals_share_one_size() {
            const totals_model = Qt.createQmlObject("import QtQuick; ListModel {}", scene)
            totals_model.append({ amount_text: "−1 234 567 890,12 CHF", count_text: "1", currency: "CHF", sign: -1,
                                  plural: false })
            totals_model.append({ amount_text: "1 114,06 €", count_text: "2", currency: "EUR", sign: 1, plural: true })
            const page = make({ accounts: three_accounts, account_totals: totals_model })
            const chf = findChild(findChild(page, "total_row_0"), "total_amount")
            const eur = findChild(findChild(page, "total_row_1"), "total_amount")
            compare(chf.fontInfo.pixelSize, eur.fontInfo.pixelSize)
            compare(chf.fontInfo.pixelSize, 15)
            verify(chf.contentWidth <= chf.width + 0.5, chf.contentWidth + " in " + chf.width)
            verify(!chf.truncated)
        }

        function test_totals_end_under_the_balances_data() {
            return [
                { tag: "two currencies", width: 1200, totals: two_totals, title: "Total des comptes · CHF" },
                { tag: "one currency", width: 1200, totals: one_total, title: "Total des comptes" },
                { tag: "two currencies, German, 1700", width: 1700, language: "de", totals: two_totals,
                  title: "Kontostand gesamt · CHF" },
                { tag: "editor open, 1060", width: 1060, editor: true, totals: two_totals,
                  title: "Total des comptes · CHF" },
                { tag: "lines on two rows", width: 560, totals: two_totals, title: "Total des comptes · CHF",
                  two_rows: true },
            ]
        }
        // Each total is named by its currency after " · " when there are several, and ends at
        // the balance column's right edge, under the balances it sums.
        function test_totals_end_under_the_balances(data) {
            verify(UiLanguage.select(data.language || ""))
            const page = make({ accounts: three_accounts, account_totals: data.totals, width: data.width,
                                account_editor_open: !!data.editor })
            Patience.settle(test_case, page)
            Patience.compare_soon(test_case, () => page.lines.two_rows, !!data.two_rows)
            const balance = data.two_rows ? findChild(findChild(page, "account_row_0_figures"), "cell_2")
                                          : findChild(findChild(page, "account_row_0"), "cell_5")
            verify(balance)
            const column_right = balance.mapToItem(page, balance.width, 0).x
            const total = findChild(page, "total_row_0")
            compare(findChild(total, "total_title").text, data.title)
            const amount = findChild(total, "total_amount")
            fuzzyCompare(amount.mapToItem(page, amount.width, 0).x, column_right, 0.5)
            compare(amount.horizontalAlignment, Text.AlignRight)
            verify(amount.contentWidth <= amount.width + 0.5, amount.contentWidth + " in " + amount.width)
            const title = findChild(total, "total_title")
            verify(title.mapToItem(page, title.width, 0).x <= amount.mapToItem(page, 0, 0).x + 0.5,
                   "the title stops before the amount")
        }

        function test_row_actions_raise_the_accounts_id() {
            const page = make({ accounts: three_accounts })
            const edits = spy(page, "edit_account")
            const histories = spy(page, "open_account_history")
            const row = findChild(page, "account_row_1")
            row.edit()
            row.history()
            compare(edits.count, 1)
            compare(edits.signalArguments[0][0], "a-2")
            compare(histories.signalArguments[0][0], "a-2")
        }

        // Either side panel is the row's last cell, 390 px at every page width, flush with
        // the page's right edge from its top to its bottom; the content column keeps the rest.
        function test_side_panels_are_the_rows_last_cell_data() {
            return [
                { tag: "wide", width: 1600, flag: "account_editor_open", panel: "editor_panel" },
                { tag: "1200", width: 1200, flag: "account_editor_open", panel: "editor_panel" },
                // Too narrow for the table's currency, balance and actions beside the panel: it
                // lies over the page, under a shade.
                { tag: "narrow", width: 900, flag: "account_editor_open", panel: "editor_panel", over: true },
                { tag: "reconciliation", width: 1200, flag: "reconciliation_open", panel: "reconciliation_panel" },
            ]
        }
        function test_side_panels_are_the_rows_last_cell(data) {
            const properties = { width: data.width, accounts: three_accounts }
            properties[data.flag] = true
            const page = make(properties)
            compare(page.panel_width, 390)
            const panel = findChild(page, data.panel)
            compare(panel.x, data.width - 390)
            compare(panel.y, 0)
            compare(panel.width, 390)
            compare(panel.height, page.height)
            compare(page.content_width, data.width - 48 - (data.over ? 0 : 390 + 16))
            compare(findChild(page, "editor_shade").visible, !!data.over)
        }

        // Either panel opens with the keyboard in its first field, beside the table and over
        // it, opened with the page or later: a name typed at once goes into the account's name.
        function test_side_panels_open_on_their_first_field_data() {
            return [
                { tag: "editor", flag: "account_editor_open", field: "name_field", width: 1200, typed: true },
                { tag: "editor over the page", flag: "account_editor_open", field: "name_field", width: 900, typed: true },
                { tag: "editor opened later", flag: "account_editor_open", field: "name_field", width: 1200, later: true,
                  typed: true },
                { tag: "reconciliation", flag: "reconciliation_open", field: "account_choice", width: 1200 },
                { tag: "reconciliation opened later", flag: "reconciliation_open", field: "account_choice", width: 1200,
                  later: true },
            ]
        }
        function test_side_panels_open_on_their_first_field(data) {
            const properties = { width: data.width, accounts: three_accounts }
            if (!data.later) properties[data.flag] = true
            const page = make(properties)
            if (data.later) {
                page.forceActiveFocus()
                page[data.flag] = true
            }
            const field = findChild(page, data.field)
            tryVerify(() => field.activeFocus, Patience.ms, "the panel opens on " + data.field)
            if (data.typed) {
                keyClick(Qt.Key_L)
                keyClick(Qt.Key_A)
                compare(field.text, "la")
            }
        }

        // The amount examples of both panels are written as the regional format reads amounts.
        function test_amount_examples_follow_the_regional_format_data() {
            return [
                { tag: "opening balance", flag: "account_editor_open", field: "opening_field" },
                { tag: "statement balance", flag: "reconciliation_open", field: "statement_balance" },
            ]
        }
        function test_amount_examples_follow_the_regional_format(data) {
            const properties = { width: 1200, accounts: three_accounts }
            properties[data.flag] = true
            const page = make(properties)
            const field = findChild(page, data.field)
            RegionalFormat.locale_index = 0
            compare(field.placeholderText, "0,00")
            RegionalFormat.locale_index = 1
            compare(field.placeholderText, "0.00")
            RegionalFormat.locale_index = 0
        }

        function test_editor_texts_and_notices() {
            const page = make({ account_editor_open: true, account_owner_choices: owners })
            compare(findChild(page, "editor_title").text, "Nouveau compte")
            compare(findChild(page, "save_button").text, "Créer le compte")
            compare(shown(page, "iban_display"), false)
            compare(findChild(page, "currency_locked_notice").visible, false)
            page.account_editor_id = "a-1"
            page.account_editor_currency_locked = true
            page.account_editor_opening_locked = true
            page.accounts_status_text = "IBAN invalide."
            compare(findChild(page, "editor_title").text, "Modifier le compte")
            compare(findChild(page, "save_button").text, "Enregistrer")
            compare(findChild(page, "iban_value").text, "Non renseigné")
            // The stored IBAN reads as its caption does: muted, in the window's own font.
            for (const theme of [0, 4]) {
                Theme.theme_index = theme
                same_colour(findChild(page, "iban_value").color, Theme.text_muted, "the IBAN's colour " + theme)
                same_colour(findChild(page, "iban_display_caption").color, Theme.text_muted, "its caption " + theme)
            }
            Theme.theme_index = 0
            compare(findChild(page, "iban_value").font.pixelSize, Qt.application.font.pixelSize)
            compare(findChild(page, "iban_value").font.pointSize, Qt.application.font.pointSize)
            compare(findChild(page, "currency_locked_notice").visible, true)
            compare(findChild(page, "opening_locked_notice").visible, true)
            compare(findChild(page, "opening_field").enabled, false)
            compare(findChild(page, "currency_choice").enabled, false)
            // A locked field tells why as its description, the currency after its value.
            compare(findChild(page, "opening_field").Accessible.description,
                    findChild(page, "opening_locked_notice").text)
            verify(findChild(page, "currency_choice").Accessible.description.endsWith(
                       ", " + findChild(page, "currency_locked_notice").text), "the currency tells its lock")
            same_colour(findChild(page, "editor_status").color, Theme.error, "the editor's refusal")
            compare(findChild(page, "owner_0").checked, true)
            compare(findChild(page, "owner_1").checked, false)
            page.account_iban_text = "FR76 3000 6000 0112 3456 7890 189"
            compare(findChild(page, "copy_iban_button").visible, true)
        }

        // A stored account's editor shows its stored IBAN under "IBAN" and the field to type one
        // under its own caption, which says it may stay empty, in the window's language.
        function test_iban_captions_data() {
            return [
                { tag: "French", language: "", field: "IBAN (facultatif)", none: "Non renseigné" },
                { tag: "German", language: "de", field: "IBAN (optional)", none: "Nicht angegeben" },
                { tag: "Portuguese", language: "pt", field: "IBAN (opcional)", none: "Não informado" }
            ]
        }
        function test_iban_captions(data) {
            verify(UiLanguage.select(data.language))
            const page = make({ account_editor_open: true, account_owner_choices: owners, account_editor_id: "a-1" })
            tryVerify(() => findChild(page, "iban_display_caption") !== null, Patience.ms)
            compare(findChild(page, "iban_display_caption").text, "IBAN")
            compare(findChild(page, "iban_value").text, data.none)
            compare(findChild(page, "iban_caption").text, data.field)
            compare(findChild(page, "iban_field").Accessible.name, data.field)
            page.account_editor_id = ""
            compare(shown(page, "iban_display"), false)
            compare(findChild(page, "iban_caption").text, data.field)
        }

        // "Autre devise" asks for a code afresh; a code outside the list shows as stored.
        function test_other_currency_starts_empty_data() {
            return [
                { tag: "from the main currency", code: "EUR", index: 0, choose: [7], expected: "" },
                { tag: "after choosing another listed code", code: "EUR", index: 0, choose: [1, 7], expected: "" },
                { tag: "a stored code outside the list", code: "SEK", index: 7, choose: [], expected: "SEK" },
                { tag: "chosen again while a typed code stands", code: "NOK", index: 7, choose: [7], expected: "NOK" },
            ]
        }
        function test_other_currency_starts_empty(data) {
            const page = make({ account_editor_open: true, account_editor_currency_code: data.code,
                                account_editor_currency_index: data.index })
            const choice = findChild(page, "currency_choice")
            for (const index of data.choose) choice.activated(index)
            compare(page.account_editor_currency_index, 7)
            compare(page.account_editor_currency_code, data.expected)
            const field = findChild(page, "currency_code_field")
            verify(field.visible)
            compare(field.text, data.expected)
        }

        // The currency lock names what holds it.
        function test_currency_lock_names_its_cause_data() {
            return [
                { tag: "operations", cause: 1,
                  text: "La devise ne peut plus être modifiée après l’enregistrement d’opérations." },
                { tag: "the opening alone", cause: 2,
                  text: "La devise ne peut plus être modifiée tant qu’un solde de départ est enregistré." },
                { tag: "a reconciliation", cause: 3,
                  text: "La devise ne peut plus être modifiée : un rapprochement a été confirmé sur ce compte." },
                { tag: "a scheduled payment", cause: 4,
                  text: "La devise ne peut plus être modifiée : une échéance ou un prêt utilise ce compte." },
            ]
        }
        function test_currency_lock_names_its_cause(data) {
            const page = make({ account_editor_open: true, account_editor_id: "a-1",
                                account_editor_currency_locked: true, account_editor_lock_cause: data.cause })
            const notice = findChild(page, "currency_locked_notice")
            verify(notice.visible)
            compare(notice.text, data.text)
        }

        // A long IBAN breaks between its groups of four, never inside one: its lines are
        // those of whole groups filled one by one.
        function test_iban_wraps_between_groups() {
            const page = make({ account_editor_open: true, account_editor_id: "a-1",
                                account_iban_text: "MT84 MALT 0110 0001 2345 MTLC AST0 01S" })
            const value = findChild(page, "iban_value")
            verify(value)
            const metrics = Qt.createQmlObject("import QtQuick; TextMetrics {}", scene)
            metrics.font = value.font
            const width_of = (text) => { metrics.text = text; return metrics.advanceWidth }
            const lines = []
            for (const group of value.text.split(" ")) {
                const joined = lines.length > 0 ? lines[lines.length - 1] + " " + group : group
                if (lines.length > 0 && width_of(joined) <= value.width) {
                    lines[lines.length - 1] = joined
                } else {
                    lines.push(group)
                }
            }
            verify(lines.length > 1, "the IBAN is longer than its line")
            compare(value.lineCount, lines.length)
            fuzzyCompare(value.contentWidth, Math.max(...lines.map(width_of)), 1)
            metrics.destroy()
        }

        function test_opening_notices_data() {
            return [
                { tag: "new account", given: {}, locked: false, recalculation: "", hint: true },
                { tag: "dated opening", given: { account_editor_id: "a-1", account_editor_opening_date: "01/03/2024" },
                  locked: false, hint: false,
                  recalculation: "Modifier le solde de départ recalcule tous les soldes de ce compte depuis le 01/03/2024." },
                { tag: "dated opening in English", code: "en",
                  given: { account_editor_id: "a-1", account_editor_opening_date: "01/03/2024" }, locked: false, hint: false,
                  recalculation: "Changing the opening balance recalculates every balance of this account since 01/03/2024." },
                { tag: "undated opening", given: { account_editor_id: "a-1" }, locked: false, hint: false,
                  recalculation: "Modifier le solde de départ recalcule tous les soldes de ce compte. Il sera daté de la première opération du compte." },
                { tag: "locked opening", given: { account_editor_id: "a-1", account_editor_opening_locked: true,
                                                  account_editor_opening_date: "01/03/2024" },
                  locked: true, recalculation: "", hint: false },
            ]
        }
        function test_opening_notices(data) {
            UiLanguage.select(data.code || "")
            const page = make(Object.assign({ account_editor_open: true }, data.given))
            compare(findChild(page, "opening_locked_notice").visible, data.locked)
            const recalculation = findChild(page, "opening_recalculation_notice")
            compare(recalculation.visible, data.recalculation !== "")
            if (data.recalculation !== "") {
                compare(recalculation.text, data.recalculation)
            }
            compare(findChild(page, "opening_import_hint").visible, data.hint)
            // The controller unlocking the opening swaps the two notices at once.
            if (data.locked) {
                page.account_editor_opening_locked = false
                compare(findChild(page, "opening_locked_notice").visible, false)
                compare(recalculation.visible, true)
            }
            for (const index of [4, 0]) {
                Theme.theme_index = index
                for (const name of ["currency_locked_notice", "opening_locked_notice", "opening_recalculation_notice",
                                    "opening_import_hint"]) {
                    same_colour(findChild(page, name).color, Theme.text_muted, name + " in " + index)
                    compare(findChild(page, name).wrapMode, Text.Wrap)
                }
            }
        }

        function test_saving_sends_the_editor_values() {
            const page = make({ account_editor_open: true, account_editor_name: "Livret",
                                account_editor_currency_code: "CHF", account_editor_opening_balance: "-5",
                                account_editor_type_index: 1, account_editor_iban: "" })
            const saves = spy(page, "save_account")
            mouseClick(findChild(page, "save_button"))
            compare(saves.count, 1)
            compare(Array.from(saves.signalArguments[0]), ["Livret", "CHF", "-5", 1, ""])
        }

        function test_delete_card_names_and_deletes_the_account_it_opened_for() {
            const page = make({ account_editor_open: true, account_editor_id: "a-1", account_editor_name: "Joint",
                                accounts_status_text: "IBAN invalide." })
            const deletions = spy(page, "delete_account")
            mouseClick(findChild(page, "delete_account_button"))
            const dialog = findChild(page, "delete_dialog")
            verify(dialog)
            verify(dialog.title.indexOf("Joint") >= 0)
            // The editor's last refusal is not the card's text.
            verify(!findChild(dialog, "status_line").active)
            // Another account loaded behind the card does not change what it deletes.
            page.account_editor_id = "a-2"
            dialog.confirm()
            compare(deletions.signalArguments[0][0], "a-1")
            compare(page.delete_card_open, false)
            page.ask_delete("a-3", "Swiss")
            page.account_editor_open = false
            compare(page.delete_card_open, false)
        }

        // The delete card answered while the editor stays: the focus is back on the button that
        // opened the card, in the editor, which has the keys again: Escape closes it.
        function test_the_editor_answers_again_after_the_delete_card_data() {
            return [{ tag: "Escape", answer: "escape" }, { tag: "Annuler", answer: "cancel_button" }]
        }
        function test_the_editor_answers_again_after_the_delete_card(data) {
            const page = make({ account_editor_open: true, account_editor_id: "a-1", account_editor_name: "Joint" })
            const field = findChild(page, "iban_field")
            field.forceActiveFocus()
            mouseClick(findChild(page, "delete_account_button"))
            const dialog = findChild(page, "delete_dialog")
            verify(dialog)
            if (data.answer === "escape") {
                keyClick(Qt.Key_Escape)
            } else {
                mouseClick(findChild(dialog, data.answer))
            }
            compare(page.delete_card_open, false)
            verify(page.account_editor_open)
            verify(findChild(findChild(page, "delete_account_button"), "focus_scope").activeFocus,
                   "the button that opened the card")
            keyClick(Qt.Key_Escape)
            verify(!page.account_editor_open)
        }

        // The card says before the press which accounts a deletion refuses.
        function test_delete_card_explains_which_accounts_can_go_data() {
            return [
                { tag: "fr", code: "", note: "Seuls les comptes sans historique ni dépendance peuvent être supprimés." },
                { tag: "de", code: "de", note: "Nur Konten ohne Verlauf oder Abhängigkeiten können gelöscht werden." },
                { tag: "en", code: "en", note: "Only accounts with no history or dependencies can be deleted." },
                { tag: "es", code: "es", note: "Solo se pueden eliminar cuentas sin historial ni dependencias." },
                { tag: "pt", code: "pt", note: "Apenas contas sem histórico ou dependências podem ser eliminadas." },
            ]
        }
        function test_delete_card_explains_which_accounts_can_go(data) {
            UiLanguage.select(data.code)
            const page = make({ account_editor_open: true, account_editor_id: "a-1", account_editor_name: "Joint" })
            page.ask_delete("a-1", "Joint")
            const dialog = findChild(page, "delete_dialog")
            verify(dialog)
            const note = findChild(dialog, "note_line")
            verify(note.active)
            compare(note.item.text, data.note)
            verify(note.item.contentWidth <= note.item.width + 0.5, note.item.contentWidth + " > " + note.item.width)
        }

        function test_reconciliation_panel() {
            const page = make({ accounts: three_accounts, reconciliation_open: true,
                                account_choices: ["Joint", "Card", "Swiss"], reconciliation_account_index: 1,
                                reconciliation_date_text: "28/02/2026", reconciliation_balance_text: "-120,50" })
            const checks = spy(page, "reconciliation_date_changed")
            const records = spy(page, "add_reconciliation")
            compare(findChild(page, "confirm_button").enabled, false)
            mouseClick(findChild(page, "compute_button"))
            compare(Array.from(checks.signalArguments[0]), ["28/02/2026", 1, "-120,50"])
            page.reconciliation_computed_balance_text = "−120,50 €"
            page.reconciliation_difference_text = "0,00 €"
            page.reconciliation_balanced = true
            compare(findChild(page, "confirm_button").enabled, true)
            same_colour(findChild(page, "difference_line").color, Theme.success, "a balanced statement")
            mouseClick(findChild(page, "confirm_button"))
            compare(Array.from(records.signalArguments[0]), ["28/02/2026", 1, "-120,50"])
            page.reconciliation_balanced = false
            page.reconciliation_difference_text = "5,00 €"
            compare(findChild(page, "difference_notice").visible, true)
            // The editor takes the panel's place.
            page.account_editor_open = true
            compare(shown(page, "reconciliation_panel"), false)
        }

        // Choosing the account or typing the date follows the edit, which refuses nothing that
        // does not read yet; only "Calculer l’écart" asks for the check that refuses.
        function test_the_reconciliation_follows_edits_and_checks_when_asked() {
            const page = make({ accounts: three_accounts, reconciliation_open: true,
                                account_choices: ["Joint", "Card", "Swiss"], reconciliation_account_index: 1,
                                reconciliation_date_text: "28/02/2026", reconciliation_balance_text: "" })
            const asked = spy(page, "reconciliation_date_changed")
            const followed = spy(page, "reconciliation_statement_edited")
            findChild(page, "account_choice").activated(2)
            compare(followed.count, 1)
            compare(Array.from(followed.signalArguments[0]), ["28/02/2026", 2, ""])
            const date = findChild(findChild(page, "statement_date"), "line_edit")
            date.forceActiveFocus()
            date.cursorPosition = date.text.length
            keyClick(Qt.Key_Backspace)
            compare(followed.count, 2)
            compare(Array.from(followed.signalArguments[1]), ["28/02/202", 2, ""])
            compare(asked.count, 0)
            mouseClick(findChild(page, "compute_button"))
            compare(asked.count, 1)
            compare(Array.from(asked.signalArguments[0]), ["28/02/202", 2, ""])
        }

        // The statement balance stands between the book balance and the difference, as the
        // window writes it (with its currency once it reads as an amount), in every language.
        function test_reconciliation_summary_lines_data() {
            return [{ tag: "fr", code: "", bank: "Solde banque : " }, { tag: "de", code: "de", bank: "Banksaldo: " },
                    { tag: "en", code: "en", bank: "Bank balance: " }, { tag: "es", code: "es", bank: "Saldo bancario: " },
                    { tag: "pt", code: "pt", bank: "Saldo bancário: " }]
        }
        function test_reconciliation_summary_lines(data) {
            UiLanguage.select(data.code)
            const page = make({ accounts: three_accounts, reconciliation_open: true,
                                account_choices: ["Joint", "Card", "Swiss"], reconciliation_balance_text: "" })
            const lines = ["computed_line", "bank_line", "difference_line"].map(name => findChild(page, name))
            for (const line of lines) verify(line)
            compare(lines[1].text, data.bank)
            verify(lines[0].y < lines[1].y && lines[1].y < lines[2].y, "book, bank, difference")
            page.reconciliation_statement_text = "12,50 €"
            compare(lines[1].text, data.bank + "12,50 €")
            compare(lines[1].textFormat, Text.PlainText)
        }

        // Where the reconciliation panel puts what the user reads and presses: the panel the
        // page's last 390 px from top to bottom, over the page under a shade where the table
        // cannot stand beside it (drawn above the shade); its title and close button on its first row; each field
        // right under its caption, full width, the next caption under it; "Annuler" and
        // "Confirmer" side by side on its bottom row; a refusal under the figures, or just
        // above the buttons where the form is taller than the panel, never over a field. The
        // page of a 1280 × 720 window, a taller one, and the page at display scale 1.5.
        function test_reconciliation_panel_geometry_data() {
            return [
                { tag: "1200 × 800", width: 1200, height: 800, over: false },
                { tag: "1200 × 800, German", width: 1200, height: 800, over: false, language: "de" },
                // Beside the panel the gap badge and the balances would not hold: over the page.
                { tag: "1060 × 640, Portuguese", width: 1060, height: 640, over: true, language: "pt" },
                { tag: "633 × 420, Spanish", width: 633, height: 420, over: true, language: "es" },
            ]
        }
        function test_reconciliation_panel_geometry(data) {
            verify(UiLanguage.select(data.language || ""))
            const page = make({ accounts: three_accounts, width: data.width, height: data.height,
                                reconciliation_open: true, account_choices: ["Joint", "Card", "Swiss"],
                                reconciliation_date_text: "28/02/2026", reconciliation_balance_text: "-120,50",
                                reconciliation_computed_balance_text: "−120,50 €", reconciliation_statement_text: "−125,50 €",
                                reconciliation_difference_text: "5,00 €" })
            waitForRendering(page)
            const loader = findChild(page, "reconciliation_panel")
            const panel = loader.item
            verify(panel)
            const box = item => item.mapToItem(panel, 0, 0, item.width, item.height)
            const inside = (item, name) => {
                const place = box(item)
                verify(place.x >= 0 && place.x + place.width <= panel.width + 0.5,
                       name + " across the panel: " + place.x + " + " + place.width)
                verify(place.y >= 0 && place.y + place.height <= panel.height + 0.5,
                       name + " down the panel: " + place.y + " + " + place.height)
                return place
            }

            compare(Qt.rect(loader.x, loader.y, loader.width, loader.height),
                    Qt.rect(data.width - 390, 0, 390, data.height))
            compare(page.editor_over_page, data.over)
            compare(findChild(page, "editor_shade").visible, data.over)
            // Drawn over the shade: its own surface, not dimmed.
            const image = grabImage(page)
            same_colour(image.pixel(loader.x + 8, data.height / 2), Theme.surface, "the panel's surface")

            const title = inside(findChild(panel, "panel_title"), "the title")
            const close = inside(findChild(panel, "panel_close"), "the close button")
            verify(title.x + title.width <= close.x, "the title left of the close button")
            verify(title.y < 56 && close.y < 56, "the title row first")
            verify(close.x + close.width >= panel.width - 16, "the close button at the right edge")

            const body = findChild(panel, "panel_body")
            const form_width = panel.width - 40
            let below = 56
            for (const [caption_name, field_name] of [["account_caption", "account_choice"],
                                                      ["date_caption", "statement_date"],
                                                      ["balance_caption", "statement_balance"]]) {
                const caption_item = findChild(panel, caption_name)
                verify(caption_item.implicitWidth <= form_width, caption_name + " whole")
                const caption = box(caption_item)
                const field = box(findChild(panel, field_name))
                compare(caption.x, 20, caption_name + " at the form's left edge")
                compare(field.x, caption.x, field_name + " under its caption")
                compare(field.width, form_width, field_name + " across the form")
                verify(caption.y >= below, caption_name + " under what comes before it")
                const gap = field.y - (caption.y + caption.height)
                verify(gap >= 0 && gap <= 12, field_name + " right under its caption: " + gap)
                below = field.y + field.height
            }

            const footer_top = panel.height - 64
            const cancel = inside(findChild(panel, "panel_cancel"), "Annuler")
            const confirm = inside(findChild(panel, "confirm_button"), "Confirmer")
            compare(cancel.y, confirm.y, "the buttons on one row")
            verify(cancel.y >= footer_top, "the buttons on the bottom row")
            verify(cancel.x + cancel.width < confirm.x, "Annuler left of Confirmer")
            for (const name of ["panel_cancel", "confirm_button"]) {
                const label = findChild(findChild(panel, name), "label")
                if (label) verify(!label.truncated && label.paintedWidth <= label.width + 0.5, name + " whole")
            }

            // A refusal: under the figures it is about, in view above the buttons, over no field.
            page.reconciliation_error = "Le relevé ne peut pas être antérieur au dernier rapprochement confirmé."
            waitForRendering(page)
            const error = inside(findChild(panel, "reconciliation_error"), "the refusal")
            const summary = box(findChild(panel, "summary"))
            const shown_body = box(body)
            verify(error.y + error.height <= footer_top + 0.5, "the refusal above the buttons")
            verify(shown_body.y + shown_body.height <= error.y + 0.5, "the form above the refusal")
            if (body.contentHeight <= body.height) {
                verify(error.y >= summary.y + summary.height, "the refusal under the figures")
            } else {
                compare(error.y + error.height, footer_top, "the refusal just above the buttons")
                // The form scrolls to its figures, which stand whole over the refusal.
                body.contentY = body.contentHeight - body.height
                const scrolled = box(findChild(panel, "summary"))
                verify(scrolled.y >= shown_body.y && scrolled.y + scrolled.height <= error.y + 0.5,
                       "the figures in view: " + scrolled.y + " + " + scrolled.height + " over " + error.y)
            }
        }

        function test_rapprocher_opens_the_chosen_account() {
            const page = make({ accounts: three_accounts, reconciliation_account_index: 2 })
            const opened = spy(page, "open_reconciliation")
            mouseClick(findChild(page, "reconcile_button"))
            compare(opened.signalArguments[0][0], "a-3")
        }

        function test_rapprocher_stays_within_reach_of_a_panel_over_the_page_data() {
            // 633: the page at display scale 1.5 in the least window; 1060 and 1600: beside
            // the side bar at 1280 and 1820 px.
            return [
                { tag: "633, editor, French", width: 633, flag: "account_editor_open", language: "" },
                { tag: "633, editor, German", width: 633, flag: "account_editor_open", language: "de" },
                { tag: "633, reconciliation, Portuguese", width: 633, flag: "reconciliation_open", language: "pt" },
                { tag: "1060, editor", width: 1060, flag: "account_editor_open", language: "" },
                { tag: "1600, editor", width: 1600, flag: "account_editor_open", language: "es" },
            ]
        }
        // Whether the panel lies over the page or stands beside the table, both buttons are
        // whole, left of the panel and above any shade, and "Rapprocher" answers a click.
        function test_rapprocher_stays_within_reach_of_a_panel_over_the_page(data) {
            verify(UiLanguage.select(data.language))
            const properties = { width: data.width, accounts: long_accounts }
            properties[data.flag] = true
            const page = make(properties)
            waitForRendering(page)
            const panel = findChild(page, data.flag === "account_editor_open" ? "editor_panel" : "reconciliation_panel")
            const shade = findChild(page, "editor_shade")
            for (const name of ["new_account_button", "reconcile_button"]) {
                const button = findChild(page, name)
                const box = button.mapToItem(page, 0, 0, button.width, button.height)
                verify(box.x >= 24 && box.x + box.width <= panel.x - 16 + 0.5,
                       name + " left of the panel: " + box.x + " + " + box.width + " > " + panel.x)
                compare(button.width, Math.ceil(button.implicitWidth), name + " whole")
                verify(page.childAt(box.x + box.width / 2, box.y + box.height / 2) !== shade, name + " above the shade")
            }
            const opened = spy(page, "open_reconciliation")
            mouseClick(findChild(page, "reconcile_button"))
            compare(opened.count, 1)
            compare(opened.signalArguments[0][0], "a-7")
        }

        function test_labels_fit_in_every_language_data() {
            return [{ tag: "fr", code: "" }, { tag: "de", code: "de" }, { tag: "en", code: "en" },
                    { tag: "es", code: "es" }, { tag: "pt", code: "pt" }]
        }
        function test_labels_fit_in_every_language(data) {
            UiLanguage.select(data.code)
            const page = make({ accounts: three_accounts, account_totals: two_totals, width: 1000,
                                account_editor_open: true, account_editor_id: "a-1",
                                account_editor_currency_locked: true, account_editor_opening_locked: true,
                                reconciliation_mismatch: true })
            for (const name of ["save_button", "cancel_button", "delete_account_button", "new_account_button",
                                "reconcile_button"]) {
                const button = findChild(page, name)
                verify(button, name)
                verify(button.implicitWidth <= button.width + 0.5, name + " " + button.implicitWidth + " > " + button.width)
            }
            // Wrapped messages grow downwards instead of running past their box.
            for (const name of ["notice_text", "currency_locked_notice", "opening_locked_notice",
                                "opening_recalculation_notice"]) {
                const text = findChild(page, name)
                verify(text, name)
                verify(text.contentWidth <= text.width + 0.5, name)
            }
        }

        function test_history_states_data() {
            return [
                { tag: "loading", given: { history_busy: true, history_point_count: 2 },
                  state: "Chargement…", figures: false },
                { tag: "failed", given: { history_failed: true }, state: "Impossible de charger l’historique du solde.",
                  figures: false },
                { tag: "no entry", given: {}, state: "Aucun historique disponible", figures: false },
                { tag: "two points", given: { history_point_count: 2, history_rows: two_points }, state: "",
                  figures: true },
            ]
        }
        function test_history_states(data) {
            const given = Object.assign({ history_open: true, history_account_name: "Livret <i>",
                                          history_type_label: "Épargne", history_currency: "EUR" }, data.given)
            const page = make(given)
            const state = findChild(page, "state_text")
            verify(state)
            compare(state.visible, data.state !== "")
            if (data.state !== "") {
                compare(state.text, data.state)
            }
            compare(findChild(page, "figures").visible, data.figures)
            compare(findChild(page, "history_scope").text, "Livret <i> · Épargne · EUR · Depuis le début")
            compare(findChild(page, "history_scope").textFormat, Text.PlainText)
        }

        // The balance history's chart is walked as a table in a dialog is: one Tab stop, the
        // arrows left to right through every balance, each heard by its date and
        // balance.
        function test_the_balance_history_is_walked_through_every_balance_by_the_keyboard() {
            const points = createTemporaryQmlObject("import QtQuick; ListModel {}", scene)
            for (let i = 0; i < 24; ++i) {
                points.append({ date: String(i + 1).padStart(2, "0") + "/01/2026", balance: (100 + i) + ",00 €",
                                x: Math.round(i * 1000 / 23), y: 900 - i * 30, shown: true })
            }
            const page = make({ history_open: true, history_point_count: points.count, history_rows: points })
            const card = findChild(findChild(page, "history_view"), "card")
            tryVerify(() => card.visible, Patience.ms)
            const last = points.count - 1
            const marker = KeyedEntries.walk(test_case, scene.Window, card,
                                             [[Qt.Key_Right, 1], [Qt.Key_PageDown, 3], [Qt.Key_End, last],
                                              [Qt.Key_Down, last], [Qt.Key_Up, last - 1], [Qt.Key_Home, 0]], 8)
            compare(marker.Accessible.role, Accessible.ListItem)
            compare(marker.Accessible.name, "01/01/2026 · 100,00 €")
        }

        function test_history_chart_edge_cases() {
            const page = make({ history_open: true, history_point_count: 2, history_rows: two_points,
                                history_zero_line: -1, history_path: "M 0 900 L 1000 900 L 1000 100",
                                history_partial: true, history_future_entries: true,
                                history_change: "+150,00 €", history_middle_date: "" })
            compare(findChild(page, "zero_line").visible, false)
            compare(findChild(page, "middle_date_label").visible, false)
            compare(findChild(page, "partial_badge").visible, true)
            verify(findChild(page, "future_notice").visible)
            const chart = findChild(page, "chart")
            const last = findChild(page, "marker_1")
            verify(last)
            fuzzyCompare(last.x + 4, chart.plot_x + chart.plot_width, 0.5)
            fuzzyCompare(last.y + 4, chart.plot_height * 0.1, 0.5)
            page.history_zero_line = 500
            compare(findChild(page, "zero_line").visible, true)
            fuzzyCompare(findChild(page, "zero_line").y, chart.plot_height / 2, 0.5)
            compare(findChild(page, "figure_value").fontSizeMode, Text.HorizontalFit)
        }

        // A third of a narrow card cannot hold a large balance whole: each figure then takes a
        // line of its own, its amount at its full size; a long account name wraps.
        function test_history_figures_take_a_line_each_where_a_third_is_too_narrow_data() {
            return [{ tag: "wide", width: 1200, stacked: false }, { tag: "narrow", width: 600, stacked: true }]
        }
        function test_history_figures_take_a_line_each_where_a_third_is_too_narrow(data) {
            const page = make({ width: data.width, history_open: true, history_point_count: 2, history_rows: two_points,
                                history_account_name: "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en",
                                history_type_label: "Corriente", history_currency: "EUR",
                                history_first_balance: "−1 134 567 890,13 €", history_last_balance: "−1 134 567 890,13 €",
                                history_change: "0,00 €" })
            const figures = findChild(page, "figures")
            verify(figures)
            const boxes = [findChild(figures, "figure_0"), findChild(figures, "figure_1"), findChild(figures, "figure_2")]
            verify(boxes.every((box) => box !== null))
            for (const box of boxes.slice(1)) compare(box.y > boxes[0].y, data.stacked)
            for (const box of boxes) {
                verify(box.x + box.width <= figures.width + 0.5, "inside the card")
                const value = findChild(box, "figure_value")
                verify(value.width >= value.implicitWidth - 0.5, "the amount at its size: " + value.width)
            }
            const scope = findChild(page, "history_scope")
            verify(!scope.truncated, "the account's type shown")
            compare(scope.lineCount > 1, data.stacked)
        }

        // Both notes are amber; the card is warm white, and the tinted surface in Dark (the
        // theme test pins the values).
        function test_history_colours_data() {
            return [{ tag: "blue", theme: 0, card: "history_card" }, { tag: "copper", theme: 3, card: "history_card" },
                    { tag: "dark", theme: 4, card: "surface_muted" }]
        }
        function test_history_colours(data) {
            Theme.theme_index = data.theme
            const page = make({ history_open: true, history_point_count: 2, history_rows: two_points,
                                history_partial: true, history_future_entries: true })
            same_colour(findChild(page, "future_notice").color, Theme.warning, "the future-entries note")
            same_colour(findChild(page, "partial_badge").color, Theme.warning, "the partial-history note")
            same_colour(findChild(findChild(page, "history_view"), "card").color, Theme[data.card], "the card")
        }

        // Its footer's "Fermer" closes it as the × and Escape do, under the chart at its right.
        function test_history_closes_by_its_footer_button_data() {
            return [{ tag: "French", label: "Fermer" }, { tag: "German", language: "de", label: "Schließen" }]
        }
        function test_history_closes_by_its_footer_button(data) {
            verify(UiLanguage.select(data.language || ""))
            const page = make({ history_open: true, history_point_count: 2, history_rows: two_points })
            const view = findChild(page, "history_view")
            tryVerify(() => view.item !== null)
            const button = findChild(view.item, "history_footer_close")
            verify(button, "a footer button")
            compare(button.text, data.label)
            verify(button.primary)
            const card = findChild(view.item, "card")
            const content = findChild(view.item, "content")
            fuzzyCompare(button.x + button.width, content.x + content.width, 0.5)
            verify(content.y + content.height <= button.y, "the content ends above the footer")
            verify(button.y + button.height <= card.height, "the footer in the card")
            mouseClick(button)
            compare(page.history_open, false)
        }

        function test_history_closes_on_escape() {
            const page = make({ history_open: true })
            const view = findChild(page, "history_view")
            tryVerify(() => view.item !== null && view.item.activeFocus)
            keyClick(Qt.Key_Escape)
            compare(page.history_open, false)
        }

        // The mismatch band: its text at 12 px, 8 px in from its top and bottom, corners of 6 px
        // and no frame.
        function test_mismatch_notice_figures() {
            const page = make({ accounts: three_accounts, reconciliation_mismatch: true })
            const notice = findChild(page, "notice_text")
            const band = notice.parent
            compare(notice.font.pixelSize, 12)
            compare(band.radius, 6)
            compare(band.border.width, 0)
            compare(notice.y, 8)
            compare(band.height, notice.height + 16)
        }

        function test_dark_colours() {
            Theme.theme_index = 4
            const page = make({ accounts: three_accounts, reconciliation_mismatch: true })
            const notice = findChild(page, "notice_text")
            same_colour(notice.color, Theme.warning, "the mismatch text")
            same_colour(notice.parent.color, Theme.warning_soft, "the mismatch band")
            verify(Theme.dark)
        }

        // The editor answers the keys of the field being typed in: Return saves what the form
        // holds, Escape closes it without a save; while a save runs, neither does anything.
        function test_the_account_editors_keys_data() {
            return [
                { tag: "Return in the name", field: "name_field", key: Qt.Key_Return, busy: false, saves: 1, open: true },
                { tag: "Enter in the opening balance", field: "opening_field", key: Qt.Key_Enter, busy: false,
                  saves: 1, open: true },
                { tag: "Return while a save runs", field: "name_field", key: Qt.Key_Return, busy: true, saves: 0,
                  open: true },
                { tag: "Escape", field: "iban_field", key: Qt.Key_Escape, busy: false, saves: 0, open: false },
                { tag: "Escape while a save runs", field: "iban_field", key: Qt.Key_Escape, busy: true, saves: 0,
                  open: true },
            ]
        }
        function test_the_account_editors_keys(data) {
            const page = make({ account_editor_open: true, account_editor_name: "Livret",
                                account_editor_currency_code: "EUR", account_editor_opening_balance: "12,50" })
            const saves = spy(page, "save_account")
            findChild(page, data.field).forceActiveFocus()
            page.accounts_busy = data.busy
            keyClick(data.key)
            compare(saves.count, data.saves)
            compare(page.account_editor_open, data.open)
            if (data.saves > 0) {
                compare(Array.from(saves.signalArguments[0]), ["Livret", "EUR", "12,50", 0, ""])
            }
        }

        // Return in the statement's fields computes the gap as "Calculer l’écart" does, and never
        // confirms the reconciliation; Escape closes the panel.
        function test_the_reconciliation_panels_keys_data() {
            return [
                { tag: "Return in the balance", field: "statement_balance", key: Qt.Key_Return, checks: 1, open: true },
                { tag: "Enter in the balance", field: "statement_balance", key: Qt.Key_Enter, checks: 1, open: true },
                { tag: "Escape", field: "statement_balance", key: Qt.Key_Escape, checks: 0, open: false },
            ]
        }
        function test_the_reconciliation_panels_keys(data) {
            const page = make({ accounts: three_accounts, reconciliation_open: true,
                                account_choices: ["Joint", "Card", "Swiss"], reconciliation_account_index: 1,
                                reconciliation_date_text: "28/02/2026", reconciliation_balance_text: "-120,50",
                                reconciliation_balanced: true })
            const checks = spy(page, "reconciliation_date_changed")
            const records = spy(page, "add_reconciliation")
            findChild(page, data.field).forceActiveFocus()
            keyClick(data.key)
            compare(checks.count, data.checks)
            if (data.checks > 0) {
                compare(Array.from(checks.signalArguments[0]), ["28/02/2026", 1, "-120,50"])
            }
            compare(records.count, 0)
            compare(page.reconciliation_open, data.open)
        }
    }
}
