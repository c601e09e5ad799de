import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// One place of the places column. The four built-in places arrive with their French labels
// and are shown in the UI language; any other label (a drive, a favourite folder) as it is.
// Tab reaches each place, and Space or Return opens it as a click does; the place of the
// folder shown is heard selected.
Rectangle {
    id: row

    required property int index
    required property string label
    required property string path
    property bool is_current: false
    property bool busy: false
    readonly property bool hovered: pointer.containsMouse
    // The width that shows a built-in place's name whole, in the current place's heavier
    // weight; 0 for a name of the user's (a drive, a favourite), which elides instead.
    readonly property bool built_in: row.label === "Accueil" || row.label === "Documents"
                                     || row.label === "Téléchargements" || row.label === "Bases Quillmoor"
    readonly property real needed_width: row.built_in ? heavy_label.implicitWidth + 20 : 0

    signal activated(string path)

    function shown_label(french) {
        switch (french) {
        case "Accueil":
            return qsTr("Accueil")
        case "Documents":
            return qsTr("Documents")
        case "Téléchargements":
            return qsTr("Téléchargements")
        case "Bases Quillmoor":
            return qsTr("Bases Quillmoor")
        default:
            return french
        }
    }

    height: 34
    radius: 6
    color: row.is_current ? Theme.accent_soft : pointer.containsMouse ? Theme.hover : "transparent"
    Accessible.role: Accessible.Button
    Accessible.ignored: true
    // Heard as drawn, in the window's language.
    Accessible.name: row.shown_label(row.label)
    Accessible.selectable: true
    Accessible.selected: row.is_current
    Accessible.onPressAction: if (!row.busy) row.activated(row.path)

    Text {
        objectName: "label"
        x: 10
        y: (34 - height) / 2
        width: row.width - 20
        text: row.shown_label(row.label)
        textFormat: Text.PlainText
        font.weight: row.is_current ? 600 : 400
        color: row.is_current ? Theme.accent : Theme.text
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Text {
        id: heavy_label
        visible: false
        text: row.shown_label(row.label)
        textFormat: Text.PlainText
        font.weight: 600
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        enabled: !row.busy
        hoverEnabled: true
        onClicked: row.activated(row.path)
    }

    // A click does not move the keyboard focus here.
    KeyActivator {
        id: focus_scope
        objectName: "focus_scope"
        // Busy, it keeps the keyboard (a disabled item would drop it) and opens nothing.
        onActivated: if (!row.busy) row.activated(row.path)
    }

    Rectangle {
        objectName: "focus_ring"
        visible: focus_scope.ringed
        anchors.fill: parent
        color: "transparent"
        radius: 6
        border.width: 1
        border.color: Theme.accent
    }
}
