// A child process dies at every named step of each operation that writes files
// (prepare a restore, apply it at start, write a snapshot, make an automatic
// backup); the next start then recovers. Every time the data file must be the
// old one or the restored one, sound, and no file under a final name may be a
// temporary or half-written one.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "backup_test_support.hpp"
#include "quillmoor/storage/backup_automatic.hpp"
#include "quillmoor/storage/backup_restore.hpp"
#include "quillmoor/storage/backup_snapshot.hpp"

namespace quillmoor::storage::testing {
namespace {

constexpr int killed_status = 42;
int kill_at = 0;
int steps_seen = 0;
fs::path step_log;

void kill_at_step(std::string_view step) {
    if (++steps_seen != kill_at) return;
    write_bytes(step_log, step);
    ::_exit(killed_status);
}

// Runs `operation` in a child killed at its n-th step. True when the child was
// killed, false when the operation ran to its end.
bool run_child_killed_at(int n, const std::function<void()>& operation) {
    const pid_t child = ::fork();
    if (child == 0) {
        kill_at = n;
        steps_seen = 0;
        backup_fault::set_hook(kill_at_step);
        operation();
        ::_exit(0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_TRUE(WEXITSTATUS(status) == killed_status || WEXITSTATUS(status) == 0) << WEXITSTATUS(status);
    return WEXITSTATUS(status) == killed_status;
}

bool ends_with(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Every file under a final name holds what that name promises.
void expect_only_complete_files(const fs::path& folder) {
    for (auto it = fs::recursive_directory_iterator{folder}; it != fs::recursive_directory_iterator{}; ++it) {
        if (it->is_symlink() || !it->is_regular_file()) continue;
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        if (ends_with(name, ".part") || ends_with(name, ".lock") || ends_with(name, "-wal") ||
            ends_with(name, "-shm") || ends_with(name, "-journal")) {
            continue;
        }
        SCOPED_TRACE(path);
        if (ends_with(name, ".qmbackup") || ends_with(name, ".sqlite")) {
            EXPECT_TRUE(backup_repository::inspect_backup_file(path)) << "a half-written or unchecked copy";
        } else if (name == "ready" || name == "swapping" || name == "complete" || name == "rolling-back") {
            EXPECT_TRUE(backup_restore::is_marker(path.parent_path(), name));
        } else if (name == "recovery-snapshot") {
            EXPECT_TRUE(read_bytes(path).size() > 0) << "names the snapshot a start writes";
        } else if (name == "destination.json") {
            EXPECT_TRUE(Identity::deserialize(std::string(read_bytes(path).data(), read_bytes(path).size())));
        } else if (ends_with(name, ".json")) {
            const auto bytes = read_bytes(path);
            EXPECT_TRUE(Receipt::from_json(std::string_view{bytes.data(), bytes.size()}));
        } else {
            ADD_FAILURE() << "unexpected file";
        }
    }
}

class BackupCrashTest : public StorageTest {
protected:
    void SetUp() override {
        work = dir.file("work");
        fs::create_directory(work);
        work = fs::canonical(work);
        data_file = work / "data.sqlite";
        chosen = work / "chosen.qmbackup";
        step_log = dir.file("killed-at");
    }

    // Keeps the work folder as it is now, to start every round from it.
    void keep_as_template() {
        template_folder = dir.file("template");
        fs::rename(work, template_folder);
        fs::create_directory(work);
    }
    void reset_work() {
        fs::remove_all(work);
        fs::copy(template_folder, work, fs::copy_options::recursive);
    }

    // Kills the child at step 1, 2, ... until it runs to the end; after each
    // death runs the recovery and the checks.
    void for_every_step(const std::function<void()>& arrange, const std::function<void()>& operation,
                        const std::function<void()>& recover, std::int64_t old_count, std::int64_t new_count) {
        int rounds = 0;
        for (int n = 1; n <= 200; ++n) {
            arrange();
            fs::remove(step_log);
            const bool killed = run_child_killed_at(n, operation);
            const std::string step = killed ? std::string(read_bytes(step_log).data(), read_bytes(step_log).size())
                                            : std::string{"(ran to the end)"};
            SCOPED_TRACE("killed at step " + std::to_string(n) + ": " + step);
            recover();
            const auto count = transaction_count(data_file);
            EXPECT_TRUE(count == old_count || count == new_count) << count;
            EXPECT_TRUE(backup_repository::validate_backup_file(data_file)) << "integrity and foreign keys";
            expect_only_complete_files(work);
            ++rounds;
            if (!killed) break;
        }
        EXPECT_GE(rounds, 4) << "the operation names its steps";
    }

    void recover_at_start_without_checks() {
        auto outcome = backup_restore::apply_pending_restore(data_file);
        ASSERT_TRUE(outcome) << outcome_text(outcome);
        std::move(outcome->database).close();
    }

    // The next start also sweeps what the killed process left under our temporary names.
    void recover_at_start() {
        auto outcome = backup_restore::apply_pending_restore(data_file);
        ASSERT_TRUE(outcome) << outcome_text(outcome);
        std::move(outcome->database).close();
        for (auto it = fs::recursive_directory_iterator{work}; it != fs::recursive_directory_iterator{}; ++it) {
            const std::string name = it->path().filename().string();
            // ".qmbackup-<uuid>.part" and ".pending-<uuid>"
            const bool part = name.starts_with(".qmbackup-") && name.ends_with(".part") && name.size() == 51;
            const bool pending = name.starts_with(".pending-") && name.size() == 45;
            EXPECT_FALSE(part || pending) << it->path();
            if (ends_with(name, ".lock") && it->is_regular_file()) {
                EXPECT_NE(std::string(read_bytes(it->path()).data(), read_bytes(it->path()).size()), "pruning\n")
                    << it->path();
            }
        }
    }

    // Prepares the restore of `chosen` in this process.
    BackupResult<fs::path> prepare_here() {
        Database database = open_database(data_file);
        BackupService service{database};
        auto inspection = backup_repository::inspect_backup(database, chosen);
        auto prepared = inspection ? backup_repository::prepare_restore(service, chosen, *inspection)
                                   : BackupResult<fs::path>{std::unexpected(inspection.error())};
        std::move(database).close();
        return prepared;
    }

    fs::path work;
    fs::path template_folder;
    fs::path data_file;
    fs::path chosen;
};

TEST_F(BackupCrashTest, PreparingARestore) {
    make_data_file(data_file, 3);
    make_data_file(chosen, 5);
    keep_as_template();
    for_every_step([&] { reset_work(); }, [&] { (void)prepare_here(); }, [&] { recover_at_start(); }, 3, 5);
}

TEST_F(BackupCrashTest, ApplyingAPendingRestore) {
    make_data_file(data_file, 3);
    make_data_file(chosen, 5);
    ASSERT_TRUE(prepare_here());
    keep_as_template();
    for_every_step([&] { reset_work(); },
                   [&] {
                       auto outcome = backup_restore::apply_pending_restore(data_file);
                       if (outcome) std::move(outcome->database).close();
                   },
                   [&] {
                       recover_at_start();
                       // The preparation's recovery snapshot and at most one of the start
                       // that applies it, however often that start was killed.
                       const auto snapshots =
                           std::distance(fs::directory_iterator{work / "recovery"}, fs::directory_iterator{});
                       EXPECT_LE(snapshots, 2);
                   },
                   3, 5);
    // A start that ran to its end restored the backup.
    EXPECT_EQ(transaction_count(data_file), 5);
}

// A start killed once the swap had begun, then "recovery" emptied (and, the second time
// round, the journal's record of its snapshot gone too): the next start carries the
// restore on and the previous data ends in "recovery", named as the recovery snapshot
// when the start says "Restored"; it never goes with the journal.
TEST_F(BackupCrashTest, ARestoreCarriedOnWithoutItsRecoverySnapshotKeepsThePreviousData) {
    make_data_file(data_file, 3);
    make_data_file(chosen, 5);
    ASSERT_TRUE(prepare_here());
    keep_as_template();
    const fs::path journal = backup_restore::pending_restore_dir(data_file).value();
    const fs::path killed_state = dir.file("killed");
    int carried_on = 0;
    bool swap_seen = false;
    for (int n = 1; n <= 200; ++n) {
        reset_work();
        fs::remove(step_log);
        const bool killed = run_child_killed_at(n, [&] {
            auto outcome = backup_restore::apply_pending_restore(data_file);
            if (outcome) std::move(outcome->database).close();
        });
        if (!killed) break;
        // Past the swap the journal goes away: the later steps leave nothing to carry on.
        if (!backup_restore::is_marker(journal, "swapping")) {
            if (swap_seen) break;
            continue;
        }
        swap_seen = true;
        const std::string step(read_bytes(step_log).data(), read_bytes(step_log).size());
        fs::remove_all(killed_state);
        fs::copy(work, killed_state, fs::copy_options::recursive);
        for (const bool record_lost : {false, true}) {
            SCOPED_TRACE("killed at " + step + (record_lost ? ", its record lost" : ""));
            ++carried_on;
            fs::remove_all(work);
            fs::copy(killed_state, work, fs::copy_options::recursive);
            for (const auto& entry : fs::directory_iterator{work / "recovery"}) fs::remove(entry.path());
            if (record_lost) fs::remove(journal / "recovery-snapshot");

            auto outcome = backup_restore::apply_pending_restore(data_file);
            ASSERT_TRUE(outcome) << outcome_text(outcome);
            const bool restored = outcome->kind == backup_restore::PendingRestoreOutcome::Kind::Restored;
            const std::optional<fs::path> named = outcome->recovery_snapshot;
            std::move(outcome->database).close();
            EXPECT_EQ(transaction_count(data_file), 5);
            EXPECT_FALSE(fs::exists(journal));
            std::vector<fs::path> kept;
            for (const auto& entry : fs::directory_iterator{work / "recovery"}) kept.push_back(entry.path());
            ASSERT_EQ(kept.size(), 1U) << "the previous data, once";
            EXPECT_TRUE(kept[0].filename().string().starts_with("pre-restore-")) << kept[0];
            EXPECT_EQ(transaction_count(kept[0]), 3);
            if (restored) {
                EXPECT_EQ(named, kept[0]);
            }
            expect_only_complete_files(work);
        }
    }
    EXPECT_GE(carried_on, 10) << "kills between the swap's first step and its end";
}

TEST_F(BackupCrashTest, WritingASnapshot) {
    make_data_file(data_file, 3);
    keep_as_template();
    for_every_step([&] { reset_work(); },
                   [&] {
                       Database database = open_database(data_file);
                       (void)backup_repository::write_snapshot(database, work / "manual.qmbackup");
                       std::move(database).close();
                   },
                   [&] { recover_at_start(); }, 3, 3);
}

TEST_F(BackupCrashTest, MakingAnAutomaticBackupThatPrunesTheOldest) {
    using namespace std::chrono;
    make_data_file(data_file, 3);
    const UtcTime first_day{sys_days{year{2025} / 1 / 1} + hours{10}};
    {
        // One real automatic backup, and nine more receipts for copies of it on
        // the following days: eleven after the crashing run, so it prunes one.
        Database database = open_database(data_file);
        AutomaticBackupService service{database};
        ASSERT_TRUE(automatic_backup_service::run_once(service, first_day));
        std::move(database).close();
        const auto identity = Identity::for_data_file(data_file).value();
        const fs::path receipts = identity.side_folder("autobackup").value();
        const auto listed = automatic_backup::list_receipts(receipts, identity).value();
        ASSERT_EQ(listed.size(), 1U);
        for (int day = 1; day < 10; ++day) {
            Receipt copy = listed.front();
            copy.id = domain::EntityId::generate();
            copy.timestamp += day * 86400;
            fs::copy_file(automatic_backup::file_name(listed.front()).value(),
                          automatic_backup::file_name(copy).value());
            ASSERT_TRUE(write_record_file(copy.file_path(receipts), copy));
        }
    }
    keep_as_template();
    const UtcTime eleventh_day = first_day + days{10};
    for_every_step([&] { reset_work(); },
                   [&] {
                       Database database = open_database(data_file);
                       AutomaticBackupService service{database};
                       (void)automatic_backup_service::run_once(service, eleventh_day);
                       std::move(database).close();
                   },
                   [&] {
                       recover_at_start();
                       Database database = open_database(data_file);
                       AutomaticBackupService service{database};
                       auto outcome = automatic_backup_service::run_once(service, eleventh_day);
                       EXPECT_TRUE(outcome) << outcome_text(outcome);
                       std::move(database).close();
                   },
                   3, 3);
}

TEST_F(BackupCrashTest, TheSweepKeepsWhatIsNotOurOwnLeftoverAndWaitsForOtherInstancesOfTheFolder) {
    make_data_file(data_file, 3);
    const std::string id = fresh_uuid();
    // A copy stopped half-way leaves what SQLite wrote beside it too.
    const fs::path leftovers[] = {work / (".qmbackup-" + id + ".part"), work / (".pending-" + fresh_uuid()),
                                  work / (".qmbackup-" + id + ".part-journal"),
                                  work / "recovery" / (".qmbackup-" + fresh_uuid() + ".part-wal")};
    const fs::path kept[] = {work / "notes.part",
                             work / ".qmbackup-mine.part",
                             work / ".pending-notes",
                             work / (".qmbackup-" + id + ".partial"),
                             work / (".qmbackup-" + id + "-journal"),
                             work / "recovery" / "pre-restore-2025-01-01-000000.qmbackup"};
    const auto arrange = [&] {
        fs::create_directories(work / "recovery");
        write_bytes(leftovers[0], "half a copy");
        fs::create_directory(leftovers[1]);
        write_bytes(leftovers[1] / "selected.qmbackup", "half a copy");
        write_bytes(leftovers[2], std::string(512, '\0'));
        write_bytes(leftovers[3], "frames");
        for (const fs::path& file : kept) write_bytes(file, "the user's");
    };
    arrange();
    {
        // Another data file of the folder is open in another instance: its work may be under way.
        const fs::path other = make_data_file(work / "other.sqlite", 1);
        auto held = DatabaseLock::acquire(other);
        ASSERT_TRUE(held);
        recover_at_start_without_checks();
        for (const fs::path& file : leftovers) EXPECT_TRUE(fs::exists(file)) << file;
    }
    recover_at_start();
    for (const fs::path& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
}

// A data file whose name looks like one of our temporary files is the user's all the same,
// and so is its journal.
TEST_F(BackupCrashTest, TheSweepNeverTakesTheDataFileOrItsJournal) {
    const fs::path live = work / (".qmbackup-" + fresh_uuid() + ".part");
    const fs::path leftover = work / (".qmbackup-" + fresh_uuid() + ".part-journal");
    for (const fs::path& file : {live, fs::path{live.string() + "-journal"}, leftover}) write_bytes(file, "pages");
    backup_restore::sweep_leftovers(live);
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(live.string() + "-journal"));
    EXPECT_FALSE(fs::exists(leftover));
}

}  // namespace
}  // namespace quillmoor::storage::testing
