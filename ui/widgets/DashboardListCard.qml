import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "list_models.js" as ListModels

// A short list of the dashboard ("À venir", "Budgets du mois"): a title with a button that
// opens the list's own page, then the rows, or an empty state without rows. Rows that run past
// the card are read by the keyboard: the list is one Tab stop on its current line, walked by
// the arrows, the page keys, Home and End, each line heard whole (DashboardListRow).
// A card is as tall as its lines need (`natural_height`): the page that places it gives it that
// height where it has the room, and scrolls itself rather than the card. A card that holds fewer
// lines than it has says so: lines that run past a height it was given scroll inside it under a
// scroll bar that stays, and lines its source kept back (`more_count`) are counted under the
// last one ("+2 de plus").
// Delegates, inline components and loaded children read this file's ids (the bound-component
// pragma breaks Loader on Qt 6.4), which qmllint cannot see.
// qmllint disable unqualified
DashboardCard {
    id: root

    property string action_text: ""
    property string empty_text: ""
    property url empty_icon: ""
    property var rows: null
    // Rows whose detail wraps onto two lines (70 px rows rather than 42).
    property bool wrapped_detail: false
    // The lines the card's source holds beyond the rows it gave (it gives only its first ones).
    property int more_count: 0

    signal action_clicked()

    // The lines a row's title takes beside the row's percentage, broken as the text breaks
    // them: after a space or a hyphen.
    function title_lines(row) {
        if (!row) {
            return 1
        }
        const percent_room = row.percent >= 0 ? percent_metrics.advanceWidth(row.percent + " %") : 0
        const room = root.text_width - percent_room
        let lines = 1
        let line = ""
        for (const part of String(row.label).replace(/([ -])/g, "$1\n").split("\n")) {
            if (line !== "" && title_metrics.advanceWidth((line + part).replace(/\s+$/, "")) > room) {
                lines += 1
                line = part
            } else {
                line += part
            }
        }
        return lines
    }
    // Whether a row's amount and detail cannot share their line at their sizes (the longest
    // line of a detail that wraps).
    function amount_below(row) {
        if (!row) {
            return false
        }
        const detail = String(row.detail).split("\n").reduce((a, b) => b.length > a.length ? b : a, "")
        return amount_metrics.advanceWidth(String(row.text)) + 8 + detail_metrics.advanceWidth(detail) > root.text_width
    }
    // A row's amount as it is drawn: an amount too wide even for a line of its own (a budget's
    // spent and planned figures) goes on after its " / ", the figures kept whole, rather than
    // be drawn smaller than the other rows' amounts.
    function amount_shown(row) {
        if (!row) {
            return ""
        }
        const text = String(row.text)
        return amount_metrics.advanceWidth(text) > root.text_width ? text.replace(" / ", " /\n") : text
    }
    function amount_lines(row) {
        return root.amount_shown(row).split("\n").length
    }

    // The types of a row's title, percentage, amount and detail.
    FontMetrics {
        id: title_metrics
        font.pixelSize: 13
        font.weight: Font.DemiBold
    }
    FontMetrics {
        id: percent_metrics
        font.pixelSize: 12
    }
    FontMetrics {
        id: amount_metrics
        font.pixelSize: 13
        font.weight: Font.DemiBold
    }
    FontMetrics {
        id: detail_metrics
        font.pixelSize: 12
    }

    readonly property int row_count: ListModels.row_count(root.rows)
    readonly property real inner_width: Math.max(0, root.width - 36)
    // The rows start under the header: the button's 34 px, or a title that needed two lines;
    // a card without a button starts them 12 px under its title.
    readonly property real body_y: 18 + (root.action_under_title ? title_text.height + 8 + 34
                                                                 : Math.max(action.visible ? 34 : 0, title_text.height)) + 12
    // A title with a word too long for the room beside the button takes the card's width, the
    // button under it, rather than be drawn smaller than the other cards' titles.
    readonly property bool action_under_title: action.visible && root.title_word_width > root.inner_width - action.width - 8
    readonly property real title_word_width: {
        let widest = 0
        for (const word of String(root.title).split(" ")) widest = Math.max(widest, title_word_metrics.advanceWidth(word))
        return Math.ceil(widest) + 1
    }
    FontMetrics {
        id: title_word_metrics
        font.pixelSize: 17
        font.bold: true
    }
    readonly property real line_width: Math.max(0, root.inner_width - 18)
    // The lines' texts stand 4 px in from their left edge, clear of the keyboard's ring; their
    // room is the rest of the line.
    readonly property real text_inset: 4
    readonly property real text_width: Math.max(0, root.line_width - root.text_inset)
    // The height that shows every row without scrolling: the header, the rows (42 px, 52
    // with a bar, 70 for a wrapped detail, 16 more for each further line of a title, 18 for
    // an amount on its own line, and 18 for each further line of that amount) and the bottom padding; without rows, the header, the empty
    // state with its message wrapped at the card's width, and the bottom padding.
    readonly property real rows_height: root.leading_rows_height(root.row_count)
    readonly property real empty_height: empty_state.active ? empty_state.implicitHeight : 0
    readonly property real natural_height: root.body_y + (root.row_count > 0 ? root.rows_height + root.more_height
                                                                            : root.empty_height) + 18
    // The line that counts the lines kept back, 6 px under the last line shown.
    readonly property bool more_shown: root.row_count > 0 && root.more_count > 0
    readonly property real more_height: root.more_shown ? 6 + more_line.implicitHeight : 0
    // The room the rows have, and the height of as many leading rows as it holds whole: the
    // list is cut to it, so that no row shows cut in half at the card's foot (the rest
    // scroll into view, row by row).
    readonly property real rows_room: Math.max(0, root.height - 18 - root.body_y - root.more_height)
    readonly property real whole_rows_height: {
        let sum = 0
        for (let i = 0; i < root.row_count; ++i) {
            const next = sum + root.row_height(ListModels.row_at(root.rows, i))
            if (next > root.rows_room + 0.5) return i === 0 ? Math.min(next, root.rows_room) : sum
            sum = next
        }
        return root.rows_room
    }

    // Whether some lines lie beyond the card's height: the list then scrolls, and the keyboard
    // walks it line by line.
    readonly property bool lines_overflow: root.row_count > 0 && root.rows_height > root.whole_rows_height + 0.5

    function row_height(row) {
        return (row && row.percent >= 0 ? 52 : (root.wrapped_detail ? 70 : 42)) + (root.title_lines(row) - 1) * 16
               + (root.amount_below(row) ? 18 : 0) + (root.amount_lines(row) - 1) * 18
    }
    // The height of the first `count` rows.
    function leading_rows_height(count) {
        let sum = 0
        for (let i = 0; i < Math.min(count, root.row_count); ++i) sum += root.row_height(ListModels.row_at(root.rows, i))
        return sum
    }

    DashboardCardTitle {
        id: title_text
        objectName: "list_card_title"
        x: 18
        y: 18
        width: Math.max(0, root.inner_width - (action.visible && !root.action_under_title ? action.width + 8 : 0))
        text: root.title
        // A long title beside the button goes on a second line rather than losing its end,
        // at the size of the other cards' titles.
        wrapMode: Text.WordWrap
        maximumLineCount: 2
    }
    Button {
        id: action
        objectName: "list_card_action"
        visible: root.action_text !== ""
        x: root.action_under_title ? 18 : 18 + root.inner_width - width
        y: root.action_under_title ? 18 + title_text.height + 8 : 18
        text: root.action_text
        onClicked: root.action_clicked()
    }
    Loader {
        id: empty_state
        objectName: "list_card_empty_state"
        active: root.row_count === 0
        x: 18
        y: root.body_y
        width: root.inner_width
        height: Math.max(0, root.height - 18 - root.body_y)
        sourceComponent: EmptyState {
            icon: root.empty_icon
            message: root.empty_text
        }
    }
    ListView {
        id: list
        objectName: "list_card_list"
        visible: root.row_count > 0
        x: 18
        y: root.body_y
        width: root.inner_width
        height: root.whole_rows_height
        clip: true
        snapMode: ListView.SnapToItem
        model: root.row_count
        boundsBehavior: Flickable.StopAtBounds
        // A list that fits lets the wheel scroll the page; one cut to the card's height keeps its
        // bar in view, the sign that it holds more lines than it shows (measured on the lines,
        // not on the list's estimate of its content).
        interactive: root.lines_overflow
        QQC.ScrollBar.vertical: QQC.ScrollBar {
            policy: root.lines_overflow ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
        }
        // The lines in the order of their rows, the one holding the keyboard the list's current
        // one, kept made when scrolled away: the list's one Tab stop.
        LineOrder {
            list: list
            one_stop: true
        }
        delegate: DashboardListRow {
            objectName: "list_row_" + index
            // Lines that overflow the card are one Tab stop, on the list's current line; lines
            // that all show are read in their order inside the card, as its other texts.
            current: root.lines_overflow && ListView.isCurrentItem
            list_width: list.width
            wrapped_detail: root.wrapped_detail
            text_inset: root.text_inset
            item: ListModels.row_at(root.rows, index)
            title_lines: root.title_lines(item)
            amount_below: root.amount_below(item)
            amount_shown: root.amount_shown(item)
        }
    }
    Text {
        id: more_line
        objectName: "list_card_more"
        visible: root.more_shown
        x: 18 + root.text_inset
        y: root.body_y + list.height + 6
        width: root.text_width
        text: qsTr("+%1 de plus").arg(root.more_count)
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 12
        color: Theme.text_muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
