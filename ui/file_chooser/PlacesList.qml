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

    // The width that shows every built-in place's name whole.
    property real needed_width: 0

    signal place_activated(string path)

    function measure() {
        let widest = 0
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i)
            if (row) {
                widest = Math.max(widest, row.needed_width)
            }
        }
        list.needed_width = widest
    }

    spacing: 2

    Repeater {
        id: rows
        model: list.places
        onItemAdded: list.measure()
        onItemRemoved: list.measure()
        // qmllint disable unqualified
        PlaceRow {
            width: list.width
            height: 34
            is_current: path === list.current_folder
            busy: list.busy
            onActivated: (path) => list.place_activated(path)
            onNeeded_widthChanged: list.measure()
        }
        // qmllint enable unqualified
    }
}
