/*
 * Checks the SQLite layer against real files: connection settings, opening, bound parameters, the
 * statement cache and transactions. Most tests start from a raw connection to a new empty file and
 * create the tables they need. Setup runs through exec, which hands back the error text, while the
 * behaviour under test mostly goes through prepare, bind, step and row on the same connection.
 * Statements and transaction guards sit in inner blocks wherever their destruction, meaning a
 * return to the cache or a rollback, is part of what is tested.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

using testing::StorageTest;
using testing::TestDb;

class ConnectionTest : public StorageTest {
protected:
    // The base class is built first, so dir is ready when this initialiser creates the file and
    // opens it.
    TestDb db = TestDb::open_raw(testing::create_empty_file(dir.file("data.sqlite")));
};

TEST_F(ConnectionTest, RunsWithTheProgramsSettings) {
    EXPECT_EQ(db.value("PRAGMA foreign_keys"), "1");
    EXPECT_EQ(db.value("PRAGMA trusted_schema"), "0");
    EXPECT_EQ(db.value("PRAGMA busy_timeout"), "5000");
    EXPECT_EQ(db.value("PRAGMA journal_mode"), "delete");
    // EXTRA (3): the folder is synced once the journal is deleted, so a commit survives a power cut.
    EXPECT_EQ(db.value("PRAGMA synchronous"), "3");

    // Starts at -1 so that a call which leaves it untouched fails the check.
    int defensive = -1;
    // Passing -1 as the new value asks SQLite for the current setting without changing it.
    sqlite3_db_config(db.connection().handle(), SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive);
    EXPECT_EQ(defensive, 1);
    // Defensive mode: the schema cannot be written as a table even with writable_schema.
    ASSERT_EQ(db.exec("CREATE TABLE t (x INTEGER)"), "");
    EXPECT_NE(db.exec("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = 'x' WHERE name = 't'"), "");
    // The path names no file, so with extension loading switched on the error would be about
    // opening it. This message shows that the call is refused before that.
    EXPECT_EQ(db.exec("SELECT load_extension('/nonexistent/extension')"), "not authorized");
}

TEST_F(ConnectionTest, ForeignKeysAreEnforced) {
    ASSERT_EQ(db.exec("CREATE TABLE parent (id TEXT PRIMARY KEY);"
                      "CREATE TABLE child (parent_id TEXT NOT NULL REFERENCES parent (id));"),
              "");
    EXPECT_EQ(db.exec("INSERT INTO child VALUES ('nobody')"), "FOREIGN KEY constraint failed");
}

TEST_F(StorageTest, OpenNeverCreatesTheFileAndRefusesANonDatabase) {
    const auto missing = dir.file("missing.sqlite");
    auto opened = Connection::open(missing);
    ASSERT_FALSE(opened);
    // A default SQLite open creates a missing file, so both the error code and the absence of the
    // file afterwards are checked.
    EXPECT_EQ(opened.error().primary_code(), SQLITE_CANTOPEN);
    EXPECT_FALSE(std::filesystem::exists(missing));

    // A text file passes "SELECT 1"; reading the schema finds it is not a database.
    const auto text = dir.file("notes.txt");
    testing::write_bytes(text, "These are not the tables you are looking for.\n");
    auto refused = Connection::open(text);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().primary_code(), SQLITE_NOTADB);
}

TEST_F(ConnectionTest, ParametersAreBoundNeverInterpreted) {
    ASSERT_EQ(db.exec("CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT, amount INTEGER, data BLOB)"), "");
    // Pasted into the SQL text, this would close the string literal and drop the table. Bound, it
    // must come back unchanged as the body of the first row.
    const std::string hostile = "x'); DROP TABLE notes; --";
    const std::vector<std::uint8_t> bytes = {0x00, 0xff, 0x10};
    {
        auto insert = db.connection().prepare("INSERT INTO notes (body, amount, data) VALUES (?1, ?2, ?3)");
        ASSERT_TRUE(insert);
        // The smallest 64-bit integer is written as a subtraction because its positive
        // counterpart, 9223372036854775808, does not fit in a signed 64-bit literal.
        insert->bind(1, hostile).bind(2, std::int64_t{-9'223'372'036'854'775'807 - 1}).bind_blob(3, bytes);
        ASSERT_EQ(insert->execute(), 1);
    }
    {
        auto insert = db.connection().prepare("INSERT INTO notes (body, amount, data) VALUES (?1, ?2, ?3)");
        ASSERT_TRUE(insert);
        // An empty optional binds NULL and a filled one its value. The string goes into the BLOB
        // column, which converts nothing, so it is stored as text.
        insert->bind_all(std::optional<std::string>{}, std::optional<std::int64_t>{7}, std::string("plain"));
        ASSERT_EQ(insert->execute(), 1);
    }
    {
        // An empty blob stays an empty blob, not NULL.
        auto insert = db.connection().prepare("INSERT INTO notes (body, data) VALUES ('empty', ?1)");
        ASSERT_TRUE(insert);
        ASSERT_EQ(insert->bind_blob(1, std::span<const std::uint8_t>{}).execute(), 1);
    }
    // typeof is needed beside hex, because hex gives an empty string for NULL as well as for an
    // empty blob.
    EXPECT_EQ(db.rows("SELECT body, amount, hex(data), typeof(data) FROM notes ORDER BY id"),
              (std::vector<std::vector<std::string>>{{hostile, "-9223372036854775808", "00FF10", "blob"},
                                                     {"NULL", "7", "706C61696E", "text"},
                                                     {"empty", "NULL", "", "blob"}}));
}

TEST_F(ConnectionTest, StatementMisuseIsReportedNotIgnored) {
    auto two = db.connection().prepare("SELECT 1; SELECT 2");
    ASSERT_FALSE(two);
    EXPECT_EQ(two.error().kind, SqlError::Kind::Misuse);

    auto statement = db.connection().prepare("SELECT ?1 AS v");
    ASSERT_TRUE(statement);
    // The statement has only parameter 1. bind returns no error here; the failure is kept and
    // reported by the next step, which lets bind calls be chained.
    statement->bind(2, 5);
    auto stepped = statement->step();
    ASSERT_FALSE(stepped);
    EXPECT_EQ(stepped.error().kind, SqlError::Kind::Misuse);

    auto bad = db.connection().prepare("SELECT * FROM no_such_table");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().message, "no such table: no_such_table");
}

TEST_F(ConnectionTest, StatementsAreCachedAndReusedWithFreshBindings) {
    Connection& connection = db.connection();
    // The statement goes back to the cache at the end of each round, so three rounds use one
    // entry. A leftover binding would show up as a wrong sum: round 2 must give 3.
    for (int i = 0; i < 3; ++i) {
        auto statement = connection.prepare("SELECT ?1 + 1 AS next");
        ASSERT_TRUE(statement);
        statement->bind(1, i);
        // Comparing with true checks two things at once: that step did not fail and that it
        // produced a row.
        ASSERT_EQ(statement->step(), true);
        EXPECT_EQ(statement->row().int64("next"), i + 1);
    }
    EXPECT_EQ(connection.cached_statement_count(), 1U);

    // The same text borrowed twice at once: each borrower has its own statement.
    {
        auto outer = connection.prepare("SELECT ?1 AS v");
        auto inner = connection.prepare("SELECT ?1 AS v");
        ASSERT_TRUE(outer && inner);
        outer->bind(1, "outer");
        inner->bind(1, "inner");
        ASSERT_EQ(outer->step(), true);
        ASSERT_EQ(inner->step(), true);
        EXPECT_EQ(outer->row().text("v"), "outer");
        EXPECT_EQ(inner->row().text("v"), "inner");
    }
    // Bindings do not survive a return to the cache.
    {
        // Nothing is bound, so ?1 must read as NULL. A binding kept from the block above would
        // give "outer" or "inner" here.
        auto statement = connection.prepare("SELECT ?1 AS v");
        ASSERT_EQ(statement->step(), true);
        EXPECT_EQ(statement->row().optional_text("v").value(), std::nullopt);
    }

    // Each number makes a different SQL text and so needs its own statement. 150 texts exceed what
    // the cache keeps, and the count must stop at 100.
    for (int i = 0; i < 150; ++i) {
        auto statement = connection.prepare("SELECT " + std::to_string(i));
        ASSERT_TRUE(statement);
    }
    EXPECT_EQ(connection.cached_statement_count(), 100U);
}

TEST_F(ConnectionTest, TransactionRollsBackUnlessCommitted) {
    ASSERT_EQ(db.exec("CREATE TABLE t (x INTEGER)"), "");
    {
        auto transaction = TransactionGuard::immediate(db.connection());
        ASSERT_TRUE(transaction);
        // Runs on the connection that the guard opened the transaction on, so the insert belongs
        // to that transaction.
        ASSERT_EQ(db.exec("INSERT INTO t VALUES (1)"), "");
    }
    // Autocommit being on again shows that the guard's destructor ended the transaction, not
    // merely that the row is out of sight.
    EXPECT_TRUE(db.connection().in_autocommit());
    EXPECT_EQ(db.value("SELECT count(*) FROM t"), "0");
    {
        auto transaction = TransactionGuard::immediate(db.connection());
        ASSERT_TRUE(transaction);
        ASSERT_EQ(db.exec("INSERT INTO t VALUES (2)"), "");
        ASSERT_TRUE(transaction->commit());
    }
    // The value also shows that the row 1 of the first block did not come back with the second
    // commit.
    EXPECT_EQ(db.value("SELECT x FROM t"), "2");
}

// BEGIN IMMEDIATE takes the write lock at once: a second writer is turned away at
// its BEGIN (after its busy timeout), never half-way through its work, while
// readers go on reading.
TEST_F(ConnectionTest, ImmediateTransactionHoldsTheWriteLockFromItsStart) {
    ASSERT_EQ(db.exec("CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (1)"), "");
    // The short timeout keeps the test quick: the refused BEGIN below waits 10 ms instead of the
    // usual 5000.
    auto other = Connection::open(db.path(), ConnectionSettings{.busy_timeout = std::chrono::milliseconds{10}});
    ASSERT_TRUE(other);

    auto writer = TransactionGuard::immediate(db.connection());
    ASSERT_TRUE(writer);
    auto second = TransactionGuard::immediate(**other);
    ASSERT_FALSE(second);
    EXPECT_TRUE(second.error().is_busy());

    // With a rollback journal, a writer that has not begun to commit still lets others take a
    // shared lock, so the read succeeds while the transaction is open.
    auto reading = (*other)->prepare("SELECT count(*) AS n FROM t");
    ASSERT_TRUE(reading);
    ASSERT_EQ(reading->step(), true);
    EXPECT_EQ(reading->row().int64("n"), 1);
}

}  // namespace
}  // namespace quillmoor::storage
