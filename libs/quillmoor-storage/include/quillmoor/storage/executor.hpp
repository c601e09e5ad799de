#pragma once

#include <concepts>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/sqlite.hpp"

// What every repository runs its statements on: the data file's pool (one
// connection borrowed for the call) or a connection the caller already holds,
// typically inside its own transaction.
namespace quillmoor::storage {

using application::fail;
using application::Result;

// Runs `work(Connection&)` (returning a Result) as one all-or-nothing
// write. Outside a transaction it is a BEGIN IMMEDIATE transaction of its own, so
// the write lock is held from the first statement to the commit. Inside the
// caller's transaction it runs under a savepoint that undoes this write alone on
// failure; the caller commits or abandons the whole.
template <typename Work>
auto write_atomically(Connection& connection, Work&& work) -> std::invoke_result_t<Work, Connection&> {
    using Out = std::invoke_result_t<Work, Connection&>;
    const auto failed = [](const SqlError& error) { return Out{std::unexpect, repository_error(error)}; };
    if (connection.in_autocommit()) {
        auto transaction = TransactionGuard::immediate(connection);
        if (!transaction) return failed(transaction.error());
        auto result = std::forward<Work>(work)(connection);
        if (!result) return result;  // the guard rolls back
        if (auto committed = transaction->commit(); !committed) return failed(committed.error());
        return result;
    }
    if (auto begun = connection.execute_script("SAVEPOINT quillmoor_write"); !begun) return failed(begun.error());
    auto result = std::forward<Work>(work)(connection);
    if (result) {
        if (auto released = connection.execute_script("RELEASE quillmoor_write"); released) return result;
    }
    // Best effort: when SQLite has already ended the transaction there is nothing left to undo.
    (void)connection.execute_script("ROLLBACK TO quillmoor_write; RELEASE quillmoor_write");
    if (!result) return result;
    return Out{std::unexpect, application::ApplicationError::Kind::Repository};
}

// Runs `work(Connection&)`, whose statements must see one state of the file, in a
// read transaction of its own, or in the caller's transaction when one is open.
template <typename Work>
auto read_consistently(Connection& connection, Work&& work) -> std::invoke_result_t<Work, Connection&> {
    using Out = std::invoke_result_t<Work, Connection&>;
    if (!connection.in_autocommit()) return std::forward<Work>(work)(connection);
    auto read = TransactionGuard::deferred(connection);
    if (!read) return Out{std::unexpect, repository_error(read.error())};
    auto result = std::forward<Work>(work)(connection);
    if (!result) return result;
    if (auto committed = read->commit(); !committed) {
        return Out{std::unexpect, repository_error(committed.error())};
    }
    return result;
}

class Executor {
public:
    Executor(const Database& database) noexcept : database_(&database) {}    // NOLINT: implicit on purpose
    Executor(Connection& connection) noexcept : connection_(&connection) {}  // NOLINT: implicit on purpose
    Executor(const TransactionGuard& transaction) noexcept                   // NOLINT: implicit on purpose
        : connection_(&transaction.connection()) {}

    // Runs `work(Connection&)`, which returns a Result. A connection that
    // cannot be borrowed is Repository, like every other storage failure.
    template <typename Work>
    auto run(Work&& work) const -> std::invoke_result_t<Work, Connection&> {
        if (connection_) return std::forward<Work>(work)(*connection_);
        auto borrowed = database_->acquire();
        if (!borrowed) return fail(repository_error(borrowed.error()));
        return std::forward<Work>(work)(borrowed->get());
    }

    // write_atomically and read_consistently on the executor's connection.
    template <typename Work>
    auto write_atomically(Work&& work) const -> std::invoke_result_t<Work, Connection&> {
        return run([&](Connection& connection) { return storage::write_atomically(connection, work); });
    }
    template <typename Work>
    auto read_consistently(Work&& work) const -> std::invoke_result_t<Work, Connection&> {
        return run([&](Connection& connection) { return storage::read_consistently(connection, work); });
    }

private:
    const Database* database_ = nullptr;
    Connection* connection_ = nullptr;
};

// Prepares `sql`, binds `args` to ?1, ?2, ... and decodes every row with
// `decode(const Row&)` (which returns a Result<T>). The first failure,
// of a step or of a row, ends the read: never a partial list.
template <typename Decode, typename... Args>
auto query_all(Connection& connection, std::string_view sql, Decode&& decode, const Args&... args)
    -> Result<std::vector<typename std::invoke_result_t<Decode, const Row&>::value_type>> {
    using T = typename std::invoke_result_t<Decode, const Row&>::value_type;
    auto statement = connection.prepare(sql);
    if (!statement) return fail(repository_error(statement.error()));
    statement->bind_all(args...);
    std::vector<T> out;
    while (true) {
        auto has_row = statement->step();
        if (!has_row) return fail(repository_error(has_row.error()));
        if (!*has_row) break;
        auto value = decode(statement->row());
        if (!value) return fail(std::move(value.error()));
        out.push_back(std::move(*value));
    }
    return out;
}

// As query_all, for a statement that yields at most one row: none when it yields none.
template <typename Decode, typename... Args>
auto query_optional(Connection& connection, std::string_view sql, Decode&& decode, const Args&... args)
    -> Result<std::optional<typename std::invoke_result_t<Decode, const Row&>::value_type>> {
    using T = typename std::invoke_result_t<Decode, const Row&>::value_type;
    auto statement = connection.prepare(sql);
    if (!statement) return fail(repository_error(statement.error()));
    statement->bind_all(args...);
    auto has_row = statement->step();
    if (!has_row) return fail(repository_error(has_row.error()));
    if (!*has_row) return std::optional<T>{};
    auto value = decode(statement->row());
    if (!value) return fail(std::move(value.error()));
    return std::optional<T>{std::move(*value)};
}

// The value of a one-column row, whatever SQLite names the column, as T: an
// integer, a flag (any integer, true when not 0), a text, or an optional of the
// integer or the text for a column that may be NULL. More than one column, or a
// value that does not decode, is Repository. A decoder for query_all and query_optional.
template <typename T>
Result<T> single_column(const Row& row) {
    if (row.column_count() != 1) return fail(application::ApplicationError::Kind::Repository);
    const std::string column = row.column_name(0);
    const auto decoded = [](auto value) -> Result<T> {
        if (!value) return fail(repository_error(value.error()));
        return T(std::move(*value));
    };
    if constexpr (std::is_same_v<T, bool>) {
        auto value = row.int64(column);
        if (!value) return fail(repository_error(value.error()));
        return *value != 0;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return decoded(row.int64(column));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return decoded(row.text(column));
    } else if constexpr (std::is_same_v<T, std::optional<std::int64_t>>) {
        return decoded(row.optional_int64(column));
    } else {
        static_assert(std::is_same_v<T, std::optional<std::string>>, "query_scalar reads integers, flags and texts");
        return decoded(row.optional_text(column));
    }
}

// The one value of a statement built to yield exactly one row of one column:
// COUNT(*), EXISTS(...), an aggregate, or a look-up whose row must be there.
// "No row" here is never an answer: a statement that yields none, a row of more
// than one column or a value that does not decode as T is Repository. A row that
// may rightly be missing is read with query_optional instead.
template <typename T, typename... Args>
Result<T> query_scalar(Connection& connection, std::string_view sql, const Args&... args) {
    auto value = query_optional(connection, sql, single_column<T>, args...);
    if (!value) return fail(std::move(value.error()));
    if (!*value) return fail(application::ApplicationError::Kind::Repository);
    return std::move(**value);
}

// Whether the "SELECT EXISTS(...)" (or any one-row, one-integer statement) `sql`
// answers true: query_scalar<bool>, with its meaning of "no row".
template <typename... Args>
Result<bool> query_exists(Connection& connection, std::string_view sql, const Args&... args) {
    return query_scalar<bool>(connection, sql, args...);
}

// Runs a statement that yields no row (or whose rows are ignored); the number of
// rows it changed.
template <typename... Args>
Result<std::int64_t> execute(Connection& connection, std::string_view sql, const Args&... args) {
    auto statement = connection.prepare(sql);
    if (!statement) return fail(repository_error(statement.error()));
    statement->bind_all(args...);
    auto changed = statement->execute();
    if (!changed) return fail(repository_error(changed.error()));
    return *changed;
}

}  // namespace quillmoor::storage
