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
            return [
                { tag: "199", width: 199, badge: false, size: 20 },
                { tag: "200", width: 200, badge: true, size: 20 },
                { tag: "229", width: 229, badge: true, size: 20 },
                { tag: "230", width: 230, badge: true, size: 22 },
            ]
        }

        function test_key_figure_cards(data) {
            const card = createTemporaryQmlObject("import Quillmoor; ForecastFigureCard { value: \"−1 234 567,89 €\" }",
                                                  scene)
            card.width = data.width
            compare(findChild(card, "badge").visible, data.badge)
            compare(findChild(card, "value").font.pixelSize, data.size)
            // The amount shrinks to fit, never elided.
            compare(findChild(card, "value").elide, Text.ElideNone)
            compare(findChild(card, "value").fontSizeMode, Text.HorizontalFit)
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
