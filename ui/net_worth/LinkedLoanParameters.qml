import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The detailed loan form as the liability form and the mortgage editor host it: every value
// linked both ways to the page (the page's value wins when the form is created), the
// computed figures following the page, an edit asking for a new preview and the schedule
// button asking for the schedule of the terms as they stand (the controller opens it once
// they are projected). The host fixes `revision_mode` and the enabled rule.
LoanParametersForm {
    id: form

    required property var page

    Binding on loan_status { value: form.page.loan_status }
    onLoan_statusChanged: form.page.loan_status = form.loan_status
    Binding on advanced_options_open { value: form.page.loan_advanced_open }
    onAdvanced_options_openChanged: form.page.loan_advanced_open = form.advanced_options_open
    Binding on loan_name_text { value: form.page.loan_name }
    onLoan_name_textChanged: form.page.loan_name = form.loan_name_text
    Binding on lender_text { value: form.page.loan_lender }
    onLender_textChanged: form.page.loan_lender = form.lender_text
    Binding on principal_text { value: form.page.loan_principal }
    onPrincipal_textChanged: form.page.loan_principal = form.principal_text
    Binding on confirmed_outstanding_text { value: form.page.loan_outstanding }
    onConfirmed_outstanding_textChanged: form.page.loan_outstanding = form.confirmed_outstanding_text
    Binding on principal_reference_date_text { value: form.page.loan_valuation_date }
    onPrincipal_reference_date_textChanged: form.page.loan_valuation_date = form.principal_reference_date_text
    Binding on start_date_text { value: form.page.loan_start_date }
    onStart_date_textChanged: form.page.loan_start_date = form.start_date_text
    Binding on change_effective_date_text { value: form.page.loan_change_effective_date }
    onChange_effective_date_textChanged: form.page.loan_change_effective_date = form.change_effective_date_text
    Binding on first_installment_date_text { value: form.page.loan_first_installment_date }
    onFirst_installment_date_textChanged: form.page.loan_first_installment_date = form.first_installment_date_text
    Binding on duration_text { value: form.page.loan_duration }
    onDuration_textChanged: form.page.loan_duration = form.duration_text
    Binding on duration_unit_index { value: form.page.loan_duration_unit }
    onDuration_unit_indexChanged: form.page.loan_duration_unit = form.duration_unit_index
    Binding on rate_text { value: form.page.loan_rate }
    onRate_textChanged: form.page.loan_rate = form.rate_text
    Binding on insurance_mode { value: form.page.loan_insurance_mode }
    onInsurance_modeChanged: form.page.loan_insurance_mode = form.insurance_mode
    Binding on insurance_value_text { value: form.page.loan_insurance_value }
    onInsurance_value_textChanged: form.page.loan_insurance_value = form.insurance_value_text
    Binding on insurance_schedule_text { value: form.page.loan_insurance_schedule }
    onInsurance_schedule_textChanged: form.page.loan_insurance_schedule = form.insurance_schedule_text
    Binding on payment_account_index { value: form.page.loan_account_index }
    onPayment_account_indexChanged: form.page.loan_account_index = form.payment_account_index
    Binding on payment_day_text { value: form.page.loan_payment_day }
    onPayment_day_textChanged: form.page.loan_payment_day = form.payment_day_text
    Binding on first_period_kind { value: form.page.loan_first_period_kind }
    onFirst_period_kindChanged: form.page.loan_first_period_kind = form.first_period_kind
    Binding on interest_start_date_text { value: form.page.loan_interest_start_date }
    onInterest_start_date_textChanged: form.page.loan_interest_start_date = form.interest_start_date_text
    Binding on first_period_interest_text { value: form.page.loan_first_period_interest }
    onFirst_period_interest_textChanged: form.page.loan_first_period_interest = form.first_period_interest_text

    account_choices: form.page.loan_account_choices
    no_account_text: form.page.loan_no_account_text
    terms_invalid: form.page.loan_terms_invalid
    refused_field: form.page.refused_field
    refusal_text: form.page.status_text
    kept_refusals: form.page.kept_refusals
    summary_available: form.page.loan_summary_available
    summary_reference_principal: form.page.loan_summary_reference_principal
    summary_monthly_payment: form.page.loan_summary_monthly_payment
    summary_planned_insurance: form.page.loan_summary_planned_insurance
    summary_total_debit: form.page.loan_summary_total_debit
    summary_total_interest: form.page.loan_summary_total_interest
    summary_insurance_cost: form.page.loan_summary_insurance_cost
    summary_total_payable: form.page.loan_summary_total_payable
    summary_last_installment: form.page.loan_summary_last_installment
    // A stored mortgage shows its previous terms and their history; a new one has none.
    previous_terms_text: form.revision_mode ? form.page.loan_previous_terms : ""
    terms_history_text: form.revision_mode ? form.page.loan_terms_history : ""
    reference_principal_money: form.page.loan_reference_principal_money
    outstanding_money: form.page.loan_outstanding_money
    next_installment_text: form.page.loan_next_installment

    onChanged: form.page.preview_mortgage_plan()
    onShow_amortization_schedule: form.page.preview_amortization_schedule()
}
