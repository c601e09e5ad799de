import QtQuick
import QtQuick.Controls as QQC
import Quillmoor
import "../widgets/field_caption.js" as FieldCaption
import "../widgets/refusals.js" as Refusals

// The detailed terms of a mortgage: its status, name, lender and principal, its dates,
// duration and rate, its insurance, the debit account and day, the advanced first-period
// options, then what the controller computed from them (the invalid-terms notice or the
// calculated summary) and, for a mortgage already stored, its previous terms and their
// history. One column, 10 px between the rows that are there; a row whose condition does
// not hold takes no room.
//
// The form holds no value: every property is its host's, linked to the window. It never
// reads or checks what is typed. An edit of a value the computation needs raises
// `changed` once; the name and the lender raise nothing.
Column {
    id: form

    // A new loan or one already under way (LoanStatuses).
    property int loan_status: LoanStatuses.new_loan
    // True when the form edits the terms of a stored mortgage (fixed by the host).
    property bool revision_mode: false
    // Whether the texts the host gives are the program's proposals for a new loan (its start,
    // term, first installment, payment day and interest start), not stored terms: a click
    // selects them whole. A stored loan's change proposes its effective date and the remaining
    // duration counted from it.
    property bool proposes: false
    property bool advanced_options_open: false
    // False while the fields may not be edited (busy, or an archived mortgage).
    property bool inputs_enabled: true

    property string loan_name_text: ""
    property string lender_text: ""
    // The borrowed principal of a new loan, or the known initial principal of a loan
    // under way: one value for both rows.
    property string principal_text: ""
    property string confirmed_outstanding_text: ""
    property string principal_reference_date_text: ""
    property string start_date_text: ""
    property string change_effective_date_text: ""
    property string first_installment_date_text: ""
    property string duration_text: ""
    // 0 months, 1 years.
    property int duration_unit_index: 0
    property string rate_text: ""
    // How the insurance is counted, a value of LoanInsuranceKinds.
    property int insurance_mode: 0
    property string insurance_value_text: ""
    property string insurance_schedule_text: ""
    property var account_choices: []
    property int payment_account_index: 0
    // Shown in the debit-account box when it offers no account.
    property string no_account_text: ""
    property string payment_day_text: ""
    // A value of LoanFirstPeriodKinds.
    property int first_period_kind: 0
    property string interest_start_date_text: ""
    property string first_period_interest_text: ""

    // The controller's answer to the last preview.
    property bool terms_invalid: false
    property bool summary_available: false
    property string summary_reference_principal: ""
    property string summary_monthly_payment: ""
    property string summary_planned_insurance: ""
    property string summary_total_debit: ""
    property string summary_total_interest: ""
    property string summary_insurance_cost: ""
    property string summary_total_payable: ""
    property string summary_last_installment: ""
    property string previous_terms_text: ""
    // A stored mortgage's principal and outstanding principal as money: the revision's
    // read-only lines read as the editor's other amounts.
    property string reference_principal_money: ""
    property string outstanding_money: ""
    // A stored mortgage's first installment still to be paid, marked when overdue.
    property string next_installment_text: ""
    property string terms_history_text: ""
    // The refusal of a field, as the window numbers the editor's fields, and its text: it
    // stands under the row of that field.
    property int refused_field: 0
    property string refusal_text: ""

    // The refusals of the other fields that still stand beside it, each at its field's number.
    property var kept_refusals: []

    // Every text the form computes for the user, in reading order: each heard where it stands
    // and as it changes (ComputedText).
    readonly property var computed_texts: [reference_principal_line_text, outstanding_principal_line_text,
                                           next_installment_line_text, previous_terms,
                                           summary_reference_principal_text, summary_monthly_payment_text,
                                           summary_planned_insurance_text, summary_total_debit_text,
                                           summary_total_interest_text, summary_insurance_cost_text,
                                           summary_total_payable_text, summary_last_installment_text, terms_history]
    // The calculated summary as the schedule's button tells it: the figures of the plan it shows,
    // heard by a user who reaches the button by Tab past the summary's lines.
    readonly property string summary_heard: !form.summary_available ? ""
        : FieldCaption.joined([summary_reference_principal_text.text, summary_monthly_payment_text.text,
                               summary_planned_insurance_text.text, summary_total_debit_text.text,
                               summary_total_interest_text.text, summary_insurance_cost_text.text,
                               summary_total_payable_text.text, summary_last_installment_text.text], ", ")

    function refusal_of(field) {
        return Refusals.under(field, form.refused_field, form.refusal_text, form.kept_refusals)
    }

    signal changed()
    signal show_amortization_schedule()

    readonly property bool loan_under_way: form.loan_status === LoanStatuses.under_way

    spacing: 10

    component Heading: Text {
        width: parent ? parent.width : 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.weight: 600
        color: Theme.text
    }
    // "caption : value" on one line while it fits; a long value goes on to the next line
    // instead of being cut (the read-only lines and the summary's eight lines).
    component ReadOnlyLine: ComputedText {
        property string caption: ""
        property string value: ""
        text: LabelledText.labelled(caption, value, UiLanguage.index)
    }

    LoanFormChoiceRow {
        objectName: "loan_status_row"
        visible: !form.revision_mode
        width: form.width
        label: qsTr("Situation du crédit")
        choices: [qsTr("Nouveau crédit"), qsTr("Crédit déjà en cours")]
        chosen: form.loan_status
        field_enabled: form.inputs_enabled
        onPicked: (index) => {
            form.loan_status = index
            form.changed()
        }
    }

    Heading {
        objectName: "loan_details_heading"
        text: qsTr("Informations du crédit")
    }

    LoanFormTextRow {
        objectName: "loan_name_row"
        refusal: form.refusal_of(NetWorthRefusedFields.name)
        visible: !form.revision_mode
        width: form.width
        label: qsTr("Nom du crédit")
        text: form.loan_name_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => form.loan_name_text = text
    }
    LoanFormTextRow {
        objectName: "lender_row"
        refusal: form.refusal_of(NetWorthRefusedFields.lender)
        visible: !form.revision_mode
        width: form.width
        label: qsTr("Banque / prêteur (facultatif)")
        text: form.lender_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => form.lender_text = text
    }
    LoanFormTextRow {
        objectName: "borrowed_principal_row"
        refusal: form.refusal_of(NetWorthRefusedFields.principal)
        visible: !form.revision_mode && !form.loan_under_way
        width: form.width
        label: qsTr("Capital emprunté")
        text: form.principal_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => {
            form.principal_text = text
            form.changed()
        }
    }
    LoanFormTextRow {
        objectName: "known_principal_row"
        refusal: form.refusal_of(NetWorthRefusedFields.principal)
        visible: !form.revision_mode && form.loan_under_way
        width: form.width
        label: qsTr("Capital initial connu (facultatif)")
        text: form.principal_text
        field_enabled: form.inputs_enabled
        // The outstanding principal may not pass it: the summary is judged again.
        onEdited: (text) => {
            form.principal_text = text
            form.changed()
        }
    }
    LoanFormTextRow {
        objectName: "confirmed_outstanding_row"
        // Weighed against the known principal at each edit of the terms, as the dates are.
        refusal_room_kept: true
        refusal: form.refusal_of(NetWorthRefusedFields.outstanding)
        visible: !form.revision_mode && form.loan_under_way
        width: form.width
        label: qsTr("Capital restant dû confirmé")
        text: form.confirmed_outstanding_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => {
            form.confirmed_outstanding_text = text
            form.changed()
        }
    }
    LoanFormDateRow {
        objectName: "principal_reference_date_row"
        refusal_room_kept: true
        refusal: form.refusal_of(NetWorthRefusedFields.start_date)
        visible: !form.revision_mode && form.loan_under_way
        width: form.width
        label: qsTr("Date de référence du capital")
        text: form.principal_reference_date_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => {
            form.principal_reference_date_text = text
            form.changed()
        }
    }
    LoanFormDateRow {
        objectName: "start_date_row"
        proposed: form.proposes
        refusal_room_kept: true
        refusal: form.refusal_of(NetWorthRefusedFields.start_date)
        visible: !form.revision_mode && !form.loan_under_way
        width: form.width
        label: qsTr("Date de début du crédit")
        text: form.start_date_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => {
            form.start_date_text = text
            form.changed()
        }
    }
    LoanFormDateRow {
        objectName: "change_effective_date_row"
        // The first installment a change can take effect at: the program's proposal.
        proposed: form.revision_mode
        refusal_room_kept: true
        refusal: form.refusal_of(NetWorthRefusedFields.first_installment)
        visible: form.revision_mode
        width: form.width
        label: qsTr("Date d’effet de la modification")
        text: form.change_effective_date_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => {
            form.change_effective_date_text = text
            form.changed()
        }
    }
    ReadOnlyLine {
        id: reference_principal_line_text
        objectName: "reference_principal_line"
        // A stored loan's figures: laid out at the opening.
        readonly property bool form_section: true
        visible: form.revision_mode
        caption: qsTr("Capital initial ou de référence")
        value: form.reference_principal_money
    }
    ReadOnlyLine {
        id: outstanding_principal_line_text
        objectName: "outstanding_principal_line"
        readonly property bool form_section: true
        visible: form.revision_mode
        caption: qsTr("Capital restant dû")
        value: form.outstanding_money
    }
    ReadOnlyLine {
        id: next_installment_line_text
        objectName: "next_installment_line"
        readonly property bool form_section: true
        visible: form.revision_mode
        caption: qsTr("Prochaine échéance")
        value: form.next_installment_text
    }

    Heading {
        objectName: "duration_heading"
        text: qsTr("Durée et taux")
    }
    LoanFormTextRow {
        objectName: "duration_row"
        // A stored loan's remaining duration is counted from the change's effective date.
        proposed: form.proposes || form.revision_mode
        refusal: form.refusal_of(NetWorthRefusedFields.duration)
        width: form.width
        label: form.revision_mode || form.loan_under_way ? qsTr("Durée restante") : qsTr("Durée du crédit")
        text: form.duration_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => {
            form.duration_text = text
            form.changed()
        }
    }
    LoanFormChoiceRow {
        objectName: "duration_unit_row"
        width: form.width
        label: qsTr("Unité de durée")
        choices: [qsTr("Mois"), qsTr("Années")]
        chosen: form.duration_unit_index
        field_enabled: form.inputs_enabled
        onPicked: (index) => {
            form.duration_unit_index = index
            form.changed()
        }
    }
    LoanFormTextRow {
        objectName: "rate_row"
        refusal: form.refusal_of(NetWorthRefusedFields.rate)
        width: form.width
        label: qsTr("Taux annuel (%)")
        placeholder: RegionalFormat.decimal_example(330, RegionalFormat.locale_index)
        text: form.rate_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => {
            form.rate_text = text
            form.changed()
        }
    }
    LoanFormDateRow {
        objectName: "first_installment_row"
        proposed: form.proposes
        refusal_room_kept: true
        refusal: form.refusal_of(NetWorthRefusedFields.first_installment)
        visible: !form.revision_mode
        width: form.width
        label: form.loan_under_way ? qsTr("Prochaine échéance") : qsTr("Première échéance")
        text: form.first_installment_date_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => {
            form.first_installment_date_text = text
            form.changed()
        }
    }

    Heading {
        objectName: "insurance_heading"
        text: qsTr("Assurance du crédit")
    }
    LoanFormChoiceRow {
        id: insurance_choice
        objectName: "insurance_mode_row"
        width: form.width
        label: qsTr("Mode d’assurance")
        // The choices in the order of `kinds`.
        readonly property var kinds: [LoanInsuranceKinds.none, LoanInsuranceKinds.monthly_amount,
                                      LoanInsuranceKinds.initial_rate, LoanInsuranceKinds.outstanding_rate,
                                      LoanInsuranceKinds.schedule]
        choices: [qsTr("Sans assurance"), qsTr("Montant mensuel fixe"), qsTr("Taux sur capital initial"),
                  qsTr("Taux sur capital restant"), qsTr("Barème évolutif")]
        chosen: insurance_choice.kinds.indexOf(form.insurance_mode)
        field_enabled: form.inputs_enabled
        onPicked: (index) => {
            form.insurance_mode = insurance_choice.kinds[index]
            form.changed()
        }
    }
    LoanFormTextRow {
        objectName: "insurance_value_row"
        refusal: form.refusal_of(NetWorthRefusedFields.insurance)
        visible: form.insurance_mode >= LoanInsuranceKinds.monthly_amount
                 && form.insurance_mode <= LoanInsuranceKinds.outstanding_rate
        width: form.width
        label: form.insurance_mode === LoanInsuranceKinds.monthly_amount ? qsTr("Assurance mensuelle")
                                                                         : qsTr("Taux annuel d’assurance (%)")
        text: form.insurance_value_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => {
            form.insurance_value_text = text
            form.changed()
        }
    }
    LoanFormTextRow {
        objectName: "insurance_schedule_row"
        refusal: form.refusal_of(NetWorthRefusedFields.insurance)
        visible: form.insurance_mode === LoanInsuranceKinds.schedule
        width: form.width
        label: qsTr("Barème mensuel (montants séparés par ;)")
        text: form.insurance_schedule_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => {
            form.insurance_schedule_text = text
            form.changed()
        }
    }

    Heading {
        objectName: "account_heading"
        text: qsTr("Compte et prélèvements")
    }
    LoanFormChoiceRow {
        objectName: "payment_account_row"
        refusal: form.refusal_of(NetWorthRefusedFields.account)
        width: form.width
        label: qsTr("Compte de prélèvement")
        choices: form.account_choices
        chosen: form.payment_account_index
        empty_text: form.no_account_text
        field_enabled: form.inputs_enabled
        onPicked: (index) => {
            form.payment_account_index = index
            form.changed()
        }
    }
    LoanFormTextRow {
        objectName: "payment_day_row"
        proposed: form.proposes
        refusal_room_kept: true
        refusal: form.refusal_of(NetWorthRefusedFields.payment_day)
        width: form.width
        label: qsTr("Jour habituel de prélèvement")
        text: form.payment_day_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => {
            form.payment_day_text = text
            form.changed()
        }
    }
    Button {
        objectName: "advanced_options_button"
        width: form.width
        subtle: true
        text: form.advanced_options_open ? qsTr("Masquer les options avancées") : qsTr("Options avancées")
        onClicked: form.advanced_options_open = !form.advanced_options_open
    }

    LoanFormChoiceRow {
        id: first_period_choice
        objectName: "first_period_row"
        visible: form.advanced_options_open
        width: form.width
        label: qsTr("Première période")
        // The choices in the order of `kinds`.
        readonly property var kinds: [LoanFirstPeriodKinds.normal, LoanFirstPeriodKinds.prorata,
                                      LoanFirstPeriodKinds.explicit_interest]
        choices: [qsTr("Période normale"), qsTr("Intérêts au prorata (Actual/365)"),
                  qsTr("Intérêts initiaux explicites")]
        chosen: first_period_choice.kinds.indexOf(form.first_period_kind)
        field_enabled: form.inputs_enabled
        onPicked: (index) => {
            form.first_period_kind = first_period_choice.kinds[index]
            form.changed()
        }
    }
    LoanFormDateRow {
        objectName: "interest_start_row"
        proposed: form.proposes
        refusal: form.refusal_of(NetWorthRefusedFields.first_period)
        visible: form.advanced_options_open && form.first_period_kind === LoanFirstPeriodKinds.prorata
        width: form.width
        label: qsTr("Début du calcul des intérêts")
        text: form.interest_start_date_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => {
            form.interest_start_date_text = text
            form.changed()
        }
    }
    LoanFormTextRow {
        objectName: "first_interest_row"
        refusal: form.refusal_of(NetWorthRefusedFields.first_period)
        visible: form.advanced_options_open && form.first_period_kind === LoanFirstPeriodKinds.explicit_interest
        width: form.width
        label: qsTr("Intérêts de la première échéance")
        text: form.first_period_interest_text
        field_enabled: form.inputs_enabled
        onEdited: (text) => {
            form.first_period_interest_text = text
            form.changed()
        }
    }

    ComputedText {
        id: previous_terms
        objectName: "previous_terms"
        readonly property bool form_section: true
        visible: form.revision_mode && form.previous_terms_text !== ""
        width: form.width
        text: qsTr("Anciennes conditions") + "\n" + form.previous_terms_text
    }
    // Its line is kept while the terms hold together: what is below stays under the
    // pointer while the user types the terms. A refusal under the field at fault says more,
    // beside that field: the notice stands aside while it shows.
    MessageSlot {
        name: "invalid_terms_notice"
        shown: form.terms_invalid && (form.refusal_text === "" || form.refused_field === NetWorthRefusedFields.none)
               && !form.kept_refusals.some(text => text !== "")
        width: form.width
        lines: 1
        text: qsTr("Paramètres du crédit invalides ou incohérents.")
    }
    Column {
        objectName: "calculated_summary"
        // The figures computed from complete terms: a part of the form, not a message.
        readonly property bool form_section: true
        visible: form.summary_available
        width: form.width
        spacing: 4
        Heading {
            objectName: "summary_title"
            text: qsTr("Résumé calculé")
            // Heard before the figures it heads (no field follows it for it to caption).
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        ReadOnlyLine {
            id: summary_reference_principal_text
            objectName: "summary_reference_principal"
            caption: qsTr("Capital de référence")
            value: form.summary_reference_principal
        }
        ReadOnlyLine {
            id: summary_monthly_payment_text
            objectName: "summary_monthly_payment"
            caption: qsTr("Mensualité hors assurance")
            value: form.summary_monthly_payment
        }
        ReadOnlyLine {
            id: summary_planned_insurance_text
            objectName: "summary_planned_insurance"
            caption: qsTr("Assurance prévue")
            value: form.summary_planned_insurance
        }
        ReadOnlyLine {
            id: summary_total_debit_text
            objectName: "summary_total_debit"
            caption: qsTr("Prélèvement total")
            value: form.summary_total_debit
        }
        ReadOnlyLine {
            id: summary_total_interest_text
            objectName: "summary_total_interest"
            caption: qsTr("Intérêts totaux")
            value: form.summary_total_interest
        }
        ReadOnlyLine {
            id: summary_insurance_cost_text
            objectName: "summary_insurance_cost"
            caption: qsTr("Coût de l’assurance")
            value: form.summary_insurance_cost
        }
        ReadOnlyLine {
            id: summary_total_payable_text
            objectName: "summary_total_payable"
            caption: qsTr("Total à payer")
            value: form.summary_total_payable
        }
        ReadOnlyLine {
            id: summary_last_installment_text
            objectName: "summary_last_installment"
            caption: qsTr("Dernière échéance")
            value: form.summary_last_installment
        }
    }
    ComputedText {
        id: terms_history
        objectName: "terms_history"
        readonly property bool form_section: true
        visible: form.revision_mode && form.terms_history_text !== ""
        width: form.width
        text: qsTr("Historique des conditions") + "\n" + qsTr("● Courante · ○ Autre révision") + "\n"
              + form.terms_history_text
    }

    Button {
        objectName: "schedule_button"
        width: form.width
        text: qsTr("Voir le tableau d’amortissement")
        enabled: form.inputs_enabled && form.summary_available
        Accessible.description: form.summary_heard
        onClicked: form.show_amortization_schedule()
    }
}
