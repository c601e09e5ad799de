import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// One tab of a page's tab strip. The page drives `selected`; the tab only reports
// activation (a click, Space or Return while focused, the accessibility default action).
Rectangle {
    id: root

    property string text: ""
    property bool selected: false

    readonly property bool hovered: pointer.containsMouse
    readonly property bool focused: focus_scope.activeFocus
    readonly property color foreground: root.selected ? Theme.selected_text : Theme.text_muted

    signal clicked()

    width: 120
    height: 34
    radius: 17
    color: root.selected ? Theme.accent_soft : pointer.containsMouse && root.enabled ? Theme.hover : "transparent"

    // Heard as a tab of its strip, the chosen one selected, as the eye sees it lit.
    Accessible.role: Accessible.PageTab
    Accessible.ignored: true
    Accessible.name: root.text
    Accessible.selectable: true
    Accessible.selected: root.selected
    Accessible.onPressAction: if (root.enabled) root.clicked()

    // Centred between 12 px paddings at its natural width, shortened when wider.
    Text {
        id: label
        objectName: "label"
        readonly property real room: Math.max(0, root.width - 24)
        x: 12 + Math.max(0, (label.room - label.width) / 2)
        width: Math.min(label.implicitWidth, label.room)
        height: 34
        text: root.text
        textFormat: Text.PlainText
        font.pixelSize: 14
        font.weight: root.selected ? 600 : 500
        color: root.enabled ? root.foreground : Theme.disabled_text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.role: Accessible.StaticText
        Accessible.name: root.text
    }

    MouseArea {
        id: pointer
        width: root.width
        height: 34
        enabled: root.enabled
        hoverEnabled: true
        onClicked: root.clicked()
    }

    KeyActivator {
        id: focus_scope
        objectName: "focus_scope"
        enabled: root.enabled
        onActivated: root.clicked()
    }

    Loader {
        objectName: "focus_ring"
        active: focus_scope.ringed
        visible: focus_scope.ringed
        x: 1
        y: 1
        width: root.width - 2
        height: 32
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
