#pragma once

// Callbacks handled by the accounts controller.
// CALLBACK(result, name, (parameters), (arguments)).
#define QUILLMOOR_MW_CALLBACKS_ACCOUNTS(CALLBACK) \
    CALLBACK(void, load_accounts, (), ()) \
    CALLBACK(void, load_balance_chart, (), ()) \
    CALLBACK(void, new_account, (), ()) \
    CALLBACK(void, save_account, (const QString& text_1, int value_2, const QString& text_3, const QString& text_4, const QString& text_5), (text_1, value_2, text_3, text_4, text_5)) \
    CALLBACK(void, delete_account, (const QString& account_id), (account_id)) \
    CALLBACK(void, refresh_owner_options, (const QString& text_1), (text_1)) \
    CALLBACK(void, copy_iban, (), ()) \
    CALLBACK(void, open_reconciliation, (const QString& account_id), (account_id)) \
    CALLBACK(void, reconciliation_date_changed, (int value_1, const QString& account_id, const QString& date), (value_1, account_id, date)) \
    CALLBACK(void, add_reconciliation, (int value_1, const QString& account_id, const QString& date), (value_1, account_id, date)) \
    CALLBACK(void, open_account_history, (const QString& account_id), (account_id))
