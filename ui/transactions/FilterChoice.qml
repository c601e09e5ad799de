import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor

// A filter of the transactions page: the program's combo box over a list of names, its
// index following the window's; only a pick by the user raises `picked`. It draws no caption:
// the page gives it the one of what it filters by (`section_caption`).
ChoiceBox {
    id: root

    property real width_wanted: 120
    property int chosen: 0

    signal picked(int index)

    // Its row places it by width (no layout): the wanted width is its width.
    width: root.width_wanted
    height: 32
    currentIndex: root.chosen
    // A new list resets the toolkit's index: the window's choice is applied again.
    onModelChanged: root.currentIndex = Qt.binding(() => root.chosen)
    onActivated: (index) => root.picked(index)
}
