#pragma once

// The kinds of failure of every backup, inspection, restore and automatic backup, alone: the
// window's tables name each kind's message without the rest of the storage.

#include <cstdint>

namespace quillmoor::storage {

// X(name): every failure, in declaration order. The whole error value: no source error, path or
// detail travels with it.
#define QUILLMOOR_BACKUP_ERRORS(X)                                                                            \
    X(OperationInProgress)                                                                                    \
    X(DataFileInUse)                                                                                          \
    X(DataFileLockFailed)                                                                                     \
    X(FileInaccessible)                                                                                       \
    X(DestinationExists)                                                                                      \
    X(BackupDamaged)                                                                                          \
    X(NotABackup)                                                                                             \
    X(BackupFromNewerVersion)                                                                                 \
    X(IncompatibleMigrations)                                                                                 \
    X(InvalidReferences)                                                                                      \
    X(FileChangedSinceInspection)                                                                             \
    X(SameAsOpenDatabase)                                                                                     \
    X(WalJournalPresent)                                                                                      \
    X(BackupCreationFailed)                                                                                   \
    X(RestorePreparationFailed)                                                                               \
    X(RecoveryRequired)                                                                                       \
    /* The data file could only be opened for reading: every save would fail. */                              \
    X(DataFileReadOnly)                                                                                       \
    /* A non-empty rollback journal ("-journal") beside the chosen file. */                                   \
    X(RollbackJournalPresent)                                                                                 \
    /* Reading the open data file in full (the day's automatic backup) found it damaged. */                   \
    X(DataFileDamaged)                                                                                        \
    /* The program is ending: a step was stopped before it could decide anything. Never shown; the next start \
       does the step again. */                                                                                \
    X(Stopped)

enum class BackupErrorKind : std::uint8_t {
#define QUILLMOOR_X(name) name,
    QUILLMOOR_BACKUP_ERRORS(QUILLMOOR_X)
#undef QUILLMOOR_X
};

// Every kind, in declaration order: what walks the failures reads this, never a range of numbers.
inline constexpr BackupErrorKind every_backup_error_kind[] = {
#define QUILLMOOR_X(name) BackupErrorKind::name,
    QUILLMOOR_BACKUP_ERRORS(QUILLMOOR_X)
#undef QUILLMOOR_X
};

}  // namespace quillmoor::storage
