import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The heading of a page: its title and a one-line subtitle under it.
Item {
    id: root

    property string title: ""
    property string subtitle: ""

    implicitHeight: 60

    Column {
        width: root.width
        spacing: 4

        Text {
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
            objectName: "subtitle"
            width: parent.width
            text: root.subtitle
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: Theme.text_muted
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
