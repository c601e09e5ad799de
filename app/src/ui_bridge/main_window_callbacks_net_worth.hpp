#pragma once

// Callbacks handled by the net-worth controller. `select_owner` and
// `deselect_owner` toggle a person in the owner choice of the open form;
// `save_mortgage(id)` archives the liability; `create_detailed_mortgage` creates
// a mortgage from the detailed loan form ("Créer le passif" for a mortgage);
// `preview_amortization_schedule` projects the detailed loan form and opens the
// amortization schedule on it ("Voir le tableau d’amortissement").
// CALLBACK(result, name, (parameters), (arguments)).
// clang-format off
#define QUILLMOOR_MW_CALLBACKS_NET_WORTH(CALLBACK) \
    CALLBACK(void, load_net_worth, (), ()) \
    CALLBACK(void, open_net_worth_editor, (), ()) \
    CALLBACK(void, create_asset, (const QString& name, int kind_index, const QString& currency_code, const QString& acquisition_date, const QString& acquisition_cost, const QString& valuation_date, const QString& initial_value), (name, kind_index, currency_code, acquisition_date, acquisition_cost, valuation_date, initial_value)) \
    CALLBACK(void, archive_asset, (const QString& asset_id), (asset_id)) \
    CALLBACK(void, delete_asset, (const QString& asset_id), (asset_id)) \
    CALLBACK(void, add_asset_valuation, (const QString& asset_id, const QString& date, const QString& value), (asset_id, date, value)) \
    CALLBACK(void, open_asset_history, (const QString& asset_id), (asset_id)) \
    CALLBACK(void, open_financial_asset, (const QString& asset_id), (asset_id)) \
    CALLBACK(void, record_financial_asset_operation, (const QString& movement_id), (movement_id)) \
    CALLBACK(void, create_liability, (const QString& name, int kind_index, const QString& currency_code, const QString& initial_amount, const QString& start_date, int linked_asset_index, const QString& outstanding_principal, const QString& valuation_date, const QString& duration, const QString& monthly_payment, const QString& payment_day, const QString& annual_rate, const QString& lender, int payment_account_index, bool scheduled_payment), (name, kind_index, currency_code, initial_amount, start_date, linked_asset_index, outstanding_principal, valuation_date, duration, monthly_payment, payment_day, annual_rate, lender, payment_account_index, scheduled_payment)) \
    CALLBACK(void, add_liability_valuation, (const QString& liability_id, const QString& valuation_date, const QString& outstanding_amount), (liability_id, valuation_date, outstanding_amount)) \
    CALLBACK(void, delete_liability, (const QString& liability_id), (liability_id)) \
    CALLBACK(void, load_mortgage, (const QString& liability_id), (liability_id)) \
    CALLBACK(void, save_mortgage, (const QString& liability_id), (liability_id)) \
    CALLBACK(void, save_simple_mortgage, (), ()) \
    CALLBACK(void, save_detailed_mortgage, (), ()) \
    CALLBACK(void, mortgage_form_changed, (const QString& start_date, const QString& duration), (start_date, duration)) \
    CALLBACK(void, preview_mortgage_plan, (), ()) \
    CALLBACK(void, preview_amortization_schedule, (), ()) \
    CALLBACK(void, select_owner, (const QString& person_id), (person_id)) \
    CALLBACK(void, deselect_owner, (const QString& person_id), (person_id)) \
    CALLBACK(void, create_detailed_mortgage, (), ())
// clang-format on
