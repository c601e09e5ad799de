#include "quillmoor/storage/backup_snapshot.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/text.hpp"
#include "quillmoor/storage/backup_file_system.hpp"
#include "quillmoor/storage/file_descriptor.hpp"
#include "quillmoor/storage/file_fault_seam.hpp"
#include "quillmoor/storage/write_tracking.hpp"

namespace quillmoor::storage::backup_repository {

namespace fs = std::filesystem;
namespace bfs = backup_file_system;
using Kind = BackupErrorKind;

namespace {

std::optional<std::int64_t> pragma_value(Connection& connection, const std::string& name) {
    auto statement = connection.prepare("PRAGMA " + name);
    if (!statement) return std::nullopt;
    auto row = statement->step();
    if (!row || !*row) return std::nullopt;
    auto value = statement->row().int64(name);
    if (!value) return std::nullopt;
    return *value;
}

// A copy reads every page of the file once. Through the pool's memory map and its large
// page cache (sized for the lists' repeated reads; the copy's own cache takes the same
// size) the whole file would become the process's resident memory, 1.9 GB at a million
// transactions. For the copy the connection reads through a small cache, as SQLite's
// defaults do, and gets its settings back afterwards.
class LeanReads {
public:
    explicit LeanReads(Connection& connection)
        : connection_(connection), cache_(pragma_value(connection, "cache_size")),
          map_(pragma_value(connection, "mmap_size")) {
        (void)connection_.execute_script("PRAGMA mmap_size = 0; PRAGMA cache_size = -8192;");
    }
    LeanReads(const LeanReads&) = delete;
    LeanReads& operator=(const LeanReads&) = delete;
    ~LeanReads() {
        if (!cache_ || !map_) return;
        (void)connection_.execute_script("PRAGMA cache_size = " + std::to_string(*cache_) +
                                         "; PRAGMA mmap_size = " + std::to_string(*map_) + ";");
    }

private:
    Connection& connection_;
    std::optional<std::int64_t> cache_;
    std::optional<std::int64_t> map_;
};

// The copy of the open data file reads its pages while saves go on, and holds the file
// (a read lock, which a save's commit waits for) only at its end, for the pages saves
// wrote since they were read: the hold lasts as long as a few megabytes take to copy,
// whatever the file's size, and a save that meets it waits well within its busy timeout.
constexpr std::uint64_t copy_chunk = std::uint64_t{4} << 20;
// Passes made without the lock while saves keep writing; what is left then is copied
// under the lock, however much it is.
constexpr int catch_up_passes = 8;
constexpr std::uint64_t left_for_the_hold = std::uint64_t{4} << 20;
// The copy is sent to the disk in steps of this size while it is written, each started once
// the one before it has landed. Left to its final sync, a copy of a large file (1.3 GB at a
// million transactions) would go to the disk in one flush, and a save committed meanwhile
// would wait for all of it in its own sync; with steps, a commit meets at most two steps on
// their way. The final sync still comes before the copy is checked and takes its name.
constexpr std::uint64_t writeback_step = std::uint64_t{16} << 20;

using write_tracking::Range;

std::uint64_t total_length(const std::vector<Range>& ranges) {
    std::uint64_t total = 0;
    for (const auto& range : ranges) total += range.length;
    return total;
}

class PageCopy {
public:
    PageCopy(sqlite3_file* source, FileDescriptor& target) : source_(source), target_(target), buffer_(copy_chunk) {}

    [[nodiscard]] std::optional<std::uint64_t> source_size() const {
        sqlite3_int64 size = 0;
        if (source_->pMethods->xFileSize(source_, &size) != SQLITE_OK || size < 0) return std::nullopt;
        return static_cast<std::uint64_t>(size);
    }

    // Copies the ranges, cut at `size`. Bytes read past the end of a file a save has just
    // shortened read as zeros: the end is cut again under the lock.
    [[nodiscard]] BackupResult<void> copy(const std::vector<Range>& ranges, std::uint64_t size,
                                          const std::stop_token& stop, bool announce) {
        for (const Range& range : ranges) {
            const std::uint64_t end = std::min(range.offset + range.length, size);
            for (std::uint64_t at = range.offset; at < end;) {
                if (stop.stop_requested()) return backup_fail(Kind::BackupCreationFailed);
                const auto length = static_cast<int>(std::min(copy_chunk, end - at));
                const int rc =
                    source_->pMethods->xRead(source_, buffer_.data(), length, static_cast<sqlite3_int64>(at));
                if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) return backup_fail(Kind::BackupCreationFailed);
                if (target_.write_all_at(std::string_view{buffer_.data(), static_cast<std::size_t>(length)}, at)) {
                    return backup_fail(Kind::BackupCreationFailed);
                }
                at += static_cast<std::uint64_t>(length);
                copied_ = std::max(copied_, at);
                // Never under the hold: a wait for the disk there would lengthen it.
                if (announce) {
                    if (auto sent = send_in_steps(); !sent) return sent;
                    backup_fault::step("snapshot.pages_read");
                }
            }
        }
        return {};
    }

    // What was written since, and what the file grew by past the bytes copied.
    [[nodiscard]] std::vector<Range> still_to_copy(write_tracking::Recorder& recorder, std::uint64_t size) const {
        auto ranges = recorder.take();
        if (size > copied_) ranges.push_back(Range{copied_, size - copied_});
        return ranges;
    }

private:
    // Once a step's worth of new bytes lies past what was sent, waits for the step sent
    // before and sends the new one. Pages rewritten behind it (the catch-up passes) are
    // few and left to the final sync.
    [[nodiscard]] BackupResult<void> send_in_steps() {
        if (copied_ < sent_to_ + writeback_step) return {};
        if (target_.wait_writeback(landed_to_, sent_to_ - landed_to_) ||
            target_.start_writeback(sent_to_, copied_ - sent_to_)) {
            return backup_fail(Kind::BackupCreationFailed);
        }
        landed_to_ = sent_to_;
        sent_to_ = copied_;
        return {};
    }

    sqlite3_file* source_;
    FileDescriptor& target_;
    std::vector<char> buffer_;
    std::uint64_t copied_ = 0;
    // [landed_to_, sent_to_) is on its way to the disk; everything before it has landed.
    std::uint64_t landed_to_ = 0;
    std::uint64_t sent_to_ = 0;
};

// The read lock of the hold: a read transaction, ended by the guard.
class ReadLock {
public:
    explicit ReadLock(Connection& connection) : connection_(connection) {}
    ReadLock(const ReadLock&) = delete;
    ReadLock& operator=(const ReadLock&) = delete;
    ~ReadLock() {
        if (!connection_.in_autocommit()) (void)connection_.execute_script("ROLLBACK");
    }
    // Waits (the busy timeout) for a save being committed.
    [[nodiscard]] bool take() {
        return connection_.execute_script("BEGIN; SELECT count(*) FROM sqlite_schema;").has_value();
    }
    [[nodiscard]] bool release() { return connection_.execute_script("COMMIT").has_value(); }

private:
    Connection& connection_;
};

// Every page of the open data file, byte for byte, into the empty `target`: the file as it
// stood when the hold began. The copy is neither synced nor checked here.
BackupResult<void> copy_data_file(const Database& database, const fs::path& target, const std::stop_token& stop) {
    FileDescriptor out{::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC)};
    if (!out.valid()) return backup_fail(Kind::FileInaccessible);
    auto connection = database.acquire();
    if (!connection) return backup_fail(Kind::BackupCreationFailed);
    // Reads through the memory map could meet a file a save has just shortened.
    const LeanReads lean{**connection};
    sqlite3_file* source = nullptr;
    if (sqlite3_file_control((*connection)->handle(), "main", SQLITE_FCNTL_FILE_POINTER, &source) != SQLITE_OK ||
        source == nullptr || source->pMethods == nullptr) {
        return backup_fail(Kind::BackupCreationFailed);
    }
    // Started before the first page is read: every later write is read again.
    write_tracking::Recorder recorder{database.path()};
    PageCopy copy{source, out};
    auto size = copy.source_size();
    if (!size) return backup_fail(Kind::BackupCreationFailed);
    std::vector<Range> pending{Range{0, *size}};
    for (int pass = 0;; ++pass) {
        if (auto copied = copy.copy(pending, *size, stop, true); !copied) return copied;
        size = copy.source_size();
        if (!size) return backup_fail(Kind::BackupCreationFailed);
        pending = copy.still_to_copy(recorder, *size);
        if (total_length(pending) <= left_for_the_hold || pass + 1 >= catch_up_passes) break;
    }
    if (stop.stop_requested()) return backup_fail(Kind::BackupCreationFailed);
    {
        ReadLock lock{**connection};
        if (!lock.take()) return backup_fail(Kind::BackupCreationFailed);
        backup_fault::step("snapshot.held");
        size = copy.source_size();
        if (!size) return backup_fail(Kind::BackupCreationFailed);
        auto last = copy.still_to_copy(recorder, *size);
        pending.insert(pending.end(), last.begin(), last.end());
        if (auto copied = copy.copy(pending, *size, {}, false); !copied) return copied;
        if (file_fault_seam::before(file_fault_seam::Operation::write) ||
            ::ftruncate(out.get(), static_cast<off_t>(*size)) != 0) {
            return backup_fail(Kind::BackupCreationFailed);
        }
        if (!lock.release()) return backup_fail(Kind::BackupCreationFailed);
    }
    backup_fault::step("snapshot.released");
    if (out.close()) return backup_fail(Kind::BackupCreationFailed);
    return {};
}

// A file SQLite finds malformed while copying it is `damaged`; any other failure
// (a full disk, an I/O error, a stop) is a failed creation.
BackupResult<void> vacuum_into(Connection& connection, const fs::path& target, const std::stop_token& stop) {
    const LeanReads lean{connection};
    auto statement = connection.prepare("VACUUM INTO ?1");
    if (!statement) return backup_fail(Kind::BackupCreationFailed);
    statement->bind(1, std::string_view{target.native()});
    if (stop.stop_requested()) return backup_fail(Kind::BackupCreationFailed);
    const InterruptOnStop interrupt{connection, stop};
    if (auto done = statement->execute(); !done) {
        const int code = done.error().primary_code();
        if (!stop.stop_requested() && (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)) {
            return backup_fail(Kind::BackupDamaged);
        }
        return backup_fail(Kind::BackupCreationFailed);
    }
    return {};
}

}  // namespace

TemporaryFileGuard::~TemporaryFileGuard() {
    (void)bfs::remove_file(path_);
    for (std::string_view side : {"-wal", "-shm", "-journal"}) {
        fs::path sidecar = path_;
        sidecar += std::string{side};
        (void)bfs::remove_file(sidecar);
    }
}

BackupResult<fs::path> temporary_sibling(const fs::path& destination) {
    const fs::path folder = destination.parent_path();
    if (folder.empty()) return backup_fail(Kind::FileInaccessible);
    fs::path temporary = folder / (".qmbackup-" + domain::EntityId::generate().to_string() + ".part");
    if (bfs::create_exclusive(temporary)) return backup_fail(Kind::FileInaccessible);
    return temporary;
}

BackupResult<void> sync_file(const fs::path& path) {
    if (bfs::sync_file(path)) return backup_fail(Kind::FileInaccessible);
    return {};
}

BackupResult<void> move_into_place(const fs::path& temporary, const fs::path& destination) {
    if (const auto error = bfs::rename_no_replace(temporary, destination)) {
        (void)bfs::remove_file(temporary);
        if (error == std::errc::file_exists) return backup_fail(Kind::DestinationExists);
        return backup_fail(Kind::FileInaccessible);
    }
    if (bfs::sync_parent(destination)) {
        // Not known to be on the disk: the name is given back, so that a failure leaves
        // nothing under it and the next attempt can take it.
        (void)bfs::remove_file(destination);
        (void)bfs::sync_parent(destination);
        return backup_fail(Kind::FileInaccessible);
    }
    return {};
}

std::error_code write_whole_file(const fs::path& path, std::string_view bytes) {
    FileDescriptor fd{::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC)};
    if (!fd.valid()) return {errno, std::generic_category()};
    if (auto error = fd.write_all(bytes)) return error;
    if (auto error = fd.sync()) return error;
    return fd.close();
}

BackupResult<BackupInspection> finish_snapshot(const fs::path& temporary, const fs::path& destination,
                                               std::stop_token stop) {
    if (auto synced = sync_file(temporary); !synced) return std::unexpected(synced.error());
    backup_fault::step("snapshot.synced");
    auto inspection = inspect_backup_file(temporary, stop);
    if (!inspection) return inspection;
    backup_fault::step("snapshot.inspected");
    if (auto moved = move_into_place(temporary, destination); !moved) return std::unexpected(moved.error());
    backup_fault::step("snapshot.moved");
    inspection->path = destination;
    return inspection;
}

BackupResult<BackupInspection> write_snapshot(const Database& database, const fs::path& destination,
                                              std::stop_token stop) {
    auto canonical = backup_paths::distinct_from_open_database(database, destination);
    if (!canonical) return std::unexpected(canonical.error());
    const auto exists = bfs::entry_exists(*canonical);
    if (!exists) return backup_fail(Kind::FileInaccessible);
    if (*exists) return backup_fail(Kind::DestinationExists);
    auto temporary = temporary_sibling(*canonical);
    if (!temporary) return std::unexpected(temporary.error());
    TemporaryFileGuard guard{*temporary};
    if (!domain::is_valid_utf8(temporary->native())) return backup_fail(Kind::FileInaccessible);
    if (auto copied = copy_data_file(database, *temporary, stop); !copied) return std::unexpected(copied.error());
    backup_fault::step("snapshot.copied");
    // The copy holds every page of the data file, its indexes' too: what the check finds
    // wrong in it is wrong in the data file.
    auto inspection = finish_snapshot(*temporary, *canonical, stop);
    if (!inspection && !stop.stop_requested() &&
        (inspection.error() == Kind::BackupDamaged || inspection.error() == Kind::InvalidReferences)) {
        return backup_fail(Kind::DataFileDamaged);
    }
    return inspection;
}

BackupResult<BackupInspection> create_backup(const Database& database, const fs::path& destination) {
    return write_snapshot(database, destination);
}

BackupResult<void> write_snapshot_to(const fs::path& source, const fs::path& target, std::stop_token stop) {
    auto connection = open_backup(source);
    if (!connection) return std::unexpected(connection.error());
    if (!domain::is_valid_utf8(target.native())) return backup_fail(Kind::FileInaccessible);
    if (auto written = vacuum_into(**connection, target, stop); !written) {
        return std::unexpected(written.error());
    }
    return {};
}

BackupResult<BackupInspection> copy_verified(const fs::path& source, const fs::path& destination,
                                             std::stop_token stop) {
    auto temporary = temporary_sibling(destination);
    if (!temporary) return std::unexpected(temporary.error());
    TemporaryFileGuard guard{*temporary};
    if (auto written = write_snapshot_to(source, *temporary, stop); !written) return std::unexpected(written.error());
    backup_fault::step("copy.written");
    return finish_snapshot(*temporary, destination, std::move(stop));
}

BackupResult<BackupInspection> restore_backup_to(const fs::path& backup, const fs::path& destination) {
    if (auto inspection = inspect_backup_file(backup); !inspection) return inspection;
    if (bfs::entry_exists(destination).value_or(false)) return backup_fail(Kind::DestinationExists);
    return copy_verified(backup, destination);
}

}  // namespace quillmoor::storage::backup_repository
