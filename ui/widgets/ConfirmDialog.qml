import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The shared modal question before a destructive step: a dimmed layer over the host's area
// that swallows every pointer event, and a centred card with a title, a message, an
// optional note and status line, and Cancel and confirm buttons. It decides nothing and
// never closes itself. It opens with the keyboard on Cancel, its safe answer, ringed; Return
// answers the button holding the focus, and Cancel where none does (after a press on the card);
// Escape answers like Cancel, Tab goes round its buttons, and no other key does anything.
Item {
    id: root

    property string title: ""
    property string message: ""
    property string note: ""
    property string status_text: ""
    // The lines kept for the status line while it is empty, for a question that stays open
    // and answers there: its buttons then stay under the pointer when a refusal comes.
    // With none, the line takes room only while it has a text.
    property int status_lines: 0
    property string confirm_text: qsTr("Supprimer définitivement")
    property string cancel_text: qsTr("Annuler")
    // The confirmation destroys something (a deletion): the danger style. An archive keeps
    // what it hides, and its button takes the primary style.
    property bool destructive: true

    // A host whose question has a size of its own sets it: the width, the margin inside the
    // card and a least height, over which the buttons keep to the bottom. A card never cuts
    // a text: it grows taller when its texts need more, wider when its buttons do.
    property real card_width_wanted: 460
    property real card_padding: 20
    property real card_least_height: 0

    // Wider than wanted where both buttons at their natural widths need it ("Continuer la
    // modification" beside "Abandonner les modifications"): they never stand past its edge.
    readonly property real card_width: Math.min(root.width - 32, Math.max(root.card_width_wanted,
        cancel_button.implicitWidth + 8 + confirm_button.implicitWidth + 2 * root.card_padding))
    readonly property real inner_width: root.card_width - 2 * root.card_padding

    signal confirm()
    signal cancel()

    // Gives the dialog the keyboard focus, on its safe answer; hosts call it once the dialog is
    // created.
    function take_focus() { cancel_button.take_focus() }

    Rectangle {
        objectName: "backdrop"
        anchors.fill: parent
        color: Theme.scrim
    }

    // Swallows every press that no button takes; a press only brings the keyboard focus
    // back to the dialog, so that Escape keeps answering.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onPressed: scope.forceActiveFocus(Qt.MouseFocusReason)
        onWheel: (wheel) => wheel.accepted = true
    }

    CardShadow {
        objectName: "card_shadow"
        x: card.x
        y: card.y
        width: card.width
        height: card.height
        radius: 12
        blur: 32
        offset_y: 8
        color: Theme.dialog_shadow
    }

    Rectangle {
        id: card
        objectName: "card"
        x: (root.width - root.card_width) / 2
        y: (root.height - card.height) / 2
        width: root.card_width
        height: content.implicitHeight + 2 * root.card_padding
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.border_subtle
        // A key that the focused button leaves goes no further than the question.
        Keys.onPressed: (event) => event.accepted = true

        Column {
            id: content
            x: root.card_padding
            y: root.card_padding
            width: root.inner_width
            spacing: 12

            Text {
                objectName: "title"
                width: root.inner_width
                text: root.title
                textFormat: Text.PlainText
                font.pixelSize: 17
                font.weight: 700
                wrapMode: Text.Wrap
                color: Theme.text
                Accessible.role: Accessible.StaticText
                Accessible.name: root.title
            }

            Text {
                objectName: "message"
                width: root.inner_width
                text: root.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.text_muted
                Accessible.role: Accessible.StaticText
                Accessible.name: root.message
            }

            // A line that does not exist takes neither height nor spacing (a Column skips
            // an inactive Loader of zero height but would count its spacing: so the line
            // is only visible while present).
            Loader {
                objectName: "note_line"
                active: root.note !== ""
                visible: active
                width: root.inner_width
                // qmllint disable unqualified
                sourceComponent: Text {
                    width: root.inner_width
                    text: root.note
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.text_muted
                    Accessible.role: Accessible.StaticText
                    Accessible.name: root.note
                }
                // qmllint enable unqualified
            }

            Loader {
                objectName: "status_line"
                active: root.status_lines > 0 || root.status_text !== ""
                visible: active
                width: root.inner_width
                // qmllint disable unqualified
                sourceComponent: root.status_lines > 0 ? kept_status : growing_status
                // qmllint enable unqualified
            }

            // Both buttons at their natural widths at the right end, Cancel first, at the
            // card's bottom: the room a least height adds above them is the row's own (its
            // place in the column comes from the texts alone, so the sizes do not loop).
            Item {
                id: buttons_row
                objectName: "buttons_row"
                readonly property real room_above: Math.max(0, root.card_least_height - 2 * root.card_padding
                                                                - buttons_row.y - 34)
                width: root.inner_width
                height: 34 + buttons_row.room_above

                Button {
                    id: cancel_button
                    objectName: "cancel_button"
                    y: buttons_row.room_above
                    x: confirm_button.x - 8 - cancel_button.width
                    width: cancel_button.implicitWidth
                    text: root.cancel_text
                    onClicked: root.cancel()
                }

                Button {
                    id: confirm_button
                    objectName: "confirm_button"
                    y: buttons_row.room_above
                    x: root.inner_width - confirm_button.width
                    width: confirm_button.implicitWidth
                    text: root.confirm_text
                    danger: root.destructive
                    primary: !root.destructive
                    onClicked: root.confirm()
                }
            }
        }
    }

    // qmllint disable unqualified
    Component {
        id: growing_status
        Text {
            width: root.inner_width
            text: root.status_text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.error
            Accessible.role: Accessible.StaticText
            Accessible.name: root.status_text
        }
    }
    Component {
        id: kept_status
        MessageSlot {
            width: root.inner_width
            lines: root.status_lines
            text: root.status_text
        }
    }
    // qmllint enable unqualified

    // The dialog holds the focus here when no button does: Return answers as Cancel does, and
    // no other key does anything.
    FocusScope {
        id: scope
        objectName: "focus_scope"
        anchors.fill: parent
        focus: true
        // Tab goes round the buttons alone: the card itself draws no ring.
        activeFocusOnTab: false
        Keys.onPressed: (event) => {
            event.accepted = true
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) root.cancel()
        }
    }

    // Escape answers as Cancel does; Tab goes round the two buttons. Closed, the question
    // hands the focus back to what held it before (the editor it was asked over).
    FormKeys {
        take_focus: false
        onEscape_pressed: root.cancel()
    }

    Component.onCompleted: root.take_focus()
}
