import QtQuick
import QtTest
import Quillmoor
import "contrast.js" as Contrast

Item {
    id: scene
    width: 1000
    height: 700

    property int escapes: 0
    Keys.onEscapePressed: scene.escapes += 1

    // June 2025 as the controller sends it: Monday 26 May to Sunday 6 July, the 14th selected,
    // the 10th today.
    function june_days() {
        const days = []
        for (let i = 0; i < 42; ++i) {
            const date = new Date(2025, 4, 26 + i)
            const key = date.getFullYear() + "-" + String(date.getMonth() + 1).padStart(2, "0") + "-"
                        + String(date.getDate()).padStart(2, "0")
            days.push({ markers: [], date_key: key, cancelled_count: 0, event_count: 0, expense_count: 0,
                        income_count: 0, hidden_count: 0, mortgage_count: 0, day_number: date.getDate(),
                        transfer_count: 0, in_month: date.getMonth() === 5, multi_currency: false,
                        selected: key === "2025-06-14", today: key === "2025-06-10",
                        needs_source_check: false, weekend: i % 7 >= 5 })
        }
        return days
    }

    function entry(fields) {
        return Object.assign({ accounts_text: "Compte courant", amount_text: "−42,00 €", breakdown_text: "",
                               date_text: "14/06/2025", reference_text: "", kind_text: "Dépense",
                               label: "Boulangerie", due_date_text: "", origin_text: "Transaction",
                               status_label: "Comptabilisé", amount_sign: AmountSigns.negative, needs_source_check: false,
                               cancelled: false }, fields)
    }

    Component {
        id: grid_component
        FinancialCalendarMonthGrid {
            width: 1000
            height: 700
            month_title: "Juin 2025"
            day_heading: "Samedi 14 juin 2025"
        }
    }

    Component {
        id: cell_component
        CalendarDayCell {
            x: 20
            y: 20
            width: 124
            height: 95
        }
    }

    Component {
        id: spy_component
        SignalSpy {}
    }

    TestCase {
        name: "FinancialCalendar"
        when: windowShown

        function same_colour(actual, expected, message) {
            verify(Qt.colorEqual(actual, expected), (message || "") + ": " + actual + " is not " + expected)
        }

        function make_grid(properties) {
            const grid = createTemporaryObject(grid_component, scene, properties || {})
            verify(grid)
            return grid
        }

        function make_cell(day, properties) {
            const cell = createTemporaryObject(cell_component, scene, Object.assign({ day: day }, properties || {}))
            verify(cell)
            return cell
        }

        function spy(target, signal_name) {
            return createTemporaryObject(spy_component, scene, { target: target, signalName: signal_name })
        }

        function day_record(fields) {
            return Object.assign(scene.june_days()[19], fields)
        }

        function rows_of(grid) {
            const rows = findChild(findChild(grid, "day_detail"), "event_rows")
            const found = []
            for (let i = 0; i < rows.count; ++i) {
                found.push(rows.itemAt(i))
            }
            return found
        }

        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
            scene.escapes = 0
        }

        function test_geometry_of_a_1000_by_700_grid() {
            const grid = make_grid({ days: scene.june_days() })
            fuzzyCompare(grid.column_width, 628.46, 0.001)
            fuzzyCompare(grid.cell_width, 86.351425, 0.0001)
            fuzzyCompare(grid.row_height, 95.666664, 0.0001)
            const body = findChild(grid, "body")
            compare(body.x, 24)
            compare(body.y, 52)
            compare(body.height, 640)
            const detail = findChild(grid, "day_detail")
            fuzzyCompare(detail.x, 642.46, 0.001)
            fuzzyCompare(detail.width, 309.54, 0.001)
            compare(detail.height, 640)
            compare(findChild(grid, "legend").y, 622)
            compare(findChild(grid, "week_rows").y, 24)
            const last_row = findChild(grid, "week_5")
            fuzzyCompare(last_row.y, 498.33, 0.01)
            fuzzyCompare(last_row.y + last_row.height, 594, 0.001)
            const seventh = findChild(grid, "day_6")
            fuzzyCompare(seventh.x, 542.11, 0.01)
            fuzzyCompare(seventh.x + seventh.width, grid.column_width, 0.001)
            const list = findChild(detail, "entry_list")
            compare(list.x, 8)
            compare(list.y, 45)
            fuzzyCompare(list.width, 293.54, 0.001)
            compare(list.height, 587)
        }

        function test_header_places_and_callbacks() {
            const grid = make_grid({ days: scene.june_days(), refreshing: true })
            const steps = spy(grid, "step_month")
            const todays = spy(grid, "show_today")
            compare(findChild(grid, "previous_month").x, 0)
            compare(findChild(grid, "previous_month").width, 34)
            compare(findChild(grid, "month_title").x, 42)
            compare(findChild(grid, "next_month").x, 255)
            compare(findChild(grid, "today").x, 297)
            compare(findChild(grid, "today").width, 118)
            const notice = findChild(grid, "refreshing_notice")
            verify(notice.active)
            compare(notice.x + notice.width, 952)
            mouseClick(findChild(grid, "previous_month"))
            mouseClick(findChild(grid, "next_month"))
            mouseClick(findChild(grid, "today"))
            compare(steps.count, 2, "the buttons work while a month loads")
            compare(steps.signalArguments[0][0], -1)
            compare(steps.signalArguments[1][0], 1)
            compare(todays.count, 1)
            grid.refreshing = false
            verify(!notice.active)
        }

        // A double click on a month button asks for two steps, one a click, as the date
        // field's calendar moves.
        function test_a_double_click_steps_two_months() {
            const grid = make_grid({ days: scene.june_days() })
            const steps = spy(grid, "step_month")
            mouseDoubleClickSequence(findChild(grid, "next_month"))
            mouseDoubleClickSequence(findChild(grid, "previous_month"))
            compare(steps.signalArguments.map((step) => step[0]), [1, 1, -1, -1])
        }

        function test_a_day_click_sends_its_key_unchanged() {
            const grid = make_grid({ days: scene.june_days() })
            const selections = spy(grid, "select_date")
            mouseClick(findChild(grid, "day_33"))
            compare(selections.count, 1)
            compare(selections.signalArguments[0][0], "2025-06-28")
        }

        function test_fewer_days_leave_the_grid_empty_below() {
            const grid = make_grid({ days: scene.june_days().slice(0, 10) })
            verify(findChild(grid, "week_1"))
            verify(!findChild(grid, "week_2"))
            verify(findChild(grid, "day_9"))
            verify(!findChild(grid, "day_10"))
            const empty = make_grid({ days: [] })
            verify(!findChild(empty, "week_0"))
            verify(findChild(empty, "legend").text !== "")
        }

        function test_texts_in_the_five_languages_data() {
            return [
                { tag: "fr", code: "", days: ["Lun", "Mar", "Mer", "Jeu", "Ven", "Sam", "Dim"], today: "Aujourd'hui",
                  refreshing: "Chargement…", previous: "Mois précédent",
                  legend: "+ Recette  − Dépense  ◆ Crédit  ↔ Virement  × Annulé  ? Provenance à vérifier  ¤ Plusieurs devises",
                  empty: "Aucune opération financière pour cette date." },
                { tag: "de", code: "de", days: ["Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"], today: "Heute",
                  refreshing: "Laden…", previous: "Vorheriger Monat",
                  legend: "+ Einnahme  − Ausgabe  ◆ Darlehen  ↔ Überweisung  × Storniert  ? Herkunft prüfen  ¤ Mehrere Währungen",
                  empty: "Keine Finanzbuchung an diesem Tag." },
                { tag: "en", code: "en", days: ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"], today: "Today",
                  refreshing: "Loading…", previous: "Previous month",
                  legend: "+ Income  − Expense  ◆ Mortgage  ↔ Transfer  × Cancelled  ? Verify source  ¤ Multiple currencies",
                  empty: "No financial transaction on this date." },
                { tag: "es", code: "es", days: ["Lun", "Mar", "Mié", "Jue", "Vie", "Sáb", "Dom"], today: "Hoy",
                  refreshing: "Cargando…", previous: "Mes anterior",
                  legend: "+ Ingreso  − Gasto  ◆ Hipoteca  ↔ Transferencia  × Cancelado  ? Verificar origen  ¤ Varias monedas",
                  empty: "Ninguna operación financiera en esta fecha." },
                { tag: "pt", code: "pt", days: ["Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom"], today: "Hoje",
                  refreshing: "A carregar…", previous: "Mês anterior",
                  legend: "+ Receita  − Despesa  ◆ Crédito  ↔ Transferência  × Cancelado  ? Verificar origem  ¤ Várias moedas",
                  empty: "Nenhuma operação financeira nesta data." },
            ]
        }

        function test_texts_in_the_five_languages(data) {
            const grid = make_grid({ days: scene.june_days(), refreshing: true })
            verify(UiLanguage.select(data.code))
            const labels = findChild(grid, "weekday_labels")
            for (let i = 0; i < 7; ++i) {
                compare(labels.itemAt(i).text, data.days[i])
            }
            compare(findChild(grid, "today").text, data.today)
            compare(findChild(grid, "today").Accessible.name, data.today)
            compare(findChild(grid, "previous_month").Accessible.name, data.previous)
            compare(findChild(grid, "refreshing_notice").item.text, data.refreshing)
            compare(findChild(grid, "legend").text, data.legend)
            grid.refreshing = false
            compare(findChild(findChild(grid, "day_detail"), "empty_state").item.text, data.empty)
        }

        function test_grid_and_card_colours_data() {
            return [{ tag: "Blue", index: 0 }, { tag: "Green", index: 1 }, { tag: "Dark", index: 4 }]
        }

        function test_grid_and_card_colours(data) {
            const grid = make_grid({ days: scene.june_days() })
            Theme.theme_index = data.index
            same_colour(grid.color, Theme.background, "background")
            const card = findChild(findChild(grid, "day_detail"), "card")
            same_colour(card.color, Theme.surface, "card")
            same_colour(card.border.color, Theme.separator, "card border")
            same_colour(findChild(grid, "month_title").color, Theme.text, "title")
            same_colour(findChild(grid, "legend").color, Theme.text_muted, "legend")
            same_colour(findChild(grid, "weekday_labels").itemAt(0).color, Theme.text_muted, "weekday")
            const shadow = findChild(findChild(grid, "day_detail"), "card_shadow")
            same_colour(Qt.rgba(shadow.color.r, shadow.color.g, shadow.color.b, 1), Theme.card_shadow, "shadow")
            fuzzyCompare(shadow.color.a * 255, data.index === 4 ? 102 : 20, 0.5)
            compare(shadow.blur, data.index === 4 ? 18 : 14)
            compare(shadow.offset_y, 2)
        }

        // Background and outline by selection, today, month and weekend.
        function test_day_cell_looks_data() {
            return [
                { tag: "weekday of the month", fields: {}, fill: "surface", border: 1, outline: "border_subtle",
                  weight: 400, number: "text" },
                { tag: "weekend of the month", fields: { weekend: true }, fill: "surface_muted", border: 1,
                  outline: "border_subtle", weight: 400, number: "text" },
                { tag: "another month", fields: { in_month: false }, fill: "surface_muted", border: 1,
                  outline: "border_subtle", weight: 400, number: "button_disabled" },
                { tag: "today of another month", fields: { in_month: false, today: true }, fill: "surface_muted",
                  border: 2, outline: "border", weight: 700, number: "button_disabled" },
                { tag: "selected weekend", fields: { selected: true, weekend: true }, fill: "accent_soft", border: 2,
                  outline: "accent", weight: 700, number: "text" },
                { tag: "selected today", fields: { selected: true, today: true }, fill: "accent_soft", border: 2,
                  outline: "accent", weight: 700, number: "text" },
            ]
        }

        function test_day_cell_looks(data) {
            const cell = make_cell(day_record(Object.assign({ selected: false, today: false, weekend: false,
                                                              in_month: true }, data.fields)))
            for (const theme of [3, 4]) {
                Theme.theme_index = theme
                same_colour(cell.color, Theme[data.fill], "fill " + theme)
                same_colour(cell.border.color, Theme[data.outline], "outline " + theme)
                same_colour(findChild(cell, "day_number").color, Theme[data.number], "number " + theme)
            }
            compare(cell.border.width, data.border)
            compare(findChild(cell, "day_number").font.weight, data.weight)
            compare(cell.radius, 6)
        }

        function test_markers_short_or_full_by_width() {
            const markers = [
                { short_text: "+ 3", full_text: "+ Salaire 3 200,00 €", kind: 1 },
                { short_text: "− 1", full_text: "− Loyer 900,00 €", kind: 2 },
                { short_text: "◆ 1", full_text: "◆ Crédit maison", kind: 3 },
                { short_text: "↔ 1", full_text: "↔ Épargne", kind: 4 },
                { short_text: "+ 5", full_text: "+ 500,00 €", kind: 5 },
            ]
            // A day of the week not selected, whose white fill takes each kind's own colour.
            const cell = make_cell(day_record({ markers: markers, selected: false, weekend: false }),
                                   { height: 130 })
            const lines = findChild(cell, "marker_lines")
            compare(lines.count, 5)
            compare(lines.itemAt(0).text, "+ 3")
            compare(lines.itemAt(2).y, 27 + 2 * 16)
            compare(lines.itemAt(1).width, 112)
            // Where the line holds the full text at the lines' size, the full text.
            cell.width = 125
            compare(lines.itemAt(0).text, "+ 3")
            cell.width = 170
            compare(lines.itemAt(0).text, "+ Salaire 3 200,00 €")
            compare(lines.itemAt(2).text, "◆ Crédit maison")
            // Every kind but income, expense and a loan's payment (a transfer, an account's
            // opening balance) in the purple.
            const colours = ["success", "error", "accent", "violet", "violet"]
            for (const theme of [2, 4]) {
                Theme.theme_index = theme
                for (let i = 0; i < colours.length; ++i) {
                    same_colour(lines.itemAt(i).color, Theme[colours[i]], "kind " + (i + 1) + " theme " + theme)
                }
            }
            compare(lines.itemAt(0).textFormat, Text.PlainText)
        }

        // Every kind's marker and the flags are read on every fill a day takes, in every
        // theme: the fills move with the date (the day selected at first is today), so a pair
        // too faint shows only on the days it falls on.
        function test_markers_and_flags_are_read_on_every_fill_data() {
            return [
                { tag: "weekday of the month", fields: {} },
                { tag: "weekend of the month", fields: { weekend: true } },
                { tag: "another month", fields: { in_month: false } },
                { tag: "selected", fields: { selected: true } },
                { tag: "selected today at a weekend", fields: { selected: true, today: true, weekend: true } },
            ]
        }

        function test_markers_and_flags_are_read_on_every_fill(data) {
            const markers = [1, 2, 3, 4, 5].map((kind) => ({ short_text: "≈−2k €", full_text: "≈−2k €", kind: kind }))
            for (const check of [false, true]) {
                const cell = make_cell(day_record(Object.assign({ selected: false, today: false, weekend: false,
                                                                  in_month: true, markers: markers,
                                                                  needs_source_check: check }, data.fields)),
                                       { height: 130 })
                const lines = findChild(cell, "marker_lines")
                for (let theme = 0; theme <= 4; ++theme) {
                    Theme.theme_index = theme
                    const shown = [["flags", findChild(cell, "flags")]]
                    for (let i = 0; i < lines.count; ++i) shown.push(["marker of kind " + (i + 1), lines.itemAt(i)])
                    for (const [what, text] of shown) {
                        const ratio = Contrast.ratio(text.color, cell.color)
                        verify(ratio >= Contrast.least_text, what + " \"" + text.text + "\" in theme " + theme + ": "
                               + text.color + " on " + cell.color + " is " + ratio.toFixed(2) + " : 1")
                    }
                }
            }
        }

        // A narrow cell shows an amount in full where the line holds it, as its neighbours
        // show theirs; only a figure too long for the line takes its short form.
        function test_a_narrow_cell_shows_the_full_amount_that_fits() {
            const markers = [{ short_text: "≈+7,5k €", full_text: "+7 500,00 €", kind: 1 },
                             { short_text: "−846,90 €", full_text: "−846,90 €", kind: 2 },
                             { short_text: "≈−1,2G €", full_text: "−1 234 567 890,12 €", kind: 2 }]
            const cell = make_cell(day_record({ markers: markers }), { width: 120 })
            const lines = findChild(cell, "marker_lines")
            compare(lines.itemAt(0).text, "+7 500,00 €")
            compare(lines.itemAt(1).text, "−846,90 €")
            compare(lines.itemAt(2).text, "≈−1,2G €")
        }

        // A sum keeps the lines' one size: it takes the first of its forms that stands whole on
        // one line, never shrunk, elided nor broken (its currency would stand alone); where no
        // form stands, the line joins the cell's "+N".
        function test_a_long_amount_takes_a_shorter_form_or_a_second_line_data() {
            const opening = { short_text: "≈−987,7M CHF", full_text: "−987 654 321,98 CHF",
                              least_text: "≈−987,7M CHF", kind: 5 }
            const loan = { short_text: "◆ −988,90 €", full_text: "◆ −988,90 €", least_text: "◆ ≈−989 €", kind: 5 }
            return [
                { tag: "full where it fits", width: 200, marker: opening, text: "−987 654 321,98 CHF", flags: "" },
                { tag: "tenths", width: 124, marker: opening, text: "≈−987,7M CHF", flags: "" },
                { tag: "no room for the tenths", width: 110, marker: opening, text: "", flags: "+1" },
                { tag: "far too narrow", width: 80, marker: opening, text: "", flags: "+1" },
                { tag: "a sum under a thousand", width: 92, marker: loan, text: "◆ ≈−989 €", flags: "" },
                { tag: "no room for its currency", width: 70, marker: loan, text: "", flags: "+1" },
            ]
        }

        function test_a_long_amount_takes_a_shorter_form_or_a_second_line(data) {
            // A day of the week not selected, whose white fill takes each kind's own colour.
            const cell = make_cell(day_record({ markers: [data.marker], selected: false, weekend: false }),
                                   { width: data.width })
            compare(findChild(cell, "flags").text, data.flags)
            const lines = findChild(cell, "marker_lines")
            compare(lines.count, data.text === "" ? 0 : 1)
            if (data.text === "") {
                return
            }
            const line = lines.itemAt(0)
            compare(line.text, data.text)
            compare(line.lineCount, 1)
            compare(line.fontInfo.pixelSize, 13, "at the lines' size")
            verify(!line.truncated, "the amount is whole")
            verify(line.contentWidth <= line.width, line.contentWidth + " in " + line.width)
            verify(line.height >= line.contentHeight, line.contentHeight + " in " + line.height)
            same_colour(line.color, Theme.violet, "another bank movement")
        }

        // The lines a cell has no room for are counted in its "+N", after those the day had
        // beyond three.
        function test_lines_beyond_the_cells_room_are_counted_data() {
            const short_marker = { short_text: "+1 €", full_text: "+1,00 €", least_text: "+1 €", kind: 1 }
            const long_marker = { short_text: "≈−987,7M CHF", full_text: "−987 654 321,98 CHF",
                                  least_text: "≈−988M CHF", kind: 2 }
            const franc_marker = { short_text: "−412,35 CHF", full_text: "−412,35 CHF", least_text: "≈−412 CHF",
                                   kind: 2 }
            const euro_marker = { short_text: "≈+1,9k €", full_text: "+1 850,00 €", least_text: "≈+1,9k €", kind: 1 }
            return [
                { tag: "all in room", height: 95, markers: [short_marker, short_marker, short_marker], hidden: 0,
                  shown: 3, flags: "" },
                // No form of the sum stands on the line: it is counted, never broken over two.
                { tag: "a sum no line holds", height: 95, markers: [short_marker, short_marker, long_marker],
                  hidden: 0, shown: 2, flags: "+1" },
                { tag: "the wrapped sum beyond the room", height: 77, markers: [short_marker, short_marker, long_marker],
                  hidden: 1, shown: 2, flags: "+2" },
                { tag: "two lines of room", height: 62, markers: [short_marker, short_marker, short_marker],
                  hidden: 0, shown: 2, flags: "+1" },
                // A sum that stands on no line hides none after it: only it is counted.
                { tag: "a sum no line holds before those that stand", height: 95,
                  markers: [long_marker, short_marker, short_marker], hidden: 0, shown: 2, flags: "+1",
                  texts: ["+1,00 €", "+1,00 €"] },
                { tag: "a franc sum too wide before a euro one that stands", height: 95, width: 80,
                  markers: [franc_marker, euro_marker], hidden: 0, shown: 1, flags: "+1", texts: ["≈+1,9k €"] },
                { tag: "the lines left after a sum no line holds", height: 62,
                  markers: [long_marker, short_marker, euro_marker, short_marker], hidden: 1, shown: 2, flags: "+3",
                  texts: ["+1,00 €", "≈+1,9k €"] },
            ]
        }

        function test_lines_beyond_the_cells_room_are_counted(data) {
            const cell = make_cell(day_record({ markers: data.markers, hidden_count: data.hidden }),
                                   { width: data.width ?? 92, height: data.height })
            const lines = findChild(cell, "marker_lines")
            compare(lines.count, data.shown)
            const last = lines.itemAt(data.shown - 1)
            verify(last.y + last.height <= cell.height, "the last line inside the cell")
            compare(findChild(cell, "flags").text, data.flags)
            for (let i = 0; i < (data.texts ?? []).length; ++i) {
                compare(lines.itemAt(i).text, data.texts[i], "line " + i)
                compare(lines.itemAt(i).y, 27 + i * 16, "line " + i + " under the one before")
            }
        }

        // Stacked (the view scrolls), a week row grows to show every line of its tallest day;
        // side by side, the rows keep their shares of the view.
        function test_a_stacked_week_grows_to_its_tallest_day() {
            const long_marker = { short_text: "≈−987,7M CHF", full_text: "−987 654 321,98 CHF",
                                  least_text: "≈−988M CHF", kind: 2 }
            const days = scene.june_days()
            const short_marker = { short_text: "+1 €", full_text: "+1,00 €", least_text: "+1 €", kind: 1 }
            days[19].markers = [short_marker, short_marker, short_marker]
            days[20].markers = [long_marker]
            // Beside a sum too long for it, the sums that stand still ask for their lines.
            days[18].markers = [long_marker, short_marker, short_marker, short_marker]
            const stacked = make_grid({ days: days, width: 633, height: 348 })
            verify(stacked.stacked)
            const week = findChild(stacked, "week_2")
            const cell = findChild(week, "day_19")
            compare(findChild(cell, "marker_lines").count, 3)
            compare(findChild(cell, "flags").text, "")
            // A sum too long for its cell in every form asks for no room: it is in the "+N".
            compare(findChild(findChild(week, "day_20"), "flags").text, "+1")
            compare(findChild(findChild(week, "day_18"), "marker_lines").count, 3)
            compare(findChild(findChild(week, "day_18"), "flags").text, "+1")
            compare(week.height, 27 + 3 * 16 + 1)
            compare(findChild(stacked, "week_3").y, week.y + week.height + 4)
            compare(findChild(stacked, "week_1").height, stacked.row_height)
            compare(findChild(stacked, "legend").y, 24 + findChild(stacked, "week_rows").height + 4)
            const side_by_side = make_grid({ days: days })
            verify(!side_by_side.stacked)
            compare(findChild(side_by_side, "week_2").height, side_by_side.row_height)
        }

        function test_flags_line_data() {
            return [
                { tag: "none", fields: {}, text: "", colour: "text_muted" },
                { tag: "everything", fields: { needs_source_check: true, cancelled_count: 1, multi_currency: true,
                                               hidden_count: 3 }, text: "?×¤+3", colour: "warning" },
                { tag: "cancelled and hidden", fields: { cancelled_count: 2, hidden_count: 12 }, text: "×+12",
                  colour: "text_muted" },
            ]
        }

        function test_flags_line(data) {
            const cell = make_cell(day_record(data.fields))
            const flags = findChild(cell, "flags")
            compare(flags.text, data.text)
            compare(flags.x, 124 - 69)
            compare(flags.width, 63)
            compare(flags.horizontalAlignment, Text.AlignRight)
            for (const theme of [0, 4]) {
                Theme.theme_index = theme
                // The role's colour, deepened where the day's fill needs it to be read.
                same_colour(flags.color, Theme.readable_on(Theme[data.colour], cell.color, theme), "theme " + theme)
            }
        }

        // A day is heard by its date as the language writes it, its events counted in words
        // that agree with the count, and each event with its amount.
        function test_day_cell_accessible_label_data() {
            const rent = "Loyer −950,00 €"
            const salary = "Salaire +2 500,00 €"
            return [
                { tag: "fr, no event", code: "", date: "Samedi 14 juin 2025", events: [],
                  label: "Samedi 14 juin 2025 · aucun événement" },
                { tag: "fr, one event", code: "", date: "Samedi 14 juin 2025", events: [rent],
                  label: "Samedi 14 juin 2025 · 1 événement : Loyer −950,00 €" },
                { tag: "fr, two events", code: "", date: "Samedi 14 juin 2025", events: [rent, salary],
                  label: "Samedi 14 juin 2025 · 2 événements : Loyer −950,00 € ; Salaire +2 500,00 €" },
                { tag: "en, no event", code: "en", date: "Saturday 14 June 2025", events: [],
                  label: "Saturday 14 June 2025 · no events" },
                { tag: "en, one event", code: "en", date: "Saturday 14 June 2025", events: [rent],
                  label: "Saturday 14 June 2025 · 1 event: Loyer −950,00 €" },
                { tag: "en, two events", code: "en", date: "Saturday 14 June 2025", events: [rent, salary],
                  label: "Saturday 14 June 2025 · 2 events: Loyer −950,00 €; Salaire +2 500,00 €" },
                { tag: "es, one event", code: "es", date: "Sábado 14 de junio de 2025", events: [rent],
                  label: "Sábado 14 de junio de 2025 · 1 evento: Loyer −950,00 €" },
                { tag: "es, two events, currencies", code: "es", date: "Sábado 14 de junio de 2025",
                  events: [rent, "Salaire +2 500,00 $"], multi_currency: true,
                  label: "Sábado 14 de junio de 2025 · 2 eventos: Loyer −950,00 €; Salaire +2 500,00 $ · Varias monedas" },
                { tag: "pt, no event", code: "pt", date: "Sábado 14 de junho de 2025", events: [],
                  label: "Sábado 14 de junho de 2025 · nenhum evento" },
                { tag: "pt, two events", code: "pt", date: "Sábado 14 de junho de 2025", events: [rent, salary],
                  label: "Sábado 14 de junho de 2025 · 2 eventos: Loyer −950,00 €; Salaire +2 500,00 €" },
                { tag: "de, one event", code: "de", date: "Samstag, 14. Juni 2025", events: [rent],
                  label: "Samstag, 14. Juni 2025 · 1 Ereignis: Loyer −950,00 €" },
                { tag: "de, two events, currencies", code: "de", date: "Samstag, 14. Juni 2025",
                  events: [rent, "Salaire +2 500,00 $"], multi_currency: true,
                  label: "Samstag, 14. Juni 2025 · 2 Ereignisse: Loyer −950,00 €; Salaire +2 500,00 $ · Mehrere Währungen" },
                // A greyed day of the month before or after: the grid draws none of its events,
                // which its own month lists; it is heard as of another month, never as empty.
                { tag: "fr, another month", code: "", date: "Samedi 14 juin 2025", events: [], in_month: false,
                  label: "Samedi 14 juin 2025 · autre mois" },
                { tag: "en, another month", code: "en", date: "Saturday 14 June 2025", events: [], in_month: false,
                  label: "Saturday 14 June 2025 · another month" },
                { tag: "es, another month", code: "es", date: "Sábado 14 de junio de 2025", events: [], in_month: false,
                  label: "Sábado 14 de junio de 2025 · otro mes" },
                { tag: "pt, another month", code: "pt", date: "Sábado 14 de junho de 2025", events: [], in_month: false,
                  label: "Sábado 14 de junho de 2025 · outro mês" },
                { tag: "de, another month", code: "de", date: "Samstag, 14. Juni 2025", events: [], in_month: false,
                  label: "Samstag, 14. Juni 2025 · anderer Monat" },
            ]
        }

        function test_day_cell_accessible_label(data) {
            verify(UiLanguage.select(data.code))
            const cell = make_cell(day_record({ date_key: "2025-06-14", heard_date: data.date, heard_events: data.events,
                                                event_count: data.events.length, in_month: data.in_month ?? true,
                                                multi_currency: !!data.multi_currency }))
            compare(cell.Accessible.role, Accessible.Button)
            compare(cell.Accessible.name, data.label)
            compare(findChild(cell, "focus_scope").Accessible.name, data.label, "heard where the keyboard is")
        }

        function test_day_cell_keys_and_focus_ring() {
            const cell = make_cell(day_record({ date_key: "2025-06-20" }))
            const chosen = spy(cell, "chosen")
            findChild(cell, "focus_scope").forceActiveFocus(Qt.TabFocusReason)
            const ring = findChild(cell, "focus_ring")
            verify(ring.active)
            compare(ring.item.x, 0)
            compare(ring.x, 3)
            compare(ring.width, 118)
            same_colour(ring.item.border.color, Theme.accent)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            compare(chosen.count, 2)
            compare(chosen.signalArguments[0][0], "2025-06-20")
            keyClick(Qt.Key_Left)
            compare(chosen.count, 2, "arrows do nothing")
            keyClick(Qt.Key_Escape)
            compare(scene.escapes, 1, "other keys pass on")
            cell.Accessible.pressAction()
            compare(chosen.count, 3)
        }

        function test_day_detail_notices_data() {
            return [
                { tag: "quiet day", refreshing: false, status: "", events: 0, empty: true, status_line: false },
                { tag: "loading", refreshing: true, status: "", events: 0, empty: false, status_line: false },
                { tag: "error without entries", refreshing: false, status: "Impossible de charger le calendrier.",
                  events: 0, empty: false, status_line: true },
                { tag: "error over entries", refreshing: false, status: "Totaux indisponibles : dépassement monétaire",
                  events: 2, empty: false, status_line: true },
                { tag: "entries", refreshing: false, status: "", events: 2, empty: false, status_line: false },
            ]
        }

        function test_day_detail_notices(data) {
            const events = []
            for (let i = 0; i < data.events; ++i) {
                events.push(scene.entry({}))
            }
            const grid = make_grid({ days: scene.june_days(), refreshing: data.refreshing, status_text: data.status,
                                     day_events: events })
            const detail = findChild(grid, "day_detail")
            compare(findChild(detail, "empty_state").active, data.empty)
            const status = findChild(detail, "status_line")
            compare(status.active, data.status_line)
            if (data.status_line) {
                compare(status.y, 96)
                compare(status.item.text, data.status)
                same_colour(status.item.color, Theme.error)
            }
            compare(rows_of(grid).length, data.events)
            compare(findChild(detail, "heading").text, "Samedi 14 juin 2025")
        }

        function test_event_row_heights_data() {
            return [
                { tag: "plain", fields: {}, height: 100, breakdown_y: -1 },
                { tag: "due date", fields: { due_date_text: "10/06/2025" }, height: 132, breakdown_y: -1 },
                { tag: "breakdown", fields: { breakdown_text: "Capital: 500,00 € · Intérêts: 120,00 € · Assurance: 20,00 €" },
                  height: 154, breakdown_y: 91 },
                { tag: "both", fields: { due_date_text: "10/06/2025", breakdown_text: "Capital: 500,00 €" },
                  height: 174, breakdown_y: 114 },
            ]
        }

        function test_a_long_detail_takes_more_lines_and_moves_the_rest_down_data() {
            const long_name = "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en"
            return [
                { tag: "plain", fields: { accounts_text: long_name }, height: 100 },
                { tag: "both", fields: { accounts_text: long_name, due_date_text: "10/06/2025",
                                         breakdown_text: "Capital: 500,00 €" }, height: 174 },
            ]
        }

        // Sixty-character account names in a narrow day panel: the detail line is shown whole
        // on further lines, and the origin, due date and breakdown keep their distance under it.
        function test_a_long_detail_takes_more_lines_and_moves_the_rest_down(data) {
            const grid = make_grid({ days: scene.june_days(), day_events: [scene.entry(data.fields), scene.entry({})] })
            const rows = rows_of(grid)
            const detail = findChild(rows[0], "detail")
            verify(detail.paintedWidth <= detail.width + 0.5, detail.paintedWidth + " > " + detail.width)
            verify(detail.paintedHeight <= detail.height + 1, detail.paintedHeight + " > " + detail.height)
            const extra = detail.height - 19
            verify(extra > 0)
            compare(findChild(rows[0], "origin").y, 69 + extra)
            compare(rows[0].height, data.height + extra)
            compare(rows[1].y, data.height + extra + 8)
            const due = findChild(rows[0], "due_date_line")
            if (due.active) {
                compare(due.y, 91 + extra)
                compare(findChild(rows[0], "breakdown").y, 114 + extra)
            }
        }

        // A sixty-character label beside an amount of a billion: the amount on one line at its
        // size, the label at its own over as many lines as it needs, broken between words, and
        // the lines under it moved down by what it takes beyond two.
        function test_a_long_label_keeps_its_size_beside_a_long_amount() {
            const label = "Virement de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-"
            const grid = make_grid({ days: scene.june_days(),
                                     day_events: [scene.entry({ label: label, amount_text: "−1 234 567 890,12 €" })] })
            const row = rows_of(grid)[0]
            const title = findChild(row, "title")
            const amount = findChild(row, "amount")
            compare(title.fontInfo.pixelSize, 14)
            compare(amount.fontInfo.pixelSize, 14)
            compare(amount.lineCount, 1)
            verify(amount.implicitWidth <= amount.width + 0.5, amount.implicitWidth + " > " + amount.width)
            verify(title.x + title.width <= amount.x, "the label beside the amount")
            verify(title.lineCount > 2, title.lineCount + " lines")
            verify(title.paintedWidth <= title.width + 0.5, "no word wider than the label's line")
            verify(title.paintedHeight <= title.height + 1, title.paintedHeight + " > " + title.height)
            const extra = title.height - 36
            compare(findChild(row, "detail").y, 47 + extra)
            compare(findChild(row, "origin").y, 69 + extra)
            compare(row.height, 100 + extra)
        }

        // A long day heading takes a second line at its size, and the entries start under it.
        function test_a_long_day_heading_takes_a_second_line() {
            const grid = make_grid({ days: scene.june_days(),
                                     day_heading: "Terça-feira, 29 de dezembro de 2026", day_events: [scene.entry({})] })
            const detail = findChild(grid, "day_detail")
            const heading = findChild(detail, "heading")
            compare(heading.fontInfo.pixelSize, 17)
            compare(heading.lineCount, 2)
            verify(!heading.truncated)
            compare(findChild(detail, "entry_list").y, heading.y + heading.height + 7)
        }

        function test_event_row_heights(data) {
            const grid = make_grid({ days: scene.june_days(), day_events: [scene.entry(data.fields), scene.entry({})] })
            const rows = rows_of(grid)
            compare(rows[0].height, data.height)
            compare(rows[1].y, data.height + 8)
            const breakdown = findChild(rows[0], "breakdown")
            compare(breakdown.active, data.breakdown_y >= 0)
            if (data.breakdown_y >= 0) {
                compare(breakdown.y, data.breakdown_y)
            }
            const due = findChild(rows[0], "due_date_line")
            if (due.active) {
                compare(due.item.text, "Échéance contractuelle 10/06/2025")
            }
            compare(findChild(rows[0], "detail").text, "Compte courant · Dépense · Comptabilisé")
        }

        function test_event_row_colours_data() {
            return [
                { tag: "expense", fields: {}, fill: "background", title: "text", amount: "error", origin: "text_muted" },
                { tag: "income", fields: { amount_sign: AmountSigns.positive }, fill: "background", title: "text", amount: "success",
                  origin: "text_muted" },
                { tag: "zero", fields: { amount_sign: AmountSigns.none }, fill: "background", title: "text", amount: "text",
                  origin: "text_muted" },
                { tag: "cancelled income", fields: { amount_sign: AmountSigns.positive, cancelled: true }, fill: "surface_muted",
                  title: "button_disabled", amount: "button_disabled", origin: "text_muted" },
                { tag: "source to verify", fields: { needs_source_check: true }, fill: "background", title: "text",
                  amount: "error", origin: "warning" },
            ]
        }

        function test_event_row_colours(data) {
            const grid = make_grid({ days: scene.june_days(), day_events: [scene.entry(data.fields)] })
            const row = rows_of(grid)[0]
            for (const theme of [0, 4]) {
                Theme.theme_index = theme
                same_colour(row.color, Theme[data.fill], "fill " + theme)
                same_colour(row.border.color, Theme.border_subtle, "border " + theme)
                same_colour(findChild(row, "title").color, Theme[data.title], "title " + theme)
                same_colour(findChild(row, "amount").color, Theme[data.amount], "amount " + theme)
                same_colour(findChild(row, "origin").color, Theme[data.origin], "origin " + theme)
                same_colour(findChild(row, "detail").color, Theme.text_muted, "detail " + theme)
            }
        }

        function test_event_row_boxes_and_plain_texts() {
            const grid = make_grid({ days: scene.june_days(), day_events: [scene.entry({ label: "<b>Loyer</b>" })] })
            const row = rows_of(grid)[0]
            fuzzyCompare(row.width, 293.54, 0.001)
            const title = findChild(row, "title")
            compare(title.x, 8)
            // The amount keeps at least 100 px, the label the rest less 10 between them.
            fuzzyCompare(title.width, 293.54 - 16 - 10 - 100, 0.001)
            compare(title.height, 36)
            compare(title.textFormat, Text.PlainText)
            const amount = findChild(row, "amount")
            fuzzyCompare(amount.x, 293.54 - 8 - 100, 0.001)
            compare(amount.width, 100)
            compare(amount.horizontalAlignment, Text.AlignRight)
            compare(findChild(row, "origin").y, 69)
            compare(findChild(row, "detail").y, 47)
        }
    }
}
