import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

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
    property bool loading: false
    property string status_text: ""

    // The tab and the editor.
    property int tab_index: 0
    property int editor_mode: 0
    property string editor_asset_id: ""
    property string editor_liability_id: ""
    property string editor_item_name: ""
    property bool editor_item_is_mortgage: false
    property int delete_kind: 0
    property bool liability_busy: false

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

    readonly property bool editor_open: screen.tab_index === 1 && screen.editor_mode !== 0
    readonly property real editor_width: screen.editor_open ? 390 : 0

    function open_new_asset() {
        screen.open_editor()
        screen.editor_mode = 1
    }
    function open_liability(id, name, is_mortgage) {
        screen.open_editor()
        screen.editor_liability_id = id
        screen.editor_item_name = name
        screen.editor_item_is_mortgage = is_mortgage
        screen.editor_mode = 4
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
        }

        Row {
            spacing: 8
            TabButton {
                objectName: "overview_tab"
                width: 180
                text: qsTr("Vue d’ensemble")
                selected: screen.tab_index === 0
                onClicked: screen.tab_index = 0
            }
            TabButton {
                objectName: "management_tab"
                width: 180
                text: qsTr("Gestion")
                selected: screen.tab_index === 1
                onClicked: screen.tab_index = 1
            }
        }

        Text {
            objectName: "net_worth_refreshing"
            visible: screen.loading
            text: qsTr("Actualisation…")
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Theme.text_muted
        }

        Text {
            objectName: "net_worth_status"
            visible: screen.status_text !== "" && !screen.editor_open
            width: parent.width
            text: screen.status_text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: Theme.error
        }
    }

    QQC.ScrollView {
        id: scroll
        objectName: "net_worth_scroll"
        x: 24
        y: head.y + head.height + 16
        width: screen.width - 48 - (screen.editor_open ? screen.editor_width + 16 : 0)
        height: screen.height - scroll.y - 16
        clip: true
        contentWidth: scroll.width - 18
        contentHeight: screen.tab_index === 0 ? overview.height : management.height

        NetWorthOverview {
            id: overview
            objectName: "net_worth_overview"
            visible: screen.tab_index === 0
            width: scroll.width - 18
            page: screen
        }
        NetWorthManagement {
            id: management
            objectName: "net_worth_management"
            visible: screen.tab_index === 1
            width: scroll.width - 18
            page: screen
        }
    }

    NetWorthEditor {
        objectName: "net_worth_editor"
        visible: screen.editor_open
        x: screen.width - 24 - screen.editor_width
        y: scroll.y
        width: screen.editor_width
        height: scroll.height
        page: screen
    }

    // The reversal of a movement waits for its confirmation; the backdrop takes every press.
    Rectangle {
        id: reverse_backdrop
        objectName: "reverse_confirmation"
        visible: screen.reverse_movement_id !== ""
        anchors.fill: parent
        color: Theme.scrim
        focus: visible
        Keys.onEscapePressed: screen.reverse_movement_id = ""

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: (wheel) => wheel.accepted = true
        }

        Rectangle {
            width: 420
            height: 150
            anchors.centerIn: parent
            radius: 12
            color: Theme.surface
            border.color: Theme.border

            Column {
                x: 20
                y: 18
                width: parent.width - 40
                spacing: 10
                Text {
                    width: parent.width
                    text: qsTr("Annuler ce mouvement ?")
                    textFormat: Text.PlainText
                    font.pixelSize: 16
                    font.weight: 600
                    color: Theme.text
                }
                Text {
                    width: parent.width
                    text: qsTr("Un mouvement inverse sera comptabilisé sur le même compte et à la même date.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    color: Theme.text_muted
                }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                spacing: 8
                Button {
                    objectName: "keep_movement"
                    text: qsTr("Conserver")
                    subtle: true
                    onClicked: screen.reverse_movement_id = ""
                }
                Button {
                    objectName: "confirm_reverse"
                    text: qsTr("Annuler le mouvement")
                    danger: true
                    onClicked: {
                        const id = screen.reverse_movement_id
                        screen.reverse_movement_id = ""
                        screen.reverse_movement(id)
                    }
                }
            }
        }
    }
}
