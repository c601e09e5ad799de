#pragma once

// Properties and list models of the net-worth page, its asset and liability forms and the loan editor.
// VALUE(type, name, default); LIST(row record, name, default rows).
// The currency of the asset and liability forms when the window opens, and each time one opens
// for a new item.
#define QUILLMOOR_NEW_ITEM_FORM_CURRENCY QStringLiteral("EUR")
// clang-format off
#define QUILLMOOR_MW_PROPERTIES_NET_WORTH(VALUE, LIST) \
    VALUE(QString, asset_form_acquisition_cost, QString()) /* acquisition cost field of the asset form (optional); cleared after an asset is created; edited on the net-worth page */ \
    VALUE(QString, asset_form_acquisition_date, QString()) /* acquisition date field of the asset form (optional); edited on the net-worth page */ \
    VALUE(QString, asset_form_currency, QUILLMOOR_NEW_ITEM_FORM_CURRENCY) /* currency code of the asset form; edited on the net-worth page */ \
    VALUE(QString, asset_form_name, QString()) /* name field of the asset form; edited on the net-worth page */ \
    VALUE(int, asset_history_axis_width, 126) /* width in pixels of the value labels of the asset value history chart: the measured label width plus 12, at least 90 */ \
    VALUE(int, asset_history_point_count, 0) /* number of points of the asset value history (0 when the view opens) */ \
    VALUE(QString, asset_history_detail_text, QString()) /* currency of the asset history (second part of the subtitle) */ \
    VALUE(QString, asset_history_status_text, QString()) /* error line of the asset value history */ \
    VALUE(bool, asset_history_is_financial, false) /* the asset of the history view is a financial asset */ \
    VALUE(QString, asset_history_first_date, QString()) /* date of the first history point */ \
    VALUE(QString, asset_history_first_value, QString()) /* first history value, as money text */ \
    VALUE(QString, asset_history_kind_label, QString()) /* asset kind in the UI language, shown in the history subtitle */ \
    VALUE(QString, asset_history_last_date, QString()) /* date of the last history point */ \
    VALUE(QString, asset_history_last_value, QString()) /* last history value, as money text */ \
    VALUE(bool, asset_history_busy, false) /* the asset value history is being loaded */ \
    LIST(HistoryPointData, asset_history_rows, {}) /* points of the asset value history */ \
    VALUE(QString, asset_history_axis_text_a, QString()) /* top value-axis label of the asset history chart */ \
    VALUE(QString, asset_history_axis_text_b, QString()) /* middle value-axis label of the asset history chart */ \
    VALUE(QString, asset_history_axis_text_c, QString()) /* bottom value-axis label of the asset history chart */ \
    VALUE(QString, asset_history_asset_name, QString()) /* name of the asset shown in the history dialog */ \
    VALUE(bool, asset_history_open, false) /* the asset value history dialog is shown; set by `open_asset_history`; edited on the net-worth page */ \
    VALUE(bool, asset_history_flag, false) /* the asset history is partial (it starts after the acquisition or misses early values) */ \
    VALUE(QString, asset_history_text_b, QString()) /* change between the first and the last value, in percent */ \
    VALUE(QString, asset_history_change_text, QString()) /* change between the first and the last history value (money text and percentage) */ \
    VALUE(QString, asset_form_valuation_date, QString()) /* valuation date field of the asset form; edited on the net-worth page */ \
    VALUE(QString, asset_form_current_value, QString()) /* current value field of the asset form; edited on the net-worth page */ \
    VALUE(int, asset_form_kind_index, 0) /* asset kind choice of the asset form, a value of AssetKindChoices; edited on the net-worth page */ \
    LIST(OwnerChoiceData, liability_owner_choices, {}) /* owners offered by the liability form, rebuilt together with `asset_owner_choices` */ \
    VALUE(QString, asset_valuation_date, QString()) /* date field of the valuation panel; edited on the net-worth page */ \
    LIST(ValuationData, asset_valuations, {}) /* valuations of the asset shown in the valuation panel */ \
    VALUE(QString, asset_valuation_amount, QString()) /* value field of the valuation panel; edited on the net-worth page */ \
    LIST(AssetData, net_worth_assets, {}) /* asset rows of the net-worth page */ \
    LIST(NetWorthSummaryData, net_worth_trend, {}) /* the headline figures of each currency (accounts, assets, liabilities, net), main currency first */ \
    LIST(MovementData, financial_asset_movements, {}) /* movements of a financial asset (deposits, withdrawals, reversals) */ \
    VALUE(QString, financial_asset_last_valuation_text, QString()) /* last recorded valuation of the financial asset panel */ \
    LIST(LiabilityData, net_worth_liabilities, {}) /* liability and loan rows of the net-worth page */ \
    VALUE(QString, liability_form_currency, QUILLMOOR_NEW_ITEM_FORM_CURRENCY) /* currency code of the liability form and of the loan; edited on the net-worth page */ \
    VALUE(QString, loan_form_text_b, QString()) /* name of the liability or loan (name field of the liability form and of the loan forms); edited on the net-worth page */ \
    VALUE(int, liability_form_kind_index, 0) /* liability kind choice: "Crédit immobilier", "Crédit auto", "Prêt personnel", "Autre dette"; edited on the net-worth page */ \
    VALUE(int, loan_preview_choice_b, 0) /* linked-asset choice of the liability form, an index into `net_worth_choice_a` (0 none); kept on its asset across reloads; edited on the net-worth page */ \
    VALUE(QString, loan_preview_amount_text, QString()) /* borrowed principal: the optional initial amount of the liability form and of the loan forms; edited on the net-worth page */ \
    LIST(OwnerChoiceData, asset_owner_choices, {}) /* owners offered by the asset form, each with its selected flag */ \
    VALUE(QString, loan_form_date_b, QString()) /* start date of the liability or loan (optional in the liability form); edited on the net-worth page */ \
    VALUE(QString, outstanding_principal_date, QString()) /* date field of the outstanding-principal update of the loan editor (today when the editor opens); edited on the net-worth page */ \
    VALUE(QString, mortgage_history_text, QString()) /* valuation history line of the loan editor */ \
    VALUE(QString, loan_reference_principal_money, QString()) /* a stored mortgage's original principal as money text, on the terms form's read-only line */ \
    VALUE(QString, loan_outstanding_money, QString()) /* a stored mortgage's outstanding principal as money text, on the terms form's read-only line */ \
    VALUE(QString, loan_next_installment_text, QString()) /* a stored mortgage's first installment still to be paid, marked when overdue ("—" for none), on the terms form's read-only line */ \
    VALUE(QString, mortgage_counted_text, QString()) /* the loan editor's line naming the installments counted as paid as planned; empty when none */ \
    VALUE(QString, outstanding_principal_amount, QString()) /* amount field of the outstanding-principal update; edited on the net-worth page */ \
    LIST(QString, net_worth_choice_a, {}) /* linked-asset choices of the liability form: "Aucun actif lié", then the open assets */ \
    LIST(QString, loan_account_choices, {}) /* payment account choices of the loan forms */ \
    VALUE(bool, loan_form_flag_b, false) /* the detailed loan form shows its advanced options; cleared when the editor opens; edited on the net-worth page */ \
    VALUE(bool, mortgage_flag, false) /* the loan loaded in the editor is archived */ \
    VALUE(bool, mortgage_form_busy, false) /* the loan forms are busy: a mortgage load or a liability write is running */ \
    VALUE(bool, asset_form_busy, false) /* an asset write runs (creation, valuation, archiving, deletion): the editor's buttons wait for its result */ \
    VALUE(bool, loan_form_flag, true) /* monthly-payment check box of the simple loan form (set true when the editor opens); edited on the net-worth page */ \
    VALUE(bool, detailed_loan_flag_b, false) /* the mortgage in the loan forms has a detailed plan; with `detailed_loan_flag_a` the detailed form enters a change of its terms, effective on `detailed_loan_date_text_b` */ \
    VALUE(QString, loan_form_duration_text, QStringLiteral("240")) /* duration field of the loan form in months ("240" when the editor opens); edited on the net-worth page */ \
    VALUE(int, detailed_loan_mode, 0) /* duration unit of the detailed loan form: 0 months, 1 years; edited on the net-worth page */ \
    VALUE(bool, detailed_loan_flag_a, false) /* the loan forms hold a stored mortgage (set by `load_mortgage`) */ \
    VALUE(QString, detailed_loan_date_text_b, QString()) /* effective date of a change of a running loan (detailed loan form); edited on the net-worth page */ \
    VALUE(QString, loan_form_derived_text, QString()) /* end date of the loan form's loan, from its start and duration (`mortgage_form_changed`) */ \
    VALUE(QString, detailed_loan_first_period_amount_text, QString()) /* first-installment interest amount of the detailed loan form, used when the first-period choice is `explicit_interest`; edited on the net-worth page */ \
    VALUE(QString, detailed_loan_date_text_a, QString()) /* first installment date of the detailed loan form; edited on the net-worth page */ \
    VALUE(int, detailed_loan_first_period_kind, 0) /* first-period choice of the detailed loan form, a value of LoanFirstPeriodKinds; edited on the net-worth page */ \
    VALUE(int, detailed_loan_insurance_kind, 0) /* insurance mode of the detailed loan form, a value of LoanInsuranceKinds; edited on the net-worth page */ \
    VALUE(QString, detailed_loan_insurance_text_b, QString()) /* monthly insurance schedule of the detailed loan form (amounts separated by ";"), used in the `schedule` insurance mode (LoanInsuranceKinds); edited on the net-worth page */ \
    VALUE(QString, detailed_loan_insurance_value_text, QString()) /* insurance amount or rate of the detailed loan form, depending on the insurance mode; edited on the net-worth page */ \
    VALUE(QString, detailed_loan_first_period_date_text, QString()) /* interest start date of the detailed loan form, used when the first-period choice is `prorata`; edited on the net-worth page */ \
    VALUE(QString, loan_form_text_a, QString()) /* lender of the loan (loan forms); blank means none; edited on the net-worth page */ \
    VALUE(int, loan_status_index, 0) /* loan status of the detailed loan form (QUILLMOOR_LOAN_STATUSES): a new loan, a loan already running; 0 when the editor opens; edited on the net-worth page */ \
    VALUE(QString, loan_form_amount_b, QString()) /* monthly payment of the simple loan form (a zero amount is refused); edited on the net-worth page */ \
    VALUE(QString, loan_form_amount_a, QString()) /* outstanding principal of the loan (loan forms; zero allowed); edited on the net-worth page */ \
    VALUE(int, loan_preview_choice_a, 0) /* debit-account choice of the loan forms (index into `loan_account_choices`, -1 none); kept on its account across reloads; edited on the net-worth page */ \
    VALUE(QString, loan_form_payment_day_text, QStringLiteral("5")) /* debit day field of the loan forms; edited on the net-worth page */ \
    VALUE(bool, mortgage_form_mode, false) /* the loan form's terms are invalid (shown as a notice) */ \
    VALUE(QString, loan_projection_date_text, QString()) /* date of the projection's last installment */ \
    VALUE(QString, loan_projection_amount_a, QString()) /* reference principal of the projected terms */ \
    VALUE(QString, loan_projection_amount_b, QString()) /* monthly payment of the projection, insurance excluded */ \
    VALUE(QString, loan_projection_amount_c, QString()) /* insurance of a regular installment (the second; the only one of a one-installment loan) */ \
    VALUE(QString, loan_projection_amount_d, QString()) /* total debit of that regular installment */ \
    VALUE(QString, loan_projection_amount_e, QString()) /* interest over the whole projection */ \
    VALUE(QString, loan_projection_amount_f, QString()) /* insurance over the whole projection */ \
    VALUE(QString, loan_projection_amount_g, QString()) /* total paid over the whole projection */ \
    VALUE(bool, loan_projection_valid, false) /* the projection's summary and rows are shown; cleared when the editor opens */ \
    VALUE(QString, mortgage_text_a, QString()) /* terms of the detailed plan's latest revision: rate, duration and payment */ \
    VALUE(QString, loan_form_rate_text, QString()) /* rate field of the loan forms; edited on the net-worth page */ \
    VALUE(QString, mortgage_text_b, QString()) /* the plan's revisions, one line each, "●" on the one in force today */ \
    VALUE(bool, amortization_schedule_open, false) /* the amortization schedule dialog is shown; edited on the net-worth page */ \
    LIST(AmortizationData, amortization_rows, {}) /* the projection's amortization schedule, one row per installment */ \
    VALUE(QString, mortgage_text_c, QStringLiteral("Non créée")) /* status of the loan's monthly payment in the editor ("Non créée", "Active", "Terminée") */ \
    VALUE(QString, loan_projection_summary_text, QString()) /* the projection's principal, interest, insurance and total paid, joined by " · " */ \
    VALUE(QString, loan_form_date_a, QString()) /* valuation date of the outstanding principal (loan forms); edited on the net-worth page */ \
    VALUE(int, net_worth_delete_kind, 0) /* which net-worth delete confirmation is open, a value of NetWorthDeleteKinds; edited on the net-worth page */ \
    VALUE(bool, net_worth_delete_is_mortgage, false) /* the liability to be deleted is a loan; edited on the net-worth page */ \
    VALUE(QString, net_worth_delete_name, QString()) /* name of the asset or liability shown in the delete confirmation's title; edited on the net-worth page */ \
    VALUE(bool, net_worth_delete_blocked, false) /* the item open in the editor cannot be deleted (a fund with movements, a loan with a posted payment): its delete confirmation says so and offers to archive it */ \
    VALUE(QString, net_worth_delete_linked_liability, QString()) /* the name of a liability linked to the asset open in the editor, empty when none: the asset cannot be deleted, and its delete confirmation names that liability and offers to archive the asset */ \
    VALUE(int, net_worth_editor_mode, 0) /* what the net-worth editor dialog shows, a value of NetWorthEditorModes; edited on the net-worth page */ \
    VALUE(QString, net_worth_status_text, QString()) /* error line of the net-worth page and the loan forms */ \
    VALUE(int, net_worth_refused_field, 0) /* the field of the net-worth editor that `net_worth_status_text` refuses, a value of NetWorthRefusedFields (`none`: shown above the footer) */ \
    VALUE(QStringList, net_worth_kept_refusals, QStringList()) /* the refusals of the net-worth editor's fields that stand beside the one `net_worth_status_text` shows, each at the number `net_worth_refused_field` gives its field, empty where a field holds none */ \
    VALUE(bool, net_worth_busy, false) /* the net-worth page is being loaded */ \
    VALUE(int, net_worth_tab_index, 0) /* selected tab of the net-worth page, a value of NetWorthTabs; edited on the net-worth page */ \
    VALUE(QString, reverse_movement_id, QString()) /* movement awaiting the reverse-movement confirmation (the confirmation exists while it is not empty); edited on the net-worth page */ \
    VALUE(QString, net_worth_delete_asset_id, QString()) /* the asset open in the editor, also the one `delete_asset` deletes when the deletion is confirmed; edited on the net-worth page */ \
    VALUE(bool, financial_asset_flag, false) /* the asset shown in the valuation panel is a financial asset */ \
    VALUE(QString, net_worth_delete_liability_id, QString()) /* the liability open in the editor, also the one `delete_liability` deletes when the deletion is confirmed; edited on the net-worth page */ \
    VALUE(QString, financial_asset_tracked_value_text, QString()) /* tracked value of the financial asset panel */ \
    LIST(CompositionData, net_worth_composition_a, {}) /* rows of the loans card of the overview */ \
    LIST(NetWorthItemData, net_worth_items, {}) /* the chart card of each currency: trend bars, composition ring and footer */ \
    VALUE(QString, net_worth_overview_text, QString()) /* currency code of the summary shown first: the main currency, else the first in code order */ \
    LIST(CompositionData, net_worth_composition_b, {}) /* rows of the top-assets card of the overview */ \
    LIST(CompositionData, net_worth_composition_c, {}) /* rows of the top-liabilities card of the overview */
// clang-format on
