import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor

// A choice of the editor: the program's combo box whose index follows a value of the page;
// a pick by the user raises `picked`, after which the host writes the value back.
ChoiceBox {
    id: root

    property int chosen: 0

    signal picked(int index)

    Layout.preferredWidth: 340
    Layout.minimumHeight: 32
    currentIndex: root.chosen
    // A new list resets the toolkit's index: the page's value is applied again.
    onModelChanged: root.currentIndex = Qt.binding(() => root.chosen)
    onActivated: (index) => root.picked(index)
}
