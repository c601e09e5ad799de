import QtQuick
import QtQuick.Controls as QQC
import Quillmoor

// The file chooser of the start-up window, configured by the choice in progress: create a
// database, open one, import a backup, or place the database restored from a backup.
FileChooserDialog {
    id: host

    required property StartupWindow sw

    objectName: "startup_chooser"
    title: host.sw.choice_kind === StartupChoices.create ? qsTr("Créer une base de données")
         : host.sw.choice_kind === StartupChoices.open ? qsTr("Ouvrir une base existante")
         : host.sw.choice_kind === StartupChoices.import_backup ? qsTr("Importer une sauvegarde")
         : qsTr("Emplacement de la base restaurée")
    extension_hint: host.sw.choice_kind === StartupChoices.import_backup ? ".qmbackup / .sqlite" : ".sqlite / .db"
    save_mode: host.sw.choice_kind === StartupChoices.create || host.sw.choice_kind === StartupChoices.restore_location
    confirm_label: host.sw.choice_kind === StartupChoices.create ? qsTr("Créer") : qsTr("Enregistrer")
    file_name_placeholder: "quillmoor.sqlite"
    busy: host.sw.busy
    status_text: host.sw.status_text(host.sw.status_message, UiLanguage.index)
    // As on the start-up card: the line of a step under way or of what to do next is a notice,
    // any other refuses.
    status_color: host.sw.busy || host.sw.status_is_notice ? Theme.status_notice : Theme.danger
    name_refused: host.sw.refused_field === StartupRefusedFields.file_name
    // A file opened that is no data file, or a backup that is none.
    chosen_refused: host.sw.refused_field === StartupRefusedFields.chosen_file
    places: host.sw.places
    entries: host.sw.entries
    path_segments: host.sw.path_segments
    current_folder: host.sw.folder_path

    // The typed file name lives in the window, so it survives the chooser; the window's
    // value wins when the chooser is created.
    Binding on file_name { value: host.sw.entered_file_name }
    onFile_nameChanged: host.sw.entered_file_name = host.file_name

    onClose_requested: host.sw.chooser_closed()
    onNavigate: (kind, path) => host.sw.browse_parent(kind, path)
    onFile_name_submitted: (name) => host.sw.submit_file_name(name)
    onEntry_activated: (path, is_folder) => host.sw.choose_file(path, is_folder)
    onSelected_pathChanged: host.sw.select_file(host.selected_path)
}
