import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The rounded card of the import screen with its soft shadow. Its children go into the
// column inside, 16 px from every edge and 16 px apart; the card is as tall as they are.
Item {
    id: root

    default property alias content: column.data
    readonly property real inner_width: Math.max(0, root.width - 32)

    implicitHeight: column.implicitHeight + 32
    height: implicitHeight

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
        border.color: Theme.border
    }

    Column {
        id: column
        objectName: "column"
        x: 16
        y: 16
        width: root.inner_width
        spacing: 16
    }
}
