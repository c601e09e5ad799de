import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// One entry of the choice list: a caption that cannot be chosen, or an option button that
// passes on the entry's value (never its position in the list).
Rectangle {
    id: root

    required property string text
    required property int value
    required property bool is_header
    property real list_width: 220
    // The option's button, which takes the keyboard as the list is walked (null for a header).
    readonly property Item option: option_loader.item as Item

    signal chosen(int value)

    width: root.list_width
    height: root.is_header ? 32 : 36
    color: root.is_header ? Theme.surface_muted : Theme.surface

    // qmllint disable unqualified
    Loader {
        objectName: "header_caption"
        active: root.is_header
        sourceComponent: Text {
            x: 10
            width: root.list_width - 20
            height: 32
            text: root.text
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: 700
            color: Theme.text_muted
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.role: Accessible.StaticText
            Accessible.name: root.text
        }
    }

    Loader {
        objectName: "header_click_guard"
        active: root.is_header
        width: root.list_width
        height: 32
        sourceComponent: MouseArea {
            onClicked: {}
        }
    }

    Loader {
        id: option_loader
        objectName: "option_button"
        active: !root.is_header
        x: 14
        width: root.list_width - 18
        height: 36
        sourceComponent: PlainTextButton {
            text: root.text
            Accessible.name: root.text
            onClicked: root.chosen(root.value)
        }
    }
    // qmllint enable unqualified
}
