import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "field_caption.js" as FieldCaption

// The one-line date input of every form: the date is the text the user types, never
// checked here (whoever reads it parses it), and a calendar button opens a month popup under
// the field whose picked day is written in the regional format. A year typed with two digits
// is written in full as the keyboard leaves the field, so the user sees the year it is read as.
Rectangle {
    id: root

    property alias text: line_edit.text
    // What assistive technology reads as the field's name: the caption of the labelled row it
    // stands in, or the caption drawn above it where it stands in none.
    property string caption: FieldCaption.caption_of(root)
    // The refusal standing under the date, handed on by its slot (`MessageSlot.refuses`): heard
    // as its line's description while it stands, and the field a form's keys take the keyboard
    // to after a refused press.
    property string refusal: ""
    // Set by the form while the date shown is the program's proposal (today's in a new item):
    // a click on it selects it whole, so that a date typed replaces it.
    property bool proposed: false

    // Private: the placeholder (the regional format's order and separator, written with
    // the interface language's letters for day, month and year), the separator, the month
    // the popup shows, and the popup this field showed last.
    readonly property string separator: RegionalFormat.date_separator
    readonly property string pattern_hint: {
        //: The letters of a date's day in a typed-date hint, as "JJ/MM/AAAA".
        const day = qsTr("JJ")
        //: The letters of a date's month in a typed-date hint.
        const month = qsTr("MM")
        //: The letters of a date's year in a typed-date hint.
        const year = qsTr("AAAA")
        return RegionalFormat.month_first ? [month, day, year].join(root.separator)
                                          : [day, month, year].join(root.separator)
    }
    property var displayed_month: ({ title: "", days: [], month: 0, year: 0 })
    property QQC.Popup popup_handle: null
    // True while the field writes its own text (a picked day, a year in full), which raises
    // `edited` once, not per edit step.
    property bool writing_picked_day: false

    // A date that runs an action of its own on Return (a search by date inside a form) sets
    // this: the form around it then leaves Return to the field, which raises `accepted`.
    property bool answers_return: false

    signal edited()
    signal accepted()

    implicitWidth: 340
    implicitHeight: 38
    radius: 6
    // Disabled, it reads as every disabled field of a form does.
    color: root.enabled ? Theme.surface : Theme.surface_muted
    border.width: 1
    // The field's one frame: the line edit inside draws none, and shows its focus here.
    border.color: line_edit.activeFocus ? Theme.accent : Theme.field_border

    function open_calendar() {
        if (!root.enabled) {
            return
        }
        root.displayed_month = CalendarSupport.month_view_for_date(root.text)
        const shown = root.popup_handle
        root.popup_handle = popup_component.createObject(root)
        if (shown) {
            shown.close()
        }
        root.popup_handle.open()
    }

    function two_digits(number) {
        return number < 10 ? "0" + number : String(number)
    }

    function apply_picked_date(day) {
        if (day <= 0) {
            return
        }
        const month = root.displayed_month.month
        const year = root.displayed_month.year
        const picked = RegionalFormat.month_first
            ? [root.two_digits(month), root.two_digits(day), year].join(root.separator)
            : [root.two_digits(day), root.two_digits(month), year].join(root.separator)
        // Written as an edit of the line edit, not assigned: an assignment would drop the
        // binding a form puts on `text`, and a value the form sets later (another record
        // opened) would no longer reach the field.
        root.write_over(picked)
        root.close_calendar()
        root.edited()
    }

    function write_over(text) {
        root.writing_picked_day = true
        line_edit.remove(0, line_edit.length)
        line_edit.insert(0, text)
        root.writing_picked_day = false
    }

    // "1/1/27" becomes "01/01/2027": the field says which century the program read.
    function write_year_in_full() {
        const full = CalendarSupport.written_in_full(line_edit.text)
        if (full.length > 0 && full !== line_edit.text) {
            root.write_over(full)
            root.edited()
        }
    }

    // The calendar, closing while it has the keys, hands them back to the typed date.
    function take_back_focus() {
        line_edit.forceActiveFocus()
    }

    function close_calendar() {
        const shown = root.popup_handle
        root.popup_handle = null
        if (shown) {
            shown.close()
        }
    }

    QQC.TextField {
        id: line_edit
        objectName: "line_edit"
        x: 8
        width: Math.max(0, root.width - 8 - 4 - 4 - 32)
        height: Math.max(38, implicitHeight)
        placeholderText: root.pattern_hint
        // Named by its caption, not by its hint.
        Accessible.name: root.caption
        color: root.enabled ? Theme.text : Theme.disabled_text
        placeholderTextColor: Theme.text_muted
        background: Item {}
        enabled: root.enabled
        onTextEdited: {
            if (!root.writing_picked_day) {
                root.edited()
            }
        }
        onAccepted: root.accepted()
        onActiveFocusChanged: if (!activeFocus) root.write_year_in_full()
        // The date shown (today, proposed) is replaced by a date typed, and a date typed is
        // given back with the caret where the user left it, as in every field.
        readonly property KeptCaret kept_caret: KeptCaret {
            field: line_edit
            proposed: root.proposed
        }

        readonly property HeardDescription heard_description: HeardDescription {
            field: line_edit
            refusal: root.refusal
            hint: root.pattern_hint
            value: line_edit.text
        }
    }

    IconButton {
        id: calendar_button
        objectName: "calendar_button"
        x: root.width - 4 - 32
        width: 32
        icon: "qrc:/qt/qml/Quillmoor/icons/calendar.svg"
        accessible_label: qsTr("Ouvrir le calendrier")
        // A form holds several dates: each button is heard with the date it opens.
        row_summary: root.caption
        enabled: root.enabled
        icon_color: root.enabled ? Theme.text_muted : Theme.disabled_text
        // The date is typed: Tab leads from this field to the next field of the form, where
        // the typing goes on, not to the calendar, which would take the keys and lose them.
        tab_stop: false
        onClicked: root.open_calendar()
    }

    Component {
        id: popup_component
        // qmllint disable unqualified
        DatePickerPopup {
            field: root
        }
        // qmllint enable unqualified
    }

    Component.onDestruction: root.close_calendar()
}
