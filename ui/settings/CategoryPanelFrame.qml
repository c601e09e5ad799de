import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// A 340 px side panel of the Categories tab: a rounded card with its shadow, as tall as
// the room the section gives it. Its children go into the column inside, 16 px from the
// edges, which scrolls (the wheel, Tab) when they need more height than the card has; its
// two buttons sit at the bottom, 16 px above the card's lower edge, 8 px apart, each at its
// own width plus half of what the row has left, always in view.
Item {
    id: root

    default property alias content: column.data
    // The two buttons of the bottom row; each places itself with `button_share`.
    property alias buttons: button_row.data
    // What answers the buttons (a deletion refused), just above them and out of the scrolling
    // body, which gives up its room: it stands beside the button pressed, however the body
    // scrolls.
    property alias above_buttons: message_row.data
    readonly property real inner_width: 308
    // What each button gets beyond its own width, so that both and the gap fill the row.
    readonly property real button_share: button_row.children.length === 2
                                         ? Math.max(0, root.inner_width - 8 - button_row.children[0].implicitWidth
                                                       - button_row.children[1].implicitWidth) / 2
                                         : 0

    // The least height of the card: 16 px of padding above and below, the buttons and the gap
    // over them, and room for the first rows, which scroll to the others. The section is never
    // made shorter than this.
    readonly property real minimum_height: 16 + Math.min(column.implicitHeight, 120) + 12 + 12 + root.message_room
                                           + 34 + 16
    readonly property real message_room: message_row.height > 0 ? message_row.height + 12 : 0

    // The panel's keys: Escape answers as its "Annuler", and Return in one of its fields as
    // its other button where the panel sets `enter_enabled`.
    property alias enter_enabled: keys.enter_enabled
    // Lying over the shaded section, the panel keeps Tab among its own controls.
    property alias modal: keys.modal
    // The field the panel opens in, where it is not the first (a new subcategory opens in its
    // name, as a new category does, its main category chosen after).
    property alias first_focus: keys.first_focus
    property alias shows_stored: keys.shows_stored
    signal escape_pressed()
    signal enter_pressed()

    width: 340

    CardShadow {
        anchors.fill: card
        radius: 12
        blur: Theme.dark ? 18 : 14
        offset_y: 2
        color: Qt.rgba(Theme.card_shadow.r, Theme.card_shadow.g, Theme.card_shadow.b, (Theme.dark ? 102 : 20) / 255)
    }

    Rectangle {
        id: card
        objectName: "card"
        anchors.fill: parent
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.separator
    }

    Flickable {
        id: body
        objectName: "body"
        x: 16
        y: 16
        // The scroll bar stands in the card's right padding.
        width: root.inner_width + 14
        height: Math.max(0, button_row.y - 24 - root.message_room - body.y)
        contentWidth: width
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        QQC.ScrollBar.vertical: QQC.ScrollBar {
            policy: body.contentHeight > body.height ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
        }

        Column {
            id: column
            objectName: "column"
            width: root.inner_width
            spacing: 12
        }
    }

    Item {
        id: message_row
        objectName: "message_row"
        x: 16
        y: button_row.y - 12 - message_row.height
        width: root.inner_width
        height: message_row.childrenRect.height
    }

    Item {
        id: button_row
        objectName: "button_row"
        x: 16
        y: root.height - 16 - 34
        width: root.inner_width
        height: 34
    }

    FormKeys {
        id: keys
        modal: false
        onEscape_pressed: root.escape_pressed()
        onEnter_pressed: root.enter_pressed()
    }
}
