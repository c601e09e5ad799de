import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/box_layout.js" as BoxLayout

// The legend under a trend chart: the series' swatch, its name, and while the figures are
// partial the amber note ("Période en cours." or "Historique partiel."); packed to the left.
Item {
    id: root

    property color series_colour: "transparent"
    property string series_label: ""
    property bool partial: false
    property bool partial_is_current: false

    readonly property var cells: BoxLayout.solve(
        root.partial ? [BoxLayout.fixed(10), BoxLayout.fixed(Math.ceil(label.implicitWidth)),
                        BoxLayout.fixed(Math.ceil(note.implicitWidth)), BoxLayout.cell(0, 0, undefined, 1)]
                     : [BoxLayout.fixed(10), BoxLayout.fixed(Math.ceil(label.implicitWidth)),
                        BoxLayout.cell(0, 0, undefined, 1)],
        root.width, { spacing: 8 })

    height: 16

    Rectangle {
        objectName: "swatch"
        x: root.cells[0].pos
        y: 0
        width: 10
        height: 10
        color: root.series_colour
    }
    Text {
        id: label
        objectName: "label"
        x: root.cells[1].pos
        height: 16
        text: root.series_label
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.text_muted
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        id: note
        objectName: "note"
        visible: root.partial
        x: root.partial ? root.cells[2].pos : 0
        height: 16
        text: root.partial_is_current ? qsTr("Période en cours.") : qsTr("Historique partiel.")
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.analysis_note
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
