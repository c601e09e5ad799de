import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "table_columns.js" as TableColumns
import "table_measure.js" as TableMeasure
import "row_names.js" as RowNames

// The one row of every table: six cells placed by the table's column layout, a separator
// on the last pixel line, a hover highlight, optional badges, icons and a progress bar, and
// up to four actions at the right end. What each cell shows of the row's `source`, and how,
// the column's record in the layout says (TableColumns.layout). Callbacks carry nothing: the
// table knows the record.
Rectangle {
    id: root

    // The row's data: a model row, or any object the columns' roles read.
    property var source: null
    // The record the row shows, by its id: a reload makes every row anew, and the keyboard
    // given back to a control of this row goes to the same control of the new row.
    property string row_key: root.source && root.source.id !== undefined ? String(root.source.id) : ""
    // The six texts, read from the source by the columns' roles.
    property var cells: TableColumns.cell_texts(root.columns, root.source)
    // What the row says of itself to assistive technology, in a few words (RowNames.summary):
    // the row is heard by it, and so is each of its buttons after its action ("Modifier —
    // Loyer"). A line on two rows gives both the summary of its whole line.
    property string accessible_summary: RowNames.summary(root.columns, root.cells,
                                                         root.amount_sign === AmountSigns.negative)
    // What a keyed row is heard as (RowNames.whole): every text it shows under its column's
    // title. A line on two rows gives both its whole line.
    property string heard_whole: RowNames.whole(root.columns, root.cells, root.amount_sign === AmountSigns.negative)
    // The side of the row's amount (AmountSigns): the colour of a signed amount, which of the
    // credit and debit columns holds it.
    property int amount_sign: AmountSigns.none
    // Whether the columns that say so show their text in the error colour.
    property bool danger: false
    property bool compact: false
    // Whether its separator closes the row (a row continued by another row of its line has none).
    property bool separated: true
    property string history_label: qsTr("Historique de valorisation")
    property var columns: TableColumns.default_layout()
    property bool progress_warning: false
    property int progress_percent: -1
    property bool progress_over: false
    property bool show_delete: false
    property bool show_edit: false
    // The edit button's room for its label: its natural width in the language shown (the
    // table's actions column holds it).
    readonly property real natural_edit_label_room: edit_metrics.room
    property real edit_label_room: root.natural_edit_label_room
    property bool show_history: false
    property bool show_post: false
    // A row that a click opens and that has no button for it (the Dashboard's recent
    // operations) takes the keyboard itself: Tab reaches it, Return or Space opens it as a
    // click does, and a screen reader hears the row with a press that opens it. Its ring frames
    // `keyed_height` (a line on two rows gives its whole height).
    property bool keyed: false
    // Whether the keyed row is its list's Tab stop: a list of keyed rows is one stop, on its
    // current line, whose lines the arrows walk.
    property bool keyed_tab_stop: true
    property real keyed_height: root.row_height
    // Why the row's posting was refused, told by its post button while it stands.
    property string post_refusal: ""
    // The tone of the row's state (StatusTones), none for a row without one.
    property int status_tone: StatusTones.none
    property real status_badge_max_width: 104
    property bool status_badge_interactive: false
    property bool status_badge_danger: false
    property bool status_badge_success: false
    // What a click on an interactive badge does ("Désactiver la règle"), in a tooltip over it
    // and to assistive technologies beside its word.
    property string status_badge_tooltip: ""

    // The table's columns at the row's width (TableColumns.fit): a table computes them once for
    // its header and all its rows and gives them each; a row alone computes its own.
    property var fit: TableColumns.fit(root.columns, root.width)

    readonly property real row_height: root.compact ? 32 : TableColumns.line_height
    readonly property real actions_width: root.fit.actions_width
    // Too short of room for the words, the edit button shows the pencil alone, its words in a
    // tooltip and to assistive technologies.
    readonly property bool compact_edit: root.fit.compact_actions
    readonly property real shown_edit_label_room: root.compact_edit ? TableColumns.pencil_label_room
                                                                    : root.edit_label_room
    readonly property var column_widths: root.fit.widths
    readonly property real actions_start: root.width - TableColumns.table_margin - root.actions_width
    readonly property bool hovered: touch.containsMouse
    // A click on the row opens what its edit button opens: the button takes the keyboard for
    // it, so that closing the editor gives the focus back there (a line's second row names its
    // first row's button).
    property Item key_target: (edit_loader.item as TableRowEditButton)?.key_target
                              ?? (keyed_loader.item as TableRowKeys)?.key_target ?? null

    signal edit()
    // "delete" is a reserved word in QML: the delete action raises `remove`.
    signal remove()
    signal history()
    signal post()
    signal status_clicked()

    Accessible.role: Accessible.Row
    Accessible.name: root.accessible_summary
    // A keyed row is heard through the item that takes its keys.
    Accessible.ignored: root.keyed

    height: root.row_height
    color: root.compact ? Theme.surface_muted : touch.containsMouse ? Theme.hover : Theme.surface

    // The text colour of a cell by its column's record: danger first, then the colour of a
    // credit or debit amount, then the row's tone, then its sign, else the body text.
    function text_colour(index) {
        const column = TableColumns.record(root.columns, index)
        if (column.danger && root.danger) {
            return Theme.error
        }
        if (column.colour === "credit" || column.colour === "debit") {
            if (root.amount_sign === AmountSigns.none) {
                return Theme.text_muted
            }
            return column.colour === "credit" ? Theme.success : Theme.error
        }
        if (column.tone && root.status_tone !== StatusTones.none) {
            return root.status_tone === StatusTones.danger ? Theme.error
                 : root.status_tone === StatusTones.warning ? Theme.warning : Theme.success
        }
        if (column.colour === "signed") {
            if (root.amount_sign === AmountSigns.positive) {
                return Theme.success
            }
            if (root.amount_sign === AmountSigns.negative) {
                return Theme.error
            }
        }
        return Theme.text
    }

    function text_weight(index) {
        if (root.compact && index === 0) {
            return 700
        }
        return TableColumns.record(root.columns, index).emphasis ? 600 : 400
    }

    // The icon drawn before a cell's text, "" for none.
    function icon_of(index) {
        const icon = TableColumns.record(root.columns, index).icon
        return typeof icon === "function" && root.source ? String(icon(root.source) || "") : ""
    }

    Repeater {
        id: cells
        objectName: "cells"
        model: root.cells

        // One cell: it draws nothing itself; its parts come and go with the row's flags.
        // Loaded parts read the cell and the row by id (the bound-component pragma breaks
        // Loader on Qt 6.4), which qmllint cannot see.
        // qmllint disable unqualified
        Item {
            id: cell
            required property int index
            required property string modelData
            readonly property var column: TableColumns.record(root.columns, cell.index)
            readonly property bool shows_status_badge: !!cell.column.badge && cell.modelData !== ""
            readonly property string icon: root.icon_of(cell.index)
            // The end of the cell's text that is never cut (a mark such as " (archivé)", given by
            // the column's `kept_end`): short of room the text before it gives way.
            readonly property string kept_end: typeof cell.column.kept_end === "function" && root.source
                                               ? String(cell.column.kept_end(root.source) || "") : ""
            // The two ends of a route the text joins by an arrow (a transfer's accounts, given by
            // the column's `route` as [from, to]), or none: short of room each name gives way, the
            // longer first, and the arrow and both ends stay.
            readonly property var route: typeof cell.column.route === "function" && root.source
                                         ? cell.column.route(root.source) : null
            // A text of a column that gives way shown shortened (its tooltip then shows it whole),
            // set by the loaded text.
            property bool cut: false
            objectName: "cell_" + cell.index
            // Above the row's pointer area, for the tooltips; the cell takes no click itself.
            z: 1
            x: root.fit.starts[cell.index]
            width: root.column_widths[cell.index]
            height: root.row_height

            Loader {
                objectName: "status_badge"
                active: cell.shows_status_badge
                sourceComponent: Rectangle {
                    id: badge
                    readonly property string tone: root.status_badge_success ? "success"
                                                 : root.status_badge_danger ? "danger" : "warning"
                    x: (cell.width - badge.width) / 2
                    y: root.compact ? 4 : 9
                    width: Math.min(root.status_badge_max_width, Math.max(0, cell.width - 8))
                    height: 24
                    radius: 4
                    color: badge.tone === "success" ? Theme.success_soft
                         : badge.tone === "danger" ? Theme.button_danger_fill : Theme.warning_soft
                    // A badge that takes clicks shows it under the pointer (its frame in its
                    // tone) and where the keyboard is (the focus ring).
                    readonly property bool hovered: badge_hover.hovered
                    readonly property color tone_colour: badge.tone === "success" ? Theme.success
                                                       : badge.tone === "danger" ? Theme.error : Theme.warning
                    border.width: badge.hovered ? 1 : 0
                    border.color: badge.tone_colour

                    Loader {
                        objectName: "focus_ring"
                        active: badge_focus.ringed
                        visible: badge_focus.ringed
                        width: badge.width
                        height: 24
                        sourceComponent: Rectangle {
                            color: "transparent"
                            radius: 4
                            border.width: 1
                            border.color: Theme.accent
                        }
                    }

                    Text {
                        objectName: "status_badge_text"
                        x: 4
                        y: (24 - height) / 2
                        width: Math.max(0, badge.width - 8)
                        text: cell.modelData
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: badge.tone_colour
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                        Accessible.role: Accessible.StaticText
                        Accessible.name: cell.modelData
                    }

                    Loader {
                        id: badge_touch
                        objectName: "status_badge_touch"
                        active: root.status_badge_interactive
                        width: badge.width
                        height: 24
                        sourceComponent: MouseArea {
                            Accessible.role: Accessible.Button
                            Accessible.ignored: true
                            Accessible.name: RowNames.named(root.status_badge_tooltip !== ""
                                                            ? cell.modelData + " · " + root.status_badge_tooltip
                                                            : cell.modelData, root.accessible_summary)
                            // Heard with the row it acts on, as the row's other controls are.
                            Accessible.description: root.heard_whole
                            Accessible.onPressAction: root.status_clicked()
                            onClicked: {
                                root.status_clicked()
                                badge_focus.forceActiveFocus(Qt.MouseFocusReason)
                            }
                        }
                    }

                    // Its tooltip's trigger sees the pointer too: a handler, not an area.
                    HoverHandler {
                        id: badge_hover
                        objectName: "status_badge_hover"
                        enabled: root.status_badge_interactive
                        cursorShape: Qt.PointingHandCursor
                    }

                    Loader {
                        objectName: "status_badge_tooltip"
                        active: root.status_badge_interactive && root.status_badge_tooltip !== ""
                        width: badge.width
                        height: 24
                        sourceComponent: Tooltip {
                            text: root.status_badge_tooltip
                        }
                    }

                    KeyActivator {
                        id: badge_focus
                        objectName: "status_badge_focus"
                        // The badge's area names it; this item, which takes its keys, exposes it.
                        control: badge_touch.item as Item
                        Accessible.ignored: !badge_touch.item
                        width: badge.width
                        height: 24
                        enabled: root.status_badge_interactive
                        onActivated: root.status_clicked()
                    }
                }
            }

            Loader {
                objectName: "tone_badge"
                active: !!cell.column.tone && root.status_tone !== StatusTones.none
                sourceComponent: Rectangle {
                    // At least 120 px, wider for a state's longer words.
                    width: Math.min(cell.width - 8, Math.max(120, tone_metrics.advanceWidth(cell.modelData) + 16))
                    x: (cell.width - width) / 2
                    y: root.compact ? 4 : 9
                    height: 24
                    radius: 4
                    color: root.status_tone === StatusTones.danger ? Theme.button_danger_fill
                         : root.status_tone === StatusTones.warning ? Theme.warning_soft : Theme.success_soft
                }
            }

            Loader {
                id: cell_text
                objectName: "cell_text"
                active: !cell.shows_status_badge
                width: cell.width
                height: root.row_height
                sourceComponent: Item {
                    id: content
                    readonly property real padding: Math.min(cell.width / 2, 6)
                    readonly property bool has_icon: cell.icon !== ""
                    // A figure (right-aligned) shrinks to fit its column rather than lose a digit;
                    // the text of a column that gives way wraps onto two lines at its size and is
                    // then elided; other words wrap onto further lines, in a smaller size when
                    // they need it.
                    readonly property bool figure: TableColumns.alignment(root.columns, cell.index) === Qt.AlignRight
                    readonly property bool gives_way: !content.figure && TableColumns.gives_way(root.columns, cell.index)
                    readonly property bool cut: content.gives_way
                                                && (cell_label.truncated || content.shown !== cell.modelData)
                    // The text drawn: the cell's, or with a kept end, as much of the text before it as
                    // the lines hold, then "…" and the end whole.
                    property string shown: cell.modelData
                    // The probe laid out at once for each text tried, at the width it has now: a
                    // width just changed (the columns laid out again once a row is marked) would
                    // otherwise be judged by the lines it had before.
                    function probe_truncated(text) {
                        probe.text = text
                        probe.forceLayout()
                        return probe.truncated
                    }
                    // The route with each name cut to at most `room` characters, an ellipsis after a
                    // name cut.
                    function route_text(from, to, room) {
                        const cut = name => name.length <= room ? name : name.slice(0, room).replace(/\s+$/, "") + "…"
                        return cut(from) + " → " + cut(to)
                    }
                    // The most of each name the lines hold, tried from the longest down: a name cut
                    // shorter can wrap worse (its words fall otherwise on the two lines), so no
                    // halving finds it.
                    function fit_route(from, to) {
                        let room = Math.max(from.length, to.length) - 1
                        while (room > 1 && content.probe_truncated(content.route_text(from, to, room))) --room
                        content.shown = content.route_text(from, to, room)
                    }
                    function fit_kept_end() {
                        const whole = cell.modelData
                        const kept = cell.kept_end
                        const whole_truncated = content.probe_truncated(whole)
                        const route = cell.route
                        if (content.gives_way && whole_truncated && Array.isArray(route) && route.length === 2
                            && route[0] !== "" && route[1] !== "") {
                            content.fit_route(String(route[0]), String(route[1]))
                            return
                        }
                        if (!content.gives_way || kept === "" || !whole.endsWith(kept) || !whole_truncated) {
                            content.shown = whole
                            return
                        }
                        const before = whole.slice(0, whole.length - kept.length)
                        let low = 0
                        let high = before.length
                        while (low < high) {
                            const middle = Math.ceil((low + high) / 2)
                            if (content.probe_truncated(before.slice(0, middle).replace(/\s+$/, "") + "…" + kept)) {
                                high = middle - 1
                            } else {
                                low = middle
                            }
                        }
                        content.shown = before.slice(0, low).replace(/\s+$/, "") + "…" + kept
                    }
                    Component.onCompleted: content.fit_kept_end()
                    Connections {
                        target: cell
                        function onModelDataChanged() { content.fit_kept_end() }
                        function onKept_endChanged() { content.fit_kept_end() }
                        function onRouteChanged() { content.fit_kept_end() }
                    }
                    // The cell's text laid out as the label lays it out, measured off screen.
                    Text {
                        id: probe
                        visible: false
                        width: cell_label.width
                        height: cell_label.height
                        textFormat: Text.PlainText
                        font: cell_label.font
                        wrapMode: cell_label.wrapMode
                        maximumLineCount: cell_label.maximumLineCount
                        elide: cell_label.elide
                        Accessible.ignored: true
                        onWidthChanged: content.fit_kept_end()
                        onFontChanged: content.fit_kept_end()
                        onWrapModeChanged: content.fit_kept_end()
                    }
                    Binding {
                        target: cell
                        property: "cut"
                        value: content.cut
                    }
                    // A first word wider than the column would run over the next one from the
                    // first of two lines: such a text takes one line, elided. A longer word further
                    // on falls on the second line, which is elided.
                    readonly property bool words_fit: !content.gives_way
                        || TableMeasure.word_room(own_metrics, cell.modelData.trim().split(/\s+/)[0]) - 12
                           <= cell_label.width

                    // The cell's own size and weight.
                    FontMetrics {
                        id: own_metrics
                        font: cell_label.font
                    }

                    Loader {
                        objectName: "cell_icon"
                        active: content.has_icon
                        x: content.padding
                        width: 16
                        height: root.row_height
                        sourceComponent: Item {
                            ColorizedImage {
                                y: (root.row_height - 16) / 2
                                width: 16
                                height: 16
                                source: cell.icon
                                color: Theme.text_muted
                                Accessible.role: Accessible.Graphic
                            }
                        }
                    }

                    Text {
                        id: cell_label
                        objectName: "text"
                        x: content.padding + (content.has_icon ? 20 : 0)
                        width: Math.max(0, cell.width - 2 * content.padding - (content.has_icon ? 20 : 0))
                        height: root.row_height
                        text: content.shown
                        textFormat: Text.PlainText
                        // A state on its badge at the badge's size, as the status badges.
                        font.pixelSize: root.compact || !!cell.column.tone ? 12 : 14
                        font.weight: root.text_weight(cell.index)
                        color: root.text_colour(cell.index)
                        horizontalAlignment: TableColumns.alignment(root.columns, cell.index)
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: content.figure || !content.words_fit ? Text.NoWrap : Text.WordWrap
                        maximumLineCount: content.gives_way ? 2 : 2147483647
                        elide: content.gives_way ? Text.ElideRight : Text.ElideNone
                        fontSizeMode: content.figure ? Text.HorizontalFit : content.gives_way ? Text.FixedSize : Text.Fit
                        minimumPixelSize: 9
                        Accessible.role: Accessible.StaticText
                        Accessible.name: cell.modelData
                    }
                }
            }

            // Over a shortened text, its whole text in a tooltip.
            Loader {
                objectName: "cut_tooltip"
                active: cell.cut
                width: cell.width
                height: root.row_height
                sourceComponent: Tooltip {
                    text: cell.modelData
                    bounds: root.Window.window ? root.Window.window.contentItem : null
                }
            }

            Loader {
                objectName: "progress"
                active: !!cell.column.progress && root.progress_percent >= 0
                sourceComponent: Rectangle {
                    id: track
                    readonly property real fill_width: Math.fround(track.width * root.progress_percent / 100)
                    x: 6
                    y: root.compact ? 27 : 37
                    width: Math.max(cell.width - 12, 0)
                    height: 3
                    radius: 2
                    color: Theme.border_subtle

                    // The fill is centred on the track and grows towards both ends; past 100 % it
                    // reaches beyond both, drawn whole, so an overspent line is seen by its length.
                    Rectangle {
                        objectName: "progress_fill"
                        x: (track.width - track.fill_width) / 2
                        width: track.fill_width
                        height: 3
                        radius: 2
                        color: root.progress_over ? Theme.error : root.progress_warning ? Theme.warning : Theme.success
                    }
                }
            }
        }
        // qmllint enable unqualified
    }

    FontMetrics {
        id: tone_metrics
        font.pixelSize: 12
    }

    EditLabelMetrics {
        id: edit_metrics
    }

    Rectangle {
        objectName: "separator"
        visible: root.separated
        y: root.row_height - 1
        width: root.width
        height: 1
        color: Theme.border_subtle
    }

    MouseArea {
        id: touch
        objectName: "touch"
        width: root.width
        height: root.row_height
        enabled: !root.status_badge_interactive
        hoverEnabled: true
        onClicked: root.edit()
    }

    // The keys of a keyed row, over the whole row.
    // qmllint disable unqualified
    Loader {
        id: keyed_loader
        objectName: "row_keys"
        active: root.keyed
        sourceComponent: TableRowKeys {
            width: root.width
            height: root.keyed_height
            row_summary: root.heard_whole
            tab_stop: root.keyed_tab_stop
            onOpened: root.edit()
        }
    }
    // qmllint enable unqualified

    // The actions, each present while its flag is set.
    // qmllint disable unqualified
    Loader {
        id: edit_loader
        objectName: "edit_action"
        active: root.show_edit
        x: root.actions_start + (root.show_history ? TableColumns.history_icon_room : root.show_delete ? 0
                                 : (root.actions_width - root.shown_edit_label_room
                                    - TableColumns.edit_button_padding) / 2)
        y: root.compact ? 1 : 6
        sourceComponent: TableRowEditButton {
            id: edit_button
            label_room: root.shown_edit_label_room
            text: root.compact_edit ? "✎" : qsTranslate("TableRowEditButton", "✎ Modifier")
            accessible_label: qsTr("Modifier")
            row_summary: root.accessible_summary
            row_heard: root.heard_whole
            onClicked: root.edit()

            Loader {
                objectName: "edit_tooltip"
                active: root.compact_edit
                width: edit_button.width
                height: edit_button.height
                sourceComponent: Tooltip {
                    text: qsTranslate("TableRowEditButton", "✎ Modifier")
                    bounds: root.Window.window ? root.Window.window.contentItem : null
                }
            }
        }
    }

    Loader {
        objectName: "history_action"
        active: root.show_history
        x: root.actions_start + 4
        y: root.compact ? -1 : 4
        sourceComponent: IconButton {
            icon: "qrc:/qt/qml/Quillmoor/icons/line_chart.svg"
            accessible_label: root.history_label
            row_summary: root.accessible_summary
            row_heard: root.heard_whole
            tooltip: root.history_label
            onClicked: root.history()
        }
    }

    Loader {
        objectName: "delete_action"
        active: root.show_delete
        x: root.width - 50
        y: root.compact ? -1 : 4
        sourceComponent: IconButton {
            icon: "qrc:/qt/qml/Quillmoor/icons/trash.svg"
            accessible_label: qsTr("Supprimer")
            row_summary: root.accessible_summary
            row_heard: root.heard_whole
            onClicked: root.remove()
        }
    }

    Loader {
        objectName: "post_action"
        active: root.show_post
        x: root.actions_start + (root.actions_width - 34) / 2
        y: root.compact ? -1 : 4
        sourceComponent: IconButton {
            icon: "qrc:/qt/qml/Quillmoor/icons/check_circle.svg"
            accessible_label: qsTr("Comptabiliser cette échéance")
            row_summary: root.accessible_summary
            row_heard: root.heard_whole
            tooltip: qsTr("Comptabiliser cette échéance")
            refusal: root.post_refusal
            onClicked: root.post()
        }
    }
    // qmllint enable unqualified
}
