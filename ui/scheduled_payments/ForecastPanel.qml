import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/table_columns.js" as TableColumns
import "list_position.js" as ListPosition

// The cash-flow forecast of one account: the heading, the account and horizon choices
// (a pick refreshes at once) and "Actualiser", the four key figures in equal slots, and
// the table of the expected movements with the balance after each.
Item {
    id: root

    onEntriesChanged: ListPosition.replace_model(list, root.entries)

    property var account_labels: null
    property int account_index: 0
    property int horizon_index: 0
    property bool busy: false
    property string current_text: "—"
    property string inflows_text: "—"
    property string outflows_text: "—"
    property string projected_text: "—"
    property var entries: null

    readonly property real slot_width: (root.width - 3 * 12) / 4
    readonly property var columns: ({
        centered: [false, false, false, false, false, false],
        flex: [1, 3, 1, 1, 1, 0],
        // The dates, sources, amounts and balances keep room for their titles in five languages.
        min_widths: [84, 0, 110, 120, 190, 0],
        right_aligned: [false, false, false, true, true, false],
        actions_width: 0
    })

    signal account_picked(int index)
    signal horizon_picked(int index)
    signal refresh()

    Text {
        objectName: "forecast_heading"
        x: 0
        y: 0
        width: root.width - 420
        height: 34
        text: qsTr("Prévision de trésorerie")
        font.pixelSize: 17
        font.weight: 700
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    Row {
        objectName: "forecast_controls"
        x: root.width - width
        y: 0
        spacing: 8

        EditorChoice {
            objectName: "forecast_account"
            width: 180
            height: 34
            model: root.account_labels
            chosen: root.account_index
            onPicked: (index) => root.account_picked(index)
        }
        EditorChoice {
            objectName: "forecast_horizon"
            width: 110
            height: 34
            model: [qsTr("30 jours"), qsTr("60 jours"), qsTr("90 jours")]
            chosen: root.horizon_index
            onPicked: (index) => root.horizon_picked(index)
        }
        Button {
            objectName: "forecast_refresh"
            height: 34
            text: root.busy ? qsTr("Calcul…") : qsTr("Actualiser")
            enabled: !root.busy
            onClicked: root.refresh()
        }
    }

    Repeater {
        model: [
            { title: qsTr("Solde actuel"), caption: qsTr("Comptabilisé à aujourd’hui") },
            { title: qsTr("Entrées prévues"), caption: qsTr("Planifiées et récurrentes") },
            { title: qsTr("Sorties prévues"), caption: qsTr("Planifiées et récurrentes") },
            { title: qsTr("Solde projeté"), caption: qsTr("À la fin de l’horizon") }
        ]
        // qmllint disable unqualified
        delegate: KeyFigureCard {
            required property int index
            required property var modelData
            objectName: "forecast_card_" + index
            x: index * (root.slot_width + 12)
            y: 46
            width: root.slot_width
            framed: true
            icon: "qrc:/qt/qml/Quillmoor/icons/wallet.svg"
            title: modelData.title
            caption: modelData.caption
            value: [root.current_text, root.inflows_text, root.outflows_text, root.projected_text][index]
        }
        // qmllint enable unqualified
    }

    Rectangle {
        objectName: "forecast_table"
        y: 154
        width: root.width
        height: Math.max(root.height - 154, 0)
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.separator
        clip: true

        ListView {
            id: list
            x: 1
            y: 1
            width: parent.width - 2
            height: Math.max(parent.height - 2, 0)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // Narrower than its columns need, the table scrolls sideways rather than cut them.
            contentWidth: TableColumns.table_width(root.columns, list.width)
            flickableDirection: Flickable.AutoFlickDirection
            QQC.ScrollBar.horizontal: QQC.ScrollBar {
                policy: list.contentWidth > list.width ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
            }
            Component.onCompleted: ListPosition.replace_model(list, root.entries)
            QQC.ScrollBar.vertical: QQC.ScrollBar {
                policy: list.contentHeight > list.height ? QQC.ScrollBar.AlwaysOn : QQC.ScrollBar.AlwaysOff
            }
            // qmllint disable unqualified
            header: TableHeader {
                width: list.contentWidth
                height: 38
                columns: root.columns
                trailing_inset: 18
                first_title: qsTr("Date")
                second_title: qsTr("Libellé")
                third_title: qsTr("Source")
                fourth_title: qsTr("Montant")
                fifth_title: qsTr("Solde après opération")
            }
            delegate: TableRow {
                id: row
                required property int index
                required property var model
                objectName: "forecast_row_" + row.index
                width: list.contentWidth
                columns: root.columns
                cell_1: row.model.date
                cell_2: row.model.label
                cell_3: row.model.source
                cell_4: row.model.amount
                cell_5: row.model.balance_after
            }
            // qmllint enable unqualified
        }

        Text {
            objectName: "forecast_empty"
            visible: list.count === 0
            x: 16
            y: 52
            width: parent.width - 32
            text: qsTr("Aucun flux futur sur cette période.")
            color: Theme.text_muted
            font.pixelSize: 13
            wrapMode: Text.Wrap
        }
    }
}
