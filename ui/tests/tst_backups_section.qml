import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience

Item {
    id: scene
    width: 1200
    height: 800

    Component {
        id: section_component
        BackupsSection {
            width: 852
            height: 700
            data_folder_path: "/home/ana/Documents/Quillmoor"
        }
    }

    Component {
        id: spy_component
        SignalSpy {}
    }

    TestCase {
        name: "BackupsSection"
        when: windowShown

        function rgb(r, g, b) { return Qt.rgba(r / 255, g / 255, b / 255, 1) }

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

        function loaded(section, name) {
            const loader = findChild(section, name)
            verify(loader, name)
            return loader.active ? loader.item : null
        }

        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
        }

        function test_conditional_children_data() {
            return [
                { tag: "journal notice", property: "restore_journal_kept", value: true, child: "restore_journal_notice", alert: true },
                { tag: "automatic backup failing", property: "auto_backup_status_text", value: "Impossible de créer la sauvegarde.", child: "automatic_backup_unavailable_notice", alert: true },
                { tag: "created summary", property: "backup_summary_text", value: "a.qmbackup", child: "created_backup_summary" },
                { tag: "chosen summary", property: "backup_selected_summary", value: "b.qmbackup", child: "chosen_backup_summary" },
                { tag: "restore action", property: "backup_selected_summary", value: " ", child: "restore_chosen_backup_action" },
                { tag: "progress", property: "backup_busy", value: true, child: "backup_progress_line", alert: true },
                { tag: "error", property: "backup_status_text", value: "Impossible d’ouvrir ce dossier.", child: "backup_error_line", alert: true },
                { tag: "success", property: "backup_success_text", value: "Sauvegarde créée avec succès.", child: "backup_success_line", alert: true },
                { tag: "confirmation", property: "restore_confirm_open", value: true, child: "restore_confirm_dialog" },
            ]
        }

        function test_conditional_children(data) {
            const section = make({})
            verify(!findChild(section, data.child).active, "absent at first")
            const column = findChild(section, "content_column")
            const before = column.height
            section[data.property] = data.value
            verify(findChild(section, data.child).active, "present once its condition holds")
            // A notice or an outcome that stands for no field is read out as it shows.
            if (data.alert) {
                const notice = loaded(section, data.child)
                compare(notice.Accessible.role, Accessible.AlertMessage, "heard as an alert")
                compare(notice.Accessible.name, notice.text, "heard as it reads")
            }
            if (data.child !== "restore_confirm_dialog") {
                tryVerify(() => column.height > before, Patience.ms, "the column grows")
            }
            section[data.property] = typeof data.value === "boolean" ? false : ""
            verify(!findChild(section, data.child).active, "gone again")
            tryCompare(column, "height", before)
        }

        function test_automatic_backup_lines_data() {
            return [
                { tag: "none yet", detail: "", status: "", line: "Aucune sauvegarde automatique vérifiée pour le moment." },
                { tag: "verified", detail: "05/03/2025 14:07", status: "", line: "Dernière sauvegarde réussie : 05/03/2025 14:07" },
                { tag: "failing since a success", detail: "05/03/2025 14:07", status: "Impossible de créer la sauvegarde.", line: "Dernière sauvegarde réussie : 05/03/2025 14:07" },
                { tag: "failing, never succeeded", detail: "", status: "Impossible de créer la sauvegarde.", line: "Aucune sauvegarde automatique vérifiée pour le moment." },
            ]
        }

        function test_automatic_backup_lines(data) {
            const section = make({ auto_backup_detail_text: data.detail, auto_backup_status_text: data.status })
            compare(findChild(section, "last_success_line").text, data.line)
            compare(findChild(section, "state_badge_label").text, "Activée", "the badge always reads on")
            const notice = loaded(section, "automatic_backup_unavailable_notice")
            if (data.status === "") {
                compare(notice, null)
            } else {
                compare(notice.text, "Sauvegarde automatique indisponible. Les sauvegardes précédentes sont conservées. "
                        + "Nouvelle tentative dans une heure.\n" + data.status)
            }
        }

        function test_buttons_raise_their_callbacks_only_while_idle() {
            const section = make({ backup_selected_summary: "b.qmbackup" })
            const creates = spy(section, "open_backup_create")
            const chooses = spy(section, "open_backup_restore")
            const create = findChild(section, "create_backup_button")
            const choose = findChild(section, "choose_backup_button")
            const restore = findChild(loaded(section, "restore_chosen_backup_action"), "restore_chosen_button")
            verify(create.primary)
            verify(!choose.primary)
            verify(restore.primary)
            mouseClick(create, 5, 5)
            mouseClick(choose, 5, 5)
            compare(creates.count, 1)
            compare(chooses.count, 1)
            section.backup_busy = true
            section.backup_progress_text = "Sauvegarde en cours…"
            compare(loaded(section, "backup_progress_line").text, "Sauvegarde en cours…")
            // What the backup is doing, read out as it shows.
            compare(loaded(section, "backup_progress_line").Accessible.role, Accessible.AlertMessage)
            for (const button of [create, choose, restore]) {
                verify(!button.enabled, button.objectName)
                mouseClick(button, 5, 5)
                button.Accessible.pressAction()
            }
            compare(creates.count, 1)
            compare(chooses.count, 1)
            verify(!section.restore_confirm_open)
            section.backup_busy = false
            verify(restore.enabled, "enabled again without being made anew")
            mouseClick(restore, 5, 5)
            verify(section.restore_confirm_open)
        }

        function test_confirmation_asks_and_cancels() {
            const summary = "b.qmbackup\nCréée le 05/03/2025 à 14:07 · 1,5 Ko\n1 compte · 0 transactions"
            const section = make({ backup_selected_summary: summary, restore_confirm_open: true })
            const restores = spy(section, "restore_backup")
            const dialog = loaded(section, "restore_confirm_dialog")
            compare(findChild(dialog, "summary_box").text, summary, "the dialog names the checked backup")
            compare(findChild(dialog, "title").text, "Restaurer cette sauvegarde ?")
            compare(findChild(dialog, "notice").text,
                    "Une sauvegarde de secours sera créée automatiquement avant la restauration. "
                    + "L’application sera fermée puis relancée automatiquement pour restaurer la base en toute sécurité.")
            mouseClick(findChild(dialog, "confirm_button"), 5, 5)
            compare(restores.count, 1)
            verify(section.restore_confirm_open, "the dialog never closes itself on restore")
            // A press on the backdrop changes nothing; Escape answers as "Annuler", which it
            // cannot do while the backups are busy.
            mouseClick(dialog, 3, 3)
            verify(section.restore_confirm_open)
            section.backup_busy = true
            verify(!findChild(dialog, "cancel_button").enabled)
            verify(!findChild(dialog, "confirm_button").enabled)
            keyClick(Qt.Key_Escape)
            verify(section.restore_confirm_open)
            section.backup_busy = false
            keyClick(Qt.Key_Escape)
            verify(!section.restore_confirm_open)
            section.restore_confirm_open = true
            mouseClick(findChild(loaded(section, "restore_confirm_dialog"), "cancel_button"), 5, 5)
            verify(!section.restore_confirm_open)
            compare(restores.count, 1)
        }

        function test_dialog_geometry_data() {
            return [
                { tag: "narrow", width: 500, height: 700, card: 468, x: 16 },
                { tag: "wide", width: 1000, height: 700, card: 520, x: 240 },
                { tag: "short", width: 1000, height: 200, card: 520, x: 240 },
            ]
        }

        function test_dialog_geometry(data) {
            const section = make({ width: data.width, height: data.height, restore_confirm_open: true,
                                   backup_selected_summary: "b.qmbackup\nDate de création indisponible · 1,5 Ko\n1 compte · 0 transactions" })
            const dialog = loaded(section, "restore_confirm_dialog")
            const card = findChild(dialog, "card")
            compare(card.width, data.card)
            compare(card.x, data.x)
            // As tall as its texts: centred on the section where they fit there, else over the
            // rest of the window (a short section), inside it.
            const wanted = dialog.natural_height
            compare(card.height, wanted)
            const placed = card.mapToItem(null, 0, 0)
            verify(placed.y >= 12 && placed.y + card.height <= dialog.window_height - 12,
                   "the card at " + placed.y + " in a window of " + dialog.window_height)
            if (wanted <= data.height - 24) compare(card.y, (data.height - card.height) / 2)
            const box = findChild(dialog, "summary_box")
            compare(box.height, findChild(box, "info_text").implicitHeight + 20)
            compare(findChild(dialog, "cancel_button").width, 110)
            compare(findChild(dialog, "confirm_button").width, 130)
        }

        function test_section_geometry_data() {
            // The settings page at 1180 and 900 px gives the section its width less 48.
            return [ { tag: "1180", width: 1132 }, { tag: "900", width: 852 } ]
        }

        function test_section_geometry(data) {
            const section = make({ width: data.width, backup_summary_text: "a.qmbackup\nDate de création indisponible · 1,5 Ko\n0 comptes · 0 transactions" })
            const content = findChild(section, "content_column")
            compare(content.width, data.width - 18)
            const automatic = findChild(section, "automatic_backup_card")
            const backup = findChild(section, "backup_card")
            const restore = findChild(section, "restore_card")
            const row = findChild(section, "cards_row")
            compare(automatic.width, data.width - 18)
            compare(backup.width, (data.width - 18 - 16) / 2)
            compare(restore.x, backup.width + 16)
            compare(backup.x + backup.width + 16 + restore.width, data.width - 18)
            compare(row.y, automatic.y + automatic.height + 16)
            compare(backup.height, restore.height, "both cards as tall as the taller")
            compare(backup.height, backup.content_height, "the summary makes the backup card the taller")
            verify(restore.content_height < restore.height)
            // The restore card's button stays right under its description.
            const description = findChild(restore, "restore_description")
            compare(findChild(restore, "choose_backup_button").y, description.y + description.height + 16)
            const badge = findChild(section, "state_badge")
            compare(badge.height, 24)
            compare(badge.width, findChild(section, "state_badge_label").implicitWidth + 20)
            compare(badge.x, findChild(section, "automatic_title").implicitWidth + 10)
            verify(!findChild(section, "vertical_bar").visible, "everything fits: no bar")
            section.height = 200
            tryVerify(() => findChild(section, "vertical_bar").visible, Patience.ms, "a short section scrolls")
            compare(content.width, data.width - 18, "the cards keep their width")
        }

        // A refusal stands under the card of the action it answers, side by side or stacked.
        // The outcome said below the cards comes into view in a section too short for it, and
        // stays in view as what stands above it grows and as the view is given another height.
        function test_the_outcome_said_stays_in_view_data() {
            return [
                { tag: "a refusal", given: { backup_status_text: "La sauvegarde est endommagée." },
                  line: "backup_error_line" },
                { tag: "a success", given: { backup_success_text: "Sauvegarde créée." }, line: "backup_success_line" },
            ]
        }
        function test_the_outcome_said_stays_in_view(data) {
            const section = make({ width: 600, height: 260 })
            const view = findChild(section, "scroll_area")
            waitForRendering(section)
            for (const name in data.given) section[name] = data.given[name]
            const line = findChild(section, data.line)
            const in_view = () => {
                const at = line.mapToItem(view, 0, 0)
                return line.active && at.y >= -0.5 && at.y + line.height <= view.height + 0.5
            }
            tryVerify(in_view, Patience.ms, "the outcome comes into view")
            section.restore_journal_kept = true
            tryVerify(() => findChild(section, "restore_journal_notice").height > 0, Patience.ms)
            tryVerify(in_view, Patience.ms, "the outcome stays in view as a notice grows above it")
            section.height = 200
            tryVerify(in_view, Patience.ms, "the outcome stays in view in a shorter view")
        }

        function test_a_refusal_stands_under_the_card_it_answers_data() {
            return [
                { tag: "a new backup, side by side", width: 852, restore: false, card: "backup_card" },
                { tag: "a restore, side by side", width: 852, restore: true, card: "restore_card" },
                { tag: "a restore, stacked", width: 600, restore: true, card: "restore_card" },
            ]
        }

        function test_a_refusal_stands_under_the_card_it_answers(data) {
            const section = make({ width: data.width, backup_outcome_of_restore: data.restore,
                                   backup_status_text: "La sauvegarde est endommagée." })
            waitForRendering(section)
            const line = loaded(section, "backup_error_line")
            const card = findChild(section, data.card)
            const at = line.mapToItem(card, 0, 0)
            verify(at.x >= -0.5 && at.x + line.width <= card.width + 0.5,
                   "the line spans " + at.x + "–" + (at.x + line.width) + " of the card's " + card.width)
            verify(at.y >= card.height && at.y - card.height <= 24, "the line stands " + (at.y - card.height)
                   + " px under the card")
        }

        function test_colours_data() {
            return [
                { tag: "Blue", theme: 0, working: [229, 244, 237], failing: [253, 241, 221], failing_label: [169, 104, 24],
                  error: [189, 65, 62], success: [20, 128, 90], box: [238, 243, 251], box_text: [32, 43, 58],
                  progress: [89, 101, 117], folder: [115, 127, 142], card: [255, 255, 255], backdrop: 136,
                  shadow: [26, 43, 69], shadow_alpha: 20, dialog_shadow_alpha: 51 },
                { tag: "Dark", theme: 4, working: [25, 57, 46], failing: [66, 51, 29], failing_label: [237, 189, 105],
                  error: [241, 132, 126], success: [84, 201, 154], box: [30, 34, 43], box_text: [245, 247, 250],
                  progress: [181, 189, 201], folder: [139, 150, 166], card: [23, 26, 33], backdrop: 170,
                  shadow: [0, 0, 0], shadow_alpha: 102, dialog_shadow_alpha: 170 },
            ]
        }

        function test_colours(data) {
            Theme.theme_index = data.theme
            const section = make({ backup_selected_summary: "b.qmbackup", backup_busy: true, backup_progress_text: "…",
                                   backup_status_text: "Erreur", backup_success_text: "Succès", restore_journal_kept: true })
            const c = (v) => rgb(v[0], v[1], v[2])
            same_colour(findChild(section, "state_badge").color, c(data.working), "badge while working")
            section.auto_backup_status_text = "Impossible de créer la sauvegarde."
            same_colour(findChild(section, "state_badge").color, c(data.failing), "badge while failing")
            same_colour(findChild(section, "state_badge_label").color, c(data.failing_label), "badge label")
            same_colour(loaded(section, "automatic_backup_unavailable_notice").color, c(data.failing_label), "notice")
            same_colour(loaded(section, "restore_journal_notice").color, c(data.failing_label), "journal notice")
            same_colour(loaded(section, "backup_error_line").color, c(data.error), "error line")
            same_colour(loaded(section, "backup_success_line").color, c(data.success), "success line")
            same_colour(loaded(section, "backup_progress_line").color, c(data.progress), "progress line")
            same_colour(findChild(section, "folder_line").color, c(data.folder), "folder line")
            const box = loaded(section, "chosen_backup_summary")
            same_colour(box.color, c(data.box), "info box")
            same_colour(findChild(box, "info_text").color, c(data.box_text), "info box text")
            same_colour(findChild(findChild(section, "restore_card"), "card_frame").color, c(data.card), "card")
            const shadow = findChild(findChild(section, "restore_card"), "card_shadow")
            same_colour(Qt.rgba(shadow.color.r, shadow.color.g, shadow.color.b, 1), c(data.shadow), "card shadow")
            fuzzyCompare(shadow.color.a * 255, data.shadow_alpha, 0.5)
            compare(shadow.blur, data.theme === 4 ? 18 : 14)
            section.backup_busy = false
            section.restore_confirm_open = true
            const dialog_shadow = findChild(loaded(section, "restore_confirm_dialog"), "card_shadow")
            fuzzyCompare(dialog_shadow.color.a * 255, data.dialog_shadow_alpha, 0.5)
            const backdrop = findChild(loaded(section, "restore_confirm_dialog"), "backdrop")
            fuzzyCompare(backdrop.color.a * 255, data.backdrop, 0.5)
            same_colour(findChild(loaded(section, "restore_confirm_dialog"), "warning").color, c(data.failing_label), "warning")
        }

        function test_pixels_data() {
            return [
                { tag: "Blue", theme: 0, card: [255, 255, 255], badge: [229, 244, 237], box: [238, 243, 251] },
                { tag: "Dark", theme: 4, card: [23, 26, 33], badge: [25, 57, 46], box: [30, 34, 43] },
            ]
        }

        function test_pixels(data) {
            Theme.theme_index = data.theme
            const section = make({ backup_selected_summary: "b.qmbackup", restore_confirm_open: false })
            waitForRendering(section)
            const c = (v) => rgb(v[0], v[1], v[2])
            const near = (actual, expected, what) => {
                verify(Math.abs(actual.r - expected.r) < 0.02 && Math.abs(actual.g - expected.g) < 0.02
                       && Math.abs(actual.b - expected.b) < 0.02, what + ": " + actual + " is not " + expected)
            }
            let image = grabImage(section)
            const automatic = findChild(section, "automatic_backup_card")
            near(image.pixel(8, automatic.y + automatic.height - 8), c(data.card), "automatic card")
            const badge = findChild(section, "state_badge")
            const badge_point = badge.mapToItem(section, 6, 12)
            near(image.pixel(badge_point.x, badge_point.y), c(data.badge), "badge")
            const box = loaded(section, "chosen_backup_summary")
            const box_point = box.mapToItem(section, box.width - 4, box.height / 2)
            near(image.pixel(box_point.x, box_point.y), c(data.box), "summary box")
            section.restore_confirm_open = true
            waitForRendering(section)
            image = grabImage(section)
            const card = findChild(loaded(section, "restore_confirm_dialog"), "card")
            near(image.pixel(card.x + 8, card.y + card.height / 2), c(data.card), "confirmation card")
            const under = image.pixel(8, automatic.y + automatic.height - 8)
            verify(under.g < c(data.card).g - 0.02, "the scrim dims the section beneath: " + under)
        }

        function test_five_languages_fit_data() {
            return [
                { tag: "fr", code: "", create: "Créer une sauvegarde", restore: "Restaurer cette sauvegarde", confirm: "Restaurer" },
                { tag: "de", code: "de", create: "Sicherung erstellen", restore: "Diese Sicherung wiederherstellen", confirm: "Wiederherstellen" },
                { tag: "en", code: "en", create: "Create a backup", restore: "Restore this backup", confirm: "Restore" },
                { tag: "es", code: "es", create: "Crear una copia de seguridad", restore: "Restaurar esta copia de seguridad", confirm: "Restaurar" },
                { tag: "pt", code: "pt", create: "Criar uma cópia de segurança", restore: "Restaurar esta cópia de segurança", confirm: "Restaurar" },
            ]
        }

        function test_five_languages_fit(data) {
            verify(UiLanguage.select(data.code))
            const section = make({ width: 852, backup_selected_summary: "b.qmbackup", restore_confirm_open: true })
            const create = findChild(section, "create_backup_button")
            compare(create.text, data.create)
            const restore = findChild(loaded(section, "restore_chosen_backup_action"), "restore_chosen_button")
            compare(restore.text, data.restore)
            const inner = findChild(section, "restore_card").width - 32
            for (const button of [create, findChild(section, "choose_backup_button"), restore]) {
                verify(button.implicitWidth <= inner, button.objectName + " " + button.implicitWidth + " > " + inner)
                compare(button.width, button.implicitWidth, button.objectName + " at its own width")
            }
            const heading = findChild(section, "state_badge")
            verify(heading.x + heading.width <= findChild(section, "automatic_backup_card").width - 32, "title and badge fit")
            const dialog = loaded(section, "restore_confirm_dialog")
            for (const name of ["cancel_button", "confirm_button"]) {
                const button = findChild(dialog, name)
                verify(button.implicitWidth <= button.width, name + " " + button.implicitWidth + " > " + button.width)
                verify(button.width >= (name === "cancel_button" ? 110 : 130), name + " keeps its width at least")
            }
            compare(findChild(dialog, "confirm_button").text, data.confirm)
        }

        function test_names_and_summaries_are_plain_text() {
            const markup = "<b>copie</b>.qmbackup"
            const section = make({ backup_summary_text: markup, backup_selected_summary: markup, data_folder_path: "<i>dossier</i>",
                                   backup_status_text: "<u>erreur</u>", auto_backup_detail_text: "<s>hier</s>",
                                   restore_confirm_open: true })
            for (const box of [loaded(section, "created_backup_summary"), loaded(section, "chosen_backup_summary"),
                               findChild(loaded(section, "restore_confirm_dialog"), "summary_box")]) {
                const text = findChild(box, "info_text")
                compare(text.textFormat, Text.PlainText)
                compare(text.text, markup)
                compare(text.Accessible.name, markup)
            }
            for (const item of [findChild(section, "folder_line"), findChild(section, "last_success_line"),
                                loaded(section, "backup_error_line")]) {
                compare(item.textFormat, Text.PlainText, item.objectName)
            }
        }

        function test_accessible_roles() {
            const section = make({})
            for (const name of ["create_backup_button", "choose_backup_button"]) {
                const button = findChild(section, name)
                compare(button.Accessible.role, Accessible.Button, name)
                compare(button.Accessible.name, button.text, name)
            }
            for (const name of ["automatic_title", "state_badge_label", "last_success_line", "schedule_line", "folder_line",
                                "backup_title", "backup_description", "restore_title", "restore_description"]) {
                const text = findChild(section, name)
                compare(text.Accessible.role, Accessible.StaticText, name)
                compare(text.Accessible.name, text.text, name)
            }
        }
    }
}
