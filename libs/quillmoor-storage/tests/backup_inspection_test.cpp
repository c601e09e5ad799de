/*
 * Builds real SQLite backup files, spoils or ages them, and checks which error kind or which
 * figures the inspection returns. The refusal cases share one pattern: a good file is copied, a
 * callback changes the copy, and the inspection must name the matching kind and leave the bytes as
 * they were. The remaining tests cover a sound backup's figures, the settings of the connection it
 * is opened with, older schema versions, and paths that lead to the database already open.
 */
#include <sqlite3.h>
#include <sys/stat.h>

#include <functional>

#include "backup_test_support.hpp"
#include "quillmoor/storage/backup_inspection.hpp"
#include "quillmoor/storage/digest.hpp"

namespace quillmoor::storage::testing {
namespace {

using backup_repository::inspect_backup;
using backup_repository::inspect_backup_file;
using backup_repository::validate_backup_file;

class BackupInspectionTest : public StorageTest {
protected:
    // A sound backup with two transactions, then the case's change.
    fs::path prepared(const std::function<void(const fs::path&)>& change) {
        // The template is built on the first call and copied from then on, so a table of cases
        // pays for one database creation only.
        if (!fs::exists(dir.file("template.sqlite"))) make_data_file(dir.file("template.sqlite"), 2);
        const fs::path path = dir.file("chosen.qmbackup");
        // Without an overwrite option this copy fails when the destination exists, so a caller
        // must delete the previous chosen.qmbackup before asking for another.
        fs::copy_file(dir.file("template.sqlite"), path);
        change(path);
        return path;
    }
};

// A failed ASSERT returns from this helper alone: the test is marked as failed, but the calling
// case goes on with a file that may be unchanged.
void sql_on(const fs::path& path, const std::string& sql) {
    TestDb db = TestDb::open_raw(path);
    ASSERT_EQ(db.exec(sql), "") << sql;
}

TEST_F(BackupInspectionTest, EachBadBackupIsRefusedWithItsKind) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> change;
        BackupErrorKind kind;
    };
    // SQLite's header takes 100 bytes, so the 99-byte file ends one byte short of it, while the
    // 4096-byte one is long enough and fails on its content. Both must give the same kind as a
    // real database cut in half.
    const Case cases[] = {
        {"truncated", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); },
         BackupErrorKind::BackupDamaged},
        {"not SQLite", [](const fs::path& p) { write_bytes(p, std::string(4096, 'x')); },
         BackupErrorKind::BackupDamaged},
        {"too short for a header", [](const fs::path& p) { write_bytes(p, std::string(99, 'x')); },
         BackupErrorKind::BackupDamaged},
        {"a checksum differs",
         [](const fs::path& p) {
             sql_on(p, "UPDATE _quillmoor_migrations SET checksum = zeroblob(48) WHERE version = 5");
         },
         BackupErrorKind::IncompatibleMigrations},
        {"a migration is missing",
         [](const fs::path& p) { sql_on(p, "DELETE FROM _quillmoor_migrations WHERE version = 7"); },
         BackupErrorKind::IncompatibleMigrations},
        {"a failed migration is recorded",
         [](const fs::path& p) { sql_on(p, "UPDATE _quillmoor_migrations SET success = 0 WHERE version = 9"); },
         BackupErrorKind::IncompatibleMigrations},
        {"a newer version",
         [](const fs::path& p) {
             // The added row is marked as successful, so its version number, above the known ones,
             // is what has to decide the kind.
             sql_on(p,
                    "INSERT INTO _quillmoor_migrations (version, description, success, checksum, execution_time) "
                    "VALUES (999, 'later', TRUE, zeroblob(48), 0)");
         },
         BackupErrorKind::BackupFromNewerVersion},
        {"an extra index", [](const fs::path& p) { sql_on(p, "CREATE INDEX extra ON accounts (name)"); },
         BackupErrorKind::NotABackup},
        {"a trigger on the migration records",
         [](const fs::path& p) {
             // The trigger does nothing when it fires; its mere presence in the schema is enough
             // for a refusal.
             sql_on(p, "CREATE TRIGGER quiet AFTER INSERT ON _quillmoor_migrations BEGIN SELECT 1; END");
         },
         BackupErrorKind::NotABackup},
        {"a trigger whose name only looks internal",
         [](const fs::path& p) {
             // In a LIKE pattern such as sqlite_% the underscore matches any one character, so a
             // filter written that way would take this name for one of SQLite's own and overlook
             // the trigger.
             sql_on(p, "CREATE TRIGGER sqliteXhidden AFTER INSERT ON accounts BEGIN SELECT 1; END");
         },
         BackupErrorKind::NotABackup},
        {"no migration records", [](const fs::path& p) { sql_on(p, "DROP TABLE _quillmoor_migrations"); },
         BackupErrorKind::NotABackup},
        {"a non-empty -wal beside it", [](const fs::path& p) { write_bytes(fs::path{p.string() + "-wal"}, "frames"); },
         BackupErrorKind::WalJournalPresent},
        {"a non-empty -journal beside it",
         [](const fs::path& p) { write_bytes(fs::path{p.string() + "-journal"}, "pages"); },
         BackupErrorKind::RollbackJournalPresent},
        {"a foreign-key violation",
         [](const fs::path& p) { sql_on(p, "PRAGMA foreign_keys = OFF; DELETE FROM categories"); },
         BackupErrorKind::InvalidReferences},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = prepared(c.change);
        // Read after the change was made, so the later comparison covers the inspection alone.
        const auto before = read_bytes(path);
        auto inspection = inspect_backup_file(path);
        ASSERT_FALSE(inspection);
        EXPECT_EQ(inspection.error(), c.kind) << debug_name(inspection.error());
        EXPECT_EQ(read_bytes(path), before) << "an inspection never changes the file";
        // Side files go with the backup: a -wal left from one case would stand beside the next
        // copy, which has the same name, and change its result. Removing a file that is absent is
        // no error.
        for (const char* side : {"-wal", "-journal", "-shm"}) fs::remove(path.string() + side);
        fs::remove(path);
    }
}

TEST_F(BackupInspectionTest, ASoundBackupReportsItsFiguresAndDigest) {
    const fs::path path = make_data_file(dir.file("sound.qmbackup"), 3);
    write_bytes(fs::path{path.string() + "-wal"}, "");  // an empty -wal is accepted
    // The path is written with a "." in it, so the canonical path expected below shows that the
    // result holds the resolved form and not the caller's spelling.
    auto inspection = inspect_backup_file(dir.path() / "." / "sound.qmbackup");
    ASSERT_TRUE(inspection) << outcome_text(inspection);
    EXPECT_EQ(inspection->path, fs::canonical(path));
    EXPECT_EQ(inspection->size_bytes, fs::file_size(path));
    EXPECT_EQ(inspection->schema_version, migrations().back().version);
    EXPECT_EQ(inspection->account_count, 1U);
    EXPECT_EQ(inspection->transaction_count, 3U);
    const auto bytes = read_bytes(path);
    // The fingerprint is the SHA-256 of the whole file, byte for byte, not of its logical content.
    EXPECT_EQ(inspection->fingerprint, sha256(std::string_view{bytes.data(), bytes.size()}));
    EXPECT_EQ(validate_backup_file(path).value_or(-1), migrations().back().version);
}

TEST_F(BackupInspectionTest, ABackupIsOpenedAsDefensivelyAsTheDataFile) {
    const fs::path path = make_data_file(dir.file("chosen.qmbackup"), 1);
    auto connection = backup_repository::open_backup(path);
    ASSERT_TRUE(connection);
    // Passing -1 to sqlite3_db_config asks for a setting without changing it. The variables start
    // at -1 as well, so a query that failed could not pass for a 0 or a 1.
    int defensive = -1;
    int trusted = -1;
    sqlite3_db_config((*connection)->handle(), SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive);
    sqlite3_db_config((*connection)->handle(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, -1, &trusted);
    EXPECT_EQ(defensive, 1);
    EXPECT_EQ(trusted, 0);
}

TEST_F(BackupInspectionTest, OlderBackupsAreAcceptedWithTheirOwnVersionAndCounts) {
    struct Case {
        std::int64_t version;
        const char* outcome;
    };
    // Version 2 is the oldest one accepted; version 1 lies just below that limit.
    for (const Case c : {Case{1, "IncompatibleMigrations"}, Case{2, "ok"}, Case{3, "ok"}, Case{20, "ok"}}) {
        SCOPED_TRACE(c.version);
        const fs::path path = make_data_file(dir.file("v" + std::to_string(c.version) + ".qmbackup"), 0, c.version);
        // Versions 3 and 20 get a household row, which must not show up in the account or
        // transaction counts.
        if (c.version >= 3) sql_on(path, "INSERT INTO households (id, name) VALUES ('" + fresh_uuid() + "', 'H')");
        auto inspection = inspect_backup_file(path);
        EXPECT_EQ(outcome_text(inspection), c.outcome);
        if (inspection) {
            EXPECT_EQ(inspection->schema_version, c.version);
            EXPECT_EQ(inspection->account_count, 0U);
            EXPECT_EQ(inspection->transaction_count, 0U);
        }
    }
}

TEST_F(BackupInspectionTest, TheOpenDataFileIsRefusedHoweverItIsWritten) {
    const fs::path path = make_data_file(dir.file("data.sqlite"), 1);
    // The folder has to exist, because the system resolves "sub/.." by walking through it.
    fs::create_directory(dir.file("sub"));
    fs::create_symlink(path, dir.file("link.sqlite"));
    Database database = open_database(path);
    // Three spellings of one file: the plain path, a detour through a subfolder, and a symbolic
    // link. Comparing the path text would miss the last two.
    for (const fs::path& written : {path, dir.path() / "sub" / ".." / "data.sqlite", dir.file("link.sqlite")}) {
        SCOPED_TRACE(written);
        EXPECT_EQ(outcome_text(inspect_backup(database, written)), "SameAsOpenDatabase");
    }
    EXPECT_EQ(outcome_text(inspect_backup(database, dir.file("missing.qmbackup"))), "FileInaccessible");
    std::move(database).close();
}

}  // namespace
}  // namespace quillmoor::storage::testing
