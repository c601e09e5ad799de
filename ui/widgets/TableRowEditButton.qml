import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "row_names.js" as RowNames

// The small "✎ Modifier" button of a table row's actions column. A click, Space or Return
// while focused, and the accessibility default action all raise `clicked`.
Rectangle {
    id: root

    property string text: qsTr("✎ Modifier")
    property string accessible_label: root.text
    // What the row says of itself: the button is heard by its action and its row
    // ("Modifier — Loyer"), so that a screen reader tells one row's button from the next.
    property string row_summary: ""
    // What the row shows, each text after its column's title: heard after the button's name,
    // so that the row's figures come with its control as the eye reads them beside it.
    property string row_heard: ""

    // The room for the label between the paddings; a table whose actions column is wider
    // may give it the label's natural width, so that no language cuts it.
    property real label_room: 80
    readonly property real natural_label_width: label.preferred
    readonly property bool hovered: pointer.containsMouse
    readonly property bool focused: focus_scope.activeFocus
    // What takes the keyboard for this button: the row around it stands for it.
    readonly property Item key_target: focus_scope

    signal clicked()

    width: root.label_room + 8
    height: 30
    radius: 6
    border.width: 1
    border.color: Theme.border
    color: pointer.containsMouse ? Theme.accent_soft : Theme.surface_muted

    Accessible.role: Accessible.Button
    Accessible.ignored: true
    Accessible.name: RowNames.named(root.accessible_label, root.row_summary)
    Accessible.description: root.row_heard
    Accessible.onPressAction: root.clicked()

    // Natural width rounded up to a pixel, centred between 4 px paddings; shortened with an
    // ellipsis only when wider than the room between them (80 px unless given more).
    Text {
        id: label
        objectName: "label"
        readonly property real preferred: Math.ceil(label.implicitWidth)
        x: label.preferred <= root.label_room ? 4 + (root.label_room - label.preferred) / 2 : 4
        width: Math.min(label.preferred, root.label_room)
        height: 30
        text: root.text
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.weight: 600
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        // A translation longer than the room shrinks rather than lose its end.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        Accessible.role: Accessible.StaticText
        Accessible.name: root.text
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }

    // The button takes the focus by keyboard navigation only.
    KeyActivator {
        id: focus_scope
        objectName: "focus_scope"
        onActivated: root.clicked()
    }

    Loader {
        objectName: "focus_ring"
        active: focus_scope.ringed
        visible: focus_scope.ringed
        x: 1
        y: 1
        width: root.width - 2
        height: 28
        // qmllint disable unqualified
        sourceComponent: Rectangle {
            color: "transparent"
            radius: 6
            border.width: 1
            border.color: Theme.accent
        }
        // qmllint enable unqualified
    }
}
