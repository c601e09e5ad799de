#pragma once

// Automatic backups: at most one per UTC day, as complete snapshots beside the
// data file, each vouched for by a receipt in a hidden side folder; the newest
// ten that still match their receipts are kept. And the schedule that runs the
// service in the background while the program runs.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string_view>
#include <thread>
#include <vector>

#include "quillmoor/storage/backup_error.hpp"
#include "quillmoor/storage/backup_records.hpp"
#include "quillmoor/storage/database.hpp"

namespace quillmoor::storage {

using UtcTime = std::chrono::sys_time<std::chrono::nanoseconds>;

struct AutomaticBackupService {
    explicit AutomaticBackupService(Database db) : database(std::move(db)) {}
    Database database;
    std::optional<UtcTime> next_attempt;
    std::optional<UtcTime> last_success;
    // None after a success.
    std::optional<BackupErrorKind> last_failure;
};

namespace automatic_backup_service {

// One run: does nothing when not due; otherwise finds today's backup by its receipt,
// makes it when there is none yet (the data file read in full: a damaged one is
// reported as DataFileDamaged), and prunes. The outcome is the time of the newest
// valid automatic backup, or the failure; `now` is UTC. A stop asked through `stop`
// ends the run at its next step, with a failure and no file left under a final name;
// the next run tries again.
[[nodiscard]] BackupResult<UtcTime> run_once(AutomaticBackupService& service, UtcTime now, std::stop_token stop = {});

}  // namespace automatic_backup_service

namespace automatic_backup {

inline constexpr std::size_t kept_backups = 10;
// The content of the lock file a pruning holds on the backup it deletes.
inline constexpr std::string_view pruning_lock_text = "pruning\n";

// <data folder>/<stem, 80 characters at most>.autobackup.<%Y%m%d-%H%M%S UTC>-<id>.sqlite
[[nodiscard]] BackupResult<std::filesystem::path> file_name(const Receipt& receipt);
// Whether a file named as an automatic backup of `data_file` lies beside it (its
// receipt is not read: the name alone says the file once held data worth a backup).
[[nodiscard]] bool backup_beside(const std::filesystem::path& data_file);
// The entry itself (links not followed) exists and is a regular file.
[[nodiscard]] bool is_plain_file(const std::filesystem::path& path);
// The backup is a plain file whose bytes are those the receipt vouches for (its
// fingerprint, read from the whole file; it was checked in full when written and is
// again before it is restored). Nothing is re-checked in full here.
[[nodiscard]] bool backup_matches_receipt(const Receipt& receipt, const std::stop_token& stop = {});
// The receipts of this identity whose backups still match them, oldest first.
[[nodiscard]] BackupResult<std::vector<Receipt>> list_receipts(const std::filesystem::path& folder,
                                                               const Identity& identity,
                                                               const std::stop_token& stop = {});
// The receipts of this identity, oldest first, their backups not read: what a run reads
// first, to find today's backup without reading every kept one.
[[nodiscard]] BackupResult<std::vector<Receipt>> read_receipts(const std::filesystem::path& folder,
                                                               const Identity& identity);
[[nodiscard]] BackupResult<Sha256Digest> make_backup(const Database& database, const Receipt& receipt,
                                                     std::stop_token stop = {});
// `sorted` are receipts whose backups matched them; each is checked again before it goes.
[[nodiscard]] BackupResult<void> prune_old_backups(const std::filesystem::path& folder,
                                                   const std::vector<Receipt>& sorted,
                                                   const std::stop_token& stop = {});

// What each cycle reports to the program (which shows it in the main window).
struct ScheduleReport {
    std::optional<UtcTime> last_success;
    std::optional<BackupErrorKind> failure;
};

struct ScheduleOptions {
    std::chrono::milliseconds interval = std::chrono::seconds{900};
    std::function<UtcTime()> clock = [] { return UtcTime{std::chrono::system_clock::now().time_since_epoch()}; };
    // Where the schedule's loop runs: the program hands it to its blocking pool. Without
    // one it gets a thread of its own.
    std::function<void(std::function<void()>)> spawn = {};
};

// The background schedule: a first run at once, then one every interval after
// the previous outcome was reported, until stopped. A run that throws ends the
// schedule after `on_abnormal_end`. A run stopped by the exit reports nothing.
class AutomaticBackupSchedule {
public:
    [[nodiscard]] static AutomaticBackupSchedule start(Database database,
                                                       std::function<void(const ScheduleReport&)> on_outcome,
                                                       std::function<void()> on_abnormal_end,
                                                       ScheduleOptions options = {});
    AutomaticBackupSchedule(AutomaticBackupSchedule&&) noexcept = default;
    AutomaticBackupSchedule& operator=(AutomaticBackupSchedule&&) noexcept = default;
    AutomaticBackupSchedule(const AutomaticBackupSchedule&) = delete;
    AutomaticBackupSchedule& operator=(const AutomaticBackupSchedule&) = delete;
    // Stops and waits, as backup_at_exit.
    ~AutomaticBackupSchedule();

    // The exit step: stops the loop and waits for it. A run in progress is stopped at
    // its next step (a check or a copy within milliseconds), its partial file removed;
    // the day's backup is then left to the next start. Makes no backup itself.
    void backup_at_exit();

    struct Signal;

private:
    AutomaticBackupSchedule(std::shared_ptr<Signal> signal, std::thread thread)
        : signal_(std::move(signal)), thread_(std::move(thread)) {}
    std::shared_ptr<Signal> signal_;
    std::thread thread_;
};

}  // namespace automatic_backup

}  // namespace quillmoor::storage
