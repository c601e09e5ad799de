#include "quillmoor/storage/database.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <optional>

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

struct DatabaseLock::State {
    std::mutex mutex;
    std::optional<int> fd;

    explicit State(int descriptor) : fd(descriptor) {}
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
    // Never truncated: the file's content is not ours to reset. Close-on-exec, so a
    // new process of the program started later does not inherit the lock.
    const int fd = ::open(lock_path(database_path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return std::unexpected(StorageError::database_lock_unavailable());
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return std::unexpected(StorageError::database_already_in_use());
        return std::unexpected(StorageError::database_lock_unavailable());
    }
    return DatabaseLock{std::make_shared<State>(fd)};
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
    if (auto first = pool.acquire(); !first) {
        pool.close();
        lock.release();
        return std::unexpected(StorageError::database(first.error()));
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
    state->lock.release();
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
