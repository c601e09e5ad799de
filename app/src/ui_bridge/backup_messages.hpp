/*
 * Holds the fixed texts for backup failures in five languages and maps each failure kind to one of
 * them. Code that meets a failure passes its kind to backup_error_message and gets a reference to
 * a constant; backup_failure_messages runs the same mapping over the list of kinds at compile
 * time, so the two cannot disagree. The French text doubles as the key by which a translation is
 * found, so an edited .fr text must still reach the window exactly as the table has it. The texts
 * hold no names or counts, as a composed message would not match a row.
 */
#pragma once

// What each failure of a backup, inspection, restore or automatic backup is called: rows of the
// window's table (the backend messages translate them), one for each kind of failure.

#include <array>
#include <cstddef>
#include <iterator>

#include "message_translation.hpp"
#include "quillmoor/storage/backup_error_kind.hpp"
#include "shared_messages.hpp"

namespace quillmoor::app {

// The initializers name the languages in the order the struct declares them, as C++ requires of
// designated initializers. Leaving one out is still valid C++, so a new message needs all five
// checked by eye. inline constexpr gives the whole program one object per message, so a reference
// to it stays valid.
inline constexpr MessageTranslation operation_in_progress_message{
    .fr = "Une opération de sauvegarde est déjà en cours.",
    .en = "A backup operation is already in progress.",
    .es = "Ya hay una operación de copia de seguridad en curso.",
    .pt = "Já está em curso uma operação de cópia de segurança.",
    .de = "Ein Sicherungsvorgang läuft bereits."};
// Serves DataFileLockFailed only; DataFileInUse has a message of its own, so the code that reports
// a failure must choose the kind that tells the two apart.
inline constexpr MessageTranslation data_file_lock_failed_message{
    .fr = "Impossible de verrouiller ce fichier de données.",
    .en = "Unable to lock this data file.",
    .es = "No se puede bloquear este archivo de datos.",
    .pt = "Não é possível bloquear este ficheiro de dados.",
    .de = "Diese Datendatei kann nicht gesperrt werden."};
// Shared by two kinds, FileInaccessible and Stopped, so the text alone does not tell which one
// occurred. Its French apostrophe is the typographic one; the same sentence typed with an ASCII
// apostrophe would be a different string and would not match this row.
inline constexpr MessageTranslation file_inaccessible_message{
    .fr = "Impossible d’accéder au fichier ou au dossier sélectionné.",
    .en = "Unable to access the selected file or folder.",
    .es = "No se puede acceder al archivo o a la carpeta seleccionados.",
    .pt = "Não é possível aceder ao ficheiro ou à pasta selecionados.",
    .de = "Auf die ausgewählte Datei oder den ausgewählten Ordner kann nicht zugegriffen werden."};
// Speaks of a backup file. Damage to the program's own data file has a separate text,
// data_file_damaged_message, because there the advice is to restore a backup.
inline constexpr MessageTranslation backup_damaged_message{.fr = "La sauvegarde est endommagée.",
                                                           .en = "The backup is damaged.",
                                                           .es = "La copia de seguridad está dañada.",
                                                           .pt = "A cópia de segurança está danificada.",
                                                           .de = "Die Sicherung ist beschädigt."};
inline constexpr MessageTranslation not_a_backup_message{
    .fr = "Ce fichier n’est pas une sauvegarde Quillmoor valide.",
    .en = "This file is not a valid Quillmoor backup.",
    .es = "Este archivo no es una copia de seguridad válida de Quillmoor.",
    .pt = "Este ficheiro não é uma cópia de segurança válida do Quillmoor.",
    .de = "Diese Datei ist keine gültige Quillmoor-Sicherung."};
// The wording does not call the file damaged: the backup may be whole and still be readable by the
// newer version that wrote it.
inline constexpr MessageTranslation backup_from_newer_version_message{
    .fr = "Cette sauvegarde a été créée avec une version plus récente de Quillmoor.",
    .en = "This backup was created with a newer version of Quillmoor.",
    .es = "Esta copia de seguridad se creó con una versión más reciente de Quillmoor.",
    .pt = "Esta cópia de segurança foi criada com uma versão mais recente do Quillmoor.",
    .de = "Diese Sicherung wurde mit einer neueren Version von Quillmoor erstellt."};
inline constexpr MessageTranslation incompatible_migrations_message{
    .fr = "Les migrations de cette sauvegarde sont incompatibles avec Quillmoor.",
    .en = "The migrations in this backup are incompatible with Quillmoor.",
    .es = "Las migraciones de esta copia de seguridad no son compatibles con Quillmoor.",
    .pt = "As migrações desta cópia de segurança não são compatíveis com o Quillmoor.",
    .de = "Die Migrationen dieser Sicherung sind mit Quillmoor nicht kompatibel."};
inline constexpr MessageTranslation invalid_references_message{
    .fr = "La sauvegarde contient des références invalides.",
    .en = "The backup contains invalid references.",
    .es = "La copia de seguridad contiene referencias no válidas.",
    .pt = "A cópia de segurança contém referências inválidas.",
    .de = "Die Sicherung enthält ungültige Verweise."};
// Asks for a new selection because the earlier inspection no longer describes the file's content,
// so its result cannot be relied on for what follows.
inline constexpr MessageTranslation file_changed_since_inspection_message{
    .fr = "Le fichier a changé depuis son inspection. Sélectionnez-le à nouveau.",
    .en = "The file has changed since inspection. Select it again.",
    .es = "El archivo ha cambiado desde su revisión. Selecciónelo de nuevo.",
    .pt = "O ficheiro foi alterado desde a verificação. Selecione-o novamente.",
    .de = "Die Datei hat sich seit der Prüfung geändert. Wählen Sie sie erneut aus."};
inline constexpr MessageTranslation same_as_open_database_message{
    .fr = "Sélectionnez une sauvegarde distincte de la base actuellement ouverte.",
    .en = "Select a backup distinct from the currently open database.",
    .es = "Seleccione una copia de seguridad distinta de la base de datos abierta actualmente.",
    .pt = "Selecione uma cópia de segurança diferente da base de dados aberta atualmente.",
    .de = "Wählen Sie eine andere Sicherung als die derzeit geöffnete Datenbank."};
// In WAL mode SQLite can keep committed changes in a separate file until a checkpoint, so the main
// file alone may lack the latest data. A complete snapshot has everything in one file.
inline constexpr MessageTranslation wal_journal_present_message{
    .fr = "Ce fichier possède un journal WAL. Sélectionnez un snapshot SQLite complet.",
    .en = "This file has a WAL journal. Select a complete SQLite snapshot.",
    .es = "Este archivo tiene un diario WAL. Seleccione un snapshot completo de SQLite.",
    .pt = "Este ficheiro tem um diário WAL. Selecione um snapshot completo do SQLite.",
    .de = "Diese Datei besitzt ein WAL-Journal. Wählen Sie einen vollständigen SQLite-Snapshot."};
// Also the fallback of backup_error_message for a value that matches no case, so it can appear for
// something other than a failed creation.
inline constexpr MessageTranslation backup_creation_failed_message{.fr = "Impossible de créer la sauvegarde.",
                                                                   .en = "Unable to create the backup.",
                                                                   .es = "No se puede crear la copia de seguridad.",
                                                                   .pt = "Não é possível criar a cópia de segurança.",
                                                                   .de = "Die Sicherung kann nicht erstellt werden."};
// The second sentence is a promise to the user: the matching kind fits only failures that happen
// before the current data is touched.
inline constexpr MessageTranslation restore_preparation_failed_message{
    .fr = "Impossible de préparer la restauration. Les données actuelles sont inchangées.",
    .en = "Unable to prepare the restore. Your current data is unchanged.",
    .es = "No se puede preparar la restauración. Sus datos actuales no han cambiado.",
    .pt = "Não é possível preparar o restauro. Os seus dados atuais não foram alterados.",
    .de = "Die Wiederherstellung kann nicht vorbereitet werden. Ihre aktuellen Daten sind unverändert."};
// Tells the user that rescue files are still in the data folder, so the matching kind fits only
// while those files are kept.
inline constexpr MessageTranslation recovery_required_message{
    .fr = "Récupération nécessaire : les fichiers de secours ont été conservés dans le dossier de données.",
    .en = "Recovery required: rescue files have been retained in the data folder.",
    .es = "Se requiere recuperación: los archivos de rescate se han conservado en la carpeta de datos.",
    .pt = "É necessária uma recuperação: os ficheiros de recuperação foram mantidos na pasta de dados.",
    .de = "Wiederherstellung erforderlich: Die Sicherungsdateien wurden im Datenordner aufbewahrt."};
// A rollback journal holds the original pages SQLite needs to undo an unfinished transaction;
// without it the main file may stay half changed. The texts say non-empty because a journal of
// zero length has nothing to roll back. The English quotes are escaped since they are also the
// literal's delimiter; the other languages use their own marks.
inline constexpr MessageTranslation rollback_journal_present_message{
    .fr = "Ce fichier possède un journal « -journal » non vide. Sélectionnez un snapshot SQLite complet.",
    .en = "This file has a non-empty \"-journal\" journal. Select a complete SQLite snapshot.",
    .es = "Este archivo tiene un diario «-journal» no vacío. Seleccione un snapshot completo de SQLite.",
    .pt = "Este ficheiro tem um diário «-journal» não vazio. Selecione um snapshot completo do SQLite.",
    .de = "Diese Datei besitzt ein nicht leeres Journal „-journal“. Wählen Sie einen vollständigen SQLite-Snapshot."};
inline constexpr MessageTranslation data_file_damaged_message{
    .fr = "Le fichier de données est endommagé. Restaurez une sauvegarde.",
    .en = "The data file is damaged. Restore a backup.",
    .es = "El archivo de datos está dañado. Restaure una copia de seguridad.",
    .pt = "O ficheiro de dados está danificado. Restaure uma cópia de segurança.",
    .de = "Die Datendatei ist beschädigt. Stellen Sie eine Sicherung wieder her."};

// The message of a failure `kind`, in French with its translations: the French text is what the
// controllers hand to the window, which shows it in its language.
[[nodiscard]] constexpr const MessageTranslation& backup_error_message(storage::BackupErrorKind kind) noexcept {
    using storage::BackupErrorKind;
    // Each case returns and there is no default, so compilers that check switches over
    // enumerations can warn when a new kind has no case. DataFileInUse, DestinationExists and
    // DataFileReadOnly return messages that come in through the includes.
    switch (kind) {
    case BackupErrorKind::OperationInProgress: return operation_in_progress_message;
    case BackupErrorKind::DataFileInUse: return data_file_in_use_message;
    case BackupErrorKind::DataFileLockFailed: return data_file_lock_failed_message;
    case BackupErrorKind::FileInaccessible: return file_inaccessible_message;
    case BackupErrorKind::DestinationExists: return file_exists_message;
    case BackupErrorKind::BackupDamaged: return backup_damaged_message;
    case BackupErrorKind::NotABackup: return not_a_backup_message;
    case BackupErrorKind::BackupFromNewerVersion: return backup_from_newer_version_message;
    case BackupErrorKind::IncompatibleMigrations: return incompatible_migrations_message;
    case BackupErrorKind::InvalidReferences: return invalid_references_message;
    case BackupErrorKind::FileChangedSinceInspection: return file_changed_since_inspection_message;
    case BackupErrorKind::SameAsOpenDatabase: return same_as_open_database_message;
    case BackupErrorKind::WalJournalPresent: return wal_journal_present_message;
    case BackupErrorKind::BackupCreationFailed: return backup_creation_failed_message;
    case BackupErrorKind::RestorePreparationFailed: return restore_preparation_failed_message;
    case BackupErrorKind::RecoveryRequired: return recovery_required_message;
    case BackupErrorKind::DataFileReadOnly: return data_file_read_only_message;
    case BackupErrorKind::RollbackJournalPresent: return rollback_journal_present_message;
    case BackupErrorKind::DataFileDamaged: return data_file_damaged_message;
    // Only at exit, where nothing is shown.
    case BackupErrorKind::Stopped: return file_inaccessible_message;
    }
    // Reached only by a value that matches none of the cases, such as one cast from an integer; it
    // also gives the function a result on every path.
    return backup_creation_failed_message;
}

// What a failure of the start's own restore and checks is called, for every kind of backup
// failure: a start refused for a kind the window did not know would read only
// "Impossible d’ouvrir ce fichier.", and a journal left unfinished would name neither itself nor
// where its files are kept.
inline constexpr auto backup_failure_messages = [] {
    // The size is taken from every_backup_error_kind, so a kind added to that list gets its row
    // here without an edit.
    std::array<MessageTranslation, std::size(storage::every_backup_error_kind)> messages{};
    for (std::size_t index = 0; index < messages.size(); ++index) {
        // Row i belongs to kind i of the list, so reordering the list reorders the rows. Kinds
        // that share a message give equal rows: if FileInaccessible and Stopped are both listed,
        // the same French text stands here twice. Rows are copies of the constants, so compare
        // them by text and not by address.
        messages[index] = backup_error_message(storage::every_backup_error_kind[index]);
    }
    return messages;
}();

}  // namespace quillmoor::app
