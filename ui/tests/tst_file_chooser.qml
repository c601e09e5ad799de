import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience

Item {
    id: scene
    width: 808
    height: 544

    // What lies behind the dialog in a window: a control the keyboard could reach.
    Button {
        objectName: "behind_the_dialog"
        text: "Derrière"
    }

    ListModel { id: segments_model }
    ListModel { id: places_model }
    ListModel { id: entries_model }

    Component {
        id: dialog_component
        FileChooserDialog {
            width: scene.width
            height: scene.height
            title: "Ouvrir une base existante"
            extension_hint: ".sqlite / .db"
            current_folder: "/home/u"
        }
    }

    Component {
        id: spy_component
        SignalSpy {}
    }

    TestCase {
        id: test_case
        name: "FileChooser"
        when: windowShown

        function rgb(r, g, b) { return Qt.rgba(r / 255, g / 255, b / 255, 1) }

        function same_colour(actual, expected, message) {
            verify(Qt.colorEqual(actual, expected), (message || "") + ": " + actual + " is not " + expected)
        }

        function spy_on(target, signal_name) {
            return createTemporaryObject(spy_component, scene, { target: target, signalName: signal_name })
        }

        function fill() {
            segments_model.append({ name: "/", path: "/" })
            segments_model.append({ name: "home", path: "/home" })
            segments_model.append({ name: "u", path: "/home/u" })
            places_model.append({ label: "Accueil", path: "/home/u", is_favorite: false })
            places_model.append({ label: "Documents", path: "/home/u/Documents", is_favorite: false })
            places_model.append({ label: "Archives", path: "/home/u/Archives", is_favorite: true })
            entries_model.append({ name: "Documents", path: "/home/u/Documents", kind: 0, is_folder: true })
            entries_model.append({ name: "menage.sqlite", path: "/home/u/menage.sqlite", kind: 1, is_folder: false })
            entries_model.append({ name: "old.qmbackup", path: "/home/u/old.qmbackup", kind: 2, is_folder: false })
            entries_model.append({ name: "odd", path: "/home/u/odd", kind: 7, is_folder: false })
        }

        // The dialog's layouts place their children when the window next polishes, not when
        // a property changes: a size or position read before that is the child's own implicit
        // one. Waits until nothing under `root` has a polish pending, so that what is measured
        // (and clicked) is what the next frame shows.
        function settle(root) {
            for (let round = 0; ; ++round) {
                const pending = polish_pending(root)
                if (pending === null) {
                    return
                }
                verify(round < 20, pending + " asks for a new layout at every frame")
                verify(waitForItemPolished(pending), "the layout of " + pending + " is never applied")
            }
        }

        function polish_pending(item) {
            if (isPolishScheduled(item)) {
                return item
            }
            for (let i = 0; i < item.children.length; ++i) {
                const pending = polish_pending(item.children[i])
                if (pending !== null) {
                    return pending
                }
            }
            return null
        }

        function make_dialog(properties) {
            const dialog = createTemporaryObject(dialog_component, scene, properties || {})
            dialog.path_segments = segments_model
            dialog.places = places_model
            dialog.entries = entries_model
            settle(dialog)
            return dialog
        }

        function row_of(dialog, index) {
            const listing = findChild(dialog, "listing")
            listing.forceLayout()
            return listing.itemAtIndex(index)
        }

        function init() {
            fill()
        }

        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
            segments_model.clear()
            places_model.clear()
            entries_model.clear()
            scene.width = 808
            scene.height = 544
            mouseMove(scene, 1, 1)
        }

        function test_layout_at_full_size() {
            const dialog = make_dialog()
            const card = findChild(dialog, "card")
            compare(card.width, 780)
            compare(card.height, 520)
            compare(card.x, 14)
            compare(card.y, 12)
            const places = findChild(dialog, "places_list")
            compare(places.width, 176)
            // 520 - 36 padding - 4 spacings - header 34 - path 35 - status band 42 - bottom 34.
            compare(findChild(dialog, "listing_panel").height, 291)
            compare(findChild(dialog, "cancel_button").width, 110)
            compare(findChild(dialog, "open_button").width, 120)
            dialog.save_mode = true
            dialog.status_text = "Impossible d’ouvrir ce dossier."
            settle(dialog)
            compare(findChild(dialog, "confirm_button").width, 130)
            verify(!findChild(dialog, "open_button").visible)
            compare(findChild(dialog, "status_view").height, 42)
            verify(findChild(dialog, "listing_panel").height < 345 - 54)
        }

        function test_places_column_width_and_absence() {
            scene.width = 703
            const dialog = make_dialog()
            compare(findChild(dialog, "places_list").width, 140)
            scene.width = 704
            settle(dialog)
            compare(findChild(dialog, "places_list").width, 176)
            places_model.clear()
            settle(dialog)
            verify(!findChild(dialog, "places_list").active)
            // The listing then takes the whole body row.
            compare(findChild(dialog, "listing_panel").width, 704 - 28 - 36)
        }

        // The built-in places' names fit their column whole in every language, at both
        // widths of the column, the current place's in its heavier weight too.
        function test_place_names_fit_in_five_languages_data() {
            const rows = []
            for (const code of ["", "de", "en", "es", "pt"]) {
                for (const width of [703, 808]) {
                    rows.push({ tag: (code || "fr") + " " + width, code: code, width: width })
                }
            }
            return rows
        }

        function test_place_names_fit_in_five_languages(data) {
            verify(UiLanguage.select(data.code))
            scene.width = data.width
            places_model.clear()
            const builtin = ["Accueil", "Documents", "Téléchargements", "Bases Quillmoor"]
            for (const label of builtin) {
                places_model.append({ label: label, path: "/home/u/" + label, is_favorite: false })
            }
            for (const current of builtin) {
                const dialog = make_dialog({ current_folder: "/home/u/" + current })
                const list = findChild(dialog, "places_list").item
                for (let i = 0; i < builtin.length; ++i) {
                    const label = findChild(list.children[i], "label")
                    verify(label.implicitWidth <= label.width,
                           label.text + " needs " + label.implicitWidth + " of " + label.width)
                }
                dialog.destroy()
            }
        }

        function test_current_place_and_labels() {
            const dialog = make_dialog()
            const list = findChild(dialog, "places_list").item
            const home = list.children[0]
            compare(findChild(home, "label").text, "Accueil")
            compare(findChild(home, "label").font.weight, 600)
            same_colour(findChild(home, "label").color, rgb(37, 99, 235), "current place in the accent")
            same_colour(home.color, rgb(234, 241, 255))
            const archives = list.children[2]
            compare(findChild(archives, "label").text, "Archives")
            compare(findChild(archives, "label").font.weight, 400)
            const navigate = spy_on(dialog, "navigate")
            mouseClick(archives)
            compare(navigate.count, 1)
            compare(navigate.signalArguments[0][0], 0)
            compare(navigate.signalArguments[0][1], "/home/u/Archives")
            dialog.busy = true
            mouseClick(archives)
            compare(navigate.count, 1, "busy: a click does nothing")
        }

        function test_folder_state_notice() {
            entries_model.clear()
            const dialog = make_dialog({ busy: true })
            const notice = findChild(dialog, "folder_notice")
            verify(notice.active)
            compare(notice.item.text, "Chargement…")
            dialog.busy = false
            compare(notice.item.text, "Aucun fichier compatible dans ce dossier.")
            // The text sits in the middle of the list box.
            settle(dialog)
            const panel = findChild(dialog, "listing_panel")
            const text = notice.item
            const middle = text.mapToItem(panel, 0, text.height / 2).y
            verify(Math.abs(middle - panel.height / 2) <= 1, "notice middle " + middle + " in a box of " + panel.height)
            compare(text.verticalAlignment, Text.AlignVCenter)
            entries_model.append({ name: "a.db", path: "/a.db", kind: 1, is_folder: false })
            verify(!notice.active)
            dialog.busy = true
            verify(!notice.active, "an old listing hides the notice while busy")
        }

        function test_rows_badges_and_clicks() {
            const dialog = make_dialog()
            const folder = row_of(dialog, 0)
            const database = row_of(dialog, 1)
            compare(findChild(folder, "badge_text").text, "▰")
            compare(findChild(folder, "badge_text").font.pixelSize, 14)
            compare(findChild(folder, "name").font.weight, 400)
            compare(findChild(database, "badge_text").text, "DB")
            compare(findChild(row_of(dialog, 2), "badge_text").text, "BK")
            compare(findChild(row_of(dialog, 3), "badge_text").text, "?")
            compare(findChild(database, "name").font.weight, 600)
            compare(database.height, 36)
            compare(findChild(database, "name").x, 46)

            const navigate = spy_on(dialog, "navigate")
            const activated = spy_on(dialog, "entry_activated")
            const open = findChild(dialog, "open_button").item
            verify(!open.enabled)
            // A click on a folder selects it; a double click opens it, once.
            mouseClick(folder)
            compare(navigate.count, 0)
            compare(dialog.selected_path, "/home/u/Documents")
            same_colour(folder.color, rgb(234, 241, 255), "selected folder")
            verify(open.enabled)
            mouseDoubleClickSequence(folder)
            compare(navigate.count, 1)
            compare(navigate.signalArguments[0][0], 0)
            compare(navigate.signalArguments[0][1], "/home/u/Documents")
            compare(activated.count, 0)
            // "Ouvrir" on a selected folder opens it too.
            mouseClick(open)
            compare(navigate.count, 2)
            compare(navigate.signalArguments[1][1], "/home/u/Documents")
            compare(activated.count, 0)
            mouseClick(database)
            compare(navigate.count, 2)
            compare(dialog.selected_path, "/home/u/menage.sqlite")
            same_colour(database.color, rgb(234, 241, 255), "selected row")
            compare(dialog.file_name, "", "open mode leaves the file name alone")
            verify(open.enabled)
            mouseClick(open)
            compare(activated.count, 1)
            compare(activated.signalArguments[0][0], "/home/u/menage.sqlite")
            compare(activated.signalArguments[0][1], false)

            dialog.save_mode = true
            mouseClick(row_of(dialog, 2))
            compare(dialog.file_name, "old.qmbackup")
            mouseDoubleClickSequence(row_of(dialog, 1))
            compare(activated.count, 2, "a double click opens the file once")
            compare(dialog.selected_path, "/home/u/menage.sqlite")
            compare(dialog.file_name, "menage.sqlite")
            // In save mode a folder's name never goes into the file name.
            mouseClick(row_of(dialog, 0))
            compare(dialog.file_name, "menage.sqlite")
            compare(navigate.count, 2)
            mouseClick(row_of(dialog, 1))

            // A new folder clears the selection.
            dialog.current_folder = "/home/u"
            compare(dialog.selected_path, "/home/u/menage.sqlite", "the same folder keeps it")
            dialog.current_folder = "/home"
            compare(dialog.selected_path, "")
        }

        function test_dialog_keys() {
            const dialog = make_dialog()
            const close = spy_on(dialog, "close_requested")
            const navigate = spy_on(dialog, "navigate")
            const activated = spy_on(dialog, "entry_activated")
            verify(findChild(dialog, "key_scope").activeFocus)
            keyClick(Qt.Key_Return)
            compare(activated.count, 0, "no selection: Return does nothing")
            // Return on a selected folder opens it; on a selected file chooses it.
            mouseClick(row_of(dialog, 0))
            findChild(dialog, "key_scope").forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(navigate.count, 1)
            compare(navigate.signalArguments[0][0], 0)
            compare(navigate.signalArguments[0][1], "/home/u/Documents")
            compare(activated.count, 0)
            dialog.selected_path = "/home/u/menage.sqlite"
            dialog.selected_is_folder = false
            keyClick(Qt.Key_Return, Qt.ShiftModifier)
            compare(activated.count, 1)
            compare(activated.signalArguments[0][1], false)
            dialog.busy = true
            keyClick(Qt.Key_Escape)
            keyClick(Qt.Key_Return)
            compare(close.count, 0)
            compare(activated.count, 1)
            keyClick(Qt.Key_Up, Qt.AltModifier)
            compare(navigate.count, 2, "Alt+Up works while busy")
            compare(navigate.signalArguments[1][0], 3)
            compare(navigate.signalArguments[1][1], "")
            dialog.busy = false
            keyClick(Qt.Key_L, Qt.ControlModifier | Qt.ShiftModifier)
            verify(!dialog.path_editing, "Ctrl+Shift+L is not the shortcut")
            keyClick(Qt.Key_L, Qt.ControlModifier)
            verify(dialog.path_editing)
            compare(dialog.path_text, "/home/u")
            const field = findChild(dialog, "path_field")
            verify(field.item.activeFocus)
            verify(!findChild(dialog, "path_bar").visible)
            // The folder shown is proposed, selected whole: a path typed replaces it.
            compare(field.item.selectedText, "/home/u")
            keyClick(Qt.Key_Escape)
            compare(close.count, 0, "Escape in the field does not close the dialog")
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_X)
            compare(dialog.path_text, "/home/x")
            keyClick(Qt.Key_Return)
            compare(navigate.count, 3)
            compare(navigate.signalArguments[2][0], 0)
            compare(navigate.signalArguments[2][1], "/home/x")
            verify(!dialog.path_editing)
            verify(findChild(dialog, "key_scope").activeFocus)
            keyClick(Qt.Key_Escape)
            compare(close.count, 1)
        }

        // Where Tab stops on the dialog's own keys (they move through the listing), the listing
        // is ringed in the accent colour; a field holding the keyboard takes the ring.
        function test_the_listing_is_ringed_while_the_dialogs_keys_hold_the_keyboard() {
            const dialog = make_dialog()
            const panel = findChild(dialog, "listing_panel")
            verify(findChild(dialog, "key_scope").activeFocus)
            same_colour(panel.border.color, Theme.accent, "ringed at opening")
            keyClick(Qt.Key_L, Qt.ControlModifier)
            verify(findChild(dialog, "path_field").item.activeFocus)
            same_colour(panel.border.color, Theme.teal, "the typed path holds the keyboard")
            keyClick(Qt.Key_Return)
            verify(findChild(dialog, "key_scope").activeFocus)
            same_colour(panel.border.color, Theme.accent, "ringed again")
        }

        // Up and Down move the selection through the listing as clicks would (a file's name
        // going into the name field in save mode), stopping at its ends; Return then opens it.
        function test_arrow_keys_move_the_selection_data() {
            return [
                { tag: "down from none", keys: [Qt.Key_Down], path: "/home/u/Documents" },
                { tag: "up from none", keys: [Qt.Key_Up], path: "/home/u/odd" },
                { tag: "down twice", keys: [Qt.Key_Down, Qt.Key_Down], path: "/home/u/menage.sqlite" },
                { tag: "stops at the end", keys: [Qt.Key_Up, Qt.Key_Down], path: "/home/u/odd" },
                { tag: "stops at the start", keys: [Qt.Key_Down, Qt.Key_Up, Qt.Key_Up], path: "/home/u/Documents" },
                { tag: "save mode fills the name", keys: [Qt.Key_Down, Qt.Key_Down], path: "/home/u/menage.sqlite",
                  save: true, name: "menage.sqlite" },
            ]
        }

        function test_arrow_keys_move_the_selection(data) {
            const dialog = make_dialog({ save_mode: !!data.save })
            const activated = spy_on(dialog, "entry_activated")
            findChild(dialog, "key_scope").forceActiveFocus()
            for (const key of data.keys) keyClick(key)
            compare(dialog.selected_path, data.path)
            if (data.save) {
                compare(dialog.file_name, data.name)
            } else {
                compare(dialog.selected_is_folder, data.path === "/home/u/Documents")
                keyClick(Qt.Key_Return)
                compare(activated.count + (dialog.selected_is_folder ? 1 : 0), 1, "Return opens the selection")
            }
        }

        // What a screen reader hears where the keyboard stands: the folder's list when Tab
        // reaches the listing, then the entry each arrow moves to, selected and ringed; the
        // file's name field by its caption, whatever name it holds or proposes.
        function test_the_keyboard_is_heard_on_the_entry_it_moved_to() {
            const dialog = make_dialog({ save_mode: true, file_name: "menage.sqlite",
                                         file_name_placeholder: "quillmoor.sqlite" })
            const input = findChild(dialog, "file_name_input")
            compare(input.Accessible.name, findChild(dialog, "file_name_label").text)
            const keys = findChild(dialog, "key_scope")
            keys.forceActiveFocus()
            compare(keys.Accessible.role, Accessible.List)
            compare(keys.Accessible.name, dialog.current_folder)
            const panel = findChild(dialog, "listing_panel")
            for (const step of [{ key: Qt.Key_Down, index: 0 }, { key: Qt.Key_Down, index: 1 },
                                { key: Qt.Key_Up, index: 0 }]) {
                keyClick(step.key)
                const row = row_of(dialog, step.index)
                verify(row.activeFocus, "entry " + step.index + " holds the keyboard")
                compare(row.Accessible.name, row.name)
                verify(row.Accessible.selected, "entry " + step.index + " is heard selected")
                same_colour(panel.border.color, Theme.accent, "the listing is ringed")
            }
            // A new listing takes the keyboard back to the listing's keys, which still answer.
            const navigate = spy_on(dialog, "navigate")
            keyClick(Qt.Key_Return)
            compare(navigate.count, 1, "Return opens the folder from the entry")
            dialog.entries = null
            dialog.entries = entries_model
            verify(keys.activeFocus, "the listing's keys hold the keyboard in the new listing")
        }

        // The listing's keys take the keyboard back as the press that hands it to them came:
        // ringed after a key, their ring waiting for the next key after a click.
        function test_the_listing_takes_the_keyboard_as_the_press_came_data() {
            return [
                { tag: "a click on the shade", press: "shade", waits: true },
                { tag: "a folder opened by a double click", press: "double_click", waits: true },
                { tag: "a folder opened by Return", press: "return", waits: false },
                { tag: "a typed path", press: "typed_path", waits: false },
            ]
        }
        function test_the_listing_takes_the_keyboard_as_the_press_came(data) {
            const dialog = make_dialog()
            const keys = findChild(dialog, "key_scope")
            const panel = findChild(dialog, "listing_panel")
            const new_listing = () => {
                dialog.entries = null
                dialog.entries = entries_model
            }
            if (data.press === "shade") {
                // The keyboard left the dialog: a click on its shade brings it back.
                scene.forceActiveFocus()
                verify(!keys.activeFocus)
                mouseClick(findChild(dialog, "backdrop"), 4, 4)
            } else if (data.press === "typed_path") {
                keyClick(Qt.Key_L, Qt.ControlModifier)
                verify(findChild(dialog, "path_field").item.activeFocus)
                keyClick(Qt.Key_Return)
            } else {
                keys.forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Down)
                verify(row_of(dialog, 0).activeFocus, "the folder's entry holds the keyboard")
                if (data.press === "double_click") mouseDoubleClickSequence(row_of(dialog, 0))
                else keyClick(Qt.Key_Return)
                new_listing()
            }
            verify(keys.activeFocus, "the listing's keys hold the keyboard")
            compare(keys.ring_waits_for_a_key, data.waits, "the ring waits for a key")
            compare(findChild(keys, "focus_ring").visible, !data.waits, "the ring is drawn")
            same_colour(panel.border.color, data.waits ? Theme.teal : Theme.accent, "the listing's border")
            keyClick(Qt.Key_Shift)
            verify(keys.activeFocus && keys.ringed, "the next key draws the ring")
        }

        // In save mode the dialog opens with the keyboard in the file's name: a name typed at
        // once goes there, and Return hands it to the host.
        function test_save_mode_opens_in_the_file_name() {
            const dialog = make_dialog({ save_mode: true, file_name: "" })
            const submitted = spy_on(dialog, "file_name_submitted")
            const input = findChild(dialog, "file_name_input")
            verify(input.activeFocus, "the file name has the focus")
            keyClick(Qt.Key_M)
            keyClick(Qt.Key_A)
            compare(dialog.file_name, "ma")
            keyClick(Qt.Key_Return)
            compare(submitted.count, 1)
            compare(submitted.signalArguments[0][0], "ma")
        }

        function test_busy_buttons_and_close() {
            const dialog = make_dialog({ busy: true })
            const close = spy_on(dialog, "close_requested")
            verify(!findChild(dialog, "cancel_button").enabled)
            verify(!findChild(dialog, "parent_button").enabled)
            mouseClick(findChild(dialog, "close_button"))
            compare(close.count, 0)
            dialog.busy = false
            mouseClick(findChild(dialog, "close_button"))
            mouseClick(findChild(dialog, "cancel_button"))
            compare(close.count, 2)
            const navigate = spy_on(dialog, "navigate")
            mouseClick(findChild(dialog, "parent_button"))
            compare(navigate.signalArguments[0][0], 3)
        }

        function test_save_mode_field_and_confirm() {
            const dialog = make_dialog({ save_mode: true, file_name: "menage.sqlite",
                                         file_name_placeholder: "quillmoor.sqlite", confirm_label: "Créer" })
            const submitted = spy_on(dialog, "file_name_submitted")
            const input = findChild(dialog, "file_name_input")
            compare(input.text, "menage.sqlite")
            compare(input.placeholderText, "quillmoor.sqlite")
            compare(findChild(dialog, "confirm_button").item.text, "Créer")
            input.forceActiveFocus()
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_Backspace)
            compare(dialog.file_name, "menage.sqlit")
            keyClick(Qt.Key_Return)
            compare(submitted.count, 1)
            compare(submitted.signalArguments[0][0], "menage.sqlit")
            dialog.file_name = ""
            mouseClick(findChild(dialog, "confirm_button").item)
            compare(submitted.count, 2)
            compare(submitted.signalArguments[1][0], "", "an empty name is the host's to refuse")
            dialog.busy = true
            verify(!input.enabled)
            verify(!findChild(dialog, "confirm_button").item.enabled)
        }

        // A dialog that names a file (the export's) closes on Escape from its name field too,
        // without submitting the name; Tab goes round the dialog's own controls.
        function test_escape_and_tab_from_the_file_name_field() {
            const dialog = make_dialog({ save_mode: true, file_name: "menage.csv" })
            const close = spy_on(dialog, "close_requested")
            const submitted = spy_on(dialog, "file_name_submitted")
            const input = findChild(dialog, "file_name_input")
            input.forceActiveFocus()
            for (let step = 0; step < 30; ++step) {
                keyClick(Qt.Key_Tab)
                let inside = false
                for (let item = scene.Window.activeFocusItem; item; item = item.parent) {
                    inside = inside || item === dialog
                }
                verify(inside, "Tab " + (step + 1) + " stays in the dialog")
            }
            input.forceActiveFocus()
            dialog.busy = true
            keyClick(Qt.Key_Escape)
            compare(close.count, 0, "not while busy")
            dialog.busy = false
            input.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            compare(close.count, 1)
            compare(submitted.count, 0)
        }

        function test_path_bar_segments() {
            const dialog = make_dialog()
            const bar = findChild(dialog, "path_bar")
            const first = findChild(bar, "pill")
            verify(first !== null)
            const row = bar.contentItem.children[0]
            compare(row.children.length, 4, "three segments and their repeater")
            const last = row.children[2]
            compare(findChild(last, "label").font.weight, 600)
            compare(findChild(row.children[0], "label").font.weight, 400)
            verify(!findChild(row.children[0], "separator").active)
            verify(findChild(last, "separator").active)
            same_colour(findChild(last, "label").color, rgb(32, 43, 58))
            const navigate = spy_on(dialog, "navigate")
            mouseClick(findChild(row.children[1], "pill"))
            compare(navigate.signalArguments[0][0], 0)
            compare(navigate.signalArguments[0][1], "/home")

            // A long path shows its end.
            const long_model = Qt.createQmlObject("import QtQuick; ListModel {}", scene)
            for (let i = 0; i < 30; ++i) {
                long_model.append({ name: "dossier-" + i, path: "/d" + i })
            }
            dialog.path_segments = long_model
            tryVerify(() => bar.contentX > 0 && Math.abs(bar.contentX - (bar.contentWidth - bar.width)) < 1)
            long_model.destroy()
        }

        function entries_of(count, folder) {
            const model = Qt.createQmlObject("import QtQuick; ListModel {}", scene)
            for (let i = 0; i < count; ++i) {
                model.append({ name: folder + i, path: "/" + folder + "/" + i, kind: 1, is_folder: false })
            }
            return model
        }

        function test_new_listing_keeps_the_scroll_offset() {
            const dialog = make_dialog()
            const listing = findChild(dialog, "listing")
            const height = listing.height
            const first = entries_of(50, "a")
            dialog.entries = first
            listing.contentY = 720
            const second = entries_of(50, "b")
            dialog.entries = second
            compare(listing.contentY, 720)
            const third = entries_of(25, "c")
            dialog.entries = third
            compare(listing.contentY, 25 * 36 - height)
            const fourth = entries_of(3, "d")
            dialog.entries = fourth
            compare(listing.contentY, 0)
            dialog.entries = entries_model
            for (const model of [first, second, third, fourth]) {
                model.destroy()
            }
        }

        function test_status_view_colour_and_dark_theme() {
            const dialog = make_dialog({ status_text: "Impossible d’ouvrir ce dossier." })
            const message = findChild(dialog, "status_message")
            compare(message.text, "Impossible d’ouvrir ce dossier.")
            // At the top of its band, right under the name field or the listing.
            compare(message.y, 0)
            // The line is indigo, lighter in Dark.
            same_colour(message.color, rgb(62, 65, 189), "status line")
            Theme.theme_index = 4
            same_colour(message.color, rgb(126, 132, 241), "dark status line")
            Theme.theme_index = 0
            dialog.status_text = ""
            verify(!findChild(dialog, "status_view").active)
            Theme.theme_index = 4
            same_colour(findChild(dialog, "card").color, rgb(23, 26, 33), "dark card")
            same_colour(row_of(dialog, 1).color, rgb(23, 26, 33), "dark row")
            same_colour(findChild(row_of(dialog, 1), "name").color, rgb(245, 247, 250))
            same_colour(findChild(row_of(dialog, 0), "badge_text").color, rgb(181, 189, 201))
        }

        // What the host's line says after a press, as a screen reader hears it and where it
        // leaves the keyboard. A refusal of the file chosen refuses no field: it is an alert, and
        // the listing tells it (its keys, and the entry holding the keyboard); the press it
        // answers takes the keyboard to the listing's keys, whether the host answers once a busy
        // check ends (the start window's) or a turn later without one (the CSV import's read),
        // and leaves it there when it was there. One that answers no press leaves the keyboard
        // where the press put it: on the button clicked, or where it was. A
        // refusal of the name typed is the name field's, and a notice refuses nothing: neither
        // is an alert or told by the listing.
        function test_a_refusal_of_the_file_chosen_is_heard_at_the_listing_data() {
            const chosen = { status: "Le fichier sélectionné est endommagé.", chosen: true, refusal: true }
            const name = { status: "Ce fichier existe déjà.", name: true, refusal: true }
            const notice = { status: "Choisissez où placer la base restaurée.", refusal: false }
            return [
                { tag: "file chosen, Ouvrir, a busy check", answer: chosen, busy: true, press: "click",
                  alert: true, told: true, keyboard: "key_scope" },
                { tag: "file chosen, Ouvrir, read later", answer: chosen, busy: false, press: "click",
                  alert: true, told: true, keyboard: "key_scope" },
                { tag: "file chosen, double click", answer: chosen, busy: false, press: "double_click",
                  alert: true, told: true, keyboard: "key_scope" },
                { tag: "file chosen, Return on Ouvrir", answer: chosen, busy: true, press: "return_on_open",
                  alert: true, told: true, keyboard: "key_scope" },
                { tag: "file chosen, Return on the listing's keys", answer: chosen, busy: true, press: "return",
                  alert: true, told: true, keyboard: "key_scope" },
                { tag: "file chosen, no press", answer: chosen, press: "none",
                  alert: true, told: true, keyboard: "close_button" },
                { tag: "name typed", save: true, answer: name, busy: true, press: "click",
                  alert: false, told: false, keyboard: "file_name_input" },
                { tag: "notice", answer: notice, busy: true, press: "click",
                  alert: false, told: false, keyboard: "open_button" },
            ]
        }

        function test_a_refusal_of_the_file_chosen_is_heard_at_the_listing(data) {
            const dialog = make_dialog({ save_mode: !!data.save, file_name: "menage.sqlite" })
            const keys = findChild(dialog, "key_scope")
            const listing = findChild(dialog, "listing")
            const entry = row_of(dialog, 1)
            // The host: a file or a name handed to it is answered with the row's line.
            const answer = () => {
                dialog.busy = false
                dialog.status_color = data.answer.refusal ? Theme.danger : Theme.status_notice
                dialog.chosen_refused = !!data.answer.chosen
                dialog.name_refused = !!data.answer.name
                dialog.status_text = data.answer.status
            }
            let check_line = null
            const handed = () => {
                if (data.busy) {
                    dialog.busy = true
                    dialog.status_text = "Vérification…"
                    check_line = findChild(dialog, "status_message")
                }
                Qt.callLater(answer)
            }
            dialog.entry_activated.connect(handed)
            dialog.file_name_submitted.connect(handed)
            mouseClick(entry)
            compare(dialog.selected_path, "/home/u/menage.sqlite")
            // The press comes from elsewhere than where the refusal takes the keyboard: the
            // dialog's ×, which stays enabled while the host is busy.
            findChild(findChild(dialog, "close_button"), "focus_scope").forceActiveFocus(Qt.TabFocusReason)
            const open = findChild(dialog, "open_button").item
            if (data.press === "click") {
                mouseClick(data.save ? findChild(dialog, "confirm_button").item : open)
            } else if (data.press === "double_click") {
                mouseDoubleClickSequence(entry)
            } else if (data.press === "return_on_open") {
                open.take_keyboard_by_tab()
                keyClick(Qt.Key_Return)
            } else if (data.press === "return") {
                keys.forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Return)
            } else {
                // Handed over without a press of the dialog's (the host answers it later).
                dialog.hand_over(entry.path, false)
            }
            tryVerify(() => dialog.status_text === data.answer.status && !dialog.busy, Patience.ms, "the host answered")
            const holder = data.keyboard === "key_scope" ? keys : findChild(dialog, data.keyboard)
            const holds = () => {
                for (let item = scene.Window.activeFocusItem; item; item = item.parent) {
                    if (item === holder) return true
                }
                return false
            }
            // Judged once what the answer left for later has run.
            Patience.settle(test_case, dialog)
            const path = (item) => item ? path(item.parent) + "/" + item.objectName : ""
            verify(holds(), "the keyboard is on " + data.keyboard + ", not " + path(scene.Window.activeFocusItem))
            const line = findChild(dialog, "status_message")
            compare(line.text, data.answer.status)
            compare(line.Accessible.role === Accessible.AlertMessage, data.alert, "an alert")
            // Shown as one where the check's notice stood, not the notice's line turned into one.
            if (data.alert && check_line !== null) verify(line !== check_line, "the alert shows anew")
            const told = data.told ? data.answer.status : ""
            compare(keys.Accessible.description, told, "the listing's keys tell it")
            compare(listing.Accessible.description, told, "the listing tells it")
            compare(entry.Accessible.description, "", "an entry without the keyboard tells nothing")
            // The entry refused holds the keyboard: it tells the refusal.
            row_of(dialog, 1).forceActiveFocus(Qt.TabFocusReason)
            compare(row_of(dialog, 1).Accessible.description, told, "the entry holding the keyboard tells it")
            // The line gone (its text first, as a host may clear it), nothing tells it any more.
            dialog.status_text = ""
            dialog.chosen_refused = false
            dialog.name_refused = false
            compare(keys.Accessible.description, "", "the refusal gone from the keys")
            compare(listing.Accessible.description, "", "the refusal gone from the listing")
            compare(row_of(dialog, 0).Accessible.description, "", "the refusal gone from the entry holding the keyboard")
        }

        // A refusal of the file chosen belongs to that file: once another entry is selected (by an
        // arrow, a click) or another folder listed, it shows no more, the entry then holding the
        // keyboard is heard without it, and coming back to the refused entry does not bring it
        // back; a change of its words (another language) while it stands keeps it. What refuses
        // no file (the name typed) stays whatever is selected.
        function test_a_refusal_of_the_file_chosen_goes_with_another_entry_data() {
            return [
                { tag: "Down to the next file", move: "down", chosen: true, heard_at: 2 },
                { tag: "Up to the folder above", move: "up", chosen: true, heard_at: 0 },
                { tag: "a click on another file", move: "click", chosen: true },
                { tag: "another folder listed", move: "folder", chosen: true },
                { tag: "its words changed", move: "words", chosen: true, stays: true, heard_at: 1 },
                { tag: "a name refused, Down", move: "down", save: true, stays: true },
            ]
        }

        function test_a_refusal_of_the_file_chosen_goes_with_another_entry(data) {
            const dialog = make_dialog({ save_mode: !!data.save, file_name: "menage.sqlite" })
            const keys = findChild(dialog, "key_scope")
            const listing = findChild(dialog, "listing")
            const refusal = data.chosen ? "Le fichier est vide." : "Ce fichier existe déjà."
            dialog.entry_activated.connect(() => Qt.callLater(() => {
                dialog.status_color = Theme.danger
                dialog.chosen_refused = !!data.chosen
                dialog.name_refused = !data.chosen
                dialog.status_text = refusal
            }))
            keys.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(dialog.selected_path, "/home/u/menage.sqlite")
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "status_text", refusal)
            const line = () => findChild(dialog, "status_message")
            tryVerify(() => line() !== null && line().text === refusal, Patience.ms, "the refusal shows")
            if (data.chosen) compare(listing.Accessible.description, refusal, "the listing tells it")
            if (data.move === "down" || data.move === "up") {
                row_of(dialog, 1).forceActiveFocus(Qt.TabFocusReason)
                keyClick(data.move === "down" ? Qt.Key_Down : Qt.Key_Up)
            } else if (data.move === "click") {
                mouseClick(row_of(dialog, 2))
            } else if (data.move === "folder") {
                dialog.current_folder = "/home/u/Documents"
            } else {
                dialog.status_text = "The file is empty."
            }
            const shown = data.move === "words" ? "The file is empty." : refusal
            Patience.settle(test_case, dialog)
            compare(line() !== null && line().text === shown, !!data.stays, "the line shows the refusal")
            const told = data.chosen && data.stays ? shown : ""
            compare(keys.Accessible.description, told, "the listing's keys")
            compare(listing.Accessible.description, told, "the listing")
            if (data.heard_at !== undefined) {
                row_of(dialog, data.heard_at).forceActiveFocus(Qt.TabFocusReason)
                compare(row_of(dialog, data.heard_at).Accessible.description, told,
                        "the entry holding the keyboard")
            }
            if (!data.chosen || data.move === "folder") return
            // Back on the refused entry: what went stays gone.
            row_of(dialog, 1).forceActiveFocus(Qt.TabFocusReason)
            mouseClick(row_of(dialog, 1))
            compare(dialog.selected_path, "/home/u/menage.sqlite")
            Patience.settle(test_case, dialog)
            compare(line() !== null && line().text === shown, !!data.stays, "the refusal back on its entry")
            compare(row_of(dialog, 1).Accessible.description, data.stays ? shown : "", "the entry refused")
        }

        // Tab reaches every place of the column, each heard by its name and the place of the
        // folder shown heard selected; Return or Space opens the place as a click does, and the
        // keyboard stays there.
        function test_every_place_is_reached_and_opened_by_keys() {
            const dialog = make_dialog({ current_folder: "/home/u" })
            const navigate = spy_on(dialog, "navigate")
            const reached = []
            findChild(dialog, "key_scope").forceActiveFocus()
            for (let step = 0; step < 30 && reached.length < places_model.count; ++step) {
                keyClick(Qt.Key_Tab)
                for (let item = scene.Window.activeFocusItem; item; item = item.parent) {
                    if (item.label !== undefined && item.path !== undefined && item.is_current !== undefined) {
                        if (reached.indexOf(item.path) < 0) reached.push(item.path)
                        break
                    }
                }
            }
            compare(reached.length, places_model.count, "places reached by Tab: " + reached)
            const list = findChild(dialog, "places_list").item
            const place = (i) => Array.from(list.children).find((child) => child.path === places_model.get(i).path)
            for (let i = 0; i < places_model.count; ++i) {
                const keys = findChild(place(i), "focus_scope")
                compare(keys.Accessible.name, places_model.get(i).label)
                compare(keys.Accessible.selected, places_model.get(i).path === "/home/u", places_model.get(i).label)
            }
            for (const key of [Qt.Key_Return, Qt.Key_Space]) {
                const keys = findChild(place(1), "focus_scope")
                keys.forceActiveFocus(Qt.TabFocusReason)
                verify(findChild(place(1), "focus_ring").visible, "the place holding the keyboard is ringed")
                keyClick(key)
                compare(navigate.signalArguments[navigate.count - 1][1], "/home/u/Documents")
                verify(keys.activeFocus, "the keyboard stays on the place opened")
            }
            compare(navigate.count, 2)
            dialog.busy = true
            keyClick(Qt.Key_Return)
            compare(navigate.count, 2, "nothing opens while the dialog is busy")
        }

        // Tab goes through the dialog as it is drawn: the places, then the listing's keys, then
        // the name field in save mode, then the buttons; Shift+Tab comes back the same way.
        function test_tab_goes_through_the_dialog_as_it_is_drawn_data() {
            return [{ tag: "open", save: false, after_listing: "cancel_button" },
                    { tag: "save", save: true, after_listing: "file_name_input" }]
        }
        function test_tab_goes_through_the_dialog_as_it_is_drawn(data) {
            const dialog = make_dialog({ current_folder: "/home/u", save_mode: data.save, file_name: "menage.sqlite" })
            const list = findChild(dialog, "places_list").item
            const last_place = Array.from(list.children).find((child) => child.path === "/home/u/Archives")
            const within = (name) => {
                for (let item = scene.Window.activeFocusItem; item; item = item.parent) {
                    if (item.objectName === name) return true
                }
                return false
            }
            findChild(last_place, "focus_scope").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(findChild(dialog, "key_scope").activeFocus, "the listing comes after the places")
            keyClick(Qt.Key_Tab)
            verify(within(data.after_listing), data.after_listing + " comes after the listing")
            keyClick(Qt.Key_Backtab)
            verify(findChild(dialog, "key_scope").activeFocus, "Shift+Tab comes back to the listing")
            keyClick(Qt.Key_Backtab)
            verify(findChild(last_place, "focus_scope").activeFocus, "and then to the last place")
        }

        // The entry an arrow moves to keeps the keyboard: the window's keeper, which hands a
        // keyboard resting on no control to one, counts it as the control it is.
        function test_the_entry_an_arrow_moves_to_keeps_the_keyboard() {
            const dialog = make_dialog()
            findChild(dialog, "key_scope").forceActiveFocus()
            keyClick(Qt.Key_Down)
            const row = row_of(dialog, 0)
            verify(row.activeFocus)
            // Longer than the keeper waits before it hands on a keyboard resting on no control.
            wait(400)
            verify(row.activeFocus, "the entry still holds the keyboard, not " + scene.Window.activeFocusItem)
            keyClick(Qt.Key_Down)
            verify(row_of(dialog, 1).activeFocus)
        }
    }
}
