import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/list_models.js" as ListModels

// The card beside the month grid listing the selected day's entries, with a note when the
// day has none and the calendar's status line. It only displays; the list scrolls.
Item {
    id: root

    property string day_heading: ""
    property var day_events: null
    property string status_text: ""
    property bool refreshing: false

    readonly property int event_count: ListModels.row_count(root.day_events)

    function event_at(index) {
        return ListModels.row_at(root.day_events, index)
    }

    CardShadow {
        objectName: "card_shadow"
        anchors.fill: card
        radius: 12
        blur: Theme.dark ? 18 : 14
        offset_y: 2
        color: Qt.rgba(Theme.card_shadow.r, Theme.card_shadow.g, Theme.card_shadow.b, (Theme.dark ? 102 : 20) / 255)
    }

    Rectangle {
        id: card
        objectName: "card"
        width: root.width
        height: root.height
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.separator

        Text {
            id: heading
            objectName: "heading"
            x: 12
            y: 10
            width: card.width - 24
            height: Math.max(28, heading.implicitHeight)
            text: root.day_heading
            textFormat: Text.PlainText
            font.pixelSize: 17
            font.weight: 700
            verticalAlignment: Text.AlignVCenter
            // A long weekday and month ("Segunda-feira, 28 de dezembro de 2026") take a second
            // line at their size rather than lose the year.
            wrapMode: Text.WordWrap
            color: Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        QQC.ScrollView {
            id: scroller
            objectName: "entry_list"
            x: 8
            y: heading.y + heading.height + 7
            width: card.width - 16
            height: Math.max(0, card.height - 8 - scroller.y)
            clip: true
            contentWidth: card.width - 16
            contentHeight: Math.max(scroller.height, list.implicitHeight)
            QQC.ScrollBar.horizontal.policy: QQC.ScrollBar.AlwaysOff

            Column {
                id: list
                objectName: "list"
                width: card.width - 16
                spacing: 8

                Repeater {
                    objectName: "event_rows"
                    model: root.event_count
                    // qmllint disable unqualified
                    CalendarEventRow {
                        required property int index
                        width: card.width - 16
                        entry: root.event_at(index)
                    }
                    // qmllint enable unqualified
                }
            }
        }

        // qmllint disable unqualified
        Loader {
            objectName: "empty_state"
            active: !root.refreshing && root.status_text === "" && root.event_count === 0
            x: 12
            y: scroller.y + 5
            width: card.width - 24
            height: 42
            sourceComponent: Text {
                text: qsTr("Aucune opération financière pour cette date.")
                wrapMode: Text.Wrap
                color: Theme.text_muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Loader {
            objectName: "status_line"
            active: root.status_text !== ""
            x: 12
            y: scroller.y + 51
            width: card.width - 24
            height: 44
            sourceComponent: Text {
                text: root.status_text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.error
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        // qmllint enable unqualified
    }
}
