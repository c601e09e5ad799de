import QtQuick
import QtTest
import Quillmoor
import "patience.js" as Patience

// Every question card of the program, from the program's own list of them (each file of the
// module whose root is the shared card), in the five languages, in the window's least size
// (1280 × 720) and at display scale 1.5 there (853 × 480 logical pixels): it opens with its safe
// answer ringed, a press beside its buttons answers nothing and leaves that ring, Return and
// Escape answer it, Tab reaches each button with its ring and Return
// presses the one reached, the buttons stand inside the card and the card inside its host, the
// rest of the window is shaded, and closing gives the focus back to the control that opened it.
Item {
    id: scene
    width: 1280
    height: 720

    // What the cards that read their host's members are given.
    QtObject {
        id: post_screen
        property bool post_busy: false
        property bool post_dialog_open: true
        property string post_label: "Crédit immobilier · Prêt de la famille Lefèvre-Dubois-Martinez à Saint-Rémy"
        property string post_due_date: "05/03/2026"
        property int post_direction: PostDirections.outgoing
        property string post_account: "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-Provence"
        property string post_amount: "1 234 567 890,12 €"
        property string post_kind: "Crédit immobilier"
        property bool post_is_loan_payment: true
        property bool post_has_split: true
        property bool post_counted: true
        property string post_outstanding_before: "341 024,92 €"
        property string post_outstanding_after: "340 049,84 €"
        property string post_principal: "975,08 €"
        property string post_interest: "1 026,00 €"
        property string post_insurance: "34,20 €"
        property string post_error: ""
        function confirm_post() {}
    }
    QtObject {
        id: backup_section
        property bool backup_busy: false
        property bool restore_confirm_open: true
        property string backup_selected_summary: "quillmoor-2026-03-05-140700.qmbackup\nCréée le 05/03/2026 à 14:07 · 1,5 Mo\n2 comptes · 1 234 transactions"
        function restore_backup() {}
    }
    QtObject {
        id: transactions_page
        property int editor_mode: TransactionEditorModes.transaction
        property int editor_protection_kind: TransactionProtections.loan_payment
        property bool transactions_busy: false
        property bool delete_dialog_open: true
        property bool cancellation_dialog_open: true
        property string delete_target_id: "t-1"
        property string editor_transaction_id: "t-1"
        property string editor_date: "05/03/2026"
        property string editor_account_name: "Compte de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-Provence"
        property string editor_label: "Virement de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-Provence"
        property string editor_amount_display: "-1 234 567 890,12 €"
        property string stored_date: transactions_page.editor_date
        property string stored_label: transactions_page.editor_label
        property string mortgage_payment_loan_name: "Prêt de la famille Lefèvre-Dubois-Martinez à Saint-Rémy"
        property string mortgage_payment_recorded_total_text: "2 035,28 €"
        property string mortgage_payment_recorded_principal_text: "975,08 €"
        property string mortgage_payment_recorded_interest_text: "1 026,00 €"
        property string mortgage_payment_recorded_insurance_text: "34,20 €"
        property string transactions_status_text: ""
        function delete_transaction(id) {}
        function cancel_mortgage_payment(id) {}
        function cancel_recurring_occurrence(id) {}
    }

    // What the window's parts beside a card's host read to shade themselves.
    ModalShadeWatch {
        id: surfaces_watch
        item: scene
    }

    readonly property string long_name: "Maison de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-Provence"

    // Each card file, the room its host gives it and what it is made with. The rooms: the
    // page beside the 220-px side bar, a settings section inside the page's margins and under
    // its heading and tabs, or the whole window.
    readonly property var cards: ({
        "accounts/AccountDeleteDialog.qml": { room: "page", properties: { account_name: scene.long_name } },
        "budgets/BudgetLineDeleteDialog.qml": { room: "page", properties: { line_name: scene.long_name } },
        "net_worth/MovementReversalDialog.qml": { room: "page", properties: {} },
        "net_worth/NetWorthDeleteDialog.qml": { room: "window",
                                                properties: { is_asset: false, is_mortgage: true, blocked: true,
                                                              name: scene.long_name } },
        "scheduled_payments/PostOccurrenceDialog.qml": { room: "page", properties: { screen: post_screen } },
        "scheduled_payments/RuleDeleteDialog.qml": { room: "page", properties: { pays_loan: true } },
        "settings/BackupRestoreConfirmDialog.qml": { room: "section", properties: { section: backup_section } },
        "settings/ImportConfirmDialog.qml": { room: "section",
                                              properties: { import_has_matched_occurrences: 1234,
                                                            import_error_text: "3 lignes contiennent encore des erreurs." } },
        "settings/UserDeleteDialog.qml": { room: "section", properties: {} },
        "transactions/TransactionCancellationDialog.qml": { room: "page", properties: { page: transactions_page } },
        "transactions/TransactionDeleteDialog.qml": { room: "page", properties: { page: transactions_page } },
        "widgets/UnsavedChangesQuestion.qml": { room: "page", properties: {} },
    })

    readonly property var languages: ["", "en", "de", "es", "pt"]
    // The window's least size, and the same screen at display scale 1.5.
    readonly property var windows: [{ name: "1280x720", width: 1280, height: 720 },
                                    { name: "1280x720 at 1.5", width: 853, height: 480 }]

    function room_of(kind, window) {
        const page = { x: 220, y: 0, width: window.width - 220, height: window.height }
        if (kind === "window") return { x: 0, y: 0, width: window.width, height: window.height }
        if (kind === "page") return page
        // The settings page's heading and tabs above the section, 24 px margins around it.
        const top = 173
        return { x: page.x + 24, y: top, width: page.width - 48, height: Math.max(50, page.height - top - 24) }
    }

    // A host: the control that opens the question (a button of the program, pressed with the
    // mouse or the keyboard), and the loader the question is made in, as every host makes it.
    Component {
        id: host_component
        Item {
            id: host
            property string file: ""
            property var card_properties: ({})
            readonly property var card: loader.item

            function open() { loader.setSource("qrc:/qt/qml/Quillmoor/" + host.file, host.card_properties) }
            function close() { loader.source = "" }

            Button {
                objectName: "opener"
                x: 16
                y: 16
                text: "Ouvrir"
                onClicked: host.open()
            }
            Loader {
                id: loader
                anchors.fill: parent
            }
        }
    }

    Component {
        id: spy_component
        SignalSpy {}
    }

    TestCase {
        name: "QuestionCards"
        when: windowShown

        function cleanup() {
            UiLanguage.select("")
            scene.width = 1280
            scene.height = 720
        }

        function ringed(button) {
            const ring = findChild(button, "focus_ring")
            return button.focused && ring.active && ring.item.visible
        }

        function make_host(file, window) {
            const room = scene.room_of(scene.cards[file].room, window)
            return createTemporaryObject(host_component, scene, { file: file, card_properties: scene.cards[file].properties,
                                                                  x: room.x, y: room.y, width: room.width,
                                                                  height: room.height })
        }

        // A card file without a row here fails, and so does a question written in place
        // inside another file rather than as a card file of its own.
        function test_every_card_file_has_a_row() {
            verify(question_card_files.length > 0, "the program's cards are found")
            compare(question_card_files.slice().sort(), Object.keys(scene.cards).sort())
            compare(questions_asked_in_place, [])
        }

        function test_every_card_data() {
            const rows = []
            for (const file of question_card_files) {
                for (const window of scene.windows) {
                    for (const code of scene.languages) {
                        rows.push({ tag: file + " " + (code || "fr") + " " + window.name, file: file, code: code,
                                    window: window })
                    }
                }
            }
            return rows
        }

        function test_every_card(data) {
            verify(UiLanguage.select(data.code))
            verify(!surfaces_watch.part_covered)
            // The window of that size, which the card takes its room from.
            scene.width = data.window.width
            scene.height = data.window.height
            tryVerify(() => scene.Window.height === data.window.height, Patience.ms, "the window takes the size")
            const host = make_host(data.file, data.window)
            const opener = findChild(host, "opener")
            mouseClick(opener)
            const card = host.card
            verify(card, "the card opens")
            waitForRendering(card)
            const cancels = createTemporaryObject(spy_component, scene, { target: card, signalName: "cancel" })
            const confirms = createTemporaryObject(spy_component, scene, { target: card, signalName: "confirm" })
            const cancel = findChild(card, "cancel_button")
            const confirm = findChild(card, "confirm_button")
            const frame = findChild(card, "card")

            // Opened on its safe answer, ringed.
            verify(ringed(cancel), "the safe answer is ringed as the card opens")

            // The card inside its host where its texts fit there, else over the rest of the window,
            // as tall as its texts while the window has room: no sentence under a scroll bar.
            const texts = findChild(card, "texts_view")
            const fits_host = card.natural_height <= host.height - 24
            const fits_window = card.natural_height <= scene.height - 24
            const placed = frame.mapToItem(scene, 0, 0)
            verify(frame.x >= 0 && frame.x + frame.width <= host.width && placed.y >= 0
                   && placed.y + frame.height <= scene.height,
                   "the card " + [placed.x, placed.y, frame.width, frame.height] + " in the window "
                   + [scene.width, scene.height])
            if (fits_host) {
                verify(frame.y >= 0 && frame.y + frame.height <= host.height,
                       "the card " + [frame.x, frame.y, frame.width, frame.height] + " in " + [host.width, host.height])
            }
            if (fits_window) {
                compare(frame.height, card.natural_height, "the card is as tall as its texts")
                verify(!texts.interactive, "no text of the card scrolls while the window has room")
            }
            for (const button of [cancel, confirm]) {
                const corner = button.mapToItem(frame, 0, 0)
                verify(corner.x >= 0 && corner.y >= 0 && corner.x + button.width <= frame.width
                       && corner.y + button.height <= frame.height,
                       button.text + " at " + [corner.x, corner.y, button.width, button.height] + " in the card "
                       + [frame.width, frame.height])
                const label = findChild(button, "label")
                verify(label.implicitWidth <= label.width + 0.5, button.text + " is cut")
            }

            // The host's area dimmed and the rest of the window told to shade.
            const backdrop = findChild(card, "backdrop")
            compare([backdrop.width, backdrop.height], [host.width, host.height])
            verify(backdrop.color.a > 0.3, "the backdrop dims")
            verify(surfaces_watch.part_covered, "the window knows a question is up")

            // A press on the shade, over the control of the page behind it, and one on the
            // card's own texts answer nothing: the keyboard stays on the safe answer, ringed,
            // however many presses come, and Return then answers as the safe answer.
            const title = findChild(card, "title")
            const presses = [{ on: backdrop, x: opener.x + opener.width / 2, y: opener.y + opener.height / 2,
                               what: "the shade over the opener" },
                             { on: title, x: title.width / 2, y: title.height / 2, what: "the card's title" },
                             { on: frame, x: frame.width / 2, y: 4, what: "the card's margin" }]
            for (const press of presses) {
                for (let n = 1; n <= 2; ++n) {
                    mouseClick(press.on, press.x, press.y)
                    verify(ringed(cancel), "press " + n + " on " + press.what + " left the safe answer ringed")
                    verify(!confirm.focused, "press " + n + " on " + press.what + " left " + confirm.text + " alone")
                }
            }
            compare([cancels.count, confirms.count], [0, 0], "a press beside the buttons answers nothing")

            // Return and Escape answer as the safe answer.
            keyClick(Qt.Key_Return)
            compare([cancels.count, confirms.count], [1, 0], "Return presses the ringed safe answer")
            keyClick(Qt.Key_Escape)
            compare([cancels.count, confirms.count], [2, 0], "Escape answers as the safe answer")

            // Tab reaches every button, ringed; Return presses the one reached.
            keyClick(Qt.Key_Tab)
            verify(ringed(confirm), "Tab reaches " + confirm.text + ", ringed")
            verify(!cancel.focused)
            keyClick(Qt.Key_Return)
            compare([cancels.count, confirms.count], [2, 1], "Return presses the button reached")
            keyClick(Qt.Key_Tab)
            verify(ringed(cancel), "Tab comes round to the safe answer")
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            verify(ringed(confirm), "Shift+Tab goes back")

            // Closed, the card gives the focus back to the control that opened it.
            host.close()
            tryVerify(() => findChild(opener, "focus_scope").activeFocus, Patience.ms, "the opener has the focus back")
            tryVerify(() => !surfaces_watch.part_covered, Patience.ms, "no question is up any more")
        }

        // A card opened from the keyboard or shown by its host's state (a card kept hidden)
        // takes the keyboard itself too, and gives it back to its opener when closed or
        // hidden.
        function test_opened_from_the_keyboard_or_shown_data() {
            return question_card_files.map((file) => ({ tag: file, file: file }))
        }

        function test_opened_from_the_keyboard_or_shown(data) {
            const host = make_host(data.file, scene.windows[0])
            const opener = findChild(host, "opener")
            opener.take_keyboard_by_tab()
            keyClick(Qt.Key_Return)
            verify(host.card, "Return on the opener opens the card")
            verify(ringed(findChild(host.card, "cancel_button")))
            host.card.visible = false
            tryVerify(() => findChild(opener, "focus_scope").activeFocus, Patience.ms, "hidden, the card gives the focus back")
            verify(!surfaces_watch.part_covered)
            host.card.visible = true
            verify(ringed(findChild(host.card, "cancel_button")), "shown again, the card takes the keyboard again")
            verify(surfaces_watch.part_covered)
            host.close()
            tryVerify(() => findChild(opener, "focus_scope").activeFocus, Patience.ms, "closed, the card gives the focus back")
        }
    }
}
