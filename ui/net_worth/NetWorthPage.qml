import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/loading.js" as Loading
import "../widgets/editor_placement.js" as EditorPlacement
import "../widgets/list_models.js" as ListModels
import "../widgets/scroll_into_view.js" as ScrollIntoView

// The household's worth: header "Patrimoine", the tabs "Vue d’ensemble" and "Gestion",
// the status line, the overview or the management tables, the editor docked at the
// right of the management tab, and the confirmation before a movement is reversed. It
// owns no data: values are properties its host links to the window, actions are signals
// the host forwards.
Item {
    id: screen

    // What the page shows.
    property var summaries: null
    property var chart_cards: null
    property var loans: null
    property var top_assets: null
    property var top_liabilities: null
    property string primary_currency: ""
    property var assets: null
    property var liabilities: null
    property bool busy: false
    property string status_text: ""
    // The field of the editor `status_text` refuses (0 none): the refusal stands under it.
    property int refused_field: 0
    // The refusals of the editor's other fields that still stand, each at its field's number.
    property var kept_refusals: []

    // The tab and the editor.
    property int tab_index: 0
    property int editor_mode: 0
    property string editor_asset_id: ""
    property string editor_liability_id: ""
    property string editor_item_name: ""
    property bool editor_item_is_mortgage: false
    property int delete_kind: 0
    property bool liability_busy: false
    // An asset write runs: the asset editor's buttons wait for its result.
    property bool asset_busy: false

    // The asset form.
    property string asset_name: ""
    property int asset_kind_index: 0
    property string asset_currency: "EUR"
    property string asset_acquisition_date: ""
    property string asset_acquisition_cost: ""
    property string asset_valuation_date: ""
    property string asset_initial_value: ""
    property var asset_owner_choices: null

    // The valuation panel of an asset.
    property string valuation_date: ""
    property string valuation_value: ""
    property var valuations: null
    property bool asset_is_financial: false
    property string tracked_value_text: ""
    property string latest_valuation_text: ""
    property var movements: null
    property string reverse_movement_id: ""

    // The outstanding amount of a liability.
    property string outstanding_date: ""
    property string outstanding_amount: ""

    // The liability form (a new liability) and the loan forms (a new or stored mortgage):
    // one value each, shared by every form that shows it.
    property int liability_kind_index: 0
    property string liability_currency: "EUR"
    property int linked_asset_index: 0
    property var linked_asset_choices: null
    property var liability_owner_choices: null
    property string loan_name: ""
    property string loan_lender: ""
    property string loan_principal: ""
    property string loan_start_date: ""
    property string loan_outstanding: ""
    // A stored mortgage's principal and outstanding principal as money, for its read-only lines.
    property string loan_reference_principal_money: ""
    property string loan_outstanding_money: ""
    property string loan_next_installment: ""
    property string loan_valuation_date: ""
    property string loan_duration: ""
    property int loan_duration_unit: 0
    property string loan_rate: ""
    property int loan_status: 0
    property int loan_insurance_mode: 0
    property string loan_insurance_value: ""
    property string loan_insurance_schedule: ""
    property var loan_account_choices: null
    property int loan_account_index: 0
    // What the debit-account box of the loan forms shows when no account is in the loan's
    // currency.
    readonly property string loan_no_account_text: qsTr("Aucun compte en %1")
        .arg(screen.liability_currency.trim().toUpperCase())
    property string loan_payment_day: ""
    property string loan_monthly_payment: ""
    property bool loan_linked_payment: true
    property int loan_first_period_kind: 0
    property string loan_interest_start_date: ""
    property string loan_first_period_interest: ""
    property string loan_first_installment_date: ""
    property string loan_change_effective_date: ""
    property bool loan_advanced_open: false

    // What the controller computed or loaded for the loan forms.
    property bool loan_terms_invalid: false
    property bool loan_summary_available: false
    property string loan_summary_reference_principal: ""
    property string loan_summary_monthly_payment: ""
    property string loan_summary_planned_insurance: ""
    property string loan_summary_total_debit: ""
    property string loan_summary_total_interest: ""
    property string loan_summary_insurance_cost: ""
    property string loan_summary_total_payable: ""
    property string loan_summary_last_installment: ""
    property string loan_previous_terms: ""
    property string loan_terms_history: ""
    property string loan_expected_end: ""
    property string loan_payment_status: ""
    // A stored mortgage: its terms are in the forms, it has detailed terms, it is archived.
    property bool loan_terms_loaded: false
    property bool loan_terms_detailed: false
    property bool loan_archived: false
    property string mortgage_history: ""
    property string mortgage_counted: ""

    // The amortization schedule of the previewed plan.
    property bool amortization_schedule_open: false
    property var amortization_rows: null
    property string amortization_summary: ""

    // One asset's value history.
    property bool asset_history_open: false
    property string asset_history_name: ""
    property string asset_history_kind: ""
    property string asset_history_currency: ""
    property bool asset_history_is_financial: false
    property bool asset_history_busy: false
    property string asset_history_status: ""
    property int asset_history_point_count: 0
    property bool asset_history_partial: false
    property var asset_history_rows: null
    property string asset_history_axis_top: ""
    property string asset_history_axis_middle: ""
    property string asset_history_axis_bottom: ""
    property int asset_history_axis_width: 90
    property string asset_history_first_date: ""
    property string asset_history_first_value: ""
    property string asset_history_last_date: ""
    property string asset_history_last_value: ""
    property string asset_history_change: ""
    property string asset_history_change_percent: ""

    signal open_editor()
    signal toggle_owner(string person_id)
    signal create_asset(string name, int kind_index, string currency, string acquisition_date,
                        string acquisition_cost, string valuation_date, string initial_value)
    signal open_asset(string asset_id)
    signal add_asset_valuation(string asset_id, string date, string value)
    signal archive_asset(string asset_id)
    signal reverse_movement(string movement_id)
    signal add_liability_valuation(string liability_id, string date, string amount)
    signal archive_liability(string liability_id)
    signal toggle_liability_owner(string person_id)
    signal create_liability(string name, int kind_index, string currency, string initial_amount, string start_date,
                            int linked_asset_index, string outstanding, string valuation_date, string duration,
                            string monthly_payment, string payment_day, string rate, string lender,
                            int account_index, bool linked_payment)
    signal create_detailed_mortgage()
    signal load_mortgage(string liability_id)
    signal preview_mortgage_plan()
    signal preview_amortization_schedule()
    signal mortgage_form_changed(string start_date, string duration)
    signal save_simple_mortgage()
    signal save_detailed_mortgage()
    signal open_asset_history(string asset_id)

    readonly property bool editor_open: screen.tab_index === NetWorthTabs.management && screen.editor_mode !== NetWorthEditorModes.closed
    readonly property real editor_width: screen.editor_open ? EditorPlacement.net_worth_editor_width : 0
    // Beside the open editor the tables keep the page less the editor's 390 px, the gap and
    // the scroll bar, unless either could not keep there its dates, amounts and actions with
    // twelve characters of each name, type and owner: the editor then lies over the whole
    // page, under a shade.
    readonly property bool editor_over_page: EditorPlacement.over_page(screen.editor_open, screen.width,
                                                                       EditorPlacement.net_worth_editor_width, [
        { layout: management.asset_columns, inset: EditorPlacement.scroll_reserve },
        { layout: management.liability_columns, inset: EditorPlacement.scroll_reserve }])

    // What the editor holds that is not saved, the owners ticked included: a click elsewhere
    // (another asset or liability, a new one, the overview tab, the shade around the editor
    // lying over the page) asks before dropping it, at every window size. A stored loan is
    // taken once its terms are in the form.
    EditorChanges {
        id: editor_changes
        objectName: "editor_changes"
        name: "net_worth"
        open: screen.editor_open
        opening: screen.editor_mode + " " + screen.editor_asset_id + " " + screen.editor_liability_id + " "
                 + screen.loan_terms_loaded
        values: screen.editor_mode === NetWorthEditorModes.new_asset
                ? [screen.asset_name, screen.asset_kind_index, screen.asset_currency, screen.asset_acquisition_date,
                   screen.asset_acquisition_cost, screen.asset_valuation_date, screen.asset_initial_value,
                   ListModels.field_values(screen.asset_owner_choices, ["selected"],
                                           screen.asset_owner_choices?.revision)]
                // A valuation is its amount: its date alone records nothing, and stays for the
                // next one once the amount is recorded.
                : screen.editor_mode === NetWorthEditorModes.asset ? [screen.valuation_value]
                : screen.editor_mode === NetWorthEditorModes.liability && !screen.loan_terms_loaded ? [screen.outstanding_amount]
                : [screen.liability_kind_index, screen.liability_currency, screen.linked_asset_index,
                   ListModels.field_values(screen.liability_owner_choices, ["selected"],
                                           screen.liability_owner_choices?.revision),
                   screen.loan_name, screen.loan_lender, screen.loan_principal, screen.loan_start_date,
                   screen.loan_outstanding, screen.loan_valuation_date, screen.loan_duration, screen.loan_duration_unit,
                   screen.loan_rate, screen.loan_status, screen.loan_insurance_mode, screen.loan_insurance_value,
                   screen.loan_insurance_schedule, screen.loan_account_index, screen.loan_payment_day,
                   screen.loan_monthly_payment, screen.loan_linked_payment, screen.loan_first_period_kind,
                   screen.loan_interest_start_date, screen.loan_first_period_interest,
                   screen.loan_first_installment_date, screen.loan_change_effective_date]
    }
    readonly property bool editor_unsaved: editor_changes.unsaved

    // Each tab opens at its top: where the other one was scrolled means nothing in it.
    onTab_indexChanged: ScrollIntoView.back_to_start(scroll.contentItem as Flickable)

    function open_new_asset() {
        editor_changes.request(() => {
            screen.open_editor()
            screen.editor_mode = NetWorthEditorModes.new_asset
        })
    }
    function open_new_liability() {
        editor_changes.request(() => {
            screen.open_editor()
            screen.editor_mode = NetWorthEditorModes.new_liability
        })
    }
    function open_asset_row(id) {
        if (screen.editor_open && screen.editor_mode === NetWorthEditorModes.asset && screen.editor_asset_id === id) return
        editor_changes.request(() => {
            screen.tab_index = NetWorthTabs.management
            screen.open_asset(id)
        })
    }
    function open_liability(id, name, is_mortgage) {
        if (screen.editor_open && screen.editor_mode === NetWorthEditorModes.liability && screen.editor_liability_id === id) return
        editor_changes.request(() => {
            screen.open_editor()
            screen.editor_liability_id = id
            screen.editor_item_name = name
            screen.editor_item_is_mortgage = is_mortgage
            screen.editor_mode = NetWorthEditorModes.liability
            screen.load_mortgage(id)
        })
    }
    function ask_delete(kind) {
        screen.delete_kind = kind
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Column {
        id: head
        x: 24
        y: 20
        width: screen.width - 48
        spacing: 12

        PageHeader {
            objectName: "net_worth_header"
            width: parent.width
            title: qsTr("Patrimoine")
            subtitle: qsTr("Suivez vos actifs, vos dettes et votre valeur nette.")
        }

        // The tabs, then the notice and the error line in the room the tabs leave: a
        // message appearing or going never moves the tables under the pointer.
        Item {
            width: parent.width
            height: tabs.height

            Row {
                id: tabs
                spacing: 10
                // Going back to the overview closes the editor.
                TabButton {
                    objectName: "overview_tab"
                    width: 152
                    text: qsTr("Vue d’ensemble")
                    selected: screen.tab_index === NetWorthTabs.overview
                    onClicked: editor_changes.request(() => {
                        screen.tab_index = NetWorthTabs.overview
                        screen.editor_mode = NetWorthEditorModes.closed
                    })
                }
                TabButton {
                    objectName: "management_tab"
                    width: 120
                    text: qsTr("Gestion")
                    selected: screen.tab_index === NetWorthTabs.management
                    onClicked: screen.tab_index = NetWorthTabs.management
                }
            }

            Text {
                objectName: "net_worth_refreshing"
                visible: screen.busy
                x: tabs.width + 16
                width: Math.max(parent.width - x, 0)
                height: parent.height
                text: Loading.word(UiLanguage.index)
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.text_muted
                verticalAlignment: Text.AlignVCenter
            }

            StatusSlot {
                objectName: "net_worth_status"
                visible: screen.status_text !== "" && !screen.editor_open && !screen.busy
                x: tabs.width + 16
                width: Math.max(parent.width - x, 0)
                height: parent.height
                text: screen.status_text
            }
        }
    }

    QQC.ScrollView {
        id: scroll
        objectName: "net_worth_scroll"
        x: 24
        y: head.y + head.height + 16
        width: screen.width - EditorPlacement.page_margin
               - EditorPlacement.taken_beside(screen.editor_open, screen.editor_over_page, screen.editor_width)
        height: screen.height - scroll.y - 16
        clip: true
        contentWidth: scroll.width - 18
        contentHeight: screen.tab_index === NetWorthTabs.overview ? overview.height : management.height
        // The view that scrolls the tab's content, by name: scripts that act as the user read its place.
        Component.onCompleted: scroll.contentItem.objectName = "net_worth_body"

        NetWorthOverview {
            id: overview
            objectName: "net_worth_overview"
            visible: screen.tab_index === NetWorthTabs.overview
            width: scroll.width - 18
            available_height: scroll.height
            page: screen
        }
        NetWorthManagement {
            id: management
            objectName: "net_worth_management"
            visible: screen.tab_index === NetWorthTabs.management
            width: scroll.width - 18
            page: screen
        }
    }

    // The editor is a column of its own, 16 px right of the page's content, along the page's
    // right edge from top to bottom.
    EditorShade {
        visible: screen.editor_over_page
        anchors.fill: parent
        onClicked_beside: editor_changes.request(() => screen.editor_mode = NetWorthEditorModes.closed)
    }

    NetWorthEditor {
        objectName: "net_worth_editor"
        visible: screen.editor_open
        x: screen.width - screen.editor_width
        y: 0
        width: screen.editor_width
        height: screen.height
        page: screen
    }

    // The reversal of a movement waits for its confirmation; the backdrop takes every press.
    MovementReversalDialog {
        objectName: "reverse_confirmation"
        visible: screen.reverse_movement_id !== ""
        anchors.fill: parent
        movements: screen.movements
        movement_id: screen.reverse_movement_id
        onCancel: screen.reverse_movement_id = ""
        onConfirm: {
            const id = screen.reverse_movement_id
            screen.reverse_movement_id = ""
            screen.reverse_movement(id)
        }
    }
    // Each opening builds the dialog anew: the schedule starts at its first installment. It
    // lies over the whole window, the side bar included, as the window's own dialogs do: its
    // eight columns take the room (at display scale 1.5 the page alone cannot hold them).
    Loader {
        objectName: "amortization_schedule_loader"
        x: active ? -screen.mapToItem(null, 0, 0).x : 0
        y: 0
        width: screen.width - x
        height: screen.height
        active: screen.amortization_schedule_open
        // qmllint disable unqualified
        sourceComponent: AmortizationScheduleDialog {
            objectName: "amortization_schedule"
            rows: screen.amortization_rows
            summary_text: screen.amortization_summary
            onClose_requested: screen.amortization_schedule_open = false
        }
        // qmllint enable unqualified
    }

    Loader {
        id: history_loader
        objectName: "asset_history_loader"
        anchors.fill: parent
        active: screen.asset_history_open
        // qmllint disable unqualified
        sourceComponent: AssetHistoryDialog {
            objectName: "asset_history"
            asset_name: screen.asset_history_name
            kind_label: screen.asset_history_kind
            currency: screen.asset_history_currency
            is_financial: screen.asset_history_is_financial
            busy: screen.asset_history_busy
            status_text: screen.asset_history_status
            point_count: screen.asset_history_point_count
            partial: screen.asset_history_partial
            rows: screen.asset_history_rows
            axis_max_label: screen.asset_history_axis_top
            axis_mid_label: screen.asset_history_axis_middle
            axis_min_label: screen.asset_history_axis_bottom
            axis_label_width: screen.asset_history_axis_width
            first_date: screen.asset_history_first_date
            first_value: screen.asset_history_first_value
            last_date: screen.asset_history_last_date
            last_value: screen.asset_history_last_value
            change_value: screen.asset_history_change
            change_percent: screen.asset_history_change_percent
            onClose_requested: screen.asset_history_open = false
        }
        // qmllint enable unqualified
    }

    UnsavedChangesLoader {
        changes: editor_changes
        anchors.fill: parent
    }
}
