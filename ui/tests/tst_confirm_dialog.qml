import QtQuick
import QtTest
import Quillmoor

Item {
    id: scene
    width: 1000
    height: 600

    property int presses_below: 0

    MouseArea {
        anchors.fill: parent
        onPressed: scene.presses_below += 1
    }

    Component {
        id: dialog_component
        ConfirmDialog {
            width: scene.width
            height: scene.height
            title: "Annuler cette opération ?"
            message: "Le paiement sera marqué comme annulé."
        }
    }

    Component {
        id: spy_component
        SignalSpy {}
    }

    TestCase {
        name: "ConfirmDialog"
        when: windowShown

        function same_colour(actual, expected, message) {
            verify(Qt.colorEqual(actual, expected), (message || "") + ": " + actual + " is not " + expected)
        }

        function make(properties) {
            const dialog = createTemporaryObject(dialog_component, scene, properties || {})
            verify(dialog)
            return {
                dialog: dialog,
                confirms: createTemporaryObject(spy_component, scene, { target: dialog, signalName: "confirm" }),
                cancels: createTemporaryObject(spy_component, scene, { target: dialog, signalName: "cancel" })
            }
        }

        function cleanup() {
            Theme.theme_index = 0
            UiLanguage.select("")
            scene.presses_below = 0
        }

        function test_card_size_and_place_data() {
            return [
                { tag: "wide host", width: 1000, card: 460, x: 270 },
                { tag: "narrow host", width: 400, card: 368, x: 16 },
            ]
        }

        function test_card_size_and_place(data) {
            const dialog = make({}).dialog
            dialog.width = data.width
            const card = findChild(dialog, "card")
            compare(card.width, data.card)
            compare(card.x, data.x)
            const title = findChild(dialog, "title")
            const message = findChild(dialog, "message")
            compare(title.width, data.card - 40)
            compare(card.height, 20 + title.height + 12 + message.height + 12 + 34 + 20)
            compare(card.y, (600 - card.height) / 2)
            compare(title.font.pixelSize, 17)
            compare(title.font.weight, 700)
        }

        function test_a_hosts_own_size_data() {
            return [
                { tag: "texts within the height", message: "Le paiement sera marqué comme annulé.", taller: false },
                { tag: "texts that need more", taller: true,
                  message: "Le paiement sera marqué comme annulé. ".repeat(12) },
            ]
        }

        // The card keeps the size its host asks for, its buttons at its bottom right; texts
        // that need more height make it taller, never cut.
        function test_a_hosts_own_size(data) {
            const dialog = make({ card_width_wanted: 420, card_padding: 18, card_least_height: 200,
                                  message: data.message }).dialog
            const card = findChild(dialog, "card")
            const title = findChild(dialog, "title")
            const message = findChild(dialog, "message")
            compare(card.width, 420)
            compare(card.x, 290)
            compare(title.width, 384)
            compare(title.mapToItem(card, 0, 0).x, 18)
            compare(title.mapToItem(card, 0, 0).y, 18)
            const natural = 18 + title.height + 12 + message.height + 12 + 34 + 18
            compare(card.height, data.taller ? natural : 200)
            verify(data.taller === natural > 200)
            compare(card.y, (600 - card.height) / 2)
            const confirm = findChild(dialog, "confirm_button")
            const corner = confirm.mapToItem(card, confirm.width, confirm.height)
            compare(corner.x, 420 - 18)
            compare(corner.y, card.height - 18)
            const cancel = findChild(dialog, "cancel_button")
            compare(cancel.mapToItem(card, 0, 0).y, confirm.mapToItem(card, 0, 0).y)
        }

        function test_optional_lines_come_and_go() {
            const dialog = make({}).dialog
            const card = findChild(dialog, "card")
            const base = card.height
            const base_y = card.y
            verify(!findChild(dialog, "note_line").active)
            dialog.status_text = "Paiement introuvable. Actualisez la liste."
            const status = findChild(dialog, "status_line")
            verify(status.active)
            verify(status.height > 0)
            tryCompare(card, "height", base + status.height + 12)
            compare(card.y, base_y - (status.height + 12) / 2)
            dialog.note = "   "
            verify(findChild(dialog, "note_line").active, "a blank note is a line")
            const buttons = findChild(dialog, "buttons_row")
            tryCompare(card, "height", buttons.y + buttons.height + 40)
            dialog.note = ""
            dialog.status_text = ""
            tryCompare(card, "height", base)
            compare(card.y, base_y)
        }

        function test_buttons_sit_at_the_right_end() {
            const dialog = make({}).dialog
            const cancel = findChild(dialog, "cancel_button")
            const confirm = findChild(dialog, "confirm_button")
            compare(confirm.x + confirm.width, 420)
            compare(cancel.x + cancel.width + 8, confirm.x)
            compare(cancel.width, cancel.implicitWidth)
            verify(confirm.danger)
            verify(!cancel.danger)
            compare(confirm.height, 34)
        }

        function test_answers() {
            const made = make({})
            mouseClick(findChild(made.dialog, "confirm_button"), 10, 10)
            mouseClick(findChild(made.dialog, "confirm_button"), 10, 10)
            compare(made.confirms.count, 2, "the dialog never closes itself")
            mouseClick(findChild(made.dialog, "cancel_button"), 10, 10)
            compare(made.cancels.count, 1)
            findChild(made.dialog, "cancel_button").Accessible.pressAction()
            findChild(made.dialog, "confirm_button").Accessible.pressAction()
            compare(made.cancels.count, 2)
            compare(made.confirms.count, 3)
        }

        // The question opens with the keyboard on its safe answer, ringed, where a press on the
        // card leaves it: Return then answers Cancel; Escape cancels; no other key acts.
        function test_keys_data() {
            return [
                { tag: "as opened", press_card: false, theme: 0 },
                { tag: "as opened, dark", press_card: false, theme: 4 },
                { tag: "after a press on the card", press_card: true, theme: 0 },
            ]
        }

        function test_keys(data) {
            Theme.theme_index = data.theme
            const made = make({})
            const cancel = findChild(made.dialog, "cancel_button")
            if (data.press_card) {
                const card = findChild(made.dialog, "card")
                mouseClick(made.dialog, card.x + 30, card.y + 10)
                verify(cancel.focused, "the press leaves the keyboard on the safe answer")
            } else {
                verify(cancel.focused, "opened on its safe answer without a click")
                const ring = findChild(cancel, "focus_ring")
                verify(ring.active && ring.item.visible, "the safe answer shows its ring")
                same_colour(ring.item.border.color, Theme.accent, "ring")
            }
            keyClick(Qt.Key_A)
            compare(made.confirms.count + made.cancels.count, 0, "a letter does nothing")
            keyClick(Qt.Key_Return)
            compare(made.confirms.count, 0)
            compare(made.cancels.count, 1, "Return answers the safe answer")
            keyClick(Qt.Key_Enter)
            compare(made.cancels.count, 2)
            keyClick(Qt.Key_Escape)
            compare(made.cancels.count, 3)
            compare(made.confirms.count, 0)
        }

        // Asked for the keyboard again once made (its shade pressed), the question gives it to its
        // safe answer, ringed; while Cancel cannot be pressed (its step runs) the card holds it,
        // drawing no ring, and Return there answers nothing.
        function test_taking_the_keyboard_data() {
            return [
                { tag: "Cancel enabled", cancel_enabled: true, lands: "cancel_button", cancels: 1 },
                { tag: "Cancel disabled", cancel_enabled: false, lands: "dialog", cancels: 0 },
            ]
        }

        function test_taking_the_keyboard(data) {
            const made = make({ cancel_enabled: data.cancel_enabled })
            scene.forceActiveFocus()
            made.dialog.take_keyboard()
            const cancel = findChild(made.dialog, "cancel_button")
            const card_keys = findChild(made.dialog, "focus_scope")
            const lands = cancel.focused ? "cancel_button" : card_keys.activeFocus ? "dialog" : ""
            compare(lands, data.lands)
            const ring = findChild(cancel, "focus_ring")
            compare(ring.active && ring.item.visible, data.cancel_enabled, "a ring stands only on Cancel")
            keyClick(Qt.Key_Return)
            compare(made.cancels.count, data.cancels)
            compare(made.confirms.count, 0)
        }

        // Tab goes round the question's two buttons, never to what lies behind it nor to the
        // card, which draws no ring; Return then presses the button reached.
        function test_tab_goes_round_the_buttons() {
            const made = make({})
            const focused = () => ["cancel_button", "confirm_button"].find(
                                      (name) => findChild(findChild(made.dialog, name), "focus_scope").activeFocus)
                                  || (findChild(made.dialog, "focus_scope").activeFocus ? "dialog" : "")
            compare(focused(), "cancel_button")
            for (const expected of ["confirm_button", "cancel_button", "confirm_button"]) {
                keyClick(Qt.Key_Tab)
                compare(focused(), expected)
            }
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            compare(focused(), "cancel_button")
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            compare(focused(), "confirm_button")
            keyClick(Qt.Key_Return)
            compare(made.confirms.count, 1)
            compare(made.cancels.count, 0)
            // From the card itself (after a press on it) Tab goes to a button.
            const card = findChild(made.dialog, "card")
            mouseClick(made.dialog, card.x + 30, card.y + 10)
            keyClick(Qt.Key_Tab)
            verify(focused() === "cancel_button" || focused() === "confirm_button", focused())
        }

        function test_clicks_outside_the_buttons_reach_nothing() {
            const made = make({})
            mouseClick(made.dialog, 20, 20)
            const card = findChild(made.dialog, "card")
            mouseClick(made.dialog, card.x + 30, card.y + 10)
            compare(scene.presses_below, 0)
            verify(findChild(made.dialog, "cancel_button").focused, "the presses left the keyboard on the safe answer")
            scene.forceActiveFocus()
            mouseClick(made.dialog, 20, 20)
            verify(findChild(made.dialog, "cancel_button").focused, "a press brings the keyboard back, to the safe answer")
            compare(made.confirms.count + made.cancels.count, 0)
        }

        function test_colours_data() {
            return [{ tag: "Blue", index: 0, alpha: 136, shadow: 51 }, { tag: "Purple", index: 2, alpha: 136, shadow: 51 },
                    { tag: "Dark", index: 4, alpha: 170, shadow: 170 }]
        }

        function test_colours(data) {
            const dialog = make({ note: "Une note", status_text: "Un échec" }).dialog
            Theme.theme_index = data.index
            const backdrop = findChild(dialog, "backdrop")
            same_colour(Qt.rgba(backdrop.color.r, backdrop.color.g, backdrop.color.b, 1), Theme.backdrop, "backdrop")
            fuzzyCompare(backdrop.color.a * 255, data.alpha, 0.5)
            const shadow = findChild(dialog, "card_shadow")
            same_colour(Qt.rgba(shadow.color.r, shadow.color.g, shadow.color.b, 1), Theme.card_shadow, "shadow")
            fuzzyCompare(shadow.color.a * 255, data.shadow, 0.5)
            compare(shadow.blur, 32)
            compare(shadow.offset_y, 8)
            const card = findChild(dialog, "card")
            same_colour(card.color, Theme.surface, "card")
            same_colour(card.border.color, Theme.border_subtle, "card border")
            same_colour(findChild(dialog, "title").color, Theme.text, "title")
            same_colour(findChild(dialog, "message").color, Theme.text_muted, "message")
            same_colour(findChild(dialog, "note_line").item.color, Theme.text_muted, "note")
            same_colour(findChild(dialog, "status_line").item.color, Theme.error, "status")
        }

        function test_texts_in_the_five_languages_data() {
            return [
                { tag: "fr", code: "", cancel: "Annuler", confirm: "Supprimer définitivement" },
                { tag: "de", code: "de", cancel: "Abbrechen", confirm: "Endgültig löschen" },
                { tag: "en", code: "en", cancel: "Cancel", confirm: "Delete permanently" },
                { tag: "es", code: "es", cancel: "Cancelar", confirm: "Eliminar definitivamente" },
                { tag: "pt", code: "pt", cancel: "Cancelar", confirm: "Eliminar permanentemente" },
            ]
        }

        function test_texts_in_the_five_languages(data) {
            const dialog = make({}).dialog
            verify(UiLanguage.select(data.code))
            const cancel = findChild(dialog, "cancel_button")
            const confirm = findChild(dialog, "confirm_button")
            compare(cancel.text, data.cancel)
            compare(confirm.text, data.confirm)
            compare(cancel.Accessible.name, data.cancel)
            compare(confirm.Accessible.name, data.confirm)
            verify(cancel.x >= 0, "both buttons fit the card")
            dialog.confirm_text = "Confirmer l'annulation"
            compare(confirm.text, "Confirmer l'annulation")
        }

        function test_texts_are_plain_and_accessible() {
            const dialog = make({ title: "<b>Maison</b>", note: "<i>n</i>" }).dialog
            const title = findChild(dialog, "title")
            compare(title.textFormat, Text.PlainText)
            compare(title.Accessible.role, Accessible.StaticText)
            compare(title.Accessible.name, "<b>Maison</b>")
            compare(findChild(dialog, "message").Accessible.name, "Le paiement sera marqué comme annulé.")
            compare(findChild(dialog, "note_line").item.textFormat, Text.PlainText)
        }
    }
}
