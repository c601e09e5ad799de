import QtQuick
import Quillmoor

// A page's status line in a place of its own: the slot keeps the height its user gives it
// whether or not a message shows, and a long message wraps and shrinks to fit inside it.
// A message appearing or going therefore never moves the content under the pointer, and
// it is never cut. What it says (a result, a refusal of the page's action) concerns no field:
// it is an alert, which a screen reader reads out as it shows.
Text {
    id: root

    visible: root.text !== ""
    textFormat: Text.PlainText
    font.pixelSize: 13
    minimumPixelSize: 8
    fontSizeMode: Text.Fit
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignVCenter
    color: Theme.error
    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.text
}
