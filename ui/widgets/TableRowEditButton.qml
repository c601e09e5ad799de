import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The small "✎ Modifier" button of a table row's actions column. A click, Space or Return
// while focused, and the accessibility default action all raise `clicked`.
Rectangle {
    id: root

    property string text: qsTr("✎ Modifier")
    property string accessible_label: root.text

    readonly property bool hovered: pointer.containsMouse
    readonly property bool focused: focus_scope.activeFocus

    signal clicked()

    width: 88
    height: 30
    radius: 6
    border.width: 1
    border.color: Theme.border
    color: pointer.containsMouse ? Theme.accent_soft : Theme.surface_muted

    Accessible.role: Accessible.Button
    Accessible.name: root.accessible_label
    Accessible.onPressAction: root.clicked()

    // Natural width rounded up to a pixel, centred between 4 px paddings; shortened with an
    // ellipsis only when wider than the 80 px between them.
    Text {
        id: label
        objectName: "label"
        readonly property real preferred: Math.ceil(label.implicitWidth)
        x: label.preferred <= 80 ? 4 + (80 - label.preferred) / 2 : 4
        width: Math.min(label.preferred, 80)
        height: 30
        text: root.text
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.weight: 600
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.role: Accessible.StaticText
        Accessible.name: root.text
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }

    // Zero-wide, so the button takes the focus by keyboard navigation only.
    KeyActivator {
        id: focus_scope
        objectName: "focus_scope"
        height: 30
        onActivated: root.clicked()
    }

    Loader {
        objectName: "focus_ring"
        active: focus_scope.activeFocus
        x: 1
        y: 1
        width: 86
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
