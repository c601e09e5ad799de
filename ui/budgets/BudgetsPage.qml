import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/loading.js" as Loading
import "../widgets/editor_placement.js" as EditorPlacement

// The budgets page: the header with the messages at its right, the month navigation and
// its actions, four summary cards, then the status legend and the table of the month's
// lines, or an empty state; the line editor as a 360-px panel along the right edge and the delete confirmation over
// the page. The page holds no data: its host binds every property to the window.
Item {
    id: root

    // Where no line of the month is left (the last one deleted), the keyboard goes to
    // "+ Catégorie".
    // The page's "New": the empty month's own button while the month has no line.
    readonly property Item key_fallback: empty_state.visible ? empty_state.action_button : add_category_button

    property string month_title: ""
    property string next_month_title: ""
    property string planned_text: "0,00 €"
    property string spent_text: "0,00 €"
    property string remaining_text: "0,00 €"
    property string used_percent_text: "0 %"
    property bool over_budget: false
    property bool no_budget_lines: true
    // A month is being loaded: the row actions wait for it.
    property bool busy: false
    property bool saving: false
    property bool deleting: false
    property bool copying: false
    property string status_text: ""
    // The line dialog's field, or the page's button, `status_text` refuses
    // (BudgetLineRefusedFields): the category, the copy, "+ Catégorie", else none.
    property int line_refused_field: 0
    // The refusals of the line dialog's other fields that still stand, each at its field's number.
    property var line_kept_refusals: []
    property string success_text: ""
    property int exceeded_count: 0
    property int limit_reached_count: 0
    property int watch_count: 0
    property int within_limits_count: 0
    property var budget_lines: null
    property string currency_text: "EUR"
    property var category_choices: null
    property string editor_line_id: ""
    // The month the open line editor saves into, which the page may have stepped away from.
    property string editor_month_text: ""
    property bool editor_open: false
    property int editor_category_index: 0
    property string editor_amount_text: ""
    property int locale_index: 0
    // The line awaiting the delete confirmation; empty when none.
    property string line_to_delete: ""
    // The category of the line asked about, which the question names.
    property string line_to_delete_name: ""

    // Anything of the month runs (its load, a save, a deletion, a copy): the copy waits for it.
    readonly property bool working: root.busy || root.saving || root.deleting || root.copying
    // `status_text` answers one of the month's actions: it stands beside that action's button.
    readonly property bool action_refused: root.line_refused_field === BudgetLineRefusedFields.copy
                                           || root.line_refused_field === BudgetLineRefusedFields.new_line
    // The line editor is 360 px wide, narrower (down to 280) where the table beside it would
    // otherwise have to give some name fewer than twelve characters, or lose its figures, its
    // state or its actions out of view.
    readonly property real panel_width: root.no_budget_lines ? EditorPlacement.budget_editor_width
        : Math.max(EditorPlacement.budget_editor_least_width,
                   Math.min(EditorPlacement.budget_editor_width, EditorPlacement.room_beside(
                       root.width, root.editor_over_page ? root.least_card_width : table.least_held_width)))
    // Where even at 280 px the table could not keep them (the long names and large amounts at
    // 1280 x 720, display scale 1.5 in the least window), the editor lies over the whole page,
    // under a shade, and the page keeps its width; so it does over a month without lines where
    // the month's navigation would not fit beside it.
    readonly property bool editor_over_page: root.no_budget_lines
        ? EditorPlacement.over_page(root.editor_open, root.width, root.panel_width, [{ least: left_group.width }])
        : EditorPlacement.over_page(root.editor_open, root.width, EditorPlacement.budget_editor_least_width,
                                    [{ least: table.least_held_width }])
    readonly property real column_width: Math.max(0, root.width
        - EditorPlacement.taken_beside(root.editor_open, root.editor_over_page, root.panel_width))
    readonly property real cards_row_width: Math.max(0, root.column_width - EditorPlacement.page_margin)
    // The key figures stay whole beside the editor lying over the page: their cards take the
    // room it leaves, one to a row there (the editor giving up some of its width for that, down
    // to 280 px), while the table under it keeps the page's width.
    readonly property real figures_row_width: root.editor_over_page
        ? Math.max(0, EditorPlacement.room_beside(root.width, root.panel_width)) : root.cards_row_width
    readonly property var figures: [root.planned_text, root.spent_text, root.remaining_text, root.used_percent_text]
    // A card whose figure is whole at the least size of a key figure.
    // (Read through the metrics' font, so the width follows it once it is set.)
    readonly property real least_card_width: least_figure_metrics.font.pixelSize > 0
        ? Math.max(...root.figures.map(figure => least_figure_metrics.advanceWidth(figure) + 1)) + 26 : 0
    // The cards' captions wrap between their words, never inside one: the widest of their words
    // at the least size a caption shrinks to ("comptabilisées", "Gesamtbudget") needs its room
    // on a card's line.
    readonly property var captions: [planned_card.caption, spent_card.caption, remaining_card.caption,
                                     used_card.caption]
    readonly property real widest_caption_word: {
        let widest = 0
        // (Read through the metrics' font, so the width follows it once it is set.)
        if (least_caption_metrics.font.pixelSize <= 0) return widest
        for (const caption of root.captions) {
            for (const word of caption.split(/\s+/)) widest = Math.max(widest, least_caption_metrics.advanceWidth(word) + 1)
        }
        return widest
    }
    // The four summary cards in a row, or two rows of two (or one card to a row) where a
    // figure would not fit its card at the least size of a key figure, or a caption's word at
    // the least size of a caption.
    readonly property int card_columns: {
        for (const columns of [4, 2]) {
            const room = (root.figures_row_width - (columns - 1) * 12) / columns - 26
            // (Read through the metrics' font, so the choice follows it once it is set.)
            if (least_figure_metrics.font.pixelSize > 0
                && root.figures.every(figure => least_figure_metrics.advanceWidth(figure) + 1 <= room)
                && root.widest_caption_word <= room) return columns
        }
        return 1
    }
    readonly property real card_width: Math.max(0, (root.figures_row_width - (root.card_columns - 1) * 12)
                                                   / root.card_columns)

    FontMetrics {
        id: least_figure_metrics
        font.pixelSize: 20
        font.weight: 700
    }
    // A caption at its least size (KeyFigureCard's `caption_minimum_size`).
    FontMetrics {
        id: least_caption_metrics
        font.pixelSize: planned_card.caption_minimum_size
    }

    signal previous_month()
    signal next_month()
    signal current_month()
    signal copy_to_next_month()
    signal add_budget_line()
    signal edit_budget_line(string line_id)
    signal save_budget_line(int choice, string amount)
    signal delete_budget_line(string line_id)

    // The page's acts on its month: each takes away the notice of the one before (the copy's).
    // Another month shown takes it too, with what was said of the month left.
    readonly property var acts: ["copy_to_next_month", "add_budget_line", "save_budget_line", "delete_budget_line"]
    property ActNotices act_notices: ActNotices {
        objectName: "act_notices"
        page: root
        acts: root.acts
        notices: ["success_message"]
        onForget: root.success_text = ""
    }

    // What the line editor holds that is not saved: a click elsewhere (another line, a new
    // one, the shade around the editor lying over the page) asks before dropping it, at
    // every window size.
    EditorChanges {
        id: editor_changes
        objectName: "editor_changes"
        name: "budget_lines"
        open: root.editor_open
        opening: root.editor_open + " " + root.editor_line_id
        values: [root.editor_category_index, root.editor_amount_text]
    }
    readonly property bool editor_unsaved: editor_changes.unsaved

    function open_line(line_id) {
        if (root.editor_open && line_id === root.editor_line_id) return
        editor_changes.request(() => root.edit_budget_line(line_id))
    }
    function open_new_line() {
        editor_changes.request(() => root.add_budget_line())
    }

    // Where the key figures go one to a row (a narrow page beside the line editor), the column
    // is taller than the page and scrolls; otherwise it fits and stands still.
    Flickable {
        id: page_scroll
        objectName: "page_scroll"
        width: root.column_width
        height: root.height
        clip: true
        contentWidth: root.column_width
        contentHeight: main_column.y + main_column.height + 24
        boundsBehavior: Flickable.StopAtBounds
        interactive: page_scroll.contentHeight > page_scroll.height + 0.5
        QQC.ScrollBar.vertical: QQC.ScrollBar {
            policy: page_scroll.interactive ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
        }

        Column {
            id: main_column
            objectName: "main_column"
            x: 24
            y: 24
            width: root.cards_row_width
            spacing: 12

            // The messages have their place at the header's right: appearing or going, they
            // never move the cards and the table under the pointer.
            PageHeader {
                id: header
                width: parent.width
                height: 60
                title: qsTr("Budgets")
                subtitle: qsTr("Suivez vos dépenses par catégorie.")
                status_room: status_message.visible || success_message.visible ? 280 : 0

                StatusSlot {
                    id: status_message
                    objectName: "status_message"
                    x: header.text_width + 24
                    width: Math.max(header.width - x, 0)
                    height: header.height
                    // While the line panel is open it says the page's messages itself; a
                    // refusal of the month's actions stands beside its button.
                    text: root.editor_open || root.action_refused ? "" : root.status_text
                }
                StatusSlot {
                    id: success_message
                    objectName: "success_message"
                    visible: root.success_text !== "" && root.status_text === ""
                    x: header.text_width + 24
                    width: Math.max(header.width - x, 0)
                    height: header.height
                    text: root.success_text
                    color: Theme.success
                }
                }

            // The navigation and the copy at the left, the indicator and "+ Catégorie" at the
            // right; what does not fit on the first line goes to a second one (the right group),
            // and in a narrow window (display scale 1.5) the copy goes first to the second line,
            // the right group beside it or on a third.
            Item {
                id: month_row
                objectName: "month_row"
                readonly property real copy_width: copy_button.visible ? copy_button.width + 8 : 0
                readonly property bool copy_first: left_group.width + month_row.copy_width <= month_row.width
                readonly property bool fits: month_row.copy_first
                                             && left_group.width + month_row.copy_width + 16 + right_group.width <= month_row.width
                readonly property bool right_beside_copy: month_row.copy_first
                                                          || month_row.copy_width + 8 + right_group.width <= month_row.width
                readonly property int lines: month_row.fits ? 1 : month_row.right_beside_copy ? 2 : 3
                // Where the room beside the refused button is too narrow for its refusal on three
                // lines, the refusal takes the lines it needs there, and what is under it moves down.
                readonly property real right_line_y: (month_row.lines - 1) * 42
                readonly property real refusal_extra: action_refusal.visible
                    ? Math.max(0, action_refusal.height - 34 - 2 * action_refusal.overhang) : 0
                width: parent.width
                height: 34 * month_row.lines + 8 * (month_row.lines - 1) + month_row.refusal_extra

                Row {
                    id: left_group
                    spacing: 8
                    height: 34
                    Button {
                        objectName: "previous_month_button"
                        width: 34
                        height: 34
                        horizontal_padding: 0
                        text: "‹"
                        accessible_label: qsTr("Mois précédent")
                        // Every press moves one month, the second of a double click too.
                        only_moves_view: true
                        onClicked: root.previous_month()
                    }
                    Text {
                        objectName: "month_title"
                        width: Math.max(150, implicitWidth)
                        height: 34
                        text: root.month_title
                        font.pixelSize: 17
                        font.weight: 700
                        color: Theme.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Button {
                        objectName: "next_month_button"
                        width: 34
                        height: 34
                        horizontal_padding: 0
                        text: "›"
                        accessible_label: qsTr("Mois suivant")
                        // Every press moves one month, the second of a double click too.
                        only_moves_view: true
                        onClicked: root.next_month()
                    }
                    Button {
                        objectName: "current_month_button"
                        height: 34
                        text: qsTr("Mois courant")
                        onClicked: root.current_month()
                    }
                }
                Button {
                    id: copy_button
                    objectName: "copy_button"
                    x: month_row.copy_first ? left_group.width + 8 : 0
                    y: month_row.copy_first ? 0 : 42
                    visible: !root.no_budget_lines
                    height: 34
                    enabled: !root.working
                    text: qsTr("Dupliquer vers ") + root.next_month_title
                    // A double click copies once; a press after the copy landed is refused,
                    // the month after being budgeted then.
                    presses_on_double_click: false
                    refusal: action_refusal.visible && action_refusal.of_copy ? action_refusal.text : ""
                    onClicked: root.copy_to_next_month()
                }
                // The refusal of the copy or of "+ Catégorie" right beside the button pressed, in
                // the room on that button's line: after the copy up to the right group (or the
                // row's end), or before "+ Catégorie" from what stands left of it on its line,
                // set against the button. It stands centred on the button's line, taking up to
                // 7 px of the gaps above and below it (8 px between lines): where three lines
                // there hold it, the row keeps its height and nothing under it moves.
                StatusSlot {
                    id: action_refusal
                    objectName: "action_refusal"
                    readonly property bool of_copy: root.line_refused_field === BudgetLineRefusedFields.copy
                    readonly property bool right_on_copy_line: month_row.right_line_y === copy_button.y
                    readonly property real left_end: action_refusal.of_copy || action_refusal.right_on_copy_line
                                                     ? copy_button.x + copy_button.width + 12
                                                     : month_row.lines === 1 ? left_group.width + 12 : 0
                    readonly property real right_end: !action_refusal.of_copy || action_refusal.right_on_copy_line
                                                      ? right_group.x - 12 : month_row.width
                    readonly property real line_y: action_refusal.of_copy ? copy_button.y : month_row.right_line_y
                    readonly property real overhang: Math.min((action_refusal.height - 34) / 2, 7)
                    x: action_refusal.left_end
                    y: action_refusal.line_y - action_refusal.overhang
                    width: Math.max(action_refusal.right_end - action_refusal.left_end, 0)
                    height: Math.max(34, action_refusal.implicitHeight)
                    fontSizeMode: Text.FixedSize
                    horizontalAlignment: action_refusal.of_copy ? Text.AlignLeft : Text.AlignRight
                    visible: !root.no_budget_lines && text !== ""
                    text: root.action_refused ? root.status_text : ""
                    // A refused action is no field's: read out as it comes, told by its button.
                    Accessible.role: Accessible.AlertMessage
                }

                Row {
                    id: right_group
                    x: month_row.width - right_group.width
                    // Below the copy's refusal where it took more lines; beside its own.
                    y: month_row.right_line_y + (month_row.right_line_y > action_refusal.line_y ? month_row.refusal_extra : 0)
                    spacing: 8
                    height: 34
                    Text {
                        objectName: "refreshing_indicator"
                        visible: root.working
                        height: 34
                        text: Loading.word(UiLanguage.index)
                        color: Theme.text_muted
                        verticalAlignment: Text.AlignVCenter
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Button {
                        id: add_category_button
                        objectName: "add_category_button"
                        visible: !root.no_budget_lines
                        height: 34
                        primary: true
                        enabled: !root.busy
                        text: qsTr("+ Catégorie")
                        refusal: action_refusal.visible && !action_refusal.of_copy ? action_refusal.text : ""
                        onClicked: root.open_new_line()
                    }
                }
            }

            // Beside the line panel at 1280 px the cards are about 160 px wide: their captions
            // shrink no further than the dashboard's, to 10 px.
            Grid {
                objectName: "cards_row"
                width: root.figures_row_width
                columns: root.card_columns
                spacing: 12
                KeyFigureCard {
                    id: planned_card
                    objectName: "planned_card"
                    width: root.card_width
                    framed: true
                    icon: "qrc:/qt/qml/Quillmoor/icons/wallet.svg"
                    title: qsTr("Budget")
                    value: root.planned_text
                    caption: qsTr("Prévu ce mois")
                }
                KeyFigureCard {
                    id: spent_card
                    objectName: "spent_card"
                    width: root.card_width
                    framed: true
                    icon: "qrc:/qt/qml/Quillmoor/icons/wallet.svg"
                    title: qsTr("Dépensé")
                    value: root.spent_text
                    caption: qsTr("Opérations comptabilisées")
                }
                KeyFigureCard {
                    id: remaining_card
                    objectName: "remaining_card"
                    width: root.card_width
                    framed: true
                    icon: "qrc:/qt/qml/Quillmoor/icons/wallet.svg"
                    title: qsTr("Restant")
                    value: root.remaining_text
                    value_color: root.over_budget ? Theme.error : Theme.text
                    caption: root.over_budget ? qsTr("Budget dépassé") : qsTr("Disponible")
                }
                KeyFigureCard {
                    id: used_card
                    objectName: "used_card"
                    width: root.card_width
                    framed: true
                    icon: "qrc:/qt/qml/Quillmoor/icons/wallet.svg"
                    title: qsTr("Utilisé")
                    value: root.used_percent_text
                    caption: qsTr("Du budget total")
                }
            }

            BudgetStatusLegend {
                objectName: "status_legend"
                visible: !root.no_budget_lines
                width: parent.width
                exceeded_count: root.exceeded_count
                limit_reached_count: root.limit_reached_count
                watch_count: root.watch_count
                within_limits_count: root.within_limits_count
            }

            BudgetCategoryTable {
                id: table
                objectName: "budget_table"
                visible: !root.no_budget_lines
                width: parent.width
                lines: root.budget_lines
                actions_enabled: !root.busy
                // What the column has left under the cells above the table, less the bottom padding.
                available_height: root.height - 24 - (table.y + main_column.y)
                onEdit_line: (line_id) => root.open_line(line_id)
                onDelete_line: (line_id, name) => {
                    root.line_to_delete_name = name
                    root.line_to_delete = line_id
                }
            }

            BudgetsEmptyState {
                id: empty_state
                objectName: "empty_state"
                visible: root.no_budget_lines && !root.busy
                width: root.cards_row_width
                onAction_clicked: root.open_new_line()
                onHidden_with_keyboard: keyboard_to_add_category.restart()
            }
            // "+ Catégorie" opens the next lines: it is shown once the empty state is hidden.
            Timer {
                id: keyboard_to_add_category
                interval: 0
                onTriggered: if (add_category_button.visible) add_category_button.take_keyboard_by_tab()
            }
        }
    }

    EditorShade {
        visible: root.editor_over_page
        anchors.fill: parent
        onClicked_beside: editor_changes.request(() => root.editor_open = false)
    }

    Loader {
        objectName: "line_editor"
        active: root.editor_open
        x: root.width - root.panel_width
        width: root.panel_width
        height: root.height
        // qmllint disable unqualified
        sourceComponent: BudgetLineDialog {
            height: root.height
            over_page: root.editor_over_page
            choices: root.category_choices
            choice_index: root.editor_category_index
            amount_text: root.editor_amount_text
            line_id: root.editor_line_id
            month_text: root.editor_month_text
            currency_text: root.currency_text
            message: root.action_refused ? "" : root.status_text
            refused_field: root.line_refused_field
            kept_refusals: root.action_refused ? [] : root.line_kept_refusals
            saving: root.saving
            locale_index: root.locale_index
            onChoice_picked: (choice) => root.editor_category_index = choice
            onAmount_typed: (amount) => root.editor_amount_text = amount
            onSave: (choice, amount) => root.save_budget_line(choice, amount)
            onClose: root.editor_open = false
        }
        // qmllint enable unqualified
    }

    Loader {
        objectName: "delete_confirmation"
        active: root.line_to_delete !== ""
        anchors.fill: parent
        // qmllint disable unqualified
        sourceComponent: BudgetLineDeleteDialog {
            line_name: root.line_to_delete_name
            onConfirm: {
                const line_id = root.line_to_delete
                root.line_to_delete = ""
                root.delete_budget_line(line_id)
            }
            onCancel: root.line_to_delete = ""
        }
        // qmllint enable unqualified
    }

    UnsavedChangesLoader {
        changes: editor_changes
        anchors.fill: parent
    }
}
