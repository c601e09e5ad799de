import QtQuick
import QtTest
import Quillmoor
import "qrc:/qt/qml/Quillmoor/widgets/table_measure.js" as TableMeasure
import "patience.js" as Patience
import "act_notices.js" as ActNotices

Item {
    id: scene
    width: 1920
    height: 1000

    // A role named "id" cannot be written as a list element: the rows are appended.
    ListModel {
        id: lines
        Component.onCompleted: {
            lines.append({ id: "l-1", key: "Loisirs", name: "Loisirs", planned: "100,00 €", spent: "120,00 €",
                           remaining: "−20,00 €", percent_text: "120 %", percent: 120, progress: 100, overspent: true })
            lines.append({ id: "l-2", key: "Logement", name: "Logement", planned: "1 000,00 €", spent: "850,00 €",
                           remaining: "150,00 €", percent_text: "85 %", percent: 85, progress: 85, overspent: false })
            lines.append({ id: "l-3", key: "Santé", name: "Santé", planned: "200,00 €", spent: "154,00 €",
                           remaining: "46,00 €", percent_text: "77 %", percent: 77, progress: 77, overspent: false })
            lines.append({ id: "l-4", key: "Auto", name: "Auto", planned: "300,00 €", spent: "30,00 €",
                           remaining: "270,00 €", percent_text: "10 %", percent: 10, progress: 10, overspent: false })
        }
    }

    Component {
        id: page_component
        BudgetsPage {
            width: 1280
            height: 800
            month_title: "Septembre 2026"
            next_month_title: "octobre 2026"
            category_choices: ["Choisir une catégorie", "Logement"]
        }
    }

    FontMetrics {
        id: figure_metrics
        font.pixelSize: 14
    }
    FontMetrics {
        id: name_metrics
        font.pixelSize: 14
        font.weight: 600
    }

    Component {
        id: spy_component
        SignalSpy {}
    }

    Component {
        id: lines_component
        ListModel {}
    }

    TestCase {

        id: test_case
        name: "BudgetsPage"
        when: windowShown

        function make(properties) {
            const page = createTemporaryObject(page_component, scene, properties || {})
            verify(page)
            return page
        }
        function with_lines(properties) {
            const given = properties || {}
            given.budget_lines = lines
            given.no_budget_lines = false
            return make(given)
        }

        // The copy's notice goes with the next act on the page, each act of its own list (a
        // new line, a save, a delete, another copy), not only with one that reloads the month.
        function test_a_notice_goes_with_each_next_act_on_its_page() {
            const page = with_lines({})
            waitForRendering(page)
            ActNotices.each_act_takes_the_notices(test_case, page, () => {
                page.success_text = "Budget copié vers avril 2026."
            }, { save_budget_line: [1, "10"], delete_budget_line: ["l-1"] })
        }

        // A double click on a month button asks for two months, one a click.
        function test_a_double_click_steps_two_months() {
            const page = with_lines({})
            const previous = createTemporaryObject(spy_component, scene, { target: page, signalName: "previous_month" })
            const next = createTemporaryObject(spy_component, scene, { target: page, signalName: "next_month" })
            mouseDoubleClickSequence(findChild(page, "next_month_button"))
            mouseDoubleClickSequence(findChild(page, "previous_month_button"))
            compare(next.count, 2)
            compare(previous.count, 2)
        }

        // The panel opens with the focus in its first field: the category of a new line, the
        // amount of a stored line (whose category is fixed); Tab goes on to the amount, Escape
        // closes it, beside the table or lying over the page.
        function test_the_panel_opens_in_its_first_field_data() {
            return [{ tag: "new line", line_id: "", first: "category_choice", width: 1280, over: false },
                    { tag: "stored line", line_id: "l-1", first: "amount_field", width: 1280, over: false },
                    { tag: "new line over the page", line_id: "", first: "category_choice", width: 633, over: true },
                    { tag: "stored line over the page", line_id: "l-1", first: "amount_field", width: 633, over: true }]
        }
        function test_the_panel_opens_in_its_first_field(data) {
            const page = with_lines({ editor_line_id: data.line_id, width: data.width })
            page.editor_open = true
            compare(page.editor_over_page, data.over)
            const dialog = findChild(page, "line_editor").item
            verify(dialog)
            tryVerify(() => findChild(dialog, data.first).activeFocus, Patience.ms, data.first + " has the focus")
            if (data.first === "category_choice") {
                keyClick(Qt.Key_Tab)
                verify(findChild(dialog, "amount_field").activeFocus)
            }
            keyClick(Qt.Key_Escape)
            compare(page.editor_open, false, "Escape closes the panel")
            compare(findChild(page, "editor_shade").visible, false)
        }
        // Closed by Escape or by its close, the line panel gives the focus back to the control
        // that opened it, clicked or reached by Tab: the next Tab goes on from there, not from
        // the side bar.
        function test_the_closed_panel_gives_the_focus_back_to_its_opener_data() {
            return [{ tag: "clicked, Escape", keyboard: false, close: "escape" },
                    { tag: "from the keyboard, Escape", keyboard: true, close: "escape" },
                    { tag: "clicked, closed", keyboard: false, close: "state" }]
        }
        function test_the_closed_panel_gives_the_focus_back_to_its_opener(data) {
            const page = with_lines({})
            page.add_budget_line.connect(() => page.editor_open = true)
            const opener = findChild(page, "add_category_button")
            if (data.keyboard) {
                opener.take_keyboard_by_tab()
                keyClick(Qt.Key_Return)
            } else {
                mouseClick(opener)
            }
            verify(page.editor_open)
            const dialog = findChild(page, "line_editor").item
            tryVerify(() => findChild(dialog, "category_choice").activeFocus, Patience.ms)
            if (data.close === "escape") keyClick(Qt.Key_Escape)
            else page.editor_open = false
            verify(!page.editor_open)
            tryVerify(() => findChild(opener, "focus_scope").activeFocus, Patience.ms, "the opener has the focus back")
        }

        // The empty state's button opens the first line's panel; once the line is saved the
        // panel closes, gives the keyboard back to that button, and the line's arrival hides it:
        // "+ Catégorie", which stands for it from then on, takes the keyboard, so the next Tab
        // goes on from the month row, not from the side bar.
        function test_the_first_line_hands_the_empty_states_keyboard_to_its_stand_in() {
            const page = make({ no_budget_lines: true })
            page.add_budget_line.connect(() => page.editor_open = true)
            const opener = findChild(findChild(page, "empty_state"), "action")
            opener.take_keyboard_by_tab()
            keyClick(Qt.Key_Return)
            verify(page.editor_open)
            const dialog = findChild(page, "line_editor").item
            tryVerify(() => findChild(dialog, "category_choice").activeFocus, Patience.ms)
            page.editor_open = false
            tryVerify(() => findChild(opener, "focus_scope").activeFocus, Patience.ms, "the opener has the focus back")
            page.no_budget_lines = false
            const stand_in = findChild(page, "add_category_button")
            tryVerify(() => findChild(stand_in, "focus_scope").activeFocus, Patience.ms, "+ Catégorie has the keyboard")
        }

        // The line panel's refusal is said once, in the panel: under the category it names,
        // not again in the page's heading; the panel closed, the page's own message shows there.
        function test_a_line_refusal_is_said_once_under_the_category() {
            const page = with_lines({ width: 1280 })
            page.editor_open = true
            page.status_text = "Choisissez une catégorie de dépense."
            page.line_refused_field = 1
            waitForRendering(page)
            const dialog = findChild(page, "line_editor").item
            const refusal = findChild(dialog, "category_refusal")
            verify(refusal.visible)
            const box = findChild(dialog, "category_choice")
            compare(refusal.mapToItem(dialog, 0, 0).y >= box.mapToItem(dialog, 0, 0).y + box.height, true)
            verify(!findChild(dialog, "dialog_message").visible)
            verify(!findChild(page, "status_message").visible, "not in the heading too")
            page.line_refused_field = 0
            page.editor_open = false
            page.status_text = "Impossible de charger les budgets. Réessayez."
            Patience.settle(test_case, page)
            tryVerify(() => findChild(page, "status_message").visible, Patience.ms)
        }
        function spy(target, signal_name) {
            return createTemporaryObject(spy_component, scene, { target: target, signalName: signal_name })
        }
        function shown(page, name) {
            const item = findChild(page, name)
            return item !== null && item.visible
        }
        function same_colour(actual, expected, message) {
            verify(Qt.colorEqual(actual, expected), (message || "") + ": " + actual + " is not " + expected)
        }
        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
        }

        // The open panel names the month it saves into under its title, which the page may
        // have stepped away from, in the window's language.
        function test_the_panel_names_the_month_it_saves_into_data() {
            return [
                { tag: "French", language: "", month: "janvier 2027", line: "Mois : janvier 2027" },
                { tag: "German", language: "de", month: "Januar 2027", line: "Monat: Januar 2027" },
                { tag: "English", language: "en", month: "January 2027", line: "Month: January 2027" }
            ]
        }
        function test_the_panel_names_the_month_it_saves_into(data) {
            verify(UiLanguage.select(data.language))
            const page = with_lines({ width: 1920, month_title: "Décembre 2027", editor_line_id: "l-1",
                                      editor_month_text: data.month })
            page.editor_open = true
            tryVerify(() => findChild(page, "line_editor").item !== null, Patience.ms)
            const dialog = findChild(page, "line_editor").item
            const month = findChild(dialog, "dialog_month")
            compare(month.text, data.line)
            const title = findChild(dialog, "dialog_title")
            verify(month.mapToItem(dialog, 0, 0).y >= title.mapToItem(dialog, 0, 0).y + title.height, "under the title")
            verify(month.implicitWidth <= month.width, "whole on its line")
        }

        function test_cards_share_the_row_and_give_way_to_the_editor_data() {
            return [
                { tag: "closed", open: false, slot: 299, badge: true, size: 22 },
                { tag: "open", open: true, slot: 205, badge: true, size: 20 },
            ]
        }

        function test_cards_share_the_row_and_give_way_to_the_editor(data) {
            const page = make({ editor_open: data.open })
            const names = ["planned_card", "spent_card", "remaining_card", "used_card"]
            for (let i = 0; i < 4; ++i) {
                const card = findChild(page, names[i])
                compare(card.width, data.slot)
                compare(card.x, i * (data.slot + 12))
                compare(card.height, 96)
                compare(findChild(card, "badge") !== null, data.badge)
                compare(findChild(card, "value").font.pixelSize, data.size)
            }
            compare(findChild(page, "main_column").x, 24)
            const editor = findChild(page, "line_editor")
            compare(editor.active, data.open)
            if (data.open) {
                compare(editor.x, 920)
                compare(editor.item.width, 360)
                compare(editor.item.height, 800)
            }
        }

        // Beside the editor, under it where the table cannot stand beside it, or without it, the
        // cards take fewer to a row rather than draw their titles or captions below the least size
        // of a key figure's words or cut them (a caption's longest word wider than its card), in
        // every language and at every page width from that of display scale 1.5 in the least
        // window up.
        function test_card_words_keep_a_readable_size_data() {
            const rows = []
            for (const language of ["fr", "de", "en", "es", "pt"]) {
                for (const open of [true, false])
                    rows.push({ tag: language + (open ? " beside the editor" : ""), language: language, open: open })
            }
            return rows
        }

        function test_card_words_keep_a_readable_size(data) {
            verify(UiLanguage.select(data.language))
            const page = with_lines({ width: 600, editor_open: data.open })
            for (let width = 600; width <= 1500; width += 10) {
                page.width = width
                for (const name of ["planned_card", "spent_card", "remaining_card", "used_card"]) {
                    const card = findChild(page, name)
                    for (const part of ["title", "caption"]) {
                        const text = findChild(card, part)
                        const at = width + " " + name + " " + part + " " + text.text
                        verify(text.fontInfo.pixelSize >= 10, at + ": " + text.fontInfo.pixelSize + " px")
                        verify(!text.truncated && text.paintedWidth <= text.width + 0.5, at + " whole")
                    }
                }
            }
        }

        // Where the editor lies over the page, the key figures stay whole beside it: the cards
        // take the room it leaves, fewer to a row, each figure at a key figure's size.
        function test_key_figures_whole_beside_the_editor_over_the_page_data() {
            return [
                { tag: "display scale 1.5 in the least window", width: 633, height: 480, columns: 1 },
                { tag: "a 1280 px window", width: 1060, height: 720, columns: 2 },
                { tag: "a 1400 px window", width: 1180, height: 800, columns: 2 },
            ]
        }

        function test_key_figures_whole_beside_the_editor_over_the_page(data) {
            verify(UiLanguage.select("de"))
            const model = createTemporaryObject(lines_component, scene)
            model.append({ id: "l-1", key: "Dépenses", name: "Dépenses de la famille Lefèvre-Dubois-Martinez",
                           planned: "123 456 789,00 €", spent: "2 469 134 890,12 €",
                           remaining: "−2 345 678 101,12 €", percent_text: "999,9 %", percent: 999.9,
                           progress: 100, overspent: true })
            const page = make({ width: data.width, height: data.height, editor_open: true, budget_lines: model,
                                no_budget_lines: false, planned_text: "123 456 789,00 €",
                                spent_text: "2 469 134 890,12 €", remaining_text: "−2 345 678 101,12 €",
                                used_percent_text: "999,9 %" })
            compare(findChild(page, "editor_shade").visible, true)
            const panel = findChild(page, "line_editor")
            compare(page.card_columns, data.columns)
            for (const name of ["planned_card", "spent_card", "remaining_card", "used_card"]) {
                const card = findChild(page, name)
                verify(card.mapToItem(page, card.width, 0).x <= panel.x - 16 + 0.5, name + " beside the editor")
                const value = findChild(card, "value")
                verify(value.fontInfo.pixelSize >= 20, name + ": " + value.fontInfo.pixelSize + " px")
                verify(value.paintedWidth <= value.width + 0.5, name + " whole: " + value.paintedWidth + " > " + value.width)
            }
            const table = findChild(page, "budget_table")
            compare(table.width, page.width - 48, "the table keeps the page's width under the editor")
        }

        // A page too narrow for the editor beside it, even without lines, lies under it and
        // keeps its width: no width goes negative.
        function test_a_very_narrow_page_gives_no_negative_widths() {
            const page = make({ width: 420, editor_open: true })
            verify(page.editor_over_page)
            compare(page.cards_row_width, 420 - 48)
            compare(findChild(page, "empty_state").width, 420 - 48)
        }

        function test_month_without_lines_shows_the_empty_state_unless_it_loads() {
            const page = make({ no_budget_lines: true })
            verify(shown(page, "empty_state"))
            verify(!shown(page, "status_legend"))
            verify(!shown(page, "budget_table"))
            verify(!shown(page, "copy_button"))
            verify(!shown(page, "add_category_button"))
            page.busy = true
            verify(!shown(page, "empty_state"))
            verify(shown(page, "refreshing_indicator"))
            const add = spy(page, "add_budget_line")
            page.busy = false
            mouseClick(findChild(page, "action"))
            compare(add.count, 1)
        }

        function test_vertical_order_of_a_month_with_lines() {
            const page = with_lines({})
            const column = findChild(page, "main_column")
            compare(findChild(page, "month_row").y, 72)
            compare(findChild(page, "cards_row").y, 72 + 34 + 12)
            compare(findChild(page, "status_legend").y, 72 + 34 + 12 + 96 + 12)
            const table = findChild(page, "budget_table")
            compare(table.y, 72 + 34 + 12 + 96 + 12 + 48 + 12)
            compare(table.height, 132 + 42 * 4)
            // A message has its place in the header: the cards and the table stay where
            // they are, under the pointer.
            const long_message = "Le disque est plein : rien n’a été enregistré. Libérez de la place, puis réessayez. "
                                 + "Le disque est plein : rien n’a été enregistré."
            for (const message of ["Impossible de charger les budgets. Réessayez.", long_message]) {
                page.status_text = message
                Patience.settle(test_case, page)
                tryVerify(() => findChild(page, "status_message").visible, Patience.ms)
                compare(findChild(page, "cards_row").y, 72 + 34 + 12)
                compare(table.y, 72 + 34 + 12 + 96 + 12 + 48 + 12)
            }
            page.status_text = ""
            page.success_text = "Budget copié vers avril 2026."
            Patience.settle(test_case, page)
            tryVerify(() => findChild(page, "success_message").visible, Patience.ms)
            // The copy's result, of no field: read out as it shows.
            compare(findChild(page, "success_message").Accessible.role, Accessible.AlertMessage)
            compare(findChild(page, "success_message").Accessible.name, "Budget copié vers avril 2026.")
            compare(table.y, 72 + 34 + 12 + 96 + 12 + 48 + 12)
            // The table keeps within a shorter page.
            page.height = 560
            tryVerify(() => table.height < 132 + 42 * 4)
            verify(column.y + table.y + table.height <= 560 - 24 + 0.5)
        }

        function test_an_action_refusal_stands_beside_its_button_data() {
            const copy = { button: "copy_button", field: BudgetLineRefusedFields.copy, after: true,
                           text: "Un budget existe déjà pour le mois suivant. Aucune ligne n'a été modifiée." }
            const new_line = { button: "add_category_button", field: BudgetLineRefusedFields.new_line, after: false,
                               text: "Toutes les catégories de dépenses ont déjà un budget pour ce mois." }
            const rows = []
            for (const [name, action] of [["copy", copy], ["new line", new_line]]) {
                for (const [size, width, room_beside] of [["wide page", 1280, true], ["narrow page", 760, false],
                                                          ["copy on its own line", 560, false]]) {
                    rows.push(Object.assign({ tag: name + ", " + size, width: width, room_beside: room_beside },
                                            action))
                }
            }
            // The page beside the side bar of a 1280-px window: three lines beside the copy.
            rows.push(Object.assign({ tag: "copy, beside the side bar at 1280 px", width: 1060, room_beside: true,
                                      next_month_title: "janvier 2027" }, copy))
            // A long month name and a German refusal take the room beside the copy.
            rows.push(Object.assign({ tag: "copy, long month in German", width: 853, room_beside: false,
                                      next_month_title: "September 2026" }, copy,
                                    { text: "Für den nächsten Monat besteht bereits ein Budget. Keine Zeile wurde geändert." }))
            return rows
        }

        // A refusal of the month's actions answers the button pressed: it stands right beside
        // it, in the danger colour, in the body's face and whole, clear of the other buttons,
        // moving nothing under it where two lines beside it hold it; it is not said at the
        // header too, and a success after it stays at the header's right.
        function test_an_action_refusal_stands_beside_its_button(data) {
            const page = with_lines({ width: data.width, next_month_title: data.next_month_title || "octobre 2026" })
            waitForRendering(page)
            const cards_y = findChild(page, "cards_row").y
            page.status_text = data.text
            page.line_refused_field = data.field
            waitForRendering(page)
            const button = findChild(page, data.button)
            const refusal = findChild(page, "action_refusal")
            verify(refusal && refusal.visible, "no refusal beside " + data.button)
            compare(refusal.text, data.text)
            compare(refusal.color, Theme.error)
            compare(refusal.font.pixelSize, 13)
            const at = button.mapToItem(page, 0, 0)
            const box = refusal.mapToItem(page, 0, 0)
            verify(box.y < at.y + button.height && box.y + refusal.height > at.y, "not on the button's line")
            const gap = data.after ? box.x - (at.x + button.width) : at.x - (box.x + refusal.width)
            verify(gap >= 0 && gap <= 24, "not beside the button: " + gap)
            // Its text reads up to the button's side of its box.
            const text_gap = data.after ? 0 : refusal.width - refusal.contentWidth
            verify(refusal.horizontalAlignment === (data.after ? Text.AlignLeft : Text.AlignRight), "set away from it")
            verify(text_gap >= 0)
            verify(box.x >= 24 - 0.5 && box.x + refusal.width <= page.width - 24 + 0.5, "past the page's edge")
            verify(refusal.contentHeight <= refusal.height + 0.5, "cut")
            verify(!findChild(page, "status_message").visible, "at the header too")
            if (data.room_beside) compare(findChild(page, "cards_row").y, cards_y)
            // The month's buttons keep clear of it.
            for (const name of ["previous_month_button", "next_month_button", "current_month_button", "copy_button",
                                "add_category_button"]) {
                const other = findChild(page, name)
                const o = other.mapToItem(page, 0, 0)
                verify(o.x >= box.x + refusal.width || o.x + other.width <= box.x
                       || o.y >= box.y + refusal.height || o.y + other.height <= box.y, "over " + name)
            }
            // A success after it: the header says it, the refusal is gone.
            page.line_refused_field = BudgetLineRefusedFields.none
            page.status_text = ""
            page.success_text = "Budget copié vers octobre 2026."
            Patience.settle(test_case, page)
            tryVerify(() => !refusal.visible, Patience.ms, "the refusal goes")
            const success = findChild(page, "success_message")
            verify(success.visible)
            verify(success.mapToItem(page, 0, 0).y + success.height <= findChild(page, "month_row").mapToItem(page, 0, 0).y,
                   "not at the header")
            compare(findChild(page, "cards_row").y, cards_y)
        }

        function test_month_row_buttons_are_as_wide_as_their_labels() {
            const page = with_lines({ next_month_title: "Avril 2026" })
            for (const name of ["previous_month_button", "next_month_button"]) {
                const button = findChild(page, name)
                // A one-character label: a square button, not a wide default.
                compare(button.width, 34, name)
                compare(button.height, 34, name)
            }
            for (const name of ["current_month_button", "copy_button"]) {
                const button = findChild(page, name)
                compare(button.width, button.implicitWidth, name)
                const label = findChild(button, "label")
                verify(label.implicitWidth <= button.width - 2 * button.horizontal_padding + 0.5, name + " holds its label")
            }
            // Packed left, 8 apart: "‹", the title (at least 150 px), "›".
            const previous = findChild(page, "previous_month_button")
            const title = findChild(page, "month_title")
            verify(title.width >= 150)
            compare(title.x, previous.x + 34 + 8)
            compare(findChild(page, "next_month_button").x, title.x + title.width + 8)
        }

        // Every button of the page is the program's own, in the theme's colours, not the
        // toolkit's plain one.
        function test_buttons_are_the_programs_own_data() {
            return [
                { tag: "previous month", name: "previous_month_button", lines: true, primary: false },
                { tag: "next month", name: "next_month_button", lines: true, primary: false },
                { tag: "current month", name: "current_month_button", lines: true, primary: false },
                { tag: "copy", name: "copy_button", lines: true, primary: false },
                { tag: "add a category", name: "action", lines: false, primary: true },
                { tag: "cancel", name: "cancel_button", lines: true, editor: true, primary: false },
            ]
        }

        function test_buttons_are_the_programs_own(data) {
            const page = data.lines ? with_lines({ editor_open: !!data.editor }) : make({ no_budget_lines: true })
            const button = findChild(page, data.name)
            verify(button, data.name)
            verify(button.primary !== undefined, "the program's button")
            compare(button.primary, data.primary)
            compare(button.height, 34)
            for (const theme of [0, 4]) {
                Theme.theme_index = theme
                same_colour(button.color, data.primary ? Theme.button_primary : Theme.button_secondary_fill,
                            "fill " + theme)
            }
            Theme.theme_index = 0
        }

        function test_busy_actions() {
            const page = with_lines({})
            const copy = findChild(page, "copy_button")
            compare(copy.text, "Dupliquer vers octobre 2026")
            verify(copy.enabled)
            verify(!shown(page, "refreshing_indicator"))
            page.copying = true
            verify(!copy.enabled)
            verify(shown(page, "refreshing_indicator"))
            verify(findChild(page, "add_category_button").enabled)
            page.copying = false
            page.busy = true
            verify(!copy.enabled)
            verify(!findChild(page, "add_category_button").enabled)
            verify(!findChild(page, "budget_row_0").enabled)
        }

        // The names give way before the figures, the state and the actions: the table keeps
        // them in view without scrolling sideways, beside the editor too.
        function test_table_keeps_figures_and_actions_in_view_data() {
            return [
                { tag: "1100", width: 1100 },
                { tag: "900", width: 900 },
                { tag: "1280 with the editor", width: 1280, open: true },
                // Beside the editor of a 1280 px window the figures give up to a third of their
                // size once the names have no room left. (German needs more: see below.)
                { tag: "1060 with the editor", width: 1060, open: true, least: 2 / 3 },
            ]
        }

        function test_table_keeps_figures_and_actions_in_view(data) {
            verify(UiLanguage.select(data.language || ""))
            const page = with_lines({ width: data.width, editor_open: !!data.open })
            const table = findChild(page, "budget_table")
            const view = findChild(table, "table_view")
            compare(findChild(table, "table_header").width, view.width - 18)
            compare(findChild(table, "budget_row_0").width, view.width - 18)
            compare(view.contentWidth, view.width, "no sideways scrolling")
            verify(!findChild(table, "horizontal_bar").visible)
            const first = findChild(table, "budget_row_0")
            for (const index of [1, 2, 3, 4, 5]) {
                const text = findChild(findChild(first, "cell_" + index), "text")
                verify(!text.truncated, text.text)
                verify(text.paintedWidth <= text.width + 0.5, text.text + ": " + text.paintedWidth + " > " + text.width)
                if (index < 4) {
                    verify(text.paintedWidth >= (data.least || 1) * figure_metrics.advanceWidth(text.text) - 0.5,
                           text.text + " at the body size: " + text.paintedWidth)
                }
            }
            const edit = findChild(first, "edit_action")
            const label = findChild(edit.item, "label")
            compare(label.width, Math.ceil(label.implicitWidth), "the edit label whole")
            const remove = findChild(first, "delete_action")
            verify(edit.x + edit.item.width <= remove.x, "the edit button before the delete button")
            verify(remove.x + remove.item.width <= first.width, "the delete button in the row")
            // The actions start after the status column: nothing is drawn over the figures.
            const row = findChild(table, "budget_row_0")
            const status = findChild(row, "cell_5")
            verify(status.x + status.width <= row.actions_start + 0.5)
        }

        // A line of ten-digit figures and a long name in German: with room, the editor stands
        // beside the table at its 360 px; a little short of room, it gives up some of its
        // width, down to 280, so that the table keeps its figures, its state, both actions and
        // twelve characters of the name in view; shorter still (the page of a 1280 px window),
        // it lies over the whole page under a shade and the table keeps the page's width.
        function test_panel_narrows_for_a_table_short_of_room_data() {
            return [
                { tag: "1060", width: 1060, over: true },
                { tag: "1230", width: 1230, narrower: true },
                { tag: "1700", width: 1700 },
            ]
        }

        function test_panel_narrows_for_a_table_short_of_room(data) {
            verify(UiLanguage.select("de"))
            const model = createTemporaryObject(lines_component, scene)
            model.append({ id: "l-1", key: "Dépenses", name: "Dépenses de la famille Lefèvre-Dubois-Martinez",
                           planned: "123 456 789,00 €", spent: "2 469 134 890,12 €",
                           remaining: "−2 345 678 101,12 €", percent_text: "999,9 %", percent: 999.9,
                           progress: 100, overspent: true })
            const page = make({ width: data.width, editor_open: true, budget_lines: model, no_budget_lines: false })
            const panel = findChild(page, "line_editor")
            if (data.narrower) {
                verify(panel.width >= 280 && panel.width < 360, "the panel: " + panel.width)
            } else {
                compare(panel.width, 360)
            }
            compare(panel.x + panel.width, page.width, "along the page's right edge")
            compare(findChild(page, "editor_shade").visible, !!data.over)
            const table = findChild(page, "budget_table")
            compare(table.width, page.width - 48 - (data.over ? 0 : panel.width + 16))
            const view = findChild(table, "table_view")
            compare(view.contentWidth, view.width, "no sideways scrolling")
            const row = findChild(table, "budget_row_0")
            const remove = findChild(row, "delete_action")
            verify(remove.x + remove.item.width <= row.width, "the delete button in the row")
            for (const index of [1, 2, 3, 4]) {
                const text = findChild(findChild(row, "cell_" + index), "text")
                verify(text.paintedWidth <= text.width + 0.5, text.text)
                if (index < 4) {
                    compare(text.fontInfo.pixelSize, 14, text.text + " at its size")
                }
            }
            const name = findChild(findChild(row, "cell_0"), "text")
            verify(TableMeasure.two_line_shown(name_metrics, name.text.split(" "), name.width) >= 12,
                   "twelve characters of the name")
            const amount = findChild(panel.item, "amount_field")
            verify(amount.width <= panel.width - 32 + 0.5, "the amount field inside the panel: " + amount.width)
        }

        // Where a line cannot keep its figures of a billion, its state, its actions and
        // twelve characters of its name on one row (the page at display scale 1.5 in the least
        // window), it takes two: its name, progress, state and actions over its three figures,
        // every text at its size and all in view, with no sideways scrolling.
        function test_a_line_short_of_room_takes_two_rows_data() {
            return [
                { tag: "the page at scale 1.5", width: 633, height: 480, stacked: true },
                { tag: "the page of a 1280 px window", width: 1060, height: 720, stacked: false },
            ]
        }

        // The status legend keeps its title whole beside the counts of every state, or over them
        // where one line cannot hold both (the page at display scale 1.5 in the least window).
        function test_legend_keeps_its_title_whole_data() {
            const rows = []
            for (const language of ["", "de", "es", "en", "pt"]) {
                rows.push({ tag: "633 " + language, width: 633, language: language })
                rows.push({ tag: "1060 " + language, width: 1060, language: language })
            }
            return rows
        }

        function test_legend_keeps_its_title_whole(data) {
            verify(UiLanguage.select(data.language))
            const page = with_lines({ width: data.width, exceeded_count: 2, limit_reached_count: 1, watch_count: 1,
                                      within_limits_count: 3 })
            const legend = findChild(page, "status_legend")
            const title = findChild(legend, "title_text")
            verify(!title.truncated, title.text + " whole")
            for (const name of ["exceeded_text", "limit_reached_text", "watch_text", "within_limits_text"]) {
                const count = findChild(legend, name)
                const at = count.mapToItem(legend, 0, 0)
                verify(at.x >= title.x + (at.y < 20 ? title.contentWidth + 16 : 0) - 0.5
                       && at.x + count.implicitWidth <= legend.width - 14 + 0.5
                       && at.y + count.height <= legend.height, name + " inside the legend, clear of its title")
            }
        }

        // The lines scroll under the titles, never the titles with them: on a short page (display
        // scale 1.5 in the least window) with the names on one row or the figures on their own,
        // the last line scrolled into view still stands under the titles of its texts and figures.
        // Shorter than its lines, the table ends under its last whole line in every height the
        // page leaves it (one row a line, or two), never on a line cut in half with room below.
        function test_a_table_short_of_room_ends_on_a_whole_line_data() {
            const rows = []
            for (const height of [520, 545, 560, 590, 615])
                rows.push({ tag: "one row a line, page " + height, width: 1060, height: height })
            for (const height of [700, 760, 810])
                rows.push({ tag: "two rows a line, page " + height, width: 633, height: height })
            return rows
        }

        function test_a_table_short_of_room_ends_on_a_whole_line(data) {
            const page = with_lines({ width: data.width, height: data.height })
            Patience.settle(test_case, page)
            const table = findChild(page, "budget_table")
            const view = findChild(table, "lines_view")
            verify(view.contentHeight > view.height + 1, "fewer lines shown than the month has")
            verify(findChild(page, "main_column").y + table.y + table.height <= data.height - 24 + 0.5,
                   "the table within the page")
            let whole = 0
            for (let i = 0; i < 4; ++i) {
                // The line: its first row and, on two rows, its figures under it.
                const row = findChild(table, "budget_row_" + i).parent
                const top = row.mapToItem(view, 0, 0).y
                const bottom = top + row.height
                verify(bottom <= view.height + 0.5 || top >= view.height - 0.5,
                       "line " + i + " from " + top + " to " + bottom + " in " + view.height + " px")
                if (bottom <= view.height + 0.5) ++whole
            }
            verify(whole >= 1, "the first line whole")
        }

        function test_titles_stay_over_scrolled_lines_data() {
            return [
                { tag: "one row a line", width: 1060, height: 480 },
                { tag: "two rows a line", width: 633, height: 480 },
            ]
        }

        function test_titles_stay_over_scrolled_lines(data) {
            const page = with_lines({ width: data.width, height: data.height })
            const table = findChild(page, "budget_table")
            const last = findChild(table, "budget_row_3")
            // The list that holds the lines, scrolled to its end as the wheel leaves it.
            let list = last.parent
            while (list && list.contentY === undefined) list = list.parent
            verify(list)
            list.contentY = list.contentHeight - list.height
            verify(list.contentY > 0, "the lines scroll")
            waitForRendering(page)
            const view = findChild(table, "table_view")
            const headers = ["table_header", "figures_header"].map(name => findChild(table, name)).filter(h => h.visible)
            compare(headers.length, table.stacked ? 2 : 1)
            for (const header of headers) {
                const top = header.mapToItem(view, 0, 0).y
                verify(top >= 0 && top + header.height <= view.height, header.objectName + " in view at " + top)
            }
            const at = last.mapToItem(view, 0, 0).y
            verify(at >= headers.length * 38 && at + last.height <= view.height + 0.5, "the last line under them at " + at)
        }

        function test_a_line_short_of_room_takes_two_rows(data) {
            const model = createTemporaryObject(lines_component, scene)
            model.append({ id: "l-1", key: "Dépenses", name: "Dépenses de la famille Lefèvre-Dubois-Martinez",
                           planned: "123 456 789,00 €", spent: "2 469 134 890,12 €",
                           remaining: "−2 345 678 101,12 €", percent_text: "999,9 %", percent: 999.9,
                           progress: 100, overspent: true })
            const page = make({ width: data.width, height: data.height, budget_lines: model, no_budget_lines: false })
            const table = findChild(page, "budget_table")
            const view = findChild(table, "table_view")
            compare(view.contentWidth, view.width, "no sideways scrolling")
            compare(table.stacked, data.stacked)
            const row = findChild(table, "budget_row_0")
            const figures = findChild(table, "budget_figures_0")
            compare(!!figures && figures.visible, data.stacked, "the figures' own row")
            compare(findChild(table, "figures_header").visible, data.stacked, "their titles")
            compare(findChild(row, "separator").visible, !data.stacked, "one line, one separator")
            const figure_row = data.stacked ? figures : row
            for (const index of data.stacked ? [0, 1, 2] : [1, 2, 3]) {
                const text = findChild(findChild(figure_row, "cell_" + index), "text")
                compare(text.fontInfo.pixelSize, 14, text.text + " at its size")
                verify(text.paintedWidth <= text.width + 0.5, text.text + ": " + text.paintedWidth + " > " + text.width)
            }
            if (data.stacked) {
                compare(figures.cells, ["123 456 789,00 €", "2 469 134 890,12 €", "−2 345 678 101,12 €", "", "", ""])
                compare(row.cells.slice(0, 3), ["Dépenses de la famille Lefèvre-Dubois-Martinez", "999,9 %", "Dépassé"])
                compare(figures.mapToItem(table, 0, 0).y, row.mapToItem(table, 0, row.height).y, "right under its first row")
            }
            const name = findChild(findChild(row, "cell_0"), "text")
            verify(TableMeasure.two_line_shown(name_metrics, name.text.split(" "), name.width) >= 12,
                   "twelve characters of the name")
            const remove = findChild(row, "delete_action")
            verify(remove.x + remove.item.width <= view.width, "the delete button in view")
            const actions = findChild(findChild(table, "table_header"), "actions_title")
            verify(actions.x + actions.width <= view.width && actions.contentWidth <= actions.width + 0.5,
                   "the actions' title in view")
            // A click on either row opens the line (the page scrolled to it).
            const scroll = findChild(page, "page_scroll")
            scroll.contentY = Math.max(0, scroll.contentHeight - scroll.height)
            waitForRendering(page)
            const edits = createTemporaryObject(spy_component, scene, { target: table, signalName: "edit_line" })
            mouseClick(figure_row, 20, 20)
            compare(edits.count, 1)
            compare(edits.signalArguments[0][0], "l-1")
            // The pointer over the figures lights the whole line.
            mouseMove(figure_row, 30, 20)
            tryCompare(row, "color", Theme.hover)
            compare(figure_row.color, Theme.hover)
        }

        function test_rows_tones_data() {
            return [
                { tag: "overspent", row: 0, fill: "error", tone: 2, remaining: "error", status: "Dépassé" },
                { tag: "to watch", row: 1, fill: "warning", tone: 1, remaining: "text", status: "À surveiller" },
                { tag: "amber from 75", row: 2, fill: "warning", tone: 0, remaining: "text", status: "Dans les limites" },
                { tag: "within", row: 3, fill: "success", tone: 0, remaining: "text", status: "Dans les limites" },
            ]
        }

        function test_rows_tones(data) {
            const page = with_lines({})
            const row = findChild(page, "budget_row_" + data.row)
            compare(row.cells[5], data.status)
            compare(row.status_tone, data.tone)
            same_colour(findChild(findChild(row, "cell_3"), "text").color, Theme[data.remaining], "remaining amount")
            same_colour(findChild(row, "progress_fill").color, Theme[data.fill], "bar")
        }

        // A state stands on one line on its badge ("À surveiller", never "À" above
        // "surveiller"), in a 1280-px window with and without the line editor beside the table.
        function test_states_stand_on_one_line_data() {
            return [{ tag: "closed", open: false }, { tag: "open", open: true }]
        }
        function test_states_stand_on_one_line(data) {
            const page = with_lines({ width: 1060, editor_open: data.open })
            waitForRendering(page)
            for (let i = 0; i < 4; ++i) {
                const row = findChild(page, "budget_row_" + i)
                const text = findChild(findChild(row, "cell_5"), "text")
                compare(text.lineCount, 1, row.cells[5])
                verify(text.paintedWidth <= text.width + 0.5, row.cells[5])
            }
        }

        function test_edit_and_delete_of_a_row() {
            const page = with_lines({})
            const edit = spy(page, "edit_budget_line")
            const removed = spy(page, "delete_budget_line")
            const row = findChild(page, "budget_row_1")
            row.edit()
            compare(edit.signalArguments[0][0], "l-2")
            row.remove()
            compare(page.line_to_delete, "l-2")
            const dialog = findChild(page, "delete_confirmation").item
            compare(findChild(dialog, "title").text, "Supprimer la ligne du budget \"Logement\" ?",
                    "the question names the line it deletes")
            dialog.confirm()
            compare(removed.count, 1)
            compare(removed.signalArguments[0][0], "l-2")
            compare(page.line_to_delete, "")
            row.remove()
            findChild(page, "delete_confirmation").item.cancel()
            compare(removed.count, 1)
        }

        // Whichever line and language, the delete question names the line it deletes.
        function test_delete_question_names_its_line_data() {
            return [
                { tag: "fr", language: "fr", row: 0, title: "Supprimer la ligne du budget \"Loisirs\" ?" },
                { tag: "en", language: "en", row: 2, title: "Delete the budget line \"Santé\"?" },
                { tag: "es", language: "es", row: 3, title: "¿Eliminar la línea del presupuesto \"Auto\"?" },
                { tag: "pt", language: "pt", row: 1, title: "Eliminar a linha do orçamento \"Logement\"?" },
                { tag: "de", language: "de", row: 0, title: "Budgetzeile \"Loisirs\" löschen?" },
            ]
        }

        function test_delete_question_names_its_line(data) {
            UiLanguage.select(data.language)
            const page = with_lines({})
            findChild(page, "budget_row_" + data.row).remove()
            const dialog = findChild(page, "delete_confirmation").item
            compare(findChild(dialog, "title").text, data.title)
            dialog.cancel()
        }

        function test_legend_counts_data() {
            return [
                { tag: "none at the limit", limit: 0, shown: false, text: "" },
                { tag: "one", limit: 1, shown: true, text: "1 limite atteinte" },
                { tag: "three", limit: 3, shown: true, text: "3 limites atteintes" },
            ]
        }

        function test_legend_counts(data) {
            const page = with_lines({ exceeded_count: 2, watch_count: 1, within_limits_count: 4,
                                      limit_reached_count: data.limit })
            const legend = findChild(page, "status_legend")
            compare(findChild(legend, "exceeded_text").text, "2 dépassées")
            compare(findChild(legend, "watch_text").text, "1 à surveiller")
            compare(findChild(legend, "within_limits_text").text, "4 dans les limites")
            const limit = findChild(legend, "limit_reached_text")
            compare(limit.visible, data.shown)
            if (data.shown) compare(limit.text, data.text)
            const counts = findChild(legend, "counts")
            compare(counts.x + counts.width, legend.width - 14)
        }

        // A count agrees with its number in every language: one alone is singular.
        function test_legend_counts_agree_with_their_number_data() {
            return [
                { tag: "fr one", code: "", count: 1, exceeded: "1 dépassée", limit: "1 limite atteinte" },
                { tag: "fr none", code: "", count: 0, exceeded: "0 dépassées", limit: "" },
                { tag: "fr two", code: "", count: 2, exceeded: "2 dépassées", limit: "2 limites atteintes" },
                { tag: "de one", code: "de", count: 1, exceeded: "1 überschritten", limit: "1 Grenze erreicht" },
                { tag: "en none", code: "en", count: 0, exceeded: "0 exceeded", limit: "" },
                { tag: "es one", code: "es", count: 1, exceeded: "1 superado", limit: "1 límite alcanzado" },
                { tag: "es none", code: "es", count: 0, exceeded: "0 superados", limit: "" },
                { tag: "pt one", code: "pt", count: 1, exceeded: "1 ultrapassado", limit: "1 limite atingido" },
                { tag: "pt two", code: "pt", count: 2, exceeded: "2 ultrapassados", limit: "2 limites atingidos" },
            ]
        }
        function test_legend_counts_agree_with_their_number(data) {
            verify(UiLanguage.select(data.code))
            const page = with_lines({ exceeded_count: data.count, limit_reached_count: data.count })
            const legend = findChild(page, "status_legend")
            compare(findChild(legend, "exceeded_text").text, data.exceeded)
            if (data.limit !== "") compare(findChild(legend, "limit_reached_text").text, data.limit)
        }

        function test_remaining_card_turns_red_when_over_budget() {
            const page = make({ over_budget: true })
            const card = findChild(page, "remaining_card")
            compare(findChild(card, "caption").text, "Budget dépassé")
            same_colour(findChild(card, "value").color, Theme.error, "over")
            same_colour(findChild(findChild(page, "spent_card"), "value").color, Theme.text, "others")
            page.over_budget = false
            compare(findChild(card, "caption").text, "Disponible")
        }

        // The name column takes the month's longest name up to its bound, then the name
        // wraps onto a second line; no name is cut and the figures keep their widths.
        function test_name_column_fits_the_longest_name_data() {
            return [
                { tag: "short names", names: ["Loisirs", "Auto"], width: 150, lines: 1 },
                { tag: "a long name", names: ["Auto", "Abonnements et services en ligne"], grows: true, lines: 1 },
                { tag: "past the bound", names: ["Auto", "Abonnements, services en ligne, presse et plateformes de musique"],
                  width: 300, lines: 2 },
            ]
        }

        function test_name_column_fits_the_longest_name(data) {
            const model = createTemporaryObject(lines_component, scene)
            for (let i = 0; i < data.names.length; ++i) {
                model.append({ id: "n-" + i, key: data.names[i], name: data.names[i], planned: "100,00 €",
                               spent: "10,00 €", remaining: "90,00 €", percent_text: "10 %", percent: 10,
                               progress: 10, overspent: false })
            }
            const page = make({ budget_lines: model, no_budget_lines: false })
            const table = findChild(page, "budget_table")
            const longest = data.names.length - 1
            const row = findChild(table, "budget_row_" + longest)
            waitForRendering(page)
            const cell = findChild(findChild(row, "cell_0"), "text")
            if (data.grows) {
                verify(table.name_column_width > 150 && table.name_column_width < 300, table.name_column_width)
            } else {
                compare(table.name_column_width, data.width)
            }
            verify(cell.paintedWidth <= cell.width + 0.5, "wider than its cell: " + cell.paintedWidth + " > " + cell.width)
            verify(cell.paintedHeight <= cell.height + 0.5, "taller than its row")
            compare(cell.lineCount, data.lines)
            // Nothing shrinks: the name keeps the rows' type.
            compare(cell.fontInfo.pixelSize, 14)
            // The header's column and the rows' agree, and the figures keep their base widths.
            compare(findChild(table, "table_header").width, row.width)
            compare(row.width, Math.max(table.visible_width - 18, table.name_column_width + 650 + 132 + 24))
        }

        // The line panel is framed in the light border of the theme.
        function test_line_panel_border_data() {
            return [
                { tag: "Blue", theme: 0, rgb: [220, 229, 241] },
                { tag: "Green", theme: 1, rgb: [220, 235, 225] },
                { tag: "Dark", theme: 4, rgb: [45, 51, 61] },
            ]
        }

        function test_line_panel_border(data) {
            const page = with_lines({ editor_open: true })
            const dialog = findChild(page, "line_editor").item
            Theme.theme_index = data.theme
            compare(dialog.border.width, 1)
            same_colour(dialog.border.color, Qt.rgba(data.rgb[0] / 255, data.rgb[1] / 255, data.rgb[2] / 255, 1),
                        data.tag)
        }

        function test_dialog_modes_and_write_back() {
            const page = with_lines({ editor_open: true })
            const dialog = findChild(page, "line_editor").item
            compare(findChild(dialog, "dialog_title").text, "Définir un budget")
            verify(findChild(dialog, "category_choice").enabled)
            page.editor_line_id = "l-2"
            compare(findChild(dialog, "dialog_title").text, "Modifier le budget")
            verify(!findChild(dialog, "category_choice").enabled)
            const save = spy(page, "save_budget_line")
            page.editor_category_index = 1
            mouseClick(findChild(dialog, "amount_field"))
            keyClick(Qt.Key_5)
            compare(page.editor_amount_text, "5")
            mouseClick(findChild(dialog, "save_button"))
            compare(save.count, 1)
            compare(save.signalArguments[0][0], 1)
            compare(save.signalArguments[0][1], "5")
            page.saving = true
            verify(!findChild(dialog, "save_button").enabled)
            mouseClick(findChild(dialog, "cancel_button"))
            verify(!page.editor_open)
        }

        function test_texts_fit_in_five_languages_data() {
            return [
                { tag: "fr", code: "", title: "Budgets", add: "+ Catégorie" },
                { tag: "de", code: "de", title: "Budgets", add: "+ Kategorie" },
                { tag: "en", code: "en", title: "Budgets", add: "+ Category" },
                { tag: "es", code: "es", title: "Presupuestos", add: "+ Categoría" },
                { tag: "pt", code: "pt", title: "Orçamentos", add: "+ Categoria" },
            ]
        }

        function test_texts_fit_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            const page = with_lines({ editor_open: true, saving: true, limit_reached_count: 3, exceeded_count: 12,
                                      watch_count: 10, within_limits_count: 10 })
            compare(findChild(page, "add_category_button").text, data.add)
            // The month row never lays its right group over the navigation and the copy.
            const row = findChild(page, "month_row")
            const left = row.children[0]
            const right = row.children[1]
            verify(right.y >= 34 || right.x >= left.x + left.width + 8, "month row overlaps")
            verify(right.x >= 0)
            // The legend's counts and the empty state's texts keep to their cards.
            const legend = findChild(page, "status_legend")
            verify(findChild(legend, "counts").x >= 14)
            const cards = ["planned_card", "spent_card", "remaining_card", "used_card"]
            for (const name of cards) {
                const caption = findChild(findChild(page, name), "caption")
                verify(caption.implicitWidth <= caption.width, name + " caption is cut")
            }
            const empty = make({ no_budget_lines: true })
            const state = findChild(empty, "empty_state")
            verify(findChild(state, "message").implicitWidth <= state.width - 40)
        }

        function test_dark_theme_colours() {
            const page = with_lines({})
            Theme.theme_index = 4
            const legend = findChild(page, "status_legend")
            same_colour(findChild(legend, "legend_card").color, Theme.surface, "legend card")
            same_colour(findChild(legend, "legend_card").border.color, Theme.separator, "legend border")
            same_colour(findChild(legend, "exceeded_text").color, Theme.error, "exceeded")
            same_colour(findChild(legend, "watch_text").color, Theme.warning, "watch")
            same_colour(findChild(legend, "within_limits_text").color, Theme.success, "within")
            same_colour(findChild(findChild(page, "planned_card"), "frame").color, Theme.surface, "card")
            same_colour(findChild(findChild(page, "budget_row_1"), "progress_fill").color, Theme.warning, "bar")
        }

        // The line panel answers the keys of its amount: Return saves the typed amount for the
        // chosen category (not while a save runs), Escape closes the panel without a save.
        function test_the_line_panels_keys_data() {
            return [
                { tag: "Return", key: Qt.Key_Return, saving: false, saves: 1, open: true },
                { tag: "Enter", key: Qt.Key_Enter, saving: false, saves: 1, open: true },
                { tag: "Return while a save runs", key: Qt.Key_Return, saving: true, saves: 0, open: true },
                { tag: "Escape", key: Qt.Key_Escape, saving: false, saves: 0, open: false },
            ]
        }
        function test_the_line_panels_keys(data) {
            const page = with_lines({ editor_open: true, editor_category_index: 1 })
            const dialog = findChild(page, "line_editor").item
            const save = spy(page, "save_budget_line")
            mouseClick(findChild(dialog, "amount_field"))
            keyClick(Qt.Key_7)
            page.saving = data.saving
            keyClick(data.key)
            compare(save.count, data.saves)
            if (data.saves > 0) {
                compare(save.signalArguments[0][0], 1)
                compare(save.signalArguments[0][1], "7")
            }
            compare(page.editor_open, data.open)
        }
    }
}
