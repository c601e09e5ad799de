import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/count_words.js" as CountWords

// The one-line strip that counts the month's lines by status, each count in its status
// colour, packed at the right end after the title.
Item {
    id: root

    property int exceeded_count: 0
    property int limit_reached_count: 0
    property int watch_count: 0
    property int within_limits_count: 0

    height: 48
    implicitWidth: 28 + title.implicitWidth + 16 + counts.implicitWidth

    CardShadow {
        anchors.fill: parent
        radius: 12
        blur: Theme.dark ? 18 : 14
        offset_y: 2
        color: Theme.shadow
    }
    Rectangle {
        objectName: "legend_card"
        anchors.fill: parent
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.separator
    }

    Text {
        id: title
        objectName: "title_text"
        x: 14
        width: Math.max(0, counts.x - 16 - 14)
        height: 48
        text: qsTr("État du budget")
        font.weight: 700
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Row {
        id: counts
        objectName: "counts"
        x: Math.max(14, root.width - 14 - counts.implicitWidth)
        height: 48
        spacing: 16

        Text {
            objectName: "exceeded_text"
            height: 48
            text: root.exceeded_count + (CountWords.singular(root.exceeded_count) ? qsTr(" dépassée")
                                                                                                : qsTr(" dépassées"))
            color: Theme.error
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "limit_reached_text"
            visible: root.limit_reached_count > 0
            height: 48
            text: root.limit_reached_count
                  + (CountWords.singular(root.limit_reached_count) ? qsTr(" limite atteinte")
                                                                                     : qsTr(" limites atteintes"))
            color: Theme.error
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "watch_text"
            height: 48
            text: root.watch_count + qsTr(" à surveiller")
            color: Theme.warning
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "within_limits_text"
            height: 48
            text: root.within_limits_count + qsTr(" dans les limites")
            color: Theme.success
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
