import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience

// A click elsewhere while an editor beside a list holds what the user typed: the same
// question at every window size, whether the editor stands beside the list or lies over it
// under a shade; nothing is asked while nothing typed would be lost.
Item {
    id: scene
    width: 1920
    height: 1080

    ListModel {
        id: transaction_rows
        Component.onCompleted: {
            for (let i = 0; i < 2; ++i) {
                transaction_rows.append({ id: "t-" + i, date: "05/03/2025", label: "Boulangerie " + i,
                                          category: "Alimentation", account: "Courant", credit: "", debit: "3,20",
                                          direction: 2, is_transfer: false })
            }
        }
    }
    ListModel {
        id: account_rows
        Component.onCompleted: {
            for (let i = 0; i < 2; ++i) {
                account_rows.append({ id: "a-" + i, name: "Compte " + i, balance_text: "1 234,56",
                                      balance_money: "1 234,56 €", currency: "EUR", balance_sign: 1, account_type: 0,
                                      type_label: "Courant", owners_text: "Ann", reconciliation_gap_date: "" })
            }
        }
    }
    ListModel {
        id: rule_rows
        Component.onCompleted: {
            for (let i = 0; i < 2; ++i) {
                rule_rows.append({ id: "r-" + i, label: "Loyer " + i, account: "Courant", category: "Logement",
                                   frequency: "Mensuelle", amount: "−800,00 €", next_date: "05/04/2026", active: true })
            }
        }
    }

    Component {
        id: transactions_component
        TransactionsPage {
            transactions: transaction_rows
            transaction_filter_accounts: ["Tous les comptes", "Courant"]
            category_filter_entries: ["Toutes les catégories"]
            subcategory_filter_entries: ["Toutes les sous-catégories"]
            editor_account_labels: ["Courant", "Épargne"]
            editor_category_labels: ["Aucune catégorie", "Alimentation"]
            editor_category_items: [{ text: "Alimentation", value: 1, is_header: false }]
            editor_date: "05/03/2025"
        }
    }
    Component {
        id: accounts_component
        AccountsPage {
            accounts: account_rows
            account_choices: ["Compte 0", "Compte 1"]
        }
    }
    Component {
        id: scheduled_component
        ScheduledPaymentsPage {
            rules: rule_rows
            account_labels: ["Courant (EUR)"]
        }
    }
    Component {
        id: spy_component
        SignalSpy {}
    }

    TestCase {
        id: test_case
        name: "EditorChanges"
        when: windowShown

        function cleanup() {
            UiLanguage.select("")
        }

        function settle(page) {
            waitForItemPolished(page)
            Patience.settle(test_case, page)
        }

        function test_a_click_elsewhere_asks_before_dropping_what_was_typed_data() {
            const cases = []
            const pages = [
                { name: "transactions", component: transactions_component, open_signal: "edit_transaction",
                  open: { editor_mode: 1, editor_transaction_id: "t-0", editor_label: "Boulangerie 0" },
                  type: { editor_amount: "42,00" }, row: "transaction_row_1", other: "t-1",
                  shown: "editor_mode", shown_open: 1, shown_closed: 0 },
                { name: "accounts", component: accounts_component, open_signal: "edit_account",
                  open: { account_editor_open: true, account_editor_id: "a-0", account_editor_name: "Compte 0" },
                  type: { account_editor_opening_balance: "120,00" }, row: "account_row_1", other: "a-1",
                  shown: "account_editor_open", shown_open: true, shown_closed: false },
                { name: "rule editor", component: scheduled_component, open_signal: "edit_rule",
                  open: { rule_editor_mode: true, rule_editor_id: "r-0", rule_editor_label: "Loyer 0" },
                  type: { rule_editor_amount_text: "900,00" }, row: "rule_row_1", other: "r-1",
                  shown: "rule_editor_mode", shown_open: true, shown_closed: false },
            ]
            // The widest window puts the editor beside its list; the least one in German
            // lays it over the list, under a shade.
            for (const p of pages) {
                for (const size of [[1920, 1080, "fr"], [1400, 800, "fr"], [1280, 720, "de"]]) {
                    cases.push(Object.assign({ tag: p.name + ", " + size[0] + " × " + size[1] + " " + size[2],
                                               width: size[0], height: size[1], language: size[2] }, p))
                }
            }
            return cases
        }

        function row_edit_button(page, row_name) {
            const row = findChild(page, row_name)
            verify(row, row_name)
            const action = findChild(row, "edit_action")
            verify(action && action.item, "the edit button of " + row_name)
            return action.item
        }

        // Clicks where the user aims at the other row: on its edit button beside the editor,
        // on the shade over it where the editor lies over the list.
        function click_other_row(page, data) {
            const shade = findChild(page, "editor_shade")
            if (shade && shade.visible) {
                mouseClick(shade, 40, shade.height / 2)
                return "shade"
            }
            mouseClick(row_edit_button(page, data.row))
            return "row"
        }

        function test_a_click_elsewhere_asks_before_dropping_what_was_typed(data) {
            UiLanguage.select(data.language)
            const page = createTemporaryObject(data.component, scene,
                                               Object.assign({ width: data.width, height: data.height }, data.open))
            verify(page)
            settle(page)
            const opened = createTemporaryObject(spy_component, scene, { target: page, signalName: data.open_signal })

            // Nothing typed: the click does what it does, and asks nothing.
            let where = click_other_row(page, data)
            settle(page)
            verify(!findChild(page, "unsaved_question_loader").active, "nothing asked while nothing is typed")
            if (where === "row") {
                compare(opened.count, 1)
                compare(opened.signalArguments[0][0], data.other)
            } else {
                compare(page[data.shown], data.shown_closed, "the shade closes an editor holding nothing")
            }
            opened.clear()
            for (const key in data.open) page[key] = data.open[key]
            settle(page)

            // Typed: the same click asks; "Continuer la modification" keeps what was typed.
            for (const key in data.type) page[key] = data.type[key]
            where = click_other_row(page, data)
            settle(page)
            const question = findChild(page, "unsaved_question_loader")
            verify(question.active, "the click asks (" + where + ")")
            compare(opened.count, 0)
            compare(page[data.shown], data.shown_open)
            mouseClick(findChild(question.item, "cancel_button"))
            settle(page)
            verify(!question.active)
            compare(opened.count, 0)
            compare(page[data.shown], data.shown_open)
            for (const key in data.type) compare(page[key], data.type[key], "what was typed is kept")

            // Asked again, Escape goes on editing too; "Abandonner" drops it and does the click.
            click_other_row(page, data)
            settle(page)
            verify(question.active)
            keyClick(Qt.Key_Escape)
            settle(page)
            verify(!question.active)
            compare(page[data.shown], data.shown_open)
            click_other_row(page, data)
            settle(page)
            verify(question.active)
            mouseClick(findChild(question.item, "confirm_button"))
            settle(page)
            verify(!question.active)
            if (where === "row") {
                compare(opened.count, 1)
                compare(opened.signalArguments[0][0], data.other)
            } else {
                compare(page[data.shown], data.shown_closed)
            }
        }

        // The question names both answers, in every language, whole and side by side on its card.
        function test_the_question_names_both_answers_data() {
            return [{ tag: "fr", language: "fr" }, { tag: "de", language: "de" }, { tag: "pt", language: "pt" },
                    { tag: "es", language: "es" }, { tag: "en", language: "en" }]
        }

        function test_the_question_names_both_answers(data) {
            UiLanguage.select(data.language)
            const page = createTemporaryObject(transactions_component, scene,
                                               { width: 1280, height: 720, editor_mode: 1, editor_transaction_id: "t-0" })
            settle(page)
            page.editor_amount = "42,00"
            page.open_new(false)
            settle(page)
            const question = findChild(page, "unsaved_question_loader").item
            verify(question)
            const keep = findChild(question, "cancel_button")
            const drop = findChild(question, "confirm_button")
            verify(keep.text !== drop.text)
            verify(keep.text !== "Annuler" || data.language !== "fr")
            for (const button of [keep, drop]) {
                verify(button.implicitWidth <= question.inner_width, button.text + " fits the card")
            }
            // Side by side, both stand inside the card.
            verify(keep.x >= 0, keep.text + " starts " + keep.x + " px inside the card")
            verify(keep.width + 8 + drop.width <= question.inner_width,
                   keep.text + " and " + drop.text + " fit the card side by side")
        }
    }
}
