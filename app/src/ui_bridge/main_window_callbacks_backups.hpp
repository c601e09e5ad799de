#pragma once

// Callbacks handled by the backup controller.
// CALLBACK(result, name, (parameters), (arguments)).
#define QUILLMOOR_MW_CALLBACKS_BACKUPS(CALLBACK) \
    CALLBACK(void, open_backup_create, (), ()) \
    CALLBACK(void, open_backup_restore, (), ()) \
    CALLBACK(void, backup_browse_place, (const QString& text_1), (text_1)) \
    CALLBACK(void, backup_browse_path, (const QString& path), (path)) \
    CALLBACK(void, backup_browse_parent, (int value_1, const QString& text_2), (value_1, text_2)) \
    CALLBACK(void, backup_browse_refresh, (bool flag_1), (flag_1)) \
    CALLBACK(void, backup_choose_file, (const QString& path, bool is_folder), (path, is_folder)) \
    CALLBACK(void, create_backup, (const QString& file_name), (file_name)) \
    CALLBACK(void, restore_backup, (), ()) \
    CALLBACK(void, close_backup_dialog, (), ())
