import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor

// A filter of the transactions page: the toolkit's combo box over a list of names, its
// index following the window's; only a pick by the user raises `picked`.
QQC.ComboBox {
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
    // The list opens below the field: laid over it (the toolkit's place), its first entry
    // lay under the pointer that opened it and took the highlight from the entry chosen.
    popup.y: root.height
    Accessible.name: root.displayText
    // A choice that cannot be used now says so: its text in the theme's disabled colour.
    palette.disabled.buttonText: Theme.disabled_text

    // Entries name accounts and categories as stored: never shown as markup.
    // qmllint disable unqualified
    delegate: PlainTextChoiceEntry {
        combo: root
    }
    // qmllint enable unqualified
}
