#pragma once

#include <cstdint>
#include <filesystem>

#include "quillmoor/storage/backup_error.hpp"
#include "quillmoor/storage/backup_inspection.hpp"

// The backup operations a screen asks for, each one call: a manual backup, the check of a
// backup chosen for a restore, the preparation of that restore, and the start-up's checks
// and restore into a new data file. The manual operations take the backup gate, so they
// never run beside the automatic backup. Failures keep their backup kinds, which the
// screens tell apart.
namespace quillmoor::application::backup_service {

// Writes a verified backup of the open data file at `destination`.
[[nodiscard]] storage::BackupResult<storage::BackupInspection> create_manual_backup(
    storage::BackupService& service, const std::filesystem::path& destination);

// Checks a file chosen for a restore (never the open data file itself).
[[nodiscard]] storage::BackupResult<storage::BackupInspection> inspect_for_restore(storage::BackupService& service,
                                                                                   const std::filesystem::path& chosen);

// Prepares the restore of the confirmed backup, refused when the file changed since its
// check; returns the recovery snapshot's path. A restart carries the restore out.
[[nodiscard]] storage::BackupResult<std::filesystem::path> prepare_restore(storage::BackupService& service,
                                                                           const std::filesystem::path& chosen,
                                                                           const storage::BackupInspection& confirmed);

// At start-up, before any data file is open: a new data file at `destination` from a
// backup checked in full first; DestinationExists when the path is taken.
[[nodiscard]] storage::BackupResult<storage::BackupInspection> restore_into_new_file(
    const std::filesystem::path& backup, const std::filesystem::path& destination);

// At start-up: the full check of a chosen backup file.
[[nodiscard]] storage::BackupResult<storage::BackupInspection> check_backup_file(const std::filesystem::path& path);

// At start-up: the content check of an existing data file; its schema version.
[[nodiscard]] storage::BackupResult<std::int64_t> check_data_file(const std::filesystem::path& path);

}  // namespace quillmoor::application::backup_service
