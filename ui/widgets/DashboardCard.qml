import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The frame every dashboard card shares: a soft shadow, a white (Dark: deep grey) face,
// a 1-px border and 12-px corners. Its children are the card's content. A screen reader hears
// the card as a group named by the title drawn on it, its lines inside.
Item {
    id: root

    default property alias content: face.data
    // A card title in the frame's type: 17 px bold, one line, at 18 px in.
    property string title: ""
    // The title drawn on the card (its DashboardCardTitle), else `title`.
    readonly property string heard_title: {
        for (let i = 0; i < face.children.length; ++i) {
            const child = face.children[i]
            if (child.card_title === true && child.text !== "") return child.text
        }
        return root.title
    }

    Accessible.role: Accessible.Grouping
    Accessible.name: root.heard_title

    CardShadow {
        width: root.width
        height: root.height
        radius: 12
        blur: Theme.dark ? 18 : 14
        offset_y: 2
        color: Theme.shadow
    }
    Rectangle {
        id: face
        objectName: "card_face"
        width: root.width
        height: root.height
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.separator
    }
}
