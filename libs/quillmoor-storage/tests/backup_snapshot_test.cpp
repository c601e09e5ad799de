/*
 * Exercises the backup code against real files in a temporary folder, from the file system helpers
 * up to whole snapshots, copies and restores. The snapshot tests share a fixture that keeps a
 * small data file open as a database and gives each test an empty folder to write into. Most
 * refusals are checked twice: by the outcome's name, and by listing that folder to show that
 * nothing partial stayed behind. The last tests cover the gate that admits one backup operation at
 * a time, and the syncs of a large copy with injected disk errors.
 */
#include <sys/stat.h>

#include <atomic>
#include <cerrno>

#include "backup_test_support.hpp"
#include "quillmoor/storage/backup_file_system.hpp"
#include "quillmoor/storage/backup_snapshot.hpp"
#include "quillmoor/testing/file_faults.hpp"

namespace quillmoor::storage::testing {
namespace {

namespace bfs = backup_file_system;
using namespace backup_repository;
using quillmoor::testing::FailingFileOperations;

// Sorted because directory iteration has no defined order. Tests compare the whole list, so a
// leftover temporary or journal file fails them as surely as a missing backup does.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator{folder}) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The helpers return an error value that tests false on success, so EXPECT_FALSE here asserts that
// a step worked and EXPECT_TRUE that it was refused.
TEST(BackupFileSystem, RenameNeverReplacesAndRemovalNeverFollowsLinks) {
    TempDir dir;
    write_bytes(dir.file("a"), "a");
    write_bytes(dir.file("b"), "b");
    EXPECT_EQ(bfs::rename_no_replace(dir.file("a"), dir.file("b")), std::errc::file_exists);
    // The error alone would not show that the target survived, so its content is read as well.
    EXPECT_EQ(std::string(read_bytes(dir.file("b")).data(), 1), "b");
    // With a free target the same rename succeeds. It also leaves the "c" that the next check
    // needs as an existing file.
    EXPECT_FALSE(bfs::rename_no_replace(dir.file("a"), dir.file("c")));

    EXPECT_EQ(bfs::create_exclusive(dir.file("c")), std::errc::file_exists);
    // The link points to a name that does not exist. A create that followed it would succeed and
    // make "nowhere" appear, so both the refusal and the absence of that file are checked.
    fs::create_symlink(dir.file("nowhere"), dir.file("dangling"));
    EXPECT_TRUE(bfs::create_exclusive(dir.file("dangling")));
    EXPECT_FALSE(fs::exists(dir.file("nowhere")));
    ASSERT_FALSE(bfs::create_exclusive(dir.file("new")));
    // Exactly owner read and write, 0600: the mask keeps all nine permission bits, so any group or
    // other access fails the comparison.
    EXPECT_EQ(fs::status(dir.file("new")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // A tree holding links to a folder and a file outside: only the links go.
    fs::create_directories(dir.file("outside/inner"));
    // This file is the witness for both removals below: it disappears if either one walks through
    // a link.
    write_bytes(dir.file("outside/inner/keep"), "keep");
    fs::create_directories(dir.file("tree/sub"));
    fs::create_directory_symlink(dir.file("outside"), dir.file("tree/sub/to_folder"));
    fs::create_symlink(dir.file("outside/inner/keep"), dir.file("tree/to_file"));
    write_bytes(dir.file("tree/sub/plain"), "x");
    EXPECT_FALSE(bfs::remove_tree(dir.file("tree")));
    EXPECT_FALSE(fs::exists(dir.file("tree")));
    EXPECT_TRUE(fs::exists(dir.file("outside/inner/keep")));
    // A link given as the tree itself is removed as a link.
    fs::create_directory_symlink(dir.file("outside"), dir.file("link_tree"));
    EXPECT_FALSE(bfs::remove_tree(dir.file("link_tree")));
    EXPECT_TRUE(fs::exists(dir.file("outside/inner/keep")));
    // Removing a tree that is not there counts as success, so a caller can clean up without
    // checking first.
    EXPECT_FALSE(bfs::remove_tree(dir.file("missing")));

    ASSERT_FALSE(bfs::create_folders(dir.file("x/y/z")));
    // The folder in the middle of the new path is checked, not the last one, because every level
    // that gets created must be private to the owner.
    EXPECT_EQ(fs::status(dir.file("x/y")).permissions() & fs::perms::all, fs::perms::owner_all);
    fs::create_directory_symlink(dir.file("outside"), dir.file("linked_folder"));
    // Refused although the link leads to a folder that exists: a link in the last place does not
    // count as the folder asked for.
    EXPECT_TRUE(bfs::create_folders(dir.file("linked_folder")));
}

TEST(BackupFileSystem, CanonicalTargetsAndPathEquality) {
    TempDir dir;
    // The temporary folder may itself be reached through a link, so expected paths are built from
    // its canonical form.
    const fs::path root = fs::canonical(dir.path());
    fs::create_directory(dir.file("sub"));
    write_bytes(dir.file("sub/File.sqlite"), "x");
    fs::create_directory_symlink(dir.file("sub"), dir.file("via"));
    EXPECT_EQ(bfs::canonical_target(dir.path() / "via" / "File.sqlite"), root / "sub" / "File.sqlite");
    // The file does not exist yet, only its folder does. "via" leads to "sub", so "via/.." is the
    // temporary folder again and the result is "sub/New Name.qmbackup" with the name kept as
    // given.
    EXPECT_EQ(bfs::canonical_target(dir.path() / "via" / ".." / "sub" / "New Name.qmbackup"),
              root / "sub" / "New Name.qmbackup");
    EXPECT_EQ(bfs::canonical_target(dir.path() / "missing" / "a.qmbackup"), std::nullopt);
    EXPECT_EQ(bfs::canonical_target(dir.path() / "sub" / ".." / ".." / "nothing" / ".."), std::nullopt);
    // The current folder belongs to the whole process. It is put back before the temporary folder
    // goes away, so that later tests do not run from a deleted folder.
    const fs::path here = fs::current_path();
    fs::current_path(dir.path());
    EXPECT_EQ(bfs::canonical_target("bare.qmbackup"), root / "bare.qmbackup");
    fs::current_path(here);

    // Doubled and trailing slashes make no difference, while letter case does, and a path is not
    // equal to one that merely continues it.
    EXPECT_TRUE(bfs::same_path("/a//b/c", "/a/b/c/"));
    EXPECT_FALSE(bfs::same_path("/a/b/C", "/a/b/c"));
    EXPECT_FALSE(bfs::same_path("/a/b", "/a/b/c"));
}

class BackupSnapshotTest : public StorageTest {
protected:
    void SetUp() override {
        // make_data_file closes its own database before it returns, which lets open_database lock
        // the same file afterwards.
        data_file = make_data_file(dir.file("data.sqlite"), 4);
        fs::create_directory(dir.file("out"));
        database.emplace(open_database(data_file));
    }
    void TearDown() override {
        // Closing consumes the database. A test that closes it early must also reset the optional,
        // or it would be closed a second time here.
        if (database) std::move(*database).close();
    }
    fs::path data_file;
    std::optional<Database> database;
};

TEST_F(BackupSnapshotTest, ASnapshotIsInspectedPrivateAndNamedOnlyOnceComplete) {
    const fs::path destination = dir.file("out/manual.qmbackup");
    auto written = write_snapshot(*database, destination);
    ASSERT_TRUE(written) << outcome_text(written);
    EXPECT_EQ(written->path, fs::canonical(destination));
    EXPECT_EQ(written->transaction_count, 4U);
    // The reported fingerprint has to be that of the finished file, so it is compared with one
    // computed afresh from the destination.
    EXPECT_EQ(written->fingerprint, file_fingerprint(destination).value());
    EXPECT_EQ(fs::status(destination).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(names_in(dir.file("out")), std::vector<std::string>{"manual.qmbackup"});

    const auto before = read_bytes(destination);
    EXPECT_EQ(outcome_text(write_snapshot(*database, destination)), "DestinationExists");
    EXPECT_EQ(read_bytes(destination), before);
    // This path is the open data file spelled another way. The file exists too, yet the outcome is
    // not DestinationExists, so the comparison with the open database comes first.
    EXPECT_EQ(outcome_text(write_snapshot(*database, dir.path() / "out" / ".." / "data.sqlite")), "SameAsOpenDatabase");
    EXPECT_EQ(outcome_text(write_snapshot(*database, dir.file("missing/x.qmbackup"))), "FileInaccessible");
    EXPECT_EQ(names_in(dir.file("out")), std::vector<std::string>{"manual.qmbackup"});
}

TEST_F(BackupSnapshotTest, ARefusedSnapshotNeverGetsTheDestinationName) {
    // A trigger that the replayed migrations do not build: the copy fails its
    // inspection, so nothing appears under the destination name.
    {
        // The schema is changed through a second connection while the fixture's database stays
        // open. The block closes that connection before the snapshot starts.
        TestDb raw = TestDb::open_raw(data_file);
        ASSERT_EQ(raw.exec("CREATE INDEX unexpected ON accounts (name)"), "");
    }
    EXPECT_EQ(outcome_text(write_snapshot(*database, dir.file("out/bad.qmbackup"))), "NotABackup");
    // The file copy takes the altered data file directly as its source and must refuse it just as
    // the snapshot does.
    EXPECT_EQ(outcome_text(copy_verified(data_file, dir.file("out/bad.qmbackup"))), "NotABackup");
    EXPECT_TRUE(names_in(dir.file("out")).empty());
}

TEST_F(BackupSnapshotTest, CopiesAndNewDataFilesNeverReplaceAFile) {
    ASSERT_TRUE(write_snapshot(*database, dir.file("out/a.qmbackup")));
    auto copy = copy_verified(dir.file("out/a.qmbackup"), dir.file("out/b.qmbackup"));
    ASSERT_TRUE(copy) << outcome_text(copy);
    EXPECT_EQ(copy->transaction_count, 4U);
    EXPECT_EQ(outcome_text(copy_verified(dir.file("out/a.qmbackup"), dir.file("out/b.qmbackup"))), "DestinationExists");
    // Not a database at all, so the refusal rests on the name being taken and not on what the file
    // holds.
    write_bytes(dir.file("out/taken.sqlite"), "mine");
    EXPECT_EQ(outcome_text(restore_backup_to(dir.file("out/a.qmbackup"), dir.file("out/taken.sqlite"))),
              "DestinationExists");
    EXPECT_EQ(std::string(read_bytes(dir.file("out/taken.sqlite")).data(), 4), "mine");
    auto restored = restore_backup_to(dir.file("out/a.qmbackup"), dir.file("out/new.sqlite"));
    ASSERT_TRUE(restored) << outcome_text(restored);
    EXPECT_EQ(transaction_count(dir.file("out/new.sqlite")), 4);
    EXPECT_EQ(names_in(dir.file("out")),
              (std::vector<std::string>{"a.qmbackup", "b.qmbackup", "new.sqlite", "taken.sqlite"}));
}

TEST_F(BackupSnapshotTest, TheGateKeepsBackupWorkApartAndFromTheClose) {
    BackupService service{*database};
    // The value returned holds the gate until it is destroyed, which is why the blocks below move
    // it into a local to release it at a known point.
    auto first = backup_gate::enter_manual(service);
    ASSERT_TRUE(first);
    EXPECT_EQ(outcome_text(backup_gate::enter_manual(service)), "OperationInProgress");
    EXPECT_TRUE(service.operation_running.load()) << "the refused operation leaves the first one's flag";
    // Manual and automatic work share one gate, so the holder of either kind keeps the other out.
    EXPECT_EQ(outcome_text(backup_gate::try_enter(*database)), "OperationInProgress");
    { auto released = std::move(*first); }
    EXPECT_FALSE(service.operation_running.load());

    auto automatic = backup_gate::try_enter(*database);
    ASSERT_TRUE(automatic);
    EXPECT_EQ(outcome_text(backup_gate::enter_manual(service)), "OperationInProgress");
    EXPECT_FALSE(service.operation_running.load()) << "the flag is cleared again";
    { auto released = std::move(*automatic); }

    // The copy shares its state with the original: closing through one handle is seen through the
    // other. After the close the gate answers FileInaccessible, not OperationInProgress, so a
    // caller can tell a closed database from a busy one.
    Database copy = *database;
    backup_gate::close_database(std::move(*database));
    database.reset();
    EXPECT_EQ(outcome_text(backup_gate::try_enter(copy)), "FileInaccessible");
    EXPECT_EQ(outcome_text(backup_gate::enter_manual(service)), "FileInaccessible");
    EXPECT_FALSE(service.operation_running.load());
}

// The syncs made before the copy's hold: the steps that sent the copy to the disk as it was written.
std::atomic<std::uint64_t> syncs_before_the_hold{0};
// The hook is a free function and cannot capture the counter, so it reaches it through this
// pointer. The pointer is set before the hook is installed and cleared only after the hook is
// removed.
FailingFileOperations* counting = nullptr;
void count_syncs_at_the_hold(std::string_view step) {
    if (step == "snapshot.held") syncs_before_the_hold = counting->count(FailingFileOperations::Operation::sync);
}

// A copy left whole to its final sync goes to the disk in one flush that a save's commit
// waits behind; a large one is sent in steps while it is written, and a failed step fails
// the backup like a failed sync, leaving nothing under the destination's name.
TEST_F(BackupSnapshotTest, ALargeCopyIsSentToTheDiskInStepsAndAFailedStepPublishesNothing) {
    {
        // Some 50 MiB of transactions, a few steps' worth.
        TestDb raw = TestDb::open_raw(data_file);
        // The recursion yields 1 to 120000, one row each, with a 36-character id and 200
        // characters of filler to give the file its size.
        ASSERT_EQ(raw.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 120000) "
                           "INSERT INTO transactions SELECT lower(hex(randomblob(18))), "
                           "(SELECT id FROM households LIMIT 1), '2024-03-01', 'posted', "
                           "printf('%.200c', 'x'), 'standard' FROM n"),
                  "");
    }
    // Guards the premise: with a file of 40 MiB or less the sync count below might prove nothing
    // about steps.
    ASSERT_GT(fs::file_size(data_file), std::uintmax_t{40} << 20);
    using Operation = FailingFileOperations::Operation;
    FailingFileOperations faults;
    counting = &faults;
    backup_fault::set_hook(count_syncs_at_the_hold);
    auto written = write_snapshot(*database, dir.file("out/large.qmbackup"));
    backup_fault::set_hook(nullptr);
    counting = nullptr;
    ASSERT_TRUE(written) << outcome_text(written);
    // The 120000 rows added here and the 4 from the fixture.
    EXPECT_EQ(written->transaction_count, 120004U);
    EXPECT_GE(syncs_before_the_hold.load(), 2U);

    // Both errors must end in the same outcome.
    for (const int error : {EIO, ENOSPC}) {
        faults.reset();
        faults.plan({Operation::sync, 2, error, false});
        EXPECT_EQ(outcome_text(write_snapshot(*database, dir.file("out/failed.qmbackup"))), "BackupCreationFailed");
        // Shows that the planned error was really met, so the refusal did not come from something
        // else.
        EXPECT_TRUE(faults.fired());
        EXPECT_EQ(names_in(dir.file("out")), std::vector<std::string>{"large.qmbackup"});
    }
}

}  // namespace
}  // namespace quillmoor::storage::testing
