import QtQuick
import QtQuick.Controls as QQC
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
    // Asset, type, owners, date, value and the currency under no title. Narrower than these
    // widths, the table scrolls sideways beside the docked editor; the spare width goes to
    // the three texts.
    readonly property var asset_columns: ({
        centered: [false, false, false, false, false, false],
        flex: [3, 2, 3, 0, 0, 0],
        min_widths: [140, 100, 140, 110, 144, 48],
        right_aligned: [false, false, false, false, true, true],
        // Room for the value-history button beside "Modifier".
        actions_width: 136
    })
    // Liability, type, outstanding, monthly payment, expected end and the state of its
    // scheduled payment; the amounts stand at the right of their columns.
    readonly property var liability_columns: ({
        centered: [false, false, false, false, true, true],
        flex: [3, 2, 1, 1, 1, 1],
        min_widths: [140, 125, 145, 120, 105, 95],
        right_aligned: [false, false, true, true, false, false],
        actions_width: 100
    })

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
                objectName: "add_asset"
                anchors.right: parent.right
                text: qsTr("+ Actif")
                primary: true
                onClicked: root.page.open_new_asset()
            }
        }

        Rectangle {
            objectName: "asset_table"
            width: parent.width
            height: root.asset_count === 0 ? 64 : 38 + asset_rows.height
                    + (asset_sideways.contentWidth > asset_sideways.width ? 12 : 0)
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
            Flickable {
                objectName: "asset_sideways"
                id: asset_sideways
                // Narrower than its columns need, the table scrolls sideways rather than cut them.
                readonly property real table_width: TableColumns.table_width(root.asset_columns, width)
                anchors.fill: parent
                visible: root.asset_count > 0
                contentWidth: asset_sideways.table_width
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                QQC.ScrollBar.horizontal: QQC.ScrollBar {
                    policy: asset_sideways.contentWidth > asset_sideways.width ? QQC.ScrollBar.AlwaysOn
                                                                                  : QQC.ScrollBar.AlwaysOff
                }
                TableHeader {
                    width: asset_sideways.table_width
                    columns: root.asset_columns
                    first_title: qsTr("Actif")
                    second_title: qsTr("Type")
                    third_title: qsTr("Propriétaire(s)")
                    fourth_title: qsTr("Date")
                    fifth_title: qsTr("Valeur")
                    sixth_title: ""
                }
                Column {
                    id: asset_rows
                    y: 38
                    width: asset_sideways.table_width
                    Repeater {
                        model: root.page.assets
                        // qmllint disable unqualified
                        delegate: TableRow {
                            id: asset_row
                            required property int index
                            required property var model
                            objectName: "asset_row_" + asset_row.index
                            width: asset_sideways.table_width
                            columns: root.asset_columns
                            emphasis_column: 0
                            cell_1: asset_row.model.name + (asset_row.model.archived ? qsTr(" (archivé)") : "")
                            cell_2: asset_row.model.kind
                            cell_3: asset_row.model.owners
                            cell_4: asset_row.model.valuation_date
                            cell_5: asset_row.model.value
                            cell_6: asset_row.model.currency
                            show_edit: true
                            show_history: true
                            onEdit: {
                                root.page.tab_index = 1
                                root.page.open_asset(asset_row.model.id)
                            }
                            onHistory: root.page.open_asset_history(asset_row.model.id)
                        }
                        // qmllint enable unqualified
                    }
                }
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
                objectName: "add_liability"
                anchors.right: parent.right
                text: qsTr("+ Passif")
                primary: true
                onClicked: root.page.open_new_liability()
            }
        }

        Rectangle {
            objectName: "liability_table"
            width: parent.width
            height: root.liability_count === 0 ? 64 : 38 + liability_rows.height
                    + (liability_sideways.contentWidth > liability_sideways.width ? 12 : 0)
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
            Flickable {
                objectName: "liability_sideways"
                id: liability_sideways
                // Narrower than its columns need, the table scrolls sideways rather than cut them.
                readonly property real table_width: TableColumns.table_width(root.liability_columns, width)
                anchors.fill: parent
                visible: root.liability_count > 0
                contentWidth: liability_sideways.table_width
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                QQC.ScrollBar.horizontal: QQC.ScrollBar {
                    policy: liability_sideways.contentWidth > liability_sideways.width ? QQC.ScrollBar.AlwaysOn
                                                                                  : QQC.ScrollBar.AlwaysOff
                }
                TableHeader {
                    width: liability_sideways.table_width
                    columns: root.liability_columns
                    first_title: qsTr("Passif")
                    second_title: qsTr("Type")
                    third_title: qsTr("Restant dû")
                    fourth_title: qsTr("Mensualité")
                    fifth_title: qsTr("Fin prévue")
                    sixth_title: qsTr("Échéance")
                }
                Column {
                    id: liability_rows
                    y: 38
                    width: liability_sideways.table_width
                    Repeater {
                        model: root.page.liabilities
                        // qmllint disable unqualified
                        delegate: TableRow {
                            id: liability_row
                            required property int index
                            required property var model
                            objectName: "liability_row_" + liability_row.index
                            width: liability_sideways.table_width
                            columns: root.liability_columns
                            emphasis_column: 0
                            cell_1: liability_row.model.name
                                    + (liability_row.model.archived ? qsTr(" (archivé)")
                                                                    : liability_row.model.paid_off ? qsTr(" (soldé)") : "")
                            cell_2: liability_row.model.kind
                            // A money text with its currency already, or "—".
                            cell_3: liability_row.model.outstanding
                            cell_4: liability_row.model.monthly_payment
                            cell_5: liability_row.model.end_date
                            // The state of the loan's scheduled payment, with its rate and next date.
                            cell_6: liability_row.model.status
                            show_edit: true
                            onEdit: root.page.open_liability(liability_row.model.id, liability_row.model.name,
                                                             liability_row.model.is_mortgage)
                        }
                        // qmllint enable unqualified
                    }
                }
            }
        }
    }
}
