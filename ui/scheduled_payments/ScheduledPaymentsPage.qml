import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/loading.js" as Loading
import "../widgets/editor_placement.js" as EditorPlacement
import "list_tab_layout.js" as ListTabLayout

// The scheduled-payments page: its header, the two tabs with the status line and
// "+ Nouvelle échéance", the list tab (the rules and payments cards side by side from 1400 px, the
// forecast panel), the rule editor as a side panel, the posting dialog, the question
// before a rule is deleted, and the calendar tab. The page holds what its host links to
// the window and raises what the user does; it decides nothing.
Item {
    id: page

    // Where no row of its tables is left (the last one deleted), the keyboard goes to the
    // page's new item.
    readonly property Item key_fallback: new_rule_button

    // Edited here and linked both ways by the host.
    property int view_index: 0
    property bool rule_editor_mode: false
    property int rule_editor_kind: 0
    property string rule_editor_label: ""
    property string rule_editor_amount_text: ""
    property int rule_editor_direction: 0
    property int recurring_editor_choice: 0
    property int rule_editor_destination_index: 0
    property int rule_editor_category_index: 0
    property int rule_editor_frequency_index: 1
    property string rule_editor_start_date: ""
    property string rule_editor_end_date: ""
    property bool rule_active: true
    property int forecast_account_index: 0
    property int forecast_horizon_index: 0
    property bool post_dialog_open: false
    // Shown as the window holds them.
    property string rule_editor_id: ""
    // The rule being edited pays a mortgage: removing it only deactivates it.
    property bool rule_pays_loan: false
    property string status_text: ""
    // The rule editor's field its refusal names, a value of RuleRefusedFields (`none`: above its footer).
    property int rule_editor_refused_field: 0
    // The refusals of the editor's other fields that still stand, each at its field's number.
    property var recurring_kept_refusals: []
    property bool busy: false
    property var rules: null
    property var payments: null
    // The occurrence whose posting was last refused, and why: shown beside its post action.
    property string post_refusal_rule_id: ""
    property string post_refusal_date: ""
    property string post_refusal_text: ""
    property var account_labels: null
    property var destination_labels: null
    property var category_labels: null
    property var category_items: null
    property bool forecast_busy: false
    property string forecast_current: "—"
    property string forecast_inflows: "—"
    property string forecast_outflows: "—"
    property string forecast_projected: "—"
    property var forecast_entries: null
    // Why the forecast shows no figures, in the current language; empty while it shows them.
    property string forecast_notice: ""
    property bool post_busy: false
    property string post_rule_id: ""
    property string post_due_date: ""
    property string post_due_date_value: ""
    property string post_label: ""
    property string post_account: ""
    property string post_amount: ""
    // A value of PostDirections: names the account line.
    property int post_direction: 0
    property string post_kind: ""
    property bool post_is_loan_payment: false
    property bool post_has_split: false
    // The installment is already in the loan's debt, counted as paid as planned.
    property bool post_counted: false
    property string post_principal: "—"
    property string post_interest: "—"
    property string post_insurance: "—"
    property string post_outstanding_before: "—"
    property string post_outstanding_after: "—"
    property string post_error: ""
    property string calendar_month_title: ""
    property bool calendar_busy: false
    property string calendar_status_text: ""
    property string calendar_day_heading: ""
    property var calendar_days: null
    property var calendar_day_events: null
    // The page's own: the question before a deletion is on screen.
    property bool delete_asked: false

    readonly property bool calendar_shown: page.view_index === ScheduledPaymentsViews.calendar
    // Beside the rule editor the tables keep the page less its 360 px and the gap, unless one
    // of them could not keep there (in its card's frame) its figures, states and actions with
    // twelve characters of each label, account and source: the editor then lies over the
    // whole page, under a shade. The two cards share a row where the page beside the editor
    // is wide.
    readonly property bool editor_shown: page.rule_editor_mode && !page.calendar_shown
    // The page's width (less the editor beside it) from which the two cards share a row, and
    // the gap between them, side by side or one above the other.
    readonly property real cards_side_by_side_from: 1400
    readonly property real cards_gap: 22
    readonly property real width_beside_editor: Math.max(EditorPlacement.room_beside(page.width, EditorPlacement.rule_editor_width), 0)
    readonly property real card_width_beside_editor: page.width - EditorPlacement.rule_editor_width - EditorPlacement.editor_gap >= page.cards_side_by_side_from
        ? (page.width_beside_editor - page.cards_gap) / 2 : page.width_beside_editor
    readonly property bool editor_over_page: EditorPlacement.over_page(page.editor_shown, page.width, EditorPlacement.rule_editor_width, [
        { layout: rules_card.columns, room: page.card_width_beside_editor, inset: EditorPlacement.frame },
        { layout: payments_card.columns, room: page.card_width_beside_editor, inset: EditorPlacement.frame },
        { layout: forecast_panel.columns, inset: EditorPlacement.frame }])
    readonly property real editor_room: EditorPlacement.taken_beside(page.editor_shown, page.editor_over_page,
                                                                        EditorPlacement.rule_editor_width)
    readonly property bool wide: page.width - page.editor_room >= page.cards_side_by_side_from

    // What the rule editor holds that is not saved: a click elsewhere (another rule, a new
    // one, the shade around the editor lying over the page) asks before dropping it, at every
    // window size.
    EditorChanges {
        id: editor_changes
        objectName: "editor_changes"
        name: "rules"
        open: page.rule_editor_mode
        opening: page.rule_editor_mode + " " + page.rule_editor_id
        values: [page.rule_editor_kind, page.rule_editor_label, page.rule_editor_amount_text, page.rule_editor_direction,
                 page.recurring_editor_choice, page.rule_editor_destination_index, page.rule_editor_category_index,
                 page.rule_editor_frequency_index, page.rule_editor_start_date, page.rule_editor_end_date,
                 page.rule_active]
    }
    readonly property bool editor_unsaved: editor_changes.unsaved


    function open_rule(rule_id) {
        if (page.rule_editor_mode && rule_id === page.rule_editor_id) return
        editor_changes.request(() => page.edit_rule(rule_id))
    }
    readonly property real content_width: Math.max(page.width - EditorPlacement.page_margin - page.editor_room, 0)
    // The list tab's column: the tables block and the forecast table card share what the
    // scroll area has beyond the column's own height (the window is as high as the page).
    readonly property real list_area_height: Math.max(page.height - page.list_top, 50)
    // The page's notices stand beside the tabs, before the button, where that room holds a
    // line of them; in a narrower window they have a row of their own under the tabs, kept
    // whether or not one shows, so that none moves the list under the pointer.
    readonly property real notice_room_beside: tab_strip.width - 350 - new_rule_button.width - 12
    readonly property bool notice_below: page.notice_room_beside < 340
    readonly property real list_top: page.notice_below ? 132 + 40 : 132
    readonly property var cells: ListTabLayout.cell_heights(page.list_area_height, page.wide, page.height,
                                                            ListTabLayout.figures_height(forecast_panel.figures_rows),
                                                            forecast_panel.controls_height)
    readonly property real table_height: page.wide ? page.cells.tables
                                                   : ListTabLayout.narrow_card_height(page.cells.tables)
    // The payments card takes the room a refused posting's line takes under its row besides (the
    // page scrolls, not the card): its list holds the line with its row wherever it is scrolled.
    // Side by side, the rules card keeps its height.
    readonly property real payments_height: page.table_height + payments_card.refusal_room

    signal new_rule()
    signal edit_rule(string rule_id)
    signal toggle_rule(string rule_id, bool active)
    signal save_rule()
    signal delete_rule(string rule_id)
    signal account_selected(int index)
    signal kind_selected(int direction)
    signal refresh_forecast(int account_index, int horizon_index)
    signal open_post(string rule_id, string date)
    signal confirm_post()
    signal calendar_opened()
    signal step_month(int delta)
    signal select_date(string date)
    signal show_today()

    // The page's acts on its rules and payments: each takes away the notice of the one before.
    // Opening an editor, choosing in it, the forecast and the calendar's months change nothing.
    readonly property var acts: ["new_rule", "save_rule", "delete_rule", "toggle_rule", "confirm_post"]
    property ActNotices act_notices: ActNotices {
        objectName: "act_notices"
        page: page
        acts: page.acts
        notices: ["rules_switch_note"]
        onForget: rules_card.forget_switch()
    }

    Rectangle {
        objectName: "page_background"
        anchors.fill: parent
        color: Theme.background
    }

    PageHeader {
        objectName: "page_header"
        x: 24
        y: 24
        width: page.width - EditorPlacement.page_margin
        height: 60
        title: qsTr("Échéances")
        subtitle: qsTr("Gérez les règles récurrentes et consultez les prochaines prévisions.")
    }

    Item {
        id: tab_strip
        objectName: "tab_strip"
        x: 24
        y: 94
        width: page.width - EditorPlacement.page_margin
        height: 34

        TabButton {
            objectName: "list_tab"
            width: 200
            height: 34
            text: qsTr("Liste des échéances")
            selected: !page.calendar_shown
            onClicked: page.view_index = ScheduledPaymentsViews.list
        }
        TabButton {
            objectName: "calendar_tab"
            x: 208
            width: 130
            height: 34
            text: qsTr("Calendrier")
            selected: page.calendar_shown
            onClicked: {
                page.view_index = ScheduledPaymentsViews.calendar
                page.calendar_opened()
            }
        }
        Text {
            objectName: "refreshing_notice"
            visible: page.busy && !page.calendar_shown
            x: page.notice_below ? 0 : 350
            y: page.notice_below ? 34 + 6 : 0
            width: page.notice_below ? parent.width : Math.max(page.notice_room_beside, 0)
            height: 34
            text: Loading.word(UiLanguage.index)
            color: Theme.text_muted
            font.pixelSize: 12
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        // The page's status line shares the notice's slot of the tab strip: a message
        // appearing or going never moves the tables under the pointer.
        StatusSlot {
            objectName: "status_line"
            visible: text !== "" && !page.rule_editor_mode && !page.busy && !page.calendar_shown
            x: page.notice_below ? 0 : 350
            y: page.notice_below ? 34 + 6 : 0
            width: page.notice_below ? parent.width : Math.max(page.notice_room_beside, 0)
            height: 34
            text: page.status_text
            font.weight: 600
            color: Theme.status_notice
        }
        Button {
            id: new_rule_button
            objectName: "new_rule_button"
            // A new rule is made from the list, where its editor opens.
            visible: !page.calendar_shown
            x: parent.width - width
            height: 34
            primary: true
            text: qsTr("+ Nouvelle échéance")
            onClicked: editor_changes.request(() => page.new_rule())
        }
    }

    Flickable {
        id: list_tab
        objectName: "list_tab_content"
        visible: !page.calendar_shown
        // The area reaches 16 px into the page's right margin, where its scroll bar lies:
        // over the cards it covered the last letter of every row.
        x: 24
        y: page.list_top
        width: page.content_width + 16
        height: Math.max(page.height - page.list_top, 0)
        contentWidth: width
        contentHeight: column.y + column.height + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        QQC.ScrollBar.vertical: QQC.ScrollBar {
            policy: list_tab.contentHeight > list_tab.height ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
        }

        Column {
            id: column
            y: 8
            width: page.content_width
            spacing: 12

            Item {
                objectName: "tables"
                width: parent.width
                height: page.cells.tables + payments_card.refusal_room

                RecurringRulesCard {
                    id: rules_card
                    objectName: "rules_card"
                    width: page.wide ? (parent.width - page.cards_gap) / 2 : parent.width
                    height: page.table_height
                    rules: page.rules
                    actions_enabled: !page.busy
                    onEdit_rule: (rule_id) => page.open_rule(rule_id)
                    onToggle_rule: (rule_id, active) => page.toggle_rule(rule_id, active)
                }
                UpcomingPaymentsCard {
                    id: payments_card
                    objectName: "payments_card"
                    x: page.wide ? (parent.width + page.cards_gap) / 2 : 0
                    y: page.wide ? 0 : page.table_height + page.cards_gap
                    width: page.wide ? (parent.width - page.cards_gap) / 2 : parent.width
                    resting_height: page.table_height
                    height: page.payments_height
                    payments: page.payments
                    refusal_rule_id: page.post_refusal_rule_id
                    refusal_date: page.post_refusal_date
                    refusal_text: page.post_refusal_text
                    actions_enabled: !page.post_busy && !page.post_dialog_open
                    onPost_occurrence: (rule_id, date) => page.open_post(rule_id, date)
                }
            }

            ForecastPanel {
                id: forecast_panel
                objectName: "forecast_panel"
                width: parent.width
                table_height: page.cells.forecast_table
                account_labels: page.account_labels
                account_index: page.forecast_account_index
                horizon_index: page.forecast_horizon_index
                busy: page.forecast_busy
                page_busy: page.busy
                current_text: page.forecast_current
                inflows_text: page.forecast_inflows
                outflows_text: page.forecast_outflows
                projected_text: page.forecast_projected
                entries: page.forecast_entries
                notice_text: page.forecast_notice
                onAccount_picked: (index) => {
                    page.forecast_account_index = index
                    page.refresh_forecast(index, page.forecast_horizon_index)
                }
                onHorizon_picked: (index) => {
                    page.forecast_horizon_index = index
                    page.refresh_forecast(page.forecast_account_index, index)
                }
                onRefresh: page.refresh_forecast(page.forecast_account_index, page.forecast_horizon_index)
            }
        }
    }

    // The loaded components reach the page by its id.
    // qmllint disable unqualified
    EditorShade {
        visible: page.editor_over_page
        anchors.fill: parent
        onClicked_beside: editor_changes.request(() => page.rule_editor_mode = false)
    }

    Loader {
        objectName: "rule_editor"
        active: page.rule_editor_mode && !page.calendar_shown
        x: page.width - EditorPlacement.rule_editor_width
        y: 132
        width: EditorPlacement.rule_editor_width
        height: Math.max(page.height - 132, 0)
        sourceComponent: RuleEditorPanel {
            screen: page
        }
    }

    Loader {
        objectName: "calendar_tab_content"
        active: page.calendar_shown
        y: 132
        width: page.width
        height: Math.max(page.height - 132, 0)
        sourceComponent: FinancialCalendarMonthGrid {
            month_title: page.calendar_month_title
            refreshing: page.calendar_busy
            status_text: page.calendar_status_text
            day_heading: page.calendar_day_heading
            days: page.calendar_days
            day_events: page.calendar_day_events
            onStep_month: (delta) => page.step_month(delta)
            onSelect_date: (date) => page.select_date(date)
            onShow_today: page.show_today()
        }
    }

    // While a refused posting's line shows, a press anywhere on the page takes it away (it
    // answered the last press) and goes on to what lies under it.
    MouseArea {
        objectName: "refusal_dismissal"
        anchors.fill: parent
        enabled: payments_card.refusal_shown
        acceptedButtons: Qt.AllButtons
        onPressed: (mouse) => {
            payments_card.refusal_dismissed = true
            mouse.accepted = false
        }
    }

    UnsavedChangesLoader {
        changes: editor_changes
        anchors.fill: parent
    }

    Loader {
        objectName: "post_dialog"
        active: page.post_dialog_open
        anchors.fill: parent
        sourceComponent: PostOccurrenceDialog {
            screen: page
        }
    }

    Loader {
        objectName: "delete_confirm"
        active: page.delete_asked && page.rule_editor_mode
        anchors.fill: parent
        sourceComponent: RuleDeleteDialog {
            pays_loan: page.rule_pays_loan
            onCancel: page.delete_asked = false
            onConfirm: {
                page.delete_asked = false
                page.delete_rule(page.rule_editor_id)
            }
        }
    }
    // qmllint enable unqualified
}
