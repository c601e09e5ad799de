// The backups, the restore and the export against what a disk does, and the start
// stopped in the middle of its long steps.
//
// Faults: each file creation, write, sync and rename the path makes outside SQLite fails
// in turn (a full disk that stays full, or one I/O error), and each write and sync of
// the copies SQLite writes fails in turn (an I/O error, or a full disk from that write
// on). After each: the data file is as it was (or as a restore reported it), no
// temporary or half-written file is under a final name, the path reported failure when
// its effect is absent, and the same act succeeds once the disk is sound.
//
// Stops: the check of a data file after an unclean close and a restore applied at start
// are stopped at every step, inside SQLite's statements too (the stop asked from within
// a read or a write of the file). Each stop ends the step within a few calls, is never
// taken for damage nor for a clean check, and the next start does the step again.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

#include "backup_test_support.hpp"
#include "quillmoor/storage/backup_automatic.hpp"
#include "quillmoor/storage/backup_file_system.hpp"
#include "quillmoor/storage/backup_restore.hpp"
#include "quillmoor/storage/backup_snapshot.hpp"
#include "quillmoor/storage/new_file.hpp"
#include "quillmoor/testing/fault_vfs.hpp"
#include "quillmoor/testing/file_faults.hpp"

namespace quillmoor::storage::testing {
namespace {

namespace vfs = quillmoor::testing::fault_vfs;
namespace bfs = backup_file_system;
using quillmoor::testing::FailingFileOperations;
using Operation = FailingFileOperations::Operation;
using Outcome = backup_restore::PendingRestoreOutcome;

bool ends_with(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// What the program's own temporary names are: never to be found once an act has ended.
bool temporary_name(const std::string& name) {
    return (name.starts_with(".qmbackup-") && ends_with(name, ".part")) ||
           (name.starts_with(".quillmoor-") && ends_with(name, ".tmp")) || name.starts_with(".pending-");
}

// Every file under a final name is whole: a backup or a data file passes the full check.
std::string incomplete_files(const fs::path& folder) {
    std::string found;
    for (auto it = fs::recursive_directory_iterator{folder}; it != fs::recursive_directory_iterator{}; ++it) {
        const std::string name = it->path().filename().string();
        if (temporary_name(name)) {
            found += "temporary left: " + it->path().string() + '\n';
            continue;
        }
        if (!it->is_regular_file() || it->is_symlink()) continue;
        if (ends_with(name, ".qmbackup") || ends_with(name, ".sqlite")) {
            if (!backup_repository::inspect_backup_file(it->path()))
                found += "not whole: " + it->path().string() + '\n';
        }
    }
    return found;
}

std::string text_of(const fs::path& path) {
    const auto bytes = read_bytes(path);
    return {bytes.data(), bytes.size()};
}

// One fault to plan before an act, and its name in the failure messages.
struct Fault {
    std::string name;
    std::function<void(FailingFileOperations&)> plan;
};

struct Counts {
    std::uint64_t operations[FailingFileOperations::kinds] = {};
    std::uint64_t sqlite_writes = 0;
    std::uint64_t sqlite_syncs = 0;
};

// The CI run tries SQLite's writes at about thirty points spread over the act (every
// file operation and every sync are tried); QUILLMOOR_DISK_FAULT_EVERY_WRITE=1, as the
// sweep by hand sets it, tries every write.
std::uint64_t write_stride(std::uint64_t writes) {
    if (const char* every = std::getenv("QUILLMOOR_DISK_FAULT_EVERY_WRITE"); every != nullptr && *every == '1')
        return 1;
    return std::max<std::uint64_t>(1, writes / 30);
}

std::vector<Fault> every_fault(const Counts& counts) {
    std::vector<Fault> faults;
    struct Kind {
        Operation operation;
        const char* name;
    };
    const Kind kinds[] = {{Operation::create, "creation"},
                          {Operation::write, "write"},
                          {Operation::sync, "sync"},
                          {Operation::rename, "rename"}};
    for (const auto& kind : kinds) {
        for (std::uint64_t at = 1; at <= counts.operations[static_cast<std::size_t>(kind.operation)]; ++at) {
            const std::string where = std::string{kind.name} + " " + std::to_string(at);
            faults.push_back({"disk full from file " + where, [=](FailingFileOperations& files) {
                                  files.plan({kind.operation, at, ENOSPC, true});
                              }});
            faults.push_back({"I/O error at file " + where, [=](FailingFileOperations& files) {
                                  files.plan({kind.operation, at, EIO, false});
                              }});
        }
    }
    for (std::uint64_t at = 1; at <= counts.sqlite_writes; at += write_stride(counts.sqlite_writes)) {
        faults.push_back({"SQLite write " + std::to_string(at) + ": I/O error", [=](FailingFileOperations&) {
                              vfs::plan({vfs::Call::write, at, SQLITE_IOERR_WRITE, false});
                          }});
        faults.push_back(
            {"SQLite write " + std::to_string(at) + ": disk full from then on", [=](FailingFileOperations&) {
                 vfs::plan({vfs::Call::write, at, SQLITE_FULL, true});
             }});
    }
    for (std::uint64_t at = 1; at <= counts.sqlite_syncs; ++at) {
        faults.push_back({"SQLite sync " + std::to_string(at) + ": I/O error", [=](FailingFileOperations&) {
                              vfs::plan({vfs::Call::sync, at, SQLITE_IOERR_FSYNC, false});
                          }});
    }
    return faults;
}

class BackupPathFaultsTest : public StorageTest {
protected:
    static void SetUpTestSuite() { vfs::install(); }

    void SetUp() override {
        work = dir.file("work");
        fs::create_directory(work);
        work = fs::canonical(work);
        data_file = work / "data.sqlite";
        chosen = work / "chosen.qmbackup";
    }
    void TearDown() override { vfs::disarm(); }

    void keep_as_template() {
        template_folder = dir.file("template");
        fs::rename(work, template_folder);
        fs::create_directory(work);
    }
    void reset_work() {
        fs::remove_all(work);
        fs::copy(template_folder, work, fs::copy_options::recursive);
    }

    // Runs `act` under no fault to count what it does, then once under each fault.
    // `act` starts the faults itself (after what it only arranges) with `faults_on`, and
    // gives whether it reported success; `check` judges what the act left, `retry` makes
    // the act again on a sound disk and judges that.
    void for_every_fault(const std::function<bool(const std::function<void()>& faults_on)>& act,
                         const std::function<void(bool reported)>& check, const std::function<void()>& retry) {
        Counts counts;
        {
            reset_work();
            FailingFileOperations files;
            bool counting = false;
            const bool done = act([&] {
                files.reset();
                vfs::arm();
                counting = true;
            });
            ASSERT_TRUE(counting);
            for (std::size_t i = 0; i < FailingFileOperations::kinds; ++i) {
                counts.operations[i] = files.count(static_cast<Operation>(i));
            }
            counts.sqlite_writes = vfs::count(vfs::Call::write);
            counts.sqlite_syncs = vfs::count(vfs::Call::sync);
            vfs::disarm();
            ASSERT_TRUE(done) << "the act succeeds on a sound disk";
        }
        const auto faults = every_fault(counts);
        ASSERT_GT(counts.operations[static_cast<std::size_t>(Operation::rename)], 0U);
        int fired = 0;
        for (std::size_t i = part_; i < faults.size(); i += parts_) {
            const Fault& fault = faults[i];
            SCOPED_TRACE(fault.name);
            reset_work();
            bool reported = false;
            bool hit = false;
            {
                FailingFileOperations files;
                reported = act([&] {
                    files.reset();
                    vfs::arm();
                    fault.plan(files);
                });
                hit = files.fired() || vfs::fired();
                vfs::disarm();
            }
            if (!hit) continue;
            ++fired;
            check(reported);
            retry();
            if (HasFailure()) return;
        }
        EXPECT_GT(fired, 0);
        RecordProperty("faults", fired);
        // What the sweep by hand prints beside the write paths' figures.
        const auto operations = [&](Operation operation) {
            return static_cast<unsigned long long>(counts.operations[static_cast<std::size_t>(operation)]);
        };
        std::printf(
            "%s: %d faults over %llu file creations, %llu file writes, %llu file syncs, %llu renames, "
            "%llu SQLite writes, %llu SQLite syncs (%zu planned)\n",
            ::testing::UnitTest::GetInstance()->current_test_info()->name(), fired, operations(Operation::create),
            operations(Operation::write), operations(Operation::sync), operations(Operation::rename),
            static_cast<unsigned long long>(counts.sqlite_writes), static_cast<unsigned long long>(counts.sqlite_syncs),
            faults.size());
    }

    void expect_data_file_holds(std::int64_t transactions) {
        EXPECT_EQ(transaction_count(data_file), transactions);
        EXPECT_TRUE(backup_repository::validate_backup_file(data_file)) << "integrity and foreign keys";
    }

    // Prepares the restore of `chosen` with no fault.
    void prepare_restore_here() {
        Database database = open_database(data_file);
        BackupService service{database};
        auto inspection = backup_repository::inspect_backup(database, chosen);
        ASSERT_TRUE(inspection);
        ASSERT_TRUE(backup_repository::prepare_restore(service, chosen, *inspection));
        std::move(database).close();
    }

    fs::path journal() const { return backup_restore::pending_restore_dir(data_file).value(); }

    // Which faults of the sweep this test tries: every `parts_`-th one from `part_`.
    std::size_t part_ = 0;
    std::size_t parts_ = 1;
    fs::path work;
    fs::path template_folder;
    fs::path data_file;
    fs::path chosen;
};

TEST_F(BackupPathFaultsTest, AManualBackupIsWholeOrAbsentAndSaysSo) {
    make_data_file(data_file, 3);
    keep_as_template();
    const fs::path backup = work / "manuelle.qmbackup";
    const auto make = [&](const std::function<void()>& faults_on) {
        Database database = open_database(data_file);
        faults_on();
        const bool made = backup_repository::create_backup(database, backup).has_value();
        vfs::disarm();
        std::move(database).close();
        return made;
    };
    for_every_fault(
        make,
        [&](bool reported) {
            EXPECT_EQ(reported, fs::exists(backup)) << "reported as it is";
            EXPECT_EQ(incomplete_files(work), "");
            expect_data_file_holds(3);
        },
        [&] {
            fs::remove(backup);
            EXPECT_TRUE(make([] {}));
            EXPECT_EQ(transaction_count(backup), 3);
        });
}

TEST_F(BackupPathFaultsTest, TheDaysAutomaticBackupAndItsPruningLeaveNoOrphanAndSayWhatHappened) {
    using namespace std::chrono;
    const auto day = [](int d) { return UtcTime{sys_days{year{2025} / 3 / d} + hours{9}}; };
    make_data_file(data_file, 3);
    const Identity identity = Identity::for_data_file(data_file).value();
    const fs::path receipts = identity.side_folder("autobackup").value();
    {
        // Ten kept backups, from the 1st to the 10th: the 12th's backup prunes the oldest.
        Database database = open_database(data_file);
        AutomaticBackupService service{database};
        ASSERT_TRUE(automatic_backup_service::run_once(service, day(1)));
        const Receipt made = automatic_backup::read_receipts(receipts, identity).value().back();
        for (int i = 1; i < 10; ++i) {
            Receipt copy = made;
            copy.id = domain::EntityId::generate();
            copy.timestamp += i * 86400;
            fs::copy_file(automatic_backup::file_name(made).value(), automatic_backup::file_name(copy).value());
            ASSERT_TRUE(write_record_file(copy.file_path(receipts), copy));
        }
        std::move(database).close();
    }
    keep_as_template();
    const auto run = [&](const std::function<void()>& faults_on, UtcTime now) {
        Database database = open_database(data_file);
        AutomaticBackupService service{database};
        faults_on();
        const bool made = automatic_backup_service::run_once(service, now).has_value();
        vfs::disarm();
        std::move(database).close();
        return made;
    };
    // The day's backup is there and vouched for, and ten are kept.
    const auto done_today = [&] {
        const auto listed = automatic_backup::list_receipts(receipts, identity);
        if (!listed) return false;
        const auto& kept = *listed;
        const bool today =
            !kept.empty() && kept.back().timestamp >= duration_cast<seconds>(day(12).time_since_epoch()).count();
        return today && kept.size() == automatic_backup::kept_backups;
    };
    // Every automatic backup in the folder has its receipt: one without would never be
    // counted nor pruned.
    const auto orphans = [&] {
        std::set<std::string> vouched;
        const auto all = automatic_backup::read_receipts(receipts, identity).value();
        for (const auto& receipt : all) {
            vouched.insert(automatic_backup::file_name(receipt).value().filename().string());
        }
        std::string found;
        for (const auto& entry : fs::directory_iterator{work}) {
            const std::string name = entry.path().filename().string();
            if (name.find(".autobackup.") != std::string::npos && !ends_with(name, ".lock") &&
                !vouched.contains(name)) {
                found += name + '\n';
            }
        }
        return found;
    };
    for_every_fault([&](const std::function<void()>& faults_on) { return run(faults_on, day(12)); },
                    [&](bool reported) {
                        if (reported) {
                            EXPECT_TRUE(done_today()) << "reported done";
                        }
                        EXPECT_EQ(incomplete_files(work), "");
                        expect_data_file_holds(3);
                    },
                    [&] {
                        EXPECT_TRUE(run([] {}, day(12) + hours{1}));
                        EXPECT_TRUE(done_today());
                        EXPECT_EQ(orphans(), "");
                    });
}

// The two longest sweeps (about three minutes of one core each) run in parts, each a test
// of its own: a loaded machine runs them side by side, and none nears one test's time limit.
constexpr std::size_t kSweepParts = 4;

class BackupPathFaultPartTest : public BackupPathFaultsTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    void SetUp() override {
        BackupPathFaultsTest::SetUp();
        part_ = GetParam();
        parts_ = kSweepParts;
    }
};

INSTANTIATE_TEST_SUITE_P(Parts, BackupPathFaultPartTest, ::testing::Range<std::size_t>(0, kSweepParts));

TEST_P(BackupPathFaultPartTest, PreparingARestoreIsPublishedWholeOrNotAtAll) {
    make_data_file(data_file, 3);
    make_data_file(chosen, 5);
    keep_as_template();
    const auto prepare = [&](const std::function<void()>& faults_on) {
        Database database = open_database(data_file);
        BackupService service{database};
        auto inspection = backup_repository::inspect_backup(database, chosen);
        faults_on();
        const bool prepared = inspection && backup_repository::prepare_restore(service, chosen, *inspection);
        vfs::disarm();
        std::move(database).close();
        return prepared;
    };
    for_every_fault(
        prepare,
        [&](bool reported) {
            EXPECT_EQ(reported, fs::exists(journal())) << "a journal is there exactly when it was reported prepared";
            if (reported) {
                EXPECT_TRUE(backup_restore::is_marker(journal(), "ready"));
            }
            EXPECT_EQ(incomplete_files(work), "");
            expect_data_file_holds(3);
        },
        [&] {
            if (!fs::exists(journal())) {
                EXPECT_TRUE(prepare([] {}));
            }
            EXPECT_TRUE(backup_restore::is_marker(journal(), "ready"));
        });
    // What a published journal holds is what the start applies.
    reset_work();
    ASSERT_TRUE(prepare([] {}));
    auto applied = backup_restore::apply_pending_restore(data_file);
    ASSERT_TRUE(applied) << outcome_text(applied);
    EXPECT_EQ(applied->kind, Outcome::Kind::Restored);
    std::move(applied->database).close();
    expect_data_file_holds(5);
}

TEST_P(BackupPathFaultPartTest, ARestoreAppliedAtStartEndsRestoredOrAsBeforeAndSaysWhich) {
    make_data_file(data_file, 3);
    make_data_file(chosen, 5);
    prepare_restore_here();
    keep_as_template();
    std::optional<Outcome::Kind> kind;
    const auto apply = [&](const std::function<void()>& faults_on) {
        faults_on();
        auto applied = backup_restore::apply_pending_restore(data_file);
        vfs::disarm();
        kind.reset();
        if (!applied) return false;
        kind = applied->kind;
        std::move(applied->database).close();
        return true;
    };
    for_every_fault(
        apply,
        [&](bool reported) {
            if (reported) {
                // Restored when the data file is the chosen backup, otherwise said otherwise.
                EXPECT_EQ(*kind == Outcome::Kind::Restored, transaction_count(data_file) == 5);
                // A journal that could not be removed says it is done: the next start removes it.
                if (fs::exists(journal())) {
                    EXPECT_TRUE(backup_restore::is_marker(journal(), "complete"));
                }
            }
        },
        [&] {
            // The next start ends what the faulty one left, and opens.
            auto again = backup_restore::apply_pending_restore(data_file);
            ASSERT_TRUE(again) << outcome_text(again);
            std::move(again->database).close();
            const auto count = transaction_count(data_file);
            EXPECT_TRUE(count == 3 || count == 5) << count;
            EXPECT_TRUE(backup_repository::validate_backup_file(data_file));
            EXPECT_FALSE(fs::exists(journal()));
            EXPECT_EQ(incomplete_files(work), "");
        });
}

TEST_F(BackupPathFaultsTest, AnExportFileIsWrittenWholeOrNotAtAll) {
    // The program's export writes its file through this, one piece per chunk of rows.
    const std::vector<std::string> pieces{
        "\xEF\xBB\xBF"
        "Date;Libellé\r\n",
        "2024-03-01;Courses\r\n", "2024-02-01;Loyer\r\n"};
    std::string bytes;
    for (const auto& piece : pieces) bytes += piece;
    const fs::path exported = work / "export.csv";
    keep_as_template();
    const auto write = [&](const std::function<void()>& faults_on) {
        faults_on();
        auto file = new_file::NewFile::create(work, "export.csv");
        if (!file) return false;
        for (const auto& piece : pieces) {
            if (file->append(piece)) return false;
        }
        return !std::move(*file).finish();
    };
    for_every_fault(
        write,
        [&](bool reported) {
            EXPECT_EQ(reported, fs::exists(exported));
            if (reported) {
                EXPECT_EQ(text_of(exported), bytes);
            }
            EXPECT_EQ(incomplete_files(work), "");
        },
        [&] {
            fs::remove(exported);
            EXPECT_TRUE(write([] {}));
            EXPECT_EQ(text_of(exported), bytes);
        });
}

// ---- stopped at start

// At most what a stopped step still reads or writes: opening a file reads its schema (a
// few dozen pages, whatever the file's size); the rest of a copy or a check is not made.
constexpr std::uint64_t kCallsOnceStopped = 64;

// The stop asked from within the n-th counted call of SQLite's file layer.
class StartStoppedTest : public BackupPathFaultsTest {
protected:
    // Opens as a start does, stopped at the `at`-th call of `call` (0: never). Gives the
    // outcome's kind, or the failure, and how many calls of that kind came after the stop.
    struct Stopped {
        BackupResult<Outcome::Kind> outcome;
        std::uint64_t calls_after_stop = 0;
        std::vector<backup_restore::LongStep> announced;
    };
    Stopped start(vfs::Call call, std::uint64_t at) {
        std::stop_source stop;
        Stopped result{backup_fail(BackupErrorKind::FileInaccessible), 0, {}};
        vfs::arm();
        if (at != 0) vfs::on_call(call, at, [&stop] { stop.request_stop(); });
        auto opened = backup_restore::apply_pending_restore(
            data_file, {}, backup_restore::CheckedByCaller::No,
            [&result](backup_restore::LongStep step) { result.announced.push_back(step); }, stop.get_token());
        const std::uint64_t calls = vfs::count(call);
        vfs::disarm();
        result.calls_after_stop = calls > at ? calls - at : 0;
        if (opened) {
            result.outcome = opened->kind;
            std::move(opened->database).close();
        } else {
            result.outcome = std::unexpected(opened.error());
        }
        return result;
    }
    static std::uint64_t calls_of(vfs::Call call, const std::function<void()>& act) {
        vfs::arm();
        act();
        const auto n = vfs::count(call);
        vfs::disarm();
        return n;
    }
    // Removes the clean-close mark, as a killed program leaves the lock file.
    void forget_clean_close() { fs::resize_file(DatabaseLock::lock_path(data_file), 0); }
};

TEST_F(StartStoppedTest, AStoppedCheckAfterAnUncleanCloseIsNeitherDamageNorACleanCheckAndIsDoneAgain) {
    make_data_file(data_file, 2000);
    forget_clean_close();
    keep_as_template();
    reset_work();
    const std::uint64_t reads = calls_of(vfs::Call::read, [&] {
        auto opened = backup_restore::apply_pending_restore(data_file);
        ASSERT_TRUE(opened);
        std::move(opened->database).close();
    });
    ASSERT_GT(reads, 100U) << "the full check reads the whole file";
    for (const std::uint64_t at : {std::uint64_t{1}, reads / 4, reads / 2, reads * 3 / 4}) {
        SCOPED_TRACE("stopped at read " + std::to_string(at) + " of " + std::to_string(reads));
        reset_work();
        const auto stopped = start(vfs::Call::read, at);
        ASSERT_FALSE(stopped.outcome);
        EXPECT_EQ(stopped.outcome.error(), BackupErrorKind::Stopped);
        EXPECT_LE(stopped.calls_after_stop, kCallsOnceStopped) << "the check ends at once";
        // Nothing is left held, no mark is written: the next start checks the whole file again.
        const auto next = start(vfs::Call::read, 0);
        ASSERT_TRUE(next.outcome) << outcome_text(next.outcome);
        EXPECT_EQ(*next.outcome, Outcome::Kind::Opened);
        EXPECT_EQ(next.announced, std::vector{backup_restore::LongStep::FullCheck});
        expect_data_file_holds(2000);
    }
}

TEST_F(StartStoppedTest, ARestoreStoppedAtAnyStepIsTakenUpByTheNextStart) {
    make_data_file(data_file, 100);
    make_data_file(chosen, 200);
    prepare_restore_here();
    keep_as_template();
    for (const vfs::Call call : {vfs::Call::read, vfs::Call::write, vfs::Call::sync}) {
        reset_work();
        const std::uint64_t calls = calls_of(call, [&] {
            auto opened = backup_restore::apply_pending_restore(data_file);
            ASSERT_TRUE(opened);
            std::move(opened->database).close();
        });
        // About a dozen points spread over the steps, inside the copies and checks too.
        const std::uint64_t stride = std::max<std::uint64_t>(1, calls / 12);
        int stopped_count = 0;
        for (std::uint64_t at = 1; at <= calls; at += stride) {
            SCOPED_TRACE("stopped at call " + std::to_string(at) + " of " + std::to_string(calls));
            reset_work();
            const auto stopped = start(call, at);
            if (!stopped.outcome) {
                ++stopped_count;
                EXPECT_EQ(stopped.outcome.error(), BackupErrorKind::Stopped);
                // Reads drive the copies and checks; the writes of a copy's last flush go on.
                if (call == vfs::Call::read) {
                    EXPECT_LE(stopped.calls_after_stop, kCallsOnceStopped) << "the step ends at once";
                }
                // The data file is the old one or the chosen one, never something between.
                const auto count = transaction_count(data_file);
                if (fs::exists(data_file)) {
                    EXPECT_TRUE(count == 100 || count == 200) << count;
                }
            } else {
                EXPECT_EQ(*stopped.outcome, Outcome::Kind::Restored) << "a stop is never a rollback";
            }
            EXPECT_EQ(incomplete_files(work), "");
            const auto next = start(call, 0);
            ASSERT_TRUE(next.outcome) << outcome_text(next.outcome);
            EXPECT_EQ(transaction_count(data_file), 200) << "the restore goes on";
            EXPECT_FALSE(fs::exists(journal()));
            EXPECT_TRUE(backup_repository::validate_backup_file(data_file));
            if (HasFailure()) return;
        }
        EXPECT_GT(stopped_count, 0);
    }
}

}  // namespace
}  // namespace quillmoor::storage::testing
