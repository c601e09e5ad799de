#pragma once

// Properties and list models of the backups section and the backup file chooser.
// VALUE(type, name, default); LIST(row record, name, default rows).
// clang-format off
#define QUILLMOOR_MW_PROPERTIES_BACKUPS(VALUE, LIST) \
    VALUE(QString, auto_backup_status_text, QString()) /* French message of the automatic backup's last failed run, empty while it works; set by the automatic-backup schedule (translated for display) */ \
    VALUE(QString, auto_backup_detail_text, QString()) /* local date and time of the last verified automatic backup ("date HH:MM"), empty while there is none; set by the automatic-backup schedule */ \
    VALUE(bool, backup_busy, false) /* a backup operation runs (a chooser listing, an inspection, a backup being written or a restore being prepared); the section's buttons and the chooser are disabled */ \
    VALUE(bool, restore_confirm_open, false) /* the restore confirmation of the backups section is shown; edited on the settings page, cleared by the backup controller */ \
    VALUE(QString, backup_summary_text, QString()) /* summary of the backup last written by a manual backup (file name, creation, size, counts) */ \
    LIST(PlaceData, backup_places, {}) /* places of the backup file chooser */ \
    VALUE(QString, backup_folder_path, QString()) /* folder the backup file chooser shows (edited through the chooser) */ \
    VALUE(QString, backup_file_name, QString()) /* file name field of the backup file chooser in create mode (edited through the chooser) */ \
    LIST(FileEntryData, backup_entries, {}) /* entries of the backup file chooser's folder */ \
    VALUE(bool, backup_dialog_open, false) /* the backup file chooser is shown */ \
    LIST(PathSegmentData, backup_path_parts, {}) /* segments of the backup file chooser's path bar */ \
    VALUE(bool, backup_chooser_mode, false) /* the backup file chooser creates a backup (true) or picks one to restore (false) */ \
    VALUE(QString, backup_status_text, QString()) /* error line of the backups section and of the backup file chooser (translated for display) */ \
    VALUE(int, backup_refused_field, 0) /* the field of the backup file chooser its error line refuses (editor_values.hpp): the file name typed, held until it reads, or none */ \
    VALUE(QString, backup_selected_path, QString()) /* path of the backup chosen for a restore, once its check succeeded; no screen shows it */ \
    VALUE(QString, backup_progress_text, QString()) /* what the running backup operation does; shown while backup_busy is true and on the restore's blocking overlay (translated for display) */ \
    VALUE(QString, backup_success_text, QString()) /* success line of the backups section (translated for display) */ \
    VALUE(QString, backup_selected_summary, QString()) /* summary of the backup chosen and checked for a restore, empty while none is; the restore card and its confirmation show it */
// clang-format on
