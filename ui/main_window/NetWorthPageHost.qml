import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The net-worth page in the main window's page area. What the page edits is linked both
// ways to the window (the window's value wins when the page is created), what it shows
// follows the window, and what it raises goes to the window's callbacks. The page's names
// say what a value is; the window's names are the interface's, so each line pairs them.
NetWorthPage {
    id: page

    required property MainWindow mw

    objectName: "net_worth_page"

    Binding on tab_index { value: page.mw.net_worth_tab_index }
    onTab_indexChanged: page.mw.net_worth_tab_index = page.tab_index
    Binding on editor_mode { value: page.mw.net_worth_editor_mode }
    onEditor_modeChanged: page.mw.net_worth_editor_mode = page.editor_mode
    Binding on editor_asset_id { value: page.mw.net_worth_delete_asset_id }
    onEditor_asset_idChanged: page.mw.net_worth_delete_asset_id = page.editor_asset_id
    Binding on editor_liability_id { value: page.mw.net_worth_delete_liability_id }
    onEditor_liability_idChanged: page.mw.net_worth_delete_liability_id = page.editor_liability_id
    Binding on editor_item_name { value: page.mw.net_worth_delete_name }
    onEditor_item_nameChanged: page.mw.net_worth_delete_name = page.editor_item_name
    Binding on editor_item_is_mortgage { value: page.mw.net_worth_delete_is_mortgage }
    onEditor_item_is_mortgageChanged: page.mw.net_worth_delete_is_mortgage = page.editor_item_is_mortgage
    Binding on delete_kind { value: page.mw.net_worth_delete_kind }
    onDelete_kindChanged: page.mw.net_worth_delete_kind = page.delete_kind
    Binding on asset_name { value: page.mw.asset_form_name }
    onAsset_nameChanged: page.mw.asset_form_name = page.asset_name
    Binding on asset_kind_index { value: page.mw.asset_form_kind_index }
    onAsset_kind_indexChanged: page.mw.asset_form_kind_index = page.asset_kind_index
    Binding on asset_currency { value: page.mw.asset_form_currency }
    onAsset_currencyChanged: page.mw.asset_form_currency = page.asset_currency
    Binding on asset_acquisition_date { value: page.mw.asset_form_acquisition_date }
    onAsset_acquisition_dateChanged: page.mw.asset_form_acquisition_date = page.asset_acquisition_date
    Binding on asset_acquisition_cost { value: page.mw.asset_form_acquisition_cost }
    onAsset_acquisition_costChanged: page.mw.asset_form_acquisition_cost = page.asset_acquisition_cost
    Binding on asset_valuation_date { value: page.mw.asset_form_valuation_date }
    onAsset_valuation_dateChanged: page.mw.asset_form_valuation_date = page.asset_valuation_date
    Binding on asset_initial_value { value: page.mw.asset_form_current_value }
    onAsset_initial_valueChanged: page.mw.asset_form_current_value = page.asset_initial_value
    Binding on valuation_date { value: page.mw.asset_valuation_date }
    onValuation_dateChanged: page.mw.asset_valuation_date = page.valuation_date
    Binding on valuation_value { value: page.mw.asset_valuation_amount }
    onValuation_valueChanged: page.mw.asset_valuation_amount = page.valuation_value
    Binding on reverse_movement_id { value: page.mw.reverse_movement_id }
    onReverse_movement_idChanged: page.mw.reverse_movement_id = page.reverse_movement_id
    Binding on outstanding_date { value: page.mw.outstanding_principal_date }
    onOutstanding_dateChanged: page.mw.outstanding_principal_date = page.outstanding_date
    Binding on outstanding_amount { value: page.mw.outstanding_principal_amount }
    onOutstanding_amountChanged: page.mw.outstanding_principal_amount = page.outstanding_amount

    summaries: page.mw.net_worth_trend
    chart_cards: page.mw.net_worth_items
    loans: page.mw.net_worth_composition_a
    top_assets: page.mw.net_worth_composition_b
    top_liabilities: page.mw.net_worth_composition_c
    primary_currency: page.mw.net_worth_overview_text
    assets: page.mw.net_worth_assets
    liabilities: page.mw.net_worth_liabilities
    busy: page.mw.net_worth_busy
    status_text: BackendMessages.translate_backend_message(page.mw.net_worth_status_text, UiLanguage.index)
    refused_field: page.mw.net_worth_refused_field
    kept_refusals: Array.from(page.mw.net_worth_kept_refusals,
                              text => BackendMessages.translate_backend_message(text, UiLanguage.index))
    liability_busy: page.mw.mortgage_form_busy
    asset_busy: page.mw.asset_form_busy
    asset_owner_choices: page.mw.asset_owner_choices
    valuations: page.mw.asset_valuations
    asset_is_financial: page.mw.financial_asset_flag
    tracked_value_text: page.mw.financial_asset_tracked_value_text
    latest_valuation_text: page.mw.financial_asset_last_valuation_text
    movements: page.mw.financial_asset_movements

    onOpen_editor: page.mw.open_net_worth_editor()
    onToggle_owner: (person_id) => page.mw.select_owner(person_id)
    onCreate_asset: (name, kind_index, currency, acquisition_date, acquisition_cost, valuation_date, initial_value) =>
                    page.mw.create_asset(name, kind_index, currency, acquisition_date, acquisition_cost,
                                         valuation_date, initial_value)
    onOpen_asset: (asset_id) => page.mw.open_financial_asset(asset_id)
    onAdd_asset_valuation: (asset_id, date, value) => page.mw.add_asset_valuation(asset_id, date, value)
    onArchive_asset: (asset_id) => page.mw.archive_asset(asset_id)
    onReverse_movement: (movement_id) => page.mw.record_financial_asset_operation(movement_id)
    onAdd_liability_valuation: (liability_id, date, amount) => page.mw.add_liability_valuation(liability_id, date,
                                                                                                 amount)
    onArchive_liability: (liability_id) => page.mw.save_mortgage(liability_id)

    // The liability and loan forms, the amortization schedule and the value history.
    Binding on liability_kind_index { value: page.mw.liability_form_kind_index }
    onLiability_kind_indexChanged: page.mw.liability_form_kind_index = page.liability_kind_index
    Binding on liability_currency { value: page.mw.liability_form_currency }
    onLiability_currencyChanged: page.mw.liability_form_currency = page.liability_currency
    Binding on linked_asset_index { value: page.mw.loan_preview_choice_b }
    onLinked_asset_indexChanged: page.mw.loan_preview_choice_b = page.linked_asset_index
    Binding on loan_name { value: page.mw.loan_form_text_b }
    onLoan_nameChanged: page.mw.loan_form_text_b = page.loan_name
    Binding on loan_lender { value: page.mw.loan_form_text_a }
    onLoan_lenderChanged: page.mw.loan_form_text_a = page.loan_lender
    Binding on loan_principal { value: page.mw.loan_preview_amount_text }
    onLoan_principalChanged: page.mw.loan_preview_amount_text = page.loan_principal
    Binding on loan_start_date { value: page.mw.loan_form_date_b }
    onLoan_start_dateChanged: page.mw.loan_form_date_b = page.loan_start_date
    Binding on loan_outstanding { value: page.mw.loan_form_amount_a }
    onLoan_outstandingChanged: page.mw.loan_form_amount_a = page.loan_outstanding
    Binding on loan_valuation_date { value: page.mw.loan_form_date_a }
    onLoan_valuation_dateChanged: page.mw.loan_form_date_a = page.loan_valuation_date
    Binding on loan_duration { value: page.mw.loan_form_duration_text }
    onLoan_durationChanged: page.mw.loan_form_duration_text = page.loan_duration
    Binding on loan_duration_unit { value: page.mw.detailed_loan_mode }
    onLoan_duration_unitChanged: page.mw.detailed_loan_mode = page.loan_duration_unit
    Binding on loan_rate { value: page.mw.loan_form_rate_text }
    onLoan_rateChanged: page.mw.loan_form_rate_text = page.loan_rate
    Binding on loan_status { value: page.mw.loan_status_index }
    onLoan_statusChanged: page.mw.loan_status_index = page.loan_status
    Binding on loan_insurance_mode { value: page.mw.detailed_loan_insurance_kind }
    onLoan_insurance_modeChanged: page.mw.detailed_loan_insurance_kind = page.loan_insurance_mode
    Binding on loan_insurance_value { value: page.mw.detailed_loan_insurance_value_text }
    onLoan_insurance_valueChanged: page.mw.detailed_loan_insurance_value_text = page.loan_insurance_value
    Binding on loan_insurance_schedule { value: page.mw.detailed_loan_insurance_text_b }
    onLoan_insurance_scheduleChanged: page.mw.detailed_loan_insurance_text_b = page.loan_insurance_schedule
    Binding on loan_account_index { value: page.mw.loan_preview_choice_a }
    onLoan_account_indexChanged: page.mw.loan_preview_choice_a = page.loan_account_index
    Binding on loan_payment_day { value: page.mw.loan_form_payment_day_text }
    onLoan_payment_dayChanged: page.mw.loan_form_payment_day_text = page.loan_payment_day
    Binding on loan_monthly_payment { value: page.mw.loan_form_amount_b }
    onLoan_monthly_paymentChanged: page.mw.loan_form_amount_b = page.loan_monthly_payment
    Binding on loan_linked_payment { value: page.mw.loan_form_flag }
    onLoan_linked_paymentChanged: page.mw.loan_form_flag = page.loan_linked_payment
    Binding on loan_first_period_kind { value: page.mw.detailed_loan_first_period_kind }
    onLoan_first_period_kindChanged: page.mw.detailed_loan_first_period_kind = page.loan_first_period_kind
    Binding on loan_interest_start_date { value: page.mw.detailed_loan_first_period_date_text }
    onLoan_interest_start_dateChanged: page.mw.detailed_loan_first_period_date_text = page.loan_interest_start_date
    Binding on loan_first_period_interest { value: page.mw.detailed_loan_first_period_amount_text }
    onLoan_first_period_interestChanged: page.mw.detailed_loan_first_period_amount_text = page.loan_first_period_interest
    Binding on loan_first_installment_date { value: page.mw.detailed_loan_date_text_a }
    onLoan_first_installment_dateChanged: page.mw.detailed_loan_date_text_a = page.loan_first_installment_date
    Binding on loan_change_effective_date { value: page.mw.detailed_loan_date_text_b }
    onLoan_change_effective_dateChanged: page.mw.detailed_loan_date_text_b = page.loan_change_effective_date
    Binding on loan_advanced_open { value: page.mw.loan_form_flag_b }
    onLoan_advanced_openChanged: page.mw.loan_form_flag_b = page.loan_advanced_open
    Binding on amortization_schedule_open { value: page.mw.amortization_schedule_open }
    onAmortization_schedule_openChanged: page.mw.amortization_schedule_open = page.amortization_schedule_open
    Binding on asset_history_open { value: page.mw.asset_history_open }
    onAsset_history_openChanged: page.mw.asset_history_open = page.asset_history_open

    linked_asset_choices: page.mw.net_worth_choice_a
    liability_owner_choices: page.mw.liability_owner_choices
    loan_account_choices: page.mw.loan_account_choices
    loan_terms_invalid: page.mw.mortgage_form_mode
    loan_summary_available: page.mw.loan_projection_valid
    loan_summary_reference_principal: page.mw.loan_projection_amount_a
    loan_summary_monthly_payment: page.mw.loan_projection_amount_b
    loan_summary_planned_insurance: page.mw.loan_projection_amount_c
    loan_summary_total_debit: page.mw.loan_projection_amount_d
    loan_summary_total_interest: page.mw.loan_projection_amount_e
    loan_summary_insurance_cost: page.mw.loan_projection_amount_f
    loan_summary_total_payable: page.mw.loan_projection_amount_g
    loan_summary_last_installment: page.mw.loan_projection_date_text
    loan_previous_terms: page.mw.mortgage_text_a
    loan_terms_history: page.mw.mortgage_text_b
    loan_expected_end: page.mw.loan_form_derived_text
    loan_payment_status: page.mw.mortgage_text_c
    loan_terms_loaded: page.mw.detailed_loan_flag_a
    loan_terms_detailed: page.mw.detailed_loan_flag_b
    loan_archived: page.mw.mortgage_flag
    mortgage_history: page.mw.mortgage_history_text
    loan_reference_principal_money: page.mw.loan_reference_principal_money
    loan_outstanding_money: page.mw.loan_outstanding_money
    loan_next_installment: page.mw.loan_next_installment_text
    mortgage_counted: page.mw.mortgage_counted_text
    amortization_rows: page.mw.amortization_rows
    amortization_summary: page.mw.loan_projection_summary_text
    asset_history_name: page.mw.asset_history_asset_name
    asset_history_kind: page.mw.asset_history_kind_label
    asset_history_currency: page.mw.asset_history_detail_text
    asset_history_is_financial: page.mw.asset_history_is_financial
    asset_history_busy: page.mw.asset_history_busy
    asset_history_status: page.mw.asset_history_status_text
    asset_history_point_count: page.mw.asset_history_point_count
    asset_history_partial: page.mw.asset_history_flag
    asset_history_rows: page.mw.asset_history_rows
    asset_history_axis_top: page.mw.asset_history_axis_text_a
    asset_history_axis_middle: page.mw.asset_history_axis_text_b
    asset_history_axis_bottom: page.mw.asset_history_axis_text_c
    asset_history_axis_width: page.mw.asset_history_axis_width
    asset_history_first_date: page.mw.asset_history_first_date
    asset_history_first_value: page.mw.asset_history_first_value
    asset_history_last_date: page.mw.asset_history_last_date
    asset_history_last_value: page.mw.asset_history_last_value
    asset_history_change: page.mw.asset_history_change_text
    asset_history_change_percent: page.mw.asset_history_text_b

    onToggle_liability_owner: (person_id) => page.mw.deselect_owner(person_id)
    onCreate_liability: (name, kind_index, currency, initial_amount, start_date, linked_asset_index, outstanding,
                         valuation_date, duration, monthly_payment, payment_day, rate, lender, account_index,
                         linked_payment) => page.mw.create_liability(name, kind_index, currency, initial_amount,
                                                                     start_date, linked_asset_index, outstanding,
                                                                     valuation_date, duration, monthly_payment,
                                                                     payment_day, rate, lender, account_index,
                                                                     linked_payment)
    onCreate_detailed_mortgage: page.mw.create_detailed_mortgage()
    onLoad_mortgage: (liability_id) => page.mw.load_mortgage(liability_id)
    onPreview_mortgage_plan: page.mw.preview_mortgage_plan()
    onPreview_amortization_schedule: page.mw.preview_amortization_schedule()
    onMortgage_form_changed: (start_date, duration) => page.mw.mortgage_form_changed(start_date, duration)
    onSave_simple_mortgage: page.mw.save_simple_mortgage()
    onSave_detailed_mortgage: page.mw.save_detailed_mortgage()
    onOpen_asset_history: (asset_id) => page.mw.open_asset_history(asset_id)
}
