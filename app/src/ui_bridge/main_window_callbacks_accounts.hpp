#pragma once

// Callbacks handled by the accounts controller.
// CALLBACK(result, name, (parameters), (arguments)).
// clang-format off
#define QUILLMOOR_MW_CALLBACKS_ACCOUNTS(CALLBACK) \
    CALLBACK(void, load_accounts, (), ()) \
    CALLBACK(void, load_balance_chart, (), ()) \
    CALLBACK(void, new_account, (), ()) \
    CALLBACK(void, save_account, (const QString& name, const QString& currency_code, const QString& opening_balance, int type_index, const QString& iban), (name, currency_code, opening_balance, type_index, iban)) \
    CALLBACK(void, delete_account, (const QString& account_id), (account_id)) \
    CALLBACK(void, refresh_owner_options, (const QString& person_id), (person_id)) \
    CALLBACK(void, copy_iban, (), ()) \
    /* "Rapprocher" with the chosen account's id: closes the editor, resets the panel's results, opens the panel */ \
    CALLBACK(void, open_reconciliation, (const QString& account_id), (account_id)) \
    /* "Calculer l'écart" (or Return in the panel): checks the statement of the account `account_row` of `accounts`, whose id the panel passes, refusing a date or balance that does not read */ \
    CALLBACK(void, reconciliation_date_changed, (const QString& statement_date, int account_row, const QString& statement_balance), (statement_date, account_row, statement_balance)) \
    /* the statement date typed or the panel's account chosen: checks the statement as above, but a date or balance that does not read yet is refused only at the next press */ \
    CALLBACK(void, reconciliation_statement_edited, (const QString& statement_date, int account_row, const QString& statement_balance), (statement_date, account_row, statement_balance)) \
    CALLBACK(void, add_reconciliation, (const QString& statement_date, int account_row, const QString& statement_balance), (statement_date, account_row, statement_balance)) \
    CALLBACK(void, open_account_history, (const QString& account_id), (account_id)) \
    /* a row of the accounts table was clicked: loads that account into the editor */ \
    CALLBACK(void, edit_account, (const QString& account_id), (account_id))
// clang-format on
