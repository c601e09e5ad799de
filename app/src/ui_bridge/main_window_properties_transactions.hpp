#pragma once

// Properties and list models of the transactions page and its editors.
// VALUE(type, name, default); LIST(row record, name, default rows).
// clang-format off
#define QUILLMOOR_MW_PROPERTIES_TRANSACTIONS(VALUE, LIST) \
    LIST(QString, split_choices, {}) /* financial assets offered by a transfer to or from an asset (the labels `transfer_choice_c` indexes) */ \
    LIST(QString, mortgage_payment_category_labels, {}) /* labels of the payment-category choices of the loan-payment correction form */ \
    LIST(ChoiceData, mortgage_payment_categories, {}) /* payment-category choices of the loan-payment correction form (text and index) */ \
    VALUE(int, payment_correction_category_index, 0) /* payment category chosen in the loan-payment correction, index in `mortgage_payment_category_labels` (0 "Aucune catégorie"); edited on the transactions page */ \
    VALUE(QString, payment_correction_insurance_text, QString()) /* insurance share typed in the loan-payment correction (amount without sign); edited on the transactions page */ \
    VALUE(QString, payment_correction_interest_text, QString()) /* interest share typed in the loan-payment correction (amount without sign); edited on the transactions page */ \
    VALUE(QString, payment_correction_loan_text, QString()) /* name of the loan of the payment being corrected or cancelled */ \
    VALUE(QString, payment_correction_original_insurance, QString()) /* insurance share as recorded when the payment was opened (shown by the cancellation confirmation) */ \
    VALUE(QString, payment_correction_original_interest, QString()) /* interest share as recorded when the payment was opened (shown by the cancellation confirmation) */ \
    VALUE(QString, payment_correction_original_principal, QString()) /* principal repaid as recorded when the payment was opened (shown by the cancellation confirmation) */ \
    VALUE(QString, payment_correction_original_total, QString()) /* amount paid as recorded when the payment was opened, money text (shown by the cancellation confirmation) */ \
    VALUE(QString, payment_correction_principal_text, QString()) /* principal share typed in the loan-payment correction (amount without sign); edited on the transactions page */ \
    VALUE(QString, payment_correction_total_text, QString()) /* sum of the three shares being typed, money text, recomputed by `mortgage_split_changed` */ \
    VALUE(int, editor_account_index, 0) /* account chosen in the transaction editor, index in `transaction_filter_categories`; edited on the transactions page */ \
    VALUE(QString, editor_account_name, QString()) /* name of the chosen account of the transaction editor */ \
    VALUE(QString, transaction_editor_text_a, QString()) /* amount typed in the transaction editor, without sign; edited on the transactions page */ \
    VALUE(QString, editor_signed_amount_text, QString()) /* signed money text of the edited transaction, shown by the cancellation confirmation (empty for a new one) */ \
    VALUE(int, editor_category_index, 0) /* chosen category of the transaction editor: 0 none, n the n-th entry of the editor's category list; edited on the transactions page */ \
    VALUE(QString, editor_date, QStringLiteral("30/09/2026")) /* date field of the transaction editor, in the user's date format (today for a new transaction); edited on the transactions page */ \
    VALUE(int, editor_is_credit, 0) /* direction of the transaction in the editor, a value of EditorDirection; edited on the transactions page */ \
    VALUE(QString, transaction_editor_text_b, QString()) /* label typed in the transaction editor; edited on the transactions page */ \
    VALUE(int, editor_transaction_kind, 0) /* protection of the edited transaction, a value of TransactionProtections (`loan_payment`: Save sends a correction; `loading` while it is being read; `none` for a new one) */ \
    VALUE(QString, editor_payment_date, QString()) /* originally scheduled due date of the occurrence the edited transaction realises, user's date format (empty otherwise) */ \
    VALUE(int, editor_status_index, 0) /* status of the edited transaction, a value of TransactionStatuses; edited on the transactions page */ \
    VALUE(int, editor_suggestion_index, -1) /* category index last set by applying a category suggestion (-1 when none) */ \
    VALUE(QString, occurrence_due_date_text, QString()) /* due date typed to look up the planned occurrences a planned transaction may realise; read by `find_occurrences`; edited on the transactions page */ \
    VALUE(bool, occurrence_due_date_proposed, false) /* `occurrence_due_date_text` is the program's proposal (the item's own day), not the date of the occurrence a stored item is linked to */ \
    VALUE(int, occurrence_choice_index, -1) /* chosen occurrence in `occurrence_candidates` (-1 when none); edited on the transactions page */ \
    LIST(QString, occurrence_candidates, {}) /* planned occurrences offered for linking a planned transaction */ \
    VALUE(int, planned_origin_choice, 1) /* provenance chosen for a planned transaction or transfer, a value of ProvenanceChoices (linked: to the chosen occurrence); edited on the transactions page */ \
    VALUE(QString, occurrence_message, QString()) /* notice under the provenance choice (search, confirmation or load outcome), already in the UI language */ \
    VALUE(bool, split_refused_category, false) /* the refused split line is refused for its missing category, not its amount */ \
    VALUE(int, split_refused_line, -1) /* the split line a refusal of the split names (its amount does not read, its category is missing), -1 for the split as a whole */ \
    VALUE(bool, picker_flag, false) /* the splits are complete: the amount is valid, no split amount is in error and nothing is left to allocate */ \
    VALUE(QString, picker_text_a, QString()) /* problem of the split lines (a French back-end message, translated when shown; empty when none) */ \
    LIST(ChoiceData, category_picker_items, {}) /* split lines of the transaction editor (text = amount typed, value = category index in `editor_category_labels`) */ \
    VALUE(QString, picker_text_b, QStringLiteral("—")) /* amount of the transaction as money text ("—" when the amount is invalid) */ \
    VALUE(QString, picker_text_c, QStringLiteral("+0.00")) /* sum of the split amounts as money text */ \
    VALUE(QString, picker_text_d, QStringLiteral("—")) /* amount left to allocate as money text ("—" when it cannot be computed) */ \
    LIST(QString, transaction_filter_accounts, {QStringLiteral("Tous les comptes")}) /* account filter choices of the transactions page ("Tous les comptes" first) */ \
    LIST(QString, transaction_filter_categories, {}) /* account labels of the editors (the list `editor_account_index` and `transfer_choice_b` index) */ \
    VALUE(bool, editor_busy, false) /* an action of the transaction editor is running (false when an editor opens); edited on the transactions page */ \
    LIST(QString, editor_category_labels, {}) /* category labels offered by the transaction editor ("Aucune catégorie" first) */ \
    LIST(ChoiceData, editor_category_items, {}) /* category items of the transaction editor (text and index) */ \
    VALUE(QString, editor_transaction_id, QString()) /* identifier of the transaction in the editor (empty for a new one) */ \
    LIST(QString, transaction_filter_a, {}) /* entries of the category filter ("Toutes les catégories" first) */ \
    VALUE(int, transaction_filter_a_index, 0) /* chosen entry of the category filter, index in `transaction_filter_a` (0 all); edited on the transactions page */ \
    LIST(QString, transaction_filter_b, {}) /* entries of the subcategory filter ("Toutes les sous-catégories" first) */ \
    VALUE(int, transaction_filter_b_index, 0) /* chosen entry of the subcategory filter, index in `transaction_filter_b` (0 all; reset when the category changes); edited on the transactions page */ \
    LIST(TransactionData, transactions, {}) /* rows of the transactions table (one page, extended by `load_more_transactions`) */ \
    VALUE(int, editor_mode, 0) /* what the transaction editor shows, a value of TransactionEditorModes; edited on the transactions page */ \
    VALUE(QString, transactions_status_text, QString()) /* outcome message of the last transaction action (a French back-end message) */ \
    VALUE(int, transactions_refused_field, 0) /* the field of the transaction editor that `transactions_status_text` refuses, a value of TransactionRefusedFields (`none`: shown above the footer) */ \
    VALUE(QStringList, transactions_kept_refusals, QStringList()) /* the refusals of the transaction editor's fields that stand beside the one `transactions_status_text` shows, each at the number `transactions_refused_field` gives its field, empty where a field holds none */ \
    VALUE(bool, transactions_total_count, false) /* more rows of the list can be loaded (the table's "Charger plus" footer exists while true) */ \
    VALUE(QString, transactions_notice_text, QString()) /* failure message of the last list load (a French back-end message); empty after a successful load */ \
    VALUE(bool, transactions_busy, true) /* a page of the list is being loaded, or a deletion or an occurrence cancellation runs */ \
    VALUE(bool, transactions_stale, false) /* the rows listed answer other filters than the boxes show, and the answer to those is being loaded */ \
    VALUE(QString, transfer_amount_text, QString()) /* amount of the transfer (without sign, in the user's money format); edited on the transactions page */ \
    VALUE(int, transfer_choice_c, 0) /* financial asset chosen for a transfer with an asset, index in `split_choices`; edited on the transactions page */ \
    VALUE(QString, transfer_date, QStringLiteral("30/09/2026")) /* date of the transfer in the user's date format (today for a new transfer); edited on the transactions page */ \
    VALUE(int, transfer_choice_a, 0) /* destination account of a transfer, index in `split_lines`; edited on the transactions page */ \
    LIST(QString, split_lines, {}) /* destination accounts offered by a transfer (the labels `transfer_choice_a` indexes) */ \
    VALUE(QString, transfer_id, QString()) /* identifier of the transfer in the editor (empty for a new transfer) */ \
    VALUE(QString, transfer_label, QString()) /* label of the transfer; edited on the transactions page */ \
    VALUE(int, transfer_choice_b, 0) /* source account of a transfer, index in `transaction_filter_categories`; edited on the transactions page */ \
    VALUE(int, transfer_status_index, 0) /* status of the transfer, a value of TransactionStatuses; edited on the transactions page */ \
    VALUE(bool, cancellation_dialog_open, false) /* the cancellation confirmation of a posted payment is shown; edited on the transactions page */ \
    VALUE(int, transfer_choice_d, 0) /* kind of transfer, a value of TransferKinds; edited on the transactions page */
// clang-format on
