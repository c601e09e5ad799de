import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The program's push button: a rounded rectangle with an optional icon and a one-line
// label. The look is chosen by `primary`, `danger` and `subtle` only; every colour
// follows the theme and the interaction state.
Rectangle {
    id: root

    property string text: ""
    // How pressing it ends the dialog, panel, editor or question it stands in (WaysOut).
    property int way_out: WaysOut.none
    property url icon: ""
    property bool show_icon: false
    property bool primary: false
    property bool danger: false
    property bool subtle: false
    property real horizontal_padding: 12
    // Whether the second click of a double click presses the button again, where the window
    // lets that press through: a button that acts once however fast it is pressed twice (the
    // budget copy) turns it off.
    property bool presses_on_double_click: true
    // Whether it only moves a view (a month forward, a month back), writing and closing
    // nothing: every press is then the user's own, the second of a double click and a second
    // Return or Space too (SingleClickGuard reads it).
    property bool only_moves_view: false
    // What assistive technology reads for the button; its visible text unless a host names
    // the action more fully.
    property string accessible_label: root.text
    // Why its press was refused (a deletion of what is still in use), which the refusal's slot
    // beside it hands it: assistive technology hears it as the button's description while it
    // stands, and the form's keys leave the keyboard on it.
    property string refusal: ""
    readonly property color label_color: root.primary ? Theme.button_primary_label : Theme.button_label

    // Exposed for tests and for screens that need to know the state.
    readonly property bool hovered: pointer.containsMouse
    readonly property bool pressed: pointer.pressed
    readonly property bool focused: focus_scope.activeFocus

    signal clicked()

    // Gives the button the keyboard focus, ringed, as Tab does: a question opening on its
    // safe answer.
    function take_keyboard_by_tab() {
        focus_scope.take_keyboard_by_tab()
    }
    // Gives it the keyboard as the press being answered came: ringed after a key; after a click
    // on another control (whose answer hands the keyboard on to this one) the ring is drawn
    // from the next key on, as a toolkit control a click focused draws its visual focus.
    function take_keyboard_as_pressed() {
        focus_scope.take_keyboard_as_pressed()
    }

    implicitHeight: 34
    implicitWidth: 2 * root.horizontal_padding + content.icon_cell + label.implicitWidth
    radius: 6
    color: !root.enabled ? Theme.surface_muted
         : root.primary ? (pointer.pressed ? Theme.button_primary_pressed
                         : pointer.containsMouse ? Theme.button_primary_hovered : Theme.button_primary)
         : root.danger ? Theme.button_danger_fill
         : pointer.containsMouse ? Theme.accent_soft
         : root.subtle ? Theme.surface_muted
         : Theme.button_secondary_fill
    border.width: root.primary ? 0 : 1
    border.color: root.primary ? Theme.accent : root.danger ? Theme.error : Theme.border

    // Declared here, for hosts to name the button more fully; the key target exposes it.
    Accessible.role: Accessible.Button
    Accessible.ignored: true
    Accessible.name: root.accessible_label
    Accessible.description: root.refusal
    Accessible.onPressAction: if (root.enabled) root.clicked()

    // The content row: icon cell and label centred between the paddings, the label
    // shortened first when the button is too narrow.
    QtObject {
        id: content
        readonly property real icon_cell: root.show_icon ? 16 + 7 : 0
        readonly property real available: Math.max(0, root.width - 2 * root.horizontal_padding)
        readonly property real label_width: Math.max(0, Math.min(label.implicitWidth, available - icon_cell))
        readonly property real start: root.horizontal_padding
                                      + Math.max(0, (available - icon_cell - label_width) / 2)
    }

    Loader {
        id: icon_part
        active: root.show_icon
        x: content.start
        width: 16
        height: root.height
        // Loaded children read the enclosing component's ids (the bound-component pragma breaks
        // Loader on Qt 6.4), which qmllint cannot see.
        // qmllint disable unqualified
        sourceComponent: Item {
            ColorizedImage {
                y: Math.max(root.height - 16, 0) / 2
                width: 16
                height: 16
                source: root.icon
                color: !root.enabled ? Theme.button_disabled : root.primary ? Theme.button_primary_label : Theme.text_muted
                Accessible.role: Accessible.Graphic
            }
        }
        // qmllint enable unqualified
    }

    Text {
        id: label
        objectName: "label"
        x: content.start + content.icon_cell
        width: content.label_width
        height: root.height
        text: root.text
        textFormat: Text.PlainText
        font.pixelSize: 14
        font.weight: 600
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        color: !root.enabled ? Theme.button_disabled : root.danger ? Theme.error : root.label_color
        Accessible.role: Accessible.StaticText
        Accessible.name: root.text
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        enabled: root.enabled
        hoverEnabled: true
        onClicked: root.clicked()

        // A double click answered by the area itself raises no second `clicked`.
        Loader {
            active: !root.presses_on_double_click
            // qmllint disable unqualified
            sourceComponent: Connections {
                target: pointer
                function onDoubleClicked() {}
            }
            // qmllint enable unqualified
        }
    }

    // A click gives the button the keyboard with its ring waiting for the next key.
    KeyActivator {
        id: focus_scope
        objectName: "focus_scope"
        enabled: root.enabled
        onActivated: root.clicked()
    }

    Loader {
        id: focus_ring
        objectName: "focus_ring"
        active: focus_scope.ringed
        visible: focus_scope.ringed
        x: 1
        y: 1
        width: root.width - 2
        height: root.height - 2
        // Loaded children read the enclosing component's ids (the bound-component pragma breaks
        // Loader on Qt 6.4), which qmllint cannot see.
        // qmllint disable unqualified
        sourceComponent: Rectangle {
            color: "transparent"
            radius: 6
            border.width: 1
            border.color: root.primary ? Theme.button_primary_label : Theme.accent
        }
        // qmllint enable unqualified
    }
}
