#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>

#include "quillmoor/storage/sqlite.hpp"

namespace quillmoor::storage {

struct PoolSettings {
    std::size_t max_connections = 10;
    // Also the limit for opening the first connection of an open.
    std::chrono::milliseconds acquire_timeout = std::chrono::seconds{30};
    // An idle connection is closed after this long unused; none keeps it.
    std::optional<std::chrono::milliseconds> idle_timeout = std::chrono::minutes{10};
    // A connection is retired once this old; none keeps it.
    std::optional<std::chrono::milliseconds> max_lifetime = std::chrono::minutes{30};
    // An idle connection is checked before it is handed out, and replaced by a
    // new one if the check fails.
    bool test_before_acquire = true;
};

class PooledConnection;

// A pool of connections to one data file, opened on demand up to the limit.
// Tasks waiting for a connection are served in arrival order. Copies share the
// pool.
class ConnectionPool {
public:
    // Opens nothing yet.
    [[nodiscard]] static ConnectionPool create(std::filesystem::path path, ConnectionSettings connection = {},
                                               PoolSettings pool = {});

    // A connection within the acquire timeout: PoolTimedOut after it, PoolClosed at
    // once (also for a task already waiting) when the pool is or becomes closed,
    // or SQLite's error when a new connection cannot be opened.
    [[nodiscard]] SqlResult<PooledConnection> acquire() const;

    // Refuses new borrowers, closes the idle connections and waits until every
    // borrowed one has come back and is closed. Harmless when already closed.
    // Never call it while holding one of this pool's connections on this thread.
    void close() const;

    [[nodiscard]] bool is_closed() const;
    // Connections open or being opened, borrowed or idle.
    [[nodiscard]] std::size_t size() const;
    [[nodiscard]] std::size_t idle_count() const;
    [[nodiscard]] std::size_t waiting_count() const;
    [[nodiscard]] const PoolSettings& settings() const noexcept;
    [[nodiscard]] const std::filesystem::path& path() const noexcept;

    struct State;

private:
    explicit ConnectionPool(std::shared_ptr<State> state) noexcept : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

// A borrowed connection; it goes back to its pool when dropped. An open
// transaction left on it is rolled back on the way.
class PooledConnection {
public:
    PooledConnection(PooledConnection&&) noexcept = default;
    PooledConnection& operator=(PooledConnection&& other) noexcept;
    PooledConnection(const PooledConnection&) = delete;
    PooledConnection& operator=(const PooledConnection&) = delete;
    ~PooledConnection();

    [[nodiscard]] Connection& operator*() const noexcept { return *connection_; }
    [[nodiscard]] Connection* operator->() const noexcept { return connection_.get(); }
    [[nodiscard]] Connection& get() const noexcept { return *connection_; }

private:
    friend struct ConnectionPool::State;
    PooledConnection(std::shared_ptr<ConnectionPool::State> pool, std::unique_ptr<Connection> connection) noexcept
        : pool_(std::move(pool)), connection_(std::move(connection)) {}
    void give_back() noexcept;

    std::shared_ptr<ConnectionPool::State> pool_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace quillmoor::storage
