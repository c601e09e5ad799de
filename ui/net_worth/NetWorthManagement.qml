import QtQuick
import Quillmoor
import "../widgets/list_models.js" as ListModels
import "../widgets/table_columns.js" as TableColumns

// The management tab: "Gestion du patrimoine", then the assets with "+ Actif" and the
// liabilities, each as a table whose rows open the editor on their item.
Item {
    id: root

    required property var page

    readonly property int asset_count: ListModels.row_count(root.page.assets)
    readonly property int liability_count: ListModels.row_count(root.page.liabilities)
    // Asset, type, owners, date and value (its money text); the spare width goes
    // to the three texts. Short of room the owners, the types, then the names give way (two
    // lines, then elided); the date, the value and the actions never do.
    readonly property var asset_records: [
        { title: qsTr("Actif"), emphasis: true, width: 140, flex: 3, gives_way: 2,
          role: asset => asset.name + (asset.archived ? qsTr(" (archivé)") : ""),
          kept_end: asset => asset.archived ? qsTr(" (archivé)") : "",
          metrics: emphasis_metrics, measured_role: "name" },
        { title: qsTr("Type"), role: "kind", width: 100, flex: 2, gives_way: 1, metrics: body_metrics },
        { title: qsTr("Propriétaire(s)"), role: "owners", width: 140, flex: 3, gives_way: 0, metrics: body_metrics },
        // Where an asset cannot hold on one row, its date, value and currency take a second row
        // under its texts and actions.
        { title: qsTr("Date"), role: "valuation_date", width: 110, second_row: true, metrics: body_metrics },
        // A money text with its currency already: the currency is written once.
        { title: qsTr("Valeur"), role: "value", width: 144, align: "right", second_row: true, metrics: body_metrics }
    ]
    // Room for the value-history button beside "Modifier", the pencil alone short of room.
    readonly property real asset_actions: TableColumns.edit_actions_room(edit_metrics.room, true, false)
    // The table's layout as its list draws it.
    readonly property var asset_columns: asset_list.columns
    // Liability, type, outstanding, monthly payment, expected end and the state of its
    // scheduled payment; the amounts stand at the right of their columns. Short of room the
    // types, then the names give way; the amounts, the end, the state and the actions never do.
    readonly property var liability_records: [
        { title: qsTr("Passif"), emphasis: true, width: 140, flex: 3, gives_way: 1,
          role: liability => liability.name + (liability.archived ? qsTr(" (archivé)")
                                                : liability.paid_off ? qsTr(" (soldé)") : ""),
          kept_end: liability => liability.archived ? qsTr(" (archivé)") : liability.paid_off ? qsTr(" (soldé)") : "",
          metrics: emphasis_metrics, measured_role: "name" },
        { title: qsTr("Type"), role: "kind", width: 125, flex: 2, gives_way: 0, metrics: body_metrics },
        // A money text with its currency already, or "—". Where a liability cannot hold on one
        // row, its amounts, end and state take a second row under its texts and actions.
        { title: qsTr("Restant dû"), role: "outstanding", width: 145, flex: 1, align: "right", second_row: true,
          metrics: body_metrics },
        { title: qsTr("Mensualité"), role: "monthly_payment", width: 120, flex: 1, align: "right", second_row: true,
          metrics: body_metrics },
        // Short of room, a long title ("Voraussichtliches Ende") over short dates shrinks before
        // an amount does.
        { title: qsTr("Fin prévue"), role: "end_date", width: 105, flex: 1, align: "center", second_row: true,
          metrics: body_metrics, title_shrinks: true },
        // The state of the loan's scheduled payment, with its rate and next date, on two lines.
        { title: qsTr("Échéance"), role: "status", width: 95, flex: 1, align: "center", second_row: true,
          metrics: body_metrics, two_lines: true }
    ]
    readonly property real liability_actions: TableColumns.edit_actions_room(edit_metrics.room, false, false)
    readonly property var liability_columns: liability_list.columns

    FontMetrics {
        id: body_metrics
        font.pixelSize: 14
    }
    FontMetrics {
        id: emphasis_metrics
        font.pixelSize: 14
        font.weight: 600
    }
    EditLabelMetrics {
        id: edit_metrics
    }

    height: column.height

    Column {
        id: column
        width: root.width
        spacing: 12

        SectionHeading {
            width: parent.width
            title: qsTr("Gestion du patrimoine")
        }

        Item {
            width: parent.width
            height: 36
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Actifs")
                textFormat: Text.PlainText
                font.pixelSize: 17
                font.weight: 700
                color: Theme.text
            }
            Button {
                id: add_asset
                objectName: "add_asset"
                anchors.right: parent.right
                text: qsTr("+ Actif")
                primary: true
                onClicked: root.page.open_new_asset()
            }
        }

        Rectangle {
            id: asset_table
            objectName: "asset_table"
            width: parent.width
            height: root.asset_count === 0 ? 64 : asset_list.height
            radius: 12
            color: Theme.surface
            border.color: Theme.separator
            clip: true

            Text {
                visible: root.asset_count === 0
                anchors.centerIn: parent
                text: qsTr("Aucun actif enregistré.")
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Theme.text_muted
            }
            // Only when the columns that never give way need more than the card has does the
            // table scroll sideways.
            TableList {
                id: asset_list
                objectName: "asset_sideways"
                key_fallback: add_asset
                width: asset_table.width
                visible: root.asset_count > 0
                records: root.asset_records
                actions_width: root.asset_actions
                compact_actions_width: TableColumns.compact_actions_room(true, false)
                header_name: "asset_header"
                builds_every_row: true
                every_row_model: root.page.assets
                // qmllint disable unqualified
                delegate: TableLine {
                    id: asset_row
                    required property int index
                    required property var model
                    row_name: "asset_row_" + asset_row.index
                    width: asset_list.contentWidth
                    lines: asset_list.lines
                    fits: asset_list.line_fits
                    source: asset_row.model
                    first_row.show_edit: true
                    first_row.show_history: true
                    onEdit: root.page.open_asset_row(asset_row.model.id)
                    onHistory: root.page.open_asset_history(asset_row.model.id)
                }
                // qmllint enable unqualified
            }
        }

        Item {
            width: parent.width
            height: 36
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Passifs")
                textFormat: Text.PlainText
                font.pixelSize: 17
                font.weight: 700
                color: Theme.text
            }
            Button {
                id: add_liability
                objectName: "add_liability"
                anchors.right: parent.right
                text: qsTr("+ Passif")
                primary: true
                onClicked: root.page.open_new_liability()
            }
        }

        Rectangle {
            id: liability_table
            objectName: "liability_table"
            width: parent.width
            height: root.liability_count === 0 ? 64 : liability_list.height
            radius: 12
            color: Theme.surface
            border.color: Theme.separator
            clip: true

            Text {
                visible: root.liability_count === 0
                anchors.centerIn: parent
                text: qsTr("Aucun passif enregistré.")
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Theme.text_muted
            }
            // Only when the columns that never give way need more than the card has does the
            // table scroll sideways.
            TableList {
                id: liability_list
                objectName: "liability_sideways"
                key_fallback: add_liability
                width: liability_table.width
                visible: root.liability_count > 0
                records: root.liability_records
                actions_width: root.liability_actions
                compact_actions_width: TableColumns.compact_actions_room(false, false)
                header_name: "liability_header"
                builds_every_row: true
                every_row_model: root.page.liabilities
                // qmllint disable unqualified
                delegate: TableLine {
                    id: liability_row
                    required property int index
                    required property var model
                    row_name: "liability_row_" + liability_row.index
                    width: liability_list.contentWidth
                    lines: liability_list.lines
                    fits: liability_list.line_fits
                    source: liability_row.model
                    first_row.show_edit: true
                    onEdit: root.page.open_liability(liability_row.model.id, liability_row.model.name,
                                                     liability_row.model.is_mortgage)
                }
                // qmllint enable unqualified
            }
        }
    }
}
