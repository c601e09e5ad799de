import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience

Item {
    id: scene
    width: 1200
    height: 800

    ListModel {
        id: split_lines
    }
    ListModel {
        id: payment_categories
    }

    Component {
        id: page_component
        TransactionsPage {
            width: 1200
            height: 800
            editor_account_labels: ["Courant", "Épargne"]
            editor_category_labels: ["Aucune catégorie", "Alimentation", "Loisirs"]
            editor_category_items: [{ text: "Alimentation", value: 1, is_header: false },
                                    { text: "Loisirs", value: 2, is_header: false }]
            transfer_destination_accounts: ["Épargne"]
            transfer_asset_choices: ["Actions"]
            editor_date: "05/03/2025"
        }
    }

    Component {
        id: spy_component
        SignalSpy {}
    }

    TestCase {

        id: test_case
        name: "TransactionEditor"
        when: windowShown

        function same_colour(actual, expected, message) {
            verify(Qt.colorEqual(actual, expected), (message || "") + ": " + actual + " is not " + expected)
        }

        function make(properties) {
            const page = createTemporaryObject(page_component, scene, properties || {})
            verify(page)
            waitForRendering(page)
            return page
        }

        function spy(target, signal_name) {
            return createTemporaryObject(spy_component, scene, { target: target, signalName: signal_name })
        }

        function editor(page) {
            return findChild(page, "editor_loader").item
        }

        function shown(parent, name) {
            const item = findChild(parent, name)
            return item !== null && item.visible
        }

        function section(page) {
            return findChild(editor(page), "section_loader").item
        }

        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
            RegionalFormat.locale_index = 0
            split_lines.clear()
        }

        // A regional format chosen for the next start: both editors say that the dates are
        // still read in the running one.
        function test_a_pending_regional_format_is_said_in_the_editor_data() {
            return [
                { tag: "transaction, pending", mode: 1, pending: true },
                { tag: "transfer, pending", mode: 2, pending: true },
                { tag: "transaction, nothing pending", mode: 1, pending: false },
            ]
        }
        function test_a_pending_regional_format_is_said_in_the_editor(data) {
            const page = make({ editor_mode: data.mode, regional_format_pending: data.pending })
            const notice = findChild(editor(page), "regional_format_notice")
            verify(notice)
            compare(notice.visible, data.pending)
            compare(notice.text, "Le format régional choisi s’applique au prochain démarrage.")
        }

        function test_what_each_item_offers_data() {
            return [
                { tag: "new transaction", mode: 1, id: "", kind: 0, title: "Nouvelle opération", section: "form_column", quick: false, cancel: false, remove: false, save: "Enregistrer", notice: "" },
                { tag: "ordinary", mode: 1, id: "t", kind: 0, title: "Modifier la transaction", section: "form_column", quick: true, cancel: false, remove: true, save: "Enregistrer", notice: "" },
                { tag: "recurring occurrence", mode: 1, id: "t", kind: 1, title: "Modifier la transaction", section: "form_column", quick: true, cancel: true, remove: false, save: "Enregistrer", notice: "recurring_notice" },
                { tag: "mortgage payment", mode: 1, id: "t", kind: 2, title: "Modifier la transaction", section: "correction_column", quick: false, cancel: true, remove: false, save: "Enregistrer la correction", notice: "" },
                { tag: "protection loading", mode: 1, id: "t", kind: 5, title: "Modifier la transaction", section: "form_column", quick: false, cancel: false, remove: false, save: "Enregistrer", notice: "loading_notice" },
                { tag: "linked", mode: 1, id: "t", kind: 3, title: "Modifier la transaction", section: "form_column", quick: false, cancel: false, remove: false, save: "Enregistrer", notice: "linked_notice" },
                { tag: "reconciled", mode: 1, id: "t", kind: 4, title: "Modifier la transaction", section: "form_column", quick: false, cancel: false, remove: false, save: "Enregistrer", notice: "reconciled_notice" },
                { tag: "new transfer", mode: 2, id: "", kind: 3, title: "Nouveau virement", section: "transfer_column", quick: false, cancel: false, remove: false, save: "", notice: "" },
            ]
        }

        function test_what_each_item_offers(data) {
            const page = make({ editor_mode: data.mode, editor_transaction_id: data.id, editor_protection_kind: data.kind })
            const dialog = editor(page)
            compare(findChild(dialog, "editor_title").text, data.title)
            verify(findChild(section(page), data.section) !== null)
            compare(shown(dialog, "quick_actions"), data.quick)
            compare(shown(dialog, "cancel_transaction_button"), data.cancel)
            compare(shown(dialog, "delete_button"), data.remove)
            compare(shown(dialog, "save_correction_button"), data.save !== "")
            compare(shown(dialog, "save_transfer_button"), data.mode === 2)
            if (data.save !== "") {
                compare(findChild(dialog, "save_correction_button").text, data.save)
                compare(findChild(dialog, "save_correction_button").enabled, data.kind < 3)
            }
            for (const name of ["loading_notice", "recurring_notice", "linked_notice", "reconciled_notice"]) {
                compare(shown(dialog, name), name === data.notice, name)
            }
        }

        function test_panel_geometry() {
            const page = make({ editor_mode: 1, editor_transaction_id: "t" })
            const dialog = editor(page)
            compare(dialog.width, 390)
            compare(findChild(page, "editor_loader").x, 810)
            const close = findChild(dialog, "close_button")
            compare(close.mapToItem(page, 0, 0).x, 1150)
            compare(close.width, 34)
            const header = findChild(dialog, "editor_header")
            compare(header.mapToItem(dialog, 0, 0).y, 16)
            const footer = findChild(dialog, "editor_footer")
            compare(footer.mapToItem(dialog, 0, 0).y, 800 - 50)
            const cancel = findChild(dialog, "cancel_button")
            const save = findChild(dialog, "save_correction_button")
            const remove = findChild(dialog, "delete_button")
            // Cancel and save share what the delete leaves, each keeping room for its label.
            verify(cancel.width >= cancel.implicitWidth)
            verify(save.width >= save.implicitWidth)
            compare(remove.width, remove.implicitWidth)
            compare(cancel.width + save.width + remove.width + 16, 358)
            verify(remove.x > save.x)
        }

        function test_rows_of_the_panel_data() {
            return [
                { tag: "new transaction", id: "", kind: 0, status: "", section_y: 60, taken: 131 },
                { tag: "recurring occurrence", id: "t", kind: 1, status: "", section_y: -1, taken: 229 },
                { tag: "status line", id: "", kind: 0, status: "Montant invalide.", section_y: -1, taken: 141 },
            ]
        }

        function test_rows_of_the_panel(data) {
            const page = make({ editor_mode: 1, editor_transaction_id: data.id, editor_protection_kind: data.kind,
                                transactions_status_text: data.status })
            const dialog = editor(page)
            const body = findChild(dialog, "section_loader")
            let notices = 0
            for (const name of ["status_notice", "recurring_notice"]) {
                const notice = findChild(dialog, name)
                if (notice.visible) {
                    notices += notice.height
                }
            }
            if (data.section_y >= 0) {
                compare(body.y + 16, data.section_y)
            }
            compare(body.height, 800 - data.taken - notices)
            // A refusal stands between the section and the footer's separator.
            const refusal = findChild(dialog, "status_notice")
            const below = refusal.visible ? refusal.height + 10 : 0
            if (refusal.visible) {
                compare(refusal.mapToItem(dialog, 0, 0).y, body.mapToItem(dialog, 0, 0).y + body.height + 10)
            }
            const separator = findChild(dialog, "editor_separator")
            compare(separator.mapToItem(dialog, 0, 0).y, body.mapToItem(dialog, 0, 0).y + body.height + 10 + below)
            compare(findChild(dialog, "editor_footer").mapToItem(dialog, 0, 0).y, 800 - 50)
        }

        // The protection check of a stored transaction arrives while the user may be about
        // to click a field: the form does not move when the loading line gives way.
        function test_the_form_keeps_its_place_when_the_check_arrives() {
            const page = make({ editor_mode: 1, editor_transaction_id: "t", editor_protection_kind: 5 })
            const dialog = editor(page)
            const body = findChild(dialog, "section_loader")
            const loading_y = body.mapToItem(dialog, 0, 0).y
            page.editor_protection_kind = 0
            Patience.settle(test_case, dialog)
            tryVerify(() => !shown(dialog, "loading_notice"), Patience.ms, "the loading notice goes")
            compare(body.mapToItem(dialog, 0, 0).y, loading_y)
        }

        function test_cancel_and_save_share_the_footer() {
            const page = make({ editor_mode: 1 })
            const dialog = editor(page)
            compare(findChild(dialog, "cancel_button").width, 175)
            compare(findChild(dialog, "save_correction_button").width, 175)
            verify(!findChild(dialog, "delete_button").visible)
        }

        // One footer in every mode: Cancel, the save, then the delete at the editor's right
        // edge, where a user who learnt it on a transaction finds it on a transfer.
        function test_every_footer_reads_cancel_save_delete_data() {
            return [
                { tag: "stored transaction", open: { editor_mode: 1, editor_transaction_id: "t" },
                  title: "Modifier la transaction", save: "save_correction_button" },
                { tag: "stored transfer", open: { editor_mode: 2, transfer_id: "x" },
                  title: "Modifier le virement", save: "save_transfer_button" },
            ]
        }

        function test_every_footer_reads_cancel_save_delete(data) {
            const page = make(data.open)
            const dialog = editor(page)
            compare(findChild(dialog, "editor_title").text, data.title)
            const order = ["cancel_button", data.save, "delete_button"].map((name) => findChild(dialog, name))
            for (const button of order) verify(button.visible, button.objectName + " shows")
            verify(order[0].x < order[1].x, "Cancel stands left of the save")
            verify(order[1].x < order[2].x, "the delete stands right of the save")
            compare(order[2].x + order[2].width, 358, "the delete ends at the footer's right edge")
        }

        function test_close_and_cancel_only_close() {
            const page = make({ editor_mode: 1, transactions_busy: true })
            const dialog = editor(page)
            verify(!findChild(dialog, "cancel_button").enabled)
            mouseClick(findChild(dialog, "close_button"))
            compare(page.editor_mode, 0)
            page.transactions_busy = false
            page.editor_mode = 2
            mouseClick(findChild(editor(page), "cancel_button"))
            compare(page.editor_mode, 0)
        }

        function test_save_sends_the_fields_in_the_windows_order() {
            const page = make({ editor_mode: 1, editor_account_index: 1, editor_is_credit: 1,
                                editor_amount: "12,50", editor_label: "Pain",
                                editor_category_index: 2, editor_status_index: 1, planned_provenance_choice: 2,
                                occurrence_index: 3 })
            const saves = spy(page, "save_transaction")
            mouseClick(findChild(editor(page), "save_correction_button"))
            compare(saves.count, 1)
            compare(Array.from(saves.signalArguments[0]), [1, "05/03/2025", 1, "12,50", "Pain", 2, 1, 2, 3])
        }

        function test_correction_is_saved_instead_of_a_save() {
            const page = make({ editor_mode: 1, editor_transaction_id: "m-1", editor_protection_kind: 2,
                                mortgage_payment_principal_text: "600,00", mortgage_payment_interest_text: "200,00",
                                mortgage_payment_insurance_text: "12,40", mortgage_payment_category_index: 1 })
            const saves = spy(page, "save_transaction")
            const corrections = spy(page, "save_mortgage_payment_correction")
            mouseClick(findChild(editor(page), "save_correction_button"))
            compare(saves.count, 0)
            compare(Array.from(corrections.signalArguments[0]), ["m-1", "600,00", "200,00", "12,40", 1])
        }

        // The payment's category list offers only what its save accepts: the payment
        // categories, or "no category" (the payment's own kept) when there are none.
        function test_payment_category_list_offers_what_can_be_saved_data() {
            return [
                { tag: "payment categories", labels: ["Aucune catégorie", "Logement › Prêt immobilier"],
                  items: payment_categories, offered: ["Prêt immobilier"] },
                { tag: "none to offer", labels: ["Aucune catégorie"], items: [], offered: ["Aucune catégorie"] },
            ]
        }

        function test_payment_category_list_offers_what_can_be_saved(data) {
            payment_categories.clear()
            payment_categories.append({ text: "LOGEMENT", value: -1, is_header: true })
            payment_categories.append({ text: "Prêt immobilier", value: 1, is_header: false })
            const page = make({ editor_mode: 1, editor_transaction_id: "t", editor_protection_kind: 2,
                                mortgage_payment_category_labels: data.labels,
                                mortgage_payment_categories: data.items, mortgage_payment_category_index: 1 })
            const field = findChild(section(page), "payment_category_field")
            mouseClick(findChild(field, "field_button"))
            tryVerify(() => field.popup_id !== null && field.popup_id.opened)
            const popup = field.popup_id
            const list = findChild(popup.contentItem, "list")
            const offered = []
            const first = findChild(popup.contentItem, "first_entry")
            if (first.visible) {
                offered.push(first.text)
            }
            for (let i = 0; i < list.children.length; ++i) {
                const row = list.children[i]
                if (row.is_header === false && row.visible) {
                    offered.push(row.text)
                }
            }
            compare(offered, data.offered)
            // The list holds its entries without an empty band for the one left out.
            verify(popup.height <= list.height + 4, "list " + list.height + " in " + popup.height)
            field.close_popup()
        }

        function test_transfer_save_by_kind_data() {
            return [
                { tag: "between accounts", kind: 0, transfers: 1, assets: 0 },
                { tag: "to an asset", kind: 1, transfers: 0, assets: 1 },
                { tag: "from an asset", kind: 2, transfers: 0, assets: 1 },
            ]
        }

        function test_transfer_save_by_kind(data) {
            const page = make({ editor_mode: 2, transfer_kind: data.kind, transfer_source_index: 1,
                                transfer_destination_index: 0, transfer_asset_index: 0, transfer_date: "06/03/2025",
                                transfer_amount: "40", transfer_label: "Épargne", transfer_status_index: 0 })
            const transfers = spy(page, "save_transfer")
            const assets = spy(page, "record_asset_transfer")
            mouseClick(findChild(editor(page), "save_transfer_button"))
            compare(transfers.count, data.transfers)
            compare(assets.count, data.assets)
            if (data.assets) {
                compare(Array.from(assets.signalArguments[0]), [data.kind, 1, 0, "06/03/2025", "40", "Épargne"])
            } else {
                compare(Array.from(transfers.signalArguments[0]), [1, 0, "06/03/2025", "40", "Épargne", 0, 1, -1])
            }
            const body = section(page)
            compare(shown(body, "destination_picker"), data.kind === 0)
            compare(shown(body, "asset_picker"), data.kind !== 0)
            compare(shown(body, "asset_note"), data.kind !== 0)
            compare(shown(body, "transfer_status_choice"), data.kind === 0)
        }

        function test_transfer_save_needs_a_counterpart() {
            const page = make({ editor_mode: 2, transfer_destination_accounts: [] })
            const body = section(page)
            verify(!findChild(editor(page), "save_transfer_button").enabled)
            verify(shown(body, "no_account_note"))
            same_colour(findChild(body, "no_account_note").color, Theme.error)
            page.transfer_kind = 1
            verify(findChild(editor(page), "save_transfer_button").enabled)
        }

        function test_source_pick_asks_for_its_counterparts() {
            const page = make({ editor_mode: 2 })
            const changes = spy(page, "transfer_source_changed")
            findChild(section(page), "source_field").activated(1)
            compare(page.transfer_source_index, 1)
            compare(changes.signalArguments[0][0], 1)
        }

        function test_form_enabled_states_data() {
            return [
                { tag: "ordinary", kind: 0, account: true, date: true, amount: true, label: true, date_label: "Date", original: false },
                { tag: "recurring", kind: 1, account: false, date: true, amount: true, label: false, date_label: "Date de comptabilisation", original: true },
                // While the protection loads nothing is claimed: every field takes input.
                { tag: "loading", kind: 5, account: true, date: true, amount: true, label: true, date_label: "Date", original: false },
                { tag: "protected", kind: 4, account: false, date: false, amount: false, label: false, date_label: "Date", original: false },
                { tag: "linked", kind: 3, account: false, date: false, amount: false, label: false, date_label: "Date", original: false },
            ]
        }

        function test_form_enabled_states(data) {
            const page = make({ editor_mode: 1, editor_transaction_id: "t", editor_protection_kind: data.kind,
                                editor_scheduled_due_date: "01/03/2025" })
            const form = section(page)
            compare(findChild(form, "account_field").enabled, data.account)
            compare(findChild(form, "date_field").enabled, data.date)
            compare(findChild(form, "label_field").enabled, data.label)
            compare(findChild(form, "amount_field").enabled, data.amount)
            compare(shown(form, "original_date_row"), data.original)
            if (data.original) {
                compare(findChild(form, "original_date_row").text, "Échéance initialement prévue : 01/03/2025")
            }
            const labels = []
            const column = findChild(form, "form_column")
            for (let i = 0; i < column.children.length; ++i) {
                const label = findChild(column.children[i], "field_label")
                if (label) {
                    labels.push(label.text)
                }
            }
            verify(labels.indexOf(data.date_label) >= 0, labels.join("|"))
        }

        // Every control of the form the keyboard could reach, split lines included.
        function reachable_controls(item, found) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible) continue
                if (child.activeFocusOnTab || child.focusPolicy !== undefined && (child.focusPolicy & Qt.TabFocus)) {
                    found.push(child)
                }
                reachable_controls(child, found)
            }
            return found
        }

        // A protected row reads as protected in every field: none is drawn as a field to type
        // in, none takes the focus or what is typed, and a posted scheduled payment being
        // corrected takes its date and its amounts alone.
        function test_every_field_follows_the_protection_data() {
            return [
                { tag: "protected by a confirmed statement", kind: 4,
                  open: [] },
                { tag: "linked", kind: 3, open: [] },
                { tag: "posted scheduled payment", kind: 1,
                  open: ["date_field", "amount_field", "split_amount", "split_amount"] },
            ]
        }

        function test_every_field_follows_the_protection(data) {
            split_lines.clear()
            split_lines.append({ text: "40,00", value: 1, is_header: false })
            split_lines.append({ text: "10,00", value: 2, is_header: false })
            const page = make({ editor_mode: 1, editor_transaction_id: "t", editor_protection_kind: data.kind,
                                editor_amount: "50,00", editor_split_lines: split_lines })
            const form = section(page)
            const controls = reachable_controls(form, [])
            verify(controls.length >= 8, controls.length + " controls")
            const open = controls.filter(control => control.enabled).map(control => {
                for (let item = control; item !== form; item = item.parent) {
                    if (/_field$|^split_/.test(item.objectName)) return item.objectName
                }
                return "?"
            })
            compare(open.join(" "), data.open.join(" "))
            const amount = findChild(form, "amount_field")
            amount.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_5)
            compare(page.editor_amount !== "50,00", data.open.indexOf("amount_field") >= 0, "the amount takes typing")
            split_lines.clear()
        }

        function test_typing_raises_with_the_whole_text() {
            const page = make({ editor_mode: 1 })
            const form = section(page)
            const amounts = spy(page, "editor_amount_changed")
            const suggestions = spy(page, "apply_category_suggestion")
            const amount = findChild(form, "amount_field")
            amount.forceActiveFocus()
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_2)
            compare(page.editor_amount, "12")
            compare(amounts.count, 2)
            compare(amounts.signalArguments[1][0], "12")
            page.editor_amount = "5"
            compare(amount.text, "5")
            compare(amounts.count, 2)
            findChild(form, "label_field").forceActiveFocus()
            keyClick(Qt.Key_P)
            compare(suggestions.signalArguments[0][0], "p")
            compare(page.editor_label, "p")
            compare(amount.placeholderText, "125,42")
            RegionalFormat.locale_index = 1
            compare(amount.placeholderText, "125.42")
        }

        function test_planned_status_shows_the_provenance() {
            const page = make({ editor_mode: 1, editor_transaction_id: "t" })
            const form = section(page)
            const status = findChild(form, "status_field")
            status.activated(1)
            compare(page.editor_status_index, 1)
            const origin = findChild(form, "origin_loader")
            verify(origin.active)
            verify(!shown(origin.item, "occurrence_search"))
            const confirm = findChild(origin.item, "confirm_origin_button")
            verify(confirm.visible && confirm.enabled)
            findChild(origin.item, "provenance_choice").activated(2)
            compare(page.planned_provenance_choice, 2)
            verify(shown(origin.item, "occurrence_search"))
            verify(!shown(origin.item, "occurrence_picker"))
            page.occurrence_candidates = ["01/03/2025 · Loyer · −650,00 · 1a2b3c4d"]
            verify(shown(origin.item, "occurrence_picker"))
            const finds = spy(page, "find_occurrences")
            // The button lies below the form's visible part: it is clicked as the toolkit would.
            findChild(origin.item, "find_occurrences_button").clicked()
            compare(finds.count, 1)
            page.occurrence_message = "Aucune échéance compatible à cette date."
            same_colour(findChild(origin.item, "occurrence_note").color, Theme.warning)
            findChild(origin.item, "provenance_choice").activated(0)
            verify(!findChild(origin.item, "confirm_origin_button").enabled)
            status.activated(0)
            verify(!origin.active)
        }

        // The controller updates the line being typed in its slot: the row and its field stay,
        // so the focus and the cursor stay where the user types.
        function test_split_amount_keeps_the_focus() {
            split_lines.append({ text: "", value: 0, is_header: false })
            split_lines.append({ text: "", value: 3, is_header: false })
            const page = make({ editor_mode: 1, editor_split_lines: split_lines, splits_total_text: "12,00 €",
                                splits_allocated_text: "0,00 €", splits_remaining_text: "12,00 €" })
            const form = section(page)
            verify(shown(form, "splits_heading"))
            verify(shown(form, "splits_totals"))
            const updates = spy(page, "update_split_line")
            page.update_split_line.connect((row, category, amount) => split_lines.setProperty(row, "text", amount))
            const row = findChild(form, "split_row_1")
            const field = findChild(row, "split_amount")
            field.forceActiveFocus()
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_5)
            compare(updates.count, 2)
            compare(Array.from(updates.signalArguments[0]), [1, 3, "1"])
            compare(Array.from(updates.signalArguments[1]), [1, 3, "15"])
            verify(findChild(form, "split_row_1") === row)
            verify(field.activeFocus)
            compare(field.text, "15")
            compare(field.cursorPosition, 2)
            const removes = spy(page, "remove_split_line")
            mouseClick(findChild(row, "split_remove"))
            compare(removes.signalArguments[0][0], 1)
            page.editor_protection_kind = 1
            verify(!findChild(row, "split_remove").enabled)
            verify(findChild(row, "split_amount").enabled)
        }

        // A split line with a long category and a large amount: the category's name wraps whole
        // at its size, the row growing with it, and the amount shows every digit.
        function test_a_split_line_shows_its_category_and_amount_whole() {
            const long_name = "Abonnement de la famille Lefèvre-Dubois-Martinez à Saint-Rémy"
            split_lines.append({ text: "1234567000,00", value: 1, is_header: false })
            split_lines.append({ text: "890,12", value: 2, is_header: false })
            const page = make({ editor_mode: 1, editor_split_lines: split_lines,
                                editor_category_labels: ["Aucune catégorie", long_name, "Loisirs"],
                                editor_category_items: [{ text: long_name, value: 1, is_header: false },
                                                        { text: "Loisirs", value: 2, is_header: false }] })
            const form = section(page)
            const row = findChild(form, "split_row_0")
            const category = findChild(row, "split_category")
            const label = findChild(findChild(category, "field_button"), "label")
            compare(label.text, long_name)
            verify(!label.truncated, "category whole")
            verify(label.lineCount > 2, "category wrapped onto " + label.lineCount + " lines")
            compare(label.fontInfo.pixelSize, label.font.pixelSize, "at its size")
            verify(category.height > 38, "the field grows")
            verify(row.height >= category.height)
            const amount = findChild(row, "split_amount")
            verify(amount.contentWidth <= amount.width - amount.leftPadding - amount.rightPadding,
                   "amount " + amount.contentWidth + " in " + amount.width)
            compare(amount.cursorPosition, 0)
            // The second line keeps the usual height; it starts under the grown one, its amount
            // field as wide as the first one's, in one column.
            const next = findChild(form, "split_row_1")
            compare(next.height, 38)
            const next_amount = findChild(next, "split_amount")
            compare(next_amount.width, amount.width)
            compare(next_amount.mapToItem(form, 0, 0).x, amount.mapToItem(form, 0, 0).x)
            verify(next.mapToItem(row, 0, 0).y >= row.height)
        }

        // A line added at the foot of a form that scrolls comes into view whole, with the
        // split's figures under it: none stands cut at the form's edge.
        function test_an_added_split_line_comes_into_view_with_its_figures_data() {
            return [
                { tag: "first line", lines: 0 },
                { tag: "third line", lines: 2 },
                { tag: "first line again, its figures shown before", lines: 1, cleared: true },
            ]
        }
        function test_an_added_split_line_comes_into_view_with_its_figures(data) {
            for (let i = 0; i < data.lines; ++i) split_lines.append({ text: "", value: 0, is_header: false })
            const page = make({ height: 520, editor_mode: 1, editor_split_lines: split_lines,
                                splits_total_text: "60,00 €", splits_allocated_text: "0,00 €",
                                splits_remaining_text: "60,00 €" })
            page.add_split_line.connect(() => split_lines.append({ text: "", value: 0, is_header: false }))
            const form = section(page)
            if (data.cleared) {
                waitForRendering(form)
                split_lines.clear()
                waitForRendering(form)
            }
            const added = data.cleared ? 0 : data.lines
            verify(form.contentHeight > form.height + 100, "the form scrolls")
            // Scrolled just far enough to show the button at the form's foot.
            const button = findChild(form, "add_split_button")
            form.contentY = button.mapToItem(form.contentItem, 0, button.height).y - form.height
            waitForRendering(form)
            mouseClick(button)
            const in_view = (item) => {
                const top = item.mapToItem(form.contentItem, 0, 0).y
                return top >= form.contentY - 0.5 && top + item.height <= form.contentY + form.height + 0.5
            }
            // The figures are hidden while the split has no line: their stale place can stand
            // in view before the line is made, so both are awaited, shown and placed.
            const totals = findChild(form, "splits_totals")
            const line = () => findChild(form, "split_row_" + added)
            tryVerify(() => totals.visible && in_view(totals) && line() !== null && in_view(line()),
                      Patience.ms, "the added line and the split's figures in view")
            // Once shown, the line takes the keyboard in its amount, and the view stays.
            tryVerify(() => findChild(line(), "split_amount").activeFocus, Patience.ms, "the line's amount")
            waitForRendering(form)
            verify(in_view(totals), "the split's figures stay in view")
            verify(in_view(line()), "the added line stays in view")
        }

        // A user who goes on to another field before the controller's line comes keeps the
        // keyboard there: the line shows without taking it.
        function test_an_added_line_leaves_the_keyboard_moved_elsewhere_meanwhile() {
            const page = make({ editor_mode: 1, editor_split_lines: split_lines,
                                splits_total_text: "60,00 €", splits_allocated_text: "0,00 €",
                                splits_remaining_text: "60,00 €" })
            const form = section(page)
            const button = findChild(form, "add_split_button")
            mouseClick(button)
            const label = findChild(form, "label_field")
            mouseClick(label)
            tryVerify(() => label.activeFocus, Patience.ms, "the label field, clicked")
            split_lines.append({ text: "", value: 0, is_header: false })
            tryVerify(() => findChild(form, "split_row_0") !== null, Patience.ms, "the line made")
            Patience.settle(test_case, form)
            waitForRendering(form)
            verify(label.activeFocus, "the keyboard stays in the label field")
        }

        function test_split_totals() {
            split_lines.append({ text: "12", value: 1, is_header: false })
            const page = make({ editor_mode: 1, editor_split_lines: split_lines, splits_total_text: "12,00 €",
                                splits_allocated_text: "12,00 €", splits_remaining_text: "0,00 €",
                                splits_balanced: true })
            const totals = findChild(section(page), "splits_totals")
            compare(findChild(totals, "total_line").text, "Total : 12,00 €")
            compare(findChild(totals, "allocated_line").text, "Ventilé : 12,00 €")
            compare(findChild(totals, "remaining_line").text, "Reste : 0,00 €")
            verify(shown(totals, "complete_note"))
            verify(!shown(totals, "error_note"))
            same_colour(findChild(totals, "complete_note").color, Theme.success)
            page.splits_balanced = false
            page.splits_message = "Montant invalide."
            verify(shown(totals, "error_note"))
            same_colour(findChild(totals, "error_note").color, Theme.error)
            same_colour(totals.color, Theme.surface_muted)
            same_colour(totals.border.color, Theme.border_subtle)
            split_lines.clear()
            verify(!shown(section(page), "splits_totals"))
            verify(!shown(section(page), "splits_heading"))
        }

        function test_mortgage_split_raises_all_three() {
            const page = make({ editor_mode: 1, editor_transaction_id: "m", editor_protection_kind: 2,
                                mortgage_payment_principal_text: "600", mortgage_payment_interest_text: "200",
                                mortgage_payment_insurance_text: "12", mortgage_payment_loan_name: "Maison",
                                mortgage_payment_total_text: "812,00 €" })
            const body = section(page)
            compare(findChild(body, "loan_line").text, "Prêt : Maison")
            compare(findChild(body, "total_line").text, "Total réellement payé : 812,00 €")
            const splits = spy(page, "mortgage_split_changed")
            findChild(body, "interest_field").forceActiveFocus()
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_5)
            compare(splits.count, 1)
            compare(Array.from(splits.signalArguments[0]), ["600", "2005", "12"])
            compare(page.mortgage_payment_interest_text, "2005")
        }

        function test_make_recurring_waits_for_no_split() {
            split_lines.append({ text: "", value: 0, is_header: false })
            const page = make({ editor_mode: 1, editor_transaction_id: "t", editor_split_lines: split_lines })
            const button = findChild(editor(page), "make_recurring_button")
            verify(!button.enabled)
            compare(button.accessible_label, "Créer une règle récurrente à partir de cette opération")
            split_lines.clear()
            verify(button.enabled)
            const makes = spy(page, "make_recurring_from_transaction")
            findChild(button, "focus_scope").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            compare(makes.count, 1)
        }

        function test_cancel_this_operation_opens_the_question() {
            const page = make({ editor_mode: 1, editor_transaction_id: "t", editor_protection_kind: 1 })
            mouseClick(findChild(editor(page), "cancel_transaction_button"))
            verify(page.cancellation_dialog_open)
        }

        function test_colours_follow_the_theme_data() {
            return [{ tag: "blue", theme: 0 }, { tag: "copper", theme: 3 }, { tag: "dark", theme: 4 }]
        }

        function test_colours_follow_the_theme(data) {
            Theme.theme_index = data.theme
            const page = make({ editor_mode: 1, editor_transaction_id: "t", editor_protection_kind: 3,
                                transactions_status_text: "Erreur" })
            const dialog = editor(page)
            same_colour(dialog.color, Theme.surface, "panel")
            same_colour(dialog.border.color, Theme.border_subtle, "panel border")
            same_colour(findChild(dialog, "editor_separator").color, Theme.border_subtle, "separator")
            same_colour(findChild(dialog, "editor_title").color, Theme.text, "title")
            same_colour(findChild(dialog, "status_notice").color, Theme.error, "status notice")
            same_colour(findChild(dialog, "linked_notice").color, Theme.text_muted, "linked notice")
        }

        function test_texts_in_five_languages_data() {
            return [
                { tag: "fr", code: "", title: "Nouveau virement", kind: "Entre deux comptes", save: "Enregistrer", note: "Utilisez uniquement un actif distinct des comptes déjà suivis." },
                { tag: "de", code: "de", title: "Neue Überweisung", kind: "Zwischen zwei Konten", save: "Speichern", note: "Nur eine Anlage verwenden, die von bereits erfassten Konten getrennt ist." },
                { tag: "en", code: "en", title: "New transfer", kind: "Between two accounts", save: "Save", note: "Use only an asset separate from accounts already tracked." },
                { tag: "es", code: "es", title: "Nueva transferencia", kind: "Entre dos cuentas", save: "Guardar", note: "Use solo un activo distinto de las cuentas ya registradas." },
                { tag: "pt", code: "pt", title: "Nova transferência", kind: "Entre duas contas", save: "Guardar", note: "Use apenas um ativo distinto das contas já registadas." },
            ]
        }

        function test_texts_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            const page = make({ editor_mode: 2, transfer_kind: 1 })
            const dialog = editor(page)
            compare(findChild(dialog, "editor_title").text, data.title)
            compare(findChild(dialog, "save_transfer_button").text, data.save)
            compare(findChild(section(page), "transfer_kind_field").model[0], data.kind)
            compare(findChild(section(page), "asset_note").text, data.note)
            compare(findChild(dialog, "close_button").accessible_label.length > 0, true)
        }

        function test_labelled_values_take_each_languages_punctuation_data() {
            return [
                { tag: "fr", code: "", loan: "Prêt : Maison", total: "Total réellement payé : —" },
                { tag: "en", code: "en", loan: "Loan: Maison", total: "Actual amount paid: —" },
                { tag: "de", code: "de", loan: "Darlehen: Maison", total: "" },
            ]
        }

        function test_labelled_values_take_each_languages_punctuation(data) {
            verify(UiLanguage.select(data.code))
            const page = make({ editor_mode: 1, editor_transaction_id: "m", editor_protection_kind: 2,
                                mortgage_payment_loan_name: "Maison", mortgage_payment_total_text: "—" })
            compare(findChild(section(page), "loan_line").text, data.loan)
            if (data.total !== "") {
                compare(findChild(section(page), "total_line").text, data.total)
            }
            verify(findChild(section(page), "date_line").text.indexOf(" :") < 0 || data.code === "")
        }

        function test_stored_texts_are_plain() {
            const page = make({ editor_mode: 1, editor_transaction_id: "m", editor_protection_kind: 2,
                                mortgage_payment_loan_name: "<img src=x>", transactions_status_text: "<b>x</b>" })
            compare(findChild(section(page), "loan_line").textFormat, Text.PlainText)
            compare(findChild(editor(page), "status_notice").textFormat, Text.PlainText)
        }

        // The editor answers the keys of the field being typed in: Return saves as the footer's
        // primary button does (nothing while it is disabled), Escape closes without a save.
        function test_the_editors_keys_data() {
            return [
                { tag: "Return in the amount saves the operation", mode: 1, field: "amount_field",
                  key: Qt.Key_Return, busy: false, saves: 1, transfers: 0, mode_after: 1 },
                { tag: "Enter in the label saves the operation", mode: 1, field: "label_field", key: Qt.Key_Enter,
                  busy: false, saves: 1, transfers: 0, mode_after: 1 },
                { tag: "Return in the transfer's amount saves the transfer", mode: 2, field: "transfer_amount_field",
                  key: Qt.Key_Return, busy: false, saves: 0, transfers: 1, mode_after: 2 },
                { tag: "Return while a save runs", mode: 1, field: "amount_field", key: Qt.Key_Return, busy: true,
                  saves: 0, transfers: 0, mode_after: 1 },
                { tag: "Escape closes the operation", mode: 1, field: "label_field", key: Qt.Key_Escape,
                  busy: false, saves: 0, transfers: 0, mode_after: 0 },
                { tag: "Escape closes the transfer", mode: 2, field: "transfer_label_field", key: Qt.Key_Escape,
                  busy: false, saves: 0, transfers: 0, mode_after: 0 },
                { tag: "Escape while a save runs", mode: 1, field: "label_field", key: Qt.Key_Escape, busy: true,
                  saves: 0, transfers: 0, mode_after: 1 },
            ]
        }
        function test_the_editors_keys(data) {
            const page = make({ editor_mode: data.mode, editor_amount: "12,50", transfer_amount: "40",
                                transfer_destination_index: 0 })
            const saves = spy(page, "save_transaction")
            const transfers = spy(page, "save_transfer")
            findChild(editor(page), data.field).forceActiveFocus()
            page.transactions_busy = data.busy
            keyClick(data.key)
            compare(saves.count, data.saves)
            compare(transfers.count, data.transfers)
            compare(page.editor_mode, data.mode_after)
        }

        // A question asked from the editor, answered while the editor stays: the field typed in
        // before has the keys again, and a second Escape closes the editor.
        function test_the_editor_answers_again_after_its_question_data() {
            // The date of a posted occurrence of a schedule stays open to typing.
            return [
                { tag: "delete card, Escape", dialog: "delete", protection: 0, answer: "escape" },
                { tag: "delete card, Annuler", dialog: "delete", protection: 0, answer: "cancel_button" },
                { tag: "cancellation question, Escape", dialog: "cancellation", protection: 1, answer: "escape" },
                { tag: "cancellation question, Annuler", dialog: "cancellation", protection: 1,
                  answer: "cancel_button" },
            ]
        }
        function test_the_editor_answers_again_after_its_question(data) {
            const page = make({ editor_mode: 1, editor_transaction_id: "t-1", editor_protection_kind: data.protection })
            const field = data.protection === 0 ? findChild(editor(page), "label_field")
                                                : findChild(findChild(editor(page), "date_field"), "line_edit")
            field.forceActiveFocus()
            verify(field.activeFocus)
            const open = data.dialog + "_dialog_open"
            page[open] = true
            const question = findChild(page, data.dialog + "_dialog_loader").item
            verify(question)
            if (data.answer === "escape") {
                keyClick(Qt.Key_Escape)
            } else {
                mouseClick(findChild(question, data.answer))
            }
            verify(!page[open])
            compare(page.editor_mode, 1)
            verify(field.activeFocus, "the field typed in before the question")
            keyClick(Qt.Key_Escape)
            compare(page.editor_mode, 0)
        }

        // Return in the date of the occurrence search looks for the occurrences, as the button
        // under it does: the transaction is not saved.
        function test_return_in_the_occurrence_date_runs_the_search() {
            const page = make({ editor_mode: 1, editor_transaction_id: "t", editor_amount: "12,50",
                                editor_status_index: 1, planned_provenance_choice: 2 })
            const saves = spy(page, "save_transaction")
            const finds = spy(page, "find_occurrences")
            const origin = findChild(section(page), "origin_loader").item
            findChild(findChild(origin, "occurrence_date"), "line_edit").forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(finds.count, 1)
            compare(saves.count, 0)
            compare(page.editor_mode, 1)
            keyClick(Qt.Key_Escape)
            compare(page.editor_mode, 0)
        }

        // The delete question over the editor: Escape keeps the item and leaves the editor open.
        function test_escape_keeps_the_item_the_delete_card_asks_about() {
            const page = make({ editor_mode: 1, editor_transaction_id: "t-1" })
            page.delete_dialog_open = true
            verify(findChild(page, "delete_dialog_loader").item)
            const deletes = spy(page, "delete_transaction")
            keyClick(Qt.Key_Escape)
            verify(!page.delete_dialog_open)
            compare(deletes.count, 0)
            compare(page.editor_mode, 1)
        }
    }
}
