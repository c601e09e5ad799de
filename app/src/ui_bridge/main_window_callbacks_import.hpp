#pragma once

// Callbacks handled by the CSV import controller.
// CALLBACK(result, name, (parameters), (arguments)).
#define QUILLMOOR_MW_CALLBACKS_IMPORT(CALLBACK) \
    CALLBACK(void, load_import_history, (), ()) \
    CALLBACK(void, open_csv_chooser, (), ()) \
    CALLBACK(void, csv_browse_path, (const QString& path), (path)) \
    CALLBACK(void, csv_browse_parent, (int value_1, const QString& text_2), (value_1, text_2)) \
    CALLBACK(void, csv_browse_refresh, (bool flag_1), (flag_1)) \
    CALLBACK(void, csv_choose_file, (const QString& path, bool is_folder), (path, is_folder)) \
    CALLBACK(void, analyze_csv, (), ()) \
    CALLBACK(void, confirm_import_valid_rows, (), ()) \
    CALLBACK(void, import_csv, (), ())
