import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// A 340 px side panel of the Categories tab: a rounded card with its shadow, as tall as
// the section. Its children go into the column inside, 16 px from the edges; its two
// buttons sit at the bottom, 16 px above the card's lower edge, 8 px apart, each at its
// own width plus half of what the row has left.
Item {
    id: root

    default property alias content: column.data
    // The two buttons of the bottom row; each places itself with `button_share`.
    property alias buttons: button_row.data
    readonly property real inner_width: 308
    // What each button gets beyond its own width, so that both and the gap fill the row.
    readonly property real button_share: button_row.children.length === 2
                                         ? Math.max(0, root.inner_width - 8 - button_row.children[0].implicitWidth
                                                       - button_row.children[1].implicitWidth) / 2
                                         : 0

    // The least height that shows every row and the buttons under them: 16 px of padding
    // above and below, the rows 12 px apart, the spacer between rows and buttons with a gap
    // on each side, and the 34 px buttons. The section is never made shorter than this.
    readonly property real minimum_height: 16 + column.implicitHeight + 12 + 12 + 34 + 16

    // The panel's keys: Escape answers as its "Annuler", and Return in one of its fields as
    // its other button where the panel sets `enter_enabled`.
    property alias enter_enabled: keys.enter_enabled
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

    Column {
        id: column
        objectName: "column"
        x: 16
        y: 16
        width: root.inner_width
        height: root.height - 32
        spacing: 12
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
