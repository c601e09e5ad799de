import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The frame the analysis cards share: a rounded surface with its soft shadow. Its sections
// go into `content`, inset 14 px from the left and 22 px from the right.
Item {
    id: root

    default property alias content: inner.data
    readonly property real content_width: Math.max(0, root.width - 36)

    CardShadow {
        x: 0
        y: 0
        width: root.width
        height: root.height
        radius: 12
        offset_y: 2
        blur: Theme.dark ? 18 : 14
        color: Qt.rgba(Theme.card_shadow.r, Theme.card_shadow.g, Theme.card_shadow.b,
                       (Theme.dark ? 102 : 20) / 255)
    }
    Rectangle {
        objectName: "frame"
        width: root.width
        height: root.height
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.separator
    }
    Item {
        id: inner
        x: 14
        width: root.content_width
        height: root.height
    }
}
