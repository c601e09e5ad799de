#pragma once

// Properties and list models of the transactions page and its editors.
// VALUE(type, name, default); LIST(row record, name, default rows).
#define QUILLMOOR_MW_PROPERTIES_TRANSACTIONS(VALUE, LIST) \
    LIST(QString, split_choices, {}) \
    LIST(QString, mortgage_payment_category_labels, {}) \
    LIST(ChoiceData, mortgage_payment_categories, {}) \
    VALUE(int, payment_correction_category_index, 0) \
    VALUE(QString, payment_correction_insurance_text, QString()) \
    VALUE(QString, payment_correction_interest_text, QString()) \
    VALUE(QString, payment_correction_loan_text, QString()) \
    VALUE(QString, payment_correction_original_insurance, QString()) \
    VALUE(QString, payment_correction_original_interest, QString()) \
    VALUE(QString, payment_correction_original_principal, QString()) \
    VALUE(QString, payment_correction_original_total, QString()) \
    VALUE(QString, payment_correction_principal_text, QString()) \
    VALUE(QString, payment_correction_total_text, QString()) \
    VALUE(int, editor_account_index, 0) \
    VALUE(QString, editor_account_name, QString()) \
    VALUE(QString, transaction_editor_text_a, QString()) \
    VALUE(QString, editor_signed_amount_text, QString()) \
    VALUE(int, editor_category_index, 0) \
    VALUE(QString, editor_date, QStringLiteral("30/09/2026")) \
    VALUE(int, editor_is_credit, 0) \
    VALUE(QString, transaction_editor_text_b, QString()) \
    VALUE(int, editor_transaction_kind, 0) \
    VALUE(QString, editor_payment_date, QString()) \
    VALUE(int, editor_status_index, 0) \
    VALUE(int, editor_suggestion_index, -1) \
    VALUE(QString, occurrence_due_date_text, QString()) \
    VALUE(int, occurrence_choice_index, -1) \
    LIST(QString, occurrence_candidates, {}) \
    VALUE(int, planned_origin_choice, 1) \
    VALUE(QString, occurrence_message, QString()) \
    VALUE(bool, picker_flag, false) \
    VALUE(QString, picker_text_a, QString()) \
    LIST(ChoiceData, category_picker_items, {}) \
    VALUE(QString, picker_text_b, QStringLiteral("—")) \
    VALUE(QString, picker_text_c, QStringLiteral("+0.00")) \
    VALUE(QString, picker_text_d, QStringLiteral("—")) \
    LIST(QString, transaction_filter_accounts, {QStringLiteral("Tous les comptes")}) \
    LIST(QString, transaction_filter_categories, {}) \
    VALUE(bool, editor_busy, false) \
    LIST(QString, editor_category_labels, {}) \
    LIST(ChoiceData, editor_category_items, {}) \
    VALUE(QString, editor_transaction_id, QString()) \
    LIST(QString, transaction_filter_a, {}) \
    VALUE(int, transaction_filter_a_index, 0) \
    LIST(QString, transaction_filter_b, {}) \
    VALUE(int, transaction_filter_b_index, 0) \
    LIST(TransactionData, transactions, {}) \
    VALUE(int, editor_mode, 0) \
    VALUE(QString, transactions_status_text, QString()) \
    VALUE(bool, transactions_total_count, false) \
    VALUE(QString, transactions_notice_text, QString()) \
    VALUE(bool, transactions_state, true) \
    VALUE(QString, transfer_amount_text, QString()) \
    VALUE(int, transfer_choice_c, 0) \
    VALUE(QString, transfer_date, QStringLiteral("30/09/2026")) \
    VALUE(int, transfer_choice_a, 0) \
    LIST(QString, split_lines, {}) \
    VALUE(QString, transfer_id, QString()) \
    VALUE(QString, transfer_label, QString()) \
    VALUE(int, transfer_choice_b, 0) \
    VALUE(int, transfer_status_index, 0) \
    VALUE(int, transfer_choice_d, 0)
