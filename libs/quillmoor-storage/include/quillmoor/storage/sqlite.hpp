#pragma once

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "quillmoor/application/error.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace quillmoor::storage {

// A failure of the SQL layer. The message is SQLite's own text: for a trigger's
// RAISE(ABORT, '...') it is exactly the raised text. Every caller above storage
// sees it through repository_error; the details serve diagnostics and the few
// services that tell one refusal of the schema from another.
struct SqlError {
    enum class Kind : std::uint8_t {
        Sqlite,        // SQLite reported `code`
        PoolClosed,    // the pool was closed before or while waiting
        PoolTimedOut,  // no connection within the acquire timeout
        Misuse,        // a statement used out of order (bad parameter index, no row)
    };

    Kind kind = Kind::Sqlite;
    int code = 0;  // extended SQLite result code, 0 for the pool's own kinds
    std::string message;

    [[nodiscard]] static SqlError pool_closed();
    [[nodiscard]] static SqlError pool_timed_out();
    [[nodiscard]] static SqlError misuse(std::string message);

    // The primary SQLite code (SQLITE_CONSTRAINT for every kind of constraint).
    [[nodiscard]] int primary_code() const noexcept { return code & 0xff; }
    [[nodiscard]] bool is_constraint() const noexcept;
    [[nodiscard]] bool is_busy() const noexcept;
    [[nodiscard]] std::string debug() const;
    friend bool operator==(const SqlError&, const SqlError&) = default;
};

// A column that could not be read as asked: missing, NULL where a value is
// required, stored in another type, or holding text that does not parse.
struct DecodeError {
    enum class Kind : std::uint8_t { MissingColumn, UnexpectedNull, WrongType, InvalidValue };

    Kind kind = Kind::InvalidValue;
    std::string column;
    std::string detail;

    [[nodiscard]] std::string debug() const;
    friend bool operator==(const DecodeError&, const DecodeError&) = default;
};

// What the triggers that keep every balance and kept sum inside 64 bits raise (migration
// 0050) when a write would carry one beyond.
inline constexpr std::string_view ledger_sum_out_of_range_message = "ledger sum out of range";

// The one way a failure of the SQL layer leaves storage: as Repository, or as the disk's
// own refusal (DiskFull when SQLite could not write for want of space, DiskFailure on an
// I/O error), or as LedgerSumOutOfRange when the kept sums refused the write, which every
// screen words the same way.
[[nodiscard]] application::ApplicationError repository_error(const SqlError& error) noexcept;
[[nodiscard]] inline application::ApplicationError repository_error(const DecodeError&) noexcept {
    return application::ApplicationError::Kind::Repository;
}

template <typename T>
using SqlResult = std::expected<T, SqlError>;
template <typename T>
using DecodeResult = std::expected<T, DecodeError>;

// The settings every connection of the program runs with.
struct ConnectionSettings {
    std::chrono::milliseconds busy_timeout{5000};
    std::size_t statement_cache_capacity = 100;
    // The program never creates the data file through SQLite; tests and the
    // start-up window create an empty file first.
    bool create_if_missing = false;
};

class Connection;
class Statement;

// The current row of a stepping statement, read by column name. Valid until the
// statement steps again or is dropped.
class Row {
public:
    [[nodiscard]] DecodeResult<std::string> text(std::string_view column) const;
    [[nodiscard]] DecodeResult<std::optional<std::string>> optional_text(std::string_view column) const;
    [[nodiscard]] DecodeResult<std::int64_t> int64(std::string_view column) const;
    [[nodiscard]] DecodeResult<std::optional<std::int64_t>> optional_int64(std::string_view column) const;
    [[nodiscard]] DecodeResult<double> real(std::string_view column) const;
    [[nodiscard]] DecodeResult<std::vector<std::uint8_t>> blob(std::string_view column) const;
    [[nodiscard]] DecodeResult<std::optional<std::vector<std::uint8_t>>> optional_blob(std::string_view column) const;
    // A TEXT column's bytes in place, without any UTF-8 check (for values the caller
    // checks itself, as ids are), valid as long as the row; none for NULL.
    [[nodiscard]] DecodeResult<std::optional<std::string_view>> optional_text_view(std::string_view column) const;
    // The raw bytes of a TEXT or BLOB column without any UTF-8 check; none for NULL.
    [[nodiscard]] DecodeResult<std::optional<std::vector<std::uint8_t>>> optional_bytes(std::string_view column) const;

    [[nodiscard]] bool has_column(std::string_view column) const noexcept;
    [[nodiscard]] int column_count() const noexcept;
    [[nodiscard]] std::string column_name(int index) const;

private:
    friend class Statement;
    explicit Row(const Statement* statement) noexcept : statement_(statement) {}
    [[nodiscard]] DecodeResult<int> index_of(std::string_view column) const;
    const Statement* statement_;
};

// A prepared statement borrowed from its connection's cache. Parameters are
// always bound (1-based, as in "?1"), never formatted into the SQL text. Dropping
// it resets it, clears its bindings and gives it back to the cache. It must not
// outlive its connection.
class Statement {
public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    // A binding failure is kept and reported by the next step or execute.
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, bool value) { return bind(index, static_cast<std::int64_t>(value ? 1 : 0)); }
    Statement& bind(int index, double value);
    Statement& bind(int index, std::string_view value);
    Statement& bind(int index, const char* value) { return bind(index, std::string_view{value}); }
    Statement& bind(int index, const std::string& value) { return bind(index, std::string_view{value}); }
    Statement& bind_blob(int index, std::span<const std::uint8_t> value);
    Statement& bind_null(int index);
    template <typename T>
    Statement& bind(int index, const std::optional<T>& value) {
        return value ? bind(index, *value) : bind_null(index);
    }
    // bind_all(a, b, c) binds ?1, ?2, ?3.
    template <typename... Args>
    Statement& bind_all(const Args&... args) {
        int index = 0;
        (bind(++index, args), ...);
        return *this;
    }

    // Steps once: true when a row is ready (read it through row()), false when done.
    [[nodiscard]] SqlResult<bool> step();
    // Steps to the end; the number of rows changed by this statement.
    [[nodiscard]] SqlResult<std::int64_t> execute();
    [[nodiscard]] Row row() const noexcept { return Row{this}; }
    // Starts over with the same bindings.
    void reset() noexcept;

    [[nodiscard]] sqlite3_stmt* handle() const noexcept { return stmt_; }

private:
    friend class Connection;
    friend class Row;
    Statement(Connection* connection, std::string sql, sqlite3_stmt* stmt) noexcept;
    void release() noexcept;

    Connection* connection_ = nullptr;
    std::string sql_;
    sqlite3_stmt* stmt_ = nullptr;
    std::optional<SqlError> bind_error_;
    bool has_row_ = false;
    // The result's column names, taken once per run at its first lookup by name: asking
    // SQLite for them at every column of every row costs more than reading the values.
    // A run's columns never change; a schema change re-prepares only at a run's start.
    mutable std::vector<std::string> column_names_;
    // For each column, the first column of the same name (the one a lookup returns).
    mutable std::vector<int> first_of_name_;
    // Where the next lookup starts: rows are mostly read column after column.
    mutable std::size_t next_column_ = 0;
};

// One SQLite connection with the program's settings: foreign keys on, busy
// timeout, defensive mode, untrusted schema, no extension loading. Used by one
// thread at a time (the pool hands it to one borrower).
class Connection {
public:
    // Opens `path` for reading and writing and proves it is a database by reading
    // its schema (a text file passes "SELECT 1" but not this).
    [[nodiscard]] static SqlResult<std::unique_ptr<Connection>> open(const std::filesystem::path& path,
                                                                     const ConnectionSettings& settings = {});
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    // A cached prepared statement for one SQL statement.
    [[nodiscard]] SqlResult<Statement> prepare(std::string_view sql);
    // Runs a trusted script of statements separated by semicolons, without
    // parameters: schema changes and fixed statements only, never outside text.
    [[nodiscard]] SqlResult<void> execute_script(std::string_view sql);

    // False while a transaction is open.
    [[nodiscard]] bool in_autocommit() const noexcept;
    // The cheap check made before an idle connection is reused.
    [[nodiscard]] bool check() noexcept;
    [[nodiscard]] std::int64_t changes() const noexcept;
    [[nodiscard]] std::size_t cached_statement_count() const noexcept { return cache_.size(); }
    [[nodiscard]] sqlite3* handle() const noexcept { return db_; }
    [[nodiscard]] SqlError last_error() const;

    [[nodiscard]] std::chrono::steady_clock::time_point opened_at() const noexcept { return opened_at_; }

private:
    friend class Statement;
    Connection(sqlite3* db, const ConnectionSettings& settings) noexcept;
    void give_back(std::string sql, sqlite3_stmt* stmt) noexcept;

    sqlite3* db_;
    std::size_t cache_capacity_;
    std::chrono::steady_clock::time_point opened_at_;
    // Most recently used at the front.
    std::list<std::string> lru_;
    std::unordered_map<std::string, std::pair<sqlite3_stmt*, std::list<std::string>::iterator>> cache_;
};

// A transaction that rolls back unless committed. Writes start with BEGIN
// IMMEDIATE: in rollback-journal mode a deferred transaction that reads and then
// writes gets SQLITE_BUSY at once instead of waiting out the busy timeout.
class TransactionGuard {
public:
    [[nodiscard]] static SqlResult<TransactionGuard> immediate(Connection& connection);
    // For reads that must see one consistent state.
    [[nodiscard]] static SqlResult<TransactionGuard> deferred(Connection& connection);

    TransactionGuard(TransactionGuard&& other) noexcept;
    TransactionGuard& operator=(TransactionGuard&&) = delete;
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;
    ~TransactionGuard();

    [[nodiscard]] SqlResult<void> commit();
    void rollback() noexcept;
    [[nodiscard]] Connection& connection() const noexcept { return *connection_; }

private:
    explicit TransactionGuard(Connection& connection) noexcept : connection_(&connection) {}
    Connection* connection_;
    bool open_ = true;
};

}  // namespace quillmoor::storage
