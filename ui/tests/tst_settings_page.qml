import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience
import "act_notices.js" as ActNotices

Item {
    id: scene
    width: 1180
    height: 800

    // The window's focus is kept in view, as in the program's window.
    FocusInView {}

    // A role named "id" cannot be written as a list element: the rows are appended.
    ListModel {
        id: two_persons
        Component.onCompleted: {
            two_persons.append({ id: "p-1", name: "Ann" })
            two_persons.append({ id: "p-2", name: "<b>Bob</b>" })
        }
    }
    ListModel {
        id: no_persons
    }
    ListModel {
        id: nine_persons
        Component.onCompleted: {
            for (let i = 1; i <= 9; ++i) nine_persons.append({ id: "p-" + i, name: "Personne " + i })
        }
    }

    Component {
        id: page_component
        SettingsPage {
            width: 1180
            height: 800
        }
    }
    Component {
        id: spy_component
        SignalSpy {}
    }
    // The side bar's part of the window beside the page, shaded as the window's side bar is, with
    // an editor of its own that keeps the keyboard among its controls, made after the question:
    // the question, shown last, is on top all the same.
    Component {
        id: beside_component
        Item {
            id: beside
            readonly property bool shaded: beside_watch.shaded
            width: 220
            height: 800
            ModalShadeWatch {
                id: beside_watch
                item: beside
            }
            Button {
                objectName: "beside_entry"
                x: 16
                y: 16
                text: "Tableau de bord"
            }
            FormKeys {
                takes_keyboard_itself: true
            }
        }
    }

    TestCase {

        id: test_case
        name: "SettingsPage"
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
        function section(page, name) {
            const slot = findChild(page, name + "_slot")
            verify(slot, name)
            return slot.item
        }
        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
        }

        function test_frame_geometry_data() {
            return [
                { tag: "1180 wide", width: 1180, height: 800, roomy: true },
                { tag: "900 wide", width: 900, height: 700, roomy: false },
            ]
        }
        function test_frame_geometry(data) {
            const page = make({ width: data.width, height: data.height, settings_section: SettingsSections.about })
            const header = findChild(page, "page_header")
            compare(header.y, 24)
            compare(header.width, data.width - 48)
            compare(findChild(page, "tab_strip").y, 100)
            // Side by side, 10 px apart, 120 px each unless a label needs more on this font; where
            // seven such tabs would run past the page's margin, each as wide as its label.
            let next_x = 0
            for (let i = 0; i < 7; ++i) {
                const tab = findChild(page, "settings_tab_" + i)
                compare(tab.x, next_x, "tab " + i)
                compare(tab.y, 0, "tab " + i)
                verify(data.roomy ? tab.width >= 120 : tab.width === page.tab_label_room(i), "tab " + i + " " + tab.width)
                compare(tab.height, 34)
                next_x += tab.width + 10
            }
            verify(next_x - 10 <= data.width - 48, "the strip within the page's margins: " + (next_x - 10))
            if (data.roomy) compare(findChild(page, "settings_tab_0").width, 120)
            const divider = findChild(page, "divider")
            compare(divider.y, 150)
            compare(divider.height, 1)
            const slot = findChild(page, "about_slot")
            compare(slot.x, 24)
            compare(slot.y, 167)
            compare(slot.width, data.width - 48)
            compare(slot.height, data.height - 191)
            // The support card stops at 760 px; the lines outside it take the whole width.
            const about = slot.item
            compare(findChild(about, "support_card").width, Math.min(data.width - 48, 760))
            compare(findChild(about, "storage_note").width, data.width - 48)
        }

        function test_one_section_at_a_time_and_the_listing_tabs_load() {
            const page = make({ settings_section: SettingsSections.general })
            const persons_loads = spy(page, "load_household_persons")
            const category_loads = spy(page, "load_categories")
            const import_loads = spy(page, "load_import_history")
            const slots = ["backups", "general", "users", "categories", "appearance", "imports", "about"]
            const values = [4, 0, 1, 2, 5, 3, 6]
            for (let i = 0; i < slots.length; ++i) {
                mouseClick(findChild(page, "settings_tab_" + values[i]))
                compare(page.settings_section, values[i])
                for (let j = 0; j < slots.length; ++j) {
                    compare(findChild(page, slots[j] + "_slot").active, i === j, slots[i] + " shows " + slots[j])
                }
                verify(findChild(page, "settings_tab_" + values[i]).selected)
            }
            // Each click on a listing tab loads, also on the tab already shown.
            compare(persons_loads.count, 1)
            compare(category_loads.count, 1)
            compare(import_loads.count, 1)
            mouseClick(findChild(page, "settings_tab_1"))
            mouseClick(findChild(page, "settings_tab_1"))
            compare(persons_loads.count, 3)
            verify(findChild(page, "users_slot").active)
        }

        function test_without_persons_only_the_users_tab_works() {
            const page = make({ persons_required: true, settings_section: SettingsSections.users, persons: no_persons,
                                persons_busy: false })
            for (let i = 0; i < 7; ++i) {
                compare(findChild(page, "settings_tab_" + i).enabled, i === 1, "tab " + i)
                mouseClick(findChild(page, "settings_tab_" + i))
                compare(page.settings_section, SettingsSections.users)
            }
            verify(findChild(section(page, "users"), "first_user_form").active)
            // The first person arrives: every tab works at once.
            page.persons_required = false
            mouseClick(findChild(page, "settings_tab_6"))
            compare(page.settings_section, SettingsSections.about)
        }

        // A locked tab draws disabled, and a click on it says why instead of nothing.
        function test_a_locked_tab_says_why_when_clicked_data() {
            return [
                { tag: "General", tab: 0 }, { tag: "Categories", tab: 2 }, { tag: "About", tab: 6 },
            ]
        }
        function test_a_locked_tab_says_why_when_clicked(data) {
            const page = make({ persons_required: true, settings_section: SettingsSections.users, persons: no_persons,
                                persons_busy: false })
            const notice = findChild(page, "first_user_notice")
            verify(notice)
            verify(!notice.visible, "no notice before a click")
            const tab = findChild(page, "settings_tab_" + data.tab)
            same_colour(findChild(tab, "label").color, Theme.disabled_text)
            mouseClick(tab)
            compare(page.settings_section, SettingsSections.users)
            verify(notice.visible)
            compare(notice.text, "Ajoutez d’abord un utilisateur.")
            compare(page.first_user_notice, true)
            // The enabled Users tab says nothing.
            page.first_user_notice = false
            mouseClick(findChild(page, "settings_tab_1"))
            compare(page.first_user_notice, false)
            // With the first person the notice goes.
            page.first_user_notice = true
            page.persons_required = false
            verify(!notice.visible)
        }

        function test_a_value_outside_the_sections_shows_no_section() {
            const page = make({ settings_section: 9 })
            for (const name of ["backups", "general", "users", "categories", "appearance", "imports", "about"]) {
                verify(!findChild(page, name + "_slot").active, name)
            }
            for (let i = 0; i < 7; ++i) verify(!findChild(page, "settings_tab_" + i).selected)
            mouseClick(findChild(page, "settings_tab_5"))
            verify(findChild(page, "appearance_slot").active)
        }

        // The roles' values are pinned by the theme table's own test; here each element must
        // draw with its role, in a light and in the dark theme.
        function test_page_colours_data() {
            return [
                { tag: "Blue", theme: 0 },
                { tag: "Dark", theme: 4 },
            ]
        }
        function test_page_colours(data) {
            Theme.theme_index = data.theme
            const page = make({ settings_section: SettingsSections.general, preferences_error_text: "Échec",
                                open_password_state_known: true })
            same_colour(page.color, Theme.background, "background")
            same_colour(findChild(page, "divider").color, Theme.border_subtle, "divider")
            const general = section(page, "general")
            same_colour(findChild(general, "product_name").color, Theme.text, "product name")
            same_colour(findChild(general, "description").color, Theme.text_muted, "description")
            same_colour(findChild(general, "preferences_error").color, Theme.error, "error line")
            same_colour(findChild(general, "separator").color, Theme.border_subtle, "separator")
            page.settings_section = SettingsSections.about
            const about = section(page, "about")
            same_colour(findChild(about, "support_card").color, Theme.support_card, "support card")
            same_colour(findChild(about, "support_card").border.color, Theme.support_card_border, "card border")
            same_colour(findChild(about, "support_heading").color, Theme.support_heading, "support heading")
            same_colour(findChild(about, "version").color, Theme.text_muted, "version")
            verify(Theme.dark === (data.theme === 4))
        }

        function test_password_block_by_state_data() {
            return [
                { tag: "not read yet", known: false, failed: false, set: false, mode: 0, status: "", actions: false, retry: false, panel: false },
                { tag: "read failed", known: false, failed: true, set: false, mode: 0, status: "Impossible de lire l’état du mot de passe d’ouverture.", actions: false, retry: true, panel: false },
                { tag: "no password", known: true, failed: false, set: false, mode: 0, status: "Aucun mot de passe : ce fichier s’ouvre directement.", actions: true, retry: false, panel: false },
                { tag: "password set", known: true, failed: false, set: true, mode: 0, status: "Ce fichier demande un mot de passe à l’ouverture.", actions: true, retry: false, panel: false },
                { tag: "form open", known: true, failed: false, set: true, mode: 1, status: "Ce fichier demande un mot de passe à l’ouverture.", actions: false, retry: false, panel: true },
            ]
        }
        function test_password_block_by_state(data) {
            const page = make({ settings_section: 0, open_password_state_known: data.known,
                                open_password_state_failed: data.failed, open_password_enabled: data.set,
                                open_password_mode: data.mode })
            const general = section(page, "general")
            const status = findChild(general, "password_status")
            compare(status.visible ? status.text : "", data.status)
            compare(findChild(general, "password_actions").visible, data.actions)
            compare(findChild(general, "password_retry_button").visible, data.retry)
            compare(findChild(general, "password_panel").active, data.panel)
            if (data.actions) {
                compare(findChild(general, "set_password_button").visible, !data.set)
                compare(findChild(general, "change_password_button").visible, data.set)
                compare(findChild(general, "remove_password_button").visible, data.set)
            }
            if (data.retry) {
                const retries = spy(page, "load_open_password_state")
                mouseClick(findChild(general, "password_retry_button"))
                compare(retries.count, 1)
            }
        }

        // A section shorter than its form ends its view under the last row it holds whole,
        // so that no row shows cut in half above the page's foot; the rest scrolls into view.
        function test_the_general_form_cuts_no_row_in_half_data() {
            return [
                { tag: "display scale 1.5", width: 633, height: 480 },
                { tag: "short window", width: 1060, height: 560 },
                { tag: "room for all", width: 1180, height: 1000 },
            ]
        }
        function test_the_general_form_cuts_no_row_in_half(data) {
            const page = make({ width: data.width, height: data.height, settings_section: 0,
                                open_password_state_known: true })
            const general = section(page, "general")
            waitForRendering(general)
            const scroll = findChild(general, "general_scroll")
            const column = scroll.contentItem.contentItem.children[0]
            verify(scroll.height <= general.height + 0.5, "the view inside its section")
            let cut = 0
            for (let i = 0; i < column.children.length; ++i) {
                const row = column.children[i]
                if (!row.visible || row.height <= 0 || row.height > scroll.height / 2) continue
                const top = row.mapToItem(scroll, 0, 0).y
                if (top < scroll.height - 0.5 && top + row.height > scroll.height + 0.5) ++cut
            }
            compare(cut, 0, "rows cut at the view's foot")
            compare(scroll.height > general.height - 60, true, "the view keeps the section's height but a row")
        }

        // The form opens below the fold of a window 800 or 810 px high: its message and its
        // buttons are scrolled into view, on opening and when a refusal shows.
        function test_password_panel_is_scrolled_into_view_data() {
            return [
                { tag: "800 px, first password", height: 800, set: false },
                { tag: "810 px, change", height: 810, set: true },
                { tag: "720 px, change", height: 720, set: true },
            ]
        }
        function test_password_panel_is_scrolled_into_view(data) {
            const page = make({ height: data.height, settings_section: 0, open_password_state_known: true,
                                open_password_enabled: data.set })
            const general = section(page, "general")
            const scroll = findChild(general, "general_scroll")
            mouseClick(findChild(general, data.set ? "change_password_button" : "set_password_button"))
            const panel = findChild(general, "password_panel").item
            verify(panel)
            const in_view = (name) => {
                const item = findChild(panel, name)
                const top = item.mapToItem(scroll, 0, 0).y
                return item.visible && top >= 0 && top + item.height <= scroll.height
            }
            // Checked once the section is arranged and scrolled, as the user sees it.
            Patience.settle(test_case, general)
            tryVerify(() => in_view("save_button") && in_view("cancel_button"), Patience.ms, "the buttons are in view")
            page.open_password_error = 3
            Patience.settle(test_case, general)
            tryVerify(() => in_view("error_row") && in_view("save_button"), Patience.ms, "the refusal is in view")
        }

        // The panel is made anew with its tab: after a visit to another tab, a refusal it holds
        // is brought back into view with the field it names, and the keyboard, which the panel
        // gives its first field, goes there, even where the view is shorter than the panel
        // (display scale 1.5 on 1280 × 720).
        function test_password_refusal_is_in_view_after_a_tab_visit_data() {
            return [
                { tag: "display scale 1.5, confirmation", width: 633, height: 480, error: 3, field: "confirm_field",
                  refusal: "error_row" },
                { tag: "display scale 1.5, too short", width: 633, height: 480, error: 1, field: "new_field",
                  refusal: "new_note" },
                { tag: "room for all, confirmation", width: 1180, height: 1000, error: 3, field: "confirm_field",
                  refusal: "error_row" },
            ]
        }
        function test_password_refusal_is_in_view_after_a_tab_visit(data) {
            const page = make({ width: data.width, height: data.height, settings_section: 0,
                                open_password_state_known: true, open_password_mode: 1 })
            const in_view = (name) => {
                const general = section(page, "general")
                const scroll = findChild(general, "general_scroll")
                const item = findChild(findChild(general, "password_panel").item, name)
                const top = item.mapToItem(scroll, 0, 0).y
                return item.visible && top >= -0.5 && top + item.height <= scroll.height + 0.5
            }
            waitForRendering(section(page, "general"))
            page.open_password_error = data.error
            Patience.settle(test_case, section(page, "general"))
            tryVerify(() => in_view(data.refusal) && in_view(data.field), Patience.ms,
                      "the refusal is in view when it appears")
            mouseClick(findChild(page, "settings_tab_1"))
            mouseClick(findChild(page, "settings_tab_0"))
            compare(page.open_password_mode, 1)
            compare(page.open_password_error, data.error)
            const general = section(page, "general")
            Patience.settle(test_case, general)
            tryVerify(() => in_view(data.refusal), Patience.ms, "the refusal is in view after the visit")
            verify(in_view(data.field), "its field is in view after the visit")
            const panel = findChild(general, "password_panel").item
            tryVerify(() => findChild(findChild(panel, data.field), "input").activeFocus, Patience.ms,
                      "the keyboard in the refused field")
        }

        // The password's notice goes with the next act of its section, each act of its list (the
        // language, format or currency saved, a password set or removed).
        function test_a_notice_goes_with_each_next_act_of_its_section() {
            const page = make({ settings_section: 0, open_password_state_known: true, open_password_enabled: true })
            const general = section(page, "general")
            ActNotices.each_act_takes_the_notices(test_case, general, () => { page.open_password_notice = 2 },
                                                  { save_international_preferences: [0, 0, 0] })
            compare(page.open_password_notice, 0, "the page's own value follows")
        }

        function test_password_panel_fields_and_actions_data() {
            return [
                { tag: "first password", set: false, mode: 1, fields: [false, true, true], save: true, remove: false },
                { tag: "change", set: true, mode: 1, fields: [true, true, true], save: true, remove: false },
                { tag: "remove", set: true, mode: 2, fields: [true, false, false], save: false, remove: true },
            ]
        }
        function test_password_panel_fields_and_actions(data) {
            const page = make({ settings_section: 0, open_password_state_known: true, open_password_enabled: data.set,
                                open_password_notice: 2 })
            const general = section(page, "general")
            verify(findChild(general, "password_notice").visible)
            // Opening the form drops the last outcome and any error.
            page.open_password_error = 3
            mouseClick(findChild(general, data.mode === 2 ? "remove_password_button"
                                          : data.set ? "change_password_button" : "set_password_button"))
            compare(page.open_password_mode, data.mode)
            compare(page.open_password_notice, 0)
            compare(page.open_password_error, 0)
            const panel = findChild(general, "password_panel").item
            verify(panel)
            const names = ["current_field", "new_field", "confirm_field"]
            for (let i = 0; i < 3; ++i) compare(findChild(panel, names[i]).active, data.fields[i], names[i])
            compare(findChild(panel, "save_button").visible, data.save)
            compare(findChild(panel, "remove_button").visible, data.remove)
            compare(findChild(panel, "hint").visible, data.mode === 1)
            if (data.remove) {
                // Removing needs the current password typed.
                verify(!findChild(panel, "remove_button").enabled)
                page.open_password_current_text = "abcd"
                verify(findChild(panel, "remove_button").enabled)
            }
            // Cancel closes the form and empties what was typed.
            page.open_password_new_text = "secret"
            mouseClick(findChild(panel, "cancel_button"))
            compare(page.open_password_mode, 0)
            compare(page.open_password_current_text, "")
            compare(page.open_password_new_text, "")
        }

        // The opening-password form tells the window what it holds unsaved, as every editor does,
        // so that Quit and the window's close ask; what it keeps of that is whether each field
        // holds something, never the typed password, and a masked field keeps no copy of it.
        function test_password_form_declares_what_is_typed_unsaved_data() {
            return [
                { tag: "a new password", set: false, mode: 1, field: "new_field" },
                { tag: "its confirmation", set: false, mode: 1, field: "confirm_field" },
                { tag: "the current password of a change", set: true, mode: 1, field: "current_field" },
                { tag: "the current password of a removal", set: true, mode: 2, field: "current_field" },
            ]
        }
        function test_password_form_declares_what_is_typed_unsaved(data) {
            const page = make({ settings_section: 0, open_password_state_known: true, open_password_enabled: data.set })
            const general = section(page, "general")
            mouseClick(findChild(general, data.mode === 2 ? "remove_password_button"
                                          : data.set ? "change_password_button" : "set_password_button"))
            const panel = findChild(general, "password_panel").item
            verify(panel)
            const changes = findChild(general, "password_changes")
            tryVerify(() => changes.taken !== "", Patience.ms, "the form opened is taken as it stands")
            verify(!UnsavedEdits.unsaved, "nothing typed yet")
            const input = findChild(findChild(panel, data.field).item, "input")
            input.forceActiveFocus()
            keyClick(Qt.Key_S)
            keyClick(Qt.Key_E)
            keyClick(Qt.Key_C)
            tryVerify(() => UnsavedEdits.unsaved, Patience.ms, "a typed password is unsaved")
            compare(input.text, "sec")
            verify(UnsavedEdits.taken("opening_password", changes.opening).indexOf("sec") < 0)
            verify(JSON.stringify(changes.values).indexOf("sec") < 0)
            compare(input.kept_caret.typed_text, null)
            compare(input.kept_caret.left_text, null)
            // "Annuler" is the user's own discard: nothing is unsaved once the form closed.
            mouseClick(findChild(panel, "cancel_button"))
            compare(page.open_password_mode, 0)
            tryVerify(() => !UnsavedEdits.unsaved, Patience.ms, "the form closed holds nothing")
        }

        function test_password_fields_mask_clear_the_error_on_typing_and_submit_on_enter() {
            const page = make({ settings_section: 0, open_password_state_known: true, open_password_mode: 1,
                                open_password_error: 3 })
            const general = section(page, "general")
            const panel = findChild(general, "password_panel").item
            const confirm = findChild(findChild(panel, "confirm_field").item, "input")
            compare(confirm.echoMode, TextInput.Password)
            verify(confirm.Accessible.passwordEdit)
            // Told by its caption: the Accessible attached object reads no name in password mode.
            compare(confirm.accessible_name, "Confirmer le mot de passe")
            verify(findChild(panel, "error_row").visible)
            compare(findChild(panel, "error_row").text, "La confirmation ne correspond pas.")
            // A change the program makes keeps the error; the user's typing clears it.
            page.open_password_confirm_text = "abc"
            compare(page.open_password_error, 3)
            confirm.forceActiveFocus()
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_D)
            compare(page.open_password_error, 0)
            compare(page.open_password_confirm_text, "abcd")
            const submits = spy(page, "set_open_password")
            keyClick(Qt.Key_Return)
            compare(submits.count, 1)
            // While a request runs: the fields are off, Enter does nothing, "Vérification…" shows.
            page.open_password_busy = true
            verify(!confirm.enabled)
            compare(findChild(panel, "save_button").text, "Vérification…")
            verify(!findChild(panel, "save_button").enabled)
            verify(!findChild(panel, "cancel_button").enabled)
            panel.host.set_open_password()  // what Enter would raise is guarded by the field
            compare(submits.count, 2)
            findChild(panel, "confirm_field").item.enter_pressed("abcd")
            compare(submits.count, 2)
        }

        // The password panel answers the keys of each of its fields: Return runs its one action
        // (the save, or the removal), Escape leaves the password as it is, as "Annuler" does.
        function test_password_panel_keys_data() {
            return [
                { tag: "Return in the new password saves", mode: 1, field: "new_field", key: Qt.Key_Return,
                  sets: 1, removes: 0, mode_after: 1 },
                { tag: "Return in the current password saves", mode: 1, field: "current_field", key: Qt.Key_Return,
                  sets: 1, removes: 0, mode_after: 1 },
                { tag: "Return in the current password removes", mode: 2, field: "current_field", key: Qt.Key_Return,
                  sets: 0, removes: 1, mode_after: 2 },
                { tag: "Escape", mode: 1, field: "new_field", key: Qt.Key_Escape, sets: 0, removes: 0, mode_after: 0 },
            ]
        }
        function test_password_panel_keys(data) {
            const page = make({ settings_section: 0, open_password_state_known: true, open_password_enabled: true,
                                open_password_mode: data.mode, open_password_current_text: "abcd" })
            const panel = findChild(section(page, "general"), "password_panel").item
            const sets = spy(page, "set_open_password")
            const removes = spy(page, "remove_open_password")
            findChild(findChild(panel, data.field).item, "input").forceActiveFocus()
            keyClick(data.key)
            compare(sets.count, data.sets)
            compare(removes.count, data.removes)
            compare(page.open_password_mode, data.mode_after)
        }

        function test_error_texts_of_the_password_panel_data() {
            return [
                { tag: "1", code: 1, text: "Le mot de passe doit contenir au moins 4 caractères.", slot: "new_refusal",
                  field: "new_field" },
                { tag: "2", code: 2, text: "Le mot de passe est trop long (128 caractères maximum).",
                  slot: "new_refusal", field: "new_field" },
                { tag: "3", code: 3, text: "La confirmation ne correspond pas.", slot: "error_row",
                  field: "confirm_field" },
                { tag: "4", code: 4, text: "Le mot de passe actuel est incorrect.", slot: "current_refusal",
                  field: "current_field" },
                { tag: "5", code: 5, text: "Impossible d’enregistrer le mot de passe.", slot: "error_row" },
                { tag: "9", code: 9, text: "Impossible d’enregistrer le mot de passe.", slot: "error_row" },
            ]
        }
        // Each refusal shows alone, right under the field it names (a general one above the
        // buttons).
        function test_error_texts_of_the_password_panel(data) {
            const page = make({ settings_section: 0, open_password_state_known: true, open_password_enabled: true,
                                open_password_mode: 1, open_password_error: data.code })
            const panel = findChild(section(page, "general"), "password_panel").item
            waitForRendering(panel)
            const shown = findChild(panel, data.slot)
            compare(shown.text, data.text)
            verify(shown.visible, data.slot + " shows")
            for (const other of ["current_refusal", "new_refusal", "error_row"]) {
                if (other !== data.slot) verify(!findChild(panel, other).visible, other + " stays empty")
            }
            if (data.field) {
                const field = findChild(panel, data.field)
                const gap = shown.mapToItem(panel, 0, 0).y - field.mapToItem(panel, 0, field.height).y
                verify(gap >= 0 && gap <= 12, "right under " + data.field + ": " + gap + " px")
            }
        }

        function test_another_file_waits_for_running_writes_data() {
            return [
                { tag: "idle", password: false, importing: false, backup: false, enabled: true },
                { tag: "password request", password: true, importing: false, backup: false, enabled: false },
                { tag: "import", password: false, importing: true, backup: false, enabled: false },
                { tag: "backup", password: false, importing: false, backup: true, enabled: false },
            ]
        }
        function test_another_file_waits_for_running_writes(data) {
            const page = make({ settings_section: 0, open_password_busy: data.password, import_busy: data.importing,
                                backup_busy: data.backup })
            const button = findChild(section(page, "general"), "relaunch_button")
            compare(button.enabled, data.enabled)
            const relaunches = spy(page, "request_relaunch")
            mouseClick(button)
            compare(relaunches.count, data.enabled ? 1 : 0)
        }

        function test_choices_save_the_three_values_and_a_repick_writes_nothing() {
            const page = make({ settings_section: 0, language_index: 0, regional_format_choice: 0, currency_index: 0 })
            const general = section(page, "general")
            const saves = spy(page, "save_international_preferences")
            const currency = findChild(findChild(general, "currency_row"), "box")
            currency.activated(2)
            compare(saves.count, 1)
            compare(Array.from(saves.signalArguments[0]), [0, 0, 2])
            compare(page.currency_index, 2)
            const region = findChild(findChild(general, "regional_format_row"), "box")
            region.activated(1)
            compare(Array.from(saves.signalArguments[1]), [0, 1, 2])
            compare(page.regional_format_choice, 1)
            // The entry already chosen stores nothing again.
            region.activated(1)
            findChild(findChild(general, "language_row"), "box").activated(0)
            compare(saves.count, 2)
            // A value from the window shows at once.
            page.currency_index = 6
            compare(currency.currentIndex, 6)
        }

        function test_the_currency_box_keeps_its_choice_when_its_entries_change() {
            const page = make({ settings_section: 0, currency_index: 5 })
            const general = section(page, "general")
            const box = findChild(findChild(general, "currency_row"), "box")
            compare(box.currentIndex, 5)
            const saves = spy(page, "save_international_preferences")
            verify(UiLanguage.select("de"))
            compare(box.textAt(5), "BRL — Brasilianischer Real")
            compare(box.currentIndex, 5)
            compare(page.currency_index, 5)
            compare(saves.count, 0)
        }

        function test_theme_tiles() {
            const page = make({ settings_section: SettingsSections.appearance, theme_index: 1 })
            const appearance = section(page, "appearance")
            const saves = spy(page, "save_appearance_theme")
            for (let i = 0; i < 5; ++i) {
                const tile = findChild(appearance, "theme_tile_" + i)
                compare(tile.x, 126 * i)
                compare(tile.width, 118)
                compare(tile.height, 98)
                compare(tile.selected, i === 1)
                // One choice among the themes, the chosen one heard checked.
                compare(tile.Accessible.role, Accessible.RadioButton)
                verify(tile.Accessible.checkable)
                compare(tile.Accessible.checked, i === 1)
            }
            // Each swatch shows its own theme.
            for (let i = 0; i < 5; ++i) {
                same_colour(findChild(findChild(appearance, "theme_tile_" + i), "swatch").color, Theme.accent_of(i), "swatch")
            }
            mouseClick(findChild(appearance, "theme_tile_3"))
            compare(page.theme_index, 3)
            compare(saves.count, 1)
            compare(saves.signalArguments[0][0], 3)
            // The theme in use stores nothing again.
            mouseClick(findChild(appearance, "theme_tile_3"))
            compare(saves.count, 1)
            // A click gives no focus; the keyboard does, and Space or Return choose.
            const tile = findChild(appearance, "theme_tile_4")
            verify(!findChild(tile, "focus_ring").active)
            findChild(tile, "focus_scope").forceActiveFocus()
            verify(findChild(tile, "focus_ring").active)
            keyClick(Qt.Key_A)
            compare(saves.count, 1)
            keyClick(Qt.Key_Space)
            compare(page.theme_index, 4)
            compare(saves.count, 2)
        }

        // The tiles are one radio group: the arrows move the keyboard to the tile before or after
        // the one holding it, round the group, and choose it, ring drawn; other keys walk nothing.
        function test_the_arrows_walk_the_theme_tiles_data() {
            return [
                { tag: "Right", from: 1, key: Qt.Key_Right, to: 2 },
                { tag: "Down", from: 1, key: Qt.Key_Down, to: 2 },
                { tag: "Left", from: 1, key: Qt.Key_Left, to: 0 },
                { tag: "Up", from: 1, key: Qt.Key_Up, to: 0 },
                { tag: "Right from the last", from: 4, key: Qt.Key_Right, to: 0 },
                { tag: "Left from the first", from: 0, key: Qt.Key_Left, to: 4 },
            ]
        }

        function test_the_arrows_walk_the_theme_tiles(data) {
            const page = make({ settings_section: SettingsSections.appearance, theme_index: data.from })
            const appearance = section(page, "appearance")
            const saves = spy(page, "save_appearance_theme")
            const from = findChild(appearance, "theme_tile_" + data.from)
            findChild(from, "focus_scope").forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            const to = findChild(appearance, "theme_tile_" + data.to)
            verify(findChild(to, "focus_scope").activeFocus, "the keyboard went with the arrow")
            verify(findChild(to, "focus_ring").active, "ringed")
            compare(page.theme_index, data.to)
            compare(to.Accessible.checked, true)
            compare(from.Accessible.checked, false)
            compare(saves.count, 1)
            compare(saves.signalArguments[0][0], data.to)
        }

        function test_tile_colours_data() {
            return [
                { tag: "Blue", theme: 0 },
                { tag: "Dark", theme: 4 },
            ]
        }
        function test_tile_colours(data) {
            Theme.theme_index = data.theme
            const page = make({ settings_section: SettingsSections.appearance, theme_index: data.theme, theme_error: "Échec" })
            const appearance = section(page, "appearance")
            const chosen = findChild(appearance, "theme_tile_" + data.theme)
            const other = findChild(appearance, "theme_tile_2")
            same_colour(other.color, Theme.surface, "fill")
            same_colour(other.border.color, Theme.border_subtle, "border")
            compare(other.border.width, 1)
            same_colour(chosen.border.color, Theme.accent, "selected border")
            compare(chosen.border.width, 2)
            same_colour(findChild(other, "label").color, Theme.text, "label")
            same_colour(findChild(appearance, "theme_error").color, Theme.error, "error")
            verify(findChild(appearance, "theme_error").visible)
        }

        function test_donation_follows_the_regional_format() {
            const page = make({ settings_section: SettingsSections.about, regional_format_choice: 3,
                                browser_open_failed: true, app_version: "1.26.12", donation_title: "Faire un don" })
            const about = section(page, "about")
            compare(findChild(about, "version").text, "Version 1.26.12")
            verify(findChild(about, "browser_error").visible)
            const opens = spy(page, "open_donation_page")
            mouseClick(findChild(about, "donation_button"))
            compare(opens.count, 1)
            compare(opens.signalArguments[0][0], 3)
            page.browser_open_failed = false
            verify(!findChild(about, "browser_error").visible)
        }

        function test_users_section_by_state_data() {
            return [
                { tag: "loading, none", persons: "none", busy: true, status: "", first: false, list: false, banner: false },
                { tag: "none", persons: "none", busy: false, status: "", first: true, list: false, banner: false },
                { tag: "none, failed", persons: "none", busy: false, status: "Échec", first: true, list: false, banner: true,
                  retry: true },
                // A household without persons keeps its first-user form while its name is added,
                // and the form, not the banner, shows the refusal of that name.
                { tag: "none yet, adding", persons: "none", busy: true, required: true, status: "", first: true,
                  list: false, banner: false },
                { tag: "none yet, refused", persons: "none", busy: false, required: true, status: "Nom invalide.",
                  first: true, list: false, banner: false, retry: false },
                { tag: "some, loading", persons: "two", busy: true, status: "", first: false, list: true, banner: false },
                { tag: "some, failed", persons: "two", busy: false, status: " ", first: false, list: true, banner: true,
                  retry: true },
                // A refusal (an invalid name, an owner of accounts) is not mended by trying again.
                { tag: "some, refused", persons: "two", busy: false, status: "Nom invalide.", first: false, list: true,
                  banner: true, retry: false },
            ]
        }
        function test_users_section_by_state(data) {
            const page = make({ settings_section: 1, persons: data.persons === "two" ? two_persons : no_persons,
                                persons_busy: data.busy, persons_status_text: data.status,
                                persons_status_retry: data.retry === true, persons_required: data.required === true })
            const users = section(page, "users")
            compare(findChild(users, "refreshing").visible, data.busy)
            compare(findChild(users, "first_user_form").active, data.first)
            compare(findChild(users, "users_list").active, data.list)
            compare(findChild(users, "status_banner").visible, data.banner)
            if (data.banner) {
                const retry = findChild(users, "retry_button")
                compare(retry.visible, data.retry)
            }
            if (data.banner && data.retry) {
                const loads = spy(page, "load_household_persons")
                findChild(users, "retry_button").clicked()
                compare(loads.count, 1)
            }
        }

        function test_first_user_form_adds_the_name_as_typed() {
            const page = make({ settings_section: 1, persons: no_persons, persons_busy: false, new_person_name: "An" })
            const form = findChild(section(page, "users"), "first_user_form").item
            const field = findChild(form, "name_field")
            compare(field.text, "An")
            field.forceActiveFocus()
            field.cursorPosition = 2
            keyClick(Qt.Key_N)
            compare(page.new_person_name, "Ann")
            const adds = spy(page, "add_person")
            // Return in the name adds the user, as the card's one button does.
            keyClick(Qt.Key_Return)
            compare(adds.count, 1)
            compare(adds.signalArguments[0][0], "Ann")
            mouseClick(findChild(form, "add_button"))
            compare(adds.count, 2)
            compare(adds.signalArguments[1][0], "Ann")
        }

        // Adding the first user keeps its form, and the keyboard in its name, while the name is
        // added: the name refused, its refusal stands right under the name, in the danger colour,
        // and what is typed next lands in the name. A failure that trying again can mend stays
        // in the banner with its "Réessayer".
        function test_the_first_users_refusal_stands_under_its_name() {
            const page = make({ settings_section: 1, persons: no_persons, persons_busy: false, persons_required: true })
            const users = section(page, "users")
            const loader = findChild(users, "first_user_form")
            const form = loader.item
            const field = findChild(form, "name_field")
            const adds = spy(page, "add_person")
            // Pressed with the keyboard elsewhere, the button leaves it in the name.
            findChild(page, "settings_tab_1").forceActiveFocus()
            mouseClick(findChild(form, "add_button"))
            compare(adds.count, 1)
            verify(field.activeFocus)
            keyClick(Qt.Key_Return)
            compare(adds.count, 2)
            page.persons_busy = true
            compare(loader.item, form)
            verify(field.activeFocus)
            verify(!findChild(form, "add_button").enabled)
            keyClick(Qt.Key_Return)
            compare(adds.count, 2)
            page.persons_status_text = "Nom invalide."
            page.persons_busy = false
            const message = findChild(form, "form_message")
            verify(message.visible)
            compare(message.text, "Nom invalide.")
            same_colour(message.color, Theme.error, "the refusal")
            const field_bottom = field.mapToItem(users, 0, field.height).y
            const message_top = message.mapToItem(users, 0, 0).y
            verify(message_top >= field_bottom && message_top - field_bottom <= 24,
                   "the refusal is right under the name: " + message_top + " for " + field_bottom)
            compare(findChild(form, "card").height, 180)
            verify(!findChild(users, "status_banner").visible)
            verify(field.activeFocus)
            keyClick(Qt.Key_B)
            compare(page.new_person_name, "b")
            page.persons_status_retry = true
            verify(!message.visible)
            verify(findChild(users, "status_banner").visible)
        }

        // The add-user panel answers the keys of its name: Return adds (not while a users
        // operation runs), Escape hides the panel without adding.
        function test_add_user_panel_keys_data() {
            return [
                { tag: "Return", key: Qt.Key_Return, busy: false, adds: 1, open: true },
                { tag: "Enter", key: Qt.Key_Enter, busy: false, adds: 1, open: true },
                { tag: "Return while an operation runs", key: Qt.Key_Return, busy: true, adds: 0, open: true },
                { tag: "Escape", key: Qt.Key_Escape, busy: false, adds: 0, open: false },
                { tag: "Escape while an operation runs", key: Qt.Key_Escape, busy: true, adds: 0, open: true },
            ]
        }
        function test_add_user_panel_keys(data) {
            const page = make({ settings_section: 1, persons: two_persons, persons_busy: false,
                                add_person_form_open: true, new_person_name: "Cleo" })
            const form = findChild(section(page, "users"), "add_user_form").item
            const adds = spy(page, "add_person")
            findChild(form, "name_field").forceActiveFocus()
            page.persons_busy = data.busy
            keyClick(data.key)
            compare(adds.count, data.adds)
            if (data.adds > 0) {
                compare(adds.signalArguments[0][0], "Cleo")
            }
            compare(page.add_person_form_open, data.open)
        }

        function test_deleting_a_user_asks_first() {
            const page = make({ settings_section: 1, persons: two_persons, persons_busy: false })
            const users = section(page, "users")
            const list = findChild(users, "users_list").item
            waitForRendering(list)
            // Names are shown as typed, never as markup.
            const rows = []
            for (let i = 0; i < list.contentItem.children.length; ++i) {}
            const deletes = spy(page, "delete_person")
            const buttons = []
            function collect(item) {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.objectName === "delete_button") buttons.push(child)
                    if (child.objectName === "name") compare(child.textFormat, Text.PlainText)
                    collect(child)
                }
            }
            collect(list)
            compare(buttons.length, 2)
            mouseClick(buttons[1])
            const dialog = findChild(users, "delete_user_dialog")
            verify(dialog.active)
            compare(users.pending_delete_id, "p-2")
            keyClick(Qt.Key_Escape)
            verify(!dialog.active)
            compare(deletes.count, 0)
            mouseClick(buttons[1])
            findChild(dialog.item, "confirm_button").clicked()
            compare(deletes.count, 1)
            compare(deletes.signalArguments[0][0], "p-2")
            verify(!dialog.active)
        }

        // The question names the user it deletes, as typed (never as markup), in every language.
        // A question over a section is one modal surface of the window: the page's heading, tabs and
        // margins shade themselves, so does the side bar, and a click beside it moves no keyboard
        // off it, however it ends: answered, hidden by its host, or gone with its page.
        function test_a_question_shades_the_window_until_it_ends_data() {
            return [
                { tag: "answered", end: (page, dialog) => mouseClick(findChild(dialog.item, "cancel_button")) },
                { tag: "hidden", end: (page, dialog) => { dialog.item.visible = false } },
                { tag: "gone with its page", end: (page, dialog) => page.destroy() },
            ]
        }
        function test_a_question_shades_the_window_until_it_ends(data) {
            const page = make({ x: 220, width: 960, settings_section: 1, persons: two_persons, persons_busy: false })
            const shades = ["page_top_shade", "page_bottom_shade", "page_left_shade", "page_right_shade"]
                .map(name => findChild(page, name))
            verify(shades.every(shade => shade !== null))
            const users = section(page, "users")
            const list = findChild(users, "users_list").item
            waitForRendering(list)
            mouseClick(findChild(findChild(list, "rows").itemAt(1), "delete_button"))
            const dialog = findChild(users, "delete_user_dialog")
            verify(dialog.active)
            const cancel = findChild(dialog.item, "cancel_button")
            const beside = createTemporaryObject(beside_component, scene)
            const entry = findChild(beside, "beside_entry")
            const holds = (item) => {
                for (let at = scene.Window.activeFocusItem; at; at = at.parent) if (at === item) return true
                return false
            }

            tryVerify(() => holds(cancel), Patience.ms, "the question holds the keyboard")
            verify(shades.every(shade => shade.visible), "the page shades itself around the question")
            verify(beside.shaded, "the side bar shades itself beside the question")
            mouseClick(entry)
            verify(holds(cancel), "a click beside the question leaves the keyboard on it")

            data.end(page, dialog)
            tryVerify(() => !beside.shaded, Patience.ms, "the side bar lets go")
            if (data.tag !== "gone with its page")
                verify(shades.every(shade => !shade.visible), "the page lets go")
            mouseClick(entry)
            tryVerify(() => holds(entry), Patience.ms, "a click beside takes the keyboard once the question is gone")
        }

        function test_the_user_delete_question_names_the_user_data() {
            return [
                { tag: "fr", code: "", message: "\"<b>Bob</b>\" sera retiré de la liste." },
                { tag: "en", code: "en", message: "\"<b>Bob</b>\" will be removed from the list." },
                { tag: "es", code: "es", message: "\"<b>Bob</b>\" se eliminará de la lista." },
                { tag: "pt", code: "pt", message: "\"<b>Bob</b>\" será removido da lista." },
                { tag: "de", code: "de", message: "\"<b>Bob</b>\" wird aus der Liste entfernt." },
            ]
        }

        function test_the_user_delete_question_names_the_user(data) {
            verify(UiLanguage.select(data.code))
            const page = make({ settings_section: 1, persons: two_persons, persons_busy: false })
            const users = section(page, "users")
            const list = findChild(users, "users_list").item
            waitForRendering(list)
            const rows = findChild(list, "rows")
            mouseClick(findChild(rows.itemAt(1), "delete_button"))
            const dialog = findChild(users, "delete_user_dialog")
            verify(dialog.active)
            const message = findChild(dialog.item, "message")
            compare(message.text, data.message)
            compare(message.textFormat, Text.PlainText)
        }

        function test_add_user_panel_data() {
            return [
                { tag: "wide", width: 1180, panel: 380 },
                { tag: "narrow", width: 900, panel: 380 },
                { tag: "very narrow", width: 400, panel: 360 },
            ]
        }
        function test_add_user_panel(data) {
            const page = make({ width: data.width, settings_section: 1, persons: two_persons, persons_busy: false })
            const users = section(page, "users")
            verify(!findChild(users, "add_user_form").active)
            mouseClick(findChild(findChild(users, "users_list").item, "add_button"))
            compare(page.add_person_form_open, true)
            const loader = findChild(users, "add_user_form")
            verify(loader.active)
            compare(loader.width, data.panel)
            const form = loader.item
            page.persons_busy = true
            verify(!findChild(form, "confirm_button").enabled)
            verify(!findChild(form, "cancel_button").enabled)
            verify(findChild(form, "close_button").enabled)
            page.persons_busy = false
            page.new_person_name = "Cleo"
            const adds = spy(page, "add_person")
            mouseClick(findChild(form, "confirm_button"))
            compare(adds.signalArguments[0][0], "Cleo")
            // Its refusal shows in the form, above its buttons, not in the list's banner.
            page.persons_status_text = "Nom invalide."
            const message = findChild(form, "form_message")
            verify(message.visible)
            verify(message.mapToItem(form, 0, 0).y + message.height
                   <= findChild(form, "divider").mapToItem(form, 0, 0).y)
            verify(!findChild(users, "status_banner").visible)
            mouseClick(findChild(form, "close_button"))
            compare(page.add_person_form_open, false)
            verify(!loader.active)
        }

        // More users than the section holds: the list ends under its last whole row in every
        // height the page leaves it, the others scrolled into view, never on a row cut in half.
        function test_a_long_list_of_users_ends_on_a_whole_row_data() {
            return [430, 455, 480, 505, 530, 560, 600].map(height => ({ tag: "page " + height, height: height }))
        }
        function test_a_long_list_of_users_ends_on_a_whole_row(data) {
            const page = make({ width: 633, height: data.height, settings_section: 1, persons: nine_persons,
                                persons_busy: false })
            const list = findChild(section(page, "users"), "users_list").item
            Patience.settle(test_case, page)
            verify(list.contentHeight > list.height + 1, "fewer users shown than the household has")
            const view = list.contentItem
            const rows = []
            function collect(item) {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.objectName === "delete_button") rows.push(child.parent)
                    else collect(child)
                }
            }
            collect(view)
            compare(rows.length, 9)
            let whole = 0
            for (const row of rows) {
                const top = row.mapToItem(list, 0, 0).y
                const bottom = top + row.height
                verify(bottom <= list.height + 0.5 || top >= list.height - 0.5,
                       row.person_name + " from " + top + " to " + bottom + " in " + list.height + " px")
                if (bottom <= list.height + 0.5) ++whole
            }
            verify(whole >= 1, "the first user whole")
        }

        function test_texts_in_five_languages_data() {
            return [
                { tag: "fr", code: "", title: "Paramètres", general: "Général", theme: "Thème", another: "Ouvrir un autre fichier", first: "Premier utilisateur" },
                { tag: "de", code: "de", title: "Einstellungen", general: "Allgemein", theme: "Design", another: "Andere Datei öffnen", first: "Erster Benutzer" },
                { tag: "en", code: "en", title: "Settings", general: "General", theme: "Theme", another: "Open another file", first: "First user" },
                { tag: "es", code: "es", title: "Ajustes", general: "General", theme: "Tema", another: "Abrir otro archivo", first: "Primer usuario" },
                { tag: "pt", code: "pt", title: "Definições", general: "Geral", theme: "Tema", another: "Abrir outro ficheiro", first: "Primeiro utilizador" },
            ]
        }
        function test_texts_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            const page = make({ width: 900, settings_section: 0, persons: no_persons, persons_busy: false,
                                open_password_state_known: true })
            compare(findChild(page, "page_header").title, data.title)
            compare(findChild(page, "settings_tab_0").text, data.general)
            const general = section(page, "general")
            compare(findChild(general, "relaunch_button").text, data.another)
            // Every single-line text of the General section fits its width at 900 px.
            for (const name of ["description", "data_file_heading", "password_heading"]) {
                const label = findChild(general, name)
                verify(label.implicitWidth <= label.width, name + " " + label.implicitWidth + " > " + label.width)
            }
            // Every tab label fits, selected (bolder) or not, and the strip keeps within the
            // page's margins (at 900 px each tab is as wide as its label).
            const last = findChild(page, "settings_tab_6")
            verify(last.x + last.width <= 900 - 48, "the strip within the margins: " + (last.x + last.width))
            for (let i = 0; i < 7; ++i) {
                const tab = findChild(page, "settings_tab_" + i)
                for (const selected of [false, true]) {
                    page.settings_section = selected ? i : 9
                    const label = findChild(tab, "label")
                    verify(label.implicitWidth <= label.width, "tab " + i + " " + label.implicitWidth + " > " + label.width)
                }
                compare(tab.Accessible.name, page.tab_labels[i])
            }
            page.settings_section = 0
            page.settings_section = 5
            const appearance = section(page, "appearance")
            compare(findChild(appearance, "heading").text, data.theme)
            const hint = findChild(appearance, "hint")
            verify(hint.implicitWidth <= hint.width, "hint")
            for (let i = 0; i < 5; ++i) {
                const label = findChild(findChild(appearance, "theme_tile_" + i), "label")
                verify(label.implicitWidth <= 94, "tile " + i)
            }
            page.settings_section = 1
            compare(findChild(findChild(section(page, "users"), "first_user_form").item, "title").text, data.first)
            page.settings_section = 6
            const about = section(page, "about")
            for (const name of ["version", "description", "information_heading", "storage_note"]) {
                const label = findChild(about, name)
                verify(label.implicitWidth <= label.width, name)
            }
        }

        function test_the_backups_tab_holds_the_backups_section_linked_to_the_page() {
            const page = make({ settings_section: SettingsSections.backups, backup_selected_summary: "sauvegarde.qmbackup",
                                backup_busy: true, restore_confirm_open: true })
            const backups = section(page, "backups")
            compare(backups.objectName, "backups_section")
            compare(backups.backup_selected_summary, "sauvegarde.qmbackup")
            verify(backups.backup_busy)
            verify(backups.restore_confirm_open, "the page's value wins when the section is made")
            backups.restore_confirm_open = false
            verify(!page.restore_confirm_open)
            const restores = spy(page, "restore_backup")
            backups.restore_backup()
            compare(restores.count, 1)
        }

        // A result or a refusal of no field is an alert named by its words, which a screen
        // reader reads out as it shows: a backup made, a restore done, the theme not saved, the
        // browser not opened.
        function test_results_of_no_field_are_alerts_data() {
            return [
                { tag: "backup created", tab: "backups", section: SettingsSections.backups,
                  properties: { backup_success_text: "Sauvegarde créée avec succès." }, line: "backup_success_line",
                  text: "Sauvegarde créée avec succès." },
                { tag: "restore done", tab: "backups", section: SettingsSections.backups,
                  properties: { backup_success_text: "Restauration terminée. Sauvegarde de secours : a.qmbackup" },
                  line: "backup_success_line", text: "Restauration terminée. Sauvegarde de secours : a.qmbackup" },
                { tag: "theme not saved", tab: "appearance", section: SettingsSections.appearance,
                  properties: { theme_error: "Impossible d’enregistrer le thème sur cet appareil." }, line: "theme_error",
                  text: "Impossible d’enregistrer le thème sur cet appareil." },
                { tag: "browser not opened", tab: "about", section: SettingsSections.about,
                  properties: { browser_open_failed: true }, line: "browser_error",
                  text: "Impossible d’ouvrir le navigateur. Réessayez." },
            ]
        }
        function test_results_of_no_field_are_alerts(data) {
            const properties = Object.assign({ settings_section: data.section }, data.properties)
            const shown = section(make(properties), data.tab)
            let line = findChild(shown, data.line)
            verify(line, data.line)
            // A line a loader makes is its item.
            if (line.item !== undefined) line = line.item
            tryVerify(() => line && line.visible, Patience.ms, "shown")
            compare(line.text, data.text)
            compare(line.Accessible.role, Accessible.AlertMessage, "an alert")
            compare(line.Accessible.name, data.text)
        }

        function test_the_imports_and_categories_tabs_hold_their_sections_linked_to_the_page() {
            const page = make({ settings_section: SettingsSections.imports, import_file_name: "relevé.csv",
                                import_date_column: 3, import_busy: true })
            const imports = section(page, "imports")
            compare(imports.objectName, "imports_section")
            compare(imports.import_file_name, "relevé.csv")
            compare(imports.import_date_column, 3, "the page's value wins when the section is made")
            verify(imports.import_busy)
            imports.import_date_column = 1
            compare(page.import_date_column, 1)
            const analyses = spy(page, "analyze_csv")
            imports.analyze_csv()
            compare(analyses.count, 1)

            page.categories_status_text = "Refusé"
            page.settings_section = SettingsSections.categories
            const categories = section(page, "categories")
            compare(categories.objectName, "categories_section")
            compare(categories.categories_status_text, "Refusé")
            categories.categories_tab_index = 3
            compare(page.categories_tab_index, 3)
            page.categories_busy = true
            verify(categories.categories_busy, "the section follows the page's busy state")
            const deletions = spy(page, "delete_category")
            categories.delete_category("c-1")
            compare(deletions.signalArguments[0][0], "c-1")
        }

        // A tab that takes the keyboard while the imports scrolled the page's top away shows that
        // top again as the program's move, not as the user's scroll: the keyboard is still followed
        // into view as Tab goes on through the section.
        function test_the_page_top_a_tab_shows_leaves_the_keyboard_followed() {
            const page = make({ width: 1180, height: 400, settings_section: SettingsSections.imports,
                                import_file_name: "relevé.csv" })
            const imports = section(page, "imports")
            const view = imports.scrolling_view
            tryVerify(() => view.contentHeight > view.height + 100, Patience.ms, "the section scrolls")
            // The user scrolls the section, and the page's top with it, away.
            view.contentY = view.contentHeight - view.height
            verify(page.top_scrolled > 0)
            findChild(findChild(page, "settings_tab_6"), "focus_scope").forceActiveFocus(Qt.TabFocusReason)
            tryCompare(page, "top_scrolled", 0)
            const in_view = (item) => {
                const top = item.mapToItem(view, 0, 0).y
                return top >= -0.5 && top + item.height <= view.height + 0.5
            }
            let reached = 0
            for (let step = 0; step < 30 && reached < 8; ++step) {
                keyClick(Qt.Key_Tab)
                const focus = page.Window.activeFocusItem
                let inside = false
                for (let at = focus; at; at = at.parent) inside = inside || at === view.contentItem
                if (!inside) continue
                ++reached
                tryVerify(() => in_view(focus), Patience.ms, (focus.objectName || focus) + " is followed into view")
            }
            verify(reached >= 4, "Tab went on through the section: " + reached)
            verify(view.contentY > 0, "the section scrolled to follow the keyboard")
        }

        // The question before an import of the valid rows shades the whole page around its card,
        // wherever the section is scrolled: the section under its backdrop, the page's heading
        // and tabs, and the margins beside them, none left bright. The page's room in a window of
        // 1280 x 720, and at display scale 1.5, in French and German.
        function test_the_import_question_shades_the_whole_page_data() {
            const cases = []
            for (const code of ["", "de"]) {
                for (const [width, height, at] of [[1060, 720, "1280x720"], [633, 480, "scale 1.5"]]) {
                    for (const scrolled of ["top", "part", "end"]) {
                        cases.push({ tag: (code || "fr") + " " + at + " " + scrolled, code: code, width: width,
                                     height: height, scrolled: scrolled })
                    }
                }
            }
            return cases
        }
        function test_the_import_question_shades_the_whole_page(data) {
            verify(UiLanguage.select(data.code))
            const rows = Qt.createQmlObject("import QtQuick; ListModel {}", scene)
            for (let i = 0; i < 40; ++i) {
                rows.append({ row_text: String(i + 2), date_text: "05/03/2024", label: "LIGNE " + i, category_text: "",
                              amount_text: "1,00 €", status_text: "Valide", status: 0 })
            }
            const page = make({ width: data.width, height: data.height, settings_section: SettingsSections.imports,
                                import_file_name: "relevé.csv", import_preview_rows: rows, import_preview_state: true,
                                import_error_text: "1 ligne contient encore des erreurs.",
                                import_column_names: ["Date", "Libellé", "Débit", "Crédit"],
                                import_optional_column_names: ["Aucune", "Date", "Libellé", "Débit", "Crédit"] })
            const imports = section(page, "imports")
            const view = imports.scrolling_view
            tryVerify(() => view.contentHeight > view.height + 200, Patience.ms, "the section scrolls")
            view.contentY = data.scrolled === "top" ? 0 : data.scrolled === "part" ? 100
                                                                                  : view.contentHeight - view.height
            Patience.settle(test_case, page)
            imports.confirm_open = true
            const dialog = findChild(imports, "confirm_dialog")
            const card = findChild(dialog, "card")
            tryVerify(() => dialog.visible && card.height > 0)
            Patience.settle(test_case, page)
            const after = grabImage(page)
            const box = card.mapToItem(page, 0, 0)
            // The page as it stands under the question, without it.
            const scrolled = view.contentY
            imports.confirm_open = false
            tryVerify(() => !dialog.visible)
            view.contentY = scrolled
            Patience.settle(test_case, page)
            compare(view.contentY, scrolled)
            const before = grabImage(page)
            const bright = []
            for (let y = 2; y < data.height; y += 7) {
                for (let x = 2; x < data.width; x += 11) {
                    // The card and its shadow are the question's own.
                    if (x >= box.x - 40 && x <= box.x + card.width + 40 && y >= box.y - 40 && y <= box.y + card.height + 48) {
                        continue
                    }
                    const was = before.pixel(x, y)
                    const is = after.pixel(x, y)
                    // Shaded once by the scrim, each channel keeps about half its light.
                    const lit = (c, d) => c * 255 > d * 255 * 0.62 + 3
                    if (lit(is.r, was.r) || lit(is.g, was.g) || lit(is.b, was.b)) bright.push(x + "," + y)
                }
            }
            verify(bright.length === 0, bright.length + " points left bright, from " + bright.slice(0, 6).join(" "))
        }

        function test_names_and_messages_are_plain_text() {
            const page = make({ settings_section: 0, data_file_path: "/tmp/<b>x</b>.qmdata",
                                preferences_error_text: "<i>e</i>" })
            const general = section(page, "general")
            compare(findChild(general, "data_file_path").textFormat, Text.PlainText)
            compare(findChild(general, "data_file_path").text, "/tmp/<b>x</b>.qmdata")
            compare(findChild(general, "preferences_error").textFormat, Text.PlainText)
            page.settings_section = 1
            page.persons = two_persons
            page.persons_status_text = "<img src='http://x'>"
            compare(findChild(section(page, "users"), "message").textFormat, Text.PlainText)
        }
    }
}
