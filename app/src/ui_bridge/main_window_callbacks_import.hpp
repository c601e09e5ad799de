#pragma once

// Callbacks handled by the CSV import controller.
// CALLBACK(result, name, (parameters), (arguments)).
// clang-format off
#define QUILLMOOR_MW_CALLBACKS_IMPORT(CALLBACK) \
    CALLBACK(void, load_import_history, (), ()) \
    CALLBACK(void, open_csv_chooser, (), ()) \
    CALLBACK(void, csv_browse_path, (const QString& path), (path)) \
    CALLBACK(void, csv_browse_parent, (int navigation_code, const QString& path), (navigation_code, path)) \
    CALLBACK(void, csv_browse_refresh, (bool show_hidden), (show_hidden)) \
    CALLBACK(void, csv_choose_file, (const QString& path, bool is_folder), (path, is_folder)) \
    CALLBACK(void, analyze_csv, (), ()) \
    /* a change of the target account or of the mapping: the last analysis no longer holds */ \
    CALLBACK(void, confirm_import_valid_rows, (), ()) \
    CALLBACK(void, import_csv, (), ())
// clang-format on
