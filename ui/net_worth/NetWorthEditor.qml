import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/list_models.js" as ListModels

// The editor docked at the right of the management tab: a new asset (mode 1), an asset's
// valuations and, for a financial asset, its movements (mode 2), or a liability's
// outstanding amount (mode 4). Title, close, status line, scrolling body, then the
// delete and archive row and the action button.
Rectangle {
    id: root

    required property var page

    readonly property int mode: root.page.editor_mode
    readonly property int movement_count: ListModels.row_count(root.page.movements)
    readonly property int valuation_count: ListModels.row_count(root.page.valuations)

    radius: 12
    color: Theme.surface
    border.color: Theme.border

    Text {
        id: title
        x: 20
        y: 18
        width: root.width - 80
        text: root.mode === 1 ? qsTr("Nouvel actif")
              : root.mode === 2 ? root.page.editor_item_name
              : root.page.editor_item_name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 17
        font.weight: 600
        color: Theme.text
    }
    Button {
        objectName: "close_editor"
        x: root.width - 20 - width
        y: 12
        text: qsTr("Fermer")
        subtle: true
        onClicked: root.page.editor_mode = 0
    }

    Text {
        id: status
        objectName: "editor_status"
        x: 20
        y: title.y + title.height + 8
        width: root.width - 40
        visible: root.page.status_text !== ""
        height: visible ? implicitHeight : 0
        text: root.page.status_text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: Theme.error
    }

    QQC.ScrollView {
        id: body
        x: 0
        y: status.y + status.height + 12
        width: root.width
        height: root.height - body.y - footer.height - 16
        clip: true
        contentWidth: body.width - 18

        Column {
            id: form
            x: 20
            width: body.width - 58
            spacing: 10

            // A new asset.
            Column {
                visible: root.mode === 1
                width: form.width
                spacing: 8
                Text { text: qsTr("Nom"); textFormat: Text.PlainText; font.pixelSize: 12; font.weight: 600; color: Theme.text_muted }
                QQC.TextField {
                    objectName: "asset_name_field"
                    width: parent.width
                    text: root.page.asset_name
                    onTextEdited: root.page.asset_name = text
                    Accessible.name: qsTr("Nom")
                }
                Text { text: qsTr("Type"); textFormat: Text.PlainText; font.pixelSize: 12; font.weight: 600; color: Theme.text_muted }
                QQC.ComboBox {
                    id: kind_choice
                    objectName: "asset_kind_choice"
                    width: parent.width
                    model: [qsTr("Immobilier"), qsTr("Véhicule"), qsTr("Bien précieux"), qsTr("Autre"),
                            qsTr("Actif financier")]
                    currentIndex: root.page.asset_kind_index
                    onModelChanged: kind_choice.currentIndex = Qt.binding(() => root.page.asset_kind_index)
                    onActivated: (index) => root.page.asset_kind_index = index
                    Accessible.name: qsTr("Type")
                }
                Text {
                    visible: root.page.asset_kind_index === 4
                    width: parent.width
                    text: qsTr("Un actif financier suit ses versements et retraits : enregistrez une valorisation initiale datée, éventuellement à zéro.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: Theme.text_muted
                }
                Text { text: qsTr("Devise"); textFormat: Text.PlainText; font.pixelSize: 12; font.weight: 600; color: Theme.text_muted }
                QQC.TextField {
                    objectName: "asset_currency_field"
                    width: parent.width
                    text: root.page.asset_currency
                    onTextEdited: root.page.asset_currency = text
                    Accessible.name: qsTr("Devise")
                }
                Text { text: qsTr("Date d’acquisition (facultative)"); textFormat: Text.PlainText; font.pixelSize: 12; font.weight: 600; color: Theme.text_muted }
                QQC.TextField {
                    objectName: "asset_acquisition_date_field"
                    width: parent.width
                    text: root.page.asset_acquisition_date
                    onTextEdited: root.page.asset_acquisition_date = text
                    Accessible.name: qsTr("Date d’acquisition (facultative)")
                }
                Text { text: qsTr("Coût d’acquisition (facultatif)"); textFormat: Text.PlainText; font.pixelSize: 12; font.weight: 600; color: Theme.text_muted }
                QQC.TextField {
                    objectName: "asset_acquisition_cost_field"
                    width: parent.width
                    text: root.page.asset_acquisition_cost
                    onTextEdited: root.page.asset_acquisition_cost = text
                    Accessible.name: qsTr("Coût d’acquisition (facultatif)")
                }
                Text { text: qsTr("Date de valorisation"); textFormat: Text.PlainText; font.pixelSize: 12; font.weight: 600; color: Theme.text_muted }
                QQC.TextField {
                    objectName: "asset_valuation_date_field"
                    width: parent.width
                    text: root.page.asset_valuation_date
                    onTextEdited: root.page.asset_valuation_date = text
                    Accessible.name: qsTr("Date de valorisation")
                }
                Text { text: qsTr("Valeur actuelle"); textFormat: Text.PlainText; font.pixelSize: 12; font.weight: 600; color: Theme.text_muted }
                QQC.TextField {
                    objectName: "asset_value_field"
                    width: parent.width
                    text: root.page.asset_initial_value
                    onTextEdited: root.page.asset_initial_value = text
                    Accessible.name: qsTr("Valeur actuelle")
                }
                Text { text: qsTr("Propriétaires"); textFormat: Text.PlainText; font.pixelSize: 12; font.weight: 600; color: Theme.text_muted }
                Repeater {
                    model: root.page.asset_owner_choices
                    // qmllint disable unqualified
                    delegate: QQC.CheckBox {
                        id: owner
                        required property int index
                        required property var model
                        objectName: "asset_owner_" + owner.index
                        width: form.width
                        text: owner.model.name
                        // The row is updated in place: a Binding keeps following it after a click.
                        Binding on checked { value: owner.model.selected }
                        onToggled: root.page.toggle_owner(owner.model.id)
                        contentItem: Text {
                            leftPadding: owner.indicator.width + owner.spacing
                            text: owner.text
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            color: Theme.text
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                        }
                        Accessible.name: owner.model.name
                    }
                    // qmllint enable unqualified
                }
            }

            // An asset's valuations and movements.
            Column {
                visible: root.mode === 2
                width: form.width
                spacing: 8
                Text { text: qsTr("Date de valorisation"); textFormat: Text.PlainText; font.pixelSize: 12; font.weight: 600; color: Theme.text_muted }
                QQC.TextField {
                    objectName: "valuation_date_field"
                    width: parent.width
                    text: root.page.valuation_date
                    onTextEdited: root.page.valuation_date = text
                    Accessible.name: qsTr("Date de valorisation")
                }
                Text { text: qsTr("Valeur"); textFormat: Text.PlainText; font.pixelSize: 12; font.weight: 600; color: Theme.text_muted }
                QQC.TextField {
                    objectName: "valuation_value_field"
                    width: parent.width
                    text: root.page.valuation_value
                    onTextEdited: root.page.valuation_value = text
                    Accessible.name: qsTr("Valeur")
                }
                Text {
                    visible: root.page.asset_is_financial
                    width: parent.width
                    text: qsTr("Valeur suivie : %1").arg(root.page.tracked_value_text) + "\n"
                          + qsTr("Dernière valorisation : %1").arg(root.page.latest_valuation_text)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: Theme.text
                }
                Text {
                    text: qsTr("Historique des valorisations")
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    font.weight: 600
                    color: Theme.text
                }
                Text {
                    visible: root.valuation_count === 0
                    text: qsTr("Aucune valorisation enregistrée.")
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: Theme.text_muted
                }
                ListView {
                    objectName: "valuation_list"
                    width: parent.width
                    height: Math.min(root.valuation_count * 42, 252)
                    clip: true
                    model: root.page.valuations
                    boundsBehavior: Flickable.StopAtBounds
                    // qmllint disable unqualified
                    delegate: Item {
                        id: valuation
                        required property var model
                        width: ListView.view.width
                        height: 42
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: valuation.model.date_text
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            color: Theme.text_muted
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.right: parent.right
                            text: valuation.model.value_text
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            color: Theme.text
                        }
                    }
                    // qmllint enable unqualified
                }
                Text {
                    visible: root.page.asset_is_financial
                    text: qsTr("Mouvements financiers")
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    font.weight: 600
                    color: Theme.text
                }
                Text {
                    visible: root.page.asset_is_financial && root.movement_count === 0
                    text: qsTr("Aucun mouvement enregistré.")
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: Theme.text_muted
                }
                ListView {
                    id: movement_list
                    objectName: "movement_list"
                    visible: root.page.asset_is_financial
                    width: parent.width
                    spacing: 4
                    // Every row's own height with the spacing between them, up to 252 px.
                    height: Math.min(movement_list.contentHeight, 252)
                    clip: true
                    model: root.page.movements
                    boundsBehavior: Flickable.StopAtBounds
                    // qmllint disable unqualified
                    delegate: Rectangle {
                        id: movement
                        required property var model
                        required property int index
                        objectName: "movement_" + movement.index
                        width: ListView.view.width
                        height: movement.model.reversible ? 84 : 42
                        radius: 6
                        color: Theme.surface_muted
                        Text {
                            x: 8
                            y: 12
                            width: parent.width * 0.3
                            text: movement.model.date_text
                            textFormat: Text.PlainText
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 9
                            font.pixelSize: 12
                            color: Theme.text_muted
                        }
                        Text {
                            x: 8 + parent.width * 0.3
                            y: 12
                            width: parent.width * 0.3
                            text: movement.model.kind_label
                            textFormat: Text.PlainText
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 9
                            font.pixelSize: 12
                            color: Theme.text
                        }
                        Text {
                            x: parent.width * 0.6
                            y: 12
                            width: parent.width * 0.4 - 8
                            horizontalAlignment: Text.AlignRight
                            text: movement.model.amount_text
                            textFormat: Text.PlainText
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 9
                            font.pixelSize: 12
                            font.weight: 600
                            color: Theme.text
                        }
                        Button {
                            objectName: "reverse_movement_" + movement.index
                            visible: movement.model.reversible
                            x: 8
                            y: 44
                            text: qsTr("Annuler le mouvement")
                            subtle: true
                            onClicked: root.page.reverse_movement_id = movement.model.id
                        }
                    }
                    // qmllint enable unqualified
                }
            }

            // A liability's outstanding amount.
            Column {
                visible: root.mode === 4
                width: form.width
                spacing: 8
                Text { text: qsTr("Date de valorisation"); textFormat: Text.PlainText; font.pixelSize: 12; font.weight: 600; color: Theme.text_muted }
                QQC.TextField {
                    objectName: "outstanding_date_field"
                    width: parent.width
                    text: root.page.outstanding_date
                    onTextEdited: root.page.outstanding_date = text
                    Accessible.name: qsTr("Date de valorisation")
                }
                Text { text: qsTr("Capital restant dû"); textFormat: Text.PlainText; font.pixelSize: 12; font.weight: 600; color: Theme.text_muted }
                QQC.TextField {
                    objectName: "outstanding_amount_field"
                    width: parent.width
                    text: root.page.outstanding_amount
                    onTextEdited: root.page.outstanding_amount = text
                    Accessible.name: qsTr("Capital restant dû")
                }
            }
        }
    }

    // The delete and archive row above the action button.
    Column {
        id: footer
        x: 20
        y: root.height - footer.height - 16
        width: root.width - 40
        spacing: 8

        Row {
            spacing: 8
            visible: root.mode === 2 || root.mode === 4
            Button {
                objectName: "delete_item"
                text: qsTr("Supprimer")
                danger: true
                onClicked: root.page.ask_delete(root.mode === 2 ? 1 : 2)
            }
            Button {
                objectName: "archive_item"
                text: qsTr("Archiver")
                subtle: true
                onClicked: root.mode === 2 ? root.page.archive_asset(root.page.editor_asset_id)
                                           : root.page.archive_liability(root.page.editor_liability_id)
            }
        }
        Button {
            objectName: "editor_action"
            width: footer.width
            visible: root.mode === 1 || root.mode === 2 || root.mode === 4
            enabled: !(root.mode === 4 && root.page.liability_busy)
            primary: true
            text: root.mode === 1 ? qsTr("Créer l’actif") : qsTr("Ajouter la valorisation")
            onClicked: {
                if (root.mode === 1) {
                    root.page.create_asset(root.page.asset_name, root.page.asset_kind_index, root.page.asset_currency,
                                           root.page.asset_acquisition_date, root.page.asset_acquisition_cost,
                                           root.page.asset_valuation_date, root.page.asset_initial_value)
                } else if (root.mode === 2) {
                    root.page.add_asset_valuation(root.page.editor_asset_id, root.page.valuation_date,
                                                  root.page.valuation_value)
                } else {
                    root.page.add_liability_valuation(root.page.editor_liability_id, root.page.outstanding_date,
                                                      root.page.outstanding_amount)
                }
            }
        }
    }
}
