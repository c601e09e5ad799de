import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// A 340 px side panel of the Categories tab: a rounded card with its shadow, as tall as
// the section. Its children go into the column inside, 16 px from the edges.
Item {
    id: root

    default property alias content: column.data
    readonly property real inner_width: 308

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
}
