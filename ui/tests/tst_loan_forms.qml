import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience

Item {
    id: scene
    width: 800
    height: 2600

    Component {
        id: detailed_component
        LoanParametersForm {
            width: 340
            account_choices: ["Courant", "Épargne"]
        }
    }
    Component {
        id: simple_component
        SimpleLoanForm {
            width: 340
            account_choices: ["Courant", "Épargne"]
        }
    }
    Component {
        id: spy_component
        SignalSpy {}
    }

    TestCase {
        name: "LoanForms"
        when: windowShown

        // The five rows whose presence depends on more than the host, by their names.
        readonly property var row_names: [
            "loan_status_row", "loan_name_row", "lender_row", "borrowed_principal_row", "known_principal_row",
            "confirmed_outstanding_row", "principal_reference_date_row", "start_date_row",
            "change_effective_date_row", "reference_principal_line", "outstanding_principal_line",
            "next_installment_line", "first_installment_row", "insurance_value_row", "insurance_schedule_row",
            "first_period_row", "interest_start_row", "first_interest_row", "previous_terms",
            "invalid_terms_notice", "calculated_summary", "terms_history"]

        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
            RegionalFormat.set_locale_index(0)
        }
        function make(component, properties) {
            const form = createTemporaryObject(component, scene, properties || {})
            verify(form)
            return form
        }
        function spy(target, signal_name) {
            return createTemporaryObject(spy_component, scene, { target: target, signalName: signal_name })
        }
        function present(form) {
            return row_names.filter(name => findChild(form, name).visible)
        }
        function same_colour(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " is not " + expected)
        }
        function type_into(row, text) {
            const field = findChild(row, "field")
            mouseClick(field)
            for (const character of text) {
                keyClick(character)
            }
        }
        function pick_next(row) {
            const combo = findChild(row, "field")
            combo.forceActiveFocus()
            keyClick(Qt.Key_Down)
        }
        // Every visible text keeps within its own width (a caption wraps, nothing runs past it).
        function overflowing_texts(item, out) {
            if (!item.visible) {
                return out
            }
            if (item.text !== undefined && item.contentWidth !== undefined && item.width > 0
                    && item.contentWidth > item.width + 0.5) {
                out.push(item.text + " (" + item.contentWidth + " > " + item.width + ")")
            }
            const children = item.children || []
            for (let i = 0; i < children.length; ++i) {
                overflowing_texts(children[i], out)
            }
            return out
        }

        function test_rows_present_by_host_status_insurance_and_options_data() {
            const new_loan = ["loan_status_row", "loan_name_row", "lender_row", "borrowed_principal_row",
                              "start_date_row", "first_installment_row"]
            const running = ["loan_status_row", "loan_name_row", "lender_row", "known_principal_row",
                             "confirmed_outstanding_row", "principal_reference_date_row", "first_installment_row"]
            const revision = ["change_effective_date_row", "reference_principal_line", "outstanding_principal_line",
                              "next_installment_line"]
            return [
                { tag: "new loan", props: {}, rows: new_loan },
                { tag: "loan under way", props: { loan_status: 1 }, rows: running },
                { tag: "revision, whatever the status", props: { revision_mode: true, loan_status: 1 },
                  rows: revision },
                { tag: "fixed monthly insurance", props: { insurance_mode: 1 },
                  rows: new_loan.concat(["insurance_value_row"]) },
                { tag: "rate on the outstanding", props: { insurance_mode: 3 },
                  rows: new_loan.concat(["insurance_value_row"]) },
                { tag: "insurance schedule", props: { insurance_mode: 4 },
                  rows: new_loan.concat(["insurance_schedule_row"]) },
                { tag: "prorated first period, options closed", props: { first_period_kind: 1 }, rows: new_loan },
                { tag: "prorated first period", props: { advanced_options_open: true, first_period_kind: 1 },
                  rows: new_loan.concat(["first_period_row", "interest_start_row"]) },
                { tag: "explicit first interest", props: { advanced_options_open: true, first_period_kind: 2 },
                  rows: new_loan.concat(["first_period_row", "first_interest_row"]) },
                { tag: "previous terms of a new loan stay hidden",
                  props: { previous_terms_text: "3,5 %", terms_history_text: "● 1" }, rows: new_loan },
                { tag: "previous terms and history of a stored loan",
                  props: { revision_mode: true, previous_terms_text: "3,5 %", terms_history_text: "● 1" },
                  rows: revision.concat(["previous_terms", "terms_history"]) },
                { tag: "notice and summary each by its flag", props: { terms_invalid: true, summary_available: true },
                  rows: new_loan.concat(["invalid_terms_notice", "calculated_summary"]) },
            ]
        }
        function test_rows_present_by_host_status_insurance_and_options(data) {
            const form = make(detailed_component, data.props)
            compare(present(form), data.rows)
        }

        function test_each_edit_raises_changed_once_except_name_and_lender_data() {
            return [
                { tag: "name", row: "loan_name_row", props: {}, raised: 0, property: "loan_name_text" },
                { tag: "lender", row: "lender_row", props: {}, raised: 0, property: "lender_text" },
                // The outstanding principal may not pass it: the summary is judged again.
                { tag: "known principal", row: "known_principal_row", props: { loan_status: 1 }, raised: 1,
                  property: "principal_text" },
                { tag: "borrowed principal", row: "borrowed_principal_row", props: {}, raised: 1,
                  property: "principal_text" },
                { tag: "confirmed outstanding", row: "confirmed_outstanding_row", props: { loan_status: 1 },
                  raised: 1, property: "confirmed_outstanding_text" },
                { tag: "duration", row: "duration_row", props: {}, raised: 1, property: "duration_text" },
                { tag: "rate", row: "rate_row", props: {}, raised: 1, property: "rate_text" },
                { tag: "payment day", row: "payment_day_row", props: {}, raised: 1, property: "payment_day_text" },
                { tag: "insurance value", row: "insurance_value_row", props: { insurance_mode: 2 }, raised: 1,
                  property: "insurance_value_text" },
                { tag: "insurance schedule", row: "insurance_schedule_row", props: { insurance_mode: 4 },
                  raised: 1, property: "insurance_schedule_text" },
                { tag: "first interest", row: "first_interest_row",
                  props: { advanced_options_open: true, first_period_kind: 2 }, raised: 1,
                  property: "first_period_interest_text" },
                { tag: "start date", row: "start_date_row", props: {}, raised: 1, property: "start_date_text" },
                { tag: "change date", row: "change_effective_date_row", props: { revision_mode: true }, raised: 1,
                  property: "change_effective_date_text" },
            ]
        }
        function test_each_edit_raises_changed_once_except_name_and_lender(data) {
            const form = make(detailed_component, data.props)
            const changes = spy(form, "changed")
            type_into(findChild(form, data.row), "7")
            compare(form[data.property], "7")
            compare(changes.count, data.raised)
        }

        function test_each_pick_raises_changed_once_and_the_options_button_none_data() {
            return [
                { tag: "status", row: "loan_status_row", property: "loan_status" },
                { tag: "duration unit", row: "duration_unit_row", property: "duration_unit_index" },
                { tag: "insurance mode", row: "insurance_mode_row", property: "insurance_mode" },
                { tag: "account", row: "payment_account_row", property: "payment_account_index" },
                { tag: "first period", row: "first_period_row", property: "first_period_kind" },
            ]
        }
        function test_each_pick_raises_changed_once_and_the_options_button_none(data) {
            const form = make(detailed_component, { advanced_options_open: true })
            const changes = spy(form, "changed")
            pick_next(findChild(form, data.row))
            compare(form[data.property], 1)
            compare(changes.count, 1)
            mouseClick(findChild(form, "advanced_options_button"))
            compare(form.advanced_options_open, false)
            compare(changes.count, 1)
        }

        function test_a_pick_in_the_open_list_shows_the_stored_names_as_plain_text() {
            const form = make(detailed_component, { account_choices: ["Courant", "<b>Épargne</b>"] })
            const changes = spy(form, "changed")
            const combo = findChild(findChild(form, "payment_account_row"), "field")
            mouseClick(combo)
            tryVerify(() => combo.popup.opened, Patience.ms)
            const entry = combo.popup.contentItem.itemAtIndex(1)
            compare(findChild(entry, "entry_text").text, "<b>Épargne</b>")
            compare(findChild(entry, "entry_text").textFormat, Text.PlainText)
            mouseClick(entry)
            compare(form.payment_account_index, 1)
            compare(changes.count, 1)
        }

        function test_a_value_set_from_outside_shows_and_raises_nothing() {
            const form = make(detailed_component)
            const changes = spy(form, "changed")
            form.principal_text = "150000"
            form.loan_status = 1
            form.start_date_text = "01/02/2024"
            compare(findChild(findChild(form, "known_principal_row"), "field").text, "150000")
            compare(findChild(findChild(form, "loan_status_row"), "field").currentIndex, 1)
            form.loan_status = 0
            compare(findChild(findChild(form, "start_date_row"), "field").text, "01/02/2024")
            compare(changes.count, 0)
        }

        // What the program proposed is selected whole by a click, so that what is typed replaces
        // it; a stored value takes the caret where the click lands. A stored loan's change
        // proposes its effective date and the remaining duration counted from it; its rate is
        // the stored one.
        function test_a_click_selects_a_proposal_whole_and_places_the_caret_in_a_stored_value_data() {
            const revision = { revision_mode: true, change_effective_date_text: "05/03/2027", duration_text: "299",
                               rate_text: "3,50" }
            return [
                { tag: "stored loan's effective date", props: revision, row: "change_effective_date_row",
                  selected: "05/03/2027" },
                { tag: "stored loan's remaining duration", props: revision, row: "duration_row", selected: "299" },
                { tag: "stored loan's rate", props: revision, row: "rate_row", selected: "" },
                { tag: "new loan's interest start", props: { proposes: true, advanced_options_open: true,
                                                             first_period_kind: LoanFirstPeriodKinds.prorata,
                                                             interest_start_date_text: "02/12/2026" },
                  row: "interest_start_row", selected: "02/12/2026" },
            ]
        }
        function test_a_click_selects_a_proposal_whole_and_places_the_caret_in_a_stored_value(data) {
            const form = make(detailed_component, data.props)
            const row = findChild(form, data.row)
            const input = findChild(row, "line_edit") || findChild(row, "field")
            verify(input.visible)
            mouseClick(input, input.width / 2, input.height / 2)
            wait(0)
            verify(input.activeFocus)
            compare(input.selectedText, data.selected)
        }

        function test_labels_follow_status_host_and_insurance_mode() {
            const form = make(detailed_component)
            const duration = findChild(findChild(form, "duration_row"), "label")
            const first = findChild(findChild(form, "first_installment_row"), "label")
            compare(duration.text, "Durée du crédit")
            compare(first.text, "Première échéance")
            form.loan_status = 1
            compare(duration.text, "Durée restante")
            compare(first.text, "Prochaine échéance")
            form.loan_status = 0
            form.revision_mode = true
            compare(duration.text, "Durée restante")
            form.insurance_mode = 1
            const insurance = findChild(findChild(form, "insurance_value_row"), "label")
            compare(insurance.text, "Assurance mensuelle")
            form.insurance_mode = 3
            compare(insurance.text, "Taux annuel d’assurance (%)")
        }

        function test_rate_placeholder_follows_the_regional_format_data() {
            return [{ tag: "fr", locale: 0, detailed: "3,30", simple: "1,45" },
                    { tag: "en-US", locale: 1, detailed: "3.30", simple: "1.45" },
                    { tag: "de", locale: 4, detailed: "3,30", simple: "1,45" }]
        }
        function test_rate_placeholder_follows_the_regional_format(data) {
            const detailed = make(detailed_component)
            const simple = make(simple_component)
            RegionalFormat.set_locale_index(data.locale)
            compare(findChild(findChild(detailed, "rate_row"), "field").placeholderText, data.detailed)
            compare(findChild(findChild(simple, "rate_row"), "field").placeholderText, data.simple)
        }

        function test_schedule_button_needs_a_summary_and_enabled_fields() {
            const form = make(detailed_component)
            const button = findChild(form, "schedule_button")
            const opened = spy(form, "show_amortization_schedule")
            verify(!button.enabled)
            form.summary_available = true
            verify(button.enabled)
            form.inputs_enabled = false
            verify(!button.enabled)
            verify(!findChild(findChild(form, "rate_row"), "field").enabled)
            verify(!findChild(findChild(form, "start_date_row"), "field").enabled)
            verify(!findChild(findChild(form, "duration_unit_row"), "field").enabled)
            // The options button still works while the fields are locked.
            mouseClick(findChild(form, "advanced_options_button"))
            verify(form.advanced_options_open)
            compare(findChild(form, "advanced_options_button").text, "Masquer les options avancées")
            form.inputs_enabled = true
            mouseClick(button)
            compare(opened.count, 1)
        }

        function test_summary_and_read_only_lines_compose_caption_and_value() {
            const form = make(detailed_component, { revision_mode: true, summary_available: true,
                                                    summary_reference_principal: "200000,00",
                                                    outstanding_money: "12 500,00 €",
                                                    terms_history_text: "● 1 a\n○ 2 b\n○ 3 c" })
            compare(findChild(form, "summary_reference_principal").text, "Capital de référence : 200000,00")
            compare(findChild(form, "summary_last_installment").text, "Dernière échéance : ")
            compare(findChild(form, "outstanding_principal_line").text, "Capital restant dû : 12 500,00 €")
            compare(findChild(form, "reference_principal_line").text, "Capital initial ou de référence : ")
            compare(findChild(form, "terms_history").text,
                    "Historique des conditions\n● Courante · ○ Autre révision\n● 1 a\n○ 2 b\n○ 3 c")
            compare(findChild(form, "terms_history").lineCount, 5)
            UiLanguage.select("en")
            compare(findChild(form, "summary_title").text, "Calculated summary")
            // Only French spaces the colon.
            compare(findChild(form, "outstanding_principal_line").text, "Outstanding principal: 12 500,00 €")
            UiLanguage.select("de")
            compare(findChild(form, "summary_reference_principal").text, "Referenzkapital: 200000,00")
        }

        // Every text a form computes for the user is heard where it stands, in reading order, and
        // as it changes: each the form lists (`computed_texts`) is a text element named by what it
        // shows; every text drawn in the form's computed sections is one of them (or the summary's
        // heading); the detailed form's schedule button tells the summary to a user reaching it by
        // Tab past its lines.
        function test_every_computed_text_is_heard_in_its_place_and_as_it_changes_data() {
            const summary = { summary_available: true, summary_reference_principal: "1 480 000,00 €",
                              summary_monthly_payment: "8 123,45 €", summary_planned_insurance: "120,00 €",
                              summary_total_debit: "8 243,45 €", summary_total_interest: "470 000,00 €",
                              summary_insurance_cost: "28 800,00 €", summary_total_payable: "1 978 800,00 €",
                              summary_last_installment: "01/01/2047" }
            return [
                { tag: "a new mortgage", component: detailed_component, properties: summary,
                  changed: "summary_monthly_payment", told: true },
                { tag: "a stored mortgage", component: detailed_component,
                  properties: Object.assign({ revision_mode: true, previous_terms_text: "3,10 % · 240 mois",
                                              reference_principal_money: "1 480 000,00 €",
                                              outstanding_money: "1 400 000,00 €",
                                              next_installment_text: "01/02/2027",
                                              terms_history_text: "● 01/01/2027 3,10 %\n○ 01/01/2026 2,90 %" },
                                            summary),
                  changed: "summary_total_interest", told: true },
                { tag: "a simple loan", component: simple_component,
                  properties: { revision_mode: true, expected_end_text: "01/2040", linked_payment_text: "800,00 €" },
                  changed: "expected_end_text", told: false },
            ]
        }
        function test_every_computed_text_is_heard_in_its_place_and_as_it_changes(data) {
            const form = make(data.component, data.properties)
            const listed = form.computed_texts
            const shown = listed.filter(text => text.visible && text.text !== "")
            verify(shown.length > 0, "the form shows computed texts")
            let above = -1
            for (const text of shown) {
                compare(text.Accessible.role, Accessible.StaticText, text.objectName + " is a text element")
                compare(text.Accessible.name, text.text, text.objectName + " is heard as it reads")
                verify(!text.Accessible.ignored, text.objectName + " is in the tree")
                const y = text.mapToItem(form, 0, 0).y
                verify(y >= above, text.objectName + " is heard in its place among the fields")
                above = y
            }
            // Every text drawn in a computed section is listed: a figure added beside the others
            // and left out of the list fails here.
            const unlisted = []
            const visit = (item, in_section) => {
                if (!item.visible) return
                const section = in_section || item.form_section === true
                if (section && item.text !== undefined && item.text !== "" && item.font !== undefined
                        && !listed.includes(item) && item.objectName !== "summary_title") {
                    unlisted.push(item.objectName + " \"" + item.text + "\"")
                }
                const children = item.children || []
                for (let i = 0; i < children.length; ++i) visit(children[i], section)
            }
            visit(form, false)
            compare(unlisted, [], "computed texts the form does not list")
            if (data.told) {
                const told = findChild(form, "schedule_button").Accessible.description
                for (const name of ["summary_reference_principal", "summary_monthly_payment",
                                    "summary_total_payable", "summary_last_installment"]) {
                    verify(told.includes(findChild(form, name).text), "the schedule's button tells " + name)
                }
            }
            form[data.changed] = "9 999,99 €"
            tryVerify(() => shown.some(text => text.Accessible.name.includes("9 999,99 €")), Patience.ms,
                      "the changed figure is heard as it changes")
            if (data.told) {
                verify(findChild(form, "schedule_button").Accessible.description.includes("9 999,99 €"))
            }
        }

        function test_column_geometry_at_340() {
            const form = make(detailed_component)
            compare(form.spacing, 10)
            const rate = findChild(form, "rate_row")
            const rate_label = findChild(rate, "label")
            compare(rate.width, 340)
            compare(rate.height, rate_label.height + 4 + 38)
            compare(findChild(rate, "field").height, 38)
            compare(findChild(rate, "field").width, 340)
            const unit = findChild(findChild(form, "duration_unit_row"), "field")
            verify(unit.height >= 32)
            verify(unit.width >= 160)
            compare(findChild(form, "schedule_button").height, 34)
            compare(findChild(form, "schedule_button").width, 340)
            // A row that appears adds its height and one gap; the items below move by exactly that.
            const heading = findChild(form, "account_heading")
            const before = heading.y
            form.insurance_mode = 1
            const row = findChild(form, "insurance_value_row")
            tryCompare(heading, "y", before + row.height + 10)
            form.insurance_mode = 0
            tryCompare(heading, "y", before)
            // The status row stands above the first heading, 10 px apart.
            compare(findChild(form, "loan_details_heading").y, findChild(form, "loan_status_row").height + 10)
            // Below 160 px the fields keep their least width and reach past the form.
            form.width = 120
            compare(findChild(rate, "field").width, 160)
            compare(findChild(rate, "field").x, 0)
        }

        // The notice that the terms do not hold stands aside while a refusal of one of the
        // form's fields shows under that field, keeping its line; a refusal of no field leaves it.
        function test_invalid_terms_notice_beside_a_field_refusal_data() {
            return [{ tag: "no refusal", field: NetWorthRefusedFields.none, refusal: "", notice: true },
                    { tag: "a refusal of no field", field: NetWorthRefusedFields.none, refusal: "Ce crédit a changé.",
                      notice: true },
                    { tag: "the rate's refusal", field: NetWorthRefusedFields.rate,
                      refusal: "Saisissez un taux annuel en pourcentage, avec au plus deux décimales, "
                               + "par exemple 3,30.",
                      notice: false }]
        }
        function test_invalid_terms_notice_beside_a_field_refusal(data) {
            const form = make(detailed_component, { terms_invalid: true })
            const notice = findChild(form, "invalid_terms_notice")
            const room = notice.parent.height
            verify(room > 0)
            form.refused_field = data.field
            form.refusal_text = data.refusal
            compare(notice.visible, data.notice)
            compare(notice.parent.height, room, "the notice keeps its line")
            const shown = findChild(findChild(form, "rate_row"), "refusal")
            compare(shown.visible, data.field === NetWorthRefusedFields.rate)
        }

        function test_colours_of_blue_and_dark_data() {
            return [{ tag: "blue", theme: 0, label: Qt.rgba(89 / 255, 101 / 255, 117 / 255, 1),
                      heading: Qt.rgba(32 / 255, 43 / 255, 58 / 255, 1), notice: Qt.rgba(189 / 255, 65 / 255, 62 / 255, 1) },
                    { tag: "dark", theme: 4, label: Qt.rgba(181 / 255, 189 / 255, 201 / 255, 1),
                      heading: Qt.rgba(245 / 255, 247 / 255, 250 / 255, 1),
                      notice: Qt.rgba(241 / 255, 132 / 255, 126 / 255, 1) }]
        }
        function test_colours_of_blue_and_dark(data) {
            Theme.theme_index = data.theme
            const form = make(detailed_component, { terms_invalid: true, summary_available: true })
            same_colour(findChild(findChild(form, "rate_row"), "label").color, data.label, "label")
            same_colour(findChild(form, "duration_heading").color, data.heading, "heading")
            same_colour(findChild(form, "summary_title").color, data.heading, "summary title")
            same_colour(findChild(form, "summary_total_payable").color, data.label, "summary line")
            same_colour(findChild(form, "invalid_terms_notice").color, data.notice, "notice")
            const simple = make(simple_component, { revision_mode: true })
            same_colour(findChild(simple, "title").color, data.heading, "simple title")
            same_colour(findChild(findChild(simple, "duration_row"), "label").color, data.label, "simple label")
            same_colour(findChild(simple, "payment_line").color, data.label, "payment line")
        }

        function test_simple_form_by_mode_data() {
            return [
                { tag: "new loan", revision: false, read_only: false, payment_line: false,
                  box: "Créer automatiquement l’échéance mensuelle",
                  note: "Les mensualités apparaîtront dans Échéances et dans la prévision du compte." },
                { tag: "stored loan", revision: true, read_only: true, payment_line: true,
                  box: "Activer l’échéance mensuelle",
                  note: "Les modifications des remboursements s’appliquent aux échéances futures." },
            ]
        }
        function test_simple_form_by_mode(data) {
            const form = make(simple_component, { revision_mode: data.revision, linked_payment_text: "Non créée" })
            compare(findChild(findChild(form, "borrowed_amount_row"), "field").readOnly, data.read_only)
            compare(findChild(form, "payment_line").visible, data.payment_line)
            compare(findChild(form, "linked_payment_box").text, data.box)
            compare(findChild(form, "note").text, data.note)
            const heading = findChild(form, "linked_heading") || findChild(form, "linked_payment_heading")
            const box = findChild(form, "linked_payment_box")
            const line = findChild(form, "payment_line")
            if (data.payment_line) {
                compare(line.text, "Échéance mensuelle : Non créée")
                compare(line.y, heading.y + heading.height + 10)
                compare(box.y, line.y + line.height + 10)
            } else {
                compare(box.y, heading.y + heading.height + 10)
            }
        }

        function test_simple_form_raises_changed_with_start_and_duration_only() {
            const form = make(simple_component, { revision_mode: true, start_date_text: "01/03/2024",
                                                  duration_text: "24" })
            const changes = spy(form, "changed")
            type_into(findChild(form, "duration_row"), "0")
            compare(changes.count, 1)
            compare(changes.signalArguments[0][0], "01/03/2024")
            compare(changes.signalArguments[0][1], "240")
            for (const name of ["loan_name_row", "lender_row", "rate_row", "outstanding_row", "monthly_payment_row",
                                "payment_day_row", "valuation_date_row"]) {
                type_into(findChild(form, name), "1")
            }
            compare(changes.count, 1)
            type_into(findChild(form, "start_date_row"), "5")
            compare(changes.count, 2)
            compare(changes.signalArguments[1][0], "01/03/20245")
            compare(changes.signalArguments[1][1], "240")
        }

        function test_simple_form_expected_end_dash_and_disabled_inputs() {
            const form = make(simple_component)
            compare(findChild(form, "expected_end").text, "Fin prévue : —")
            form.expected_end_text = "01/03/2044"
            compare(findChild(form, "expected_end").text, "Fin prévue : 01/03/2044")
            form.expected_end_text = ""
            UiLanguage.select("en")
            compare(findChild(form, "expected_end").text, "Expected end: —")
            form.inputs_enabled = false
            verify(!findChild(findChild(form, "duration_row"), "field").enabled)
            verify(!findChild(findChild(form, "account_row"), "field").enabled)
            verify(!findChild(form, "linked_payment_box").enabled)
            verify(findChild(form, "note").visible)
            // Ticking the box writes the form's value; a value from outside shows in it.
            form.inputs_enabled = true
            form.linked_payment_enabled = true
            verify(findChild(form, "linked_payment_box").checked)
            mouseClick(findChild(form, "linked_payment_box"))
            compare(form.linked_payment_enabled, false)
            form.linked_payment_enabled = true
            verify(findChild(form, "linked_payment_box").checked)
        }

        function test_texts_fit_in_five_languages_data() {
            return [{ tag: "fr", code: "", summary: "Résumé calculé" },
                    { tag: "de", code: "de", summary: "Berechnete Übersicht" },
                    { tag: "en", code: "en", summary: "Calculated summary" },
                    { tag: "es", code: "es", summary: "Resumen calculado" },
                    { tag: "pt", code: "pt", summary: "Resumo calculado" }]
        }
        function test_texts_fit_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            // The largest amount a plain figure can hold: a caption and it do not fit on one line.
            const long_amount = "92233720368547758,07"
            const hosts = [
                make(detailed_component, { loan_status: 1, insurance_mode: 4, advanced_options_open: true,
                                           first_period_kind: 1, terms_invalid: true, summary_available: true,
                                           summary_reference_principal: long_amount,
                                           summary_monthly_payment: long_amount,
                                           summary_total_payable: long_amount }),
                make(detailed_component, { revision_mode: true, insurance_mode: 2, advanced_options_open: true,
                                           first_period_kind: 2, principal_text: long_amount,
                                           previous_terms_text: "3,50 % · 240 mois · 1 159,92",
                                           terms_history_text: "● 1 · 01/01/2024 · 3,50 % · 240 mois · 1 159,92" }),
                make(simple_component, { revision_mode: true, linked_payment_text: "Non créée" }),
                make(simple_component),
            ]
            compare(findChild(hosts[0], "summary_title").text, data.summary)
            for (const host of hosts) {
                compare(overflowing_texts(host, []), [])
                for (const name of ["advanced_options_button", "schedule_button"]) {
                    const button = findChild(host, name)
                    if (button) {
                        const label = findChild(button, "label")
                        verify(label.implicitWidth <= button.width - 24, name + " " + label.text)
                    }
                }
            }
        }
    }
}
