import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// Picks the CSV file that the import form analyses. The import controller lists the folders
// and fills the window's models; closing is the chooser's own affair, so no controller hears
// of it. The loader gives it the whole window.
FileChooserDialog {
    id: host

    required property MainWindow mw

    objectName: "csv_chooser"
    title: qsTr("Choisir un fichier CSV local")
    extension_hint: ".csv"
    busy: false
    // The chooser's own line: what the import form shows behind it is not said here, and
    // nothing said here reaches the form.
    status_text: BackendMessages.translate_backend_message(host.mw.csv_chooser_status_text, UiLanguage.index)
    // Every line the chooser shows is a refusal (an unreadable folder, a file not read).
    status_color: Theme.danger
    // A file that cannot be read, or whose lines make no table, refuses the file chosen.
    chosen_refused: host.mw.csv_chooser_file_refused
    places: host.mw.import_places
    entries: host.mw.import_entries
    path_segments: host.mw.import_path_parts
    current_folder: host.mw.csv_chooser_folder_path

    onClose_requested: host.mw.csv_chooser_open = false
    onNavigate: (kind, path) => host.mw.csv_browse_parent(kind, path)
    onEntry_activated: (path, is_folder) => host.mw.csv_choose_file(path, is_folder)
}
