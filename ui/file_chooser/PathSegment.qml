import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// One folder of the path bar: "›" before every segment but the first, then the folder's
// name; the current folder's name is heavier and darker.
Item {
    id: segment

    required property int index
    required property string name
    required property string path
    property bool is_current: false
    property bool busy: false
    readonly property bool hovered: pointer.containsMouse

    signal activated(string path)

    implicitWidth: (segment.index > 0 ? 14 : 0) + pill.width
    implicitHeight: 34
    width: segment.implicitWidth
    height: 34

    Loader {
        objectName: "separator"
        active: segment.index > 0
        width: 14
        height: 34
        // qmllint disable unqualified
        sourceComponent: Text {
            text: "›"
            color: Theme.button_disabled
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: "›"
        }
        // qmllint enable unqualified
    }

    Rectangle {
        id: pill
        objectName: "pill"
        x: segment.index > 0 ? 14 : 0
        width: label.implicitWidth + 14
        height: 34
        radius: 6
        color: pointer.containsMouse ? Theme.hover : "transparent"
        Accessible.role: Accessible.Button
        Accessible.name: segment.name
        Accessible.onPressAction: segment.activated(segment.path)

        Text {
            id: label
            objectName: "label"
            x: (pill.width - label.width) / 2
            y: (34 - label.height) / 2
            text: segment.name
            textFormat: Text.PlainText
            font.weight: segment.is_current ? 600 : 400
            color: segment.is_current ? Theme.text : Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: segment.name
        }

        MouseArea {
            id: pointer
            anchors.fill: parent
            enabled: !segment.busy
            hoverEnabled: true
            onClicked: segment.activated(segment.path)
        }
    }
}
