import QtQuick
import QtTest
import Quillmoor

// Where the messages land: an editor's refusal in view above its footer however far its
// form is scrolled, and a page's status line in a place of its own, so that a message
// appearing or going never moves the rows under the pointer.
Item {
    id: scene
    width: 1700
    height: 1000

    readonly property string long_message: "Le disque est plein : rien n’a été enregistré. Libérez de la place, "
                                           + "puis réessayez. Le disque est plein : rien n’a été enregistré."

    // A role named "id" cannot be written as a list element: the rows are appended.
    ListModel {
        id: rule_rows
        Component.onCompleted: rule_rows.append({ id: "r-1", label: "Loyer", account: "Courant", category: "Logement",
                                                  frequency: "Mensuelle", amount: "−800,00 €",
                                                  next_date: "05/04/2026", active: true })
    }
    ListModel {
        id: account_rows
        Component.onCompleted: account_rows.append({ id: "a-1", name: "Courant", balance_text: "1 234,56", balance_money: "1 234,56 €", currency: "EUR",
                                                 balance_sign: 1, account_type: 0, type_label: "Courant",
                                                 owners_text: "Ann", reconciliation_gap_date: "" })
    }
    ListModel {
        id: owners
        Component.onCompleted: {
            for (let i = 0; i < 6; ++i) owners.append({ id: "p-" + i, name: "Personne " + i, selected: i === 0 })
        }
    }
    ListModel {
        id: transaction_rows
        Component.onCompleted: transaction_rows.append({ id: "t-1", date: "05/03/2025", label: "Boulangerie",
                                                     category: "Alimentation", account: "Courant", credit: "",
                                                     debit: "3,20", direction: 2, is_transfer: false })
    }

    Component {
        id: scheduled_component
        ScheduledPaymentsPage {
            rules: rule_rows
            account_labels: ["Courant (EUR)"]
        }
    }
    Component {
        id: accounts_component
        AccountsPage {
            accounts: account_rows
            account_choices: ["Courant"]
            account_owner_choices: owners
        }
    }
    Component {
        id: net_worth_component
        NetWorthPage {}
    }
    Component {
        id: transactions_component
        TransactionsPage {
            transactions: transaction_rows
            transaction_filter_accounts: ["Tous les comptes", "Courant"]
            transaction_filter_a: ["Toutes les catégories"]
            transaction_filter_b: ["Toutes les sous-catégories"]
        }
    }

    Component {
        id: backups_component
        BackupsSection {
            data_folder_path: "/home/ana/Documents/Quillmoor"
        }
    }
    Component {
        id: imports_component
        ImportsSection {
            import_accounts: ["Courant (EUR)"]
        }
    }

    Component {
        id: editor_page_component
        TransactionsPage {
            editor_account_labels: ["Courant", "Épargne"]
            editor_category_labels: ["Aucune catégorie", "Alimentation"]
            editor_category_items: [{ text: "Alimentation", value: 1, is_header: false }]
            transfer_destination_accounts: ["Épargne"]
            transfer_asset_choices: ["Actions"]
            editor_date: "05/03/2025"
        }
    }
    Component {
        id: net_worth_editor_component
        NetWorthPage {
            tab_index: 1
        }
    }
    Component {
        id: export_component
        FileChooserDialog {
            title: "Exporter les transactions"
            extension_hint: ".csv"
            save_mode: true
            confirm_label: "Exporter"
            current_folder: "/home/ana"
        }
    }

    TestCase {
        name: "MessagesInPlace"
        when: windowShown

        function make(component, properties) {
            const page = createTemporaryObject(component, scene, properties)
            verify(page)
            return page
        }

        function top_in(item, other) {
            return item.mapToItem(other, 0, 0).y
        }

        // The refusal lies inside the panel between its top and its footer's buttons, and
        // inside the window: wherever the form was scrolled to, it is in view.
        function verify_in_view(panel, message, button) {
            waitForRendering(panel)
            verify(message.visible, "the message shows")
            const top = top_in(message, panel)
            const bottom = top + message.height
            verify(top >= 0, "the message starts at " + top + " in the panel")
            verify(bottom <= top_in(button, panel) + 0.5,
                   "the message ends at " + bottom + ", below the buttons at " + top_in(button, panel))
            verify(top_in(message, scene) + message.height <= scene.height, "the message is inside the window")
            const text = findChild(message, "message")
            verify(text.implicitHeight <= message.height, "the message is not cut")
        }

        function test_an_editors_refusal_is_in_view_above_its_buttons_data() {
            return [
                { tag: "rule editor, 1400 × 800", component: scheduled_component, width: 1400, height: 800,
                  open: { rule_editor_mode: true }, loader: "rule_editor", message: "editor_status",
                  button: "editor_save", status: "status_text", text: "Montant invalide." },
                { tag: "rule editor, a long refusal", component: scheduled_component, width: 1400, height: 800,
                  open: { rule_editor_mode: true, rule_editor_id: "r-1" }, loader: "rule_editor",
                  message: "editor_status", button: "editor_save", status: "status_text", text: scene.long_message },
                { tag: "account editor, 1280 × 560", component: accounts_component, width: 1280, height: 560,
                  open: { account_editor_open: true, account_editor_id: "a-1" }, loader: "editor_panel",
                  message: "editor_status", button: "save_button", status: "accounts_status_text",
                  text: "IBAN invalide." },
                { tag: "reconciliation, 1280 × 420", component: accounts_component, width: 1280, height: 420,
                  open: { reconciliation_open: true }, loader: "reconciliation_panel",
                  message: "reconciliation_error", button: "confirm_button", status: "reconciliation_error",
                  text: scene.long_message },
            ]
        }

        function test_an_editors_refusal_is_in_view_above_its_buttons(data) {
            const page = make(data.component, Object.assign({ width: data.width, height: data.height }, data.open))
            const panel = findChild(page, data.loader).item
            verify(panel)
            page[data.status] = data.text
            verify_in_view(panel, findChild(panel, data.message), findChild(panel, data.button))
        }

        // Every shown item with a name inside `item`, but the message and what it holds.
        function named_items(item, message, found) {
            if (item === message) return found
            if (item.objectName !== "" && item.visible) found.push(item)
            for (let i = 0; i < item.children.length; ++i) named_items(item.children[i], message, found)
            return found
        }

        // A refusal appearing and going moves no field of the editor: the click aimed at a
        // field before the message lands on it after.
        function test_a_refusal_moves_no_field_data() {
            return [
                { tag: "new transaction", component: editor_page_component, panel: "editor_loader",
                  open: { editor_mode: 1 }, status: "transactions_status_text", message: "status_notice",
                  field: "label_field" },
                { tag: "transfer", component: editor_page_component, panel: "editor_loader",
                  open: { editor_mode: 2 }, status: "transactions_status_text", message: "status_notice",
                  field: "transfer_amount_field" },
                { tag: "mortgage payment", component: editor_page_component, panel: "editor_loader",
                  open: { editor_mode: 1, editor_transaction_id: "t", editor_protection_kind: 2 },
                  status: "transactions_status_text", message: "status_notice", field: "principal_field" },
                { tag: "asset form", component: net_worth_editor_component, panel: "net_worth_editor",
                  open: { editor_mode: 1 }, status: "status_text", message: "editor_status",
                  field: "asset_currency_field" },
                { tag: "valuation panel", component: net_worth_editor_component, panel: "net_worth_editor",
                  open: { editor_mode: 2 }, status: "status_text", message: "editor_status",
                  field: "valuation_value_field" },
                { tag: "export", component: export_component, panel: "", open: {}, status: "status_text",
                  message: "status_view", field: "file_name_field" },
            ]
        }

        function test_a_refusal_moves_no_field(data) {
            const page = make(data.component, Object.assign({ width: 1280, height: 720 }, data.open))
            waitForRendering(page)
            const loaded = data.panel === "" ? page : findChild(page, data.panel)
            const panel = loaded.item !== undefined && loaded.item !== null ? loaded.item : loaded
            const message = findChild(panel, data.message)
            verify(message, "the message " + data.message)
            const before = named_items(panel, message, [])
            verify(before.some((item) => item.objectName === data.field), "the form shows " + data.field)
            const places = before.map((item) => item.mapToItem(scene, 0, 0))
            for (const text of ["Saisissez un montant valide.", scene.long_message, ""]) {
                page[data.status] = text
                waitForRendering(page)
                verify(message.visible === (text !== "") || data.message === "status_view", "the message shows")
                for (let i = 0; i < before.length; ++i) {
                    const now = before[i].mapToItem(scene, 0, 0)
                    compare(Qt.point(now.x, now.y), Qt.point(places[i].x, places[i].y),
                            before[i].objectName + " with the message \"" + text + "\"")
                }
            }
        }

        // A section's message below its buttons, under the fold of a short window, is
        // scrolled into view when it appears.
        function test_a_message_below_the_fold_is_scrolled_into_view_data() {
            return [
                { tag: "backup refused", component: backups_component, scroll: "scroll_area",
                  message: "backup_error_line", status: "backup_status_text" },
                { tag: "backup made", component: backups_component, scroll: "scroll_area",
                  message: "backup_success_line", status: "backup_success_text" },
                { tag: "import refused", component: imports_component, scroll: "scroller",
                  message: "status_line", status: "import_status_text", given: { import_file_name: "releve.csv" } },
                { tag: "import done", component: imports_component, scroll: "scroller",
                  message: "result_line", status: "import_file_message", given: { import_file_name: "releve.csv" } },
            ]
        }

        function test_a_message_below_the_fold_is_scrolled_into_view(data) {
            const section = make(data.component, Object.assign({ width: 852, height: 260 }, data.given || {}))
            waitForRendering(section)
            section[data.status] = scene.long_message
            waitForRendering(section)
            const scroll = findChild(section, data.scroll)
            const message = findChild(section, data.message)
            verify(message.visible)
            const top = top_in(message, scroll)
            verify(top >= 0 && top + message.height <= scroll.height + 0.5,
                   "the message lies at " + top + "–" + (top + message.height) + " in a view of " + scroll.height)
        }

        // A page's status line: the rows under it stay where they are while it comes and goes.
        function test_a_status_line_never_moves_the_rows_data() {
            return [
                { tag: "scheduled payments", component: scheduled_component, width: 1400, height: 800,
                  rows: "tables", status: "status_text", busy: "busy" },
                { tag: "net worth", component: net_worth_component, width: 1280, height: 720,
                  rows: "net_worth_scroll", status: "status_text", busy: "loading" },
                { tag: "transactions", component: transactions_component, width: 1040, height: 720,
                  rows: "table_loader", status: "transactions_status_text", busy: "transactions_state" },
                // Its only status line is the notice of a reload.
                { tag: "accounts", component: accounts_component, width: 1280, height: 720,
                  rows: "accounts_table", status: "", busy: "accounts_state" },
            ]
        }

        function test_a_status_line_never_moves_the_rows(data) {
            const page = make(data.component, { width: data.width, height: data.height })
            const rows = findChild(page, data.rows)
            waitForRendering(page)
            const before = top_in(rows, page)
            for (const [status, busy] of [["Impossible de charger.", false], [scene.long_message, false],
                                          ["", true], [scene.long_message, true], ["", false]]) {
                if (data.status !== "") page[data.status] = status
                page[data.busy] = busy
                waitForRendering(page)
                compare(top_in(rows, page), before, "message \"" + status + "\", busy " + busy)
            }
        }

        function test_a_status_line_shows_whole_in_its_place_data() {
            return [
                { tag: "scheduled payments", component: scheduled_component, width: 1040, name: "status_line",
                  status: "status_text" },
                { tag: "net worth", component: net_worth_component, width: 1040, name: "net_worth_status",
                  status: "status_text" },
                { tag: "transactions", component: transactions_component, width: 1040, name: "status_message",
                  status: "transactions_status_text" },
            ]
        }

        function test_a_status_line_shows_whole_in_its_place(data) {
            const page = make(data.component, { width: data.width, height: 720 })
            page[data.status] = scene.long_message
            waitForRendering(page)
            const line = findChild(page, data.name)
            verify(line.visible)
            verify(line.width >= 200, "the line has room: " + line.width)
            verify(line.contentWidth <= line.width + 0.5 && line.contentHeight <= line.height + 0.5,
                   "the message fits: " + line.contentWidth + " × " + line.contentHeight + " in "
                   + line.width + " × " + line.height)
            verify(!line.truncated)
        }
    }
}
