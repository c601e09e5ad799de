import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/refusals.js" as Refusals

// The simple terms of a mortgage: name, lender, borrowed amount, start, duration in months
// and rate, the expected end, the outstanding principal at a date, the debit account,
// monthly payment and day, and the linked monthly payment. One column, 10 px apart. The
// values are the host's; an edit of the start date or of the duration raises `changed`
// with both texts so the expected end can be computed again. Nothing is read or checked
// here.
Column {
    id: form

    // True when the form edits a stored loan: the borrowed amount is then read-only (saving
    // the terms does not read it, so an edit there would be lost) and the payment line shows.
    property bool revision_mode: false
    property bool inputs_enabled: true

    property string loan_name_text: ""
    property string lender_text: ""
    property string borrowed_amount_text: ""
    property string start_date_text: ""
    property string duration_text: ""
    property string rate_text: ""
    property string outstanding_text: ""
    property string valuation_date_text: ""
    property var account_choices: []
    property int account_index: 0
    // Shown in the debit-account box when it offers no account.
    property string no_account_text: ""
    property string monthly_payment_text: ""
    property string payment_day_text: ""
    property bool linked_payment_enabled: false
    property string expected_end_text: ""
    property string linked_payment_text: ""
    // The refusal of a field, as the window numbers the editor's fields, and its text: it
    // stands under the row of that field.
    property int refused_field: 0
    property string refusal_text: ""

    // The refusals of the other fields that still stand beside it, each at its field's number.
    property var kept_refusals: []
    // Every text the form computes for the user, in reading order (ComputedText).
    readonly property var computed_texts: [expected_end, payment_line]

    function refusal_of(field) {
        return Refusals.under(field, form.refused_field, form.refusal_text, form.kept_refusals)
    }

    signal changed(string start_date_text, string duration_text)

    spacing: 10

    component Heading: Text {
        width: parent ? parent.width : 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.weight: 600
        color: Theme.text
    }

    Heading {
        objectName: "title"
        text: qsTr("Informations du crédit")
    }
    LoanFormTextRow {
        objectName: "loan_name_row"
        refusal: form.refusal_of(NetWorthRefusedFields.name)
        width: form.width
        label: qsTr("Nom du crédit")
        text: form.loan_name_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => form.loan_name_text = text
    }
    LoanFormTextRow {
        objectName: "lender_row"
        refusal: form.refusal_of(NetWorthRefusedFields.lender)
        width: form.width
        label: qsTr("Banque / prêteur (facultatif)")
        text: form.lender_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => form.lender_text = text
    }
    LoanFormTextRow {
        objectName: "borrowed_amount_row"
        refusal: form.refusal_of(NetWorthRefusedFields.principal)
        width: form.width
        label: qsTr("Montant emprunté")
        text: form.borrowed_amount_text
        read_only: form.revision_mode
        field_enabled: form.inputs_enabled
        onEdited: (text) => form.borrowed_amount_text = text
    }
    LoanFormDateRow {
        objectName: "start_date_row"
        refusal: form.refusal_of(NetWorthRefusedFields.start_date)
        width: form.width
        label: qsTr("Date de début")
        text: form.start_date_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => {
            form.start_date_text = text
            form.changed(form.start_date_text, form.duration_text)
        }
    }
    LoanFormTextRow {
        objectName: "duration_row"
        refusal: form.refusal_of(NetWorthRefusedFields.duration)
        width: form.width
        label: qsTr("Durée (mois)")
        text: form.duration_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => {
            form.duration_text = text
            form.changed(form.start_date_text, form.duration_text)
        }
    }
    LoanFormTextRow {
        objectName: "rate_row"
        refusal: form.refusal_of(NetWorthRefusedFields.rate)
        width: form.width
        label: qsTr("Taux annuel (%) (facultatif)")
        placeholder: RegionalFormat.decimal_example(145, RegionalFormat.locale_index)
        text: form.rate_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => form.rate_text = text
    }
    ComputedText {
        id: expected_end
        objectName: "expected_end"
        width: form.width
        text: LabelledText.labelled(qsTr("Fin prévue"), (form.expected_end_text === "" ? "—" : form.expected_end_text), UiLanguage.index)
    }

    Heading {
        objectName: "position_heading"
        text: qsTr("Situation actuelle")
    }
    LoanFormTextRow {
        objectName: "outstanding_row"
        refusal: form.refusal_of(NetWorthRefusedFields.outstanding)
        width: form.width
        label: qsTr("Capital restant dû")
        text: form.outstanding_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => form.outstanding_text = text
    }
    LoanFormDateRow {
        objectName: "valuation_date_row"
        refusal: form.refusal_of(NetWorthRefusedFields.valuation_date)
        width: form.width
        label: qsTr("Date de valorisation")
        text: form.valuation_date_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => form.valuation_date_text = text
    }

    Heading {
        objectName: "repayment_heading"
        text: qsTr("Remboursement")
    }
    LoanFormChoiceRow {
        objectName: "account_row"
        refusal: form.refusal_of(NetWorthRefusedFields.account)
        width: form.width
        label: qsTr("Compte de prélèvement")
        choices: form.account_choices
        chosen: form.account_index
        empty_text: form.no_account_text
        field_enabled: form.inputs_enabled
        onPicked: (index) => form.account_index = index
    }
    LoanFormTextRow {
        objectName: "monthly_payment_row"
        refusal: form.refusal_of(NetWorthRefusedFields.monthly_payment)
        width: form.width
        label: qsTr("Mensualité")
        text: form.monthly_payment_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => form.monthly_payment_text = text
    }
    LoanFormTextRow {
        objectName: "payment_day_row"
        refusal: form.refusal_of(NetWorthRefusedFields.payment_day)
        width: form.width
        label: qsTr("Jour de prélèvement")
        text: form.payment_day_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => form.payment_day_text = text
    }

    Heading {
        objectName: "linked_payment_heading"
        text: qsTr("Échéance liée")
    }
    ComputedText {
        id: payment_line
        objectName: "payment_line"
        visible: form.revision_mode
        width: form.width
        text: LabelledText.labelled(qsTr("Échéance mensuelle"), form.linked_payment_text, UiLanguage.index)
    }
    FormCheckBox {
        id: linked_payment
        objectName: "linked_payment_box"
        width: form.width
        enabled: form.inputs_enabled
        text: form.revision_mode ? qsTr("Activer l’échéance mensuelle")
                                 : qsTr("Créer automatiquement l’échéance mensuelle")
        held: form.linked_payment_enabled
        onTicked: (checked) => { form.linked_payment_enabled = checked }
        contentItem: Text {
            leftPadding: linked_payment.indicator.width + linked_payment.spacing
            text: linked_payment.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.text
            verticalAlignment: Text.AlignVCenter
        }
        Accessible.name: linked_payment.text
    }
    Text {
        objectName: "note"
        width: form.width
        text: form.revision_mode ? qsTr("Les modifications des remboursements s’appliquent aux échéances futures.")
                                 : qsTr("Les mensualités apparaîtront dans Échéances et dans la prévision du compte.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.text_muted
    }
}
