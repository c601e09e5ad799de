import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The check box of every form, in the theme's colours: the toolkit draws its box from the
// window's palette, a frame a shade darker than the window that vanishes on a dark panel.
// The label is plain text and wraps rather than lose its end.
QQC.CheckBox {
    id: root

    // Why the list the box leads was refused (none of it ticked), which the refusal's slot
    // under the list hands its first box: heard as the box's description while it stands, and
    // the form's keys bring the keyboard to it after a refused press.
    property string refusal: ""
    Accessible.description: root.refusal

    // What the form holds for the box, which the box shows. A form reads the box from its
    // state, never from a click: `ticked` says the state moved away from what the form holds,
    // however it moved (a click, Space, or the Toggle or Press of a screen reader or a switch
    // tool, which set the state without a click), and the form takes `checked`.
    property bool held: false
    signal ticked(bool checked)
    Binding on checked { value: root.held }
    onCheckedChanged: {
        if (root.checked !== root.held) {
            root.ticked(root.checked)
        }
    }

    indicator: Rectangle {
        objectName: "check_frame"
        implicitWidth: 16
        implicitHeight: 16
        x: root.mirrored ? root.width - width - root.rightPadding : root.leftPadding
        y: root.topPadding + (root.availableHeight - height) / 2
        radius: 3
        color: !root.enabled ? Theme.surface_muted : root.checkState !== Qt.Unchecked ? Theme.accent : Theme.surface
        border.width: 1
        border.color: root.visualFocus || root.checkState !== Qt.Unchecked ? Theme.accent : Theme.field_border
        opacity: root.enabled ? 1 : 0.6

        // The tick, drawn as two strokes so that it needs no picture.
        Item {
            objectName: "check_mark"
            anchors.fill: parent
            visible: root.checkState === Qt.Checked
            Rectangle {
                x: 3
                y: 8
                width: 5
                height: 2
                radius: 1
                rotation: 45
                color: Theme.button_primary_label
                antialiasing: true
            }
            Rectangle {
                x: 5.5
                y: 6.5
                width: 9
                height: 2
                radius: 1
                rotation: -50
                color: Theme.button_primary_label
                antialiasing: true
            }
        }
        // Reached by the keyboard, ticked or not, the box is ringed as every control holding
        // the focus is: its own frame takes the accent colour once ticked and no longer tells.
        Rectangle {
            objectName: "focus_ring"
            visible: root.visualFocus
            x: -3
            y: -3
            width: parent.width + 6
            height: parent.height + 6
            radius: 5
            color: "transparent"
            border.width: 1
            border.color: Theme.accent
        }
        Rectangle {
            objectName: "partial_mark"
            anchors.centerIn: parent
            width: 8
            height: 2
            visible: root.checkState === Qt.PartiallyChecked
            color: Theme.button_primary_label
        }
    }

    contentItem: Text {
        leftPadding: root.mirrored ? 0 : root.indicator.width + root.spacing
        rightPadding: root.mirrored ? root.indicator.width + root.spacing : 0
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        color: root.enabled ? Theme.text : Theme.disabled_text
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }
}
