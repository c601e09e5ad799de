import QtQuick
import Quillmoor

// The net-worth editor's form of a new asset: its name, kind, currency, optional acquisition
// and initial valuation, and its owners. Every value is the page's.
Column {
    id: root

    required property var page
    // The editor the form stands in: its refusals are shown under the fields they name.
    required property var editor

    spacing: 8

    CaptionText { text: qsTr("Nom") }
    FormTextField {
        id: asset_name_field
        objectName: "asset_name_field"
        width: parent.width
        placeholderText: qsTr("Ex. Maison")
        text: root.page.asset_name
        onTextEdited: root.page.asset_name = text
        Accessible.name: qsTr("Nom")
    }
    MessageSlot {
        name: "name_refusal"
        refuses: asset_name_field
        width: parent.width
        pixel_size: 12
        room_from_first_message: true
        text: root.editor.refusal_of(NetWorthRefusedFields.name)
    }
    CaptionText { text: qsTr("Type") }
    ChoiceBox {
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
    // A financial asset: two notes under its kind.
    Repeater {
        model: root.page.asset_kind_index === AssetKindChoices.financial_asset
               ? [qsTr("N'ajoutez pas ici un compte déjà suivi dans Comptes : sa valeur serait comptée deux fois."),
                  qsTr("Pour effectuer un premier virement, enregistrez une valorisation initiale datée, éventuellement à zéro.")]
               : []
        // qmllint disable unqualified
        delegate: Text {
            required property int index
            required property string modelData
            objectName: "financial_asset_note_" + index
            width: root.width
            text: modelData
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Theme.text_muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        // qmllint enable unqualified
    }
    CaptionText { text: qsTr("Devise") }
    FormTextField {
        id: asset_currency_field
        objectName: "asset_currency_field"
        width: parent.width
        text: root.page.asset_currency
        // The household's main currency, proposed for a new asset.
        proposed: true
        onTextEdited: root.page.asset_currency = text
        Accessible.name: qsTr("Devise")
    }
    MessageSlot {
        name: "currency_refusal"
        refuses: asset_currency_field
        width: parent.width
        pixel_size: 12
        room_from_first_message: true
        text: root.editor.refusal_of(NetWorthRefusedFields.currency)
    }
    CaptionText { text: qsTr("Date d’acquisition (facultative)") }
    DateField {
        id: acquisition_date
        objectName: "asset_acquisition_date_field"
        width: parent.width
        height: 38
        onEdited: root.page.asset_acquisition_date = acquisition_date.text
        caption: qsTr("Date d’acquisition (facultative)")
    }
    MessageSlot {
        name: "acquisition_date_refusal"
        refuses: acquisition_date
        width: parent.width
        pixel_size: 12
        room_from_first_message: true
        text: root.editor.refusal_of(NetWorthRefusedFields.acquisition_date)
    }
    // A calendar pick writes the field itself; the page's value keeps following afterwards.
    Binding {
        target: acquisition_date
        property: "text"
        value: root.page.asset_acquisition_date
    }
    CaptionText { text: qsTr("Coût d’acquisition (facultatif)") }
    FormTextField {
        id: asset_acquisition_cost_field
        objectName: "asset_acquisition_cost_field"
        width: parent.width
        placeholderText: RegionalFormat.decimal_example(0, RegionalFormat.locale_index)
        text: root.page.asset_acquisition_cost
        onTextEdited: root.page.asset_acquisition_cost = text
        Accessible.name: qsTr("Coût d’acquisition (facultatif)")
    }
    MessageSlot {
        name: "acquisition_cost_refusal"
        refuses: asset_acquisition_cost_field
        width: parent.width
        pixel_size: 12
        room_from_first_message: true
        text: root.editor.refusal_of(NetWorthRefusedFields.acquisition_cost)
    }
    Text {
        objectName: "initial_valuation_heading"
        width: parent.width
        text: qsTr("Valorisation initiale (facultative)")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: Theme.text_muted
    }
    CaptionText { text: qsTr("Date de valorisation") }
    DateField {
        id: initial_valuation_date
        objectName: "asset_valuation_date_field"
        width: parent.width
        height: 38
        onEdited: root.page.asset_valuation_date = initial_valuation_date.text
        caption: qsTr("Date de valorisation")
    }
    MessageSlot {
        name: "valuation_date_refusal"
        refuses: initial_valuation_date
        width: parent.width
        pixel_size: 12
        room_from_first_message: true
        text: root.editor.refusal_of(NetWorthRefusedFields.valuation_date)
    }
    Binding {
        target: initial_valuation_date
        property: "text"
        value: root.page.asset_valuation_date
    }
    CaptionText { text: qsTr("Valeur actuelle") }
    FormTextField {
        id: asset_value_field
        objectName: "asset_value_field"
        width: parent.width
        // A financial asset usually starts from nothing, a house or a car from its price.
        placeholderText: root.page.asset_kind_index === AssetKindChoices.financial_asset
                         ? RegionalFormat.decimal_example(0, RegionalFormat.locale_index)
                         : RegionalFormat.decimal_example(35000000, RegionalFormat.locale_index, false)
        text: root.page.asset_initial_value
        onTextEdited: root.page.asset_initial_value = text
        Accessible.name: qsTr("Valeur actuelle")
    }
    MessageSlot {
        name: "value_refusal"
        refuses: asset_value_field
        width: parent.width
        pixel_size: 12
        room_from_first_message: true
        text: root.editor.refusal_of(NetWorthRefusedFields.initial_value)
    }
    Text { text: qsTr("Propriétaires"); textFormat: Text.PlainText; font.pixelSize: 12; color: Theme.text_muted }
    Repeater {
        id: owner_boxes
        model: root.page.asset_owner_choices
        // qmllint disable unqualified
        delegate: OwnerCheckBox {
            id: owner
            required property int index
            required property var model
            objectName: "asset_owner_" + owner.index
            width: root.width
            text: owner.model.name
            // The row is updated in place: a Binding keeps following it after a click.
            held: owner.model.selected
            onTicked: root.page.toggle_owner(owner.model.id)
            Accessible.name: owner.model.name
        }
        // qmllint enable unqualified
    }
    MessageSlot {
        name: "asset_owners_refusal"
        width: root.width
        pixel_size: 12
        text: root.editor.refusal_of(NetWorthRefusedFields.owners)
        alert: true
        refuses: owner_boxes.count > 0 ? owner_boxes.itemAt(0) : null
    }
}
