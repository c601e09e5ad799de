import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The inside of the start-up and unlock cards. Where the window is lower than the card's
// column (a large display scale on a small screen) the column keeps its height and the
// card scrolls: with the wheel, and through the window's FocusInView with the arrow, page, Home
// and End keys that the control holding the keyboard leaves unused, and to the control that Tab
// gives the focus to.
Flickable {
    id: scroller

    // The card's column: the one child, placed `padding` from the card's edges.
    required property Item column
    property real padding: 20

    objectName: "card_scroll"
    anchors.fill: parent
    contentWidth: width
    contentHeight: scroller.column.height + 2 * scroller.padding
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // A column that fits leaves the wheel alone.
    interactive: contentHeight > height + 0.5

    QQC.ScrollBar.vertical: QQC.ScrollBar {
        policy: scroller.interactive ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
    }
}
