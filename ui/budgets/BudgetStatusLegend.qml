import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/count_words.js" as CountWords

// The strip that counts the month's lines by status, each count in its status colour, packed
// at the right end after the title; where the title and the counts do not fit on one line
// (a narrow page, a long language), the counts go under the title, on as many lines as they
// need, and the title keeps its words.
Item {
    id: root

    property int exceeded_count: 0
    property int limit_reached_count: 0
    property int watch_count: 0
    property int within_limits_count: 0

    // The counts on one line, 16 px apart.
    readonly property real counts_width: {
        let width = 0
        let shown = 0
        for (const count of [exceeded_text, limit_reached_text, watch_text, within_limits_text]) {
            if (count.visible) {
                width += count.implicitWidth
                shown += 1
            }
        }
        return width + Math.max(0, shown - 1) * 16
    }
    readonly property bool counts_below: 14 + title.implicitWidth + 16 + root.counts_width + 14 > root.width

    height: root.counts_below ? 40 + counts.height + 12 : 48
    implicitWidth: 28 + title.implicitWidth + 16 + root.counts_width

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
        width: Math.max(0, root.counts_below ? root.width - 28 : counts.x - 16 - 14)
        height: root.counts_below ? 44 : 48
        text: qsTr("État du budget")
        font.weight: 700
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Flow {
        id: counts
        objectName: "counts"
        x: root.counts_below ? 14 : Math.max(14, root.width - 14 - root.counts_width)
        y: root.counts_below ? 40 : 0
        width: root.counts_below ? Math.max(0, root.width - 28) : root.counts_width
        spacing: 16

        Text {
            id: exceeded_text
            objectName: "exceeded_text"
            height: root.counts_below ? implicitHeight : 48
            text: root.exceeded_count + (CountWords.singular(root.exceeded_count) ? qsTr(" dépassée")
                                                                                                : qsTr(" dépassées"))
            color: Theme.error
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            id: limit_reached_text
            objectName: "limit_reached_text"
            visible: root.limit_reached_count > 0
            height: root.counts_below ? implicitHeight : 48
            text: root.limit_reached_count
                  + (CountWords.singular(root.limit_reached_count) ? qsTr(" limite atteinte")
                                                                                     : qsTr(" limites atteintes"))
            color: Theme.error
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            id: watch_text
            objectName: "watch_text"
            height: root.counts_below ? implicitHeight : 48
            text: root.watch_count + qsTr(" à surveiller")
            color: Theme.warning
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            id: within_limits_text
            objectName: "within_limits_text"
            height: root.counts_below ? implicitHeight : 48
            text: root.within_limits_count + qsTr(" dans les limites")
            color: Theme.success
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
