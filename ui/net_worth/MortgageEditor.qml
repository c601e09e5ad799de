import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/loading.js" as Loading

// The body of the editor for a stored liability: the busy line while the controller loads
// or saves it, the terms of a mortgage (detailed or simple form) once they are loaded, or
// the update of its outstanding principal, then the line of its recorded values.
Column {
    id: root

    required property var page
    // The editor the form stands in: a refusal of the outstanding principal's update is shown
    // under its field.
    required property var editor

    readonly property bool busy: root.page.liability_busy
    readonly property bool terms_loaded: root.page.loan_terms_loaded
    readonly property bool detailed_terms: root.page.loan_terms_detailed
    // An archived mortgage is shown, never edited.
    readonly property bool inputs_enabled: !root.busy && !root.page.loan_archived
    // The texts it computes for the user beside its form's, in reading order (ComputedText).
    readonly property var computed_texts: [mortgage_history_line, mortgage_counted_line]

    spacing: 12

    // The busy line keeps its room while nothing runs: the terms below stay where they are
    // when a save starts or ends.
    MessageSlot {
        name: "mortgage_busy_line"
        shown: root.busy
        width: root.width
        lines: 1
        text: Loading.word(UiLanguage.index)
        color: Theme.text_muted
    }
    LinkedLoanParameters {
        objectName: "mortgage_loan_parameters"
        visible: root.terms_loaded && root.detailed_terms
        width: root.width
        page: root.page
        revision_mode: true
        inputs_enabled: root.inputs_enabled
    }
    SimpleLoanForm {
        id: simple
        objectName: "mortgage_simple_terms"
        visible: root.terms_loaded && !root.detailed_terms
        width: root.width
        revision_mode: true
        inputs_enabled: root.inputs_enabled
        account_choices: root.page.loan_account_choices
        no_account_text: root.page.loan_no_account_text
        expected_end_text: root.page.loan_expected_end
        linked_payment_text: root.page.loan_payment_status
        refused_field: root.page.refused_field
        refusal_text: root.page.status_text
        kept_refusals: root.page.kept_refusals

        Binding on loan_name_text { value: root.page.loan_name }
        onLoan_name_textChanged: root.page.loan_name = simple.loan_name_text
        Binding on lender_text { value: root.page.loan_lender }
        onLender_textChanged: root.page.loan_lender = simple.lender_text
        Binding on borrowed_amount_text { value: root.page.loan_principal }
        onBorrowed_amount_textChanged: root.page.loan_principal = simple.borrowed_amount_text
        Binding on start_date_text { value: root.page.loan_start_date }
        onStart_date_textChanged: root.page.loan_start_date = simple.start_date_text
        Binding on duration_text { value: root.page.loan_duration }
        onDuration_textChanged: root.page.loan_duration = simple.duration_text
        Binding on rate_text { value: root.page.loan_rate }
        onRate_textChanged: root.page.loan_rate = simple.rate_text
        Binding on outstanding_text { value: root.page.loan_outstanding }
        onOutstanding_textChanged: root.page.loan_outstanding = simple.outstanding_text
        Binding on valuation_date_text { value: root.page.loan_valuation_date }
        onValuation_date_textChanged: root.page.loan_valuation_date = simple.valuation_date_text
        Binding on account_index { value: root.page.loan_account_index }
        onAccount_indexChanged: root.page.loan_account_index = simple.account_index
        Binding on monthly_payment_text { value: root.page.loan_monthly_payment }
        onMonthly_payment_textChanged: root.page.loan_monthly_payment = simple.monthly_payment_text
        Binding on payment_day_text { value: root.page.loan_payment_day }
        onPayment_day_textChanged: root.page.loan_payment_day = simple.payment_day_text
        Binding on linked_payment_enabled { value: root.page.loan_linked_payment }
        onLinked_payment_enabledChanged: root.page.loan_linked_payment = simple.linked_payment_enabled

        onChanged: (start_date, duration) => root.page.mortgage_form_changed(start_date, duration)
    }
    Column {
        objectName: "outstanding_update"
        visible: !root.terms_loaded && !root.busy
        width: root.width
        spacing: 12
        LoanFormDateRow {
            objectName: "outstanding_date_row"
            refusal: root.editor.refusal_of(NetWorthRefusedFields.valuation_date)
            width: root.width
            label: qsTr("Date de valorisation")
            text: root.page.outstanding_date
            onEdited: (text) => root.page.outstanding_date = text
        }
        LoanFormTextRow {
            objectName: "outstanding_amount_row"
            refusal: root.editor.refusal_of(NetWorthRefusedFields.outstanding)
            width: root.width
            label: qsTr("Capital restant dû")
            placeholder: RegionalFormat.decimal_example(0, RegionalFormat.locale_index)
            text: root.page.outstanding_amount
            onEdited: (text) => root.page.outstanding_amount = text
        }
    }
    // A loan with no valuation yet has no history: its label alone would read as a cut line.
    ComputedText {
        id: mortgage_history_line
        objectName: "mortgage_history_line"
        visible: root.page.mortgage_history !== ""
        width: root.width
        text: LabelledText.labelled(qsTr("Historique"), root.page.mortgage_history, UiLanguage.index)
    }
    // The installments the loan counts as paid as planned, never posted.
    ComputedText {
        id: mortgage_counted_line
        objectName: "mortgage_counted_line"
        visible: root.page.mortgage_counted !== ""
        width: root.width
        text: root.page.mortgage_counted
    }
}
