import QtQuick
import QtTest
import Quillmoor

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

    TestCase {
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

        function test_counts_and_add_buttons_by_width_data() {
            return [
                { tag: "1100", width: 1100, stacked: false },
                { tag: "1099", width: 1099, stacked: true },
                { tag: "900", width: 900, stacked: true },
            ]
        }

        function test_counts_and_add_buttons_by_width(data) {
            const section = make({ width: data.width, categories_default_count: 12, categories_total_text: "40",
                                   categories_expense_count: 30, categories_income_count: 10 })
            compare(findChild(section, "counts_line").text,
                    "12 catégories par défaut · 40 au total · 30 dépenses · 10 revenus")
            const first = findChild(section, "add_category_button")
            const second = findChild(section, "add_subcategory_button")
            if (data.stacked) {
                compare(second.x, 0)
                verify(second.y >= first.height)
            } else {
                compare(second.y, 0)
                verify(second.x >= first.width)
            }
            const tabs = ["tab_all", "tab_expenses", "tab_income", "tab_rules"].map(name => findChild(section, name))
            compare(tabs.map(tab => tab.x), [0, 130, 260, 390])
            compare(tabs[3].width, 200)
        }

        function test_list_parts_follow_the_records_and_the_tab() {
            const section = make({ categories_rows: categories })
            waitForRendering(section)
            const rows = groups(section)
            compare(rows.length, 6)
            // Food: its header only; the subcategories: their rows; Gifts: header and note; Misc: its row.
            compare(rows.map(row => row.height), [32, 42, 42, 68, 42, 42])
            compare(findChild(rows[0], "group_header").cell_1, "Food")
            verify(findChild(rows[0], "group_header").show_edit)
            verify(!findChild(rows[0], "group_header").show_delete)
            compare(findChild(rows[1], "category_row").cell_1, "    Groceries")
            compare(findChild(rows[4], "category_row").cell_1, "Misc")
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
            const deletes = spy(section, "delete_category")
            findChild(panel, "delete_button").clicked()
            compare(deletes.signalArguments[0][0], "groceries")
            // The answer to its own Delete is shown.
            section.categories_status_text = "Cette catégorie est utilisée."
            verify(findChild(panel, "status_note").visible)
            section.categories_busy = true
            verify(!findChild(panel, "delete_button").enabled)
            findChild(rows[3], "group_header").remove()
            verify(!section.category_delete_is_subcategory)
            compare(findChild(panel, "title").text, "Supprimer la catégorie")
            findChild(panel, "cancel_button").clicked()
            verify(!section.category_delete_open)
        }

        function test_editor_modes_data() {
            return [
                { tag: "new main", id: "", sub: false, head: false, group: "", title: "Ajouter une catégorie", parent: false },
                { tag: "new sub", id: "", sub: true, head: false, group: "", title: "Ajouter une sous-catégorie", parent: true },
                { tag: "main", id: "food", sub: false, head: true, group: "Food", title: "Modifier la catégorie", parent: false },
                { tag: "sub", id: "groceries", sub: false, head: false, group: "Food", title: "Modifier la sous-catégorie", parent: false },
            ]
        }

        function test_editor_modes(data) {
            const section = make({ category_editor_open: true, category_editor_id: data.id,
                                   category_editor_new_subcategory: data.sub, category_editor_is_group_head: data.head,
                                   category_editor_group_label: data.group, category_group_choices: ["Food", "Gifts"],
                                   category_editor_parent_index: 1, category_editor_name: "Boulangerie" })
            const editor = findChild(section, "editor_loader").item
            compare(findChild(editor, "title").text, data.title)
            compare(findChild(editor, "parent_choice").visible, data.parent)
            compare(findChild(editor, "name_field").text, "Boulangerie")
            compare(findChild(section, "editor_loader").x, 1400 - 340)
            const saves = spy(section, "save_category")
            const adds = spy(section, "add_category")
            findChild(editor, "save_button").clicked()
            // A new main category is added; anything else is saved from the editor.
            compare(adds.count, data.tag === "new main" ? 1 : 0)
            compare(saves.count, data.tag === "new main" ? 0 : 1)
            compare((data.tag === "new main" ? adds : saves).signalArguments[0][0], "Boulangerie")
            section.categories_busy = true
            verify(!findChild(editor, "save_button").enabled)
        }

        function test_a_used_category_keeps_its_kind() {
            const section = make({ category_editor_open: true, category_editor_id: "food",
                                   category_editor_is_group_head: true, category_editor_group_label: "Food",
                                   category_editor_in_use: true })
            const editor = findChild(section, "editor_loader").item
            verify(!findChild(editor, "kind_choice").enabled)
            verify(findChild(editor, "kind_note").visible)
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
            waitForRendering(panel)
            compare(list.count, 2)
            compare(list.itemAtIndex(1).cell_1, "<i>LOYER</i>")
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
                { tag: "fr", code: "", all: "Toutes", rules: "Règles automatiques", add: "Ajouter une catégorie", counts: "0 catégories par défaut · 0 au total · 0 dépenses · 0 revenus" },
                { tag: "de", code: "de", all: "Alle", rules: "Automatische Regeln", add: "Kategorie hinzufügen", counts: "0 Standardkategorien · 0 insgesamt · 0 Ausgaben · 0 Einnahmen" },
                { tag: "en", code: "en", all: "All", rules: "Automatic rules", add: "Add a category", counts: "0 default categories · 0 total · 0 expenses · 0 income" },
                { tag: "es", code: "es", all: "Todas", rules: "Reglas automáticas", add: "Añadir una categoría", counts: "0 categorías predeterminadas · 0 en total · 0 gastos · 0 ingresos" },
                { tag: "pt", code: "pt", all: "Todas", rules: "Regras automáticas", add: "Adicionar uma categoria", counts: "0 categorias predefinidas · 0 no total · 0 despesas · 0 rendimentos" },
            ]
        }

        function test_texts_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            const section = make({ width: 900 })
            compare(findChild(section, "tab_all").text, data.all)
            compare(findChild(section, "tab_rules").text, data.rules)
            compare(findChild(section, "add_category_button").text, data.add)
            compare(findChild(section, "counts_line").text, data.counts)
            const sync = findChild(section, "sync_defaults_button")
            verify(sync.width <= 900, "sync button fits")
        }

        function test_names_are_plain_text() {
            const section = make({ categories_rows: categories, category_delete_open: true,
                                   category_delete_name: "<b>Cadeaux</b>" })
            waitForRendering(section)
            compare(findChild(findChild(section, "delete_loader").item, "name_text").textFormat, Text.PlainText)
            compare(findChild(section, "counts_line").textFormat, Text.PlainText)
        }
    }
}
