import QtQuick
import QtTest
import Quillmoor

// The provenance section of the transaction editor: what it raises, and the occurrence
// picker showing stored labels as they are.
Item {
    id: scene
    width: 1200
    height: 800

    Component {
        id: page_component
        TransactionsPage {
            width: 1200
            height: 800
            editor_account_labels: ["Courant"]
            editor_category_labels: ["Aucune catégorie"]
            editor_date: "05/03/2025"
        }
    }

    Component {
        id: spy_component
        SignalSpy {}
    }

    TestCase {
        name: "OriginChoice"
        when: windowShown

        function origin(page) {
            const form = findChild(findChild(page, "editor_loader").item, "section_loader").item
            findChild(form, "status_field").activated(1)
            const loader = findChild(form, "origin_loader")
            verify(loader.active)
            return loader.item
        }

        function spy(target, signal_name) {
            return createTemporaryObject(spy_component, scene, { target: target, signalName: signal_name })
        }

        // Every text item under `item`, depth first.
        function texts(item, out) {
            if (item.textFormat !== undefined && item.text !== undefined)
                out.push(item)
            for (let i = 0; i < item.children.length; ++i)
                texts(item.children[i], out)
            return out
        }

        function test_the_picker_shows_labels_as_plain_text() {
            const page = createTemporaryObject(page_component, scene,
                                               { editor_mode: 1, editor_transaction_id: "t", planned_provenance_choice: 2 })
            verify(page)
            const section = origin(page)
            const labels = ["05/03/2025 · <b>Loyer</b> · −650,00 € · 1a2b3c4d",
                            "05/03/2025 · <img src=\"x.png\"> · +20,00 € · 2b3c4d5e"]
            page.occurrence_candidates = labels
            page.occurrence_index = 0
            const picker = findChild(section, "occurrence_choice")
            verify(picker.visible)
            compare(picker.displayText, labels[0])
            picker.popup.open()
            tryVerify(() => picker.popup.opened)
            // The list lays out its entries once it knows its height.
            tryVerify(() => texts(picker.popup.contentItem, []).filter(t => t.visible).length === 2)
            const shown = texts(picker.popup.contentItem, []).filter(t => t.visible)
            compare(shown.length, 2)
            for (let i = 0; i < shown.length; ++i) {
                compare(shown[i].text, labels[i])
                compare(shown[i].textFormat, Text.PlainText)
            }
            picker.popup.close()
        }

        // Opened by a click while "Indépendante" is chosen, the list highlights "Indépendante".
        function test_the_provenance_list_highlights_the_provenance_shown() {
            const page = createTemporaryObject(page_component, scene,
                                               { editor_mode: 1, editor_transaction_id: "t", planned_provenance_choice: 1 })
            const section = origin(page)
            page.planned_provenance_choice = 1
            const choice = findChild(section, "provenance_choice")
            compare(choice.displayText, "Indépendante")
            // As on a desktop with a mouse (the offscreen platform asks for no hover effects).
            choice.hoverEnabled = true
            mouseClick(choice)
            tryVerify(() => choice.popup.opened)
            // The hand that clicked moves a little: what lies under it now must not take the
            // highlight from the entry shown.
            mouseMove(choice, choice.width / 2 + 3, choice.height / 2 + 1)
            mouseMove(choice, choice.width / 2 + 6, choice.height / 2 + 2)
            compare(choice.highlightedIndex, 1)
            const entry = choice.popup.contentItem.itemAtIndex(1)
            verify(entry.highlighted)
            verify(!choice.popup.contentItem.itemAtIndex(0).highlighted)
            choice.popup.close()
        }

        function test_search_and_confirmation_are_raised() {
            const page = createTemporaryObject(page_component, scene,
                                               { editor_mode: 1, editor_transaction_id: "t", planned_provenance_choice: 2 })
            const section = origin(page)
            const finds = spy(page, "find_occurrences")
            const confirms = spy(page, "confirm_planned_origin")
            findChild(section, "find_occurrences_button").clicked()
            compare(finds.count, 1)
            const confirm = findChild(section, "confirm_origin_button")
            verify(confirm.visible && confirm.enabled)
            confirm.clicked()
            compare(confirms.count, 1)
            // A new transaction has nothing stored to confirm.
            page.editor_transaction_id = ""
            verify(!confirm.visible)
        }
    }
}
