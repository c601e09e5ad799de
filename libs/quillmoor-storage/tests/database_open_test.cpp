/*
 * Checks the whole path from a file name to a usable database: resolving the path, taking the
 * lock, opening, migrating and closing. Failed opens must give the lock back and leave the data
 * file as it was. Copies of a Database share one pool and one lock, so closing one closes them
 * all, and close waits for borrowed connections before it returns. Closing the pool alone keeps
 * the lock, which a later open on the same file can take over.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <atomic>
#include <latch>
#include <thread>

#include "quillmoor/storage/database.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

namespace fs = std::filesystem;
using testing::StorageTest;

// Changes the working folder for the length of a scope and then restores it, even when a failed
// assertion leaves the scope early. The folder belongs to the whole process, so no other thread
// should use relative paths meanwhile.
class CurrentFolder {
public:
    // The old folder is saved in the initialiser, before the body switches to the new one.
    explicit CurrentFolder(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
    ~CurrentFolder() { fs::current_path(previous_); }

private:
    fs::path previous_;
};

TEST_F(StorageTest, PathResolution) {
    fs::create_directory(dir.file("sub"));
    testing::create_empty_file(dir.file("sub") / "existing.sqlite");
    fs::create_symlink(dir.file("sub"), dir.file("link"));
    // The temporary folder may itself be reached through a link, so expected paths are built from
    // its canonical form.
    const fs::path root = fs::canonical(dir.path());

    EXPECT_EQ(Database::resolve_path(dir.path() / "sub" / ".." / "sub" / "existing.sqlite"),
              root / "sub" / "existing.sqlite");
    EXPECT_EQ(Database::resolve_path(dir.file("link") / "existing.sqlite"), root / "sub" / "existing.sqlite");
    // A file that does not exist yet: its folder is made canonical.
    EXPECT_EQ(Database::resolve_path(dir.file("link") / "new.sqlite"), root / "sub" / "new.sqlite");
    {
        const CurrentFolder here{dir.file("sub")};
        EXPECT_EQ(Database::resolve_path("new.sqlite"), root / "sub" / "new.sqlite");
    }

    // Three kinds of invalid path: one whose folder is missing, one that ends in a separator and
    // so has no file name, and an empty one.
    for (const fs::path& invalid : {dir.file("missing-folder") / "new.sqlite", dir.file("missing") / "", fs::path{}}) {
        auto refused = Database::resolve_path(invalid);
        ASSERT_FALSE(refused) << invalid;
        EXPECT_EQ(refused.error().kind(), StorageError::Kind::File);
        EXPECT_EQ(refused.error().message(), "Local database is unavailable");
        EXPECT_EQ(refused.error().file_failure()->message, "invalid database path");
    }
}

// Reads the versions through a raw connection, so the answer does not depend on Database. Callers
// close their Database first.
std::vector<std::string> record_versions(const fs::path& path) {
    auto db = testing::TestDb::open_raw(path);
    return db.column("SELECT version FROM _quillmoor_migrations ORDER BY version");
}

TEST_F(StorageTest, AnEmptyFileIsMigratedAndOpeningAgainChangesNothing) {
    const auto path = testing::create_empty_file(dir.file("quillmoor.sqlite"));
    {
        auto db = Database::lock_and_open(path);
        ASSERT_TRUE(db) << db.error().debug();
        EXPECT_EQ(db->path(), fs::canonical(path));
        std::move(*db).close();
    }
    std::vector<std::string> expected;
    // Taken from the migration list itself, so a new migration needs no change here. The list must
    // be in ascending order to match the sorted query.
    for (const auto& migration : migrations()) expected.push_back(std::to_string(migration.version));
    EXPECT_EQ(record_versions(path), expected);

    // Comparing all the bytes catches any write by the second open, even one that leaves the
    // tables the same.
    const auto before = testing::read_bytes(path);
    auto again = Database::lock_and_open(path);
    ASSERT_TRUE(again) << again.error().debug();
    std::move(*again).close();
    EXPECT_EQ(testing::read_bytes(path), before);
}

TEST_F(StorageTest, ASecondOpenOfTheSameFileIsRefusedHereAndInAnotherProcess) {
    const auto path = testing::create_empty_file(dir.file("quillmoor.sqlite"));
    auto db = Database::lock_and_open(path);
    ASSERT_TRUE(db) << db.error().debug();

    // Through another spelling of the same path.
    auto second = Database::lock_and_open(dir.path() / "." / "quillmoor.sqlite");
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error().kind(), StorageError::Kind::DatabaseAlreadyInUse);
    EXPECT_EQ(second.error().message(), "Database is already in use by another Quillmoor instance");

    // The child exits with 0 only when it is refused for the expected reason; success or another
    // error gives 1. It uses _exit, so its copy of db is not destroyed there.
    const pid_t child = ::fork();
    if (child == 0) {
        auto other = Database::lock_and_open(path);
        ::_exit(!other && other.error().kind() == StorageError::Kind::DatabaseAlreadyInUse ? 0 : 1);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::move(*db).close();
}

TEST_F(StorageTest, AFileThatCannotBeOpenedIsADatabaseErrorAndTheLockIsReleased) {
    const auto missing = dir.file("missing.sqlite");
    const auto text = dir.file("notes.txt");
    testing::write_bytes(text, "plain text, not a database\n");

    // The two paths fail differently, one for want of a file and one for its contents, but must
    // end alike: same error kind, lock file left in place, lock free.
    for (const auto& path : {missing, text}) {
        auto refused = Database::lock_and_open(path);
        ASSERT_FALSE(refused) << path;
        EXPECT_EQ(refused.error().kind(), StorageError::Kind::Database) << refused.error().debug();
        EXPECT_EQ(refused.error().message(), "SQLite storage operation failed");
        EXPECT_TRUE(fs::exists(DatabaseLock::lock_path(path)));
        EXPECT_TRUE(DatabaseLock::acquire(path)) << "lock still held for " << path;
    }
    EXPECT_FALSE(fs::exists(missing));
    const auto bytes = testing::read_bytes(text);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "plain text, not a database\n");
}

TEST_F(StorageTest, AFileSQLiteCanOnlyReadIsRefusedBeforeAnythingIsWritten) {
    // A header whose write version SQLite does not know: SQLite opens such a file
    // for reading only, and every save would fail later.
    const auto path = testing::copy_migrated_template(dir.file("quillmoor.sqlite"));
    auto bytes = testing::read_bytes(path);
    ASSERT_GT(bytes.size(), 100U);
    // Only the write version, at offset 18 of the 100-byte header, is changed. The read version
    // next to it stays valid, so SQLite can still read the file.
    bytes[18] = 3;
    testing::write_bytes(path, std::string_view{bytes.data(), bytes.size()});

    auto refused = Database::lock_and_open(path);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().is_read_only_file());
    EXPECT_EQ(refused.error().debug(), "File(the data file cannot be written)");
    EXPECT_EQ(testing::read_bytes(path), bytes);
    EXPECT_TRUE(DatabaseLock::acquire(path)) << "the lock is released";
    // An ordinary database error must not be taken for a read-only file.
    EXPECT_FALSE(StorageError::database(SqlError::misuse("x")).is_read_only_file());
}

class OpenDatabaseTest : public StorageTest {
protected:
    fs::path path = testing::create_empty_file(dir.file("quillmoor.sqlite"));
    // Members are built in the order declared, so path is set before this line uses it. value()
    // throws when opening fails, so no test body runs without a database.
    Database db = Database::lock_and_open(path).value();
};

TEST_F(OpenDatabaseTest, CloseReleasesTheLockAndLeavesOtherCopiesRefused) {
    const Database copy = db;
    // Not const, because close is called on an rvalue and this copy is closed further down.
    Database another = db;
    std::move(db).close();

    EXPECT_TRUE(DatabaseLock::acquire(path));
    auto refused = copy.acquire();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, SqlError::Kind::PoolClosed);
    std::move(another).close();  // again through another copy: harmless
}

TEST_F(OpenDatabaseTest, ConcurrentClosesWaitForRunningQueries) {
    constexpr int workers = 4;
    std::latch borrowed{workers};
    std::atomic<int> finished{0};
    std::vector<std::jthread> threads;
    for (int i = 0; i < workers; ++i) {
        // Each worker captures its own copy of db, and all the copies lead to the same pool.
        threads.emplace_back([&, copy = db] {
            auto connection = copy.acquire();
            ASSERT_TRUE(connection);
            // Counted only once a connection has been borrowed, so the closes below start after
            // every worker has had one.
            borrowed.count_down();
            auto query = (*connection)
                             ->prepare(
                                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) "
                                 "SELECT count(*) AS c FROM n");
            ASSERT_TRUE(query);
            ASSERT_EQ(query->step(), true);
            EXPECT_EQ(query->row().int64("c"), 200000);
            // Counted while the connection is still borrowed, since it goes back when the lambda
            // ends. A close that waits for all connections must therefore see 4.
            ++finished;
        });
    }
    borrowed.wait();
    // -1 cannot be mistaken for a count, so a slot that was never written fails the check.
    std::atomic<int> finished_when_closed[2] = {-1, -1};
    std::jthread first([&, copy = db]() mutable {
        std::move(copy).close();
        finished_when_closed[0] = finished.load();
    });
    std::jthread second([&, copy = db]() mutable {
        std::move(copy).close();
        finished_when_closed[1] = finished.load();
    });
    // Both threads must have ended before their results are read.
    first.join();
    second.join();
    EXPECT_EQ(finished_when_closed[0].load(), workers);
    EXPECT_EQ(finished_when_closed[1].load(), workers);
    EXPECT_FALSE(db.lock().is_held());
}

TEST_F(OpenDatabaseTest, ClosingOnlyThePoolKeepsTheLock) {
    db.close_pool();
    EXPECT_EQ(db.acquire().error().kind, SqlError::Kind::PoolClosed);
    EXPECT_TRUE(db.lock().is_held());
    EXPECT_EQ(DatabaseLock::acquire(path).error().kind(), StorageError::Kind::DatabaseAlreadyInUse);

    // The restore path: reopen with the same lock.
    auto reopened = Database::open(db.path(), db.lock());
    ASSERT_TRUE(reopened) << reopened.error().debug();
    EXPECT_TRUE(reopened->acquire());
    std::move(*reopened).close();
    // Closing the reopened database released the holder it shares with db, so db sees the lock as
    // gone too.
    EXPECT_FALSE(db.lock().is_held());
}

}  // namespace
}  // namespace quillmoor::storage
