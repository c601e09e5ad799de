import QtQuick
import QtTest
import Quillmoor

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
