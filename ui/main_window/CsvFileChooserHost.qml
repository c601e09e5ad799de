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
    status_text: host.line_fresh
                 ? BackendMessages.translate_backend_message(host.mw.import_status_text, UiLanguage.index) : ""
    // Every line the import puts here is a refusal (an unreadable folder, a file not read).
    status_color: Theme.danger
    // A file that cannot be read, or whose lines make no table, refuses the file chosen.
    chosen_refused: host.line_fresh && host.mw.import_refused_field === ImportRefusedFields.file
    places: host.mw.import_places
    entries: host.mw.import_entries
    path_segments: host.mw.import_path_parts
    current_folder: host.mw.csv_chooser_folder_path

    // The line that stood when the chooser opened refuses a file chosen before, and stands
    // beside it on the import form: the chooser shows a line once it changed since (a folder
    // not listed, a file refused in this opening). The window's line is its source text, so a
    // change of language moves nothing.
    property bool line_armed: false
    property bool line_fresh: false
    Component.onCompleted: host.line_armed = true
    Connections {
        target: host.mw
        function onImport_status_textChanged() {
            if (host.line_armed) {
                host.line_fresh = true
            }
        }
    }

    onClose_requested: host.mw.csv_chooser_open = false
    onNavigate: (kind, path) => host.mw.csv_browse_parent(kind, path)
    onEntry_activated: (path, is_folder) => host.mw.csv_choose_file(path, is_folder)
}
