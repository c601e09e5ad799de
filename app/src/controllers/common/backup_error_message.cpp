/*
 * Turns a kind of backup failure into the message that words it, through one switch that names
 * each kind on its own line. The result is a reference to a message that lives outside the
 * function, so nothing is built or copied on the way.
 */
#include "controllers/common/backup_error_message.hpp"

namespace quillmoor::app {

const MessageTranslation& backup_error_message(storage::BackupErrorKind kind) noexcept {
    using storage::BackupErrorKind;
    // There is no default, so a compiler that checks switches over enumerations can report a kind
    // added without its case; a default would hide it.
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
    // Reached by a value that no case names, such as an integer cast to the enumeration. Without
    // it the function would run off its end, which is undefined behaviour.
    return backup_creation_failed_message;
}

}  // namespace quillmoor::app
