import QtQuick
import QtQuick.Controls as QQC
import QtTest
import Quillmoor
import "patience.js" as Patience

Item {
    id: scene
    width: 1400
    height: 900

    // Food heads its group with two subcategories, Gifts has none, Misc has no group and
    // Salary is income. A role named "id" cannot be written as a list element.
    ListModel {
        id: categories
        Component.onCompleted: {
            const rows = [
                ["food", "Food", "Food", true, false, true, true, false, false],
                ["groceries", "Groceries", "Food", false, false, false, false, true, false],
                ["restaurants", "<b>Restaurants</b>", "Food", false, false, false, false, true, false],
                ["gifts", "Gifts", "Gifts", true, true, true, true, true, false],
                ["misc", "Misc", "", false, false, false, true, true, false],
                ["salary", "Salary", "", false, false, false, true, false, true],
            ]
            for (const r of rows) {
                categories.append({ id: r[0], name: r[1], group_label: r[2], is_main: r[3], has_no_subcategories: r[4],
                                    starts_block: r[5], is_custom: r[7], is_income: r[8],
                                    kind_label: r[8] ? "Revenu" : "Dépense" })
            }
        }
    }

    ListModel {
        id: rules
        Component.onCompleted: {
            rules.append({ id: "r-1", pattern: "CARREFOUR", category_label: "Groceries", is_income: false })
            rules.append({ id: "r-2", pattern: "<i>LOYER</i>", category_label: "Logement", is_income: false })
        }
    }

    Component {
        id: section_component
        CategoriesSection {
            width: 1400
            height: 800
        }
    }

    Component {
        id: spy_component
        SignalSpy {}
    }

    Component {
        id: settings_component
        SettingsPage {
            width: 1400
        }
    }

    TestCase {

        id: test_case
        name: "CategoriesSection"
        when: windowShown

        function same_colour(actual, expected, message) {
            verify(Qt.colorEqual(actual, expected), (message || "") + ": " + actual + " is not " + expected)
        }

        function make(properties) {
            const section = createTemporaryObject(section_component, scene, properties || {})
            verify(section)
            return section
        }

        function spy(target, signal_name) {
            return createTemporaryObject(spy_component, scene, { target: target, signalName: signal_name })
        }

        function groups(section) {
            const list = findChild(section, "list_loader").item
            const children = findChild(list, "rows").parent.children
            const rows = []
            for (let i = 0; i < children.length; ++i) {
                if (children[i].category_id !== undefined) rows.push(children[i])
            }
            return rows
        }

        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
        }

        // The section is the settings page less 48 px: the page's 1100 px is a 1052 px section.
        function test_counts_and_add_buttons_by_width_data() {
            return [
                { tag: "page 1100", width: 1052, stacked: false },
                { tag: "page 1099", width: 1051, stacked: true },
                { tag: "page 900", width: 852, stacked: true },
            ]
        }

        function test_counts_and_add_buttons_by_width(data) {
            const section = make({ width: data.width, categories_default_count: 12, categories_total_text: "40",
                                   categories_expense_count: 30, categories_income_count: 10 })
            compare(findChild(section, "counts_line").text,
                    "12 catégories par défaut · 40 au total · 30 dépenses · 10 revenus")
            compare(findChild(section, "add_buttons_row").active, !data.stacked)
            compare(findChild(section, "add_buttons_column").active, data.stacked)
            const tree = findChild(section, data.stacked ? "add_buttons_column" : "add_buttons_row").item
            const first = findChild(tree, "add_category_button")
            const second = findChild(tree, "add_subcategory_button")
            verify(first.primary && second.primary)
            compare(first.height, 34)
            if (data.stacked) {
                // Stacked, each as wide as the column, 8 apart.
                compare([first.x, first.y, second.x, second.y], [0, 0, 0, 42])
                compare([first.width, second.width], [data.width, data.width])
                compare(findChild(section, "sync_defaults_button").y, 76 + 12 + findChild(section, "counts_line").height + 12)
            } else {
                // Side by side at their own widths, 10 apart, the rest of the row empty.
                compare([first.y, second.y], [0, 0])
                compare(first.width, first.implicitWidth)
                compare(second.x, first.width + 10)
                verify(second.x + second.width < data.width)
            }
            const opens = spy(section, "new_subcategory")
            second.clicked()
            compare(opens.count, 1)
            const tabs = ["tab_all", "tab_expenses", "tab_income", "tab_rules"].map(name => findChild(section, name))
            compare(tabs.map(tab => tab.x), [0, 130, 260, 390])
            compare(tabs[3].width, 200)
        }

        readonly property string long_message: "Impossible d’enregistrer cette catégorie : une catégorie de ce nom "
                                                + "existe déjà dans ce groupe, ou le fichier de données est en lecture "
                                                + "seule. Choisissez un autre nom, puis enregistrez de nouveau."

        // At its least height the column keeps its rows 12 px apart over a 260 px list: room for
        // the header and a few rows (a short window scrolls the section to it).
        function test_least_height_of_the_column_data() {
            return [
                { tag: "wide", width: 1052, status: "" },
                { tag: "stacked add buttons", width: 1051, status: "" },
                { tag: "status line", width: 1052, status: "Nom invalide." },
                { tag: "long status line", width: 400, status: long_message },
            ]
        }

        function test_least_height_of_the_column(data) {
            const section = make({ width: data.width, height: 40, categories_status_text: data.status })
            section.height = section.minimum_height
            const column = findChild(section, "main_column")
            const list = findChild(section, "list_loader")
            compare(list.height, 260)
            compare(list.y, column.height + 12)
            compare(list.y + list.height, section.height)
            const status = findChild(section, "status_row")
            compare(status.visible, data.status !== "")
            if (data.status !== "") compare(status.mapToItem(column, 0, 0).y + status.height + 12, list.y)
        }

        // An open side panel is never cut: as tall as the section, its buttons stand at the
        // card's foot and its rows scroll down to the last one; a longer message scrolls
        // further, and makes neither the panel nor the section taller.
        function test_least_height_of_the_side_panels_data() {
            return [
                { tag: "new main category", loader: "editor_loader", open: { category_editor_open: true }, status: "" },
                { tag: "used subcategory", loader: "editor_loader", status: "",
                  open: { category_editor_open: true, category_editor_id: "groceries", category_editor_in_use: true,
                          category_editor_group_label: "Food" } },
                { tag: "editor with a long message", loader: "editor_loader", open: { category_editor_open: true },
                  status: long_message },
                // The refusal of a delete asked for, long enough to make the panel taller than
                // the column with its kept status lines.
                { tag: "delete with a long message", loader: "delete_loader", status: long_message + " " + long_message,
                  open: { category_delete_open: true, category_delete_id: "misc", category_delete_name: "Misc" } },
            ]
        }

        function test_least_height_of_the_side_panels(data) {
            const section = make(Object.assign({ height: 40 }, data.open))
            const panel = findChild(section, data.loader).item
            if (data.loader === "delete_loader") findChild(panel, "delete_button").clicked()
            section.categories_status_text = data.status
            const column = findChild(panel, "column")
            // The column places its rows when it is next polished.
            waitForItemPolished(column)
            const cancel = findChild(panel, "cancel_button")
            section.height = section.minimum_height
            compare(section.minimum_height, Math.max(panel.minimum_height, findChild(section, "main_column").height + 12 + 260))
            compare(panel.height, section.height)
            compare(cancel.mapToItem(panel, 0, 0).y + 34 + 16, panel.height)
            const body = findChild(panel, "body")
            // A refusal of the buttons' press stands between the body and the buttons.
            compare(body.mapToItem(panel, 0, body.height).y + 24 + panel.message_room, cancel.mapToItem(panel, 0, 0).y)
            const rows = Array.from(column.children).filter(row => row.visible)
            const last = rows[rows.length - 1]
            body.contentY = Math.max(0, body.contentHeight - body.height)
            const last_bottom = last.mapToItem(body, 0, last.height).y
            verify(last_bottom <= body.height + 0.5 && last_bottom > 0, "the last row scrolls into view: " + last_bottom)
            if (data.status !== "") {
                const status = findChild(panel, data.loader === "editor_loader" ? "status_line" : "status_note")
                verify(status.visible && status.lineCount > 2, "the message wraps over " + status.lineCount + " lines")
            }
        }

        // The settings page gives the section its least height when the page is too short.
        function test_settings_page_keeps_the_least_height_data() {
            return [
                { tag: "tall page", height: 800, editor: false, slot: 800 - 191 },
                { tag: "short page", height: 320, editor: false, slot: -1 },
                { tag: "short page, open editor", height: 320, editor: true, slot: -1 },
            ]
        }

        function test_settings_page_keeps_the_least_height(data) {
            const page = createTemporaryObject(settings_component, scene, {
                height: data.height, settings_section: SettingsSections.categories,
                category_editor_open: data.editor, categories_status_text: long_message })
            verify(page)
            const slot = findChild(page, "categories_slot")
            const section = slot.item
            compare(slot.height, data.slot >= 0 ? data.slot : section.minimum_height)
            compare(section.height, slot.height)
            verify(section.height > data.height - 191 || data.slot >= 0)
            // Taller than the page has room for, the section scrolls.
            compare(findChild(page, "categories_scroll").interactive, data.slot < 0)
        }

        // Beside the editor the column keeps what the panel leaves, unless that is too narrow
        // for its counts and buttons: the panel then lies over the section, under a shade.
        function test_the_editor_lies_over_a_narrow_section_data() {
            return [
                { tag: "wide", width: 1000, column: 1000 - 356, over: false },
                { tag: "narrow", width: 600, column: 600, over: true },
            ]
        }

        function test_the_editor_lies_over_a_narrow_section(data) {
            const section = make({ width: data.width, category_editor_open: true })
            compare(section.column_width, data.column)
            compare(findChild(section, "main_column").width, data.column)
            compare(findChild(section, "editor_loader").x, data.width - 356 + 16)
            compare(findChild(section, "editor_shade").visible, data.over)
        }

        // The list scrolls sideways only once the table's columns (name 180, the kind as wide
        // as its badges and title, actions 142 and both margins) no longer fit; the rows keep
        // the visible width.
        function test_list_width_follows_the_column_record_data() {
            return [
                { tag: "wide", width: 1400, content: (kind) => 1400 - 2 },
                { tag: "narrow", width: 400, content: (kind) => 142 + 24 + 180 + kind + 18 },
            ]
        }

        function test_list_width_follows_the_column_record(data) {
            const section = make({ width: data.width, categories_rows: categories })
            waitForRendering(section)
            const list = findChild(section, "list_loader").item
            const scroller = findChild(list, "scroller")
            const kind = section.kind_column_room
            compare(scroller.contentWidth, data.content(kind))
            const header = findChild(list, "table_header")
            compare(header.width, data.width - 2 - 18)
            compare(header.columns.actions_width, 142)
            compare(header.columns.min_widths, [180, 0, 0, 0, kind, 0])
            // The kind's column gives the name what its badges leave, 112 px at the most, and
            // each badge still shows its kind whole at its size.
            verify(kind < 112, kind)
            let badges = 0
            for (const group of groups(section)) {
                const badge = findChild(findChild(group, "category_row"), "status_badge_text")
                if (!badge || !badge.visible) continue
                verify(badge.implicitWidth <= badge.width, badge.text + ": " + badge.implicitWidth + " > " + badge.width)
                compare(badge.fontInfo.pixelSize, badge.font.pixelSize)
                ++badges
            }
            verify(badges > 0, "badges looked at")
            compare(findChild(groups(section)[1], "category_row").columns, header.columns)
        }

        function test_list_parts_follow_the_records_and_the_tab() {
            const section = make({ categories_rows: categories })
            waitForRendering(section)
            const rows = groups(section)
            compare(rows.length, 6)
            // Food: its header only; the subcategories: their rows; Gifts: header and note; Misc: its row.
            compare(rows.map(row => row.height), [32, 42, 42, 68, 42, 42])
            compare(findChild(rows[0], "group_header").cells[0], "Food")
            verify(findChild(rows[0], "group_header").show_edit)
            verify(!findChild(rows[0], "group_header").show_delete)
            compare(findChild(rows[1], "category_row").cells[0], "    Groceries")
            compare(findChild(rows[4], "category_row").cells[0], "Misc")
            verify(findChild(rows[3], "group_header").show_delete)
            compare(findChild(rows[3], "no_subcategories").text, "    Aucune sous-catégorie")
            verify(!findChild(rows[5], "category_row").show_delete)
            verify(findChild(rows[4], "category_row").show_delete)
            // The expenses tab hides the income row, the income tab everything else.
            section.categories_tab_index = 1
            tryCompare(groups(section)[5], "height", 0)
            compare(groups(section)[4].height, 42)
            section.categories_tab_index = 2
            tryVerify(() => groups(section)[0].height === 0)
            compare(groups(section).map(row => row.height), [0, 0, 0, 0, 0, 42])
        }

        // The note under a main category without subcategories is a line of that group: its
        // four spaces start where the group header's and the rows' names start.
        function test_the_note_is_indented_as_a_row_of_its_group() {
            const section = make({ categories_rows: categories })
            waitForRendering(section)
            const rows = groups(section)
            const note = findChild(rows[3], "no_subcategories")
            const header_text = findChild(findChild(findChild(rows[3], "group_header"), "cell_0"), "text")
            const row_text = findChild(findChild(findChild(rows[1], "category_row"), "cell_0"), "text")
            verify(header_text && row_text)
            const note_x = note.mapToItem(section, 0, 0).x
            compare(note_x, header_text.mapToItem(section, 0, 0).x)
            compare(note_x, row_text.mapToItem(section, 0, 0).x)
            verify(note_x > rows[3].mapToItem(section, 0, 0).x)
            verify(note.text.startsWith("    "))
        }

        function test_edit_and_delete_requests() {
            const section = make({ categories_rows: categories, category_editor_open: true,
                                   categories_status_text: "Impossible d’enregistrer la catégorie." })
            const edits = spy(section, "check_category_in_use")
            const rows = groups(section)
            findChild(rows[1], "category_row").edit()
            compare(edits.count, 1)
            compare(edits.signalArguments[0][0], "groceries")
            findChild(rows[1], "category_row").remove()
            // The delete panel replaces the editor and shows nothing of an earlier operation.
            verify(!section.category_editor_open)
            verify(section.category_delete_open)
            compare(section.category_delete_id, "groceries")
            verify(section.category_delete_is_subcategory)
            const panel = findChild(section, "delete_loader").item
            verify(!findChild(panel, "status_note").visible)
            compare(findChild(panel, "title").text, "Supprimer la sous-catégorie")
            // A deletion has the danger style, as every card that deletes.
            verify(findChild(panel, "delete_button").danger)
            verify(!findChild(panel, "delete_button").primary)
            const deletes = spy(section, "delete_category")
            findChild(panel, "delete_button").clicked()
            compare(deletes.signalArguments[0][0], "groceries")
            // The answer to its own Delete is shown.
            section.categories_status_text = "Cette catégorie est utilisée."
            verify(findChild(panel, "status_note").visible)
            section.categories_busy = true
            verify(!findChild(panel, "delete_button").enabled)
            section.categories_busy = false
            // Another delete asked for while this one is open: only the new panel's text.
            findChild(rows[3], "group_header").remove()
            verify(!section.category_delete_is_subcategory)
            compare(findChild(panel, "title").text, "Supprimer la catégorie")
            verify(!findChild(panel, "status_note").visible, "the previous deletion's answer stays")
            findChild(panel, "cancel_button").clicked()
            verify(!section.category_delete_open)
        }

        // A click on a row opens what the row's own edit button opens, and only that: the title
        // over a block of subcategories whose group has no row of its own (no edit button, nothing
        // the keyboard reaches) opens nothing, while its subcategory's row opens its editor.
        function test_a_click_opens_only_a_row_that_has_its_button() {
            const orphans = Qt.createQmlObject("import QtQml.Models; ListModel {}", scene)
            orphans.append({ id: "groceries", name: "Groceries", group_label: "Food", is_main: false,
                             has_no_subcategories: false, starts_block: true, is_custom: false, is_income: false,
                             kind_label: "Dépense" })
            const section = make({ categories_rows: orphans })
            waitForRendering(section)
            const rows = groups(section)
            compare(rows.length, 1)
            const title = findChild(rows[0], "group_header")
            verify(title.visible && !title.show_edit, "the group's title, without a button")
            const edits = spy(section, "check_category_in_use")
            mouseClick(title, title.width / 2, title.height / 2)
            compare(edits.count, 0, "the title opens nothing")
            const row = findChild(rows[0], "category_row")
            mouseClick(row, row.width / 4, row.height / 2)
            compare(edits.count, 1, "the subcategory's row opens its editor")
            compare(edits.signalArguments[0][0], "groceries")
            orphans.destroy()
        }

        function test_editor_modes_data() {
            return [
                { tag: "new main", id: "", sub: false, head: false, group: "", title: "Ajouter une catégorie", name: "Nom de la catégorie", parent: false, parent_row: false, kind: true },
                { tag: "new sub", id: "", sub: true, head: false, group: "", title: "Ajouter une sous-catégorie", name: "Nom de la sous-catégorie", parent: true, parent_row: false, kind: false },
                { tag: "main", id: "food", sub: false, head: true, group: "Food", title: "Modifier la catégorie", name: "Nom de la catégorie", parent: false, parent_row: false, kind: false },
                { tag: "sub", id: "groceries", sub: false, head: false, group: "Food", title: "Modifier la sous-catégorie", name: "Nom de la sous-catégorie", parent: false, parent_row: true, kind: true },
            ]
        }

        function test_editor_modes(data) {
            const section = make({ category_editor_open: true, category_editor_id: data.id,
                                   category_editor_new_subcategory: data.sub, category_editor_is_group_head: data.head,
                                   category_editor_group_label: data.group, category_group_choices: ["Food", "Gifts"],
                                   category_editor_parent_index: 1, category_editor_name: "Boulangerie" })
            const editor = findChild(section, "editor_loader").item
            compare(findChild(editor, "title").text, data.title)
            compare(findChild(editor, "name_label").text, data.name)
            compare(findChild(editor, "parent_choice").visible, data.parent)
            compare(findChild(editor, "parent_row").visible, data.parent_row)
            compare(findChild(editor, "kind_choice").visible, data.kind)
            if (data.parent_row) compare(findChild(editor, "parent_label").text, data.group)
            compare(findChild(editor, "name_field").text, "Boulangerie")
            compare(findChild(editor, "name_field").height, 38)
            compare(findChild(section, "editor_loader").x, 1400 - 340)
            // Cancel and Save fill the bottom row, 8 apart, 16 px above the card's edge.
            const cancel = findChild(editor, "cancel_button")
            const save = findChild(editor, "save_button")
            fuzzyCompare(cancel.width + 8 + save.width, 308, 0.5)
            compare(save.x, cancel.width + 8)
            compare(cancel.mapToItem(editor, 0, 0).y, editor.height - 16 - 34)
            const saves = spy(section, "save_category")
            const adds = spy(section, "add_category")
            save.clicked()
            // A new main category is added; anything else is saved from the editor.
            compare(adds.count, data.tag === "new main" ? 1 : 0)
            compare(saves.count, data.tag === "new main" ? 0 : 1)
            compare((data.tag === "new main" ? adds : saves).signalArguments[0][0], "Boulangerie")
            section.categories_busy = true
            verify(!save.enabled)
        }

        // Only a category outside every group (stored group "Personnalisées", exactly) and not
        // used yet may change its kind; a used one says why.
        function test_the_kind_of_an_edited_subcategory_data() {
            return [
                { tag: "ungrouped", key: "Personnalisées", used: false, enabled: true, note: false },
                { tag: "ungrouped and used", key: "Personnalisées", used: true, enabled: false, note: true },
                { tag: "in a group", key: "Alimentation", used: false, enabled: false, note: false },
                { tag: "no accent", key: "Personnalisees", used: false, enabled: false, note: false },
                { tag: "decomposed accent", key: "Personnalise\u0301es", used: false, enabled: false, note: false },
                { tag: "translated", key: "Custom", used: false, enabled: false, note: false },
            ]
        }

        function test_the_kind_of_an_edited_subcategory(data) {
            const section = make({ category_editor_open: true, category_editor_id: "misc",
                                   category_editor_group_label: "Personnalisées", category_editor_group_key: data.key,
                                   category_editor_in_use: data.used, category_editor_kind_index: 1 })
            const editor = findChild(section, "editor_loader").item
            const kind = findChild(editor, "kind_choice")
            verify(kind.visible)
            compare(kind.enabled, data.enabled)
            compare(findChild(kind, "box").currentIndex, 1)
            compare(findChild(editor, "kind_note").visible, data.note)
        }

        function test_a_used_main_category_shows_no_kind() {
            const section = make({ category_editor_open: true, category_editor_id: "food",
                                   category_editor_is_group_head: true, category_editor_group_label: "Food",
                                   category_editor_group_key: "Personnalisées", category_editor_in_use: true })
            const editor = findChild(section, "editor_loader").item
            verify(!findChild(editor, "kind_choice").visible)
            verify(!findChild(editor, "kind_note").visible)
        }

        // Every text of the two panels and of the list is read out as text, every button as
        // a button named by its text.
        function test_accessibility_of_the_panels() {
            const section = make({ categories_rows: categories, category_editor_open: true, category_editor_id: "groceries",
                                   category_editor_group_label: "Food", category_editor_in_use: true,
                                   category_delete_open: true, category_delete_name: "Gifts",
                                   categories_status_text: "Erreur" })
            const editor = findChild(section, "editor_loader").item
            for (const name of ["title", "parent_caption", "parent_label", "name_label", "kind_note", "status_line"]) {
                const item = findChild(editor, name)
                compare(item.Accessible.role, Accessible.StaticText, name)
                compare(item.Accessible.name, item.text, name)
            }
            const panel = findChild(section, "delete_loader").item
            for (const name of ["title", "name_text", "question"]) {
                compare(findChild(panel, name).Accessible.role, Accessible.StaticText, name)
            }
            compare(findChild(panel, "name_text").Accessible.name, "Gifts")
            for (const name of ["cancel_button", "delete_button"]) {
                const button = findChild(panel, name)
                compare(button.Accessible.role, Accessible.Button, name)
                compare(button.Accessible.name, button.text, name)
            }
            const tree = findChild(section, "add_buttons_row").item
            const add = findChild(tree, "add_category_button")
            compare(add.Accessible.role, Accessible.Button)
            compare(add.Accessible.name, "Ajouter une catégorie")
            const note = findChild(groups(section)[3], "no_subcategories")
            compare(note.Accessible.role, Accessible.StaticText)
            compare(note.Accessible.name, "    Aucune sous-catégorie")
        }

        function test_rules_tab_loads_and_lists_the_rules() {
            const section = make({ category_rules: rules, category_rule_choices: ["Food", "Groceries"],
                                   category_rule_choice_index: 1, categories_status_text: "Une règle existe déjà pour ce texte." })
            const loads = spy(section, "load_category_rules")
            findChild(section, "tab_rules").clicked()
            findChild(section, "tab_rules").clicked()
            compare(loads.count, 2)
            verify(!findChild(section, "list_loader").active)
            verify(!findChild(section, "status_row").visible)
            const panel = findChild(section, "rules_loader").item
            verify(findChild(panel, "status_line").visible)
            const list = findChild(panel, "rules_list")
            Patience.settle(test_case, panel)
            Patience.compare_soon(test_case, () => list.count, 2)
            compare(list.itemAtIndex(1).cells[0], "<i>LOYER</i>")
            const deletes = spy(section, "delete_category_rule")
            list.itemAtIndex(0).remove()
            compare(deletes.signalArguments[0][0], "r-1")
            const adds = spy(section, "add_category_rule")
            section.category_rule_pattern = "Boulangerie"
            findChild(panel, "add_rule_button").clicked()
            compare(adds.signalArguments[0][0], "Boulangerie")
            compare(adds.signalArguments[0][1], 1)
            section.categories_busy = true
            verify(!findChild(panel, "add_rule_button").enabled)
            section.category_rules = null
            verify(findChild(panel, "rules_empty").visible)
            compare(findChild(panel, "rules_empty").text, "Aucune règle pour l’instant.")
        }

        function rules_panel(properties) {
            const section = make(Object.assign({ categories_tab_index: 3 }, properties))
            const panel = findChild(section, "rules_loader").item
            verify(panel)
            waitForRendering(panel)
            return panel
        }

        // The looked-for text and the category are at least 160 px and share the free width
        // 2 : 3, the actions 64 px; a panel narrower than that scrolls sideways, its header
        // and rows as wide as the columns.
        function test_rules_columns_follow_the_record_data() {
            return [
                { tag: "wide", width: 1052, content: 1050, pattern: 160 + 2 * 642 / 5, category: 160 + 3 * 642 / 5 },
                { tag: "narrow", width: 400, content: 160 + 160 + 64 + 24, pattern: 160, category: 160 },
            ]
        }

        function test_rules_columns_follow_the_record(data) {
            const panel = rules_panel({ width: data.width, category_rules: rules })
            const list = findChild(panel, "rules_list")
            compare(list.width, data.width - 2)
            compare(list.contentWidth, data.content)
            const header = list.headerItem
            compare(header.objectName, "rules_header")
            compare(header.width, data.content)
            compare(header.columns.min_widths, [160, 160, 0, 0, 0, 0])
            compare(header.columns.flex, [2, 3, 0, 0, 0, 0])
            compare(header.columns.actions_width, 64)
            const row = list.itemAtIndex(0)
            compare(row.width, data.content)
            compare(row.columns, header.columns)
            fuzzyCompare(findChild(row, "cell_0").width, data.pattern, 0.01)
            fuzzyCompare(findChild(row, "cell_1").width, data.category, 0.01)
            // The looked-for text is the row's emphasised text.
            compare(findChild(findChild(row, "cell_0"), "text").font.weight, 600)
            compare(findChild(findChild(row, "cell_1"), "text").font.weight, 400)
            fuzzyCompare(findChild(header, "title_0").width, data.pattern - 12, 0.01)
            fuzzyCompare(findChild(header, "title_1").width, data.category - 12, 0.01)
            compare(findChild(header, "title_0").horizontalAlignment, Text.AlignLeft)
            compare(findChild(header, "title_1").horizontalAlignment, Text.AlignLeft)
            compare(findChild(row, "cell_2").width, 0)
            // The delete button stands inside the actions column.
            const remove = findChild(row, "delete_action")
            verify(remove.x >= row.actions_start && remove.x + remove.item.width <= row.width - 12,
                   remove.x + " in " + row.actions_start)
            compare(findChild(list, "horizontal_bar").policy,
                    data.content > list.width ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff)
        }

        // The chosen category is shown whole in its closed box (on its two lines, at its size):
        // the box takes a third of the form, more for a long choice while the looked-for text
        // keeps 160 px, or the form takes two rows, the box and the button under the text.
        function test_the_rule_form_shows_its_category_whole_data() {
            const long_choice = "Dépense · Abonnement de la famille Lefèvre-Dubois-Martinez à Saint-Rémy"
            return [
                { tag: "short, wide", width: 1052, choices: ["Alimentation", "Logement"], stacked: false },
                { tag: "long, wide", width: 1052, choices: ["Alimentation", long_choice], stacked: false },
                { tag: "long, display scale 1.5", width: 585, choices: ["Alimentation", long_choice], stacked: true },
            ]
        }
        function test_the_rule_form_shows_its_category_whole(data) {
            const panel = rules_panel({ width: data.width, category_rules: rules, category_rule_choices: data.choices,
                                        category_rule_choice_index: data.choices.length - 1 })
            const picker = findChild(panel, "category_picker")
            const pattern = findChild(panel, "pattern_field")
            const add = findChild(panel, "add_rule_button")
            const text = findChild(picker, "choice_text")
            compare(text.text, data.choices[data.choices.length - 1])
            verify(!text.truncated, "the category whole")
            compare(text.fontInfo.pixelSize, text.font.pixelSize)
            compare(picker.y > pattern.y, data.stacked)
            verify(pattern.width >= 160, "the looked-for text keeps its room")
            verify(data.stacked || pattern.x + pattern.width + 12 <= picker.x + 0.5, "text and box apart")
            verify(picker.x + picker.width + 12 <= add.x + 0.5, "box and button apart")
            compare(add.y, picker.y)
            verify(add.x + add.width <= data.width + 0.5, "the button inside the panel")
            // The rules' table starts under the form.
            verify(findChild(panel, "card").mapToItem(panel, 0, 0).y >= picker.mapToItem(panel, 0, picker.height).y)
        }

        // Why a text is not drawn whole on one line at its own size; "" when it is.
        function not_whole(text) {
            if (text.lineCount !== 1 || text.truncated) {
                return text.lineCount + " lines" + (text.truncated ? ", elided" : "")
            }
            if (text.paintedWidth > text.width + 0.5) {
                return text.paintedWidth + " drawn in " + text.width
            }
            if (text.fontInfo.pixelSize < text.font.pixelSize) {
                return "shrunk to " + text.fontInfo.pixelSize + " px"
            }
            return ""
        }

        // The titles (the German "Bezeichnung enthält" and "Aktionen" the longest) fit the
        // record's widths, so no column is widened for a language; a looked-for text longer
        // than its column widens it instead of wrapping.
        function test_rules_texts_are_shown_whole_data() {
            return [
                { tag: "de wide", code: "de", width: 1052, titles: ["Bezeichnung enthält", "Kategorie", "Aktionen"] },
                { tag: "de narrow", code: "de", width: 400, titles: ["Bezeichnung enthält", "Kategorie", "Aktionen"] },
                { tag: "en narrow", code: "en", width: 400, titles: ["Label contains", "Category", "Actions"] },
                { tag: "es narrow", code: "es", width: 400, titles: ["El concepto contiene", "Categoría", "Acciones"] },
                { tag: "fr narrow", code: "", width: 400, titles: ["Le libellé contient", "Catégorie", "Actions"] },
                { tag: "pt narrow", code: "pt", width: 400, titles: ["A descrição contém", "Categoria", "Ações"] },
            ]
        }

        function test_rules_texts_are_shown_whole(data) {
            verify(UiLanguage.select(data.code))
            const long_rules = createTemporaryQmlObject("import QtQuick; ListModel {}", scene)
            long_rules.append({ id: "r-1", pattern: "LASTSCHRIFT STADTWERKE MÜNCHEN", category_label: "Nebenkosten",
                                is_income: false })
            long_rules.append({ id: "r-2", pattern: "REWE", category_label: "Lebensmittel und Getränke",
                                is_income: false })
            const panel = rules_panel({ width: data.width, category_rules: long_rules })
            const list = findChild(panel, "rules_list")
            const header = list.headerItem
            const titles = [findChild(header, "title_0"), findChild(header, "title_1"), findChild(header, "actions_title")]
            for (let i = 0; i < titles.length; ++i) {
                compare(titles[i].text, data.titles[i])
                compare(not_whole(titles[i]), "", data.titles[i])
            }
            for (let r = 0; r < 2; ++r) {
                const row = list.itemAtIndex(r)
                for (let c = 0; c < 2; ++c) {
                    const text = findChild(findChild(row, "cell_" + c), "text")
                    compare(not_whole(text), "", text.text)
                }
            }
            verify(findChild(list.itemAtIndex(0), "cell_0").width > 160, "the long text widens its column")
        }

        // Enter in the pattern field adds the rule with the text as typed and the chosen
        // category, as the button does.
        function test_enter_in_the_pattern_field_adds_the_rule() {
            const section = make({ category_rules: rules, category_rule_choices: ["Food", "Groceries"],
                                   category_rule_choice_index: 1, categories_tab_index: 3 })
            const panel = findChild(section, "rules_loader").item
            waitForRendering(panel)
            const adds = spy(section, "add_category_rule")
            const field = findChild(panel, "pattern_field")
            mouseClick(field)
            tryVerify(() => field.activeFocus)
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_I)
            keyClick(Qt.Key_O)
            compare(section.category_rule_pattern, "bio")
            compare(adds.count, 0)
            keyClick(Qt.Key_Return)
            compare(adds.count, 1)
            compare(adds.signalArguments[0][0], "bio")
            compare(adds.signalArguments[0][1], 1)
            keyClick(Qt.Key_Enter)
            compare(adds.count, 2)
        }

        function test_colours_follow_the_theme_data() {
            return [
                { tag: "blue", theme: 0 },
                { tag: "dark", theme: 4 },
            ]
        }

        function test_colours_follow_the_theme(data) {
            Theme.theme_index = data.theme
            const section = make({ categories_rows: categories, categories_status_text: "x" })
            waitForRendering(section)
            same_colour(findChild(section, "counts_line").color, Theme.text_muted, "counts")
            same_colour(findChild(section, "status_row").color, Theme.error, "status")
            const card = findChild(findChild(section, "list_loader").item, "card")
            same_colour(card.color, Theme.surface, "card")
            same_colour(card.border.color, Theme.separator, "card border")
            const image = grabImage(section)
            const inside = card.mapToItem(section, card.width / 2, card.height - 8)
            same_colour(image.pixel(inside.x, inside.y), Theme.surface, "card pixel")
        }

        function test_texts_in_five_languages_data() {
            return [
                { tag: "fr", code: "", all: "Toutes", rules: "Règles automatiques", add: "Ajouter une catégorie", counts: "0 catégories par défaut · 0 au total · 0 dépenses · 0 revenus", one: "1 catégorie par défaut · 1 au total · 1 dépense · 1 revenu" },
                { tag: "de", code: "de", all: "Alle", rules: "Automatische Regeln", add: "Kategorie hinzufügen", counts: "0 Standardkategorien · 0 insgesamt · 0 Ausgaben · 0 Einnahmen", one: "1 Standardkategorie · 1 insgesamt · 1 Ausgabe · 1 Einnahme" },
                { tag: "en", code: "en", all: "All", rules: "Automatic rules", add: "Add a category", counts: "0 default categories · 0 total · 0 expenses · 0 income", one: "1 default category · 1 total · 1 expense · 1 income" },
                { tag: "es", code: "es", all: "Todas", rules: "Reglas automáticas", add: "Añadir una categoría", counts: "0 categorías predeterminadas · 0 en total · 0 gastos · 0 ingresos", one: "1 categoría predeterminada · 1 en total · 1 gasto · 1 ingreso" },
                { tag: "pt", code: "pt", all: "Todas", rules: "Regras automáticas", add: "Adicionar uma categoria", counts: "0 categorias predefinidas · 0 no total · 0 despesas · 0 receitas", one: "1 categoria predefinida · 1 no total · 1 despesa · 1 receita" },
            ]
        }

        function test_texts_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            const section = make({ width: 900 })
            compare(findChild(section, "tab_all").text, data.all)
            compare(findChild(section, "tab_rules").text, data.rules)
            compare(findChild(findChild(section, "add_buttons_column").item, "add_category_button").text, data.add)
            compare(findChild(section, "counts_line").text, data.counts)
            // One of each: the singular.
            section.categories_default_count = 1
            section.categories_total_text = "1"
            section.categories_expense_count = 1
            section.categories_income_count = 1
            compare(findChild(section, "counts_line").text, data.one)
            const sync = findChild(section, "sync_defaults_button")
            verify(sync.width <= 900, "sync button fits")
        }

        function test_names_are_plain_text() {
            const section = make({ categories_rows: categories, category_delete_open: true,
                                   category_delete_name: "<b>Cadeaux</b>" })
            Patience.settle(test_case, section)
            tryVerify(() => findChild(section, "delete_loader").item !== null, Patience.ms, "the question is loaded")
            compare(findChild(findChild(section, "delete_loader").item, "name_text").textFormat, Text.PlainText)
            compare(findChild(section, "counts_line").textFormat, Text.PlainText)
        }

        // The side panels answer the keys of their fields: Return in the editor's name saves
        // (adds a new main category; not while an operation runs), Escape closes either panel
        // without a change.
        function test_the_panels_keys_data() {
            return [
                { tag: "Return adds a new main category", open: { category_editor_open: true }, focus: "name_field",
                  key: Qt.Key_Return, busy: false, adds: 1, saves: 0, editor: true, remover: false },
                { tag: "Enter saves a stored category", open: { category_editor_open: true, category_editor_id: "food" },
                  focus: "name_field", key: Qt.Key_Enter, busy: false, adds: 0, saves: 1, editor: true, remover: false },
                { tag: "Return while an operation runs", open: { category_editor_open: true }, focus: "name_field",
                  key: Qt.Key_Return, busy: true, adds: 0, saves: 0, editor: true, remover: false },
                { tag: "Escape closes the editor", open: { category_editor_open: true }, focus: "name_field",
                  key: Qt.Key_Escape, busy: false, adds: 0, saves: 0, editor: false, remover: false },
                { tag: "Escape keeps the category", open: { category_delete_open: true, category_delete_id: "food",
                  category_delete_name: "Food" }, focus: "cancel_button", key: Qt.Key_Escape, busy: false, adds: 0,
                  saves: 0, editor: false, remover: false },
            ]
        }
        function test_the_panels_keys(data) {
            const properties = { categories_rows: categories, category_editor_name: "Boulangerie" }
            Object.assign(properties, data.open)
            const section = make(properties)
            const panel = findChild(section, data.open.category_editor_open ? "editor_loader" : "delete_loader").item
            const adds = spy(section, "add_category")
            const saves = spy(section, "save_category")
            const deletes = spy(section, "delete_category")
            const target = findChild(panel, data.focus)
            ;(findChild(target, "focus_scope") || target).forceActiveFocus(Qt.TabFocusReason)
            section.categories_busy = data.busy
            keyClick(data.key)
            compare(adds.count, data.adds)
            compare(saves.count, data.saves)
            compare(deletes.count, 0)
            compare(section.category_editor_open, data.editor)
            compare(section.category_delete_open, data.remover)
            if (data.adds + data.saves > 0) {
                compare((data.adds > 0 ? adds : saves).signalArguments[0][0], "Boulangerie")
            }
        }
    }
}
