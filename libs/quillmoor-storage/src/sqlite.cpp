/*
 * Wraps SQLite's C interface in owning types that hand failures back as error values. A Connection
 * opens and configures a database, then lends prepared statements out of a least-recently-used
 * cache; a Statement takes bindings, steps through the rows, and returns its handle to that cache
 * when it is destroyed. A Row keeps no values of its own: it looks columns up by name in whatever
 * row its statement currently stands on. The usual order is open, prepare, bind, step or execute,
 * and an error made while binding is held back until the step. A TransactionGuard begins a
 * transaction and rolls it back on destruction unless commit or rollback has already ended it.
 */
#include "quillmoor/storage/sqlite.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

#include "quillmoor/domain/text.hpp"
#include "quillmoor/storage/write_tracking.hpp"

namespace quillmoor::storage {

namespace {

// Must run before another call on the same connection, because SQLite keeps just the latest error
// in the handle. A null handle is possible when opening fails for lack of memory; code and message
// then come from the result code alone.
SqlError error_of(sqlite3* db, int code) {
    SqlError error;
    error.kind = SqlError::Kind::Sqlite;
    error.code = db != nullptr ? sqlite3_extended_errcode(db) : code;
    // The handle can report no error although the call returned one, so the returned code stands
    // in and a failure is not stored as code 0.
    if (error.code == 0) error.code = code;
    error.message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return error;
}

// Words for the WrongType messages. SQLITE_NULL has no case of its own and comes out through the
// default.
std::string_view type_name(int type) {
    switch (type) {
    case SQLITE_INTEGER: return "INTEGER";
    case SQLITE_FLOAT: return "REAL";
    case SQLITE_TEXT: return "TEXT";
    case SQLITE_BLOB: return "BLOB";
    default: return "NULL";
    }
}

}  // namespace

SqlError SqlError::pool_closed() {
    return SqlError{Kind::PoolClosed, 0, "attempted to acquire a connection on a closed pool"};
}
SqlError SqlError::pool_timed_out() {
    return SqlError{Kind::PoolTimedOut, 0, "pool timed out while waiting for an open connection"};
}
// For errors found by this layer rather than by SQLite: the code is 0, and the kind keeps
// is_constraint and is_busy false.
SqlError SqlError::misuse(std::string message) { return SqlError{Kind::Misuse, 0, std::move(message)}; }

// Codes are stored in extended form, so the comparison goes through the primary code: a unique
// violation is 2067 = 8 * 256 + 19, and 19 is SQLITE_CONSTRAINT.
bool SqlError::is_constraint() const noexcept { return kind == Kind::Sqlite && primary_code() == SQLITE_CONSTRAINT; }

// Narrows a storage error to what the application tells apart: a full disk, a failing disk, the
// ledger sum refusal, and Repository for the rest. The SQLite code and text are lost here, so
// anything that needs is_busy or debug must use the SqlError first.
application::ApplicationError repository_error(const SqlError& error) noexcept {
    using Kind = application::ApplicationError::Kind;
    // Pool and misuse errors carry code 0, which means nothing to the switch below.
    if (error.kind != SqlError::Kind::Sqlite) return Kind::Repository;
    switch (error.primary_code()) {
    case SQLITE_FULL: return Kind::DiskFull;
    case SQLITE_IOERR: return Kind::DiskFailure;
    case SQLITE_CONSTRAINT:
        // The kept sums' own refusal (migration 0050) can meet any write that moves money,
        // whichever repository made it, so it is told apart here, once for all of them.
        return error.message == ledger_sum_out_of_range_message ? Kind::LedgerSumOutOfRange : Kind::Repository;
    default: return Kind::Repository;
    }
}

// SQLITE_BUSY is a conflict with another connection to the file; SQLITE_LOCKED is one within the
// same connection or a shared cache. Both count as busy.
bool SqlError::is_busy() const noexcept {
    return kind == Kind::Sqlite && (primary_code() == SQLITE_BUSY || primary_code() == SQLITE_LOCKED);
}

std::string SqlError::debug() const {
    switch (kind) {
    case Kind::PoolClosed: return "PoolClosed";
    case Kind::PoolTimedOut: return "PoolTimedOut";
    case Kind::Misuse: return "Misuse(" + message + ")";
    case Kind::Sqlite: break;
    }
    return "Sqlite(" + std::to_string(code) + ": " + message + ")";
}

// Gives, for instance, "WrongType(amount: TEXT where INTEGER was expected)", or
// "MissingColumn(amount)" when there is no detail.
std::string DecodeError::debug() const {
    std::string kind_name;
    switch (kind) {
    case Kind::MissingColumn: kind_name = "MissingColumn"; break;
    case Kind::UnexpectedNull: kind_name = "UnexpectedNull"; break;
    case Kind::WrongType: kind_name = "WrongType"; break;
    case Kind::InvalidValue: kind_name = "InvalidValue"; break;
    }
    return kind_name + "(" + column + (detail.empty() ? "" : ": " + detail) + ")";
}

// ---- Row

DecodeResult<int> Row::index_of(std::string_view column) const {
    // Every typed read goes through this look-up, and it is what stops a read without a current
    // row: the error returned here keeps the callers from passing a null or unstepped handle to
    // SQLite.
    sqlite3_stmt* stmt = statement_->stmt_;
    if (stmt == nullptr || !statement_->has_row_) {
        return std::unexpected(DecodeError{DecodeError::Kind::MissingColumn, std::string(column), "no current row"});
    }
    std::vector<std::string>& names = statement_->column_names_;
    std::vector<int>& first_of_name = statement_->first_of_name_;
    // The names are read once per run of the statement and shared by its rows through the
    // statement; step empties them again at the first row of the next run.
    if (names.empty()) {
        const int count = sqlite3_column_count(stmt);
        names.reserve(static_cast<std::size_t>(count));
        first_of_name.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const char* name = sqlite3_column_name(stmt, i);
            names.emplace_back(name != nullptr ? name : "");
            // The search leaves out the name just added, so a new name ends at its own index and a
            // repeated one at its first. Columns id, name, id give 0, 1, 0.
            const auto first = std::find(names.begin(), names.end() - 1, names.back());
            first_of_name.push_back(static_cast<int>(first - names.begin()));
        }
        statement_->next_column_ = 0;
    }
    // From the column after the last one found, wrapping round: the first name compared
    // is the one wanted when a row is read in its columns' order. A name two columns
    // share gives the first of them, as a search from the start would.
    const std::size_t count = names.size();
    // After the last column was found, next_column_ equals count, and the search begins again at
    // 0.
    const std::size_t start = statement_->next_column_ < count ? statement_->next_column_ : 0;
    for (std::size_t n = 0, i = start; n < count; ++n, i = i + 1 == count ? 0 : i + 1) {
        if (names[i] == column) {
            // With columns id, name, id and a start at 2, "id" matches index 2, but first_of_name
            // gives 0; the next search then starts at 1.
            const int found = first_of_name[i];
            statement_->next_column_ = static_cast<std::size_t>(found) + 1;
            return found;
        }
    }
    return std::unexpected(DecodeError{DecodeError::Kind::MissingColumn, std::string(column), {}});
}

// Also false when there is no current row, since index_of reports that as a missing column too.
bool Row::has_column(std::string_view column) const noexcept { return index_of(column).has_value(); }
int Row::column_count() const noexcept {
    return statement_->stmt_ != nullptr ? sqlite3_column_count(statement_->stmt_) : 0;
}
std::string Row::column_name(int index) const {
    const char* name = statement_->stmt_ != nullptr ? sqlite3_column_name(statement_->stmt_, index) : nullptr;
    return name != nullptr ? name : std::string{};
}

namespace {

// The column's value when it holds `wanted`; null when it is NULL. The value is read with
// sqlite3_value_*: one look-up of the column for its type and its contents. (SQLite calls
// that use of a column's value not thread-safe; a connection serves one thread at a time.)
DecodeResult<sqlite3_value*> typed_value(sqlite3_stmt* stmt, const DecodeResult<int>& index, std::string_view column,
                                         int wanted) {
    // Comes before stmt is touched: a failed look-up may mean that stmt is null.
    if (!index) return std::unexpected(index.error());
    sqlite3_value* value = sqlite3_column_value(stmt, *index);
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_NULL) return nullptr;
    // The stored type must match exactly. SQLite would otherwise convert without a word, for
    // example reading the text "abc" as the integer 0.
    if (type != wanted) {
        return std::unexpected(
            DecodeError{DecodeError::Kind::WrongType, std::string(column),
                        std::string(type_name(type)) + " where " + std::string(type_name(wanted)) + " was expected"});
    }
    return value;
}

DecodeError null_error(std::string_view column) {
    return DecodeError{DecodeError::Kind::UnexpectedNull, std::string(column), {}};
}

}  // namespace

// Unlike the view it is built on, this checks the bytes, because SQLite does not verify that
// stored TEXT is valid UTF-8. The result is a copy that outlives the row.
DecodeResult<std::optional<std::string>> Row::optional_text(std::string_view column) const {
    auto view = optional_text_view(column);
    if (!view) return std::unexpected(view.error());
    if (!*view) return std::optional<std::string>{};
    if (!domain::is_valid_utf8(**view)) {
        return std::unexpected(DecodeError{DecodeError::Kind::InvalidValue, std::string(column), "invalid UTF-8"});
    }
    return std::optional<std::string>{std::string{**view}};
}

// The view points into memory owned by SQLite and ends with the next step, reset or release of the
// statement; copy it to keep it longer. The bytes are not checked for valid UTF-8 here.
DecodeResult<std::optional<std::string_view>> Row::optional_text_view(std::string_view column) const {
    auto value = typed_value(statement_->stmt_, index_of(column), column, SQLITE_TEXT);
    if (!value) return std::unexpected(value.error());
    if (*value == nullptr) return std::optional<std::string_view>{};
    // The text is fetched before its length, so that the byte count belongs to the UTF-8 form.
    // Taking the length from SQLite also keeps text with embedded zero bytes whole.
    const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(*value));
    const int size = sqlite3_value_bytes(*value);
    return std::optional<std::string_view>{
        std::string_view{data != nullptr ? data : "", static_cast<std::size_t>(size)}};
}

DecodeResult<std::string> Row::text(std::string_view column) const {
    auto value = optional_text(column);
    if (!value) return std::unexpected(value.error());
    // The optional form treats NULL as a valid answer; the forms that return a plain value turn it
    // into UnexpectedNull.
    if (!*value) return std::unexpected(null_error(column));
    return std::move(**value);
}

DecodeResult<std::optional<std::int64_t>> Row::optional_int64(std::string_view column) const {
    auto value = typed_value(statement_->stmt_, index_of(column), column, SQLITE_INTEGER);
    if (!value) return std::unexpected(value.error());
    if (*value == nullptr) return std::optional<std::int64_t>{};
    return std::optional<std::int64_t>{sqlite3_value_int64(*value)};
}

DecodeResult<std::int64_t> Row::int64(std::string_view column) const {
    auto value = optional_int64(column);
    if (!value) return std::unexpected(value.error());
    if (!*value) return std::unexpected(null_error(column));
    return **value;
}

// An INTEGER value is refused as WrongType rather than widened to double.
DecodeResult<double> Row::real(std::string_view column) const {
    auto value = typed_value(statement_->stmt_, index_of(column), column, SQLITE_FLOAT);
    if (!value) return std::unexpected(value.error());
    if (*value == nullptr) return std::unexpected(null_error(column));
    return sqlite3_value_double(*value);
}

DecodeResult<std::optional<std::vector<std::uint8_t>>> Row::optional_blob(std::string_view column) const {
    auto value = typed_value(statement_->stmt_, index_of(column), column, SQLITE_BLOB);
    if (!value) return std::unexpected(value.error());
    if (*value == nullptr) return std::optional<std::vector<std::uint8_t>>{};
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_value_blob(*value));
    const int size = sqlite3_value_bytes(*value);
    // A zero-length blob may come back as a null pointer with size 0; the range is then empty, and
    // the result is an empty vector, distinct from the empty optional given for NULL.
    return std::optional<std::vector<std::uint8_t>>{std::vector<std::uint8_t>(data, data + size)};
}

DecodeResult<std::vector<std::uint8_t>> Row::blob(std::string_view column) const {
    auto value = optional_blob(column);
    if (!value) return std::unexpected(value.error());
    if (!*value) return std::unexpected(null_error(column));
    return std::move(**value);
}

// Takes TEXT as well as BLOB and returns the stored bytes unchecked, so text that optional_text
// refuses as invalid UTF-8 can still be read here.
DecodeResult<std::optional<std::vector<std::uint8_t>>> Row::optional_bytes(std::string_view column) const {
    sqlite3_stmt* stmt = statement_->stmt_;
    auto index = index_of(column);
    if (!index) return std::unexpected(index.error());
    // The type is asked for before the contents, because a conversion made by a column read can
    // leave the reported type undefined.
    const int type = sqlite3_column_type(stmt, *index);
    if (type == SQLITE_NULL) return std::optional<std::vector<std::uint8_t>>{};
    if (type != SQLITE_TEXT && type != SQLITE_BLOB) {
        return std::unexpected(DecodeError{DecodeError::Kind::WrongType, std::string(column),
                                           std::string(type_name(type)) + " where TEXT or BLOB was expected"});
    }
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, *index));
    const int size = sqlite3_column_bytes(stmt, *index);
    return std::optional<std::vector<std::uint8_t>>{std::vector<std::uint8_t>(data, data + size)};
}

// ---- Statement

Statement::Statement(Connection* connection, std::string sql, sqlite3_stmt* stmt) noexcept
    : connection_(connection), sql_(std::move(sql)), stmt_(stmt) {}

// The source loses its handle and its connection, so its destructor releases nothing and the
// handle goes back to the cache just once.
Statement::Statement(Statement&& other) noexcept
    : connection_(std::exchange(other.connection_, nullptr)), sql_(std::move(other.sql_)),
      stmt_(std::exchange(other.stmt_, nullptr)), bind_error_(std::move(other.bind_error_)),
      has_row_(std::exchange(other.has_row_, false)), column_names_(std::move(other.column_names_)),
      first_of_name_(std::move(other.first_of_name_)), next_column_(other.next_column_) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        // The handle held so far goes back to its own connection before its members are
        // overwritten; otherwise it would leak.
        release();
        connection_ = std::exchange(other.connection_, nullptr);
        sql_ = std::move(other.sql_);
        stmt_ = std::exchange(other.stmt_, nullptr);
        bind_error_ = std::move(other.bind_error_);
        has_row_ = std::exchange(other.has_row_, false);
        column_names_ = std::move(other.column_names_);
        first_of_name_ = std::move(other.first_of_name_);
        next_column_ = other.next_column_;
    }
    return *this;
}

Statement::~Statement() { release(); }

// Ends this object's hold on the handle. Resetting first ends a read still under way, and clearing
// the bindings keeps the next borrower of the cached handle from running with old values. A second
// call finds a null handle and does nothing.
void Statement::release() noexcept {
    if (stmt_ == nullptr) return;
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    if (connection_ != nullptr) {
        connection_->give_back(std::move(sql_), stmt_);
    } else {
        sqlite3_finalize(stmt_);
    }
    stmt_ = nullptr;
    connection_ = nullptr;
    has_row_ = false;
}

namespace {

// Lets bind calls be chained without a check after each one: the first failure stays in the slot,
// later ones are ignored, and step reports it. A null handle is tested first because it has no
// connection to ask for a message.
void keep_first(std::optional<SqlError>& slot, sqlite3_stmt* stmt, int rc) {
    if (rc == SQLITE_OK || slot) return;
    if (stmt == nullptr) {
        slot = SqlError::misuse("statement was moved from");
        return;
    }
    if (rc == SQLITE_RANGE) {
        slot = SqlError::misuse("parameter index out of range");
    } else {
        slot = error_of(sqlite3_db_handle(stmt), rc);
    }
}

}  // namespace

// A moved-from statement has no handle; binding to it is a misuse, not a crash.
#define QUILLMOOR_BIND(call)                                                   \
    keep_first(bind_error_, stmt_, stmt_ != nullptr ? (call) : SQLITE_MISUSE); \
    return *this

// Parameter indexes start at 1, as in SQLite; bind(0, value) is recorded as an index out of range.
Statement& Statement::bind(int index, std::int64_t value) { QUILLMOOR_BIND(sqlite3_bind_int64(stmt_, index, value)); }

Statement& Statement::bind(int index, double value) { QUILLMOOR_BIND(sqlite3_bind_double(stmt_, index, value)); }

Statement& Statement::bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's buffer may go
    // away before the step. The size is passed along, so no terminating zero is needed.
    QUILLMOOR_BIND(sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

Statement& Statement::bind_blob(int index, std::span<const std::uint8_t> value) {
    // A zero-length blob must stay a blob, not NULL, hence the non-null pointer.
    static const std::uint8_t empty = 0;
    const void* data = value.empty() ? &empty : value.data();
    QUILLMOOR_BIND(sqlite3_bind_blob64(stmt_, index, data, value.size(), SQLITE_TRANSIENT));
}

Statement& Statement::bind_null(int index) { QUILLMOOR_BIND(sqlite3_bind_null(stmt_, index)); }

#undef QUILLMOOR_BIND

// True means a row is ready to read, false that the run is complete.
SqlResult<bool> Statement::step() {
    if (stmt_ == nullptr) return std::unexpected(SqlError::misuse("statement was moved from"));
    // The statement does not run with a parameter missing. The stored error survives reset, so a
    // failed bind needs a freshly prepared statement.
    if (bind_error_) return std::unexpected(*bind_error_);
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        // A run's first row: the statement may have been prepared again since the last.
        if (!has_row_) {
            column_names_.clear();
            first_of_name_.clear();
        }
        has_row_ = true;
        return true;
    }
    has_row_ = false;
    if (rc == SQLITE_DONE) return false;
    SqlError error = error_of(sqlite3_db_handle(stmt_), rc);
    // A failed statement keeps its error until reset; leave it ready for reuse.
    sqlite3_reset(stmt_);
    return std::unexpected(std::move(error));
}

// Runs the statement to its end and drops any rows. The bindings stay, so the statement can be
// executed again after changing just some of them.
SqlResult<std::int64_t> Statement::execute() {
    while (true) {
        auto more = step();
        if (!more) return std::unexpected(more.error());
        if (!*more) break;
    }
    // SQLite updates this count for INSERT, UPDATE and DELETE alone; after any other statement it
    // is still the count of an earlier change.
    const std::int64_t changed = sqlite3_changes64(sqlite3_db_handle(stmt_));
    sqlite3_reset(stmt_);
    return changed;
}

// Rewinds for another run with the same bindings. The column names are not cleared here: with
// has_row_ false, the next first row does it.
void Statement::reset() noexcept {
    if (stmt_ != nullptr) sqlite3_reset(stmt_);
    has_row_ = false;
}

// ---- Connection

Connection::Connection(sqlite3* db, const ConnectionSettings& settings) noexcept
    : db_(db), cache_capacity_(settings.statement_cache_capacity), opened_at_(std::chrono::steady_clock::now()) {}

Connection::~Connection() {
    // The cache owns its handles, so they are finalized here; a statement on loan is not in the
    // cache.
    for (auto& [sql, entry] : cache_) sqlite3_finalize(entry.first);
    cache_.clear();
    // Statements still borrowed would keep a plain close from closing; close_v2
    // defers the close until they are finalized.
    sqlite3_close_v2(db_);
}

// Returns a connection only after the settings have been applied and the schema has been read.
SqlResult<std::unique_ptr<Connection>> Connection::open(const std::filesystem::path& path,
                                                        const ConnectionSettings& settings) {
    sqlite3* db = nullptr;
    // A connection serves one thread at a time (the pool hands it to one
    // borrower), so SQLite's own per-call lock would only cost time: a read that
    // decodes a million rows takes and releases it for every column.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX;
    if (settings.create_if_missing) flags |= SQLITE_OPEN_CREATE;
    // The copy of the data file learns through this layer which pages saves wrote meanwhile.
    write_tracking::install();
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        SqlError error = error_of(db, rc);
        // A failed open can still leave a handle that must be closed, and closing a null one is
        // allowed. The error was copied out beforehand.
        sqlite3_close_v2(db);
        return std::unexpected(std::move(error));
    }
    // From here on the Connection owns the handle, so the early returns below close it through the
    // destructor.
    std::unique_ptr<Connection> connection{new Connection(db, settings)};

    // A crafted file must not run code through our writes: no extension loading,
    // no writes to the schema by SQL, and functions with side effects refused in
    // the file's own triggers and views.
    sqlite3_extended_result_codes(db, 1);
    int applied = 0;
    // SQLite writes the setting now in force to applied. The last two calls compare it, since a
    // successful return code alone does not show that the value took hold.
    if (sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, &applied) != SQLITE_OK ||
        sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, &applied) != SQLITE_OK || applied != 1 ||
        sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &applied) != SQLITE_OK || applied != 0) {
        return std::unexpected(connection->last_error());
    }
    // SQLite takes this number as milliseconds and retries a locked database for about that long
    // before returning SQLITE_BUSY.
    sqlite3_busy_timeout(db, static_cast<int>(settings.busy_timeout.count()));

    // A commit is final when its rollback journal is deleted; with EXTRA the folder is
    // synced after that deletion, so a power cut right after a save reported success
    // cannot bring the journal back and roll the save back at the next open.
    if (auto pragmas = connection->execute_script(
            "PRAGMA foreign_keys = ON; PRAGMA trusted_schema = OFF; PRAGMA synchronous = EXTRA;");
        !pragmas) {
        return std::unexpected(pragmas.error());
    }
    // Reading the schema proves the file is a database; an empty file is one.
    if (auto check = connection->execute_script("SELECT count(*) FROM sqlite_schema;"); !check) {
        return std::unexpected(check.error());
    }
    return connection;
}

SqlError Connection::last_error() const { return error_of(db_, sqlite3_errcode(db_)); }

// A hit takes the handle out of the cache for as long as it is on loan, so two live statements
// with the same SQL never share one. The key is the exact text: a different space or letter case
// is another entry.
SqlResult<Statement> Connection::prepare(std::string_view sql) {
    std::string key(sql);
    if (auto found = cache_.find(key); found != cache_.end()) {
        sqlite3_stmt* stmt = found->second.first;
        lru_.erase(found->second.second);
        cache_.erase(found);
        return Statement{this, std::move(key), stmt};
    }
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc =
        sqlite3_prepare_v3(db_, key.data(), static_cast<int>(key.size()), SQLITE_PREPARE_PERSISTENT, &stmt, &tail);
    if (rc != SQLITE_OK) return std::unexpected(error_of(db_, rc));
    // Text holding nothing but white space or comments compiles without error to a null handle.
    if (stmt == nullptr) return std::unexpected(SqlError::misuse("empty statement"));
    // One statement per prepare: text after it would silently never run.
    for (; tail != nullptr && *tail != '\0'; ++tail) {
        if (std::strchr(" \t\r\n;", *tail) == nullptr) {
            sqlite3_finalize(stmt);
            return std::unexpected(SqlError::misuse("more than one statement given to prepare"));
        }
    }
    return Statement{this, std::move(key), stmt};
}

// Called from a statement's release with a handle already reset and unbound; the connection either
// caches it or finalizes it.
void Connection::give_back(std::string sql, sqlite3_stmt* stmt) noexcept {
    // The SQL can already be there when two statements with the same text were on loan together.
    // The first one back is kept, the second finalized.
    if (cache_capacity_ == 0 || cache_.contains(sql)) {
        sqlite3_finalize(stmt);
        return;
    }
    // Makes room before the insert. With capacity 2 and A given back before B, giving back C
    // finalizes A, which stands at the back of lru_.
    while (cache_.size() >= cache_capacity_) {
        auto oldest = cache_.find(lru_.back());
        sqlite3_finalize(oldest->second.first);
        cache_.erase(oldest);
        lru_.pop_back();
    }
    // The list takes its copy before the text is moved into the map. The stored iterator lets
    // prepare remove the list entry without a search.
    lru_.push_front(sql);
    cache_.emplace(std::move(sql), std::make_pair(stmt, lru_.begin()));
}

// Runs the statements one by one and drops their rows. It opens no transaction itself: when one
// statement fails, those before it keep their effect unless the caller has begun a transaction.
SqlResult<void> Connection::execute_script(std::string_view sql) {
    const char* cursor = sql.data();
    const char* end = sql.data() + sql.size();
    while (cursor < end) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        // Each statement is compiled after the one before it has run, so a script may use a table
        // it has just created. The length is passed because the text need not end in a zero.
        const int rc = sqlite3_prepare_v2(db_, cursor, static_cast<int>(end - cursor), &stmt, &tail);
        if (rc != SQLITE_OK) return std::unexpected(error_of(db_, rc));
        cursor = tail;
        if (stmt == nullptr) continue;  // only white space or a comment
        int step_rc = SQLITE_ROW;
        while (step_rc == SQLITE_ROW) step_rc = sqlite3_step(stmt);
        if (step_rc != SQLITE_DONE) {
            // Taken before finalize, while the handle still describes this failure.
            SqlError error = error_of(db_, step_rc);
            sqlite3_finalize(stmt);
            return std::unexpected(std::move(error));
        }
        sqlite3_finalize(stmt);
    }
    return {};
}

bool Connection::in_autocommit() const noexcept { return sqlite3_get_autocommit(db_) != 0; }

// Tells whether the connection can be used afresh: one still inside a transaction fails at once,
// before any SQL runs.
bool Connection::check() noexcept {
    if (!in_autocommit()) return false;
    auto statement = prepare("SELECT 1");
    if (!statement) return false;
    auto stepped = statement->step();
    return stepped.has_value() && *stepped;
}

std::int64_t Connection::changes() const noexcept { return sqlite3_changes64(db_); }

// ---- TransactionGuard

SqlResult<TransactionGuard> TransactionGuard::immediate(Connection& connection) {
    // Takes the write lock at the start, so a competing writer shows up here as busy rather than
    // at the first write.
    if (auto begun = connection.execute_script("BEGIN IMMEDIATE"); !begun) return std::unexpected(begun.error());
    return TransactionGuard{connection};
}

SqlResult<TransactionGuard> TransactionGuard::deferred(Connection& connection) {
    // Takes no lock yet; the first read or write does, so a busy error can still come from a later
    // statement.
    if (auto begun = connection.execute_script("BEGIN DEFERRED"); !begun) return std::unexpected(begun.error());
    return TransactionGuard{connection};
}

// The source is marked finished, so its destructor does not roll back the transaction now held by
// the new guard.
TransactionGuard::TransactionGuard(TransactionGuard&& other) noexcept
    : connection_(other.connection_), open_(std::exchange(other.open_, false)) {}

// Leaving the scope early, by a returned error or an exception, undoes the work; after a
// successful commit this does nothing.
TransactionGuard::~TransactionGuard() { rollback(); }

SqlResult<void> TransactionGuard::commit() {
    if (!open_) return std::unexpected(SqlError::misuse("transaction already finished"));
    auto committed = connection_->execute_script("COMMIT");
    if (!committed) {
        // A failed COMMIT (a deferred foreign key, a busy reader) leaves the
        // transaction open; roll it back so the connection is clean again.
        rollback();
        return committed;
    }
    // Cleared once COMMIT has succeeded, since the rollback on failure above still needs the flag
    // set.
    open_ = false;
    return {};
}

void TransactionGuard::rollback() noexcept {
    if (!open_) return;
    open_ = false;
    // SQLite ends the transaction itself on some errors, such as a full disk, and ROLLBACK would
    // then fail for want of one. A failure here is dropped because the destructor has no way to
    // report it.
    if (!connection_->in_autocommit()) (void)connection_->execute_script("ROLLBACK");
}

}  // namespace quillmoor::storage
