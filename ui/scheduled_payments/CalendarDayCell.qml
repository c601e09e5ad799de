import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "calendar_cell.js" as CalendarCell
import "../widgets/count_words.js" as CountWords

// One day of the financial calendar's month grid: its number, one coloured line per group
// of entries (each that stands whole on a line while the height holds lines, the others
// counted in "+N"), a line of flag
// symbols, and outlines for the selected day and today. A click, or Space or Return while
// focused, selects the day; the cell computes nothing but texts and colours from its record.
// The arrows that walk from day to day are the grid's (DayGridWalk), which names the one cell
// Tab stops at.
Rectangle {
    id: root

    // The day's record: date_key, day_number, markers, counts and flags, and what a screen
    // reader hears of it: its date written out and each event's title and amount.
    property var day: null
    property bool tab_stop: true
    // The grid's walk, told when the cell comes to show another day.
    property DayGridWalk day_walk: null

    readonly property bool is_selected: !!root.day && !!root.day.selected
    readonly property bool is_today: !!root.day && !!root.day.today
    readonly property bool in_month: !!root.day && !!root.day.in_month
    readonly property bool needs_source_check: !!root.day && !!root.day.needs_source_check
    readonly property var markers: root.day && root.day.markers ? root.day.markers : []
    // Each amount line at the one size of the grid's lines, whole (calendar_cell.js).
    readonly property var forms: CalendarCell.marker_forms(root.markers, marker_metrics, root.width - 12)
    readonly property var shown_markers: CalendarCell.shown_indexes(root.forms, CalendarCell.line_room(root.height))
    readonly property int hidden_count: (root.day ? root.day.hidden_count : 0) + root.markers.length
                                        - root.shown_markers.length
    readonly property string flags_text: (root.needs_source_check ? "?" : "")
                                         + (root.day && root.day.cancelled_count >= 1 ? "×" : "")
                                         + (root.day && root.day.multi_currency ? "¤" : "")
                                         + (root.hidden_count >= 1 ? "+" + root.hidden_count : "")

    FontMetrics {
        id: marker_metrics
        font.pixelSize: 13
        font.weight: 600
    }

    // The day as the window's language writes it, its events counted and each with its amount:
    // what a sighted user reads on the cell and in the day's card. A greyed day of the month
    // before or after is heard as of another month: the grid draws only the shown month's events,
    // and "no events" would deny what that month's own grid lists on the same day.
    readonly property string heard_text: {
        if (!root.day) {
            return ""
        }
        const count = root.day.event_count
        const date = root.day.heard_date || root.day.date_key
        if (!root.in_month) {
            //: A calendar's greyed day of the month before or after the one shown, heard by a screen reader.
            return qsTr("%1 · autre mois").arg(date)
        }
        const events = root.day.heard_events || []
        //: How many events a day of the calendar holds, heard by a screen reader.
        const counted = count < 1 ? qsTr("aucun événement")
                      : CountWords.singular(count) ? qsTr("%1 événement").arg(count) : qsTr("%1 événements").arg(count)
        //: Between two events of a calendar's day heard by a screen reader.
        const listed = events.reduce((text, event) => text === "" ? event : qsTr("%1 ; %2").arg(text).arg(event), "")
        //: A calendar's day heard by a screen reader: its date, how many events, and the events.
        const heard = listed === "" ? qsTr("%1 · %2").arg(date).arg(counted)
                                    : qsTr("%1 · %2 : %3").arg(date).arg(counted).arg(listed)
        return heard + (root.day.multi_currency ? " · " + qsTr("Plusieurs devises") : "")
    }

    signal chosen(string date_key)

    function choose() {
        if (root.day) {
            root.chosen(root.day.date_key)
        }
    }

    radius: 6
    clip: true
    color: root.is_selected ? Theme.accent_soft
         : root.in_month && !(root.day && root.day.weekend) ? Theme.surface : Theme.surface_muted
    border.width: root.is_selected || root.is_today ? 2 : 1
    border.color: root.is_selected ? Theme.accent : root.is_today ? Theme.border : Theme.border_subtle

    Accessible.role: Accessible.Button
    Accessible.ignored: true
    Accessible.name: root.heard_text
    Accessible.onPressAction: root.choose()

    Text {
        objectName: "day_number"
        x: 6
        y: 5
        width: root.width - 12
        height: 20
        text: root.day ? String(root.day.day_number) : ""
        font.pixelSize: 14
        font.weight: root.is_selected || root.is_today ? 700 : 400
        color: root.in_month ? Theme.text : Theme.button_disabled
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Repeater {
        objectName: "marker_lines"
        model: root.shown_markers

        // qmllint disable unqualified
        Text {
            id: marker_line
            required property int index
            required property int modelData
            readonly property var marker: root.markers[marker_line.modelData]
            readonly property var form: root.forms[marker_line.modelData]
            // Below the lines of the markers shown before it.
            readonly property int lines_before: {
                let lines = 0
                for (let i = 0; i < marker_line.index; ++i) {
                    lines += root.forms[root.shown_markers[i]].lines
                }
                return lines
            }
            x: 6
            y: CalendarCell.first_line_y + marker_line.lines_before * CalendarCell.line_height
            width: root.width - 12
            height: marker_line.form.lines * CalendarCell.line_height
            text: marker_line.form.text
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.weight: 600
            wrapMode: Text.NoWrap
            lineHeight: CalendarCell.line_height
            lineHeightMode: Text.FixedHeight
            // Income, expense and a loan's payment have their own colours; every other
            // movement (a transfer, an account's opening balance) is drawn in the purple,
            // each deepened as far as the cell's fill needs for it to be read.
            color: Theme.readable_on(marker.kind === CalendarMarkerKinds.income ? Theme.success
                                   : marker.kind === CalendarMarkerKinds.expense ? Theme.error
                                   : marker.kind === CalendarMarkerKinds.loan_payment ? Theme.accent : Theme.violet,
                                     root.color, Theme.theme_index)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        // qmllint enable unqualified
    }

    Text {
        objectName: "flags"
        x: root.width - 69
        y: 5
        width: 63
        height: 18
        text: root.flags_text
        font.pixelSize: 12
        horizontalAlignment: Text.AlignRight
        color: Theme.readable_on(root.needs_source_check ? Theme.warning : Theme.text_muted, root.color,
                                 Theme.theme_index)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.choose()
    }

    KeyActivator {
        id: focus_scope
        // The day the grid's walk knows this cell by.
        readonly property string day_key: root.day ? root.day.date_key : ""
        objectName: "focus_scope"
        // Kept while it holds the keyboard: the walk moves the stop before the keyboard follows.
        activeFocusOnTab: root.tab_stop || focus_scope.activeFocus
        onActivated: root.choose()
        onDay_keyChanged: if (root.day_walk) root.day_walk.day_shown(focus_scope)
    }

    Loader {
        objectName: "focus_ring"
        active: focus_scope.ringed
        visible: focus_scope.ringed
        x: 3
        y: 3
        width: root.width - 6
        height: root.height - 6
        // qmllint disable unqualified
        sourceComponent: Rectangle {
            color: "transparent"
            radius: 6
            border.width: 1
            border.color: Theme.accent
        }
        // qmllint enable unqualified
    }
}
