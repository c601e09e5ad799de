#pragma once

// Callbacks handled by the transactions controller (transactions, transfers, categories, rules, export).
// CALLBACK(result, name, (parameters), (arguments)).
#define QUILLMOOR_MW_CALLBACKS_TRANSACTIONS(CALLBACK) \
    CALLBACK(void, reload_transactions, (), ()) \
    CALLBACK(void, refresh_transactions, (), ()) \
    CALLBACK(void, load_more_transactions, (), ()) \
    CALLBACK(void, set_transactions_filter, (int choice_index), (choice_index)) \
    CALLBACK(void, set_transactions_account_filter, (int choice_index), (choice_index)) \
    CALLBACK(void, show_account_transactions, (const QString& account_id), (account_id)) \
    CALLBACK(void, new_transaction, (), ()) \
    CALLBACK(void, edit_transaction, (const QString& transaction_id), (transaction_id)) \
    CALLBACK(void, duplicate_transaction, (), ()) \
    CALLBACK(void, save_transaction, (const QString& text_1, const QString& text_2, const QString& text_3, int account_choice, int value_5, int category_choice, int planned_flag, int provenance_choice, int occurrence_index), (text_1, text_2, text_3, account_choice, value_5, category_choice, planned_flag, provenance_choice, occurrence_index)) \
    CALLBACK(void, delete_transaction, (const QString& transaction_id), (transaction_id)) \
    CALLBACK(void, transaction_kind_changed, (int value_1), (value_1)) \
    CALLBACK(void, apply_category_suggestion, (const QString& text_1), (text_1)) \
    CALLBACK(void, refresh_split_lines, (int value_1), (value_1)) \
    CALLBACK(void, refresh_picker_a, (), ()) \
    CALLBACK(void, refresh_picker_b, (int value_1), (value_1)) \
    CALLBACK(void, refresh_picker_c, (int value_1, int value_2, const QString& text_3), (value_1, value_2, text_3)) \
    CALLBACK(void, refresh_picker_d, (const QString& text_1), (text_1)) \
    CALLBACK(void, find_occurrences, (), ()) \
    CALLBACK(void, confirm_planned_origin, (), ()) \
    CALLBACK(void, make_recurring_from_transaction, (), ()) \
    CALLBACK(void, new_transfer, (), ()) \
    CALLBACK(void, save_transfer, (const QString& text_1, const QString& text_2, const QString& text_3, int source_account_choice, int destination_account_choice, int planned_flag, int provenance_choice, int occurrence_index), (text_1, text_2, text_3, source_account_choice, destination_account_choice, planned_flag, provenance_choice, occurrence_index)) \
    CALLBACK(void, record_asset_transfer, (int value_1, int value_2, int value_3, const QString& text_4, const QString& text_5, const QString& text_6), (value_1, value_2, value_3, text_4, text_5, text_6)) \
    CALLBACK(void, cancel_recurring_occurrence, (const QString& text_1), (text_1)) \
    CALLBACK(void, save_mortgage_payment_correction, (const QString& text_1, const QString& text_2, const QString& text_3, const QString& text_4, int value_5), (text_1, text_2, text_3, text_4, value_5)) \
    CALLBACK(void, mortgage_split_changed, (const QString& text_1, const QString& text_2, const QString& text_3), (text_1, text_2, text_3)) \
    CALLBACK(void, cancel_mortgage_payment, (const QString& text_1), (text_1)) \
    CALLBACK(void, load_categories, (), ()) \
    CALLBACK(void, sync_default_categories, (), ()) \
    CALLBACK(void, check_category_in_use, (const QString& category_id), (category_id)) \
    CALLBACK(void, add_category, (const QString& text_1, int value_2), (text_1, value_2)) \
    CALLBACK(void, save_category, (const QString& text_1, int value_2), (text_1, value_2)) \
    CALLBACK(void, delete_category, (const QString& category_id), (category_id)) \
    CALLBACK(void, load_category_rules, (), ()) \
    CALLBACK(void, add_category_rule, (const QString& label_part, int category_choice), (label_part, category_choice)) \
    CALLBACK(void, delete_category_rule, (const QString& rule_id), (rule_id)) \
    CALLBACK(void, open_transactions_export, (), ()) \
    CALLBACK(void, export_browse_parent, (int value_1, const QString& text_2), (value_1, text_2)) \
    CALLBACK(void, export_transactions, (const QString& file_name), (file_name)) \
    CALLBACK(void, close_transactions_export, (), ())
