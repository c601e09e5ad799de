import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The one question card of the program, before every step the user must agree to (post,
// import, restore, reverse, delete, deactivate, archive, discard): a dimmed layer over the
// host's area that swallows every pointer event, and a centred card with a title, a message,
// what the host adds under it (`body`), an optional note and status line, and Cancel and
// confirm buttons. It decides nothing and never closes itself.
// Whenever it is shown it takes the keyboard itself, on Cancel, its safe answer, ringed: no
// host gives it the focus. Return presses the button holding the focus, and Cancel where none
// does; Escape answers like Cancel; Tab goes round its buttons,
// and no other key does anything. While it is up, the rest of the window lies under a shade
// (`ModalSurfaces`, told by its shade); closed, it gives the focus back to the control that
// opened it.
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
    // How the confirmation ends the question (WaysOut): a deletion unless the card says otherwise.
    property int confirm_way_out: WaysOut.deleted
    property string cancel_text: qsTr("Annuler")
    // The confirmation destroys something (a deletion): the danger style. An archive keeps
    // what it hides, and its button takes the primary style.
    property bool destructive: true
    // Cancel in the quiet style, beside a confirmation that stands out (a reversal).
    property bool cancel_subtle: false
    // While the step asked for runs, neither answer can be given (nor Escape's).
    property bool cancel_enabled: true
    property bool confirm_enabled: true
    // The backdrop over the host; a page whose own layers dim deeper sets its own.
    property color backdrop_color: Theme.scrim
    // The host lays the question over the whole window, which its backdrop then shades alone;
    // otherwise the window's other parts shade themselves while it is shown.
    property bool covers_window: false
    // Answered, the question gives the keyboard back to the field that held it when it came
    // (a question about what is being typed), not to the control whose click raised it.
    property bool returns_to_focus: false

    // A host whose question has a size of its own sets it: the width, the margin inside the
    // card, a least height over which the buttons keep to the bottom, and its buttons' least
    // widths. A card never cuts a text: it grows taller when its texts need more, wider when
    // its buttons do. Centred on the host's area while it fits there, it is as tall as its
    // texts while the window has room: where the area is shorter (a settings section under
    // its page's heading at display scale 1.5), it lies over the shaded rest of the window
    // rather than hide a sentence under a scroll bar; only where the window itself is
    // shorter do its texts scroll, its buttons staying inside it, at its bottom.
    property real card_width_wanted: 460
    property real card_padding: 20
    property real card_least_height: 0
    property real cancel_least_width: 0
    property real confirm_least_width: 0

    // What the host adds under the message (the payment's lines, the backup's summary).
    default property alias body: body_column.data

    // Wider than wanted where both buttons at their natural widths need it ("Continuer la
    // modification" beside "Abandonner les modifications"): they never stand past its edge.
    readonly property real card_width: Math.max(0, Math.min(root.width - 32, Math.max(root.card_width_wanted,
        cancel_button.width + 8 + confirm_button.width + 2 * root.card_padding)))
    readonly property real inner_width: Math.max(0, root.card_width - 2 * root.card_padding)
    // The card's height with every text whole, and the room the host's area gives it.
    readonly property real natural_height: Math.max(root.card_least_height,
                                                    2 * root.card_padding + texts.implicitHeight + 12 + 34)
    readonly property real window_height: root.Window.height > 0 ? root.Window.height : root.height
    readonly property real room_height: Math.max(0, root.window_height - 24)
    // Where the host's area stands in the window, read again as the card shows or the area
    // moves or resizes (the arguments are what the place follows).
    function top_in_window(shown, y, height, window_height) {
        return root.mapToItem(null, 0, 0).y
    }
    readonly property real window_top: root.top_in_window(root.visible, root.y, root.height, root.window_height)

    signal confirm()
    signal cancel()

    // Gives the question the keyboard. It runs by itself each time the question is shown, and
    // when its shade asks the keyboard back. Its safe answer takes it as Tab gives it, ringed;
    // while Cancel cannot be pressed the card holds it itself, drawing no ring, by no key of
    // the user's: the reason a surface's keys give where their order runs out (FormKeys), not
    // Tab's, which a control reads as "show my focus".
    function take_keyboard() {
        if (cancel_button.enabled) cancel_button.take_keyboard_by_tab()
        else scope.forceActiveFocus(Qt.OtherFocusReason)
    }

    function answer_cancel() {
        if (root.cancel_enabled) root.cancel()
    }

    onVisibleChanged: if (root.visible) root.take_keyboard()
    Component.onCompleted: if (root.visible) root.take_keyboard()

    Rectangle {
        objectName: "backdrop"
        anchors.fill: parent
        color: root.backdrop_color
    }

    // A press on the shade or on the card's texts answers nothing and leaves the keyboard
    // where it is.
    // It registers the question with the window's modal surfaces while it shows.
    ShadePressCatcher {
        surface: root
        covers_window: root.covers_window
        onKeyboard_wanted: root.take_keyboard()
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
        // Centred on the host's area, kept 12 px inside the window.
        y: Math.max(12 - root.window_top, Math.min((root.height - card.height) / 2,
                                                   root.window_height - 12 - root.window_top - card.height))
        width: root.card_width
        height: Math.min(root.natural_height, root.room_height)
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.border_subtle
        // Announced as the question it is, by its title; its texts and buttons are read inside it.
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.title !== "" ? root.title : root.message
        // A key that the focused button leaves goes no further than the question.
        Keys.onPressed: (event) => event.accepted = true

        Item {
            id: content
            x: root.card_padding
            y: root.card_padding
            width: root.inner_width
            height: Math.max(0, card.height - 2 * root.card_padding)

            // The texts, scrolled where the card is shorter than they are.
            Flickable {
                id: texts_view
                objectName: "texts_view"
                width: root.inner_width
                height: Math.max(0, Math.min(texts.implicitHeight, content.height - 12 - 34))
                contentWidth: root.inner_width
                contentHeight: texts.implicitHeight
                clip: texts_view.contentHeight > texts_view.height
                interactive: texts_view.contentHeight > texts_view.height
                boundsBehavior: Flickable.StopAtBounds
                QQC.ScrollBar.vertical: texts_bar

                Column {
                    id: texts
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
                        visible: root.message !== ""
                        width: root.inner_width
                        text: root.message
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Theme.text_muted
                        Accessible.role: Accessible.StaticText
                        Accessible.name: root.message
                    }

                    Column {
                        id: body_column
                        objectName: "body"
                        visible: body_column.children.length > 0
                        width: root.inner_width
                        spacing: 12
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
                }
            }

            // In the card's right margin, so that it lies over no text.
            QQC.ScrollBar {
                id: texts_bar
                objectName: "texts_scroll_bar"
                x: root.inner_width + Math.max(0, (root.card_padding - texts_bar.width) / 2)
                height: texts_view.height
                policy: texts_view.interactive ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
            }

            // Both buttons at their natural widths at the right end, Cancel first, at the
            // card's bottom: the room a least height adds above them is the row's own (its
            // place comes from the texts alone, so the sizes do not loop).
            Item {
                id: buttons_row
                objectName: "buttons_row"
                readonly property real room_above: Math.max(0, content.height - buttons_row.y - 34)
                y: texts_view.height + 12
                width: root.inner_width
                height: 34 + buttons_row.room_above

                Button {
                    id: cancel_button
                    objectName: "cancel_button"
                    y: buttons_row.room_above
                    x: confirm_button.x - 8 - cancel_button.width
                    width: Math.max(root.cancel_least_width, cancel_button.implicitWidth)
                    text: root.cancel_text
                    subtle: root.cancel_subtle
                    enabled: root.cancel_enabled
                    way_out: WaysOut.cancelled
                    onClicked: root.cancel()
                }

                Button {
                    id: confirm_button
                    objectName: "confirm_button"
                    y: buttons_row.room_above
                    x: root.inner_width - confirm_button.width
                    width: Math.max(root.confirm_least_width, confirm_button.implicitWidth)
                    text: root.confirm_text
                    danger: root.destructive
                    primary: !root.destructive
                    enabled: root.confirm_enabled
                    way_out: root.confirm_way_out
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
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) root.answer_cancel()
        }
    }

    // Escape answers as Cancel does; Tab goes round the two buttons. Closed, the question
    // hands the focus back to what held it before (the editor it was asked over).
    FormKeys {
        takes_keyboard_itself: true
        returns_to_focus: root.returns_to_focus
        onEscape_pressed: root.answer_cancel()
    }
}
