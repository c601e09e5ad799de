#pragma once

// Properties and list models of the transactions page and its editors.
// VALUE(type, name, default); LIST(row record, name, default rows).
#define QUILLMOOR_MW_PROPERTIES_TRANSACTIONS(VALUE, LIST) \
    LIST(QString, split_choices, {}) /* choices offered by the split lines of the transaction editor */ \
    LIST(QString, mortgage_payment_category_labels, {}) /* labels of the payment-category choices of the loan-payment correction form */ \
    LIST(ChoiceData, mortgage_payment_categories, {}) /* payment-category choices of the loan-payment correction form (text and index) */ \
    VALUE(int, payment_correction_category_index, 0) /* payment-category choice of the loan-payment correction form (index in `mortgage_payment_categories`); edited on the transactions page */ \
    VALUE(QString, payment_correction_insurance_text, QString()) /* insurance field of the loan-payment correction form; edited on the transactions page */ \
    VALUE(QString, payment_correction_interest_text, QString()) /* interest field of the loan-payment correction form; edited on the transactions page */ \
    VALUE(QString, payment_correction_loan_text, QString()) /* loan of the payment being corrected */ \
    VALUE(QString, payment_correction_original_insurance, QString()) /* insurance of the payment before correction */ \
    VALUE(QString, payment_correction_original_interest, QString()) /* interest of the payment before correction */ \
    VALUE(QString, payment_correction_original_principal, QString()) /* principal of the payment before correction */ \
    VALUE(QString, payment_correction_original_total, QString()) /* total of the payment before correction */ \
    VALUE(QString, payment_correction_principal_text, QString()) /* principal field of the loan-payment correction form (user's money format); edited on the transactions page */ \
    VALUE(QString, payment_correction_total_text, QString()) /* total of the three fields, recomputed by `mortgage_split_changed` */ \
    VALUE(int, editor_account_index, 0) /* index of the chosen account in the transaction editor's account choices; edited on the transactions page */ \
    VALUE(QString, editor_account_name, QString()) /* name of the chosen account of the transaction editor */ \
    VALUE(QString, transaction_editor_text_a, QString()) /* text field of the transaction editor, passed third to `open_rule_from_transaction`; edited on the transactions page */ \
    VALUE(QString, editor_signed_amount_text, QString()) /* amount of the edited transaction as signed money text (empty for a new transaction) */ \
    VALUE(int, editor_category_index, 0) /* chosen category of the transaction editor: 0 none, n the n-th entry of the editor's category list; edited on the transactions page */ \
    VALUE(QString, editor_date, QStringLiteral("30/09/2026")) /* date field of the transaction editor, in the user's date format (today for a new transaction); edited on the transactions page */ \
    VALUE(int, editor_is_credit, 0) /* direction of the transaction in the editor: 1 income, 0 expense; edited on the transactions page */ \
    VALUE(QString, transaction_editor_text_b, QString()) /* label field of the transaction editor, passed fourth to `open_rule_from_transaction`; edited on the transactions page */ \
    VALUE(int, editor_transaction_kind, 0) /* kind of the transaction in the editor (0 for a new one); read by duplicate and make-recurring */ \
    VALUE(QString, editor_payment_date, QString()) /* date of the loan payment opened for correction, in the user's date format (empty otherwise) */ \
    VALUE(int, editor_status_index, 0) /* status choice of the transaction editor, set from the edited transaction (0 for a new one); edited on the transactions page */ \
    VALUE(int, editor_suggestion_index, -1) /* index of the category suggestion (-1 when none) */ \
    VALUE(QString, occurrence_due_date_text, QString()) /* due date typed for linking a planned transaction to an occurrence; read by `find_occurrences`; edited on the transactions page */ \
    VALUE(int, occurrence_choice_index, -1) /* chosen occurrence (-1 when none); read by `confirm_planned_origin`; edited on the transactions page */ \
    LIST(QString, occurrence_candidates, {}) /* planned occurrences offered for linking a planned transaction */ \
    VALUE(int, planned_origin_choice, 1) /* provenance choice of a planned transaction (default 1); read by `confirm_planned_origin`; edited on the transactions page */ \
    VALUE(QString, occurrence_message, QString()) /* message of the occurrence search */ \
    VALUE(bool, picker_flag, false) /* flag of the category picker texts */ \
    VALUE(QString, picker_text_a, QString()) /* first text of the category picker */ \
    LIST(ChoiceData, category_picker_items, {}) /* items of the category picker used by the editors (text and index) */ \
    VALUE(QString, picker_text_b, QStringLiteral("—")) /* second text of the category picker ("—" by default) */ \
    VALUE(QString, picker_text_c, QStringLiteral("+0.00")) /* signed amount text of the category picker ("+0.00" by default) */ \
    VALUE(QString, picker_text_d, QStringLiteral("—")) /* fourth text of the category picker ("—" by default) */ \
    LIST(QString, transaction_filter_accounts, {QStringLiteral("Tous les comptes")}) /* account filter choices of the transactions page ("Tous les comptes" first) */ \
    LIST(QString, transaction_filter_categories, {}) /* category filter choices of the transactions page */ \
    VALUE(bool, editor_busy, false) /* an action of the transaction editor is running; edited on the transactions page */ \
    LIST(QString, editor_category_labels, {}) /* category labels offered by the transaction editor ("Aucune catégorie" first) */ \
    LIST(ChoiceData, editor_category_items, {}) /* category items of the transaction editor (text and index) */ \
    VALUE(QString, editor_transaction_id, QString()) /* identifier of the transaction in the editor (empty for a new one) */ \
    LIST(QString, transaction_filter_a, {}) /* choices of the first filter list of the transactions page */ \
    VALUE(int, transaction_filter_a_index, 0) /* choice index of the first filter list of the transactions page; read when the list is loaded; edited on the transactions page */ \
    LIST(QString, transaction_filter_b, {}) /* choices of the second filter list of the transactions page */ \
    VALUE(int, transaction_filter_b_index, 0) /* choice index of the second filter list; read when the list is loaded; edited on the transactions page */ \
    LIST(TransactionData, transactions, {}) /* rows of the transactions table (one page, extended by `load_more_transactions`) */ \
    VALUE(int, editor_mode, 0) /* transaction editor: 0 closed, 1 transaction, 2 transfer; edited on the transactions page */ \
    VALUE(QString, transactions_status_text, QString()) /* error or status line of the transactions page and the editor */ \
    VALUE(bool, transactions_total_count, false) /* flag set with the list by the transactions result */ \
    VALUE(QString, transactions_notice_text, QString()) /* secondary text of the transactions page, cleared when the list loads */ \
    VALUE(bool, transactions_state, true) /* the transactions list is being loaded */ \
    VALUE(QString, transfer_amount_text, QString()) /* amount field of the transfer editor (absolute value in the user's money format); edited on the transactions page */ \
    VALUE(int, transfer_choice_c, 0) /* choice of the transfer editor, reset when a transfer is created and rebuilt with the split lines; edited on the transactions page */ \
    VALUE(QString, transfer_date, QStringLiteral("30/09/2026")) /* date field of the transfer editor (today when a transfer is created); edited on the transactions page */ \
    VALUE(int, transfer_choice_a, 0) /* account choice of the transfer editor, set from the edited transfer; edited on the transactions page */ \
    LIST(QString, split_lines, {}) /* split lines of the transaction editor */ \
    VALUE(QString, transfer_id, QString()) /* identifier of the transfer in the editor (a new identifier for a new transfer) */ \
    VALUE(QString, transfer_label, QString()) /* label field of the transfer editor; edited on the transactions page */ \
    VALUE(int, transfer_choice_b, 0) /* account choice of the transfer editor, set from the edited transfer; edited on the transactions page */ \
    VALUE(int, transfer_status_index, 0) /* status choice of the transfer editor; edited on the transactions page */ \
    VALUE(int, transfer_choice_d, 0) /* choice of the transfer editor reset when a transfer is created; edited on the transactions page */
