/*
 * Runs small SQL statements through Executor and the query helpers against a one-table SQLite
 * file, and checks which outcomes come back as values and which as errors. The fixture builds
 * table t anew for each test, and decode_name turns a row into a string or into one of two kinds
 * of error. Statements reach the database by three routes: the Database itself, a guard's open
 * transaction, or a connection the test has borrowed. The last tests use the borrowed routes to
 * see what a rollback undoes.
 */
#include "quillmoor/storage/executor.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

using application::ApplicationError;

// Fails in two distinguishable ways: a column that can't be read becomes a repository error, while
// the text "bad" becomes a domain error. The tests use the second to tell a refusal by the decoder
// from a failure of the storage.
Result<std::string> decode_name(const Row& row) {
    auto name = row.text("name");
    if (!name) return fail(repository_error(name.error()));
    if (*name == "bad") return fail(domain::DomainError{domain::DomainError::Kind::MoneyOverflow});
    return *name;
}

class ExecutorTest : public testing::StorageTest {
protected:
    void SetUp() override {
        const auto path = dir.file("executor.sqlite");
        testing::create_empty_file(path);
        // No migrations are given, so the empty file gets no schema from them; SetUp creates the
        // only table the tests use.
        auto opened = Database::lock_and_open(path, OpenOptions{.migrations = {}});
        ASSERT_TRUE(opened) << opened.error().debug();
        db.emplace(std::move(*opened));
        auto ok = Executor{*db}.run(
            [](Connection& c) -> Result<std::int64_t> { return execute(c, "CREATE TABLE t (name TEXT)"); });
        ASSERT_TRUE(ok);
    }
    void TearDown() override {
        // TearDown also runs when an assertion in SetUp has failed, and then db may still be
        // empty. Closing consumes the Database, hence the move.
        if (db) std::move(*db).close();
    }
    // Optional because the Database only exists once SetUp has opened it.
    std::optional<Database> db;
};

TEST_F(ExecutorTest, ReadsEveryRowOrFailsWhole) {
    const Executor ex{*db};
    // Yields the number of rows inserted, so each successful call gives 1. Capturing name by
    // reference is enough because the statement is finished before run returns.
    auto insert = [&](std::string_view name) {
        return ex.run([&](Connection& c) { return execute(c, "INSERT INTO t (name) VALUES (?1)", name); });
    };
    ASSERT_EQ(insert("a").value(), 1);
    ASSERT_EQ(insert("b").value(), 1);
    auto all = ex.run([](Connection& c) { return query_all(c, "SELECT name FROM t ORDER BY name", decode_name); });
    EXPECT_EQ(all.value(), (std::vector<std::string>{"a", "b"}));

    auto one =
        ex.run([](Connection& c) { return query_optional(c, "SELECT name FROM t WHERE name = ?1", decode_name, "b"); });
    EXPECT_EQ(one.value(), std::optional<std::string>{"b"});
    // No matching row is a success holding nullopt, not an error.
    auto none =
        ex.run([](Connection& c) { return query_optional(c, "SELECT name FROM t WHERE name = ?1", decode_name, "z"); });
    EXPECT_EQ(none.value(), std::nullopt);

    // "bad" sorts after "a" and "b", so the next query decodes two good rows before the third is
    // refused. The result must then be the error, not the two names already read.
    ASSERT_EQ(insert("bad").value(), 1);
    auto failed = ex.run([](Connection& c) { return query_all(c, "SELECT name FROM t ORDER BY name", decode_name); });
    ASSERT_FALSE(failed);
    // The decoder's own error kind has to survive the way out through query_all and run; it isn't
    // turned into a repository error.
    EXPECT_EQ(failed.error().kind(), ApplicationError::Kind::Domain);
}

// A scalar statement always yields its one row: none, a second column or a
// value of another type is a storage failure, never an answer.
TEST_F(ExecutorTest, ScalarsAndExistsReadTheOneValueOrFail) {
    const Executor ex{*db};
    // The NULL row counts in COUNT(*), which makes 2 below, and later serves as a value that can't
    // be read as a plain string.
    ASSERT_TRUE(ex.run([](Connection& c) { return execute(c, "INSERT INTO t (name) VALUES ('a'), (NULL)"); }));
    const ApplicationError repository{ApplicationError::Kind::Repository};
    (void)ex.run([&](Connection& c) -> Result<void> {
        EXPECT_EQ(query_scalar<std::int64_t>(c, "SELECT COUNT(*) FROM t").value(), 2);
        // The column alias differs from the table's column name, and the value is still read: a
        // scalar doesn't depend on what its column is called.
        EXPECT_EQ(query_scalar<std::string>(c, "SELECT name AS anything FROM t WHERE name = ?", "a").value(), "a");
        // An aggregate over no rows still yields one row, here holding NULL. The optional type
        // makes that NULL an answer instead of a failure.
        EXPECT_EQ(query_scalar<std::optional<std::string>>(c, "SELECT MAX(name) FROM t WHERE name = 'z'").value(),
                  std::nullopt);
        EXPECT_TRUE(query_exists(c, "SELECT EXISTS(SELECT 1 FROM t WHERE name = ?)", "a").value());
        EXPECT_FALSE(query_exists(c, "SELECT EXISTS(SELECT 1 FROM t WHERE name = ?)", "z").value());

        // Without the aggregate the same filter yields no row at all, which is an error even
        // though the statement itself is valid.
        EXPECT_EQ(query_scalar<std::string>(c, "SELECT name FROM t WHERE name = 'z'").error(), repository);
        // A bare SELECT 1 gives no row for 'z', whereas EXISTS would give one row holding 0. The
        // missing row must not be read as "false".
        EXPECT_EQ(query_exists(c, "SELECT 1 FROM t WHERE name = 'z'").error(), repository);
        EXPECT_EQ(query_scalar<std::int64_t>(c, "SELECT 1, 2").error(), repository);
        EXPECT_EQ(query_scalar<std::int64_t>(c, "SELECT 'one'").error(), repository);
        // The row is there but its value is NULL, which a type that isn't optional can't hold.
        EXPECT_EQ(query_scalar<std::string>(c, "SELECT name FROM t WHERE name IS NULL").error(), repository);
        return {};
    });
}

TEST_F(ExecutorTest, StorageFailuresAreRepository) {
    const Executor ex{*db};
    auto missing = ex.run([](Connection& c) { return query_all(c, "SELECT name FROM nowhere", decode_name); });
    EXPECT_EQ(missing.error(), ApplicationError{ApplicationError::Kind::Repository});
    // The statement succeeds, but its column is named other while decode_name asks for name, so
    // the failure arises in decoding and is still a repository error.
    auto wrong_column = ex.run([](Connection& c) { return query_all(c, "SELECT 1 AS other", decode_name); });
    EXPECT_EQ(wrong_column.error(), ApplicationError{ApplicationError::Kind::Repository});

    // Only the pool is closed here; the Database object stays alive, so the executor's reference
    // remains valid and the failure comes from running the statement.
    db->close_pool();
    auto closed = ex.run([](Connection& c) { return execute(c, "SELECT 1"); });
    EXPECT_EQ(closed.error(), ApplicationError{ApplicationError::Kind::Repository});
}

TEST_F(ExecutorTest, RunsOnTheCallersTransaction) {
    auto borrowed = db->acquire();
    ASSERT_TRUE(borrowed);
    {
        // The guard has its own block so that it is destroyed before the table is read again on
        // the same connection.
        auto tx = TransactionGuard::immediate(borrowed->get());
        ASSERT_TRUE(tx);
        ASSERT_TRUE(Executor{*tx}.run([](Connection& c) { return execute(c, "INSERT INTO t VALUES ('x')"); }));
        // Not committed: rolled back when the guard goes.
    }
    // Reads on the very connection that made the insert, where the row would show if it were still
    // pending.
    auto count =
        Executor{borrowed->get()}.run([](Connection& c) { return query_all(c, "SELECT name FROM t", decode_name); });
    EXPECT_TRUE(count.value().empty());
}

}  // namespace
// Inside an open transaction a write runs under a savepoint: a nested write that
// fails undoes its own rows only, the writes around it stay, and the caller
// still decides about the whole.
TEST_F(ExecutorTest, AFailingNestedWriteUndoesOnlyItself) {
    const ApplicationError refused{ApplicationError::Kind::RecurringRuleNotFound};
    // Builds a write that can be called later. The name is captured by value because the callable
    // outlives this call, and the row count is dropped to fit the Result<void> that
    // write_atomically is given here.
    const auto insert = [](std::string_view name) {
        return [name](Connection& c) -> Result<void> {
            if (auto inserted = execute(c, "INSERT INTO t (name) VALUES (?1)", name); !inserted) {
                return fail(std::move(inserted.error()));
            }
            return {};
        };
    };
    auto borrowed = db->acquire();
    ASSERT_TRUE(borrowed);
    Connection& connection = borrowed->get();
    auto outer = write_atomically(connection, [&](Connection& c) -> Result<void> {
        // Being out of autocommit shows that the outer write has opened a transaction.
        EXPECT_FALSE(c.in_autocommit());
        if (auto before = insert("before")(c); !before) return before;
        auto nested = write_atomically(c, [&](Connection& inner) -> Result<void> {
            if (auto written = insert("nested")(inner); !written) return written;
            // This innermost write succeeds, yet its row goes too when the write around it fails
            // on the next line.
            if (auto deeper = write_atomically(inner, insert("deeper")); !deeper) return deeper;
            return fail(refused);
        });
        // The error is checked but not returned, so the outer write carries on; returning it would
        // undo "before" as well.
        EXPECT_EQ(nested.error(), refused);
        EXPECT_FALSE(c.in_autocommit()) << "the savepoint's failure must not end the caller's transaction";
        return insert("after")(c);
    });
    ASSERT_TRUE(outer) << outer.error().debug();
    // Autocommit is back, so the outer transaction has ended and the connection can be used for
    // the next one.
    EXPECT_TRUE(connection.in_autocommit());
    auto names = Executor{connection}.run(
        [](Connection& c) { return query_all(c, "SELECT name FROM t ORDER BY rowid", decode_name); });
    // Four rows were inserted in the order before, nested, deeper, after; the nested failure
    // removed the middle two.
    EXPECT_EQ(names.value(), (std::vector<std::string>{"before", "after"}));

    // A failing outer write then undoes everything it wrote, savepoints included.
    auto abandoned = write_atomically(connection, [&](Connection& c) -> Result<void> {
        // The inner write has already succeeded when the outer one fails, so the table must end
        // with the same two rows as before.
        if (auto written = write_atomically(c, insert("kept by its savepoint")); !written) return written;
        return fail(refused);
    });
    EXPECT_EQ(abandoned.error(), refused);
    names = Executor{connection}.run(
        [](Connection& c) { return query_all(c, "SELECT name FROM t ORDER BY rowid", decode_name); });
    EXPECT_EQ(names.value(), (std::vector<std::string>{"before", "after"}));
}

}  // namespace quillmoor::storage
