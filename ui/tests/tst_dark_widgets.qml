import QtQuick
import QtTest
import Quillmoor
import "contrast.js" as Contrast

// Every button and choice takes the theme: in Dark nothing keeps the toolkit's own grey
// or light look, in a light theme nothing keeps the dark one.
Item {
    id: scene
    width: 600
    height: 400

    Component {
        id: choice_component
        ChoiceBox {
            width: 200
            height: 34
            model: ["Courant", "Épargne"]
        }
    }
    Component {
        id: plain_button_component
        PlainTextButton {
            width: 160
            height: 34
            text: "Courant"
        }
    }
    Component {
        id: users_banner_component
        UsersStatusBanner {
            width: 500
            text: "Échec."
        }
    }
    // The form inputs as the forms use them, each on a panel of the theme's surface.
    Component {
        id: editor_line_component
        Rectangle {
            width: 360
            height: 60
            color: Theme.surface
            property Item input: line
            EditorLineEdit {
                id: line
                x: 10
                y: 11
                value: "Boulangerie"
            }
        }
    }
    Component {
        id: loan_row_component
        Rectangle {
            width: 360
            height: 80
            color: Theme.surface
            property Item input: row.children[1]
            LoanFormTextRow {
                id: row
                x: 10
                y: 10
                width: 300
                label: "Capital"
                text: "200000"
            }
        }
    }
    Component {
        id: date_field_component
        Rectangle {
            width: 360
            height: 60
            color: Theme.surface
            property Item input: date
            DateField {
                id: date
                x: 10
                y: 11
                text: "05/03/2025"
            }
        }
    }
    Component {
        id: choice_panel_component
        Rectangle {
            width: 360
            height: 60
            color: Theme.surface
            property Item input: choice
            ChoiceBox {
                id: choice
                x: 10
                y: 11
                width: 300
                height: 38
                model: ["Courant", "Épargne"]
            }
        }
    }
    Component {
        id: category_field_panel_component
        Rectangle {
            width: 360
            height: 60
            color: Theme.surface
            property Item input: category_field
            CategoryChoiceField {
                id: category_field
                x: 10
                y: 11
                width: 300
                height: 38
                labels: ["Aucune catégorie", "Loyer"]
            }
        }
    }
    Component {
        id: owner_box_component
        Rectangle {
            width: 360
            height: 60
            color: Theme.surface
            property Item input: owner
            OwnerCheckBox {
                id: owner
                x: 10
                y: 10
                width: 300
                text: "Camille"
            }
        }
    }
    Component {
        id: accounts_error_component
        AccountsErrorCard {
            width: 500
            message: "Échec."
        }
    }

    TestCase {
        name: "DarkWidgets"
        when: windowShown

        function cleanup() {
            Theme.theme_index = 0
        }

        function same_colour(actual, expected, message) {
            verify(Qt.colorEqual(actual, expected), (message || "") + ": " + actual + " is not " + expected)
        }

        function near(actual, expected, what) {
            verify(Math.abs(actual.r - expected.r) < 0.08 && Math.abs(actual.g - expected.g) < 0.08
                   && Math.abs(actual.b - expected.b) < 0.08, what + ": " + actual + " is not near " + expected)
        }


        // The frame of every kind of form input stands out from the panel it lies on and from
        // its own fill by 3 : 1 at least, in Dark and in a light theme alike.
        function test_input_frames_stand_out_data() {
            return [
                { tag: "Dark transaction editor line", theme: 4, component: editor_line_component },
                { tag: "Dark loan form row", theme: 4, component: loan_row_component },
                { tag: "Dark date field", theme: 4, component: date_field_component },
                { tag: "Dark owner check box", theme: 4, component: owner_box_component },
                { tag: "Dark choice box", theme: 4, component: choice_panel_component },
                { tag: "Dark category choice", theme: 4, component: category_field_panel_component },
            ]
        }

        function test_input_frames_stand_out(data) {
            Theme.theme_index = data.theme
            const panel = createTemporaryObject(data.component, scene)
            verify(panel)
            waitForRendering(panel)
            const image = grabImage(panel)
            const input = panel.input
            // A check box's frame is its indicator's, a field's its own.
            const box = input.checkState !== undefined ? input.indicator : input
            const origin = box.mapToItem(panel, 0, 0)
            const middle = Math.round(origin.y + box.height / 2)
            const left = Math.round(origin.x)
            const frame = image.pixel(left, middle)
            const beside = image.pixel(left - 4, middle)
            const inside = image.pixel(left + 2, middle)
            verify(Contrast.ratio(frame, beside) >= 3, data.tag + ": frame " + frame + " on the panel " + beside
                   + " is " + Contrast.ratio(frame, beside).toFixed(2) + " : 1")
            verify(Contrast.ratio(frame, inside) >= 3, data.tag + ": frame " + frame + " on its fill " + inside
                   + " is " + Contrast.ratio(frame, inside).toFixed(2) + " : 1")
        }

        // A check box reached by the keyboard is ringed, ticked or not: a ticked box is drawn in
        // the accent colour already, and its frame alone would not tell that it holds the focus.
        function test_a_focused_check_box_is_ringed_ticked_or_not_data() {
            return [
                { tag: "owner box, unticked", theme: 0, checked: false },
                { tag: "owner box, ticked", theme: 0, checked: true },
                { tag: "Dark owner box, ticked", theme: 4, checked: true },
            ]
        }

        function test_a_focused_check_box_is_ringed_ticked_or_not(data) {
            Theme.theme_index = data.theme
            const panel = createTemporaryObject(owner_box_component, scene)
            verify(panel)
            const box = panel.input
            box.checked = data.checked
            const frame = box.indicator
            const origin = frame.mapToItem(panel, 0, 0)
            const middle = Math.round(origin.y + frame.height / 2)
            const ring_x = Math.round(origin.x) - 3
            waitForRendering(panel)
            near(grabImage(panel).pixel(ring_x, middle), Theme.surface, "no ring while the box has no focus")
            box.forceActiveFocus(Qt.TabFocusReason)
            verify(box.visualFocus)
            waitForRendering(panel)
            near(grabImage(panel).pixel(ring_x, middle), Theme.accent, "the ring beside the box")
            box.focus = false
            waitForRendering(panel)
            near(grabImage(panel).pixel(ring_x, middle), Theme.surface, "the ring goes with the focus")
        }

        // The accounts' error card: on its shadow, bordered in the danger colour, its title 18 px
        // bold in that colour, the message 14 px in the muted colour, padded 24 with 10 between,
        // "Réessayer" across the card; pressed, it asks for the accounts again.
        function test_the_accounts_error_card_data() {
            return [{ tag: "blue", theme: 0 }, { tag: "dark", theme: 4 }]
        }
        function test_the_accounts_error_card(data) {
            Theme.theme_index = data.theme
            const card = createTemporaryObject(accounts_error_component, scene)
            verify(card)
            const frame = findChild(card, "error_card")
            same_colour(frame.border.color, Theme.error, "the card's border")
            compare(frame.radius, 12)
            const title = findChild(card, "error_title")
            compare(title.font.pixelSize, 18)
            compare(title.font.weight, Font.Bold)
            same_colour(title.color, Theme.error, "the title")
            const message = findChild(card, "error_message")
            compare(message.font.pixelSize, 14)
            same_colour(message.color, Theme.text_muted, "the message")
            compare(message.lineCount, 1)
            const retry = findChild(card, "retry_button")
            const at = (item) => item.mapToItem(card, 0, 0)
            compare(at(title).x, 24)
            compare(at(title).y, 24)
            compare(at(message).y, 24 + title.height + 10)
            compare(at(retry).y, at(message).y + message.height + 10)
            compare(at(retry).x, 24)
            compare(retry.width, card.width - 48)
            compare(card.height, at(retry).y + retry.height + 24)
            let asked = 0
            card.retry.connect(() => ++asked)
            mouseClick(retry)
            compare(asked, 1)
        }

        function test_widgets_take_the_theme_data() {
            return [
                { tag: "Dark", theme: 4 },
                { tag: "Blue", theme: 0 },
                { tag: "Copper", theme: 3 },
            ]
        }

        function test_widgets_take_the_theme(data) {
            Theme.theme_index = data.theme

            // The choice field is drawn in the theme's surface, its text in the theme's text.
            const choice = createTemporaryObject(choice_component, scene)
            verify(choice)
            same_colour(choice.palette.button, Theme.surface, "choice field")
            same_colour(choice.palette.buttonText, Theme.text, "choice text")
            waitForRendering(choice)
            const image = grabImage(choice)
            near(image.pixel(choice.width / 2 - 30, choice.height - 6), Theme.surface, "choice field pixel")

            // A button whose text comes from the data file.
            const plain = createTemporaryObject(plain_button_component, scene)
            verify(plain)
            same_colour(findChild(plain, "background").color, Theme.button_secondary_fill, "plain-text button")
            same_colour(findChild(plain, "label").color, Theme.button_label, "plain-text button label")
            plain.enabled = false
            same_colour(findChild(plain, "label").color, Theme.disabled_text, "disabled plain-text button label")

            // The two "Réessayer" buttons are the program's.
            for (const [component, what] of [[users_banner_component, "users"], [accounts_error_component, "accounts"]]) {
                const holder = createTemporaryObject(component, scene)
                verify(holder, what)
                const retry = findChild(holder, "retry_button")
                verify(retry, what)
                same_colour(retry.color, Theme.button_secondary_fill, what + " retry button")
                same_colour(findChild(retry, "label").color, Theme.button_label, what + " retry label")
            }
        }
    }
}
