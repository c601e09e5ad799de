import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/loading.js" as Loading
import "../widgets/list_models.js" as ListModels
import "calendar_cell.js" as CalendarCell

// The month view of the financial calendar: navigation, weekday header, six week rows of
// day cells, the legend of the markers' symbols, and the selected day's card beside the
// grid. Where the page is too narrow for both side by side (display scale 1.5), the grid
// takes the whole width and the card follows under the legend, the view scrolling down to
// it. It owns no data; navigation leaves it as three signals.
Rectangle {
    id: root

    property string month_title: ""
    property bool refreshing: false
    property string status_text: ""
    property string day_heading: ""
    // The displayed days, Monday first, week after week (seven records per week row).
    property var days: null
    property var day_events: null

    readonly property bool stacked: root.width < 960
    readonly property real column_width: root.stacked ? root.width - 48 : (root.width - 48 - 14) * 0.67
    readonly property real card_width: root.stacked ? root.column_width : (root.width - 48) - root.column_width - 14
    readonly property real cell_width: (root.column_width - 24) / 7
    // Stacked, the view scrolls: a week row keeps room for the day and two amount lines, and
    // grows to show every line of its tallest day. Side by side the rows share the view's
    // height, and a day counts the lines it has no room for in its "+N".
    readonly property real frame_height: root.stacked ? Math.max(root.height - 60 - 46, 6 * 66 + 20) : root.height - 60 - 46
    readonly property real row_height: (root.frame_height - 20) / 6
    readonly property int day_count: ListModels.row_count(root.days)
    readonly property var week_heights: {
        const heights = []
        for (let week = 0; week < Math.ceil(root.day_count / 7); ++week) {
            let height = root.row_height
            for (let i = week * 7; root.stacked && i < Math.min(root.day_count, week * 7 + 7); ++i) {
                const day = root.day_at(i, root.days_revision)
                const forms = CalendarCell.marker_forms(day && day.markers ? day.markers : [], marker_metrics,
                                                        root.cell_width - 12)
                height = Math.max(height, CalendarCell.wanted_height(forms))
            }
            heights.push(height)
        }
        return heights
    }
    readonly property var week_tops: {
        const tops = []
        let top = 0
        for (const height of root.week_heights) {
            tops.push(top)
            top += height + 4
        }
        return tops
    }
    readonly property real weeks_height: root.stacked && root.week_heights.length > 0
                                         ? root.week_tops[root.week_heights.length - 1]
                                           + root.week_heights[root.week_heights.length - 1]
                                         : root.frame_height

    // The size of a day's amount lines (CalendarDayCell's).
    FontMetrics {
        id: marker_metrics
        font.pixelSize: 13
        font.weight: 600
    }

    signal step_month(int delta)
    signal select_date(string date)
    signal show_today()

    color: Theme.background

    // A day's record changed in place (a click within the month moves the selection):
    // the cells read their records again, in the same frame as the day's detail.
    property int days_revision: 0
    readonly property QtObject days_object: root.days !== null && typeof root.days === "object"
                                            && !Array.isArray(root.days) ? root.days : null
    Connections {
        target: root.days_object
        ignoreUnknownSignals: true
        function onDataChanged() {
            root.days_revision = root.days_revision + 1
        }
    }

    // The day Tab stops at in the grid: the selected one, else the month's first.
    readonly property string stop_key: {
        let first = ""
        for (let i = 0; i < root.day_count; ++i) {
            const day = root.day_at(i, root.days_revision)
            if (day && day.selected) {
                return day.date_key
            }
            if (day && day.in_month && first === "") {
                first = day.date_key
            }
        }
        return first
    }

    // `revision` is read only so that a binding on the cell follows in-place changes.
    function day_at(index, revision) {
        return revision >= 0 ? ListModels.row_at(root.days, index) : null
    }

    Item {
        objectName: "header"
        x: 24
        y: 8
        width: root.width - 48
        height: 36

        Button {
            objectName: "previous_month"
            width: 34
            horizontal_padding: 0
            text: "‹"
            accessible_label: qsTr("Mois précédent")
            // Every press moves one month, the second of a double click too.
            only_moves_view: true
            onClicked: root.step_month(-1)
        }

        Text {
            objectName: "month_title"
            x: 42
            width: 205
            height: 34
            text: root.month_title
            textFormat: Text.PlainText
            font.pixelSize: 17
            font.weight: 700
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Button {
            objectName: "next_month"
            x: 255
            width: 34
            horizontal_padding: 0
            text: "›"
            accessible_label: qsTr("Mois suivant")
            // Every press moves one month, the second of a double click too.
            only_moves_view: true
            onClicked: root.step_month(1)
        }

        Button {
            objectName: "today"
            x: 297
            width: 118
            text: qsTr("Aujourd'hui")
            onClicked: root.show_today()
        }

        Loader {
            objectName: "refreshing_notice"
            active: root.refreshing
            x: root.width - 48 - 150
            width: 150
            height: 34
            // qmllint disable unqualified
            sourceComponent: Text {
                text: Loading.word(UiLanguage.index)
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                color: Theme.text_muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            // qmllint enable unqualified
        }
    }

    Flickable {
        id: body
        objectName: "body"
        x: 24
        y: 52
        // Stacked, the view reaches 16 px into the right margin, where its scroll bar lies.
        width: root.width - 48 + (root.stacked ? 16 : 0)
        height: root.height - 60
        contentWidth: width
        contentHeight: root.stacked ? day_detail.y + day_detail.height + 8 : height
        clip: root.stacked
        interactive: root.stacked
        boundsBehavior: Flickable.StopAtBounds
        QQC.ScrollBar.vertical: QQC.ScrollBar {
            policy: body.contentHeight > body.height ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
        }

        Item {
            width: root.column_width
            height: 22

            Repeater {
                objectName: "weekday_labels"
                model: [qsTr("Lun"), qsTr("Mar"), qsTr("Mer"), qsTr("Jeu"), qsTr("Ven"), qsTr("Sam"), qsTr("Dim")]
                // qmllint disable unqualified
                Text {
                    required property int index
                    required property string modelData
                    x: index * (root.cell_width + 4)
                    width: root.cell_width
                    height: 20
                    text: modelData
                    font.weight: 600
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: Theme.text_muted
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                // qmllint enable unqualified
            }
        }

        // The arrows walk the days (into the month before or after, which the controller
        // reads), the selection following the keyboard as the day's card does; Tab stops once,
        // on the selected day.
        DayGridWalk {
            id: walk
            objectName: "week_rows"
            y: 24
            width: root.column_width
            height: root.weeks_height
            stop_key: root.stop_key
            onWalked: (key) => root.select_date(key)

            Repeater {
                model: Math.ceil(root.day_count / 7)
                // qmllint disable unqualified
                Item {
                    id: week
                    required property int index
                    objectName: "week_" + index
                    y: root.week_tops[week.index] || 0
                    width: root.column_width
                    height: root.week_heights[week.index] || root.row_height

                    Repeater {
                        model: Math.min(7, root.day_count - week.index * 7)
                        CalendarDayCell {
                            required property int index
                            objectName: "day_" + (week.index * 7 + index)
                            x: index * (root.cell_width + 4)
                            width: root.cell_width
                            height: week.height
                            day: root.day_at(week.index * 7 + index, root.days_revision)
                            tab_stop: walk.is_stop(day ? day.date_key : "")
                            // A walk into another month takes the keyboard to its day as the
                            // month's cells come.
                            day_walk: walk
                            onChosen: (date_key) => root.select_date(date_key)
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }

        Text {
            id: legend
            objectName: "legend"
            y: 24 + root.weeks_height + 4
            width: root.column_width
            height: root.stacked ? implicitHeight : 18
            wrapMode: root.stacked ? Text.WordWrap : Text.NoWrap
            text: qsTr("+ Recette") + "  " + qsTr("− Dépense") + "  " + qsTr("◆ Crédit") + "  " + qsTr("↔ Virement")
                  + "  " + qsTr("× Annulé") + "  " + qsTr("? Provenance à vérifier") + "  " + qsTr("¤ Plusieurs devises")
            font.pixelSize: 12
            elide: root.stacked ? Text.ElideNone : Text.ElideRight
            maximumLineCount: root.stacked ? 3 : 1
            color: Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        CalendarDayDetail {
            id: day_detail
            objectName: "day_detail"
            x: root.stacked ? 0 : root.column_width + 14
            y: root.stacked ? legend.y + legend.height + 14 : 0
            width: root.card_width
            height: root.stacked ? Math.max(280, root.height - 60) : root.height - 60
            day_heading: root.day_heading
            day_events: root.day_events
            status_text: root.status_text
            refreshing: root.refreshing
        }
    }
}
