import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The host's status or error line, already translated, at the top of a 42-pixel band kept
// under the name field (or the listing): a refusal of the name stands right under it. A text
// taller than the band shrinks to fit it rather than be cut.
Item {
    id: view

    property string text: ""
    // A host whose line only refuses shows it in the danger colour.
    property color text_color: Theme.violet
    // A refusal of no field of the dialog's own (the file chosen in the listing) is an alert,
    // read out as it shows, handed to what mends it (the listing), which tells it while it
    // stands (MessageSlot).
    property bool alert: false
    property Item refuses: null

    implicitHeight: 42
    clip: true

    // The line is made anew when it becomes an alert or stops being one: a refusal that follows
    // the notice of a check under way then shows as an alert, rather than the notice's line
    // changing its role unheard.
    onAlertChanged: {
        line.active = false
        line.active = true
    }
    Loader {
        id: line
        width: view.width
        height: 42
        // qmllint disable unqualified
        sourceComponent: MessageSlot {
            id: slot
            name: "status_message"
            width: view.width
            height: 42
            text: view.text
            color: view.text_color
            alert: view.alert
            refuses: view.refuses
            // A binding destroyed leaves its last value where it wrote it: the line that goes
            // (with its text, or made anew) takes back the refusal it handed on.
            Component.onDestruction: slot.refuses = null
        }
        // qmllint enable unqualified
    }
}
