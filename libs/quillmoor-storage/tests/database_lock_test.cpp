/*
 * Checks the lock that keeps a data file to one holder, and the error texts that go with it. The
 * lock lives in a file beside the data file; tests contend for it within one process, through
 * forked children and past a spawned program. Copies of a DatabaseLock share one holder, so
 * release or withdraw through one copy ends it for the others. The later tests follow the mark
 * that a clean close leaves in the lock file: the next acquire reads it once, and it counts only
 * while the data file is unchanged.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <functional>
#include <optional>
#include <string>

#include "quillmoor/storage/database.hpp"
#include "quillmoor/testing/test_support.hpp"

// POSIX leaves this declaration to the program. It is passed to posix_spawn so that the child gets
// the same environment.
extern char** environ;

namespace quillmoor::storage {
namespace {

using testing::StorageTest;
namespace fs = std::filesystem;

constexpr std::string_view in_use_text = "Database is already in use by another Quillmoor instance";

// Runs `body` in a forked child process; its result is the child's exit code.
int in_child_process(const std::function<int()>& body) {
    // The child leaves through _exit, so it runs neither the exit handlers nor the destructors of
    // objects copied from the parent. A lock held by the test is therefore not released by the
    // child's copy of it.
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and gives -1, which no code from exit_code_of can
    // equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Turns the outcome into a number that can cross the process boundary: 0 for acquired, 10 for
// already in use, 20 for any other error. A plain failure can thus not pass for a refusal.
int exit_code_of(const std::expected<DatabaseLock, StorageError>& result) {
    if (result) return 0;
    return result.error().kind() == StorageError::Kind::DatabaseAlreadyInUse ? 10 : 20;
}

// The suffix is added, not swapped for the extension. Otherwise data files that differ only in
// their extension, such as a.db and a.sqlite, would share one lock file.
TEST(DatabaseLockPath, AppendsToTheWholeFileName) {
    EXPECT_EQ(DatabaseLock::lock_path("/data/quillmoor.sqlite"), "/data/quillmoor.sqlite.lock");
    EXPECT_EQ(DatabaseLock::lock_path("/data/household"), "/data/household.lock");
    EXPECT_EQ(DatabaseLock::lock_path("/data/a.b.db"), "/data/a.b.db.lock");
}

TEST(StorageErrorText, IsFixedAndNeverShowsTheCause) {
    const SqlError cause{SqlError::Kind::Sqlite, 26, "file is not a database"};
    const std::vector<std::pair<StorageError, std::string_view>> cases = {
        {StorageError::database_already_in_use(), in_use_text},
        {StorageError::database_lock_unavailable(), "Could not lock the database file"},
        {StorageError::file({std::make_error_code(std::errc::invalid_argument), "invalid database path"}),
         "Local database is unavailable"},
        {StorageError::database(cause), "SQLite storage operation failed"},
        {StorageError::migration(MigrationError{MigrationError::Kind::Statement, 3, cause}), "SQLite migration failed"},
    };
    for (const auto& [error, text] : cases) EXPECT_EQ(error.message(), text);
    // The cause left out of message is still available through debug.
    EXPECT_NE(StorageError::database(cause).debug().find("file is not a database"), std::string::npos);
}

// For diagnostics an error names its kind, and the cause it carries in brackets; an error
// that carries none is its name alone.
TEST(StorageErrorText, DiagnosticsNameTheKindAndItsCause) {
    const std::vector<std::pair<StorageError, std::string_view>> cases = {
        {StorageError::database_already_in_use(), "DatabaseAlreadyInUse"},
        {StorageError::database_lock_unavailable(), "DatabaseLockUnavailable"},
        {StorageError::file({std::make_error_code(std::errc::invalid_argument), "invalid database path"}),
         "File(invalid database path)"},
    };
    for (const auto& [error, text] : cases) EXPECT_EQ(error.debug(), text);
}

class LockTest : public StorageTest {
protected:
    // Only a path: the data file is not created here, and acquire works without it.
    std::filesystem::path data = dir.file("quillmoor.sqlite");
};

TEST_F(LockTest, ASecondAcquireInTheSameProcessIsRefusedUntilRelease) {
    auto first = DatabaseLock::acquire(data);
    ASSERT_TRUE(first);
    EXPECT_TRUE(std::filesystem::exists(dir.file("quillmoor.sqlite.lock")));

    // The lock has to exclude within a process too. Classic POSIX record locks belong to the
    // process as a whole and would grant this second request.
    auto second = DatabaseLock::acquire(data);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error().kind(), StorageError::Kind::DatabaseAlreadyInUse);
    EXPECT_EQ(second.error().message(), in_use_text);

    // Copies share the holder: releasing through one releases for all.
    const DatabaseLock copy = *first;
    copy.release();
    EXPECT_FALSE(first->is_held());
    // The lock acquired here is a temporary and is dropped at the end of the statement, so it does
    // not block anything later.
    EXPECT_TRUE(DatabaseLock::acquire(data));
    // The lock file stays.
    EXPECT_TRUE(std::filesystem::exists(dir.file("quillmoor.sqlite.lock")));
}

TEST_F(LockTest, DroppingTheLastCopyReleases) {
    {
        auto lock = DatabaseLock::acquire(data);
        ASSERT_TRUE(lock);
    }
    EXPECT_TRUE(DatabaseLock::acquire(data));
}

TEST_F(LockTest, AnOldUnlockedLockFileIsReusedUnchanged) {
    const auto lock_file = dir.file("quillmoor.sqlite.lock");
    testing::write_bytes(lock_file, "left by an earlier run");
    ::chmod(lock_file.c_str(), 0644);
    {
        auto lock = DatabaseLock::acquire(data);
        ASSERT_TRUE(lock);
        // Read once while the lock is held and once after it is dropped, so a write at either
        // moment would be noticed.
        const auto bytes = testing::read_bytes(lock_file);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "left by an earlier run");
    }
    const auto bytes = testing::read_bytes(lock_file);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "left by an earlier run");
}

// A holder that gives the data file up unopened removes the lock file only when it made it
// and it holds nothing; what stood there before stays, emptied of the mark only.
TEST_F(LockTest, WithdrawingRemovesOnlyTheLockFileItMade) {
    const auto lock_file = dir.file("quillmoor.sqlite.lock");
    struct Case {
        const char* name;
        std::optional<std::string> before;  // the lock file's content before the lock, if any
        std::optional<std::string> after;   // what stays after the withdrawal, if anything
    };
    // In the second case the file exists but is empty. It must stay, because what counts is who
    // created the file, not whether it holds anything.
    const Case cases[] = {
        {"no lock file", std::nullopt, std::nullopt},
        {"an empty lock file of an earlier run", "", ""},
        {"another program's content", "left by an earlier run", "left by an earlier run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous round left, including the lock file made by its last acquire.
        // Removing a file that is not there is no error.
        std::filesystem::remove(lock_file);
        if (c.before) testing::write_bytes(lock_file, *c.before);
        auto lock = DatabaseLock::acquire(data);
        ASSERT_TRUE(lock);
        const DatabaseLock copy = *lock;
        // Withdrawn through the copy but checked through the original, since both stand for the
        // same holder.
        copy.withdraw();
        EXPECT_FALSE(lock->is_held());
        ASSERT_EQ(std::filesystem::exists(lock_file), c.after.has_value());
        if (c.after) {
            const auto bytes = testing::read_bytes(lock_file);
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), *c.after);
        }
        lock->withdraw();  // harmless once released
        auto again = DatabaseLock::acquire(data);
        EXPECT_TRUE(again) << "the data file is free again";
    }
}

TEST_F(LockTest, ANewLockFileIsPrivate) {
    auto lock = DatabaseLock::acquire(data);
    ASSERT_TRUE(lock);
    const auto permissions = std::filesystem::status(dir.file("quillmoor.sqlite.lock")).permissions();
    // Masks out the owner's bits. Mode 0600 leaves nothing and passes; 0644 would leave 0044 and
    // fail.
    EXPECT_EQ(permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

TEST_F(LockTest, ALockFileThatCannotBeOpenedIsLockUnavailable) {
    // The lock file would go into a folder that does not exist. This must be told apart from
    // "already in use", since no other holder is involved.
    auto refused = DatabaseLock::acquire(dir.file("no-such-folder") / "quillmoor.sqlite");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind(), StorageError::Kind::DatabaseLockUnavailable);
    EXPECT_EQ(refused.error().message(), "Could not lock the database file");
}

TEST_F(LockTest, HolderInThisProcessKeepsAnotherProcessOut) {
    auto lock = DatabaseLock::acquire(data);
    ASSERT_TRUE(lock);
    // 10 means refused because the file is in use. After the release the same call in a new child
    // must give 0.
    EXPECT_EQ(in_child_process([&] { return exit_code_of(DatabaseLock::acquire(data)); }), 10);
    lock->release();
    EXPECT_EQ(in_child_process([&] { return exit_code_of(DatabaseLock::acquire(data)); }), 0);
}

TEST_F(LockTest, HolderInAnotherProcessKeepsThisOneOutUntilItEnds) {
    // Two pipes set the order: through ready the child reports that it holds the lock, and through
    // finish it waits until the parent lets it end.
    int ready[2];
    int finish[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(finish), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(finish[1]);  // so the parent's close is seen as end of file
        auto held = DatabaseLock::acquire(data);
        const char status = held ? 'y' : 'n';
        (void)!::write(ready[1], &status, 1);
        char ignored;
        (void)!::read(finish[0], &ignored, 1);
        ::_exit(0);  // the process ends holding the lock
    }
    char status = 0;
    // Blocks until the child has tried to lock, so the acquire below cannot run too early.
    ASSERT_EQ(::read(ready[0], &status, 1), 1);
    ASSERT_EQ(status, 'y');

    auto refused = DatabaseLock::acquire(data);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message(), in_use_text);

    ::close(finish[1]);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for at this point, so the system has closed its files and with
    // them given up the lock.
    EXPECT_TRUE(DatabaseLock::acquire(data));
    // finish[1] is left out because it is already closed.
    for (int fd : {ready[0], ready[1], finish[0]}) ::close(fd);
}

// The program starts new processes of itself; they must not inherit the lock.
TEST_F(LockTest, AStartedProcessDoesNotInheritTheLock) {
    auto lock = DatabaseLock::acquire(data);
    ASSERT_TRUE(lock);
    pid_t child = 0;
    char sleep_path[] = "/bin/sleep";
    char seconds[] = "30";
    char* argv[] = {sleep_path, seconds, nullptr};
    // With no file actions or attributes, the child inherits every descriptor not marked
    // close-on-exec. It sleeps for 30 seconds, so it is still running when the lock is taken
    // again.
    ASSERT_EQ(::posix_spawn(&child, sleep_path, nullptr, nullptr, argv, environ), 0);

    lock->release();
    auto again = DatabaseLock::acquire(data);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Checked only after the child is killed, so a failure leaves no process behind. The streamed
    // text is evaluated only on failure, when there is an error to read.
    EXPECT_TRUE(again) << again.error().debug();
}

TEST_F(LockTest, ALinkAtTheLockFilePathIsNeverFollowed) {
    const fs::path lock = DatabaseLock::lock_path(data);
    const fs::path target = dir.file("elsewhere.txt");
    testing::write_bytes(target, "someone else's file");
    fs::create_symlink(target, lock);
    auto refused = DatabaseLock::acquire(data);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind(), StorageError::Kind::DatabaseLockUnavailable);
    const auto kept = testing::read_bytes(target);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "someone else's file");

    // A dangling link: nothing is created where it points.
    fs::remove(lock);
    // An ordinary creating open follows a dangling link and makes the file it points to, which the
    // last check rules out.
    fs::create_symlink(dir.file("created-through-the-link"), lock);
    EXPECT_FALSE(DatabaseLock::acquire(data));
    EXPECT_FALSE(fs::exists(dir.file("created-through-the-link")));
}

// Whether the next holder sees a clean close, by how the last one ended.
TEST_F(LockTest, OnlyACleanCloseOfAnUnchangedFileIsSeenByTheNextHolder) {
    // Copied once for all cases, which then run in order on the same data file.
    testing::copy_migrated_template(data);
    const auto clean_close = [&] {
        auto database = Database::lock_and_open(data);
        ASSERT_TRUE(database);
        std::move(*database).close();
    };
    struct Case {
        const char* name;
        std::function<void()> last_session;
        bool seen_clean;
    };
    const Case cases[] = {
        {"a clean close", clean_close, true},
        // What a crash or a kill leaves: the lock file closed by the system, no mark.
        {"released without closing",
         [&] {
             auto database = Database::lock_and_open(data);
             ASSERT_TRUE(database);
             // Closes the connections and gives up the lock separately, without the close that
             // leaves the mark.
             database->close_pool();
             database->lock().release();
         },
         false},
        {"a clean close, then the file changed by another program",
         [&] {
             // The clean close comes first, so a mark is present and only the later change can
             // make it invalid.
             clean_close();
             auto other = testing::TestDb::open_raw(data);
             ASSERT_EQ(other.exec("CREATE TABLE added_elsewhere (x)"), "");
         },
         false},
        {"a clean close, then the file replaced by a copy",
         [&] {
             clean_close();
             const fs::path copy = dir.file("copy.sqlite");
             // The copy has the same bytes but is a different file, so comparing contents alone
             // would not notice the replacement.
             fs::copy_file(data, copy);
             fs::rename(copy, data);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.last_session();
        // Takes only the lock and does not open the database, so the answer comes from what the
        // last session left.
        auto lock = DatabaseLock::acquire(data);
        ASSERT_TRUE(lock);
        EXPECT_EQ(lock->last_holder_closed_cleanly(), c.seen_clean);
        lock->release();
        // The mark is read once: a second holder after a plain release sees none.
        auto again = DatabaseLock::acquire(data);
        ASSERT_TRUE(again);
        EXPECT_FALSE(again->last_holder_closed_cleanly());
        again->release();
    }
}

TEST_F(LockTest, ALockFileHoldingSomethingElseIsNeverRewritten) {
    const fs::path lock = DatabaseLock::lock_path(data);
    testing::copy_migrated_template(data);
    testing::write_bytes(lock, "notes kept by someone\n");
    // The second round matters: had the first close written its mark over the notes, it would be
    // seen here.
    for (int session = 0; session < 2; ++session) {
        auto database = Database::lock_and_open(data);
        ASSERT_TRUE(database);
        EXPECT_FALSE(database->lock().last_holder_closed_cleanly());
        std::move(*database).close();
    }
    const auto kept = testing::read_bytes(lock);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "notes kept by someone\n");
}

}  // namespace
}  // namespace quillmoor::storage
