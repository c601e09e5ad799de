#pragma once

// The numbered values the windows' properties and rows hold where a number stands for a name:
// which field a refusal stands under, which form an editor shows, which insurance a loan form
// reads, which kind of entry a file chooser lists. VALUE(name, value).
// The controllers make their enumerations from these lists (QUILLMOOR_ENUMERATOR) and QML
// reads them by name through the singletons of page_values.hpp, so a renumbered value moves
// on both sides at once.

// Makes an enumeration's list of enumerators from one of these lists.
#define QUILLMOOR_ENUMERATOR(name, value) name = value,
// Makes the case labels of a list's values, for a function that tells whether a number from the
// window is one of them: `switch (number) { QUILLMOOR_ACCOUNT_TYPES(QUILLMOOR_LISTED_CASE) return
// true; default: return false; }`.
#define QUILLMOOR_LISTED_CASE(name, value) case value:

// The part of the transaction editor that `transactions_status_text` refuses (the transfer
// form's amount and date as the transaction's, a loan payment's correction its three parts and its category);
// `none` stands above the footer.
#define QUILLMOOR_TRANSACTION_REFUSED_FIELDS(VALUE) \
    VALUE(none, 0)                                  \
    VALUE(amount, 1)                                \
    VALUE(splits, 2)                                \
    VALUE(account, 3)                               \
    VALUE(date, 4)                                  \
    VALUE(label, 5)                                 \
    VALUE(principal, 6)                             \
    VALUE(interest, 7)                              \
    VALUE(insurance, 8)                             \
    VALUE(payment_category, 9)                      \
    VALUE(occurrence_date, 10)

// The field of the account editor that its status line refuses; `none` stands above the
// footer, `deletion` beside the delete button.
#define QUILLMOOR_ACCOUNT_REFUSED_FIELDS(VALUE) \
    VALUE(none, 0)                              \
    VALUE(name, 1)                              \
    VALUE(iban, 2)                              \
    VALUE(currency, 3)                          \
    VALUE(opening, 4)                           \
    VALUE(owners, 5)                            \
    VALUE(deletion, 6)

// The field of the reconciliation panel that `reconciliation_error` refuses; `none` stands
// under the figures.
#define QUILLMOOR_RECONCILIATION_REFUSED_FIELDS(VALUE) \
    VALUE(none, 0)                                     \
    VALUE(statement_date, 1)                           \
    VALUE(statement_balance, 2)

// The field of the scheduled-payment rule editor that its status line refuses (`label` a
// label longer than a transaction's may be, or none); `none` stands above the footer.
#define QUILLMOOR_RULE_REFUSED_FIELDS(VALUE) \
    VALUE(none, 0)                           \
    VALUE(destination, 1)                    \
    VALUE(account, 2)                        \
    VALUE(amount, 3)                         \
    VALUE(start, 4)                          \
    VALUE(end, 5)                            \
    VALUE(label, 6)

// The field of the net-worth editor that `net_worth_status_text` refuses; `none` stands
// above the footer.
#define QUILLMOOR_NET_WORTH_REFUSED_FIELDS(VALUE) \
    VALUE(none, 0)                                \
    VALUE(currency, 1)                            \
    VALUE(principal, 2)                           \
    VALUE(outstanding, 3)                         \
    VALUE(start_date, 4)                          \
    VALUE(duration, 5)                            \
    VALUE(rate, 6)                                \
    VALUE(first_installment, 7)                   \
    VALUE(payment_day, 8)                         \
    VALUE(insurance, 9)                           \
    VALUE(first_period, 10)                       \
    VALUE(account, 11)                            \
    VALUE(linked_asset, 12)                       \
    VALUE(owners, 13)                             \
    VALUE(acquisition_date, 14)                   \
    VALUE(acquisition_cost, 15)                   \
    VALUE(valuation_date, 16)                     \
    VALUE(initial_value, 17)                      \
    VALUE(monthly_payment, 18)                    \
    VALUE(name, 19)                               \
    VALUE(lender, 20)

// What the opening-password panel refuses (`open_password_error`): the new password too short
// or too long (under the new password), a confirmation that differs (under the
// confirmation), a wrong current password (under it), a save that failed (above the
// buttons); `none` while nothing is refused.
#define QUILLMOOR_OPEN_PASSWORD_REFUSALS(VALUE) \
    VALUE(none, 0)                              \
    VALUE(too_short, 1)                         \
    VALUE(too_long, 2)                          \
    VALUE(confirmation, 3)                      \
    VALUE(current_password, 4)                  \
    VALUE(save_failed, 5)

// What the users section refuses of a name typed in the add-user or the first-user form,
// under that name: empty or longer than a name may be, or read alike another user's.
#define QUILLMOOR_USER_NAME_REFUSALS(VALUE) \
    VALUE(length, 1)                        \
    VALUE(taken, 2)

// The field of the backup chooser that `backup_refused_field` names: the new backup's file
// name (missing, with a path, of another extension), under it; `none` for what the line
// under the listing says of a folder or a write that failed.
#define QUILLMOOR_BACKUP_REFUSED_FIELDS(VALUE) \
    VALUE(none, 0)                             \
    VALUE(file_name, 1)

// The field of the start-up window's file chooser that `refused_field` names: the new data
// file's name (missing, with a path, of another extension, too long, naming a file that
// exists), under it, held until another name reads; the file chosen in the listing (no data
// file, a damaged one), held until another entry is selected; `none` for what the line says
// of a folder or of a write that failed.
#define QUILLMOOR_STARTUP_REFUSED_FIELDS(VALUE) \
    VALUE(none, 0)                              \
    VALUE(file_name, 1)                         \
    VALUE(chosen_file, 2)

// The field of the transactions' export chooser that `export_refused_field` names: the file's
// name (missing, with a path, of another extension, already taken), under it; `none` for a
// folder that cannot be read or a file that could not be written.
#define QUILLMOOR_EXPORT_REFUSED_FIELDS(VALUE) \
    VALUE(none, 0)                             \
    VALUE(file_name, 1)

// The field of the import form that `import_status_text` refuses (`import_refused_field`):
// the target account, the file (a file that does not read), or the mapping's column choice a
// refusal names; `none` for the line under the form's buttons; `import_action` for an import
// of the preview's rows that failed, beside the preview's import button.
#define QUILLMOOR_IMPORT_REFUSED_FIELDS(VALUE) \
    VALUE(none, 0)                             \
    VALUE(account, 1)                          \
    VALUE(file, 2)                             \
    VALUE(date, 3)                             \
    VALUE(label, 4)                            \
    VALUE(amount, 5)                           \
    VALUE(debit, 6)                            \
    VALUE(credit, 7)                           \
    VALUE(category, 8)                         \
    VALUE(import_action, 9)

// What the transaction editor shows (`editor_mode`).
#define QUILLMOOR_TRANSACTION_EDITOR_MODES(VALUE) \
    VALUE(closed, 0)                              \
    VALUE(transaction, 1)                         \
    VALUE(transfer, 2)

// What the editor docked beside the net-worth management tables shows
// (`net_worth_editor_mode`).
#define QUILLMOOR_NET_WORTH_EDITOR_MODES(VALUE) \
    VALUE(closed, 0)                            \
    VALUE(new_asset, 1)                         \
    VALUE(asset, 2)                             \
    VALUE(new_liability, 3)                     \
    VALUE(liability, 4)

// Which opening-password form the settings page shows (`open_password_mode`): setting or
// changing the password, or removing it.
#define QUILLMOOR_OPEN_PASSWORD_MODES(VALUE) \
    VALUE(closed, 0)                         \
    VALUE(edit, 1)                           \
    VALUE(remove, 2)

// The insurance the detailed loan form reads (`detailed_loan_insurance_kind`): none, a fixed
// monthly amount, a rate on the initial or on the outstanding principal, a monthly schedule.
#define QUILLMOOR_LOAN_INSURANCE_KINDS(VALUE) \
    VALUE(none, 0)                            \
    VALUE(monthly_amount, 1)                  \
    VALUE(initial_rate, 2)                    \
    VALUE(outstanding_rate, 3)                \
    VALUE(schedule, 4)

// The field of the category editor that `categories_status_text` refuses (`parent` the main
// category of a subcategory); `none` stands above its buttons.
#define QUILLMOOR_CATEGORY_REFUSED_FIELDS(VALUE) \
    VALUE(none, 0)                               \
    VALUE(name, 1)                               \
    VALUE(parent, 2)

// The field of the budget line dialog, or the button of the budgets page, that
// `budgets_status_text` refuses; `amount` and `none` (a write that failed for another cause)
// stand under the amount (`none` at the page's header with the dialog closed); `copy` beside
// the copy to the next month, `new_line` beside "+ Catégorie".
#define QUILLMOOR_BUDGET_LINE_REFUSED_FIELDS(VALUE) \
    VALUE(none, 0)                                  \
    VALUE(category, 1)                              \
    VALUE(copy, 2)                                  \
    VALUE(new_line, 3)                              \
    VALUE(amount, 4)

// What the transaction open in the editor lets be changed (`editor_transaction_kind`): all of
// it, the occurrence of a scheduled payment it was posted from (its date and amount), a posted
// loan payment (Save sends a correction of its split), nothing of a linked operation nor of a
// reconciled one; `loading` while a stored transaction's protection is being read.
#define QUILLMOOR_TRANSACTION_PROTECTIONS(VALUE) \
    VALUE(none, 0)                               \
    VALUE(recurring, 1)                          \
    VALUE(loan_payment, 2)                       \
    VALUE(linked, 3)                             \
    VALUE(reconciled, 4)                         \
    VALUE(loading, 5)

// Which transfer the transaction editor's transfer form records (`transfer_choice_d`, the
// first argument of `record_asset_transfer`): between two accounts, from an account to a
// financial asset, or from a financial asset to an account.
#define QUILLMOOR_TRANSFER_KINDS(VALUE) \
    VALUE(between_accounts, 0)          \
    VALUE(to_asset, 1)                  \
    VALUE(from_asset, 2)

// What the scheduled-payment rule editor writes (`rule_editor_kind`): a payment on one
// account, or a transfer to another.
#define QUILLMOOR_RULE_KINDS(VALUE) \
    VALUE(payment, 0)               \
    VALUE(transfer, 1)

// Which net-worth delete confirmation is open (`net_worth_delete_kind`): none, an asset's or
// a liability's.
#define QUILLMOOR_NET_WORTH_DELETE_KINDS(VALUE) \
    VALUE(none, 0)                              \
    VALUE(asset, 1)                             \
    VALUE(liability, 2)

// How the detailed loan form counts the first installment's interest
// (`detailed_loan_first_period_kind`): over a normal period, pro rata from an interest start
// date, or as an amount typed in.
#define QUILLMOOR_LOAN_FIRST_PERIOD_KINDS(VALUE) \
    VALUE(normal, 0)                             \
    VALUE(prorata, 1)                            \
    VALUE(explicit_interest, 2)

// Why the unlock window's last attempt failed (`error_kind`): not at all, a wrong password, a
// file that cannot be read.
#define QUILLMOOR_UNLOCK_ERROR_KINDS(VALUE) \
    VALUE(none, 0)                          \
    VALUE(wrong_password, 1)                \
    VALUE(unreadable, 2)

// The start-up window's choice in progress (`choice_kind`): create a data file, open one,
// import a backup, or choose where a backup is restored.
#define QUILLMOOR_STARTUP_CHOICES(VALUE) \
    VALUE(create, 0)                     \
    VALUE(open, 1)                       \
    VALUE(import_backup, 2)              \
    VALUE(restore_location, 3)

// What an entry of a file chooser's listing is (its rows' `kind`).
#define QUILLMOOR_FILE_ENTRY_KINDS(VALUE) \
    VALUE(folder, 0)                      \
    VALUE(data_file, 1)                   \
    VALUE(backup_file, 2)                 \
    VALUE(csv_file, 3)

// What a calendar day's amount line sums (its `kind`): income, expenses, loan payments,
// transfers, or another bank movement (an account's opening balance).
#define QUILLMOOR_CALENDAR_MARKER_KINDS(VALUE) \
    VALUE(income, 1)                           \
    VALUE(expense, 2)                          \
    VALUE(loan_payment, 3)                     \
    VALUE(transfer, 4)                         \
    VALUE(other_movement, 5)

// The navigation codes a file chooser passes with its callbacks (`…_browse_parent`): open the
// path given with it, the history entry before or after the position, the parent of the
// current folder, the current folder again (so is every code above the list's), add it to the
// favourites or remove it, then refresh.
#define QUILLMOOR_BROWSE_ACTIONS(VALUE) \
    VALUE(open, 0)                      \
    VALUE(back, 1)                      \
    VALUE(forward, 2)                   \
    VALUE(parent_folder, 3)             \
    VALUE(refresh, 4)                   \
    VALUE(add_favorite, 5)              \
    VALUE(remove_favorite, 6)

// The status the transaction editor and its transfer form write (`editor_status_index`,
// `transfer_status_index`): posted or planned.
#define QUILLMOOR_TRANSACTION_STATUSES(VALUE) \
    VALUE(posted, 0)                          \
    VALUE(planned, 1)

// The provenance chosen for a planned transaction or transfer (`planned_origin_choice`):
// unknown, independent of any scheduled payment, or linked to the chosen occurrence.
#define QUILLMOOR_PROVENANCE_CHOICES(VALUE) \
    VALUE(unknown, 0)                       \
    VALUE(independent, 1)                   \
    VALUE(linked, 2)

// What the occurrence the posting dialog asks about does to its account
// (`post_dialog_direction`): takes money out, brings it in, or moves it between two accounts.
#define QUILLMOOR_POST_DIRECTIONS(VALUE) \
    VALUE(outgoing, 0)                   \
    VALUE(incoming, 1)                   \
    VALUE(transfer, 2)

// Why the account editor's currency is locked (`account_editor_lock_cause`): not at all, by
// operations, by the opening balance alone, by a confirmed reconciliation, by a scheduled
// payment or a loan that uses the account.
#define QUILLMOOR_ACCOUNT_CURRENCY_LOCKS(VALUE) \
    VALUE(none, 0)                              \
    VALUE(operations, 1)                        \
    VALUE(opening_balance, 2)                   \
    VALUE(reconciliation, 3)                    \
    VALUE(schedule, 4)

// The tabs of the settings' categories section (`categories_tab_index`): every category, the
// expense ones, the income ones, the automatic rules.
#define QUILLMOOR_CATEGORY_TABS(VALUE) \
    VALUE(all, 0)                      \
    VALUE(expenses, 1)                 \
    VALUE(income, 2)                   \
    VALUE(rules, 3)

// The order an import's analysis supposed for dates none of which tells it
// (`import_guessed_date_order`): none supposed, day then month, month then day.
#define QUILLMOOR_GUESSED_DATE_ORDERS(VALUE) \
    VALUE(none, 0)                           \
    VALUE(day_first, 1)                      \
    VALUE(month_first, 2)

// Where the loan of the detailed loan form stands (`loan_status_index`): a new loan, or one
// already under way (its outstanding principal at a reference date).
#define QUILLMOOR_LOAN_STATUSES(VALUE) \
    VALUE(new_loan, 0)                 \
    VALUE(under_way, 1)

// The side of a table row's or a calendar event's amount (`amount_sign`, the transaction
// rows' `direction`, the recent operations' `tone`): none (zero, a transfer), money in,
// money out.
#define QUILLMOOR_AMOUNT_SIGNS(VALUE) \
    VALUE(none, 0)                    \
    VALUE(positive, 1)                \
    VALUE(negative, 2)

// What became of an analysed line of a CSV import (the preview rows' `status`): it is imported,
// it is skipped, it is refused or keeps the file out (a danger), or it is imported with a note
// (a category its cell did not give).
#define QUILLMOOR_IMPORT_ROW_STATUSES(VALUE) \
    VALUE(valid, 0)                          \
    VALUE(skipped, 1)                        \
    VALUE(review, 2)                         \
    VALUE(noted, 3)

// The tone of a table row's state (`status_tone`): none shown, good, a warning, a danger.
#define QUILLMOOR_STATUS_TONES(VALUE) \
    VALUE(none, -1)                   \
    VALUE(good, 0)                    \
    VALUE(warning, 1)                 \
    VALUE(danger, 2)

// The tabs of the net-worth page (`net_worth_tab_index`): the overview, the management tables.
#define QUILLMOOR_NET_WORTH_TABS(VALUE) \
    VALUE(overview, 0)                  \
    VALUE(management, 1)

// The asset form's kind choice (`asset_form_kind_index`), in the order the form lists it.
#define QUILLMOOR_ASSET_KIND_CHOICES(VALUE) \
    VALUE(real_estate, 0)                   \
    VALUE(vehicle, 1)                       \
    VALUE(valuable, 2)                      \
    VALUE(other, 3)                         \
    VALUE(financial_asset, 4)

// The liability form's kind choice (`liability_form_kind_index`), in the order the form lists
// it; only a mortgage has a detailed loan form.
#define QUILLMOOR_LIABILITY_KIND_CHOICES(VALUE) \
    VALUE(mortgage, 0)                          \
    VALUE(car_loan, 1)                          \
    VALUE(personal_loan, 2)                     \
    VALUE(other_debt, 3)

// The type of an account (the account rows' `account_type`, `account_editor_type_index`), in
// the stored enumeration's order, which the account editor's type choice lists.
#define QUILLMOOR_ACCOUNT_TYPES(VALUE) \
    VALUE(checking, 0)                 \
    VALUE(savings, 1)                  \
    VALUE(cash, 2)                     \
    VALUE(credit_card, 3)              \
    VALUE(investment, 4)

// The kind the category editor's choice gives a new category (`category_editor_kind_index`):
// an expense or an income category.
#define QUILLMOOR_CATEGORY_KIND_CHOICES(VALUE) \
    VALUE(expense, 0)                          \
    VALUE(income, 1)

// The column separator the CSV import's form reads its file with (`import_delimiter_index`):
// a semicolon, a comma, a tab.
#define QUILLMOOR_CSV_DELIMITERS(VALUE) \
    VALUE(semicolon, 0)                 \
    VALUE(comma, 1)                     \
    VALUE(tab, 2)

// How the CSV import's mapping form reads amounts (`import_amount_type_index`): one signed
// amount column, or a debit and a credit column.
#define QUILLMOOR_IMPORT_AMOUNT_TYPES(VALUE) \
    VALUE(signed_amount, 0)                  \
    VALUE(debit_credit, 1)

// The side of the amount a transaction's or a scheduled payment's editor holds (the
// transaction editor's "editor_is_credit", the rule editor's `rule_editor_direction`): money
// out or money in.
#define QUILLMOOR_EDITOR_DIRECTIONS(VALUE) \
    VALUE(expense, 0)                      \
    VALUE(income, 1)

// The unit a loan form's duration is typed in, as its choice holds it (`detailed_loan_mode`).
#define QUILLMOOR_LOAN_DURATION_UNITS(VALUE) \
    VALUE(months, 0)                         \
    VALUE(years, 1)

// How a dialog, side panel, editor or question ends, as the control that ends it names it
// (`way_out` of its buttons): with a write — the item saved, a new one created, a statement
// confirmed, a payment posted, an item deleted or archived — or without one: cancelled by its
// own button or escaped with Escape, which every surface answers. Wherever it ends, the
// keyboard goes back to the control that opened it while that is shown, else to what stands
// for it. `none` is a control that ends nothing.
// The walks read these values too: the script reports each control's `way_out` as its number,
// and the walk of every state names the ways by this list, so a value added here needs its
// rows in the walk's table of surfaces.
#define QUILLMOOR_WAYS_OUT(VALUE) \
    VALUE(none, -1)               \
    VALUE(saved, 0)               \
    VALUE(created, 1)             \
    VALUE(confirmed, 2)           \
    VALUE(posted, 3)              \
    VALUE(deleted, 4)             \
    VALUE(archived, 5)            \
    VALUE(cancelled, 6)           \
    VALUE(escaped, 7)
