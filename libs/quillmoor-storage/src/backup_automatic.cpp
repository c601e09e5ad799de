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

namespace quillmoor::storage {

namespace fs = std::filesystem;
namespace bfs = backup_file_system;
using Kind = BackupErrorKind;

namespace automatic_backup {

namespace {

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

BackupResult<fs::path> file_name(const Receipt& receipt) {
    const fs::path& target = receipt.identity.target;
    const std::string stem = target.stem().native();
    if (stem.empty() || !domain::is_valid_utf8(stem)) return backup_fail(Kind::FileInaccessible);
    const fs::path folder = target.parent_path();
    if (folder.empty()) return backup_fail(Kind::FileInaccessible);
    std::size_t end = 0;
    for (std::size_t count = 0; count < 80 && end < stem.size(); ++count) (void)domain::next_code_point(stem, end);
    bool ok = true;
    const std::string time = utc_stamp(static_cast<std::time_t>(receipt.timestamp), &ok);
    if (!ok) return backup_fail(Kind::FileInaccessible);
    return folder / (stem.substr(0, end) + ".autobackup." + time + "-" + receipt.id.to_string() + ".sqlite");
}

bool is_plain_file(const fs::path& path) { return bfs::entry_type(path) == bfs::EntryType::Regular; }

bool backup_matches_receipt(const Receipt& receipt) {
    auto path = file_name(receipt);
    if (!path || !is_plain_file(*path)) return false;
    auto inspection = backup_repository::inspect_backup_file(*path);
    return inspection && inspection->fingerprint == receipt.fingerprint;
}

BackupResult<std::vector<Receipt>> list_receipts(const fs::path& folder, const Identity& identity) {
    std::vector<std::string> names;
    {
        DIR* listing = ::opendir(folder.c_str());
        if (listing == nullptr) return backup_fail(Kind::FileInaccessible);
        errno = 0;
        while (const dirent* entry = ::readdir(listing)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") names.emplace_back(name);
            errno = 0;
        }
        const int error = errno;
        ::closedir(listing);
        if (error != 0) return backup_fail(Kind::FileInaccessible);
    }
    std::vector<Receipt> kept;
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
        if (!backup_paths::same_path(path, receipt->file_path(folder))) continue;
        if (bfs::entry_exists(DatabaseLock::lock_path(*backup)).value_or(true)) continue;
        if (!backup_matches_receipt(*receipt)) continue;
        kept.push_back(std::move(*receipt));
    }
    std::sort(kept.begin(), kept.end(), receipt_before);
    return kept;
}

BackupResult<Sha256Digest> make_backup(const Database& database, const Receipt& receipt) {
    auto destination = file_name(receipt);
    if (!destination) return backup_fail(Kind::FileInaccessible);
    auto inspection = backup_repository::write_snapshot(database, *destination);
    if (!inspection) return std::unexpected(inspection.error());
    return inspection->fingerprint;
}

BackupResult<void> prune_old_backups(const fs::path& folder, const std::vector<Receipt>& sorted) {
    if (sorted.size() <= kept_backups) return {};
    const std::size_t candidates = sorted.size() - kept_backups;
    for (std::size_t i = 0; i < candidates; ++i) {
        const Receipt& receipt = sorted[i];
        if (!backup_matches_receipt(receipt)) continue;
        auto path = file_name(receipt);
        if (!path) return std::unexpected(path.error());
        auto resolved = backup_paths::canonical_target(*path);
        if (!resolved) return backup_fail(Kind::FileInaccessible);
        if (backup_paths::same_path(*resolved, receipt.identity.target)) return backup_fail(Kind::SameAsOpenDatabase);
        // The lock file keeps another instance from opening this backup as its
        // data file while it is deleted; it stays on disk, like every lock file.
        const fs::path lock_path = DatabaseLock::lock_path(*path);
        const int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return backup_fail(Kind::FileInaccessible);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return backup_fail(Kind::OperationInProgress);
        }
        if (!backup_matches_receipt(receipt)) {
            ::close(fd);
            continue;
        }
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

BackupResult<UtcTime> run_gated(AutomaticBackupService& service, UtcTime now) {
    auto permit = backup_gate::try_enter(service.database);
    if (!permit) return std::unexpected(permit.error());
    auto identity = Identity::for_data_file(service.database.path());
    if (!identity) return std::unexpected(identity.error());
    auto journal = backup_restore::pending_restore_dir(service.database.path());
    if (!journal) return std::unexpected(journal.error());
    if (bfs::entry_exists(*journal).value_or(true)) return backup_fail(Kind::OperationInProgress);
    auto folder = identity->side_folder("autobackup");
    if (!folder) return backup_fail(Kind::FileInaccessible);
    if (bfs::create_folders(*folder)) return backup_fail(Kind::FileInaccessible);
    if (bfs::entry_type(*folder) != bfs::EntryType::Directory) return backup_fail(Kind::FileInaccessible);

    auto receipts = automatic_backup::list_receipts(*folder, *identity);
    if (!receipts) return std::unexpected(receipts.error());
    if (!receipts->empty()) {
        const UtcTime newest{std::chrono::seconds{receipts->back().timestamp}};
        if (utc_day(newest) >= utc_day(now)) {
            if (auto pruned = automatic_backup::prune_old_backups(*folder, *receipts); !pruned) {
                return std::unexpected(pruned.error());
            }
            return newest;
        }
    }
    Receipt receipt{*identity, domain::EntityId::generate(),
                    std::chrono::floor<std::chrono::seconds>(now).time_since_epoch().count(), Sha256Digest{}};
    auto fingerprint = automatic_backup::make_backup(service.database, receipt);
    if (!fingerprint) return std::unexpected(fingerprint.error());
    backup_fault::step("automatic.backup_written");
    receipt.fingerprint = *fingerprint;
    if (auto written = write_record_file(receipt.file_path(*folder), receipt); !written) {
        return std::unexpected(written.error());
    }
    backup_fault::step("automatic.receipt_written");
    receipts->push_back(receipt);
    std::sort(receipts->begin(), receipts->end(), automatic_backup::receipt_before);
    if (auto pruned = automatic_backup::prune_old_backups(*folder, *receipts); !pruned) {
        return std::unexpected(pruned.error());
    }
    return now;
}

}  // namespace

BackupResult<UtcTime> run_once(AutomaticBackupService& service, UtcTime now) {
    if (service.next_attempt && now < *service.next_attempt) {
        if (service.last_failure) return backup_fail(*service.last_failure);
        if (service.last_success) return *service.last_success;
        return backup_fail(Kind::FileInaccessible);
    }
    auto outcome = run_gated(service, now);
    if (outcome) {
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

struct AutomaticBackupSchedule::Signal {
    std::mutex mutex;
    std::condition_variable changed;
    bool stop = false;
};

AutomaticBackupSchedule AutomaticBackupSchedule::start(Database database,
                                                       std::function<void(const ScheduleReport&)> on_outcome,
                                                       std::function<void()> on_abnormal_end,
                                                       ScheduleOptions options) {
    auto signal = std::make_shared<Signal>();
    std::thread thread{[signal, database = std::move(database), on_outcome = std::move(on_outcome),
                        on_abnormal_end = std::move(on_abnormal_end), options = std::move(options)]() mutable {
        AutomaticBackupService service{std::move(database)};
        while (true) {
            {
                std::lock_guard lock{signal->mutex};
                if (signal->stop) return;
            }
            BackupResult<UtcTime> outcome;
            try {
                outcome = automatic_backup_service::run_once(service, options.clock());
            } catch (...) {
                if (on_abnormal_end) on_abnormal_end();
                return;
            }
            ScheduleReport report{service.last_success, std::nullopt};
            if (!outcome) report.failure = outcome.error();
            if (on_outcome) on_outcome(report);
            std::unique_lock lock{signal->mutex};
            if (signal->changed.wait_for(lock, options.interval, [&] { return signal->stop; })) return;
        }
    }};
    return AutomaticBackupSchedule{std::move(signal), std::move(thread)};
}

void AutomaticBackupSchedule::backup_at_exit() {
    if (!signal_) return;
    {
        std::lock_guard lock{signal_->mutex};
        signal_->stop = true;
    }
    signal_->changed.notify_all();
    if (thread_.joinable()) thread_.join();
}

AutomaticBackupSchedule::~AutomaticBackupSchedule() { backup_at_exit(); }

}  // namespace automatic_backup

}  // namespace quillmoor::storage
