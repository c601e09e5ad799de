import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// One colour theme of the Appearance tab: a 118 × 98 card with the theme's swatch and
// name. It only reports activation (a click, Space or Return while focused, the
// accessibility default action) with its own index; the section decides the rest.
Rectangle {
    id: root

    property string label: ""
    property int theme_index: 0
    property bool selected: false

    // Whether the tile holds the keyboard (its group's arrows walk on from it).
    readonly property bool holds_keyboard: focus_scope.activeFocus

    signal chosen(int theme_index)

    // Takes the keyboard as a key brought it there (its group's arrows), ring drawn.
    function take_keyboard_by_tab() {
        focus_scope.take_keyboard_by_tab()
    }

    // The swatch shows the tile's own theme, whatever theme is active.
    readonly property color swatch_colour: Theme.accent_of(root.theme_index)

    width: 118
    height: 98
    radius: 6
    color: pointer.containsMouse ? Theme.hover : Theme.surface
    border.width: root.selected ? 2 : 1
    border.color: root.selected ? Theme.accent : Theme.border_subtle

    // One choice among the themes: heard as a radio button, the chosen one checked, as the eye
    // sees its frame.
    Accessible.role: Accessible.RadioButton
    Accessible.ignored: true
    Accessible.name: root.label
    Accessible.checkable: true
    Accessible.checked: root.selected
    Accessible.onPressAction: root.chosen(root.theme_index)
    Accessible.onToggleAction: root.chosen(root.theme_index)

    Column {
        x: 12
        width: 94
        y: Math.round((root.height - height) / 2)
        spacing: 8
        Rectangle {
            objectName: "swatch"
            x: 33
            width: 28
            height: 28
            radius: 14
            color: root.swatch_colour
            border.width: 1
            border.color: Theme.border
        }
        SettingsText {
            objectName: "label"
            width: 94
            text: root.label
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 14
            font.weight: root.selected ? 700 : 500
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.chosen(root.theme_index)
    }

    KeyActivator {
        id: focus_scope
        objectName: "focus_scope"
        onActivated: root.chosen(root.theme_index)
    }

    Loader {
        objectName: "focus_ring"
        active: focus_scope.ringed
        visible: focus_scope.ringed
        anchors.fill: parent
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
