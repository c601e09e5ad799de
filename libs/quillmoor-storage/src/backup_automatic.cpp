/*
 * Makes a daily backup of the data file, prunes old ones and runs this on a schedule. Each backup
 * lies beside the data file and has a JSON receipt in a side folder; the backup's path is derived
 * from the receipt, and it counts only while its fingerprint matches. The schedule's loop calls
 * `run_once`, which decides whether an attempt is due and hands over to `run_gated` for the file
 * work. The loop and its owner share a `Signal`, through which the owner stops the loop and waits
 * for its end.
 */
#include "quillmoor/storage/backup_automatic.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <mutex>

#include "quillmoor/domain/text.hpp"
#include "quillmoor/storage/backup_file_system.hpp"
#include "quillmoor/storage/backup_inspection.hpp"
#include "quillmoor/storage/backup_restore.hpp"
#include "quillmoor/storage/backup_snapshot.hpp"
#include "quillmoor/storage/file_fault_seam.hpp"

namespace quillmoor::storage {

namespace fs = std::filesystem;
namespace bfs = backup_file_system;
using Kind = BackupErrorKind;

namespace automatic_backup {

namespace {

// The data file's stem as its backups' names carry it: its first 80 characters.
std::string named_stem(const std::string& stem) {
    // Counts code points, not bytes, so a cut never splits a character: 100 two-byte characters
    // are cut to 80, which is 160 bytes. The text must be valid UTF-8, which both callers check
    // first.
    std::size_t end = 0;
    for (std::size_t count = 0; count < 80 && end < stem.size(); ++count) (void)domain::next_code_point(stem, end);
    return stem.substr(0, end);
}

// Oldest first, with the id deciding between equal timestamps so that the order is the same on
// each run. Pruning depends on it, as it deletes from the front.
bool receipt_before(const Receipt& left, const Receipt& right) {
    if (left.timestamp != right.timestamp) return left.timestamp < right.timestamp;
    return left.id.bytes() < right.id.bytes();
}

std::string utc_stamp(std::time_t seconds, bool* ok) {
    std::tm utc{};
    if (::gmtime_r(&seconds, &utc) == nullptr) {
        *ok = false;
        return {};
    }
    char buffer[40];
    const std::size_t size = std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    *ok = size > 0;
    return std::string(buffer, size);
}

}  // namespace

// The path depends only on the receipt's target, timestamp and id, so it can be worked out before
// the backup exists and again from a stored receipt. For target /data/home.sqlite and timestamp 0
// the name starts with home.autobackup.19700101-000000- followed by the id. Changing the format
// would cut existing receipts off from their backups.
BackupResult<fs::path> file_name(const Receipt& receipt) {
    const fs::path& target = receipt.identity.target;
    const std::string stem = target.stem().native();
    if (stem.empty() || !domain::is_valid_utf8(stem)) return backup_fail(Kind::FileInaccessible);
    const fs::path folder = target.parent_path();
    if (folder.empty()) return backup_fail(Kind::FileInaccessible);
    bool ok = true;
    const std::string time = utc_stamp(static_cast<std::time_t>(receipt.timestamp), &ok);
    if (!ok) return backup_fail(Kind::FileInaccessible);
    return folder / (named_stem(stem) + ".autobackup." + time + "-" + receipt.id.to_string() + ".sqlite");
}

// Goes by file name alone and reads neither receipts nor contents, so true means that something
// named like a backup is there, not that it is intact. A folder that can't be opened gives false.
bool backup_beside(const fs::path& data_file) {
    const std::string stem = data_file.stem().native();
    if (stem.empty() || !domain::is_valid_utf8(stem)) return false;
    const std::string named = named_stem(stem) + ".autobackup.";
    std::error_code error;
    const fs::path folder = data_file.has_parent_path() ? data_file.parent_path() : ".";
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().native();
        if (name.starts_with(named) && name.ends_with(".sqlite") && is_plain_file(entry.path())) return true;
    }
    return false;
}

bool is_plain_file(const fs::path& path) { return bfs::entry_type(path) == bfs::EntryType::Regular; }

// False covers a missing file, a changed one, a failed read and a read cut short by `stop`.
// `run_gated` and `prune_old_backups` therefore look at the stop token after the call before they
// treat false as a mismatch.
bool backup_matches_receipt(const Receipt& receipt, const std::stop_token& stop) {
    auto path = file_name(receipt);
    if (!path || !is_plain_file(*path)) return false;
    auto fingerprint = backup_repository::file_fingerprint(*path, stop);
    return fingerprint && *fingerprint == receipt.fingerprint;
}

// Returns the receipts that belong to this data file, oldest first, without reading the backups
// themselves. A receipt that can't be read as a file fails the call, while one that doesn't parse
// or belongs elsewhere is skipped.
BackupResult<std::vector<Receipt>> read_receipts(const fs::path& folder, const Identity& identity) {
    std::vector<std::string> names;
    {
        DIR* listing = ::opendir(folder.c_str());
        if (listing == nullptr) return backup_fail(Kind::FileInaccessible);
        errno = 0;
        // `readdir` returns null both at the end and on an error, and only errno tells them apart.
        // It is cleared before each call, because the work in the loop body may set it too, and
        // saved before `closedir` can change it.
        while (const dirent* entry = ::readdir(listing)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") names.emplace_back(name);
            errno = 0;
        }
        const int error = errno;
        ::closedir(listing);
        if (error != 0) return backup_fail(Kind::FileInaccessible);
    }
    std::vector<Receipt> found;
    for (const auto& name : names) {
        const fs::path path = folder / name;
        if (!is_plain_file(path)) continue;
        if (fs::path{name}.extension() != ".json") continue;
        auto content = bfs::read_file_no_follow(path);
        if (!content) return backup_fail(Kind::FileInaccessible);
        auto receipt = Receipt::from_json(*content);
        if (!receipt) continue;
        auto backup = file_name(*receipt);
        if (!backup) continue;
        if (!receipt->identity.same_as(identity)) continue;
        // A receipt counts only under the file name it would be written to. A copy under another
        // name would otherwise list the same backup twice and distort the number kept.
        if (!backup_paths::same_path(path, receipt->file_path(folder))) continue;
        // A backup once opened as a data file (or being pruned) is no longer the snapshot.
        if (bfs::entry_exists(DatabaseLock::lock_path(*backup)).value_or(true)) continue;
        found.push_back(std::move(*receipt));
    }
    std::sort(found.begin(), found.end(), receipt_before);
    return found;
}

// Adds the fingerprint check to `read_receipts`, which means reading each backup in full; hence
// the look at `stop` between them.
BackupResult<std::vector<Receipt>> list_receipts(const fs::path& folder, const Identity& identity,
                                                 const std::stop_token& stop) {
    auto found = read_receipts(folder, identity);
    if (!found) return found;
    std::vector<Receipt> kept;
    for (auto& receipt : *found) {
        if (stop.stop_requested()) return backup_fail(Kind::BackupCreationFailed);
        if (backup_matches_receipt(receipt, stop)) kept.push_back(std::move(receipt));
    }
    return kept;
}

BackupResult<Sha256Digest> make_backup(const Database& database, const Receipt& receipt, std::stop_token stop) {
    auto destination = file_name(receipt);
    if (!destination) return backup_fail(Kind::FileInaccessible);
    auto inspection = backup_repository::write_snapshot(database, *destination, std::move(stop));
    if (!inspection) return std::unexpected(inspection.error());
    return inspection->fingerprint;
}

// `sorted` must be in `receipt_before` order and hold only receipts whose backups matched, or the
// wrong files would be chosen. With three receipts more than `kept_backups`, entries 0 to 2 are
// the candidates. A skipped candidate is not replaced by a newer one, so more than the kept number
// may remain.
BackupResult<void> prune_old_backups(const fs::path& folder, const std::vector<Receipt>& sorted,
                                     const std::stop_token& stop) {
    // Also keeps the unsigned subtraction below from wrapping round when there are fewer receipts
    // than the number kept.
    if (sorted.size() <= kept_backups) return {};
    const std::size_t candidates = sorted.size() - kept_backups;
    for (std::size_t i = 0; i < candidates; ++i) {
        if (stop.stop_requested()) return backup_fail(Kind::BackupCreationFailed);
        const Receipt& receipt = sorted[i];
        auto path = file_name(receipt);
        if (!path) return std::unexpected(path.error());
        auto resolved = backup_paths::canonical_target(*path);
        if (!resolved) return backup_fail(Kind::FileInaccessible);
        // Guards the data file itself: a backup path that resolves to it must never reach the
        // removal below.
        if (backup_paths::same_path(*resolved, receipt.identity.target)) return backup_fail(Kind::SameAsOpenDatabase);
        // The lock file keeps another instance from opening this backup as its
        // data file while it is deleted; it stays on disk, like every lock file.
        const fs::path lock_path = DatabaseLock::lock_path(*path);
        if (file_fault_seam::before(file_fault_seam::Operation::create)) return backup_fail(Kind::FileInaccessible);
        // O_EXCL makes creating the lock file the claim on the backup. If it already exists, the
        // backup has been opened as a data file or is being pruned elsewhere, and is passed over
        // rather than treated as an error.
        const int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return backup_fail(Kind::FileInaccessible);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return backup_fail(Kind::OperationInProgress);
        }
        // Says whose lock it is: one left by a pruning that was killed is swept at the
        // next start, while the lock of a backup opened as a data file stays.
        if (file_fault_seam::before(file_fault_seam::Operation::write) ||
            ::write(fd, pruning_lock_text.data(), pruning_lock_text.size()) !=
                static_cast<ssize_t>(pruning_lock_text.size())) {
            ::close(fd);
            (void)bfs::remove_file(lock_path);
            return backup_fail(Kind::FileInaccessible);
        }
        // The fingerprint is checked again now that the lock is held, since the file may have
        // changed after the caller's check. A file that no longer matches is left in place.
        if (!backup_matches_receipt(receipt, stop)) {
            ::close(fd);
            // Left by a stop, the lock would keep the backup from being counted again.
            (void)bfs::remove_file(lock_path);
            if (stop.stop_requested()) return backup_fail(Kind::BackupCreationFailed);
            continue;
        }
        // The backup goes before its receipt. If the process ends between the two, what remains is
        // a receipt without a backup, which later runs don't count; the other way round would
        // leave a backup that no receipt leads to. `remove_file` yields a true value on failure.
        if (bfs::remove_file(*path)) {
            ::close(fd);
            return backup_fail(Kind::FileInaccessible);
        }
        backup_fault::step("prune.backup_removed");
        if (bfs::remove_file(receipt.file_path(folder))) {
            ::close(fd);
            return backup_fail(Kind::FileInaccessible);
        }
        ::close(fd);
    }
    (void)bfs::sync_folder(folder);
    return {};
}

}  // namespace automatic_backup

namespace automatic_backup_service {

namespace {

std::chrono::sys_days utc_day(UtcTime time) { return std::chrono::floor<std::chrono::days>(time); }

// Does one full run: finds out whether today's backup exists, makes it if not, then prunes. It
// returns the time of the backup that covers today. The permit is a local that lives until the
// function returns, so it spans all of the file work.
BackupResult<UtcTime> run_gated(AutomaticBackupService& service, UtcTime now, const std::stop_token& stop) {
    auto permit = backup_gate::try_enter(service.database);
    if (!permit) return std::unexpected(permit.error());
    auto identity = Identity::for_data_file(service.database.path());
    if (!identity) return std::unexpected(identity.error());
    auto journal = backup_restore::pending_restore_dir(service.database.path());
    if (!journal) return std::unexpected(journal.error());
    // If it can't be determined whether a restore is pending, the answer is taken as yes, and no
    // backup is made in that state.
    if (bfs::entry_exists(*journal).value_or(true)) return backup_fail(Kind::OperationInProgress);
    auto folder = identity->side_folder("autobackup");
    if (!folder) return backup_fail(Kind::FileInaccessible);
    if (bfs::create_folders(*folder)) return backup_fail(Kind::FileInaccessible);
    if (bfs::entry_type(*folder) != bfs::EntryType::Directory) return backup_fail(Kind::FileInaccessible);

    // Each kept backup is read (its fingerprint) at most once per run, and only when
    // needed: the newest one that still matches tells whether today's exists; all of
    // them only when there are more than the kept number to prune.
    auto receipts = automatic_backup::read_receipts(*folder, *identity);
    if (!receipts) return std::unexpected(receipts.error());
    // Runs parallel to `receipts`, index by index; an empty entry means the backup hasn't been
    // read yet. Whatever adds to one vector must add to the other.
    std::vector<std::optional<bool>> matches(receipts->size());
    const auto matching = [&](std::size_t i) -> BackupResult<bool> {
        if (!matches[i]) matches[i] = automatic_backup::backup_matches_receipt((*receipts)[i], stop);
        // A stop can make the comparison come out false. That false value is stored above but
        // never used, because the run ends here.
        if (stop.stop_requested()) return backup_fail(Kind::BackupCreationFailed);
        return *matches[i];
    };
    std::optional<UtcTime> newest;
    // Walks from newest to oldest and stops at the first match, so usually one backup is read.
    // With three receipts `i` takes 2, 1, 0; with none the body never runs.
    for (std::size_t i = receipts->size(); i-- > 0;) {
        auto matched = matching(i);
        if (!matched) return std::unexpected(matched.error());
        if (*matched) {
            newest = UtcTime{std::chrono::seconds{(*receipts)[i].timestamp}};
            break;
        }
    }
    // Compares UTC days, not elapsed time: a backup from 23:59 yesterday doesn't cover 00:01
    // today. The >= also accepts a newest backup dated later than `now`, so a clock set back
    // doesn't cause an extra one.
    const bool made_today = newest && utc_day(*newest) >= utc_day(now);
    if (!made_today) {
        // The fingerprint is filled in only once the backup is written. The receipt can already
        // name the file, because `file_name` doesn't use the fingerprint.
        Receipt receipt{*identity, domain::EntityId::generate(),
                        std::chrono::floor<std::chrono::seconds>(now).time_since_epoch().count(), Sha256Digest{}};
        auto fingerprint = automatic_backup::make_backup(service.database, receipt, stop);
        if (!fingerprint)
            return std::unexpected(stop.stop_requested() ? Kind::BackupCreationFailed : fingerprint.error());
        backup_fault::step("automatic.backup_written");
        receipt.fingerprint = *fingerprint;
        if (stop.stop_requested()) {
            // Without its receipt the backup would never be counted nor pruned.
            if (auto made = automatic_backup::file_name(receipt)) (void)bfs::remove_file(*made);
            return backup_fail(Kind::BackupCreationFailed);
        }
        if (auto written = write_record_file(receipt.file_path(*folder), receipt); !written) {
            // Without its receipt the backup would never be counted nor pruned.
            if (auto made = automatic_backup::file_name(receipt)) (void)bfs::remove_file(*made);
            return std::unexpected(written.error());
        }
        backup_fault::step("automatic.receipt_written");
        receipts->push_back(receipt);
        matches.emplace_back(true);
    }
    // The count still includes receipts whose backups may not match. Only when it exceeds the
    // limit are the rest read, and pruning then counts just the valid ones, so a damaged backup
    // never pushes out a good one.
    if (receipts->size() > automatic_backup::kept_backups) {
        std::vector<Receipt> valid;
        for (std::size_t i = 0; i < receipts->size(); ++i) {
            auto matched = matching(i);
            if (!matched) return std::unexpected(matched.error());
            if (*matched) valid.push_back((*receipts)[i]);
        }
        std::sort(valid.begin(), valid.end(), automatic_backup::receipt_before);
        // A failed pruning fails the run even though today's backup may just have been made. The
        // next attempt finds that backup and goes straight on to pruning.
        if (auto pruned = automatic_backup::prune_old_backups(*folder, valid, stop); !pruned) {
            return std::unexpected(pruned.error());
        }
    }
    return made_today ? *newest : now;
}

}  // namespace

// Until `next_attempt` the last outcome is repeated without touching the disk, so it can be called
// as often as wanted. A success on the 4th at 10:00 sets the next attempt to the 5th at 00:00 UTC;
// a failure at 10:00 sets it to 11:00.
BackupResult<UtcTime> run_once(AutomaticBackupService& service, UtcTime now, std::stop_token stop) {
    if (service.next_attempt && now < *service.next_attempt) {
        if (service.last_failure) return backup_fail(*service.last_failure);
        if (service.last_success) return *service.last_success;
        return backup_fail(Kind::FileInaccessible);
    }
    auto outcome = run_gated(service, now, stop);
    if (!outcome && stop.stop_requested()) {
        // Not a failure of the backup: the next run (the next start) tries again at once.
        service.next_attempt.reset();
        return outcome;
    }
    if (outcome) {
        // A success clears the last failure, but a failure leaves the last success in place. The
        // early return above relies on this by testing the failure first, and the schedule's
        // report can show both.
        service.last_success = *outcome;
        service.last_failure.reset();
        service.next_attempt = UtcTime{utc_day(now) + std::chrono::days{1}};
    } else {
        service.last_failure = outcome.error();
        service.next_attempt = now + std::chrono::hours{1};
    }
    return outcome;
}

}  // namespace automatic_backup_service

// ---- the schedule

namespace automatic_backup {

// Held by a shared pointer in both the schedule object and the loop, so it outlives whichever ends
// first. `mutex` guards `stopped` and `running`; `stop` carries the request into a backup already
// under way.
struct AutomaticBackupSchedule::Signal {
    std::mutex mutex;
    std::condition_variable changed;
    std::stop_source stop;
    bool stopped = false;
    bool running = false;
};

AutomaticBackupSchedule AutomaticBackupSchedule::start(Database database,
                                                       std::function<void(const ScheduleReport&)> on_outcome,
                                                       std::function<void()> on_abnormal_end, ScheduleOptions options) {
    auto signal = std::make_shared<Signal>();
    // Taken out before `options` is moved into the loop below; afterwards it would no longer be
    // there to test or call.
    auto spawn = std::move(options.spawn);
    auto loop = [signal, database = std::move(database), on_outcome = std::move(on_outcome),
                 on_abnormal_end = std::move(on_abnormal_end), options = std::move(options)]() {
        {
            std::lock_guard lock{signal->mutex};
            // The schedule may be stopped before the loop gets to run, above all when `spawn`
            // starts it late. It then ends without touching the database.
            if (signal->stopped) return;
            signal->running = true;
        }
        // Clears `running` on each way out of the loop, including the one after an exception;
        // otherwise `backup_at_exit` would wait forever. It is declared before `service`, so the
        // service is already destroyed when the waiting side is told.
        struct Ended {
            Signal& signal;
            ~Ended() {
                std::lock_guard lock{signal.mutex};
                signal.running = false;
                signal.changed.notify_all();
            }
        } ended{*signal};
        const std::stop_token stop = signal->stop.get_token();
        AutomaticBackupService service{database};
        while (!stop.stop_requested()) {
            BackupResult<UtcTime> outcome;
            // An exception ends the schedule for good, with `on_abnormal_end` as the only notice.
            // Ordinary failures arrive in `outcome` and let the loop go on.
            try {
                outcome = automatic_backup_service::run_once(service, options.clock(), stop);
            } catch (...) {
                if (on_abnormal_end) on_abnormal_end();
                return;
            }
            if (stop.stop_requested()) return;
            ScheduleReport report{service.last_success, std::nullopt};
            if (!outcome) report.failure = outcome.error();
            if (on_outcome) on_outcome(report);
            std::unique_lock lock{signal->mutex};
            // Wakes early only for a stop, and a stop that came during `on_outcome` is seen at
            // once because the condition is tested before waiting. The interval sets how often
            // `run_once` is asked, not how often a backup is made.
            if (signal->changed.wait_for(lock, options.interval, [&] { return signal->stopped; })) return;
        }
    };
    if (spawn) {
        spawn(std::move(loop));
        return AutomaticBackupSchedule{std::move(signal), std::thread{}};
    }
    return AutomaticBackupSchedule{std::move(signal), std::thread{std::move(loop)}};
}

// Takes no backup: it stops the loop and returns once the loop has ended. Further calls do no
// harm, and a moved-from object is ignored. It must not be called from the schedule's own
// callbacks, because `running` stays true until they return and the wait would never end.
void AutomaticBackupSchedule::backup_at_exit() {
    if (!signal_) return;
    {
        std::unique_lock lock{signal_->mutex};
        signal_->stopped = true;
        signal_->stop.request_stop();
        signal_->changed.notify_all();
        // With `spawn` there is no thread to join, so this wait is what shows that the loop is
        // done. The lock is released before the join below, as a thread that is only just starting
        // still needs the mutex.
        signal_->changed.wait(lock, [&] { return !signal_->running; });
    }
    if (thread_.joinable()) thread_.join();
}

AutomaticBackupSchedule::~AutomaticBackupSchedule() { backup_at_exit(); }

}  // namespace automatic_backup

}  // namespace quillmoor::storage
