#pragma once

// Properties and list models of the transaction export file chooser.
// VALUE(type, name, default); LIST(row record, name, default rows).
#define QUILLMOOR_MW_PROPERTIES_EXPORT(VALUE, LIST) \
    VALUE(bool, export_state, false) \
    LIST(PlaceData, export_places, {}) \
    VALUE(QString, export_folder_path, QString()) \
    VALUE(QString, export_file_name, QString()) \
    LIST(FileEntryData, export_entries, {}) \
    VALUE(bool, export_dialog_open, false) \
    LIST(PathSegmentData, export_path_parts, {}) \
    VALUE(QString, export_status_text, QString()) \
    VALUE(QString, export_message, QString())
