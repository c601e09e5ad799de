import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// A chooser of the analysis page: the program's combo box over a list of names (shown as
// plain text, as stored), its index following the page's. Only a pick by the user raises
// `picked`; a new list re-applies the page's index, which the toolkit would otherwise reset.
ChoiceBox {
    id: root

    property int chosen: 0

    signal picked(int index)

    implicitHeight: Math.max(32, implicitContentHeight + topPadding + bottomPadding)
    currentIndex: root.chosen
    onModelChanged: root.currentIndex = Qt.binding(() => root.chosen)
    onActivated: (index) => root.picked(index)
}
