#pragma once

// A restore crosses a restart: prepare_restore builds a journal folder beside
// the data file while the program runs; apply_pending_restore, the first thing
// every start does with the data file, carries it out, rolls it back or
// abandons it. The data file changes only between the markers "swapping" and
// "complete": a start stopped or killed in between takes the swap up again, and a swap
// that fails is rolled back from a verified copy ("rolling-back" marks that the rollback
// has begun).

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "quillmoor/storage/backup_error.hpp"
#include "quillmoor/storage/backup_inspection.hpp"
#include "quillmoor/storage/backup_records.hpp"
#include "quillmoor/storage/database.hpp"

namespace quillmoor::storage {

// prefix + "-" + local "%Y-%m-%d-%H%M%S" + ".qmbackup".
[[nodiscard]] std::string timestamped_name(std::string_view prefix);
[[nodiscard]] std::string timestamped_name(std::string_view prefix, std::chrono::system_clock::time_point now);

namespace backup_restore {

inline constexpr std::string_view marker_text = "Quillmoor restore v1\n";

// The data file's journal folder: ".pending_restore-<sha-256 of its identity>".
[[nodiscard]] BackupResult<std::filesystem::path> pending_restore_dir(const std::filesystem::path& data_file);
// Succeeds only when the journal belongs to this data file (RecoveryRequired otherwise).
[[nodiscard]] BackupResult<Identity> read_destination(const std::filesystem::path& data_file,
                                                      const std::filesystem::path& journal);
// A regular file (not a link) holding exactly the marker text.
[[nodiscard]] bool is_marker(const std::filesystem::path& folder, std::string_view name);
// Never overwrites: DestinationExists when the name holds something else.
[[nodiscard]] BackupResult<void> write_marker(const std::filesystem::path& folder, std::string_view name);

struct PendingRestoreOutcome {
    enum class Kind : std::uint8_t { Opened, OpenedWithLegacyJournal, Restored, RolledBack, Abandoned };
    Kind kind;
    // Open, migrated, holding the data file's lock.
    Database database;
    // Restored: the recovery snapshot taken just before the swap (or, when that snapshot
    // was gone, the previous data the journal held, moved into "recovery" under its name).
    std::optional<std::filesystem::path> recovery_snapshot;
};

// Whether the caller has just run the full check of the data file itself (a file the
// user chose is checked before anything is created beside it); the check without a
// journal then need not be run in full a second time.
enum class CheckedByCaller : std::uint8_t { No, InFull };

// With the data file's lock held: removes what this program's own interrupted backups
// and restores left in the data folder and its "recovery" folder under their temporary
// names (".qmbackup-<uuid>.part" files, ".pending-<uuid>" staging and trash folders, and
// what SQLite wrote beside them, such as ".qmbackup-<uuid>.part-journal"; never the data
// file or its own side files) and the locks left by an interrupted pruning of the
// automatic backups. Nothing is removed while another instance holds the lock of another
// data file of the folder (its own work may be under way there). Every other file stays.
void sweep_leftovers(const std::filesystem::path& canonical_data_file);

// Locks the data file, sweeps the leftovers, finishes, rolls back or abandons a pending restore,
// keeps a pre-migration copy of an older file, and opens the database. On
// failure the lock is released and nothing is open.
//
// `announce` hears, on the calling thread, of the one long step that follows (if any),
// before it begins, so the start can say what it waits for. A stop asked through `stop`
// (the program is ending) ends every long step early with Stopped: the data file and the
// journal stay as the next start needs them (it checks the file again, or goes on with the
// restore), and nothing is open.
enum class LongStep : std::uint8_t {
    // The whole-file checks of a data file not known to be sound.
    FullCheck,
    // Applying (or rolling back) a pending restore.
    Restore,
};
[[nodiscard]] BackupResult<PendingRestoreOutcome> apply_pending_restore(
    const std::filesystem::path& data_file, const OpenOptions& options = {},
    CheckedByCaller checked = CheckedByCaller::No, const std::function<void(LongStep)>& announce = {},
    std::stop_token stop = {});

}  // namespace backup_restore

namespace backup_repository {

// Writes and publishes the open data file's journal for the chosen backup,
// which must still match the inspection the user confirmed. Returns the
// recovery snapshot written in "recovery".
[[nodiscard]] BackupResult<std::filesystem::path> prepare_restore(BackupService& service,
                                                                  const std::filesystem::path& chosen,
                                                                  const BackupInspection& confirmed);

}  // namespace backup_repository

}  // namespace quillmoor::storage
