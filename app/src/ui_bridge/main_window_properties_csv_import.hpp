#pragma once

// Properties and list models of the CSV import section and the CSV file chooser.
// VALUE(type, name, default); LIST(row record, name, default rows).
#define QUILLMOOR_MW_PROPERTIES_CSV_IMPORT(VALUE, LIST) \
    VALUE(int, import_account_index, 0) \
    LIST(QString, import_accounts, {}) \
    VALUE(int, import_amount_column, 2) \
    VALUE(int, import_amount_type_index, 0) \
    VALUE(QString, import_error_text, QString()) \
    VALUE(int, import_category_column, 0) \
    LIST(QString, import_column_choices_a, {}) \
    VALUE(int, import_credit_column, 3) \
    LIST(PlaceData, import_places, {}) \
    VALUE(int, import_date_format_index, 0) \
    VALUE(int, import_date_column, 0) \
    VALUE(int, import_debit_column, 2) \
    VALUE(int, import_delimiter_index, 0) \
    VALUE(QString, csv_chooser_folder_path, QString()) \
    VALUE(QString, import_status_text, QString()) \
    VALUE(QString, import_file_name, QString()) \
    LIST(FileEntryData, import_entries, {}) \
    VALUE(bool, import_has_header, true) \
    LIST(ImportHistoryData, import_history, {}) \
    VALUE(int, import_label_column, 1) \
    VALUE(bool, import_busy, false) \
    LIST(QString, import_column_choices_b, {}) \
    VALUE(bool, csv_chooser_open, false) \
    LIST(PathSegmentData, import_path_parts, {}) \
    LIST(ImportPreviewData, import_preview_rows, {}) \
    VALUE(bool, import_preview_state, false) \
    VALUE(int, import_reference_column, 0) \
    VALUE(QString, csv_chooser_path, QString()) \
    VALUE(QString, import_file_message, QString()) \
    VALUE(QString, import_summary_text, QString()) \
    VALUE(int, import_has_matched_occurrences, 0)
