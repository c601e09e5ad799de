#pragma once

// Properties and list models of the backups section and the backup file chooser.
// VALUE(type, name, default); LIST(row record, name, default rows).
#define QUILLMOOR_MW_PROPERTIES_BACKUPS(VALUE, LIST) \
    VALUE(QString, auto_backup_status_text, QString()) \
    VALUE(QString, auto_backup_detail_text, QString()) \
    VALUE(bool, backup_state, false) \
    VALUE(bool, restore_confirm_open, false) \
    VALUE(QString, backup_summary_text, QString()) \
    LIST(PlaceData, backup_places, {}) \
    VALUE(QString, backup_folder_path, QString()) \
    VALUE(QString, backup_file_name, QString()) \
    LIST(FileEntryData, backup_entries, {}) \
    VALUE(bool, backup_dialog_open, false) \
    LIST(PathSegmentData, backup_path_parts, {}) \
    VALUE(bool, backup_chooser_mode, false) \
    VALUE(QString, backup_status_text, QString()) \
    VALUE(QString, backup_selected_path, QString()) \
    VALUE(QString, backup_progress_text, QString()) \
    VALUE(QString, backup_success_text, QString())
