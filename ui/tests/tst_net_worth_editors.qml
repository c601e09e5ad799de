import QtQuick
import QtTest
import Quillmoor
import "keyed_entries.js" as KeyedEntries
import "patience.js" as Patience

Item {
    id: scene
    width: 1400
    height: 900

    Component {
        id: page_component
        NetWorthPage {
            width: scene.width
            height: scene.height
            tab_index: 1
            linked_asset_choices: ["Aucun actif lié", "Maison"]
            loan_account_choices: ["Courant", "Épargne"]
        }
    }
    // The page right of a 220-px side bar in an 853 x 480 window, as at display scale 1.5.
    Component {
        id: page_holder_component
        Item {
            width: 853
            height: 480
            NetWorthPage {
                objectName: "held_page"
                x: 220
                width: 633
                height: 480
                tab_index: 1
            }
        }
    }
    Component {
        id: schedule_component
        AmortizationScheduleDialog {}
    }
    Component {
        id: history_component
        AssetHistoryDialog {}
    }
    Component {
        id: spy_component
        SignalSpy {}
    }
    ListModel {
        id: two_owners
        Component.onCompleted: {
            two_owners.append({ id: "p-1", name: "Alice", selected: false })
            two_owners.append({ id: "p-2", name: "Bruno", selected: true })
        }
    }

    ListModel {
        id: two_valuations
        Component.onCompleted: {
            two_valuations.append({ date_text: "01/06/2024", value_text: "260 000,00 €" })
            two_valuations.append({ date_text: "01/01/2024",
                                    value_text: "1 250 000 000,00 € 1 250 000 000,00 € 1 250 000 000,00 €" })
        }
    }
    ListModel {
        id: two_movements
        Component.onCompleted: {
            two_movements.append({ id: "m-1", date_text: "11/06/2025", kind_label: "Levantamento",
                                   amount_text: "1250000,00", account_name: "Compte joint de la famille Martin",
                                   reversible: true })
            two_movements.append({ id: "m-2", date_text: "10/06/2025", kind_label: "Stornierung",
                                   amount_text: "10,00", account_name: "Courant", reversible: false })
        }
    }

    TestCase {

        id: test_case
        name: "NetWorthEditors"
        when: windowShown

        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
            RegionalFormat.set_locale_index(0)
        }
        function make(properties) {
            const page = createTemporaryObject(page_component, scene, properties || {})
            verify(page)
            return page
        }
        function spy(target, signal_name) {
            return createTemporaryObject(spy_component, scene, { target: target, signalName: signal_name })
        }
        function same_colour(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " is not " + expected)
        }
        function schedule_rows(count) {
            const rows = []
            for (let i = 1; i <= count; ++i) {
                // The remaining principal shrinks from six digits to one: its texts differ in width.
                const closing = i === count ? "0,00" : String(200000 - i * 166).replace(/\B(?=(\d{3})+$)/, " ") + ",00"
                rows.push({ number: String(i), date: "01/01/2025", opening: "200 000,00", principal: "166,67",
                            interest: i % 2 === 0 ? "8,00" : "583,33", insurance: "0,00", total: "1 159,92",
                            closing: closing })
            }
            return rows
        }
        function history_rows(count) {
            const rows = []
            for (let i = 0; i < count; ++i) {
                rows.push({ date: "0" + (i % 9 + 1) + "/01/2024", balance: (100 + i) + ",00 €",
                            x: count === 1 ? 500 : Math.round(i * 1000 / (count - 1)), y: 1000 - i * 100,
                            shown: true, observed: i % 2 === 0 })
            }
            return rows
        }

        // The asset form's kind choice is the program's combo box: its list opens below the
        // field on the kind shown, in the theme's colours, not the toolkit's blue.
        function test_the_asset_kind_list_opens_below_in_the_themes_colours_data() {
            return [{ tag: "blue", theme: 0 }, { tag: "dark", theme: 4 }]
        }
        function test_the_asset_kind_list_opens_below_in_the_themes_colours(data) {
            Theme.theme_index = data.theme
            const page = make({ editor_mode: 1, asset_kind_index: 2 })
            const choice = findChild(page, "asset_kind_choice")
            verify(choice)
            mouseClick(choice)
            tryCompare(choice.popup, "opened", true)
            verify(choice.popup.y >= choice.height, "list at " + choice.popup.y)
            compare(choice.highlightedIndex, 2)
            const list = choice.popup.contentItem
            tryVerify(() => list.itemAtIndex(2) !== null)
            const highlighted = findChild(list.itemAtIndex(2), "entry_background")
            verify(highlighted, "the theme's entry")
            same_colour(highlighted.color, Theme.accent_soft, "highlighted entry")
            same_colour(findChild(list.itemAtIndex(0), "entry_background").color, Theme.surface, "other entry")
            mouseClick(list.itemAtIndex(4))
            compare(page.asset_kind_index, 4)
        }

        // A financial asset shows two notes under its kind; its dates are the shared date field.
        function test_the_asset_form_notes_and_dates_by_kind_data() {
            return [
                { tag: "real estate", kind: 0, notes: [] },
                { tag: "financial asset", kind: 4,
                  notes: ["N'ajoutez pas ici un compte déjà suivi dans Comptes : sa valeur serait comptée deux fois.",
                          "Pour effectuer un premier virement, enregistrez une valorisation initiale datée, "
                          + "éventuellement à zéro."] },
            ]
        }
        function test_the_asset_form_notes_and_dates_by_kind(data) {
            const page = make({ editor_mode: 1, asset_kind_index: data.kind, asset_valuation_date: "01/01/2024" })
            const notes = []
            for (let i = 0; i < 2; ++i) {
                const note = findChild(page, "financial_asset_note_" + i)
                if (note) {
                    notes.push(note.text)
                }
            }
            compare(notes, data.notes)
            compare(findChild(page, "initial_valuation_heading").text, "Valorisation initiale (facultative)")
            const valuation = findChild(page, "asset_valuation_date_field")
            verify(valuation.pattern_hint !== undefined, "the shared date field")
            compare(valuation.text, "01/01/2024")
            verify(findChild(page, "asset_acquisition_date_field").pattern_hint !== undefined)
            // A typed date reaches the page.
            findChild(valuation, "line_edit").forceActiveFocus()
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_5)
            compare(page.asset_valuation_date, "01/01/2025")
        }

        // The asset fields show what they take: the name an example in the window's language, the
        // amounts a figure in the regional format, the current value of a house or a car its price
        // and that of a financial asset nothing; the valuation's value, nothing.
        function test_the_asset_fields_placeholders_data() {
            return [
                { tag: "fr, real estate", language: "", locale: 0, kind: 0, name: "Ex. Maison", cost: "0,00",
                  value: "350000,00" },
                { tag: "fr, financial asset", language: "", locale: 0, kind: 4, name: "Ex. Maison", cost: "0,00",
                  value: "0,00" },
                { tag: "en, en-US, vehicle", language: "en", locale: 1, kind: 1, name: "E.g. House", cost: "0.00",
                  value: "350000.00" },
                { tag: "en, en-US, financial asset", language: "en", locale: 1, kind: 4, name: "E.g. House",
                  cost: "0.00", value: "0.00" },
                { tag: "de, de-DE, other", language: "de", locale: 4, kind: 3, name: "z. B. Haus", cost: "0,00",
                  value: "350000,00" },
                { tag: "es, es-ES, valuable", language: "es", locale: 2, kind: 2, name: "Ej. Casa", cost: "0,00",
                  value: "350000,00" },
                { tag: "pt, pt-PT, financial asset", language: "pt", locale: 3, kind: 4, name: "Ex.: Casa",
                  cost: "0,00", value: "0,00" },
            ]
        }
        function test_the_asset_fields_placeholders(data) {
            verify(UiLanguage.select(data.language))
            RegionalFormat.set_locale_index(data.locale)
            const page = make({ editor_mode: 1, asset_kind_index: data.kind })
            compare(findChild(page, "asset_name_field").placeholderText, data.name)
            compare(findChild(page, "asset_acquisition_cost_field").placeholderText, data.cost)
            const value = findChild(page, "asset_value_field")
            compare(value.placeholderText, data.value)
            // Another kind, then another format, word the value's example anew.
            page.asset_kind_index = data.kind === 4 ? 0 : 4
            const price = data.locale === 1 ? "350000.00" : "350000,00"
            compare(value.placeholderText, data.kind === 4 ? price : data.cost)
            RegionalFormat.set_locale_index(data.locale === 1 ? 0 : 1)
            compare(findChild(page, "asset_acquisition_cost_field").placeholderText, data.locale === 1 ? "0,00" : "0.00")
            page.editor_mode = 2
            tryVerify(() => findChild(page, "valuation_value_field") !== null)
            const valuation = findChild(page, "valuation_value_field")
            compare(valuation.placeholderText, data.locale === 1 ? "0,00" : "0.00")
            RegionalFormat.set_locale_index(data.locale)
            compare(valuation.placeholderText, data.cost)
        }

        // The valuations: the financial lines first, the shared date field, then the history under "Date / Valeur".
        function test_the_valuation_panel_of_a_financial_asset_data() {
            return [
                { tag: "plain", financial: false, height: 2 * 42 },
                { tag: "financial", financial: true, height: 2 * 42 },
            ]
        }
        function test_the_valuation_panel_of_a_financial_asset(data) {
            const page = make({ editor_mode: 2, asset_is_financial: data.financial, valuations: two_valuations,
                                tracked_value_text: "1 000,00 €", latest_valuation_text: "900,00 € — 01/06/2024",
                                valuation_date: "02/06/2024" })
            compare(findChild(page, "editor_title").text, "Valorisation de l’actif")
            const tracked = findChild(page, "tracked_value")
            const latest = findChild(page, "latest_valuation")
            compare(tracked.visible, data.financial)
            compare(latest.visible, data.financial)
            compare(tracked.text, "Valeur suivie : 1 000,00 €")
            compare(latest.text, "Dernière valorisation constatée : 900,00 € — 01/06/2024")
            // Only French spaces the colon.
            verify(UiLanguage.select("en"))
            compare(tracked.text, "Tracked value: 1 000,00 €")
            verify(UiLanguage.select(""))
            const date = findChild(page, "valuation_date_field")
            verify(date.pattern_hint !== undefined, "the shared date field")
            compare(date.text, "02/06/2024")
            if (data.financial) {
                verify(latest.mapToItem(date, 0, 0).y < 0, "the financial lines stand above the date")
            }
            const header = findChild(page, "valuation_header")
            compare(header.height, 36)
            compare(findChild(header, "date_title").text, "Date")
            compare(findChild(header, "value_title").text, "Valeur")
            const list = findChild(page, "valuation_list")
            compare(list.y, 36)
            compare(list.height, data.height)
            // The values line up under their title's right edge.
            const title = findChild(header, "value_title")
            tryVerify(() => findChild(list, "valuation_0") !== null)
            const value = findChild(findChild(list, "valuation_0"), "value")
            compare(title.x + title.width, value.x + value.width)
        }

        function test_new_liability_form_by_kind_data() {
            return [
                { tag: "mortgage", kind: 0, loan: true, name: false },
                { tag: "car loan", kind: 1, loan: false, name: true },
                { tag: "other debt", kind: 3, loan: false, name: true },
            ]
        }
        function test_new_liability_form_by_kind(data) {
            const page = make({ editor_mode: 3, liability_kind_index: data.kind, liability_owner_choices: two_owners })
            const form = findChild(page, "liability_form")
            verify(form.visible)
            compare(findChild(form, "liability_loan_parameters").visible, data.loan)
            compare(findChild(form, "liability_name_row").visible, data.name)
            compare(findChild(form, "liability_initial_amount").visible, data.name)
            compare(findChild(form, "liability_loan_parameters").revision_mode, false)
            compare(form.width, 340)
            verify(findChild(form, "liability_owner_1").checked)
            verify(!findChild(form, "liability_owner_0").checked)
            compare(findChild(page, "editor_title").text, "Nouveau passif")
        }

        function test_an_amount_typed_as_initial_amount_is_the_loan_principal() {
            const page = make({ editor_mode: 3, liability_kind_index: 1 })
            const amount = findChild(findChild(page, "initial_amount_row"), "field")
            mouseClick(amount)
            keyClick("1")
            keyClick("5")
            compare(page.loan_principal, "15")
            page.liability_kind_index = 0
            const loan = findChild(page, "liability_loan_parameters")
            compare(findChild(findChild(loan, "borrowed_principal_row"), "field").text, "15")
            // The loan form's edits reach the page, and ask for one preview each.
            const previews = spy(page, "preview_mortgage_plan")
            mouseClick(findChild(findChild(loan, "rate_row"), "field"))
            keyClick("3")
            compare(page.loan_rate, "3")
            compare(previews.count, 1)
            mouseClick(findChild(findChild(loan, "loan_name_row"), "field"))
            keyClick("M")
            compare(page.loan_name, "M")
            compare(previews.count, 1)
        }

        // Both hosts of the detailed loan form ask for the schedule of the terms as they
        // stand; the controller opens it once they are projected, so the page does not.
        function test_schedule_button_asks_the_controller_for_the_schedule_data() {
            return [
                { tag: "new mortgage", form: "liability_loan_parameters",
                  properties: { editor_mode: 3, liability_kind_index: 0 } },
                { tag: "stored mortgage", form: "mortgage_loan_parameters",
                  properties: { editor_mode: 4, loan_terms_loaded: true, loan_terms_detailed: true } },
            ]
        }
        function test_schedule_button_asks_the_controller_for_the_schedule(data) {
            const properties = Object.assign({ loan_summary_available: true }, data.properties)
            const page = make(properties)
            const asked = spy(page, "preview_amortization_schedule")
            const previews = spy(page, "preview_mortgage_plan")
            const button = findChild(findChild(page, data.form), "schedule_button")
            verify(button.enabled)
            // The button may lie below the editor's visible part: clicked as the toolkit would.
            button.clicked()
            compare(asked.count, 1)
            compare(previews.count, 0)
            compare(page.amortization_schedule_open, false)
        }

        function test_create_raises_the_mortgage_route_for_kind_0_and_create_liability_otherwise() {
            const page = make({ editor_mode: 3, liability_kind_index: 0 })
            const detailed = spy(page, "create_detailed_mortgage")
            const plain = spy(page, "create_liability")
            const action = findChild(page, "editor_action")
            compare(action.text, "Créer le passif")
            mouseClick(action)
            compare(detailed.count, 1)
            compare(plain.count, 0)
            page.liability_kind_index = 2
            page.loan_name = "Prêt travaux"
            page.liability_currency = "CHF"
            page.loan_principal = "5000"
            page.loan_start_date = "01/02/2025"
            page.linked_asset_index = 1
            mouseClick(action)
            compare(plain.count, 1)
            const args = plain.signalArguments[0]
            compare(args.length, 15)
            compare([args[0], args[1], args[2], args[3], args[4], args[5]],
                    ["Prêt travaux", 2, "CHF", "5000", "01/02/2025", 1])
            compare(detailed.count, 1)
            // One creation at a time: the button waits while the controller works.
            page.liability_busy = true
            compare(action.text, "Enregistrement…")
            verify(!action.enabled)
        }

        // A wrapped refusal stands whole above the action button; the form keeps its place
        // and the body ends above the refusal.
        function test_a_wrapped_status_line_leaves_the_form_in_place() {
            const page = make({ editor_mode: 3 })
            const form = findChild(page, "liability_form")
            const before = form.mapToItem(page, 0, 0).y
            page.status_text = "Informations du crédit invalides : la durée, le taux et la première échéance sont "
                               + "nécessaires pour calculer le plan."
            const status = findChild(page, "editor_status")
            verify(status.lineCount > 1)
            Patience.settle(test_case, page)
            compare(form.mapToItem(page, 0, 0).y, before)
            compare(status.height, status.implicitHeight)
            const action = findChild(page, "editor_action")
            verify(status.mapToItem(page, 0, 0).y + status.height <= action.mapToItem(page, 0, 0).y,
                   "the refusal ends above the action button")
            const body = findChild(page, "editor_body").parent
            verify(body.mapToItem(page, 0, 0).y + body.height <= status.mapToItem(page, 0, 0).y,
                   "the body ends above the refusal")
            page.status_text = ""
            Patience.settle(test_case, page)
            compare(form.mapToItem(page, 0, 0).y, before)
        }

        function test_owner_ticks_ask_the_controller_and_follow_its_rows() {
            const page = make({ editor_mode: 3, liability_kind_index: 1, liability_owner_choices: two_owners })
            const toggles = spy(page, "toggle_liability_owner")
            const alice = findChild(page, "liability_owner_0")
            mouseClick(alice)
            compare(toggles.count, 1)
            compare(toggles.signalArguments[0][0], "p-1")
            two_owners.setProperty(0, "selected", true)
            verify(alice.checked)
            two_owners.setProperty(0, "selected", false)
            verify(!alice.checked)
        }

        function test_mortgage_editor_parts_by_busy_and_terms_data() {
            return [
                { tag: "loading", busy: true, loaded: false, detailed: false,
                  parts: ["mortgage_busy_line", "mortgage_history_line"], title: "Capital restant dû",
                  action: "Ajouter une valorisation" },
                { tag: "outstanding only", busy: false, loaded: false, detailed: true,
                  parts: ["outstanding_update", "mortgage_history_line"], title: "Capital restant dû",
                  action: "Ajouter une valorisation" },
                { tag: "detailed terms", busy: false, loaded: true, detailed: true,
                  parts: ["mortgage_loan_parameters", "mortgage_history_line"], title: "Modifier le crédit immobilier",
                  action: "Enregistrer le crédit" },
                { tag: "saving detailed terms", busy: true, loaded: true, detailed: true,
                  parts: ["mortgage_busy_line", "mortgage_loan_parameters", "mortgage_history_line"],
                  title: "Modifier le crédit immobilier", action: "Enregistrer le crédit" },
                { tag: "simple terms", busy: false, loaded: true, detailed: false,
                  parts: ["mortgage_simple_terms", "mortgage_history_line"], title: "Modifier le crédit immobilier",
                  action: "Enregistrer le crédit" },
            ]
        }
        // The history line names the loan's valuations, and stands only where there is one.
        function test_mortgage_history_line_data() {
            return [
                { tag: "no valuation", history: "", shown: false },
                { tag: "one valuation", history: "01/01/2025 : 1000,00", shown: true },
            ]
        }
        function test_mortgage_history_line(data) {
            const page = make({ editor_mode: 4, mortgage_history: data.history })
            const line = findChild(findChild(page, "mortgage_editor"), "mortgage_history_line")
            compare(line.visible, data.shown)
            if (data.shown) compare(line.text, "Historique : " + data.history)
        }

        function test_mortgage_editor_parts_by_busy_and_terms(data) {
            const page = make({ editor_mode: 4, liability_busy: data.busy, loan_terms_loaded: data.loaded,
                                loan_terms_detailed: data.detailed, mortgage_history: "01/01/2025 : 1000,00" })
            const editor = findChild(page, "mortgage_editor")
            const names = ["mortgage_busy_line", "mortgage_loan_parameters", "mortgage_simple_terms",
                           "outstanding_update", "mortgage_history_line"]
            compare(names.filter(name => findChild(editor, name).visible), data.parts)
            compare(findChild(page, "editor_title").text, data.title)
            compare(findChild(page, "editor_action").text, data.action)
            compare(findChild(editor, "mortgage_history_line").text, "Historique : 01/01/2025 : 1000,00")
            // Parts 12 px apart: the history line stands below the last part shown.
            const shown = data.parts.map(name => findChild(editor, name))
            const before = shown[shown.length - 2]
            compare(shown[shown.length - 1].y, before.y + before.height + 12)
        }

        function test_loan_action_raises_the_save_of_its_form_data() {
            return [
                { tag: "outstanding", loaded: false, detailed: false, signal: "add_liability_valuation" },
                { tag: "simple", loaded: true, detailed: false, signal: "save_simple_mortgage" },
                { tag: "detailed", loaded: true, detailed: true, signal: "save_detailed_mortgage" },
            ]
        }
        function test_loan_action_raises_the_save_of_its_form(data) {
            const page = make({ editor_mode: 4, editor_liability_id: "l-1", loan_terms_loaded: data.loaded,
                                loan_terms_detailed: data.detailed, outstanding_date: "02/02/2025",
                                outstanding_amount: "0" })
            const spies = ["add_liability_valuation", "save_simple_mortgage", "save_detailed_mortgage"]
                          .map(name => spy(page, name))
            mouseClick(findChild(page, "editor_action"))
            for (const s of spies) {
                compare(s.count, s.signalName === data.signal ? 1 : 0, s.signalName)
            }
            if (data.signal === "add_liability_valuation") {
                const args = spies[0].signalArguments[0]
                compare([args[0], args[1], args[2]], ["l-1", "02/02/2025", "0"])
            }
        }

        function test_delete_and_archive_rules_data() {
            return [
                { tag: "asset, idle", mode: 2, busy: false, loading: false, locked: false, archive: true, remove: true },
                { tag: "asset, liability busy", mode: 2, busy: true, loading: false, locked: false, archive: true,
                  remove: false },
                { tag: "asset, asset write running", mode: 2, busy: false, asset_busy: true, loading: false,
                  locked: false, archive: false, remove: false },
                { tag: "liability, idle", mode: 4, busy: false, loading: false, locked: false, archive: true,
                  remove: true },
                { tag: "liability, busy", mode: 4, busy: true, loading: false, locked: false, archive: false,
                  remove: false },
                { tag: "liability, screen loading", mode: 4, busy: false, loading: true, locked: false,
                  archive: true, remove: false },
                { tag: "liability, archived", mode: 4, busy: false, loading: false, locked: true, archive: false,
                  remove: true },
            ]
        }
        function test_delete_and_archive_rules(data) {
            const page = make({ editor_mode: data.mode, liability_busy: data.busy, busy: data.loading,
                                loan_archived: data.locked, asset_busy: data.asset_busy === true })
            compare(findChild(page, "archive_item").enabled, data.archive)
            compare(findChild(page, "delete_item").enabled, data.remove)
            // The action button waits for the write of its own kind only.
            compare(findChild(page, "editor_action").enabled, data.mode === 2 ? data.asset_busy !== true : !data.busy)
            if (data.remove) {
                mouseClick(findChild(page, "delete_item"))
                compare(page.delete_kind, data.mode === 2 ? 1 : 2)
            }
        }

        function test_an_archived_mortgage_shows_its_terms_read_only_without_a_save() {
            const page = make({ editor_mode: 4, loan_terms_loaded: true, loan_terms_detailed: false,
                                loan_archived: true })
            verify(!findChild(page, "editor_action").visible)
            const simple = findChild(page, "mortgage_simple_terms")
            verify(!findChild(findChild(simple, "duration_row"), "field").enabled)
            page.loan_terms_detailed = true
            verify(!findChild(page, "mortgage_loan_parameters").inputs_enabled)
        }

        function test_opening_a_liability_asks_for_its_terms() {
            const page = make()
            const loads = spy(page, "load_mortgage")
            page.open_liability("l-9", "Maison", true)
            compare(page.editor_mode, 4)
            compare(loads.count, 1)
            compare(loads.signalArguments[0][0], "l-9")
        }

        Component {
            id: movements_component
            ListModel {}
        }
        // `flags` holds one reversible flag per movement.
        function movements(flags) {
            const model = createTemporaryObject(movements_component, scene)
            for (let i = 0; i < flags.length; ++i) {
                model.append({ id: "m-" + i, date_text: "11/06/2025", kind_label: "Versement", amount_text: "10,00",
                               account_name: "Courant", reversible: flags[i] })
            }
            return model
        }

        // 84 px a movement, at most 252, whatever the rows need; the bar only while they need more.
        function test_movement_list_height_data() {
            return [
                { tag: "none", flags: [], height: 0, rows: 0, bar: false },
                { tag: "one fixed", flags: [false], height: 84, rows: 42, bar: false },
                { tag: "two fixed", flags: [false, false], height: 168, rows: 88, bar: false },
                { tag: "three reversible", flags: [true, true, true], height: 252, rows: 260, bar: true },
                { tag: "five fixed", flags: [false, false, false, false, false], height: 252, rows: 226, bar: false },
                { tag: "six fixed", flags: [false, false, false, false, false, false], height: 252, rows: 272, bar: true },
            ]
        }
        function test_movement_list_height(data) {
            const page = make({ editor_mode: 2, asset_is_financial: true, movements: movements(data.flags) })
            const list = findChild(page, "movement_list")
            compare(list.height, data.height)
            tryCompare(list, "contentHeight", data.rows)
            compare(findChild(list, "movement_scroll_bar").visible, data.bar)
            if (data.flags.length > 0) {
                compare(list.itemAtIndex(0).y, 0)
            }
        }

        function test_movement_list_keeps_its_height_when_a_reversal_goes() {
            const model = movements([true, false])
            const page = make({ editor_mode: 2, asset_is_financial: true, movements: model })
            const list = findChild(page, "movement_list")
            compare(list.height, 168)
            tryCompare(list.itemAtIndex(1), "y", 88)
            model.setProperty(0, "reversible", false)
            compare(list.height, 168)
            tryCompare(list.itemAtIndex(1), "y", 46)
            model.append({ id: "m-2", date_text: "12/06/2025", kind_label: "Retrait", amount_text: "5,00",
                           account_name: "Courant", reversible: true })
            compare(list.height, 252)
        }

        function test_valuation_and_movement_rows_keep_their_columns() {
            const page = make({ editor_mode: 2, asset_is_financial: true, valuations: two_valuations,
                                movements: two_movements })
            const valuation = findChild(page, "valuation_1")
            compare([valuation.width, valuation.height], [322, 42])
            const date = findChild(valuation, "date")
            const value = findChild(valuation, "value")
            compare([date.x, date.width], [10, 106])
            compare([value.x, value.width], [124, 188])
            compare(value.horizontalAlignment, Text.AlignRight)
            verify(value.lineCount > 1, "a long value wraps inside its column")
            verify(findChild(page, "movement_header").visible)
            const reversible = findChild(page, "movement_0")
            compare([reversible.width, reversible.height], [322, 84])
            compare(findChild(page, "movement_1").height, 42)
            const account = findChild(reversible, "account")
            // Beside a type as long as "Levantamento" it has a line of its own, and is whole there.
            verify(!account.truncated && account.y >= findChild(reversible, "kind").y + 17,
                   "a long account name on a line of its own")
            for (const name of ["date", "kind", "amount"]) {
                const cell = findChild(reversible, name)
                verify(cell.contentWidth <= cell.width + 0.5, name + " " + cell.contentWidth + " > " + cell.width)
            }
            // The columns of a line stand side by side without overlapping.
            const cells = ["date", "kind", "account", "amount"].map(name => findChild(reversible, name))
            for (let i = 1; i < cells.length; ++i) {
                if (cells[i].y === cells[i - 1].y) {
                    verify(cells[i].x >= cells[i - 1].x + cells[i - 1].width, "column " + i)
                }
            }
        }

        // A movement's date, type and amount are drawn whole at the rows' 12 px, their columns
        // as wide as their longest text needs; the account name is elided in what is left, or on
        // a line of its own where that leaves it fewer than twelve characters.
        function test_movement_columns_give_each_figure_its_room_data() {
            return [
                { tag: "short", amount: "10,00 €", kind: "Apport", name: "Courant", account: "line" },
                { tag: "a billion", amount: "−1 234 567 890,00 €", kind: "Retrait", account: "below" },
                { tag: "a long type", amount: "10,00 €", kind: "Levantamento", account: "below" },
                { tag: "both", amount: "−1 234 567 890,00 €", kind: "Levantamento", account: "below",
                  amount_below: true },
            ]
        }
        function test_movement_columns_give_each_figure_its_room(data) {
            const model = movements([false, false])
            model.set(0, { kind_label: data.kind, amount_text: data.amount,
                           account_name: data.name || "Compte joint de la famille Martin" })
            const page = make({ editor_mode: 2, asset_is_financial: true, movements: model })
            for (const row of ["movement_0", "movement_1"]) {
                const cells = ["date", "kind", "account", "amount"].map(name => findChild(findChild(page, row), name))
                for (const cell of cells) {
                    compare(cell.fontInfo.pixelSize, 12, row + " " + cell.objectName)
                    if (cell.objectName !== "account") {
                        verify(cell.contentWidth <= cell.width + 0.5, row + " " + cell.objectName + " whole")
                    }
                }
                // On one line side by side; the account on a line of its own from under the type
                // where they leave it less than twelve characters, and the amount beside it where
                // the date and the type leave it no room.
                const [date, kind, account, amount] = cells
                verify(kind.x >= date.x + date.width, row + " date and type side by side")
                if (data.account === "below") {
                    compare(account.x, kind.x)
                    verify(account.y >= kind.y + kind.height, row + " the account under the type")
                    compare(amount.y, data.amount_below ? account.y : kind.y)
                    if (data.amount_below) {
                        verify(amount.x >= account.x + account.width, row + " the amount beside the account")
                    } else {
                        compare(account.x + account.width, 314)
                        verify(amount.x >= kind.x + kind.width, row + " the amount beside the type")
                    }
                } else {
                    verify(account.x >= kind.x + kind.width && amount.x >= account.x + account.width, row)
                    verify(!account.truncated, row + " the account whole")
                }
                compare(amount.x + amount.width, 314)
                for (const cell of cells) {
                    verify(cell.y >= 0 && cell.y + cell.height <= 42, row + " " + cell.objectName + " inside its row")
                }
            }
        }

        function test_reverse_confirmation_keeps_or_confirms_once() {
            const page = make({ editor_mode: 2, asset_is_financial: true, movements: two_movements })
            const reversals = spy(page, "reverse_movement")
            mouseClick(findChild(page, "reverse_movement_0"))
            compare(page.reverse_movement_id, "m-1")
            const card = findChild(findChild(page, "reverse_confirmation"), "card")
            compare([card.width, card.height], [420, 150])
            mouseClick(findChild(findChild(page, "reverse_confirmation"), "cancel_button"))
            compare(page.reverse_movement_id, "")
            compare(reversals.count, 0)
            mouseClick(findChild(page, "reverse_movement_0"))
            keyClick(Qt.Key_Escape)
            compare(page.reverse_movement_id, "")
            mouseClick(findChild(page, "reverse_movement_0"))
            compare(findChild(findChild(page, "reverse_confirmation"), "confirm_button").text, "Confirmer l’annulation")
            mouseClick(findChild(findChild(page, "reverse_confirmation"), "confirm_button"))
            compare(reversals.count, 1)
            compare(reversals.signalArguments[0][0], "m-1")
            compare(page.reverse_movement_id, "")
        }

        // The editor answers the keys of its fields: Return runs its footer's action (creates the
        // asset, adds the valuation; not while one runs), Escape closes it as "Fermer" does.
        function test_the_editors_keys_data() {
            return [
                { tag: "Return in the new asset's name", mode: 1, field: "asset_name_field", key: Qt.Key_Return,
                  busy: false, creates: 1, values: 0, mode_after: 1 },
                { tag: "Enter in the valuation's amount", mode: 2, field: "valuation_value_field", key: Qt.Key_Enter,
                  busy: false, creates: 0, values: 1, mode_after: 2 },
                { tag: "Return while a save runs", mode: 1, field: "asset_name_field", key: Qt.Key_Return, busy: true,
                  creates: 0, values: 0, mode_after: 1 },
                { tag: "Escape", mode: 2, field: "valuation_value_field", key: Qt.Key_Escape, busy: false,
                  creates: 0, values: 0, mode_after: 0 },
            ]
        }
        function test_the_editors_keys(data) {
            const page = make({ tab_index: 1, editor_mode: data.mode, editor_asset_id: "a-1", asset_name: "Maison",
                                valuation_date: "01/06/2025", valuation_value: "260000" })
            const creates = spy(page, "create_asset")
            const values = spy(page, "add_asset_valuation")
            findChild(page, data.field).forceActiveFocus()
            page.asset_busy = data.busy
            keyClick(data.key)
            compare(creates.count, data.creates)
            compare(values.count, data.values)
            if (data.creates > 0) compare(creates.signalArguments[0][0], "Maison")
            if (data.values > 0) compare(Array.from(values.signalArguments[0]), ["a-1", "01/06/2025", "260000"])
            compare(page.editor_mode, data.mode_after)
        }

        // Only a press of the footer's action (Return in a field) hands the keyboard to the
        // field its refusal names, whether the controller refuses at once or once its work
        // answers (ending its busy state before or after it refuses). A refusal raised while
        // the user types in another field, before any press or after one that passed, leaves the
        // keyboard in the field typed in.
        function test_only_a_press_hands_the_keyboard_to_the_refused_field_data() {
            return [
                { tag: "refused as the rate is typed", press: "none", holder: "rate_row" },
                { tag: "refused at the press", press: "refused_at_once", holder: "payment_day_row" },
                { tag: "refused once the work answers", press: "refused_then_done", holder: "payment_day_row" },
                { tag: "refused as the work ends", press: "done_then_refused", holder: "payment_day_row" },
                { tag: "refused as typed after a press that passed", press: "passed", holder: "rate_row" },
            ]
        }
        function test_only_a_press_hands_the_keyboard_to_the_refused_field(data) {
            const page = make({ editor_mode: 3, liability_kind_index: 0, loan_payment_day: "5" })
            const form = findChild(page, "liability_loan_parameters")
            const refuse = () => {
                page.refused_field = NetWorthRefusedFields.payment_day
                page.status_text = "Le jour de prélèvement doit être celui de la première échéance."
            }
            const holder = () => {
                for (let item = scene.Window.activeFocusItem; item; item = item.parent) {
                    if (item.parent === form) return item.objectName
                }
                return "elsewhere"
            }
            page.create_detailed_mortgage.connect(() => {
                if (data.press === "refused_at_once") refuse()
                else if (data.press !== "passed") page.liability_busy = true
            })
            const rate = findChild(findChild(form, "rate_row"), "field")
            rate.forceActiveFocus()
            tryVerify(() => rate.activeFocus, Patience.ms)
            if (data.press !== "none") keyClick(Qt.Key_Return)
            if (data.press === "refused_then_done") {
                refuse()
                page.liability_busy = false
            } else if (data.press === "done_then_refused") {
                page.liability_busy = false
                refuse()
            }
            Patience.settle(test_case, page)
            if (data.press === "none" || data.press === "passed") {
                keyClick(Qt.Key_4)
                refuse()
                Patience.settle(test_case, page)
                compare(rate.text, "4")
            }
            Patience.compare_soon(test_case, holder, data.holder)
            Patience.settle(test_case, page)
            compare(holder(), data.holder)
        }

        // The schedule over the editor keeps Tab among its own controls.
        function test_tab_stays_in_the_schedule() {
            const page = make({ editor_mode: 3, liability_kind_index: 0, amortization_rows: schedule_rows(12),
                                amortization_schedule_open: true })
            const dialog = findChild(page, "amortization_schedule")
            tryVerify(() => dialog.activeFocus, Patience.ms)
            for (let step = 0; step < 6; ++step) {
                keyClick(Qt.Key_Tab)
                let inside = false
                for (let item = scene.Window.activeFocusItem; item; item = item.parent) {
                    inside = inside || item === dialog
                }
                verify(inside, "Tab " + (step + 1) + " stays in the schedule")
            }
            keyClick(Qt.Key_Escape)
            verify(!page.amortization_schedule_open)
        }

        // The reversal question keeps the keyboard from its opening, on "Conserver": Tab and
        // Shift+Tab go round its two buttons, never back to the editor or the page behind its
        // backdrop, and Escape still answers.
        function test_reverse_confirmation_keeps_the_keys() {
            const page = make({ editor_mode: 2, asset_is_financial: true, movements: two_movements })
            const reversals = spy(page, "reverse_movement")
            mouseClick(findChild(page, "reverse_movement_0"))
            const keep = findChild(findChild(findChild(page, "reverse_confirmation"), "cancel_button"), "focus_scope")
            const confirm = findChild(findChild(findChild(page, "reverse_confirmation"), "confirm_button"), "focus_scope")
            const holder = () => keep.activeFocus ? "keep" : confirm.activeFocus ? "confirm" : "elsewhere"
            // It opens on its safe answer, "Conserver".
            const seen = [holder()]
            for (let step = 0; step < 4; ++step) {
                keyClick(Qt.Key_Tab)
                seen.push(holder())
            }
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            seen.push(holder())
            compare(seen, ["keep", "confirm", "keep", "confirm", "keep", "confirm"])
            keyClick(Qt.Key_Escape)
            compare(page.reverse_movement_id, "")
            compare(reversals.count, 0)
        }

        function test_schedule_card_sizes_data() {
            return [
                { tag: "1200 x 900", width: 1200, height: 900, card: [70, 70, 1060, 760] },
                { tag: "800 x 600", width: 800, height: 600, card: [16, 16, 768, 568] },
                { tag: "1092 wide", width: 1092, height: 900, card: [16, 70, 1060, 760] },
            ]
        }
        function test_schedule_card_sizes(data) {
            const dialog = createTemporaryObject(schedule_component, scene, { width: data.width, height: data.height,
                                                                               rows: schedule_rows(3) })
            const panel = findChild(dialog, "schedule_panel")
            compare([panel.x, panel.y, panel.width, panel.height], data.card)
            compare(findChild(dialog, "schedule_list").width, data.card[2] - 32)
        }

        // The schedule lies over the whole window, the side bar left of the page included: at
        // display scale 1.5 (a 633-px page in an 853-px window) its eight columns hold there.
        function test_the_schedule_lies_over_the_whole_window_data() {
            return [{ tag: "fr", language: "fr" }, { tag: "de", language: "de" }]
        }
        function test_the_schedule_lies_over_the_whole_window(data) {
            UiLanguage.select(data.language)
            const holder = createTemporaryObject(page_holder_component, scene)
            const page = findChild(holder, "held_page")
            page.amortization_rows = [{ number: "240", date: "01/11/2046", opening: "342 000,00 €",
                                        principal: "1 001,73 €", interest: "1 026,00 €", insurance: "0,00 €",
                                        total: "2 001,08 €", closing: "341 024,92 €" }]
            page.amortization_schedule_open = true
            const dialog = findChild(page, "amortization_schedule")
            verify(dialog)
            const left = dialog.mapToItem(holder, 0, 0)
            compare([left.x, left.y], [0, 0])
            compare([dialog.width, dialog.height], [holder.width, holder.height])
            const list = findChild(dialog, "schedule_list")
            for (let i = 0; i < 8; ++i) {
                const title = findChild(dialog, "schedule_header_" + i)
                verify(title.contentWidth <= title.width + 0.5, title.text + " whole")
            }
            verify(dialog.column_x[7].x + dialog.column_x[7].width <= list.width + 0.5, "the last column in view")
        }

        // A stored loan's rows say where each stands, in words, in every language and at every
        // width the schedule takes (a 1280-px window, and a 853-px one at display scale 1.5):
        // the state and every amount stay whole and in view.
        function test_the_schedule_names_each_rows_state_data() {
            const cases = []
            for (const language of ["", "de", "en", "es", "pt"]) {
                for (const width of [1280, 853]) {
                    cases.push({ tag: (language || "fr") + " " + width, language: language, width: width })
                }
            }
            return cases
        }
        function test_the_schedule_names_each_rows_state(data) {
            verify(UiLanguage.select(data.language))
            const row = (number, state, principal) => ({
                number: number, date: "05/05/2024", opening: "342 000,00 €", principal: principal,
                interest: "1 026,00 €", insurance: "15,00 €", total: "16 204,31 €", closing: "341 024,92 €",
                state: state })
            const dialog = createTemporaryObject(schedule_component, scene, {
                width: data.width, height: 720,
                rows: [row("1", 2, "1 001,73 €"), row("2", 1, "15 774,10 €"), row("3", 3, "1 001,73 €")] })
            const list = findChild(dialog, "schedule_list")
            const words = [2, 1, 3].map((state) => dialog.state_words[state])
            compare(new Set(words).size, 3)
            for (let i = 0; i < 3; ++i) {
                const state = findChild(list.itemAtIndex(i), "schedule_cell_8")
                compare(state.text, words[i])
                verify(state.text.length > 0)
                verify(state.contentWidth <= state.width + 0.5, state.text + " whole")
                verify(state.y + state.contentHeight <= list.itemAtIndex(i).height + 0.5, state.text + " in its row")
            }
            const title = findChild(dialog, "schedule_header_8")
            verify(title.text.length > 0)
            verify(title.contentWidth <= title.width + 0.5, title.text + " whole")
            verify(dialog.column_x[8].x + dialog.column_x[8].width <= list.width + 0.5, "the state in view")
            for (let c = 2; c < 8; ++c) {
                const amount = findChild(list.itemAtIndex(1), "schedule_cell_" + c)
                verify(amount.contentWidth <= amount.width + 0.5, amount.text + " whole")
            }
            // A new loan's plan has no state to say.
            dialog.rows = schedule_rows(3)
            compare(dialog.column_x[8].width, 0)
            compare(findChild(dialog, "schedule_header_8").text, "")
        }

        // Every cell of a stored loan's rows stands under a column title a screen reader hears it
        // with, the state too, whether it has a column of its own or goes under its row's number
        // and date (German in the least window at display scale 1.5): its title stands over it,
        // in the titles' band, above the rows.
        function test_every_schedule_cell_stands_under_its_title_data() {
            const cases = []
            for (const language of ["", "de", "en", "es", "pt"]) {
                for (const [width, height] of [[853, 480], [1280, 720]]) {
                    cases.push({ tag: (language || "fr") + " " + width, language: language, width: width, height: height })
                }
            }
            return cases
        }
        function test_every_schedule_cell_stands_under_its_title(data) {
            verify(UiLanguage.select(data.language))
            const rows = []
            for (let i = 1; i <= 3; ++i) {
                rows.push({ number: String(i), date: "05/05/2024", opening: "1 234 567,89 CHF",
                            principal: "15 774,10 CHF", interest: "3 703,70 CHF", insurance: "125,00 CHF",
                            total: "19 602,80 CHF", closing: "1 218 793,79 CHF", state: i })
            }
            const dialog = createTemporaryObject(schedule_component, scene, { width: data.width, height: data.height,
                                                                               rows: rows })
            waitForRendering(dialog)
            const list = findChild(dialog, "schedule_list")
            const header = findChild(dialog, "schedule_header")
            const line = list.itemAtIndex(0)
            for (let c = 0; c < 9; ++c) {
                const cell = findChild(line, "schedule_cell_" + c)
                const title = findChild(dialog, "schedule_header_" + c)
                verify(title.text !== "" && !title.Accessible.ignored, "column " + c + " has a title heard")
                compare(title.Accessible.role, Accessible.ColumnHeader)
                const middle = cell.mapToItem(dialog, cell.width / 2, 0).x
                const left = title.mapToItem(dialog, 0, 0).x
                verify(middle >= left && middle <= left + title.width,
                       cell.text + " at " + middle + " under its title \"" + title.text + "\" from " + left + " to "
                       + (left + title.width))
                const top = title.mapToItem(dialog, 0, 0).y
                verify(top + title.contentHeight <= header.mapToItem(dialog, 0, header.height).y + 0.5,
                       title.text + " in the titles' band")
            }
        }

        // In the least window (853 x 480 at display scale 1.5) with the scroll bar shown, a
        // stored loan of seven-digit amounts keeps every column in view beside the bar, every
        // text whole, and a real gap between the figures of two columns.
        function test_the_schedule_keeps_its_columns_apart_beside_its_scroll_bar_data() {
            const cases = []
            for (const language of ["", "de", "pt"]) {
                for (const [width, height] of [[853, 480], [1280, 720]]) {
                    cases.push({ tag: (language || "fr") + " " + width, language: language, width: width, height: height })
                }
            }
            return cases
        }
        function test_the_schedule_keeps_its_columns_apart_beside_its_scroll_bar(data) {
            verify(UiLanguage.select(data.language))
            const rows = []
            for (let i = 1; i <= 40; ++i) {
                rows.push({ number: String(i), date: "05/05/2024", opening: "1 234 567,89 CHF",
                            principal: "15 774,10 CHF", interest: "3 703,70 CHF", insurance: "125,00 CHF",
                            total: "19 602,80 CHF", closing: "1 218 793,79 CHF", state: i % 3 + 1 })
            }
            const dialog = createTemporaryObject(schedule_component, scene, { width: data.width, height: data.height,
                                                                               rows: rows })
            waitForRendering(dialog)
            const list = findChild(dialog, "schedule_list")
            verify(findChild(dialog, "schedule_scroll_bar").visible, "the bar shows")
            for (let r = 0; r < 3; ++r) {
                const line = list.itemAtIndex(r)
                for (let c = 0; c < 9; ++c) {
                    const cell = findChild(line, "schedule_cell_" + c)
                    verify(cell.contentWidth <= cell.width + 0.5, cell.text + " whole")
                    verify(cell.x + cell.width <= dialog.line_width + 0.5,
                           cell.text + " beside the bar: " + (cell.x + cell.width) + " in " + dialog.line_width)
                    verify(cell.y + cell.contentHeight <= line.height + 0.5, cell.text + " in its row")
                }
                for (let c = 2; c < 8; ++c) {
                    const cell = findChild(line, "schedule_cell_" + c)
                    const next = findChild(line, "schedule_cell_" + (c + 1))
                    const next_start = c + 1 < 8 ? next.x + next.width - next.contentWidth : next.x
                    // The state under its row's number and date has no column beside the amounts.
                    if (next_start < cell.x) continue
                    verify(next_start - (cell.x + cell.width) >= 12,
                           "a gap after " + cell.text + ": " + (next_start - (cell.x + cell.width)))
                }
            }
            for (let c = 0; c < 9; ++c) {
                const title = findChild(dialog, "schedule_header_" + c)
                verify(title.contentWidth <= title.width + 0.5, title.text + " whole")
                verify(title.contentHeight <= findChild(dialog, "schedule_header").height + 0.5, title.text + " in its row")
            }
        }

        // The totals line names its four figures in every language.
        function test_schedule_totals_are_named_data() {
            return [
                { tag: "fr", code: "", text: "Capital remboursé : 1 € · Intérêts totaux : 2 € · Coût de l’assurance : 3 € · Total à payer : 4 €" },
                { tag: "de", code: "de", text: "Getilgter Kapitalbetrag: 1 € · Gesamtzinsen: 2 € · Versicherungskosten: 3 € · Gesamtbetrag: 4 €" },
                { tag: "en", code: "en", text: "Principal repaid: 1 € · Total interest: 2 € · Insurance cost: 3 € · Total payable: 4 €" },
                { tag: "es", code: "es", text: "Capital amortizado: 1 € · Intereses totales: 2 € · Coste del seguro: 3 € · Total a pagar: 4 €" },
                { tag: "pt", code: "pt", text: "Capital amortizado: 1 € · Juros totais: 2 € · Custo do seguro: 3 € · Total a pagar: 4 €" },
                { tag: "another shape", code: "en", summary: "1 € · 2 €", text: "1 € · 2 €" },
            ]
        }
        function test_schedule_totals_are_named(data) {
            verify(UiLanguage.select(data.code))
            const dialog = createTemporaryObject(schedule_component, scene, {
                width: 1200, height: 900, rows: schedule_rows(3), summary_text: data.summary || "1 € · 2 € · 3 € · 4 €" })
            compare(findChild(dialog, "schedule_summary").text, data.text)
        }

        function test_schedule_columns_line_up_over_every_row_with_amounts_right_aligned() {
            const dialog = createTemporaryObject(schedule_component, scene, { width: 1200, height: 900,
                                                                               rows: schedule_rows(240) })
            const list = findChild(dialog, "schedule_list")
            compare(dialog.column_x[0].x, 0)
            compare(dialog.column_x[0].width, 38)
            // 12 px between two columns.
            compare(dialog.column_x[1].x, 50)
            compare(dialog.column_x[1].width, 85)
            compare(dialog.column_x[2].x, 147)
            const last = dialog.column_x[7]
            // The last column ends where the scroll bar's room begins: the bar covers no amount.
            const bar = findChild(dialog, "schedule_scroll_bar")
            verify(bar.visible)
            verify(Math.abs(last.x + last.width - (list.width - bar.width - 4)) < 0.01, "last column " + last.x)
            // The header and the first and last rows of the schedule share every column edge.
            const header_cell = findChild(findChild(dialog, "schedule_header"), "schedule_header_7")
            list.positionViewAtBeginning()
            const first_row_cell = findChild(list.itemAtIndex(0), "schedule_cell_7")
            list.positionViewAtEnd()
            waitForRendering(list)
            const last_row_cell = findChild(list.itemAtIndex(239), "schedule_cell_7")
            compare(first_row_cell.x, header_cell.x)
            compare(last_row_cell.x, header_cell.x)
            compare(last_row_cell.width, first_row_cell.width)
            compare(last_row_cell.horizontalAlignment, Text.AlignRight)
            // The interest column does not change width with its text from one row to the next.
            compare(findChild(list.itemAtIndex(239), "schedule_cell_4").width,
                    findChild(list.itemAtIndex(238), "schedule_cell_4").width)
            compare(last_row_cell.height, 28)
        }

        // A table in a dialog is one Tab stop, walked by the arrows, the pages, Home and End
        // through every row, the row holding the keyboard ringed and in view, each heard by its
        // cells and, for its bare amounts, their column titles: a user without a mouse reads the
        // 120th installment, not the 13 the card shows.
        function test_a_dialog_table_is_walked_through_every_row_by_the_keyboard_data() {
            const stored = schedule_rows(120).map((row, index) => Object.assign({ state: index < 3 ? 1 : 3 }, row))
            return [
                { tag: "a new loan's schedule", rows: schedule_rows(120), size: [1280, 720], state: "" },
                { tag: "a stored loan's schedule", rows: stored, size: [1280, 720], state: "Prévue" },
                { tag: "a schedule at scale 1.5", rows: schedule_rows(120), size: [853, 480], state: "" },
            ]
        }
        function test_a_dialog_table_is_walked_through_every_row_by_the_keyboard(data) {
            const dialog = createTemporaryObject(schedule_component, scene, { width: data.size[0],
                                                                               height: data.size[1],
                                                                               rows: data.rows })
            const list = findChild(dialog, "schedule_list")
            tryVerify(() => dialog.activeFocus, Patience.ms)
            const row_held = () => KeyedEntries.held(scene.Window)
            const page = Math.max(1, Math.floor(list.height / list.itemAtIndex(0).height))
            const last = data.rows.length - 1
            KeyedEntries.walk(test_case, scene.Window, list, [[Qt.Key_Down, 1], [Qt.Key_PageDown, 1 + page],
                                                            [Qt.Key_End, last], [Qt.Key_Down, last],
                                                            [Qt.Key_Up, last - 1], [Qt.Key_PageUp, last - 1 - page],
                                                            [Qt.Key_Home, 0], [Qt.Key_Up, 0]])
            keyClick(Qt.Key_End)
            tryVerify(() => row_held() && row_held().index === last, Patience.ms)
            const record = data.rows[last]
            // Every cell heard after its title, the number, the date and the state too.
            const titled = [["N°", record.number], ["Date", record.date],
                            ["Capital avant", record.opening], ["Capital remboursé", record.principal],
                            ["Intérêts", record.interest], ["Assurance", record.insurance],
                            ["Prélèvement", record.total], ["Capital restant", record.closing]]
                .concat(data.state !== "" ? [["État", data.state]] : [])
            const expected = titled.map(([title, value]) => LabelledText.labelled(title, value, UiLanguage.index))
            compare(row_held().Accessible.role, Accessible.Row)
            compare(row_held().Accessible.name, expected.join(", "))
            keyClick(Qt.Key_Tab)
            verify(!row_held(), "Tab leaves the table: it is one stop")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            tryVerify(() => row_held() && row_held().index === last, Patience.ms, "Shift+Tab comes back to the row left")
        }

        // The value history's chart is walked as a table in a dialog is: one Tab stop, the
        // arrows left to right through every dot, each heard by its date and value.
        function test_the_value_history_is_walked_through_every_value_by_the_keyboard() {
            const rows = history_rows(30).map((row, index) => Object.assign({}, row, { y: 1000 - index * 30 }))
            const dialog = createTemporaryObject(history_component, scene, { width: 1280, height: 720, rows: rows,
                                                                              point_count: rows.length })
            tryVerify(() => dialog.activeFocus, Patience.ms)
            const last = rows.length - 1
            const dot = KeyedEntries.walk(test_case, scene.Window, findChild(dialog, "history_card"),
                                          [[Qt.Key_Right, 1], [Qt.Key_Down, 2], [Qt.Key_PageDown, 5], [Qt.Key_End, last],
                                           [Qt.Key_Right, last], [Qt.Key_Left, last - 1], [Qt.Key_Home, 0],
                                           [Qt.Key_Left, 0]])
            compare(dot.Accessible.role, Accessible.ListItem)
            compare(dot.Accessible.name, rows[0].date + " · " + rows[0].balance)
        }

        function test_a_long_schedule_builds_rows_near_the_view_only() {
            const dialog = createTemporaryObject(schedule_component, scene, { width: 1200, height: 900,
                                                                               rows: schedule_rows(1200) })
            const list = findChild(dialog, "schedule_list")
            compare(list.count, 1200)
            compare(list.contentHeight, 1200 * 28)
            let built = 0
            const children = list.contentItem.children
            for (let i = 0; i < children.length; ++i) {
                built += children[i].texts !== undefined ? 1 : 0
            }
            verify(built > 0 && built < 80, built + " rows built")
            verify(findChild(dialog, "schedule_scroll_bar").visible)
            dialog.rows = schedule_rows(3)
            verify(!findChild(dialog, "schedule_scroll_bar").visible)
        }

        function test_schedule_overlay_takes_all_input_and_closes_on_escape() {
            const page = make({ editor_mode: 3, liability_kind_index: 0, amortization_rows: schedule_rows(12),
                                amortization_summary: "200 000,00 · 78 380,80 · 0,00 · 278 380,80",
                                amortization_schedule_open: true })
            const dialog = findChild(page, "amortization_schedule")
            verify(dialog)
            tryVerify(() => dialog.activeFocus, Patience.ms)
            // The totals are named, with the language's punctuation.
            compare(findChild(dialog, "schedule_summary").text, "Capital remboursé : 200 000,00 · Intérêts totaux : "
                    + "78 380,80 · Coût de l’assurance : 0,00 · Total à payer : 278 380,80")
            // A press on the dimmed editor behind reaches nothing.
            const actions = spy(page, "create_detailed_mortgage")
            const action = findChild(page, "editor_action")
            const spot = action.mapToItem(page, action.width / 2, action.height / 2)
            mouseClick(page, spot.x, spot.y)
            compare(actions.count, 0)
            verify(dialog.activeFocus)
            keyClick(Qt.Key_Escape)
            compare(page.amortization_schedule_open, false)
            page.amortization_schedule_open = true
            mouseClick(findChild(findChild(page, "amortization_schedule"), "schedule_close"))
            compare(page.amortization_schedule_open, false)
        }

        function test_schedule_colours_of_blue_and_dark_data() {
            return [{ tag: "blue", theme: 0, panel: Qt.rgba(1, 1, 1, 1), amount: Qt.rgba(32 / 255, 43 / 255, 58 / 255, 1),
                      number: Qt.rgba(89 / 255, 101 / 255, 117 / 255, 1) },
                    { tag: "dark", theme: 4, panel: Qt.rgba(23 / 255, 26 / 255, 33 / 255, 1),
                      amount: Qt.rgba(245 / 255, 247 / 255, 250 / 255, 1),
                      number: Qt.rgba(181 / 255, 189 / 255, 201 / 255, 1) }]
        }
        function test_schedule_colours_of_blue_and_dark(data) {
            Theme.theme_index = data.theme
            const dialog = createTemporaryObject(schedule_component, scene, { width: 1200, height: 900,
                                                                               rows: schedule_rows(3) })
            const list = findChild(dialog, "schedule_list")
            same_colour(findChild(dialog, "schedule_panel").color, data.panel, "card")
            same_colour(findChild(list.itemAtIndex(0), "schedule_cell_0").color, data.number, "number")
            same_colour(findChild(list.itemAtIndex(0), "schedule_cell_5").color, data.amount, "amount")
            // What the screen shows: the card's fill and the backdrop's dimming around it.
            waitForRendering(dialog)
            const image = grabImage(dialog)
            const card = findChild(dialog, "schedule_panel")
            same_colour(image.pixel(card.x + card.width - 8, card.y + card.height - 60), data.panel, "card pixel")
            verify(image.pixel(4, 4).r < 0.45, "the backdrop dims the page")
        }

        function test_history_card_sizes_data() {
            return [{ tag: "1400 x 900", width: 1400, height: 900, card: [290, 175, 820, 550] },
                    { tag: "700 x 500", width: 700, height: 500, card: [16, 16, 668, 468] }]
        }
        function test_history_card_sizes(data) {
            const dialog = createTemporaryObject(history_component, scene, { width: data.width, height: data.height })
            const card = findChild(dialog, "history_card")
            compare([card.x, card.y, card.width, card.height], data.card)
            verify(findChild(dialog, "history_content").height >= 190)
        }

        function test_history_parts_by_state_data() {
            return [
                { tag: "loading", props: { busy: true, partial: true },
                  parts: ["history_partial_badge", "history_refreshing"] },
                { tag: "load error", props: { status_text: "x" }, parts: ["history_load_error"] },
                { tag: "no history", props: {}, parts: ["history_empty"] },
                { tag: "points of an asset", props: { point_count: 2, rows: history_rows(2) },
                  parts: ["history_chart", "history_summary"] },
                { tag: "points of a fund", props: { point_count: 2, rows: history_rows(2), is_financial: true },
                  parts: ["history_chart", "history_legend", "history_summary"] },
            ]
        }
        function test_history_parts_by_state(data) {
            const dialog = createTemporaryObject(history_component, scene, data.props)
            const names = ["history_partial_badge", "history_refreshing", "history_load_error", "history_empty",
                           "history_chart", "history_legend", "history_summary"]
            compare(names.filter(name => findChild(dialog, name).visible), data.parts)
        }

        function test_history_chart_places_line_and_dots_from_the_rows() {
            const rows = history_rows(3)
            rows[1].x = 500
            rows[1].y = 250
            const dialog = createTemporaryObject(history_component, scene, { width: 1400, height: 900,
                                                                              point_count: 3, rows: rows,
                                                                              axis_label_width: 90 })
            const chart = findChild(dialog, "history_chart")
            const plot = findChild(dialog, "history_plot")
            compare(chart.width, 760)
            compare(plot.x, 94)
            compare(plot.width, 662)
            const dot = findChild(dialog, "history_dot_1")
            compare(dot.x, 662 * 0.5 - 4)
            compare(dot.y, plot.height * 0.25 - 4)
            // A stepped line: along at the previous value, then to the new one.
            const points = findChild(dialog, "history_polyline").path
            compare(points.length, 5)
            compare(points[1].x, points[2].x)
            compare(points[1].y, points[0].y)
            compare(points[2].y, plot.height * 0.25)
            compare(findChild(findChild(dialog, "history_first_value"), "value").text, " · ")
        }

        function test_a_dot_tooltip_closes_with_its_dot() {
            const dialog = createTemporaryObject(history_component, scene, { width: 1400, height: 900,
                                                                              point_count: 2, rows: history_rows(2) })
            const dot = findChild(dialog, "history_dot_0")
            mouseMove(dot, 4, 4)
            const bubble = findChild(dot, "tooltip_bubble")
            tryVerify(() => bubble.opened, Patience.ms)
            compare(findChild(bubble.contentItem, "tooltip_text").text, "01/01/2024 · 100,00 €")
            dialog.point_count = 0
            dialog.rows = []
            tryVerify(() => findChild(dialog, "history_dot_0") === null, Patience.ms)
            verify(!findChild(dialog, "history_chart").visible)
        }

        // A dot at the chart's edge shows its whole tooltip inside the card, the amount's
        // currency included.
        function test_a_dot_tooltip_lies_whole_inside_the_card_data() {
            return [{ tag: "first dot", dot: 0 }, { tag: "last dot", dot: 1 }]
        }
        function test_a_dot_tooltip_lies_whole_inside_the_card(data) {
            const rows = history_rows(2)
            rows[data.dot].balance = "1 234 567 890,12 €"
            rows[1].y = 0
            const dialog = createTemporaryObject(history_component, scene, { width: 700, height: 500,
                                                                              point_count: 2, rows: rows })
            const card = findChild(dialog, "history_card")
            const dot = findChild(dialog, "history_dot_" + data.dot)
            mouseMove(dot, 4, 4)
            const bubble = findChild(dot, "tooltip_bubble")
            tryVerify(() => bubble.opened, Patience.ms)
            const text = findChild(bubble.contentItem, "tooltip_text")
            compare(text.text, rows[data.dot].date + " · 1 234 567 890,12 €")
            verify(bubble.width >= text.implicitWidth, "the text is cut")
            // The text keeps clear of the bubble's own border on either side.
            const text_left = text.mapToItem(bubble.contentItem, 0, 0).x
            verify(text_left >= 6 && bubble.width - (text_left + text.implicitWidth) >= 6,
                   "text at " + text_left + " of " + text.implicitWidth + " in a bubble " + bubble.width + " wide")
            const top_left = bubble.contentItem.mapToItem(card, 0, 0)
            const bottom_right = bubble.contentItem.mapToItem(card, bubble.width, bubble.height)
            verify(top_left.x >= 0 && top_left.y >= 0, "bubble at " + top_left.x + ", " + top_left.y)
            verify(bottom_right.x <= card.width && bottom_right.y <= card.height,
                   "bubble to " + bottom_right.x + ", " + bottom_right.y + " in " + card.width + " x " + card.height)
            // Clear of the card's border and of its rounded corners, not over them.
            const clear = card.radius
            verify(top_left.x >= clear && top_left.y >= clear, "bubble on the border at " + top_left.x + ", "
                   + top_left.y)
            verify(bottom_right.x <= card.width - clear && bottom_right.y <= card.height - clear,
                   "bubble on the border to " + bottom_right.x + ", " + bottom_right.y + " in " + card.width + " x "
                   + card.height)
            mouseMove(scene, 1, 1)
        }

        function test_a_large_history_keeps_its_line_exact_and_its_dots_few() {
            const dialog = createTemporaryObject(history_component, scene, { width: 1400, height: 900,
                                                                              point_count: 5000,
                                                                              rows: history_rows(5000) })
            compare(findChild(dialog, "history_polyline").path.length, 2 * 5000 - 1)
            const dots = findChild(dialog, "history_dots")
            verify(dots.count <= 241, dots.count + " dots")
            verify(findChild(dialog, "history_dot_4999"), "the last point keeps its dot")
        }

        function test_history_overlay_takes_all_input_and_closes_on_escape() {
            const page = make({ asset_history_open: true, asset_history_point_count: 1,
                                asset_history_rows: history_rows(1), asset_history_kind: "Immobilier",
                                asset_history_currency: "EUR" })
            const dialog = findChild(page, "asset_history")
            verify(dialog)
            compare(findChild(dialog, "history_subtitle").text, "Immobilier · EUR · Depuis le début")
            tryVerify(() => dialog.activeFocus, Patience.ms)
            keyClick(Qt.Key_A)
            compare(page.asset_history_open, true)
            keyClick(Qt.Key_Escape)
            compare(page.asset_history_open, false)
        }

        function test_history_colours_of_blue_and_dark_data() {
            return [{ tag: "blue", theme: 0, card: Qt.rgba(1, 254 / 255, 252 / 255, 1), content: Qt.rgba(1, 1, 1, 1),
                      badge: Qt.rgba(169 / 255, 104 / 255, 24 / 255, 1), tracked: Qt.rgba(20 / 255, 141 / 255, 120 / 255, 1) },
                    { tag: "dark", theme: 4, card: Qt.rgba(30 / 255, 34 / 255, 43 / 255, 1),
                      content: Qt.rgba(23 / 255, 26 / 255, 33 / 255, 1), badge: Qt.rgba(237 / 255, 189 / 255, 105 / 255, 1),
                      tracked: Qt.rgba(85 / 255, 195 / 255, 170 / 255, 1) }]
        }
        function test_history_colours_of_blue_and_dark(data) {
            Theme.theme_index = data.theme
            const dialog = createTemporaryObject(history_component, scene, { width: 1400, height: 900, partial: true,
                                                                              point_count: 2, rows: history_rows(2) })
            same_colour(findChild(dialog, "history_card").color, data.card, "card")
            same_colour(findChild(dialog, "history_content").color, data.content, "content")
            same_colour(findChild(dialog, "history_partial_badge").color, data.badge, "badge")
            same_colour(findChild(dialog, "history_dot_1").color, data.tracked, "tracked dot")
            same_colour(findChild(dialog, "history_dot_0").color, Theme.accent, "observed dot")
            waitForRendering(dialog)
            const image = grabImage(dialog)
            const card = findChild(dialog, "history_card")
            same_colour(image.pixel(card.x + 6, card.y + card.height / 2), data.card, "card pixel")
        }

        function test_texts_fit_in_five_languages_data() {
            return [{ tag: "fr", code: "" }, { tag: "de", code: "de" }, { tag: "en", code: "en" },
                    { tag: "es", code: "es" }, { tag: "pt", code: "pt" }]
        }
        function test_texts_fit_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            const page = make({ editor_mode: 3, liability_kind_index: 1, liability_owner_choices: two_owners })
            const form = findChild(page, "liability_form")
            for (const name of ["liability_name_row", "liability_kind_row", "liability_currency_row",
                                "initial_amount_row", "initial_date_row", "linked_asset_row"]) {
                const label = findChild(findChild(form, name), "label")
                verify(label.contentWidth <= label.width, name + ": " + label.text)
            }
            const action = findChild(page, "editor_action")
            const label = findChild(action, "label")
            verify(label.implicitWidth <= action.width - 24, label.text)
            // The schedule's titles each fit their column at the smallest card the window allows.
            const dialog = createTemporaryObject(schedule_component, scene, { width: 1060, height: 700,
                                                                               rows: schedule_rows(3) })
            const header = findChild(dialog, "schedule_header")
            for (let i = 0; i < 8; ++i) {
                const cell = findChild(header, "schedule_header_" + i)
                verify(cell.contentWidth <= cell.width + 0.5, cell.text)
            }
            // The history's captions and the summary figures stay within the card.
            const history = createTemporaryObject(history_component, scene, {
                width: 1060, height: 700, point_count: 2, rows: history_rows(2), is_financial: true, partial: true,
                first_date: "31/12/2024", first_value: "1 250 000,00 €", last_date: "31/12/2025",
                last_value: "1 300 000,00 €", change_value: "50 000,00 €", change_percent: " (4,0 %)" })
            const change = findChild(history, "history_change")
            verify(change.x + change.implicitWidth <= findChild(history, "history_summary").width,
                   "summary " + (change.x + change.implicitWidth))
            const error = createTemporaryObject(history_component, scene, { width: 700, height: 500,
                                                                             status_text: "x" })
            const notice = findChild(error, "history_load_error")
            verify(notice.x >= 0 && notice.contentWidth <= notice.width + 0.5, notice.text)
        }
    }
}
