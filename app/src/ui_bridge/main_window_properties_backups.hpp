#pragma once

// Properties and list models of the backups section and the backup file chooser.
// VALUE(type, name, default); LIST(row record, name, default rows).
#define QUILLMOOR_MW_PROPERTIES_BACKUPS(VALUE, LIST) \
    VALUE(QString, auto_backup_status_text, QString()) /* notice of the automatic backup (translated for display) */ \
    VALUE(QString, auto_backup_detail_text, QString()) /* second text of the automatic backup */ \
    VALUE(bool, backup_state, false) /* a backup operation is running (the backup file chooser is busy) */ \
    VALUE(bool, restore_confirm_open, false) /* the restore confirmation of the backups section is shown; edited on the settings page */ \
    VALUE(QString, backup_summary_text, QString()) /* summary of the validated backup */ \
    LIST(PlaceData, backup_places, {}) /* places of the backup file chooser */ \
    VALUE(QString, backup_folder_path, QString()) /* folder of the backup file chooser (edited through the chooser) */ \
    VALUE(QString, backup_file_name, QString()) /* file name field of the backup file chooser */ \
    LIST(FileEntryData, backup_entries, {}) /* entries of the backup file chooser's folder */ \
    VALUE(bool, backup_dialog_open, false) /* the backup file chooser is shown */ \
    LIST(PathSegmentData, backup_path_parts, {}) /* segments of the backup file chooser's path bar */ \
    VALUE(bool, backup_chooser_mode, false) /* the backup file chooser creates a backup (true) or picks one to restore (false) */ \
    VALUE(QString, backup_status_text, QString()) /* status or error line of the backups section (translated for display) */ \
    VALUE(QString, backup_selected_path, QString()) /* path of the backup chosen for a restore */ \
    VALUE(QString, backup_progress_text, QString()) /* progress line of the backups section */ \
    VALUE(QString, backup_success_text, QString()) /* success line of the backups section */
