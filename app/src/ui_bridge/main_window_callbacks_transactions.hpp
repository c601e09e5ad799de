#pragma once

// Callbacks handled by the transactions controller (transactions, transfers, categories, rules, export).
// CALLBACK(result, name, (parameters), (arguments)).
// clang-format off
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
    CALLBACK(void, save_transaction, (int account_choice, const QString& date, int direction, const QString& amount, const QString& description, int category_choice, int planned_flag, int provenance_choice, int occurrence_index), (account_choice, date, direction, amount, description, category_choice, planned_flag, provenance_choice, occurrence_index)) \
    CALLBACK(void, delete_transaction, (const QString& transaction_id), (transaction_id)) \
    CALLBACK(void, transaction_kind_changed, (int direction), (direction)) \
    CALLBACK(void, apply_category_suggestion, (const QString& description), (description)) \
    CALLBACK(void, refresh_split_lines, (int split_row), (split_row)) /* the source account of a transfer changed (its new index) */ \
    CALLBACK(void, refresh_picker_a, (), ()) /* add a split line */ \
    CALLBACK(void, refresh_picker_b, (int choice_index), (choice_index)) /* remove the split line at this index */ \
    CALLBACK(void, refresh_picker_c, (int split_row, int category_choice, const QString& amount), (split_row, category_choice, amount)) /* a split line's category or amount changed */ \
    CALLBACK(void, refresh_picker_d, (const QString& amount), (amount)) /* the transaction's amount changed: the splits summary is computed again */ \
    CALLBACK(void, find_occurrences, (), ()) \
    CALLBACK(void, confirm_planned_origin, (), ()) \
    CALLBACK(void, make_recurring_from_transaction, (), ()) \
    CALLBACK(void, new_transfer, (), ()) \
    CALLBACK(void, save_transfer, (int source_account_choice, int destination_account_choice, const QString& date, const QString& amount, const QString& description, int planned_flag, int provenance_choice, int occurrence_index), (source_account_choice, destination_account_choice, date, amount, description, planned_flag, provenance_choice, occurrence_index)) \
    CALLBACK(void, record_asset_transfer, (int transfer_kind, int account_index, int asset_index, const QString& date, const QString& amount, const QString& description), (transfer_kind, account_index, asset_index, date, amount, description)) \
    CALLBACK(void, cancel_recurring_occurrence, (const QString& transaction_id), (transaction_id)) \
    CALLBACK(void, save_mortgage_payment_correction, (const QString& transaction_id, const QString& principal, const QString& interest, const QString& insurance, int category_choice), (transaction_id, principal, interest, insurance, category_choice)) \
    CALLBACK(void, mortgage_split_changed, (const QString& principal, const QString& interest, const QString& insurance), (principal, interest, insurance)) \
    CALLBACK(void, cancel_mortgage_payment, (const QString& transaction_id), (transaction_id)) \
    CALLBACK(void, load_categories, (), ()) \
    CALLBACK(void, sync_default_categories, (), ()) \
    CALLBACK(void, check_category_in_use, (const QString& category_id), (category_id)) \
    CALLBACK(void, add_category, (const QString& name, int kind_index), (name, kind_index)) \
    CALLBACK(void, save_category, (const QString& name, int kind_index), (name, kind_index)) \
    CALLBACK(void, delete_category, (const QString& category_id), (category_id)) \
    CALLBACK(void, load_category_rules, (), ()) \
    CALLBACK(void, add_category_rule, (const QString& label_part, int category_choice), (label_part, category_choice)) \
    CALLBACK(void, delete_category_rule, (const QString& rule_id), (rule_id)) \
    CALLBACK(void, open_transactions_export, (), ()) \
    CALLBACK(void, export_browse_parent, (int navigation_code, const QString& path), (navigation_code, path)) \
    CALLBACK(void, export_transactions, (const QString& file_name), (file_name)) \
    CALLBACK(void, close_transactions_export, (), ())
// clang-format on
