/*
 * Checks the connection pool against an SQLite file: opening on demand, the connection limit, the
 * waiting line, closing, and the retirement of old or idle connections. A borrowed connection goes
 * back when its PooledConnection is destroyed, so closing braces, held.reset() and the end of a
 * thread's function are the points where the pool changes state. Threads are brought into a known
 * order through the pool's own counters, a latch and atomics, not through sleeps of a guessed
 * length.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

#include "quillmoor/storage/pool.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

using namespace std::chrono_literals;
using testing::StorageTest;

// Waits (bounded) for a condition another thread brings about.
template <typename F>
bool eventually(F condition) {
    // The 20 seconds only bound a failing run. A condition that holds is noticed at the next poll,
    // about a millisecond later, and one that holds from the start returns without sleeping.
    const auto give_up = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Marks a connection so that a later borrower can tell whether it got the same one.
void mark(Connection& connection) { ASSERT_TRUE(connection.execute_script("CREATE TEMP TABLE marker (x INTEGER)")); }
// A temp table belongs to the connection that created it, so a count of 1 means the same SQLite
// connection. A failed prepare, step or read counts as not marked.
bool is_marked(Connection& connection) {
    auto statement = connection.prepare("SELECT count(*) AS n FROM temp.sqlite_schema WHERE name = 'marker'");
    return statement && statement->step().value_or(false) && statement->row().int64("n").value_or(0) == 1;
}

class PoolTest : public StorageTest {
protected:
    // The file has to exist first, because the pool does not create a missing one (see
    // AFailedOpenGivesItsSlotBack).
    std::filesystem::path path = testing::create_empty_file(dir.file("data.sqlite"));

    ConnectionPool make(PoolSettings settings = {}) { return ConnectionPool::create(path, {}, settings); }
};

TEST_F(PoolTest, OpensOnDemandAndReusesAReturnedConnection) {
    const ConnectionPool pool = make();
    EXPECT_EQ(pool.size(), 0U);
    {
        auto connection = pool.acquire();
        ASSERT_TRUE(connection);
        EXPECT_EQ(pool.size(), 1U);
        mark(**connection);
    }
    // The brace above returned the connection. It is idle now but still open, so it counts in
    // size() as well.
    EXPECT_EQ(pool.idle_count(), 1U);
    auto again = pool.acquire();
    ASSERT_TRUE(again);
    EXPECT_TRUE(is_marked(**again));
    EXPECT_EQ(pool.size(), 1U);
}

// 32 threads with 25 borrows each compete for 4 connections, so 800 queries must succeed. The
// threads only count; the checks follow on the main thread.
TEST_F(PoolTest, NeverHandsOutMoreThanTheLimitUnderManyThreads) {
    constexpr std::size_t limit = 4;
    const ConnectionPool pool = make(PoolSettings{.max_connections = limit});

    std::atomic<int> borrowed{0};
    std::atomic<int> most_borrowed{0};
    std::atomic<int> failures{0};
    std::atomic<int> work{0};
    std::vector<std::jthread> threads;
    for (int t = 0; t < 32; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 25; ++i) {
                auto connection = pool.acquire();
                if (!connection) {
                    ++failures;
                    continue;
                }
                // Raised after acquire and lowered while the connection is still held, so the
                // counter never exceeds the number really lent out.
                const int now = ++borrowed;
                int seen = most_borrowed.load();
                // Keeps the maximum without a lock: a failed exchange reloads seen. With now 3 and
                // seen 2 it stores 3, but if another thread stored 4 first, seen becomes 4 and the
                // loop ends.
                while (now > seen && !most_borrowed.compare_exchange_weak(seen, now)) {}
                if (pool.size() > limit) ++failures;
                // Per-connection work only: writers of the shared file would
                // measure SQLite's busy handling, not the pool.
                auto query = (*connection)->prepare("SELECT ?1 * 2 AS twice");
                if (query && query->bind(1, i).step().value_or(false) && query->row().int64("twice") == 2 * i) {
                    ++work;
                } else {
                    ++failures;
                }
                --borrowed;
            }
        });
    }
    // Destroying the jthreads joins them, so the totals below are final.
    threads.clear();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(work.load(), 32 * 25);
    EXPECT_LE(most_borrowed.load(), static_cast<int>(limit));
    EXPECT_LE(pool.size(), limit);
}

TEST_F(PoolTest, ServesWaitersInArrivalOrder) {
    // One connection, so each task records its turn before the next can have one.
    const ConnectionPool pool = make(PoolSettings{.max_connections = 1});
    // Takes the only connection so that each task has to queue; the optional lets the test give it
    // back at a chosen moment.
    std::optional<PooledConnection> held = pool.acquire().value();

    constexpr int waiters = 12;
    std::mutex order_mutex;
    std::vector<int> order;
    std::vector<std::jthread> threads;
    for (int id = 0; id < waiters; ++id) {
        // id is copied because the loop changes it while the thread runs.
        threads.emplace_back([&, id] {
            auto connection = pool.acquire();
            ASSERT_TRUE(connection);
            // Declared after connection and so destroyed first: the id is recorded while the
            // single connection is still held, and the next waiter is served only after that.
            std::lock_guard lock{order_mutex};
            order.push_back(id);
        });
        // The next task arrives only once this one is in line.
        ASSERT_TRUE(eventually([&] { return pool.waiting_count() == static_cast<std::size_t>(id) + 1; }));
    }
    // Starts the chain: this return serves task 0, whose own return serves task 1, and so on to
    // 11.
    held.reset();
    threads.clear();

    std::vector<int> expected(waiters);
    for (int i = 0; i < waiters; ++i) expected[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(order, expected);
    EXPECT_EQ(pool.size(), 1U);
}

TEST_F(PoolTest, WaitingEndsWithTimeoutWhenNoConnectionComesBack) {
    const ConnectionPool pool = make(PoolSettings{.max_connections = 1, .acquire_timeout = 20ms});
    auto held = pool.acquire();
    ASSERT_TRUE(held);
    // The same thread holds the only connection, so nothing can come back and the 20 ms must run
    // out.
    auto refused = pool.acquire();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, SqlError::Kind::PoolTimedOut);
    // A waiter that gave up must leave the line, or it would still be counted here.
    EXPECT_EQ(pool.waiting_count(), 0U);
    EXPECT_EQ(repository_error(refused.error()).kind(), application::ApplicationError::Kind::Repository);
}

// The three workers take all the connections, a fourth task queues, and only when waiting_count()
// is 1 does the main thread close the pool. Without that last wait the fourth task could find the
// pool closed already, and waking a waiter would go untested.
TEST_F(PoolTest, CloseWaitsForRunningQueriesAndRefusesEveryoneAfter) {
    const ConnectionPool pool = make(PoolSettings{.max_connections = 3});
    constexpr int workers = 3;
    std::latch all_borrowed{workers};
    std::atomic<bool> close_returned{false};
    std::atomic<int> finished_before_close_returned{0};
    std::vector<std::jthread> threads;
    for (int i = 0; i < workers; ++i) {
        threads.emplace_back([&] {
            auto connection = pool.acquire();
            ASSERT_TRUE(connection);
            all_borrowed.count_down();
            // Held until close has started, so close must wait for this query.
            while (!pool.is_closed()) std::this_thread::yield();
            auto query = (*connection)
                             ->prepare(
                                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300000) "
                                 "SELECT sum(i) AS s FROM n");
            ASSERT_TRUE(query);
            ASSERT_EQ(query->step(), true);
            // The sum is 45,000,150,000, more than 32 bits hold, so the product is computed as
            // int64.
            EXPECT_EQ(query->row().int64("s"), std::int64_t{300000} * 300001 / 2);
            // Runs before the connection goes back, so a close that waits for its borrowers cannot
            // have returned yet.
            if (!close_returned) ++finished_before_close_returned;
        });
    }
    // One more task waits in line (every connection is held until close starts);
    // close must wake it with PoolClosed.
    std::optional<SqlResult<PooledConnection>> waited;
    std::jthread waiter([&] {
        // Without this wait the task could take one of the three connections and leave a worker in
        // line.
        all_borrowed.wait();
        waited.emplace(pool.acquire());
    });
    all_borrowed.wait();
    while (pool.waiting_count() != 1) std::this_thread::yield();

    pool.close();
    close_returned = true;
    EXPECT_EQ(finished_before_close_returned.load(), workers);
    EXPECT_EQ(pool.size(), 0U);
    EXPECT_TRUE(pool.is_closed());
    threads.clear();
    // waited is written on the other thread, so it may be read only after the join.
    waiter.join();
    ASSERT_TRUE(waited.has_value());
    ASSERT_FALSE(*waited) << "the waiter was handed a connection";
    EXPECT_EQ(waited->error().kind, SqlError::Kind::PoolClosed);

    auto refused = pool.acquire();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, SqlError::Kind::PoolClosed);
    pool.close();  // again: harmless
}

// With a lifetime of zero a connection is past its limit when it comes back, so the return closes
// it instead of keeping it idle, and the next acquire opens an unmarked one.
TEST_F(PoolTest, RetiresConnectionsPastTheirLifetime) {
    const ConnectionPool pool = make(PoolSettings{.max_lifetime = 0ms});
    {
        auto connection = pool.acquire();
        ASSERT_TRUE(connection);
        mark(**connection);
    }
    EXPECT_EQ(pool.size(), 0U);
    auto next = pool.acquire();
    ASSERT_TRUE(next);
    EXPECT_FALSE(is_marked(**next));
}

TEST_F(PoolTest, ClosesIdleConnectionsAfterTheIdleTimeout) {
    const ConnectionPool pool = make(PoolSettings{.idle_timeout = 5ms});
    {
        std::vector<PooledConnection> held;
        for (int i = 0; i < 3; ++i) held.push_back(pool.acquire().value());
    }
    // Nothing is acquired after the three connections return, so the timeout has to act without a
    // new borrower.
    EXPECT_TRUE(eventually([&] { return pool.size() == 0; }));
    EXPECT_EQ(pool.idle_count(), 0U);
}

TEST_F(PoolTest, AConnectionComesBackWithoutTheTransactionItsBorrowerLeftOpen) {
    const ConnectionPool pool = make(PoolSettings{.max_connections = 1});
    {
        auto connection = pool.acquire();
        // Runs outside a transaction and is therefore committed at once, so the table survives
        // when the insert below is undone and the count is 0, not an error.
        ASSERT_TRUE((*connection)->execute_script("CREATE TABLE t (x INTEGER)"));
        ASSERT_TRUE((*connection)->execute_script("BEGIN IMMEDIATE; INSERT INTO t VALUES (1)"));
    }
    auto connection = pool.acquire();
    ASSERT_TRUE(connection);
    EXPECT_TRUE((*connection)->in_autocommit());
    auto count = (*connection)->prepare("SELECT count(*) AS n FROM t");
    ASSERT_EQ(count->step(), true);
    EXPECT_EQ(count->row().int64("n"), 0);
}

// With a single slot, a failed open that kept it would leave the second attempt waiting in line
// instead of failing with an Sqlite error.
TEST_F(PoolTest, AFailedOpenGivesItsSlotBack) {
    const ConnectionPool pool =
        ConnectionPool::create(dir.file("missing.sqlite"), {}, PoolSettings{.max_connections = 1});
    for (int i = 0; i < 3; ++i) {
        auto refused = pool.acquire();
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().kind, SqlError::Kind::Sqlite);
    }
    EXPECT_EQ(pool.size(), 0U);
    // SQLite can create a missing file on opening; here that would turn a wrong path into a new,
    // empty data file.
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing.sqlite")));
}

}  // namespace
}  // namespace quillmoor::storage
