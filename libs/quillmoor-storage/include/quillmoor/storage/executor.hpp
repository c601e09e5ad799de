#pragma once

#include <concepts>
#include <expected>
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

template <typename T>
using RepositoryResult = std::expected<T, application::ApplicationError>;

class Executor {
public:
    Executor(const Database& database) noexcept : database_(&database) {}  // NOLINT: implicit on purpose
    Executor(Connection& connection) noexcept : connection_(&connection) {}  // NOLINT: implicit on purpose
    Executor(const TransactionGuard& transaction) noexcept  // NOLINT: implicit on purpose
        : connection_(&transaction.connection()) {}

    // Runs `work(Connection&)`, which returns a RepositoryResult. A connection that
    // cannot be borrowed is Repository, like every other storage failure.
    template <typename Work>
    auto run(Work&& work) const -> std::invoke_result_t<Work, Connection&> {
        if (connection_) return std::forward<Work>(work)(*connection_);
        auto borrowed = database_->acquire();
        if (!borrowed) return std::unexpected(application::ApplicationError{borrowed.error()});
        return std::forward<Work>(work)(borrowed->get());
    }

private:
    const Database* database_ = nullptr;
    Connection* connection_ = nullptr;
};

// Prepares `sql`, binds `args` to ?1, ?2, ... and decodes every row with
// `decode(const Row&)` (which returns a RepositoryResult<T>). The first failure,
// of a step or of a row, ends the read: never a partial list.
template <typename Decode, typename... Args>
auto query_all(Connection& connection, std::string_view sql, Decode&& decode, const Args&... args)
    -> RepositoryResult<std::vector<typename std::invoke_result_t<Decode, const Row&>::value_type>> {
    using T = typename std::invoke_result_t<Decode, const Row&>::value_type;
    auto statement = connection.prepare(sql);
    if (!statement) return std::unexpected(application::ApplicationError{statement.error()});
    statement->bind_all(args...);
    std::vector<T> out;
    while (true) {
        auto has_row = statement->step();
        if (!has_row) return std::unexpected(application::ApplicationError{has_row.error()});
        if (!*has_row) break;
        auto value = decode(statement->row());
        if (!value) return std::unexpected(std::move(value.error()));
        out.push_back(std::move(*value));
    }
    return out;
}

// As query_all, for a statement that yields at most one row: none when it yields none.
template <typename Decode, typename... Args>
auto query_optional(Connection& connection, std::string_view sql, Decode&& decode, const Args&... args)
    -> RepositoryResult<std::optional<typename std::invoke_result_t<Decode, const Row&>::value_type>> {
    using T = typename std::invoke_result_t<Decode, const Row&>::value_type;
    auto statement = connection.prepare(sql);
    if (!statement) return std::unexpected(application::ApplicationError{statement.error()});
    statement->bind_all(args...);
    auto has_row = statement->step();
    if (!has_row) return std::unexpected(application::ApplicationError{has_row.error()});
    if (!*has_row) return std::optional<T>{};
    auto value = decode(statement->row());
    if (!value) return std::unexpected(std::move(value.error()));
    return std::optional<T>{std::move(*value)};
}

// Runs a statement that yields no row (or whose rows are ignored); the number of
// rows it changed.
template <typename... Args>
RepositoryResult<std::int64_t> execute(Connection& connection, std::string_view sql, const Args&... args) {
    auto statement = connection.prepare(sql);
    if (!statement) return std::unexpected(application::ApplicationError{statement.error()});
    statement->bind_all(args...);
    auto changed = statement->execute();
    if (!changed) return std::unexpected(application::ApplicationError{changed.error()});
    return *changed;
}

}  // namespace quillmoor::storage
