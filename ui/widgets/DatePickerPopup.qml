import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "day_walk.js" as DayWalk

// The calendar under a date field: one month as six weeks of seven days, Monday first,
// with buttons to the previous and next month. It keeps no date of its own: the month is
// the field's `displayed_month`, and a picked day goes back to the field.
QQC.Popup {
    id: root

    // The owning field (untyped: the field names this popup as its own component).
    required property var field

    readonly property var month: root.field ? root.field.displayed_month : null
    readonly property int month_number: root.month ? root.month.month : 0
    readonly property int year_number: root.month ? root.month.year : 0

    objectName: "date_picker_popup"
    x: 0
    y: 42
    width: 306
    height: column.implicitHeight
    padding: 0
    margins: 0
    // The calendar takes the keys while open, so that Escape closes it alone, not the form
    // around the field; the keys then go back to the field.
    focus: true
    closePolicy: QQC.Popup.CloseOnPressOutside | QQC.Popup.CloseOnEscape
    // Open, the keyboard is on the day the field names (or today), as a date picker's is: the
    // arrows walk from there, and a screen reader hears a day, not the bare popup.
    onOpened: {
        // Heard as a dialog named by the month it shows, as a dialog is by its title (the
        // toolkit reads the name from the popup's own item, the content's parent).
        root.contentItem.parent.Accessible.name = Qt.binding(() => root.month ? root.month.title : "")
        const day = walk.target_of(root.stop_key)
        if (day) {
            day.forceActiveFocus(Qt.OtherFocusReason)
        }
    }
    onClosed: {
        // Closed from the keyboard, the window's keys fall to its root: they go back to the
        // field. A press elsewhere that closed it keeps the keys where it gave them.
        const window = root.field ? root.field.Window : null
        if (window && (window.activeFocusItem === null || window.activeFocusItem === window.contentItem)) {
            root.field.take_back_focus()
        }
        root.destroy()
    }

    function day_at(cell) {
        const days = root.month ? root.month.days : null
        return days && cell < days.length ? Number(days[cell]) : 0
    }

    // The day the keyboard walked to (DayGridWalk), else the one the field's date or today
    // names; the grid's Tab stop while it lies in the shown month, else the month's first day.
    property string chosen_key: root.month && root.month.day >= 1
                                ? DayWalk.key_of(root.year_number, root.month_number, root.month.day) : ""
    readonly property string stop_key: root.month_number < 1 ? ""
        : DayWalk.same_month(root.chosen_key, DayWalk.key_of(root.year_number, root.month_number, 1))
          ? root.chosen_key : DayWalk.key_of(root.year_number, root.month_number, 1)

    // A walk to `key`: its month shown, the keyboard then on its day.
    function walk_to(key) {
        const to = DayWalk.parts(key)
        root.chosen_key = key
        const delta = (to.year - root.year_number) * 12 + to.month - root.month_number
        if (delta !== 0) {
            root.step(delta)
        }
    }

    function step(delta) {
        root.field.displayed_month = CalendarSupport.month_view_for_month(root.year_number, root.month_number + delta)
    }

    // A month's arrow clicked (or pressed by a screen reader) turns the month and leaves the
    // keyboard on a day of it, the grid's stop, as the click came (its ring from the next key
    // on): the arrows and the page keys walk on from there, never from the bare popup. Pressed
    // by a key, the arrow keeps the keyboard, so that each Return turns one more month.
    function step_pressed(delta) {
        root.step(delta)
        if (KeyActivators.handed_on_reason() === Qt.TabFocusReason) return
        const day = walk.target_of(root.stop_key)
        if (day) day.take_keyboard_as_pressed()
    }

    function cell_label(day) {
        const separator = root.field ? root.field.separator : "/"
        const date = RegionalFormat.month_first
                     ? [root.month_number, day, root.year_number].join(separator)
                     : [day, root.month_number, root.year_number].join(separator)
        return qsTr("Choisir le ") + date
    }

    background: Rectangle {
        color: Theme.surface
        border.width: 1
        border.color: Theme.border_subtle
        radius: 6
    }

    // The rows read the popup by id, which qmllint cannot see inside their delegates.
    // qmllint disable unqualified
    Item {
        anchors.fill: parent

        Column {
            id: column
            x: 12
            topPadding: 12
            bottomPadding: 12
            spacing: 4

            Item {
                id: header
                width: 282
                height: 32

                Button {
                    id: previous_button
                    objectName: "previous_month"
                    width: 32
                    height: header.height
                    horizontal_padding: 4
                    text: "‹"
                    enabled: root.month_number > 1 || root.year_number > 1
                    accessible_label: qsTr("Mois précédent")
                    // Every press moves one month, the second of a double click too.
                    only_moves_view: true
                    onClicked: root.step_pressed(-1)
                }

                Text {
                    objectName: "month_title"
                    x: 36
                    width: 210
                    height: header.height
                    text: root.month ? root.month.title : ""
                    color: Theme.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                Button {
                    id: next_button
                    objectName: "next_month"
                    x: 250
                    width: 32
                    height: header.height
                    horizontal_padding: 4
                    text: "›"
                    enabled: root.year_number < 9999 || root.month_number < 12
                    accessible_label: qsTr("Mois suivant")
                    // Every press moves one month, the second of a double click too.
                    only_moves_view: true
                    onClicked: root.step_pressed(1)
                }
            }

            Item {
                width: 282
                height: 24
                Repeater {
                    objectName: "weekday_cells"
                    model: [qsTr("Lu"), qsTr("Ma"), qsTr("Me"), qsTr("Je"), qsTr("Ve"), qsTr("Sa"), qsTr("Di")]
                    Text {
                        required property int index
                        required property string modelData
                        x: index * 40
                        width: 36
                        height: 24
                        text: modelData
                        color: Theme.text_muted
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Accessible.role: Accessible.StaticText
                        Accessible.name: modelData
                    }
                }
            }

            // The arrows walk the days, into the month before or after; Tab stops once.
            DayGridWalk {
                id: walk
                objectName: "day_grid"
                width: 282
                height: weeks.implicitHeight
                stop_key: root.stop_key
                onWalked: (key) => root.walk_to(key)

                Column {
                    id: weeks
                    spacing: 4

                    Repeater {
                        objectName: "week_rows"
                        model: 6
                        Item {
                            id: week
                            required property int index
                            width: 282
                            height: 32

                            Repeater {
                                model: 7
                                Rectangle {
                                    id: day_cell
                                    required property int index
                                    readonly property int day: root.day_at(week.index * 7 + day_cell.index)
                                    objectName: "day_" + (week.index * 7 + day_cell.index)
                                    x: day_cell.index * 40
                                    width: 36
                                    height: 32
                                    radius: 4
                                    color: touch.containsMouse && day_cell.day >= 1 ? Theme.accent_soft : "transparent"
                                    Accessible.role: Accessible.Button
                                    Accessible.ignored: true
                                    // A cell without a day is a disabled button (its key target is
                                    // disabled): the grid keeps its seven columns for the reader.
                                    Accessible.name: day_cell.day >= 1 ? root.cell_label(day_cell.day) : qsTr("Aucun jour")
                                    Accessible.onPressAction: if (day_cell.day >= 1) root.field.apply_picked_date(day_cell.day)

                                    Text {
                                        objectName: "day_text"
                                        anchors.centerIn: parent
                                        text: day_cell.day < 1 ? "" : String(day_cell.day)
                                        color: Theme.text
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: text
                                        Accessible.ignored: day_cell.day < 1
                                    }

                                    MouseArea {
                                        id: touch
                                        anchors.fill: parent
                                        enabled: day_cell.day > 0
                                        hoverEnabled: true
                                        onClicked: {
                                            day_focus.forceActiveFocus(Qt.MouseFocusReason)
                                            root.field.apply_picked_date(day_cell.day)
                                        }
                                    }

                                    KeyActivator {
                                        id: day_focus
                                        // The day the grid's walk knows this cell by.
                                        readonly property string day_key: day_cell.day >= 1
                                            ? DayWalk.key_of(root.year_number, root.month_number, day_cell.day) : ""
                                        objectName: "day_focus"
                                        enabled: day_cell.day > 0
                                        // Kept while it holds the keyboard: the walk moves the
                                        // stop before the keyboard follows.
                                        activeFocusOnTab: walk.is_stop(day_focus.day_key) || day_focus.activeFocus
                                        onActivated: root.field.apply_picked_date(day_cell.day)
                                        Keys.onEscapePressed: root.field.close_calendar()
                                    }

                                    // The keyboard's ring, drawn after a key (after a click, from
                                    // the next key on), as every control's.
                                    Loader {
                                        objectName: "focus_ring"
                                        active: day_focus.ringed
                                        visible: day_focus.ringed
                                        anchors.fill: parent
                                        sourceComponent: Rectangle {
                                            color: "transparent"
                                            radius: 4
                                            border.width: 1
                                            border.color: Theme.accent
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Button {
                objectName: "close_button"
                width: Math.max(282, implicitWidth)
                height: 32
                text: qsTr("Fermer")
                onClicked: root.field.close_calendar()
            }
        }
    }
    // qmllint enable unqualified
}
