import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quillmoor

// The places column: one row per place, the current folder's place highlighted. It neither
// scrolls nor clips: every place keeps its 34 pixels.
ColumnLayout {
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
            Layout.fillWidth: true
            Layout.preferredHeight: 34
            Layout.minimumHeight: 34
            Layout.maximumHeight: 34
            is_current: path === list.current_folder
            busy: list.busy
            onActivated: (path) => list.place_activated(path)
        }
        // qmllint enable unqualified
    }

    Item { Layout.fillHeight: true }
}
