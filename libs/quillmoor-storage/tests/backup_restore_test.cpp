/*
 * Runs a restore in its two halves against real files: a running program prepares a journal folder
 * beside its data file, and the next start carries the swap out, rolls it back, abandons it or
 * refuses to go on. Marker files in the journal record how far the swap came, so the tests arrange
 * folders as an interrupted start would leave them and look at the outcome. A returned outcome can
 * carry an open database holding the file's lock, which has to be closed before the next start.
 * Other tests cover starts without a journal, and fault hooks change files or probe the lock in
 * the middle of a step.
 */
#include <functional>
#include <utility>

#include "backup_test_support.hpp"
#include "quillmoor/storage/backup_file_system.hpp"
#include "quillmoor/storage/backup_restore.hpp"
#include "quillmoor/storage/backup_snapshot.hpp"

namespace quillmoor::storage::testing {
namespace {

using backup_restore::apply_pending_restore;
using backup_restore::is_marker;
using backup_restore::pending_restore_dir;
using backup_restore::write_marker;
using Outcome = backup_restore::PendingRestoreOutcome;

// A missing folder counts as empty. Only direct entries are counted, a subfolder as one.
std::size_t count_in(const fs::path& folder) {
    if (!fs::exists(folder)) return 0;
    return static_cast<std::size_t>(std::distance(fs::directory_iterator{folder}, fs::directory_iterator{}));
}

// Errors and outcomes are turned into one set of names, so a table of cases can expect
// "RecoveryRequired", an error, as easily as "Restored", a result.
std::string outcome_kind(const BackupResult<Outcome>& result) {
    if (!result) return kind_text(result.error());
    switch (result->kind) {
    case Outcome::Kind::Opened: return "Opened";
    case Outcome::Kind::OpenedWithLegacyJournal: return "OpenedWithLegacyJournal";
    case Outcome::Kind::Restored: return "Restored";
    case Outcome::Kind::RolledBack: return "RolledBack";
    case Outcome::Kind::Abandoned: return "Abandoned";
    }
    return "?";
}

// Closes the database the outcome carries, so the next start can lock the file.
void finish(BackupResult<Outcome>& result) {
    // A refused start carries no database, so this can be called after either kind of result.
    if (result) std::move(result->database).close();
}

// The data file has 3 transactions and the chosen backup 5, so a plain count shows which content
// is in place after a start.
class BackupRestoreTest : public StorageTest {
protected:
    void SetUp() override {
        data_file = fs::canonical(make_data_file(dir.file("data.sqlite"), 3));
        chosen = make_data_file(dir.file("chosen.qmbackup"), 5);
        journal = pending_restore_dir(data_file).value();
    }

    // Prepares the restore of `chosen` from a running program and closes it.
    BackupResult<fs::path> prepare() {
        Database database = open_database(data_file);
        BackupService service{database};
        auto inspection = backup_repository::inspect_backup(database, chosen);
        // A failed inspection is passed on as the error of the preparation, so callers see one
        // result for both steps.
        BackupResult<fs::path> prepared = inspection ? backup_repository::prepare_restore(service, chosen, *inspection)
                                                     : BackupResult<fs::path>{std::unexpected(inspection.error())};
        // The close comes before the return because the next start needs the lock that this
        // database holds.
        std::move(database).close();
        return prepared;
    }

    fs::path data_file;
    fs::path chosen;
    fs::path journal;
};

TEST_F(BackupRestoreTest, APreparedRestoreIsCarriedOutAtTheNextStart) {
    auto prepared = prepare();
    ASSERT_TRUE(prepared) << outcome_text(prepared);
    // The path returned by a preparation is that of the recovery snapshot, which holds the 3
    // transactions of the data file as it was.
    EXPECT_EQ(prepared->parent_path(), dir.path() / "recovery");
    EXPECT_EQ(fs::status(dir.path() / "recovery").permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(*prepared).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(journal).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(transaction_count(*prepared), 3);
    for (const char* name : {"destination.json", "selected.qmbackup", "previous.qmbackup", "ready"}) {
        EXPECT_TRUE(fs::exists(journal / name)) << name;
    }
    EXPECT_TRUE(is_marker(journal, "ready"));
    EXPECT_EQ(count_in(dir.path()), 6U) << "data file, lock, chosen, journal, recovery; no staging folder left";
    EXPECT_EQ(transaction_count(data_file), 3) << "nothing changes before the next start";

    // The start is given another spelling of the path than the preparation had, and must still
    // find the same journal.
    auto applied = apply_pending_restore(dir.path() / "." / "data.sqlite");
    ASSERT_EQ(outcome_kind(applied), "Restored");
    ASSERT_TRUE(applied->recovery_snapshot);
    EXPECT_EQ(transaction_count(*applied->recovery_snapshot), 3);
    // The preparation and the start together leave two snapshots, so carrying out the restore does
    // not replace the first one.
    EXPECT_EQ(count_in(dir.path() / "recovery"), 2U);
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_EQ(transaction_count(data_file), 5);
    EXPECT_TRUE(applied->database.lock().is_held());
    finish(applied);

    // The journal is gone after the restore, so a further start is an ordinary one and does not
    // swap again.
    auto again = apply_pending_restore(data_file);
    EXPECT_EQ(outcome_kind(again), "Opened");
    finish(again);
}

TEST_F(BackupRestoreTest, ARefusedPreparationWritesNothing) {
    // Leaves a journal in place, which is what makes the second preparation below an operation
    // already in progress.
    ASSERT_TRUE(prepare());
    const auto recovery_count = count_in(dir.path() / "recovery");
    EXPECT_EQ(outcome_text(prepare()), "OperationInProgress");
    EXPECT_EQ(count_in(dir.path() / "recovery"), recovery_count) << "not even a recovery snapshot";
    // remove_tree returns an error that is empty on success, hence ASSERT_FALSE.
    ASSERT_FALSE(backup_file_system::remove_tree(journal));

    Database database = open_database(data_file);
    BackupService service{database};
    auto inspection = backup_repository::inspect_backup(database, chosen);
    ASSERT_TRUE(inspection);
    // The inspection belongs to the other file, but the path is the open data file, and that is
    // the reason that must be reported.
    EXPECT_EQ(outcome_text(backup_repository::prepare_restore(service, data_file, *inspection)), "SameAsOpenDatabase");
    // A journal that appeared beside the chosen file since its inspection: opening the
    // file to copy it would fold the journal into it.
    const fs::path side = chosen.string() + "-journal";
    write_bytes(side, "pages");
    const auto chosen_bytes = read_bytes(chosen);
    EXPECT_EQ(outcome_text(backup_repository::prepare_restore(service, chosen, *inspection)), "RollbackJournalPresent");
    EXPECT_EQ(read_bytes(chosen), chosen_bytes);
    EXPECT_EQ(read_bytes(side).size(), 5U);
    fs::remove(side);
    {
        // The scope closes this connection before the preparation looks at the file again.
        TestDb raw = TestDb::open_raw(chosen);
        ASSERT_EQ(raw.exec("UPDATE accounts SET name = 'Changed'"), "");
    }
    EXPECT_EQ(outcome_text(backup_repository::prepare_restore(service, chosen, *inspection)),
              "FileChangedSinceInspection");
    // A refusal has to give this flag back, or the service would still count as busy.
    EXPECT_FALSE(service.operation_running.load());
    std::move(database).close();
    EXPECT_FALSE(fs::exists(journal));
    for (const auto& entry : fs::directory_iterator{dir.path()}) {
        // rfind with start 0 returns 0 only when the name begins with the prefix, so this looks
        // for staging folders still lying around.
        EXPECT_NE(entry.path().filename().string().rfind(".pending-", 0), 0U) << entry.path();
    }
}

TEST_F(BackupRestoreTest, MarkersAreExactlyTheirTextInAPlainFile) {
    const fs::path folder = dir.file("m");
    fs::create_directory(folder);
    struct Case {
        const char* name;
        std::string content;
        bool marker;
    };
    // The text must match to the byte, with exactly one line feed at its end: a carriage return, a
    // missing newline or a second one makes the file something else.
    const Case cases[] = {{"exact", "Quillmoor restore v1\n", true},
                          {"crlf", "Quillmoor restore v1\r\n", false},
                          {"no_newline", "Quillmoor restore v1", false},
                          {"extra", "Quillmoor restore v1\n\n", false},
                          {"other", "ready", false}};
    for (const auto& c : cases) {
        write_bytes(folder / c.name, c.content);
        EXPECT_EQ(is_marker(folder, c.name), c.marker) << c.name;
    }
    fs::create_directory(folder / "a_folder");
    EXPECT_FALSE(is_marker(folder, "a_folder"));
    // The link leads to a valid marker and is refused all the same: the entry itself must be a
    // regular file.
    fs::create_symlink(folder / "exact", folder / "a_link");
    EXPECT_FALSE(is_marker(folder, "a_link"));
    EXPECT_FALSE(is_marker(folder, "missing"));

    // A file under the marker's name with other content is not overwritten.
    EXPECT_EQ(outcome_text(write_marker(folder, "other")), "DestinationExists");
    EXPECT_EQ(std::string(read_bytes(folder / "other").data(), 5), "ready");
    // Writing a marker that already stands there succeeds without touching the file, so a step
    // repeated after an interruption can write its marker again. The unchanged time shows that
    // nothing was rewritten.
    const auto written_before = fs::last_write_time(folder / "exact");
    EXPECT_TRUE(write_marker(folder, "exact"));
    EXPECT_EQ(fs::last_write_time(folder / "exact"), written_before);
    ASSERT_TRUE(write_marker(folder, "fresh"));
    EXPECT_TRUE(is_marker(folder, "fresh"));
    // Five case files, the folder, the link and "fresh" make 8.
    EXPECT_EQ(count_in(folder), 8U) << "no temporary file left";
}

TEST_F(BackupRestoreTest, AJournalThatDoesNotBelongToTheDataFileIsLeftAlone) {
    struct Case {
        const char* name;
        std::string destination;
    };
    const std::string target = data_file.string();
    std::string upper = target;
    upper.back() = 'E';  // "data.sqlitE": same file only on a case-folding system
    const Case cases[] = {
        {"another data file", R"({"version":2,"target":")" + (dir.path() / "other.sqlite").string() + R"("})"},
        {"version 1", R"({"version":1,"target":")" + target + R"("})"},
        {"an extra key", R"({"version":2,"target":")" + target + R"(","x":1})"},
        {"another letter case", R"({"version":2,"target":")" + upper + R"("})"},
    };
    // One preparation serves all the cases, because a refused start leaves the journal where it
    // is.
    ASSERT_TRUE(prepare());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(journal / "destination.json");
        write_bytes(journal / "destination.json", c.destination);
        const auto data_before = read_bytes(data_file);
        // The identity in the journal must match the data file in version, keys and exact letters.
        // When it does not, the start neither restores nor cleans up: data file and journal stay
        // as they were.
        auto applied = apply_pending_restore(data_file);
        EXPECT_EQ(outcome_kind(applied), "RecoveryRequired");
        finish(applied);
        EXPECT_EQ(read_bytes(data_file), data_before);
        EXPECT_EQ(count_in(journal), 4U);
        EXPECT_TRUE(is_marker(journal, "ready"));
    }
}

TEST_F(BackupRestoreTest, TheMarkersDecideWhatTheNextStartDoes) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& journal, const fs::path& data_file)> arrange;
        const char* outcome;
        // Transactions in the data file once the start is over: 3 for the previous content, 5 for
        // the chosen backup.
        std::int64_t transactions;
    };
    const Case cases[] = {
        {"a folder named swapping", [](const fs::path& j, const fs::path&) { fs::create_directory(j / "swapping"); },
         "RecoveryRequired", 3},
        {"ready is no marker",
         [](const fs::path& j, const fs::path&) {
             // The carriage return makes the file differ from the marker text. A file named
             // "ready" that is not a marker stops the start instead of counting as absent.
             fs::remove(j / "ready");
             write_bytes(j / "ready", "Quillmoor restore v1\r\n");
         },
         "RecoveryRequired", 3},
        {"ready and no data file", [](const fs::path&, const fs::path& d) { fs::remove(d); }, "RolledBack", 3},
        // A start stopped or killed during the swap: the next one takes the swap up again.
        {"swapping before the data file was moved aside",
         [](const fs::path& j, const fs::path&) { ASSERT_TRUE(write_marker(j, "swapping")); }, "Restored", 5},
        {"swapping with the data file aside and the chosen copy in place",
         [](const fs::path& j, const fs::path& d) {
             // Files are laid out in the order of the swap: marker first, then the data file moved
             // aside, then the copy put in its place. Finding the copy already there must not keep
             // the swap from being finished.
             ASSERT_TRUE(write_marker(j, "swapping"));
             fs::rename(d, j / "displaced.sqlite");
             fs::copy_file(j / "selected.qmbackup", d);
         },
         "Restored", 5},
        {"swapping with the data file aside and no copy yet",
         [](const fs::path& j, const fs::path& d) {
             ASSERT_TRUE(write_marker(j, "swapping"));
             fs::rename(d, j / "displaced.sqlite");
         },
         "Restored", 5},
        // The copy in place fails its check: the swap is rolled back.
        {"swapping with a damaged copy in place",
         [](const fs::path& j, const fs::path& d) {
             ASSERT_TRUE(write_marker(j, "swapping"));
             fs::rename(d, j / "displaced.sqlite");
             fs::copy_file(j / "selected.qmbackup", d);
             // Cut to 1000 bytes, the copy can no longer pass the check, while the displaced file
             // is intact and can come back.
             fs::resize_file(d, 1000);
         },
         "RolledBack", 3},
        // A rollback that had begun is finished, whatever is in place.
        {"rolling back with the chosen copy in place",
         [](const fs::path& j, const fs::path& d) {
             // Both markers are present, and the later stage wins: the copy in place is sound, yet
             // the rollback is finished and the 3 transactions return.
             ASSERT_TRUE(write_marker(j, "swapping"));
             ASSERT_TRUE(write_marker(j, "rolling-back"));
             fs::rename(d, j / "displaced.sqlite");
             fs::copy_file(j / "selected.qmbackup", d);
         },
         "RolledBack", 3},
        {"complete after the swap",
         [](const fs::path& j, const fs::path& d) {
             // With "complete" present the swap is not taken up again: the start only clears the
             // journal and reports an ordinary opening. No displaced file exists here, so none is
             // needed at this stage.
             ASSERT_TRUE(write_marker(j, "swapping"));
             ASSERT_TRUE(write_marker(j, "complete"));
             fs::remove(d);
             fs::copy_file(j / "selected.qmbackup", d);
         },
         "Opened", 5},
        {"a selected backup with a -wal",
         [](const fs::path& j, const fs::path&) { write_bytes(j / "selected.qmbackup-wal", "frames"); }, "Abandoned",
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left the restored content with 5 transactions, so the file is
        // built afresh with 3 before the next preparation.
        fs::remove(data_file);
        make_data_file(data_file, 3);
        ASSERT_TRUE(prepare());
        // An ASSERT that fails inside an arrangement leaves only that lambda; the case still runs
        // on.
        c.arrange(journal, data_file);
        auto applied = apply_pending_restore(data_file);
        EXPECT_EQ(outcome_kind(applied), c.outcome);
        finish(applied);
        EXPECT_EQ(transaction_count(data_file), c.transactions);
        const bool refused = std::string_view{c.outcome} == "RecoveryRequired";
        // The journal outlives the start only when the start refuses to decide.
        EXPECT_EQ(fs::exists(journal), refused);
        if (refused) {
            // A journal left by a refusal would make the preparation of the next case fail as an
            // operation in progress.
            ASSERT_FALSE(backup_file_system::remove_tree(journal));
        }
    }
}

TEST_F(BackupRestoreTest, WithoutAJournalTheStartChecksCopiesOlderFilesAndNotesTheOldForm) {
    // The result is kept open on purpose: its lock is what makes the second start below find the
    // file in use.
    auto plain = apply_pending_restore(data_file);
    EXPECT_EQ(outcome_kind(plain), "Opened");
    EXPECT_EQ(outcome_kind(apply_pending_restore(data_file)), "DataFileInUse");
    finish(plain);

    // A folder with this bare name is the old form of the journal. It is reported, but the file
    // opens normally and nothing is put into the folder or taken out.
    fs::create_directory(dir.file("pending_restore"));
    auto legacy = apply_pending_restore(data_file);
    EXPECT_EQ(outcome_kind(legacy), "OpenedWithLegacyJournal");
    finish(legacy);
    EXPECT_TRUE(fs::is_empty(dir.file("pending_restore")));
    fs::remove(dir.file("pending_restore"));

    const fs::path older = make_data_file(dir.file("older.sqlite"), 0, 30);
    auto migrated = apply_pending_restore(older);
    EXPECT_EQ(outcome_kind(migrated), "Opened");
    finish(migrated);
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator{dir.path()}) {
        if (entry.path().filename().string().rfind("pre-migration-", 0) == 0) copies.push_back(entry.path());
    }
    ASSERT_EQ(copies.size(), 1U);
    // The copy still has version 30 while the data file has moved on to the newest version, so it
    // was taken before the migration.
    EXPECT_EQ(backup_repository::inspect_backup_file(copies.front()).value().schema_version, 30);
    EXPECT_EQ(backup_repository::validate_backup_file(older).value_or(0), migrations().back().version);

    EXPECT_NE(pending_restore_dir(older).value(), journal) << "two data files in one folder, two journals";
    EXPECT_EQ(outcome_kind(apply_pending_restore(dir.file("chosen.qmbackup-missing"))), "FileInaccessible");
}

// An empty file is what the creation of a data file leaves before its schema: the start
// builds the schema in it. With an automatic backup of it beside it, the file once held
// data and is damaged. A refused start leaves no lock file it made.
TEST_F(BackupRestoreTest, AnEmptyDataFileIsBuiltUnlessItsBackupShowsItHeldData) {
    // The spaces matter for the cases below, where backup names begin with part of this name or
    // with more than it.
    const fs::path empty = dir.path() / "Comptes du foyer.sqlite";
    const fs::path lock = DatabaseLock::lock_path(empty);
    const std::string stamp = ".autobackup.20261229-101500-0f8e2a6c-7d1b-4c3e-9a5f-1b2c3d4e5f60.sqlite";
    struct Case {
        const char* name;
        std::string beside;  // a file made beside the data file first, if any
        const char* outcome;
    };
    // The part before ".autobackup." must equal the whole name of the data file without its
    // extension. "Comptes" is only its beginning and "Comptes du foyer 2" goes beyond it, so
    // neither shows that this file ever held data.
    const Case cases[] = {
        {"nothing beside", "", "Opened"},
        {"another file's backup", "Comptes" + stamp, "Opened"},
        {"a backup of another name's start", "Comptes du foyer 2" + stamp, "Opened"},
        {"its own backup", "Comptes du foyer" + stamp, "DataFileDamaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator{dir.path()}) {
            if (entry.path().filename().string().starts_with("Comptes")) fs::remove(entry.path());
        }
        write_bytes(empty, "");
        // The content is plain text and no database, so the name of the backup alone decides.
        if (!c.beside.empty()) write_bytes(dir.path() / c.beside, "sauvegarde");
        auto outcome = apply_pending_restore(empty);
        EXPECT_EQ(outcome_kind(outcome), c.outcome);
        finish(outcome);
        if (std::string_view(c.outcome) == "Opened") {
            EXPECT_EQ(backup_repository::validate_backup_file(empty).value_or(0), migrations().back().version);
            // The clean close is recorded with the lock, where the next holder can read it.
            EXPECT_TRUE(DatabaseLock::acquire(empty)->last_holder_closed_cleanly()) << "the close is marked";
        } else {
            EXPECT_EQ(fs::file_size(empty), 0U) << "the damaged file is left as it is";
            EXPECT_FALSE(fs::exists(lock)) << "no lock file left beside it";
        }
    }
}

// The whole-file checks cost seconds at every start on a large file: they run when
// the file is not known to be as a clean close of this program left it.
TEST_F(BackupRestoreTest, WithoutAJournalTheReferencesAreCheckedUnlessTheLastCloseWasClean) {
    {
        // A broken reference written inside one of our own sessions, which only the
        // whole-file check sees.
        auto database = Database::lock_and_open(data_file);
        ASSERT_TRUE(database);
        {
            // The inner scope gives the connection back before the database is closed.
            auto connection = database->acquire();
            ASSERT_TRUE(connection);
            // Enforcement is switched off so that the delete can leave transactions pointing at
            // missing categories, then on again. The file stays well formed; only its references
            // are broken.
            must_run(connection->get(), "PRAGMA foreign_keys = OFF; DELETE FROM categories; PRAGMA foreign_keys = ON;");
        }
        std::move(*database).close();
    }
    // The broken reference goes unnoticed here: after a clean close the start relies on the file
    // being as this program left it.
    auto after_clean_close = apply_pending_restore(data_file);
    EXPECT_EQ(outcome_kind(after_clean_close), "Opened");
    finish(after_clean_close);

    // As a killed process leaves it: the lock released without the clean close.
    DatabaseLock::acquire(data_file)->release();
    EXPECT_EQ(outcome_kind(apply_pending_restore(data_file)), "InvalidReferences");
    // A refused start must not count as a clean close, or the second attempt would skip the check
    // and open the file.
    EXPECT_EQ(outcome_kind(apply_pending_restore(data_file)), "InvalidReferences") << "and at every start after";

    // A caller that has just run the full check itself is not made to wait for a second one.
    auto vouched = apply_pending_restore(data_file, {}, backup_restore::CheckedByCaller::InFull);
    EXPECT_EQ(outcome_kind(vouched), "Opened");
    finish(vouched);
}

// What the start-up window says while it waits: only a step that reads whole files is announced.
TEST_F(BackupRestoreTest, TheStartAnnouncesTheLongStepItIsAboutToTake) {
    using backup_restore::LongStep;
    // Collects the steps in the order they are announced and closes the database cleanly, so the
    // following start begins from a clean close unless the test disturbs it.
    const auto announced = [&] {
        std::vector<LongStep> heard;
        auto outcome = apply_pending_restore(data_file, {}, backup_restore::CheckedByCaller::No,
                                             [&](LongStep step) { heard.push_back(step); });
        EXPECT_TRUE(outcome) << outcome_kind(outcome);
        finish(outcome);
        return heard;
    };
    EXPECT_EQ(announced(), std::vector<LongStep>{}) << "after a clean close";
    DatabaseLock::acquire(data_file)->release();  // as a killed process leaves it
    EXPECT_EQ(announced(), std::vector<LongStep>{LongStep::FullCheck});
    ASSERT_TRUE(prepare());
    // A restore is announced once, as a restore; the checks that belong to it are not announced as
    // a full check of their own.
    EXPECT_EQ(announced(), std::vector<LongStep>{LongStep::Restore});
    EXPECT_EQ(transaction_count(data_file), 5);
}

TEST_F(BackupRestoreTest, ADataFileThatCanOnlyBeReadIsRefusedAsSuchBeforeAnythingIsWrittenBesideIt) {
    // The current version, and an older one that would get its copy before the migration.
    const fs::path older = make_data_file(dir.file("older.sqlite"), 0, 30);
    for (const fs::path& file : {data_file, older}) {
        SCOPED_TRACE(file.filename().string());
        auto bytes = read_bytes(file);
        bytes[18] = 3;  // a write version SQLite does not know: it reads such a file only
        write_bytes(file, std::string_view{bytes.data(), bytes.size()});
        // Counted after the file was rewritten, so the comparison covers only what the starts do.
        const std::size_t entries = count_in(dir.path());
        // Repeated because a refusal must hold at each start, without a copy piling up beside the
        // file every time.
        for (int start = 0; start < 3; ++start) {
            EXPECT_EQ(outcome_kind(apply_pending_restore(file)), "DataFileReadOnly");
        }
        EXPECT_EQ(read_bytes(file), bytes);
        EXPECT_EQ(count_in(dir.path()), entries) << "no copy beside a file that cannot be migrated";
    }
}

}  // namespace
}  // namespace quillmoor::storage::testing

namespace quillmoor::storage::testing {
namespace {

// Empty until the probe has run, which keeps "the rollback never reached this step" apart from
// "the lock was taken".
std::optional<bool> lock_free_during_rollback;
fs::path locked_data_file;

// Called at each reported step but acts on one, when the rollback has removed the file in place.
// It tries to take the lock as another program would; success would mean the data file stood
// unprotected at its most fragile moment. A lock it does get is released at once, so that the
// rollback can go on.
void probe_lock(std::string_view step) {
    if (step != "rollback.removed") return;
    auto other = DatabaseLock::acquire(locked_data_file);
    lock_free_during_rollback = other.has_value();
    if (other) other->release();
}

TEST_F(BackupRestoreTest, TheRollbackKeepsTheDataFileLockedAfterAFailedOpen) {
    ASSERT_TRUE(prepare());
    // A later migration that fails: the restored file cannot be opened, and the
    // open gives the lock up on its way out.
    std::vector<Migration> list(migrations().begin(), migrations().end());
    // One version above the last known one, so it is pending for the restored file, and its SQL
    // fails because the table does not exist.
    list.push_back(Migration::make(list.back().version + 1, "fails", "SELECT * FROM no_such_table;"));
    OpenOptions options;
    options.migrations = list;
    locked_data_file = data_file;
    backup_fault::set_hook(probe_lock);
    auto applied = apply_pending_restore(data_file, options);
    // The hook is global, so it is removed before the first assertion that could leave the test
    // early.
    backup_fault::set_hook(nullptr);
    // The failing migration is pending for the previous content as well, so rolling back cannot
    // end in an open database and the start has to give up.
    EXPECT_EQ(outcome_kind(applied), "RecoveryRequired");
    ASSERT_TRUE(lock_free_during_rollback.has_value()) << "the rollback ran";
    EXPECT_FALSE(*lock_free_during_rollback);
    EXPECT_TRUE(DatabaseLock::acquire(data_file).has_value()) << "released once the start gave up";
    // The copy of the previous data must survive, since a later start may still need it.
    EXPECT_TRUE(fs::exists(journal / "previous.qmbackup"));
}

}  // namespace
}  // namespace quillmoor::storage::testing

namespace quillmoor::storage::testing {
namespace {

fs::path hooked_file;
std::string hooked_step;
std::function<void()> hooked_action;

// The action is taken out of the variable before it runs, so it happens once even if the same step
// is reported again.
void act_at_step(std::string_view step) {
    if (step == hooked_step && hooked_action) {
        auto action = std::exchange(hooked_action, nullptr);
        action();
    }
}

TEST_F(BackupRestoreTest, AChosenFileChangedWhileItWasCopiedIsRefused) {
    // The change falls between the inspection and the end of the preparation, a moment that a
    // check made only at the beginning would miss.
    hooked_step = "prepare.selected";
    hooked_action = [&] {
        TestDb raw = TestDb::open_raw(chosen);
        ASSERT_EQ(raw.exec("UPDATE accounts SET name = 'Changed meanwhile'"), "");
    };
    backup_fault::set_hook(act_at_step);
    EXPECT_EQ(outcome_text(prepare()), "FileChangedSinceInspection");
    backup_fault::set_hook(nullptr);
    EXPECT_FALSE(fs::exists(journal));
    for (const auto& entry : fs::directory_iterator{dir.path()}) {
        EXPECT_NE(entry.path().filename().string().rfind(".pending-", 0), 0U) << "no staging folder left";
    }
}

TEST_F(BackupRestoreTest, ARestoredFileThatFailsItsCheckIsRolledBack) {
    ASSERT_TRUE(prepare());
    // The installed file loses a referenced row before it is checked.
    hooked_step = "swap.installed";
    // With enforcement off, the delete leaves a readable database whose transactions point at
    // missing categories, so it takes the reference check to find the fault.
    hooked_action = [&] {
        TestDb raw = TestDb::open_raw(data_file);
        ASSERT_EQ(raw.exec("PRAGMA foreign_keys = OFF; DELETE FROM categories"), "");
    };
    backup_fault::set_hook(act_at_step);
    auto applied = apply_pending_restore(data_file);
    backup_fault::set_hook(nullptr);
    EXPECT_EQ(outcome_kind(applied), "RolledBack");
    ASSERT_TRUE(applied);
    // A rollback ends with an open, locked database like an ordinary start, so the program can go
    // on with the previous data.
    EXPECT_TRUE(applied->database.lock().is_held());
    finish(applied);
    EXPECT_EQ(transaction_count(data_file), 3);
    EXPECT_TRUE(backup_repository::validate_backup_file(data_file));
    EXPECT_FALSE(fs::exists(journal));
}

}  // namespace
}  // namespace quillmoor::storage::testing
