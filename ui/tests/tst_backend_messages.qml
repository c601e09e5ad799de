import QtQuick
import QtTest
import Quillmoor

Item {
    id: scene

    property string message: "Sauvegarde en cours…"
    property int language: 0
    // As a page host binds a controller's French message.
    readonly property string shown: BackendMessages.translate_backend_message(scene.message, scene.language)

    TestCase {
        name: "BackendMessages"

        function test_binding_follows_message_and_language() {
            compare(scene.shown, "Sauvegarde en cours…")
            scene.language = 2
            compare(scene.shown, "Backup in progress…")
            scene.message = "Crédit immobilier"
            compare(scene.shown, "Mortgage")
            scene.language = 1
            compare(scene.shown, "Immobilienkredit")
            scene.message = "Un message hors table"
            compare(scene.shown, "Un message hors table")
        }
    }
}
