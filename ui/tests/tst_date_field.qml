import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience

Item {
    id: scene
    width: 800
    height: 700

    property string bound_date: ""

    Component {
        id: field_component
        DateField {
            x: 40
            y: 40
            width: 340
            height: 38
        }
    }

    Component {
        id: text_field_component
        FormTextField {
            x: 400
            y: 40
            width: 340
            height: 38
        }
    }

    // A date in a labelled row, as forms lay them out.
    Component {
        id: captioned_component
        Item {
            property string field_caption: ""
            readonly property alias field: captioned_field
            width: 340
            height: 38
            DateField {
                id: captioned_field
                width: 340
                height: 38
            }
        }
    }

    Component {
        id: spy_component
        SignalSpy { signalName: "edited" }
    }

    TestCase {
        name: "DateField"
        when: windowShown

        function same_colour(actual, expected, message) {
            verify(Qt.colorEqual(actual, expected), (message || "") + ": " + actual + " is not " + expected)
        }

        function make(properties) {
            const field = createTemporaryObject(field_component, scene, properties || {})
            verify(field)
            const spy = createTemporaryObject(spy_component, scene, { target: field })
            return { field: field, spy: spy }
        }

        function make_captioned(caption) {
            const row = createTemporaryObject(captioned_component, scene, { x: 40, y: 100, field_caption: caption })
            verify(row)
            return row
        }

        function open(field) {
            mouseClick(findChild(field, "calendar_button"))
            tryVerify(() => field.popup_handle !== null && field.popup_handle.opened)
            return field.popup_handle
        }

        function cell(popup, index) {
            return findChild(popup.contentItem, "day_" + index)
        }

        function days_of(popup) {
            const days = []
            for (let i = 0; i < 42; ++i) {
                days.push(cell(popup, i).day)
            }
            return days
        }

        function show_month(field, year, month) {
            field.displayed_month = CalendarSupport.month_view_for_month(year, month)
        }

        function cleanup() {
            Theme.theme_index = 0
            RegionalFormat.locale_index = 0
            UiLanguage.select("")
            mouseMove(scene, 790, 690)
        }

        function test_pattern_hint_and_separator_data() {
            // The regional format gives the order and the separator, the interface language
            // the letters.
            return [
                { tag: "fr-FR in French", locale: 0, language: "", hint: "JJ/MM/AAAA", separator: "/" },
                { tag: "en-US in English", locale: 1, language: "en", hint: "MM/DD/YYYY", separator: "/" },
                { tag: "es-ES in Spanish", locale: 2, language: "es", hint: "DD/MM/AAAA", separator: "/" },
                { tag: "pt-PT in Portuguese", locale: 3, language: "pt", hint: "DD/MM/AAAA", separator: "/" },
                { tag: "de-DE in German", locale: 4, language: "de", hint: "TT.MM.JJJJ", separator: "." },
                { tag: "fr-FR in English", locale: 0, language: "en", hint: "DD/MM/YYYY", separator: "/" },
                { tag: "en-US in French", locale: 1, language: "", hint: "MM/JJ/AAAA", separator: "/" },
                { tag: "de-DE in English", locale: 4, language: "en", hint: "DD.MM.YYYY", separator: "." },
                { tag: "unknown in Spanish", locale: 9, language: "es", hint: "DD/MM/AAAA", separator: "/" },
            ]
        }

        function test_pattern_hint_and_separator(data) {
            verify(UiLanguage.select(data.language))
            const field = make({ text: "01/02/2025" }).field
            RegionalFormat.locale_index = data.locale
            compare(findChild(field, "line_edit").placeholderText, data.hint)
            compare(field.separator, data.separator)
            compare(field.text, "01/02/2025", "the typed text is kept as it is")
        }

        function test_geometry_and_colours_data() {
            return [{ tag: "Blue", index: 0 }, { tag: "Copper", index: 3 }, { tag: "Dark", index: 4 }]
        }

        function test_geometry_and_colours(data) {
            const field = make({}).field
            Theme.theme_index = data.index
            same_colour(field.color, Theme.surface, "field")
            same_colour(field.border.color, Theme.field_border, "border")
            compare(field.radius, 6)
            const line_edit = findChild(field, "line_edit")
            // One frame only: the line edit draws none of its own and shows its focus on the field's.
            compare(line_edit.background.border, undefined)
            line_edit.forceActiveFocus()
            same_colour(field.border.color, Theme.accent, "focused border")
            field.forceActiveFocus()
            compare(line_edit.x, 8)
            compare(line_edit.width, 340 - 8 - 4 - 4 - 32)
            verify(line_edit.height >= 38)
            const button = findChild(field, "calendar_button")
            compare(button.x, 304)
            compare(button.width, 32)
            compare(button.height, 34)
            const popup = open(field)
            compare(popup.x, 0)
            compare(popup.y, 42)
            compare(popup.width, 306)
            same_colour(popup.background.color, Theme.surface, "popup")
            same_colour(popup.background.border.color, Theme.border_subtle, "popup border")
            same_colour(findChild(popup.contentItem, "month_title").color, Theme.text, "title")
            same_colour(findChild(cell(popup, 20), "day_text").color, Theme.text, "day number")
        }

        function test_opening_shows_the_month_of_the_text() {
            const field = make({ text: "2025-03-05" }).field
            const popup = open(field)
            compare(field.displayed_month.month, 3)
            compare(field.displayed_month.year, 2025)
            compare(findChild(popup.contentItem, "month_title").text, "Mars 2025")
            compare(field.text, "2025-03-05")
        }

        function test_a_text_that_is_no_date_opens_the_current_month() {
            const now = new Date()
            for (const text of ["", "31/02/2025", "demain"]) {
                const field = make({ text: text }).field
                open(field)
                compare(field.displayed_month.month, now.getMonth() + 1, text)
                compare(field.displayed_month.year, now.getFullYear(), text)
                field.close_calendar()
            }
        }

        function test_month_grids_data() {
            return [
                { tag: "June 2025", year: 2025, month: 6, first_cell: 6, last_cell: 35, days: 30 },
                { tag: "March 2025", year: 2025, month: 3, first_cell: 5, last_cell: 35, days: 31 },
                { tag: "February 2021", year: 2021, month: 2, first_cell: 0, last_cell: 27, days: 28 },
                { tag: "February 2024", year: 2024, month: 2, first_cell: 3, last_cell: 31, days: 29 },
                { tag: "February 2000", year: 2000, month: 2, first_cell: 1, last_cell: 29, days: 29 },
            ]
        }

        function test_month_grids(data) {
            const field = make({}).field
            const popup = open(field)
            show_month(field, data.year, data.month)
            const days = days_of(popup)
            for (let i = 0; i < 42; ++i) {
                const expected = i >= data.first_cell && i <= data.last_cell ? i - data.first_cell + 1 : 0
                compare(days[i], expected, "cell " + i)
                const blank = cell(popup, i)
                compare(findChild(blank, "day_text").text, expected > 0 ? String(expected) : "")
                compare(findChild(blank, "day_focus").enabled, expected > 0)
            }
            compare(cell(popup, data.last_cell).day, data.days)
        }

        function test_popup_layout() {
            const field = make({}).field
            const popup = open(field)
            const first = cell(popup, 0)
            const week_start = first.mapToItem(popup.contentItem, 0, 0)
            compare(week_start.x, 12)
            compare(cell(popup, 6).mapToItem(popup.contentItem, 0, 0).x, 252)
            compare(first.width, 36)
            compare(first.height, 32)
            const close = findChild(popup.contentItem, "close_button")
            compare(close.width, 282)
            const title = findChild(popup.contentItem, "month_title")
            compare(title.x, 36)
            compare(title.width, 210)
            compare(findChild(popup.contentItem, "next_month").x, 250)
            // Items at 12, 48, 76, 112, ... 292 with 32 px buttons: 336 high.
            compare(findChild(popup.contentItem, "previous_month").height, 32)
            compare(first.mapToItem(popup.contentItem, 0, 0).y, 76)
            compare(close.mapToItem(popup.contentItem, 0, 0).y, 292)
            compare(popup.height, 336)
        }

        function test_an_empty_month_shows_nothing_to_pick() {
            const made = make({})
            const popup = open(made.field)
            made.field.displayed_month = CalendarSupport.month_view_for_month(0, 1)
            compare(made.field.displayed_month.month, 0)
            compare(findChild(popup.contentItem, "month_title").text, "")
            for (let i = 0; i < 42; ++i) {
                compare(cell(popup, i).day, 0)
                verify(!findChild(cell(popup, i), "day_focus").enabled)
                // A disabled button that says so (its key target is disabled), no text.
                compare(cell(popup, i).Accessible.name, "Aucun jour")
                verify(!findChild(cell(popup, i), "day_focus").Accessible.ignored, "the grid keeps its cells")
                compare(findChild(cell(popup, i), "day_focus").Accessible.name, "Aucun jour")
                verify(findChild(cell(popup, i), "day_text").Accessible.ignored, "no text")
            }
            verify(!findChild(popup.contentItem, "previous_month").enabled)
            const next = findChild(popup.contentItem, "next_month")
            verify(next.enabled)
            mouseClick(next)
            compare(made.field.displayed_month.year, 0, "the next month of nothing is nothing")
            mouseClick(cell(popup, 10))
            compare(made.spy.count, 0)
        }

        function test_month_buttons_cross_years_and_stop_at_the_ends() {
            const field = make({}).field
            const popup = open(field)
            show_month(field, 2025, 12)
            mouseClick(findChild(popup.contentItem, "next_month"))
            compare(field.displayed_month.month, 1)
            compare(field.displayed_month.year, 2026)
            compare(findChild(popup.contentItem, "month_title").text, "Janvier 2026")
            mouseClick(findChild(popup.contentItem, "previous_month"))
            compare(field.displayed_month.month, 12)
            compare(field.displayed_month.year, 2025)
            show_month(field, 1, 1)
            verify(!findChild(popup.contentItem, "previous_month").enabled)
            show_month(field, 9999, 11)
            mouseClick(findChild(popup.contentItem, "next_month"))
            compare(field.displayed_month.month, 12)
            verify(!findChild(popup.contentItem, "next_month").enabled)
            compare(Math.max(...days_of(popup)), 31)
        }

        // A double click on a month button moves two months, one a click, as two clicks
        // apart do.
        function test_a_double_click_moves_two_months_data() {
            return [{ tag: "next", button: "next_month", after: 8, later: 10 },
                    { tag: "previous", button: "previous_month", after: 4, later: 2 }]
        }
        function test_a_double_click_moves_two_months(data) {
            const field = make({}).field
            const popup = open(field)
            show_month(field, 2025, 6)
            const button = findChild(popup.contentItem, data.button)
            mouseDoubleClickSequence(button)
            compare(field.displayed_month.month, data.after)
            compare(field.displayed_month.year, 2025)
            mouseClick(button)
            mouseClick(button)
            compare(field.displayed_month.month, data.later, "two clicks apart move two months")
        }

        function test_picked_day_in_each_regional_format_data() {
            return [
                { tag: "fr-FR", locale: 0, year: 2025, month: 3, day: 5, text: "05/03/2025" },
                { tag: "en-US", locale: 1, year: 2025, month: 3, day: 5, text: "03/05/2025" },
                { tag: "es-ES", locale: 2, year: 2025, month: 12, day: 12, text: "12/12/2025" },
                { tag: "pt-PT", locale: 3, year: 2025, month: 3, day: 5, text: "05/03/2025" },
                { tag: "de-DE", locale: 4, year: 2025, month: 3, day: 5, text: "05.03.2025" },
                { tag: "a year below 1000", locale: 0, year: 987, month: 7, day: 9, text: "09/07/987" },
            ]
        }

        function test_picked_day_in_each_regional_format(data) {
            RegionalFormat.locale_index = data.locale
            const made = make({ text: "2020-01-01" })
            const popup = open(made.field)
            show_month(made.field, data.year, data.month)
            let target = null
            for (let i = 0; i < 42; ++i) {
                if (cell(popup, i).day === data.day) {
                    target = cell(popup, i)
                }
            }
            made.spy.clear()
            mouseClick(target)
            compare(made.field.text, data.text)
            compare(made.spy.count, 1)
            compare(made.field.popup_handle, null)
            tryVerify(() => !popup || !popup.opened)
        }

        function test_a_picked_day_keeps_the_forms_binding_data() {
            // whether the form writes the edit back to the value it binds the field to
            return [
                { tag: "the form writes it back", writes_back: true },
                { tag: "the form does not", writes_back: false },
            ]
        }

        function test_a_picked_day_keeps_the_forms_binding(data) {
            scene.bound_date = "01/03/2025"
            const made = make({ text: Qt.binding(() => scene.bound_date) })
            if (data.writes_back) {
                made.field.edited.connect(() => scene.bound_date = made.field.text)
            }
            const popup = open(made.field)
            let fifteenth = null
            for (let i = 0; i < 42; ++i) {
                if (cell(popup, i).day === 15) {
                    fifteenth = cell(popup, i)
                }
            }
            mouseClick(fifteenth)
            compare(made.spy.count, 1)
            compare(made.field.text, "15/03/2025")
            compare(scene.bound_date, data.writes_back ? "15/03/2025" : "01/03/2025")
            // Another record opened: its value reaches the field.
            scene.bound_date = "24/12/2026"
            compare(made.field.text, "24/12/2026")
            compare(made.spy.count, 1, "a value the form sets raises nothing")
        }

        function test_a_day_below_one_changes_nothing() {
            const made = make({ text: "x" })
            const popup = open(made.field)
            made.field.apply_picked_date(0)
            compare(made.field.text, "x")
            compare(made.spy.count, 0)
            verify(popup.opened)
            mouseClick(cell(popup, 41))
            verify(popup.opened, "a blank cell cannot be picked")
        }

        // A click on a month's arrow leaves the keyboard on a day of the month it shows, never
        // on the bare popup: the page keys and the arrows walk on from there.
        function test_a_click_on_a_month_arrow_leaves_the_keyboard_on_a_day_data() {
            return [{ tag: "next month", button: "next_month", title: "Avril 2025", key: Qt.Key_PageDown,
                      walked: "Mai 2025" },
                    { tag: "previous month", button: "previous_month", title: "Février 2025", key: Qt.Key_PageUp,
                      walked: "Janvier 2025" }]
        }
        function test_a_click_on_a_month_arrow_leaves_the_keyboard_on_a_day(data) {
            const made = make({ text: "2025-03-05" })
            const popup = open(made.field)
            mouseClick(findChild(popup.contentItem, data.button))
            compare(findChild(popup.contentItem, "month_title").text, data.title)
            const day = () => {
                const focus = popup.contentItem.Window.activeFocusItem
                return focus && focus.day_key !== undefined ? focus : null
            }
            tryVerify(() => day() !== null, Patience.ms, "the keyboard is on a day, not on "
                      + popup.contentItem.Window.activeFocusItem)
            keyClick(data.key)
            compare(findChild(popup.contentItem, "month_title").text, data.walked)
            tryVerify(() => day() !== null && findChild(day().parent, "focus_ring").active, Patience.ms,
                      "the day walked to holds the keyboard, ringed")
            keyClick(Qt.Key_Escape)
        }

        function test_keys_on_a_day_cell() {
            const made = make({ text: "2025-03-05" })
            let popup = open(made.field)
            findChild(cell(popup, 9), "day_focus").forceActiveFocus(Qt.TabFocusReason)
            const ring = findChild(cell(popup, 9), "focus_ring")
            verify(ring.active && ring.item, "the day is ringed")
            same_colour(ring.item.border.color, Theme.accent)
            keyClick(Qt.Key_A)
            verify(popup.opened)
            keyClick(Qt.Key_Escape)
            compare(made.field.popup_handle, null)
            compare(made.field.text, "2025-03-05")
            compare(made.spy.count, 0)
            popup = open(made.field)
            findChild(cell(popup, 9), "day_focus").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(made.field.text, "05/03/2025")
            compare(made.spy.count, 1)
        }

        function test_hover_colours_only_days() {
            const field = make({ text: "2025-06-10" }).field
            const popup = open(field)
            mouseMove(cell(popup, 10), 18, 16)
            tryVerify(() => Qt.colorEqual(cell(popup, 10).color, Theme.accent_soft))
            mouseMove(cell(popup, 2), 18, 16)
            tryVerify(() => !Qt.colorEqual(cell(popup, 10).color, Theme.accent_soft), Patience.ms,
                      "the day left gives its colour back")
            compare(cell(popup, 2).color.a, 0, "a blank cell stays transparent")
        }

        function test_close_button_and_reopening() {
            const made = make({ text: "2025-03-05" })
            const first = open(made.field)
            mouseClick(findChild(first.contentItem, "close_button"))
            compare(made.field.popup_handle, null)
            made.field.text = "2024-02-10"
            compare(made.spy.count, 0, "a text set by the parent raises nothing")
            const second = open(made.field)
            compare(made.field.displayed_month.month, 2)
            verify(second !== first)
            made.field.open_calendar()
            verify(made.field.popup_handle !== second, "a second opening replaces the popup")
        }

        function test_typing_raises_edited() {
            const made = make({})
            const line_edit = findChild(made.field, "line_edit")
            line_edit.forceActiveFocus()
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_2)
            compare(made.field.text, "12")
            compare(made.spy.count, 2)
        }

        // A field that opens with a date (today, proposed) and takes the keyboard by Tab or as
        // the first field of its panel: the date typed replaces it, never goes on after it.
        function test_a_shown_date_is_replaced_when_reached_from_the_keyboard_data() {
            return [
                { tag: "Tab", reason: Qt.TabFocusReason },
                { tag: "Shift+Tab", reason: Qt.BacktabFocusReason },
                { tag: "the panel opens on it", reason: Qt.OtherFocusReason },
            ]
        }
        function test_a_shown_date_is_replaced_when_reached_from_the_keyboard(data) {
            const made = make({ text: "15/03/2026" })
            const line_edit = findChild(made.field, "line_edit")
            line_edit.forceActiveFocus(data.reason)
            for (const key of "02/01/2027") {
                keyClick(key)
            }
            compare(made.field.text, "02/01/2027")
        }
        // A click puts the cursor where it lands: the user edits the date there.
        function test_a_click_on_a_shown_date_edits_it_where_it_lands() {
            const made = make({ text: "15/03/2026" })
            const line_edit = findChild(made.field, "line_edit")
            mouseClick(line_edit, line_edit.width - 2, line_edit.height / 2)
            tryVerify(() => line_edit.activeFocus)
            keyClick(Qt.Key_Backspace)
            compare(made.field.text, "15/03/202")
        }

        function test_disabled_field() {
            const field = make({ enabled: false }).field
            verify(!findChild(field, "line_edit").enabled)
            const button = findChild(field, "calendar_button")
            verify(!button.enabled)
            mouseClick(button)
            button.Accessible.pressAction()
            field.open_calendar()
            compare(field.popup_handle, null)
        }

        // A date field reads as the text fields beside it in the same state: a disabled one
        // (a row a confirmed statement protects) greys its fill, its text and its calendar.
        function test_reads_as_the_text_fields_in_each_state_data() {
            return [
                { tag: "enabled", enabled: true, icon: "text_muted" },
                { tag: "disabled", enabled: false, icon: "disabled_text" },
            ]
        }

        function test_reads_as_the_text_fields_in_each_state(data) {
            for (const theme of [0, 4]) {
                Theme.theme_index = theme
                const field = make({ enabled: data.enabled, text: "15/03/2025" }).field
                const text_field = createTemporaryObject(text_field_component, scene,
                                                         { enabled: data.enabled, text: "15/03/2025" })
                verify(text_field)
                const frame = findChild(text_field, "field_frame")
                same_colour(field.color, frame.color, "fill, theme " + theme)
                same_colour(findChild(field, "line_edit").color, text_field.color, "text, theme " + theme)
                const icon = findChild(findChild(field, "calendar_button"), "icon_image")
                same_colour(icon.color, Theme[data.icon], "calendar, theme " + theme)
            }
            Theme.theme_index = 0
        }

        function test_day_labels_follow_language_and_format_data() {
            return [
                { tag: "fr fr-FR", code: "", locale: 0, label: "Choisir le 15/3/2025" },
                { tag: "en en-US", code: "en", locale: 1, label: "Choose 3/15/2025" },
                { tag: "de de-DE", code: "de", locale: 4, label: "Auswählen: 15.3.2025" },
                { tag: "es es-ES", code: "es", locale: 2, label: "Elegir 15/3/2025" },
                { tag: "pt en-US", code: "pt", locale: 1, label: "Escolher 3/15/2025" },
            ]
        }

        function test_day_labels_follow_language_and_format(data) {
            verify(UiLanguage.select(data.code))
            RegionalFormat.locale_index = data.locale
            const field = make({ text: "2025-03-15" }).field
            const popup = open(field)
            const day = cell(popup, 19)
            compare(day.day, 15)
            compare(day.Accessible.role, Accessible.Button)
            compare(day.Accessible.name, data.label)
            // What holds the keyboard on the day is the button a screen reader reads.
            const keys = findChild(day, "day_focus")
            verify(!keys.Accessible.ignored)
            compare(keys.Accessible.role, Accessible.Button)
            compare(keys.Accessible.name, data.label)
        }

        function test_fixed_texts_in_the_five_languages_data() {
            return [
                { tag: "fr", code: "", open: "Ouvrir le calendrier", previous: "Mois précédent", next: "Mois suivant",
                  close: "Fermer", initials: ["Lu", "Ma", "Me", "Je", "Ve", "Sa", "Di"] },
                { tag: "de", code: "de", open: "Kalender öffnen", previous: "Vorheriger Monat", next: "Nächster Monat",
                  close: "Schließen", initials: ["Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"] },
                { tag: "en", code: "en", open: "Open calendar", previous: "Previous month", next: "Next month",
                  close: "Close", initials: ["Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"] },
                { tag: "es", code: "es", open: "Abrir calendario", previous: "Mes anterior", next: "Mes siguiente",
                  close: "Cerrar", initials: ["Lu", "Ma", "Mi", "Ju", "Vi", "Sá", "Do"] },
                { tag: "pt", code: "pt", open: "Abrir calendário", previous: "Mês anterior", next: "Mês seguinte",
                  close: "Fechar", initials: ["Se", "Te", "Qu", "Qu", "Se", "Sá", "Do"] },
            ]
        }

        function test_fixed_texts_in_the_five_languages(data) {
            verify(UiLanguage.select(data.code))
            const field = make({}).field
            compare(findChild(field, "calendar_button").Accessible.name, data.open)
            // In a labelled row the button is heard with the date it opens: a form of two dates
            // has two buttons told apart.
            const row = make_captioned("Date de début")
            compare(findChild(row.field, "calendar_button").Accessible.name, data.open + " — Date de début")
            const popup = open(field)
            compare(findChild(popup.contentItem, "previous_month").Accessible.name, data.previous)
            compare(findChild(popup.contentItem, "next_month").Accessible.name, data.next)
            compare(findChild(popup.contentItem, "close_button").text, data.close)
            const weekdays = findChild(popup.contentItem, "weekday_cells")
            for (let i = 0; i < 7; ++i) {
                compare(weekdays.itemAt(i).text, data.initials[i], "weekday " + i)
                same_colour(weekdays.itemAt(i).color, Theme.text_muted)
            }
        }
    }
}
