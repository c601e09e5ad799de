/*
 * Drives the day's automatic backup against a real data file in a temporary folder and checks what
 * the run leaves on disk. The tests pass the time to run_once themselves, so due dates, pruning
 * and retries need no real waiting. They compare two views of the outcome: the backups that the
 * receipts vouch for, and the file names actually present in the folder. Later tests install a
 * hook that is called at named steps of the run, to request a stop or save a transaction at that
 * exact point. The hook reads namespace-level pointers to locals of the running test, so both are
 * cleared before those locals go away.
 */
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <stop_token>
#include <thread>

#include "backup_test_support.hpp"
#include "quillmoor/storage/backup_automatic.hpp"
#include "quillmoor/storage/backup_restore.hpp"

namespace quillmoor::storage::testing {
namespace {

using namespace std::chrono;
using automatic_backup_service::run_once;

UtcTime at(int y, unsigned m, unsigned d, int h, int min = 0) {
    // The parts are simply added up, so the result is UTC with no time zone rule involved:
    // at(2025, 3, 4, 23, 59) is one minute before 5 March begins.
    return UtcTime{sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min}};
}

// Each test gets its own data file and an open database on it. The database sits in an optional
// because some tests must close it, replace the file and open it again, or leave it closed at the
// end.
class AutomaticBackupTest : public StorageTest {
protected:
    void SetUp() override {
        // The file is made before the path is resolved, since fs::canonical fails on a path that
        // does not exist. The same resolved path then serves the database, the identity and the
        // receipts folder.
        data_file = fs::canonical(make_data_file(dir.file("data.sqlite"), 2));
        database.emplace(open_database(data_file));
        identity = Identity::for_data_file(data_file).value();
        receipts = identity.side_folder("autobackup").value();
    }
    void TearDown() override {
        // A test that has closed the database and reset the optional leaves nothing to close here.
        if (database) std::move(*database).close();
    }

    // Oldest first, so back() is the newest backup and the front entries are the first to be
    // pruned; equal timestamps are ordered by id. A receipt whose backup no longer matches it is
    // left out.
    std::vector<Receipt> listed() { return automatic_backup::list_receipts(receipts, identity).value(); }
    // Goes by file name alone, whether or not a receipt exists. A count that differs from listed()
    // therefore reveals a backup without a valid receipt.
    std::vector<std::string> backup_names() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator{dir.path()}) {
            const auto name = entry.path().filename().string();
            // The size test comes first because size() - 5 would wrap around for a shorter name
            // and compare would throw. A lock file beside a backup also contains ".autobackup."
            // and would otherwise be counted as a backup.
            const bool lock = name.size() > 5 && name.compare(name.size() - 5, 5, ".lock") == 0;
            if (name.find(".autobackup.") != std::string::npos && !lock) names.push_back(name);
        }
        // A directory iterator gives no particular order.
        std::sort(names.begin(), names.end());
        return names;
    }
    // One real backup on `first`, and copies of it vouched for on the next days.
    void seed(UtcTime first, int count) {
        AutomaticBackupService service{*database};
        // A failed ASSERT returns from this helper but not from the test that called it, so
        // callers still have to check what they got.
        ASSERT_TRUE(run_once(service, first));
        const Receipt made = listed().back();
        for (int i = 1; i < count; ++i) {
            // The contents stay the same, so what the receipt vouches for still holds; the id and
            // the time change, and both are part of the file name. With a count of 11 from 1
            // January the last copy is dated 11 January.
            Receipt copy = made;
            copy.id = domain::EntityId::generate();
            copy.timestamp += i * 86400;
            fs::copy_file(automatic_backup::file_name(made).value(), automatic_backup::file_name(copy).value());
            ASSERT_TRUE(write_record_file(copy.file_path(receipts), copy));
        }
    }

    fs::path data_file;
    std::optional<Database> database;
    Identity identity;
    fs::path receipts;
};

TEST_F(AutomaticBackupTest, TheFirstRunMakesOneNamedPrivateBackupWithItsReceipt) {
    AutomaticBackupService service{*database};
    // The odd 250 ms show where the precision goes: the outcome returns the full time, while the
    // receipt and the file name keep whole seconds.
    const UtcTime now = at(2025, 3, 4, 9, 30) + milliseconds{250};
    auto outcome = run_once(service, now);
    ASSERT_TRUE(outcome) << outcome_text(outcome);
    EXPECT_EQ(*outcome, now);
    const auto names = backup_names();
    ASSERT_EQ(names.size(), 1U);
    const auto list = listed();
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(names.front(), "data.autobackup.20250304-093000-" + list.front().id.to_string() + ".sqlite");
    EXPECT_EQ(list.front().timestamp, floor<seconds>(now).time_since_epoch().count());
    // Masking with perms::all leaves the nine read, write and execute bits, so the comparison is
    // exact: a group or other bit would fail it.
    EXPECT_EQ(fs::status(dir.path() / names.front()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(receipts).permissions() & fs::perms::all, fs::perms::owner_all);
    // The next attempt is the following UTC midnight, here 14 and a half hours later, and not a
    // day after the backup.
    EXPECT_EQ(service.next_attempt, UtcTime{sys_days{year{2025} / 3 / 5}});
}

TEST_F(AutomaticBackupTest, AtMostOneBackupPerUtcDay) {
    AutomaticBackupService service{*database};
    ASSERT_TRUE(run_once(service, at(2025, 3, 4, 23, 59)));
    // A new service remembers nothing of the earlier run, so its answer has to come from the
    // receipts on disk.
    AutomaticBackupService restarted{*database};
    // The value is the time of the existing backup, 23:59:00, and not that of this run half a
    // minute later. That is how a caller can tell a backup found from one made.
    EXPECT_EQ(run_once(restarted, at(2025, 3, 4, 23, 59) + seconds{30}).value(), at(2025, 3, 4, 23, 59));
    EXPECT_EQ(backup_names().size(), 1U);
    // Due exactly at the next midnight, which starts a new day.
    EXPECT_EQ(run_once(restarted, at(2025, 3, 5, 0)).value(), at(2025, 3, 5, 0));
    EXPECT_EQ(backup_names().size(), 2U);
    // Not due: nothing is looked at, even with the receipts gone.
    fs::rename(receipts, dir.file("aside"));
    // The service remembers 5 March 00:00 and is not due before 6 March. Had it looked, it would
    // have found no receipts and made a second backup for the day.
    EXPECT_EQ(run_once(restarted, at(2025, 3, 5, 18)).value(), at(2025, 3, 5, 0));
    fs::rename(dir.file("aside"), receipts);
    // The clock set back a day: nothing new until the date passes the newest backup's.
    AutomaticBackupService set_back{*database};
    EXPECT_EQ(run_once(set_back, at(2025, 3, 4, 12)).value(), at(2025, 3, 5, 0));
    EXPECT_EQ(backup_names().size(), 2U);
}

TEST_F(AutomaticBackupTest, TheNewestTenAreKept) {
    // One below the limit, at it and above it. The run adds one, so 9 becomes 10 with nothing
    // pruned, 10 becomes 11 with one pruned, and 11 becomes 12 with two pruned in the same run.
    for (const int existing : {9, 10, 11}) {
        SCOPED_TRACE(existing);
        // Backups and receipts go together, so that a round does not inherit counts from the one
        // before.
        for (const auto& name : backup_names()) fs::remove(dir.path() / name);
        fs::remove_all(receipts);
        seed(at(2025, 1, 1, 8), existing);
        // Taken before the run, because a pruned backup's path can no longer be found through the
        // receipts afterwards.
        const auto before = listed();
        AutomaticBackupService service{*database};
        ASSERT_TRUE(run_once(service, at(2025, 2, 1, 8)));
        const auto after = listed();
        EXPECT_EQ(after.size(), std::min<std::size_t>(existing + 1, 10));
        EXPECT_EQ(backup_names().size(), after.size()) << "a pruned backup goes with its receipt";
        const std::size_t pruned = existing + 1 - after.size();
        for (std::size_t i = 0; i < pruned; ++i) {
            EXPECT_FALSE(fs::exists(automatic_backup::file_name(before[i]).value()));
            EXPECT_FALSE(fs::exists(before[i].file_path(receipts)));
        }
        EXPECT_EQ(after.back().timestamp, at(2025, 2, 1, 8).time_since_epoch() / seconds{1});
    }
}

TEST_F(AutomaticBackupTest, BackupsThatNoLongerMatchTheirReceiptsAreNeitherCountedNorDeleted) {
    seed(at(2025, 1, 1, 8), 11);
    // Read before anything is tampered with: the paths below are derived from these receipts even
    // once listed() drops them.
    auto list = listed();
    ASSERT_EQ(list.size(), 11U);
    // The oldest altered, the second once opened as a data file, the third's
    // receipt renamed, the fourth's receipt copied from another data file.
    const fs::path altered = automatic_backup::file_name(list[0]).value();
    {
        TestDb raw = TestDb::open_raw(altered);
        ASSERT_EQ(raw.exec("UPDATE accounts SET name = 'Changed'"), "");
    }
    // The backup's own bytes stay as they were; the lock file beside it is the sole sign that it
    // was opened.
    write_bytes(DatabaseLock::lock_path(automatic_backup::file_name(list[1]).value()), "");
    fs::rename(list[2].file_path(receipts), receipts / "renamed.json");
    // The file name will be the one expected for this id, so the target inside the receipt is what
    // gives it away.
    Receipt foreign = list[3];
    foreign.identity.target = dir.file("other.sqlite");
    fs::remove(list[3].file_path(receipts));
    ASSERT_TRUE(write_record_file(list[3].file_path(receipts), foreign));

    // Eleven seeded, four spoiled in different ways.
    EXPECT_EQ(listed().size(), 7U);
    AutomaticBackupService service{*database};
    // The last seeded backup is from 11 January 08:00 and is intact, so an hour later the day
    // already has its backup and no new one is made.
    EXPECT_TRUE(run_once(service, at(2025, 1, 11, 9)).has_value()) << "the newest is today's";
    EXPECT_EQ(backup_names().size(), 11U) << "nothing deleted: fewer than ten still count";
    EXPECT_TRUE(fs::exists(altered));

    // Equal timestamps: the larger id is the newer.
    Receipt twin = list.back();
    twin.id = domain::EntityId::from_bytes(domain::EntityId::Bytes{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x4f, 0xff, 0xbf,
                                                                   0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff});
    // The twin needs a file of its own to be listed. It has the same timestamp as the backup it
    // copies, which leaves the id to decide the order.
    fs::copy_file(automatic_backup::file_name(list.back()).value(), automatic_backup::file_name(twin).value());
    ASSERT_TRUE(write_record_file(twin.file_path(receipts), twin));
    EXPECT_EQ(listed().back().id, twin.id);
}

TEST_F(AutomaticBackupTest, APendingRestoreOrAnotherBackupOperationDefersTheRun) {
    // An empty folder is enough: its presence marks a restore as pending.
    fs::create_directory(backup_restore::pending_restore_dir(data_file).value());
    AutomaticBackupService service{*database};
    EXPECT_EQ(outcome_text(run_once(service, at(2025, 3, 4, 9))), "OperationInProgress");
    // A deferred run is retried after an hour instead of waiting for the next midnight.
    EXPECT_EQ(service.next_attempt, at(2025, 3, 4, 10));
    EXPECT_EQ(outcome_text(run_once(service, at(2025, 3, 4, 9, 59))), "OperationInProgress") << "not yet due";
    fs::remove(backup_restore::pending_restore_dir(data_file).value());
    {
        // The restore folder is gone by now and 10:00 is exactly when the retry is due, so this
        // refusal comes from the permit. It is released at the end of the block, before the run at
        // 11:00.
        auto permit = backup_gate::try_enter(*database);
        ASSERT_TRUE(permit);
        EXPECT_EQ(outcome_text(run_once(service, at(2025, 3, 4, 10))), "OperationInProgress");
    }
    EXPECT_TRUE(run_once(service, at(2025, 3, 4, 11)));
    // Success clears the failure remembered from the deferred runs.
    EXPECT_FALSE(service.last_failure);
}

TEST_F(AutomaticBackupTest, ALongStemIsCutToEightyCharacters) {
    std::string stem(70, 'a');
    for (int i = 0; i < 15; ++i) stem += "é";  // 85 characters, 100 bytes
    // The name is built from the receipt's fields; no such file is created here. The timestamp 0
    // gives 19700101-000000.
    Receipt receipt{Identity{2, dir.path() / (stem + ".sqlite")}, domain::EntityId::generate(), 0, {}};
    // The limit counts characters, not bytes: 70 plus 10 two-byte letters make 80 characters in 90
    // bytes. A cut at 80 bytes would have kept five of them.
    const auto name = automatic_backup::file_name(receipt).value().filename().string();
    EXPECT_EQ(name, std::string(70, 'a') + "éééééééééé" + ".autobackup.19700101-000000-" + receipt.id.to_string() +
                        ".sqlite");
}

TEST_F(AutomaticBackupTest, TheScheduleRunsAtOnceAndStopsWithoutABackupAtExit) {
    // The callbacks capture these locals by reference. They are declared before the schedule, so
    // they are destroyed after it.
    std::atomic<int> reports{0};
    std::optional<automatic_backup::ScheduleReport> last;
    std::mutex mutex;
    std::condition_variable reported;
    automatic_backup::ScheduleOptions options;
    options.interval = hours{1};
    options.clock = [] { return at(2025, 3, 4, 9); };
    auto schedule = automatic_backup::AutomaticBackupSchedule::start(
        *database,
        [&](const automatic_backup::ScheduleReport& report) {
            std::lock_guard lock{mutex};
            last = report;
            ++reports;
            reported.notify_all();
        },
        [] {}, options);
    {
        std::unique_lock lock{mutex};
        // The predicate covers a report that came before this wait began, whose notification would
        // otherwise be missed.
        reported.wait(lock, [&] { return reports > 0; });
    }
    schedule.backup_at_exit();  // ends the hour's wait at once
    EXPECT_EQ(reports.load(), 1);
    EXPECT_EQ(last->last_success, at(2025, 3, 4, 9));
    EXPECT_FALSE(last->failure);
    EXPECT_EQ(backup_names().size(), 1U);

    std::atomic<bool> ended{false};
    automatic_backup::ScheduleOptions failing;
    // The exception ends the loop: the callback for its end runs, and no report is made, which is
    // why the count stays at 1 below.
    failing.clock = []() -> UtcTime { throw std::runtime_error("clock"); };
    auto broken = automatic_backup::AutomaticBackupSchedule::start(
        *database, [&](const automatic_backup::ScheduleReport&) { ++reports; },
        [&] {
            ended = true;
            ended.notify_all();
        },
        failing);
    // Blocks while the value is false and returns at once if the loop has already ended.
    ended.wait(false);
    broken.backup_at_exit();  // the loop has already ended
    EXPECT_TRUE(ended.load());
    EXPECT_EQ(reports.load(), 1);
}

// The program's quit during the day's backup: the run stops at its next step.
std::stop_source* quit_during_run = nullptr;
std::string quit_at_step;

// The hook merely requests the stop and returns; the run has to notice it through its token.
void quit_at(std::string_view step) {
    if (quit_during_run != nullptr && step == quit_at_step) quit_during_run->request_stop();
}

// Unlike backup_names, this lists every entry of the folder, temporary files included.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator{folder}) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(AutomaticBackupTest, AQuitDuringTheDaysBackupLeavesNoFileUnderAFinalNameAndTheNextRunMakesIt) {
    struct Case {
        std::string step;  // empty: the quit came before the run
        bool kept;         // the backup was whole, with its receipt, when the quit came
    };
    // The receipt is what decides. At "automatic.backup_written" the backup is whole but has no
    // receipt yet, so it must be gone after the stop; one step later both exist and are kept.
    const Case cases[] = {{"", false},
                          {"snapshot.pages_read", false},
                          {"snapshot.held", false},
                          {"snapshot.copied", false},
                          {"snapshot.synced", false},
                          {"snapshot.inspected", false},
                          {"snapshot.moved", false},
                          {"automatic.backup_written", false},
                          {"automatic.receipt_written", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step.empty() ? "before the run" : c.step);
        for (const auto& name : backup_names()) fs::remove(dir.path() / name);
        fs::remove_all(receipts);
        std::stop_source quit;
        if (c.step.empty()) quit.request_stop();
        quit_during_run = &quit;
        quit_at_step = c.step;
        backup_fault::set_hook(quit_at);
        AutomaticBackupService service{*database};
        auto stopped = run_once(service, at(2025, 3, 4, 9), quit.get_token());
        // Cleared before the next run, which must get through the same steps undisturbed, and
        // before `quit` goes out of scope.
        backup_fault::set_hook(nullptr);
        quit_during_run = nullptr;
        EXPECT_EQ(stopped.has_value(), c.kept);
        EXPECT_EQ(backup_names().size(), c.kept ? 1U : 0U) << "a backup under its name has its receipt";
        for (const auto& name : names_in(dir.path())) EXPECT_FALSE(name.ends_with(".part")) << name;
        EXPECT_EQ(listed().size(), c.kept ? 1U : 0U);

        // The next start: the same day, the backup made (or found) at once.
        AutomaticBackupService next{*database};
        auto made = run_once(next, at(2025, 3, 4, 9, 5));
        ASSERT_TRUE(made) << outcome_text(made);
        // The time tells the two cases apart: 09:00 means the stopped run's backup was found,
        // 09:05 that a new one was made.
        EXPECT_EQ(*made, c.kept ? at(2025, 3, 4, 9) : at(2025, 3, 4, 9, 5));
        EXPECT_EQ(listed().size(), 1U);
        EXPECT_EQ(backup_names().size(), 1U);
    }
}

// After a clean close the start reads no more than the file's structure; damage inside
// a table, or inside an index alone (which a rebuilt copy would never read), is found by
// the day's backup, which checks a copy of every page, and reported as such.
TEST_F(AutomaticBackupTest, ADataFileDamagedAfterACleanCloseOpensAndIsFoundByTheDaysBackup) {
    for (const std::string damaged : {"transactions", "transactions_household_date_index"}) {
        SCOPED_TRACE(damaged);
        if (database) std::move(*database).close();
        data_file = fs::canonical(make_data_file(dir.file(damaged + ".sqlite"), 2));
        database.emplace(open_database(data_file));
        std::int64_t root = 0;
        std::int64_t page_size = 0;
        {
            // The block returns the connection and ends its statements before the database is
            // closed below.
            auto connection = database->acquire();
            ASSERT_TRUE(connection);
            auto statement = connection->get().prepare("SELECT rootpage AS n FROM sqlite_schema WHERE name = ?1");
            ASSERT_TRUE(statement);
            statement->bind(1, damaged);
            // Both an error and a missing row count as a failure here, so the root page is never
            // taken from an empty result.
            ASSERT_TRUE(statement->step().value_or(false));
            root = statement->row().int64("n").value();
            auto size = connection->get().prepare("PRAGMA page_size");
            ASSERT_TRUE(size && size->step().value_or(false));
            page_size = size->row().int64("page_size").value();
        }
        // The disk damages a page while the program runs; its close then leaves the mark.
        const int fd = ::open(data_file.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        const char not_a_page = 0x11;
        // SQLite numbers pages from 1, hence the subtraction: page 5 of 4096 bytes starts at
        // offset 16384. The first byte of a b-tree page is its type, 2, 5, 10 or 13, and 0x11 is
        // none of these.
        ASSERT_EQ(::pwrite(fd, &not_a_page, 1, (root - 1) * page_size), 1);
        ::close(fd);
        std::move(*database).close();
        database.reset();

        // No restore is pending; this is the program's normal way to open the file at start, and
        // it must succeed despite the damage.
        auto opened = backup_restore::apply_pending_restore(data_file);
        ASSERT_TRUE(opened) << outcome_text(opened);
        database.emplace(std::move(opened->database));
        AutomaticBackupService service{*database};
        EXPECT_EQ(outcome_text(run_once(service, at(2025, 3, 4, 9))), "DataFileDamaged");
        EXPECT_TRUE(backup_names().empty());
        for (const auto& name : names_in(dir.path())) EXPECT_FALSE(name.ends_with(".part")) << name;
    }
}

// A save as the program makes one: its own write transaction on a connection of the pool,
// which waits (the busy timeout) for a reader holding the file.
bool save_one_transaction(const Database& database) {
    auto connection = database.acquire();
    if (!connection) return false;
    // The script's rows refer to each other through these ids. BEGIN IMMEDIATE takes the write
    // lock before the first insert, so a competing writer is waited for there and not in the
    // middle of the transaction.
    const std::string id = fresh_uuid();
    const std::string entry = fresh_uuid();
    // clang-format off
    const auto saved = connection->get().execute_script(
        "BEGIN IMMEDIATE;"
        "INSERT INTO transactions SELECT '" + id + "', id, '2024-03-02', 'posted', 'Saved', 'standard' FROM households;"
        "INSERT INTO transaction_entries SELECT '" + entry + "', '" + id + "', id, -500, 'EUR' FROM accounts;"
        "INSERT INTO transaction_splits "
        "SELECT '" + fresh_uuid() + "', '" + entry + "', id, -500, 'EUR' "
        "FROM categories;"
        "COMMIT;");
    // clang-format on
    if (!saved) ADD_FAILURE() << saved.error().debug();
    return saved.has_value();
}

// What the backup's steps do while it runs: a save after its pages were read, and one
// issued while it holds the file, which waits for it.
struct SavesDuringTheBackup {
    const Database* database = nullptr;
    bool saved_after_reading = false;
    // Destroying a jthread joins it, so resetting the optional waits for the save to finish.
    std::optional<std::jthread> saving_while_held;
    // Atomic because the saving thread writes it, whereas the hook sets the flag above itself.
    std::atomic<bool> saved_while_held{false};
};
SavesDuringTheBackup* saves = nullptr;

void save_at(std::string_view step) {
    if (saves == nullptr) return;
    // The save changes the file under the backup, which may then read pages again. The flag keeps
    // a repeated step from adding another transaction and upsetting the counts.
    if (step == "snapshot.pages_read" && !saves->saved_after_reading) {
        saves->saved_after_reading = save_one_transaction(*saves->database);
    } else if (step == "snapshot.held" && !saves->saving_while_held) {
        // The hold lasts until the hook returns, so a save made directly here would wait for a
        // lock that cannot be released. The thread gets its own copies of the pointers because the
        // test sets `saves` to null while the save may still be running.
        saves->saving_while_held.emplace([database = saves->database, saved = &saves->saved_while_held] {
            *saved = save_one_transaction(*database);
        });
        // Long enough for the save to reach its commit and wait on the lock; the
        // outcome does not depend on it.
        std::this_thread::sleep_for(milliseconds{200});
    }
}

TEST_F(AutomaticBackupTest, ASaveDuringTheDaysBackupSucceedsAndTheCopyIsTheFileAsTheHoldFoundIt) {
    std::move(*database).close();
    fs::remove(data_file);
    // Two thousand transactions instead of the fixture's two, so that the backup has many more
    // pages to copy.
    make_data_file(data_file, 2000);
    database.emplace(open_database(data_file));
    SavesDuringTheBackup during;
    during.database = &*database;
    saves = &during;
    backup_fault::set_hook(save_at);
    AutomaticBackupService service{*database};
    auto made = run_once(service, at(2025, 3, 4, 9));
    backup_fault::set_hook(nullptr);
    saves = nullptr;
    ASSERT_TRUE(during.saving_while_held);
    // Joins the saving thread; its result and the file's final count are not settled before this.
    during.saving_while_held.reset();
    ASSERT_TRUE(made) << outcome_text(made);
    EXPECT_TRUE(during.saved_after_reading);
    EXPECT_TRUE(during.saved_while_held) << "a save never fails for a backup";

    // The pages the first save wrote after they were read were read again: the copy has
    // it, and not the second, which committed once the hold was over.
    const fs::path backup = automatic_backup::file_name(listed().back()).value();
    // 2000 plus the save made after the pages were read.
    EXPECT_EQ(transaction_count(backup), 2001);
    std::move(*database).close();
    database.reset();
    // Both saves reached the data file itself: 2000 plus 2.
    EXPECT_EQ(transaction_count(data_file), 2002);
    EXPECT_TRUE(backup_repository::validate_backup_file(backup)) << "integrity and foreign keys";
    // What a restore accepts.
    EXPECT_TRUE(backup_repository::inspect_backup_file(backup));
}

}  // namespace
}  // namespace quillmoor::storage::testing
