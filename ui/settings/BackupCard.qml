import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// A card of the backups section: a soft shadow, a rounded white (or dark) rectangle with a
// border, and a column inset 16 on every side. Its content goes into the column; the
// column's trailing filler keeps the content at the top when the card is drawn taller.
Item {
    id: root

    default property alias content: column.data
    // The height the card needs for its content: 16 + cells + 16 (the filler counts as a cell).
    readonly property real content_height: column.height + 32 + (root.trailing_filler ? 16 : 0)
    property bool trailing_filler: true

    CardShadow {
        objectName: "card_shadow"
        anchors.fill: frame
        radius: 12
        blur: Theme.dark ? 18 : 14
        offset_y: 2
        color: Theme.shadow
    }

    Rectangle {
        id: frame
        objectName: "card_frame"
        anchors.fill: parent
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.border
    }

    Column {
        id: column
        objectName: "card_column"
        x: 16
        y: 16
        width: Math.max(0, root.width - 32)
        spacing: 16
    }
}
