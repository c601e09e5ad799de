#pragma once

// Callbacks handled by the net-worth controller.
// CALLBACK(result, name, (parameters), (arguments)).
#define QUILLMOOR_MW_CALLBACKS_NET_WORTH(CALLBACK) \
    CALLBACK(void, load_net_worth, (), ()) \
    CALLBACK(void, open_net_worth_editor, (), ()) \
    CALLBACK(void, create_asset, (const QString& text_1, int value_2, const QString& text_3, const QString& text_4, const QString& text_5, const QString& text_6, const QString& text_7), (text_1, value_2, text_3, text_4, text_5, text_6, text_7)) \
    CALLBACK(void, archive_asset, (const QString& asset_id), (asset_id)) \
    CALLBACK(void, delete_asset, (const QString& asset_id), (asset_id)) \
    CALLBACK(void, add_asset_valuation, (const QString& text_1, const QString& text_2, const QString& text_3), (text_1, text_2, text_3)) \
    CALLBACK(void, open_asset_history, (const QString& asset_id), (asset_id)) \
    CALLBACK(void, open_financial_asset, (const QString& asset_id), (asset_id)) \
    CALLBACK(void, record_financial_asset_operation, (const QString& text_1), (text_1)) \
    CALLBACK(void, create_liability, (const QString& text_1, int value_2, const QString& text_3, const QString& text_4, const QString& text_5, int value_6, const QString& text_7, const QString& text_8, const QString& text_9, const QString& text_10, const QString& text_11, const QString& text_12, const QString& text_13, int value_14, bool flag_15), (text_1, value_2, text_3, text_4, text_5, value_6, text_7, text_8, text_9, text_10, text_11, text_12, text_13, value_14, flag_15)) \
    CALLBACK(void, add_liability_valuation, (const QString& text_1, const QString& text_2, const QString& text_3), (text_1, text_2, text_3)) \
    CALLBACK(void, delete_liability, (const QString& liability_id), (liability_id)) \
    CALLBACK(void, load_mortgage, (const QString& liability_id), (liability_id)) \
    CALLBACK(void, save_mortgage, (const QString& liability_id), (liability_id)) \
    CALLBACK(void, save_simple_mortgage, (), ()) \
    CALLBACK(void, save_detailed_mortgage, (), ()) \
    CALLBACK(void, mortgage_form_changed, (const QString& text_1, const QString& text_2), (text_1, text_2)) \
    CALLBACK(void, preview_mortgage_plan, (), ()) \
    CALLBACK(void, preview_amortization_schedule, (), ()) \
    CALLBACK(void, select_owner, (const QString& person_id), (person_id)) \
    CALLBACK(void, deselect_owner, (const QString& person_id), (person_id))
