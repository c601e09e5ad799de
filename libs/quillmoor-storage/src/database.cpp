#include "quillmoor/storage/database.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>

#include "quillmoor/storage/file_fault_seam.hpp"

namespace quillmoor::storage {

namespace fs = std::filesystem;

std::string_view StorageError::message() const noexcept {
    switch (kind_) {
    case Kind::DatabaseAlreadyInUse: return "Database is already in use by another Quillmoor instance";
    case Kind::DatabaseLockUnavailable: return "Could not lock the database file";
    case Kind::File: return "Local database is unavailable";
    case Kind::Database: return "SQLite storage operation failed";
    case Kind::Migration: return "SQLite migration failed";
    }
    return "SQLite storage operation failed";
}

std::string StorageError::debug() const {
    switch (kind_) {
    case Kind::DatabaseAlreadyInUse: return "DatabaseAlreadyInUse";
    case Kind::DatabaseLockUnavailable: return "DatabaseLockUnavailable";
    case Kind::File: {
        const auto* failure = file_failure();
        return "File(" + (failure != nullptr ? failure->message : std::string{}) + ")";
    }
    case Kind::Database: {
        const auto* error = database_error();
        return "Database(" + (error != nullptr ? error->debug() : std::string{}) + ")";
    }
    case Kind::Migration: {
        const auto* error = migration_error();
        return "Migration(" + (error != nullptr ? error->debug() : std::string{}) + ")";
    }
    }
    return {};
}

// ---- DatabaseLock

namespace {

// What a holder that closed the data file cleanly leaves in the lock file: the data
// file's identity as the close left it, so that a file changed or replaced since
// (by another program, a copy, a restore by hand) does not count as cleanly closed.
std::string clean_close_mark(const fs::path& data_file) {
    struct stat info {};
    if (::lstat(data_file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
    return "closed cleanly " + std::to_string(info.st_dev) + " " + std::to_string(info.st_ino) + " " +
           std::to_string(info.st_size) + " " + std::to_string(info.st_mtim.tv_sec) + "." +
           std::to_string(info.st_mtim.tv_nsec) + " " + std::to_string(info.st_ctim.tv_sec) + "." +
           std::to_string(info.st_ctim.tv_nsec) + "\n";
}

constexpr std::size_t longest_mark = 256;

// Reads the mark and clears it, so that a holder that never closes cleanly leaves
// none. Any other content (a file that is not ours) is left untouched and counts
// as no mark.
bool take_clean_close_mark(int fd, const fs::path& data_file) {
    std::array<char, longest_mark> content{};
    ssize_t size = 0;
    do {
        size = ::pread(fd, content.data(), content.size(), 0);
    } while (size < 0 && errno == EINTR);
    if (size <= 0 || static_cast<std::size_t>(size) == content.size()) return false;
    const std::string_view stored(content.data(), static_cast<std::size_t>(size));
    if (!stored.starts_with("closed cleanly ")) return false;
    const bool same_file = stored == clean_close_mark(data_file);
    // The clearing must be on disk before the file is used: a crash would otherwise
    // leave the mark of the previous holder.
    return !file_fault_seam::before(file_fault_seam::Operation::sync) && ::ftruncate(fd, 0) == 0 &&
           ::fdatasync(fd) == 0 && same_file;
}

// Only an empty lock file gets the mark; a failed write leaves no mark, which
// costs the next start a full check and nothing else.
void leave_clean_close_mark(int fd, const fs::path& data_file) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size != 0) return;
    const std::string mark = clean_close_mark(data_file);
    if (mark.empty() || mark.size() >= longest_mark) return;
    if (file_fault_seam::before(file_fault_seam::Operation::write)) return;
    const ssize_t written = ::pwrite(fd, mark.data(), mark.size(), 0);
    if (written != static_cast<ssize_t>(mark.size())) (void)::ftruncate(fd, 0);
}

// Whether `fd` is the file `path` names now: a lock file removed (or replaced) between
// its opening and its locking is not the data file's lock any more.
bool names_the_open_file(int fd, const fs::path& path) {
    struct stat open_file {};
    struct stat named {};
    return ::fstat(fd, &open_file) == 0 && ::lstat(path.c_str(), &named) == 0 && open_file.st_dev == named.st_dev &&
           open_file.st_ino == named.st_ino;
}

}  // namespace

struct DatabaseLock::State {
    std::mutex mutex;
    std::optional<int> fd;
    bool last_holder_closed_cleanly = false;
    fs::path lock_file;
    // This holder made the lock file: nothing stood at its path before.
    bool created = false;

    State(int descriptor, bool closed_cleanly, fs::path path, bool made)
        : fd(descriptor), last_holder_closed_cleanly(closed_cleanly), lock_file(std::move(path)), created(made) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
        if (fd) ::close(*fd);
    }
};

fs::path DatabaseLock::lock_path(const fs::path& database_path) {
    fs::path lock = database_path;
    lock += ".lock";
    return lock;
}

std::expected<DatabaseLock, StorageError> DatabaseLock::acquire(const fs::path& database_path) {
    // Never truncated on open: only the clean-close mark is ever cleared. Close-on-exec,
    // so a new process of the program started later does not inherit the lock; a link
    // planted at the lock file's path must not make us create or write another file.
    if (file_fault_seam::before(file_fault_seam::Operation::create)) {
        return std::unexpected(StorageError::database_lock_unavailable());
    }
    const fs::path lock_file = lock_path(database_path);
    // A holder that made the lock file removes it when it gives up the data file unopened
    // (withdraw): a lock taken between that removal and the holder's opening of the file
    // is on a file no path names any more, and is taken again on the file the path names.
    for (int attempt = 0; attempt < 3; ++attempt) {
        bool created = true;
        int fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno == EEXIST) {
            created = false;
            fd = ::open(lock_file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
            if (fd < 0 && errno == ENOENT) continue;
        }
        if (fd < 0) return std::unexpected(StorageError::database_lock_unavailable());
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) return std::unexpected(StorageError::database_already_in_use());
            return std::unexpected(StorageError::database_lock_unavailable());
        }
        if (!names_the_open_file(fd, lock_file)) {
            ::close(fd);
            continue;
        }
        const bool closed_cleanly = take_clean_close_mark(fd, database_path);
        return DatabaseLock{std::make_shared<State>(fd, closed_cleanly, lock_file, created)};
    }
    return std::unexpected(StorageError::database_lock_unavailable());
}

bool DatabaseLock::last_holder_closed_cleanly() const { return state_ && state_->last_holder_closed_cleanly; }

void DatabaseLock::release_after_clean_close(const fs::path& database_path) const {
    if (!state_) return;
    std::optional<int> fd;
    {
        std::lock_guard lock{state_->mutex};
        fd.swap(state_->fd);
    }
    if (!fd) return;
    leave_clean_close_mark(*fd, database_path);
    ::close(*fd);
}

bool DatabaseLock::is_held() const {
    if (!state_) return false;
    std::lock_guard lock{state_->mutex};
    return state_->fd.has_value();
}

void DatabaseLock::release() const {
    if (!state_) return;
    std::optional<int> fd;
    {
        std::lock_guard lock{state_->mutex};
        fd.swap(state_->fd);
    }
    if (fd) ::close(*fd);
}

void DatabaseLock::withdraw() const {
    if (!state_) return;
    std::optional<int> fd;
    {
        std::lock_guard lock{state_->mutex};
        fd.swap(state_->fd);
    }
    if (!fd) return;
    // Removed while still locked, and only while it is the file this holder made and it
    // holds nothing: a mark or another program's content is never lost.
    struct stat info {};
    if (state_->created && names_the_open_file(*fd, state_->lock_file) && ::fstat(*fd, &info) == 0 &&
        info.st_size == 0) {
        (void)::unlink(state_->lock_file.c_str());
    }
    ::close(*fd);
}

// ---- Database

struct Database::State {
    ConnectionPool pool;
    fs::path path;
    DatabaseLock lock;
    std::mutex close_gate;
};

std::expected<fs::path, StorageError> Database::resolve_path(const fs::path& path) {
    const auto invalid = [](std::error_code code) {
        return std::unexpected(StorageError::file(StorageError::FileFailure{code, "invalid database path"}));
    };
    std::error_code error;
    if (const auto status = fs::status(path, error); !error && fs::exists(status)) {
        if (auto canonical = fs::canonical(path, error); !error) return canonical;
    }
    const fs::path name = path.filename();
    if (name.empty() || name == "." || name == "..") return invalid(std::make_error_code(std::errc::invalid_argument));
    fs::path folder = path.parent_path();
    if (folder.empty()) {
        folder = fs::current_path(error);
        if (error) return invalid(error);
    }
    auto canonical = fs::canonical(folder, error);
    if (error) return invalid(error);
    return canonical / name;
}

namespace {

// SQLite falls back to reading only when the file cannot be opened for writing, and
// a header may forbid writing; a folder without write access lets it open the file
// but refuses every write, since the journal beside the file cannot be created.
bool writable(const fs::path& path, Connection& connection) {
    if (sqlite3_db_readonly(connection.handle(), "main") != 0) return false;
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return false;
    const fs::path folder = path.parent_path();
    return ::faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace

std::expected<Database, StorageError> Database::lock_and_open(const fs::path& path, const OpenOptions& options) {
    auto resolved = resolve_path(path);
    if (!resolved) return std::unexpected(resolved.error());
    auto lock = DatabaseLock::acquire(*resolved);
    if (!lock) return std::unexpected(lock.error());
    return open(std::move(*resolved), std::move(*lock), options);
}

std::expected<Database, StorageError> Database::open(fs::path resolved_path, DatabaseLock lock,
                                                     const OpenOptions& options) {
    ConnectionPool pool = ConnectionPool::create(resolved_path, ConnectionSettings{}, options.pool);
    // The first connection proves the file opens as a database, within the
    // acquire timeout; it then waits idle in the pool.
    std::expected<void, StorageError> usable;
    if (auto first = pool.acquire(); !first) {
        usable = std::unexpected(StorageError::database(first.error()));
    } else if (!writable(resolved_path, **first)) {
        usable = std::unexpected(StorageError::read_only_file());
    }
    if (!usable) {
        pool.close();
        lock.release();
        return std::unexpected(usable.error());
    }

    auto state = std::make_shared<State>(pool, std::move(resolved_path), lock);
    std::expected<void, MigrationError> migrated;
    {
        auto connection = pool.acquire();
        if (!connection) {
            migrated = std::unexpected(MigrationError{MigrationError::Kind::Connection, 0, connection.error()});
        } else {
            migrated = run_migrations(**connection, options.migrations, options.migration_options);
        }
    }
    if (!migrated) {
        pool.close();
        lock.release();
        return std::unexpected(StorageError::migration(migrated.error()));
    }
    return Database{std::move(state)};
}

void Database::close() && {
    if (!state_) return;
    const std::shared_ptr<State> state = std::move(state_);
    std::lock_guard gate{state->close_gate};
    state->pool.close();
    state->lock.release_after_clean_close(state->path);
}

void Database::close_pool() const {
    if (state_) state_->pool.close();
}

SqlResult<PooledConnection> Database::acquire() const {
    if (!state_) return std::unexpected(SqlError::pool_closed());
    return state_->pool.acquire();
}

const ConnectionPool& Database::pool() const { return state_->pool; }
const fs::path& Database::path() const { return state_->path; }
const DatabaseLock& Database::lock() const { return state_->lock; }

}  // namespace quillmoor::storage
