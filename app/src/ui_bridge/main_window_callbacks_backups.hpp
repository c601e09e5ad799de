#pragma once

// Callbacks handled by the backup controller.
// CALLBACK(result, name, (parameters), (arguments)).
// clang-format off
#define QUILLMOOR_MW_CALLBACKS_BACKUPS(CALLBACK) \
    CALLBACK(void, open_backup_create, (), ()) \
    CALLBACK(void, open_backup_restore, (), ()) \
    CALLBACK(void, backup_browse_place, (const QString& place_path), (place_path)) \
    CALLBACK(void, backup_browse_path, (const QString& path), (path)) \
    CALLBACK(void, backup_browse_parent, (int navigation_code, const QString& path), (navigation_code, path)) \
    CALLBACK(void, backup_browse_refresh, (bool show_hidden), (show_hidden)) \
    CALLBACK(void, backup_choose_file, (const QString& path, bool is_folder), (path, is_folder)) \
    CALLBACK(void, create_backup, (const QString& file_name), (file_name)) \
    CALLBACK(void, restore_backup, (), ()) \
    CALLBACK(void, close_backup_dialog, (), ())
// clang-format on
