import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The body of the editor for a new liability: its kind, currency, linked asset and owners.
// A mortgage ("Crédit immobilier", kind 0) is described by the detailed loan form; every
// other kind by a name and an optional initial amount and start date. Every value is the
// page's, so nothing typed is lost when the kind changes and back.
Column {
    id: root

    required property var page
    // The editor the form stands in: its refusals are shown under the fields they name (the
    // owners' under the last owner).
    required property var editor

    readonly property bool mortgage: root.page.liability_kind_index === LiabilityKindChoices.mortgage

    spacing: 12

    LoanFormTextRow {
        objectName: "liability_name_row"
        refusal: root.editor.refusal_of(NetWorthRefusedFields.name)
        visible: !root.mortgage
        width: root.width
        label: qsTr("Nom")
        placeholder: qsTr("Ex. Crédit auto")
        text: root.page.loan_name
        onEdited: (text) => root.page.loan_name = text
    }
    LoanFormChoiceRow {
        objectName: "liability_kind_row"
        width: root.width
        label: qsTr("Type")
        choices: [qsTr("Crédit immobilier"), qsTr("Crédit auto"), qsTr("Prêt personnel"), qsTr("Autre dette")]
        chosen: root.page.liability_kind_index
        onPicked: (index) => root.page.liability_kind_index = index
    }
    LoanFormTextRow {
        objectName: "liability_currency_row"
        refusal: root.editor.refusal_of(NetWorthRefusedFields.currency)
        width: root.width
        label: qsTr("Devise")
        text: root.page.liability_currency
        // The form shows a new liability only: its currency, dates and term are proposals.
        proposed: true
        onEdited: (text) => root.page.liability_currency = text
    }
    LinkedLoanParameters {
        objectName: "liability_loan_parameters"
        visible: root.mortgage
        width: root.width
        page: root.page
        revision_mode: false
        proposes: true
        inputs_enabled: !root.page.liability_busy
    }
    Column {
        objectName: "liability_initial_amount"
        visible: !root.mortgage
        width: root.width
        spacing: 12
        LoanFormTextRow {
            objectName: "initial_amount_row"
            refusal: root.editor.refusal_of(NetWorthRefusedFields.principal)
            width: root.width
            label: qsTr("Montant initial (facultatif)")
            placeholder: RegionalFormat.decimal_example(0, RegionalFormat.locale_index)
            text: root.page.loan_principal
            onEdited: (text) => root.page.loan_principal = text
        }
        LoanFormDateRow {
            objectName: "initial_date_row"
            refusal: root.editor.refusal_of(NetWorthRefusedFields.start_date)
            width: root.width
            label: qsTr("Date de début (facultative)")
            text: root.page.loan_start_date
            proposed: true
            onEdited: (text) => root.page.loan_start_date = text
        }
    }
    LoanFormChoiceRow {
        objectName: "linked_asset_row"
        refusal: root.editor.refusal_of(NetWorthRefusedFields.linked_asset)
        width: root.width
        label: qsTr("Actif lié (facultatif)")
        choices: root.page.linked_asset_choices
        chosen: root.page.linked_asset_index
        onPicked: (index) => root.page.linked_asset_index = index
    }
    Text {
        objectName: "owners_caption"
        width: root.width
        text: qsTr("Propriétaires")
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.text_muted
    }
    Repeater {
        id: owner_boxes
        objectName: "liability_owners"
        model: root.page.liability_owner_choices
        // qmllint disable unqualified
        delegate: OwnerCheckBox {
            id: owner
            required property int index
            required property var model
            objectName: "liability_owner_" + owner.index
            width: root.width
            text: owner.model.name
            // The row is updated in place: a Binding keeps following it after a click.
            held: owner.model.selected
            onTicked: root.page.toggle_liability_owner(owner.model.id)
            Accessible.name: owner.model.name
        }
        // qmllint enable unqualified
    }
    MessageSlot {
        id: owners_refusal
        name: "owners_refusal"
        width: root.width
        pixel_size: 12
        text: root.editor.refusal_of(NetWorthRefusedFields.owners)
        alert: true
        refuses: owner_boxes.count > 0 ? owner_boxes.itemAt(0) : null
    }
}
