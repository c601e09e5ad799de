import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// Names the CSV file the transactions list is exported to. The name comes only from the
// file-name field: activating a file does nothing, activating a folder opens it. The loader
// gives it the whole window.
FileChooserDialog {
    id: host

    required property MainWindow mw

    objectName: "export_chooser"
    title: qsTr("Exporter les transactions")
    extension_hint: ".csv"
    save_mode: true
    confirm_label: qsTr("Exporter")
    file_name_placeholder: "quillmoor-transactions.csv"
    busy: host.mw.export_busy
    status_text: BackendMessages.translate_backend_message(host.mw.export_status_text, UiLanguage.index)
    // Every line the export puts here refuses (an unreadable folder, a name, a file not written).
    status_color: Theme.danger
    // The file name is the one field its line refuses: any refused field is the name.
    name_refused: Boolean(host.mw.export_refused_field)
    places: host.mw.export_places
    entries: host.mw.export_entries
    path_segments: host.mw.export_path_parts
    current_folder: host.mw.export_folder_path

    // The typed name lives in the window, so it survives the chooser.
    Binding on file_name { value: host.mw.export_file_name }
    onFile_nameChanged: host.mw.export_file_name = host.file_name

    onClose_requested: host.mw.close_transactions_export()
    onNavigate: (kind, path) => host.mw.export_browse_parent(kind, path)
    onFile_name_submitted: (name) => host.mw.export_transactions(name)
    onEntry_activated: (path, is_folder) => {
        if (is_folder) {
            host.mw.export_browse_parent(BrowseActions.open, path)
        }
    }
}
