import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The heading of a page: its title and a one-line subtitle under it (two where the page lets it).
Item {
    id: root

    property string title: ""
    property string subtitle: ""

    // The room a page's status line keeps at the header's right while it shows; the title
    // and subtitle take the rest. The line there never moves what lies below the header.
    property real status_room: 0
    // A page whose header can grow lets a subtitle too long for one line take a second one
    // rather than lose its end.
    property bool subtitle_wraps: false
    readonly property real text_width: Math.min(root.width - root.status_room,
                                                Math.max(title.implicitWidth, subtitle.implicitWidth))

    implicitHeight: Math.max(60, texts.implicitHeight)

    Column {
        id: texts
        width: root.width - root.status_room
        spacing: 4

        Text {
            id: title
            objectName: "title"
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            font.pixelSize: 23
            font.weight: 700
            color: Theme.text
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            id: subtitle
            objectName: "subtitle"
            width: parent.width
            text: root.subtitle
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: Theme.text_muted
            elide: Text.ElideRight
            wrapMode: root.subtitle_wraps ? Text.Wrap : Text.NoWrap
            maximumLineCount: root.subtitle_wraps ? 2 : 1
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
