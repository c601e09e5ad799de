#pragma once

// Writing backup files: complete SQLite snapshots, each written under a temporary name
// in the destination's folder, synced, fully inspected, and only then renamed to its
// name without ever replacing a file. The open data file is copied page for page while
// saves go on; other files are rebuilt ("VACUUM INTO").

#include <filesystem>
#include <stop_token>
#include <string_view>

#include "quillmoor/storage/backup_error.hpp"
#include "quillmoor/storage/backup_inspection.hpp"

namespace quillmoor::storage::backup_repository {

// Removes the temporary file and its "-wal", "-shm" and "-journal" side files
// when it goes away, whatever the outcome; errors of the removal are ignored.
class TemporaryFileGuard {
public:
    explicit TemporaryFileGuard(std::filesystem::path path) : path_(std::move(path)) {}
    TemporaryFileGuard(const TemporaryFileGuard&) = delete;
    TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;
    ~TemporaryFileGuard();

private:
    std::filesystem::path path_;
};

// A new empty file ".qmbackup-<uuid>.part" (mode 0600) in the destination's folder.
[[nodiscard]] BackupResult<std::filesystem::path> temporary_sibling(const std::filesystem::path& destination);
[[nodiscard]] BackupResult<void> sync_file(const std::filesystem::path& path);
// Renames without replacing (DestinationExists when the name is taken) and
// syncs the destination's folder, so the new name survives a power loss; when that
// sync fails the name is given back (nothing left under it).
[[nodiscard]] BackupResult<void> move_into_place(const std::filesystem::path& temporary,
                                                 const std::filesystem::path& destination);
// Writes the bytes into an existing empty file and syncs it.
[[nodiscard]] std::error_code write_whole_file(const std::filesystem::path& path, std::string_view bytes);

// A snapshot of the open data file: its pages copied byte for byte while saves go on,
// the file held (a read lock, which a commit waits for) only for the pages written
// meanwhile, then the copy checked in full (integrity, indexes included, and foreign
// keys) off the data file. Since the copy is every page of the data file,
// DataFileDamaged when that check finds it damaged. A stop asked through `stop` ends it
// early with a failure and leaves no file.
//
// Its steps, for the tests' hook: "snapshot.pages_read" after each block read without
// the lock, "snapshot.held" once the lock is taken, "snapshot.released" once it is
// given back, "snapshot.copied" when the copy is whole.
[[nodiscard]] BackupResult<BackupInspection> write_snapshot(const Database& database,
                                                            const std::filesystem::path& destination,
                                                            std::stop_token stop = {});
// The manual backup.
[[nodiscard]] BackupResult<BackupInspection> create_backup(const Database& database,
                                                           const std::filesystem::path& destination);
// Syncs, inspects in full and moves the temporary file to its name.
[[nodiscard]] BackupResult<BackupInspection> finish_snapshot(const std::filesystem::path& temporary,
                                                             const std::filesystem::path& destination,
                                                             std::stop_token stop = {});
// A new snapshot of another file (never a byte copy), verified once, under a new name.
// A stop asked through `stop` ends it early with a failure and leaves no file.
[[nodiscard]] BackupResult<BackupInspection> copy_verified(const std::filesystem::path& source,
                                                           const std::filesystem::path& destination,
                                                           std::stop_token stop = {});
// "VACUUM INTO" the (empty or missing) target, neither synced nor inspected: the caller
// does both once.
[[nodiscard]] BackupResult<void> write_snapshot_to(const std::filesystem::path& source,
                                                   const std::filesystem::path& target, std::stop_token stop = {});
// A new data file from a backup; DestinationExists when the path is taken.
[[nodiscard]] BackupResult<BackupInspection> restore_backup_to(const std::filesystem::path& backup,
                                                               const std::filesystem::path& destination);

}  // namespace quillmoor::storage::backup_repository
