import QtQuick
import QtTest
import Quillmoor

Item {
    id: scene
    width: 1600
    height: 1000

    // A role named "id" cannot be written as a list element: the rows are appended.
    ListModel {
        id: rule_rows
        Component.onCompleted: {
            rule_rows.append({ id: "r-1", label: "Loyer", account: "Courant", category: "Logement",
                           frequency: "Mensuelle", amount: "−800,00 €", next_date: "05/04/2026", active: true })
            rule_rows.append({ id: "r-2", label: "Virement · Épargne", account: "Courant → Livret", category: "",
                           frequency: "Mensuelle", amount: "100,00 €", next_date: "—", active: false })
        }
    }
    ListModel {
        id: payment_rows
        Component.onCompleted: {
            payment_rows.append({ rule_id: "r-1", label: "Loyer", account: "Courant", date: "05/03/2026",
                              date_iso: "2026-03-05", category: "", amount: "−800,00 €", status: "Prévision",
                              due: true })
            payment_rows.append({ rule_id: "r-1", label: "Loyer", account: "Courant", date: "05/04/2026",
                              date_iso: "2026-04-05", category: "", amount: "−800,00 €", status: "Prévision",
                              due: false })
        }
    }

    Component {
        id: page_component
        ScheduledPaymentsPage {
            width: 1400
            height: 980
            rules: rule_rows
            payments: payment_rows
            account_labels: ["Courant (EUR)", "Livret (EUR)", "Joint (EUR)"]
        }
    }

    Component {
        id: spy_component
        SignalSpy {}
    }

    TestCase {
        name: "ScheduledPaymentsPage"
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

        // The first emission's arguments as an array.
        function args(signal_spy) {
            return Array.prototype.slice.call(signal_spy.signalArguments[0])
        }

        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
        }

        function test_tables_side_by_side_from_1400_px_data() {
            return [
                { tag: "1400 wide", width: 1400, height: 980, editor: false, wide: true, table: 408 },
                { tag: "1399 narrow", width: 1399, height: 980, editor: false, wide: false, table: 408 },
                { tag: "editor takes 376", width: 1700, height: 980, editor: true, wide: false, table: 408 },
                { tag: "editor on a wide window", width: 1776, height: 980, editor: true, wide: true, table: 408 },
                { tag: "short window", width: 1400, height: 979, editor: false, wide: true, table: 320 },
                { tag: "very short window", width: 1400, height: 600, editor: false, wide: true, table: 190 },
            ]
        }

        function test_tables_side_by_side_from_1400_px(data) {
            const page = make({ width: data.width, height: data.height, rule_editor_mode: data.editor })
            const rules_card = findChild(page, "rules_card")
            const payments_card = findChild(page, "payments_card")
            compare(rules_card.height, data.table)
            if (data.wide) {
                compare(payments_card.y, 0)
                compare(rules_card.width, payments_card.width)
                compare(payments_card.x + payments_card.width, page.content_width)
            } else {
                compare(payments_card.x, 0)
                compare(payments_card.y, data.table + 12)
                compare(rules_card.width, page.content_width)
            }
            compare(findChild(page, "rule_editor").active, data.editor)
        }

        function test_key_figure_cards_data() {
            // panel width, each card's width (four slots, three gaps of 12)
            return [
                { tag: "199", panel: 832, width: 199, badge: false, size: 20 },
                { tag: "200", panel: 836, width: 200, badge: true, size: 20 },
                { tag: "229", panel: 952, width: 229, badge: true, size: 20 },
                { tag: "230", panel: 956, width: 230, badge: true, size: 22 },
            ]
        }

        function test_key_figure_cards(data) {
            const panel = createTemporaryQmlObject("import Quillmoor; ForecastPanel { height: 400 }", scene)
            panel.width = data.panel
            panel.inflows_text = "1 234 567,89 €"
            for (let i = 0; i < 4; ++i) {
                const card = findChild(panel, "forecast_card_" + i)
                compare(card.width, data.width)
                compare(card.x, i * (data.width + 12))
                verify(card.framed, "the forecast figures draw their own shadowed frame")
                compare(findChild(card, "badge") !== null, data.badge)
                compare(findChild(card, "value").font.pixelSize, data.size)
                // No figure takes a colour of its own.
                same_colour(findChild(card, "value").color, Theme.text, "card " + i)
            }
            compare(findChild(findChild(panel, "forecast_card_1"), "value").text, "1 234 567,89 €")
        }

        function rule_model(count) {
            const model = createTemporaryQmlObject("import QtQuick; ListModel {}", scene)
            for (let i = 0; i < count; ++i) {
                model.append({ id: "r-" + i, label: "Règle " + i, account: "Courant", category: "",
                               frequency: "Mensuelle", amount: "−1,00 €", next_date: "—", active: true })
            }
            return model
        }

        function test_a_reload_keeps_the_lists_scrolled_where_they_were_data() {
            // rows after the reload, where the list is then
            return [
                { tag: "the same rows", rows: 40, kept: true },
                { tag: "fewer rows, still past the position", rows: 30, kept: true },
                { tag: "too few rows to scroll", rows: 3, kept: false },
            ]
        }

        function test_a_reload_keeps_the_lists_scrolled_where_they_were(data) {
            const card = createTemporaryQmlObject("import Quillmoor; RecurringRulesCard { width: 700; height: 400 }",
                                                  scene)
            card.rules = rule_model(40)
            const list = findChild(card, "rules_list")
            list.forceLayout()
            verify(list.contentHeight > 1000)
            list.contentY = list.originY + 600
            card.rules = rule_model(data.rows)
            compare(list.count, data.rows)
            compare(list.contentY, data.kept ? list.originY + 600 : list.originY)
        }

        function test_post_dialog_names_the_account_by_what_the_payment_does_data() {
            return [
                { tag: "expense", direction: 0, loan: false, account: "Compte débité : Courant", amount: "Montant : 80,00 €" },
                { tag: "income", direction: 1, loan: false, account: "Compte crédité : Courant", amount: "Montant : 80,00 €" },
                { tag: "transfer", direction: 2, loan: false, account: "Comptes : Courant", amount: "Montant : 80,00 €" },
                { tag: "loan payment", direction: 0, loan: true, account: "Compte débité : Courant",
                  amount: "Mensualité : 80,00 €" },
            ]
        }

        function test_post_dialog_names_the_account_by_what_the_payment_does(data) {
            const page = make({ post_dialog_open: true, post_direction: data.direction, post_is_loan_payment: data.loan,
                                post_account: "Courant", post_amount: "80,00 €", post_label: "Loyer" })
            const dialog = findChild(page, "post_dialog").item
            compare(findChild(dialog, "post_line_1").text, data.account)
            compare(findChild(dialog, "post_line_2").text, data.amount)
        }

        function test_post_dialog_height_data() {
            return [
                { tag: "operation", loan: false, split: false, height: 300 },
                { tag: "simplified loan", loan: true, split: false, height: 390 },
                { tag: "loan with split", loan: true, split: true, height: 470 },
            ]
        }

        function test_post_dialog_height(data) {
            const page = make({ post_dialog_open: true, post_is_loan_payment: data.loan, post_has_split: data.split,
                                post_label: "Loyer", post_rule_id: "r-1", post_due_date_value: "2026-03-05" })
            const dialog = findChild(page, "post_dialog").item
            compare(findChild(dialog, "post_card").height, data.height)
            compare(findChild(dialog, "post_simplified_note").visible, data.loan && !data.split)
            const confirms = spy(page, "confirm_post")
            findChild(dialog, "post_confirm").clicked()
            compare(confirms.count, 1)
            page.post_busy = true
            verify(!findChild(dialog, "post_confirm").enabled)
        }

        function test_rows_raise_their_actions() {
            const page = make()
            waitForRendering(page)
            const toggles = spy(page, "toggle_rule")
            const posts = spy(page, "open_post")
            const edits = spy(page, "edit_rule")
            const rule_row = findChild(page, "rule_row_0")
            verify(rule_row)
            rule_row.status_clicked()
            compare(toggles.count, 1)
            compare(args(toggles), ["r-1", false])
            rule_row.edit()
            compare(args(edits), ["r-1"])
            verify(findChild(page, "payment_row_0").show_post)
            verify(!findChild(page, "payment_row_1").show_post)
            findChild(page, "payment_row_0").post()
            compare(args(posts), ["r-1", "2026-03-05"])
            // While the dialog is open no other post action is offered.
            page.post_dialog_open = true
            verify(!findChild(page, "payment_row_0").show_post)
        }

        function test_a_combo_keeps_its_choice_across_a_new_list() {
            const page = make({ forecast_account_index: 2 })
            const combo = findChild(page, "forecast_account")
            compare(combo.currentIndex, 2)
            page.account_labels = ["Alpha (EUR)", "Courant (EUR)", "Livret (EUR)", "Joint (EUR)"]
            compare(combo.currentIndex, 2)
            const refreshes = spy(page, "refresh_forecast")
            const horizon = findChild(page, "forecast_horizon")
            horizon.activated(2)
            compare(refreshes.count, 1)
            compare(args(refreshes), [2, 2])
            compare(page.forecast_horizon_index, 2)
        }

        function test_the_editor_follows_the_kind_and_asks_before_deleting() {
            const page = make({ rule_editor_mode: true, rule_editor_id: "r-1", rule_editor_kind: 1 })
            const editor = findChild(page, "rule_editor").item
            verify(!findChild(editor, "editor_direction").parent.visible)
            verify(findChild(editor, "editor_destination").parent.visible)
            const deletes = spy(page, "delete_rule")
            findChild(editor, "editor_delete").clicked()
            compare(deletes.count, 0)
            const confirm = findChild(page, "delete_confirm").item
            verify(confirm)
            confirm.confirm()
            compare(args(deletes), ["r-1"])
            verify(!page.delete_asked)
            page.busy = true
            verify(!findChild(editor, "editor_save").enabled)
        }

        function test_the_editors_column_data() {
            // page height, a stored rule (with its delete button) or a new one
            return [
                { tag: "new rule", height: 980, stored: false },
                { tag: "stored rule", height: 980, stored: true },
                { tag: "the lowest body", height: 319, stored: true },
                { tag: "lower still", height: 290, stored: false },
            ]
        }

        function test_the_editors_column(data) {
            const page = make({ height: data.height, rule_editor_mode: true, rule_editor_id: data.stored ? "r-1" : "" })
            const editor = findChild(page, "rule_editor").item
            const panel_height = data.height - 132
            compare(editor.width, 360)
            compare(editor.height, panel_height)
            const close = findChild(editor, "editor_close")
            compare([close.x, close.y, close.width, close.height], [310, 16, 34, 34])
            compare(findChild(editor, "editor_title").width, 294)
            const body = findChild(editor, "editor_scroll")
            compare([body.x, body.y, body.width], [16, 62, 328])
            compare(body.height, Math.max(50, panel_height - 137))
            const separator = findChild(editor, "editor_separator")
            compare([separator.x, separator.y, separator.width, separator.height], [16, panel_height - 63, 328, 1])
            const footer = findChild(editor, "editor_footer")
            compare([footer.x, footer.y, footer.width, footer.height], [16, panel_height - 50, 328, 34])
            // The form column is 310 wide, every label and field too.
            const form = findChild(editor, "editor_form")
            compare(form.width, 310)
            for (const name of ["editor_kind", "editor_label", "editor_account", "editor_amount", "editor_frequency",
                                "editor_start", "editor_end"]) {
                const field = findChild(editor, name)
                compare(field.width, 310, name)
                compare(findChild(field.parent, "field_label").width, 310, name + " label")
            }
            compare(findChild(editor, "editor_label").height, 38)
            verify(findChild(editor, "editor_kind").height >= 32)
            // Consecutive fields 10 apart, a label 4 above its field.
            const kind = findChild(editor, "editor_kind").parent
            const label = findChild(editor, "editor_label").parent
            compare(label.y, kind.y + kind.height + 10)
            const label_text = findChild(label, "field_label")
            compare(findChild(editor, "editor_label").y, label_text.height + 4)
            // The footer's buttons: their own widths plus an equal share of the rest, 8 apart.
            const buttons = (data.stored ? ["editor_delete"] : []).concat(["editor_cancel", "editor_save"])
                                .map((name) => findChild(editor, name))
            let right = 0
            const share = buttons[0].width - buttons[0].implicitWidth
            for (const button of buttons) {
                compare(button.x, right === 0 ? 0 : right + 8)
                compare(button.height, 34)
                fuzzyCompare(button.width - button.implicitWidth, share, 0.01)
                right = button.x + button.width
            }
            fuzzyCompare(right, 328, 0.01)
            verify(!findChild(editor, "editor_delete").visible || data.stored)
        }

        function test_colours_follow_the_theme_data() {
            return [
                { tag: "blue", theme: 0 },
                { tag: "dark", theme: 4 },
            ]
        }

        function test_colours_follow_the_theme(data) {
            Theme.theme_index = data.theme
            const page = make({ status_text: "Impossible de charger les échéances.", rule_editor_mode: true })
            waitForRendering(page)
            same_colour(findChild(page, "page_background").color, Theme.background, "background")
            page.rule_editor_mode = false
            same_colour(findChild(page, "status_line").color, Theme.status_notice, "status line")
            page.rule_editor_mode = true
            same_colour(findChild(page, "rules_card").border.color, Theme.border, "rules card border")
            same_colour(findChild(page, "payments_card").color, Theme.surface, "payments card")
            same_colour(findChild(page, "forecast_table").border.color, Theme.separator, "forecast card border")
            same_colour(findChild(page, "rule_editor").item.border.color, Theme.border_subtle, "editor border")
        }

        function test_texts_in_five_languages_data() {
            return [
                { tag: "fr", code: "", title: "Échéances", list: "Liste des échéances", add: "+ Nouvelle échéance" },
                { tag: "de", code: "de", title: "Fälligkeiten", list: "Terminliste", add: "+ Neue Fälligkeit" },
                { tag: "en", code: "en", title: "Scheduled payments", list: "Scheduled list", add: "+ New scheduled payment" },
                { tag: "es", code: "es", title: "Vencimientos", list: "Lista de vencimientos", add: "+ Nuevo vencimiento" },
                { tag: "pt", code: "pt", title: "Pagamentos agendados", list: "Lista de vencimentos", add: "+ Novo pagamento agendado" },
            ]
        }

        function test_texts_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            const page = make({ rule_editor_mode: true })
            waitForRendering(page)
            compare(findChild(page, "page_header").title, data.title)
            const tab = findChild(page, "list_tab")
            compare(tab.text, data.list)
            compare(findChild(page, "new_rule_button").text, data.add)
            // The fixed-width places hold their texts.
            for (const name of ["list_tab", "calendar_tab"]) {
                const label = findChild(findChild(page, name), "label")
                verify(label.implicitWidth <= label.room, data.tag + " " + name + " " + label.implicitWidth)
            }
        }
    }
}
