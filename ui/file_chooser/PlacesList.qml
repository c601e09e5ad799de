import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The places column: one row per place, the current folder's place highlighted. It neither
// scrolls nor clips: every place keeps its 34 pixels. The rows stand in a positioner, not
// a layout: the list of places is replaced at each opening, and Qt 6.4's layouts can still
// hold a row the replaced list has destroyed and crash on their next arrangement.
Column {
    id: list

    property var places: null
    property string current_folder: ""
    property bool busy: false

    signal place_activated(string path)

    spacing: 2

    Repeater {
        model: list.places
        // qmllint disable unqualified
        PlaceRow {
            width: list.width
            height: 34
            is_current: path === list.current_folder
            busy: list.busy
            onActivated: (path) => list.place_activated(path)
        }
        // qmllint enable unqualified
    }
}
