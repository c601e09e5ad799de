#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "quillmoor/storage/migrations.hpp"
#include "quillmoor/storage/pool.hpp"
#include "quillmoor/storage/sqlite.hpp"

namespace quillmoor::storage {

// The error of opening, locking and migrating the data file. message() is the
// fixed English text and never includes the carried error, which serves
// diagnostics (debug()) only.
class StorageError {
public:
    enum class Kind : std::uint8_t { DatabaseAlreadyInUse, DatabaseLockUnavailable, File, Database, Migration };

    struct FileFailure {
        std::error_code code;
        std::string message;
        friend bool operator==(const FileFailure&, const FileFailure&) = default;
    };

    [[nodiscard]] static StorageError database_already_in_use() { return StorageError{Kind::DatabaseAlreadyInUse, {}}; }
    [[nodiscard]] static StorageError database_lock_unavailable() {
        return StorageError{Kind::DatabaseLockUnavailable, {}};
    }
    [[nodiscard]] static StorageError file(FileFailure failure) { return StorageError{Kind::File, std::move(failure)}; }
    [[nodiscard]] static StorageError database(SqlError error) {
        return StorageError{Kind::Database, std::move(error)};
    }
    [[nodiscard]] static StorageError migration(MigrationError error) {
        return StorageError{Kind::Migration, std::move(error)};
    }
    // SQLite could open the data file for reading only (a read-only file, folder or file
    // system, or a header that forbids writing): every later save would fail.
    [[nodiscard]] static StorageError read_only_file() {
        return file(
            FileFailure{std::make_error_code(std::errc::read_only_file_system), "the data file cannot be written"});
    }
    [[nodiscard]] bool is_read_only_file() const noexcept {
        const auto* failure = file_failure();
        return failure != nullptr && failure->code == std::errc::read_only_file_system;
    }

    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    [[nodiscard]] std::string_view message() const noexcept;
    [[nodiscard]] std::string debug() const;

    [[nodiscard]] const FileFailure* file_failure() const noexcept { return std::get_if<FileFailure>(&payload_); }
    [[nodiscard]] const SqlError* database_error() const noexcept { return std::get_if<SqlError>(&payload_); }
    [[nodiscard]] const MigrationError* migration_error() const noexcept {
        return std::get_if<MigrationError>(&payload_);
    }

    friend bool operator==(const StorageError&, const StorageError&) = default;

private:
    using Payload = std::variant<std::monostate, FileFailure, SqlError, MigrationError>;
    StorageError(Kind kind, Payload payload) : kind_(kind), payload_(std::move(payload)) {}
    Kind kind_;
    Payload payload_;
};

// The exclusive lock on the data file's companion lock file ("<data file>.lock").
// The lock belongs to the open file description, so a second acquire fails even
// inside the same process. Copies share one holder; the lock is released by
// release() or when the last copy goes away. The lock file is never deleted.
//
// The lock file also says whether its last holder closed the data file cleanly:
// a holder that closed it through Database::close leaves a mark with the data
// file's identity (device, inode, size, times), which the next acquire reads and
// clears, so a holder that crashed or was killed leaves none, and a data file
// changed since does not match it.
class DatabaseLock {
public:
    // DatabaseAlreadyInUse when another holder has the lock, DatabaseLockUnavailable
    // for every other failure. A symbolic link at the lock file's path is refused.
    [[nodiscard]] static std::expected<DatabaseLock, StorageError> acquire(const std::filesystem::path& database_path);
    // The whole file name with ".lock" appended: quillmoor.sqlite -> quillmoor.sqlite.lock.
    [[nodiscard]] static std::filesystem::path lock_path(const std::filesystem::path& database_path);

    [[nodiscard]] bool is_held() const;
    // True when the holder before this one closed the data file cleanly and the file
    // is still as it left it; false for a new lock file, after a crash, for a data
    // file changed since, and for a lock file holding anything but the mark.
    [[nodiscard]] bool last_holder_closed_cleanly() const;
    // Closes the lock file, which releases the lock. Harmless when already released.
    void release() const;
    // Releases, and removes the lock file when this holder made it and it holds nothing:
    // a data file given up unopened keeps no lock file beside it that it did not have.
    // Harmless when already released.
    void withdraw() const;
    // Leaves the clean-close mark of the data file at `database_path`, then releases.
    // Only for a data file that no connection has open any more.
    void release_after_clean_close(const std::filesystem::path& database_path) const;

    struct State;

private:
    explicit DatabaseLock(std::shared_ptr<State> state) noexcept : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

struct OpenOptions {
    std::span<const Migration> migrations = storage::migrations();
    MigrationOptions migration_options{};
    PoolSettings pool{};
};

// The handle on the open data file: its pool, resolved path and lock. Copies are
// cheap and share everything; a copy is handed to every task that needs storage.
class Database {
public:
    // The canonical absolute path; for a file that does not exist yet, the
    // canonical folder joined with the file name. File("invalid database path")
    // when there is no file name or the folder cannot be resolved.
    [[nodiscard]] static std::expected<std::filesystem::path, StorageError> resolve_path(
        const std::filesystem::path& path);

    // Resolves the path, takes the lock and opens.
    [[nodiscard]] static std::expected<Database, StorageError> lock_and_open(const std::filesystem::path& path,
                                                                             const OpenOptions& options = {});
    // Opens an already resolved path with the lock taken on it. Never creates the
    // file. A file that can only be read is refused (StorageError::read_only_file)
    // before anything is written. Any failure releases the lock before returning.
    [[nodiscard]] static std::expected<Database, StorageError> open(std::filesystem::path resolved_path,
                                                                    DatabaseLock lock, const OpenOptions& options = {});

    // Closes the pool (waiting for every borrowed connection to come back), then
    // releases the lock with the clean-close mark; consumes this copy. Concurrent closes run one after the
    // other; closing again through another copy is harmless.
    void close() &&;
    // Closes the pool and waits for every connection, keeping the lock.
    void close_pool() const;

    // A connection for one query or transaction; PoolClosed at once after close.
    [[nodiscard]] SqlResult<PooledConnection> acquire() const;
    [[nodiscard]] const ConnectionPool& pool() const;
    [[nodiscard]] const std::filesystem::path& path() const;
    [[nodiscard]] const DatabaseLock& lock() const;

    struct State;

private:
    explicit Database(std::shared_ptr<State> state) noexcept : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

}  // namespace quillmoor::storage
