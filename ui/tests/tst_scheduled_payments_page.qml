import QtQuick
import QtTest
import Quillmoor
import "qrc:/qt/qml/Quillmoor/widgets/table_columns.js" as TableColumns
import "qrc:/qt/qml/Quillmoor/widgets/table_measure.js" as TableMeasure
import "patience.js" as Patience
import "act_notices.js" as ActNotices

Item {
    id: scene
    width: 1600
    height: 1000

    // The window keeps the keyboard focus in view, as the program's windows do.
    FocusInView {}

    // A role named "id" cannot be written as a list element: the rows are appended.
    FontMetrics {
        id: body_metrics
        font.pixelSize: 14
    }
    FontMetrics {
        id: badge_metrics
        font.pixelSize: 12
    }
    FontMetrics {
        id: emphasis_metrics
        font.pixelSize: 14
        font.weight: 600
    }
    FontMetrics {
        id: actions_metrics
        font.pixelSize: 12
    }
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

    // The category rows as the window gives them: a group header (value -1) before each
    // group's categories, each category with its entry number in the labels below.
    ListModel {
        id: category_rows
        ListElement { text: "ABONNEMENT/FACTURES"; value: -1; is_header: true }
        ListElement { text: "Internet"; value: 1; is_header: false }
        ListElement { text: "Loyer"; value: 2; is_header: false }
        ListElement { text: "ALIMENTATION"; value: -1; is_header: true }
        ListElement { text: "Épicerie"; value: 3; is_header: false }
    }
    ListModel {
        id: category_names
        ListElement { display: "Aucune catégorie" }
        ListElement { display: "Internet" }
        ListElement { display: "Loyer" }
        ListElement { display: "Épicerie" }
    }

    Component {
        id: page_component
        ScheduledPaymentsPage {
            width: 1400
            height: 980
            rules: rule_rows
            payments: payment_rows
            account_labels: ["Courant (EUR)", "Livret (EUR)", "Joint (EUR)"]
            category_labels: category_names
            category_items: category_rows
        }
    }

    Component {
        id: payments_card_component
        UpcomingPaymentsCard {}
    }
    Component {
        id: spy_component
        SignalSpy {}
    }
    Component {
        id: model_component
        ListModel {}
    }

    TestCase {
        id: test_case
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
            RegionalFormat.locale_index = 0
        }

        function test_tables_side_by_side_from_1400_px_data() {
            // Side by side: 408 from a 980-px window, else 190 and a third of the room left;
            // stacked: 220 each until the column has room to spare.
            return [
                { tag: "1400 wide", width: 1400, height: 980, editor: false, wide: true, table: 408 },
                { tag: "1399 narrow", width: 1399, height: 980, editor: false, wide: false, table: 220 },
                { tag: "editor takes 376", width: 1700, height: 980, editor: true, wide: false, table: 220 },
                { tag: "editor on a wide window", width: 1776, height: 980, editor: true, wide: true, table: 408 },
                { tag: "short window", width: 1400, height: 979, editor: false, wide: true, table: 269 },
                { tag: "very short window", width: 1400, height: 600, editor: false, wide: true, table: 190 },
                { tag: "narrow and tall", width: 1200, height: 1400, editor: false, wide: false, table: 284.5 },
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
                compare(payments_card.y, data.table + 22)
                compare(rules_card.width, page.content_width)
            }
            compare(findChild(page, "rule_editor").active, data.editor)
        }

        // Beside the open editor the tables keep the page less the editor, unless one of them
        // could not keep there its figures, states and actions with twelve characters of each
        // text: the editor then lies over the page under a shade, the tables as wide as without it.
        function test_the_editor_lies_over_tables_it_would_squeeze_data() {
            const long_name = "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en"
            const long_label = "Remboursement · Prêt de la famille Lefèvre-Dubois-Martinez à Saint-Rémy"
            return [
                { tag: "short names", width: 1000, label: "Loyer", account: "Courant", amount: "−800,00 €",
                  over: false },
                { tag: "long names and a billion", width: 1000, label: long_label, account: long_name,
                  amount: "−1 234 567 890,12 €", over: true },
                { tag: "long names and a billion, wide", width: 1700, label: long_label, account: long_name,
                  amount: "−1 234 567 890,12 €", over: false },
            ]
        }
        function test_the_editor_lies_over_tables_it_would_squeeze(data) {
            const rows = createTemporaryQmlObject("import QtQuick; ListModel {}", scene)
            rows.append({ rule_id: "r-1", label: data.label, account: data.account, date: "05/03/2026",
                          date_iso: "2026-03-05", category: "", amount: data.amount, status: "Prévision", due: true })
            const page = make({ width: data.width, height: 720, payments: rows, rule_editor_mode: true })
            waitForRendering(page)
            const list_tab = findChild(page, "list_tab_content")
            compare(list_tab.width, data.over ? data.width - 48 + 16 : data.width - 48 - 376 + 16)
            compare(page.editor_over_page, data.over)
            const editor = findChild(page, "rule_editor")
            compare(editor.x, data.width - 360)
            page.rule_editor_mode = false
            compare(list_tab.width, data.width - 48 + 16, "without the editor, the whole page")
        }

        // A long account name the controls row cannot hold whole beside the horizon and the
        // button takes a row of its own over them; the key figures and the table move down.
        function test_a_long_account_takes_a_row_of_its_own_data() {
            return [
                { tag: "short, one row", width: 585, label: "Courant (EUR)", stacked: false },
                { tag: "long, wide, one row", width: 1432,
                  label: "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en (EUR)", stacked: false },
                { tag: "long, narrow, two rows", width: 585,
                  label: "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en (EUR)", stacked: true },
            ]
        }
        function test_a_long_account_takes_a_row_of_its_own(data) {
            UiLanguage.select("de")
            const panel = createTemporaryQmlObject("import Quillmoor; ForecastPanel {}", scene)
            panel.width = data.width
            panel.account_labels = [data.label]
            const controls = findChild(panel, "forecast_controls")
            const account = findChild(panel, "forecast_account")
            const horizon = findChild(panel, "forecast_horizon")
            const button = findChild(panel, "forecast_refresh")
            compare(controls.height, data.stacked ? 76 : 34)
            compare(findChild(panel, "forecast_card_0").y, 40 + controls.height + 12)
            if (data.stacked) {
                compare([account.x, account.y, account.width], [0, 0, data.width])
                compare([horizon.x, horizon.y], [0, 42])
                compare(button.y, 42)
                compare(button.x + button.width, data.width)
                compare(horizon.x + horizon.width + 8, button.x)
            } else {
                compare(account.y, 0)
                compare(horizon.y, 0)
            }
            const shown = findChild(account, "choice_text")
            verify(shown && !shown.truncated, "the account's name whole")
            compare(button.width, button.implicitWidth)
        }

        // Where the page scrolls (a short window, the tables stacked), its scroll bar lies
        // beside the cards, not over their right edge, with the editor open or not.
        function test_the_page_scroll_bar_lies_beside_the_cards_data() {
            return [
                { tag: "stacked", width: 1200, height: 700, editor: false },
                { tag: "side by side", width: 1500, height: 600, editor: false },
                { tag: "beside the editor", width: 1500, height: 700, editor: true },
            ]
        }
        function test_the_page_scroll_bar_lies_beside_the_cards(data) {
            const page = make({ width: data.width, height: data.height, rule_editor_mode: data.editor })
            const list_tab = findChild(page, "list_tab_content")
            verify(list_tab.contentHeight > list_tab.height, "the page scrolls")
            let bar = null
            for (let i = 0; i < list_tab.children.length; ++i) {
                const child = list_tab.children[i]
                if (child.orientation === Qt.Vertical && child.policy !== undefined) bar = child
            }
            verify(bar, "the page's scroll bar")
            tryVerify(() => bar.visible && bar.width > 0)
            const bar_left = bar.mapToItem(page, 0, 0).x
            for (const name of ["rules_card", "payments_card", "forecast_panel"]) {
                const card = findChild(page, name)
                const right = card.mapToItem(page, card.width, 0).x
                verify(right <= bar_left, name + " ends at " + right + ", under the bar from " + bar_left)
            }
            if (data.editor) {
                const editor = findChild(page, "rule_editor")
                verify(bar_left + bar.width <= editor.x, "the bar ends before the editor")
            }
        }

        function test_key_figure_cards_data() {
            // panel width, each card's width (four slots, three gaps of 8)
            return [
                { tag: "199", panel: 820, width: 199, badge: false, size: 20 },
                { tag: "200", panel: 824, width: 200, badge: true, size: 20 },
                { tag: "229", panel: 940, width: 229, badge: true, size: 20 },
                { tag: "230", panel: 944, width: 230, badge: true, size: 22 },
            ]
        }

        function test_key_figure_cards(data) {
            const panel = createTemporaryQmlObject("import Quillmoor; ForecastPanel { width: " + data.panel + " }", scene)
            panel.inflows_text = "1 234 567,89 €"
            for (let i = 0; i < 4; ++i) {
                const card = findChild(panel, "forecast_card_" + i)
                compare(card.width, data.width)
                compare(card.x, i * (data.width + 8))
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
                // A label of two lines: shown whole, the card one line higher.
                { tag: "long label", loan: true, split: true, height: 470, lines: 2,
                  label: "Crédit immobilier · Prêt de la famille Lefèvre-Dubois-Martinez à Saint-Rémy" },
            ]
        }

        function test_post_dialog_height(data) {
            const page = make({ post_dialog_open: true, post_is_loan_payment: data.loan, post_has_split: data.split,
                                post_label: data.label || "Loyer", post_rule_id: "r-1",
                                post_due_date_value: "2026-03-05" })
            const dialog = findChild(page, "post_dialog").item
            const label = findChild(dialog, "post_label")
            compare(label.lineCount, data.lines || 1)
            verify(!label.truncated, label.text)
            compare(findChild(dialog, "card").height, data.height + label.height * (1 - 1 / label.lineCount))
            compare(findChild(dialog, "post_simplified_note").visible, data.loan && !data.split)
            const confirms = spy(page, "confirm_post")
            findChild(dialog, "confirm_button").clicked()
            compare(confirms.count, 1)
            page.post_busy = true
            verify(!findChild(dialog, "confirm_button").enabled)
        }

        // An installment already counted in the loan's debt says so under its figures, in every
        // language, inside the card and above its buttons; any other payment says nothing of it.
        function test_post_dialog_counted_note_data() {
            return [{ tag: "fr", code: "", counted: true }, { tag: "en", code: "en", counted: true },
                    { tag: "de", code: "de", counted: true }, { tag: "es", code: "es", counted: true },
                    { tag: "pt", code: "pt", counted: true }, { tag: "owed", code: "", counted: false }]
        }
        function test_post_dialog_counted_note(data) {
            verify(UiLanguage.select(data.code))
            const page = make({ post_dialog_open: true, post_is_loan_payment: true, post_has_split: true,
                                post_counted: data.counted, post_label: "Crédit immobilier · Maison",
                                post_rule_id: "r-1", post_due_date_value: "2026-11-05",
                                post_outstanding_before: "217 131,01 €", post_outstanding_after: "217 131,01 €" })
            const dialog = findChild(page, "post_dialog").item
            const note = findChild(dialog, "post_counted_note")
            compare(note.visible, data.counted)
            if (!data.counted) return
            if (data.code !== "") verify(note.text.indexOf("Cette échéance") < 0, note.text)
            const card = findChild(dialog, "card")
            const bottom = note.mapToItem(card, 0, note.height).y
            verify(bottom <= card.height - 20 - 36 - 8, bottom + " in " + card.height)
        }

        // A loan payment's split reads "label : value" in French and "label: value" elsewhere.
        function test_post_dialog_split_lines_take_the_languages_colon_data() {
            return [{ tag: "fr", code: "", line: "Capital remboursé : 975,08 €" },
                    { tag: "en", code: "en", line: "Principal repaid: 975,08 €" }]
        }
        function test_post_dialog_split_lines_take_the_languages_colon(data) {
            verify(UiLanguage.select(data.code))
            const page = make({ post_dialog_open: true, post_is_loan_payment: true, post_has_split: true,
                                post_label: "Crédit immobilier", post_rule_id: "r-1",
                                post_due_date_value: "2026-03-05", post_principal: "975,08 €" })
            const dialog = findChild(page, "post_dialog").item
            compare(findChild(dialog, "post_split_line_0").text, data.line)
        }

        // The state button names what a click does; once its rule stands in the state asked
        // for, the card says what happened; a switch refused (the rule unchanged) says nothing.
        function test_state_button_says_what_it_does_and_did_data() {
            return [
                { tag: "deactivate", row: 0, tip: "Désactiver la règle", saved: true,
                  note: "Règle \"Loyer\" désactivée." },
                { tag: "activate", row: 1, tip: "Activer la règle", saved: true,
                  note: "Règle \"Virement · Épargne\" activée." },
                { tag: "refused", row: 0, tip: "Désactiver la règle", saved: false },
                { tag: "english", row: 0, tip: "Deactivate rule", saved: true, note: "Rule \"Loyer\" deactivated.",
                  language: "en" },
            ]
        }

        function test_state_button_says_what_it_does_and_did(data) {
            if (data.language) verify(UiLanguage.select(data.language))
            const page = make()
            waitForRendering(page)
            const was_active = rule_rows.get(data.row).active
            const rule_row = findChild(page, "rule_row_" + data.row)
            compare(rule_row.status_badge_tooltip, data.tip)
            const note = findChild(page, "rules_switch_note")
            verify(!note.visible, "nothing said before a click")
            rule_row.status_clicked()
            verify(!note.visible, "nothing said before the switch is saved")
            if (data.saved) rule_rows.setProperty(data.row, "active", !was_active)
            compare(note.visible, data.saved)
            if (data.saved) {
                compare(note.text, data.note)
                const heading = findChild(page, "rules_heading")
                verify(heading.x + heading.width <= note.x, "the heading's line stops before the note")
            }
            rule_rows.setProperty(data.row, "active", was_active)
            verify(!note.visible)
        }

        // A notice of the page goes with the next act on the page, each act of its own list
        // (a post, a save, a new rule, a delete, another switch), not only with one that
        // reloads the rule it names: the rule still shows the state asked for.
        function test_a_notice_goes_with_each_next_act_on_its_page() {
            const page = make()
            waitForRendering(page)
            verify(page.act_notices.acts.length >= 5, page.act_notices.acts)
            const switched = () => {
                rule_rows.setProperty(0, "active", true)
                findChild(page, "rule_row_0").status_clicked()
                rule_rows.setProperty(0, "active", false)
            }
            try {
                ActNotices.each_act_takes_the_notices(test_case, page, switched,
                                                      { toggle_rule: ["r-2", true], delete_rule: ["r-2"] })
            } finally {
                rule_rows.setProperty(0, "active", true)
            }
            // The switch's own note comes after it: a switch says what it did.
            switched()
            tryVerify(() => findChild(page, "rules_switch_note").visible)
            rule_rows.setProperty(0, "active", true)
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

        // A refused posting says why under the post action of its own row; the rows below make
        // room for it, none under it. A press elsewhere takes it away; a new refusal brings it back.
        function test_a_refusal_stands_beside_its_rows_post_action() {
            const page = make()
            waitForRendering(page)
            const card = findChild(page, "payments_card")
            page.post_refusal_rule_id = "r-1"
            page.post_refusal_date = "2026-03-05"
            page.post_refusal_text = "Corrigez la valorisation, puis comptabilisez."
            // The line holding the row named after it.
            const row = findChild(page, "payment_row_0").parent
            const line = row.refusal
            verify(line)
            // Placed by its line under the row.
            tryVerify(() => line.visible && line.y >= findChild(page, "payment_row_0").height)
            verify(!findChild(page, "payment_row_1").parent.refusal.visible)
            compare(line.text, "Corrigez la valorisation, puis comptabilisez.")
            same_colour(line.color, Theme.error, "the danger colour")
            // Under the row, across its post action, within the card, and over no other row.
            const post = findChild(findChild(page, "payment_row_0"), "post_action").item
            verify(post, "the row's post action")
            const box = line.mapToItem(card, 0, 0)
            const action = post.mapToItem(card, 0, 0)
            verify(box.y >= action.y + post.height - 1 && box.y - (action.y + post.height) <= 24, "under the post action: " + box.y + " for " + (action.y + post.height))
            verify(box.x <= action.x && box.x + line.width >= action.x + post.width, "across the post action")
            verify(box.x + line.width <= card.width, "inside the card")
            const next = findChild(page, "payment_row_1").mapToItem(card, 0, 0)
            verify(next.y >= box.y + line.height - 0.5, "the next row stands under it, at " + next.y + " for "
                   + (box.y + line.height))
            // A press elsewhere on the page takes it away.
            mouseClick(findChild(page, "rules_card"), 10, 10)
            tryVerify(() => !line.visible)
            // The next refusal of the same posting shows again.
            page.post_refusal_text = ""
            page.post_refusal_text = "Corrigez la valorisation, puis comptabilisez."
            tryVerify(() => line.visible)
            page.post_refusal_text = ""
            tryVerify(() => !line.visible)
        }

        // A refused posting of the last row the payments list shows, on a page scrolled down to
        // that list: the page stays where it is, and the list brings the refusal into view under
        // its row, the row kept in view, both inside the part of the list the page shows.
        function test_a_refusal_of_the_last_row_in_view_shows_without_moving_the_page() {
            const many = createTemporaryObject(model_component, scene)
            for (let i = 0; i < 12; ++i) {
                many.append({ rule_id: "r-" + i, label: "Loyer " + i, account: "Courant", date: "05/03/2026",
                              date_iso: "2026-03-05", category: "", amount: "−800,00 €", status: "Prévision",
                              due: true })
            }
            const page = make({ width: 1100, height: 560, payments: many })
            waitForRendering(page)
            const area = findChild(page, "list_tab_content")
            const list = findChild(page, "payments_list")
            // The page scrolled down to the payments card's foot, the list at its top: the
            // list's last whole row is the last row in view.
            const card = findChild(page, "payments_card")
            area.contentY = card.mapToItem(area.contentItem, 0, card.height).y + 4 - area.height
            verify(area.contentY > 0, "the page is scrolled")
            waitForRendering(page)
            const shown = Math.floor((list.height - list.header_height) / list.line_height)
            verify(shown < many.count, "the list scrolls its lines")
            const last = shown - 1
            const before = area.contentY
            page.post_refusal_rule_id = "r-" + last
            page.post_refusal_date = "2026-03-05"
            page.post_refusal_text = "Ce paiement précède un relevé confirmé."
            const row = findChild(page, "payment_row_" + last)
            const line = row.parent.refusal
            tryVerify(() => line.visible)
            Patience.settle(test_case, page)
            compare(area.contentY, before, "the page did not move")
            const in_list = (item) => {
                const top = item.mapToItem(list, 0, 0).y
                return top >= list.header_height - 0.5 && top + item.height <= list.height + 0.5
            }
            const in_page = (item) => {
                const top = item.mapToItem(area, 0, 0).y
                return top >= -0.5 && top + item.height <= area.height + 0.5
            }
            verify(in_list(row), "the row in the list's view at " + row.mapToItem(list, 0, 0).y)
            verify(in_list(line), "the refusal in the list's view at " + line.mapToItem(list, 0, 0).y + " for "
                   + list.height)
            verify(in_page(row) && in_page(line), "both in the page's view")
        }

        // A refusal said under a row makes the row taller: the list keeps its height and goes on
        // drawing the rows after it to its foot, the last in part, never a blank band where the
        // next row stands; and the post action's tooltip comes up clear of the refusal. The card
        // has room for three lines and 10 px more, so that the row after a grown row no longer
        // stands whole in it.
        function test_a_row_grown_by_its_refusal_leaves_the_next_rows_drawn_data() {
            return [
                { tag: "first row refused", refused: 0, scrolled: 0, width: 900 },
                { tag: "second row refused", refused: 1, scrolled: 0, width: 900 },
                // A refusal of two lines, in a narrower card.
                { tag: "second row refused on two lines", refused: 1, scrolled: 0, width: 420 },
                // Wheeled down two rows before the press.
                { tag: "list wheeled", refused: 3, scrolled: 2, width: 900 },
            ]
        }

        function test_a_row_grown_by_its_refusal_leaves_the_next_rows_drawn(data) {
            const many = createTemporaryObject(model_component, scene)
            for (let i = 0; i < 12; ++i) {
                many.append({ rule_id: "r-" + i, label: "Loyer " + i, account: "Courant", date: "05/03/2026",
                              date_iso: "2026-03-05", category: "", amount: "−800,00 €", status: "Prévision",
                              due: true })
            }
            const card = createTemporaryObject(payments_card_component, scene,
                                               { width: data.width, height: 400, payments: many })
            verify(card)
            const list = findChild(card, "payments_list")
            tryVerify(() => list.count === 12 && list.line_height > 0)
            card.height = 49 + list.header_height + 3 * list.line_height + 10
            waitForRendering(card)
            list.contentY = list.originY + data.scrolled * list.line_height
            waitForRendering(card)
            const before = list.height
            verify(before >= list.header_height + 3 * list.line_height - 0.5, "three lines in view: " + before)
            card.refusal_rule_id = "r-" + data.refused
            card.refusal_date = "2026-03-05"
            card.refusal_text = "Le relevé du 03/01/2027 est confirmé : aucune opération ne peut être ajoutée à cette date ni avant."
            const refused = findChild(card, "payment_row_" + data.refused).parent
            tryVerify(() => refused.refusal.visible && refused.height > list.line_height + 10)
            Patience.settle(test_case, card)
            compare(list.height, before, "the list keeps its height")
            // The refusal in the list's view, and every row whose top stands in it built and shown.
            const top_of = (item) => item.mapToItem(list, 0, 0).y
            const refusal_bottom = top_of(refused.refusal) + refused.refusal.height
            verify(refusal_bottom <= list.height + 0.5, "the refusal in view: " + refusal_bottom + " for " + list.height)
            const next = list.itemAtIndex(data.refused + 1)
            verify(next, "the next row is made")
            verify(next.visible && top_of(next) < list.height - 4,
                   "the next row is drawn in the list's room: at " + top_of(next) + " for " + list.height)
            for (let i = 0; i < list.count; ++i) {
                const line = list.itemAtIndex(i)
                if (line && top_of(line) < list.height && top_of(line) + line.height > list.header_height) {
                    verify(line.visible, "row " + i + " shown")
                }
            }
            // The post action's tooltip clear of the refusal under it.
            const post = findChild(findChild(card, "payment_row_" + data.refused), "post_action").item
            verify(post)
            mouseMove(post, 17, 17)
            const tooltip = findChild(post, "tooltip_part").item
            tryVerify(() => tooltip.shown)
            const bubble = findChild(tooltip, "tooltip_bubble")
            verify(bubble)
            const bubble_top = tooltip.mapToItem(card, bubble.x, bubble.y).y
            const bubble_bottom = bubble_top + bubble.height
            const refusal_top = refused.refusal.mapToItem(card, 0, 0).y
            verify(bubble_bottom <= refusal_top + 0.5 || bubble_top >= refusal_top + refused.refusal.height - 0.5,
                   "the tooltip at " + bubble_top + "–" + bubble_bottom + " covers the refusal at " + refusal_top)
            mouseMove(card, 1, 1)
            tryVerify(() => !tooltip.shown)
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

        // A rule's account is the one it pays from or into, a transfer's the one it leaves:
        // the caption follows the kind as it changes.
        function test_the_account_caption_follows_the_kind_data() {
            return [{ tag: "operation", kind: 0, caption: "Compte" },
                    { tag: "transfer", kind: 1, caption: "Compte source" }]
        }
        function test_the_account_caption_follows_the_kind(data) {
            const page = make({ rule_editor_mode: true, rule_editor_kind: 1 - data.kind })
            const editor = findChild(page, "rule_editor").item
            page.rule_editor_kind = data.kind
            compare(findChild(findChild(editor, "editor_account").parent, "field_label").text, data.caption)
        }

        function test_a_loans_rule_is_switched_off_not_deleted() {
            const page = make({ rule_editor_mode: true, rule_editor_id: "r-1", rule_pays_loan: true })
            const editor = findChild(page, "rule_editor").item
            compare(findChild(editor, "editor_delete").text, "Désactiver la règle")
            findChild(editor, "editor_delete").clicked()
            compare(findChild(page, "delete_confirm").item.confirm_text, "Désactiver la règle")
            page.rule_pays_loan = false
            compare(findChild(editor, "editor_delete").text, "Supprimer la règle")
        }

        function test_the_editors_column_data() {
            // page height, a stored rule (with its delete button) or a new one; the three
            // French labels are too wide for one row, so the delete button has its own
            return [
                { tag: "new rule", height: 980, stored: false },
                { tag: "stored rule", height: 980, stored: true },
                { tag: "the lowest body", height: 361, stored: true },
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
            // A second footer row of 34 and its gap of 8 come out of the body.
            const rows_above = data.stored ? 34 + 8 : 0
            compare(body.height, Math.max(50, panel_height - 137 - rows_above))
            const separator = findChild(editor, "editor_separator")
            compare([separator.x, separator.y, separator.width, separator.height],
                    [16, panel_height - 63 - rows_above, 328, 1])
            const footer = findChild(editor, "editor_footer")
            compare([footer.x, footer.y, footer.width, footer.height],
                    [16, panel_height - 50 - rows_above, 328, 34 + rows_above])
            // The form column is 310 wide, every label and field too.
            const form = findChild(editor, "editor_form")
            compare(form.width, 310)
            for (const name of ["editor_kind", "editor_label", "editor_account", "editor_amount", "editor_category",
                                "editor_frequency", "editor_start", "editor_end"]) {
                const field = findChild(editor, name)
                compare(field.width, 310, name)
                compare(findChild(field.parent, "field_label").width, 310, name + " label")
            }
            for (const name of ["editor_label", "editor_category", "editor_start", "editor_end"]) {
                compare(findChild(editor, name).height, 38, name)
            }
            // The calendar buttons end inside their fields, within the form column.
            for (const name of ["editor_start", "editor_end"]) {
                const field = findChild(editor, name)
                const button = findChild(field, "calendar_button")
                verify(button.x + button.width <= field.width, name + " calendar button ends at " + (button.x + button.width))
                compare(field.mapToItem(editor, 0, 0).x, 16, name)
            }
            verify(findChild(editor, "editor_kind").height >= 32)
            // Consecutive fields 10 apart, a label 4 above its field.
            const kind = findChild(editor, "editor_kind").parent
            const label = findChild(editor, "editor_label").parent
            compare(label.y, kind.y + kind.height + 10)
            const label_text = findChild(label, "field_label")
            compare(findChild(editor, "editor_label").y, label_text.height + 4)
            // The delete button, last, on its own row under the others, as wide as the footer.
            const remove = findChild(editor, "editor_delete")
            if (data.stored) {
                compare([remove.x, remove.y, remove.width, remove.height], [0, 34 + 8, 328, 34])
            }
            // The first row's buttons: their own widths plus an equal share of the rest, 8 apart.
            const buttons = ["editor_cancel", "editor_save"].map((name) => findChild(editor, name))
            let right = 0
            const share = buttons[0].width - buttons[0].implicitWidth
            for (const button of buttons) {
                compare(button.x, right === 0 ? 0 : right + 8)
                compare(button.y, 0)
                compare(button.height, 34)
                fuzzyCompare(button.width - button.implicitWidth, share, 0.01)
                right = button.x + button.width
            }
            fuzzyCompare(right, 328, 0.01)
            verify(!remove.visible || data.stored)
            // Every label whole.
            for (const button of data.stored ? [remove].concat(buttons) : buttons) {
                const label = findChild(button, "label")
                verify(label.width >= label.implicitWidth, button.objectName + " shows " + label.width + " of "
                       + label.implicitWidth)
            }
        }

        function cell_of_day(popup, day) {
            for (let i = 0; i < 42; ++i) {
                const cell = findChild(popup.contentItem, "day_" + i)
                if (cell.day === day) {
                    return cell
                }
            }
            return null
        }

        function test_a_date_picked_in_the_calendar_reaches_the_page_data() {
            // the field, its page value, the text when the calendar opens, the day picked
            return [
                { tag: "start date", field: "editor_start", property: "rule_editor_start_date", text: "01/03/2026",
                  day: 15, picked: "15/03/2026" },
                { tag: "end date", field: "editor_end", property: "rule_editor_end_date", text: "10/12/2026",
                  day: 31, picked: "31/12/2026" },
            ]
        }

        function test_a_date_picked_in_the_calendar_reaches_the_page(data) {
            const properties = { rule_editor_mode: true }
            properties[data.property] = data.text
            const page = make(properties)
            waitForRendering(page)
            const editor = findChild(page, "rule_editor").item
            const field = findChild(editor, data.field)
            compare(field.text, data.text)
            mouseClick(findChild(field, "calendar_button"))
            tryVerify(() => field.popup_handle !== null && field.popup_handle.opened)
            const popup = field.popup_handle
            // The month of the field's date, inside the editor's width.
            compare(field.displayed_month.month, Number(data.text.substring(3, 5)))
            const left = popup.contentItem.mapToItem(editor, 0, 0).x
            verify(left >= 16 && left + popup.width <= 16 + 328, "calendar from " + left + ", " + popup.width + " wide")
            mouseClick(cell_of_day(popup, data.day))
            compare(page[data.property], data.picked)
            compare(field.text, data.picked)
            compare(field.popup_handle, null)
            // The controller's value still shows after a pick (another rule opened).
            page[data.property] = "05/07/2027"
            compare(field.text, "05/07/2027")
            page[data.property] = ""
            compare(field.text, "")
            // A typed date reaches the page as it is typed.
            const line_edit = findChild(field, "line_edit")
            mouseClick(line_edit)
            for (const key of "2/1/2028") {
                keyClick(key)
            }
            compare(page[data.property], "2/1/2028")
        }

        function test_the_category_list_offers_the_categories_under_their_groups() {
            const page = make({ rule_editor_mode: true, rule_editor_category_index: 2 })
            waitForRendering(page)
            const editor = findChild(page, "rule_editor").item
            const category_field = findChild(editor, "editor_category")
            compare(category_field.full_label, "Loyer")
            mouseClick(findChild(category_field, "field_button"))
            tryVerify(() => category_field.popup_id !== null && category_field.popup_id.opened)
            const popup = category_field.popup_id
            compare(findChild(popup.contentItem, "first_entry").text, "Aucune catégorie")
            const list = findChild(popup.contentItem, "list")
            const rows = []
            for (let i = 0; i < list.children.length; ++i) {
                if (list.children[i].is_header !== undefined) {
                    rows.push(list.children[i])
                }
            }
            compare(rows.map((row) => (row.is_header ? "# " : "") + row.text),
                    ["# ABONNEMENT/FACTURES", "Internet", "Loyer", "# ALIMENTATION", "Épicerie"])
            // The list stays within the editor's width and within the form's body, clear
            // of the title row and the footer.
            const body = findChild(editor, "editor_scroll")
            const top_left = popup.contentItem.mapToItem(editor, 0, 0)
            verify(top_left.x >= 16 && top_left.x + popup.width <= 16 + 328, "list from x " + top_left.x)
            verify(top_left.y >= body.y && top_left.y + popup.height <= body.y + body.height,
                   "list from y " + top_left.y + ", " + popup.height + " high")
            // With room above, it opens upwards, over the fields already filled in.
            verify(top_left.y + popup.height <= category_field.mapToItem(editor, 0, 0).y, "the list opens above the field")
            // A pick gives the category's entry number, not its place in the list.
            mouseClick(findChild(rows[4], "option_button").item)
            compare(page.rule_editor_category_index, 3)
            compare(category_field.full_label, "Épicerie")
            compare(category_field.popup_id, null)
            // The controller's value still shows after a pick (a new direction, another rule).
            page.rule_editor_category_index = 0
            compare(category_field.full_label, "Aucune catégorie")
            page.rule_editor_kind = 1
            verify(!category_field.parent.visible, "a transfer has no category")
        }

        // In a body too low for the form, the field Tab gives the focus to is scrolled into
        // view with its caption, down and back up.
        function test_the_focused_field_is_scrolled_into_view() {
            const page = make({ height: 500, rule_editor_mode: true })
            const editor = findChild(page, "rule_editor").item
            const flickable = findChild(editor, "editor_scroll").contentItem
            const shown_whole = (name) => {
                const row = findChild(editor, name).parent
                const top = row.mapToItem(flickable, 0, 0).y
                return top >= 0 && top + row.height <= flickable.height
            }
            // Scrolled by the wheel to the start date at the body's bottom, the end below it.
            const start_row = findChild(editor, "editor_start").parent
            flickable.contentY = start_row.mapToItem(flickable.contentItem, 0, 0).y + start_row.height
                                 - flickable.height
            verify(shown_whole("editor_start"))
            verify(!shown_whole("editor_end"), "the end date lies below the fold")
            findChild(findChild(editor, "editor_start"), "line_edit").forceActiveFocus(Qt.TabFocusReason)
            verify(shown_whole("editor_start"))
            keyClick(Qt.Key_Tab)
            verify(findChild(findChild(editor, "editor_end"), "line_edit").activeFocus)
            verify(shown_whole("editor_end"), "the end date scrolled into view")
            findChild(editor, "editor_label").forceActiveFocus(Qt.BacktabFocusReason)
            verify(shown_whole("editor_label"), "and the label back up")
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
            const editor = findChild(page, "rule_editor").item
            same_colour(editor.border.color, Theme.border_subtle, "editor border")
            for (const name of ["editor_start", "editor_end"]) {
                same_colour(findChild(editor, name).color, Theme.surface, name)
                same_colour(findChild(editor, name).border.color, Theme.field_border, name + " border")
            }
            const category = findChild(editor, "editor_category")
            same_colour(findChild(category, "frame").color, Theme.surface, "category field")
            same_colour(findChild(category.parent, "field_label").color, Theme.text_muted, "category label")
        }

        function test_the_forecast_notice_is_a_notice_in_the_forecast_card_data() {
            return [
                { tag: "blue", theme: 0 },
                { tag: "dark", theme: 4 },
            ]
        }

        // Why the forecast shows no figures stands in the forecast table's empty place, in the
        // note tone, never the danger colour, and never in the rule editor open beside it;
        // the labels it names are the user's text, drawn as typed and shrunk rather than cut.
        function test_the_forecast_notice_is_a_notice_in_the_forecast_card(data) {
            Theme.theme_index = data.theme
            const notice_text = "Ambiguous forecast: review the origin of these planned transactions in "
                + "Transactions: 28/12/2026 Krankenkasse Januar; 10/01/2027 <b>Loyer</b> de janvier, charges et "
                + "parking compris; 11/01/2027 Assurance habitation annuelle; 12/01/2027 Électricité; …."
            const page = make({ forecast_notice: notice_text, rule_editor_mode: true })
            waitForRendering(page)
            const notice = findChild(page, "forecast_notice")
            verify(notice.visible)
            compare(notice.text, notice_text)
            compare(notice.textFormat, Text.PlainText)
            same_colour(notice.color, Theme.warning, "notice")
            verify(!Qt.colorEqual(notice.color, Theme.error), "the notice is not drawn as a refusal")
            verify(!findChild(page, "forecast_empty").visible, "the notice takes the empty table's place")
            const card = findChild(page, "forecast_table")
            const place = notice.mapToItem(card, 0, 0)
            verify(place.x >= 0 && place.y >= 0, "inside the card")
            verify(place.x + notice.width <= card.width && place.y + notice.height <= card.height, "inside the card")
            verify(notice.contentHeight <= notice.height + 0.5, "the notice is shown whole")
            const editor = findChild(page, "rule_editor").item
            verify(!findChild(editor, "editor_status").visible, "the editor shows no refusal")
            page.forecast_notice = ""
            verify(!notice.visible)
            verify(findChild(page, "forecast_empty").visible)
        }

        // In a window of 1400 × 800 the forecast stands low on the page: why it shows no figures
        // is brought into view with its four cards as it comes after the user's act (an account
        // or a horizon picked); the page made with it, or computing it by itself as it shows,
        // stays at its top.
        function test_the_forecast_notice_comes_into_view_with_the_cards_data() {
            return [
                { tag: "as it comes after a press", made_with: false, pressed: true, in_view: true },
                { tag: "the page made with it", made_with: true, pressed: false, in_view: false },
                { tag: "coming by itself", made_with: false, pressed: false, in_view: false },
            ]
        }

        function test_the_forecast_notice_comes_into_view_with_the_cards(data) {
            const notice_text = "Prévision ambiguë : vérifiez l’origine de ces opérations planifiées dans "
                + "Transactions : 28/12/2026 Loyer de janvier."
            const page = make({ width: 1160, height: 740, forecast_notice: data.made_with ? notice_text : "" })
            waitForRendering(page)
            const area = findChild(page, "list_tab_content")
            // The user's act on the page, before its answer comes.
            if (data.pressed) mousePress(findChild(page, "page_header"), 4, 4)
            if (data.pressed) mouseRelease(findChild(page, "page_header"), 4, 4)
            page.forecast_notice = notice_text
            const notice = findChild(page, "forecast_notice")
            const shown = (item) => {
                const top = item.mapToItem(area, 0, 0).y
                return top >= -0.5 && top + item.height <= area.height + 0.5
            }
            if (!data.in_view) {
                Patience.settle(test_case, page)
                compare(area.contentY, area.originY, "the page at its top")
                return
            }
            tryVerify(() => shown(notice), Patience.ms, "the notice is in view")
            for (let i = 0; i < 4; ++i) verify(shown(findChild(page, "forecast_card_" + i)), "card " + i + " in view")
        }

        function test_the_forecast_table_says_its_answer_is_coming_data() {
            return [
                { tag: "answered, nothing due", forecast_busy: false, busy: false, coming: false },
                { tag: "forecast computed", forecast_busy: true, busy: false, coming: true },
                { tag: "lists loaded first", forecast_busy: false, busy: true, coming: true },
            ]
        }

        // Before the forecast answers, its empty table says the answer is coming, never that
        // no flow is due, and its figures say so too, never a dash or the last choice's figures
        // that would read as the answer.
        function test_the_forecast_table_says_its_answer_is_coming(data) {
            const page = make({ forecast_busy: data.forecast_busy, busy: data.busy, forecast_current: "—",
                                forecast_inflows: "1 200,00 €", forecast_outflows: "300,00 €",
                                forecast_projected: "900,00 €" })
            waitForRendering(page)
            const empty = findChild(page, "forecast_empty")
            verify(empty.visible)
            compare(empty.text, data.coming ? "Chargement…" : "Aucun flux futur sur cette période.")
            const figures = ["—", "1 200,00 €", "300,00 €", "900,00 €"]
            for (let i = 0; i < 4; ++i) {
                const value = findChild(findChild(page, "forecast_card_" + i), "value")
                compare(value.text, data.coming ? "Chargement…" : figures[i], "figure " + i)
                verify(value.visible, "figure " + i)
                compare(value.Accessible.name, value.text, "figure " + i + " is heard as it reads")
            }
        }

        function test_the_forecast_figures_say_the_loading_word_in_five_languages_data() {
            return [
                { tag: "fr", code: "", word: "Chargement…" },
                { tag: "de", code: "de", word: "Laden…" },
                { tag: "en", code: "en", word: "Loading…" },
                { tag: "es", code: "es", word: "Cargando…" },
                { tag: "pt", code: "pt", word: "A carregar…" },
            ]
        }

        function test_the_forecast_figures_say_the_loading_word_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            const page = make({ forecast_busy: true, forecast_current: "1 234,00 €" })
            Patience.settle(test_case, page)
            for (let i = 0; i < 4; ++i) {
                Patience.compare_soon(test_case, () => findChild(findChild(page, "forecast_card_" + i), "value").text,
                                      data.word)
            }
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
            Patience.settle(test_case, page)
            Patience.compare_soon(test_case, () => findChild(page, "page_header").title, data.title)
            const tab = findChild(page, "list_tab")
            compare(tab.text, data.list)
            compare(findChild(page, "new_rule_button").text, data.add)
            // The fixed-width places hold their texts.
            for (const name of ["list_tab", "calendar_tab"]) {
                const label = findChild(findChild(page, name), "label")
                verify(label.implicitWidth <= label.room, data.tag + " " + name + " " + label.implicitWidth)
            }
        }

        // The amount's example follows the regional format, not the language.
        function test_the_amount_example_takes_the_regional_decimal_mark_data() {
            return [
                { tag: "en under fr-FR", code: "en", locale: 0, example: "120,00" },
                { tag: "fr under en-US", code: "", locale: 1, example: "120.00" },
                { tag: "de under de-DE", code: "de", locale: 4, example: "120,00" },
            ]
        }
        function test_the_amount_example_takes_the_regional_decimal_mark(data) {
            verify(UiLanguage.select(data.code))
            RegionalFormat.locale_index = data.locale
            const page = make({ rule_editor_mode: true })
            const field = findChild(findChild(page, "rule_editor").item, "editor_amount")
            verify(field)
            compare(field.placeholderText, data.example)
        }

        function place(item, page) {
            const at = item.mapToItem(page, 0, 0)
            return [at.x, at.y, item.width, item.height]
        }

        function test_geometry_of_the_list_tab_data() {
            // page size, the key figures' width
            return [
                { tag: "1480 wide", width: 1480, height: 980, card: 352, list_top: 132 },
                { tag: "804 wide", width: 804, height: 800, card: 183, list_top: 172 },
            ]
        }

        function test_geometry_of_the_list_tab(data) {
            const page = make({ width: data.width, height: data.height })
            waitForRendering(page)
            // The header stands where every page has it.
            compare(place(findChild(page, "page_header"), page), [24, 24, data.width - 48, 60])
            compare(place(findChild(page, "tab_strip"), page), [24, 94, data.width - 48, 34])
            compare(findChild(page, "list_tab").height, 34)
            compare(findChild(page, "new_rule_button").height, 34)
            // The tables 8 below the tab's top: under the tabs, or under the notices' own row
            // where the room beside the tabs is too narrow for them.
            compare(findChild(page, "rules_card").mapToItem(page, 0, 0).y, data.list_top + 8)
            // The forecast heading in its 28-px row, the controls 12 below it.
            const panel = findChild(page, "forecast_panel")
            const heading = findChild(panel, "forecast_heading")
            compare(heading.title, "Prévision de trésorerie")
            verify(findChild(heading, "rule"), "the heading draws its rule")
            compare(place(heading, panel), [0, 0, panel.width, 28])
            const controls = findChild(panel, "forecast_controls")
            compare(place(controls, panel), [0, 40, panel.width, 34])
            for (let i = 0; i < 4; ++i) {
                const card = findChild(panel, "forecast_card_" + i)
                compare(card.width, data.card, "card " + i)
                compare(card.x, i * (data.card + 8), "card " + i)
                compare(card.y, 86, "card " + i)
                compare(card.height, 96, "card " + i)
            }
            compare(findChild(panel, "forecast_table").y, 86 + 96 + 12)
        }

        function test_the_controls_row_data() {
            // row width: the empty cell and the two choices share the rest equally
            return [
                { tag: "wide", width: 1432 },
                { tag: "narrow", width: 756 },
                { tag: "too narrow for the least", width: 400 },
            ]
        }

        function test_the_controls_row(data) {
            const panel = createTemporaryQmlObject("import Quillmoor; ForecastPanel {}", scene)
            panel.width = data.width
            const account = findChild(panel, "forecast_account")
            const horizon = findChild(panel, "forecast_horizon")
            const button = findChild(panel, "forecast_refresh")
            compare(button.width, button.implicitWidth, "the button keeps its own width")
            compare(account.width, horizon.width)
            verify(account.width >= 160)
            const filler = account.x - 8
            compare(horizon.x, account.x + account.width + 8)
            compare(button.x, horizon.x + horizon.width + 8)
            if (data.width - 24 - 320 - button.implicitWidth >= 0) {
                fuzzyCompare(filler, account.width - 160, 0.01)
                fuzzyCompare(button.x + button.width, data.width, 0.01)
            } else {
                compare(account.width, 160)
            }
            // The busy text changes the button, still at its own width.
            panel.busy = true
            compare(button.text, "Chargement…")
            compare(button.width, button.implicitWidth)
        }

        function test_narrow_key_figures_go_two_by_two() {
            const panel = createTemporaryQmlObject("import Quillmoor; ForecastPanel {}", scene)
            panel.width = 1000
            compare(panel.figures_rows, 1)
            panel.width = 4 * (panel.least_card - 1) + 24
            compare(panel.figures_rows, 2)
            const width = (panel.width - 8) / 2
            const places = [[0, 86], [width + 8, 86], [0, 86 + 104], [width + 8, 86 + 104]]
            for (let i = 0; i < 4; ++i) {
                const card = findChild(panel, "forecast_card_" + i)
                compare([card.x, card.y, card.width], places[i].concat([width]), "card " + i)
            }
            compare(findChild(panel, "forecast_table").y, 86 + 200 + 12)
        }

        function test_column_records_data() {
            // The records the tables are built from, with no user text yet to widen them: only
            // the frequency's title widens its column. The payments' actions column is 72, not
            // 48: "Aktionen" stands over it. In each table the label is the emphasised column.
            return [
                { tag: "recurring rules", card: "RecurringRulesCard", min: [90, 75, 85, 95, 112, 0],
                  flex: [2, 1, 1, 0, 0, 0], right: [false, false, false, true, false, false],
                  centered: [false, false, false, false, true, false], actions: 100, emphasis: 0 },
                { tag: "payments", card: "UpcomingPaymentsCard", min: [96, 130, 100, 110, 112, 0],
                  flex: [0, 3, 2, 0, 0, 0], right: [false, false, false, true, false, false],
                  centered: [false, false, false, false, true, false], actions: 72, emphasis: 1 },
                { tag: "forecast", card: "ForecastPanel", min: [84, 90, 120, 144, 0, 155],
                  flex: [0, 1, 3, 0, 0, 0], right: [false, false, false, true, false, true],
                  centered: [false, false, false, false, false, false], actions: 0, emphasis: 2 },
            ]
        }

        function test_column_records(data) {
            const card = createTemporaryQmlObject("import Quillmoor; " + data.card + " { width: 900; height: 400 }", scene)
            compare(card.columns.min_widths, data.min)
            compare(card.columns.flex, data.flex)
            compare(card.columns.right_aligned, data.right)
            compare(card.columns.centered, data.centered)
            compare(card.columns.actions_width, data.actions)
            const emphasised = card.columns.records.map((record, index) => record.emphasis ? index : -1)
                                                   .filter(index => index >= 0)
            compare(emphasised, [data.emphasis])
        }

        function test_forecast_titles_in_their_columns() {
            const page = make()
            waitForRendering(page)
            const panel = findChild(page, "forecast_panel")
            const titles = []
            for (let i = 0; i < TableColumns.column_count; ++i) {
                const title = findChild(findChild(panel, "forecast_table"), "title_" + i)
                titles.push(title ? title.text : "<none>")
            }
            compare(titles, ["Date", "Source", "Libellé", "Montant", "", "Solde après opération"])
        }

        function test_long_names_widen_their_columns_data() {
            const long_name = "Loyer de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-"
            return [
                { tag: "rules", card: "RecurringRulesCard", model: "rules", fields: { label: long_name, account: "Courant" },
                  widened: 0, kept: 1 },
                { tag: "rules' accounts", card: "RecurringRulesCard", model: "rules",
                  fields: { label: "Loyer", account: long_name }, widened: 1, kept: 0 },
                { tag: "payments", card: "UpcomingPaymentsCard", model: "payments",
                  fields: { label: long_name, account: "Courant" }, widened: 1, kept: 2 },
                { tag: "forecast", card: "ForecastPanel", model: "entries", fields: { label: long_name }, widened: 2, kept: 1 },
                { tag: "rules' amounts", card: "RecurringRulesCard", model: "rules",
                  fields: { label: "Loyer", account: "Courant", amount: "−1 234 567 890,12 €" }, widened: 3, kept: 0,
                  least: 100 },
            ]
        }

        function test_long_names_widen_their_columns(data) {
            const card = createTemporaryQmlObject("import Quillmoor; " + data.card + " { width: 700; height: 400 }", scene)
            const base = card.columns.min_widths.slice()
            const model = createTemporaryQmlObject("import QtQuick; ListModel {}", scene)
            model.append(Object.assign({ id: "r-1", rule_id: "r-1", date: "05/03/2026", date_iso: "2026-03-05",
                                         source: "Récurrente", amount: "−1,00 €", balance_after: "0,00 €",
                                         frequency: "Mensuelle", status: "Prévision", category: "", next_date: "—",
                                         active: true, due: false, label: "", account: "" }, data.fields))
            card[data.model] = model
            verify(card.columns.min_widths[data.widened] > (data.least || 300),
                   "widened to " + card.columns.min_widths[data.widened])
            verify(card.columns.min_widths[data.widened] <= 320)
            compare(card.columns.min_widths[data.kept], base[data.kept])
        }

        // A long label and account and a ten-digit amount in a card as narrow as beside the
        // rule editor of a 1280 px window, and as wide as without it: nothing scrolls sideways;
        // the amount, the state, "Aktionen" and "✎ Bearbeiten" are whole at their size; the
        // account and the label give way.
        function test_the_cards_keep_amounts_states_and_actions_in_view_data() {
            const cases = []
            for (const code of ["", "de", "es"]) {
                for (const card of ["RecurringRulesCard", "UpcomingPaymentsCard"]) {
                    for (const width of [640, 1010]) {
                        cases.push({ tag: (code || "fr") + " " + card + " " + width, code: code, card: card,
                                     width: width })
                    }
                }
            }
            return cases
        }

        function test_the_cards_keep_amounts_states_and_actions_in_view(data) {
            verify(UiLanguage.select(data.code))
            const long_name = "Loyer de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-"
            const card = createTemporaryQmlObject("import Quillmoor; " + data.card + " { height: 300 }", scene)
            card.width = data.width
            const model = createTemporaryQmlObject("import QtQuick; ListModel {}", scene)
            model.append({ id: "r-1", rule_id: "r-1", date: "05/03/2026", date_iso: "2026-03-05",
                           amount: "−1 234 567 890,12 €", frequency: "Mensuelle", status: "Prévision", category: "",
                           next_date: "—", active: true, due: true, paid: false, label: long_name,
                           account: "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en" })
            const rules = data.card === "RecurringRulesCard"
            card[rules ? "rules" : "payments"] = model
            waitForRendering(card)
            const list = findChild(card, rules ? "rules_list" : "payments_list")
            compare(list.contentWidth, list.width, "no sideways scrolling")
            const row = findChild(card, (rules ? "rule_row_" : "payment_row_") + "0")
            const amount = findChild(findChild(row, "cell_3"), "text")
            verify(!amount.truncated)
            verify(amount.paintedWidth >= body_metrics.advanceWidth(amount.text) - 0.5, "the amount at its size")
            const badge = findChild(findChild(row, "cell_4"), "status_badge_text")
            verify(badge.paintedWidth >= badge_metrics.advanceWidth(badge.text) - 0.5, "the state at its size")
            const actions = findChild(card, "actions_title")
            verify(actions.paintedWidth >= actions_metrics.advanceWidth(actions.text) - 0.5,
                   actions.text + " at its size: " + actions.paintedWidth)
            verify(actions.x + actions.width <= list.width)
            const action = findChild(row, rules ? "edit_action" : "post_action")
            verify(action.x + action.item.width <= row.width - 12 + 0.5, "the action in the row")
            if (rules) {
                const label = findChild(action.item, "label")
                compare(label.width, Math.ceil(label.implicitWidth), "the edit label whole")
            }
            for (const index of [1, 2]) {
                const cell = findChild(row, "cell_" + index)
                compare(findChild(cell, "cut_tooltip").active, findChild(cell, "text").truncated)
            }
        }

        // A transfer names its two accounts either side of an arrow, whose break falls far from
        // the text's middle: on the page of a 1700 x 1000 window (the two cards side by side,
        // 705 px each) the rule's and its payment's account cells show both names whole on two
        // lines, the label beside giving way onto its own second line rather than the
        // destination be elided. A destination too long for two lines is elided at its end, the
        // source and the start of the destination shown, the whole text in the cell's tooltip.
        function test_a_transfers_accounts_wrap_before_they_are_elided_data() {
            const cases = []
            const accounts = [
                { name: "whole", account: "Girokonto Familie → Tagesgeld Familie Sparkonto", whole: true },
                { name: "too long", whole: false,
                  account: "Girokonto Familie → Tagesgeld Familie Sparkonto der Familie Lefèvre-Dubois-Martinez in "
                           + "Saint-Rémy-en-Provence" },
            ]
            for (const code of ["de", "pt", ""]) {
                for (const account of accounts) {
                    for (const card of [{ name: "rules", model: "rules", row: "rule_row_0", account: 1 },
                                        { name: "payments", model: "payments", row: "payment_row_0", account: 2 }]) {
                        cases.push({ tag: (code || "fr") + " " + card.name + " " + account.name, code: code,
                                     account: account.account, whole: account.whole, card: card })
                    }
                }
            }
            return cases
        }

        function test_a_transfers_accounts_wrap_before_they_are_elided(data) {
            verify(UiLanguage.select(data.code))
            const rows = createTemporaryQmlObject("import QtQuick; ListModel {}", scene)
            for (const row of [{ id: "r-1", label: "Umbuchung · Sparen", account: data.account, amount: "100,00 €",
                                 frequency: "Monatlich" },
                               { id: "r-2", label: "Miete", account: "Girokonto Familie", amount: "−800,00 €",
                                 frequency: "Monatlich" }]) {
                rows.append(Object.assign({ rule_id: row.id, category: "", next_date: "—", active: true,
                                            date: "05/03/2026", date_iso: "2026-03-05", status: "Prévision",
                                            due: true, paid: false }, row))
            }
            const properties = { width: 1700 - 220, height: 980 }
            properties[data.card.model] = rows
            const page = make(properties)
            waitForRendering(page)
            const row = findChild(page, data.card.row)
            verify(row, data.card.row)
            compare(row.parent.two_rows, false, "the line on one row")
            const cell = findChild(row, "cell_" + data.card.account)
            const text = findChild(cell, "text")
            compare(text.text, data.account)
            const seen = "\"" + text.text + "\" in " + text.width + " px on " + text.lineCount + " lines"
            compare(text.lineCount, 2, seen)
            compare(text.truncated, !data.whole, seen)
            compare(findChild(cell, "cut_tooltip").active, !data.whole, "a tooltip over an elided text only")
            if (!data.whole) {
                // Elided at its end: the source and the destination's first word shown.
                const shown = TableMeasure.two_line_shown(body_metrics, text.text.split(" "), text.width)
                verify(shown >= "Girokonto Familie → Tagesgeld".length, seen + ": " + shown + " characters shown")
            }
            // The label beside it whole, on two lines at the most.
            const label = findChild(findChild(row, "cell_" + (data.card.account - 1)), "text")
            verify(!label.truncated && label.lineCount <= 2,
                   "\"" + label.text + "\" in " + label.width + " px on " + label.lineCount + " lines")
        }

        // One line of a rule, a payment and a forecast entry at once: a label whose first word is
        // long, a sixty-character account, amounts of a billion.
        function long_line() {
            const family = "de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-Provence"
            const model = createTemporaryQmlObject("import QtQuick; ListModel {}", scene)
            model.append({ id: "r-1", rule_id: "r-1", date: "05/03/2026", date_iso: "2026-03-05",
                           label: "Immobilienkredit · Prêt " + family, account: "Compte " + family,
                           source: "Récurrente", amount: "−1 234 567 890,12 €", balance_after: "−987 654 321,98 €",
                           frequency: "Mensuelle", status: "Prévision", category: "", next_date: "—",
                           active: true, due: true, paid: false })
            return model
        }

        // The three tables with sixty-character names and amounts of a billion, on the card of
        // the page at display scale 1.5 in the least window (585 px), of a 1280 px window (1012),
        // of a 1920 px window (the rules and payments side by side, 815; the forecast 1652) and
        // beside the rule editor there (1276, the edit button's words whole): a line holds on one row where its table can hold it there with twelve
        // characters of each text; elsewhere it takes two, its texts and actions over its
        // figures, the titles following, and neither row gives a text fewer than twelve
        // characters, a figure or a state less than its size.
        function test_a_line_takes_two_rows_where_one_cannot_hold_data() {
            const tables = [
                // At 585 px the forecast and the payments cannot hold on one row in any language,
                // the rules in all but Portuguese, whose titles are the shortest there (the
                // rules need 581 px in Portuguese, 586 to 600 elsewhere, of 583).
                { name: "rules", card: "RecurringRulesCard { height: 400 }", model: "rules", row: "rule_row_0",
                  header: "rules_header", list: "rules_list", figures: ["Mensuelle", "−1 234 567 890,12 €"],
                  two_rows_at_least: ["", "de", "en", "es"] },
                { name: "payments", card: "UpcomingPaymentsCard { height: 400 }", model: "payments",
                  row: "payment_row_0", header: "payments_header", list: "payments_list",
                  figures: ["05/03/2026", "−1 234 567 890,12 €", "Prévision"],
                  two_rows_at_least: ["", "de", "en", "es", "pt"] },
                { name: "forecast", card: "ForecastPanel { table_height: 400 }", model: "entries",
                  row: "forecast_row_0", header: "forecast_header", list: "",
                  figures: ["05/03/2026", "−1 234 567 890,12 €", "−987 654 321,98 €"],
                  two_rows_at_least: ["", "de", "en", "es", "pt"] },
            ]
            const rows = []
            for (const table of tables) {
                for (const language of ["", "de", "en", "es", "pt"]) {
                    const widths = [585, 1012, table.name === "forecast" ? 1652 : 815, 1276]
                    for (const width of widths) {
                        const two_rows = width === 585 && table.two_rows_at_least.indexOf(language) >= 0
                        rows.push(Object.assign({ tag: table.name + " " + width + " " + (language || "fr"),
                                                  language: language, width: width, two_rows: two_rows }, table))
                    }
                }
            }
            return rows
        }

        function test_a_line_takes_two_rows_where_one_cannot_hold(data) {
            verify(UiLanguage.select(data.language))
            const model = long_line()
            const card = createTemporaryQmlObject("import Quillmoor; " + data.card, scene)
            card.width = data.width
            card[data.model] = model
            waitForRendering(card)
            const row = findChild(card, data.row)
            verify(row, data.row)
            const figures = findChild(card, data.row + "_figures")
            compare(!!figures && figures.visible, data.two_rows, "the figures' own row")
            const second_header = findChild(card, data.header + "_figures")
            compare(second_header.visible, data.two_rows, "the figures' titles")
            compare(findChild(row, "separator").visible, !data.two_rows, "one separator a line")
            const list = data.list !== "" ? findChild(card, data.list) : row.parent.parent.parent
            compare(list.contentWidth, list.width, "no sideways scrolling")

            // No text of either row below twelve characters, no figure or state below its size.
            for (const shown_row of data.two_rows ? [row, figures] : [row]) {
                compare(shown_row.width, row.width, "both rows as wide")
                for (let index = 0; index < shown_row.columns.records.length; ++index) {
                    const record = shown_row.columns.records[index]
                    const cell = findChild(shown_row, "cell_" + index)
                    const badge = findChild(cell, "status_badge_text")
                    if (badge) {
                        verify(badge.paintedWidth >= badge_metrics.advanceWidth(badge.text) - 0.5,
                               badge.text + " at its size")
                        continue
                    }
                    const text = findChild(cell, "text")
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
            // The edit button's words, or its pencil, at their size.
            const edit = findChild(row, "edit_action")
            if (edit && edit.item) {
                compare(findChild(edit.item, "label").fontInfo.pixelSize, 13, "the edit button's label at its size")
            }
            if (data.two_rows) {
                // The figures on the second row under their titles, none of them on the first.
                compare(figures.cells.slice(0, data.figures.length), data.figures)
                for (const figure of data.figures) {
                    verify(row.cells.indexOf(figure) < 0, figure + " once")
                }
                compare(figures.mapToItem(card, 0, 0).y, row.mapToItem(card, 0, row.height).y,
                        "right under its first row")
                compare(second_header.columns.records.map(record => record.title || ""),
                        figures.columns.records.map(record => record.title || ""), "titles over their figures")
            }
            if (data.list !== "") {
                // The list shows its header and whole lines, none cut at the card's foot.
                const line = row.parent
                const header_height = findChild(card, data.header).parent.height
                compare(line.height, data.two_rows ? 84 : 42)
                compare((list.height - header_height) % line.height, 0, "whole lines")
            }
        }

        // The actions of a line on two rows stay on its first, the rules' state on its second,
        // and each answers a click.
        function test_a_line_on_two_rows_keeps_its_actions() {
            verify(UiLanguage.select("de"))
            const model = long_line()
            const page = make({ width: 633, height: 480, rules: model, payments: model })
            waitForRendering(page)
            const edits = spy(page, "edit_rule")
            const toggles = spy(page, "toggle_rule")
            const posts = spy(page, "open_post")
            const rule = findChild(page, "rule_row_0")
            verify(findChild(page, "rule_row_0_figures").visible, "the rule on two rows")
            const edit = findChild(rule, "edit_action")
            verify(edit.item.mapToItem(rule, edit.item.width, 0).x <= rule.width - 12 + 0.5, "the edit button in view")
            mouseClick(edit.item)
            compare(args(edits), ["r-1"])
            mouseClick(findChild(findChild(page, "rule_row_0_figures"), "status_badge_touch"))
            compare(args(toggles), ["r-1", false])
            // The payments' card lies under the rules' in the scrolled column.
            const list_tab = findChild(page, "list_tab_content")
            list_tab.contentY = list_tab.contentHeight - list_tab.height
            const payments = findChild(page, "payments_card")
            list_tab.contentY = payments.mapToItem(list_tab.contentItem, 0, 0).y
            const payment = findChild(page, "payment_row_0")
            verify(findChild(page, "payment_row_0_figures").visible, "the payment on two rows")
            mouseClick(findChild(payment, "post_action").item)
            compare(args(posts), ["r-1", "2026-03-05"])
        }

        function test_paid_payments_are_not_offered_for_posting() {
            const model = createTemporaryQmlObject("import QtQuick; ListModel {}", scene)
            model.append({ rule_id: "r-1", label: "Loyer", account: "Courant", date: "03/02/2026",
                           date_iso: "2026-02-05", category: "", amount: "−800,00 €", status: "Payée", due: false,
                           paid: true })
            model.append({ rule_id: "r-1", label: "Loyer", account: "Courant", date: "05/03/2026",
                           date_iso: "2026-03-05", category: "", amount: "−800,00 €", status: "Prévision", due: true,
                           paid: false })
            const page = make({ payments: model })
            waitForRendering(page)
            const paid = findChild(page, "payment_row_0")
            verify(!paid.show_post)
            verify(paid.status_badge_success)
            verify(findChild(page, "payment_row_1").show_post)
            verify(!findChild(page, "payment_row_1").status_badge_success)
        }

        function test_the_page_notice_is_whole_beside_the_tabs_or_under_them_data() {
            return [
                { tag: "wide", width: 1480, code: "", below: false },
                { tag: "wide, Portuguese", width: 1480, code: "pt", below: false },
                { tag: "narrow", width: 804, code: "", below: true },
                { tag: "narrowest, Portuguese", width: 625, code: "pt", below: true },
            ]
        }

        // The notice that a loan's rule was deactivated, long in every language, stands whole at
        // a readable size: beside the tabs where they leave it a line's room, else in a row of
        // its own under them, which the list keeps whether or not a notice shows.
        function test_the_page_notice_is_whole_beside_the_tabs_or_under_them(data) {
            verify(UiLanguage.select(data.code))
            const notice = data.code === "pt"
                ? "Este pagamento pertence a um crédito: foi desativado e continua a ser gerido a partir do crédito."
                : "Cette échéance appartient à un crédit : elle a été désactivée et reste gérée depuis le crédit."
            const page = make({ width: data.width, height: 700 })
            waitForRendering(page)
            const top = findChild(page, "rules_card").mapToItem(page, 0, 0).y
            page.status_text = notice
            waitForRendering(page)
            compare(findChild(page, "rules_card").mapToItem(page, 0, 0).y, top, "the notice moves nothing")
            const line = findChild(page, "status_line")
            verify(line.visible)
            const button = findChild(page, "new_rule_button")
            const at = line.mapToItem(page, 0, 0)
            const button_at = button.mapToItem(page, 0, 0)
            if (data.below) {
                verify(at.y >= button_at.y + button.height, "under the tabs and the button")
            } else {
                verify(at.x + line.width <= button_at.x, "before the button")
            }
            verify(at.x + line.width <= page.width - 24 + 0.5, "inside the page")
            verify(line.contentHeight <= line.height + 0.5, "whole")
            verify(line.fontInfo.pixelSize >= 12, "readable: " + line.fontInfo.pixelSize + " px")
        }

        function test_the_new_rule_button_stands_on_the_list_tab_only() {
            const page = make()
            const button = findChild(page, "new_rule_button")
            verify(button.visible)
            mouseClick(findChild(page, "calendar_tab"))
            compare(page.view_index, 1)
            verify(!button.visible)
            page.busy = true
            verify(!findChild(page, "refreshing_notice").visible)
            mouseClick(findChild(page, "list_tab"))
            verify(button.visible)
            verify(findChild(page, "refreshing_notice").visible)
        }

        function test_an_empty_rules_table_says_so() {
            const page = make({ rules: createTemporaryQmlObject("import QtQuick; ListModel {}", scene) })
            waitForRendering(page)
            const empty = findChild(page, "rules_empty")
            verify(empty.visible)
            compare(empty.text, "Aucune règle récurrente.")
            page.rules = rule_rows
            verify(!empty.visible)
        }

        // Which of the named controls under `within` holds the keyboard focus.
        function focus_holder(within, names) {
            const focus = scene.Window.activeFocusItem
            for (const name of names) {
                for (let item = focus; item; item = item.parent) {
                    if (item === findChild(within, name)) {
                        return name
                    }
                }
            }
            return focus ? "elsewhere: " + focus + " " + focus.objectName : "nothing"
        }

        // From the opened editor, Tab walks its controls from top to bottom, each date field to
        // the next field (not to its calendar, where the typing would be lost), then the footer.
        function test_tab_follows_the_rule_editors_visual_order_data() {
            return [
                { tag: "new operation", stored: false, kind: 0,
                  order: ["editor_close", "editor_kind", "editor_label", "editor_account", "editor_direction",
                          "editor_category", "editor_amount", "editor_frequency", "editor_start", "editor_end",
                          "editor_active", "editor_cancel", "editor_save"] },
                { tag: "stored transfer", stored: true, kind: 1,
                  order: ["editor_close", "editor_kind", "editor_label", "editor_account", "editor_destination",
                          "editor_amount", "editor_frequency", "editor_start", "editor_end", "editor_active",
                          "editor_cancel", "editor_save", "editor_delete"] },
            ]
        }
        function test_tab_follows_the_rule_editors_visual_order(data) {
            const page = make({ rule_editor_mode: true, rule_editor_id: data.stored ? "r-1" : "",
                                rule_editor_kind: data.kind })
            waitForRendering(page)
            const editor = findChild(page, "rule_editor").item
            // It opens in its first field, the kind; the close button lies before.
            const first = data.order.indexOf("editor_kind")
            const seen = [focus_holder(editor, data.order)]
            for (let step = first + 1; step < data.order.length; ++step) {
                keyClick(Qt.Key_Tab)
                seen.push(focus_holder(editor, data.order))
            }
            compare(seen, data.order.slice(first))
            findChild(editor, "editor_kind").forceActiveFocus()
            const back = []
            for (let step = 0; step < first; ++step) {
                keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
                back.unshift(focus_holder(editor, data.order))
            }
            compare(back, data.order.slice(0, first))
        }

        function test_text_typed_after_tab_from_the_start_date_reaches_the_end_date() {
            const page = make({ rule_editor_mode: true })
            const editor = findChild(page, "rule_editor").item
            findChild(findChild(editor, "editor_start"), "line_edit").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            for (const key of "31/12/2026") {
                keyClick(key)
            }
            compare(page.rule_editor_end_date, "31/12/2026")
        }

        function test_the_rule_editors_keys_data() {
            return [
                { tag: "Return in the label saves", field: "editor_label", key: Qt.Key_Return, busy: false,
                  saves: 1, open: true },
                { tag: "Return in the amount saves", field: "editor_amount", key: Qt.Key_Return, busy: false,
                  saves: 1, open: true },
                { tag: "Return in a date saves", field: "editor_end", key: Qt.Key_Enter, busy: false,
                  saves: 1, open: true },
                { tag: "Return while a save runs waits", field: "editor_label", key: Qt.Key_Return, busy: true,
                  saves: 0, open: true },
                { tag: "Escape closes without saving", field: "editor_amount", key: Qt.Key_Escape, busy: false,
                  saves: 0, open: false },
            ]
        }
        function test_the_rule_editors_keys(data) {
            const page = make({ rule_editor_mode: true, busy: data.busy })
            const editor = findChild(page, "rule_editor").item
            const saves = spy(page, "save_rule")
            const field = findChild(editor, data.field)
            const line_edit = findChild(field, "line_edit") || field
            line_edit.forceActiveFocus()
            keyClick(data.key)
            compare(saves.count, data.saves)
            compare(page.rule_editor_mode, data.open)
        }

        // Escape with the calendar of a date open closes that calendar, and only then the editor.
        function test_escape_closes_an_open_calendar_before_the_editor() {
            const page = make({ rule_editor_mode: true })
            waitForRendering(page)
            const field = findChild(findChild(page, "rule_editor").item, "editor_start")
            mouseClick(findChild(field, "calendar_button"))
            tryVerify(() => field.popup_handle !== null && field.popup_handle.opened)
            keyClick(Qt.Key_Escape)
            tryVerify(() => field.popup_handle === null)
            verify(page.rule_editor_mode)
            keyClick(Qt.Key_Escape)
            verify(!page.rule_editor_mode)
        }

        // The question before posting keeps the keyboard: it opens on "Annuler", ringed, Tab
        // goes round its two buttons, never to the page behind; Escape answers as "Annuler"
        // unless the post runs.
        function test_the_post_dialog_keeps_the_keys() {
            const page = make({ post_dialog_open: true })
            const dialog = findChild(page, "post_dialog")
            verify(dialog)
            const names = ["cancel_button", "confirm_button"]
            const seen = [focus_holder(dialog, names)]
            for (let step = 0; step < 4; ++step) {
                keyClick(Qt.Key_Tab)
                seen.push(focus_holder(dialog, names))
            }
            compare(seen, ["cancel_button", "confirm_button", "cancel_button", "confirm_button", "cancel_button"])
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            compare(focus_holder(dialog, names), "confirm_button")
            page.post_busy = true
            keyClick(Qt.Key_Escape)
            verify(page.post_dialog_open, "a running post keeps its dialog")
            page.post_busy = false
            keyClick(Qt.Key_Escape)
            verify(!page.post_dialog_open)
        }

        // Return presses the ringed button: "Annuler" as the card opens, "Comptabiliser" once
        // Tab has reached it; nothing while the post runs.
        function test_return_on_the_post_card_confirms_data() {
            return [
                { tag: "as the card opens", tabs: 0, posts: 0, open: false },
                { tag: "on Comptabiliser", tabs: 1, posts: 1, open: true },
                { tag: "on Annuler again", tabs: 2, posts: 0, open: false },
                { tag: "while the post runs", tabs: 0, posts: 0, open: true, busy: true },
            ]
        }

        function test_return_on_the_post_card_confirms(data) {
            const page = make({ post_dialog_open: true, post_busy: data.busy === true })
            const posts = spy(page, "confirm_post")
            waitForRendering(page)
            for (let step = 0; step < data.tabs; ++step) keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Return)
            compare(posts.count, data.posts)
            compare(page.post_dialog_open, data.open)
        }
    }
}
