#include "quillmoor/storage/pool.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace quillmoor::storage {

using Clock = std::chrono::steady_clock;

namespace {

// Reads of a large ledger spend their time in B-tree pages: a page cache and a
// memory map as large as the data file (within bounds) keep those pages in memory
// after the first pass instead of reading them through the kernel again. SQLite
// lowers a map larger than it allows to its own maximum.
SqlResult<void> size_reads_for_file(Connection& connection, const std::filesystem::path& path) {
    constexpr std::uintmax_t kMiB = 1024 * 1024;
    std::error_code ignored;
    const std::uintmax_t found = std::filesystem::file_size(path, ignored);
    const std::uintmax_t bytes = ignored ? 0 : found;
    // At least 64 MiB: a large write (an import) into a small file must not
    // spill its pages to the file before it commits.
    const std::uintmax_t cache_kib = std::clamp<std::uintmax_t>(bytes, 64 * kMiB, 256 * kMiB) / 1024;
    // Room for the file to grow while the connection lives.
    const std::uintmax_t map_bytes = std::clamp<std::uintmax_t>(2 * bytes, 64 * kMiB, 4096 * kMiB);
    return connection.execute_script("PRAGMA cache_size = -" + std::to_string(cache_kib) +
                                     "; PRAGMA mmap_size = " + std::to_string(map_bytes) + ";");
}

}  // namespace

struct ConnectionPool::State : std::enable_shared_from_this<State> {
    struct Idle {
        std::unique_ptr<Connection> connection;
        Clock::time_point since;
    };
    // A task waiting in line. Whoever serves it removes it from the line and
    // either hands it a connection or gives it the right to open one (the slot is
    // already counted in `size`).
    struct Waiter {
        std::condition_variable ready;
        std::unique_ptr<Connection> handed;
        bool may_open = false;
        bool closed = false;
    };

    State(std::filesystem::path path_, ConnectionSettings connection_settings_, PoolSettings pool_settings_)
        : path(std::move(path_)), connection_settings(connection_settings_), pool_settings(pool_settings_),
          reaper([this] { reap(); }) {}

    ~State() {
        {
            std::lock_guard lock{mutex};
            stopping = true;
        }
        reaper_wake.notify_all();
        reaper.join();
        // Idle connections close with `idle`.
    }

    const std::filesystem::path path;
    const ConnectionSettings connection_settings;
    const PoolSettings pool_settings;

    mutable std::mutex mutex;
    std::deque<Idle> idle;  // most recently returned at the back
    std::deque<Waiter*> waiters;
    std::size_t size = 0;
    bool closed = false;
    bool stopping = false;
    std::condition_variable all_closed;
    std::condition_variable reaper_wake;
    std::thread reaper;

    [[nodiscard]] bool expired(const Connection& connection, Clock::time_point now) const {
        return pool_settings.max_lifetime && now - connection.opened_at() >= *pool_settings.max_lifetime;
    }
    [[nodiscard]] bool idle_too_long(const Idle& entry, Clock::time_point now) const {
        return pool_settings.idle_timeout && now - entry.since >= *pool_settings.idle_timeout;
    }

    // A freed slot goes to the first waiter, which then opens its own connection.
    void pass_slot_locked() {
        if (closed || waiters.empty() || size >= pool_settings.max_connections) return;
        Waiter* first = waiters.front();
        waiters.pop_front();
        ++size;
        first->may_open = true;
        first->ready.notify_one();
    }

    // Called with the lock held after `size` went down.
    void slot_freed_locked() {
        if (closed) {
            if (size == 0) all_closed.notify_all();
        } else {
            pass_slot_locked();
        }
    }

    void forget(std::unique_ptr<Connection> connection) {
        std::unique_lock lock{mutex};
        --size;
        slot_freed_locked();
        lock.unlock();
        connection.reset();
    }

    SqlResult<PooledConnection> acquire() {
        const auto deadline = Clock::now() + pool_settings.acquire_timeout;
        std::unique_lock lock{mutex};
        if (closed) return std::unexpected(SqlError::pool_closed());

        std::unique_ptr<Connection> connection;
        Clock::time_point idle_since{};
        bool may_open = false;
        // Nobody overtakes a task already waiting.
        if (waiters.empty()) {
            if (!idle.empty()) {
                connection = std::move(idle.back().connection);
                idle_since = idle.back().since;
                idle.pop_back();
            } else if (size < pool_settings.max_connections) {
                ++size;
                may_open = true;
            }
        }
        if (!connection && !may_open) {
            Waiter me;
            waiters.push_back(&me);
            const bool served =
                me.ready.wait_until(lock, deadline, [&] { return me.handed || me.may_open || me.closed; });
            if (!served) {
                waiters.erase(std::ranges::find(waiters, &me));
                return std::unexpected(SqlError::pool_timed_out());
            }
            if (me.closed) return std::unexpected(SqlError::pool_closed());
            connection = std::move(me.handed);
            idle_since = Clock::now();
        }
        lock.unlock();

        // From here on the slot is ours: a connection that fails its check is
        // replaced by a new one in the same slot.
        if (connection) {
            const auto now = Clock::now();
            const bool stale = expired(*connection, now) ||
                               (pool_settings.idle_timeout && now - idle_since >= *pool_settings.idle_timeout);
            if (stale || (pool_settings.test_before_acquire && !connection->check())) connection.reset();
        }
        if (!connection) {
            auto opened = Connection::open(path, connection_settings);
            if (opened) {
                if (auto sized = size_reads_for_file(**opened, path); !sized) opened = std::unexpected(sized.error());
            }
            if (!opened) {
                forget(nullptr);
                return std::unexpected(opened.error());
            }
            connection = std::move(*opened);
        }
        lock.lock();
        if (closed) {
            lock.unlock();
            forget(std::move(connection));
            return std::unexpected(SqlError::pool_closed());
        }
        lock.unlock();
        return PooledConnection{shared_from_this(), std::move(connection)};
    }

    void give_back(std::unique_ptr<Connection> connection) {
        // A borrower that left a transaction open must not pass it on.
        if (!connection->in_autocommit()) (void)connection->execute_script("ROLLBACK");
        const bool reusable = connection->in_autocommit() && !expired(*connection, Clock::now());

        std::unique_lock lock{mutex};
        if (closed || !reusable) {
            --size;
            slot_freed_locked();
            lock.unlock();
            connection.reset();
            return;
        }
        if (!waiters.empty()) {
            Waiter* first = waiters.front();
            waiters.pop_front();
            first->handed = std::move(connection);
            first->ready.notify_one();
            return;
        }
        const bool was_empty = idle.empty();
        idle.push_back(Idle{std::move(connection), Clock::now()});
        if (was_empty) reaper_wake.notify_one();
    }

    void close() {
        std::deque<Idle> closing;
        std::unique_lock lock{mutex};
        if (!closed) {
            closed = true;
            for (Waiter* waiter : waiters) {
                waiter->closed = true;
                waiter->ready.notify_one();
            }
            waiters.clear();
            closing.swap(idle);
            size -= closing.size();
            reaper_wake.notify_one();
        }
        lock.unlock();
        closing.clear();
        lock.lock();
        all_closed.wait(lock, [&] { return size == 0; });
    }

    // Closes idle connections once they have been idle or alive too long.
    void reap() {
        std::unique_lock lock{mutex};
        while (!stopping && !closed) {
            const auto now = Clock::now();
            std::vector<std::unique_ptr<Connection>> retired;
            for (auto it = idle.begin(); it != idle.end();) {
                if (idle_too_long(*it, now) || expired(*it->connection, now)) {
                    retired.push_back(std::move(it->connection));
                    it = idle.erase(it);
                } else {
                    ++it;
                }
            }
            if (!retired.empty()) {
                size -= retired.size();
                for (std::size_t i = 0; i < retired.size(); ++i) slot_freed_locked();
                lock.unlock();
                retired.clear();
                lock.lock();
                continue;
            }
            std::optional<Clock::time_point> next;
            for (const auto& entry : idle) {
                auto at = Clock::time_point::max();
                if (pool_settings.idle_timeout) at = std::min(at, entry.since + *pool_settings.idle_timeout);
                if (pool_settings.max_lifetime) {
                    at = std::min(at, entry.connection->opened_at() + *pool_settings.max_lifetime);
                }
                if (at != Clock::time_point::max() && (!next || at < *next)) next = at;
            }
            if (next) {
                reaper_wake.wait_until(lock, *next);
            } else {
                reaper_wake.wait(lock);
            }
        }
    }
};

ConnectionPool ConnectionPool::create(std::filesystem::path path, ConnectionSettings connection, PoolSettings pool) {
    return ConnectionPool{std::make_shared<State>(std::move(path), connection, pool)};
}

SqlResult<PooledConnection> ConnectionPool::acquire() const { return state_->acquire(); }
void ConnectionPool::close() const { state_->close(); }

bool ConnectionPool::is_closed() const {
    std::lock_guard lock{state_->mutex};
    return state_->closed;
}
std::size_t ConnectionPool::size() const {
    std::lock_guard lock{state_->mutex};
    return state_->size;
}
std::size_t ConnectionPool::idle_count() const {
    std::lock_guard lock{state_->mutex};
    return state_->idle.size();
}
std::size_t ConnectionPool::waiting_count() const {
    std::lock_guard lock{state_->mutex};
    return state_->waiters.size();
}
const PoolSettings& ConnectionPool::settings() const noexcept { return state_->pool_settings; }
const std::filesystem::path& ConnectionPool::path() const noexcept { return state_->path; }

PooledConnection& PooledConnection::operator=(PooledConnection&& other) noexcept {
    if (this != &other) {
        give_back();
        pool_ = std::move(other.pool_);
        connection_ = std::move(other.connection_);
    }
    return *this;
}

PooledConnection::~PooledConnection() { give_back(); }

void PooledConnection::give_back() noexcept {
    if (connection_ && pool_) pool_->give_back(std::move(connection_));
    connection_.reset();
    pool_.reset();
}

}  // namespace quillmoor::storage
