import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// Creates a backup (save mode) or picks one to restore (open mode), as the backup controller
// set `backup_chooser_mode`; a mode switch while open changes the title and the file-name
// field in place. The loader gives it the whole window.
FileChooserDialog {
    id: host

    required property MainWindow mw

    objectName: "backup_chooser"
    title: host.mw.backup_chooser_mode ? qsTr("Créer une sauvegarde") : qsTr("Choisir une sauvegarde")
    // What the mode takes: a new backup is a .qmbackup, a restore also reads an automatic
    // backup's .sqlite.
    extension_hint: host.mw.backup_chooser_mode ? ".qmbackup" : ".qmbackup / .sqlite"
    save_mode: host.mw.backup_chooser_mode
    file_name_placeholder: "quillmoor.qmbackup"
    busy: host.mw.backup_busy
    status_text: BackendMessages.translate_backend_message(host.mw.backup_status_text, UiLanguage.index)
    // Every line the backups put here refuses (an unreadable folder, a name, a file not read).
    status_color: Theme.danger
    // The file name is the one field its line refuses: any refused field is the name.
    name_refused: Boolean(host.mw.backup_refused_field)
    // A backup chosen to restore is checked once the chooser has closed: what refuses it stands
    // on the backups tab, so no line here refuses the file chosen.
    places: host.mw.backup_places
    entries: host.mw.backup_entries
    path_segments: host.mw.backup_path_parts
    current_folder: host.mw.backup_folder_path

    // The typed name lives in the window, so it survives the chooser.
    Binding on file_name { value: host.mw.backup_file_name }
    onFile_nameChanged: host.mw.backup_file_name = host.file_name

    onClose_requested: host.mw.close_backup_dialog()
    onNavigate: (kind, path) => host.mw.backup_browse_parent(kind, path)
    onFile_name_submitted: (name) => host.mw.create_backup(name)
    onEntry_activated: (path, is_folder) => host.mw.backup_choose_file(path, is_folder)
}
