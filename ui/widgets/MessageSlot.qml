import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The reserved place of a message under or beside a field: the slot keeps the height of
// `lines` lines whether or not a message shows, so that the message appearing or going
// never moves what is around it, and the user's next click lands where it was aimed. A
// message longer than the slot wraps, then shrinks to fit inside it rather than be cut.
Item {
    id: root

    // The message's own name, for whoever looks for it (the slot itself is anonymous).
    property alias name: message.objectName
    property alias text: message.text
    // Whether the message shows: by default while it has a text.
    property bool shown: message.text !== ""
    property alias color: message.color
    property alias pixel_size: message.font.pixelSize
    property alias horizontal_alignment: message.horizontalAlignment
    property alias vertical_alignment: message.verticalAlignment
    property int lines: 2
    // Under every field of a form, reserved room would leave a gap under each: such a slot
    // takes no room until its first message, then keeps it while it shows, so the same
    // refusal coming back or going moves nothing. Hidden (its form closed or changed), it
    // forgets, and opens again without the room.
    property bool room_from_first_message: false
    property bool held_a_message: false
    readonly property bool holding: root.shown && message.text !== ""
    // The field the slot stands under (a text field, a date, a choice: one with a `refusal`),
    // which the slot hands what it shows: assistive technology hears it as the field's
    // description, and the form's keys take the keyboard to it after a refused press.
    property Item refuses: null
    // A refusal that stands for no field of its own (a deletion refused, an owners' list left
    // empty, a split whose lines do not add up) has no field whose focus would tell it: it is
    // an alert, which a screen reader reads out as it shows, and `refuses` names the control
    // that mends it (the delete button, the list's first box, the first line's amount), which
    // tells it as its description while it stands and takes the keyboard after a refused press.
    // A message that concerns no control (a result line, a notice, a status) has no control to
    // tell it either: it is an alert too, so that what the eye reads is heard.
    property bool alert: root.refuses === null
    Binding {
        target: root.refuses
        property: "refusal"
        value: root.holding ? message.text : ""
        when: root.refuses !== null
    }

    onHoldingChanged: if (root.holding) root.held_a_message = true
    onVisibleChanged: if (!root.visible) root.held_a_message = root.holding
    Component.onCompleted: root.held_a_message = root.holding

    implicitWidth: message.implicitWidth
    implicitHeight: root.room_from_first_message && !root.held_a_message ? 0 : Math.ceil(metrics.height * root.lines)

    FontMetrics {
        id: metrics
        font.pixelSize: message.font.pixelSize
    }

    Text {
        id: message
        objectName: "message"
        visible: root.shown && message.text !== ""
        width: root.width
        height: root.height
        textFormat: Text.PlainText
        font.pixelSize: 13
        minimumPixelSize: 9
        fontSizeMode: Text.Fit
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignTop
        color: Theme.error
        Accessible.role: root.alert ? Accessible.AlertMessage : Accessible.StaticText
        Accessible.name: message.text
    }
}
