#pragma once

// Properties and list models of the transaction export file chooser.
// VALUE(type, name, default); LIST(row record, name, default rows).
// clang-format off
#define QUILLMOOR_MW_PROPERTIES_EXPORT(VALUE, LIST) \
    VALUE(bool, export_busy, false) /* an export or a folder listing runs (the export dialog is busy) */ \
    LIST(PlaceData, export_places, {}) /* places of the export file chooser */ \
    VALUE(QString, export_folder_path, QString()) /* folder of the export file chooser (edited through the chooser) */ \
    VALUE(QString, export_file_name, QString()) /* file name field of the export file chooser */ \
    LIST(FileEntryData, export_entries, {}) /* entries of the export file chooser's folder */ \
    VALUE(bool, export_dialog_open, false) /* the export file chooser is shown */ \
    LIST(PathSegmentData, export_path_parts, {}) /* segments of the export file chooser's path bar */ \
    VALUE(QString, export_status_text, QString()) /* status or error line of the export dialog */ \
    VALUE(int, export_refused_field, 0) /* the field export_status_text refuses (QUILLMOOR_EXPORT_REFUSED_FIELDS) */ \
    VALUE(QString, export_message, QString()) /* after a successful export, the notice of the transactions page (already in the UI language); cleared when the dialog opens */
// clang-format on
