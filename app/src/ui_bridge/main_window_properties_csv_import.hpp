#pragma once

// Properties and list models of the CSV import section and the CSV file chooser.
// VALUE(type, name, default); LIST(row record, name, default rows).
// clang-format off
#define QUILLMOOR_MW_PROPERTIES_CSV_IMPORT(VALUE, LIST) \
    VALUE(int, import_account_index, 0) /* chosen target account, index in `import_accounts`; edited on the settings page */ \
    LIST(QString, import_accounts, {}) /* target account choices of the CSV import */ \
    VALUE(int, import_amount_column, 2) /* CSV column of the signed amount; edited on the settings page */ \
    VALUE(int, import_amount_type_index, 0) /* the amount's columns, a value of ImportAmountTypes (choices "Montant signé", "Débit / Crédit"); edited on the settings page */ \
    VALUE(QString, import_error_text, QString()) /* the preview's notice: rows left in error, or why nothing can be imported */ \
    VALUE(int, import_category_column, 0) /* optional category column, 0 none, else column index + 1; edited on the settings page */ \
    LIST(QString, import_column_choices_a, {}) /* the chosen file's column names: choices of the date, label, amount, debit and credit columns */ \
    VALUE(int, import_credit_column, 3) /* CSV column of credits; edited on the settings page */ \
    LIST(PlaceData, import_places, {}) /* places of the CSV file chooser */ \
    VALUE(int, import_date_format_index, 0) /* date format choice, a value of csv::CsvDateFormat in its order (`Auto` first, to which a new file resets it); edited on the settings page */ \
    VALUE(int, import_guessed_date_order, 0) /* the analysed dates' order was guessed (QUILLMOOR_GUESSED_DATE_ORDERS): not, day first, month first */ \
    VALUE(int, import_date_column, 0) /* CSV column of the date; edited on the settings page */ \
    VALUE(int, import_debit_column, 2) /* CSV column of debits; edited on the settings page */ \
    VALUE(int, import_delimiter_index, 0) /* delimiter choice (QUILLMOOR_CSV_DELIMITERS): "Point-virgule", "Virgule", "Tabulation"; edited on the settings page */ \
    VALUE(QString, csv_chooser_folder_path, QString()) /* folder shown by the CSV file chooser */ \
    VALUE(int, import_refused_field, 0) /* the field of the import form `import_status_text` refuses (editor_values.hpp): the account, the file, a mapping column, or none */ \
    VALUE(QString, import_status_text, QString()) /* status line of the CSV import form */ \
    VALUE(QString, csv_chooser_status_text, QString()) /* the CSV file chooser's own line: a folder that did not open, or the refusal of the file chosen in its listing; the import form never shows it */ \
    VALUE(bool, csv_chooser_file_refused, false) /* `csv_chooser_status_text` refuses the file chosen in the listing */ \
    VALUE(QStringList, import_kept_refusals, QStringList()) /* the refusals of the import form's fields that stand beside the one `import_status_text` shows, each at the number `import_refused_field` gives its field, empty where a field holds none */ \
    VALUE(QString, import_file_name, QString()) /* chosen CSV file */ \
    LIST(FileEntryData, import_entries, {}) /* entries of the CSV file chooser's folder */ \
    VALUE(bool, import_has_header, true) /* the CSV file has a header row; edited on the settings page */ \
    LIST(ImportHistoryData, import_history, {}) /* rows of the import history */ \
    VALUE(int, import_label_column, 1) /* CSV column of the description; edited on the settings page */ \
    VALUE(bool, import_busy, false) /* an analysis or an import is running */ \
    LIST(QString, import_column_choices_b, {}) /* "Aucune" then the column names: choices of the optional category and reference columns */ \
    VALUE(bool, csv_chooser_open, false) /* the CSV file chooser is shown */ \
    LIST(PathSegmentData, import_path_parts, {}) /* segments of the CSV file chooser's path bar */ \
    LIST(ImportPreviewData, import_preview_rows, {}) /* rows of the import preview table */ \
    VALUE(QStringList, import_amount_shapes, QStringList()) /* the preview rows' amount texts, each once per shape, digits written 0: what the preview's amount column is measured by */ \
    VALUE(bool, import_preview_state, false) /* the analysed preview may be imported (some valid rows, none repeating a posted scheduled payment) */ \
    VALUE(int, import_reference_column, 0) /* optional reference column, 0 none, else column index + 1; edited on the settings page */ \
    VALUE(QString, csv_chooser_path, QString()) /* folder recorded when the CSV file chooser opens; the chooser shows `csv_chooser_folder_path` */ \
    VALUE(QString, import_file_message, QString()) /* the success line of the last import ("12 transactions importées dans Courant.") */ \
    VALUE(QString, import_summary_text, QString()) /* summary of the import preview */ \
    VALUE(int, import_has_matched_occurrences, 0) /* the number of previewed rows an import would write (the import button's count) */
// clang-format on
