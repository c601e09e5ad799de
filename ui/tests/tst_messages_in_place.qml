import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience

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
            category_filter_entries: ["Toutes les catégories"]
            subcategory_filter_entries: ["Toutes les sous-catégories"]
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

    // The forms every message place is looked for in, each filled as a user finds it.
    ListModel {
        id: person_rows
        Component.onCompleted: {
            person_rows.append({ id: "p-1", name: "Ann" })
            person_rows.append({ id: "p-2", name: "Bob" })
        }
    }
    ListModel {
        id: split_lines
        Component.onCompleted: {
            split_lines.append({ text: "30,00", value: 1, is_header: false })
            split_lines.append({ text: "60,00", value: 1, is_header: false })
        }
    }
    ListModel {
        id: import_rows
        Component.onCompleted: import_rows.append({ row_text: "2", date_text: "05/03/2025", label: "Boulangerie",
                                                    category_text: "Alimentation", amount_text: "−3,20",
                                                    status_text: "Nouvelle", status: 0 })
    }
    ListModel {
        id: chooser_entries
        Component.onCompleted: {
            chooser_entries.append({ name: "Documents", path: "/home/ana/Documents", kind: 0, is_folder: true })
            chooser_entries.append({ name: "releve.csv", path: "/home/ana/releve.csv", kind: 3, is_folder: false })
        }
    }
    Component {
        id: settings_component
        SettingsPage {
            persons: person_rows
            import_accounts: ["Courant (EUR)"]
            import_column_names: ["Colonne 1", "Colonne 2", "Colonne 3", "Colonne 4"]
            import_optional_column_names: ["Aucune", "Colonne 1", "Colonne 2", "Colonne 3"]
            category_rule_choices: ["Alimentation", "Logement"]
        }
    }
    Component {
        id: csv_chooser_component
        FileChooserDialog {
            title: "Choisir un fichier CSV"
            extension_hint: ".csv"
            confirm_label: "Ouvrir"
            current_folder: "/home/ana"
            entries: chooser_entries
        }
    }
    Component {
        id: lines_component
        ListModel {}
    }
    Component {
        id: spy_component
        SignalSpy {}
    }
    Component {
        id: budgets_component
        BudgetsPage {}
    }


    TestCase {
        id: test_case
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
            Patience.settle(test_case, panel)
            tryVerify(() => message.visible, Patience.ms, "the message shows")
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

        // Whether `item` lies wholly inside the scrolling `view` that shows it.
        function wholly_in(item, view) {
            const at = item.mapToItem(scene, 0, 0)
            const box = view.mapToItem(scene, 0, 0)
            return item.visible && at.y >= box.y - 0.5 && at.y + item.height <= box.y + view.height + 0.5
        }

        // A refusal that names a field stands right under it, both in view, wherever the form
        // was scrolled when the refusal came; the editor's other slot stays empty.
        function test_a_refusal_stands_beside_the_field_it_names_data() {
            const cases = []
            for (const size of [[1280, 720], [1920, 1080]]) {
                const fields = [
                    { field: "name_field", refusal: "name_refusal", index: 1,
                      text: "Saisissez un nom de compte de 1 à 100 caractères." },
                    { field: "iban_field", refusal: "iban_refusal", index: 2,
                      text: "Saisissez l’IBAN de votre relevé, par exemple FR76\u00A03000\u00A06000\u00A00112\u00A03456\u00A07890\u00A0189, ou laissez le champ vide." },
                    { field: "opening_field", refusal: "opening_refusal", index: 4,
                      text: "Saisissez un solde de départ valide, par exemple 1\u00A0234,56." },
                    { field: "owner_5", refusal: "owners_refusal", index: 5,
                      text: "Sélectionnez un utilisateur enregistré comme titulaire." },
                ]
                for (const f of fields) {
                    cases.push({ tag: "account editor, " + f.field + ", " + size[0] + " × " + size[1],
                                 component: accounts_component, width: size[0], height: size[1],
                                 open: { account_editor_open: true, account_editor_id: "a-1" },
                                 panel: "editor_panel", body: "editor_body", field: f.field, message: f.refusal,
                                 other: "editor_status", given: { account_editor_refused_field: f.index },
                                 status: "accounts_status_text", text: f.text, start: f.index === 1 ? 2000 : 0 })
                }
            }
            const rule_fields = [
                { field: "editor_end", refusal: "end_refusal", index: 5,
                  text: "La date de fin ne peut pas précéder la date de début.", start: 0 },
                { field: "editor_start", refusal: "start_refusal", index: 4,
                  text: "Une échéance existante ne peut commencer qu’aujourd’hui ou plus tard.", start: 0 },
                { field: "editor_amount", refusal: "amount_refusal", index: 3, text: "Saisissez un montant valide.",
                  start: 2000 },
                { field: "editor_account", refusal: "account_refusal", index: 2, text: "Choisissez un compte.",
                  start: 2000 },
            ]
            for (const size of [[1400, 800, "fr"], [1280, 720, "pt"], [1920, 1080, "de"]]) {
                for (const f of rule_fields) {
                    cases.push({ tag: "rule editor, " + f.field + ", " + size[0] + " × " + size[1] + " " + size[2],
                                 component: scheduled_component, width: size[0], height: size[1],
                                 language: size[2], open: { rule_editor_mode: true, rule_editor_id: "r-1" },
                                 panel: "rule_editor", body: "editor_scroll", field: f.field, message: f.refusal,
                                 other: "editor_status", given: { rule_editor_refused_field: f.index },
                                 status: "status_text", text: f.text, start: f.start })
                }
            }
            for (const size of [[1280, 720], [1920, 1080]]) {
                cases.push({ tag: "loan form, owners, " + size[0] + " × " + size[1],
                             component: net_worth_editor_component, width: size[0], height: size[1],
                             open: { editor_mode: 3, liability_owner_choices: owners }, panel: "net_worth_editor",
                             body: "editor_body", field: "liability_owner_5", message: "owners_refusal",
                             other: "editor_status", given: { refused_field: 13 }, status: "status_text",
                             text: "Sélectionnez un utilisateur enregistré comme propriétaire.", start: 0 })
            }
            for (const size of [[1280, 720], [1920, 1080]]) {
                for (const text of ["Saisissez un montant supérieur à zéro, par exemple 1\u00A0234,56.",
                                    "Saisissez le montant sans signe : le champ « Type » indique s’il s’agit d’une dépense ou d’un revenu."]) {
                    cases.push({ tag: "transaction amount, " + size[0] + " × " + size[1] + ", " + text.slice(0, 20),
                                 component: editor_page_component, width: size[0], height: size[1],
                                 open: { editor_mode: 1 }, panel: "editor_loader", body: "section_loader",
                                 field: "amount_field", message: "amount_refusal", other: "status_notice",
                                 given: { transactions_refused_field: 1 }, status: "transactions_status_text",
                                 text: text, start: 2000 })
                }
            }
            for (const size of [[1280, 720], [1920, 1080]]) {
                cases.push({ tag: "transfer accounts, " + size[0] + " × " + size[1],
                             component: editor_page_component, width: size[0], height: size[1],
                             open: { editor_mode: 2 }, panel: "editor_loader", body: "section_loader",
                             field: "destination_field", message: "accounts_refusal", other: "status_notice",
                             given: { transactions_refused_field: 3 }, status: "transactions_status_text",
                             text: "Sélectionnez des comptes compatibles.", start: 2000 })
            }
            // A loan payment's correction refused for its category: under the category box.
            for (const size of [[1280, 720], [1920, 1080]]) {
                cases.push({ tag: "loan payment category, " + size[0] + " × " + size[1],
                             component: editor_page_component, width: size[0], height: size[1],
                             open: { editor_mode: 1, editor_transaction_id: "t", editor_protection_kind: 2 },
                             panel: "editor_loader", body: "section_loader", field: "payment_category_field",
                             message: "category_refusal", other: "status_notice",
                             given: { transactions_refused_field: 9 }, status: "transactions_status_text",
                             text: "Choisissez une catégorie de paiement valide.", start: 2000 })
            }
            return cases
        }

        function cleanup() {
            UiLanguage.select("")
        }

        function test_a_refusal_stands_beside_the_field_it_names(data) {
            if (data.language) UiLanguage.select(data.language)
            const page = make(data.component, Object.assign({ width: data.width, height: data.height }, data.open))
            settle_all(page)
            const loaded = findChild(page, data.panel)
            const panel = loaded.item !== undefined && loaded.item !== null ? loaded.item : loaded
            const found = findChild(panel, data.body)
            verify(found, "the editor's body " + data.body)
            const body = is_loader(found) ? found.item : found
            const flick = body.contentY !== undefined ? body : body.contentItem
            // The user is where the save was pressed, or at the form's other end.
            flick.contentY = Math.max(0, Math.min(data.start, flick.contentHeight - flick.height))
            settle_all(page)
            for (const key in data.given) {
                if (page[key] !== undefined) page[key] = data.given[key]
            }
            page[data.status] = data.text
            settle_all(page)
            Patience.settle(test_case, page)
            const message = findChild(panel, data.message)
            verify(message, "the refusal " + data.message)
            const slot = message.parent
            const field = findChild(panel, data.field)
            verify(message.visible, "the refusal shows")
            compare(message.text, data.text)
            const field_bottom = field.mapToItem(scene, 0, field.height).y
            const gap = slot.mapToItem(scene, 0, 0).y - field_bottom
            verify(gap >= 0 && gap <= 14, "the refusal stands " + gap + " px under " + data.field)
            verify(wholly_in(field, body), data.field + " is in view")
            verify(wholly_in(slot, body), "the refusal is in view: " + slot.mapToItem(scene, 0, 0).y + "+" + slot.height
                   + " in " + body.mapToItem(scene, 0, 0).y + "+" + body.height)
            verify(message.contentHeight <= slot.height + 0.5, "the refusal is not cut")
            const other = findChild(panel, data.other)
            const other_text = findChild(other, "message") || other
            verify(!other.visible || other_text.text === "", "the footer's slot stays empty")
        }

        // A refusal that stands is brought into view again with its field when the language
        // changes, wherever the user had scrolled the form since: its texts take other lines.
        function test_a_standing_refusal_comes_back_into_view_in_another_language_data() {
            return test_a_refusal_stands_beside_the_field_it_names_data().filter((c) => c.width < 1920)
        }
        function test_a_standing_refusal_comes_back_into_view_in_another_language(data) {
            if (data.language) UiLanguage.select(data.language)
            const page = make(data.component, Object.assign({ width: data.width, height: data.height }, data.open))
            settle_all(page)
            const loaded = findChild(page, data.panel)
            const panel = loaded.item !== undefined && loaded.item !== null ? loaded.item : loaded
            const found = findChild(panel, data.body)
            const body = is_loader(found) ? found.item : found
            const flick = body.contentY !== undefined ? body : body.contentItem
            for (const key in data.given) {
                if (page[key] !== undefined) page[key] = data.given[key]
            }
            page[data.status] = data.text
            settle_all(page)
            Patience.settle(test_case, page)
            const slot = findChild(panel, data.message).parent
            const field = findChild(panel, data.field)
            tryVerify(() => wholly_in(slot, body) && wholly_in(field, body), Patience.ms, "the refusal came into view")
            // The user scrolls the form to the end away from the refusal, then changes the language.
            const top = field.mapToItem(flick.contentItem, 0, 0).y
            const away = top > flick.contentHeight / 2 ? 0 : Math.max(0, flick.contentHeight - flick.height)
            flick.contentY = away
            settle_all(page)
            if (wholly_in(slot, body)) skip("the form shows the refusal from both its ends")
            UiLanguage.select(data.language === "de" ? "pt" : "de")
            settle_all(page)
            Patience.settle(test_case, page)
            tryVerify(() => wholly_in(slot, body) && wholly_in(field, body), Patience.ms,
                      data.message + " and " + data.field + " are in view again")
        }

        // The first shown item named `name` under `item`.
        function shown_child(item, name) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible) continue
                if (child.objectName === name) return child
                const found = shown_child(child, name)
                if (found) return found
            }
            return null
        }

        // Each refusal of the net-worth editor's forms that names a field stands right under
        // that field, both in view, wherever the form was scrolled when it came, at the sizes
        // and in the languages whose texts are longest; the footer's band stays empty.
        function test_a_net_worth_refusal_stands_under_its_field_data() {
            const new_mortgage = { editor_mode: 3, liability_kind_index: 0, liability_owner_choices: owners,
                                   loan_account_choices: ["Courant (EUR)"] }
            const simple_terms = { editor_mode: 4, editor_liability_id: "l-1", loan_terms_loaded: true,
                                   loan_terms_detailed: false, loan_account_choices: ["Courant (EUR)"] }
            const detailed_terms = { editor_mode: 4, editor_liability_id: "l-1", loan_terms_loaded: true,
                                     loan_terms_detailed: true, loan_account_choices: ["Courant (EUR)"],
                                     loan_summary_available: true }
            const failed = "Impossible d’enregistrer ce crédit. Vérifiez les dates, montants, durée, jour, taux et devise du compte."
            const rows = [
                { form: "new mortgage", open: new_mortgage, row: "rate_row", index: 6, text: failed },
                { form: "new mortgage", open: new_mortgage, row: "start_date_row", index: 4,
                  text: "La date de début ou de référence doit précéder la première échéance." },
                { form: "new mortgage", open: new_mortgage, row: "first_installment_row", index: 7, text: failed },
                { form: "new mortgage", open: new_mortgage, row: "payment_day_row", index: 8,
                  text: "Le jour habituel de prélèvement doit être celui de la première échéance." },
                { form: "new mortgage", open: new_mortgage, row: "payment_account_row", index: 11,
                  text: "Sélectionnez un compte de prélèvement du foyer." },
                { form: "new mortgage", open: new_mortgage, row: "liability_currency_row", index: 1, text: failed },
                { form: "new debt", open: { editor_mode: 3, liability_kind_index: 1 }, row: "initial_date_row",
                  index: 4, text: "Date de début invalide." },
                { form: "simple terms", open: simple_terms, row: "rate_row", index: 6, text: failed },
                { form: "simple terms", open: simple_terms, row: "valuation_date_row", index: 16, text: failed },
                { form: "simple terms", open: simple_terms, row: "start_date_row", index: 4, text: failed },
                { form: "changed terms", open: detailed_terms, row: "change_effective_date_row", index: 7,
                  text: "La date d’effet de la modification ne peut pas être passée." },
                { form: "changed terms", open: detailed_terms, row: "rate_row", index: 6, text: failed },
                { form: "outstanding update", open: { editor_mode: 4, editor_liability_id: "l-1" },
                  row: "outstanding_date_row", index: 16,
                  text: "Sélectionnez un passif et saisissez une date valide." },
                { form: "asset", open: { editor_mode: 1 }, field: "asset_currency_field", message: "currency_refusal",
                  index: 1, text: "Code devise invalide." },
                { form: "asset", open: { editor_mode: 1 }, field: "asset_value_field", message: "value_refusal",
                  index: 17, text: "Saisissez une valeur initiale valide." },
            ]
            const cases = []
            for (const size of [[1280, 720, "fr"], [1920, 1080, "de"], [853, 480, "fr"]]) {
                for (const r of rows) {
                    for (const start of [0, 5000]) {
                        cases.push(Object.assign({ tag: r.form + ", " + (r.row || r.field) + ", " + size[0] + " × "
                                                        + size[1] + " " + size[2] + (start ? ", scrolled to the end" : ""),
                                                   width: size[0], height: size[1], language: size[2], start: start }, r))
                    }
                }
            }
            return cases
        }

        function test_a_net_worth_refusal_stands_under_its_field(data) {
            UiLanguage.select(data.language)
            const page = make(net_worth_editor_component, Object.assign({ width: data.width, height: data.height },
                                                                        data.open))
            settle_all(page)
            const panel = findChild(page, "net_worth_editor")
            const body = findChild(panel, "editor_body")
            body.contentY = Math.max(0, Math.min(data.start, body.contentHeight - body.height))
            settle_all(page)
            // The keyboard on the footer's action, outside the form's fields: a field the user
            // types in keeps its place in view before a refusal that comes meanwhile, as the
            // typing walks judge.
            findChild(panel, "close_editor").take_keyboard_by_tab()
            page.refused_field = data.index
            page.status_text = data.text
            settle_all(page)
            Patience.settle(test_case, page)
            const holder = data.row ? shown_child(panel, data.row) : panel
            verify(holder, "the form shows " + (data.row || data.field))
            const field = shown_child(holder, data.row ? "field" : data.field)
            const message = findChild(holder, data.row ? "refusal" : data.message)
            verify(field && message)
            verify(message.visible, "the refusal shows")
            compare(message.text, data.text)
            const slot = message.parent
            const gap = slot.mapToItem(scene, 0, 0).y - field.mapToItem(scene, 0, field.height).y
            verify(gap >= 0 && gap <= 14, "the refusal stands " + gap + " px under the field")
            verify(wholly_in(field, body), "the field is in view")
            verify(wholly_in(slot, body), "the refusal is in view")
            verify(message.contentHeight <= slot.height + 0.5, "the refusal is not cut")
            verify(!findChild(panel, "editor_status").visible, "the footer's band stays empty")
            UiLanguage.select("")
        }

        // A field's refusal slot takes no room before its first refusal, so the editor opens
        // without a gap under each field; from then on it keeps its room, and the refusal
        // going or coming back moves no field.
        function test_a_slot_takes_room_from_its_first_refusal_and_keeps_it_data() {
            return [
                { tag: "account editor, IBAN", component: accounts_component, panel: "editor_panel",
                  open: { account_editor_open: true }, above: "iban_field", below: "opening_field",
                  given: "account_editor_refused_field", index: 2, status: "accounts_status_text",
                  text: "Saisissez l’IBAN de votre relevé, par exemple FR76\u00A03000\u00A06000\u00A00112\u00A03456\u00A07890\u00A0189, ou laissez le champ vide." },
                { tag: "new mortgage, rate", component: net_worth_editor_component, panel: "net_worth_editor",
                  open: { editor_mode: 3, liability_kind_index: 0 }, above: "rate_row", below: "payment_day_row",
                  given: "refused_field", index: 6, status: "status_text",
                  text: "Impossible d’enregistrer ce crédit. Vérifiez les dates, montants, durée, jour, taux et devise du compte." },
            ]
        }

        function test_a_slot_takes_room_from_its_first_refusal_and_keeps_it(data) {
            const page = make(data.component, Object.assign({ width: 1920, height: 1080 }, data.open))
            settle_all(page)
            const loaded = findChild(page, data.panel)
            const panel = loaded.item !== undefined && loaded.item !== null ? loaded.item : loaded
            // The field itself, in a row of the loan forms that holds its caption, field and slot.
            const named = shown_child(panel, data.above)
            const above = shown_child(named, "field") || named
            const below = shown_child(panel, data.below)
            const spacing = () => below.mapToItem(scene, 0, 0).y - above.mapToItem(scene, 0, above.height).y
            const opened = spacing()
            page[data.given] = data.index
            page[data.status] = data.text
            settle_all(page)
            const refused = spacing()
            verify(refused > opened + 12, "the refusal took its room: " + opened + " then " + refused)
            // Every field and caption, not the messages that come and go.
            const places = () => named_items(panel, null, []).filter((item) => !item.objectName.endsWith("refusal")
                                                                     && item.objectName !== "message"
                                                                     && item.objectName !== "editor_status")
                                     .map((item) => item.objectName + " " + item.mapToItem(scene, 0, 0).y)
            const before = places()
            for (const text of ["", data.text, ""]) {
                page[data.status] = text
                if (text !== "") page[data.given] = data.index
                settle_all(page)
                compare(spacing(), refused, "the slot keeps its room with \"" + text + "\"")
                compare(places(), before, "no field moves with \"" + text + "\"")
            }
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
                Patience.settle(test_case, page)
                tryVerify(() => message.visible === (text !== "") || data.message === "status_view", Patience.ms,
                          "the message shows")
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
                // The import's result answers its press: the line shows when the import pressed
                // comes back.
                { tag: "import done", component: imports_component, scroll: "scroller",
                  message: "result_line", status: "import_file_message", given: { import_file_name: "releve.csv" },
                  pressed: "import_csv", busy: "import_busy" },
                // The keyboard on the form's first box, too far above the line for both to show:
                // the line shows whole all the same.
                { tag: "import refused, the keyboard on the account", component: imports_component,
                  scroll: "scroller", message: "status_line", status: "import_status_text",
                  given: { import_file_name: "releve.csv" }, keyboard: "account_choice" },
                { tag: "import done, the keyboard on the account", component: imports_component,
                  scroll: "scroller", message: "result_line", status: "import_file_message",
                  given: { import_file_name: "releve.csv" }, pressed: "import_csv", busy: "import_busy",
                  keyboard: "account_choice" },
            ]
        }

        function test_a_message_below_the_fold_is_scrolled_into_view(data) {
            const section = make(data.component, Object.assign({ width: 852, height: 260 }, data.given || {}))
            waitForRendering(section)
            if (data.keyboard) {
                const box = findChild(findChild(section, data.keyboard), "box")
                box.forceActiveFocus(Qt.TabFocusReason)
                verify(box.activeFocus)
            }
            if (data.pressed) {
                section[data.pressed]()
                section[data.busy] = true
            }
            section[data.status] = scene.long_message
            if (data.pressed) section[data.busy] = false
            waitForRendering(section)
            const scroll = findChild(section, data.scroll)
            const message = findChild(section, data.message)
            verify(message.visible)
            // Brought into view once the column has placed it, however long that takes.
            const in_view = () => {
                const top = top_in(message, scroll)
                return top >= 0 && top + message.height <= scroll.height + 0.5
            }
            tryVerify(in_view, Patience.ms)
            const top = top_in(message, scroll)
            verify(in_view(), "the message lies at " + top + "–" + (top + message.height) + " in a view of "
                   + scroll.height)
        }

        // A page's status line: the rows under it stay where they are while it comes and goes.
        function test_a_status_line_never_moves_the_rows_data() {
            return [
                { tag: "scheduled payments", component: scheduled_component, width: 1400, height: 800,
                  rows: "tables", status: "status_text", busy: "busy" },
                { tag: "net worth", component: net_worth_component, width: 1280, height: 720,
                  rows: "net_worth_scroll", status: "status_text", busy: "busy" },
                { tag: "transactions", component: transactions_component, width: 1040, height: 720,
                  rows: "table_loader", status: "transactions_status_text", busy: "transactions_busy" },
                // Its only status line is the notice of a reload.
                { tag: "accounts", component: accounts_component, width: 1280, height: 720,
                  rows: "accounts_table", status: "", busy: "accounts_busy" },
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
                Patience.settle(test_case, page)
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
            // ---- Every message place of every form, found from the form itself ----
        //
        // A message place is a text that appears or goes on its own: a hidden text (or a
        // hidden item holding texts and perhaps the button that answers them, but no field),
        // an inactive loader whose item holds no field, or a shown text that is empty. What
        // appears with its fields (a section of the form) is no message, nor what says it is
        // a `form_section`: shown or hidden by what the form was opened on or by the user's
        // own choice (a split's lines), never as an answer. Each place is made to show a long message in a fresh form; no
        // control of the page (a field, a choice, a button, a list, any named item) may move,
        // widen or shrink. A busy state of the form is held to the same.

        function is_input(item) {
            return item.cursorPosition !== undefined || item.checked !== undefined || item.currentIndex !== undefined
                   || item.current_index !== undefined || is_list(item)
        }
        function is_control(item) {
            return is_input(item) || typeof item.clicked === "function"
        }
        function is_list(item) {
            return item.model !== undefined && item.contentY !== undefined
        }
        function is_text(item) {
            return item.elide !== undefined && item.lineCount !== undefined && item.cursorPosition === undefined
        }
        function is_loader(item) {
            return item.sourceComponent !== undefined && item.active !== undefined && item.status !== undefined
        }
        function holds_input(item) {
            if (is_input(item)) return true
            for (let i = 0; i < item.children.length; ++i) {
                if (holds_input(item.children[i])) return true
            }
            return false
        }
        // A text of its own, not the label of a button.
        function holds_text(item) {
            if (is_text(item)) return true
            if (is_control(item)) return false
            for (let i = 0; i < item.children.length; ++i) {
                if (holds_text(item.children[i])) return true
            }
            return false
        }
        function is_message(item) {
            return !is_control(item) && !holds_input(item) && holds_text(item)
        }
        function item_name(item) {
            return item.objectName !== "" ? item.objectName : String(item).split("(")[0]
        }

        // The message places under `item`, each with the path of child indices to it.
        function message_places(item, path, found) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                const at = path.concat([i])
                if (child.form_section === true && (!child.visible || (is_loader(child) && !child.active))) {
                    continue
                } else if (is_loader(child) && !child.active) {
                    found.push({ path: at, kind: "loader", name: item_name(child) })
                } else if (!child.visible) {
                    if (is_message(child)) found.push({ path: at, kind: "hidden", name: item_name(child) })
                } else if (is_text(child)) {
                    if (child.text === "") found.push({ path: at, kind: "empty", name: item_name(child) })
                } else if (!is_control(child)) {
                    message_places(child, at, found)
                }
            }
            return found
        }
        function at_path(root, path) {
            let item = root
            for (const index of path) item = item.children[index]
            return item
        }

        // The controls of `item` that show (not what is inside them), but the message and
        // what it holds.
        function page_controls(item, message, found) {
            if (item === message || !item.visible) return found
            if (is_control(item) || item.objectName !== "") found.push(item)
            if (!is_control(item)) {
                for (let i = 0; i < item.children.length; ++i) page_controls(item.children[i], message, found)
            }
            return found
        }
        function place_of(item) {
            const at = item.mapToItem(scene, 0, 0)
            // A field, a choice or a list keeps its width too, and a list its height.
            return { x: Math.round(at.x * 2) / 2, y: Math.round(at.y * 2) / 2,
                     width: is_input(item) ? Math.round(item.width * 2) / 2 : 0,
                     height: is_list(item) ? Math.round(item.height * 2) / 2 : 0 }
        }
        function fill_texts(item, text) {
            if (is_text(item) && item.text === "") item.text = text
            for (let i = 0; i < item.children.length; ++i) fill_texts(item.children[i], text)
        }
        // Shows the message place: its own text if it has one, else `text`. False when the
        // loaded item turns out to be a section rather than a message.
        function show_place(place, item, text) {
            if (place.kind === "loader") {
                item.active = true
                item.visible = true
                if (item.item === null || !is_message(item.item)) return false
                fill_texts(item.item, text)
            } else if (place.kind === "hidden") {
                item.visible = true
                fill_texts(item, text)
            } else {
                item.text = text
            }
            return true
        }
        function polish_pending(item) {
            if (isPolishScheduled(item)) return item
            for (let i = 0; i < item.children.length; ++i) {
                const pending = polish_pending(item.children[i])
                if (pending !== null) return pending
            }
            return null
        }
        function settle_all(root) {
            for (let round = 0; round < 20; ++round) {
                const pending = polish_pending(root)
                if (pending === null) break
                waitForItemPolished(pending)
            }
        }

        function open_form(data) {
            const page = data.component.createObject(scene, Object.assign({ width: data.width || 1280,
                                                                             height: data.height || 720 }, data.open))
            verify(page)
            settle_all(page)
            let form = page
            for (const name of data.form) {
                form = findChild(form, name)
                verify(form, "the form " + data.form.join(" › "))
                if (is_loader(form)) {
                    const loader = form
                    tryVerify(() => loader.item !== null, Patience.ms, "the form " + data.form.join(" › ") + " is loaded")
                    form = loader.item
                }
            }
            return { page: page, form: form }
        }
        // The first control that `change` moves, widens or shrinks, or "".
        function moved_by(opened, message, change) {
            const controls = page_controls(opened.page, message, [])
            const before = controls.map(place_of)
            if (!change()) return ""
            settle_all(opened.page)
            for (let i = 0; i < controls.length; ++i) {
                const now = place_of(controls[i])
                if (JSON.stringify(now) !== JSON.stringify(before[i])) {
                    return item_name(controls[i]) + " from " + JSON.stringify(before[i]) + " to " + JSON.stringify(now)
                }
            }
            return ""
        }

        function test_no_message_moves_a_control_data() {
            const splits = { editor_mode: 1, editor_split_lines: split_lines, editor_amount_display: "100,00",
                             splits_total_text: "100,00", splits_allocated_text: "90,00",
                             splits_remaining_text: "−10,00" }
            return [
                { tag: "general, new password", component: settings_component,
                  open: { settings_section: SettingsSections.general, open_password_state_known: true,
                          open_password_mode: 1 },
                  form: ["general_slot"], busy: [{ open_password_busy: true }] },
                { tag: "general, changed password", component: settings_component,
                  open: { settings_section: SettingsSections.general, open_password_state_known: true,
                          open_password_enabled: true, open_password_mode: 1 },
                  form: ["general_slot"] },
                { tag: "general, password removed", component: settings_component,
                  open: { settings_section: SettingsSections.general, open_password_state_known: true,
                          open_password_enabled: true, open_password_mode: 2 },
                  form: ["general_slot"] },
                { tag: "imports", component: settings_component,
                  open: { settings_section: SettingsSections.imports, import_file_name: "releve.csv",
                          import_preview_rows: import_rows },
                  form: ["imports_slot"], busy: [{ import_busy: true }] },
                { tag: "categories", component: settings_component,
                  open: { settings_section: SettingsSections.categories }, form: ["categories_slot"] },
                { tag: "category rules", component: settings_component,
                  open: { settings_section: SettingsSections.categories, categories_tab_index: 3 },
                  form: ["categories_slot", "rules_loader"] },
                { tag: "category editor", component: settings_component,
                  open: { settings_section: SettingsSections.categories, category_editor_open: true },
                  form: ["categories_slot", "editor_loader"] },
                { tag: "users", component: settings_component, open: { settings_section: SettingsSections.users },
                  form: ["users_slot"], busy: [{ persons_busy: true }] },
                { tag: "users, adding one", component: settings_component,
                  open: { settings_section: SettingsSections.users, add_person_form_open: true },
                  form: ["users_slot", "add_user_form"] },
                { tag: "csv chooser", component: csv_chooser_component, open: {}, form: [] },
                { tag: "new transaction", component: editor_page_component, open: { editor_mode: 1 },
                  form: ["editor_loader"] },
                { tag: "planned transaction linked to a payment", component: editor_page_component,
                  open: { editor_mode: 1, editor_transaction_id: "t-1", editor_status_index: 1,
                          planned_provenance_choice: 2 }, form: ["editor_loader"] },
                { tag: "split transaction", component: editor_page_component, open: splits, form: ["editor_loader"] },
                { tag: "transfer", component: editor_page_component, open: { editor_mode: 2 },
                  form: ["editor_loader"] },
                { tag: "cancellation", component: editor_page_component,
                  open: { editor_mode: 1, editor_transaction_id: "t-1", editor_protection_kind: 1,
                          cancellation_dialog_open: true }, form: ["cancellation_dialog_loader"] },
                { tag: "reconciliation", component: accounts_component, open: { reconciliation_open: true },
                  form: ["reconciliation_panel"] },
                { tag: "account editor", component: accounts_component,
                  open: { account_editor_open: true, account_editor_id: "a-1" }, form: ["editor_panel"] },
                { tag: "mortgage payment", component: editor_page_component,
                  open: { editor_mode: 1, editor_transaction_id: "t", editor_protection_kind: 2 },
                  form: ["editor_loader"] },
                { tag: "rule editor", component: scheduled_component, width: 1400, height: 800,
                  open: { rule_editor_mode: true }, form: ["rule_editor"] },
                { tag: "asset form", component: net_worth_editor_component, open: { editor_mode: 1 },
                  form: ["net_worth_editor"] },
                { tag: "valuation panel", component: net_worth_editor_component, open: { editor_mode: 2 },
                  form: ["net_worth_editor"] },
                { tag: "loan form", component: net_worth_editor_component, open: { editor_mode: 3 },
                  form: ["net_worth_editor"] },
                { tag: "net worth editor, mode 4", component: net_worth_editor_component, open: { editor_mode: 4 },
                  form: ["net_worth_editor"] },
                { tag: "budget line", component: budgets_component, open: { editor_open: true },
                  form: ["line_editor"] },
                { tag: "export", component: export_component, open: {}, form: [] },
            ]
        }

        // Hides a shown text again; a loader's item is not destroyed under its layout: the
        // form is made anew after it.
        function hide_place(place, item) {
            if (place.kind === "hidden") item.visible = false
            else if (place.kind === "empty") item.text = ""
            return place.kind !== "loader"
        }
        function places_of(opened) {
            return page_controls(opened.page, null, []).map(place_of)
        }

        function test_no_message_moves_a_control(data) {
            let opened = open_form(data)
            const places = message_places(opened.form, [], [])
            verify(places.length > 0, "the form has message places")
            const untouched = JSON.stringify(places_of(opened))
            const text = "Cette opération est protégée par un rapprochement confirmé. Son annulation est impossible."
            const faults = []
            for (const place of places) {
                const item = at_path(opened.form, place.path)
                // A slot under every field of a long form takes its room at its first message,
                // so that the form opens without a gap under each field (a case of its own
                // checks that first time): from then on its message moves nothing.
                const slot = item.parent
                if (slot && slot.room_from_first_message === true) {
                    slot.held_a_message = true
                    settle_all(opened.page)
                }
                const moved = moved_by(opened, item, () => show_place(place, item, text))
                if (moved !== "") faults.push(place.name + " (" + place.kind + ") moves " + moved)
                // The next place is tried on the form as it was opened.
                const hidden = hide_place(place, item)
                if (hidden) settle_all(opened.page)
                if (!hidden || JSON.stringify(places_of(opened)) !== untouched) {
                    opened.page.destroy()
                    opened = open_form(data)
                }
            }
            opened.page.destroy()
            for (const state of data.busy || []) {
                const opened = open_form(data)
                const moved = moved_by(opened, null, () => {
                    for (const key in state) opened.page[key] = state[key]
                    return true
                })
                if (moved !== "") faults.push(JSON.stringify(state) + " moves " + moved)
                opened.page.destroy()
            }
            for (const fault of faults) console.log(data.tag + ": " + fault)
            verify(faults.length === 0, faults.length + " message places move a control:\n" + faults.join("\n"))
        }

        // A refusal never hides what explains it: the split's refusal shows with the split's
        // remainder in view, the reconciliation's right under the figures it is about.
        function in_view(item, view) {
            const top = item.mapToItem(view, 0, 0).y
            return item.visible && top >= 0 && top + item.height <= view.height + 0.5
        }

        function test_a_split_refusal_shows_with_the_remainder_data() {
            return [
                { tag: "two lines, 1280 × 720", lines: 2, width: 1280, height: 720 },
                { tag: "five lines, 1280 × 720", lines: 5, width: 1280, height: 720 },
                { tag: "two lines, 1920 × 1080", lines: 2, width: 1920, height: 1080 },
            ]
        }

        function test_a_split_refusal_shows_with_the_remainder(data) {
            const lines = createTemporaryObject(lines_component, scene)
            for (let i = 0; i < data.lines; ++i) lines.append({ text: "10,00", value: 1, is_header: false })
            const page = make(editor_page_component, { width: data.width, height: data.height, editor_mode: 1,
                                                       editor_split_lines: lines, splits_total_text: "100,00",
                                                       splits_allocated_text: "110,00",
                                                       splits_remaining_text: "−10,00" })
            settle_all(page)
            const dialog = findChild(page, "editor_loader").item
            const form = findChild(dialog, "section_loader").item
            // The user was typing the label at the top of the form when the save refused.
            form.contentY = 0
            settle_all(page)
            const label = findChild(form, "label_field")
            const label_at = label.mapToItem(scene, 0, 0).y
            const remainder_shown = in_view(findChild(form, "remaining_line"), form)
            if (page.transactions_refused_field !== undefined) page.transactions_refused_field = 2
            page.transactions_status_text = "La ventilation doit correspondre au montant total."
            settle_all(page)
            Patience.settle(test_case, page)
            const refusal = findChild(form, "split_refusal")
            verify(refusal, "the refusal stands with the split")
            verify(in_view(refusal.parent, form) && refusal.text !== "", "the refusal shows")
            verify(in_view(findChild(form, "remaining_line"), form), "the remainder is in view with the refusal")
            if (remainder_shown) {
                compare(label.mapToItem(scene, 0, 0).y, label_at, "the fields stay where they were")
            }
            // Mended: the refusal goes and the split's last line stands whole in the form.
            page.splits_remaining_text = "0,00"
            page.splits_balanced = true
            page.transactions_refused_field = 0
            page.transactions_status_text = ""
            settle_all(page)
            Patience.settle(test_case, page)
            const complete = findChild(form, "complete_note")
            const top = complete.mapToItem(form, 0, 0).y
            verify(top >= 0 && top + complete.height <= form.height + 0.5,
                   "\"Ventilation complète\" lies whole at " + top + " in a body of " + form.height)
            compare(refusal.text, "")
        }

        function test_a_reconciliation_refusal_stands_under_its_figures_data() {
            return [
                { tag: "1280 × 720", height: 720 },
                { tag: "1920 × 1080", height: 1080 },
            ]
        }

        function test_a_reconciliation_refusal_stands_under_its_figures(data) {
            const page = make(accounts_component, { width: 1280, height: data.height, reconciliation_open: true })
            const panel = findChild(page, "reconciliation_panel").item
            page.reconciliation_error = "Saisissez un solde valide."
            settle_all(page)
            const error = findChild(panel, "reconciliation_error")
            const summary = findChild(panel, "summary")
            verify(error.visible)
            const gap = error.mapToItem(panel, 0, 0).y - (summary.mapToItem(panel, 0, 0).y + summary.height)
            verify(gap >= 0 && gap <= 40, "the refusal stands " + gap + " px under the figures")
            verify(in_view(findChild(panel, "statement_balance"), panel), "the balance field is in view")
        }
            // As the user meets it: a click aimed at a field before a message came lands in that
        // field after it, and what is typed goes there.
        function centre_of(item) {
            return item.mapToItem(scene, item.width / 2, item.height / 2)
        }

        function test_the_next_click_lands_in_the_field_aimed_at() {
            const page = make(settings_component, { width: 1280, height: 720,
                                                    settings_section: SettingsSections.general,
                                                    open_password_state_known: true })
            const general = findChild(page, "general_slot").item
            mouseClick(findChild(general, "set_password_button"))
            settle_all(page)
            const panel = findChild(general, "password_panel").item
            const saves = createTemporaryObject(spy_component, scene, { target: page, signalName: "set_open_password" })
            mouseClick(findChild(findChild(panel, "new_field").item, "input"))
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_C)
            const aimed = centre_of(findChild(findChild(panel, "confirm_field").item, "input"))
            keyClick(Qt.Key_Return)
            compare(saves.count, 1)
            page.open_password_error = 1
            settle_all(page)
            verify(findChild(panel, "new_refusal").visible, "the refusal shows")
            mouseClick(scene, aimed.x, aimed.y)
            keyClick(Qt.Key_D)
            compare(page.open_password_confirm_text, "d", "the retyped password went into the confirmation")
            compare(page.open_password_new_text, "abc")
        }

        function test_the_next_click_lands_in_the_transfer_amount() {
            const page = make(editor_page_component, { width: 1280, height: 720, editor_mode: 2,
                                                       editor_account_labels: ["Courant", "Épargne", "Compte US"],
                                                       transfer_destination_accounts: ["Épargne"] })
            settle_all(page)
            const dialog = findChild(page, "editor_loader").item
            const amount = findChild(dialog, "transfer_amount_field")
            const aimed = centre_of(amount)
            // The source picked has no other account in its currency: the controller says so.
            page.transfer_destination_accounts = []
            settle_all(page)
            verify(findChild(dialog, "no_account_note").visible, "the note shows")
            mouseClick(scene, aimed.x, aimed.y)
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_2)
            compare(page.transfer_amount, "12", "the amount went into the amount field")
        }
    }
}
