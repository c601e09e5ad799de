#include "quillmoor/storage/backup_snapshot.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/text.hpp"
#include "quillmoor/storage/backup_file_system.hpp"
#include "quillmoor/storage/file_descriptor.hpp"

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
        : connection_(connection),
          cache_(pragma_value(connection, "cache_size")),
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

// A file SQLite finds malformed while copying it is `damaged`; any other failure
// (a full disk, an I/O error, a stop) is a failed creation.
BackupResult<void> vacuum_into(Connection& connection, const fs::path& target, Kind damaged,
                               const std::stop_token& stop) {
    const LeanReads lean{connection};
    auto statement = connection.prepare("VACUUM INTO ?1");
    if (!statement) return backup_fail(Kind::BackupCreationFailed);
    statement->bind(1, std::string_view{target.native()});
    if (stop.stop_requested()) return backup_fail(Kind::BackupCreationFailed);
    const InterruptOnStop interrupt{connection, stop};
    if (auto done = statement->execute(); !done) {
        const int code = done.error().primary_code();
        if (!stop.stop_requested() && (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)) return backup_fail(damaged);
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
    {
        auto connection = database.acquire();
        if (!connection) return backup_fail(Kind::BackupCreationFailed);
        if (auto written = vacuum_into(**connection, *temporary, Kind::DataFileDamaged, stop); !written) {
            return std::unexpected(written.error());
        }
    }
    backup_fault::step("snapshot.vacuumed");
    return finish_snapshot(*temporary, *canonical, stop);
}

BackupResult<BackupInspection> create_backup(const Database& database, const fs::path& destination) {
    return write_snapshot(database, destination);
}

BackupResult<void> write_snapshot_to(const fs::path& source, const fs::path& target, std::stop_token stop) {
    auto connection = open_backup(source);
    if (!connection) return std::unexpected(connection.error());
    if (!domain::is_valid_utf8(target.native())) return backup_fail(Kind::FileInaccessible);
    if (auto written = vacuum_into(**connection, target, Kind::BackupDamaged, stop); !written) {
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
